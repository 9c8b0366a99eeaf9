/*
 * Runs the input data window: six linked grids of parcels and parts on one page, text and form
 * fields on the others. The constructor makes the actions, the pages and then the wiring;
 * FormCreate binds the grids to the tables of GlobSoubor and loads the settings. Field edits pass
 * through ZmenaUdaju, which updates shared globals and marks the data changed, while focus and
 * cell moves pass through AktualizujAkce, which decides what is enabled. An application-wide
 * filter catches the window's keys. Panel sizes wait in m_Rozmery until the parcel page has a real
 * layout. The closing question, autosave and area insertion are callbacks set from outside.
 */
#include "app/fVstData.h"

#include "app/OdlozenaAkce.h"
#include "app/akce.h"
#include "app/fInfOkno.h"
#include "app/fKvz.h"
#include "app/fNastavZobrazeni.h"
#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/EditaceRadku.h"
#include "document/ui/NastaveniOkna.h"
#include "platform/UiNotify.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <numeric>

TVstData* VstData = nullptr;

// The window's frame among the main window's children. Closing it only minimises it, as the
// window lives until the program ends; the program's own close asks the window directly.
class TOknoVstData : public QMdiSubWindow
{
public:
    TOknoVstData() = default;
    // Freed with the main window, it frees the window inside: that must not free it again.
    ~TOknoVstData() override
    {
        // Runs before the base destructor deletes the inner window. The handler sets m_Okno to
        // null, so ~TVstData finds no frame and skips its own delete.
        if (PriZaniku) PriZaniku();
    }
    TOknoVstData(const TOknoVstData&) = delete;
    TOknoVstData& operator=(const TOknoVstData&) = delete;

    // May be empty: ~TVstData clears it before deleting the frame itself, since it captures the
    // window that is going away.
    std::function<void()> PriZaniku;

protected:
    void closeEvent(QCloseEvent* Udalost) override
    {
        // An accepted close would hide the frame; ignoring it leaves the frame in the area, where
        // it is then minimised.
        Udalost->ignore();
        showMinimized();
    }
};

QList<QAction*> TAkceVstData::Vsechny() const
{
    QList<QAction*> vsechny = {PridejRadek,    EditRadek, ZrusRadek, CeleRadky,  VyberVse,
                               VlozZarnVymeru, PuvNov,    SoubNovy,  SoubOtevri, SoubUloz,
                               SoubUlozJako,   ExportTXT, ExportCSV, ImportZarn, ImportZarnZGP};
    for (QAction* a : Action)
        vsechny.append(a);
    return vsechny;
}

// ---------------------------------------------------------------- creation

TVstData::TVstData()
{
    setObjectName(QStringLiteral("VstData"));
    setWindowTitle(QStringLiteral("Vstupní data"));
    // Both deferred actions must exist before the signals are connected, because ZmenaStrany
    // already asks for m_Pricky when the parcel page comes up.
    m_Obnova = new TOdlozenaAkce([this] { Aktualizace(); }, this);
    m_Pricky = new TOdlozenaAkce([this] { OsetriPricky(); }, this);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The actions come first, as PripojZmeny and PripojHlavniOkno put them into menus and the
    // toolbar.
    VytvorAkce();
    VytvorStranuParcely();
    VytvorStranuPopPol();
    VytvorStranuGrafPodkl();
    VytvorStranuGenTexty();
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(2, 2, 2, 2);
    rozvrzeni->addWidget(PageControl);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Five minutes in milliseconds, a starting value that FormCreate replaces through
    // NastavDelkuAUTO before the timer starts.
    Timer1->setInterval(300000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (m_AutomatickeUlozeni) m_AutomatickeUlozeni();
    });

    // The signals are connected before FormCreate runs, so the clearing and the page change done
    // there already pass through ZmenaUdaju and ZmenaStrany. The pages must be complete by now,
    // since these handlers touch the grids and fields.
    PripojZmeny();
    PripojHlavniOkno();
    FormCreate();
    PripojPrikazySouboru();
    PripojImporty();
    PripojImportZds();
    PripojPretahovani();
    PripojExporty();
    // The two callbacks let m_Panely read and set the splitter sizes without knowing the
    // splitters. They capture this window, which is why the destructor resets m_Panely while the
    // controls still exist.
    m_Panely = std::make_unique<TPanelyVstData>(
        [this] { return RozmeryPanelu(); }, [this](const TVelikostiPanelu& V) { NastavRozmeryPanelu(V); });
    // From here on eventFilter sees the events of every object in the application, so this waits
    // until the actions and pages it uses are made.
    qApp->installEventFilter(this);
    VstData = this;
}

void TVstData::VytvorAkce()
{
    const auto akce = [this](const char* Jmeno, const QString& Titulek,
                             const QList<QKeySequence>& Klavesy = {}) {
        auto* a = new QAction(Titulek, this);
        a->setObjectName(QLatin1String(Jmeno));
        a->setShortcuts(Klavesy);
        // The shortcuts act only while the focus is inside this window, so another window can use
        // the same keys for itself.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The shortcut context is judged by the widgets the action belongs to; without this the
        // action would have no tie to the window.
        addAction(a);
        return a;
    };
    // Created disabled: the wiring that gives them their work enables them.
    const auto vypnuta = [&akce](const char* Jmeno, const QString& Titulek,
                                 const QList<QKeySequence>& Klavesy = {}) {
        QAction* a = akce(Jmeno, Titulek, Klavesy);
        a->setEnabled(false);
        return a;
    };
    TAkceVstData& A = Akce;
    A.PridejRadek = akce("PridejRadek", QStringLiteral("&Přidat řádek"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    A.EditRadek = akce("EditRadek", QStringLiteral("&Edituj řádek"));
    A.ZrusRadek =
        akce("ZrusRadek", QStringLiteral("&Zrušit řádek"), {QKeySequence(Qt::CTRL | Qt::Key_Delete)});
    A.CeleRadky = akce("CeleRadky", QStringLiteral("Vybírat celé řádky"));
    A.CeleRadky->setCheckable(true);
    // Disabled until whole-row selection is on; PrepniCeleRadky and AktualizujAkce keep the two in
    // step.
    A.VyberVse =
        akce("VyberVse", QStringLiteral("Vyber všechny řádky"), {QKeySequence(Qt::CTRL | Qt::Key_A)});
    A.VyberVse->setEnabled(false);
    // Shift+F3 is only part of the caption here: no shortcut is passed, so this action does not
    // answer to the key by itself.
    A.VlozZarnVymeru = akce("VlozZarnVymeru", QStringLiteral("Vlož výměru Zarn      SHIFT+F3"));
    A.VlozZarnVymeru->setEnabled(false);
    A.PuvNov = vypnuta("PuvNov", QStringLiteral("Dosavadní stav -> Nový"));
    A.SoubNovy = vypnuta("SoubNovy", QStringLiteral("&Nový"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    A.SoubOtevri = vypnuta("SoubOtevri", QStringLiteral("&Otevřít..."), {QKeySequence(Qt::CTRL | Qt::Key_O)});
    A.SoubUloz = vypnuta("SoubUloz", QStringLiteral("&Uložit"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    A.SoubUlozJako = vypnuta("SoubUlozJako", QStringLiteral("Uložit j&ako..."));
    A.ExportTXT = vypnuta("ExportTXT", QStringLiteral("&Text..."));
    A.ExportCSV = vypnuta("ExportCSV", QStringLiteral("&CSV dotčené pro katastr..."));
    A.ImportZarn = vypnuta("ImportZarn", QStringLiteral("&Zarn DOS *.zds"));
    A.ImportZarnZGP = vypnuta("ImportZarnZGP", QStringLiteral("Zarn &ISKN *.zgp"));
    const std::pair<QAction*, const char*> ikony[] = {{A.PridejRadek, "30-Plus Blue_n"},
                                                      {A.EditRadek, "28-Edit"},
                                                      {A.ZrusRadek, "32-Delete Red_n"},
                                                      {A.PuvNov, "40-DosNov"},
                                                      {A.VlozZarnVymeru, "43-ZarnW"},
                                                      {A.SoubNovy, "06-new"},
                                                      {A.SoubOtevri, "07-Open"},
                                                      {A.SoubUloz, "08-Save"},
                                                      {A.SoubUlozJako, "61-Save As_n"},
                                                      {A.ImportZarnZGP, "48-ZARN_ZGP"},
                                                      {A.ExportCSV, "72-Bullet List Document-Info_n"}};
    for (const auto& [a, ikona] : ikony)
        a->setIcon(SbirkaIkon().Ikona(QLatin1String(ikona)));
    // The index equals the digit: n = 3 makes "Action3" on Alt+3. This relies on the codes
    // Qt::Key_0 to Qt::Key_9 being consecutive, as AkceKlavesy does when it turns a key back into
    // an index.
    for (int n = 0; n < 10; ++n) {
        const QByteArray jmeno = "Action" + QByteArray::number(n);
        A.Action[n] = akce(jmeno.constData(), QString(), {QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + n))});
    }

    // Makes a slot that looks for the grid when the command runs, not when it is connected, so one
    // action serves whichever grid has the focus. With no grid focused the command does nothing.
    const auto naGrid = [this](void (TBrowseGrid::*Operace)()) {
        return [this, Operace] {
            if (TBrowseGrid* g = AktivniGrid()) (g->*Operace)();
        };
    };
    connect(A.PridejRadek, &QAction::triggered, this, naGrid(&TBrowseGrid::PridejRadek));
    connect(A.EditRadek, &QAction::triggered, this, naGrid(&TBrowseGrid::EditujRadek));
    connect(A.ZrusRadek, &QAction::triggered, this, naGrid(&TBrowseGrid::ZrusRadek));
    connect(A.VyberVse, &QAction::triggered, this, naGrid(&TBrowseGrid::VyberVse));
    connect(A.CeleRadky, &QAction::toggled, this, &TVstData::PrepniCeleRadky);
    connect(A.VlozZarnVymeru, &QAction::triggered, this, [this] {
        if (m_VkladaniZarnVymery) m_VkladaniZarnVymery();
    });

    // Alt+1 .. Alt+6: the grids; Alt+7 .. Alt+9 and Alt+0: the pages.
    const std::array<TBrowseGrid * TVstData::*, 6> gridy = {&TVstData::GridPuvParc, &TVstData::GridNovParc,
                                                            &TVstData::GridDilParc, &TVstData::GridSouParc,
                                                            &TVstData::GridDilPoz,  &TVstData::GridPozParc};
    // Action[1] takes gridy[0] and so on. The page is shown before the focus is set, because a
    // widget on a hidden page cannot take the focus at once.
    for (int n = 1; n <= 6; ++n) {
        TBrowseGrid* TVstData::*grid = gridy[n - 1];
        connect(A.Action[n], &QAction::triggered, this, [this, grid] {
            UkazStranu(StranaParcely);
            (this->*grid)->setFocus(Qt::ShortcutFocusReason);
        });
    }
    const std::array<int, 4> strany = {StranaPopPol, StranaGrafPodkl, StranaGenTexty, StranaParcely};
    // The loop runs to 10 so that the last page lands on Alt+0: n = 7 connects Action[7] to
    // strany[0], and n = 10 connects Action[0], from 10 % 10, to strany[3], the parcel page.
    for (int n = 7; n <= 10; ++n) {
        const int strana = strany[n - 7];
        connect(A.Action[n % 10], &QAction::triggered, this, [this, strana] { UkazStranu(strana); });
    }
}

// The order matters: the tables are bound before the first refresh, and the clearing comes before
// CtiINI, so that what the settings put into the fields is not wiped again.
void TVstData::FormCreate()
{
    // The grids show the document's tables.
    if (GlobSoubor) {
        GridPuvParc->NastavAbstrCol(GlobSoubor->ColPuvParc);
        GridNovParc->NastavAbstrCol(GlobSoubor->ColNovParc);
        GridDilParc->NastavAbstrCol(GlobSoubor->ColDilParc);
        GridSouParc->NastavAbstrCol(GlobSoubor->ColSouParc);
        GridDilPoz->NastavAbstrCol(GlobSoubor->ColDilPozParc);
        GridPozParc->NastavAbstrCol(GlobSoubor->ColPozParc);
    }
    // The purposes box waits hidden over the descriptive field.
    GroupBoxVyber->move(17, 36);
    GroupBoxVyber->hide();
    VymazData();
    Aktualizace();
    // Table changes refresh the grids once, after the operation that made them.
    platform::setGridRefreshHandler([this] { m_Obnova->Pozadej(); });
    // Rows are edited in the dialogs of their classes.
    NastavEditaciRadku(EditujRadekVDialogu);
    // The settings, with the defaults for new jobs.
    try {
        // A failure to read the settings is only reported; the window goes on with what it has.
        CtiINI(QLatin1String(KlicNastaveni));
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    // The autosave period of the program settings, which read it before this window exists.
    NastavDelkuAUTO(NastaveniProgramu().DelkaAUTO);
    // The timer runs whether or not an autosave function is set; until one is, its ticks have no
    // effect.
    Timer1->start();
    UkazStranu(StranaPopPol);
}

// Places the window in a frame of the main window's area and its commands in the main menus and
// toolbar. Without a main window it returns before making a frame, and UkazOkno then falls back to
// a plain show().
void TVstData::PripojHlavniOkno()
{
    if (!MainForm) return;
    auto* okno = new TOknoVstData;
    okno->setObjectName(QStringLiteral("OknoVstData"));
    okno->PriZaniku = [this] { m_Okno = nullptr; };
    // The frame becomes the parent and owner of this window. The destructor has to undo that when
    // the window is deleted first.
    okno->setWidget(this);
    okno->setWindowTitle(windowTitle());
    MainForm->MdiArea()->addSubWindow(okno);
    m_Okno = okno;
    okno->setWindowIcon(SbirkaIkon().Ikona(QStringLiteral("49-rad_ed")));
    okno->show();

    // A null pointer, which the area sends when no subwindow is active, counts as leaving this
    // window, just like the activation of another one.
    connect(MainForm->MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* Aktivni) {
        if (Aktivni && Aktivni == m_Okno)
            FormActivate();
        else
            FormDeactivate();
    });
    connect(MainForm, &TMainForm::ZvetseniZmeneno, this, &TVstData::OsetriPricky);

    // The main window's commands that show this window.
    TActionListKVZ& L = MainForm->ActionListKVZ;
    L.OknoVstupniData->setEnabled(true);
    connect(L.OknoVstupniData, &QAction::triggered, this, &TVstData::UkazOkno);
    L.EditParcely->setEnabled(true);
    connect(L.EditParcely, &QAction::triggered, this, [this] {
        UkazOkno();
        UkazStranu(StranaParcely);
        GridPuvParc->setFocus(Qt::OtherFocusReason);
    });

    // The window's commands in the menus of its bar.
    const auto oddelovac = [this] {
        auto* a = new QAction(this);
        a->setSeparator(true);
        return a;
    };
    QMenu* soubor = MainForm->MenuVstData(TMenuVstData::Soubor);
    // The file commands go in front of Konec. If the menu does not hold it, the null pointer makes
    // insertActions append them at the end.
    QAction* pred = soubor->actions().contains(L.Konec) ? L.Konec : nullptr;
    auto* exportMenu = new QMenu(QStringLiteral("&Export"), this);
    exportMenu->addActions({Akce.ExportTXT, Akce.ExportCSV});
    auto* importMenu = new QMenu(QStringLiteral("&Import"), this);
    importMenu->addActions({Akce.ImportZarnZGP, Akce.ImportZarn});
    soubor->insertActions(pred,
                          {Akce.SoubNovy, Akce.SoubOtevri, oddelovac(), Akce.SoubUloz, Akce.SoubUlozJako,
                           oddelovac(), exportMenu->menuAction(), importMenu->menuAction(), oddelovac()});

    QMenu* editace = MainForm->MenuVstData(TMenuVstData::Editace);
    // A separator only divides the new commands from earlier ones, so an empty menu gets none.
    if (!editace->isEmpty()) editace->addAction(oddelovac());
    editace->addActions({Akce.PridejRadek, Akce.ZrusRadek, Akce.EditRadek, Akce.CeleRadky, Akce.VyberVse,
                         oddelovac(), Akce.PuvNov, Akce.VlozZarnVymeru});

    QToolBar* nastroje = MainForm->ToolBar(TBary::VstData);
    // For an empty toolbar value(0) gives null, and the insertion below turns into an append.
    QAction* prvni = nastroje->actions().value(0);
    nastroje->insertActions(prvni,
                            {Akce.SoubNovy, Akce.SoubOtevri, Akce.SoubUloz, oddelovac(), Akce.PridejRadek,
                             Akce.EditRadek, Akce.ZrusRadek, oddelovac(), Akce.PuvNov, oddelovac()});
}

void TVstData::PripojZmeny()
{
    connect(PageControl, &QTabWidget::currentChanged, this, &TVstData::ZmenaStrany);
    // Which commands are enabled depends on the focused grid, so focus changes anywhere in the
    // program lead to a new check, except those for which FokusJenNaChvili holds.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Novy) {
        if (!FokusJenNaChvili(Novy)) AktualizujAkce();
    });

    const std::array<std::pair<TBrowseGrid*, QLabel*>, 6> gridy = {
        std::pair{GridPuvParc, LabelPuvParc}, std::pair{GridNovParc, LabelNovParc},
        std::pair{GridDilParc, LabelDilParc}, std::pair{GridSouParc, LabelSouParc},
        std::pair{GridDilPoz, LabelDilPoz},   std::pair{GridPozParc, LabelPozParc}};
    // One menu serves all six grids. It can, because its row commands find their grid by the focus
    // when they are triggered.
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu"));
    popup->addActions({Akce.EditRadek, Akce.PridejRadek, Akce.ZrusRadek});
    popup->addSeparator();
    popup->addActions({Akce.CeleRadky, Akce.VyberVse});
    popup->addSeparator();
    popup->addAction(Akce.VlozZarnVymeru);
    // The clipboard commands belong to DataModule1 and are left out when it does not exist.
    if (DataModule1) {
        popup->addSeparator();
        popup->addActions({DataModule1->EditCut1, DataModule1->EditCopy1, DataModule1->EditPaste1});
    }
    for (const auto& [grid, popisek] : gridy) {
        QLabel* const p = popisek;
        TBrowseGrid* const g = grid;
        // Focus marks: the label of the grid that has the focus is lit.
        connect(g, &TBrowseGrid::Vstup, this, [p] {
            QPalette barvy = p->palette();
            // The colours come from the application's palette, not from the label's present one,
            // so repeated entries give the same result and leaving can restore the label from the
            // same source.
            barvy.setColor(QPalette::Window, QApplication::palette(p).color(QPalette::Midlight));
            barvy.setColor(QPalette::WindowText, QApplication::palette(p).color(QPalette::Highlight));
            p->setPalette(barvy);
        });
        connect(g, &TBrowseGrid::Odchod, this, [p] { p->setPalette(QApplication::palette(p)); });
        // VlozZarnVymeru depends on the heading of the current column, so a move between cells of
        // one grid needs a new check too.
        connect(g, &TBrowseGrid::BunkaZmenena, this, &TVstData::AktualizujAkce);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in coordinates of the viewport, not of the whole grid with its
        // frame, and is mapped from there.
        connect(g, &QWidget::customContextMenuRequested, this,
                [g, popup](const QPoint& Misto) { popup->popup(g->viewport()->mapToGlobal(Misto)); });
    }
    connect(GridDilParc, &TBrowseGrid::RadekZmenen, this, &TVstData::PropojDilKN);
    connect(GridDilPoz, &TBrowseGrid::RadekZmenen, this, &TVstData::PropojDilPoz);

    // The descriptive field, the scales, the map sheets and the texts share one handler.
    for (QPlainTextEdit* memo : {Pro, VypocetZac, VypocetKon, VykazPredPopPol, VykazKonForm})
        connect(memo, &QPlainTextEdit::textChanged, this, &TVstData::ZmenaUdaju);
    for (QLineEdit* e : {CisloPlanu, MapList, OverilDne, OverilCislo, PotvrdilDne, PotvrdilCislo, GlobCisloLM,
                         GlobCisloLMPoz})
        connect(e, &QLineEdit::textChanged, this, &TVstData::ZmenaUdaju);
    for (QComboBox* c : {Okres, Obec, KatUzemi, Overil, OverilPol, Potvrdil, PotvrdilPol, Hranice})
        connect(c, &QComboBox::currentTextChanged, this, &TVstData::ZmenaUdaju);
    // The scale boxes report by index, as NastavKodKvality derives the codes from the index and
    // not from the text.
    for (QComboBox* c : {MeritkoKN, MeritkoPK})
        connect(c, &QComboBox::currentIndexChanged, this, &TVstData::ZmenaUdaju);
    connect(Vyhotovitel, &QPlainTextEdit::textChanged, this, [this] {
        ZobrazLogo();
        ZmenaUdaju();
    });
    connect(CisloKU, &QLineEdit::textChanged, this, [](const QString& Text) { AktCisloKU = Text; });
    // The global flag changes before Serad, so sorting already meets the new value; the grids are
    // refreshed only after the rows have their new order.
    connect(cbStavebniPrvni, &QCheckBox::toggled, this, [this](bool Zapnuto) {
        JeStavebniPrvni = Zapnuto;
        DataZmenena = true;
        if (GlobSoubor) GlobSoubor->Serad();
        Aktualizace();
    });
}

// ---------------------------------------------------------------- destruction

TVstData::~TVstData()
{
    // The teardown first cuts every path by which outside code could call into this window, then
    // saves, then deals with the frame. The child controls are still alive throughout, since the
    // QWidget base frees them after this body.
    if (VstData == this) VstData = nullptr;
    m_Panely.reset();
    qApp->removeEventFilter(this);
    // Deleting the controls moves the focus; without this a late focusChanged would run
    // AktualizujAkce on a half-destroyed window.
    disconnect(qApp, nullptr, this, nullptr);
    // The installed function captures this window, so it must not outlive it.
    platform::setGridRefreshHandler({});
    NastavEditaciRadku({});
    try {
        // Saved here, while the controls can still be read. The error is caught because an
        // exception leaving a destructor ends the program.
        UlozINI(QLatin1String(KlicNastaveni));
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    if (MainForm) {
        // Their slots belong to this window, so with it gone the commands would do nothing.
        MainForm->ActionListKVZ.OknoVstupniData->setEnabled(false);
        MainForm->ActionListKVZ.EditParcely->setEnabled(false);
    }
    // Freed by its owner rather than with the main window: the frame goes as well.
    if (TOknoVstData* okno = m_Okno) {
        // The frame's callback is dropped and this window leaves the frame before the delete.
        // Otherwise the frame would delete its child, this very object, a second time.
        okno->PriZaniku = nullptr;
        setParent(nullptr);
        delete okno;
    }
}

// ---------------------------------------------------------------- the document of the window

QString TVstData::JmenoDokumentu() const
{
    return GlobSoubor ? GlobSoubor->Jmeno : NoNameKvz;
}

bool TVstData::DokumentZmenen() const
{
    return DataZmenena;
}

void TVstData::PriNecinnosti()
{
    if (!InfOkno) return;
    InfOkno->NastavVstupniData(UdajeParcely(*GridPuvParc), UdajeParcely(*GridNovParc),
                               UdajeParcely(*GridPozParc));
}

void TVstData::Aktualizace()
{
    for (TBrowseGrid* g : {GridPuvParc, GridNovParc, GridSouParc, GridDilParc, GridPozParc, GridDilPoz})
        g->Aktualizace();
}

void TVstData::VymazData()
{
    // Position 5 leads to quality code 8 in NastavKodKvality. Each field whose content really
    // changes here signals ZmenaUdaju, which sets DataZmenena.
    MeritkoKN->setCurrentIndex(5);
    MeritkoPK->setCurrentIndex(5);
    GlobCisloLM->clear();
    GlobCisloLMPoz->clear();
    for (QPlainTextEdit* memo : {VypocetZac, VypocetKon, VykazKonForm, VykazPredPopPol, Pro})
        memo->clear();
    // Clears the rows of the shared document as well as the fields, so unsaved work has to be
    // dealt with before this call.
    if (GlobSoubor) GlobSoubor->Cisti();
}

// ---------------------------------------------------------------- activation and closing

void TVstData::FormActivate()
{
    if (MainForm) MainForm->UkazBary(TBary::VstData);
    if (DataModule1)
        for (QAction* a : {DataModule1->EditCut1, DataModule1->EditCopy1, DataModule1->EditPaste1})
            a->setVisible(true);
    for (QAction* a : {Akce.PridejRadek, Akce.ZrusRadek, Akce.EditRadek})
        a->setVisible(true);
    if (InfOkno) InfOkno->UkazVstupniData();
    AktualizujAkce();
}

// Runs when another subwindow becomes active or none is. FormActivate makes these row commands
// visible again.
void TVstData::FormDeactivate()
{
    for (QAction* a : {Akce.PridejRadek, Akce.ZrusRadek, Akce.EditRadek})
        a->setVisible(false);
}

void TVstData::UkazOkno()
{
    if (!m_Okno) {
        show();
        return;
    }
    // A minimised or hidden frame comes back maximised; one already on screen keeps its size and
    // is only activated. The activation then reaches FormActivate through the area's signal.
    if (m_Okno->isMinimized() || m_Okno->isHidden()) m_Okno->showMaximized();
    MainForm->MdiArea()->setActiveSubWindow(m_Okno);
}

void TVstData::closeEvent(QCloseEvent* Udalost)
{
    // With no question set the close is accepted. Otherwise the answer decides, and false keeps
    // the window open. Closing the frame does not come here, as the frame only minimises itself.
    Udalost->setAccepted(!m_DotazPredZavrenim || m_DotazPredZavrenim());
}

void TVstData::NastavDotazPredZavrenim(std::function<bool()> Dotaz)
{
    m_DotazPredZavrenim = std::move(Dotaz);
}

void TVstData::NastavAutomatickeUlozeni(std::function<void()> Ulozeni)
{
    m_AutomatickeUlozeni = std::move(Ulozeni);
}

void TVstData::NastavDelkuAUTO(int Minuty)
{
    // At least one minute: zero would make the timer fire without pause. A value of 5 gives 300000
    // ms. On a running timer this also starts the period anew.
    Timer1->setInterval(std::max(1, Minuty) * 60000);
}

void TVstData::NastavVkladaniZarnVymery(std::function<void()> Vlozeni)
{
    m_VkladaniZarnVymery = std::move(Vlozeni);
    // The command is enabled only when an insertion function exists, so setting or removing one
    // calls for a new check.
    AktualizujAkce();
}

// ---------------------------------------------------------------- pages and commands

int TVstData::AktualniStrana() const
{
    return PageControl->currentIndex();
}

void TVstData::UkazStranu(int Strana)
{
    // When the page is already shown no signal comes, so ZmenaStrany does not run and nothing is
    // refreshed.
    PageControl->setCurrentIndex(Strana);
}

void TVstData::ZmenaStrany()
{
    Aktualizace();
    if (AktualniStrana() == StranaParcely) {
        PrepniCeleRadky();
        // The splitter check is deferred, as the page that has just been switched to may not have
        // its final sizes yet.
        m_Pricky->Pozadej();
    }
    AktualizujAkce();
}

TBrowseGrid* TVstData::AktivniGrid() const
{
    // Goes up from the focused widget, since the focus may be in an editor inside a grid. The
    // first grid met decides. isAncestorOf stops at window borders, so a grid in a dialog opened
    // over this window is refused although the parent chain leads here.
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (auto* g = qobject_cast<TBrowseGrid*>(w)) return isAncestorOf(g) ? g : nullptr;
    return nullptr;
}

void TVstData::AktualizujAkce()
{
    const bool parcely = AktualniStrana() == StranaParcely;
    // Enter edits a row on the parcel page only; on the other pages it has to stay free for the
    // text fields.
    const QList<QKeySequence> enter =
        parcely ? QList<QKeySequence>{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}
                : QList<QKeySequence>{};
    // This runs on many focus and cell changes, so the shortcuts are registered again only when
    // they differ.
    if (Akce.EditRadek->shortcuts() != enter) Akce.EditRadek->setShortcuts(enter);
    for (QAction* a : {Akce.EditRadek, Akce.ZrusRadek, Akce.PridejRadek})
        a->setEnabled(parcely);
    const TBrowseGrid* g = AktivniGrid();
    // All conditions must hold: the parcel page, an insertion function, a focused grid, and a
    // current column whose heading contains "Výměra". The grid is tested before its heading is
    // read.
    Akce.VlozZarnVymeru->setEnabled(parcely && m_VkladaniZarnVymery && g &&
                                    g->HlavickaSloupce(g->Col()).contains(QStringLiteral("Výměra")));
    Akce.VyberVse->setEnabled(Akce.CeleRadky->isChecked());
}

void TVstData::PrepniCeleRadky()
{
    const bool zapnout = Akce.CeleRadky->isChecked();
    // GridSouParc is not in this list, so its selection mode stays as it is.
    for (TBrowseGrid* g : {GridPuvParc, GridNovParc, GridDilParc, GridPozParc, GridDilPoz})
        g->NastavCeleRadky(zapnout);
    Akce.VyberVse->setEnabled(zapnout);
}

// Keys that the window takes before its controls do, so that its commands win over the
// mnemonics of its labels and pages, and its labels over the menu bar's. Empty: not ours.
std::function<void()> TVstData::AkceKlavesy(const QKeyEvent& Klavesa)
{
    // Digits on the numeric keypad carry an extra modifier; dropping it lets Alt with a keypad
    // digit work like the main row.
    const Qt::KeyboardModifiers mod = Klavesa.modifiers() & ~Qt::KeypadModifier;
    const int klavesa = Klavesa.key();
    if (mod == Qt::AltModifier && klavesa >= Qt::Key_0 && klavesa <= Qt::Key_9) {
        QAction* a = Akce.Action[klavesa - Qt::Key_0];
        // For a disabled action the key is left to the other widgets instead of being swallowed.
        if (!a->isEnabled()) return {};
        return [a] { a->trigger(); };
    }
    if (mod == Qt::ControlModifier && (klavesa == Qt::Key_PageDown || klavesa == Qt::Key_PageUp)) {
        // Going back is done by adding count - 1, which keeps the sum from being negative. With
        // four pages, page 0 goes back to (0 + 3) % 4 = 3, and page 3 goes forward to (3 + 1) % 4
        // = 0.
        const int posun = klavesa == Qt::Key_PageDown ? 1 : PageControl->count() - 1;
        return [this, posun] { UkazStranu((AktualniStrana() + posun) % PageControl->count()); };
    }
    if (mod == Qt::AltModifier && klavesa >= Qt::Key_A && klavesa <= Qt::Key_Z) {
        const QKeySequence hledana(Qt::ALT | Qt::Key(klavesa));
        QWidget* strana = PageControl->currentWidget();
        // Searches only the current page, so the same letter may be used again on another one. A
        // label without a buddy or hidden on the page is passed over, and the first match wins.
        for (QLabel* popisek : strana->findChildren<QLabel*>()) {
            QWidget* cil = popisek->buddy();
            if (!cil || !popisek->isVisibleTo(strana) || QKeySequence::mnemonic(popisek->text()) != hledana)
                continue;
            return [cil] { cil->setFocus(Qt::ShortcutFocusReason); };
        }
    }
    return {};
}

bool TVstData::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    const QEvent::Type typ = Udalost->type();
    if (typ == QEvent::ShortcutOverride || typ == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(Objekt);
        // The filter receives events from the whole application. Only widgets inside this window
        // count, so keys typed in other windows and in dialogs over it pass untouched.
        if (w && (w == this || isAncestorOf(w))) {
            auto* klavesa = static_cast<QKeyEvent*>(Udalost);
            if (const std::function<void()> akce = AkceKlavesy(*klavesa)) {
                // Claimed as an override, the key comes as a key press instead of a shortcut.
                klavesa->accept();
                // AkceKlavesy answers for both events of one key, so the work is done on the key
                // press only; otherwise a page switch, for one, would happen twice.
                if (typ == QEvent::KeyPress) akce();
                return true;
            }
        }
    } else if (typ == QEvent::Resize && Objekt == TabParcely) {
        // A filter sees the event before TabParcely itself does, so the splitters still have their
        // old sizes and the check has to wait.
        m_Pricky->Pozadej();
    }
    return QWidget::eventFilter(Objekt, Udalost);
}

void TVstData::showEvent(QShowEvent* Udalost)
{
    QWidget::showEvent(Udalost);
    // Only the first show applies the stored position. Later ones, such as after minimising, must
    // not undo where the user has moved the window.
    if (m_Zobrazeno) return;
    m_Zobrazeno = true;
    PouzijPozici();
    m_Pricky->Pozadej();
}

void TVstData::PouzijPozici()
{
    // Without a frame, a stored position or a main window there is nothing to place, and the
    // window stays where it is.
    if (!m_Okno || !m_Pozice || !MainForm) return;
    UmistiVMdi(*m_Okno, *m_Pozice, MainForm->MdiArea()->viewport()->rect());
}

// ---------------------------------------------------------------- change handlers

void TVstData::ZmenaUdaju()
{
    // The shared copies are updated before the grids are repainted below, so the repaint already
    // works with the new sheet numbers.
    AktCisloLM = GlobCisloLM->text();
    AktCisloLMPoz = GlobCisloLMPoz->text();
    NastavKodKvality();
    DataZmenena = true;
    // Parts entered on the current sheet show it.
    GridDilParc->viewport()->update();
    GridDilPoz->viewport()->update();
}

void TVstData::NastavKodKvality()
{
    // Positions up to 1 give 6, positions 2 to 4 give 7 and higher ones 8. An empty selection has
    // index -1 and so gives 6. The codes depend on the order of the items in the boxes.
    const auto kod = [](int Polozka) -> std::uint8_t { return Polozka <= 1 ? 6 : (Polozka <= 4 ? 7 : 8); };
    VychKodKN = kod(MeritkoKN->currentIndex());
    VychKodPK = kod(MeritkoPK->currentIndex());
}

// ---------------------------------------------------------------- linking of rows

namespace {

void vyberVGridu(TBrowseGrid* Grid, const TAbstractRadka* Radek)
{
    // A result of 0 or less is taken as no data row, and the grid keeps its current row.
    const int row = Grid->RowRadku(Radek);
    if (row > 0) Grid->NastavRow(row);
}

} // namespace

// Follows a part in GridDilParc to its parcels in three other grids. It never selects in
// GridDilParc or GridDilPoz, so following a row cannot loop back to where it started.
void TVstData::PropojDilKN(int Row)
{
    if (!VazbyDilu) return;
    const auto* dil = dynamic_cast<const TDilParc*>(GridDilParc->RadekNa(Row));
    // The cast gives null when there is no row there or it is of another class; the other grids
    // then stay as they are.
    if (!dil) return;
    if (dil->PuvParc && !dil->PuvParc->JeNxParc) vyberVGridu(GridPuvParc, dil->PuvParc);
    // NeniSouParc is a real pointer that stands for no such parcel, so testing for null alone
    // would not be enough.
    if (dil->SouParc && dil->SouParc != NeniSouParc) vyberVGridu(GridSouParc, dil->SouParc);
    if (dil->NovParc) vyberVGridu(GridNovParc, dil->NovParc);
}

void TVstData::PropojDilPoz(int Row)
{
    if (!VazbyDilu) return;
    const auto* dil = dynamic_cast<const TDilPozParc*>(GridDilPoz->RadekNa(Row));
    if (!dil) return;
    // KNTyp says which table KNParc belongs to, and so which grid to search. If selecting in
    // GridDilParc makes it report a changed row, PropojDilKN follows that part further.
    switch (dil->KNTyp) {
    case TKNTyp::Puv:
        vyberVGridu(GridPuvParc, dil->KNParc);
        break;
    case TKNTyp::Nov:
        vyberVGridu(GridNovParc, dil->KNParc);
        break;
    case TKNTyp::DilKN:
        vyberVGridu(GridDilParc, dil->KNParc);
        break;
    case TKNTyp::Neni:
        break;
    }
    vyberVGridu(GridPozParc, dil->PozParc);
}

// ---------------------------------------------------------------- panels

void TVstData::OsetriPricky()
{
    const int vyska = PageControl->height(), sirka = PageControl->width();
    // Sizes mean something only once the parcel page is laid out on screen.
    if (!TabParcely->isVisible() || TabParcely->height() <= 0 || vyska <= 0 || sirka <= 0) return;
    // Happens once, at the first check with usable sizes. The default layout goes first and the
    // waiting sizes after it, so stored sizes win over the defaults. The checks below then apply
    // to the result.
    if (!m_Rozlozeno) {
        m_Rozlozeno = true;
        VychoziRozlozeni();
        PouzijCekajiciRozmery();
    }
    QList<int> v = SplitterVert->sizes();
    // A panel is out of range when under 100 pixels or when it leaves less than 100 of the page
    // height: with a height of 600, sizes from 100 to 500 pass.
    const auto mimo = [vyska](int h) { return h < 100 || h > vyska - 100; };
    if (v.size() == 3 && (mimo(v[0]) || mimo(v[1]))) {
        const int celkem = v[0] + v[1] + v[2];
        // One bad panel resets both upper ones. With a height of 600 and sizes 40, 300 and 250,
        // the result is 200, 200 and 590 - 400 = 190.
        v[0] = v[1] = vyska / 3;
        v[2] = std::max(0, celkem - v[0] - v[1]);
        SplitterVert->setSizes(v);
    }
    for (auto [splitter, grid] :
         {std::pair{SplitterPuvNov, GridPuvParc}, std::pair{SplitterDilKNPoz, GridDilParc},
          std::pair{SplitterPoz, GridDilPoz}}) {
        QList<int> s = splitter->sizes();
        // The left panel is left alone while it and the rest of the page width have at least 100
        // pixels each: with a width of 800, sizes from 100 to 700 stay.
        if (s.size() != 2 || (s[0] >= 100 && s[0] <= sirka - 100)) continue;
        const int celkem = s[0] + s[1];
        s[0] = grid->SirkaVsechSloupcu() + 10;
        s[1] = std::max(0, celkem - s[0]);
        splitter->setSizes(s);
    }
}

// The first layout of the parcel page: the panels a third of the height each, the left panels
// as wide as their grids.
void TVstData::VychoziRozlozeni()
{
    QList<int> v = SplitterVert->sizes();
    const int celkem = std::accumulate(v.begin(), v.end(), 0);
    // The last panel takes the rounding remainder, so that the sum is kept: 500 splits into 166,
    // 166 and 168.
    if (v.size() == 3) SplitterVert->setSizes({celkem / 3, celkem / 3, celkem - 2 * (celkem / 3)});
    for (auto [splitter, grid] :
         {std::pair{SplitterPuvNov, GridPuvParc}, std::pair{SplitterDilKNPoz, GridDilParc},
          std::pair{SplitterPoz, GridDilPoz}}) {
        const QList<int> s = splitter->sizes();
        const int sirka = std::accumulate(s.begin(), s.end(), 0);
        // The left panel gets at most half: in a splitter of 800 pixels, columns of 500 would ask
        // for 510 and get 400.
        const int levy = std::min(grid->SirkaVsechSloupcu() + 10, sirka / 2);
        splitter->setSizes({levy, sirka - levy});
    }
}

TVelikostiPanelu TVstData::RozmeryPanelu() const
{
    // Before the first layout, or while new sizes wait, the splitters hold no meaningful values.
    // Returning the remembered ones means that saving the settings without having opened the
    // parcel page keeps the stored sizes.
    if (m_CekajiRozmery || !m_Rozlozeno)
        return {m_Rozmery[0], m_Rozmery[1], m_Rozmery[2], m_Rozmery[3], m_Rozmery[4]};
    const QList<int> v = SplitterVert->sizes();
    return {v.value(0), v.value(1), SplitterPuvNov->sizes().value(0), SplitterDilKNPoz->sizes().value(0),
            SplitterPoz->sizes().value(0)};
}

void TVstData::NastavRozmeryPanelu(const TVelikostiPanelu& Rozmery)
{
    // Read before m_Rozmery is overwritten, because until the first layout it comes from that same
    // array.
    const TVelikostiPanelu dosavadni = RozmeryPanelu();
    // The two upper panels and the panel of existing parcels take a new size only above 100
    // pixels; the others need some width at all.
    m_Rozmery = {Rozmery.Vert1 > 100 ? Rozmery.Vert1 : dosavadni.Vert1,
                 Rozmery.Vert2 > 100 ? Rozmery.Vert2 : dosavadni.Vert2,
                 Rozmery.Hor1 > 100 ? Rozmery.Hor1 : dosavadni.Hor1,
                 Rozmery.Hor2 > 0 ? Rozmery.Hor2 : dosavadni.Hor2,
                 Rozmery.Hor3 > 0 ? Rozmery.Hor3 : dosavadni.Hor3};
    // The sizes are applied at once if the page is laid out; otherwise OsetriPricky applies them
    // after the first layout.
    m_CekajiRozmery = true;
    if (m_Rozlozeno) PouzijCekajiciRozmery();
}

void TVstData::PouzijCekajiciRozmery()
{
    if (!m_CekajiRozmery) return;
    // With the flag down, RozmeryPanelu reads the splitters again, so sizes dragged by the user
    // from now on are the ones reported.
    m_CekajiRozmery = false;
    // The first panels take their sizes, the last one the rest.
    const auto nastav = [](QSplitter* Splitter, std::initializer_list<int> Prvni) {
        QList<int> s = Splitter->sizes();
        // Wide enough for any sizes a damaged settings file may hold.
        qint64 zbytek = 0;
        for (int x : s)
            zbytek += x;
        qsizetype i = 0;
        for (int velikost : Prvni) {
            // The last panel never takes a requested size, as it has to absorb the difference.
            if (i >= s.size() - 1) break;
            // A size of 0 means that nothing was stored, so the panel keeps its present one, which
            // is then what gets subtracted from the rest.
            if (velikost > 0) s[i] = velikost;
            zbytek -= s[i];
            ++i;
        }
        // From 200, 200, 200 and a request for 100 and 250, the rest is 600 - 350 = 250. A request
        // for 500 and 400 would leave -300, which becomes 0, and QSplitter then fits the sizes to
        // the space it has.
        if (!s.isEmpty()) s.last() = static_cast<int>(std::clamp<qint64>(zbytek, 0, INT_MAX));
        Splitter->setSizes(s);
    };
    nastav(SplitterVert, {m_Rozmery[0], m_Rozmery[1]});
    nastav(SplitterPuvNov, {m_Rozmery[2]});
    nastav(SplitterDilKNPoz, {m_Rozmery[3]});
    nastav(SplitterPoz, {m_Rozmery[4]});
}
