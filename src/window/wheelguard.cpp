#include "wheelguard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

WheelGuard::WheelGuard(QWidget *widget)
    : QObject(widget)
{}

void WheelGuard::guard(QWidget *widget)
{
    if (widget->findChild<WheelGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(new WheelGuard(widget));
}

void WheelGuard::guard_children(QWidget *root)
{
    for (QComboBox *list : root->findChildren<QComboBox *>())
        guard(list);
    // Spin boxes, and the date fields built on them.
    for (QAbstractSpinBox *spin : root->findChildren<QAbstractSpinBox *>())
        guard(spin);
}

// An ignored wheel event goes on to the parent, as one the widget does not use.
bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && !static_cast<QWidget *>(watched)->hasFocus()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
