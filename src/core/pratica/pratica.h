#pragma once

#include "pratica/chiusura.h"
#include "pratica/datipratica.h"

#include <QList>
#include <QString>
#include <QStringList>

// A job: its three free texts, its closures in order (a closure's number is
// its place in the list, from 1) and its general data.
struct Pratica
{
    QString committente;
    QString immobile;
    QString dichiarante;
    QList<Chiusura> chiusure;
    DatiPratica dati;

    bool operator==(const Pratica &other) const;
};

// A job read from a file, made to follow the fields' rules where that needs
// no choice: a control character of a text becomes a blank. The lines name
// each text so changed, and each value the job holds that its field would no
// longer take as typed, which the user is to mend; none for a job that
// follows them.
struct CorrezioniPratica
{
    Pratica pratica;
    QStringList righe;
};
CorrezioniPratica correggi_pratica(const Pratica &letta);
