#pragma once

#include "pratica/datipratica.h"

#include <QDate>
#include <QJsonObject>

class JsonReader;

// The job's general data in the job file, from version 3 on: its texts, then
// its numbers, date, payments and switch, an unset one written as null. Up
// to version 3 a job held one amount and its year instead of payments.

void write_dati_json(const DatiPratica &dati, QJsonObject &json);
// Each value held to its field's check, with its reasons; the year of
// construction is held to oggi's year.
void read_dati_json(JsonReader &reader, DatiPratica *dati, int version, const QDate &oggi);
