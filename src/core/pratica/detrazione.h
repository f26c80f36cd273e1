#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct sqlite3;
struct DatiPratica;

// The tax relief on the costs of shading and closures: a rate of the costs,
// by year of payment and by whether the home is the owner's main one, capped,
// taken in yearly instalments. Rates, cap and instalments are reference data.

// One row of the reference data. Built field by field, in their order; the
// confirmation and the kind of cap, which older tables lack, last.
struct AliquotaDetrazione
{
    AliquotaDetrazione(int anno = 0, bool abitazionePrincipale = false, int centesimiPercento = 0,
                       qint64 limiteCents = 0, int rate = 0, bool limiteSpesa = false,
                       bool confermata = true, QString nota = QString())
        : anno(anno)
        , abitazionePrincipale(abitazionePrincipale)
        , centesimiPercento(centesimiPercento)
        , limiteCents(limiteCents)
        , rate(rate)
        , limiteSpesa(limiteSpesa)
        , confermata(confermata)
        , nota(std::move(nota))
    {}

    int anno = 0;
    bool abitazionePrincipale = false;
    // In hundredths of a percent: 50 % is 5000.
    int centesimiPercento = 0;
    // The cap per property unit: on the relief itself, or on the costs the
    // rate is applied to.
    qint64 limiteCents = 0;
    int rate = 0;
    bool limiteSpesa = false;
    // Whether the row was checked against the law's published text; where
    // not, why (the note shown: "legge di bilancio 2027").
    bool confermata = true;
    QString nota;
};

// The rows of the reference data; none on a database without the table (or
// its rows that do not read as such). A table without the columns of the
// confirmation and the kind of cap holds confirmed caps on the relief.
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

// The relief of costs paid over several years: each year's costs at its
// rate, rounded half up to the cent once, in its own instalments. The cap
// is the last year's, over all of them, and trims the latest years first,
// which are the ones paid under it. Years whose caps are of different kinds
// (on the costs, on the relief) cannot share one: then nothing is computed.
struct DetrazionePratica
{
    // By year, oldest first.
    QList<Detrazione> anni;
    bool limitiDiversi = false;
    qint64 importoCents = 0;
};
// Each year's costs, in any order; a year may come more than once.
DetrazionePratica calcola_detrazione_anni(const QList<std::pair<int, qint64>> &speseAnni,
                                          bool abitazionePrincipale,
                                          const QList<AliquotaDetrazione> &aliquote);
// None without costs; each payment counts in the year anno_pagamento gives.
std::optional<DetrazionePratica> detrazione_pratica(const DatiPratica &dati,
                                                    const QList<AliquotaDetrazione> &aliquote,
                                                    const QDate &oggi);
// Whether an amount was worked out, for the warning on what it leaves out.
bool detrazione_calcolata(const DetrazionePratica &detrazione);

// An amount in that many whole-cent instalments that add up to it exactly:
// equal ones, and the remainder of the division added to the first.
QList<qint64> rate_annuali(qint64 importoCents, int rate);

// "Detrazione: 6.172,84 € (aliquota 50 %), in 10 rate annuali da 617,28 €",
// with the first instalment named where it differs, the cap named where it
// applies and a rate not confirmed said so, "(aliquota 2027 da verificare:
// legge di bilancio 2027)"; or "Aliquota non disponibile per l'anno 2028".
QString detrazione_text(const Detrazione &detrazione);
// One year's relief as detrazione_text says it; several years by year, "2026:
// 1.000,00 € al 50 %, in 10 rate annuali da 100,00 € dal 2026; 2027: …; totale
// 2.040,40 €"; the first year without a rate as detrazione_text says it; caps
// of different kinds said so.
QString detrazione_text(const DetrazionePratica &detrazione);
// What the amount does not take into account.
constexpr auto kAvvertenzaDetrazione =
    "Importo indicativo: non è applicato il limite alle detrazioni per i redditi oltre "
    "75.000 €";
