#pragma once

#include "pratica/chiusura.h"
#include "pratica/pratica.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// The job file (*.velandra): UTF-8 JSON that a person can read, named by a
// format and a version so that a later program can tell what it holds.
// Nothing in it is ever run: every value is a text or a number, checked here.

// Version 2 adds each closure's row of the agency's dossier; version 1 files
// still open, with one piece and nothing else of that row set. Version 3 adds
// the job's general data; older files open with none of it set. Version 4
// keeps the job's payments in place of its one amount and year of payment (a
// version 3 file opens as one payment, of its year or of the proposed one),
// and a closure's resistance worked out from Rsh and the sizes that gave its
// area.
constexpr int kPraticaVersion = 4;
// A job of thousands of closures stays well below this.
constexpr qint64 kPraticaMaxBytes = qint64(8) * 1024 * 1024;

QByteArray pratica_json(const Pratica &pratica);
// The job in the bytes, or none with the reason, in Italian, in *error. Each
// closure must hold values the form can give, and the saving its own values
// give, and the general data values its fields take (a year of construction
// not after oggi's); one that does not refuses the whole job.
std::optional<Pratica> pratica_from_json(const QByteArray &bytes, QString *error,
                                         const QDate &oggi = QDate::currentDate());

// Why a closure holds values the form cannot give, as the reader refuses it
// ("La superficie della chiusura 2 …"), or nothing when it holds none.
QString chiusura_impossibile(const Chiusura &chiusura, int number);

// The file written whole or not at all, after its previous content, if any,
// is kept as <path>.bak; on failure the reason in *error.
bool write_pratica(const QString &path, const Pratica &pratica, QString *error);
// The job in the file, or none with the reason, in Italian, in *error.
std::optional<Pratica> read_pratica(const QString &path, QString *error);
