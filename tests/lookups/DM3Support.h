#pragma once
// The owners data module on a VFK file written into a test's own folder: the database is built
// beside the file, as the program builds it beside the user's file.

#include "RodoDuze/VfkTestSupport.h"
#include "document/Sdilene.h"
#include "lookups/DM3.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QTemporaryDir>

namespace dm3test {

// The module, with the built template and the anonymised test files accepted.
struct TModul
{
    QTemporaryDir slozka;
    platform::ScriptedResponder odpovedi;
    TDM3 dm;
    const QString puvodniVFK = VFKFileName;

    TModul()
    {
        dm.Importer().Sablona = vfktest::Sablona();
        dm.Importer().OdmitatBezOsobnichUdaju = false;
    }
    ~TModul() { VFKFileName = puvodniVFK; }

    QString Zapis(const QString& jmeno, const QByteArray& obsah) const
    {
        const QString cesta = slozka.filePath(jmeno);
        testsupport::writeAll(cesta, obsah);
        return cesta;
    }
    // The real file, copied beside the database the module builds.
    QString Kopie(const QString& jmeno) const
    {
        const QString cesta = slozka.filePath(jmeno);
        QFile::copy(vfktest::SkutecnySoubor(jmeno), cesta);
        return cesta;
    }
    bool Otevri(const QString& vfk)
    {
        VFKFileName = vfk;
        return dm.Otevri();
    }
    // Makes the parcel of that ID the current one.
    bool Parcela(const QString& id)
    {
        TDM3::TOmezeniParcel o;
        o.ID = id;
        return dm.OmezParcely(o) == 1;
    }
};

// A small database: areas with Czech letters and wildcard characters in their names, subjects
// of every kind with their shares, parcels for each rule of the accuracy code, ZE parcels.
inline QByteArray MalySoubor()
{
    return vfktest::SouborUtf8(
        "&BKATUZE;KOD N6;OBCE_KOD N6;NAZEV T48\r\n"
        "&DKATUZE;100;1;\"Čistá Řeka\"\r\n&DKATUZE;200;1;\"Horní Ves\"\r\n&DKATUZE;300;1;\"50% Lhota\"\r\n"
        "&BOPSUB;ID T255;OPSUB_TYPE T10;NAZEV T255;JMENO T100;PRIJMENI T100;TITUL_PRED_JMENEM T35;"
        "TITUL_ZA_JMENEM T10;NAZEV_ULICE T48;CISLO_DOMOVNI N4;CISLO_ORIENTACNI T4;CAST_OBCE T48;OBEC T48;"
        "PSC N5;MESTSKA_CAST T48;STAT T100;RODNE_CISLO T10;ICO N8;DOPLNEK_ICO N3;ID_JE_1_PARTNER_BSM T255;"
        "ID_JE_2_PARTNER_BSM T255\r\n"
        "&DOPSUB;\"o1\";\"OFO\";\"\";\"Jana\";\"Nováková\";\"Ing.\";\"CSc.\";\"Hlavní\";12;\"3a\";\"Lhota\";"
        "\"Praha\";11000;\"Praha 1\";\"Česká republika\";\"7055121234\";;;\"\";\"\"\r\n"
        "&DOPSUB;\"o2\";\"OFO\";\"\";\"Petr\";\"Novák\";\"\";\"\";\"\";;\"\";\"\";\"Vimperk\";38501;\"\";"
        "\"\";\"\";;;"
        "\"\";\"\"\r\n"
        "&DOPSUB;\"b1\";\"BSM\";\"Společné "
        "jmění\";\"\";\"\";\"\";\"\";\"\";;\"\";\"\";\"\";;\"\";\"\";\"\";;;"
        "\"o1\";\"o2\"\r\n"
        "&DOPSUB;\"f1\";\"OPO\";\"Firma "
        "s.r.o.\";\"\";\"\";\"\";\"\";\"\";;\"\";\"\";\"\";;\"\";\"\";\"\";12345678;5;"
        "\"\";\"\"\r\n"
        "&BTEL;ID N30;STAV_DAT N2;KATUZE_KOD N6;CISLO_TEL N6\r\n"
        "&DTEL;1;0;100;7\r\n&DTEL;2;0;100;8\r\n&DTEL;3;0;100;9\r\n&DTEL;4;0;100;10\r\n"
        "&BVLA;ID N30;STAV_DAT N2;OPSUB_ID T255;TYPRAV_KOD T4;TEL_ID N30;PODIL_CITATEL N30;PODIL_JMENOVATEL "
        "N30\r\n"
        "&DVLA;1;0;\"f1\";\"30\";1;1;1\r\n&DVLA;2;0;\"o1\";\"30\";2;1;2\r\n&DVLA;3;0;\"o2\";\"30\";2;1;2\r\n"
        "&DVLA;4;0;\"b1\";\"30\";3;1;1\r\n&DVLA;5;0;\"o2\";\"30\";4;;\r\n"
        "&BPAR;ID N30;STAV_DAT N2;PKN_ID N30;PAR_TYPE T10;KATUZE_KOD N6;DRUH_CISLOVANI_PAR "
        "N1;KMENOVE_CISLO_PAR N5;"
        "ZDPAZE_KOD N1;PODDELENI_CISLA_PAR N3;DIL_PARCELY N1;ZPURVY_KOD N1;DRUPOZ_KOD N2;VYMERA_PARCELY N9;"
        "TEL_ID N30\r\n"
        // The accuracy cases: codes 3 and 8 without and with a computed area, with a 4, no points,
        // a code outside the table.
        "&DPAR;11;0;;\"PKN\";100;2;10;;;;0;2;100;1\r\n"
        "&DPAR;12;0;;\"PKN\";100;2;11;;;;2;2;110;2\r\n"
        "&DPAR;13;0;;\"PKN\";100;2;12;;;;2;2;120;3\r\n"
        "&DPAR;14;0;;\"PKN\";100;2;13;;;;0;2;130;\r\n"
        "&DPAR;15;0;;\"PKN\";100;2;14;;;;0;2;140;\r\n"
        "&DPAR;16;1;;\"PKN\";100;2;10;;1;;0;2;50;\r\n"
        // ZE parcels: 15/2 part 1, 15 part 1, building parcel 7.
        "&DPAR;21;0;11;\"PZE\";100;2;15;4;2;1;;2;80;1\r\n"
        "&DPAR;22;0;;\"PZE\";100;2;15;3;;1;;2;60;\r\n"
        "&DPAR;23;0;;\"PZE\";100;1;7;6;;;;2;40;\r\n"
        "&DPAR;31;0;;\"PKN\";300;2;1;;;;0;2;10;\r\n"
        "&BBDP;PAR_ID N30;STAV_DAT N2;BPEJ_KOD T5;VYMERA N9\r\n"
        "&DBDP;21;0;\"53211\";80\r\n"
        "&BHP;ID N30;PAR_ID_1 N30;PAR_ID_2 N30\r\n"
        "&DHP;101;11;\r\n&DHP;102;99;11\r\n&DHP;103;12;\r\n&DHP;104;13;\r\n&DHP;105;15;\r\n"
        "&BSBP;ID N30;BP_ID N30;HP_ID N30\r\n"
        "&DSBP;1;3;101\r\n&DSBP;2;8;102\r\n&DSBP;3;3;103\r\n&DSBP;4;8;103\r\n"
        "&DSBP;5;3;104\r\n&DSBP;6;8;104\r\n&DSBP;7;4;104\r\n&DSBP;8;3;105\r\n&DSBP;9;9;105\r\n"
        "&BSOBR;ID N30;KODCHB_KOD N2\r\n"
        "&DSOBR;3;3\r\n&DSOBR;8;8\r\n&DSOBR;4;4\r\n&DSOBR;9;9\r\n");
}

} // namespace dm3test
