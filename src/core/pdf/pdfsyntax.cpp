#include "pdf/pdfsyntax.h"

#include <QCryptographicHash>

#include <charconv>

double append_number(QByteArray &out, double value, int decimals)
{
    char text[40];
    char *end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    if (decimals > 0) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    if (end - text == 2 && text[0] == '-' && text[1] == '0')
        text[0] = '0', end = text + 1;
    out.append(text, end - text);
    double read = 0;
    std::from_chars(text, end, read);
    return read;
}

void append_operands(QByteArray &out, std::initializer_list<double> values)
{
    for (const double value : values) {
        append_number(out, value);
        out += ' ';
    }
}

void append_hex4(QByteArray &out, quint32 value)
{
    static const char digits[] = "0123456789ABCDEF";
    const char hex[4] = {digits[(value >> 12) & 15], digits[(value >> 8) & 15],
                         digits[(value >> 4) & 15], digits[value & 15]};
    out.append(hex, 4);
}

void append_glyph(QByteArray &out, quint32 glyph)
{
    // A reader takes a line break in a string as written, but a carriage
    // return as a line break.
    for (const char byte : {char(glyph >> 8), char(glyph & 0xff)}) {
        if (byte == '(' || byte == ')' || byte == '\\')
            out += '\\';
        if (byte == '\r')
            out += "\\r";
        else
            out += byte;
    }
}

QByteArray pdf_text_string(const QString &text)
{
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        append_hex4(out, c.unicode());
    return out + '>';
}

int PdfObjects::reserve()
{
    m_offsets.push_back(-1);
    return int(m_offsets.size());
}

void PdfObjects::add(int number, const QByteArray &body)
{
    m_offsets[number - 1] = m_file.size();
    m_file += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
}

void PdfObjects::addStream(int number, const QByteArray &dictionary, const QByteArray &data)
{
    // zlib's own stream, without the length that Qt puts before it.
    const QByteArray packed = qCompress(data).mid(4);
    add(number, "<<\n" + dictionary + "/Length " + QByteArray::number(packed.size())
                    + "\n/Filter /FlateDecode\n>>\nstream\n" + packed + "\nendstream");
}

void PdfObjects::addPlainStream(int number, const QByteArray &dictionary, const QByteArray &data)
{
    add(number, "<<\n" + dictionary + "/Length " + QByteArray::number(data.size())
                    + "\n>>\nstream\n" + data + "\nendstream");
}

QByteArray PdfObjects::file(int root, int info)
{
    // The same identifier twice, the file as first written and as now,
    // drawn as PDF's reference suggests from its information (its title and
    // the second it was written) and its size: summing every page would
    // slow the writing of a long document for nothing more.
    const qsizetype at = m_offsets[info - 1];
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(QByteArrayView(m_file).sliced(at, m_file.indexOf("endobj", at) - at));
    hash.addData(QByteArray::number(m_file.size()));
    const QByteArray id = '<' + hash.result().toHex().toUpper() + '>';
    const qsizetype xref = m_file.size();
    const QByteArray count = QByteArray::number(qsizetype(m_offsets.size()) + 1);
    m_file += "xref\n0 " + count + "\n0000000000 65535 f \n";
    for (const qsizetype offset : m_offsets)
        m_file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    m_file += "trailer\n<<\n/Size " + count + "\n/Info " + QByteArray::number(info) + " 0 R\n/Root "
              + QByteArray::number(root) + " 0 R\n/ID [" + id + ' ' + id + "]\n>>\nstartxref\n"
              + QByteArray::number(xref) + "\n%%EOF\n";
    return m_file;
}
