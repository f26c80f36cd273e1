/*
 * Copies a text piece by piece, replacing or dropping what does not belong on one line.
 */
#include "base/plaintext.h"

QString one_line_text(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Tested before the control category, which these three characters also have.
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            kept += u' ';
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            // Advancing the index keeps the low half from being dropped as a lone surrogate.
            kept += text[++i];
        } else if (c.category() != QChar::Other_Control && !c.isSurrogate()) {
            kept += c;
        }
    }
    return kept;
}
