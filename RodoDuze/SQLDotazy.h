#pragma once
// The viewer's SQL texts, built into the program and chosen by name. Every value is a bound
// parameter ("?" in the order the caller gives them, or ":par_id"); a text never gets a value
// spliced into it. The search conditions go where a text holds "/*PODMINKA1*/" or
// "/*PODMINKA2*/"; they are assembled from fixed condition texts whose values are bound too.

#include <QString>

#include <optional>

enum class TSQLEnum
{
    sqlbdpa,
    sqlbudova,
    sqllistina,
    sqlLV_castA,
    sqlLV_castB1_bud,
    sqlLV_castB1_jed,
    sqlLV_castB1_par,
    sqlLV_castB_budovy,
    sqlLV_castB_jednotky,
    sqlLV_castB_pozemky_KN,
    sqlLV_castB_pozemky_ZE,
    sqlLV_castCD_bud,
    sqlLV_castCD_jed,
    sqlLV_castCD_par,
    sqlLV_castE,
    sqlLV_castF,
    sqlLV_cislem,
    sqlLV_cislemPopisnym,
    sqlLV_hlavicka,
    sqlLV_nazvem,
    sqlLV_parcelou,
    sqlopsub_bud,
    sqlopsub_par,
    sqlPAR_omezeni,
    sqlPAR_omezeni_bez_bloku_rizeni,
    sqlpar_plomba,
    sqlSoupisParcel_hlavicka,
    sqlSoupisParcel_plny_param,
    sqlSoupisParcel_standard_param,
    sqlSoupisParcel_standard_param_ZE,
    sqlzmena_vztahu
};

inline constexpr int PocetSQL = 31;

// The enumeration's name ("sqlLV_castA").
QString JmenoSQL(TSQLEnum sql);
// The name compared without regard to letter case; none for an unknown name.
std::optional<TSQLEnum> NajdiSQL(const QString& jmeno);
QString TextSQL(TSQLEnum sql);

// Where the conditions of the searches go.
inline constexpr char ZnackaPodminky1[] = "/*PODMINKA1*/";
inline constexpr char ZnackaPodminky2[] = "/*PODMINKA2*/";
