/*
 * Opens a SQLite file read-only, runs statements with bound texts on it and turns the cells into
 * Qt values. select_rows does the work: it prepares, binds, steps and converts each cell through
 * column_value, while select_first_row and select_column only reshape its rows. A failure travels
 * as an empty optional with the message in *error, so a result without rows stays distinct from an
 * error. stored_value_text and stored_value_number then tell the values apart by the variant types
 * that column_value produces.
 */
#include "base/database.h"

#include "base/numbers.h"

#include <sqlite3.h>

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)>;

QVariant column_value(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_INTEGER:
        // The cast fixes the variant's type as LongLong, the one integer type stored_value_text
        // and stored_value_number recognise; another would fall to their default and read like
        // NULL.
        return qlonglong(sqlite3_column_int64(statement, column));
    case SQLITE_TEXT:
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    default: // NULL, or a BLOB, which no column of the reference data holds
        return QVariant();
    }
}

} // namespace

DbConnection open_database(const QString &file, QString *error)
{
    sqlite3 *db = nullptr;
    const int opened =
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a handle even when
    // opening fails, and that one must be closed too.
    DbConnection connection(db, sqlite3_close);
    if (opened != SQLITE_OK) {
        *error =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(opened));
        // Closes the handle only after its message has been copied, since the text of
        // sqlite3_errmsg belongs to the connection.
        connection.reset();
    }
    return connection;
}

std::optional<QList<QVariantList>> select_rows(sqlite3 *db, const char *sql,
                                               const QStringList &parameters, int maxRows,
                                               QString *error)
{
    sqlite3_stmt *raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Finalizes the statement on each way out; after a failed prepare raw is null and the deleter
    // is not called.
    const Statement statement(raw, sqlite3_finalize);
    const auto failed = [&] {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        return std::nullopt;
    };
    if (prepared != SQLITE_OK)
        return failed();
    for (int i = 0; i < parameters.size(); ++i) {
        const QByteArray utf8 = parameters[i].toUtf8();
        // SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the bytes, which is
        // needed because utf8 is gone by the time the statement is stepped.
        if (sqlite3_bind_text(raw, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT)
            != SQLITE_OK)
            return failed();
    }
    const int columns = sqlite3_column_count(raw);
    QList<QVariantList> rows;
    // The limit is tested before stepping, so a maxRows of 0 gives an empty list without running
    // the statement.
    while (rows.size() < maxRows) {
        const int stepped = sqlite3_step(raw);
        if (stepped == SQLITE_DONE)
            break;
        if (stepped != SQLITE_ROW)
            return failed();
        QVariantList row;
        for (int column = 0; column < columns; ++column)
            row.append(column_value(raw, column));
        rows.append(row);
    }
    return rows;
}

std::optional<QVariantList> select_first_row(sqlite3 *db, const char *sql,
                                             const QStringList &parameters, QString *error)
{
    const auto rows = select_rows(db, sql, parameters, 1, error);
    if (!rows)
        return std::nullopt;
    return rows->isEmpty() ? QVariantList() : rows->first();
}

std::optional<QVariantList> select_column(sqlite3 *db, const char *sql,
                                          const QStringList &parameters, int maxRows,
                                          QString *error)
{
    const auto rows = select_rows(db, sql, parameters, maxRows, error);
    if (!rows)
        return std::nullopt;
    QVariantList values;
    // A NULL cell stays in the list as an invalid QVariant, so positions still match the rows.
    for (const QVariantList &row : *rows)
        values.append(row.value(0));
    return values;
}

QString stored_value_text(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return number_text(value.toDouble());
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::QString:
        return value.toString();
    default:
        return {};
    }
}

std::optional<double> stored_value_number(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::LongLong:
        return double(value.toLongLong());
    case QMetaType::QString:
        // A text that is no decimal number gives none, just as NULL does.
        return parse_decimal(value.toString());
    default:
        return std::nullopt;
    }
}
