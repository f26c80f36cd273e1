#pragma once

#include "calcolo/dimensioni.h"
#include "calcolo/formularesistenza.h"
#include "pratica/comuninomi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A resistance worked out under "Altra" from the supplier's Rsh and class of
// air permeability, with the formula it was worked out with, so that the
// declaration says it as computed and a saved job needs no database to check
// it.
struct CalcoloResistenza
{
    FormulaResistenza formula;
    // As shown, "0.10"; empty for a class that asks for none.
    QString rsh;

    bool operator==(const CalcoloResistenza &other) const;
    // The resistance it gives, as the field shows it; its formula with the
    // numbers.
    QString resistenza() const;
    QString formula_numeri() const;
};

// One shutter of a job, as the form showed it when it was added: every value
// as the text on screen, so a declaration written later says exactly what the
// technician saw, plus the reference values the calculation used, so that a
// saved job does not depend on the database it was computed with.
struct Chiusura
{
    QString provincia;
    // Empty when the province's capital gave the degree days.
    QString comune;
    QString comuneGradiGiorno;
    QString comuneZona;
    // The municipality's other name that led to it, and its kind; both empty
    // when it was chosen by the decree's own name.
    QString comuneOggi;
    QString comuneOggiTipo;
    QString confine;
    QString impianto;
    QString superficie;
    QString telaio;
    QString vetro;
    bool trasmittanzaManuale = false;
    QString trasmittanza;
    QString chiusuraIniziale;
    QString chiusuraFinale;
    QString resistenzaIniziale;
    QString resistenzaFinale;
    QString risparmio;
    // Set only where the resistance was worked out from Rsh.
    std::optional<CalcoloResistenza> calcoloIniziale;
    std::optional<CalcoloResistenza> calcoloFinale;
    // Set only where the area came from the sizes.
    std::optional<Dimensioni> dimensioni;
    double gradiGiorno = 0;
    double coefficiente = 0;
    double rendimento = 0;
    // Set in the job's table; empty until then.
    QString posizione;
    QString esposizione;
    // The closure's row of the agency's dossier, also set in the job's table:
    // how many identical closures it stands for, and values from the lists
    // of dossier.h, empty until chosen.
    int pezzi = 1;
    QString tipoSchermatura;
    QString installazione;
    QString superficieFinestrata;
    QString modalitaCalcolo;
    QString materiale;
    QString meccanismo;

    bool operator==(const Chiusura &other) const;
};

// The other name that led to the closure's municipality, if one did.
std::optional<AltroNome> altro_nome(const Chiusura &chiusura);

// The exposures the national dossier accepts, in its order; empty is unset.
const QStringList &esposizioni();

// "Altra": the shutter type whose resistance the technician types.
bool resistenza_inserita(const QString &tipoChiusura);

// How the declaration says a resistance worked out from Rsh: "calcolata
// secondo UNI EN 13125: classe bassa, Rsh 0.10, ΔR = 0.80 × 0.10 + 0.14 =
// 0.22"; a formula not confirmed is followed by kFormulaDaVerificare.
QString calcolo_resistenza_text(const CalcoloResistenza &calcolo);
// What is said of a formula not confirmed, on screen and on paper, in
// brackets.
inline const QString kFormulaDaVerificare = QStringLiteral("formula da verificare");

// "Nessuna chiusura oscurante": the initial type of a closure installed where
// there was none, whose supplementary resistance is 0.
bool nessuna_chiusura(const QString &tipoChiusura);

// A protected glazed area per piece larger than the closure's own area, which
// the form computes with: the dossier's area is the window's glass the
// closure covers, and cannot exceed the closure. None when it does not, or
// where either is unset.
std::optional<QString> avviso_superfici(const Chiusura &chiusura);

// A result text in cents, exactly as it reads: "24.89" is 2489. None for a
// text that is not a number, not a whole number of cents, or too large to add
// up exactly.
std::optional<qint64> result_cents(const QString &risparmio);
// The sum of the closures' results, each counted for all its pieces, in cents.
qint64 total_cents(const QList<Chiusura> &chiusure);
// A sum of cents written as a result is ("24.5", "0.3").
QString cents_text(qint64 cents);
