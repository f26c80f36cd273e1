#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct DatiPratica;

// The payments of a job's costs. The relief's rate and the portal follow the
// year each part was paid, and works paid over two years take two rates.

// One payment: its day, or only its year, and its amount. A payment with
// neither day nor year is the proposal, paid in the year the job proposes
// (that of the end of works, else the current one): what a job of before
// payments holds, and the one payment a file may keep so. A payment without
// an amount only comes from such a job, which held a year and no costs.
struct Pagamento
{
    std::optional<QDate> data;
    std::optional<int> anno;
    std::optional<qint64> importoCents;

    bool operator==(const Pagamento &other) const;
    bool operator!=(const Pagamento &other) const { return !(*this == other); }
};

// Far more than any job's, and what keeps a job's relief quick to show.
constexpr int kMaxPagamenti = 100;

// The year a payment counts in: its day's, its own, or the proposed one.
int anno_pagamento(const Pagamento &pagamento, const DatiPratica &dati, const QDate &oggi);
bool pagamento_proposto(const Pagamento &pagamento);
// Where a proposed year comes from, as the documents say it: "anno della
// fine dei lavori" or "anno in corso"; empty for a payment with its own.
QString origine_anno_pagamento(const Pagamento &pagamento, const DatiPratica &dati);
// The year whose portal takes the dossier: the last payment's, or with none
// the proposed one.
int anno_portale(const DatiPratica &dati, const QDate &oggi);
// The amounts added up; none when no payment has one.
std::optional<qint64> totale_pagamenti(const QList<Pagamento> &pagamenti);

// A payment's day or year as typed: "25/11/2026" (or "25/11/26" is refused:
// the year has 4 digits) or "2026", from 2000 to the year after today's. A
// typed payment needs one. False with the reason, naming the field, in
// *motivo.
bool read_data_pagamento(const QString &text, const QDate &oggi, Pagamento *pagamento,
                         QString *motivo);
// A payment's amount as typed, as the money fields read it; a typed payment
// needs one.
std::optional<qint64> read_importo_pagamento(const QString &text, QString *motivo);
// The day or year as the table and the documents show it: "25/11/2026",
// "2026", or the proposed year with where it comes from, "2026 (anno della
// fine dei lavori)".
QString data_pagamento_text(const Pagamento &pagamento, const DatiPratica &dati, const QDate &oggi);
// What a job file may hold: a day or year from 2000 to 2100, an amount up to
// the money fields' maximum, at most kMaxPagamenti payments and at most one
// proposal. The reason, or an empty text.
QString motivo_pagamenti(const QList<Pagamento> &pagamenti);
