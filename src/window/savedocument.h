#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

// Saves a document the program writes, as text or as a PDF: proposes the stem
// as a text file in the proposed folder, asks in Qt's save dialog with the
// text and PDF filters, writes the chosen form whole or not at all and shows
// where it went or why it did not. Cancelling writes and shows nothing; only
// the chosen form is made.
void save_document(QWidget *parent, const QString &caption, const QString &stem,
                   const std::function<QString()> &text, const std::function<QByteArray()> &pdf);
