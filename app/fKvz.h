#pragma once
// The main window: the MDI frame that hosts the program's windows. It owns the plan document,
// holds the display zoom, shows the menu bar and tool bar of the active child, keeps the
// status bar up to date while the program is idle, reads the command line and keeps its
// settings.

#include "app/PrikazovaRadka.h"

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QDialog;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class TDataModule1;
class TInfOkno;
class TNastavPRG;
class TOdchyl;
class TProhlizecISKN;
class TMujFormTabsBar;
class TNastavZobrazeni;
class TSoubor;
class TVysledky;

// The pairs of a menu bar and a tool bar; each MDI child shows its own pair when activated.
enum class TBary
{
    VstData,
    Vysl,
    ZPMZ,
    Zad,
    Vyt
};
inline constexpr int PocetBaru = 5;

// The menus of the input-data menu bar, in their order.
enum class TMenuVstData
{
    Soubor,
    Editace,
    Nastaveni,
    Okno,
    Nastroje,
    Napoveda
};
inline constexpr int PocetMenuVstData = 6;

// The main window's commands. Those that show a window are created disabled; that window
// enables them when it connects to the main window.
struct TActionListKVZ
{
    QAction* OknoVstupniData = nullptr;
    QAction* OknoVysledky = nullptr;
    QAction* VyslPrepni = nullptr;
    QAction* EditParcely = nullptr;
    QAction* SpustZPMZ = nullptr;
    QAction* SpustZadost = nullptr;
    QAction* SpustVytRaz = nullptr;
    QAction* OknaKaskada = nullptr;
    QAction* OknaNadSebe = nullptr;
    QAction* OknaVedleSebe = nullptr;
    QAction* WindowArrange1 = nullptr;
    QAction* WindowMinimizeAll1 = nullptr;
    QAction* Konec = nullptr;
    QAction* Filtr = nullptr;
    QAction* Vazby = nullptr;
    QAction* Zvetsit = nullptr;
    QAction* Zmensit = nullptr;
    QAction* ZvetsitIkony = nullptr;
    QAction* ZmensitIkony = nullptr;
    QAction* Zobrazeni = nullptr;
    QAction* EditPopPol = nullptr;
    QAction* EditGenTexty = nullptr;
    QAction* EditPodklady = nullptr;
    QAction* EditNabyvatele = nullptr;
    QAction* SPI = nullptr;
    QAction* SpustISKN3 = nullptr;
    QAction* SpustISKN = nullptr;
    QAction* PisemnyOperat = nullptr;
    QAction* SpustNahlizeni = nullptr;
    QAction* SeznamKU = nullptr;
    QAction* PRG = nullptr;
    QAction* SpustOdchylky = nullptr;
    QAction* SpustInfOkno = nullptr;
    QAction* Vypocti = nullptr;
    QAction* UlozNastaveni = nullptr;
    QAction* NactiNastaveni = nullptr;
    QAction* SpustZARN = nullptr;
    QAction* NapTemata = nullptr;
    QAction* NapPopis = nullptr;
    QAction* NapAktStav = nullptr;
    QAction* NapKontakt = nullptr;
    QAction* NapPodpora = nullptr;
    QAction* NapAktualizace = nullptr;
    QAction* NapAbout = nullptr;

    QList<QAction*> Vsechny() const;
};

// Two arrow buttons, one above the other: a step up or down.
class TUpDown : public QWidget
{
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    QToolButton* Nahoru = nullptr;
    QToolButton* Dolu = nullptr;

signals:
    // +1 for the upper arrow, -1 for the lower one.
    void Klik(int Smer);
};

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    TMainForm();
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // Bars of the children: an activated child calls HideAll and then shows its own pair.
    void HideAll();
    void UkazBary(TBary Bary);
    QMenuBar* ActionMainMenuBar(TBary Bary) const;
    QToolBar* ToolBar(TBary Bary) const;
    QMenu* MenuVstData(TMenuVstData Menu) const;
    // Makes the menu list the open children after its own items, as a window menu does.
    void PripojSeznamOken(QMenu* Menu);
    // The shared actions, the text memory and the display settings take their places in the
    // menus once they exist; their shortcuts work whichever bar is shown.
    void PripojSdileneAkce(TDataModule1& Modul);
    void PripojPametTextu(QAction* Akce);
    void PripojNastavZobrazeni(TNastavZobrazeni& Okno);
    void PripojNastavPRG(TNastavPRG& Okno);
    void PripojInfOkno(TInfOkno& Okno);
    void PripojOdchyl(TOdchyl& Okno);
    // The lookup tools: the parcel database window and the area chooser are shown modally, the
    // lookup window beside the others.
    void PripojFormISKN3(QDialog& Okno);
    void PripojFormKN_CUZK(QWidget& Okno);
    void PripojVyberKU(QDialog& Okno);
    void PripojOpravneTexty(QAction* Akce);
    void PripojDruhy(QAction* Akce);
    // The guide's and the planimeter's commands take their places at the end of the tools menu.
    void PripojPruvodce(QAction* Akce);
    void PripojPlanimetr(QAction* Akce);
    // The shared tools and help menus at the end of a bar; the request's tools menu is the one
    // without the planimeter.
    void PridejNastrojeANapovedu(TBary Bary);
    QMenu* MenuNastroju(TBary Bary) const;
    // The results window's settings commands, the shared menus on its bar and the zoom
    // controls beside its zoom buttons.
    void PripojVysledky(TVysledky& Okno);

    // The zoom of the results window's current table on the results tool bar: the label shows
    // it, the arrows step it by 10 percent, a click on the label offers fixed values.
    QLabel* LabelZoom() const { return m_LabelZoom; }
    TUpDown* UpDown2() const { return m_UpDown2; }
    QMenu* PopupMenu1() const { return m_PopupMenu1; }

    // The display zoom in thousandths of a percent (100000 = 100 %). Every window created while
    // the program runs is shown at this zoom.
    int Zvetseni() const { return m_Zvetseni; }
    void NastavZvetseni(int NoveZvetseni);
    // The menu font's size when the window was created: the base of every zoomed font size.
    qreal VychVelikostFontu() const { return m_VychVelikostFontu; }

    // Icon size of the tool bars and menus, and the smaller icons that follow the zoom.
    int VelikostIkon() const { return m_VelikostIkon; }
    int VelikostIkon2() const;
    void NastavVelikostIkon(int NovaVelikost);
    void OsetriToolbary();

    // The help pages lie with the program; false when they are missing.
    bool CheckHelpIsLocal() const;

    // The window's settings in the store of that name ("Software\Katimor" or a settings file).
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);
    QString PosledniPustenaVerze() const { return m_PosledniPustenaVerze; }

    QMdiArea* MdiArea() const { return m_MdiArea; }
    TMujFormTabsBar* MujFormTabsBar1() const { return m_MujFormTabsBar1; }
    // The windows that open files register their kinds of files here.
    TPrikazovaRadka& PrikazovaRadka() { return m_PrikazovaRadka; }
    // The ISKN viewer that "Písemný operát ISKN..." opens.
    TProhlizecISKN& ProhlizecISKN() { return *m_ProhlizecISKN; }

    // Status bar: panel 0 the hint, panel 1 the active document, panel 2 the active child's own.
    void NastavTextPanelu(int Panel, const QString& Text);
    QString TextPanelu(int Panel) const;

    // The compute command: new results in the results window, filled from the document.
    void VypoctiExecute();
    // For the end-to-end test of the program: the compute command on the open job, then the
    // three tables as text into the file Soubor, where the results count as saved. False when
    // it cannot be written.
    bool VypoctiDoSouboru(const QString& Soubor);

    // Runs once, after the window is first shown and every form exists.
    void FormShow();
    // Runs whenever the program has nothing else to do.
    void ApplicationEvents1Idle();

    // Settings export and import: every window's settings into a ".kvn" file and back.
    void UlozNastaveniExecute();
    void NactiNastaveniExecute();

    // Tools and help.
    void PripojNastrojeANapovedu();

    // The application-wide paste shortcuts Shift+F2 to Shift+F5. The hook runs for each key
    // before menus and actions see it; true when it handled the key.
    bool ApplicationEvents1ShortCut(const QKeyEvent& Klavesa);
    // Pastes the clipboard's text into the focused cell or edit of the active child.
    void VlozZeSchranky(bool zZarnu);
    // Shift+F3: the sibling program's area from its exchange file, with its method and quality
    // code in a table grid; nothing when the file gives no area.
    void VlozZarnVymeru();

    TActionListKVZ ActionListKVZ;

signals:
    // After a change of the zoom: the windows re-fit what the application font does not.
    void ZvetseniZmeneno(int NoveZvetseni);

protected:
    bool event(QEvent* Udalost) override;
    void showEvent(QShowEvent* Udalost) override;
    void closeEvent(QCloseEvent* Udalost) override;
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void VytvorOkno();
    void VytvorAkce();
    void VytvorBary();
    void VytvorStavovyRadek();
    void FormCreate();
    void FormDestroy();
    // The tool windows that have no place of their own go beside the main window.
    void UmistiNastroje();
    void InstalujZkratky();
    void Dlazdice(bool NadSebe);
    void UsporadejIkony();
    void ObnovSeznamOken(QMenu* Menu);
    // Both tools menus in their order, with the guide and the planimeter once they are there.
    void ObnovNastroje();
    void VytvorZoomVysledku();
    // Zoom of the results window's current table by Zmena percent, then shown on the label.
    void ZmenZoomVysledku(int Zmena);
    void ObnovZoomVysledku(const TVysledky& Okno);

    // Frees the document and forgets it program-wide, also when the window is not completed.
    struct TDrzitelSouboru
    {
        std::unique_ptr<TSoubor> Soubor;
        TDrzitelSouboru();
        ~TDrzitelSouboru();
        void Vytvor();
        void Uvolni();
    };

    QMdiArea* m_MdiArea = nullptr;
    TMujFormTabsBar* m_MujFormTabsBar1 = nullptr;
    std::array<QMenuBar*, PocetBaru> m_MenuBary{};
    std::array<QToolBar*, PocetBaru> m_ToolBary{};
    std::array<QMenu*, PocetMenuVstData> m_MenuVstData{};
    QMenu* m_NastrojeBezPlanimetru = nullptr;
    QPointer<QAction> m_AkcePruvodce;
    QPointer<QAction> m_AkcePlanimetr;
    std::array<QLabel*, 3> m_Panely{};
    QLabel* m_LabelZoom = nullptr;
    TUpDown* m_UpDown2 = nullptr;
    QMenu* m_PopupMenu1 = nullptr;
    QPointer<QMdiSubWindow> OldMDIChild;
    QPointer<QMdiSubWindow> FPreviousMDIChild;
    QString m_PosledniPustenaVerze;
    int m_Zvetseni = 100000;
    QFont m_VychoziPismo;
    qreal m_VychVelikostFontu = 0;
    int m_VelikostIkon = 24;
    bool m_Zobrazeno = false;
    TDrzitelSouboru m_Soubor;
    TPrikazovaRadka m_PrikazovaRadka;
    std::unique_ptr<TProhlizecISKN> m_ProhlizecISKN;
};

// The main window while it exists; every other window reaches it through this.
extern TMainForm* MainForm;
