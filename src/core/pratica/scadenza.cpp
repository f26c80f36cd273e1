#include "pratica/scadenza.h"

#include "base/database.h"
#include "pratica/datipratica.h"

namespace {

const auto kDateFormat = QStringLiteral("dd/MM/yyyy");

// Far more than the years the table will ever hold.
constexpr int kMaxRighe = 1000;

// With the year's opening unknown: for works ended in the year of payment
// or later the 90 days run from the end of works unless the portal opens
// after it, so that day is the earliest; for works ended before, they run
// from the opening, and no day can be given.
QString termine_incerto_text(const Scadenza &scadenza)
{
    if (scadenza.inizio.year() >= scadenza.anno)
        return QStringLiteral("Termine di invio al portale: non prima del %1 (%2 giorni dalla "
                              "fine dei lavori; se il portale %3 apre dopo, %2 giorni dalla sua "
                              "apertura, non ancora nota)")
            .arg(scadenza.termine.toString(kDateFormat))
            .arg(kGiorniInvio)
            .arg(scadenza.anno);
    return QStringLiteral("Termine di invio al portale: %1 giorni dall'apertura del portale %2, "
                          "non ancora nota")
        .arg(kGiorniInvio)
        .arg(scadenza.anno);
}

} // namespace

QList<AperturaPortale> aperture_portale(sqlite3 *db)
{
    QString error;
    const auto rows =
        select_rows(db, "SELECT Anno, Apertura FROM AperturePortale", {}, kMaxRighe, &error);
    QList<AperturaPortale> aperture;
    if (!rows)
        return aperture;
    for (const QVariantList &row : *rows) {
        const std::optional<double> year = stored_value_number(row.value(0));
        const QDate opening = QDate::fromString(row.value(1).toString(), Qt::ISODate);
        if (year && *year == int(*year) && opening.isValid())
            aperture.append({int(*year), opening});
    }
    return aperture;
}

Scadenza calcola_scadenza(const QDate &fineLavori, int annoPagamento,
                          const QList<AperturaPortale> &aperture, const QDate &oggi)
{
    Scadenza scadenza;
    scadenza.anno = annoPagamento;
    for (const AperturaPortale &apertura : aperture)
        if (apertura.anno == annoPagamento) {
            scadenza.apertura = apertura.apertura;
            break;
        }
    scadenza.inizio =
        scadenza.apertura && fineLavori < *scadenza.apertura ? *scadenza.apertura : fineLavori;
    scadenza.termine = scadenza.inizio.addDays(kGiorniInvio);
    scadenza.giorniMancanti = oggi.daysTo(scadenza.termine);
    return scadenza;
}

std::optional<Scadenza> scadenza_pratica(const DatiPratica &dati,
                                         const QList<AperturaPortale> &aperture, const QDate &oggi)
{
    if (!dati.fineLavori)
        return std::nullopt;
    return calcola_scadenza(*dati.fineLavori, anno_portale(dati, oggi), aperture, oggi);
}

QString scadenza_text(const Scadenza &scadenza)
{
    if (!scadenza.apertura)
        return termine_incerto_text(scadenza);
    const QString termine = scadenza.termine.toString(kDateFormat);
    // The conditions of the remissione in bonis (art. 2, comma 1, DL 16/2012),
    // so that a late dossier is not sent believing any delay is cured: the
    // minimum sanction is that of art. 11, comma 1, D.Lgs. 471/1997.
    if (scadenza.giorniMancanti < 0)
        return QStringLiteral("Termine scaduto il %1: è possibile la remissione in bonis (invio "
                              "entro il termine della prima dichiarazione dei redditi utile, "
                              "versando la sanzione minima di 250 euro, se ci sono i requisiti "
                              "sostanziali e la violazione non è già stata constatata né sono "
                              "iniziati controlli)")
            .arg(termine);
    if (scadenza.giorniMancanti == 0)
        return QStringLiteral("Invio al portale entro oggi, %1").arg(termine);
    if (scadenza.giorniMancanti == 1)
        return QStringLiteral("Invio al portale entro il %1 (manca 1 giorno)").arg(termine);
    return QStringLiteral("Invio al portale entro il %1 (mancano %2 giorni)")
        .arg(termine)
        .arg(scadenza.giorniMancanti);
}

QString apertura_text(const Scadenza &scadenza)
{
    if (scadenza.apertura)
        return QString();
    return QStringLiteral("Data di apertura del portale per il %1 non nota").arg(scadenza.anno);
}

bool scadenza_vicina(const Scadenza &scadenza)
{
    return scadenza.apertura && scadenza.giorniMancanti <= kGiorniAvviso;
}

QString scadenza_documento_text(const Scadenza &scadenza)
{
    if (!scadenza.apertura)
        return termine_incerto_text(scadenza);
    const QString from = scadenza.inizio == scadenza.apertura
                             ? QStringLiteral("dall'apertura del portale %1, il %2")
                                   .arg(scadenza.anno)
                                   .arg(scadenza.inizio.toString(kDateFormat))
                             : QStringLiteral("dalla fine dei lavori");
    // Said on paper, where the date is read far from the panel: a last day
    // on a holiday still counts.
    return QStringLiteral("Invio al portale entro il %1 (%2 giorni %3; la data non si sposta se "
                          "cade in un giorno festivo)")
        .arg(scadenza.termine.toString(kDateFormat))
        .arg(kGiorniInvio)
        .arg(from);
}
