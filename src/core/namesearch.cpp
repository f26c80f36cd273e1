/*
 * Compares names by a key without accents or case, so "forli" finds "Forlì". match_name settles
 * typed text on one row of a list, while NameFilter keeps the rows whose key contains the typed
 * one and puts those that start with it first. Both sides of each comparison go through
 * search_key.
 */
#include "namesearch.h"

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
        // An exact name wins at once, even where earlier rows merely contain the text; containing
        // stays a fallback that counts when it is the sole one.
        if (name == key)
            return {NameMatch::Found, row};
        if (name.contains(key) && count++ == 0)
            containing = row;
    }
    if (count == 1)
        return {NameMatch::Found, containing};
    return {count == 0 ? NameMatch::NoMatch : NameMatch::SeveralMatches, -1};
}

NameFilter::NameFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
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
    for (int row = 0; row < rowCount(); ++row) {
        // An index of the filter, not of the source model.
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

bool NameFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftStarts = search_key(left.data().toString()).startsWith(m_key);
    const bool rightStarts = search_key(right.data().toString()).startsWith(m_key);
    if (leftStarts != rightStarts)
        return leftStarts;
    // The source order breaks ties.
    return left.row() < right.row();
}
