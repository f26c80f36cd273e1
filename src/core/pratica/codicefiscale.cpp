#include "pratica/codicefiscale.h"

namespace {

constexpr int kLunghezzaPersona = 16;
constexpr int kLunghezzaSocieta = 11;

// The letters that stand for the digits 0 to 9 where two people would
// otherwise have the same code.
constexpr QStringView kOmocodia = u"LMNPQRSTUV";
constexpr QStringView kMesi = u"ABCDEHLMPRST";

bool is_letter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool is_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A digit of a person's code, or the letter standing for it: its value.
int omocodia_digit(QChar c)
{
    if (is_digit(c))
        return c.unicode() - u'0';
    const qsizetype index = kOmocodia.indexOf(c);
    return index < 0 ? -1 : int(index);
}

// Letters at 0-5, 8, 11 and 15; digits (or their letters) elsewhere; a
// month's letter at 8 and a day (plus 40 for women) at 9-10.
bool person_shape(QStringView code)
{
    if (code.size() != kLunghezzaPersona)
        return false;
    for (int i : {0, 1, 2, 3, 4, 5, 8, 11, 15})
        if (!is_letter(code[i]))
            return false;
    for (int i : {6, 7, 9, 10, 12, 13, 14})
        if (omocodia_digit(code[i]) < 0)
            return false;
    const int day = omocodia_digit(code[9]) * 10 + omocodia_digit(code[10]);
    return kMesi.contains(code[8]) && ((day >= 1 && day <= 31) || (day >= 41 && day <= 71));
}

bool company_shape(QStringView code)
{
    if (code.size() != kLunghezzaSocieta)
        return false;
    for (QChar c : code)
        if (!is_digit(c))
            return false;
    return true;
}

// A character's value at an odd place (first, third, …) of a person's code;
// digits count as the letters of the same rank.
int odd_value(QChar c)
{
    static constexpr int values[26] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                       20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    return values[is_digit(c) ? c.unicode() - u'0' : c.unicode() - u'A'];
}

int even_value(QChar c)
{
    return is_digit(c) ? c.unicode() - u'0' : c.unicode() - u'A';
}

} // namespace

QString codice_fiscale_normalizzato(const QString &text)
{
    QString code;
    for (QChar c : text)
        if (!c.isSpace())
            code += c.toUpper();
    return code;
}

EsitoCodiceFiscale esito_codice_fiscale(const QString &codice)
{
    const QString code = codice_fiscale_normalizzato(codice);
    if (person_shape(code))
        return controllo_persona(QStringView(code).first(kLunghezzaPersona - 1)) == code.back()
                   ? EsitoCodiceFiscale::Valido
                   : EsitoCodiceFiscale::ControlloErrato;
    if (company_shape(code))
        return controllo_societa(QStringView(code).first(kLunghezzaSocieta - 1)) == code.back()
                   ? EsitoCodiceFiscale::Valido
                   : EsitoCodiceFiscale::ControlloErrato;
    return EsitoCodiceFiscale::FormaErrata;
}

QChar controllo_persona(QStringView primi15)
{
    int sum = 0;
    for (qsizetype i = 0; i < primi15.size(); ++i)
        sum += i % 2 == 0 ? odd_value(primi15[i]) : even_value(primi15[i]);
    return QChar(u'A' + sum % 26);
}

QChar controllo_societa(QStringView prime10)
{
    int sum = 0;
    for (qsizetype i = 0; i < prime10.size(); ++i) {
        const int digit = prime10[i].unicode() - u'0';
        const int doubled = 2 * digit;
        sum += i % 2 == 0 ? digit : (doubled > 9 ? doubled - 9 : doubled);
    }
    return QChar(u'0' + (10 - sum % 10) % 10);
}
