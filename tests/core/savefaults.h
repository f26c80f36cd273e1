#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Save failures that only the operating system can cause, for the failed-save
// tests. Linux has them (savefaults_linux.cpp); elsewhere the list is empty.
struct SaveFault
{
    QString name;
    // An earlier report is in place, and the failed save must leave it whole.
    bool keepsOld;
};

QList<SaveFault> system_save_faults();

// Makes saving to target fail as the named fault does; where it keeps the old
// report, writes old to target first. Returns what undoes the fault, to call
// once the outcome has been read; an empty function when this machine cannot
// make the fault.
std::function<void()> arm_save_fault(const QString &name, const QString &target,
                                     const QByteArray &old);
