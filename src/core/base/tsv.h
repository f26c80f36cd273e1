#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Tab-separated lines under a line of titles, for a spreadsheet: the cells of
// the number columns take the given decimal separator, so that a spreadsheet
// under the desktop's locale reads them as numbers; other cells stay as typed.
QString tsv_text(const QStringList &titles, const QList<QStringList> &rows,
                 const QList<int> &numberColumns, QChar decimalPoint);
