/*
 * Runs a modal save dialog whose default suffix follows the selected filter, and returns the path
 * without writing anything.
 */
#include "savedialog.h"

#include <QFileDialog>

QString ask_save_path(QWidget *parent, const QString &caption, const QString &proposed,
                      const QList<std::pair<QString, QString>> &filters)
{
    QStringList names;
    for (const auto &filter : filters)
        names << filter.first;
    QFileDialog dialog(parent, caption, proposed, names.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The first filter is the one selected at the start, and filterSelected reports later changes,
    // so its suffix is set here. The list must not be empty.
    dialog.setDefaultSuffix(filters.first().second);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &selected) {
        for (const auto &filter : filters)
            if (filter.first == selected)
                dialog.setDefaultSuffix(filter.second);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
