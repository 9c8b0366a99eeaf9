#pragma once
// The input-data window: the MDI child in which the user enters the geometric plan. Its
// parcel page shows the six tables of the document in table grids; the other pages hold the
// descriptive field, the settings of the map bases and the texts of the computation. It is
// created once at start-up and lives until the program ends; the document in its grids is
// emptied and refilled in place, never replaced.

#include "app/AutCBox.h"
#include "app/MdiDokument.h"
#include "app/PopisovePole.h"
#include "lookups/AdresaNahlizeniKN.h" // the address the text of ButtonBPEJ names

#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;
class TBrowseGrid;
class TOdlozenaAkce;
class TOknoVstData;
class TPuvParc;
class TPanelyVstData;
struct TDotazNaSoubor;
struct TPoziceOkna;
struct TRamecZakazky;
struct TVelikostiPanelu;
struct TVysledekZakazky;

namespace platform {
class PeerServer;
class SettingsStore;
} // namespace platform

// The combo boxes that remember the texts typed before.
using TComboHistorie = TAutComboBox;

// The window's commands. Those that need wiring of their own (file commands, imports, exports,
// the copy of the existing state) are created disabled with their captions and shortcuts, and
// the wiring that gives them their work enables them.
struct TAkceVstData
{
    QAction* PridejRadek = nullptr;
    QAction* EditRadek = nullptr;
    QAction* ZrusRadek = nullptr;
    QAction* CeleRadky = nullptr;
    QAction* VyberVse = nullptr;
    QAction* VlozZarnVymeru = nullptr;
    QAction* PuvNov = nullptr;
    QAction* SoubNovy = nullptr;
    QAction* SoubOtevri = nullptr;
    QAction* SoubUloz = nullptr;
    QAction* SoubUlozJako = nullptr;
    QAction* ExportTXT = nullptr;
    QAction* ExportCSV = nullptr;
    QAction* ImportZarn = nullptr;
    QAction* ImportZarnZGP = nullptr;
    // Action[n] has the shortcut Alt+n.
    std::array<QAction*, 10> Action{};

    QList<QAction*> Vsechny() const;
};

class TVstData : public QWidget, public TMdiDokument, public TOvladacePopPol
{
    Q_OBJECT
public:
    enum TStrana
    {
        StranaParcely = 0,
        StranaPopPol = 1,
        StranaGrafPodkl = 2,
        StranaGenTexty = 3
    };

    // Needs the document; takes its place among the main window's children when there is one.
    TVstData();
    ~TVstData() override;
    TVstData(const TVstData&) = delete;
    TVstData& operator=(const TVstData&) = delete;

    QString JmenoDokumentu() const override;
    bool DokumentZmenen() const override;
    // Fills the information window's input page with the current parcels.
    void PriNecinnosti() override;

    // Refreshes the six grids.
    void Aktualizace();
    // The window became the active child: its bars and row commands show.
    void FormActivate();
    void FormDeactivate();
    // Keeps the panels of the parcel page within the page.
    void OsetriPricky();
    void UlozINI(const QString& Jmeno);
    // What a reading of the settings takes: at start-up also the defaults for new jobs, which
    // replace the open job's descriptive field and texts and count it unmodified; an import
    // only the window's own settings, so that the open job stays as it is.
    enum class TRozsahCteni
    {
        OknoAVychozi,
        JenOkno
    };
    void CtiINI(const QString& Jmeno, TRozsahCteni Rozsah = TRozsahCteni::OknoAVychozi);
    // The defaults for new jobs: descriptive field, settings page, texts.
    void CtiVychozi(const platform::SettingsStore& Store);
    // Resets the window and empties the document for a new job.
    void VymazData();
    void ZobrazLogo();
    // Default quality codes of new rows from the two scales.
    void NastavKodKvality();

    int AktualniStrana() const;
    void UkazStranu(int Strana);
    // The table grid that has the focus, or null.
    TBrowseGrid* AktivniGrid() const;
    // Brings the window to the front (a minimised one is maximised).
    void UkazOkno();

    // The job file's frame: the window's fields as plain data.
    void UlozDoRamce(TRamecZakazky& Ramec) const;
    void NactiZRamce(const TRamecZakazky& Ramec);

    // Heights of PanelPuvNov and PanelDilKNPoz, widths of PanelPuvParc, PanelDilParc and
    // PanelDilPozParc, as the display settings keep them; a new size is taken as the panel rules
    // allow.
    TVelikostiPanelu RozmeryPanelu() const;
    void NastavRozmeryPanelu(const TVelikostiPanelu& Rozmery);

    // The autosave timer's period; the saving itself is installed by the job-file commands.
    void NastavDelkuAUTO(int Minuty);
    void NastavAutomatickeUlozeni(std::function<void()> Ulozeni);
    // Asked before the window (and so the program) closes: false keeps it open.
    void NastavDotazPredZavrenim(std::function<bool()> Dotaz);
    // The job-file commands. ZalozNovy: false when the user kept the job as it is. UlozJako:
    // false when nothing was written (cancelled or failed); the modified flag then stays.
    bool ZalozNovy();
    void Otevri(const QString& FileName = QString());
    bool UlozJako(bool DotazNaJmeno, bool UlozAUTO);
    TVysledekZakazky NactiData(const QString& FileName);
    TVysledekZakazky ZapisData(const QString& FileName) const;
    // The per-document settings beside a job file, written and read by the job's full name;
    // they belong to the results window, which installs them.
    void NastavNastaveniDokumentu(std::function<void(const QString&)> UlozINISouboru,
                                  std::function<void(const QString&)> CtiINISouboru);
    // Set by the compute command while it runs: the autosave skips its ticks meanwhile.
    void NastavBehVypoctu(bool Bezi);
    bool BeziVypocet() const { return m_BeziVypocet; }
    // The run of the compute command: the document into the results window's three tables.
    void Vypocti();

    // Pastes the sibling program's area into the focused grid; installed with the main
    // window's paste shortcuts, and "Vlož výměru Zarn" is enabled only once it is.
    void NastavVkladaniZarnVymery(std::function<void()> Vlozeni);

    // Imports from the sibling surveying program: its parcel file (".zgp"), its proceeding file
    // (".zpx", the descriptive field) and its old record file (".zds", the import command).
    void ImportZGP(const QString& JmenoSoub);
    void ImportZPX(const QString& JmenoSoub);
    void ImportZds();

    // Parts of parcels made by dragging rows, and the copy of the existing state into the new.
    void VytvorDil(const QString& PuvCislo, const QString& NovCislo, bool BPEJSVymerami);
    void KopirujPuvNaNov(TPuvParc& Puv, bool TvoritDily, bool BPEJSVymerami);
    // The hints on the panels of existing parcels, new parcels and KN parts, shown while a
    // drag from their grid is under way.
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;

    TAkceVstData Akce;

    QTabWidget* PageControl = nullptr;
    QWidget* TabParcely = nullptr;
    QWidget* TabPopPol = nullptr;
    QWidget* TabGrafPodkl = nullptr;
    QWidget* TabGenTexty = nullptr;

    TBrowseGrid* GridPuvParc = nullptr;
    TBrowseGrid* GridNovParc = nullptr;
    TBrowseGrid* GridDilParc = nullptr;
    TBrowseGrid* GridSouParc = nullptr;
    TBrowseGrid* GridDilPoz = nullptr;
    TBrowseGrid* GridPozParc = nullptr;
    QLabel* LabelPuvParc = nullptr;
    QLabel* LabelNovParc = nullptr;
    QLabel* LabelDilParc = nullptr;
    QLabel* LabelSouParc = nullptr;
    QLabel* LabelDilPoz = nullptr;
    QLabel* LabelPozParc = nullptr;
    QSplitter* SplitterVert = nullptr;
    QSplitter* SplitterPuvNov = nullptr;
    QSplitter* SplitterDilKNPoz = nullptr;
    QSplitter* SplitterPoz = nullptr;
    QWidget* PanelPuvNov = nullptr;
    QWidget* PanelDilKNPoz = nullptr;
    QWidget* PanelPoz = nullptr;
    QWidget* PanelPuvParc = nullptr;
    QWidget* PanelNovParc = nullptr;
    QWidget* PanelDilParc = nullptr;
    QWidget* PanelSouParc = nullptr;
    QWidget* PanelDilPozParc = nullptr;
    QWidget* PanelPozParc = nullptr;

    // The descriptive field: its controls shared with the results window are inherited, the
    // aids of this window follow.
    QComboBox* ComboBox1 = nullptr;
    QGroupBox* GroupBoxVyber = nullptr;
    QList<QCheckBox*> UcelyVyber; // the check boxes of GroupBoxVyber, in their order
    QPushButton* ButtonVyber = nullptr;
    QPushButton* ButtonVyberOK = nullptr;
    QPushButton* ButtonVyberStorno = nullptr;
    QPushButton* ButtonOveril = nullptr;
    QPushButton* ButtonPotvrdil = nullptr;
    QPushButton* btImportZPX = nullptr;
    QPushButton* VychoziPopPol = nullptr;

    // The settings page.
    QComboBox* MeritkoKN = nullptr;
    QComboBox* MeritkoPK = nullptr;
    QLineEdit* GlobCisloLM = nullptr;
    QLineEdit* GlobCisloLMPoz = nullptr;
    QCheckBox* RezimDKM = nullptr;
    QCheckBox* VyrovDily = nullptr;
    QCheckBox* cbStavebniPrvni = nullptr;
    QPushButton* VychoziGraf = nullptr;

    // The texts page.
    QPlainTextEdit* VypocetZac = nullptr;
    QPlainTextEdit* VypocetKon = nullptr;
    QPlainTextEdit* VykazPredPopPol = nullptr;
    QPlainTextEdit* VykazKonForm = nullptr;
    QPushButton* ButtonZpresneni = nullptr;
    QPushButton* ButtonBPEJ = nullptr;
    QPushButton* VychoziTexty = nullptr;

    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* Udalost) override;
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;
    void showEvent(QShowEvent* Udalost) override;

private:
    // Building, one page each.
    void VytvorAkce();
    void VytvorStranuParcely();
    void VytvorStranuPopPol();
    void VytvorStranuGrafPodkl();
    void VytvorStranuGenTexty();
    void PripojZmeny();
    void PripojHlavniOkno();
    void FormCreate();

    // Handlers.
    void ZmenaUdaju();
    void ZmenaStrany();
    void AktualizujAkce();
    void PrepniCeleRadky();
    void PropojDilKN(int Row);
    void PropojDilPoz(int Row);
    void PotvrdVyber();
    void VyberLoga();
    void UlozVychozi(int Strana);
    std::function<void()> AkceKlavesy(const QKeyEvent& Klavesa);
    void PouzijCekajiciRozmery();
    void VychoziRozlozeni();
    void PouzijPozici();
    // The job-file commands' wiring and helpers.
    void PripojPrikazySouboru();
    // The imports' commands, the descriptive field's import button and the import server.
    void PripojImporty();
    void PripojImportZds();
    // The grids' drags and drops and the command "Dosavadní stav -> Nový".
    void PripojPretahovani();
    // What the grids take from a drag, the drops and the command "Dosavadní stav -> Nový".
    void PripojCileTazeni();
    void PustNaPozParc(const TBrowseGrid& Zdroj);
    void PustNaSouParc();
    void PuvNov();
    // The text and CSV exports.
    void PripojExporty();
    // The exports' commands, and the save dialog of the job file that they share.
    void ExportTXTExecute();
    void ExportCSVExecute();
    static TDotazNaSoubor DotazUlozit();
    void AutomatickeUlozeni();
    void PoOtevreni(bool Nacteno);
    bool ZalohujPredZapisem(const QString& Cesta, QString& Chyba);
    // The descriptive field into the results window, once a run wrote the statement.
    void PrevezmiPopisnePole() const;

    TOknoVstData* m_Okno = nullptr; // the frame tells when it goes first
    TOdlozenaAkce* m_Obnova = nullptr;
    TOdlozenaAkce* m_Pricky = nullptr;
    std::function<void()> m_AutomatickeUlozeni;
    std::function<bool()> m_DotazPredZavrenim;
    std::function<void()> m_VkladaniZarnVymery;
    std::function<void(const QString&)> m_UlozINISouboru;
    std::function<void(const QString&)> m_CtiINISouboru;
    bool m_BeziVypocet = false;
    int m_BeziPrikaz = 0; // a job-file command is running (it may wait on a question)
    // The file the job was read from when that file holds more than the job can write back
    // (another version, or not read whole): its first overwrite keeps a copy of it.
    QString m_PuvodniSoubor;
    int m_PuvodniVerze = 0;
    bool m_CekajiRozmery = false;
    std::array<int, 5> m_Rozmery{}; // Vert1, Vert2, Hor1, Hor2, Hor3 waiting for the first showing
    std::unique_ptr<TPanelyVstData> m_Panely;
    // The placement read from the settings, put on the frame once the main window is on screen.
    std::unique_ptr<TPoziceOkna> m_Pozice;
    bool m_Zobrazeno = false;
    bool m_Rozlozeno = false; // the parcel page had its first layout

    // ---- The imports and their server.
    // The window's open dialog, the filter shown first counted from 1 (1 jobs, 2 ".zds", 3 ".zgp").
    static TDotazNaSoubor DotazOtevrit(int IndexFiltru);
    // The document's folder, where the import dialogs start.
    QString SlozkaDokumentu() const;
    // A minimised main window comes back; this window shows the page.
    void UkazProImport(int Strana);
    // A macro of the import server waits in the queue until the window is free for it.
    void PrijmiMakro(const QByteArray& Makro);
    void ZpracujMakra();
    bool MakroMusiCekat() const;
    void ProvedMakro(const QString& Radek);
    platform::PeerServer* m_ServerImportu = nullptr;
    QList<QByteArray> m_CekajiciMakra;
    QTimer* m_CasovacMaker = nullptr;
    int m_BeziImport = 0; // an import is running (it may wait on a question)
};

// The input-data window while it exists.
extern TVstData* VstData;

// The three tables of the results window that a run fills; none without the window.
struct TTabulkyVypoctu;
TTabulkyVypoctu TabulkyVysledku();
