// The portal's sheet on screen: its rows, what they lack, the rounded saving,
// and the rows copied for a spreadsheet of the desktop's locale.

#include "pratica/dossier.h"
#include "pratica/pratica.h"
#include "schedaportaledialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QTest>

namespace {

// Fields not set here keep their defaults. superficieFinestrata is one of them, so a closure made
// here lacks its protected glazed area until a test fills it in.
Chiusura closure(const QString &superficie, const QString &risparmio, int pezzi)
{
    Chiusura c;
    c.provincia = QStringLiteral("TV");
    c.superficie = superficie;
    c.risparmio = risparmio;
    c.resistenzaFinale = QStringLiteral("0.22");
    c.pezzi = pezzi;
    c.tipoSchermatura = QStringLiteral("Persiana avvolgibile");
    c.installazione = QStringLiteral("Esterna");
    c.esposizione = QStringLiteral("Sud");
    c.modalitaCalcolo = QStringLiteral("Da tabella di riferimento");
    return c;
}

// The decimal separator the sheet's copy must use under the locale the test
// runs in, worked out from the environment, not from Qt.
QChar expected_point()
{
    // An unset LC_ALL reads as an empty text, fails the prefix test and gives the point;
    // it_IT.UTF-8 passes it and gives the comma.
    return qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("it_IT")) ? u',' : u'.';
}

} // namespace

class TestSchedaPortale : public QObject
{
    Q_OBJECT

private slots:
    void showsRowsMissingValuesAndSaving();
    void copiesSelectedRows();
};

void TestSchedaPortale::showsRowsMissingValuesAndSaving()
{
    Pratica pratica;
    pratica.chiusure = {closure("2.40", "38.83", 3), closure("1.50", "38.00", 1)};
    // The first closure alone gets its glazed area, so the label must name row 2 and leave row 1
    // out.
    pratica.chiusure[0].superficieFinestrata = QStringLiteral("1.85");
    SchedaPortaleDialog dialog(pratica, {}, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Scheda per il portale"));
    auto *table = dialog.findChild<QTableView *>(QStringLiteral("tableView_Portale"));
    QVERIFY(table);
    QCOMPARE(table->model()->columnCount(), 11);
    QCOMPARE(table->model()->headerData(10, Qt::Horizontal).toString(),
             QStringLiteral("Meccanismo di regolazione"));
    QCOMPARE(table->model()->rowCount(), 2);
    // Areas are shown for all the pieces of a row: 3 × 2.40 = 7.20 here and 3 × 1.85 = 5.55 in the
    // next column. The second row has one piece and keeps its 1.50.
    QCOMPARE(table->model()->index(0, 3).data().toString(), QStringLiteral("7.20"));
    QCOMPARE(table->model()->index(0, 4).data().toString(), QStringLiteral("5.55"));
    QCOMPARE(table->model()->index(1, 3).data().toString(), QStringLiteral("1.50"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_Mancanti"))->text(),
             QStringLiteral("Manca la superficie finestrata protetta: riga 2"));
    // 3 × 38.83 + 38.00 = 154.49, rounded to the whole kWh.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_RisparmioPortale"))->text(),
             QStringLiteral("2. Risparmio stimato di energia primaria non rinnovabile "
                            "[kWh/anno]: 154 (totale calcolato: 154.49)"));

    // With the last gap filled, a dialog built anew from the same job must show the complete
    // message instead of a list of rows.
    pratica.chiusure[1].superficieFinestrata = QStringLiteral("1.00");
    SchedaPortaleDialog complete(pratica, {}, nullptr);
    QCOMPARE(complete.findChild<QLabel *>(QStringLiteral("label_Mancanti"))->text(),
             QStringLiteral("Tutti i dati richiesti sono presenti"));
}

void TestSchedaPortale::copiesSelectedRows()
{
    Pratica pratica;
    pratica.chiusure = {closure("2.40", "38.83", 3), closure("1.50", "38.00", 1)};
    SchedaPortaleDialog dialog(pratica, {}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = dialog.findChild<QTableView *>(QStringLiteral("tableView_Portale"));
    table->setFocus();
    // One cell of the second row selects the whole row for copying.
    table->selectionModel()->select(table->model()->index(1, 2), QItemSelectionModel::Select);
    // Emptied first, so that the text compared below can come from this copy alone and not from
    // something left there earlier.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(table, QKeySequence::Copy);
    const QString point(expected_point());
    // The row keeps its sheet number 2 although it is copied alone. Values that closure() leaves
    // out stay as empty fields, so both lines have ten tabs and the cells fall under their
    // headers. The separator follows the locale: 1,50 with a comma, 1.50 with a point.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "#\tTipo schermatura\tInstallazione\tSuperficie schermatura [m²]\t"
             "Superficie finestrata protetta [m²]\tResistenza termica supplementare (Rsupp) "
             "[Km²/W]\tEsposizione\tModalità di calcolo\tFattore di trasmissione solare (gtot)\t"
             "Materiale schermature\tMeccanismo di regolazione\n"
             "2\tPersiana avvolgibile\tEsterna\t1"
                 + point + "50\t\t0" + point + "22\tSud\tDa tabella di riferimento\t\t\t\n");
}

// The class is defined in this source file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestSchedaPortale)
#include "tst_schedaportale.moc"
