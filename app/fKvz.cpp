/*
 * Builds the MDI main window and ties its commands to the document, the child windows and stored
 * settings. The constructor makes the central area, actions, bars and status bar in that order, as
 * later steps use earlier ones, then loads the settings; other windows hook in through the Pripoj
 * methods. UkazBary shows one pair of menu bar and toolbar at a time. When idle,
 * ApplicationEvents1Idle brings check marks, status panels and the zoom label into line with the
 * active child. FormShow does the start-up work, closeEvent questions the children, and
 * FormDestroy saves settings and releases the document.
 */
#include "app/fKvz.h"

#include "app/Aplikace.h"
#include "app/MdiDokument.h"
#include "app/MujFormTabsBar.h"
#include "app/OknaMdi.h"
#include "app/ProhlizecISKN.h"
#include "app/RozlozeniOken.h"
#include "app/akce.h"
#include "app/fAktualizace.h"
#include "app/fInfOkno.h"
#include "app/fNastavPRG.h"
#include "app/fNastavZobrazeni.h"
#include "app/fPruvod.h"
#include "app/fVstData.h"
#include "document/BehVypoctu.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Systemove.h"
#include "document/VypisTabulky.h"
#include "document/ui/NastaveniOkna.h"
#include "document/ui/fOdchyl.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/Napoveda.h"
#include "platform/PrivateFolder.h"
#include "platform/UiNotify.h"
#include "platform/ui/Tiskarna.h"
#include "results/ParametryVysledku.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fVysledky.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

// Set as the constructor's last step and cleared by the destructor after FormDestroy, so children
// destroyed in FormDestroy can still reach the main window through it.
TMainForm* MainForm = nullptr;

// Two arrow buttons stacked without a gap. A click emits Klik with 1 or -1 only; the receiver
// decides how much one step is worth.
TUpDown::TUpDown(QWidget* parent) : QWidget(parent)
{
    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->setContentsMargins(0, 0, 0, 0);
    Rozvrzeni->setSpacing(0);
    // The step is captured by value, because the lambda outlives this call as part of the
    // connection.
    const auto Sipka = [this, Rozvrzeni](Qt::ArrowType Smer, const char* Jmeno, int Krok) {
        auto* B = new QToolButton(this);
        B->setObjectName(QLatin1String(Jmeno));
        B->setArrowType(Smer);
        B->setAutoRaise(true);
        // Held down, it keeps stepping.
        B->setAutoRepeat(true);
        B->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(B, &QToolButton::clicked, this, [this, Krok] { emit Klik(Krok); });
        Rozvrzeni->addWidget(B);
        return B;
    };
    Nahoru = Sipka(Qt::UpArrow, "Nahoru", 1);
    Dolu = Sipka(Qt::DownArrow, "Dolu", -1);
}

namespace {

// The window zoom is counted in thousandths of a percent: 100000 is the normal size, so the least
// zoom is 80 % and one step is 10 %.
constexpr int NejmensiZvetseni = 80000;
constexpr int KrokZvetseni = 10000;
constexpr int NejmensiIkony = 16;
// Widths in pixels, matched by index with m_Panely; the status bar loop runs over m_Panely, so a
// new panel needs a width here too.
constexpr int SirkyPanelu[] = {300, 300, 50};
// The zoom of the results is in plain percent, unlike the window zoom above: one arrow click
// changes it by 10.
constexpr int KrokZoomuVysledku = 10;
constexpr int ZoomyVysledku[] = {200, 150, 100, 75, 50};
// Dynamic property that marks the menu items made by ObnovSeznamOken, so the next rebuild deletes
// those and leaves the fixed commands alone.
const char* const SeznamOkenVlastnost = "kvzSeznamOken";

QString Klic()
{
    return QLatin1String(KlicNastaveni);
}

// Keeps the window from redrawing while its bars or fonts change.
class TZamekKresleni
{
public:
    // Remembers the earlier state instead of assuming it was on, so an inner lock does not switch
    // drawing back on while an outer one still holds.
    explicit TZamekKresleni(QWidget* Okno) : m_Okno(Okno), m_Bylo(Okno->updatesEnabled())
    {
        m_Okno->setUpdatesEnabled(false);
    }
    ~TZamekKresleni() { m_Okno->setUpdatesEnabled(m_Bylo); }
    TZamekKresleni(const TZamekKresleni&) = delete;
    TZamekKresleni& operator=(const TZamekKresleni&) = delete;

private:
    QWidget* m_Okno;
    bool m_Bylo;
};

void ZobrazChybu(const QString& Text)
{
    platform::ask({QStringLiteral("Chyba"), Text, platform::MessageIcon::Error, platform::MessageButton::Ok});
}

// The settings menu's tools go before its first separator, after those already there.
QAction* PrvniOddelovac(const QMenu& Menu)
{
    // Without a separator the result is null, and inserting before a null action appends to the
    // menu's end.
    for (QAction* A : Menu.actions())
        if (A->isSeparator()) return A;
    return nullptr;
}

} // namespace

// The constructor's chain adds this list to the window itself, which is what keeps a shortcut
// alive while the bar holding its command is hidden. An action left out here would lose that.
QList<QAction*> TActionListKVZ::Vsechny() const
{
    return {OknoVstupniData,
            OknoVysledky,
            VyslPrepni,
            EditParcely,
            SpustZPMZ,
            SpustZadost,
            SpustVytRaz,
            OknaKaskada,
            OknaNadSebe,
            OknaVedleSebe,
            WindowArrange1,
            WindowMinimizeAll1,
            Konec,
            Filtr,
            Vazby,
            Zvetsit,
            Zmensit,
            ZvetsitIkony,
            ZmensitIkony,
            Zobrazeni,
            EditPopPol,
            EditGenTexty,
            EditPodklady,
            EditNabyvatele,
            SPI,
            SpustISKN3,
            SpustISKN,
            PisemnyOperat,
            SpustNahlizeni,
            SeznamKU,
            PRG,
            SpustOdchylky,
            SpustInfOkno,
            Vypocti,
            UlozNastaveni,
            NactiNastaveni,
            SpustZARN,
            NapTemata,
            NapPopis,
            NapAktStav,
            NapKontakt,
            NapPodpora,
            NapAktualizace,
            NapAbout};
}

// ---------------------------------------------------------------- the document

TMainForm::TDrzitelSouboru::TDrzitelSouboru() = default;

TMainForm::TDrzitelSouboru::~TDrzitelSouboru()
{
    Uvolni();
}

// GlobSoubor is a borrowed pointer to the document owned here. It is set only after the TSoubor
// constructor has finished, so code run by that constructor does not yet see the new document
// through it.
void TMainForm::TDrzitelSouboru::Vytvor()
{
    Soubor = std::make_unique<TSoubor>();
    GlobSoubor = Soubor.get();
}

void TMainForm::TDrzitelSouboru::Uvolni()
{
    // The global pointer is cleared before the document dies, and only if it still points to this
    // one. A second call finds Soubor empty and does nothing, which matters because FormDestroy
    // calls this and the holder's destructor calls it again.
    if (Soubor && GlobSoubor == Soubor.get()) GlobSoubor = nullptr;
    Soubor.reset();
}

// ---------------------------------------------------------------- creation

TMainForm::TMainForm() : m_ProhlizecISKN(std::make_unique<TProhlizecISKN>())
{
    setObjectName(QStringLiteral("MainForm"));
    // The order matters: the actions connect to the MDI area, the bars take the actions, and
    // FormCreate reads settings into action check marks and window geometry.
    VytvorOkno();
    VytvorAkce();
    VytvorBary();
    VytvorStavovyRadek();
    FormCreate();
    // The program is idle whenever its event loop is about to wait.
    if (auto* Dispecer = QAbstractEventDispatcher::instance(thread()))
        connect(Dispecer, &QAbstractEventDispatcher::aboutToBlock, this, &TMainForm::ApplicationEvents1Idle);
    // Published once complete, for the windows created after it.
    MainForm = this;
}

void TMainForm::VytvorOkno()
{
    auto* Stred = new QWidget(this);
    auto* Rozvrzeni = new QVBoxLayout(Stred);
    Rozvrzeni->setContentsMargins(0, 0, 0, 0);
    Rozvrzeni->setSpacing(0);
    m_MdiArea = new QMdiArea(Stred);
    m_MdiArea->setObjectName(QStringLiteral("MdiArea"));
    new TOknaVPlose(*m_MdiArea);
    m_MujFormTabsBar1 = new TMujFormTabsBar(m_MdiArea, Stred);
    Rozvrzeni->addWidget(m_MujFormTabsBar1);
    Rozvrzeni->addWidget(m_MdiArea, 1);
    setCentralWidget(Stred);
    setMinimumSize(MinSirkaHlavnihoOkna, MinVyskaHlavnihoOkna);
    resize(1024, 720);
}

// Creates the actions as children of the window, so it owns them and the menus and toolbars merely
// share them. An action made by Vypnuta starts disabled.
void TMainForm::VytvorAkce()
{
    const auto Akce = [this](const char* Jmeno, const QString& Titulek) {
        auto* A = new QAction(Titulek, this);
        A->setObjectName(QLatin1String(Jmeno));
        return A;
    };
    const auto Vypnuta = [&Akce](const char* Jmeno, const QString& Titulek) {
        QAction* A = Akce(Jmeno, Titulek);
        A->setEnabled(false);
        return A;
    };
    TActionListKVZ& L = ActionListKVZ;

    // Commands that the windows they show enable when they connect to the main window.
    L.OknoVstupniData = Vypnuta("OknoVstupniData", QStringLiteral("&1 Vstupní data"));
    L.OknoVysledky = Vypnuta("OknoVysledky", QStringLiteral("&2 Výsledky"));
    L.VyslPrepni = Vypnuta("VyslPrepni", QStringLiteral("Ukaž výsledky"));
    L.EditParcely = Vypnuta("EditParcely", QStringLiteral("Parcely..."));
    L.SpustZPMZ = Vypnuta("SpustZPMZ", QStringLiteral("&3 ZPMZ"));
    L.SpustZadost = Vypnuta("SpustZadost", QStringLiteral("&4 Žádost o potvrzení GP"));
    L.SpustVytRaz = Vypnuta("SpustVytRaz", QStringLiteral("&5 Vytyčovací náčrt"));
    L.Zobrazeni = Vypnuta("Zobrazeni", QStringLiteral("Zobrazení"));
    // Commands without an effect of their own.
    L.EditPopPol = Vypnuta("EditPopPol", QStringLiteral("&Popisové pole..."));
    L.EditGenTexty = Vypnuta("EditGenTexty", QStringLiteral("&Texty..."));
    L.EditPodklady = Vypnuta("EditPodklady", QStringLiteral("&Grafické podklady..."));
    L.EditNabyvatele = Vypnuta("EditNabyvatele", QStringLiteral("Nabyvatelé..."));
    L.SPI = Vypnuta("SPI", QStringLiteral("&Data SPI, KÚ..."));
    L.SpustISKN3 = Vypnuta("SpustISKN3", QStringLiteral("ISKN3..."));
    L.SpustISKN = Vypnuta("SpustISKN", QStringLiteral("ISKN..."));
    L.PisemnyOperat = Akce("PisemnyOperat", QStringLiteral("Písemný operát ISKN..."));
    connect(L.PisemnyOperat, &QAction::triggered, this, [this] {
        DorucSOsetrenimVyjimek([this] {
            m_ProhlizecISKN->PisemnyOperat();
            return true;
        });
    });
    L.SpustNahlizeni = Vypnuta("SpustNahlizeni", QStringLiteral("Nahlížení do KN..."));
    L.SpustNahlizeni->setStatusTip(QStringLiteral("Nahlížení do KN ČÚZK"));
    L.SpustNahlizeni->setToolTip(L.SpustNahlizeni->statusTip());
    L.SeznamKU = Vypnuta("SeznamKU", QStringLiteral("&Seznam KÚ..."));
    L.PRG = Vypnuta("PRG", QStringLiteral("&Základní..."));
    L.PRG->setStatusTip(QStringLiteral("Nastavení cest k pomocným programům, datům"));
    L.PRG->setToolTip(L.PRG->statusTip());
    L.SpustOdchylky = Vypnuta("SpustOdchylky", QStringLiteral("&Mezní odchylky..."));
    L.SpustOdchylky->setCheckable(true);
    L.SpustInfOkno = Vypnuta("SpustInfOkno", QStringLiteral("&Informační okno (zap/vyp)"));
    L.SpustInfOkno->setCheckable(true);

    L.UlozNastaveni = Akce("UlozNastaveni", QStringLiteral("&Ulož nastavení..."));
    connect(L.UlozNastaveni, &QAction::triggered, this, &TMainForm::UlozNastaveniExecute);
    L.NactiNastaveni = Akce("NactiNastaveni", QStringLiteral("&Načti nastavení..."));
    connect(L.NactiNastaveni, &QAction::triggered, this, &TMainForm::NactiNastaveniExecute);

    L.SpustZARN = Akce("SpustZARN", QStringLiteral("&ZARNw..."));
    L.NapTemata = Akce("NapTemata", QStringLiteral("&Témata nápovědy"));
    L.NapPopis = Akce("NapPopis", QStringLiteral("Popis změn a nových funkcí"));
    L.NapAktStav = Akce("NapAktStav", QStringLiteral("Aktuální stav programů"));
    L.NapKontakt = Akce("NapKontakt", QStringLiteral("&Kontakt na podporu"));
    L.NapPodpora = Akce("NapPodpora", QStringLiteral("&Vzdálená podpora"));
    L.NapAktualizace = Akce("NapAktualizace", QStringLiteral("Zjistit poslední verzi"));
    L.NapAbout = Akce("NapAbout", QStringLiteral("&O programu..."));
    PripojNastrojeANapovedu();

    L.Vypocti = Akce("Vypocti", QStringLiteral("&Vypočti"));
    L.Vypocti->setToolTip(QStringLiteral("Vypočti výsledky"));
    L.Vypocti->setStatusTip(QStringLiteral("Spuštění výpočtu výsledků"));
    connect(L.Vypocti, &QAction::triggered, this, &TMainForm::VypoctiExecute);

    L.OknaKaskada = Akce("OknaKaskada", QStringLiteral("&Kaskáda"));
    // Cascading is left to QMdiArea, while both ways of tiling go through Dlazdice, which computes
    // the rectangles itself.
    connect(L.OknaKaskada, &QAction::triggered, m_MdiArea, &QMdiArea::cascadeSubWindows);
    L.OknaNadSebe = Akce("OknaNadSebe", QStringLiteral("&Nad sebe"));
    connect(L.OknaNadSebe, &QAction::triggered, this, [this] { Dlazdice(true); });
    L.OknaVedleSebe = Akce("OknaVedleSebe", QStringLiteral("&Vedle sebe"));
    connect(L.OknaVedleSebe, &QAction::triggered, this, [this] { Dlazdice(false); });
    L.WindowArrange1 = Akce("WindowArrange1", QStringLiteral("&Uspořádat"));
    connect(L.WindowArrange1, &QAction::triggered, this, &TMainForm::UsporadejIkony);
    L.WindowMinimizeAll1 = Akce("WindowMinimizeAll1", QStringLiteral("&Minimize All"));
    // Hidden windows are skipped because showMinimized would make them visible again.
    connect(L.WindowMinimizeAll1, &QAction::triggered, this, [this] {
        for (QMdiSubWindow* Okno : m_MdiArea->subWindowList())
            if (!Okno->isHidden()) Okno->showMinimized();
    });

    L.Konec = Akce("Konec", QStringLiteral("&Konec"));
    L.Konec->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Goes through close() and so through closeEvent, where the children may refuse; quitting the
    // application directly would bypass their save questions.
    connect(L.Konec, &QAction::triggered, this, &QWidget::close);

    L.Filtr = Akce("Filtr", QStringLiteral("&Filtrovat díly"));
    L.Filtr->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    L.Filtr->setCheckable(true);
    L.Filtr->setChecked(FiltrDilu);
    // The click has already flipped the check mark of this checkable action, so it is set again
    // from FiltrDilu, the state that counts. Setting it does not emit triggered, so the handler is
    // not entered twice.
    connect(L.Filtr, &QAction::triggered, this, [this] {
        GlobSoubor->PrepniFiltr();
        ActionListKVZ.Filtr->setChecked(FiltrDilu);
        platform::postGridRefresh();
    });

    L.Vazby = Akce("Vazby", QStringLiteral("&Propojení dílů na příslušné parcely"));
    L.Vazby->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    L.Vazby->setCheckable(true);
    L.Vazby->setChecked(VazbyDilu);
    // VazbyDilu holds the state and the check mark is copied from it, so the two cannot drift
    // apart through a click.
    connect(L.Vazby, &QAction::triggered, this, [this] {
        VazbyDilu = !VazbyDilu;
        ActionListKVZ.Vazby->setChecked(VazbyDilu);
    });

    L.Zvetsit = Akce("Zvetsit", QStringLiteral("Zvětšit zobrazení"));
    // No limit is tested here or in the next command; NastavZvetseni raises a value that is too
    // small.
    connect(L.Zvetsit, &QAction::triggered, this, [this] { NastavZvetseni(m_Zvetseni + KrokZvetseni); });
    L.Zmensit = Akce("Zmensit", QStringLiteral("Zmenšit zobrazení"));
    connect(L.Zmensit, &QAction::triggered, this, [this] { NastavZvetseni(m_Zvetseni - KrokZvetseni); });
    L.ZvetsitIkony = Akce("ZvetsitIkony", QStringLiteral("Zvětšit ikony"));
    // Grows by half and rounds: 16 becomes 24, then 36. The new size is computed from the current
    // one, so rounding carries over into the next step.
    connect(L.ZvetsitIkony, &QAction::triggered, this,
            [this] { NastavVelikostIkon(static_cast<int>(std::lround(m_VelikostIkon * 1.5))); });
    L.ZmensitIkony = Akce("ZmensitIkony", QStringLiteral("Zmenšit ikony"));
    connect(L.ZmensitIkony, &QAction::triggered, this, [this] {
        // The lower limit is applied here, not in NastavVelikostIkon: 24 shrinks to 16, and 16
        // would give 11 but is raised back to 16.
        NastavVelikostIkon(std::max(NejmensiIkony, static_cast<int>(std::lround(m_VelikostIkon / 1.5))));
    });

    // Icons of the shared collection.
    const std::pair<QAction*, const char*> Ikony[] = {
        {L.OknoVstupniData, "49-rad_ed"},
        {L.OknoVysledky, "23-Vysledky"},
        {L.VyslPrepni, "23-Vysledky"},
        {L.EditParcely, "22-Parcely"},
        {L.SpustZPMZ, "34-Zpmz"},
        {L.SpustZadost, "39-Zadost"},
        {L.SpustVytRaz, "45-VytRaz"},
        {L.OknaKaskada, "18-Cascade Windows_n"},
        {L.OknaNadSebe, "17-Tile Windows Horizontally_n"},
        {L.OknaVedleSebe, "16-Tile Windows Vertically"},
        {L.Konec, "05-close"},
        {L.Filtr, "20-Filtr"},
        {L.Vazby, "21-Vazby"},
        {L.Zvetsit, "58-Zoom In_n"},
        {L.Zmensit, "59-Zoom Out_n"},
        {L.Zobrazeni, "71-Monitor-Wrench_n"},
        {L.PRG, "38-Options Gear and Wrench 2_n"},
        {L.SpustInfOkno, "73-Information_n"},
        {L.SPI, "44-KN"},
        {L.SpustISKN3, "53-ISKN"},
        {L.Vypocti, "19-Run"},
        {L.SpustZARN, "43-ZarnW"},
        {L.NapTemata, "11-help"},
        {L.NapPopis, "72-Bullet List Document-Info_n"},
        {L.NapAktStav, "67-Information-New_n"},
        {L.NapKontakt, "70-Telephone Handset Old-Email_n"},
        {L.NapPodpora, "69-Monitor-Lifesaver_n"},
        {L.NapAktualizace, "68-Cloud Storage-Down_n"},
    };
    // An action missing from the table gets no icon here and shows its text.
    for (const auto& [A, Ikona] : Ikony)
        A->setIcon(SbirkaIkon().Ikona(QLatin1String(Ikona)));

    // Shortcuts work whichever bar is shown.
    addActions(L.Vsechny());
}

// Makes one menu bar and one toolbar for each TBary value. The value cast to int is the index into
// the arrays, so the names must stand in the order of the enum. Input data's menus are filled
// here; some of them are later shared with other bars.
void TMainForm::VytvorBary()
{
    static constexpr const char* Jmena[PocetBaru] = {"VstData", "Vysl", "ZPMZ", "Zad", "Vyt"};
    auto* Nabidky = new QWidget(this);
    auto* Rozvrzeni = new QVBoxLayout(Nabidky);
    Rozvrzeni->setContentsMargins(0, 0, 0, 0);
    Rozvrzeni->setSpacing(0);
    for (int i = 0; i < PocetBaru; ++i) {
        auto* Menu = new QMenuBar(Nabidky);
        Menu->setObjectName(QStringLiteral("ActionMainMenuBar") + QLatin1String(Jmena[i]));
        // A native menu bar would leave the window on platforms that have a global menu, while
        // these bars must stay stacked inside it and be shown and hidden one by one.
        Menu->setNativeMenuBar(false);
        Rozvrzeni->addWidget(Menu);
        m_MenuBary[i] = Menu;

        auto* Nastroje = new QToolBar(this);
        Nastroje->setObjectName(QStringLiteral("ToolBar") + QLatin1String(Jmena[i]));
        addToolBar(Qt::TopToolBarArea, Nastroje);
        m_ToolBary[i] = Nastroje;
    }
    // QMainWindow has room for a single menu widget, so the stacked bars are wrapped in one
    // container, which the window then owns.
    setMenuWidget(Nabidky);

    const TActionListKVZ& L = ActionListKVZ;
    static constexpr const char* Titulky[PocetMenuVstData] = {"&Soubor", "&Editace",  "&Nastavení",
                                                              "&Okno",   "Nástro&je", "Nápo&věda"};
    // The titles are matched by index with TMenuVstData, as MenuVstData reads the array by the
    // enum's value. They hold Czech letters, hence the explicit UTF-8 conversion.
    QMenuBar* Bar = ActionMainMenuBar(TBary::VstData);
    for (int i = 0; i < PocetMenuVstData; ++i)
        m_MenuVstData[i] = Bar->addMenu(QString::fromUtf8(Titulky[i]));

    MenuVstData(TMenuVstData::Soubor)->addAction(L.Konec);

    QMenu* Nastaveni = MenuVstData(TMenuVstData::Nastaveni);
    // Filtr and the separator after it are anchors: PripojPametTextu inserts right after Filtr,
    // and PripojOpravneTexty and PripojDruhy insert before the menu's first separator. Moving
    // either shifts what those methods add later.
    Nastaveni->addAction(L.Vazby);
    Nastaveni->addAction(L.Filtr);
    Nastaveni->addSeparator();
    Nastaveni->addAction(L.PRG);
    Nastaveni->addAction(L.Zobrazeni);
    Nastaveni->addSeparator();
    Nastaveni->addActions({L.UlozNastaveni, L.NactiNastaveni});

    // A second copy of the tools menu, under the same title, for the bar that must not offer the
    // planimeter. ObnovNastroje fills both, and MenuNastroju chooses between them.
    m_NastrojeBezPlanimetru = new QMenu(MenuVstData(TMenuVstData::Nastroje)->title(), this);
    m_NastrojeBezPlanimetru->setObjectName(QStringLiteral("NastrojeBezPlanimetru"));
    ObnovNastroje();

    QMenu* Napoveda = MenuVstData(TMenuVstData::Napoveda);
    Napoveda->addActions({L.NapTemata, L.NapPopis, L.NapAktStav, L.NapKontakt, L.NapPodpora});
    Napoveda->addSeparator();
    Napoveda->addActions({L.NapAktualizace, L.NapAbout});

    QMenu* Okno = MenuVstData(TMenuVstData::Okno);
    Okno->addAction(L.OknaKaskada);
    Okno->addAction(L.OknaNadSebe);
    // PripojSdileneAkce looks for this action to place the next-window command right behind it.
    Okno->addAction(L.OknaVedleSebe);
    Okno->addSeparator();
    Okno->addActions({L.OknoVstupniData, L.OknoVysledky, L.SpustZPMZ, L.SpustZadost, L.SpustVytRaz});
    // The window list is appended behind the fixed items, so nothing fixed should be added to this
    // menu's end once it has been opened.
    PripojSeznamOken(Okno);

    QToolBar* Lista = ToolBar(TBary::VstData);
    Lista->addAction(L.Filtr);
    Lista->addAction(L.Vazby);
    // widgetForAction returns the button that the toolbar made for the action, so the name can be
    // set only after addAction.
    Lista->widgetForAction(L.Filtr)->setObjectName(QStringLiteral("ButtonFiltr"));
    Lista->widgetForAction(L.Vazby)->setObjectName(QStringLiteral("ButtonVazby"));
    Lista->addSeparator();
    Lista->addAction(L.Vypocti);
    ToolBar(TBary::Vysl)->addAction(L.Vypocti);
    // Comes after the loop above because it ends in OsetriToolbary, which goes through all the
    // toolbars.
    VytvorZoomVysledku();
}

void TMainForm::VytvorZoomVysledku()
{
    // They wait off the bar until the results window puts its zoom buttons there.
    QToolBar* Bar = ToolBar(TBary::Vysl);
    m_LabelZoom = new QLabel(QStringLiteral(" 100%"), Bar);
    m_LabelZoom->setObjectName(QStringLiteral("LabelZoom"));
    m_LabelZoom->setAlignment(Qt::AlignCenter);
    // Room for a three-digit zoom is reserved in advance, so the buttons to the right do not shift
    // when the text goes from 75% to 100%.
    m_LabelZoom->setMinimumWidth(m_LabelZoom->fontMetrics().horizontalAdvance(QStringLiteral(" 400% ")));
    m_LabelZoom->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal; eventFilter watches for the mouse release instead.
    m_LabelZoom->installEventFilter(this);
    m_LabelZoom->hide();
    m_UpDown2 = new TUpDown(Bar);
    m_UpDown2->setObjectName(QStringLiteral("UpDown2"));
    m_UpDown2->hide();
    // The arrows send 1 or -1, so a click changes the zoom by 10 or -10 percentage points.
    connect(m_UpDown2, &TUpDown::Klik, this,
            [this](int Smer) { ZmenZoomVysledku(Smer * KrokZoomuVysledku); });

    m_PopupMenu1 = new QMenu(this);
    m_PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const int Tag : ZoomyVysledku) {
        QAction* A = m_PopupMenu1->addAction(QString::number(Tag) + QLatin1Char('%'));
        A->setProperty("Tag", Tag);
        // The item sets the zoom: it passes its value minus the table's current one.
        connect(A, &QAction::triggered, this, [this, Tag] {
            // ZmenZoomVysledku takes a difference: with the table at 75 %, the item 150 passes 75
            // and the item 50 passes -25. Without a results window or a current grid there is
            // nothing to subtract from, and the item does nothing.
            if (Vysledky && Vysledky->AktGrid) ZmenZoomVysledku(Tag - Vysledky->AktGrid->Zoom());
        });
    }
    OsetriToolbary();
}

// Makes the fixed panels: 0 takes the status tips from event(), 1 the name of the active document,
// and 2 is emptied whenever the active child changes.
void TMainForm::VytvorStavovyRadek()
{
    QStatusBar* Radek = statusBar();
    Radek->setObjectName(QStringLiteral("StatusBar"));
    for (int i = 0; i < int(m_Panely.size()); ++i) {
        auto* Panel = new QLabel(Radek);
        Panel->setFixedWidth(SirkyPanelu[i]);
        Radek->addWidget(Panel);
        m_Panely[i] = Panel;
    }
}

// Prepares paths, the base font, the document and the stored settings. It needs the actions to
// exist, because CtiINI takes their check marks as defaults and sets them again.
void TMainForm::FormCreate()
{
    // applicationDirPath ends without a slash; it is added once here so that names can simply be
    // appended, as with the help folder below.
    CestaProgramu = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // The snapshot of the settings dialogs lives in the user's private folder, not the shared temp.
    PomocnyINI = platform::privateFile(QStringLiteral("KVZPom.INI"));
    platform::NastavSlozkuNapovedy(CestaProgramu + QStringLiteral("help/"));
    CheckHelpIsLocal();
    setWindowTitle(QStringLiteral("Katimor ") + QLatin1String(VerzeProgramu));
    // The starting font and its size are kept as the base of the zoom. NastavZvetseni computes
    // from them each time, not from the current font, so repeated zooming does not pile up
    // rounding, and FormDestroy puts this font back.
    m_Zvetseni = 100000;
    m_VychoziPismo = QApplication::font();
    // pointSizeF is -1 for a font whose size was given in pixels; the pixel size is the base then.
    // NastavZvetseni repeats the same test to know which unit this number is in.
    m_VychVelikostFontu =
        m_VychoziPismo.pointSizeF() > 0 ? m_VychoziPismo.pointSizeF() : qreal(m_VychoziPismo.pixelSize());
    m_Soubor.Vytvor();
    PreberStareNastaveni();
    // Runs after PreberStareNastaveni, so whatever that call brings into the settings is there to
    // be read.
    CtiINI(Klic());
    SpustitPriKonci.clear();
    InstalujZkratky();
    // The window starts without bars; the first UkazBary, at the latest from FormShow when no
    // child is active, brings up a pair.
    HideAll();
}

// ---------------------------------------------------------------- destruction

TMainForm::~TMainForm()
{
    // Runs while the members are still alive, since it deletes the children, reads the action
    // states and releases the document.
    FormDestroy();
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormDestroy()
{
    // The children go first and keep their own settings, as every other window is gone
    // before the main window when the program ends.
    qDeleteAll(m_MdiArea->subWindowList());
    // This runs inside the destructor, where an escaping exception would end the program at once.
    // A failure to store the settings is therefore reported, and the clean-up goes on.
    try {
        UlozINI(Klic());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    // The help pages are open in the browser: there is no help viewer of ours to close.
    m_Soubor.Uvolni();
    // Comes after the settings are stored and the document is released, so whatever it starts does
    // not run ahead of that work.
    SpustInstalatorPriKonci();
    // The zoom belongs to this window; the application's font goes back with it.
    if (m_Zvetseni != 100000) QApplication::setFont(m_VychoziPismo);
}

// ---------------------------------------------------------------- bars

void TMainForm::HideAll()
{
    m_MujFormTabsBar1->hide();
    for (QToolBar* Bar : m_ToolBary)
        Bar->hide();
    for (QMenuBar* Bar : m_MenuBary)
        Bar->hide();
}

// Hides everything first and then shows one pair, so it does not need to know what was visible.
// The lock spares the user the moment without bars.
void TMainForm::UkazBary(TBary Bary)
{
    const TZamekKresleni Zamek(this);
    HideAll();
    ActionMainMenuBar(Bary)->show();
    ToolBar(Bary)->show();
    m_MujFormTabsBar1->show();
}

// The enum's value is the array index; the arrays are filled in VytvorBary, so this and the two
// accessors below are of use only after it.
QMenuBar* TMainForm::ActionMainMenuBar(TBary Bary) const
{
    return m_MenuBary[static_cast<int>(Bary)];
}

QToolBar* TMainForm::ToolBar(TBary Bary) const
{
    return m_ToolBary[static_cast<int>(Bary)];
}

QMenu* TMainForm::MenuVstData(TMenuVstData Menu) const
{
    return m_MenuVstData[static_cast<int>(Menu)];
}

void TMainForm::PripojSdileneAkce(TDataModule1& Modul)
{
    // Konec is this window's own action already (the module shares it).
    QMenu* Editace = MenuVstData(TMenuVstData::Editace);
    // value(0) gives null for an empty menu, and inserting before null appends, so the three
    // commands come first whether or not the menu already has items.
    Editace->insertActions(Editace->actions().value(0), {Modul.EditCut1, Modul.EditCopy1, Modul.EditPaste1});

    QMenu* Okno = MenuVstData(TMenuVstData::Okno);
    const QList<QAction*> Polozky = Okno->actions();
    // Inserts before the item that follows OknaVedleSebe. If that were the last item, value()
    // would give null and the command would be appended.
    Okno->insertAction(Polozky.value(Polozky.indexOf(ActionListKVZ.OknaVedleSebe) + 1), Modul.OknoDalsi);

    // Added to the window as well, so that their shortcuts work while the menu bar holding them is
    // hidden.
    addActions({Modul.EditCut1, Modul.EditCopy1, Modul.EditPaste1, Modul.OknoDalsi});
    // The module may arrive after the sizes were set, and the setters skip it while DataModule1 is
    // null, so it is given the current sizes here.
    Modul.SVGIconVirtualImageList1.NastavVelikost(m_VelikostIkon);
    Modul.SVGIconVirtualImageList2.NastavVelikost(VelikostIkon2());
}

void TMainForm::PripojPametTextu(QAction* Akce)
{
    QMenu* Nastaveni = MenuVstData(TMenuVstData::Nastaveni);
    const QList<QAction*> Polozky = Nastaveni->actions();
    // Placed directly behind Filtr and thus still before the first separator, ahead of the actions
    // that are inserted at that separator.
    Nastaveni->insertAction(Polozky.value(Polozky.indexOf(ActionListKVZ.Filtr) + 1), Akce);
    addAction(Akce);
}

void TMainForm::PripojNastavZobrazeni(TNastavZobrazeni& Okno)
{
    ActionListKVZ.Zobrazeni->setEnabled(true);
    // The window is the receiver, so the connection disappears with it and a later click cannot
    // reach a destroyed object.
    connect(ActionListKVZ.Zobrazeni, &QAction::triggered, &Okno, &TNastavZobrazeni::Zobraz);
}

void TMainForm::PripojNastavPRG(TNastavPRG& Okno)
{
    ActionListKVZ.PRG->setEnabled(true);
    connect(ActionListKVZ.PRG, &QAction::triggered, &Okno, &TNastavPRG::Zobraz);
}

void TMainForm::PripojInfOkno(TInfOkno& Okno)
{
    ActionListKVZ.SpustInfOkno->setEnabled(true);
    // The window also serves as the connection's context object: the lambda holds a reference to
    // it, and Qt drops the connection when the window dies.
    connect(ActionListKVZ.SpustInfOkno, &QAction::triggered, &Okno, [this, &Okno] {
        Okno.Prepni();
        // The click has already toggled the mark by itself, so it is set from ZobrazitInfOkno,
        // which tells the state after Prepni.
        ActionListKVZ.SpustInfOkno->setChecked(ZobrazitInfOkno);
    });
}

void TMainForm::PripojOdchyl(TOdchyl& Okno)
{
    ActionListKVZ.SpustOdchylky->setEnabled(true);
    connect(ActionListKVZ.SpustOdchylky, &QAction::triggered, &Okno, [this, &Okno] {
        Okno.Prepni();
        // The mark follows ZobrazitOdchylky for the same reason as in PripojInfOkno.
        ActionListKVZ.SpustOdchylky->setChecked(ZobrazitOdchylky);
    });
}

void TMainForm::PripojFormISKN3(QDialog& Okno)
{
    ActionListKVZ.SpustISKN->setEnabled(true);
    // exec() is modal, so the main window waits until the dialog is finished.
    connect(ActionListKVZ.SpustISKN, &QAction::triggered, &Okno, [&Okno] { Okno.exec(); });
}

void TMainForm::PripojFormKN_CUZK(QWidget& Okno)
{
    ActionListKVZ.SpustNahlizeni->setEnabled(true);
    // The window is not modal and may already be open behind others, so it is raised and activated
    // as well as shown.
    connect(ActionListKVZ.SpustNahlizeni, &QAction::triggered, &Okno, [&Okno] {
        Okno.show();
        Okno.raise();
        Okno.activateWindow();
    });
}

void TMainForm::PripojVyberKU(QDialog& Okno)
{
    ActionListKVZ.SeznamKU->setEnabled(true);
    connect(ActionListKVZ.SeznamKU, &QAction::triggered, &Okno, [&Okno] { Okno.exec(); });
}

void TMainForm::PripojOpravneTexty(QAction* Akce)
{
    // After the text memory, before the program settings.
    QMenu* Nastaveni = MenuVstData(TMenuVstData::Nastaveni);
    Nastaveni->insertAction(PrvniOddelovac(*Nastaveni), Akce);
    addAction(Akce);
}

void TMainForm::PripojDruhy(QAction* Akce)
{
    // After the correction texts, before the program settings.
    QMenu* Nastaveni = MenuVstData(TMenuVstData::Nastaveni);
    Nastaveni->insertAction(PrvniOddelovac(*Nastaveni), Akce);
    addAction(Akce);
}

// Only remembers the action and rebuilds the menus. Its place is fixed by ObnovNastroje and does
// not depend on whether the wizard or the planimeter is connected first.
void TMainForm::PripojPruvodce(QAction* Akce)
{
    m_AkcePruvodce = Akce;
    ObnovNastroje();
}

void TMainForm::PripojPlanimetr(QAction* Akce)
{
    m_AkcePlanimetr = Akce;
    ObnovNastroje();
    // Its shortcut works whichever bar is shown.
    addAction(Akce);
}

// Refills both tools menus from scratch, so it may run at any time and as often as needed.
// Optional actions are left out until they have been connected; the planimeter goes only into the
// full menu.
void TMainForm::ObnovNastroje()
{
    const TActionListKVZ& L = ActionListKVZ;
    for (QMenu* Menu : {MenuVstData(TMenuVstData::Nastroje), m_NastrojeBezPlanimetru}) {
        // clear() deletes only the actions that the menu owns, here the separators. The commands
        // belong to other objects and survive to be added again.
        Menu->clear();
        Menu->addActions({L.SpustZARN, L.SpustISKN, L.PisemnyOperat, L.SpustNahlizeni});
        Menu->addSeparator();
        Menu->addActions({L.SeznamKU, L.SpustOdchylky, L.SpustInfOkno});
        if (m_AkcePruvodce) Menu->addAction(m_AkcePruvodce);
    }
    if (m_AkcePlanimetr) MenuVstData(TMenuVstData::Nastroje)->addAction(m_AkcePlanimetr);
}

// The Zad bar gets the menu without the planimeter; the other bars share the full one.
QMenu* TMainForm::MenuNastroju(TBary Bary) const
{
    return Bary == TBary::Zad ? m_NastrojeBezPlanimetru : MenuVstData(TMenuVstData::Nastroje);
}

// The bars receive the same menu objects, not copies, so a later ObnovNastroje shows in each of
// them. The two menus are appended, so a bar's own menus have to be added before this call if they
// are to stand to the left.
void TMainForm::PridejNastrojeANapovedu(TBary Bary)
{
    QMenuBar* Bar = ActionMainMenuBar(Bary);
    Bar->addMenu(MenuNastroju(Bary));
    Bar->addMenu(MenuVstData(TMenuVstData::Napoveda));
}

void TMainForm::PripojVysledky(TVysledky& Okno)
{
    const TAkceVysledky& A = Okno.Akce;
    // The results' layout and printer settings open the settings menu of the input data.
    QMenu* Nastaveni = MenuVstData(TMenuVstData::Nastaveni);
    Nastaveni->insertActions(Nastaveni->actions().value(0), {A.VyslNastav, A.NastavTisk});

    // The results' bar shares the tools and help menus.
    PridejNastrojeANapovedu(TBary::Vysl);

    // The label and the arrows right after the zoom buttons (once, however often this runs).
    QToolBar* Nastroje = ToolBar(TBary::Vysl);
    const QList<QAction*> Tlacitka = Nastroje->actions();
    // insertWidget wraps a widget in an action of its own, so the label is found by asking for the
    // widget behind each action.
    const bool UzTam = std::any_of(Tlacitka.begin(), Tlacitka.end(),
                                   [&](QAction* T) { return Nastroje->widgetForAction(T) == m_LabelZoom; });
    if (!UzTam) {
        // Both widgets are inserted before the action that follows the zoom-in button, the label
        // first, so the arrows end up to its right. If the button is not on the bar, or is the
        // last one, Pred is null and both are appended.
        const qsizetype Zvetsit = Tlacitka.indexOf(A.VyslZvetsit);
        QAction* Pred = Zvetsit >= 0 ? Tlacitka.value(Zvetsit + 1) : nullptr;
        // Hidden while they waited, so their items would start hidden too.
        Nastroje->insertWidget(Pred, m_LabelZoom)->setVisible(true);
        Nastroje->insertWidget(Pred, m_UpDown2)->setVisible(true);
    }
    ObnovZoomVysledku(Okno);
}

// The list is rebuilt each time the menu is about to open, so it needs no notice of windows being
// opened, closed, renamed or activated.
void TMainForm::PripojSeznamOken(QMenu* Menu)
{
    connect(Menu, &QMenu::aboutToShow, this, [this, Menu] { ObnovSeznamOken(Menu); });
}

void TMainForm::ObnovSeznamOken(QMenu* Menu)
{
    // actions() returns a copy of the list, so deleting items during the loop is harmless to it; a
    // deleted action also leaves the menu by itself.
    for (QAction* A : Menu->actions()) {
        if (A->property(SeznamOkenVlastnost).toBool()) delete A;
    }
    const QList<QMdiSubWindow*> Okna = m_MdiArea->subWindowList();
    int Cislo = 0;
    for (QMdiSubWindow* Okno : Okna) {
        if (Okno->isHidden()) continue;
        // The separator comes with the first visible window, so with none the menu does not end in
        // a bare line.
        if (Cislo == 0) Menu->addSeparator()->setProperty(SeznamOkenVlastnost, true);
        ++Cislo;
        // The first nine windows get the keys 1 to 9. The title is filled in last, so a "%1"
        // inside it is not taken for a placeholder.
        QAction* A = Menu->addAction(QStringLiteral("&%1 %2").arg(Cislo).arg(Okno->windowTitle()));
        A->setProperty(SeznamOkenVlastnost, true);
        A->setCheckable(true);
        A->setChecked(Okno == m_MdiArea->currentSubWindow());
        // The item lives until the next opening of the menu, while its window may be deleted
        // sooner; the guarded pointer then turns null and the click does nothing.
        const QPointer<QMdiSubWindow> Cil(Okno);
        connect(A, &QAction::triggered, this, [this, Cil] {
            if (Cil) m_MdiArea->setActiveSubWindow(Cil);
        });
    }
}

// ---------------------------------------------------------------- zoom and icons

void TMainForm::NastavZvetseni(int NoveZvetseni)
{
    // Zooming out at 80000 asks for 70000, is raised to 80000, equals the current zoom and ends
    // here without new fonts or a signal. There is no upper limit.
    NoveZvetseni = std::max(NoveZvetseni, NejmensiZvetseni);
    if (NoveZvetseni == m_Zvetseni) return;
    {
        const TZamekKresleni Zamek(this);
        // Fonts carry the zoom: every window's layout follows the application font.
        QFont Pismo = m_VychoziPismo;
        // A base of 10 at a zoom of 120000 gives 12, in the unit that the base font uses. Pixel
        // sizes must be whole, so they are rounded and kept at 1 or more.
        const qreal Velikost = m_VychVelikostFontu * NoveZvetseni / 100000.0;
        if (m_VychoziPismo.pointSizeF() > 0)
            Pismo.setPointSizeF(Velikost);
        else
            Pismo.setPixelSize(std::max(1, qRound(Velikost)));
        QApplication::setFont(Pismo);
        // Has to be stored before the icon size is set, because VelikostIkon2 reads this member.
        m_Zvetseni = NoveZvetseni;
        if (DataModule1) DataModule1->SVGIconVirtualImageList2.NastavVelikost(VelikostIkon2());
        OsetriToolbary();
        if (Vysledky) Vysledky->NastavZoom(0);
    }
    // Emitted outside the block, when the lock has already restored drawing and the new zoom is
    // fully in place for the receivers.
    emit ZvetseniZmeneno(m_Zvetseni);
}

// Icons of the second list are 22 pixels at the normal zoom and scale with it: 80000 gives 17.6,
// rounded to 18, and 150000 gives 33.
int TMainForm::VelikostIkon2() const
{
    return qRound(m_Zvetseni * 22 / 100000.0);
}

// Sets the toolbar icon size, which is independent of the window zoom. The value is taken as it
// comes, so callers keep the lower limit; the image list is skipped while the data module does not
// exist yet, and PripojSdileneAkce catches up on it.
void TMainForm::NastavVelikostIkon(int NovaVelikost)
{
    m_VelikostIkon = NovaVelikost;
    if (DataModule1) DataModule1->SVGIconVirtualImageList1.NastavVelikost(NovaVelikost);
    OsetriToolbary();
}

// Fits the bars to m_VelikostIkon. The arrows are two thirds of the icon wide but at least 12, and
// 6 pixels taller: for icons of 16 they take 12 by 22, for icons of 24 they take 16 by 30.
void TMainForm::OsetriToolbary()
{
    for (QToolBar* Bar : m_ToolBary)
        Bar->setIconSize(QSize(m_VelikostIkon, m_VelikostIkon));
    // The two arrows fit the height of a button.
    if (m_UpDown2) m_UpDown2->setFixedSize(std::max(12, m_VelikostIkon * 2 / 3), m_VelikostIkon + 6);
}

// ---------------------------------------------------------------- help and settings

bool TMainForm::CheckHelpIsLocal() const
{
    // The help is installed with the program on a local disk, so there is nothing to copy;
    // a folder that is not there is simply missing.
    return QFileInfo(platform::SlozkaNapovedy()).isDir();
}

// Writes the window's state under the sections and keys that CtiINI reads. An error in storing is
// not handled here; FormDestroy catches SettingsError.
void TMainForm::UlozINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    const QString Kvz = QStringLiteral("Kvz");
    Store->writeInteger(Kvz, QStringLiteral("VerzeINI"), 1);
    UlozPoziciOkna(*this, *Store, Kvz);
    Store->writeBool(Kvz, QStringLiteral("Vazby"), ActionListKVZ.Vazby->isChecked());
    Store->writeBool(Kvz, QStringLiteral("Filtr"), ActionListKVZ.Filtr->isChecked());
    Store->writeBool(Kvz, QStringLiteral("InfoOkno"), ZobrazitInfOkno);
    Store->writeBool(Kvz, QStringLiteral("Odchylky"), ZobrazitOdchylky);
    // The version that ran last; CtiINI reads it at the next start and FormShow compares it with
    // the running one.
    Store->writeString(QStringLiteral("KVZ"), QStringLiteral("PoslPustVerze"), QLatin1String(VerzeProgramu));
    try {
        Store->writeString(Kvz, QStringLiteral("PrinterName"), platform::currentPrinterName());
    } catch (const std::exception&) {
        // The printer is a convenience; the other settings are kept without it.
    }
    // Stands after the printer's own try block, so a failure to get the printer's name does not
    // keep the other values from being written out.
    Store->flush();
}

// Loads what UlozINI stored. The present window size and check marks serve as defaults, so a
// missing key changes nothing, except that the two tool windows default to shown.
void TMainForm::CtiINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    const QString Kvz = QStringLiteral("Kvz");
    // A stored size that the size rule refuses leaves the window's size as it is; one that it
    // takes is raised to the least size, which the window keeps also when the user resizes it.
    const QSize Ulozena(Store->readInteger(Kvz, QStringLiteral("Sirka"), width()),
                        Store->readInteger(Kvz, QStringLiteral("Vyska"), height()));
    CtiPoziciOkna(*this, *Store, Kvz, !FormCanResize(Ulozena));
    // Both the global flag and the check mark are set, because the command's handler later flips
    // the flag and copies it into the mark.
    VazbyDilu = Store->readBool(Kvz, QStringLiteral("Vazby"), ActionListKVZ.Vazby->isChecked());
    ActionListKVZ.Vazby->setChecked(VazbyDilu);
    FiltrDilu = Store->readBool(Kvz, QStringLiteral("Filtr"), ActionListKVZ.Filtr->isChecked());
    ActionListKVZ.Filtr->setChecked(FiltrDilu);
    ZobrazitInfOkno = Store->readBool(Kvz, QStringLiteral("InfoOkno"), true);
    ZobrazitOdchylky = Store->readBool(Kvz, QStringLiteral("Odchylky"), true);
    m_PosledniPustenaVerze =
        Store->readString(QStringLiteral("KVZ"), QStringLiteral("PoslPustVerze"), QStringLiteral("15"));
    try {
        const QString Tiskarna = Store->readString(Kvz, QStringLiteral("PrinterName"));
        // An empty name or a printer that is no longer installed leaves the current selection
        // untouched.
        if (!Tiskarna.isEmpty() && platform::isPrinterInstalled(Tiskarna)) platform::selectPrinter(Tiskarna);
    } catch (const std::exception&) {
        // A printer that cannot be chosen leaves the current one.
    }
}

// ---------------------------------------------------------------- status bar and hooks

void TMainForm::NastavTextPanelu(int Panel, const QString& Text)
{
    QLabel* Cil = m_Panely.at(Panel);
    // Called on each idle pass, so an unchanged text is not set again.
    if (Cil->text() != Text) Cil->setText(Text);
}

QString TMainForm::TextPanelu(int Panel) const
{
    return m_Panely.at(Panel)->text();
}

// Status tips go to panel 0. Passed on to QMainWindow, a tip would become a temporary message of
// the status bar and cover the panels. An empty tip, sent when the pointer leaves an item, clears
// the panel.
bool TMainForm::event(QEvent* Udalost)
{
    if (Udalost->type() == QEvent::StatusTip) {
        NastavTextPanelu(0, static_cast<QStatusTipEvent*>(Udalost)->tip());
        return true;
    }
    return QMainWindow::event(Udalost);
}

void TMainForm::ApplicationEvents1Idle()
{
    // The check marks follow the windows also when they are closed by their own close box.
    ActionListKVZ.SpustInfOkno->setChecked(ZobrazitInfOkno);
    // This runs very often, each time the event loop is about to wait, so anything costly below is
    // done only when the active child has changed.
    ActionListKVZ.SpustOdchylky->setChecked(ZobrazitOdchylky);
    QMdiSubWindow* Aktivni = m_MdiArea->currentSubWindow();
    if (Aktivni != FPreviousMDIChild) {
        // Remembered before acting on the change, so that if the steps below lead to another idle
        // pass, it does not take the same change as new.
        FPreviousMDIChild = Aktivni;
        // Without an active child the program keeps the menu of its main child, so it can
        // always be closed and zoomed.
        if (!Aktivni) UkazBary(TBary::VstData);
        // A maximised child that comes to the front lays itself out again.
        if (Aktivni && Aktivni->isMaximized() && Aktivni->widget()) {
            // The event carries the same size as old and new: nothing is resized, but the child's
            // resize handling runs once more.
            QWidget* Obsah = Aktivni->widget();
            QResizeEvent Zmena(Obsah->size(), Obsah->size());
            QCoreApplication::sendEvent(Obsah, &Zmena);
        }
    }
    // The text in panel 2 belongs to the previous child, so it is emptied as soon as another one,
    // or none, is active.
    if (Aktivni != OldMDIChild) {
        OldMDIChild = Aktivni;
        NastavTextPanelu(2, QString());
    }
    // The rest concerns documents only. With no active child, or one of another type, the pass
    // ends here and panel 1 keeps its last text.
    auto* Dokument = Aktivni ? dynamic_cast<TMdiDokument*>(Aktivni->widget()) : nullptr;
    if (!Dokument) return;
    NastavTextPanelu(1, Dokument->JmenoDokumentu() +
                            (Dokument->DokumentZmenen() ? QStringLiteral(" (změna)") : QString()));
    Dokument->PriNecinnosti();
    // Keeps the label right also when the zoom or the current grid changes without passing through
    // ZmenZoomVysledku.
    if (const auto* Okno = dynamic_cast<const TVysledky*>(Dokument)) ObnovZoomVysledku(*Okno);
}

// ---------------------------------------------------------------- zoom of the results

void TMainForm::ZmenZoomVysledku(int Zmena)
{
    if (!Vysledky) return;
    Vysledky->NastavZoom(Zmena);
    // The label is read back from the grid, so it shows the zoom that was really set, even if it
    // differs from the one asked for.
    ObnovZoomVysledku(*Vysledky);
}

void TMainForm::ObnovZoomVysledku(const TVysledky& Okno)
{
    // Without a current grid there is no zoom to show, and the label keeps its last text.
    if (Okno.AktGrid) {
        const QString Text = QStringLiteral(" %1%").arg(Okno.AktGrid->Zoom());
        if (m_LabelZoom->text() != Text) m_LabelZoom->setText(Text);
    }
    // The descriptive field has no zoom.
    const bool Tabulka = Okno.AktualniStrana() != TVysledky::StranaPopPol;
    m_LabelZoom->setEnabled(Tabulka);
    m_UpDown2->setEnabled(Tabulka);
}

bool TMainForm::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    // A click on the zoom label offers the fixed zooms under its lower left corner.
    if (Objekt == m_LabelZoom && Udalost->type() == QEvent::MouseButtonRelease) {
        const auto* Mys = static_cast<QMouseEvent*>(Udalost);
        // A release away from the label, after a press that began on it, does not count as a
        // click.
        if (Mys->button() == Qt::LeftButton && m_LabelZoom->rect().contains(Mys->position().toPoint())) {
            m_PopupMenu1->popup(m_LabelZoom->mapToGlobal(QPoint(0, m_LabelZoom->height())));
            return true;
        }
    }
    return QMainWindow::eventFilter(Objekt, Udalost);
}

// ---------------------------------------------------------------- showing and closing

void TMainForm::showEvent(QShowEvent* Udalost)
{
    QMainWindow::showEvent(Udalost);
    // Show events come again, for example after the window was hidden, but the start-up work must
    // run once.
    if (m_Zobrazeno) return;
    m_Zobrazeno = true;
    // After the window is on screen, so the command line may open dialogs over it.
    QMetaObject::invokeMethod(this, &TMainForm::FormShow, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- the compute command

void TMainForm::VypoctiExecute()
{
    // Not again while a run waits on one of its questions.
    if (!GlobSoubor || !Vysledky || !VstData || VstData->BeziVypocet()) return;
    TVysledky& v = *Vysledky;
    // A false result ends the command before the page, the folder or the name of the results is
    // touched.
    if (!v.ZalozNoveVysl()) return;
    v.UkazStranu(TVysledky::StranaPopPol);
    // The new results take the document's folder, and their name is derived from the document's
    // name.
    v.DirVysl = GlobSoubor->Dir;
    v.JmenoVysl = JmenoVysledku(GlobSoubor->Jmeno);
    {
        // Put back when the run ends, also by an error.
        const TRezimVypoctu rezim(*GlobSoubor, TabulkyVysledku(), ParametryVysledku(),
                                  VstData->GlobCisloLM->text(), VstData->GlobCisloLMPoz->text());
        // Runs inside the block so that the computing mode has ended before the page is chosen
        // below.
        VstData->Vypocti();
    }
    // The computation page is shown only if KontrolaPP succeeds; otherwise the user stays on the
    // descriptive field.
    v.UkazStranu(v.KontrolaPP() ? TVysledky::StranaVypocet : TVysledky::StranaPopPol);
    // An editor left open would write its old text into the new table.
    if (QWidget* f = QApplication::focusWidget(); f && v.GridVykaz->viewport()->isAncestorOf(f))
        v.GridVykaz->reset();
    v.UkazOkno();
    v.NactiLogo();
}

// Runs the compute command and writes the three result tables, one after another, into a single
// UTF-8 file. It returns false when there is no results window or the file cannot be written.
bool TMainForm::VypoctiDoSouboru(const QString& Soubor)
{
    VypoctiExecute();
    if (!Vysledky) return false;
    const QString text = VypisTabulky(Vysledky->GridVypocet->Tabulka(), QStringLiteral("Vyp")) +
                         VypisTabulky(Vysledky->GridVykaz->Tabulka(), QStringLiteral("Vyk")) +
                         VypisTabulky(Vysledky->GridBPEJ->Tabulka(), QStringLiteral("BPEJ"));
    // The writer returns an error text, so an empty one means success. Only then are the results
    // marked as unchanged.
    if (!platform::writeFileAtomically(Soubor, text.toUtf8()).isEmpty()) return false;
    VysledkyZmeneny = false;
    return true;
}

void TMainForm::FormShow()
{
    // Without an active child the program keeps the menu of its main child.
    if (!m_MdiArea->currentSubWindow()) UkazBary(TBary::VstData);
    // Placed before they are shown, so the tool windows appear at once in their final position
    // instead of jumping there.
    UmistiNastroje();
    if (ZobrazitInfOkno && InfOkno) InfOkno->show();
    if (ZobrazitOdchylky && Odchyl) Odchyl->show();
    if (m_PosledniPustenaVerze != QLatin1String(VerzeProgramu))
        platform::ZobrazTemaNapovedy(QStringLiteral("Historievvojeverz"));
    // The first argument is the program itself and is dropped.
    m_PrikazovaRadka.Zpracuj(QCoreApplication::arguments().mid(1));
    m_MujFormTabsBar1->ZmenaPoradi();
    if (Pruvod) Pruvod->UkazPriStartu();
    if (Aktualizace) Aktualizace->KontrolujVerzi(true);
}

// Finds places for the tool windows that have no position of their own yet. Okna and Velikosti are
// filled in step, and MistaNastroju returns the places in that same order, so the index joins
// window, size and place.
void TMainForm::UmistiNastroje()
{
    QList<QWidget*> Okna;
    QList<QSize> Velikosti;
    // Their frames are not there before they are first shown: the main window's stand in.
    const QSize Ramecek = frameGeometry().size() - size();
    const auto Pridej = [&](QWidget* Okno, bool VlastniMisto) {
        if (!Okno || VlastniMisto) return;
        // A window not yet shown may not have been laid out; activating its layout first makes
        // size() the real one.
        if (QLayout* Rozvrzeni = Okno->layout()) Rozvrzeni->activate();
        Okna.append(Okno);
        Velikosti.append(Okno->size() + Ramecek);
    };
    // A missing window is passed as null with false and skipped inside Pridej, so MaVlastniMisto
    // is never called on it.
    Pridej(InfOkno, InfOkno && InfOkno->MaVlastniMisto());
    Pridej(Odchyl, Odchyl && Odchyl->MaVlastniMisto());
    if (Okna.isEmpty()) return;
    // The main window's layout must be up to date too, because the top edge of the MDI area is
    // measured just below.
    if (QLayout* Rozvrzeni = layout()) Rozvrzeni->activate();
    const QScreen* Obrazovka = screen();
    const QRect Plocha = Obrazovka ? Obrazovka->availableGeometry() : QRect();
    const QList<QPoint> Mista =
        MistaNastroju(frameGeometry(), m_MdiArea->mapToGlobal(QPoint(0, 0)).y(), Plocha, Velikosti);
    for (qsizetype i = 0; i < Okna.size(); ++i)
        Okna[i]->move(Mista[i]);
}

void TMainForm::closeEvent(QCloseEvent* Udalost)
{
    // Each child puts its own save question through its close event; a refusal keeps the
    // program running and every child as it is.
    for (QMdiSubWindow* Okno : m_MdiArea->subWindowList()) {
        // A hidden child is not asked and so cannot hold up the end of the program.
        if (Okno->isHidden() || !Okno->widget()) continue;
        // An event starts out accepted, so a child that does not object agrees. It is sent
        // straight to the handler and not through close(), so a child that agrees stays open, and
        // a refusal by a later one leaves nothing half closed.
        QCloseEvent Dotaz;
        QCoreApplication::sendEvent(Okno->widget(), &Dotaz);
        if (!Dotaz.isAccepted()) {
            Udalost->ignore();
            return;
        }
    }
    Udalost->accept();
    // The tool windows go because the program ends, not because the user switched them off:
    // hidden now, the end of the program does not close them, and they come back next time.
    for (QWidget* Okno : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (Okno->isWindow() && Okno->windowType() == Qt::Tool) Okno->hide();
    // The windows go with the results window active. Once round the children at most: a
    // hidden results window is never reached.
    const auto JsouVysledky = [this] {
        const QMdiSubWindow* Aktivni = m_MdiArea->currentSubWindow();
        return Vysledky && Aktivni && Aktivni->widget() == Vysledky;
    };
    // The counter bounds the loop by the number of children; without it the search would circle
    // forever when the results window cannot be activated.
    for (qsizetype Kolo = m_MdiArea->subWindowList().size(); Kolo > 0 && !JsouVysledky(); --Kolo)
        m_MdiArea->activateNextSubWindow();
}

// ---------------------------------------------------------------- window commands

void TMainForm::Dlazdice(bool NadSebe)
{
    // Hidden and minimised windows are left out, so the visible ones share the whole area without
    // gaps.
    QList<QMdiSubWindow*> Okna;
    for (QMdiSubWindow* Okno : m_MdiArea->subWindowList())
        if (!Okno->isHidden() && !Okno->isMinimized()) Okna.append(Okno);
    // Child windows are positioned in the coordinates of the area's viewport, hence its rectangle
    // and not that of the area.
    const QRect Plocha = m_MdiArea->viewport()->rect();
    const QList<QRect> Mista =
        NadSebe ? DlazdiceNadSebe(Plocha, int(Okna.size())) : DlazdiceVedleSebe(Plocha, int(Okna.size()));
    for (qsizetype i = 0; i < Okna.size(); ++i) {
        // A maximised window has to leave that state first, or the rectangle set next would not
        // take lasting effect.
        if (Okna[i]->isMaximized()) Okna[i]->showNormal();
        Okna[i]->setGeometry(Mista[i]);
    }
}

// Lines up the minimised windows that are not hidden; others keep their place. PoziceIkon gets
// their sizes and returns one position for each in the same order.
void TMainForm::UsporadejIkony()
{
    QList<QMdiSubWindow*> Okna;
    QList<QSize> Velikosti;
    for (QMdiSubWindow* Okno : m_MdiArea->subWindowList()) {
        if (Okno->isHidden() || !Okno->isMinimized()) continue;
        Okna.append(Okno);
        Velikosti.append(Okno->size());
    }
    const QList<QPoint> Mista = PoziceIkon(m_MdiArea->viewport()->rect(), Velikosti);
    for (qsizetype i = 0; i < Okna.size(); ++i)
        Okna[i]->move(Mista[i]);
}
