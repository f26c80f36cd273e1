#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The box that follows writing a document: where it went, or why it did not.
// savedText heads the path in the box of a document written whole.
void show_save_outcome(QWidget *parent, const QString &savedText, const QString &path, bool saved,
                       const QString &error);

// The question before something unsaved goes, with "Salva" (the default),
// "Non salvare" and "Annulla"; the button chosen.
QMessageBox::StandardButton ask_save_discard_cancel(QWidget *parent, const QString &title,
                                                    const QString &text);
