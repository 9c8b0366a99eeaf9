/*
 * Edits the shared result parameters directly: each widget writes its change at once into the
 * object returned by ParametryVysledku. Building a page registers a loader for each value and a
 * check for each text field, and NactiHodnoty and Zkontroluj later run through these lists.
 * Showing the dialog takes a snapshot, OK only checks the fields and leaves the values in place,
 * and any other way out puts the snapshot back in done. The default settings are written only by
 * UlozVychozi, after a question.
 */
#include "results/ui/fParVysl.h"

#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/ui/DeseTextu.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "results/ui/TlacitkoPisma.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TParVysl* ParVysl = nullptr;

namespace {

// The kind of value travels as a plain int in the field's "Tag" property, and Zkontroluj casts it
// back.
constexpr int TagOkraje = static_cast<int>(TDruhHodnoty::Okraj);
constexpr int TagRozmeru = static_cast<int>(TDruhHodnoty::Rozmer);
constexpr int SirkaPole = 10; // characters

QString Snimek()
{
    // The file that holds the values for Cancel. showEvent writes it and done reads it, so
    // PomocnyINI must not change while the dialog is open.
    return PomocnyINI.isEmpty() ? platform::privateFile(QStringLiteral("KVZPom.INI")) : PomocnyINI;
}

QStringList StavebniParcely()
{
    // The position in the list is the number stored in the parameters, so changing the order would
    // change the meaning of saved settings.
    return {QStringLiteral("-1234/123"), QStringLiteral("st.1234/123")};
}

QBoxLayout* Skupina(QBoxLayout* Sloupec, const QString& Popis)
{
    auto* Ramecek = new QGroupBox(Popis);
    Sloupec->addWidget(Ramecek);
    // Returns the layout inside the frame, so the caller adds widgets to the group and not to the
    // column.
    return new QVBoxLayout(Ramecek);
}

} // namespace

TParVysl::TParVysl(QWidget* parent) : QDialog(parent), VyberPisma(&DialogPisma)
{
    setObjectName(QStringLiteral("ParVysl"));
    setWindowTitle(QStringLiteral("Nastavení paramerů formulářů s výsledky"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Stranky = new QTabWidget(this);
    Stranky->setObjectName(QStringLiteral("Stranky"));
    // The widgets' handlers keep references to the members of this object, so it must stay at the
    // same address as long as the dialog lives; new values have to be assigned into it.
    TParametryVysledku& P = ParametryVysledku();
    // The order of these three calls gives the order of the tabs, which NastavStranku and the
    // checks rely on. Stranky must already exist, because the fields ask it for its count.
    VytvorVypocet(P);
    VytvorVykaz(P);
    VytvorBPEJ(P);

    QDialogButtonBox* Tlacitka = TlacitkaOKStorno(this);
    // The reset role neither accepts nor rejects, so saving the defaults leaves the dialog open.
    ButtonVychozi = Tlacitka->addButton(QStringLiteral("&Výchozí..."), QDialogButtonBox::ResetRole);
    ButtonVychozi->setObjectName(QStringLiteral("ButtonVychozi"));
    ButtonVychozi->setToolTip(QStringLiteral("Uložit jako výchozí parametry"));
    ButtonVychozi->setAutoDefault(false);
    connect(ButtonVychozi, &QPushButton::clicked, this, &TParVysl::UlozVychozi);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addWidget(Stranky);
    Rozvrzeni->addWidget(Tlacitka);
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // Comes after the pages, because CtiINI shows the values through the loaders they have
    // registered.
    CtiINI(RegistrNastaveni());
    ParVysl = this;
}

TParVysl::~TParVysl()
{
    // Leaves the pointer alone if another instance has replaced it.
    if (ParVysl == this) ParVysl = nullptr;
}

// ---------------------------------------------------------------- building the pages

QWidget* TParVysl::NovaStranka(QBoxLayout*& Levy, QBoxLayout*& Pravy, QFormLayout*& Rozmery)
{
    // The page has no parent yet; it joins the tabs only in PridejStranku, after its contents are
    // added. The three reference parameters return the two columns and the form for the text
    // fields.
    auto* Stranka = new QWidget;
    auto* Sloupce = new QHBoxLayout(Stranka);
    Levy = new QVBoxLayout;
    Pravy = new QVBoxLayout;
    Sloupce->addLayout(Levy);
    Sloupce->addLayout(Pravy);
    auto* Ramecek = new QGroupBox(QStringLiteral(" Rozměry "));
    Rozmery = new QFormLayout(Ramecek);
    Levy->addWidget(Ramecek);
    return Stranka;
}

void TParVysl::PridejStranku(QWidget* Stranka, QBoxLayout* Levy, QBoxLayout* Pravy, const QString& Popis)
{
    // The stretch goes in last and takes the spare height, so the groups of the shorter column
    // stay together at the top.
    Levy->addStretch();
    Pravy->addStretch();
    Stranky->addTab(Stranka, Popis);
}

void TParVysl::PridejPole(QFormLayout* Kam, const QString& Popis, const char* Jmeno, int Tag,
                          QString& Hodnota)
{
    auto* Pole = new QLineEdit;
    Pole->setObjectName(QLatin1String(Jmeno));
    Pole->setProperty("Tag", Tag);
    Pole->setMaxLength(SirkaPole);
    Pole->setFixedWidth(Pole->fontMetrics().averageCharWidth() * (SirkaPole + 2));
    Kam->addRow(Popis, Pole);
    // The text is stored at each keystroke, even while it is not yet valid. Zkontroluj stops a bad
    // value at OK, and done takes it back on Cancel.
    connect(Pole, &QLineEdit::textChanged, this, [&Hodnota](const QString& Text) { Hodnota = Text; });
    // A loader for NactiHodnoty: parameters changed from elsewhere do not reach the field by
    // themselves.
    m_nacteni.append([Pole, &Hodnota] { Pole->setText(Hodnota); });
    // The page is not among the tabs yet, so the present count is the index it will get: with one
    // tab added, the fields of the second page store 1. Adding the tab before its fields would
    // make Zkontroluj open the wrong page.
    m_kontroly.append({Stranky->count(), Pole});
}

void TParVysl::PridejVolbu(QBoxLayout* Kam, const QString& Popis, const char* Jmeno, bool& Hodnota)
{
    auto* Volba = new QCheckBox(Popis);
    Volba->setObjectName(QLatin1String(Jmeno));
    Kam->addWidget(Volba);
    connect(Volba, &QCheckBox::toggled, this, [&Hodnota](bool Zapnuto) { Hodnota = Zapnuto; });
    // Setting the box may fire toggled, which only writes the same value back.
    m_nacteni.append([Volba, &Hodnota] { Volba->setChecked(Hodnota); });
}

void TParVysl::PridejPismo(QBoxLayout* Kam, const QString& Popis, const char* Jmeno, TPismo& Hodnota)
{
    auto* Tlacitko = new QPushButton(Popis);
    Tlacitko->setObjectName(QLatin1String(Jmeno));
    Tlacitko->setAutoDefault(false);
    Kam->addWidget(Tlacitko);
    // The dialog's font is copied once, so the buttons keep its size whatever font is chosen
    // later.
    const QFont Zaklad = font();
    connect(Tlacitko, &QPushButton::clicked, this, [this, Tlacitko, &Hodnota, Zaklad] {
        // The choice starts from the font on the button, which has the dialog's size, not the size
        // held in Hodnota. This does no harm to the settings, because PrevezmiPismo does not copy
        // the size.
        const std::optional<QFont> Zvolene = VyberPisma(Tlacitko->font(), this);
        if (!Zvolene) return;
        // Only what the settings keep of a font: Cancel must be able to put it all back.
        PrevezmiPismo(Hodnota, *Zvolene);
        UkazPismo(Tlacitko, Hodnota, Zaklad);
    });
    m_nacteni.append([Tlacitko, &Hodnota, Zaklad] { UkazPismo(Tlacitko, Hodnota, Zaklad); });
}

void TParVysl::PridejVyber(QBoxLayout* Kam, const QString& Popis, const char* Jmeno,
                           const QStringList& Polozky, int& Hodnota)
{
    auto* Ramecek = new QGroupBox(Popis);
    Ramecek->setObjectName(QLatin1String(Jmeno));
    auto* Svisle = new QVBoxLayout(Ramecek);
    auto* Skupina = new QButtonGroup(Ramecek);
    for (int i = 0; i < Polozky.size(); ++i) {
        auto* Polozka = new QRadioButton(Polozky.at(i));
        // The index serves as the button's id, and so as the value stored in Hodnota.
        Skupina->addButton(Polozka, i);
        Svisle->addWidget(Polozka);
    }
    Kam->addWidget(Ramecek);
    connect(Skupina, &QButtonGroup::idToggled, this, [&Hodnota](int Id, bool Zapnuto) {
        // A change reports two buttons, the one switched off and the one switched on. Going from 0
        // to 2 gives 0 with false and 2 with true, and only the second may be stored.
        if (Zapnuto) Hodnota = Id;
    });
    m_nacteni.append([Skupina, &Hodnota] {
        // A stored number without a button, such as 5 in a group of two, gives null; the selection
        // and the number then stay as they are.
        if (QAbstractButton* Polozka = Skupina->button(Hodnota)) Polozka->setChecked(true);
    });
}

void TParVysl::VytvorVypocet(TParametryVysledku& P)
{
    QBoxLayout *Levy, *Pravy;
    QFormLayout* Rozmery;
    QWidget* Stranka = NovaStranka(Levy, Pravy, Rozmery);
    // The handlers bind to the members of P.Vyp, not to this local reference, so they remain valid
    // after the method returns.
    TParametryVypoctu& V = P.Vyp;
    // Zkontroluj goes through the fields in the order they are added, so the first bad one from
    // the top is reported.
    PridejPole(Rozmery, QStringLiteral("&Horní okraj [mm]:"), "VypPosX", TagOkraje, V.PosX);
    PridejPole(Rozmery, QStringLiteral("&Levý okraj [mm]:"), "VypPosY", TagOkraje, V.PosY);
    PridejPole(Rozmery, QStringLiteral("Výška řá&dku [mm]:"), "VypVysRad", TagRozmeru, V.VysRad);
    PridejPole(Rozmery, QStringLiteral("Velikost pís&ma [mm]:"), "VypVysPis", TagRozmeru, V.VysPis);
    PridejPole(Rozmery, QStringLiteral("Tloušťka &tenkých čar [mm]:"), "VypSirNorm", TagRozmeru, V.SirNorm);
    PridejPole(Rozmery, QStringLiteral("Tloušťka tl&ustých čar [mm]:"), "VypSirTlus", TagRozmeru, V.SirTlus);
    PridejVyber(Levy, QStringLiteral(" Stavební parcely psát jako "), "VypStavebni", StavebniParcely(),
                V.Stavebni);
    // Two choices here, so TypOpr is 0 or 1; the same setting of the second page has a third one.
    PridejVyber(Levy, QStringLiteral(" Při opravě výměry psát "), "VypTypOpr",
                {QStringLiteral("velikost opravy"), QStringLiteral("opravenou výměru")}, V.TypOpr);

    QBoxLayout* Pisma = Skupina(Pravy, QStringLiteral(" Písma "));
    PridejPismo(Pisma, QStringLiteral("Písmo &formuláře..."), "VypPisForm", V.PisForm);
    PridejPismo(Pisma, QStringLiteral("Písmo úda&jů..."), "VypPisUdaje", V.PisUdaje);
    PridejPismo(Pisma, QStringLiteral("Písmo &nových údajů..."), "VypPisNUdaje", V.PisNUdaje);
    QBoxLayout* Kresleni = Skupina(Pravy, QStringLiteral(" Kreslení "));
    PridejVolbu(Kresleni, QStringLiteral("&Kreslit formulář"), "VypKrForm", V.KrForm);
    PridejVolbu(Kresleni, QStringLiteral("Vodorovné čá&ry mezi řádky"), "VypKrLinky", V.KrLinky);
    QBoxLayout* Obsah = Skupina(Pravy, QStringLiteral(" Obsah výpočtu "));
    PridejVolbu(Obsah, QStringLiteral("Označovat nové parcely hvě&zdičkou"), "VypZnacitNovParc",
                V.ZnacitNovParc);
    PridejVolbu(Obsah, QStringLiteral("Zahrnout vyrovnání parcel Z&E"), "VypZahrnVyrovnaniPK",
                V.ZahrnVyrovnaniPK);
    PridejVolbu(Obsah, QStringLiteral("Z&působ určení označovat čísly"), "VypZpuOznacCisly", V.ZpuOznacCisly);
    PridejVolbu(Obsah, QStringLiteral("Ozn&ačení dílů psát nad parc.číslo"), "VypDilnadPC", V.DilnadPC);
    PridejStranku(Stranka, Levy, Pravy, QStringLiteral("&1 - Výpočet výměr"));
}

void TParVysl::VytvorVykaz(TParametryVysledku& P)
{
    QBoxLayout *Levy, *Pravy;
    QFormLayout* Rozmery;
    // Called while one tab exists, so the fields of this page are registered under index 1.
    QWidget* Stranka = NovaStranka(Levy, Pravy, Rozmery);
    TParametryVykazu& V = P.Vyk;
    PridejPole(Rozmery, QStringLiteral("&Horní okraj [mm]:"), "VykPosX", TagOkraje, V.PosX);
    PridejPole(Rozmery, QStringLiteral("&Levý okraj [mm]:"), "VykPosY", TagOkraje, V.PosY);
    PridejPole(Rozmery, QStringLiteral("Výška řá&dku [mm]:"), "VykVysRad", TagRozmeru, V.VysRad);
    PridejPole(Rozmery, QStringLiteral("Velikost pís&ma [mm]:"), "VykVysPis", TagRozmeru, V.VysPis);
    PridejPole(Rozmery, QStringLiteral("Vel.písma pop.pole [mm]:"), "VykVysPisPP", TagRozmeru, V.VysPisPP);
    PridejPole(Rozmery, QStringLiteral("Tloušťka &tenkých čar [mm]:"), "VykSirNorm", TagRozmeru, V.SirNorm);
    PridejPole(Rozmery, QStringLiteral("Tloušťka tl&ustých čar [mm]:"), "VykSirTlus", TagRozmeru, V.SirTlus);
    PridejVyber(Levy, QStringLiteral(" Stavební parcely psát jako "), "VykStavebni", StavebniParcely(),
                V.Stavebni);
    // The third choice stores 2, a value that the first page has no button for.
    PridejVyber(
        Levy, QStringLiteral(" Při opravě výměry psát "), "VykTypOpr",
        {QStringLiteral("velikost opravy"), QStringLiteral("opravenou výměru"), QStringLiteral("nic")},
        V.TypOpr);

    QBoxLayout* Pisma = Skupina(Pravy, QStringLiteral(" Písma "));
    PridejPismo(Pisma, QStringLiteral("Písmo &formuláře..."), "VykPisForm", V.PisForm);
    PridejPismo(Pisma, QStringLiteral("Písmo formuláře &pop.pole..."), "VykPisPP", V.PisPP);
    PridejPismo(Pisma, QStringLiteral("Písmo úda&jů..."), "VykPisUdaje", V.PisUdaje);
    PridejPismo(Pisma, QStringLiteral("Písmo údajů pop.pol&e..."), "VykPisUdajePP", V.PisUdajePP);
    QBoxLayout* Kresleni = Skupina(Pravy, QStringLiteral(" Kreslení "));
    PridejVolbu(Kresleni, QStringLiteral("&Kreslit formulář"), "VykKrForm", V.KrForm);
    QBoxLayout* Obsah = Skupina(Pravy, QStringLiteral(" Obsah výkazu "));
    PridejVolbu(Obsah, QStringLiteral("U parcel ZE vypsat i číslo v K&N"), "VykVypsatvKN", V.VypsatvKN);
    PridejVolbu(Obsah, QStringLiteral("U &zanikajících parcel psát číslo LV \"-\""), "VykZanikLV", V.ZanikLV);
    PridejStranku(Stranka, Levy, Pravy, QStringLiteral("&2 - Výkaz výměr"));
}

void TParVysl::VytvorBPEJ(TParametryVysledku& P)
{
    QBoxLayout *Levy, *Pravy;
    QFormLayout* Rozmery;
    QWidget* Stranka = NovaStranka(Levy, Pravy, Rozmery);
    // This page has its own copy of the margins, sizes and line widths, so a change here does not
    // touch the other two forms.
    TParametryBPEJ& V = P.BPEJ;
    PridejPole(Rozmery, QStringLiteral("&Horní okraj [mm]:"), "BPEJPosX", TagOkraje, V.PosX);
    PridejPole(Rozmery, QStringLiteral("&Levý okraj [mm]:"), "BPEJPosY", TagOkraje, V.PosY);
    PridejPole(Rozmery, QStringLiteral("Výška řá&dku [mm]:"), "BPEJVysRad", TagRozmeru, V.VysRad);
    PridejPole(Rozmery, QStringLiteral("Velikost pís&ma [mm]:"), "BPEJVysPis", TagRozmeru, V.VysPis);
    PridejPole(Rozmery, QStringLiteral("Tloušťka &tenkých čar [mm]:"), "BPEJSirNorm", TagRozmeru, V.SirNorm);
    PridejPole(Rozmery, QStringLiteral("Tloušťka tl&ustých čar [mm]:"), "BPEJSirTlus", TagRozmeru, V.SirTlus);
    PridejVyber(Levy, QStringLiteral(" Stavební parcely psát jako "), "BPEJStavebni", StavebniParcely(),
                V.Stavebni);

    QBoxLayout* Pisma = Skupina(Pravy, QStringLiteral(" Písma "));
    PridejPismo(Pisma, QStringLiteral("Písmo &formuláře..."), "BPEJPisForm", V.PisForm);
    PridejPismo(Pisma, QStringLiteral("Písmo úda&jů..."), "BPEJPisUdaje", V.PisUdaje);
    QBoxLayout* Kresleni = Skupina(Pravy, QStringLiteral(" Kreslení "));
    PridejVolbu(Kresleni, QStringLiteral("&Kreslit formulář"), "BPEJKrForm", V.KrForm);
    PridejVolbu(Kresleni, QStringLiteral("Sv&islé čáry jen po údaje"), "BPEJUkonciLinky", V.UkonciLinky);
    QBoxLayout* Obsah = Skupina(Pravy, QStringLiteral(" Obsah výkazu "));
    PridejVolbu(Obsah, QStringLiteral("Vypsat BPEJ i u &stavebních parcel"), "BPEJVypisStavebni",
                V.VypisStavebni);
    PridejVolbu(Obsah, QStringLiteral("Vypsat BPEJ i u &nezemědělských pozemků"), "BPEJVypisNezem",
                V.VypisNezem);
    PridejVolbu(Obsah, QStringLiteral("Po výpočtu &rozdělit výkaz do 2 sloupců"), "BPEJRozdelit", V.Rozdelit);
    // Must follow the last field of the page, since those before it were registered under the
    // index that this call makes real.
    PridejStranku(Stranka, Levy, Pravy, QStringLiteral("&3 - Výkaz BPEJ"));
}

// ---------------------------------------------------------------- values

void TParVysl::NactiHodnoty()
{
    // Needed whenever the parameters change behind the widgets: after reading a store, on showing
    // and after a cancel.
    for (const std::function<void()>& Nacti : std::as_const(m_nacteni))
        Nacti();
}

void TParVysl::UlozINI(const QString& Jmeno)
{
    ParametryVysledku().UlozINI(Jmeno);
}

void TParVysl::CtiINI(const QString& Jmeno)
{
    ParametryVysledku().CtiINI(Jmeno);
    // Reading fills only the parameters; without this the widgets would go on showing the old
    // values.
    NactiHodnoty();
}

void TParVysl::NastavStranku(int Tag)
{
    // Pages count from 1, like the digits on the tabs: 2 selects index 1, while 0 or 4 leaves the
    // current page.
    if (Tag >= 1 && Tag <= Stranky->count()) Stranky->setCurrentIndex(Tag - 1);
}

bool TParVysl::Zobraz()
{
    return exec() == QDialog::Accepted;
}

void TParVysl::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // Restoring a minimised window also arrives here. A new snapshot at that point would hold the
    // edits already made, and Cancel could no longer undo them.
    if (Udalost->spontaneous()) return;
    // Taken even when the file can be written, because done also needs two values that the file
    // does not hold.
    m_puvodni = ParametryVysledku();
    try {
        UlozINI(Snimek());
        m_snimek = true;
    } catch (const platform::SettingsError&) {
        m_snimek = false; // Cancel restores from memory
    }
    // The parameters may have changed since the constructor filled the widgets, for instance by
    // another reading of the settings.
    NactiHodnoty();
}

bool TParVysl::Zkontroluj()
{
    for (const TKontrola& K : std::as_const(m_kontroly)) {
        const auto Druh = static_cast<TDruhHodnoty>(K.Pole->property("Tag").toInt());
        if (PripustnaHodnota(K.Pole->text(), Druh)) continue;
        // The page is brought forward first, since a field on a hidden tab cannot show its focus;
        // the message then appears over the field in question.
        Stranky->setCurrentIndex(K.Stranka);
        K.Pole->setFocus();
        ZobrazChybu(QStringLiteral("Nepřípustná hodnota!"));
        return false;
    }
    return true;
}

void TParVysl::accept()
{
    // With a bad value the dialog simply stays open, and the edits remain in the parameters until
    // they are corrected or cancelled.
    if (Zkontroluj()) QDialog::accept();
}

void TParVysl::done(int Vysledek)
{
    // The Cancel button, Esc and the window's close box all end here with a result other than
    // Accepted, so the restoring needs only this one place.
    if (Vysledek != QDialog::Accepted) {
        TParametryVysledku& P = ParametryVysledku();
        // The snapshot file is read back if showEvent managed to write it; otherwise the copy in
        // memory replaces all the values at once.
        if (m_snimek)
            P.CtiINI(Snimek());
        else
            P = m_puvodni;
        // No settings file keeps these two.
        P.Vyp.ZpuOznacCisly = m_puvodni.Vyp.ZpuOznacCisly;
        P.Vyp.DilnadPC = m_puvodni.Vyp.DilnadPC;
        // Runs after the two values are put back, so the widgets do not write older states over
        // them.
        NactiHodnoty();
    }
    // Comes last, so the parameters are already restored when exec returns to the caller.
    QDialog::done(Vysledek);
}

void TParVysl::UlozVychozi()
{
    platform::Message Dotaz;
    Dotaz.caption = QStringLiteral("Dotaz");
    Dotaz.text = QStringLiteral("Opravdu uložit toto nastavení jako výchozí pro všechny nové zakázky?");
    Dotaz.icon = platform::MessageIcon::Question;
    Dotaz.buttons = platform::MessageButton::Yes | platform::MessageButton::No;
    if (platform::ask(Dotaz) != platform::MessageButton::Yes) return;
    try {
        // Stores the values as they stand now, including edits not yet confirmed with OK. A later
        // Cancel restores the parameters in memory but not these defaults.
        UlozINI(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        // A failed write is only reported; the dialog stays open with its values unchanged.
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}
