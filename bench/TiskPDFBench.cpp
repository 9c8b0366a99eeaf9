// Exporting a long computation table to PDF the way the results window does: every page drawn
// into a metafile page and that page drawn onto a page of the PDF document, which is then
// written. "--rows N" sets the rows (default 6000), "--out FILE" keeps the document (default: a
// temporary folder). The last line printed is "rows=N pages=N pdf_s=S bytes=B".

#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "results/MetafilovyVystup.h"
#include "results/PDFDokument.h"
#include "results/TiskTabulky.h"
#include "results/Vystup.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// An existing parcel and four parts of it, underlined below.
void ZapisSkupinu(TVystup& V, int Skupina)
{
    const int Parcela = 1000 + Skupina;
    V.Vloz(1, 1, QStringLiteral("%1").arg(Skupina % 100, 2));
    V.VlozParcCis(0, 2, QStringLiteral("%1/%2").arg(Parcela).arg(Skupina % 9 + 1));
    V.VlozVymeru(0, 3, 4000 + 37 * Skupina);
    for (int d = 0; d < 4; ++d) {
        const int Vymera = 1000 + 9 * Skupina + d * 3;
        V.Vloz(1, 1, QStringLiteral("do"));
        V.Vloz(0, 4, QStringLiteral("3-7"));
        V.VlozParcCis(0, 5, QStringLiteral("%1/%2").arg(Parcela).arg(10 + d));
        V.Vloz(0, 6, QStringLiteral(" 3"));
        V.VlozVymeru(0, 7, Vymera);
        V.VlozVymeru(0, 10, Vymera);
        V.VlozVymeru(0, 12, Vymera + (d % 2 == 0 ? 2 : 0));
        V.Vloz(0, 13, QStringLiteral("díl \"%1\"").arg(QChar(u'a' + d)));
    }
    V.Podtrhni(0, 1, 14);
}

// The table as a printable, as the results window offers its active table.
class TTabulkaGrafika : public TGrafika
{
public:
    explicit TTabulkaGrafika(TTiskTabulky& Tabulka) : m_tabulka(Tabulka) {}
    void PreberParam(TKresba& K) override { m_tabulka.PreberParam(K); }
    void Vykresli(QPainter* C, TKresba& K, bool KresliVykaz, bool KresliPP) override
    {
        m_tabulka.Vykresli(C, K, {}, {}, KresliVykaz, KresliPP);
    }
    void NastavStranu(int Cislo) override
    {
        if (m_tabulka.OdStrany <= Cislo && Cislo <= m_tabulka.DoStrany) m_tabulka.Strana = Cislo;
    }
    int VratPocetStran() const override { return m_tabulka.DoStrany; }
    int VratAktStranu() const override { return m_tabulka.Strana; }
    QString VratNazev() const override { return QStringLiteral("Výpočet výměr"); }
    void SpustNastaveni() override {}

private:
    TTiskTabulky& m_tabulka;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InicializujSdilene();
    int Radku = 6000;
    QString Soubor;
    const QStringList Argumenty = app.arguments();
    for (int i = 1; i + 1 < Argumenty.size(); i += 2) {
        if (Argumenty[i] == QLatin1String("--rows")) Radku = std::max(1, Argumenty[i + 1].toInt());
        if (Argumenty[i] == QLatin1String("--out")) Soubor = QFileInfo(Argumenty[i + 1]).absoluteFilePath();
    }
    QTemporaryDir Slozka;
    if (Soubor.isEmpty()) Soubor = Slozka.filePath(QStringLiteral("vypocet.pdf"));

    TTiskTabulky Vypocet;
    Vypocet.Tabulka().NastavDefTab(DefTabVyp());
    TVystup Vystup;
    Vystup.Grid = &Vypocet.Tabulka();
    for (int s = 1; Vypocet.Tabulka().RowCount() < Radku; ++s)
        ZapisSkupinu(Vystup, s);
    TKresba Nastaveni;
    Vypocet.PreberParam(Nastaveni);
    TTabulkaGrafika Grafika(Vypocet);

    // The document is not handed to a viewer.
    platform::RecordingLauncher Spoustec;
    QElapsedTimer Cas;
    Cas.start();
    const bool Uspech = OtevriPDF(Soubor, Grafika.VratNazev()) && VseDoZarnPrint(Grafika) && UkonciPDF();
    const double Sekund = static_cast<double>(Cas.nsecsElapsed()) / 1e9;
    if (!Uspech) {
        std::fprintf(stderr, "export failed\n");
        return 1;
    }
    std::printf("rows=%d pages=%d pdf_s=%.3f bytes=%lld\n", Vypocet.Tabulka().RowCount(), Vypocet.DoStrany,
                Sekund, static_cast<long long>(QFileInfo(Soubor).size()));
    return 0;
}
