-- The code list shipped with the program: a few areas, version 1 with an old date, so that
-- any list downloaded later replaces it. Run after KUvzor.sql.
DELETE FROM VERZE;
INSERT INTO VERZE VALUES (1, '1.3.2012');

INSERT INTO KRAJE VALUES ('19', 'Hlavní město Praha');
INSERT INTO KRAJE VALUES ('27', 'Středočeský kraj');
INSERT INTO KRAJE VALUES ('116', 'Jihomoravský kraj');

INSERT INTO OKRESY VALUES ('9999', 'území Hlavního města Prahy', '19');
INSERT INTO OKRESY VALUES ('3201', 'Benešov', '27');
INSERT INTO OKRESY VALUES ('3202', 'Beroun', '27');
INSERT INTO OKRESY VALUES ('3701', 'Blansko', '116');
INSERT INTO OKRESY VALUES ('3702', 'Brno-město', '116');

INSERT INTO PRARES VALUES ('201', 'Praha');
INSERT INTO PRARES VALUES ('202', 'Benešov');
INSERT INTO PRARES VALUES ('203', 'Beroun');
INSERT INTO PRARES VALUES ('701', 'Blansko');
INSERT INTO PRARES VALUES ('702', 'Brno-město');

INSERT INTO OBCE VALUES ('554782', 'Praha', '9999');
INSERT INTO OBCE VALUES ('529303', 'Benešov', '3201');
INSERT INTO OBCE VALUES ('529451', 'Bystřice', '3201');
INSERT INTO OBCE VALUES ('531057', 'Beroun', '3202');
INSERT INTO OBCE VALUES ('581283', 'Blansko', '3701');
INSERT INTO OBCE VALUES ('582786', 'Brno', '3702');

INSERT INTO KU VALUES ('727181', '001', 'Hradčany', 'DKM', 1, '554782', '201', '9999');
INSERT INTO KU VALUES ('727393', '002', 'Josefov', 'DKM', 1, '554782', '201', '9999');
INSERT INTO KU VALUES ('729051', '007', 'Smíchov', 'DKM', 1, '554782', '201', '9999');
INSERT INTO KU VALUES ('602680', '001', 'Benešov u Prahy', 'KMD', 1, '529303', '202', '3201');
INSERT INTO KU VALUES ('616273', '014', 'Bystřice u Benešova', 'KMD', 0, '529451', '202', '3201');
INSERT INTO KU VALUES ('602361', '003', 'Beroun', 'DKM', 1, '531057', '203', '3202');
INSERT INTO KU VALUES ('607444', '002', 'Blansko', 'KMD', 1, '581283', '701', '3701');
INSERT INTO KU VALUES ('610003', '010', 'Černá Pole', 'DKM', 1, '582786', '702', '3702');
INSERT INTO KU VALUES ('611026', '012', 'Veveří', 'DKM', 1, '582786', '702', '3702');
