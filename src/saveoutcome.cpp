/*
 * Reports a save already attempted, in a modal box that holds the caller until it is dismissed.
 */
#include "saveoutcome.h"

#include <QMessageBox>

void show_save_outcome(QWidget *parent, const QString &savedText, const QString &path, bool saved,
                       const QString &error)
{
    // savedText and path are read only on success, error only on failure.
    if (saved)
        QMessageBox::information(parent, QObject::tr("File salvato"),
                                 savedText + u'\n' + path);
    else
        QMessageBox::critical(parent, QObject::tr("Errore"),
                              QObject::tr("Si è verificato un errore durante il salvataggio del file:")
                                  + u'\n' + error);
}
