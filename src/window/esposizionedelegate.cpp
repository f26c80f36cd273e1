#include "esposizionedelegate.h"

#include "pratica/chiusura.h"

#include <QComboBox>

QWidget *EsposizioneDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const
{
    auto *list = new QComboBox(parent);
    list->addItem(QString());
    list->addItems(esposizioni());
    return list;
}

void EsposizioneDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *list = static_cast<QComboBox *>(editor);
    // A text not in the list gives -1, raised to 0: the empty entry, which must therefore stay
    // first.
    list->setCurrentIndex(std::max(0, list->findText(index.data(Qt::EditRole).toString())));
}

void EsposizioneDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    model->setData(index, static_cast<QComboBox *>(editor)->currentText());
}
