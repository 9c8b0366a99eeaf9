-- The empty code list of cadastral areas: the tables a downloaded list is built into.
-- The first eight columns of KU take the values of a line of the published list in this order.
CREATE TABLE KRAJE (
  KRAJ_KOD TEXT PRIMARY KEY,
  KRAJ_NAZEV TEXT
);
CREATE TABLE OKRESY (
  OKRES_KOD TEXT PRIMARY KEY,
  OKRES_NAZEV TEXT,
  KRAJ_KOD TEXT
);
CREATE TABLE KU (
  KU_KOD TEXT,
  KU_PRAC TEXT,
  KU_NAZEV TEXT,
  MAPA TEXT,
  CISELNA_RADA INTEGER,
  OBEC_KOD TEXT,
  PRARES_KOD TEXT,
  OKRES_KOD TEXT
);
CREATE INDEX KU_OKRES ON KU (OKRES_KOD);
CREATE INDEX KU_KOD ON KU (KU_KOD);
CREATE TABLE OBCE (
  OBEC_KOD TEXT PRIMARY KEY,
  OBEC_NAZEV TEXT,
  OKRES_KOD TEXT
);
CREATE TABLE PRARES (
  PRARES_KOD TEXT PRIMARY KEY,
  PRARES_NAZEV TEXT
);
CREATE TABLE MAPY (
  Zkratka TEXT PRIMARY KEY,
  Mapa TEXT
);
CREATE TABLE VERZE (
  VerzeDat INTEGER,
  Datum TEXT
);
INSERT INTO MAPY VALUES ('DKM', 'digitální katastrální mapa');
INSERT INTO MAPY VALUES ('KMD', 'katastrální mapa digitalizovaná');
INSERT INTO MAPY VALUES ('KM-D', 'katastrální mapa v digitální formě');
INSERT INTO MAPY VALUES ('AM', 'analogová mapa');
INSERT INTO VERZE VALUES (0, '1.1.2000');
