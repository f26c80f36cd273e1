// The declaration and the sheet in faces whose outlines are CFF's, as a
// system may give them: a client and a building named in Chinese, which the
// documents' face lacks and Noto Sans CJK draws, and the whole document set
// in Cantarell. Their text copies back whole, and the file stays small.
// A suite of its own: it changes the process's faces.

#include "coresupport.h"
#include "samplejob.h"

#include "documenti/dichiarazione.h"
#include "documenti/schedaportale.h"
#include "pdf/pdfdocument.h"
#include "pratica/pratica.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate kDate(2025, 3, 7);
const QString kNotoCjk = "opentype/noto/NotoSansCJK-Regular.ttc";
const QString kCantarell = "opentype/cantarell/Cantarell-Regular.otf";

// The faces the document embeds, by the names their descriptors give, less
// the subset's tag and the style.
QSet<QString> embedded_faces(const QByteArray &pdf)
{
    static const QRegularExpression name("/FontName /[A-Z]{6}\\+([A-Za-z]+)");
    QSet<QString> faces;
    for (auto it = name.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
        faces << it.next().captured(1);
    return faces;
}

} // namespace

class TestDocumentFaces : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString pdfText(const QByteArray &pdf) const
    {
        const QString path = m_folder.filePath("facce.pdf");
        write_file(path, pdf);
        return QString::fromUtf8(pdf_tool_output("pdftotext", {"-enc", "UTF-8", path, "-"}));
    }

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        QVERIFY(m_folder.isValid());
        QVERIFY2(!load_debian_font(kNotoCjk).isEmpty(),
                 "Noto Sans CJK is missing: tools/install-deps --test installs it");
        QVERIFY2(!load_debian_font(kCantarell).isEmpty(),
                 "Cantarell is missing: tools/install-deps --test installs it");
    }

    void cffFaces_data()
    {
        QTest::addColumn<QString>("committente");
        QTest::addColumn<QString>("immobile");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSet<QString>>("faces");
        // The characters the built-in face lacks come from the face the
        // system names for them: here Noto Sans CJK, as a Debian desktop
        // with Chinese installed names it.
        QTest::newRow("Chinese names") << "王小明 (Wang Xiaoming)"
                                       << "北京市朝阳区建国路 88 号" << QString()
                                       << QSet<QString>{"DejaVuSans", "NotoSansCJKSC"};
        QTest::newRow("set in Cantarell") << "Rossi \"Mario\" & figli <srl>"
                                          << "Via dell'Àncora 3, foglio 12, mappale 345 \\ sub. 2"
                                          << "Cantarell" << QSet<QString>{"Cantarell"};
    }

    // The declaration and the sheet embed the CFF faces as fonts: the
    // header's names and every line of the job copy back as typed, and the
    // files are at most twice those of the same job in the built-in face.
    void cffFaces()
    {
        QFETCH(QString, committente);
        QFETCH(QString, immobile);
        QFETCH(QString, family);
        QFETCH(QSet<QString>, faces);
        Pratica job = full_job();
        job.dati = full_dati();
        const QByteArray builtIn[] = {dichiarazione_pdf(job, kDate), scheda_pdf(job, kDate)};
        job.committente = committente;
        job.immobile = immobile;
        QFont::insertSubstitution(document_family(), "Noto Sans CJK SC");
        use_document_family(family);
        const QByteArray documents[] = {dichiarazione_pdf(job, kDate), scheda_pdf(job, kDate)};
        use_document_family(QString());
        QFont::removeSubstitutions(document_family());
        for (int i = 0; i < 2; ++i) {
            const QByteArray &pdf = documents[i];
            QCOMPARE(embedded_faces(pdf), faces);
            QVERIFY(pdf.contains("/Subtype /CIDFontType0C"));
            QVERIFY2(
                pdf.size() <= 2 * builtIn[i].size(),
                qPrintable(QString("%1 bytes against %2").arg(pdf.size()).arg(builtIn[i].size())));
        }
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        const QString declaration = pdfText(documents[0]).simplified();
        for (const QString &line :
             {"Committente: " + committente, "Immobile: " + immobile,
              QString("Codice fiscale: RSSMRA80A01H501U"), QString("Spese sostenute: 12.345,67 €"),
              QString("Il dichiarante (timbro e firma) Ing. Lucia Bianchi")})
            QVERIFY2(declaration.contains(line), qPrintable(line + "\nnot in:\n" + declaration));
        const QString sheet = pdfText(documents[1]).simplified();
        QVERIFY2(sheet.contains(committente), qPrintable(sheet));
    }
};

QTEST_MAIN(TestDocumentFaces)
#include "tst_documentfaces.moc"
