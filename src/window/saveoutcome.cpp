/*
 * Holds two independent boxes around saving: one reports how a write ended, the other asks what to
 * do with unsaved work.
 */
#include "saveoutcome.h"

#include <QMessageBox>
#include <QPushButton>

void show_save_outcome(QWidget *parent, const QString &savedText, const QString &path, bool saved,
                       const QString &error)
{
    // The path is shown only on success and the error only on failure, so the other argument may
    // be empty.
    if (saved)
        QMessageBox::information(parent, QObject::tr("File salvato"), savedText + u'\n' + path);
    else
        QMessageBox::critical(
            parent, QObject::tr("Errore"),
            QObject::tr("Si è verificato un errore durante il salvataggio del file:") + u'\n'
                + error);
}

QMessageBox::StandardButton ask_save_discard_cancel(QWidget *parent, const QString &title,
                                                    const QString &text)
{
    QMessageBox question(QMessageBox::Question, title, text,
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Only the labels change: the buttons stay standard ones, so exec() returns Save, Discard or
    // Cancel. Esc gives Cancel.
    question.button(QMessageBox::Save)->setText(QObject::tr("Salva"));
    question.button(QMessageBox::Discard)->setText(QObject::tr("Non salvare"));
    question.button(QMessageBox::Cancel)->setText(QObject::tr("Annulla"));
    question.setDefaultButton(QMessageBox::Save);
    return QMessageBox::StandardButton(question.exec());
}
