#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct sqlite3;
struct DatiPratica;

// The tax relief on the costs of shading and closures: a rate of the costs,
// by year of payment and by whether the home is the owner's main one, capped,
// taken in yearly instalments. Rates, cap and instalments are reference data.

// One row of the reference data.
struct AliquotaDetrazione
{
    int anno = 0;
    bool abitazionePrincipale = false;
    // In hundredths of a percent: 50 % is 5000.
    int centesimiPercento = 0;
    // The cap on the relief itself (never on the costs), per property unit.
    qint64 limiteCents = 0;
    int rate = 0;
};

// The rows of the reference data; none on a database without the table (or
// its rows that do not read as such).
QList<AliquotaDetrazione> aliquote_detrazione(sqlite3 *db);

struct Detrazione
{
    int anno = 0;
    bool abitazionePrincipale = false;
    // None where the reference data has no rate for that year and home.
    std::optional<AliquotaDetrazione> aliquota;
    // The rate applied to the costs, rounded half up to the cent, then capped.
    qint64 importoCents = 0;
    bool limitata = false;
    // In whole cents, adding up to the amount; the first takes the remainder.
    QList<qint64> rate;
};

Detrazione calcola_detrazione(qint64 speseCents, int anno, bool abitazionePrincipale,
                              const QList<AliquotaDetrazione> &aliquote);
// None without costs; the year is the one anno_pagamento gives.
std::optional<Detrazione> detrazione_pratica(const DatiPratica &dati,
                                             const QList<AliquotaDetrazione> &aliquote,
                                             const QDate &oggi);

// An amount in that many whole-cent instalments that add up to it exactly:
// equal ones, and the remainder of the division added to the first.
QList<qint64> rate_annuali(qint64 importoCents, int rate);

// "Detrazione: 6.172,84 € (aliquota 50 %), in 10 rate annuali da 617,28 €",
// with the first instalment named where it differs and the cap named where it
// applies; or "Aliquota non disponibile per l'anno 2028".
QString detrazione_text(const Detrazione &detrazione);
// What the amount does not take into account.
constexpr auto kAvvertenzaDetrazione =
    "Importo indicativo: non è applicato il limite alle detrazioni per i redditi oltre "
    "75.000 €";
