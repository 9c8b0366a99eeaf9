// Drawing a long computation table for print: the table is filled through the table writer
// (groups of an existing parcel and its parts), laid out by the default layout options, and
// every page is drawn into a metafile page of its own, as the preview and the print program
// get them. "--rows N" sets the rows (default 6000); "--png FOLDER" also renders the first
// page of each of the three tables at 150 dpi for a look. The last line printed is
// "rows=N pages=N draw_s=S".

#include "VypocetBench.h"

#include "document/Sdilene.h"
#include "results/ParametryVysledku.h"
#include "results/TiskTabulky.h"
#include "results/Vystup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <cstdio>

namespace {

void ZapisVykaz(TVystup& V, int Radku)
{
    for (int i = 0; i < Radku; ++i) {
        V.VlozParcCis(1, 1, QStringLiteral("%1/%2").arg(500 + i).arg(i % 4 + 1));
        V.Vloz(0, 2, QString::number(1200 + 13 * i));
        V.Vloz(0, 3, i % 3 == 0 ? QStringLiteral("2/1") : QStringLiteral("13"));
        V.VlozParcCis(0, 4, QStringLiteral("%1/%2").arg(500 + i).arg(i % 4 + 5));
        V.Vloz(0, 5, QString::number(600 + 7 * i));
        V.Vloz(0, 6, i % 3 == 0 ? QStringLiteral("2") : QStringLiteral("14/7"));
        V.Vloz(0, 8, QString::number(100 + i));
        V.Vloz(0, 9, QString::number(1000 + i));
        V.Vloz(0, 12, QString::number(i % 2 == 0 ? 600 : 12345));
        if (i % 4 == 3) V.Podtrhni(0, 1, 14);
    }
}

void ZapisBPEJ(TVystup& V, int Radku)
{
    for (int i = 0; i < Radku; ++i) {
        V.VlozParcCis(1, 1, QStringLiteral("%1/%2").arg(700 + i / 3).arg(i % 3 + 1));
        V.Vloz(0, 2, QStringLiteral("%1/%2").arg(700 + i / 3).arg(i % 3 + 1));
        V.Vloz(0, 3, QStringLiteral("5.%1.%2").arg(10 + i % 50).arg(i % 7, 2, 10, QLatin1Char('0')));
        V.Vloz(0, 4, QString::number(250 + 11 * i));
        if (i % 3 == 2) V.Podtrhni(0, 1, 6);
    }
}

void KresliStranu(TTiskTabulky& T, QPaintDevice& Zarizeni, int Strana)
{
    QPainter Painter(&Zarizeni);
    TKresba Kresba;
    Kresba.NastavRozl(&Zarizeni, 100);
    T.PreberParam(Kresba);
    T.Strana = Strana;
    const TPopisnePole PP{{{1, {"Město Brno", "Dominikánské nám. 1"}},
                           {3, {"1234-56/2024"}},
                           {6, {"Veveří"}},
                           {8, {"Ing. Jan Novák"}}},
                          {}};
    T.Vykresli(&Painter, Kresba, {QStringLiteral("Text nad popisovým polem")}, PP, true, true);
}

void UlozNahled(TTiskTabulky& T, const QString& Soubor)
{
    // A4 at 150 dpi, every page of its own.
    for (int Strana = 1; Strana <= std::min(T.DoStrany, 2); ++Strana) {
        QImage Stranka(1240, 1754, QImage::Format_RGB32);
        Stranka.setDotsPerMeterX(5906);
        Stranka.setDotsPerMeterY(5906);
        Stranka.fill(Qt::white);
        KresliStranu(T, Stranka, Strana);
        Stranka.save(Strana == 1 ? Soubor
                                 : QString(Soubor).replace(QLatin1String(".png"), QLatin1String("_2.png")));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InicializujSdilene();
    const bench::TArgumenty Argumenty = bench::CtiArgumenty(app.arguments(), QLatin1String("--png"));
    const QString& Slozka = Argumenty.Hodnota;

    TTiskTabulky Vypocet;
    TVystup Vystup;
    bench::NaplnVypocet(Vypocet, Vystup, Argumenty.Radku, true);

    QElapsedTimer Cas;
    Cas.start();
    qint64 Velikost = 0;
    for (int Strana = Vypocet.OdStrany; Strana <= Vypocet.DoStrany; ++Strana) {
        QPicture Metafile;
        KresliStranu(Vypocet, Metafile, Strana);
        Velikost += Metafile.size();
    }
    const double Sekund = static_cast<double>(Cas.nsecsElapsed()) / 1e9;

    if (!Slozka.isEmpty()) {
        QDir().mkpath(Slozka);
        UlozNahled(Vypocet, QDir(Slozka).filePath(QStringLiteral("vypocet.png")));
        TTiskTabulky Vykaz;
        Vykaz.Tabulka().NastavDefTab(DefTabVyk());
        Vystup.Grid = &Vykaz.Tabulka();
        ZapisVykaz(Vystup, 50);
        Vykaz.Tabulka().KonecForm = Vykaz.Tabulka().RowCount();
        Vykaz.RadekPredPP = 1;
        UlozNahled(Vykaz, QDir(Slozka).filePath(QStringLiteral("vykaz.png")));
        TTiskTabulky BPEJ;
        BPEJ.Tabulka().NastavDefTab(DefTabBPEJ());
        Vystup.Grid = &BPEJ.Tabulka();
        ZapisBPEJ(Vystup, 80);
        UlozNahled(BPEJ, QDir(Slozka).filePath(QStringLiteral("bpej.png")));
    }

    std::printf("metafile_bytes=%lld\n", static_cast<long long>(Velikost));
    std::printf("rows=%d pages=%d draw_s=%.3f\n", Vypocet.Tabulka().RowCount(), Vypocet.DoStrany, Sekund);
    return 0;
}
