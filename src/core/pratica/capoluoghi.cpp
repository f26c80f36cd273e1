/*
 * Loads the capitals from the reference data and picks the one that a closure's degree days came
 * from. The list from capoluoghi goes into capoluogo_chiusura, where an empty string means that no
 * capital is to be named; capoluogo_text adds its prefix to whatever it gets, so that empty result
 * has to be tested before it.
 */
#include "pratica/capoluoghi.h"

#include "base/database.h"
#include "pratica/chiusura.h"

namespace {

// More rows than provinces, so that a table out of all proportion is not read
// whole.
constexpr int kMaxRighe = 1000;

} // namespace

QList<Capoluogo> capoluoghi(sqlite3 *db)
{
    QString error;
    const auto rows = select_rows(db, "SELECT Provincia, Capoluogo, GradiGiorno FROM Provincie", {},
                                  kMaxRighe, &error);
    QList<Capoluogo> found;
    if (!rows)
        return found;
    for (const QVariantList &row : *rows) {
        const QString nome = row.value(1).toString().trimmed();
        const std::optional<double> gradiGiorno = stored_value_number(row.value(2));
        if (!nome.isEmpty() && gradiGiorno)
            found.append({row.value(0).toString(), nome, *gradiGiorno});
    }
    return found;
}

QString capoluogo_chiusura(const Chiusura &chiusura, const QList<Capoluogo> &capoluoghi)
{
    if (!chiusura.comune.isEmpty())
        return QString();
    // The first row of the province decides, and the degree days must match exactly, with no
    // tolerance.
    for (const Capoluogo &capoluogo : capoluoghi)
        if (capoluogo.provincia == chiusura.provincia)
            return capoluogo.gradiGiorno == chiusura.gradiGiorno ? capoluogo.nome : QString();
    return QString();
}

QString capoluogo_text(const QString &nome)
{
    return QStringLiteral("capoluogo di provincia, ") + nome;
}
