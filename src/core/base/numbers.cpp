/*
 * Writes doubles as text and reads them back, through std::to_chars and std::from_chars except in
 * factor_text, which uses Qt's formatter. plain_number_text trims what number_text writes.
 * parse_decimal lets is_decimal_number judge the whole text before converting it, and area_text
 * passes its result on to two_decimals_text.
 */
#include "base/numbers.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Sign, digits with at most one point (at least one digit), optional exponent.
bool is_decimal_number(std::string_view s)
{
    // The position shared by both lambdas; the text is a number only if it ends up at the very
    // end.
    size_t i = 0;
    const auto skipSign = [&] {
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
    };
    const auto skipDigits = [&] {
        const size_t start = i;
        while (i < s.size() && is_digit(s[i]))
            ++i;
        return i - start;
    };
    skipSign();
    size_t mantissaDigits = skipDigits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        // Digits on both sides count together, so "5." and ".5" pass and "." does not.
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        skipSign();
        if (skipDigits() == 0)
            return false;
    }
    return i == s.size();
}
} // namespace

QString number_text(double value)
{
    const double magnitude = std::fabs(value);
    // Zero needs its own test, as it lies below the 1e-4 bound. The bounds also keep fixed text
    // well within the buffer.
    const bool fixed = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    std::array<char, 64> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    // to_chars writes 3.0 as "3", hence the added ".0"; exponent text such as "5e-05" is left
    // alone.
    if (fixed && !text.contains(u'.'))
        text += QLatin1String(".0");
    return text;
}

QString plain_number_text(double value)
{
    QString text = number_text(value);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

QString factor_text(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> parse_decimal(const QString &text)
{
    const QByteArray latin1 = text.trimmed().toLatin1();
    const std::string_view s(latin1.constData(), size_t(latin1.size()));
    // This check turns away "inf" and "nan", which from_chars would accept, and the empty text, on
    // which s.front() would be invalid.
    if (!is_decimal_number(s))
        return std::nullopt;
    // from_chars takes no leading '+'.
    const std::string_view digits = s.front() == '+' ? s.substr(1) : s;
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A well-formed number out of a double's range, such as "1e999", ends here as none.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

QString two_decimals_text(double value)
{
    std::array<char, 512> buffer; // room for any double in fixed notation
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, kDecimali);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString area_text(const QString &text)
{
    const std::optional<double> value = parse_decimal(text);
    return value ? two_decimals_text(*value) : text;
}
