#pragma once

#include "ui_widget.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

struct sqlite3;

// Numbers as the form shows and reads them. None of these depends on the
// process locale: the point is always ".".

// Shortest text that reads back as the same double, with at least one digit
// after the point; exponent form below 1e-4 and from 1e16 up ("3.0", "5e-05").
QString number_text(double value);
// The whole text, blanks around it ignored, must be a decimal number: optional
// sign, digits with at most one point, optional exponent. Nothing else passes.
std::optional<double> parse_decimal(const QString &text);
// Fixed notation with two decimals, correctly rounded from the exact double.
QString two_decimals_text(double value);

// A connection that closes itself when it goes out of scope.
using DbConnection = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

// The one window: the form, its handlers and the reference database readers.
class Widget : public QWidget, public Ui_Widget
{
    Q_OBJECT

public:
    explicit Widget(QWidget *parent = nullptr);

    void clear_result();

    DbConnection get_db_connection();

    QStringList get_provinces();
    std::optional<QString> get_last_province();
    QStringList get_ambientes();
    std::optional<QString> get_last_ambiente();
    QStringList get_impianti();
    std::optional<QString> get_last_impianto();
    QStringList get_chiuIN();
    std::optional<QString> get_last_chiuIN();
    QStringList get_chiuFIN();
    std::optional<QString> get_last_chiuFIN();
    QStringList get_tipotelaio();
    std::optional<QString> get_last_tipotelaio();
    QStringList get_tipovetro();
    std::optional<QString> get_last_tipovetro();

    void load_provinces();
    void load_ambientes();
    void load_tipoimpianto();
    void load_tipochiuIN();
    void load_tipochiuFIN();
    void load_tipotelaio();
    void load_tipovetro();

    // Handlers. They are plain members, not slots, and none follows the
    // naming pattern of automatic connections: every connection is explicit.
    void on_combobox_selectPROV(int index);
    void on_combobox_selectAmb(int index);
    void on_combobox_selectImp(int index);
    void on_combobox_selectchiuIN(int index);
    void on_combobox_selectchiuFIN(int index);
    void on_combobox_selecttipotelaio(int index);
    void on_combobox_selecttipovetro(int index);
    void spunta_checkbox(bool checked);

    void replace_commas_in_textRESIN(const QString &text);
    void replace_commas_in_textRESFIN(const QString &text);
    void replace_commas_in_textTRASM(const QString &text);
    void replace_commas_in_textSUP(const QString &text);
    void check_inputRESIN();
    void check_inputRESFIN();
    void check_inputTRASM();
    void check_inputSUP();
    void show_errorRESIN(const QString &message);
    void show_errorRESFIN(const QString &message);
    void show_errorTRASM(const QString &message);
    void show_errorSUP(const QString &message);

    void Calcola();
    void Pulisci();
    void Salva();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<QStringList> read_list_column(const char *statement, const QString &errorText,
                                                int maxRows);
    QStringList read_entries(const char *statement, const QString &errorText);
    std::optional<QString> read_last_entry(const char *statement, const QString &errorText);
    void select_resistance(QComboBox *list, QLineEdit *field, const char *statement);
    enum class UnknownFrame { KeepField, ClearField };
    void lookup_transmittance(UnknownFrame unknownFrame);
    std::optional<double> reference_value(sqlite3 *db, const char *statement, const QString &key);

    void replace_commas(QLineEdit *field, const QString &text);
    void check_input(QLineEdit *field);
    void show_error(QLineEdit *field, const QString &message);
    QString report_text() const;
};
