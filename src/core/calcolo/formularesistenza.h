#pragma once

#include <QString>

#include <optional>

// The supplementary resistance of a closure worked out from its own thermal
// resistance Rsh and its class of air permeability, as the supplier's sheet
// gives them: ΔR = coefficient × Rsh + constant, each class with its own
// constants in the reference data. Everything is in whole units, so that the
// result is the exact decimal (0.55 × 0.10 + 0.11 = 0.165, never 0.16499…):
// Rsh in hundredths, the constants in thousandths, ΔR in hundred-thousandths.
struct FormulaResistenza
{
    QString classe;
    int coefficiente = 0;
    int costante = 0;
    // Whether the formula gives the reference data's tabulated values.
    bool confermata = false;

    // A class whose ΔR does not depend on Rsh (molto elevata) asks for none.
    bool usa_rsh() const { return coefficiente != 0; }
    bool operator==(const FormulaResistenza &other) const;
};

// The highest Rsh, in hundredths: 1 m²K/W.
constexpr int kRshMassimo = 100;
// The highest constant, in thousandths, that a file or a table may hold.
constexpr int kCostanteMassima = 1000;

// Rsh as typed, a comma read as the point: 0 to 1 with at most two decimals;
// none for anything else.
std::optional<int> rsh_centesimi(const QString &text);
// "0.10"
QString rsh_text(int centesimi);
// "0.10" for "0,1", the text a valid Rsh is kept as; empty when invalid.
QString rsh_normalizzato(const QString &text);

// ΔR in hundred-thousandths; rsh is ignored by a class that asks for none.
qint64 delta_r(const FormulaResistenza &formula, int rsh);
// ΔR as the field shows it: at least two decimals, no trailing zero beyond
// ("0.22", "0.30", "0.165", "0.0925").
QString delta_r_text(const FormulaResistenza &formula, int rsh);
// The formula with its numbers: "ΔR = 0.80 × 0.10 + 0.14 = 0.22", or
// "ΔR = 0.08" for a class without Rsh; without an Rsh,
// "ΔR = 0.80 × Rsh + 0.14".
QString formula_text(const FormulaResistenza &formula, std::optional<int> rsh);
