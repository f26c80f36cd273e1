/*
 * Builds an action's shortcut list by adding to the platform's bindings the expected keys they
 * lack: a platform list of Ctrl+Shift+Z alone gives Redo as Ctrl+Shift+Z, then Ctrl+Y.
 */
#include "standardkeys.h"

QList<QKeySequence> keys_with(const QList<QKeySequence> &platform,
                              const QList<QKeySequence> &expected)
{
    QList<QKeySequence> keys = platform;
    for (const QKeySequence &key : expected)
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

QList<QKeySequence> redo_keys(const QList<QKeySequence> &platform)
{
    return keys_with(platform, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
}

QList<QKeySequence> redo_keys()
{
    return redo_keys(QKeySequence::keyBindings(QKeySequence::Redo));
}

QList<QKeySequence> save_as_keys(const QList<QKeySequence> &platform)
{
    return keys_with(platform, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
}

QList<QKeySequence> save_as_keys()
{
    return save_as_keys(QKeySequence::keyBindings(QKeySequence::SaveAs));
}

QString key_text(const QList<QKeySequence> &keys)
{
    // first() needs at least one key, so an empty list gives an empty text instead.
    return keys.isEmpty() ? QString() : keys.first().toString(QKeySequence::NativeText);
}
