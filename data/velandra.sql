-- velandra.sql - reference data of Velandra (schema and rows).
-- The build turns this file into velandra.sqlite; the program only reads that
-- database and never writes to it. This file carries its own copy of the data.
--
-- Conventions relied on by the program:
-- - Rows are inserted in list order; the program lists entries in rowid order
--   and preselects the row with the highest rowid. The placeholder 'Seleziona'
--   (NULL values) is therefore the last row of every list table; both shutter
--   tables hold 'Altra' (NULL resistance, typed in by the user) just before it.
--   The TabellaTelaio* tables have no placeholder row.
-- - No table has an index, PRIMARY KEY, UNIQUE constraint or WITHOUT ROWID:
--   with an index on the list column a plain SELECT could return rows in index
--   order instead of rowid (insertion) order. Plain tables with declared
--   column types only; do not add keys or indexes.
-- - Degree days are INTEGER; all other numbers are REAL, with "." as the
--   decimal point. Text is UTF-8.
-- - Each TabellaTelaio* table has exactly one row per glass type of
--   "Tipo di vetro" (placeholder excluded).

BEGIN TRANSACTION;

-- Provincie: heating degree days (GG) of each province's capital municipality,
-- for the 107 province abbreviations in use (plus the placeholder).
-- Source: DPR 26 agosto 1993 n. 412, Allegato A, consolidated table as
-- published by ENEA (2011 edition), checked against a 2016 transcription of the
-- same table (Normattiva). Confidence: high.
-- Decisions:
-- - Trento (TN) uses the town-hall row of the table, 2567 GG (zone E), read
--   in the 2016 transcription; the table also has a 3001 GG (zone F) row
--   added by DM 6/10/1997 for the higher part of the municipality's territory
--   (the only Trento row in the ENEA edition). Choice to be confirmed.
-- - Provinces with several capitals use the first-named capital: Barletta (BT),
--   Forlì (FC), Pesaro (PU), Massa (MS).
-- - Sardinia follows today's vehicle-plate abbreviations: CA, SS, NU, OR,
--   and SU with Carbonia.
-- - Provinces created after 1993 use their capital's row, listed in 1993 under
--   the old province.
CREATE TABLE "Provincie" ("Provincia" TEXT, "GradiGiorno" INTEGER);
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('AG', 729);  -- Agrigento, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('AL', 2559);  -- Alessandria, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('AN', 1688);  -- Ancona, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('AO', 2850);  -- Aosta, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('AP', 1698);  -- Ascoli Piceno, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('AQ', 2514);  -- L'Aquila, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('AR', 2104);  -- Arezzo, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('AT', 2617);  -- Asti, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('AV', 1742);  -- Avellino, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BA', 1185);  -- Bari, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BG', 2533);  -- Bergamo, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BI', 2589);  -- Biella, zone E; under VC in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BL', 3043);  -- Belluno, zone F
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BN', 1316);  -- Benevento, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BO', 2259);  -- Bologna, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BR', 1083);  -- Brindisi, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BS', 2410);  -- Brescia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BT', 1306);  -- Barletta, zone C; first-named capital; Andria 1377, Trani 1190
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('BZ', 2791);  -- Bolzano, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CA', 990);  -- Cagliari, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CB', 2346);  -- Campobasso, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CE', 1013);  -- Caserta, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CH', 1556);  -- Chieti, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CL', 1550);  -- Caltanissetta, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CN', 3012);  -- Cuneo, zone F
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CO', 2228);  -- Como, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CR', 2389);  -- Cremona, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CS', 1317);  -- Cosenza, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CT', 833);  -- Catania, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('CZ', 1328);  -- Catanzaro, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('EN', 2248);  -- Enna, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('FC', 2087);  -- Forlì, zone D; first-named capital; Cesena 2130 (E)
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('FE', 2326);  -- Ferrara, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('FG', 1530);  -- Foggia, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('FI', 1821);  -- Firenze, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('FM', 1955);  -- Fermo, zone D; under AP in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('FR', 2196);  -- Frosinone, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('GE', 1435);  -- Genova, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('GO', 2333);  -- Gorizia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('GR', 1550);  -- Grosseto, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('IM', 1201);  -- Imperia, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('IS', 1866);  -- Isernia, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('KR', 899);  -- Crotone, zone B; under CZ in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('LC', 2383);  -- Lecco, zone E; under CO in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('LE', 1153);  -- Lecce, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('LI', 1408);  -- Livorno, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('LO', 2592);  -- Lodi, zone E; under MI in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('LT', 1220);  -- Latina, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('LU', 1715);  -- Lucca, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('MB', 2404);  -- Monza, zone E; under MI in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('MC', 2005);  -- Macerata, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('ME', 707);  -- Messina, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('MI', 2404);  -- Milano, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('MN', 2388);  -- Mantova, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('MO', 2258);  -- Modena, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('MS', 1525);  -- Massa, zone D; first-named capital; Carrara 1601 (D)
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('MT', 1776);  -- Matera, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('NA', 1034);  -- Napoli, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('NO', 2463);  -- Novara, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('NU', 1602);  -- Nuoro, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('OR', 1059);  -- Oristano, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PA', 751);  -- Palermo, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PC', 2715);  -- Piacenza, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PD', 2383);  -- Padova, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PE', 1718);  -- Pescara, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PG', 2289);  -- Perugia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PI', 1694);  -- Pisa, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PN', 2459);  -- Pordenone, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PO', 1668);  -- Prato, zone D; under FI in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PR', 2502);  -- Parma, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PT', 1885);  -- Pistoia, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PU', 2083);  -- Pesaro, zone D; first-named capital; Urbino 2545 (E)
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PV', 2623);  -- Pavia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('PZ', 2472);  -- Potenza, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('RA', 2227);  -- Ravenna, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('RC', 772);  -- Reggio di Calabria, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('RE', 2560);  -- Reggio nell'Emilia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('RG', 1324);  -- Ragusa, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('RI', 2324);  -- Rieti, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('RM', 1415);  -- Roma, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('RN', 2139);  -- Rimini, zone E; under FO in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('RO', 2466);  -- Rovigo, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('SA', 994);  -- Salerno, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('SI', 1943);  -- Siena, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('SO', 2755);  -- Sondrio, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('SP', 1413);  -- La Spezia, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('SR', 799);  -- Siracusa, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('SS', 1185);  -- Sassari, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('SU', 922);  -- Carbonia, zone C; Sud Sardegna plate code (since 2017; since the 2025 Sardinian reform Carbonia is in the Provincia del Sulcis Iglesiente); Iglesias 916
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('SV', 1481);  -- Savona, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('TA', 1071);  -- Taranto, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('TE', 1834);  -- Teramo, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('TN', 2567);  -- Trento, zone E; town-hall row (194 m); 3001 GG zone F row is for the higher part
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('TO', 2617);  -- Torino, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('TP', 810);  -- Trapani, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('TR', 1650);  -- Terni, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('TS', 2102);  -- Trieste, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('TV', 2378);  -- Treviso, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('UD', 2323);  -- Udine, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('VA', 2652);  -- Varese, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('VB', 2426);  -- Verbania, zone E; under NO in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('VC', 2571);  -- Vercelli, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('VE', 2345);  -- Venezia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('VI', 2371);  -- Vicenza, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('VR', 2468);  -- Verona, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('VT', 1989);  -- Viterbo, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('VV', 1586);  -- Vibo Valentia, zone D; under CZ in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno") VALUES ('Seleziona', NULL);  -- placeholder, last row

-- Ambiente: correction factor b_tr,x for heat loss towards the outside (1.0)
-- or towards unheated spaces.
-- Source: UNI/TS 11300-1:2014 table of b_tr,x, as reproduced in Regione
-- Lombardia's certification procedure, Allegato H, Prospetto 3.I "F_T".
-- Confidence: medium: all seven values were read in a third-party
-- transcription of that procedure, not in the standard nor in the regional PDF.
-- Decision: the two rows for unheated spaces with at least two outer walls say
-- "serramenti esterni" (windows or doors), as the table does; they said
-- "porte esterne" before.
-- Trailing comments give the row of the table each value was read in.
CREATE TABLE "Ambiente" ("Confine" TEXT, "Coeff" REAL);
INSERT INTO "Ambiente" ("Confine", "Coeff") VALUES ('Esterno', 1.0);  -- "ambienti con temperatura pari alla temperatura esterna" = 1,00
INSERT INTO "Ambiente" ("Confine", "Coeff") VALUES ('Ambiente non riscaldato con una parete esterna', 0.4);  -- "non climatizzato con una parete esterna" = 0,40; es. ripostiglio, locale tecnico
INSERT INTO "Ambiente" ("Confine", "Coeff") VALUES ('Ambiente non riscaldato con almeno due pareti esterne, senza serramenti esterni', 0.5);  -- "non climatizzato senza serramenti esterni e con almeno due pareti esterne" = 0,50
INSERT INTO "Ambiente" ("Confine", "Coeff") VALUES ('Ambiente non riscaldato con almeno due pareti esterne e serramenti esterni', 0.6);  -- "non climatizzato con serramenti esterni e con almeno due pareti esterne (es. autorimesse)" = 0,60; es. veranda chiusa, ingresso, autorimessa
INSERT INTO "Ambiente" ("Confine", "Coeff") VALUES ('Ambiente non riscaldato con tre pareti esterne', 0.8);  -- "non climatizzato con tre pareti esterne (es. vani scala esterni)" = 0,80; es. vano scala esterno
INSERT INTO "Ambiente" ("Confine", "Coeff") VALUES ('Piano interrato o seminterrato senza finestre o porte esterne', 0.5);  -- "piano interrato o seminterrato non climatizzato senza finestre o serramenti esterni" = 0,50
INSERT INTO "Ambiente" ("Confine", "Coeff") VALUES ('Piano interrato o seminterrato con finestre o porte esterne', 0.8);  -- "piano interrato o seminterrato non climatizzato con finestre o serramenti esterni" = 0,80
INSERT INTO "Ambiente" ("Confine", "Coeff") VALUES ('Seleziona', NULL);  -- placeholder, last row

-- TabellaRend: Rendim is NOT an efficiency. It is the factor by which a saving
-- of useful heat is multiplied to give non-renewable primary energy:
-- Rendim = f_P,nren / (eta_u * eta_gn), so that the saving shown is in kWh of
-- non-renewable primary energy per year. (An efficiency below 1 stored here
-- would shrink the saving instead.)
-- Source: DM 26/06/2015 "Requisiti minimi", Allegato 1 Tab. 1 (f_P,nren) and
-- the reference efficiencies of its Appendice A Tab. 7-8 (eta_u, eta_gn; for
-- heat pumps eta_gn is the reference seasonal COP/GUE), read as reproduced in
-- Regione Lombardia's certification procedure (Allegato 2 Prospetto I;
-- Allegato B Tabelle 7-8), which uses the same convention
-- E_P,nren = Q / (eta_u * eta_gn) * f_P,nren; read in a third-party
-- transcription, not in the regional PDF nor in the decree's text in the
-- Gazzetta Ufficiale. Confidence: medium.
-- eta_u and eta_gn are those of the reference building, not of the actual
-- generator; eta_u 0.81 is that of hydronic distribution.
-- To check before a release: DM 28/10/2025, which replaces the technical
-- annexes of DM 26/06/2015 from 3 June 2026, has not been read; all values
-- may change with it. The trailing comments give the inputs of each value.
CREATE TABLE "TabellaRend" ("Impianto termico" TEXT, "Rendim" REAL);
INSERT INTO "TabellaRend" ("Impianto termico", "Rendim") VALUES ('Caldaia a gas naturale', 1.36);  -- f_P,nren 1.05 / (eta_u 0.81 * eta_gn 0.95); gas generator
INSERT INTO "TabellaRend" ("Impianto termico", "Rendim") VALUES ('Caldaia a GPL', 1.36);  -- f_P,nren 1.05 / (eta_u 0.81 * eta_gn 0.95); the eta_gn row does not tell LPG from natural gas
INSERT INTO "TabellaRend" ("Impianto termico", "Rendim") VALUES ('Caldaia a gasolio', 1.61);  -- f_P,nren 1.07 (gas oil and fuel oil) / (eta_u 0.81 * eta_gn 0.82, liquid fuel)
INSERT INTO "TabellaRend" ("Impianto termico", "Rendim") VALUES ('Generatore a biomassa solida (legna, pellet)', 0.34);  -- f_P,nren 0.20 (f_P,ren 0.80) / (eta_u 0.81 * eta_gn 0.72)
INSERT INTO "TabellaRend" ("Impianto termico", "Rendim") VALUES ('Pompa di calore elettrica', 0.8);  -- f_P,nren 1.95 (grid electricity) / (eta_u 0.81 * eta_gn 3.0); the table's note (*) on eta_gn not read
INSERT INTO "TabellaRend" ("Impianto termico", "Rendim") VALUES ('Pompa di calore a gas ad assorbimento', 1.08);  -- f_P,nren 1.05 / (eta_u 0.81 * eta_gn 1.20); the table's note (*) on eta_gn not read
INSERT INTO "TabellaRend" ("Impianto termico", "Rendim") VALUES ('Riscaldamento elettrico a resistenza', 2.41);  -- f_P,nren 1.95 / (eta_u 0.81 * eta_gn 1.00); hydronic eta_u kept by convention, electric convectors have no such distribution
INSERT INTO "TabellaRend" ("Impianto termico", "Rendim") VALUES ('Teleriscaldamento', 1.91);  -- f_P,nren 1.50 (no value declared and certified by the supplier) / (eta_u 0.81 * eta_gn 0.97)
INSERT INTO "TabellaRend" ("Impianto termico", "Rendim") VALUES ('Seleziona', NULL);  -- placeholder, last row

-- Tabellatipochiusure: supplementary thermal resistance Delta R
-- (m2K/W) added by a closed shutter, by shutter type
-- (high or very high air permeability).
-- Source: typical values of Rsh and Delta R of UNI EN ISO 10077-1:2007
-- (= ISO 10077-1:2006) Annex G, table G.2, as reproduced in Regione
-- Lombardia's certification procedure, Allegato H, Prospetto 3.XI, read in a
-- third-party transcription, not in the regional PDF (since 2017 the typical
-- values are in ISO/TR 52022-2). Confidence: medium.
-- The louvred shutter's 0.08 (very high permeability) is not in that table:
-- it was read in the French Arrêté of 3 May 2007, Annexe IV, for the same
-- shutter type.
-- Decision: existing shutters are taken as of high air permeability (a
-- conventional choice).
-- The Annex G formulas (G.1) were not read: the results they give appear in
-- the trailing comments as a check only; the values stored are the tabulated
-- ones. Rows marked NOT CONFIRMED rest on a formula not read: check them
-- against the standard before a release.
-- 'Altra' (NULL): resistance typed in by the user.
CREATE TABLE "Tabellatipochiusure" ("Tipo di chiusura" TEXT, "Resistenza supp" REAL);
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Persiana o scuro a lamelle', 0.08);  -- NOT CONFIRMED (partly): permeability very high, Delta R = 0.08 whatever Rsh by G.1 (not read); 0.08 read in the French text for the same shutter type
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in alluminio', 0.09);  -- tabulated; permeability high, Rsh 0.01; G.1 gives 0.25*0.01+0.09 = 0.0925
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in PVC', 0.12);  -- tabulated, row wood/plastic without foam filling; permeability high, Rsh 0.1; G.1 gives 0.115
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in legno', 0.12);  -- tabulated, row wood/plastic without foam filling; permeability high, Rsh 0.1; G.1 gives 0.115
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in PVC con riempimento in schiuma', 0.13);  -- tabulated; permeability high, Rsh 0.15; G.1 gives 0.1275
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Scuri in legno (25-30 mm)', 0.14);  -- tabulated; permeability high, Rsh 0.2; G.1 gives 0.14
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Altra', NULL);  -- user-entered value
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Seleziona', NULL);  -- placeholder, last row

-- Tabellatipochiusurefinali: supplementary thermal resistance Delta R
-- (m2K/W) added by a closed shutter, by shutter type
-- and air-permeability class (medium, low, tight).
-- Source: typical values of Rsh and Delta R of UNI EN ISO 10077-1:2007
-- (= ISO 10077-1:2006) Annex G, table G.2, as reproduced in Regione
-- Lombardia's certification procedure, Allegato H, Prospetto 3.XI, read in a
-- third-party transcription, not in the regional PDF (since 2017 the typical
-- values are in ISO/TR 52022-2). Confidence: medium.
-- The Annex G formulas (G.1) were not read: the results they give appear in
-- the trailing comments as a check only; the values stored are the tabulated
-- ones. The table read has only high, medium and low permeability: the two
-- 'a tenuta' rows are computed with the G.1 formula for tight shutters,
-- Delta R = 0.95*Rsh + 0.17, read in no source. They are marked NOT CONFIRMED:
-- check them against the standard before a release.
-- 'Altra' (NULL): resistance typed in by the user, e.g. a
-- manufacturer's value declared according to UNI EN 13125.
CREATE TABLE "Tabellatipochiusurefinali" ("Tipo di chiusura" TEXT, "Resistenza supp" REAL);
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in alluminio - permeabilità media', 0.12);  -- tabulated; permeability medium, Rsh 0.01; G.1 gives 0.55*0.01+0.11 = 0.1155
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in alluminio - permeabilità bassa', 0.15);  -- tabulated; permeability low, Rsh 0.01; G.1 gives 0.80*0.01+0.14 = 0.148
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in PVC o legno - permeabilità media', 0.16);  -- tabulated; permeability medium, Rsh 0.1; G.1 gives 0.165
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in PVC o legno - permeabilità bassa', 0.22);  -- tabulated; permeability low, Rsh 0.1; G.1 gives 0.22
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in PVC con riempimento in schiuma - permeabilità media', 0.19);  -- tabulated; permeability medium, Rsh 0.15; G.1 gives 0.1925
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in PVC con riempimento in schiuma - permeabilità bassa', 0.26);  -- tabulated; permeability low, Rsh 0.15; G.1 gives 0.26
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Scuri in legno (25-30 mm) - permeabilità media', 0.22);  -- tabulated; permeability medium, Rsh 0.2; G.1 gives 0.22
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Scuri in legno (25-30 mm) - permeabilità bassa', 0.3);  -- tabulated; permeability low, Rsh 0.2; G.1 gives 0.30
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Scuri in legno (25-30 mm) - a tenuta', 0.36);  -- NOT CONFIRMED: permeability tight, Rsh 0.2; computed, not tabulated: 0.95*0.20+0.17 = 0.36
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Chiusura a tenuta con Rsh = 0,30', 0.455);  -- NOT CONFIRMED: permeability tight, Rsh 0.3 assumed; computed, not tabulated: 0.95*0.30+0.17 = 0.455, the highest supplementary resistance allowed
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Altra', NULL);  -- user-entered value
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Seleziona', NULL);  -- placeholder, last row

-- "Tipo di telaio": the five frame types; each has its TabellaTelaio* table.
-- Source: Regione Lombardia's certification procedure, Allegato H, Prospetto
-- 3.VI (frame transmittance U_t, here Uf) and Prospetto 3.VII (linear
-- transmittance psi of the glass edge, metal spacers), read in a third-party
-- transcription, not in the regional PDF. Confidence: medium.
-- Trailing comments give the Uf and the psi (double glazing / low-e or triple
-- glazing) those tables give for the frame type. The Uw tables use the psi of
-- the Prospetto 3.IX column they are read from: for Uf 2.2 (wood, mixed) that
-- is 0.08 / 0.11, the thermally broken metal's, not the wood's 0.06 / 0.08.
-- Rows marked NOT CONFIRMED are a choice no table read supports: check them
-- before a release.
CREATE TABLE "Tipo di telaio" ("Tipo di telaio" TEXT);
INSERT INTO "Tipo di telaio" ("Tipo di telaio") VALUES ('Legno');  -- Uf 2.2 (hardwood, 50 mm), psi 0.06 / 0.08; values in TabellaTelaioLegno
INSERT INTO "Tipo di telaio" ("Tipo di telaio") VALUES ('PVC');  -- Uf 2.0 (hollow profile, three chambers), psi 0.06 / 0.08; values in TabellaTelaioPVC
INSERT INTO "Tipo di telaio" ("Tipo di telaio") VALUES ('Metallo taglio termico');  -- Uf 2.8 (section 45-55 mm, bars 14-16 mm: the weakest type listed; was 3.4, recalled), psi 0.08 / 0.11; values in TabellaTelaioMetalloTaglioT
INSERT INTO "Tipo di telaio" ("Tipo di telaio") VALUES ('Metallo no taglio termico');  -- Uf 7.0, psi 0.02 / 0.05; values in TabellaTelaioMetalloNoTaglioT
INSERT INTO "Tipo di telaio" ("Tipo di telaio") VALUES ('Misto');  -- NOT CONFIRMED: wood-metal treated as wood (no mixed frame in the tables read), Uf 2.2, psi 0.06 / 0.08; if Misto means PVC-aluminium, the PVC values apply; values in TabellaTelaioMisto
INSERT INTO "Tipo di telaio" ("Tipo di telaio") VALUES ('Seleziona');  -- placeholder, last row

-- "Tipo di vetro": the seven glass types. Every TabellaTelaio* table has
-- exactly one row for each of them.
-- Source: Regione Lombardia's certification procedure, Allegato H: Prospetto
-- 3.V "U_g di vetrate verticali" (gas concentration >= 90 %) for the
-- insulating glass units, the row "Singola 5,7" of Prospetto 3.IX for single
-- glazing; read in a third-party transcription, not in the regional PDF.
-- Confidence: medium. Trailing comments give the Ug used (W/m2K).
CREATE TABLE "Tipo di vetro" ("Tipo di vetro" TEXT);
INSERT INTO "Tipo di vetro" ("Tipo di vetro") VALUES ('Vetro singolo');  -- Ug 5.7; single pane
INSERT INTO "Tipo di vetro" ("Tipo di vetro") VALUES ('Vetrocamera 4-6-4 (aria)');  -- Ug 3.3; uncoated glass
INSERT INTO "Tipo di vetro" ("Tipo di vetro") VALUES ('Vetrocamera 4-12-4 (aria)');  -- Ug 2.8; uncoated glass
INSERT INTO "Tipo di vetro" ("Tipo di vetro") VALUES ('Vetrocamera 4-16-4 (aria)');  -- Ug 2.7; uncoated glass
INSERT INTO "Tipo di vetro" ("Tipo di vetro") VALUES ('Vetrocamera basso emissivo 4-16-4 (aria)');  -- Ug 1.6; one coated pane, emissivity 0.10 (was 1.5, computed, not tabulated)
INSERT INTO "Tipo di vetro" ("Tipo di vetro") VALUES ('Vetrocamera basso emissivo 4-16-4 (argon)');  -- Ug 1.2; one coated pane, emissivity 0.05 (was 1.1, computed, not tabulated)
INSERT INTO "Tipo di vetro" ("Tipo di vetro") VALUES ('Triplo vetro basso emissivo 4-12-4-12-4 (argon)');  -- Ug 0.8; coated panes, emissivity 0.05 (was 0.7, computed, not tabulated)
INSERT INTO "Tipo di vetro" ("Tipo di vetro") VALUES ('Seleziona');  -- placeholder, last row

-- TabellaTelaioLegno: window transmittance Uw (W/m2K) by glass type
-- for the wood frame (Uf 2.2).
-- One row per "Tipo di vetro" entry, no placeholder row.
-- Source: Regione Lombardia's certification procedure, Allegato H, Prospetto
-- 3.IX "U_W di finestre con telaio al 20 % dell'area" (window
-- 1.20 m x 1.50 m, +-10 %), column U_t = 2.2, one cell per value, read in a
-- third-party transcription (the one Italian pre-computed table read, hence
-- the 20 % frame). Confidence: medium.
-- Trailing comments give the row's Ug and psi and the unrounded Uw,
-- recomputed with UNI EN ISO 10077-1 eq. (1),
-- Uw = (Ag*Ug + Af*Uf + lg*psi) / Aw, on a 1.23 m x 1.48 m window with a
-- 20 % frame (lg = 4.85 m) and the psi of the table's convention
-- (0.08 / 0.11 in this column; single glazing 0); rounded half up to 0.1 on
-- the decimal value (not on a binary float) it gives the stored value.
CREATE TABLE "TabellaTelaioLegno" ("Tipo di vetro" TEXT, "Trasmittanza Infisso" REAL);
INSERT INTO "TabellaTelaioLegno" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetro singolo', 5.0);  -- Ug 5.7, psi 0.00, unrounded 5.000
INSERT INTO "TabellaTelaioLegno" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-6-4 (aria)', 3.3);  -- Ug 3.3, psi 0.08, unrounded 3.293
INSERT INTO "TabellaTelaioLegno" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-12-4 (aria)', 2.9);  -- Ug 2.8, psi 0.08, unrounded 2.893
INSERT INTO "TabellaTelaioLegno" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-16-4 (aria)', 2.8);  -- Ug 2.7, psi 0.08, unrounded 2.813
INSERT INTO "TabellaTelaioLegno" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (aria)', 2.0);  -- Ug 1.6, psi 0.11, unrounded 2.013
INSERT INTO "TabellaTelaioLegno" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (argon)', 1.7);  -- Ug 1.2, psi 0.11, unrounded 1.693
INSERT INTO "TabellaTelaioLegno" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Triplo vetro basso emissivo 4-12-4-12-4 (argon)', 1.4);  -- Ug 0.8, psi 0.11, unrounded 1.373

-- TabellaTelaioPVC: window transmittance Uw (W/m2K) by glass type
-- for the PVC frame (Uf 2.0).
-- One row per "Tipo di vetro" entry, no placeholder row.
-- Source: Regione Lombardia's certification procedure, Allegato H, Prospetto
-- 3.IX "U_W di finestre con telaio al 20 % dell'area" (window
-- 1.20 m x 1.50 m, +-10 %), column U_t = 2.0, one cell per value, read in a
-- third-party transcription (the one Italian pre-computed table read, hence
-- the 20 % frame). Confidence: medium.
-- Trailing comments give the row's Ug and psi and the unrounded Uw,
-- recomputed with UNI EN ISO 10077-1 eq. (1),
-- Uw = (Ag*Ug + Af*Uf + lg*psi) / Aw, on a 1.23 m x 1.48 m window with a
-- 20 % frame (lg = 4.85 m) and the psi of the table's convention
-- (0.06 / 0.08 in this column; single glazing 0); rounded half up to 0.1 on
-- the decimal value (not on a binary float) it gives the stored value.
CREATE TABLE "TabellaTelaioPVC" ("Tipo di vetro" TEXT, "Trasmittanza Infisso" REAL);
INSERT INTO "TabellaTelaioPVC" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetro singolo', 5.0);  -- Ug 5.7, psi 0.00, unrounded 4.960
INSERT INTO "TabellaTelaioPVC" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-6-4 (aria)', 3.2);  -- Ug 3.3, psi 0.06, unrounded 3.200
INSERT INTO "TabellaTelaioPVC" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-12-4 (aria)', 2.8);  -- Ug 2.8, psi 0.06, unrounded 2.800
INSERT INTO "TabellaTelaioPVC" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-16-4 (aria)', 2.7);  -- Ug 2.7, psi 0.06, unrounded 2.720
INSERT INTO "TabellaTelaioPVC" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (aria)', 1.9);  -- Ug 1.6, psi 0.08, unrounded 1.893
INSERT INTO "TabellaTelaioPVC" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (argon)', 1.6);  -- Ug 1.2, psi 0.08, unrounded 1.573
INSERT INTO "TabellaTelaioPVC" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Triplo vetro basso emissivo 4-12-4-12-4 (argon)', 1.3);  -- Ug 0.8, psi 0.08, unrounded 1.253

-- TabellaTelaioMetalloTaglioT: window transmittance Uw (W/m2K) by glass type
-- for the metal with thermal break frame (Uf 2.8).
-- One row per "Tipo di vetro" entry, no placeholder row.
-- Source: not tabulated: Uf 2.8 lies between the columns U_t 2.6 and 3.0 of
-- Prospetto 3.IX "U_W di finestre con telaio al 20 % dell'area" of Regione
-- Lombardia's certification procedure, Allegato H; computed the way that
-- reproduces 387 of that table's 390 cells (below). Confidence: medium
-- (derived).
-- Trailing comments give the row's Ug and psi and the unrounded Uw,
-- recomputed with UNI EN ISO 10077-1 eq. (1),
-- Uw = (Ag*Ug + Af*Uf + lg*psi) / Aw, on a 1.23 m x 1.48 m window with a
-- 20 % frame (lg = 4.85 m) and the psi of the table's convention
-- (0.08 / 0.11; single glazing 0); rounded half up to 0.1 on the decimal
-- value (not on a binary float) it gives the stored value.
CREATE TABLE "TabellaTelaioMetalloTaglioT" ("Tipo di vetro" TEXT, "Trasmittanza Infisso" REAL);
INSERT INTO "TabellaTelaioMetalloTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetro singolo', 5.1);  -- Ug 5.7, psi 0.00, unrounded 5.120
INSERT INTO "TabellaTelaioMetalloTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-6-4 (aria)', 3.4);  -- Ug 3.3, psi 0.08, unrounded 3.413
INSERT INTO "TabellaTelaioMetalloTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-12-4 (aria)', 3.0);  -- Ug 2.8, psi 0.08, unrounded 3.013
INSERT INTO "TabellaTelaioMetalloTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-16-4 (aria)', 2.9);  -- Ug 2.7, psi 0.08, unrounded 2.933
INSERT INTO "TabellaTelaioMetalloTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (aria)', 2.1);  -- Ug 1.6, psi 0.11, unrounded 2.133
INSERT INTO "TabellaTelaioMetalloTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (argon)', 1.8);  -- Ug 1.2, psi 0.11, unrounded 1.813
INSERT INTO "TabellaTelaioMetalloTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Triplo vetro basso emissivo 4-12-4-12-4 (argon)', 1.5);  -- Ug 0.8, psi 0.11, unrounded 1.493

-- TabellaTelaioMetalloNoTaglioT: window transmittance Uw (W/m2K) by glass type
-- for the metal without thermal break frame (Uf 7.0).
-- One row per "Tipo di vetro" entry, no placeholder row.
-- Source: Regione Lombardia's certification procedure, Allegato H, Prospetto
-- 3.IX "U_W di finestre con telaio al 20 % dell'area" (window
-- 1.20 m x 1.50 m, +-10 %), column U_t = 7.0, one cell per value, read in a
-- third-party transcription (the one Italian pre-computed table read, hence
-- the 20 % frame). Confidence: medium.
-- Trailing comments give the row's Ug and psi and the unrounded Uw,
-- recomputed with UNI EN ISO 10077-1 eq. (1),
-- Uw = (Ag*Ug + Af*Uf + lg*psi) / Aw, on a 1.23 m x 1.48 m window with a
-- 20 % frame (lg = 4.85 m) and the psi of the table's convention
-- (0.02 / 0.05 in this column; single glazing 0); rounded half up to 0.1 on
-- the decimal value (not on a binary float) it gives the stored value.
CREATE TABLE "TabellaTelaioMetalloNoTaglioT" ("Tipo di vetro" TEXT, "Trasmittanza Infisso" REAL);
INSERT INTO "TabellaTelaioMetalloNoTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetro singolo', 6.0);  -- Ug 5.7, psi 0.00, unrounded 5.960
INSERT INTO "TabellaTelaioMetalloNoTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-6-4 (aria)', 4.1);  -- Ug 3.3, psi 0.02, unrounded 4.093
INSERT INTO "TabellaTelaioMetalloNoTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-12-4 (aria)', 3.7);  -- Ug 2.8, psi 0.02, unrounded 3.693
INSERT INTO "TabellaTelaioMetalloNoTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-16-4 (aria)', 3.6);  -- Ug 2.7, psi 0.02, unrounded 3.613
INSERT INTO "TabellaTelaioMetalloNoTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (aria)', 2.8);  -- Ug 1.6, psi 0.05, unrounded 2.813
INSERT INTO "TabellaTelaioMetalloNoTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (argon)', 2.5);  -- Ug 1.2, psi 0.05, unrounded 2.493
INSERT INTO "TabellaTelaioMetalloNoTaglioT" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Triplo vetro basso emissivo 4-12-4-12-4 (argon)', 2.2);  -- Ug 0.8, psi 0.05, unrounded 2.173

-- TabellaTelaioMisto: window transmittance Uw (W/m2K) by glass type
-- for the mixed frame (Uf 2.2, as wood).
-- One row per "Tipo di vetro" entry, no placeholder row.
-- Source: Regione Lombardia's certification procedure, Allegato H, Prospetto
-- 3.IX "U_W di finestre con telaio al 20 % dell'area" (window
-- 1.20 m x 1.50 m, +-10 %), column U_t = 2.2, one cell per value, read in a
-- third-party transcription (the one Italian pre-computed table read, hence
-- the 20 % frame). Confidence: medium.
-- Trailing comments give the row's Ug and psi and the unrounded Uw,
-- recomputed with UNI EN ISO 10077-1 eq. (1),
-- Uw = (Ag*Ug + Af*Uf + lg*psi) / Aw, on a 1.23 m x 1.48 m window with a
-- 20 % frame (lg = 4.85 m) and the psi of the table's convention
-- (0.08 / 0.11 in this column; single glazing 0); rounded half up to 0.1 on
-- the decimal value (not on a binary float) it gives the stored value.
-- NOT CONFIRMED: the mixed frame is taken as wood-metal, with the wood's
-- values (no mixed frame in the tables read); if Misto means PVC-aluminium,
-- the PVC values apply. Check the choice before a release.
CREATE TABLE "TabellaTelaioMisto" ("Tipo di vetro" TEXT, "Trasmittanza Infisso" REAL);
INSERT INTO "TabellaTelaioMisto" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetro singolo', 5.0);  -- Ug 5.7, psi 0.00, unrounded 5.000
INSERT INTO "TabellaTelaioMisto" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-6-4 (aria)', 3.3);  -- Ug 3.3, psi 0.08, unrounded 3.293
INSERT INTO "TabellaTelaioMisto" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-12-4 (aria)', 2.9);  -- Ug 2.8, psi 0.08, unrounded 2.893
INSERT INTO "TabellaTelaioMisto" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera 4-16-4 (aria)', 2.8);  -- Ug 2.7, psi 0.08, unrounded 2.813
INSERT INTO "TabellaTelaioMisto" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (aria)', 2.0);  -- Ug 1.6, psi 0.11, unrounded 2.013
INSERT INTO "TabellaTelaioMisto" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Vetrocamera basso emissivo 4-16-4 (argon)', 1.7);  -- Ug 1.2, psi 0.11, unrounded 1.693
INSERT INTO "TabellaTelaioMisto" ("Tipo di vetro", "Trasmittanza Infisso") VALUES ('Triplo vetro basso emissivo 4-12-4-12-4 (argon)', 1.4);  -- Ug 0.8, psi 0.11, unrounded 1.373

COMMIT;
