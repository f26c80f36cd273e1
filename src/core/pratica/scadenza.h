#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct sqlite3;
struct DatiPratica;

// The deadline to send the dossier to the agency's portal: 90 days from the
// end of the works, or from the opening of the portal of the year of the last payment
// when the works ended before it opened.

constexpr int kGiorniInvio = 90;
// From this many days before the deadline, it stands out.
constexpr int kGiorniAvviso = 10;

// A year's portal and the day it opened, from the reference data.
struct AperturaPortale
{
    int anno;
    QDate apertura;
};

// The openings in the reference data; none on a database without the table
// (or its rows that do not read as a year and a date).
QList<AperturaPortale> aperture_portale(sqlite3 *db);

struct Scadenza
{
    // The year whose portal takes the dossier.
    int anno = 0;
    // That portal's opening, when known.
    std::optional<QDate> apertura;
    // The day the 90 days run from, and the last day. With the opening
    // unknown they run from the end of works: the real last day is then that
    // one or later.
    QDate inizio;
    QDate termine;
    // From today to the last day; 0 on it, below 0 after it.
    qint64 giorniMancanti = 0;
};

Scadenza calcola_scadenza(const QDate &fineLavori, int annoPagamento,
                          const QList<AperturaPortale> &aperture, const QDate &oggi);
// None without an end of works.
std::optional<Scadenza> scadenza_pratica(const DatiPratica &dati,
                                         const QList<AperturaPortale> &aperture, const QDate &oggi);

// The label's text: "Invio al portale entro il 28/09/2025 (mancano 12 giorni)",
// "Invio al portale entro oggi, 28/09/2025" or "Termine scaduto il 28/09/2025:
// è possibile la remissione in bonis (…)" with its conditions. With the
// year's opening unknown, what is known instead of a date that reads as
// certain: "Termine di invio al portale: non prima del 02/04/2027 (…)" for
// works ended in the year of payment or later, "Termine di invio al portale:
// 90 giorni dall'apertura del portale 2027, non ancora nota" for works ended
// before it.
QString scadenza_text(const Scadenza &scadenza);
// "Data di apertura del portale per il 2027 non nota" where the year's opening
// is not in the reference data; empty otherwise. The deadline's texts already
// say it: this is for a line of its own.
QString apertura_text(const Scadenza &scadenza);
// From kGiorniAvviso days before the deadline on, and after it; never while
// the opening is unknown, as then no day is the last one for sure.
bool scadenza_vicina(const Scadenza &scadenza);
// For paper, which is read on other days: the last day and where the days
// run from, with no count, and that the day holds even on a holiday. With
// the opening unknown, the label's text.
QString scadenza_documento_text(const Scadenza &scadenza);
