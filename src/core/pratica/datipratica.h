#pragma once

#include "pratica/pagamenti.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The dossier's general data of a job, beside its three free texts
// (client, building's address, declarant): who benefits, the building's
// cadastral data, when the works ended and what they cost. Every value is
// optional: an empty text, or none, is unset, and a job of an older file has
// none of them.
struct DatiPratica
{
    // As typed; a code whose check character fails is kept (and flagged),
    // one of the wrong shape is refused.
    QString codiceFiscale;
    QString cap;
    QString sezione;
    QString foglio;
    QString particella;
    QString subalterno;
    std::optional<int> annoCostruzione;
    std::optional<QDate> fineLavori;
    // In the order the user gave them.
    QList<Pagamento> pagamenti;
    bool abitazionePrincipale = false;

    bool operator==(const DatiPratica &other) const;
    bool operator!=(const DatiPratica &other) const { return !(*this == other); }
};

// The fields, for an undoable edit to tell one run of typing from another.
enum class CampoDati {
    CodiceFiscale,
    Cap,
    Sezione,
    Foglio,
    Particella,
    Subalterno,
    AnnoCostruzione,
    FineLavori,
    Pagamenti,
    AbitazionePrincipale,
};

// The ranges the fields take; a job file is held to the same.
constexpr int kMaxCatastale = 10;
constexpr int kMinAnnoCostruzione = 1000;
constexpr int kMinAnnoPagamento = 2000;
constexpr int kMaxAnnoPagamento = 2100;
// The date field's range for the end of works.
inline QDate min_fine_lavori()
{
    return QDate(2000, 1, 1);
}
inline QDate max_fine_lavori()
{
    return QDate(2100, 12, 31);
}

// Each field's check, as the panel and the job file apply it: the reason a
// value is refused, naming the field, or an empty text when it is taken. An
// empty value is always taken (unset).
QString motivo_codice_fiscale(const QString &codice);
QString motivo_cap(const QString &cap);
// Sezione, Foglio, Particella, Subalterno: up to kMaxCatastale letters,
// digits, "/" and "-", and a leading dot (".345", a building parcel as the
// land books of Trentino-Alto Adige and parts of Veneto and Friuli write
// it). The label names the field in the reason ("Foglio"). What a job file
// may hold.
QString motivo_catastale(const QString &etichetta, const QString &valore);
// Foglio and Subalterno as typed: one to four digits, followed by at most
// two letters ("12", "12A").
QString motivo_foglio(const QString &etichetta, const QString &valore);
QString motivo_fine_lavori(const QDate &fine);
QString motivo_anno_pagamento(int anno);

// A year of construction as typed: four digits, not after today's year. An
// empty text gives none and no reason.
std::optional<int> read_anno_costruzione(const QString &text, const QDate &oggi, QString *motivo);

// An end of works after that day, which a declaration signed on it would
// state as done.
bool fine_lavori_futura(const DatiPratica &dati, const QDate &oggi);
