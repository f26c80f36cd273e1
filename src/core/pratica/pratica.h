#pragma once

#include "pratica/chiusura.h"
#include "pratica/datipratica.h"

#include <QList>
#include <QString>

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
