#include "coresupport.h"
#include "pdf/cidkeyedcff.h"
#include "pdf/fontsubset.h"
#include "pdf/pdfdocument.h"
#include "pdf/pdfwriter.h"

#include <QFile>
#include <QFontInfo>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

// The glyphs of one line of text, unwrapped, from its top left.
QList<QGlyphRun> shaped(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    return line.glyphRuns();
}

QList<quint32> glyphs_of(const QString &text, const QFont &font)
{
    QList<quint32> glyphs;
    for (const QGlyphRun &run : shaped(text, font))
        glyphs << run.glyphIndexes();
    return glyphs;
}

// DejaVu Sans with its maker's embedding rights (OS/2 fsType) set; empty
// where it is not installed.
QByteArray with_rights(int rights)
{
    QByteArray data = debian_font(QStringLiteral("truetype/dejavu/DejaVuSans.ttf"));
    if (data.isEmpty())
        return data;
    const auto read16 = [&data](qsizetype at) {
        return quint16(quint8(data[at]) << 8 | quint8(data[at + 1]));
    };
    const quint16 tables = read16(4);
    for (quint16 i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (data.mid(record, 4) == "OS/2") {
            const qsizetype os2 = qsizetype(read16(record + 8)) << 16 | read16(record + 10);
            data[os2 + 8] = char(rights >> 8);
            data[os2 + 9] = char(rights & 0xFF);
        }
    }
    return data;
}

// A page for each list of lines, the lines one under the other.
QByteArray document(const QList<QStringList> &pages, const QFont &font)
{
    PdfWriter writer(a4_layout(QPageLayout::Portrait, 20), QStringLiteral("Prova"));
    for (qsizetype k = 0; k < pages.size(); ++k) {
        if (k > 0)
            writer.newPage();
        for (qsizetype i = 0; i < pages[k].size(); ++i) {
            for (const QGlyphRun &run : shaped(pages[k][i], font))
                writer.drawGlyphRun(QPointF(10, 30.0 * i), run);
        }
        writer.fillRect(QRectF(0, 0, 100, 1), QColor(0x80, 0x80, 0x80));
    }
    return writer.document();
}

// What a reader would stumble on: an object that is not where the cross
// reference says, a count the trailer gets wrong, a stream of another length
// than it says or that does not inflate. Empty if there is none.
QString structure_fault(const QByteArray &pdf)
{
    const QRegularExpressionMatch start =
        QRegularExpression(QStringLiteral("startxref\\n(\\d+)\\n%%EOF\\n$"))
            .match(QString::fromLatin1(pdf));
    if (!start.hasMatch())
        return QStringLiteral("no startxref at the end");
    const qsizetype xref = start.captured(1).toLongLong();
    const QRegularExpressionMatch table = QRegularExpression(QStringLiteral("^xref\\n0 (\\d+)\\n"))
                                              .match(QString::fromLatin1(pdf.mid(xref, 40)));
    if (!table.hasMatch())
        return QStringLiteral("no cross reference at %1").arg(xref);
    const int count = table.captured(1).toInt();
    const qsizetype entries = xref + table.capturedLength();
    for (int number = 1; number < count; ++number) {
        const qsizetype offset = pdf.mid(entries + 20 * number, 10).toLongLong();
        if (!pdf.mid(offset).startsWith(QByteArray::number(number) + " 0 obj\n"))
            return QStringLiteral("object %1 is not at %2").arg(number).arg(offset);
    }
    if (!pdf.contains("/Size " + QByteArray::number(count) + '\n'))
        return QStringLiteral("the trailer's size is not %1").arg(count);
    static const QRegularExpression stream(
        QStringLiteral("/Length (\\d+)\\n/Filter /FlateDecode\\n>>\\nstream\\n"));
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = stream.globalMatch(latin); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        const qsizetype length = found.captured(1).toLongLong();
        const qsizetype data = found.capturedEnd();
        if (pdf.mid(data + length, 11) != "\nendstream\n")
            return QStringLiteral("the stream at %1 is not %2 bytes long").arg(data).arg(length);
        // The size Qt's inflater starts from; it grows as needed.
        if (qUncompress(QByteArray("\0\1\0\0", 4) + pdf.mid(data, length)).isEmpty())
            return QStringLiteral("the stream at %1 does not inflate").arg(data);
    }
    return QString();
}

// Every printable ASCII character, and the letters and signs of the form and
// the declaration that are not.
const QString kAscii = [] {
    QString text;
    for (char16_t c = 0x21; c < 0x7f; ++c)
        text += QChar(c);
    return text;
}();
const QStringList kLines = {
    QStringLiteral("Superficie finestrata protetta [m²]: 1.25 — €"),
    QStringLiteral("Modalità di calcolo: «parlante», Àncora, perché, più, così"),
    QStringLiteral("fi ffi fl: nessuna legatura; 0.6 × 1/(1/U + R) − 0.4 × U"),
    kAscii.left(47),
    kAscii.mid(47),
};

} // namespace

class TestPdfWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_pdftotext;

    // The ink on the document's first page, printed at 100 dpi in grey: the
    // sum of how dark each dot is.
    qint64 ink(const QByteArray &pdf) const
    {
        const QString path = m_folder.filePath(QStringLiteral("inchiostro.pdf"));
        write_file(path, pdf);
        // A binary grey map: its header's three lines, then a byte a dot.
        const QByteArray map =
            pdf_tool_output(QStringLiteral("pdftoppm"),
                            {"-r", "100", "-gray", "-singlefile", "-f", "1", "-l", "1", path});
        qsizetype at = 0;
        for (int line = 0; line < 3; ++line)
            at = map.indexOf('\n', at) + 1;
        qint64 sum = 0;
        for (qsizetype i = at; i < map.size(); ++i)
            sum += 255 - quint8(map[i]);
        return sum;
    }

    QString pdfToText(const QByteArray &pdf, const QStringList &options = {}) const
    {
        const QString path = m_folder.filePath(QStringLiteral("prova.pdf"));
        write_file(path, pdf);
        return QString::fromUtf8(pdf_tool_output(
            QStringLiteral("pdftotext"), options + QStringList{"-enc", "UTF-8", path, "-"}));
    }

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        QVERIFY(m_folder.isValid());
        m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    }

    void whole_data()
    {
        QTest::addColumn<QList<QStringList>>("pages");
        QTest::newRow("blank page") << QList<QStringList>{{}};
        QTest::newRow("one page") << QList<QStringList>{kLines};
        QTest::newRow("three pages") << QList<QStringList>{kLines, {}, kLines.mid(2)};
    }

    // Every object where the cross reference says, every stream whole, a
    // page object for each page.
    void whole()
    {
        QFETCH(QList<QStringList>, pages);
        const QByteArray pdf = document(pages, text_font(10));
        QVERIFY(pdf.startsWith("%PDF-1.4\n"));
        QCOMPARE(structure_fault(pdf), QString());
        QCOMPARE(pdf.count("/Type /Page\n"), pages.size());
    }

    void textReadsBack_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("10 pt") << text_font(10);
        QTest::newRow("8 pt") << text_font(8);
        QTest::newRow("bold") << text_font(10, QFont::Bold);
    }

    // A reader finds every line as it was typed, on its page.
    void textReadsBack()
    {
        QFETCH(QFont, font);
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        QVERIFY2(!m_pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps --test "
                                         "installs it");
        const QList<QStringList> pages = {kLines.mid(0, 2), kLines.mid(2)};
        // pdftotext ends every page with a form feed.
        QList<QStringList> found;
        for (const QString &page : pdfToText(document(pages, font)).split(u'\f'))
            found << page.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(found, pages + QList<QStringList>{{}});
    }

    // Each word stands where the layout put its first glyph, kerned pairs
    // and letter spacing included, to a hundredth of a point.
    void glyphsWhereTheLayoutPutsThem()
    {
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        QVERIFY2(!m_pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps --test "
                                         "installs it");
        const QString line = QStringLiteral("AVAVA Tavola WAVE LTA Yo 2404,15 ffi Àncora");
        const QFont font = text_font(10);
        const QList<QGlyphRun> runs = shaped(line, font);
        QCOMPARE(runs.size(), 1);
        QList<qreal> starts = {runs[0].positions().first().x()};
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == u' ')
                starts << runs[0].positions()[i + 1].x();
        }
        const QString boxes = pdfToText(document({{line}}, font), {"-bbox"});
        static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\""));
        QList<qreal> found;
        for (auto it = word.globalMatch(boxes); it.hasNext();)
            found << it.next().captured(1).toDouble();
        QCOMPARE(found.size(), starts.size());
        // The page's scale, from its first and last word.
        const qreal scale = (found.last() - found.first()) / (starts.last() - starts.first());
        QVERIFY2(qAbs(scale - 0.75) < 0.01, qPrintable(QString::number(scale)));
        for (qsizetype i = 0; i < found.size(); ++i) {
            const qreal expected = found.first() + (starts[i] - starts.first()) * scale;
            QVERIFY2(
                qAbs(found[i] - expected) < 0.01,
                qPrintable(
                    QStringLiteral("word %1 at %2, not %3").arg(i).arg(found[i]).arg(expected)));
        }
    }

    // A face without bold, which the text engine makes bold on the screen,
    // prints bold too.
    void madeUpBold()
    {
#ifdef Q_OS_WIN
        QSKIP("pdftoppm, which prints the PDF, is a Linux program");
#endif
        QFont font = text_font(10);
        font.setFamily(QStringLiteral("DejaVu Math TeX Gyre"));
        QVERIFY2(QFontInfo(font).family() == font.family(),
                 "DejaVu Math TeX Gyre is missing: tools/install-deps --test installs it");
        QFont bold = font;
        bold.setWeight(QFont::Bold);
        const QRawFont made = shaped(QStringLiteral("x"), bold).first().rawFont();
        QVERIFY(made.weight() >= QFont::DemiBold);
        QVERIFY(font_facts(made).weight < QFont::DemiBold);
        const QStringList lines(10,
                                QStringLiteral("Risparmio di energia primaria non rinnovabile"));
        const qint64 regular = ink(document({lines}, font));
        QVERIFY(regular > 0);
        const qint64 printed = ink(document({lines}, bold));
        QVERIFY2(printed > regular * 1.2,
                 qPrintable(QStringLiteral("%1 against %2").arg(printed).arg(regular)));
    }

    // A variable font's bold is embedded as its bold instance, whose
    // outlines the screen draws, not as its regular one.
    void variableFontBold()
    {
#ifdef Q_OS_WIN
        QSKIP("Inter is installed on Linux only");
#endif
        QFont font = text_font(10);
        font.setFamily(QStringLiteral("Inter"));
        QVERIFY2(QFontInfo(font).family() == font.family(),
                 "Inter is missing: tools/install-deps --test installs fonts-inter-variable");
        const QList<QGlyphRun> runs = shaped(QStringLiteral("m"), font);
        const QRawFont regular = runs.first().rawFont();
        const quint32 glyph = runs.first().glyphIndexes().first();
        QCOMPARE(truetype_axes(regular.fontTable("fvar")), QList<QByteArray>({"wght", "slnt"}));
        const auto width = [&](int weight) {
            const FontProgram program = truetype_subset(font_file(regular), {glyph}, weight);
            return QRawFont(program.file, regular.pixelSize())
                .pathForGlyph(glyph)
                .boundingRect()
                .width();
        };
        // Inter's "m" at 13 px: 9.31 px wide regular, 10.33 px bold.
        const qreal drawn = regular.pathForGlyph(glyph).boundingRect().width();
        QCOMPARE(width(400), drawn);
        QVERIFY2(width(700) > drawn * 1.05,
                 qPrintable(QStringLiteral("%1 against %2").arg(width(700)).arg(drawn)));
    }

    // Characters beyond the basic plane copy back as themselves, not as the
    // characters their glyphs' numbers would be.
    void beyondTheBasicPlane()
    {
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        const QString line =
            QStringLiteral("Rossi \U0001D400\U0001D401\U0001D402 \U0001D7CF\U0001D7D0");
        QFont font = text_font(10);
        QVERIFY2(QFontInfo(font).family().startsWith(u"DejaVu"), "a face with those letters");
        QCOMPARE(pdfToText(document({{line}}, font)).split(u'\n', Qt::SkipEmptyParts).first(),
                 line);
    }

    void embeddingRights_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("embeddable");
        QTest::addColumn<bool>("whole");
        QTest::newRow("installable") << 0x0000 << true << false;
        QTest::newRow("restricted") << 0x0002 << false << false;
        QTest::newRow("restricted, no subsetting") << 0x0102 << false << true;
        QTest::newRow("restricted but printable, as older fonts mark both")
            << 0x0006 << true << false;
        QTest::newRow("preview and print") << 0x0004 << true << false;
        QTest::newRow("editable") << 0x0008 << true << false;
        QTest::newRow("no subsetting") << 0x0100 << true << true;
        QTest::newRow("bitmaps only") << 0x0208 << false << false;
    }

    // The maker's embedding rights, read by their bits from the OS/2 table of
    // a font whose rights are set to each case.
    void embeddingRights()
    {
        QFETCH(int, rights);
        QFETCH(bool, embeddable);
        QFETCH(bool, whole);
        const QByteArray data = with_rights(rights);
        if (data.isEmpty())
            QSKIP("DejaVu Sans, whose rights the test sets, is installed on Linux only");
        const QRawFont font(data, 10);
        QVERIFY(font.isValid());
        const FontFacts facts = font_facts(font);
        QCOMPARE(facts.embeddable, embeddable);
        QCOMPARE(facts.whole, whole);
        QVERIFY(facts.glyphCount > 5000);
    }

    void fontDrawnAsShapes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("line");
        QTest::newRow("forbidden to embed")
            << with_rights(0x0002) << QStringLiteral("Chiusura protetta: àèìòù 12,5 ☃");
    }

    // A font that is not embedded (its maker forbids it, or its outlines are
    // not TrueType's) is drawn as shapes, with its text over them, not
    // painted, in the documents' own face: found and copied as typed.
    void fontDrawnAsShapes()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, line);
        const QRawFont font(data, 24);
        QVERIFY(font.isValid());
        QVERIFY(!font_facts(font).embeddable);
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(font.glyphIndexesForString(line));
        QList<QPointF> positions;
        qreal x = 0;
        for (const QPointF &advance : font.advancesForGlyphIndexes(run.glyphIndexes())) {
            positions << QPointF(x, 40);
            x += advance.x();
        }
        run.setPositions(positions);
        PdfWriter writer(a4_layout(QPageLayout::Portrait, 20), QStringLiteral("Prova"));
        writer.drawGlyphRun(QPointF(10, 10), run);
        const QByteArray pdf = writer.document();
        QCOMPARE(structure_fault(pdf), QString());
        // Only the documents' face is embedded, under its own name.
        QVERIFY(pdf.contains("+DejaVuSans"));
        QCOMPARE(pdf.count("/FontFile2"), 1);
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        QCOMPARE(pdfToText(pdf).trimmed(), line);
    }

    void cffFont_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("line");
        // A name-keyed CFF font, GNOME's interface font, and a CID-keyed
        // one, Debian's for Chinese, whose 小 is also the radical ⼩.
        QTest::newRow("Cantarell") << "opentype/cantarell/Cantarell-Regular.otf"
                                   << "Persiana avvolgibile, 3 pezzi: 24,89 € — àèìòù";
        QTest::newRow("Noto Sans CJK") << "opentype/noto/NotoSansCJK-Regular.ttc"
                                       << "王小明 (Wang Xiaoming), 北京市朝阳区 3";
    }

    // A font whose outlines are CFF's is embedded as a bare CFF font, keyed
    // by CID, with just the glyphs drawn: its text is found and copied, and
    // it costs a few kilobytes, not the shapes of every glyph.
    void cffFont()
    {
        QFETCH(QString, path);
        QFETCH(QString, line);
        const QString family = load_debian_font(path);
        QVERIFY2(!family.isEmpty(), qPrintable(path
                                               + " is missing: tools/install-deps --test "
                                                 "installs it"));
        QFont font(family);
        font.setPixelSize(24);
        // The text engine may split a line by script, never by font here.
        QList<quint32> glyphs;
        QRawFont raw;
        for (const QGlyphRun &run : shaped(line, copyable_font(font))) {
            raw = run.rawFont();
            QCOMPARE(raw.familyName(), family);
            glyphs << run.glyphIndexes();
        }
        QVERIFY(font_facts(raw).cff);
        QVERIFY(font_facts(raw).embeddable);
        const QByteArray pdf = document({{line}}, copyable_font(font));
        QCOMPARE(structure_fault(pdf), QString());
        QCOMPARE(pdf.count("/FontFile3"), 1);
        QCOMPARE(pdf.count("/FontFile2"), 0);
        QCOMPARE(pdf.count("/Subtype /CIDFontType0C"), 1);
        // No shapes: the page's drawing is the rule under the text.
        QVERIFY2(pdf.size() < 40000, qPrintable(QString::number(pdf.size())));
        // The font program holds each glyph drawn, found by its number in
        // the whole font, with the whole font's outline.
        const FontProgram program = cff_subset(font_file(raw), glyphs);
        QVERIFY(program.glyphs.contains(0));
        for (const quint32 glyph : glyphs)
            QVERIFY(program.glyphs.contains(glyph));
        QVERIFY(program.glyphs.size() <= QSet<quint32>(glyphs.begin(), glyphs.end()).size() + 1);
#ifdef Q_OS_WIN
        QSKIP("Windows' font engines load no bare CFF font, and pdftotext is a Linux program");
#endif
        const QRawFont embedded(program.file, raw.pixelSize());
        QVERIFY(embedded.isValid());
        for (const quint32 glyph : glyphs)
            QCOMPARE(embedded.pathForGlyph(glyph), raw.pathForGlyph(glyph));
        QCOMPARE(pdfToText(pdf).trimmed(), line);
    }

    // A CFF font cut short anywhere is refused, not read past its end: the
    // rebuilt font, itself CID-keyed, rebuilds again whole.
    void cffFontCutShort()
    {
        const QString family = load_debian_font("opentype/cantarell/Cantarell-Regular.otf");
        QVERIFY2(!family.isEmpty(), "Cantarell is missing: tools/install-deps --test installs it");
        QFont font(family);
        font.setPixelSize(24);
        const QRawFont raw = shaped(QStringLiteral("A"), font).first().rawFont();
        const FontProgram program =
            cff_subset(font_file(raw), glyphs_of(QStringLiteral("Àbc"), font));
        QVERIFY(!program.file.isEmpty());
        QVERIFY(!cid_keyed_cff(program.file, program.glyphs).isEmpty());
        for (const qsizetype cut : {qsizetype(0), qsizetype(3), qsizetype(40),
                                    program.file.size() / 2, program.file.size() - 1})
            QVERIFY2(cid_keyed_cff(program.file.left(cut), program.glyphs).isEmpty(),
                     qPrintable(QString::number(cut)));
        // A CID for each glyph, the first CID 0.
        QVERIFY(cid_keyed_cff(program.file, program.glyphs.mid(1)).isEmpty());
    }

    // A CFF font its maker lets embed only whole keeps every glyph, each
    // with its own number.
    void cffFontWhole()
    {
        const QString family = load_debian_font("opentype/cantarell/Cantarell-Regular.otf");
        QVERIFY2(!family.isEmpty(), "Cantarell is missing: tools/install-deps --test installs it");
        QFont font(family);
        font.setPixelSize(24);
        const QList<quint32> glyphs = glyphs_of(QStringLiteral("Ab"), font);
        const QList<quint32> left = glyphs_of(QStringLiteral("zq"), font);
        const QRawFont raw = shaped(QStringLiteral("A"), font).first().rawFont();
        const FontProgram whole = cff_subset(font_file(raw), glyphs, true);
        QCOMPARE(whole.glyphs.size(), font_facts(raw).glyphCount);
        QCOMPARE(whole.glyphs.last(), quint32(font_facts(raw).glyphCount - 1));
#ifdef Q_OS_WIN
        QSKIP("Windows' font engines load no bare CFF font");
#endif
        const QRawFont embedded(whole.file, raw.pixelSize());
        QVERIFY(embedded.isValid());
        for (const quint32 glyph : glyphs + left)
            QCOMPARE(embedded.pathForGlyph(glyph), raw.pathForGlyph(glyph));
    }

    // The embedded font draws the glyphs drawn, a composite one's parts
    // included, as the font does, and no other, and lists them; each with
    // the advance given, the layout's; a font to embed whole, all.
    void fontSubset()
    {
        const QFont font = text_font(10);
        const QRawFont raw = shaped(QStringLiteral("x"), font).first().rawFont();
        const QList<quint32> kept = glyphs_of(QStringLiteral("Àb"), font);
        const QList<quint32> left = glyphs_of(QStringLiteral("zq"), font);
        // The letter "À" is drawn from; its accent is a glyph of the font's
        // own, with no character.
        const quint32 letter = raw.glyphIndexesForString(QStringLiteral("A")).value(0);
#ifdef Q_OS_WIN
        if (!font_facts(raw).embeddable)
            QSKIP("the offscreen platform on Windows has no fonts: the text engine draws boxes");
#endif
        QCOMPARE(kept.size(), 2);
        const FontProgram subset = truetype_subset(font_file(raw), kept, raw.weight());
        QVERIFY(!subset.file.isEmpty());
        QVERIFY(subset.file.size() < raw.fontTable("glyf").size() / 4);
        // Glyph 0, the two drawn, the letter and the accent.
        QCOMPARE(subset.glyphs.size(), 5);
        for (const quint32 glyph : QList<quint32>{0, kept[0], kept[1], letter})
            QVERIFY(subset.glyphs.contains(glyph));
        for (const quint32 glyph : left)
            QVERIFY(!subset.glyphs.contains(glyph));
        QVERIFY(std::is_sorted(subset.glyphs.begin(), subset.glyphs.end()));
        const QRawFont embedded(subset.file, raw.pixelSize());
#ifdef Q_OS_WIN
        if (!embedded.isValid())
            QSKIP("Windows loads no font without the tables that name it; a PDF reader needs none");
#endif
        QVERIFY(embedded.isValid());
        for (const quint32 glyph : kept)
            QCOMPARE(embedded.pathForGlyph(glyph), raw.pathForGlyph(glyph));
        for (const quint32 glyph : left) {
            QVERIFY(!raw.pathForGlyph(glyph).isEmpty());
            QVERIFY(embedded.pathForGlyph(glyph).isEmpty());
        }
        // A size's advances as its file's metrics give them: a long metric,
        // an advance and a bearing, for each glyph up to the last kept.
        const QRawFont sized(
            truetype_with_advances(subset.file, {{kept[0], 1234}, {kept[1], 1111}}),
            raw.pixelSize());
        QVERIFY(sized.isValid());
        QCOMPARE(sized.pathForGlyph(kept[0]), raw.pathForGlyph(kept[0]));
        const QByteArray metrics = sized.fontTable("hmtx");
        const auto advance = [&metrics](quint32 glyph) {
            return quint8(metrics[4 * glyph]) << 8 | quint8(metrics[4 * glyph + 1]);
        };
        QCOMPARE(advance(kept[0]), 1234);
        QCOMPARE(advance(kept[1]), 1111);
        // A font its maker lets embed only whole draws every glyph.
        const FontProgram whole = truetype_subset(font_file(raw), kept, raw.weight(), true);
        QCOMPARE(whole.glyphs.size(), font_facts(raw).glyphCount);
        const QRawFont wholeFont(whole.file, raw.pixelSize());
        QVERIFY(wholeFont.isValid());
        for (const quint32 glyph : kept + left)
            QCOMPARE(wholeFont.pathForGlyph(glyph), raw.pathForGlyph(glyph));
    }
};

QTEST_MAIN(TestPdfWriter)
#include "tst_pdfwriter.moc"
