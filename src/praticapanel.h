#pragma once

#include "chiusura.h"

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class PraticaModel;

namespace Ui {
class PraticaPanel;
}

// The job beside the form: its building's data, its closures with their
// total, and its file and declaration. The window offers it the closure whose
// result it shows; the panel tells the window its file's name and whether it
// has unsaved changes.
class PraticaPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PraticaPanel(QWidget *parent = nullptr);
    ~PraticaPanel() override;

    // The closure whose result the window shows, until it is withdrawn.
    void offer_chiusura(const Chiusura &chiusura);
    void withdraw_chiusura();

    Pratica pratica() const;
    PraticaModel *pratica_model() const { return m_pratica; }

    // Before anything that would drop the job: true when it may go.
    bool maybe_save();
    // Opens the job file, or shows why it cannot and leaves the job as it was.
    bool apri_pratica(const QString &path);

    // Handlers of the panel's buttons, connected explicitly like the form's.
    void Aggiungi();
    void Rimuovi();
    void NuovaPratica();
    void ApriPratica();
    bool SalvaPratica();
    void Dichiarazione();
    void copia_righe();

signals:
    // The job's file name (empty before it is saved or opened) and whether it
    // has changes not yet saved.
    void documentChanged(const QString &fileName, bool modified);

private:
    void setup_table();
    void set_current_file(const QString &path);
    void set_modified(bool modified);
    void show_pratica_state();
    bool pratica_is_empty() const;
    QList<int> selected_rows() const;
    QString ask_save_path(const QString &caption, const QString &proposed,
                          const QList<std::pair<QString, QString>> &filters);

    std::unique_ptr<Ui::PraticaPanel> m_ui;
    PraticaModel *m_pratica = nullptr;
    // The job's file, absolute; empty until the job is saved or opened.
    QString m_praticaPath;
    bool m_modified = false;
    std::optional<Chiusura> m_offered;
};
