#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

struct sqlite3;

// Reading the reference database through the SQLite C library. Values are
// handed on as the engine stores them: REAL as double, INTEGER as qlonglong,
// TEXT as QString, NULL as an invalid QVariant.

// A connection that closes itself when it goes out of scope.
using DbConnection = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

// Opens an existing database file read-only: the reference data is never
// written, and no file is created. On failure returns no connection and puts
// the engine's description into *error.
DbConnection open_database(const QString &file, QString *error);

// Runs one statement with the texts bound to its parameters, in order, and
// returns every column of at most maxRows rows. On a database error returns
// nothing and puts the engine's description into *error.
std::optional<QList<QVariantList>> select_rows(sqlite3 *db, const char *sql,
                                               const QStringList &parameters, int maxRows,
                                               QString *error);
// The first row only: empty when the statement gives none.
std::optional<QVariantList> select_first_row(sqlite3 *db, const char *sql,
                                             const QStringList &parameters, QString *error);
// Every row, keeping only the first column.
std::optional<QVariantList> select_column(sqlite3 *db, const char *sql,
                                          const QStringList &parameters, int maxRows,
                                          QString *error);

// How a stored value is shown in a field; NULL shows as an empty field.
QString stored_value_text(const QVariant &value);
// A stored value as a number: a text is read as a decimal number; NULL is none.
std::optional<double> stored_value_number(const QVariant &value);
