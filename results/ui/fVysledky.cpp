/*
 * Builds and runs the results window: three table grids, each under a header box that follows its
 * columns, and a descriptive field, shown as pages inside an MDI frame. The constructor makes
 * pages, templates and actions first, then attaches to the main window, and only then reads the
 * settings, because each step uses what the earlier ones made. AktGrid, AktPaintBox and XZahlavi
 * describe the current table and are renewed by NastavAktGrid, which is run again after layout
 * changes. Commands go to the grid with the keyboard focus, and AktualizujAkce sets their state
 * from that focus. Settings are written once, when either the frame or the window goes.
 */
#include "results/ui/fVysledky.h"

#include "app/akce.h"
#include "app/fInfOkno.h"
#include "app/fKvz.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/Systemove.h"
#include "document/ui/NastaveniOkna.h"
#include "platform/MessageBox.h"
#include "results/AkceVysledku.h"
#include "results/DefTab.h"
#include "results/Formular.h"
#include "results/MetafilovyVystup.h"
#include "results/ui/GridGrafika.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fParVysl.h"
#include "results/ui/fVysledkyImpl.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

// Set as the constructor's last step, so whoever uses this pointer finds a finished window. The
// destructor clears it only if it still points to the window being destroyed.
TVysledky* Vysledky = nullptr;

namespace {

const QString SekceVysledky = QStringLiteral("Vysledky");

// The page of each grid; its Tag is the page + 1.
TMujGrid* GridStrany(const TVysledky& V, int Strana)
{
    // Null means a page without a grid, which callers take as the descriptive field: they close
    // the search or give the focus to Pro instead.
    switch (Strana) {
    case TVysledky::StranaVypocet:
        return V.GridVypocet;
    case TVysledky::StranaVykaz:
        return V.GridVykaz;
    case TVysledky::StranaBPEJ:
        return V.GridBPEJ;
    default:
        return nullptr;
    }
}

// The templates of the statement, the computation, the BPEJ statement and the descriptive
// field, from the program folder. Without them the tables are printed without their forms:
// that is said once, and the program goes on.
void NactiSablony(TVysledky& V)
{
    // Static, so the fact that the message was shown outlasts this window and a window made later
    // does not repeat it.
    static bool Oznameno = false;
    const QList<std::shared_ptr<TFormular>> F = SablonyVysledku(SlozkaProgramu(), Oznameno);
    // All four or none: with fewer templates no grid gets a form, and the header boxes fall back
    // to a plain frame. The list begins with the statement, so its order differs from that of the
    // pages.
    if (F.size() < 4) return;
    V.GridVykaz->Formular = F[0];
    V.GridVypocet->Formular = F[1];
    V.GridBPEJ->Formular = F[2];
    V.GridVykaz->PopPolForm = F[3];
}

// The header box's surface: a paper x lands in its column as the grid shows that column, so
// the header stays over the columns whatever their rounded screen widths. What lies right of
// the last column (the second half of the BPEJ statement) is not shown.
class TKresbaZahlavi final : public TKresba
{
public:
    // Resolution, fonts, colours and line widths are copied once from the grid's screen surface.
    // The object is therefore good for one painting; after a zoom a new one is needed, which is
    // why paintEvent makes it each time.
    TKresbaZahlavi(const TMujGrid& Grid, int Posun, int Vyska) : m_grid(Grid), m_posun(Posun), m_vyska(Vyska)
    {
        RozlX = Grid.GrKresba.RozlX;
        RozlY = Grid.GrKresba.RozlY;
        FontForm = Grid.GrKresba.FontForm;
        BarvaForm = Grid.GrKresba.BarvaForm;
        SirNorm = Grid.GrKresba.SirNorm;
        SirTlus = Grid.GrKresba.SirTlus;
    }
    int PX(int x) const override
    {
        // Walks the columns whose right edge is at or before x, adding their screen widths, then
        // adds the scaled rest inside the column reached. With edges 0, 100, 250, widths 50 and 80
        // and a shift of -10, x = 100 ends in column 1 at 40 and is moved to 39, if MX(0) is 0.
        // XPlt needs one entry more than there are columns, as the last right edge is read too.
        const TDefTab& d = m_grid.DefTab();
        int c = 0;
        int Levy = m_posun;
        while (c < d.PocSloupcu && x >= d.XPlt[c + 1])
            Levy += m_grid.columnWidth(c++);
        // The grid's own lines lie on the last pixel of a column.
        return Levy + MX(x - d.XPlt[c]) - (x == d.XPlt[c] && c > 0 ? 1 : 0);
    }
    // The line that closes the header lies on the box's last pixel.
    int PY(int y) const override { return std::min(MY(y), m_vyska - 1); }
    // Only the start of the text is tested, in paper units. A text that begins before the last
    // edge and runs past it is cut by the clip rectangle set in TPaintBoxVysl::paintEvent.
    void TextPisP(int X, int Y, const QString& Obsah) override
    {
        if (X < m_grid.DefTab().XPlt[m_grid.DefTab().PocSloupcu]) TKresba::TextPisP(X, Y, Obsah);
    }

private:
    // A reference, not a copy: column widths are read while drawing, so the grid has to outlive
    // this object.
    const TMujGrid& m_grid;
    int m_posun;
    int m_vyska;
};

} // namespace

// ---------------------------------------------------------------- header box and frame

TPaintBoxVysl::TPaintBoxVysl(TMujGrid& Grid, QWidget* parent) : QWidget(parent), m_grid(Grid)
{
    // paintEvent draws lines and texts only and does not erase, so the white ground under them
    // comes from this automatic fill.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TPaintBoxVysl::PrizpusobVysku()
{
    // The height is scaled by the grid's MY, so it is right only for the zoom in force now.
    // NastavAktGrid calls this after the zoom for that reason. At least one pixel is kept even
    // when the scaled height comes out as zero.
    setFixedHeight(std::max(1, m_grid.MY(m_grid.DefTab().VyskaZahlavi)));
}

void TPaintBoxVysl::paintEvent(QPaintEvent*)
{
    const TDefTab& d = m_grid.DefTab();
    QPainter p(this);
    if (m_grid.Formular) {
        // The table's printed header, over the grid's columns.
        int sirka = 0;
        for (int c = 0; c < d.PocSloupcu; ++c)
            sirka += m_grid.columnWidth(c);
        // XZahlavi is zero or negative once the grid is scrolled, so the clip starts left of the
        // box and ends at the right edge of the last column. Template parts lying further right
        // are cut here.
        p.setClipRect(QRect(XZahlavi, 0, sirka, height()));
        TKresbaZahlavi Kresba(m_grid, XZahlavi, height());
        // The surface only borrows the painter, which is local to this call; neither may be kept
        // after the drawing.
        Kresba.KrCanvas = &p;
        m_grid.Formular->Vykresli(Kresba);
        return;
    }
    // Without the template: its frame and the column edges, following the grid's columns.
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    int sirka = 0;
    for (int c = 0; c < d.PocSloupcu; ++c)
        sirka += m_grid.columnWidth(c);
    // A one-pixel pen makes the outline one pixel larger than the rectangle, hence the minus one:
    // columns 300 pixels wide in total give a rectangle of 299 and an outline covering pixels 0 to
    // 299.
    p.drawRect(QRect(XZahlavi, 0, sirka - 1, height() - 1));
    int x = XZahlavi;
    // Stops before the last column, whose right edge the frame has already drawn. Each line lies
    // on the last pixel of its column: widths 50 and 80 with no scrolling give one line, at 49.
    // The lines fill only the lower half, under the middle line.
    for (int c = 0; c + 1 < d.PocSloupcu; ++c) {
        x += m_grid.columnWidth(c);
        p.drawLine(x - 1, height() / 2, x - 1, height());
    }
    p.drawLine(XZahlavi, height() / 2, XZahlavi + sirka - 1, height() / 2);
}

void TOknoVysledky::closeEvent(QCloseEvent* Udalost)
{
    // The event is refused first, so closing the frame does not destroy it. MuzeZavrit, set in
    // PripojHlavniOkno, asks ZalozNoveVysl; a yes minimises the frame and a no leaves it as it is.
    // UkazOkno brings a minimised frame back.
    Udalost->ignore();
    if (!MuzeZavrit || MuzeZavrit()) showMinimized();
}

QList<QAction*> TAkceVysledky::Vsechny() const
{
    // Kept by hand: an action added to VytvorAkce has to be added here too, or users of this list
    // will miss it.
    return {VyslNove,        VyslOtevrit,     VyslUlozit,     VyslUlozitJako, ExportDXF,       ExportTXT,
            VysledkyTisk,    VysledkyNahled,  ZarnPrintVse,   PDFtisk,        NastavTisk,      PosliZarn,
            VyslNastav,      VyslZvetsit,     VyslZmensit,    EditujBunku,    PridejRadky,     OdstranRadky,
            SmazVyber,       VyjmiVyber,      KopirujVyber,   VlozVyber,      Prepnipodtrzeni, PrepniSkrtnout,
            PrepniTypNovVym, NastavKonecForm, PrepniKonecStr, Hledej,         Nahrad,          Action1,
            Action2,         Action3,         Action4,        Konec};
}

// ---------------------------------------------------------------- creation

TVysledky::TVysledky() : d(std::make_unique<TImpl>())
{
    setObjectName(QStringLiteral("Vysledky"));
    setWindowTitle(QStringLiteral("Výsledky"));
    KVXSouborTemp = VratTempCestu() + QStringLiteral("vysledky.KVX");

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(PageControl);

    // Makes one page: header box above, grid below. Box is a reference to the member that keeps
    // the header box, so the call fills that member as well as returning the grid.
    const auto stranaGridu = [this](const QString& Titulek, const char* Jmeno, const TDefTab& Def, int Tag,
                                    TPaintBoxVysl*& Box) {
        auto* strana = new QWidget(PageControl);
        auto* sl = new QVBoxLayout(strana);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(0);
        auto* grid = new TMujGrid(strana);
        grid->setObjectName(QLatin1String(Jmeno));
        grid->setProperty("Tag", Tag);
        grid->NastavDefTab(Def);
        Box = new TPaintBoxVysl(*grid, strana);
        // Drops the first four letters of the grid's name: "GridVypocet" gives "PaintBoxVypocet".
        Box->setObjectName(QStringLiteral("PaintBox") + QLatin1String(Jmeno).mid(4));
        sl->addWidget(Box);
        sl->addWidget(grid, 1);
        PageControl->addTab(strana, Titulek);
        grid->installEventFilter(this);
        TPaintBoxVysl* box = Box;
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, grid, box] {
            // The header follows the columns: minus the widths of the columns scrolled away
            // (the grid lines lie inside the columns here).
            box->XZahlavi = -grid->horizontalHeader()->offset();
            // Each header box keeps its own shift. The window's copy follows the current grid
            // only, and NastavAktGrid renews it when another grid becomes current.
            if (grid == AktGrid) XZahlavi = box->XZahlavi;
            box->update();
        });
        return grid;
    };
    // The order of these three calls is the order of the tabs. It has to agree with the page
    // constants used in GridStrany, and the tag passed has to be the page index plus one.
    GridVypocet =
        stranaGridu(QStringLiteral("&1 - Výpočet výměr"), "GridVypocet", DefTabVyp(), 1, PaintBoxVyp);
    GridVykaz = stranaGridu(QStringLiteral("&2 - Výkaz výměr"), "GridVykaz", DefTabVyk(), 2, PaintBoxVyk);
    GridBPEJ = stranaGridu(QStringLiteral("&3 - Výkaz BPEJ"), "GridBPEJ", DefTabBPEJ(), 3, PaintBoxBPEJ);
    NactiSablony(*this);
    VytvorPopPol();
    VytvorAkce();
    // Connected only now because the first addTab already emits currentChanged, while
    // AktualizujAkce goes through action pointers that exist only after VytvorAkce.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int Strana) {
        if (TMujGrid* g = GridStrany(*this, Strana))
            NastavAktGrid(g);
        else
            ZavriHledani();
        AktualizujAkce();
    });
    // AktualizujAkce judges by the grid that has the focus at that moment. When FokusJenNaChvili
    // says yes to the new widget, the commands keep the state they had, instead of being set as if
    // no grid were in use.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Novy) {
        if (d->Aktivni && !FokusJenNaChvili(Novy)) AktualizujAkce();
    });

    // The frame has to exist before FormCreate, since CtiINI reads the placement only when there
    // is one. If the window is shown already here, showEvent finds no placement and CtiINI applies
    // it later; if it is shown afterwards, showEvent applies what CtiINI kept.
    PripojHlavniOkno();
    FormCreate();
    // The statement's last page goes to the print program as its table and, apart, its
    // descriptive field.
    NastavZdrojDeleniStrany([this](const TGrafika& Grafika) -> std::optional<TDeleniStrany> {
        // Drawing surfaces other than the grid's, and pages other than the last page of the
        // statement, get no division. The callback uses this window, so the destructor takes it
        // back.
        if (!dynamic_cast<const TGridGrafika*>(&Grafika)) return std::nullopt;
        if (AktGrid != GridVykaz || GridVykaz->Strana != GridVykaz->DoStrany) return std::nullopt;
        return TDeleniStrany{PocetRadkuPredPP(), RoztecRadkuPP(GridVykaz->VysPisPP)};
    });
    Vysledky = this;
}

TVysledky::~TVysledky()
{
    if (Vysledky == this) Vysledky = nullptr;
    NastavZdrojDeleniStrany({});
    // Written while the grids and combo boxes still exist, because UlozINI reads the zooms and
    // histories from them. The frame's callback is dropped next, so a frame that outlives this
    // window does not call into it.
    UlozNastaveniPriZaniku();
    if (d->Okno) d->Okno->PriZaniku = nullptr;
    // The signals whose handlers use the window's members end before the members go.
    disconnect(qApp, nullptr, this, nullptr);
    if (MainForm) disconnect(MainForm->MdiArea(), nullptr, this, nullptr);
    // Left to the base class, the pages would be freed only after d and the other members had
    // gone. Here the handlers of signals sent during the deletion still find them.
    delete PageControl;
}

void TVysledky::showEvent(QShowEvent* Udalost)
{
    QWidget::showEvent(Udalost);
    // Only the first showing places the frame; later ones, such as after hiding, keep the position
    // the user gave it.
    if (d->Zobrazeno) return;
    d->Zobrazeno = true;
    PouzijPozici();
}

void TVysledky::PouzijPozici()
{
    if (d->Okno && d->Pozice && MainForm)
        UmistiVMdi(*d->Okno, *d->Pozice, MainForm->MdiArea()->viewport()->rect());
}

void TVysledky::UlozNastaveniPriZaniku()
{
    // Reached from the frame's end and from the destructor, whichever comes first. The flag is set
    // before writing, so a failed write is not tried again, and a second pass without a frame does
    // not repeat the work.
    if (d->NastaveniUlozena) return;
    d->NastaveniUlozena = true;
    try {
        UlozINI(QLatin1String(KlicNastaveni));
    } catch (const std::exception&) {
        // The settings cannot be written while the program ends: nothing to be done.
    }
}

void TVysledky::FormCreate()
{
    JmenoVysl = QLatin1String(NoNameVsl);
    DirVysl.clear();
    VymazPP();
    KVXFile.Vymaz();
    try {
        CtiINI(QLatin1String(KlicNastaveni));
    } catch (const std::exception&) {
        // Unreadable settings leave the defaults.
    }
    // CtiINI works with the grids directly, so the current grid can be chosen after it;
    // NastavAktGrid then lays out the computation page with the zoom just read. The changed flag
    // is cleared last, so the window starts as unchanged.
    AktGrid = GridVypocet;
    AktPaintBox = PaintBoxVyp;
    NastavAktGrid(GridVypocet);
    VysledkyZmeneny = false;
}

void TVysledky::VytvorAkce()
{
    // The default keys are also stored in the property "VychoziKlavesy", because AktualizujAkce
    // empties and restores the shortcuts. The shortcut context limits the keys to this window and
    // its children, which works only because addAction attaches each action to the window.
    const auto akce = [this](const char* Jmeno, const QString& Titulek,
                             const QList<QKeySequence>& Klavesy = {}, const char* Ikona = nullptr) {
        auto* a = new QAction(Titulek, this);
        a->setObjectName(QLatin1String(Jmeno));
        a->setShortcuts(Klavesy);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->setProperty("VychoziKlavesy", QVariant::fromValue(Klavesy));
        if (Ikona) a->setIcon(SbirkaIkon().Ikona(QLatin1String(Ikona)));
        addAction(a);
        return a;
    };
    const auto ctrl = [](int Klavesa) { return QKeySequence(Qt::CTRL | Klavesa); };
    TAkceVysledky& A = Akce;
    A.VyslNove = akce("VyslNove", QStringLiteral("&Nový"), {ctrl(Qt::Key_N)}, "06-new");
    A.VyslOtevrit = akce("VyslOtevrit", QStringLiteral("&Otevřít..."), {ctrl(Qt::Key_O)}, "07-Open");
    A.VyslUlozit = akce("VyslUlozit", QStringLiteral("&Uložit"), {ctrl(Qt::Key_S)}, "08-Save");
    A.VyslUlozitJako = akce("VyslUlozitJako", QStringLiteral("Uložit j&ako..."), {}, "61-Save As_n");
    A.ExportDXF = akce("ExportDXF", QStringLiteral("E&xport do DXF..."));
    A.ExportTXT = akce("ExportTXT", QStringLiteral("E&xport do TXT..."));
    A.VysledkyTisk = akce("VysledkyTisk", QStringLiteral("&Tisk..."), {ctrl(Qt::Key_P)}, "14-print");
    A.VysledkyNahled =
        akce("VysledkyNahled", QStringLiteral("&Náhled..."), {ctrl(Qt::Key_F9)}, "09-Print Preview_n");
    A.ZarnPrintVse = akce("ZarnPrintVse", QStringLiteral("Tisk do &ZarnPrint"), {}, "47-ZarnPrint");
    A.PDFtisk = akce("PDFtisk", QStringLiteral("Tisk do PDF..."), {}, "75-PDF");
    A.NastavTisk = akce("NastavTisk", QStringLiteral("&Tiskárna..."), {}, "37-Print-Gear_n");
    A.PosliZarn = akce("PosliZarn", QStringLiteral("PosliZarn"), {}, "74-Zarn_KVX");
    A.PosliZarn->setToolTip(QStringLiteral("Předat výsledky do programu Zarn"));
    A.VyslNastav =
        akce("VyslNastav", QStringLiteral("&Formuláře s výsledky..."), {}, "38-Options Gear and Wrench 2_n");
    A.VyslZvetsit = akce("VyslZvetsit", QStringLiteral("Zvětšit"), {}, "58-Zoom In_n");
    A.VyslZmensit = akce("VyslZmensit", QStringLiteral("Zmenšit"), {}, "59-Zoom Out_n");
    A.EditujBunku =
        akce("EditujBunku", QStringLiteral("&Editovat"), {QKeySequence(Qt::Key_Return)}, "28-Edit");
    // Qt tells the main Return key from Enter on the keypad, so both are listed.
    A.PridejRadky = akce("PridejRadky", QStringLiteral("&Přidat řádky"),
                         {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)}, "30-Plus Blue_n");
    A.OdstranRadky =
        akce("OdstranRadky", QStringLiteral("&Odstranit řádky"), {ctrl(Qt::Key_Delete)}, "32-Delete Red_n");
    A.SmazVyber = akce("SmazVyber", QStringLiteral("&Smazat"), {QKeySequence(Qt::Key_Delete)}, "29-Delete");
    A.VyjmiVyber = akce("VyjmiVyber", QStringLiteral("&Vyjmout"), {ctrl(Qt::Key_X)}, "60-cut");
    A.KopirujVyber = akce("KopirujVyber", QStringLiteral("&Kopírovat"), {ctrl(Qt::Key_C)}, "01-copy");
    A.VlozVyber = akce("VlozVyber", QStringLiteral("V&ložit"), {ctrl(Qt::Key_V)}, "02-paste");
    A.Prepnipodtrzeni =
        akce("Prepnipodtrzeni", QStringLiteral("&Přepnout podtržení (A/N)"), {ctrl(Qt::Key_U)}, "24-podtrz");
    A.PrepniSkrtnout =
        akce("PrepniSkrtnout", QStringLiteral("Přepnout škrtnutí"), {ctrl(Qt::Key_Slash)}, "41-Skrtnout");
    // Shares Ctrl+N with VyslNove. Qt runs neither of two enabled actions with the same key, so
    // AktualizujAkce leaves the key to one of them at a time.
    A.PrepniTypNovVym = akce("PrepniTypNovVym", QStringLiteral("Přepnout nová &výměra (A/N)"),
                             {ctrl(Qt::Key_N)}, "25-NovVym");
    A.NastavKonecForm =
        akce("NastavKonecForm", QStringLiteral("&Nastav konec formuláře"), {ctrl(Qt::Key_L)}, "26-konecfrm");
    A.PrepniKonecStr =
        akce("PrepniKonecStr", QStringLiteral("Přepnout konec strany"), {ctrl(Qt::Key_K)}, "46-KonecSTR");
    A.Hledej = akce("Hledej", QStringLiteral("&Najít..."), {ctrl(Qt::Key_F)}, "12-search");
    A.Nahrad = akce("Nahrad", QStringLiteral("Na&hradit..."), {ctrl(Qt::Key_R)}, "54-Replace_n");
    A.Action1 = akce("Action1", QString(), {QKeySequence(Qt::ALT | Qt::Key_1)});
    A.Action2 = akce("Action2", QString(), {QKeySequence(Qt::ALT | Qt::Key_2)});
    A.Action3 = akce("Action3", QString(), {QKeySequence(Qt::ALT | Qt::Key_3)});
    A.Action4 = akce("Action4", QString(), {QKeySequence(Qt::ALT | Qt::Key_4)});
    A.Konec = akce("Konec", QStringLiteral("&Konec"), {}, "05-close");

    connect(A.VyslNove, &QAction::triggered, this, [this] { ZalozNoveVysl(); });
    connect(A.VyslOtevrit, &QAction::triggered, this, [this] { OtevriVysl(); });
    connect(A.VyslUlozit, &QAction::triggered, this, [this] { UlozVysl(false); });
    connect(A.VyslUlozitJako, &QAction::triggered, this, [this] { UlozVysl(true); });
    connect(A.PosliZarn, &QAction::triggered, this, &TVysledky::PosliZarnExecute);
    // The options may have changed by the time Zobraz returns, so the current grid is laid out
    // again. The descriptive field has no grid to lay out.
    connect(A.VyslNastav, &QAction::triggered, this, [this] {
        if (!ParVysl) return;
        ParVysl->Zobraz();
        if (AktualniStrana() != StranaPopPol && AktGrid) NastavAktGrid(AktGrid);
    });
    connect(A.VyslZvetsit, &QAction::triggered, this, [this] { NastavZoom(10); });
    connect(A.VyslZmensit, &QAction::triggered, this, [this] { NastavZoom(-10); });
    connect(A.Konec, &QAction::triggered, this, [] {
        if (MainForm) MainForm->close();
    });
    const QList<QAction*> stranky = {A.Action1, A.Action2, A.Action3, A.Action4};
    // The index in the list is the page index, so Alt+1 opens page 0. The focus is moved too,
    // since the grid commands look for a focused grid; the last page gives it to Pro.
    for (int i = 0; i < stranky.size(); ++i)
        connect(stranky[i], &QAction::triggered, this, [this, i] {
            UkazStranu(i);
            if (TMujGrid* g = GridStrany(*this, i))
                g->setFocus(Qt::ShortcutFocusReason);
            else
                Pro->setFocus(Qt::ShortcutFocusReason);
        });

    // The grid operations act on the grid that has the focus.
    const auto naGridu = [this](QAction* a, void (TMujGrid::*Operace)(), bool Rozlozit = false) {
        // The grid is looked up when the command runs, not when it is connected, so one action
        // serves all three tables. Rozlozit is for operations that change the rows and need a new
        // layout; the others need only a repaint.
        connect(a, &QAction::triggered, this, [this, Operace, Rozlozit] {
            TMujGrid* g = GridSFokusem();
            if (!g) return;
            (g->*Operace)();
            if (Rozlozit) NastavAktGrid(g);
            g->viewport()->update();
            // A cut or a copy fills the grid's clipboard: the paste is offered from now on.
            AktualizujAkce();
        });
    };
    naGridu(A.PridejRadky, &TMujGrid::VlozRadky, true);
    naGridu(A.SmazVyber, &TMujGrid::SmazVyber);
    naGridu(A.VyjmiVyber, &TMujGrid::VyjmiVyber);
    naGridu(A.KopirujVyber, &TMujGrid::KopirujVyber);
    naGridu(A.VlozVyber, &TMujGrid::VlozVyber);
    naGridu(A.Prepnipodtrzeni, &TMujGrid::PrepniPodtrzeni);
    naGridu(A.PrepniSkrtnout, &TMujGrid::PrepniSkrtnout);
    naGridu(A.PrepniTypNovVym, &TMujGrid::PrepniNovVym);
    naGridu(A.NastavKonecForm, &TMujGrid::NastavKonecForm);
    naGridu(A.PrepniKonecStr, &TMujGrid::PrepniKonecStr);
    connect(A.OdstranRadky, &QAction::triggered, this, [this] {
        TMujGrid* g = GridSFokusem();
        if (!g) return;
        // The deletion belongs to the table and needs a row range, so it does not go through
        // naGridu. The range is taken before the rows go, and the grid is laid out again
        // afterwards.
        const TVyber v = g->Vyber();
        g->Tabulka().SmazRadky(v.Horni, v.Dolni);
        NastavAktGrid(g);
    });
    connect(A.EditujBunku, &QAction::triggered, this, [this] {
        if (TMujGrid* g = GridSFokusem()) g->edit(g->currentIndex());
    });
    // Until this is set, AktualizujAkce keeps the grid commands disabled whatever the focus says.
    d->GridoveOperace = true;

    connect(A.VysledkyTisk, &QAction::triggered, this, &TVysledky::Vytiskni);
    connect(A.VysledkyNahled, &QAction::triggered, this, [this] { UkazNahled(false); });
    connect(A.ZarnPrintVse, &QAction::triggered, this, [this] { UkazNahled(true); });
    connect(A.PDFtisk, &QAction::triggered, this, &TVysledky::TiskDoPDF);
    connect(A.NastavTisk, &QAction::triggered, this, &TVysledky::NastavTisk);
    connect(A.ExportTXT, &QAction::triggered, this, &TVysledky::ExportTXTExecute);
    connect(A.ExportDXF, &QAction::triggered, this, &TVysledky::ExportDXFExecute);
    connect(A.Hledej, &QAction::triggered, this, [this] { UkazHledani(false); });
    connect(A.Nahrad, &QAction::triggered, this, [this] { UkazHledani(true); });
}

void TVysledky::PripojHlavniOkno()
{
    // Without a main window there is no frame or menu, and this stays a plain widget: d->Okno
    // remains null, which UkazOkno, UlozINI and CtiINI test for.
    if (!MainForm) return;
    auto* okno = new TOknoVysledky;
    okno->setObjectName(QStringLiteral("OknoVysledky"));
    // The frame goes first when the main window frees its children: its placement is kept then.
    okno->PriZaniku = [this] {
        UlozNastaveniPriZaniku();
        d->Okno = nullptr;
    };
    okno->MuzeZavrit = [this] { return ZalozNoveVysl(); };
    // The frame becomes the parent of this widget, and addSubWindow below hands the frame to the
    // MDI area. Destroying the frame therefore destroys this window, and clearing d->Okno in
    // PriZaniku keeps the destructor away from the dead frame.
    okno->setWidget(this);
    okno->setWindowTitle(windowTitle());
    okno->setWindowIcon(SbirkaIkon().Ikona(QStringLiteral("23-Vysledky")));
    // Resizing below 200 x 200 pixels is refused; without stored settings a table fits in.
    okno->setMinimumSize(200, 200);
    okno->resize(960, 640);
    MainForm->MdiArea()->addSubWindow(okno);
    d->Okno = okno;
    okno->show();

    // Comparing with d->Aktivni makes each change of state run once, even if the signal repeats. A
    // null window, sent when the last active one is deactivated, counts as leaving this one.
    connect(MainForm->MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* Aktivni) {
        const bool ja = Aktivni && Aktivni == d->Okno;
        if (ja && !d->Aktivni)
            FormActivate();
        else if (!ja && d->Aktivni)
            FormDeactivate();
    });

    TActionListKVZ& L = MainForm->ActionListKVZ;
    for (QAction* a : {L.OknoVysledky, L.VyslPrepni}) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &TVysledky::UkazOkno);
    }

    // The results' own bar: file, edit and settings menus, then the shared window menu.
    QMenuBar* bar = MainForm->ActionMainMenuBar(TBary::Vysl);
    const TAkceVysledky& A = Akce;
    QMenu* soubor = bar->addMenu(QStringLiteral("&Soubor"));
    soubor->addActions({A.VyslNove, A.VyslOtevrit});
    soubor->addSeparator();
    soubor->addActions({A.VyslUlozit, A.VyslUlozitJako});
    soubor->addSeparator();
    QMenu* exportMenu = soubor->addMenu(QStringLiteral("&Export"));
    exportMenu->addActions({A.ExportTXT, A.ExportDXF});
    soubor->addAction(A.PosliZarn);
    soubor->addSeparator();
    soubor->addActions({A.VysledkyNahled, A.VysledkyTisk, A.ZarnPrintVse, A.PDFtisk});
    soubor->addSeparator();
    soubor->addAction(A.Konec);

    QMenu* editace = bar->addMenu(QStringLiteral("&Editace"));
    editace->addActions({A.EditujBunku, A.PridejRadky, A.OdstranRadky});
    editace->addSeparator();
    editace->addActions({A.VyjmiVyber, A.KopirujVyber, A.VlozVyber, A.SmazVyber});
    // The shared cut, copy and paste stand beside the grid's own in the menu. AktualizujAkce shows
    // one set and hides the other, so the user sees each command once.
    if (DataModule1)
        editace->addActions({DataModule1->EditCut1, DataModule1->EditCopy1, DataModule1->EditPaste1});
    editace->addSeparator();
    editace->addActions(
        {A.Prepnipodtrzeni, A.PrepniSkrtnout, A.PrepniTypNovVym, A.NastavKonecForm, A.PrepniKonecStr});
    editace->addSeparator();
    editace->addActions({A.Hledej, A.Nahrad});

    QMenu* nastaveni = bar->addMenu(QStringLiteral("&Nastavení"));
    nastaveni->addActions({A.VyslNastav, A.NastavTisk});
    QMenu* prepinace = nastaveni->addMenu(QStringLiteral("&Přepínače"));
    prepinace->addActions({L.Vazby, L.Filtr});
    nastaveni->addSeparator();
    nastaveni->addActions({A.VyslZvetsit, A.VyslZmensit});

    QMenu* okno2 = bar->addMenu(QStringLiteral("&Okno"));
    okno2->addActions({L.OknaKaskada, L.OknaNadSebe, L.OknaVedleSebe});
    okno2->addSeparator();
    okno2->addActions({L.OknoVstupniData, L.OknoVysledky, L.SpustZPMZ, L.SpustZadost, L.SpustVytRaz});
    MainForm->PripojSeznamOken(okno2);

    QToolBar* nastroje = MainForm->ToolBar(TBary::Vysl);
    nastroje->addActions({A.VyslNove, A.VyslOtevrit, A.VyslUlozit});
    nastroje->addSeparator();
    nastroje->addActions({A.VysledkyNahled, A.VysledkyTisk});
    nastroje->addSeparator();
    nastroje->addActions({A.VyslZmensit, A.VyslZvetsit});
    nastroje->addSeparator();
    nastroje->addAction(A.PosliZarn);

    // The command line opens results files here.
    const QPointer<TVysledky> ja(this);
    // The registration can outlast this window, so the handler holds a guarded pointer: once the
    // window is gone, the file is passed over.
    MainForm->PrikazovaRadka().RegistrujPriponu(QStringLiteral(".vsl"), [ja](const QString& Soubor) {
        if (ja) ja->OtevriVysl(Soubor);
    });
}

// ---------------------------------------------------------------- the MDI document

QString TVysledky::JmenoDokumentu() const
{
    // Nothing is put between the two parts, so DirVysl has to end with its own separator. It is
    // empty after FormCreate, which leaves the bare default name.
    return DirVysl + JmenoVysl;
}

bool TVysledky::DokumentZmenen() const
{
    return VysledkyZmeneny;
}

void TVysledky::PriNecinnosti()
{
    // On the descriptive field page the information window is not updated and keeps the last sum
    // and average.
    if (!InfOkno || !AktGrid || AktualniStrana() == StranaPopPol) return;
    double soucet = 0;
    double prumer = 0;
    AktGrid->Spocti(soucet, prumer);
    InfOkno->NastavVysledky(soucet, prumer);
}

void TVysledky::UkazOkno()
{
    if (!d->Okno) {
        show();
        return;
    }
    // A minimised or hidden frame comes back maximised; one that is visible keeps its size and is
    // only activated. MainForm can be used here, as a frame is made only when there is a main
    // window.
    if (d->Okno->isMinimized() || d->Okno->isHidden()) d->Okno->showMaximized();
    MainForm->MdiArea()->setActiveSubWindow(d->Okno);
}

void TVysledky::FormActivate()
{
    // Set first, because AktualizujAkce shows the grid commands only in an active window. The
    // focus goes to the grid before the last call for the same reason: without a focused grid
    // those commands would be set as unavailable.
    d->Aktivni = true;
    if (MainForm) MainForm->UkazBary(TBary::Vysl);
    Akce.VysledkyTisk->setEnabled(true);
    Akce.VysledkyNahled->setEnabled(true);
    if (AktGrid) NastavAktGrid(AktGrid);
    if (AktualniStrana() != StranaPopPol && AktGrid) AktGrid->setFocus(Qt::OtherFocusReason);
    AktualizujAkce();
}

void TVysledky::FormDeactivate()
{
    // Cleared first, so focus changes during the switch no longer reach AktualizujAkce. The grid's
    // edit commands are then hidden and the shared ones shown again for the window that takes
    // over.
    d->Aktivni = false;
    ZavriHledani();
    Akce.VysledkyTisk->setEnabled(false);
    Akce.VysledkyNahled->setEnabled(false);
    for (QAction* a : {Akce.VyjmiVyber, Akce.KopirujVyber, Akce.VlozVyber, Akce.SmazVyber, Akce.PridejRadky,
                       Akce.OdstranRadky})
        a->setVisible(false);
    if (DataModule1)
        for (QAction* a : {DataModule1->EditCut1, DataModule1->EditCopy1, DataModule1->EditPaste1})
            a->setVisible(true);
}

int TVysledky::AktualniStrana() const
{
    return PageControl->currentIndex();
}

void TVysledky::UkazStranu(int Strana)
{
    PageControl->setCurrentIndex(Strana);
}

// ---------------------------------------------------------------- tables

void TVysledky::NastavAktGrid(TMujGrid* Grid)
{
    // The order matters: the options go into the surface first, a zoom change of 0 then applies
    // the present zoom again, and the header height, which depends on that zoom, follows. Calling
    // this for the grid that is already current is the usual way to refresh its layout.
    if (!Grid) return;
    const int tag = Grid->property("Tag").toInt();
    if (ParVysl) ParVysl->NastavStranku(tag);
    AktGrid = Grid;
    AktPaintBox = tag == 1 ? PaintBoxVyp : tag == 2 ? PaintBoxVyk : PaintBoxBPEJ;
    // The layout options into the screen surface, the overflow of texts and the zoom.
    Grid->RadekPredPP = PocetRadkuPredPP();
    Grid->PreberParam(Grid->GrKresba);
    Grid->UpdateGridOpt();
    Grid->NastavZoom(0);
    AktPaintBox->PrizpusobVysku();
    XZahlavi = AktPaintBox->XZahlavi;
    AktPaintBox->update();
    Grid->viewport()->update();
}

void TVysledky::PreberParam()
{
    // Takes the options into all three surfaces, without layout or repainting; a grid is laid out
    // when NastavAktGrid is run for it.
    for (TMujGrid* g : {GridVypocet, GridVykaz, GridBPEJ})
        g->PreberParam(g->GrKresba);
}

void TVysledky::NastavZoom(int Zmena)
{
    // Zmena is a difference in per cent, not a new value: the commands pass 10 or -10. The layout
    // that follows also fits the header box to the new scale.
    if (AktualniStrana() == StranaPopPol || !AktGrid) return;
    AktGrid->NastavZoom(Zmena);
    NastavAktGrid(AktGrid);
}

// ---------------------------------------------------------------- commands' state

TMujGrid* TVysledky::GridSFokusem() const
{
    // While a cell is being edited the focus is in the editor, a child of the grid, so the result
    // is null and the grid commands do nothing.
    for (TMujGrid* g : {GridVypocet, GridVykaz, GridBPEJ})
        if (g->hasFocus()) return g;
    return nullptr;
}

void TVysledky::AktualizujAkce()
{
    // Tag 0 stands for no focused grid, and the clipboard then counts as empty, so pasting is not
    // offered.
    const TMujGrid* g = GridSFokusem();
    const TStavAkciVysledku s =
        StavAkciVysledku(g ? g->property("Tag").toInt() : 0, !g || g->Schranka().Prazdna());
    // Until the grid operations are connected, their commands stay disabled.
    const bool op = d->GridoveOperace;
    // Taking the shortcuts away with the visibility leaves keys such as Delete and Ctrl+C to the
    // widget that has the focus. The stored defaults bring them back.
    const auto nastav = [](QAction* a, bool Povolit, bool Viditelna, bool Klavesy) {
        a->setEnabled(Povolit);
        a->setVisible(Viditelna);
        a->setShortcuts(Klavesy ? a->property("VychoziKlavesy").value<QList<QKeySequence>>()
                                : QList<QKeySequence>());
    };
    const TAkceVysledky& A = Akce;
    const bool vid = d->Aktivni && s.GridoveViditelne;
    nastav(A.VyjmiVyber, op && s.VyjmiVyber, vid, vid);
    nastav(A.KopirujVyber, op && s.KopirujVyber, vid, vid);
    nastav(A.VlozVyber, op && s.VlozVyber, vid, vid);
    nastav(A.SmazVyber, op && s.SmazVyber, vid, vid);
    nastav(A.PridejRadky, op && s.PridejRadky, vid, vid);
    nastav(A.OdstranRadky, op && s.OdstranRadky, vid, vid);
    A.Hledej->setEnabled(op && s.Hledej);
    if (DataModule1)
        for (QAction* a : {DataModule1->EditCut1, DataModule1->EditCopy1, DataModule1->EditPaste1})
            a->setVisible(!vid);
    A.PrepniTypNovVym->setEnabled(op && s.PrepniTypNovVym);
    // Ctrl+N toggles the new-area kind in the computation grid and starts new results elsewhere.
    A.PrepniTypNovVym->setShortcuts(
        s.PrepniTypNovVym ? A.PrepniTypNovVym->property("VychoziKlavesy").value<QList<QKeySequence>>()
                          : QList<QKeySequence>());
    A.VyslNove->setShortcuts(s.PrepniTypNovVym
                                 ? QList<QKeySequence>()
                                 : A.VyslNove->property("VychoziKlavesy").value<QList<QKeySequence>>());
    A.NastavKonecForm->setEnabled(op && s.NastavKonecForm);
    A.Prepnipodtrzeni->setEnabled(op && s.Prepnipodtrzeni);
    A.PrepniSkrtnout->setEnabled(op && s.PrepniSkrtnout);
    A.PrepniKonecStr->setEnabled(op && s.PrepniKonecStr);
    A.EditujBunku->setEnabled(op && s.EditujBunku);
    const bool tabulka = AktualniStrana() != StranaPopPol;
    A.VyslZvetsit->setEnabled(tabulka);
    A.VyslZmensit->setEnabled(tabulka);
}

// ---------------------------------------------------------------- window events

void TVysledky::closeEvent(QCloseEvent* Udalost)
{
    Udalost->setAccepted(ZalozNoveVysl());
}

void TVysledky::keyPressEvent(QKeyEvent* Udalost)
{
    if (Udalost->modifiers() & Qt::ControlModifier) {
        // Paging goes round in a circle. With four pages, PageDown on page 3 gives 4 % 4 = 0, and
        // PageUp on page 0 gives (0 + 4 - 1) % 4 = 3; adding the count first avoids a negative
        // index.
        const int pocet = PageControl->count();
        if (Udalost->key() == Qt::Key_PageDown) {
            UkazStranu((AktualniStrana() + 1) % pocet);
            return;
        }
        if (Udalost->key() == Qt::Key_PageUp) {
            UkazStranu((AktualniStrana() + pocet - 1) % pocet);
            return;
        }
    }
    QWidget::keyPressEvent(Udalost);
}

bool TVysledky::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    // Ctrl+PageDown/PageUp change pages also from inside a grid, which would scroll instead.
    if (Udalost->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Udalost);
        if ((k->modifiers() & Qt::ControlModifier) &&
            (k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp)) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::eventFilter(Objekt, Udalost);
}

// ---------------------------------------------------------------- settings

void TVysledky::UlozINI(const QString& Jmeno)
{
    const std::unique_ptr<platform::SettingsStore> ini = OtevriNastaveni(Jmeno);
    if (d->Okno) UlozPoziciOkna(*d->Okno, *ini, SekceVysledky);
    ini->writeInteger(SekceVysledky, QStringLiteral("ZoomVyp"), GridVypocet->Zoom());
    ini->writeInteger(SekceVysledky, QStringLiteral("ZoomVyk"), GridVykaz->Zoom());
    ini->writeInteger(SekceVysledky, QStringLiteral("ZoomBPEJ"), GridBPEJ->Zoom());
    for (const auto& [prefix, combo] : HistorieCombo())
        UlozSeznam(*ini, SekceVysledky, prefix, combo->Polozky());
}

void TVysledky::CtiINI(const QString& Jmeno)
{
    const std::unique_ptr<platform::SettingsStore> ini = OtevriNastaveni(Jmeno);
    if (d->Okno) {
        // The placement known so far, or else the frame's present one, is the starting value for
        // reading. It is applied at once only if the window has been shown; otherwise it waits in
        // d->Pozice for showEvent.
        TPoziceOkna pozice = d->Pozice.value_or(TPoziceOkna{QRect(d->Okno->pos(), d->Okno->size()), true});
        CtiPoziciOkna(pozice, *ini, SekceVysledky, false);
        d->Pozice = pozice;
        if (d->Zobrazeno) PouzijPozici();
    }
    const auto zoom = [&ini](TMujGrid* g, const char* Klic) {
        // The grid takes a change, not a value, so the present zoom is subtracted: 120 stored and
        // 100 in force gives 20. A missing key counts as 100.
        const int z = ini->readInteger(SekceVysledky, QLatin1String(Klic), 100);
        g->NastavZoom(z - g->Zoom());
    };
    zoom(GridVypocet, "ZoomVyp");
    zoom(GridVykaz, "ZoomVyk");
    zoom(GridBPEJ, "ZoomBPEJ");
    for (const auto& [prefix, combo] : HistorieCombo()) {
        QStringList polozky;
        CtiSeznam(*ini, SekceVysledky, prefix, polozky);
        // Only the history is being read, so the text in the field is kept aside and put back in
        // case replacing the items changes it.
        const QString text = combo->currentText();
        combo->NastavPolozky(polozky);
        combo->setEditText(text);
    }
}

QList<std::pair<QString, TAutComboBox*>> TVysledky::HistorieCombo() const
{
    // The prefixes name the stored entries and serve both UlozINI and CtiINI; changing one loses
    // the history saved under it. The boxes have to exist by then, which is why the constructor
    // runs VytvorPopPol before FormCreate.
    return {{QStringLiteral("Okres"), Okres},          {QStringLiteral("Obec"), Obec},
            {QStringLiteral("KU"), KatUzemi},          {QStringLiteral("Over"), Overil},
            {QStringLiteral("OverPol"), OverilPol},    {QStringLiteral("Potvr"), Potvrdil},
            {QStringLiteral("PotvrPol"), PotvrdilPol}, {QStringLiteral("Hranice"), Hranice}};
}
