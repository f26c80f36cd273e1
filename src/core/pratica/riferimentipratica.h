#pragma once

#include "pratica/capoluoghi.h"
#include "pratica/detrazione.h"
#include "pratica/scadenza.h"

#include <QList>
#include <QString>

// The reference data the relief and the deadline are worked out from, and
// the capitals the job's documents name.
struct RiferimentiPratica
{
    QList<AperturaPortale> aperture;
    QList<AliquotaDetrazione> aliquote;
    // Defaulted, for the readers that know only the rates and openings.
    QList<Capoluogo> capoluoghi = {};
};

// Read from the reference database at that path, quietly: a missing file or
// one without the tables gives none, and the texts say that no rate or
// opening is known, and name no capital.
RiferimentiPratica read_riferimenti(const QString &databaseFile);
