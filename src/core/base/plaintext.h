#pragma once

#include <QString>

// A one-line text as the job keeps it: a tab or a line break becomes a
// blank, other control characters and a half of a character (a lone
// surrogate) are dropped, so that nothing a document would print as a box
// gets in, whether typed, pasted or read from a file.
QString one_line_text(const QString &text);
