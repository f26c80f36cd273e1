// The job file's reader: a written job reads back whole, and each bad or
// impossible file is refused with its reason.

#include "coresupport.h"
#include "samplejob.h"

#include "pratica/chiusura.h"
#include "pratica/pratica.h"
#include "storage/praticafile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// full_job() with its second closure's resistances worked out from Rsh, to
// the same values, and each area from its sizes: 0.25 × 0.04 + 0.09 = 0.10
// and 0.80 × 0.20 + 0.14 = 0.30; 100 × 150 cm and 1000 × 1000 cm.
Pratica computed_job()
{
    // The texts "0.1", "0.3", "1.50" and "100.00" stay as they are, and the calculations are set
    // beside them. That works because a worked-out resistance is compared as a number: the
    // formula's 0.10 agrees with the stored "0.1".
    Pratica job = full_job();
    Chiusura &b = job.chiusure[1];
    // Coefficient and constant are whole thousandths: 250 and 90 stand for 0.25 and 0.09, 800 and
    // 140 for 0.80 and 0.14. The second closure can carry them because both its shutters are
    // «Altra», the type the reader demands for a resistance worked out from Rsh.
    b.calcoloIniziale = CalcoloResistenza{{"elevata", 250, 90, true}, "0.04"};
    b.calcoloFinale = CalcoloResistenza{{"bassa", 800, 140, true}, "0.20"};
    job.chiusure[0].dimensioni = Dimensioni{100, 150, "cm"};
    b.dimensioni = Dimensioni{1000, 1000, "cm"};
    return job;
}

// A job's JSON as version 3 wrote it: one amount and its year in place of
// the payments.
QJsonObject third_version(QJsonObject json, const QJsonValue &spese, const QJsonValue &anno)
{
    // The version number decides which keys are read, so the number and the keys have to change
    // together. The object comes in by value, and the caller's own stays as it was.
    json.remove("pagamenti");
    json["versione"] = 3;
    json["spese"] = spese;
    json["anno_pagamento"] = anno;
    return json;
}

// A job's JSON with one value of one closure set, or removed for undefined.
QJsonObject with_closure_value(QJsonObject json, int index, const char *key,
                               const QJsonValue &value)
{
    // toArray() and toObject() give copies, so the changed closure has to be put back into the
    // array and the array back into the job. Without these steps the JSON would come back
    // unchanged, and a row meant to be bad would hold a good file.
    QJsonArray chiusure = json["chiusure"].toArray();
    QJsonObject closure = chiusure[index].toObject();
    // An absent key and a null one are different faults: «risparmio» taken out is reported as
    // missing, while a null «rendimento» is reported as not a number.
    if (value.isUndefined())
        closure.remove(key);
    else
        closure[key] = value;
    chiusure[index] = closure;
    json["chiusure"] = chiusure;
    return json;
}

} // namespace

// QTest calls the private slots in the order of their declaration: initTestCase() once at the
// start, then the tests, with cleanup() after each test function and each data row. A slot whose
// name ends in _data fills the table for the slot of the same name without it. The tests that
// write share one path in one temporary folder, and count on finding nothing there when they
// start. The folder is deleted together with the object.
class TestPraticaFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString path() const { return m_folder.filePath("pratica.velandra"); }

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        QVERIFY(m_folder.isValid());
    }

    // Frees the path and its backup for the next test. Some tests put a folder where a file
    // belongs, so both a file removal and rmdir() are tried on each name; the one that does not
    // fit fails without effect. A file left behind would give the next test's first save a
    // previous version to keep, and saveKeepsThePreviousVersion() requires that there be none.
    void cleanup()
    {
        QFile::remove(path());
        QFile::remove(path() + ".bak");
        QDir().rmdir(path());
        QDir().rmdir(path() + ".bak");
    }

    // One version back, whatever the file held; none before the first save.
    void saveKeepsThePreviousVersion()
    {
        QString error;
        Pratica second = full_job();
        second.committente = QStringLiteral("Secondo");
        // Three saves follow at one path. The first finds nothing to keep and makes no backup, the
        // second leaves the first job's bytes under the .bak name, and the third replaces that
        // backup, so that one version back is kept and no more.
        QVERIFY(write_pratica(path(), full_job(), &error));
        QVERIFY(!QFile::exists(path() + ".bak"));
        QVERIFY(write_pratica(path(), second, &error));
        QCOMPARE(file_bytes(path() + ".bak"), full_job_file());
        // This text is not JSON, so a save that had to parse the old file before keeping it would
        // fail here. The old bytes must reach the backup unchanged.
        write_file(path(), "not a job");
        QVERIFY(write_pratica(path(), full_job(), &error));
        QCOMPARE(file_bytes(path() + ".bak"), QByteArray("not a job"));
        QCOMPARE(file_bytes(path()), full_job_file());
    }

    // A previous version that cannot be kept stops the save, which would
    // otherwise lose it.
    void unkeptPreviousVersionStopsTheSave()
    {
        QString error;
        // The first save has to come before the folder is made: with no file at the path there is
        // no previous version to keep, and nothing would stop the second save.
        QVERIFY(write_pratica(path(), full_job(), &error));
        // A folder under the backup's name takes the place that the backup needs. It needs no
        // change of permissions, so it works for root too.
        QVERIFY(QDir().mkdir(path() + ".bak"));
        Pratica second = full_job();
        second.committente = QStringLiteral("Secondo");
        QVERIFY(!write_pratica(path(), second, &error));
        QVERIFY2(error.startsWith("La versione precedente non è stata conservata in "
                                  "pratica.velandra.bak: "),
                 qPrintable(error));
        QCOMPARE(file_bytes(path()), full_job_file());
    }

    // The job the table below spoils, as written, reads back whole.
    void writtenJobReadsBack()
    {
        QString error;
        QVERIFY(write_pratica(path(), full_job(), &error));
        // The bad-file rows are mostly this job with a value changed, so they prove something only
        // if the unchanged job is accepted. QVERIFY2 ends the test with the reader's reason before
        // the empty optional could be dereferenced.
        const std::optional<Pratica> read = read_pratica(path(), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(*read, full_job());
    }

    // The general data, each value set, reads back whole, as the file
    // writes it.
    void generalDataReadsBack()
    {
        Pratica job = full_job();
        job.dati = full_dati();
        // A code whose check character fails is kept as typed.
        job.dati.codiceFiscale = QStringLiteral("rssmra80a01h501v");
        QString error;
        QVERIFY(write_pratica(path(), job, &error));
        // The file is parsed here with Qt alone, apart from the reader, so a writer and a reader
        // that agree on a wrong key or form are still caught.
        const QJsonObject saved = QJsonDocument::fromJson(file_bytes(path())).object();
        QCOMPARE(saved["versione"].toInt(), 4);
        QCOMPARE(saved["codice_fiscale"].toString(), QStringLiteral("rssmra80a01h501v"));
        QCOMPARE(saved["anno_costruzione"].toInt(), 1975);
        QCOMPARE(saved["fine_lavori"].toString(), QStringLiteral("2026-09-16"));
        QCOMPARE(saved["abitazione_principale"].toBool(), true);
        // No separate total: the payments hold the costs.
        QVERIFY(!saved.contains("spese") && !saved.contains("anno_pagamento"));
        const QJsonArray pagamenti = saved["pagamenti"].toArray();
        // The amount is a text in euros with a point and two decimals, 1234567 cents being
        // "12345.67", so no binary fraction can alter it. The payment has a year and no day, and
        // the missing day is written as null.
        QCOMPARE(pagamenti.size(), 1);
        QVERIFY(pagamenti[0].toObject()["data"].isNull());
        QCOMPARE(pagamenti[0].toObject()["anno"].toInt(), 2026);
        QCOMPARE(pagamenti[0].toObject()["importo"].toString(), "12345.67");
        const std::optional<Pratica> read = read_pratica(path(), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(*read, job);

        // Unset, each is null or empty, and reads back unset.
        QVERIFY(write_pratica(path(), full_job(), &error));
        const QJsonObject unset = QJsonDocument::fromJson(file_bytes(path())).object();
        // An absent key gives an undefined value, for which isNull() is false, so this also proves
        // that the writer puts the key in the file. The default passed to toString() for «cap»
        // does the same: a missing key would return "absent" and not the empty text.
        for (const char *key : {"anno_costruzione", "fine_lavori"})
            QVERIFY2(unset[key].isNull(), key);
        QCOMPARE(unset["pagamenti"].toArray(), QJsonArray());
        QCOMPARE(unset["cap"].toString(QStringLiteral("absent")), QString());
        QCOMPARE(*read_pratica(path(), &error), full_job());
    }

    // The year of construction is held to the year the file is opened in.
    void yearOfConstructionAgainstToday()
    {
        // The same bytes are accepted on the first day of 2027 and refused on the last day of
        // 2026: the limit is the year of the day passed in. Passing it keeps the result the same
        // whenever the test is run.
        Pratica job = full_job();
        job.dati.annoCostruzione = 2027;
        QString error;
        const QByteArray bytes = pratica_json(job);
        QVERIFY(pratica_from_json(bytes, &error, QDate(2027, 1, 1)));
        QVERIFY(!pratica_from_json(bytes, &error, QDate(2026, 12, 31)));
        QCOMPARE(error, QStringLiteral("Anno di costruzione: 2027 è dopo l'anno in corso."));
    }

    // Each row holds the bytes of a file and the exact sentence that must refuse it. Rows built
    // from the good job change no more than the fault needs, so that the sentence can only come
    // from that change. One reason is reported at a time, which makes the order of the reader's
    // checks part of the test: a value that breaks two rules has the sentence of the first. The
    // helpers count closures from 0, the sentences from 1.
    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QJsonObject good = QJsonDocument::fromJson(pratica_json(full_job())).object();
        const auto json = [](const QJsonObject &object) { return QJsonDocument(object).toJson(); };
        const auto without = [&](const char *key) {
            QJsonObject changed = good;
            changed.remove(key);
            return json(changed);
        };
        const auto with = [&](const char *key, const QJsonValue &value) {
            QJsonObject changed = good;
            changed[key] = value;
            return json(changed);
        };
        // One closure changed.
        const auto closureNWith = [&](int index, const char *key, const QJsonValue &value) {
            return json(with_closure_value(good, index, key, value));
        };
        // The second closure, with a manual transmittance and typed
        // resistances; the first, of the reference data.
        const auto closureWith = [&](const char *key, const QJsonValue &value) {
            return closureNWith(1, key, value);
        };
        const auto firstWith = [&](const char *key, const QJsonValue &value) {
            return closureNWith(0, key, value);
        };
        // Qt's own description of a JSON fault, with the offset.
        const auto notJson = [](const QByteArray &bytes) {
            // The expected sentence takes the parser's own error text and offset, so the row stays
            // right if Qt words a fault differently; only the sentence around them is fixed here.
            QJsonParseError error;
            QJsonDocument::fromJson(bytes, &error);
            return QStringLiteral("Il file non è un testo JSON valido: %1 (al carattere %2).")
                .arg(error.errorString())
                .arg(error.offset);
        };
        const QByteArray cut = json(good).left(200);
        QTest::newRow("empty") << QByteArray() << notJson(QByteArray());
        QTest::newRow("cut short") << cut << notJson(cut);
        QTest::newRow("plain text")
            << QByteArray("CHIUSURA OSCURANTE N:\n") << notJson("CHIUSURA OSCURANTE N:\n");
        // An array is valid JSON, so it gets past the parser and is refused for not being a job. A
        // wrong or absent «formato» ends in the same sentence.
        QTest::newRow("an array") << QByteArray("[1, 2]")
                                  << "Il file non è una pratica di Velandra.";
        QTest::newRow("another format")
            << with("formato", "altro") << "Il file non è una pratica di Velandra.";
        QTest::newRow("no format")
            << without("formato") << "Il file non è una pratica di Velandra.";
        // The highest version the reader takes is 4, as the sentence says. When the format moves
        // on, both the 5 and the 4 have to move with it, or this row would hold a version that is
        // by then accepted.
        QTest::newRow("newer version")
            << with("versione", 5)
            << "La pratica è nella versione 5 del formato, più recente di quella che questo "
               "programma sa leggere (4): aprila con una versione più recente di Velandra.";
        // The version must be a whole JSON number from 1 up. The text "1" is not converted, and
        // 1.5 is not cut down to 1, which would open the file under the rules of another version.
        QTest::newRow("version as text")
            << with("versione", "1") << "La versione del formato della pratica non è valida.";
        QTest::newRow("version 0")
            << with("versione", 0) << "La versione del formato della pratica non è valida.";
        QTest::newRow("fractional version")
            << with("versione", 1.5) << "La versione del formato della pratica non è valida.";
        QTest::newRow("no client")
            << without("committente") << "Manca il campo «committente» della pratica.";
        QTest::newRow("client as a number")
            << with("committente", 3) << "Il campo «committente» della pratica non è un testo.";
        QTest::newRow("no closures")
            << without("chiusure") << "Manca il campo «chiusure» della pratica.";
        QTest::newRow("closures as an object")
            << with("chiusure", QJsonObject())
            << "Il campo «chiusure» della pratica non è un elenco.";
        QTest::newRow("a closure as a text")
            << with("chiusure", QJsonArray{"x"}) << "La chiusura 1 non è un oggetto.";
        QTest::newRow("result missing") << closureWith("risparmio", QJsonValue::Undefined)
                                        << "Manca il campo «risparmio» nella chiusura 2.";
        // Measures are kept as texts, so that "1.50" keeps both its decimals, and a JSON number is
        // refused even where its value would do. The degree days, the coefficient and the
        // efficiency are the other way round: numbers, not texts.
        QTest::newRow("area as a number")
            << closureWith("superficie", 1.5)
            << "Il campo «superficie» nella chiusura 2 non è un testo.";
        QTest::newRow("result not a number")
            << closureWith("risparmio", "tanto")
            << "Il campo «risparmio» nella chiusura 2 non è un numero: «tanto».";
        QTest::newRow("resistance with a comma")
            << closureWith("resistenza_finale", "0,3")
            << "Il campo «resistenza_finale» nella chiusura 2 non è un numero: «0,3».";
        QTest::newRow("result finer than cents")
            << closureWith("risparmio", "1.005")
            << "Il risparmio nella chiusura 2 non è un numero di kWh al centesimo: «1.005».";
        QTest::newRow("degree days as text")
            << closureWith("gradi_giorno", "2100")
            << "Il campo «gradi_giorno» nella chiusura 2 non è un numero.";
        QTest::newRow("efficiency null")
            << closureWith("rendimento", QJsonValue::Null)
            << "Il campo «rendimento» nella chiusura 2 non è un numero.";
        QTest::newRow("manual switch as text")
            << closureWith("trasmittanza_manuale", "sì")
            << "Il campo «trasmittanza_manuale» nella chiusura 2 non è vero o falso.";
        QTest::newRow("unknown exposure")
            << closureWith("esposizione", "Nordest")
            << "L'esposizione nella chiusura 2 non è tra quelle ammesse: «Nordest».";
        QTest::newRow("province as a number")
            << closureWith("provincia", QJsonValue(1))
            << "Il campo «provincia» nella chiusura 2 non è un testo.";
        // Blanks after the closing brace are valid JSON, so the size is the only thing wrong. The
        // blanks alone reach the limit, and the job before them takes the file over it, however
        // long the job is.
        const QByteArray huge = json(good) + QByteArray(kPraticaMaxBytes, ' ');
        QTest::newRow("too large")
            << huge
            << QStringLiteral("Il file è troppo grande per una pratica (%1 byte; al massimo %2).")
                   .arg(huge.size())
                   .arg(kPraticaMaxBytes);
        // The texts in this row and the next are markers, not contents: badFiles() recognises them
        // and leaves the path empty or makes a folder there, since bytes cannot express either
        // state.
        QTest::newRow("missing") << QByteArray("<missing>") << "Il file non esiste.";
        QTest::newRow("a folder") << QByteArray("<folder>") << "È una cartella, non un file.";

        // Values the form cannot give.
        QTest::newRow("negative area")
            << closureWith("superficie", "-1.45")
            << "La superficie della chiusura 2 non è tra 0 e 100 m²: «-1.45».";
        QTest::newRow("area of 500")
            << closureWith("superficie", "500")
            << "La superficie della chiusura 2 non è tra 0 e 100 m²: «500».";
        QTest::newRow("transmittance above 7")
            << closureWith("trasmittanza", "7.01")
            << "La trasmittanza della chiusura 2 non è tra 0 e 7 W/m²K: «7.01».";
        // Zero lies inside the range from 0 to 7 and is refused by a check of its own: the formula
        // uses 1/U, which has no value there.
        QTest::newRow("transmittance 0")
            << closureWith("trasmittanza", "0.00")
            << "La trasmittanza della chiusura 2 non è maggiore di zero: «0.00».";
        // The range from 0.08 to 0.455 binds typed resistances, and the second closure's count as
        // typed because its shutters are «Altra». The "stored resistance" row at the end of the
        // table shows the same 0.05 getting past this check under a listed type.
        QTest::newRow("typed resistance below its range")
            << closureWith("resistenza_iniziale", "0.05")
            << "La resistenza iniziale della chiusura 2 non è tra 0.08 e 0.455 m²K/W: «0.05».";
        QTest::newRow("typed resistance above its range")
            << closureWith("resistenza_finale", "0.46")
            << "La resistenza finale della chiusura 2 non è tra 0.08 e 0.455 m²K/W: «0.46».";
        // More decimals than a number field keeps.
        QTest::newRow("area finer than the field")
            << closureWith("superficie", "1.505")
            << "La superficie della chiusura 2 ha più di due decimali: «1.505».";
        QTest::newRow("typed transmittance finer than the field")
            << closureWith("trasmittanza", "2.805")
            << "La trasmittanza inserita della chiusura 2 ha più di due decimali: «2.805».";
        QTest::newRow("typed resistance finer than the field")
            << closureWith("resistenza_finale", "0.305")
            << "La resistenza finale della chiusura 2 ha più di due decimali: «0.305».";
        // Equal resistances are refused as well, since the final one must be greater: with 0.1 on
        // both sides the saving would be 0.
        QTest::newRow("resistances the wrong way")
            << closureWith("resistenza_finale", "0.1")
            << "La resistenza iniziale della chiusura 2 non è minore di quella finale: «0.1» e "
               "«0.1».";
        QTest::newRow("no degree days")
            << closureWith("gradi_giorno", 0)
            << "I gradi giorno della chiusura 2 non sono positivi: 0.0.";
        QTest::newRow("negative coefficient")
            << closureWith("coefficiente", -0.5)
            << "Il coefficiente della chiusura 2 non è positivo: -0.5.";
        QTest::newRow("no efficiency") << closureWith("rendimento", 0)
                                       << "Il rendimento della chiusura 2 non è positivo: 0.0.";
        // The value is positive and finite, so it passes the check on the field itself. Multiplied
        // by the other factors, about 366 together, it goes beyond the largest double, near
        // 1.8e308, and an infinite result is no saving.
        QTest::newRow("efficiency out of all proportion")
            << closureWith("rendimento", 1e308)
            << "Il risparmio della chiusura 2 non si può calcolare dai suoi dati.";

        // A saving its own values do not give. The second closure's is 0.02:
        // 100 × 0.39946 × 0.0216 × 0.30000000000000004 × 1415.5 × 5e-05 = 0.0183.
        QTest::newRow("saving off by one cent")
            << closureWith("risparmio", "0.03")
            << "Il risparmio della chiusura 2 non corrisponde ai suoi dati: 0.03 invece di 0.02.";
        QTest::newRow("saving of 9999.99")
            << closureWith("risparmio", "9999.99")
            << "Il risparmio della chiusura 2 non corrisponde ai suoi dati: 9999.99 invece di "
               "0.02.";
        // 0.020 is the same number as 0.02 and passes as whole cents, but the saving is compared
        // as a text with the one the closure's values give, so another spelling is refused.
        QTest::newRow("saving written otherwise")
            << closureWith("risparmio", "0.020")
            << "Il risparmio della chiusura 2 non corrisponde ai suoi dati: 0.020 invece di 0.02.";
        // The dossier's row: pieces, values from their lists, the glazed area.
        const auto notAmong = [](const QString &key, const QString &value) {
            return "Il campo «" + key + "» della chiusura 1 non è tra i valori ammessi: «" + value
                   + "».";
        };
        // The sentence serves the four rows from "pieces 0" on: 0 and 1000 lie just outside the
        // range, 2.5 lies inside it but is not whole, and the text "3" has the right digit in the
        // wrong type.
        const QString badPieces =
            "Il campo «pezzi» nella chiusura 1 non è un numero intero da 1 a 999.";
        QTest::newRow("no pieces") << firstWith("pezzi", QJsonValue::Undefined)
                                   << "Manca il campo «pezzi» nella chiusura 1.";
        QTest::newRow("pieces 0") << firstWith("pezzi", 0) << badPieces;
        QTest::newRow("pieces 1000") << firstWith("pezzi", 1000) << badPieces;
        QTest::newRow("pieces 2.5") << firstWith("pezzi", 2.5) << badPieces;
        QTest::newRow("pieces as text") << firstWith("pezzi", "3") << badPieces;
        QTest::newRow("shutter type outside its list") << firstWith("tipo_schermatura", "Veneziana")
                                                       << notAmong("tipo_schermatura", "Veneziana");
        // The accepted text is «Esterna» with a capital, so the comparison with the list minds
        // case.
        QTest::newRow("installation outside its list")
            << firstWith("installazione", "esterna") << notAmong("installazione", "esterna");
        QTest::newRow("mode outside its list") << firstWith("modalita_calcolo", "A occhio")
                                               << notAmong("modalita_calcolo", "A occhio");
        QTest::newRow("material outside its list")
            << firstWith("materiale", "Vetro") << notAmong("materiale", "Vetro");
        QTest::newRow("mechanism outside its list")
            << firstWith("meccanismo", "Solare") << notAmong("meccanismo", "Solare");
        QTest::newRow("material as a number")
            << firstWith("materiale", 3) << "Il campo «materiale» nella chiusura 1 non è un testo.";
        // The general data: the shape of each value, as its field takes it.
        const auto notA = [](const char *key, const char *what) {
            return QStringLiteral("Il campo «%1» della pratica non è %2.")
                .arg(QLatin1String(key), QString::fromUtf8(what));
        };
        QTest::newRow("no codice fiscale")
            << without("codice_fiscale") << "Manca il campo «codice_fiscale» della pratica.";
        QTest::newRow("codice fiscale as a number")
            << with("codice_fiscale", 743110157) << notA("codice_fiscale", "un testo");
        // Fifteen characters fit neither accepted length. A code of the right shape with a wrong
        // check character is accepted, as generalDataReadsBack() shows, so the shape is what
        // counts here.
        QTest::newRow("codice fiscale of 15 characters")
            << with("codice_fiscale", "RSSMRA80A01H501")
            << "Codice fiscale: «RSSMRA80A01H501» non è un codice fiscale (16 caratteri per una "
               "persona, 11 cifre per una società).";
        QTest::newRow("CAP of 4 digits")
            << with("cap", "3203") << "CAP: «3203» non è un codice di 5 cifre.";
        // A CAP may begin with a zero, which a JSON number cannot keep, so the field has to be a
        // text even where its five digits would survive.
        QTest::newRow("CAP as a number") << with("cap", 32032) << notA("cap", "un testo");
        QTest::newRow("sheet too long")
            << with("foglio", "12345678901")
            << "Foglio: «12345678901» non è un dato catastale (al massimo 10 tra lettere, cifre, "
               "«/» e «-», per esempio 345/2 o .345).";
        QTest::newRow("subaltern with a line break")
            << with("subalterno", "2\n3")
            << "Subalterno: «2\n3» non è un dato catastale (al massimo 10 tra lettere, cifre, "
               "«/» e «-», per esempio 345/2 o .345).";
        const char *year = "un anno di 4 cifre o null";
        QTest::newRow("year of construction as text")
            << with("anno_costruzione", "1975") << notA("anno_costruzione", year);
        QTest::newRow("year of construction of 3 digits")
            << with("anno_costruzione", 975) << notA("anno_costruzione", year);
        QTest::newRow("year of construction 1975.5")
            << with("anno_costruzione", 1975.5) << notA("anno_costruzione", year);
        // 9999 has the four digits the field asks for and fails against the current year.
        // badFiles() passes no day to read_pratica(), so the row needs a year that still lies
        // ahead whenever the test is run.
        QTest::newRow("year of construction in the future")
            << with("anno_costruzione", 9999)
            << "Anno di costruzione: 9999 è dopo l'anno in corso.";
        const char *date = "una data AAAA-MM-GG o null";
        QTest::newRow("end of works the Italian way")
            << with("fine_lavori", "16/09/2026") << notA("fine_lavori", date);
        // The form is right but the day does not exist; it must be refused and not carried over
        // into March.
        QTest::newRow("end of works 31 February")
            << with("fine_lavori", "2026-02-31") << notA("fine_lavori", date);
        QTest::newRow("end of works with a time")
            << with("fine_lavori", "2026-09-16T10:00:00") << notA("fine_lavori", date);
        QTest::newRow("end of works as a number")
            << with("fine_lavori", 20260916) << notA("fine_lavori", date);
        QTest::newRow("end of works in 1999")
            << with("fine_lavori", "1999-12-31")
            << "Fine lavori: la data non è tra il 01/01/2000 e il 31/12/2100.";
        const char *amount = "un importo in euro con due decimali dopo il punto o null";
        QTest::newRow("main home as text")
            << with("abitazione_principale", "sì")
            << "Il campo «abitazione_principale» della pratica non è vero o falso.";
        // The payments, from version 4 on.
        const auto payment = [](const QJsonValue &data, const QJsonValue &anno,
                                const QJsonValue &importo) {
            return QJsonObject{{"data", data}, {"anno", anno}, {"importo", importo}};
        };
        // A sound payment comes first and the faulty one second, so the 2 in the sentences proves
        // that the reader counts the payments and does not call each of them the first.
        const auto withPayment = [&](const QJsonObject &pagamento) {
            return with("pagamenti",
                        QJsonArray{payment(QJsonValue::Null, 2026, "1.00"), pagamento});
        };
        const auto notAPaymentsValue = [](const char *key, const char *what) {
            return QStringLiteral("Il campo «%1» del pagamento 2 non è %2.")
                .arg(QLatin1String(key), QString::fromUtf8(what));
        };
        QTest::newRow("no payments")
            << without("pagamenti") << "Manca il campo «pagamenti» della pratica.";
        QTest::newRow("payments not a list")
            << with("pagamenti", "2026") << "Il campo «pagamenti» della pratica non è un elenco.";
        QTest::newRow("payment not an object")
            << with("pagamenti", QJsonArray{2026}) << "Il pagamento 1 non è un oggetto.";
        QTest::newRow("payment without a year")
            << withPayment({{"data", QJsonValue::Null}, {"importo", "1.00"}})
            << "Manca il campo «anno» del pagamento 2.";
        // The values bring a thousands point, a comma, a single decimal, a minus sign, a sum one
        // cent over ten million and a number in place of a text. QJsonDocument holds an array or
        // an object and not a bare value, so each goes into an array of one to make the row's
        // name.
        for (const QJsonValue &value :
             {QJsonValue("12.345,67"), QJsonValue("12345,67"), QJsonValue("12345.6"),
              QJsonValue("-1.00"), QJsonValue("10000000.01"), QJsonValue(12345.67)})
            QTest::addRow(
                "payment %s",
                qPrintable(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)))
                << withPayment(payment(QJsonValue::Null, 2026, value))
                << notAPaymentsValue("importo", amount);
        QTest::newRow("payment's day in Italian")
            << withPayment(payment("25/11/2026", QJsonValue::Null, "1.00"))
            << notAPaymentsValue("data", "una data AAAA-MM-GG o null");
        QTest::newRow("payment's year as text")
            << withPayment(payment(QJsonValue::Null, "2026", "1.00"))
            << notAPaymentsValue("anno", "un anno o null");
        QTest::newRow("payment of 1999")
            << withPayment(payment("1999-12-31", QJsonValue::Null, "1.00"))
            << "Pagamento 2: 1999 non è un anno dal 2000 al 2100.";
        // A payment has a day, a year or neither. Both together are refused even where they agree,
        // as they do here, so there is never a question of which one counts.
        QTest::newRow("payment with day and year")
            << withPayment(payment("2026-11-25", 2026, "1.00"))
            << "Pagamento 2: ha sia una data sia un anno.";
        // A payment with neither day nor year is the proposal, which a version 3 file with an
        // amount and no year also gives. It may stand once in the list, and the sentence names the
        // second one.
        QTest::newRow("two proposals")
            << with("pagamenti", QJsonArray{payment(QJsonValue::Null, QJsonValue::Null, "1.00"),
                                            payment(QJsonValue::Null, QJsonValue::Null, "2.00")})
            << "Pagamento 2: più di un pagamento senza data né anno.";
        QJsonArray many;
        for (int i = 0; i < 101; ++i)
            many.append(payment(QJsonValue::Null, 2026, "1.00"));
        QTest::newRow("101 payments")
            << with("pagamenti", many) << "La pratica ha 101 pagamenti, più dei 100 che può avere.";
        // Up to version 3, one amount and its year.
        const auto third = [&](const QJsonValue &spese, const QJsonValue &anno) {
            return json(third_version(good, spese, anno));
        };
        QTest::newRow("version 3, costs with a comma")
            << third("12345,67", 2026) << notA("spese", amount);
        QTest::newRow("version 3, year of payment as text")
            << third("1.00", "2026") << notA("anno_pagamento", "un anno o null");
        QTest::newRow("version 3, year of payment 1999")
            << third("1.00", 1999) << "Anno di pagamento: 1999 non è un anno dal 2000 al 2100.";

        const auto badGlazedArea = [](const QString &value) {
            return "La superficie finestrata protetta della chiusura 1 non è un numero maggiore "
                   "di 0 e al massimo 100 m², con al più due decimali: «"
                   + value + "».";
        };
        // 0 is excluded and 100.01 is the nearest two-decimal text over 100; the others have a
        // minus sign, a third decimal, a comma or a word. The empty text is missing from the list
        // because it is accepted: it means that no area is given, as in the second closure of
        // full_job().
        for (const char *value : {"0", "-1.00", "100.01", "1.234", "1,25", "ampia"})
            QTest::addRow("glazed area %s", value)
                << firstWith("superficie_finestrata", value) << badGlazedArea(value);

        // The municipality's other name: a text of a known kind, with the
        // decree's municipality it leads to.
        const auto firstWithOggi = [&](const QJsonValue &nome, const QJsonValue &tipo, int index) {
            // Sets both keys at once, because either one alone is refused as incomplete. The index
            // picks the closure: 0 for the first, whose municipality is «Alfa», or 1 for the
            // second, which has none.
            QJsonObject changed = good;
            QJsonArray chiusure = changed["chiusure"].toArray();
            QJsonObject closure = chiusure[index].toObject();
            closure["comune_oggi"] = nome;
            closure["comune_oggi_tipo"] = tipo;
            chiusure[index] = closure;
            changed["chiusure"] = chiusure;
            return json(changed);
        };
        QTest::newRow("today's name without its kind")
            << firstWith("comune_oggi", "Beta")
            << "Manca il campo «comune_oggi_tipo» nella chiusura 1.";
        QTest::newRow("kind without today's name")
            << firstWith("comune_oggi_tipo", "fusione")
            << "Manca il campo «comune_oggi» nella chiusura 1.";
        QTest::newRow("today's name as a number")
            << firstWithOggi(3, "fusione", 0)
            << "Il campo «comune_oggi» nella chiusura 1 non è un testo.";
        QTest::newRow("today's name empty") << firstWithOggi("", "fusione", 0)
                                            << "Il campo «comune_oggi» della chiusura 1 è vuoto.";
        QTest::newRow("unknown kind") << firstWithOggi("Beta", "gemellaggio", 0)
                                      << notAmong("comune_oggi_tipo", "gemellaggio");
        // The second closure has a province and an empty «comune», so there is no municipality
        // that the other name could lead to.
        QTest::newRow("today's name of the capital")
            << firstWithOggi("Beta", "fusione", 1)
            << "Il campo «comune_oggi» della chiusura 2 non ha il comune a cui porta.";

        // A resistance worked out from Rsh follows from its formula; sizes
        // give their area.
        const QJsonObject computed = QJsonDocument::fromJson(pratica_json(computed_job())).object();
        // These rows start from computed_job(), since full_job() has neither the Rsh calculations
        // nor the sizes, and they change its second closure, which has both.
        const auto computedWith = [&](const char *key, const QJsonValue &value) {
            return json(with_closure_value(computed, 1, key, value));
        };
        QTest::newRow("Rsh above 1")
            << computedWith("rsh_finale", "1.20")
            << "La Rsh della resistenza finale della chiusura 2 non è un numero da 0 a 1 con due "
               "decimali: «1.20».";
        QTest::newRow("Rsh negative")
            << computedWith("rsh_iniziale", "-0.04")
            << "La Rsh della resistenza iniziale della chiusura 2 non è un numero da 0 a 1 con "
               "due decimali: «-0.04».";
        QTest::newRow("Rsh with a comma")
            << computedWith("rsh_finale", "0,20")
            << "La Rsh della resistenza finale della chiusura 2 non è un numero da 0 a 1 con due "
               "decimali: «0,20».";
        // The coefficient multiplies Rsh, so a coefficient of 0 marks a class whose formula takes
        // no Rsh, and the text for it has to be empty. The "0.20" still stored is then the fault.
        QTest::newRow("Rsh for a class that takes none")
            << computedWith("coefficiente_rsh_finale", 0)
            << "La Rsh della resistenza finale della chiusura 2 non è vuota per la classe bassa: "
               "«0.20».";
        QTest::newRow("resistance not its formula's")
            << computedWith("resistenza_finale", "0.31")
            << "La resistenza finale della chiusura 2 non è quella data dalla sua formula: «0.31» "
               "invece di 0.30 (ΔR = 0.80 × 0.20 + 0.14 = 0.30).";
        // Here the formula changes and the resistance stays: 0.80 × 0.20 + 0.15 = 0.31 no longer
        // agrees with the stored 0.3. The sentence reckons with the constant in the file, not with
        // one looked up for the class «bassa».
        QTest::newRow("formula's constant changed")
            << computedWith("costante_rsh_finale", 150)
            << "La resistenza finale della chiusura 2 non è quella data dalla sua formula: «0.3» "
               "invece di 0.31 (ΔR = 0.80 × 0.20 + 0.15 = 0.31).";
        QTest::newRow("class empty")
            << computedWith("permeabilita_finale", "")
            << "La classe di permeabilità della resistenza finale della chiusura 2 è vuota.";
        QTest::newRow("class as a number")
            << computedWith("permeabilita_finale", 3)
            << "Il campo «permeabilita_finale» nella chiusura 2 non è un testo.";
        QTest::newRow("Rsh missing") << computedWith("rsh_finale", QJsonValue::Undefined)
                                     << "Manca il campo «rsh_finale» nella chiusura 2.";
        QTest::newRow("coefficient not whole")
            << computedWith("coefficiente_rsh_finale", 800.5)
            << "Il campo «coefficiente_rsh_finale» nella chiusura 2 non è un numero intero da 0 a "
               "1000.";
        QTest::newRow("confirmation as text")
            << computedWith("formula_confermata_iniziale", "si")
            << "Il campo «formula_confermata_iniziale» nella chiusura 2 non è vero o falso.";
        // A resistance under a listed type is taken as stored, so a calculation beside it would
        // give one number two sources. Only «Altra» may have one.
        QTest::newRow("worked out under a listed type")
            << computedWith("chiusura_finale", "Tenuta")
            << "La resistenza finale della chiusura 2 è calcolata da Rsh, ma il tipo di chiusura "
               "non è «Altra»: «Tenuta».";
        QTest::newRow("sizes not the area")
            << computedWith("larghezza", 999)
            << "Le dimensioni della chiusura 2 non danno la sua superficie: 999 × 1000 cm danno "
               "99.90 m², non «100.00».";
        // A size goes through two checks: a whole number from 1 to 10000, then no more than 1000
        // cm. 2000 passes the first and fails the second, which is reported before the area,
        // although 200 m² would not match that either.
        QTest::newRow("sizes beyond 1000 cm")
            << computedWith("larghezza", 2000)
            << "Le dimensioni della chiusura 2 superano 1000 cm: 2000 × 1000 cm.";
        QTest::newRow("size 0") << computedWith("altezza", 0)
                                << "Il campo «altezza» nella chiusura 2 non è un numero intero da "
                                   "1 a 10000.";
        QTest::newRow("size with decimals")
            << computedWith("altezza", 999.5)
            << "Il campo «altezza» nella chiusura 2 non è un numero intero da 1 a 10000.";
        QTest::newRow("unknown unit")
            << computedWith("unita_dimensioni", "m")
            << "L'unità delle dimensioni della chiusura 2 non è tra quelle ammesse: «m».";
        QTest::newRow("height missing") << computedWith("altezza", QJsonValue::Undefined)
                                        << "Manca il campo «altezza» nella chiusura 2.";

        // A stored resistance is taken as stored, out of the typed range too;
        // only the saving it gives is held to the file's: tc(0.05) 2.59368,
        // tc(0.3) 2.03304; 1.50 × 0.56064 × 0.0216 × 1 × 2404 × 0.8 = 34.9345.
        QTest::newRow("stored resistance")
            << firstWith("resistenza_iniziale", "0.05")
            << "Il risparmio della chiusura 1 non corrisponde ai suoi dati: 24.89 invece di "
               "34.93.";
    }

    // The other name that led to a municipality travels with the job, in
    // today's version, and only where there is one: a job without it is
    // written as before, and a file without it opens as before.
    void todaysNameReadsBack()
    {
        Pratica job = full_job();
        // The dash lies outside ASCII, so the name also tests that such a text passes through the
        // file unchanged.
        job.chiusure[0].comuneOggi = QStringLiteral("Beta – d'oggi");
        job.chiusure[0].comuneOggiTipo = QStringLiteral("fusione");
        QString error;
        QVERIFY(write_pratica(path(), job, &error));
        const std::optional<Pratica> read = read_pratica(path(), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(*read, job);
        const QJsonObject saved = QJsonDocument::fromJson(file_bytes(path())).object();
        QCOMPARE(saved["versione"].toInt(), kPraticaVersion);
        const QJsonArray chiusure = saved["chiusure"].toArray();
        QCOMPARE(chiusure[0].toObject()["comune_oggi"].toString(), "Beta – d'oggi");
        QCOMPARE(chiusure[0].toObject()["comune_oggi_tipo"].toString(), "fusione");
        // On a QJsonObject contains() looks for the key, so even an empty value written under it
        // would fail. Further down the same call on a QByteArray searches the raw text, where the
        // shorter key also finds «comune_oggi_tipo», which begins with it.
        QVERIFY(!chiusure[1].toObject().contains("comune_oggi"));
        QVERIFY(!chiusure[1].toObject().contains("comune_oggi_tipo"));

        QVERIFY(!pratica_json(full_job()).contains("comune_oggi"));
        write_file(path(), pratica_json(full_job()));
        const std::optional<Pratica> older = read_pratica(path(), &error);
        QVERIFY2(older, qPrintable(error));
        QCOMPARE(*older, full_job());
        QVERIFY(older->chiusure[0].comuneOggi.isEmpty());
    }

    // A resistance worked out from Rsh keeps its exact decimals, which a
    // typed one may not have, with its class and Rsh; the sizes travel with
    // the area. Each key only where it is set, and only from version 4.
    void computedValuesReadBack()
    {
        Pratica job = computed_job();
        Chiusura &b = job.chiusure[1];
        // 0.55 × 0.10 + 0.11 = 0.165 has three decimals, which a typed resistance may not have, so
        // this value is accepted only together with the calculation set on the next line.
        b.resistenzaFinale = "0.165";
        b.calcoloFinale = CalcoloResistenza{{"media", 550, 110, true}, "0.10"};
        // tc(0.1) 2.43250, tc(0.165) 2.26911:
        // 100 × 0.16339 × 0.0216 × 0.3 × 1415.5 × 5e-05 = 0.0075.
        b.risparmio = "0.01";
        // An empty text means that nothing is wrong. Asking here shows that the edited closure
        // agrees with itself, its saving included, before a file is involved; the 2 is the
        // closure's number, counted from 1.
        QCOMPARE(chiusura_impossibile(b, 2), QString());
        QString error;
        QVERIFY(write_pratica(path(), job, &error));
        const std::optional<Pratica> read = read_pratica(path(), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(*read, job);
        QCOMPARE(read->chiusure[1].resistenzaFinale, "0.165");

        const QJsonObject saved = QJsonDocument::fromJson(file_bytes(path())).object();
        const QJsonArray chiusure = saved["chiusure"].toArray();
        const QJsonObject first = chiusure[0].toObject();
        const QJsonObject second = chiusure[1].toObject();
        QCOMPARE(second["permeabilita_finale"].toString(), "media");
        QCOMPARE(second["rsh_finale"].toString(), "0.10");
        QCOMPARE(second["coefficiente_rsh_finale"].toInt(), 550);
        QCOMPARE(second["costante_rsh_finale"].toInt(), 110);
        QCOMPARE(second["formula_confermata_finale"].toBool(), true);
        QCOMPARE(second["permeabilita_iniziale"].toString(), "elevata");
        QCOMPARE(first["larghezza"].toInt(), 100);
        QCOMPARE(first["altezza"].toInt(), 150);
        QCOMPARE(first["unita_dimensioni"].toString(), "cm");
        // The first closure has sizes but no calculation, and full_job() has neither, so their
        // keys must be absent. The search for «permeabilita» covers the initial and the final key,
        // which both begin with it.
        QVERIFY(!first.contains("permeabilita_finale"));
        QVERIFY(!pratica_json(full_job()).contains("permeabilita"));
        QVERIFY(!pratica_json(full_job()).contains("larghezza"));

        // A file of version 3 knows no such keys: the sizes are not read.
        const QJsonObject older =
            third_version(QJsonDocument::fromJson(pratica_json(computed_job())).object(),
                          QJsonValue::Null, QJsonValue::Null);
        // The keys are still in the file, and the version number alone keeps them from being read.
        // The job opens all the same, because 0.1 and 0.3 are also valid as typed resistances,
        // inside the range and with no more than two decimals.
        const std::optional<Pratica> third =
            pratica_from_json(QJsonDocument(older).toJson(), &error);
        QVERIFY2(third, qPrintable(error));
        QVERIFY(!third->chiusure[0].dimensioni);
        QVERIFY(!third->chiusure[1].calcoloFinale);
    }

    // A file of the first version has no dossier rows: it opens with one
    // piece and nothing else set, and is saved in today's version.
    void firstVersionOpensAndSavesAsSecond()
    {
        QJsonObject json = QJsonDocument::fromJson(pratica_json(full_job())).object();
        json["versione"] = 1;
        QJsonArray chiusure = json["chiusure"].toArray();
        // QJsonValueRef stands for the place in the array, so the assignment at the end of the
        // loop writes the changed object back. A loop over plain QJsonValue copies would leave the
        // array as it was.
        for (QJsonValueRef closure : chiusure) {
            QJsonObject object = closure.toObject();
            for (const char *key :
                 {"pezzi", "tipo_schermatura", "installazione", "superficie_finestrata",
                  "modalita_calcolo", "materiale", "meccanismo"})
                object.remove(key);
            closure = object;
        }
        json["chiusure"] = chiusure;
        write_file(path(), QJsonDocument(json).toJson());
        QString error;
        const std::optional<Pratica> read = read_pratica(path(), &error);
        QVERIFY2(read, qPrintable(error));
        // The expected job is full_job() with the dossier row reset in both closures. The pieces
        // become 1 and not 0, because 0 is outside the range that the reader accepts.
        Pratica expected = full_job();
        for (Chiusura &c : expected.chiusure) {
            c.pezzi = 1;
            c.tipoSchermatura = c.installazione = c.superficieFinestrata = c.modalitaCalcolo =
                c.materiale = c.meccanismo = QString();
        }
        QCOMPARE(*read, expected);
        QVERIFY(write_pratica(path(), *read, &error));
        const QJsonObject saved = QJsonDocument::fromJson(file_bytes(path())).object();
        QCOMPARE(saved["versione"].toInt(), kPraticaVersion);
        const QJsonObject first = saved["chiusure"].toArray().first().toObject();
        QCOMPARE(first["pezzi"].toInt(), 1);
        QCOMPARE(first["tipo_schermatura"].toString(), QString());
    }

    // A file of the second version has no general data: it opens with none
    // of it set, whatever keys of it the file holds.
    void secondVersionOpensWithoutGeneralData()
    {
        Pratica job = full_job();
        job.dati = full_dati();
        QJsonObject json = QJsonDocument::fromJson(pratica_json(job)).object();
        json["versione"] = 2;
        // In version 4 both changes would be refused, this one as no code of five digits and the
        // next as a missing field. That the file opens shows that the general data of a version 2
        // file is not even checked.
        json["cap"] = "not read";
        json.remove("codice_fiscale");
        write_file(path(), QJsonDocument(json).toJson());
        QString error;
        const std::optional<Pratica> read = read_pratica(path(), &error);
        QVERIFY2(read, qPrintable(error));
        // full_job() sets no general data, so equality with it proves that what the file still
        // holds of full_dati() was left out.
        QCOMPARE(*read, full_job());
    }

    // A version 3 file's one amount and year open as one payment: of its
    // year, or the proposal where none was kept; nothing without either.
    void thirdVersionOpensAsOnePayment_data()
    {
        QTest::addColumn<QJsonValue>("spese");
        QTest::addColumn<QJsonValue>("anno");
        QTest::addColumn<QList<Pagamento>>("pagamenti");
        const QJsonValue null(QJsonValue::Null);
        // The three members are the day, the year and the cents. "4880.00" becomes 488000 cents,
        // and the day stays unset because version 3 kept none.
        QTest::newRow("amount and year") << QJsonValue("4880.00") << QJsonValue(2026)
                                         << QList<Pagamento>{{std::nullopt, 2026, 488000}};
        QTest::newRow("amount, year proposed")
            << QJsonValue("4880.00") << null
            << QList<Pagamento>{{std::nullopt, std::nullopt, 488000}};
        // A year alone still gives a payment, one without an amount, so that the year is not lost.
        // 2100 is the last year of the accepted range.
        QTest::newRow("a year of 2100 without costs")
            << null << QJsonValue(2100) << QList<Pagamento>{{std::nullopt, 2100, std::nullopt}};
        QTest::newRow("neither") << null << null << QList<Pagamento>();
    }

    void thirdVersionOpensAsOnePayment()
    {
        QFETCH(QJsonValue, spese);
        QFETCH(QJsonValue, anno);
        const QJsonObject json =
            third_version(QJsonDocument::fromJson(pratica_json(full_job())).object(), spese, anno);
        QString error;
        const std::optional<Pratica> read = pratica_from_json(QJsonDocument(json).toJson(), &error);
        QVERIFY2(read, qPrintable(error));
        QTEST(read->dati.pagamenti, "pagamenti");
        // Saved again, the same payments in today's version.
        const std::optional<Pratica> again = pratica_from_json(pratica_json(*read), &error);
        QVERIFY2(again, qPrintable(error));
        QCOMPARE(again->dati, read->dati);
    }

    // A job file of each past format version, written by the program's own
    // code as it was at that version (tests/data/README.md), opens with
    // today's reader as the job it holds, what its version lacks unset; saved
    // again and read back, it is the same job. The files never change.
    void pastVersions_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("version");
        // Each closure's row of the dossier: pieces, shutter type,
        // installation, glazed area, calculation mode, material, mechanism.
        QTest::addColumn<QStringList>("dossierMI");
        QTest::addColumn<QStringList>("dossierBL");
        // The general data: codice fiscale, CAP, sezione, foglio, particella,
        // subalterno, year of construction, end of works, the payments (each
        // day|year|cents), main home; an empty text is unset.
        QTest::addColumn<QStringList>("dati");
        // Version 1 has no dossier row: one piece, nothing else set.
        const QStringList noDossier = {"1", "", "", "", "", "", ""};
        // Shutter type, installation and mode as the form proposed them
        // from the final shutter; the rest set in the job's table.
        const QStringList dossierMI = {"2",      "Persiana avvolgibile",      "Esterna",
                                       "1.20",   "Da tabella di riferimento", "PVC",
                                       "Manuale"};
        const QStringList dossierBL = {"1", "Altra chiusura oscurante",  "Esterna",
                                       "",  "Da tabella di riferimento", "Legno",
                                       ""};
        const QStringList noDati = {"", "", "", "", "", "", "", "", "", "no"};
        // noDossier and noDati are what the reader must give for the parts that a version did not
        // have. A new format version adds a row and a file of its own, and the older rows keep
        // their values.
        QTest::newRow("version 1")
            << "pratica-v1.velandra" << 1 << noDossier << noDossier << noDati;
        QTest::newRow("version 2")
            << "pratica-v2.velandra" << 2 << dossierMI << dossierBL << noDati;
        // Costs of 4.880,00 € paid in 2026: one payment of that year.
        QTest::newRow("version 3")
            << "pratica-v3.velandra" << 3 << dossierMI << dossierBL
            << QStringList{"RSSMRA80A01F205X", "20121",        "",   "12", "345", "7", "1965",
                           "2026-03-16",       "|2026|488000", "yes"};
        // The same costs in two payments, each with its day; the first
        // closure's sizes, and a third closure (below).
        QTest::newRow("version 4") << "pratica-v4.velandra" << 4 << dossierMI << dossierBL
                                   << QStringList{"RSSMRA80A01F205X",
                                                  "20121",
                                                  "",
                                                  "12",
                                                  "345",
                                                  "7",
                                                  "1965",
                                                  "2026-03-16",
                                                  "2025-11-25||200000;2026-03-10||288000",
                                                  "yes"};
    }

    void pastVersions()
    {
        QFETCH(QString, file);
        QFETCH(int, version);
        QFETCH(QStringList, dossierMI);
        QFETCH(QStringList, dossierBL);
        QFETCH(QStringList, dati);
        // This name hides the member path(). The stored file is read where it lies in the test
        // data, while cleanup() removes only what is at the temporary path, so the files of past
        // versions stay untouched.
        const QString path = QStringLiteral(VELANDRA_TEST_DATA "/") + file;
        // The number is read from the raw file, so a file swapped for one of another version fails
        // here and not somewhere among the values.
        QCOMPARE(QJsonDocument::fromJson(file_bytes(path)).object()["versione"].toInt(), version);
        QString error;
        const std::optional<Pratica> read = read_pratica(path, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->committente, "Mario Rossi");
        QCOMPARE(read->immobile, "Via Roma 1, Milano");
        QCOMPARE(read->dichiarante, "Ing. Anna Bianchi");
        QCOMPARE(read->chiusure.size(), version >= 4 ? 3 : 2);

        // Each closure as the form showed it: province, municipality,
        // boundary, heating, area, frame, glass, whether the transmittance was
        // typed, transmittance, the two shutters with their resistances, the
        // saving, and the table's position and exposure.
        const auto shown = [](const Chiusura &c) {
            return QStringList{c.provincia,
                               c.comune,
                               c.confine,
                               c.impianto,
                               c.superficie,
                               c.telaio,
                               c.vetro,
                               c.trasmittanzaManuale ? "typed" : "from the table",
                               c.trasmittanza,
                               c.chiusuraIniziale,
                               c.resistenzaIniziale,
                               c.chiusuraFinale,
                               c.resistenzaFinale,
                               c.risparmio,
                               c.posizione,
                               c.esposizione};
        };
        const auto dossier = [](const Chiusura &c) {
            return QStringList{QString::number(c.pezzi),
                               c.tipoSchermatura,
                               c.installazione,
                               c.superficieFinestrata,
                               c.modalitaCalcolo,
                               c.materiale,
                               c.meccanismo};
        };
        // The savings by hand, with tc(R) = 0.6 / (1/U + R) + 0.4 U:
        // MI: U 2.8, tc(0.12) 2.37749, tc(0.26) 2.09222; 1.50 × 0.28526 ×
        // 0.0216 × 1 × 2404 × 1.36 = 30.2178. BL: U 3.10, tc(0.10) 2.65985,
        // tc(0.3) 2.20373; 2.25 × 0.45612 × 0.0216 × 0.4 × 3043 × 1.61 =
        // 43.4410.
        const Chiusura &mi = read->chiusure[0];
        // The extra parentheses are needed: without them the preprocessor would take the commas
        // between the braces for further arguments of QCOMPARE.
        QCOMPARE(shown(mi),
                 (QStringList{"MI", "", "Esterno", "Caldaia a gas naturale", "1.50", "Legno",
                              "Vetrocamera 4-16-4 (aria)", "from the table", "2.8",
                              "Tapparella in PVC", "0.12",
                              "Tapparella in PVC con riempimento in schiuma - permeabilità bassa",
                              "0.26", "30.22", "Soggiorno, piano 1", "Sud"}));
        QCOMPARE(mi.gradiGiorno, 2404.0);
        QCOMPARE(mi.coefficiente, 1.0);
        QCOMPARE(mi.rendimento, 1.36);
        QCOMPARE(dossier(mi), dossierMI);
        const Chiusura &bl = read->chiusure[1];
        QCOMPARE(shown(bl), (QStringList{"BL", "", "Ambiente non riscaldato con una parete esterna",
                                         "Caldaia a gasolio", "2.25", "Seleziona", "Seleziona",
                                         "typed", "3.10", "Altra", "0.10",
                                         "Scuri in legno (25-30 mm) - permeabilità bassa", "0.3",
                                         "43.44", "Camera, piano 2", "Nord-Est"}));
        QCOMPARE(bl.gradiGiorno, 3043.0);
        QCOMPARE(bl.coefficiente, 0.4);
        QCOMPARE(bl.rendimento, 1.61);
        QCOMPARE(dossier(bl), dossierBL);
        for (const Chiusura &c : read->chiusure)
            QVERIFY(c.comuneOggi.isEmpty() && c.comuneOggiTipo.isEmpty());

        const DatiPratica &d = read->dati;
        const auto year = [](const std::optional<int> &y) {
            return y ? QString::number(*y) : QString();
        };
        QStringList pagamenti;
        // Each payment becomes one entry of day, year and cents, with an empty place for what is
        // unset: 4880.00 paid in 2026 with no day is |2026|488000. The + binds before the <<, so
        // the whole sum is a single entry; the join with semicolons below gives the form used in
        // the table.
        for (const Pagamento &p : d.pagamenti)
            pagamenti << (p.data ? p.data->toString(Qt::ISODate) : QString()) + u'|' + year(p.anno)
                             + u'|'
                             + (p.importoCents ? QString::number(*p.importoCents) : QString());
        QCOMPARE((QStringList{d.codiceFiscale, d.cap, d.sezione, d.foglio, d.particella,
                              d.subalterno, year(d.annoCostruzione),
                              d.fineLavori ? d.fineLavori->toString(Qt::ISODate) : QString(),
                              pagamenti.join(u';'), d.abitazionePrincipale ? "yes" : "no"}),
                 dati);

        // Version 4: the first closure's sizes, and a closure installed where
        // there was none, 90 × 140 cm, its final resistance worked out from
        // Rsh: tc(0) = U = 2.8, tc(0.22) 2.15960; 1.26 × 0.64040 × 0.0216 ×
        // 2404 × 1.36 = 56.98.
        QCOMPARE(mi.dimensioni.has_value(), version >= 4);
        if (version >= 4) {
            QVERIFY(*mi.dimensioni == (Dimensioni{100, 150, "cm"}));
            // The count checked above is 3 from version 4 on, so this index is valid only inside
            // this branch.
            const Chiusura &nuova = read->chiusure[2];
            QCOMPARE(shown(nuova),
                     (QStringList{"MI", "", "Esterno", "Caldaia a gas naturale", "1.26", "Legno",
                                  "Vetrocamera 4-16-4 (aria)", "from the table", "2.8",
                                  "Nessuna chiusura oscurante", "0", "Altra", "0.22", "56.98",
                                  "Cucina, piano 1", "Ovest"}));
            QVERIFY(*nuova.dimensioni == (Dimensioni{90, 140, "cm"}));
            // Only the final resistance has a calculation. The initial one is the "0" of «Nessuna
            // chiusura oscurante», below the 0.08 that a typed value needs, and it is accepted
            // because that type is not «Altra».
            QVERIFY(nuova.calcoloFinale && !nuova.calcoloIniziale);
            QCOMPARE(nuova.calcoloFinale->formula.classe, "bassa");
            QCOMPARE(nuova.calcoloFinale->rsh, "0.10");
            // The formula's thousandths appear as decimals, 0.80 and 0.14, and its result is the
            // resistance "0.22" compared above.
            QCOMPARE(nuova.calcoloFinale->formula_numeri(), "ΔR = 0.80 × 0.10 + 0.14 = 0.22");
            QCOMPARE(nuova.modalitaCalcolo, "Calcolato secondo UNI EN 13125");
        }

        // Writing gives today's format whatever version was read, so this round trip also covers
        // what was brought over from an older one, such as a single amount turned into a payment.
        const std::optional<Pratica> again = pratica_from_json(pratica_json(*read), &error);
        QVERIFY2(again, qPrintable(error));
        QVERIFY(*again == *read);
    }

    // Puts what the row describes at the path and requires read_pratica() to refuse it. The whole
    // sentence is compared, so a change of wording in the reader has to be matched in the table.
    // cleanup() runs after each row and removes the file or the folder again, which is why the row
    // for a missing file needs no work here.
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        if (bytes == "<folder>")
            QVERIFY(QDir().mkdir(path()));
        else if (bytes != "<missing>")
            write_file(path(), bytes);
        QString error;
        QVERIFY(!read_pratica(path(), &error));
        QCOMPARE(error, reason);
    }
};

// Makes the main() that runs the slots. The class has Q_OBJECT and stands in a .cpp file, so the
// code that moc writes for it is included here, after the class; without it the program would not
// link.
QTEST_MAIN(TestPraticaFile)
#include "tst_praticafile.moc"
