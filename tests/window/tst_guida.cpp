#include "guida.h"
#include "testsupport.h"
#include "widget.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include <hb.h>

// The manual inside the program: F1 in the form and "?" in the job panel
// open it, built in, with its pictures; "Informazioni su Velandra" names
// the version, the data's date and the sources and libraries' licences.
class TestGuida : public QObject
{
    Q_OBJECT

    static GuidaWindow *shown_guida()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *guida = qobject_cast<GuidaWindow *>(top); guida && guida->isVisible())
                return guida;
        return nullptr;
    }

private slots:
    void cleanup()
    {
        if (GuidaWindow *guida = shown_guida())
            guida->close();
        QTRY_VERIFY(!shown_guida());
    }

    void opens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("F1 in the area field") << "F1";
        QTest::newRow("? in the job panel") << "?";
    }

    void opens()
    {
        QFETCH(QString, how);
        FixtureWindow fx;
        fx.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window));
        if (how == "F1") {
            fx.window.activateWindow();
            fx.window.lineEdit_SUP->setFocus();
            QTest::keyClick(fx.window.lineEdit_SUP, Qt::Key_F1);
        } else {
            auto *button = fx.window.findChild<QToolButton *>("toolButton_GUIDA");
            QVERIFY(button);
            QCOMPARE(button->text(), "?");
            button->click();
        }
        QTRY_VERIFY(shown_guida());
        auto *text = shown_guida()->findChild<QTextBrowser *>("textBrowser_Guida");
        QVERIFY(text);
        const QString plain = text->toPlainText();
        QVERIFY2(plain.startsWith("Velandra – Manuale d'uso"), qPrintable(plain.left(80)));
        QVERIFY2(plain.contains("Calcola"), "the manual explains the form");
        // The pictures are built in as well: the first one loads.
        const QRegularExpression picture(R"(!\[[^\]]*\]\((immagini/[^)]+\.png)\))");
        QFile manuale(":/docs/manuale.md");
        QVERIFY(manuale.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch first = picture.match(QString::fromUtf8(manuale.readAll()));
        QVERIFY(first.hasMatch());
        QVERIFY2(QFile::exists(":/docs/" + first.captured(1)), qPrintable(first.captured(1)));
        // A second request brings the same window forward.
        GuidaWindow::open_guida(&fx.window);
        int count = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            count += qobject_cast<GuidaWindow *>(top) && top->isVisible();
        QCOMPARE(count, 1);
    }

    void headingAnchor_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("apostrophe") << "Recupero dopo un'interruzione"
                                    << "recupero-dopo-uninterruzione";
        QTest::newRow("commas") << "Calcola, Pulisci e Salva"
                                << "calcola-pulisci-e-salva";
        QTest::newRow("accents kept") << "Perché è così"
                                      << "perché-è-così";
    }

    void headingAnchor()
    {
        QFETCH(QString, heading);
        QFETCH(QString, anchor);
        QCOMPARE(GuidaWindow::heading_anchor(heading), anchor);
    }

    // Every link of the index leads to a heading, and following one shows it.
    void indexLinks()
    {
        GuidaWindow guida;
        auto *text = guida.findChild<QTextBrowser *>("textBrowser_Guida");
        QVERIFY(text);
        QSet<QString> anchors;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                anchors << GuidaWindow::heading_anchor(block.text());
        QFile manuale(":/docs/manuale.md");
        QVERIFY(manuale.open(QIODevice::ReadOnly));
        const QString markdown = QString::fromUtf8(manuale.readAll());
        int links = 0;
        for (const QRegularExpressionMatch &link :
             QRegularExpression(R"(\]\(#([^)]+)\))").globalMatch(markdown)) {
            ++links;
            QVERIFY2(anchors.contains(link.captured(1)), qPrintable(link.captured(1)));
        }
        QVERIFY(links > 0);
        // Every heading shows with its text: a stray "<nome>" would be taken
        // for markup and swallow what follows.
        QStringList written;
        for (const QString &line : markdown.split(u'\n'))
            if (line.startsWith(u'#'))
                written << line.section(u' ', 1);
        QStringList shown;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                shown << block.text();
        QCOMPARE(shown, written);
        emit text->anchorClicked(QUrl("#pratiche-recenti"));
        QCOMPARE(text->textCursor().block().text(), "Pratiche recenti");
    }

    void informazioni()
    {
        const QString text = GuidaWindow::informazioni_text();
        QVERIFY(text.contains("Velandra 2.25"));
        // The data's date, of the last change to the database's source, as
        // git gave it at configure time; outside a checkout it is not known.
        const QRegularExpression date("Dati di riferimento</b> del "
                                      "(\\d\\d/\\d\\d/20\\d\\d|data non nota):");
        QVERIFY2(date.match(text).hasMatch(), qPrintable(text));
        for (const char *licence : {"CC BY (Fonte: ISTAT)", "CC BY 4.0 (Fonte: ANPR)", "(LGPL 3)",
                                    "(pubblico dominio)", "(licenza MIT nella forma \"Old MIT\")",
                                    "il profilo di colore sRGB di icc-profiles-free (licenza zlib)",
                                    "DejaVu Sans (licenza Bitstream Vera"})
            QVERIFY2(text.contains(licence), licence);
        // The subsetter the PDFs' fonts go through, as the program links it.
        QVERIFY(text.contains(QStringLiteral("HarfBuzz %1 (licenza MIT")
                                  .arg(QString::fromLatin1(hb_version_string()))));
    }
};

QTEST_MAIN(TestGuida)
#include "tst_guida.moc"
