#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Where the program proposes to save the documents it writes, and whether
// two paths name one file.

// Both paths made absolute and clean, and compared as the system compares
// them: letter case aside on Windows.
bool same_file(const QString &a, const QString &b);

// Documents in the home folder; where a desktop in another language names its
// documents folder otherwise (~/Documenti), that one; else the home folder
// itself.
QString proposed_folder();

// The proposed path, with native separators, for stem + suffix in the proposed
// folder. When that file exists, the first of stem_2, stem_3, … that does not,
// so that a hurried confirmation never replaces an earlier document.
QString proposed_path(const QString &stem, const QString &suffix);

// A document's name without its suffix: the prefix, the province and the
// date, "Chiusura_MI_2026-12-15"; without a province (a job of no closures
// yet), "Pratica_2026-12-15".
QString document_stem(const QString &prefix, const std::optional<QString> &province,
                      const QDate &date);

struct Pratica;

// A job's document named from the job itself, never from its file: the
// prefix, the client as typed and the first closure's municipality,
// "Dichiarazione_Rossi_Mario_Feltre"; blanks as "_", without the characters
// a file name cannot hold on Windows (\ / : * ? " < > |) or control ones, the
// client cut to 40 characters. Without a client or a municipality (the
// capital's degree days name none), the name the document had before it was
// named after the job: document_stem's, with the fallback's prefix.
QString pratica_stem(const QString &prefix, const Pratica &pratica, const QDate &date,
                     const QString &fallbackPrefix);
