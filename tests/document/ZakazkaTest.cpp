/*
 * Checks that a job document survives the trip to its text format and back, and that older or
 * damaged input ends in a defined state. naplnVzor builds the sample document, which UlozZakazku
 * must turn into the exact bytes of zakazka22.kvz and CtiZakazku must rebuild from them. obsah
 * flattens a document to text for comparison, and zmeneny derives damaged variants from the golden
 * file. Reading also sets globals such as JeStavebniPrvni and AktCisloKU, so tests that read
 * repeatedly start with novyDokument. The last tests cover BPEJ units of parts and the row reader
 * of TAbstractCol on small tables in memory.
 */
#include "DokumentFixture.h"
#include "TestSupport.h"

#include "document/Disk.h"
#include "document/RamecZakazky.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace {

// KVZ_TEST_SOURCE_DIR has to be a macro holding a string literal, since it is joined to the rest
// of the path at compile time.
QString data(const QString& jmeno)
{
    return QStringLiteral(KVZ_TEST_SOURCE_DIR "/document/data/") + jmeno;
}

QString spoj(const QStringList& pole)
{
    return pole.join(QLatin1Char('|'));
}

// Widening to long long lets one helper print integer fields of different sizes, and makes a
// byte-sized field come out as a number, not a character.
QString n(long long x)
{
    return QString::number(x);
}

// Gives code:area pairs such as 5.24.01:1000;5.26.11:520, and an empty string for a row without
// units of its own.
QString bpej(const TColBPEJ& c)
{
    QStringList out;
    for (const TBPEJ& b : c)
        out << b.Cislo.str() + QLatin1Char(':') + n(b.Vym);
    return out.join(QLatin1Char(';'));
}

// The two marker rows are recognised by address before the row is asked for its number. The (Nx)
// suffix keeps a placeholder distinct from an ordinary parcel, so that a link to the wrong kind
// shows up in the comparison.
QString cislo(const TAbstractRadka* r)
{
    if (!r) return QStringLiteral("-");
    if (r == PrazdnaNovParc) return QStringLiteral("(prázdná)");
    if (r == NeniSouParc) return QStringLiteral("(není)");
    const auto* p = dynamic_cast<const TPuvParc*>(r);
    return r->VratParcCis() + (p && p->JeNxParc ? QStringLiteral("(Nx)") : QString());
}

// Everything a job file holds of a document, one line per row in table order, links by number.
QStringList obsah(const TSoubor& d)
{
    // Links go in as numbers because the row addresses differ between two documents. Whether a
    // link leads to the very row in the table must therefore be checked separately, by comparing
    // pointers.
    QStringList out;
    for (qsizetype i = 0; i < d.ColPuvParc->Count(); ++i) {
        const TPuvParc* r = d.ColPuvParc->Radek(i);
        const RecPuvParc& x = r->Data;
        out << spoj({QStringLiteral("P"), x.pc, n(x.vym), n(x.zpu), n(x.KodK), x.Druh, x.CisloLV,
                     n(x.Prepinac), n(x.TypOprTXT), x.MujOprTxt, x.TypStav, x.CisloKU, n(x.VBremeno),
                     r->Dily.join(QLatin1Char('/')), bpej(r->ColBPEJ), cislo(r->NxParc)});
    }
    // Serves the new parcels and the sets, whose rows share the TNovParc record. The static_cast
    // is unchecked, so tables with other row types must not be passed in.
    const auto nove = [&](QChar druh, const TAbstractCol* t) {
        for (const TAbstractRadka* radka : t->Radky()) {
            const RecNovParc& x = static_cast<const TNovParc*>(radka)->Data;
            out << spoj({druh, x.pc, n(x.vym), n(x.zpu07), x.Druh, n(x.VypsatDily), n(x.VypsatjenLV),
                         x.TypStav, n(x.kodK), x.CisloKU});
        }
    };
    nove(QLatin1Char('N'), d.ColNovParc);
    nove(QLatin1Char('S'), d.ColSouParc);
    for (qsizetype i = 0; i < d.ColDilParc->Count(); ++i) {
        const TDilParc* r = d.ColDilParc->Radek(i);
        const RecDilParc& x = r->Data;
        // Seventeen significant digits are enough to tell any two doubles apart, so a small loss
        // of precision in these areas cannot hide in the text.
        out << spoj({QStringLiteral("D"), cislo(r->PuvParc), cislo(r->NovParc), cislo(r->SouParc), x.npd,
                     QString::number(x.vym1, 'g', 17), n(x.zpu107), QString::number(x.vym2, 'g', 17),
                     n(x.zpu207), x.CisloLM, n(x.kodK1), n(x.kodK2), bpej(r->ColBPEJ)});
    }
    for (qsizetype i = 0; i < d.ColPozParc->Count(); ++i) {
        const RecPozParc& x = d.ColPozParc->Radek(i)->Data;
        out << spoj({QStringLiteral("Z"), x.pc, n(x.vym), x.CisloLV, n(x.DruhPodkl), x.BPEJ, n(x.Prepinac),
                     n(x.TypOprTXT), x.MujOprTxt, n(x.kodK), x.CisloKU});
    }
    for (qsizetype i = 0; i < d.ColDilPozParc->Count(); ++i) {
        const TDilPozParc* r = d.ColDilPozParc->Radek(i);
        const RecDilPozParc& x = r->Data;
        // The kind of link stands beside the number, because a number by itself does not say which
        // table the link leads to.
        out << spoj({QStringLiteral("ZD"), r->PozParc ? r->PozParc->VratParcCisDruh() : QStringLiteral("-"),
                     n(static_cast<int>(r->KNTyp)), cislo(r->KNParc), x.Dil, n(x.vym1), n(x.zpu107),
                     n(x.vym2), n(x.zpu207), x.CisloLM, n(x.Prepinac), n(x.kodK1), n(x.kodK2),
                     bpej(r->ColBPEJ)});
    }
    for (qsizetype i = 0; i < d.ColNabyvatel->Count(); ++i) {
        const RecNabyvatel& x = d.ColNabyvatel->Radek(i)->Data;
        out << spoj({QStringLiteral("A"), n(x.Cislo), x.Udaje});
    }
    return out;
}

TBPEJ jednotka(const QString& kod, std::int32_t vym)
{
    TBPEJ b;
    b.Cislo = kod;
    b.Vym = vym;
    return b;
}

// The frame of the golden file.
TRamecZakazky vzorovyRamec()
{
    // Must agree with zakazka22.kvz field by field. Reading that file is expected to give an equal
    // frame, and saving this one to give the same bytes, so a value changed here has to be changed
    // in the file as well.
    TRamecZakazky r;
    r.MerKN = 3;
    r.GlobCisloLM = QStringLiteral("5-1");
    r.GlobCisloLMPoz = QStringLiteral("3");
    r.MerPK = 4;
    r.RezimKMD = true;
    r.VypocetZac = {QStringLiteral("Výpočet výměr"), QStringLiteral("druhý řádek")};
    r.VykazKonForm = {QStringLiteral("a=b")};
    r.VykazPredPopPol = {QStringLiteral("x")};
    r.Pro = {QStringLiteral("rozdělení pozemku")};
    r.Vyhotovitel = {QStringLiteral("Ing. Petr Šťastný"), QStringLiteral("Geodézie s.r.o.")};
    r.CisloPlanu = QStringLiteral("123-45/2024");
    r.Okres = QStringLiteral("Brno-venkov");
    r.Obec = QStringLiteral("Čučice");
    r.KatUzemi = QStringLiteral("Čučice");
    r.MapList = QStringLiteral("Brno 5-1/23");
    r.Hranice = QStringLiteral("kolíky");
    r.Overil = QStringLiteral("Ing. Růžena Malá");
    r.OverilDne = QStringLiteral("1.2.2024");
    r.OverilCislo = QStringLiteral("12/2024");
    r.CisloKU = QStringLiteral("620009");
    r.OverilPol = QStringLiteral("3456/2000");
    return r;
}

// Gives the tests a sample document, altered copies of the golden file and a temporary folder, on
// top of the document that DokumentTest holds in doc.
class Zakazka : public DokumentTest
{
protected:
    void novyDokument()
    {
        // The global is cleared first so that it does not point to a destroyed document. The
        // explicit reset ends the old document before the next one is constructed; assigning the
        // new one directly would have both alive for a moment.
        GlobSoubor = nullptr;
        doc.reset();
        doc = std::make_unique<TSoubor>();
        GlobSoubor = doc.get();
    }

    // The document of the golden file: every table, BPEJ units, parts on a placeholder, sets,
    // the four kinds of ZE link and numbers of 9 characters.
    void naplnVzor()
    {
        // These values are the contents of zakazka22.kvz in code form. Changing one without the
        // file breaks the byte comparison in the writer test, and several damaged-file cases look
        // for lines that come from here.
        TPuvParc* p12 = puv(QStringLiteral("12"), 1520);
        p12->Data.zpu = 2;
        p12->Data.KodK = 3;
        p12->Data.Druh = QStringLiteral("orná půda");
        p12->Data.CisloLV = QStringLiteral("123");
        p12->Data.Prepinac = 1;
        p12->Dily = {QStringLiteral(" 2    800 orná půda"), QStringLiteral(" 0    720 zahrada")};
        p12->Data.TypOprTXT = 1;
        p12->Data.MujOprTxt = QStringLiteral("oprava dle GP");
        p12->ColBPEJ.Pridej(jednotka(QStringLiteral("5.24.01"), 1000));
        p12->ColBPEJ.Pridej(jednotka(QStringLiteral("5.26.11"), 520));
        p12->Data.CisloKU = QStringLiteral("600001");
        TPuvParc* p13 = puv(QStringLiteral("13"), 410);
        p13->Data.KodK = 8;
        p13->Data.Druh = QStringLiteral("zahrada");
        p13->Data.CisloLV = QStringLiteral("124");
        p13->ColBPEJ.Pridej(jednotka(QStringLiteral("5.24.01"), 0));
        p13->Data.CisloKU = QStringLiteral("600001");
        p13->Data.VBremeno = 1;
        // Placeholders are numbered from 1 in the file and from 0 in the table: Radek(1) is
        // written as Nx=2N.
        p13->NxParc = doc->ColNxParc->Radek(1);
        TPuvParc* p45 = puv(QStringLiteral("-45"), 210);
        p45->Data.zpu = 1;
        p45->Data.KodK = 4;
        p45->Data.Druh = QStringLiteral("zastavěná plocha a nádvoří");
        p45->Data.CisloLV = QStringLiteral("123");
        p45->Data.TypStav = QStringLiteral("rodinný dům");
        p45->Data.CisloKU = QStringLiteral("600001");
        TPuvParc* p9 = puv(QStringLiteral("123456789"), 5000);
        p9->Data.KodK = 8;
        p9->Data.Druh = QStringLiteral("trvalý travní porost");
        p9->Data.CisloLV = QStringLiteral("9999");
        p9->Data.CisloKU = QStringLiteral("600002");

        TNovParc* n1 = nov(QStringLiteral("12/1"), 900);
        n1->Data.zpu07 = 2;
        n1->Data.Druh = QStringLiteral("orná půda");
        n1->Data.kodK = 3;
        n1->Data.CisloKU = QStringLiteral("600001");
        TNovParc* n2 = nov(QStringLiteral("12/2"), 620);
        n2->Data.Druh = QStringLiteral("zastavěná plocha a nádvoří");
        n2->Data.VypsatDily = 0;
        n2->Data.VypsatjenLV = 1;
        n2->Data.TypStav = QStringLiteral("rodinný dům");
        n2->Data.kodK = 8;
        n2->Data.CisloKU = QStringLiteral("600001");
        TNovParc* n9 = nov(QStringLiteral("-12345/67"), 5000);
        n9->Data.Druh = QStringLiteral("trvalý travní porost");
        n9->Data.VypsatjenLV = 1;
        n9->Data.kodK = 8;
        n9->Data.CisloKU = QStringLiteral("600002");

        sou(QStringLiteral("S1"));
        TSouParc* s2 = sou(QStringLiteral("S2"));
        s2->Data.vym = 150;
        s2->Data.zpu07 = 1;
        s2->Data.kodK = 4;

        TDilParc* a =
            dil(QStringLiteral("12"), QStringLiteral("12/1"), QStringLiteral("a"), QStringLiteral("S1"));
        // 899.5 stands in the file as vym1=899.50, while obsah compares at full precision, so the
        // sample areas keep to two decimals.
        a->Data.vym1 = 899.5;
        a->Data.zpu107 = 2;
        a->Data.vym2 = 900.25;
        a->Data.CisloLM = QStringLiteral("5-1");
        a->ColBPEJ.Pridej(jednotka(QStringLiteral("5.24.01"), 600));
        a->ColBPEJ.Pridej(jednotka(QStringLiteral("5.26.11"), 299));
        a->Data.kodK1 = 3;
        a->Data.kodK2 = 8;
        TDilParc* b = dil(QStringLiteral("12"), QStringLiteral("12/2"), QStringLiteral("b"));
        b->Data.vym1 = 620;
        b->Data.zpu107 = 2;
        // This part lies on the placeholder 1N, not on a parcel; after a read its PuvParc must be
        // the first row of ColNxParc.
        TDilParc* d =
            dil(QStringLiteral("1N"), QStringLiteral("12/2"), QStringLiteral("d"), QStringLiteral("S2"));
        d->Data.vym2 = 1234.5;
        d->Data.zpu207 = 1;
        d->Data.kodK2 = 4;
        TDilParc* c = dil(QStringLiteral("123456789"), QStringLiteral("-12345/67"), QStringLiteral("c"));
        c->Data.vym1 = 5000;
        c->Data.vym2 = 4999.99;
        c->Data.CisloLM = QStringLiteral("7");
        c->Data.kodK1 = 8;
        c->Data.kodK2 = 8;

        TPozParc* z7 = poz(QStringLiteral("7"), 0);
        z7->Data.vym = 300;
        z7->Data.CisloLV = QStringLiteral("55");
        z7->Data.Prepinac = 1;
        z7->Data.BPEJ = QStringLiteral("5.24.01");
        z7->Data.kodK = 8;
        z7->Data.CisloKU = QStringLiteral("600001");
        TPozParc* z8 = poz(QStringLiteral("8"), 1);
        z8->Data.vym = 120;
        z8->Data.TypOprTXT = 1;
        z8->Data.MujOprTxt = QStringLiteral("vlastní text opravy");
        z8->Data.kodK = 7;
        z8->Data.CisloKU = QStringLiteral("600001");
        TPozParc* z9 = poz(QStringLiteral("987654321"), 2);
        z9->Data.vym = 4000;
        z9->Data.CisloLV = QStringLiteral("77");
        z9->Data.kodK = 6;
        z9->Data.CisloKU = QStringLiteral("600002");

        // The four links in turn: to an existing parcel, to a new parcel, to a KN part and to
        // nothing. NemaParcela fills the side that a link does not use.
        TDilPozParc* zp =
            dilPoz(QStringLiteral("7"), QStringLiteral("12"), {}, NemaParcela, QStringLiteral("1"));
        zp->Data.vym1 = 150;
        zp->Data.vym2 = 148;
        zp->Data.CisloLM = QStringLiteral("3");
        zp->Data.kodK2 = 7;
        TDilPozParc* zn =
            dilPoz(QStringLiteral("8"), NemaParcela, {}, QStringLiteral("12/1"), QStringLiteral("2"));
        zn->Data.vym1 = 120;
        zn->Data.Prepinac = 1;
        zn->ColBPEJ.Pridej(jednotka(QStringLiteral("5.26.11"), 120));
        // A part is named by its existing parcel, its letter and its new parcel together, so this
        // must match the part c built above.
        TDilPozParc* zd = dilPoz(QStringLiteral("987654321"), QStringLiteral("123456789"),
                                 QStringLiteral("c"), QStringLiteral("-12345/67"));
        zd->Data.vym1 = 4000;
        zd->Data.kodK1 = 6;
        TDilPozParc* zz = dilPoz(QStringLiteral("7"), NemaParcela, {}, NemaParcela, QStringLiteral("3"));
        zz->Data.vym1 = 30;

        for (int i = 1; i <= 2; ++i) {
            auto* nab = new TNabyvatel;
            nab->Data.Cislo = i;
            nab->Data.Udaje =
                i == 1 ? QStringLiteral("Jan Novák, Dlouhá 5, Praha") : QStringLiteral("Obec Čučice");
            doc->ColNabyvatel->Append(nab);
        }
        // The file is compared byte by byte, row order included, and the tests pick rows by index,
        // so the tables have to be sorted before use.
        doc->Serad();
    }

    // The golden file with some lines replaced: each pair (line, new line or nothing).
    static QByteArray zmeneny(const QList<std::pair<QByteArray, std::optional<QByteArray>>>& zmeny)
    {
        // Starts from a fresh copy each time, so the changes of one case do not carry over to the
        // next.
        QByteArray obsah = testsupport::readAll(data(QStringLiteral("zakazka22.kvz")));
        for (const auto& [radka, nova] : zmeny) {
            // The line ends on both sides make this match whole lines: pc=13 is not found inside a
            // longer line. The first match is the one replaced, so a line that occurs several
            // times needs its neighbours in the search text, as with lm=3, prep=0 and PocBPEJ=0.
            const QByteArray hledana = "\r\n" + radka + "\r\n";
            const qsizetype i = obsah.indexOf(hledana);
            EXPECT_GE(i, 0) << radka.toStdString();
            // The match took two line ends with it. A removed line puts one back, so its
            // neighbours stay on separate lines.
            obsah.replace(i, hledana.size(), nova ? "\r\n" + *nova + "\r\n" : QByteArray("\r\n"));
        }
        return obsah;
    }

    // Reads into the current document, so the caller decides with novyDokument whether it is
    // empty. The name is always plan.kvz, which lets the tests look for that path in the messages.
    TVysledekZakazky nacti(const QByteArray& obsah, TRamecZakazky& ramec)
    {
        const QString cesta = m_dir.filePath(QStringLiteral("plan.kvz"));
        EXPECT_TRUE(testsupport::writeAll(cesta, obsah));
        return CtiZakazku(cesta, *doc, ramec);
    }

    // Deleted with its contents when the fixture is destroyed, which googletest does after each
    // test.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Zakazka, WriterProducesTheGoldenFile)
{
    naplnVzor();
    // Without input a TDisk collects what is written to it, and Obsah returns the bytes, so no
    // file is needed here.
    TDisk D;
    UlozZakazku(D, *doc, vzorovyRamec());
    const QByteArray zlaty = testsupport::readAll(data(QStringLiteral("zakazka22.kvz")));
    // An empty golden file ends the test here, before the comparison can print the whole document
    // as a difference.
    ASSERT_FALSE(zlaty.isEmpty());
    // Line by line first, so that a difference shows where it is.
    EXPECT_EQ(D.Obsah().split('\n'), zlaty.split('\n'));
    EXPECT_EQ(D.Obsah(), zlaty);
}

TEST_F(Zakazka, GoldenFileReadsBackToTheSameDocumentAndBytes)
{
    naplnVzor();
    const QStringList ocekavany = obsah(*doc);
    novyDokument();
    // Both globals are set to values that a correct read has to change: the flag must drop to
    // false and the 7 must become 22. Otherwise a read that forgot them could pass.
    DataZmenena = true;
    VerzeCtenychDat = 7;

    TRamecZakazky ramec;
    const TVysledekZakazky v = CtiZakazku(data(QStringLiteral("zakazka22.kvz")), *doc, ramec);
    EXPECT_TRUE(v.Uspech()) << v.Zprava.toStdString();
    EXPECT_TRUE(v.Zprava.isEmpty());
    EXPECT_EQ(v.Verze, 22);
    EXPECT_EQ(obsah(*doc), ocekavany);
    EXPECT_EQ(ramec, vzorovyRamec());
    EXPECT_EQ(VerzeCtenychDat, 22);
    EXPECT_EQ(AktCisloKU, QStringLiteral("620009"));
    EXPECT_FALSE(DataZmenena);
    EXPECT_FALSE(JeStavebniPrvni);
    // The links are to the rows themselves, not to look-alikes.
    const TDilPozParc* naDil = doc->ColDilPozParc->Radek(2);
    // KNParc is compared with a row of the parts table below, which makes sense just for a link of
    // this kind, so any other kind stops the test.
    ASSERT_EQ(naDil->KNTyp, TKNTyp::DilKN);
    EXPECT_EQ(naDil->KNParc, doc->ColDilParc->Radek(3));
    EXPECT_EQ(doc->ColPuvParc->Radek(1)->NxParc, doc->ColNxParc->Radek(1));
    EXPECT_EQ(doc->ColDilParc->Radek(2)->PuvParc, doc->ColNxParc->Radek(0));

    const QString cesta = m_dir.filePath(QStringLiteral("znovu.kvz"));
    // Saves the frame that was read, not the sample one, so a value lost in reading would also
    // show up in these bytes.
    const TVysledekZakazky u = UlozZakazku(cesta, *doc, ramec);
    EXPECT_TRUE(u.Uspech()) << u.Zprava.toStdString();
    EXPECT_EQ(testsupport::readAll(cesta), testsupport::readAll(data(QStringLiteral("zakazka22.kvz"))));
}

TEST_F(Zakazka, OlderVersionsReadWithTheirDefaults)
{
    // One row per file version, holding what the read must give. Fields that a version does not
    // yet store come out as defaults, and from the version that has them the value of the file is
    // expected.
    struct Pripad
    {
        int verze;
        // For versions 11 and 14 the code follows from the method: 0 gives 8, while 1 and 2 give
        // 3. Parcel 10 with method 2 thus gets 3 and parcel 11 with method 0 gets 8. From 16 on,
        // the 5 comes from the file.
        int kod10, kod11, kodMinus30; // quality codes of the existing parcels
        // Nothing in version 11, a code with area 0 in 14 and 16, and a code with its own area
        // from 19 on.
        const char16_t* bpej10;
        int typOpr10;
        const char16_t* mujOpr10;
        // Filled for the files of versions 19 and 20; the older ones leave it empty even though
        // their frame has a number.
        const char16_t* ku; // of the rows that carry one
        const char16_t* tsNove;
        int kodNove;
        // The same rule as for the parcels, applied to each measurement: methods 2 and 0 give 3
        // and 8 in the two oldest files.
        int kod1, kod2; // of the KN part
        // The set of the part, written as cislo gives it. It is there just in the version 20 file,
        // so the older ones must yield the marker for no set, not a null link.
        const char16_t* soubor;
        int pocetSouboru;
        int pozPrep;
        const char16_t* pozBpej;
        int pozKod;
        // Method 2 in the file is dropped for a ZE part, so the derived code is the 8 of method 0
        // and not 3.
        int dpKod1, dpKod2; // of the ZE part
        // stavebniPrvni decides the sort order: in the version 19 file it is set, and -30 comes
        // before 10 and 11.
        bool rezimKMD, stavebniPrvni;
        const char16_t* poradi;
    };
    // Every file: existing 10 (method 2), 11 (method 0), -30 (method 1); new 10/1 (method 1);
    // a KN part 10 -> 10/1 (methods 2 and 0); ZE parcel 5 with a part on the existing parcel 10.
    const Pripad pripady[] = {
        {11, 3,         8, 3, u"", 0, u"", u"", u"",   3,     3,
         8,  u"(není)", 0, 0, u"", 8, 8,   8,   false, false, u"10 11 -30"},
        {14, 3,         8, 3, u"5.01.00:0", 1, u"text", u"", u"garaz", 3,     3,
         8,  u"(není)", 0, 1, u"5.03.00",   8, 8,       8,   true,     false, u"10 11 -30"},
        {16, 5,         5, 5, u"5.01.00:0", 1, u"text", u"", u"garaz", 6,     4,
         5,  u"(není)", 0, 1, u"5.03.00",   6, 7,       6,   true,     false, u"10 11 -30"},
        {19, 5,         5, 5, u"5.02.00:500", 1, u"text", u"600100", u"garaz", 6,    4,
         5,  u"(není)", 0, 1, u"5.03.00",     6, 7,       6,         true,     true, u"-30 10 11"},
        {20, 5,     5, 5, u"5.02.00:500", 1, u"text", u"600100", u"garaz", 6,     4,
         5,  u"S1", 1, 1, u"5.03.00",     6, 7,       6,         true,     false, u"10 11 -30"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.verze);
        novyDokument();
        // These globals outlive the document. The version 19 file leaves JeStavebniPrvni true, and
        // without the reset the next file could pass or fail on a leftover value.
        JeStavebniPrvni = false;
        AktCisloKU.clear();
        TRamecZakazky ramec;
        const TVysledekZakazky v =
            CtiZakazku(data(QStringLiteral("zakazka%1.kvz").arg(p.verze)), *doc, ramec);
        EXPECT_TRUE(v.Uspech()) << v.Zprava.toStdString();
        EXPECT_EQ(v.Verze, p.verze);
        EXPECT_EQ(VerzeCtenychDat, p.verze);

        QStringList poradi;
        for (TAbstractRadka* r : doc->ColPuvParc->Radky())
            poradi << r->VratParcCis();
        EXPECT_EQ(poradi.join(QLatin1Char(' ')), QString::fromUtf16(p.poradi));
        const TPuvParc* p10 = doc->ColPuvParc->ObsahujePc(QStringLiteral("10"));
        ASSERT_NE(p10, nullptr);
        EXPECT_EQ(p10->Data.KodK, p.kod10);
        EXPECT_EQ(doc->ColPuvParc->ObsahujePc(QStringLiteral("11"))->Data.KodK, p.kod11);
        EXPECT_EQ(doc->ColPuvParc->ObsahujePc(QStringLiteral("-30"))->Data.KodK, p.kodMinus30);
        EXPECT_EQ(bpej(p10->ColBPEJ), QString::fromUtf16(p.bpej10));
        EXPECT_EQ(p10->Data.TypOprTXT, p.typOpr10);
        EXPECT_EQ(p10->Data.MujOprTxt, QString::fromUtf16(p.mujOpr10));
        EXPECT_EQ(p10->Data.CisloKU, QString::fromUtf16(p.ku));
        EXPECT_EQ(p10->Dily, QStringList{QStringLiteral(" 2    500 orna puda")});
        EXPECT_EQ(p10->NxParc, nullptr);
        EXPECT_EQ(p10->Data.VBremeno, 0);

        ASSERT_EQ(doc->ColNovParc->Count(), 1);
        EXPECT_EQ(doc->ColNovParc->Radek(0)->Data.TypStav, QString::fromUtf16(p.tsNove));
        EXPECT_EQ(doc->ColNovParc->Radek(0)->Data.kodK, p.kodNove);
        EXPECT_EQ(doc->ColSouParc->Count(), p.pocetSouboru);

        ASSERT_EQ(doc->ColDilParc->Count(), 1);
        const TDilParc* d = doc->ColDilParc->Radek(0);
        // Compares addresses: the part must point to the row in the parcel table, not to a copy
        // with the same number.
        EXPECT_EQ(d->PuvParc, p10);
        EXPECT_EQ(d->NovParc, doc->ColNovParc->Radek(0));
        EXPECT_EQ(cislo(d->SouParc), QString::fromUtf16(p.soubor));
        EXPECT_EQ(d->Data.vym1, 300.0);
        EXPECT_EQ(d->Data.kodK1, p.kod1);
        EXPECT_EQ(d->Data.kodK2, p.kod2);

        ASSERT_EQ(doc->ColPozParc->Count(), 1);
        const TPozParc* z = doc->ColPozParc->Radek(0);
        EXPECT_EQ(z->Data.Prepinac, p.pozPrep);
        EXPECT_EQ(z->Data.BPEJ, QString::fromUtf16(p.pozBpej));
        EXPECT_EQ(z->Data.kodK, p.pozKod);
        EXPECT_EQ(z->Data.CisloKU, QString::fromUtf16(p.ku));
        ASSERT_EQ(doc->ColDilPozParc->Count(), 1);
        const TDilPozParc* zd = doc->ColDilPozParc->Radek(0);
        EXPECT_EQ(zd->KNTyp, TKNTyp::Puv);
        EXPECT_EQ(zd->KNParc, p10);
        EXPECT_EQ(zd->PozParc, z);
        EXPECT_EQ(zd->Data.zpu107, 0); // the file says 2; a ZE part is graphical
        EXPECT_EQ(zd->Data.kodK1, p.dpKod1);
        EXPECT_EQ(zd->Data.kodK2, p.dpKod2);

        EXPECT_EQ(ramec.MerKN, 2);
        EXPECT_EQ(ramec.MerPK, 3);
        EXPECT_EQ(ramec.RezimKMD, p.rezimKMD);
        EXPECT_EQ(ramec.StavebniPrvni, p.stavebniPrvni);
        // The switch is kept in the frame and in a global, and a read has to set both alike.
        EXPECT_EQ(JeStavebniPrvni, p.stavebniPrvni);
        EXPECT_EQ(ramec.Vyhotovitel, QStringList{QStringLiteral("Geodet")});
        EXPECT_EQ(ramec.CisloKU, QStringLiteral("600100"));
        EXPECT_EQ(AktCisloKU, QStringLiteral("600100"));
    }
}

TEST_F(Zakazka, DamagedAndUnusualFiles)
{
    using TStav = TVysledekZakazky::TStav;
    using Zmeny = QList<std::pair<QByteArray, std::optional<QByteArray>>>;
    struct Pripad
    {
        const char* nazev;
        // Pairs of a line and its replacement for zmeneny; nullopt takes the line out.
        Zmeny zmeny;
        TStav stav;
        // Has to return void for the ASSERT macros to compile. A failed ASSERT leaves just this
        // function, so the remaining cases still run.
        std::function<void(const TSoubor&, const TRamecZakazky&, const TVysledekZakazky&)> over;
    };
    // Parcel 13 is the one in the sample that carries a placeholder, 2N, so the Nx cases all look
    // at it.
    const auto nx13 = [](const TSoubor& d) { return d.ColPuvParc->ObsahujePc(QStringLiteral("13"))->NxParc; };
    const auto tabulkyPrazdne = [](const TSoubor& d) {
        for (const TAbstractCol* t : d.Tabulky())
            EXPECT_EQ(t->Count(), 0);
    };
    const Pripad pripady[] = {
        {"Nx of no placeholder",
         {{"Nx=2N", "Nx=neni"}},
         TStav::Ok,
         [&](const TSoubor& d, auto&, auto&) { EXPECT_EQ(nx13(d), nullptr); }},
        {"Nx unknown",
         {{"Nx=2N", "Nx=7X"}},
         TStav::Ok,
         [&](const TSoubor& d, auto&, auto&) { EXPECT_EQ(nx13(d), nullptr); }},
        {"Nx in small letters",
         {{"Nx=2N", "Nx=2n"}},
         TStav::Ok,
         [&](const TSoubor& d, auto&, auto&) { EXPECT_EQ(nx13(d), nullptr); }},
        {"Nx other placeholder",
         {{"Nx=2N", "Nx=9N"}},
         TStav::Ok,
         [&](const TSoubor& d, auto&, auto&) { EXPECT_EQ(nx13(d), d.ColNxParc->Radek(8)); }},
        {"vym1 not a number",
         {{"vym1=899.50", "vym1=12x"}},
         TStav::Ok,
         [](const TSoubor& d, auto&, auto&) {
             // Text that is not wholly a number gives 0, not the leading 12, and reading goes on:
             // vym2 still has its value.
             EXPECT_EQ(d.ColDilParc->Radek(0)->Data.vym1, 0.0);
             EXPECT_EQ(d.ColDilParc->Radek(0)->Data.vym2, 900.25);
         }},
        {"part on a parcel that is not there creates it",
         {{"pcPuv=1N", "pcPuv=77"}},
         TStav::Ok,
         [](const TSoubor& d, auto&, auto&) {
             // A KN part needs a parcel, so the read adds the unknown 77 to the four that the file
             // lists.
             const TPuvParc* p = d.ColPuvParc->ObsahujePc(QStringLiteral("77"));
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->Data.KodK, 3); // a new row's defaults
             EXPECT_EQ(d.ColPuvParc->Count(), 5);
         }},
        {"part on a placeholder in small letters",
         {{"pcPuv=1N", "pcPuv=1n"}},
         TStav::Ok,
         [](const TSoubor& d, auto&, auto&) {
             // For a part 1n is taken as the placeholder 1N, unlike the Nx key, where 2n leaves
             // the link empty. No parcel called 1n may appear.
             EXPECT_EQ(d.ColDilParc->Radek(2)->PuvParc, d.ColNxParc->Radek(0));
             EXPECT_EQ(d.ColPuvParc->Count(), 4);
         }},
        {"ZE link to nothing there",
         {{"cPuv=12", "cPuv=99"}},
         TStav::Ok,
         [](const TSoubor& d, auto&, auto&) {
             EXPECT_EQ(d.ColPuvParc->Count(), 4); // never creates a KN row
             // With its link gone the row moves from the front of the four ZE parts to the last
             // place but one, hence the index counted from the end.
             const TDilPozParc* z = d.ColDilPozParc->Radek(d.ColDilPozParc->Count() - 2);
             EXPECT_EQ(z->KNTyp, TKNTyp::Neni);
             // A link to nothing is marked by PrazdnaNovParc, not by a null pointer, so code that
             // follows KNParc has to look at KNTyp first.
             EXPECT_EQ(z->KNParc, PrazdnaNovParc);
         }},
        {"own BPEJ equal to the inherited code",
         {{"lm=3\r\nprep=0\r\nPocBPEJ=0", "lm=3\r\nprep=0\r\nPocBPEJ=1\r\nBPEJc=5.24.01\r\nBPEJv=150"}},
         TStav::Ok,
         [](const TSoubor& d, auto&, auto&) {
             // ZE parcel 7 already has the code 5.24.01, so the read drops the part's own unit
             // together with its area of 150. The code is still reported, now by inheritance.
             const TDilPozParc* z = d.ColDilPozParc->Radek(0);
             EXPECT_EQ(z->ColBPEJ.Count(), 0);
             EXPECT_EQ(z->BPEJCislo(0), QStringLiteral("5.24.01"));
         }},
        {"a key missing",
         {{"lv=124", std::nullopt}},
         TStav::Neuplna,
         [](const TSoubor& d, const TRamecZakazky& r, const TVysledekZakazky& v) {
             // The row being read when the key fails is kept, and nothing after it is read, so two
             // parcels remain out of four.
             ASSERT_EQ(d.ColPuvParc->Count(), 2);
             const TPuvParc* p = d.ColPuvParc->ObsahujePc(QStringLiteral("13"));
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->Data.Druh, QStringLiteral("zahrada"));
             EXPECT_EQ(p->Data.CisloLV, QString());
             // After the failed key the remaining reads give 0 and empty text, which also replace
             // preset values: KodK is 0 here, while a new row starts with 3.
             EXPECT_EQ(p->Data.KodK, 0);
             EXPECT_EQ(p->ColBPEJ.Count(), 0);
             EXPECT_EQ(p->Data.VBremeno, 0);
             EXPECT_EQ(d.ColNovParc->Count() + d.ColDilParc->Count() + d.ColDilPozParc->Count(), 0);
             // The frame comes after the tables, so it is not reached. Its two numbers become 0
             // rather than keeping their defaults.
             EXPECT_EQ(r, (TRamecZakazky{.MerKN = 0, .MerPK = 0}));
             EXPECT_TRUE(v.Zprava.contains(QStringLiteral("„lv“"))) << v.Zprava.toStdString();
         }},
        {"no version",
         {{"Verze=22", std::nullopt}},
         TStav::StarsiVerze,
         [&](const TSoubor& d, const TRamecZakazky& r, const TVysledekZakazky& v) {
             tabulkyPrazdne(d);
             // Without a version the tables cannot be interpreted and stay empty, and the version
             // is reported as 0.
             EXPECT_EQ(v.Verze, 0);
             // The frame still reads; files before version 12 have no DKM switch.
             TRamecZakazky ocekavany = vzorovyRamec();
             ocekavany.RezimKMD = false;
             EXPECT_EQ(r, ocekavany);
         }},
        {"version 23",
         {{"Verze=22", "Verze=23"}},
         TStav::NovejsiVerze,
         [&](const TSoubor& d, const TRamecZakazky& r, const TVysledekZakazky& v) {
             // A newer version is turned down for the tables alone; its frame is read in full.
             tabulkyPrazdne(d);
             EXPECT_EQ(v.Verze, 23);
             EXPECT_EQ(r, vzorovyRamec());
         }},
        {"version 10",
         {{"Verze=22", "Verze=10"}},
         TStav::StarsiVerze,
         [&](const TSoubor& d, auto&, const TVysledekZakazky& v) {
             tabulkyPrazdne(d);
             EXPECT_EQ(v.Verze, 10);
         }},
        {"huge count of a short table",
         {{"PocPuv=4", "PocPuv=2000000000"}},
         TStav::Neuplna,
         [](const TSoubor& d, const TRamecZakazky& r, auto&) {
             // Four rows are read and the search for a fifth ends the reading, so the loop must
             // not run on to the stated count. The rows found stay, but the later tables and the
             // frame are not reached.
             EXPECT_EQ(d.ColPuvParc->Count(), 4);
             EXPECT_EQ(d.ColNovParc->Count() + d.ColDilParc->Count(), 0);
             EXPECT_EQ(r.MerKN, 0);
         }},
        {"huge count of sub-areas",
         {{"pocDil=2", "pocDil=2147483647"}},
         TStav::Neuplna,
         [](const TSoubor& d, auto&, auto&) {
             // The count inside a row behaves the same way: both sub-areas are kept, and the units
             // that follow them in the same row are not reached.
             ASSERT_EQ(d.ColPuvParc->Count(), 1);
             EXPECT_EQ(d.ColPuvParc->Radek(0)->Dily.size(), 2);
             EXPECT_EQ(d.ColPuvParc->Radek(0)->ColBPEJ.Count(), 0);
         }},
        {"huge count of BPEJ units",
         {{"PocBPEJ=2", "PocBPEJ=2000000000"}},
         TStav::Neuplna,
         [](const TSoubor& d, auto&, auto&) {
             // The first PocBPEJ=2 in the file belongs to parcel 12, so its two units are there
             // and the other parcels are not.
             ASSERT_EQ(d.ColPuvParc->Count(), 1);
             EXPECT_EQ(bpej(d.ColPuvParc->Radek(0)->ColBPEJ), QStringLiteral("5.24.01:1000;5.26.11:520"));
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        novyDokument();
        TRamecZakazky ramec;
        const TVysledekZakazky v = nacti(zmeneny(p.zmeny), ramec);
        EXPECT_EQ(v.Stav, p.stav) << v.Zprava.toStdString();
        // Whatever the reason, a message has to name the file, written with the separators of the
        // platform.
        if (p.stav != TStav::Ok) {
            EXPECT_TRUE(
                v.Zprava.contains(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("plan.kvz")))))
                << v.Zprava.toStdString();
        }
        p.over(*doc, ramec, v);
    }
}

TEST_F(Zakazka, ADamagedTableCountIsReportedAndLosesNoRow)
{
    struct Pripad
    {
        const char* nazev;
        // 4294967299 is 2^32 + 3. Cut to 32 bits it would read as 3, the true count of that table,
        // and the damage would go unnoticed.
        QByteArray radka, nova; // the count's line and what it became
        // The key that the message must name, so that the user can find the line.
        const char* klic;
    };
    const Pripad pripady[] = {
        {"negative", "PocPuv=4", "PocPuv=-4", "PocPuv"},
        {"not a number", "PocNov=3", "PocNov=3x", "PocNov"},
        {"beyond 32 bits", "PocNov=3", "PocNov=4294967299", "PocNov"},
        {"empty", "PocSou=2", "PocSou=", "PocSou"},
        {"smaller than the rows", "PocDil=4", "PocDil=2", "PocDil"},
        {"zero before rows", "PocNab=2", "PocNab=0", "PocNab"},
    };
    // What the intact file reads as.
    novyDokument();
    TRamecZakazky cely;
    // The expected text comes from reading the intact file, so this test does not depend on
    // naplnVzor; if that read fails there is nothing to compare with.
    ASSERT_TRUE(CtiZakazku(data(QStringLiteral("zakazka22.kvz")), *doc, cely).Uspech());
    const QStringList ocekavany = obsah(*doc);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        novyDokument();
        TRamecZakazky ramec;
        const TVysledekZakazky v = nacti(zmeneny({{p.radka, p.nova}}), ramec);
        // Incomplete describes the count alone here. Unlike a count that is too large, these let
        // the reader take the rows that are there and go on to the next tables and the frame.
        EXPECT_EQ(v.Stav, TVysledekZakazky::TStav::Neuplna);
        EXPECT_TRUE(v.Zprava.contains(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("plan.kvz")))))
            << v.Zprava.toStdString();
        EXPECT_TRUE(v.Zprava.contains(QStringLiteral("„%1“").arg(QLatin1String(p.klic))))
            << v.Zprava.toStdString();
        // Every row was read, and the next save writes them all with their true count.
        EXPECT_EQ(obsah(*doc).join(u'\n').toStdString(), ocekavany.join(u'\n').toStdString());
        EXPECT_EQ(ramec, vzorovyRamec());
        const QString cesta = m_dir.filePath(QStringLiteral("znovu.kvz"));
        EXPECT_TRUE(UlozZakazku(cesta, *doc, ramec).Uspech());
        EXPECT_EQ(testsupport::readAll(cesta), testsupport::readAll(data(QStringLiteral("zakazka22.kvz"))));
    }
}

TEST_F(Zakazka, RepeatedParcelAsksWhetherToReplace)
{
    // The existing parcel 13 of the golden file renumbered 12: the second 12 clashes.
    struct Pripad
    {
        platform::MessageButton odpoved;
        // The area tells which row stayed: 1520 is the first parcel 12, and 410 is the former 13
        // that replaces it.
        std::int32_t vymera12;
    };
    for (const Pripad p :
         {Pripad{platform::MessageButton::No, 1520}, Pripad{platform::MessageButton::Yes, 410}}) {
        SCOPED_TRACE(p.vymera12);
        novyDokument();
        // Has to exist before the read, since the question comes up while the rows are being
        // loaded.
        platform::ScriptedResponder odpovedi({p.odpoved});
        TRamecZakazky ramec;
        const TVysledekZakazky v = nacti(zmeneny({{"pc=13", "pc=12"}}), ramec);
        // A clash settled by the user is not damage, so the read still counts as a success with
        // either answer.
        EXPECT_TRUE(v.Uspech()) << v.Zprava.toStdString();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().at(0).caption, QStringLiteral("Varování"));
        EXPECT_TRUE(odpovedi.asked().at(0).text.startsWith(
            QStringLiteral("!!! Parcela s tímto číslem již existuje !!!")));
        // Four rows in the file, two of them with the same number, leave three.
        EXPECT_EQ(doc->ColPuvParc->Count(), 3);
        const TPuvParc* p12 = doc->ColPuvParc->ObsahujePc(QStringLiteral("12"));
        ASSERT_NE(p12, nullptr);
        EXPECT_EQ(p12->Data.vym, p.vymera12);
        // The parts of 12 read later link to whichever row stayed.
        EXPECT_EQ(doc->ColDilParc->Radek(0)->PuvParc, p12);
    }
}

TEST_F(Zakazka, FailuresNameTheFileAndKeepWhatWasThere)
{
    naplnVzor();
    const QStringList pred = obsah(*doc);
    TRamecZakazky ramec = vzorovyRamec();

    const QString chybi = m_dir.filePath(QStringLiteral("chybi.kvz"));
    // The document is full on purpose. A file that cannot be opened must be noticed before the
    // tables are emptied, so the document and the frame stay as they were.
    const TVysledekZakazky cteni = CtiZakazku(chybi, *doc, ramec);
    EXPECT_EQ(cteni.Stav, TVysledekZakazky::TStav::NelzeOtevrit);
    EXPECT_TRUE(cteni.Zprava.contains(QDir::toNativeSeparators(chybi))) << cteni.Zprava.toStdString();
    EXPECT_EQ(obsah(*doc), pred);
    EXPECT_EQ(ramec, vzorovyRamec());

    // A folder in the way of the file.
    const QString slozka = m_dir.filePath(QStringLiteral("slozka.kvz"));
    // A folder with the name of the file makes the write fail without any change of access rights.
    ASSERT_TRUE(QDir().mkdir(slozka));
    const TVysledekZakazky zapis = UlozZakazku(slozka, *doc, ramec);
    EXPECT_EQ(zapis.Stav, TVysledekZakazky::TStav::NelzeZapsat);
    EXPECT_TRUE(zapis.Zprava.contains(QDir::toNativeSeparators(slozka))) << zapis.Zprava.toStdString();
    // The failed save must not have removed or replaced what stood at that path.
    EXPECT_TRUE(QFileInfo(slozka).isDir());

    // A save over an existing file replaces it whole.
    const QString cesta = m_dir.filePath(QStringLiteral("plan.kvz"));
    // Old content of one repeated letter, so that any of it left after the new text would break
    // the comparison.
    ASSERT_TRUE(testsupport::writeAll(cesta, QByteArray(100000, 'x')));
    EXPECT_TRUE(UlozZakazku(cesta, *doc, ramec).Uspech());
    EXPECT_EQ(testsupport::readAll(cesta), testsupport::readAll(data(QStringLiteral("zakazka22.kvz"))));
}

TEST_F(Zakazka, BPEJOfTheParts)
{
    struct Pripad
    {
        const char* nazev;
        QList<TBPEJ> parcela; // the existing parcel's units; the ZE parcel gets the first code
        // Units entered on the part itself, before either of the two methods below is called.
        QList<TBPEJ> vlastni;
        // An inherited code counts as one unit, so this is 1 even for a part with an empty list of
        // its own.
        int pocet;
        const char16_t* cislo0;
        // The area is not inherited: the parcel has 100, but a part without its own unit reports
        // 0.
        std::int32_t vym0;
        // BPEJKontrola removes a single own unit that repeats the inherited code, along with its
        // area of 40. A different code stays, and so do two own units, even if one of them is the
        // inherited one.
        const char16_t* poKontrole;
        // BPEJPredSestavenim goes the other way and writes the inherited code into the part as a
        // unit with area 0. A unit that is already there keeps its area, so the 40 survives.
        const char16_t* predSestavenim;
    };
    const TBPEJ a = jednotka(QStringLiteral("5.24.01"), 100), a0 = jednotka(QStringLiteral("5.24.01"), 0),
                b = jednotka(QStringLiteral("5.26.11"), 40);
    const Pripad pripady[] = {
        {"nothing anywhere", {}, {}, 0, u"", 0, u"", u""},
        {"inherits the only code", {a}, {}, 1, u"5.24.01", 0, u"", u"5.24.01:0"},
        {"repeats the inherited code",
         {a},
         {jednotka(QStringLiteral("5.24.01"), 40)},
         1,
         u"5.24.01",
         40,
         u"",
         u"5.24.01:40"},
        {"own other code", {a}, {b}, 1, u"5.26.11", 40, u"5.26.11:40", u"5.26.11:40"},
        {"own two codes", {a}, {a0, b}, 2, u"5.24.01", 0, u"5.24.01:0;5.26.11:40", u"5.24.01:0;5.26.11:40"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        novyDokument();
        TPuvParc* parcela = puv(QStringLiteral("1"));
        for (const TBPEJ& x : p.parcela)
            parcela->ColBPEJ.Pridej(x);
        TPozParc* ze = poz(QStringLiteral("1"));
        // A ZE parcel holds one code as plain text, not a list of units, so it is filled just when
        // there is exactly one to copy.
        if (p.parcela.size() == 1) ze->Data.BPEJ = p.parcela.at(0).Cislo;
        TDilParc* kn = dil(QStringLiteral("1"), QStringLiteral("2"));
        TDilPozParc* zd = dilPoz(QStringLiteral("1"), QStringLiteral("1"), {}, NemaParcela);
        // Both kinds of part must follow the same rules. The list needs the base type spelled out,
        // because the two pointers have different types.
        for (TAbstractDil* d : std::initializer_list<TAbstractDil*>{kn, zd}) {
            SCOPED_TRACE(d == kn ? "KN" : "ZE");
            const auto pocet = [&] { return d == kn ? kn->BPEJPocet() : zd->BPEJPocet(); };
            for (const TBPEJ& x : p.vlastni)
                d->ColBPEJ.Pridej(x);
            EXPECT_EQ(pocet(), p.pocet);
            EXPECT_EQ(d == kn ? kn->BPEJCislo(0) : zd->BPEJCislo(0), QString::fromUtf16(p.cislo0));
            EXPECT_EQ(d == kn ? kn->BPEJVym(0) : zd->BPEJVym(0), p.vym0);
            d == kn ? kn->BPEJKontrola() : zd->BPEJKontrola();
            EXPECT_EQ(bpej(d->ColBPEJ), QString::fromUtf16(p.poKontrole));
            EXPECT_EQ(pocet(), p.pocet); // the code is still there, inherited
            // BPEJKontrola may have dropped units, so the list is filled again to let the next
            // method start from the same state.
            d->ColBPEJ.Vymaz();
            for (const TBPEJ& x : p.vlastni)
                d->ColBPEJ.Pridej(x);
            d == kn ? kn->BPEJPredSestavenim() : zd->BPEJPredSestavenim();
            EXPECT_EQ(bpej(d->ColBPEJ), QString::fromUtf16(p.predSestavenim));
        }
    }
}

TEST(PridejDilBPEJ, TrimsCutsAndReadsTheArea)
{
    // Trimming comes before the cut to seven characters: cut first, the code with a leading space
    // would lose its last digit. An area that is not a whole number becomes 0, so 1.5 gives
    // neither 1 nor 2.
    struct Pripad
    {
        const char16_t* cislo;
        const char16_t* vymera;
        const char16_t* kod;
        std::int32_t vym;
    };
    const Pripad pripady[] = {
        {u" 5.24.01 ", u"12", u"5.24.01", 12},
        {u"5.24.0123", u" 7 ", u"5.24.01", 7},
        {u"A", u"abc", u"A", 0},
        {u"B", u"1.5", u"B", 0},
    };
    TPuvParc p;
    for (const Pripad& x : pripady)
        p.PridejDilBPEJ(QString::fromUtf16(x.cislo), QString::fromUtf16(x.vymera));
    // The unit is added even when its area cannot be read, so all four are there, in the order of
    // the calls.
    ASSERT_EQ(p.ColBPEJ.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.ColBPEJ.Items(i).Cislo, QString::fromUtf16(pripady[i].kod));
        EXPECT_EQ(p.ColBPEJ.Items(i).Vym, pripady[i].vym);
    }
}

namespace {

// A row of one text column, its own key, with a note that tells copies apart.
class TRadkaSouboru : public TAbstractRadka
{
public:
    QString pc, pozn;
    // The note is not part of the key, so two rows with the same number clash however much their
    // notes differ.
    QString DejKlic() const override { return VratKlicParcCis(pc); }
    QString VratParcCis() const override { return pc; }
    // Columns are numbered from 1 here, while the headings in popisRadek are indexed from 0:
    // column 1 belongs to Hlavicka[0].
    QString PrevodZRecord(int Polozka) const override { return Polozka == 1 ? pc : pozn; }
    void Uloz(TDisk& D) const override
    {
        // Opens each row with a line of its own, by which the reader can tell whether another row
        // follows.
        D.PisInt(QStringLiteral("R"), 1);
        D.Pis(QStringLiteral("pc"), pc);
        D.Pis(QStringLiteral("pozn"), pozn);
    }
    bool Cti(TDisk& D) override
    {
        D.Cti(QStringLiteral("R"));
        // Without the opening line there is no row, and returning before the fields are touched
        // lets the table leave this one out.
        if (D.Neuplny()) return false;
        pc = D.Cti(QStringLiteral("pc"));
        pozn = D.Cti(QStringLiteral("pozn"));
        return true;
    }
};

// The headings end up in the question about a clash, so their text is part of the expected
// message.
TPopisPolozky popisRadek()
{
    TPopisPolozky p;
    p.PocetPolozek = 2;
    p.Hlavicka[0] = QStringLiteral("Číslo");
    p.Hlavicka[1] = QStringLiteral("Pozn.");
    return p;
}

class TTabulkaSouboru : public TAbstractCol
{
public:
    TTabulkaSouboru() : TAbstractCol(popisRadek()) {}
    // The rows are cleared while the object is still a TTabulkaSouboru; in the base destructor the
    // overrides of this class would no longer be reached.
    ~TTabulkaSouboru() override { Vymaz(); }
    // The table reads its rows into objects from here. They have to be TRadkaSouboru, because
    // obsah casts to that type without a check.
    TAbstractRadka* NovyRadek() const override { return new TRadkaSouboru; }
    QStringList obsah() const
    {
        QStringList out;
        for (const TAbstractRadka* r : Radky())
            out << r->VratParcCis() + QLatin1Char(':') + static_cast<const TRadkaSouboru*>(r)->pozn;
        return out;
    }
};

} // namespace

TEST(TabulkaVSouboru, EveryClashAsksAndTheAnswerDecides)
{
    // These tests have no fixture, so they set up the shared state themselves.
    InicializujSdilene();
    TTabulkaSouboru tab;
    auto* stara = new TRadkaSouboru;
    stara->pc = QStringLiteral("3");
    stara->pozn = QStringLiteral("v tabulce");
    tab.Append(stara);

    TDisk zapis;
    // Counts the rows in the input, not those that remain: of the six, two share the key 1 and two
    // the key 2.
    zapis.PisInt(QStringLiteral("Poc"), 6);
    for (const char* radka : {"1:a", "2:b", "1:c", "3:d", "2:e", "4:f"}) {
        const QStringList pole = QString::fromLatin1(radka).split(QLatin1Char(':'));
        TRadkaSouboru r;
        r.pc = pole.at(0);
        r.pozn = pole.at(1);
        r.Uloz(zapis);
    }
    TDisk D(zapis.Obsah());
    // The answers are used in the order of the clashes: 1:c against 1:a gets No, 3:d against the
    // row already in the table gets Yes, and 2:e against 2:b gets Yes.
    platform::ScriptedResponder odpovedi(
        {platform::MessageButton::No, platform::MessageButton::Yes, platform::MessageButton::Yes});
    EXPECT_TRUE(tab.Cti(D, QStringLiteral("Poc")));
    ASSERT_EQ(odpovedi.asked().size(), 3);
    const platform::Message& prvni = odpovedi.asked().at(0);
    EXPECT_EQ(prvni.caption, QStringLiteral("Varování"));
    EXPECT_EQ(prvni.icon, platform::MessageIcon::Warning);
    EXPECT_EQ(prvni.text,
              QStringLiteral("!!! Parcela s tímto číslem již existuje !!!\r\n\r\n          Číslo, Pozn.\r\n"
                             "Původní:  1, a\r\n    Nová:  1, c\r\n\r\n"
                             "Mám nahradit původní řádku novou? (původní bude zrušena)"));
    // No keeps the first row of a key; Yes puts the second in its place.
    EXPECT_EQ(tab.obsah(), (QStringList{QStringLiteral("3:d"), QStringLiteral("1:a"), QStringLiteral("2:e"),
                                        QStringLiteral("4:f")}));
    // Refused rows were still read from the input, so the reader is not left in the incomplete
    // state.
    EXPECT_FALSE(D.Neuplny());
    // The flag is global, so it is put back for whichever test runs next.
    DataZmenena = false;
}

TEST(TabulkaVSouboru, RowsEndWhereTheFileEnds)
{
    InicializujSdilene();
    TTabulkaSouboru tab;
    // The count is the largest 32-bit signed value, but the input holds one row. The second row
    // finds no opening line, and that has to end the loop.
    TDisk D(QByteArray("Poc=2147483647\r\nR=1\r\npc=1\r\npozn=x\r\n"));
    EXPECT_FALSE(tab.Cti(D, QStringLiteral("Poc")));
    // The row begun after the end of the input must not be added as an empty one.
    EXPECT_EQ(tab.obsah(), QStringList{QStringLiteral("1:x")});
    EXPECT_TRUE(D.Neuplny());
}
