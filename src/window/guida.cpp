#include "guida.h"

#include "base/version.h"

#include <QDate>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include <hb.h>
#include <sqlite3.h>

namespace {

// The manual and its pictures, built into the program from docs/.
const auto kManuale = QStringLiteral(":/docs/manuale.md");

QString manuale_text()
{
    QFile file(kManuale);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("# Guida non disponibile");
    return QString::fromUtf8(file.readAll());
}

// The reference data's date as dates are written here, 02/01/2027.
QString data_text()
{
    const QString date = QStringLiteral(VELANDRA_DATA_DATE);
    const QDate day = QDate::fromString(date, Qt::ISODate);
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : date;
}

} // namespace

GuidaWindow::GuidaWindow(QWidget *parent)
    : QDialog(parent)
    , m_testo(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("dialog_Guida"));
    setWindowTitle(tr("Guida di Velandra"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_testo->setObjectName(QStringLiteral("textBrowser_Guida"));
    // Links within the manual go to their heading; others open outside.
    m_testo->setOpenLinks(false);
    connect(m_testo, &QTextBrowser::anchorClicked, this, &GuidaWindow::follow);
    m_testo->setSearchPaths({QStringLiteral(":/docs")});
    m_testo->setMarkdown(manuale_text());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *informazioni =
        buttons->addButton(tr("Informazioni su Velandra"), QDialogButtonBox::HelpRole);
    informazioni->setObjectName(QStringLiteral("pushButton_INFORMAZIONI"));
    buttons->button(QDialogButtonBox::Close)->setText(tr("Chiudi"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(informazioni, &QPushButton::clicked, this, &GuidaWindow::show_informazioni);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_testo);
    layout->addWidget(buttons);
    resize(820, 640);
}

void GuidaWindow::open_guida(QWidget *parent)
{
    // One window of the manual, whichever of F1 and "?" asks for it.
    static QPointer<GuidaWindow> guida;
    if (!guida) {
        guida = new GuidaWindow(parent);
        guida->setModal(false);
    }
    guida->show();
    guida->raise();
    guida->activateWindow();
}

QString GuidaWindow::informazioni_text()
{
    return tr("<h3>%1</h3>"
              "<p>Risparmio di energia primaria non rinnovabile per la sostituzione della "
              "chiusura oscurante.</p>"
              "<p><b>Dati di riferimento</b> del %2:<br>"
              "gradi giorno: DPR 26 agosto 1993 n. 412, Allegato A;<br>"
              "comuni e loro nomi di oggi: ISTAT, elenco dei comuni e variazioni "
              "amministrative, licenza CC BY (Fonte: ISTAT); ANPR, archivio dei comuni, "
              "licenza CC BY 4.0 (Fonte: ANPR);<br>"
              "resistenze delle chiusure, trasmittanze e coefficienti: UNI EN ISO 10077-1, "
              "UNI/TS 11300-1 e DM 26/06/2015, come riprodotti nella procedura di calcolo di "
              "Regione Lombardia;<br>"
              "aliquote e aperture del portale: art. 14 DL 63/2013 e leggi di bilancio, "
              "annunci dell'ENEA.</p>"
              "<p><b>Librerie</b>: Qt %3 (LGPL 3), SQLite %4 (pubblico dominio), HarfBuzz %5 "
              "(licenza MIT nella forma \"Old MIT\"); nei PDF, il profilo di colore sRGB di "
              "icc-profiles-free (licenza zlib)"
#ifdef Q_OS_WIN
              "; con Qt, FreeType (FreeType License), HarfBuzz (MIT), libpng (libpng "
              "License), zlib (zlib License), PCRE2 (BSD); il runtime di MinGW-w64 (GPL "
              "con l'eccezione per le librerie di runtime di GCC, e licenze MIT/ZPL)"
#endif
              ".</p>"
              "<p><b>Carattere dei documenti</b>: DejaVu Sans (licenza Bitstream Vera; le "
              "modifiche di DejaVu sono di pubblico dominio).</p>")
        .arg(kProgramTitle, data_text(), QString::fromLatin1(qVersion()),
             QString::fromLatin1(sqlite3_libversion()), QString::fromLatin1(hb_version_string()));
}

QString GuidaWindow::heading_anchor(const QString &heading)
{
    QString anchor;
    for (const QChar c : heading.toLower()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            anchor += c;
        else if (c == u' ')
            anchor += u'-';
    }
    return anchor;
}

void GuidaWindow::follow(const QUrl &link)
{
    if (!link.isRelative() || !link.path().isEmpty()) {
        QDesktopServices::openUrl(link);
        return;
    }
    for (QTextBlock block = m_testo->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0
            && heading_anchor(block.text()) == link.fragment()) {
            QTextCursor at(block);
            // The heading at the top of the view, not just somewhere in it.
            m_testo->moveCursor(QTextCursor::End);
            m_testo->setTextCursor(at);
            return;
        }
    }
}

void GuidaWindow::show_informazioni()
{
    QMessageBox::about(this, tr("Informazioni su Velandra"), informazioni_text());
}
