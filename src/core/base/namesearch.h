#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

// Finding a name of a list by typing part of it, as people type: in any case,
// with or without accents, hyphens and apostrophes.

// The text as names are compared: case and diacritics folded ("Forlì" and
// "FORLI" both give "forli"), and each run of what is neither a letter nor a
// digit (hyphens, apostrophes, dots, blanks) one blank, none at either end:
// "Giardini-Naxos" and "giardini naxos", "Vo'" and "vo" are one name.
QString search_key(const QString &text);

// What a typed text comes to in a list of names: the name it spells, else the
// one name that contains it; else whether none or several contain it.
// Where other names lead to the list's entries, `entries` gives the entry of
// each name: the entries' own names first, each at its entry's row, then the
// other names. An entry's own name that the text spells comes first; else
// the names it spells, or else those that contain it, found as one when they
// all lead to one entry (the first of them is returned).
struct NameMatch
{
    enum Kind { Found, NoMatch, SeveralMatches };
    Kind kind;
    int row; // the name found; -1 otherwise
};
NameMatch match_name(const QStringList &names, const QString &typed,
                     const QList<int> &entries = {});

// The rows of a list of names that contain the typed text: first those that
// start with it, then the others, each in list order. The name of a row is
// its data in the filter role (the display role unless set).
class NameFilter : public QSortFilterProxyModel
{
public:
    explicit NameFilter(QObject *parent = nullptr);
    void setTyped(const QString &typed);
    // The kept row whose name the typed text spells, if any.
    QModelIndex namedRow() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_key;
};
