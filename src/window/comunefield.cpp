#include "comunefield.h"

#include "base/database.h"
#include "base/namesearch.h"
#include "namecompleter.h"
#include "pratica/provincesarde.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStringList>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The first entry of the list: the province's own degree days.
const auto kCapital = QStringLiteral("Capoluogo di provincia");
// What a municipality's entry carries besides its name, for the report.
constexpr int kDegreeDaysRole = Qt::UserRole;
constexpr int kZoneRole = Qt::UserRole + 1;
// What a name of the typing's list carries. Its display text is the entry's
// own name, which the field takes when the name is highlighted or clicked;
// the popup shows it as its accessible text, which a screen reader reads.
constexpr int kSearchedRole = Qt::UserRole; // the name typing finds
constexpr int kShownRole = Qt::AccessibleTextRole;
constexpr int kEntryRole = Qt::UserRole + 1; // the row of the list it leads to
constexpr int kAltroNomeRole = Qt::UserRole + 2;
constexpr int kAltroTipoRole = Qt::UserRole + 3;

// The popup paints a name as the typing's list words it, the text a screen
// reader reads of it.
class ShownNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = index.data(kShownRole).toString();
    }
};

QStandardItem *name_item(const QString &entryName, const QString &searched, const QString &shown,
                         int entry)
{
    auto *item = new QStandardItem(entryName);
    item->setData(searched, kSearchedRole);
    item->setData(shown, kShownRole);
    item->setData(entry, kEntryRole);
    return item;
}

// "Crespano del Grappa (gradi giorno: 2818, zona E)", as the report writes it.
QString degree_days_text(const Comune &comune)
{
    const std::optional<double> degreeDays = stored_value_number(comune.degreeDays);
    if (!degreeDays)
        return comune.name;
    return QStringLiteral("%1 (gradi giorno: %2, zona %3)")
        .arg(comune.name, QString::number(std::llround(*degreeDays)), comune.zone.toString());
}

// The place of the municipality of that name in the list; the list's size
// where there is none.
qsizetype comune_index(const QList<Comune> &comuni, const QString &name)
{
    return std::find_if(comuni.begin(), comuni.end(),
                        [&name](const Comune &c) { return c.name == name; })
           - comuni.begin();
}

} // namespace

ComuneField::ComuneField(QComboBox *list)
    : QObject(list)
    , m_list(list)
    , m_names(new QStandardItemModel(this))
    , m_completer(new NameCompleter(m_names, list, kSearchedRole))
    , m_accanto(new QLabel(list->lineEdit()))
    , m_avviso(new QLabel(list, Qt::ToolTip))
{
    // Any part of a name finds it, whatever its case and accents; leaving the
    // field, or closing its popup without a choice, settles what it shows on an
    // entry of the list.
    m_list->setCompleter(m_completer);
    m_completer->popup()->setItemDelegate(new ShownNameDelegate(m_completer->popup()));
    m_completer->popup()->installEventFilter(this);
    // The list holds the focus for its field, and hands the field its focus
    // events past any filter.
    m_list->installEventFilter(this);
    // A click takes the name pressed, after the list has taken its entry:
    // by then the field shows the entry's name, and the popup its matches.
    connect(
        m_completer->popup(), &QAbstractItemView::pressed, this,
        [this](const QModelIndex &popupRow) { m_pressedRow = m_completer->namesRow(popupRow); });
    connect(m_completer, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            &ComuneField::take_clicked);
    // Queued, so that a click on "Calcola" that takes the focus away settles
    // within the calculation, which then stops if the text named no entry.
    connect(m_list->lineEdit(), &QLineEdit::editingFinished, this, &ComuneField::settle,
            Qt::QueuedConnection);
    // Any other choice of an entry is one by its own name.
    connect(m_list, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_taking)
            set_altro_nome(std::nullopt);
    });
    m_accanto->setForegroundRole(QPalette::PlaceholderText);
    m_accanto->hide();
    connect(m_list->lineEdit(), &QLineEdit::textChanged, this, &ComuneField::show_altro_nome);
    m_list->lineEdit()->installEventFilter(this);
    // Drawn as a tooltip, which it is, but kept while the text names the
    // province.
    m_avviso->setObjectName(QStringLiteral("label_AvvisoProvincia"));
    m_avviso->setForegroundRole(QPalette::ToolTipText);
    m_avviso->setBackgroundRole(QPalette::ToolTipBase);
    m_avviso->setAutoFillBackground(true);
    m_avviso->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_avviso->setMargin(2);
    m_avviso->hide();
    connect(m_list->lineEdit(), &QLineEdit::textChanged, this, &ComuneField::show_avviso);
}

void ComuneField::show_comuni(const QList<Comune> &comuni, const QList<ComuneAltroNome> &altriNomi)
{
    m_list->clear();
    m_names->clear();
    m_list->addItem(kCapital);
    m_names->appendRow(name_item(kCapital, kCapital, kCapital, 0));
    for (const Comune &comune : comuni) {
        m_list->addItem(comune.name);
        const int index = m_list->count() - 1;
        m_list->setItemData(index, comune.degreeDays, kDegreeDaysRole);
        m_list->setItemData(index, comune.zone, kZoneRole);
        m_names->appendRow(name_item(comune.name, comune.name, comune.name, index));
    }
    for (const ComuneAltroNome &altro : altriNomi) {
        const qsizetype comune = comune_index(comuni, altro.comune);
        if (comune == comuni.size() || !tipi_altro_nome().contains(altro.altroNome.tipo))
            continue;
        QStandardItem *item =
            name_item(altro.comune, altro.altroNome.nome,
                      voce_altro_nome(altro.comune, altro.altroNome), int(comune) + 1);
        item->setData(altro.altroNome.nome, kAltroNomeRole);
        item->setData(altro.altroNome.tipo, kAltroTipoRole);
        // The former municipalities of one of today's differ by their
        // degree days, which the technician sees before choosing.
        item->setToolTip(degree_days_text(comuni[comune]));
        m_names->appendRow(item);
        // A decree's name that a merger kept is offered beside the former
        // municipalities it took in, and is one of them.
        if (const qsizetype kept = comune_index(comuni, altro.altroNome.nome); kept < comuni.size())
            m_names->item(int(kept) + 1)->setToolTip(degree_days_text(comuni[kept]));
    }
    m_list->setCurrentIndex(0);
    set_altro_nome(std::nullopt);
    m_list->setEnabled(!comuni.isEmpty());
    m_avviso->hide();
}

std::optional<Comune> ComuneField::chosen_comune() const
{
    const int index = m_list->currentIndex();
    if (index <= 0)
        return std::nullopt;
    return Comune{m_list->itemText(index), m_list->itemData(index, kDegreeDaysRole),
                  m_list->itemData(index, kZoneRole), m_altroNome};
}

void ComuneField::choose_comune(const QString &name, const std::optional<AltroNome> &altroNome)
{
    const int index = m_list->findText(name);
    if (name.isEmpty() || index <= 0)
        return;
    m_taking = true;
    m_list->setCurrentIndex(index);
    m_taking = false;
    set_altro_nome(altroNome);
}

QStringList ComuneField::suggestions() const
{
    const QAbstractItemModel *shown = m_completer->completionModel();
    QStringList texts;
    for (int row = 0; row < shown->rowCount(); ++row)
        texts.append(shown->index(row, 0).data(kShownRole).toString());
    return texts;
}

bool ComuneField::settle()
{
    const QString typed = m_list->currentText();
    const int chosen = m_list->currentIndex();
    if (typed == m_list->itemText(chosen))
        return true;
    m_completer->popup()->hide();
    QStringList names;
    QList<int> entries;
    for (int row = 0; row < m_names->rowCount(); ++row) {
        names.append(m_names->item(row)->data(kSearchedRole).toString());
        entries.append(m_names->item(row)->data(kEntryRole).toInt());
    }
    const NameMatch match = match_name(names, typed, entries);
    if (match.kind == NameMatch::Found) {
        take_name(match.row);
        return true;
    }
    // Put back before the box, which takes the focus and so finishes the
    // editing once more.
    m_list->setEditText(m_list->itemText(chosen));
    if (typed.isEmpty())
        return true;
    QString message =
        match.kind == NameMatch::NoMatch
            ? tr("Nessun comune della provincia corrisponde a «%1».").arg(typed)
            : tr("Più comuni della provincia contengono «%1»: sceglilo dall'elenco.").arg(typed);
    // One of Sardinia's new provinces typed: the box says, as the hint
    // above the field did, where its municipalities are.
    if (const std::optional<QString> avviso = avviso_provincia_sarda(typed))
        message += u'\n' + *avviso;
    QMessageBox::warning(m_list->window(), tr("Comune non trovato"), message);
    return false;
}

bool ComuneField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_completer->popup())
        return filter_popup(event);
    // The event's type first: while the list is being destroyed it still
    // sends events here, and is no longer a combo box to ask for its field.
    if (event->type() == QEvent::FocusIn && watched == m_list)
        select_on_entry(static_cast<QFocusEvent *>(event)->reason());
    // The list of matches opening takes the focus for a while; anything
    // else leaves the field.
    if (event->type() == QEvent::FocusOut && watched == m_list
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        m_avviso->hide();
    if (event->type() == QEvent::Resize && watched == m_list->lineEdit())
        show_altro_nome();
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
        QMetaObject::invokeMethod(m_list->lineEdit(), &QLineEdit::selectAll, Qt::QueuedConnection);
}

void ComuneField::take_suggestion()
{
    const int row = m_completer->currentRow();
    m_completer->popup()->hide();
    if (row >= 0)
        take_name(row);
}

void ComuneField::take_clicked()
{
    if (m_pressedRow >= 0)
        take_name(m_pressedRow);
    m_pressedRow = -1;
}

void ComuneField::take_name(int row)
{
    const QStandardItem *name = m_names->item(row);
    const int entry = name->data(kEntryRole).toInt();
    m_taking = true;
    m_list->setCurrentIndex(entry);
    m_taking = false;
    m_list->setEditText(m_list->itemText(entry));
    const QString altroNome = name->data(kAltroNomeRole).toString();
    if (altroNome.isEmpty())
        set_altro_nome(std::nullopt);
    else
        set_altro_nome(AltroNome{altroNome, name->data(kAltroTipoRole).toString()});
}

void ComuneField::set_altro_nome(const std::optional<AltroNome> &altroNome)
{
    if (altroNome == m_altroNome)
        return;
    m_altroNome = altroNome;
    show_altro_nome();
    emit altroNomeChanged();
}

// Beside the entry's name, while the field shows it; the text keeps clear of it.
void ComuneField::show_altro_nome()
{
    QLineEdit *field = m_list->lineEdit();
    const bool shown = m_altroNome && field->text() == m_list->itemText(m_list->currentIndex());
    if (!shown && m_accanto->isHidden())
        return;
    m_accanto->setVisible(shown);
    if (!shown) {
        field->setTextMargins(0, 0, 0, 0);
        return;
    }
    m_accanto->setText(accanto_altro_nome(*m_altroNome));
    const int gap = field->fontMetrics().horizontalAdvance(u' ');
    const int width = std::min(m_accanto->sizeHint().width(), field->width() / 2);
    m_accanto->setGeometry(field->width() - width - gap, 0, width, field->height());
    field->setTextMargins(0, 0, width + 2 * gap, 0);
}

// Whatever province is chosen: the technician who looks for one of the new
// provinces is in the wrong one.
void ComuneField::show_avviso()
{
    const std::optional<QString> avviso = avviso_provincia_sarda(m_list->lineEdit()->text());
    // A screen reader reads the hint with the field, as the eye reads it
    // above.
    m_list->lineEdit()->setAccessibleDescription(avviso && m_list->hasFocus() ? *avviso
                                                                              : QString());
    if (!avviso || !m_list->hasFocus()) {
        m_avviso->hide();
        return;
    }
    m_avviso->setText(*avviso);
    // Its own area where the list's field begins, whatever frame the
    // platform draws around a window.
    const QSize size = m_avviso->sizeHint();
    m_avviso->setGeometry(QRect(m_list->mapToGlobal(QPoint(0, -size.height())), size));
    m_avviso->show();
}
