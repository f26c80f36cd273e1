#include "storage/datipraticafile.h"

#include "base/importi.h"
#include "pratica/codicefiscale.h"
#include "pratica/pratica.h"
#include "storage/jsonreader.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Its texts, each with its field's check, the cadastral ones by their label.
struct DatiKey
{
    const char *key;
    QString DatiPratica::*field;
    const char *label;
};

const DatiKey kDatiTextKeys[] = {
    {"codice_fiscale", &DatiPratica::codiceFiscale, nullptr},
    {"cap", &DatiPratica::cap, nullptr},
    {"sezione", &DatiPratica::sezione, "Sezione"},
    {"foglio", &DatiPratica::foglio, "Foglio"},
    {"particella", &DatiPratica::particella, "Particella"},
    {"subalterno", &DatiPratica::subalterno, "Subalterno"},
};
const char *const kAnnoCostruzioneKey = "anno_costruzione";
const char *const kFineLavoriKey = "fine_lavori";
const char *const kSpeseKey = "spese";
const char *const kAbitazionePrincipaleKey = "abitazione_principale";
const char *const kAnnoPagamentoKey = "anno_pagamento";

// Costs are written as plain euros with two decimals, "12345.67".
QString spese_text(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0'));
}

std::optional<qint64> spese_cents(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[0-9]{1,8}\\.[0-9]{2}$"));
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    const qint64 cents = QString(text).remove(u'.').toLongLong();
    return cents <= kMaxImportoCents ? std::optional<qint64>(cents) : std::nullopt;
}

QJsonValue optional_json(const std::optional<int> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

void write_dati_json(const DatiPratica &dati, QJsonObject &json)
{
    for (const DatiKey &key : kDatiTextKeys)
        json[QLatin1String(key.key)] = dati.*key.field;
    json[QLatin1String(kAnnoCostruzioneKey)] = optional_json(dati.annoCostruzione);
    json[QLatin1String(kFineLavoriKey)] = dati.fineLavori
                                              ? QJsonValue(dati.fineLavori->toString(Qt::ISODate))
                                              : QJsonValue(QJsonValue::Null);
    json[QLatin1String(kSpeseKey)] =
        dati.speseCents ? QJsonValue(spese_text(*dati.speseCents)) : QJsonValue(QJsonValue::Null);
    json[QLatin1String(kAbitazionePrincipaleKey)] = dati.abitazionePrincipale;
    json[QLatin1String(kAnnoPagamentoKey)] = optional_json(dati.annoPagamento);
}

void read_dati_json(JsonReader &reader, DatiPratica *dati, const QDate &oggi)
{
    for (const DatiKey &key : kDatiTextKeys)
        reader.text(key.key, &(dati->*key.field));
    reader.nullable(kAnnoCostruzioneKey, &dati->annoCostruzione,
                    QStringLiteral("un anno di 4 cifre o null"),
                    [](const QJsonValue &value) -> std::optional<int> {
                        const double year = value.toDouble(-1);
                        if (year != std::floor(year) || year < kMinAnnoCostruzione || year > 9999)
                            return std::nullopt;
                        return int(year);
                    });
    reader.nullable(kFineLavoriKey, &dati->fineLavori, QStringLiteral("una data AAAA-MM-GG o null"),
                    [](const QJsonValue &value) -> std::optional<QDate> {
                        const QString text = value.toString();
                        const QDate date = QDate::fromString(text, Qt::ISODate);
                        if (!date.isValid() || date.toString(Qt::ISODate) != text)
                            return std::nullopt;
                        return date;
                    });
    reader.nullable(kSpeseKey, &dati->speseCents,
                    QStringLiteral("un importo in euro con due decimali dopo il punto o null"),
                    [](const QJsonValue &value) { return spese_cents(value.toString()); });
    reader.boolean(kAbitazionePrincipaleKey, &dati->abitazionePrincipale);
    reader.nullable(kAnnoPagamentoKey, &dati->annoPagamento, QStringLiteral("un anno o null"),
                    [](const QJsonValue &value) -> std::optional<int> {
                        const double year = value.toDouble(-1);
                        if (year != std::floor(year) || year < 0 || year > 9999)
                            return std::nullopt;
                        return int(year);
                    });
    if (!reader.ok())
        return;
    // The same checks as the panel's fields, with their reasons.
    QString reason = motivo_codice_fiscale(dati->codiceFiscale);
    if (reason.isEmpty())
        reason = motivo_cap(dati->cap);
    for (const DatiKey &key : kDatiTextKeys)
        if (reason.isEmpty() && key.label)
            reason = motivo_catastale(QLatin1String(key.label), dati->*key.field);
    if (reason.isEmpty() && dati->annoCostruzione)
        read_anno_costruzione(QString::number(*dati->annoCostruzione), oggi, &reason);
    if (reason.isEmpty() && dati->fineLavori)
        reason = motivo_fine_lavori(*dati->fineLavori);
    if (reason.isEmpty() && dati->annoPagamento)
        reason = motivo_anno_pagamento(*dati->annoPagamento);
    if (!reason.isEmpty())
        reader.fail(reason);
}
