#pragma once

#include "pratica/datipratica.h"

#include <QDate>
#include <QJsonObject>

class JsonReader;

// The job's general data in the job file, from version 3 on: its texts, then
// its numbers, date and switch, an unset one written as null.

void write_dati_json(const DatiPratica &dati, QJsonObject &json);
// Each value held to its field's check, with its reasons; the year of
// construction is held to oggi's year.
void read_dati_json(JsonReader &reader, DatiPratica *dati, const QDate &oggi);
