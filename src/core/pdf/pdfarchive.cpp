#include "pdf/pdfarchive.h"

#include "base/version.h"
#include "pdf/pdfsyntax.h"

#include <QDateTime>
#include <QFile>

namespace {

// The program that made the document, in its information and metadata.
constexpr char kCreator[] = "Velandra";

QByteArray xml_escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// The document's metadata as an archived PDF carries them: that it is one
// (PDF/A-1, level B), and its title, maker and date as its information gives
// them.
QByteArray xmp_metadata(const QString &title, const QDateTime &created)
{
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
           "<pdfaid:part>1</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n"
           "</rdf:Description>\n"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
           "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">"
           + xml_escaped(title)
           + "</rdf:li></rdf:Alt></dc:title>\n</rdf:Description>\n"
             "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
             "<pdf:Producer>"
           + xml_escaped(kProgramTitle)
           + "</pdf:Producer>\n</rdf:Description>\n"
             "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
             "<xmp:CreatorTool>"
           + xml_escaped(QLatin1String(kCreator)) + "</xmp:CreatorTool>\n<xmp:CreateDate>"
           + created.toString(u"yyyy-MM-ddThh:mm:ss").toLatin1()
           + "Z</xmp:CreateDate>\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n"
             "<?xpacket end=\"w\"?>";
}

// The sRGB colour profile that the pages' colours are meant in, built in.
QByteArray srgb_profile()
{
    QFile file(QStringLiteral(":/pdf/sRGB.icc"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void add_archived_catalog(PdfObjects &objects, int catalog, int info, int pages,
                          const QString &title)
{
    // Kept for years: an archived PDF (PDF/A-1b), whose metadata say so and
    // agree with its information, and whose colours are sRGB's.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const int metadata = objects.reserve();
    objects.addPlainStream(metadata, "/Type /Metadata\n/Subtype /XML\n", xmp_metadata(title, now));
    const int profile = objects.reserve();
    objects.addStream(profile, "/N 3\n", srgb_profile());
    objects.add(catalog, "<<\n/Type /Catalog\n/Pages " + QByteArray::number(pages)
                             + " 0 R\n/Metadata " + QByteArray::number(metadata)
                             + " 0 R\n/OutputIntents [<<\n/Type /OutputIntent\n/S /GTS_PDFA1\n"
                               "/OutputConditionIdentifier (sRGB IEC61966-2.1)\n"
                               "/Info (sRGB IEC61966-2.1)\n/DestOutputProfile "
                             + QByteArray::number(profile) + " 0 R\n>>]\n>>");
    objects.add(info, "<<\n/Title " + pdf_text_string(title) + "\n/Creator "
                          + pdf_text_string(QLatin1String(kCreator)) + "\n/Producer "
                          + pdf_text_string(kProgramTitle) + "\n/CreationDate (D:"
                          + now.toString(u"yyyyMMddhhmmss").toLatin1() + "Z)\n>>");
}
