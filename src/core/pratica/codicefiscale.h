#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The codes of the Italian tax register: a person's 16 characters (with the
// omocodia letters LMNPQRSTUV in place of any of its seven digits) or a
// company's 11 digits, each ending in a check character computed from the
// others.

// The warning for a code of the right shape whose check character fails.
constexpr auto kAvvisoCodiceFiscale =
    "Il codice fiscale non è valido: controllare il carattere di controllo";

enum class EsitoCodiceFiscale {
    Valido,
    // Shaped like a code, but its check character is not the one it should be.
    ControlloErrato,
    // Neither 16 characters of a person's shape nor 11 digits.
    FormaErrata,
};

// Capital letters, no blanks: how a code is checked and written out.
QString codice_fiscale_normalizzato(const QString &text);
// Checks the code as normalized.
EsitoCodiceFiscale esito_codice_fiscale(const QString &codice);

// The check characters, from a person's first 15 characters (capitals and
// digits, of the right shape) and from a company's first 10 digits.
QChar controllo_persona(QStringView primi15);
QChar controllo_societa(QStringView prime10);
