#pragma once

// The ranges the form takes for its number fields, both ends included; a
// closure read from a file is held to the same.
struct Intervallo
{
    double minimo;
    double massimo;

    bool contiene(double value) const { return minimo <= value && value <= massimo; }
};

constexpr Intervallo kIntervalloSuperficie{0.0, 100.0};
constexpr Intervallo kIntervalloTrasmittanza{0.0, 7.0};
// Only for a resistance typed under "Altra": a stored one is taken as stored.
constexpr Intervallo kIntervalloResistenza{0.08, 0.455};
