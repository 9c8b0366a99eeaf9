/*
 * Common ground of the dialogs that edit one table row. Spust puts the focus on the control whose
 * tag matches the table column, then runs the dialog; OK closes it through PotvrdOK once Kontrola
 * agrees. The builders make the buttons and groups such dialogs share and wire them up, while the
 * radio group and the BPEJ grid report each change by their signal Zmena. Input histories are read
 * from and written to the settings.
 */
#include "document/DialogRadku.h"

#include "app/AutCBox.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/PrevezmiZarnVymeru.h"
#include "document/PrevodTextu.h"
#include "document/Zaokrouhleni.h"
#include "document/fOprTXT.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const char* const VlastnostTag = "Tag";
const QString SekceHistorie = QStringLiteral("VstData");

// One function shared by all dialogs of the program; while it is empty, Spust uses exec.
TDialogRadku::TSpusteni& Spusteni()
{
    static TDialogRadku::TSpusteni spusteni;
    return spusteni;
}

// A group box is a poor place for the focus, so it passes to the checked radio button, else to the
// first enabled child that accepts focus, else to the box itself.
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

int VratTag(const QWidget* Control)
{
    // A control without a tag gives 0, because an unset property converts to 0. Tags are therefore
    // the column number plus one.
    return Control->property(VlastnostTag).toInt();
}

void NastavFokusSloupce(QWidget* Form, int AktPolozka)
{
    // Column 2 looks for tag 3. When several controls carry the tag, the last one found wins; when
    // none does, the focus stays where it is. AktPolozka must not be negative, since -1 would
    // match untagged children.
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
        // The id equals the position in Polozky, which lets ItemIndex return checkedId directly,
        // -1 when nothing is chosen.
        m_Tlacitka->addButton(volba, i);
        m_Mrizka->addWidget(volba, i, 0);
    }
    connect(m_Tlacitka, &QButtonGroup::idToggled, this, [this](int Index, bool Zvolena) {
        // Switching from one choice to another toggles two buttons; passing on just the one
        // switched on gives a single Zmena. Clearing the choice gives none.
        if (Zvolena) emit Zmena(Index);
    });
}

int TRadioGroup::ItemIndex() const
{
    return m_Tlacitka->checkedId();
}

void TRadioGroup::SetItemIndex(int Index)
{
    // An index without a button, such as -1, clears the choice instead.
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
    // Tab leaves the grid for the next control instead of stepping through the cells.
    setTabKeyNavigation(false);
    setMinimumWidth(fontMetrics().averageCharWidth() * 26);
    connect(this, &QTableWidget::itemChanged, this, &TBPEJGrid::Zmena);
}

void TBPEJGrid::NastavRadky(const QList<TBPEJRadek>& Radky)
{
    {
        // Without the block every filled cell would announce a change while the grid is half
        // filled. The inner scope ends the block before the one Zmena below, which would otherwise
        // be lost as well.
        const QSignalBlocker blok(this);
        clearContents();
        // The grid keeps at least one row, so an empty list shows a blank line to type into.
        setRowCount(std::max<int>(1, static_cast<int>(Radky.size())));
        for (int r = 0; r < Radky.size(); ++r) {
            setItem(r, 0, new QTableWidgetItem(Radky.at(r).Cislo));
            setItem(r, 1, new QTableWidgetItem(Radky.at(r).Vymera));
        }
        setCurrentCell(0, 0);
    }
    emit Zmena();
}

QList<TBPEJRadek> TBPEJGrid::Radky() const
{
    QList<TBPEJRadek> radky;
    for (int r = 0; r < rowCount(); ++r) {
        // A cell nobody has filled has no item and reads as empty text. Blank rows are returned
        // too, so a caller has to expect them.
        const QTableWidgetItem* cislo = item(r, 0);
        const QTableWidgetItem* vymera = item(r, 1);
        radky.append({cislo ? cislo->text() : QString(), vymera ? vymera->text() : QString()});
    }
    return radky;
}

void TBPEJGrid::PridejDil()
{
    const int r = rowCount();
    insertRow(r);
    setCurrentCell(r, 0);
    setFocus(Qt::OtherFocusReason);
    // Inserting a row changes no item, so itemChanged does not cover it and the signal is sent by
    // hand.
    emit Zmena();
}

void TBPEJGrid::SmazDil()
{
    // The last row is emptied rather than removed, in keeping with the minimum of one row.
    if (rowCount() <= 1) {
        const QSignalBlocker blok(this);
        clearContents();
    } else {
        // With no current cell currentRow is -1, and the first row goes.
        removeRow(std::max(0, currentRow()));
    }
    emit Zmena();
}

std::optional<std::int32_t> VymeraBPEJ(const QString& Text)
{
    bool cislo = false;
    // The C locale makes the decimal point independent of the regional settings. It also accepts
    // "inf" and "nan" as numbers, hence the test for a finite value. Blank text is no number and
    // gives nullopt, which a caller can tell from an area of 0.
    const double x = QLocale::c().toDouble(Text.trimmed(), &cislo);
    if (!cislo || !std::isfinite(x)) return std::nullopt;
    try {
        return Zaokrouhli(x);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
}

std::int64_t SoucetVymerBPEJ(const QList<TBPEJRadek>& Radky)
{
    // Rows whose area cannot be read count as 0. The 64-bit sum has room for several areas near
    // the 32-bit limit.
    std::int64_t soucet = 0;
    for (const TBPEJRadek& r : Radky)
        soucet += VymeraBPEJ(r.Vymera).value_or(0);
    return soucet;
}

// ---------------------------------------------------------------- the dialog

TDialogRadku::TDialogRadku(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

void TDialogRadku::NastavSpusteni(TSpusteni Funkce)
{
    Spusteni() = std::move(Funkce);
}

void TDialogRadku::PotvrdOK()
{
    // A refused check leaves the dialog open with what was typed.
    if (Kontrola()) accept();
}

bool TDialogRadku::Spust(int AktPolozka)
{
    // A dialog object can be run more than once; this clears the Accepted left by an earlier run.
    setResult(QDialog::Rejected);
    // A column without a control of its own leaves the focus on the first field.
    NastavFokusSloupce(this, 0);
    NastavFokusSloupce(this, AktPolozka);
    return (Spusteni() ? Spusteni()(*this) : exec()) == QDialog::Accepted;
}

QDialogButtonBox* TDialogRadku::VytvorTlacitka()
{
    auto* tlacitka = new QDialogButtonBox(this);
    OKButton = tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    OKButton->setDefault(true);
    StornoButton = tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    // OK goes through the check; the box's own accepted signal is not used.
    disconnect(OKButton, nullptr, tlacitka, nullptr);
    connect(OKButton, &QPushButton::clicked, this, &TDialogRadku::PotvrdOK);
    // Storno closes the dialog without going through Kontrola.
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return tlacitka;
}

QPushButton* TDialogRadku::TlacitkoVyberu(const QString& Text, QWidget* parent)
{
    auto* tlacitko = new QPushButton(Text, parent);
    // In a dialog an auto-default button takes over Enter when it has the focus; switched off,
    // Enter stays with OK.
    tlacitko->setAutoDefault(false);
    tlacitko->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("...")) + 18);
    return tlacitko;
}

QPushButton* TDialogRadku::TlacitkoZarn(const QString& Text, QLineEdit* Vymera, QButtonGroup* Zpusob,
                                        QComboBox* Kod, QWidget* parent)
{
    auto* tlacitko = new QPushButton(Text, parent);
    tlacitko->setAutoDefault(false);
    tlacitko->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Z2")) + 22);
    tlacitko->setToolTip(QStringLiteral("Vlož výměru z ZARNu   SHIFT+F3"));
    // The button and the key share this one action. It holds plain pointers, so the three controls
    // must live as long as the connections do.
    const auto prevezmi = [Vymera, Zpusob, Kod] { PrevezmiZarnVymeru(Vymera, Zpusob, Kod); };
    connect(tlacitko, &QPushButton::clicked, this, prevezmi);
    auto* klavesa = new QAction(Vymera);
    klavesa->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    // The key works while Vymera itself has the focus, so several area fields in one dialog can
    // each have their own SHIFT+F3 without a clash.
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
    // Row 1 is the row of the second choice, because TRadioGroup puts each button in the row of
    // its index. The field and its button stand beside it in columns 1 and 2.
    skupina->Mrizka()->addWidget(Text, 1, 1);
    skupina->Mrizka()->addWidget(Tlacitko, 1, 2);
    skupina->Mrizka()->setColumnStretch(1, 1);
    // Any change of the text selects the second choice, also one made by code. Whoever fills the
    // dialog must therefore set the text first and the choice after it.
    connect(Text, &QLineEdit::textChanged, skupina, [skupina] { skupina->SetItemIndex(1); });
    QLineEdit* pole = Text;
    connect(Tlacitko, &QPushButton::clicked, this, [pole] {
        // OprTXT is tested at the moment of the click; while it is null the button does nothing.
        if (OprTXT) OprTXT->Pust(pole);
    });
    return skupina;
}

QComboBox* TDialogRadku::KodKvality(int Od, int Do, QWidget* parent)
{
    auto* kod = new QComboBox(parent);
    // Both ends are included, and the code is Od plus the index: from 3 to 8 there are six items,
    // and index 2 is code 5.
    for (int i = Od; i <= Do; ++i)
        kod->addItem(QString::number(i));
    return kod;
}

bool TDialogRadku::ZkusZapis(const std::function<void()>& Zapis)
{
    // Changes Zapis made before it threw are not undone, and exceptions other than EChybnaHodnota
    // pass on to the caller.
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
    try {
        QStringList polozky;
        // The opened settings are a temporary that lives to the end of this statement, long enough
        // for the read. If a SettingsError is thrown here, the combo box keeps the items it had.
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
        // Flushing inside the try lets a SettingsError raised during the write reach the user too.
        store->flush();
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}

QLabel* Popisek(const QString& Text, QWidget* Buddy, QWidget* parent)
{
    auto* popisek = new QLabel(Text, parent);
    // With a buddy, an "&" in the label's text gives a key that moves the focus to that control.
    popisek->setBuddy(Buddy);
    return popisek;
}

TRadkyPoli::TRadkyPoli(QGridLayout* Mrizka, QWidget* Form) : m_mrizka(Mrizka), m_form(Form)
{
    m_mrizka->setColumnStretch(1, 1);
}

void TRadkyPoli::Pridej(const QString& Text, QWidget* Pole, QWidget* Tlacitko)
{
    m_mrizka->addWidget(Popisek(Text, Pole, m_form), m_radek, 0);
    m_mrizka->addWidget(Pole, m_radek, 1);
    // Without a button column 2 of the row stays empty; the row number moves on either way, so
    // each call fills exactly one row.
    if (Tlacitko) m_mrizka->addWidget(Tlacitko, m_radek, 2);
    ++m_radek;
}
