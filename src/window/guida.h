#pragma once

#include <QDialog>

class QTextBrowser;

// The user's manual, shipped inside the program and shown as it is written,
// so that it needs no browser, no network and no file beside the program;
// and what the program is made of, under "Informazioni su Velandra".
class GuidaWindow : public QDialog
{
    Q_OBJECT

public:
    explicit GuidaWindow(QWidget *parent = nullptr);

    // The manual's window of the whole program, opened or brought to the
    // front.
    static void open_guida(QWidget *parent);

    // The version, the reference data's date and sources, and the libraries,
    // each with its licence.
    static QString informazioni_text();

    // The anchor a link of the manual's index gives a heading, as the
    // documentation sites that also show the file make it: lower case, blanks
    // as hyphens, no punctuation ("Recupero dopo un'interruzione" gives
    // "recupero-dopo-uninterruzione").
    static QString heading_anchor(const QString &heading);

private:
    void show_informazioni();
    void follow(const QUrl &link);

    QTextBrowser *m_testo;
};
