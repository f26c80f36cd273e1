#include "widget.h"

#include "guida.h"

#include "base/version.h"
#include "calcolo/calcolo.h"
#include "calcolo/limiti.h"
#include "documenti/bloccochiusura.h"
#include "pratica/chiusura.h"
#include "pratica/dossier.h"
#include "pratica/pratica.h"
#include "pratica/provincesarde.h"
#include "riferimenti/queries.h"
#include "riferimenti/verifica.h"
#include "saveoutcome.h"
#include "storage/savefile.h"
#include "storage/savepaths.h"
#include "wheelguard.h"

#include <QComboBox>
#include <QDate>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QShortcut>
#include <QSignalBlocker>

namespace {

// Enough for the shorter entries of a list whole.
constexpr int kNarrowListCharacters = 20;

const auto kPlaceholder = QStringLiteral("Seleziona");

// The keys that compute from any field of the form; the keypad's Enter counts
// as Enter.
const QList<QKeySequence> kCalcolaKeys = {QKeySequence(Qt::CTRL | Qt::Key_Return),
                                          QKeySequence(Qt::CTRL | Qt::Key_Enter)};

bool is_calcola_key(const QKeyEvent *key)
{
    // Ctrl with the keypad's Enter arrives as Ctrl, KeypadModifier and Key_Enter; without the
    // keypad flag it equals the Ctrl+Enter of the list.
    const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
    return kCalcolaKeys.contains(QKeySequence(pressed));
}

// The range of one of the form's number fields.
const Intervallo &field_range(const Ui_Widget &form, const QLineEdit *field)
{
    if (field == form.lineEdit_ResIN || field == form.lineEdit_ResFin)
        return kIntervalloResistenza;
    if (field == form.lineEdit_trasmittanza)
        return kIntervalloTrasmittanza;
    // The area's range is also the answer for a field not named above, so a new number field needs
    // its own case here.
    return kIntervalloSuperficie;
}

} // namespace

Widget::Widget(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    setWindowTitle(kProgramTitle);
    setWindowIcon(QIcon(QStringLiteral("app_icon.png")));
    m_comuneField = new ComuneField(comboBox_Comune);
    m_resIN = {comboBox_ChiuIN, lineEdit_ResIN, nullptr, std::nullopt, std::nullopt};
    m_resFIN = {comboBox_ChiuFin, lineEdit_ResFin, nullptr, std::nullopt, std::nullopt};
    // The same entry reached through another name is another report.
    connect(m_comuneField, &ComuneField::altroNomeChanged, this, &Widget::clear_result);
    connect(groupBox_Pratica, &PraticaPanel::documentChanged, this, &Widget::show_document);
    // The next window starts at the area, never at a button that removes.
    connect(groupBox_Pratica, &PraticaPanel::chiusuraAdded, lineEdit_SUP,
            qOverload<>(&QWidget::setFocus));
    connect(groupBox_Pratica, &PraticaPanel::praticaOpened, this,
            [this](const Chiusura &last) { riempi_form(last, Riempimento::Edificio); });
    connect(groupBox_Pratica, &PraticaPanel::modificaRequested, this,
            [this](const Chiusura &chiusura) { riempi_form(chiusura, Riempimento::Tutto); });
    groupBox_Pratica->set_proposta_dossier(
        [this](const Chiusura &chiusura) { return proposta_dossier_db(chiusura); });
    groupBox_Pratica->set_verifica_apertura(
        [this](const Pratica &letta) { return verifica_apertura(letta); });

    // Loaded before anything is connected, so that the initial selection of
    // each list runs no handler.
    load_provinces();
    load_ambientes();
    load_tipoimpianto();
    load_tipochiuIN();
    load_tipochiuFIN();
    load_tipotelaio();
    load_tipovetro();
    load_comuni();
    let_lists_narrow();
    load_riferimenti_pratica();
    setup_calcolo_resistenza();
    setup_dimensioni();

    connect(comboBox_Prov, &QComboBox::currentIndexChanged, this, &Widget::on_combobox_selectPROV);
    connect(comboBox_Amb, &QComboBox::currentIndexChanged, this, &Widget::on_combobox_selectAmb);
    connect(comboBox_impterm, &QComboBox::currentIndexChanged, this,
            &Widget::on_combobox_selectImp);
    connect(comboBox_ChiuIN, &QComboBox::currentIndexChanged, this,
            &Widget::on_combobox_selectchiuIN);
    connect(comboBox_ChiuFin, &QComboBox::currentIndexChanged, this,
            &Widget::on_combobox_selectchiuFIN);
    connect(comboBox_tipotelaio, &QComboBox::currentIndexChanged, this,
            &Widget::on_combobox_selecttipotelaio);
    connect(comboBox_tipovetro, &QComboBox::currentIndexChanged, this,
            &Widget::on_combobox_selecttipovetro);
    connect(comboBox_Comune, &QComboBox::currentIndexChanged, this,
            &Widget::on_combobox_selectComune);

    // The same range serves the validator, the final check and the hint.
    for (QLineEdit *field :
         {lineEdit_ResIN, lineEdit_ResFin, lineEdit_trasmittanza, lineEdit_SUP}) {
        const Intervallo &range = field_range(*this, field);
        auto *validator = new QDoubleValidator(range.minimo, range.massimo, kDecimali, this);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        field->setValidator(validator);
        field->setPlaceholderText(range.segnaposto());
        field->installEventFilter(this);
    }

    connect(lineEdit_ResIN, &QLineEdit::textChanged, this, &Widget::replace_commas_in_textRESIN);
    connect(lineEdit_ResIN, &QLineEdit::editingFinished, this, &Widget::check_inputRESIN);
    connect(lineEdit_ResIN, &QLineEdit::returnPressed, this, &Widget::check_inputRESIN);
    connect(lineEdit_ResFin, &QLineEdit::textChanged, this, &Widget::replace_commas_in_textRESFIN);
    connect(lineEdit_ResFin, &QLineEdit::editingFinished, this, &Widget::check_inputRESFIN);
    connect(lineEdit_ResFin, &QLineEdit::returnPressed, this, &Widget::check_inputRESFIN);
    connect(lineEdit_trasmittanza, &QLineEdit::textChanged, this,
            &Widget::replace_commas_in_textTRASM);
    connect(lineEdit_trasmittanza, &QLineEdit::editingFinished, this, &Widget::check_inputTRASM);
    connect(lineEdit_trasmittanza, &QLineEdit::returnPressed, this, &Widget::check_inputTRASM);
    connect(lineEdit_SUP, &QLineEdit::textChanged, this, &Widget::replace_commas_in_textSUP);
    connect(lineEdit_SUP, &QLineEdit::editingFinished, this, &Widget::check_inputSUP);
    connect(lineEdit_SUP, &QLineEdit::returnPressed, this, &Widget::check_inputSUP);
    connect(checkBox, &QCheckBox::toggled, this, &Widget::spunta_checkbox);
    connect(pushButton_CALCOLA, &QPushButton::clicked, this, &Widget::Calcola);
    connect(pushButton_PULISCI, &QPushButton::clicked, this, &Widget::Pulisci);
    connect(pushButton_SALVA, &QPushButton::clicked, this, &Widget::Salva);

    auto *calcolaShortcut = new QShortcut(this);
    calcolaShortcut->setKeys(kCalcolaKeys);
    calcolaShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(calcolaShortcut, &QShortcut::activated, this, &Widget::calcola_da_tastiera);
    pushButton_CALCOLA->setToolTip(
        tr("Calcola (%1)").arg(kCalcolaKeys.first().toString(QKeySequence::NativeText)));
    // The job panel keeps these keys for its own fields: in its table they
    // confirm an open edit, as Return does.
    groupBox_Pratica->installEventFilter(this);
    // A passing wheel changes no list or field of the window, the form's
    // included: only one aimed at by a click or the keyboard.
    WheelGuard::guard_children(this);

    // The two areas a closure has, told apart: this one the calculation's,
    // the dossier row's the glass it protects.
    lineEdit_SUP->setToolTip(tr("La superficie della chiusura oscurante, con cui si calcola il "
                                "risparmio; non la superficie finestrata che protegge"));

    // F1 anywhere in the window opens the manual.
    auto *guidaShortcut = new QShortcut(QKeySequence::HelpContents, this);
    guidaShortcut->setContext(Qt::WindowShortcut);
    connect(guidaShortcut, &QShortcut::activated, this, [this] { GuidaWindow::open_guida(this); });
}

// The longest entries ("Ambiente non riscaldato con almeno due pareti
// esterne, senza serramenti esterni") would make the form alone wider than a
// 1280-pixel screen beside the job's panel: a list takes the width of its
// column, set by the labels, and its tooltip shows the whole entry. Its list
// opens as wide as the entries.
void Widget::let_lists_narrow()
{
    for (QComboBox *list : {comboBox_Amb, comboBox_impterm, comboBox_ChiuIN, comboBox_ChiuFin,
                            comboBox_tipotelaio, comboBox_tipovetro}) {
        // With this policy the width comes from the minimum contents length set next, not from the
        // longest entry.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(kNarrowListCharacters);
        // Set by hand once, since the signal connected next reports later changes and not the
        // selection already made.
        list->setToolTip(list->currentText());
        connect(list, &QComboBox::currentTextChanged, list, &QComboBox::setToolTip);
    }
}

// The children outlive this part of the window, and a field that loses the
// focus while they go would still call back into it.
Widget::~Widget()
{
    // The search goes down through all levels, so fields nested inside group boxes and the job
    // panel are cut off too.
    for (QObject *child : findChildren<QObject *>()) {
        child->removeEventFilter(this);
        disconnect(child, nullptr, this, nullptr);
    }
}

// Keeps the saving, the "Salva" button and the closure offered to the panel in step: they go
// together as soon as an input changes. The three stored reference values keep their old numbers,
// which Calcola() replaces before it builds its next offer.
void Widget::clear_result()
{
    lineEdit_Risparmio->clear();
    pushButton_SALVA->setEnabled(false);
    groupBox_Pratica->withdraw_chiusura();
}

// Choice lists

namespace {

// Fills the list, then reads the last row's entry with a second connection and
// selects its first occurrence; otherwise the list keeps what the append gave.
template<typename ReadAll, typename ReadLast>
void load_list(QComboBox *list, ReadAll readAll, ReadLast readLast)
{
    const QStringList entries = readAll();
    list->clear();
    list->addItems(entries);
    if (const std::optional<QString> last = readLast()) {
        // findText() gives -1 when the last row's entry is not in the list, and the selection is
        // then left alone.
        if (const int index = list->findText(*last); index >= 0)
            list->setCurrentIndex(index);
    }
}

} // namespace

void Widget::load_provinces()
{
    load_list(
        comboBox_Prov, [this] { return get_provinces(); }, [this] { return get_last_province(); });
}

void Widget::load_ambientes()
{
    load_list(
        comboBox_Amb, [this] { return get_ambientes(); }, [this] { return get_last_ambiente(); });
}

void Widget::load_tipoimpianto()
{
    load_list(
        comboBox_impterm, [this] { return get_impianti(); },
        [this] { return get_last_impianto(); });
}

void Widget::load_tipochiuIN()
{
    load_list(
        comboBox_ChiuIN, [this] { return get_chiuIN(); }, [this] { return get_last_chiuIN(); });
}

void Widget::load_tipochiuFIN()
{
    load_list(
        comboBox_ChiuFin, [this] { return get_chiuFIN(); }, [this] { return get_last_chiuFIN(); });
}

void Widget::load_tipotelaio()
{
    load_list(
        comboBox_tipotelaio, [this] { return get_tipotelaio(); },
        [this] { return get_last_tipotelaio(); });
}

void Widget::load_tipovetro()
{
    load_list(
        comboBox_tipovetro, [this] { return get_tipovetro(); },
        [this] { return get_last_tipovetro(); });
}

void Widget::on_combobox_selectPROV(int)
{
    clear_result();
    // The municipalities belong to one province. Without the refill, Calcola() could ask for a
    // municipality of the old province under the name of the new one.
    load_comuni();
}

void Widget::on_combobox_selectAmb(int)
{
    clear_result();
}

void Widget::on_combobox_selectImp(int)
{
    clear_result();
}

// Municipalities

void Widget::load_comuni()
{
    const QString province = comboBox_Prov->currentText();
    if (province.isEmpty() || province == kPlaceholder) {
        m_comuneField->show_comuni({});
        return;
    }
    const std::optional<QList<ComuneAltroNome>> altriNomi = get_comuni_nomi(province);
    m_comuneField->show_comuni(get_comuni(province).value_or(QList<Comune>()),
                               altriNomi.value_or(QList<ComuneAltroNome>()));
    // Where the names of today come from, which their licences ask to say,
    // and where Sardinia's new provinces are.
    QStringList about = avvisi_province_sarde(province);
    if (altriNomi)
        about.prepend(tr("Comuni e gradi giorno: DPR 412/93, Allegato A.\n"
                         "Nomi di oggi dei comuni (fusioni, nuovi nomi, nomi in altra lingua): "
                         "elenco dei comuni e variazioni amministrative, Fonte: ISTAT (licenza "
                         "CC BY); archivio dei comuni, Fonte: ANPR (licenza CC BY 4.0)."));
    comboBox_Comune->setToolTip(about.join(u'\n'));
}

void Widget::on_combobox_selectComune(int)
{
    clear_result();
}

// Shutter types and their resistances

void Widget::select_resistance(QComboBox *list, QLineEdit *field, ResistanceQuery read)
{
    clear_result();
    LatoResistenza &lato = lato_resistenza(field);
    lato.calcolo.reset();
    const QString selection = list->currentText();
    if (lato.action)
        lato.action->setVisible(resistenza_inserita(selection));
    if (resistenza_inserita(selection)) {
        field->clear();
        field->setEnabled(true);
        field->setReadOnly(false);
        return;
    }
    if (selection == kPlaceholder) {
        field->clear();
        field->setReadOnly(true);
        field->setEnabled(false);
        return;
    }
    const DbConnection db = get_db_connection();
    if (!db)
        return;
    QString error;
    const std::optional<QVariantList> row = read(db.get(), selection, &error);
    if (!row) {
        QMessageBox::critical(this, tr("Errore database"),
                              tr("Errore durante la lettura della resistenza termica "
                                 "supplementare:")
                                  + u'\n' + error);
        return;
    }
    if (row->isEmpty())
        return;
    field->setReadOnly(false);
    field->setText(stored_value_text(row->first()));
    field->setReadOnly(true);
    field->setEnabled(false);
}

void Widget::on_combobox_selectchiuIN(int)
{
    select_resistance(comboBox_ChiuIN, lineEdit_ResIN, read_resistenza_iniziale);
}

void Widget::on_combobox_selectchiuFIN(int)
{
    select_resistance(comboBox_ChiuFin, lineEdit_ResFin, read_resistenza_finale);
}

// Window transmittance

void Widget::lookup_transmittance(UnknownFrame unknownFrame)
{
    const DbConnection db = get_db_connection();
    if (!db) {
        QMessageBox::critical(this, tr("Errore database"),
                              tr("Impossibile leggere la trasmittanza: il database non è "
                                 "disponibile."));
        return;
    }
    const QString frame = comboBox_tipotelaio->currentText();
    if (!has_trasmittanze(frame)) {
        if (unknownFrame == UnknownFrame::ClearField)
            lineEdit_trasmittanza->clear();
        return;
    }
    QString error;
    const std::optional<QVariantList> row =
        read_trasmittanza(db.get(), frame, comboBox_tipovetro->currentText(), &error);
    if (!row) {
        QMessageBox::critical(this, tr("Errore database"), error);
        return;
    }
    // A stored NULL counts as no value: it must never reach the calculation.
    const QString text = row->isEmpty() ? QString() : stored_value_text(row->first());
    if (text.isEmpty()) {
        QMessageBox::warning(this, tr("Attenzione"),
                             tr("Nessun valore di trasmittanza trovato per questa combinazione."));
        lineEdit_trasmittanza->clear();
        return;
    }
    lineEdit_trasmittanza->setText(text);
}

void Widget::on_combobox_selecttipotelaio(int)
{
    clear_result();
    const QString frame = comboBox_tipotelaio->currentText();
    const QString glass = comboBox_tipovetro->currentText();
    // A frame chosen while the glass is still on the placeholder does neither: the field stays as
    // it is, and choosing the glass later starts the lookup.
    if (frame != kPlaceholder && glass != kPlaceholder)
        lookup_transmittance(UnknownFrame::KeepField);
    else if (frame == kPlaceholder)
        lineEdit_trasmittanza->clear();
}

void Widget::on_combobox_selecttipovetro(int)
{
    clear_result();
    // The frame is not tested here; lookup_transmittance() clears the field if the frame has no
    // statement.
    if (comboBox_tipovetro->currentText() != kPlaceholder)
        lookup_transmittance(UnknownFrame::ClearField);
    else
        lineEdit_trasmittanza->clear();
}

void Widget::spunta_checkbox(bool checked)
{
    clear_result();
    if (checked) {
        // Setting the placeholders runs the handlers of both lists, which then clear the field
        // without a lookup. This is why the lists are reset before the field is handed to the
        // user.
        comboBox_tipovetro->setCurrentText(kPlaceholder);
        comboBox_tipotelaio->setCurrentText(kPlaceholder);
        comboBox_tipovetro->setEnabled(false);
        comboBox_tipotelaio->setEnabled(false);
        lineEdit_trasmittanza->setEnabled(true);
        lineEdit_trasmittanza->clear();
        // A disabled field cannot take the focus, so this has to follow setEnabled(true).
        lineEdit_trasmittanza->setFocus();
    } else {
        comboBox_tipovetro->setEnabled(true);
        comboBox_tipotelaio->setEnabled(true);
        // The form goes back to no choice at all: a typed value is not carried over, as no frame
        // and glass would stand behind it.
        comboBox_tipovetro->setCurrentText(kPlaceholder);
        comboBox_tipotelaio->setCurrentText(kPlaceholder);
        lineEdit_trasmittanza->clear();
        lineEdit_trasmittanza->setEnabled(false);
    }
}

// Number entry fields

bool Widget::eventFilter(QObject *watched, QEvent *event)
{
    QLineEdit *field = nullptr;
    for (QLineEdit *numberField :
         {lineEdit_ResIN, lineEdit_ResFin, lineEdit_trasmittanza, lineEdit_SUP}) {
        if (watched == numberField)
            field = numberField;
    }
    if (watched == groupBox_Pratica && event->type() == QEvent::ShortcutOverride
        && is_calcola_key(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    if (field) {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->text() == QLatin1String(",")) {
            // Through the validator, as if typed; and like a typed key, not
            // into a read-only field, where insert() would change the text
            // without a textChanged signal.
            if (!field->isReadOnly())
                field->insert(QStringLiteral("."));
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            check_input(field);
    }
    return QWidget::eventFilter(watched, event);
}

void Widget::replace_commas(QLineEdit *field, const QString &text)
{
    // Comes before the search for a comma, because this runs on textChanged and a change without a
    // comma also makes the result out of date.
    clear_result();
    if (!text.contains(u','))
        return;
    // Read before setText(), which moves the cursor to the end. With "12,5" and the cursor at 3,
    // the text becomes "12.5" and the cursor returns to 3.
    const int cursor = field->cursorPosition();
    QString points = text;
    points.replace(u',', u'.');
    {
        // Without the blocker, setText() would emit textChanged and enter this function a second
        // time.
        const QSignalBlocker blocker(field);
        field->setText(points);
    }
    field->setCursorPosition(std::min(cursor, int(points.size())));
}

void Widget::replace_commas_in_textRESIN(const QString &text)
{
    replace_commas(lineEdit_ResIN, text);
}

void Widget::replace_commas_in_textRESFIN(const QString &text)
{
    replace_commas(lineEdit_ResFin, text);
}

void Widget::replace_commas_in_textTRASM(const QString &text)
{
    replace_commas(lineEdit_trasmittanza, text);
}

void Widget::replace_commas_in_textSUP(const QString &text)
{
    replace_commas(lineEdit_SUP, text);
}

void Widget::check_input(QLineEdit *field)
{
    // A resistance worked out from Rsh keeps its exact decimals.
    if ((field == lineEdit_ResIN || field == lineEdit_ResFin) && lato_resistenza(field).calcolo)
        return;
    const Intervallo &range = field_range(*this, field);
    QString text = field->text().trimmed();
    if (text.isEmpty())
        return;
    text.replace(u',', u'.');
    const std::optional<double> value = parse_decimal(text);
    if (!value) {
        show_error(field, tr("Inserisci solo numeri decimali."));
        return;
    }
    if (!range.contiene(*value)) {
        show_error(field, range.messaggio());
        return;
    }
    field->setText(two_decimals_text(*value));
}

void Widget::check_inputRESIN()
{
    check_input(lineEdit_ResIN);
}

void Widget::check_inputRESFIN()
{
    check_input(lineEdit_ResFin);
}

void Widget::check_inputTRASM()
{
    check_input(lineEdit_trasmittanza);
}

void Widget::check_inputSUP()
{
    check_input(lineEdit_SUP);
}

void Widget::show_error(QLineEdit *field, const QString &message)
{
    // Emptied before the box opens. The box takes the focus, and a further check caused by that
    // finds an empty field and returns, where the refused text would open a second box.
    field->clear();
    QMessageBox::warning(this, tr("Errore di inserimento"), message);
    field->setFocus();
}

void Widget::show_errorRESIN(const QString &message)
{
    show_error(lineEdit_ResIN, message);
}

void Widget::show_errorRESFIN(const QString &message)
{
    show_error(lineEdit_ResFin, message);
}

void Widget::show_errorTRASM(const QString &message)
{
    show_error(lineEdit_trasmittanza, message);
}

void Widget::show_errorSUP(const QString &message)
{
    show_error(lineEdit_SUP, message);
}

// Savings calculation

// The form whole, then its numbers, then the reference data: the first
// step that fails stops the calculation with its own box.
void Widget::Calcola()
{
    // A typed municipality name on screen becomes the entry the calculation
    // uses, or stops it.
    if (!m_comuneField->settle())
        return;
    if (!form_complete()) {
        QMessageBox::warning(this, tr("Inserimento non valido"),
                             tr("Mancano dei campi da riempire o delle selezioni da effettuare!"));
        return;
    }
    std::optional<DatiCalcolo> dati = form_dati_calcolo();
    if (!dati)
        return;
    const DbConnection db = get_db_connection();
    if (!db || !read_valori_riferimento(db.get(), &*dati))
        return;
    const std::optional<double> risparmio = risparmio_netto(*dati);
    // Reference values out of all proportion overflow to no number at all.
    if (!risparmio) {
        QMessageBox::warning(this, tr("Attenzione"),
                             tr("Il risparmio calcolato non è un numero finito: controlla i dati "
                                "di riferimento."));
        return;
    }
    lineEdit_Risparmio->setText(number_text(*risparmio));
    pushButton_SALVA->setEnabled(true);
    m_gradiGiorno = dati->gradiGiorno;
    m_coefficiente = dati->coefficiente;
    m_rendimento = dati->rendimento;
    // With the job's dossier row proposed from the reference data.
    groupBox_Pratica->offer_chiusura(proposta_dossier(form_chiusura(), db.get()));
}

bool Widget::form_complete() const
{
    return comboBox_Prov->currentText() != kPlaceholder
           && comboBox_Amb->currentText() != kPlaceholder && !lineEdit_SUP->text().isEmpty()
           && !lineEdit_ResIN->text().isEmpty() && !lineEdit_ResFin->text().isEmpty()
           && !lineEdit_trasmittanza->text().isEmpty()
           && comboBox_impterm->currentText() != kPlaceholder;
}

// The form's own numbers, the reference values still to be read; none once
// a box has said what is wrong with them.
std::optional<DatiCalcolo> Widget::form_dati_calcolo()
{
    const std::optional<double> res_in = parse_decimal(lineEdit_ResIN->text());
    const std::optional<double> res_fin = parse_decimal(lineEdit_ResFin->text());
    const std::optional<double> trasm_iniziale = parse_decimal(lineEdit_trasmittanza->text());
    const std::optional<double> sup = parse_decimal(lineEdit_SUP->text());
    if (!res_in || !res_fin || !trasm_iniziale || !sup) {
        QMessageBox::warning(this, tr("Errore di inserimento"),
                             tr("Assicurati di aver inserito solo valori numerici."));
        return std::nullopt;
    }
    if (*res_in >= *res_fin) {
        QMessageBox::warning(this, tr("Inserimento non valido"),
                             tr("Non viene conseguito un risparmio energetico! Scegli la "
                                "chiusura oscurante iniziale e finale"));
        return std::nullopt;
    }
    // The formulas divide by the transmittance.
    if (*trasm_iniziale == 0) {
        QMessageBox::warning(this, tr("Inserimento non valido"),
                             tr("La trasmittanza dell'infisso deve essere maggiore di zero."));
        return std::nullopt;
    }
    DatiCalcolo dati;
    dati.superficie = *sup;
    dati.trasmittanza = *trasm_iniziale;
    dati.resistenzaIniziale = *res_in;
    dati.resistenzaFinale = *res_fin;
    return dati;
}

// The degree days of the municipality, or of the province's capital, the
// boundary's coefficient and the heating's factor, read in that order; false
// once a box has said which one could not be read.
bool Widget::read_valori_riferimento(sqlite3 *db, DatiCalcolo *dati)
{
    const QString provincia = comboBox_Prov->currentText();
    QString error;
    std::optional<double> gradiGiorno;
    if (const std::optional<Comune> comune = m_comuneField->chosen_comune()) {
        const auto row = read_gradi_giorno_comune(db, provincia, comune->name, &error);
        gradiGiorno = reference_value(row, error, comune->name);
    } else {
        gradiGiorno = reference_value(read_gradi_giorno(db, provincia, &error), error, provincia);
    }
    if (!gradiGiorno)
        return false;
    const QString confine = comboBox_Amb->currentText();
    const std::optional<double> coefficiente =
        reference_value(read_coefficiente(db, confine, &error), error, confine);
    if (!coefficiente)
        return false;
    const QString impianto = comboBox_impterm->currentText();
    const std::optional<double> rendimento =
        reference_value(read_rendimento(db, impianto, &error), error, impianto);
    if (!rendimento)
        return false;
    dati->gradiGiorno = *gradiGiorno;
    dati->coefficiente = *coefficiente;
    dati->rendimento = *rendimento;
    return true;
}

// As a click on "Calcola", which takes the focus first: the field being typed
// in is checked and rewritten as on leaving it, and a value it refuses stops
// the calculation. The focus then goes back to that field for the next change.
void Widget::calcola_da_tastiera()
{
    // Remembered before the button takes the focus. It is null when no child had the focus, and
    // then there is nothing to return to.
    QWidget *field = focusWidget();
    pushButton_CALCOLA->setFocus(Qt::ShortcutFocusReason);
    // For a refused value, show_error() has by now put the focus back on the field, so the button
    // without the focus is the sign of the refusal.
    if (!pushButton_CALCOLA->hasFocus())
        return;
    Calcola();
    if (field)
        field->setFocus(Qt::ShortcutFocusReason);
}

// Form reset

void Widget::Pulisci()
{
    comboBox_Prov->setCurrentText(kPlaceholder);
    comboBox_Amb->setCurrentText(kPlaceholder);
    comboBox_impterm->setCurrentText(kPlaceholder);
    m_comuneField->show_comuni({});
    lineEdit_SUP->clear();
    clear_dimensioni();
    comboBox_UnitaDimensioni->setCurrentIndex(0);
    clear_calcoli();
    lineEdit_ResIN->clear();
    lineEdit_ResIN->setEnabled(false);
    lineEdit_ResFin->clear();
    lineEdit_ResFin->setEnabled(false);
    comboBox_ChiuIN->setCurrentText(kPlaceholder);
    comboBox_ChiuFin->setCurrentText(kPlaceholder);
    comboBox_tipovetro->setCurrentText(kPlaceholder);
    comboBox_tipotelaio->setCurrentText(kPlaceholder);
    lineEdit_trasmittanza->clear();
    lineEdit_trasmittanza->setEnabled(false);
    checkBox->setChecked(false);
    comboBox_tipovetro->setEnabled(true);
    comboBox_tipotelaio->setEnabled(true);
    clear_result();
    // The form no longer shows the closure being corrected.
    groupBox_Pratica->annulla_modifica();
}

// Report file

QString Widget::report_text() const
{
    // join() puts line ends between the lines, so the last one is added by hand.
    return (chiusura_lines(form_chiusura()) + closing_lines(QDate::currentDate())).join(u'\n')
           + u'\n';
}

void Widget::Salva()
{
    const QString text = report_text();
    const QString proposed =
        proposed_path(document_stem(QStringLiteral("Chiusura"), comboBox_Prov->currentText(),
                                    QDate::currentDate()),
                      QStringLiteral(".txt"));
    const QString path = QFileDialog::getSaveFileName(this, tr("Salva il file"), proposed,
                                                      tr("File di testo (*.txt)"));
    if (path.isEmpty())
        return;

    // The new report replaces an existing one only once it is written whole.
    QString error;
    show_save_outcome(this, tr("Testo salvato correttamente in:"), path,
                      save_whole(path, text.toUtf8(), QIODevice::Text, &error), error);
}

// The closure the form shows, every value as on screen.
Chiusura Widget::form_chiusura() const
{
    Chiusura c;
    c.provincia = comboBox_Prov->currentText();
    if (const std::optional<Comune> comune = m_comuneField->chosen_comune()) {
        const std::optional<double> degreeDays = stored_value_number(comune->degreeDays);
        c.comune = comune->name;
        c.comuneGradiGiorno = degreeDays ? QString::number(std::llround(*degreeDays)) : QString();
        c.comuneZona = comune->zone.toString();
        if (comune->altroNome) {
            c.comuneOggi = comune->altroNome->nome;
            c.comuneOggiTipo = comune->altroNome->tipo;
        }
    }
    c.confine = comboBox_Amb->currentText();
    c.impianto = comboBox_impterm->currentText();
    c.superficie = lineEdit_SUP->text();
    c.telaio = comboBox_tipotelaio->currentText();
    c.vetro = comboBox_tipovetro->currentText();
    c.trasmittanzaManuale = checkBox->isChecked();
    c.trasmittanza = lineEdit_trasmittanza->text();
    c.chiusuraIniziale = comboBox_ChiuIN->currentText();
    c.chiusuraFinale = comboBox_ChiuFin->currentText();
    c.resistenzaIniziale = lineEdit_ResIN->text();
    c.resistenzaFinale = lineEdit_ResFin->text();
    if (resistenza_inserita(c.chiusuraIniziale))
        c.calcoloIniziale = m_resIN.calcolo;
    if (resistenza_inserita(c.chiusuraFinale))
        c.calcoloFinale = m_resFIN.calcolo;
    // Only sizes that gave the area on screen.
    if (const std::optional<Dimensioni> dimensioni = form_dimensioni();
        dimensioni && area_dimensioni(*dimensioni) == c.superficie)
        c.dimensioni = dimensioni;
    c.risparmio = lineEdit_Risparmio->text();
    c.gradiGiorno = m_gradiGiorno;
    c.coefficiente = m_coefficiente;
    c.rendimento = m_rendimento;
    return c;
}
