#pragma once

#include "pratica/chiusura.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct sqlite3;

// A job's closures held to the reference data as the form reads it now: a job
// file can come from anyone, and what the program opens and declares must be
// what the form would compute today.

struct VerificaRiferimenti
{
    // Why the job cannot open: a name the reference data does not have, a
    // municipality of another province, or a table value the form could not
    // compute with. Empty when it can.
    QString rifiuto;
    // Each value that differs from today's table, one line each:
    // "Chiusura 1: gradi giorno 5000 nel file, 3507 nei dati di riferimento".
    QStringList differenze;
    // The closures with today's values and savings; the same closures when
    // nothing differs.
    QList<Chiusura> ricalcolate;
};

// None on a database error, with the engine's description in *error. A
// database without municipalities leaves a closure's municipality and its
// degree days as they are, as the form without its list does.
std::optional<VerificaRiferimenti>
verifica_riferimenti(sqlite3 *db, const QList<Chiusura> &chiusure, QString *error);
