#pragma once

#include <QDate>
#include <QWidget>

#include <optional>

class QCalendarWidget;
class QLineEdit;
class QMenu;

// A date as the technician writes it: the whole text typed at once
// ("13/12/2026", also "1/2/2026", "13.12.2026" or "13-12-2026"), over
// whatever was there, or picked in the calendar beside it, which opens on
// the date shown or else on today. Empty is unset. A text that is no date of
// the range is refused on leaving the field with a box that names the field
// and the form to use; the text stays, selected, for the user to mend.
class DataField : public QWidget
{
    Q_OBJECT

public:
    explicit DataField(QWidget *parent = nullptr);

    // The field's name in its box, "Fine lavori".
    void setName(const QString &name);
    void setRange(const QDate &first, const QDate &last);
    // The date shown; none when unset.
    std::optional<QDate> date() const;
    // Shows the date, without telling dateEdited.
    void setDate(const std::optional<QDate> &date);
    QLineEdit *lineEdit() const { return m_text; }
    // The date a text gives, if it is one of the accepted forms.
    static std::optional<QDate> read_date(const QString &text);

signals:
    // The user set or cleared the date.
    void dateEdited(const std::optional<QDate> &date);

private:
    void commit();
    void pick(const QDate &date);
    void open_calendar();

    QLineEdit *m_text;
    QMenu *m_popup;
    QCalendarWidget *m_calendar;
    QString m_name;
    QDate m_first;
    QDate m_last;
    std::optional<QDate> m_date;
    bool m_refusing = false;
};
