#pragma once

#include "pratica/chiusura.h"
#include "pratica/dossier.h"

#include <QList>
#include <QString>

#include <QGroupBox>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class ChiusuraSelezionata;
}

// The selected closure under the job's table: what it was computed with,
// read-only, and its row of the agency's dossier, each edit told as the
// closure it makes.
class ChiusuraSelezionata : public QGroupBox
{
    Q_OBJECT

public:
    explicit ChiusuraSelezionata(QWidget *parent = nullptr);
    ~ChiusuraSelezionata() override;

    // The closure to show, or none: the fields empty and disabled. The
    // dossier's values a correction proposed again are marked.
    void show_chiusura(const std::optional<Chiusura> &chiusura,
                       const QList<Riproposto> &riproposti = {});
    // A value still being typed becomes the closure's, or is refused.
    void commit();

signals:
    // The shown closure with one value changed by the user.
    void chiusuraEdited(const Chiusura &chiusura);

private:
    void edit(const std::function<void(Chiusura &)> &change);
    void edit_superficie_finestrata();

    void show_dati(const Chiusura &chiusura);
    void show_riproposti(const QList<Riproposto> &riproposti);

    std::unique_ptr<Ui::ChiusuraSelezionata> m_ui;
    // The lists' labels as the form has them, before any mark.
    QStringList m_etichette;
    std::optional<Chiusura> m_chiusura;
};
