#pragma once

#include <QKeySequence>
#include <QList>

// Keys for the standard actions that work on every platform: the platform's
// own bindings first (so that its first key is the one menus and tooltips
// show), then the keys users of other desktops expect, each once. Linux
// desktops bind Redo to Ctrl+Shift+Z alone and some bind no Save As.

QList<QKeySequence> keys_with(const QList<QKeySequence> &platform,
                              const QList<QKeySequence> &expected);

// Ctrl+Y and Ctrl+Shift+Z, with the platform's (by default this one's).
QList<QKeySequence> redo_keys(const QList<QKeySequence> &platform);
QList<QKeySequence> redo_keys();
// Ctrl+Shift+S, with the platform's.
QList<QKeySequence> save_as_keys(const QList<QKeySequence> &platform);
QList<QKeySequence> save_as_keys();

// The first key as the desktop writes it, for a tooltip.
QString key_text(const QList<QKeySequence> &keys);
