#pragma once

#include "ui_widget.h"

#include "base/database.h"
#include "base/numbers.h"
#include "calcolo/calcolo.h"
#include "calcolo/dimensioni.h"
#include "calcolo/formularesistenza.h"
#include "comunefield.h"
#include "pratica/chiusura.h"
#include "pratica/pratica.h"
#include "praticapanel.h"

#include <QAction>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <optional>

struct Chiusura;
struct Pratica;

// The one window: the form, its handlers and the reference database readers.
class Widget : public QWidget, public Ui_Widget
{
    Q_OBJECT

public:
    explicit Widget(QWidget *parent = nullptr);
    ~Widget() override;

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

    // The municipalities of one province, in table order; nothing when the
    // database holds no such table or cannot be read. Never shows a box.
    std::optional<QList<Comune>> get_comuni(const QString &province);
    // The other names of the province's municipalities, likewise.
    std::optional<QList<ComuneAltroNome>> get_comuni_nomi(const QString &province);
    // Fills the municipality list for the chosen province.
    void load_comuni();
    void let_lists_narrow();
    void load_riferimenti_pratica();

    // Handlers. They are plain members, not slots, and none follows the
    // naming pattern of automatic connections: every connection is explicit.
    void on_combobox_selectPROV(int index);
    void on_combobox_selectAmb(int index);
    void on_combobox_selectImp(int index);
    void on_combobox_selectComune(int index);
    void on_combobox_selectchiuIN(int index);
    void on_combobox_selectchiuFIN(int index);
    void on_combobox_selecttipotelaio(int index);
    void on_combobox_selecttipovetro(int index);
    void spunta_checkbox(bool checked);
    // "Altra" chosen again, though already chosen: a resistance worked out
    // from Rsh is worked out again.
    void on_activated_chiuIN(int index);
    void on_activated_chiuFIN(int index);
    // "Calcola ΔR…" of each resistance field.
    void calcola_resIN();
    void calcola_resFIN();
    void check_inputLarghezza();
    void check_inputAltezza();
    void on_combobox_selectUnita(int index);
    void area_digitata(const QString &text);

    void replace_commas_in_textRESIN(const QString &text);
    void replace_commas_in_textRESFIN(const QString &text);
    void replace_commas_in_textTRASM(const QString &text);
    void replace_commas_in_textSUP(const QString &text);
    void check_inputRESIN();
    void check_inputRESFIN();
    void check_inputTRASM();
    void check_inputSUP();
    // Named handlers of the form, kept as its public interface beside the
    // other named handlers of each number field; the checks call the
    // parameterised show_error, which knows the field, directly.
    void show_errorRESIN(const QString &message);
    void show_errorRESFIN(const QString &message);
    void show_errorTRASM(const QString &message);
    void show_errorSUP(const QString &message);

    // The resistance fields' "Calcola ΔR…", offered only where the
    // reference data has the formulas.
    QAction *action_CalcolaResIN = nullptr;
    QAction *action_CalcolaResFIN = nullptr;

    void Calcola();
    // Ctrl+Return (or Ctrl+Enter) from any field of the form.
    void calcola_da_tastiera();
    void Pulisci();
    void Salva();

    // The program's arguments after its name: a single one is a job for the
    // job panel to open.
    void apri_argomenti(const QStringList &arguments);
    // Once the window is shown: the jobs left unsaved by programs that ended
    // are offered back first, then the arguments are opened.
    void avvia(const QStringList &arguments);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The closure the form shows, every value as on screen.
    Chiusura form_chiusura() const;
    // The title names the job panel's file and marks its unsaved changes.
    void show_document(const QString &fileName, bool modified);
    bool result_may_go();
    // The form filled from a closure: an opened job's building, where the
    // next window starts, or every input of a closure being corrected.
    enum class Riempimento { Edificio, Tutto };
    void riempi_form(const Chiusura &chiusura, Riempimento riempimento);
    void choose_resistance(QComboBox *list, QLineEdit *field, const QString &tipo,
                           const QString &resistenza);
    std::optional<Chiusura> proposta_dossier_db(const Chiusura &chiusura);
    PraticaPanel::Apertura verifica_apertura(const Pratica &letta);

    std::optional<QList<QVariantList>> read_province_rows(const char *statement,
                                                          const QString &province);
    std::optional<QStringList> read_list_column(const char *statement, const QString &errorText,
                                                int maxRows);
    QStringList read_entries(const char *statement, const QString &errorText);
    std::optional<QString> read_last_entry(const char *statement, const QString &errorText);
    using ResistanceQuery = std::optional<QVariantList> (*)(sqlite3 *, const QString &, QString *);
    void select_resistance(QComboBox *list, QLineEdit *field, ResistanceQuery read);
    enum class UnknownFrame { KeepField, ClearField };
    void lookup_transmittance(UnknownFrame unknownFrame);
    // The steps of "Calcola", each stopping it with its own box.
    bool form_complete() const;
    std::optional<DatiCalcolo> form_dati_calcolo();
    bool read_valori_riferimento(sqlite3 *db, DatiCalcolo *dati);
    std::optional<double> reference_value(const std::optional<QVariantList> &row,
                                          const QString &error, const QString &key);

    // One side's resistance as the form holds it: its list, field and
    // action, the resistance worked out from Rsh it shows, if any, and the
    // class and Rsh chosen last, which the next "Calcola ΔR…" starts from.
    struct LatoResistenza
    {
        QComboBox *list;
        QLineEdit *field;
        QAction *action;
        std::optional<CalcoloResistenza> calcolo;
        std::optional<CalcoloResistenza> ultimo;
    };
    LatoResistenza &lato_resistenza(const QLineEdit *field);
    // Reads the formulas and offers "Calcola ΔR…" where there are some.
    void setup_calcolo_resistenza();
    void load_formule_resistenza();
    void add_calcola_action(LatoResistenza &lato);
    void calcola_resistenza(LatoResistenza &lato);
    void show_calcolo(LatoResistenza &lato, const CalcoloResistenza &calcolo);
    void riattiva_calcolo(LatoResistenza &lato);
    // Both sides' resistances worked out and chosen last, forgotten.
    void clear_calcoli();

    // The sizes on screen, when both are whole numbers of the unit; their
    // area fills the area field.
    std::optional<Dimensioni> form_dimensioni() const;
    void setup_dimensioni();
    void check_dimensione(QLineEdit *field);
    void refuse_dimensione(QLineEdit *field, const QString &message);
    void clear_dimensioni();

    void replace_commas(QLineEdit *field, const QString &text);
    void check_input(QLineEdit *field);
    void show_error(QLineEdit *field, const QString &message);
    QString report_text() const;

    // What the window holds besides its form.
    // The municipality list's typing, settling and suggestions.
    ComuneField *m_comuneField = nullptr;
    // The reference values behind the result on display, kept with a closure.
    double m_gradiGiorno = 0;
    double m_coefficiente = 0;
    double m_rendimento = 0;
    // The formulas of ΔR from Rsh; none on a database without them.
    QList<FormulaResistenza> m_formule;
    LatoResistenza m_resIN;
    LatoResistenza m_resFIN;
    // A refusal of a size moves the focus, which would check it again.
    bool m_checkingDimensione = false;
};
