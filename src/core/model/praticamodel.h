#pragma once

#include "pratica/capoluoghi.h"
#include "pratica/chiusura.h"
#include "pratica/datipratica.h"

#include <QAbstractTableModel>

// The closure's municipality as the job shows it: as the declaration names
// it ("Mel, oggi Borgo Valbelluna", "Bressanone/Brixen"), or the capital whose
// degree days it used, by the name capoluogo_chiusura gives ("capoluogo di
// provincia, Napoli"), else by its province ("NA").
QString comune_shown(const Chiusura &chiusura, const QString &capoluogo = QString());
// The closure's municipality by its name of today where another name led to
// it, its province for a capital: for what speaks of the building as it is
// today (the portal, another building).
QString comune_oggi(const Chiusura &chiusura);

// The closures of the job, one row each, for the job's table. Position and
// exposure are edited in place; every other value is the one added.
class PraticaModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Numero,
        Comune,
        Posizione,
        Esposizione,
        Pezzi,
        Superficie,
        Risparmio,
        ColumnCount
    };

    explicit PraticaModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    const QList<Chiusura> &chiusure() const { return m_chiusure; }
    void append(const Chiusura &chiusura);
    void insert(int row, const Chiusura &chiusura);
    void setChiusure(const QList<Chiusura> &chiusure);
    // The closure at row, with every value as given.
    void replace(int row, const Chiusura &chiusura);

    // The job's general data, which the panel shows and edits beside the
    // table; every change of it is told by datiChanged.
    const DatiPratica &dati() const { return m_dati; }
    void setDati(const DatiPratica &dati);

    // The capitals of today's reference data, by which a closure of a
    // capital is named.
    void setCapoluoghi(const QList<Capoluogo> &capoluoghi);
    const QList<Capoluogo> &capoluoghi() const { return m_capoluoghi; }

    // The sum of the results as shown, in cents.
    qint64 totalCents() const;

    // The rows, in order, as tab-separated lines under a line of the column
    // titles, for a spreadsheet that reads numbers with that decimal point.
    QString tsv(QList<int> rows, QChar decimalPoint = u'.') const;

signals:
    void datiChanged();

private:
    QList<Chiusura> m_chiusure;
    DatiPratica m_dati;
    QList<Capoluogo> m_capoluoghi;
};
