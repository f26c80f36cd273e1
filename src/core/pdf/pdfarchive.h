#pragma once

#include <QString>

class PdfObjects;

// What makes a PDF an archived one, read and printed the same in years
// (PDF/A-1b): metadata that say so and agree with its information, and the
// sRGB profile that its colours are meant in, built into the program.

// The document's catalog, as object `catalog`, of the pages at `pages`,
// with those metadata and that profile as its output intent; and its
// information, as object `info`: its title, its maker and now.
void add_archived_catalog(PdfObjects &objects, int catalog, int info, int pages,
                          const QString &title);
