#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class NameCompleter;
class QComboBox;
class QEvent;

// A municipality of the degree-day table, as its list shows and reports it.
struct Comune
{
    QString name;
    QVariant degreeDays;
    QVariant zone;
};

// The municipality list of the form: the province's capital, then its
// municipalities, each found by typing any part of its name. A typed text
// settles on an entry of the list, so the list never shows a name the
// calculation would not use. Its boxes have the list's window as parent.
class ComuneField : public QObject
{
    Q_OBJECT

public:
    // Takes over the editable list's typing; lives as long as the list.
    explicit ComuneField(QComboBox *list);

    // The capital first, then the municipalities; a list with nothing to
    // choose stays disabled.
    void show_comuni(const QList<Comune> &comuni);
    // The chosen municipality; nothing for the capital.
    std::optional<Comune> chosen_comune() const;
    // Puts what the field shows on an entry: the one the text names, or the
    // one it alone is part of; else the entry chosen before, with a box that
    // says why. False when the box was shown.
    bool settle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filter_popup(QEvent *event);
    void take_suggestion();
    void select_on_entry(Qt::FocusReason reason);

    QComboBox *m_list;
    NameCompleter *m_completer;
};
