#pragma once

#include <QMenu>

class PraticheRecenti;
struct PraticaRecente;

// The last jobs opened or saved, to open with one click: each entry names
// its file, its client and its deadline, with the whole path in its tooltip.
// Files that are gone leave the list as it opens.
class RecentiMenu : public QMenu
{
    Q_OBJECT

public:
    RecentiMenu(PraticheRecenti *recenti, QWidget *parent);

    // "&1 rossi.velandra — Mario Rossi — invio entro il 12/03/2027".
    static QString entry_text(int index, const PraticaRecente &pratica);

signals:
    void scelta(const QString &file);
    // Jobs dropped from the list because their files are gone.
    void mancanti(const QStringList &files);

private:
    void fill();

    PraticheRecenti *m_recenti;
};
