#include "calcolo/calcolo.h"

#include "base/numbers.h"

#include <cmath>

// Every product is multiplied from left to right, in the order written, and
// never fused: the same inputs give the same cents on every processor.

double trasmittanza_corretta(double trasmittanza, double resistenza)
{
    const double conChiusura = 1 / (1 / trasmittanza + resistenza);
    return kPesoConChiusura * conChiusura + kPesoInfisso * trasmittanza;
}

std::optional<double> risparmio_netto(const DatiCalcolo &d)
{
    const double TrasmCorrIniz = trasmittanza_corretta(d.trasmittanza, d.resistenzaIniziale);
    const double TrasmCorrFin = trasmittanza_corretta(d.trasmittanza, d.resistenzaFinale);
    const double RisparmioIN = d.superficie * (d.trasmittanza - TrasmCorrIniz) * kFattore
                               * d.coefficiente * d.gradiGiorno * d.rendimento;
    const double RisparmioFIN = d.superficie * (d.trasmittanza - TrasmCorrFin) * kFattore
                                * d.coefficiente * d.gradiGiorno * d.rendimento;
    const double difference = RisparmioFIN - RisparmioIN;
    if (!std::isfinite(difference))
        return std::nullopt;
    return *parse_decimal(two_decimals_text(difference));
}
