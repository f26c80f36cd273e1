/*
 * Finds names by comparing folded keys instead of the texts themselves. match_name settles a typed
 * text to one row in a single call, while NameFilter narrows and orders a model as the text
 * changes: setTyped stores the key, and filterAcceptsRow, lessThan and namedRow test the rows
 * against it.
 */
#include "base/namesearch.h"

QString search_key(const QString &text)
{
    QString key;
    bool gap = false;
    // Form D splits "ì" into "i" and a combining mark, which is then skipped without opening a
    // gap.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (!c.isLetterOrNumber()) {
            // The blank is only noted here and written when another letter or digit follows, so
            // the end of "Vo'" adds none.
            gap = !key.isEmpty();
            continue;
        }
        if (gap)
            key.append(u' ');
        gap = false;
        key.append(c);
    }
    return key.toCaseFolded();
}

NameMatch match_name(const QStringList &names, const QString &typed, const QList<int> &entries)
{
    const auto entry = [&entries](int row) { return entries.isEmpty() ? row : entries[row]; };
    const QString key = search_key(typed);
    QList<int> spelled;
    QList<int> containing;
    for (int row = 0; row < names.size(); ++row) {
        const QString name = search_key(names[row]);
        if (name == key) {
            if (entry(row) == row)
                return {NameMatch::Found, row};
            spelled.append(row);
        }
        // A blank text has an empty key, which is contained in every name.
        if (name.contains(key))
            containing.append(row);
    }
    const QList<int> &matches = spelled.isEmpty() ? containing : spelled;
    if (matches.isEmpty())
        return {NameMatch::NoMatch, -1};
    for (const int row : matches)
        if (entry(row) != entry(matches.first()))
            return {NameMatch::SeveralMatches, -1};
    return {NameMatch::Found, matches.first()};
}

NameFilter::NameFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // The proxy does not call lessThan until a sort column is set.
    sort(0);
}

void NameFilter::setTyped(const QString &typed)
{
    m_key = search_key(typed);
    // The order depends on the text as much as the rows kept do.
    invalidate();
}

QModelIndex NameFilter::namedRow() const
{
    // Only kept rows are searched, which misses nothing, since a name equal to the key also
    // contains it. The index returned is the proxy's, not the source model's.
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex name = index(row, 0);
        if (search_key(name.data(filterRole()).toString()) == m_key)
            return name;
    }
    return {};
}

bool NameFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QString name =
        sourceModel()->index(sourceRow, 0, sourceParent).data(filterRole()).toString();
    return search_key(name).contains(m_key);
}

bool NameFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftStarts = search_key(left.data(filterRole()).toString()).startsWith(m_key);
    const bool rightStarts = search_key(right.data(filterRole()).toString()).startsWith(m_key);
    if (leftStarts != rightStarts)
        return leftStarts;
    return left.row() < right.row();
}
