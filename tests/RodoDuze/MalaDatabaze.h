/*
 * Writes a small VFK text to a file, imports it once for the suite through the base fixture, and
 * gives each test a list of its areas with all of them checked. The base class supplies db, and
 * SetUp fills the list from it. A test that wants one area narrows the selection with JenKatuze
 * before it queries.
 */
#pragma once
// A small database of two cadastral areas for the searches and lists that the real file
// cannot show: names with "&" and "<", shares, both numberings of one number, ZE parcels,
// a historical parcel.

#include "RealnaDatabaze.h"
#include "RodoDuze/ISKNKatuze.h"

class MalaDatabaze : public ImportovanaDatabaze
{
protected:
    static void SetUpTestSuite()
    {
        // A "&B" line declares the columns of a table and the "&D" lines fill them in that order.
        // Parcel number 10 of area 100 is there as ids 11 (numbering 1) and 12 (numbering 2), and
        // sheet number 7 is in both areas, so a number alone is ambiguous. Sheet 1001 has two
        // owners with 1/2 each. Id 16 differs by STAV_DAT 2.
        Importuj([](vfktest::TImportSouboru& imp) {
            return imp.Zapis(
                QStringLiteral("mala.vfk"),
                vfktest::SouborUtf8(
                    "&BOKRESY;KOD N4;NAZEV T32\r\n&DOKRESY;3306;\"Prachatice\"\r\n"
                    "&BOBCE;KOD N6;OKRESY_KOD N4;NAZEV T48\r\n&DOBCE;1;3306;\"Obec & <spol>\"\r\n"
                    "&BKATUZE;KOD N6;OBCE_KOD N6;NAZEV T48\r\n&DKATUZE;100;1;\"Dolní & <Ves>\"\r\n"
                    "&DKATUZE;200;1;\"Horní\"\r\n"
                    "&BTEL;ID N30;STAV_DAT N2;KATUZE_KOD N6;CISLO_TEL N6\r\n"
                    "&DTEL;1001;0;100;7\r\n&DTEL;1002;0;100;8\r\n&DTEL;2001;0;200;7\r\n"
                    "&BTYPRAV;KOD T4;NAZEV T100;SEKCE T1\r\n&DTYPRAV;\"30\";\"Vlastnické právo\";\"A\"\r\n"
                    "&BOPSUB;ID T255;OPSUB_TYPE T10;ICO N8;NAZEV T255;JMENO T100;PRIJMENI T100;RODNE_CISLO "
                    "T10\r\n"
                    "&DOPSUB;\"o1\";\"OFO\";;\"\";\"Jana\";\"Nováková\";\"7055121234\"\r\n"
                    "&DOPSUB;\"o2\";\"OPO\";12345678;\"Novák & <syn>\";\"\";\"\";\"\"\r\n"
                    "&DOPSUB;\"o3\";\"OFO\";;\"\";\"Petr\";\"Dvořák\";\"\"\r\n"
                    "&BVLA;ID N30;STAV_DAT N2;OPSUB_ID T255;TYPRAV_KOD T4;TEL_ID N30;PODIL_CITATEL N30;"
                    "PODIL_JMENOVATEL N30\r\n"
                    "&DVLA;1;0;\"o1\";\"30\";1001;1;2\r\n&DVLA;2;0;\"o3\";\"30\";1001;1;2\r\n"
                    "&DVLA;3;0;\"o2\";\"30\";1002;1;1\r\n&DVLA;4;0;\"o1\";\"30\";2001;1;1\r\n"
                    "&BPAR;ID N30;STAV_DAT N2;PKN_ID N30;PAR_TYPE T10;KATUZE_KOD N6;DRUH_CISLOVANI_PAR N1;"
                    "KMENOVE_CISLO_PAR N5;ZDPAZE_KOD N1;PODDELENI_CISLA_PAR N3;VYMERA_PARCELY N9;TEL_ID "
                    "N30\r\n"
                    "&DPAR;11;0;;\"PKN\";100;1;10;;;120;1001\r\n"
                    "&DPAR;12;0;;\"PKN\";100;2;10;;;500;1002\r\n"
                    "&DPAR;13;0;;\"PKN\";200;2;10;;2;300;2001\r\n"
                    "&DPAR;14;0;12;\"PZE\";100;2;10;4;;80;1002\r\n"
                    "&DPAR;15;0;12;\"PZE\";100;2;11;3;;40;1002\r\n"
                    "&DPAR;16;2;;\"PKN\";100;2;20;;;10;1001\r\n"));
        });
    }
    void SetUp() override
    {
        // Must run first, because the next step already uses db.
        ImportovanaDatabaze::SetUp();
        db->SeznamKatuze(&katuze);
        katuze.VyberVsechny();
    }

    // Only the area of that code is checked.
    void JenKatuze(int kod)
    {
        // Clearing first drops the selection made in SetUp. The code must be 100 or 200, as the
        // found area is used directly.
        katuze.OdznacVsechny();
        katuze.NajdiKU(kod)->Checked = true;
    }

    // A member, so one test's selection does not reach the next.
    TKatuzeList katuze;
};
