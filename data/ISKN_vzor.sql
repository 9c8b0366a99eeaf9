-- Template of the databases that VFK files are imported into ("ISKN_vzor.db3", built from
-- this script when the program is built).
--
-- One table per block of the VFK exchange format (version 6.0), named like the block, with a
-- column for each field declared on the block's "&B" line; the importer fills the columns by
-- the field names, so the column order here does not matter. Identifiers are declared with
-- up to 30 digits and are kept as text, so no digit is ever lost; shorter numbers are
-- integers, numbers with decimals reals, dates and texts text.
--
-- The header row says which layout this is and what was imported; the importer sets it.
-- Raise VerzeDB3 whenever the layout changes: older databases are then built again.

CREATE TABLE hlavicka (
    VerzeDB3           INTEGER NOT NULL,
    JizNecoImportovano INTEGER NOT NULL DEFAULT 0,
    DatumImportu       TEXT,
    ImportovanyVFK     TEXT,
    VerzeVFK           TEXT,
    VytvorenoVFK       TEXT,
    PlatnostVFK        TEXT,
    PMVFK              TEXT,
    VelikostVFK        INTEGER,
    ZmenaVFK           INTEGER
);
INSERT INTO hlavicka (VerzeDB3, JizNecoImportovano) VALUES (1, 0);

-- Blocks of the descriptive data.
CREATE TABLE par (
    id                  TEXT,
    stav_dat            INTEGER,
    datum_vzniku        TEXT,
    datum_zaniku        TEXT,
    priznak_kontextu    INTEGER,
    rizeni_id_vzniku    TEXT,
    rizeni_id_zaniku    TEXT,
    pkn_id              TEXT,
    par_type            TEXT,
    katuze_kod          INTEGER,
    katuze_kod_puv      INTEGER,
    druh_cislovani_par  INTEGER,
    kmenove_cislo_par   INTEGER,
    zdpaze_kod          INTEGER,
    poddeleni_cisla_par INTEGER,
    dil_parcely         INTEGER,
    maplis_kod          TEXT,
    zpurvy_kod          INTEGER,
    drupoz_kod          INTEGER,
    zpvypa_kod          INTEGER,
    typ_parcely         INTEGER,
    vymera_parcely      INTEGER,
    cena_nemovitosti    REAL,
    definicni_bod_par   TEXT,
    tel_id              TEXT,
    par_id              TEXT,
    bud_id              TEXT,
    ident_bud           TEXT,
    soucasti            TEXT,
    ps_id               TEXT,
    ident_ps            TEXT
);
CREATE TABLE bud (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    typbud_kod       INTEGER,
    caobce_kod       INTEGER,
    cislo_domovni    INTEGER,
    cena_nemovitosti REAL,
    zpvybu_kod       INTEGER,
    tel_id           TEXT,
    docasna_stavba   TEXT,
    je_soucasti      TEXT,
    ps_id            TEXT
);
CREATE TABLE zpochn (
    kod          INTEGER,
    nazev        TEXT,
    platnost_od  TEXT,
    platnost_do  TEXT,
    pozemek      TEXT,
    budova       TEXT,
    jednotka     TEXT,
    nemochr      INTEGER,
    pravo_stavby TEXT
);
CREATE TABLE drupoz (
    kod                INTEGER,
    nazev              TEXT,
    zemedelska_kultura TEXT,
    platnost_od        TEXT,
    typppd_kod         INTEGER,
    platnost_do        TEXT,
    zkratka            TEXT,
    stavebni_parcela   TEXT
);
CREATE TABLE zpvypo (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    typppd_kod  INTEGER,
    platnost_do TEXT,
    zkratka     TEXT
);
CREATE TABLE zdpaze (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT,
    zkratka     TEXT
);
CREATE TABLE zpurvy (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT
);
CREATE TABLE typbud (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT,
    zadani_cd   TEXT,
    zkratka     TEXT
);
CREATE TABLE maplis (
    id                      TEXT,
    oznaceni_mapoveho_listu TEXT,
    platnost_od             TEXT,
    platnost_do             TEXT,
    mapa                    TEXT
);
CREATE TABLE katuze (
    kod          INTEGER,
    obce_kod     INTEGER,
    nazev        TEXT,
    platnost_od  TEXT,
    platnost_do  TEXT,
    cislo        INTEGER,
    ciselna_rada INTEGER
);
CREATE TABLE obce (
    kod         INTEGER,
    okresy_kod  INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT
);
CREATE TABLE cabu (
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    bud_id           TEXT,
    typbud_kod       INTEGER,
    cislo_domovni    INTEGER,
    cena_nemovitosti REAL
);
CREATE TABLE casobc (
    kod         INTEGER,
    obce_kod    INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT
);
CREATE TABLE okresy (
    kod         INTEGER,
    kraje_kod   INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT,
    nuts4       TEXT,
    nkraje_kod  INTEGER
);
CREATE TABLE nkraje (
    kod         INTEGER,
    nazev       TEXT,
    nuts3       TEXT,
    platnost_od TEXT,
    platnost_do TEXT
);
CREATE TABLE rzo (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    zpochr_kod       INTEGER,
    par_id           TEXT,
    bud_id           TEXT,
    jed_id           TEXT,
    ps_id            TEXT
);
CREATE TABLE zpvybu (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT,
    zkratka     TEXT
);
CREATE TABLE ps (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    datum_prijeti    TEXT,
    tel_id           TEXT,
    datum_ukonceni   TEXT
);
CREATE TABLE ru (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    ps_id            TEXT,
    ucel_kod         INTEGER
);
CREATE TABLE ucel (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT
);
CREATE TABLE jed (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    bud_id           TEXT,
    typjed_kod       INTEGER,
    cislo_jednotky   INTEGER,
    cena_nemovitosti REAL,
    zpvyje_kod       INTEGER,
    tel_id           TEXT,
    podil_citatel    TEXT,
    podil_jmenovatel TEXT,
    popis            TEXT
);
CREATE TABLE typjed (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT,
    zkratka     TEXT
);
CREATE TABLE zpvyje (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT,
    zkratka     TEXT,
    doplkod     INTEGER
);
CREATE TABLE bdp (
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    par_id           TEXT,
    bpej_kod         TEXT,
    vymera           INTEGER
);
CREATE TABLE opsub (
    id                  TEXT,
    stav_dat            INTEGER,
    datum_vzniku        TEXT,
    datum_zaniku        TEXT,
    priznak_kontextu    INTEGER,
    rizeni_id_vzniku    TEXT,
    rizeni_id_zaniku    TEXT,
    id_je_1_partner_bsm TEXT,
    id_je_2_partner_bsm TEXT,
    id_zdroj            TEXT,
    opsub_type          TEXT,
    charos_kod          INTEGER,
    ico                 INTEGER,
    doplnek_ico         INTEGER,
    nazev               TEXT,
    nazev_u             TEXT,
    rodne_cislo         TEXT,
    titul_pred_jmenem   TEXT,
    jmeno               TEXT,
    jmeno_u             TEXT,
    prijmeni            TEXT,
    prijmeni_u          TEXT,
    titul_za_jmenem     TEXT,
    cislo_domovni       INTEGER,
    cislo_orientacni    TEXT,
    nazev_ulice         TEXT,
    cast_obce           TEXT,
    obec                TEXT,
    okres               TEXT,
    stat                TEXT,
    psc                 INTEGER,
    mestska_cast        TEXT,
    cp_ce               INTEGER,
    datum_vzniku2       TEXT,
    rizeni_id_vzniku2   TEXT,
    kod_adrm            INTEGER,
    id_nadrizene_po     TEXT
);
CREATE TABLE vla (
    id                TEXT,
    stav_dat          INTEGER,
    datum_vzniku      TEXT,
    datum_zaniku      TEXT,
    priznak_kontextu  INTEGER,
    rizeni_id_vzniku  TEXT,
    rizeni_id_zaniku  TEXT,
    opsub_id          TEXT,
    typrav_kod        TEXT,
    tel_id            TEXT,
    podil_citatel     TEXT,
    podil_jmenovatel  TEXT,
    datum_vzniku2     TEXT,
    rizeni_id_vzniku2 TEXT,
    par_id            TEXT,
    bud_id            TEXT,
    jed_id            TEXT,
    ps_id             TEXT
);
CREATE TABLE charos (
    kod         INTEGER,
    nazev       TEXT,
    opsub_type  TEXT,
    platnost_od TEXT,
    platnost_do TEXT,
    zkratka     TEXT,
    zkratka_alv TEXT
);
CREATE TABLE tel (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    katuze_kod       INTEGER,
    cislo_tel        INTEGER
);
CREATE TABLE jpv (
    id                    TEXT,
    stav_dat              INTEGER,
    datum_vzniku          TEXT,
    datum_zaniku          TEXT,
    priznak_kontextu      INTEGER,
    rizeni_id_vzniku      TEXT,
    rizeni_id_zaniku      TEXT,
    par_id_pro            TEXT,
    bud_id_pro            TEXT,
    jed_id_pro            TEXT,
    par_id_k              TEXT,
    bud_id_k              TEXT,
    jed_id_k              TEXT,
    typrav_kod            TEXT,
    popis_pravniho_vztahu TEXT,
    tel_id                TEXT,
    opsub_id_pro          TEXT,
    opsub_id_k            TEXT,
    podil_pohledavka      TEXT,
    hjpv_id               TEXT,
    datum_vzniku2         TEXT,
    rizeni_id_vzniku2     TEXT,
    opsub_id_2_pro        TEXT,
    ps_id_pro             TEXT,
    popis2                TEXT,
    poradi_cas            TEXT,
    poradi_text           TEXT,
    datum_ukonceni        TEXT,
    ps_id_k               TEXT
);
CREATE TABLE typrav (
    kod            TEXT,
    tpr_kod        INTEGER,
    nazev          TEXT,
    vlastnictvi    TEXT,
    pro_os         TEXT,
    pro_nemovitost TEXT,
    k_nemovitosti  TEXT,
    platnost_od    TEXT,
    sekce          TEXT,
    platnost_do    TEXT,
    vlvztah        INTEGER,
    k_os           TEXT,
    podil_veritele TEXT,
    poradi         TEXT
);
CREATE TABLE rjpv (
    id               TEXT,
    verze            TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    hjpv_id_1        TEXT,
    hjpv_id_2        TEXT,
    typvazby_jpv     INTEGER,
    jpv_id_1         TEXT,
    jpv_id_2         TEXT
);
CREATE TABLE rizeni (
    id                  TEXT,
    typriz_kod          TEXT,
    poradove_cislo      INTEGER,
    rok                 TEXT,
    stav                TEXT,
    funkce_kod          INTEGER,
    typope_kod          INTEGER,
    funkce_kod_vyznamna INTEGER,
    typope_kod_vyznamna INTEGER,
    uzisys_username     TEXT,
    uzirol_nazev        TEXT,
    osvobozeno          TEXT,
    hodnota_kolku       INTEGER,
    datum               TEXT,
    datum2              TEXT,
    popis               TEXT,
    datum_uzavreni      TEXT,
    prares_kod          INTEGER
);
CREATE TABLE objriz (
    id                      TEXT,
    rizeni_id               TEXT,
    par_id                  TEXT,
    bud_id                  TEXT,
    jed_id                  TEXT,
    datum_plomby            TEXT,
    datum_odstraneni_plomby TEXT,
    datum_hist_od           TEXT,
    datum_hist_do           TEXT,
    ps_id                   TEXT
);
CREATE TABLE preriz (
    rizeni_id  TEXT,
    typpre_kod INTEGER
);
CREATE TABLE ucast (
    id                TEXT,
    rizeni_id         TEXT,
    druh_ucastnika    INTEGER,
    jmeno             TEXT,
    jmeno_u           TEXT,
    prijmeni          TEXT,
    prijmeni_u        TEXT,
    titul_pred_jmenem TEXT,
    titul_za_jmenem   TEXT,
    rc                TEXT,
    rodne_prijmeni    TEXT,
    rodinny_stav      INTEGER,
    obchodni_jmeno    TEXT,
    obchodni_jmeno_u  TEXT,
    dic               TEXT,
    ico               INTEGER,
    doplnek_ico       INTEGER,
    overen_podpis     TEXT,
    overen_proti_rs   INTEGER,
    overen_proti_os   INTEGER
);
CREATE TABLE adruc (
    ucast_id         TEXT,
    typ_adresy       INTEGER,
    okres            TEXT,
    obec             TEXT,
    cast_obce        TEXT,
    cislo_domovni    INTEGER,
    nazev_ulice      TEXT,
    cislo_orientacni TEXT,
    psc              INTEGER,
    stat             TEXT,
    telefon          TEXT,
    fax              TEXT,
    mestska_cast     TEXT,
    cp_ce            INTEGER,
    kod_adrm         INTEGER
);
CREATE TABLE listin (
    id                         TEXT,
    typlist_kod                INTEGER,
    popis                      TEXT,
    obsah                      TEXT,
    stran                      INTEGER,
    datum_vyhotoveni           TEXT,
    zhotovitel                 TEXT,
    poradove_cislo_zhotovitele TEXT,
    rok_zhotovitele            TEXT,
    doplneni_zhotovitele       TEXT,
    zkratka                    TEXT,
    rizeni_id                  TEXT,
    zmena_prav_vztahu          TEXT,
    datum_prav_moci            TEXT,
    datum_vykonatelnosti       TEXT,
    datum_hist_od              TEXT,
    datum_hist_do              TEXT,
    cena_z_listiny             REAL,
    mena_kod                   TEXT,
    prares_kod_own             INTEGER,
    prares_kod_edit            INTEGER
);
CREATE TABLE ldu (
    listin_id   TEXT,
    dul_kod     TEXT,
    create_date TEXT
);
CREATE TABLE typlis (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    popis       TEXT,
    platnost_do TEXT,
    druhlist    INTEGER
);
CREATE TABLE typpre (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    popis       TEXT,
    platnost_do TEXT
);
CREATE TABLE typriz (
    kod         TEXT,
    nazev       TEXT,
    popis       TEXT,
    zpoplatneni TEXT
);
CREATE TABLE typuca (
    kod   TEXT,
    nazev TEXT,
    popis TEXT
);
CREATE TABLE rl (
    id                TEXT,
    stav_dat          INTEGER,
    datum_vzniku      TEXT,
    datum_zaniku      TEXT,
    priznak_kontextu  INTEGER,
    rizeni_id_vzniku  TEXT,
    rizeni_id_zaniku  TEXT,
    listin_id         TEXT,
    par_id            TEXT,
    bud_id            TEXT,
    jed_id            TEXT,
    opsub_id          TEXT,
    jpv_id            TEXT,
    datum_vzniku2     TEXT,
    rizeni_id_vzniku2 TEXT,
    ps_id             TEXT
);
CREATE TABLE rizku (
    katuze_kod INTEGER,
    rizeni_id  TEXT
);
CREATE TABLE uctyp (
    ucast_id   TEXT,
    typuca_kod TEXT
);
CREATE TABLE dul (
    kod         TEXT,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT
);

-- Blocks of the map.
CREATE TABLE sobr (
    id           TEXT,
    stav_dat     INTEGER,
    katuze_kod   INTEGER,
    cislo_zpmz   INTEGER,
    cislo_tl     INTEGER,
    cislo_bodu   INTEGER,
    uplne_cislo  INTEGER,
    souradnice_y REAL,
    souradnice_x REAL,
    kodchb_kod   INTEGER
);
CREATE TABLE sbp (
    id                  TEXT,
    stav_dat            INTEGER,
    datum_vzniku        TEXT,
    datum_zaniku        TEXT,
    priznak_kontextu    INTEGER,
    rizeni_id_vzniku    TEXT,
    rizeni_id_zaniku    TEXT,
    bp_id               TEXT,
    poradove_cislo_bodu TEXT,
    ob_id               TEXT,
    hp_id               TEXT,
    dpm_id              TEXT,
    parametry_spojeni   TEXT,
    zvb_id              TEXT
);
CREATE TABLE sbm (
    datum_vzniku        TEXT,
    datum_zaniku        TEXT,
    priznak_kontextu    INTEGER,
    poradove_cislo_bodu TEXT,
    souradnice_y        REAL,
    souradnice_x        REAL,
    op_id               TEXT,
    dpm_id              TEXT,
    hbpej_id            TEXT,
    parametry_spojeni   TEXT
);
CREATE TABLE kodchb (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT
);
CREATE TABLE typsos (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT
);
CREATE TABLE hp (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    typppd_kod       INTEGER,
    par_id_1         TEXT,
    par_id_2         TEXT
);
CREATE TABLE op (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    typppd_kod       INTEGER,
    souradnice_y     REAL,
    souradnice_x     REAL,
    text             TEXT,
    velikost         REAL,
    uhel             REAL,
    par_id           TEXT,
    opar_type        TEXT,
    vztazny_bod      INTEGER
);
CREATE TABLE ob (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    typppd_kod       INTEGER,
    souradnice_y     REAL,
    souradnice_x     REAL,
    velikost         REAL,
    uhel             REAL,
    bud_id           TEXT,
    obrbud_type      TEXT
);
CREATE TABLE dpm (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    typppd_kod       INTEGER,
    souradnice_y     REAL,
    souradnice_x     REAL,
    text             TEXT,
    velikost         REAL,
    uhel             REAL,
    bp_id            TEXT,
    dpm_type         TEXT,
    vztazny_bod      INTEGER,
    katuze_kod       INTEGER
);
CREATE TABLE obbp (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    typppd_kod       INTEGER,
    souradnice_y     REAL,
    souradnice_x     REAL,
    text             TEXT,
    velikost         REAL,
    uhel             REAL,
    bp_id            TEXT,
    obbp_type        TEXT,
    vztazny_bod      INTEGER
);
CREATE TABLE typppd (
    kod          INTEGER,
    polohopis    TEXT,
    editovatelny TEXT,
    platnost_od  TEXT,
    vyznam       TEXT,
    krivka       TEXT,
    typ_prvku    INTEGER,
    platnost_do  TEXT
);
CREATE TABLE zvb (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    typppd_kod       INTEGER,
    katuze_kod       INTEGER,
    hjpv_id          TEXT
);
CREATE TABLE pom (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    typppd_kod       INTEGER,
    text             TEXT,
    velikost         REAL,
    uhel             REAL,
    vztazny_bod      INTEGER,
    katuze_kod       INTEGER
);
CREATE TABLE spom (
    stav_dat            INTEGER,
    datum_vzniku        TEXT,
    datum_zaniku        TEXT,
    priznak_kontextu    INTEGER,
    poradove_cislo_bodu TEXT,
    souradnice_y        REAL,
    souradnice_x        REAL,
    pom_id              TEXT,
    parametry_spojeni   TEXT
);
CREATE TABLE spol (
    id             TEXT,
    stav_dat       INTEGER,
    katuze_kod     INTEGER,
    cislo_zpmz     INTEGER,
    cislo_tl       INTEGER,
    cislo_bodu     INTEGER,
    uplne_cislo    INTEGER,
    souradnice_y   REAL,
    souradnice_x   REAL,
    kodchb_kod     INTEGER,
    katuze_kod_mer INTEGER,
    cislo_zpmz_mer INTEGER
);
CREATE TABLE hbpej (
    id                 TEXT,
    stav_dat           INTEGER,
    datum_vzniku       TEXT,
    datum_zaniku       TEXT,
    priznak_kontextu   INTEGER,
    rizeni_id_vzniku   TEXT,
    rizeni_id_zaniku   TEXT,
    typppd_kod         INTEGER,
    bpej_kod_hranice_1 TEXT,
    bpej_kod_hranice_2 TEXT,
    katuze_kod         INTEGER
);
CREATE TABLE obpej (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    rizeni_id_vzniku TEXT,
    rizeni_id_zaniku TEXT,
    typppd_kod       INTEGER,
    souradnice_y     REAL,
    souradnice_x     REAL,
    text             TEXT,
    velikost         REAL,
    uhel             REAL,
    bpej_kod         TEXT,
    katuze_kod       INTEGER,
    vztazny_bod      INTEGER
);
CREATE TABLE obdebo (
    id               TEXT,
    stav_dat         INTEGER,
    datum_vzniku     TEXT,
    datum_zaniku     TEXT,
    priznak_kontextu INTEGER,
    par_id           TEXT,
    bud_id           TEXT,
    typbud_kod       INTEGER,
    cislo_domovni    INTEGER,
    souradnice_y     REAL,
    souradnice_x     REAL
);
CREATE TABLE budobj (
    cisdom_hod INTEGER,
    id_kn      TEXT,
    cb_kn      TEXT,
    id_ua      INTEGER
);
CREATE TABLE adrobj (
    kod         INTEGER,
    objekt_kod  INTEGER,
    ulice_kod   INTEGER,
    cis_orient  TEXT,
    psc         INTEGER,
    platnost_od TEXT,
    platnost_do TEXT,
    ulice_nazev TEXT
);

-- Regions, a block of older versions that the parcel window still reads.
CREATE TABLE kraje (
    kod         INTEGER,
    nazev       TEXT,
    platnost_od TEXT,
    platnost_do TEXT
);

-- The joins of the viewer's listings and of the parcel window. Most of these columns are
-- empty in most rows, and an equality on a column implies it is not NULL, so the indexes
-- hold only the rows that have a value. The importer drops them before loading and builds
-- them again afterwards.
CREATE INDEX par_id ON par (id) WHERE id IS NOT NULL;
CREATE INDEX par_tel_id ON par (tel_id) WHERE tel_id IS NOT NULL;
CREATE INDEX par_bud_id ON par (bud_id) WHERE bud_id IS NOT NULL;
CREATE INDEX par_pkn_id ON par (pkn_id) WHERE pkn_id IS NOT NULL;
CREATE INDEX par_cislo ON par (katuze_kod, kmenove_cislo_par, poddeleni_cisla_par);
CREATE INDEX bud_id ON bud (id) WHERE id IS NOT NULL;
CREATE INDEX bud_tel_id ON bud (tel_id) WHERE tel_id IS NOT NULL;
CREATE INDEX jed_id ON jed (id) WHERE id IS NOT NULL;
CREATE INDEX jed_tel_id ON jed (tel_id) WHERE tel_id IS NOT NULL;
CREATE INDEX jed_bud_id ON jed (bud_id) WHERE bud_id IS NOT NULL;
CREATE INDEX tel_id ON tel (id) WHERE id IS NOT NULL;
CREATE INDEX vla_tel_id ON vla (tel_id) WHERE tel_id IS NOT NULL;
CREATE INDEX opsub_id ON opsub (id) WHERE id IS NOT NULL;
CREATE INDEX jpv_par_id_k ON jpv (par_id_k) WHERE par_id_k IS NOT NULL;
CREATE INDEX jpv_par_id_pro ON jpv (par_id_pro) WHERE par_id_pro IS NOT NULL;
CREATE INDEX jpv_bud_id_k ON jpv (bud_id_k) WHERE bud_id_k IS NOT NULL;
CREATE INDEX jpv_bud_id_pro ON jpv (bud_id_pro) WHERE bud_id_pro IS NOT NULL;
CREATE INDEX jpv_jed_id_k ON jpv (jed_id_k) WHERE jed_id_k IS NOT NULL;
CREATE INDEX jpv_jed_id_pro ON jpv (jed_id_pro) WHERE jed_id_pro IS NOT NULL;
CREATE INDEX rl_jpv_id ON rl (jpv_id) WHERE jpv_id IS NOT NULL;
CREATE INDEX rl_par_id ON rl (par_id) WHERE par_id IS NOT NULL;
CREATE INDEX rl_bud_id ON rl (bud_id) WHERE bud_id IS NOT NULL;
CREATE INDEX rl_jed_id ON rl (jed_id) WHERE jed_id IS NOT NULL;
CREATE INDEX rl_opsub_id ON rl (opsub_id) WHERE opsub_id IS NOT NULL;
CREATE INDEX rizeni_id ON rizeni (id) WHERE id IS NOT NULL;
CREATE INDEX listin_id ON listin (id) WHERE id IS NOT NULL;
CREATE INDEX ldu_listin_id ON ldu (listin_id) WHERE listin_id IS NOT NULL;
CREATE INDEX objriz_par_id ON objriz (par_id) WHERE par_id IS NOT NULL;
CREATE INDEX objriz_bud_id ON objriz (bud_id) WHERE bud_id IS NOT NULL;
CREATE INDEX objriz_jed_id ON objriz (jed_id) WHERE jed_id IS NOT NULL;
CREATE INDEX rzo_par_id ON rzo (par_id) WHERE par_id IS NOT NULL;
CREATE INDEX rzo_bud_id ON rzo (bud_id) WHERE bud_id IS NOT NULL;
CREATE INDEX rzo_jed_id ON rzo (jed_id) WHERE jed_id IS NOT NULL;
CREATE INDEX bdp_par_id ON bdp (par_id) WHERE par_id IS NOT NULL;
CREATE INDEX hp_par_id_1 ON hp (par_id_1) WHERE par_id_1 IS NOT NULL;
CREATE INDEX hp_par_id_2 ON hp (par_id_2) WHERE par_id_2 IS NOT NULL;
CREATE INDEX sbp_hp_id ON sbp (hp_id) WHERE hp_id IS NOT NULL;
CREATE INDEX sobr_id ON sobr (id) WHERE id IS NOT NULL;

-- The code lists the listings join on for every parcel of a list; without these indexes
-- each run of a prepared statement would build its own temporary index.
CREATE INDEX typrav_kod ON typrav (kod);
CREATE INDEX zpvypo_kod ON zpvypo (kod);
CREATE INDEX drupoz_kod ON drupoz (kod);
CREATE INDEX zpurvy_kod ON zpurvy (kod);
CREATE INDEX zpochn_kod ON zpochn (kod);
CREATE INDEX typbud_kod ON typbud (kod);
CREATE INDEX zpvybu_kod ON zpvybu (kod);
CREATE INDEX typjed_kod ON typjed (kod);
CREATE INDEX zpvyje_kod ON zpvyje (kod);
CREATE INDEX typlis_kod ON typlis (kod);
CREATE INDEX dul_kod ON dul (kod);
CREATE INDEX casobc_kod ON casobc (kod);
CREATE INDEX katuze_kod ON katuze (kod);
CREATE INDEX obce_kod ON obce (kod);
CREATE INDEX okresy_kod ON okresy (kod);
CREATE INDEX maplis_id ON maplis (id) WHERE id IS NOT NULL;
