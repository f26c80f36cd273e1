/*
 * Runs the fixed SELECTs on the reference tables, with the caller's names bound as parameters and
 * not pasted into the SQL. A frame type chooses a table instead of a row, and a table's name
 * cannot be bound, so it is matched against a list of whole statements. The formulas are read as a
 * list, all or none.
 */
#include "riferimenti/queries.h"

#include "base/database.h"

#include <array>
#include <climits>

namespace {

struct FrameTable
{
    const char *frame;
    const char *statement;
};

// The names are compared whole and with their case, and read as Latin-1: a frame spelled in any
// other way has no table.
constexpr std::array kFrameTables{
    FrameTable{"Legno",
               "SELECT [Trasmittanza Infisso] FROM TabellaTelaioLegno WHERE [Tipo di vetro] = ?"},
    FrameTable{"PVC",
               "SELECT [Trasmittanza Infisso] FROM TabellaTelaioPVC WHERE [Tipo di vetro] = ?"},
    FrameTable{"Metallo taglio termico",
               "SELECT [Trasmittanza Infisso] FROM TabellaTelaioMetalloTaglioT WHERE [Tipo di "
               "vetro] = ?"},
    FrameTable{"Metallo no taglio termico",
               "SELECT [Trasmittanza Infisso] FROM TabellaTelaioMetalloNoTaglioT WHERE [Tipo di "
               "vetro] = ?"},
    FrameTable{"Misto",
               "SELECT [Trasmittanza Infisso] FROM TabellaTelaioMisto WHERE [Tipo di vetro] = ?"},
};

const char *transmittance_statement(const QString &telaio)
{
    for (const FrameTable &table : kFrameTables)
        if (telaio == QLatin1String(table.frame))
            return table.statement;
    // Null stands for a frame type without a table: has_trasmittanze and read_trasmittanza both go
    // by it.
    return nullptr;
}

} // namespace

std::optional<QVariantList> read_gradi_giorno(sqlite3 *db, const QString &provincia, QString *error)
{
    return select_first_row(db, "SELECT GradiGiorno FROM Provincie WHERE [Provincia] = ?",
                            {provincia}, error);
}

std::optional<QVariantList> read_gradi_giorno_comune(sqlite3 *db, const QString &provincia,
                                                     const QString &comune, QString *error)
{
    return select_first_row(
        db, "SELECT GradiGiorno, Zona FROM Comuni WHERE Provincia = ? AND Comune = ?",
        {provincia, comune}, error);
}

std::optional<QVariantList> read_coefficiente(sqlite3 *db, const QString &confine, QString *error)
{
    return select_first_row(db, "SELECT Coeff FROM Ambiente WHERE [Confine] = ?", {confine}, error);
}

std::optional<QVariantList> read_rendimento(sqlite3 *db, const QString &impianto, QString *error)
{
    return select_first_row(db, "SELECT Rendim FROM TabellaRend WHERE [Impianto termico] = ?",
                            {impianto}, error);
}

std::optional<QVariantList> read_resistenza_iniziale(sqlite3 *db, const QString &tipo,
                                                     QString *error)
{
    return select_first_row(
        db,
        "SELECT [Resistenza supp] FROM Tabellatipochiusure WHERE [Tipo di chiusura] "
        "= ?",
        {tipo}, error);
}

std::optional<QVariantList> read_resistenza_finale(sqlite3 *db, const QString &tipo, QString *error)
{
    return select_first_row(
        db,
        "SELECT [Resistenza supp] FROM Tabellatipochiusurefinali WHERE [Tipo di "
        "chiusura] = ?",
        {tipo}, error);
}

bool has_trasmittanze(const QString &telaio)
{
    return transmittance_statement(telaio) != nullptr;
}

std::optional<QVariantList> read_trasmittanza(sqlite3 *db, const QString &telaio,
                                              const QString &vetro, QString *error)
{
    const char *statement = transmittance_statement(telaio);
    // An empty row and not nullopt, which the caller would take for a database error.
    if (!statement)
        return QVariantList();
    return select_first_row(db, statement, {vetro}, error);
}

std::optional<QList<FormulaResistenza>> read_formule_resistenza(sqlite3 *db, QString *error)
{
    // Looked for first because a SELECT on a missing table is an error in SQLite, and a database
    // without this table must give an empty list, not a failure.
    const std::optional<QVariantList> table = select_first_row(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'FormuleResistenza'",
        {}, error);
    if (!table || table->isEmpty())
        return table ? std::optional(QList<FormulaResistenza>()) : std::nullopt;
    // The order by rowid is what keeps the formulas in table order; INT_MAX leaves their number
    // practically without a limit.
    const std::optional<QList<QVariantList>> rows =
        select_rows(db,
                    "SELECT Classe, Coefficiente, Costante, Confermato FROM FormuleResistenza "
                    "ORDER BY rowid",
                    {}, INT_MAX, error);
    if (!rows)
        return std::nullopt;
    QList<FormulaResistenza> formule;
    // Takes only a value that comes as a 64-bit integer: a text or a floating-point number is
    // refused even if it reads as whole. The range is checked before the value is narrowed to int.
    const auto thousandths = [](const QVariant &value) -> std::optional<int> {
        if (value.typeId() != QMetaType::LongLong || value.toLongLong() < 0
            || value.toLongLong() > kCostanteMassima)
            return std::nullopt;
        return int(value.toLongLong());
    };
    for (const QVariantList &row : *rows) {
        const std::optional<int> coefficiente = thousandths(row.value(1));
        const std::optional<int> costante = thousandths(row.value(2));
        const QString classe = row.value(0).toString();
        // The formulas already read are dropped too. The list is empty and not nullopt, as the
        // read itself did not fail.
        if (classe.isEmpty() || !coefficiente || !costante)
            return QList<FormulaResistenza>();
        // Confirmed only by a stored 1: a NULL, a 0 or any other number counts as not confirmed.
        formule.append({classe, *coefficiente, *costante, row.value(3).toLongLong() == 1});
    }
    return formule;
}
