#include "comunefield.h"

#include "namecompleter.h"
#include "namesearch.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// The first entry of the list: the province's own degree days.
const auto kCapital = QStringLiteral("Capoluogo di provincia");
// What a municipality's entry carries besides its name, for the report.
constexpr int kDegreeDaysRole = Qt::UserRole;
constexpr int kZoneRole = Qt::UserRole + 1;

} // namespace

ComuneField::ComuneField(QComboBox *list)
    : QObject(list)
    , m_list(list)
    , m_completer(new NameCompleter(list->model(), list))
{
    // Any part of a name finds it, whatever its case and accents; leaving the
    // field, or closing its popup without a choice, settles what it shows on an
    // entry of the list.
    m_list->setCompleter(m_completer);
    m_completer->popup()->installEventFilter(this);
    // The list holds the focus for its field, and hands the field its focus
    // events past any filter.
    m_list->installEventFilter(this);
    // Queued, so that a click on "Calcola" that takes the focus away settles
    // within the calculation, which then stops if the text named no entry.
    connect(m_list->lineEdit(), &QLineEdit::editingFinished, this, &ComuneField::settle,
            Qt::QueuedConnection);
}

void ComuneField::show_comuni(const QList<Comune> &comuni)
{
    m_list->clear();
    m_list->addItem(kCapital);
    for (const Comune &comune : comuni) {
        m_list->addItem(comune.name);
        const int index = m_list->count() - 1;
        m_list->setItemData(index, comune.degreeDays, kDegreeDaysRole);
        m_list->setItemData(index, comune.zone, kZoneRole);
    }
    m_list->setCurrentIndex(0);
    m_list->setEnabled(!comuni.isEmpty());
}

std::optional<Comune> ComuneField::chosen_comune() const
{
    const int index = m_list->currentIndex();
    if (index <= 0)
        return std::nullopt;
    return Comune{m_list->itemText(index), m_list->itemData(index, kDegreeDaysRole),
                  m_list->itemData(index, kZoneRole)};
}

bool ComuneField::settle()
{
    const QString typed = m_list->currentText();
    const int chosen = m_list->currentIndex();
    if (typed == m_list->itemText(chosen))
        return true;
    m_completer->popup()->hide();
    QStringList names;
    for (int row = 0; row < m_list->count(); ++row)
        names.append(m_list->itemText(row));
    const NameMatch match = match_name(names, typed);
    if (match.kind == NameMatch::Found) {
        m_list->setCurrentIndex(match.row);
        m_list->setEditText(names[match.row]);
        return true;
    }
    // Put back before the box, which takes the focus and so finishes the
    // editing once more.
    m_list->setEditText(names.value(chosen));
    if (typed.isEmpty())
        return true;
    QMessageBox::warning(
        m_list->window(), tr("Comune non trovato"),
        match.kind == NameMatch::NoMatch
            ? tr("Nessun comune della provincia corrisponde a «%1».").arg(typed)
            : tr("Più comuni della provincia contengono «%1»: sceglilo dall'elenco.").arg(typed));
    return false;
}

bool ComuneField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_completer->popup())
        return filter_popup(event);
    if (watched == m_list && event->type() == QEvent::FocusIn)
        select_on_entry(static_cast<QFocusEvent *>(event)->reason());
    return QObject::eventFilter(watched, event);
}

// Keys and clicks on the open list of matches, before the completer sees
// them: Enter and Tab take the highlighted match (Tab then moves on, as
// always); Escape or a click outside closes the list without a choice, which
// settles the typed text once the list has done with the event.
bool ComuneField::filter_popup(QEvent *event)
{
    QWidget *popup = m_completer->popup();
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            take_suggestion();
            return true;
        case Qt::Key_Tab:
            take_suggestion();
            return false;
        case Qt::Key_Escape:
            popup->hide();
            QMetaObject::invokeMethod(this, &ComuneField::settle, Qt::QueuedConnection);
            return true;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::MouseButtonPress
        && !popup->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        QMetaObject::invokeMethod(this, &ComuneField::settle, Qt::QueuedConnection);
    return false;
}

// Whatever the field shows is an entry of the list, so typing into it starts
// a new search: the whole text is selected once the click that gave the focus
// has placed its cursor. Not when the list of matches closes while the user
// types, which gives the focus back too.
void ComuneField::select_on_entry(Qt::FocusReason reason)
{
    const Qt::FocusReason entries[] = {Qt::MouseFocusReason, Qt::TabFocusReason,
                                       Qt::BacktabFocusReason, Qt::ShortcutFocusReason,
                                       Qt::OtherFocusReason};
    if (std::find(std::begin(entries), std::end(entries), reason) != std::end(entries))
        QMetaObject::invokeMethod(m_list->lineEdit(), &QLineEdit::selectAll,
                                  Qt::QueuedConnection);
}

void ComuneField::take_suggestion()
{
    const int row = m_completer->currentRow();
    m_completer->popup()->hide();
    if (row < 0)
        return;
    m_list->setCurrentIndex(row);
    m_list->setEditText(m_list->itemText(row));
}
