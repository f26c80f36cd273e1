/*
 * Compares two jobs field by field, and makes a mended copy of a job read from a file. The texts
 * are changed and reported in one go, while two of the general data are only checked and reported.
 */
#include "pratica/pratica.h"

#include "base/plaintext.h"

#include <tuple>

bool Pratica::operator==(const Pratica &other) const
{
    return std::tie(committente, immobile, dichiarante, chiusure, dati)
           == std::tie(other.committente, other.immobile, other.dichiarante, other.chiusure,
                       other.dati);
}

CorrezioniPratica correggi_pratica(const Pratica &letta)
{
    CorrezioniPratica corrette{letta, {}};
    // Bound to the copy inside corrette, so that letta stays as read.
    Pratica &p = corrette.pratica;
    const auto clean = [&corrette](QString *text, const QString &what) {
        const QString kept = one_line_text(*text);
        // A text that one_line_text leaves as it is adds no line.
        if (kept == *text)
            return;
        *text = kept;
        corrette.righe
            << QStringLiteral("%1: i caratteri di controllo sono diventati spazi.").arg(what);
    };
    clean(&p.committente, QStringLiteral("Committente"));
    clean(&p.immobile, QStringLiteral("Immobile"));
    clean(&p.dichiarante, QStringLiteral("Dichiarante"));
    for (qsizetype i = 0; i < p.chiusure.size(); ++i)
        clean(&p.chiusure[i].posizione, QStringLiteral("Chiusura %1, posizione").arg(i + 1));
    // The pairs hold copies of the values, so this loop can report them but not alter them.
    for (const auto &[label, value] :
         {std::pair{QStringLiteral("Foglio"), p.dati.foglio},
          std::pair{QStringLiteral("Subalterno"), p.dati.subalterno}}) {
        const QString motivo = motivo_foglio(label, value);
        if (!motivo.isEmpty())
            corrette.righe << motivo
                                  + QStringLiteral(" Va corretto nella scheda «Committente e "
                                                   "immobile».");
    }
    return corrette;
}
