// The results window's printing: the printer, the preview, the print program, PDF and the
// text export of the active table.

#include "app/SlozkaDialogu.h"
#include "app/VolbaSouboru.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/ui/NastaveniOkna.h"
#include "platform/MessageBox.h"
#include "platform/ui/Tiskarna.h"
#include "results/AkceVysledku.h"
#include "results/ExportSouboru.h"
#include "results/KresbaDXF.h"
#include "results/ui/ExpDXF.h"
#include "results/ui/GridGrafika.h"
#include "results/ui/MujGrid.h"
#include "results/ui/PapirTiskarny.h"
#include "results/ui/TiskPDF.h"
#include "results/ui/fNahled.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fVysledkyImpl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>

namespace {

// Prints, previews and exports the active table, or the statement when the descriptive field is
// shown. The commands begin with AktGridProTisk, and those that print or preview then load the
// printer settings stored under the form's FormIDF. Laying out for paper changes the same grid
// that the screen uses, so the commands that do it finish with NastavAktGrid, except on the
// descriptive-field page. The text above the field and its tagged controls are passed along as
// plain data, so the drawing does not touch the widgets.
const QString SekceTiskaren = QStringLiteral("Tiskarny");

QStringList RadkyTextu(const QString& Text)
{
    // An empty text counts as no lines; a plain split would report one and reserve room for it
    // above the field.
    return Text.isEmpty() ? QStringList() : Text.split(QLatin1Char('\n'));
}

} // namespace

QStringList TVysledky::RadkyPredPP() const
{
    return RadkyTextu(VykazPredPopPol->toPlainText());
}

int TVysledky::PocetRadkuPredPP() const
{
    return int(RadkyPredPP().size());
}

TPopisnePole TVysledky::PopisnePole() const
{
    TPopisnePole pp;
    for (const QWidget* w : ScrollBox->widget()->findChildren<QWidget*>()) {
        const int tag = w->property("Tag").toInt();
        // Controls without a positive Tag are not part of the printed field. This also passes over
        // the line edit inside a combo box, whose text is taken from the combo box itself.
        if (tag <= 0) continue;
        TPolozkaPP p;
        p.Tag = tag;
        if (const auto* m = qobject_cast<const QPlainTextEdit*>(w))
            p.Radky = RadkyTextu(m->toPlainText());
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            p.Radky = {c->currentText()};
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            p.Radky = {e->text()};
        else
            continue;
        pp.Polozky.append(p);
    }
    pp.Logo = d->Logo;
    return pp;
}

void TVysledky::AktGridProTisk()
{
    // The descriptive field has no grid of its own. Callers must run this before they use AktGrid,
    // which may otherwise be another table.
    if (AktualniStrana() == StranaPopPol) {
        AktGrid = GridVykaz;
        AktPaintBox = PaintBoxVyk;
    }
}

void TVysledky::Vytiskni()
{
    AktGridProTisk();
    TMujGrid& g = *AktGrid;
    const QString id = g.DefTab().FormIDF;
    if (!CtiTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, id)) return;
    QPrinter& tiskarna = platform::currentPrinter();
    // The pages as the screen grid counts them.
    g.RadekPredPP = PocetRadkuPredPP();
    g.NastavKonceStr();
    int od = g.OdStrany;
    int po = g.DoStrany;
    int kopii = 1;
    bool kompletovat = true;
    bool vybrano = false;
    if (DialogTisku) {
        vybrano = DialogTisku(tiskarna, od, po, kopii, kompletovat);
    } else {
        QPrintDialog dialog(&tiskarna, this);
        dialog.setMinMax(od, po);
        dialog.setFromTo(od, po);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        vybrano = dialog.exec() == QDialog::Accepted;
        if (vybrano && dialog.printRange() == QAbstractPrintDialog::PageRange) {
            // The chosen range is cut to the pages that exist: with pages 1 to 5, a choice of 3 to
            // 9 prints 3 to 5. Without a page range the full span stays.
            od = std::max(dialog.fromPage(), g.OdStrany);
            po = std::min(dialog.toPage(), g.DoStrany);
        }
        // Read before the copy count is set to 1 below, otherwise the user's choice would be lost.
        kopii = tiskarna.copyCount();
        kompletovat = tiskarna.collateCopies();
    }
    if (vybrano) {
        // The pages are repeated here, so the printer makes one copy of each.
        tiskarna.setCopyCount(1);
        tiskarna.setDocName(NazevTiskuVysledku(CisloKU->text(), CisloPlanu->text(), g.DefTab().PopisTis));
        InstalujPapirTiskarny();
        TKresba kresba;
        QPainter platno;
        if (platno.begin(&tiskarna)) {
            kresba.NastavRozl(&tiskarna, 100);
            kresba.KrCanvas = &platno;
            g.RadekPredPP = PocetRadkuPredPP();
            // From here the grid is laid out for the printer's resolution instead of the screen's.
            g.PreberParam(kresba);
            g.UmistiNaPapir(kresba);
            // At least one copy is printed, even if the dialog or the hook gives 0.
            const QList<int> strany = PoradiStran(od, po, std::max(kopii, 1), kompletovat);
            const QStringList predPP = RadkyPredPP();
            const TPopisnePole pp = PopisnePole();
            for (qsizetype i = 0; i < strany.size(); ++i) {
                g.Strana = strany[i];
                g.Vykresli(&platno, kresba, predPP, pp, true, true);
                if (PoVytisteniStrany) PoVytisteniStrany(strany[i]);
                // Only between pages: three pages need two calls, and one more would add an empty
                // sheet.
                if (i + 1 < strany.size()) tiskarna.newPage();
            }
            platno.end();
        }
    }
    // Stored also after Cancel, under the same form name that was read at the start.
    UlozTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, id);
    // Puts the screen layout back. On the descriptive-field page no table is visible, so this is
    // left out.
    if (AktualniStrana() != StranaPopPol) NastavAktGrid(AktGrid);
}

void TVysledky::UkazNahled(bool ZarnPrint)
{
    AktGridProTisk();
    if (!CtiTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, AktGrid->DefTab().FormIDF)) return;
    AktGrid->Strana = 1;
    TGridGrafika grafika(*this);
    // The preview made at start-up, or one for this showing.
    std::unique_ptr<TNahled> vlastni;
    TNahled* nahled = Nahled;
    if (!nahled) {
        vlastni = std::make_unique<TNahled>(this);
        nahled = vlastni.get();
    }
    int vysledek = 0;
    if (ZarnPrint) {
        // In this mode the preview is not shown. It still needs the drawing source, which Zobraz
        // receives as an argument in the other branch.
        nahled->Grafika = &grafika;
        nahled->EMFClipButtonVseClick();
    } else {
        if (nahled->isMinimized()) nahled->showNormal();
        vysledek = nahled->Zobraz(grafika);
    }
    // The preview may outlive this call while grafika is local, so the pointer must not stay
    // behind.
    nahled->Grafika = nullptr;
    if (AktualniStrana() != StranaPopPol) NastavAktGrid(AktGrid);
    // Printing waits until the preview has let go of its source and the grid is back in its screen
    // layout, because Vytiskni lays the grid out anew.
    if (vysledek == TNahled::VysledekTisk) Vytiskni();
}

void TVysledky::NastavTisk()
{
    AktGridProTisk();
    const QString id = AktGrid->DefTab().FormIDF;
    if (!CtiTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, id)) return;
    // The dialog works on the shared current printer, which CtiTiskarnu has just set up for this
    // form; the line after it stores the outcome for the same form.
    QPageSetupDialog dialog(&platform::currentPrinter(), this);
    dialog.exec();
    UlozTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, id);
}

void TVysledky::TiskDoPDF()
{
    AktGridProTisk();
    if (!CtiTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, AktGrid->DefTab().FormIDF)) return;
    AktGrid->Strana = 1;
    // The grid starts from page 1, and the global function of the same name does the writing,
    // hence the "::" in the call.
    TGridGrafika grafika(*this);
    ::TiskDoPDF(grafika, NazevTiskuVysledku(CisloKU->text(), CisloPlanu->text(), AktGrid->DefTab().PopisTis),
                this);
    if (AktualniStrana() != StranaPopPol) NastavAktGrid(AktGrid);
}

void TVysledky::ExportTXTExecute()
{
    AktGridProTisk();
    TDotazNaSoubor dotaz;
    dotaz.Druh = TDotazNaSoubor::TDruh::Ulozit;
    dotaz.Titulek = QStringLiteral("Export do TXT");
    dotaz.Filtry = {QStringLiteral("Textové soubory (*.txt)")};
    dotaz.Slozka = PocatecniSlozkaDialogu();
    // The proposed name comes from the form and not from the results file, so exports of different
    // tables do not propose the same file.
    dotaz.Jmeno = DirVysl + AktGrid->DefTab().FormIDF + QStringLiteral(".txt");
    dotaz.VychoziPripona = QStringLiteral("txt");
    const QString jmeno = VolbaSouboru().Vyber(this, dotaz);
    if (jmeno.isEmpty()) return;
    // UlozVysl proposes this name when it next shows its dialog for named results.
    d->PosledniDialog = jmeno;
    ZapisExport(jmeno, [this](QIODevice& F) { return AktGrid->ExportTXT(F); });
}

void TVysledky::ExportDXFExecute()
{
    AktGridProTisk();
    // The dialog made at start-up, or one for this export.
    std::unique_ptr<TExpDXF> vlastni;
    TExpDXF* dialog = ExpDXF;
    if (!dialog) {
        vlastni = std::make_unique<TExpDXF>(this);
        dialog = vlastni.get();
    }
    TMujGrid& g = *AktGrid;
    // DirVysl already ends with a slash, while the dialog folder used for unnamed results needs
    // one added.
    const QString slozka = DirVysl.isEmpty() ? PocatecniSlozkaDialogu() + QLatin1Char('/') : DirVysl;
    if (dialog->Nastav(g.DefTab().FormIDF, slozka + JmenoVysl)) {
        TGridGrafika grafika(*this);
        g.RadekPredPP = PocetRadkuPredPP();
        // The export takes OdStrany and DoStrany, so the pages must be counted first, with the
        // lines above the field included.
        g.NastavKonceStr();
        const QString chyba =
            ExportujDXF(grafika, g.OdStrany, g.DoStrany, dialog->Soubor(), dialog->Vrstvy(), HlavickaDXF());
        if (!chyba.isEmpty()) ZobrazChybu(chyba);
    }
    if (AktualniStrana() != StranaPopPol) NastavAktGrid(AktGrid);
}
