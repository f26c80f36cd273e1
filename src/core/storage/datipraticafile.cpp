/*
 * Writes a job's general data into the job's JSON object and reads it back. Writing has one form,
 * with the payments as an array; reading chooses by version between that array and the older
 * single amount and year, which it turns into a payment so that later code meets one shape.
 * Reading goes in two passes: first every value is taken with its type, then, only if no fault was
 * met, the values are held to the fields' checks. The first fault is the one reported, through the
 * JsonReader the caller passes in.
 */
#include "storage/datipraticafile.h"

#include "base/importi.h"
#include "pratica/codicefiscale.h"
#include "pratica/pratica.h"
#include "storage/jsonreader.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

namespace {

// Its texts, each with its field's check, the cadastral ones by their label.
struct DatiKey
{
    const char *key;
    // A pointer to member, so that one table serves the writing, the reading and the checks.
    QString DatiPratica::*field;
    // Null where the cadastral check does not apply: the tax code and the CAP have checks of their
    // own in read_dati_json.
    const char *label;
};

// Where several cadastral values are wrong, the order here decides which is reported: "Sezione"
// before "Foglio".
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
const char *const kAbitazionePrincipaleKey = "abitazione_principale";
// Up to version 3: the costs and the year they were paid, each unset as null.
const char *const kSpeseKey = "spese";
const char *const kAnnoPagamentoKey = "anno_pagamento";
// From version 4: the payments, each with its day, its year and its amount.
const char *const kPagamentiKey = "pagamenti";
const char *const kDataKey = "data";
const char *const kAnnoKey = "anno";
const char *const kImportoKey = "importo";

// Costs are written as plain euros with two decimals, "12345.67".
QString spese_text(qint64 cents)
{
    // The cents are padded to two digits: 5 gives "0.05", where without padding it would give
    // "0.5", which spese_cents refuses.
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0'));
}

std::optional<qint64> spese_cents(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[0-9]{1,8}\\.[0-9]{2}$"));
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    // Dropping the point gives the cents with no floating point and so no rounding: "12345.67"
    // becomes "1234567". The pattern allows ten digits at most, which a qint64 holds.
    const qint64 cents = QString(text).remove(u'.').toLongLong();
    // Eight digits of euros can still pass the limit on an amount, so it is checked on the cents.
    return cents <= kMaxImportoCents ? std::optional<qint64>(cents) : std::nullopt;
}

QJsonValue optional_json(const std::optional<int> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue date_json(const std::optional<QDate> &date)
{
    return date ? QJsonValue(date->toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
}

QJsonValue spese_json(const std::optional<qint64> &cents)
{
    return cents ? QJsonValue(spese_text(*cents)) : QJsonValue(QJsonValue::Null);
}

std::optional<QDate> read_date(const QJsonValue &value)
{
    // A value that is not a text gives an empty one here, which is no valid date, so it is refused
    // like a badly written date.
    const QString text = value.toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // Written out again and compared, so that only the form date_json writes is taken, whatever
    // looser spellings the parser allows.
    if (!date.isValid() || date.toString(Qt::ISODate) != text)
        return std::nullopt;
    return date;
}

std::optional<int> read_year(const QJsonValue &value)
{
    // Anything but a number becomes -1 and falls to the range check. 2024.5 is refused, 2024
    // taken; 0 also passes here, and narrower limits are left to the callers.
    const double year = value.toDouble(-1);
    if (year != std::floor(year) || year < 0 || year > 9999)
        return std::nullopt;
    return int(year);
}

// These complete the sentence "il campo ... non è ..." in JsonReader::nullable.
const auto kDateKind = QStringLiteral("una data AAAA-MM-GG o null");
const auto kYearKind = QStringLiteral("un anno o null");
const auto kSpeseKind = QStringLiteral("un importo in euro con due decimali dopo il punto o null");

QJsonArray pagamenti_json(const QList<Pagamento> &pagamenti)
{
    QJsonArray array;
    for (const Pagamento &pagamento : pagamenti) {
        QJsonObject json;
        json[QLatin1String(kDataKey)] = date_json(pagamento.data);
        json[QLatin1String(kAnnoKey)] = optional_json(pagamento.anno);
        json[QLatin1String(kImportoKey)] = spese_json(pagamento.importoCents);
        array.append(json);
    }
    return array;
}

void read_pagamenti(JsonReader &reader, QList<Pagamento> *pagamenti)
{
    QJsonArray array;
    reader.array(kPagamentiKey, &array);
    if (!reader.ok())
        return;
    // Counted before any payment is read, so that an overlong list costs no further work.
    if (array.size() > kMaxPagamenti)
        return reader.fail(QStringLiteral("la pratica ha %1 pagamenti, più dei %2 che può avere.")
                               .arg(array.size())
                               .arg(kMaxPagamenti));
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject())
            return reader.fail(QStringLiteral("il pagamento %1 non è un oggetto.").arg(i + 1));
        QString error;
        // A reader for each payment, so that its faults name it, counting from 1: "del pagamento
        // 2". It has its own error text, and its fault must be handed to the outer reader below,
        // which otherwise would still be ok.
        JsonReader payment(array.at(i).toObject(), QStringLiteral("del pagamento %1").arg(i + 1),
                           &error);
        Pagamento pagamento;
        payment.nullable(kDataKey, &pagamento.data, kDateKind, read_date);
        payment.nullable(kAnnoKey, &pagamento.anno, kYearKind, read_year);
        payment.nullable(kImportoKey, &pagamento.importoCents, kSpeseKind,
                         [](const QJsonValue &v) { return spese_cents(v.toString()); });
        if (!payment.ok())
            return reader.fail(error);
        pagamenti->append(pagamento);
    }
}

// Up to version 3, the job's one amount and its year, either unset: one
// payment, the proposal where no year was kept.
void read_spese_anno(JsonReader &reader, DatiPratica *dati)
{
    std::optional<qint64> spese;
    std::optional<int> anno;
    reader.nullable(kSpeseKey, &spese, kSpeseKind,
                    [](const QJsonValue &value) { return spese_cents(value.toString()); });
    reader.nullable(kAnnoPagamentoKey, &anno, kYearKind, read_year);
    // This asks whether a year was given, not whether it differs from zero.
    if (reader.ok() && anno)
        if (const QString reason = motivo_anno_pagamento(*anno); !reason.isEmpty())
            return reader.fail(reason);
    // An amount without a year, or a year without an amount, still makes a payment, with the other
    // left unset; with both null the list stays empty. The day is unset in either case, as older
    // files had none.
    if (spese || anno)
        dati->pagamenti = {Pagamento{std::nullopt, anno, spese}};
}

} // namespace

void write_dati_json(const DatiPratica &dati, QJsonObject &json)
{
    for (const DatiKey &key : kDatiTextKeys)
        json[QLatin1String(key.key)] = dati.*key.field;
    json[QLatin1String(kAnnoCostruzioneKey)] = optional_json(dati.annoCostruzione);
    json[QLatin1String(kFineLavoriKey)] = date_json(dati.fineLavori);
    json[QLatin1String(kPagamentiKey)] = pagamenti_json(dati.pagamenti);
    json[QLatin1String(kAbitazionePrincipaleKey)] = dati.abitazionePrincipale;
}

void read_dati_json(JsonReader &reader, DatiPratica *dati, int version, const QDate &oggi)
{
    for (const DatiKey &key : kDatiTextKeys)
        reader.text(key.key, &(dati->*key.field));
    // read_year alone would take any year from 0 to 9999; the lower limit is added here, and the
    // upper one waits for the check against oggi.
    reader.nullable(kAnnoCostruzioneKey, &dati->annoCostruzione,
                    QStringLiteral("un anno di 4 cifre o null"),
                    [](const QJsonValue &value) -> std::optional<int> {
                        const std::optional<int> year = read_year(value);
                        return year && *year >= kMinAnnoCostruzione ? year : std::nullopt;
                    });
    reader.nullable(kFineLavoriKey, &dati->fineLavori, kDateKind, read_date);
    // An older file has no payments array, and asking for a missing key is a fault, so the version
    // decides which keys are looked for.
    if (version >= 4)
        read_pagamenti(reader, &dati->pagamenti);
    reader.boolean(kAbitazionePrincipaleKey, &dati->abitazionePrincipale);
    if (version < 4)
        read_spese_anno(reader, dati);
    // After a fault some values were never read, and checking them would mean nothing.
    if (!reader.ok())
        return;
    // The same checks as the panel's fields, with their reasons.
    QString reason = motivo_codice_fiscale(dati->codiceFiscale);
    // From here each check runs only while no reason was found, so the first one stands.
    if (reason.isEmpty())
        reason = motivo_cap(dati->cap);
    for (const DatiKey &key : kDatiTextKeys)
        if (reason.isEmpty() && key.label)
            reason = motivo_catastale(QLatin1String(key.label), dati->*key.field);
    // Called for its reason alone: the year is already read, and goes in as text because the
    // function takes what is typed in the field.
    if (reason.isEmpty() && dati->annoCostruzione)
        read_anno_costruzione(QString::number(*dati->annoCostruzione), oggi, &reason);
    if (reason.isEmpty() && dati->fineLavori)
        reason = motivo_fine_lavori(*dati->fineLavori);
    if (reason.isEmpty())
        reason = motivo_pagamenti(dati->pagamenti);
    // An empty reason must not reach fail, which takes its first character.
    if (!reason.isEmpty())
        reader.fail(reason);
}
