#pragma once

#include <QString>

#include <optional>

// Numbers as the form shows and reads them. None of these depends on the
// process locale: the point is always ".".

// The decimals a number field keeps, and every area shown.
constexpr int kDecimali = 2;

// Shortest text that reads back as the same double, with at least one digit
// after the point; exponent form below 1e-4 and from 1e16 up ("3.0", "5e-05").
QString number_text(double value);
// The same without a trailing ".0", as a message or the portal writes a
// number: "0", "7", "0.455", "2.4".
QString plain_number_text(double value);
// As the reference tables give a factor, and as the declaration and its
// checks write one: 3507, 1.36, 1; Qt's shortest form, which reads back as
// the same double.
QString factor_text(double value);
// The whole text, blanks around it ignored, must be a decimal number: optional
// sign, digits with at most one point, optional exponent. Nothing else passes.
std::optional<double> parse_decimal(const QString &text);
// Fixed notation with two decimals, correctly rounded from the exact double.
QString two_decimals_text(double value);
// An area as every place shows it, with two decimals ("1.2" shows as "1.20");
// a text that is no number stays as it is.
QString area_text(const QString &text);
