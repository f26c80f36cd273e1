#pragma once

#include "pratica/comuninomi.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class NameCompleter;
class QComboBox;
class QEvent;
class QLabel;
class QStandardItemModel;

// A municipality of the degree-day table, as its list shows and reports it,
// with the other name that led to it, if one did.
struct Comune
{
    QString name;
    QVariant degreeDays;
    QVariant zone;
    std::optional<AltroNome> altroNome = std::nullopt;
};

// The municipality list of the form: the province's capital, then its
// municipalities, each found by typing any part of its name or of another
// name of it (today's, or in the other language). A typed text settles on an
// entry of the list, so the list never shows a name the calculation would not
// use; an entry taken through another name shows that name beside it. A text
// that names one of Sardinia's new provinces, which the province list does not
// hold, is told the province that holds its municipalities. Its boxes have the
// list's window as parent.
class ComuneField : public QObject
{
    Q_OBJECT

public:
    // Takes over the editable list's typing; lives as long as the list.
    explicit ComuneField(QComboBox *list);

    // The capital first, then the municipalities, found also by their other
    // names; a list with nothing to choose stays disabled.
    void show_comuni(const QList<Comune> &comuni, const QList<ComuneAltroNome> &altriNomi = {});
    // The chosen municipality; nothing for the capital.
    std::optional<Comune> chosen_comune() const;
    // Chooses the municipality of that name, as reached through the other
    // name, if given; a name not in the list changes nothing.
    void choose_comune(const QString &name, const std::optional<AltroNome> &altroNome);
    // The matches the open popup offers, in its order, as it words them.
    QStringList suggestions() const;
    // Puts what the field shows on an entry: the one the text names, or the
    // one it alone is part of; else the entry chosen before, with a box that
    // says why. False when the box was shown.
    bool settle();

signals:
    // The other name that led to the chosen entry changed, the entry perhaps
    // not.
    void altroNomeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filter_popup(QEvent *event);
    void take_suggestion();
    void select_on_entry(Qt::FocusReason reason);
    void take_clicked();
    // Takes the entry a name of the typing's list leads to.
    void take_name(int row);
    void set_altro_nome(const std::optional<AltroNome> &altroNome);
    void show_altro_nome();
    void show_avviso();

    QComboBox *m_list;
    // What typing finds: each entry of the list by its own name, at its own
    // row, then the other names.
    QStandardItemModel *m_names;
    NameCompleter *m_completer;
    // The other name that led to the chosen entry.
    std::optional<AltroNome> m_altroNome;
    // Shows it inside the field, at its right end.
    QLabel *m_accanto;
    // Above the field and its matches, while the text names one of
    // Sardinia's new provinces: the province to choose instead.
    QLabel *m_avviso;
    bool m_taking = false;
    // The name of the popup under the mouse button, until the click ends.
    int m_pressedRow = -1;
};
