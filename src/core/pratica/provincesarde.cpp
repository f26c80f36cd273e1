#include "pratica/provincesarde.h"

#include "base/namesearch.h"

#include <array>

namespace {

struct ProvinciaSarda
{
    // The name as the hint writes it, with its preposition.
    const char *diNome;
    // Every name and abbreviation a technician may type for it.
    std::array<const char *, 4> nomi;
    // The province of the reference data that holds its municipalities
    // (checked against Olbia, Tortolì, Sanluri and Carbonia), and the one that
    // held them until the provinces of 2005.
    const char *sotto;
    const char *prima;
};

constexpr std::array kProvinceSarde{
    ProvinciaSarda{"della Gallura Nord-Est Sardegna",
                   {"Gallura Nord-Est Sardegna", "OT", "Gallura", "Olbia-Tempio"},
                   "SS",
                   "SS"},
    ProvinciaSarda{"dell'Ogliastra", {"Ogliastra", "OG", nullptr, nullptr}, "NU", "NU"},
    ProvinciaSarda{"del Medio Campidano", {"Medio Campidano", "VS", nullptr, nullptr}, "SU", "CA"},
    ProvinciaSarda{
        "del Sulcis Iglesiente", {"Sulcis Iglesiente", "CI", "Sulcis", nullptr}, "SU", "CA"},
};

QString avviso(const ProvinciaSarda &provincia)
{
    return QStringLiteral("I comuni %1 si trovano sotto %2")
        .arg(QString::fromUtf8(provincia.diNome), QLatin1String(provincia.sotto));
}

} // namespace

std::optional<QString> avviso_provincia_sarda(const QString &typed)
{
    const QString key = search_key(typed);
    for (const ProvinciaSarda &provincia : kProvinceSarde)
        for (const char *nome : provincia.nomi)
            if (nome && !key.isEmpty() && search_key(QString::fromUtf8(nome)) == key)
                return avviso(provincia);
    return std::nullopt;
}

QStringList avvisi_province_sarde(const QString &provincia)
{
    QStringList avvisi;
    for (const ProvinciaSarda &sarda : kProvinceSarde)
        if (provincia == QLatin1String(sarda.sotto) || provincia == QLatin1String(sarda.prima))
            avvisi << avviso(sarda);
    return avvisi;
}
