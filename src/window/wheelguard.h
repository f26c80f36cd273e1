#pragma once

#include <QObject>

class QWidget;

// Keeps the wheel from changing a list or a spin box that the user is not
// aiming at: without the focus, the wheel scrolls what holds it instead. The
// widget takes the focus only by a click or the keyboard, never by the wheel.
class WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Guards the widget for as long as it lives; once is enough.
    static void guard(QWidget *widget);
    // Guards every list, spin box and date field under the widget, made so
    // far.
    static void guard_children(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelGuard(QWidget *widget);
};
