#pragma once

#include <QDate>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

// The last jobs opened or saved, newest first, kept in the user's settings so
// that they outlive the program, each with what tells it apart in a list: its
// client and its deadline.

constexpr int kPraticheRecenti = 10;

struct PraticaRecente
{
    // Absolute.
    QString file;
    QString committente;
    std::optional<QDate> scadenza;

    bool operator==(const PraticaRecente &other) const
    {
        return file == other.file && committente == other.committente && scadenza == other.scadenza;
    }
};

class PraticheRecenti
{
public:
    // Kept in that INI file; by default the user's own.
    explicit PraticheRecenti(const QString &settingsFile = user_file());
    static QString user_file();

    // As another instance of the program may have left it.
    QList<PraticaRecente> elenco();
    // First in the list, once, the oldest beyond the tenth dropped.
    void ricorda(const PraticaRecente &pratica);
    // Drops the jobs whose files are gone; their files.
    QStringList togli_mancanti();

private:
    void scrivi(const QList<PraticaRecente> &pratiche);

    QSettings m_settings;
};
