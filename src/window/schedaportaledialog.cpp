/*
 * Shows a job's closures as a table for the portal, with warnings and the total saving, and lets
 * the user copy rows or save the sheet. The dialog works on its own copies of the job and its
 * references, so the table, the clipboard text and the saved document all come from the same data.
 * The table's rows are built once, in the constructor, and copying builds them again with the same
 * function.
 */
#include "schedaportaledialog.h"
#include "ui_schedaportaledialog.h"

#include "base/tsv.h"
#include "documenti/righepratica.h"
#include "documenti/schedaportale.h"
#include "pratica/dossier.h"
#include "pratica/pratica.h"
#include "savedocument.h"
#include "storage/savepaths.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>

#include <algorithm>

SchedaPortaleDialog::SchedaPortaleDialog(const Pratica &pratica,
                                         const RiferimentiPratica &riferimenti, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SchedaPortaleDialog)
    , m_righe(new QStandardItemModel(this))
    , m_pratica(pratica)
    , m_riferimenti(riferimenti)
{
    ui->setupUi(this);
    // The rows carry their number in front, which colonne_portale() does not name, hence the added
    // "#".
    m_righe->setHorizontalHeaderLabels(QStringList{QStringLiteral("#")} + colonne_portale());
    for (const QStringList &row : righe_portale(pratica.chiusure)) {
        QList<QStandardItem *> items;
        for (const QString &text : row)
            items << new QStandardItem(text);
        // The model takes ownership of the items.
        m_righe->appendRow(items);
    }
    // Set after filling, so the column widths below fit the real contents; it also creates the
    // selection model that copying reads.
    ui->tableView_Portale->setModel(m_righe);
    ui->tableView_Portale->verticalHeader()->hide();
    ui->tableView_Portale->resizeColumnsToContents();
    // A doubtful codice fiscale first: the portal takes the code as typed.
    ui->label_Mancanti->setText((avvisi_pratica(pratica.dati, QDate::currentDate())
                                 + righe_mancanti(pratica.chiusure)
                                 + avvisi_superfici(pratica.chiusure))
                                    .join(u'\n'));
    ui->label_RisparmioPortale->setText(riga_risparmio_portale(total_cents(pratica.chiusure)));

    auto *copy = new QAction(tr("Copia"), this);
    copy->setShortcut(QKeySequence::Copy);
    // The key works only while the table has the focus, so it does not take Copy away from other
    // fields.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ui->tableView_Portale->addAction(copy);
    connect(copy, &QAction::triggered, this, &SchedaPortaleDialog::copy_rows);
    connect(ui->pushButton_SalvaScheda, &QPushButton::clicked, this, &SchedaPortaleDialog::save);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SchedaPortaleDialog::~SchedaPortaleDialog() = default;

QString SchedaPortaleDialog::selected_rows_text() const
{
    // The selection lists cells, not rows, and in no promised order: cells in rows 2, 0 and 2
    // become rows 0 and 2.
    QList<int> numbers;
    for (const QModelIndex &index : ui->tableView_Portale->selectionModel()->selectedIndexes())
        if (!numbers.contains(index.row()))
            numbers << index.row();
    std::sort(numbers.begin(), numbers.end());
    // A table row number is used directly as an index here, which holds as long as the view shows
    // the rows in the order they were added.
    const QList<QStringList> all = righe_portale(m_pratica.chiusure);
    QList<QStringList> rows;
    for (int row : numbers)
        rows << all[row];
    // Numbers get the desktop's decimal sign, so a spreadsheet there reads them as numbers.
    return tsv_text(QStringList{QStringLiteral("#")} + colonne_portale(), rows,
                    colonne_numeriche_portale(), QLocale::system().decimalPoint().front());
}

void SchedaPortaleDialog::copy_rows()
{
    // Without a selection the clipboard keeps what it had.
    if (ui->tableView_Portale->selectionModel()->hasSelection())
        QGuiApplication::clipboard()->setText(selected_rows_text());
}

void SchedaPortaleDialog::save()
{
    // Read once, so the file name and the document bear the same date even if midnight passes
    // while the save dialog is open.
    const QDate today = QDate::currentDate();
    // The callbacks capture by reference, which is sound because save_document() calls them before
    // it returns.
    save_document(
        this, tr("Salva la scheda"),
        pratica_stem(QStringLiteral("Scheda"), m_pratica, today, QStringLiteral("Scheda")),
        [&] { return scheda_text(m_pratica, today, m_riferimenti); },
        [&] { return scheda_pdf(m_pratica, today, m_riferimenti); });
}
