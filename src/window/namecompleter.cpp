#include "namecompleter.h"

#include "base/namesearch.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QSignalBlocker>

NameCompleter::NameCompleter(QAbstractItemModel *names, QObject *parent, int nameRole)
    : QCompleter(parent)
    , m_filter(new NameFilter(this))
{
    m_filter->setFilterRole(nameRole);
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
    return namesRow(popup()->currentIndex());
}

int NameCompleter::namesRow(const QModelIndex &popupRow) const
{
    const auto *rows = static_cast<QAbstractProxyModel *>(completionModel());
    return m_filter->mapToSource(rows->mapToSource(popupRow)).row();
}
