#pragma once

#include <QString>

// Every limit of the form's numbers, said once: the number fields' ranges and
// decimals with the words that refuse a value outside them, the pieces of a
// closure and the rule of its protected glazed area. The form, the selected
// closure's box and the job-file reader all take them from here, so that the
// reader opens exactly the jobs the form can make.

// A number field's range, both ends included.
struct Intervallo
{
    double minimo;
    double massimo;
    // The form's message for a value outside, "%1" standing for the range in
    // words: each field has its own wording.
    const char *fuori;

    bool contiene(double value) const { return minimo <= value && value <= massimo; }
    // "tra 0.08 e 0.455"
    QString text() const;
    // The form's message for a value outside the range.
    QString messaggio() const;
    // "0.08 – 0.455", as an empty field shows it.
    QString segnaposto() const;
};

constexpr Intervallo kIntervalloSuperficie{0.0, 100.0, "Il valore deve essere compreso %1"};
constexpr Intervallo kIntervalloTrasmittanza{0.0, 7.0, "Il valore deve essere %1"};
// Only for a resistance typed under "Altra": a stored one is taken as stored.
constexpr Intervallo kIntervalloResistenza{0.08, 0.455, "Il valore deve essere %1."};

// At most kDecimali decimals: what a number field holds once checked.
bool nei_decimali(double value);
// Those decimals in words: "due decimali".
QString decimali_text();

// The identical closures one row of the job stands for.
constexpr int kMinPezzi = 1;
constexpr int kMaxPezzi = 999;

// The protected glazed area, as typed with a point: above 0, at most the
// area's highest, within the decimals.
bool superficie_finestrata_valida(const QString &text);
// That rule in words, the unit (" m²", or none) after the highest value:
// "maggiore di 0 e al massimo 100 m², con al più due decimali".
QString regola_superficie_finestrata(const QString &unita);
