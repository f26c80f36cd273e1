// The municipality field alone, on a list of its own with no window and no
// database: what each entry carries, and what settling a typed text returns.

#include "comunefield.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QList<Comune> kComuni = {
    {"Milano", 2404, "E"},      {"Bollate", 2000.0, "E"}, {"Nebbiosa", "tanti", "F"},
    {"Vuota", QVariant(), "F"}, {"Sant'Elia", 4000, "F"},
};

// Answers each message box shown while it lives, noting its text and parent.
class BoxCatcher
{
public:
    BoxCatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts.append(box->text());
            parents.append(box->parentWidget());
            box->done(QMessageBox::Ok);
        });
        m_timer.start();
    }
    QStringList texts;
    QList<QWidget *> parents;

private:
    QTimer m_timer;
};

} // namespace

class TestComuneField : public QObject
{
    Q_OBJECT

    // A form of one editable list, as a window holds it.
    std::unique_ptr<QWidget> m_form;
    QComboBox *m_list = nullptr;
    ComuneField *m_field = nullptr;

private slots:
    void init()
    {
        m_form = std::make_unique<QWidget>();
        m_list = new QComboBox(m_form.get());
        m_list->setEditable(true);
        m_field = new ComuneField(m_list);
        m_field->show_comuni(kComuni);
    }

    void cleanup() { m_form.reset(); }

    // The stored values come back as the table gave them, of whatever type:
    // the calculation and the report decide what a text or a NULL means.
    void chosenCarriesTheStoredValues_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < kComuni.size(); ++i)
            QTest::newRow(qPrintable(kComuni[i].name)) << i + 1;
    }

    void chosenCarriesTheStoredValues()
    {
        QFETCH(int, index);
        m_list->setCurrentIndex(index);
        const std::optional<Comune> chosen = m_field->chosen_comune();
        QVERIFY(chosen);
        const Comune &stored = kComuni[index - 1];
        QCOMPARE(chosen->name, stored.name);
        QCOMPARE(chosen->degreeDays.metaType(), stored.degreeDays.metaType());
        QCOMPARE(chosen->degreeDays, stored.degreeDays);
        QCOMPARE(chosen->zone, stored.zone);
    }

    // The capital is no municipality; a list filled again keeps nothing of
    // the one before.
    void capitalAndRefill()
    {
        m_list->setCurrentIndex(1);
        m_field->show_comuni({{"Bollate", QVariant(), QVariant()}, {"Milano", 1, "A"}});
        QCOMPARE(m_list->currentIndex(), 0);
        QCOMPARE(m_field->chosen_comune(), std::nullopt);
        m_list->setCurrentIndex(1);
        QVERIFY(!m_field->chosen_comune()->degreeDays.isValid());
        QVERIFY(!m_field->chosen_comune()->zone.isValid());
    }

    // settle() tells its caller whether it stopped on a box, which then
    // belongs to the list's window.
    void settleReturnsWhetherItStopped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("boxText");
        QTest::newRow("whole name") << "BOLLATE"
                                    << "Bollate" << true << "";
        QTest::newRow("part of one") << "ebbio"
                                     << "Nebbiosa" << true << "";
        QTest::newRow("apostrophe") << "sant'e"
                                    << "Sant'Elia" << true << "";
        QTest::newRow("nothing typed") << ""
                                       << "Capoluogo di provincia" << true << "";
        QTest::newRow("several")
            << "an"
            << "Capoluogo di provincia" << false
            << "Più comuni della provincia contengono «an»: sceglilo dall'elenco.";
        QTest::newRow("none") << "Roma"
                              << "Capoluogo di provincia" << false
                              << "Nessun comune della provincia corrisponde a «Roma».";
    }

    void settleReturnsWhetherItStopped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(bool, settled);
        QFETCH(QString, boxText);
        BoxCatcher boxes;
        m_list->setEditText(typed);
        QCOMPARE(m_field->settle(), settled);
        QCOMPARE(m_list->currentText(), entry);
        QCOMPARE(m_list->itemText(m_list->currentIndex()), entry);
        QCOMPARE(boxes.texts, boxText.isEmpty() ? QStringList() : QStringList{boxText});
        QCOMPARE(boxes.parents, QList<QWidget *>(boxes.texts.size(), m_form.get()));
    }

    // The popup lists the names that start with the typed text before those
    // that only contain it, each group in table order, and highlights the
    // first, unless the text spells a name.
    void suggestionsRankPrefixesFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("prefix before inside") << "san" << QStringList{"San Biagio di Callalta",
                                                                      "San Fiorano",
                                                                      "San Fior",
                                                                      "Santa Lucia di Piave",
                                                                      "Caerano di San Marco",
                                                                      "Godega di Sant'Urbano",
                                                                      "Resana"}
                                              << "San Biagio di Callalta";
        QTest::newRow("case and accents folded")
            << "SANTÀ" << QStringList{"Santa Lucia di Piave"} << "Santa Lucia di Piave";
        QTest::newRow("none starts with it")
            << "an" << QStringList{"Caerano di San Marco",   "Godega di Sant'Urbano", "Resana",
                                   "San Biagio di Callalta", "San Fiorano",           "San Fior",
                                   "Santa Lucia di Piave"}
            << "Caerano di San Marco";
        QTest::newRow("the name spelled, though not first")
            << "san fior" << QStringList{"San Fiorano", "San Fior"} << "San Fior";
    }

    void suggestionsRankPrefixesFirst()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, highlighted);
        QList<Comune> comuni;
        for (const char *name :
             {"Caerano di San Marco", "Godega di Sant'Urbano", "Resana", "San Biagio di Callalta",
              "San Fiorano", "San Fior", "Santa Lucia di Piave"})
            comuni.append({name, 2400, "E"});
        m_field->show_comuni(comuni);
        activate(*m_form);
        QVERIFY(type_in_list(m_list, typed, Qt::Key_unknown));
        const QAbstractItemView *popup = m_list->completer()->popup();
        QVERIFY(popup->isVisible());
        QStringList rows;
        for (int row = 0; row < popup->model()->rowCount(); ++row)
            rows.append(popup->model()->index(row, 0).data().toString());
        QCOMPARE(rows, shown);
        QCOMPARE(popup->currentIndex().data().toString(), highlighted);
        // Return takes the highlighted name.
        QTest::keyClick(m_list->completer()->popup(), Qt::Key_Return);
        QCOMPARE(m_list->currentText(), highlighted);
        QCOMPARE(m_field->chosen_comune()->name, highlighted);
    }
};

QTEST_MAIN(TestComuneField)
#include "tst_comunefield.moc"
