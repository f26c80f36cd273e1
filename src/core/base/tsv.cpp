/*
 * Builds the table as one string: each cell is cleaned, then given its decimal separator if it is
 * a number, then joined into its line.
 */
#include "base/tsv.h"

#include "base/numbers.h"

QString tsv_text(const QStringList &titles, const QList<QStringList> &rows,
                 const QList<int> &numberColumns, QChar decimalPoint)
{
    // A tab or line break inside a cell would split it.
    const auto cell = [](QString text) {
        return text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    };
    QStringList lines = {titles.join(u'\t')};
    for (const QStringList &row : rows) {
        QStringList fields;
        for (qsizetype column = 0; column < row.size(); ++column) {
            QString text = cell(row[column]);
            // Cells that do not parse keep their points even in a number column; with a comma,
            // "1.20" becomes "1,20".
            if (numberColumns.contains(int(column)) && parse_decimal(text))
                text.replace(u'.', decimalPoint);
            fields << text;
        }
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}
