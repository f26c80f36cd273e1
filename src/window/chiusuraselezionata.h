#pragma once

#include "pratica/chiusura.h"

#include <QGroupBox>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class ChiusuraSelezionata;
}

// The selected closure's row of the agency's dossier, under the job's table:
// shows the closure's values and tells each edit as the closure it makes.
class ChiusuraSelezionata : public QGroupBox
{
    Q_OBJECT

public:
    explicit ChiusuraSelezionata(QWidget *parent = nullptr);
    ~ChiusuraSelezionata() override;

    // The closure to show, or none: the fields empty and disabled.
    void show_chiusura(const std::optional<Chiusura> &chiusura);
    // A value still being typed becomes the closure's, or is refused.
    void commit();

signals:
    // The shown closure with one value changed by the user.
    void chiusuraEdited(const Chiusura &chiusura);

private:
    void edit(const std::function<void(Chiusura &)> &change);
    void edit_superficie_finestrata();

    std::unique_ptr<Ui::ChiusuraSelezionata> m_ui;
    std::optional<Chiusura> m_chiusura;
};
