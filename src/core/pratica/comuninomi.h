#pragma once

#include <QString>
#include <QStringList>

// The other names of a municipality of the degree-day table: the decree names
// the municipalities of its time, and a technician knows many of them by
// today's name (the municipality they merged into, a later or an ISTAT
// spelling, the name in the other official language, a municipality made from
// part of them). The degree days stay those of the decree's municipality.

// A name that leads to a municipality of the decree, and what it is to it:
// one of tipi_altro_nome().
struct AltroNome
{
    QString nome;
    QString tipo;

    bool operator==(const AltroNome &other) const
    {
        return nome == other.nome && tipo == other.tipo;
    }
};

// The kinds of name the reference table knows, as it writes them.
const QStringList &tipi_altro_nome();

// A row of the reference table: the decree's municipality and a name of it.
struct ComuneAltroNome
{
    QString comune;
    AltroNome altroNome;
};

// The name among the matches of typed text: "Pieve del Grappa – già Crespano
// del Grappa", "Brixen – Bressanone", "Mappano – parte di Leinì".
QString voce_altro_nome(const QString &comune, const AltroNome &altroNome);
// The municipality as the declaration names it: "Crespano del Grappa, oggi
// Pieve del Grappa"; with its name in the other language, both official
// names, "Bressanone/Brixen".
QString comune_con_altro_nome(const QString &comune, const AltroNome &altroNome);
// What the field shows beside the decree's name: "oggi Pieve del Grappa",
// "Brixen".
QString accanto_altro_nome(const AltroNome &altroNome);
// The municipality's name of today: the other name, but for a name in the
// other language, beside which the decree's own stays official.
QString nome_oggi(const QString &comune, const AltroNome &altroNome);
