/*
 * Turns a job into indented JSON and back, taking back only values the form could have given.
 * Tables pair the JSON keys with members of Chiusura, and both directions loop over them. Reading
 * runs from read_pratica, which checks the file, through pratica_from_json, which checks format
 * and version, to read_chiusura, which reads each closure's types before its values are judged;
 * the first fault ends the whole read. The impossible_ functions give their reasons in lower case,
 * and JsonReader::fail or chiusura_impossibile adds the capital.
 */
#include "storage/praticafile.h"

#include "base/numbers.h"
#include "calcolo/calcolo.h"
#include "calcolo/limiti.h"
#include "pratica/dossier.h"
#include "pratica/pratica.h"
#include "storage/datipraticafile.h"
#include "storage/jsonreader.h"
#include "storage/previousversion.h"
#include "storage/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <tuple>

namespace {

// What tells a job from any other JSON file: with another text here, the jobs already saved would
// be refused.
const auto kFormat = QStringLiteral("velandra-pratica");

// Each closure value with its key; the texts that must read as numbers are
// marked, so that reading checks them as writing wrote them.
struct TextKey
{
    const char *key;
    QString Chiusura::*field;
    bool number;
};

// The area, the transmittance and both resistances must stay marked as numbers: impossible_values
// takes their parsed values without testing them.
const TextKey kTextKeys[] = {
    {"posizione", &Chiusura::posizione, false},
    {"esposizione", &Chiusura::esposizione, false},
    {"provincia", &Chiusura::provincia, false},
    {"comune", &Chiusura::comune, false},
    {"comune_gradi_giorno", &Chiusura::comuneGradiGiorno, false},
    {"comune_zona", &Chiusura::comuneZona, false},
    {"confine", &Chiusura::confine, false},
    {"impianto", &Chiusura::impianto, false},
    {"superficie", &Chiusura::superficie, true},
    {"telaio", &Chiusura::telaio, false},
    {"vetro", &Chiusura::vetro, false},
    {"trasmittanza", &Chiusura::trasmittanza, true},
    {"chiusura_iniziale", &Chiusura::chiusuraIniziale, false},
    {"chiusura_finale", &Chiusura::chiusuraFinale, false},
    {"resistenza_iniziale", &Chiusura::resistenzaIniziale, true},
    {"resistenza_finale", &Chiusura::resistenzaFinale, true},
    {"risparmio", &Chiusura::risparmio, true},
};

struct NumberKey
{
    const char *key;
    double Chiusura::*field;
};

// Kept as JSON numbers rather than texts. Reading asks only that they be finite; impossible_values
// then asks that they be above zero.
const NumberKey kNumberKeys[] = {
    {"gradi_giorno", &Chiusura::gradiGiorno},
    {"coefficiente", &Chiusura::coefficiente},
    {"rendimento", &Chiusura::rendimento},
};

const char *const kManualKey = "trasmittanza_manuale";

// The closure's row of the agency's dossier, from version 2 on: each text
// with the list it must come from (none for the glazed area, a number).
struct DossierKey
{
    const char *key;
    QString Chiusura::*field;
    // A function rather than the list itself, called when a value is checked. Null means that no
    // list applies.
    const QStringList &(*values)();
};

// Each of these may be empty, as a closure's row can be left unfilled; a text that is set must be
// in its list, or, for the glazed area, meet its own rule.
const DossierKey kDossierKeys[] = {
    {"tipo_schermatura", &Chiusura::tipoSchermatura, tipi_schermatura},
    {"installazione", &Chiusura::installazione, installazioni},
    {"superficie_finestrata", &Chiusura::superficieFinestrata, nullptr},
    {"modalita_calcolo", &Chiusura::modalitaCalcolo, modalita_calcolo},
    {"materiale", &Chiusura::materiale, materiali},
    {"meccanismo", &Chiusura::meccanismo, meccanismi},
};
const char *const kPezziKey = "pezzi";
// The municipality's other name that led to it: written only where one did,
// so that a job without it is the file it always was, and ignored by a
// program that does not know it, which still computes and declares the same.
const char *const kComuneOggiKey = "comune_oggi";
const char *const kComuneOggiTipoKey = "comune_oggi_tipo";
// Read by position in pratica_from_json, so the order matters; pratica_json spells out the same
// names itself.
const char *const kJobKeys[] = {"committente", "immobile", "dichiarante"};

// From version 4, written only where they are set, so that a closure without
// them is the one it always was. A resistance worked out from Rsh, on either
// side, with the formula it was worked out with: its class names it.
struct CalcoloKeys
{
    // Set when the resistance was worked out from Rsh; the keys after it hold the inputs and the
    // formula, while the resulting resistance stays among the text keys.
    std::optional<CalcoloResistenza> Chiusura::*field;
    const char *permeabilita;
    const char *rsh;
    const char *coefficiente;
    const char *costante;
    const char *confermata;
};

// The five keys of a side are written together or not at all, and the first, its class, tells the
// reader that the others follow.
const CalcoloKeys kCalcoloKeys[] = {
    {&Chiusura::calcoloIniziale, "permeabilita_iniziale", "rsh_iniziale",
     "coefficiente_rsh_iniziale", "costante_rsh_iniziale", "formula_confermata_iniziale"},
    {&Chiusura::calcoloFinale, "permeabilita_finale", "rsh_finale", "coefficiente_rsh_finale",
     "costante_rsh_finale", "formula_confermata_finale"},
};
// The sizes that gave the area: the width names them.
const char *const kLarghezzaKey = "larghezza";
const char *const kAltezzaKey = "altezza";
const char *const kUnitaKey = "unita_dimensioni";

void write_calcoli(const Chiusura &c, QJsonObject &json)
{
    for (const CalcoloKeys &keys : kCalcoloKeys) {
        const std::optional<CalcoloResistenza> &calcolo = c.*keys.field;
        // A resistance that was not worked out from Rsh leaves no key at all, not even a null.
        if (!calcolo)
            continue;
        json[QLatin1String(keys.permeabilita)] = calcolo->formula.classe;
        json[QLatin1String(keys.rsh)] = calcolo->rsh;
        json[QLatin1String(keys.coefficiente)] = calcolo->formula.coefficiente;
        json[QLatin1String(keys.costante)] = calcolo->formula.costante;
        json[QLatin1String(keys.confermata)] = calcolo->formula.confermata;
    }
    if (c.dimensioni) {
        json[QLatin1String(kLarghezzaKey)] = c.dimensioni->larghezza;
        json[QLatin1String(kAltezzaKey)] = c.dimensioni->altezza;
        json[QLatin1String(kUnitaKey)] = c.dimensioni->unita;
    }
}

void read_calcoli(JsonReader &reader, Chiusura *c)
{
    for (const CalcoloKeys &keys : kCalcoloKeys) {
        // Without the class, the side's other keys are not looked at. With it they are all
        // required, since the reader fails on a missing key.
        if (!reader.has(keys.permeabilita))
            continue;
        CalcoloResistenza calcolo;
        reader.text(keys.permeabilita, &calcolo.formula.classe);
        reader.text(keys.rsh, &calcolo.rsh);
        reader.whole_number(keys.coefficiente, &calcolo.formula.coefficiente, 0, kCostanteMassima);
        reader.whole_number(keys.costante, &calcolo.formula.costante, 0, kCostanteMassima);
        reader.boolean(keys.confermata, &calcolo.formula.confermata);
        // Set even if one of the reads above failed; read_chiusura then drops the whole closure.
        c->*keys.field = calcolo;
    }
    // Any one of the three keys makes all three required: a width alone ends in a fault for the
    // missing height.
    if (reader.has(kLarghezzaKey) || reader.has(kAltezzaKey) || reader.has(kUnitaKey)) {
        Dimensioni dimensioni;
        // The unit is read after the sides, so they are first held to the limit in millimetres.
        // impossible_dimensioni applies the limit of the actual unit once it knows that the unit
        // is an allowed one.
        reader.whole_number(kLarghezzaKey, &dimensioni.larghezza, 1, lato_massimo("mm"));
        reader.whole_number(kAltezzaKey, &dimensioni.altezza, 1, lato_massimo("mm"));
        reader.text(kUnitaKey, &dimensioni.unita);
        c->dimensioni = dimensioni;
    }
}

// Why a resistance worked out from Rsh is none the form can give, or nothing
// when it is: only under "Altra", its Rsh as the dialog takes it, and the
// value its formula gives.
QString impossible_calcolo(const QString &which, const QString &whose, const QString &type,
                           const QString &text, const CalcoloResistenza &calcolo)
{
    // Only a type whose resistance is entered by hand can have one worked out from Rsh; for other
    // types the calculation would contradict the type.
    if (!resistenza_inserita(type))
        return QStringLiteral("la resistenza %1 %2 è calcolata da Rsh, ma il tipo di chiusura "
                              "non è «Altra»: «%3».")
            .arg(which, whose, type);
    if (calcolo.formula.classe.trimmed().isEmpty())
        return QStringLiteral("la classe di permeabilità della resistenza %1 %2 è vuota.")
            .arg(which, whose);
    // A formula that uses Rsh takes only a text that rsh_normalizzato leaves unchanged, so another
    // spelling of the same number is refused. A formula that does not use it must come with no Rsh
    // at all.
    if (calcolo.formula.usa_rsh() ? rsh_normalizzato(calcolo.rsh) != calcolo.rsh
                                  : !calcolo.rsh.isEmpty())
        return QStringLiteral("la Rsh della resistenza %1 %2 non è %3: «%4».")
            .arg(which, whose,
                 calcolo.formula.usa_rsh()
                     ? QStringLiteral("un numero da 0 a 1 con due decimali")
                     : QStringLiteral("vuota per la classe %1").arg(calcolo.formula.classe),
                 calcolo.rsh);
    // Compared as numbers, so that "0.1" and "0.10" count as the same resistance. A formula result
    // that did not parse would differ from the closure's value, which is known to parse, and be
    // refused.
    if (parse_decimal(text) != parse_decimal(calcolo.resistenza()))
        return QStringLiteral("la resistenza %1 %2 non è quella data dalla sua formula: «%3» "
                              "invece di %4 (%5).")
            .arg(which, whose, text, calcolo.resistenza(), calcolo.formula_numeri());
    return QString();
}

// Why the sizes are none the form can give, or do not give the area.
QString impossible_dimensioni(const Chiusura &c, const QString &whose)
{
    // Called only when the sizes are set; the caller tests that.
    const Dimensioni &d = *c.dimensioni;
    // The unit comes first, because both the largest side and the area below are worked out from
    // it.
    if (!unita_dimensioni().contains(d.unita))
        return QStringLiteral("l'unità delle dimensioni %1 non è tra quelle ammesse: «%2».")
            .arg(whose, d.unita);
    if (d.larghezza > lato_massimo(d.unita) || d.altezza > lato_massimo(d.unita))
        return QStringLiteral("le dimensioni %1 superano %2 %3: %4.")
            .arg(whose)
            .arg(lato_massimo(d.unita))
            .arg(d.unita, dimensioni_text(d));
    // Also compared as numbers: what must agree is the area, not how it is written. The area has
    // already been found to read as a number and to lie in its range.
    if (parse_decimal(area_dimensioni(d)) != parse_decimal(c.superficie))
        return QStringLiteral("le dimensioni %1 non danno la sua superficie: %2 danno %3 m², "
                              "non «%4».")
            .arg(whose, dimensioni_text(d), area_dimensioni(d), c.superficie);
    return QString();
}

QJsonObject chiusura_json(const Chiusura &c)
{
    QJsonObject json;
    // QJsonObject keeps its keys sorted, so the order of these assignments does not affect the
    // file.
    for (const TextKey &key : kTextKeys)
        json[QLatin1String(key.key)] = c.*key.field;
    for (const NumberKey &key : kNumberKeys)
        json[QLatin1String(key.key)] = c.*key.field;
    json[QLatin1String(kManualKey)] = c.trasmittanzaManuale;
    json[QLatin1String(kPezziKey)] = c.pezzi;
    for (const DossierKey &key : kDossierKeys)
        json[QLatin1String(key.key)] = c.*key.field;
    // Both keys are written whenever the name is set, as read_chiusura asks for both as soon as it
    // finds either.
    if (!c.comuneOggi.isEmpty()) {
        json[QLatin1String(kComuneOggiKey)] = c.comuneOggi;
        json[QLatin1String(kComuneOggiTipoKey)] = c.comuneOggiTipo;
    }
    write_calcoli(c, json);
    return json;
}

// Why the closure's row of the dossier holds a value the panel cannot give,
// or nothing when it holds none.
QString impossible_dossier_values(const Chiusura &c, int number)
{
    for (const DossierKey &key : kDossierKeys) {
        const QString &value = c.*key.field;
        // An empty text is a value not chosen yet and passes; one that is set must match an entry
        // of the list exactly.
        if (key.values && !value.isEmpty() && !key.values().contains(value))
            return QStringLiteral("il campo «%1» della chiusura %2 non è tra i valori ammessi: "
                                  "«%3».")
                .arg(QLatin1String(key.key))
                .arg(number)
                .arg(value);
    }
    // The glazed area is the one dossier text without a list: empty passes, anything else must
    // satisfy its own rule.
    if (c.superficieFinestrata.isEmpty() || superficie_finestrata_valida(c.superficieFinestrata))
        return QString();
    return QStringLiteral("la superficie finestrata protetta della chiusura %1 non è un numero "
                          "%2: «%3».")
        .arg(number)
        .arg(regola_superficie_finestrata(QStringLiteral(" m²")), c.superficieFinestrata);
}

// Why the municipality's other name is none the form can give, or nothing
// when it is.
QString impossible_altro_nome(const Chiusura &c, int number)
{
    // Neither name nor type is the ordinary case, a municipality picked by its own name.
    if (c.comuneOggi.isEmpty() && c.comuneOggiTipo.isEmpty())
        return QString();
    // Reached with an empty name only when the type is set, and a type with no name says nothing.
    if (c.comuneOggi.isEmpty())
        return QStringLiteral("il campo «%1» della chiusura %2 è vuoto.")
            .arg(QLatin1String(kComuneOggiKey))
            .arg(number);
    // The other name only explains how the municipality was found, so it cannot stand without one.
    if (c.comune.isEmpty())
        return QStringLiteral("il campo «%1» della chiusura %2 non ha il comune a cui porta.")
            .arg(QLatin1String(kComuneOggiKey))
            .arg(number);
    if (!tipi_altro_nome().contains(c.comuneOggiTipo))
        return QStringLiteral("il campo «%1» della chiusura %2 non è tra i valori ammessi: "
                              "«%3».")
            .arg(QLatin1String(kComuneOggiTipoKey))
            .arg(number)
            .arg(c.comuneOggiTipo);
    return QString();
}

// Why the closure's values are none the form can give, or nothing when they
// are. Its number texts are known to read as numbers.
QString impossible_values(const Chiusura &c, int number)
{
    const QString whose = QStringLiteral("della chiusura %1").arg(number);
    // These parse results are used without a test. Callers must first make sure that the texts
    // read as numbers: read_chiusura does it through the marked keys, chiusura_impossibile with
    // its own loop.
    const double superficie = *parse_decimal(c.superficie);
    const double trasmittanza = *parse_decimal(c.trasmittanza);
    const double resistenzaIniziale = *parse_decimal(c.resistenzaIniziale);
    const double resistenzaFinale = *parse_decimal(c.resistenzaFinale);
    // The checks go from single values to the relations between them, so that the reason names the
    // value at fault rather than a saving that fails to match because of it.
    if (!kIntervalloSuperficie.contiene(superficie))
        return QStringLiteral("la superficie %1 non è %2 m²: «%3».")
            .arg(whose, kIntervalloSuperficie.text(), c.superficie);
    if (!nei_decimali(superficie))
        return QStringLiteral("la superficie %1 ha più di %2: «%3».")
            .arg(whose, decimali_text(), c.superficie);
    // The sizes are compared with the area only after the area itself has passed.
    if (c.dimensioni)
        if (QString reason = impossible_dimensioni(c, whose); !reason.isEmpty())
            return reason;
    if (!kIntervalloTrasmittanza.contiene(trasmittanza))
        return QStringLiteral("la trasmittanza %1 non è %2 W/m²K: «%3».")
            .arg(whose, kIntervalloTrasmittanza.text(), c.trasmittanza);
    // Only a transmittance typed by hand is held to the field's decimals; any other may have more.
    if (c.trasmittanzaManuale && !nei_decimali(trasmittanza))
        return QStringLiteral("la trasmittanza inserita %1 ha più di %2: «%3».")
            .arg(whose, decimali_text(), c.trasmittanza);
    // The calculation divides by it.
    if (trasmittanza == 0)
        return QStringLiteral("la trasmittanza %1 non è maggiore di zero: «%2».")
            .arg(whose, c.trasmittanza);
    // Only a typed resistance is held to the field's limits; one worked out
    // from Rsh to its formula instead of the field's decimals.
    const std::tuple<const char *, const QString &, const QString &,
                     const std::optional<CalcoloResistenza> &>
        resistances[] = {
            {"iniziale", c.chiusuraIniziale, c.resistenzaIniziale, c.calcoloIniziale},
            {"finale", c.chiusuraFinale, c.resistenzaFinale, c.calcoloFinale},
        };
    // The tuples hold references into the closure, so nothing is copied, and they must not outlive
    // it.
    for (const auto &[which, type, text, calcolo] : resistances) {
        const double value = *parse_decimal(text);
        // This comes before the skip below, so that a calculation attached to a type other than
        // "Altra" is refused and not passed over.
        if (calcolo)
            if (QString reason =
                    impossible_calcolo(QLatin1String(which), whose, type, text, *calcolo);
                !reason.isEmpty())
                return reason;
        // A resistance that goes with its type was not entered in the field, so the field's range
        // and decimals do not apply to it.
        if (!resistenza_inserita(type))
            continue;
        if (!kIntervalloResistenza.contiene(value))
            return QStringLiteral("la resistenza %1 %2 non è %3 m²K/W: «%4».")
                .arg(QLatin1String(which), whose, kIntervalloResistenza.text(), text);
        // A resistance worked out from Rsh may have more decimals than the field takes; it has
        // already been matched with its formula above.
        if (!calcolo && !nei_decimali(value))
            return QStringLiteral("la resistenza %1 %2 ha più di %3: «%4».")
                .arg(QLatin1String(which), whose, decimali_text(), text);
    }
    // Equal resistances are refused too: 0.20 and 0.20 would leave nothing to save. The negated
    // form also catches a NaN, which compares false with everything.
    if (!(resistenzaIniziale < resistenzaFinale))
        return QStringLiteral("la resistenza iniziale %1 non è minore di quella finale: «%2» e "
                              "«%3».")
            .arg(whose, c.resistenzaIniziale, c.resistenzaFinale);
    const std::pair<const char *, double> references[] = {
        {"i gradi giorno %1 non sono positivi: %2.", c.gradiGiorno},
        {"il coefficiente %1 non è positivo: %2.", c.coefficiente},
        {"il rendimento %1 non è positivo: %2.", c.rendimento},
    };
    // Written as a negation for the same reason. Zero is refused along with negative values.
    for (const auto &[reason, value] : references)
        if (!(value > 0))
            return QString::fromUtf8(reason).arg(whose, number_text(value));
    // Worked out again from the closure's own values, which shows that they agree with each other,
    // not that they match the reference data.
    const std::optional<double> risparmio =
        risparmio_netto({superficie, trasmittanza, resistenzaIniziale, resistenzaFinale,
                         c.gradiGiorno, c.coefficiente, c.rendimento});
    if (!risparmio)
        return QStringLiteral("il risparmio %1 non si può calcolare dai suoi dati.").arg(whose);
    // Compared as text, unlike the area and the resistances: the same number spelled differently
    // is refused, so the saving must be written just as number_text gives it.
    if (c.risparmio != number_text(*risparmio))
        return QStringLiteral("il risparmio %1 non corrisponde ai suoi dati: %2 invece di %3.")
            .arg(whose, c.risparmio, number_text(*risparmio));
    return QString();
}

std::optional<Chiusura> read_chiusura(const QJsonValue &value, int number, int version,
                                      QString *error)
{
    const QString where = QStringLiteral("nella chiusura %1").arg(number);
    // toObject gives an empty object for any other value, so the fault for it is recorded before
    // the first read; otherwise the message would be about a missing field.
    JsonReader reader(value.toObject(), where, error);
    if (!value.isObject())
        reader.fail(QStringLiteral("la chiusura %1 non è un oggetto.").arg(number));
    Chiusura c;
    for (const TextKey &key : kTextKeys)
        reader.text(key.key, &(c.*key.field), key.number);
    for (const NumberKey &key : kNumberKeys)
        reader.number(key.key, &(c.*key.field));
    reader.boolean(kManualKey, &c.trasmittanzaManuale);
    // A version 1 file has no dossier row: one piece, nothing else set.
    if (version >= 2) {
        // Here the row's keys are required, even where their texts are empty.
        reader.whole_number(kPezziKey, &c.pezzi, kMinPezzi, kMaxPezzi);
        for (const DossierKey &key : kDossierKeys)
            reader.text(key.key, &(c.*key.field));
    }
    // In an older file these keys are ignored if present, and the closure has neither sizes nor
    // calculations.
    if (version >= 4)
        read_calcoli(reader, &c);
    // Read in any version, as the keys are optional; finding one makes both required.
    if (reader.has(kComuneOggiKey) || reader.has(kComuneOggiTipoKey)) {
        reader.text(kComuneOggiKey, &c.comuneOggi);
        reader.text(kComuneOggiTipoKey, &c.comuneOggiTipo);
    }
    // Each check from here on waits for the ones before it. The order matters most for
    // impossible_values, which relies on number texts that have already been parsed.
    if (reader.ok())
        if (const QString reason = impossible_altro_nome(c, number); !reason.isEmpty())
            reader.fail(reason);
    if (reader.ok() && !c.esposizione.isEmpty() && !esposizioni().contains(c.esposizione))
        reader.fail(QStringLiteral("l'esposizione %1 non è tra quelle ammesse: «%2».")
                        .arg(where, c.esposizione));
    // Checked before the saving is recomputed, so that a saving that cannot be counted in
    // hundredths gets its own reason and not that of a mismatch.
    if (reader.ok() && !result_cents(c.risparmio))
        reader.fail(QStringLiteral("il risparmio %1 non è un numero di kWh al centesimo: «%2».")
                        .arg(where, c.risparmio));
    if (reader.ok())
        if (const QString reason = impossible_values(c, number); !reason.isEmpty())
            reader.fail(reason);
    if (reader.ok())
        if (const QString reason = impossible_dossier_values(c, number); !reason.isEmpty())
            reader.fail(reason);
    // A closure is returned whole or not at all; the reason is already in *error.
    if (!reader.ok())
        return std::nullopt;
    return c;
}

} // namespace

QString chiusura_impossibile(const Chiusura &c, int number)
{
    // A closure passed in directly has not been through the reader, so its number texts are
    // checked here first: impossible_values would otherwise use a parse that gave nothing.
    for (const TextKey &key : kTextKeys)
        if (key.number && !parse_decimal(c.*key.field))
            return QStringLiteral("Il campo «%1» della chiusura %2 non è un numero: «%3».")
                .arg(QLatin1String(key.key))
                .arg(number)
                .arg(c.*key.field);
    // The same order as in read_chiusura: the saving's form, then the values, then the dossier's
    // row. The exposure and the municipality's other name are checked only there.
    QString reason = !result_cents(c.risparmio)
                         ? QStringLiteral("il risparmio della chiusura %1 non è un numero di kWh "
                                          "al centesimo: «%2».")
                               .arg(number)
                               .arg(c.risparmio)
                         : impossible_values(c, number);
    if (reason.isEmpty())
        reason = impossible_dossier_values(c, number);
    // An empty reason means the closure is possible, and is returned before its first character is
    // asked for.
    return reason.isEmpty() ? reason : reason.at(0).toUpper() + reason.mid(1);
}

QByteArray pratica_json(const Pratica &pratica)
{
    QJsonObject json;
    json[QStringLiteral("formato")] = kFormat;
    // The current version is written whatever the job was read from, so a job opened from a
    // version 2 file is saved with all of today's keys.
    json[QStringLiteral("versione")] = kPraticaVersion;
    json[QStringLiteral("committente")] = pratica.committente;
    json[QStringLiteral("immobile")] = pratica.immobile;
    json[QStringLiteral("dichiarante")] = pratica.dichiarante;
    write_dati_json(pratica.dati, json);
    QJsonArray chiusure;
    // The array keeps the order of the list, which is also what numbers the closures in the
    // messages when the file is read.
    for (const Chiusura &c : pratica.chiusure)
        chiusure.append(chiusura_json(c));
    json[QStringLiteral("chiusure")] = chiusure;
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

std::optional<Pratica> pratica_from_json(const QByteArray &bytes, QString *error, const QDate &oggi)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("Il file non è un testo JSON valido: %1 (al carattere %2).")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    const QJsonObject json = document.object();
    const QJsonValue format = json.value(QStringLiteral("formato"));
    // A document that is an array gives an empty object, so both tests lead to the same reason. A
    // missing "formato" is refused here as well.
    if (!document.isObject() || format != kFormat) {
        *error = QStringLiteral("Il file non è una pratica di Velandra.");
        return std::nullopt;
    }
    const QJsonValue version = json.value(QStringLiteral("versione"));
    // A whole number from 1 up is needed: 2.5, 0 and the text "3" are all refused.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble())
        || version.toDouble() < 1) {
        *error = QStringLiteral("La versione del formato della pratica non è valida.");
        return std::nullopt;
    }
    // Checked before any other field, so that a job from a newer program gets this advice and not
    // a complaint about a field that changed. The comparison is made on the double; once it
    // passes, the number lies between 1 and the current version and converts to int exactly.
    if (version.toDouble() > kPraticaVersion) {
        *error = QStringLiteral("La pratica è nella versione %1 del formato, più recente di "
                                "quella che questo programma sa leggere (%2): aprila con una "
                                "versione più recente di Velandra.")
                     .arg(version.toDouble())
                     .arg(kPraticaVersion);
        return std::nullopt;
    }
    Pratica pratica;
    // This reader writes straight into the caller's error, so nothing needs copying when it fails.
    JsonReader reader(json, QStringLiteral("della pratica"), error);
    reader.text(kJobKeys[0], &pratica.committente);
    reader.text(kJobKeys[1], &pratica.immobile);
    reader.text(kJobKeys[2], &pratica.dichiarante);
    // Files before version 3 have no general data: none of it is set.
    if (version.toDouble() >= 3)
        read_dati_json(reader, &pratica.dati, int(version.toDouble()), oggi);
    QJsonArray chiusure;
    reader.array("chiusure", &chiusure);
    // One test covers all the reads above, since the reader keeps only the first fault.
    if (!reader.ok())
        return std::nullopt;
    // A job with an empty list is accepted and has no closures. Numbers start from 1, so the item
    // at index 0 is "chiusura 1" in the messages.
    for (qsizetype i = 0; i < chiusure.size(); ++i) {
        const std::optional<Chiusura> c =
            read_chiusura(chiusure.at(i), int(i) + 1, int(version.toDouble()), error);
        // One closure that cannot be read refuses the whole job, so the caller never gets a job
        // with some closures left out.
        if (!c)
            return std::nullopt;
        pratica.chiusure.append(*c);
    }
    return pratica;
}

bool write_pratica(const QString &path, const Pratica &pratica, QString *error)
{
    // The order matters: the file now at the path is kept before the new one is written, and if
    // that fails nothing is written and the result is false.
    return keep_previous_version(path, error)
           && save_whole(path, pratica_json(pratica), QIODevice::NotOpen, error);
}

std::optional<Pratica> read_pratica(const QString &path, QString *error)
{
    QFile file(path);
    const QFileInfo info(path);
    // A missing file and a folder are told apart before opening, so that each gets a plain reason
    // instead of the system's error text.
    if (!info.exists()) {
        *error = QStringLiteral("Il file non esiste.");
        return std::nullopt;
    }
    if (info.isDir()) {
        *error = QStringLiteral("È una cartella, non un file.");
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Il file non si può leggere: %1.").arg(file.errorString());
        return std::nullopt;
    }
    // Checked on the open file, which a rename cannot swap for another.
    if (file.size() > kPraticaMaxBytes) {
        *error = QStringLiteral("Il file è troppo grande per una pratica (%1 byte; al massimo "
                                "%2).")
                     .arg(file.size())
                     .arg(kPraticaMaxBytes);
        return std::nullopt;
    }
    // Never more than the limit, even from a file that grows meanwhile.
    const QByteArray bytes = file.read(kPraticaMaxBytes + 1);
    // The read asks for one byte beyond the limit: a file of exactly the limit passes, and the
    // extra byte shows that it has grown since its size was checked. A read error is tested too,
    // because read returns whatever it got before it.
    if (bytes.size() > kPraticaMaxBytes || file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("Il file non si può leggere: %1.").arg(file.errorString());
        return std::nullopt;
    }
    return pratica_from_json(bytes, error);
}
