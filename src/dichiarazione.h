#pragma once

#include "chiusura.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The job's declaration, to sign: the job's data, each closure's block
// numbered from 1, the count and the total, the date and the signature line.

// As text, with "\n" line breaks and a final one.
QString dichiarazione_text(const Pratica &pratica, const QDate &date);
// As an A4 PDF document for printing, with the same content.
QByteArray dichiarazione_pdf(const Pratica &pratica, const QDate &date);
