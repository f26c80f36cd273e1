// The form's reads of the reference database, each on a connection of its
// own: the choice lists with their last entries, the municipalities with
// their other names, the calculation's reference values and the job's
// tables of dates and rates.

#include "widget.h"

#include "base/database.h"
#include "comunefield.h"
#include "documenti/righepratica.h"
#include "riferimenti/queries.h"

#include <QFileInfo>
#include <QMessageBox>

#include <sqlite3.h>

#include <climits>

// The deadline's portal openings and the relief's rates; without their
// tables the panel says that they are not known.
void Widget::load_riferimenti_pratica()
{
    // The file name is handed over instead of an open connection, so this read does not pass
    // through get_db_connection and none of its messages appear here.
    groupBox_Pratica->set_riferimenti(read_riferimenti(kDatabaseFile));
}

// Without the formulas' table no "Calcola ΔR…" is offered; nothing is said,
// as the lists already say what the database lacks.
void Widget::load_formule_resistenza()
{
    // A missing file ends the read with m_formule as it was. It must be filled before
    // setup_calcolo_resistenza tests it, because an empty list there means that no action is added
    // to the resistance fields.
    if (!QFileInfo::exists(kDatabaseFile))
        return;
    // Filled by the calls below but not shown, which is what keeps this read silent.
    QString error;
    const DbConnection db = open_database(kDatabaseFile, &error);
    // A failed read and a table without rows both end as an empty list, so the rest of the form
    // has one case to test.
    if (db)
        m_formule = read_formule_resistenza(db.get(), &error).value_or(QList<FormulaResistenza>());
}

// The noisy way to open the database: whatever goes wrong is told to the user here, so a caller
// that gets a null connection returns without a second message. The caller owns the connection,
// which closes when it goes out of scope.
DbConnection Widget::get_db_connection()
{
    if (!QFileInfo::exists(kDatabaseFile)) {
        QMessageBox::warning(this, tr("Attenzione"),
                             tr("Il database '%1' non esiste.").arg(kDatabaseFile));
        // The smart pointer's type carries its closing function, so even a null connection is
        // built with one; it is not called on null.
        return DbConnection(nullptr, sqlite3_close);
    }
    QString error;
    DbConnection connection = open_database(kDatabaseFile, &error);
    if (!connection)
        QMessageBox::critical(this, tr("Errore Database"),
                              tr("Errore di connessione al database:") + u'\n' + error);
    return connection;
}

// Nullopt means that the read failed and the user has been told; an empty list means that the
// query ran and found no rows. Callers that merge the two do so themselves.
std::optional<QStringList> Widget::read_list_column(const char *statement, const QString &errorText,
                                                    int maxRows)
{
    const DbConnection db = get_db_connection();
    if (!db)
        return std::nullopt;
    QString error;
    // The braces are the empty list of bound values: the statements that reach this point have no
    // placeholders.
    const auto values = select_column(db.get(), statement, {}, maxRows, &error);
    if (!values) {
        QMessageBox::warning(this, tr("Errore Query"), errorText + u'\n' + error);
        return std::nullopt;
    }
    QStringList entries;
    // Entries become text whatever their stored type, so a number 2 in the column is listed as
    // "2".
    for (const QVariant &value : *values)
        entries.append(value.toString());
    return entries;
}

// After a failure the caller gets an empty list, the same as for an empty table; only the message
// already shown tells them apart. INT_MAX stands for no limit on the rows.
QStringList Widget::read_entries(const char *statement, const QString &errorText)
{
    return read_list_column(statement, errorText, INT_MAX).value_or(QStringList());
}

// Nullopt covers both a failed read, already reported, and an empty table, which is not reported
// at all.
std::optional<QString> Widget::read_last_entry(const char *statement, const QString &errorText)
{
    const std::optional<QStringList> entries = read_list_column(statement, errorText, 1);
    // The emptiness test must come before first(), which requires at least one entry.
    if (!entries || entries->isEmpty())
        return std::nullopt;
    return entries->first();
}

// Choice lists

QStringList Widget::get_provinces()
{
    return read_entries("SELECT Provincia FROM Provincie",
                        tr("Errore durante la lettura delle province:"));
}

std::optional<QString> Widget::get_last_province()
{
    // The last entry is the row with the highest rowid, not the last in the alphabet: with rowids
    // 1, 2 and 5 it is the row of 5. Gaps left by deleted rows do not matter.
    return read_last_entry("SELECT Provincia FROM Provincie ORDER BY rowid DESC LIMIT 1",
                           tr("Errore durante la lettura dell’ultima provincia:"));
}

QStringList Widget::get_ambientes()
{
    return read_entries("SELECT Confine FROM Ambiente",
                        tr("Errore durante la lettura degli ambienti:"));
}

std::optional<QString> Widget::get_last_ambiente()
{
    return read_last_entry("SELECT Confine FROM Ambiente ORDER BY rowid DESC LIMIT 1",
                           tr("Errore durante la lettura dell’ultimo ambiente:"));
}

QStringList Widget::get_impianti()
{
    // The square brackets quote a column name that contains blanks; without them SQLite could not
    // parse it as one name.
    return read_entries("SELECT [Impianto termico] FROM TabellaRend",
                        tr("Errore durante la lettura degli impianti:"));
}

std::optional<QString> Widget::get_last_impianto()
{
    return read_last_entry("SELECT [Impianto termico] FROM TabellaRend ORDER BY rowid DESC LIMIT 1",
                           tr("Errore durante la lettura dell’ultimo tipo impianto:"));
}

QStringList Widget::get_chiuIN()
{
    return read_entries("SELECT [Tipo di chiusura] FROM Tabellatipochiusure",
                        tr("Errore durante la lettura del tipo di chiusura iniziale:"));
}

std::optional<QString> Widget::get_last_chiuIN()
{
    return read_last_entry(
        "SELECT [Tipo di chiusura] FROM Tabellatipochiusure ORDER BY rowid DESC LIMIT 1",
        tr("Errore durante la lettura dell’ultima chiusure IN:"));
}

QStringList Widget::get_chiuFIN()
{
    return read_entries("SELECT [Tipo di chiusura] FROM Tabellatipochiusurefinali",
                        tr("Errore durante la lettura del tipo di chiusura finale:"));
}

std::optional<QString> Widget::get_last_chiuFIN()
{
    return read_last_entry(
        "SELECT [Tipo di chiusura] FROM Tabellatipochiusurefinali ORDER BY rowid DESC LIMIT 1",
        tr("Errore durante la lettura dell’ultima chiusure FIN:"));
}

QStringList Widget::get_tipotelaio()
{
    // Table and column share one name here; the position before or after FROM tells which is
    // meant.
    return read_entries("SELECT [Tipo di telaio] FROM [Tipo di telaio]",
                        tr("Errore durante la lettura del tipo di telaio:"));
}

std::optional<QString> Widget::get_last_tipotelaio()
{
    return read_last_entry(
        "SELECT [Tipo di telaio] FROM [Tipo di telaio] ORDER BY rowid DESC LIMIT 1",
        tr("Errore durante la lettura dell’ultimo tipo di telaio:"));
}

QStringList Widget::get_tipovetro()
{
    return read_entries("SELECT [Tipo di vetro] FROM [Tipo di vetro]",
                        tr("Errore durante la lettura del tipo di vetro:"));
}

std::optional<QString> Widget::get_last_tipovetro()
{
    return read_last_entry(
        "SELECT [Tipo di vetro] FROM [Tipo di vetro] ORDER BY rowid DESC LIMIT 1",
        tr("Errore durante la lettura dell’ultimo tipo di vetro:"));
}

// Municipalities

// A database without municipalities, or without their other names, is a
// complete one: nothing here is worth a message.
std::optional<QList<QVariantList>> Widget::read_province_rows(const char *statement,
                                                              const QString &province)
{
    // The silent counterpart of get_db_connection: each failure, from a missing file to a failed
    // query, reaches the caller as a bare nullopt.
    if (!QFileInfo::exists(kDatabaseFile))
        return std::nullopt;
    QString error;
    const DbConnection db = open_database(kDatabaseFile, &error);
    if (!db)
        return std::nullopt;
    // The province is bound to the statement's single placeholder, so its text needs no quoting.
    // The rows are returned as values and outlive the connection, which closes on return.
    return select_rows(db.get(), statement, {province}, INT_MAX, &error);
}

std::optional<QList<Comune>> Widget::get_comuni(const QString &province)
{
    const auto rows = read_province_rows(
        "SELECT Comune, GradiGiorno, Zona FROM Comuni WHERE Provincia = ? ORDER BY rowid",
        province);
    // Nullopt is kept apart from an empty list: a province that matches no row gives a list
    // without entries, not a failure.
    if (!rows)
        return std::nullopt;
    QList<Comune> comuni;
    // The indexes follow the SELECT's column order. Only the name is turned into text; the degree
    // days and the zone are passed on as they were read.
    for (const QVariantList &row : *rows)
        comuni.append({row[0].toString(), row[1], row[2]});
    return comuni;
}

std::optional<QList<ComuneAltroNome>> Widget::get_comuni_nomi(const QString &province)
{
    const auto rows = read_province_rows(
        "SELECT Nome, Comune, Tipo FROM ComuniNomi WHERE Provincia = ? ORDER BY rowid", province);
    if (!rows)
        return std::nullopt;
    QList<ComuneAltroNome> nomi;
    // The order changes on purpose: the municipality, second in the SELECT, comes first in the
    // entry, and the other name is paired with its type. A change to the SELECT's columns must be
    // matched here.
    for (const QVariantList &row : *rows)
        nomi.append({row[1].toString(), {row[0].toString(), row[2].toString()}});
    return nomi;
}

// Reference values of the calculation

// The value a lookup found, with the engine's error when it failed; key
// names the entry in the messages. The error is read once the lookup,
// evaluated before this call, has set it.
std::optional<double> Widget::reference_value(const std::optional<QVariantList> &row,
                                              const QString &error, const QString &key)
{
    // Three failures are told apart: no row list at all is a failed query, an empty one is a key
    // without data, and a value that does not convert is reported last. Each shows its own message
    // and gives nullopt.
    if (!row) {
        QMessageBox::critical(this, tr("Errore database"),
                              tr("Errore durante la lettura dei dati di riferimento:") + u'\n'
                                  + error);
        return std::nullopt;
    }
    if (row->isEmpty()) {
        QMessageBox::warning(this, tr("Attenzione"),
                             tr("Nessun dato di riferimento trovato per «%1».").arg(key));
        return std::nullopt;
    }
    // Only the first column counts, so a lookup must select the wanted value first.
    const std::optional<double> value = stored_value_number(row->first());
    if (!value)
        QMessageBox::warning(this, tr("Attenzione"),
                             tr("Il dato di riferimento per «%1» non è un numero.").arg(key));
    return value;
}
