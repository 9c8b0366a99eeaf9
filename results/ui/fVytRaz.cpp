/*
 * Builds the sketch's entry form, its commands and menus, and moves one record of texts between
 * widgets, storage and printed page. Udaje and NastavUdaje are the two ends of that path: saving
 * and printing start from the first, loading and clearing go through the second. Edits in the
 * widgets raise signals that set Modifikovano, so code that fills the fields itself has to put the
 * flag right afterwards. One name, KlicNastaveni, steers Uloz and Nacti to the per-user defaults
 * instead of a file. The maker's text also drives the logo, which is kept as an image for
 * printing.
 */
#include "results/ui/fVytRaz.h"

#include "app/AutCBox.h"
#include "app/LogoVyhotovitele.h"
#include "app/PopisovePole.h"
#include "app/VolbaSouboru.h"
#include "app/akce.h"
#include "app/fKalend.h"
#include "app/fPamtxt.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Systemove.h"
#include "document/ui/NastaveniOkna.h"
#include "document/ui/VolbaKU.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/AkceVysledku.h"
#include "results/Formular.h"
#include "results/PDFDokument.h"
#include "results/SouborVysledku.h"
#include "results/VytRazStrana.h"
#include "results/ui/VytRazGrafika.h"
#include "results/ui/fVytRazPar.h"
#include "results/ui/fZPMZ.h"

#include <QAction>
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
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTextOption>
#include <QToolBar>
#include <QVBoxLayout>

// The constructor does not set this pointer; the destructor clears it, and just when it still
// points to the window being destroyed.
TVytRaz* VytRaz = nullptr;

namespace {

// The extension appears here, in Pripona and in the literal names used by VytRazZalozNovy and
// NavrhJmena; a change has to reach all of them.
const QString Filtr = QStringLiteral("Soubory Vytyčovací náčrt (*.vyt)");
const QString Pripona = QStringLiteral("vyt");
// A section filled by another window; CtiINI reads it and nothing here writes it.
const QString SekceZPMZ = QStringLiteral("Okno ZPMZ");
const QString TipVyberKU = QStringLiteral("Výběr katastrálního území");

// Puts text into the combo's edit line whether or not the history holds it. A differing text
// raises editTextChanged, so the call marks the sketch modified just as typing does.
void NastavText(TAutComboBox* Combo, const QString& Text)
{
    Combo->setEditText(Text);
}

// Asks a yes/no question with Yes preselected, so Enter confirms. Any result other than Yes counts
// as a refusal.
bool Opravdu(const QString& Otazka)
{
    platform::Message m;
    m.caption = QStringLiteral("Dotaz");
    m.text = Otazka;
    m.icon = platform::MessageIcon::Question;
    m.buttons = platform::MessageButton::Yes | platform::MessageButton::No;
    m.defaultButton = platform::MessageButton::Yes;
    return platform::ask(m) == platform::MessageButton::Yes;
}

} // namespace

TVytRaz::TVytRaz()
    : TPapirovyFormular({Pripona, QStringLiteral("Mám soubor vytyčení "), QStringLiteral("VytRaz"),
                         TBary::Vyt, QStringLiteral("45-VytRaz")})
{
    setObjectName(QStringLiteral("VytRaz"));
    setWindowTitle(QStringLiteral("Vytyčovací náčrt"));
    // The order matters: the bars take the actions made by VytvorAkce, and both VytRazZalozNovy
    // and CtiINI write into widgets that VytvorOvladace creates.
    VytvorOvladace();
    VytvorAkce();
    VytvorBary();
    Modifikovano = false;
    VytRazZalozNovy();
    CtiINI(QLatin1String(KlicNastaveni));
    // The open dialog starts in the job's folder; the save dialog falls back to this folder when
    // there is no job folder.
    if (GlobSoubor) SlozkaDialogu = GlobSoubor->Dir;
}

TVytRaz::~TVytRaz()
{
    // UlozINI reads the list of HraniceOznaceny, so it runs here, while the child widgets still
    // exist. It catches standard exceptions itself, as one leaving a destructor would end the
    // program.
    UlozINI(QLatin1String(KlicNastaveni));
    if (VytRaz == this) VytRaz = nullptr;
}

// ---------------------------------------------------------------- controls

void TVytRaz::VytvorOvladace()
{
    // The content widget starts without a parent; Posuv->setWidget below takes ownership of it and
    // so of all the controls made as its children.
    auto* Obsah = new QWidget;
    auto* Mriz = new QGridLayout(Obsah);
    Mriz->setColumnStretch(1, 1);
    Mriz->setColumnMinimumWidth(1, 320);
    // The next free grid row. Pridej advances it, and the rows added by hand have to do so too, or
    // the following row would land on top of them.
    int Radek = 0;
    // A row: the label (its Alt key focuses Pro, else the field), the field and what stands beside.
    const auto Pridej = [&](const QString& Popis, QWidget* Pole, QWidget* Vedle = nullptr,
                            QWidget* Pro = nullptr) {
        Mriz->addWidget(VytvorPopisek(Popis, Pro ? Pro : Pole, Obsah), Radek, 0,
                        Qt::AlignRight | Qt::AlignVCenter);
        Mriz->addWidget(Pole, Radek, 1);
        if (Vedle) Mriz->addWidget(Vedle, Radek, 2, Qt::AlignLeft | Qt::AlignVCenter);
        ++Radek;
    };
    const auto VedleSebe = [Obsah](std::initializer_list<QWidget*> Prvky) {
        auto* w = new QWidget(Obsah);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        // Combos and edit lines share the spare width, labels keep their own. A fixed width still
        // wins over the stretch, so in the row of the cadastral area KatUzemi gets the room and
        // CisloKU stays narrow.
        for (QWidget* p : Prvky)
            h->addWidget(p, qobject_cast<TAutComboBox*>(p) || qobject_cast<QLineEdit*>(p) ? 1 : 0);
        return w;
    };

    // The maker, centred as on the paper, and the logo that may stand for it.
    Zpracovatel = VytvorMemo("Zpracovatel", 5, 0, Obsah);
    // Centring through the document's default option changes just the display; toPlainText still
    // returns the text without any padding, so nothing of it gets into the file.
    QTextOption Stred = Zpracovatel->document()->defaultTextOption();
    Stred.setAlignment(Qt::AlignHCenter);
    Zpracovatel->document()->setDefaultTextOption(Stred);
    LogoVyber = VytvorTlacitko(QStringLiteral("Logo ..."), Obsah, "LogoVyber");
    LogoVyber->setToolTip(QStringLiteral("Výběr obrázku ..."));
    LogoImage = new QLabel(Obsah);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setFixedSize(160, 80);
    LogoImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* Logo = new QWidget(Obsah);
    auto* LogoL = new QVBoxLayout(Logo);
    LogoL->setContentsMargins(0, 0, 0, 0);
    LogoL->addWidget(LogoVyber, 0, Qt::AlignLeft);
    LogoL->addWidget(LogoImage);
    // Added by hand because Pridej centres the label and the side widget vertically, while beside
    // this tall memo both belong at the top.
    Mriz->addWidget(VytvorPopisek(QStringLiteral("&Vyhotovil:"), Zpracovatel, Obsah), Radek, 0,
                    Qt::AlignRight | Qt::AlignTop);
    Mriz->addWidget(Zpracovatel, Radek, 1);
    Mriz->addWidget(Logo, Radek, 2, Qt::AlignLeft | Qt::AlignTop);
    ++Radek;

    // Where the job lies.
    Okres = VytvorComboHistorie(Obsah, "Okres", 0);
    ButtonKU1 = VytvorMalyKnoflik(Obsah, "ButtonKU1", TipVyberKU);
    Pridej(QStringLiteral("&Okres:"), Okres, ButtonKU1);
    Obec = VytvorComboHistorie(Obsah, "Obec", 0);
    Pridej(QStringLiteral("&Obec:"), Obec);
    KatUzemi = VytvorComboHistorie(Obsah, "KatUzemi", 0);
    CisloKU = VytvorEdit(Obsah, "CisloKU", 0);
    // The number of a cadastral area: up to six digits.
    CisloKU->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), CisloKU));
    // Room for seven digits, one more than the validator admits, plus 12 pixels.
    CisloKU->setFixedWidth(CisloKU->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    ButtonKU2 = VytvorMalyKnoflik(Obsah, "ButtonKU2", TipVyberKU);
    // The cell holds a plain container, so KatUzemi is passed separately as the target of the
    // label's Alt key.
    Pridej(QStringLiteral("K&at. území:"),
           VedleSebe({KatUzemi, VytvorPopisek(QStringLiteral("Číslo KÚ:"), CisloKU, Obsah), CisloKU}),
           ButtonKU2, KatUzemi);
    Zakazka = VytvorEdit(Obsah, "Zakazka", 0);
    Pridej(QStringLiteral("Číslo zakázky:"), Zakazka);
    ListMapy = VytvorEdit(Obsah, "ListMapy", 0);
    Pridej(QStringLiteral("Mapový list:"), ListMapy);
    HraniceOznaceny = VytvorComboHistorie(Obsah, "HraniceOznaceny", 0);
    Pridej(QStringLiteral("No&vé hranice v terénu označeny:"), HraniceOznaceny);

    // Who made the sketch and who verified it, each with the date.
    Vyhotovil = VytvorComboHistorie(Obsah, "Vyhotovil", 0);
    VyhotovilDne = VytvorEdit(Obsah, "VyhotovilDne", 0);
    ButtonVyhotovilDne = VytvorMalyKnoflik(Obsah, "ButtonVyhotovilDne", QStringLiteral("Výběr data"));
    Overil = VytvorComboHistorie(Obsah, "Overil", 0);
    OverilDne = VytvorEdit(Obsah, "OverilDne", 0);
    ButtonOverilDne = VytvorMalyKnoflik(Obsah, "ButtonOverilDne", QStringLiteral("Výběr data"));
    OverilCislo = VytvorEdit(Obsah, "OverilCislo", 0);
    for (QLineEdit* Datum : {VyhotovilDne, OverilDne})
        Datum->setMaximumWidth(Datum->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    auto* Vyhotoveni = new QGroupBox(QStringLiteral(" Vytyčovací náčrt vyhotovil "), Obsah);
    auto* VyhotoveniL = new QHBoxLayout(Vyhotoveni);
    VyhotoveniL->addWidget(VytvorPopisek(QStringLiteral("Jméno:"), Vyhotovil, Vyhotoveni));
    VyhotoveniL->addWidget(Vyhotovil, 1);
    VyhotoveniL->addWidget(VytvorPopisek(QStringLiteral("Dne:"), VyhotovilDne, Vyhotoveni));
    VyhotoveniL->addWidget(VyhotovilDne);
    VyhotoveniL->addWidget(ButtonVyhotovilDne);
    Mriz->addWidget(Vyhotoveni, Radek++, 0, 1, 3);
    auto* Overeni = new QGroupBox(QStringLiteral(" Ověření "), Obsah);
    auto* OvereniL = new QHBoxLayout(Overeni);
    OvereniL->addWidget(VytvorPopisek(QStringLiteral("O&věřil:"), Overil, Overeni));
    OvereniL->addWidget(Overil, 1);
    OvereniL->addWidget(VytvorPopisek(QStringLiteral("Dne:"), OverilDne, Overeni));
    OvereniL->addWidget(OverilDne);
    OvereniL->addWidget(ButtonOverilDne);
    OvereniL->addWidget(VytvorPopisek(QStringLiteral("Číslo ověření:"), OverilCislo, Overeni));
    OvereniL->addWidget(OverilCislo);
    Mriz->addWidget(Overeni, Radek++, 0, 1, 3);

    ButtonVychozi = VytvorTlacitko(QStringLiteral("&Výchozí"), Obsah, "ButtonVychozi");
    ButtonVychozi->setToolTip(QStringLiteral("Ulož vyplněné hodnoty jako výchozí pro nový soubor"));
    ButtonVycistit = VytvorTlacitko(QStringLiteral("Vyčistit"), Obsah, "ButtonVycistit");
    ButtonVycistit->setToolTip(QStringLiteral("Smazat všechny vyplněné údaje"));
    auto* Tlacitka = new QHBoxLayout;
    Tlacitka->addStretch();
    Tlacitka->addWidget(ButtonVychozi);
    Tlacitka->addWidget(ButtonVycistit);
    Mriz->addLayout(Tlacitka, Radek++, 0, 1, 3);
    // Radek is now one past the last used row; that empty row takes the spare height, which keeps
    // the real rows together at the top.
    Mriz->setRowStretch(Radek, 1);

    auto* Posuv = new QScrollArea(this);
    Posuv->setObjectName(QStringLiteral("ScrollBox"));
    Posuv->setWidgetResizable(true);
    Posuv->setFrameShape(QFrame::NoFrame);
    Posuv->setWidget(Obsah);
    // With setWidgetResizable the content follows the width of the window up to 900 pixels; beyond
    // that the alignment set below centres it.
    Obsah->setMaximumWidth(900);
    Posuv->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->setContentsMargins(0, 0, 0, 0);
    Rozvrzeni->addWidget(Posuv);

    // Every change but that of the area's number marks the sketch modified.
    const auto Zmena = [this] { Modifikovano = true; };
    for (QLineEdit* e : {Zakazka, ListMapy, VyhotovilDne, OverilDne, OverilCislo})
        connect(e, &QLineEdit::textChanged, this, Zmena);
    for (TAutComboBox* c : {Okres, Obec, KatUzemi, HraniceOznaceny, Vyhotovil, Overil})
        connect(c, &QComboBox::editTextChanged, this, Zmena);
    // The logo is derived from the maker's text, so each change of that text looks it up again,
    // whether typed, loaded or imported.
    connect(Zpracovatel, &QPlainTextEdit::textChanged, this, [this] {
        ZobrazLogo();
        Modifikovano = true;
    });

    connect(LogoVyber, &QPushButton::clicked, this, [this] { VyberLogo(*Zpracovatel, this); });
    // Both buttons run the same choice, which works on the district, municipality and area fields
    // together.
    for (QPushButton* b : {ButtonKU1, ButtonKU2})
        connect(b, &QPushButton::clicked, this, &TVytRaz::VyberKU);
    connect(ButtonVyhotovilDne, &QPushButton::clicked, this, [this] { VyberDatum(VyhotovilDne); });
    connect(ButtonOverilDne, &QPushButton::clicked, this, [this] { VyberDatum(OverilDne); });
    connect(ButtonVychozi, &QPushButton::clicked, this, &TVytRaz::Vychozi);
    connect(ButtonVycistit, &QPushButton::clicked, this, &TVytRaz::Vycistit);
}

void TVytRaz::VytvorAkce()
{
    // Makes one action owned by the form. An empty key leaves it without a shortcut and a null
    // icon name without a picture.
    const auto akce = [this](const char* Jmeno, const QString& Titulek, const QKeySequence& Klavesa,
                             const char* Ikona, auto Prikaz) {
        auto* a = new QAction(Titulek, this);
        a->setObjectName(QLatin1String(Jmeno));
        if (!Klavesa.isEmpty()) a->setShortcut(Klavesa);
        // The shortcut works while the focus is in this form or its children, so Ctrl+S here does
        // not compete with the same key of another form.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (Ikona) a->setIcon(SbirkaIkon().Ikona(QLatin1String(Ikona)));
        connect(a, &QAction::triggered, this, Prikaz);
        // The context above is judged by the widgets the action is attached to. The menus hang on
        // the main window, so without this line the keys would not respond to focus in the form.
        addAction(a);
        return a;
    };
    const auto ctrl = [](int Klavesa) { return QKeySequence(Qt::CTRL | Klavesa); };
    TAkce& A = m_akce;
    A.VytRazNovy = akce("VytRazNovy", QStringLiteral("&Nový"), ctrl(Qt::Key_N), "06-new", [this] { Novy(); });
    A.VytRazOtevri =
        akce("VytRazOtevri", QStringLiteral("&Otevřít..."), ctrl(Qt::Key_O), "07-Open", [this] { Otevri(); });
    A.VytRazUloz =
        akce("VytRazUloz", QStringLiteral("&Uložit"), ctrl(Qt::Key_S), "08-Save", [this] { UlozPrikaz(); });
    A.VytRazUlozJAko =
        akce("VytRazUlozJAko", QStringLiteral("Uložit j&ako..."), {}, "61-Save As_n", [this] { UlozJako(); });
    A.VytRazImportKVZ = akce("VytRazImportKVZ", QStringLiteral("Ze vstupních dat..."), {}, "35-ImpKVZ",
                             [this] { ImportVstData(); });
    A.VytRazImportZPMZ = akce("VytRazImportZPMZ", QStringLiteral("Ze &vstupních dat ZPMZ"), {}, "34-Zpmz",
                              [this] { ImportZPMZ(); });
    A.VytRazTisk =
        akce("VytRazTisk", QStringLiteral("&Tisk ..."), ctrl(Qt::Key_P), "14-print", [this] { Tisk(); });
    A.VytRazNahled = akce("VytRazNahled", QStringLiteral("Ná&hled"), ctrl(Qt::Key_F9), "09-Print Preview_n",
                          [this] { UkazNahled(false); });
    A.VytRazNastavTisk = akce("VytRazNastavTisk", QStringLiteral("&Tiskárna ..."), {}, "37-Print-Gear_n",
                              [this] { NastavTisk(); });
    A.VyRazNastav =
        akce("VyRazNastav", QStringLiteral("&Parametry..."), {}, "38-Options Gear and Wrench 2_n", [] {
            // The parameter dialog is a separate global window that may not exist; the command
            // then does nothing.
            if (VytRazPar) VytRazPar->exec();
        });
    A.VytRazExportDXF =
        akce("VytRazExportDXF", QStringLiteral("E&xport do DXF..."), {}, nullptr, [this] { ExportDXF(); });
    A.VytRazZarnPrint = akce("VytRazZarnPrint", QStringLiteral("&ZarnPrint"), {}, "47-ZarnPrint",
                             [this] { UkazNahled(true); });
    A.VytRazZavriOkno = akce("VytRazZavriOkno", QStringLiteral("Zavři vytyčovací náčrt"), {}, "05-close",
                             [this] { Zavri(); });
    A.VytRazPdfTisk =
        akce("VytRazPdfTisk", QStringLiteral("Tisk do PDF..."), {}, "75-PDF", [this] { TiskDoPDF(); });
}

void TVytRaz::VytvorBary()
{
    // Without a main window there is no bar to fill, but the actions and their shortcuts still
    // work, as they are attached to the form.
    if (!MainForm) return;
    const TAkce& A = m_akce;
    // The bar belongs to the main window; a sketch made again fills it anew.
    QMenuBar* Bar = MainForm->ActionMainMenuBar(TBary::Vyt);
    Bar->clear();
    QMenu* Soubor = Bar->addMenu(QStringLiteral("&Soubor"));
    Soubor->addActions({A.VytRazNovy, A.VytRazOtevri, A.VytRazUloz, A.VytRazUlozJAko});
    Soubor->addSeparator();
    QMenu* Import = Soubor->addMenu(QStringLiteral("&Import"));
    Import->addActions({A.VytRazImportKVZ, A.VytRazImportZPMZ});
    Soubor->addAction(A.VytRazExportDXF);
    Soubor->addSeparator();
    Soubor->addActions({A.VytRazNahled, A.VytRazTisk, A.VytRazZarnPrint, A.VytRazPdfTisk});
    Soubor->addSeparator();
    Soubor->addAction(A.VytRazZavriOkno);
    QMenu* Nastaveni = Bar->addMenu(QStringLiteral("&Nastavení"));
    Nastaveni->addActions({A.VyRazNastav, A.VytRazNastavTisk});
    if (PametTextu) Nastaveni->addAction(PametTextu->AkcePametTextu);

    // The window commands are the main window's own actions, shown here too, so their state is
    // common to every menu that holds them.
    const TActionListKVZ& L = MainForm->ActionListKVZ;
    QMenu* Okno = Bar->addMenu(QStringLiteral("&Okno"));
    Okno->addActions({L.OknaKaskada, L.OknaNadSebe, L.OknaVedleSebe});
    if (DataModule1) Okno->addAction(DataModule1->OknoDalsi);
    Okno->addSeparator();
    Okno->addActions({L.OknoVstupniData, L.OknoVysledky, L.SpustZPMZ, L.SpustZadost, L.SpustVytRaz});
    MainForm->PripojSeznamOken(Okno);
    MainForm->PridejNastrojeANapovedu(TBary::Vyt);

    QToolBar* Nastroje = MainForm->ToolBar(TBary::Vyt);
    // Emptied for the same reason as the menu bar: otherwise a second sketch would add its buttons
    // after those of the first.
    Nastroje->clear();
    Nastroje->addActions({A.VytRazNovy, A.VytRazOtevri, A.VytRazUloz});
    Nastroje->addSeparator();
    Nastroje->addActions({A.VytRazImportKVZ, A.VytRazImportZPMZ});
    Nastroje->addSeparator();
    Nastroje->addActions({A.VytRazNahled, A.VytRazTisk, A.VytRazPdfTisk});
}

// ---------------------------------------------------------------- data

TUdajeVytRaz TVytRaz::Udaje() const
{
    // A snapshot of the texts exactly as they stand, untrimmed and unchecked. Saving, loading and
    // printing all start from it, so a new field has to be added here and in NastavUdaje.
    TUdajeVytRaz U;
    U.Zpracovatel = Zpracovatel->toPlainText();
    U.Okres = Okres->currentText();
    U.Obec = Obec->currentText();
    U.KatUzemi = KatUzemi->currentText();
    U.CisloKU = CisloKU->text();
    U.Zakazka = Zakazka->text();
    U.ListMapy = ListMapy->text();
    U.HraniceOznaceny = HraniceOznaceny->currentText();
    U.Vyhotovil = Vyhotovil->currentText();
    U.VyhotovilDne = VyhotovilDne->text();
    U.Overil = Overil->currentText();
    U.OverilDne = OverilDne->text();
    U.OverilCislo = OverilCislo->text();
    return U;
}

void TVytRaz::NastavUdaje(const TUdajeVytRaz& U)
{
    // setPlainText would drop the cursor and undo history and raise textChanged even for the same
    // text, so an equal text is left alone. The logo is then not refreshed by the signal, which is
    // why Nacti calls ZobrazLogo itself.
    if (Zpracovatel->toPlainText() != U.Zpracovatel) Zpracovatel->setPlainText(U.Zpracovatel);
    NastavText(Okres, U.Okres);
    NastavText(Obec, U.Obec);
    NastavText(KatUzemi, U.KatUzemi);
    CisloKU->setText(U.CisloKU);
    Zakazka->setText(U.Zakazka);
    ListMapy->setText(U.ListMapy);
    NastavText(HraniceOznaceny, U.HraniceOznaceny);
    NastavText(Vyhotovil, U.Vyhotovil);
    VyhotovilDne->setText(U.VyhotovilDne);
    NastavText(Overil, U.Overil);
    OverilDne->setText(U.OverilDne);
    OverilCislo->setText(U.OverilCislo);
}

void TVytRaz::ZobrazLogo()
{
    // The leading :: picks the free function; without it the name would find this method. The
    // returned image is kept because VytvorGrafiku hands it to the printed page.
    m_logo = ::ZobrazLogo(*Zpracovatel, *LogoImage);
}

void TVytRaz::VymazUdaje()
{
    // A default record empties the fields. Where a watched text really changes, its signal sets
    // Modifikovano, so a clear before loading relies on Nacti to reset the flag.
    NastavUdaje({});
}

bool TVytRaz::Uloz(const QString& Jmeno)
{
    const TUdajeVytRaz U = Udaje();
    if (Jmeno == QLatin1String(KlicNastaveni)) {
        // Unlike the file branch, the section is not erased first: UlozINI keeps the window's
        // placement and the boundary history in this same section, and they would be lost.
        const auto Store = OtevriNastaveni(Jmeno);
        ZapisVytRaz(*Store, SekceVytRaz, U);
    } else if (!UlozDoSouboru(Jmeno, [&U](platform::SettingsStore& Soubor) {
                   // The file holds exactly this sketch, whatever it held before.
                   Soubor.eraseSection(SekceVytRaz);
                   ZapisVytRaz(Soubor, SekceVytRaz, U);
               })) {
        return false;
    }
    Modifikovano = false;
    return true;
}

void TVytRaz::Nacti(const QString& Jmeno)
{
    // The record passed to the reader starts with the present contents of the fields. Callers
    // therefore run VymazUdaje first, so that no text of the previous sketch is carried into the
    // new one.
    TUdajeVytRaz U = Udaje();
    if (Jmeno == QLatin1String(KlicNastaveni)) {
        CtiVytRaz(*OtevriNastaveni(Jmeno), SekceVytRaz, U);
    } else {
        // An absolute path keeps the sketch's name valid when the current folder changes later.
        // The branch for the defaults leaves the name as it was.
        const QString Cesta = QFileInfo(Jmeno).absoluteFilePath();
        NastavJmeno(Cesta);
        CtiVytRaz(platform::IniFileStore(Cesta), SekceVytRaz, U);
    }
    // The order is needed: filling the fields raises change signals that set Modifikovano, so the
    // flag is cleared after them.
    NastavUdaje(U);
    ZobrazLogo();
    Modifikovano = false;
}

void TVytRaz::VytRazZalozNovy()
{
    VymazUdaje();
    Nacti(QLatin1String(KlicNastaveni));
    // Set last, since loading the defaults does not name the sketch and the name of the previous
    // file would otherwise remain.
    NastavJmeno(QDir::current().absoluteFilePath(QStringLiteral("NoName.vyt")));
}

void TVytRaz::UlozINI(const QString& Jmeno)
{
    try {
        const auto Store = OtevriNastaveni(Jmeno);
        UlozUmisteni(*Store, SekceVytRaz);
        UlozSeznam(*Store, SekceVytRaz, QStringLiteral("Hranice"), HraniceOznaceny->Polozky());
    } catch (const std::exception&) {
        // Settings that cannot be kept leave the old ones.
    }
}

void TVytRaz::CtiINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    CtiUmisteni(*Store, SekceVytRaz);
    QStringList Seznam;
    CtiSeznam(*Store, SekceVytRaz, QStringLiteral("Hranice"), Seznam);
    HraniceOznaceny->NastavPolozky(Seznam);
    // The surveyors offered here match ImportZPMZ, which copies the surveyor of that window into
    // the same field.
    CtiSeznam(*Store, SekceZPMZ, QStringLiteral("Zameril"), Seznam);
    Vyhotovil->NastavPolozky(Seznam);
}

// ---------------------------------------------------------------- commands

void TVytRaz::Novy()
{
    // A false answer means the user did not agree to leave the present sketch, so it stays.
    if (TestModifikace()) VytRazZalozNovy();
}

void TVytRaz::Otevri()
{
    TDotazNaSoubor Dotaz;
    Dotaz.Titulek = QStringLiteral("Otevření souboru s daty");
    Dotaz.Filtry = {Filtr};
    Dotaz.Slozka = SlozkaDialogu;
    Dotaz.VychoziPripona = Pripona;
    const QString Soubor = VolbaSouboru().Vyber(this, Dotaz);
    // The file is chosen before the question about unsaved changes, so cancelling the dialog asks
    // nothing further. The fields are cleared after both steps have passed.
    if (Soubor.isEmpty() || !TestModifikace()) return;
    VymazUdaje();
    Nacti(Soubor);
}

bool TVytRaz::UlozPrikaz()
{
    // A sketch still under its default name has no file of the user's choice yet, so saving turns
    // into save-as.
    if (MaVychoziJmeno()) return UlozJako();
    return Uloz(JmenoSouboru);
}

QString TVytRaz::SlozkaUlozeni() const
{
    return GlobSoubor && !GlobSoubor->Dir.isEmpty() ? GlobSoubor->Dir : SlozkaDialogu;
}

QString TVytRaz::NavrhJmena() const
{
    // The candidates go from the most to the least specific: the sketch's own name, the job's
    // name, the last file used, the order number, and finally the default name. The first that
    // applies wins.
    if (!MaVychoziJmeno()) return JmenoSouboru;
    // An untitled or empty job name gives no useful proposal and falls through to the next
    // candidate.
    if (GlobSoubor && GlobSoubor->Jmeno.compare(QStringLiteral("NoName.kvz"), Qt::CaseInsensitive) != 0 &&
        !GlobSoubor->Jmeno.isEmpty()) {
        // The job's name up to its first dot; a dot in a folder's name does not count.
        const qsizetype Tecka = GlobSoubor->Jmeno.indexOf(QLatin1Char('.'));
        // Both cases end with a dot, ready for the extension: "plan.v2.kvz" has its first dot at
        // 4, left(5) gives "plan." and the result is "plan.vyt"; "plan" without a dot gives the
        // same. Dir is joined without a separator, so it must already end with one.
        const QString Zaklad =
            Tecka < 0 ? GlobSoubor->Jmeno + QLatin1Char('.') : GlobSoubor->Jmeno.left(Tecka + 1);
        return GlobSoubor->Dir + Zaklad + Pripona;
    }
    if (!PosledniSoubor.isEmpty()) return ZmenPriponu(PosledniSoubor, QStringLiteral(".vyt"));
    // Dashes and slashes, usual in order numbers, become underscores before the general clean-up:
    // "12-345/7" gives "12_345_7". The extension is not added here; the dialog gets it as
    // VychoziPripona.
    const QString Cislo = Zakazka->text().trimmed();
    if (!Cislo.isEmpty())
        return BezpecnyNazevSouboru(QString(Cislo)
                                        .replace(QLatin1Char('-'), QLatin1Char('_'))
                                        .replace(QLatin1Char('/'), QLatin1Char('_')));
    return QFileInfo(JmenoSouboru).fileName();
}

bool TVytRaz::UlozJako()
{
    TDotazNaSoubor Dotaz;
    Dotaz.Druh = TDotazNaSoubor::TDruh::Ulozit;
    Dotaz.Titulek = QStringLiteral("Uložit jako");
    Dotaz.Filtry = {Filtr};
    Dotaz.Slozka = SlozkaUlozeni();
    Dotaz.Jmeno = NavrhJmena();
    Dotaz.VychoziPripona = Pripona;
    const QString Soubor = VolbaSouboru().Vyber(this, Dotaz);
    // Cancelling and a failed write both return false before the name changes, so the sketch keeps
    // its former name and a later save does not go to a file that was never written.
    if (Soubor.isEmpty() || !Uloz(Soubor)) return false;
    NastavJmeno(Soubor);
    return true;
}

// Hands the three combos and the number field to the shared chooser; the leading :: avoids calling
// this method again. The buttons use it, and both imports run it once their fields are filled.
void TVytRaz::VyberKU()
{
    ::VyberKU(nullptr, Okres, Obec, KatUzemi, nullptr, CisloKU, false);
}

void TVytRaz::ImportVstData()
{
    if (!VstData) return;
    const TVstData& V = *VstData;
    // The maker is taken over just when the field is blank, spaces and line breaks counting as
    // blank. The other copied fields are overwritten without asking.
    if (Zpracovatel->toPlainText().trimmed().isEmpty())
        Zpracovatel->setPlainText(V.Vyhotovitel->toPlainText());
    NastavText(Obec, V.Obec->currentText());
    NastavText(KatUzemi, V.KatUzemi->currentText());
    Zakazka->setText(V.CisloPlanu->text());
    ListMapy->setText(V.MapList->text());
    // The input window's verification date fills both dates. Okres and Vyhotovil are not copied
    // here.
    VyhotovilDne->setText(V.OverilDne->text());
    NastavText(Overil, V.Overil->currentText());
    OverilDne->setText(V.OverilDne->text());
    OverilCislo->setText(V.OverilCislo->text());
    CisloKU->setText(V.CisloKU->text());
    NastavText(HraniceOznaceny, V.Hranice->currentText());
    // Runs after the copies so that it works with the imported area and number, not with those of
    // the sketch before.
    VyberKU();
    // Set explicitly because the signals do not cover everything: CisloKU is not connected to the
    // flag, and equal texts raise no signal.
    Modifikovano = true;
}

void TVytRaz::ImportZPMZ()
{
    if (!ZPMZ) return;
    const TZPMZ& Z = *ZPMZ;
    // The same rules as in ImportVstData: a maker already entered is kept, the other copied fields
    // are replaced. Here the surveyor is copied as well, as the one who made the sketch.
    if (Zpracovatel->toPlainText().trimmed().isEmpty())
        Zpracovatel->setPlainText(Z.Zpracovatel->toPlainText());
    NastavText(Obec, Z.Obec->currentText());
    NastavText(KatUzemi, Z.KatUzemi->currentText());
    Zakazka->setText(Z.Zakazka->text());
    ListMapy->setText(Z.ListMapy->text());
    NastavText(Vyhotovil, Z.Zameril->currentText());
    VyhotovilDne->setText(Z.OverilDne->text());
    NastavText(Overil, Z.Overil->currentText());
    OverilDne->setText(Z.OverilDne->text());
    OverilCislo->setText(Z.OverilCislo->text());
    CisloKU->setText(Z.CisloKU->text());
    VyberKU();
    Modifikovano = true;
}

void TVytRaz::Vychozi()
{
    // The settings key in place of a path sends Uloz to the per-user store. All the fields go
    // there, so the order number and dates also become starting values of new sketches.
    if (Opravdu(QStringLiteral("Opravdu uložit tyto údaje jako výchozí pro všechny nově vytvořené soubory?")))
        Uloz(QLatin1String(KlicNastaveni));
}

void TVytRaz::Vycistit()
{
    // Empties the form alone; the sketch keeps its name and its file stays as it is until the next
    // save.
    if (Opravdu(QStringLiteral("Opravdu vymazat všechny údaje?"))) VymazUdaje();
}

// ---------------------------------------------------------------- printing

std::unique_ptr<TGrafika> TVytRaz::VytvorGrafiku()
{
    std::shared_ptr<TFormular> Formular;
    // The template is read anew from the program's folder for each graphics object, so nothing is
    // cached between prints.
    const TVysledekSouboru Cteni = NactiFormularVytRaz(SlozkaProgramu(), Formular);
    // The failure is reported here and null returned, so a caller has to test the result but need
    // not show a message of its own.
    if (!Cteni.Uspech()) {
        platform::ask({QStringLiteral("Chyba"), Cteni.Zprava, platform::MessageIcon::Error,
                       platform::MessageButton::Ok});
        return nullptr;
    }
    // The page gets the fields as they are on the screen, unsaved edits included, and the logo
    // last found by ZobrazLogo.
    return std::make_unique<TVytRazGrafika>(Udaje(), m_logo, std::move(Formular));
}

QString TVytRaz::TitulTisku() const
{
    // The title is made from the area's number and the order number, with a suffix that tells this
    // print from other results of the same job.
    return NazevTiskuVysledku(CisloKU->text(), Zakazka->text(), QStringLiteral("_vytyc"));
}
