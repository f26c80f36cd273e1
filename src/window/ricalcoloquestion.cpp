/*
 * Asks whether to recalculate a job whose values differ from the reference data, and reports the
 * answer as a bool. The list is cut to a fixed number of lines in the box, and only a list that
 * was cut also gets the details pane.
 */
#include "ricalcoloquestion.h"

#include <QMessageBox>
#include <QPushButton>

bool ask_ricalcolo(QWidget *parent, const QStringList &differenze)
{
    // A long list goes whole into the details, the box keeps its size.
    constexpr int kShown = 12;
    // With 15 differences, 12 are listed and the added line says 3 more; with 12 or fewer, mid()
    // returns them all and no line is added.
    QStringList shown = differenze.mid(0, kShown);
    if (differenze.size() > kShown)
        shown << QObject::tr("… e altre %1 differenze (nei dettagli).")
                     .arg(differenze.size() - kShown);
    QMessageBox question(QMessageBox::Warning, QObject::tr("Dati di riferimento diversi"),
                         QObject::tr("La pratica contiene valori diversi dai dati di riferimento:")
                             + u'\n' + shown.join(u'\n') + u'\n' + u'\n'
                             + QObject::tr("Ricalcolando, la pratica si apre con i valori e i "
                                           "risparmi dei dati di riferimento, come modifica "
                                           "annullabile."),
                         QMessageBox::NoButton, parent);
    if (differenze.size() > kShown)
        question.setDetailedText(differenze.join(u'\n'));
    QPushButton *ricalcola = question.addButton(QObject::tr("Ricalcola con i dati di riferimento"),
                                                QMessageBox::AcceptRole);
    // Enter cancels by default, and Esc does too, as this is the one button with the reject role.
    question.setDefaultButton(question.addButton(QObject::tr("Annulla"), QMessageBox::RejectRole));
    question.exec();
    return question.clickedButton() == ricalcola;
}
