/*
 * Runs the window in which one ZPMZ record is filled in, kept in a .zpm file, imported from
 * elsewhere and handed to printing. The table m_polozky ties item names to controls, and saving,
 * loading, emptying and change tracking all walk it. Edits of the text controls set Modified,
 * which loading, emptying and a successful save clear again. The per-user settings are a separate
 * store: they hold the window's place and the histories of four combos, read in the constructor
 * and written in the destructor. For printing, the current texts are copied into m_strana, from
 * which the graphics object is made.
 */
#include "results/ui/fZPMZ.h"

#include "app/AutCBox.h"
#include "app/LogoVyhotovitele.h"
#include "app/OknaMdi.h"
#include "app/PopisovePole.h"
#include "app/VolbaSouboru.h"
#include "app/akce.h"
#include "app/fKalend.h"
#include "app/fPamtxt.h"
#include "app/fVstData.h"
#include "document/Disk.h"
#include "document/Logo.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "document/Texty.h"
#include "document/ui/NastaveniOkna.h"
#include "document/ui/VolbaKU.h"
#include "lookups/dmKU.h"
#include "lookups/ui/fVyber.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/SettingsStore.h"
#include "results/ZaznamZPMZ.h"
#include "results/ui/ZPMZGrafika.h"
#include "results/ui/fParam.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

TZPMZ* ZPMZ = nullptr;

// SekceOkna is a section of the per-user settings, SekcePolozky one of the record file. Changing
// the latter makes existing .zpm files read as empty.
const QString TZPMZ::SekceOkna = QStringLiteral("Okno ZPMZ");
const QString TZPMZ::SekcePolozky = QStringLiteral("Polozky");

namespace {

const QString KlicLogo = QStringLiteral("ZpracovatelLogo");
const QString NoName = QStringLiteral("NoName.zpm");

// The lines of a memo: an empty memo has none.
QStringList RadkyMema(const QPlainTextEdit* Memo)
{
    const QString text = Memo->toPlainText();
    if (text.isEmpty()) return {};
    QStringList r = text.split(QLatin1Char('\n'));
    // A final line break does not count as another line: "a", break, "b", break splits into three
    // parts and gives two lines. Only one empty part is dropped, so a memo holding a single break
    // still gives one empty line.
    if (r.size() > 1 && r.last().isEmpty()) r.removeLast();
    return r;
}

platform::Message Zprava(const QString& Titulek, const QString& Text, platform::MessageIcon Ikona)
{
    platform::Message m;
    m.caption = Titulek;
    m.text = Text;
    m.icon = Ikona;
    return m;
}

const QString FiltrZPMZ = QStringLiteral("Data ZPMZ (*.zpm)");

} // namespace

// The pointers are set by VytvorAkce, so the list is of use only after it has run. A new action
// has to be added in both places.
QList<QAction*> TAkceZPMZ::Vsechny() const
{
    return {ZPMZNovy,          ZPMZOtevri,    ZPMZUloz,      ZPMZUlozJAko,   ZPMZImportKVZ,
            ZPMZImportVstData, ZPMZTisk,      ZPMZNahled,    ZPMZNastavTisk, ZPMZNastav,
            ZPMZExportDXF,     ZPMZZarnPrint, ZPMZZavriOkno, ZpmzPdfTisk};
}

TZPMZ::TZPMZ()
    : TPapirovyFormular({QStringLiteral("zpm"), QStringLiteral("Mám soubor ZPMZ "), QStringLiteral("ZPMZ"),
                         TBary::ZPMZ, QStringLiteral("34-Zpmz")})
{
    // The order of the calls below matters. VytvorOvladace fills m_polozky, which SledujZmeny and
    // ZPMZZalozNovy walk, and VytvorAkce makes the actions that PripojHlavniOkno puts into the
    // menus.
    setObjectName(QStringLiteral("ZPMZ"));
    setWindowTitle(QStringLiteral("ZPMZ"));
    VytvorOvladace();
    VytvorAkce();
    SledujZmeny();
    PripojHlavniOkno();

    // "&Nový" on an unmodified record empties it.
    ZPMZZalozNovy();
    Modified = false;
    try {
        CtiINI(QLatin1String(KlicNastaveni));
    } catch (const std::exception&) {
        // Unreadable settings leave the defaults.
    }
    // With a job open, both the opening and the saving dialog start in its folder. From then on
    // the two folders move separately.
    if (GlobSoubor) {
        SlozkaDialogu = GlobSoubor->Dir;
        m_slozkaUlozeni = GlobSoubor->Dir;
    }
    if (!ZPMZ) ZPMZ = this;
}

TZPMZ::~TZPMZ()
{
    try {
        // The combos are child widgets and are still alive in this body, so their texts and lists
        // can be read. The catch is needed because an exception leaving a destructor ends the
        // program.
        UlozINI(QLatin1String(KlicNastaveni));
    } catch (const std::exception&) {
        // The settings cannot be written while the window goes: nothing to be done.
    }
    // These menus were made in the main window's menu bar, not under this window, so they would
    // outlive it. QPointer turns null if the bar has already deleted a menu, and deleting null
    // does nothing.
    for (const QPointer<QMenu>& m : m_menu)
        delete m.data();
    if (ZPMZ == this) ZPMZ = nullptr;
}

// ---------------------------------------------------------------- controls

void TZPMZ::VytvorOvladace()
{
    // The grid has four columns. Row 0 holds the kind of record, row 1 the maker on the left and
    // the office on the right, each two columns wide, and the full-width fields follow from row 2.
    // Controls are made before their labels because VytvorPopisek takes the control it belongs to.
    auto* obsah = new QWidget(this);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    hlavni->addWidget(PosuvnyObsah(obsah));

    auto* mriz = new QGridLayout(obsah);
    mriz->setContentsMargins(12, 10, 12, 10);
    mriz->setHorizontalSpacing(10);
    mriz->setVerticalSpacing(6);

    // The record's kind, as the page's title.
    auto* druh = new QGroupBox(obsah);
    druh->setObjectName(QStringLiteral("GroupTypZaznamu"));
    auto* druhL = new QHBoxLayout(druh);
    TypZaznamu = new QButtonGroup(this);
    TypZaznamu->setObjectName(QStringLiteral("TypZaznamu"));
    const QString druhy[] = {QStringLiteral("ZÁZNAM PODROBNÉHO MĚŘENÍ ZMĚN"),
                             QStringLiteral("NEMĚŘICKÝ ZÁZNAM")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(druhy[i], druh);
        // The ids 0 and 1 are what the record file stores and what Udaje passes on, so the order
        // of the two texts is part of the file format.
        TypZaznamu->addButton(r, i);
        druhL->addWidget(r);
    }
    druhL->addStretch(1);
    mriz->addWidget(druh, 0, 0, 1, 4);

    // Left: the maker and the logo.
    Zpracovatel = VytvorMemo("Zpracovatel", 6, 0, obsah);
    LogoVyber = VytvorTlacitko(QStringLiteral("Logo ..."), obsah, "LogoVyber");
    LogoImage = new QLabel(obsah);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setFixedSize(160, 80);
    LogoImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(VytvorPopisek(QStringLiteral("&Vyhotovitel"), Zpracovatel, obsah));
    vlevo->addWidget(Zpracovatel);
    auto* logo = new QHBoxLayout;
    logo->addWidget(LogoVyber, 0, Qt::AlignTop);
    logo->addWidget(LogoImage);
    logo->addStretch(1);
    vlevo->addLayout(logo);
    vlevo->addStretch(1);
    mriz->addLayout(vlevo, 1, 0, 1, 2);

    // Right: the office, the area and the record's number.
    KatKraj = VytvorComboKraju(obsah);
    KatKraj->setMinimumContentsLength(12);
    KatUrad = VytvorComboHistorie(obsah, "KatUrad", 0);
    Obec = VytvorComboHistorie(obsah, "Obec", 0);
    KatUzemi = VytvorComboHistorie(obsah, "KatUzemi", 0);
    CisloKU = VytvorEdit(obsah, "CisloKU", 0);
    CisloKU->setMaxLength(6);
    // The width is that of one digit more than the field accepts, plus 16 pixels: seven zeros for
    // six characters here, and likewise six for five and five for four below.
    CisloKU->setMaximumWidth(CisloKU->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    CisloZPMZ = VytvorEdit(obsah, "CisloZPMZ", 0);
    CisloZPMZ->setMaxLength(5);
    CisloZPMZ->setMaximumWidth(CisloZPMZ->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    Rok = VytvorEdit(obsah, "Rok", 0);
    Rok->setMaxLength(4);
    Rok->setMaximumWidth(Rok->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    ButtonVyberKU = VytvorMalyKnoflik(obsah, "ButtonVyberKU", QStringLiteral("Seznam katastrálních území"));
    ButtonNajdi = VytvorTlacitko(QStringLiteral("&Najdi..."), obsah, "ButtonNajdi");

    auto* vpravo = new QGridLayout;
    vpravo->setHorizontalSpacing(10);
    vpravo->setColumnStretch(1, 1);
    int r = 0;
    // Adds one labelled row and moves r on, with an optional button in the third column. After its
    // four calls r is 4, so the two rows built by hand below take 4 and 5.
    const auto radek = [&](const QString& Popis, QWidget* Pole, QWidget* Vedle = nullptr) {
        vpravo->addWidget(VytvorPopisek(Popis, Pole, obsah), r, 0);
        vpravo->addWidget(Pole, r, 1);
        if (Vedle) vpravo->addWidget(Vedle, r, 2, Qt::AlignLeft);
        ++r;
    };
    radek(QStringLiteral("Katastrální úřad &pro:"), KatKraj);
    radek(QStringLiteral("&Katastrální pracoviště:"), KatUrad);
    radek(QStringLiteral("&Obec:"), Obec);
    radek(QStringLiteral("K&atastrální území:"), KatUzemi, ButtonVyberKU);
    auto* cislaKU = new QHBoxLayout;
    cislaKU->setSpacing(6);
    cislaKU->addWidget(CisloKU);
    cislaKU->addWidget(ButtonNajdi);
    cislaKU->addStretch(1);
    vpravo->addWidget(VytvorPopisek(QStringLiteral("Čís&lo kat.území"), CisloKU, obsah), r, 0);
    vpravo->addLayout(cislaKU, r++, 1, 1, 2);
    auto* cisla = new QHBoxLayout;
    cisla->setSpacing(6);
    cisla->addWidget(CisloZPMZ);
    cisla->addSpacing(16);
    cisla->addWidget(VytvorPopisek(QStringLiteral("&Rok:"), Rok, obsah));
    cisla->addWidget(Rok);
    cisla->addStretch(1);
    vpravo->addWidget(VytvorPopisek(QStringLiteral("Čí&slo záznamu"), CisloZPMZ, obsah), r, 0);
    vpravo->addLayout(cisla, r++, 1, 1, 2);
    mriz->addLayout(vpravo, 1, 2, 1, 2);

    // Below: the plan, the map sheet, the surveyor and the parcels.
    Zakazka = VytvorEdit(obsah, "Zakazka", 0);
    ListMapy = VytvorEdit(obsah, "ListMapy", 0);
    Zameril = VytvorComboHistorie(obsah, "Zameril", 0);
    DotceneParcely = VytvorEdit(obsah, "DotceneParcely", 0);
    int radekPole = 2;
    // Adds a label in column 0 and a field over the other three. Starting from row 2, the four
    // calls use rows 2 to 5 and leave radekPole at 6 for the free texts.
    const auto pole = [&](const QString& Popis, QWidget* Pole) {
        mriz->addWidget(VytvorPopisek(Popis, Pole, obsah), radekPole, 0, 1, 1);
        mriz->addWidget(Pole, radekPole++, 1, 1, 3);
    };
    pole(QStringLiteral("Číslo &geometrického plánu (zakázky)"), Zakazka);
    pole(QStringLiteral("List ka&tastrální mapy"), ListMapy);
    pole(QStringLiteral("Vyhotov&ila odborně způsobilá osoba"), Zameril);
    pole(QStringLiteral("Změn&ou dotčené parcely č."), DotceneParcely);

    // The free texts.
    DuvodZmeny = VytvorMemo("DuvodZmeny", 5, 0, obsah);
    Seznamen = VytvorMemo("Seznamen", 5, 0, obsah);
    DalsiText = VytvorMemo("DalsiText", 4, 0, obsah);
    // Two labels share this row, so only the second one advances radekPole; the two memos under
    // them do the same.
    mriz->addWidget(VytvorPopisek(QStringLiteral("Dů&vod změny:"), DuvodZmeny, obsah), radekPole, 0, 1, 2);
    mriz->addWidget(VytvorPopisek(QStringLiteral("S průběhem hranic byl seznámen (jméno, místo, datum):"),
                                  Seznamen, obsah),
                    radekPole++, 2, 1, 2);
    mriz->addWidget(DuvodZmeny, radekPole, 0, 1, 2);
    mriz->addWidget(Seznamen, radekPole++, 2, 1, 2);
    mriz->addWidget(VytvorPopisek(QStringLiteral("Libovolný te&xt:"), DalsiText, obsah), radekPole++, 0, 1,
                    4);
    mriz->addWidget(DalsiText, radekPole++, 0, 1, 4);

    // The verification.
    Overil = VytvorComboHistorie(obsah, "Overil", 0);
    OverilDne = VytvorEdit(obsah, "OverilDne", 0);
    OverilDne->setMaximumWidth(OverilDne->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                               16);
    OverilCislo = VytvorEdit(obsah, "OverilCislo", 0);
    ButtonOverilDne = VytvorMalyKnoflik(obsah, "ButtonOverilDne", QStringLiteral("Kalendář"));
    auto* overeni = new QHBoxLayout;
    overeni->setSpacing(6);
    overeni->addWidget(Overil, 3);
    overeni->addSpacing(12);
    overeni->addWidget(VytvorPopisek(QStringLiteral("Dne:"), OverilDne, obsah));
    overeni->addWidget(OverilDne);
    overeni->addWidget(ButtonOverilDne);
    overeni->addSpacing(12);
    overeni->addWidget(VytvorPopisek(QStringLiteral("Číslo:"), OverilCislo, obsah));
    overeni->addWidget(OverilCislo, 1);
    mriz->addWidget(VytvorPopisek(QStringLiteral("O&věřil:"), Overil, obsah), radekPole, 0);
    mriz->addLayout(overeni, radekPole++, 1, 1, 3);
    // Here radekPole is 11, one past the last used row. That empty row takes the spare height, so
    // the fields stay together at the top when the window grows.
    mriz->setRowStretch(radekPole, 1);
    mriz->setColumnStretch(1, 1);
    mriz->setColumnStretch(3, 1);

    connect(ButtonVyberKU, &QPushButton::clicked, this,
            [this] { VyberKU(KatKraj, nullptr, Obec, KatUzemi, KatUrad, CisloKU, false); });
    connect(ButtonNajdi, &QPushButton::clicked, this, &TZPMZ::NajdiCisloKU);
    connect(LogoVyber, &QPushButton::clicked, this, [this] {
        // The logo is redrawn only when VyberLogo reports a choice; otherwise the picture stays as
        // it was.
        if (VyberLogo(*Zpracovatel, this)) ZobrazLogo();
    });
    connect(ButtonOverilDne, &QPushButton::clicked, this, [this] { VyberDatum(OverilDne); });

    // The controls the file keeps, in the window's order.
    m_polozky = {
        {QStringLiteral("Zakazka"), Zakazka},
        {QStringLiteral("ListMapy"), ListMapy},
        {QStringLiteral("DotceneParcely"), DotceneParcely},
        {QStringLiteral("CisloZPMZ"), CisloZPMZ},
        {QStringLiteral("CisloKU"), CisloKU},
        {QStringLiteral("Rok"), Rok},
        {QStringLiteral("KatUrad"), static_cast<QComboBox*>(KatUrad)},
        {QStringLiteral("Obec"), static_cast<QComboBox*>(Obec)},
        {QStringLiteral("KatUzemi"), static_cast<QComboBox*>(KatUzemi)},
        {QStringLiteral("Zameril"), static_cast<QComboBox*>(Zameril)},
        {QStringLiteral("KatKraj"), static_cast<QComboBox*>(KatKraj)},
        {QStringLiteral("Overil"), static_cast<QComboBox*>(Overil)},
        {QStringLiteral("OverilDne"), OverilDne},
        {QStringLiteral("OverilCislo"), OverilCislo},
        {QStringLiteral("TypZaznamu"), TypZaznamu},
        {QStringLiteral("Zpracovatel"), Zpracovatel},
        {QStringLiteral("DuvodZmeny"), DuvodZmeny},
        {QStringLiteral("DalsiText"), DalsiText},
        {QStringLiteral("Seznamen"), Seznamen},
    };
}

void TZPMZ::SledujZmeny()
{
    // Filling a control from code raises these signals just as typing does. Nacti and
    // ZPMZZalozNovy therefore clear Modified as their last step; clearing it earlier would leave a
    // fresh record marked as changed.
    const auto zmena = [this] { Modified = true; };
    for (const TPolozka& p : m_polozky) {
        if (auto* e = std::get_if<QLineEdit*>(&p.Ovladac)) connect(*e, &QLineEdit::textChanged, this, zmena);
        if (auto* c = std::get_if<QComboBox*>(&p.Ovladac))
            connect(*c, &QComboBox::editTextChanged, this, zmena);
        // The maker's memo is left out because it gets its own handler below; connecting it here
        // too would only set the flag twice.
        if (auto* m = std::get_if<QPlainTextEdit*>(&p.Ovladac); m && *m != Zpracovatel)
            connect(*m, &QPlainTextEdit::textChanged, this, zmena);
    }
    // The maker's memo shows its logo first.
    connect(Zpracovatel, &QPlainTextEdit::textChanged, this, [this] {
        ZobrazLogo();
        Modified = true;
    });
}

void TZPMZ::ZobrazLogo()
{
    // The :: is needed because this method hides the free function of the same name. The result is
    // kept in m_logo, which VytvorGrafiku passes to the page, so the print uses the logo found for
    // the text on screen.
    m_logo = ::ZobrazLogo(*Zpracovatel, *LogoImage);
}

// ---------------------------------------------------------------- commands

void TZPMZ::VytvorAkce()
{
    // Makes an action owned by this window. The shortcut context limits the keys to the focus
    // being in a widget the action belongs to, so addAction is what makes them work throughout
    // this window, even without a main window. Without Ikona the action has text only.
    const auto akce = [this](const char* Jmeno, const QString& Titulek, const QKeySequence& Klavesa = {},
                             const char* Ikona = nullptr) {
        auto* a = new QAction(Titulek, this);
        a->setObjectName(QLatin1String(Jmeno));
        a->setShortcut(Klavesa);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (Ikona) a->setIcon(SbirkaIkon().Ikona(QLatin1String(Ikona)));
        addAction(a);
        return a;
    };
    const auto ctrl = [](int Klavesa) { return QKeySequence(Qt::CTRL | Klavesa); };
    TAkceZPMZ& A = Akce;
    A.ZPMZNovy = akce("ZPMZNovy", QStringLiteral("&Nový"), ctrl(Qt::Key_N), "06-new");
    A.ZPMZOtevri = akce("ZPMZOtevri", QStringLiteral("&Otevřít..."), ctrl(Qt::Key_O), "07-Open");
    A.ZPMZUloz = akce("ZPMZUloz", QStringLiteral("&Uložit"), ctrl(Qt::Key_S), "08-Save");
    A.ZPMZUlozJAko = akce("ZPMZUlozJAko", QStringLiteral("Uložit j&ako..."), {}, "61-Save As_n");
    A.ZPMZImportKVZ = akce("ZPMZImportKVZ", QStringLiteral("Ze souboru &KVZ..."), {}, "35-ImpKVZ");
    A.ZPMZImportVstData = akce("ZPMZImportVstData", QStringLiteral("Ze &vstupních dat"), {}, "36-ImpKVZx");
    A.ZPMZTisk = akce("ZPMZTisk", QStringLiteral("&Tisk ..."), ctrl(Qt::Key_P), "14-print");
    A.ZPMZNahled = akce("ZPMZNahled", QStringLiteral("Ná&hled"), ctrl(Qt::Key_F9), "09-Print Preview_n");
    A.ZPMZNastavTisk = akce("ZPMZNastavTisk", QStringLiteral("&Tiskárna ..."), {}, "37-Print-Gear_n");
    A.ZPMZNastav = akce("ZPMZNastav", QStringLiteral("&Parametry..."), {}, "38-Options Gear and Wrench 2_n");
    A.ZPMZExportDXF = akce("ZPMZExportDXF", QStringLiteral("E&xport do DXF..."));
    A.ZPMZZarnPrint = akce("ZPMZZarnPrint", QStringLiteral("&ZarnPrint"), {}, "47-ZarnPrint");
    A.ZPMZZavriOkno = akce("ZPMZZavriOkno", QStringLiteral("Zavřít okno ZPMZ"), {}, "05-close");
    A.ZpmzPdfTisk = akce("ZpmzPdfTisk", QStringLiteral("Tisk do PDF..."), {}, "75-PDF");

    connect(A.ZPMZNovy, &QAction::triggered, this, [this] {
        // ZPMZZalozNovy asks nothing itself, so the question about unsaved changes has to come
        // before it.
        if (TestModifikace()) ZPMZZalozNovy();
    });
    connect(A.ZPMZOtevri, &QAction::triggered, this, &TZPMZ::Otevri);
    connect(A.ZPMZUloz, &QAction::triggered, this, &TZPMZ::UlozPrikaz);
    connect(A.ZPMZUlozJAko, &QAction::triggered, this, &TZPMZ::UlozJako);
    connect(A.ZPMZImportKVZ, &QAction::triggered, this, &TZPMZ::ImportKVZPrikaz);
    connect(A.ZPMZImportVstData, &QAction::triggered, this, &TZPMZ::ImportVstData);
    connect(A.ZPMZTisk, &QAction::triggered, this, &TZPMZ::Tisk);
    // The preview and ZPMZZarnPrint share UkazNahled and differ only in its argument.
    connect(A.ZPMZNahled, &QAction::triggered, this, [this] { UkazNahled(false); });
    connect(A.ZPMZNastavTisk, &QAction::triggered, this, &TZPMZ::NastavTisk);
    connect(A.ZPMZNastav, &QAction::triggered, this, &TZPMZ::NastavParametry);
    connect(A.ZPMZExportDXF, &QAction::triggered, this, &TZPMZ::ExportDXF);
    connect(A.ZPMZZarnPrint, &QAction::triggered, this, [this] { UkazNahled(true); });
    connect(A.ZPMZZavriOkno, &QAction::triggered, this, &TZPMZ::Zavri);
    connect(A.ZpmzPdfTisk, &QAction::triggered, this, &TZPMZ::TiskDoPDF);
}

void TZPMZ::PripojHlavniOkno()
{
    // Without a main window there is nowhere to put menus or tools; the actions then remain
    // reachable by their shortcuts.
    if (!MainForm) return;
    const TAkceZPMZ& A = Akce;
    const TActionListKVZ& L = MainForm->ActionListKVZ;
    QMenuBar* bar = MainForm->ActionMainMenuBar(TBary::ZPMZ);

    QMenu* soubor = bar->addMenu(QStringLiteral("&Soubor"));
    soubor->addActions({A.ZPMZNovy, A.ZPMZOtevri});
    soubor->addSeparator();
    soubor->addActions({A.ZPMZUloz, A.ZPMZUlozJAko});
    soubor->addSeparator();
    QMenu* import = soubor->addMenu(QStringLiteral("&Import"));
    import->addActions({A.ZPMZImportKVZ, A.ZPMZImportVstData});
    soubor->addAction(A.ZPMZExportDXF);
    soubor->addSeparator();
    soubor->addActions({A.ZPMZNahled, A.ZPMZTisk, A.ZPMZZarnPrint, A.ZpmzPdfTisk});
    soubor->addSeparator();
    soubor->addAction(A.ZPMZZavriOkno);

    QMenu* nastaveni = bar->addMenu(QStringLiteral("&Nastavení"));
    nastaveni->addActions({A.ZPMZNastav, A.ZPMZNastavTisk});
    // The text memory, like DataModule1 below, may not exist; its item is then left out of the
    // menu.
    if (PametTextu) nastaveni->addAction(PametTextu->AkcePametTextu);

    QMenu* okno = bar->addMenu(QStringLiteral("&Okno"));
    okno->addActions({L.OknaKaskada, L.OknaNadSebe, L.OknaVedleSebe});
    if (DataModule1) okno->addAction(DataModule1->OknoDalsi);
    okno->addSeparator();
    okno->addActions({L.OknoVstupniData, L.OknoVysledky, L.SpustZPMZ, L.SpustZadost, L.SpustVytRaz});
    MainForm->PripojSeznamOken(okno);
    MainForm->PridejNastrojeANapovedu(TBary::ZPMZ);
    // The top-level menus made here are remembered for the destructor. The import submenu is a
    // child of the first one and goes with it.
    m_menu = {soubor, nastaveni, okno};

    QToolBar* nastroje = MainForm->ToolBar(TBary::ZPMZ);
    nastroje->addActions({A.ZPMZNovy, A.ZPMZOtevri, A.ZPMZUloz});
    nastroje->addSeparator();
    nastroje->addActions({A.ZPMZImportKVZ, A.ZPMZImportVstData});
    nastroje->addSeparator();
    nastroje->addActions({A.ZPMZNahled, A.ZPMZTisk, A.ZPMZZarnPrint, A.ZpmzPdfTisk});
    nastroje->addSeparator();
    nastroje->addAction(A.ZPMZNastav);
}

bool TZPMZ::UlozPrikaz()
{
    // A record that still has the default name goes through the dialog, so it gets a real name
    // before anything is written.
    if (!MaVychoziJmeno()) return Uloz(JmenoSouboru);
    return UlozJako();
}

bool TZPMZ::UlozJako()
{
    TDotazNaSoubor dotaz;
    dotaz.Druh = TDotazNaSoubor::TDruh::Ulozit;
    dotaz.Titulek = QStringLiteral("Uložit soubor ZPMZ");
    dotaz.Filtry = {QStringLiteral("Data ZMPZ (*.zpm)")};
    dotaz.VychoziPripona = QStringLiteral("zpm");
    dotaz.Slozka = m_slozkaUlozeni;
    dotaz.Jmeno = NavrhJmena();
    const QString jmeno = VolbaSouboru().Vyber(this, dotaz);
    // An empty name means the dialog was cancelled. The false here and after a failed write tells
    // the caller that the record is still unsaved.
    if (jmeno.isEmpty()) return false;
    if (!Uloz(jmeno)) return false;
    // The name and the folder change only after the write has succeeded. A failed attempt leaves
    // the record under its former name, so the next plain save does not go to the file that could
    // not be written.
    NastavJmeno(jmeno);
    m_slozkaUlozeni = QFileInfo(jmeno).absolutePath();
    return true;
}

QString TZPMZ::NavrhJmena() const
{
    // Only gathers the candidates; NavrhJmenaZPMZ makes the choice. The job's name stays unset
    // when no job is open.
    TNavrhJmenaZPMZ u;
    u.JmenoSouboru = JmenoSouboru;
    u.PosledniSoubor = PosledniSoubor;
    if (GlobSoubor) u.JmenoZakazky = GlobSoubor->Dir + GlobSoubor->Jmeno;
    u.Zakazka = Zakazka->text();
    return NavrhJmenaZPMZ(u);
}

void TZPMZ::Otevri()
{
    TDotazNaSoubor dotaz;
    dotaz.Titulek = QStringLiteral("Otevřít soubor ZPMZ");
    dotaz.Filtry = {FiltrZPMZ};
    dotaz.VychoziPripona = QStringLiteral("zpm");
    dotaz.Slozka = SlozkaDialogu;
    const QString jmeno = VolbaSouboru().Vyber(this, dotaz);
    // The file is picked first, so cancelling the dialog raises no question about unsaved changes.
    // TestModifikace then decides whether the shown record may be replaced, and a refusal also
    // leaves SlozkaDialogu as it was.
    if (jmeno.isEmpty() || !TestModifikace()) return;
    Nacti(jmeno);
    SlozkaDialogu = QFileInfo(jmeno).absolutePath();
}

void TZPMZ::ImportKVZPrikaz()
{
    TDotazNaSoubor dotaz;
    dotaz.Titulek = QStringLiteral("Import údajů ze souboru *.KVZ");
    dotaz.Filtry = {QStringLiteral("Data Katimor (*.kvz)")};
    dotaz.VychoziPripona = QStringLiteral("kvz");
    dotaz.Slozka = SlozkaDialogu;
    const QString jmeno = VolbaSouboru().Vyber(this, dotaz);
    // The import fills the current record and does not replace its file, so neither the name nor
    // the remembered folder changes.
    if (jmeno.isEmpty()) return;
    ImportKVZ(jmeno);
}

void TZPMZ::NastavParametry()
{
    // An existing parameter dialog is reused; otherwise a temporary one lives just for this call.
    if (fParam) {
        fParam->exec();
        return;
    }
    TfParam dialog(this);
    dialog.exec();
}

// ---------------------------------------------------------------- the record file

void TZPMZ::ZapisDoStore(platform::SettingsStore& Soubor) const
{
    // Each entry holds one kind of control, so exactly one of the tests below applies to it. A
    // control missing from m_polozky is not saved.
    for (const TPolozka& p : m_polozky) {
        if (auto* e = std::get_if<QLineEdit*>(&p.Ovladac))
            Soubor.writeString(SekcePolozky, p.Jmeno, (*e)->text());
        if (auto* c = std::get_if<QComboBox*>(&p.Ovladac))
            Soubor.writeString(SekcePolozky, p.Jmeno, (*c)->currentText());
        // checkedId gives -1 when no button is checked; that is stored as 0, the first kind.
        if (auto* g = std::get_if<QButtonGroup*>(&p.Ovladac))
            Soubor.writeInteger(SekcePolozky, p.Jmeno, std::max((*g)->checkedId(), 0));
        if (auto* m = std::get_if<QPlainTextEdit*>(&p.Ovladac)) {
            // The section holds exactly the memo's lines.
            Soubor.eraseSection(p.Jmeno);
            const QStringList radky = RadkyMema(*m);
            for (qsizetype i = 0; i < radky.size(); ++i)
                Soubor.writeString(p.Jmeno, QString::number(i), radky[i]);
        }
    }
    // The logo's path, worked out from the maker's text, is stored besides the memo's own lines.
    // When reading, a path that is not empty wins over those lines.
    Soubor.writeString(SekcePolozky, KlicLogo, CestaLoga(Zpracovatel->toPlainText()));
}

void TZPMZ::NactiZeStore(const platform::SettingsStore& Soubor)
{
    for (const TPolozka& p : m_polozky) {
        // A missing key reads as an empty text, so every field is overwritten and nothing of the
        // previous record remains. ZPMZZalozNovy relies on this to empty the window.
        if (auto* e = std::get_if<QLineEdit*>(&p.Ovladac))
            (*e)->setText(Soubor.readString(SekcePolozky, p.Jmeno));
        if (auto* c = std::get_if<QComboBox*>(&p.Ovladac))
            (*c)->setEditText(Soubor.readString(SekcePolozky, p.Jmeno));
        if (auto* g = std::get_if<QButtonGroup*>(&p.Ovladac)) {
            QAbstractButton* b = (*g)->button(Soubor.readInteger(SekcePolozky, p.Jmeno, 0));
            // Only the ids 0 and 1 exist. A stored 5, for example, finds no button, and the first
            // kind is checked instead of using a null pointer.
            if (!b) b = (*g)->button(0);
            b->setChecked(true);
        }
        if (auto* m = std::get_if<QPlainTextEdit*>(&p.Ovladac)) {
            // The lines in the order they stand in the file, whatever their keys.
            QStringList radky;
            for (const QString& klic : Soubor.keys(p.Jmeno))
                radky << Soubor.readString(p.Jmeno, klic);
            (*m)->setPlainText(radky.join(QLatin1Char('\n')));
        }
    }
    // Has to come after the loop, which has already filled the memo from its lines; the logo's
    // path then replaces that text.
    const QString logo = Soubor.readString(SekcePolozky, KlicLogo);
    if (!logo.isEmpty()) Zpracovatel->setPlainText(logo);
    ZobrazLogo();
}

bool TZPMZ::Uloz(const QString& Jmeno)
{
    // Modified is cleared only when the file was written, so after a failure the changes still
    // count as unsaved. The record's name is not touched here; UlozJako sets it itself.
    if (!UlozDoSouboru(Jmeno, [this](platform::SettingsStore& Soubor) { ZapisDoStore(Soubor); }))
        return false;
    Modified = false;
    return true;
}

void TZPMZ::Nacti(const QString& Jmeno)
{
    // The absolute path keeps the name valid if the current folder changes later.
    const QString cesta = QFileInfo(Jmeno).absoluteFilePath();
    NastavJmeno(cesta);
    const platform::IniFileStore soubor(cesta);
    NactiZeStore(soubor);
    Modified = false;
}

void TZPMZ::ZPMZZalozNovy()
{
    // The surveyor stays when it is to be kept; the histories are no part of the record.
    const QString zameril = Zameril->currentText();
    // The new record is empty even when a file of the default name lies in the folder.
    NastavJmeno(QDir::current().absoluteFilePath(NoName));
    // A store without a file has no keys, so reading from it sets the texts to empty and the kind
    // to 0, by the same code that loads a record.
    const platform::IniFileStore prazdny{QString()};
    NactiZeStore(prazdny);
    // Aktualizace follows the text here just as it does in CtiINI.
    if (ParametryZPMZ().PamatujVyhot) {
        Zameril->setEditText(zameril);
        Zameril->Aktualizace();
    }
    Modified = false;
}

void TZPMZ::ZalozNovy()
{
    // Asks nothing about unsaved changes either; the caller has to do that first.
    ZPMZZalozNovy();
}

// ---------------------------------------------------------------- settings

std::array<TAutComboBox*, 4> TZPMZ::Historie() const
{
    // Both UlozINI and CtiINI walk this list and use each combo's object name as its key. Renaming
    // a combo therefore cuts it off from its stored history.
    return {Zameril, KatUrad, Obec, KatUzemi};
}

void TZPMZ::UlozINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    UlozUmisteni(*Store, SekceOkna);
    for (TAutComboBox* combo : Historie())
        UlozSeznam(*Store, SekceOkna, combo->objectName(), combo->Polozky());
    // Written whatever the PamatujVyhot parameter says; CtiINI decides whether the name is used.
    Store->writeString(SekceOkna, QStringLiteral("Zameril"), Zameril->currentText());
    Store->flush();
}

void TZPMZ::CtiINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    CtiUmisteni(*Store, SekceOkna);
    for (TAutComboBox* combo : Historie()) {
        QStringList polozky;
        CtiSeznam(*Store, SekceOkna, combo->objectName(), polozky);
        // A fresh list is read for each combo and replaces its items, so nothing carries over from
        // one history to the next.
        combo->NastavPolozky(polozky);
    }
    if (ParametryZPMZ().PamatujVyhot) {
        // The combo's present text is the fallback, so a missing key leaves it alone.
        Zameril->setEditText(Store->readString(SekceOkna, QStringLiteral("Zameril"), Zameril->currentText()));
        Zameril->Aktualizace();
    }
}

// ---------------------------------------------------------------- imports

void TZPMZ::ImportKVZ(const QString& Jmeno)
{
    QByteArray obsah;
    // An empty result means success, otherwise it is the reason shown to the user.
    // TDisk::MaxVelikost bounds the size that is accepted.
    const QString chyba = platform::readRegularFile(Jmeno, TDisk::MaxVelikost, obsah);
    if (!chyba.isEmpty()) {
        platform::ask(Zprava(QStringLiteral("Chyba"),
                             QStringLiteral("Soubor ") + QDir::toNativeSeparators(Jmeno) +
                                 QStringLiteral(" nelze načíst.\n") + chyba,
                             platform::MessageIcon::Error));
        return;
    }
    // Nothing has been written into the window up to here, so a file that cannot be read or
    // understood leaves the record untouched.
    const std::optional<TUdajeKVZ> u = CtiUdajeKVZ(obsah);
    if (!u) {
        platform::ask(
            Zprava(QStringLiteral("Informace"), UdajeKVZ::Nelze, platform::MessageIcon::Information));
        return;
    }
    // The fields set below take what the file gives, even when it is empty. The area's number, the
    // region, the kind, the affected parcels and the two other memos keep what they held.
    Zpracovatel->setPlainText(u->Zpracovatel.join(QLatin1Char('\n')));
    DuvodZmeny->setPlainText(u->DuvodZmeny.join(QLatin1Char('\n')));
    KatUrad->setEditText(u->KatUrad);
    Obec->setEditText(u->Obec);
    KatUzemi->setEditText(u->KatUzemi);
    Zakazka->setText(u->Zakazka);
    ListMapy->setText(u->ListMapy);
    CisloZPMZ->setText(u->CisloZPMZ);
    Zameril->setEditText(u->Zameril);
    Rok->setText(u->Rok);
    OverilDne->setText(u->OverilDne);
    OverilCislo->setText(u->OverilCislo);
    Overil->setEditText(u->Overil);
}

void TZPMZ::ImportVstData()
{
    // The values come from the live controls of the input window, including what has not been
    // saved there; without that window the command does nothing.
    if (!VstData) return;
    const TVstData& v = *VstData;
    DuvodZmeny->setPlainText(UpravDuvodZmeny(v.Pro->toPlainText()));
    Zpracovatel->setPlainText(v.Vyhotovitel->toPlainText());
    Zakazka->setText(v.CisloPlanu->text());
    KatUrad->setEditText(v.Okres->currentText());
    Obec->setEditText(v.Obec->currentText());
    KatUzemi->setEditText(v.KatUzemi->currentText());
    ListMapy->setText(v.MapList->text());
    Overil->setEditText(v.Overil->currentText());
    OverilDne->setText(v.OverilDne->text());
    OverilCislo->setText(v.OverilCislo->text());
    // The year is today's and is not taken from the input data.
    Rok->setText(QString::number(QDate::currentDate().year()));
    const TParametryZPMZ parametry = ParametryZPMZ();
    // The surveyor has no counterpart among the imported fields. The old name is cleared unless
    // the parameters say it is to be remembered.
    if (!parametry.PamatujVyhot) Zameril->setEditText(QString());
    // Reads back the Zakazka field set above, so that line must come first. The field keeps at
    // most 5 characters of the result.
    CisloZPMZ->setText(CastPredPomlckou(Zakazka->text()));
    // QLineEdit signals only a real change of text, so the flag is set outright and an import of
    // equal values still counts as a change.
    Modified = true;
    // The :: picks the free function over the field of the same name. It works on the parcel
    // collections of the open job; with no job the field is emptied.
    DotceneParcely->setText(GlobSoubor ? ::DotceneParcely(*GlobSoubor->ColPuvParc, *GlobSoubor->ColPozParc,
                                                          std::uint16_t(parametry.Stavebni))
                                       : QString());
    // Comes last, when the office, municipality and area already hold the imported names.
    VyberKU(KatKraj, nullptr, Obec, KatUzemi, KatUrad, CisloKU, false);
}

void TZPMZ::NajdiCisloKU()
{
    // The tests run from left to right, so the data is asked for only after a successful search. A
    // missing selection window, a failed search and an absent entry all end in the same message.
    if (!VyberKu || !VyberKu->NajdiKU(KatUrad->currentText(), Obec->currentText(), KatUzemi->currentText()) ||
        !VyberKu->Data().KU()) {
        platform::ask(Zprava(QStringLiteral("Informace"),
                             QStringLiteral("Katastrální území ") + KatUzemi->currentText() +
                                 QStringLiteral(" nebylo v seznamu nalezeno!"),
                             platform::MessageIcon::Information));
        return;
    }
    const TdmCiselnik& data = VyberKu->Data();
    // A copy, so the number inserted after the answer is the one the question showed.
    const TKatastrKU ku = *data.KU();
    // The district may be missing even when the area was found; the message then shows an empty
    // name.
    const QString okres = data.Okres() ? data.Okres()->Nazev : QString();
    const QChar cr = QLatin1Char('\r');
    platform::Message m =
        Zprava(QStringLiteral("Dotaz"),
               QStringLiteral("V seznamu nalezena položka:             ") + cr +
                   QStringLiteral("Okres   : ") + okres + cr + QStringLiteral("Obec    : ") +
                   data.ObecNazev() + cr + QStringLiteral("Katastr : ") + ku.Nazev + cr +
                   QStringLiteral("Číslo KÚ: ") + ku.Kod + cr + cr + QStringLiteral("Vložit toto číslo KÚ?"),
               platform::MessageIcon::Question);
    m.buttons = platform::MessageButton::Yes | platform::MessageButton::No;
    m.defaultButton = platform::MessageButton::Yes;
    // Only the number is taken over. The names in the window stay as typed, and any answer other
    // than Yes changes nothing.
    if (platform::ask(m) == platform::MessageButton::Yes) CisloKU->setText(ku.Kod);
}

// ---------------------------------------------------------------- printing

TUdajeZPMZ TZPMZ::Udaje() const
{
    TUdajeZPMZ u;
    u.Rok = Rok->text();
    u.Zpracovatel = Zpracovatel->toPlainText();
    u.KatUrad = KatUrad->currentText();
    u.Obec = Obec->currentText();
    u.KatUzemi = KatUzemi->currentText();
    u.CisloKU = CisloKU->text();
    u.CisloZPMZ = CisloZPMZ->text();
    u.DotceneParcely = DotceneParcely->text();
    u.ListMapy = ListMapy->text();
    u.Zakazka = Zakazka->text();
    u.Zameril = Zameril->currentText();
    u.KatKraj = KatKraj->currentText();
    u.Overil = Overil->currentText();
    u.OverilDne = OverilDne->text();
    u.OverilCislo = OverilCislo->text();
    // The three free texts go as lines under the rules of RadkyMema, while the maker's text above
    // goes whole.
    u.DuvodZmeny = RadkyMema(DuvodZmeny);
    u.Seznamen = RadkyMema(Seznamen);
    u.DalsiText = RadkyMema(DalsiText);
    // As in the record file, no checked button counts as the first kind.
    u.TypZaznamu = std::max(TypZaznamu->checkedId(), 0);
    return u;
}

std::unique_ptr<TGrafika> TZPMZ::VytvorGrafiku()
{
    // The page is refilled on every call, so the output follows the controls as they are now,
    // saved or not. It has to be filled before the graphics object is made from it.
    m_strana.NaplnUdaje(Udaje(), m_logo);
    return std::make_unique<TZPMZGrafika>(m_strana);
}

QString TZPMZ::TitulTisku() const
{
    // Built from the controls at the moment of the call, so it matches the numbers on the page
    // only if they are not edited in between.
    return TitulZPMZ(CisloKU->text(), CisloZPMZ->text());
}
