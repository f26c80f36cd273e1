#include "textvalidator.h"

#include "base/plaintext.h"

TextValidator::TextValidator(QObject *parent)
    : QValidator(parent)
{}

// The cursor keeps its place among what is kept before it.
QValidator::State TextValidator::validate(QString &input, int &pos) const
{
    pos = int(one_line_text(input.left(pos)).size());
    input = one_line_text(input);
    return Acceptable;
}
