/*
 * Keeps the job's closures and general data and shows the closures as a flat table, one row each.
 * Cells are worked out from the stored closures on each read, so areas and savings follow the
 * number of pieces without being stored twice. Only position and exposure can be edited through
 * setData(); the other changes come through insert(), replace(), removeRows() and the setters.
 * Each of these emits the signals views depend on, including a refresh of the number column when
 * rows shift. Undo is not handled here: the commands call these same methods.
 */
#include "model/praticamodel.h"

#include "base/numbers.h"
#include "base/plaintext.h"
#include "base/tsv.h"
#include "pratica/dossier.h"

#include <algorithm>

QString comune_shown(const Chiusura &chiusura, const QString &capoluogo)
{
    // Without a municipality the row shows the provincial capital, or the bare province when no
    // capital is known.
    if (chiusura.comune.isEmpty())
        return capoluogo.isEmpty() ? chiusura.provincia : capoluogo_text(capoluogo);
    const std::optional<AltroNome> altroNome = altro_nome(chiusura);
    return altroNome ? comune_con_altro_nome(chiusura.comune, *altroNome) : chiusura.comune;
}

namespace {

// The cells the table does not edit say where their value is changed.
QString where_changed(int column)
{
    switch (column) {
    case PraticaModel::Numero:
        return QStringLiteral("N: l'ordine delle chiusure nella pratica (doppio clic: Modifica)");
    case PraticaModel::Comune:
        return QStringLiteral("Comune: nel modulo di calcolo, con Modifica");
    case PraticaModel::Pezzi:
        return QStringLiteral("Pezzi: nella scheda Chiusura selezionata");
    case PraticaModel::Superficie:
        return QStringLiteral("Superficie di tutti i pezzi: quella di un pezzo nel modulo di "
                              "calcolo (con Modifica), i pezzi nella scheda Chiusura "
                              "selezionata");
    case PraticaModel::Risparmio:
        return QStringLiteral("Risparmio di tutti i pezzi: quello di un pezzo dal modulo di "
                              "calcolo (con Modifica), i pezzi nella scheda Chiusura "
                              "selezionata");
    default:
        // An empty text means no tooltip: the columns that reach this are edited in the table
        // itself.
        return QString();
    }
}

} // namespace

QString comune_oggi(const Chiusura &chiusura)
{
    const std::optional<AltroNome> altroNome = altro_nome(chiusura);
    // Unlike comune_shown(), this never falls back on the provincial capital, and it gives one
    // name rather than the stored name along with the other.
    if (chiusura.comune.isEmpty())
        return chiusura.provincia;
    return altroNome ? nome_oggi(chiusura.comune, *altroNome) : chiusura.comune;
}

PraticaModel::PraticaModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

int PraticaModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children; Qt expects 0 here from a table model.
    return parent.isValid() ? 0 : int(m_chiusure.size());
}

int PraticaModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PraticaModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const Chiusura &c = m_chiusure[index.row()];
    // A long position or municipality is cut short in its cell: the whole of
    // it on hover, the municipality's with where it is changed.
    if (role == Qt::ToolTipRole && index.column() == Posizione)
        return c.posizione;
    if (role == Qt::ToolTipRole && index.column() == Comune)
        return comune_shown(c, capoluogo_chiusura(c, m_capoluoghi)) + u'\n' + where_changed(Comune);
    // The sizes that gave the area, with where it is changed.
    if (role == Qt::ToolTipRole && index.column() == Superficie && c.dimensioni)
        return where_changed(index.column()) + QStringLiteral("\nDimensioni: ")
               + dimensioni_text(*c.dimensioni);
    if (role == Qt::ToolTipRole)
        return where_changed(index.column());
    // Display and edit roles share the same texts, which lets UndoableCells compare a cell's value
    // before and after an edit.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    switch (index.column()) {
    case Numero:
        // The number is the row's place and is not stored in the closure, so inserting or removing
        // a row changes it for those below.
        return QString::number(index.row() + 1);
    case Comune:
        return comune_shown(c, capoluogo_chiusura(c, m_capoluoghi));
    case Posizione:
        return c.posizione;
    case Esposizione:
        return c.esposizione;
    case Pezzi:
        return QString::number(c.pezzi);
    case Superficie:
        // The closure stores the area of one piece; the cell shows that of the whole group.
        return area_text(pezzi_text(c.superficie, c.pezzi));
    case Risparmio:
        return pezzi_text(c.risparmio, c.pezzi);
    default:
        return QVariant();
    }
}

QVariant PraticaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    static const QStringList titles = {
        "N",     "Comune",          "Posizione",           "Esposizione",
        "Pezzi", "Superficie [m²]", "Risparmio [kWh/anno]"};
    // value() gives an empty text for a section out of range, where operator[] would assert or
    // read outside the list. The titles must stay in the order of the column constants.
    return titles.value(section);
}

Qt::ItemFlags PraticaModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // These are the two columns setData() accepts; a column added to one place needs adding to the
    // other.
    if (index.column() == Posizione || index.column() == Esposizione)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool PraticaModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    Chiusura &c = m_chiusure[index.row()];
    // A position pasted with a tab or a control character keeps only text.
    const QString text = one_line_text(value.toString()).trimmed();
    QString *field = nullptr;
    // A position takes any text, while an exposure must be empty or one of esposizioni(). For
    // anything else field stays null and the edit is refused with the closure untouched.
    if (index.column() == Posizione)
        field = &c.posizione;
    else if (index.column() == Esposizione && (text.isEmpty() || esposizioni().contains(text)))
        field = &c.esposizione;
    if (!field)
        return false;
    // An unchanged text still counts as accepted, but emits no signal.
    if (*field != text) {
        *field = text;
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    }
    return true;
}

bool PraticaModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The range is checked before any signal, since beginRemoveRows() must be followed by a real
    // removal.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_chiusure.size())
        return false;
    // Qt takes the last row inclusively: row 2 with count 3 announces rows 2 to 4.
    beginRemoveRows(parent, row, row + count - 1);
    m_chiusure.remove(row, count);
    endRemoveRows();
    // The rows after the removed ones take new numbers.
    if (row < m_chiusure.size())
        emit dataChanged(index(row, Numero), index(int(m_chiusure.size()) - 1, Numero),
                         {Qt::DisplayRole});
    return true;
}

void PraticaModel::append(const Chiusura &chiusura)
{
    insert(int(m_chiusure.size()), chiusura);
}

// The rows after it take new numbers.
void PraticaModel::insert(int row, const Chiusura &chiusura)
{
    // The row is not checked here: it must lie between 0 and the number of closures, the latter
    // adding at the end. Views must hear of the insertion before the list changes.
    beginInsertRows(QModelIndex(), row, row);
    m_chiusure.insert(row, chiusura);
    endInsertRows();
    // After an insertion at the end no row has moved, and index() would give an invalid index for
    // the refresh.
    if (row + 1 < m_chiusure.size())
        emit dataChanged(index(row + 1, Numero), index(int(m_chiusure.size()) - 1, Numero),
                         {Qt::DisplayRole});
}

void PraticaModel::replace(int row, const Chiusura &chiusura)
{
    // The row must exist. The tooltips are refreshed along with the texts, as they too come from
    // the closure's values.
    m_chiusure[row] = chiusura;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1),
                     {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
}

void PraticaModel::setChiusure(const QList<Chiusura> &chiusure)
{
    // A reset makes views drop their selection and persistent indexes, which suits a whole new
    // list; replace() keeps them for changes in place.
    beginResetModel();
    m_chiusure = chiusure;
    endResetModel();
}

void PraticaModel::setDati(const DatiPratica &dati)
{
    // Setting equal data emits nothing, so a listener that writes the same data back does not
    // start a loop.
    if (dati == m_dati)
        return;
    m_dati = dati;
    emit datiChanged();
}

void PraticaModel::setCapoluoghi(const QList<Capoluogo> &capoluoghi)
{
    m_capoluoghi = capoluoghi;
    // The capital shows only in the municipality column. No roles are given, which Qt reads as all
    // of them, so the tooltip is refreshed too.
    if (!m_chiusure.isEmpty())
        emit dataChanged(index(0, Comune), index(rowCount() - 1, Comune));
}

qint64 PraticaModel::totalCents() const
{
    return total_cents(m_chiusure);
}

QString PraticaModel::tsv(QList<int> rows, QChar decimalPoint) const
{
    // The rows may come in the order they were selected; sorting this copy puts the lines in table
    // order. A row listed twice gives two lines.
    std::sort(rows.begin(), rows.end());
    QStringList titles;
    for (int column = 0; column < ColumnCount; ++column)
        titles << headerData(column, Qt::Horizontal).toString();
    QList<QStringList> cells;
    for (int row : rows) {
        QStringList fields;
        // Goes through data(), so the areas and savings copied are those for all pieces, as shown
        // on screen.
        for (int column = 0; column < ColumnCount; ++column)
            fields << data(index(row, column)).toString();
        cells << fields;
    }
    // These columns get the decimal separator; a position such as "2.5" stays as typed.
    return tsv_text(titles, cells, {Numero, Pezzi, Superficie, Risparmio}, decimalPoint);
}
