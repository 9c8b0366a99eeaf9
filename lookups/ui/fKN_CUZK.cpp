/*
 * Looks parcels up either through the web query m_knq or in the VFK database of DM3, and gathers
 * them in m_Seznam to be read, printed or imported into the job. Zobraz picks the path by source,
 * both paths end in Listuj, and ObnovSeznam rebuilds the visible list from m_Seznam. The area,
 * numbering and source choices live in shared globals, which UpdateFormulare copies into the
 * controls. Other code reaches the window through callbacks that are registered in the constructor
 * and withdrawn in the destructor. DM3 is shared too, so its restrictions are lifted after a
 * lookup.
 */
#include "lookups/ui/fKN_CUZK.h"

#include "app/VolbaSouboru.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/RizeniPM.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/ui/NastaveniOkna.h"
#include "lookups/CteniStranky.h"
#include "lookups/DM3.h"
#include "lookups/OknoNahlizeni.h"
#include "lookups/StavNahlizeni.h"
#include "lookups/ui/fNastaveniObecne.h"
#include "platform/BusyBox.h"
#include "platform/MessageBox.h"
#include "platform/Napoveda.h"
#include "platform/PrivateFolder.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Tiskarna.h"
#include "results/SouborVysledku.h"
#include "results/ui/fParVysl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include <exception>

namespace {

// Passed as text to the help when the help key is pressed in this window.
constexpr int TemaNapovedy = 1900;
// The area's name and its code are both stored under the key KU, so they need separate sections.
constexpr char SekceNahliz[] = "Nahliz";
constexpr char SekceNahlizID[] = "NahlizID";
constexpr char SekceVFK[] = "VFK";
const QString ZpravaOtevriVFK = QStringLiteral("Nejprve otevřete soubor VFK");
// Compared with a parcel's typ and also used as the type condition in DotazVFK, so both must use
// this spelling.
const QString TypPKN = QStringLiteral("PKN");

// The area box, which also tells when its drop-down list has closed.
class TComboBoxKU final : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // The window's destructor empties this, because the box is destroyed after the window's own
    // members.
    std::function<void()> PoZavreni;
    void hidePopup() override
    {
        // The list is closed first, so the callback already finds the box in its final state.
        QComboBox::hidePopup();
        if (PoZavreni) PoZavreni();
    }
};

// A lookup shows the busy box while it runs; it is hidden again however the lookup ends.
class TZaneprazdneni
{
public:
    // StavebniParcelaAtributyPrvku, when given, is cleared at the end.
    explicit TZaneprazdneni(bool* StavebniParcelaAtributyPrvku = nullptr)
        : m_Atributy(StavebniParcelaAtributyPrvku)
    {}
    // Runs on early returns as well, so the building mark of one lookup does not carry over into
    // the next.
    ~TZaneprazdneni()
    {
        if (platform::BusyBox* Box = platform::busyBox()) Box->hideBusy();
        if (m_Atributy) *m_Atributy = false;
    }
    // A copy would hide the box and clear the flag a second time, too early.
    TZaneprazdneni(const TZaneprazdneni&) = delete;
    TZaneprazdneni& operator=(const TZaneprazdneni&) = delete;
    // Separate from the constructor: the guard can stand before the input checks, and the box
    // appears once the real work starts.
    static void Ukaz(const QString& Text)
    {
        if (platform::BusyBox* Box = platform::busyBox()) Box->showBusy(Text);
    }

private:
    bool* m_Atributy;
};

// The codes of the ZE sources in the VFK database, in the order of the source list.
constexpr int KodyZdrojeZE[] = {3, 4, 6};

} // namespace

TFormKN_CUZK::TFormKN_CUZK(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormKN_CUZK"));
    setWindowTitle(QStringLiteral("Nahlížení do KN"));
    setMinimumSize(603, 603);
    // The controls must exist before Propoj connects them and before CtiINI writes the stored area
    // and window position into them.
    VytvorOvladaci();
    Propoj();

    AktZdrojZE = 1;
    AktDruhCislovani = 1;
    try {
        CtiINI(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        // Unreadable settings are reported, and the window still opens with its defaults.
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    Memo->clear();
    m_knq = std::make_unique<TKNQueryZarnEdge>();
    // The library's pages stay in the program's private folder.
    m_knq->SetTmpPath(platform::privateFolder());
    m_StavebniParcelaAtributyPrvku = false;
    m_knq->NewHTTPRequest1();

    // Registers what others may ask of the window: refresh the inputs, hide, and save or read the
    // settings under a given name. The callbacks hold this pointer, so the destructor has to
    // withdraw them.
    NastavOknoNahlizeni({[this] { UpdateFormulare(); },
                         [this] {
                             if (isVisible()) hide();
                         },
                         [this](const QString& Jmeno) { UlozINI(Jmeno); },
                         [this](const QString& Jmeno) { CtiINI(Jmeno); }});
}

TFormKN_CUZK::~TFormKN_CUZK()
{
    // Withdrawn first, so that no outside call enters a window that is being taken down.
    NastavOknoNahlizeni({});
    // The controls, freed after this, must not call back into the window.
    static_cast<TComboBoxKU*>(ComboBoxKU)->PoZavreni = nullptr;
    for (QObject* Ovladac : findChildren<QObject*>())
        Ovladac->disconnect(this);
    UlozINI(RegistrNastaveni());
    // The results window is gone by now: the per-document settings beside the job are written
    // here, the layout settings first as the results window writes them.
    if (GlobSoubor && GlobSoubor->Jmeno != NoNameKvz) {
        // The job's settings file has the job's path and name with the extension .ini.
        const QString Ini = ZmenPriponu(GlobSoubor->Dir + GlobSoubor->Jmeno, QStringLiteral(".ini"));
        // A failure of the layout settings is reported and does not stop this window's own
        // settings below.
        try {
            if (ParVysl) ParVysl->UlozINI(Ini);
        } catch (const platform::SettingsError& Chyba) {
            ZobrazChybu(QString::fromUtf8(Chyba.what()));
        }
        UlozINI(Ini);
    }
    m_knq.reset();
    m_Seznam.Vymaz();
}

void TFormKN_CUZK::VytvorOvladaci()
{
    auto* Combo = new TComboBoxKU(this);
    // Closing the list removes the message, such as the request to choose one of several areas.
    Combo->PoZavreni = [this] { LabelChyba->clear(); };
    ComboBoxKU = Combo;
    ComboBoxKU->setObjectName(QStringLiteral("ComboBoxKU"));
    ComboBoxKU->setEditable(true);
    // Typed names are looked up, not collected in the list.
    ComboBoxKU->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxKU->setMaxVisibleItems(12);
    auto* PopisKU = new QLabel(QStringLiteral("Katastrální území:"), this);
    PopisKU->setBuddy(ComboBoxKU);

    RadioKN = new QRadioButton(QStringLiteral("Parcela katastru nemovitostí"), this);
    RadioZE = new QRadioButton(QStringLiteral("Parcela zjednodušené evidence"), this);
    RadioKN->setChecked(true);
    ComboZdrojZE = new QComboBox(this);
    // The order matters: the index is stored in AktZdrojZE and picks the entry in Zdroje and in
    // KodyZdrojeZE.
    ComboZdrojZE->addItems({QStringLiteral("Evidence nemovitostí"), QStringLiteral("Pozemkový katastr"),
                            QStringLiteral("Grafický příděl")});
    auto* SkupinaDruhu = new QGroupBox(this);
    // The layout moves the buttons under the group box, which makes them exclusive as a pair of
    // their own. This must happen before the next pair is checked, since buttons with the same
    // parent would switch each other off.
    auto* Druhy = new QGridLayout(SkupinaDruhu);
    Druhy->addWidget(RadioKN, 0, 0, 1, 2);
    Druhy->addWidget(RadioZE, 1, 0);
    Druhy->addWidget(ComboZdrojZE, 1, 1);

    RadioStavebni = new QRadioButton(QStringLiteral("Stavební"), this);
    RadioPozemkova = new QRadioButton(QStringLiteral("Pozemková"), this);
    RadioPozemkova->setChecked(true);
    auto* SkupinaCislovani = new QGroupBox(this);
    auto* Cislovani = new QHBoxLayout(SkupinaCislovani);
    Cislovani->addWidget(RadioStavebni);
    Cislovani->addWidget(RadioPozemkova);

    EditParcCislo = new QLineEdit(this);
    EditParcCislo->setObjectName(QStringLiteral("EditParcCislo"));
    auto* PopisCisla = new QLabel(QStringLiteral("Parcelní číslo:"), this);
    PopisCisla->setBuddy(EditParcCislo);
    ButtonZobrazit = new QPushButton(QStringLiteral("Zobrazit"), this);
    ButtonZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    for (QPushButton* B : {ButtonZobrazit, ButtonZavrit})
        B->setAutoDefault(false);

    RadioNahlizeni = new QRadioButton(QStringLiteral("Nahlížení do KN"), this);
    RadioVFK = new QRadioButton(QStringLiteral("VFK"), this);
    RadioNahlizeni->setChecked(true);
    auto* SkupinaZdroje = new QGroupBox(QStringLiteral(" Zdroj dat"), this);
    auto* Zdroje = new QVBoxLayout(SkupinaZdroje);
    Zdroje->addWidget(RadioNahlizeni);
    Zdroje->addWidget(RadioVFK);
    ButtonNastaveni = new QPushButton(QStringLiteral("Nastavení..."), this);
    ButtonOtevriVFK = new QPushButton(QStringLiteral("Otevři VFK..."), this);
    GroupNactiSeznam = new QGroupBox(QStringLiteral(" Načti seznam parcel "), this);
    ButtonZPX = new QPushButton(QStringLiteral(".ZPX"), GroupNactiSeznam);
    auto* NactiSeznam = new QHBoxLayout(GroupNactiSeznam);
    NactiSeznam->addWidget(ButtonZPX);

    CheckListBox = new QListWidget(this);
    CheckListBox->setObjectName(QStringLiteral("CheckListBox"));
    auto* PopisSeznamu = new QLabel(QStringLiteral("Seznam parcel:"), this);
    PopisSeznamu->setBuddy(CheckListBox);
    ButtonVse = new QPushButton(QStringLiteral("+"), this);
    ButtonNic = new QPushButton(QStringLiteral("-"), this);
    ButtonOdeber = new QPushButton(QStringLiteral("X"), this);
    ButtonSmazatVse = new QPushButton(QStringLiteral("Smazat vše"), this);
    ButtonTisk = new QPushButton(QStringLiteral("Tisk..."), this);
    ButtonImport = new QPushButton(QStringLiteral("&Import"), this);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // VratTXT's lines and the page's lines are shown in a fixed-pitch face so that columns line
    // up.
    Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    LabelChyba = new QLabel(this);
    LabelChyba->setObjectName(QStringLiteral("LabelChyba"));
    QPalette Paleta = LabelChyba->palette();
    Paleta.setColor(QPalette::WindowText, Qt::red);
    LabelChyba->setPalette(Paleta);
    QFont Tucne = LabelChyba->font();
    Tucne.setBold(true);
    LabelChyba->setFont(Tucne);

    auto* Zadani = new QGridLayout;
    Zadani->addWidget(PopisKU, 0, 0);
    Zadani->addWidget(ComboBoxKU, 0, 1);
    Zadani->addWidget(SkupinaDruhu, 1, 0, 1, 2);
    Zadani->addWidget(SkupinaCislovani, 2, 0, 1, 2);
    Zadani->addWidget(PopisCisla, 3, 0);
    Zadani->addWidget(EditParcCislo, 3, 1);
    auto* Tlacitka = new QVBoxLayout;
    Tlacitka->addWidget(ButtonZobrazit);
    Tlacitka->addWidget(ButtonZavrit);
    Tlacitka->addWidget(SkupinaZdroje);
    Tlacitka->addWidget(ButtonNastaveni);
    Tlacitka->addWidget(ButtonOtevriVFK);
    Tlacitka->addWidget(GroupNactiSeznam);
    Tlacitka->addStretch(1);
    auto* Horni = new QHBoxLayout;
    Horni->addLayout(Zadani, 1);
    Horni->addLayout(Tlacitka);

    auto* Prikazy = new QHBoxLayout;
    // These three carry a single character and would otherwise take a full button's width.
    for (QPushButton* B : {ButtonVse, ButtonNic, ButtonOdeber})
        B->setFixedWidth(B->fontMetrics().horizontalAdvance(QStringLiteral("XXXX")));
    for (QPushButton* B : {ButtonVse, ButtonNic, ButtonOdeber, ButtonSmazatVse, ButtonTisk, ButtonImport}) {
        B->setAutoDefault(false);
        Prikazy->addWidget(B);
    }
    Prikazy->addStretch(1);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addLayout(Horni);
    Rozvrzeni->addWidget(LabelChyba);
    Rozvrzeni->addWidget(PopisSeznamu);
    Rozvrzeni->addWidget(CheckListBox, 1);
    Rozvrzeni->addLayout(Prikazy);
    Rozvrzeni->addWidget(Memo, 2);
    resize(minimumSize());
}

void TFormKN_CUZK::Propoj()
{
    ComboBoxKU->lineEdit()->setObjectName(QStringLiteral("EditKU"));
    // textEdited comes from the user's typing alone. Texts set by PrevezmiKU or CtiINI therefore
    // do not erase the area code that belongs to them.
    connect(ComboBoxKU->lineEdit(), &QLineEdit::textEdited, this, &TFormKN_CUZK::ZmenaTextuKU);
    // In the web source an entry carries an area code as its data; in the VFK source its text is
    // the whole information.
    connect(ComboBoxKU, &QComboBox::activated, this, [this](int Index) {
        if (Zdroj() == 0)
            VyberKandidata(Index);
        else
            ZmenaTextuKU(ComboBoxKU->itemText(Index));
    });
    connect(EditParcCislo, &QLineEdit::textEdited, LabelChyba, &QLabel::clear);
    connect(RadioZE, &QRadioButton::toggled, this, [this](bool ZE) {
        AktParcelaZE = ZE;
        ComboZdrojZE->setEnabled(ZE);
    });
    // Index -1, an empty choice, leaves the remembered source as it was.
    connect(ComboZdrojZE, &QComboBox::currentIndexChanged, this, [](int Index) {
        if (Index >= 0) AktZdrojZE = Index;
    });
    // Here 0 is a building number and 1 a land one, unlike DruhCislovani in DotazVFK, where they
    // are 1 and 2.
    connect(RadioPozemkova, &QRadioButton::toggled, this,
            [](bool Pozemkova) { AktDruhCislovani = Pozemkova ? 1 : 0; });
    connect(ButtonZobrazit, &QPushButton::clicked, this, &TFormKN_CUZK::Zobraz);
    connect(ButtonZavrit, &QPushButton::clicked, this, &QWidget::close);
    // The two source buttons exclude each other, so this one signal covers a switch in both
    // directions.
    connect(RadioVFK, &QRadioButton::toggled, this, [this] { NastavZdroj(Zdroj()); });
    connect(ButtonNastaveni, &QPushButton::clicked, this, &TFormKN_CUZK::Nastaveni);
    connect(ButtonOtevriVFK, &QPushButton::clicked, this, &TFormKN_CUZK::OtevriVFK);
    connect(ButtonZPX, &QPushButton::clicked, this, &TFormKN_CUZK::NactiZPX);
    connect(CheckListBox, &QListWidget::currentRowChanged, this, &TFormKN_CUZK::ZobrazDetaily);
    // A click on the row that is already current changes no row, yet it should bring its details
    // back after Memo has shown something else, such as a printout.
    connect(CheckListBox, &QListWidget::itemClicked, this, &TFormKN_CUZK::ZobrazDetaily);
    // Carries a tick over to m_Seznam, which Import and Detaily read. ObnovSeznam blocks this
    // signal while it builds the rows.
    connect(CheckListBox, &QListWidget::itemChanged, this, [this](QListWidgetItem* Polozka) {
        const int Radek = CheckListBox->row(Polozka);
        if (Radek >= 0 && Radek < m_Seznam.Pocet())
            m_Seznam.NastavVybrano(Radek, Polozka->checkState() == Qt::Checked);
    });
    // The list sees a key before the window does, so Delete has to be caught on the list itself.
    CheckListBox->installEventFilter(this);
    connect(ButtonOdeber, &QPushButton::clicked, this, &TFormKN_CUZK::OdeberVybranou);
    connect(ButtonVse, &QPushButton::clicked, this, [this] {
        // The model is changed first and the rows are rebuilt from it; the current row is kept.
        m_Seznam.NastavVybranoVse(true);
        ObnovSeznam(CheckListBox->currentRow());
    });
    connect(ButtonNic, &QPushButton::clicked, this, [this] {
        m_Seznam.NastavVybranoVse(false);
        ObnovSeznam(CheckListBox->currentRow());
    });
    connect(ButtonSmazatVse, &QPushButton::clicked, this, [this] {
        m_Seznam.Vymaz();
        ObnovSeznam(-1);
    });
    connect(ButtonTisk, &QPushButton::clicked, this, &TFormKN_CUZK::Tisk);
    connect(ButtonImport, &QPushButton::clicked, this, &TFormKN_CUZK::Import);
    auto* Napoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(Napoveda, &QShortcut::activated, this,
            [] { platform::ZobrazTemaNapovedy(QString::number(TemaNapovedy)); });
}

// ---------------------------------------------------------------- inputs

void TFormKN_CUZK::UpdateFormulare()
{
    ComboBoxKU->setEditText(AktKUNazev);
    (AktParcelaZE ? RadioZE : RadioKN)->setChecked(true);
    // The value is a shared global, so it is checked against the list before use.
    if (AktZdrojZE >= 0 && AktZdrojZE < ComboZdrojZE->count()) ComboZdrojZE->setCurrentIndex(AktZdrojZE);
    (AktDruhCislovani == 0 ? RadioStavebni : RadioPozemkova)->setChecked(true);
    LabelChyba->clear();
    // Set explicitly, because toggled does not fire when the button already had this state.
    ComboZdrojZE->setEnabled(RadioZE->isChecked());
    // The focus is moved just for a visible window that still lacks an area.
    if (ComboBoxKU->currentText().isEmpty() && isVisible()) ComboBoxKU->setFocus();
}

void TFormKN_CUZK::NaplnParcelniCislo(const QString& ParcCislo, bool PrenastavitStavebni)
{
    EditParcCislo->setText(ParcCislo);
    // Marks this lookup as one for a building parcel even if neither the number nor the radio
    // button says so; the lookup's guard clears it.
    m_StavebniParcelaAtributyPrvku = PrenastavitStavebni;
    Zobraz();
}

void TFormKN_CUZK::ZmenaTextuKU(const QString& Text)
{
    if (Zdroj() == 0) {
        // The code belongs to the former name. Once it is gone, the next query sends the typed
        // text and resolves the area again.
        AktKUKod.clear();
        LabelChyba->clear();
        return;
    }
    if (DM3 && DM3->Otevreno()) DM3->OmezKUNazvem(Text);
    // A blank text is not remembered, so the last real area can still be preselected later.
    if (!Text.trimmed().isEmpty()) VFKNazevKU = Text;
}

void TFormKN_CUZK::VyberKandidata(int Index)
{
    if (Index < 0 || Index >= ComboBoxKU->count()) return;
    // Code and name are set together, since DotazNahlizeni prefers the code and the name is what
    // the user sees and the settings keep.
    AktKUKod = ComboBoxKU->itemData(Index).toString();
    AktKUNazev = ComboBoxKU->itemText(Index);
}

// The first area the query resolved becomes the current one.
void TFormKN_CUZK::PrevezmiKU()
{
    ComboBoxKU->clear();
    if (m_knq->KUList().isEmpty()) return;
    const TKU& KU = m_knq->KUList().first();
    AktKUNazev = KU.KU();
    // Setting the text from code does not fire textEdited, so ZmenaTextuKU does not run and cannot
    // clear the code.
    ComboBoxKU->setEditText(AktKUNazev);
    AktKUKod = KU.ID();
}

// ---------------------------------------------------------------- lookups

void TFormKN_CUZK::Zobraz()
{
    if (Zdroj() == 0)
        DotazNahlizeni();
    else
        DotazVFK();
}

// Checks the inputs, runs one web query and turns its result into either listed parcels or a
// message with the focus on the input to correct.
void TFormKN_CUZK::DotazNahlizeni()
{
    LabelChyba->clear();
    // Stands before the checks, so that the building mark is cleared even when an input is
    // refused.
    const TZaneprazdneni Konec(&m_StavebniParcelaAtributyPrvku);
    m_Cislo = RozeberParcelniCislo(EditParcCislo->text());
    const bool PrazdneCislo = EditParcCislo->text().trimmed().isEmpty();

    // Without an area code the query also resolves the area typed.
    if (!m_Cislo.Platne && !AktKUKod.isEmpty()) {
        EditParcCislo->setFocus();
        LabelChyba->setText(PrazdneCislo ? QStringLiteral("Parcelní číslo musí být zadáno")
                                         : QStringLiteral("Chyba v zadání parcelního čísla"));
        return;
    }
    // A known code names the area exactly; the typed text is used when there is none.
    const QString Uzemi = AktKUKod.isEmpty() ? ComboBoxKU->currentText() : AktKUKod;
    // One character is refused and two are enough; the message names the same limit.
    if (Uzemi.size() < 2) {
        ComboBoxKU->lineEdit()->selectAll();
        ComboBoxKU->setFocus();
        LabelChyba->setText(QStringLiteral("Zadání k.ú. musí mít min. 2 znaky"));
        return;
    }
    const TTypParcely Typ = RadioKN->isChecked() ? TTypParcely::tpPKN : TTypParcely::tpPZE;
    // In the order of ComboZdrojZE: index 1 gives pozKatastr, and no choice gives zeUndef.
    constexpr TTypZE Zdroje[] = {TTypZE::evNemov, TTypZE::pozKatastr, TTypZE::grafPridel};
    const int IndexZdroje = ComboZdrojZE->currentIndex();
    const TTypZE ZdrojZE = IndexZdroje >= 0 && IndexZdroje < 3 ? Zdroje[IndexZdroje] : TTypZE::zeUndef;
    // One of three signs is enough: the radio button, a building mark in the typed number, or the
    // caller's flag.
    const bool Stavebni = RadioStavebni->isChecked() || m_Cislo.Stavebni || m_StavebniParcelaAtributyPrvku;

    TZaneprazdneni::Ukaz(QStringLiteral("Probíhá načtení dat z internetu..."));
    if (FormNastaveniObecne) FormNastaveniObecne->NastavParam();
    const TQueryResult Vysledek =
        m_knq->Query(Uzemi, Typ, ZdrojZE, Stavebni ? TDruhCislovani::dcStavebni : TDruhCislovani::dcPozemkova,
                     m_Cislo.Citatel, m_Cislo.Jmenovatel);
    switch (Vysledek) {
    case TQueryResult::qrOK: {
        // Assumed before reading: CtiStranku changes it when it can tell the type, and a page that
        // throws earlier leaves it true, so no links are followed.
        m_BylaPKN = true;
        PrevezmiKU();
        LabelChyba->clear();
        if (FormNastaveniObecne && FormNastaveniObecne->CheckBoxBrowser->isChecked()) m_knq->Display();
        Memo->clear();
        // The links are kept from this first page. Those of the pages followed below are not used,
        // so the search goes one level deep.
        const QStringList Odkazy = CtiStranku(m_knq->OutFName());
        // A ZE parcel's page links to the pages of its parts and of its KN parcel.
        if (!m_BylaPKN)
            for (const QString& Odkaz : OdkazyKNasledovani(Odkazy, m_knq->ServerName()))
                if (m_knq->QueryAdr(Odkaz) == TQueryResult::qrOK) {
                    Memo->clear();
                    CtiStranku(m_knq->OutFName());
                }
        // The number is left selected, ready to be typed over by the next one.
        EditParcCislo->setFocus();
        EditParcCislo->selectAll();
        break;
    }
    case TQueryResult::qrSpatnyKontrolniKod:
        ButtonZobrazit->setFocus();
        LabelChyba->setText(QStringLiteral("Špatný kontrolní kód"));
        break;
    case TQueryResult::qrParcelaNenalezena:
        EditParcCislo->setFocus();
        // The area was resolved although the parcel was not, so its name and code are kept for the
        // next attempt.
        PrevezmiKU();
        // An empty number gets this far when no area code was known; the query then served to
        // resolve the area.
        LabelChyba->setText(PrazdneCislo ? QStringLiteral("Parcelní číslo musí být zadáno")
                                         : QStringLiteral("Parcela nenalezena"));
        break;
    case TQueryResult::qrKUnenalezeno:
        ComboBoxKU->lineEdit()->selectAll();
        ComboBoxKU->setFocus();
        LabelChyba->setText(QStringLiteral("Katastrální území nenalezeno"));
        break;
    case TQueryResult::qrKUmoznosti:
        ComboBoxKU->clear();
        // Several areas match. The code goes into the item's data, from where VyberKandidata takes
        // it.
        for (const TKU& KU : m_knq->KUList())
            ComboBoxKU->addItem(KU.KU(), KU.ID());
        if (ComboBoxKU->count() > 0) {
            ComboBoxKU->setCurrentIndex(0);
            // Setting the index from code does not fire activated, so the first candidate is taken
            // over here; it holds if the user just closes the list.
            VyberKandidata(0);
            ComboBoxKU->showPopup();
        }
        // Written after the list has opened; closing the list erases it through PoZavreni.
        LabelChyba->setText(QStringLiteral("Vyberte si požadované k.ú."));
        break;
    case TQueryResult::qrHttpError:
        ZobrazChybu(ZpravaNelzePripojit(m_knq->ServerName()));
        break;
    case TQueryResult::qrSaveError:
        ZobrazChybu(QStringLiteral("Nepodařilo se uložit pracovní soubor."));
        break;
    // These two results leave the window as it is, without a message.
    case TQueryResult::qrCancel:
    case TQueryResult::qrNeznamaChyba:
        break;
    }
}

// Reads one saved page, lists the parcel found in it and returns the page's links. It also sets
// m_BylaPKN, by which the caller decides whether to follow them.
QStringList TFormKN_CUZK::CtiStranku(const QString& Soubor)
{
    // A page that cannot be read or parsed adds nothing, and says nothing.
    try {
        TCteniStranky Cteni(m_knq->ServerName());
        if (!Cteni.Cti(Soubor)) {
            // With no links returned, the caller has nothing to follow.
            m_BylaPKN = false;
            return {};
        }
        // The page's own lines are shown first; once Listuj accepts the parcel, its details
        // replace them.
        Memo->setPlainText(Cteni.Radky().join(QLatin1Char('\n')));
        std::unique_ptr<TNahlParc> Parcela = ZpracujStranku(Cteni.Radky());
        // The type is read before Listuj takes the parcel over, after which the pointer is empty.
        m_BylaPKN = Parcela && Parcela->typ == TypPKN;
        if (Parcela)
            Listuj(std::move(Parcela));
        else
            Memo->clear();
        return Cteni.Odkazy();
    } catch (const std::exception&) {
        return {};
    }
}

bool TFormKN_CUZK::OtevriDatabazi()
{
    // Opens the database just when it is not open yet; false also covers a missing data module.
    return DM3 && (DM3->Otevreno() || DM3->Otevri());
}

// Restricts DM3 to the area and number typed, lists what it finds and lifts the restrictions
// again.
void TFormKN_CUZK::DotazVFK()
{
    if (!OtevriDatabazi()) {
        ZobrazChybu(ZpravaOtevriVFK);
        return;
    }
    LabelChyba->clear();
    const TZaneprazdneni Konec(&m_StavebniParcelaAtributyPrvku);
    m_Cislo = RozeberParcelniCislo(EditParcCislo->text());
    if (m_Cislo.Platne) {
        TZaneprazdneni::Ukaz(QStringLiteral("Probíhá načtení dat..."));
        const QString Nazev = ComboBoxKU->currentText();
        DM3->OmezKUNazvem(Nazev);
        if (!Nazev.trimmed().isEmpty()) VFKNazevKU = Nazev;

        TDM3::TOmezeniParcel Omezeni;
        const bool Stavebni =
            RadioStavebni->isChecked() || m_Cislo.Stavebni || m_StavebniParcelaAtributyPrvku;
        // DM3 codes a building number as 1 and a land number as 2.
        Omezeni.DruhCislovani = Stavebni ? 1 : 2;
        if (RadioZE->isChecked()) {
            const int Index = ComboZdrojZE->currentIndex();
            // Index 2 of the source list becomes code 6; without a choice the source stays
            // unrestricted.
            if (Index >= 0 && Index < 3) Omezeni.ZdrojZE = KodyZdrojeZE[Index];
        }
        Omezeni.Typ = RadioZE->isChecked() ? QStringLiteral("PZE") : TypPKN;
        // The same value that TFormISKN3 uses for its state "přítomnost".
        Omezeni.StavDat = 0;
        Omezeni.Kmen = m_Cislo.Citatel;
        // Set even when no Jmenovatel was typed, whereas TFormISKN3 leaves the condition out in
        // that case.
        Omezeni.Poddeleni = m_Cislo.Jmenovatel;
        const int Pocet = DM3->OmezParcely(Omezeni);
        LabelChyba->setText(QStringLiteral("Nalezeno parcel:") + QString::number(Pocet));
        // The index counts within the restricted list, and NahlParc describes the parcel that
        // NastavParcelu has just made current. The restrictions must therefore last until the loop
        // ends.
        for (int i = 0; i < Pocet; ++i)
            if (DM3->NastavParcelu(i))
                if (std::unique_ptr<TNahlParc> Parcela = DM3->NahlParc()) {
                    m_BylaPKN = Parcela->typ == TypPKN;
                    Listuj(std::move(Parcela));
                }
        // DM3 is shared with the parcel window, so it is handed back unrestricted.
        DM3->ZrusOmezeniParcel();
        DM3->ZrusOmezeniKU();
    }
    EditParcCislo->setFocus();
    EditParcCislo->selectAll();
}

void TFormKN_CUZK::NactiZPX()
{
    if (!OtevriDatabazi()) {
        ZobrazChybu(ZpravaOtevriVFK);
        return;
    }
    TDotazNaSoubor Dotaz;
    Dotaz.Titulek = QStringLiteral("Import údajů ze souboru ");
    Dotaz.Filtry = {QStringLiteral("Soubory podkladů měření Zarn *.zpx (*.zpx)")};
    if (GlobSoubor) Dotaz.Slozka = GlobSoubor->Dir;
    const QString Soubor = VolbaSouboru().Vyber(this, Dotaz);
    // No file was chosen, so list and message stay as they are.
    if (Soubor.isEmpty()) return;

    int Pridano = 0;
    {
        // The inner block ends the guard, and hides the busy box, before the count is shown. No
        // flag is passed, as no typed number is involved.
        const TZaneprazdneni Konec;
        TZaneprazdneni::Ukaz(QStringLiteral("Probíhá načtení dat..."));
        TRizeniPM Rizeni;
        const TCteniZarn Cteni = Rizeni.LoadFromFile(Soubor);
        // Reports a failure unless the reader has already shown it; the loop then takes whatever
        // parcels were loaded.
        if (!Cteni.Uspech() && !Cteni.Zobrazeno) ZobrazChybu(Cteni.Zprava);
        for (const TParcelaPM& P : Rizeni.DotceneParcelyObjectList) {
            // Area and ID come from the file as numbers, while DM3 takes both as text.
            DM3->OmezKUKodem(QString::number(P.Katuze_Kod));
            TDM3::TOmezeniParcel Omezeni;
            Omezeni.ID = QString::number(P.ID);
            // The ID must match exactly one parcel; with none or several the entry is skipped and
            // not counted.
            if (DM3->OmezParcely(Omezeni) != 1 || !DM3->NastavParcelu(0)) continue;
            if (std::unique_ptr<TNahlParc> Parcela = DM3->NahlParc()) {
                m_BylaPKN = Parcela->typ == TypPKN;
                Listuj(std::move(Parcela));
                ++Pridano;
            }
        }
        DM3->ZrusOmezeniParcel();
        DM3->ZrusOmezeniKU();
    }
    LabelChyba->setText(QStringLiteral("Načteno parcel: ") + QString::number(Pridano));
}

// ---------------------------------------------------------------- the list

void TFormKN_CUZK::Listuj(std::unique_ptr<TNahlParc> Parcela)
{
    // A null parcel, or one with an empty PC, is dropped without a message.
    if (!Parcela || Parcela->PC.isEmpty()) return;
    // The list takes ownership; the returned index becomes the current row, so the details shown
    // are those of this parcel.
    const qsizetype Index = m_Seznam.Pridej(std::move(Parcela));
    ObnovSeznam(Index);
}

// Sorts and keeps the same parcel current. The parcel is recognised by its address, so Serad has
// to move the owners and not the objects. If row 0 ends up third, Novy is 2; with no current row
// it stays -1.
void TFormKN_CUZK::SeradSeznam()
{
    const int Vybrany = CheckListBox->currentRow();
    const TNahlParc* Parcela =
        Vybrany >= 0 && Vybrany < m_Seznam.Pocet() ? &m_Seznam.Parcela(Vybrany) : nullptr;
    m_Seznam.Serad();
    qsizetype Novy = -1;
    for (qsizetype i = 0; i < m_Seznam.Pocet(); ++i)
        if (&m_Seznam.Parcela(i) == Parcela) Novy = i;
    ObnovSeznam(Novy);
}

void TFormKN_CUZK::ObnovSeznam(qsizetype Vybrany)
{
    // Clearing and refilling would otherwise fire itemChanged and currentRowChanged on half-built
    // rows and write ticks back into m_Seznam.
    const QSignalBlocker Blok(CheckListBox);
    CheckListBox->clear();
    // Row i must stay parcel i, because the other methods use the row number as an index into
    // m_Seznam.
    for (qsizetype i = 0; i < m_Seznam.Pocet(); ++i) {
        auto* Polozka = new QListWidgetItem(TextPolozky(m_Seznam.Parcela(i)), CheckListBox);
        Polozka->setFlags(Polozka->flags() | Qt::ItemIsUserCheckable);
        Polozka->setCheckState(m_Seznam.Vybrano(i) ? Qt::Checked : Qt::Unchecked);
    }
    // -1 leaves no row current.
    CheckListBox->setCurrentRow(static_cast<int>(Vybrany));
    // The row signal is blocked here, so the details are refreshed by hand.
    ZobrazDetaily();
}

void TFormKN_CUZK::ZobrazDetaily()
{
    const int Radek = CheckListBox->currentRow();
    // Without a valid row Memo keeps its present text.
    if (Radek < 0 || Radek >= m_Seznam.Pocet()) return;
    QStringList Radky;
    m_Seznam.Parcela(Radek).VratTXT(Radky);
    Memo->setPlainText(Radky.join(QLatin1Char('\n')));
}

void TFormKN_CUZK::OdeberVybranou()
{
    const int Radek = CheckListBox->currentRow();
    if (Radek < 0 || Radek >= m_Seznam.Pocet()) return;
    m_Seznam.Odeber(Radek);
    // The next parcel moves up into the same row. Removing row 2 of 3 gives min(2, 1) = 1, and
    // removing the last one left gives -1.
    ObnovSeznam(std::min<qsizetype>(Radek, m_Seznam.Pocet() - 1));
}

// Joins the parcels' texts in list order; VratTXT appends to the lines already there. JenVybrane
// means the ticked parcels, not the current row.
QStringList TFormKN_CUZK::Detaily(bool JenVybrane) const
{
    QStringList Radky;
    for (qsizetype i = 0; i < m_Seznam.Pocet(); ++i)
        if (!JenVybrane || m_Seznam.Vybrano(i)) m_Seznam.Parcela(i).VratTXT(Radky);
    return Radky;
}

void TFormKN_CUZK::Tisk()
{
    QPrinter& Tiskarna = platform::currentPrinter();
    if (!platform::askPrinter(Tiskarna, this, DialogTisku,
                              QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintSelection))
        return;
    // Printing a selection takes the ticked parcels, another range takes the whole list.
    const QStringList Radky = Detaily(Tiskarna.printRange() == QPrinter::Selection);
    // Memo shows the same lines that go to the printer, until a row is clicked.
    Memo->setPlainText(Radky.join(QLatin1Char('\n')));

    // Plain text in a fixed-pitch face, so that the details keep their columns; a line wider than
    // the page wraps instead of running off it.
    QTextDocument Dokument;
    QFont Pismo(QStringLiteral("Liberation Mono"), 9);
    Pismo.setStyleHint(QFont::Monospace);
    Dokument.setDefaultFont(Pismo);
    // Four empty lines leave a space at the head of the first page.
    Dokument.setPlainText(QStringLiteral("\n\n\n\n") + Radky.join(QLatin1Char('\n')));
    Dokument.print(&Tiskarna);
}

void TFormKN_CUZK::Import()
{
    // Looks for a tick first, so that an import with nothing chosen ends in a warning and not in
    // silence.
    bool Nektera = false;
    for (qsizetype i = 0; i < m_Seznam.Pocet(); ++i)
        Nektera = Nektera || m_Seznam.Vybrano(i);
    if (!Nektera) {
        platform::Message Zprava;
        Zprava.caption = QStringLiteral("Varování");
        Zprava.text = QStringLiteral("Nejsou označeny žádné parcely!");
        Zprava.icon = platform::MessageIcon::Warning;
        platform::ask(Zprava);
        return;
    }
    if (!GlobSoubor) return;
    // Goes in list order and stops at the first parcel whose import returns false; nothing here
    // takes back the ones before it.
    for (qsizetype i = 0; i < m_Seznam.Pocet(); ++i)
        if (m_Seznam.Vybrano(i) && !m_Seznam.Parcela(i).ImportDoVstDat(*GlobSoubor)) return;
}

// ---------------------------------------------------------------- source and showing

int TFormKN_CUZK::Zdroj() const
{
    // 0 is the web query and 1 the VFK database, the numbers that NastavZdroj takes.
    return RadioVFK->isChecked() ? 1 : 0;
}

void TFormKN_CUZK::NastavZdroj(int Zdroj)
{
    {
        // The toggled signal of this button calls NastavZdroj, so it is blocked while the button
        // is set from here.
        const QSignalBlocker Blok(RadioVFK);
        (Zdroj == 1 ? RadioVFK : RadioNahlizeni)->setChecked(true);
    }
    if (Zdroj == 0) {
        GroupNactiSeznam->hide();
        ButtonOtevriVFK->hide();
        ButtonNastaveni->show();
        setWindowTitle(QStringLiteral("Nahlížení do KN ČUZK"));
        return;
    }
    // The code belongs to the web query; after a switch back the area is resolved from its text
    // again.
    AktKUKod.clear();
    ButtonNastaveni->hide();
    GroupNactiSeznam->show();
    ButtonOtevriVFK->show();
    if (!OtevriDatabazi()) {
        setWindowTitle(QStringLiteral("Nahlížení VFK: databáze neotevřena"));
        return;
    }
    // Read before clear() below empties the box. The text is cut at the first " (", so "Lhota
    // (12)" is searched for as "Lhota".
    QString Napsane = ComboBoxKU->currentText();
    const qsizetype Zavorka = Napsane.indexOf(QStringLiteral(" ("));
    if (Zavorka >= 0) Napsane = Napsane.left(Zavorka);
    ComboBoxKU->clear();
    ComboBoxKU->addItems(DM3->NazvyKU());
    if (ComboBoxKU->count() > 0) {
        // The last VFK area is the fallback, then the first entry. The comparison ignores case.
        const int Posledni = ComboBoxKU->findText(VFKNazevKU, Qt::MatchFixedString);
        ComboBoxKU->setCurrentIndex(Posledni >= 0 ? Posledni : 0);
    }
    const int Index = ComboBoxKU->findText(Napsane, Qt::MatchFixedString);
    // When the database knows the area typed before, it takes precedence; ZmenaTextuKU restricts
    // DM3 to it and remembers it.
    if (Index >= 0) {
        ComboBoxKU->setCurrentIndex(Index);
        ZmenaTextuKU(ComboBoxKU->currentText());
    }
    // 150 pixels stay reserved for the fixed words: a width of 603 leaves 453 for the path.
    setWindowTitle(QStringLiteral("Nahlížení VFK: ") +
                   fontMetrics().elidedText(VFKFileName, Qt::ElideMiddle, std::max(width() - 150, 0)));
}

void TFormKN_CUZK::Nastaveni()
{
    if (FormNastaveniObecne) {
        FormNastaveniObecne->exec();
        // Applied however the dialog was closed, followed by a new request object for the next
        // query.
        FormNastaveniObecne->NastavParam();
    }
    m_knq->NewHTTPRequest1();
    ButtonZobrazit->setFocus();
}

void TFormKN_CUZK::OtevriVFK()
{
    if (DM3) DM3->OtevriVFK();
    // Runs whatever the outcome, so list and title match the database that is open now.
    PoZobrazeni();
}

void TFormKN_CUZK::PoZobrazeni()
{
    if (DM3 && !DM3->Otevreno()) DM3->Otevri();
    // The inputs come first, since NastavZdroj reads the area from the box to find it in the
    // database.
    UpdateFormulare();
    NastavZdroj(Zdroj());
}

void TFormKN_CUZK::showEvent(QShowEvent* Udalost)
{
    QWidget::showEvent(Udalost);
    PoZobrazeni();
}

void TFormKN_CUZK::hideEvent(QHideEvent* Udalost)
{
    // Typing clears just the code and does not update this name, so it is taken here;
    // UpdateFormulare puts it back on the next showing and UlozINI writes it.
    AktKUNazev = ComboBoxKU->currentText();
    QWidget::hideEvent(Udalost);
}

bool TFormKN_CUZK::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    // Delete in the list removes the selected parcel.
    if (Objekt == CheckListBox && Udalost->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Udalost)->key() == Qt::Key_Delete) {
        OdeberVybranou();
        // The key is used up here and does not reach the list.
        return true;
    }
    return QWidget::eventFilter(Objekt, Udalost);
}

void TFormKN_CUZK::keyPressEvent(QKeyEvent* Udalost)
{
    switch (Udalost->key()) {
    // Enter that the focused control passes on starts the lookup, so no default button is needed.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Zobraz();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(Udalost);
    }
}

// ---------------------------------------------------------------- settings

void TFormKN_CUZK::UlozINI(const QString& Jmeno)
{
    {
        const auto Store = OtevriNastaveni(Jmeno);
        const QString Nahliz = QLatin1String(SekceNahliz);
        UlozPoziciOkna(*this, *Store, Nahliz);
        Store->writeString(Nahliz, QStringLiteral("KU"), AktKUNazev);
        Store->writeString(QLatin1String(SekceNahlizID), QStringLiteral("KU"), AktKUKod);
        Store->writeString(QLatin1String(SekceVFK), QStringLiteral("VFKFileName"), VFKFileName);
        try {
            // Flushed here explicitly, so that a write error can be reported; the list is then not
            // written either.
            Store->flush();
        } catch (const platform::SettingsError& Chyba) {
            ZobrazChybu(QString::fromUtf8(Chyba.what()));
            return;
        }
    }
    // The list may go into the same file, which is written above before it is opened again.
    const QString Chyba = m_Seznam.Uloz(Jmeno);
    if (!Chyba.isEmpty()) ZobrazChybu(Chyba);
}

// Reads back what UlozINI wrote. Errors of the store go to the caller; the constructor catches and
// shows them.
void TFormKN_CUZK::CtiINI(const QString& Jmeno)
{
    {
        const auto Store = OtevriNastaveni(Jmeno);
        const QString Nahliz = QLatin1String(SekceNahliz);
        CtiPoziciOkna(*this, *Store, Nahliz);
        // A missing entry leaves the area that is in the box, and the file name below keeps its
        // present value in the same way.
        const QString KU = Store->readString(Nahliz, QStringLiteral("KU"), ComboBoxKU->currentText());
        ComboBoxKU->setEditText(KU);
        AktKUNazev = KU;
        AktKUKod = Store->readString(QLatin1String(SekceNahlizID), QStringLiteral("KU"));
        VFKFileName = Store->readString(QLatin1String(SekceVFK), QStringLiteral("VFKFileName"), VFKFileName);
    }
    m_Seznam.Cti(Jmeno);
    // The rows are rebuilt from the list just read, with none of them current.
    ObnovSeznam(-1);
}
