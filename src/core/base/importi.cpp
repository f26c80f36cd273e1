/*
 * Converts between money as people write it and whole cents, with integers all the way.
 * read_importo strips a euro sign, decides which separator marks the decimals and which groups
 * thousands, has euros() read the whole part and adds the cents; a refusal puts its sentence in
 * *motivo and returns nothing. importo_text goes the other way, and importo_euro_text also
 * supplies the maximum quoted in a refusal.
 */
#include "base/importi.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr QChar kEuro = u'€';

bool all_digits(QStringView text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    // Empty counts as not digits, which is how euros() refuses an empty text or an empty group.
    return !text.isEmpty();
}

// Whole euros, written plainly or grouped in thousands by `group`
// ("12.345"); none for anything else, or above the largest amount.
std::optional<qint64> euros(QStringView text, QChar group)
{
    const QList<QStringView> groups = text.split(group);
    // Once a separator occurs, the first group may have up to three digits and the later ones need
    // exactly three: "1.23.456" fails. Without one, the single group may have any length.
    if (groups.size() > 1) {
        if (groups.first().size() > 3)
            return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3)
                return std::nullopt;
    }
    qint64 value = 0;
    for (QStringView digits : groups) {
        if (!all_digits(digits))
            return std::nullopt;
        for (QChar c : digits) {
            value = value * 10 + (c.unicode() - u'0');
            // Stopping here keeps a long run of digits from overflowing; the caller applies the
            // exact limit to the cents.
            if (value > kMaxImportoCents)
                return value;
        }
    }
    return value;
}

QString example()
{
    return QStringLiteral("per esempio 12.345,67");
}

} // namespace

std::optional<qint64> read_importo(const QString &text, QString *motivo)
{
    QString amount = text.trimmed();
    if (amount.startsWith(kEuro))
        amount = amount.mid(1).trimmed();
    else if (amount.endsWith(kEuro))
        amount.chop(1);
    amount = amount.trimmed();
    const auto refuse = [&](const QString &why) -> std::optional<qint64> {
        *motivo = why;
        return std::nullopt;
    };
    const auto notAnAmount = [&] {
        return refuse(
            QStringLiteral("«%1» non è un importo in euro (%2).").arg(text.trimmed(), example()));
    };
    const qsizetype lastPoint = amount.lastIndexOf(u'.');
    const qsizetype lastComma = amount.lastIndexOf(u',');
    const qsizetype last = std::max(lastPoint, lastComma);
    // Both views point into amount, which must not change from here on.
    QStringView whole = amount;
    QStringView decimals;
    QChar group = u'.';
    if (lastPoint >= 0 && lastComma >= 0) {
        // Both: the last one separates the cents, the other the thousands.
        group = last == lastPoint ? u',' : u'.';
        whole = QStringView(amount).first(last);
        decimals = QStringView(amount).mid(last + 1);
    } else if (last >= 0) {
        const QChar separator = amount[last];
        const QStringView after = QStringView(amount).mid(last + 1);
        const QStringView before = QStringView(amount).first(last);
        // Used more than once, it can only group thousands.
        if (amount.count(separator) == 1) {
            // "1.234" is refused as ambiguous. "0.234" and "1234.567" cannot be grouped thousands,
            // so they go on as decimals and fail for having more than two.
            const bool couldGroup =
                after.size() == 3 && before.size() >= 1 && before.size() <= 3 && before != u"0";
            if (couldGroup)
                return refuse(QStringLiteral("«%1» è ambiguo: migliaia o decimali? Scrivere "
                                             "anche i centesimi, %2.")
                                  .arg(text.trimmed(), example()));
            whole = before;
            decimals = after;
            group = separator == u'.' ? u',' : u'.';
        } else {
            group = separator;
        }
    }
    if (last >= 0 && whole.isEmpty())
        return notAnAmount();
    // "12," leaves decimals empty but not null and is refused here; an amount without a decimal
    // separator leaves it null and passes.
    if (!decimals.isNull() && (!all_digits(decimals)))
        return notAnAmount();
    if (decimals.size() > 2)
        return refuse(QStringLiteral("«%1» ha più di due decimali.").arg(text.trimmed()));
    const std::optional<qint64> value = euros(whole, group);
    if (!value)
        return notAnAmount();
    qint64 cents = *value * 100;
    // A single decimal means tens of cents: "12,5" gives 1200 + 50, "12,05" gives 1200 + 5.
    if (!decimals.isEmpty())
        cents += qint64(decimals.toInt()) * (decimals.size() == 1 ? 10 : 1);
    if (*value > kMaxImportoCents || cents > kMaxImportoCents)
        return refuse(QStringLiteral("«%1» supera il massimo di %2.")
                          .arg(text.trimmed(), importo_euro_text(kMaxImportoCents)));
    return cents;
}

QString importo_text(qint64 cents)
{
    const bool negative = cents < 0;
    // Negating as unsigned gives the right magnitude even for the lowest qint64, whose negation
    // would overflow.
    const quint64 magnitude = negative ? 0 - quint64(cents) : quint64(cents);
    QString digits = QString::number(magnitude / 100);
    // Working from the right leaves the positions still to come unchanged: 1234567 becomes
    // 1234.567, then 1.234.567.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return (negative ? QStringLiteral("-") : QString()) + digits + u','
           + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
}

QString importo_euro_text(qint64 cents)
{
    return importo_text(cents) + QStringLiteral(" €");
}
