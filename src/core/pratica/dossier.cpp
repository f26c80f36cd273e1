/*
 * Supplies the value lists of the dossier's row, proposes three of its values and keeps the user's
 * choices when a closure is corrected. proponi_dossier writes the proposals into a closure and
 * proposta_dossier does so on a cleaned copy. chiusura_corretta compares the old closure with such
 * a copy to tell a proposal from a choice. The last two functions multiply a value by the pieces
 * in whole cents.
 */
#include "pratica/dossier.h"

#include "base/database.h"
#include "base/numbers.h"

const QStringList &tipi_schermatura()
{
    static const QStringList values = {"Persiana", "Persiana avvolgibile",
                                       "Altra chiusura oscurante"};
    return values;
}

const QStringList &installazioni()
{
    static const QStringList values = {"Esterna", "Interna"};
    return values;
}

// proponi_dossier writes these same texts as literals, so a change here must be made there too.
const QStringList &modalita_calcolo()
{
    static const QStringList values = {"Dichiarato dal fornitore", "Calcolato secondo UNI EN 13125",
                                       "Da tabella di riferimento"};
    return values;
}

const QStringList &materiali()
{
    static const QStringList values = {"Tessuto", "Legno", "Plastica", "PVC",
                                       "Metallo", "Misto", "Altro"};
    return values;
}

const QStringList &meccanismi()
{
    static const QStringList values = {"Manuale", "Automatico", "Servoassistito"};
    return values;
}

void proponi_dossier(Chiusura *chiusura, sqlite3 *db)
{
    QString error;
    const std::optional<QVariantList> tipo = select_column(
        db,
        "SELECT \"Tipo schermatura\" FROM TabellaTipoSchermatura WHERE \"Tipo di chiusura\" = ?",
        {chiusura->chiusuraFinale}, 1, &error);
    // The database's value is taken only if it is in the accepted list. On a failed query, no row
    // or an unlisted value the field keeps what it held.
    if (tipo && !tipo->isEmpty() && tipi_schermatura().contains(tipo->first().toString()))
        chiusura->tipoSchermatura = tipo->first().toString();
    chiusura->installazione = QStringLiteral("Esterna");
    // calcoloFinale is consulted only for an entered resistance; for any other shutter the
    // reference table is proposed whatever that field holds.
    if (!resistenza_inserita(chiusura->chiusuraFinale))
        chiusura->modalitaCalcolo = QStringLiteral("Da tabella di riferimento");
    else if (chiusura->calcoloFinale)
        chiusura->modalitaCalcolo = QStringLiteral("Calcolato secondo UNI EN 13125");
    else
        chiusura->modalitaCalcolo = QStringLiteral("Dichiarato dal fornitore");
}

namespace {

// The values of the dossier's row that proponi_dossier sets.
constexpr QString Chiusura::*kProposti[] = {&Chiusura::tipoSchermatura, &Chiusura::installazione,
                                            &Chiusura::modalitaCalcolo};

} // namespace

Chiusura proposta_dossier(const Chiusura &chiusura, sqlite3 *db)
{
    Chiusura proposta = chiusura;
    // Cleared first because proponi_dossier may leave the shutter type alone, and the closure's
    // own value would then pass for a proposal.
    for (QString Chiusura::*campo : kProposti)
        (proposta.*campo).clear();
    proponi_dossier(&proposta, db);
    return proposta;
}

ChiusuraCorretta chiusura_corretta(const Chiusura &prima,
                                   const std::optional<Chiusura> &propostaPrima,
                                   const Chiusura &nuova)
{
    // Starts from the new closure and puts back what belongs to the old one, so a field not named
    // below takes its new value.
    ChiusuraCorretta corretta{nuova, {}};
    Chiusura &c = corretta.chiusura;
    c.posizione = prima.posizione;
    c.esposizione = prima.esposizione;
    c.pezzi = prima.pezzi;
    c.superficieFinestrata = prima.superficieFinestrata;
    c.materiale = prima.materiale;
    c.meccanismo = prima.meccanismo;
    // A value equal to the old proposal gives way to the new one, even if the user had picked that
    // same value. If "Dichiarato dal fornitore" was proposed and the new inputs give "Da tabella
    // di riferimento", the latter stays and the former is recorded in riproposti.
    for (QString Chiusura::*campo : kProposti) {
        if (!propostaPrima || prima.*campo != (*propostaPrima).*campo)
            c.*campo = prima.*campo;
        else if (c.*campo != prima.*campo)
            corretta.riproposti.append({campo, prima.*campo});
    }
    return corretta;
}

std::optional<qint64> pezzi_cents(const QString &text, int pezzi)
{
    const std::optional<qint64> cents = result_cents(text);
    if (!cents)
        return std::nullopt;
    // Multiplied as an integer, so no rounding creeps in: 1050 cents for 3 pieces are 3150.
    return *cents * pezzi;
}

QString pezzi_text(const QString &text, int pezzi)
{
    // One piece returns the text untouched, without parsing it; for more, a text that does not
    // read as cents is also returned as it is.
    if (pezzi == 1)
        return text;
    const std::optional<qint64> cents = pezzi_cents(text, pezzi);
    return cents ? cents_text(*cents) : text;
}
