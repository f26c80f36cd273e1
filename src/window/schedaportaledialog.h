#pragma once

#include "pratica/chiusura.h"
#include "pratica/pratica.h"
#include "pratica/riferimentipratica.h"

#include <QDialog>

#include <memory>

class QStandardItemModel;

namespace Ui {
class SchedaPortaleDialog;
}

// The job's rows as the portal's table of shutters takes them, to read,
// copy into the portal and keep with the dossier's print.
class SchedaPortaleDialog : public QDialog
{
    Q_OBJECT

public:
    // The dates and rates are the ones the panel read.
    SchedaPortaleDialog(const Pratica &pratica, const RiferimentiPratica &riferimenti,
                        QWidget *parent);
    ~SchedaPortaleDialog() override;

    // The rows of the selected cells, every column, under the titles, as a
    // spreadsheet of the desktop's locale reads them.
    QString selected_rows_text() const;

private:
    void copy_rows();
    void save();

    std::unique_ptr<Ui::SchedaPortaleDialog> ui;
    QStandardItemModel *m_righe;
    Pratica m_pratica;
    RiferimentiPratica m_riferimenti;
};
