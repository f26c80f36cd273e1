/*
 * Words a municipality's other name for the search list, the declaration and the field. The kind
 * of name, compared as exact text, chooses the wording, and a name in another language is the one
 * that never gets "oggi".
 */
#include "pratica/comuninomi.h"

namespace {

const auto kFusione = QStringLiteral("fusione");
const auto kNomeIstat = QStringLiteral("nome ISTAT");
const auto kNuovoNome = QStringLiteral("nuovo nome");
const auto kAltraLingua = QStringLiteral("altra lingua");
const auto kParteDi = QStringLiteral("parte di");

// A name the decree's municipality no longer bears: it merged, or was renamed.
bool former_name(const AltroNome &altroNome)
{
    return altroNome.tipo == kFusione || altroNome.tipo == kNuovoNome;
}

} // namespace

const QStringList &tipi_altro_nome()
{
    static const QStringList values = {kFusione, kNomeIstat, kNuovoNome, kAltraLingua, kParteDi};
    return values;
}

QString voce_altro_nome(const QString &comune, const AltroNome &altroNome)
{
    QString relation;
    // A kind not handled here leaves the relation empty, so both names are simply joined by the
    // dash.
    if (former_name(altroNome))
        relation = QStringLiteral("già ");
    else if (altroNome.tipo == kParteDi)
        relation = QStringLiteral("parte di ");
    return altroNome.nome + QStringLiteral(" – ") + relation + comune;
}

QString comune_con_altro_nome(const QString &comune, const AltroNome &altroNome)
{
    // All kinds but the other language take the "oggi" form below, "parte di" included.
    if (altroNome.tipo == kAltraLingua)
        return comune + u'/' + altroNome.nome;
    return comune + QStringLiteral(", oggi ") + altroNome.nome;
}

QString accanto_altro_nome(const AltroNome &altroNome)
{
    if (altroNome.tipo == kAltraLingua)
        return altroNome.nome;
    return QStringLiteral("oggi ") + altroNome.nome;
}

QString nome_oggi(const QString &comune, const AltroNome &altroNome)
{
    return altroNome.tipo == kAltraLingua ? comune : altroNome.nome;
}
