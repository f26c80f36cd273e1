/*
 * Builds the fixed data that the core tests compare with: a closure of known numbers, a job of two
 * closures, the general data of a job, the lines of the method section and the text of a job file.
 * full_job() starts both closures from example_closure() and sets only what differs, so a change
 * there reaches the job too. The text in full_job_file() is typed out, not computed, and has to be
 * changed by hand. The functions share no state, and each call returns a fresh value.
 */
#include "samplejob.h"

#include "base/numbers.h"
#include "calcolo/calcolo.h"
#include "pratica/pratica.h"

// The saving follows from the other values: with tc(R) = 0.6 / (1/2.8 + R) + 0.4 × 2.8, tc(0.1) is
// 2.43250 and tc(0.3) is 2.03304, and 1.50 × 0.39946 × 0.0216 × 1 × 2404 × 0.8 = 24.89. It is
// typed in here, so a change to any of these values needs a new saving.
Chiusura example_closure(const QString &posizione)
{
    Chiusura c;
    c.provincia = QStringLiteral("MI");
    c.superficie = QStringLiteral("1.50");
    c.trasmittanza = QStringLiteral("2.8");
    c.resistenzaIniziale = QStringLiteral("0.1");
    c.resistenzaFinale = QStringLiteral("0.3");
    c.risparmio = QStringLiteral("24.89");
    c.gradiGiorno = 2404;
    c.coefficiente = 1;
    c.rendimento = 0.8;
    c.posizione = posizione;
    return c;
}

Pratica full_job()
{
    Pratica p;
    // Quotes, the ampersand and angle brackets need escaping in one format or another, and the
    // next line adds a backslash and a letter outside ASCII.
    p.committente = QStringLiteral("Rossi \"Mario\" & figli <srl>");
    p.immobile = QStringLiteral("Via dell'Àncora 3, foglio 12, mappale 345 \\ sub. 2");
    p.dichiarante = QStringLiteral("Ing. Lucia Bianchi");
    Chiusura a = example_closure(QStringLiteral("Cucina, piano 1"));
    a.comune = QStringLiteral("Alfa");
    a.comuneGradiGiorno = QStringLiteral("2404");
    a.comuneZona = QStringLiteral("E");
    a.confine = QStringLiteral("Esterno");
    a.impianto = QStringLiteral("Caldaia");
    a.telaio = QStringLiteral("Legno");
    a.vetro = QStringLiteral("Singolo");
    a.chiusuraIniziale = QStringLiteral("Persiana");
    a.chiusuraFinale = QStringLiteral("Tenuta");
    a.esposizione = QStringLiteral("Sud-Ovest");
    // A group of three with every value of the dossier's row set.
    a.pezzi = 3;
    a.tipoSchermatura = QStringLiteral("Persiana avvolgibile");
    a.installazione = QStringLiteral("Interna");
    a.superficieFinestrata = QStringLiteral("1.25");
    a.modalitaCalcolo = QStringLiteral("Calcolato secondo UNI EN 13125");
    a.materiale = QStringLiteral("PVC");
    a.meccanismo = QStringLiteral("Servoassistito");
    Chiusura b = example_closure();
    // The manual transmittance and the shutter type «Altra» make this closure's numbers count as
    // typed ones, which the reader holds to ranges and decimals of their own.
    b.trasmittanzaManuale = true;
    b.telaio = b.vetro = QStringLiteral("Seleziona");
    b.chiusuraIniziale = b.chiusuraFinale = QStringLiteral("Altra");
    b.superficie = QStringLiteral("100.00");
    b.gradiGiorno = 1415.5;
    // The sum is the double 0.30000000000000004 and not 0.3, so a file that rounds it does not
    // give back an equal job.
    b.coefficiente = 0.1 + 0.2;
    b.rendimento = 5e-5;
    // Computed from the fields set just above, so it has to come after them. The literals 100,
    // 2.8, 0.1 and 0.3 repeat the closure's texts and must change with them; the result is
    // dereferenced directly, so the values must give a saving.
    b.risparmio = number_text(
        *risparmio_netto({100, 2.8, 0.1, 0.3, b.gradiGiorno, b.coefficiente, b.rendimento}));
    p.chiusure = {a, b};
    return p;
}

DatiPratica full_dati()
{
    DatiPratica dati;
    dati.codiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    dati.cap = QStringLiteral("32032");
    dati.sezione = QStringLiteral("A");
    dati.foglio = QStringLiteral("12");
    dati.particella = QStringLiteral("345/1");
    dati.subalterno = QStringLiteral("2");
    dati.annoCostruzione = 1975;
    dati.fineLavori = QDate(2026, 9, 16);
    dati.speseCents = 1234567;
    dati.abitazionePrincipale = true;
    dati.annoPagamento = 2026;
    return dati;
}

QStringList expected_method_section()
{
    // One entry of the list is one line of the text. Neighbouring literals with no comma between
    // them join into one entry, so a comma added or lost changes the number of lines.
    return {"Metodo di calcolo",
            "-----------------",
            "Per ogni chiusura oscurante, con U la trasmittanza dell'infisso [W/m²K] e R la "
            "resistenza termica supplementare della chiusura [m²K/W]:",
            "- trasmittanza corretta [W/m²K] = 0.6 × 1/(1/U + R) + 0.4 × U, con la resistenza "
            "iniziale e con quella finale;",
            "- risparmio [kWh/anno] = superficie [m²] × (trasmittanza corretta iniziale − "
            "trasmittanza corretta finale) × 0.0216 × coefficiente del confine (Coeff) × gradi "
            "giorno × "
            "fattore dell'impianto termico (Rendim);",
            "- ogni risparmio è arrotondato al centesimo di kWh;",
            "- il risparmio totale è la somma dei risparmi, ognuno per il numero dei suoi pezzi, "
            "fatta in centesimi.",
            ""};
}

QByteArray full_job_file()
{
    return R"json({
    "abitazione_principale": false,
    "anno_costruzione": null,
    "anno_pagamento": null,
    "cap": "",
    "chiusure": [
        {
            "chiusura_finale": "Tenuta",
            "chiusura_iniziale": "Persiana",
            "coefficiente": 1,
            "comune": "Alfa",
            "comune_gradi_giorno": "2404",
            "comune_zona": "E",
            "confine": "Esterno",
            "esposizione": "Sud-Ovest",
            "gradi_giorno": 2404,
            "impianto": "Caldaia",
            "installazione": "Interna",
            "materiale": "PVC",
            "meccanismo": "Servoassistito",
            "modalita_calcolo": "Calcolato secondo UNI EN 13125",
            "pezzi": 3,
            "posizione": "Cucina, piano 1",
            "provincia": "MI",
            "rendimento": 0.8,
            "resistenza_finale": "0.3",
            "resistenza_iniziale": "0.1",
            "risparmio": "24.89",
            "superficie": "1.50",
            "superficie_finestrata": "1.25",
            "telaio": "Legno",
            "tipo_schermatura": "Persiana avvolgibile",
            "trasmittanza": "2.8",
            "trasmittanza_manuale": false,
            "vetro": "Singolo"
        },
        {
            "chiusura_finale": "Altra",
            "chiusura_iniziale": "Altra",
            "coefficiente": 0.30000000000000004,
            "comune": "",
            "comune_gradi_giorno": "",
            "comune_zona": "",
            "confine": "",
            "esposizione": "",
            "gradi_giorno": 1415.5,
            "impianto": "",
            "installazione": "",
            "materiale": "",
            "meccanismo": "",
            "modalita_calcolo": "",
            "pezzi": 1,
            "posizione": "",
            "provincia": "MI",
            "rendimento": 5e-05,
            "resistenza_finale": "0.3",
            "resistenza_iniziale": "0.1",
            "risparmio": "0.02",
            "superficie": "100.00",
            "superficie_finestrata": "",
            "telaio": "Seleziona",
            "tipo_schermatura": "",
            "trasmittanza": "2.8",
            "trasmittanza_manuale": true,
            "vetro": "Seleziona"
        }
    ],
    "codice_fiscale": "",
    "committente": "Rossi \"Mario\" & figli <srl>",
    "dichiarante": "Ing. Lucia Bianchi",
    "fine_lavori": null,
    "foglio": "",
    "formato": "velandra-pratica",
    "immobile": "Via dell'Àncora 3, foglio 12, mappale 345 \\ sub. 2",
    "particella": "",
    "sezione": "",
    "spese": null,
    "subalterno": "",
    "versione": 4
}
)json";
}
