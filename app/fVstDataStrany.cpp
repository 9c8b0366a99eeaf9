// The pages of the input-data window and the aids of its descriptive field.

#include "app/fVstData.h"
#include "app/LogoVyhotovitele.h"

#include "app/OknaMdi.h"
#include "app/PopisovePole.h"
#include "document/Sdilene.h"
#include "document/ui/BrowseGrid.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The purposes of a plan that the box can compose: the ready purposes of the combo together
// with the purposes of a geometric plan that the cadastral decree lists.
const char16_t* const UcelyGP[] = {
    u"změnu hranice katastrálního území",
    u"rozdělení pozemku",
    u"změnu hranice pozemku",
    u"vyznačení budovy",
    u"vyznačení změny vnějšího obvodu budovy",
    u"vyznačení vodního díla",
    u"vyznačení změny obvodu vodního díla",
    u"určení hranic pozemků při pozemkových úpravách",
    u"doplnění souboru geodetických informací o pozemek dosud evidovaný zjednodušeným způsobem",
    u"opravu geometrického a polohového určení nemovitosti",
    u"upřesnění údajů o parcele podle přídělového řízení",
    u"průběh vytyčené hranice pozemků",
    u"průběh vlastníky upřesněné hranice pozemků",
    u"průběh hranice určené soudem",
    u"vymezení rozsahu věcného břemene k části pozemku",
};

// The wording is also the value: choosing an item copies its text unchanged into Pro. Editing a
// line here therefore changes what gets written into the plan, and the order here is the order in
// the combo.
const char16_t* const PripraveneUcely[] = {
    u"rozdělení pozemku",
    u"změnu hranice pozemku",
    u"vyznačení budovy v katastru",
    u"vyznačení změny vnějšího obvodu budovy",
    u"vymezení rozsahu věcného břemene",
    u"doplnění souboru geodetických informací o pozemek dosud evidovaný zjednodušeným způsobem",
    u"průběh vytyčené hranice pozemků",
    u"průběh vlastníky upřesněné hranice pozemků",
    u"opravu geometrického a polohového určení nemovitosti",
};

// Both scale combos, for KN and for the earlier registers, are filled from this one list, so an
// item has the same position in each.
const char16_t* const Meritka[] = {u"1:1000 (KK6)", u"1:1250 (KK6)", u"1:1440 (KK7)", u"1:2000 (KK7)",
                                   u"1:2500 (KK7)", u"1:2880 (KK8)", u"1:5000 (KK8)"};

// Adjacent literals are joined with nothing between them, so each piece but the last has to end
// with its own space.
const QString TextZpresneni = QStringLiteral(
    "Zpřesnění geometrického a polohového určení pozemků podle §50 odst.1 písm. a) katastrálního zákona "
    "navržené v tomto geometrickém plánu lze v katastru nemovitostí provést jen na základě souhlasného "
    "prohlášení.");

QString TextBPEJ()
{
    // Composed on each click instead of being kept as a constant, because the address in the
    // middle comes from a function call.
    return QStringLiteral(
               "Údaje o BPEJ k parcelám nového stavu dle tohoto geometrického plánu budou převzaty z "
               "RÚIAN a jsou po dobu do příslušného zápisu do katastru dostupné v aplikaci Nahlížení "
               "do KN na adrese ") +
           AdresaNahlizeniDoKN() + QStringLiteral(" v části Informace z katastrálního území.");
}

// A button whose command the window does not offer stands in its place, disabled.
void vypnute(QPushButton* Tlacitko)
{
    Tlacitko->setEnabled(false);
}

} // namespace

// ---------------------------------------------------------------- the parcel page

void TVstData::VytvorStranuParcely()
{
    // Three horizontal splitters stand one above another inside a vertical one, and each holds two
    // panels with a grid. The grid and panel pointers set here are what the drag wiring works
    // with, so this has to run before PripojPretahovani.
    TabParcely = new QWidget(PageControl);
    TabParcely->setObjectName(QStringLiteral("TabParcely"));
    PageControl->addTab(PosuvnyObsah(TabParcely), QStringLiteral("&0 - Parcely  "));

    // The grid and the label come back through the reference parameters, the panel itself as the
    // result. The layout must stay a QVBoxLayout, because PripojPretahovani casts to that type
    // when it adds the hints.
    const auto panel = [](QWidget* parent, const char* Jmeno, const QString& Titulek, const char* JmenoGridu,
                          TBrowseGrid*& Grid, QLabel*& Label) {
        auto* p = new QWidget(parent);
        p->setObjectName(QLatin1String(Jmeno));
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        Grid = new TBrowseGrid(p);
        Grid->setObjectName(QLatin1String(JmenoGridu));
        Label = new QLabel(Titulek, p);
        // The buddy makes the mnemonic in the title work: the "&1" in the first title lets Alt+1
        // move the focus to its grid.
        Label->setBuddy(Grid);
        Label->setAutoFillBackground(true);
        Label->setContentsMargins(2, 3, 2, 3);
        QFont tucne = Label->font();
        tucne.setBold(true);
        Label->setFont(tucne);
        l->addWidget(Label);
        // Only the grid has a stretch factor, so it takes the spare height. A hint shown below it
        // during a drag takes its room from the grid.
        l->addWidget(Grid, 1);
        return p;
    };
    const auto splitter = [](Qt::Orientation Smer, QWidget* parent, const char* Jmeno) {
        auto* s = new QSplitter(Smer, parent);
        s->setObjectName(QLatin1String(Jmeno));
        // Keeps a panel from being dragged down to nothing, where its grid would be hard to find
        // again.
        s->setChildrenCollapsible(false);
        return s;
    };

    // A splitter takes in every widget created as its child, in the order of creation. No
    // addWidget call is needed, but the order of the following lines decides which row is on top
    // and which panel is on the left.
    SplitterVert = splitter(Qt::Vertical, TabParcely, "SplitterVert");
    SplitterPuvNov = splitter(Qt::Horizontal, SplitterVert, "SplitterPuvNov");
    SplitterDilKNPoz = splitter(Qt::Horizontal, SplitterVert, "SplitterDilKNPoz");
    SplitterPoz = splitter(Qt::Horizontal, SplitterVert, "SplitterPoz");
    // These are second pointers to the same three splitters, not separate widgets.
    PanelPuvNov = SplitterPuvNov;
    PanelDilKNPoz = SplitterDilKNPoz;
    PanelPoz = SplitterPoz;
    // Replaces the object names given at creation. From here on a search by name finds the
    // splitter as PanelPuvNov and no longer as SplitterPuvNov, and the same goes for the other
    // two.
    PanelPuvNov->setObjectName(QStringLiteral("PanelPuvNov"));
    PanelDilKNPoz->setObjectName(QStringLiteral("PanelDilKNPoz"));
    PanelPoz->setObjectName(QStringLiteral("PanelPoz"));

    PanelPuvParc = panel(SplitterPuvNov, "PanelPuvParc", QStringLiteral("  &1 - Dosavadní stav"),
                         "GridPuvParc", GridPuvParc, LabelPuvParc);
    PanelNovParc = panel(SplitterPuvNov, "PanelNovParc", QStringLiteral("  &2 - Nový stav"), "GridNovParc",
                         GridNovParc, LabelNovParc);
    PanelDilParc = panel(SplitterDilKNPoz, "PanelDilParc", QStringLiteral("  &3 - Díly parcel KN"),
                         "GridDilParc", GridDilParc, LabelDilParc);
    PanelSouParc = panel(SplitterDilKNPoz, "PanelSouParc", QStringLiteral("  &4 - Soubory dílů parcel KN"),
                         "GridSouParc", GridSouParc, LabelSouParc);
    PanelDilPozParc = panel(SplitterPoz, "PanelDilPozParc", QStringLiteral("  &5 - Díly parcel ZE"),
                            "GridDilPoz", GridDilPoz, LabelDilPoz);
    PanelPozParc = panel(SplitterPoz, "PanelPozParc", QStringLiteral("  &6 - Parcely ZE"), "GridPozParc",
                         GridPozParc, LabelPozParc);

    // Panels take a new size only above 100 pixels; the last of each splitter takes the rest.
    PanelPuvNov->setMinimumHeight(101);
    PanelDilKNPoz->setMinimumHeight(101);
    PanelPuvParc->setMinimumWidth(101);
    for (QSplitter* s : {SplitterPuvNov, SplitterDilKNPoz, SplitterPoz}) {
        // Factor 0 keeps the left panel at its width and factor 1 gives the change to the right
        // one. When the window grows by 200 pixels, the right panel gets them.
        s->setStretchFactor(0, 0);
        s->setStretchFactor(1, 1);
    }
    // The same rule applied to height: the two upper rows keep theirs and the bottom row with the
    // ZE grids follows the window.
    SplitterVert->setStretchFactor(0, 0);
    SplitterVert->setStretchFactor(1, 0);
    SplitterVert->setStretchFactor(2, 1);

    auto* l = new QVBoxLayout(TabParcely);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(SplitterVert);
}

// ---------------------------------------------------------------- the descriptive field

void TVstData::VytvorStranuPopPol()
{
    const TStranaPopPol strana = PridejStranuPopPol(PageControl, QStringLiteral("&7 - Popisové pole  "));
    TabPopPol = strana.Strana;
    QWidget* const obsah = strana.Obsah;
    // Created without a parent, since it is only one part of the page. The vertical layout of the
    // page takes it over below through addLayout, and with that its ownership.
    auto* mriz = new QGridLayout;
    TStavbaPopPol stavba(*this, obsah, mriz);

    Pro = VytvorMemo("Pro", 5, 1, obsah);
    ComboBox1 = new QComboBox(obsah);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const char16_t* ucel : PripraveneUcely)
        ComboBox1->addItem(QString::fromUtf16(ucel));
    // Adding items to an empty combo selects the first one. Clearing the selection lets the
    // placeholder show and avoids suggesting a purpose that nobody chose.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setPlaceholderText(QStringLiteral("účely"));
    ComboBox1->setFixedWidth(73);
    ComboBox1->setToolTip(QStringLiteral("Připravené účely plánu"));
    // The narrow combo opens a list wide enough to read.
    ComboBox1->view()->setMinimumWidth(500);
    // The signal activated comes only from the user's choice, and also when the same item is
    // picked again, so a purpose edited by hand can be restored. The whole text of Pro is
    // replaced, not extended.
    connect(ComboBox1, &QComboBox::activated, this,
            [this](int Polozka) { Pro->setPlainText(ComboBox1->itemText(Polozka)); });
    ButtonVyber = VytvorMalyKnoflik(obsah, "ButtonVyber", QStringLiteral("Výběr účelů GP dle §78 KatV"));
    auto* ucely = new QWidget(obsah);
    auto* ucelyL = new QVBoxLayout(ucely);
    ucelyL->setContentsMargins(0, 0, 0, 0);
    ucelyL->addWidget(ComboBox1);
    ucelyL->addWidget(ButtonVyber);
    ucelyL->addStretch();
    stavba.Radek(stavba.Popisek(QStringLiteral("GEOMETRICKÝ PLÁN pro"), Pro), Pro, ucely);

    stavba.Zhotovitel();
    // LogoVyber has to point to its button by now, so this line must stay after the call that
    // builds the contractor's rows.
    connect(LogoVyber, &QPushButton::clicked, this, &TVstData::VyberLoga);
    stavba.Uzemi();
    stavba.Overil(&ButtonOveril);
    stavba.Potvrdil(&ButtonPotvrdil);
    stavba.Hranice(QStringLiteral("&Hranice označeny:"));

    btImportZPX = VytvorTlacitko(QStringLiteral("načíst z .ZPX..."), obsah, "btImportZPX");
    btImportZPX->setToolTip(QStringLiteral("načte číslo zakázky a KÚ z Zarn .zpx "));
    vypnute(btImportZPX);
    VychoziPopPol = VytvorTlacitko(QStringLiteral("Výchozí"), obsah, "VychoziPopPol");
    connect(VychoziPopPol, &QPushButton::clicked, this, [this] { UlozVychozi(StranaPopPol); });

    auto* dole = new QHBoxLayout;
    dole->addWidget(btImportZPX);
    dole->addStretch();
    dole->addWidget(VychoziPopPol);
    auto* svisle = new QVBoxLayout(obsah);
    svisle->addLayout(mriz);
    svisle->addLayout(dole);
    svisle->addStretch();
    // Stops the fields from growing without limit in a wide window.
    obsah->setMaximumWidth(980);

    // The purposes box, hidden until "..." beside the purpose shows it over the page.
    GroupBoxVyber = new QGroupBox(QStringLiteral(" výběr účelů GP dle §78 KatV "), TabPopPol);
    GroupBoxVyber->setObjectName(QStringLiteral("GroupBoxVyber"));
    // A child widget does not paint its background by default, so without this the fields beneath
    // would show through between the check boxes.
    GroupBoxVyber->setAutoFillBackground(true);
    // It floats over the page: a shadow sets it apart from the fields beneath.
    auto* stin = new QGraphicsDropShadowEffect(GroupBoxVyber);
    stin->setBlurRadius(16);
    stin->setOffset(3, 3);
    GroupBoxVyber->setGraphicsEffect(stin);
    auto* vyber = new QVBoxLayout(GroupBoxVyber);
    // The order of the list becomes the order of the boxes and of UcelyVyber, and so the order of
    // the purposes in the composed text. An ampersand in a purpose would turn into a mnemonic and
    // reach Pro as well, since the text is read back from the box.
    for (const char16_t* ucel : UcelyGP) {
        auto* box = new QCheckBox(QString::fromUtf16(ucel), GroupBoxVyber);
        vyber->addWidget(box);
        UcelyVyber.append(box);
    }
    ButtonVyberOK = VytvorTlacitko(QStringLiteral("&OK"), GroupBoxVyber, "ButtonVyberOK");
    ButtonVyberStorno = VytvorTlacitko(QStringLiteral("Storno"), GroupBoxVyber, "ButtonVyberStorno");
    auto* knofliky = new QHBoxLayout;
    knofliky->addStretch();
    knofliky->addWidget(ButtonVyberOK);
    knofliky->addWidget(ButtonVyberStorno);
    vyber->addLayout(knofliky);
    GroupBoxVyber->adjustSize();
    connect(ButtonVyber, &QPushButton::clicked, this, [this] {
        // The box belongs to no layout, so nobody else sizes it. It is fitted to its contents at
        // each opening, and raise() puts it above its sibling widgets on the page.
        GroupBoxVyber->adjustSize();
        GroupBoxVyber->show();
        GroupBoxVyber->raise();
    });
    connect(ButtonVyberOK, &QPushButton::clicked, this, &TVstData::PotvrdVyber);
    // Cancelling only hides the box. The ticks stay as they were left, and Pro keeps its text.
    connect(ButtonVyberStorno, &QPushButton::clicked, GroupBoxVyber, &QWidget::hide);
}

void TVstData::PotvrdVyber()
{
    GroupBoxVyber->hide();
    QStringList vybrane;
    // Goes through the boxes in list order, not in the order of ticking. Ticking "změnu hranice
    // pozemku" first and "rozdělení pozemku" second still gives "rozdělení pozemku, změnu hranice
    // pozemku".
    for (const QCheckBox* box : std::as_const(UcelyVyber))
        if (box->isChecked()) vybrane.append(box->text());
    // Overwrites whatever Pro held, including text typed by hand. With nothing ticked the joined
    // text is empty and so Pro is emptied.
    Pro->setPlainText(vybrane.join(QStringLiteral(", ")));
}

// The leading colons in the body are needed: inside the class the plain name finds this method,
// which takes no arguments, and hides the free function that draws the logo of the contractor in
// Vyhotovitel.
void TVstData::ZobrazLogo()
{
    ::ZobrazLogo(*Vyhotovitel, *LogoImage);
}

void TVstData::VyberLoga()
{
    // The logo is drawn again only if the choice reports success; otherwise the displayed one
    // stays.
    if (VyberLogo(*Vyhotovitel, this)) ZobrazLogo();
}

// ---------------------------------------------------------------- the settings page

void TVstData::VytvorStranuGrafPodkl()
{
    TabGrafPodkl = new QWidget(PageControl);
    TabGrafPodkl->setObjectName(QStringLiteral("TabGrafPodkl"));
    PageControl->addTab(PosuvnyObsah(TabGrafPodkl), QStringLiteral("&8 - Nastavení  "));

    // The first scale is selected from the start, because the first item added to an empty combo
    // becomes the current one. The width follows the longest item.
    const auto meritko = [this](const char* Jmeno) {
        auto* c = new QComboBox(TabGrafPodkl);
        c->setObjectName(QLatin1String(Jmeno));
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        for (const char16_t* m : Meritka)
            c->addItem(QString::fromUtf16(m));
        return c;
    };
    const auto listMapy = [this](const char* Jmeno) {
        QLineEdit* e = VytvorEdit(TabGrafPodkl, Jmeno, 0);
        // Up to five characters can be entered. The width is measured as six zeros in the field's
        // own font plus 14 pixels, so it follows the font and a full number fits.
        e->setMaxLength(5);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 14);
        return e;
    };

    auto* kn = new QGroupBox(QStringLiteral(" Parcely KN "), TabGrafPodkl);
    MeritkoKN = meritko("MeritkoKN");
    GlobCisloLM = listMapy("GlobCisloLM");
    RezimDKM = new QCheckBox(QStringLiteral("režim &DKM, KMD - výměry určovány 1x"), kn);
    RezimDKM->setObjectName(QStringLiteral("RezimDKM"));
    VyrovDily = new QCheckBox(QStringLiteral("&vyrovnávat číselné díly na novou číselnou výměru"), kn);
    VyrovDily->setObjectName(QStringLiteral("VyrovDily"));
    auto* knL = new QFormLayout(kn);
    // Keeps the fields at their natural width instead of stretching them across the group.
    knL->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The combo and the edit were created as children of the page. Adding them to the layout of
    // the group box moves them under that box, which then owns them.
    knL->addRow(VytvorPopisek(QStringLiteral(" &Měřítko: "), MeritkoKN, kn), MeritkoKN);
    knL->addRow(VytvorPopisek(QStringLiteral("Zkrácené číslo &LM:"), GlobCisloLM, kn), GlobCisloLM);
    knL->addRow(RezimDKM);
    knL->addRow(VyrovDily);

    auto* pk = new QGroupBox(QStringLiteral(" Parcely dřívějších pozemkových evidencí "), TabGrafPodkl);
    MeritkoPK = meritko("MeritkoPK");
    GlobCisloLMPoz = listMapy("GlobCisloLMPoz");
    auto* pkL = new QFormLayout(pk);
    pkL->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The mnemonic is on another letter than in the KN group, T instead of M, so that each
    // shortcut leads to one field. The sheet number below has none, as L is already used above.
    pkL->addRow(VytvorPopisek(QStringLiteral(" Měří&tko: "), MeritkoPK, pk), MeritkoPK);
    pkL->addRow(VytvorPopisek(QStringLiteral("Zkrácené číslo LM:"), GlobCisloLMPoz, pk), GlobCisloLMPoz);

    // After a job file is read, NactiData copies this state into JeStavebniPrvni, so the page has
    // to be built before the first file is opened.
    cbStavebniPrvni = new QCheckBox(QStringLiteral("stavební řadit před pozemkovými"), TabGrafPodkl);
    cbStavebniPrvni->setObjectName(QStringLiteral("cbStavebniPrvni"));
    VychoziGraf = VytvorTlacitko(QStringLiteral("Výchozí"), TabGrafPodkl, "VychoziGraf");
    // The argument tells UlozVychozi which page's values to store as defaults; the same command
    // serves the buttons of the other pages with their own constants.
    connect(VychoziGraf, &QPushButton::clicked, this, [this] { UlozVychozi(StranaGrafPodkl); });

    auto* sloupec = new QVBoxLayout;
    sloupec->addWidget(kn);
    sloupec->addWidget(pk);
    sloupec->addWidget(cbStavebniPrvni);
    sloupec->addWidget(VychoziGraf, 0, Qt::AlignRight);
    sloupec->addStretch();
    auto* l = new QHBoxLayout(TabGrafPodkl);
    // The column stands beside a stretch, so the groups stay at the left and a wider window only
    // adds empty space.
    l->addLayout(sloupec);
    l->addStretch();
}

// ---------------------------------------------------------------- the texts page

void TVstData::VytvorStranuGenTexty()
{
    TabGenTexty = new QWidget(PageControl);
    TabGenTexty->setObjectName(QStringLiteral("TabGenTexty"));
    PageControl->addTab(PosuvnyObsah(TabGenTexty), QStringLiteral("&9 - Texty  "));
    auto* l = new QVBoxLayout(TabGenTexty);
    // Each call adds a label and its field to the layout at once, so the order of the calls below
    // is the order on the page. The layout has to exist before the first call.
    const auto memo = [&](const char* Jmeno, const QString& Titulek) {
        auto* m = new QPlainTextEdit(TabGenTexty);
        m->setObjectName(QLatin1String(Jmeno));
        // Tab moves on to the next field instead of writing a tab character into the text.
        m->setTabChangesFocus(true);
        l->addWidget(VytvorPopisek(Titulek, m, TabGenTexty));
        // The four fields have the same stretch factor and share the free height equally, while
        // the labels keep their own.
        l->addWidget(m, 1);
        return m;
    };
    VypocetZac = memo("VypocetZac", QStringLiteral("&Začátek výpočtu výměr:"));
    VypocetKon = memo("VypocetKon", QStringLiteral("&Konec výpočtu výměr:"));
    VykazPredPopPol = memo("VykazPredPopPol", QStringLiteral("Kone&c výkazu výměr, nad popisovým polem:"));
    VykazKonForm = memo("VykazKonForm", QStringLiteral("K&onec výkazu výměr, pod formulářem:"));

    ButtonZpresneni =
        VytvorTlacitko(QStringLiteral("Vyplnit text \"Zpřesnění geometrického a polohového určení ...\""),
                       TabGenTexty, "ButtonZpresneni");
    // The text is added as a new paragraph after what the field holds, so nothing typed is lost,
    // but a second click adds it a second time. Both fill buttons write into VykazPredPopPol.
    connect(ButtonZpresneni, &QPushButton::clicked, this,
            [this] { VykazPredPopPol->appendPlainText(TextZpresneni); });
    ButtonBPEJ = VytvorTlacitko(QStringLiteral("Vyplnit text \"Údaje o BPEJ k parcelám nového stavu ...\""),
                                TabGenTexty, "ButtonBPEJ");
    // The sentence is built at the moment of the click and goes to the end of the same field,
    // below the other text if that was inserted first.
    connect(ButtonBPEJ, &QPushButton::clicked, this,
            [this] { VykazPredPopPol->appendPlainText(TextBPEJ()); });
    VychoziTexty = VytvorTlacitko(QStringLiteral("Výchozí"), TabGenTexty, "VychoziTexty");
    connect(VychoziTexty, &QPushButton::clicked, this, [this] { UlozVychozi(StranaGenTexty); });
    auto* dole = new QHBoxLayout;
    dole->addWidget(ButtonZpresneni);
    dole->addWidget(ButtonBPEJ);
    dole->addStretch();
    dole->addWidget(VychoziTexty);
    l->addLayout(dole);
}
