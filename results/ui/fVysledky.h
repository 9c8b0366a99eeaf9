#pragma once
// The results window: the MDI child that shows the three result tables of the computation
// (computation of areas, statement of areas, BPEJ statement) and the descriptive field of the
// plan. It is created once at start-up and lives until the program ends. It saves and opens
// the results file, prints and previews the active table, and keeps the exchange file for the
// sibling surveying program that the computation fills.

#include "app/AutCBox.h"
#include "app/MdiDokument.h"
#include "app/PopisovePole.h"
#include "document/KVXVymena.h"
#include "results/EditaceTabulky.h"
#include "results/TiskTabulky.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QPlainTextEdit;
class QPrinter;
class QScrollArea;
class QTabWidget;
class TMujGrid;
class TPaintBoxVysl;
struct TPopPol;

// The window's commands.
struct TAkceVysledky
{
    QAction* VyslNove = nullptr;
    QAction* VyslOtevrit = nullptr;
    QAction* VyslUlozit = nullptr;
    QAction* VyslUlozitJako = nullptr;
    QAction* ExportDXF = nullptr;
    QAction* ExportTXT = nullptr;
    QAction* VysledkyTisk = nullptr;
    QAction* VysledkyNahled = nullptr;
    QAction* ZarnPrintVse = nullptr;
    QAction* PDFtisk = nullptr;
    QAction* NastavTisk = nullptr;
    QAction* PosliZarn = nullptr;
    QAction* VyslNastav = nullptr;
    QAction* VyslZvetsit = nullptr;
    QAction* VyslZmensit = nullptr;
    QAction* EditujBunku = nullptr;
    QAction* PridejRadky = nullptr;
    QAction* OdstranRadky = nullptr;
    QAction* SmazVyber = nullptr;
    QAction* VyjmiVyber = nullptr;
    QAction* KopirujVyber = nullptr;
    QAction* VlozVyber = nullptr;
    QAction* Prepnipodtrzeni = nullptr;
    QAction* PrepniSkrtnout = nullptr;
    QAction* PrepniTypNovVym = nullptr;
    QAction* NastavKonecForm = nullptr;
    QAction* PrepniKonecStr = nullptr;
    QAction* Hledej = nullptr;
    QAction* Nahrad = nullptr;
    QAction* Action1 = nullptr;
    QAction* Action2 = nullptr;
    QAction* Action3 = nullptr;
    QAction* Action4 = nullptr;
    QAction* Konec = nullptr;

    QList<QAction*> Vsechny() const;
};

class TVysledky : public QWidget, public TMdiDokument, public TOvladacePopPol
{
    Q_OBJECT
public:
    // The pages: the three tables and the descriptive field.
    enum TStrana
    {
        StranaVypocet = 0,
        StranaVykaz = 1,
        StranaBPEJ = 2,
        StranaPopPol = 3
    };

    // Takes its place among the main window's children when there is one.
    TVysledky();
    ~TVysledky() override;
    TVysledky(const TVysledky&) = delete;
    TVysledky& operator=(const TVysledky&) = delete;

    QString JmenoDokumentu() const override;
    bool DokumentZmenen() const override;
    // The information window's results page from the selection of the active table.
    void PriNecinnosti() override;

    // Starts new results: asks about modified ones (false when the user cancels or the save
    // does not happen), then empties the tables and the descriptive field and names them
    // "NoName.vsl". The exchange file is emptied with them, so that the next results never
    // save or hand over the new parcels of the job computed before.
    bool ZalozNoveVysl();
    // Jmeno empty or not an existing file: the open dialog.
    void OtevriVysl(const QString& Jmeno = QString());
    // Jako, or unnamed results: the save dialog. False when nothing was written (cancelled or
    // failed); the modified flag then stays.
    bool UlozVysl(bool Jako);
    // The exchange file with its counters, copied to Jmeno. False when it cannot be written.
    bool UlozKVX(const QString& Jmeno);
    void PosliZarnExecute();

    // The layout settings into all three grids, each with its own screen surface.
    void PreberParam();
    // Checks the descriptive field, marks the incomplete controls yellow; true when complete.
    bool KontrolaPP();
    // The logo picture from the file that Vyhotovitel names.
    void NactiLogo();
    // Clears the descriptive field.
    void VymazPP();

    void Vytiskni();
    void UkazNahled(bool ZarnPrint);
    void NastavTisk();
    void TiskDoPDF();
    // The text export of the active table.
    void ExportTXTExecute();
    // The DXF export of the active table's pages, one file a page.
    void ExportDXFExecute();

    // The find or replace dialog beside the window (not on the descriptive-field page).
    void UkazHledani(bool Nahrazovat);
    void ZavriHledani();
    // The next match in the active table; "Hledaný text nenalezen! " when there is none.
    bool NajdiDalsi(const THledani& Hledani);
    // Replaces from the current cell the first occurrence in the next matching cell, or with Vse
    // every occurrence in every matching cell in one pass from the first cell. The number of
    // cells changed.
    int Nahrad(const THledani& Hledani, const QString& Novy, bool Vse);

    // The per-document settings beside a job file or results file of that name (".ini").
    void UlozINISouboru(const QString& Jmeno);
    void CtiINISouboru(const QString& Jmeno);

    // The window's settings (section "Vysledky") in the store of that name.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);

    // The active table and its page: laid out again for the screen.
    void NastavAktGrid(TMujGrid* Grid);
    // Zoom of the active table by Zmena percent (0 re-applies it); nothing on the descriptive field.
    void NastavZoom(int Zmena);
    int AktualniStrana() const;
    void UkazStranu(int Strana);
    // Brings the window to the front (a minimised one is maximised).
    void UkazOkno();
    // Enables the commands from the focus and the page (runs as the action list updates).
    void AktualizujAkce();
    // The result grid that has the focus, or null.
    TMujGrid* GridSFokusem() const;
    // Lines of the text printed above the descriptive field, and their number.
    QStringList RadkyPredPP() const;
    int PocetRadkuPredPP() const;
    // The descriptive field as the statement prints it: each control's Tag and lines, the logo.
    TPopisnePole PopisnePole() const;

    // Test hook: the print dialog. Gets the printer and the pages offered; sets the pages,
    // copies and collation chosen; false is Cancel. Null: the platform's print dialog.
    std::function<bool(QPrinter&, int& OdStrany, int& DoStrany, int& Kopii, bool& Kompletovat)> DialogTisku;
    // Test hook: after each page printed, its number.
    std::function<void(int)> PoVytisteniStrany;
    void FormActivate();
    void FormDeactivate();

    // The descriptive field as plain data, and back (lists are appended to, as read).
    void UlozPopPol(TPopPol& P) const;
    void NactiPopPol(const TPopPol& P);

    TAkceVysledky Akce;

    QTabWidget* PageControl = nullptr;
    TMujGrid* GridVypocet = nullptr;
    TMujGrid* GridVykaz = nullptr;
    TMujGrid* GridBPEJ = nullptr;
    TPaintBoxVysl* PaintBoxVyp = nullptr;
    TPaintBoxVysl* PaintBoxVyk = nullptr;
    TPaintBoxVysl* PaintBoxBPEJ = nullptr;
    TMujGrid* AktGrid = nullptr;
    TPaintBoxVysl* AktPaintBox = nullptr;
    int XZahlavi = 0;

    // The results file: its name, and its folder with a trailing "/" (empty when unnamed).
    QString JmenoVysl = QStringLiteral("NoName.vsl");
    QString DirVysl;

    // The exchange file the computation fills; bound to "vysledky.KVX" in the private folder.
    TKVXDokument KVXFile;
    int& KVXPocetKN = KVXFile.PocetKN;
    int& KVXPocetZE = KVXFile.PocetZE;
    bool& KVXVypocteno = KVXFile.Vypocteno;
    QString KVXSouborTemp;

    // The descriptive field: the controls shared with the input-data window are inherited; its
    // scroll box and the text printed above it are this window's own.
    QScrollArea* ScrollBox = nullptr;
    QPlainTextEdit* VykazPredPopPol = nullptr;

protected:
    void closeEvent(QCloseEvent* Udalost) override;
    void keyPressEvent(QKeyEvent* Udalost) override;
    void showEvent(QShowEvent* Udalost) override;
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

private:
    void VytvorPopPol();
    void VytvorAkce();
    void PripojHlavniOkno();
    void FormCreate();
    void UlozNastaveniPriZaniku();
    void PouzijPozici();
    // On the descriptive-field page the statement is printed.
    void AktGridProTisk();
    void VyberLoga();
    void ZmenaPopPol();
    // The history combo boxes with the prefixes of their lists in the settings.
    QList<std::pair<QString, TAutComboBox*>> HistorieCombo() const;

    class TImpl;
    std::unique_ptr<TImpl> d;
};

// The results window while it exists.
extern TVysledky* Vysledky;
