#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Reads one JSON object's values, keeping the first fault as the reason, in
// Italian and starting with a capital; `where` names the object in it
// ("nella chiusura 3"). Each read after a fault does nothing.
class JsonReader
{
public:
    JsonReader(const QJsonObject &json, QString where, QString *error);

    bool ok() const { return m_ok; }
    bool has(const char *key) const { return m_json.contains(QLatin1String(key)); }

    // A text; with `number`, one that reads as a number.
    void text(const char *key, QString *out, bool number = false);
    void number(const char *key, double *out);
    void whole_number(const char *key, int *out, int minimum, int maximum);
    void boolean(const char *key, bool *out);
    void array(const char *key, QJsonArray *out);

    // Null, or a value the read function takes; `kind` names what it must be.
    template<typename T, typename Read>
    void nullable(const char *key, std::optional<T> *out, const QString &kind, Read read)
    {
        const QJsonValue value = find(key);
        if (!m_ok || value.isNull())
            return;
        *out = read(value);
        if (!*out)
            fail(QStringLiteral("il campo «%1» %2 non è %3.")
                     .arg(QLatin1String(key), m_where, kind));
    }

    void fail(const QString &reason);

private:
    QJsonValue find(const char *key);

    QJsonObject m_json;
    QString m_where;
    QString *m_error;
    bool m_ok = true;
};
