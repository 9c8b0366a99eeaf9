/*
 * Builds the settings dialog and keeps three copies of the settings in step: the controls, the
 * values in force in NastaveniProgramu() and the stored ones. The constructor fills the controls
 * with initial values, reads the store over them and switches the visual style, so the dialog has
 * to be created before the settings are relied on. Each time it opens, showEvent writes the
 * controls to a snapshot store. Closing goes through done: OK checks the folders, puts the values
 * in force and stores them, while Cancel reads the snapshot back. Hodnoty and NastavHodnoty are
 * the bridge between the controls and the settings structure.
 */
#include "app/fNastavPRG.h"
#include "platform/ui/ModalniBeh.h"

#include "app/fVstData.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <algorithm>

// Set as the last step of the constructor and cleared by the destructor, so callers test it for
// null before use.
TNastavPRG* NastavPRG = nullptr;

namespace {

// Name of the store that holds the state from before editing. showEvent writes it and a cancelled
// done reads it, so both must get the same name: PomocnyINI has to stay unchanged while the dialog
// is open.
QString Snimek()
{
    return PomocnyINI.isEmpty() ? platform::privateFile(QStringLiteral("KVZPom.INI")) : PomocnyINI;
}

// Holds the replacement for the folder dialog. A function-local static is built on first use, so
// it can be set before any dialog exists; while it is empty, VyberSlozku opens the real folder
// dialog.
TNastavPRG::TVyberSlozky& VyberSlozky()
{
    static TNastavPRG::TVyberSlozky vyber;
    return vyber;
}

// Qt::MatchFixedString compares whole texts without regard to case, so "fusion" finds "Fusion".
// The result is -1 when the style is not in the list, and callers have to handle that before
// selecting.
int IndexVzhledu(const QComboBox& Combo, const QString& Jmeno)
{
    return Combo.findText(Jmeno, Qt::MatchFixedString);
}

// Empty when the application has no style; the constructor then adds nothing to the list and falls
// back to its first entry.
QString VzhledVPlatnosti()
{
    return QApplication::style() ? QApplication::style()->name() : QString();
}

} // namespace

TNastavPRG::TNastavPRG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NastavPRG"));
    setWindowTitle(QStringLiteral("Nastavení programu"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    const int SirkaEditu = fontMetrics().averageCharWidth() * 55;
    const auto slozka = [this, SirkaEditu](const char* Jmeno) {
        auto* E = new QLineEdit(this);
        E->setObjectName(QLatin1String(Jmeno));
        E->setMinimumWidth(SirkaEditu);
        return E;
    };
    // Push buttons in a dialog are auto-default, so Enter could press a folder button that has the
    // focus. Switching that off leaves Enter to the default button, OK.
    const auto tlacitko = [this](const char* Jmeno, const QString& Text, const QString& Napoveda) {
        auto* B = new QPushButton(Text, this);
        B->setObjectName(QLatin1String(Jmeno));
        B->setToolTip(Napoveda);
        B->setAutoDefault(false);
        return B;
    };
    CestaZarnPRINT = slozka("CestaZarnPRINT");
    CestaDefinice = slozka("CestaDefinice");
    // The placeholder is more than a hint: VyberSlozku also starts browsing there while the edit
    // is blank.
    CestaDefinice->setPlaceholderText(VychoziSlozkaDefinic());
    CestaZARNvym = slozka("CestaZARNvym");
    // An empty folder means the private one; the user sees which.
    CestaZARNvym->setPlaceholderText(platform::privateFolder());
    const QString VyberAdresare = QStringLiteral("výběr adresáře...");
    ButtonZarnPRINT = tlacitko("ButtonZarnPRINT", QStringLiteral("&..."), VyberAdresare);
    ButtonDefinice = tlacitko("ButtonDefinice", QStringLiteral("&..."), VyberAdresare);
    ButtonZARNvym = tlacitko("ButtonZARNvym", QStringLiteral("&..."), VyberAdresare);
    for (QPushButton* B : {ButtonZarnPRINT, ButtonDefinice, ButtonZARNvym})
        B->setFixedWidth(B->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    ButtonDleWindows = tlacitko("ButtonDleWindows", QStringLiteral("dle Windows"),
                                QStringLiteral("nastavit dle dočasného adresáře Windows"));

    PrepinacZaloha = new QCheckBox(QStringLiteral("Vytvářet záložní soubory *.*_ při ukládání"), this);
    PrepinacZaloha->setObjectName(QStringLiteral("PrepinacZaloha"));
    // The values set on the controls here are what Hodnoty() hands to the settings reader at the
    // first CtiINI, and what stays in the controls if that reading throws.
    PrepinacZaloha->setChecked(true);
    PrepinacAUTO = new QCheckBox(QStringLiteral("Automaticky ukládat soubor AutoUlozeni.KVZ"), this);
    PrepinacAUTO->setObjectName(QStringLiteral("PrepinacAUTO"));
    PrepinacAUTO->setChecked(true);
    delkaAuto = new QLineEdit(QString::number(VychoziDelkaAUTO), this);
    delkaAuto->setObjectName(QStringLiteral("delkaAuto"));
    delkaAuto->setMaxLength(3);
    delkaAuto->setFixedWidth(fontMetrics().averageCharWidth() * 5 + 12);
    cbxVclStyles = new QComboBox(this);
    cbxVclStyles->setObjectName(QStringLiteral("cbxVclStyles"));

    const auto popisek = [this](const QString& Text, QWidget* Cil) {
        auto* L = new QLabel(Text, this);
        L->setBuddy(Cil);
        return L;
    };
    auto* Mrizka = new QGridLayout;
    Mrizka->setColumnStretch(0, 1);
    Mrizka->addWidget(popisek(QStringLiteral("Adresář Zarn&PRINT:"), CestaZarnPRINT), 0, 0, 1, 3);
    Mrizka->addWidget(CestaZarnPRINT, 1, 0);
    Mrizka->addWidget(ButtonZarnPRINT, 1, 1);
    Mrizka->addWidget(popisek(QStringLiteral("Adresář pro sdílené soubory a nastavení:"), CestaDefinice), 2,
                      0, 1, 3);
    Mrizka->addWidget(CestaDefinice, 3, 0);
    Mrizka->addWidget(ButtonDefinice, 3, 1);
    Mrizka->addWidget(popisek(QStringLiteral("Adresář pro přenos výměr z ZARNu:"), CestaZARNvym), 4, 0, 1, 3);
    Mrizka->addWidget(CestaZARNvym, 5, 0);
    Mrizka->addWidget(ButtonZARNvym, 5, 1);
    Mrizka->addWidget(ButtonDleWindows, 5, 2);
    Mrizka->setRowMinimumHeight(6, 8);
    Mrizka->addWidget(PrepinacZaloha, 7, 0, 1, 3);
    auto* Auto = new QHBoxLayout;
    Auto->addWidget(PrepinacAUTO);
    Auto->addSpacing(16);
    Auto->addWidget(popisek(QStringLiteral("Interval v min.:"), delkaAuto));
    Auto->addWidget(delkaAuto);
    Auto->addStretch(1);
    Mrizka->addLayout(Auto, 8, 0, 1, 3);
    Mrizka->setRowMinimumHeight(9, 8);
    Mrizka->addWidget(
        popisek(QStringLiteral("Vzhled (projeví se při dalším spuštění programu):"), cbxVclStyles), 10, 0, 1,
        3);
    Mrizka->addWidget(cbxVclStyles, 11, 0);

    auto* Tlacitka = new QDialogButtonBox(this);
    ButtonOK = Tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonStorno = Tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    connect(Tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addLayout(Mrizka);
    Rozvrzeni->addSpacing(6);
    Rozvrzeni->addWidget(Tlacitka);
    // The dialog always takes the size its layout asks for, so the user cannot resize it.
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonZarnPRINT, &QPushButton::clicked, this, [this] { VyberSlozku(CestaZarnPRINT); });
    connect(ButtonDefinice, &QPushButton::clicked, this, [this] { VyberSlozku(CestaDefinice); });
    connect(ButtonZARNvym, &QPushButton::clicked, this, [this] { VyberSlozku(CestaZARNvym); });
    // Never the shared temporary folder: the exchange file goes to the user's private folder,
    // which an empty setting stands for.
    connect(ButtonDleWindows, &QPushButton::clicked, CestaZARNvym, &QLineEdit::clear);

    // The styles there are, the one in force selected.
    cbxVclStyles->addItems(QStyleFactory::keys());
    // The style is taken before CtiINI, while it is still the one the program started with. If the
    // style factory does not offer it, it is added to the list so that it can be selected and
    // fallen back on.
    const QString VPlatnosti = VzhledVPlatnosti();
    if (!VPlatnosti.isEmpty() && IndexVzhledu(*cbxVclStyles, VPlatnosti) < 0)
        cbxVclStyles->addItem(VPlatnosti);
    // With no match the index is -1, and max turns it into 0, the first style.
    cbxVclStyles->setCurrentIndex(std::max(IndexVzhledu(*cbxVclStyles, VPlatnosti), 0));
    // Must be remembered before CtiINI below, because VyberVzhled falls back on it when the stored
    // style is not available.
    m_VychoziVzhled = cbxVclStyles->currentText();

    // A store that cannot be read does not stop the program from starting: the message is shown
    // and the controls keep the values set above.
    try {
        CtiINI(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    // The stored style applies from the start; a later change waits for the next start.
    const QString Zvoleny = cbxVclStyles->currentText();
    // The comparison ignores case, as the list search does, so a mere difference in case such as
    // "fusion" and "Fusion" does not make the application set its style again.
    if (Zvoleny.compare(VPlatnosti, Qt::CaseInsensitive) != 0) QApplication::setStyle(Zvoleny);
    NastavPRG = this;
}

TNastavPRG::~TNastavPRG()
{
    // The pointer is cleared only if it still means this dialog, so destroying an older instance
    // does not hide a newer one.
    if (NastavPRG == this) NastavPRG = nullptr;
}

void TNastavPRG::NastavSpusteni(TSpusteni Funkce)
{
    TModalniBeh<TNastavPRG>::Nastav(std::move(Funkce));
}

void TNastavPRG::NastavVyberSlozky(TVyberSlozky Vyber)
{
    VyberSlozky() = std::move(Vyber);
}

// Opening triggers showEvent, which takes the snapshot, and closing goes through done, so by the
// time this returns the settings have been either taken over or put back.
bool TNastavPRG::Zobraz()
{
    return TModalniBeh<TNastavPRG>::Spust(*this) == QDialog::Accepted;
}

// Reads the controls without changing them. Folder texts are trimmed, and an interval that cannot
// be used is reported as the default although the edit still shows the user's text;
// NastavDelkuAUTO is what corrects the edit.
TNastaveniProgramu TNastavPRG::Hodnoty() const
{
    TNastaveniProgramu n;
    n.CestaZarnPRINT = CestaZarnPRINT->text().trimmed();
    n.CestaDefinice = CestaDefinice->text().trimmed();
    n.CestaZARNvym = CestaZARNvym->text().trimmed();
    n.PrepinacZaloha = PrepinacZaloha->isChecked();
    n.PrepinacAUTO = PrepinacAUTO->isChecked();
    n.DelkaAUTO = DelkaAutoUlozeni(delkaAuto->text()).value_or(VychoziDelkaAUTO);
    n.Vzhled = cbxVclStyles->currentText();
    return n;
}

// Changes only the controls. The values come into force when a caller copies Hodnoty() to
// NastaveniProgramu(), as CtiINI and done do.
void TNastavPRG::NastavHodnoty(const TNastaveniProgramu& Hodnoty)
{
    CestaZarnPRINT->setText(Hodnoty.CestaZarnPRINT);
    CestaDefinice->setText(Hodnoty.CestaDefinice);
    CestaZARNvym->setText(Hodnoty.CestaZARNvym);
    PrepinacZaloha->setChecked(Hodnoty.PrepinacZaloha);
    PrepinacAUTO->setChecked(Hodnoty.PrepinacAUTO);
    delkaAuto->setText(QString::number(Hodnoty.DelkaAUTO));
    VyberVzhled(Hodnoty.Vzhled);
}

void TNastavPRG::VyberVzhled(const QString& Jmeno)
{
    // A style this machine does not have gives the desktop's own.
    int Index = IndexVzhledu(*cbxVclStyles, Jmeno);
    // The fallbacks are tried in order: the requested style, the one the program started with,
    // then the first entry in the list.
    if (Index < 0) Index = IndexVzhledu(*cbxVclStyles, m_VychoziVzhled);
    cbxVclStyles->setCurrentIndex(std::max(Index, 0));
}

// Stores what the controls hold, not what is in force, so done calls it only after the folders and
// the interval have been put in order.
void TNastavPRG::UlozINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    UlozNastaveniProgramu(*Store, Hodnoty());
    Store->flush();
}

void TNastavPRG::CtiINI(const QString& Jmeno)
{
    // The inner block releases the store before the controls and the settings in force are
    // touched. If reading throws, both stay as they were.
    TNastaveniProgramu n;
    {
        const auto Store = OtevriNastaveni(Jmeno);
        n = CtiNastaveniProgramu(*Store, Hodnoty());
    }
    NastavHodnoty(n);
    // The values are read back from the controls instead of copying n, so what is in force matches
    // what is shown. For example, a stored style that is missing on this machine has by now been
    // replaced by the fallback.
    NastaveniProgramu() = Hodnoty();
}

void TNastavPRG::NastavDelkuAUTO()
{
    // The text is parsed once and the result used three times: a rejected text is replaced in the
    // edit, the period goes into force, and the input-data window is told if it exists. An
    // accepted text is left as typed.
    const std::optional<int> Minuty = DelkaAutoUlozeni(delkaAuto->text());
    if (!Minuty) delkaAuto->setText(QString::number(VychoziDelkaAUTO));
    NastaveniProgramu().DelkaAUTO = Minuty.value_or(VychoziDelkaAUTO);
    if (VstData) VstData->NastavDelkuAUTO(NastaveniProgramu().DelkaAUTO);
}

void TNastavPRG::VyberSlozku(QLineEdit* Edit)
{
    // A blank edit starts at its placeholder, the folder that an empty setting stands for. The
    // ZarnPRINT edit has no placeholder, so there the starting folder is passed on empty.
    const QString Zacatek =
        Edit->text().trimmed().isEmpty() ? Edit->placeholderText() : Edit->text().trimmed();
    const QString Zvolena =
        VyberSlozky() ? VyberSlozky()(Zacatek)
                      : QFileDialog::getExistingDirectory(this, QStringLiteral("Výběr adresáře"), Zacatek);
    // An empty result means the choice was cancelled, and the edit keeps its text. Otherwise the
    // path is simplified first, so "C:/a/../b" becomes "C:/b" before SlozkaSLomitkem gets it.
    if (!Zvolena.isEmpty()) Edit->setText(SlozkaSLomitkem(QDir::cleanPath(Zvolena)));
}

bool TNastavPRG::PrevezmiSlozky()
{
    // All three folders are checked before any is rewritten, so a refusal leaves the texts as the
    // user typed them, with the focus in the first wrong edit. A blank folder is allowed.
    for (QLineEdit* Edit : {CestaZarnPRINT, CestaDefinice, CestaZARNvym}) {
        const QString Slozka = Edit->text().trimmed();
        // A relative folder would depend on the folder the program happens to run in.
        if (!Slozka.isEmpty() && !QDir::isAbsolutePath(Slozka)) {
            platform::ask({QStringLiteral("Chyba"),
                           QStringLiteral("Adresář je třeba zadat celou cestou:\n") + Slozka,
                           platform::MessageIcon::Error, platform::MessageButton::Ok});
            Edit->setFocus();
            return false;
        }
    }
    for (QLineEdit* Edit : {CestaZarnPRINT, CestaDefinice, CestaZARNvym})
        Edit->setText(SlozkaSLomitkem(Edit->text().trimmed()));
    return true;
}

// Every way of closing ends here: accept and reject both call done, and so does the title bar's
// close button, by way of reject.
void TNastavPRG::done(int Vysledek)
{
    if (Vysledek == QDialog::Accepted) {
        // Returning without calling QDialog::done keeps the dialog open, so the user can correct
        // the folder.
        if (!PrevezmiSlozky()) return;
        // Has to precede Hodnoty() and UlozINI: it corrects the interval in the edit and passes
        // the new period to the input-data window, which copying the settings alone would not do.
        NastavDelkuAUTO();
        NastaveniProgramu() = Hodnoty();
        try {
            UlozINI(RegistrNastaveni());
        } catch (const platform::SettingsError& Chyba) {
            // A failed save is only reported. The values are already in force, and the dialog
            // still closes with OK.
            ZobrazChybu(QString::fromUtf8(Chyba.what()));
        }
    } else {
        // Reads the snapshot from showEvent back into the controls and puts it in force, so edits
        // abandoned now do not turn up at the next opening.
        CtiINI(Snimek());
    }
    QDialog::done(Vysledek);
}

void TNastavPRG::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Taking the snapshot then would overwrite it with half-edited values, and Cancel
    // would no longer undo them.
    if (Udalost->spontaneous()) return;
    // Comes after the base class, which does its own positioning. With an available area of 1920 x
    // 1040 at the origin and a dialog of 400 x 300, the centres are (959, 519) and (199, 149), so
    // the dialog moves to (760, 370).
    if (const QScreen* Obrazovka = screen()) move(Obrazovka->availableGeometry().center() - rect().center());
    UlozINI(Snimek());
}
