#pragma once

#include "pratica/chiusura.h"
#include "pratica/pratica.h"

#include <QDialog>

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
    SchedaPortaleDialog(const Pratica &pratica, QWidget *parent);
    ~SchedaPortaleDialog() override;

    // The rows of the selected cells, every column, under the titles, as a
    // spreadsheet of the desktop's locale reads them.
    QString selected_rows_text() const;

private:
    void copy_rows();
    void save();

    Ui::SchedaPortaleDialog *ui;
    QStandardItemModel *m_righe;
    Pratica m_pratica;
};
