/*
 * Joins a text line and a pop-up calendar into one date entry. Typed and picked dates both end in
 * commit, which parses the text, checks the range, rewrites the text in one format and signals
 * only a real change. m_date holds the last accepted date, so the text can differ from it during
 * typing or after a refusal. Until setRange is called the bounds are null dates, and commit
 * refuses any date.
 */
#include "datafield.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidgetAction>

namespace {

const auto kFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

DataField::DataField(QWidget *parent)
    : QWidget(parent)
    , m_text(new QLineEdit(this))
    , m_popup(new QMenu(this))
    , m_calendar(new QCalendarWidget(m_popup))
{
    m_text->setPlaceholderText(tr("gg/mm/aaaa"));
    m_text->setToolTip(tr("Scrivi la data come gg/mm/aaaa (per esempio 13/12/2026), oppure "
                          "sceglila dal calendario; vuoto se non c'è"));
    auto *button = new QToolButton(this);
    button->setText(QStringLiteral("▾"));
    button->setToolTip(tr("Calendario"));
    button->setAccessibleName(tr("Calendario"));
    auto *calendar = new QWidgetAction(m_popup);
    calendar->setDefaultWidget(m_calendar);
    m_popup->addAction(calendar);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_text);
    layout->addWidget(button);
    setFocusProxy(m_text);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_text, &QLineEdit::editingFinished, this, &DataField::commit);
    connect(button, &QToolButton::clicked, this, &DataField::open_calendar);
    // One choice in the calendar may raise both signals; the second commit then finds the date
    // unchanged and emits nothing.
    connect(m_calendar, &QCalendarWidget::clicked, this, &DataField::pick);
    connect(m_calendar, &QCalendarWidget::activated, this, &DataField::pick);
}

void DataField::setName(const QString &name)
{
    m_name = name;
}

void DataField::setRange(const QDate &first, const QDate &last)
{
    // A date already held is not checked again against the new bounds.
    m_first = first;
    m_last = last;
    m_calendar->setDateRange(first, last);
}

std::optional<QDate> DataField::date() const
{
    return m_date;
}

void DataField::setDate(const std::optional<QDate> &date)
{
    m_date = date;
    // setText does not raise editingFinished, so commit does not run and the range is not checked
    // here.
    m_text->setText(date ? date->toString(kFormat) : QString());
}

std::optional<QDate> DataField::read_date(const QString &text)
{
    // The \2 repeats the first separator: 1/2/2026 matches, 1/2.2026 does not.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(4).toInt(), match.captured(3).toInt(),
                     match.captured(1).toInt());
    // The pattern lets 31/02/2026 through; isValid turns it down.
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// A refused text stays as typed, selected, and the focus comes back to it
// once the box is closed.
void DataField::commit()
{
    // The box takes the focus, which ends the edit again: one box is enough.
    if (m_refusing)
        return;
    const QString text = m_text->text().trimmed();
    const std::optional<QDate> typed = read_date(text);
    QString motivo;
    if (!text.isEmpty() && !typed)
        motivo = tr("%1: «%2» non è una data. Scrivila come gg/mm/aaaa, per esempio 13/12/2026.")
                     .arg(m_name, text);
    else if (typed && (*typed < m_first || *typed > m_last))
        motivo = tr("%1: la data non è tra il %2 e il %3.")
                     .arg(m_name, m_first.toString(kFormat), m_last.toString(kFormat));
    if (!motivo.isEmpty()) {
        m_refusing = true;
        QMessageBox::warning(window(), tr("Attenzione"), motivo);
        m_refusing = false;
        m_text->setFocus();
        m_text->selectAll();
        return;
    }
    const std::optional<QDate> date = text.isEmpty() ? std::nullopt : typed;
    m_text->setText(date ? date->toString(kFormat) : QString());
    // Leaving the field untouched also lands here, so equal dates must stay silent. m_date is set
    // before the signal, so a slot calling date() gets the new value.
    if (date != m_date) {
        m_date = date;
        emit dateEdited(date);
    }
}

void DataField::pick(const QDate &date)
{
    m_popup->hide();
    // Replaces whatever was typed, even a refused text, before commit reads it.
    m_text->setText(date.toString(kFormat));
    commit();
}

void DataField::open_calendar()
{
    // Starts from the last accepted date, not from a text still being typed.
    m_calendar->setSelectedDate(m_date.value_or(QDate::currentDate()));
    m_popup->popup(mapToGlobal(QPoint(0, height())));
}
