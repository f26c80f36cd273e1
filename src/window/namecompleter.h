#pragma once

#include <QCompleter>
#include <QString>
#include <QStringList>

class NameFilter;
class QAbstractItemModel;

// A popup of the names that contain the typed text. The one the text spells,
// else the first, is the current one, so that Enter or Tab takes it. A row's
// name is its data in `nameRole`; the popup shows its display text.
class NameCompleter : public QCompleter
{
public:
    NameCompleter(QAbstractItemModel *names, QObject *parent, int nameRole = Qt::DisplayRole);
    QStringList splitPath(const QString &typed) const override;
    // The row, in the list of names, of the highlighted match; -1 for none.
    int currentRow() const;
    // The row, in the list of names, of a row of the popup.
    int namesRow(const QModelIndex &popupRow) const;

private:
    NameFilter *m_filter;
};
