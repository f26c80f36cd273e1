/*
 * Opens the reference database once, reads three lists over that connection and drops the error's
 * text.
 */
#include "pratica/riferimentipratica.h"

#include "base/database.h"

RiferimentiPratica read_riferimenti(const QString &databaseFile)
{
    QString error;
    const DbConnection db = open_database(databaseFile, &error);
    if (!db)
        return {};
    return {aperture_portale(db.get()), aliquote_detrazione(db.get()), capoluoghi(db.get())};
}
