#pragma once

#include <QCompleter>
#include <QString>
#include <QStringList>

class NameFilter;
class QAbstractItemModel;

// A popup of the names that contain the typed text. The one the text spells,
// else the first, is the current one, so that Enter or Tab takes it.
class NameCompleter : public QCompleter
{
public:
    NameCompleter(QAbstractItemModel *names, QObject *parent);
    QStringList splitPath(const QString &typed) const override;
    // The row, in the list of names, of the highlighted match; -1 for none.
    int currentRow() const;

private:
    NameFilter *m_filter;
};
