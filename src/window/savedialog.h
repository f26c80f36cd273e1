#pragma once

#include <QList>
#include <QString>

#include <utility>

class QWidget;

// Qt's save dialog for a document: each filter as its name and its suffix; a
// name typed without a suffix takes the chosen filter's, before the dialog
// asks about replacing a file of that name. Empty when cancelled.
QString ask_save_path(QWidget *parent, const QString &caption, const QString &proposed,
                      const QList<std::pair<QString, QString>> &filters);
