#pragma once

#include <QString>

class QWidget;

// The box that follows writing a document: where it went, or why it did not.
void show_save_outcome(QWidget *parent, const QString &path, bool saved, const QString &error);
