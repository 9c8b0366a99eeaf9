/*
 * Supplies the common parts of the row dialogs: focus by column, radio groups, the BPEJ grid,
 * builders of field groups, and the modal run with its input histories. A dialog assembles itself
 * from the builders, several of which hand the new controls back through reference parameters.
 * Spust then loads the histories, focuses the control of the wanted column and runs the dialog. OK
 * leads to PotvrdOK, which closes the dialog only when Kontrola agrees, and the histories are
 * saved after the run. Columns and controls are matched by the "Tag" property, which is the column
 * index plus one.
 */
#include "document/ui/DialogRadku.h"

#include "app/AutCBox.h"
#include "document/AbstractCol.h"
#include "document/AbstractRadka.h"
#include "document/BPEJ.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/PrevodTextu.h"
#include "document/Zaokrouhleni.h"
#include "document/ui/PrevezmiZarnVymeru.h"
#include "document/ui/VolbaKU.h"
#include "document/ui/fDruhy.h"
#include "document/ui/fOprTXT.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

const char* const VlastnostTag = "Tag";
const QString SekceHistorie = QStringLiteral("VstData");

// Holds the one launcher shared by all these dialogs; as a function-local static it is ready at
// its first use. While it is empty, Spust uses exec().
TDialogRadku::TSpusteni& Spusteni()
{
    static TDialogRadku::TSpusteni spusteni;
    return spusteni;
}

// Finds the widget that should really get the focus. A group box gives way to its checked radio
// button, or else to its first enabled descendant that accepts focus; a group with neither, and
// any other widget, is returned as it is.
QWidget* CilFokusu(QWidget* Control)
{
    auto* skupina = qobject_cast<QGroupBox*>(Control);
    if (!skupina) return Control;
    const QList<QWidget*> deti = skupina->findChildren<QWidget*>();
    for (QWidget* w : deti)
        if (auto* volba = qobject_cast<QRadioButton*>(w); volba && volba->isChecked()) return volba;
    for (QWidget* w : deti)
        if (w->focusPolicy() != Qt::NoFocus && w->isEnabled()) return w;
    return Control;
}

} // namespace

void NastavTag(QWidget* Control, int Tag)
{
    Control->setProperty(VlastnostTag, Tag);
}

// A widget without the property yields an invalid QVariant, which converts to 0, so 0 stands for
// "no tag".
int VratTag(const QWidget* Control)
{
    return Control->property(VlastnostTag).toInt();
}

// Column 3, for example, looks for tag 4, which VypoctyDilu gives to Vymera1. If several
// descendants carry the tag, the last one found gets the focus; if none does, the focus stays
// where it is.
void NastavFokusSloupce(QWidget* Form, int AktPolozka)
{
    QWidget* cil = nullptr;
    for (QWidget* w : Form->findChildren<QWidget*>())
        if (VratTag(w) == AktPolozka + 1) cil = w;
    if (cil) CilFokusu(cil)->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- radio group

TRadioGroup::TRadioGroup(const QString& Titulek, const QStringList& Polozky, QWidget* parent)
    : QGroupBox(Titulek, parent), m_Tlacitka(new QButtonGroup(this))
{
    m_Mrizka = new QGridLayout(this);
    m_Mrizka->setVerticalSpacing(2);
    for (int i = 0; i < Polozky.size(); ++i) {
        auto* volba = new QRadioButton(Polozky.at(i), this);
        m_Tlacitka->addButton(volba, i);
        m_Mrizka->addWidget(volba, i, 0);
    }
    // A change of choice toggles two buttons, the old one off and the new one on. Passing on just
    // the second gives one Zmena per change, and clearing the choice gives none.
    connect(m_Tlacitka, &QButtonGroup::idToggled, this, [this](int Index, bool Zvolena) {
        if (Zvolena) emit Zmena(Index);
    });
}

// Gives -1 while no item is chosen.
int TRadioGroup::ItemIndex() const
{
    return m_Tlacitka->checkedId();
}

void TRadioGroup::SetItemIndex(int Index)
{
    // An index without a button, such as -1, falls through to the code that clears the choice.
    if (QAbstractButton* volba = m_Tlacitka->button(Index)) {
        volba->setChecked(true);
        return;
    }
    // Unchecking needs the group to let go of its exclusive choice for a moment.
    if (QAbstractButton* zvolena = m_Tlacitka->checkedButton()) {
        m_Tlacitka->setExclusive(false);
        zvolena->setChecked(false);
        m_Tlacitka->setExclusive(true);
    }
}

QAbstractButton* TRadioGroup::Tlacitko(int Index) const
{
    return m_Tlacitka->button(Index);
}

// ---------------------------------------------------------------- BPEJ grid

TBPEJGrid::TBPEJGrid(QWidget* parent) : QTableWidget(1, 2, parent)
{
    setHorizontalHeaderLabels({QStringLiteral("BPEJ"), QStringLiteral("Výměra")});
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setMinimumWidth(fontMetrics().averageCharWidth() * 3);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of walking through the cells.
    setTabKeyNavigation(false);
    setMinimumWidth(fontMetrics().averageCharWidth() * 26);
    connect(this, &QTableWidget::itemChanged, this, &TBPEJGrid::Zmena);
}

void TBPEJGrid::NastavRadky(const QList<TBPEJRadek>& Radky)
{
    {
        // Filling the cells would otherwise send Zmena repeatedly for a half-filled grid. The
        // inner scope has to end before the single Zmena below, or the blocker would swallow that
        // one too.
        const QSignalBlocker blok(this);
        clearContents();
        // An empty list still leaves one blank row to type into.
        setRowCount(std::max<int>(1, static_cast<int>(Radky.size())));
        for (int r = 0; r < Radky.size(); ++r) {
            setItem(r, 0, new QTableWidgetItem(Radky.at(r).Cislo));
            setItem(r, 1, new QTableWidgetItem(Radky.at(r).Vymera));
        }
        setCurrentCell(0, 0);
    }
    emit Zmena();
}

// A cell that was never filled has no item and reads as an empty text. Each grid row therefore
// gives one entry, even a blank one, and callers have to expect blanks.
QList<TBPEJRadek> TBPEJGrid::Radky() const
{
    QList<TBPEJRadek> radky;
    for (int r = 0; r < rowCount(); ++r) {
        const QTableWidgetItem* cislo = item(r, 0);
        const QTableWidgetItem* vymera = item(r, 1);
        radky.append({cislo ? cislo->text() : QString(), vymera ? vymera->text() : QString()});
    }
    return radky;
}

void TBPEJGrid::PridejDil()
{
    // A grid the user cannot edit keeps its rows, whatever key reaches the dialog.
    if (!isEnabled()) return;
    const int r = rowCount();
    insertRow(r);
    setCurrentCell(r, 0);
    setFocus(Qt::OtherFocusReason);
    // Inserting a row does not raise itemChanged, so the change is announced here.
    emit Zmena();
}

void TBPEJGrid::SmazDil()
{
    if (!isEnabled()) return;
    // The last row is emptied rather than removed, which keeps a row available for typing.
    if (rowCount() <= 1) {
        const QSignalBlocker blok(this);
        clearContents();
    } else {
        // Without a current cell currentRow() is -1, and the first row is removed.
        removeRow(std::max(0, currentRow()));
    }
    emit Zmena();
}

// Reads an area with a dot as the decimal point, whatever the user's locale, and rounds it with
// Zaokrouhli. Blanks around the number are ignored. An empty or unreadable text gives no value,
// which the callers here turn into 0.
std::optional<std::int32_t> VymeraBPEJ(const QString& Text)
{
    bool cislo = false;
    const double x = QLocale::c().toDouble(Text.trimmed(), &cislo);
    // The texts "inf" and "nan" parse as numbers, so they need a test of their own before
    // rounding.
    if (!cislo || !std::isfinite(x)) return std::nullopt;
    try {
        return Zaokrouhli(x);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
}

// Areas that cannot be read count as 0. The sum is wider than its 32-bit parts because they can
// outgrow that range together: two areas of 1500000000 make 3000000000, above the limit of
// 2147483647.
std::int64_t SoucetVymerBPEJ(const QList<TBPEJRadek>& Radky)
{
    std::int64_t soucet = 0;
    for (const TBPEJRadek& r : Radky)
        soucet += VymeraBPEJ(r.Vymera).value_or(0);
    return soucet;
}

// Replaces the whole content of Jednotky. A row with a blank number is dropped together with its
// area, and an unreadable area is stored as 0: the rows "A" with "50" and "" with "20" leave one
// unit with area 50.
void ZapisJednotkyBPEJ(const QList<TBPEJRadek>& Radky, TColBPEJ& Jednotky)
{
    Jednotky.Vymaz();
    for (const TBPEJRadek& b : Radky) {
        const QString cislo = b.Cislo.trimmed();
        if (cislo.isEmpty()) continue;
        TBPEJ bpej;
        bpej.Cislo = cislo;
        bpej.Vym = VymeraBPEJ(b.Vymera).value_or(0);
        Jednotky.Pridej(bpej);
    }
}

// The numbers equal the tags that PoleDilu and VypoctyDilu give to the same controls, so both
// places must change together. Tags 5 and 8 belong to the two method groups, which are not written
// here.
void ZapisPoleDilu(const TPoleDilu& Pole, TAbstractRadka& Radka)
{
    Radka.PrevodNaRecord(3, Pole.Dil->text());
    Radka.PrevodNaRecord(4, Pole.Vymera1->text());
    Radka.PrevodNaRecord(6, Pole.Kod1->currentText());
    Radka.PrevodNaRecord(7, Pole.Vymera2->text());
    Radka.PrevodNaRecord(9, Pole.Kod2->currentText());
    Radka.PrevodNaRecord(10, Pole.CisloLM->text());
}

// ---------------------------------------------------------------- lists and messages

void NaplnSeznamParcel(QComboBox* Seznam, const QList<const TAbstractCol*>& Tabulky,
                       const TAbstractRadka* Vybrana, const QStringList& Dalsi)
{
    Seznam->clear();
    // If Vybrana is null or not in the tables, the first entry stays chosen.
    int vybrana = 0;
    for (const TAbstractCol* tabulka : Tabulky) {
        if (!tabulka) continue;
        for (const TAbstractRadka* r : tabulka->Radky()) {
            // The count before the insertion is the index the row is about to get. After a table
            // of 3 rows, the first row of the next table gets index 3.
            if (r == Vybrana) vybrana = Seznam->count();
            Seznam->addItem(r->VratParcCis());
        }
    }
    // The extra texts follow all the parcels, so they do not shift the parcels' indexes.
    Seznam->addItems(Dalsi);
    Seznam->setCurrentIndex(Seznam->count() > 0 ? vybrana : -1);
}

void Varuj(const QString& Text)
{
    platform::ask(
        {QStringLiteral("Varování"), Text, platform::MessageIcon::Warning, platform::MessageButton::Ok});
}

// ---------------------------------------------------------------- the dialog

TDialogRadku::TDialogRadku(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

// Replaces exec() for every dialog run through Spust; an empty function brings exec() back.
void TDialogRadku::NastavSpusteni(TSpusteni Funkce)
{
    Spusteni() = std::move(Funkce);
}

void TDialogRadku::PotvrdOK()
{
    if (Kontrola()) accept();
}

bool TDialogRadku::Spust(int AktPolozka)
{
    for (const auto& [combo, seznam] : std::as_const(m_Historie))
        CtiHistorii(combo, seznam);
    // A dialog object can be run repeatedly. Without this reset, a launcher that looks at result()
    // could meet the Accepted of the previous run.
    setResult(QDialog::Rejected);
    // A column without a control of its own leaves the focus on the first field.
    NastavFokusSloupce(this, 0);
    NastavFokusSloupce(this, AktPolozka);
    const bool ok = (Spusteni() ? Spusteni()(*this) : exec()) == QDialog::Accepted;
    // This runs after Storno as well as after OK. Aktualizace comes before the save because
    // UlozHistorii stores whatever Polozky() gives at that moment.
    for (const auto& [combo, seznam] : std::as_const(m_Historie)) {
        combo->Aktualizace();
        UlozHistorii(combo, seznam);
    }
    return ok;
}

// Call this before Spust, which reads and saves only the registered lists. Just the pointer is
// kept, so the combo must live as long as the dialog is run.
void TDialogRadku::PridejHistorii(TAutComboBox* Combo, const QString& Seznam)
{
    m_Historie.append({Combo, Seznam});
}

QDialogButtonBox* TDialogRadku::VytvorTlacitka()
{
    auto* tlacitka = new QDialogButtonBox(this);
    OKButton = tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    OKButton->setDefault(true);
    StornoButton = tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    // OK goes through the check; the box's own accepted signal is not used.
    disconnect(OKButton, nullptr, tlacitka, nullptr);
    // Enter ends up here as well, since it clicks the default button. Storno keeps its link to the
    // box, so rejected still works.
    connect(OKButton, &QPushButton::clicked, this, &TDialogRadku::PotvrdOK);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return tlacitka;
}

// Places the columns side by side, with a gap of two average characters before each one but the
// first, and the buttons below. Call it once, when the columns are ready: it installs the dialog's
// top layout and creates the buttons.
void TDialogRadku::RozvrhniSloupce(const QList<QLayout*>& Sloupce)
{
    auto* obsah = new QHBoxLayout;
    for (QLayout* sloupec : Sloupce) {
        if (sloupec != Sloupce.first()) obsah->addSpacing(fontMetrics().averageCharWidth() * 2);
        obsah->addLayout(sloupec);
    }
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(obsah);
    rozvrzeni->addWidget(VytvorTlacitka());
    // The dialog is held at the size its content asks for and follows that content when it
    // changes.
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);
}

TAutComboBox* TDialogRadku::PoleDruhu(QPushButton*& Tlacitko)
{
    auto* druh = new TAutComboBox(this);
    druh->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    PridejHistorii(druh, QStringLiteral("Druh"));
    Tlacitko = TlacitkoVyberu(QStringLiteral("..."), this);
    connect(Tlacitko, &QPushButton::clicked, this, [druh] {
        // Druhy is read at the click, not while the field is being built. The button does nothing
        // as long as the pointer is null.
        if (Druhy) Druhy->VyberDruh(druh, false);
    });
    return druh;
}

QPushButton* TDialogRadku::TlacitkoVyberu(const QString& Text, QWidget* parent)
{
    auto* tlacitko = new QPushButton(Text, parent);
    // In a QDialog a focused push button with autoDefault takes over the default role, and Enter
    // would then press it instead of OK.
    tlacitko->setAutoDefault(false);
    tlacitko->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("...")) + 18);
    return tlacitko;
}

// The button and Shift+F3 run the same lambda, so both take the area in the same way. Zpusob may
// be null: SkupinaVypoctu passes null when Druh.ZarnSeZpusobem is not set.
QPushButton* TDialogRadku::TlacitkoZarn(const QString& Text, QLineEdit* Vymera, QButtonGroup* Zpusob,
                                        QComboBox* Kod, QWidget* parent)
{
    auto* tlacitko = new QPushButton(Text, parent);
    tlacitko->setAutoDefault(false);
    tlacitko->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Z2")) + 22);
    tlacitko->setToolTip(QStringLiteral("Vlož výměru z ZARNu   SHIFT+F3"));
    const auto prevezmi = [Vymera, Zpusob, Kod] { PrevezmiZarnVymeru(Vymera, Zpusob, Kod); };
    connect(tlacitko, &QPushButton::clicked, this, prevezmi);
    auto* klavesa = new QAction(Vymera);
    klavesa->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    // The key works only while this field has the focus. Two area fields in one dialog can
    // therefore share Shift+F3 without making it ambiguous.
    klavesa->setShortcutContext(Qt::WidgetShortcut);
    Vymera->addAction(klavesa);
    connect(klavesa, &QAction::triggered, this, prevezmi);
    return tlacitko;
}

TRadioGroup* TDialogRadku::SkupinaOpravnehoTextu(const QString& TextTlacitka, QLineEdit*& Text,
                                                 QPushButton*& Tlacitko)
{
    auto* skupina = new TRadioGroup(QStringLiteral(" Při opravě vypsat text: "),
                                    {QStringLiteral("&Automaticky"), QStringLiteral("De&finovaný:")}, this);
    Text = new QLineEdit(skupina);
    Text->setMinimumWidth(fontMetrics().averageCharWidth() * 34);
    Tlacitko = TlacitkoVyberu(TextTlacitka, skupina);
    // Row 1 is the row of the second radio button, so the field and its button stand beside
    // "De&finovaný:".
    skupina->Mrizka()->addWidget(Text, 1, 1);
    skupina->Mrizka()->addWidget(Tlacitko, 1, 2);
    skupina->Mrizka()->setColumnStretch(1, 1);
    PripojOpravnyText(skupina, Text, Tlacitko);
    return skupina;
}

void TDialogRadku::PripojOpravnyText(TRadioGroup* Skupina, QLineEdit* Text, QPushButton* Tlacitko)
{
    // Setting the text from code selects item 1 too, if the text changes. Code that loads a row
    // therefore has to set the text first and the chosen item after it.
    connect(Text, &QLineEdit::textChanged, Skupina, [Skupina] { Skupina->SetItemIndex(1); });
    connect(Tlacitko, &QPushButton::clicked, this, [Text] {
        if (OprTXT) OprTXT->Pust(Text);
    });
}

// Both bounds are included, so 3 and 8 give six items. The index is not the code: in that list
// code "5" has index 2.
QComboBox* TDialogRadku::KodKvality(int Od, int Do, QWidget* parent)
{
    auto* kod = new QComboBox(parent);
    for (int i = Od; i <= Do; ++i)
        kod->addItem(QString::number(i));
    return kod;
}

QPushButton* TDialogRadku::TlacitkoKU(QLineEdit* CisloKU)
{
    QPushButton* tlacitko = TlacitkoVyberu(QStringLiteral("..."), this);
    connect(tlacitko, &QPushButton::clicked, this,
            [CisloKU] { VyberKUCislem(nullptr, nullptr, nullptr, nullptr, nullptr, CisloKU, false); });
    return tlacitko;
}

QVBoxLayout* TDialogRadku::SkupinaBPEJ(TBPEJGrid*& Grid, QPushButton*& Pridat, QPushButton*& Smazat,
                                       bool Klavesy)
{
    Grid = new TBPEJGrid(this);
    Pridat = new QPushButton(QStringLiteral("&Přidat díl"), this);
    Smazat = new QPushButton(QStringLiteral("S&mazat díl"), this);
    for (QPushButton* b : {Pridat, Smazat})
        b->setAutoDefault(false);
    connect(Pridat, &QPushButton::clicked, Grid, &TBPEJGrid::PridejDil);
    connect(Smazat, &QPushButton::clicked, Grid, &TBPEJGrid::SmazDil);
    if (Klavesy) {
        // Return on the main keyboard and Enter on the keypad are different keys in Qt, so each
        // needs its own shortcut. The shortcuts belong to the dialog and act whichever of its
        // fields has the focus.
        for (const auto klavesa : {Qt::Key_Return, Qt::Key_Enter})
            connect(new QShortcut(QKeySequence(Qt::CTRL | klavesa), this), &QShortcut::activated, Grid,
                    &TBPEJGrid::PridejDil);
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this), &QShortcut::activated, Grid,
                &TBPEJGrid::SmazDil);
    }

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Pridat);
    tlacitka->addWidget(Smazat);
    auto* sloupec = new QVBoxLayout;
    sloupec->addWidget(Grid, 1);
    sloupec->addLayout(tlacitka);
    return sloupec;
}

void TDialogRadku::PoleDilu(TPoleDilu& Pole)
{
    Pole.Dil = new QLineEdit(this);
    Pole.Dil->setMaxLength(10);
    Pole.CisloLM = new QLineEdit(this);
    Pole.CisloLM->setMaxLength(5);
    NastavTag(Pole.Dil, 3);
    NastavTag(Pole.CisloLM, 10);
}

// Creates both area groups and then tags their controls, which do not exist until SkupinaVypoctu
// has filled the pointers in Pole.
QHBoxLayout* TDialogRadku::VypoctyDilu(TPoleDilu& Pole, const TDruhVypoctu& Druh, const TTextyVypoctu& Prvni,
                                       const TTextyVypoctu& Druhy)
{
    auto* vypocty = new QHBoxLayout;
    vypocty->addWidget(SkupinaVypoctu(Druh, Prvni, Pole.Vymera1, Pole.ButtonZarn1, Pole.Zpusob1, Pole.Kod1));
    vypocty->addWidget(SkupinaVypoctu(Druh, Druhy, Pole.Vymera2, Pole.ButtonZarn2, Pole.Zpusob2, Pole.Kod2));
    NastavTag(Pole.Vymera1, 4);
    // The tag sits on the group box; CilFokusu passes the focus on to a radio button inside it.
    NastavTag(Pole.Zpusob1, 5);
    NastavTag(Pole.Kod1, 6);
    NastavTag(Pole.Vymera2, 7);
    NastavTag(Pole.Zpusob2, 8);
    NastavTag(Pole.Kod2, 9);
    return vypocty;
}

// Call VypoctyDilu first: the area fields in Pole are read and connected here, so they must
// already exist.
QVBoxLayout* TDialogRadku::BPEJDilu(TPoleDilu& Pole, bool CarkaJakoTecka)
{
    QVBoxLayout* sloupec = SkupinaBPEJ(Pole.BPEJ, Pole.PridatDil, Pole.SmazatDil);
    Pole.SoucetBPEJ = new QLabel(this);
    Pole.RozdilBPEJ = new QLabel(this);
    for (QLabel* l : {Pole.SoucetBPEJ, Pole.RozdilBPEJ})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const TBPEJGrid* Grid = Pole.BPEJ;
    const QLineEdit* Vymera1 = Pole.Vymera1;
    const QLineEdit* Vymera2 = Pole.Vymera2;
    // The lambda copies the widget pointers and does not touch the caller's Pole structure later,
    // when the signals arrive.
    const auto secti = [=, soucet = Pole.SoucetBPEJ, rozdil = Pole.RozdilBPEJ] {
        const auto plocha = [CarkaJakoTecka](const QLineEdit* Pole) {
            QString text = Pole->text();
            // With CarkaJakoTecka set, "12,5" is read as 12.5.
            if (CarkaJakoTecka) text.replace(QLatin1Char(','), QLatin1Char('.'));
            return VymeraBPEJ(text).value_or(0);
        };
        std::int64_t vymera = plocha(Vymera1);
        // The second area counts only when the first is 0, blank or unreadable. With BPEJ areas
        // 300 and 250, a blank first area and 500 in the second, the labels show 550 and 50. A
        // negative difference means the BPEJ areas do not cover the part.
        if (vymera == 0) vymera = plocha(Vymera2);
        const std::int64_t sumaBPEJ = SoucetVymerBPEJ(Grid->Radky());
        soucet->setText(QString::number(sumaBPEJ));
        rozdil->setText(QString::number(sumaBPEJ - vymera));
    };
    // The sums are not computed here, so both labels stay blank until the first change, such as
    // the Zmena that NastavRadky sends.
    connect(Grid, &TBPEJGrid::Zmena, this, secti);
    for (const QLineEdit* vymera : {Vymera1, Vymera2})
        connect(vymera, &QLineEdit::textChanged, this, secti);
    auto* soucty = new QGridLayout;
    soucty->addWidget(new QLabel(QStringLiteral("Součet výměr BPEJ:"), this), 0, 0);
    soucty->addWidget(Pole.SoucetBPEJ, 0, 1);
    soucty->addWidget(new QLabel(QStringLiteral("Rozdíl proti výměře dílu:"), this), 1, 0);
    soucty->addWidget(Pole.RozdilBPEJ, 1, 1);
    sloupec->addLayout(soucty);
    return sloupec;
}

QGroupBox* TDialogRadku::SkupinaVypoctu(const TDruhVypoctu& Druh, const TTextyVypoctu& Texty,
                                        QLineEdit*& Vymera, QPushButton*& Zarn, TRadioGroup*& Zpusob,
                                        QComboBox*& Kod)
{
    auto* skupina = new QGroupBox(Texty.Titulek, this);
    Vymera = new QLineEdit(skupina);
    Zpusob = new TRadioGroup(Texty.TitulekZpusobu, Druh.Zpusoby, skupina);
    Kod = KodKvality(Druh.KodOd, 8, skupina);
    // The method group and the code list have to be created before this call, because the button's
    // lambda copies their pointers.
    Zarn = TlacitkoZarn(Texty.TextZarn, Vymera, Druh.ZarnSeZpusobem ? Zpusob->Tlacitka() : nullptr, Kod,
                        skupina);
    auto* mrizka = new QGridLayout;
    TRadkyPoli radky(mrizka, skupina);
    radky.Pridej(QStringLiteral("Výměra:"), Vymera, Zarn);
    radky.Pridej(Texty.TextKodu, Kod);
    auto* rozvrzeni = new QVBoxLayout(skupina);
    rozvrzeni->addLayout(mrizka);
    rozvrzeni->addWidget(Zpusob);
    return skupina;
}

// Turns only EChybnaHodnota into a message and false; other exceptions pass to the caller.
// Whatever Zapis changed before the throw stays changed, which is why TDialogHromadnyPro tries its
// values on copies.
bool TDialogRadku::ZkusZapis(const std::function<void()>& Zapis)
{
    try {
        Zapis();
        return true;
    } catch (const EChybnaHodnota& Chyba) {
        ZobrazChybu(Chyba.Zprava());
        return false;
    }
}

// ---------------------------------------------------------------- histories

void CtiHistorii(TAutComboBox* Combo, const QString& Seznam)
{
    // When reading fails, the user sees a message and the combo keeps the items it had, because
    // NastavPolozky comes after the read. The dialog still opens.
    try {
        QStringList polozky;
        // The opened store is a temporary that lives until this statement ends, long enough for
        // the read.
        CtiSeznam(*OtevriNastaveni(QLatin1String(KlicNastaveni)), SekceHistorie, Seznam, polozky);
        Combo->NastavPolozky(polozky);
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}

void UlozHistorii(TAutComboBox* Combo, const QString& Seznam)
{
    try {
        const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        UlozSeznam(*store, SekceHistorie, Seznam, Combo->Polozky());
        // The flush stays inside the try block, so a SettingsError thrown by it is also shown to
        // the user.
        store->flush();
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}

// An "&" in Text makes a mnemonic that moves the focus to Buddy.
QLabel* Popisek(const QString& Text, QWidget* Buddy, QWidget* parent)
{
    auto* popisek = new QLabel(Text, parent);
    popisek->setBuddy(Buddy);
    return popisek;
}

TRadkyPoli::TRadkyPoli(QGridLayout* Mrizka, QWidget* Form) : m_mrizka(Mrizka), m_form(Form)
{
    m_mrizka->setColumnStretch(1, 1);
}

// The next row comes from m_radek and not from the grid, so widgets that other code puts into the
// same grid can land in an occupied cell.
void TRadkyPoli::Pridej(const QString& Text, QWidget* Pole, QWidget* Tlacitko)
{
    m_mrizka->addWidget(Popisek(Text, Pole, m_form), m_radek, 0);
    m_mrizka->addWidget(Pole, m_radek, 1);
    if (Tlacitko) m_mrizka->addWidget(Tlacitko, m_radek, 2);
    ++m_radek;
}
