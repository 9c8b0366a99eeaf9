/*
 * Builds a ten-page guide window from parallel tables of headers, shortcut hints and explanations,
 * and turns its page changes and buttons into commands of the input, results and paper-form
 * windows. Entering a page goes through Wizard1EnteringPage, which brings the matching window and
 * table forward; the page's buttons then trigger that window's own actions. Those windows are
 * reached through global pointers that can be null, so they are tested when a command runs rather
 * than remembered at construction. Closing only hides the guide: each new showing starts again at
 * the first page, and the position and start-up option are written when the object is destroyed.
 */
#include "app/fPruvod.h"

#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/NastaveniOkna.h"
#include "platform/Napoveda.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fZPMZ.h"
#include "results/ui/fZadost11.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

// Set as the last step of the constructor and cleared by the destructor only if it still points at
// the object being destroyed.
TPruvod* Pruvod = nullptr;

namespace {

// UlozIni and CtiIni must use the same section, or the stored position and option would not be
// found again.
const QString Sekce = QStringLiteral("Pruvodce");
// The width of the explanations, in average characters of the window's font.
constexpr int SirkaTextu = 62;

// Indexed by TPruvod::TStranka. The step numbers are plain text and not computed from the index:
// page index 8 shows "9. ZPMZ". Adding or moving a page means changing this list, Informace,
// Stranky and the enum together.
const QStringList Hlavicky = {
    QStringLiteral("Úvod"),
    QStringLiteral("1. Grafické podklady"),
    QStringLiteral("2. Popisové pole"),
    QStringLiteral("3. Dosavadní stav"),
    QStringLiteral("4. Nový stav"),
    QStringLiteral("5. Díly parcel KN"),
    QStringLiteral("6. Výpočet"),
    QStringLiteral("7. Tisk výsledků"),
    QStringLiteral("9. ZPMZ"),
    QStringLiteral("10. Žádost o potvrzení GP"),
};

// Parallel to Hlavicky, one entry per page. An empty entry also hides the caption above the hint,
// through OnUpdateHeaders in the constructor.
const QStringList Informace = {
    QString(),
    QStringLiteral("V okně se vstupnímy daty (F7) stiskem kláves Alt+8"),
    QStringLiteral("V okně se vstupnímy daty (F7) stiskem kláves Alt+7"),
    QStringLiteral("V okně se vstupnímy daty (F7) stiskem kláves Alt+1"),
    QStringLiteral("V okně se vstupnímy daty (F7) stiskem kláves Alt+2"),
    QStringLiteral("V okně se vstupnímy daty (F7) stiskem kláves Alt+3"),
    QStringLiteral("F9"),
    QStringLiteral("CTRL+F9, CTRL+P"),
    QString(),
    QString(),
};

// Plain pointers to string literals, so the table needs no QString construction before main; the
// constructor converts each entry once.
struct TStrankaPruvodce
{
    // Read as Latin-1 and passed on as the page's name, so it has to stay within that character
    // set.
    const char* Jmeno;
    // Decoded with fromUtf8, so the accented literals must reach the program as UTF-8.
    const char* Vysvetleni;
};

// The order must follow TStranka, because the constructor creates page i from entry i. The array
// size rejects a surplus entry at compile time, but a forgotten one would compile and leave null
// pointers at the end.
const TStrankaPruvodce Stranky[TPruvod::PocetStranek] = {
    {"Uvod", "Průvodce vás krok za krokem provede zpracováním geometrického plánu. Každá stránka popisuje "
             "jeden krok a její tlačítka spouštějí příkazy programu, které k tomuto kroku potřebujete. "
             "Průvodce zůstává nad ostatními okny, takže v programu můžete zároveň pracovat.\n\n"
             "Tlačítkem „Další“ přejdete na následující krok, tlačítkem „Zpět“ se vrátíte na předchozí. "
             "Tlačítkem „Storno“ nebo klávesou Esc průvodce ukončíte. Znovu jej otevřete v nabídce "
             "Nástroje příkazem „Průvodce...“."},
    {"GrafPodklady",
     "V okně se vstupními daty je otevřená stránka Nastavení. Zvolte měřítko mapy a zkrácené "
     "číslo mapového listu pro parcely katastru nemovitostí i pro parcely dřívějších pozemkových "
     "evidencí; podle měřítka program nabídne kód kvality nových výměr.\n\n"
     "Zaškrtněte režim DKM, KMD, pokud se výměry určují jen jednou, a zda se mají číselné díly "
     "vyrovnávat na novou číselnou výměru."},
    {"PopPole", "V okně se vstupními daty je otevřené popisové pole geometrického plánu. Vyplňte účel plánu, "
                "zhotovitele, číslo plánu, okres, obec, katastrální území a list mapy.\n\n"
                "Údaje o ověření plánu a o označení nových hranic doplňte, jakmile je znáte. Program je "
                "tiskne pod výkazem výměr a přebírá je do dalších formulářů."},
    {"Dosavadni", "Do tabulky Dosavadní stav zapište parcely katastru nemovitostí, kterých se změna týká: "
                  "číslo parcely, výměru, druh pozemku a způsob využití.\n\n"
                  "Řádek přidáte tlačítkem „Přidat řádek“ (Ctrl+Enter), opravíte tlačítkem „Edituj řádek“ "
                  "(Enter) a odstraníte tlačítkem „Zrušit řádek“ (Ctrl+Del)."},
    {"Novy", "Do tabulky Nový stav zapište parcely tak, jak budou vypadat po změně, s výměrami z výpočtu "
             "ze souřadnic.\n\n"
             "Když se většina parcel nemění, zkopírujte tlačítkem níže všechny parcely dosavadního stavu "
             "do nového stavu a opravte jen ty, které se mění."},
    {"DilyKN", "Do tabulky Díly parcel KN zapište, z kterých dílů dosavadních parcel vznikají nové "
               "parcely, a výměry těchto dílů.\n\n"
               "Díl vytvoříte také myší: řádek dosavadní parcely přetáhněte se stisknutým levým tlačítkem "
               "na řádek nové parcely."},
    {"Vypocet", "Když jsou vstupní data úplná, spusťte výpočet. Program sestaví výpočet výměr, výkaz výměr "
                "a výkaz BPEJ a ukáže je v okně s výsledky.\n\n"
                "Najde-li ve vstupních datech chybu, upozorní na ni. Opravte je a výpočet spusťte znovu."},
    {"Tisk", "V okně s výsledky zkontrolujte všechny tři tabulky; jednotlivé buňky můžete ještě ručně "
             "opravit.\n\n"
             "Tlačítkem „Náhled“ si prohlédnete stránky tak, jak vyjdou z tiskárny, tlačítkem „Tisk“ je "
             "vytisknete."},
    {"ZPMZ", "Otevřelo se okno záznamu podrobného měření změn (ZPMZ). Tlačítkem „Ze vstupních dat“ do "
             "něj převezmete údaje z popisového pole a seznam dotčených parcel; ostatní položky doplňte "
             "ručně.\n\n"
             "Záznam si prohlédněte v náhledu a vytiskněte."},
    {"Zadost", "Otevřelo se okno žádosti o potvrzení geometrického plánu. Tlačítkem „Ze vstupních dat“ do "
               "ní převezmete číslo plánu a katastrální území; ostatní údaje doplňte.\n\n"
               "Žádost si prohlédněte v náhledu a vytiskněte. Tlačítkem „Ukončit“ průvodce zavřete."},
};

// An explanation of a fixed number of characters a line, as tall as its wrapped lines need; the
// pages pass no height for width on, so the label asks for it itself.
class TVysvetleni : public QLabel
{
public:
    TVysvetleni(const QString& Text, QWidget* Rodic) : QLabel(Text, Rodic)
    {
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // With both directions fixed, the layout takes the size from sizeHint() as it is and
        // neither stretches nor squeezes the text.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // The width follows the font: an average character of 7 pixels gives 7 * 62 = 434 pixels.
        // The height is then what the text wrapped to that width takes.
        const int Sirka = fontMetrics().averageCharWidth() * SirkaTextu;
        return {Sirka, heightForWidth(Sirka)};
    }
    // The same value as the hint, so a layout short of room cannot cut off the last lines.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// A missing or disabled action is passed over silently, so callers can hand in whatever the target
// window offers at the moment.
void Spust(QAction* Akce)
{
    if (Akce && Akce->isEnabled()) Akce->trigger();
}

// The paper forms open through the main window's commands, which make them on first use.
TZPMZ* OtevriZPMZ()
{
    // The global ZPMZ is read only after the command has run, because the command may have just
    // created the form. If the command is disabled, a form that already exists is still shown. The
    // result can be null, and callers must test it.
    if (MainForm) Spust(MainForm->ActionListKVZ.SpustZPMZ);
    if (ZPMZ) ZPMZ->Ukaz();
    return ZPMZ;
}

// Works like OtevriZPMZ, including the null result when there is still no form after the command.
TZadost11* OtevriZadost()
{
    if (MainForm) Spust(MainForm->ActionListKVZ.SpustZadost);
    if (Zadost11) Zadost11->Ukaz();
    return Zadost11;
}

} // namespace

// The order matters: the pages come first, then their buttons, which look the pages up by index,
// then the wizard's callbacks, and only then Loaded(). The stored settings are read last, when the
// widgets they change exist.
TPruvod::TPruvod(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("Pruvod"));
    setWindowTitle(QStringLiteral("Průvodce"));
    // This replaces the whole set of flags, so each wanted title-bar button is named. The context
    // help button is the source of the event handled in event().
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);

    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    QFont Pismo = StaticText1->font();
    Pismo.setPixelSize(16);
    Pismo.setBold(true);
    Pismo.setItalic(true);
    StaticText1->setFont(Pismo);
    QPalette Modra = StaticText1->palette();
    Modra.setColor(QPalette::WindowText, Qt::blue);
    StaticText1->setPalette(Modra);

    Wizard1 = new TWizard(this);
    Wizard1->setObjectName(QStringLiteral("Wizard1"));
    for (int i = 0; i < PocetStranek; ++i)
        VytvorStranku(i, QLatin1String(Stranky[i].Jmeno), QString::fromUtf8(Stranky[i].Vysvetleni));
    // Must follow the loop above, as it inserts rows into the layouts of pages that already exist.
    VytvorTlacitkaStranek();

    LabelZkratka = new QLabel(QStringLiteral("Klávesová zkratka:"), this);
    LabelZkratka->setObjectName(QStringLiteral("LabelZkratka"));
    StaticText2 = new QLabel(this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    QPalette Cervena = StaticText2->palette();
    Cervena.setColor(QPalette::WindowText, Qt::red);
    StaticText2->setPalette(Cervena);

    PriStartu = new QCheckBox(QStringLiteral("&Spouštět průvodce vždy při startu programu"), this);
    PriStartu->setObjectName(QStringLiteral("PriStartu"));
    // The default for a first run: CtiIni passes the current state as the fallback when nothing is
    // stored.
    PriStartu->setChecked(true);

    ButPrev = new QPushButton(QStringLiteral("&Zpět"), this);
    ButPrev->setObjectName(QStringLiteral("ButPrev"));
    ButNext = new QPushButton(QStringLiteral("&Další"), this);
    ButNext->setObjectName(QStringLiteral("ButNext"));
    // Enter therefore presses Next; Tlacitko() turns autoDefault off on the page buttons so that
    // they do not take this over.
    ButNext->setDefault(true);
    Button3 = new QPushButton(QStringLiteral("Storno"), this);
    Button3->setObjectName(QStringLiteral("Button3"));

    auto* Cara = new QFrame(this);
    Cara->setFrameShape(QFrame::HLine);
    Cara->setFrameShadow(QFrame::Sunken);
    auto* Tlacitka = new QHBoxLayout;
    Tlacitka->addWidget(PriStartu);
    Tlacitka->addStretch(1);
    Tlacitka->addWidget(ButPrev);
    Tlacitka->addWidget(ButNext);
    Tlacitka->addSpacing(8);
    Tlacitka->addWidget(Button3);
    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addWidget(StaticText1);
    Rozvrzeni->addWidget(Wizard1, 1);
    Rozvrzeni->addWidget(LabelZkratka);
    Rozvrzeni->addWidget(StaticText2);
    Rozvrzeni->addWidget(Cara);
    Rozvrzeni->addLayout(Tlacitka);
    // The window always takes the size its layout asks for and the user cannot resize it, which is
    // why CtiIni restores only the position.
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    Wizard1->setButtonBack(ButPrev);
    Wizard1->setButtonNext(ButNext);
    Wizard1->setStaticTextHeader(StaticText1);
    Wizard1->setStaticTextInfo(StaticText2);
    // Pages without a shortcut show no label for it.
    Wizard1->OnUpdateHeaders = [this](TWizard&, const QString&, const QString& Info, int) {
        LabelZkratka->setVisible(!Info.isEmpty());
    };
    Wizard1->setHeaderCaption(Hlavicky);
    Wizard1->setInfoCaption(Informace);
    // Connected before Loaded(), so a page entered from there on is already handled. The direction
    // is dropped: a page shows the same window whether it is reached by Next or Back.
    Wizard1->OnEnteringPage = [this](TWizard&, int Stranka, TWizardDirection) {
        Wizard1EnteringPage(Stranka);
    };
    // Finish and Storno only hide the window. The object lives on, so the menu action can show it
    // again and the option is still there for the destructor to save.
    Wizard1->OnButtonFinishClick = [this] { hide(); };
    Wizard1->Loaded();
    connect(Button3, &QPushButton::clicked, this, &QWidget::hide);

    auto* Napoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(Napoveda, &QShortcut::activated, this, &TPruvod::ZobrazNapovedu);

    PripojHlavniOkno();
    // A store that cannot be read is reported and the guide carries on with its defaults; letting
    // the exception out would abort the construction.
    try {
        CtiIni(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    Pruvod = this;
}

// The child widgets are deleted only later, in the base class destructor, so the check box and the
// window position can still be read here. A SettingsError has to be caught, because an exception
// leaving a destructor ends the program.
TPruvod::~TPruvod()
{
    if (Pruvod == this) Pruvod = nullptr;
    try {
        UlozIni(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}

// Gives each page a vertical layout with the explanation at index 0 and a stretch at index 1.
// VytvorTlacitkaStranek relies on both the layout type and these positions.
QWidget* TPruvod::VytvorStranku(int Index, const QString& Jmeno, const QString& Vysvetleni)
{
    QWidget* Stranka = Wizard1->PridejStranu(Jmeno);
    auto* Text = new TVysvetleni(Vysvetleni, Stranka);
    Text->setObjectName(QStringLiteral("Vysvetleni%1").arg(Index));
    auto* Rozvrzeni = new QVBoxLayout(Stranka);
    Rozvrzeni->setContentsMargins(0, 6, 0, 6);
    Rozvrzeni->addWidget(Text);
    Rozvrzeni->addStretch(1);
    return Stranka;
}

QPushButton* TPruvod::Tlacitko(QWidget* Stranka, const char* Jmeno, const QString& Titulek)
{
    auto* B = new QPushButton(Titulek, Stranka);
    B->setObjectName(QLatin1String(Jmeno));
    // Enter moves on in the guide; a page's button runs only when pressed.
    B->setAutoDefault(false);
    return B;
}

// Made without text and disabled, because its action may not exist yet. PripojAkce later sets the
// default action, from which the button takes its text, icon and enabled state.
QToolButton* TPruvod::TlacitkoAkce(QWidget* Stranka, const char* Jmeno)
{
    auto* B = new QToolButton(Stranka);
    B->setObjectName(QLatin1String(Jmeno));
    B->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B->setEnabled(false);
    return B;
}

void TPruvod::VytvorTlacitkaStranek()
{
    // A row of buttons under the page's explanation.
    const auto rada = [this](int Index, std::initializer_list<QWidget*> Tlacitka) {
        auto* Rada = new QHBoxLayout;
        for (QWidget* B : Tlacitka)
            Rada->addWidget(B);
        Rada->addStretch(1);
        // The cast holds because VytvorStranku gives every page a QVBoxLayout. Inserting at 1 puts
        // the row between the explanation and the stretch; a second row for the same page would
        // land above the first.
        auto* Rozvrzeni = static_cast<QVBoxLayout*>(Wizard1->widget(Index)->layout());
        Rozvrzeni->insertLayout(1, Rada);
    };
    QWidget* S = Wizard1->widget(StrDosavadni);
    ButPridejRadek = Tlacitko(S, "ButPridejRadek", QStringLiteral("&Přidat řádek"));
    ButZrusRadek = Tlacitko(S, "ButZrusRadek", QStringLiteral("&Zrušit řádek"));
    ButEditujRadek = Tlacitko(S, "ButEditujRadek", QStringLiteral("&Edituj řádek"));
    rada(StrDosavadni, {ButPridejRadek, ButZrusRadek, ButEditujRadek});
    // The three row buttons differ only in the member function they pass; NaGridu picks the table
    // at the moment of the click.
    connect(ButPridejRadek, &QPushButton::clicked, this, [this] { NaGridu(&TBrowseGrid::PridejRadek); });
    connect(ButZrusRadek, &QPushButton::clicked, this, [this] { NaGridu(&TBrowseGrid::ZrusRadek); });
    connect(ButEditujRadek, &QPushButton::clicked, this, [this] { NaGridu(&TBrowseGrid::EditujRadek); });

    ButPuvNov = TlacitkoAkce(Wizard1->widget(StrNovy), "ButPuvNov");
    rada(StrNovy, {ButPuvNov});
    ButVypocti = TlacitkoAkce(Wizard1->widget(StrVypocet), "ButVypocti");
    rada(StrVypocet, {ButVypocti});

    S = Wizard1->widget(StrTisk);
    ButNahled = Tlacitko(S, "ButNahled", QStringLiteral("&Náhled..."));
    ButTisk = Tlacitko(S, "ButTisk", QStringLiteral("&Tisk..."));
    rada(StrTisk, {ButNahled, ButTisk});
    // The results window is tested again after UkazVysledky, which returns nothing and does not
    // tell whether there is a window.
    connect(ButNahled, &QPushButton::clicked, this, [this] {
        UkazVysledky();
        if (Vysledky) Vysledky->UkazNahled(false);
    });
    connect(ButTisk, &QPushButton::clicked, this, [this] {
        UkazVysledky();
        if (Vysledky) Vysledky->Vytiskni();
    });

    S = Wizard1->widget(StrZPMZ);
    ButZPMZVstData = Tlacitko(S, "ButZPMZVstData", QStringLiteral("Ze &vstupních dat"));
    ButZPMZNahled = Tlacitko(S, "ButZPMZNahled", QStringLiteral("Ná&hled"));
    ButZPMZTisk = Tlacitko(S, "ButZPMZTisk", QStringLiteral("&Tisk ..."));
    rada(StrZPMZ, {ButZPMZVstData, ButZPMZNahled, ButZPMZTisk});
    // Makes a click handler from a pointer to a member of TAkceZPMZ. The form may not exist yet,
    // so the action itself is looked up at the click: for ZPMZTisk the handler opens the form and
    // then runs Okno->Akce.ZPMZTisk. The pointer is captured by value, so the handler outlives
    // this function.
    const auto zpmz = [](QAction* TAkceZPMZ::*Prikaz) {
        return [Prikaz] {
            if (TZPMZ* Okno = OtevriZPMZ()) Spust(Okno->Akce.*Prikaz);
        };
    };
    connect(ButZPMZVstData, &QPushButton::clicked, this, zpmz(&TAkceZPMZ::ZPMZImportVstData));
    connect(ButZPMZNahled, &QPushButton::clicked, this, zpmz(&TAkceZPMZ::ZPMZNahled));
    connect(ButZPMZTisk, &QPushButton::clicked, this, zpmz(&TAkceZPMZ::ZPMZTisk));

    S = Wizard1->widget(StrZadost);
    ButZadostVstData = Tlacitko(S, "ButZadostVstData", QStringLiteral("Ze &vstupních dat"));
    ButZadostNahled = Tlacitko(S, "ButZadostNahled", QStringLiteral("Ná&hled"));
    ButZadostTisk = Tlacitko(S, "ButZadostTisk", QStringLiteral("&Tisk ..."));
    rada(StrZadost, {ButZadostVstData, ButZadostNahled, ButZadostTisk});
    // The same scheme as zpmz, except that the actions are direct members of TZadost11 and not of
    // a nested Akce.
    const auto zadost = [](QAction* TZadost11::*Prikaz) {
        return [Prikaz] {
            if (TZadost11* Okno = OtevriZadost()) Spust(Okno->*Prikaz);
        };
    };
    connect(ButZadostVstData, &QPushButton::clicked, this, zadost(&TZadost11::ZadostImportVstData));
    connect(ButZadostNahled, &QPushButton::clicked, this, zadost(&TZadost11::ZadostNahled));
    connect(ButZadostTisk, &QPushButton::clicked, this, zadost(&TZadost11::ZadostTisk));
}

void TPruvod::PripojAkce()
{
    // Runs at each showing of the guide. The comparison skips a button already bound to the
    // current action, and binds it anew if the input window now offers a different one.
    if (VstData && ButPuvNov->defaultAction() != VstData->Akce.PuvNov)
        ButPuvNov->setDefaultAction(VstData->Akce.PuvNov);
    if (MainForm && ButVypocti->defaultAction() != MainForm->ActionListKVZ.Vypocti)
        ButVypocti->setDefaultAction(MainForm->ActionListKVZ.Vypocti);
}

void TPruvod::PripojHlavniOkno()
{
    // Without a main window SpustPruvodce stays null and the guide has no menu command. The main
    // window is not looked for again later.
    if (!MainForm) return;
    SpustPruvodce = new QAction(QStringLiteral("Průvodce..."), this);
    SpustPruvodce->setObjectName(QStringLiteral("SpustPruvodce"));
    connect(SpustPruvodce, &QAction::triggered, this, [this] {
        // show() does nothing for a guide that is already visible, so raise() and activateWindow()
        // bring it to the front. In that case no showEvent comes and the current page is kept.
        show();
        raise();
        activateWindow();
    });
    MainForm->PripojPruvodce(SpustPruvodce);
}

void TPruvod::UkazPriStartu()
{
    if (PriStartu->isChecked()) show();
}

void TPruvod::UlozIni(const QString& JmenoINI)
{
    // Errors of the store are not handled here; the constructor and destructor catch SettingsError
    // around CtiIni and UlozIni, and other callers have to do so themselves.
    const auto Store = OtevriNastaveni(JmenoINI);
    UlozPoziciOkna(*this, *Store, Sekce);
    Store->writeBool(Sekce, QStringLiteral("PriStartu"), PriStartu->isChecked());
    Store->flush();
}

void TPruvod::CtiIni(const QString& JmenoINI)
{
    const auto Store = OtevriNastaveni(JmenoINI);
    // Only the place: the window keeps the size its pages give it. Without a stored place it
    // is left unmoved, so that it comes up over the main window.
    if (Store->valueExists(Sekce, QStringLiteral("Leva"))) {
        CtiPoziciOkna(*this, *Store, Sekce, true);
        // The size is fixed by the layout, so a maximised state must not remain on the window
        // after the position is restored.
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    // With no stored value the check box keeps its present state.
    PriStartu->setChecked(Store->readBool(Sekce, QStringLiteral("PriStartu"), PriStartu->isChecked()));
}

void TPruvod::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Returning here keeps the user on the page they were reading instead of going back
    // to the first.
    if (Udalost->spontaneous()) return;
    // Done at showing and not in the constructor, since the input window may have been created in
    // the meantime.
    PripojAkce();
    Wizard1->setPageIndex(0);
    // A guide hidden on its last page comes back with Next, not Finish, and no Back.
    Wizard1->ObnovTlacitka();
    // Page 0 has no case in Wizard1EnteringPage, so opening the guide brings no other window
    // forward.
    Wizard1EnteringPage(0);
}

bool TPruvod::event(QEvent* Udalost)
{
    // The help button of the title bar.
    if (Udalost->type() == QEvent::EnterWhatsThisMode) {
        // Returning true ends the handling here, so the click opens the help topic and the event
        // goes no further.
        ZobrazNapovedu();
        return true;
    }
    return QDialog::event(Udalost);
}

void TPruvod::ZobrazNapovedu()
{
    int Kontext = 0;
    if (const QWidget* Stranka = Wizard1->currentWidget()) {
        // A page marked as skipped keeps its topic in the sign.
        Kontext = TWizard::KontextNapovedy(*Stranka);
        // The marker has to be compared before abs() changes the sign. A page carrying it counts
        // as having no topic, while a page with -1200 gives topic 1200.
        if (Kontext == TWizard::ZnackaNuly) Kontext = 0;
        Kontext = std::abs(Kontext);
    }
    // The window's own topic is the fallback. An unset property converts to 0, and then no help
    // opens.
    if (Kontext == 0) Kontext = property(TWizard::VlastnostKontextu).toInt();
    if (Kontext > 0) platform::ZobrazTemaNapovedy(QString::number(Kontext));
}

void TPruvod::Wizard1EnteringPage(int CurrentPage)
{
    // The table pages below read members of VstData while building the arguments, before
    // UkazVstupniData can test the pointer, so the null check has to stand here. It covers only
    // pages 1 to 5; the later ones do not use the input window.
    if (!VstData && CurrentPage >= StrGrafPodklady && CurrentPage <= StrDilyKN) return;
    switch (CurrentPage) {
    case StrGrafPodklady:
        UkazVstupniData(TVstData::StranaGrafPodkl);
        break;
    case StrPopPole:
        UkazVstupniData(TVstData::StranaPopPol);
        break;
    case StrDosavadni:
        // The existing parcels, the new state and the parts share one page of the input window;
        // only the table that gets the focus differs.
        UkazVstupniData(TVstData::StranaParcely, VstData->GridPuvParc);
        break;
    case StrNovy:
        UkazVstupniData(TVstData::StranaParcely, VstData->GridNovParc);
        break;
    case StrDilyKN:
        UkazVstupniData(TVstData::StranaParcely, VstData->GridDilParc);
        break;
    case StrTisk:
        UkazVysledky();
        break;
    case StrZPMZ:
        OtevriZPMZ();
        break;
    case StrZadost:
        OtevriZadost();
        break;
    // The introduction and the computing step end up here. Entering the computing page starts
    // nothing; the computation waits for its button.
    default:
        break;
    }
}

void TPruvod::UkazVstupniData(int Strana, TBrowseGrid* Grid)
{
    if (!VstData) return;
    // The window is shown before its page is chosen and the table focused. It is not activated
    // from here, so setFocus only decides which widget will have the focus once the user turns to
    // that window.
    VstData->UkazOkno();
    VstData->UkazStranu(Strana);
    // The grid is the input window's focus; the guide keeps the keyboard until the user turns to it.
    if (Grid) Grid->setFocus(Qt::OtherFocusReason);
}

void TPruvod::NaGridu(void (TBrowseGrid::*Operace)())
{
    if (!VstData) return;
    // The grid the input window's focus is in, else the existing parcels of this page; asked
    // before the tables come forward, which moves a focus left on another page.
    TBrowseGrid* Grid = nullptr;
    // focusWidget() still names the widget last focused in that window while the guide has the
    // keyboard. The walk goes up through the parents, so focus in a cell editor inside GridNovParc
    // finds GridNovParc. It stops at the nearest grid, even one outside TabParcely, which is then
    // not used.
    for (QWidget* w = VstData->window()->focusWidget(); w && w != VstData; w = w->parentWidget())
        if (auto* g = qobject_cast<TBrowseGrid*>(w)) {
            if (VstData->TabParcely->isAncestorOf(g)) Grid = g;
            break;
        }
    // Reached when nothing has the focus, when it is outside any grid, or when its grid belongs to
    // another page.
    if (!Grid) Grid = VstData->GridPuvParc;
    UkazVstupniData(TVstData::StranaParcely);
    // The page was shown without a grid argument, so the focus is set here to the table found
    // above. The window is then activated before the operation runs, so that the user can go on
    // typing in the row.
    Grid->setFocus(Qt::OtherFocusReason);
    VstData->window()->activateWindow();
    (Grid->*Operace)();
}

void TPruvod::UkazVysledky()
{
    // Without a results window nothing happens, and entering the print page leaves the screen as
    // it was.
    if (!Vysledky) return;
    Vysledky->UkazOkno();
    Vysledky->PageControl->setFocus(Qt::OtherFocusReason);
}
