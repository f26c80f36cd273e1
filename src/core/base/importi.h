#pragma once

#include <QString>

#include <optional>

// Amounts of money, as whole cents, read and written the Italian way whatever
// the desktop's locale.

// 10.000.000,00 €.
constexpr qint64 kMaxImportoCents = 1'000'000'000;

// Reads euros and cents, at most kMaxImportoCents: "12.345,67", "12345,67",
// "12345.67" and "12,345.67" alike, with or without "€"; a separator followed
// by exactly three digits and nothing else ("1.234", "1,234") could be either
// and is refused. None with the reason (without the field's name) in *motivo.
std::optional<qint64> read_importo(const QString &text, QString *motivo);
// "12.345,67".
QString importo_text(qint64 cents);
// "12.345,67 €".
QString importo_euro_text(qint64 cents);
