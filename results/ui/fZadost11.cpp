/*
 * Shows the request for confirmation of a plan as a form, keeps it in a ".zad" file and hands it
 * over for printing. The record TZadost is the link between the parts: Obsah collects it from the
 * controls, NastavObsah puts it back, and saving, loading and printing all go through these two.
 * The per-user store doubles as a template: Uloz and Nacti called with KlicNastaveni work on the
 * defaults that a new record starts from. Modifikovano is raised by the controls' change signals,
 * even when code sets them, so loading has to clear it last. The imports and the list of persons
 * write straight into the controls.
 */
#include "results/ui/fZadost11.h"

#include "app/AutCBox.h"
#include "app/PopisovePole.h"
#include "app/VolbaSouboru.h"
#include "app/akce.h"
#include "app/fKvz.h"
#include "app/fPamtxt.h"
#include "app/fVstData.h"
#include "document/HlaseniVypoctu.h"
#include "document/RizeniPM.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/ui/NastaveniOkna.h"
#include "document/ui/VolbaKU.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/ZadostStrana.h"
#include "results/ui/ZadostGrafika11.h"
#include "results/ui/fSezOver.h"
#include "results/ui/fZadPar.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <type_traits>

// Reset to null by the form's destructor, so code using it has to test it first.
TZadost11* Zadost11 = nullptr;

namespace {

// Holds the window's placement and the histories of the combo boxes, apart from the record's own
// values.
const QString SekceOkna = QStringLiteral("Okno Zadost");
const QString FiltrZadosti = QStringLiteral("Soubory Žádost o potvrzení GP (*.zad)");
// Without the dot: the file dialogs take it as the default suffix, and NavrhJmena adds the dot
// itself.
const QString Pripona = QStringLiteral("zad");
constexpr int DelkaCislaKU = 6;
// What the house number keeps after its mark.
constexpr int DelkaCislaDomu = 255;

QCheckBox* Volba(const QString& Popis, const char* Jmeno, QWidget* Rodic)
{
    auto* v = new QCheckBox(Popis, Rodic);
    v->setObjectName(QLatin1String(Jmeno));
    return v;
}

// A label above its field, as on the paper form.
QWidget* SPopiskem(const QString& Popis, QWidget* Pole, QWidget* Rodic)
{
    auto* w = new QWidget(Rodic);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(VytvorPopisek(Popis, Pole, w));
    // The layout moves the field under the wrapper, although it was created as a child of the
    // group box.
    l->addWidget(Pole);
    return w;
}

// True only for an explicit Yes; any other answer counts as a refusal. Yes is also the default
// button.
bool Ano(const QString& Text)
{
    platform::Message m;
    m.caption = QStringLiteral("Dotaz");
    m.text = Text;
    m.icon = platform::MessageIcon::Question;
    m.buttons = platform::MessageButton::Yes | platform::MessageButton::No;
    m.defaultButton = platform::MessageButton::Yes;
    return platform::ask(m) == platform::MessageButton::Yes;
}

// The text after the first Znacka, at most DelkaCislaDomu characters; nothing when it is absent.
std::optional<QString> ZaZnackou(const QString& Text, const QString& Znacka)
{
    // For "č.p.12" and the mark "č.p." the position is 0 and the mark is 4 long, so "12" comes
    // back. Anything before the mark is dropped. A mark with nothing after it gives an empty
    // string, which differs from the missing value returned when there is no mark.
    const qsizetype i = Text.indexOf(Znacka);
    if (i < 0) return std::nullopt;
    return Text.mid(i + Znacka.size(), DelkaCislaDomu);
}

} // namespace

// The order of the steps matters: the change signals and the first record need the controls, and
// the bars need the actions. The pictures' holder is created here, but its loading waits for
// PredTiskem.
TZadost11::TZadost11()
    : TPapirovyFormular({Pripona, QStringLiteral("Mám soubor žádosti "), QStringLiteral("Zadost"), TBary::Zad,
                         QStringLiteral("39-Zadost")}),
      ZobrazSeznam([](TSezOver& Seznam) { return Seznam.exec(); }),
      m_obrazy(std::make_unique<TObrazyZadosti>())
{
    setObjectName(QStringLiteral("Zadost11"));
    setWindowTitle(QStringLiteral("Žádost o potvrzení GP"));
    VytvorOvladace();
    VytvorPrikazy();
    SledujZmeny();
    // Cleared before Novy, because Novy goes through TestModifikace, and setting up the controls
    // is not a change made by the user.
    Modifikovano = false;
    Novy();
    CtiINI(QLatin1String(KlicNastaveni));
    PripojBary();
}

TZadost11::~TZadost11()
{
    // The child controls still exist at this point; QWidget's destructor deletes them only
    // afterwards. Only placement and histories are written here, not the record itself.
    UlozINI(QLatin1String(KlicNastaveni));
    Zadost11 = nullptr;
}

// ---------------------------------------------------------------- controls

void TZadost11::VytvorOvladace()
{
    auto* Posuv = new QScrollArea(this);
    Posuv->setObjectName(QStringLiteral("ScrollBox"));
    // Lets the content widen with the window, while scroll bars appear once the window is smaller
    // than the form needs.
    Posuv->setWidgetResizable(true);
    Posuv->setFrameShape(QFrame::NoFrame);
    auto* Obsah = new QWidget(Posuv);
    Posuv->setWidget(Obsah);
    auto* Hlavni = new QVBoxLayout(this);
    Hlavni->setContentsMargins(0, 0, 0, 0);
    Hlavni->addWidget(Posuv);

    auto* Sloupec = new QVBoxLayout(Obsah);
    Sloupec->setSizeConstraint(QLayout::SetMinAndMaxSize);

    // The office.
    auto* Urad = new QGridLayout;
    KatKraj = VytvorComboKraju(Obsah);
    KatKraj->setMinimumContentsLength(24);
    KatUrad = VytvorComboHistorie(Obsah, "KatUrad", 0);
    KatUrad->setMinimumContentsLength(24);
    ButtonKU1 = VytvorMalyKnoflik(Obsah, "ButtonKU1", QString());
    Urad->addWidget(VytvorPopisek(QStringLiteral("Katastrálnímu úřadu pro:"), KatKraj, Obsah), 0, 0);
    Urad->addWidget(KatKraj, 0, 1);
    Urad->addWidget(ButtonKU1, 0, 2);
    Urad->addWidget(VytvorPopisek(QStringLiteral("Katastrální pracoviště:"), KatUrad, Obsah), 1, 0);
    Urad->addWidget(KatUrad, 1, 1);
    Urad->setColumnStretch(3, 1);
    Sloupec->addLayout(Urad);
    Obec = VytvorComboHistorie(Obsah, "Obec", 0);
    // Never shown to the user, but the area choice takes it along with the visible boxes. Obsah
    // does not collect it, so it does not reach the file or the print.
    Obec->hide();

    // I. The plan.
    auto* Plan = new QGroupBox(QStringLiteral(" I. Údaje o geometrickém plánu"), Obsah);
    auto* PlanM = new QGridLayout(Plan);
    CisloGP = VytvorEdit(Plan, "CisloGP", 0);
    KatUz = VytvorComboHistorie(Plan, "KatUz", 0);
    KatUz->setMinimumContentsLength(20);
    ButtonKU2 = VytvorMalyKnoflik(Plan, "ButtonKU2", QString());
    CisloPM = VytvorEdit(Plan, "CisloPM", 0);
    CisloKU = VytvorEdit(Plan, "CisloKU", 0);
    CisloKU->setMaxLength(DelkaCislaKU);
    // Ten digit widths for at most six characters, which leaves room for the frame and margins.
    CisloKU->setMaximumWidth(CisloKU->fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                             (DelkaCislaKU + 4));
    ButtonZPX = VytvorTlacitko(QStringLiteral("načíst z .ZPX..."), Plan, "ButtonZPX");
    ButtonZPX->setToolTip(QStringLiteral("Načtení ze souboru *.zpx ..."));
    PlanM->addWidget(VytvorPopisek(QStringLiteral("Číslo plánu"), CisloGP, Plan), 0, 0);
    PlanM->addWidget(CisloGP, 0, 1);
    PlanM->addWidget(VytvorPopisek(QStringLiteral("Katastrální území"), KatUz, Plan), 0, 2);
    auto* Uzemi = new QHBoxLayout;
    Uzemi->addWidget(KatUz, 1);
    Uzemi->addWidget(ButtonKU2);
    Uzemi->addWidget(VytvorPopisek(QStringLiteral("Číslo KÚ:"), CisloKU, Plan));
    Uzemi->addWidget(CisloKU);
    PlanM->addLayout(Uzemi, 0, 3);
    PlanM->addWidget(VytvorPopisek(QStringLiteral("Číslo řízení PM 2)"), CisloPM, Plan), 1, 0);
    PlanM->addWidget(CisloPM, 1, 1);
    PlanM->addWidget(ButtonZPX, 1, 2, 1, 2, Qt::AlignLeft);
    PlanM->setColumnStretch(1, 1);
    PlanM->setColumnStretch(3, 2);
    Sloupec->addWidget(Plan);

    // II. The applicant.
    auto* Osoba = new QGroupBox(QStringLiteral(" II. Údaje o žadateli (ověřovateli) "), Obsah);
    auto* OsobaM = new QGridLayout(Osoba);
    OverPrijmeni = VytvorEdit(Osoba, "OverPrijmeni", 0);
    OverJmeno = VytvorEdit(Osoba, "OverJmeno", 0);
    OverTitP = VytvorEdit(Osoba, "OverTitP", 0);
    OverTitZa = VytvorEdit(Osoba, "OverTitZa", 0);
    OverDatNar = VytvorEdit(Osoba, "OverDatNar", 0);
    OverAdr = VytvorEdit(Osoba, "OverAdr", 0);
    OverCPCE = VytvorEdit(Osoba, "OverCPCE", 0);
    // Two check boxes that act as a pair of radio buttons: the click handlers at the end of this
    // method keep exactly one of them ticked.
    OverCP = Volba(QStringLiteral("č.p./"), "OverCP", Osoba);
    OverCE = Volba(QStringLiteral("č.e."), "OverCE", Osoba);
    OverCO = VytvorEdit(Osoba, "OverCO", 0);
    OverObecCast = VytvorEdit(Osoba, "OverObecCast", 0);
    OverObec = VytvorEdit(Osoba, "OverObec", 0);
    OverPSC = VytvorEdit(Osoba, "OverPSC", 0);
    OverCislo = VytvorEdit(Osoba, "OverCislo", 0);
    OverTel = VytvorEdit(Osoba, "OverTel", 0);
    ButtonSeznam = VytvorTlacitko(QStringLiteral("&Seznam ..."), Osoba, "ButtonSeznam");
    OsobaM->addWidget(SPopiskem(QStringLiteral("příjmení"), OverPrijmeni, Osoba), 0, 0, 1, 2);
    OsobaM->addWidget(SPopiskem(QStringLiteral("jméno"), OverJmeno, Osoba), 0, 2);
    OsobaM->addWidget(SPopiskem(QStringLiteral("titul před"), OverTitP, Osoba), 0, 3);
    OsobaM->addWidget(SPopiskem(QStringLiteral("titul za"), OverTitZa, Osoba), 0, 4);
    OsobaM->addWidget(SPopiskem(QStringLiteral("datum nar."), OverDatNar, Osoba), 0, 5);
    OsobaM->addWidget(SPopiskem(QStringLiteral("ulice"), OverAdr, Osoba), 1, 0, 1, 2);
    auto* Dum = new QWidget(Osoba);
    auto* DumL = new QGridLayout(Dum);
    DumL->setContentsMargins(0, 0, 0, 0);
    DumL->setVerticalSpacing(2);
    auto* Znacky = new QHBoxLayout;
    Znacky->setSpacing(2);
    Znacky->addWidget(OverCP);
    Znacky->addWidget(OverCE);
    Znacky->addStretch();
    DumL->addLayout(Znacky, 0, 0);
    DumL->addWidget(OverCPCE, 1, 0);
    OsobaM->addWidget(Dum, 1, 2);
    OsobaM->addWidget(SPopiskem(QStringLiteral("č.orient."), OverCO, Osoba), 1, 3);
    OsobaM->addWidget(SPopiskem(QStringLiteral("část obce/ měst.část:"), OverObecCast, Osoba), 1, 4, 1, 2);
    OsobaM->addWidget(SPopiskem(QStringLiteral("obec"), OverObec, Osoba), 2, 0, 1, 2);
    OsobaM->addWidget(SPopiskem(QStringLiteral("PSČ"), OverPSC, Osoba), 2, 2);
    OsobaM->addWidget(SPopiskem(QStringLiteral("číslo položky rejstříku AZI"), OverCislo, Osoba), 2, 3);
    OsobaM->addWidget(SPopiskem(QStringLiteral("kontaktní údaje žadatele 3)"), OverTel, Osoba), 2, 4, 1, 2);
    OsobaM->addWidget(ButtonSeznam, 3, 0, Qt::AlignLeft);
    for (int c : {0, 2, 4})
        OsobaM->setColumnStretch(c, 2);
    for (int c : {3, 5})
        OsobaM->setColumnStretch(c, 1);
    Sloupec->addWidget(Osoba);

    // III. and IV. Attachments and the fee, side by side.
    auto* Prilohy = new QGroupBox(QStringLiteral(" III. Přílohy žádosti "), Obsah);
    auto* PrilohyL = new QVBoxLayout(Prilohy);
    PrilGP = Volba(QStringLiteral("Geometrický plán a ZPMZ včetně jeho příloh"), "PrilGP", Prilohy);
    // Ticked before the defaults are read. Nacti starts from the form's present state, so this is
    // the value that CtiZadost is given to begin with.
    PrilGP->setChecked(true);
    PrilohyL->addWidget(PrilGP);
    PrilohyL->addStretch();

    auto* Poplatek =
        new QGroupBox(QStringLiteral(" IV. Správní poplatek za přijetí žádosti bude uhrazen:  4)"), Obsah);
    auto* PoplatekM = new QGridLayout(Poplatek);
    // Nothing ties the four ways of payment together: several can be ticked at once, and each
    // travels to the record on its own.
    PoplPrevodem = Volba(QStringLiteral("převodem z účtu"), "PoplPrevodem", Poplatek);
    PoplHotove = Volba(QStringLiteral("úhradou v hotovosti"), "PoplHotove", Poplatek);
    PoplInkaso = Volba(QStringLiteral("inkasem z účtu č.:"), "PoplInkaso", Poplatek);
    PoplCUctu = VytvorComboHistorie(Poplatek, "PoplCUctu", 0);
    PrilOsvoboz = Volba(QStringLiteral("Přijetí žádosti osvobozeno podle"), "PrilOsvoboz", Poplatek);
    PrilOsvobozPodle = VytvorEdit(Poplatek, "PrilOsvobozPodle", 0);
    PoplatekM->addWidget(PoplPrevodem, 0, 0);
    PoplatekM->addWidget(PoplHotove, 0, 1);
    PoplatekM->addWidget(PoplInkaso, 1, 0);
    PoplatekM->addWidget(PoplCUctu, 1, 1);
    PoplatekM->addWidget(PrilOsvoboz, 2, 0);
    PoplatekM->addWidget(PrilOsvobozPodle, 2, 1);
    PoplatekM->setColumnStretch(1, 1);
    auto* Radek34 = new QHBoxLayout;
    Radek34->addWidget(Prilohy, 1);
    Radek34->addWidget(Poplatek, 2);
    Sloupec->addLayout(Radek34);

    // V. The electronic address.
    auto* Adresa = new QGroupBox(
        QStringLiteral(" V. Převzetí potvrzeného geometrického plánu na el. adresu  5)"), Obsah);
    auto* AdresaL = new QHBoxLayout(Adresa);
    OverID = VytvorEdit(Adresa, "OverID", 0);
    OverID->setToolTip(QStringLiteral(
        "Údaj se nevyplňuje, má-li žadatel, příp. jeho zmocněnec zpřístupněnu datovou schránku."));
    AdresaL->addWidget(VytvorPopisek(QStringLiteral("el. doručovací adresa"), OverID, Adresa));
    AdresaL->addWidget(OverID, 1);
    Sloupec->addWidget(Adresa);

    // The back page and the defaults.
    MemoJine = VytvorMemo("MemoJine", 5, 0, Obsah);
    Sloupec->addWidget(VytvorPopisek(QStringLiteral("Zadní strana žádosti:"), MemoJine, Obsah));
    Sloupec->addWidget(MemoJine);
    auto* Tlacitka = new QHBoxLayout;
    ButtonVychozi = VytvorTlacitko(QStringLiteral("&Výchozí"), Obsah, "ButtonVychozi");
    ButtonVychozi->setToolTip(QStringLiteral("Ulož vyplněné hodnoty jako výchozí pro nový soubor"));
    ButtonVycisti = VytvorTlacitko(QStringLiteral("Vyčistit"), Obsah, "ButtonVycisti");
    ButtonVycisti->setToolTip(QStringLiteral("Smazat všechny vyplněné údaje"));
    Tlacitka->addWidget(ButtonVychozi);
    Tlacitka->addWidget(ButtonVycisti);
    Tlacitka->addStretch();
    Sloupec->addLayout(Tlacitka);
    Sloupec->addStretch();

    // Both small buttons open the same choice over the same fields, so it makes no difference
    // which one is pressed.
    const auto VyberKUTlacitkem = [this] { VyberKU(KatKraj, nullptr, Obec, KatUz, KatUrad, CisloKU, false); };
    connect(ButtonKU1, &QPushButton::clicked, this, VyberKUTlacitkem);
    connect(ButtonKU2, &QPushButton::clicked, this, VyberKUTlacitkem);
    connect(ButtonZPX, &QPushButton::clicked, this, &TZadost11::ImportZPX);
    connect(ButtonSeznam, &QPushButton::clicked, this, &TZadost11::VyberZeSeznamu);
    connect(ButtonVychozi, &QPushButton::clicked, this, &TZadost11::Vychozi);
    connect(ButtonVycisti, &QPushButton::clicked, this, &TZadost11::Vycisti);
    // The signal is clicked and not toggled: clicked comes only from the user, so the setChecked
    // calls in NastavCP cannot start the handlers again. Clicking a ticked OverCP unticks it, Stav
    // is false, and NastavCP(false) ticks OverCE instead.
    connect(OverCP, &QCheckBox::clicked, this, [this](bool Stav) { NastavCP(Stav); });
    connect(OverCE, &QCheckBox::clicked, this, [this](bool Stav) { NastavCP(!Stav); });
    // Gives the pair a valid starting state; without it both boxes would begin empty.
    NastavCP(true);
}

// Keeps the two boxes opposite to each other. The record stores only OverCP, and loading it
// restores both through here.
void TZadost11::NastavCP(bool CP)
{
    OverCP->setChecked(CP);
    OverCE->setChecked(!CP);
}

// The single list behind change tracking, the emptying for a new record and Vycisti. A plain field
// added to the form belongs here too, or those three pass it by; Obsah and NastavObsah name their
// fields separately.
QList<QLineEdit*> TZadost11::ObycejneEdity() const
{
    return {CisloGP,    CisloPM,   OverPrijmeni, OverJmeno, OverTitP,        OverTitZa,
            OverDatNar, OverAdr,   OverCPCE,     OverCO,    OverObecCast,    OverObec,
            OverPSC,    OverCislo, OverTel,      OverID,    PrilOsvobozPodle};
}

QList<TAutComboBox*> TZadost11::Historie() const
{
    return {KatKraj, KatUrad, KatUz, Obec, PoplCUctu};
}

// Connected once, after the controls exist. textChanged and toggled also fire when code changes a
// value, so the imports mark the record as changed without doing anything themselves.
void TZadost11::SledujZmeny()
{
    for (QLineEdit* e : ObycejneEdity())
        connect(e, &QLineEdit::textChanged, this, &TZadost11::OznacZmenu);
    connect(MemoJine, &QPlainTextEdit::textChanged, this, &TZadost11::OznacZmenu);
    for (TAutComboBox* c : {KatKraj, KatUrad})
        connect(c, &QComboBox::editTextChanged, this, &TZadost11::OznacZmenu);
    for (QCheckBox* v : {PrilGP, PoplPrevodem, PoplHotove, PoplInkaso, PrilOsvoboz})
        connect(v, &QCheckBox::toggled, this, &TZadost11::OznacZmenu);
}

void TZadost11::OznacZmenu()
{
    Modifikovano = true;
}

// A copy of the form at this moment; later typing does not alter it. OverCE is not collected,
// being the opposite of OverCP.
TZadost TZadost11::Obsah() const
{
    TZadost Z;
    Z.KatKraj = KatKraj->currentText();
    Z.KatUrad = KatUrad->currentText();
    Z.CisloGP = CisloGP->text();
    Z.KatUz = KatUz->currentText();
    Z.CisloPM = CisloPM->text();
    Z.OverPrijmeni = OverPrijmeni->text();
    Z.OverJmeno = OverJmeno->text();
    Z.OverTitP = OverTitP->text();
    Z.OverTitZa = OverTitZa->text();
    Z.OverDatNar = OverDatNar->text();
    Z.OverAdr = OverAdr->text();
    Z.OverCP = OverCP->isChecked();
    Z.OverCPCE = OverCPCE->text();
    Z.OverCO = OverCO->text();
    Z.OverObecCast = OverObecCast->text();
    Z.OverObec = OverObec->text();
    Z.OverPSC = OverPSC->text();
    Z.OverCislo = OverCislo->text();
    Z.OverTel = OverTel->text();
    Z.OverID = OverID->text();
    Z.PrilGP = PrilGP->isChecked();
    Z.PoplInkaso = PoplInkaso->isChecked();
    Z.PoplCUctu = PoplCUctu->currentText();
    Z.PoplPrevodem = PoplPrevodem->isChecked();
    Z.PoplHotove = PoplHotove->isChecked();
    Z.PrilOsvoboz = PrilOsvoboz->isChecked();
    Z.PrilOsvobozPodle = PrilOsvobozPodle->text();
    const QString Memo = MemoJine->toPlainText();
    // Splitting an empty text would give a list with one empty line, so an empty memo leaves the
    // list empty. "a\nb" becomes the two lines "a" and "b".
    if (!Memo.isEmpty()) Z.MemoJine = Memo.split(QLatin1Char('\n'));
    Z.CisloKU = CisloKU->text();
    return Z;
}

// The counterpart of Obsah: a member added to the record has to appear in both, or it is lost on
// the way to or from the file. Its calls raise the change signals, so the caller decides
// afterwards whether the record counts as modified.
void TZadost11::NastavObsah(const TZadost& Z)
{
    KatKraj->setEditText(Z.KatKraj);
    KatUrad->setEditText(Z.KatUrad);
    CisloGP->setText(Z.CisloGP);
    KatUz->setEditText(Z.KatUz);
    CisloPM->setText(Z.CisloPM);
    OverPrijmeni->setText(Z.OverPrijmeni);
    OverJmeno->setText(Z.OverJmeno);
    OverTitP->setText(Z.OverTitP);
    OverTitZa->setText(Z.OverTitZa);
    OverDatNar->setText(Z.OverDatNar);
    OverAdr->setText(Z.OverAdr);
    NastavCP(Z.OverCP);
    OverCPCE->setText(Z.OverCPCE);
    OverCO->setText(Z.OverCO);
    OverObecCast->setText(Z.OverObecCast);
    OverObec->setText(Z.OverObec);
    OverPSC->setText(Z.OverPSC);
    OverCislo->setText(Z.OverCislo);
    OverTel->setText(Z.OverTel);
    OverID->setText(Z.OverID);
    PrilGP->setChecked(Z.PrilGP);
    PoplInkaso->setChecked(Z.PoplInkaso);
    PoplCUctu->setEditText(Z.PoplCUctu);
    PoplPrevodem->setChecked(Z.PoplPrevodem);
    PoplHotove->setChecked(Z.PoplHotove);
    PrilOsvoboz->setChecked(Z.PrilOsvoboz);
    PrilOsvobozPodle->setText(Z.PrilOsvobozPodle);
    // Replacing the text resets the cursor and the undo history and signals a change, so an
    // identical memo is left alone.
    if (MemoJine->toPlainText() != Z.MemoJine.join(QLatin1Char('\n')))
        MemoJine->setPlainText(Z.MemoJine.join(QLatin1Char('\n')));
    CisloKU->setText(Z.CisloKU);
}

// ---------------------------------------------------------------- commands and bars

void TZadost11::VytvorPrikazy()
{
    // Makes one action from its object name, caption, icon, shortcut and command. The type of
    // Prikaz decides at compile time what happens: a callable is connected, nullptr gives a
    // disabled action that still shows in the menu. A plain if would not do, since connect does
    // not compile with nullptr.
    const auto Akce = [this](const char* Jmeno, const QString& Titulek, const char* Ikona,
                             QKeySequence Zkratka, auto Prikaz) {
        auto* a = new QAction(Titulek, this);
        a->setObjectName(QLatin1String(Jmeno));
        a->setShortcut(Zkratka);
        // A null icon name leaves the action with its caption alone, as for ZadostExportDXF.
        if (Ikona) a->setIcon(SbirkaIkon().Ikona(QLatin1String(Ikona)));
        if constexpr (!std::is_same_v<decltype(Prikaz), std::nullptr_t>)
            connect(a, &QAction::triggered, this, Prikaz);
        else
            a->setEnabled(false);
        return a;
    };
    ZadostNovy = Akce("ZadostNovy", QStringLiteral("&Nový"), "06-new", QKeySequence(Qt::CTRL | Qt::Key_N),
                      [this] { Novy(); });
    ZadostOtevri = Akce("ZadostOtevri", QStringLiteral("&Otevřít..."), "07-Open",
                        QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Otevri(); });
    ZadostUloz = Akce("ZadostUloz", QStringLiteral("&Uložit"), "08-Save", QKeySequence(Qt::CTRL | Qt::Key_S),
                      [this] { UlozPrikaz(); });
    ZadostUlozJAko = Akce("ZadostUlozJAko", QStringLiteral("Uložit j&ako..."), "61-Save As_n", QKeySequence(),
                          [this] { UlozJako(); });
    ZadostImportVstData = Akce("ZadostImportVstData", QStringLiteral("&Import ze vstupních dat"), "35-ImpKVZ",
                               QKeySequence(), [this] { ImportVstData(); });
    ZadostImportKVZ =
        Akce("ZadostImportKVZ", QStringLiteral("Ze souboru &KVZ..."), "36-ImpKVZx", QKeySequence(), nullptr);
    ZadostTisk = Akce("ZadostTisk", QStringLiteral("&Tisk ..."), "14-print",
                      QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Tisk(); });
    ZadostNahled = Akce("ZadostNahled", QStringLiteral("Ná&hled"), "09-Print Preview_n",
                        QKeySequence(Qt::CTRL | Qt::Key_F9), [this] { UkazNahled(false); });
    ZadostZarnPrint = Akce("ZadostZarnPrint", QStringLiteral("&ZarnPrint"), "47-ZarnPrint", QKeySequence(),
                           [this] { UkazNahled(true); });
    ZadostPdfTisk = Akce("ZadostPdfTisk", QStringLiteral("Tisk do PDF..."), "75-PDF", QKeySequence(),
                         [this] { TiskDoPDF(); });
    ZadostExportDXF =
        Akce("ZadostExportDXF", QStringLiteral("E&xport do DXF..."), nullptr, QKeySequence(), nullptr);
    ZadostNastavTisk = Akce("ZadostNastavTisk", QStringLiteral("&Tiskárna ..."), "37-Print-Gear_n",
                            QKeySequence(), [this] { NastavTisk(); });
    ZadostNastav = Akce("ZadostNastav", QStringLiteral("&Parametry..."), "38-Options Gear and Wrench 2_n",
                        QKeySequence(), [] {
                            // The command does nothing while no parameter dialog exists.
                            if (ZadPar) ZadPar->exec();
                        });
    ZadostZavriOkno = Akce("ZadostZavriOkno", QStringLiteral("Zavřít žádost"), "05-close", QKeySequence(),
                           [this] { Zavri(); });
    // The shortcuts work while the form has the focus, whichever bar is shown.
    for (QAction* a : {ZadostNovy, ZadostOtevri, ZadostUloz, ZadostTisk, ZadostNahled}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Qt ties a shortcut of this context to the widgets that own the action. Without being
        // added to the form, the action would belong only to the bars, and the keys would not work
        // from the fields.
        addAction(a);
    }
}

void TZadost11::PripojBary()
{
    // The form works without a main window as well; it then simply has no bars.
    if (!MainForm) return;
    QMenuBar* Bar = MainForm->ActionMainMenuBar(TBary::Zad);
    // A bar that already has menus is left alone, so calling this again adds nothing twice. The
    // guard covers the tool bar too, because it is filled further down in the same run.
    if (!Bar->actions().isEmpty()) return;
    QMenu* Soubor = Bar->addMenu(QStringLiteral("&Soubor"));
    Soubor->addActions({ZadostNovy, ZadostOtevri, ZadostUloz, ZadostUlozJAko});
    Soubor->addSeparator();
    Soubor->addActions({ZadostImportVstData, ZadostImportKVZ});
    Soubor->addSeparator();
    Soubor->addActions({ZadostTisk, ZadostNahled, ZadostZarnPrint, ZadostPdfTisk, ZadostExportDXF});
    Soubor->addSeparator();
    Soubor->addAction(ZadostZavriOkno);
    // The clipboard actions belong to another object; without it the editing menu is left out
    // instead of standing empty.
    if (DataModule1) {
        QMenu* Editace = Bar->addMenu(QStringLiteral("&Editace"));
        Editace->addActions({DataModule1->EditCut1, DataModule1->EditCopy1, DataModule1->EditPaste1});
    }
    QMenu* Nastaveni = Bar->addMenu(QStringLiteral("&Nastavení"));
    Nastaveni->addActions({ZadostNastav, ZadostNastavTisk});
    if (PametTextu) Nastaveni->addAction(PametTextu->AkcePametTextu);
    Bar->addMenu(MainForm->MenuVstData(TMenuVstData::Okno));
    MainForm->PridejNastrojeANapovedu(TBary::Zad);

    QToolBar* Nastroje = MainForm->ToolBar(TBary::Zad);
    Nastroje->addActions({ZadostNovy, ZadostOtevri, ZadostUloz});
    Nastroje->addSeparator();
    Nastroje->addActions({ZadostTisk, ZadostNahled, ZadostPdfTisk, ZadostZarnPrint});
    Nastroje->addSeparator();
    Nastroje->addActions({ZadostImportVstData, ZadostNastav});
    Nastroje->addSeparator();
    Nastroje->addAction(ZadostZavriOkno);
}

// ---------------------------------------------------------------- the file

bool TZadost11::Uloz(const QString& Jmeno)
{
    // Collected before anything is opened, so both branches write the same state.
    const TZadost Z = Obsah();
    // This name stands for the per-user store, not a file, and the record is written there
    // directly as the defaults. Every other name goes through UlozDoSouboru, which can fail; the
    // record then stays marked as modified.
    if (Jmeno == QLatin1String(KlicNastaveni)) {
        const auto Store = OtevriNastaveni(Jmeno);
        UlozZadost(*Store, Z);
    } else if (!UlozDoSouboru(Jmeno, [&Z](platform::SettingsStore& Store) { UlozZadost(Store, Z); })) {
        return false;
    }
    Modifikovano = false;
    return true;
}

// Reads either a file or the defaults, depending on the name. Only a file changes the document's
// name, so loading the defaults never makes the settings store the target of the next save.
void TZadost11::Nacti(const QString& Jmeno)
{
    const bool Vychozi = Jmeno == QLatin1String(KlicNastaveni);
    if (!Vychozi) NastavJmeno(QFileInfo(Jmeno).absoluteFilePath());
    const auto Store = OtevriNastaveni(Vychozi ? Jmeno : JmenoSouboru);
    // Starts from what the form shows, so any member that CtiZadost does not set keeps its present
    // value. A new record therefore has to empty the fields before it calls Nacti.
    TZadost Z = Obsah();
    // CtiZadost stands first on purpose: it does the reading and must run for the defaults as
    // well. With the operands swapped, the defaults would never be loaded. A version mismatch in a
    // file only brings up a message; what was read is still shown.
    if (CtiZadost(*Store, Z) != SouborZadosti::Verze && !Vychozi) {
        platform::Message m;
        m.caption = QStringLiteral("Chyba");
        m.text = QStringLiteral("Pokus o načtení neaktuální verze datového souboru!");
        m.icon = platform::MessageIcon::Error;
        platform::ask(m);
    }
    NastavObsah(Z);
    // Has to come after NastavObsah, whose changes to the controls have just raised the flag.
    Modifikovano = false;
}

// The fields are emptied first so that nothing of the previous record shows through where the
// defaults have no value. The name is set last and points to "NoName.zad" in the current folder,
// as Nacti leaves the name alone when it reads the defaults.
void TZadost11::ZadostZalozNovy()
{
    for (QLineEdit* e : ObycejneEdity())
        e->clear();
    MemoJine->clear();
    Nacti(QLatin1String(KlicNastaveni));
    NastavJmeno(QDir::current().absoluteFilePath(QStringLiteral("NoName.zad")));
}

void TZadost11::ZalozNovy()
{
    ZadostZalozNovy();
}

void TZadost11::UlozINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    UlozUmisteni(*Store, SekceOkna);
    // The region box is not among them. CtiINI goes through the same three boxes, and the object
    // name is the key, so both lists have to stay alike.
    for (TAutComboBox* c : {KatUrad, KatUz, PoplCUctu})
        UlozSeznam(*Store, SekceOkna, c->objectName(), c->Polozky());
}

void TZadost11::CtiINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    CtiUmisteni(*Store, SekceOkna);
    for (TAutComboBox* c : {KatUrad, KatUz, PoplCUctu}) {
        // Created anew for each box, so one box's history cannot run into the next.
        QStringList Polozky;
        CtiSeznam(*Store, SekceOkna, c->objectName(), Polozky);
        c->NastavPolozky(Polozky);
    }
}

void TZadost11::Novy()
{
    // TestModifikace has the last word: when it returns false, the present record stays untouched.
    if (TestModifikace()) ZadostZalozNovy();
}

void TZadost11::Otevri()
{
    TDotazNaSoubor Dotaz;
    Dotaz.Titulek = QStringLiteral("Otevření souboru s daty");
    Dotaz.Filtry = {FiltrZadosti};
    Dotaz.Slozka = SlozkaDialogu;
    Dotaz.Jmeno = m_jmenoDialogu;
    Dotaz.VychoziPripona = Pripona;
    const QString Soubor = VolbaSouboru().Vyber(this, Dotaz);
    if (Soubor.isEmpty()) return;
    // Remembered for the next dialog even if the user then keeps the present record.
    m_jmenoDialogu = Soubor;
    // Asked only after a file was chosen, so cancelling the dialog never brings up the question
    // about unsaved changes.
    if (TestModifikace()) Nacti(Soubor);
}

bool TZadost11::UlozPrikaz()
{
    // A record that already has its own name is written without asking; one with the default name
    // has to be given a name first.
    if (!MaVychoziJmeno()) return Uloz(JmenoSouboru);
    return UlozJako();
}

// Tries the sources in a fixed order and takes the first that yields a name: the record's own
// file, the job file, the last saved document, the plan number, and finally the name last used in
// a dialog, which may be empty.
QString TZadost11::NavrhJmena() const
{
    if (!MaVychoziJmeno()) return JmenoSouboru;
    // A job that is still unnamed has nothing to offer and is passed over; letter case is ignored
    // in that test.
    if (GlobSoubor && !GlobSoubor->Jmeno.isEmpty() &&
        GlobSoubor->Jmeno.compare(NoNameKvz, Qt::CaseInsensitive) != 0) {
        // The job's file name up to its first "."; the folder is the job's own.
        const qsizetype Tecka = GlobSoubor->Jmeno.indexOf(QLatin1Char('.'));
        // The dot is kept, or added when there is none, so that the suffix can follow directly:
        // "a.b.kvz" gives "a." and then "a.zad", while "plan" gives "plan." and then "plan.zad".
        const QString Zaklad =
            Tecka < 0 ? GlobSoubor->Jmeno + QLatin1Char('.') : GlobSoubor->Jmeno.left(Tecka + 1);
        // Joined without a separator, so the job's folder has to end with one.
        return GlobSoubor->Dir + Zaklad + Pripona;
    }
    if (!PosledniSoubor.isEmpty()) {
        const QFileInfo Posledni(PosledniSoubor);
        const QString Jmeno = Posledni.fileName();
        // Here the last dot counts, unlike the job's name above: "a.b.zpm" becomes "a.b.zad" in
        // the folder of that document.
        const qsizetype Tecka = Jmeno.lastIndexOf(QLatin1Char('.'));
        return QDir(Posledni.path())
            .filePath((Tecka < 0 ? Jmeno : Jmeno.left(Tecka)) + QLatin1Char('.') + Pripona);
    }
    const QString Plan = CisloGP->text().trimmed();
    if (!Plan.isEmpty()) {
        QString Jmeno = Plan;
        // A plan number such as "123-45/2020" is proposed as "123_45_2020"; a slash left in would
        // be taken for a folder. The suffix is left to the dialog's default.
        Jmeno.replace(QLatin1Char('-'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
        return Jmeno;
    }
    return m_jmenoDialogu;
}

bool TZadost11::UlozJako()
{
    TDotazNaSoubor Dotaz;
    Dotaz.Druh = TDotazNaSoubor::TDruh::Ulozit;
    Dotaz.Titulek = QStringLiteral("Uložit jako");
    Dotaz.Filtry = {FiltrZadosti};
    Dotaz.Slozka = SlozkaDialogu;
    Dotaz.Jmeno = NavrhJmena();
    Dotaz.VychoziPripona = Pripona;
    const QString Soubor = VolbaSouboru().Vyber(this, Dotaz);
    if (Soubor.isEmpty()) return false;
    // Kept even if the writing fails, so a further attempt can start from the same name.
    m_jmenoDialogu = Soubor;
    if (!Uloz(Soubor)) return false;
    // The record takes the new name only after a successful write; after a failure it still
    // belongs to its former file.
    NastavJmeno(Soubor);
    return true;
}

// The same record and the same writing as for a file, aimed at the per-user store. ZadostZalozNovy
// reads it back for each new record.
void TZadost11::Vychozi()
{
    if (Ano(QStringLiteral("Opravdu uložit tyto údaje jako výchozí pro všechny nově vytvořené soubory?")))
        Uloz(QLatin1String(KlicNastaveni));
}

// Empties the texts on the form but does not touch the file or its name, so the next save goes to
// the same place. Fields that held something report the change as usual. The stored defaults stay
// as they are.
void TZadost11::Vycisti()
{
    if (!Ano(QStringLiteral("Opravdu vymazat všechny údaje?"))) return;
    for (QLineEdit* e : ObycejneEdity())
        e->clear();
    for (TAutComboBox* c : Historie())
        c->setEditText(QString());
    MemoJine->clear();
}

// ---------------------------------------------------------------- imports

void TZadost11::ImportVstData()
{
    if (!VstData) return;
    // The texts go into the boxes before the area choice, which is handed those same boxes. The
    // region is emptied because the input data supplies none here, and the former one might not
    // fit the new area.
    KatUz->setEditText(VstData->KatUzemi->currentText());
    CisloGP->setText(VstData->CisloPlanu->text());
    KatKraj->setEditText(QString());
    KatUrad->setEditText(VstData->Okres->currentText());
    VyberKU(KatKraj, nullptr, Obec, KatUz, KatUrad, CisloKU, false);
}

void TZadost11::ImportZPX()
{
    TDotazNaSoubor Dotaz;
    Dotaz.Titulek = QStringLiteral("Import čísla PM");
    Dotaz.Filtry = {QStringLiteral("Soubory podkladů měření Zarn *.zpx (*.zpx)")};
    // The job's folder is used only when no dialog folder is known yet and a job exists; otherwise
    // the dialog folder is taken, even if empty.
    Dotaz.Slozka = SlozkaDialogu.isEmpty() && GlobSoubor ? GlobSoubor->Dir : SlozkaDialogu;
    Dotaz.VychoziPripona = QStringLiteral("zpx");
    const QString Soubor = VolbaSouboru().Vyber(this, Dotaz);
    if (Soubor.isEmpty()) return;

    TRizeniPM Rizeni;
    const TCteniZarn Cteni = Rizeni.LoadFromFile(Soubor);
    // The loader may have shown its own message already; Zobrazeno keeps the user from seeing the
    // same failure twice.
    if (!Cteni.Uspech() && !Cteni.Zobrazeno) ZobrazChybu(Cteni.Zprava);
    // A parcel list of a newer version still leaves the proceeding's texts read.
    if (Cteni.Stav != TCteniZarn::TStav::Nacteno && Cteni.Stav != TCteniZarn::TStav::NovejsiVyberParcel)
        return;

    CisloPM->setText(Rizeni.VratCisloPM());
    // Without a reserved entry the area fields stay as they are, and only the two numbers are
    // taken over.
    if (!Rizeni.RezervovaneZPMZObjectList.empty()) {
        // The old names are removed first, then the number is set, and the choice by number comes
        // last because it works from CisloKU. Only the first entry is used, even if the list holds
        // more.
        for (TAutComboBox* c : {KatKraj, Obec, KatUz, KatUrad})
            c->setEditText(QString());
        CisloKU->setText(QString::number(Rizeni.RezervovaneZPMZObjectList.front().KatuzeKod));
        VyberKUCislem(KatKraj, nullptr, Obec, KatUz, KatUrad, CisloKU, false);
    }
    CisloGP->setText(Rizeni.VratCisloGP());
}

void TZadost11::VyberZeSeznamu()
{
    // Declared outside the block so that the row outlives the list window, which is destroyed
    // before the form is filled.
    QStringList Radek;
    {
        TSezOver Seznam(this);
        // Runs through the replaceable function set in the constructor, so something other than
        // the real window can give the answer. Anything but acceptance leaves the form untouched.
        if (ZobrazSeznam(Seznam) != QDialog::Accepted) return;
        Radek = Seznam.AktualniRadek();
    }
    // value returns an empty string for an index past the end, so a short row empties the
    // remaining fields instead of failing.
    const auto Bunka = [&Radek](int i) { return Radek.value(i); };
    OverPrijmeni->setText(Bunka(0));
    OverJmeno->setText(Bunka(1));
    OverTitP->setText(Bunka(2));
    OverTitZa->setText(Bunka(3));
    OverDatNar->setText(Bunka(4));
    OverAdr->setText(Bunka(5));
    // Column 6 may carry its mark together with the number, so it is taken apart below before it
    // reaches OverCPCE.
    QString Dum = Bunka(6).trimmed();
    OverCO->setText(Bunka(7));
    OverObecCast->setText(Bunka(8));
    OverObec->setText(Bunka(9));
    OverPSC->setText(Bunka(10));
    OverCislo->setText(Bunka(11));
    OverTel->setText(Bunka(12));
    OverID->setText(Bunka(13));
    // "č.p.12" ticks OverCP and leaves "12". A text without either mark goes over whole, and the
    // two boxes keep their state.
    if (const std::optional<QString> Cislo = ZaZnackou(Dum, QStringLiteral("č.p."))) {
        NastavCP(true);
        Dum = *Cislo;
    }
    // Searches what the first step left, so the second mark wins when both are present: "č.p.1
    // č.e.2" first becomes "1 č.e.2", then "2" with OverCE ticked.
    if (const std::optional<QString> Cislo = ZaZnackou(Dum, QStringLiteral("č.e."))) {
        NastavCP(false);
        Dum = *Cislo;
    }
    OverCPCE->setText(Dum);
}

// ---------------------------------------------------------------- printing

std::unique_ptr<TGrafika> TZadost11::VytvorGrafiku()
{
    // The drawing gets the record as it is now, and a plain pointer to the pictures. The form
    // keeps ownership of them, so the drawing must not outlive the form.
    return std::make_unique<TZadostGrafika11>(Obsah(), m_obrazy.get());
}

QString TZadost11::TitulTisku() const
{
    // Built from the fields as they are at the moment of the call, saved or not.
    return TitulZadosti(Obsah());
}

// Paired with PoTisku: the pictures are loaded just for the printing and released after it, while
// their holder lives as long as the form. Drawing has to take place between the two calls.
void TZadost11::PredTiskem()
{
    m_obrazy->Nacti();
}

void TZadost11::PoTisku()
{
    m_obrazy->Uvolni();
}
