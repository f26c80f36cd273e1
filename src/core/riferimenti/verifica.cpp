/*
 * Holds a job's closures to the reference tables and gives each back recomputed with today's
 * values, with a line for each difference. One Tabelle serves the whole job: it caches the lookups
 * and keeps the first database error. Each closure gets its own Verifica, whose checks read the
 * file's closure and write into a copy, from which the saving is recomputed last. A refusal, for
 * something wrong in a closure, ends the loop and is part of the result; a database error ends it
 * with no result.
 */
#include "riferimenti/verifica.h"

#include "base/database.h"
#include "base/numbers.h"
#include "calcolo/calcolo.h"
#include "riferimenti/queries.h"
#include "storage/praticafile.h"

#include <QHash>

#include <algorithm>

#include <cmath>
#include <functional>

namespace {

// A name with this text is refused as not being a choice, instead of as a name the tables lack.
const auto kPlaceholder = QStringLiteral("Seleziona");

// A lookup of the reference tables: what tells it from others with the same
// key, and how it reads its first row.
struct Lookup
{
    // Must tell both the query and its keys: two lookups with the same text here share one row.
    QString cacheKey;
    std::function<std::optional<QVariantList>(sqlite3 *, QString *)> read;
};

using OneKeyQuery = std::optional<QVariantList> (*)(sqlite3 *, const QString &, QString *);

Lookup query(OneKeyQuery read, const QString &key)
{
    // The function's address keeps apart queries asked for the same name, such as a shutter in the
    // initial and in the final list. The lambda holds its own copy of the key.
    return {QString::number(quintptr(read), 16) + u'\x1f' + key,
            [read, key](sqlite3 *db, QString *error) { return read(db, key, error); }};
}

// The check's own statements, which the form does not run.
Lookup statement(const char *sql, const QStringList &keys)
{
    // Only the pointer to the SQL is kept, so it must outlive the lookup, as a literal does.
    return {QString::fromLatin1(sql) + u'\x1f' + keys.join(u'\x1f'),
            [sql, keys](sqlite3 *db, QString *error) {
                return select_first_row(db, sql, keys, error);
            }};
}

// The first row of each lookup, each run once however many closures ask for
// it; a database error stops every later lookup.
class Tabelle
{
public:
    explicit Tabelle(sqlite3 *db)
        : m_db(db)
    {}

    // A failure is known by its text alone, so a lookup that returns none must also fill in the
    // error.
    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }

    // None when the lookup gives no row (or has failed).
    std::optional<QVariantList> row(const Lookup &lookup)
    {
        if (failed())
            return std::nullopt;
        // The iterator tells a key never asked for from one already found to have no row, which is
        // cached as an empty optional.
        if (const auto cached = m_rows.constFind(lookup.cacheKey); cached != m_rows.cend())
            return *cached;
        QString error;
        const std::optional<QVariantList> found = lookup.read(m_db, &error);
        if (!found) {
            // Not cached: from here on failed() holds, and every later call returns before it
            // reaches the cache.
            m_error = error;
            return std::nullopt;
        }
        // The query's empty row becomes none, which a failed lookup gives too: callers ask ok()
        // straight after to tell the two apart.
        std::optional<QVariantList> first = found->isEmpty() ? std::nullopt : std::optional(*found);
        m_rows.insert(lookup.cacheKey, first);
        return first;
    }

    std::optional<QVariant> value(const Lookup &lookup)
    {
        const std::optional<QVariantList> found = row(lookup);
        // The first column only. A row found with a NULL there still gives a value, so its name
        // counts as known and is refused later for having no number.
        return found ? std::optional(found->value(0)) : std::nullopt;
    }

private:
    sqlite3 *m_db;
    QString m_error;
    QHash<QString, std::optional<QVariantList>> m_rows;
};

// One closure held to the tables: its refusal, or its differences and the
// closure recomputed with today's values.
class Verifica
{
public:
    Verifica(Tabelle &tabelle, bool comuni, const QList<FormulaResistenza> &formule,
             const Chiusura &chiusura, int number)
        : m_tabelle(tabelle)
        , m_comuni(comuni)
        , m_formule(formule)
        , m_file(chiusura)
        , m_oggi(chiusura)
        , m_number(number)
    {}

    QString rifiuto;
    QStringList differenze;

    // To be called once, before rifiuto and differenze are read. After a refusal or a database
    // error the remaining checks return without a lookup, so their order here decides which of
    // several faults is reported. The formulas come after the tables' resistances and before
    // recompute, which reads both resistances.
    Chiusura run()
    {
        check_degree_days();
        check_number(&Chiusura::coefficiente, "il confine", m_file.confine, read_coefficiente,
                     "coefficiente del confine");
        check_number(&Chiusura::rendimento, "l'impianto termico", m_file.impianto, read_rendimento,
                     "fattore dell'impianto termico");
        check_resistance(&Chiusura::chiusuraIniziale, &Chiusura::resistenzaIniziale,
                         read_resistenza_iniziale, "il tipo di chiusura iniziale",
                         "resistenza iniziale");
        check_resistance(&Chiusura::chiusuraFinale, &Chiusura::resistenzaFinale,
                         read_resistenza_finale, "il tipo di chiusura finale", "resistenza finale");
        check_transmittance();
        check_formula(&Chiusura::calcoloIniziale, &Chiusura::resistenzaIniziale,
                      "resistenza iniziale");
        check_formula(&Chiusura::calcoloFinale, &Chiusura::resistenzaFinale, "resistenza finale");
        // With no differences the inputs are still those of the file, and its saving stays as
        // written.
        if (ok() && !differenze.isEmpty())
            recompute();
        return m_oggi;
    }

private:
    // False after either kind of stop: a refusal of this closure, or a database error, which
    // Tabelle keeps for all of them.
    bool ok() const { return rifiuto.isEmpty() && !m_tabelle.failed(); }

    void refuse(const QString &reason)
    {
        // The first refusal stays and later ones are ignored. The reason must not be empty, as its
        // first letter is read to be made a capital.
        if (rifiuto.isEmpty())
            rifiuto = reason.at(0).toUpper() + reason.mid(1);
    }

    // what: the name's kind with its article, "la provincia".
    void unknown_name(const char *what, const QString &name,
                      const QString &where = QStringLiteral("nei dati di riferimento"))
    {
        // The name and the place go in with one call, so a percent sign in the name is not taken
        // for a marker. For closure 2: "La provincia della chiusura 2, «X», non è nei dati di
        // riferimento."
        refuse(QStringLiteral("%1 della chiusura %2, «%3», non è %4.")
                   .arg(QString::fromUtf8(what))
                   .arg(m_number)
                   .arg(name, where));
    }

    void no_number(const char *what, const QString &name)
    {
        refuse(QStringLiteral("i dati di riferimento non danno un numero per %1 «%2» della "
                              "chiusura %3.")
                   .arg(QString::fromUtf8(what), name)
                   .arg(m_number));
    }

    void differs(const char *what, const QString &inFile, const QString &inTable)
    {
        differenze << QStringLiteral("Chiusura %1: %2 %3 nel file, %4 nei dati di riferimento")
                          .arg(m_number)
                          .arg(QString::fromUtf8(what), inFile, inTable);
    }

    // The value a name selects in its table, as the form reads it; none,
    // with the refusal, for a name the table lacks or a value that is no
    // number.
    std::optional<double> table_number(const char *what, const QString &name, const Lookup &lookup)
    {
        // Keeps the checks after a refusal from running lookups of their own.
        if (!ok())
            return std::nullopt;
        if (name == kPlaceholder) {
            unknown_name(what, name, QStringLiteral("una scelta"));
            return std::nullopt;
        }
        const std::optional<QVariant> stored = m_tabelle.value(lookup);
        // Asked again because the lookup may just have failed: without this a database error would
        // be reported as an unknown name.
        if (!ok())
            return std::nullopt;
        if (!stored) {
            unknown_name(what, name);
            return std::nullopt;
        }
        const std::optional<double> number = stored_value_number(*stored);
        if (!number)
            no_number(what, name);
        return number;
    }

    void check_degree_days()
    {
        // Both are needed: a closure without a municipality is held to its province's degree days,
        // and so is the province's name when the municipalities' table is missing.
        if (!m_file.comune.isEmpty() && m_comuni) {
            check_municipality();
            return;
        }
        const std::optional<double> gradi = table_number(
            "la provincia", m_file.provincia, query(read_gradi_giorno, m_file.provincia));
        // Without the municipalities' table a municipality's degree days
        // cannot be checked, and stay as the file gives them.
        if (!gradi || !m_file.comune.isEmpty())
            return;
        // Compared exactly, with no tolerance: the smallest change of the stored number is a
        // difference.
        if (*gradi != m_file.gradiGiorno)
            differs("gradi giorno", factor_text(m_file.gradiGiorno), factor_text(*gradi));
        m_oggi.gradiGiorno = *gradi;
    }

    void check_municipality()
    {
        // Only the refusal matters here, not the number: a wrong province is then named as such,
        // and not as a municipality that it lacks.
        if (!table_number("la provincia", m_file.provincia,
                          query(read_gradi_giorno, m_file.provincia)))
            return;
        const QString provincia = m_file.provincia;
        const QString comune = m_file.comune;
        // The key is put together by hand, as this query takes two names and does not fit
        // OneKeyQuery. The lambda captures the local copies by value.
        const std::optional<QVariantList> row =
            m_tabelle.row({QStringLiteral("comune\x1f") + provincia + u'\x1f' + comune,
                           [provincia, comune](sqlite3 *db, QString *error) {
                               return read_gradi_giorno_comune(db, provincia, comune, error);
                           }});
        if (!ok())
            return;
        if (!row) {
            // Only words the refusal: a municipality that exists under another province is
            // reported with that province. Of several with the same name, the one with the lowest
            // rowid is named.
            const std::optional<QVariant> other = m_tabelle.value(statement(
                "SELECT Provincia FROM Comuni WHERE Comune = ? ORDER BY rowid", {m_file.comune}));
            if (!ok())
                return;
            unknown_name("il comune", m_file.comune,
                         other ? QStringLiteral("un comune della provincia %1 (è della provincia "
                                                "%2)")
                                     .arg(m_file.provincia, other->toString())
                               : QStringLiteral("un comune della provincia %1 nei dati di "
                                                "riferimento")
                                     .arg(m_file.provincia));
            return;
        }
        const std::optional<double> gradi = stored_value_number(row->value(0));
        if (!gradi) {
            no_number("i gradi giorno del comune", m_file.comune);
            return;
        }
        // As the form writes the municipality's line.
        const QString gradiText = QString::number(std::llround(*gradi));
        const QString zona = row->value(1).toString();
        // The text is compared only when the number agrees, so one change gives one line. With
        // 1400 in the file and 1415 in the table only "gradi giorno" is reported; with 1415 in
        // both but "1400" as the text, "gradi giorno del comune" is.
        if (*gradi != m_file.gradiGiorno)
            differs("gradi giorno", factor_text(m_file.gradiGiorno), factor_text(*gradi));
        else if (gradiText != m_file.comuneGradiGiorno)
            differs("gradi giorno del comune", m_file.comuneGradiGiorno, gradiText);
        if (zona != m_file.comuneZona)
            differs("zona", m_file.comuneZona, zona);
        m_oggi.gradiGiorno = *gradi;
        m_oggi.comuneGradiGiorno = gradiText;
        m_oggi.comuneZona = zona;
    }

    // The pointer to member picks the same field in the file's closure, to compare, and in the
    // recomputed one, to write. The text in what carries its article for a refusal; label names
    // the value in a difference.
    void check_number(double Chiusura::*field, const char *what, const QString &name,
                      OneKeyQuery read, const char *label)
    {
        const std::optional<double> value = table_number(what, name, query(read, name));
        if (!value)
            return;
        if (*value != m_file.*field)
            differs(label, factor_text(m_file.*field), factor_text(*value));
        m_oggi.*field = *value;
    }

    // A value shown in a field from the table: its text as the form shows
    // it, a comma read as the point.
    std::optional<QString> table_text(const char *what, const QString &name, const Lookup &lookup)
    {
        // Called for its refusals: a missing choice, an unknown name or a value that is no number.
        // The number itself is dropped, as the closure keeps this value as text.
        if (!table_number(what, name, lookup))
            return std::nullopt;
        // The second lookup comes from the cache and has a value, since table_number has just read
        // a number from that row. A stored "1,4" becomes "1.4".
        return stored_value_text(*m_tabelle.value(lookup)).replace(u',', u'.');
    }

    void compare_text(QString Chiusura::*field, const char *label, const QString &today)
    {
        // Compared as numbers, so "1.40" in the file and "1.4" in the table are no difference, and
        // the file's own text is kept. A text that does not parse differs from any number.
        if (parse_decimal(today) != parse_decimal(m_file.*field)) {
            differs(label, m_file.*field, today);
            m_oggi.*field = today;
        }
    }

    void check_resistance(QString Chiusura::*type, QString Chiusura::*field, OneKeyQuery read,
                          const char *what, const char *label)
    {
        const QString &name = m_file.*type;
        // A shutter for which resistenza_inserita holds has no resistance to look up here, and
        // keeps the file's.
        if (!ok() || resistenza_inserita(name))
            return;
        // The field tells which of the two lists the refusal must name.
        const bool final = field == &Chiusura::resistenzaFinale;
        const Lookup lookup = query(read, name);
        const std::optional<QVariant> stored = m_tabelle.value(lookup);
        if (!ok())
            return;
        // The placeholder is let through on purpose: table_text below refuses it as not being a
        // choice, before it looks at the row.
        if (!stored && name != kPlaceholder)
            return unknown_name(what, name,
                                final ? QStringLiteral("nell'elenco delle chiusure finali")
                                      : QStringLiteral("nell'elenco delle chiusure iniziali"));
        if (const std::optional<QString> today = table_text(what, name, lookup))
            compare_text(field, label, *today);
    }

    void check_transmittance()
    {
        // With this flag set the file's transmittance stays, and neither the frame nor the glass
        // is checked.
        if (!ok() || m_file.trasmittanzaManuale)
            return;
        // In the same order as kinds, since one index serves both. The frame comes first, so it is
        // the one refused when both names are wrong.
        const QList<std::pair<const char *, QString>> lists = {
            {"SELECT [Tipo di telaio] FROM [Tipo di telaio] WHERE [Tipo di telaio] = ?",
             m_file.telaio},
            {"SELECT [Tipo di vetro] FROM [Tipo di vetro] WHERE [Tipo di vetro] = ?", m_file.vetro},
        };
        const char *kinds[] = {"il tipo di telaio", "il tipo di vetro"};
        for (int i = 0; i < lists.size(); ++i) {
            const auto &[sql, name] = lists[i];
            if (name == kPlaceholder)
                return unknown_name(kinds[i], name, QStringLiteral("una scelta"));
            // Each statement selects the very name it looks for, so only whether a row exists
            // matters.
            const bool listed = m_tabelle.row(statement(sql, {name})).has_value();
            if (!ok())
                return;
            if (!listed)
                return unknown_name(kinds[i], name);
        }
        // A frame can be in the list and still have no table. Without this step the empty row of
        // read_trasmittanza would be reported as a glass missing for that frame.
        if (!has_trasmittanze(m_file.telaio))
            return unknown_name("il tipo di telaio", m_file.telaio,
                                QStringLiteral("tra quelli con una tabella di trasmittanze"));
        const QString telaio = m_file.telaio;
        const QString vetro = m_file.vetro;
        const Lookup lookup{QStringLiteral("trasmittanza\x1f") + telaio + u'\x1f' + vetro,
                            [telaio, vetro](sqlite3 *db, QString *error) {
                                return read_trasmittanza(db, telaio, vetro, error);
                            }};
        const std::optional<QVariant> stored = m_tabelle.value(lookup);
        if (!ok())
            return;
        // Both names are known by now and only their pair is missing, so the refusal names the two
        // together.
        if (!stored)
            return refuse(QStringLiteral("il telaio «%1» con il vetro «%2» della chiusura %3 non "
                                         "ha una trasmittanza nei dati di riferimento.")
                              .arg(m_file.telaio, m_file.vetro)
                              .arg(m_number));
        // Puts the frame into the refusal for a value that is no number, which would otherwise
        // name only the glass. The UTF-8 bytes last until table_text has returned.
        const QString what = QStringLiteral("il telaio «%1» con il vetro").arg(m_file.telaio);
        if (const std::optional<QString> today =
                table_text(what.toUtf8().constData(), m_file.vetro, lookup))
            compare_text(&Chiusura::trasmittanza, "trasmittanza dell'infisso", *today);
    }

    // A resistance worked out from Rsh, by its class's formula of today;
    // without the formulas' table it stays as the file gives it, as the
    // form without the table offers no formula.
    void check_formula(std::optional<CalcoloResistenza> Chiusura::*calcolo,
                       QString Chiusura::*field, const char *label)
    {
        const std::optional<CalcoloResistenza> &inFile = m_file.*calcolo;
        if (!ok() || !inFile || m_formule.isEmpty())
            return;
        // Matched by the class's name alone; the first formula with that name is taken.
        const auto today =
            std::find_if(m_formule.cbegin(), m_formule.cend(), [&](const FormulaResistenza &f) {
                return f.classe == inFile->formula.classe;
            });
        if (today == m_formule.cend())
            return unknown_name("la classe di permeabilità", inFile->formula.classe);
        if (*today == inFile->formula)
            return;
        // Today's formula with the Rsh of the file, which no table can give.
        CalcoloResistenza recomputed{*today, inFile->rsh};
        // When one formula uses Rsh and the other does not, the file's Rsh no longer answers what
        // the class asks for, so the closure is refused and not recomputed.
        if (today->usa_rsh() != inFile->formula.usa_rsh())
            return refuse(
                QStringLiteral("la classe di permeabilità «%1» della chiusura %2 "
                               "chiede ora %3 Rsh.")
                    .arg(today->classe)
                    .arg(m_number)
                    .arg(today->usa_rsh() ? QStringLiteral("una") : QStringLiteral("nessuna")));
        differenze << QStringLiteral("Chiusura %1: %2 dalla classe %3, %4 nel file, %5 nei dati "
                                     "di riferimento")
                          .arg(m_number)
                          .arg(QString::fromUtf8(label), today->classe, inFile->formula_numeri(),
                               recomputed.formula_numeri());
        // Both are replaced together, so that the resistance shown is still the one its formula
        // gives.
        m_oggi.*calcolo = recomputed;
        m_oggi.*field = recomputed.resistenza();
    }

    void recompute()
    {
        // The results are read without a check, so the surface, the transmittance and both
        // resistances must already parse as decimals when a closure comes here. Values that did
        // not differ are still those of the file.
        const std::optional<double> risparmio = risparmio_netto(
            {*parse_decimal(m_oggi.superficie), *parse_decimal(m_oggi.trasmittanza),
             *parse_decimal(m_oggi.resistenzaIniziale), *parse_decimal(m_oggi.resistenzaFinale),
             m_oggi.gradiGiorno, m_oggi.coefficiente, m_oggi.rendimento});
        if (!risparmio)
            return refuse(QStringLiteral("il risparmio della chiusura %1 non si può calcolare "
                                         "con i dati di riferimento.")
                              .arg(m_number));
        m_oggi.risparmio = number_text(*risparmio);
        // Asked once the new saving is in place, so that the recomputed closure is judged as a
        // whole: today's values can make impossible a closure that was not so in the file.
        if (const QString reason = chiusura_impossibile(m_oggi, m_number); !reason.isEmpty())
            return refuse(QStringLiteral("con i dati di riferimento: ") + reason);
        // Compared as written by number_text: a change too small to show in the text gives no
        // line.
        if (m_oggi.risparmio != m_file.risparmio)
            differenze << QStringLiteral("Chiusura %1: risparmio %2 kWh/anno nel file, %3 con i "
                                         "dati di riferimento")
                              .arg(m_number)
                              .arg(m_file.risparmio, m_oggi.risparmio);
    }

    Tabelle &m_tabelle;
    bool m_comuni;
    // Held by reference, like the tables and the file's closure: all three must outlive this
    // object.
    const QList<FormulaResistenza> &m_formule;
    const Chiusura &m_file;
    // Starts as a copy of the file's closure, so whatever no check replaces stays as read.
    Chiusura m_oggi;
    int m_number;
};

} // namespace

std::optional<VerificaRiferimenti>
verifica_riferimenti(sqlite3 *db, const QList<Chiusura> &chiusure, QString *error)
{
    Tabelle tabelle(db);
    // Asked once for the whole job. A database error here also gives false, but the loop below
    // then does not start and the error is returned after it.
    const bool comuni =
        tabelle
            .row(statement("SELECT name FROM sqlite_master WHERE type = 'table' AND name = "
                           "'Comuni'",
                           {}))
            .has_value();
    // Writes its failure straight into *error, while those of the lookups stay in tabelle until
    // the end.
    const std::optional<QList<FormulaResistenza>> formule = read_formule_resistenza(db, error);
    if (!formule)
        return std::nullopt;
    VerificaRiferimenti verifica;
    for (int i = 0; i < chiusure.size() && !tabelle.failed(); ++i) {
        Verifica closure(tabelle, comuni, *formule, chiusure[i], i + 1);
        // Comes before the refusal is looked at, so after one the list ends with the refused
        // closure and may be shorter than the job's.
        verifica.ricalcolate.append(closure.run());
        if (!closure.rifiuto.isEmpty()) {
            verifica.rifiuto = closure.rifiuto;
            // Drops the lines of the earlier closures too: a result holds a refusal or
            // differences, not both.
            verifica.differenze.clear();
            break;
        }
        verifica.differenze << closure.differenze;
    }
    // A failure in the middle of a closure leaves no refusal and a list that looks like a result,
    // so it must be caught before verifica is returned.
    if (tabelle.failed()) {
        *error = tabelle.error();
        return std::nullopt;
    }
    return verifica;
}
