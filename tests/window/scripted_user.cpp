// Linked with the program's own entry (src/velandra.cpp) into velandra_scripted:
// a user who, once the window is up, saves the report over an existing file
// and reports on standard output what Qt's own texts read, one line each:
//   menu | <the number fields' context menu entries>
//   dialog | <accept button> | <reject button>
//   question | <text> | <yes button> | <no button>
//   box | <title>
// then quits with 0. Anything else that comes up is reported as
//   unexpected | <class> | <title> | <text>
// and quits with 1. The file saved over is $HOME/report.txt.

#include "widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// One line, its fields' line breaks written as "\n".
void report(const QStringList &fields)
{
    QString line = fields.join(QStringLiteral(" | "));
    line.replace(u'\n', QStringLiteral("\\n"));
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

// Buttons in the order of their roles (accept before reject), as they read.
QStringList buttonTexts(const QDialogButtonBox *buttons)
{
    QStringList texts;
    for (auto role : {QDialogButtonBox::AcceptRole, QDialogButtonBox::YesRole,
                      QDialogButtonBox::RejectRole, QDialogButtonBox::NoRole}) {
        for (QAbstractButton *button : buttons->buttons())
            if (buttons->buttonRole(button) == role)
                texts.append(button->text());
    }
    return texts;
}

class ScriptedUser : public QObject
{
public:
    ScriptedUser()
        : QObject(QCoreApplication::instance())
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &ScriptedUser::step);
        m_timer.start();
    }

private:
    void step()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (!m_window)
                startSaving();
            else if (m_saved)
                QCoreApplication::exit(0);
            return;
        }
        if (!modal->isVisible() || m_answered.contains(modal))
            return;
        m_answered.append(modal);
        // Answered from the dialog's own event loop, since a dialog opens
        // another one (the overwrite question) while it closes.
        const auto later = [modal](auto answer) { QTimer::singleShot(0, modal, answer); };
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            report(QStringList{QStringLiteral("dialog")}
                   + buttonTexts(dialog->findChild<QDialogButtonBox *>()));
            dialog->selectFile(QDir::homePath() + QStringLiteral("/report.txt"));
            later([dialog] { static_cast<QDialog *>(dialog)->accept(); });
        } else if (box && box->button(QMessageBox::Yes)) {
            report(QStringList{QStringLiteral("question"), box->text()}
                   + buttonTexts(box->findChild<QDialogButtonBox *>()));
            later([yes = box->button(QMessageBox::Yes)] { yes->click(); });
        } else if (box && box->icon() == QMessageBox::Information) {
            report({QStringLiteral("box"), box->windowTitle()});
            m_saved = true;
            later([box] { box->accept(); });
        } else {
            report({QStringLiteral("unexpected"),
                    QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(),
                    box ? box->text() : QString()});
            QCoreApplication::exit(1);
        }
    }

    void startSaving()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *candidate : windows)
            if (auto *window = qobject_cast<Widget *>(candidate); window && window->isVisible())
                m_window = window;
        if (!m_window)
            return;
        const std::unique_ptr<QMenu> menu(m_window->lineEdit_SUP->createStandardContextMenu());
        QStringList entries{QStringLiteral("menu")};
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                entries.append(action->text().section(u'\t', 0, 0));
        report(entries);
        // Salva() waits in the dialog: called from an event of its own, so
        // that this timer goes on answering meanwhile.
        QTimer::singleShot(0, m_window, &Widget::Salva);
    }

    QTimer m_timer;
    QPointer<Widget> m_window;
    QList<QPointer<QWidget>> m_answered;
    bool m_saved = false;
};

void startScriptedUser()
{
    new ScriptedUser;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScriptedUser)
