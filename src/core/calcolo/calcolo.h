#pragma once

#include <optional>

// The saving of one window, as the form computes it: the transmittance with
// each shutter, corrected by weighing it with the window's own, and the
// energy figure of each, whose difference is the saving.

// Weights of the transmittance with the shutter and of the window's own.
constexpr double kPesoConChiusura = 0.6;
constexpr double kPesoInfisso = 0.4;
// The factor of every energy figure.
constexpr double kFattore = 0.0216;

struct DatiCalcolo
{
    double superficie = 0;
    double trasmittanza = 0;
    double resistenzaIniziale = 0;
    double resistenzaFinale = 0;
    double gradiGiorno = 0;
    double coefficiente = 0;
    double rendimento = 0;
};

// The window's transmittance with a shutter of that supplementary
// resistance, corrected.
double trasmittanza_corretta(double trasmittanza, double resistenza);

// The saving in kWh per year, rounded to cents exactly as its two-decimal
// text reads back; none when it is no finite number (reference values out of
// all proportion).
std::optional<double> risparmio_netto(const DatiCalcolo &dati);
