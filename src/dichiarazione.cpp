#include "dichiarazione.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// The job's own lines, each only where it is filled in.
QStringList job_lines(const Pratica &pratica)
{
    QStringList lines;
    const std::pair<const char *, QString> fields[] = {
        {"Committente: ", pratica.committente},
        {"Immobile: ", pratica.immobile},
        {"Dichiarante: ", pratica.dichiarante},
    };
    for (const auto &[label, value] : fields)
        if (!value.trimmed().isEmpty())
            lines << QString::fromUtf8(label) + value.trimmed();
    return lines;
}

QStringList total_lines(const Pratica &pratica)
{
    return {QStringLiteral("Numero di chiusure oscuranti: %1").arg(pratica.chiusure.size()),
            QStringLiteral("Risparmio totale di energia primaria non rinnovabile [kWh/anno]: ")
                + cents_text(total_cents(pratica.chiusure))};
}

bool is_rule(const QString &line)
{
    return !line.isEmpty()
           && (line == QString(line.size(), u'*') || line == QString(line.size(), u'_'));
}

QString paragraph(const QString &text, const char *style = "")
{
    return QStringLiteral("<p style=\"%1\">%2</p>")
        .arg(QString::fromLatin1(style), text.toHtmlEscaped());
}

// A closure's block as a framed table: the heading, then its lines without
// the text's rules, the result set apart in bold.
QString chiusura_html(const Chiusura &c, int number)
{
    const QStringList lines = chiusura_lines(c, number);
    QString html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"6\" style=\"border-collapse: collapse; "
                                  "margin-top: 12px\">");
    html += QStringLiteral("<tr><td style=\"background-color: #e8e8e8\"><b>%1</b></td></tr>")
                .arg(lines.first().toHtmlEscaped());
    QString body;
    // The result is the line between the two rules of underscores.
    bool inResult = false;
    for (const QString &line : lines.mid(1)) {
        if (is_rule(line)) {
            inResult = line.startsWith(u'_') ? !inResult : inResult;
            continue;
        }
        if (line.isEmpty() || line == QLatin1String("DATI INSERITI:"))
            continue;
        body += inResult ? paragraph(line, "font-weight: bold; margin-top: 6px")
                           : paragraph(line, "margin: 0");
    }
    html += QStringLiteral("<tr><td>%1</td></tr></table>").arg(body);
    return html;
}

QString dichiarazione_html(const Pratica &pratica, const QDate &date)
{
    QString html = QStringLiteral("<html><body style=\"font-size: 10pt\">"
                                  "<h2>Dichiarazione del risparmio di energia primaria</h2>");
    for (const QString &line : job_lines(pratica))
        html += paragraph(line, "margin: 0");
    for (int i = 0; i < pratica.chiusure.size(); ++i)
        html += chiusura_html(pratica.chiusure[i], i + 1);
    html += QStringLiteral("<table width=\"100%\" border=\"2\" cellspacing=\"0\" cellpadding=\"8\" "
                           "style=\"border-collapse: collapse; margin-top: 18px\"><tr><td>");
    for (const QString &line : total_lines(pratica))
        html += paragraph(line, "font-weight: bold; margin: 0");
    html += QStringLiteral("</td></tr></table>");
    const QStringList closing = closing_lines(date);
    html += paragraph(closing.first(), "margin-top: 24px");
    html += paragraph(closing.last(), "margin-top: 12px");
    // Room to sign, above the line.
    html += QStringLiteral("<p style=\"margin-top: 60px\">%1</p>").arg(QString(40, u'_'));
    return html + QStringLiteral("</body></html>");
}

} // namespace

QString dichiarazione_text(const Pratica &pratica, const QDate &date)
{
    QStringList lines = job_lines(pratica);
    if (!lines.isEmpty())
        lines << QString();
    for (int i = 0; i < pratica.chiusure.size(); ++i)
        lines << chiusura_lines(pratica.chiusure[i], i + 1) << QString();
    const QString equals(76, u'=');
    lines << equals << total_lines(pratica) << equals << closing_lines(date);
    return lines.join(u'\n') + u'\n';
}

QByteArray dichiarazione_pdf(const Pratica &pratica, const QDate &date)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // No margins of the writer's own: printing a document adds 2 cm on
        // every side, and the page numbers.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("Dichiarazione"));
        writer.setCreator(QStringLiteral("Velandra"));
        QTextDocument document;
        document.setHtml(dichiarazione_html(pratica, date));
        document.print(&writer);
    }
    return bytes;
}
