#pragma once

#include <QStringList>

class QWidget;

// A job file whose values differ from today's reference data: the question
// that lists each difference and offers to recalculate. True for
// "Ricalcola con i dati di riferimento", false for "Annulla".
bool ask_ricalcolo(QWidget *parent, const QStringList &differenze);
