// Saving and loading a large job: 10,000 existing parcels with 30,000 KN parts, a few new
// parcels, sets and ZE rows. The last line printed is
// "parcels=N parts=N save_s=S load_s=S".

#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int PocetParcel = 10000;
constexpr int DiluNaParcelu = 3;
constexpr int PocetNovych = 40;
constexpr int PocetSouboru = 5;
constexpr int PocetZE = 50;

void napln(TSoubor& doc, TRamecZakazky& ramec)
{
    QList<TNovParc*> nove;
    for (int i = 0; i < PocetNovych; ++i) {
        auto* n = new TNovParc;
        n->Data.pc = QStringLiteral("9000/%1").arg(i + 1);
        n->Data.vym = 250 * PocetParcel * DiluNaParcelu / PocetNovych;
        n->Data.Druh = QStringLiteral("orná půda");
        doc.ColNovParc->Append(n);
        nove.append(n);
    }
    QList<TSouParc*> soubory;
    for (int i = 0; i < PocetSouboru; ++i) {
        auto* s = new TSouParc;
        s->Data.pc = QStringLiteral("S%1").arg(i + 1);
        doc.ColSouParc->Append(s);
        soubory.append(s);
    }
    const QString npd[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QList<TDilParc*> dilyKN;
    for (int i = 0; i < PocetParcel; ++i) {
        auto* p = new TPuvParc;
        p->Data.pc = i % 10 == 0 ? QStringLiteral("-%1").arg(i + 1)
                                 : QStringLiteral("%1/%2").arg(i / 7 + 1).arg(i % 7 + 1);
        p->Data.vym = 750;
        p->Data.zpu = 2;
        p->Data.Druh = QStringLiteral("trvalý travní porost");
        p->Data.CisloLV = QString::number(100 + i % 300);
        p->Data.CisloKU = QStringLiteral("600001");
        p->PridejDilBPEJ(QStringLiteral("5.24.01"), QStringLiteral("750"));
        doc.ColPuvParc->Append(p);
        for (int j = 0; j < DiluNaParcelu; ++j) {
            auto* d = new TDilParc;
            d->PuvParc = p;
            d->NovParc = nove.at((i * DiluNaParcelu + j) % PocetNovych);
            d->SouParc = j == 2 ? soubory.at(i % PocetSouboru) : NeniSouParc;
            d->Data.npd = npd[j];
            d->Data.vym1 = 250.25;
            d->Data.zpu107 = 2;
            d->Data.vym2 = 249.75;
            d->Data.CisloLM = QStringLiteral("5-1");
            doc.ColDilParc->Append(d);
            dilyKN.append(d);
        }
    }
    for (int i = 0; i < PocetZE; ++i) {
        auto* z = new TPozParc;
        z->Data.pc = QString::number(500 + i);
        z->Data.vym = 400;
        z->Data.BPEJ = QStringLiteral("5.26.11");
        doc.ColPozParc->Append(z);
        for (int j = 0; j < 4; ++j) {
            auto* zd = new TDilPozParc;
            zd->PozParc = z;
            zd->Data.Dil = QString::number(j + 1);
            zd->Data.vym1 = 100;
            switch (j) {
            case 0:
                zd->KNTyp = TKNTyp::Puv;
                zd->KNParc = doc.ColPuvParc->Radek(i * 97 % PocetParcel);
                break;
            case 1:
                zd->KNTyp = TKNTyp::Nov;
                zd->KNParc = nove.at(i % PocetNovych);
                break;
            case 2:
                zd->KNTyp = TKNTyp::DilKN;
                zd->KNParc = dilyKN.at(i * 587 % dilyKN.size());
                break;
            default:
                zd->KNTyp = TKNTyp::Neni;
                zd->KNParc = PrazdnaNovParc;
                break;
            }
            doc.ColDilPozParc->Append(zd);
        }
    }
    doc.Serad();
    ramec.CisloPlanu = QStringLiteral("1-2024");
    ramec.Vyhotovitel = {QStringLiteral("Geodet")};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    InicializujSdilene();
    QTemporaryDir dir;
    if (!dir.isValid()) return 2;
    const QString cesta = dir.filePath(QStringLiteral("velka.kvz"));

    double ulozeni = 0;
    {
        TSoubor doc;
        GlobSoubor = &doc;
        TRamecZakazky ramec;
        napln(doc, ramec);
        QElapsedTimer t;
        t.start();
        const TVysledekZakazky v = UlozZakazku(cesta, doc, ramec);
        ulozeni = t.nsecsElapsed() / 1e9;
        GlobSoubor = nullptr;
        if (!v.Uspech()) {
            std::fprintf(stderr, "%s\n", qPrintable(v.Zprava));
            return 1;
        }
    }

    TSoubor doc;
    GlobSoubor = &doc;
    TRamecZakazky ramec;
    QElapsedTimer t;
    t.start();
    const TVysledekZakazky v = CtiZakazku(cesta, doc, ramec);
    const double nacteni = t.nsecsElapsed() / 1e9;
    GlobSoubor = nullptr;
    if (!v.Uspech()) {
        std::fprintf(stderr, "%s\n", qPrintable(v.Zprava));
        return 1;
    }
    std::printf(
        "file_bytes=%lld new=%lld sets=%lld ze=%lld ze_parts=%lld\n",
        static_cast<long long>(QFileInfo(cesta).size()), static_cast<long long>(doc.ColNovParc->Count()),
        static_cast<long long>(doc.ColSouParc->Count()), static_cast<long long>(doc.ColPozParc->Count()),
        static_cast<long long>(doc.ColDilPozParc->Count()));
    std::printf("parcels=%lld parts=%lld save_s=%.3f load_s=%.3f\n",
                static_cast<long long>(doc.ColPuvParc->Count()),
                static_cast<long long>(doc.ColDilParc->Count()), ulozeni, nacteni);
    return 0;
}
