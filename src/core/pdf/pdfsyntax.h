#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <vector>

// How a PDF file spells what it holds: numbers, glyphs, texts, and the file
// itself as numbered objects with the cross reference that finds them.

// Appends the number with at most `decimals` decimals, and returns it as a
// reader reads it back, so that what follows can be worked out from it.
double append_number(QByteArray &out, double value, int decimals = 4);
// The numbers, each followed by a blank, as an operator's operands.
void append_operands(QByteArray &out, std::initializer_list<double> values);
// Four hexadecimal digits.
void append_hex4(QByteArray &out, quint32 value);
// A glyph's two bytes in a string of a page, as they are.
void append_glyph(QByteArray &out, quint32 glyph);
// A text string for the document's information: Unicode, any characters.
QByteArray pdf_text_string(const QString &text);

// The objects of a PDF file, numbered from 1, and where each starts.
class PdfObjects
{
public:
    // A number for an object written later.
    int reserve();
    void add(int number, const QByteArray &body);
    // A stream object: its dictionary's other entries and its data, which
    // goes compressed.
    void addStream(int number, const QByteArray &dictionary, const QByteArray &data);
    // A stream left as it is, for what an archived PDF wants readable
    // without a filter (its metadata).
    void addPlainStream(int number, const QByteArray &dictionary, const QByteArray &data);
    // The file, its objects found from the catalog `root`, its information
    // in `info`, and named by an identifier drawn from its contents.
    QByteArray file(int root, int info);

private:
    QByteArray m_file = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<qsizetype> m_offsets;
};
