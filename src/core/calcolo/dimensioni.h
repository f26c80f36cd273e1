#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A closure's width and height as the invoice gives them, whole numbers in
// one unit, and the area they make in m², rounded half up to the hundredth:
// 120 × 150 cm is 1.80, 95 × 190 cm 1.81, 50 × 25 cm 0.13.
struct Dimensioni
{
    int larghezza = 0;
    int altezza = 0;
    // "cm" or "mm", as the unit list names it.
    QString unita;

    bool operator==(const Dimensioni &other) const;
};

// The units the form offers, its default first.
const QStringList &unita_dimensioni();
// The largest side in a unit: 1000 cm, 10000 mm; 0 for an unknown unit.
int lato_massimo(const QString &unita);
// A side as typed: a whole number from 1 to the unit's largest; none else.
std::optional<int> lato_dimensione(const QString &text, const QString &unita);
// The area in hundredths of m², half up; none for an unknown unit.
std::optional<qint64> area_centesimi(const Dimensioni &dimensioni);
// The area as the area field shows it, "1.80"; empty for an unknown unit.
QString area_dimensioni(const Dimensioni &dimensioni);
// "120 × 150 cm"
QString dimensioni_text(const Dimensioni &dimensioni);
