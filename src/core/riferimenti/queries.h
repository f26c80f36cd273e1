#pragma once

#include "calcolo/formularesistenza.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

struct sqlite3;

// The reference lookups that the form and the job-file check both make, one
// function each, so that what the check expects is what the form computes
// with. Each takes an open connection and gives the first row the table
// holds for its key, an empty row when there is none, or none on a database
// error, with the engine's description in *error.

// The database beside the program, read from the working directory.
inline const QString kDatabaseFile = QStringLiteral("velandra.sqlite");

// GradiGiorno of a province's capital.
std::optional<QVariantList> read_gradi_giorno(sqlite3 *db, const QString &provincia,
                                              QString *error);
// GradiGiorno and Zona of a municipality of that province.
std::optional<QVariantList> read_gradi_giorno_comune(sqlite3 *db, const QString &provincia,
                                                     const QString &comune, QString *error);
// Coeff of a boundary.
std::optional<QVariantList> read_coefficiente(sqlite3 *db, const QString &confine, QString *error);
// Rendim of a heating system.
std::optional<QVariantList> read_rendimento(sqlite3 *db, const QString &impianto, QString *error);
// Resistenza supp of a shutter of the initial list, or of the final list.
std::optional<QVariantList> read_resistenza_iniziale(sqlite3 *db, const QString &tipo,
                                                     QString *error);
std::optional<QVariantList> read_resistenza_finale(sqlite3 *db, const QString &tipo,
                                                   QString *error);

// Whether a frame type has a table of transmittances.
bool has_trasmittanze(const QString &telaio);
// Trasmittanza Infisso of a glass type in that frame type's table; an empty
// row for a frame type without one.
std::optional<QVariantList> read_trasmittanza(sqlite3 *db, const QString &telaio,
                                              const QString &vetro, QString *error);

// The formulas of ΔR from Rsh, one a class of air permeability, in table
// order; an empty list on a database without their table, or with a row that
// is no formula (a class without a name, constants that are no whole number
// of thousandths from 0 to 1): none of it is then offered.
std::optional<QList<FormulaResistenza>> read_formule_resistenza(sqlite3 *db, QString *error);
