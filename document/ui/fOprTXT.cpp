/*
 * Lets the user edit ten texts in a modal dialog and keeps three holders of them in step: the edit
 * fields, a settings store and the object behind OpravneTexty(). Showing the window writes the
 * fields to a separate snapshot store. Closing it without OK reads that snapshot back, and the
 * hide that follows hands the fields to the computation and writes them to the permanent store.
 * Both stores go through UlozINI and CtiINI and differ only in the name passed, so the order show,
 * done, hide is what makes cancelling work.
 */
#include "document/ui/fOprTXT.h"

#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/OpravneTexty.h"
#include "document/Sdilene.h"
#include "document/ui/DeseTextu.h"
#include "document/ui/NastaveniOkna.h"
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

// Indexed by tag - 1, so the order must match the tags of the fields. The ampersand marks the
// shortcut key, which is why the tenth item puts it before the 0: the 1 is taken by the first.
const char* const PolozkyVolby[TOprTXT::PocetTextu] = {"&1 - §37",   "&2 - 14.6",  "&3 - 14.7",  "&4 - 14.7b",
                                                       "&5 - 14.8",  "&6 - uživ.", "&7 - uživ.", "&8 - uživ.",
                                                       "&9 - uživ.", "1&0 - uživ."};

// Evaluated anew at each call, so PomocnyINI must stay the same while the window is open;
// otherwise cancelling would read a different store from the one written on showing.
QString Snimek()
{
    return PomocnyINI.isEmpty() ? platform::privateFile(QStringLiteral("KVZPom.INI")) : PomocnyINI;
}

// A static inside the function is built on first use, so NastavSpusteni can be called before a
// window exists. While it is empty, Zobraz falls back to exec().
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
    const TDeseTextu Texty = VytvorDeseTextu(
        RadioGroup1, [](int Tag) { return QString::fromUtf8(PolozkyVolby[Tag - 1]); },
        fontMetrics().averageCharWidth() * 125);
    m_Volba = Texty.Volba;
    Edit = Texty.Edit;
    const TOpravneTexty Vychozi;
    // The defaults go in before the settings are read, because a key missing from the store leaves
    // its field untouched. The cursor goes to the start so that a long text shows its beginning.
    for (QLineEdit* Pole : Edit) {
        Pole->setText(Vychozi.VratTextAuto(Pole->property("Tag").toInt()));
        Pole->setCursorPosition(0);
    }
    VyberText(0);
    QDialogButtonBox* Tlacitka = TlacitkaOKStorno(this);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addWidget(RadioGroup1);
    Rozvrzeni->addWidget(Tlacitka);
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    AkceOprTXT = new QAction(QStringLiteral("Texty při opravách &výměr..."), this);
    AkceOprTXT->setObjectName(QStringLiteral("AkceOprTXT"));
    // The category under which the shared action lists file it.
    AkceOprTXT->setProperty("kvzKategorie", QStringLiteral("Pomůcky"));
    connect(AkceOprTXT, &QAction::triggered, this, &TOprTXT::Zobraz);

    // A settings error is caught here so that the constructor still completes and the window gets
    // registered in OprTXT.
    try {
        CtiINI(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    OprTXT = this;
}

TOprTXT::~TOprTXT()
{
    if (OprTXT == this) OprTXT = nullptr;
}

QString TOprTXT::Klic(int Tag)
{
    return QStringLiteral("TXT") + QString::number(Tag + PosunKlice);
}

// Turns the item index from 0 into a tag from 1: index 2 reads the field with tag 3. With no
// button checked the index is -1, the tag becomes 0 and the result is empty.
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
    // An index without a button gives null here and leaves the current choice as it is.
    if (QAbstractButton* Volba = m_Volba->button(Index)) Volba->setChecked(true);
}

void TOprTXT::NastavSpusteni(TSpusteni Funkce)
{
    Spusteni() = std::move(Funkce);
}

// A function that was set replaces exec() entirely, and its result is judged the same way: only
// QDialog::Accepted counts as OK.
bool TOprTXT::Zobraz()
{
    return (Spusteni() ? Spusteni()(*this) : exec()) == QDialog::Accepted;
}

void TOprTXT::Pust(QLineEdit* AEdit)
{
    // The window is shown even when AEdit is null; the edit changes only after OK.
    if (Zobraz() && AEdit) AEdit->setText(VratText());
}

void TOprTXT::UlozINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    UlozTextyPoli(*Store, Sekce, Edit, Klic);
    Store->flush();
}

// Serves both the first read and the return to the snapshot. The hand-over comes last so that the
// computation gets the texts just read.
void TOprTXT::CtiINI(const QString& Jmeno)
{
    CtiTextyPoli(*OtevriNastaveni(Jmeno), Sekce, Edit, Klic);
    PredejTexty();
}

void TOprTXT::PredejTexty() const
{
    TOpravneTexty& Texty = OpravneTexty();
    for (const QLineEdit* Pole : Edit) {
        const int Tag = Pole->property("Tag").toInt();
        // The tag is checked because it becomes an array index: tags 1 to 10 fill places 0 to 9.
        if (Tag >= 1 && Tag <= PocetTextu) Texty.Texty[Tag - 1] = Pole->text();
    }
    // The button group reports -1 when nothing is checked; that is stored as 0, the first text.
    Texty.Vybrany = std::max(VybranyText(), 0);
}

void TOprTXT::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // Spontaneous events come from the window system, for example on restoring a minimised window.
    // Taking the snapshot again then would overwrite the original texts with half-edited ones.
    if (Udalost->spontaneous()) return;
    // Aligns the two centres: on an available area of 1920 x 1040 at the origin, a 400 x 300
    // window moves to 959 - 199 = 760 and 519 - 149 = 370.
    if (const QScreen* Obrazovka = screen()) move(Obrazovka->availableGeometry().center() - rect().center());
    UlozINI(Snimek());
}

void TOprTXT::done(int Vysledek)
{
    // Put back before the window hides, so that hiding stores the texts as they were.
    if (Vysledek != QDialog::Accepted) CtiINI(Snimek());
    QDialog::done(Vysledek);
}

// Runs after OK and after cancelling alike; in the second case done() has already restored the
// fields, so the old texts are stored again. The error is caught because an exception must not
// leave a Qt event handler.
void TOprTXT::hideEvent(QHideEvent* Udalost)
{
    QDialog::hideEvent(Udalost);
    if (Udalost->spontaneous()) return;
    PredejTexty();
    try {
        UlozINI(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}
