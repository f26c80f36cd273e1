/*
 * Turns a closure into a block of labelled values, then into lines of text. chiusura_block decides
 * which values appear and in what order, and keeps the mark of a typed value as data; campo_text
 * writes that mark only when asked. Another layout can therefore take the same block and skip
 * block_lines. The order in which fields are appended is the order in which they are shown.
 */
#include "documenti/bloccochiusura.h"

#include "base/numbers.h"
#include "documenti/righepratica.h"
#include "model/praticamodel.h"

QString campo_text(const BloccoCampo &campo, Segni segni)
{
    // Notes alone mark nothing: a field whose manuale is false shows bare even if note is filled.
    const bool marked = segni == Segni::Manuali && campo.manuale;
    if (!marked)
        return campo.etichetta + campo.valore;
    QString text = campo.etichetta + campo.valore;
    // Notes replace the default words instead of joining them: two notes give "value (first)
    // (second)", none gives "value (inserito manualmente)".
    for (const QString &mark :
         campo.note.isEmpty() ? QStringList{QStringLiteral("inserito manualmente")} : campo.note)
        text += QStringLiteral(" (") + mark + u')';
    return text;
}

BloccoChiusura chiusura_block(const Chiusura &c, std::optional<int> number, Dettaglio dettaglio,
                              const QString &capoluogo)
{
    BloccoChiusura block;
    block.titolo = QStringLiteral("CHIUSURA OSCURANTE N:");
    if (number)
        block.titolo += u' ' + QString::number(*number);
    // The declaration says every number that enters the saving, and that a
    // group's areas and saving are each piece's.
    const bool declared = dettaglio == Dettaglio::Dichiarazione;
    // Only the wording depends on this. With 3 pieces the declaration says "per pezzo", while the
    // form's report keeps the plain label over the same value.
    const bool perPiece = declared && c.pezzi > 1;
    const auto field = [&block](const QString &label, const QString &value, bool manual = false) {
        block.dati.append({label, value, manual});
    };
    // The unit comes before the piece wording: "Superficie" and "[m²]" give "Superficie [m²] per
    // pezzo: " for a group in the declaration, "Superficie [m²]: " otherwise. The texts hold
    // non-ASCII signs, hence the reading as UTF-8.
    const auto piece_label = [perPiece](const char *label, const char *unit) {
        return QString::fromUtf8(label)
               + (perPiece ? QStringLiteral(" ") + QString::fromUtf8(unit)
                                 + QStringLiteral(" per pezzo: ")
                           : QStringLiteral(" ") + QString::fromUtf8(unit) + QStringLiteral(": "));
    };
    field(QStringLiteral("Provincia: "), c.provincia);
    // A capital's degree days and zone are those the closure was worked out
    // with; a municipality's, those its list gives.
    const bool named = !c.comune.isEmpty();
    // A municipality on the closure wins over capoluogo. Without one, the declaration names the
    // capital if it is given and otherwise falls to the bare degree days below; the form's report
    // then has no such line at all.
    if (named || (declared && !capoluogo.isEmpty())) {
        field(QStringLiteral("Comune: "),
              QStringLiteral("%1 (gradi giorno: %2, zona %3)")
                  .arg(comune_shown(c, capoluogo),
                       named ? c.comuneGradiGiorno : factor_text(c.gradiGiorno),
                       named ? c.comuneZona : zona_climatica(c.gradiGiorno)));
    } else if (declared) {
        field(QStringLiteral("Gradi giorno (capoluogo): "), factor_text(c.gradiGiorno));
    }
    if (!c.posizione.isEmpty())
        field(QStringLiteral("Posizione: "), c.posizione);
    if (!c.esposizione.isEmpty())
        field(QStringLiteral("Esposizione: "), c.esposizione);
    // The closure's row of the dossier, each value only once it is set.
    if (c.pezzi > 1)
        field(QStringLiteral("Pezzi: "), QString::number(c.pezzi));
    // Gathered first so that one loop can drop the empty ones; the fields appended directly, such
    // as the province, keep their label even when the value is empty.
    const std::pair<QString, QString> dossier[] = {
        {QStringLiteral("Tipo schermatura: "), c.tipoSchermatura},
        {QStringLiteral("Installazione: "), c.installazione},
        {piece_label("Superficie finestrata protetta", "[m²]"), area_text(c.superficieFinestrata)},
        {QStringLiteral("Modalità di calcolo: "), c.modalitaCalcolo},
        {QStringLiteral("Materiale schermature: "), c.materiale},
        {QStringLiteral("Meccanismo di regolazione: "), c.meccanismo},
    };
    for (const auto &[label, value] : dossier)
        if (!value.isEmpty())
            field(label, value);
    field(QStringLiteral("Tipo di generatore: "), c.impianto);
    if (declared)
        field(QStringLiteral("Fattore dell'impianto termico (Rendim): "),
              factor_text(c.rendimento));
    field(piece_label("Superficie", "[m²]"), c.superficie);
    if (declared && c.dimensioni)
        field(QStringLiteral("Dimensioni: "), dimensioni_text(*c.dimensioni));
    field(QStringLiteral("Trasmittanza Infisso [W/m²K]: "), c.trasmittanza, c.trasmittanzaManuale);
    // Frame and glass explain a looked-up transmittance; beside a typed one they would suggest a
    // source it does not have.
    if (declared && !c.trasmittanzaManuale) {
        field(QStringLiteral("Tipo di telaio: "), c.telaio);
        field(QStringLiteral("Tipo di vetro: "), c.vetro);
    }
    field(QStringLiteral("Confine: "), c.confine);
    if (declared)
        field(QStringLiteral("Coefficiente del confine (Coeff): "), factor_text(c.coefficiente));
    // The declaration says that the works install a closure where there was
    // none; the form's report names the list's entry as for any type.
    field(QStringLiteral("Tipo di chiusura oscurante iniziale: "),
          declared && nessuna_chiusura(c.chiusuraIniziale)
              ? c.chiusuraIniziale + QStringLiteral(" (installazione nuova)")
              : c.chiusuraIniziale);
    field(QStringLiteral("Tipo di chiusura oscurante finale: "), c.chiusuraFinale);
    // Shared by the initial and final resistance, so that both are marked by the same rule.
    const auto resistance = [&block](const QString &label, const QString &type,
                                     const QString &value,
                                     const std::optional<CalcoloResistenza> &calcolo) {
        // The mark follows from the closure's type, not from the value: the same number is marked
        // or not depending on the entry chosen.
        BloccoCampo campo{label, value, resistenza_inserita(type)};
        if (calcolo) {
            // With a calculation, campo_text shows how the value was worked out in place of
            // "inserito manualmente", and the warning on an unconfirmed formula follows in its own
            // brackets.
            campo.note << calcolo_resistenza_text(*calcolo);
            if (!calcolo->formula.confermata)
                campo.note << kFormulaDaVerificare;
        }
        block.dati.append(campo);
    };
    resistance(QStringLiteral("Resistenza termica supplementare iniziale [m²K/W]: "),
               c.chiusuraIniziale, c.resistenzaIniziale, c.calcoloIniziale);
    resistance(QStringLiteral("Resistenza termica supplementare finale [m²K/W]: "),
               c.chiusuraFinale, c.resistenzaFinale, c.calcoloFinale);
    block.risultato = {perPiece ? QStringLiteral("Risparmio di energia primaria non rinnovabile "
                                                 "per pezzo [kWh/anno]: ")
                                : QStringLiteral("Risparmio di energia primaria non rinnovabile "
                                                 "[kWh/anno]: "),
                       c.risparmio};
    // The group's result multiplies whole cents, so it agrees with the piece's printed figure:
    // 1234 cents for 3 pieces make 3702. If the saving cannot be read as cents, risultatoPezzi
    // stays empty and no line is written for it.
    if (c.pezzi > 1)
        if (const std::optional<qint64> cents = result_cents(c.risparmio))
            block.risultatoPezzi = {
                QStringLiteral("Risparmio dei %1 pezzi [kWh/anno]: ").arg(c.pezzi),
                cents_text(*cents * c.pezzi)};
    return block;
}

QStringList block_lines(const BloccoChiusura &block, Segni segni)
{
    const QString stars(74, u'*');
    const QString rule(76, u'_');
    QStringList lines = {block.titolo, stars, QStringLiteral("DATI INSERITI:"), stars, QString()};
    for (const BloccoCampo &field : block.dati)
        lines << campo_text(field, segni);
    // The group's result, when there is one, comes after the closing rule, so the two rules always
    // frame the single piece's saving.
    lines << rule << campo_text(block.risultato, segni) << rule;
    if (block.risultatoPezzi)
        lines << campo_text(*block.risultatoPezzi, segni);
    return lines;
}

QStringList chiusura_lines(const Chiusura &c, std::optional<int> number)
{
    // The default arguments give the form's report: no declaration factors and no marks on typed
    // values.
    return block_lines(chiusura_block(c, number));
}

QStringList closing_lines(const QDate &date)
{
    // The blank entry counts: the declaration's PDF puts the place line in front and picks the
    // date and the signature label by position, 1 and 3. Adding, removing or moving an entry here
    // shifts them.
    return {QStringLiteral("Data: ") + date.toString(QStringLiteral("dd/MM/yyyy")), QString(),
            QStringLiteral("Il dichiarante (timbro e firma)")};
}
