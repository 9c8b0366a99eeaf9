/*
 * Runs the window that keeps ten texts used in area corrections and lets the user choose one of
 * them. The constructor fills the fields with default texts and then reads the stored ones.
 * Showing the window saves a snapshot of the texts to an auxiliary INI file, and leaving it
 * without OK reads that snapshot back. Hiding it passes the texts and the choice to the shared
 * OpravneTexty() and saves the texts to the permanent settings, after OK and Storno alike. Fields
 * are numbered by a Tag from 1, radio buttons by an index from 0.
 */
#include "document/fOprTXT.h"

#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/NastaveniOkna.h"
#include "document/OpravneTexty.h"
#include "document/Sdilene.h"
#include "platform/PrivateFolder.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHideEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

TOprTXT* OprTXT = nullptr;

namespace {

const QString Sekce = QStringLiteral("OprTXT0624");
// The keys number the fields by their place among the window's parts, as the settings files
// have always had them: two buttons and the radio group come first, the ten fields are 3 to 12.
constexpr int PosunKlice = 2;

// The last entry has its shortcut on the 0, since Alt+1 belongs to the first.
const char* const PolozkyVolby[TOprTXT::PocetTextu] = {"&1 - §37",   "&2 - 14.6",  "&3 - 14.7",  "&4 - 14.7b",
                                                       "&5 - 14.8",  "&6 - uživ.", "&7 - uživ.", "&8 - uživ.",
                                                       "&9 - uživ.", "1&0 - uživ."};

QString Snimek()
{
    return PomocnyINI.isEmpty() ? platform::privateFile(QStringLiteral("KVZPom.INI")) : PomocnyINI;
}

QString Registr()
{
    return QLatin1String(KlicNastaveni);
}

// Holds the function that replaces exec() in Zobraz(); while it is empty, the window runs as an
// ordinary modal dialog.
TOprTXT::TSpusteni& Spusteni()
{
    static TOprTXT::TSpusteni spusteni;
    return spusteni;
}

} // namespace

TOprTXT::TOprTXT(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OprTXT"));
    setWindowTitle(QStringLiteral("Texty používané při opravách výměr"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    RadioGroup1 = new QGroupBox(QStringLiteral(" Text pro vložení: "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_Volba = new QButtonGroup(this);
    auto* Mrizka = new QGridLayout(RadioGroup1);
    Mrizka->setColumnStretch(1, 1);
    const TOpravneTexty Vychozi;
    const int Sirka = fontMetrics().averageCharWidth() * 125;
    for (int i = 0; i < PocetTextu; ++i) {
        const int Tag = i + 1;
        auto* Volba = new QRadioButton(QString::fromUtf8(PolozkyVolby[i]), RadioGroup1);
        // The button's id is the index that VybranyText() returns, one less than the Tag of the
        // field beside it.
        m_Volba->addButton(Volba, i);
        auto* Pole = new QLineEdit(Vychozi.VratTextAuto(Tag), RadioGroup1);
        Pole->setObjectName(QStringLiteral("Edit%1").arg(Tag));
        Pole->setProperty("Tag", Tag);
        Pole->setMinimumWidth(Sirka);
        // A text longer than the field then shows its beginning, not its end.
        Pole->setCursorPosition(0);
        Edit[i] = Pole;
        Mrizka->addWidget(Volba, i, 0);
        Mrizka->addWidget(Pole, i, 1);
    }
    // Chosen before CtiINI() below, which already hands the choice on through PredejTexty().
    VyberText(0);

    auto* Tlacitka = new QDialogButtonBox(this);
    QPushButton* OK = Tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    OK->setDefault(true);
    Tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    connect(Tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addWidget(RadioGroup1);
    Rozvrzeni->addWidget(Tlacitka);
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    AkceOprTXT = new QAction(QStringLiteral("Texty při opravách &výměr..."), this);
    AkceOprTXT->setObjectName(QStringLiteral("AkceOprTXT"));
    // The category under which the shared action lists file it.
    AkceOprTXT->setProperty("kvzKategorie", QStringLiteral("Pomůcky"));
    connect(AkceOprTXT, &QAction::triggered, this, &TOprTXT::Zobraz);

    // A settings error is reported here, so the window still gets built and keeps working with the
    // texts in its fields.
    try {
        CtiINI(Registr());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    OprTXT = this;
}

TOprTXT::~TOprTXT()
{
    // A window created later may have taken the pointer over; it must not lose it here.
    if (OprTXT == this) OprTXT = nullptr;
}

// Tag 1 gives "TXT3" and Tag 10 gives "TXT12".
QString TOprTXT::Klic(int Tag)
{
    return QStringLiteral("TXT") + QString::number(Tag + PosunKlice);
}

// With no button checked the index is -1, which asks for Tag 0; no field has it, so the text is
// empty.
QString TOprTXT::VratText() const
{
    return VratTextAuto(VybranyText() + 1);
}

QString TOprTXT::VratTextAuto(int TypChyby) const
{
    for (const QLineEdit* Pole : Edit)
        if (Pole->property("Tag").toInt() == TypChyby) return Pole->text();
    return {};
}

int TOprTXT::VybranyText() const
{
    return m_Volba->checkedId();
}

void TOprTXT::VyberText(int Index)
{
    if (QAbstractButton* Volba = m_Volba->button(Index)) Volba->setChecked(true);
}

void TOprTXT::NastavSpusteni(TSpusteni Funkce)
{
    Spusteni() = std::move(Funkce);
}

bool TOprTXT::Zobraz()
{
    return (Spusteni() ? Spusteni()(*this) : exec()) == QDialog::Accepted;
}

// The window is shown even without a target field; the chosen text is copied after OK alone, so
// Storno leaves AEdit as it was.
void TOprTXT::Pust(QLineEdit* AEdit)
{
    if (Zobraz() && AEdit) AEdit->setText(VratText());
}

void TOprTXT::UlozINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    UlozTextyPoli(*Store, Sekce, Edit, Klic);
    Store->flush();
}

void TOprTXT::CtiINI(const QString& Jmeno)
{
    CtiTextyPoli(*OtevriNastaveni(Jmeno), Sekce, Edit, Klic);
    // The shared texts must follow the fields after each read, the return to the snapshot
    // included.
    PredejTexty();
}

void TOprTXT::PredejTexty() const
{
    TOpravneTexty& Texty = OpravneTexty();
    for (const QLineEdit* Pole : Edit) {
        const int Tag = Pole->property("Tag").toInt();
        if (Tag >= 1 && Tag <= PocetTextu) Texty.Texty[Tag - 1] = Pole->text();
    }
    // No choice (-1) is handed over as the first text.
    Texty.Vybrany = std::max(VybranyText(), 0);
}

void TOprTXT::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // A spontaneous event comes from the window system, for instance on restoring a minimised
    // window. A snapshot taken then would hold half-edited texts, and Storno would bring those
    // back.
    if (Udalost->spontaneous()) return;
    if (const QScreen* Obrazovka = screen()) move(Obrazovka->availableGeometry().center() - rect().center());
    UlozINI(Snimek());
}

void TOprTXT::done(int Vysledek)
{
    // Put back before the window hides, so that hiding stores the texts as they were.
    if (Vysledek != QDialog::Accepted) CtiINI(Snimek());
    QDialog::done(Vysledek);
}

void TOprTXT::hideEvent(QHideEvent* Udalost)
{
    QDialog::hideEvent(Udalost);
    if (Udalost->spontaneous()) return;
    // Handed over before saving, so the program uses the new texts even when the settings cannot
    // be written.
    PredejTexty();
    try {
        UlozINI(Registr());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}
