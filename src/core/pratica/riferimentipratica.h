#pragma once

#include "pratica/detrazione.h"
#include "pratica/scadenza.h"

#include <QList>
#include <QString>

// The reference data the relief and the deadline are worked out from.
struct RiferimentiPratica
{
    QList<AperturaPortale> aperture;
    QList<AliquotaDetrazione> aliquote;
};

// Read from the reference database at that path, quietly: a missing file or
// one without the tables gives none, and the texts say that no rate or
// opening is known.
RiferimentiPratica read_riferimenti(const QString &databaseFile);
