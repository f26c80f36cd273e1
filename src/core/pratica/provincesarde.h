#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Sardinia's provinces of 2025 and 2026 (Gallura Nord-Est Sardegna,
// Ogliastra, Medio Campidano, Sulcis Iglesiente), which the reference data do
// not list: the degree-day table holds their municipalities under the
// provinces of today's vehicle plates. A technician who looks for one of them
// is told which province to choose.

// Where the municipalities of the new province that the whole typed text
// names (by its name, a short name or its abbreviation, in any case and
// spelling: "OT", "Gallura", "Olbia-Tempio") are: "I comuni della Gallura
// Nord-Est Sardegna si trovano sotto SS". None for any other text.
std::optional<QString> avviso_provincia_sarda(const QString &typed);

// The same for every new province whose municipalities are under that
// province, or were until 2005 (Medio Campidano and Sulcis Iglesiente under
// CA): empty for a province of none.
QStringList avvisi_province_sarde(const QString &provincia);
