#pragma once

#include "pratica/chiusura.h"
#include "pratica/pratica.h"

#include <QByteArray>

// The worked example of the calculation as a closure: 1.50 m² of a 2.8 W/m²K
// window, shutter resistance from 0.1 to 0.3 m²K/W, 2404 degree days,
// coefficient 1 and efficiency 0.8, saving "24.89"; only what the table, the
// total and the job file's check read.
Chiusura example_closure(const QString &posizione = QString());

// A job with every value set, as the form could have given it, with texts a
// file must keep exactly: a closure of a municipality with its position and
// exposure and its row of the dossier, and one with a manual transmittance, typed resistances and
// reference values that only an exact file keeps.
Pratica full_job();
// The job's general data with every value set, as the panel could have
// given it: a main home, costs of 12.345,67 € paid in 2026, works ended on
// 16/09/2026.
DatiPratica full_dati();
// The job file of full_job(), written out by hand as the file is laid out:
// the keys in alphabetical order, four blanks a level, a line break at the
// end. Its second closure saves 0.02 kWh a year:
// 100 × 0.39946 × 0.0216 × 0.30000000000000004 × 1415.5 × 5e-05 = 0.0183.
QByteArray full_job_file();

// The declaration's method section, written out apart from the code under
// test, with the rule under its heading and the blank line after it.
QStringList expected_method_section();
