#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Writes a user's document whole or not at all: the bytes go to a temporary
// file that replaces the target only once all of them are written, so a
// failure never leaves a half-written file where the old one was. With
// QIODevice::Text line breaks become the platform's. On failure returns false
// with the system's description in *error.
bool save_whole(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode,
                QString *error);
