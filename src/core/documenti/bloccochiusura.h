#pragma once

#include "pratica/chiusura.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A closure's block of lines, as the form's report and the job's declaration
// show it.

// One value of a closure's block: its label, with the colon and the blank,
// the value as on screen, and whether it was typed rather than taken from the
// reference data.
struct BloccoCampo
{
    QString etichetta;
    QString valore;
    bool manuale = false;
    // What the declaration says of a value not typed as it stands, each in
    // its brackets, in place of "inserito manualmente": a resistance worked
    // out from Rsh, and whether its formula is still to be checked.
    QStringList note = {};
};

// How a value shows: in the declaration, a typed one says so; the form's own
// report shows every value alike.
enum class Segni { Nessuno, Manuali };
QString campo_text(const BloccoCampo &campo, Segni segni);

// A closure's block, as the report and the declaration show it, apart from
// how each lays it out: a heading, the data entered and the result.
struct BloccoChiusura
{
    QString titolo;
    QList<BloccoCampo> dati;
    BloccoCampo risultato;
    // For a closure of several identical pieces, the result of them all.
    std::optional<BloccoCampo> risultatoPezzi;
};

// What a block shows: the form's own report the values on screen; the job's
// declaration also every factor of the saving (degree days, the boundary's
// coefficient, the heating system's factor, frame and glass of a looked-up
// transmittance) and, for a group, that areas and saving are each piece's.
enum class Dettaglio { Modulo, Dichiarazione };

// Without a number, the heading ends with the colon. The declaration names
// the capital whose degree days a closure without a municipality used, where
// capoluogo gives its name (capoluogo_chiusura), as it names a municipality.
BloccoChiusura chiusura_block(const Chiusura &chiusura, std::optional<int> number = std::nullopt,
                              Dettaglio dettaglio = Dettaglio::Modulo,
                              const QString &capoluogo = QString());

// The block as text: from "CHIUSURA OSCURANTE N:" to the rule under the result.
QStringList block_lines(const BloccoChiusura &block, Segni segni = Segni::Nessuno);
QStringList chiusura_lines(const Chiusura &chiusura, std::optional<int> number = std::nullopt);

// The date line and the signature that close every declaration.
QStringList closing_lines(const QDate &date);
