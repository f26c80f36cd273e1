-- velandra.sql - reference data of Velandra (schema and rows).
-- The build turns this file into velandra.sqlite; the program only reads that
-- database and never writes to it. This file carries its own copy of the data.
--
-- Conventions relied on by the program:
-- - Rows are inserted in list order; the program lists entries in rowid order
--   and preselects the row with the highest rowid. The placeholder 'Seleziona'
--   (NULL values) is therefore the last row of every list table; both shutter
--   tables hold 'Altra' (NULL resistance, typed in by the user) just before it.
--   The TabellaTelaio* tables, Comuni and ComuniNomi have no placeholder row.
-- - No table but Comuni and ComuniNomi has an index, PRIMARY KEY, UNIQUE
--   constraint or WITHOUT ROWID, and the list tables must stay so: with an
--   index on the list column a plain SELECT could return rows in index order
--   instead of rowid (insertion) order. Plain tables with declared column
--   types only; do not add keys or indexes to them.
-- - Comuni has one index, "Comuni_Provincia" on Provincia, created after its
--   rows. The program lists Comuni rows only with an explicit ORDER BY rowid,
--   which that index serves without sorting (it holds each province's rows in
--   rowid order), and looks one row up by Provincia and Comune (a unique
--   pair). ComuniNomi has one index, "ComuniNomi_Provincia" on Provincia,
--   likewise, and is read only with an explicit ORDER BY rowid.
-- - Before a release, check what the comments mark NOT CONFIRMED (on a row,
--   or in a table's comment for the whole table) or "to check before a
--   release".
-- - Degree days are INTEGER; all other numbers are REAL, with "." as the
--   decimal point. Text is UTF-8.
-- - Each TabellaTelaio* table has exactly one row per glass type of
--   "Tipo di vetro" (placeholder excluded).

BEGIN TRANSACTION;

-- Provincie: heating degree days (GG) of each province's capital municipality,
-- for the 107 province abbreviations in use (plus the placeholder), and the
-- capital's name (Capoluogo), with which the job's documents name the place
-- whose degree days a closure left on the province's capital used.
-- Source: DPR 26 agosto 1993 n. 412, Allegato A, consolidated table as
-- published by ENEA (2011 edition), checked against a 2016 transcription of the
-- same table (Normattiva). Confidence: high.
-- Decisions:
-- - Trento (TN) uses the town-hall row of the table, 2567 GG (zone E), read
--   in the 2016 transcription; the table also has a 3001 GG (zone F) row
--   added by DM 6/10/1997 for the higher part of the municipality's territory
--   (the only Trento row in the ENEA edition). NOT CONFIRMED: confirm the
--   choice before a release.
-- - Provinces with several capitals use the first-named capital: Barletta (BT),
--   Forlì (FC), Pesaro (PU), Massa (MS).
-- - Sardinia follows today's vehicle-plate abbreviations: CA, SS, NU, OR,
--   and SU with Carbonia.
-- - Provinces created after 1993 use their capital's row, listed in 1993 under
--   the old province.
CREATE TABLE "Provincie" ("Provincia" TEXT, "GradiGiorno" INTEGER, "Capoluogo" TEXT);
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('AG', 729, 'Agrigento');  -- Agrigento, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('AL', 2559, 'Alessandria');  -- Alessandria, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('AN', 1688, 'Ancona');  -- Ancona, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('AO', 2850, 'Aosta');  -- Aosta, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('AP', 1698, 'Ascoli Piceno');  -- Ascoli Piceno, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('AQ', 2514, 'L''Aquila');  -- L'Aquila, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('AR', 2104, 'Arezzo');  -- Arezzo, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('AT', 2617, 'Asti');  -- Asti, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('AV', 1742, 'Avellino');  -- Avellino, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BA', 1185, 'Bari');  -- Bari, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BG', 2533, 'Bergamo');  -- Bergamo, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BI', 2589, 'Biella');  -- Biella, zone E; under VC in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BL', 3043, 'Belluno');  -- Belluno, zone F
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BN', 1316, 'Benevento');  -- Benevento, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BO', 2259, 'Bologna');  -- Bologna, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BR', 1083, 'Brindisi');  -- Brindisi, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BS', 2410, 'Brescia');  -- Brescia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BT', 1306, 'Barletta');  -- Barletta, zone C; first-named capital; Andria 1377, Trani 1190
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('BZ', 2791, 'Bolzano');  -- Bolzano, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CA', 990, 'Cagliari');  -- Cagliari, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CB', 2346, 'Campobasso');  -- Campobasso, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CE', 1013, 'Caserta');  -- Caserta, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CH', 1556, 'Chieti');  -- Chieti, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CL', 1550, 'Caltanissetta');  -- Caltanissetta, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CN', 3012, 'Cuneo');  -- Cuneo, zone F
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CO', 2228, 'Como');  -- Como, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CR', 2389, 'Cremona');  -- Cremona, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CS', 1317, 'Cosenza');  -- Cosenza, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CT', 833, 'Catania');  -- Catania, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('CZ', 1328, 'Catanzaro');  -- Catanzaro, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('EN', 2248, 'Enna');  -- Enna, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('FC', 2087, 'Forlì');  -- Forlì, zone D; first-named capital; Cesena 2130 (E)
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('FE', 2326, 'Ferrara');  -- Ferrara, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('FG', 1530, 'Foggia');  -- Foggia, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('FI', 1821, 'Firenze');  -- Firenze, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('FM', 1955, 'Fermo');  -- Fermo, zone D; under AP in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('FR', 2196, 'Frosinone');  -- Frosinone, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('GE', 1435, 'Genova');  -- Genova, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('GO', 2333, 'Gorizia');  -- Gorizia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('GR', 1550, 'Grosseto');  -- Grosseto, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('IM', 1201, 'Imperia');  -- Imperia, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('IS', 1866, 'Isernia');  -- Isernia, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('KR', 899, 'Crotone');  -- Crotone, zone B; under CZ in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('LC', 2383, 'Lecco');  -- Lecco, zone E; under CO in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('LE', 1153, 'Lecce');  -- Lecce, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('LI', 1408, 'Livorno');  -- Livorno, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('LO', 2592, 'Lodi');  -- Lodi, zone E; under MI in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('LT', 1220, 'Latina');  -- Latina, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('LU', 1715, 'Lucca');  -- Lucca, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('MB', 2404, 'Monza');  -- Monza, zone E; under MI in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('MC', 2005, 'Macerata');  -- Macerata, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('ME', 707, 'Messina');  -- Messina, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('MI', 2404, 'Milano');  -- Milano, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('MN', 2388, 'Mantova');  -- Mantova, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('MO', 2258, 'Modena');  -- Modena, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('MS', 1525, 'Massa');  -- Massa, zone D; first-named capital; Carrara 1601 (D)
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('MT', 1776, 'Matera');  -- Matera, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('NA', 1034, 'Napoli');  -- Napoli, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('NO', 2463, 'Novara');  -- Novara, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('NU', 1602, 'Nuoro');  -- Nuoro, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('OR', 1059, 'Oristano');  -- Oristano, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PA', 751, 'Palermo');  -- Palermo, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PC', 2715, 'Piacenza');  -- Piacenza, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PD', 2383, 'Padova');  -- Padova, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PE', 1718, 'Pescara');  -- Pescara, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PG', 2289, 'Perugia');  -- Perugia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PI', 1694, 'Pisa');  -- Pisa, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PN', 2459, 'Pordenone');  -- Pordenone, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PO', 1668, 'Prato');  -- Prato, zone D; under FI in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PR', 2502, 'Parma');  -- Parma, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PT', 1885, 'Pistoia');  -- Pistoia, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PU', 2083, 'Pesaro');  -- Pesaro, zone D; first-named capital; Urbino 2545 (E)
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PV', 2623, 'Pavia');  -- Pavia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('PZ', 2472, 'Potenza');  -- Potenza, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('RA', 2227, 'Ravenna');  -- Ravenna, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('RC', 772, 'Reggio di Calabria');  -- Reggio di Calabria, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('RE', 2560, 'Reggio nell''Emilia');  -- Reggio nell'Emilia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('RG', 1324, 'Ragusa');  -- Ragusa, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('RI', 2324, 'Rieti');  -- Rieti, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('RM', 1415, 'Roma');  -- Roma, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('RN', 2139, 'Rimini');  -- Rimini, zone E; under FO in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('RO', 2466, 'Rovigo');  -- Rovigo, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('SA', 994, 'Salerno');  -- Salerno, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('SI', 1943, 'Siena');  -- Siena, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('SO', 2755, 'Sondrio');  -- Sondrio, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('SP', 1413, 'La Spezia');  -- La Spezia, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('SR', 799, 'Siracusa');  -- Siracusa, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('SS', 1185, 'Sassari');  -- Sassari, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('SU', 922, 'Carbonia');  -- Carbonia, zone C; Sud Sardegna plate code (since 2017; since the 2025 Sardinian reform Carbonia is in the Provincia del Sulcis Iglesiente); Iglesias 916
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('SV', 1481, 'Savona');  -- Savona, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('TA', 1071, 'Taranto');  -- Taranto, zone C
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('TE', 1834, 'Teramo');  -- Teramo, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('TN', 2567, 'Trento');  -- Trento, zone E; town-hall row (194 m); 3001 GG zone F row is for the higher part
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('TO', 2617, 'Torino');  -- Torino, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('TP', 810, 'Trapani');  -- Trapani, zone B
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('TR', 1650, 'Terni');  -- Terni, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('TS', 2102, 'Trieste');  -- Trieste, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('TV', 2378, 'Treviso');  -- Treviso, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('UD', 2323, 'Udine');  -- Udine, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('VA', 2652, 'Varese');  -- Varese, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('VB', 2426, 'Verbania');  -- Verbania, zone E; under NO in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('VC', 2571, 'Vercelli');  -- Vercelli, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('VE', 2345, 'Venezia');  -- Venezia, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('VI', 2371, 'Vicenza');  -- Vicenza, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('VR', 2468, 'Verona');  -- Verona, zone E
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('VT', 1989, 'Viterbo');  -- Viterbo, zone D
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('VV', 1586, 'Vibo Valentia');  -- Vibo Valentia, zone D; under CZ in the 1993 table
INSERT INTO "Provincie" ("Provincia", "GradiGiorno", "Capoluogo") VALUES ('Seleziona', NULL, NULL);  -- placeholder, last row

-- Comuni: heating degree days (GG) and climate zone of every municipality,
-- under today's province abbreviation: 8107 rows in 107 provinces, no
-- placeholder row. The program lists one province with
--   SELECT Comune, GradiGiorno, Zona FROM Comuni
--   WHERE Provincia = ? ORDER BY rowid
-- and reads one municipality's degree days by Provincia and Comune.
-- Source: DPR 26 agosto 1993 n. 412, Allegato A, the edition published by
-- ENEA in 2011, and for 11 rows the consolidated text as of 24/08/2016 in a
-- public transcription; today's provinces and the mergers of municipalities
-- from ISTAT's lists (1 January 2020, and the administrative changes since
-- 1991). Confidence: high for the values as printed.
-- The 9 rows where the 2016 text differs from the 2011 edition use the 2016
-- value and are marked NOT CONFIRMED: check them against the Gazzetta
-- Ufficiale before a release, Tremosine above all. They are:
-- Limone sul Garda (BS), Tremosine (BS), Casalattico (FR), Ferentino (FR),
--   Ferentino (porzione di territorio a 801 m) (FR), Veroli (FR), Borgo a
--   Mozzano (LU), Viggianello (PZ), Castel Nuovo di Porto (RM).
-- Decisions:
-- - One row per row of the decree's table, sorted by province, then by name
--   ignoring case and accents (the decree's own order). Names as the decree
--   writes them (proper case, accents kept); misprints fixed, each noted.
-- - A municipality merged into another after 1993 keeps its own row (the
--   decree gives degree days only for it), under today's province, noted
--   "Dal <anno> parte del comune di <nuovo nome>". Municipalities created
--   after 1993 (Baranzate, Cavallino-Treporti, Fonte Nuova, Mappano, Padru)
--   have no row of their own.
-- - Where the decree gives two rows for one municipality, the second names
--   the part of the territory it covers: "Trento (porzione di territorio più
--   elevata)" 3001 GG, "Ferentino (porzione di territorio a 801 m)".
-- - Each capital's row equals its Provincie row. Zone letters are as the
--   decree prints them, also where they disagree with the GG thresholds.
-- Trailing comments: the maintainers' note on the row, verbatim (Italian).
-- Written by tools/comuni-sql from Comuni.csv: change the CSV and run it
-- rather than editing these lines.
CREATE TABLE "Comuni" ("Provincia" TEXT, "Comune" TEXT, "GradiGiorno" INTEGER, "Zona" TEXT);
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('AG', 'Agrigento', 729, 'B'),
('AG', 'Alessandria della Rocca', 1311, 'C'),
('AG', 'Aragona', 1149, 'C'),
('AG', 'Bivona', 1268, 'C'),
('AG', 'Burgio', 1002, 'C'),
('AG', 'Calamonaci', 988, 'C'),
('AG', 'Caltabellotta', 1949, 'D'),
('AG', 'Camastra', 1078, 'C'),
('AG', 'Cammarata', 1605, 'D'),
('AG', 'Campobello di Licata', 1044, 'C'),
('AG', 'Canicattì', 1418, 'D'),
('AG', 'Casteltermini', 1384, 'C'),
('AG', 'Castrofilippo', 1425, 'D'),
('AG', 'Cattolica Eraclea', 849, 'B'),
('AG', 'Cianciana', 1106, 'C'),
('AG', 'Comitini', 1077, 'C'),
('AG', 'Favara', 1060, 'C'),
('AG', 'Grotte', 1314, 'C'),
('AG', 'Joppolo Giancaxio', 970, 'C'),
('AG', 'Lampedusa e Linosa', 568, 'A'),
('AG', 'Licata', 604, 'B'),
('AG', 'Lucca Sicula', 1282, 'C'),
('AG', 'Menfi', 825, 'B'),
('AG', 'Montallegro', 735, 'B'),
('AG', 'Montevago', 1189, 'C'),
('AG', 'Naro', 1320, 'C'),
('AG', 'Palma di Montechiaro', 829, 'B'),
('AG', 'Porto Empedocle', 579, 'A'),
('AG', 'Racalmuto', 1389, 'C'),
('AG', 'Raffadali', 1177, 'C'),
('AG', 'Ravanusa', 1051, 'C'),
('AG', 'Realmonte', 782, 'B'),
('AG', 'Ribera', 974, 'C'),
('AG', 'Sambuca di Sicilia', 1092, 'C'),
('AG', 'San Biagio Platani', 1144, 'C'),
('AG', 'San Giovanni Gemini', 1588, 'D'),
('AG', 'Sant''Angelo Muxaro', 954, 'C'),
('AG', 'Santa Elisabetta', 1230, 'C'),
('AG', 'Santa Margherita di Belice', 1218, 'C'),  -- Edizione 2011, nota 172: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('AG', 'Santo Stefano Quisquina', 1688, 'D'),
('AG', 'Sciacca', 887, 'B'),
('AG', 'Siculiana', 761, 'B'),
('AG', 'Villafranca Sicula', 1021, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('AL', 'Acqui Terme', 2613, 'E'),
('AL', 'Albera Ligure', 2831, 'E'),
('AL', 'Alessandria', 2559, 'E'),
('AL', 'Alfiano Natta', 2717, 'E'),
('AL', 'Alice Bel Colle', 2833, 'E'),
('AL', 'Alluvioni Cambiò', 2547, 'E'),  -- Dal 2018 parte del comune di Alluvioni Piovera (fonte: ISTAT, variazioni amministrative dal 1991).
('AL', 'Altavilla Monferrato', 2697, 'E'),
('AL', 'Alzano Scrivia', 2547, 'E'),
('AL', 'Arquata Scrivia', 2664, 'E'),
('AL', 'Avolasca', 2926, 'E'),
('AL', 'Balzola', 2817, 'E'),
('AL', 'Basaluzzo', 2676, 'E'),
('AL', 'Bassignana', 2563, 'E'),
('AL', 'Belforte Monferrato', 2634, 'E'),
('AL', 'Bergamasco', 2587, 'E'),
('AL', 'Berzano di Tortona', 2709, 'E'),
('AL', 'Bistagno', 2629, 'E'),
('AL', 'Borghetto di Borbera', 2704, 'E'),
('AL', 'Borgo San Martino', 2807, 'E'),
('AL', 'Borgoratto Alessandrino', 2567, 'E'),
('AL', 'Bosco Marengo', 2617, 'E'),
('AL', 'Bosio', 2783, 'E'),
('AL', 'Bozzole', 2559, 'E'),
('AL', 'Brignano Frascata', 2724, 'E'),
('AL', 'Cabella Ligure', 2911, 'E'),
('AL', 'Camagna Monferrato', 2701, 'E'),
('AL', 'Camino', 2694, 'E'),
('AL', 'Cantalupo Ligure', 2778, 'E'),
('AL', 'Capriata d''Orba', 2699, 'E'),
('AL', 'Carbonara Scrivia', 2700, 'E'),
('AL', 'Carentino', 2617, 'E'),
('AL', 'Carezzano', 2734, 'E'),
('AL', 'Carpeneto', 2661, 'E'),
('AL', 'Carrega Ligure', 3287, 'F'),
('AL', 'Carrosio', 2695, 'E'),
('AL', 'Cartosio', 2504, 'E'),
('AL', 'Casal Cermelli', 2565, 'E'),
('AL', 'Casale Monferrato', 2815, 'E'),
('AL', 'Casaleggio Boiro', 2655, 'E'),
('AL', 'Casalnoceto', 2548, 'E'),
('AL', 'Casasco', 2903, 'E'),
('AL', 'Cassano Spinola', 2712, 'E'),
('AL', 'Cassine', 2642, 'E'),
('AL', 'Cassinelle', 2785, 'E'),
('AL', 'Castellania', 2818, 'E'),  -- Dal 2019 denominato «Castellania Coppi» (fonte: ISTAT, variazioni amministrative dal 1991).
('AL', 'Castellar Guidobono', 2655, 'E'),
('AL', 'Castellazzo Bormida', 2567, 'E'),
('AL', 'Castelletto d''Erro', 2939, 'E'),
('AL', 'Castelletto d''Orba', 2650, 'E'),
('AL', 'Castelletto Merli', 2707, 'E'),
('AL', 'Castelletto Monferrato', 2648, 'E'),
('AL', 'Castelnuovo Bormida', 2585, 'E'),
('AL', 'Castelnuovo Scrivia', 2606, 'E'),
('AL', 'Castelspina', 2577, 'E'),
('AL', 'Cavatore', 2916, 'E'),
('AL', 'Cella Monte', 2707, 'E'),
('AL', 'Cereseto', 2717, 'E'),
('AL', 'Cerreto Grue', 2693, 'E'),
('AL', 'Cerrina Monferrato', 2671, 'E'),
('AL', 'Coniolo', 2694, 'E'),
('AL', 'Conzano', 2702, 'E'),
('AL', 'Costa Vescovato', 2738, 'E'),
('AL', 'Cremolino', 2822, 'E'),
('AL', 'Cuccaro Monferrato', 2677, 'E'),  -- Dal 2019 parte del comune di Lu e Cuccaro Monferrato (fonte: ISTAT, variazioni amministrative dal 1991).
('AL', 'Denice', 2807, 'E'),
('AL', 'Dernice', 2986, 'E'),
('AL', 'Fabbrica Curone', 3080, 'F'),
('AL', 'Felizzano', 2578, 'E'),
('AL', 'Fraconalto', 3091, 'F'),
('AL', 'Francavilla Bisio', 2685, 'E'),
('AL', 'Frascaro', 2583, 'E'),
('AL', 'Frassinello Monferrato', 2701, 'E'),
('AL', 'Frassineto Po', 2804, 'E'),
('AL', 'Fresonara', 2671, 'E'),
('AL', 'Frugarolo', 2609, 'E'),
('AL', 'Fubine', 2643, 'E'),  -- Dal 2017 denominato «Fubine Monferrato» (fonte: ISTAT, variazioni amministrative dal 1991).
('AL', 'Gabiano', 2734, 'E'),
('AL', 'Gamalero', 2601, 'E'),
('AL', 'Garbagna', 2723, 'E'),
('AL', 'Gavazzana', 2763, 'E'),  -- Dal 2018 parte del comune di Cassano Spinola (fonte: ISTAT, variazioni amministrative dal 1991).
('AL', 'Gavi', 2678, 'E'),
('AL', 'Giarole', 2564, 'E'),
('AL', 'Gremiasco', 2905, 'E'),
('AL', 'Grognardo', 2655, 'E'),
('AL', 'Grondona', 2711, 'E'),
('AL', 'Guazzora', 2548, 'E'),
('AL', 'Isola Sant''Antonio', 2546, 'E'),
('AL', 'Lerma', 2631, 'E'),
('AL', 'Lu', 2740, 'E'),  -- Dal 2019 parte del comune di Lu e Cuccaro Monferrato (fonte: ISTAT, variazioni amministrative dal 1991).
('AL', 'Malvicino', 2776, 'E'),
('AL', 'Masio', 2528, 'E'),
('AL', 'Melazzo', 2695, 'E'),
('AL', 'Merana', 2523, 'E'),
('AL', 'Mirabello Monferrato', 2586, 'E'),
('AL', 'Molare', 2575, 'E'),
('AL', 'Molino dei Torti', 2546, 'E'),
('AL', 'Mombello Monferrato', 2711, 'E'),
('AL', 'Momperone', 2716, 'E'),
('AL', 'Moncestino', 2723, 'E'),
('AL', 'Mongiardino Ligure', 2986, 'E'),
('AL', 'Monleale', 2580, 'E'),  -- Edizione 2011, nota 40: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('AL', 'Montacuto', 2923, 'E'),
('AL', 'Montaldeo', 2664, 'E'),
('AL', 'Montaldo Bormida', 2666, 'E'),
('AL', 'Montecastello', 2577, 'E'),
('AL', 'Montechiaro d''Acqui', 2953, 'E'),  -- Edizione 2011, nota 41: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('AL', 'Montegioco', 2648, 'E'),
('AL', 'Montemarzino', 2945, 'E'),
('AL', 'Morano sul Po', 2820, 'E'),
('AL', 'Morbello', 2820, 'E'),
('AL', 'Mornese', 2801, 'E'),
('AL', 'Morsasco', 2758, 'E'),
('AL', 'Murisengo', 2766, 'E'),
('AL', 'Novi Ligure', 2717, 'E'),
('AL', 'Occimiano', 2572, 'E'),
('AL', 'Odalengo Grande', 2802, 'E'),
('AL', 'Odalengo Piccolo', 2725, 'E'),
('AL', 'Olivola', 2717, 'E'),
('AL', 'Orsara Bormida', 2667, 'E'),
('AL', 'Ottiglio', 2704, 'E'),
('AL', 'Ovada', 2541, 'E'),
('AL', 'Oviglio', 2569, 'E'),
('AL', 'Ozzano Monferrato', 2689, 'E'),
('AL', 'Paderna', 2734, 'E'),
('AL', 'Pareto', 2882, 'E'),
('AL', 'Parodi Ligure', 2662, 'E'),
('AL', 'Pasturana', 2731, 'E'),
('AL', 'Pecetto di Valenza', 2657, 'E'),
('AL', 'Pietra Marazzi', 2559, 'E'),
('AL', 'Piovera', 2554, 'E'),  -- Dal 2018 parte del comune di Alluvioni Piovera (fonte: ISTAT, variazioni amministrative dal 1991).
('AL', 'Pomaro Monferrato', 2601, 'E'),
('AL', 'Pontecurone', 2646, 'E'),
('AL', 'Pontestura', 2835, 'E'),
('AL', 'Ponti', 2467, 'E'),
('AL', 'Ponzano Monferrato', 2806, 'E'),
('AL', 'Ponzone', 3010, 'F'),  -- Quota della casa comunale nel testo 2016: 629 m (qui quella dell'edizione 2011).
('AL', 'Pozzol Groppo', 2879, 'E'),
('AL', 'Pozzolo Formigaro', 2695, 'E'),
('AL', 'Prasco', 2591, 'E'),
('AL', 'Predosa', 2665, 'E'),
('AL', 'Quargnento', 2581, 'E'),
('AL', 'Quattordio', 2596, 'E'),
('AL', 'Ricaldone', 2722, 'E'),
('AL', 'Rivalta Bormida', 2600, 'E'),
('AL', 'Rivarone', 2566, 'E'),
('AL', 'Rocca Grimalda', 2620, 'E'),
('AL', 'Roccaforte Ligure', 3073, 'F'),
('AL', 'Rocchetta Ligure', 2784, 'E'),
('AL', 'Rosignano Monferrato', 2717, 'E'),
('AL', 'Sala Monferrato', 2704, 'E'),
('AL', 'Sale', 2484, 'E'),
('AL', 'San Cristoforo', 2638, 'E'),
('AL', 'San Giorgio Monferrato', 2718, 'E'),
('AL', 'San Salvatore Monferrato', 2651, 'E'),
('AL', 'San Sebastiano Curone', 2769, 'E'),
('AL', 'Sant''Agata Fossili', 2926, 'E'),
('AL', 'Sardigliano', 2774, 'E'),
('AL', 'Sarezzano', 2734, 'E'),
('AL', 'Serralunga di Crea', 2684, 'E'),
('AL', 'Serravalle Scrivia', 2740, 'E'),
('AL', 'Sezzadio', 2589, 'E'),
('AL', 'Silvano d''Orba', 2629, 'E'),
('AL', 'Solero', 2565, 'E'),
('AL', 'Solonghello', 2667, 'E'),
('AL', 'Spigno Monferrato', 2493, 'E'),
('AL', 'Spineto Scrivia', 2701, 'E'),
('AL', 'Stazzano', 2740, 'E'),
('AL', 'Strevi', 2608, 'E'),
('AL', 'Tagliolo Monferrato', 2650, 'E'),
('AL', 'Tassarolo', 2692, 'E'),
('AL', 'Terruggia', 2649, 'E'),
('AL', 'Terzo', 2669, 'E'),
('AL', 'Ticineto', 2803, 'E'),
('AL', 'Tortona', 2516, 'E'),
('AL', 'Treville', 2734, 'E'),
('AL', 'Trisobbio', 2671, 'E'),
('AL', 'Valenza', 2587, 'E'),
('AL', 'Valmacca', 2564, 'E'),
('AL', 'Vignale Monferrato', 2741, 'E'),
('AL', 'Vignole Borbera', 2660, 'E'),
('AL', 'Viguzzolo', 2522, 'E'),
('AL', 'Villadeati', 2827, 'E'),
('AL', 'Villalvernia', 2713, 'E'),
('AL', 'Villamiroglio', 2758, 'E'),
('AL', 'Villanova Monferrato', 2810, 'E'),
('AL', 'Villaromagnano', 2625, 'E'),
('AL', 'Visone', 2617, 'E'),
('AL', 'Volpedo', 2635, 'E'),
('AL', 'Volpeglino', 2618, 'E'),
('AL', 'Voltaggio', 2743, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('AN', 'Agugliano', 2064, 'D'),  -- Quota della casa comunale nel testo 2016: 303 m (qui quella dell'edizione 2011).
('AN', 'Ancona', 1688, 'D'),
('AN', 'Arcevia', 2301, 'E'),
('AN', 'Barbara', 1957, 'D'),
('AN', 'Belvedere Ostrense', 2109, 'E'),
('AN', 'Camerano', 1969, 'D'),
('AN', 'Camerata Picena', 1882, 'D'),
('AN', 'Castel Colonna', 1823, 'D'),  -- Dal 2014 parte del comune di Trecastelli (fonte: ISTAT, variazioni amministrative dal 1991).
('AN', 'Castelbellino', 2068, 'D'),
('AN', 'Castelfidardo', 1881, 'D'),
('AN', 'Castelleone di Suasa', 1966, 'D'),  -- Nel testo del PDF il valore quota è «2O6» (lettera O o simbolo ° al posto di uno zero): letto 206; il testo 2016 ha lo stesso valore.
('AN', 'Castelplanio', 2113, 'E'),
('AN', 'Cerreto d''Esi', 2148, 'E'),
('AN', 'Chiaravalle', 1823, 'D'),
('AN', 'Corinaldo', 1903, 'D'),
('AN', 'Cupramontana', 2252, 'E'),
('AN', 'Fabriano', 2198, 'E'),
('AN', 'Falconara Marittima', 1888, 'D'),
('AN', 'Filottrano', 2009, 'D'),
('AN', 'Genga', 2195, 'E'),
('AN', 'Jesi', 1899, 'D'),
('AN', 'Loreto', 1897, 'D'),
('AN', 'Maiolati Spontini', 2149, 'E'),
('AN', 'Mergo', 2141, 'E'),
('AN', 'Monsano', 1996, 'D'),
('AN', 'Monte Roberto', 2158, 'E'),
('AN', 'Monte San Vito', 1870, 'D'),
('AN', 'Montecarotto', 2168, 'E'),
('AN', 'Montemarciano', 1826, 'D'),
('AN', 'Monterado', 1897, 'D'),  -- Dal 2014 parte del comune di Trecastelli (fonte: ISTAT, variazioni amministrative dal 1991).
('AN', 'Morro d''Alba', 1936, 'D'),
('AN', 'Numana', 1789, 'D'),  -- Quota della casa comunale nel testo 2016: 96 m (qui quella dell'edizione 2011).
('AN', 'Offagna', 2198, 'E'),
('AN', 'Osimo', 2073, 'D'),
('AN', 'Ostra', 1993, 'D'),
('AN', 'Ostra Vetere', 1989, 'D'),
('AN', 'Poggio San Marcello', 2196, 'E'),
('AN', 'Polverigi', 1876, 'D'),
('AN', 'Ripe', 1841, 'D'),  -- Dal 2014 parte del comune di Trecastelli (fonte: ISTAT, variazioni amministrative dal 1991).
('AN', 'Rosora', 2123, 'E'),
('AN', 'San Marcello', 1969, 'D'),
('AN', 'San Paolo di Jesi', 1962, 'D'),
('AN', 'Santa Maria Nuova', 1988, 'D'),
('AN', 'Sassoferrato', 2226, 'E'),
('AN', 'Senigallia', 1773, 'D'),
('AN', 'Serra dè Conti', 1954, 'D'),
('AN', 'Serra San Quirico', 2040, 'D'),
('AN', 'Sirolo', 1860, 'D'),
('AN', 'Staffolo', 2234, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('AO', 'Allein', 3994, 'F'),
('AO', 'Antey-Saint-André', 3843, 'F'),
('AO', 'Aosta', 2850, 'E'),
('AO', 'Arnad', 2774, 'E'),
('AO', 'Arvier', 3396, 'F'),
('AO', 'Avise', 3395, 'F'),
('AO', 'Ayas', 4781, 'F'),
('AO', 'Aymavilles', 2937, 'E'),
('AO', 'Bard', 2832, 'E'),
('AO', 'Bionaz', 4641, 'F'),
('AO', 'Brissogne', 3516, 'F'),
('AO', 'Brusson', 4453, 'F'),
('AO', 'Challand-Saint-Anselme', 3791, 'F'),
('AO', 'Challand-Saint-Victor', 3321, 'F'),
('AO', 'Chambave', 2912, 'E'),
('AO', 'Chamois', 4955, 'F'),
('AO', 'Champdepraz', 2971, 'E'),
('AO', 'Champorcher', 4373, 'F'),
('AO', 'Charvensod', 3351, 'F'),
('AO', 'Châtillon', 3012, 'F'),
('AO', 'Cogne', 4533, 'F'),
('AO', 'Courmayeur', 3926, 'F'),
('AO', 'Donnas', 2700, 'E'),
('AO', 'Doues', 3996, 'F'),
('AO', 'Emarese', 3997, 'F'),
('AO', 'Etroubles', 4137, 'F'),
('AO', 'Fenis', 3063, 'F'),
('AO', 'Fontainemore', 3372, 'F'),
('AO', 'Gaby', 3803, 'F'),
('AO', 'Gignod', 3505, 'F'),
('AO', 'Gressan', 2915, 'E'),
('AO', 'Gressoney-La-Trinitè', 4787, 'F'),
('AO', 'Gressoney-Saint-Jean', 4726, 'F'),
('AO', 'Hone', 2778, 'E'),
('AO', 'Introd', 3472, 'F'),
('AO', 'Issime', 3672, 'F'),
('AO', 'Issogne', 2786, 'E'),
('AO', 'Jovencan', 2925, 'E'),
('AO', 'La Magdeleine', 4698, 'F'),
('AO', 'La Salle', 3734, 'F'),
('AO', 'La Thuile', 4394, 'F'),
('AO', 'Lillianes', 3223, 'F'),
('AO', 'Montjovet', 2785, 'E'),
('AO', 'Morgex', 3617, 'F'),
('AO', 'Nus', 3026, 'F'),
('AO', 'Ollomont', 4266, 'F'),
('AO', 'Oyace', 4313, 'F'),
('AO', 'Perloz', 3210, 'F'),  -- Quota della casa comunale nel testo 2016: 661 m (qui quella dell'edizione 2011).
('AO', 'Pollein', 2802, 'E'),
('AO', 'Pont-Saint-Martin', 2735, 'E'),
('AO', 'Pontboset', 3402, 'F'),
('AO', 'Pontey', 2971, 'E'),
('AO', 'Pré-Saint-Didier', 3738, 'F'),
('AO', 'Quart', 2778, 'E'),
('AO', 'Rhêmes-Nôtre -Dame', 4820, 'F'),
('AO', 'Rhêmes-Saint-Georges', 4059, 'F'),
('AO', 'Roisan', 3327, 'F'),
('AO', 'Saint-Christophe', 2904, 'E'),
('AO', 'Saint-Denis', 3424, 'F'),
('AO', 'Saint-Marcel', 2913, 'E'),
('AO', 'Saint-Nicolas', 4032, 'F'),
('AO', 'Saint-Oyen', 4292, 'F'),
('AO', 'Saint-Pierre', 3263, 'F'),
('AO', 'Saint-Rhemy', 4511, 'F'),  -- Dal 1991 denominato «Saint-Rhémy-en-Bosses» (fonte: ISTAT, variazioni amministrative dal 1991).
('AO', 'Saint-Vincent', 3053, 'F'),
('AO', 'Sarre', 2935, 'E'),
('AO', 'Torgnon', 4466, 'F'),
('AO', 'Valgrisenche', 4728, 'F'),
('AO', 'Valpelline', 3462, 'F'),
('AO', 'Valsavarenche', 4544, 'F'),
('AO', 'Valtournenche', 4524, 'F'),
('AO', 'Verrayes', 3744, 'F'),
('AO', 'Verres', 2793, 'E'),
('AO', 'Villeneuve', 2982, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('AP', 'Acquasanta Terme', 2120, 'E'),
('AP', 'Acquaviva Picena', 2060, 'D'),
('AP', 'Appignano del Tronto', 1635, 'D'),
('AP', 'Arquata del Tronto', 2549, 'E'),
('AP', 'Ascoli Piceno', 1698, 'D'),
('AP', 'Carassai', 2067, 'D'),
('AP', 'Castel di Lama', 1875, 'D'),
('AP', 'Castignano', 2193, 'E'),
('AP', 'Castorano', 1966, 'D'),
('AP', 'Colli del Tronto', 1495, 'D'),
('AP', 'Comunanza', 2164, 'E'),
('AP', 'Cossignano', 2108, 'E'),
('AP', 'Cupra Marittima', 1644, 'D'),
('AP', 'Folignano', 2013, 'D'),
('AP', 'Force', 2446, 'E'),
('AP', 'Grottammare', 1591, 'D'),
('AP', 'Maltignano', 1999, 'D'),
('AP', 'Massignano', 1880, 'D'),
('AP', 'Monsampolo del Tronto', 1514, 'D'),
('AP', 'Montalto delle Marche', 2240, 'E'),
('AP', 'Montedinove', 2296, 'E'),
('AP', 'Montefiore dell''Aso', 2122, 'E'),
('AP', 'Montegallo', 2676, 'E'),
('AP', 'Montemonaco', 2757, 'E'),
('AP', 'Monteprandone', 1951, 'D'),
('AP', 'Offida', 1981, 'D'),
('AP', 'Palmiano', 2283, 'E'),
('AP', 'Ripatransone', 2218, 'E'),
('AP', 'Roccafluvione', 1989, 'D'),
('AP', 'Rotella', 2102, 'E'),  -- Nel testo del PDF il valore GG è «21O2» (lettera O o simbolo ° al posto di uno zero): letto 2102; il testo 2016 ha lo stesso valore.
('AP', 'San Benedetto del Tronto', 1593, 'D'),
('AP', 'Spinetoli', 1504, 'D'),  -- Nel testo del PDF il valore GG è «15O4» (lettera O o simbolo ° al posto di uno zero): letto 1504; il testo 2016 ha lo stesso valore.
('AP', 'Venarotta', 2132, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('AQ', 'Acciano', 2362, 'E'),
('AQ', 'Aielli', 3116, 'F'),
('AQ', 'Alfedena', 2924, 'E'),
('AQ', 'Anversa degli Abruzzi', 2291, 'E'),
('AQ', 'Ateleta', 2649, 'E'),
('AQ', 'Avezzano', 2561, 'E'),
('AQ', 'Balsorano', 1897, 'D'),
('AQ', 'Barete', 2720, 'E'),
('AQ', 'Barisciano', 2877, 'E'),
('AQ', 'Barrea', 3186, 'F'),  -- Nel testo del PDF il valore quota è «1O60» (lettera O o simbolo ° al posto di uno zero): letto 1060; il testo 2016 ha lo stesso valore.
('AQ', 'Bisegna', 3454, 'F'),
('AQ', 'Bugnara', 2327, 'E'),
('AQ', 'Cagnano Amiterno', 2754, 'E'),
('AQ', 'Calascio', 3454, 'F'),
('AQ', 'Campo di Giove', 3193, 'F'),
('AQ', 'Campotosto', 3807, 'F'),
('AQ', 'Canistro', 2280, 'E'),
('AQ', 'Cansano', 2783, 'E'),
('AQ', 'Capestrano', 2121, 'E'),
('AQ', 'Capistrello', 2774, 'E'),
('AQ', 'Capitignano', 2928, 'E'),
('AQ', 'Caporciano', 2785, 'E'),
('AQ', 'Cappadocia', 3272, 'F'),
('AQ', 'Carapelle Calvisio', 2917, 'E'),
('AQ', 'Carsoli', 2603, 'E'),
('AQ', 'Castel del Monte', 3428, 'F'),
('AQ', 'Castel di Ieri', 2217, 'E'),
('AQ', 'Castel di Sangro', 2676, 'E'),
('AQ', 'Castellafiume', 2792, 'E'),
('AQ', 'Castelvecchio Calvisio', 3206, 'F'),
('AQ', 'Castelvecchio Subequo', 2166, 'E'),
('AQ', 'Celano', 2720, 'E'),
('AQ', 'Cerchio', 2781, 'E'),
('AQ', 'Civita d''Antino', 2907, 'E'),
('AQ', 'Civitella Alfedena', 3299, 'F'),
('AQ', 'Civitella Roveto', 2234, 'E'),
('AQ', 'Cocullo', 2894, 'E'),
('AQ', 'Collarmele', 2783, 'E'),
('AQ', 'Collelongo', 2926, 'E'),
('AQ', 'Collepietro', 2808, 'E'),
('AQ', 'Corfinio', 1908, 'D'),  -- Nel testo del PDF il valore GG è «19O8» (lettera O o simbolo ° al posto di uno zero): letto 1908; il testo 2016 ha lo stesso valore.
('AQ', 'Fagnano Alto', 2479, 'E'),
('AQ', 'Fontecchio', 2484, 'E'),
('AQ', 'Fossa', 2441, 'E'),
('AQ', 'Gagliano Aterno', 2202, 'E'),  -- Edizione 2011, nota 150: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('AQ', 'Gioia dei Marsi', 2586, 'E'),
('AQ', 'Goriano Sicoli', 2527, 'E'),
('AQ', 'Introdacqua', 2438, 'E'),
('AQ', 'L''Aquila', 2514, 'E'),
('AQ', 'Lecce nei Marsi', 2613, 'E'),
('AQ', 'Luco dei Marsi', 2619, 'E'),
('AQ', 'Lucoli', 3000, 'E'),
('AQ', 'Magliano de'' Marsi', 2620, 'E'),
('AQ', 'Massa d''Albe', 2837, 'E'),
('AQ', 'Molina Aterno', 2205, 'E'),
('AQ', 'Montereale', 2980, 'E'),
('AQ', 'Morino', 2081, 'D'),
('AQ', 'Navelli', 2649, 'E'),
('AQ', 'Ocre', 2810, 'E'),
('AQ', 'Ofena', 2239, 'E'),
('AQ', 'Opi', 3526, 'F'),
('AQ', 'Oricola', 2738, 'E'),
('AQ', 'Ortona dei Marsi', 3084, 'F'),
('AQ', 'Ortucchio', 2534, 'E'),
('AQ', 'Ovindoli', 3756, 'F'),  -- Quota della casa comunale nel testo 2016: 1475 m (qui quella dell'edizione 2011).
('AQ', 'Pacentro', 2524, 'E'),
('AQ', 'Pereto', 2768, 'E'),
('AQ', 'Pescasseroli', 3531, 'F'),
('AQ', 'Pescina', 2604, 'E'),
('AQ', 'Pescocostanzo', 3503, 'F'),
('AQ', 'Pettorano sul Gizio', 2407, 'E'),
('AQ', 'Pizzoli', 2613, 'E'),
('AQ', 'Poggio Picenze', 2642, 'E'),
('AQ', 'Prata d''Ansidonia', 2708, 'E'),
('AQ', 'Pratola Peligna', 1901, 'D'),
('AQ', 'Prezza', 2148, 'E'),
('AQ', 'Raiano', 1987, 'D'),
('AQ', 'Rivisondoli', 3651, 'F'),
('AQ', 'Rocca di Botte', 2631, 'E'),
('AQ', 'Rocca di Cambio', 3853, 'F'),
('AQ', 'Rocca di Mezzo', 3886, 'F'),
('AQ', 'Rocca Pia', 3402, 'F'),
('AQ', 'Roccacasale', 2119, 'E'),
('AQ', 'Roccaraso', 3218, 'F'),
('AQ', 'San Benedetto dei Marsi', 2502, 'E'),
('AQ', 'San Benedetto in Perillis', 2860, 'E'),
('AQ', 'San Demetrio ne'' Vestini', 2473, 'E'),
('AQ', 'San Pio delle Camere', 2680, 'E'),
('AQ', 'San Vincenzo Valle Roveto', 1983, 'D'),
('AQ', 'Sant''Eusanio Forconese', 2346, 'E'),
('AQ', 'Sante Marie', 2852, 'E'),
('AQ', 'Santo Stefano di Sessanio', 3433, 'F'),
('AQ', 'Scanno', 3160, 'F'),
('AQ', 'Scontrone', 3146, 'F'),
('AQ', 'Scoppito', 2756, 'E'),
('AQ', 'Scurcola Marsicana', 2570, 'E'),
('AQ', 'Secinaro', 2826, 'E'),
('AQ', 'Sulmona', 2038, 'D'),  -- Nel testo del PDF il valore GG è «2O38» (lettera O o simbolo ° al posto di uno zero): letto 2038; il testo 2016 ha lo stesso valore.
('AQ', 'Tagliacozzo', 2613, 'E'),
('AQ', 'Tione degli Abruzzi', 2328, 'E'),
('AQ', 'Tornimparte', 2774, 'E'),
('AQ', 'Trasacco', 2576, 'E'),
('AQ', 'Villa Sant''Angelo', 2309, 'E'),
('AQ', 'Villa Santa Lucia degli Abruzzi', 2810, 'E'),
('AQ', 'Villalago', 2953, 'E'),
('AQ', 'Villavallelonga', 3087, 'F'),
('AQ', 'Villetta Barrea', 3061, 'F'),
('AQ', 'Vittorito', 1963, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('AR', 'Anghiari', 2384, 'E'),
('AR', 'Arezzo', 2104, 'E'),
('AR', 'Badia Tedalda', 2713, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Badia Tebalda»; l'elenco ISTAT scrive «Badia Tedalda» (il testo 2016 ripete il refuso).
('AR', 'Bibbiena', 2287, 'E'),
('AR', 'Bucine', 2050, 'D'),
('AR', 'Capolona', 2026, 'D'),  -- Edizione 2011, nota 126: Così sostituito prima dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242), poi dal D.M. 4 luglio 2001 (Gazz. Uff. 22 febbraio 2002, n. 45) ed infine dal D.M. 6 novembre 2001 (Gazz. Uff. 23 febbraio 2002, n. 46).
('AR', 'Caprese Michelangelo', 1641, 'E'),  -- Zona E come nel decreto, benché 1641 GG rientrino nella fascia della zona D.
('AR', 'Castel Focognano', 2109, 'E'),
('AR', 'Castel San Niccolò', 2170, 'E'),
('AR', 'Castelfranco di Sopra', 2064, 'D'),  -- Dal 2014 parte del comune di Castelfranco Piandiscò (fonte: ISTAT, variazioni amministrative dal 1991).
('AR', 'Castiglion Fibocchi', 2093, 'D'),
('AR', 'Castiglion Fiorentino', 2159, 'E'),
('AR', 'Cavriglia', 2106, 'E'),
('AR', 'Chitignano', 2531, 'E'),  -- Quota della casa comunale nel testo 2016: 282 m (qui quella dell'edizione 2011).
('AR', 'Chiusi della Verna', 3280, 'F'),
('AR', 'Civitella in Val di Chiana', 2269, 'E'),
('AR', 'Cortona', 2282, 'E'),
('AR', 'Foiano della Chiana', 2121, 'E'),
('AR', 'Laterina', 2000, 'D'),  -- Dal 2018 parte del comune di Laterina Pergine Valdarno (fonte: ISTAT, variazioni amministrative dal 1991).
('AR', 'Loro Ciuffenna', 2140, 'E'),
('AR', 'Lucignano', 2248, 'E'),
('AR', 'Marciano della Chiana', 2124, 'E'),
('AR', 'Monte San Savino', 2140, 'E'),
('AR', 'Montemignaio', 2949, 'E'),
('AR', 'Monterchi', 2271, 'E'),
('AR', 'Montevarchi', 1953, 'D'),
('AR', 'Ortignano Raggiolo', 2377, 'E'),
('AR', 'Pergine Valdarno', 2188, 'E'),  -- Dal 2018 parte del comune di Laterina Pergine Valdarno (fonte: ISTAT, variazioni amministrative dal 1991).
('AR', 'Pian di Sco', 2169, 'E'),  -- Dal 2014 parte del comune di Castelfranco Piandiscò (fonte: ISTAT, variazioni amministrative dal 1991).
('AR', 'Pieve Santo Stefano', 2297, 'E'),
('AR', 'Poppi', 2306, 'E'),
('AR', 'Pratovecchio', 2234, 'E'),  -- Nel testo del PDF il valore quota è «42O» (lettera O o simbolo ° al posto di uno zero): letto 420; il testo 2016 ha lo stesso valore. Dal 2014 parte del comune di Pratovecchio Stia (fonte: ISTAT, variazioni amministrative dal 1991).
('AR', 'San Giovanni Valdarno', 1937, 'D'),
('AR', 'Sansepolcro', 2231, 'E'),
('AR', 'Sestino', 2533, 'E'),
('AR', 'Stia', 2264, 'E'),  -- Dal 2014 parte del comune di Pratovecchio Stia (fonte: ISTAT, variazioni amministrative dal 1991).
('AR', 'Subbiano', 2041, 'D'),
('AR', 'Talla', 2168, 'E'),
('AR', 'Terranuova Bracciolini', 1971, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('AT', 'Agliano', 2703, 'E'),  -- Dal 1995 denominato «Agliano Terme» (fonte: ISTAT, variazioni amministrative dal 1991).
('AT', 'Albugnano', 2943, 'E'),
('AT', 'Antignano', 2622, 'E'),
('AT', 'Aramengo', 2782, 'E'),
('AT', 'Asti', 2617, 'E'),
('AT', 'Azzano d''Asti', 2695, 'E'),
('AT', 'Baldichieri d''Asti', 2659, 'E'),
('AT', 'Belveglio', 2527, 'E'),
('AT', 'Berzano di San Pietro', 2838, 'E'),
('AT', 'Bruno', 2575, 'E'),
('AT', 'Bubbio', 2670, 'E'),
('AT', 'Buttigliera d''Asti', 2733, 'E'),
('AT', 'Calamandrana', 2535, 'E'),
('AT', 'Calliano', 2699, 'E'),
('AT', 'Calosso', 2817, 'E'),
('AT', 'Camerano Casasco', 2734, 'E'),
('AT', 'Canelli', 2540, 'E'),
('AT', 'Cantarana', 2661, 'E'),
('AT', 'Capriglio', 2676, 'E'),
('AT', 'Casorzo', 2713, 'E'),  -- Dal 2022 denominato «Casorzo Monferrato» (fonte: ISTAT, variazioni amministrative dal 1991).
('AT', 'Cassinasco', 2858, 'E'),
('AT', 'Castagnole delle Lanze', 2522, 'E'),
('AT', 'Castagnole Monferrato', 2677, 'E'),
('AT', 'Castel Boglione', 2701, 'E'),
('AT', 'Castel Rocchero', 2830, 'E'),
('AT', 'Castell''Alfero', 2680, 'E'),
('AT', 'Castellero', 2690, 'E'),
('AT', 'Castelletto Molina', 2673, 'E'),
('AT', 'Castello di Annone', 2552, 'E'),
('AT', 'Castelnuovo Belbo', 2511, 'E'),
('AT', 'Castelnuovo Calcea', 2689, 'E'),
('AT', 'Castelnuovo Don Bosco', 2688, 'E'),
('AT', 'Cellarengo', 2752, 'E'),
('AT', 'Celle Enomondo', 2600, 'E'),
('AT', 'Cerreto d''Asti', 2717, 'E'),
('AT', 'Cerro Tanaro', 2574, 'E'),
('AT', 'Cessole', 2717, 'E'),
('AT', 'Chiusano d''Asti', 2701, 'E'),
('AT', 'Cinaglio', 2688, 'E'),
('AT', 'Cisterna d''Asti', 2588, 'E'),
('AT', 'Coazzolo', 2539, 'E'),
('AT', 'Cocconato', 2895, 'E'),
('AT', 'Colcavagno', 2671, 'E'),  -- Dal 1998 parte del comune di Montiglio Monferrato (fonte: ISTAT, variazioni amministrative dal 1991).
('AT', 'Corsione', 2723, 'E'),
('AT', 'Cortandone', 2697, 'E'),
('AT', 'Cortanze', 2733, 'E'),
('AT', 'Cortazzone', 2671, 'E'),
('AT', 'Cortiglione', 2659, 'E'),
('AT', 'Cossombrato', 2713, 'E'),
('AT', 'Costigliole d''Asti', 2498, 'E'),
('AT', 'Cunico', 2698, 'F'),  -- Zona F come nel decreto, benché 2698 GG rientrino nella fascia della zona E.
('AT', 'Dusino San Michele', 2704, 'E'),
('AT', 'Ferrere', 2707, 'E'),
('AT', 'Fontanile', 2714, 'E'),
('AT', 'Frinco', 2664, 'E'),
('AT', 'Grana', 2725, 'E'),
('AT', 'Grazzano Badoglio', 2733, 'E'),
('AT', 'Incisa Scapaccino', 2518, 'E'),
('AT', 'Isola d''Asti', 2628, 'E'),
('AT', 'Loazzolo', 2843, 'E'),
('AT', 'Maranzana', 2711, 'E'),
('AT', 'Maretto', 2684, 'E'),
('AT', 'Moasca', 2627, 'E'),
('AT', 'Mombaldone', 2495, 'E'),
('AT', 'Mombaruzzo', 2713, 'E'),
('AT', 'Mombercelli', 2604, 'E'),
('AT', 'Monale', 2681, 'E'),
('AT', 'Monastero Bormida', 2471, 'E'),
('AT', 'Moncalvo', 2738, 'E'),
('AT', 'Moncucco Torinese', 2821, 'E'),
('AT', 'Mongardino', 2540, 'E'),
('AT', 'Montabone', 2863, 'E'),
('AT', 'Montafia', 2706, 'E'),
('AT', 'Montaldo Scarampi', 2699, 'E'),
('AT', 'Montechiaro d''Asti', 2727, 'E'),
('AT', 'Montegrosso d''Asti', 2613, 'E'),
('AT', 'Montemagno', 2701, 'E'),
('AT', 'Montiglio', 2752, 'E'),  -- Dal 1998 parte del comune di Montiglio Monferrato (fonte: ISTAT, variazioni amministrative dal 1991).
('AT', 'Moransengo', 2818, 'E'),
('AT', 'Nizza Monferrato', 2524, 'E'),
('AT', 'Olmo Gentile', 2999, 'E'),
('AT', 'Passerano Marmorito', 2751, 'E'),
('AT', 'Penango', 2704, 'E'),
('AT', 'Piea', 2713, 'E'),
('AT', 'Pino d''Asti', 2828, 'E'),
('AT', 'Piovà Massaia', 2734, 'E'),
('AT', 'Portacomaro', 2708, 'E'),
('AT', 'Quaranti', 2711, 'E'),
('AT', 'Refrancore', 2608, 'E'),
('AT', 'Revigliasco d''Asti', 2684, 'E'),
('AT', 'Roatto', 2697, 'E'),
('AT', 'Robella', 2842, 'E'),
('AT', 'Rocca d''Arazzo', 2677, 'E'),
('AT', 'Roccaverano', 3120, 'F'),
('AT', 'Rocchetta Palafea', 2837, 'E'),
('AT', 'Rocchetta Tanaro', 2498, 'E'),
('AT', 'San Damiano d''Asti', 2632, 'E'),
('AT', 'San Giorgio Scarampi', 3032, 'F'),
('AT', 'San Martino Alfieri', 2510, 'E'),
('AT', 'San Marzano Oliveto', 2735, 'E'),
('AT', 'San Paolo Solbrito', 2705, 'E'),
('AT', 'Scandeluzza', 2712, 'E'),  -- Dal 1998 parte del comune di Montiglio Monferrato (fonte: ISTAT, variazioni amministrative dal 1991).
('AT', 'Scurzolengo', 2695, 'E'),
('AT', 'Serole', 2976, 'E'),
('AT', 'Sessame', 2755, 'E'),
('AT', 'Settime', 2711, 'E'),
('AT', 'Soglio', 2669, 'E'),
('AT', 'Tigliole', 2714, 'E'),
('AT', 'Tonco', 2710, 'E'),
('AT', 'Tonengo', 2843, 'E'),
('AT', 'Vaglio Serra', 2642, 'E'),
('AT', 'Valfenera', 2719, 'E'),
('AT', 'Vesime', 2671, 'E'),
('AT', 'Viale', 2701, 'E'),
('AT', 'Viarigi', 2694, 'E'),
('AT', 'Vigliano d''Asti', 2529, 'E'),
('AT', 'Villa San Secondo', 2723, 'E'),
('AT', 'Villafranca d''Asti', 2686, 'E'),
('AT', 'Villanova d''Asti', 2701, 'E'),
('AT', 'Vinchio', 2708, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('AV', 'Aiello del Sabato', 1931, 'D'),
('AV', 'Altavilla Irpina', 1780, 'D'),
('AV', 'Andretta', 2464, 'E'),
('AV', 'Aquilonia', 2299, 'E'),
('AV', 'Ariano Irpino', 2410, 'E'),
('AV', 'Atripalda', 1609, 'D'),
('AV', 'Avella', 1500, 'D'),
('AV', 'Avellino', 1742, 'D'),
('AV', 'Bagnoli Irpino', 2144, 'E'),
('AV', 'Baiano', 1117, 'C'),
('AV', 'Bisaccia', 2491, 'E'),
('AV', 'Bonito', 1980, 'D'),
('AV', 'Cairano', 2459, 'E'),
('AV', 'Calabritto', 1806, 'D'),
('AV', 'Calitri', 1929, 'D'),
('AV', 'Candida', 2087, 'D'),
('AV', 'Caposele', 1716, 'D'),
('AV', 'Capriglia Irpina', 2080, 'D'),
('AV', 'Carife', 2324, 'E'),
('AV', 'Casalbore', 2009, 'D'),
('AV', 'Cassano Irpino', 2010, 'D'),
('AV', 'Castel Baronia', 2231, 'E'),
('AV', 'Castelfranci', 1993, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Castalfranci»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Castelfranci».
('AV', 'Castelvetere sul Calore', 2311, 'E'),
('AV', 'Cervinara', 1576, 'D'),
('AV', 'Cesinali', 1821, 'D'),
('AV', 'Chianche', 1834, 'D'),
('AV', 'Chiusano di San Domenico', 2388, 'E'),
('AV', 'Contrada', 1919, 'D'),
('AV', 'Conza della Campania', 2086, 'D'),
('AV', 'Domicella', 1374, 'C'),
('AV', 'Flumeri', 2154, 'E'),
('AV', 'Fontanarosa', 1906, 'D'),
('AV', 'Forino', 1919, 'D'),
('AV', 'Frigento', 2785, 'E'),
('AV', 'Gesualdo', 2305, 'E'),
('AV', 'Greci', 2658, 'E'),
('AV', 'Grottaminarda', 1950, 'D'),
('AV', 'Grottolella', 2120, 'E'),
('AV', 'Guardia Lombardi', 2686, 'E'),
('AV', 'Lacedonia', 2377, 'E'),
('AV', 'Lapio', 1932, 'D'),
('AV', 'Lauro', 1351, 'C'),
('AV', 'Lioni', 2022, 'D'),
('AV', 'Luogosano', 1913, 'D'),
('AV', 'Manocalzati', 1993, 'D'),
('AV', 'Marzano di Nola', 1217, 'C'),
('AV', 'Melito Irpino', 1549, 'D'),
('AV', 'Mercogliano', 2005, 'D'),
('AV', 'Mirabella Eclano', 1869, 'D'),
('AV', 'Montaguto', 2363, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Montacuto»; l'elenco ISTAT scrive «Montaguto» (il testo 2016 ripete il refuso).
('AV', 'Montecalvo Irpino', 2214, 'E'),
('AV', 'Montefalcione', 2172, 'E'),
('AV', 'Monteforte Irpino', 1957, 'D'),
('AV', 'Montefredane', 2115, 'E'),
('AV', 'Montefusco', 2393, 'E'),
('AV', 'Montella', 2002, 'D'),
('AV', 'Montemarano', 2464, 'E'),
('AV', 'Montemiletto', 2158, 'E'),
('AV', 'Monteverde', 2302, 'E'),
('AV', 'Montoro Inferiore', 1353, 'C'),  -- Dal 2013 parte del comune di Montoro (fonte: ISTAT, variazioni amministrative dal 1991).
('AV', 'Montoro Superiore', 1476, 'D'),  -- Dal 2013 parte del comune di Montoro (fonte: ISTAT, variazioni amministrative dal 1991).
('AV', 'Morra de Sanctis', 2363, 'E'),
('AV', 'Moschiano', 1565, 'D'),
('AV', 'Mugnano del Cardinale', 1442, 'D'),
('AV', 'Nusco', 2695, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Musco»; l'elenco ISTAT scrive «Nusco» (il testo 2016 ripete il refuso).
('AV', 'Ospedaletto d''Alpinolo', 2401, 'E'),
('AV', 'Pago del Vallo di Lauro', 1236, 'C'),
('AV', 'Parolise', 2112, 'E'),
('AV', 'Paternopoli', 1921, 'D'),
('AV', 'Petruro Irpino', 1969, 'D'),
('AV', 'Pietradefusi', 1938, 'D'),
('AV', 'Pietrastornina', 2148, 'E'),
('AV', 'Prata di Principato Ultra', 1648, 'D'),
('AV', 'Pratola Serra', 1575, 'D'),
('AV', 'Quadrelle', 1624, 'D'),
('AV', 'Quindici', 1436, 'D'),
('AV', 'Rocca San Felice', 2424, 'E'),
('AV', 'Roccabascerana', 2004, 'D'),
('AV', 'Rotondi', 1688, 'D'),
('AV', 'Salza Irpina', 2097, 'D'),
('AV', 'San Mango sul Calore', 1895, 'D'),
('AV', 'San Martino Valle Caudina', 1794, 'D'),
('AV', 'San Michele di Serino', 1781, 'D'),
('AV', 'San Nicola Baronia', 2179, 'E'),
('AV', 'San Potito Ultra', 1966, 'D'),
('AV', 'San Sossio Baronia', 2259, 'E'),
('AV', 'Sant''Andrea di Conza', 2261, 'E'),
('AV', 'Sant''Angelo a Scala', 2069, 'D'),
('AV', 'Sant''Angelo all''Esca', 1856, 'D'),
('AV', 'Sant''Angelo dei Lombardi', 2385, 'E'),
('AV', 'Santa Lucia di Serino', 1870, 'D'),
('AV', 'Santa Paolina', 2072, 'D'),
('AV', 'Santo Stefano del Sole', 2025, 'D'),
('AV', 'Savignano Irpino', 2284, 'E'),
('AV', 'Scampitella', 2545, 'E'),
('AV', 'Senerchia', 2101, 'E'),
('AV', 'Serino', 1909, 'D'),
('AV', 'Sirignano', 1550, 'D'),
('AV', 'Solofra', 1870, 'D'),
('AV', 'Sorbo Serpico', 1894, 'D'),
('AV', 'Sperone', 1325, 'C'),
('AV', 'Sturno', 2233, 'E'),
('AV', 'Summonte', 2427, 'E'),
('AV', 'Taurano', 1537, 'D'),
('AV', 'Taurasi', 1933, 'D'),
('AV', 'Teora', 2248, 'E'),
('AV', 'Torella dei Lombardi', 2255, 'E'),
('AV', 'Torre Le Nocelle', 1803, 'D'),
('AV', 'Torrioni', 2269, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Torrione»; l'elenco ISTAT scrive «Torrioni» (il testo 2016 ripete il refuso).
('AV', 'Trevico', 3445, 'F'),
('AV', 'Tufo', 1452, 'D'),
('AV', 'Vallata', 2651, 'E'),
('AV', 'Vallesaccarda', 2362, 'E'),
('AV', 'Venticano', 1864, 'D'),
('AV', 'Villamaina', 2040, 'D'),
('AV', 'Villanova del Battista', 2321, 'E'),
('AV', 'Volturara Irpina', 2319, 'E'),
('AV', 'Zungoli', 2255, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BA', 'Acquaviva delle Fonti', 1610, 'D'),
('BA', 'Adelfia', 1402, 'D'),
('BA', 'Alberobello', 1644, 'D'),
('BA', 'Altamura', 1858, 'D'),
('BA', 'Bari', 1185, 'C'),
('BA', 'Binetto', 1425, 'D'),
('BA', 'Bitetto', 1380, 'C'),
('BA', 'Bitonto', 1350, 'C'),
('BA', 'Bitritto', 1327, 'C'),
('BA', 'Capurso', 1287, 'C'),
('BA', 'Casamassima', 1648, 'D'),
('BA', 'Cassano delle Murge', 1648, 'D'),
('BA', 'Castellana Grotte', 1673, 'D'),
('BA', 'Cellamare', 1339, 'C'),
('BA', 'Conversano', 1642, 'D'),
('BA', 'Corato', 1545, 'D'),
('BA', 'Gioia del Colle', 1755, 'D'),
('BA', 'Giovinazzo', 1190, 'C'),
('BA', 'Gravina in Puglia', 1746, 'D'),
('BA', 'Grumo Appula', 1441, 'D'),
('BA', 'Locorotondo', 1618, 'D'),
('BA', 'Modugno', 1311, 'C'),
('BA', 'Mola di Bari', 1187, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «Isola di Bari»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Mola di Bari».
('BA', 'Molfetta', 1202, 'C'),
('BA', 'Monopoli', 1066, 'C'),
('BA', 'Noci', 1785, 'D'),
('BA', 'Noicattaro', 1321, 'C'),
('BA', 'Palo del Colle', 1435, 'D'),
('BA', 'Poggiorsini', 1820, 'D'),
('BA', 'Polignano a Mare', 1088, 'C'),
('BA', 'Putignano', 1716, 'D'),
('BA', 'Rutigliano', 1360, 'C'),
('BA', 'Ruvo di Puglia', 1579, 'D'),
('BA', 'Sammichele di Bari', 1735, 'D'),
('BA', 'Sannicandro di Bari', 1444, 'D'),
('BA', 'Santeramo in Colle', 1884, 'D'),
('BA', 'Terlizzi', 1454, 'D'),
('BA', 'Toritto', 1516, 'D'),
('BA', 'Triggiano', 1258, 'C'),
('BA', 'Turi', 1687, 'D'),
('BA', 'Valenzano', 1303, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BG', 'Adrara San Martino', 2574, 'E'),
('BG', 'Adrara San Rocco', 2682, 'E'),
('BG', 'Albano Sant''Alessandro', 2525, 'E'),
('BG', 'Albino', 2543, 'E'),
('BG', 'Algua', 2785, 'E'),
('BG', 'Almè', 2418, 'E'),
('BG', 'Almenno San Bartolomeo', 2500, 'E'),
('BG', 'Almenno San Salvatore', 2460, 'E'),
('BG', 'Alzano Lombardo', 2432, 'E'),
('BG', 'Ambivere', 2440, 'E'),
('BG', 'Antegnate', 2251, 'E'),
('BG', 'Arcene', 2516, 'E'),
('BG', 'Ardesio', 2943, 'E'),
('BG', 'Arzago d''Adda', 2353, 'E'),
('BG', 'Averara', 2993, 'E'),
('BG', 'Aviatico', 3521, 'F'),
('BG', 'Azzano San Paolo', 2506, 'E'),
('BG', 'Azzone', 3451, 'F'),
('BG', 'Bagnatica', 2492, 'E'),
('BG', 'Barbata', 2251, 'E'),
('BG', 'Bariano', 2383, 'E'),
('BG', 'Barzana', 2496, 'E'),
('BG', 'Bedulita', 2922, 'E'),
('BG', 'Berbenno', 3028, 'F'),
('BG', 'Bergamo', 2533, 'E'),
('BG', 'Berzo San Fermo', 2497, 'E'),
('BG', 'Bianzano', 2922, 'E'),
('BG', 'Blello', 3227, 'F'),
('BG', 'Bolgare', 2462, 'E'),
('BG', 'Boltiere', 2428, 'E'),
('BG', 'Bonate Sopra', 2396, 'E'),
('BG', 'Bonate Sotto', 2375, 'E'),
('BG', 'Borgo di Terzo', 2496, 'E'),
('BG', 'Bossico', 3291, 'F'),
('BG', 'Bottanuco', 2495, 'E'),
('BG', 'Bracca', 2890, 'E'),  -- Edizione 2011, nota 72: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('BG', 'Branzi', 3311, 'F'),
('BG', 'Brembate', 2428, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Brambate»; l'elenco ISTAT scrive «Brembate» (il testo 2016 ripete il refuso).
('BG', 'Brembate di Sopra', 2449, 'E'),
('BG', 'Brembilla', 2775, 'E'),  -- Dal 2014 parte del comune di Val Brembilla (fonte: ISTAT, variazioni amministrative dal 1991).
('BG', 'Brignano Gera d''Adda', 2369, 'E'),
('BG', 'Brumano', 3363, 'F'),
('BG', 'Brusaporto', 2542, 'E'),
('BG', 'Calcinate', 2383, 'E'),
('BG', 'Calcio', 2383, 'E'),
('BG', 'Calusco d''Adda', 2457, 'E'),
('BG', 'Calvenzano', 2383, 'E'),
('BG', 'Camerata Cornello', 2879, 'E'),
('BG', 'Canonica d''Adda', 2416, 'E'),
('BG', 'Capizzone', 2714, 'E'),
('BG', 'Capriate San Gervasio', 2428, 'E'),
('BG', 'Caprino Bergamasco', 2517, 'E'),
('BG', 'Caravaggio', 2383, 'E'),
('BG', 'Carobbio degli Angeli', 2399, 'E'),
('BG', 'Carona', 3646, 'F'),
('BG', 'Carvico', 2477, 'E'),
('BG', 'Casazza', 2565, 'E'),
('BG', 'Casirate d''Adda', 2383, 'E'),
('BG', 'Casnigo', 2799, 'E'),
('BG', 'Cassiglio', 2924, 'E'),
('BG', 'Castel Rozzone', 2383, 'E'),
('BG', 'Castelli Calepio', 2388, 'E'),
('BG', 'Castione della Presolana', 3305, 'F'),
('BG', 'Castro', 2354, 'E'),
('BG', 'Cavernago', 2369, 'E'),
('BG', 'Cazzano Sant''Andrea', 2785, 'E'),
('BG', 'Cenate Sopra', 2686, 'E'),
('BG', 'Cenate Sotto', 2559, 'E'),
('BG', 'Cene', 2694, 'E'),
('BG', 'Cerete', 2949, 'E'),
('BG', 'Chignolo d''Isola', 2395, 'E'),
('BG', 'Chiuduno', 2379, 'E'),
('BG', 'Cisano Bergamasco', 2450, 'E'),
('BG', 'Ciserano', 2340, 'E'),
('BG', 'Cividate al Piano', 2383, 'E'),
('BG', 'Clusone', 3000, 'E'),  -- Quota della casa comunale nel testo 2016: 648 m (qui quella dell'edizione 2011).
('BG', 'Colere', 3508, 'F'),
('BG', 'Cologno al Serio', 2369, 'E'),
('BG', 'Colzate', 2672, 'E'),
('BG', 'Comun Nuovo', 2516, 'E'),
('BG', 'Corna Imagna', 3115, 'F'),
('BG', 'Cornalba', 3338, 'F'),
('BG', 'Cortenuova', 2383, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Cortenova»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Cortenuova». La riga stampata «Cortenova» sotto BG (133 m) è Cortenuova (BG); Cortenova, allora CO e oggi LC, ha la sua riga (483 m).
('BG', 'Costa di Mezzate', 2489, 'E'),
('BG', 'Costa di Serina', 3302, 'F'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Costa Serina».
('BG', 'Costa Valle Imagna', 3509, 'F'),
('BG', 'Costa Volpino', 2403, 'E'),
('BG', 'Covo', 2383, 'E'),
('BG', 'Credaro', 2389, 'E'),
('BG', 'Curno', 2526, 'E'),
('BG', 'Cusio', 3546, 'F'),
('BG', 'Dalmine', 2473, 'E'),
('BG', 'Dossena', 3470, 'F'),
('BG', 'Endine Gaiano', 2612, 'E'),
('BG', 'Entratico', 2494, 'E'),
('BG', 'Fara Gera d''Adda', 2441, 'E'),
('BG', 'Fara Olivana con Sola', 2383, 'E'),
('BG', 'Filago', 2428, 'E'),
('BG', 'Fino del Monte', 3074, 'F'),
('BG', 'Fiorano al Serio', 2632, 'E'),
('BG', 'Fontanella', 2383, 'E'),
('BG', 'Fonteno', 2930, 'E'),
('BG', 'Foppolo', 4444, 'F'),
('BG', 'Foresto Sparso', 2561, 'E'),
('BG', 'Fornovo San Giovanni', 2404, 'E'),
('BG', 'Fuipiano Valle Imagna', 3520, 'F'),
('BG', 'Gandellino', 3048, 'F'),
('BG', 'Gandino', 2853, 'E'),
('BG', 'Gandosso', 2763, 'E'),
('BG', 'Gaverina Terme', 2920, 'E'),
('BG', 'Gazzaniga', 2618, 'E'),
('BG', 'Gerosa', 3149, 'F'),  -- Dal 2014 parte del comune di Val Brembilla (fonte: ISTAT, variazioni amministrative dal 1991).
('BG', 'Ghisalba', 2383, 'E'),
('BG', 'Gorlago', 2510, 'E'),
('BG', 'Gorle', 2560, 'E'),
('BG', 'Gorno', 3078, 'F'),
('BG', 'Grassobbio', 2516, 'E'),
('BG', 'Gromo', 3040, 'F'),
('BG', 'Grone', 2621, 'E'),
('BG', 'Grumello del Monte', 2365, 'E'),
('BG', 'Isola di Fondra', 3204, 'F'),
('BG', 'Isso', 2189, 'E'),
('BG', 'Lallio', 2376, 'E'),
('BG', 'Leffe', 2713, 'E'),
('BG', 'Lenna', 2754, 'E'),
('BG', 'Levate', 2516, 'E'),
('BG', 'Locatello', 2861, 'E'),
('BG', 'Lovere', 2365, 'E'),
('BG', 'Lurano', 2441, 'E'),
('BG', 'Luzzana', 2510, 'E'),
('BG', 'Madone', 2356, 'E'),
('BG', 'Mapello', 2425, 'E'),
('BG', 'Martinengo', 2251, 'E'),
('BG', 'Medolago', 2419, 'E'),
('BG', 'Mezzoldo', 3255, 'F'),
('BG', 'Misano di Gera d''Adda', 2404, 'E'),
('BG', 'Moio de'' Calvi', 2998, 'E'),
('BG', 'Monasterolo del Castello', 2588, 'E'),
('BG', 'Montello', 2505, 'E'),
('BG', 'Morengo', 2251, 'E'),
('BG', 'Mornico al Serio', 2383, 'E'),
('BG', 'Mozzanica', 2404, 'E'),
('BG', 'Mozzo', 2358, 'E'),
('BG', 'Nembro', 2439, 'E'),
('BG', 'Olmo al Brembo', 2859, 'E'),
('BG', 'Oltre il Colle', 3532, 'F'),
('BG', 'Oltressenda Alta', 3126, 'F'),
('BG', 'Oneta', 3120, 'F'),
('BG', 'Onore', 3074, 'F'),
('BG', 'Orio al Serio', 2522, 'E'),
('BG', 'Ornica', 3379, 'F'),
('BG', 'Osio Sopra', 2428, 'E'),
('BG', 'Osio Sotto', 2428, 'E'),
('BG', 'Pagazzano', 2383, 'E'),
('BG', 'Paladina', 2456, 'E'),
('BG', 'Palazzago', 2633, 'E'),
('BG', 'Palosco', 2383, 'E'),
('BG', 'Parre', 2989, 'E'),
('BG', 'Parzanica', 3139, 'F'),
('BG', 'Pedrengo', 2551, 'E'),
('BG', 'Peia', 2879, 'E'),
('BG', 'Pianico', 2535, 'E'),
('BG', 'Piario', 2835, 'E'),
('BG', 'Piazza Brembana', 2831, 'E'),
('BG', 'Piazzatorre', 3302, 'F'),
('BG', 'Piazzolo', 3066, 'F'),
('BG', 'Pognano', 2383, 'E'),
('BG', 'Ponte Nossa', 2730, 'E'),
('BG', 'Ponte San Pietro', 2498, 'E'),
('BG', 'Ponteranica', 2496, 'E'),
('BG', 'Pontida', 2510, 'E'),
('BG', 'Pontirolo Nuovo', 2360, 'E'),
('BG', 'Pradalunga', 2516, 'E'),
('BG', 'Predore', 2383, 'E'),
('BG', 'Premolo', 2967, 'E'),
('BG', 'Presezzo', 2515, 'E'),
('BG', 'Pumenengo', 2251, 'E'),
('BG', 'Ranica', 2486, 'E'),
('BG', 'Ranzanico', 2807, 'E'),
('BG', 'Riva di Solto', 2340, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Riva di Sotto»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Riva di Solto».
('BG', 'Rogno', 2375, 'E'),
('BG', 'Romano di Lombardia', 2251, 'E'),
('BG', 'Roncobello', 3500, 'F'),
('BG', 'Roncola', 3282, 'F'),
('BG', 'Rota d''Imagna', 3049, 'F'),
('BG', 'Rovetta', 3014, 'F'),
('BG', 'San Giovanni Bianco', 2698, 'E'),
('BG', 'San Paolo d''Argon', 2432, 'E'),
('BG', 'San Pellegrino Terme', 2680, 'E'),
('BG', 'Sant''Omobono Imagna', 2698, 'E'),  -- Dal 2004 denominato «Sant'Omobono Terme»; dal 2014 parte del nuovo comune omonimo nato da una fusione (fonte: ISTAT, variazioni amministrative dal 1991).
('BG', 'Santa Brigida', 3213, 'F'),
('BG', 'Sarnico', 2369, 'E'),
('BG', 'Scanzorosciate', 2466, 'E'),
('BG', 'Schilpario', 3666, 'F'),
('BG', 'Sedrina', 2535, 'E'),
('BG', 'Selvino', 3433, 'F'),
('BG', 'Seriate', 2530, 'E'),
('BG', 'Serina', 3387, 'F'),  -- Edizione 2011, nota 73: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('BG', 'Solto Collina', 2698, 'E'),
('BG', 'Solza', 2430, 'E'),
('BG', 'Songavazzo', 2989, 'E'),
('BG', 'Sorisole', 2659, 'E'),
('BG', 'Sotto il Monte Giovanni XXIII', 2503, 'E'),
('BG', 'Sovere', 2608, 'E'),
('BG', 'Spinone al Lago', 2581, 'E'),
('BG', 'Spirano', 2383, 'E'),
('BG', 'Stezzano', 2479, 'E'),
('BG', 'Strozza', 2606, 'E'),
('BG', 'Suisio', 2402, 'E'),
('BG', 'Taleggio', 3146, 'F'),
('BG', 'Tavernola Bergamasca', 2340, 'E'),
('BG', 'Telgate', 2383, 'E'),
('BG', 'Terno d''Isola', 2505, 'E'),
('BG', 'Torre Boldone', 2467, 'E'),
('BG', 'Torre de'' Busi', 2698, 'E'),
('BG', 'Torre de'' Roveri', 2564, 'E'),
('BG', 'Torre Pallavicina', 2251, 'E'),
('BG', 'Trescore Balneario', 2454, 'E'),
('BG', 'Treviglio', 2237, 'E'),
('BG', 'Treviolo', 2499, 'E'),
('BG', 'Ubiale Clanezzo', 2547, 'E'),
('BG', 'Urgnano', 2428, 'E'),
('BG', 'Valbondione', 3348, 'F'),
('BG', 'Valbrembo', 2550, 'E'),
('BG', 'Valgoglio', 3389, 'F'),
('BG', 'Valleve', 3690, 'F'),
('BG', 'Valnegra', 2895, 'E'),
('BG', 'Valsecca', 2960, 'E'),  -- Quota della casa comunale nel testo 2016: 627 m (qui quella dell'edizione 2011). Dal 2014 parte del comune di Sant'Omobono Terme (fonte: ISTAT, variazioni amministrative dal 1991).
('BG', 'Valtorta', 3397, 'F'),
('BG', 'Vedeseta', 3234, 'F'),
('BG', 'Verdellino', 2340, 'E'),
('BG', 'Verdello', 2369, 'E'),
('BG', 'Vertova', 2607, 'E'),
('BG', 'Viadanica', 2547, 'E'),
('BG', 'Vigano San Martino', 2585, 'E'),
('BG', 'Vigolo', 2944, 'E'),
('BG', 'Villa d''Adda', 2476, 'E'),
('BG', 'Villa d''Almè', 2496, 'E'),
('BG', 'Villa d''Ogna', 2839, 'E'),
('BG', 'Villa di Serio', 2460, 'E'),
('BG', 'Villongo', 2437, 'E'),
('BG', 'Vilminore di Scalve', 3517, 'F'),
('BG', 'Zandobbio', 2464, 'E'),
('BG', 'Zanica', 2475, 'E'),
('BG', 'Zogno', 2544, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BI', 'Ailoche', 3044, 'F'),
('BI', 'Andorno Micca', 3012, 'F'),
('BI', 'Benna', 2665, 'E'),
('BI', 'Biella', 2589, 'E'),
('BI', 'Bioglio', 2971, 'E'),
('BI', 'Borriana', 2704, 'E'),
('BI', 'Brusnengo', 2688, 'E'),
('BI', 'Callabiana', 3253, 'F'),
('BI', 'Camandona', 3334, 'F'),
('BI', 'Camburzano', 2588, 'E'),
('BI', 'Campiglia Cervo', 3312, 'F'),
('BI', 'Candelo', 2746, 'E'),
('BI', 'Caprile', 3031, 'F'),
('BI', 'Casapinta', 2866, 'E'),
('BI', 'Castelletto Cervo', 2585, 'E'),
('BI', 'Cavaglia', 2657, 'E'),
('BI', 'Cerreto Castello', 2727, 'E'),  -- Dal 2019 parte del comune di Quaregna Cerreto (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Cerrione', 2629, 'E'),
('BI', 'Coggiola', 2902, 'E'),
('BI', 'Cossato', 2633, 'E'),
('BI', 'Crevacuore', 2795, 'E'),
('BI', 'Crosa', 2589, 'E'),  -- Dal 2016 parte del comune di Lessona (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Curino', 2811, 'E'),
('BI', 'Donato', 3229, 'F'),
('BI', 'Dorzano', 2689, 'E'),
('BI', 'Gaglianico', 2763, 'E'),
('BI', 'Gifflenga', 2548, 'E'),
('BI', 'Graglia', 3079, 'F'),
('BI', 'Lessona', 2772, 'E'),
('BI', 'Magnano', 3010, 'F'),
('BI', 'Massazza', 2598, 'E'),
('BI', 'Masserano', 2748, 'E'),
('BI', 'Mezzana Mortigliengo', 2584, 'E'),
('BI', 'Miagliano', 3020, 'F'),  -- Sigla stampata «Bl» nell'edizione 2011 (testo del PDF): letta BI (provincia di Biella, riga sostituita dal DM 4 agosto 2000, nota 34; il testo 2016 ha BI). Edizione 2011, nota 34: Le indicazioni relative al comune di Miagliano sono state così sostituite dal D.M. 4 agosto 2000 (Gazz. Uff. 4 settembre 2000, n. 206).
('BI', 'Mongrando', 2748, 'E'),
('BI', 'Mosso Santa Maria', 3117, 'F'),  -- Dal 1999 parte del comune di Mosso; dal 2019 parte del comune di Valdilana (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Mottalciata', 2568, 'E'),
('BI', 'Muzzano', 3058, 'F'),
('BI', 'Netro', 3092, 'F'),
('BI', 'Occhieppo Inferiore', 2576, 'E'),
('BI', 'Occhieppo Superiore', 2909, 'E'),
('BI', 'Pettinengo', 3168, 'F'),
('BI', 'Piatto', 2802, 'E'),
('BI', 'Piedicavallo', 3669, 'F'),
('BI', 'Pistolesa', 3162, 'F'),  -- Dal 1999 parte del comune di Mosso; dal 2019 parte del comune di Valdilana (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Pollone', 3123, 'F'),
('BI', 'Ponderano', 2691, 'E'),
('BI', 'Portula', 3129, 'F'),
('BI', 'Pralungo', 3025, 'F'),
('BI', 'Pray', 2850, 'E'),
('BI', 'Quaregna', 2642, 'E'),  -- Dal 2019 parte del comune di Quaregna Cerreto (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Quittengo', 3344, 'F'),  -- Dal 2016 parte del comune di Campiglia Cervo (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Ronco Biellese', 2641, 'E'),
('BI', 'Roppolo', 2704, 'E'),
('BI', 'Rosazza', 3451, 'F'),
('BI', 'Sagliano Micca', 3070, 'F'),
('BI', 'Sala Biellese', 3118, 'F'),
('BI', 'Salussola', 2680, 'E'),
('BI', 'San Paolo Cervo', 3338, 'F'),  -- Dal 2016 parte del comune di Campiglia Cervo (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Sandigliano', 2724, 'E'),
('BI', 'Selve Marcone', 3292, 'F'),  -- Dal 2017 parte del comune di Pettinengo (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Soprana', 2895, 'E'),  -- Dal 2019 parte del comune di Valdilana (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Sordevolo', 3123, 'F'),
('BI', 'Sostegno', 2821, 'E'),
('BI', 'Strona', 2628, 'E'),
('BI', 'Tavigliano', 3161, 'F'),
('BI', 'Ternengo', 2601, 'E'),
('BI', 'Tollegno', 2687, 'E'),
('BI', 'Torrazzo', 3113, 'F'),
('BI', 'Trivero', 3182, 'F'),  -- Dal 2019 parte del comune di Valdilana (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Valdengo', 2675, 'E'),
('BI', 'Vallanzengo', 2576, 'E'),
('BI', 'Valle Mosso', 2608, 'E'),  -- Dal 2019 parte del comune di Valdilana (fonte: ISTAT, variazioni amministrative dal 1991).
('BI', 'Valle San Nicolao', 2647, 'E'),
('BI', 'Veglio', 3259, 'F'),
('BI', 'Verrone', 2665, 'E'),
('BI', 'Vigliano Biellese', 2710, 'E'),
('BI', 'Villa del Bosco', 2541, 'E'),
('BI', 'Villanova Biellese', 2606, 'E'),
('BI', 'Viverone', 2704, 'E'),
('BI', 'Zimone', 2870, 'E'),
('BI', 'Zubiena', 2944, 'E'),
('BI', 'Zumaglia', 3049, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BL', 'Agordo', 3376, 'F'),
('BL', 'Alano di Piave', 3071, 'F'),
('BL', 'Alleghe', 3874, 'F'),
('BL', 'Arsiè', 3063, 'F'),
('BL', 'Auronzo di Cadore', 4166, 'F'),
('BL', 'Belluno', 3043, 'F'),  -- Edizione 2011, nota 84: Così sostituito prima dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242) e poi dal D.M. 8 marzo 2002 (Gazz. Uff. 3 aprile 2002, n. 78).
('BL', 'Borca di Cadore', 4072, 'F'),
('BL', 'Calalzo di Cadore', 3899, 'F'),
('BL', 'Canale d''Agordo', 4055, 'F'),
('BL', 'Castello Lavazzo', 3371, 'F'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Castellavazzo». Dal 2014 parte del comune di Longarone (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Cencenighe Agordino', 3805, 'F'),
('BL', 'Cesiomaggiore', 3341, 'F'),
('BL', 'Chies d''Alpago', 3463, 'F'),
('BL', 'Cibiana di Cadore', 4140, 'F'),
('BL', 'Colle Santa Lucia', 4880, 'F'),
('BL', 'Comelico Superiore', 4496, 'F'),
('BL', 'Cortina d''Ampezzo', 4433, 'F'),
('BL', 'Danta di Cadore', 4793, 'F'),  -- Edizione 2011, nota 85: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('BL', 'Domegge di Cadore', 3831, 'F'),
('BL', 'Falcade', 4309, 'F'),
('BL', 'Farra d''Alpago', 3053, 'F'),  -- Edizione 2011, nota 86: Così sostituito dal D.M. 8 marzo 2002 (Gazz. Uff. 3 aprile 2002, n. 78). Dal 2016 parte del comune di Alpago (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Feltre', 3097, 'F'),
('BL', 'Fonzaso', 3104, 'F'),
('BL', 'Forno di Zoldo', 3956, 'F'),  -- Dal 2016 parte del comune di Val di Zoldo (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Gosaldo', 4622, 'F'),
('BL', 'La Valle Agordina', 3848, 'F'),
('BL', 'Lamon', 3522, 'F'),
('BL', 'Lentiai', 2998, 'E'),  -- Dal 2019 parte del comune di Borgo Valbelluna (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Limana', 2906, 'E'),
('BL', 'Livinallongo del Col di Lana', 4806, 'F'),
('BL', 'Longarone', 3331, 'F'),
('BL', 'Lorenzago di Cadore', 3982, 'F'),
('BL', 'Lozzo di Cadore', 3820, 'F'),
('BL', 'Mel', 3140, 'F'),  -- Dal 2019 parte del comune di Borgo Valbelluna (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Ospitale di Cadore', 3484, 'F'),
('BL', 'Pedavena', 3151, 'F'),
('BL', 'Perarolo di Cadore', 3550, 'F'),
('BL', 'Pieve d''Alpago', 3531, 'F'),  -- Dal 2016 parte del comune di Alpago (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Pieve di Cadore', 4055, 'F'),
('BL', 'Ponte nelle Alpi', 3048, 'F'),  -- Edizione 2011, nota 87: Così sostituito dal D.M. 8 marzo 2002 (Gazz. Uff. 3 aprile 2002, n. 78).
('BL', 'Puos d''Alpago', 3091, 'F'),  -- Edizione 2011, nota 88: Così sostituito dal D.M. 8 marzo 2002 (Gazz. Uff. 3 aprile 2002, n. 78). Dal 2016 parte del comune di Alpago (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Quero', 3022, 'F'),  -- Dal 2013 parte del comune di Quero Vas (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Rivamonte Agordino', 4121, 'F'),
('BL', 'Rocca Pietore', 4379, 'F'),
('BL', 'San Gregorio nelle Alpi', 3418, 'F'),
('BL', 'San Nicolò di Comelico', 4260, 'F'),
('BL', 'San Pietro di Cadore', 4322, 'F'),
('BL', 'San Tomaso Agordino', 4292, 'F'),
('BL', 'San Vito di Cadore', 4180, 'F'),
('BL', 'Santa Giustina', 3071, 'F'),
('BL', 'Santo Stefano di Cadore', 4141, 'F'),
('BL', 'Sedico', 3085, 'F'),
('BL', 'Selva di Cadore', 4693, 'F'),
('BL', 'Seren del Grappa', 3176, 'F'),
('BL', 'Sospirolo', 3290, 'F'),
('BL', 'Soverzene', 3271, 'F'),
('BL', 'Sovramonte', 3548, 'F'),
('BL', 'Taibon Agordino', 3387, 'F'),
('BL', 'Tambre', 3898, 'F'),
('BL', 'Trichiana', 2879, 'E'),  -- Dal 2019 parte del comune di Borgo Valbelluna (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Vallada Agordina', 4056, 'F'),  -- Refuso corretto: l'edizione 2011 scrive «Vallada gordina»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Vallada Agordina».
('BL', 'Valle di Cadore', 4003, 'F'),
('BL', 'Vas', 2928, 'E'),  -- Dal 2013 parte del comune di Quero Vas (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Vigo di Cadore', 4086, 'F'),
('BL', 'Vodo Cadore', 4007, 'F'),
('BL', 'Voltago Agordino', 3971, 'F'),
('BL', 'Zoldo Alto', 4444, 'F'),  -- Dal 2016 parte del comune di Val di Zoldo (fonte: ISTAT, variazioni amministrative dal 1991).
('BL', 'Zoppè di Cadore', 4891, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BN', 'Airola', 1562, 'D'),
('BN', 'Amorosi', 1179, 'C'),
('BN', 'Apice', 1523, 'D'),
('BN', 'Apollosa', 1853, 'D'),
('BN', 'Arpaia', 1585, 'D'),
('BN', 'Arpaise', 1816, 'D'),
('BN', 'Baselice', 2199, 'E'),
('BN', 'Benevento', 1316, 'C'),
('BN', 'Bonea', 1707, 'D'),
('BN', 'Bucciano', 1573, 'D'),
('BN', 'Buonalbergo', 1975, 'D'),
('BN', 'Calvi', 1755, 'D'),
('BN', 'Campolattaro', 1853, 'D'),
('BN', 'Campoli del Monte Taburno', 1869, 'D'),
('BN', 'Casalduni', 1616, 'D'),
('BN', 'Castelfranco in Miscano', 2453, 'E'),
('BN', 'Castelpagano', 2217, 'E'),
('BN', 'Castelpoto', 1603, 'D'),
('BN', 'Castelvenere', 1287, 'C'),
('BN', 'Castelvetere in Val Fortore', 2355, 'E'),
('BN', 'Cautano', 1771, 'D'),
('BN', 'Ceppaloni', 1740, 'D'),
('BN', 'Cerreto Sannita', 1574, 'D'),
('BN', 'Circello', 2253, 'E'),
('BN', 'Colle Sannita', 2360, 'E'),
('BN', 'Cusano Mutri', 1935, 'D'),
('BN', 'Dugenta', 1170, 'C'),
('BN', 'Durazzano', 1591, 'D'),
('BN', 'Faicchio', 1389, 'C'),
('BN', 'Foglianise', 1707, 'D'),
('BN', 'Foiano di Val Fortore', 2017, 'D'),
('BN', 'Forchia', 1583, 'D'),
('BN', 'Fragneto l''Abate', 1982, 'D'),
('BN', 'Fragneto Monforte', 1762, 'D'),
('BN', 'Frasso Telesino', 1751, 'D'),
('BN', 'Ginestra degli Schiavoni', 2034, 'D'),
('BN', 'Guardia Sanframondi', 1849, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Guardia Sanframodi»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Guardia Sanframondi».
('BN', 'Limatola', 937, 'C'),
('BN', 'Melizzano', 1461, 'D'),
('BN', 'Moiano', 1563, 'D'),
('BN', 'Molinara', 2126, 'E'),  -- Edizione 2011, nota 155: Così sostituito dal D.M. 7 marzo 2002 (Gazz. Uff. 8 aprile 2003, n. 82).
('BN', 'Montefalcone di Val Fortore', 2581, 'E'),
('BN', 'Montesarchio', 1616, 'D'),
('BN', 'Morcone', 2162, 'E'),
('BN', 'Paduli', 1705, 'D'),
('BN', 'Pago Veiano', 1953, 'D'),
('BN', 'Pannarano', 1725, 'D'),
('BN', 'Paolisi', 1562, 'D'),
('BN', 'Paupisi', 1653, 'D'),
('BN', 'Pesco Sannita', 1785, 'D'),
('BN', 'Pietraroja', 2559, 'E'),
('BN', 'Pietrelcina', 1698, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Pietralcina»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Pietrelcina».
('BN', 'Ponte', 1338, 'C'),
('BN', 'Pontelandolfo', 1998, 'D'),
('BN', 'Puglianello', 1181, 'C'),
('BN', 'Reino', 1780, 'D'),
('BN', 'San Bartolomeo in Galdo', 2135, 'E'),
('BN', 'San Giorgio del Sannio', 1762, 'D'),
('BN', 'San Giorgio La Molara', 2284, 'E'),
('BN', 'San Leucio del Sannio', 1742, 'D'),
('BN', 'San Lorenzello', 1525, 'D'),
('BN', 'San Lorenzo Maggiore', 1671, 'D'),
('BN', 'San Lupo', 1980, 'D'),
('BN', 'San Marco dei Cavoti', 2335, 'E'),
('BN', 'San Martino Sannita', 1889, 'D'),
('BN', 'San Nazzaro', 1971, 'D'),
('BN', 'San Nicola Manfredi', 1815, 'D'),
('BN', 'San Salvatore Telesino', 1243, 'C'),
('BN', 'Sant''Agata de'' Goti', 1404, 'D'),
('BN', 'Sant''Angelo a Cupolo', 1906, 'D'),
('BN', 'Sant''Arcangelo Trimonte', 1731, 'D'),
('BN', 'Santa Croce del Sannio', 2287, 'E'),
('BN', 'Sassinoro', 2062, 'D'),
('BN', 'Solopaca', 1398, 'C'),
('BN', 'Telese', 1170, 'C'),  -- Dal 1992 denominato «Telese Terme» (fonte: ISTAT, variazioni amministrative dal 1991).
('BN', 'Tocco Caudio', 1980, 'D'),
('BN', 'Torrecuso', 1835, 'D'),
('BN', 'Vitulano', 1853, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BO', 'Anzola dell''Emilia', 2356, 'E'),
('BO', 'Argelato', 2338, 'E'),
('BO', 'Baricella', 2172, 'E'),
('BO', 'Bazzano', 2315, 'E'),  -- Dal 2014 parte del comune di Valsamoggia (fonte: ISTAT, variazioni amministrative dal 1991).
('BO', 'Bentivoglio', 2329, 'E'),
('BO', 'Bologna', 2259, 'E'),
('BO', 'Borgo Tossignano', 2302, 'E'),
('BO', 'Budrio', 2194, 'E'),
('BO', 'Calderara di Reno', 2225, 'E'),
('BO', 'Camugnano', 2997, 'E'),
('BO', 'Casalecchio di Reno', 2269, 'E'),
('BO', 'Casalfiumanese', 2334, 'E'),
('BO', 'Castel d''Aiano', 3300, 'F'),
('BO', 'Castel del Rio', 2462, 'E'),
('BO', 'Castel di Casio', 2634, 'E'),
('BO', 'Castel Guelfo di Bologna', 2271, 'E'),
('BO', 'Castel Maggiore', 2224, 'E'),
('BO', 'Castel San Pietro Terme', 2263, 'E'),
('BO', 'Castello d''Argile', 2189, 'E'),
('BO', 'Castello di Serravalle', 2415, 'E'),  -- Dal 2014 parte del comune di Valsamoggia (fonte: ISTAT, variazioni amministrative dal 1991).
('BO', 'Castenaso', 2182, 'E'),
('BO', 'Castiglione dei Pepoli', 2876, 'E'),
('BO', 'Crespellano', 2393, 'E'),  -- Dal 2014 parte del comune di Valsamoggia (fonte: ISTAT, variazioni amministrative dal 1991).
('BO', 'Crevalcore', 2238, 'E'),
('BO', 'Dozza', 2427, 'E'),
('BO', 'Fontanelice', 2423, 'E'),
('BO', 'Gaggio Montano', 2983, 'E'),
('BO', 'Galliera', 2332, 'E'),
('BO', 'Granaglione', 2577, 'E'),  -- Dal 2016 parte del comune di Alto Reno Terme (fonte: ISTAT, variazioni amministrative dal 1991).
('BO', 'Granarolo dell''Emilia', 2162, 'E'),
('BO', 'Grizzana Morandi', 2730, 'E'),  -- Edizione 2011, nota 114: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('BO', 'Imola', 2292, 'E'),
('BO', 'Lizzano in Belvedere', 3066, 'F'),
('BO', 'Loiano', 3171, 'F'),
('BO', 'Malalbergo', 2329, 'E'),
('BO', 'Marzabotto', 2341, 'E'),
('BO', 'Medicina', 2261, 'E'),
('BO', 'Minerbio', 2291, 'E'),
('BO', 'Molinella', 2168, 'E'),
('BO', 'Monghidoro', 3351, 'F'),
('BO', 'Monte San Pietro', 2316, 'E'),
('BO', 'Monterenzio', 2490, 'E'),
('BO', 'Monteveglio', 2319, 'E'),  -- Dal 2014 parte del comune di Valsamoggia (fonte: ISTAT, variazioni amministrative dal 1991).
('BO', 'Monzuno', 2835, 'E'),
('BO', 'Mordano', 2255, 'E'),
('BO', 'Ozzano dell''Emilia', 2252, 'E'),
('BO', 'Pianoro', 2441, 'E'),
('BO', 'Pieve di Cento', 2182, 'E'),
('BO', 'Porretta Terme', 2648, 'E'),  -- Dal 2016 parte del comune di Alto Reno Terme (fonte: ISTAT, variazioni amministrative dal 1991).
('BO', 'Sala Bolognese', 2338, 'E'),  -- Quota della casa comunale nel testo 2016: 29 m (qui quella dell'edizione 2011).
('BO', 'San Benedetto Val di Sambro', 2808, 'E'),
('BO', 'San Giorgio di Piano', 2332, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «San Giorgio di Pano»; il testo consolidato 2016 e l'elenco ISTAT scrivono «San Giorgio di Piano».
('BO', 'San Giovanni in Persiceto', 2187, 'E'),
('BO', 'San Lazzaro di Savena', 2210, 'E'),
('BO', 'San Pietro in Casale', 2181, 'E'),
('BO', 'Sant''Agata Bolognese', 2187, 'E'),
('BO', 'Sasso Marconi', 2339, 'E'),
('BO', 'Savigno', 2525, 'E'),  -- Dal 2014 parte del comune di Valsamoggia (fonte: ISTAT, variazioni amministrative dal 1991).
('BO', 'Vergato', 2431, 'E'),
('BO', 'Zola Predosa', 2408, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BR', 'Brindisi', 1083, 'C'),
('BR', 'Carovigno', 1320, 'C'),
('BR', 'Ceglie Messapica', 1542, 'D'),  -- Edizione 2011, nota 160: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('BR', 'Cellino San Marco', 1159, 'C'),
('BR', 'Cisternino', 1590, 'D'),
('BR', 'Erchie', 1156, 'C'),
('BR', 'Fasano', 1251, 'C'),
('BR', 'Francavilla Fontana', 1286, 'C'),
('BR', 'Latiano', 1277, 'C'),
('BR', 'Mesagne', 1237, 'C'),
('BR', 'Oria', 1328, 'C'),
('BR', 'Ostuni', 1259, 'C'),
('BR', 'San Donaci', 1133, 'C'),
('BR', 'San Michele Salentino', 1307, 'C'),
('BR', 'San Pancrazio Salentino', 1160, 'C'),  -- Quota della casa comunale nel testo 2016: 62 m (qui quella dell'edizione 2011).
('BR', 'San Pietro Vernotico', 1123, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «San Pietro Vernoico»; il testo consolidato 2016 e l'elenco ISTAT scrivono «San Pietro Vernotico».
('BR', 'San Vito dei Normanni', 1234, 'C'),
('BR', 'Torchiarolo', 1110, 'C'),
('BR', 'Torre Santa Susanna', 1176, 'C'),
('BR', 'Villa Castelli', 1466, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BS', 'Acquafredda', 2399, 'E'),
('BS', 'Adro', 2597, 'E'),
('BS', 'Agnosine', 2881, 'E'),
('BS', 'Alfianello', 2389, 'E'),
('BS', 'Anfo', 2859, 'E'),
('BS', 'Angolo Terme', 2851, 'E'),
('BS', 'Artogne', 2559, 'E'),
('BS', 'Azzano Mella', 2570, 'E'),
('BS', 'Bagnolo Mella', 2410, 'E'),
('BS', 'Bagolino', 3322, 'F'),
('BS', 'Barbariga', 2341, 'E'),
('BS', 'Barghe', 2631, 'E'),
('BS', 'Bassano Bresciano', 2479, 'E'),
('BS', 'Bedizzole', 2399, 'E'),
('BS', 'Berlingo', 2251, 'E'),
('BS', 'Berzo Demo', 3332, 'F'),
('BS', 'Berzo Inferiore', 2718, 'E'),
('BS', 'Bienno', 2870, 'E'),
('BS', 'Bione', 3067, 'F'),
('BS', 'Borgo San Giacomo', 2477, 'E'),
('BS', 'Borgosatollo', 2399, 'E'),
('BS', 'Borno', 3612, 'F'),
('BS', 'Botticino', 2455, 'E'),
('BS', 'Bovegno', 3187, 'F'),
('BS', 'Bovezzo', 2501, 'E'),
('BS', 'Brandico', 2410, 'E'),
('BS', 'Braone', 2982, 'E'),
('BS', 'Breno', 3425, 'F'),
('BS', 'Brescia', 2410, 'E'),
('BS', 'Brione', 3087, 'F'),
('BS', 'Caino', 2760, 'E'),
('BS', 'Calcinato', 2570, 'E'),
('BS', 'Calvagese della Riviera', 2522, 'E'),
('BS', 'Calvisano', 2399, 'E'),
('BS', 'Capo di Ponte', 2727, 'E'),
('BS', 'Capovalle', 3544, 'F'),
('BS', 'Capriano del Colle', 2410, 'E'),
('BS', 'Capriolo', 2521, 'E'),
('BS', 'Carpenedolo', 2399, 'E'),
('BS', 'Castegnato', 2410, 'E'),
('BS', 'Castel Mella', 2410, 'E'),
('BS', 'Castelcovati', 2251, 'E'),
('BS', 'Castenedolo', 2399, 'E'),
('BS', 'Casto', 2804, 'E'),
('BS', 'Castrezzato', 2410, 'E'),
('BS', 'Cazzago San Martino', 2495, 'E'),
('BS', 'Cedegolo', 2800, 'E'),
('BS', 'Cellatica', 2410, 'E'),
('BS', 'Cerveno', 2924, 'E'),
('BS', 'Ceto', 2857, 'E'),
('BS', 'Cevo', 3739, 'F'),
('BS', 'Chiari', 2251, 'E'),
('BS', 'Cigole', 2341, 'E'),
('BS', 'Cimbergo', 3425, 'F'),
('BS', 'Cividate Camuno', 2597, 'E'),
('BS', 'Coccaglio', 2383, 'E'),
('BS', 'Collebeato', 2455, 'E'),
('BS', 'Collio', 3473, 'F'),
('BS', 'Cologne', 2383, 'E'),
('BS', 'Comezzano Cizzago', 2251, 'E'),
('BS', 'Concesio', 2521, 'E'),
('BS', 'Corte Franca', 2537, 'E'),
('BS', 'Corteno Golgi', 3532, 'F'),
('BS', 'Corzano', 2341, 'E'),
('BS', 'Darfo Boario Terme', 2510, 'E'),
('BS', 'Dello', 2340, 'E'),
('BS', 'Desenzano del Garda', 2229, 'E'),
('BS', 'Edolo', 3209, 'F'),
('BS', 'Erbusco', 2706, 'E'),
('BS', 'Esine', 2618, 'E'),
('BS', 'Fiesse', 2396, 'E'),
('BS', 'Flero', 2410, 'E'),
('BS', 'Gambara', 2348, 'E'),
('BS', 'Gardone Riviera', 2355, 'E'),
('BS', 'Gardone Val Trompia', 2704, 'E'),
('BS', 'Gargnano', 2120, 'E'),
('BS', 'Gavardo', 2494, 'E'),
('BS', 'Ghedi', 2570, 'E'),
('BS', 'Gianico', 2606, 'E'),
('BS', 'Gottolengo', 2479, 'E'),
('BS', 'Gussago', 2410, 'E'),
('BS', 'Idro', 2746, 'E'),
('BS', 'Incudine', 3511, 'F'),
('BS', 'Irma', 3360, 'F'),
('BS', 'Iseo', 2383, 'E'),
('BS', 'Isorella', 2399, 'E'),
('BS', 'Lavenone', 2760, 'E'),
('BS', 'Leno', 2399, 'E'),
('BS', 'Limone sul Garda', 2176, 'E'),  -- NOT CONFIRMED: Edizione 2011: D 2097 GG, nota 74 (così sostituito dal DM 3 luglio 2001). Testo consolidato 2016: E 2176 GG. Adottato il valore 2016 (testo più recente; la modifica più recente citata nelle note dell'edizione 2011 è il DM 27 luglio 2005); il decreto successivo che lo spiegherebbe non è stato letto.
('BS', 'Lodrino', 3233, 'F'),
('BS', 'Lograto', 2410, 'E'),
('BS', 'Lonato', 2399, 'E'),  -- Dal 2007 denominato «Lonato del Garda» (fonte: ISTAT, variazioni amministrative dal 1991).
('BS', 'Longhena', 2410, 'E'),
('BS', 'Losine', 2768, 'E'),
('BS', 'Lozio', 3604, 'F'),
('BS', 'Lumezzane', 2867, 'E'),
('BS', 'Maclodio', 2410, 'E'),
('BS', 'Magasa', 3596, 'F'),
('BS', 'Mairano', 2410, 'E'),
('BS', 'Malegno', 2678, 'E'),
('BS', 'Malonno', 3053, 'F'),
('BS', 'Manerba del Garda', 2355, 'E'),
('BS', 'Manerbio', 2400, 'E'),
('BS', 'Marcheno', 2767, 'E'),
('BS', 'Marmentino', 3461, 'F'),
('BS', 'Marone', 2455, 'E'),
('BS', 'Mazzano', 2570, 'E'),
('BS', 'Milzano', 2275, 'E'),
('BS', 'Moniga del Garda', 2229, 'E'),
('BS', 'Monno', 3734, 'F'),
('BS', 'Monte Isola', 2621, 'E'),
('BS', 'Monticelli Brusati', 2604, 'E'),
('BS', 'Montichiari', 2399, 'E'),
('BS', 'Montirone', 2410, 'E'),
('BS', 'Mura', 3197, 'F'),
('BS', 'Muscoline', 2632, 'E'),
('BS', 'Nave', 2547, 'E'),
('BS', 'Niardo', 2843, 'E'),
('BS', 'Nuvolento', 2494, 'E'),
('BS', 'Nuvolera', 2417, 'E'),
('BS', 'Odolo', 2703, 'E'),
('BS', 'Offlaga', 2410, 'E'),
('BS', 'Ome', 2555, 'E'),
('BS', 'Ono San Pietro', 2947, 'E'),
('BS', 'Orzinuovi', 2410, 'E'),
('BS', 'Orzivecchi', 2410, 'E'),
('BS', 'Ospitaletto', 2446, 'E'),
('BS', 'Ossimo', 3452, 'F'),
('BS', 'Padenghe sul Garda', 2355, 'E'),
('BS', 'Paderno Franciacorta', 2446, 'E'),
('BS', 'Paisco Loveno', 3429, 'F'),
('BS', 'Paitone', 2410, 'E'),
('BS', 'Palazzolo sull''Oglio', 2383, 'E'),
('BS', 'Paratico', 2541, 'E'),
('BS', 'Paspardo', 3608, 'F'),
('BS', 'Passirano', 2510, 'E'),
('BS', 'Pavone del Mella', 2479, 'E'),
('BS', 'Pertica Alta', 3496, 'F'),
('BS', 'Pertica Bassa', 2940, 'E'),
('BS', 'Pezzaze', 3227, 'F'),
('BS', 'Pian Camuno', 2547, 'E'),
('BS', 'Piancogno', 2568, 'E'),
('BS', 'Pisogne', 2455, 'E'),
('BS', 'Polaveno', 3084, 'F'),
('BS', 'Polpenazze del Garda', 2520, 'E'),
('BS', 'Pompiano', 2410, 'E'),
('BS', 'Poncarale', 2410, 'E'),
('BS', 'Ponte di Legno', 4007, 'F'),
('BS', 'Pontevico', 2389, 'E'),
('BS', 'Pontoglio', 2383, 'E'),
('BS', 'Pozzolengo', 2377, 'E'),
('BS', 'Pralboino', 2275, 'E'),
('BS', 'Preseglie', 2771, 'E'),
('BS', 'Prestine', 3082, 'F'),  -- Dal 2016 parte del comune di Bienno (fonte: ISTAT, variazioni amministrative dal 1991).
('BS', 'Prevalle', 2355, 'E'),
('BS', 'Provaglio d''Iseo', 2538, 'E'),
('BS', 'Provaglio Val Sabbia', 3179, 'F'),
('BS', 'Puegnago sul Garda', 2530, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Puegnago del Garda».
('BS', 'Quinzano d''Oglio', 2389, 'E'),
('BS', 'Remedello', 2278, 'E'),
('BS', 'Rezzato', 2329, 'E'),
('BS', 'Roccafranca', 2251, 'E'),
('BS', 'Rodengo Saiano', 2446, 'E'),
('BS', 'Roè Volciano', 2553, 'E'),
('BS', 'Roncadelle', 2410, 'E'),
('BS', 'Rovato', 2495, 'E'),
('BS', 'Rudiano', 2410, 'E'),
('BS', 'Sabbio Chiese', 2610, 'E'),
('BS', 'Sale Marasino', 2497, 'E'),
('BS', 'Salò', 2265, 'E'),
('BS', 'San Felice del Benaco', 2265, 'E'),
('BS', 'San Gervasio Bresciano', 2389, 'E'),
('BS', 'San Paolo', 2410, 'E'),
('BS', 'San Zeno Naviglio', 2350, 'E'),
('BS', 'Sarezzo', 2623, 'E'),
('BS', 'Saviore dell''Adamello', 3940, 'F'),
('BS', 'Sellero', 2890, 'E'),
('BS', 'Seniga', 2275, 'E'),
('BS', 'Serle', 2919, 'E'),
('BS', 'Sirmione', 2229, 'E'),
('BS', 'Soiano del Lago', 2355, 'E'),
('BS', 'Sonico', 3120, 'F'),
('BS', 'Sulzano', 2505, 'E'),
('BS', 'Tavernole sul Mella', 2883, 'E'),
('BS', 'Temù', 3861, 'F'),
('BS', 'Tignale', 3003, 'F'),
('BS', 'Torbole Casaglia', 2410, 'E'),
('BS', 'Toscolano Maderno', 2265, 'E'),
('BS', 'Travagliato', 2410, 'E'),
('BS', 'Tremosine', 2162, 'E'),  -- NOT CONFIRMED: Edizione 2011: E 2801 GG a 414 m (senza nota). Testo consolidato 2016: E 2162 GG a 65 m. Adottato il valore 2016 come da regola (non è un evidente errore di trascrizione: GG e quota cambiano insieme e in modo coerente); nessun decreto di modifica letto. DA VERIFICARE: 65 m è la quota del lago, l'edizione 2011 dà 414 m. Zona E in entrambi i testi. Dal 2013 denominato «Tremosine sul Garda» (fonte: ISTAT, variazioni amministrative dal 1991).
('BS', 'Trenzano', 2410, 'E'),
('BS', 'Treviso Bresciano', 3192, 'F'),
('BS', 'Urago d''Oglio', 2251, 'E'),
('BS', 'Vallio Terme', 2633, 'E'),
('BS', 'Valvestino', 3182, 'F'),
('BS', 'Verolanuova', 2403, 'E'),
('BS', 'Verolavecchia', 2479, 'E'),
('BS', 'Vestone', 2664, 'E'),
('BS', 'Vezza d''Oglio', 3754, 'F'),
('BS', 'Villa Carcina', 2554, 'E'),
('BS', 'Villachiara', 2320, 'E'),
('BS', 'Villanuova sul Clisi', 2511, 'E'),
('BS', 'Vione', 3997, 'F'),
('BS', 'Visano', 2396, 'E'),
('BS', 'Vobarno', 2560, 'E'),
('BS', 'Zone', 3251, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BT', 'Andria', 1377, 'C'),
('BT', 'Barletta', 1306, 'C'),
('BT', 'Bisceglie', 1203, 'C'),
('BT', 'Canosa di Puglia', 1187, 'C'),
('BT', 'Margherita di Savoia', 1284, 'C'),
('BT', 'Minervino Murge', 1798, 'D'),
('BT', 'San Ferdinando di Puglia', 1393, 'C'),
('BT', 'Spinazzola', 1748, 'D'),
('BT', 'Trani', 1190, 'C'),
('BT', 'Trinitapoli', 1296, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('BZ', 'Aldino', 4330, 'F'),
('BZ', 'Andriano', 2809, 'E'),
('BZ', 'Anterivo', 4299, 'F'),
('BZ', 'Appiano sulla strada del Vino', 3058, 'F'),
('BZ', 'Avelengo', 4446, 'F'),
('BZ', 'Badia', 4598, 'F'),
('BZ', 'Barbiano', 3767, 'F'),
('BZ', 'Bolzano', 2791, 'E'),
('BZ', 'Braies', 4487, 'F'),
('BZ', 'Brennero', 4210, 'F'),
('BZ', 'Bressanone', 3507, 'F'),
('BZ', 'Bronzolo', 2925, 'E'),
('BZ', 'Brunico', 3867, 'F'),
('BZ', 'Caines', 3304, 'F'),
('BZ', 'Caldaro sulla Strada del Vino', 3074, 'F'),
('BZ', 'Campo di Trens', 3639, 'F'),
('BZ', 'Campo Tures', 3913, 'F'),
('BZ', 'Castelbello Ciardes', 3267, 'F'),
('BZ', 'Castelrotto', 4108, 'F'),
('BZ', 'Cermes', 2864, 'E'),
('BZ', 'Chienes', 3741, 'F'),
('BZ', 'Chiusa', 3449, 'F'),
('BZ', 'Cornedo all''Isarco', 2833, 'E'),
('BZ', 'Cortaccia sulla Strada del Vino', 2910, 'E'),
('BZ', 'Cortina sulla Strada del Vino', 2721, 'E'),
('BZ', 'Corvara in Badia', 5135, 'F'),
('BZ', 'Curon Venosta', 5036, 'F'),
('BZ', 'Dobbiaco', 4503, 'F'),
('BZ', 'Egna', 2899, 'E'),
('BZ', 'Falzes', 4373, 'F'),
('BZ', 'Fiè allo Sciliar', 3828, 'F'),
('BZ', 'Fortezza', 3596, 'F'),
('BZ', 'Funes', 4264, 'F'),
('BZ', 'Gais', 3844, 'F'),
('BZ', 'Gargazzone', 2827, 'E'),
('BZ', 'Glorenza', 3765, 'F'),
('BZ', 'La Valle', 4649, 'F'),
('BZ', 'Laces', 3443, 'F'),
('BZ', 'Lagundo', 2911, 'E'),
('BZ', 'Laion', 4186, 'F'),
('BZ', 'Laives', 2951, 'E'),
('BZ', 'Lana', 2904, 'E'),
('BZ', 'Lasa', 3825, 'F'),
('BZ', 'Lauregno', 4167, 'F'),
('BZ', 'Luson', 4011, 'F'),
('BZ', 'Magrè sulla strada del Vino', 2770, 'E'),
('BZ', 'Malles Venosta', 4131, 'F'),
('BZ', 'Marebbe', 4411, 'F'),
('BZ', 'Marlengo', 2924, 'E'),
('BZ', 'Martello', 4369, 'F'),
('BZ', 'Meltina', 4186, 'F'),
('BZ', 'Merano', 2863, 'E'),
('BZ', 'Monguelfo', 4323, 'F'),  -- Dal 2003 denominato «Monguelfo-Tesido» (fonte: ISTAT, variazioni amministrative dal 1991).
('BZ', 'Montagna', 3182, 'F'),
('BZ', 'Moso in Passiria', 4058, 'F'),
('BZ', 'Nalles', 2915, 'E'),
('BZ', 'Naturno', 3188, 'F'),
('BZ', 'Naz Sciaves', 3637, 'F'),
('BZ', 'Nova Levante', 4301, 'F'),
('BZ', 'Nova Ponente', 4642, 'F'),
('BZ', 'Ora', 2812, 'E'),
('BZ', 'Ortisei', 4407, 'F'),
('BZ', 'Parcines', 3330, 'F'),  -- Quota della casa comunale nel testo 2016: 626 m (qui quella dell'edizione 2011).
('BZ', 'Perca', 3966, 'F'),
('BZ', 'Plaus', 3134, 'F'),
('BZ', 'Ponte Gardena', 3202, 'F'),
('BZ', 'Postal', 2831, 'E'),
('BZ', 'Prato allo Stelvio', 3779, 'F'),
('BZ', 'Predoi', 4839, 'F'),
('BZ', 'Proves', 4747, 'F'),
('BZ', 'Racines', 3704, 'F'),
('BZ', 'Rasun Anterselva', 4285, 'F'),
('BZ', 'Renon', 4223, 'F'),
('BZ', 'Rifiano', 3160, 'F'),
('BZ', 'Rio di Pusteria', 3646, 'F'),
('BZ', 'Rodengo', 3832, 'F'),
('BZ', 'Salorno', 2740, 'E'),
('BZ', 'San Candido', 4188, 'F'),
('BZ', 'San Genesio Atesino', 4073, 'F'),
('BZ', 'San Leonardo in Passiria', 3453, 'F'),
('BZ', 'San Lorenzo di Sebato', 3788, 'F'),
('BZ', 'San Martino in Badia', 4279, 'F'),
('BZ', 'San Martino in Passiria', 3291, 'F'),
('BZ', 'San Pancrazio', 3550, 'F'),
('BZ', 'Santa Cristina Valgardena', 4861, 'F'),
('BZ', 'Sarentino', 3927, 'F'),
('BZ', 'Scena', 3317, 'F'),
('BZ', 'Selva dei Molini', 4458, 'F'),
('BZ', 'Selva di Val Gardena', 5072, 'F'),
('BZ', 'Senale San Felice', 4401, 'F'),  -- Edizione 2011, nota 76: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('BZ', 'Senales', 4390, 'F'),
('BZ', 'Sesto', 4718, 'F'),
('BZ', 'Silandro', 3435, 'F'),
('BZ', 'Sluderno', 3788, 'F'),
('BZ', 'Stelvio', 4564, 'F'),
('BZ', 'Terento', 4413, 'F'),
('BZ', 'Terlano', 2771, 'E'),
('BZ', 'Termeno sulla strada del Vino', 2846, 'E'),
('BZ', 'Tesimo', 3375, 'F'),
('BZ', 'Tires', 4050, 'F'),
('BZ', 'Tirolo', 3307, 'F'),
('BZ', 'Trodena', 4172, 'F'),  -- Dal 2008 denominato «Trodena nel parco naturale» (fonte: ISTAT, variazioni amministrative dal 1991).
('BZ', 'Tubre', 4447, 'F'),
('BZ', 'Ultimo', 4228, 'F'),
('BZ', 'Vadena', 2933, 'E'),
('BZ', 'Val di Vizze', 3657, 'F'),
('BZ', 'Valdaora', 4413, 'F'),
('BZ', 'Valle Aurina', 4243, 'F'),  -- Refuso corretto: l'edizione 2011 scrive «Valle urina»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Valle Aurina».
('BZ', 'Valle di Casies', 4428, 'F'),
('BZ', 'Vandoies', 3607, 'F'),
('BZ', 'Varna', 3482, 'F'),
('BZ', 'Velturno', 3799, 'F'),
('BZ', 'Verano', 4314, 'F'),
('BZ', 'Villabassa', 4161, 'F'),
('BZ', 'Villandro', 3826, 'F'),
('BZ', 'Vipiteno', 3959, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CA', 'Assemini', 935, 'C'),
('CA', 'Cagliari', 990, 'C'),
('CA', 'Capoterra', 985, 'C'),
('CA', 'Decimomannu', 1183, 'C'),
('CA', 'Elmas', 934, 'C'),  -- Edizione 2011, nota 185: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('CA', 'Maracalagonis', 939, 'C'),
('CA', 'Monserrato', 989, 'C'),  -- Edizione 2011, nota 186: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('CA', 'Pula', 946, 'C'),
('CA', 'Quartu Sant''Elena', 931, 'C'),
('CA', 'Quartucciu', 1003, 'C'),
('CA', 'Sarroch', 999, 'C'),
('CA', 'Selargius', 1001, 'C'),
('CA', 'Sestu', 987, 'C'),
('CA', 'Settimo San Pietro', 1038, 'C'),
('CA', 'Sinnai', 1019, 'C'),
('CA', 'Uta', 1070, 'C'),  -- Quota della casa comunale nel testo 2016: 6 m (qui quella dell'edizione 2011).
('CA', 'Villa San Pietro', 983, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CB', 'Acquaviva Collecroce', 1880, 'D'),
('CB', 'Baranello', 2118, 'E'),
('CB', 'Bojano', 1962, 'D'),
('CB', 'Bonefro', 2200, 'E'),
('CB', 'Busso', 2353, 'E'),
('CB', 'Campobasso', 2346, 'E'),
('CB', 'Campochiaro', 2345, 'E'),
('CB', 'Campodipietra', 2016, 'D'),
('CB', 'Campolieto', 2305, 'E'),
('CB', 'Campomarino', 1347, 'C'),
('CB', 'Casacalenda', 2230, 'E'),  -- Quota della casa comunale nel testo 2016: 641 m (qui quella dell'edizione 2011).
('CB', 'Casalciprano', 2213, 'E'),
('CB', 'Castelbottaccio', 2156, 'E'),
('CB', 'Castellino del Biferno', 1916, 'D'),
('CB', 'Castelmauro', 2262, 'E'),
('CB', 'Castropignano', 2116, 'E'),
('CB', 'Cercemaggiore', 2602, 'E'),
('CB', 'Cercepiccola', 2243, 'E'),
('CB', 'Civitacampomarano', 2027, 'D'),
('CB', 'Colle d''Anchise', 2200, 'E'),
('CB', 'Colletorto', 2009, 'D'),
('CB', 'Duronia', 2571, 'E'),
('CB', 'Ferrazzano', 2519, 'E'),
('CB', 'Fossalto', 2003, 'D'),
('CB', 'Gambatesa', 1979, 'D'),
('CB', 'Gildone', 2142, 'E'),
('CB', 'Guardialfiera', 1680, 'D'),
('CB', 'Guardiaregia', 2316, 'E'),
('CB', 'Guglionesi', 1800, 'D'),
('CB', 'Jelsi', 2102, 'E'),
('CB', 'Larino', 1605, 'D'),
('CB', 'Limosano', 2102, 'E'),
('CB', 'Lucito', 1959, 'D'),
('CB', 'Lupara', 1994, 'D'),
('CB', 'Macchia Valfortore', 1992, 'D'),
('CB', 'Mafalda', 1929, 'D'),
('CB', 'Matrice', 2237, 'E'),
('CB', 'Mirabello Sannitico', 2130, 'E'),
('CB', 'Molise', 2499, 'E'),
('CB', 'Monacilioni', 2116, 'E'),
('CB', 'Montagano', 2586, 'E'),
('CB', 'Montecilfone', 1851, 'D'),
('CB', 'Montefalcone nel Sannio', 2215, 'E'),
('CB', 'Montelongo', 2117, 'E'),
('CB', 'Montemitro', 2020, 'D'),
('CB', 'Montenero di Bisaccia', 1663, 'D'),
('CB', 'Montorio nei Frentani', 2207, 'E'),
('CB', 'Morrone del Sannio', 2472, 'E'),
('CB', 'Oratino', 2409, 'E'),  -- Nel testo del PDF il valore GG è «24O9» (lettera O o simbolo ° al posto di uno zero): letto 2409; il testo 2016 ha lo stesso valore.
('CB', 'Palata', 2016, 'D'),
('CB', 'Petacciato', 1594, 'D'),
('CB', 'Petrella Tifernina', 2185, 'E'),
('CB', 'Pietracatella', 2303, 'E'),
('CB', 'Pietracupa', 2266, 'E'),
('CB', 'Portocannone', 1484, 'D'),
('CB', 'Provvidenti', 2087, 'D'),
('CB', 'Riccia', 2288, 'E'),
('CB', 'Ripabottoni', 2219, 'E'),
('CB', 'Ripalimosani', 2161, 'E'),  -- Edizione 2011, nota 152: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('CB', 'Roccavivara', 2202, 'E'),
('CB', 'Rotello', 1766, 'D'),
('CB', 'Salcito', 2242, 'E'),
('CB', 'San Biase', 2422, 'E'),
('CB', 'San Felice del Molise', 1917, 'D'),
('CB', 'San Giacomo degli Schiavoni', 1514, 'D'),
('CB', 'San Giovanni in Galdo', 2062, 'D'),
('CB', 'San Giuliano del Sannio', 2160, 'E'),
('CB', 'San Giuliano di Puglia', 1919, 'D'),
('CB', 'San Martino in Pensilis', 1674, 'D'),
('CB', 'San Massimo', 2173, 'E'),
('CB', 'San Polomatese', 2316, 'E'),
('CB', 'Sant''Angelo Limosano', 2551, 'E'),
('CB', 'Sant''Elia a Pianisi', 2266, 'E'),
('CB', 'Santa Croce di Magliano', 2142, 'E'),
('CB', 'Sepino', 2270, 'E'),
('CB', 'Spinete', 2130, 'E'),  -- Quota della casa comunale nel testo 2016: 600 m (qui quella dell'edizione 2011).
('CB', 'Tavenna', 1919, 'D'),
('CB', 'Termoli', 1350, 'C'),
('CB', 'Torella del Sannio', 2469, 'E'),
('CB', 'Toro', 2113, 'E'),
('CB', 'Trivento', 2140, 'E'),
('CB', 'Tufara', 1910, 'D'),
('CB', 'Ururi', 1647, 'D'),
('CB', 'Vinchiaturo', 2159, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CE', 'Ailano', 1575, 'D'),
('CE', 'Alife', 1263, 'C'),
('CE', 'Alvignano', 1308, 'C'),
('CE', 'Arienzo', 1303, 'C'),
('CE', 'Aversa', 1119, 'C'),
('CE', 'Baia e Latina', 1289, 'C'),
('CE', 'Bellona', 1190, 'C'),
('CE', 'Caianello', 1521, 'D'),
('CE', 'Caiazzo', 1446, 'D'),
('CE', 'Calvi Risorta', 1257, 'C'),
('CE', 'Camigliano', 1204, 'C'),
('CE', 'Cancello ed Arnone', 1134, 'C'),
('CE', 'Capodrise', 1109, 'C'),
('CE', 'Capriati a Volturno', 1562, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Capriati al Volturno»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Capriati a Volturno».
('CE', 'Capua', 1091, 'C'),
('CE', 'Carinaro', 1099, 'C'),
('CE', 'Carinola', 1190, 'C'),
('CE', 'Casagiove', 942, 'C'),
('CE', 'Casal di Principe', 1094, 'C'),
('CE', 'Casaluce', 1091, 'C'),
('CE', 'Casapesenna', 1257, 'C'),
('CE', 'Casapulla', 924, 'C'),
('CE', 'Caserta', 1013, 'C'),
('CE', 'Castel Campagnano', 1158, 'C'),
('CE', 'Castel di Sasso', 1446, 'D'),
('CE', 'Castel Morrone', 1549, 'D'),
('CE', 'Castel Volturno', 1124, 'C'),
('CE', 'Castello del Matese', 2006, 'D'),
('CE', 'Cellole', 1074, 'C'),
('CE', 'Cervino', 1392, 'C'),
('CE', 'Cesa', 1201, 'C'),
('CE', 'Ciorlano', 1674, 'D'),
('CE', 'Conca della Campania', 1892, 'D'),
('CE', 'Curti', 911, 'C'),
('CE', 'Dragoni', 1304, 'C'),
('CE', 'Falciano del Massico', 1182, 'C'),
('CE', 'Fontegreca', 1651, 'D'),
('CE', 'Formicola', 1438, 'D'),
('CE', 'Francolise', 1249, 'C'),
('CE', 'Frignano', 1101, 'C'),
('CE', 'Gallo Matese', 2739, 'E'),  -- Edizione 2011, nota 154: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('CE', 'Galluccio', 1787, 'D'),
('CE', 'Giano Vetusto', 1497, 'D'),
('CE', 'Gioia Sannitica', 1598, 'D'),
('CE', 'Grazzanise', 1086, 'C'),
('CE', 'Gricignano di Aversa', 1097, 'C'),
('CE', 'Letino', 2908, 'E'),  -- Quota della casa comunale nel testo 2016: 921 m (qui quella dell'edizione 2011).
('CE', 'Liberi', 1994, 'D'),
('CE', 'Lusciano', 1129, 'C'),
('CE', 'Macerata Campania', 1109, 'C'),
('CE', 'Maddaloni', 978, 'C'),
('CE', 'Marcianise', 1107, 'C'),
('CE', 'Marzano Appio', 1685, 'D'),
('CE', 'Mignano Monte lungo', 1318, 'C'),
('CE', 'Mondragone', 1060, 'C'),
('CE', 'Orta di Atella', 1193, 'C'),
('CE', 'Parete', 1166, 'C'),
('CE', 'Pastorano', 1176, 'C'),
('CE', 'Piana di Monte Verna', 1001, 'C'),
('CE', 'Piedimonte Matese', 1385, 'C'),
('CE', 'Pietramelara', 1308, 'C'),
('CE', 'Pietravairano', 1555, 'D'),
('CE', 'Pignataro Maggiore', 1229, 'C'),
('CE', 'Pontelatone', 1283, 'C'),
('CE', 'Portico di Caserta', 1127, 'C'),
('CE', 'Prata Sannita', 1673, 'D'),
('CE', 'Pratella', 1363, 'C'),
('CE', 'Presenzano', 1592, 'D'),
('CE', 'Raviscanina', 1766, 'D'),
('CE', 'Recale', 918, 'C'),
('CE', 'Riardo', 1344, 'C'),
('CE', 'Rocca d''Evandro', 1466, 'D'),
('CE', 'Roccamonfina', 2255, 'E'),
('CE', 'Roccaromana', 1407, 'D'),
('CE', 'Rocchetta e Croce', 1972, 'D'),
('CE', 'Ruviano', 1202, 'C'),
('CE', 'San Cipriano d''Aversa', 1333, 'C'),
('CE', 'San Felice a Cancello', 1236, 'C'),
('CE', 'San Gregorio Matese', 2293, 'E'),
('CE', 'San Marcellino', 1113, 'C'),
('CE', 'San Marco Evangelista', 924, 'C'),
('CE', 'San Nicola la Strada', 948, 'C'),
('CE', 'San Pietro Infine', 1324, 'C'),
('CE', 'San Potito Sannitico', 1507, 'D'),
('CE', 'San Prisco', 928, 'C'),
('CE', 'San Tammaro', 1084, 'C'),
('CE', 'Sant''Angelo d''Alife', 1821, 'D'),
('CE', 'Sant''Arpino', 1207, 'C'),
('CE', 'Santa Maria a Vico', 1208, 'C'),
('CE', 'Santa Maria Capua Vetere', 1113, 'C'),
('CE', 'Santa Maria la Fossa', 1094, 'C'),
('CE', 'Sessa Aurunca', 1355, 'C'),
('CE', 'Sparanise', 1172, 'C'),
('CE', 'Succivo', 1191, 'C'),
('CE', 'Teano', 1440, 'D'),
('CE', 'Teverola', 1091, 'C'),
('CE', 'Tora e Piccilli', 1736, 'D'),
('CE', 'Trentola Ducenta', 1125, 'C'),
('CE', 'Vairano Patenora', 1383, 'C'),
('CE', 'Valle Agricola', 2349, 'E'),
('CE', 'Valle di Maddaloni', 1399, 'C'),
('CE', 'Villa di Briano', 1097, 'C'),
('CE', 'Villa Literno', 1082, 'C'),
('CE', 'Vitulazio', 1155, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CH', 'Altino', 1714, 'D'),
('CH', 'Archi', 1889, 'D'),
('CH', 'Ari', 1630, 'D'),
('CH', 'Arielli', 1668, 'D'),
('CH', 'Atessa', 1846, 'D'),
('CH', 'Bomba', 1832, 'D'),
('CH', 'Borrello', 2402, 'E'),
('CH', 'Bucchianico', 1753, 'D'),  -- Quota della casa comunale nel testo 2016: 871 m (qui quella dell'edizione 2011).
('CH', 'Canosa Sannita', 1593, 'D'),
('CH', 'Carpineto Sinello', 1768, 'D'),
('CH', 'Carunchio', 2314, 'E'),
('CH', 'Casacanditella', 1844, 'D'),
('CH', 'Casalanguida', 1871, 'D'),
('CH', 'Casalbordino', 1540, 'D'),  -- Quota della casa comunale nel testo 2016: 230 m (qui quella dell'edizione 2011).
('CH', 'Casalincontrada', 1560, 'D'),
('CH', 'Casoli', 1763, 'D'),
('CH', 'Castel Frentano', 1795, 'D'),
('CH', 'Castelguidone', 2359, 'E'),
('CH', 'Castiglione Messer Marino', 2696, 'E'),
('CH', 'Celenza sul Trigno', 2212, 'E'),
('CH', 'Chieti', 1556, 'D'),
('CH', 'Civitaluparella', 2551, 'E'),
('CH', 'Civitella Messer Raimondo', 2116, 'E'),
('CH', 'Colledimacine', 2351, 'E'),
('CH', 'Colledimezzo', 1832, 'D'),
('CH', 'Crecchio', 1554, 'D'),
('CH', 'Cupello', 1646, 'D'),
('CH', 'Dogliola', 1864, 'D'),
('CH', 'Fallo', 2059, 'D'),  -- Nel testo del PDF il valore GG è «2O59» (lettera O o simbolo ° al posto di uno zero): letto 2059; il testo 2016 ha lo stesso valore.
('CH', 'Fara Filiorum Petri', 1511, 'D'),
('CH', 'Fara San Martino', 1856, 'D'),
('CH', 'Filetto', 1801, 'D'),
('CH', 'Fossacesia', 1406, 'D'),
('CH', 'Fraine', 2370, 'E'),
('CH', 'Francavilla al Mare', 1830, 'D'),
('CH', 'Fresagrandinaria', 1783, 'D'),
('CH', 'Frisa', 1596, 'D'),
('CH', 'Furci', 2021, 'D'),  -- Nel testo del PDF il valore GG è «2O21» (lettera O o simbolo ° al posto di uno zero): letto 2021; il testo 2016 ha lo stesso valore.
('CH', 'Gamberale', 3425, 'F'),
('CH', 'Gessopalena', 2162, 'E'),
('CH', 'Gissi', 1945, 'D'),
('CH', 'Giuliano Teatino', 1469, 'D'),
('CH', 'Guardiagrele', 1928, 'D'),
('CH', 'Guilmi', 2207, 'E'),
('CH', 'Lama dei Peligni', 2200, 'E'),
('CH', 'Lanciano', 1638, 'D'),
('CH', 'Lentella', 1793, 'D'),
('CH', 'Lettopalena', 2216, 'E'),
('CH', 'Liscia', 2353, 'E'),
('CH', 'Miglianico', 1384, 'C'),
('CH', 'Montazzoli', 2464, 'E'),
('CH', 'Montebello sul Sangro', 2314, 'E'),
('CH', 'Monteferrante', 2389, 'E'),
('CH', 'Montelapiano', 2306, 'E'),
('CH', 'Montenerodomo', 2936, 'E'),
('CH', 'Monteodorisio', 1708, 'D'),
('CH', 'Mozzagrogna', 1575, 'D'),
('CH', 'Orsogna', 1841, 'D'),
('CH', 'Ortona', 1298, 'C'),
('CH', 'Paglieta', 1549, 'D'),
('CH', 'Palena', 2261, 'E'),
('CH', 'Palmoli', 2334, 'E'),
('CH', 'Palombaro', 1868, 'D'),
('CH', 'Pennadomo', 1841, 'D'),
('CH', 'Pennapiedimonte', 2200, 'E'),
('CH', 'Perano', 1556, 'D'),
('CH', 'Pietraferrazzana', 1732, 'D'),
('CH', 'Pizzoferrato', 3073, 'F'),
('CH', 'Poggiofiorito', 1689, 'D'),
('CH', 'Pollutri', 1505, 'D'),
('CH', 'Pretoro', 2121, 'E'),
('CH', 'Quadri', 2096, 'D'),
('CH', 'Rapino', 1826, 'D'),
('CH', 'Ripa teatina', 1495, 'D'),
('CH', 'Rocca San Giovanni', 1429, 'D'),
('CH', 'Roccamontepiano', 1883, 'D'),
('CH', 'Roccascalegna', 1879, 'D'),
('CH', 'Roccaspinalveti', 2353, 'E'),
('CH', 'Roio del Sangro', 2449, 'E'),
('CH', 'Rosello', 2576, 'E'),
('CH', 'San Buono', 1901, 'D'),  -- Nel testo del PDF il valore GG è «19O1» (lettera O o simbolo ° al posto di uno zero): letto 1901; il testo 2016 ha lo stesso valore.
('CH', 'San Giovanni Lipioni', 2062, 'D'),
('CH', 'San Giovanni Teatino', 1735, 'D'),
('CH', 'San Martino sulla Marrucina', 1826, 'D'),
('CH', 'San Salvo', 1385, 'C'),
('CH', 'San Vito Chietino', 1379, 'C'),
('CH', 'Sant''Eusanio del Sangro', 1507, 'D'),
('CH', 'Santa Maria Imbaro', 1576, 'D'),
('CH', 'Scerni', 1657, 'D'),
('CH', 'Schiavi di Abruzzo', 2954, 'E'),
('CH', 'Taranta Peligna', 1886, 'D'),
('CH', 'Tollo', 1424, 'D'),
('CH', 'Torino di Sangro', 1442, 'D'),
('CH', 'Tornareccio', 2141, 'E'),
('CH', 'Torrebruna', 2464, 'E'),
('CH', 'Torrevecchia Teatina', 1526, 'D'),
('CH', 'Torricella Peligna', 2561, 'E'),
('CH', 'Treglio', 1471, 'D'),
('CH', 'Tufillo', 2063, 'D'),
('CH', 'Vacri', 1512, 'D'),
('CH', 'Vasto', 1451, 'D'),
('CH', 'Villa Santa Maria', 1676, 'D'),
('CH', 'Villalfonsina', 1501, 'D'),
('CH', 'Villamagna', 1579, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CL', 'Acquaviva Platani', 1508, 'D'),
('CL', 'Bompensiere', 1090, 'C'),
('CL', 'Butera', 1271, 'C'),
('CL', 'Caltanissetta', 1550, 'D'),
('CL', 'Campofranco', 1192, 'C'),
('CL', 'Delia', 1298, 'C'),
('CL', 'Gela', 822, 'B'),
('CL', 'Marianopoli', 1754, 'D'),
('CL', 'Mazzarino', 1544, 'D'),
('CL', 'Milena', 1373, 'C'),
('CL', 'Montedoro', 1394, 'C'),
('CL', 'Mussomeli', 1763, 'D'),
('CL', 'Niscemi', 1164, 'C'),
('CL', 'Resuttano', 1572, 'D'),
('CL', 'Riesi', 1161, 'C'),
('CL', 'San Cataldo', 1637, 'D'),
('CL', 'Santa Caterina Villarmosa', 1581, 'D'),
('CL', 'Serradifalco', 1426, 'D'),
('CL', 'Sommatino', 1205, 'C'),
('CL', 'Sutera', 1557, 'D'),
('CL', 'Vallelunga Pratameno', 1377, 'C'),
('CL', 'Villalba', 1602, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CN', 'Acceglio', 3803, 'F'),
('CN', 'Aisone', 3349, 'F'),
('CN', 'Alba', 2528, 'E'),
('CN', 'Albaretto della Torre', 3148, 'F'),
('CN', 'Alto', 3016, 'F'),
('CN', 'Argentera', 4403, 'F'),
('CN', 'Arguello', 3135, 'F'),
('CN', 'Bagnasco', 2914, 'E'),
('CN', 'Bagnolo Piemonte', 2768, 'E'),
('CN', 'Baldissero d''Alba', 2786, 'E'),
('CN', 'Barbaresco', 2508, 'E'),
('CN', 'Barge', 2776, 'E'),
('CN', 'Barolo', 2688, 'E'),
('CN', 'Bastia Mondovì', 2680, 'E'),
('CN', 'Battifollo', 3364, 'F'),
('CN', 'Beinette', 2958, 'E'),
('CN', 'Bellino', 4264, 'F'),
('CN', 'Belvedere Langhe', 3107, 'F'),
('CN', 'Bene Vagienna', 2605, 'E'),
('CN', 'Benevello', 3147, 'F'),
('CN', 'Bergolo', 3079, 'F'),
('CN', 'Bernezzo', 3062, 'F'),
('CN', 'Bonvicino', 2938, 'E'),
('CN', 'Borgo San Dalmazzo', 3104, 'F'),
('CN', 'Borgomale', 2899, 'E'),
('CN', 'Bosia', 2915, 'E'),
('CN', 'Bossolasco', 3254, 'F'),
('CN', 'Boves', 3047, 'F'),
('CN', 'Bra', 2614, 'E'),
('CN', 'Briaglia', 2827, 'E'),
('CN', 'Briga Alta', 3939, 'F'),
('CN', 'Brondello', 2894, 'E'),
('CN', 'Brossasco', 3067, 'F'),
('CN', 'Busca', 2935, 'E'),
('CN', 'Camerana', 2966, 'E'),
('CN', 'Camo', 2899, 'E'),  -- Dal 2019 parte del comune di Santo Stefano Belbo (fonte: ISTAT, variazioni amministrative dal 1991).
('CN', 'Canale', 2554, 'E'),
('CN', 'Canosio', 3834, 'F'),
('CN', 'Caprauna', 3498, 'F'),
('CN', 'Caraglio', 3062, 'F'),
('CN', 'Caramagna Piemonte', 2573, 'E'),
('CN', 'Cardè', 2635, 'E'),
('CN', 'Carrù', 2766, 'E'),
('CN', 'Cartignano', 3171, 'F'),
('CN', 'Casalgrasso', 2613, 'E'),
('CN', 'Castagnito', 2602, 'E'),
('CN', 'Casteldelfino', 4107, 'F'),
('CN', 'Castellar', 2812, 'E'),  -- Dal 2019 parte del comune di Saluzzo (fonte: ISTAT, variazioni amministrative dal 1991).
('CN', 'Castelletto Stura', 2869, 'E'),
('CN', 'Castelletto Uzzone', 2842, 'E'),
('CN', 'Castellinaldo', 2522, 'E'),  -- Dal 2015 denominato «Castellinaldo d'Alba» (fonte: ISTAT, variazioni amministrative dal 1991).
('CN', 'Castellino Tanaro', 3075, 'F'),
('CN', 'Castelmagno', 3730, 'F'),
('CN', 'Castelnuovo di Ceva', 3236, 'F'),
('CN', 'Castiglione Falletto', 2749, 'E'),
('CN', 'Castiglione Tinella', 2821, 'E'),
('CN', 'Castino', 2985, 'E'),
('CN', 'Cavallerleone', 2589, 'E'),
('CN', 'Cavallermaggiore', 2608, 'E'),
('CN', 'Celle di Macra', 3890, 'F'),
('CN', 'Centallo', 2946, 'E'),
('CN', 'Ceresole Alba', 2628, 'E'),
('CN', 'Cerretto Langhe', 3167, 'F'),  -- Refuso corretto: l'edizione 2011 scrive «Cerreto Langhe»; l'elenco ISTAT scrive «Cerretto Langhe» (il testo 2016 ripete il refuso).
('CN', 'Cervasca', 3066, 'F'),
('CN', 'Cervere', 2631, 'E'),
('CN', 'Ceva', 2781, 'E'),
('CN', 'Cherasco', 2612, 'E'),
('CN', 'Chiusa di Pesio', 3028, 'F'),
('CN', 'Cigliè', 2831, 'E'),
('CN', 'Cissone', 3135, 'F'),
('CN', 'Clavesana', 2687, 'E'),
('CN', 'Corneliano d''Alba', 2568, 'E'),
('CN', 'Cortemilia', 2621, 'E'),
('CN', 'Cossano Belbo', 2618, 'E'),
('CN', 'Costigliole Saluzzo', 2991, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Costiglione Saluzzo»; l'elenco ISTAT scrive «Costigliole Saluzzo» (il testo 2016 ripete il refuso).
('CN', 'Cravanzana', 3040, 'F'),
('CN', 'Crissolo', 3866, 'F'),
('CN', 'Cuneo', 3012, 'F'),
('CN', 'Demonte', 3282, 'F'),
('CN', 'Diano d''Alba', 2930, 'E'),
('CN', 'Dogliani', 2681, 'E'),
('CN', 'Dronero', 3086, 'F'),
('CN', 'Elva', 4345, 'F'),
('CN', 'Entracque', 3424, 'F'),
('CN', 'Envie', 2721, 'E'),
('CN', 'Farigliano', 2641, 'E'),
('CN', 'Faule', 2620, 'E'),
('CN', 'Feisoglio', 3191, 'F'),
('CN', 'Fossano', 2637, 'E'),
('CN', 'Frabosa Soprana', 3420, 'F'),
('CN', 'Frabosa Sottana', 3110, 'F'),  -- Quota della casa comunale nel testo 2016: 641 m (qui quella dell'edizione 2011).
('CN', 'Frassino', 3245, 'F'),
('CN', 'Gaiola', 3508, 'F'),
('CN', 'Gambasca', 2908, 'E'),
('CN', 'Garessio', 3085, 'F'),
('CN', 'Genola', 2741, 'E'),  -- Edizione 2011, nota 37: Così sostituito dal D.M. 14 gennaio 2002 (Gazz. Uff. 1° marzo 2002, n. 51).
('CN', 'Gorzegno', 2711, 'E'),
('CN', 'Gottasecca', 3195, 'F'),
('CN', 'Govonè', 2542, 'E'),
('CN', 'Grinzane Cavour', 2557, 'E'),
('CN', 'Guarene', 2615, 'E'),
('CN', 'Igliano', 2975, 'E'),
('CN', 'Isasca', 3133, 'F'),
('CN', 'La Morra', 2951, 'E'),
('CN', 'Lagnasco', 2804, 'E'),
('CN', 'Lequio Berria', 3202, 'F'),
('CN', 'Lequio Tanaro', 2722, 'E'),
('CN', 'Lesegno', 2838, 'E'),
('CN', 'Levice', 2993, 'E'),
('CN', 'Limone Piemonte', 3566, 'F'),
('CN', 'Lisio', 3028, 'F'),
('CN', 'Macra', 3400, 'F'),
('CN', 'Magliano Alfieri', 2575, 'E'),
('CN', 'Magliano Alpi', 2815, 'E'),
('CN', 'Mango', 2961, 'E'),
('CN', 'Manta', 2814, 'E'),
('CN', 'Marene', 2639, 'E'),
('CN', 'Margarita', 2871, 'E'),
('CN', 'Marmora', 3835, 'F'),  -- Edizione 2011, nota 38: Così sostituito prima dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119) poi dal D.M. 14 gennaio 2002 (Gazz. Uff. 1° marzo 2002, n. 51).
('CN', 'Marsaglia', 3068, 'F'),
('CN', 'Martiniana Po', 2885, 'E'),
('CN', 'Melle', 3162, 'F'),
('CN', 'Moiola', 3169, 'F'),
('CN', 'Mombarcaro', 3426, 'F'),
('CN', 'Mombasiglio', 2878, 'E'),
('CN', 'Monastero di Vasco', 2780, 'E'),
('CN', 'Monasterolo Casotto', 3110, 'F'),
('CN', 'Monasterolo di Savigliano', 2615, 'E'),
('CN', 'Monchiero', 2606, 'E'),
('CN', 'Mondovì', 2640, 'E'),
('CN', 'Monesiglio', 2776, 'E'),
('CN', 'Monforte d''Alba', 2910, 'E'),
('CN', 'Montà', 2707, 'E'),
('CN', 'Montaldo di Mondovì', 3307, 'F'),
('CN', 'Montaldo Roero', 2723, 'E'),
('CN', 'Montanera', 2879, 'E'),
('CN', 'Montelupo Albese', 3014, 'F'),
('CN', 'Montemale di Cuneo', 3470, 'F'),
('CN', 'Monterosso Grana', 3208, 'F'),
('CN', 'Monteu Roero', 2805, 'E'),
('CN', 'Montezemolo', 3234, 'F'),
('CN', 'Monticello d''Alba', 2651, 'E'),
('CN', 'Moretta', 2640, 'E'),
('CN', 'Morozzo', 2850, 'E'),
('CN', 'Murazzano', 3231, 'F'),
('CN', 'Murello', 2637, 'E'),
('CN', 'Narzole', 2718, 'E'),
('CN', 'Neive', 2550, 'E'),
('CN', 'Neviglie', 2887, 'E'),
('CN', 'Niella Belbo', 3288, 'F'),
('CN', 'Niella Tanaro', 2775, 'E'),
('CN', 'Novello', 2899, 'E'),
('CN', 'Nucetto', 2873, 'E'),
('CN', 'Oncino', 3828, 'F'),
('CN', 'Ormea', 3122, 'F'),
('CN', 'Ostana', 3865, 'F'),
('CN', 'Paesana', 3076, 'F'),
('CN', 'Pagno', 2762, 'E'),
('CN', 'Pamparato', 3327, 'F'),
('CN', 'Paroldo', 3109, 'F'),
('CN', 'Perletto', 2868, 'E'),
('CN', 'Perlo', 3179, 'F'),
('CN', 'Peveragno', 3022, 'F'),
('CN', 'Pezzolo Valle Uzzone', 2713, 'E'),
('CN', 'Pianfei', 2939, 'E'),
('CN', 'Piasco', 2910, 'E'),
('CN', 'Pietraporzio', 3860, 'F'),
('CN', 'Piobesi d''Alba', 2556, 'E'),
('CN', 'Piozzo', 2721, 'E'),
('CN', 'Pocapaglia', 2727, 'E'),
('CN', 'Polonghera', 2619, 'E'),
('CN', 'Pontechianale', 4316, 'F'),
('CN', 'Pradleves', 3334, 'F'),
('CN', 'Prazzo', 3592, 'F'),
('CN', 'Priero', 2904, 'E'),
('CN', 'Priocca', 2482, 'E'),
('CN', 'Priola', 2981, 'E'),
('CN', 'Prunetto', 3245, 'F'),
('CN', 'Racconigi', 2637, 'E'),
('CN', 'Revello', 2748, 'E'),
('CN', 'Rifreddo', 2852, 'E'),
('CN', 'Rittana', 3245, 'F'),
('CN', 'Roaschia', 3332, 'F'),
('CN', 'Roascio', 2883, 'E'),
('CN', 'Robilante', 3166, 'F'),
('CN', 'Roburent', 3292, 'F'),
('CN', 'Rocca Cigliè', 3064, 'F'),
('CN', 'Rocca de'' Baldi', 2828, 'E'),
('CN', 'Roccabruna', 3183, 'F'),
('CN', 'Roccaforte Mondovì', 2862, 'E'),
('CN', 'Roccasparvera', 3151, 'F'),
('CN', 'Roccavione', 3116, 'F'),
('CN', 'Rocchetta Belbo', 2654, 'E'),
('CN', 'Roddi', 2607, 'E'),
('CN', 'Roddino', 3071, 'F'),
('CN', 'Rodello', 2981, 'E'),
('CN', 'Rossana', 2978, 'E'),
('CN', 'Ruffia', 2665, 'E'),
('CN', 'Sale delle Langhe', 2910, 'E'),
('CN', 'Sale San Giovanni', 3078, 'F'),
('CN', 'Saliceto', 2797, 'E'),
('CN', 'Salmour', 2657, 'E'),
('CN', 'Saluzzo', 2735, 'E'),
('CN', 'Sambuco', 3783, 'F'),
('CN', 'Sampeyre', 3525, 'F'),
('CN', 'San Benedetto Belbo', 3105, 'F'),
('CN', 'San Damiano Macra', 3236, 'F'),
('CN', 'San Michele Mondovì', 2866, 'E'),
('CN', 'Sanfrè', 2592, 'E'),
('CN', 'Sanfront', 2923, 'E'),
('CN', 'Sant''Albano Stura', 2782, 'E'),  -- Edizione 2011, nota 39: Così sostituito dal D.M. 14 gennaio 2002 (Gazz. Uff. 1° marzo 2002, n. 51).
('CN', 'Santa Vittoria d''Alba', 2683, 'E'),
('CN', 'Santo Stefano Belbo', 2563, 'E'),
('CN', 'Santo Stefano Roero', 2724, 'E'),
('CN', 'Savigliano', 2817, 'E'),
('CN', 'Scagnello', 3243, 'F'),
('CN', 'Scarnafigi', 2682, 'E'),
('CN', 'Serralunga d''Alba', 2828, 'E'),
('CN', 'Serravalle Langhe', 3260, 'F'),
('CN', 'Sinio', 2758, 'E'),
('CN', 'Somano', 2955, 'E'),
('CN', 'Sommariva del Bosco', 2624, 'E'),
('CN', 'Sommariva Perno', 2797, 'E'),
('CN', 'Stroppo', 3663, 'F'),
('CN', 'Tarantasca', 2874, 'E'),
('CN', 'Torre Bormida', 2800, 'E'),
('CN', 'Torre Mondovì', 2885, 'E'),
('CN', 'Torre San Giorgio', 2640, 'E'),
('CN', 'Torresina', 3188, 'F'),
('CN', 'Treiso', 2823, 'E'),
('CN', 'Trezzo Tinella', 2738, 'E'),
('CN', 'Trinità', 2647, 'E'),
('CN', 'Valdieri', 3275, 'F'),
('CN', 'Valgrana', 3111, 'F'),
('CN', 'Valloriate', 3288, 'F'),
('CN', 'Valmala', 3346, 'F'),  -- Dal 2019 parte del comune di Busca (fonte: ISTAT, variazioni amministrative dal 1991).
('CN', 'Venasca', 2996, 'E'),
('CN', 'Verduno', 2727, 'E'),
('CN', 'Vernante', 3306, 'F'),
('CN', 'Verzuolo', 2834, 'E'),
('CN', 'Vezza d''Alba', 2753, 'E'),
('CN', 'Vicoforte', 2891, 'E'),
('CN', 'Vignolo', 3096, 'F'),
('CN', 'Villafalletto', 2955, 'E'),
('CN', 'Villanova Mondovì', 2802, 'E'),
('CN', 'Villanova Solaro', 2647, 'E'),
('CN', 'Villar San Costanzo', 3070, 'F'),
('CN', 'Vinadio', 3436, 'F'),
('CN', 'Viola', 3341, 'F'),
('CN', 'Vottignasco', 2892, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CO', 'Albavilla', 2679, 'E'),
('CO', 'Albese con Cassano', 2640, 'E'),
('CO', 'Albiolo', 2670, 'E'),
('CO', 'Alserio', 2446, 'E'),
('CO', 'Alzate Brianza', 2596, 'E'),
('CO', 'Anzano del Parco', 2537, 'E'),
('CO', 'Appiano Gentile', 2649, 'E'),
('CO', 'Argegno', 2368, 'E'),
('CO', 'Arosio', 2484, 'E'),
('CO', 'Asso', 2837, 'E'),
('CO', 'Barni', 2960, 'E'),  -- Quota della casa comunale nel testo 2016: 627 m (qui quella dell'edizione 2011).
('CO', 'Bellagio', 2259, 'E'),
('CO', 'Bene Lario', 2605, 'E'),
('CO', 'Beregazzo con Figliaro', 2730, 'E'),
('CO', 'Binago', 2682, 'E'),
('CO', 'Bizzarone', 2689, 'E'),
('CO', 'Blessagno', 3152, 'F'),
('CO', 'Blevio', 2271, 'E'),
('CO', 'Bregnano', 2553, 'E'),
('CO', 'Brenna', 2575, 'E'),
('CO', 'Brienno', 2358, 'E'),
('CO', 'Brunate', 3085, 'F'),
('CO', 'Bulgarograsso', 2580, 'E'),
('CO', 'Cabiate', 2406, 'E'),
('CO', 'Cadorago', 2514, 'E'),
('CO', 'Caglio', 3206, 'F'),
('CO', 'Cagno', 2705, 'E'),  -- Dal 2019 parte del comune di Solbiate con Cagno (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Campione d''Italia', 2457, 'E'),
('CO', 'Cantù', 2594, 'E'),
('CO', 'Canzo', 2801, 'E'),
('CO', 'Capiago Intimiano', 2667, 'E'),
('CO', 'Carate Urio', 2233, 'E'),
('CO', 'Carbonate', 2449, 'E'),
('CO', 'Carimate', 2446, 'E'),
('CO', 'Carlazzo', 2753, 'E'),
('CO', 'Carugo', 2453, 'E'),
('CO', 'Casasco d''Intelvi', 3237, 'F'),  -- Dal 2018 parte del comune di Centro Valle Intelvi (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Caslino d''Erba', 2837, 'E'),
('CO', 'Casnate con Bernate', 2555, 'E'),
('CO', 'Cassina Rizzardi', 2580, 'E'),
('CO', 'Castelmarte', 2882, 'E'),
('CO', 'Castelnuovo Bozzente', 2695, 'E'),
('CO', 'Castiglione d''Intelvi', 2993, 'E'),  -- Dal 2018 parte del comune di Centro Valle Intelvi (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Cavallasca', 2638, 'E'),  -- Dal 2017 parte del comune di San Fermo della Battaglia (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Cavargna', 3590, 'F'),
('CO', 'Cerano d''Intelvi', 2964, 'E'),
('CO', 'Cermenate', 2491, 'E'),
('CO', 'Cernobbio', 2228, 'E'),
('CO', 'Cirimido', 2481, 'E'),
('CO', 'Civenna', 2960, 'E'),  -- Quota della casa comunale nel testo 2016: 627 m (qui quella dell'edizione 2011). Dal 2014 parte del comune di Bellagio (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Claino con Osteno', 2467, 'E'),
('CO', 'Colonno', 2375, 'E'),
('CO', 'Como', 2228, 'E'),
('CO', 'Consiglio di Rumo', 2368, 'E'),  -- Dal 2011 parte del comune di Gravedona ed Uniti (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Corrido', 2755, 'E'),
('CO', 'Cremia', 2528, 'E'),
('CO', 'Cucciago', 2565, 'E'),
('CO', 'Cusino', 3206, 'F'),
('CO', 'Dizzasco', 2788, 'E'),
('CO', 'Domaso', 2376, 'E'),
('CO', 'Dongo', 2229, 'E'),
('CO', 'Dosso del Liro', 2993, 'E'),
('CO', 'Drezzo', 2676, 'E'),  -- Dal 2014 parte del comune di Colverde (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Erba', 2524, 'E'),
('CO', 'Eupilio', 2775, 'E'),
('CO', 'Faggeto Lario', 2826, 'E'),
('CO', 'Faloppio', 2664, 'E'),
('CO', 'Fenegrò', 2541, 'E'),
('CO', 'Figino Serenza', 2537, 'E'),
('CO', 'Fino Mornasco', 2604, 'E'),
('CO', 'Garzeno', 3010, 'F'),
('CO', 'Gera Lario', 2355, 'E'),
('CO', 'Germasino', 2879, 'E'),  -- Dal 2011 parte del comune di Gravedona ed Uniti (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Gironico', 2655, 'E'),  -- Dal 2014 parte del comune di Colverde (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Grandate', 2584, 'E'),
('CO', 'Grandola ed Uniti', 2699, 'E'),
('CO', 'Gravedona', 2355, 'E'),  -- Dal 2011 parte del comune di Gravedona ed Uniti (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Griante', 2284, 'E'),
('CO', 'Guanzate', 2615, 'E'),
('CO', 'Inverigo', 2561, 'E'),
('CO', 'Laglio', 2230, 'E'),
('CO', 'Laino', 3022, 'F'),
('CO', 'Lambrugo', 2467, 'E'),
('CO', 'Lanzo d''Intelvi', 3358, 'F'),  -- Dal 2017 parte del comune di Alta Valle Intelvi (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Lasnigo', 2879, 'E'),
('CO', 'Lenno', 2366, 'E'),  -- Dal 2014 parte del comune di Tremezzina (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Lezzeno', 2356, 'E'),
('CO', 'Limido Comasco', 2522, 'E'),
('CO', 'Lipomo', 2615, 'E'),
('CO', 'Livo', 3028, 'F'),
('CO', 'Locate Varesino', 2519, 'E'),
('CO', 'Lomazzo', 2550, 'E'),
('CO', 'Longone al Segrino', 2753, 'E'),
('CO', 'Luisago', 2534, 'E'),
('CO', 'Lurago d''Erba', 2568, 'E'),
('CO', 'Lurago Marinone', 2547, 'E'),
('CO', 'Lurate Caccivio', 2587, 'E'),
('CO', 'Magreglio', 3126, 'F'),
('CO', 'Mariano Comense', 2427, 'E'),
('CO', 'Maslianico', 2262, 'E'),
('CO', 'Menaggio', 2222, 'E'),
('CO', 'Merone', 2439, 'E'),
('CO', 'Mezzegra', 2226, 'E'),  -- Dal 2014 parte del comune di Tremezzina (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Moltrasio', 2420, 'E'),
('CO', 'Monguzzo', 2524, 'E'),
('CO', 'Montano Lucino', 2540, 'E'),
('CO', 'Montemezzo', 2811, 'E'),
('CO', 'Montorfano', 2657, 'E'),
('CO', 'Mozzate', 2219, 'E'),
('CO', 'Musso', 2219, 'E'),
('CO', 'Nesso', 2496, 'E'),
('CO', 'Novedrate', 2463, 'E'),
('CO', 'Olgiate Comasco', 2719, 'E'),
('CO', 'Oltrona di San Mamette', 2655, 'E'),
('CO', 'Orsenigo', 2623, 'E'),
('CO', 'Ossuccio', 2403, 'E'),  -- Dal 2014 parte del comune di Tremezzina (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Parè', 2655, 'E'),  -- Dal 2014 parte del comune di Colverde (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Peglio', 2993, 'E'),
('CO', 'Pellio Intelvi', 3135, 'F'),  -- Dal 2017 parte del comune di Alta Valle Intelvi (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Pianello del Lario', 2236, 'E'),
('CO', 'Pigra', 3321, 'F'),
('CO', 'Plesio', 2880, 'E'),
('CO', 'Pognana Lario', 2506, 'E'),
('CO', 'Ponna', 3305, 'F'),
('CO', 'Ponte Lambro', 2503, 'E'),
('CO', 'Porlezza', 2460, 'E'),
('CO', 'Proserpio', 2870, 'E'),
('CO', 'Pusiano', 2444, 'E'),
('CO', 'Ramponio Verna', 3017, 'F'),  -- Dal 2017 parte del comune di Alta Valle Intelvi (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Rezzago', 2998, 'E'),
('CO', 'Rodero', 2689, 'E'),
('CO', 'Ronago', 2637, 'E'),
('CO', 'Rovellasca', 2416, 'E'),
('CO', 'Rovello Porro', 2410, 'E'),
('CO', 'Sala Comacina', 2372, 'E'),
('CO', 'San Bartolomeo Val Cavargna', 3279, 'F'),
('CO', 'San Fedele Intelvi', 3176, 'F'),  -- Dal 2018 parte del comune di Centro Valle Intelvi (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'San Fermo della Battaglia', 2633, 'E'),
('CO', 'San Nazzaro Val Cavargna', 3482, 'F'),
('CO', 'San Siro', 2246, 'E'),  -- Edizione 2011, nota 42: Comune inserito dal D.M. 20 maggio 2005 (Gazz. Uff. 29 giugno 2005, n. 149).
('CO', 'Sant''Abbondio', 2246, 'E'),  -- Dal 2003 parte del comune di San Siro (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Santa Maria Rezzonico', 2239, 'E'),  -- Dal 2003 parte del comune di San Siro (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Schignano', 2922, 'E'),
('CO', 'Senna Comasco', 2490, 'E'),
('CO', 'Solbiate', 2762, 'E'),  -- Dal 2019 parte del comune di Solbiate con Cagno (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Sorico', 2355, 'E'),
('CO', 'Sormano', 3170, 'F'),
('CO', 'Stazzona', 2801, 'E'),
('CO', 'Tavernerio', 2723, 'E'),
('CO', 'Torno', 2262, 'E'),
('CO', 'Tremezzo', 2253, 'E'),  -- Dal 2014 parte del comune di Tremezzina (fonte: ISTAT, variazioni amministrative dal 1991).
('CO', 'Trezzone', 2680, 'E'),
('CO', 'Turate', 2410, 'E'),
('CO', 'Uggiate Trevano', 2718, 'E'),
('CO', 'Val Rezzo', 3552, 'F'),
('CO', 'Valbrona', 2932, 'E'),
('CO', 'Valmorea', 2709, 'E'),
('CO', 'Valsolda', 2460, 'E'),
('CO', 'Veleso', 3243, 'F'),
('CO', 'Veniano', 2578, 'E'),
('CO', 'Vercana', 2559, 'E'),
('CO', 'Vertemate con Minoprio', 2555, 'E'),
('CO', 'Villa Guardia', 2627, 'E'),
('CO', 'Zelbio', 3208, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CR', 'Acquanegra Cremonese', 2545, 'E'),
('CR', 'Agnadello', 2557, 'E'),
('CR', 'Annicco', 2545, 'E'),
('CR', 'Azzanello', 2389, 'E'),
('CR', 'Bagnolo Cremasco', 2557, 'E'),
('CR', 'Bonemerse', 2389, 'E'),
('CR', 'Bordolano', 2389, 'E'),
('CR', 'Ca'' d''Andrea', 2389, 'E'),  -- Dal 2019 parte del comune di Torre de' Picenardi (fonte: ISTAT, variazioni amministrative dal 1991).
('CR', 'Calvatone', 2388, 'E'),
('CR', 'Camisano', 2251, 'E'),
('CR', 'Campagnola Cremasca', 2251, 'E'),
('CR', 'Capergnanica', 2557, 'E'),
('CR', 'Cappella Cantone', 2389, 'E'),
('CR', 'Cappella de'' Picenardi', 2389, 'E'),
('CR', 'Capralba', 2251, 'E'),
('CR', 'Casalbuttano ed Uniti', 2389, 'E'),
('CR', 'Casale Cremasco Vidolasco', 2251, 'E'),
('CR', 'Casaletto Ceredano', 2557, 'E'),
('CR', 'Casaletto di Sopra', 2251, 'E'),
('CR', 'Casaletto Vaprio', 2557, 'E'),
('CR', 'Casalmaggiore', 2435, 'E'),
('CR', 'Casalmorano', 2389, 'E'),
('CR', 'Castel Gabbiano', 2251, 'E'),
('CR', 'Casteldidone', 2389, 'E'),
('CR', 'Castelleone', 2389, 'E'),
('CR', 'Castelverde', 2389, 'E'),
('CR', 'Castelvisconti', 2389, 'E'),
('CR', 'Cella Dati', 2389, 'E'),
('CR', 'Chieve', 2557, 'E'),
('CR', 'Cicognolo', 2389, 'E'),
('CR', 'Cingia de'' Botti', 2389, 'E'),
('CR', 'Corte de'' Cortesi con Cignone', 2389, 'E'),
('CR', 'Corte de'' Frati', 2389, 'E'),
('CR', 'Credera Rubbiano', 2505, 'E'),
('CR', 'Crema', 2506, 'E'),
('CR', 'Cremona', 2389, 'E'),
('CR', 'Cremosano', 2557, 'E'),
('CR', 'Crotta d''Adda', 2389, 'E'),
('CR', 'Cumignano sul Naviglio', 2403, 'E'),
('CR', 'Derovere', 2389, 'E'),
('CR', 'Dovera', 2557, 'E'),
('CR', 'Drizzona', 2389, 'E'),  -- Dal 2019 parte del comune di Piadena Drizzona (fonte: ISTAT, variazioni amministrative dal 1991).
('CR', 'Fiesco', 2251, 'E'),
('CR', 'Formigara', 2545, 'E'),
('CR', 'Gabbioneta Binanuova', 2389, 'E'),
('CR', 'Gadesco Pieve Delmona', 2389, 'E'),
('CR', 'Genivolta', 2389, 'E'),
('CR', 'Gerre de'' Caprioli', 2389, 'E'),
('CR', 'Gombito', 2545, 'E'),
('CR', 'Grontardo', 2389, 'E'),
('CR', 'Grumello Cremonese ed Uniti', 2389, 'E'),
('CR', 'Gussola', 2389, 'E'),
('CR', 'Isola Dovarese', 2389, 'E'),
('CR', 'Izano', 2251, 'E'),
('CR', 'Madignano', 2474, 'E'),
('CR', 'Malagnino', 2389, 'E'),
('CR', 'Martignana di Po', 2389, 'E'),
('CR', 'Monte Cremasco', 2557, 'E'),
('CR', 'Montodine', 2474, 'E'),
('CR', 'Moscazzano', 2474, 'E'),
('CR', 'Motta Baluffi', 2389, 'E'),
('CR', 'Offanengo', 2474, 'E'),
('CR', 'Olmeneta', 2389, 'E'),
('CR', 'Ostiano', 2389, 'E'),
('CR', 'Paderno Ponchielli', 2389, 'E'),
('CR', 'Palazzo Pignano', 2557, 'E'),
('CR', 'Pandino', 2557, 'E'),
('CR', 'Persico Dosimo', 2389, 'E'),
('CR', 'Pescarolo ed Uniti', 2389, 'E'),
('CR', 'Pessina Cremonese', 2389, 'E'),
('CR', 'Piadena', 2389, 'E'),  -- Dal 2019 parte del comune di Piadena Drizzona (fonte: ISTAT, variazioni amministrative dal 1991).
('CR', 'Pianengo', 2385, 'E'),
('CR', 'Pieranica', 2557, 'E'),
('CR', 'Pieve d''Olmi', 2389, 'E'),
('CR', 'Pieve San Giacomo', 2389, 'E'),
('CR', 'Pizzighettone', 2545, 'E'),
('CR', 'Pozzaglio ed Uniti', 2389, 'E'),
('CR', 'Quintano', 2557, 'E'),
('CR', 'Ricengo', 2399, 'E'),
('CR', 'Ripalta Arpina', 2474, 'E'),
('CR', 'Ripalta Cremasca', 2474, 'E'),
('CR', 'Ripalta Guerina', 2474, 'E'),
('CR', 'Rivarolo del Re ed Uniti', 2388, 'E'),
('CR', 'Rivolta d''Adda', 2557, 'E'),
('CR', 'Robecco d''Oglio', 2479, 'E'),
('CR', 'Romanengo', 2320, 'E'),
('CR', 'Salvirola', 2320, 'E'),
('CR', 'San Bassano', 2389, 'E'),
('CR', 'San Daniele Po', 2389, 'E'),
('CR', 'San Giovanni in Croce', 2389, 'E'),
('CR', 'San Martino del Lago', 2389, 'E'),
('CR', 'Scandolara Ravara', 2389, 'E'),
('CR', 'Scandolara Ripa d''Oglio', 2389, 'E'),
('CR', 'Sergnano', 2404, 'E'),
('CR', 'Sesto ed Uniti', 2389, 'E'),
('CR', 'Solarolo Rainerio', 2389, 'E'),
('CR', 'Soncino', 2403, 'E'),
('CR', 'Soresina', 2478, 'E'),
('CR', 'Sospiro', 2389, 'E'),
('CR', 'Spinadesco', 2389, 'E'),
('CR', 'Spineda', 2388, 'E'),
('CR', 'Spino d''Adda', 2557, 'E'),
('CR', 'Stagno Lombardo', 2389, 'E'),
('CR', 'Ticengo', 2410, 'E'),
('CR', 'Torlino Vimercati', 2557, 'E'),
('CR', 'Tornata', 2388, 'E'),
('CR', 'Torre de'' Picenardi', 2389, 'E'),
('CR', 'Torricella del Pizzo', 2389, 'E'),
('CR', 'Trescore Cremasco', 2404, 'E'),
('CR', 'Trigolo', 2478, 'E'),
('CR', 'Vaiano Cremasco', 2557, 'E'),
('CR', 'Vailate', 2404, 'E'),
('CR', 'Vescovato', 2389, 'E'),
('CR', 'Volongo', 2389, 'E'),
('CR', 'Voltido', 2389, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CS', 'Acquaformosa', 2314, 'E'),
('CS', 'Acquappesa', 973, 'C'),
('CS', 'Acri', 2256, 'E'),
('CS', 'Aiello Calabro', 1808, 'D'),
('CS', 'Aieta', 1780, 'D'),
('CS', 'Albidona', 2418, 'E'),
('CS', 'Alessandria del Carretto', 2794, 'E'),
('CS', 'Altilia', 1990, 'D'),
('CS', 'Altomonte', 1727, 'D'),
('CS', 'Amantea', 913, 'C'),
('CS', 'Amendolara', 1264, 'C'),
('CS', 'Aprigliano', 2227, 'E'),
('CS', 'Belmonte Calabro', 1333, 'C'),
('CS', 'Belsito', 2122, 'E'),
('CS', 'Belvedere Marittimo', 1120, 'C'),
('CS', 'Bianchi', 2448, 'E'),
('CS', 'Bisignano', 1523, 'D'),
('CS', 'Bocchigliero', 2551, 'E'),
('CS', 'Bonifati', 1562, 'D'),
('CS', 'Buonvicino', 1584, 'D'),
('CS', 'Calopezzati', 1137, 'C'),
('CS', 'Caloveto', 1604, 'D'),
('CS', 'Campana', 2030, 'D'),  -- Quota della casa comunale nel testo 2016: 612 m (qui quella dell'edizione 2011).
('CS', 'Canna', 1640, 'D'),
('CS', 'Cariati', 913, 'C'),
('CS', 'Carolei', 2046, 'D'),
('CS', 'Carpanzano', 2002, 'D'),
('CS', 'Casole Bruzio', 2085, 'D'),  -- Dal 2017 parte del comune di Casali del Manco (fonte: ISTAT, variazioni amministrative dal 1991).
('CS', 'Cassano allo Ionio', 1309, 'C'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Cassano all'Ionio».
('CS', 'Castiglione Cosentino', 1588, 'D'),
('CS', 'Castrolibero', 1917, 'D'),
('CS', 'Castroregio', 2436, 'E'),
('CS', 'Castrovillari', 1705, 'D'),
('CS', 'Celico', 2291, 'E'),
('CS', 'Cellara', 2291, 'E'),
('CS', 'Cerchiara di Calabria', 2101, 'E'),
('CS', 'Cerisano', 2018, 'D'),
('CS', 'Cervicati', 1890, 'D'),
('CS', 'Cerzeto', 1788, 'D'),
('CS', 'Cetraro', 1117, 'C'),
('CS', 'Civita', 1705, 'D'),
('CS', 'Cleto', 1309, 'C'),
('CS', 'Colosimi', 2537, 'E'),
('CS', 'Corigliano Calabro', 1146, 'C'),  -- Dal 2018 parte del comune di Corigliano-Rossano (fonte: ISTAT, variazioni amministrative dal 1991).
('CS', 'Cosenza', 1317, 'C'),
('CS', 'Cropalati', 1602, 'D'),
('CS', 'Crosia', 1163, 'C'),
('CS', 'Diamante', 873, 'B'),
('CS', 'Dipignano', 2231, 'E'),
('CS', 'Domanico', 2256, 'E'),
('CS', 'Fagnano Castello', 1951, 'D'),
('CS', 'Falconara Albanese', 1996, 'D'),
('CS', 'Figline Vegliaturo', 2201, 'E'),
('CS', 'Firmo', 1720, 'D'),
('CS', 'Fiumefreddo Bruzio', 1250, 'C'),
('CS', 'Francavilla Marittima', 1355, 'C'),
('CS', 'Frascineto', 1776, 'D'),
('CS', 'Fuscaldo', 1562, 'D'),
('CS', 'Grimaldi', 2101, 'E'),
('CS', 'Grisolia', 1735, 'D'),
('CS', 'Guardia Piemontese', 1949, 'D'),
('CS', 'Lago', 1787, 'D'),
('CS', 'Laino Borgo', 1351, 'C'),
('CS', 'Laino Castello', 1606, 'D'),
('CS', 'Lappano', 2091, 'D'),
('CS', 'Lattarico', 1644, 'D'),
('CS', 'Longobardi', 1458, 'D'),
('CS', 'Longobucco', 2386, 'E'),
('CS', 'Lungro', 2010, 'D'),  -- Quota della casa comunale nel testo 2016: 600 m (qui quella dell'edizione 2011).
('CS', 'Luzzi', 1573, 'D'),
('CS', 'Maierà', 1527, 'D'),
('CS', 'Malito', 2256, 'E'),
('CS', 'Malvito', 1821, 'D'),
('CS', 'Mandatoriccio', 1927, 'D'),
('CS', 'Mangone', 2399, 'E'),
('CS', 'Marano Marchesato', 1899, 'D'),
('CS', 'Marano Principato', 1791, 'D'),
('CS', 'Marzi', 1861, 'D'),
('CS', 'Mendicino', 1799, 'D'),
('CS', 'Mongrassano', 1998, 'D'),
('CS', 'Montalto Uffugo', 1691, 'D'),
('CS', 'Montegiordano', 2040, 'D'),  -- Quota della casa comunale nel testo 2016: 619 m (qui quella dell'edizione 2011).
('CS', 'Morano Calabro', 2188, 'E'),
('CS', 'Mormanno', 2477, 'E'),
('CS', 'Mottafollone', 1616, 'D'),
('CS', 'Nocara', 2515, 'E'),
('CS', 'Oriolo', 1705, 'D'),
('CS', 'Orsomarso', 1097, 'C'),
('CS', 'Paludi', 1693, 'D'),
('CS', 'Panettieri', 2669, 'E'),
('CS', 'Paola', 1033, 'C'),
('CS', 'Papasidero', 1260, 'C'),
('CS', 'Parenti', 2394, 'E'),
('CS', 'Paterno Calabro', 2151, 'E'),
('CS', 'Pedace', 1986, 'D'),  -- Dal 2017 parte del comune di Casali del Manco (fonte: ISTAT, variazioni amministrative dal 1991).
('CS', 'Pedivigliano', 1963, 'D'),
('CS', 'Piane Crati', 2008, 'D'),
('CS', 'Pietrafitta', 2191, 'E'),
('CS', 'Pietrapaola', 1564, 'D'),
('CS', 'Plataci', 2656, 'E'),
('CS', 'Praia a Mare', 857, 'B'),
('CS', 'Rende', 1747, 'D'),
('CS', 'Rocca Imperiale', 1218, 'C'),
('CS', 'Roggiano Gravina', 1348, 'C'),
('CS', 'Rogliano', 2122, 'E'),
('CS', 'Rose', 1605, 'D'),
('CS', 'Roseto Capo Spulico', 1244, 'C'),
('CS', 'Rossano', 1146, 'C'),  -- Dal 2018 parte del comune di Corigliano-Rossano (fonte: ISTAT, variazioni amministrative dal 1991).
('CS', 'Rota Greca', 1939, 'D'),
('CS', 'Rovito', 2279, 'E'),
('CS', 'San Basile', 1883, 'D'),
('CS', 'San Benedetto Ullano', 1750, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «San Benedetto Ulano»; il testo consolidato 2016 e l'elenco ISTAT scrivono «San Benedetto Ullano».
('CS', 'San Cosmo Albanese', 1623, 'D'),
('CS', 'San Demetrio Corone', 1862, 'D'),
('CS', 'San Donato di Ninea', 2421, 'E'),
('CS', 'San Fili', 1930, 'D'),
('CS', 'San Giorgio Albanese', 1695, 'D'),
('CS', 'San Giovanni in Fiore', 2897, 'E'),
('CS', 'San Lorenzo Bellizzi', 2458, 'E'),
('CS', 'San Lorenzo del Vallo', 1482, 'D'),
('CS', 'San Lucido', 959, 'C'),
('CS', 'San Marco Argentano', 1774, 'D'),
('CS', 'San Martino di Finita', 1923, 'D'),
('CS', 'San Nicola Arcella', 1045, 'C'),
('CS', 'San Pietro in Amantea', 1555, 'D'),
('CS', 'San Pietro in Guarano', 2040, 'D'),  -- Quota della casa comunale nel testo 2016: 625 m (qui quella dell'edizione 2011).
('CS', 'San Sosti', 1580, 'D'),
('CS', 'San Vincenzo La Costa', 1785, 'D'),
('CS', 'Sangineto', 1382, 'C'),
('CS', 'Sant''Agata di Esaro', 1560, 'D'),
('CS', 'Santa Caterina Albanese', 1866, 'D'),
('CS', 'Santa Domenica Talao', 1416, 'D'),
('CS', 'Santa Maria del Cedro', 1030, 'C'),
('CS', 'Santa Sofia d''Epiro', 1935, 'D'),
('CS', 'Santo Stefano di Rogliano', 2113, 'E'),
('CS', 'Saracena', 2014, 'D'),
('CS', 'Scala Coeli', 1537, 'D'),
('CS', 'Scalea', 875, 'B'),
('CS', 'Scigliano', 2119, 'E'),
('CS', 'Serra d''Aiello', 1553, 'D'),
('CS', 'Serra Pedace', 2243, 'E'),  -- Dal 2017 parte del comune di Casali del Manco (fonte: ISTAT, variazioni amministrative dal 1991).
('CS', 'Spezzano Albanese', 1462, 'D'),
('CS', 'Spezzano della Sila', 2392, 'E'),
('CS', 'Spezzano Piccolo', 2277, 'E'),  -- Dal 2017 parte del comune di Casali del Manco (fonte: ISTAT, variazioni amministrative dal 1991).
('CS', 'Tarsia', 1201, 'C'),
('CS', 'Terranova da Sibari', 1449, 'D'),
('CS', 'Terravecchia', 1751, 'D'),
('CS', 'Torano Castello', 1622, 'D'),
('CS', 'Tortora', 1325, 'C'),
('CS', 'Trebisacce', 973, 'C'),
('CS', 'Trenta', 2026, 'D'),  -- Dal 2017 parte del comune di Casali del Manco (fonte: ISTAT, variazioni amministrative dal 1991).
('CS', 'Vaccarizzo Albanese', 1718, 'D'),
('CS', 'Verbicaro', 1662, 'D'),
('CS', 'Villapiana', 1371, 'C'),
('CS', 'Zumpano', 1647, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CT', 'Aci Bonaccorsi', 1213, 'C'),
('CT', 'Aci Castello', 784, 'B'),
('CT', 'Aci Catena', 988, 'C'),
('CT', 'Aci Sant''Antonio', 1167, 'C'),
('CT', 'Acireale', 978, 'C'),
('CT', 'Adrano', 1438, 'D'),
('CT', 'Belpasso', 1429, 'D'),
('CT', 'Biancavilla', 1391, 'C'),
('CT', 'Bronte', 1648, 'D'),
('CT', 'Calatabiano', 913, 'C'),
('CT', 'Caltagirone', 1398, 'C'),
('CT', 'Camporotondo Etneo', 1318, 'C'),
('CT', 'Castel di Iudica', 1349, 'C'),
('CT', 'Castiglione di Sicilia', 1502, 'D'),
('CT', 'Catania', 833, 'B'),
('CT', 'Fiumefreddo di Sicilia', 915, 'C'),
('CT', 'Giarre', 935, 'C'),
('CT', 'Grammichele', 1304, 'C'),
('CT', 'Gravina di Catania', 1202, 'C'),
('CT', 'Licodia Eubea', 1496, 'D'),
('CT', 'Linguaglossa', 1760, 'D'),
('CT', 'Maletto', 2268, 'E'),  -- Edizione 2011, nota 173: Così sostituito dal D.M. 3 dicembre 2001 (Gazz. Uff. 4 gennaio 2002, n. 3).
('CT', 'Maniace', 1972, 'D'),  -- Edizione 2011, nota 174: Così sostituito prima dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242) e poi dal D.M. 3 dicembre 2001 (Gazz. Uff. 4 gennaio 2002, n. 3).
('CT', 'Mascali', 869, 'B'),
('CT', 'Mascalucia', 1271, 'C'),
('CT', 'Mazzarrone', 1182, 'C'),
('CT', 'Militello in Val di Catania', 1284, 'C'),
('CT', 'Milo', 1337, 'C'),
('CT', 'Mineo', 1293, 'C'),
('CT', 'Mirabella Imbaccari', 1430, 'D'),
('CT', 'Misterbianco', 1078, 'C'),
('CT', 'Motta Sant''Anastasia', 1143, 'C'),
('CT', 'Nicolosi', 1663, 'D'),
('CT', 'Palagonia', 1085, 'C'),
('CT', 'Paternò', 1087, 'C'),
('CT', 'Pedara', 1568, 'D'),
('CT', 'Piedimonte Etneo', 1236, 'C'),
('CT', 'Raddusa', 1253, 'C'),
('CT', 'Ragalna', 1879, 'D'),  -- Edizione 2011, nota 175: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('CT', 'Ramacca', 1040, 'C'),
('CT', 'Randazzo', 1934, 'D'),  -- Edizione 2011, nota 176: Così sostituito dal D.M. 3 dicembre 2001 (Gazz. Uff. 4 gennaio 2002, n. 3).
('CT', 'Riposto', 857, 'B'),
('CT', 'San Cono', 1437, 'D'),
('CT', 'San Giovanni la Punta', 1197, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «San Giovanni la Unta»; il testo consolidato 2016 e l'elenco ISTAT scrivono «San Giovanni la Punta».
('CT', 'San Gregorio di Catania', 1106, 'C'),
('CT', 'San Michele di Ganzaria', 1274, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «San Michele di Garanzia»; l'elenco ISTAT scrive «San Michele di Ganzaria» (il testo 2016 ripete il refuso).
('CT', 'San Pietro Clarenza', 1337, 'C'),
('CT', 'Sant''Agata li Battiati', 1083, 'C'),
('CT', 'Sant''Alfio', 1440, 'D'),
('CT', 'Santa Maria di Licodia', 1340, 'C'),
('CT', 'Santa Venerina', 1094, 'C'),
('CT', 'Scordia', 1032, 'C'),
('CT', 'Trecastagni', 1445, 'D'),
('CT', 'Tremestieri Etneo', 1250, 'C'),
('CT', 'Valverde', 1150, 'C'),
('CT', 'Viagrande', 1260, 'C'),
('CT', 'Vizzini', 1478, 'D'),
('CT', 'Zafferana Etnea', 1184, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('CZ', 'Albi', 2319, 'E'),
('CZ', 'Amaroni', 1513, 'D'),
('CZ', 'Amato', 1674, 'D'),
('CZ', 'Andali', 2132, 'E'),
('CZ', 'Argusto', 1773, 'D'),
('CZ', 'Badolato', 1253, 'C'),
('CZ', 'Belcastro', 1700, 'D'),
('CZ', 'Borgia', 1372, 'C'),
('CZ', 'Botricello', 853, 'B'),
('CZ', 'Caraffa di Catanzaro', 1409, 'D'),
('CZ', 'Cardinale', 1840, 'D'),
('CZ', 'Carlopoli', 2689, 'E'),
('CZ', 'Catanzaro', 1328, 'C'),
('CZ', 'Cenadi', 1792, 'D'),
('CZ', 'Centrache', 1622, 'D'),
('CZ', 'Cerva', 2427, 'E'),
('CZ', 'Chiaravalle Centrale', 1804, 'D'),
('CZ', 'Cicala', 2490, 'E'),
('CZ', 'Conflenti', 1883, 'D'),
('CZ', 'Cortale', 1642, 'D'),
('CZ', 'Cropani', 1264, 'C'),
('CZ', 'Curinga', 1502, 'D'),
('CZ', 'Davoli', 1591, 'D'),
('CZ', 'Decollatura', 2370, 'E'),
('CZ', 'Falerna', 1904, 'D'),
('CZ', 'Feroleto Antico', 1295, 'C'),
('CZ', 'Fossato Serralta', 2573, 'E'),
('CZ', 'Gagliato', 1605, 'D'),
('CZ', 'Gasperina', 1687, 'D'),
('CZ', 'Gimigliano', 1902, 'D'),
('CZ', 'Girifalco', 1676, 'D'),
('CZ', 'Gizzeria', 2037, 'D'),
('CZ', 'Guardavalle', 1222, 'C'),
('CZ', 'Isca sullo Ionio', 1144, 'C'),
('CZ', 'Jacurso', 1680, 'D'),
('CZ', 'Lamezia Terme', 1199, 'C'),
('CZ', 'Magisano', 1962, 'D'),
('CZ', 'Maida', 1323, 'C'),
('CZ', 'Marcedusa', 1310, 'C'),
('CZ', 'Marcellinara', 1363, 'C'),
('CZ', 'Martirano', 1549, 'D'),
('CZ', 'Martirano Lombardo', 1841, 'D'),
('CZ', 'Miglierina', 1799, 'D'),
('CZ', 'Montauro', 1485, 'D'),
('CZ', 'Montepaone', 1431, 'D'),
('CZ', 'Motta Santa Lucia', 1988, 'D'),
('CZ', 'Nocera Terinese', 1253, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «Nocera Tirinese»; l'elenco ISTAT scrive «Nocera Terinese» (il testo 2016 ripete il refuso).
('CZ', 'Olivadi', 1678, 'D'),
('CZ', 'Palermiti', 1702, 'D'),
('CZ', 'Pentone', 2082, 'D'),
('CZ', 'Petrizzi', 1481, 'D'),
('CZ', 'Petronà', 2601, 'E'),
('CZ', 'Pianopoli', 1233, 'C'),
('CZ', 'Platania', 2324, 'E'),
('CZ', 'San Floro', 1198, 'C'),
('CZ', 'San Mango d''Aquino', 1732, 'D'),
('CZ', 'San Pietro a Maida', 1523, 'D'),
('CZ', 'San Pietro Apostolo', 2324, 'E'),
('CZ', 'San Sostene', 1647, 'D'),
('CZ', 'San Vito sullo Ionio', 1508, 'D'),
('CZ', 'Sant''Andrea Apostolo dello Ionio', 1404, 'D'),
('CZ', 'Santa Caterina dello Ionio', 1191, 'C'),  -- Edizione 2011, nota 163: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('CZ', 'Satriano', 1275, 'C'),
('CZ', 'Sellia', 1919, 'D'),
('CZ', 'Sellia Marina', 955, 'C'),
('CZ', 'Serrastretta', 2513, 'E'),
('CZ', 'Sersale', 2309, 'E'),
('CZ', 'Settingiano', 1219, 'C'),
('CZ', 'Simeri Crichi', 1501, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Simetri Crichi»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Simeri Crichi».
('CZ', 'Sorbo San Basile', 2051, 'D'),
('CZ', 'Soverato', 854, 'B'),
('CZ', 'Soveria Mannelli', 2374, 'E'),
('CZ', 'Soveria Simeri', 1426, 'D'),
('CZ', 'Squillace', 1258, 'C'),
('CZ', 'Staletti', 1551, 'D'),
('CZ', 'Taverna', 1843, 'D'),
('CZ', 'Tiriolo', 2160, 'E'),  -- Quota della casa comunale nel testo 2016: 690 m (qui quella dell'edizione 2011).
('CZ', 'Torre di Ruggiero', 1849, 'D'),
('CZ', 'Vallefiorita', 1440, 'D'),
('CZ', 'Zagarise', 1983, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('EN', 'Agira', 1648, 'D'),
('EN', 'Aidone', 1763, 'D'),
('EN', 'Assoro', 1952, 'D'),
('EN', 'Barrafranca', 1344, 'C'),
('EN', 'Calascibetta', 1710, 'D'),  -- Quota della casa comunale nel testo 2016: 691 m (qui quella dell'edizione 2011).
('EN', 'Catenanuova', 918, 'C'),
('EN', 'Centuripe', 1769, 'D'),
('EN', 'Cerami', 2134, 'E'),
('EN', 'Enna', 2248, 'E'),
('EN', 'Gagliano Castelferrato', 1649, 'D'),
('EN', 'Leonforte', 1576, 'D'),
('EN', 'Nicosia', 1760, 'D'),
('EN', 'Nissoria', 1710, 'D'),  -- Quota della casa comunale nel testo 2016: 691 m (qui quella dell'edizione 2011).
('EN', 'Piazza Armerina', 1607, 'D'),
('EN', 'Pietraperzia', 1383, 'C'),
('EN', 'Regalbuto', 1450, 'D'),
('EN', 'Sperlinga', 1800, 'D'),
('EN', 'Troina', 2364, 'E'),
('EN', 'Valguarnera Caropepe', 1557, 'D'),
('EN', 'Villarosa', 1455, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('FC', 'Bagno di Romagna', 2789, 'E'),
('FC', 'Bertinoro', 2435, 'E'),
('FC', 'Borghi', 2497, 'E'),
('FC', 'Castrocaro Terme e Terra del Sole', 2131, 'E'),
('FC', 'Cesena', 2130, 'E'),
('FC', 'Cesenatico', 2316, 'E'),
('FC', 'Civitella di Romagna', 2424, 'E'),
('FC', 'Dovadola', 2331, 'E'),
('FC', 'Forlì', 2087, 'D'),
('FC', 'Forlimpopoli', 2082, 'D'),
('FC', 'Galeata', 2438, 'E'),
('FC', 'Gambettola', 2234, 'E'),
('FC', 'Gatteo', 2175, 'E'),
('FC', 'Longiano', 2382, 'E'),
('FC', 'Meldola', 2225, 'E'),
('FC', 'Mercato Saraceno', 2324, 'E'),
('FC', 'Modigliana', 2457, 'E'),
('FC', 'Montiano', 2356, 'E'),
('FC', 'Portico e San Benedetto', 2541, 'E'),
('FC', 'Predappio', 2322, 'E'),
('FC', 'Premilcuore', 2734, 'E'),
('FC', 'Rocca San Casciano', 2412, 'E'),
('FC', 'Roncofreddo', 2558, 'E'),
('FC', 'San Mauro Pascoli', 2341, 'E'),
('FC', 'Santa Sofia', 2484, 'E'),
('FC', 'Sarsina', 2303, 'E'),
('FC', 'Savignano sul Rubicone', 2191, 'E'),
('FC', 'Sogliano al Rubicone', 2642, 'E'),
('FC', 'Tredozio', 2573, 'E'),
('FC', 'Verghereto', 3153, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('FE', 'Argenta', 2414, 'E'),
('FE', 'Berra', 2346, 'E'),  -- Dal 2019 parte del comune di Riva del Po (fonte: ISTAT, variazioni amministrative dal 1991).
('FE', 'Bondeno', 2281, 'E'),
('FE', 'Cento', 2294, 'E'),
('FE', 'Codigoro', 2523, 'E'),
('FE', 'Comacchio', 2400, 'E'),
('FE', 'Copparo', 2322, 'E'),
('FE', 'Ferrara', 2326, 'E'),
('FE', 'Formignana', 2272, 'E'),  -- Dal 2019 parte del comune di Tresignana (fonte: ISTAT, variazioni amministrative dal 1991).
('FE', 'Goro', 2269, 'E'),
('FE', 'Jolanda di Savoia', 2267, 'E'),
('FE', 'Lagosanto', 2268, 'E'),
('FE', 'Masi Torello', 2272, 'E'),
('FE', 'Massa Fiscaglia', 2270, 'E'),  -- Dal 2014 parte del comune di Fiscaglia (fonte: ISTAT, variazioni amministrative dal 1991).
('FE', 'Mesola', 2269, 'E'),
('FE', 'Migliarino', 2272, 'E'),  -- Dal 2014 parte del comune di Fiscaglia (fonte: ISTAT, variazioni amministrative dal 1991).
('FE', 'Migliaro', 2270, 'E'),  -- Dal 2014 parte del comune di Fiscaglia (fonte: ISTAT, variazioni amministrative dal 1991).
('FE', 'Mirabello', 2284, 'E'),  -- Dal 2017 parte del comune di Terre del Reno (fonte: ISTAT, variazioni amministrative dal 1991).
('FE', 'Ostellato', 2270, 'E'),
('FE', 'Poggio Renatico', 2280, 'E'),
('FE', 'Portomaggiore', 2272, 'E'),
('FE', 'Ro', 2274, 'E'),  -- Dal 2019 parte del comune di Riva del Po (fonte: ISTAT, variazioni amministrative dal 1991).
('FE', 'Sant''Agostino', 2290, 'E'),  -- Dal 2017 parte del comune di Terre del Reno (fonte: ISTAT, variazioni amministrative dal 1991).
('FE', 'Tresigallo', 2269, 'E'),  -- Dal 2019 parte del comune di Tresignana (fonte: ISTAT, variazioni amministrative dal 1991).
('FE', 'Vigarano Mainarda', 2327, 'E'),
('FE', 'Voghiera', 2276, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('FG', 'Accadia', 2223, 'E'),
('FG', 'Alberona', 2386, 'E'),
('FG', 'Anzano di Puglia', 2459, 'E'),
('FG', 'Apricena', 1401, 'D'),
('FG', 'Ascoli Satriano', 1652, 'D'),
('FG', 'Biccari', 1926, 'D'),
('FG', 'Bovino', 2243, 'E'),
('FG', 'Cagnano Varano', 1396, 'C'),
('FG', 'Candela', 1986, 'D'),
('FG', 'Carapelle', 1384, 'C'),
('FG', 'Carlantino', 2049, 'D'),
('FG', 'Carpino', 1368, 'C'),
('FG', 'Casalnuovo Monterotaro', 1800, 'D'),
('FG', 'Casalvecchio di Puglia', 1851, 'D'),
('FG', 'Castelluccio dei Sauri', 1726, 'D'),
('FG', 'Castelluccio Valmaggiore', 2035, 'D'),
('FG', 'Castelnuovo della Daunia', 1958, 'D'),
('FG', 'Celenza Valfortore', 1997, 'D'),
('FG', 'Celle di San Vito', 2368, 'E'),
('FG', 'Cerignola', 1465, 'D'),
('FG', 'Chieuti', 1547, 'D'),
('FG', 'Deliceto', 2245, 'E'),
('FG', 'Faeto', 2525, 'E'),
('FG', 'Foggia', 1530, 'D'),
('FG', 'Ischitella', 1766, 'D'),
('FG', 'Isole Tremiti', 953, 'C'),
('FG', 'Lesina', 1449, 'D'),
('FG', 'Lucera', 1473, 'D'),
('FG', 'Manfredonia', 1523, 'D'),
('FG', 'Mattinata', 1404, 'D'),
('FG', 'Monte Sant''Angelo', 2400, 'E'),
('FG', 'Monteleone di Puglia', 2714, 'E'),
('FG', 'Motta Montecorvino', 2215, 'E'),
('FG', 'Ordona', 1473, 'D'),
('FG', 'Orsara di Puglia', 2266, 'E'),
('FG', 'Orta Nova', 1395, 'C'),
('FG', 'Panni', 2651, 'E'),
('FG', 'Peschici', 1427, 'D'),
('FG', 'Pietramontecorvino', 1714, 'D'),
('FG', 'Poggio Imperiale', 1401, 'D'),
('FG', 'Rignano Garganico', 2147, 'E'),
('FG', 'Rocchetta Sant''Antonio', 2263, 'E'),
('FG', 'Rodi Garganico', 1353, 'C'),
('FG', 'Roseto Valfortore', 2258, 'E'),  -- Edizione 2011, nota 158: Così sostituito dal D.M. 31 maggio 2002 (Gazz. Uff. 25 giugno 2002, n. 147).
('FG', 'San Giovanni Rotondo', 2004, 'D'),
('FG', 'San Marco in Lamis', 1981, 'D'),
('FG', 'San Marco La Catola', 2251, 'E'),
('FG', 'San Paolo di Civitate', 1576, 'D'),
('FG', 'San Severo', 1494, 'D'),
('FG', 'Sannicandro Garganico', 1633, 'D'),
('FG', 'Sant''Agata di Puglia', 2511, 'E'),
('FG', 'Serracapriola', 1622, 'D'),
('FG', 'Stornara', 1445, 'D'),
('FG', 'Stornarella', 1525, 'D'),
('FG', 'Torremaggiore', 1549, 'D'),
('FG', 'Troia', 1964, 'D'),
('FG', 'Vico del Gargano', 1974, 'D'),
('FG', 'Vieste', 1239, 'C'),
('FG', 'Volturara Appula', 2020, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Voltura Appula»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Volturara Appula».
('FG', 'Volturino', 2326, 'E'),
('FG', 'Zapponeta', 1291, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('FI', 'Bagno a Ripoli', 1854, 'D'),
('FI', 'Barberino di Mugello', 2178, 'E'),
('FI', 'Barberino Val d''Elsa', 2337, 'E'),  -- Dal 2019 parte del comune di Barberino Tavarnelle (fonte: ISTAT, variazioni amministrative dal 1991).
('FI', 'Borgo San Lorenzo', 2122, 'E'),
('FI', 'Calenzano', 1740, 'D'),
('FI', 'Campi Bisenzio', 1721, 'D'),
('FI', 'Capraia e Limite', 1658, 'D'),
('FI', 'Castelfiorentino', 1692, 'D'),
('FI', 'Cerreto Guidi', 1698, 'D'),
('FI', 'Certaldo', 1865, 'D'),
('FI', 'Dicomano', 2012, 'D'),
('FI', 'Empoli', 1658, 'D'),
('FI', 'Fiesole', 2216, 'E'),
('FI', 'Figline Valdarno', 1925, 'D'),  -- Dal 2014 parte del comune di Figline e Incisa Valdarno (fonte: ISTAT, variazioni amministrative dal 1991).
('FI', 'Firenze', 1821, 'D'),
('FI', 'Firenzuola', 2919, 'E'),
('FI', 'Fucecchio', 1728, 'D'),
('FI', 'Gambassi Terme', 2273, 'E'),
('FI', 'Greve in Chianti', 2126, 'E'),
('FI', 'Impruneta', 2186, 'E'),
('FI', 'Incisa in Val d''Arno', 1950, 'D'),  -- Dal 2014 parte del comune di Figline e Incisa Valdarno (fonte: ISTAT, variazioni amministrative dal 1991).
('FI', 'Lastra a Signa', 1806, 'D'),
('FI', 'Londa', 2110, 'E'),
('FI', 'Marradi', 2267, 'E'),
('FI', 'Montaione', 2289, 'E'),
('FI', 'Montelupo Fiorentino', 1669, 'D'),
('FI', 'Montespertoli', 2158, 'E'),
('FI', 'Palazzuolo sul Senio', 2942, 'E'),
('FI', 'Pelago', 2238, 'E'),
('FI', 'Pontassieve', 1928, 'D'),
('FI', 'Reggello', 2363, 'E'),
('FI', 'Rignano sull''Arno', 1944, 'D'),
('FI', 'Rufina', 1939, 'D'),
('FI', 'San Casciano in Val di Pesa', 2240, 'E'),
('FI', 'San Godenzo', 2891, 'E'),
('FI', 'San Pietro a Sieve', 2151, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «San Piero a Sieve». Dal 2014 parte del comune di Scarperia e San Piero (fonte: ISTAT, variazioni amministrative dal 1991).
('FI', 'Scandicci', 1817, 'D'),
('FI', 'Scarperia', 2212, 'E'),  -- Dal 2014 parte del comune di Scarperia e San Piero (fonte: ISTAT, variazioni amministrative dal 1991).
('FI', 'Sesto Fiorentino', 1772, 'D'),
('FI', 'Signa', 1754, 'D'),
('FI', 'Tavarnelle Val di Pesa', 2344, 'E'),  -- Dal 2019 parte del comune di Barberino Tavarnelle (fonte: ISTAT, variazioni amministrative dal 1991).
('FI', 'Vaglia', 2209, 'E'),
('FI', 'Vicchio', 2137, 'E'),
('FI', 'Vinci', 1765, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('FM', 'Altidona', 1988, 'D'),
('FM', 'Amandola', 2283, 'E'),
('FM', 'Belmonte Piceno', 2091, 'D'),
('FM', 'Campofilone', 1876, 'D'),
('FM', 'Falerone', 2146, 'E'),
('FM', 'Fermo', 1955, 'D'),
('FM', 'Francavilla d''Ete', 1910, 'D'),
('FM', 'Grottazzolina', 1986, 'D'),
('FM', 'Lapedona', 1889, 'D'),
('FM', 'Magliano di Tenna', 1924, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Magliamo di Tenna»; l'elenco ISTAT scrive «Magliano di Tenna» (il testo 2016 ripete il refuso).
('FM', 'Massa Fermana', 2037, 'D'),
('FM', 'Monsampietro Morico', 2064, 'D'),
('FM', 'Montappone', 2072, 'D'),
('FM', 'Monte Giberto', 2016, 'D'),
('FM', 'Monte Rinaldo', 2207, 'E'),
('FM', 'Monte San Pietrangeli', 1922, 'D'),
('FM', 'Monte Urano', 1870, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Monte Urbano»; l'elenco ISTAT scrive «Monte Urano» (il testo 2016 ripete il refuso).
('FM', 'Monte Vidon Combatte', 2099, 'D'),
('FM', 'Monte Vidon Corrado', 2142, 'E'),
('FM', 'Montefalcone Appennino', 2525, 'E'),
('FM', 'Montefortino', 2386, 'E'),
('FM', 'Montegiorgio', 2120, 'E'),  -- Quota della casa comunale nel testo 2016: 422 m (qui quella dell'edizione 2011).
('FM', 'Montegranaro', 1908, 'D'),
('FM', 'Monteleone di Fermo', 2139, 'E'),
('FM', 'Montelparo', 2328, 'E'),
('FM', 'Monterubbiano', 2181, 'E'),
('FM', 'Montottone', 2050, 'D'),
('FM', 'Moresco', 2113, 'E'),
('FM', 'Ortezzano', 2016, 'D'),
('FM', 'Pedaso', 1645, 'D'),
('FM', 'Petritoli', 2058, 'D'),
('FM', 'Ponzano di Fermo', 1872, 'D'),
('FM', 'Porto San Giorgio', 1644, 'D'),
('FM', 'Porto Sant''Elpidio', 1644, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Porto Sant'Epidio»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Porto Sant'Elpidio».
('FM', 'Rapagnano', 2007, 'D'),
('FM', 'Sant''Elpidio a Mare', 1875, 'D'),
('FM', 'Santa Vittoria in Matenano', 2372, 'E'),
('FM', 'Servigliano', 2123, 'E'),
('FM', 'Smerillo', 2583, 'E'),
('FM', 'Torre San Patrizio', 1988, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('FR', 'Acquafondata', 2839, 'E'),
('FR', 'Acuto', 2519, 'E'),
('FR', 'Alatri', 2102, 'E'),  -- Edizione 2011, nota 138: Così sostituito dal D.M. 22 luglio 2005 (Gazz. Uff. 16 agosto 2005, n. 189).
('FR', 'Alvito', 1965, 'D'),  -- Edizione 2011, nota 139: Così sostituito dal D.M. 26 maggio 2003 (Gazz. Uff. 8 luglio 2003, n. 156).
('FR', 'Amaseno', 1330, 'C'),
('FR', 'Anagni', 1911, 'D'),
('FR', 'Aquino', 1286, 'C'),
('FR', 'Arce', 1602, 'D'),
('FR', 'Arnara', 1860, 'D'),
('FR', 'Arpino', 2123, 'E'),  -- Edizione 2011, nota 140: Così sostituito dal D.M. 24 luglio 2003 (Gazz. Uff. 24 settembre 2003, n. 222).
('FR', 'Atina', 2127, 'E'),  -- Edizione 2011, nota 141: Così sostituito dal D.M. 17 giugno 2004 (Gazz. Uff. 7 agosto 2004, n. 184).
('FR', 'Ausonia', 1469, 'D'),
('FR', 'Belmonte Castello', 1804, 'D'),  -- Nel testo del PDF il valore GG è «18O4» (lettera O o simbolo ° al posto di uno zero): letto 1804; il testo 2016 ha lo stesso valore.
('FR', 'Boville Ernica', 1942, 'D'),
('FR', 'Broccostella', 2138, 'E'),
('FR', 'Campoli Appennino', 2374, 'E'),
('FR', 'Casalattico', 2345, 'E'),  -- NOT CONFIRMED: Edizione 2011: D 1855 GG, nota 142 (così sostituito dal DM 23 maggio 2003). Testo consolidato 2016: E 2345 GG. Adottato il valore 2016 (testo più recente; la modifica più recente citata nelle note dell'edizione 2011 è il DM 27 luglio 2005); il decreto successivo non è stato letto.
('FR', 'Casalvieri', 1778, 'D'),  -- Edizione 2011, nota 143: Così sostituito dal D.M. 17 dicembre 2002 (Gazz. Uff. 5 febbraio 2003, n. 29).
('FR', 'Cassino', 1164, 'C'),
('FR', 'Castelliri', 2080, 'D'),
('FR', 'Castelnuovo Parano', 1698, 'D'),
('FR', 'Castro dei Volsci', 1831, 'D'),
('FR', 'Castrocielo', 1585, 'D'),
('FR', 'Ceccano', 1775, 'D'),
('FR', 'Ceprano', 1324, 'C'),
('FR', 'Cervaro', 1527, 'D'),
('FR', 'Colfelice', 1425, 'D'),
('FR', 'Colle San Magno', 2103, 'E'),  -- Edizione 2011, nota 144: Così sostituito dal D.M. 24 luglio 2003 (Gazz. Uff. 24 settembre 2003, n. 222).
('FR', 'Collepardo', 2266, 'E'),  -- Edizione 2011, nota 145: Così sostituito dal D.M. 14 dicembre 2004 (Gazz. Uff. 7 gennaio 2005, n. 4).
('FR', 'Coreno Ausonio', 1717, 'D'),
('FR', 'Esperia', 1811, 'D'),
('FR', 'Falvaterra', 1904, 'D'),
('FR', 'Ferentino', 2222, 'E'),  -- NOT CONFIRMED: Edizione 2011: una riga D 1913 GG a 395 m (senza nota). Testo consolidato 2016: due righe, E 2222 GG a 581 m ed E 2587 GG a 801 m. Adottate le due righe 2016 (testo più recente; la modifica più recente citata nelle note dell'edizione 2011 è il DM 27 luglio 2005); nessun decreto letto.
('FR', 'Ferentino (porzione di territorio a 801 m)', 2587, 'E'),  -- NOT CONFIRMED: Edizione 2011: una riga D 1913 GG a 395 m (senza nota). Testo consolidato 2016: due righe, E 2222 GG a 581 m ed E 2587 GG a 801 m. Adottate le due righe 2016 (testo più recente; la modifica più recente citata nelle note dell'edizione 2011 è il DM 27 luglio 2005); nessun decreto letto. Seconda riga del testo 2016 per Ferentino (quota 801 m, oltre la riga a 581 m): il testo non dice a cosa si riferisca; «porzione di territorio» è dedotto per analogia con la nota 82 di Trento.
('FR', 'Filettino', 3088, 'F'),
('FR', 'Fiuggi', 2496, 'E'),
('FR', 'Fontana Liri', 1523, 'D'),
('FR', 'Fontechiari', 1759, 'D'),
('FR', 'Frosinone', 2196, 'E'),
('FR', 'Fumone', 2533, 'E'),
('FR', 'Gallinaro', 2131, 'E'),  -- Edizione 2011, nota 146: Così sostituito dal D.M. 13 dicembre 2002 (Gazz. Uff. 28 gennaio 2003, n. 22).
('FR', 'Giuliano di Roma', 1822, 'D'),
('FR', 'Guarcino', 2272, 'E'),
('FR', 'Isola del Liri', 1916, 'D'),  -- Edizione 2011, nota 147: Così sostituito dal D.M. 24 luglio 2003 (Gazz. Uff. 24 settembre 2003, n. 222).
('FR', 'Monte San Giovanni Campano', 2028, 'D'),
('FR', 'Morolo', 2044, 'D'),
('FR', 'Paliano', 1984, 'D'),
('FR', 'Pastena', 1878, 'D'),
('FR', 'Patrica', 2133, 'E'),
('FR', 'Pescosolido', 2346, 'E'),
('FR', 'Picinisco', 2407, 'E'),
('FR', 'Pico', 1478, 'D'),
('FR', 'Piedimonte San Germano', 1284, 'C'),
('FR', 'Piglio', 2330, 'E'),
('FR', 'Pignataro Interamna', 1211, 'C'),
('FR', 'Pofi', 2158, 'E'),
('FR', 'Pontecorvo', 1200, 'C'),
('FR', 'Posta Fibreno', 1859, 'D'),
('FR', 'Ripi', 2150, 'E'),
('FR', 'Rocca d''Arce', 2107, 'E'),  -- Edizione 2011, nota 148: Così sostituito dal D.M. 24 luglio 2003 (Gazz. Uff. 24 settembre 2003, n. 222).
('FR', 'Roccasecca', 1589, 'D'),
('FR', 'San Biagio Saracinisco', 2658, 'E'),
('FR', 'San Donato Val di Comino', 2333, 'E'),
('FR', 'San Giorgio a Liri', 1099, 'C'),
('FR', 'San Giovanni Incarico', 1499, 'D'),
('FR', 'San Vittore del Lazio', 1507, 'D'),
('FR', 'Sant''Ambrogio sul Garigliano', 1347, 'C'),
('FR', 'Sant''Andrea del Garigliano', 1636, 'D'),
('FR', 'Sant''Apollinare', 1184, 'C'),
('FR', 'Sant''Elia Fiumerapido', 1311, 'C'),
('FR', 'Santopadre', 2414, 'E'),
('FR', 'Serrone', 2566, 'E'),
('FR', 'Settefrati', 2477, 'E'),
('FR', 'Sgurgola', 1962, 'D'),
('FR', 'Sora', 2150, 'E'),
('FR', 'Strangolagalli', 1830, 'D'),
('FR', 'Supino', 1906, 'D'),
('FR', 'Terelle', 2715, 'E'),
('FR', 'Torre Cajetani', 2595, 'E'),
('FR', 'Torrice', 1981, 'D'),
('FR', 'Trevi nel Lazio', 2604, 'E'),
('FR', 'Trivigliano', 2527, 'E'),
('FR', 'Vallecorsa', 1786, 'D'),
('FR', 'Vallemaio', 1713, 'D'),
('FR', 'Vallerotonda', 2272, 'E'),
('FR', 'Veroli', 2281, 'E'),  -- NOT CONFIRMED: Edizione 2011: D 2014 GG (senza nota). Testo consolidato 2016: E 2281 GG, stessa quota 594 m. Adottato il valore 2016 (testo più recente; la modifica più recente citata nelle note dell'edizione 2011 è il DM 27 luglio 2005); nessun decreto letto.
('FR', 'Vicalvi', 2148, 'E'),
('FR', 'Vico nel Lazio', 2418, 'E'),
('FR', 'Villa Latina', 2107, 'E'),  -- Edizione 2011, nota 149: Così sostituito prima dal D.M. 27 maggio 2003 (Gazz. Uff. 8 luglio 2003, n. 156) e poi dal D.M. 7 aprile 2005 (Gazz. Uff. 21 maggio 2005, n. 117).
('FR', 'Villa Santa Lucia', 1726, 'D'),
('FR', 'Villa Santo Stefano', 1517, 'D'),
('FR', 'Viticuso', 2661, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('GE', 'Arenzano', 1521, 'D'),
('GE', 'Avegno', 1535, 'D'),
('GE', 'Bargagli', 2300, 'E'),
('GE', 'Bogliasco', 1448, 'D'),
('GE', 'Borzonasca', 2018, 'D'),
('GE', 'Busalla', 2458, 'E'),
('GE', 'Camogli', 1531, 'D'),
('GE', 'Campo Ligure', 2143, 'E'),
('GE', 'Campomorone', 1867, 'D'),
('GE', 'Carasco', 1596, 'D'),
('GE', 'Casarza Ligure', 1480, 'D'),
('GE', 'Casella', 2676, 'E'),
('GE', 'Castiglione Chiavarese', 2346, 'E'),
('GE', 'Ceranesi', 1789, 'D'),
('GE', 'Chiavari', 1418, 'D'),
('GE', 'Cicagna', 1856, 'D'),
('GE', 'Cogoleto', 1517, 'D'),
('GE', 'Cogorno', 1490, 'D'),
('GE', 'Coreglia Ligure', 2220, 'E'),
('GE', 'Crocefieschi', 3467, 'F'),
('GE', 'Davagna', 2369, 'E'),
('GE', 'Fascia', 3655, 'F'),
('GE', 'Favale di Malvaro', 2157, 'E'),
('GE', 'Fontanigorda', 3489, 'F'),
('GE', 'Genova', 1435, 'D'),
('GE', 'Gorreto', 2794, 'E'),  -- Edizione 2011, nota 107: Così sostituito dal D.M. 13 settembre 2001 (Gazz. Uff. 9 novembre 2001, n. 261).
('GE', 'Isola del Cantone', 2199, 'E'),
('GE', 'Lavagna', 1552, 'D'),
('GE', 'Leivi', 2133, 'E'),
('GE', 'Lorsica', 2292, 'E'),
('GE', 'Lumarzo', 2056, 'D'),
('GE', 'Masone', 2715, 'E'),
('GE', 'Mele', 1845, 'D'),
('GE', 'Mezzanego', 1845, 'D'),
('GE', 'Mignanego', 1962, 'D'),  -- Edizione 2011, nota 108: Così sostituito dal D.M. 2 luglio 2001 (Gazz. Uff. 10 ottobre 2001, n. 236).
('GE', 'Moconesi', 1946, 'D'),
('GE', 'Moneglia', 1547, 'D'),
('GE', 'Montebruno', 3153, 'F'),
('GE', 'Montoggio', 2486, 'E'),
('GE', 'Ne', 1819, 'D'),
('GE', 'Neirone', 2290, 'E'),
('GE', 'Orero', 2022, 'D'),
('GE', 'Pieve Ligure', 1933, 'D'),
('GE', 'Portofino', 1414, 'D'),
('GE', 'Propata', 3618, 'F'),
('GE', 'Rapallo', 1412, 'D'),
('GE', 'Recco', 1418, 'D'),
('GE', 'Rezzoaglio', 3245, 'F'),
('GE', 'Ronco Scrivia', 2273, 'E'),
('GE', 'Rondanina', 3821, 'F'),
('GE', 'Rossiglione', 2497, 'E'),
('GE', 'Rovegno', 3159, 'F'),
('GE', 'San Colombano Certenoli', 1500, 'D'),
('GE', 'Sant''Olcese', 1906, 'D'),
('GE', 'Santa Margherita Ligure', 1434, 'D'),
('GE', 'Santo Stefano d''Aveto', 3885, 'F'),
('GE', 'Savignone', 2554, 'E'),
('GE', 'Serra Riccò', 2009, 'D'),
('GE', 'Sestri Levante', 1416, 'D'),
('GE', 'Sori', 1423, 'D'),
('GE', 'Tiglieto', 2467, 'E'),
('GE', 'Torriglia', 3387, 'F'),
('GE', 'Tribogna', 2247, 'E'),
('GE', 'Uscio', 2329, 'E'),
('GE', 'Valbrevenna', 2681, 'E'),
('GE', 'Vobbia', 2566, 'E'),
('GE', 'Zoagli', 1444, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('GO', 'Capriva del Friuli', 2288, 'E'),
('GO', 'Cormons', 2283, 'E'),
('GO', 'Doberdò del Lago', 2365, 'E'),
('GO', 'Dolegna del Collio', 2282, 'E'),
('GO', 'Farra d''Isonzo', 2283, 'E'),
('GO', 'Fogliano Redipuglia', 2277, 'E'),
('GO', 'Gorizia', 2333, 'E'),
('GO', 'Gradisca d''Isonzo', 2258, 'E'),
('GO', 'Grado', 2239, 'E'),
('GO', 'Mariano del Friuli', 2258, 'E'),
('GO', 'Medea', 2289, 'E'),
('GO', 'Monfalcone', 2213, 'E'),
('GO', 'Moraro', 2279, 'E'),
('GO', 'Mossa', 2306, 'E'),
('GO', 'Romans d''Isonzo', 2241, 'E'),
('GO', 'Ronchi dei Legionari', 2255, 'E'),
('GO', 'Sagrado', 2258, 'E'),
('GO', 'San Canzian d''Isonzo', 2250, 'E'),
('GO', 'San Floriano del Collio', 2702, 'E'),
('GO', 'San Lorenzo Isontino', 2279, 'E'),
('GO', 'San Pier d''Isonzo', 2268, 'E'),
('GO', 'Savogna d''Isonzo', 2275, 'E'),
('GO', 'Staranzano', 2246, 'E'),
('GO', 'Turriaco', 2257, 'E'),
('GO', 'Villesse', 2232, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('GR', 'Arcidosso', 2258, 'E'),
('GR', 'Campagnatico', 1903, 'D'),
('GR', 'Capalbio', 1823, 'D'),
('GR', 'Castel del Piano', 2199, 'E'),
('GR', 'Castell''Azzara', 2689, 'E'),
('GR', 'Castiglione della Pescaia', 1527, 'D'),
('GR', 'Cinigiano', 1972, 'D'),
('GR', 'Civitella Paganico', 1979, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Civitella Paganio»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Civitella Paganico».
('GR', 'Follonica', 1527, 'D'),
('GR', 'Gavorrano', 1748, 'D'),
('GR', 'Grosseto', 1550, 'D'),
('GR', 'Isola del Giglio', 2084, 'D'),
('GR', 'Magliano in Toscana', 1699, 'D'),
('GR', 'Manciano', 2214, 'E'),
('GR', 'Massa Marittima', 2129, 'E'),
('GR', 'Monte Argentario', 1399, 'C'),
('GR', 'Monterotondo Marittimo', 2270, 'E'),
('GR', 'Montieri', 2500, 'E'),
('GR', 'Orbetello', 1260, 'C'),
('GR', 'Pitigliano', 2195, 'E'),
('GR', 'Roccalbegna', 2247, 'E'),
('GR', 'Roccastrada', 2181, 'E'),
('GR', 'Santa Fiora', 2269, 'E'),
('GR', 'Scansano', 2216, 'E'),
('GR', 'Scarlino', 1840, 'D'),
('GR', 'Seggiano', 2204, 'E'),
('GR', 'Semproniano', 2357, 'E'),
('GR', 'Sorano', 2204, 'E');  -- Edizione 2011, nota 128: Così sostituito dal D.M. 28 agosto 2003 (Gazz. Uff. 24 settembre 2003, n. 222).
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('IM', 'Airole', 1706, 'D'),
('IM', 'Apricale', 2015, 'D'),
('IM', 'Aquila di Arroscia', 2329, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Aquila d'Arroscia».
('IM', 'Armo', 2536, 'E'),
('IM', 'Aurigo', 2170, 'E'),
('IM', 'Badalucco', 1543, 'D'),
('IM', 'Baiardo', 3338, 'F'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Bajardo».
('IM', 'Bordighera', 1057, 'C'),
('IM', 'Borghetto d''Arroscia', 2153, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Borghetto d'Arroscia Accettata»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Borghetto d'Arroscia». Edizione 2011, nota 97: Così sostituito dal D.M. 26 luglio 2005 (Gazz. Uff. 16 agosto 2005, n. 189).
('IM', 'Borgomaro', 1717, 'D'),
('IM', 'Camporosso', 1301, 'C'),
('IM', 'Caravonica', 2051, 'D'),
('IM', 'Carpasio', 2958, 'E'),  -- Dal 2018 parte del comune di Montalto Carpasio (fonte: ISTAT, variazioni amministrative dal 1991).
('IM', 'Castel Vittorio', 2143, 'E'),
('IM', 'Castellaro', 1782, 'D'),
('IM', 'Ceriana', 2016, 'D'),
('IM', 'Cervo', 1340, 'C'),  -- Quota della casa comunale nel testo 2016: 66 m (qui quella dell'edizione 2011).
('IM', 'Cesio', 2416, 'E'),
('IM', 'Chiusanico', 2051, 'D'),
('IM', 'Chiusavecchia', 1514, 'D'),
('IM', 'Cipressa', 1694, 'D'),
('IM', 'Civezza', 1657, 'D'),
('IM', 'Cosio di Arroscia', 3093, 'F'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Cosio d'Arroscia».
('IM', 'Costarainera', 1645, 'D'),
('IM', 'Diano Arentino', 1979, 'D'),
('IM', 'Diano Castello', 1501, 'D'),
('IM', 'Diano Marina', 1186, 'C'),
('IM', 'Diano San Pietro', 1382, 'C'),
('IM', 'Dolceacqua', 1365, 'C'),
('IM', 'Dolcedo', 1362, 'C'),
('IM', 'Imperia', 1201, 'C'),
('IM', 'Isolabona', 1502, 'D'),
('IM', 'Lucinasco', 2339, 'E'),
('IM', 'Mendatica', 3235, 'F'),
('IM', 'Molini di Triora', 2242, 'E'),
('IM', 'Montalto Ligure', 1881, 'D'),  -- Dal 2018 parte del comune di Montalto Carpasio (fonte: ISTAT, variazioni amministrative dal 1991).
('IM', 'Montegrosso Pian Latte', 3093, 'F'),
('IM', 'Olivetta San Michele', 1748, 'D'),
('IM', 'Ospedaletti', 1057, 'C'),
('IM', 'Perinaldo', 2521, 'E'),
('IM', 'Pietrabruna', 2093, 'D'),
('IM', 'Pieve di Teco', 2290, 'E'),  -- Edizione 2011, nota 98: Così sostituito dal D.M. 26 luglio 2005 (Gazz. Uff. 16 agosto 2005, n. 189).
('IM', 'Pigna', 1860, 'D'),  -- Edizione 2011, nota 99: Così sostituito dal D.M. 18 dicembre 2002 (Gazz. Uff. 5 febbraio 2003, n. 29).
('IM', 'Pompeiana', 1566, 'D'),
('IM', 'Pontedassio', 1354, 'C'),
('IM', 'Pornassio', 2866, 'E'),
('IM', 'Prelà', 1541, 'D'),
('IM', 'Ranzo', 2103, 'E'),  -- Edizione 2011, nota 100: Così sostituito dal D.M. 26 luglio 2005 (Gazz. Uff. 16 agosto 2005, n. 189).
('IM', 'Rezzo', 2499, 'E'),
('IM', 'Riva Ligure', 1050, 'C'),
('IM', 'Rocchetta Nervina', 1606, 'D'),
('IM', 'San Bartolomeo al Mare', 1240, 'C'),
('IM', 'San Biagio della Cima', 1584, 'D'),
('IM', 'San Lorenzo al Mare', 1191, 'C'),
('IM', 'San Remo', 1105, 'C'),
('IM', 'Santo Stefano al Mare', 1062, 'C'),
('IM', 'Seborga', 2342, 'E'),
('IM', 'Soldano', 1401, 'D'),
('IM', 'Taggia', 1165, 'C'),
('IM', 'Terzorio', 1564, 'D'),
('IM', 'Triora', 3039, 'F'),
('IM', 'Vallebona', 1572, 'D'),
('IM', 'Vallecrosia', 1109, 'C'),
('IM', 'Vasia', 2114, 'E'),
('IM', 'Ventimiglia', 1119, 'C'),
('IM', 'Vessalico', 2220, 'E'),  -- Edizione 2011, nota 101: Così sostituito dal D.M. 26 luglio 2005 (Gazz. Uff. 16 agosto 2005, n. 189). Quota della casa comunale nel testo 2016: 192 m (qui quella dell'edizione 2011).
('IM', 'Villa faraldi', 1992, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('IS', 'Acquaviva d''Isernia', 2365, 'E'),
('IS', 'Agnone', 2457, 'E'),
('IS', 'Bagnoli del Trigno', 2263, 'E'),
('IS', 'Belmonte del Sannio', 2515, 'E'),
('IS', 'Cantalupo nel Sannio', 2131, 'E'),
('IS', 'Capracotta', 4004, 'F'),
('IS', 'Carovilli', 2484, 'E'),
('IS', 'Carpinone', 2211, 'E'),
('IS', 'Castel del Giudice', 2479, 'E'),
('IS', 'Castel San Vincenzo', 2396, 'E'),
('IS', 'Castelpetroso', 2502, 'E'),
('IS', 'Castelpizzuto', 2358, 'E'),
('IS', 'Castelverrino', 2153, 'E'),
('IS', 'Cerro al Volturno', 1990, 'D'),
('IS', 'Chiauci', 2495, 'E'),
('IS', 'Civitanova del Sannio', 2257, 'E'),
('IS', 'Colli a Volturno', 1804, 'D'),  -- Edizione 2011, nota 153: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('IS', 'Conca Casale', 2246, 'E'),
('IS', 'Filignano', 1924, 'D'),
('IS', 'Forlì del Sannio', 2169, 'E'),
('IS', 'Fornelli', 2039, 'D'),
('IS', 'Frosolone', 2539, 'E'),
('IS', 'Isernia', 1866, 'D'),
('IS', 'Longano', 2316, 'E'),
('IS', 'Macchia d''Isernia', 1764, 'D'),
('IS', 'Macchiagodena', 2583, 'E'),
('IS', 'Miranda', 2576, 'E'),
('IS', 'Montaquila', 1924, 'D'),
('IS', 'Montenero Val Cocchiara', 2538, 'E'),
('IS', 'Monteroduni', 1903, 'D'),
('IS', 'Pesche', 2368, 'E'),
('IS', 'Pescolanciano', 2479, 'E'),
('IS', 'Pescopennataro', 3114, 'F'),
('IS', 'Pettoranello del Molise', 2376, 'E'),
('IS', 'Pietrabbondante', 2849, 'E'),
('IS', 'Pizzone', 2365, 'E'),
('IS', 'Poggio Sannita', 2345, 'E'),
('IS', 'Pozzilli', 1513, 'D'),
('IS', 'Rionero Sannitico', 2888, 'E'),
('IS', 'Roccamandolfi', 2560, 'E'),
('IS', 'Roccasicura', 2384, 'E'),
('IS', 'Rocchetta a Volturno', 2055, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Rocchetta al Volturno»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Rocchetta a Volturno».
('IS', 'San Pietro Avellana', 2739, 'E'),
('IS', 'Sant''Agapito', 2081, 'D'),
('IS', 'Sant''Angelo del Pesco', 2487, 'E'),
('IS', 'Sant''Elena Sannita', 2446, 'E'),
('IS', 'Santa Maria del Molise', 2131, 'E'),
('IS', 'Scapoli', 2171, 'E'),
('IS', 'Sessano del Molise', 2472, 'E'),
('IS', 'Sesto Campano', 1701, 'D'),
('IS', 'Vastogirardi', 3131, 'F'),
('IS', 'Venafro', 1492, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('KR', 'Belvedere di Spinello', 1383, 'C'),
('KR', 'Caccuri', 2094, 'D'),
('KR', 'Carfizzi', 1827, 'D'),
('KR', 'Casabona', 1362, 'C'),
('KR', 'Castelsilano', 2600, 'E'),
('KR', 'Cerenzia', 2123, 'E'),
('KR', 'Cirò Marina', 845, 'B'),
('KR', 'Ciro''', 1571, 'D'),
('KR', 'Cotronei', 1846, 'D'),
('KR', 'Crotone', 899, 'B'),
('KR', 'Crucoli', 1547, 'D'),
('KR', 'Cutro', 1167, 'C'),
('KR', 'Isola di Capo Rizzuto', 991, 'C'),
('KR', 'Melissa', 1287, 'C'),
('KR', 'Mesoraca', 1671, 'D'),
('KR', 'Pallagorio', 1898, 'D'),
('KR', 'Petilia Policastro', 1681, 'D'),
('KR', 'Rocca di Neto', 1132, 'C'),
('KR', 'Roccabernarda', 1083, 'C'),
('KR', 'San Mauro Marchesato', 1356, 'C'),
('KR', 'San Nicola dell''Alto', 1966, 'D'),
('KR', 'Santa Severina', 1434, 'D'),
('KR', 'Savelli', 2909, 'E'),
('KR', 'Scandale', 1440, 'D'),
('KR', 'Strongoli', 1467, 'D'),
('KR', 'Umbriatico', 1633, 'D'),
('KR', 'Verzino', 1888, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('LC', 'Abbadia Lariana', 2359, 'E'),
('LC', 'Airuno', 2385, 'E'),
('LC', 'Annone di Brianza', 2446, 'E'),
('LC', 'Ballabio', 3014, 'F'),
('LC', 'Barzago', 2578, 'E'),
('LC', 'Barzanò', 2595, 'E'),
('LC', 'Barzio', 3158, 'F'),
('LC', 'Bellano', 2220, 'E'),
('LC', 'Bosisio Parini', 2453, 'E'),
('LC', 'Brivio', 2365, 'E'),
('LC', 'Bulciago', 2503, 'E'),
('LC', 'Calco', 2471, 'E'),
('LC', 'Calolziocorte', 2412, 'E'),
('LC', 'Carenno', 2971, 'E'),
('LC', 'Casargo', 3211, 'F'),
('LC', 'Casatenovo', 2581, 'E'),
('LC', 'Cassago Brianza', 2544, 'E'),
('LC', 'Cassina Valsassina', 3272, 'F'),
('LC', 'Castello di Brianza', 2538, 'E'),
('LC', 'Cernusco Lombardone', 2449, 'E'),
('LC', 'Cesana Brianza', 2496, 'E'),
('LC', 'Civate', 2452, 'E'),
('LC', 'Colico', 2243, 'E'),
('LC', 'Colle Brianza', 2862, 'E'),
('LC', 'Cortenova', 2755, 'E'),
('LC', 'Costa Masnaga', 2521, 'E'),
('LC', 'Crandola Valsassina', 3177, 'F'),
('LC', 'Cremella', 2613, 'E'),
('LC', 'Cremeno', 3191, 'F'),
('LC', 'Dervio', 2271, 'E'),
('LC', 'Dolzago', 2493, 'E'),
('LC', 'Dorio', 2232, 'E'),
('LC', 'Ello', 2653, 'E'),
('LC', 'Erve', 2863, 'E'),
('LC', 'Esino Lario', 3362, 'F'),
('LC', 'Galbiate', 2596, 'E'),
('LC', 'Garbagnate Monastero', 2494, 'E'),
('LC', 'Garlate', 2361, 'E'),
('LC', 'Imbersago', 2423, 'E'),
('LC', 'Introbio', 2902, 'E'),
('LC', 'Introzzo', 3069, 'F'),  -- Dal 2018 parte del comune di Valvarrone (fonte: ISTAT, variazioni amministrative dal 1991).
('LC', 'Lecco', 2383, 'E'),
('LC', 'Lierna', 2220, 'E'),
('LC', 'Lomagna', 2432, 'E'),
('LC', 'Malgrate', 2398, 'E'),
('LC', 'Mandello del Lario', 2373, 'E'),
('LC', 'Margno', 3106, 'F'),
('LC', 'Merate', 2484, 'E'),
('LC', 'Missaglia', 2533, 'E'),
('LC', 'Moggio', 3330, 'F'),
('LC', 'Molteno', 2484, 'E'),
('LC', 'Monte Marenzo', 2694, 'E'),
('LC', 'Montevecchia', 2750, 'E'),
('LC', 'Monticello Brianza', 2646, 'E'),
('LC', 'Morterone', 3592, 'F'),
('LC', 'Nibionno', 2504, 'E'),
('LC', 'Oggiono', 2450, 'E'),
('LC', 'Olgiate Molgora', 2477, 'E'),
('LC', 'Olginate', 2362, 'E'),
('LC', 'Oliveto Lario', 2365, 'E'),
('LC', 'Osnago', 2423, 'E'),
('LC', 'Paderno d''Adda', 2447, 'E'),
('LC', 'Pagnona', 3191, 'F'),
('LC', 'Parlasco', 3034, 'F'),
('LC', 'Pasturo', 2980, 'E'),
('LC', 'Perego', 2601, 'E'),  -- Dal 2015 parte del comune di La Valletta Brianza (fonte: ISTAT, variazioni amministrative dal 1991).
('LC', 'Perledo', 2630, 'E'),
('LC', 'Pescate', 2373, 'E'),
('LC', 'Premana', 3490, 'F'),
('LC', 'Primaluna', 2862, 'E'),
('LC', 'Robbiate', 2446, 'E'),
('LC', 'Rogeno', 2484, 'E'),
('LC', 'Rovagnate', 2555, 'E'),  -- Dal 2015 parte del comune di La Valletta Brianza (fonte: ISTAT, variazioni amministrative dal 1991).
('LC', 'Santa Maria Hoè', 2596, 'E'),
('LC', 'Sirone', 2457, 'E'),
('LC', 'Sirtori', 2719, 'E'),
('LC', 'Sueglio', 3170, 'F'),
('LC', 'Suello', 2460, 'E'),
('LC', 'Taceno', 2790, 'E'),
('LC', 'Tremenico', 3140, 'F'),  -- Dal 2018 parte del comune di Valvarrone (fonte: ISTAT, variazioni amministrative dal 1991).
('LC', 'Valgreghentino', 2501, 'E'),
('LC', 'Valmadrera', 2402, 'E'),
('LC', 'Varenna', 2246, 'E'),
('LC', 'Vendrogno', 3108, 'F'),  -- Dal 2020 parte del comune di Bellano (fonte: ISTAT, variazioni amministrative dal 1991).
('LC', 'Vercurago', 2389, 'E'),
('LC', 'Verderio Inferiore', 2423, 'E'),  -- Dal 2014 parte del comune di Verderio (fonte: ISTAT, variazioni amministrative dal 1991).
('LC', 'Verderio Superiore', 2425, 'E'),  -- Dal 2014 parte del comune di Verderio (fonte: ISTAT, variazioni amministrative dal 1991).
('LC', 'Vestreno', 2903, 'E'),  -- Dal 2018 parte del comune di Valvarrone (fonte: ISTAT, variazioni amministrative dal 1991).
('LC', 'Viganò', 2623, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('LE', 'Acquarica del Capo', 1198, 'C'),  -- Dal 2019 parte del comune di Presicce-Acquarica (fonte: ISTAT, variazioni amministrative dal 1991).
('LE', 'Alessano', 1204, 'C'),
('LE', 'Alezio', 1079, 'C'),
('LE', 'Alliste', 1094, 'C'),
('LE', 'Andrano', 1296, 'C'),
('LE', 'Aradeo', 1148, 'C'),
('LE', 'Arnesano', 1052, 'C'),
('LE', 'Bagnolo del Salento', 1231, 'C'),
('LE', 'Botrugno', 1202, 'C'),
('LE', 'Calimera', 1173, 'C'),
('LE', 'Campi Salentina', 1119, 'C'),
('LE', 'Cannole', 1231, 'C'),
('LE', 'Caprarica di Lecce', 1178, 'C'),
('LE', 'Carmiano', 1096, 'C'),
('LE', 'Carpignano Salentino', 1232, 'C'),
('LE', 'Casarano', 1113, 'C'),
('LE', 'Castri di Lecce', 1161, 'C'),
('LE', 'Castrignano de'' Greci', 1252, 'C'),
('LE', 'Castrignano del Capo', 1116, 'C'),
('LE', 'Castro', 1243, 'C'),
('LE', 'Cavallino', 1104, 'C'),
('LE', 'Collepasso', 1290, 'C'),
('LE', 'Copertino', 1194, 'C'),
('LE', 'Corigliano d''Otranto', 1260, 'C'),
('LE', 'Corsano', 1211, 'C'),
('LE', 'Cursi', 1248, 'C'),
('LE', 'Cutrofiano', 1240, 'C'),
('LE', 'Diso', 1246, 'C'),
('LE', 'Gagliano del Capo', 1100, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «Gagliano del Campo»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Gagliano del Capo».
('LE', 'Galatina', 1201, 'C'),
('LE', 'Galatone', 1224, 'C'),
('LE', 'Gallipoli', 999, 'C'),
('LE', 'Giuggianello', 1225, 'C'),
('LE', 'Giurdignano', 1190, 'C'),
('LE', 'Guagnano', 1133, 'C'),
('LE', 'Lecce', 1153, 'C'),
('LE', 'Lequile', 1059, 'C'),
('LE', 'Leverano', 1197, 'C'),
('LE', 'Lizzanello', 1110, 'C'),
('LE', 'Maglie', 1240, 'C'),
('LE', 'Martano', 1253, 'C'),
('LE', 'Martignano', 1216, 'C'),
('LE', 'Matino', 1073, 'C'),
('LE', 'Melendugno', 1147, 'C'),
('LE', 'Melissano', 1100, 'C'),
('LE', 'Melpignano', 1250, 'C'),
('LE', 'Miggiano', 1316, 'C'),
('LE', 'Minervino di Lecce', 1199, 'C'),
('LE', 'Monteroni di Lecce', 1055, 'C'),
('LE', 'Montesano Salentino', 1312, 'C'),
('LE', 'Morciano di Leuca', 1105, 'C'),
('LE', 'Muro Leccese', 1213, 'C'),
('LE', 'Nardò', 1208, 'C'),
('LE', 'Neviano', 1288, 'C'),
('LE', 'Nociglia', 1276, 'C'),
('LE', 'Novoli', 1091, 'C'),
('LE', 'Ortelle', 1282, 'C'),
('LE', 'Otranto', 1099, 'C'),
('LE', 'Palmariggi', 1235, 'C'),
('LE', 'Parabita', 1086, 'C'),
('LE', 'Patù', 1097, 'C'),
('LE', 'Poggiardo', 1229, 'C'),
('LE', 'Porto Cesareo', 1154, 'C'),
('LE', 'Presicce', 1332, 'C'),  -- Dal 2019 parte del comune di Presicce-Acquarica (fonte: ISTAT, variazioni amministrative dal 1991).
('LE', 'Racale', 1095, 'C'),
('LE', 'Ruffano', 1362, 'C'),
('LE', 'Salice Salentino', 1137, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «Salice Valentino»; l'elenco ISTAT scrive «Salice Salentino» (il testo 2016 ripete il refuso).
('LE', 'Salve', 1224, 'C'),
('LE', 'San Cassiano', 1204, 'C'),
('LE', 'San Cesario di Lecce', 1110, 'C'),
('LE', 'San Donato di Lecce', 1202, 'C'),
('LE', 'San Pietro in Lama', 1111, 'C'),
('LE', 'Sanarica', 1224, 'C'),
('LE', 'Sannicola', 1079, 'C'),
('LE', 'Santa Cesarea Terme', 1178, 'C'),
('LE', 'Scorrano', 1230, 'C'),
('LE', 'Secli', 1247, 'C'),
('LE', 'Sogliano Cavour', 1225, 'C'),
('LE', 'Soleto', 1216, 'C'),
('LE', 'Specchia', 1367, 'C'),
('LE', 'Spongano', 1240, 'C'),
('LE', 'Squinzano', 1105, 'C'),
('LE', 'Sternatia', 1197, 'C'),
('LE', 'Supersano', 1271, 'C'),
('LE', 'Surano', 1286, 'C'),
('LE', 'Surbo', 1062, 'C'),
('LE', 'Taurisano', 1340, 'C'),
('LE', 'Taviano', 1099, 'C'),
('LE', 'Tiggiano', 1221, 'C'),
('LE', 'Trepuzzi', 1081, 'C'),
('LE', 'Tricase', 1183, 'C'),
('LE', 'Tuglie', 1078, 'C'),
('LE', 'Ugento', 1163, 'C'),
('LE', 'Uggiano la Chiesa', 1120, 'C'),
('LE', 'Veglie', 1137, 'C'),
('LE', 'Vernole', 1104, 'C'),
('LE', 'Zollino', 1206, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('LI', 'Bibbona', 1417, 'D'),
('LI', 'Campiglia Marittima', 1865, 'D'),
('LI', 'Campo nell''Elba', 1057, 'C'),
('LI', 'Capoliveri', 1204, 'C'),
('LI', 'Capraia Isola', 1260, 'C'),
('LI', 'Castagneto Carducci', 1432, 'D'),
('LI', 'Cecina', 1332, 'C'),
('LI', 'Collesalvetti', 1500, 'D'),
('LI', 'Livorno', 1408, 'D'),
('LI', 'Marciana', 1546, 'D'),
('LI', 'Marciana Marina', 989, 'C'),
('LI', 'Piombino', 1245, 'C'),
('LI', 'Porto Azzurro', 1023, 'C'),
('LI', 'Portoferraio', 1025, 'C'),
('LI', 'Rio Marina', 1033, 'C'),  -- Dal 2018 parte del comune di Rio (fonte: ISTAT, variazioni amministrative dal 1991).
('LI', 'Rio nell''Elba', 1236, 'C'),  -- Dal 2018 parte del comune di Rio (fonte: ISTAT, variazioni amministrative dal 1991).
('LI', 'Rosignano Marittimo', 1640, 'D'),
('LI', 'San Vincenzo', 1051, 'C'),
('LI', 'Sassetta', 1897, 'D'),
('LI', 'Suvereto', 1162, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('LO', 'Abbadia Cerreto', 2557, 'E'),
('LO', 'Bertonico', 2549, 'E'),
('LO', 'Boffalora d''Adda', 2557, 'E'),
('LO', 'Borghetto Lodigiano', 2578, 'E'),
('LO', 'Borgo San Giovanni', 2592, 'E'),
('LO', 'Brembio', 2579, 'E'),
('LO', 'Camairago', 2545, 'E'),  -- Dal 2018 parte del comune di Castelgerundo (fonte: ISTAT, variazioni amministrative dal 1991).
('LO', 'Casaletto Lodigiano', 2592, 'E'),
('LO', 'Casalmaiocco', 2557, 'E'),
('LO', 'Casalpusterlengo', 2545, 'E'),
('LO', 'Caselle Landi', 2545, 'E'),
('LO', 'Caselle Lurani', 2628, 'E'),
('LO', 'Castelnuovo Bocca d''Adda', 2545, 'E'),
('LO', 'Castiglione d''Adda', 2549, 'E'),
('LO', 'Castiraga Vidardo', 2623, 'E'),
('LO', 'Cavacurta', 2545, 'E'),  -- Dal 2018 parte del comune di Castelgerundo (fonte: ISTAT, variazioni amministrative dal 1991).
('LO', 'Cavenago d''Adda', 2629, 'E'),
('LO', 'Cervignano d''Adda', 2557, 'E'),
('LO', 'Codogno', 2545, 'E'),
('LO', 'Comazzo', 2557, 'E'),
('LO', 'Cornegliano Laudense', 2592, 'E'),
('LO', 'Corno Giovine', 2545, 'E'),
('LO', 'Cornovecchio', 2545, 'E'),
('LO', 'Corte Palasio', 2578, 'E'),
('LO', 'Crespiatica', 2441, 'E'),
('LO', 'Fombio', 2701, 'E'),
('LO', 'Galgagnano', 2557, 'E'),
('LO', 'Graffignana', 2441, 'E'),
('LO', 'Guardamiglio', 2701, 'E'),
('LO', 'Livraga', 2579, 'E'),
('LO', 'Lodi', 2592, 'E'),
('LO', 'Lodi Vecchio', 2592, 'E'),
('LO', 'Maccastorna', 2545, 'E'),
('LO', 'Mairago', 2579, 'E'),
('LO', 'Maleo', 2545, 'E'),
('LO', 'Marudo', 2623, 'E'),
('LO', 'Massalengo', 2592, 'E'),
('LO', 'Meleti', 2545, 'E'),
('LO', 'Merlino', 2557, 'E'),
('LO', 'Montanaso Lombardo', 2557, 'E'),
('LO', 'Mulazzano', 2557, 'E'),
('LO', 'Orio Litta', 2701, 'E'),
('LO', 'Ospedaletto Lodigiano', 2701, 'E'),
('LO', 'Ossago Lodigiano', 2524, 'E'),
('LO', 'Pieve Fissiraga', 2551, 'E'),
('LO', 'Salerano sul Lambro', 2592, 'E'),
('LO', 'San Fiorano', 2701, 'E'),
('LO', 'San Martino in Strada', 2524, 'E'),
('LO', 'San Rocco al Porto', 2701, 'E'),
('LO', 'Sant''Angelo Lodigiano', 2623, 'E'),
('LO', 'Santo Stefano Lodigiano', 2701, 'E'),
('LO', 'Secugnago', 2579, 'E'),
('LO', 'Senna Lodigiana', 2701, 'E'),
('LO', 'Somaglia', 2701, 'E'),
('LO', 'Sordio', 2557, 'E'),
('LO', 'Tavazzano con Villavesco', 2514, 'E'),
('LO', 'Terranova dei Passerini', 2573, 'E'),
('LO', 'Turano Lodigiano', 2579, 'E'),
('LO', 'Valera Fratta', 2623, 'E'),
('LO', 'Villanova del Sillaro', 2551, 'E'),
('LO', 'Zelo Buon Persico', 2557, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('LT', 'Aprilia', 1374, 'C'),
('LT', 'Bassiano', 2108, 'E'),
('LT', 'Campodimele', 2265, 'E'),
('LT', 'Castelforte', 1313, 'C'),
('LT', 'Cisterna di Latina', 1216, 'C'),
('LT', 'Cori', 1781, 'D'),
('LT', 'Fondi', 1089, 'C'),
('LT', 'Formia', 967, 'C'),
('LT', 'Gaeta', 938, 'C'),
('LT', 'Itri', 1387, 'C'),
('LT', 'Latina', 1220, 'C'),
('LT', 'Lenola', 1856, 'D'),
('LT', 'Maenza', 1733, 'D'),
('LT', 'Minturno', 1334, 'C'),
('LT', 'Monte San Biagio', 1319, 'C'),
('LT', 'Norma', 1828, 'D'),
('LT', 'Pontinia', 1165, 'C'),
('LT', 'Ponza', 1092, 'C'),
('LT', 'Priverno', 1352, 'C'),
('LT', 'Prossedi', 1453, 'D'),
('LT', 'Rocca Massima', 2426, 'E'),
('LT', 'Roccagorga', 1602, 'D'),
('LT', 'Roccasecca dei Volsci', 1766, 'D'),
('LT', 'Sabaudia', 1171, 'C'),
('LT', 'San Felice Circeo', 1254, 'C'),
('LT', 'Santi Cosma e Damiano', 1315, 'C'),
('LT', 'Sermoneta', 1547, 'D'),
('LT', 'Sezze', 1661, 'D'),
('LT', 'Sonnino', 1865, 'D'),
('LT', 'Sperlonga', 1175, 'C'),
('LT', 'Spigno Saturnia', 1017, 'C'),
('LT', 'Terracina', 996, 'C'),
('LT', 'Ventotene', 1107, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('LU', 'Altopascio', 1648, 'D'),
('LU', 'Bagni di Lucca', 2227, 'E'),  -- Edizione 2011, nota 115: Così sostituito dal D.M. 3 settembre 2001 (Gazz. Uff. 16 ottobre 2001, n. 241).
('LU', 'Barga', 2536, 'E'),
('LU', 'Borgo a Mozzano', 2101, 'E'),  -- NOT CONFIRMED: Edizione 2011: D 2020 GG a 97 m, nota 116 (così sostituito dal DM 6 novembre 2001). Testo consolidato 2016: E 2101 GG a 96 m. Adottato il valore 2016: un DM del Ministro dello sviluppo economico pubblicato in G.U. n. 255 del 2008 (atto 08A07845) richiama la lettera del Sindaco (prot. 22029 del 27/12/2007) che, trasmettendo elaborati secondo cui l'80,93% del territorio e 14 frazioni su 17 ricadono in zona climatica E, chiede la verifica della possibilità di [testo troncato nella copia letta; letto solo il preambolo].
('LU', 'Camaiore', 1485, 'D'),
('LU', 'Camporgiano', 2633, 'E'),
('LU', 'Capannori', 1691, 'D'),
('LU', 'Careggine', 3512, 'F'),
('LU', 'Castelnuovo di Garfagnana', 2234, 'E'),
('LU', 'Castiglione di Garfagnana', 2784, 'E'),
('LU', 'Coreglia Antelminelli', 2892, 'E'),
('LU', 'Fabbriche di Vallico', 2360, 'E'),  -- Dal 2014 parte del comune di Fabbriche di Vergemoli (fonte: ISTAT, variazioni amministrative dal 1991).
('LU', 'Forte dei Marmi', 1402, 'D'),
('LU', 'Fosciandora', 2449, 'E'),
('LU', 'Gallicano', 2183, 'E'),  -- Edizione 2011, nota 117: Così sostituito dall'articolo unico, D.M. 29 marzo 2005 (Gazz Uff. 21 aprile 2005, n. 92).
('LU', 'Giuncugnano', 3408, 'F'),  -- Edizione 2011, nota 118: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119). Dal 2015 parte del comune di Sillano Giuncugnano (fonte: ISTAT, variazioni amministrative dal 1991).
('LU', 'Lucca', 1715, 'D'),
('LU', 'Massarosa', 1433, 'D'),
('LU', 'Minucciano', 3112, 'F'),
('LU', 'Molazzana', 2630, 'E'),
('LU', 'Montecarlo', 1956, 'D'),
('LU', 'Pescaglia', 2695, 'E'),
('LU', 'Piazza al Serchio', 2764, 'E'),
('LU', 'Pietrasanta', 1428, 'D'),
('LU', 'Pieve Fosciana', 2448, 'E'),
('LU', 'Porcari', 1676, 'D'),
('LU', 'San Romano in Garfagnana', 2805, 'E'),
('LU', 'Seravezza', 1493, 'D'),
('LU', 'Sillano', 3194, 'F'),  -- Dal 2015 parte del comune di Sillano Giuncugnano (fonte: ISTAT, variazioni amministrative dal 1991).
('LU', 'Stazzema', 3074, 'F'),  -- Edizione 2011, nota 119: Così sostituito dal D.M. 19 dicembre 2002 (Gazz. Uff. 13 febbraio 2003, n. 36).
('LU', 'Vagli Sotto', 2903, 'E'),
('LU', 'Vergemoli', 2988, 'E'),  -- Dal 2014 parte del comune di Fabbriche di Vergemoli (fonte: ISTAT, variazioni amministrative dal 1991).
('LU', 'Viareggio', 1416, 'D'),
('LU', 'Villa Basilica', 2924, 'E'),  -- Edizione 2011, nota 120: Così sostituito dal D.M. 6 novembre 2001 (Gazz. Uff. 18 dicembre 2001, n. 293).
('LU', 'Villa Collemandina', 2792, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('MB', 'Agrate Brianza', 2557, 'E'),
('MB', 'Aicurzio', 2415, 'E'),
('MB', 'Albiate', 2469, 'E'),
('MB', 'Arcore', 2470, 'E'),
('MB', 'Barlassina', 2489, 'E'),
('MB', 'Bellusco', 2409, 'E'),
('MB', 'Bernareggio', 2420, 'E'),
('MB', 'Besana in Brianza', 2608, 'E'),
('MB', 'Biassono', 2447, 'E'),
('MB', 'Bovisio Masciago', 2449, 'E'),
('MB', 'Briosco', 2521, 'E'),
('MB', 'Brugherio', 2404, 'E'),
('MB', 'Burago di Molgora', 2416, 'E'),
('MB', 'Busnago', 2408, 'E'),
('MB', 'Camparada', 2441, 'E'),
('MB', 'Caponago', 2404, 'E'),
('MB', 'Carate Brianza', 2492, 'E'),
('MB', 'Carnate', 2433, 'E'),
('MB', 'Cavenago di Brianza', 2441, 'E'),
('MB', 'Ceriano Laghetto', 2474, 'E'),
('MB', 'Cesano Maderno', 2450, 'E'),
('MB', 'Cogliate', 2502, 'E'),
('MB', 'Concorezzo', 2404, 'E'),
('MB', 'Cornate d''Adda', 2426, 'E'),
('MB', 'Correzzana', 2462, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Coprezzana»; l'elenco ISTAT scrive «Correzzana» (il testo 2016 ripete il refuso).
('MB', 'Desio', 2447, 'E'),
('MB', 'Giussano', 2547, 'E'),
('MB', 'Lazzate', 2530, 'E'),
('MB', 'Lentate sul Seveso', 2521, 'E'),
('MB', 'Lesmo', 2434, 'E'),
('MB', 'Limbiate', 2421, 'E'),
('MB', 'Lissone', 2404, 'E'),
('MB', 'Macherio', 2442, 'E'),
('MB', 'Meda', 2481, 'E'),
('MB', 'Mezzago', 2420, 'E'),
('MB', 'Misinto', 2524, 'E'),
('MB', 'Monza', 2404, 'E'),
('MB', 'Muggiò', 2404, 'E'),
('MB', 'Nova Milanese', 2404, 'E'),
('MB', 'Ornago', 2404, 'E'),
('MB', 'Renate', 2580, 'E'),
('MB', 'Roncello', 2416, 'E'),
('MB', 'Ronco Briantino', 2441, 'E'),
('MB', 'Seregno', 2482, 'E'),
('MB', 'Seveso', 2467, 'E'),
('MB', 'Sovico', 2450, 'E'),
('MB', 'Sulbiate', 2426, 'E'),
('MB', 'Triuggio', 2466, 'E'),
('MB', 'Usmate Velate', 2410, 'E'),
('MB', 'Varedo', 2404, 'E'),
('MB', 'Vedano al Lambro', 2404, 'E'),
('MB', 'Veduggio con Colzano', 2532, 'E'),
('MB', 'Verano Brianza', 2537, 'E'),
('MB', 'Villasanta', 2404, 'E'),
('MB', 'Vimercate', 2404, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('MC', 'Acquacanina', 2498, 'E'),  -- Dal 2017 parte del comune di Fiastra (fonte: ISTAT, variazioni amministrative dal 1991).
('MC', 'Apiro', 2243, 'E'),  -- Quota della casa comunale nel testo 2016: 526 m (qui quella dell'edizione 2011).
('MC', 'Appignano', 1879, 'D'),
('MC', 'Belforte del Chienti', 2046, 'D'),
('MC', 'Bolognola', 2891, 'E'),
('MC', 'Caldarola', 2007, 'D'),
('MC', 'Camerino', 2481, 'E'),
('MC', 'Camporotondo di Fiastrone', 2032, 'D'),
('MC', 'Castelraimondo', 1999, 'D'),
('MC', 'Castelsantangelo sul Nera', 2552, 'E'),
('MC', 'Cessapalombo', 2147, 'E'),
('MC', 'Cingoli', 2282, 'E'),
('MC', 'Civitanova Marche', 1643, 'D'),
('MC', 'Colmurano', 2124, 'E'),
('MC', 'Corridonia', 1976, 'D'),
('MC', 'Esanatoglia', 2161, 'E'),
('MC', 'Fiastra', 2496, 'E'),
('MC', 'Fiordimonte', 2305, 'E'),  -- Dal 2017 parte del comune di Valfornace (fonte: ISTAT, variazioni amministrative dal 1991).
('MC', 'Fiuminata', 2200, 'E'),
('MC', 'Gagliole', 2206, 'E'),
('MC', 'Gualdo', 2402, 'E'),
('MC', 'Loro Piceno', 2150, 'E'),
('MC', 'Macerata', 2005, 'D'),
('MC', 'Matelica', 2054, 'D'),
('MC', 'Mogliano', 2006, 'D'),
('MC', 'Monte Cavallo', 2398, 'E'),
('MC', 'Monte San Giusto', 1923, 'D'),
('MC', 'Monte San Martino', 2345, 'E'),
('MC', 'Montecassiano', 1898, 'D'),
('MC', 'Montecosaro', 1934, 'D'),
('MC', 'Montefano', 1930, 'D'),
('MC', 'Montelupone', 1958, 'D'),
('MC', 'Morrovalle', 1995, 'D'),
('MC', 'Muccia', 2171, 'E'),
('MC', 'Penna San Giovanni', 2377, 'E'),
('MC', 'Petriolo', 1995, 'D'),
('MC', 'Pieve Torina', 2189, 'E'),
('MC', 'Pievebovigliana', 2156, 'E'),  -- Dal 2017 parte del comune di Valfornace (fonte: ISTAT, variazioni amministrative dal 1991).
('MC', 'Pioraco', 2156, 'E'),
('MC', 'Poggio San Vicino', 2235, 'E'),
('MC', 'Pollenza', 2039, 'D'),
('MC', 'Porto Recanati', 1647, 'D'),
('MC', 'Potenza Picena', 1917, 'D'),
('MC', 'Recanati', 1982, 'D'),
('MC', 'Ripe San Ginesio', 2143, 'E'),
('MC', 'San Ginesio', 2435, 'E'),
('MC', 'San Severino Marche', 1915, 'D'),
('MC', 'Sant''Angelo in Pontano', 2193, 'E'),
('MC', 'Sarnano', 2270, 'E'),
('MC', 'Sefro', 2221, 'E'),
('MC', 'Serrapetrona', 2213, 'E'),
('MC', 'Serravalle di Chienti', 2397, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Serravalle di Chieti»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Serravalle di Chienti».
('MC', 'Tolentino', 1906, 'D'),
('MC', 'Treia', 2040, 'D'),
('MC', 'Urbisaglia', 2002, 'D'),
('MC', 'Ussita', 2510, 'E'),
('MC', 'Visso', 2350, 'E');  -- Quota della casa comunale nel testo 2016: 607 m (qui quella dell'edizione 2011).
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('ME', 'Acquedolci', 716, 'B'),
('ME', 'Alcara li Fusi', 1310, 'C'),
('ME', 'Alì', 1396, 'C'),
('ME', 'Alì Terme', 642, 'B'),
('ME', 'Antillo', 1430, 'D'),
('ME', 'Barcellona Pozzo di Gotto', 729, 'B'),
('ME', 'Basicò', 1516, 'D'),
('ME', 'Brolo', 640, 'B'),
('ME', 'Capizzi', 2507, 'E'),
('ME', 'Capo d''Orlando', 640, 'B'),
('ME', 'Capri Leone', 1310, 'C'),
('ME', 'Caronia', 1146, 'C'),
('ME', 'Casalvecchio Siculo', 1345, 'C'),
('ME', 'Castel di Lucio', 1914, 'D'),
('ME', 'Castell''Umberto', 1755, 'D'),
('ME', 'Castelmola', 1504, 'D'),
('ME', 'Castroreale', 1300, 'C'),
('ME', 'Cesarò', 2593, 'E'),
('ME', 'Condrò', 726, 'B'),
('ME', 'Falcone', 631, 'B'),
('ME', 'Ficarra', 1396, 'C'),
('ME', 'Fiumedinisi', 968, 'C'),
('ME', 'Floresta', 3309, 'F'),
('ME', 'Fondachelli Fantina', 1700, 'D'),  -- Quota della casa comunale nel testo 2016: 628 m (qui quella dell'edizione 2011).
('ME', 'Forza d''Agrò', 1345, 'C'),
('ME', 'Francavilla di Sicilia', 1191, 'C'),
('ME', 'Frazzanò', 1589, 'D'),
('ME', 'Furci Siculo', 642, 'B'),
('ME', 'Furnari', 874, 'B'),
('ME', 'Gaggi', 808, 'B'),
('ME', 'Galati Mamertino', 1977, 'D'),
('ME', 'Gallodoro', 1290, 'C'),
('ME', 'Giardini Naxos', 635, 'B'),
('ME', 'Gioiosa Marea', 678, 'B'),
('ME', 'Graniti', 1225, 'C'),
('ME', 'Gualtieri Sicaminò', 763, 'B'),
('ME', 'Itala', 985, 'C'),
('ME', 'Leni', 972, 'C'),
('ME', 'Letojanni', 635, 'B'),
('ME', 'Librizzi', 1483, 'D'),
('ME', 'Limina', 1570, 'D'),
('ME', 'Lipari', 758, 'B'),
('ME', 'Longi', 1680, 'D'),  -- Quota della casa comunale nel testo 2016: 616 m (qui quella dell'edizione 2011).
('ME', 'Malfa', 780, 'B'),
('ME', 'Malvagna', 1840, 'D'),
('ME', 'Mandanici', 1339, 'C'),
('ME', 'Mazzarrà Sant''Andrea', 814, 'B'),
('ME', 'Merì', 736, 'B'),
('ME', 'Messina', 707, 'B'),
('ME', 'Milazzo', 628, 'B'),
('ME', 'Militello Rosmarino', 1345, 'C'),
('ME', 'Mirto', 1358, 'C'),
('ME', 'Mistretta', 2165, 'E'),
('ME', 'Moio Alcantara', 1546, 'D'),
('ME', 'Monforte San Giorgio', 1117, 'C'),
('ME', 'Mongiuffi Melia', 1268, 'C'),
('ME', 'Montagnareale', 1187, 'C'),
('ME', 'Montalbano Elicona', 2200, 'E'),
('ME', 'Motta Camastra', 1401, 'D'),
('ME', 'Motta d''Affermo', 1755, 'D'),
('ME', 'Naso', 1464, 'D'),
('ME', 'Nizza di Sicilia', 642, 'B'),
('ME', 'Novara di Sicilia', 1738, 'D'),
('ME', 'Oliveri', 630, 'B'),
('ME', 'Pace del Mela', 821, 'B'),
('ME', 'Pagliara', 968, 'C'),
('ME', 'Patti', 895, 'B'),
('ME', 'Pettineo', 1139, 'C'),
('ME', 'Piraino', 1336, 'C'),
('ME', 'Raccuja', 1721, 'D'),
('ME', 'Reitano', 1304, 'C'),
('ME', 'Roccafiorita', 1863, 'D'),
('ME', 'Roccalumera', 638, 'B'),
('ME', 'Roccavaldina', 1174, 'C'),
('ME', 'Roccella Valdemone', 2015, 'D'),
('ME', 'Rodì Milici', 929, 'C'),
('ME', 'Rometta', 1584, 'D'),
('ME', 'San Filippo del Mela', 837, 'B'),
('ME', 'San Fratello', 1781, 'D'),
('ME', 'San Marco d''Alunzio', 1550, 'D'),
('ME', 'San Pier Niceto', 1071, 'C'),
('ME', 'San Piero Patti', 1392, 'C'),
('ME', 'San Salvatore di Fitalia', 1657, 'D'),
('ME', 'San Teodoro', 2593, 'E'),
('ME', 'Sant''Agata di Militello', 678, 'B'),
('ME', 'Sant''Alessio Siculo', 652, 'B'),
('ME', 'Sant''Angelo di Brolo', 1163, 'C'),
('ME', 'Santa Domenica Vittoria', 2383, 'E'),
('ME', 'Santa Lucia del Mela', 994, 'C'),
('ME', 'Santa Marina Salina', 669, 'B'),
('ME', 'Santa Teresa di Riva', 637, 'B'),
('ME', 'Santo Stefano di Camastra', 746, 'B'),
('ME', 'Saponara', 900, 'B'),
('ME', 'Savoca', 1144, 'C'),
('ME', 'Scaletta Zanclea', 637, 'B'),  -- Edizione 2011, nota 169: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('ME', 'Sinagra', 1071, 'C'),
('ME', 'Spadafora', 696, 'B'),
('ME', 'Taormina', 735, 'B'),
('ME', 'Terme Vigliatore', 667, 'B'),
('ME', 'Torregrotta', 702, 'B'),
('ME', 'Torrenova', 654, 'B'),  -- Edizione 2011, nota 170: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('ME', 'Tortorici', 1396, 'C'),
('ME', 'Tripi', 1396, 'C'),
('ME', 'Tusa', 1676, 'D'),
('ME', 'Ucria', 1840, 'D'),
('ME', 'Valdina', 991, 'C'),
('ME', 'Venetico', 831, 'B'),  -- Edizione 2011, nota 171: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('ME', 'Villafranca Tirrena', 664, 'B');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('MI', 'Abbiategrasso', 2386, 'E'),
('MI', 'Albairate', 2360, 'E'),
('MI', 'Arconate', 2634, 'E'),
('MI', 'Arese', 2549, 'E'),
('MI', 'Arluno', 2563, 'E'),
('MI', 'Assago', 2404, 'E'),
('MI', 'Bareggio', 2563, 'E'),
('MI', 'Basiano', 2416, 'E'),
('MI', 'Basiglio', 2479, 'E'),
('MI', 'Bellinzago Lombardo', 2441, 'E'),
('MI', 'Bernate Ticino', 2673, 'E'),
('MI', 'Besate', 2619, 'E'),
('MI', 'Binasco', 2514, 'E'),
('MI', 'Boffalora sopra Ticino', 2470, 'E'),
('MI', 'Bollate', 2404, 'E'),
('MI', 'Bresso', 2404, 'E'),
('MI', 'Bubbiano', 2514, 'E'),
('MI', 'Buccinasco', 2404, 'E'),
('MI', 'Buscate', 2470, 'E'),
('MI', 'Bussero', 2557, 'E'),
('MI', 'Busto Garolfo', 2470, 'E'),
('MI', 'Calvignasco', 2623, 'E'),
('MI', 'Cambiago', 2404, 'E'),
('MI', 'Canegrate', 2617, 'E'),
('MI', 'Carpiano', 2557, 'E'),
('MI', 'Carugate', 2404, 'E'),
('MI', 'Casarile', 2439, 'E'),
('MI', 'Casorezzo', 2656, 'E'),
('MI', 'Cassano d''Adda', 2536, 'E'),
('MI', 'Cassina de'' Pecchi', 2404, 'E'),
('MI', 'Cassinetta di Lugagnano', 2532, 'E'),
('MI', 'Castano Primo', 2634, 'E'),
('MI', 'Cernusco sul Naviglio', 2404, 'E'),
('MI', 'Cerro al Lambro', 2514, 'E'),
('MI', 'Cerro Maggiore', 2459, 'E'),
('MI', 'Cesano Boscone', 2404, 'E'),
('MI', 'Cesate', 2421, 'E'),
('MI', 'Cinisello Balsamo', 2404, 'E'),
('MI', 'Cisliano', 2538, 'E'),
('MI', 'Cologno Monzese', 2404, 'E'),
('MI', 'Colturano', 2404, 'E'),
('MI', 'Corbetta', 2563, 'E'),
('MI', 'Cormano', 2404, 'E'),
('MI', 'Cornaredo', 2386, 'E'),
('MI', 'Corsico', 2404, 'E'),
('MI', 'Cuggiono', 2617, 'E'),
('MI', 'Cusago', 2404, 'E'),
('MI', 'Cusano Milanino', 2404, 'E'),
('MI', 'Dairago', 2617, 'E'),
('MI', 'Dresano', 2557, 'E'),
('MI', 'Gaggiano', 2404, 'E'),
('MI', 'Garbagnate Milanese', 2449, 'E'),
('MI', 'Gessate', 2441, 'E'),
('MI', 'Gorgonzola', 2557, 'E'),
('MI', 'Grezzago', 2471, 'E'),
('MI', 'Gudo Visconti', 2435, 'E'),
('MI', 'Inveruno', 2609, 'E'),
('MI', 'Inzago', 2416, 'E'),
('MI', 'Lacchiarella', 2514, 'E'),
('MI', 'Lainate', 2505, 'E'),
('MI', 'Legnano', 2451, 'E'),
('MI', 'Liscate', 2557, 'E'),
('MI', 'Locate di Triulzi', 2404, 'E'),
('MI', 'Magenta', 2532, 'E'),
('MI', 'Magnago', 2448, 'E'),
('MI', 'Marcallo con Casone', 2673, 'E'),
('MI', 'Masate', 2416, 'E'),
('MI', 'Mediglia', 2557, 'E'),
('MI', 'Melegnano', 2557, 'E'),
('MI', 'Melzo', 2404, 'E'),
('MI', 'Mesero', 2609, 'E'),
('MI', 'Milano', 2404, 'E'),
('MI', 'Morimondo', 2435, 'E'),
('MI', 'Motta Visconti', 2499, 'E'),
('MI', 'Nerviano', 2545, 'E'),
('MI', 'Nosate', 2673, 'E'),
('MI', 'Novate Milanese', 2404, 'E'),
('MI', 'Noviglio', 2514, 'E'),
('MI', 'Opera', 2404, 'E'),
('MI', 'Ossona', 2656, 'E'),
('MI', 'Ozzero', 2604, 'E'),
('MI', 'Paderno Dugnano', 2404, 'E'),
('MI', 'Pantigliate', 2557, 'E'),
('MI', 'Parabiago', 2603, 'E'),
('MI', 'Paullo', 2557, 'E'),
('MI', 'Pero', 2404, 'E'),
('MI', 'Peschiera Borromeo', 2404, 'E'),
('MI', 'Pessano con Bornago', 2404, 'E'),
('MI', 'Pieve Emanuele', 2404, 'E'),
('MI', 'Pioltello', 2404, 'E'),
('MI', 'Pogliano Milanese', 2545, 'E'),
('MI', 'Pozzo d''Adda', 2416, 'E'),
('MI', 'Pozzuolo Martesana', 2557, 'E'),
('MI', 'Pregnana Milanese', 2631, 'E'),
('MI', 'Rescaldina', 2480, 'E'),
('MI', 'Rho', 2631, 'E'),
('MI', 'Robecchetto con Induno', 2673, 'E'),
('MI', 'Robecco sul Naviglio', 2673, 'E'),
('MI', 'Rodano', 2557, 'E'),
('MI', 'Rosate', 2435, 'E'),
('MI', 'Rozzano', 2404, 'E'),
('MI', 'San Colombano al Lambro', 2649, 'E'),
('MI', 'San Donato Milanese', 2404, 'E'),
('MI', 'San Giorgio su Legnano', 2450, 'E'),
('MI', 'San Giuliano Milanese', 2557, 'E'),
('MI', 'San Vittore Olona', 2448, 'E'),
('MI', 'San Zenone al Lambro', 2592, 'E'),
('MI', 'Santo Stefano Ticino', 2656, 'E'),
('MI', 'Sedriano', 2631, 'E'),
('MI', 'Segrate', 2404, 'E'),
('MI', 'Senago', 2485, 'E'),
('MI', 'Sesto San Giovanni', 2404, 'E'),
('MI', 'Settala', 2404, 'E'),
('MI', 'Settimo Milanese', 2549, 'E'),
('MI', 'Solaro', 2467, 'E'),
('MI', 'Trezzano Rosa', 2471, 'E'),
('MI', 'Trezzano sul Naviglio', 2404, 'E'),
('MI', 'Trezzo sull''Adda', 2428, 'E'),
('MI', 'Tribiano', 2557, 'E'),
('MI', 'Truccazzano', 2557, 'E'),
('MI', 'Turbigo', 2673, 'E'),
('MI', 'Vanzaghello', 2673, 'E'),
('MI', 'Vanzago', 2656, 'E'),
('MI', 'Vaprio d''Adda', 2471, 'E'),
('MI', 'Vermezzo', 2586, 'E'),  -- Dal 2019 parte del comune di Vermezzo con Zelo (fonte: ISTAT, variazioni amministrative dal 1991).
('MI', 'Vernate', 2623, 'E'),
('MI', 'Vignate', 2557, 'E'),
('MI', 'Villa Cortese', 2617, 'E'),
('MI', 'Vimodrone', 2404, 'E'),
('MI', 'Vittuone', 2599, 'E'),
('MI', 'Vizzolo Predabissi', 2557, 'E'),
('MI', 'Zelo Surrigone', 2586, 'E'),  -- Dal 2019 parte del comune di Vermezzo con Zelo (fonte: ISTAT, variazioni amministrative dal 1991).
('MI', 'Zibido San Giacomo', 2514, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('MN', 'Acquanegra sul Chiese', 2388, 'E'),
('MN', 'Asola', 2420, 'E'),
('MN', 'Bagnolo San Vito', 2388, 'E'),
('MN', 'Bigarello', 2388, 'E'),  -- Dal 2019 parte del comune di San Giorgio di Mantova (dal 2019 denominato «San Giorgio Bigarello») (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Borgoforte', 2388, 'E'),  -- Dal 2014 parte del comune di Borgo Virgilio (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Borgofranco sul Po', 2355, 'E'),  -- Dal 2019 parte del comune di Borgocarbonara (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Bozzolo', 2388, 'E'),
('MN', 'Canneto sull''Oglio', 2389, 'E'),
('MN', 'Carbonara di Po', 2355, 'E'),  -- Dal 2019 parte del comune di Borgocarbonara (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Casalmoro', 2420, 'E'),
('MN', 'Casaloldo', 2420, 'E'),
('MN', 'Casalromano', 2420, 'E'),
('MN', 'Castel d''Ario', 2388, 'E'),
('MN', 'Castel Goffredo', 2428, 'E'),
('MN', 'Castelbelforte', 2388, 'E'),
('MN', 'Castellucchio', 2388, 'E'),
('MN', 'Castiglione delle Stiviere', 2363, 'E'),
('MN', 'Cavriana', 2598, 'E'),
('MN', 'Ceresara', 2428, 'E'),
('MN', 'Commessaggio', 2388, 'E'),
('MN', 'Curtatone', 2388, 'E'),
('MN', 'Dosolo', 2435, 'E'),
('MN', 'Felonica', 2355, 'E'),  -- Dal 2017 parte del comune di Sermide e Felonica (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Gazoldo degli Ippoliti', 2388, 'E'),
('MN', 'Gazzuolo', 2388, 'E'),
('MN', 'Goito', 2388, 'E'),
('MN', 'Gonzaga', 2435, 'E'),
('MN', 'Guidizzolo', 2377, 'E'),
('MN', 'Magnacavallo', 2355, 'E'),
('MN', 'Mantova', 2388, 'E'),
('MN', 'Marcaria', 2388, 'E'),
('MN', 'Mariana Mantovana', 2388, 'E'),
('MN', 'Marmirolo', 2388, 'E'),
('MN', 'Medole', 2428, 'E'),
('MN', 'Moglia', 2388, 'E'),
('MN', 'Monzambano', 2377, 'E'),
('MN', 'Motteggiana', 2388, 'E'),
('MN', 'Ostiglia', 2355, 'E'),
('MN', 'Pegognaga', 2411, 'E'),
('MN', 'Pieve di Coriano', 2388, 'E'),  -- Dal 2018 parte del comune di Borgo Mantovano (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Piubega', 2388, 'E'),
('MN', 'Poggio Rusco', 2355, 'E'),
('MN', 'Pomponesco', 2435, 'E'),
('MN', 'Ponti sul Mincio', 2377, 'E'),
('MN', 'Porto Mantovano', 2388, 'E'),
('MN', 'Quingentole', 2388, 'E'),
('MN', 'Quistello', 2388, 'E'),
('MN', 'Redondesco', 2388, 'E'),
('MN', 'Revere', 2388, 'E'),  -- Dal 2018 parte del comune di Borgo Mantovano (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Rivarolo Mantovano', 2388, 'E'),
('MN', 'Rodigo', 2388, 'E'),
('MN', 'Roncoferraro', 2388, 'E'),
('MN', 'Roverbella', 2388, 'E'),
('MN', 'Sabbioneta', 2435, 'E'),
('MN', 'San Benedetto Po', 2388, 'E'),
('MN', 'San Giacomo delle Segnate', 2393, 'E'),
('MN', 'San Giorgio di Mantova', 2388, 'E'),  -- Dal 2019 denominato «San Giorgio Bigarello» (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'San Giovanni del Dosso', 2334, 'E'),
('MN', 'San Martino dall''Argine', 2388, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «San Martino dell'Argine»; l'elenco ISTAT scrive «San Martino dall'Argine» (il testo 2016 ripete il refuso).
('MN', 'Schivenoglia', 2393, 'E'),
('MN', 'Sermide', 2355, 'E'),  -- Dal 2017 denominato «Sermide e Felonica» (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Serravalle a Po', 2388, 'E'),
('MN', 'Solferino', 2442, 'E'),
('MN', 'Sustinente', 2388, 'E'),
('MN', 'Suzzara', 2435, 'E'),
('MN', 'Viadana', 2435, 'E'),
('MN', 'Villa Poma', 2371, 'E'),  -- Dal 2018 parte del comune di Borgo Mantovano (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Villimpenta', 2388, 'E'),
('MN', 'Virgilio', 2388, 'E'),  -- Dal 2014 parte del comune di Borgo Virgilio (fonte: ISTAT, variazioni amministrative dal 1991).
('MN', 'Volta Mantovana', 2526, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('MO', 'Bastiglia', 2247, 'E'),
('MO', 'Bomporto', 2244, 'E'),
('MO', 'Campogalliano', 2271, 'E'),
('MO', 'Camposanto', 2197, 'E'),
('MO', 'Carpi', 2246, 'E'),
('MO', 'Castelfranco Emilia', 2269, 'E'),
('MO', 'Castelnuovo Rangone', 2317, 'E'),
('MO', 'Castelvetro di Modena', 2371, 'E'),
('MO', 'Cavezzo', 2202, 'E'),
('MO', 'Concordia sulla Secchia', 2353, 'E'),
('MO', 'Fanano', 3095, 'F'),
('MO', 'Finale Emilia', 2189, 'E'),
('MO', 'Fiorano Modenese', 2400, 'E'),
('MO', 'Fiumalbo', 3549, 'F'),
('MO', 'Formigine', 2286, 'E'),
('MO', 'Frassinoro', 3972, 'F'),
('MO', 'Guiglia', 2877, 'E'),
('MO', 'Lama Mocogno', 3388, 'F'),
('MO', 'Maranello', 2378, 'E'),
('MO', 'Marano sul Panaro', 2373, 'E'),
('MO', 'Medolla', 2199, 'E'),
('MO', 'Mirandola', 2193, 'E'),
('MO', 'Modena', 2258, 'E'),
('MO', 'Montecreto', 3420, 'F'),
('MO', 'Montefiorino', 3323, 'F'),
('MO', 'Montese', 3386, 'F'),
('MO', 'Nonantola', 2243, 'E'),
('MO', 'Novi di Modena', 2197, 'E'),
('MO', 'Palagano', 3186, 'F'),
('MO', 'Pavullo nel Frignano', 3348, 'F'),
('MO', 'Pievepelago', 3299, 'F'),
('MO', 'Polinago', 3341, 'F'),
('MO', 'Prignano sulla Secchia', 2975, 'E'),
('MO', 'Ravarino', 2242, 'E'),
('MO', 'Riolunato', 3189, 'F'),
('MO', 'San Cesario sul Panaro', 2287, 'E'),
('MO', 'San Felice sul Panaro', 2194, 'E'),
('MO', 'San Possidonio', 2196, 'E'),
('MO', 'San Prospero', 2199, 'E'),
('MO', 'Sassuolo', 2447, 'E'),
('MO', 'Savignano sul Panaro', 2289, 'E'),
('MO', 'Serramazzoni', 3314, 'F'),
('MO', 'Sestola', 3419, 'F'),
('MO', 'Soliera', 2249, 'E'),
('MO', 'Spilamberto', 2276, 'E'),
('MO', 'Vignola', 2322, 'E'),
('MO', 'Zocca', 3240, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('MS', 'Aulla', 1658, 'D'),
('MS', 'Bagnone', 2316, 'E'),
('MS', 'Carrara', 1601, 'D'),
('MS', 'Casola in Lunigiana', 2287, 'E'),
('MS', 'Comano', 2723, 'E'),
('MS', 'Filattiera', 2191, 'E'),
('MS', 'Fivizzano', 2283, 'E'),
('MS', 'Fosdinovo', 2687, 'E'),
('MS', 'Licciana Nardi', 2146, 'E'),
('MS', 'Massa', 1525, 'D'),
('MS', 'Montignoso', 1887, 'D'),
('MS', 'Mulazzo', 2365, 'E'),
('MS', 'Podenzana', 2280, 'E'),
('MS', 'Pontremoli', 2166, 'E'),
('MS', 'Tresana', 1848, 'D'),
('MS', 'Villafranca in Lunigiana', 1887, 'D'),
('MS', 'Zeri', 3136, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('MT', 'Accettura', 2212, 'E'),
('MT', 'Aliano', 1812, 'D'),
('MT', 'Bernalda', 1366, 'C'),
('MT', 'Calciano', 1705, 'D'),
('MT', 'Cirigliano', 2044, 'D'),
('MT', 'Colobraro', 2006, 'D'),
('MT', 'Craco', 1655, 'D'),
('MT', 'Ferrandina', 1788, 'D'),
('MT', 'Garaguso', 1803, 'D'),
('MT', 'Gorgoglione', 2256, 'E'),
('MT', 'Grassano', 1837, 'D'),
('MT', 'Grottole', 1787, 'D'),
('MT', 'Irsina', 1885, 'D'),  -- Zona non stampata nell'edizione 2011; zona D dal testo consolidato 2016 (coerente con 1885 GG).
('MT', 'Matera', 1776, 'D'),  -- Edizione 2011, nota 162: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('MT', 'Miglionico', 1757, 'D'),
('MT', 'Montalbano Jonico', 1392, 'C'),
('MT', 'Montescaglioso', 1597, 'D'),
('MT', 'Nova Siri', 1542, 'D'),
('MT', 'Oliveto Lucano', 1882, 'D'),
('MT', 'Pisticci', 1615, 'D'),
('MT', 'Policoro', 1137, 'C'),
('MT', 'Pomarico', 1753, 'D'),
('MT', 'Rotondella', 1925, 'D'),
('MT', 'Salandra', 1959, 'D'),
('MT', 'San Giorgio Lucano', 1691, 'D'),
('MT', 'San Mauro Forte', 1874, 'D'),
('MT', 'Scanzano Jonico', 1131, 'C'),
('MT', 'Stigliano', 2472, 'E'),
('MT', 'Tricarico', 2056, 'D'),
('MT', 'Tursi', 1452, 'D'),
('MT', 'Valsinni', 1462, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('NA', 'Acerra', 1011, 'C'),
('NA', 'Afragola', 1036, 'C'),
('NA', 'Agerola', 1965, 'D'),
('NA', 'Anacapri', 1254, 'C'),
('NA', 'Arzano', 1269, 'C'),
('NA', 'Bacoli', 1071, 'C'),
('NA', 'Barano d''Ischia', 1364, 'C'),
('NA', 'Boscoreale', 1240, 'C'),
('NA', 'Boscotrecase', 1275, 'C'),
('NA', 'Brusciano', 1009, 'C'),
('NA', 'Caivano', 1090, 'C'),
('NA', 'Calvizzano', 1191, 'C'),
('NA', 'Camposano', 1036, 'C'),
('NA', 'Capri', 1031, 'C'),
('NA', 'Carbonara di Nola', 1256, 'C'),
('NA', 'Cardito', 1061, 'C'),
('NA', 'Casalnuovo di Napoli', 1064, 'C'),
('NA', 'Casamarciano', 1082, 'C'),
('NA', 'Casamicciola Terme', 1109, 'C'),
('NA', 'Casandrino', 1244, 'C'),
('NA', 'Casavatore', 1279, 'C'),
('NA', 'Casola di Napoli', 1293, 'C'),
('NA', 'Casoria', 1263, 'C'),  -- Quota della casa comunale nel testo 2016: 60 m (qui quella dell'edizione 2011).
('NA', 'Castellammare di Stabia', 1095, 'C'),
('NA', 'Castello di Cisterna', 1021, 'C'),
('NA', 'Cercola', 1105, 'C'),
('NA', 'Cicciano', 1048, 'C'),
('NA', 'Cimitile', 1031, 'C'),
('NA', 'Comiziano', 1259, 'C'),
('NA', 'Crispano', 1030, 'C'),
('NA', 'Ercolano', 969, 'C'),
('NA', 'Forio', 1069, 'C'),
('NA', 'Frattamaggiore', 1008, 'C'),
('NA', 'Frattaminore', 1105, 'C'),
('NA', 'Giugliano in Campania', 1207, 'C'),
('NA', 'Gragnano', 1235, 'C'),
('NA', 'Grumo Nevano', 1023, 'C'),
('NA', 'Ischia', 1044, 'C'),
('NA', 'Lacco Ameno', 1041, 'C'),
('NA', 'Lettere', 1562, 'D'),
('NA', 'Liveri', 1115, 'C'),
('NA', 'Marano di Napoli', 1355, 'C'),
('NA', 'Mariglianella', 1130, 'C'),
('NA', 'Marigliano', 1014, 'C'),
('NA', 'Massa di Somma', 1273, 'C'),  -- Edizione 2011, nota 156: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('NA', 'Massa Lubrense', 1079, 'C'),
('NA', 'Melito di Napoli', 1194, 'C'),
('NA', 'Meta', 1146, 'C'),
('NA', 'Monte di Procida', 1125, 'C'),
('NA', 'Mugnano di Napoli', 1174, 'C'),
('NA', 'Napoli', 1034, 'C'),
('NA', 'Nola', 1021, 'C'),
('NA', 'Ottaviano', 1334, 'C'),
('NA', 'Palma Campania', 1229, 'C'),
('NA', 'Piano di Sorrento', 1121, 'C'),
('NA', 'Pimonte', 1646, 'D'),
('NA', 'Poggiomarino', 1166, 'C'),
('NA', 'Pollena Trocchia', 1297, 'C'),
('NA', 'Pomigliano d''Arco', 1127, 'C'),
('NA', 'Pompei', 1131, 'C'),
('NA', 'Portici', 1028, 'C'),
('NA', 'Pozzuoli', 979, 'C'),
('NA', 'Procida', 1088, 'C'),
('NA', 'Qualiano', 1213, 'C'),
('NA', 'Quarto', 1039, 'C'),
('NA', 'Roccarainola', 1135, 'C'),
('NA', 'San Gennaro Vesuviano', 1204, 'C'),
('NA', 'San Giorgio a Cremano', 1073, 'C'),
('NA', 'San Giuseppe Vesuviano', 1134, 'C'),
('NA', 'San Paolo Bel Sito', 1048, 'C'),
('NA', 'San Sebastiano al Vesuvio', 1273, 'C'),
('NA', 'San Vitaliano', 1014, 'C'),
('NA', 'Sant''Agnello', 1135, 'C'),
('NA', 'Sant''Anastasia', 1216, 'C'),
('NA', 'Sant''Antimo', 1032, 'C'),
('NA', 'Sant''Antonio Abate', 1061, 'C'),
('NA', 'Santa Maria La Carità', 1112, 'C'),
('NA', 'Saviano', 1023, 'C'),
('NA', 'Scisciano', 1016, 'C'),
('NA', 'Serrara Fontana', 1623, 'D'),
('NA', 'Somma Vesuviana', 1241, 'C'),
('NA', 'Sorrento', 1030, 'C'),
('NA', 'Striano', 1147, 'C'),
('NA', 'Terzigno', 1307, 'C'),
('NA', 'Torre Annunziata', 1123, 'C'),
('NA', 'Torre del Greco', 1051, 'C'),
('NA', 'Trecase', 1297, 'C'),
('NA', 'Tufino', 1117, 'C'),
('NA', 'Vico Equense', 1174, 'C'),
('NA', 'Villaricca', 1120, 'C'),
('NA', 'Visciano', 1535, 'D'),
('NA', 'Volla', 1062, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('NO', 'Agrate Conturbia', 2743, 'E'),
('NO', 'Ameno', 2943, 'E'),
('NO', 'Armeno', 2957, 'E'),
('NO', 'Arona', 2580, 'E'),
('NO', 'Barengo', 2597, 'E'),
('NO', 'Bellinzago Novarese', 2659, 'E'),
('NO', 'Biandrate', 2628, 'E'),
('NO', 'Boca', 2810, 'E'),
('NO', 'Bogogno', 2666, 'E'),
('NO', 'Bolzano Novarese', 2821, 'E'),
('NO', 'Borgo Ticino', 2693, 'E'),
('NO', 'Borgolavezzaro', 2458, 'E'),
('NO', 'Borgomanero', 2559, 'E'),
('NO', 'Briga Novarese', 2753, 'E'),
('NO', 'Briona', 2571, 'E'),
('NO', 'Caltignaga', 2688, 'E'),
('NO', 'Cameri', 2666, 'E'),
('NO', 'Carpignano Sesia', 2570, 'E'),
('NO', 'Casalbeltrame', 2616, 'E'),
('NO', 'Casaleggio Novara', 2478, 'E'),
('NO', 'Casalino', 2590, 'E'),
('NO', 'Casalvolone', 2603, 'E'),
('NO', 'Castellazzo Novarese', 2541, 'E'),
('NO', 'Castelletto sopra Ticino', 2598, 'E'),
('NO', 'Cavaglietto', 2607, 'E'),
('NO', 'Cavaglio d''Agogna', 2476, 'E'),
('NO', 'Cavallirio', 2782, 'E'),
('NO', 'Cerano', 2422, 'E'),
('NO', 'Colazza', 2949, 'E'),
('NO', 'Comignago', 2509, 'E'),
('NO', 'Cressa', 2507, 'E'),
('NO', 'Cureggio', 2536, 'E'),
('NO', 'Divignano', 2743, 'E'),
('NO', 'Dormelletto', 2610, 'E'),
('NO', 'Fara Novarese', 2577, 'E'),
('NO', 'Fontaneto d''Agogna', 2498, 'E'),
('NO', 'Galliate', 2655, 'E'),
('NO', 'Garbagna Novarese', 2428, 'E'),
('NO', 'Gargallo', 2824, 'E'),
('NO', 'Gattico', 2802, 'E'),  -- Dal 2019 parte del comune di Gattico-Veruno (fonte: ISTAT, variazioni amministrative dal 1991).
('NO', 'Ghemme', 2473, 'E'),
('NO', 'Gozzano', 2782, 'E'),
('NO', 'Granozzo con Monticello', 2472, 'E'),
('NO', 'Grignasco', 2579, 'E'),
('NO', 'Invorio', 2816, 'E'),
('NO', 'Landiona', 2544, 'E'),
('NO', 'Lesa', 2562, 'E'),
('NO', 'Maggiora', 2676, 'E'),
('NO', 'Mandello Vitta', 2487, 'E'),
('NO', 'Marano Ticino', 2745, 'E'),
('NO', 'Massino Visconti', 2909, 'E'),
('NO', 'Meina', 2583, 'E'),
('NO', 'Mezzomerico', 2650, 'E'),
('NO', 'Miasino', 2909, 'E'),
('NO', 'Momo', 2581, 'E'),
('NO', 'Nebbiuno', 2831, 'E'),
('NO', 'Nibbiola', 2430, 'E'),
('NO', 'Novara', 2463, 'E'),
('NO', 'Oleggio', 2606, 'E'),
('NO', 'Oleggio Castello', 2685, 'E'),
('NO', 'Orta San Giulio', 2687, 'E'),
('NO', 'Paruzzaro', 2739, 'E'),
('NO', 'Pella', 2701, 'E'),
('NO', 'Pettenasco', 2693, 'E'),
('NO', 'Pisano', 2782, 'E'),
('NO', 'Pogno', 2869, 'E'),
('NO', 'Pombia', 2676, 'E'),
('NO', 'Prato Sesia', 2518, 'E'),
('NO', 'Recetto', 2515, 'E'),
('NO', 'Romagnano Sesia', 2509, 'E'),
('NO', 'Romentino', 2646, 'E'),  -- Edizione 2011, nota 36: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('NO', 'San Maurizio d''Opaglio', 2789, 'E'),
('NO', 'San Nazzaro Sesia', 2619, 'E'),
('NO', 'San Pietro Mosezzo', 2458, 'E'),
('NO', 'Sillavengo', 2554, 'E'),
('NO', 'Sizzano', 2453, 'E'),
('NO', 'Soriso', 2892, 'E'),
('NO', 'Sozzago', 2472, 'E'),
('NO', 'Suno', 2631, 'E'),
('NO', 'Terdobbiate', 2471, 'E'),
('NO', 'Tornaco', 2463, 'E'),
('NO', 'Trecate', 2481, 'E'),
('NO', 'Vaprio d''Agogna', 2606, 'E'),
('NO', 'Varallo Pombia', 2694, 'E'),
('NO', 'Veruno', 2769, 'E'),  -- Dal 2019 parte del comune di Gattico-Veruno (fonte: ISTAT, variazioni amministrative dal 1991).
('NO', 'Vespolate', 2464, 'E'),
('NO', 'Vicolungo', 2478, 'E'),
('NO', 'Vinzaglio', 2581, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('NU', 'Aritzo', 2225, 'E'),
('NU', 'Arzana', 1683, 'D'),
('NU', 'Atzara', 1631, 'D'),
('NU', 'Austis', 1923, 'D'),
('NU', 'Bari Sardo', 824, 'B'),
('NU', 'Baunei', 1532, 'D'),
('NU', 'Belvì', 1885, 'D'),  -- Edizione 2011, nota 179: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('NU', 'Birori', 1483, 'D'),
('NU', 'Bitti', 1646, 'D'),
('NU', 'Bolotana', 1636, 'D'),
('NU', 'Borore', 1301, 'C'),
('NU', 'Bortigali', 1636, 'D'),
('NU', 'Cardedu', 822, 'B'),  -- Edizione 2011, nota 180: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('NU', 'Desulo', 2169, 'E'),
('NU', 'Dorgali', 1360, 'C'),
('NU', 'Dualchi', 1270, 'C'),
('NU', 'Elini', 1519, 'D'),
('NU', 'Fonni', 2315, 'E'),
('NU', 'Gadoni', 1940, 'D'),  -- Quota della casa comunale nel testo 2016: 696 m (qui quella dell'edizione 2011).
('NU', 'Gairo', 1929, 'D'),
('NU', 'Galtellì', 846, 'B'),  -- Edizione 2011, nota 181: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('NU', 'Gavoi', 2022, 'D'),
('NU', 'Girasole', 753, 'B'),
('NU', 'Ilbono', 1400, 'C'),
('NU', 'Irgoli', 899, 'B'),
('NU', 'Jerzu', 1467, 'D'),
('NU', 'Lanusei', 1714, 'D'),
('NU', 'Lei', 1493, 'D'),
('NU', 'Loceri', 1094, 'C'),
('NU', 'Loculi', 899, 'B'),
('NU', 'Lodè', 1310, 'C'),
('NU', 'Lodine', 2200, 'E'),  -- Edizione 2011, nota 182: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('NU', 'Lotzorai', 767, 'B'),
('NU', 'Lula', 1600, 'D'),
('NU', 'Macomer', 1580, 'D'),
('NU', 'Mamoiada', 1803, 'D'),
('NU', 'Meana Sardo', 1800, 'D'),  -- Quota della casa comunale nel testo 2016: 600 m (qui quella dell'edizione 2011).
('NU', 'Noragugume', 1126, 'C'),
('NU', 'Nuoro', 1602, 'D'),
('NU', 'Oliena', 1366, 'C'),
('NU', 'Ollolai', 2256, 'E'),
('NU', 'Olzai', 1513, 'D'),
('NU', 'Onanì', 1536, 'D'),  -- Edizione 2011, nota 183: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('NU', 'Onifai', 903, 'C'),
('NU', 'Oniferi', 1492, 'D'),
('NU', 'Orani', 1681, 'D'),
('NU', 'Orgosolo', 1763, 'D'),
('NU', 'Orosei', 887, 'B'),
('NU', 'Orotelli', 1513, 'D'),
('NU', 'Ortueri', 1704, 'D'),
('NU', 'Orune', 1970, 'D'),
('NU', 'Osidda', 1981, 'D'),
('NU', 'Osini', 1862, 'D'),
('NU', 'Ottana', 1208, 'C'),
('NU', 'Ovodda', 1945, 'D'),
('NU', 'Perdasdefogu', 1763, 'D'),
('NU', 'Posada', 892, 'B'),
('NU', 'Sarule', 1841, 'D'),
('NU', 'Silanus', 1507, 'D'),
('NU', 'Sindia', 1580, 'D'),
('NU', 'Siniscola', 922, 'C'),
('NU', 'Sorgono', 1882, 'D'),
('NU', 'Talana', 1866, 'D'),
('NU', 'Tertenia', 1201, 'C'),
('NU', 'Teti', 1950, 'D'),
('NU', 'Tiana', 1672, 'D'),
('NU', 'Tonara', 2259, 'E'),
('NU', 'Torpè', 895, 'B'),
('NU', 'Tortolì', 744, 'B'),
('NU', 'Triei', 971, 'C'),
('NU', 'Ulassai', 2068, 'D'),
('NU', 'Urzulei', 1638, 'D'),
('NU', 'Ussassai', 1784, 'D'),
('NU', 'Villagrande Strisaili', 1895, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('OR', 'Abbasanta', 1380, 'C'),
('OR', 'Aidomaggiore', 1319, 'C'),
('OR', 'Albagiara', 1252, 'C'),
('OR', 'Ales', 1204, 'C'),
('OR', 'Allai', 969, 'C'),
('OR', 'Arborea', 951, 'C'),
('OR', 'Ardauli', 1516, 'D'),
('OR', 'Assolo', 1303, 'C'),
('OR', 'Asuni', 1275, 'C'),
('OR', 'Baradili', 1167, 'C'),
('OR', 'Baratili San Pietro', 1062, 'C'),
('OR', 'Baressa', 1167, 'C'),
('OR', 'Bauladu', 1026, 'C'),
('OR', 'Bidonì', 1297, 'C'),
('OR', 'Bonarcado', 1338, 'C'),
('OR', 'Boroneddu', 1253, 'C'),
('OR', 'Bosa', 744, 'B'),
('OR', 'Busachi', 1387, 'C'),
('OR', 'Cabras', 1143, 'C'),
('OR', 'Cuglieri', 1554, 'D'),
('OR', 'Curcuris', 1159, 'C'),
('OR', 'Flussio', 1260, 'C'),
('OR', 'Fordongianus', 947, 'C'),
('OR', 'Ghilarza', 1348, 'C'),
('OR', 'Gonnoscodina', 1099, 'C'),
('OR', 'Gonnosnò', 1205, 'C'),
('OR', 'Gonnostramatza', 1098, 'C'),
('OR', 'Laconi', 1648, 'D'),
('OR', 'Magomadas', 1174, 'C'),
('OR', 'Marrubiu', 986, 'C'),
('OR', 'Masullas', 1121, 'C'),
('OR', 'Milis', 1069, 'C'),
('OR', 'Modolo', 977, 'C'),
('OR', 'Mogorella', 1316, 'C'),
('OR', 'Mogoro', 1124, 'C'),
('OR', 'Montresta', 1475, 'D'),
('OR', 'Morgongiori', 1426, 'D'),
('OR', 'Narbolia', 1050, 'C'),
('OR', 'Neoneli', 1686, 'D'),
('OR', 'Norbello', 1380, 'C'),
('OR', 'Nughedu Santa Vittoria', 1612, 'D'),
('OR', 'Nurachi', 1055, 'C'),
('OR', 'Nureci', 1406, 'D'),
('OR', 'Ollastra Simaxis', 1006, 'C'),  -- Dal 1991 denominato «Ollastra» (fonte: ISTAT, variazioni amministrative dal 1991).
('OR', 'Oristano', 1059, 'C'),
('OR', 'Palmas Arborea', 1053, 'C'),
('OR', 'Pau', 1380, 'C'),
('OR', 'Paulilatino', 1335, 'C'),
('OR', 'Pompu', 1144, 'C'),
('OR', 'Riola Sardo', 1059, 'C'),
('OR', 'Ruinas', 1436, 'D'),
('OR', 'Sagama', 1313, 'C'),
('OR', 'Samugheo', 1450, 'D'),
('OR', 'San Nicolò d''Arcidano', 972, 'C'),
('OR', 'San Vero Milis', 976, 'C'),
('OR', 'Santa Giusta', 1060, 'C'),
('OR', 'Santu Lussurgiu', 1684, 'D'),
('OR', 'Scano di Montiferro', 1463, 'D'),
('OR', 'Sedilo', 1357, 'C'),
('OR', 'Seneghe', 1367, 'C'),
('OR', 'Senis', 1305, 'C'),
('OR', 'Sennariolo', 1328, 'C'),
('OR', 'Siamaggiore', 1058, 'C'),
('OR', 'Siamanna', 1026, 'C'),
('OR', 'Siapiccia', 1059, 'C'),
('OR', 'Simala', 1154, 'C'),
('OR', 'Simaxis', 1069, 'C'),
('OR', 'Sini', 1303, 'C'),
('OR', 'Siris', 1162, 'C'),
('OR', 'Soddì', 1297, 'C'),  -- Edizione 2011, nota 188: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('OR', 'Solarussa', 1063, 'C'),
('OR', 'Sorradile', 1408, 'D'),  -- Nel testo del PDF il valore GG è «14°8» (lettera O o simbolo ° al posto di uno zero): letto 1408; il testo 2016 ha lo stesso valore.
('OR', 'Suni', 1317, 'C'),
('OR', 'Tadasuni', 1207, 'C'),
('OR', 'Terralba', 988, 'C'),
('OR', 'Tinnura', 1298, 'C'),
('OR', 'Tramatza', 1001, 'C'),
('OR', 'Tresnuraghes', 1340, 'C'),
('OR', 'Ulà Tirso', 1422, 'D'),
('OR', 'Uras', 1006, 'C'),
('OR', 'Usellus', 1347, 'C'),
('OR', 'Villa Sant''Antonio', 1296, 'C'),  -- Edizione 2011, nota 189: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('OR', 'Villa Verde', 1238, 'C'),
('OR', 'Villanova Truschedu', 974, 'C'),
('OR', 'Villaurbana', 1084, 'C'),
('OR', 'Zeddiani', 975, 'C'),
('OR', 'Zerfaliu', 1067, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PA', 'Alia', 1744, 'D'),
('PA', 'Alimena', 1816, 'D'),
('PA', 'Aliminusa', 1326, 'C'),
('PA', 'Altavilla Milicia', 869, 'B'),
('PA', 'Altofonte', 948, 'C'),
('PA', 'Bagheria', 874, 'B'),
('PA', 'Balestrate', 650, 'B'),
('PA', 'Baucina', 1577, 'D'),
('PA', 'Belmonte Mezzagno', 1251, 'C'),
('PA', 'Bisacquino', 1758, 'D'),
('PA', 'Blufi', 1734, 'D'),
('PA', 'Bolognetta', 1207, 'C'),
('PA', 'Bompietro', 1715, 'D'),
('PA', 'Borgetto', 976, 'C'),
('PA', 'Caccamo', 1531, 'D'),
('PA', 'Caltavuturo', 1664, 'D'),
('PA', 'Campofelice di Fitalia', 1813, 'D'),
('PA', 'Campofelice di Roccella', 759, 'B'),
('PA', 'Campofiorito', 1627, 'D'),
('PA', 'Camporeale', 1273, 'C'),
('PA', 'Capaci', 737, 'B'),
('PA', 'Carini', 788, 'B'),
('PA', 'Castelbuono', 1321, 'C'),
('PA', 'Casteldaccia', 879, 'B'),
('PA', 'Castellana sicula', 1835, 'D'),
('PA', 'Castronuovo di Sicilia', 1627, 'D'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Castronovo di Sicilia».
('PA', 'Cefalà Diana', 1546, 'D'),
('PA', 'Cefalù', 702, 'B'),
('PA', 'Cerda', 1050, 'C'),
('PA', 'Chiusa Sclafani', 1770, 'D'),  -- Quota della casa comunale nel testo 2016: 658 m (qui quella dell'edizione 2011).
('PA', 'Ciminna', 1545, 'D'),
('PA', 'Cinisi', 785, 'B'),
('PA', 'Collesano', 1379, 'C'),
('PA', 'Contessa Entellina', 1588, 'D'),
('PA', 'Corleone', 1481, 'D'),
('PA', 'Ficarazzi', 791, 'B'),
('PA', 'Gangi', 2179, 'E'),
('PA', 'Geraci Siculo', 2282, 'E'),
('PA', 'Giardinello', 1012, 'C'),
('PA', 'Giuliana', 1722, 'D'),
('PA', 'Godrano', 1748, 'D'),
('PA', 'Gratteri', 1734, 'D'),
('PA', 'Isnello', 1504, 'D'),
('PA', 'Isola delle Femmine', 631, 'B'),
('PA', 'Lascari', 796, 'B'),
('PA', 'Lercara Friddi', 1574, 'D'),
('PA', 'Marineo', 1522, 'D'),
('PA', 'Mezzojuso', 1526, 'D'),
('PA', 'Misilmeri', 897, 'B'),
('PA', 'Monreale', 1033, 'C'),
('PA', 'Montelepre', 1058, 'C'),
('PA', 'Montemaggiore Belsito', 1430, 'D'),
('PA', 'Palazzo Adriano', 1716, 'D'),
('PA', 'Palermo', 751, 'B'),
('PA', 'Partinico', 796, 'B'),
('PA', 'Petralia Soprana', 2382, 'E'),
('PA', 'Petralia Sottana', 2162, 'E'),
('PA', 'Piana degli Albanesi', 1711, 'D'),
('PA', 'Polizzi Generosa', 2037, 'D'),
('PA', 'Pollina', 1800, 'D'),
('PA', 'Prizzi', 2304, 'E'),
('PA', 'Roccamena', 1346, 'C'),
('PA', 'Roccapalumba', 1457, 'D'),
('PA', 'San Cipirello', 1203, 'C'),
('PA', 'San Giuseppe Jato', 1317, 'C'),
('PA', 'San Mauro Castelverde', 2240, 'E'),
('PA', 'Santa Cristina Gela', 1719, 'D'),
('PA', 'Santa Flavia', 796, 'B'),
('PA', 'Sciara', 1047, 'C'),
('PA', 'Scillato', 1009, 'C'),
('PA', 'Sclafani Bagni', 1927, 'D'),
('PA', 'Termini Imerese', 864, 'B'),
('PA', 'Terrasini', 720, 'B'),
('PA', 'Torretta', 1056, 'C'),
('PA', 'Trabia', 735, 'B'),
('PA', 'Trappeto', 681, 'B'),
('PA', 'Ustica', 717, 'B'),
('PA', 'Valledolmo', 1786, 'D'),
('PA', 'Ventimiglia di Sicilia', 1561, 'D'),
('PA', 'Vicari', 1719, 'D'),
('PA', 'Villabate', 766, 'B'),
('PA', 'Villafrati', 1395, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PC', 'Agazzano', 2695, 'E'),
('PC', 'Alseno', 2605, 'E'),
('PC', 'Besenzone', 2518, 'E'),
('PC', 'Bettola', 2878, 'E'),
('PC', 'Bobbio', 2802, 'E'),  -- Edizione 2011, nota 110: Così sostituito dal D.M. 31 maggio 2001 (Gazz. Uff. 7 luglio 2001, n. 156).
('PC', 'Borgonovo Val Tidone', 2603, 'E'),
('PC', 'Cadeo', 2620, 'E'),
('PC', 'Calendasco', 2707, 'E'),
('PC', 'Caminata', 2816, 'E'),  -- Dal 2018 parte del comune di Alta Val Tidone (fonte: ISTAT, variazioni amministrative dal 1991).
('PC', 'Caorso', 2511, 'E'),
('PC', 'Carpaneto Piacentino', 2682, 'E'),
('PC', 'Castel San Giovanni', 2552, 'E'),
('PC', 'Castell''Arquato', 2750, 'E'),
('PC', 'Castelvetro Piacentino', 2381, 'E'),
('PC', 'Cerignale', 3385, 'F'),
('PC', 'Coli', 3274, 'F'),
('PC', 'Corte Brugnatella', 2902, 'E'),  -- Edizione 2011, nota 111: Così sostituito dal D.M. 31 maggio 2001 (Gazz. Uff. 7 luglio 2001, n. 156).
('PC', 'Cortemaggiore', 2652, 'E'),
('PC', 'Farini', 2893, 'E'),
('PC', 'Ferriere', 3258, 'F'),
('PC', 'Fiorenzuola d''Arda', 2559, 'E'),
('PC', 'Gazzola', 2635, 'E'),
('PC', 'Gossolengo', 2574, 'E'),
('PC', 'Gragnano Trebbiense', 2563, 'E'),
('PC', 'Gropparello', 2911, 'E'),
('PC', 'Lugagnano Val d''Arda', 2740, 'E'),
('PC', 'Monticelli d''Ongina', 2535, 'E'),
('PC', 'Morfasso', 3265, 'F'),
('PC', 'Nibbiano', 2714, 'E'),  -- Dal 2018 parte del comune di Alta Val Tidone (fonte: ISTAT, variazioni amministrative dal 1991).
('PC', 'Ottone', 2737, 'E'),  -- Edizione 2011, nota 112: Così sostituito dal D.M. 13 settembre 2001 (Gazz. Uff. 9 novembre 2001, n. 261).
('PC', 'Pecorara', 3070, 'F'),  -- Dal 2018 parte del comune di Alta Val Tidone (fonte: ISTAT, variazioni amministrative dal 1991).
('PC', 'Piacenza', 2715, 'E'),
('PC', 'Pianello Val Tidone', 2703, 'E'),
('PC', 'Piozzano', 2741, 'E'),
('PC', 'Podenzano', 2687, 'E'),
('PC', 'Ponte dell''Olio', 2734, 'E'),
('PC', 'Pontenure', 2670, 'E'),
('PC', 'Rivergaro', 2636, 'E'),
('PC', 'Rottofreno', 2720, 'E'),
('PC', 'San Giorgio Piacentino', 2668, 'E'),
('PC', 'San Pietro in Cerro', 2513, 'E'),
('PC', 'Sarmato', 2552, 'E'),
('PC', 'Travo', 2673, 'E'),
('PC', 'Vernasca', 2979, 'E'),
('PC', 'Vigolzone', 2668, 'E'),
('PC', 'Villanova sull''Arda', 2385, 'E'),
('PC', 'Zerba', 3449, 'F'),
('PC', 'Ziano Piacentino', 2739, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PD', 'Abano Terme', 2383, 'E'),
('PD', 'Agna', 2361, 'E'),
('PD', 'Albignasego', 2383, 'E'),
('PD', 'Anguillara Veneta', 2466, 'E'),
('PD', 'Arquà Petrarca', 2344, 'E'),
('PD', 'Arre', 2466, 'E'),
('PD', 'Arzergrande', 2313, 'E'),
('PD', 'Bagnoli di Sopra', 2466, 'E'),
('PD', 'Baone', 2487, 'E'),
('PD', 'Barbona', 2436, 'E'),
('PD', 'Battaglia Terme', 2344, 'E'),
('PD', 'Boara Pisani', 2466, 'E'),
('PD', 'Borgoricco', 2399, 'E'),
('PD', 'Bovolenta', 2383, 'E'),
('PD', 'Brugine', 2360, 'E'),
('PD', 'Cadoneghe', 2383, 'E'),
('PD', 'Campo San Martino', 2344, 'E'),
('PD', 'Campodarsego', 2383, 'E'),
('PD', 'Campodoro', 2383, 'E'),
('PD', 'Camposampiero', 2431, 'E'),
('PD', 'Candiana', 2386, 'E'),
('PD', 'Carceri', 2421, 'E'),
('PD', 'Carmignano di Brenta', 2385, 'E'),
('PD', 'Carrara San Giorgio', 2344, 'E'),  -- Dal 1995 parte del comune di Due Carrare (fonte: ISTAT, variazioni amministrative dal 1991).
('PD', 'Carrara Santo Stefano', 2344, 'E'),  -- Dal 1995 parte del comune di Due Carrare (fonte: ISTAT, variazioni amministrative dal 1991).
('PD', 'Cartura', 2344, 'E'),
('PD', 'Casale di Scodosia', 2421, 'E'),
('PD', 'Casalserugo', 2383, 'E'),
('PD', 'Castelbaldo', 2355, 'E'),
('PD', 'Cervarese Santa Croce', 2383, 'E'),
('PD', 'Cinto Euganeo', 2421, 'E'),
('PD', 'Cittadella', 2386, 'E'),
('PD', 'Codevigo', 2313, 'E'),
('PD', 'Conselve', 2466, 'E'),
('PD', 'Correzzola', 2313, 'E'),
('PD', 'Curtarolo', 2383, 'E'),
('PD', 'Este', 2436, 'E'),
('PD', 'Fontaniva', 2431, 'E'),
('PD', 'Galliera Veneta', 2431, 'E'),
('PD', 'Galzignano Terme', 2418, 'E'),
('PD', 'Gazzo', 2385, 'E'),
('PD', 'Grantorto', 2401, 'E'),
('PD', 'Granze', 2410, 'E'),
('PD', 'Legnaro', 2383, 'E'),
('PD', 'Limena', 2383, 'E'),
('PD', 'Loreggia', 2431, 'E'),
('PD', 'Lozzo Atestino', 2487, 'E'),
('PD', 'Maserà di Padova', 2383, 'E'),
('PD', 'Masi', 2355, 'E'),
('PD', 'Massanzago', 2421, 'E'),
('PD', 'Megliadino San Fidenzio', 2487, 'E'),  -- Dal 2018 parte del comune di Borgo Veneto (fonte: ISTAT, variazioni amministrative dal 1991).
('PD', 'Megliadino San Vitale', 2421, 'E'),
('PD', 'Merlara', 2421, 'E'),
('PD', 'Mestrino', 2383, 'E'),
('PD', 'Monselice', 2411, 'E'),
('PD', 'Montagnana', 2487, 'E'),
('PD', 'Montegrotto Terme', 2383, 'E'),
('PD', 'Noventa Padovana', 2383, 'E'),
('PD', 'Ospedaletto Euganeo', 2487, 'E'),
('PD', 'Padova', 2383, 'E'),
('PD', 'Pernumia', 2383, 'E'),
('PD', 'Piacenza d''Adige', 2355, 'E'),
('PD', 'Piazzola sul Brenta', 2383, 'E'),
('PD', 'Piombino Dese', 2421, 'E'),
('PD', 'Piove di Sacco', 2360, 'E'),
('PD', 'Polverara', 2383, 'E'),
('PD', 'Ponso', 2421, 'E'),
('PD', 'Ponte San Nicolò', 2383, 'E'),
('PD', 'Pontelongo', 2360, 'E'),
('PD', 'Pozzonovo', 2466, 'E'),
('PD', 'Rovolon', 2368, 'E'),
('PD', 'Rubano', 2383, 'E'),
('PD', 'Saccolongo', 2344, 'E'),
('PD', 'Saletto', 2487, 'E'),  -- Dal 2018 parte del comune di Borgo Veneto (fonte: ISTAT, variazioni amministrative dal 1991).
('PD', 'San Giorgio delle Pertiche', 2383, 'E'),
('PD', 'San Giorgio in Bosco', 2431, 'E'),
('PD', 'San Martino di Lupari', 2431, 'E'),
('PD', 'San Pietro in Gu', 2385, 'E'),
('PD', 'San Pietro Viminario', 2411, 'E'),
('PD', 'Sant''Angelo di Piove di Sacco', 2383, 'E'),
('PD', 'Sant''Elena', 2466, 'E'),
('PD', 'Sant''Urbano', 2355, 'E'),
('PD', 'Santa Giustina in Colle', 2399, 'E'),
('PD', 'Santa Margherita d''Adige', 2487, 'E'),  -- Dal 2018 parte del comune di Borgo Veneto (fonte: ISTAT, variazioni amministrative dal 1991).
('PD', 'Saonara', 2423, 'E'),
('PD', 'Selvazzano Dentro', 2383, 'E'),
('PD', 'Solesino', 2466, 'E'),
('PD', 'Stanghella', 2466, 'E'),
('PD', 'Teolo', 2383, 'E'),
('PD', 'Terrassa Padovana', 2383, 'E'),
('PD', 'Tombolo', 2431, 'E'),
('PD', 'Torreglia', 2383, 'E'),
('PD', 'Trebaseleghe', 2412, 'E'),
('PD', 'Tribano', 2466, 'E'),
('PD', 'Urbana', 2421, 'E'),
('PD', 'Veggiano', 2344, 'E'),
('PD', 'Vescovana', 2466, 'E'),
('PD', 'Vighizzolo d''Este', 2421, 'E'),
('PD', 'Vigodarzere', 2383, 'E'),
('PD', 'Vigonza', 2423, 'E'),
('PD', 'Villa del Conte', 2431, 'E'),
('PD', 'Villa Estense', 2436, 'E'),
('PD', 'Villafranca Padovana', 2368, 'E'),
('PD', 'Villanova di Camposampiero', 2467, 'E'),
('PD', 'Vo', 2487, 'E');  -- Edizione 2011, nota 89: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PE', 'Abbateggio', 1949, 'D'),
('PE', 'Alanno', 1719, 'D'),
('PE', 'Bolognano', 1672, 'D'),
('PE', 'Brittoli', 2446, 'E'),
('PE', 'Bussi sul Tirino', 1789, 'D'),
('PE', 'Cappelle sul Tavo', 1454, 'D'),
('PE', 'Caramanico Terme', 2251, 'E'),
('PE', 'Carpineto della Nora', 2078, 'D'),
('PE', 'Castiglione a Casauria', 1798, 'D'),
('PE', 'Catignano', 1806, 'D'),
('PE', 'Cepagatti', 1489, 'D'),
('PE', 'Città Sant''Angelo', 1748, 'D'),
('PE', 'Civitaquana', 2100, 'D'),
('PE', 'Civitella Casanova', 1874, 'D'),
('PE', 'Collecorvino', 1652, 'D'),
('PE', 'Corvara', 2214, 'E'),
('PE', 'Cugnoli', 1755, 'D'),
('PE', 'Elice', 1661, 'D'),
('PE', 'Farindola', 2070, 'D'),
('PE', 'Lettomanoppello', 1828, 'D'),
('PE', 'Loreto Aprutino', 1699, 'D'),
('PE', 'Manoppello', 1644, 'D'),
('PE', 'Montebello di Bertona', 2198, 'E'),
('PE', 'Montesilvano', 1720, 'D'),  -- Edizione 2011, nota 151: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('PE', 'Moscufo', 1429, 'D'),
('PE', 'Nocciano', 1710, 'D'),
('PE', 'Penne', 1811, 'D'),
('PE', 'Pescara', 1718, 'D'),
('PE', 'Pescosansonesco', 2085, 'D'),
('PE', 'Pianella', 1414, 'D'),
('PE', 'Picciano', 1526, 'D'),
('PE', 'Pietranico', 2161, 'E'),
('PE', 'Popoli', 1653, 'D'),
('PE', 'Roccamorice', 2055, 'D'),
('PE', 'Rosciano', 1621, 'D'),
('PE', 'Salle', 1949, 'D'),
('PE', 'San Valentino in Abruzzo Citeriore', 1960, 'D'),
('PE', 'Sant''Eufemia a Maiella', 2644, 'E'),
('PE', 'Scafa', 1433, 'D'),
('PE', 'Serramonacesca', 1693, 'D'),
('PE', 'Spoltore', 1549, 'D'),
('PE', 'Tocco da Casauria', 1807, 'D'),
('PE', 'Torre de'' Passeri', 1530, 'D'),
('PE', 'Turrivalignani', 1727, 'D'),
('PE', 'Vicoli', 1927, 'D'),
('PE', 'Villa Celiera', 2348, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PG', 'Assisi', 2198, 'E'),
('PG', 'Bastia', 1994, 'D'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Bastia Umbra».
('PG', 'Bettona', 2149, 'E'),
('PG', 'Bevagna', 2004, 'D'),
('PG', 'Campello sul Clitunno', 2085, 'D'),
('PG', 'Cannara', 1985, 'D'),
('PG', 'Cascia', 2452, 'E'),
('PG', 'Castel Ritaldi', 2109, 'E'),
('PG', 'Castiglione del Lago', 2099, 'D'),
('PG', 'Cerreto di Spoleto', 2355, 'E'),
('PG', 'Citerna', 2277, 'E'),
('PG', 'Città della Pieve', 2306, 'E'),
('PG', 'Città di Castello', 2347, 'E'),
('PG', 'Collazzone', 2266, 'E'),
('PG', 'Corciano', 2204, 'E'),
('PG', 'Costacciaro', 2403, 'E'),
('PG', 'Deruta', 2013, 'D'),
('PG', 'Foligno', 1899, 'D'),
('PG', 'Fossato di Vico', 2382, 'E'),
('PG', 'Fratta Todina', 1915, 'D'),
('PG', 'Giano dell''Umbria', 2344, 'E'),
('PG', 'Gualdo Cattaneo', 2243, 'E'),
('PG', 'Gualdo Tadino', 2334, 'E'),
('PG', 'Gubbio', 2357, 'E'),
('PG', 'Lisciano Niccone', 2109, 'E'),  -- Edizione 2011, nota 129: Così sostituito dal D.M. 20 aprile 2001 (Gazz. Uff. 21 maggio 2001, n. 116).
('PG', 'Magione', 2094, 'D'),
('PG', 'Marsciano', 1978, 'D'),
('PG', 'Massa Martana', 2262, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Massa Artana»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Massa Martana».
('PG', 'Monte Castello di Vibio', 2215, 'E'),
('PG', 'Monte Santa Maria Tiberina', 2487, 'E'),
('PG', 'Montefalco', 2269, 'E'),
('PG', 'Monteleone di Spoleto', 2914, 'E'),
('PG', 'Montone', 2279, 'E'),
('PG', 'Nocera Umbra', 2318, 'E'),
('PG', 'Norcia', 2608, 'E'),
('PG', 'Paciano', 2187, 'E'),
('PG', 'Panicale', 2228, 'E'),
('PG', 'Passignano sul Trasimeno', 2084, 'D'),
('PG', 'Perugia', 2289, 'E'),
('PG', 'Piegaro', 2152, 'E'),
('PG', 'Pietralunga', 2364, 'E'),
('PG', 'Poggiodomo', 2910, 'E'),
('PG', 'Preci', 2394, 'E'),
('PG', 'San Giustino', 2132, 'E'),
('PG', 'Sant''Anatolia di Narco', 2124, 'E'),
('PG', 'Scheggia e Pascelupo', 2416, 'E'),
('PG', 'Scheggino', 2076, 'D'),
('PG', 'Sellano', 2312, 'E'),
('PG', 'Sigillo', 2287, 'E'),
('PG', 'Spello', 2075, 'D'),
('PG', 'Spoleto', 2427, 'E'),
('PG', 'Todi', 2193, 'E'),
('PG', 'Torgiano', 2014, 'D'),
('PG', 'Trevi', 2208, 'E'),
('PG', 'Tuoro sul Trasimeno', 2104, 'E'),
('PG', 'Umbertide', 2192, 'E'),
('PG', 'Valfabbrica', 2084, 'D'),
('PG', 'Vallo di Nera', 2128, 'E'),
('PG', 'Valtopina', 2162, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PI', 'Bientina', 1856, 'D'),
('PI', 'Buti', 1674, 'D'),
('PI', 'Calci', 1628, 'D'),
('PI', 'Calcinaia', 1864, 'D'),
('PI', 'Capannoli', 1650, 'D'),
('PI', 'Casale Marittimo', 1843, 'D'),
('PI', 'Casciana Terme', 1747, 'D'),  -- Dal 2014 parte del comune di Casciana Terme Lari (fonte: ISTAT, variazioni amministrative dal 1991).
('PI', 'Cascina', 1853, 'D'),
('PI', 'Castelfranco di Sotto', 1864, 'D'),
('PI', 'Castellina Marittima', 2054, 'D'),
('PI', 'Castelnuovo di Val di Cecina', 2144, 'E'),
('PI', 'Chianni', 1955, 'D'),
('PI', 'Crespina', 1696, 'D'),  -- Dal 2014 parte del comune di Crespina Lorenzana (fonte: ISTAT, variazioni amministrative dal 1991).
('PI', 'Fauglia', 1682, 'D'),
('PI', 'Guardistallo', 1927, 'D'),
('PI', 'Lajatico', 1831, 'D'),
('PI', 'Lari', 1754, 'D'),  -- Dal 2014 parte del comune di Casciana Terme Lari (fonte: ISTAT, variazioni amministrative dal 1991).
('PI', 'Lorenzana', 1750, 'D'),  -- Dal 2014 parte del comune di Crespina Lorenzana (fonte: ISTAT, variazioni amministrative dal 1991).
('PI', 'Montecatini Val di Cecina', 2107, 'E'),
('PI', 'Montescudaio', 1879, 'D'),
('PI', 'Monteverdi Marittimo', 2039, 'D'),
('PI', 'Montopoli in Val d''Arno', 1714, 'D'),
('PI', 'Orciano Pisano', 1743, 'D'),
('PI', 'Palaia', 1877, 'D'),
('PI', 'Peccioli', 1772, 'D'),
('PI', 'Pisa', 1694, 'D'),
('PI', 'Pomarance', 1874, 'D'),
('PI', 'Ponsacco', 1874, 'D'),
('PI', 'Pontedera', 1861, 'D'),
('PI', 'Riparbella', 1845, 'D'),
('PI', 'San Giuliano Terme', 1696, 'D'),
('PI', 'San Miniato', 1513, 'D'),
('PI', 'Santa Croce sull''Arno', 1866, 'D'),
('PI', 'Santa Luce', 1824, 'D'),
('PI', 'Santa Maria a Monte', 1916, 'D'),
('PI', 'Terricciola', 1819, 'D'),
('PI', 'Vecchiano', 1600, 'D'),
('PI', 'Vicopisano', 1858, 'D'),
('PI', 'Volterra', 2217, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PN', 'Andreis', 3154, 'F'),
('PN', 'Arba', 2736, 'E'),
('PN', 'Arzene', 2502, 'E'),  -- Dal 2015 parte del comune di Valvasone Arzene (fonte: ISTAT, variazioni amministrative dal 1991).
('PN', 'Aviano', 2417, 'E'),
('PN', 'Azzano Decimo', 2552, 'E'),
('PN', 'Barcis', 3148, 'F'),
('PN', 'Brugnera', 2445, 'E'),
('PN', 'Budoia', 2371, 'E'),
('PN', 'Caneva', 2451, 'E'),
('PN', 'Casarsa della Delizia', 2495, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Casarza della Delizia»; l'elenco ISTAT scrive «Casarsa della Delizia» (il testo 2016 ripete il refuso).
('PN', 'Castelnovo del Friuli', 2818, 'E'),
('PN', 'Cavasso Nuovo', 2881, 'E'),
('PN', 'Chions', 2665, 'E'),
('PN', 'Cimolais', 3639, 'F'),
('PN', 'Claut', 3572, 'F'),
('PN', 'Clauzetto', 3389, 'F'),
('PN', 'Cordenons', 2496, 'E'),
('PN', 'Cordovado', 2664, 'E'),
('PN', 'Erto e Casso', 3757, 'F'),
('PN', 'Fanna', 2834, 'E'),
('PN', 'Fiume Veneto', 2452, 'E'),
('PN', 'Fontanafredda', 2367, 'E'),
('PN', 'Frisanco', 3235, 'F'),
('PN', 'Maniago', 2850, 'E'),
('PN', 'Meduno', 2904, 'E'),
('PN', 'Montereale Valcellina', 2911, 'E'),
('PN', 'Morsano al Tagliamento', 2662, 'E'),
('PN', 'Pasiano di Pordenone', 2551, 'E'),
('PN', 'Pinzano al Tagliamento', 2750, 'E'),
('PN', 'Polcenigo', 2461, 'E'),
('PN', 'Porcia', 2468, 'E'),
('PN', 'Pordenone', 2459, 'E'),
('PN', 'Prata di Pordenone', 2449, 'E'),
('PN', 'Pravisdomini', 2547, 'E'),
('PN', 'Roveredo in Piano', 2403, 'E'),
('PN', 'Sacile', 2461, 'E'),
('PN', 'San Giorgio della Richinvelda', 2544, 'E'),
('PN', 'San Martino al Tagliamento', 2517, 'E'),
('PN', 'San Quirino', 2437, 'E'),
('PN', 'San Vito al Tagliamento', 2581, 'E'),
('PN', 'Sequals', 2712, 'E'),
('PN', 'Sesto al Reghena', 2661, 'E'),
('PN', 'Spilimbergo', 2626, 'E'),
('PN', 'Tramonti di Sopra', 3149, 'F'),
('PN', 'Tramonti di Sotto', 3053, 'F'),
('PN', 'Travesio', 2746, 'E'),
('PN', 'Vajont', 2857, 'E'),
('PN', 'Valvasone', 2496, 'E'),  -- Dal 2015 parte del comune di Valvasone Arzene (fonte: ISTAT, variazioni amministrative dal 1991).
('PN', 'Vito d''Asio', 2962, 'F'),  -- Edizione 2011, nota 96: Così sostituito dal D.M. 27 dicembre 2002 (Gazz. Uff. 13 febbraio 2003, n. 36). Zona F come nel decreto, benché 2962 GG rientrino nella fascia della zona E.
('PN', 'Vivaro', 2597, 'E'),
('PN', 'Zoppola', 2481, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PO', 'Cantagallo', 2960, 'E'),
('PO', 'Carmignano', 2053, 'D'),
('PO', 'Montemurlo', 1792, 'D'),
('PO', 'Poggio a Caiano', 1732, 'D'),
('PO', 'Prato', 1668, 'D'),
('PO', 'Vaiano', 1993, 'D'),
('PO', 'Vernio', 2190, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PR', 'Albareto', 3015, 'F'),
('PR', 'Bardi', 3257, 'F'),
('PR', 'Bedonia', 3000, 'E'),
('PR', 'Berceto', 3317, 'F'),
('PR', 'Bore', 3522, 'F'),
('PR', 'Borgo Val di Taro', 2983, 'E'),
('PR', 'Busseto', 2508, 'E'),
('PR', 'Calestano', 2991, 'E'),
('PR', 'Collecchio', 2600, 'E'),
('PR', 'Colorno', 2494, 'E'),
('PR', 'Compiano', 3024, 'F'),
('PR', 'Corniglio', 3429, 'F'),
('PR', 'Felino', 2694, 'E'),
('PR', 'Fidenza', 2503, 'E'),
('PR', 'Fontanellato', 2488, 'E'),
('PR', 'Fontevivo', 2610, 'E'),
('PR', 'Fornovo di Taro', 2602, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Fornoro di Taro»; l'elenco ISTAT scrive «Fornovo di Taro» (il testo 2016 ripete il refuso).
('PR', 'Langhirano', 2796, 'E'),
('PR', 'Lesignano de'' Bagni', 2780, 'E'),
('PR', 'Medesano', 2631, 'E'),
('PR', 'Mezzani', 2439, 'E'),  -- Riga assente nell'edizione 2011 (pagina 79: tra Medesano e Monchio delle Corti non c'è); presa dal testo consolidato 2016. Dal 2019 parte del comune di Sorbolo Mezzani (fonte: ISTAT, variazioni amministrative dal 1991).
('PR', 'Monchio delle Corti', 3595, 'F'),
('PR', 'Montechiarugolo', 2626, 'E'),
('PR', 'Neviano degli Arduini', 3119, 'F'),
('PR', 'Noceto', 2638, 'E'),
('PR', 'Palanzano', 3432, 'F'),
('PR', 'Parma', 2502, 'E'),
('PR', 'Pellegrino Parmense', 2982, 'E'),
('PR', 'Polesine Parmense', 2377, 'E'),  -- Dal 2016 parte del comune di Polesine Zibello (fonte: ISTAT, variazioni amministrative dal 1991).
('PR', 'Roccabianca', 2498, 'E'),
('PR', 'Sala Baganza', 2664, 'E'),
('PR', 'Salsomaggiore Terme', 2601, 'E'),
('PR', 'San Secondo Parmense', 2506, 'E'),
('PR', 'Sissa', 2498, 'E'),  -- Dal 2014 parte del comune di Sissa Trecasali (fonte: ISTAT, variazioni amministrative dal 1991).
('PR', 'Solignano', 2754, 'E'),
('PR', 'Soragna', 2517, 'E'),
('PR', 'Sorbolo', 2359, 'E'),  -- Dal 2019 parte del comune di Sorbolo Mezzani (fonte: ISTAT, variazioni amministrative dal 1991).
('PR', 'Terenzo', 3150, 'F'),
('PR', 'Tizzano Val Parma', 3499, 'F'),
('PR', 'Tornolo', 3251, 'F'),
('PR', 'Torrile', 2469, 'E'),
('PR', 'Traversetolo', 2682, 'E'),
('PR', 'Trecasali', 2499, 'E'),  -- Dal 2014 parte del comune di Sissa Trecasali (fonte: ISTAT, variazioni amministrative dal 1991).
('PR', 'Valmozzola', 3180, 'F'),
('PR', 'Varano de'' Melegari', 2700, 'E'),
('PR', 'Varsi', 2984, 'E'),
('PR', 'Zibello', 2376, 'E');  -- Dal 2016 parte del comune di Polesine Zibello (fonte: ISTAT, variazioni amministrative dal 1991).
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PT', 'Abetone', 4130, 'F'),  -- Dal 2017 parte del comune di Abetone Cutigliano (fonte: ISTAT, variazioni amministrative dal 1991).
('PT', 'Agliana', 1737, 'D'),
('PT', 'Buggiano', 1812, 'D'),
('PT', 'Chiesina Uzzanese', 1695, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Chiesa Uzzanese»; l'elenco ISTAT scrive «Chiesina Uzzanese» (il testo 2016 ripete il refuso).
('PT', 'Cutigliano', 2901, 'E'),  -- Edizione 2011, nota 121: Così sostituito dal D.M. 16 dicembre 2002 (Gazz. Uff. 28 gennaio 2003, n. 22). Dal 2017 parte del comune di Abetone Cutigliano (fonte: ISTAT, variazioni amministrative dal 1991).
('PT', 'Lamporecchio', 1705, 'D'),
('PT', 'Larciano', 1694, 'D'),
('PT', 'Marliana', 2503, 'E'),
('PT', 'Massa e Cozzile', 2509, 'E'),  -- Edizione 2011, nota 122: Così sostituito dal D.M. 6 novembre 2001 (Gazz. Uff. 18 dicembre 2001, n. 293).
('PT', 'Monsummano Terme', 1695, 'D'),
('PT', 'Montale', 1811, 'D'),
('PT', 'Montecatini Terme', 1762, 'D'),
('PT', 'Pescia', 1877, 'D'),
('PT', 'Pieve a Nievole', 1708, 'D'),
('PT', 'Pistoia', 1885, 'D'),
('PT', 'Piteglio', 2933, 'E'),  -- Edizione 2011, nota 123: Così sostituito dal D.M. 20 dicembre 2002 (Gazz. Uff. 13 febbraio 2003, n. 36). Dal 2017 parte del comune di San Marcello Piteglio (fonte: ISTAT, variazioni amministrative dal 1991).
('PT', 'Ponte Buggianese', 1691, 'D'),
('PT', 'Quarrata', 1691, 'D'),
('PT', 'Sambuca Pistoiese', 2594, 'E'),
('PT', 'San Marcello Pistoiese', 2813, 'E'),  -- Edizione 2011, nota 124: Così sostituito dal D.M. 11 dicembre 2002 (Gazz. Uff. 8 gennaio 2003, n. 5). Dal 2017 parte del comune di San Marcello Piteglio (fonte: ISTAT, variazioni amministrative dal 1991).
('PT', 'Serravalle Pistoiese', 2010, 'D'),
('PT', 'Uzzano', 1837, 'D');  -- Edizione 2011, nota 125: Così sostituito prima dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242) e poi dal D.M. 6 novembre 2001 (Gazz. Uff. 18 dicembre 2001, n. 293).
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PU', 'Acqualagna', 2237, 'E'),
('PU', 'Apecchio', 2543, 'E'),
('PU', 'Auditore', 2290, 'E'),  -- Dal 2019 parte del comune di Sassocorvaro Auditore (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Barchi', 2330, 'E'),  -- Dal 2017 parte del comune di Terre Roveresche (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Belforte all''Isauro', 2350, 'E'),
('PU', 'Borgo Pace', 2523, 'E'),
('PU', 'Cagli', 2295, 'E'),
('PU', 'Cantiano', 2363, 'E'),
('PU', 'Carpegna', 2874, 'E'),
('PU', 'Cartoceto', 2250, 'E'),
('PU', 'Colbordolo', 2309, 'E'),  -- Dal 2014 parte del comune di Vallefoglia (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Fano', 2130, 'E'),
('PU', 'Fermignano', 2233, 'E'),
('PU', 'Fossombrone', 2167, 'E'),
('PU', 'Fratte Rosa', 2411, 'E'),
('PU', 'Frontino', 2492, 'E'),
('PU', 'Frontone', 2256, 'E'),
('PU', 'Gabicce Mare', 2114, 'E'),
('PU', 'Gradara', 2186, 'E'),
('PU', 'Isola del Piano', 2242, 'E'),
('PU', 'Lunano', 2312, 'E'),
('PU', 'Macerata Feltria', 2331, 'E'),
('PU', 'Mercatello sul Metauro', 2491, 'E'),
('PU', 'Mercatino Conca', 2294, 'E'),
('PU', 'Mombaroccio', 2331, 'E'),
('PU', 'Mondavio', 2298, 'E'),
('PU', 'Mondolfo', 2188, 'E'),
('PU', 'Monte Cerignone', 2499, 'E'),
('PU', 'Monte Porzio', 2157, 'E'),
('PU', 'Montecalvo in Foglia', 2351, 'E'),
('PU', 'Monteciccardo', 2382, 'E'),  -- Dal 2020 parte del comune di Pesaro (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Montefelcino', 2282, 'E'),
('PU', 'Montegrimano', 2422, 'E'),  -- Dal 2002 denominato «Monte Grimano Terme» (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Montelabbate', 2144, 'E'),
('PU', 'Montemaggiore al Metauro', 2231, 'E'),  -- Dal 2017 parte del comune di Colli al Metauro (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Orciano di Pesaro', 2285, 'E'),  -- Dal 2017 parte del comune di Terre Roveresche (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Peglio', 2504, 'E'),
('PU', 'Pergola', 2264, 'E'),  -- Edizione 2011, nota 130: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('PU', 'Pesaro', 2083, 'D'),
('PU', 'Petriano', 2336, 'E'),
('PU', 'Piagge', 2234, 'E'),  -- Dal 2017 parte del comune di Terre Roveresche (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Piandimeleto', 2330, 'E'),
('PU', 'Pietrarubbia', 2535, 'E'),
('PU', 'Piobbico', 2346, 'E'),
('PU', 'Saltara', 2201, 'E'),  -- Dal 2017 parte del comune di Colli al Metauro (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'San Costanzo', 2193, 'E'),
('PU', 'San Giorgio di Pesaro', 2234, 'E'),  -- Dal 2017 parte del comune di Terre Roveresche (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'San Lorenzo in Campo', 2241, 'E'),
('PU', 'Sant''Angelo in Lizzola', 2298, 'E'),  -- Dal 2014 parte del comune di Vallefoglia (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Sant''Angelo in Vado', 2434, 'E'),
('PU', 'Sant''Ippolito', 2271, 'E'),  -- Edizione 2011, nota 131: Così sostituito dal D.M. 3 aprile 2001 (Gazz. Uff. 15 maggio 2001, n. 111).
('PU', 'Sassocorvaro', 2336, 'E'),  -- Dal 2019 parte del comune di Sassocorvaro Auditore (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Serra Sant''Abbondio', 2356, 'E'),
('PU', 'Serrungarina', 2241, 'E'),  -- Dal 2017 parte del comune di Colli al Metauro (fonte: ISTAT, variazioni amministrative dal 1991).
('PU', 'Tavoleto', 2333, 'E'),
('PU', 'Tavullia', 2209, 'E'),
('PU', 'Urbania', 2293, 'E'),
('PU', 'Urbino', 2545, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PV', 'Alagna', 2619, 'E'),
('PV', 'Albaredo Arnaboldi', 2628, 'E'),
('PV', 'Albonese', 2673, 'E'),
('PV', 'Albuzzano', 2628, 'E'),
('PV', 'Arena Po', 2628, 'E'),
('PV', 'Badia Pavese', 2664, 'E'),
('PV', 'Bagnaria', 2911, 'E'),
('PV', 'Barbianello', 2628, 'E'),
('PV', 'Bascapè', 2557, 'E'),
('PV', 'Bastida de'' Dossi', 2619, 'E'),  -- Dal 2014 parte del comune di Cornale e Bastida (fonte: ISTAT, variazioni amministrative dal 1991).
('PV', 'Bastida Pancarana', 2619, 'E'),
('PV', 'Battuda', 2619, 'E'),
('PV', 'Belgioioso', 2628, 'E'),
('PV', 'Bereguardo', 2619, 'E'),
('PV', 'Borgarello', 2619, 'E'),
('PV', 'Borgo Priolo', 2685, 'E'),
('PV', 'Borgo San Siro', 2619, 'E'),
('PV', 'Borgoratto Mormorolo', 3053, 'F'),
('PV', 'Bornasco', 2628, 'E'),
('PV', 'Bosnasco', 2628, 'E'),
('PV', 'Brallo di Pregola', 3772, 'F'),
('PV', 'Breme', 2812, 'E'),
('PV', 'Bressana Bottarone', 2619, 'E'),
('PV', 'Broni', 2628, 'E'),
('PV', 'Calvignano', 2973, 'E'),
('PV', 'Campospinoso', 2628, 'E'),
('PV', 'Candia Lomellina', 2812, 'E'),
('PV', 'Canevino', 2917, 'E'),  -- Dal 2019 parte del comune di Colli Verdi (fonte: ISTAT, variazioni amministrative dal 1991).
('PV', 'Canneto Pavese', 2878, 'E'),
('PV', 'Carbonara al Ticino', 2619, 'E'),
('PV', 'Casanova Lonati', 2628, 'E'),
('PV', 'Casatisma', 2623, 'E'),
('PV', 'Casei Gerola', 2619, 'E'),
('PV', 'Casorate Primo', 2619, 'E'),
('PV', 'Cassolnovo', 2673, 'E'),
('PV', 'Castana', 2968, 'E'),
('PV', 'Casteggio', 2619, 'E'),
('PV', 'Castelletto di Branduzzo', 2623, 'E'),
('PV', 'Castello d''Agogna', 2641, 'E'),
('PV', 'Castelnovetto', 2680, 'E'),
('PV', 'Cava Manara', 2619, 'E'),
('PV', 'Cecima', 2937, 'E'),
('PV', 'Ceranova', 2628, 'E'),
('PV', 'Ceretto Lomellina', 2641, 'E'),
('PV', 'Cergnago', 2619, 'E'),
('PV', 'Certosa di Pavia', 2619, 'E'),
('PV', 'Cervesina', 2619, 'E'),
('PV', 'Chignolo Po', 2664, 'E'),
('PV', 'Cigognola', 2998, 'E'),
('PV', 'Cilavegna', 2673, 'E'),
('PV', 'Codevilla', 2685, 'E'),
('PV', 'Confienza', 2614, 'E'),
('PV', 'Copiano', 2628, 'E'),
('PV', 'Corana', 2619, 'E'),
('PV', 'Cornale', 2619, 'E'),  -- Dal 2014 parte del comune di Cornale e Bastida (fonte: ISTAT, variazioni amministrative dal 1991).
('PV', 'Corteolona', 2628, 'E'),  -- Dal 2016 parte del comune di Corteolona e Genzone (fonte: ISTAT, variazioni amministrative dal 1991).
('PV', 'Corvino San Quirico', 2842, 'E'),
('PV', 'Costa de'' Nobili', 2628, 'E'),
('PV', 'Cozzo', 2680, 'E'),
('PV', 'Cura Carpignano', 2628, 'E'),
('PV', 'Dorno', 2619, 'E'),
('PV', 'Ferrera Erbognone', 2619, 'E'),
('PV', 'Filighera', 2628, 'E'),
('PV', 'Fortunago', 2962, 'E'),
('PV', 'Frascarolo', 2715, 'E'),
('PV', 'Galliavola', 2619, 'E'),
('PV', 'Gambarana', 2619, 'E'),
('PV', 'Gambolò', 2619, 'E'),
('PV', 'Garlasco', 2619, 'E'),
('PV', 'Genzone', 2623, 'E'),  -- Dal 2016 parte del comune di Corteolona e Genzone (fonte: ISTAT, variazioni amministrative dal 1991).
('PV', 'Gerenzago', 2623, 'E'),
('PV', 'Giussago', 2619, 'E'),
('PV', 'Godiasco', 2690, 'E'),  -- Dal 2012 denominato «Godiasco Salice Terme» (fonte: ISTAT, variazioni amministrative dal 1991).
('PV', 'Golferenzo', 3003, 'F'),
('PV', 'Gravellona Lomellina', 2673, 'E'),
('PV', 'Gropello Cairoli', 2619, 'E'),
('PV', 'Inverno e Monteleone', 2628, 'E'),
('PV', 'Landriano', 2628, 'E'),
('PV', 'Langosco', 2785, 'E'),
('PV', 'Lardirago', 2628, 'E'),
('PV', 'Linarolo', 2628, 'E'),
('PV', 'Lirio', 2944, 'E'),
('PV', 'Lomello', 2619, 'E'),
('PV', 'Lungavilla', 2619, 'E'),
('PV', 'Magherno', 2628, 'E'),
('PV', 'Marcignago', 2619, 'E'),
('PV', 'Marzano', 2628, 'E'),
('PV', 'Mede', 2619, 'E'),
('PV', 'Menconico', 3420, 'F'),
('PV', 'Mezzana Bigli', 2619, 'E'),
('PV', 'Mezzana Rabattone', 2619, 'E'),
('PV', 'Mezzanino', 2628, 'E'),
('PV', 'Miradolo Terme', 2628, 'E'),
('PV', 'Montalto Pavese', 3138, 'F'),
('PV', 'Montebello della Battaglia', 2619, 'E'),
('PV', 'Montecalvo Versiggia', 3189, 'F'),
('PV', 'Montescano', 2628, 'E'),
('PV', 'Montesegale', 2962, 'E'),
('PV', 'Monticelli Pavese', 2649, 'E'),
('PV', 'Montù Beccaria', 2947, 'E'),
('PV', 'Mornico Losana', 2958, 'E'),
('PV', 'Mortara', 2641, 'E'),
('PV', 'Nicorvo', 2614, 'E'),
('PV', 'Olevano di Lomellina', 2641, 'E'),
('PV', 'Oliva Gessi', 2944, 'E'),
('PV', 'Ottobiano', 2619, 'E'),
('PV', 'Palestro', 2614, 'E'),
('PV', 'Pancarana', 2619, 'E'),
('PV', 'Parona', 2641, 'E'),
('PV', 'Pavia', 2623, 'E'),
('PV', 'Pietra de'' Giorgi', 3001, 'F'),
('PV', 'Pieve Albignola', 2619, 'E'),
('PV', 'Pieve del Cairo', 2619, 'E'),
('PV', 'Pieve Porto Morone', 2628, 'E'),
('PV', 'Pinarolo Po', 2628, 'E'),
('PV', 'Pizzale', 2619, 'E'),
('PV', 'Ponte Nizza', 2802, 'E'),
('PV', 'Portalbera', 2628, 'E'),
('PV', 'Rea', 2619, 'E'),
('PV', 'Redavalle', 2628, 'E'),
('PV', 'Retorbido', 2685, 'E'),
('PV', 'Rivanazzano', 2685, 'E'),  -- Dal 2009 denominato «Rivanazzano Terme» (fonte: ISTAT, variazioni amministrative dal 1991).
('PV', 'Robbio', 2614, 'E'),
('PV', 'Robecco Pavese', 2619, 'E'),
('PV', 'Rocca de'' Giorgi', 2745, 'E'),
('PV', 'Rocca Susella', 3246, 'F'),
('PV', 'Rognano', 2619, 'E'),
('PV', 'Romagnese', 3265, 'F'),
('PV', 'Roncaro', 2628, 'E'),
('PV', 'Rosasco', 2680, 'E'),
('PV', 'Rovescala', 2720, 'E'),
('PV', 'Ruino', 3100, 'F'),  -- Dal 2019 parte del comune di Colli Verdi (fonte: ISTAT, variazioni amministrative dal 1991).
('PV', 'San Cipriano Po', 2628, 'E'),
('PV', 'San Damiano al Colle', 2851, 'E'),
('PV', 'San Genesio ed Uniti', 2628, 'E'),
('PV', 'San Giorgio di Lomellina', 2619, 'E'),
('PV', 'San Martino Siccomario', 2623, 'E'),
('PV', 'San Zenone al Po', 2628, 'E'),
('PV', 'Sannazzaro de'' Burgondi', 2619, 'E'),
('PV', 'Sant''Alessio con Vialone', 2628, 'E'),
('PV', 'Sant''Angelo Lomellina', 2812, 'E'),
('PV', 'Santa Cristina e Bissone', 2628, 'E'),
('PV', 'Santa Giuletta', 2628, 'E'),
('PV', 'Santa Margherita di Staffora', 3138, 'F'),  -- Edizione 2011, nota 75: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('PV', 'Santa Maria della Versa', 2852, 'E'),
('PV', 'Sartirana Lomellina', 2730, 'E'),
('PV', 'Scaldasole', 2619, 'E'),
('PV', 'Semiana', 2715, 'E'),
('PV', 'Silvano Pietra', 2619, 'E'),
('PV', 'Siziano', 2601, 'E'),
('PV', 'Sommo', 2619, 'E'),
('PV', 'Spessa', 2628, 'E'),
('PV', 'Stradella', 2619, 'E'),
('PV', 'Suardi', 2715, 'E'),
('PV', 'Torrazza Coste', 2685, 'E'),
('PV', 'Torre Beretti e Castellaro', 2619, 'E'),
('PV', 'Torre d''Arese', 2628, 'E'),
('PV', 'Torre d''Isola', 2619, 'E'),
('PV', 'Torre de'' Negri', 2628, 'E'),
('PV', 'Torrevecchia Pia', 2628, 'E'),
('PV', 'Torricella Verzate', 2628, 'E'),
('PV', 'Travacò Siccomario', 2619, 'E'),
('PV', 'Trivolzio', 2619, 'E'),
('PV', 'Tromello', 2619, 'E'),
('PV', 'Trovo', 2619, 'E'),
('PV', 'Val di Nizza', 2962, 'E'),
('PV', 'Valeggio', 2619, 'E'),
('PV', 'Valle Lomellina', 2812, 'E'),
('PV', 'Valle Salimbene', 2623, 'E'),
('PV', 'Valverde', 3165, 'F'),  -- Dal 2019 parte del comune di Colli Verdi (fonte: ISTAT, variazioni amministrative dal 1991).
('PV', 'Varzi', 2903, 'E'),
('PV', 'Velezzo Lomellina', 2619, 'E'),
('PV', 'Vellezzo Bellini', 2619, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Velezzo Bellini»; l'elenco ISTAT scrive «Vellezzo Bellini» (il testo 2016 ripete il refuso).
('PV', 'Verretto', 2619, 'E'),
('PV', 'Verrua Po', 2628, 'E'),
('PV', 'Vidigulfo', 2514, 'E'),
('PV', 'Vigevano', 2544, 'E'),
('PV', 'Villa Biscossi', 2619, 'E'),
('PV', 'Villanova d''Ardenghi', 2619, 'E'),
('PV', 'Villanterio', 2628, 'E'),
('PV', 'Vistarino', 2628, 'E'),
('PV', 'Voghera', 2685, 'E'),
('PV', 'Volpara', 2968, 'E'),
('PV', 'Zavattarello', 3138, 'F'),
('PV', 'Zeccone', 2628, 'E'),
('PV', 'Zeme', 2622, 'E'),
('PV', 'Zenevredo', 2832, 'E'),
('PV', 'Zerbo', 2628, 'E'),
('PV', 'Zerbolò', 2619, 'E'),
('PV', 'Zinasco', 2619, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('PZ', 'Abriola', 2650, 'E'),
('PZ', 'Acerenza', 2270, 'E'),
('PZ', 'Albano di Lucania', 2544, 'E'),
('PZ', 'Anzi', 2739, 'E'),
('PZ', 'Armento', 2156, 'E'),
('PZ', 'Atella', 1818, 'D'),
('PZ', 'Avigliano', 2284, 'E'),
('PZ', 'Balvano', 1682, 'D'),
('PZ', 'Banzi', 2056, 'D'),
('PZ', 'Baragiano', 2046, 'D'),
('PZ', 'Barile', 2079, 'D'),
('PZ', 'Bella', 2127, 'E'),
('PZ', 'Brienza', 2206, 'E'),
('PZ', 'Brindisi Montagna', 2364, 'E'),
('PZ', 'Calvello', 2237, 'E'),
('PZ', 'Calvera', 2055, 'D'),
('PZ', 'Campomaggiore', 2355, 'E'),
('PZ', 'Cancellara', 2146, 'E'),
('PZ', 'Carbone', 2091, 'D'),
('PZ', 'Castelgrande', 2704, 'E'),
('PZ', 'Castelluccio Inferiore', 1809, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Cestelluccio Inferiore»; l'elenco ISTAT scrive «Castelluccio Inferiore» (il testo 2016 ripete il refuso).
('PZ', 'Castelluccio Superiore', 2273, 'E'),
('PZ', 'Castelmezzano', 2273, 'E'),
('PZ', 'Castelsaraceno', 2586, 'E'),
('PZ', 'Castronuovo di Sant''Andrea', 2091, 'D'),
('PZ', 'Cersosimo', 1905, 'D'),
('PZ', 'Chiaromonte', 2226, 'E'),
('PZ', 'Corleto Perticara', 2242, 'E'),
('PZ', 'Episcopia', 1873, 'D'),
('PZ', 'Fardella', 2206, 'E'),
('PZ', 'Filiano', 1995, 'D'),
('PZ', 'Forenza', 2275, 'E'),
('PZ', 'Francavilla in Sinni', 1674, 'D'),
('PZ', 'Gallicchio', 2207, 'E'),
('PZ', 'Genzano di Lucania', 2015, 'D'),
('PZ', 'Ginestra', 1956, 'D'),
('PZ', 'Grumento Nova', 2311, 'E'),
('PZ', 'Guardia Perticara', 2273, 'E'),
('PZ', 'Lagonegro', 2120, 'E'),  -- Quota della casa comunale nel testo 2016: 666 m (qui quella dell'edizione 2011).
('PZ', 'Latronico', 2535, 'E'),
('PZ', 'Laurenzana', 2455, 'E'),
('PZ', 'Lauria', 1691, 'D'),
('PZ', 'Lavello', 1501, 'D'),
('PZ', 'Maratea', 1325, 'C'),
('PZ', 'Marsico Nuovo', 2482, 'E'),
('PZ', 'Marsico Vetere', 2801, 'E'),
('PZ', 'Maschito', 1991, 'D'),
('PZ', 'Melfi', 1841, 'D'),
('PZ', 'Missanello', 1999, 'D'),
('PZ', 'Moliterno', 2295, 'E'),
('PZ', 'Montemilone', 1405, 'D'),
('PZ', 'Montemurro', 2224, 'E'),
('PZ', 'Muro Lucano', 2000, 'D'),  -- Quota della casa comunale nel testo 2016: 600 m (qui quella dell'edizione 2011).
('PZ', 'Nemoli', 1674, 'D'),
('PZ', 'Noepoli', 2138, 'E'),
('PZ', 'Oppido Lucano', 2127, 'E'),
('PZ', 'Palazzo San Gervasio', 1924, 'D'),
('PZ', 'Paterno', 2062, 'D'),
('PZ', 'Pescopagano', 2712, 'E'),
('PZ', 'Picerno', 2265, 'E'),
('PZ', 'Pietragalla', 2435, 'E'),
('PZ', 'Pietrapertosa', 2888, 'E'),
('PZ', 'Pignola', 2593, 'E'),
('PZ', 'Potenza', 2472, 'E'),
('PZ', 'Rapolla', 1676, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Papolla»; l'elenco ISTAT scrive «Rapolla» (il testo 2016 ripete il refuso).
('PZ', 'Rapone', 2433, 'E'),
('PZ', 'Rionero in Vulture', 2144, 'E'),
('PZ', 'Ripacandida', 2036, 'D'),
('PZ', 'Rivello', 1780, 'D'),
('PZ', 'Roccanova', 2087, 'D'),
('PZ', 'Rotonda', 2113, 'E'),  -- Edizione 2011, nota 161: Così sostituito dall'articolo unico, D.M. 29 novembre 2004 (Gazz. Uff. 21 dicembre 2004, n. 298).
('PZ', 'Ruoti', 2275, 'E'),
('PZ', 'Ruvo del Monte', 2148, 'E'),
('PZ', 'San Chirico Nuovo', 2134, 'E'),
('PZ', 'San Chirico Raparo', 2201, 'E'),
('PZ', 'San Costantino Albanese', 2091, 'D'),
('PZ', 'San Fele', 2495, 'E'),
('PZ', 'San Martino d''Agri', 2076, 'D'),
('PZ', 'San Paolo Albanese', 2364, 'E'),
('PZ', 'San Severino Lucano', 2504, 'E'),
('PZ', 'Sant''Angelo Le Fratte', 1927, 'D'),
('PZ', 'Sant''Arcangelo', 1614, 'D'),
('PZ', 'Sarconi', 2066, 'D'),
('PZ', 'Sasso di Castalda', 2635, 'E'),
('PZ', 'Satriano di Lucania', 2096, 'D'),
('PZ', 'Savoia di Lucania', 2402, 'E'),
('PZ', 'Senise', 1518, 'D'),
('PZ', 'Spinoso', 2089, 'D'),
('PZ', 'Teana', 2248, 'E'),
('PZ', 'Terranova di Pollino', 2593, 'E'),
('PZ', 'Tito', 2091, 'D'),
('PZ', 'Tolve', 1945, 'D'),
('PZ', 'Tramutola', 2091, 'D'),
('PZ', 'Trecchina', 1818, 'D'),
('PZ', 'Trivigno', 2246, 'E'),
('PZ', 'Vaglio Basilicata', 2644, 'E'),
('PZ', 'Venosa', 1663, 'D'),
('PZ', 'Vietri di Potenza', 1645, 'D'),
('PZ', 'Viggianello', 2102, 'E'),  -- NOT CONFIRMED: Edizione 2011: D 1818 GG (senza nota). Testo consolidato 2016: E 2102 GG, stessa quota 500 m. Adottato il valore 2016 (testo più recente; la modifica più recente citata nelle note dell'edizione 2011 è il DM 27 luglio 2005); nessun decreto letto.
('PZ', 'Viggiano', 2683, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('RA', 'Alfonsine', 2416, 'E'),
('RA', 'Bagnacavallo', 2466, 'E'),
('RA', 'Bagnara di Romagna', 2262, 'E'),
('RA', 'Brisighella', 2396, 'E'),
('RA', 'Casola Valsenio', 2474, 'E'),
('RA', 'Castel Bolognese', 2279, 'E'),
('RA', 'Cervia', 2312, 'E'),
('RA', 'Conselice', 2239, 'E'),
('RA', 'Cotignola', 2476, 'E'),
('RA', 'Faenza', 2263, 'E'),
('RA', 'Fusignano', 2464, 'E'),
('RA', 'Lugo', 2468, 'E'),
('RA', 'Massa Lombarda', 2251, 'E'),
('RA', 'Ravenna', 2227, 'E'),
('RA', 'Riolo Terme', 2349, 'E'),
('RA', 'Russi', 2469, 'E'),
('RA', 'Sant''Agata sul Santerno', 2470, 'E'),
('RA', 'Solarolo', 2252, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('RC', 'Africo', 664, 'B'),
('RC', 'Agnana Calabra', 1093, 'C'),
('RC', 'Anoia', 1026, 'C'),
('RC', 'Antonimina', 1168, 'C'),
('RC', 'Ardore', 1007, 'C'),
('RC', 'Bagaladi', 1586, 'D'),
('RC', 'Bagnara Calabra', 758, 'B'),
('RC', 'Benestare', 1007, 'C'),
('RC', 'Bianco', 784, 'B'),
('RC', 'Bivongi', 1029, 'C'),
('RC', 'Bova', 2250, 'E'),
('RC', 'Bova Marina', 765, 'B'),
('RC', 'Bovalino', 782, 'B'),
('RC', 'Brancaleone', 770, 'B'),
('RC', 'Bruzzano Zeffirio', 710, 'B'),
('RC', 'Calanna', 1658, 'D'),
('RC', 'Camini', 1091, 'C'),
('RC', 'Campo Calabro', 1015, 'C'),
('RC', 'Candidoni', 1199, 'C'),
('RC', 'Canolo', 1490, 'D'),
('RC', 'Caraffa del Bianco', 1344, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «Caraffa del Biano»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Caraffa del Bianco».
('RC', 'Cardeto', 2033, 'D'),
('RC', 'Careri', 1144, 'C'),
('RC', 'Casignana', 1187, 'C'),
('RC', 'Caulonia', 1091, 'C'),
('RC', 'Ciminà', 1137, 'C'),
('RC', 'Cinquefrondi', 1191, 'C'),
('RC', 'Cittanova', 1423, 'D'),
('RC', 'Condofuri', 1323, 'C'),
('RC', 'Cosoleto', 1574, 'D'),
('RC', 'Delianuova', 1827, 'D'),
('RC', 'Feroleto della Chiesa', 1015, 'C'),
('RC', 'Ferruzzano', 1566, 'D'),
('RC', 'Fiumara', 1010, 'C'),
('RC', 'Galatro', 985, 'C'),
('RC', 'Gerace', 1699, 'D'),
('RC', 'Giffone', 1896, 'D'),
('RC', 'Gioia Tauro', 715, 'B'),
('RC', 'Gioiosa Ionica', 1010, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «Giosa Ionica»; l'elenco ISTAT scrive «Gioiosa Ionica» (il testo 2016 ripete il refuso).
('RC', 'Grotteria', 1317, 'C'),
('RC', 'Laganadi', 1639, 'D'),
('RC', 'Laureana di Borrello', 1267, 'C'),
('RC', 'Locri', 774, 'B'),
('RC', 'Mammola', 1156, 'C'),
('RC', 'Marina di Gioiosa Ionica', 780, 'B'),
('RC', 'Maropati', 1154, 'C'),
('RC', 'Martone', 1218, 'C'),
('RC', 'Melicuccà', 981, 'C'),
('RC', 'Melicucco', 1003, 'C'),
('RC', 'Melito di Porto Salvo', 805, 'B'),
('RC', 'Molochio', 1235, 'C'),
('RC', 'Monasterace', 943, 'C'),
('RC', 'Montebello Ionico', 1635, 'D'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Montebello Jonico».
('RC', 'Motta San Giovanni', 1535, 'D'),
('RC', 'Oppido Mamertina', 1258, 'C'),
('RC', 'Palizzi', 1205, 'C'),
('RC', 'Palmi', 888, 'B'),
('RC', 'Pazzano', 1511, 'D'),
('RC', 'Placanica', 863, 'B'),  -- Edizione 2011, nota 164: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('RC', 'Platì', 1111, 'C'),
('RC', 'Polistena', 1185, 'C'),
('RC', 'Portigliola', 970, 'C'),
('RC', 'Reggio di Calabria', 772, 'B'),
('RC', 'Riace', 1091, 'C'),
('RC', 'Rizziconi', 864, 'B'),
('RC', 'Roccaforte del Greco', 2548, 'E'),
('RC', 'Roccella Ionica', 793, 'B'),
('RC', 'Roghudi', 1001, 'C'),  -- Edizione 2011, nota 165: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('RC', 'Rosarno', 823, 'B'),
('RC', 'Samo', 1194, 'C'),
('RC', 'San Ferdinando', 691, 'B'),
('RC', 'San Giorgio Morgeto', 1657, 'D'),
('RC', 'San Giovanni di Gerace', 1260, 'C'),
('RC', 'San Lorenzo', 2203, 'E'),
('RC', 'San Luca', 1007, 'C'),
('RC', 'San Pietro di Caridà', 1334, 'C'),
('RC', 'San Procopio', 1390, 'C'),
('RC', 'San Roberto', 1190, 'C'),
('RC', 'Sant''Agata del Bianco', 1441, 'D'),
('RC', 'Sant''Alessio in Aspromonte', 1772, 'D'),
('RC', 'Sant''Eufemia d''Aspromonte', 1581, 'D'),
('RC', 'Sant''Ilario dello Ionio', 752, 'B'),
('RC', 'Santa Cristina d''Aspromonte', 1729, 'D'),
('RC', 'Santo Stefano in Aspromonte', 2141, 'E'),
('RC', 'Scido', 1607, 'D'),
('RC', 'Scilla', 886, 'B'),
('RC', 'Seminara', 1017, 'C'),
('RC', 'Serrata', 1109, 'C'),
('RC', 'Siderno', 770, 'B'),
('RC', 'Sinopoli', 1699, 'D'),
('RC', 'Staiti', 1728, 'D'),
('RC', 'Stignano', 1181, 'C'),
('RC', 'Stilo', 1490, 'D'),
('RC', 'Taurianova', 1093, 'C'),
('RC', 'Terranova Sappo Minulio', 1022, 'C'),
('RC', 'Varapodio', 1070, 'C'),
('RC', 'Villa San Giovanni', 775, 'B');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('RE', 'Albinea', 2408, 'E'),
('RE', 'Bagnolo in Piano', 2522, 'E'),
('RE', 'Baiso', 2953, 'E'),
('RE', 'Bibbiano', 2617, 'E'),
('RE', 'Boretto', 2435, 'E'),
('RE', 'Brescello', 2436, 'E'),
('RE', 'Busana', 3235, 'F'),  -- Dal 2016 parte del comune di Ventasso (fonte: ISTAT, variazioni amministrative dal 1991).
('RE', 'Cadelbosco di Sopra', 2524, 'E'),
('RE', 'Campagnola Emilia', 2508, 'E'),
('RE', 'Campegine', 2458, 'E'),
('RE', 'Canossa', 2484, 'E'),  -- Edizione 2011, nota 113: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('RE', 'Carpineti', 2982, 'E'),
('RE', 'Casalgrande', 2612, 'E'),
('RE', 'Casina', 2999, 'E'),
('RE', 'Castellarano', 2383, 'E'),
('RE', 'Castelnovo di Sotto', 2441, 'E'),
('RE', 'Castelnovo ne Monti', 3182, 'F'),
('RE', 'Cavriago', 2555, 'E'),
('RE', 'Collagna', 3370, 'F'),  -- Dal 2016 parte del comune di Ventasso (fonte: ISTAT, variazioni amministrative dal 1991).
('RE', 'Correggio', 2521, 'E'),
('RE', 'Fabbrico', 2438, 'E'),
('RE', 'Gattatico', 2367, 'E'),
('RE', 'Gualtieri', 2434, 'E'),
('RE', 'Guastalla', 2438, 'E'),
('RE', 'Ligonchio', 3371, 'F'),  -- Dal 2016 parte del comune di Ventasso (fonte: ISTAT, variazioni amministrative dal 1991).
('RE', 'Luzzara', 2434, 'E'),
('RE', 'Montecchio Emilia', 2586, 'E'),
('RE', 'Novellara', 2436, 'E'),
('RE', 'Poviglio', 2443, 'E'),
('RE', 'Quattro Castella', 2400, 'E'),
('RE', 'Ramiseto', 3299, 'F'),  -- Dal 2016 parte del comune di Ventasso (fonte: ISTAT, variazioni amministrative dal 1991).
('RE', 'Reggio nell''Emilia', 2560, 'E'),
('RE', 'Reggiolo', 2431, 'E'),
('RE', 'Rio saliceto', 2377, 'E'),
('RE', 'Rolo', 2432, 'E'),
('RE', 'Rubiera', 2419, 'E'),
('RE', 'San Martino in Rio', 2394, 'E'),
('RE', 'San Polo d''Enza', 2408, 'E'),
('RE', 'Sant''Ilario d''Enza', 2531, 'E'),
('RE', 'Scandiano', 2473, 'E'),
('RE', 'Toano', 3388, 'F'),
('RE', 'Vetto', 3117, 'F'),
('RE', 'Vezzano sul Crostolo', 2503, 'E'),
('RE', 'Viano', 2642, 'E'),
('RE', 'Villa Minozzo', 3153, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('RG', 'Acate', 1006, 'C'),
('RG', 'Chiaramonte Gulfi', 1565, 'D'),
('RG', 'Comiso', 1012, 'C'),
('RG', 'Giarratana', 1375, 'C'),
('RG', 'Ispica', 972, 'C'),
('RG', 'Modica', 1117, 'C'),
('RG', 'Monterosso Almo', 1591, 'D'),
('RG', 'Pozzallo', 800, 'B'),
('RG', 'Ragusa', 1324, 'C'),
('RG', 'Santa Croce Camerina', 877, 'B'),
('RG', 'Scicli', 899, 'B'),
('RG', 'Vittoria', 965, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('RI', 'Accumoli', 2921, 'E'),
('RI', 'Amatrice', 3048, 'F'),
('RI', 'Antrodoco', 2320, 'E'),
('RI', 'Ascrea', 2742, 'E'),
('RI', 'Belmonte in Sabina', 2741, 'E'),
('RI', 'Borbona', 2805, 'E'),
('RI', 'Borgo Velino', 2202, 'E'),
('RI', 'Borgorose', 2697, 'E'),
('RI', 'Cantalice', 2566, 'E'),
('RI', 'Cantalupo in Sabina', 1994, 'D'),
('RI', 'Casaprota', 2317, 'E'),
('RI', 'Casperia', 2087, 'D'),
('RI', 'Castel di Tora', 2469, 'E'),
('RI', 'Castel Sant''Angelo', 2487, 'E'),  -- Edizione 2011, nota 133: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('RI', 'Castelnuovo di Farfa', 2016, 'D'),
('RI', 'Cittaducale', 2240, 'E'),
('RI', 'Cittareale', 3061, 'F'),
('RI', 'Collalto Sabino', 3148, 'F'),
('RI', 'Colle di Tora', 2271, 'E'),
('RI', 'Collegiove', 3187, 'F'),
('RI', 'Collevecchio', 1899, 'D'),
('RI', 'Colli sul Velino', 2211, 'E'),
('RI', 'Concerviano', 2241, 'E'),
('RI', 'Configni', 2364, 'E'),
('RI', 'Contigliano', 2253, 'E'),
('RI', 'Cottanello', 2368, 'E'),
('RI', 'Fara in Sabina', 2242, 'E'),
('RI', 'Fiamignano', 3163, 'F'),
('RI', 'Forano', 1850, 'D'),
('RI', 'Frasso Sabino', 2115, 'E'),
('RI', 'Greccio', 2294, 'E'),
('RI', 'Labro', 2508, 'E'),
('RI', 'Leonessa', 2901, 'E'),
('RI', 'Longone Sabino', 2828, 'E'),
('RI', 'Magliano Sabina', 1769, 'D'),
('RI', 'Marcetelli', 3057, 'F'),
('RI', 'Micigliano', 3048, 'F'),
('RI', 'Mompeo', 2196, 'E'),
('RI', 'Montasola', 2464, 'E'),
('RI', 'Monte San Giovanni in Sabina', 2690, 'E'),
('RI', 'Montebuono', 1956, 'D'),
('RI', 'Monteleone Sabino', 2187, 'E'),
('RI', 'Montenero Sabino', 2184, 'E'),
('RI', 'Montopoli di Sabina', 2056, 'D'),
('RI', 'Morro Reatino', 2721, 'E'),
('RI', 'Nespolo', 2977, 'E'),
('RI', 'Orvinio', 2894, 'E'),
('RI', 'Paganico', 2675, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Paganico Sabino».
('RI', 'Pescorocchiano', 2832, 'E'),
('RI', 'Petrella Salto', 2652, 'E'),
('RI', 'Poggio Bustone', 2741, 'E'),
('RI', 'Poggio Catino', 2069, 'D'),
('RI', 'Poggio Mirteto', 1901, 'D'),
('RI', 'Poggio Moiano', 2311, 'E'),
('RI', 'Poggio Nativo', 2120, 'E'),
('RI', 'Poggio San Lorenzo', 2183, 'E'),
('RI', 'Posta', 2734, 'E'),
('RI', 'Pozzaglia Sabina', 2963, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Pozzaglia Sabino»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Pozzaglia Sabina».
('RI', 'Rieti', 2324, 'E'),
('RI', 'Rivodutri', 2384, 'E'),
('RI', 'Rocca Sinibalda', 2289, 'E'),
('RI', 'Roccantica', 2196, 'E'),
('RI', 'Salisano', 2202, 'E'),
('RI', 'Scandriglia', 2338, 'E'),
('RI', 'Selci', 1825, 'D'),
('RI', 'Stimigliano', 1742, 'D'),
('RI', 'Tarano', 1879, 'D'),
('RI', 'Toffia', 1830, 'D'),  -- Edizione 2011, nota 134: Così sostituito dal D.M. 15 marzo 2002 (Gazz. Uff. 12 aprile 2002, n. 86).
('RI', 'Torri in Sabina', 1954, 'D'),
('RI', 'Torricella in Sabina', 2464, 'E'),
('RI', 'Turania', 2761, 'E'),
('RI', 'Vacone', 2306, 'E'),
('RI', 'Varco Sabino', 2715, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('RM', 'Affile', 2535, 'E'),
('RM', 'Agosta', 1898, 'D'),
('RM', 'Albano Laziale', 1922, 'D'),
('RM', 'Allumiere', 2134, 'E'),
('RM', 'Anguillara Sabazia', 1642, 'D'),
('RM', 'Anticoli Corrado', 2408, 'E'),
('RM', 'Anzio', 1243, 'C'),
('RM', 'Arcinazzo Romano', 2783, 'E'),
('RM', 'Ardea', 1295, 'C'),
('RM', 'Ariccia', 1942, 'D'),
('RM', 'Arsoli', 2199, 'E'),
('RM', 'Artena', 1912, 'D'),
('RM', 'Bellegra', 2758, 'E'),
('RM', 'Boville', 1620, 'D'),  -- Edizione 2011, nota 135: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994. Dal 1995 parte del comune di Marino (fonte: ISTAT, variazioni amministrative dal 1991).
('RM', 'Bracciano', 1786, 'D'),
('RM', 'Camerata Nuova', 2921, 'E'),
('RM', 'Campagnano di Roma', 1769, 'D'),
('RM', 'Canale Monterano', 1952, 'D'),
('RM', 'Canterano', 2328, 'E'),  -- Nel testo del PDF il valore quota è «6O2» (lettera O o simbolo ° al posto di uno zero): letto 602; il testo 2016 ha lo stesso valore.
('RM', 'Capena', 1747, 'D'),
('RM', 'Capranica Prenestina', 2927, 'E'),
('RM', 'Carpineto Romano', 2063, 'D'),
('RM', 'Casape', 2189, 'E'),
('RM', 'Castel Gandolfo', 1966, 'D'),
('RM', 'Castel Madama', 2104, 'E'),
('RM', 'Castel Nuovo di Porto', 1753, 'D'),  -- NOT CONFIRMED: Edizione 2011: D 1733 GG. Testo consolidato 2016: D 1753 GG. Adottato il valore 2016 (testo più recente; differenza di una cifra ma non evidente refuso); nessun decreto letto. Zona D in entrambi i testi.
('RM', 'Castel San Pietro Romano', 2652, 'E'),
('RM', 'Cave', 1926, 'D'),
('RM', 'Cerreto Laziale', 2224, 'E'),
('RM', 'Cervara di Roma', 3134, 'F'),
('RM', 'Cerveteri', 1450, 'D'),
('RM', 'Ciampino', 1582, 'D'),
('RM', 'Ciciliano', 2427, 'E'),
('RM', 'Cineto Romano', 2129, 'E'),
('RM', 'Civitavecchia', 1085, 'C'),
('RM', 'Civitella San Paolo', 1811, 'D'),
('RM', 'Colleferro', 1571, 'D'),
('RM', 'Colonna', 1832, 'D'),
('RM', 'Fiano Romano', 1637, 'D'),
('RM', 'Filacciano', 1814, 'D'),
('RM', 'Fiumicino', 1240, 'C'),  -- Edizione 2011, nota 136: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('RM', 'Formello', 1693, 'D'),
('RM', 'Frascati', 1818, 'D'),
('RM', 'Gallicano nel Lazio', 1659, 'D'),
('RM', 'Gavignano', 1935, 'D'),
('RM', 'Genazzano', 1886, 'D'),
('RM', 'Genzano di Roma', 1982, 'D'),
('RM', 'Gerano', 2229, 'E'),
('RM', 'Gorga', 2547, 'E'),
('RM', 'Grottaferrata', 1801, 'D'),
('RM', 'Guidonia Montecelio', 1561, 'D'),
('RM', 'Jenne', 2788, 'E'),
('RM', 'Labico', 1791, 'D'),
('RM', 'Ladispoli', 1295, 'C'),
('RM', 'Lanuvio', 1532, 'D'),
('RM', 'Lariano', 1575, 'D'),
('RM', 'Licenza', 2260, 'E'),
('RM', 'Magliano Romano', 1769, 'D'),
('RM', 'Mandela', 2075, 'D'),
('RM', 'Manziana', 1936, 'D'),
('RM', 'Marano Equo', 2013, 'D'),
('RM', 'Marcellina', 1865, 'D'),
('RM', 'Marino', 1919, 'D'),
('RM', 'Mazzano Romano', 1649, 'D'),
('RM', 'Mentana', 1641, 'D'),
('RM', 'Monte Porzio Catone', 2009, 'D'),
('RM', 'Montecompatri', 2222, 'E'),
('RM', 'Monteflavio', 2805, 'E'),
('RM', 'Montelanico', 1754, 'D'),
('RM', 'Montelibretti', 1789, 'D'),
('RM', 'Monterotondo', 1669, 'D'),
('RM', 'Montorio Romano', 2224, 'E'),
('RM', 'Moricone', 1903, 'D'),
('RM', 'Morlupo', 1831, 'D'),
('RM', 'Nazzano', 1823, 'D'),
('RM', 'Nemi', 2161, 'E'),
('RM', 'Nerola', 2018, 'D'),
('RM', 'Nettuno', 1255, 'C'),
('RM', 'Olevano Romano', 2344, 'E'),
('RM', 'Palestrina', 2141, 'E'),
('RM', 'Palombara Sabina', 2012, 'D'),
('RM', 'Percile', 2440, 'E'),
('RM', 'Pisoniano', 2280, 'E'),
('RM', 'Poli', 2121, 'E'),
('RM', 'Pomezia', 1536, 'D'),
('RM', 'Ponzano Romano', 1828, 'D'),
('RM', 'Riano', 1599, 'D'),
('RM', 'Rignano Flaminio', 1908, 'D'),
('RM', 'Riofreddo', 2761, 'E'),
('RM', 'Rocca Canterano', 2640, 'E'),
('RM', 'Rocca di Cave', 2958, 'E'),
('RM', 'Rocca di Papa', 2399, 'E'),
('RM', 'Rocca Priora', 2548, 'E'),
('RM', 'Rocca Santo Stefano', 2325, 'E'),
('RM', 'Roccagiovine', 2203, 'E'),
('RM', 'Roiate', 2430, 'E'),
('RM', 'Roma', 1415, 'D'),
('RM', 'Roviano', 2287, 'E'),
('RM', 'Sacrofano', 1751, 'D'),
('RM', 'Sambuci', 2114, 'E'),
('RM', 'San Cesareo', 1908, 'D'),  -- Edizione 2011, nota 137: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('RM', 'San Gregorio da Sassola', 2091, 'D'),
('RM', 'San Polo dei Cavalieri', 2484, 'E'),
('RM', 'San Vito Romano', 2488, 'E'),
('RM', 'Sant''Angelo Romano', 1928, 'D'),
('RM', 'Sant''Oreste', 2209, 'E'),
('RM', 'Santa Marinella', 1264, 'C'),
('RM', 'Saracinesco', 2787, 'E'),
('RM', 'Segni', 2331, 'E'),
('RM', 'Subiaco', 2034, 'D'),
('RM', 'Tivoli', 1580, 'D'),
('RM', 'Tolfa', 2070, 'D'),
('RM', 'Torrita Tiberina', 1773, 'D'),
('RM', 'Trevignano Romano', 1605, 'D'),  -- Nel testo del PDF il valore GG è «16O5» (lettera O o simbolo ° al posto di uno zero): letto 1605; il testo 2016 ha lo stesso valore.
('RM', 'Vallepietra', 2705, 'E'),
('RM', 'Vallinfreda', 2920, 'E'),
('RM', 'Valmontone', 1715, 'D'),
('RM', 'Velletri', 1544, 'D'),
('RM', 'Vicovaro', 1891, 'D'),
('RM', 'Vivaro Romano', 2855, 'E'),
('RM', 'Zagarolo', 1893, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('RN', 'Bellaria Igea Marina', 2318, 'E'),
('RN', 'Casteldelci', 2572, 'E'),  -- Dal 2009 in provincia di Rimini (RN), regione Emilia-Romagna (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Cattolica', 2165, 'E'),
('RN', 'Coriano', 2282, 'E'),
('RN', 'Gemmano', 2675, 'E'),
('RN', 'Maiolo', 2549, 'E'),  -- Dal 2009 in provincia di Rimini (RN), regione Emilia-Romagna (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Misano Adriatico', 2137, 'E'),
('RN', 'Mondaino', 2669, 'E'),
('RN', 'Monte Colombo', 2559, 'E'),  -- Dal 2016 parte del comune di Montescudo-Montecolombo (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Montecopiolo', 2813, 'E'),  -- Dal 2021 in provincia di Rimini (RN), regione Emilia-Romagna; nell'elenco ISTAT 2020 era PU (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Montefiore Conca', 2650, 'E'),
('RN', 'Montegridolfo', 2526, 'E'),
('RN', 'Montescudo', 2651, 'E'),  -- Dal 2016 parte del comune di Montescudo-Montecolombo (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Morciano di Romagna', 2257, 'E'),
('RN', 'Novafeltria', 2294, 'E'),  -- Dal 2009 in provincia di Rimini (RN), regione Emilia-Romagna (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Pennabilli', 2581, 'E'),  -- Dal 2009 in provincia di Rimini (RN), regione Emilia-Romagna (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Poggio Berni', 2351, 'E'),  -- Dal 2014 parte del comune di Poggio Torriana (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Riccione', 2148, 'E'),
('RN', 'Rimini', 2139, 'E'),
('RN', 'Saludecio', 2595, 'E'),
('RN', 'San Clemente', 2382, 'E'),
('RN', 'San Giovanni in Marignano', 2187, 'E'),
('RN', 'San Leo', 2549, 'E'),  -- Dal 2009 in provincia di Rimini (RN), regione Emilia-Romagna (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Sant''Agata Feltria', 2563, 'E'),  -- Dal 2009 in provincia di Rimini (RN), regione Emilia-Romagna (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Santarcangelo di Romagna', 2186, 'E'),
('RN', 'Sassofeltrio', 2365, 'E'),  -- Edizione 2011, nota 132: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119). Dal 2021 in provincia di Rimini (RN), regione Emilia-Romagna; nell'elenco ISTAT 2020 era PU (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Talamello', 2384, 'E'),  -- Dal 2009 in provincia di Rimini (RN), regione Emilia-Romagna (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Torriana', 2588, 'E'),  -- Dal 2014 parte del comune di Poggio Torriana (fonte: ISTAT, variazioni amministrative dal 1991).
('RN', 'Verucchio', 2534, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('RO', 'Adria', 2466, 'E'),
('RO', 'Ariano nel Polesine', 2347, 'E'),
('RO', 'Arquà Polesine', 2466, 'E'),
('RO', 'Badia Polesine', 2355, 'E'),
('RO', 'Bagnolo di Po', 2355, 'E'),
('RO', 'Bergantino', 2355, 'E'),
('RO', 'Bosaro', 2466, 'E'),
('RO', 'Calto', 2355, 'E'),
('RO', 'Canaro', 2355, 'E'),
('RO', 'Canda', 2355, 'E'),
('RO', 'Castelguglielmo', 2355, 'E'),
('RO', 'Castelmassa', 2355, 'E'),
('RO', 'Castelnovo Bariano', 2355, 'E'),
('RO', 'Ceneselli', 2355, 'E'),
('RO', 'Ceregnano', 2466, 'E'),
('RO', 'Contarina', 2276, 'E'),  -- Dal 1995 parte del comune di Porto Viro (fonte: ISTAT, variazioni amministrative dal 1991).
('RO', 'Corbola', 2371, 'E'),
('RO', 'Costa di Rovigo', 2466, 'E'),
('RO', 'Crespino', 2406, 'E'),
('RO', 'Donada', 2276, 'E'),  -- Dal 1995 parte del comune di Porto Viro (fonte: ISTAT, variazioni amministrative dal 1991).
('RO', 'Ficarolo', 2344, 'E'),
('RO', 'Fiesso Umbertiano', 2329, 'E'),
('RO', 'Frassinelle Polesine', 2466, 'E'),
('RO', 'Fratta Polesine', 2410, 'E'),
('RO', 'Gaiba', 2338, 'E'),
('RO', 'Gavello', 2466, 'E'),
('RO', 'Giacciano con Baruchella', 2355, 'E'),
('RO', 'Guarda Veneta', 2466, 'E'),
('RO', 'Lendinara', 2355, 'E'),
('RO', 'Loreo', 2276, 'E'),
('RO', 'Lusia', 2410, 'E'),
('RO', 'Melara', 2355, 'E'),
('RO', 'Occhiobello', 2329, 'E'),
('RO', 'Papozze', 2347, 'E'),
('RO', 'Pettorazza Grimani', 2466, 'E'),  -- Edizione 2011, nota 90: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('RO', 'Pincara', 2370, 'E'),
('RO', 'Polesella', 2375, 'E'),
('RO', 'Pontecchio Polesine', 2466, 'E'),
('RO', 'Porto Tolle', 2273, 'E'),
('RO', 'Rosolina', 2276, 'E'),
('RO', 'Rovigo', 2466, 'E'),
('RO', 'Salara', 2355, 'E'),
('RO', 'San Bellino', 2355, 'E'),
('RO', 'San Martino di Venezze', 2466, 'E'),
('RO', 'Stienta', 2329, 'E'),
('RO', 'Taglio di Po', 2276, 'E'),
('RO', 'Trecenta', 2355, 'E'),
('RO', 'Villadose', 2466, 'E'),
('RO', 'Villamarzana', 2466, 'E'),
('RO', 'Villanova del Ghebbo', 2410, 'E'),
('RO', 'Villanova Marchesana', 2347, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('SA', 'Acerno', 2459, 'E'),
('SA', 'Agropoli', 1021, 'C'),
('SA', 'Albanella', 1301, 'C'),
('SA', 'Alfano', 1369, 'C'),
('SA', 'Altavilla Silentina', 1536, 'D'),
('SA', 'Amalfi', 954, 'C'),
('SA', 'Angri', 1175, 'C'),
('SA', 'Aquara', 1762, 'D'),
('SA', 'Ascea', 1338, 'C'),
('SA', 'Atena Lucana', 2049, 'D'),
('SA', 'Atrani', 973, 'C'),
('SA', 'Auletta', 1437, 'D'),
('SA', 'Baronissi', 1437, 'D'),
('SA', 'Battipaglia', 1134, 'C'),
('SA', 'Bellizzi', 1118, 'C'),  -- Edizione 2011, nota 157: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('SA', 'Bellosguardo', 1913, 'D'),
('SA', 'Bracigliano', 1646, 'D'),
('SA', 'Buccino', 2100, 'D'),  -- Quota della casa comunale nel testo 2016: 649 m (qui quella dell'edizione 2011).
('SA', 'Buonabitacolo', 1772, 'D'),
('SA', 'Caggiano', 1772, 'D'),
('SA', 'Calvanico', 1669, 'D'),
('SA', 'Camerota', 1447, 'D'),
('SA', 'Campagna', 1557, 'D'),
('SA', 'Campora', 1848, 'D'),
('SA', 'Cannalonga', 1827, 'D'),
('SA', 'Capaccio', 1661, 'D'),  -- Dal 2016 denominato «Capaccio Paestum» (fonte: ISTAT, variazioni amministrative dal 1991).
('SA', 'Casal Velino', 1151, 'C'),
('SA', 'Casalbuono', 1975, 'D'),
('SA', 'Casaletto Spartano', 1431, 'D'),
('SA', 'Caselle in Pittari', 1599, 'D'),
('SA', 'Castel San Giorgio', 1253, 'C'),
('SA', 'Castel San Lorenzo', 1585, 'D'),
('SA', 'Castelcivita', 1746, 'D'),
('SA', 'Castellabate', 1088, 'C'),
('SA', 'Castelnuovo Cilento', 1354, 'C'),
('SA', 'Castelnuovo di Conza', 2127, 'E'),
('SA', 'Castiglione dei Genovesi', 1792, 'D'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Castiglione del Genovesi».
('SA', 'Cava de'' Tirreni', 1274, 'C'),
('SA', 'Celle di Bulgheria', 1337, 'C'),
('SA', 'Centola', 1464, 'D'),
('SA', 'Ceraso', 1356, 'C'),
('SA', 'Cetara', 999, 'C'),
('SA', 'Cicerale', 1731, 'D'),
('SA', 'Colliano', 2102, 'E'),
('SA', 'Conca dei Marini', 1169, 'C'),
('SA', 'Controne', 1467, 'D'),
('SA', 'Contursi Terme', 1546, 'D'),
('SA', 'Corbara', 1349, 'C'),
('SA', 'Corleto Monforte', 1921, 'D'),
('SA', 'Cuccaro Vetere', 1914, 'D'),
('SA', 'Eboli', 1226, 'C'),
('SA', 'Felitto', 1481, 'D'),
('SA', 'Fisciano', 1637, 'D'),
('SA', 'Furore', 1543, 'D'),
('SA', 'Futani', 1583, 'D'),
('SA', 'Giffoni Sei Casali', 1396, 'C'),
('SA', 'Giffoni Valle Piana', 1294, 'C'),
('SA', 'Gioi', 2112, 'E'),
('SA', 'Giungano', 1450, 'D'),
('SA', 'Ispani', 1364, 'C'),
('SA', 'Laureana Cilento', 1730, 'D'),
('SA', 'Laurino', 1841, 'D'),
('SA', 'Laurito', 1638, 'D'),
('SA', 'Laviano', 1899, 'D'),
('SA', 'Lustra', 1720, 'D'),
('SA', 'Magliano Vetere', 1950, 'D'),  -- Quota della casa comunale nel testo 2016: 650 m (qui quella dell'edizione 2011).
('SA', 'Maiori', 977, 'C'),
('SA', 'Mercato San Severino', 1171, 'C'),
('SA', 'Minori', 1043, 'C'),
('SA', 'Moio della Civitella', 1794, 'D'),
('SA', 'Montano Antilia', 2004, 'D'),
('SA', 'Monte San Giacomo', 2098, 'D'),
('SA', 'Montecorice', 1157, 'C'),
('SA', 'Montecorvino Pugliano', 1700, 'D'),
('SA', 'Montecorvino Rovella', 1536, 'D'),
('SA', 'Monteforte Cilento', 1979, 'D'),
('SA', 'Montesano sulla Marcellana', 2259, 'E'),
('SA', 'Morigerati', 1319, 'C'),
('SA', 'Nocera Inferiore', 1194, 'C'),
('SA', 'Nocera Superiore', 1228, 'C'),
('SA', 'Novi Velia', 1949, 'D'),
('SA', 'Ogliastro Cilento', 1577, 'D'),
('SA', 'Olevano sul Tusciano', 1542, 'D'),
('SA', 'Oliveto Citra', 1546, 'D'),
('SA', 'Omignano', 1857, 'D'),
('SA', 'Orria', 1812, 'D'),
('SA', 'Ottati', 1881, 'D'),
('SA', 'Padula', 1899, 'D'),
('SA', 'Pagani', 1184, 'C'),
('SA', 'Palomonte', 1983, 'D'),
('SA', 'Pellezzano', 1518, 'D'),
('SA', 'Perdifumo', 1576, 'D'),
('SA', 'Perito', 1626, 'D'),
('SA', 'Pertosa', 1453, 'D'),
('SA', 'Petina', 2090, 'D'),  -- Quota della casa comunale nel testo 2016: 649 m (qui quella dell'edizione 2011).
('SA', 'Piaggine', 2028, 'D'),
('SA', 'Pisciotta', 1257, 'C'),
('SA', 'Polla', 1610, 'D'),
('SA', 'Pollica', 1507, 'D'),
('SA', 'Pontecagnano Faiano', 1011, 'C'),
('SA', 'Positano', 1052, 'C'),
('SA', 'Postiglione', 2037, 'D'),
('SA', 'Praiano', 1165, 'C'),
('SA', 'Prignano Cilento', 1650, 'D'),
('SA', 'Ravello', 1422, 'D'),
('SA', 'Ricigliano', 1744, 'D'),
('SA', 'Roccadaspide', 1580, 'D'),
('SA', 'Roccagloriosa', 1582, 'D'),
('SA', 'Roccapiemonte', 1248, 'C'),
('SA', 'Rofrano', 1607, 'D'),
('SA', 'Romagnano al Monte', 2083, 'D'),
('SA', 'Roscigno', 1850, 'D'),
('SA', 'Rutino', 1467, 'D'),
('SA', 'Sacco', 1971, 'D'),
('SA', 'Sala Consilina', 2033, 'D'),
('SA', 'Salento', 1529, 'D'),
('SA', 'Salerno', 994, 'C'),
('SA', 'Salvitelle', 2072, 'D'),  -- Nel testo del PDF il valore GG è «2O72» (lettera O o simbolo ° al posto di uno zero): letto 2072; il testo 2016 ha lo stesso valore.
('SA', 'San Cipriano Picentino', 1499, 'D'),
('SA', 'San Giovanni a Piro', 1607, 'D'),
('SA', 'San Gregorio Magno', 1789, 'D'),
('SA', 'San Mango Piemonte', 1378, 'C'),
('SA', 'San Marzano sul Sarno', 1148, 'C'),
('SA', 'San Mauro Cilento', 1943, 'D'),
('SA', 'San Mauro La Bruca', 1607, 'D'),
('SA', 'San Pietro al Tanagro', 1587, 'D'),
('SA', 'San Rufo', 2079, 'D'),
('SA', 'San Valentino Torio', 1150, 'C'),
('SA', 'Sant''Angelo a Fasanella', 1850, 'D'),
('SA', 'Sant''Arsenio', 1604, 'D'),
('SA', 'Sant''Egidio del Monte Albino', 1216, 'C'),
('SA', 'Santa Marina', 1563, 'D'),
('SA', 'Santomenna', 1989, 'D'),
('SA', 'Sanza', 1854, 'D'),
('SA', 'Sapri', 938, 'C'),
('SA', 'Sarno', 1178, 'C'),
('SA', 'Sassano', 1639, 'D'),
('SA', 'Scafati', 1150, 'C'),
('SA', 'Scala', 1618, 'D'),
('SA', 'Serramezzana', 1694, 'D'),
('SA', 'Serre', 1294, 'C'),
('SA', 'Sessa Cilento', 1851, 'D'),
('SA', 'Siano', 1298, 'C'),
('SA', 'Sicignano degli Alburni', 2058, 'D'),
('SA', 'Stella Cilento', 1527, 'D'),
('SA', 'Stio', 1981, 'D'),
('SA', 'Teggiano', 2040, 'D'),  -- Quota della casa comunale nel testo 2016: 635 m (qui quella dell'edizione 2011).
('SA', 'Torchiara', 1587, 'D'),
('SA', 'Torraca', 1576, 'D'),
('SA', 'Torre Orsaia', 1300, 'C'),
('SA', 'Tortorella', 1838, 'D'),
('SA', 'Tramonti', 1569, 'D'),
('SA', 'Trentinara', 2008, 'D'),
('SA', 'Valle dell''Angelo', 1914, 'D'),
('SA', 'Vallo della Lucania', 1519, 'D'),
('SA', 'Valva', 1952, 'D'),
('SA', 'Vibonati', 1069, 'C'),
('SA', 'Vietri sul Mare', 1087, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('SI', 'Abbadia San Salvatore', 2994, 'E'),
('SI', 'Asciano', 1687, 'D'),
('SI', 'Buonconvento', 1598, 'D'),
('SI', 'Casole d''Elsa', 2105, 'E'),
('SI', 'Castellina in Chianti', 2326, 'E'),
('SI', 'Castelnuovo Berardenga', 2099, 'D'),
('SI', 'Castiglione d''Orcia', 2262, 'E'),
('SI', 'Cetona', 2000, 'D'),
('SI', 'Chianciano Terme', 2152, 'E'),
('SI', 'Chiusdino', 2303, 'E'),
('SI', 'Chiusi', 2022, 'D'),
('SI', 'Colle di Val d''Elsa', 1776, 'D'),
('SI', 'Gaiole in Chianti', 1958, 'D'),
('SI', 'Montalcino', 2308, 'E'),
('SI', 'Montepulciano', 2100, 'D'),
('SI', 'Monteriggioni', 1687, 'D'),
('SI', 'Monteroni d''Arbia', 1621, 'D'),
('SI', 'Monticiano', 1983, 'D'),
('SI', 'Murlo', 1846, 'D'),
('SI', 'Piancastagnaio', 2629, 'E'),
('SI', 'Pienza', 2113, 'E'),
('SI', 'Poggibonsi', 1984, 'D'),  -- Edizione 2011, nota 127: Così sostituito dal D.M. 6 ottobre 2003 (Gazz. Uff. 18 novembre 2003, n. 268).
('SI', 'Radda in Chianti', 2245, 'E'),
('SI', 'Radicofani', 2648, 'E'),
('SI', 'Radicondoli', 2261, 'E'),
('SI', 'Rapolano Terme', 1914, 'D'),
('SI', 'San Casciano dei Bagni', 2333, 'E'),
('SI', 'San Gimignano', 2085, 'D'),
('SI', 'San Giovanni d''Asso', 1873, 'D'),  -- Dal 2017 parte del comune di Montalcino (fonte: ISTAT, variazioni amministrative dal 1991).
('SI', 'San Quirico d''Orcia', 2041, 'D'),
('SI', 'Sarteano', 2237, 'E'),
('SI', 'Siena', 1943, 'D'),
('SI', 'Sinalunga', 1965, 'D'),
('SI', 'Sovicille', 1797, 'D'),
('SI', 'Torrita di Siena', 1899, 'D'),
('SI', 'Trequanda', 2115, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('SO', 'Albaredo per San Marco', 3419, 'F'),
('SO', 'Albosaggia', 3256, 'F'),  -- Edizione 2011, nota 43: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Andalo Valtellino', 3011, 'F'),  -- Edizione 2011, nota 44: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Aprica', 3734, 'F'),
('SO', 'Ardenno', 2447, 'E'),
('SO', 'Bema', 3206, 'F'),
('SO', 'Berbenno di Valtellina', 2844, 'E'),
('SO', 'Bianzone', 2700, 'E'),
('SO', 'Bormio', 3838, 'F'),
('SO', 'Buglio in Monte', 3047, 'F'),  -- Edizione 2011, nota 45: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Caiolo', 3111, 'F'),  -- Edizione 2011, nota 46: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Campodolcino', 3590, 'F'),
('SO', 'Caspoggio', 3629, 'F'),
('SO', 'Castello dell''Acqua', 3012, 'F'),
('SO', 'Castione Andevenno', 2734, 'E'),
('SO', 'Cedrasco', 3066, 'F'),  -- Edizione 2011, nota 47: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Cercino', 2761, 'E'),
('SO', 'Chiavenna', 2426, 'E'),
('SO', 'Chiesa in Valmalenco', 3433, 'F'),
('SO', 'Chiuro', 2873, 'E'),
('SO', 'Cino', 3004, 'F'),  -- Edizione 2011, nota 48: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Civo', 3091, 'F'),
('SO', 'Colorina', 3080, 'F'),  -- Edizione 2011, nota 49: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Cosio Valtellino', 3013, 'F'),  -- Edizione 2011, nota 50: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Dazio', 3041, 'F'),  -- Edizione 2011, nota 51: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Delebio', 3001, 'F'),  -- Edizione 2011, nota 52: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Dubino', 2386, 'E'),
('SO', 'Faedo Valtellino', 3319, 'F'),  -- Edizione 2011, nota 53: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Forcola', 3067, 'F'),  -- Edizione 2011, nota 54: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Fusine', 3064, 'F'),  -- Edizione 2011, nota 55: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Gerola Alta', 3561, 'F'),
('SO', 'Gordona', 2355, 'E'),
('SO', 'Grosio', 3001, 'F'),
('SO', 'Grosotto', 3054, 'F'),  -- Edizione 2011, nota 56: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Lanzada', 3465, 'F'),
('SO', 'Livigno', 4648, 'F'),
('SO', 'Lovero', 3011, 'F'),  -- Edizione 2011, nota 57: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Madesimo', 4056, 'F'),
('SO', 'Mantello', 2369, 'E'),
('SO', 'Mazzo di Valtellina', 3032, 'F'),  -- Edizione 2011, nota 58: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Mello', 3037, 'F'),
('SO', 'Menarola', 3092, 'F'),  -- Dal 2015 parte del comune di Gordona (fonte: ISTAT, variazioni amministrative dal 1991).
('SO', 'Mese', 2459, 'E'),
('SO', 'Montagna in Valtellina', 3041, 'F'),  -- Edizione 2011, nota 59: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Morbegno', 3042, 'F'),  -- Edizione 2011, nota 60: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Novate Mezzola', 2371, 'E'),
('SO', 'Pedesina', 3535, 'F'),
('SO', 'Piantedo', 2375, 'E'),
('SO', 'Piateda', 3082, 'F'),  -- Edizione 2011, nota 61: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Piuro', 2496, 'E'),
('SO', 'Poggiridenti', 3039, 'F'),  -- Edizione 2011, nota 62: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Ponte in Valtellina', 2758, 'E'),
('SO', 'Postalesio', 3011, 'F'),  -- Edizione 2011, nota 63: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Prata Camportaccio', 2453, 'E'),
('SO', 'Rasura', 3206, 'F'),
('SO', 'Rogolo', 3002, 'F'),  -- Edizione 2011, nota 64: Così sostituito dall'articolo unico, D.M. 24 marzo 2005 (Gazz. Uff. 21 aprile 2005, n. 92).
('SO', 'Samolaco', 2372, 'E'),
('SO', 'San Giacomo Filippo', 3001, 'F'),  -- Edizione 2011, nota 65: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Sernio', 3078, 'F'),  -- Edizione 2011, nota 66: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Sondalo', 3403, 'F'),
('SO', 'Sondrio', 2755, 'E'),
('SO', 'Spriana', 3140, 'F'),
('SO', 'Talamona', 3064, 'F'),  -- Edizione 2011, nota 67: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Tartano', 3788, 'F'),
('SO', 'Teglio', 3278, 'F'),
('SO', 'Tirano', 2696, 'E'),
('SO', 'Torre di Santa Maria', 3166, 'F'),
('SO', 'Tovo di Sant''Agata', 3017, 'F'),  -- Edizione 2011, nota 68: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Traona', 2427, 'E'),
('SO', 'Tresivio', 3004, 'F'),  -- Edizione 2011, nota 69: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Val Masino', 3187, 'F'),
('SO', 'Valdidentro', 3987, 'F'),
('SO', 'Valdisotto', 3690, 'F'),
('SO', 'Valfurva', 3971, 'F'),
('SO', 'Verceia', 2354, 'E'),
('SO', 'Vervio', 3030, 'F'),  -- Edizione 2011, nota 70: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Villa di Chiavenna', 3065, 'F'),  -- Edizione 2011, nota 71: Così sostituito dall'articolo unico, D.M. 17 maggio 2004 (Gazz. Uff. 16 giugno 2004, n. 139).
('SO', 'Villa di Tirano', 2646, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('SP', 'Ameglia', 1385, 'C'),
('SP', 'Arcola', 1604, 'D'),
('SP', 'Beverino', 1467, 'D'),
('SP', 'Bolano', 1819, 'D'),
('SP', 'Bonassola', 1509, 'D'),
('SP', 'Borghetto di Vara', 1619, 'D'),
('SP', 'Brugnato', 1663, 'D'),
('SP', 'Calice al Cornoviglio', 1886, 'D'),
('SP', 'Carro', 2038, 'D'),
('SP', 'Carrodano', 1888, 'D'),
('SP', 'Castelnuovo Magra', 1755, 'D'),
('SP', 'Deiva Marina', 1428, 'D'),
('SP', 'Follo', 1433, 'D'),
('SP', 'Framura', 1670, 'D'),
('SP', 'La Spezia', 1413, 'D'),
('SP', 'Lerici', 1427, 'D'),
('SP', 'Levanto', 1413, 'D'),
('SP', 'Maissana', 2300, 'E'),
('SP', 'Monterosso al Mare', 1321, 'C'),
('SP', 'Ortonovo', 1524, 'D'),  -- Dal 2017 denominato «Luni» (fonte: ISTAT, variazioni amministrative dal 1991).
('SP', 'Pignone', 1659, 'D'),
('SP', 'Portovenere', 1454, 'D'),
('SP', 'Riccò del Golfo di La Spezia', 1618, 'D'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Riccò del Golfo di Spezia».
('SP', 'Riomaggiore', 1437, 'D'),
('SP', 'Rocchetta di Vara', 1934, 'D'),
('SP', 'Santo Stefano di Magra', 1449, 'D'),
('SP', 'Sarzana', 1566, 'D'),
('SP', 'Sesta Godano', 1761, 'D'),
('SP', 'Varese Ligure', 1820, 'D'),
('SP', 'Vernazza', 1413, 'D'),
('SP', 'Vezzano Ligure', 1758, 'D'),
('SP', 'Zignago', 2076, 'D');  -- Edizione 2011, nota 109: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('SR', 'Augusta', 821, 'B'),
('SR', 'Avola', 823, 'B'),
('SR', 'Buccheri', 1720, 'D'),
('SR', 'Buscemi', 1652, 'D'),
('SR', 'Canicattini Bagni', 1193, 'C'),
('SR', 'Carlentini', 1007, 'C'),
('SR', 'Cassaro', 1409, 'D'),
('SR', 'Ferla', 1416, 'D'),
('SR', 'Floridia', 904, 'C'),
('SR', 'Francofonte', 1100, 'C'),
('SR', 'Lentini', 915, 'C'),
('SR', 'Melilli', 1133, 'C'),
('SR', 'Noto', 952, 'C'),
('SR', 'Pachino', 780, 'B'),  -- Quota della casa comunale nel testo 2016: 65 m (qui quella dell'edizione 2011).
('SR', 'Palazzolo Acreide', 1567, 'D'),
('SR', 'Portopalo di Capo Passero', 728, 'B'),
('SR', 'Priolo Gargallo', 838, 'B'),
('SR', 'Rosolini', 954, 'C'),
('SR', 'Siracusa', 799, 'B'),
('SR', 'Solarino', 966, 'C'),
('SR', 'Sortino', 1280, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('SS', 'Aggius', 1847, 'D'),
('SS', 'Aglientu', 1708, 'D'),
('SS', 'Alà dei Sardi', 2208, 'E'),
('SS', 'Alghero', 1001, 'C'),
('SS', 'Anela', 1763, 'D'),
('SS', 'Ardara', 1480, 'D'),
('SS', 'Arzachena', 1074, 'C'),
('SS', 'Badesi', 1110, 'C'),
('SS', 'Banari', 1818, 'D'),
('SS', 'Benetutti', 1687, 'D'),
('SS', 'Berchidda', 1486, 'D'),
('SS', 'Bessude', 1879, 'D'),
('SS', 'Bonnanaro', 1674, 'D'),
('SS', 'Bono', 1934, 'D'),
('SS', 'Bonorva', 1881, 'D'),
('SS', 'Bortigiadas', 1780, 'D'),
('SS', 'Borutta', 1849, 'D'),
('SS', 'Bottidda', 1668, 'D'),
('SS', 'Buddusò', 2276, 'E'),
('SS', 'Budoni', 767, 'B'),
('SS', 'Bultei', 1883, 'D'),
('SS', 'Bulzi', 1205, 'C'),
('SS', 'Burgos', 2009, 'D'),
('SS', 'Calangianus', 1854, 'D'),
('SS', 'Cargeghe', 1526, 'D'),
('SS', 'Castelsardo', 1040, 'C'),
('SS', 'Cheremule', 1942, 'D'),
('SS', 'Chiaramonti', 1754, 'D'),
('SS', 'Codrongianos', 1632, 'D'),
('SS', 'Cossoine', 1921, 'D'),
('SS', 'Erula', 1507, 'D'),  -- Edizione 2011, nota 177: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('SS', 'Esporlatu', 1817, 'D'),
('SS', 'Florinas', 1708, 'D'),
('SS', 'Giave', 2047, 'D'),
('SS', 'Golfo Aranci', 1150, 'C'),
('SS', 'Illorai', 1872, 'D'),
('SS', 'Ittireddu', 1511, 'D'),
('SS', 'Ittiri', 1676, 'D'),
('SS', 'La Maddalena', 864, 'B'),
('SS', 'Laerru', 1249, 'C'),
('SS', 'Loiri Porto San Paolo', 1229, 'C'),
('SS', 'Luogosanto', 1643, 'D'),
('SS', 'Luras', 1881, 'D'),
('SS', 'Mara', 1412, 'D'),
('SS', 'Martis', 1475, 'D'),
('SS', 'Monteleone Rocca Doria', 1615, 'D'),
('SS', 'Monti', 1486, 'D'),
('SS', 'Mores', 1611, 'D'),
('SS', 'Muros', 1496, 'D'),
('SS', 'Nughedu di San Nicolò', 2012, 'D'),  -- Dal 1996 denominato «Nughedu San Nicolò» (fonte: ISTAT, variazioni amministrative dal 1991).
('SS', 'Nule', 2151, 'E'),
('SS', 'Nulvi', 1824, 'D'),
('SS', 'Olbia', 1142, 'C'),
('SS', 'Olmedo', 1106, 'C'),
('SS', 'Oschiri', 1300, 'C'),
('SS', 'Osilo', 2086, 'D'),
('SS', 'Ossi', 1528, 'D'),
('SS', 'Ozieri', 1629, 'D'),
('SS', 'Padria', 1494, 'D'),
('SS', 'Palau', 817, 'B'),
('SS', 'Pattada', 2394, 'E'),
('SS', 'Perfugas', 1006, 'C'),
('SS', 'Ploaghe', 1701, 'D'),
('SS', 'Porto Torres', 948, 'C'),
('SS', 'Pozzomaggiore', 1748, 'D'),
('SS', 'Putifigari', 1423, 'D'),
('SS', 'Romana', 1423, 'D'),
('SS', 'San Teodoro', 765, 'B'),
('SS', 'Sant''Antonio di Gallura', 1589, 'D'),
('SS', 'Santa Maria Coghinas', 866, 'B'),
('SS', 'Santa Teresa Gallura', 992, 'C'),
('SS', 'Sassari', 1185, 'C'),
('SS', 'Sedini', 1409, 'D'),
('SS', 'Semestene', 1646, 'D'),
('SS', 'Sennori', 1442, 'D'),
('SS', 'Siligo', 1835, 'D'),
('SS', 'Sorso', 1174, 'C'),
('SS', 'Stintino', 937, 'C'),  -- Edizione 2011, nota 178: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('SS', 'Telti', 1535, 'D'),
('SS', 'Tempio Pausania', 2034, 'D'),
('SS', 'Tergu', 1452, 'D'),
('SS', 'Thiesi', 1792, 'D'),
('SS', 'Tissi', 1232, 'C'),
('SS', 'Torralba', 1743, 'D'),
('SS', 'Trinità d''Agultu e Vignola', 1610, 'D'),  -- Refuso corretto: l'edizione 2011 scrive «Trinità d'Agultu e Vignolas»; l'elenco ISTAT scrive «Trinità d'Agultu e Vignola» (il testo 2016 ripete il refuso).
('SS', 'Tula', 1439, 'D'),
('SS', 'Uri', 1042, 'C'),
('SS', 'Usini', 1137, 'C'),
('SS', 'Valledoria', 942, 'C'),
('SS', 'Viddalba', 863, 'B'),
('SS', 'Villanova Monteleone', 1793, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('SU', 'Arbus', 1402, 'D'),
('SU', 'Armungia', 1221, 'C'),
('SU', 'Ballao', 833, 'B'),
('SU', 'Barrali', 1292, 'C'),
('SU', 'Barumini', 1270, 'C'),
('SU', 'Buggerru', 851, 'B'),
('SU', 'Burcei', 1950, 'D'),  -- Quota della casa comunale nel testo 2016: 648 m (qui quella dell'edizione 2011).
('SU', 'Calasetta', 789, 'B'),
('SU', 'Carbonia', 922, 'C'),
('SU', 'Carloforte', 789, 'B'),
('SU', 'Castiadas', 921, 'C'),  -- Edizione 2011, nota 184: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('SU', 'Collinas', 1343, 'C'),
('SU', 'Decimoputzu', 1139, 'C'),
('SU', 'Dolianova', 1289, 'C'),
('SU', 'Domus de Maria', 1005, 'C'),
('SU', 'Domusnovas', 1148, 'C'),
('SU', 'Donorì', 1293, 'C'),
('SU', 'Escalaplano', 1135, 'C'),
('SU', 'Escolca', 1427, 'D'),
('SU', 'Esterzili', 1946, 'D'),
('SU', 'Fluminimaggiore', 1000, 'C'),  -- Quota della casa comunale nel testo 2016: 63 m (qui quella dell'edizione 2011).
('SU', 'Furtei', 1107, 'C'),
('SU', 'Genoni', 1478, 'D'),
('SU', 'Genuri', 1293, 'C'),
('SU', 'Gergei', 1357, 'C'),
('SU', 'Gesico', 1416, 'D'),
('SU', 'Gesturi', 1436, 'D'),
('SU', 'Giba', 833, 'B'),
('SU', 'Goni', 1283, 'C'),
('SU', 'Gonnesa', 766, 'B'),
('SU', 'Gonnosfanadiga', 1210, 'C'),
('SU', 'Guamaggiore', 1260, 'C'),
('SU', 'Guasila', 1292, 'C'),
('SU', 'Guspini', 1130, 'C'),
('SU', 'Iglesias', 916, 'C'),
('SU', 'Isili', 1741, 'D'),
('SU', 'Las Plassas', 1169, 'C'),
('SU', 'Lunamatrona', 1181, 'C'),
('SU', 'Mandas', 1652, 'D'),
('SU', 'Masainas', 990, 'C'),
('SU', 'Monastir', 1047, 'C'),
('SU', 'Muravera', 862, 'B'),
('SU', 'Musei', 1076, 'C'),
('SU', 'Narcao', 1103, 'C'),
('SU', 'Nuragus', 1333, 'C'),
('SU', 'Nurallao', 1384, 'C'),
('SU', 'Nuraminis', 1102, 'C'),
('SU', 'Nurri', 1893, 'D'),
('SU', 'Nuxis', 1221, 'C'),
('SU', 'Orroli', 1615, 'D'),
('SU', 'Ortacesus', 1218, 'C'),
('SU', 'Pabillonis', 988, 'C'),
('SU', 'Pauli Arbarei', 1136, 'C'),
('SU', 'Perdaxius', 901, 'C'),
('SU', 'Pimentel', 1208, 'C'),
('SU', 'Piscinas', 844, 'B'),  -- Edizione 2011, nota 187: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('SU', 'Portoscuso', 794, 'B'),
('SU', 'Sadali', 1904, 'D'),
('SU', 'Samassi', 1053, 'C'),
('SU', 'Samatzai', 1225, 'C'),
('SU', 'San Basilio', 1571, 'D'),
('SU', 'San Gavino Monreale', 1046, 'C'),
('SU', 'San Giovanni Suergiu', 766, 'B'),
('SU', 'San Nicolò Gerrei', 1339, 'C'),
('SU', 'San Sperate', 989, 'C'),
('SU', 'San Vito', 869, 'B'),
('SU', 'Sanluri', 1267, 'C'),
('SU', 'Sant''Andrea Frius', 1376, 'C'),  -- Refuso corretto: l'edizione 2011 scrive «Sant'Andrea Friu»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Sant'Andrea Frius».
('SU', 'Sant''Anna Arresi', 863, 'B'),
('SU', 'Sant''Antioco', 772, 'B'),
('SU', 'Santadi', 1119, 'C'),
('SU', 'Sardara', 1174, 'C'),
('SU', 'Segariu', 1170, 'C'),
('SU', 'Selegas', 1317, 'C'),
('SU', 'Senorbì', 1215, 'C'),
('SU', 'Serdiana', 1290, 'C'),
('SU', 'Serramanna', 982, 'C'),
('SU', 'Serrenti', 1147, 'C'),
('SU', 'Serri', 1887, 'D'),
('SU', 'Setzu', 1237, 'C'),
('SU', 'Seui', 2182, 'E'),
('SU', 'Seulo', 2055, 'D'),
('SU', 'Siddi', 1207, 'C'),
('SU', 'Siliqua', 1030, 'C'),  -- Quota della casa comunale nel testo 2016: 66 m (qui quella dell'edizione 2011).
('SU', 'Silius', 1632, 'D'),
('SU', 'Siurgus Donigala', 1642, 'D'),
('SU', 'Soleminis', 1257, 'C'),
('SU', 'Suelli', 1350, 'C'),
('SU', 'Teulada', 913, 'C'),
('SU', 'Tratalias', 839, 'B'),
('SU', 'Tuili', 1245, 'C'),
('SU', 'Turri', 1175, 'C'),
('SU', 'Ussana', 1224, 'C'),
('SU', 'Ussaramanna', 1164, 'C'),
('SU', 'Vallermosa', 1056, 'C'),
('SU', 'Villacidro', 1335, 'C'),
('SU', 'Villamar', 1137, 'C'),
('SU', 'Villamassargia', 956, 'C'),
('SU', 'Villanova Tulo', 1769, 'D'),
('SU', 'Villanovaforru', 1425, 'D'),
('SU', 'Villanovafranca', 1384, 'C'),
('SU', 'Villaperuccio', 851, 'B'),
('SU', 'Villaputzu', 887, 'B'),
('SU', 'Villasalto', 1712, 'D'),
('SU', 'Villasimius', 963, 'C'),
('SU', 'Villasor', 1204, 'C'),
('SU', 'Villaspeciosa', 934, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('SV', 'Alassio', 1206, 'C'),
('SV', 'Albenga', 1203, 'C'),
('SV', 'Albisola Marina', 1490, 'D'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Albissola Marina». Edizione 2011, nota 102: Così sostituito dal D.M. 16 marzo 2002 (Gazz. Uff. 6 maggio 2002, n. 104).
('SV', 'Albisola Superiore', 1490, 'D'),  -- Edizione 2011, nota 103: Così sostituito dal D.M. 16 marzo 2002 (Gazz. Uff. 6 maggio 2002, n. 104).
('SV', 'Altare', 2264, 'E'),
('SV', 'Andora', 1195, 'C'),
('SV', 'Arnasco', 2006, 'D'),
('SV', 'Balestrino', 2190, 'E'),
('SV', 'Bardineto', 3072, 'F'),
('SV', 'Bergeggi', 1769, 'D'),
('SV', 'Boissano', 1653, 'D'),
('SV', 'Borghetto Santo spirito', 1360, 'C'),
('SV', 'Borgio Verezzi', 1351, 'C'),
('SV', 'Bormida', 2678, 'E'),
('SV', 'Cairo Montenotte', 2128, 'E'),
('SV', 'Calice Ligure', 1437, 'D'),
('SV', 'Calizzano', 2927, 'E'),
('SV', 'Carcare', 2295, 'E'),
('SV', 'Casanova Lerrone', 1929, 'D'),
('SV', 'Castelbianco', 2126, 'E'),
('SV', 'Castelvecchio di Rocca Barbena', 2324, 'E'),
('SV', 'Celle Ligure', 1490, 'D'),  -- Edizione 2011, nota 104: Così sostituito dal D.M. 16 marzo 2002 (Gazz. Uff. 6 maggio 2002, n. 104).
('SV', 'Cengio', 2421, 'E'),
('SV', 'Ceriale', 1251, 'C'),
('SV', 'Cisano sul Neva', 1310, 'C'),
('SV', 'Cosseria', 2519, 'E'),
('SV', 'Dego', 2105, 'E'),  -- Edizione 2011, nota 105: Così sostituito dal D.M. 25 luglio 2005 (Gazz. Uff. 19 agosto 2005, n. 192).
('SV', 'Erli', 1983, 'D'),
('SV', 'Finale Ligure', 1340, 'C'),
('SV', 'Garlenda', 1362, 'C'),
('SV', 'Giustenice', 1696, 'D'),
('SV', 'Giusvalla', 2439, 'E'),
('SV', 'Laigueglia', 1206, 'C'),
('SV', 'Loano', 1337, 'C'),
('SV', 'Magliolo', 1991, 'D'),
('SV', 'Mallare', 2416, 'E'),
('SV', 'Massimino', 2614, 'E'),
('SV', 'Millesimo', 2334, 'E'),
('SV', 'Mioglia', 2384, 'E'),
('SV', 'Murialdo', 2518, 'E'),
('SV', 'Nasino', 2108, 'E'),
('SV', 'Noli', 1379, 'C'),
('SV', 'Onzo', 2229, 'E'),
('SV', 'Orco Feglino', 1694, 'D'),
('SV', 'Ortovero', 1335, 'C'),
('SV', 'Osiglia', 3044, 'F'),
('SV', 'Pallare', 2328, 'E'),
('SV', 'Piana Crixia', 1996, 'D'),  -- Edizione 2011, nota 106: Così sostituito dal D.M. 27 luglio 2005 (Gazz. Uff. 19 agosto 2005, n. 192).
('SV', 'Pietra Ligure', 1285, 'C'),
('SV', 'Plodio', 2478, 'E'),
('SV', 'Pontinvrea', 2325, 'E'),
('SV', 'Quiliano', 1447, 'D'),
('SV', 'Rialto', 2338, 'E'),
('SV', 'Roccavignale', 2594, 'E'),
('SV', 'Sassello', 2352, 'E'),
('SV', 'Savona', 1481, 'D'),
('SV', 'Spotorno', 1440, 'D'),
('SV', 'Stella', 1864, 'D'),
('SV', 'Stellanello', 1594, 'D'),
('SV', 'Testico', 2414, 'E'),
('SV', 'Toirano', 1333, 'C'),
('SV', 'Tovo San Giacomo', 1435, 'D'),
('SV', 'Urbe', 2658, 'E'),
('SV', 'Vado Ligure', 1463, 'D'),
('SV', 'Varazze', 1499, 'D'),
('SV', 'Vendone', 2252, 'E'),
('SV', 'Vezzi Portio', 2009, 'D'),
('SV', 'Villanova d''Albenga', 1258, 'C'),
('SV', 'Zuccarello', 1689, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('TA', 'Avetrana', 1147, 'C'),
('TA', 'Carosino', 1194, 'C'),
('TA', 'Castellaneta', 1534, 'D'),
('TA', 'Crispiano', 1386, 'C'),
('TA', 'Faggiano', 1137, 'C'),
('TA', 'Fragagnano', 1266, 'C'),
('TA', 'Ginosa', 1500, 'D'),
('TA', 'Grottaglie', 1263, 'C'),
('TA', 'Laterza', 1657, 'D'),
('TA', 'Leporano', 1140, 'C'),
('TA', 'Lizzano', 1004, 'C'),
('TA', 'Manduria', 1174, 'C'),
('TA', 'Martina Franca', 1844, 'D'),
('TA', 'Maruggio', 1103, 'C'),
('TA', 'Massafra', 1123, 'C'),
('TA', 'Monteiasi', 1182, 'C'),
('TA', 'Montemesola', 1359, 'C'),
('TA', 'Monteparano', 1284, 'C'),
('TA', 'Mottola', 1715, 'D'),
('TA', 'Palagianello', 1317, 'C'),
('TA', 'Palagiano', 1162, 'C'),
('TA', 'Pulsano', 1138, 'C'),
('TA', 'Roccaforzata', 1303, 'C'),
('TA', 'San Giorgio Ionico', 1258, 'C'),
('TA', 'San Marzano di San Giuseppe', 1247, 'C'),
('TA', 'Sava', 1164, 'C'),
('TA', 'Statte', 1159, 'C'),  -- Edizione 2011, nota 159: Comune inserito dall'art. 1, D.M. 6 agosto 1994 (Gazz. Uff. 31 agosto 1994, n. 203) e dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119), il cui art. 1 ha abrogato il suddetto D.M. 6 agosto 1994.
('TA', 'Taranto', 1071, 'C'),
('TA', 'Torricella', 1122, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('TE', 'Alba Adriatica', 1206, 'C'),  -- Nel testo del PDF il valore GG è «12O6» (lettera O o simbolo ° al posto di uno zero): letto 1206; il testo 2016 ha lo stesso valore.
('TE', 'Ancarano', 1797, 'D'),
('TE', 'Arsita', 2114, 'E'),
('TE', 'Atri', 2068, 'D'),
('TE', 'Basciano', 2036, 'D'),
('TE', 'Bellante', 1906, 'D'),
('TE', 'Bisenti', 1763, 'D'),
('TE', 'Campli', 2045, 'D'),
('TE', 'Canzano', 2143, 'E'),
('TE', 'Castel Castagna', 2104, 'E'),
('TE', 'Castellalto', 2134, 'E'),
('TE', 'Castelli', 2185, 'E'),
('TE', 'Castiglione Messer Raimondo', 1908, 'D'),
('TE', 'Castilenti', 1760, 'D'),
('TE', 'Cellino Attanasio', 2134, 'E'),
('TE', 'Cermignano', 2281, 'E'),
('TE', 'Civitella del Tronto', 2327, 'E'),
('TE', 'Colledara', 2065, 'D'),
('TE', 'Colonnella', 1815, 'D'),
('TE', 'Controguerra', 1751, 'D'),
('TE', 'Corropoli', 1434, 'D'),
('TE', 'Cortino', 3031, 'F'),
('TE', 'Crognaleto', 2767, 'E'),
('TE', 'Fano Adriano', 2606, 'E'),
('TE', 'Giulianova', 1319, 'C'),
('TE', 'Isola del Gran Sasso d''Italia', 2038, 'D'),
('TE', 'Martinsicuro', 1201, 'C'),
('TE', 'Montefino', 1903, 'D'),
('TE', 'Montorio al Vomano', 1744, 'D'),
('TE', 'Morro d''Oro', 1649, 'D'),
('TE', 'Mosciano Sant''Angelo', 1604, 'D'),
('TE', 'Nereto', 1489, 'D'),
('TE', 'Notaresco', 1751, 'D'),
('TE', 'Penna Sant''Andrea', 2081, 'D'),
('TE', 'Pietracamela', 3077, 'F'),
('TE', 'Pineto', 1280, 'C'),
('TE', 'Rocca Santa Maria', 3193, 'F'),
('TE', 'Roseto degli Abruzzi', 1282, 'C'),
('TE', 'Sant''Egidio alla Vibrata', 1621, 'D'),
('TE', 'Sant''Omero', 1571, 'D'),
('TE', 'Silvi', 1278, 'C'),
('TE', 'Teramo', 1834, 'D'),
('TE', 'Torano Nuovo', 1621, 'D'),
('TE', 'Torricella Sicura', 2055, 'D'),
('TE', 'Tortoreto', 1625, 'D'),
('TE', 'Tossicia', 2027, 'D'),
('TE', 'Valle Castellana', 2392, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('TN', 'Ala', 2672, 'E'),
('TN', 'Albiano', 3395, 'F'),
('TN', 'Aldeno', 2720, 'E'),
('TN', 'Amblar', 3920, 'F'),  -- Dal 2016 parte del comune di Amblar-Don (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Andalo', 4016, 'F'),
('TN', 'Arco', 2380, 'E'),
('TN', 'Avio', 2580, 'E'),  -- Edizione 2011, nota 77: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('TN', 'Baselga di Pinè', 3790, 'F'),
('TN', 'Bedollo', 4043, 'F'),  -- Refuso corretto: l'edizione 2011 scrive «Betollo»; l'elenco ISTAT scrive «Bedollo» (il testo 2016 ripete il refuso).
('TN', 'Bersone', 3384, 'F'),  -- Dal 2015 parte del comune di Valdaone (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Besenello', 2734, 'E'),
('TN', 'Bezzecca', 3478, 'F'),  -- Dal 2010 parte del comune di Ledro (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Bieno', 3880, 'F'),
('TN', 'Bleggio Inferiore', 3180, 'F'),  -- Dal 2010 parte del comune di Comano Terme (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Bleggio Superiore', 3349, 'F'),
('TN', 'Bocenago', 3561, 'F'),
('TN', 'Bolbeno', 3288, 'F'),  -- Dal 2016 parte del comune di Borgo Lares (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Bondo', 3675, 'F'),  -- Dal 2016 parte del comune di Sella Giudicarie (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Bondone', 3514, 'F'),
('TN', 'Borgo Valsugana', 2984, 'E'),
('TN', 'Bosentino', 3464, 'F'),  -- Dal 2016 parte del comune di Altopiano della Vigolana (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Breguzzo', 3636, 'F'),  -- Dal 2016 parte del comune di Sella Giudicarie (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Brentonico', 3470, 'F'),
('TN', 'Bresimo', 4007, 'F'),
('TN', 'Brez', 3626, 'F'),  -- Dal 2020 parte del comune di Novella (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Brione', 3784, 'F'),  -- Dal 2016 parte del comune di Borgo Chiese (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Caderzone', 3519, 'F'),  -- Dal 2008 denominato «Caderzone Terme» (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Cagnò', 3273, 'F'),  -- Dal 2020 parte del comune di Novella (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Calavino', 3029, 'F'),  -- Dal 2016 parte del comune di Madruzzo (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Calceranica al Lago', 3066, 'F'),
('TN', 'Caldes', 3326, 'F'),
('TN', 'Caldonazzo', 3089, 'F'),
('TN', 'Calliano', 2686, 'E'),
('TN', 'Campitello di Fassa', 4892, 'F'),
('TN', 'Campodenno', 3224, 'F'),
('TN', 'Canal San Bovo', 3572, 'F'),
('TN', 'Canazei', 4918, 'F'),
('TN', 'Capriana', 4039, 'F'),
('TN', 'Carano', 4162, 'F'),  -- Dal 2020 parte del comune di Ville di Fiemme (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Carisolo', 3651, 'F'),
('TN', 'Carzano', 3066, 'F'),
('TN', 'Castel Condino', 3656, 'F'),
('TN', 'Castelfondo', 3870, 'F'),  -- Dal 2020 parte del comune di Borgo d'Anaunia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Castello Molina di Fiemme', 3955, 'F'),
('TN', 'Castello Tesino', 3750, 'F'),
('TN', 'Castelnuovo', 2934, 'E'),
('TN', 'Cavalese', 4028, 'F'),
('TN', 'Cavareno', 3909, 'F'),
('TN', 'Cavedago', 3739, 'F'),
('TN', 'Cavedine', 3177, 'F'),
('TN', 'Cavizzana', 3498, 'F'),
('TN', 'Cembra', 3431, 'F'),  -- Dal 2016 parte del comune di Cembra Lisignago (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Centa San Nicolò', 3674, 'F'),  -- Quota della casa comunale nel testo 2016: 834 m (qui quella dell'edizione 2011). Dal 2016 parte del comune di Altopiano della Vigolana (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Cimego', 3260, 'F'),  -- Dal 2016 parte del comune di Borgo Chiese (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Cimone', 3218, 'F'),
('TN', 'Cinte Tesino', 3718, 'F'),
('TN', 'Cis', 3381, 'F'),
('TN', 'Civezzano', 3127, 'F'),
('TN', 'Cles', 3265, 'F'),
('TN', 'Cloz', 3625, 'F'),  -- Dal 2020 parte del comune di Novella (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Commezzadura', 3717, 'F'),
('TN', 'Concei', 3575, 'F'),  -- Dal 2010 parte del comune di Ledro (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Condino', 3083, 'F'),  -- Dal 2016 parte del comune di Borgo Chiese (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Coredo', 3687, 'F'),  -- Dal 2015 parte del comune di Predaia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Croviana', 3516, 'F'),
('TN', 'Cunevo', 3283, 'F'),  -- Riga assente nella trascrizione del testo consolidato 2016 usata per il confronto. Dal 2016 parte del comune di Contà (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Daiano', 4200, 'F'),  -- Dal 2020 parte del comune di Ville di Fiemme (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Dambel', 3562, 'F'),
('TN', 'Daone', 3587, 'F'),  -- Dal 2015 parte del comune di Valdaone (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Darè', 3327, 'F'),  -- Dal 2016 parte del comune di Porte di Rendena (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Denno', 3060, 'F'),
('TN', 'Dimaro', 3586, 'F'),  -- Dal 2016 parte del comune di Dimaro Folgarida (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Don', 3906, 'F'),  -- Dal 2016 parte del comune di Amblar-Don (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Dorsino', 3381, 'F'),  -- Dal 2015 parte del comune di San Lorenzo Dorsino (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Drena', 3012, 'F'),
('TN', 'Dro', 2354, 'E'),
('TN', 'Faedo', 3313, 'F'),  -- Dal 2020 parte del comune di San Michele all'Adige (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Fai della Paganella', 3884, 'F'),
('TN', 'Faver', 3441, 'F'),  -- Dal 2016 parte del comune di Altavalle (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Fiavè', 3434, 'F'),
('TN', 'Fiera di Primiero', 3498, 'F'),  -- Dal 2016 parte del comune di Primiero San Martino di Castrozza (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Fierozzo', 4149, 'F'),
('TN', 'Flavon', 3288, 'F'),  -- Dal 2016 parte del comune di Contà (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Folgaria', 4141, 'F'),
('TN', 'Fondo', 3930, 'F'),  -- Dal 2020 parte del comune di Borgo d'Anaunia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Fornace', 3545, 'F'),
('TN', 'Frassilongo', 3720, 'F'),
('TN', 'Garniga', 3654, 'F'),  -- Dal 1993 denominato «Garniga Terme» (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Giovo', 3059, 'F'),
('TN', 'Giustino', 3592, 'F'),
('TN', 'Grauno', 3913, 'F'),  -- Dal 2016 parte del comune di Altavalle (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Grigno', 2801, 'E'),
('TN', 'Grumes', 3718, 'F'),  -- Dal 2016 parte del comune di Altavalle (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Imer', 3436, 'F'),
('TN', 'Isera', 2773, 'E'),
('TN', 'Ivano Fracena', 3096, 'F'),  -- Dal 2016 parte del comune di Castel Ivano (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Lardaro', 3533, 'F'),  -- Dal 2016 parte del comune di Sella Giudicarie (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Lasino', 3108, 'F'),  -- Dal 2016 parte del comune di Madruzzo (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Lavarone', 4147, 'F'),
('TN', 'Lavis', 2784, 'E'),
('TN', 'Levico Terme', 3075, 'F'),
('TN', 'Lisignago', 3299, 'F'),  -- Dal 2016 parte del comune di Cembra Lisignago (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Livo', 3547, 'F'),
('TN', 'Lomaso', 3131, 'F'),  -- Dal 2010 parte del comune di Comano Terme (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Lona Lases', 3388, 'F'),
('TN', 'Luserna', 4470, 'F'),
('TN', 'Malè', 3542, 'F'),
('TN', 'Malosco', 4015, 'F'),  -- Dal 2020 parte del comune di Borgo d'Anaunia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Massimeno', 3734, 'F'),
('TN', 'Mazzin', 4773, 'F'),
('TN', 'Mezzana', 3859, 'F'),
('TN', 'Mezzano', 3389, 'F'),
('TN', 'Mezzocorona', 2835, 'E'),
('TN', 'Mezzolombardo', 2835, 'E'),  -- Edizione 2011, nota 78: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('TN', 'Moena', 4238, 'F'),
('TN', 'Molina di Ledro', 3386, 'F'),  -- Dal 2010 parte del comune di Ledro (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Molveno', 3740, 'F'),
('TN', 'Monclassico', 3592, 'F'),  -- Dal 2016 parte del comune di Dimaro Folgarida (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Montagne', 3954, 'F'),  -- Dal 2016 parte del comune di Tre Ville (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Mori', 2713, 'E'),
('TN', 'Nago-Torbole', 2276, 'E'),  -- Edizione 2011, nota 79: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('TN', 'Nanno', 3250, 'F'),  -- Dal 2016 parte del comune di Ville d'Anaunia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Nave San Rocco', 2745, 'E'),  -- Dal 2019 parte del comune di Terre d'Adige (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Nogaredo', 2731, 'E'),
('TN', 'Nomi', 2674, 'E'),
('TN', 'Novaledo', 3026, 'F'),
('TN', 'Ospedaletto', 2952, 'E'),
('TN', 'Ossana', 3955, 'F'),
('TN', 'Padergnone', 2825, 'E'),  -- Dal 2016 parte del comune di Vallelaghi (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Palù del Fersina', 4512, 'F'),
('TN', 'Panchià', 3921, 'F'),
('TN', 'Peio', 4221, 'F'),
('TN', 'Pellizzano', 3834, 'F'),
('TN', 'Pelugo', 3408, 'F'),
('TN', 'Pergine Valsugana', 3147, 'F'),
('TN', 'Pieve di Bono', 3193, 'F'),  -- Dal 2016 parte del comune di Pieve di Bono-Prezzo (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Pieve di Ledro', 3420, 'F'),  -- Dal 2010 parte del comune di Ledro (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Pieve Tesino', 3706, 'F'),
('TN', 'Pinzolo', 3592, 'F'),
('TN', 'Pomarolo', 2716, 'E'),
('TN', 'Pozza di Fassa', 4700, 'F'),  -- Dal 2018 parte del comune di Sèn Jan di Fassa-Sèn Jan (dal 2018 denominato «San Giovanni di Fassa-Sèn Jan») (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Praso', 3615, 'F'),  -- Dal 2015 parte del comune di Valdaone (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Predazzo', 4295, 'F'),
('TN', 'Preore', 3192, 'F'),  -- Dal 2016 parte del comune di Tre Ville (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Prezzo', 3427, 'F'),  -- Dal 2016 parte del comune di Pieve di Bono-Prezzo (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Rabbi', 4099, 'F'),
('TN', 'Ragoli', 3234, 'F'),  -- Dal 2016 parte del comune di Tre Ville (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Revò', 3520, 'F'),  -- Dal 2020 parte del comune di Novella (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Riva del Garda', 2276, 'E'),
('TN', 'Romallo', 3534, 'F'),  -- Dal 2020 parte del comune di Novella (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Romeno', 3890, 'F'),
('TN', 'Roncegno', 3120, 'F'),  -- Dal 2005 denominato «Roncegno Terme» (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Ronchi Valsugana', 3601, 'F'),
('TN', 'Roncone', 3704, 'F'),  -- Dal 2016 parte del comune di Sella Giudicarie (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Ronzo Chienis', 3837, 'F'),
('TN', 'Ronzone', 4082, 'F'),
('TN', 'Roverè della Luna', 2888, 'E'),  -- Edizione 2011, nota 80: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('TN', 'Rovereto', 2713, 'E'),
('TN', 'Ruffrè', 4263, 'F'),  -- Dal 2005 denominato «Ruffrè-Mendola» (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Rumo', 3863, 'F'),
('TN', 'Sagron Mis', 4047, 'F'),
('TN', 'Samone', 3441, 'F'),
('TN', 'San Lorenzo in Banale', 3573, 'F'),  -- Dal 2015 parte del comune di San Lorenzo Dorsino (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'San Michele all''Adige', 2849, 'E'),
('TN', 'Sant''Orsola Terme', 3729, 'F'),  -- Edizione 2011, nota 81: Così rettificato dall'art. 3, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('TN', 'Sanzeno', 3237, 'F'),
('TN', 'Sarnonico', 3893, 'F'),
('TN', 'Scurelle', 2976, 'E'),
('TN', 'Segonzano', 3420, 'F'),  -- Quota della casa comunale nel testo 2016: 660 m (qui quella dell'edizione 2011).
('TN', 'Sfruz', 3974, 'F'),
('TN', 'Siror', 3584, 'F'),  -- Dal 2016 parte del comune di Primiero San Martino di Castrozza (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Smarano', 3927, 'F'),  -- Dal 2015 parte del comune di Predaia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Soraga', 4294, 'F'),  -- Dal 2017 denominato «Soraga di Fassa» (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Sover', 3687, 'F'),
('TN', 'Spera', 3253, 'F'),  -- Dal 2016 parte del comune di Castel Ivano (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Spiazzo', 3405, 'F'),
('TN', 'Spormaggiore', 3272, 'F'),
('TN', 'Sporminore', 3194, 'F'),
('TN', 'Stenico', 3411, 'F'),
('TN', 'Storo', 3029, 'F'),
('TN', 'Strembo', 3505, 'F'),
('TN', 'Strigno', 3180, 'F'),  -- Dal 2016 parte del comune di Castel Ivano (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Taio', 3194, 'F'),  -- Dal 2015 parte del comune di Predaia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Tassullo', 3243, 'F'),  -- Dal 2016 parte del comune di Ville d'Anaunia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Telve', 3249, 'F'),
('TN', 'Telve di Sopra', 3405, 'F'),
('TN', 'Tenna', 3173, 'F'),
('TN', 'Tenno', 3058, 'F'),
('TN', 'Terlago', 3102, 'F'),  -- Dal 2016 parte del comune di Vallelaghi (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Terragnolo', 3615, 'F'),
('TN', 'Terres', 3164, 'F'),  -- Dal 2016 parte del comune di Contà (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Terzolas', 3569, 'F'),
('TN', 'Tesero', 4028, 'F'),
('TN', 'Tiarno di Sopra', 3551, 'F'),  -- Dal 2010 parte del comune di Ledro (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Tiarno di Sotto', 3526, 'F'),  -- Dal 2010 parte del comune di Ledro (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Tione di Trento', 3272, 'F'),
('TN', 'Ton', 3143, 'F'),
('TN', 'Tonadico', 3561, 'F'),  -- Dal 2016 parte del comune di Primiero San Martino di Castrozza (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Torcegno', 3590, 'F'),
('TN', 'Trambileno', 3210, 'F'),
('TN', 'Transacqua', 3555, 'F'),  -- Dal 2016 parte del comune di Primiero San Martino di Castrozza (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Trento', 2567, 'E'),  -- Riga della casa comunale (194 m): assente nell'edizione 2011, che stampa solo la riga della nota 82; valore dal testo consolidato 2016, come in Provincie.csv.
('TN', 'Trento (porzione di territorio più elevata)', 3001, 'F'),  -- Seconda riga del decreto per Trento: nell'edizione 2011 «Trento (82)»; la nota 82 la riferisce alla porzione di territorio più elevata rispetto alla quota della casa comunale; testo del nome scelto da quel significato. Edizione 2011, nota 82: Indicazione aggiunta dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242) per la porzione di territorio più elevata rispetto alla quota della casa comunale.
('TN', 'Tres', 3654, 'F'),  -- Dal 2015 parte del comune di Predaia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Tuenno', 3220, 'F'),  -- Dal 2016 parte del comune di Ville d'Anaunia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Valda', 3631, 'F'),  -- Dal 2016 parte del comune di Altavalle (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Valfloriana', 3721, 'F'),
('TN', 'Vallarsa', 3520, 'F'),
('TN', 'Varena', 4232, 'F'),  -- Dal 2020 parte del comune di Ville di Fiemme (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Vattaro', 3466, 'F'),  -- Dal 2016 parte del comune di Altopiano della Vigolana (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Vermiglio', 4358, 'F'),
('TN', 'Vervò', 3773, 'F'),  -- Dal 2015 parte del comune di Predaia (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Vezzano', 2991, 'E'),  -- Dal 2016 parte del comune di Vallelaghi (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Vignola Falesina', 3926, 'F'),
('TN', 'Vigo di Fassa', 4789, 'F'),  -- Dal 2018 parte del comune di Sèn Jan di Fassa-Sèn Jan (dal 2018 denominato «San Giovanni di Fassa-Sèn Jan») (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Vigo Rendena', 3345, 'F'),  -- Dal 2016 parte del comune di Porte di Rendena (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Vigolo Vattaro', 3522, 'F'),  -- Dal 2016 parte del comune di Altopiano della Vigolana (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Villa Agnedo', 2946, 'E'),  -- Dal 2016 parte del comune di Castel Ivano (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Villa Lagarina', 2675, 'E'),
('TN', 'Villa Rendena', 3339, 'F'),  -- Dal 2016 parte del comune di Porte di Rendena (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Volano', 2689, 'E'),
('TN', 'Zambana', 2712, 'E'),  -- Dal 2019 parte del comune di Terre d'Adige (fonte: ISTAT, variazioni amministrative dal 1991).
('TN', 'Ziano di Fiemme', 3877, 'F'),
('TN', 'Zuclo', 3319, 'F');  -- Dal 2016 parte del comune di Borgo Lares (fonte: ISTAT, variazioni amministrative dal 1991).
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('TO', 'Agliè', 2617, 'E'),
('TO', 'Airasca', 2781, 'E'),
('TO', 'Ala di Stura', 3974, 'F'),
('TO', 'Albiano d''Ivrea', 2706, 'E'),
('TO', 'Alice Superiore', 3146, 'F'),  -- Dal 2019 parte del comune di Val di Chy (fonte: ISTAT, variazioni amministrative dal 1991).
('TO', 'Almese', 2900, 'E'),
('TO', 'Alpette', 3789, 'F'),
('TO', 'Alpignano', 2825, 'E'),
('TO', 'Andezeno', 2813, 'E'),
('TO', 'Andrate', 3495, 'F'),
('TO', 'Angrogna', 3527, 'F'),
('TO', 'Arignano', 2835, 'E'),
('TO', 'Avigliana', 2928, 'E'),
('TO', 'Azeglio', 2748, 'E'),
('TO', 'Bairo', 2684, 'E'),
('TO', 'Balangero', 3085, 'F'),
('TO', 'Baldissero Canavese', 2732, 'E'),
('TO', 'Baldissero Torinese', 2985, 'E'),
('TO', 'Balme', 4502, 'F'),
('TO', 'Banchette', 2756, 'E'),
('TO', 'Barbania', 2897, 'E'),
('TO', 'Bardonecchia', 3043, 'F'),
('TO', 'Barone Canavese', 2841, 'E'),
('TO', 'Beinasco', 2591, 'E'),
('TO', 'Bibiana', 2827, 'E'),
('TO', 'Bobbio Pellice', 3452, 'F'),
('TO', 'Bollengo', 2740, 'E'),
('TO', 'Borgaro Torinese', 2639, 'E'),
('TO', 'Borgiallo', 3020, 'F'),
('TO', 'Borgofranco d''Ivrea', 2737, 'E'),
('TO', 'Borgomasino', 2748, 'E'),
('TO', 'Borgone Susa', 2945, 'E'),
('TO', 'Bosconero', 2714, 'E'),
('TO', 'Brandizzo', 2634, 'E'),
('TO', 'Bricherasio', 2847, 'E'),
('TO', 'Brosso', 3420, 'F'),
('TO', 'Brozolo', 2894, 'E'),
('TO', 'Bruino', 2834, 'E'),
('TO', 'Brusasco', 2609, 'E'),
('TO', 'Bruzolo', 3036, 'F'),
('TO', 'Buriasco', 2726, 'E'),
('TO', 'Burolo', 2771, 'E'),
('TO', 'Busano', 2620, 'E'),
('TO', 'Bussoleno', 3014, 'F'),
('TO', 'Buttigliera Alta', 2975, 'E'),
('TO', 'Cafasse', 3039, 'F'),  -- Edizione 2011, nota 31: Le indicazioni relative al comune di Cafasse sono state così sostituite dal D.M. 12 ottobre 2000 (Gazz. Uff. 26 ottobre 2000, n. 251).
('TO', 'Caluso', 2808, 'E'),
('TO', 'Cambiano', 2604, 'E'),
('TO', 'Campiglione Fenile', 2785, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Campiglione Tenile»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Campiglione Fenile».
('TO', 'Candia Canavese', 2781, 'E'),
('TO', 'Candiolo', 2581, 'E'),
('TO', 'Canischio', 3342, 'F'),
('TO', 'Cantalupa', 2936, 'E'),
('TO', 'Cantoira', 3479, 'F'),
('TO', 'Caprie', 2915, 'E'),
('TO', 'Caravino', 2743, 'E'),
('TO', 'Carema', 2726, 'E'),
('TO', 'Carignano', 2578, 'E'),
('TO', 'Carmagnola', 2714, 'E'),
('TO', 'Casalborgone', 2661, 'E'),
('TO', 'Cascinette d''Ivrea', 2717, 'E'),
('TO', 'Caselette', 2961, 'E'),
('TO', 'Caselle Torinese', 2770, 'E'),
('TO', 'Castagneto Po', 3063, 'F'),
('TO', 'Castagnole Piemonte', 2762, 'E'),
('TO', 'Castellamonte', 2659, 'E'),
('TO', 'Castelnuovo Nigra', 3483, 'F'),
('TO', 'Castiglione Torinese', 2678, 'E'),
('TO', 'Cavagnolo', 2619, 'E'),
('TO', 'Cavour', 2723, 'E'),
('TO', 'Cercenasco', 2638, 'E'),
('TO', 'Ceres', 3410, 'F'),
('TO', 'Ceresole Reale', 5154, 'F'),
('TO', 'Cesana Torinese', 4385, 'F'),
('TO', 'Chialamberto', 3630, 'F'),
('TO', 'Chianocco', 3179, 'F'),
('TO', 'Chiaverano', 2848, 'E'),
('TO', 'Chieri', 2778, 'E'),
('TO', 'Chiesanuova', 3224, 'F'),
('TO', 'Chiomonte', 3479, 'F'),
('TO', 'Chiusa di San Michele', 2921, 'E'),
('TO', 'Chivasso', 2628, 'E'),
('TO', 'Ciconio', 2763, 'E'),
('TO', 'Cintano', 3195, 'F'),
('TO', 'Cinzano', 3096, 'F'),
('TO', 'Ciriè', 2870, 'E'),
('TO', 'Claviere', 4994, 'F'),
('TO', 'Coassolo Torinese', 3467, 'F'),
('TO', 'Coazze', 3479, 'F'),
('TO', 'Collegno', 2646, 'E'),
('TO', 'Colleretto Castelnuovo', 3094, 'F'),
('TO', 'Colleretto Giacosa', 2779, 'E'),
('TO', 'Condove', 2918, 'E'),
('TO', 'Corio', 3291, 'F'),
('TO', 'Cossano Canavese', 2873, 'E'),
('TO', 'Cuceglio', 2706, 'E'),
('TO', 'Cumiana', 2829, 'E'),
('TO', 'Cuorgnè', 2975, 'E'),
('TO', 'Druento', 2781, 'E'),
('TO', 'Exilles', 3659, 'F'),
('TO', 'Favria', 2618, 'E'),
('TO', 'Feletto', 2662, 'E'),
('TO', 'Fenestrelle', 3781, 'F'),
('TO', 'Fiano', 2997, 'E'),
('TO', 'Fiorano Canavese', 2741, 'E'),
('TO', 'Foglizzo', 2724, 'E'),
('TO', 'Forno Canavese', 3231, 'F'),
('TO', 'Frassinetto', 3826, 'F'),
('TO', 'Front', 2759, 'E'),
('TO', 'Frossasco', 2815, 'E'),
('TO', 'Garzigliana', 2740, 'E'),
('TO', 'Gassino Torinese', 2699, 'E'),
('TO', 'Germagnano', 3152, 'F'),
('TO', 'Giaglione', 3510, 'F'),
('TO', 'Giaveno', 3113, 'F'),
('TO', 'Givoletto', 2951, 'E'),
('TO', 'Gravere', 3585, 'F'),
('TO', 'Groscavallo', 4019, 'F'),
('TO', 'Grosso', 2945, 'E'),
('TO', 'Grugliasco', 2687, 'E'),
('TO', 'Ingria', 3497, 'F'),
('TO', 'Inverso Pinasca', 3194, 'F'),
('TO', 'Isolabella', 2738, 'E'),
('TO', 'Issiglio', 2921, 'E'),
('TO', 'Ivrea', 2737, 'E'),
('TO', 'La Cassa', 2915, 'E'),
('TO', 'La Loggia', 2570, 'E'),
('TO', 'Lanzo Torinese', 3197, 'F'),
('TO', 'Lauriano', 2616, 'E'),
('TO', 'Leinì', 2722, 'E'),
('TO', 'Lemie', 3789, 'F'),
('TO', 'Lessolo', 2773, 'E'),
('TO', 'Levone', 2779, 'E'),
('TO', 'Locana', 3273, 'F'),
('TO', 'Lombardore', 2756, 'E'),
('TO', 'Lombriasco', 2612, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Lobriasco»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Lombriasco».
('TO', 'Loranze', 2722, 'E'),
('TO', 'Lugnacco', 3081, 'F'),  -- Dal 2019 parte del comune di Val di Chy (fonte: ISTAT, variazioni amministrative dal 1991).
('TO', 'Luserna San Giovanni', 3065, 'F'),
('TO', 'Lusernetta', 3114, 'F'),
('TO', 'Lusigliè', 2661, 'E'),
('TO', 'Macello', 2721, 'E'),
('TO', 'Maglione', 2819, 'E'),
('TO', 'Marentino', 2928, 'E'),
('TO', 'Massello', 3832, 'F'),
('TO', 'Mathi', 3005, 'F'),
('TO', 'Mattie', 3449, 'F'),
('TO', 'Mazzè', 2838, 'E'),
('TO', 'Meana di Susa', 3390, 'F'),
('TO', 'Mercenasco', 2587, 'E'),
('TO', 'Meugliano', 3258, 'F'),  -- Dal 2019 parte del comune di Valchiusa (fonte: ISTAT, variazioni amministrative dal 1991).
('TO', 'Mezzenile', 3329, 'F'),
('TO', 'Mombello di Torino', 2858, 'E'),
('TO', 'Mompantero', 3302, 'F'),  -- Edizione 2011, nota 32: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('TO', 'Monastero di Lanzo', 3591, 'F'),
('TO', 'Moncalieri', 2553, 'E'),
('TO', 'Moncenisio', 4545, 'F'),
('TO', 'Montaldo Torinese', 2916, 'E'),
('TO', 'Montalenghe', 2894, 'E'),
('TO', 'Montalto Dora', 2728, 'E'),
('TO', 'Montanaro', 2667, 'E'),
('TO', 'Monteu da Po', 2619, 'E'),
('TO', 'Moriondo Torinese', 2846, 'E'),
('TO', 'Nichelino', 2537, 'E'),
('TO', 'Noasca', 3904, 'F'),
('TO', 'Nole', 2948, 'E'),
('TO', 'Nomaglio', 3101, 'F'),
('TO', 'None', 2623, 'E'),
('TO', 'Novalesa', 3596, 'F'),
('TO', 'Oglianico', 2633, 'E'),
('TO', 'Orbassano', 2634, 'E'),
('TO', 'Orio Canavese', 2844, 'E'),
('TO', 'Osasco', 2784, 'E'),
('TO', 'Osasio', 2612, 'E'),
('TO', 'Oulx', 4100, 'F'),
('TO', 'Ozegna', 2594, 'E'),
('TO', 'Palazzo Canavese', 2730, 'E'),
('TO', 'Pancalieri', 2618, 'E'),
('TO', 'Parella', 2638, 'E'),
('TO', 'Pavarolo', 2898, 'E'),
('TO', 'Pavone Canavese', 2751, 'E'),
('TO', 'Pecco', 3209, 'F'),  -- Dal 2019 parte del comune di Val di Chy (fonte: ISTAT, variazioni amministrative dal 1991).
('TO', 'Pecetto Torinese', 2964, 'E'),
('TO', 'Perosa Argentina', 3266, 'F'),
('TO', 'Perosa Canavese', 2755, 'E'),
('TO', 'Perrero', 3620, 'F'),
('TO', 'Pertusio', 2690, 'E'),
('TO', 'Pessinetto', 3310, 'F'),
('TO', 'Pianezza', 2735, 'E'),
('TO', 'Pinasca', 3194, 'F'),
('TO', 'Pinerolo', 2815, 'E'),
('TO', 'Pino Torinese', 3096, 'F'),
('TO', 'Piobesi Torinese', 2575, 'E'),
('TO', 'Piossasco', 2704, 'E'),
('TO', 'Piscina', 2682, 'E'),
('TO', 'Piverone', 2728, 'E'),
('TO', 'Poirino', 2727, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Piorino»; il testo consolidato 2016 e l'elenco ISTAT scrivono «Poirino».
('TO', 'Pomaretto', 3299, 'F'),
('TO', 'Pont Canavese', 2866, 'E'),
('TO', 'Porte', 2902, 'E'),
('TO', 'Pragelato', 4640, 'F'),
('TO', 'Prali', 4536, 'F'),
('TO', 'Pralormo', 2808, 'E'),
('TO', 'Pramollo', 3371, 'F'),
('TO', 'Prarostino', 3352, 'F'),
('TO', 'Prascorsano', 3239, 'F'),
('TO', 'Pratiglione', 3270, 'F'),  -- Quota della casa comunale nel testo 2016: 611 m (qui quella dell'edizione 2011).
('TO', 'Quagliuzzo', 2645, 'E'),
('TO', 'Quassolo', 2770, 'E'),
('TO', 'Quincinetto', 2643, 'E'),
('TO', 'Reano', 3059, 'F'),
('TO', 'Ribordone', 3783, 'F'),
('TO', 'Riva presso Chieri', 2747, 'E'),
('TO', 'Rivalba', 2846, 'E'),
('TO', 'Rivalta di Torino', 2666, 'E'),
('TO', 'Rivara', 2942, 'E'),
('TO', 'Rivarolo Canavese', 2600, 'E'),
('TO', 'Rivarossa', 2783, 'E'),
('TO', 'Rivoli', 2939, 'E'),
('TO', 'Robassomero', 2894, 'E'),
('TO', 'Rocca Canavese', 3056, 'F'),
('TO', 'Roletto', 2868, 'E'),
('TO', 'Romano Canavese', 2762, 'E'),
('TO', 'Ronco Canavese', 3716, 'F'),
('TO', 'Rondissone', 2670, 'E'),
('TO', 'Rora''', 3804, 'F'),
('TO', 'Rosta', 2952, 'E'),
('TO', 'Roure', 3644, 'F'),
('TO', 'Rubiana', 3314, 'F'),
('TO', 'Rueglio', 3268, 'F'),
('TO', 'Salassa', 2668, 'E'),
('TO', 'Salbertrand', 3998, 'F'),
('TO', 'Salerano Canavese', 2728, 'E'),
('TO', 'Salza di Pinerolo', 4169, 'F'),
('TO', 'Samone', 2728, 'E'),
('TO', 'San Benigno Canavese', 2673, 'E'),
('TO', 'San Carlo Canavese', 2909, 'E'),
('TO', 'San Colombano Belmonte', 3179, 'F'),
('TO', 'San Didero', 2999, 'E'),
('TO', 'San Francesco al Campo', 2845, 'E'),
('TO', 'San Germano Chisone', 3083, 'F'),
('TO', 'San Gillio', 2834, 'E'),
('TO', 'San Giorgio Canavese', 2594, 'E'),
('TO', 'San Giorio di Susa', 3013, 'F'),  -- Edizione 2011, nota 33: Così sostituito dal D.M. 21 luglio 2005 (Gazz. Uff. 16 agosto 2005, n. 189).
('TO', 'San Giusto Canavese', 2750, 'E'),
('TO', 'San Martino Canavese', 2722, 'E'),
('TO', 'San Maurizio Canavese', 2830, 'E'),
('TO', 'San Mauro Torinese', 2478, 'E'),
('TO', 'San Pietro Val Lemina', 2924, 'E'),
('TO', 'San Ponso', 2665, 'E'),
('TO', 'San Raffaele Cimena', 2646, 'E'),
('TO', 'San Sebastiano da Po', 2823, 'E'),
('TO', 'San Secondo di Pinerolo', 2885, 'E'),
('TO', 'Sangano', 2864, 'E'),
('TO', 'Sant''Ambrogio di Torino', 2888, 'E'),
('TO', 'Sant''Antonino di Susa', 2924, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Sant'Antonio di Susa»; l'elenco ISTAT scrive «Sant'Antonino di Susa» (il testo 2016 ripete il refuso).
('TO', 'Santena', 2580, 'E'),
('TO', 'Sauze d''Oulx', 4617, 'F'),
('TO', 'Sauze di Cesana', 4694, 'F'),
('TO', 'Scalenghe', 2788, 'E'),
('TO', 'Scarmagno', 2774, 'E'),
('TO', 'Sciolze', 3008, 'F'),
('TO', 'Sestriere', 5165, 'F'),
('TO', 'Settimo Rottaro', 2744, 'E'),
('TO', 'Settimo Torinese', 2664, 'E'),
('TO', 'Settimo Vittone', 2781, 'E'),
('TO', 'Sparone', 3182, 'F'),
('TO', 'Strambinello', 2680, 'E'),
('TO', 'Strambino', 2720, 'E'),
('TO', 'Susa', 3108, 'F'),
('TO', 'Tavagnasco', 2763, 'E'),
('TO', 'Torino', 2617, 'E'),
('TO', 'Torrazza Piemonte', 2649, 'E'),
('TO', 'Torre Canavese', 2979, 'E'),
('TO', 'Torre Pellice', 3128, 'F'),
('TO', 'Trana', 2912, 'E'),
('TO', 'Trausella', 3238, 'F'),  -- Dal 2019 parte del comune di Valchiusa (fonte: ISTAT, variazioni amministrative dal 1991).
('TO', 'Traversella', 3509, 'F'),
('TO', 'Traves', 3296, 'F'),
('TO', 'Trofarello', 2639, 'E'),
('TO', 'Usseaux', 4478, 'F'),
('TO', 'Usseglio', 4664, 'F'),
('TO', 'Vaie', 2925, 'E'),
('TO', 'Val della Torre', 3119, 'F'),
('TO', 'Valgioie', 3659, 'F'),
('TO', 'Vallo Torinese', 3187, 'F'),
('TO', 'Valperga', 2722, 'E'),
('TO', 'Valprato Soana', 3961, 'F'),
('TO', 'Varisella', 3206, 'F'),
('TO', 'Vauda Canavese', 2948, 'E'),
('TO', 'Venaria', 2555, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Venaria Reale».
('TO', 'Venaus', 3260, 'F'),
('TO', 'Verolengo', 2607, 'E'),
('TO', 'Verrua Savoia', 2784, 'E'),
('TO', 'Vestignè', 2710, 'E'),
('TO', 'Vialfrè', 2909, 'E'),
('TO', 'Vico Canavese', 3348, 'F'),  -- Dal 2019 parte del comune di Valchiusa (fonte: ISTAT, variazioni amministrative dal 1991).
('TO', 'Vidracco', 2922, 'E'),
('TO', 'Vigone', 2643, 'E'),
('TO', 'Villafranca Piemonte', 2620, 'E'),
('TO', 'Villanova Canavese', 2924, 'E'),
('TO', 'Villar Dora', 2904, 'E'),
('TO', 'Villar Focchiardo', 3029, 'F'),
('TO', 'Villar Pellice', 3350, 'F'),  -- Quota della casa comunale nel testo 2016: 664 m (qui quella dell'edizione 2011).
('TO', 'Villar Perosa', 3149, 'F'),
('TO', 'Villarbasse', 2925, 'E'),
('TO', 'Villareggia', 2765, 'E'),
('TO', 'Villastellone', 2576, 'E'),
('TO', 'Vinovo', 2573, 'E'),
('TO', 'Virle Piemonte', 2604, 'E'),
('TO', 'Vische', 2718, 'E'),
('TO', 'Vistrorio', 2902, 'E'),
('TO', 'Viù', 3515, 'F'),
('TO', 'Volpiano', 2682, 'E'),
('TO', 'Volvera', 2772, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('TP', 'Alcamo', 1140, 'C'),
('TP', 'Buseto Palizzolo', 1086, 'C'),
('TP', 'Calatafimi', 1230, 'C'),  -- Dal 1999 denominato «Calatafimi-Segesta» (fonte: ISTAT, variazioni amministrative dal 1991).
('TP', 'Campobello di Mazara', 1038, 'C'),
('TP', 'Castellammare del Golfo', 820, 'B'),
('TP', 'Castelvetrano', 1055, 'C'),
('TP', 'Custonaci', 1015, 'C'),
('TP', 'Erice', 1648, 'D'),
('TP', 'Favignana', 814, 'B'),
('TP', 'Gibellina', 1263, 'C'),  -- Edizione 2011, nota 166: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('TP', 'Marsala', 816, 'B'),
('TP', 'Mazara del Vallo', 927, 'C'),
('TP', 'Paceco', 848, 'B'),
('TP', 'Pantelleria', 717, 'B'),
('TP', 'Partanna', 1236, 'C'),
('TP', 'Petrosino', 936, 'C'),
('TP', 'Poggioreale', 1297, 'C'),  -- Edizione 2011, nota 167: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('TP', 'Salaparuta', 1259, 'C'),  -- Edizione 2011, nota 168: Così sostituito dall'art. 1, D.M. 6 ottobre 1997 (Gazz. Uff. 16 ottobre 1997, n. 242).
('TP', 'Salemi', 1203, 'C'),
('TP', 'San Vito lo Capo', 813, 'B'),
('TP', 'Santa Ninfa', 1231, 'C'),
('TP', 'Trapani', 810, 'B'),
('TP', 'Valderice', 1076, 'C'),
('TP', 'Vita', 1389, 'C');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('TR', 'Acquasparta', 1947, 'D'),
('TR', 'Allerona', 2173, 'E'),
('TR', 'Alviano', 1822, 'D'),
('TR', 'Amelia', 2038, 'D'),
('TR', 'Arrone', 1800, 'D'),
('TR', 'Attigliano', 1872, 'D'),
('TR', 'Avigliano Umbro', 2167, 'E'),
('TR', 'Baschi', 1665, 'D'),
('TR', 'Calvi dell''Umbria', 2095, 'D'),
('TR', 'Castel Giorgio', 2382, 'E'),
('TR', 'Castel Viscardo', 2287, 'E'),
('TR', 'Fabro', 2027, 'D'),
('TR', 'Ferentillo', 1838, 'D'),
('TR', 'Ficulle', 2160, 'E'),
('TR', 'Giove', 1896, 'D'),
('TR', 'Guardea', 2069, 'D'),
('TR', 'Lugnano in Teverina', 2127, 'E'),
('TR', 'Montecastrilli', 2076, 'D'),
('TR', 'Montecchio', 2051, 'D'),
('TR', 'Montefranco', 2047, 'D'),
('TR', 'Montegabbione', 2446, 'E'),
('TR', 'Monteleone d''Orvieto', 2275, 'E'),
('TR', 'Narni', 1802, 'D'),
('TR', 'Orvieto', 1905, 'D'),
('TR', 'Otricoli', 1745, 'D'),
('TR', 'Parrano', 2167, 'E'),
('TR', 'Penna in Teverina', 1914, 'D'),
('TR', 'Polino', 2886, 'E'),
('TR', 'Porano', 2173, 'E'),
('TR', 'San Gemini', 1978, 'D'),
('TR', 'San Venanzo', 2211, 'E'),
('TR', 'Stroncone', 2186, 'E'),
('TR', 'Terni', 1650, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('TS', 'Duino Aurisina', 2411, 'E'),  -- Edizione 2011, nota 91: Così sostituito dal D.M. 12 luglio 2001 (Gazz. Uff. 13 ottobre 2001, n. 239).
('TS', 'Monrupino', 3341, 'F'),  -- Edizione 2011, nota 92: Così sostituito dal D.M. 12 luglio 2001 (Gazz. Uff. 13 ottobre 2001, n. 239).
('TS', 'Muggia', 2104, 'E'),  -- Edizione 2011, nota 93: Così sostituito dal D.M. 13 dicembre 2004 (Gazz. Uff. 7 gennaio 2005, n. 4).
('TS', 'San Dorligo della Valle - Dolina', 2282, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «San Dorligo della Valle». Edizione 2011, nota 94: Così sostituito dal D.M. 12 luglio 2001 (Gazz. Uff. 13 ottobre 2001, n. 239).
('TS', 'Sgonico', 2866, 'E'),
('TS', 'Trieste', 2102, 'E');  -- Edizione 2011, nota 95: Così sostituito dal D.M. 17 giugno 2004 (Gazz. Uff. 7 agosto 2004, n. 184).
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('TV', 'Altivole', 2476, 'E'),
('TV', 'Arcade', 2441, 'E'),
('TV', 'Asolo', 2662, 'E'),
('TV', 'Borso del Grappa', 2738, 'E'),
('TV', 'Breda di Piave', 2364, 'E'),
('TV', 'Caerano di San Marco', 2427, 'E'),
('TV', 'Cappella Maggiore', 2601, 'E'),
('TV', 'Carbonera', 2384, 'E'),
('TV', 'Casale sul Sile', 2447, 'E'),
('TV', 'Casier', 2375, 'E'),
('TV', 'Castelcucco', 2660, 'E'),
('TV', 'Castelfranco Veneto', 2429, 'E'),
('TV', 'Castello di Godego', 2443, 'E'),
('TV', 'Cavaso del Tomba', 2776, 'E'),
('TV', 'Cessalto', 2353, 'E'),
('TV', 'Chiarano', 2336, 'E'),
('TV', 'Cimadolmo', 2383, 'E'),
('TV', 'Cison di Valmarino', 2808, 'E'),
('TV', 'Codognè', 2422, 'E'),
('TV', 'Colle Umberto', 2659, 'E'),
('TV', 'Conegliano', 2536, 'E'),
('TV', 'Cordignano', 2456, 'E'),
('TV', 'Cornuda', 2487, 'E'),
('TV', 'Crespano del Grappa', 2818, 'E'),  -- Dal 2019 parte del comune di Pieve del Grappa (fonte: ISTAT, variazioni amministrative dal 1991).
('TV', 'Crocetta del Montello', 2461, 'E'),
('TV', 'Farra di Soligo', 2614, 'E'),
('TV', 'Follina', 2697, 'E'),
('TV', 'Fontanelle', 2379, 'E'),
('TV', 'Fonte', 2439, 'E'),
('TV', 'Fregona', 2823, 'E'),
('TV', 'Gaiarine', 2451, 'E'),
('TV', 'Giavera del Montello', 2468, 'E'),
('TV', 'Godega di Sant''Urbano', 2449, 'E'),
('TV', 'Gorgo al Monticano', 2354, 'E'),
('TV', 'Istrana', 2405, 'E'),
('TV', 'Loria', 2477, 'E'),
('TV', 'Mansuè', 2359, 'E'),
('TV', 'Mareno di Piave', 2428, 'E'),
('TV', 'Maser', 2462, 'E'),
('TV', 'Maserada sul Piave', 2376, 'E'),
('TV', 'Meduna di Livenza', 2348, 'E'),
('TV', 'Miane', 2781, 'E'),
('TV', 'Mogliano Veneto', 2546, 'E'),
('TV', 'Monastier di Treviso', 2337, 'E'),
('TV', 'Monfumo', 2641, 'E'),
('TV', 'Montebelluna', 2404, 'E'),
('TV', 'Morgano', 2396, 'E'),
('TV', 'Moriago della Battaglia', 2564, 'E'),
('TV', 'Motta di Livenza', 2347, 'E'),
('TV', 'Nervesa della Battaglia', 2465, 'E'),
('TV', 'Oderzo', 2358, 'E'),
('TV', 'Ormelle', 2388, 'E'),
('TV', 'Orsago', 2404, 'E'),
('TV', 'Paderno del Grappa', 2745, 'E'),  -- Dal 2019 parte del comune di Pieve del Grappa (fonte: ISTAT, variazioni amministrative dal 1991).
('TV', 'Paese', 2401, 'E'),
('TV', 'Pederobba', 2638, 'E'),
('TV', 'Pieve di Soligo', 2624, 'E'),
('TV', 'Ponte di Piave', 2368, 'E'),
('TV', 'Ponzano Veneto', 2408, 'E'),
('TV', 'Portobuffolè', 2382, 'E'),
('TV', 'Possagno', 2820, 'E'),
('TV', 'Povegliano', 2416, 'E'),
('TV', 'Preganziol', 2373, 'E'),
('TV', 'Quinto di Treviso', 2409, 'E'),
('TV', 'Refrontolo', 2623, 'E'),
('TV', 'Resana', 2408, 'E'),
('TV', 'Revine Lago', 2795, 'E'),
('TV', 'Riese Pio X', 2468, 'E'),
('TV', 'Roncade', 2371, 'E'),
('TV', 'Salgareda', 2351, 'E'),
('TV', 'San Biagio di Callalta', 2343, 'E'),
('TV', 'San Fior', 2502, 'E'),
('TV', 'San Pietro di Feletto', 2766, 'E'),
('TV', 'San Polo di Piave', 2402, 'E'),
('TV', 'San Vendemiano', 2505, 'E'),
('TV', 'San Zenone degli Ezzelini', 2454, 'E'),
('TV', 'Santa Lucia di Piave', 2434, 'E'),
('TV', 'Sarmede', 2546, 'E'),
('TV', 'Segusino', 2735, 'E'),
('TV', 'Sernaglia della Battaglia', 2416, 'E'),
('TV', 'Silea', 2367, 'E'),
('TV', 'Spresiano', 2430, 'E'),
('TV', 'Susegana', 2494, 'E'),
('TV', 'Tarzo', 2828, 'E'),
('TV', 'Trevignano', 2405, 'E'),
('TV', 'Treviso', 2378, 'E'),
('TV', 'Valdobbiadene', 2774, 'E'),
('TV', 'Vazzola', 2398, 'E'),
('TV', 'Vedelago', 2418, 'E'),
('TV', 'Vidor', 2470, 'E'),
('TV', 'Villorba', 2397, 'E'),
('TV', 'Vittorio Veneto', 2657, 'E'),
('TV', 'Volpago del Montello', 2436, 'E'),
('TV', 'Zenson di Piave', 2393, 'E'),
('TV', 'Zero Branco', 2411, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('UD', 'Aiello del Friuli', 2268, 'E'),
('UD', 'Amaro', 2714, 'E'),
('UD', 'Ampezzo', 3405, 'F'),
('UD', 'Aquileia', 2244, 'E'),
('UD', 'Arta Terme', 3249, 'F'),
('UD', 'Artegna', 2730, 'E'),
('UD', 'Attimis', 2639, 'E'),
('UD', 'Bagnaria Arsa', 2222, 'E'),
('UD', 'Basiliano', 2277, 'E'),
('UD', 'Bertiolo', 2449, 'E'),
('UD', 'Bicinicco', 2454, 'E'),
('UD', 'Bordano', 2585, 'E'),
('UD', 'Buia', 2497, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Buja».
('UD', 'Buttrio', 2262, 'E'),
('UD', 'Camino al Tagliamento', 2365, 'E'),
('UD', 'Campoformido', 2262, 'E'),
('UD', 'Campolongo al Torre', 2264, 'E'),  -- Dal 2009 parte del comune di Campolongo Tapogliano (fonte: ISTAT, variazioni amministrative dal 1991).
('UD', 'Carlino', 2399, 'E'),
('UD', 'Cassacco', 2415, 'E'),
('UD', 'Castions di Strada', 2203, 'E'),
('UD', 'Cavazzo Carnico', 2685, 'E'),
('UD', 'Cercivento', 3548, 'F'),
('UD', 'Cervignano del Friuli', 2239, 'E'),
('UD', 'Chiopris Viscone', 2295, 'E'),
('UD', 'Chiusaforte', 3498, 'F'),
('UD', 'Cividale del Friuli', 2676, 'E'),
('UD', 'Codroipo', 2340, 'E'),
('UD', 'Colloredo di Monte Albano', 2491, 'E'),
('UD', 'Comeglians', 3469, 'F'),
('UD', 'Corno di Rosazzo', 2340, 'E'),
('UD', 'Coseano', 2328, 'E'),
('UD', 'Dignano', 2590, 'E'),
('UD', 'Dogna', 3592, 'F'),
('UD', 'Drenchia', 3577, 'F'),
('UD', 'Enemonzo', 3168, 'F'),
('UD', 'Faedis', 2656, 'E'),
('UD', 'Fagagna', 2428, 'E'),
('UD', 'Fiumicello', 2246, 'E'),  -- Dal 2018 parte del comune di Fiumicello Villa Vicentina (fonte: ISTAT, variazioni amministrative dal 1991).
('UD', 'Flaibano', 2331, 'E'),
('UD', 'Forgaria nel Friuli', 2613, 'E'),
('UD', 'Forni Avoltri', 4110, 'F'),
('UD', 'Forni di Sopra', 3798, 'F'),
('UD', 'Forni di Sotto', 3715, 'F'),
('UD', 'Gemona del Friuli', 2488, 'E'),
('UD', 'Gonars', 2201, 'E'),
('UD', 'Grimacco', 2788, 'E'),
('UD', 'Latisana', 2402, 'E'),
('UD', 'Lauco', 3692, 'F'),
('UD', 'Lestizza', 2238, 'E'),
('UD', 'Lignano Sabbiadoro', 2393, 'E'),
('UD', 'Ligosullo', 3680, 'F'),  -- Dal 2018 parte del comune di Treppo Ligosullo (fonte: ISTAT, variazioni amministrative dal 1991).
('UD', 'Lusevera', 3072, 'F'),
('UD', 'Magnano in Riviera', 2359, 'E'),
('UD', 'Majano', 2395, 'E'),
('UD', 'Malborghetto Valbruna', 3680, 'F'),
('UD', 'Manzano', 2267, 'E'),
('UD', 'Marano Lagunare', 2393, 'E'),
('UD', 'Martignacco', 2364, 'E'),
('UD', 'Mereto di Tomba', 2292, 'E'),
('UD', 'Moggio Udinese', 3060, 'F'),
('UD', 'Moimacco', 2337, 'E'),
('UD', 'Montenars', 3330, 'F'),
('UD', 'Mortegliano', 2235, 'E'),
('UD', 'Moruzzo', 2589, 'E'),
('UD', 'Muzzana del Turgnano', 2402, 'E'),
('UD', 'Nimis', 2787, 'E'),
('UD', 'Osoppo', 2483, 'E'),
('UD', 'Ovaro', 3386, 'F'),
('UD', 'Pagnacco', 2416, 'E'),
('UD', 'Palazzolo dello Stella', 2399, 'E'),
('UD', 'Palmanova', 2438, 'E'),
('UD', 'Paluzza', 3297, 'F'),
('UD', 'Pasian di Prato', 2333, 'E'),
('UD', 'Paularo', 3510, 'F'),
('UD', 'Pavia di Udine', 2245, 'E'),
('UD', 'Pocenia', 2406, 'E'),
('UD', 'Pontebba', 3627, 'F'),
('UD', 'Porpetto', 2180, 'E'),
('UD', 'Povoletto', 2359, 'E'),
('UD', 'Pozzuolo del Friuli', 2281, 'E'),
('UD', 'Pradamano', 2278, 'E'),
('UD', 'Prato Carnico', 3529, 'F'),
('UD', 'Precenicco', 2399, 'E'),
('UD', 'Premariacco', 2321, 'E'),
('UD', 'Preone', 3258, 'F'),
('UD', 'Prepotto', 2578, 'E'),
('UD', 'Pulfero', 2426, 'E'),
('UD', 'Ragogna', 2509, 'E'),
('UD', 'Ravascletto', 3812, 'F'),
('UD', 'Raveo', 3399, 'F'),
('UD', 'Reana del Roiale', 2398, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Reana del Rojale».
('UD', 'Remanzacco', 2587, 'E'),
('UD', 'Resia', 3490, 'F'),
('UD', 'Resiutta', 3014, 'F'),
('UD', 'Rigolato', 3842, 'F'),
('UD', 'Rive d''Arcano', 2406, 'E'),
('UD', 'Rivignano', 2413, 'E'),  -- Dal 2014 parte del comune di Rivignano Teor (fonte: ISTAT, variazioni amministrative dal 1991).
('UD', 'Ronchis', 2404, 'E'),
('UD', 'Ruda', 2257, 'E'),
('UD', 'San Daniele del Friuli', 2544, 'E'),
('UD', 'San Giorgio di Nogaro', 2402, 'E'),
('UD', 'San Giovanni al Natisone', 2281, 'E'),
('UD', 'San Leonardo', 2691, 'E'),
('UD', 'San Pietro al Natisone', 2662, 'E'),
('UD', 'San Vito al Torre', 2278, 'E'),
('UD', 'San Vito di Fagagna', 2353, 'E'),
('UD', 'Santa Maria La Longa', 2234, 'E'),
('UD', 'Sappada', 4736, 'F'),  -- Dal 2017 in provincia di Udine (UD), regione Friuli-Venezia Giulia (fonte: ISTAT, variazioni amministrative dal 1991).
('UD', 'Sauris', 4437, 'F'),
('UD', 'Savogna', 2750, 'E'),
('UD', 'Sedegliano', 2244, 'E'),
('UD', 'Socchieve', 3263, 'F'),
('UD', 'Stregna', 3244, 'F'),
('UD', 'Sutrio', 3487, 'F'),
('UD', 'Taipana', 3305, 'F'),
('UD', 'Talmassons', 2304, 'E'),
('UD', 'Tapogliano', 2270, 'E'),  -- Dal 2009 parte del comune di Campolongo Tapogliano (fonte: ISTAT, variazioni amministrative dal 1991).
('UD', 'Tarcento', 2702, 'E'),
('UD', 'Tarvisio', 3959, 'F'),
('UD', 'Tavagnacco', 2333, 'E'),
('UD', 'Teor', 2411, 'E'),  -- Dal 2014 parte del comune di Rivignano Teor (fonte: ISTAT, variazioni amministrative dal 1991).
('UD', 'Terzo d''Aquileia', 2244, 'E'),
('UD', 'Tolmezzo', 3036, 'F'),
('UD', 'Torreano', 2435, 'E'),
('UD', 'Torviscosa', 2395, 'E'),
('UD', 'Trasaghis', 2542, 'E'),
('UD', 'Treppo Carnico', 3374, 'F'),  -- Dal 2018 parte del comune di Treppo Ligosullo (fonte: ISTAT, variazioni amministrative dal 1991).
('UD', 'Treppo Grande', 2506, 'E'),
('UD', 'Tricesimo', 2451, 'E'),
('UD', 'Trivignano Udinese', 2467, 'E'),
('UD', 'Udine', 2323, 'E'),
('UD', 'Varmo', 2422, 'E'),
('UD', 'Venzone', 2596, 'E'),
('UD', 'Verzegnis', 3192, 'F'),
('UD', 'Villa Santina', 3109, 'F'),
('UD', 'Villa Vicentina', 2252, 'E'),  -- Dal 2018 parte del comune di Fiumicello Villa Vicentina (fonte: ISTAT, variazioni amministrative dal 1991).
('UD', 'Visco', 2278, 'E'),
('UD', 'Zuglio', 3226, 'F');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('VA', 'Agra', 3029, 'F'),
('VA', 'Albizzate', 2605, 'E'),
('VA', 'Angera', 2433, 'E'),
('VA', 'Arcisate', 2651, 'E'),
('VA', 'Arsago Seprio', 2525, 'E'),
('VA', 'Azzate', 2602, 'E'),
('VA', 'Azzio', 2676, 'E'),
('VA', 'Barasso', 2679, 'E'),
('VA', 'Bardello', 2513, 'E'),
('VA', 'Bedero Valcuvia', 2764, 'E'),
('VA', 'Besano', 2608, 'E'),
('VA', 'Besnate', 2761, 'E'),
('VA', 'Besozzo', 2506, 'E'),
('VA', 'Biandronno', 2512, 'E'),
('VA', 'Bisuschio', 2620, 'E'),
('VA', 'Bodio Lomnago', 2521, 'E'),
('VA', 'Brebbia', 2461, 'E'),
('VA', 'Bregano', 2543, 'E'),
('VA', 'Brenta', 2531, 'E'),
('VA', 'Brezzo di Bedero', 2668, 'E'),
('VA', 'Brinzio', 2751, 'E'),
('VA', 'Brissago Valtravaglia', 2772, 'E'),
('VA', 'Brunello', 2711, 'E'),
('VA', 'Brusimpiano', 2527, 'E'),
('VA', 'Buguggiate', 2567, 'E'),
('VA', 'Busto Arsizio', 2861, 'E'),
('VA', 'Cadegliano Viconago', 2705, 'E'),
('VA', 'Cadrezzate', 2513, 'E'),  -- Dal 2019 parte del comune di Cadrezzate con Osmate (fonte: ISTAT, variazioni amministrative dal 1991).
('VA', 'Cairate', 2525, 'E'),
('VA', 'Cantello', 2702, 'E'),
('VA', 'Caravate', 2559, 'E'),
('VA', 'Cardano al Campo', 2880, 'E'),
('VA', 'Carnago', 2633, 'E'),
('VA', 'Caronno Pertusella', 2352, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Caronno PeRtusella»; maiuscola fuori posto.
('VA', 'Caronno Varesino', 2700, 'E'),
('VA', 'Casale Litta', 2671, 'E'),
('VA', 'Casalzuigno', 2608, 'E'),
('VA', 'Casciago', 2713, 'E'),
('VA', 'Casorate Sempione', 2938, 'E'),
('VA', 'Cassano Magnago', 2909, 'E'),
('VA', 'Cassano Valcuvia', 2534, 'E'),
('VA', 'Castellanza', 2847, 'E'),
('VA', 'Castello Cabiaglio', 2756, 'E'),
('VA', 'Castelseprio', 2572, 'E'),
('VA', 'Castelveccana', 2505, 'E'),
('VA', 'Castiglione Olona', 2568, 'E'),
('VA', 'Castronno', 2593, 'E'),
('VA', 'Cavaria con Premezzo', 2716, 'E'),
('VA', 'Cazzago Brabbia', 2491, 'E'),
('VA', 'Cislago', 2876, 'E'),
('VA', 'Cittiglio', 2501, 'E'),
('VA', 'Clivio', 2693, 'E'),
('VA', 'Cocquio Trevisago', 2552, 'E'),
('VA', 'Comabbio', 2549, 'E'),
('VA', 'Comerio', 2652, 'E'),
('VA', 'Cremenaga', 2543, 'E'),
('VA', 'Crosio della Valle', 2589, 'E'),
('VA', 'Cuasso al Monte', 2778, 'E'),
('VA', 'Cugliate Fabiasco', 2759, 'E'),
('VA', 'Cunardo', 2666, 'E'),
('VA', 'Curiglia con Monteviasco', 3050, 'F'),
('VA', 'Cuveglio', 2531, 'E'),
('VA', 'Cuvio', 2577, 'E'),
('VA', 'Daverio', 2596, 'E'),
('VA', 'Dumenza', 2692, 'E'),
('VA', 'Duno', 2778, 'E'),
('VA', 'Fagnano Olona', 2915, 'E'),
('VA', 'Ferno', 2840, 'E'),
('VA', 'Ferrera di Varese', 2569, 'E'),
('VA', 'Gallarate', 2877, 'E'),
('VA', 'Galliate Lombardo', 2607, 'E'),
('VA', 'Gavirate', 2511, 'E'),
('VA', 'Gazzada Schianno', 2652, 'E'),
('VA', 'Gemonio', 2569, 'E'),
('VA', 'Gerenzano', 2437, 'E'),
('VA', 'Germignaga', 2433, 'E'),
('VA', 'Golasecca', 2935, 'E'),
('VA', 'Gorla Maggiore', 2905, 'E'),
('VA', 'Gorla Minore', 2876, 'E'),
('VA', 'Gornate Olona', 2562, 'E'),
('VA', 'Grantola', 2632, 'E'),
('VA', 'Inarzo', 2485, 'E'),
('VA', 'Induno Olona', 2669, 'E'),
('VA', 'Ispra', 2454, 'E'),
('VA', 'Jerago con Orago', 2591, 'E'),
('VA', 'Lavena Ponte Tresa', 2507, 'E'),
('VA', 'Laveno Mombello', 2433, 'E'),
('VA', 'Leggiuno', 2482, 'E'),
('VA', 'Lonate Ceppino', 2540, 'E'),
('VA', 'Lonate Pozzolo', 2879, 'E'),
('VA', 'Lozza', 2598, 'E'),
('VA', 'Luino', 2465, 'E'),
('VA', 'Luvinate', 2712, 'E'),
('VA', 'Maccagno', 2415, 'E'),  -- Dal 2014 parte del comune di Maccagno con Pino e Veddasca (fonte: ISTAT, variazioni amministrative dal 1991).
('VA', 'Malgesso', 2527, 'E'),
('VA', 'Malnate', 2634, 'E'),
('VA', 'Marchirolo', 2736, 'E'),
('VA', 'Marnate', 2862, 'E'),
('VA', 'Marzio', 3142, 'F'),
('VA', 'Masciago Primo', 2599, 'E'),
('VA', 'Mercallo', 2840, 'E'),
('VA', 'Mesenzana', 2573, 'E'),
('VA', 'Montegrino Valtravaglia', 2771, 'E'),
('VA', 'Monvalle', 2462, 'E'),
('VA', 'Morazzone', 2721, 'E'),
('VA', 'Mornago', 2513, 'E'),
('VA', 'Oggiona con Santo Stefano', 2530, 'E'),
('VA', 'Olgiate Olona', 2879, 'E'),
('VA', 'Origgio', 2393, 'E'),
('VA', 'Orino', 2754, 'E'),
('VA', 'Osmate', 2585, 'E'),  -- Dal 2019 parte del comune di Cadrezzate con Osmate (fonte: ISTAT, variazioni amministrative dal 1991).
('VA', 'Pino sulla Sponda del Lago Maggiore', 2524, 'E'),  -- Refuso corretto: l'edizione 2011 scrive «Pino sulla sponda del Lago»; nome troncato; nome completo dall'elenco ISTAT delle variazioni. Dal 2014 parte del comune di Maccagno con Pino e Veddasca (fonte: ISTAT, variazioni amministrative dal 1991).
('VA', 'Porto Ceresio', 2512, 'E'),
('VA', 'Porto Valtravaglia', 2425, 'E'),
('VA', 'Rancio Valcuvia', 2534, 'E'),
('VA', 'Ranco', 2446, 'E'),
('VA', 'Saltrio', 2796, 'E'),
('VA', 'Samarate', 2854, 'E'),
('VA', 'Sangiano', 2458, 'E'),
('VA', 'Saronno', 2418, 'E'),
('VA', 'Sesto Calende', 2620, 'E'),
('VA', 'Solbiate Arno', 2593, 'E'),
('VA', 'Solbiate Olona', 2466, 'E'),
('VA', 'Somma Lombardo', 2938, 'E'),
('VA', 'Sumirago', 2685, 'E'),
('VA', 'Taino', 2487, 'E'),
('VA', 'Ternate', 2513, 'E'),
('VA', 'Tradate', 2562, 'E'),
('VA', 'Travedona Monate', 2502, 'E'),
('VA', 'Tronzano Lago Maggiore', 2597, 'E'),
('VA', 'Uboldo', 2408, 'E'),
('VA', 'Valganna', 2760, 'E'),
('VA', 'Varano Borghi', 2532, 'E'),
('VA', 'Varese', 2652, 'E'),
('VA', 'Vedano Olona', 2641, 'E'),
('VA', 'Veddasca', 3362, 'F'),  -- Dal 2014 parte del comune di Maccagno con Pino e Veddasca (fonte: ISTAT, variazioni amministrative dal 1991).
('VA', 'Venegono Inferiore', 2586, 'E'),
('VA', 'Venegono Superiore', 2601, 'E'),
('VA', 'Vergiate', 2498, 'E'),
('VA', 'Viggiù', 2712, 'E'),
('VA', 'Vizzola Ticino', 2614, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('VB', 'Antrona Schieranco', 3477, 'F'),
('VB', 'Anzola d''Ossola', 2577, 'E'),
('VB', 'Arizzano', 2900, 'E'),
('VB', 'Arola', 3104, 'F'),
('VB', 'Aurano', 3192, 'F'),
('VB', 'Baceno', 3156, 'F'),
('VB', 'Bannio Anzino', 3174, 'F'),
('VB', 'Baveno', 2436, 'E'),
('VB', 'Bee', 3073, 'F'),
('VB', 'Belgirate', 2428, 'E'),
('VB', 'Beura-Cardezza', 2523, 'E'),
('VB', 'Bognanco', 3578, 'F'),
('VB', 'Brovello Carpugnino', 2883, 'E'),
('VB', 'Calasca Castiglione', 3169, 'F'),
('VB', 'Cambiasca', 2547, 'E'),
('VB', 'Cannero Riviera', 2597, 'E'),
('VB', 'Cannobio', 2583, 'E'),
('VB', 'Caprezzo', 2993, 'E'),
('VB', 'Casale Corte Cerro', 2788, 'E'),
('VB', 'Cavaglio Spoccia', 3042, 'F'),  -- Edizione 2011, nota 35: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119). Dal 2019 parte del comune di Valle Cannobina (fonte: ISTAT, variazioni amministrative dal 1991).
('VB', 'Ceppo Morelli', 3283, 'F'),
('VB', 'Cesara', 2919, 'E'),
('VB', 'Cossogno', 2798, 'E'),
('VB', 'Craveggia', 3460, 'F'),
('VB', 'Crevoladossola', 2627, 'E'),
('VB', 'Crodo', 2961, 'E'),
('VB', 'Cursolo Orasso', 3456, 'F'),  -- Quota della casa comunale nel testo 2016: 866 m (qui quella dell'edizione 2011). Dal 2019 parte del comune di Valle Cannobina (fonte: ISTAT, variazioni amministrative dal 1991).
('VB', 'Domodossola', 2542, 'E'),
('VB', 'Druogno', 3391, 'F'),
('VB', 'Falmenta', 3174, 'F'),  -- Dal 2019 parte del comune di Valle Cannobina (fonte: ISTAT, variazioni amministrative dal 1991).
('VB', 'Formazza', 3968, 'F'),
('VB', 'Germagno', 3087, 'F'),
('VB', 'Ghiffa', 2431, 'E'),
('VB', 'Gignese', 3224, 'F'),
('VB', 'Gravellona Toce', 2579, 'E'),
('VB', 'Gurro', 3360, 'F'),
('VB', 'Intragna', 3252, 'F'),
('VB', 'Loreglia', 3239, 'F'),
('VB', 'Macugnaga', 4030, 'F'),
('VB', 'Madonna del Sasso', 3209, 'F'),
('VB', 'Malesco', 3294, 'F'),
('VB', 'Masera', 2575, 'E'),
('VB', 'Massiola', 3308, 'F'),
('VB', 'Mergozzo', 2570, 'E'),
('VB', 'Miazzina', 3242, 'F'),
('VB', 'Montecrestese', 2936, 'E'),
('VB', 'Montescheno', 2970, 'E'),
('VB', 'Nonio', 2889, 'E'),
('VB', 'Oggebbio', 2512, 'E'),
('VB', 'Omegna', 2688, 'E'),
('VB', 'Ornavasso', 2584, 'E'),
('VB', 'Pallanzeno', 2485, 'E'),
('VB', 'Piedimulera', 2510, 'E'),
('VB', 'Pieve Vergonte', 2490, 'E'),
('VB', 'Premeno', 3396, 'F'),
('VB', 'Premia', 3344, 'F'),
('VB', 'Premosello Chiovenda', 2477, 'E'),
('VB', 'Quarna Sopra', 3422, 'F'),
('VB', 'Quarna Sotto', 3347, 'F'),
('VB', 'Re', 3227, 'F'),
('VB', 'San Bernardino Verbano', 2565, 'E'),
('VB', 'Santa Maria Maggiore', 3365, 'F'),
('VB', 'Seppiana', 3029, 'F'),  -- Dal 2016 parte del comune di Borgomezzavalle (fonte: ISTAT, variazioni amministrative dal 1991).
('VB', 'Stresa', 2430, 'E'),
('VB', 'Toceno', 3484, 'F'),
('VB', 'Trarego Viggiona', 3307, 'F'),
('VB', 'Trasquera', 3734, 'F'),
('VB', 'Trontano', 2980, 'E'),
('VB', 'Valstrona', 2987, 'E'),
('VB', 'Vanzone con San Carlo', 3185, 'F'),
('VB', 'Varzo', 3043, 'F'),
('VB', 'Verbania', 2426, 'E'),
('VB', 'Viganella', 3061, 'F'),  -- Dal 2016 parte del comune di Borgomezzavalle (fonte: ISTAT, variazioni amministrative dal 1991).
('VB', 'Vignone', 2888, 'E'),
('VB', 'Villadossola', 2523, 'E'),
('VB', 'Villette', 3354, 'F'),
('VB', 'Vogogna', 2598, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('VC', 'Alagna Valsesia', 3877, 'F'),
('VC', 'Albano Vercellese', 2779, 'E'),
('VC', 'Alice Castello', 2640, 'E'),
('VC', 'Arborio', 2545, 'E'),
('VC', 'Asigliano Vercellese', 2748, 'E'),
('VC', 'Balmuccia', 3032, 'F'),
('VC', 'Balocco', 2520, 'E'),
('VC', 'Bianzè', 2541, 'E'),
('VC', 'Boccioleto', 3172, 'F'),
('VC', 'Borgo d''Ale', 2619, 'E'),
('VC', 'Borgo Vercelli', 2746, 'E'),
('VC', 'Borgosesia', 2765, 'E'),
('VC', 'Breia', 3356, 'F'),  -- Dal 2018 parte del comune di Cellio con Breia (fonte: ISTAT, variazioni amministrative dal 1991).
('VC', 'Buronzo', 2550, 'E'),
('VC', 'Campertogno', 3380, 'F'),
('VC', 'Carcoforo', 4000, 'F'),
('VC', 'Caresana', 2820, 'E'),
('VC', 'Caresanablot', 2758, 'E'),
('VC', 'Carisio', 2542, 'E'),
('VC', 'Casanova Elvo', 2780, 'E'),
('VC', 'Cellio', 3195, 'F'),  -- Dal 2018 parte del comune di Cellio con Breia (fonte: ISTAT, variazioni amministrative dal 1991).
('VC', 'Cervatto', 3610, 'F'),
('VC', 'Cigliano', 2613, 'E'),
('VC', 'Civiasco', 3235, 'F'),
('VC', 'Collobiano', 2768, 'E'),
('VC', 'Costanzana', 2750, 'E'),
('VC', 'Cravagliana', 3104, 'F'),
('VC', 'Crescentino', 2505, 'E'),
('VC', 'Crova', 2522, 'E'),
('VC', 'Desana', 2753, 'E'),
('VC', 'Fobello', 3439, 'F'),
('VC', 'Fontanetto Po', 2810, 'E'),
('VC', 'Formigliana', 2509, 'E'),
('VC', 'Gattinara', 2502, 'E'),
('VC', 'Ghislarengo', 2572, 'E'),
('VC', 'Greggio', 2514, 'E'),
('VC', 'Guardabosone', 2927, 'E'),
('VC', 'Lamporo', 2519, 'E'),
('VC', 'Lenta', 2445, 'E'),
('VC', 'Lignana', 2757, 'E'),
('VC', 'Livorno Ferraris', 2549, 'E'),
('VC', 'Lozzolo', 2720, 'E'),
('VC', 'Mollia', 3448, 'F'),
('VC', 'Moncrivello', 2723, 'E'),
('VC', 'Motta de'' Conti', 2804, 'E'),
('VC', 'Olcenengo', 2776, 'E'),
('VC', 'Oldenico', 2768, 'E'),
('VC', 'Palazzolo Vercellese', 2802, 'E'),
('VC', 'Pertengo', 2782, 'E'),
('VC', 'Pezzana', 2776, 'E'),
('VC', 'Pila', 3196, 'F'),
('VC', 'Piode', 3282, 'F'),
('VC', 'Postua', 2867, 'E'),
('VC', 'Prarolo', 2776, 'E'),
('VC', 'Quarona', 2798, 'E'),
('VC', 'Quinto Vercellese', 2764, 'E'),
('VC', 'Rassa', 3497, 'F'),
('VC', 'Rima San Giuseppe', 4139, 'F'),  -- Dal 2018 parte del comune di Alto Sermenza (fonte: ISTAT, variazioni amministrative dal 1991).
('VC', 'Rimasco', 3482, 'F'),  -- Dal 2018 parte del comune di Alto Sermenza (fonte: ISTAT, variazioni amministrative dal 1991).
('VC', 'Rimella', 3833, 'F'),
('VC', 'Riva Valdobbia', 3774, 'F'),  -- Dal 2019 parte del comune di Alagna Valsesia (fonte: ISTAT, variazioni amministrative dal 1991).
('VC', 'Rive', 2829, 'E'),
('VC', 'Roasio', 2522, 'E'),
('VC', 'Ronsecco', 2771, 'E'),
('VC', 'Rossa', 3361, 'F'),
('VC', 'Rovasenda', 2592, 'E'),
('VC', 'Sabbia', 3251, 'F'),  -- Dal 2018 parte del comune di Varallo (fonte: ISTAT, variazioni amministrative dal 1991).
('VC', 'Salasco', 2784, 'E'),
('VC', 'Sali Vercellese', 2763, 'E'),
('VC', 'Saluggia', 2557, 'E'),
('VC', 'San Germano Vercellese', 2514, 'E'),
('VC', 'San Giacomo Vercellese', 2561, 'E'),
('VC', 'Santhià', 2542, 'E'),
('VC', 'Scopa', 3113, 'F'),
('VC', 'Scopello', 3161, 'F'),
('VC', 'Serravalle Sesia', 2567, 'E'),
('VC', 'Stroppiana', 2820, 'E'),
('VC', 'Tricerro', 2764, 'E'),
('VC', 'Trino', 2793, 'E'),
('VC', 'Tronzano Vercellese', 2537, 'E'),
('VC', 'Valduggia', 2811, 'E'),
('VC', 'Varallo', 2855, 'E'),
('VC', 'Vercelli', 2571, 'E'),
('VC', 'Villarboit', 2793, 'E'),
('VC', 'Villata', 2759, 'E'),
('VC', 'Vocca', 2928, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('VE', 'Annone Veneto', 2649, 'E'),
('VE', 'Campagna Lupia', 2383, 'E'),
('VE', 'Campolongo Maggiore', 2429, 'E'),
('VE', 'Camponogara', 2432, 'E'),
('VE', 'Caorle', 2649, 'E'),
('VE', 'Cavarzere', 2313, 'E'),
('VE', 'Ceggia', 2649, 'E'),
('VE', 'Chioggia', 2313, 'E'),
('VE', 'Cinto Caomaggiore', 2649, 'E'),
('VE', 'Cona', 2313, 'E'),
('VE', 'Concordia Sagittaria', 2649, 'E'),
('VE', 'Dolo', 2467, 'E'),
('VE', 'Eraclea', 2348, 'E'),
('VE', 'Fiesso d''Artico', 2467, 'E'),
('VE', 'Fossalta di Piave', 2348, 'E'),
('VE', 'Fossalta di Portogruaro', 2649, 'E'),
('VE', 'Fossò', 2432, 'E'),
('VE', 'Gruaro', 2649, 'E'),
('VE', 'Iesolo', 2345, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Jesolo».
('VE', 'Marcon', 2541, 'E'),
('VE', 'Martellago', 2453, 'E'),
('VE', 'Meolo', 2447, 'E'),
('VE', 'Mira', 2541, 'E'),
('VE', 'Mirano', 2541, 'E'),
('VE', 'Musile di Piave', 2348, 'E'),
('VE', 'Noale', 2527, 'E'),
('VE', 'Noventa di Piave', 2349, 'E'),
('VE', 'Pianiga', 2462, 'E'),
('VE', 'Portogruaro', 2649, 'E'),
('VE', 'Pramaggiore', 2649, 'E'),
('VE', 'Quarto d''Altino', 2541, 'E'),
('VE', 'Salzano', 2635, 'E'),
('VE', 'San Donà di Piave', 2348, 'E'),
('VE', 'San Michele al Tagliamento', 2649, 'E'),
('VE', 'Santa Maria di Sala', 2467, 'E'),
('VE', 'Santo Stino di Livenza', 2649, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «San Stino di Livenza».
('VE', 'Scorzè', 2527, 'E'),
('VE', 'Spinea', 2541, 'E'),
('VE', 'Stra', 2423, 'E'),
('VE', 'Teglio Veneto', 2649, 'E'),
('VE', 'Torre di Mosto', 2649, 'E'),
('VE', 'Venezia', 2345, 'E'),
('VE', 'Vigonovo', 2467, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('VI', 'Agugliaro', 2259, 'E'),
('VI', 'Albettone', 2269, 'E'),
('VI', 'Alonte', 2448, 'E'),
('VI', 'Altavilla Vicentina', 2381, 'E'),
('VI', 'Altissimo', 3346, 'F'),
('VI', 'Arcugnano', 2357, 'E'),
('VI', 'Arsiero', 2872, 'E'),
('VI', 'Arzignano', 2432, 'E'),
('VI', 'Asiago', 4163, 'F'),
('VI', 'Asigliano Veneto', 2456, 'E'),
('VI', 'Barbarano Vicentino', 2337, 'E'),  -- Dal 2018 parte del comune di Barbarano Mossano (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Bassano del Grappa', 2473, 'E'),
('VI', 'Bolzano Vicentino', 2381, 'E'),
('VI', 'Breganze', 2369, 'E'),
('VI', 'Brendola', 2495, 'E'),
('VI', 'Bressanvido', 2400, 'E'),
('VI', 'Brogliano', 2521, 'E'),
('VI', 'Caldogno', 2395, 'E'),
('VI', 'Caltrano', 2678, 'E'),
('VI', 'Calvene', 2621, 'E'),
('VI', 'Camisano Vicentino', 2277, 'E'),
('VI', 'Campiglia dei Berici', 2264, 'E'),
('VI', 'Campolongo sul Brenta', 2491, 'E'),  -- Dal 2019 parte del comune di Valbrenta (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Carrè', 2546, 'E'),
('VI', 'Cartigliano', 2400, 'E'),
('VI', 'Cassola', 2412, 'E'),
('VI', 'Castegnero', 2304, 'E'),
('VI', 'Castelgomberto', 2477, 'E'),
('VI', 'Chiampo', 2526, 'E'),
('VI', 'Chiuppano', 2690, 'E'),
('VI', 'Cismon del Grappa', 2691, 'E'),  -- Dal 2019 parte del comune di Valbrenta (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Cogollo del Cengio', 2799, 'E'),
('VI', 'Conco', 3656, 'F'),  -- Dal 2019 parte del comune di Lusiana Conco (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Cornedo Vicentino', 2568, 'E'),
('VI', 'Costabissara', 2388, 'E'),
('VI', 'Creazzo', 2510, 'E'),
('VI', 'Crespadoro', 2836, 'E'),
('VI', 'Dueville', 2401, 'E'),
('VI', 'Enego', 3541, 'F'),
('VI', 'Fara Vicentino', 2625, 'E'),
('VI', 'Foza', 4295, 'F'),
('VI', 'Gallio', 4308, 'F'),
('VI', 'Gambellara', 2353, 'E'),
('VI', 'Gambugliano', 2457, 'E'),
('VI', 'Grancona', 2297, 'E'),  -- Dal 2017 parte del comune di Val Liona (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Grisignano di Zocco', 2275, 'E'),
('VI', 'Grumolo delle Abbadesse', 2317, 'E'),
('VI', 'Isola Vicentina', 2479, 'E'),
('VI', 'Laghi', 3173, 'F'),
('VI', 'Lastebasse', 3214, 'F'),
('VI', 'Longare', 2316, 'E'),
('VI', 'Lonigo', 2444, 'E'),
('VI', 'Lugo di Vicenza', 2572, 'E'),
('VI', 'Lusiana', 3519, 'F'),  -- Dal 2019 parte del comune di Lusiana Conco (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Malo', 2378, 'E'),
('VI', 'Marano Vicentino', 2411, 'E'),
('VI', 'Marostica', 2432, 'E'),
('VI', 'Mason Vicentino', 2407, 'E'),  -- Dal 2019 parte del comune di Colceresa (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Molvena', 2536, 'E'),  -- Dal 2019 parte del comune di Colceresa (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Monte di Malo', 2855, 'E'),
('VI', 'Montebello Vicentino', 2325, 'E'),
('VI', 'Montecchio Maggiore', 2356, 'E'),
('VI', 'Montecchio Precalcino', 2485, 'E'),
('VI', 'Montegalda', 2284, 'E'),
('VI', 'Montegaldella', 2275, 'E'),
('VI', 'Monteviale', 2497, 'E'),
('VI', 'Monticello Conte Otto', 2376, 'E'),
('VI', 'Montorso Vicentino', 2422, 'E'),
('VI', 'Mossano', 2384, 'E'),  -- Dal 2018 parte del comune di Barbarano Mossano (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Mussolente', 2459, 'E'),
('VI', 'Nanto', 2271, 'E'),
('VI', 'Nogarole Vicentino', 3104, 'F'),
('VI', 'Nove', 2411, 'E'),
('VI', 'Noventa Vicentina', 2490, 'E'),
('VI', 'Orgiano', 2442, 'E'),
('VI', 'Pedemonte', 2973, 'E'),
('VI', 'Pianezze', 2528, 'E'),
('VI', 'Piovene Rocchette', 2751, 'E'),
('VI', 'Poiana Maggiore', 2451, 'E'),  -- Nome come nel decreto (edizione 2011 e testo 2016); nei dati ISTAT «Pojana Maggiore».
('VI', 'Posina', 3159, 'F'),
('VI', 'Pove del Grappa', 2525, 'E'),
('VI', 'Pozzoleone', 2400, 'E'),
('VI', 'Quinto Vicentino', 2368, 'E'),
('VI', 'Recoaro Terme', 2879, 'E'),
('VI', 'Roana', 4163, 'F'),
('VI', 'Romano d''Ezzelino', 2478, 'E'),
('VI', 'Rosà', 2419, 'E'),
('VI', 'Rossano Veneto', 2366, 'E'),
('VI', 'Rotzo', 4281, 'F'),
('VI', 'Salcedo', 2579, 'E'),
('VI', 'San Germano dei Berici', 2386, 'E'),  -- Dal 2017 parte del comune di Val Liona (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'San Nazario', 2522, 'E'),  -- Dal 2019 parte del comune di Valbrenta (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'San Pietro Mussolino', 2683, 'E'),
('VI', 'San Vito di Leguzzano', 2447, 'E'),
('VI', 'Sandrigo', 2343, 'E'),
('VI', 'Santorso', 2693, 'E'),
('VI', 'Sarcedo', 2445, 'E'),
('VI', 'Sarego', 2462, 'E'),
('VI', 'Schiavon', 2360, 'E'),
('VI', 'Schio', 2588, 'E'),
('VI', 'Solagna', 2476, 'E'),
('VI', 'Sossano', 2424, 'E'),
('VI', 'Sovizzo', 2380, 'E'),
('VI', 'Tezze sul Brenta', 2351, 'E'),
('VI', 'Thiene', 2429, 'E'),
('VI', 'Tonezza del Cimone', 4367, 'F'),
('VI', 'Torrebelvicino', 2666, 'E'),
('VI', 'Torri di Quartesolo', 2357, 'E'),
('VI', 'Trissino', 2444, 'E'),
('VI', 'Valdagno', 2617, 'E'),
('VI', 'Valdastico', 2906, 'E'),
('VI', 'Valli del Pasubio', 2815, 'E'),
('VI', 'Valstagna', 2502, 'E'),  -- Dal 2019 parte del comune di Valbrenta (fonte: ISTAT, variazioni amministrative dal 1991).
('VI', 'Velo d''Astico', 2862, 'E'),
('VI', 'Vicenza', 2371, 'E'),
('VI', 'Villaga', 2312, 'E'),
('VI', 'Villaverla', 2470, 'E'),
('VI', 'Zanè', 2488, 'E'),
('VI', 'Zermeghedo', 2376, 'E'),
('VI', 'Zovencedo', 2693, 'E'),
('VI', 'Zugliano', 2440, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('VR', 'Affi', 2607, 'E'),
('VR', 'Albaredo d''Adige', 2432, 'E'),
('VR', 'Angiari', 2325, 'E'),
('VR', 'Arcole', 2437, 'E'),
('VR', 'Badia Calavena', 3059, 'F'),
('VR', 'Bardolino', 2231, 'E'),
('VR', 'Belfiore', 2340, 'E'),
('VR', 'Bevilacqua', 2487, 'E'),
('VR', 'Bonavigo', 2424, 'E'),
('VR', 'Boschi Sant''Anna', 2481, 'E'),
('VR', 'Bosco Chiesanuova', 4089, 'F'),
('VR', 'Bovolone', 2336, 'E'),
('VR', 'Brentino Belluno', 2520, 'E'),
('VR', 'Brenzone', 2099, 'D'),  -- Dal 2014 denominato «Brenzone sul Garda» (fonte: ISTAT, variazioni amministrative dal 1991).
('VR', 'Bussolengo', 2400, 'E'),
('VR', 'Buttapietra', 2359, 'E'),
('VR', 'Caldiero', 2369, 'E'),
('VR', 'Caprino Veronese', 2709, 'E'),
('VR', 'Casaleone', 2324, 'E'),
('VR', 'Castagnaro', 2360, 'E'),
('VR', 'Castel d''Azzano', 2487, 'E'),
('VR', 'Castelnuovo del Garda', 2626, 'E'),
('VR', 'Cavaion Veronese', 2605, 'E'),
('VR', 'Cazzano di Tramigna', 2460, 'E'),
('VR', 'Cerea', 2327, 'E'),
('VR', 'Cerro Veronese', 3480, 'F'),
('VR', 'Cologna Veneta', 2432, 'E'),
('VR', 'Colognola ai Colli', 2427, 'E'),
('VR', 'Concamarise', 2330, 'E'),
('VR', 'Costermano', 2682, 'E'),  -- Dal 2016 denominato «Costermano sul Garda» (fonte: ISTAT, variazioni amministrative dal 1991).
('VR', 'Dolcè', 2484, 'E'),
('VR', 'Erbè', 2391, 'E'),
('VR', 'Erbezzo', 4109, 'F'),
('VR', 'Ferrara di Monte Baldo', 3684, 'F'),
('VR', 'Fumane', 2618, 'E'),
('VR', 'Garda', 2252, 'E'),
('VR', 'Gazzo Veronese', 2324, 'E'),
('VR', 'Grezzana', 2468, 'E'),
('VR', 'Illasi', 2552, 'E'),
('VR', 'Isola della Scala', 2348, 'E'),
('VR', 'Isola Rizza', 2430, 'E'),
('VR', 'Lavagno', 2406, 'E'),
('VR', 'Lazise', 2287, 'E'),
('VR', 'Legnago', 2324, 'E'),
('VR', 'Malcesine', 2131, 'E'),
('VR', 'Marano di Valpolicella', 2865, 'E'),
('VR', 'Mezzane di Sotto', 2458, 'E'),
('VR', 'Minerbe', 2419, 'E'),
('VR', 'Montecchia di Crosara', 2439, 'E'),
('VR', 'Monteforte d''Alpone', 2359, 'E'),
('VR', 'Mozzecane', 2492, 'E'),
('VR', 'Negrar', 2605, 'E'),  -- Dal 2019 denominato «Negrar di Valpolicella» (fonte: ISTAT, variazioni amministrative dal 1991).
('VR', 'Nogara', 2327, 'E'),
('VR', 'Nogarole Rocca', 2358, 'E'),
('VR', 'Oppeano', 2340, 'E'),
('VR', 'Palù', 2434, 'E'),
('VR', 'Pastrengo', 2609, 'E'),
('VR', 'Pescantina', 2324, 'E'),
('VR', 'Peschiera del Garda', 2381, 'E'),
('VR', 'Povegliano Veronese', 2492, 'E'),
('VR', 'Pressana', 2459, 'E'),
('VR', 'Rivoli Veronese', 2607, 'E'),
('VR', 'Roncà', 2424, 'E'),
('VR', 'Ronco all''Adige', 2335, 'E'),
('VR', 'Roverchiara', 2330, 'E'),
('VR', 'Roverè Veronese', 3663, 'F'),
('VR', 'Roveredo di Guà', 2455, 'E'),
('VR', 'Salizzole', 2333, 'E'),
('VR', 'San Bonifacio', 2348, 'E'),
('VR', 'San Giovanni Ilarione', 2612, 'E'),
('VR', 'San Giovanni Lupatoto', 2366, 'E'),
('VR', 'San Martino Buon Albergo', 2371, 'E'),
('VR', 'San Mauro di Saline', 3600, 'F'),
('VR', 'San Pietro di Morubio', 2429, 'E'),
('VR', 'San Pietro in Cariano', 2439, 'E'),
('VR', 'San Zeno di Montagna', 3253, 'F'),
('VR', 'Sanguinetto', 2328, 'E'),
('VR', 'Sant''Ambrogio di Valpolicella', 2579, 'E'),
('VR', 'Sant''Anna d''Alfaedo', 3819, 'F'),
('VR', 'Selva di Progno', 3221, 'F'),
('VR', 'Soave', 2362, 'E'),
('VR', 'Sommacampagna', 2612, 'E'),
('VR', 'Sona', 2571, 'E'),
('VR', 'Sorgà', 2396, 'E'),
('VR', 'Terrazzo', 2317, 'E'),
('VR', 'Torri del Benaco', 2252, 'E'),
('VR', 'Tregnago', 2811, 'E'),
('VR', 'Trevenzuolo', 2348, 'E'),
('VR', 'Valeggio sul Mincio', 2440, 'E'),
('VR', 'Velo Veronese', 4059, 'F'),
('VR', 'Verona', 2468, 'E'),  -- Edizione 2011, nota 83: Così sostituito dall'art. 2, D.M. 16 maggio 1995 (Gazz. Uff. 24 maggio 1995, n. 119).
('VR', 'Veronella', 2427, 'E'),
('VR', 'Vestenanova', 3132, 'F'),
('VR', 'Vigasio', 2476, 'E'),
('VR', 'Villa Bartolomea', 2320, 'E'),
('VR', 'Villafranca di Verona', 2282, 'E'),
('VR', 'Zevio', 2348, 'E'),
('VR', 'Zimella', 2440, 'E');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('VT', 'Acquapendente', 2299, 'E'),
('VT', 'Arlena di Castro', 1883, 'D'),
('VT', 'Bagnoregio', 2279, 'E'),
('VT', 'Barbarano Romano', 2024, 'D'),
('VT', 'Bassano in Teverina', 2040, 'D'),
('VT', 'Bassano Romano', 2060, 'D'),
('VT', 'Blera', 1900, 'D'),
('VT', 'Bolsena', 1932, 'D'),
('VT', 'Bomarzo', 2120, 'E'),
('VT', 'Calcata', 1727, 'D'),
('VT', 'Canepina', 2309, 'E'),
('VT', 'Canino', 1828, 'D'),
('VT', 'Capodimonte', 2014, 'D'),
('VT', 'Capranica', 2077, 'D'),
('VT', 'Caprarola', 2343, 'E'),
('VT', 'Carbognano', 2120, 'E'),
('VT', 'Castel Sant''Elia', 1794, 'D'),
('VT', 'Castiglione in Teverina', 1826, 'D'),
('VT', 'Celleno', 2143, 'E'),
('VT', 'Cellere', 2031, 'D'),
('VT', 'Civita Castellana', 1703, 'D'),
('VT', 'Civitella d''Agliano', 1886, 'D'),
('VT', 'Corchiano', 1769, 'D'),
('VT', 'Fabrica di Roma', 1946, 'D'),
('VT', 'Faleria', 1806, 'D'),
('VT', 'Farnese', 2026, 'D'),
('VT', 'Gallese', 1661, 'D'),
('VT', 'Gradoli', 2254, 'E'),
('VT', 'Graffignano', 1753, 'D'),
('VT', 'Grotte di Castro', 2249, 'E'),
('VT', 'Ischia di Castro', 2102, 'E'),
('VT', 'Latera', 2322, 'E'),  -- Nel testo del PDF il valore quota è «5O8» (lettera O o simbolo ° al posto di uno zero): letto 508; il testo 2016 ha lo stesso valore.
('VT', 'Lubriano', 2203, 'E'),
('VT', 'Marta', 1980, 'D'),
('VT', 'Montalto di Castro', 1497, 'D'),
('VT', 'Monte Romano', 1829, 'D'),
('VT', 'Montefiascone', 2467, 'E'),
('VT', 'Monterosi', 1911, 'D'),
('VT', 'Nepi', 1824, 'D'),
('VT', 'Onano', 2325, 'E'),
('VT', 'Oriolo Romano', 2166, 'E'),
('VT', 'Orte', 1935, 'D'),
('VT', 'Piansano', 2146, 'E'),
('VT', 'Proceno', 2295, 'E'),
('VT', 'Ronciglione', 2203, 'E'),
('VT', 'San Lorenzo Nuovo', 2313, 'E'),
('VT', 'Soriano nel Cimino', 2272, 'E'),
('VT', 'Sutri', 1937, 'D'),
('VT', 'Tarquinia', 1658, 'D'),
('VT', 'Tessennano', 1957, 'D'),
('VT', 'Tuscania', 1654, 'D'),
('VT', 'Valentano', 2375, 'E'),
('VT', 'Vallerano', 2113, 'E'),
('VT', 'Vasanello', 1891, 'D'),
('VT', 'Vejano', 2113, 'E'),
('VT', 'Vetralla', 1953, 'D'),
('VT', 'Vignanello', 2076, 'D'),
('VT', 'Villa San Giovanni in Tuscia', 1905, 'D'),
('VT', 'Viterbo', 1989, 'D'),
('VT', 'Vitorchiano', 1917, 'D');
INSERT INTO "Comuni" ("Provincia", "Comune", "GradiGiorno", "Zona") VALUES
('VV', 'Acquaro', 1299, 'C'),
('VV', 'Arena', 1628, 'D'),
('VV', 'Briatico', 891, 'B'),
('VV', 'Brognaturo', 2495, 'E'),
('VV', 'Capistrano', 1399, 'C'),
('VV', 'Cessaniti', 1699, 'D'),
('VV', 'Dasà', 1291, 'C'),
('VV', 'Dinami', 1295, 'C'),
('VV', 'Drapia', 1334, 'C'),
('VV', 'Fabrizia', 2738, 'E'),
('VV', 'Filadelfia', 1857, 'D'),
('VV', 'Filandari', 1607, 'D'),
('VV', 'Filogaso', 1343, 'C'),
('VV', 'Francavilla Angitola', 1269, 'C'),
('VV', 'Francica', 1262, 'C'),
('VV', 'Gerocarne', 1160, 'C'),
('VV', 'Ionadi', 1652, 'D'),
('VV', 'Joppolo', 1105, 'C'),
('VV', 'Limbadi', 1163, 'C'),
('VV', 'Maierato', 1291, 'C'),
('VV', 'Mileto', 1241, 'C'),
('VV', 'Mongiana', 1779, 'E'),  -- Zona E come nel decreto, benché 1779 GG rientrino nella fascia della zona D.
('VV', 'Monterosso Calabro', 1311, 'C'),
('VV', 'Nardodipace', 3017, 'F'),
('VV', 'Nicotera', 1194, 'C'),
('VV', 'Parghelia', 952, 'C'),
('VV', 'Pizzo', 880, 'B'),
('VV', 'Pizzoni', 1358, 'C'),
('VV', 'Polia', 1500, 'D'),
('VV', 'Ricadi', 1345, 'C'),
('VV', 'Rombiolo', 1552, 'D'),
('VV', 'San Calogero', 1297, 'C'),
('VV', 'San Costantino Calabro', 1539, 'D'),
('VV', 'San Gregorio d''Ippona', 1593, 'D'),
('VV', 'San Nicola da Crissa', 1837, 'D'),
('VV', 'Sant''Onofrio', 1321, 'C'),
('VV', 'Serra San Bruno', 2693, 'E'),
('VV', 'Simbario', 2662, 'E'),
('VV', 'Sorianello', 1631, 'D'),
('VV', 'Soriano Calabro', 1312, 'C'),
('VV', 'Spadola', 2617, 'E'),
('VV', 'Spilinga', 1705, 'D'),
('VV', 'Stefanaconi', 1516, 'D'),
('VV', 'Tropea', 912, 'C'),
('VV', 'Vallelonga', 2017, 'D'),
('VV', 'Vazzano', 1499, 'D'),
('VV', 'Vibo Valentia', 1586, 'D'),
('VV', 'Zaccanopoli', 1687, 'D'),
('VV', 'Zambrone', 1250, 'C'),
('VV', 'Zungri', 1912, 'D');
CREATE INDEX "Comuni_Provincia" ON "Comuni" ("Provincia");

-- ComuniNomi: the other names under which a municipality of Comuni is found,
-- 559 rows (346 fusione, 57 nome ISTAT, 18 nuovo nome, 128 altra lingua, 10 parte di). One row per name and municipality it leads to, in the
-- maintainers' order (by province):
-- - Nome: the name searched; Comune: the row of Comuni (same Provincia) that
--   holds the degree days.
-- - Tipo: "fusione", today's municipality that the decree's one merged into
--   (chains followed: both "Quero Vas" and "Setteville" lead to Quero); "nome
--   ISTAT", ISTAT's spelling where the decree's differs (Sanremo for San
--   Remo); "nuovo nome", a later official name; "altra lingua", the official
--   name in German, Slovenian or French (Brixen for Bressanone); "parte di",
--   a municipality made from parts of others, leading to each of them.
-- A merged or split municipality has one row for each municipality of the
-- decree it came from, each with its own degree days. The program lists one
-- province's names with
--   SELECT Nome, Comune, Tipo FROM ComuniNomi
--   WHERE Provincia = ? ORDER BY rowid
-- and works as without the table where it is missing.
-- Source: ISTAT, "Elenco comuni italiani" (about 2025) and "Variazioni
-- amministrative e territoriali dal 1991", under CC BY (Fonte: ISTAT); ANPR,
-- "archivio comuni", under CC BY 4.0 (Fonte: ANPR); for 2024 and 2026, public
-- notices and regional laws; the "parte di" rows, the regional law that made
-- each municipality. Changes after September 2025 are covered only where a
-- row names 2026.
-- Confidence: high, but for the 6 rows of 2026 read in secondary sources;
-- check them before a release.
-- Trailing comments: the year of the change, where there is one, and the
-- source of the row, verbatim.
-- Written by tools/comuni-sql from ComuniNomi.csv: change the CSV and run it
-- rather than editing these lines.
CREATE TABLE "ComuniNomi" ("Provincia" TEXT, "Nome" TEXT, "Comune" TEXT, "Tipo" TEXT);
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('AL', 'Alluvioni Piovera', 'Alluvioni Cambiò', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('AL', 'Alluvioni Piovera', 'Piovera', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('AL', 'Cassano Spinola', 'Gavazzana', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('AL', 'Castellania Coppi', 'Castellania', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('AL', 'Fubine Monferrato', 'Fubine', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('AL', 'Lu e Cuccaro Monferrato', 'Cuccaro Monferrato', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('AL', 'Lu e Cuccaro Monferrato', 'Lu', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('AL', 'Murisengo Monferrato', 'Murisengo', 'nuovo nome');  -- ISTAT, variazioni 2026 (fonti secondarie)
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('AN', 'Trecastelli', 'Castel Colonna', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('AN', 'Trecastelli', 'Monterado', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('AN', 'Trecastelli', 'Ripe', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('AO', 'Aoste', 'Aosta', 'altra lingua'),  -- ANPR, archivio dei comuni
('AO', 'Saint-Rhémy-en-Bosses', 'Saint-Rhemy', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('AR', 'Castelfranco Piandiscò', 'Castelfranco di Sopra', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('AR', 'Castelfranco Piandiscò', 'Pian di Sco', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('AR', 'Laterina Pergine Valdarno', 'Laterina', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('AR', 'Laterina Pergine Valdarno', 'Pergine Valdarno', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('AR', 'Pratovecchio Stia', 'Pratovecchio', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('AR', 'Pratovecchio Stia', 'Stia', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('AT', 'Agliano Terme', 'Agliano', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('AT', 'Calliano Monferrato', 'Calliano', 'nuovo nome'),  -- dal 2022; ANPR
('AT', 'Casorzo Monferrato', 'Casorzo', 'nuovo nome'),  -- dal 2022; ISTAT
('AT', 'Grana Monferrato', 'Grana', 'nuovo nome'),  -- dal 2023; ANPR
('AT', 'Montemagno Monferrato', 'Montemagno', 'nuovo nome'),  -- ISTAT 2020 vs ISTAT 2025
('AT', 'Montiglio Monferrato', 'Colcavagno', 'fusione'),  -- dal 1998; ISTAT, variazioni amministrative; ANPR
('AT', 'Montiglio Monferrato', 'Montiglio', 'fusione'),  -- dal 1998; ISTAT, variazioni amministrative; ANPR
('AT', 'Montiglio Monferrato', 'Scandeluzza', 'fusione'),  -- dal 1998; ISTAT, variazioni amministrative; ANPR
('AT', 'Moransengo-Tonengo', 'Moransengo', 'fusione'),  -- dal 2023; ISTAT, variazioni amministrative; ANPR
('AT', 'Moransengo-Tonengo', 'Tonengo', 'fusione');  -- dal 2023; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('AV', 'Montoro', 'Montoro Inferiore', 'fusione'),  -- dal 2013; ISTAT, variazioni amministrative; ANPR
('AV', 'Montoro', 'Montoro Superiore', 'fusione');  -- dal 2013; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('BG', 'Costa Serina', 'Costa di Serina', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('BG', 'Sant''Omobono Terme', 'Sant''Omobono Imagna', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('BG', 'Sant''Omobono Terme', 'Valsecca', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('BG', 'Val Brembilla', 'Brembilla', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('BG', 'Val Brembilla', 'Gerosa', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('BI', 'Campiglia Cervo', 'Quittengo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BI', 'Campiglia Cervo', 'San Paolo Cervo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BI', 'Lessona', 'Crosa', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BI', 'Mosso', 'Mosso Santa Maria', 'fusione'),  -- dal 1999; ISTAT, variazioni amministrative; ANPR
('BI', 'Mosso', 'Pistolesa', 'fusione'),  -- dal 1999; ISTAT, variazioni amministrative; ANPR
('BI', 'Pettinengo', 'Selve Marcone', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('BI', 'Quaregna Cerreto', 'Cerreto Castello', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('BI', 'Quaregna Cerreto', 'Quaregna', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('BI', 'Valdilana', 'Mosso Santa Maria', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('BI', 'Valdilana', 'Pistolesa', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('BI', 'Valdilana', 'Soprana', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('BI', 'Valdilana', 'Trivero', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('BI', 'Valdilana', 'Valle Mosso', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('BL', 'Alpago', 'Farra d''Alpago', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BL', 'Alpago', 'Pieve d''Alpago', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BL', 'Alpago', 'Puos d''Alpago', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BL', 'Borgo Valbelluna', 'Lentiai', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('BL', 'Borgo Valbelluna', 'Mel', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('BL', 'Borgo Valbelluna', 'Trichiana', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('BL', 'Longarone', 'Castello Lavazzo', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('BL', 'Quero Vas', 'Quero', 'fusione'),  -- dal 2013; ISTAT, variazioni amministrative; ANPR
('BL', 'Quero Vas', 'Vas', 'fusione'),  -- dal 2013; ISTAT, variazioni amministrative; ANPR
('BL', 'Setteville', 'Alano di Piave', 'fusione'),  -- dal 2024; ISTAT, variazioni amministrative; ANPR
('BL', 'Setteville', 'Quero', 'fusione'),  -- dal 2024; ISTAT, variazioni amministrative; ANPR
('BL', 'Setteville', 'Vas', 'fusione'),  -- dal 2024; ISTAT, variazioni amministrative; ANPR
('BL', 'Val di Zoldo', 'Forno di Zoldo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BL', 'Val di Zoldo', 'Zoldo Alto', 'fusione');  -- dal 2016; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('BN', 'Telese Terme', 'Telese', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('BO', 'Alto Reno Terme', 'Granaglione', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BO', 'Alto Reno Terme', 'Porretta Terme', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BO', 'Valsamoggia', 'Bazzano', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('BO', 'Valsamoggia', 'Castello di Serravalle', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('BO', 'Valsamoggia', 'Crespellano', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('BO', 'Valsamoggia', 'Monteveglio', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('BO', 'Valsamoggia', 'Savigno', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('BS', 'Bienno', 'Prestine', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('BS', 'Lonato del Garda', 'Lonato', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('BS', 'Puegnago del Garda', 'Puegnago sul Garda', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('BS', 'Tremosine sul Garda', 'Tremosine', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('BZ', 'Abtei', 'Badia', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Ahrntal', 'Valle Aurina', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Aldein', 'Aldino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Algund', 'Lagundo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Altrei', 'Anterivo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Andrian', 'Andriano', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Auer', 'Ora', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Barbian', 'Barbiano', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Bozen', 'Bolzano', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Branzoll', 'Bronzolo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Brenner', 'Brennero', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Brixen', 'Bressanone', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Bruneck', 'Brunico', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Burgstall', 'Postal', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Corvara', 'Corvara in Badia', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Deutschnofen', 'Nova Ponente', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Enneberg', 'Marebbe', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Eppan an der Weinstraße', 'Appiano sulla strada del Vino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Feldthurns', 'Velturno', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Franzensfeste', 'Fortezza', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Freienfeld', 'Campo di Trens', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Gargazon', 'Gargazzone', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Glurns', 'Glorenza', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Graun im Vinschgau', 'Curon Venosta', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Gsies', 'Valle di Casies', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Hafling', 'Avelengo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Innichen', 'San Candido', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Jenesien', 'San Genesio Atesino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Kaltern an der Weinstraße', 'Caldaro sulla Strada del Vino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Karneid', 'Cornedo all''Isarco', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Kastelbell-Tschars', 'Castelbello Ciardes', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Kastelruth', 'Castelrotto', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Kiens', 'Chienes', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Klausen', 'Chiusa', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Kuens', 'Caines', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Kurtatsch an der Weinstraße', 'Cortaccia sulla Strada del Vino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Kurtinig an der Weinstraße', 'Cortina sulla Strada del Vino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Laas', 'Lasa', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Lajen', 'Laion', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Latsch', 'Laces', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Laurein', 'Lauregno', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Leifers', 'Laives', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Lüsen', 'Luson', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Mals', 'Malles Venosta', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Margreid an der Weinstraße', 'Magrè sulla strada del Vino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Marling', 'Marlengo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Martell', 'Martello', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Meran', 'Merano', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Mölten', 'Meltina', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Monguelfo-Tesido', 'Monguelfo', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('BZ', 'Montagna sulla strada del vino', 'Montagna', 'nuovo nome'),  -- dal 2023; ANPR
('BZ', 'Montan an der Weinstraße', 'Montagna', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Moos in Passeier', 'Moso in Passiria', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Mühlbach', 'Rio di Pusteria', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Mühlwald', 'Selva dei Molini', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Nals', 'Nalles', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Naturns', 'Naturno', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Natz-Schabs', 'Naz Sciaves', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Neumarkt', 'Egna', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Niederdorf', 'Villabassa', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Olang', 'Valdaora', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Partschins', 'Parcines', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Percha', 'Perca', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Pfalzen', 'Falzes', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Pfatten', 'Vadena', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Pfitsch', 'Val di Vizze', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Prad am Stilfserjoch', 'Prato allo Stelvio', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Prags', 'Braies', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Prettau', 'Predoi', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Proveis', 'Proves', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Rasen-Antholz', 'Rasun Anterselva', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Ratschings', 'Racines', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Riffian', 'Rifiano', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Ritten', 'Renon', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Rodeneck', 'Rodengo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Salorno sulla strada del vino', 'Salorno', 'nuovo nome'),  -- ISTAT, elenco dei comuni
('BZ', 'Salurn an der Weinstraße', 'Salorno', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Sand in Taufers', 'Campo Tures', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Sarntal', 'Sarentino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Schenna', 'Scena', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Schlanders', 'Silandro', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Schluderns', 'Sluderno', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Schnals', 'Senales', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Sexten', 'Sesto', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'St. Christina in Gröden', 'Santa Cristina Valgardena', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'St. Leonhard in Passeier', 'San Leonardo in Passiria', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'St. Lorenzen', 'San Lorenzo di Sebato', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'St. Martin in Passeier', 'San Martino in Passiria', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'St. Martin in Thurn', 'San Martino in Badia', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'St. Pankraz', 'San Pancrazio', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'St. Ulrich', 'Ortisei', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Sterzing', 'Vipiteno', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Stilfs', 'Stelvio', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Taufers im Münstertal', 'Tubre', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Terenten', 'Terento', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Terlan', 'Terlano', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Tiers', 'Tires', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Tirol', 'Tirolo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Tisens', 'Tesimo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Toblach', 'Dobbiaco', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Tramin an der Weinstraße', 'Termeno sulla strada del Vino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Trodena nel parco naturale', 'Trodena', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('BZ', 'Truden im Naturpark', 'Trodena', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Tscherms', 'Cermes', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Ulten', 'Ultimo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Unsere Liebe Frau im Walde-St. Felix', 'Senale San Felice', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Vahrn', 'Varna', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Villanders', 'Villandro', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Villnöß', 'Funes', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Vintl', 'Vandoies', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Völs am Schlern', 'Fiè allo Sciliar', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Vöran', 'Verano', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Waidbruck', 'Ponte Gardena', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Welsberg-Taisten', 'Monguelfo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Welschnofen', 'Nova Levante', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Wengen', 'La Valle', 'altra lingua'),  -- ISTAT, elenco dei comuni
('BZ', 'Wolkenstein in Gröden', 'Selva di Val Gardena', 'altra lingua');  -- ISTAT, elenco dei comuni
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('CB', 'San Polo Matese', 'San Polomatese', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('CN', 'Busca', 'Valmala', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('CN', 'Castellinaldo d''Alba', 'Castellinaldo', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('CN', 'Saluzzo', 'Castellar', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('CN', 'Santo Stefano Belbo', 'Camo', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('CO', 'Alta Valle Intelvi', 'Lanzo d''Intelvi', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('CO', 'Alta Valle Intelvi', 'Pellio Intelvi', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('CO', 'Alta Valle Intelvi', 'Ramponio Verna', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('CO', 'Bellagio', 'Civenna', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('CO', 'Centro Valle Intelvi', 'Casasco d''Intelvi', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('CO', 'Centro Valle Intelvi', 'Castiglione d''Intelvi', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('CO', 'Centro Valle Intelvi', 'San Fedele Intelvi', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('CO', 'Colverde', 'Drezzo', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('CO', 'Colverde', 'Gironico', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('CO', 'Colverde', 'Parè', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('CO', 'Gravedona ed Uniti', 'Consiglio di Rumo', 'fusione'),  -- dal 2011; ISTAT, variazioni amministrative; ANPR
('CO', 'Gravedona ed Uniti', 'Germasino', 'fusione'),  -- dal 2011; ISTAT, variazioni amministrative; ANPR
('CO', 'Gravedona ed Uniti', 'Gravedona', 'fusione'),  -- dal 2011; ISTAT, variazioni amministrative; ANPR
('CO', 'San Fermo della Battaglia', 'Cavallasca', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('CO', 'San Siro', 'Sant''Abbondio', 'fusione'),  -- dal 2003; ISTAT, variazioni amministrative; ANPR
('CO', 'San Siro', 'Santa Maria Rezzonico', 'fusione'),  -- dal 2003; ISTAT, variazioni amministrative; ANPR
('CO', 'Solbiate con Cagno', 'Cagno', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('CO', 'Solbiate con Cagno', 'Solbiate', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('CO', 'Tremezzina', 'Lenno', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('CO', 'Tremezzina', 'Mezzegra', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('CO', 'Tremezzina', 'Ossuccio', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('CO', 'Tremezzina', 'Tremezzo', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('CO', 'Uggiate con Ronago', 'Ronago', 'fusione'),  -- dal 2024; ISTAT, variazioni amministrative; ANPR
('CO', 'Uggiate con Ronago', 'Uggiate Trevano', 'fusione');  -- dal 2024; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('CR', 'Piadena Drizzona', 'Drizzona', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('CR', 'Piadena Drizzona', 'Piadena', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('CR', 'Torre de'' Picenardi', 'Ca'' d''Andrea', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('CS', 'Casali del Manco', 'Casole Bruzio', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('CS', 'Casali del Manco', 'Pedace', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('CS', 'Casali del Manco', 'Serra Pedace', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('CS', 'Casali del Manco', 'Spezzano Piccolo', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('CS', 'Casali del Manco', 'Trenta', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('CS', 'Cassano all''Ionio', 'Cassano allo Ionio', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('CS', 'Corigliano-Rossano', 'Corigliano Calabro', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('CS', 'Corigliano-Rossano', 'Rossano', 'fusione');  -- dal 2018; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('FE', 'Fiscaglia', 'Massa Fiscaglia', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('FE', 'Fiscaglia', 'Migliarino', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('FE', 'Fiscaglia', 'Migliaro', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('FE', 'Riva del Po', 'Berra', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('FE', 'Riva del Po', 'Ro', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('FE', 'Terre del Reno', 'Mirabello', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('FE', 'Terre del Reno', 'Sant''Agostino', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('FE', 'Tresignana', 'Formignana', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('FE', 'Tresignana', 'Tresigallo', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('FG', 'San Nicandro Garganico', 'Sannicandro Garganico', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('FI', 'Barberino Tavarnelle', 'Barberino Val d''Elsa', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('FI', 'Barberino Tavarnelle', 'Tavarnelle Val di Pesa', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('FI', 'Figline e Incisa Valdarno', 'Figline Valdarno', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('FI', 'Figline e Incisa Valdarno', 'Incisa in Val d''Arno', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('FI', 'Scarperia e San Piero', 'San Pietro a Sieve', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('FI', 'Scarperia e San Piero', 'Scarperia', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('FR', 'Ferentino', 'Ferentino (porzione di territorio a 801 m)', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('GO', 'Doberdò del Lago-Doberdob', 'Doberdò del Lago', 'nuovo nome'),  -- dal 2009; ISTAT
('GO', 'Doberdob', 'Doberdò del Lago', 'altra lingua'),  -- ISTAT, elenco dei comuni
('GO', 'Gorica', 'Gorizia', 'altra lingua'),  -- ANPR, archivio dei comuni
('GO', 'San Floriano del Collio-Števerjan', 'San Floriano del Collio', 'nuovo nome'),  -- dal 2009; ISTAT
('GO', 'Savogna d''Isonzo-Sovodnje ob Soči', 'Savogna d''Isonzo', 'nuovo nome'),  -- dal 2009; ISTAT
('GO', 'Sovodnje ob Soči', 'Savogna d''Isonzo', 'altra lingua'),  -- ISTAT, elenco dei comuni
('GO', 'Števerjan', 'San Floriano del Collio', 'altra lingua');  -- ISTAT, elenco dei comuni
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('IM', 'Aquila d''Arroscia', 'Aquila di Arroscia', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('IM', 'Bajardo', 'Baiardo', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('IM', 'Cosio d''Arroscia', 'Cosio di Arroscia', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('IM', 'Montalto Carpasio', 'Carpasio', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('IM', 'Montalto Carpasio', 'Montalto Ligure', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('IM', 'Sanremo', 'San Remo', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('LC', 'Bellano', 'Vendrogno', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('LC', 'La Valletta Brianza', 'Perego', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('LC', 'La Valletta Brianza', 'Rovagnate', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('LC', 'Valvarrone', 'Introzzo', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('LC', 'Valvarrone', 'Tremenico', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('LC', 'Valvarrone', 'Vestreno', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('LC', 'Verderio', 'Verderio Inferiore', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('LC', 'Verderio', 'Verderio Superiore', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('LE', 'Presicce-Acquarica', 'Acquarica del Capo', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('LE', 'Presicce-Acquarica', 'Presicce', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('LI', 'Rio', 'Rio Marina', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('LI', 'Rio', 'Rio nell''Elba', 'fusione');  -- dal 2018; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('LO', 'Castelgerundo', 'Camairago', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('LO', 'Castelgerundo', 'Cavacurta', 'fusione');  -- dal 2018; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('LU', 'Fabbriche di Vergemoli', 'Fabbriche di Vallico', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('LU', 'Fabbriche di Vergemoli', 'Vergemoli', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('LU', 'Sillano Giuncugnano', 'Giuncugnano', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('LU', 'Sillano Giuncugnano', 'Sillano', 'fusione');  -- dal 2015; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('MC', 'Fiastra', 'Acquacanina', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('MC', 'Valfornace', 'Fiordimonte', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('MC', 'Valfornace', 'Pievebovigliana', 'fusione');  -- dal 2017; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('ME', 'Tripi - Abakainon', 'Tripi', 'nuovo nome');  -- ISTAT, variazioni 2026 (fonti secondarie)
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('MI', 'Baranzate', 'Bollate', 'parte di'),  -- dal 2004; L.R. Lombardia, BURL n. 22 del 24 maggio 2004
('MI', 'Vermezzo con Zelo', 'Vermezzo', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('MI', 'Vermezzo con Zelo', 'Zelo Surrigone', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('MN', 'Borgo Mantovano', 'Pieve di Coriano', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('MN', 'Borgo Mantovano', 'Revere', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('MN', 'Borgo Mantovano', 'Villa Poma', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('MN', 'Borgo Virgilio', 'Borgoforte', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('MN', 'Borgo Virgilio', 'Virgilio', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('MN', 'Borgocarbonara', 'Borgofranco sul Po', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('MN', 'Borgocarbonara', 'Carbonara di Po', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('MN', 'San Giorgio Bigarello', 'Bigarello', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('MN', 'San Giorgio Bigarello', 'San Giorgio di Mantova', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('MN', 'San Giorgio di Mantova', 'Bigarello', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('MN', 'Sermide e Felonica', 'Felonica', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('MN', 'Sermide e Felonica', 'Sermide', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('NO', 'Gattico-Veruno', 'Gattico', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('NO', 'Gattico-Veruno', 'Veruno', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('OR', 'Ollastra', 'Ollastra Simaxis', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PA', 'Castronovo di Sicilia', 'Castronuovo di Sicilia', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PC', 'Alta Val Tidone', 'Caminata', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('PC', 'Alta Val Tidone', 'Nibbiano', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('PC', 'Alta Val Tidone', 'Pecorara', 'fusione');  -- dal 2018; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PD', 'Borgo Veneto', 'Megliadino San Fidenzio', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('PD', 'Borgo Veneto', 'Saletto', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('PD', 'Borgo Veneto', 'Santa Margherita d''Adige', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('PD', 'Due Carrare', 'Carrara San Giorgio', 'fusione'),  -- dal 1995; ISTAT, variazioni amministrative; ANPR
('PD', 'Due Carrare', 'Carrara Santo Stefano', 'fusione'),  -- dal 1995; ISTAT, variazioni amministrative; ANPR
('PD', 'Santa Caterina d''Este', 'Carceri', 'fusione'),  -- dal 2024; ISTAT, variazioni amministrative; ANPR
('PD', 'Santa Caterina d''Este', 'Vighizzolo d''Este', 'fusione');  -- dal 2024; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PE', 'Popoli Terme', 'Popoli', 'nuovo nome');  -- ISTAT 2020 vs ISTAT 2025
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PG', 'Bastia Umbra', 'Bastia', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PI', 'Casciana Terme Lari', 'Casciana Terme', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('PI', 'Casciana Terme Lari', 'Lari', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('PI', 'Crespina Lorenzana', 'Crespina', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('PI', 'Crespina Lorenzana', 'Lorenzana', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PN', 'Valvasone Arzene', 'Arzene', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('PN', 'Valvasone Arzene', 'Valvasone', 'fusione');  -- dal 2015; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PR', 'Polesine Zibello', 'Polesine Parmense', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('PR', 'Polesine Zibello', 'Zibello', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('PR', 'Sissa Trecasali', 'Sissa', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('PR', 'Sissa Trecasali', 'Trecasali', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('PR', 'Sorbolo Mezzani', 'Mezzani', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('PR', 'Sorbolo Mezzani', 'Sorbolo', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PT', 'Abetone Cutigliano', 'Abetone', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PT', 'Abetone Cutigliano', 'Cutigliano', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PT', 'San Marcello Piteglio', 'Piteglio', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PT', 'San Marcello Piteglio', 'San Marcello Pistoiese', 'fusione');  -- dal 2017; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PU', 'Colli al Metauro', 'Montemaggiore al Metauro', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PU', 'Colli al Metauro', 'Saltara', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PU', 'Colli al Metauro', 'Serrungarina', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PU', 'Monte Grimano Terme', 'Montegrimano', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('PU', 'Pesaro', 'Monteciccardo', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('PU', 'Sassocorvaro Auditore', 'Auditore', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('PU', 'Sassocorvaro Auditore', 'Sassocorvaro', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('PU', 'Terre Roveresche', 'Barchi', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PU', 'Terre Roveresche', 'Orciano di Pesaro', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PU', 'Terre Roveresche', 'Piagge', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PU', 'Terre Roveresche', 'San Giorgio di Pesaro', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('PU', 'Vallefoglia', 'Colbordolo', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('PU', 'Vallefoglia', 'Sant''Angelo in Lizzola', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PV', 'Campospinoso Albaredo', 'Albaredo Arnaboldi', 'fusione'),  -- ISTAT, variazioni amministrative; ANPR
('PV', 'Campospinoso Albaredo', 'Campospinoso', 'nuovo nome'),  -- ISTAT 2020 vs ISTAT 2025
('PV', 'Colli Verdi', 'Canevino', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('PV', 'Colli Verdi', 'Ruino', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('PV', 'Colli Verdi', 'Valverde', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('PV', 'Cornale e Bastida', 'Bastida de'' Dossi', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('PV', 'Cornale e Bastida', 'Cornale', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('PV', 'Corteolona e Genzone', 'Corteolona', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('PV', 'Corteolona e Genzone', 'Genzone', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('PV', 'Godiasco Salice Terme', 'Godiasco', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('PV', 'Montalto Pavese', 'Lirio', 'fusione'),  -- dal 2026; ISTAT, variazioni 2026 (fonti secondarie)
('PV', 'Rivanazzano Terme', 'Rivanazzano', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('PZ', 'Marsicovetere', 'Marsico Vetere', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('RC', 'Montebello Jonico', 'Montebello Ionico', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('RE', 'Ventasso', 'Busana', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('RE', 'Ventasso', 'Collagna', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('RE', 'Ventasso', 'Ligonchio', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('RE', 'Ventasso', 'Ramiseto', 'fusione');  -- dal 2016; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('RI', 'Paganico Sabino', 'Paganico', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('RM', 'Castelnuovo di Porto', 'Castel Nuovo di Porto', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('RM', 'Fonte Nuova', 'Guidonia Montecelio', 'parte di'),  -- dal 2001; L.R. Lazio n. 25/1999
('RM', 'Fonte Nuova', 'Mentana', 'parte di'),  -- dal 2001; L.R. Lazio n. 25/1999
('RM', 'Marino', 'Boville', 'fusione'),  -- dal 1995; ISTAT, variazioni amministrative; ANPR
('RM', 'Monte Compatri', 'Montecompatri', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('RN', 'Montescudo-Monte Colombo', 'Montescudo', 'nuovo nome'),  -- ISTAT, elenco dei comuni
('RN', 'Montescudo-Montecolombo', 'Monte Colombo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('RN', 'Montescudo-Montecolombo', 'Montescudo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('RN', 'Poggio Torriana', 'Poggio Berni', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('RN', 'Poggio Torriana', 'Torriana', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('RO', 'Porto Viro', 'Contarina', 'fusione'),  -- dal 1995; ISTAT, variazioni amministrative; ANPR
('RO', 'Porto Viro', 'Donada', 'fusione');  -- dal 1995; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('SA', 'Capaccio Paestum', 'Capaccio', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('SA', 'Castiglione del Genovesi', 'Castiglione dei Genovesi', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('SI', 'Montalcino', 'San Giovanni d''Asso', 'fusione');  -- dal 2017; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('SO', 'Gordona', 'Menarola', 'fusione');  -- dal 2015; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('SP', 'Luni', 'Ortonovo', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('SP', 'Riccò del Golfo di Spezia', 'Riccò del Golfo di La Spezia', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('SS', 'Nughedu San Nicolò', 'Nughedu di San Nicolò', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('SS', 'Padru', 'Buddusò', 'parte di');  -- dal 1996; L.R. Sardegna 3 gennaio 1996 n. 1
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('SV', 'Albissola Marina', 'Albisola Marina', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('TN', 'Altavalle', 'Faver', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Altavalle', 'Grauno', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Altavalle', 'Grumes', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Altavalle', 'Valda', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Altopiano della Vigolana', 'Bosentino', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Altopiano della Vigolana', 'Centa San Nicolò', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Altopiano della Vigolana', 'Vattaro', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Altopiano della Vigolana', 'Vigolo Vattaro', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Amblar-Don', 'Amblar', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Amblar-Don', 'Don', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Borgo Chiese', 'Brione', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Borgo Chiese', 'Cimego', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Borgo Chiese', 'Condino', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Borgo d''Anaunia', 'Castelfondo', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Borgo d''Anaunia', 'Fondo', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Borgo d''Anaunia', 'Malosco', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Borgo Lares', 'Bolbeno', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Borgo Lares', 'Zuclo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Caderzone Terme', 'Caderzone', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('TN', 'Castel Ivano', 'Ivano Fracena', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Castel Ivano', 'Spera', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Castel Ivano', 'Strigno', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Castel Ivano', 'Villa Agnedo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Cembra Lisignago', 'Cembra', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Cembra Lisignago', 'Lisignago', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Ciampedel', 'Campitello di Fassa', 'altra lingua'),  -- ANPR, archivio dei comuni
('TN', 'Cianacei', 'Canazei', 'altra lingua'),  -- ANPR, archivio dei comuni
('TN', 'Comano Terme', 'Bleggio Inferiore', 'fusione'),  -- dal 2010; ISTAT, variazioni amministrative; ANPR
('TN', 'Comano Terme', 'Lomaso', 'fusione'),  -- dal 2010; ISTAT, variazioni amministrative; ANPR
('TN', 'Contà', 'Cunevo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Contà', 'Flavon', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Contà', 'Terres', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Dimaro Folgarida', 'Dimaro', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Dimaro Folgarida', 'Monclassico', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Garniga Terme', 'Garniga', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('TN', 'Ledro', 'Bezzecca', 'fusione'),  -- dal 2010; ISTAT, variazioni amministrative; ANPR
('TN', 'Ledro', 'Concei', 'fusione'),  -- dal 2010; ISTAT, variazioni amministrative; ANPR
('TN', 'Ledro', 'Molina di Ledro', 'fusione'),  -- dal 2010; ISTAT, variazioni amministrative; ANPR
('TN', 'Ledro', 'Pieve di Ledro', 'fusione'),  -- dal 2010; ISTAT, variazioni amministrative; ANPR
('TN', 'Ledro', 'Tiarno di Sopra', 'fusione'),  -- dal 2010; ISTAT, variazioni amministrative; ANPR
('TN', 'Ledro', 'Tiarno di Sotto', 'fusione'),  -- dal 2010; ISTAT, variazioni amministrative; ANPR
('TN', 'Madruzzo', 'Calavino', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Madruzzo', 'Lasino', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Mazin', 'Mazzin', 'altra lingua'),  -- ANPR, archivio dei comuni
('TN', 'Novella', 'Brez', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Novella', 'Cagnò', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Novella', 'Cloz', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Novella', 'Revò', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Novella', 'Romallo', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Pieve di Bono-Prezzo', 'Pieve di Bono', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Pieve di Bono-Prezzo', 'Prezzo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Porte di Rendena', 'Darè', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Porte di Rendena', 'Vigo Rendena', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Porte di Rendena', 'Villa Rendena', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Predaia', 'Coredo', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'Predaia', 'Smarano', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'Predaia', 'Taio', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'Predaia', 'Tres', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'Predaia', 'Vervò', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'Primiero San Martino di Castrozza', 'Fiera di Primiero', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Primiero San Martino di Castrozza', 'Siror', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Primiero San Martino di Castrozza', 'Tonadico', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Primiero San Martino di Castrozza', 'Transacqua', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Roncegno Terme', 'Roncegno', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('TN', 'Ruffrè-Mendola', 'Ruffrè', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('TN', 'San Giovanni di Fassa', 'Pozza di Fassa', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('TN', 'San Giovanni di Fassa', 'Vigo di Fassa', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('TN', 'San Giovanni di Fassa-Sèn Jan', 'Pozza di Fassa', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('TN', 'San Giovanni di Fassa-Sèn Jan', 'Vigo di Fassa', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('TN', 'San Lorenzo Dorsino', 'Dorsino', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'San Lorenzo Dorsino', 'San Lorenzo in Banale', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'San Michele all''Adige', 'Faedo', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Sella Giudicarie', 'Bondo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Sella Giudicarie', 'Breguzzo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Sella Giudicarie', 'Lardaro', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Sella Giudicarie', 'Roncone', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Sèn Jan di Fassa-Sèn Jan', 'Pozza di Fassa', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('TN', 'Sèn Jan di Fassa-Sèn Jan', 'Vigo di Fassa', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('TN', 'Soraga di Fassa', 'Soraga', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('TN', 'Terre d''Adige', 'Nave San Rocco', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('TN', 'Terre d''Adige', 'Zambana', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('TN', 'Tre Ville', 'Montagne', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Tre Ville', 'Preore', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Tre Ville', 'Ragoli', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Trento', 'Trento (porzione di territorio più elevata)', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('TN', 'Valdaone', 'Bersone', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'Valdaone', 'Daone', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'Valdaone', 'Praso', 'fusione'),  -- dal 2015; ISTAT, variazioni amministrative; ANPR
('TN', 'Vallelaghi', 'Padergnone', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Vallelaghi', 'Terlago', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Vallelaghi', 'Vezzano', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Ville d’Anaunia', 'Nanno', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Ville d’Anaunia', 'Tassullo', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Ville d’Anaunia', 'Tuenno', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('TN', 'Ville di Fiemme', 'Carano', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Ville di Fiemme', 'Daiano', 'fusione'),  -- dal 2020; ISTAT, variazioni amministrative; ANPR
('TN', 'Ville di Fiemme', 'Varena', 'fusione');  -- dal 2020; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('TO', 'Mappano', 'Borgaro Torinese', 'parte di'),  -- dal 2017; L.R. Piemonte 25 gennaio 2013 n. 1
('TO', 'Mappano', 'Caselle Torinese', 'parte di'),  -- dal 2017; L.R. Piemonte 25 gennaio 2013 n. 1
('TO', 'Mappano', 'Leinì', 'parte di'),  -- dal 2017; L.R. Piemonte 25 gennaio 2013 n. 1
('TO', 'Mappano', 'Settimo Torinese', 'parte di'),  -- dal 2017; L.R. Piemonte 25 gennaio 2013 n. 1
('TO', 'Val di Chy', 'Alice Superiore', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('TO', 'Val di Chy', 'Lugnacco', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('TO', 'Val di Chy', 'Pecco', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('TO', 'Valchiusa', 'Meugliano', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('TO', 'Valchiusa', 'Trausella', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('TO', 'Valchiusa', 'Vico Canavese', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('TO', 'Venaria Reale', 'Venaria', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('TP', 'Calatafimi-Segesta', 'Calatafimi', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('TP', 'Misiliscemi', 'Trapani', 'parte di');  -- dal 2021; L.R. Sicilia 10 febbraio 2021 n. 3
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('TS', 'Devin Nabrežina', 'Duino Aurisina', 'altra lingua'),  -- ISTAT, elenco dei comuni
('TS', 'Duino Aurisina-Devin Nabrežina', 'Duino Aurisina', 'nuovo nome'),  -- dal 2009; ISTAT
('TS', 'Milje', 'Muggia', 'altra lingua'),  -- ANPR, archivio dei comuni
('TS', 'Monrupino-Repentabor', 'Monrupino', 'nuovo nome'),  -- dal 2009; ISTAT
('TS', 'Repentabor', 'Monrupino', 'altra lingua'),  -- ISTAT, elenco dei comuni
('TS', 'San Dorligo della Valle', 'San Dorligo della Valle - Dolina', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('TS', 'Sgonico-Zgonik', 'Sgonico', 'nuovo nome'),  -- dal 2009; ISTAT
('TS', 'Trst', 'Trieste', 'altra lingua'),  -- ANPR, archivio dei comuni
('TS', 'Zgonik', 'Sgonico', 'altra lingua');  -- ISTAT, elenco dei comuni
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('TV', 'Pieve del Grappa', 'Crespano del Grappa', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('TV', 'Pieve del Grappa', 'Paderno del Grappa', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('UD', 'Buja', 'Buia', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('UD', 'Campolongo Tapogliano', 'Campolongo al Torre', 'fusione'),  -- dal 2009; ISTAT, variazioni amministrative; ANPR
('UD', 'Campolongo Tapogliano', 'Tapogliano', 'fusione'),  -- dal 2009; ISTAT, variazioni amministrative; ANPR
('UD', 'Fiumicello Villa Vicentina', 'Fiumicello', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('UD', 'Fiumicello Villa Vicentina', 'Villa Vicentina', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('UD', 'Garmak', 'Grimacco', 'altra lingua'),  -- ANPR, archivio dei comuni
('UD', 'Reana del Rojale', 'Reana del Roiale', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('UD', 'Rivignano Teor', 'Rivignano', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('UD', 'Rivignano Teor', 'Teor', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('UD', 'Trbiz', 'Tarvisio', 'altra lingua'),  -- ANPR, archivio dei comuni
('UD', 'Treppo Ligosullo', 'Ligosullo', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('UD', 'Treppo Ligosullo', 'Treppo Carnico', 'fusione');  -- dal 2018; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('VA', 'Bardello con Malgesso e Bregano', 'Bardello', 'fusione'),  -- dal 2023; ISTAT, variazioni amministrative; ANPR
('VA', 'Bardello con Malgesso e Bregano', 'Bregano', 'fusione'),  -- dal 2023; ISTAT, variazioni amministrative; ANPR
('VA', 'Bardello con Malgesso e Bregano', 'Malgesso', 'fusione'),  -- dal 2023; ISTAT, variazioni amministrative; ANPR
('VA', 'Cadrezzate con Osmate', 'Cadrezzate', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VA', 'Cadrezzate con Osmate', 'Osmate', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VA', 'Maccagno con Pino e Veddasca', 'Maccagno', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('VA', 'Maccagno con Pino e Veddasca', 'Pino sulla Sponda del Lago Maggiore', 'fusione'),  -- dal 2014; ISTAT, variazioni amministrative; ANPR
('VA', 'Maccagno con Pino e Veddasca', 'Veddasca', 'fusione');  -- dal 2014; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('VB', 'Borgomezzavalle', 'Seppiana', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('VB', 'Borgomezzavalle', 'Viganella', 'fusione'),  -- dal 2016; ISTAT, variazioni amministrative; ANPR
('VB', 'Valle Cannobina', 'Cavaglio Spoccia', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VB', 'Valle Cannobina', 'Cursolo Orasso', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VB', 'Valle Cannobina', 'Falmenta', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('VC', 'Alagna Valsesia', 'Riva Valdobbia', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VC', 'Alto Sermenza', 'Rima San Giuseppe', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('VC', 'Alto Sermenza', 'Rimasco', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('VC', 'Cellio con Breia', 'Breia', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('VC', 'Cellio con Breia', 'Cellio', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('VC', 'Varallo', 'Sabbia', 'fusione');  -- dal 2018; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('VE', 'Cavallino-Treporti', 'Venezia', 'parte di'),  -- dal 1999; L.R. Veneto 29 marzo 1999 n. 11
('VE', 'Jesolo', 'Iesolo', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('VE', 'San Stino di Livenza', 'Santo Stino di Livenza', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('VI', 'Barbarano Mossano', 'Barbarano Vicentino', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('VI', 'Barbarano Mossano', 'Mossano', 'fusione'),  -- dal 2018; ISTAT, variazioni amministrative; ANPR
('VI', 'Castegnero Nanto', 'Castegnero', 'fusione'),  -- dal 2026; ISTAT, variazioni 2026 (fonti secondarie)
('VI', 'Castegnero Nanto', 'Nanto', 'fusione'),  -- dal 2026; ISTAT, variazioni 2026 (fonti secondarie)
('VI', 'Colceresa', 'Mason Vicentino', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VI', 'Colceresa', 'Molvena', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VI', 'Lusiana Conco', 'Conco', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VI', 'Lusiana Conco', 'Lusiana', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VI', 'Pojana Maggiore', 'Poiana Maggiore', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('VI', 'Sovizzo', 'Gambugliano', 'fusione'),  -- dal 2024; ISTAT, variazioni amministrative; ANPR
('VI', 'Val Liona', 'Grancona', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('VI', 'Val Liona', 'San Germano dei Berici', 'fusione'),  -- dal 2017; ISTAT, variazioni amministrative; ANPR
('VI', 'Valbrenta', 'Campolongo sul Brenta', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VI', 'Valbrenta', 'Cismon del Grappa', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VI', 'Valbrenta', 'San Nazario', 'fusione'),  -- dal 2019; ISTAT, variazioni amministrative; ANPR
('VI', 'Valbrenta', 'Valstagna', 'fusione');  -- dal 2019; ISTAT, variazioni amministrative; ANPR
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('VR', 'Brenzone sul Garda', 'Brenzone', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('VR', 'Costermano sul Garda', 'Costermano', 'nome ISTAT'),  -- ISTAT, elenco dei comuni 2020
('VR', 'Negrar di Valpolicella', 'Negrar', 'nome ISTAT');  -- ISTAT, elenco dei comuni 2020
INSERT INTO "ComuniNomi" ("Provincia", "Nome", "Comune", "Tipo") VALUES
('VV', 'Jonadi', 'Ionadi', 'nuovo nome');  -- ISTAT, variazioni 2026 (fonti secondarie)
CREATE INDEX "ComuniNomi_Provincia" ON "ComuniNomi" ("Provincia");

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
-- 'Nessuna chiusura oscurante' (0): a closure installed where there was
-- none; the window's own transmittance before the works.
-- 'Altra' (NULL): resistance typed in by the user.
CREATE TABLE "Tabellatipochiusure" ("Tipo di chiusura" TEXT, "Resistenza supp" REAL);
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Persiana o scuro a lamelle', 0.08);  -- NOT CONFIRMED (partly): permeability very high, Delta R = 0.08 whatever Rsh by G.1 (not read); 0.08 read in the French text for the same shutter type
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in alluminio', 0.09);  -- tabulated; permeability high, Rsh 0.01; G.1 gives 0.25*0.01+0.09 = 0.0925
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in PVC', 0.12);  -- tabulated, row wood/plastic without foam filling; permeability high, Rsh 0.1; G.1 gives 0.115
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in legno', 0.12);  -- tabulated, row wood/plastic without foam filling; permeability high, Rsh 0.1; G.1 gives 0.115
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Tapparella in PVC con riempimento in schiuma', 0.13);  -- tabulated; permeability high, Rsh 0.15; G.1 gives 0.1275
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Scuri in legno (25-30 mm)', 0.14);  -- tabulated; permeability high, Rsh 0.2; G.1 gives 0.14
INSERT INTO "Tabellatipochiusure" ("Tipo di chiusura", "Resistenza supp") VALUES ('Nessuna chiusura oscurante', 0.0);  -- no shutter before the works: the window alone, Delta R 0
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
-- The louvred shutter's 0.08 (very high permeability), as in the initial
-- table, for a louvred persiana installed new or in place of another.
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
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Persiana o scuro a lamelle', 0.08);  -- NOT CONFIRMED (partly): permeability very high, Delta R = 0.08 whatever Rsh by G.1 (not read); 0.08 read in the French text for the same shutter type
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Altra', NULL);  -- user-entered value
INSERT INTO "Tabellatipochiusurefinali" ("Tipo di chiusura", "Resistenza supp") VALUES ('Seleziona', NULL);  -- placeholder, last row

-- FormuleResistenza: the supplementary resistance Delta R (m2K/W) of a
-- closure worked out from its own thermal resistance Rsh and its class of
-- air permeability (UNI EN 13125), for a shutter typed in under 'Altra':
-- Delta R = Coefficiente * Rsh + Costante, both in thousandths so that the
-- result is an exact decimal (0.55 * 0.10 + 0.11 = 0.165). Classes named as
-- the tables above name them.
-- Source: UNI EN ISO 10077-1 (= ISO 10077-1:2006) Annex G, formulas G.1,
-- not read in the standard itself. Confermato 1 where the formula gives the
-- tabulated values of the two tables above read to two decimals (elevata:
-- 0.09, 0.12, 0.13, 0.14; media: 0.12, 0.16, 0.19, 0.22; bassa: 0.15, 0.22,
-- 0.26, 0.30); 0 for molto elevata (0.08 read only in a French regulation
-- for a louvred shutter) and a tenuta (read in no source). A formula not
-- confirmed is marked as such on screen and in the declaration.
CREATE TABLE "FormuleResistenza" ("Classe" TEXT, "Coefficiente" INTEGER, "Costante" INTEGER, "Fonte" TEXT, "Confermato" INTEGER);
INSERT INTO "FormuleResistenza" ("Classe", "Coefficiente", "Costante", "Fonte", "Confermato") VALUES ('molto elevata', 0, 80, 'UNI EN ISO 10077-1, Appendice G', 0);  -- Delta R = 0.08 whatever Rsh
INSERT INTO "FormuleResistenza" ("Classe", "Coefficiente", "Costante", "Fonte", "Confermato") VALUES ('elevata', 250, 90, 'UNI EN ISO 10077-1, Appendice G', 1);  -- 0.25 * Rsh + 0.09
INSERT INTO "FormuleResistenza" ("Classe", "Coefficiente", "Costante", "Fonte", "Confermato") VALUES ('media', 550, 110, 'UNI EN ISO 10077-1, Appendice G', 1);  -- 0.55 * Rsh + 0.11
INSERT INTO "FormuleResistenza" ("Classe", "Coefficiente", "Costante", "Fonte", "Confermato") VALUES ('bassa', 800, 140, 'UNI EN ISO 10077-1, Appendice G', 1);  -- 0.80 * Rsh + 0.14
INSERT INTO "FormuleResistenza" ("Classe", "Coefficiente", "Costante", "Fonte", "Confermato") VALUES ('a tenuta', 950, 170, 'UNI EN ISO 10077-1, Appendice G', 0);  -- 0.95 * Rsh + 0.17

-- TabellaTipoSchermatura: the shutter type the agency's dossier asks for each
-- closure ("Tipo schermatura" of its table of shutters), by the final
-- shutter's name, proposed when a closure is added to a job; the technician
-- can change it. Not a list table: looked up by name only.
-- Source: the dossier's three types for closures ("Persiana", "Persiana
-- avvolgibile", "Altra chiusura oscurante"), as its 2026 forms print them,
-- matched to each shutter by its construction: a roller shutter
-- ("Tapparella") is a roller blind, a louvred shutter a "Persiana", solid
-- shutters ("Scuri") and the tight closure are other shutters. 'Altra' is a
-- shutter typed in by the user, not known to be either.
CREATE TABLE "TabellaTipoSchermatura" ("Tipo di chiusura" TEXT, "Tipo schermatura" TEXT);
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Persiana o scuro a lamelle', 'Persiana');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in alluminio', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in PVC', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in legno', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in PVC con riempimento in schiuma', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Scuri in legno (25-30 mm)', 'Altra chiusura oscurante');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in alluminio - permeabilità media', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in alluminio - permeabilità bassa', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in PVC o legno - permeabilità media', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in PVC o legno - permeabilità bassa', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in PVC con riempimento in schiuma - permeabilità media', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Tapparella in PVC con riempimento in schiuma - permeabilità bassa', 'Persiana avvolgibile');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Scuri in legno (25-30 mm) - permeabilità media', 'Altra chiusura oscurante');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Scuri in legno (25-30 mm) - permeabilità bassa', 'Altra chiusura oscurante');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Scuri in legno (25-30 mm) - a tenuta', 'Altra chiusura oscurante');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Chiusura a tenuta con Rsh = 0,30', 'Altra chiusura oscurante');
INSERT INTO "TabellaTipoSchermatura" ("Tipo di chiusura", "Tipo schermatura") VALUES ('Altra', 'Altra chiusura oscurante');

-- AperturePortale: the day the agency's online portal for each year's
-- dossiers opened. The dossier is due 90 days after the end of the works, or
-- after the opening of the portal of the year of payment for works that ended
-- before it opened. Looked up by year; a year without a row has no known
-- opening, and the program counts from the end of works and says so. Add a
-- row when next year's portal opens. Apertura is an ISO date (YYYY-MM-DD).
-- Source: ENEA's announcements of the portal's opening for the tax reliefs of
-- art. 14 DL 63/2013 ("ecobonus", detrazionifiscali.enea.it): 30 June 2025
-- for 2025, 22 January 2026 for 2026. Confidence: medium; NOT CONFIRMED
-- against the announcements' own text: check both dates before a release.
CREATE TABLE "AperturePortale" ("Anno" INTEGER, "Apertura" TEXT, "Fonte" TEXT);
INSERT INTO "AperturePortale" ("Anno", "Apertura", "Fonte") VALUES (2025, '2025-06-30', 'ENEA, apertura del portale 2025');  -- NOT CONFIRMED
INSERT INTO "AperturePortale" ("Anno", "Apertura", "Fonte") VALUES (2026, '2026-01-22', 'ENEA, apertura del portale 2026');  -- NOT CONFIRMED

-- AliquoteDetrazione: the tax relief on the costs of solar shading and
-- closures, by year of payment and by kind of home: AbitazionePrincipale 1 for
-- costs paid by the owner (or holder of a real right) for the main home, 0
-- otherwise. Aliquota is the percentage of the costs; LimiteDetrazione the
-- cap in euros per property unit, on the relief itself (TipoLimite
-- 'detrazione', 60,000 euros today) or on the costs the rate is applied to
-- (TipoLimite 'spesa'); Rate the number of equal yearly instalments.
-- Confermato is 1 for a row checked against the law's published text, 0 for
-- one that is not (the law in force as last read, or a bill not yet
-- passed); Nota then says why, as the program shows it after the rate:
-- "(aliquota 2027 da verificare: legge di bilancio 2027)". Fonte names the
-- law, article and comma. Looked up by year and kind of home; a year without
-- rows shows no amount. A change of law is a change of rows: add or amend
-- them, with their confirmation.
-- Sources: art. 14, comma 2, lett. b), DL 4 giugno 2013 n. 63 (cap of 60,000
-- euros, ten instalments), as amended by art. 1, comma 55, L. 30 dicembre
-- 2024 n. 207 (budget law 2025: 50 % / 36 % for 2025, 36 % / 30 % for 2026
-- and 2027) and by L. 30 dicembre 2025 n. 199 (budget law 2026: 50 % / 36 %
-- kept for 2026). For 2027 the rows keep 36 % / 30 %, the law in force as
-- last read (L. 199/2025 art. 1 c. 22), NOT CONFIRMED: the budget bill for
-- 2027 (A.C. 3174, art. 4, presented 30 October 2026) proposes 50 % / 36 %
-- with a cap of 96,000 euros on the costs, and from 1 January 2027 the new
-- income-tax code (D.Lgs. 117/2026) reportedly moves the relief to its
-- art. 372 and the temporary rates to its art. 373; neither final text has
-- been read.
CREATE TABLE "AliquoteDetrazione" ("Anno" INTEGER, "AbitazionePrincipale" INTEGER, "Aliquota" REAL, "LimiteDetrazione" REAL, "Rate" INTEGER, "Fonte" TEXT, "TipoLimite" TEXT, "Confermato" INTEGER, "Nota" TEXT);
INSERT INTO "AliquoteDetrazione" ("Anno", "AbitazionePrincipale", "Aliquota", "LimiteDetrazione", "Rate", "Fonte", "TipoLimite", "Confermato", "Nota") VALUES (2025, 1, 50.0, 60000.0, 10, 'art. 14 DL 63/2013, come modificato dalla L. 207/2024', 'detrazione', 1, NULL);
INSERT INTO "AliquoteDetrazione" ("Anno", "AbitazionePrincipale", "Aliquota", "LimiteDetrazione", "Rate", "Fonte", "TipoLimite", "Confermato", "Nota") VALUES (2025, 0, 36.0, 60000.0, 10, 'art. 14 DL 63/2013, come modificato dalla L. 207/2024', 'detrazione', 1, NULL);
INSERT INTO "AliquoteDetrazione" ("Anno", "AbitazionePrincipale", "Aliquota", "LimiteDetrazione", "Rate", "Fonte", "TipoLimite", "Confermato", "Nota") VALUES (2026, 1, 50.0, 60000.0, 10, 'art. 14 DL 63/2013, come modificato dalle L. 207/2024 e L. 199/2025', 'detrazione', 1, NULL);
INSERT INTO "AliquoteDetrazione" ("Anno", "AbitazionePrincipale", "Aliquota", "LimiteDetrazione", "Rate", "Fonte", "TipoLimite", "Confermato", "Nota") VALUES (2026, 0, 36.0, 60000.0, 10, 'art. 14 DL 63/2013, come modificato dalle L. 207/2024 e L. 199/2025', 'detrazione', 1, NULL);
INSERT INTO "AliquoteDetrazione" ("Anno", "AbitazionePrincipale", "Aliquota", "LimiteDetrazione", "Rate", "Fonte", "TipoLimite", "Confermato", "Nota") VALUES (2027, 1, 36.0, 60000.0, 10, 'L. 199/2025 art. 1 c. 22; dal 2027 D.Lgs. 117/2026 art. 373, come riportato', 'detrazione', 0, 'legge di bilancio 2027');  -- NOT CONFIRMED
INSERT INTO "AliquoteDetrazione" ("Anno", "AbitazionePrincipale", "Aliquota", "LimiteDetrazione", "Rate", "Fonte", "TipoLimite", "Confermato", "Nota") VALUES (2027, 0, 30.0, 60000.0, 10, 'L. 199/2025 art. 1 c. 22; dal 2027 D.Lgs. 117/2026 art. 373, come riportato', 'detrazione', 0, 'legge di bilancio 2027');  -- NOT CONFIRMED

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
