/*
 * Measures areas from points picked on a WinTab tablet. Showing the dialog opens a tablet context,
 * and hiding it closes the context and saves the settings. Packets arrive through
 * Tablet->OnPacket: normally in TabletPacket, which adds a point to m_Body and has Plocha
 * recompute the area, but in TabletPacketKalibr while the axis coefficients are being determined.
 * Both share the last packet in Butt, Xs and Ys, and both fill m_Body, so it is emptied when one
 * mode gives way to the other. Finished pieces are added to or taken from m_Celkem, and Vysledek
 * reads the outcome from the labels.
 */
#include "app/fPlanimetr.h"
#include "platform/ui/ModalniBeh.h"

#include "app/AutCBox.h"
#include "app/fKvz.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/PrevodTextu.h"
#include "document/Zaokrouhleni.h"
#include "document/ui/NastaveniOkna.h"
#include "document/ui/fOdchyl.h"
#include "platform/InputQuery.h"
#include "platform/Napoveda.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QtEndian>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

TPlanimetr* Planimetr = nullptr;

namespace {

const QString Sekce = QStringLiteral("Planim");
constexpr int TemaNapovedy = 1500;

QString ChybaAktivace()
{
    return QStringLiteral("Chyba při aktivaci zařízení WinTab!");
}

QString NeniCislo(const QString& Text)
{
    return QStringLiteral("'%1' není platné číslo.").arg(Text);
}

// A double as the registry keeps it: 8 bytes, little-endian.
QByteArray DoBinarni(double Hodnota)
{
    // The bit pattern is copied, not a text form, so the value comes back exactly. 1.0 is stored
    // as 00 00 00 00 00 00 F0 3F.
    const quint64 Bity = qToLittleEndian(std::bit_cast<quint64>(Hodnota));
    QByteArray Data(sizeof Bity, Qt::Uninitialized);
    std::memcpy(Data.data(), &Bity, sizeof Bity);
    return Data;
}

// A stored value that is not 8 bytes or no finite number gives the default.
double ZBinarni(const QByteArray& Data, double Vychozi)
{
    quint64 Bity = 0;
    // The size is checked before the copy, which takes 8 bytes whatever the array holds.
    if (Data.size() != qsizetype(sizeof Bity)) return Vychozi;
    std::memcpy(&Bity, Data.constData(), sizeof Bity);
    const double Hodnota = std::bit_cast<double>(qFromLittleEndian(Bity));
    return std::isfinite(Hodnota) ? Hodnota : Vychozi;
}

QPushButton* Tlacitko(const QString& Titulek, const char* Jmeno, QWidget* Rodic)
{
    auto* t = new QPushButton(Titulek, Rodic);
    t->setObjectName(QLatin1String(Jmeno));
    // Enter in a field applies the field and never closes the window.
    t->setAutoDefault(false);
    return t;
}

// A value label starts as "0", the text that Vysledek and Plocha take to mean that there is no
// total yet. The minimum width leaves room for about 12 characters, so that short values don't
// resize the fixed-size window.
QLabel* Hodnota(const char* Jmeno, QWidget* Rodic)
{
    auto* l = new QLabel(QStringLiteral("0"), Rodic);
    l->setObjectName(QLatin1String(Jmeno));
    l->setMinimumWidth(l->fontMetrics().averageCharWidth() * 12);
    return l;
}

QGroupBox* Skupina(const QString& Titulek, const char* Jmeno, QWidget* Rodic)
{
    auto* s = new QGroupBox(Titulek, Rodic);
    s->setObjectName(QLatin1String(Jmeno));
    return s;
}

// Two captioned values in the box over a row of its buttons.
void RozvrhniUdaje(QGroupBox* Skupina, const std::array<QString, 2>& Popisy,
                   const std::array<QLabel*, 2>& Udaje, std::initializer_list<QPushButton*> Tlacitka)
{
    auto* Rozvrzeni = new QFormLayout(Skupina);
    for (std::size_t i = 0; i < Popisy.size(); ++i)
        Rozvrzeni->addRow(Popisy[i], Udaje[i]);
    // Without buttons there is no empty row under the values, as in the coordinates box.
    if (Tlacitka.size() == 0) return;
    auto* Rada = new QHBoxLayout;
    for (QPushButton* t : Tlacitka)
        Rada->addWidget(t);
    Rozvrzeni->addRow(Rada);
}

} // namespace

TPlanimetr::TPlanimetr(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("Planimetr"));
    setWindowTitle(QStringLiteral("Planimetr"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Tablet = new TGWinTab(this);
    Tablet->setObjectName(QStringLiteral("Tablet"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMinimumSize(fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 20);

    GroupNastaveni = Skupina(QStringLiteral(" Nastavení "), "GroupNastaveni", this);
    ACMeritko = new TAutComboBox(GroupNastaveni);
    ACMeritko->setObjectName(QStringLiteral("ACMeritko"));
    ACMeritko->setEditText(QStringLiteral("1000"));
    Edit2 = new QLineEdit(QStringLiteral("0"), GroupNastaveni);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto* PopisMeritko = new QLabel(QStringLiteral("&Měřítko 1:"), GroupNastaveni);
    PopisMeritko->setBuddy(ACMeritko);
    auto* PopisSrazka = new QLabel(QStringLiteral("&Srážka %"), GroupNastaveni);
    PopisSrazka->setBuddy(Edit2);
    auto* Nastaveni = new QFormLayout(GroupNastaveni);
    Nastaveni->addRow(PopisMeritko, ACMeritko);
    Nastaveni->addRow(PopisSrazka, Edit2);

    GroupPlochy = Skupina(QStringLiteral(" Plochy "), "GroupPlochy", this);
    Label3 = Hodnota("Label3", GroupPlochy);
    Label10 = Hodnota("Label10", GroupPlochy);
    ButNulovat = Tlacitko(QStringLiteral("&Nulovat"), "ButNulovat", GroupPlochy);
    ButPlus = Tlacitko(QStringLiteral("&+ díl"), "ButPlus", GroupPlochy);
    ButMinus = Tlacitko(QStringLiteral("&- díl"), "ButMinus", GroupPlochy);
    RozvrhniUdaje(GroupPlochy, {QStringLiteral("Určená plocha [m2]:"), QStringLiteral("Celkem plocha [m2]:")},
                  {Label3, Label10}, {ButNulovat, ButPlus, ButMinus});

    GroupKoef = Skupina(QStringLiteral(" Kalibrační koeficienty "), "GroupKoef", this);
    Label4 = Hodnota("Label4", GroupKoef);
    Label5 = Hodnota("Label5", GroupKoef);
    ButKalib = Tlacitko(QStringLiteral("&Kalibrace"), "ButKalib", GroupKoef);
    ButRucne = Tlacitko(QStringLiteral("&Ručně"), "ButRucne", GroupKoef);
    RozvrhniUdaje(GroupKoef, {QStringLiteral("Osa X:"), QStringLiteral("Osa Y:")}, {Label4, Label5},
                  {ButKalib, ButRucne});

    GroupSouradnice = Skupina(QStringLiteral(" Souřadnice "), "GroupSouradnice", this);
    Label1 = Hodnota("Label1", GroupSouradnice);
    Label2 = Hodnota("Label2", GroupSouradnice);
    RozvrhniUdaje(GroupSouradnice, {QStringLiteral("Xdigit="), QStringLiteral("Ydigit=")}, {Label1, Label2},
                  {});

    ButOK = Tlacitko(QStringLiteral("&OK"), "ButOK", this);
    ButStorno = Tlacitko(QStringLiteral("Storno"), "ButStorno", this);
    auto* Tlacitka = new QHBoxLayout;
    Tlacitka->addStretch();
    Tlacitka->addWidget(ButOK);
    Tlacitka->addWidget(ButStorno);

    auto* Vpravo = new QVBoxLayout;
    Vpravo->addWidget(GroupNastaveni);
    Vpravo->addWidget(GroupPlochy);
    Vpravo->addWidget(GroupKoef);
    Vpravo->addWidget(GroupSouradnice);
    Vpravo->addStretch();
    auto* Rozvrzeni = new QGridLayout(this);
    Rozvrzeni->addWidget(Memo1, 0, 0);
    Rozvrzeni->addLayout(Vpravo, 0, 1);
    Rozvrzeni->addLayout(Tlacitka, 1, 0, 1, 2);
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // Typing and picking from the list both end in MeritkoZmeneno, which ignores a repeated call
    // with the same text.
    connect(ACMeritko->lineEdit(), &QLineEdit::editingFinished, this, &TPlanimetr::MeritkoZmeneno);
    connect(ACMeritko, &QComboBox::textActivated, this, &TPlanimetr::MeritkoZmeneno);
    connect(Edit2, &QLineEdit::editingFinished, this, &TPlanimetr::SrazkaZmenena);
    connect(ButNulovat, &QPushButton::clicked, this, &TPlanimetr::Nulovat);
    connect(ButPlus, &QPushButton::clicked, this, &TPlanimetr::PridejDil);
    connect(ButMinus, &QPushButton::clicked, this, &TPlanimetr::OdeberDil);
    connect(ButKalib, &QPushButton::clicked, this, &TPlanimetr::Kalibrace);
    connect(ButRucne, &QPushButton::clicked, this, &TPlanimetr::Rucne);
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto* Napoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(Napoveda, &QShortcut::activated, this,
            [] { platform::ZobrazTemaNapovedy(QString::number(TemaNapovedy)); });

    Planimetruj = new QAction(QStringLiteral("Planimetr..."), this);
    Planimetruj->setObjectName(QStringLiteral("Planimetruj"));
    Planimetruj->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    // The category under which the shared action lists file it.
    Planimetruj->setProperty("kvzKategorie", QStringLiteral("Pomůcky"));
    connect(Planimetruj, &QAction::triggered, this, &TPlanimetr::PlanimetrujExecute);
    // Without a main form the action still exists and belongs to this window, but is attached to
    // no form.
    if (MainForm) MainForm->PripojPlanimetr(Planimetruj);

    NastavKoef();
    Planimetr = this;
}

TPlanimetr::~TPlanimetr()
{
    // The handler captures this window, while the tablet is its child and is destroyed only after
    // the window's own members. Dropping the handler first keeps a late packet from reaching them.
    Tablet->OnPacket = nullptr;
    if (Planimetr == this) Planimetr = nullptr;
}

void TPlanimetr::NastavSpusteni(TSpusteni Funkce)
{
    TModalniBeh<TPlanimetr>::Nastav(std::move(Funkce));
}

// Tries the tablet before anything is shown, so that a failure gives just the message and false.
// Otevri does the actual opening once the window appears; true means that it was closed with OK.
bool TPlanimetr::PlanimetrujExecute()
{
    Tablet->NastavAktivni(true);
    if (!Tablet->Aktivni()) {
        ZobrazChybu(ChybaAktivace());
        return false;
    }
    return TModalniBeh<TPlanimetr>::Spust(*this) == QDialog::Accepted;
}

QString TPlanimetr::Vysledek() const
{
    // The total wins over the single area unless its label reads "0". With 125 in Label3 and "0"
    // in Label10 the result is 125; once the piece has been added, Label10 carries it. The texts
    // are compared, so a total displayed as "0" counts as none.
    return Label10->text() != QLatin1String("0") ? Label10->text() : Label3->text();
}

void TPlanimetr::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // Only a showing by the program opens the tablet; restoring a minimised window leaves the
    // running measurement alone. hideEvent makes the same distinction for closing.
    if (!Udalost->spontaneous()) Otevri();
}

void TPlanimetr::hideEvent(QHideEvent* Udalost)
{
    if (!Udalost->spontaneous()) Zavri();
    QDialog::hideEvent(Udalost);
}

// Starts a measuring session: settings, tablet, then a cleared state built from the fields.
// m_Otevreno is set only after the tablet has opened, so after a failure Zavri has nothing to
// close and saves nothing.
void TPlanimetr::Otevri()
{
    if (m_Otevreno) return;
    // Neutral values first, because CtiINI keeps the present coefficient wherever the stored one
    // is unusable. A settings error is reported and the opening goes on.
    m_KoefX = 1.0;
    m_KoefY = 1.0;
    try {
        CtiINI();
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    Tablet->NastavAktivni(true);
    if (Tablet->Aktivni()) {
        // The handler is in place before the context opens, so that the first packets find it.
        Tablet->OnPacket = [this](QObject* Sender, TGWinTab::HCTX hCtx, std::uint32_t wSerial) {
            TabletPacket(Sender, hCtx, wSerial);
        };
        hTab = Tablet->OpenA();
    }
    // Zavri leaves hTab at 0, so on a later opening this also catches a tablet that did not become
    // active and for which OpenA was never called.
    if (hTab == 0) {
        Tablet->OnPacket = nullptr;
        Tablet->NastavAktivni(false);
        ZobrazChybu(ChybaAktivace());
        // Closed once the modal loop runs, so that exec() returns.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    m_Otevreno = true;
    // The last packet starts as no button at position 0, 0, so nothing carries over from the
    // previous session.
    Butt = 0;
    Xs = 0;
    Ys = 0;
    m_Body.Nuluj();
    // Forgetting the texts makes the two calls below apply the fields even if they still read the
    // same as last time; otherwise both would return early.
    m_TextMeritka.clear();
    m_TextSrazky.clear();
    MeritkoZmeneno();
    SrazkaZmenena();
    // Comes after the scale and shrinkage, since their Plocha calls rewrite the memo and would
    // wipe out the prompt that Nulovat appends.
    Nulovat();
    NastavKoef();
}

// Ends the session that Otevri began. The flag is dropped first, so that a second call does
// nothing. The labels keep their texts, so Vysledek can still be read after the window has closed,
// unless a calibration was running: stopping it clears the areas.
void TPlanimetr::Zavri()
{
    if (!m_Otevreno) return;
    m_Otevreno = false;
    if (m_KalibrAktivni) ZastavKalibraci();
    // Must follow ZastavKalibraci, which installs the measuring handler again.
    Tablet->OnPacket = nullptr;
    // The context is closed while the tablet is still active; deactivation comes after it.
    if (!Tablet->Close(hTab)) ZobrazZpravu(QStringLiteral("Tablet nejde zavrit"));
    hTab = 0;
    Tablet->NastavAktivni(false);
    try {
        UlozINI();
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}

// Recomputes the area from the points, scale and shrinkage, and refreshes everything that shows
// it. m_Plocha keeps the number behind the text for PrictiDil. The limit-deviation window gets the
// total if there is one, otherwise this area. The whole memo is replaced, so a prompt has to be
// appended after this call.
QString TPlanimetr::Plocha()
{
    m_Plocha = m_Body.Plocha(m_Meritko, m_Srazka);
    const QString Text = TextPlochy(m_Plocha);
    Label3->setText(Text);
    if (Odchyl) {
        Odchyl->NastavVymeru(Label10->text() != QLatin1String("0") ? Label10->text() : Text);
        Odchyl->Prepocitej();
    }
    Memo1->setPlainText(m_Body.Radky(m_Meritko).join(QLatin1Char('\n')));
    return Text;
}

void TPlanimetr::NastavKoef()
{
    Label4->setText(NejkratsiText(m_KoefX));
    Label5->setText(NejkratsiText(m_KoefY));
}

void TPlanimetr::Nulovat()
{
    // The total first, so that the limit-deviation window shows the cleared result too.
    m_Celkem = 0;
    Label10->setText(QStringLiteral("0"));
    m_Body.Nuluj();
    Plocha();
    Memo1->appendPlainText(QStringLiteral("Sejměte body pro výpočet plochy:"));
}

void TPlanimetr::PridejDil()
{
    PrictiDil(1);
}

void TPlanimetr::OdeberDil()
{
    PrictiDil(-1);
}

// Adds or subtracts the current piece and starts a new one. From a total of 0, adding 250 and then
// subtracting 100 leaves 150. The sum uses m_Plocha, not the displayed text.
void TPlanimetr::PrictiDil(int Znamenko)
{
    m_Celkem += Znamenko * m_Plocha;
    // Set before Plocha, which reads this label to choose what the limit-deviation window gets.
    Label10->setText(TextPlochy(m_Celkem));
    m_Body.Nuluj();
    Plocha();
}

// Applies the scale field, keeping the scale in thousands: 500 gives 0.5 and 2880 gives 2.88. A
// text that is no number is reported and the previous scale stays in force.
void TPlanimetr::MeritkoZmeneno()
{
    const QString Text = ACMeritko->currentText();
    // The field tells of its end by Enter and by the leaving, and Enter in a combo box twice.
    if (Text == m_TextMeritka) return;
    // Remembered before it is parsed, so that a wrong number is reported once and not again when
    // the field is left.
    m_TextMeritka = Text;
    const std::optional<double> Cislo = CisloPole(Text);
    if (!Cislo) return;
    m_Meritko = *Cislo / 1000;
    // A scale of 0 becomes 1, which the field then shows as 1000.
    if (m_Meritko == 0) m_Meritko = 1;
    // The field gets the scale actually used, at 15 significant digits to hide binary rounding.
    // The remembered text changes with it, so the rewritten field doesn't count as a new entry.
    m_TextMeritka = QString::number(m_Meritko * 1000, 'g', 15);
    ACMeritko->setEditText(m_TextMeritka);
    ACMeritko->Aktualizace();
    Plocha();
}

// Applies the shrinkage field as a factor: 2 percent gives 1.02 and 0 gives 1. The text guard
// works as in MeritkoZmeneno, but the field is left as typed.
void TPlanimetr::SrazkaZmenena()
{
    const QString Text = Edit2->text();
    if (Text == m_TextSrazky) return;
    m_TextSrazky = Text;
    const std::optional<double> Cislo = CisloPole(Text);
    if (!Cislo) return;
    m_Srazka = *Cislo / 100 + 1;
    // Reached with -100 percent, where the factor would be 0.
    if (m_Srazka == 0) m_Srazka = 1;
    Plocha();
}

// Reports a text that is no number and returns nothing, on which the callers keep their earlier
// value.
std::optional<double> TPlanimetr::CisloPole(const QString& Text)
{
    const std::optional<double> Cislo = CisloSTeckou(Text);
    if (!Cislo) ZobrazChybu(NeniCislo(Text));
    return Cislo;
}

// Fetches a packet and shows its raw position. False means that it could not be read or that
// buttons and position equal the last one, so the caller has nothing to do. It doesn't remember
// the packet: the caller does that with Zapamatuj, after comparing it with the old state.
bool TPlanimetr::NactiPaket(TGWinTab::HCTX hCtx, std::uint32_t wSerial, platform::TabletPacket& Paket)
{
    if (!Tablet->Packet(hCtx, wSerial, Paket)) return false;
    if (Paket == platform::TabletPacket{Butt, Xs, Ys}) return false;
    Label1->setText(QString::number(Paket.x));
    Label2->setText(QString::number(Paket.y));
    return true;
}

void TPlanimetr::Zapamatuj(const platform::TabletPacket& Paket)
{
    Xs = Paket.x;
    Ys = Paket.y;
    Butt = Paket.buttons;
}

void TPlanimetr::TabletPacket(QObject*, TGWinTab::HCTX hCtx, std::uint32_t wSerial)
{
    platform::TabletPacket Paket;
    if (!NactiPaket(hCtx, wSerial, Paket)) return;
    // A press is a change to a non-zero button state: 0 to 1 takes a point, 1 to 0 is a release
    // and takes none. Moving with the button held doesn't change the state, so it adds no further
    // points.
    if (Paket.buttons != Butt && Paket.buttons != 0) {
        QApplication::beep();
        // The position before the press: the press itself may have shifted the cursor.
        m_Body.Pridej(Xs * m_KoefX, Ys * m_KoefY);
        Plocha();
    }
    // Last, because the press above needs the earlier position and buttons.
    Zapamatuj(Paket);
}

void TPlanimetr::PridejRadky(std::initializer_list<const char*> Radky)
{
    for (const char* Radek : Radky)
        Memo1->appendPlainText(QString::fromUtf8(Radek));
}

// Starts the calibration or, if it is running, stops it; the button's caption follows. Area and
// settings controls are disabled meanwhile, because their actions end in Plocha, which would
// overwrite the instructions in the memo, and because the calibration uses the same m_Body.
void TPlanimetr::Kalibrace()
{
    if (m_KalibrAktivni) {
        ZastavKalibraci();
        return;
    }
    GroupPlochy->setEnabled(false);
    GroupNastaveni->setEnabled(false);
    ButRucne->setEnabled(false);
    Memo1->clear();
    PridejRadky({"Sejmi 2x stejné dva body ve známé vzdálenosti ve směru osy Y:",
                 "******* 1.snímání kalibrace Y *******", "1.bod s menší souřadnicí Y sejmi..."});
    m_Body.Nuluj();
    m_UrcujiKoef = false;
    Tablet->OnPacket = [this](QObject* Sender, TGWinTab::HCTX hCtx, std::uint32_t wSerial) {
        TabletPacketKalibr(Sender, hCtx, wSerial);
    };
    m_KalibrAktivni = true;
    ButKalib->setText(QStringLiteral("S&top"));
}

// Leads through eight presses: points 1 to 4 are one pair along Y taken twice, points 5 to 8 the
// same along X. The number of points collected is the only step counter, so exactly one point may
// be added for each press.
void TPlanimetr::TabletPacketKalibr(QObject*, TGWinTab::HCTX hCtx, std::uint32_t wSerial)
{
    // The length query is open: the cursor is on its way to the keyboard.
    if (m_UrcujiKoef) return;
    platform::TabletPacket Paket;
    if (!NactiPaket(hCtx, wSerial, Paket)) return;
    if (Paket.buttons != Butt && Paket.buttons != 0) {
        QApplication::beep();
        // Stored without the coefficients, which are what is being determined here; TabletPacket
        // multiplies by them.
        m_Body.Pridej(Xs, Ys);
        Memo1->appendPlainText(QStringLiteral("  Xdigit=") + QString::number(Xs) +
                               QStringLiteral("  Ydigit=") + QString::number(Ys));
        switch (m_Body.Pocet()) {
        case 1:
        case 3:
            PridejRadky({"2.bod s větší souřadnicí Y sejmi..."});
            break;
        case 2:
            PridejRadky(
                {" ", "******* 2.snímání kalibrace Y *******", "1.bod s menší souřadnicí Y sejmi..."});
            break;
        case 4:
            UrciKoeficient(0, QStringLiteral("Určení koeficientu Y"), m_KoefY);
            // Cancelling the length query has already ended the calibration and put the measuring
            // prompt in the memo; the X instructions must not follow it.
            if (m_KalibrAktivni)
                PridejRadky({"*************************************",
                             "Sejmi 2x stejné dva body ve známé vzdálenosti ve směru osy X:",
                             "******* 1.snímání kalibrace X *******", "1.bod s menší souřadnicí X sejmi..."});
            break;
        case 5:
        case 7:
            PridejRadky({"2.bod s větší souřadnicí X sejmi..."});
            break;
        case 6:
            PridejRadky(
                {" ", "******* 2.snímání kalibrace X *******", "1.bod s menší souřadnicí X sejmi..."});
            break;
        case 8:
            UrciKoeficient(4, QStringLiteral("Určení koeficientu X"), m_KoefX);
            // After a cancelled query the calibration is stopped already, so it isn't stopped
            // twice.
            if (m_KalibrAktivni) ZastavKalibraci();
            break;
        default:
            break;
        }
    }
    Zapamatuj(Paket);
}

// Determines one coefficient from four points starting at Od: 0 for Y, 4 for X. The points at Od
// and Od + 1 are the first taking of the pair, the next two the second. Koef refers to m_KoefX or
// m_KoefY, so assigning it changes the measurement at once.
void TPlanimetr::UrciKoeficient(qsizetype Od, const QString& Titulek, double& Koef)
{
    // The query runs its own event loop, in which packets keep arriving. The flag makes
    // TabletPacketKalibr drop them, and each branch below ends at the line that clears it.
    m_UrcujiKoef = true;
    const QList<QPointF>& B = m_Body.Body();
    const double L = ZmerenaDelka(B.at(Od), B.at(Od + 1), B.at(Od + 2), B.at(Od + 3));
    if (L == 0) {
        // No length to divide by: the coefficient stays as it was.
        ZobrazChybu(
            QStringLiteral("Změřená délka je nulová, koeficient nelze určit. Zůstává původní koeficient."));
    } else {
        // The prompt shows the length to two decimals, while the coefficient is computed from the
        // unrounded L.
        const std::optional<QString> Odpoved = platform::inputQuery(
            Titulek,
            QStringLiteral("Změřená délka=") + QString::number(ZaokrouhliNa(2, L), 'f', 2) +
                QStringLiteral("   zadejte správnou délku:"),
            QString());
        // Cancel ends the whole calibration and leaves this coefficient alone. A Y coefficient
        // found earlier in the same run stays in force when the X query is cancelled.
        if (!Odpoved) {
            ZastavKalibraci();
        } else {
            // If the answer is no number or gives no coefficient, the old one stays and the
            // calibration goes on to its next step.
            if (const std::optional<double> Delka = CisloSTeckou(*Odpoved))
                if (const std::optional<double> Novy = KoeficientKalibrace(*Delka, L)) Koef = *Novy;
            NastavKoef();
        }
    }
    m_UrcujiKoef = false;
}

// Returns to measuring, whether the calibration was finished, cancelled or interrupted by closing.
void TPlanimetr::ZastavKalibraci()
{
    GroupPlochy->setEnabled(true);
    GroupNastaveni->setEnabled(true);
    ButRucne->setEnabled(true);
    // Empties m_Body before TabletPacket takes over, or the raw calibration points would count as
    // corners of an area. The total is cleared as well.
    Nulovat();
    Tablet->OnPacket = [this](QObject* Sender, TGWinTab::HCTX hCtx, std::uint32_t wSerial) {
        TabletPacket(Sender, hCtx, wSerial);
    };
    m_KalibrAktivni = false;
    ButKalib->setText(QStringLiteral("&Kalibrace"));
}

// Asks for the two coefficients in turn, offering the present values. Cancelling X skips the
// question for Y; cancelling Y keeps the X just entered. An answer that is no number leaves its
// coefficient unchanged.
void TPlanimetr::Rucne()
{
    const QString Titulek = QStringLiteral("Kalibrační koeficienty");
    if (const std::optional<QString> X = platform::inputQuery(
            Titulek, QStringLiteral("Zadejte koeficient pro osu X:"), NejkratsiText(m_KoefX))) {
        if (const std::optional<double> Koef = CisloSTeckou(*X)) m_KoefX = *Koef;
        NastavKoef();
        if (const std::optional<QString> Y = platform::inputQuery(
                Titulek, QStringLiteral("Zadejte koeficient pro osu Y:"), NejkratsiText(m_KoefY)))
            if (const std::optional<double> Koef = CisloSTeckou(*Y)) m_KoefY = *Koef;
    }
    NastavKoef();
}

// Saves the window position, both coefficients and the list of scales. The shrinkage isn't stored.
// Errors of the store are left to Zavri, which reports them.
void TPlanimetr::UlozINI() const
{
    const auto Store = OtevriNastaveni(RegistrNastaveni());
    UlozPoziciOkna(*this, *Store, Sekce);
    Store->writeBinary(Sekce, QStringLiteral("KoefY"), DoBinarni(m_KoefY));
    Store->writeBinary(Sekce, QStringLiteral("KoefX"), DoBinarni(m_KoefX));
    UlozSeznam(*Store, Sekce, QStringLiteral("Meritko"), ACMeritko->Polozky());
    Store->flush();
}

void TPlanimetr::CtiINI()
{
    const auto Store = OtevriNastaveni(RegistrNastaveni());
    CtiPoziciOkna(*this, *Store, Sekce, true);
    // The present coefficient serves as the default, so a value of the wrong size, or one that is
    // infinite or no number, leaves the 1 set by Otevri.
    m_KoefY = ZBinarni(Store->readBinary(Sekce, QStringLiteral("KoefY")), m_KoefY);
    m_KoefX = ZBinarni(Store->readBinary(Sekce, QStringLiteral("KoefX")), m_KoefX);
    QStringList Meritka;
    CtiSeznam(*Store, Sekce, QStringLiteral("Meritko"), Meritka);
    ACMeritko->NastavPolozky(Meritka);
}
