#pragma once

#include <QList>
#include <QString>

struct sqlite3;
struct Chiusura;

// The capital of each province, whose degree days a closure left on
// "Capoluogo di provincia" takes: the job names it as the place whose degree
// days were used, never as the building's place.

// A province's capital, from the reference data.
struct Capoluogo
{
    QString provincia;
    QString nome;
    double gradiGiorno = 0;
};

// The capitals the reference data name; none on a database whose provinces
// have no capital's name.
QList<Capoluogo> capoluoghi(sqlite3 *db);

// The name of the capital whose degree days the closure used; empty for a
// closure of a municipality, or where the data name no capital of its
// province with those degree days: a name found beside other degree days
// would not be the one the closure was computed with.
QString capoluogo_chiusura(const Chiusura &chiusura, const QList<Capoluogo> &capoluoghi);

// "capoluogo di provincia, Napoli".
QString capoluogo_text(const QString &nome);
