#include "namesearch.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QSignalBlocker>

QString search_key(const QString &text)
{
    QString key;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c);
    }
    return key.toCaseFolded();
}

NameMatch match_name(const QStringList &names, const QString &typed)
{
    const QString key = search_key(typed);
    int containing = -1;
    int count = 0;
    for (int row = 0; row < names.size(); ++row) {
        const QString name = search_key(names[row]);
        if (name == key)
            return {NameMatch::Found, row};
        if (name.contains(key) && count++ == 0)
            containing = row;
    }
    if (count == 1)
        return {NameMatch::Found, containing};
    return {count == 0 ? NameMatch::NoMatch : NameMatch::SeveralMatches, -1};
}

void NameFilter::setTyped(const QString &typed)
{
    m_key = search_key(typed);
    invalidateFilter();
}

QModelIndex NameFilter::namedRow() const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex name = index(row, 0);
        if (search_key(name.data().toString()) == m_key)
            return name;
    }
    return {};
}

bool NameFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QString name = sourceModel()->index(sourceRow, 0, sourceParent).data().toString();
    return search_key(name).contains(m_key);
}

NameCompleter::NameCompleter(QAbstractItemModel *names, QObject *parent)
    : QCompleter(parent)
    , m_filter(new NameFilter(this))
{
    m_filter->setSourceModel(names);
    setModel(m_filter);
    setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    // Down on the last suggestion keeps it rather than leaving none chosen.
    setWrapAround(false);
    // The completer makes the first row current, unselected; the row the text
    // spells takes its place, and is shown selected so that the highlighted
    // one is the one Enter or Tab takes, and Down moves on from it. Quietly:
    // a selection announced would put the name into the field while typing.
    QItemSelectionModel *selection = popup()->selectionModel();
    connect(selection, &QItemSelectionModel::currentChanged, this,
            [this, selection](const QModelIndex &current) {
                if (!current.isValid() || selection->isSelected(current))
                    return;
                const auto *rows = static_cast<QAbstractProxyModel *>(completionModel());
                const QModelIndex named = rows->mapFromSource(m_filter->namedRow());
                const QSignalBlocker quiet(selection);
                selection->setCurrentIndex(named.isValid() ? named : current,
                                           QItemSelectionModel::ClearAndSelect
                                               | QItemSelectionModel::Rows);
            });
}

// The completer asks how to split what was typed: the filter takes all of it,
// and every row it keeps is a match, so nothing is left for the completer's own
// prefix matching, which makes the first row the current one.
QStringList NameCompleter::splitPath(const QString &typed) const
{
    m_filter->setTyped(typed);
    return {QString()};
}

int NameCompleter::currentRow() const
{
    const auto *rows = static_cast<QAbstractProxyModel *>(completionModel());
    return m_filter->mapToSource(rows->mapToSource(popup()->currentIndex())).row();
}
