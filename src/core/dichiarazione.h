#pragma once

#include "chiusura.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The job's declaration, to sign: its title, the job's data, each closure's
// block numbered from 1 with the values typed by hand marked, the method of
// calculation, the count and the total, the date and the signature line. The
// method comes before the total, so that the signature covers it and the
// total, the date and the signature stay together at the end.

// As text, with "\n" line breaks and a final one.
QString dichiarazione_text(const Pratica &pratica, const QDate &date);
// As an A4 PDF document for printing, with the same content.
QByteArray dichiarazione_pdf(const Pratica &pratica, const QDate &date);
