// The job panel beside the form: its model, buttons and files, wired here.

#include "widget.h"

#include "chiusura.h"
#include "dichiarazione.h"
#include "esposizionedelegate.h"
#include "praticafile.h"
#include "praticamodel.h"
#include "savefile.h"
#include "savepaths.h"
#include "version.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const auto kPraticaFilter = QStringLiteral("Pratica Velandra (*.velandra)");

// The name the job's documents are proposed under: its first closure's
// province and today's date.
QString pratica_stem(const PraticaModel &pratica)
{
    QString stem = QStringLiteral("Pratica_");
    if (pratica.rowCount() > 0)
        stem += pratica.chiusure().first().provincia + u'_';
    return stem + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

void Widget::setup_pratica()
{
    m_pratica = new PraticaModel(this);
    tableView_Pratica->setModel(m_pratica);
    tableView_Pratica->setItemDelegateForColumn(PraticaModel::Esposizione,
                                                new EsposizioneDelegate(this));
    tableView_Pratica->verticalHeader()->hide();
    // One line per closure; the free text takes what the figures leave.
    tableView_Pratica->setWordWrap(false);
    QHeaderView *header = tableView_Pratica->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(PraticaModel::Posizione, QHeaderView::Stretch);
    // Room for the header and five closures without scrolling.
    const int frame = 2 * tableView_Pratica->frameWidth();
    tableView_Pratica->setMinimumHeight(
        frame + tableView_Pratica->horizontalHeader()->sizeHint().height()
        + 5 * tableView_Pratica->verticalHeader()->defaultSectionSize()
        + tableView_Pratica->horizontalScrollBar()->sizeHint().height());

    auto *copy = new QAction(tableView_Pratica);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    tableView_Pratica->addAction(copy);
    connect(copy, &QAction::triggered, this, &Widget::copia_righe);

    connect(pushButton_AGGIUNGI, &QPushButton::clicked, this, &Widget::Aggiungi);
    connect(pushButton_RIMUOVI, &QPushButton::clicked, this, &Widget::Rimuovi);
    connect(pushButton_NUOVA, &QPushButton::clicked, this, &Widget::NuovaPratica);
    connect(pushButton_APRI, &QPushButton::clicked, this, &Widget::ApriPratica);
    connect(pushButton_SALVAPRATICA, &QPushButton::clicked, this, &Widget::SalvaPratica);
    connect(pushButton_DICHIARAZIONE, &QPushButton::clicked, this, &Widget::Dichiarazione);
    // Only what the user changes counts as a change: opening a job sets the
    // same fields and rows without making it unsaved.
    const auto changed = [this] { set_modified(true); };
    for (QLineEdit *field : {lineEdit_Committente, lineEdit_Immobile, lineEdit_Dichiarante})
        connect(field, &QLineEdit::textEdited, this, changed);
    connect(m_pratica, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_pratica, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_pratica, &QAbstractItemModel::dataChanged, this, changed);
    connect(tableView_Pratica->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Widget::show_pratica_state);
    show_pratica_state();
}

// The closure the form shows, every value as on screen.
Chiusura Widget::form_chiusura() const
{
    Chiusura c;
    c.provincia = comboBox_Prov->currentText();
    if (const std::optional<Comune> comune = m_comuneField->chosen_comune()) {
        const std::optional<double> degreeDays = stored_value_number(comune->degreeDays);
        c.comune = comune->name;
        c.comuneGradiGiorno =
            degreeDays ? QString::number(std::llround(*degreeDays)) : QString();
        c.comuneZona = comune->zone.toString();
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
    c.risparmio = lineEdit_Risparmio->text();
    c.gradiGiorno = m_gradiGiorno;
    c.coefficiente = m_coefficiente;
    c.rendimento = m_rendimento;
    return c;
}

Pratica Widget::pratica() const
{
    return {lineEdit_Committente->text(), lineEdit_Immobile->text(),
            lineEdit_Dichiarante->text(), m_pratica->chiusure()};
}

bool Widget::pratica_is_empty() const
{
    return m_pratica->rowCount() == 0 && lineEdit_Committente->text().isEmpty()
           && lineEdit_Immobile->text().isEmpty() && lineEdit_Dichiarante->text().isEmpty();
}

void Widget::set_modified(bool modified)
{
    m_modified = modified;
    show_pratica_state();
}

// The title first: Qt marks a change only where the title has its "[*]".
void Widget::show_pratica_state()
{
    if (!m_praticaPath.isEmpty())
        setWindowTitle(QFileInfo(m_praticaPath).fileName() + QStringLiteral("[*] – ")
                       + kProgramTitle);
    else
        setWindowTitle(m_modified ? kProgramTitle + QStringLiteral("[*]") : kProgramTitle);
    setWindowModified(m_modified);

    const int rows = m_pratica->rowCount();
    label_Totale->setText(rows == 0 ? tr("Nessuna chiusura oscurante nella pratica")
                                    : tr("Risparmio totale [kWh/anno]: ")
                                          + cents_text(m_pratica->totalCents()));
    pushButton_RIMUOVI->setEnabled(tableView_Pratica->selectionModel()->hasSelection());
    pushButton_DICHIARAZIONE->setEnabled(rows > 0);
}

void Widget::Aggiungi()
{
    const Chiusura chiusura = form_chiusura();
    if (!result_cents(chiusura.risparmio)) {
        QMessageBox::warning(this, tr("Attenzione"),
                             tr("Il risparmio è troppo grande per essere sommato nella "
                                "pratica."));
        return;
    }
    m_pratica->append(chiusura);
    pushButton_AGGIUNGI->setEnabled(false);
    tableView_Pratica->scrollToBottom();
}

void Widget::Rimuovi()
{
    QList<int> rows;
    for (const QModelIndex &index : tableView_Pratica->selectionModel()->selectedRows())
        rows.append(index.row());
    // From the last, so that each row still has its number when removed.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        m_pratica->removeRows(row, 1);
    show_pratica_state();
}

void Widget::copia_righe()
{
    QList<int> rows;
    for (const QModelIndex &index : tableView_Pratica->selectionModel()->selectedRows())
        rows.append(index.row());
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setText(m_pratica->tsv(rows));
}

// Before anything that would drop the job: true when it may go.
bool Widget::maybe_save()
{
    if (!m_modified || (m_praticaPath.isEmpty() && pratica_is_empty()))
        return true;
    QMessageBox question(QMessageBox::Question, tr("Pratica non salvata"),
                         tr("La pratica contiene modifiche non salvate. Salvarle?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.button(QMessageBox::Save)->setText(tr("Salva"));
    question.button(QMessageBox::Discard)->setText(tr("Non salvare"));
    question.button(QMessageBox::Cancel)->setText(tr("Annulla"));
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    case QMessageBox::Save:
        return SalvaPratica();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void Widget::closeEvent(QCloseEvent *event)
{
    if (maybe_save())
        event->accept();
    else
        event->ignore();
}

void Widget::NuovaPratica()
{
    if (!maybe_save())
        return;
    for (QLineEdit *field : {lineEdit_Committente, lineEdit_Immobile, lineEdit_Dichiarante})
        field->clear();
    m_pratica->setChiusure({});
    m_praticaPath.clear();
    set_modified(false);
}

void Widget::ApriPratica()
{
    if (!maybe_save())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Apri una pratica"),
                                                      proposed_folder(), kPraticaFilter);
    if (!path.isEmpty())
        apri_pratica(path);
}

bool Widget::apri_pratica(const QString &path)
{
    QString error;
    const std::optional<Pratica> opened = read_pratica(path, &error);
    if (!opened) {
        QMessageBox::critical(this, tr("Errore"),
                              tr("Impossibile aprire la pratica:") + u'\n' + path + u'\n'
                                  + error);
        return false;
    }
    lineEdit_Committente->setText(opened->committente);
    lineEdit_Immobile->setText(opened->immobile);
    lineEdit_Dichiarante->setText(opened->dichiarante);
    m_pratica->setChiusure(opened->chiusure);
    m_praticaPath = QFileInfo(path).absoluteFilePath();
    set_modified(false);
    return true;
}

void Widget::apri_argomenti(const QStringList &arguments)
{
    if (arguments.size() == 1)
        apri_pratica(arguments.first());
}

bool Widget::SalvaPratica()
{
    const QString proposed = m_praticaPath.isEmpty()
                                 ? proposed_path(pratica_stem(*m_pratica), ".velandra")
                                 : QDir::toNativeSeparators(m_praticaPath);
    const QString path = ask_save_path(tr("Salva la pratica"), proposed,
                                       {{kPraticaFilter, QStringLiteral("velandra")}});
    if (path.isEmpty())
        return false;
    QString error;
    if (!write_pratica(path, pratica(), &error)) {
        QMessageBox::critical(this, tr("Errore"),
                              tr("Impossibile salvare la pratica:") + u'\n' + path + u'\n'
                                  + error);
        return false;
    }
    m_praticaPath = QFileInfo(path).absoluteFilePath();
    set_modified(false);
    return true;
}

void Widget::Dichiarazione()
{
    const Pratica current = pratica();
    const QDate today = QDate::currentDate();
    const QString proposed = proposed_path(pratica_stem(*m_pratica), ".txt");
    const QString path = ask_save_path(tr("Salva la dichiarazione"), proposed,
                                       {{tr("File di testo (*.txt)"), QStringLiteral("txt")},
                                        {tr("Documento PDF (*.pdf)"), QStringLiteral("pdf")}});
    if (path.isEmpty())
        return;
    QString error;
    const bool saved =
        path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
            ? save_whole(path, dichiarazione_pdf(current, today), QIODevice::NotOpen, &error)
            : save_whole(path, dichiarazione_text(current, today).toUtf8(), QIODevice::Text,
                         &error);
    show_save_outcome(path, saved, error);
}

// Qt's save dialog, where a name typed without a suffix takes the one of the
// chosen filter, before the dialog asks about replacing a file of that name.
QString Widget::ask_save_path(const QString &caption, const QString &proposed,
                              const QList<std::pair<QString, QString>> &filters)
{
    QStringList names;
    for (const auto &filter : filters)
        names << filter.first;
    QFileDialog dialog(this, caption, proposed, names.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(filters.first().second);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &selected) {
        for (const auto &filter : filters)
            if (filter.first == selected)
                dialog.setDefaultSuffix(filter.second);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
