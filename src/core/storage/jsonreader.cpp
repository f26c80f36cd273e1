/*
 * Each read looks its key up through find, checks the type and only then sets the caller's value.
 * The first fault clears m_ok, which nothing sets again, so a caller can read many fields in a row
 * and ask ok() once at the end.
 */
#include "storage/jsonreader.h"

#include "base/numbers.h"

#include <cmath>

JsonReader::JsonReader(const QJsonObject &json, QString where, QString *error)
    : m_json(json)
    , m_where(std::move(where))
    , m_error(error)
{}

void JsonReader::text(const char *key, QString *out, bool number)
{
    const QJsonValue value = find(key);
    if (!m_ok)
        return;
    if (!value.isString())
        return fail(QStringLiteral("il campo «%1» %2 non è un testo.").arg(key, m_where));
    *out = value.toString();
    // The text is already stored when this fails, so callers must go by ok() and not by the value.
    if (number && !parse_decimal(*out))
        return fail(
            QStringLiteral("il campo «%1» %2 non è un numero: «%3».").arg(key, m_where, *out));
}

void JsonReader::number(const char *key, double *out)
{
    const QJsonValue value = find(key);
    if (!m_ok)
        return;
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return fail(QStringLiteral("il campo «%1» %2 non è un numero.").arg(key, m_where));
    *out = value.toDouble();
}

void JsonReader::whole_number(const char *key, int *out, int minimum, int maximum)
{
    const QJsonValue value = find(key);
    if (!m_ok)
        return;
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number) || number < minimum || number > maximum)
        return fail(QStringLiteral("il campo «%1» %2 non è un numero intero da %3 a %4.")
                        .arg(QLatin1String(key), m_where)
                        .arg(minimum)
                        .arg(maximum));
    *out = int(number);
}

void JsonReader::boolean(const char *key, bool *out)
{
    const QJsonValue value = find(key);
    if (!m_ok)
        return;
    if (!value.isBool())
        return fail(QStringLiteral("il campo «%1» %2 non è vero o falso.").arg(key, m_where));
    *out = value.toBool();
}

void JsonReader::array(const char *key, QJsonArray *out)
{
    const QJsonValue value = find(key);
    if (!m_ok)
        return;
    if (!value.isArray())
        return fail(QStringLiteral("il campo «%1» %2 non è un elenco.").arg(key, m_where));
    *out = value.toArray();
}

void JsonReader::fail(const QString &reason)
{
    // The reason must not be empty, as its first character is taken.
    if (m_ok)
        *m_error = reason.at(0).toUpper() + reason.mid(1);
    m_ok = false;
}

QJsonValue JsonReader::find(const char *key)
{
    // Only an absent key is a fault here: a null is returned, for nullable to accept and the other
    // reads to refuse.
    if (m_ok && !m_json.contains(QLatin1String(key)))
        fail(QStringLiteral("manca il campo «%1» %2.").arg(key, m_where));
    return m_json.value(QLatin1String(key));
}
