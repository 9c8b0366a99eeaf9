/*
 * Keeps the SQL queries as constant texts in one table and finds them by number or by name. A
 * caller holding a name goes through NajdiSQL to get the TSQLEnum value, and TextSQL turns that
 * value into the query; JmenoSQL leads back from the value to the name. Shared pieces of SQL are
 * macros that the preprocessor pastes into the literals, so each text is complete at compile time
 * and the macros are undefined again after the table. Nothing here runs a query: filling in
 * conditions, binding parameters and reading rows are left to the caller.
 */
#include "RodoDuze/SQLDotazy.h"

#include <array>

namespace {

// One row of the table. The row does not store its TSQLEnum value: its position is the key, so a
// new query has to go to the same place in the table as in the enumeration, and PocetSQL has to
// grow with it. Too many rows do not compile, but two swapped rows do, and each value would then
// silently give the other query. Too few rows would leave null pointers at the end of the array.
// Being a plain aggregate of pointers to literals, the row can stand in a constexpr array and owns
// no memory.
struct TDotaz
{
    // The name is plain ASCII and must differ from the others in more than letter case, because
    // the search ignores case. The text is joined from adjacent literals without anything between
    // them, so each piece has to bring its own space: "FROM bud" followed by "JOIN typbud" would
    // become "FROM budJOIN typbud". The same holds where a macro is pasted in. The seal condition
    // names objriz directly, so a query using it must have that table in scope without another
    // alias; it treats NULL and '' alike as a date not set.
    const char* jmeno;
    const char* text;
};

// A seal of a proceeding is active while it is set and not yet removed.
#define KVZ_PLOMBA_AKTIVNI                                                                                   \
    "IFNULL(objriz.datum_plomby, '') <> '' AND IFNULL(objriz.datum_odstraneni_plomby, '') = ''"

// The use shown for a parcel: the building standing on built-up land (kind 13), else the use.
#define KVZ_ZPUSOB_VYUZITI                                                                                   \
    "CASE WHEN par.drupoz_kod IS NOT NULL AND par.drupoz_kod <> 13 THEN zpvypo.nazev "                       \
    "WHEN par.drupoz_kod = 13 AND par.bud_id IS NULL THEN zpvypo.nazev "                                     \
    "ELSE IFNULL(par.bud_id, '') END AS ZpusobVyuziti"

// The six columns that place a record in its cadastral area, municipality and district. The query
// has to join katuze, obce and okresy under these very names; where a second katuze is needed for
// the original area, it is joined as puv so that these columns still mean the current one. The
// aliases keep the three kod and three nazev columns apart in the result. No comma or space ends
// the piece, so the query adds them. With LEFT JOIN a missing area gives NULL in these columns,
// with JOIN the whole row drops out.
#define KVZ_MISTO                                                                                            \
    "katuze.kod AS katuze_kod, katuze.nazev AS katuze_nazev, obce.kod AS obce_kod, obce.nazev AS "           \
    "obce_nazev, "                                                                                           \
    "okresy.kod AS okresy_kod, okresy.nazev AS okresy_nazev"

// Listed in the order of TSQLEnum.
constexpr std::array<TDotaz, PocetSQL> Dotazy = {{
    {"sqlbdpa", "SELECT bpej_kod, vymera FROM bdp WHERE par_id = ? AND stav_dat = 0"},

    {"sqlbudova",
     "SELECT bud.id AS id_budovy, bud.cislo_domovni, bud.typbud_kod, casobc.nazev AS casobc_nazev, "
     "typbud.nazev AS typ_budovy, zpvybu.nazev AS vyuziti_budovy, par.id AS na_parcele, tel.id AS id_tel, "
     "tel.cislo_tel, " KVZ_MISTO ", rizeni.id AS rizeni_id, rizeni.typriz_kod AS rizeni_typri_kod, "
     "rizeni.poradove_cislo AS rizeni_poradove_cislo, rizeni.rok "
     "FROM bud "
     "JOIN typbud ON typbud.kod = bud.typbud_kod "
     "JOIN zpvybu ON zpvybu.kod = bud.zpvybu_kod "
     "JOIN par ON par.bud_id = bud.id "
     "LEFT JOIN casobc ON casobc.kod = bud.caobce_kod "
     "LEFT JOIN tel ON tel.id = bud.tel_id "
     "LEFT JOIN katuze ON katuze.kod = par.katuze_kod "
     "LEFT JOIN obce ON obce.kod = katuze.obce_kod "
     "LEFT JOIN okresy ON okresy.kod = obce.okresy_kod "
     "LEFT JOIN rizeni ON rizeni.id = bud.rizeni_id_vzniku "
     "WHERE bud.id = ?"},

    {"sqllistina",
     "SELECT typlis.nazev, listin.popis, listin.zhotovitel, listin.rok_zhotovitele, "
     "listin.poradove_cislo_zhotovitele, listin.datum_vyhotoveni, rizeni.typriz_kod, rizeni.datum, "
     "listin.datum_prav_moci "
     "FROM listin "
     "JOIN typlis ON typlis.kod = listin.typlist_kod "
     "LEFT JOIN rizeni ON rizeni.id = listin.rizeni_id "
     "WHERE listin.id = ?"},

    {"sqlLV_castA", "SELECT vla.podil_citatel, vla.podil_jmenovatel, typrav.kod AS typrav_kod, typrav.nazev "
                    "AS typrav_nazev, "
                    "opsub.* "
                    "FROM vla "
                    "JOIN typrav ON typrav.kod = vla.typrav_kod "
                    "JOIN opsub ON opsub.id = vla.opsub_id "
                    "WHERE vla.tel_id = ? "
                    "ORDER BY typrav.kod DESC"},

    {"sqlLV_castB1_bud",
     "SELECT bud.id AS PRObudID, jpv.par_id_k AS KparID, jpv.bud_id_k AS KbudID, jpv.jed_id_k AS KjedID, "
     "jpv.opsub_id_k AS KopsubID, typrav.nazev, jpv.popis_pravniho_vztahu, rl.listin_id, rizeni.id AS "
     "rizeni_id, "
     "rizeni.typriz_kod, rizeni.poradove_cislo, rizeni.rok "
     "FROM bud "
     "JOIN jpv ON jpv.bud_id_pro = bud.id "
     "JOIN typrav ON typrav.kod = jpv.typrav_kod "
     "JOIN rl ON rl.jpv_id = jpv.id "
     "JOIN rizeni ON rizeni.id = jpv.rizeni_id_vzniku "
     "WHERE bud.tel_id = ? AND bud.stav_dat = 0"},

    {"sqlLV_castB1_jed",
     "SELECT jed.id AS PROjedID, jpv.par_id_k AS KparID, jpv.bud_id_k AS KbudID, jpv.jed_id_k AS KjedID, "
     "jpv.opsub_id_k AS KopsubID, typrav.nazev, jpv.popis_pravniho_vztahu, rl.listin_id, rizeni.id AS "
     "rizeni_id, "
     "rizeni.typriz_kod, rizeni.poradove_cislo, rizeni.rok "
     "FROM jed "
     "JOIN jpv ON jpv.jed_id_pro = jed.id "
     "JOIN typrav ON typrav.kod = jpv.typrav_kod "
     "JOIN rl ON rl.jpv_id = jpv.id "
     "JOIN rizeni ON rizeni.id = jpv.rizeni_id_vzniku "
     "WHERE jed.tel_id = ? AND jed.stav_dat = 0"},

    {"sqlLV_castB1_par",
     "SELECT par.id AS PROparID, jpv.par_id_k AS KparID, jpv.bud_id_k AS KbudID, jpv.jed_id_k AS KjedID, "
     "jpv.opsub_id_k AS KopsubID, typrav.nazev, jpv.hjpv_id AS Ktyprav_kod, jpv.popis_pravniho_vztahu, "
     "rl.listin_id, rizeni.id AS rizeni_id, rizeni.typriz_kod, rizeni.poradove_cislo, rizeni.rok "
     "FROM par "
     "JOIN jpv ON jpv.par_id_pro = par.id "
     "JOIN typrav ON typrav.kod = jpv.typrav_kod "
     "LEFT JOIN rl ON rl.jpv_id = jpv.id "
     "LEFT JOIN rizeni ON rizeni.id = jpv.rizeni_id_vzniku "
     "WHERE par.tel_id = ? AND par.stav_dat = 0 "
     "ORDER BY jpv.hjpv_id"},

    {"sqlLV_castB_budovy",
     "SELECT bud.id, zpvybu.nazev AS ZpusobVyuziti, bud.id AS ZpusobOchrany, par.id AS CisloParcely, "
     "CASE WHEN plomby.bud_id IS NULL THEN '' ELSE 'P' END AS plomba "
     "FROM bud "
     "JOIN typbud ON typbud.kod = bud.typbud_kod "
     "JOIN zpvybu ON zpvybu.kod = bud.zpvybu_kod "
     "JOIN par ON par.bud_id = bud.id "
     "LEFT JOIN (SELECT DISTINCT objriz.bud_id FROM objriz JOIN bud b ON b.id = objriz.bud_id "
     "WHERE b.tel_id = ? AND " KVZ_PLOMBA_AKTIVNI ") plomby ON plomby.bud_id = bud.id "
     "WHERE bud.tel_id = ?"},

    {"sqlLV_castB_jednotky",
     "SELECT jed.bud_id, typjed.nazev, jed.cislo_jednotky, zpvyje.nazev AS zpvyje_nazev, jed.podil_citatel, "
     "jed.podil_jmenovatel, jed.popis, jed.tel_id, telbud.id AS telbud_tel_id, telbud.cislo_tel AS "
     "telbud_cislo_tel, "
     "CASE WHEN plomby.jed_id IS NULL THEN '' ELSE 'P' END AS plomba "
     "FROM jed "
     "JOIN bud ON bud.id = jed.bud_id "
     "JOIN typjed ON typjed.kod = jed.typjed_kod "
     "LEFT JOIN zpvyje ON zpvyje.kod = jed.zpvyje_kod "
     "LEFT JOIN tel telbud ON telbud.id = bud.tel_id "
     "LEFT JOIN (SELECT DISTINCT objriz.jed_id FROM objriz JOIN jed j ON j.id = objriz.jed_id "
     "WHERE j.tel_id = ? AND " KVZ_PLOMBA_AKTIVNI ") plomby ON plomby.jed_id = jed.id "
     "WHERE jed.tel_id = ?"},

    {"sqlLV_castB_pozemky_KN",
     "SELECT par.id, par.vymera_parcely AS VymeraParcely, drupoz.nazev AS DruhPozemku, par.par_type, "
     "par.druh_cislovani_par, par.kmenove_cislo_par, par.zdpaze_kod, par.poddeleni_cisla_par, "
     "par.dil_parcely, "
     "CASE WHEN plomby.par_id IS NULL THEN '' ELSE 'P' END AS plomba, zpvypo.nazev AS ZpusobVyuziti, "
     "par.bud_id AS BudovaID "
     "FROM par "
     "LEFT JOIN drupoz ON drupoz.kod = par.drupoz_kod "
     "LEFT JOIN zpvypo ON zpvypo.kod = par.zpvypa_kod "
     "LEFT JOIN (SELECT DISTINCT objriz.par_id FROM objriz JOIN par p ON p.id = objriz.par_id "
     "WHERE p.tel_id = ? AND " KVZ_PLOMBA_AKTIVNI ") plomby ON plomby.par_id = par.id "
     "WHERE par.tel_id = ? AND par.par_type = 'PKN' AND par.stav_dat = 0 "
     "ORDER BY par.druh_cislovani_par, par.kmenove_cislo_par, par.poddeleni_cisla_par"},

    {"sqlLV_castB_pozemky_ZE",
     "SELECT par.id, par.typ_parcely, par.vymera_parcely, par.pkn_id AS parcelaKN_id, puv.nazev AS "
     "PuvodniKU, "
     "par.par_type, par.druh_cislovani_par, par.kmenove_cislo_par, par.zdpaze_kod, par.poddeleni_cisla_par, "
     "par.dil_parcely, CASE WHEN plomby.par_id IS NULL THEN '' ELSE 'P' END AS plomba "
     "FROM par "
     "LEFT JOIN drupoz ON drupoz.kod = par.drupoz_kod "
     "LEFT JOIN zpvypo ON zpvypo.kod = par.zpvypa_kod "
     "LEFT JOIN katuze puv ON puv.kod = par.katuze_kod_puv "
     "LEFT JOIN (SELECT DISTINCT objriz.par_id FROM objriz JOIN par p ON p.id = objriz.par_id "
     "WHERE p.tel_id = ? AND " KVZ_PLOMBA_AKTIVNI ") plomby ON plomby.par_id = par.id "
     "WHERE par.tel_id = ? AND par.par_type = 'PZE' AND par.zdpaze_kod = ? AND par.stav_dat = 0 "
     "ORDER BY par.druh_cislovani_par, par.kmenove_cislo_par, par.poddeleni_cisla_par, par.dil_parcely"},

    {"sqlLV_castCD_bud",
     "SELECT bud.id AS KbudID, jpv.par_id_pro AS PROparID, jpv.bud_id_pro AS PRObudID, jpv.jed_id_pro AS "
     "PROjedID, "
     "jpv.opsub_id_pro AS PROopsubID, typrav.kod, typrav.nazev, jpv.popis_pravniho_vztahu, rl.listin_id, "
     "rizeni.id AS rizeni_id, rizeni.typriz_kod, rizeni.poradove_cislo, rizeni.rok "
     "FROM bud "
     "JOIN jpv ON jpv.bud_id_k = bud.id "
     "JOIN typrav ON typrav.kod = jpv.typrav_kod "
     "JOIN rl ON rl.jpv_id = jpv.id "
     "JOIN rizeni ON rizeni.id = jpv.rizeni_id_vzniku "
     "WHERE bud.tel_id = ? AND bud.stav_dat = 0 AND typrav.sekce = ? "
     "ORDER BY rizeni.id, typrav.kod"},

    {"sqlLV_castCD_jed",
     "SELECT jed.id AS KjedID, jpv.par_id_pro AS PROparID, jpv.bud_id_pro AS PRObudID, jpv.jed_id_pro AS "
     "PROjedID, "
     "jpv.opsub_id_pro AS PROopsubID, typrav.kod, typrav.nazev, jpv.popis_pravniho_vztahu, rl.listin_id, "
     "rizeni.id AS rizeni_id, rizeni.typriz_kod, rizeni.poradove_cislo, rizeni.rok "
     "FROM jed "
     "JOIN jpv ON jpv.jed_id_k = jed.id "
     "JOIN typrav ON typrav.kod = jpv.typrav_kod "
     "JOIN rl ON rl.jpv_id = jpv.id "
     "JOIN rizeni ON rizeni.id = jpv.rizeni_id_vzniku "
     "WHERE jed.tel_id = ? AND jed.stav_dat = 0 AND typrav.sekce = ? "
     "ORDER BY rizeni.id, typrav.kod"},

    {"sqlLV_castCD_par",
     "SELECT par.id AS KparID, jpv.par_id_pro AS PROparID, jpv.bud_id_pro AS PRObudID, jpv.jed_id_pro AS "
     "PROjedID, "
     "jpv.opsub_id_pro AS PROopsubID, typrav.kod, typrav.nazev, jpv.hjpv_id AS Ktyprav_kod, "
     "jpv.popis_pravniho_vztahu, rl.listin_id, rizeni.id AS rizeni_id, rizeni.typriz_kod, "
     "rizeni.poradove_cislo, "
     "rizeni.rok "
     "FROM par "
     "JOIN jpv ON jpv.par_id_k = par.id "
     "JOIN typrav ON typrav.kod = jpv.typrav_kod AND typrav.sekce = ? "
     "LEFT JOIN rl ON rl.jpv_id = jpv.id "
     "LEFT JOIN rizeni ON rizeni.id = jpv.rizeni_id_vzniku "
     "WHERE par.tel_id = ? AND par.stav_dat = 0 "
     "ORDER BY rizeni.id, typrav.kod"},

    {"sqlLV_castE",
     "SELECT DISTINCT vla.opsub_id, rl.listin_id, rizeni.typriz_kod, rizeni.poradove_cislo, rizeni.rok "
     "FROM vla "
     "JOIN opsub ON opsub.id = vla.opsub_id "
     "JOIN rl ON rl.opsub_id = opsub.id AND (rl.par_id IN (SELECT id FROM par WHERE tel_id = ?) "
     "OR rl.bud_id IN (SELECT id FROM bud WHERE tel_id = ?) OR rl.jed_id IN (SELECT id FROM jed WHERE tel_id "
     "= ?)) "
     "JOIN listin ON listin.id = rl.listin_id "
     "LEFT JOIN rizeni ON rizeni.id = listin.rizeni_id "
     "WHERE vla.tel_id = ?"},

    {"sqlLV_castF",
     "SELECT par.id, par.par_type, par.druh_cislovani_par, par.kmenove_cislo_par, par.zdpaze_kod, "
     "par.poddeleni_cisla_par, par.dil_parcely, bdp.bpej_kod, bdp.vymera "
     "FROM tel "
     "JOIN par ON par.tel_id = tel.id AND par.stav_dat = 0 "
     "JOIN bdp ON bdp.par_id = par.id AND IFNULL(bdp.bpej_kod, '') <> '' "
     "WHERE tel.id = ? "
     "ORDER BY par.par_type, par.zdpaze_kod, par.druh_cislovani_par, par.kmenove_cislo_par, "
     "par.poddeleni_cisla_par, par.dil_parcely"},

    {"sqlLV_cislem", "SELECT tel.id AS tel_id, tel.cislo_tel, " KVZ_MISTO " "
                     "FROM tel "
                     "LEFT JOIN katuze ON katuze.kod = tel.katuze_kod "
                     "LEFT JOIN obce ON obce.kod = katuze.obce_kod "
                     "LEFT JOIN okresy ON okresy.kod = obce.okresy_kod "
                     "WHERE /*PODMINKA1*/ "
                     "ORDER BY tel.katuze_kod, tel.cislo_tel"},

    {"sqlLV_cislemPopisnym",
     "SELECT tel.id AS tel_id, tel.cislo_tel, bud.id AS bud_id, casobc.nazev AS casobc_nazev, "
     "bud.cislo_domovni AS bud_cislodomovni, " KVZ_MISTO " "
     "FROM bud "
     "JOIN tel ON tel.id = bud.tel_id "
     "LEFT JOIN casobc ON casobc.kod = bud.caobce_kod "
     "JOIN katuze ON katuze.kod = tel.katuze_kod "
     "JOIN obce ON obce.kod = katuze.obce_kod "
     "JOIN okresy ON okresy.kod = obce.okresy_kod "
     "WHERE /*PODMINKA1*/ "
     "ORDER BY tel.katuze_kod, tel.cislo_tel"},

    {"sqlLV_hlavicka", "SELECT " KVZ_MISTO " "
                       "FROM tel "
                       "LEFT JOIN katuze ON katuze.kod = tel.katuze_kod "
                       "LEFT JOIN obce ON obce.kod = katuze.obce_kod "
                       "LEFT JOIN okresy ON okresy.kod = obce.okresy_kod "
                       "WHERE tel.id = ?"},

    {"sqlLV_nazvem",
     "SELECT opsub.id AS ID, opsub.id_je_1_partner_bsm AS ID_JE_1_PARTNER_BSM, "
     "opsub.id_je_2_partner_bsm AS ID_JE_2_PARTNER_BSM, opsub.opsub_type AS OPSUB_TYPE, "
     "opsub.charos_kod AS CHAROS_KOD, opsub.ico AS ICO, opsub.doplnek_ico AS DOPLNEK_ICO, opsub.nazev AS "
     "NAZEV, "
     "opsub.rodne_cislo AS RODNE_CISLO, opsub.titul_pred_jmenem AS TITUL_PRED_JMENEM, opsub.jmeno AS JMENO, "
     "opsub.prijmeni AS PRIJMENI, opsub.titul_za_jmenem AS TITUL_ZA_JMENEM, opsub.cislo_domovni AS "
     "CISLO_DOMOVNI, "
     "opsub.cislo_orientacni AS CISLO_ORIENTACNI, opsub.nazev_ulice AS NAZEV_ULICE, opsub.cast_obce AS "
     "CAST_OBCE, "
     "opsub.obec AS OBEC, opsub.stat AS STAT, opsub.psc AS PSC, opsub.mestska_cast AS MESTSKA_CAST, "
     "opsub.cp_ce AS CP_CE, tel.cislo_tel, tel.id AS tel_id, tel.katuze_kod, katuze.kod AS katuze_kod, "
     "katuze.nazev AS katuze_nazev, obce.kod AS obce_kod, obce.nazev AS obce_nazev "
     "FROM vla "
     "JOIN opsub ON opsub.id = vla.opsub_id AND (/*PODMINKA1*/) "
     "JOIN tel ON tel.id = vla.tel_id "
     "JOIN katuze ON katuze.kod = tel.katuze_kod "
     "JOIN obce ON obce.kod = katuze.obce_kod "
     "WHERE /*PODMINKA2*/ "
     "ORDER BY katuze.kod, tel.cislo_tel"},

    {"sqlLV_parcelou", "SELECT tel.id AS tel_id, tel.cislo_tel, par.id, par.par_type, "
                       "par.druh_cislovani_par, par.kmenove_cislo_par, "
                       "par.zdpaze_kod, par.poddeleni_cisla_par, par.dil_parcely, " KVZ_MISTO " "
                       "FROM par "
                       "JOIN tel ON tel.id = par.tel_id "
                       "JOIN katuze ON katuze.kod = tel.katuze_kod "
                       "JOIN obce ON obce.kod = katuze.obce_kod "
                       "JOIN okresy ON okresy.kod = obce.okresy_kod "
                       "WHERE /*PODMINKA1*/ "
                       "ORDER BY tel.katuze_kod, tel.cislo_tel"},

    {"sqlopsub_bud", "SELECT vla.podil_citatel, vla.podil_jmenovatel, typrav.kod AS typrav_kod, typrav.nazev "
                     "AS typrav_nazev, "
                     "opsub.* "
                     "FROM bud "
                     "JOIN tel ON tel.id = bud.tel_id "
                     "JOIN vla ON vla.tel_id = tel.id "
                     "JOIN typrav ON typrav.kod = vla.typrav_kod "
                     "JOIN opsub ON opsub.id = vla.opsub_id "
                     "WHERE bud.id = ? "
                     "ORDER BY typrav.kod DESC"},

    {"sqlopsub_par",
     "SELECT vla.podil_citatel, vla.podil_jmenovatel, typrav.kod AS typrav_kod, typrav.nazev AS "
     "typrav_nazev, "
     "opsub.opsub_type, opsub.charos_kod, opsub.ico, opsub.doplnek_ico, opsub.nazev, opsub.rodne_cislo, "
     "opsub.titul_pred_jmenem, opsub.jmeno, opsub.prijmeni, opsub.titul_za_jmenem, opsub.cislo_domovni, "
     "opsub.cislo_orientacni, opsub.nazev_ulice, opsub.cast_obce, opsub.obec, opsub.okres, opsub.stat, "
     "opsub.psc, "
     "opsub.mestska_cast, opsub.cp_ce, opsub.id_je_1_partner_bsm, opsub.id_je_2_partner_bsm "
     "FROM par "
     "LEFT JOIN vla ON vla.tel_id = par.tel_id "
     "LEFT JOIN typrav ON typrav.kod = vla.typrav_kod "
     "JOIN opsub ON opsub.id = vla.opsub_id "
     "WHERE par.id = ? AND par.stav_dat = 0 "
     "ORDER BY typrav.kod DESC"},

    {"sqlPAR_omezeni",
     "SELECT typrav.nazev, jpv.popis_pravniho_vztahu, jpv.par_id_k AS KparID, jpv.bud_id_k AS KbudID, "
     "jpv.jed_id_k AS KjedID, jpv.opsub_id_k AS KopsubID, jpv.par_id_pro AS PROparID, jpv.bud_id_pro AS "
     "PRObudID, "
     "jpv.jed_id_pro AS PROjedID, jpv.opsub_id_pro AS PROopsubID, rl.listin_id, rizeni.typriz_kod, "
     "rizeni.poradove_cislo, rizeni.rok "
     "FROM jpv "
     "JOIN typrav ON typrav.kod = jpv.typrav_kod "
     "JOIN rl ON rl.jpv_id = jpv.id "
     "JOIN rizeni ON rizeni.id = jpv.rizeni_id_vzniku "
     "WHERE jpv.par_id_pro = ? OR jpv.par_id_k = ?"},

    {"sqlPAR_omezeni_bez_bloku_rizeni",
     "SELECT typrav.nazev, jpv.popis_pravniho_vztahu, jpv.par_id_k AS KparID, jpv.bud_id_k AS KbudID, "
     "jpv.jed_id_k AS KjedID, jpv.opsub_id_k AS KopsubID, jpv.par_id_pro AS PROparID, jpv.bud_id_pro AS "
     "PRObudID, "
     "jpv.jed_id_pro AS PROjedID, jpv.opsub_id_pro AS PROopsubID "
     "FROM jpv "
     "JOIN typrav ON typrav.kod = jpv.typrav_kod "
     "WHERE jpv.par_id_pro = ? OR jpv.par_id_k = ?"},

    {"sqlpar_plomba", "SELECT rizeni.id "
                      "FROM objriz "
                      "JOIN rizeni ON rizeni.id = objriz.rizeni_id "
                      "WHERE objriz.par_id = ? AND " KVZ_PLOMBA_AKTIVNI},

    {"sqlSoupisParcel_hlavicka", "SELECT katuze.kod AS katuze_kod, katuze.nazev AS katuze_nazev, obce.nazev "
                                 "AS obce_nazev, obce.kod AS obce_kod, "
                                 "okresy.nazev AS okresy_nazev, okresy.kod AS okresy_kod "
                                 "FROM katuze "
                                 "LEFT JOIN obce ON obce.kod = katuze.obce_kod "
                                 "LEFT JOIN okresy ON okresy.kod = obce.okresy_kod "
                                 "WHERE katuze.kod = ?"},

    {"sqlSoupisParcel_plny_param",
     "SELECT par.id, par.kmenove_cislo_par, par.poddeleni_cisla_par, par.par_type, par.zdpaze_kod, "
     "par.druh_cislovani_par, par.dil_parcely, par.vymera_parcely, par.pkn_id, par.katuze_kod_puv, "
     "drupoz.nazev AS druh_pozemku, tel.id AS tel_id, tel.cislo_tel, maplis.oznaceni_mapoveho_listu, "
     "zpurvy.nazev AS zpurvy_nazev, drupoz.nazev AS drupoz_nazev, rizeni.id AS rizeni_id, "
     "rizeni.typriz_kod AS rizeni_typri_kod, rizeni.poradove_cislo AS rizeni_poradove_cislo, "
     "rizeni.rok AS rizeni_rok, katuze.kod AS katuze_kod, katuze.nazev AS katuze_nazev, obce.nazev AS "
     "obce_nazev, "
     "obce.kod AS obce_kod, okresy.nazev AS okresy_nazev, okresy.kod AS okresy_kod, "
     "CASE par.par_type WHEN 'PKN' THEN 'Katastr nemovitostí (KN)' "
     "WHEN 'PZE' THEN CASE par.zdpaze_kod WHEN 4 THEN 'Pozemkový katastr (PK)' "
     "WHEN 6 THEN 'Přídělový plán nebo jiný podklad (GP)' WHEN 3 THEN 'Evidence nemovitostí (EN)' ELSE '' "
     "END "
     "ELSE 'Neznámý puvod' END AS puvod, " KVZ_ZPUSOB_VYUZITI " "
     "FROM par "
     "LEFT JOIN drupoz ON drupoz.kod = par.drupoz_kod "
     "LEFT JOIN zpvypo ON zpvypo.kod = par.zpvypa_kod "
     "LEFT JOIN tel ON tel.id = par.tel_id "
     "LEFT JOIN maplis ON maplis.id = par.maplis_kod "
     "LEFT JOIN zpurvy ON zpurvy.kod = par.zpurvy_kod "
     "LEFT JOIN rizeni ON rizeni.id = par.rizeni_id_vzniku "
     "LEFT JOIN katuze ON katuze.kod = par.katuze_kod "
     "LEFT JOIN obce ON obce.kod = katuze.obce_kod "
     "LEFT JOIN okresy ON okresy.kod = obce.okresy_kod "
     "WHERE par.id = :par_id AND par.stav_dat = 0"},

    {"sqlSoupisParcel_standard_param",
     "SELECT par.id, par.kmenove_cislo_par, par.poddeleni_cisla_par, par.par_type, par.zdpaze_kod, "
     "par.druh_cislovani_par, par.dil_parcely, par.vymera_parcely, drupoz.nazev AS druh_pozemku, tel.id AS "
     "tel_id, "
     "tel.cislo_tel, " KVZ_ZPUSOB_VYUZITI ", " KVZ_MISTO " "
     "FROM par "
     "LEFT JOIN drupoz ON drupoz.kod = par.drupoz_kod "
     "LEFT JOIN zpvypo ON zpvypo.kod = par.zpvypa_kod "
     "LEFT JOIN tel ON tel.id = par.tel_id "
     "LEFT JOIN katuze ON katuze.kod = par.katuze_kod "
     "LEFT JOIN obce ON obce.kod = katuze.obce_kod "
     "LEFT JOIN okresy ON okresy.kod = obce.okresy_kod "
     "WHERE par.id = :par_id AND par.stav_dat = 0"},

    {"sqlSoupisParcel_standard_param_ZE",
     "SELECT par.id, par.kmenove_cislo_par, par.poddeleni_cisla_par, par.par_type, par.zdpaze_kod, "
     "par.druh_cislovani_par, par.dil_parcely, par.vymera_parcely, tel.id AS tel_id, "
     "tel.cislo_tel, " KVZ_MISTO ", "
     "IFNULL(puv.nazev, '') AS puv_KU_nazev, puv.kod AS puv_KU_kod, pkn.id AS par_kn_id "
     "FROM par "
     "LEFT JOIN drupoz ON drupoz.kod = par.drupoz_kod "
     "LEFT JOIN tel ON tel.id = par.tel_id "
     "LEFT JOIN katuze ON katuze.kod = par.katuze_kod "
     "LEFT JOIN obce ON obce.kod = katuze.obce_kod "
     "LEFT JOIN okresy ON okresy.kod = obce.okresy_kod "
     "LEFT JOIN katuze puv ON puv.kod = par.katuze_kod_puv "
     "LEFT JOIN par pkn ON pkn.id = par.pkn_id AND pkn.stav_dat = 0 "
     "WHERE par.id = :par_id AND par.stav_dat = 0"},

    {"sqlzmena_vztahu", "SELECT rizeni.id, rizeni.typriz_kod, rizeni.poradove_cislo, rizeni.rok "
                        "FROM par "
                        "JOIN objriz ON objriz.par_id = par.id AND " KVZ_PLOMBA_AKTIVNI " "
                        "JOIN rizeni ON rizeni.id = objriz.rizeni_id "
                        "WHERE par.id = ?"},
}};

#undef KVZ_PLOMBA_AKTIVNI
#undef KVZ_ZPUSOB_VYUZITI
#undef KVZ_MISTO

} // namespace

// The value is used directly as the row number, so the enumeration has to count from 0 without
// gaps: 0 gives "sqlbdpa", 1 gives "sqlbudova" and 3 gives "sqlLV_castA". The result has the
// spelling of the table, whatever letter case a caller used when searching. Since no two names are
// equal even without regard to case, passing the result to NajdiSQL leads back to the same value.
QString JmenoSQL(TSQLEnum sql)
{
    // The checked at() throws std::out_of_range for a value beyond the table instead of reading
    // past it. A negative value is covered too, because the cast to size_t turns it into a very
    // large number. Latin-1 is enough for the name, as the names hold only ASCII characters; the
    // query texts need a different conversion, see TextSQL. The string returned is a new one and
    // does not depend on the table.
    return QString::fromLatin1(Dotazy.at(static_cast<size_t>(sql)).jmeno);
}

// Finds a query by its whole name, without regard to letter case: "SQLLV_CASTA" gives the value 3,
// the row of "sqlLV_castA". A beginning is not enough, so "sqlLV_cislem" finds its own row and
// never "sqlLV_cislemPopisnym", although one name starts with the other. Spaces around the name
// are not removed and make the search fail, and so does an empty name. A value returned from here
// is always within the table and can go straight to TextSQL or JmenoSQL.
std::optional<TSQLEnum> NajdiSQL(const QString& jmeno)
{
    // The search goes through the rows in order and needs no sorting, which leaves the order of
    // the table free to follow the enumeration. The counter is at once the row number and the
    // value returned, so the cast below is right only while both orders agree. The bound comes
    // from the array itself, and therefore a longer table is searched to its end without a change
    // here.
    for (size_t i = 0; i < Dotazy.size(); ++i) {
        // QLatin1String only wraps the literal, so no QString is made for each row passed over. It
        // also means that the name in the table must not contain a letter outside Latin-1, or it
        // could not be matched. The comparison gives 0 for equal strings, hence the test against
        // zero.
        if (jmeno.compare(QLatin1String(Dotazy[i].jmeno), Qt::CaseInsensitive) == 0)
            return static_cast<TSQLEnum>(i);
    }
    // An unknown name is an ordinary outcome and does not throw. It needs an empty optional
    // because 0 is already a real query, "sqlbdpa", so no plain default could stand for "not
    // found". The caller has to test the result before taking the value out.
    return std::nullopt;
}

QString TextSQL(TSQLEnum sql)
{
    // UTF-8 is needed because some texts carry Czech letters that end up in results, such as
    // 'Pozemkový katastr (PK)' in the column puvod for a PZE parcel with zdpaze_kod 4. Some
    // columns need care when read. ZpusobVyuziti holds the name of the use for kind 14, but for
    // kind 13 with bud_id 77 it holds 77, the number of the building; a parcel with neither kind
    // nor building gives ''. The column plomba is 'P' or '', and its subquery uses DISTINCT so
    // that several seals do not repeat the row.
    return QString::fromUtf8(Dotazy.at(static_cast<size_t>(sql)).text);
}
