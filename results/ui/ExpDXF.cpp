/*
 * Asks for the layers, colours and target file of a DXF export and keeps the layers in the
 * settings per form kind. Nastav stores the kind first, because the settings section is built from
 * it, then loads the edits and runs the dialog. OK passes through accept, which checks the edits,
 * saves them and tries the target before closing; cancelling passes through reject, which loads
 * the saved values back. Vrstvy and Soubor read the edits directly, so they also work once the
 * dialog is closed.
 */
#include "results/ui/ExpDXF.h"

#include "app/VolbaSouboru.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/ui/DeseTextu.h"
#include "platform/AtomicFile.h"
#include "results/ExportSouboru.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

TExpDXF* ExpDXF = nullptr;

namespace {

const QString SekceDXF = QStringLiteral("eDXF");

// An edit, its key in the settings and its default.
struct TPoleDXF
{
    // A pointer to member, so one constant table serves every instance; it is resolved with
    // this->* when loading and saving.
    QLineEdit* TExpDXF::*Pole;
    const char* Klic;
    const char* Vychozi;
};

// Loading and saving both walk this table, so an edit missing here would be neither read nor
// stored. The keys are what the settings are stored under: changing one leaves the earlier value
// unread.
constexpr TPoleDXF PoleDXF[] = {
    {&TExpDXF::baForm, "baForm", "7"},   {&TExpDXF::baTluste, "baTluste", "5"},
    {&TExpDXF::baUdaje, "baUdaje", "7"}, {&TExpDXF::baNovParc, "baNovParc", "1"},
    {&TExpDXF::vrForm, "vrForm", "1"},   {&TExpDXF::vrTluste, "vrTluste", "2"},
    {&TExpDXF::vrUdaje, "vrUdaje", "3"}, {&TExpDXF::vrNovParc, "vrNovParc", "4"},
};

QString ZakazaneZnaky()
{
    return QStringLiteral("<>/\\\":;?*|=`");
}

// Accepts 1 to MaxDelkaVrstvy characters, so 31 pass and 32 do not. Spaces and accented letters
// are allowed; "A/B" fails on the slash and a tab fails as a control character.
bool PlatnaVrstva(const QString& Jmeno)
{
    if (Jmeno.isEmpty() || Jmeno.size() > TExpDXF::MaxDelkaVrstvy) return false;
    for (const QChar c : Jmeno)
        if (c.category() == QChar::Other_Control || ZakazaneZnaky().contains(c)) return false;
    return true;
}

// Surrounding spaces are ignored, so " 7 " gives 7. Empty text, "7.5", "0" and "256" all give
// nullopt.
std::optional<int> Barva(const QString& Text)
{
    bool Ok = false;
    const int b = Text.trimmed().toInt(&Ok);
    if (!Ok || b < 1 || b > 255) return std::nullopt;
    return b;
}

} // namespace

TExpDXF::TExpDXF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExpDXF"));
    setWindowTitle(QStringLiteral("Export formuláře do DXF"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* Mrizka = new QGridLayout;
    Mrizka->addWidget(new QLabel(QStringLiteral("Barva")), 0, 1);
    Mrizka->addWidget(new QLabel(QStringLiteral("Vrstva")), 0, 2);
    // The edits come in as references to pointers, so each call fills two members of the dialog.
    // The label is returned because Nastav has to hide the last row as a whole. The labels get
    // their parent only when the grid joins the dialog's layout below.
    const auto Radek = [this, Mrizka](int r, const QString& Popis, QLineEdit*& Barva, const char* JmenoBarvy,
                                      QLineEdit*& Vrstva, const char* JmenoVrstvy) {
        auto* Popisek = new QLabel(Popis);
        Barva = new QLineEdit(this);
        Barva->setObjectName(QLatin1String(JmenoBarvy));
        Barva->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        Vrstva = new QLineEdit(this);
        Vrstva->setObjectName(QLatin1String(JmenoVrstvy));
        Vrstva->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("M")) * 14);
        Popisek->setBuddy(Barva);
        Mrizka->addWidget(Popisek, r, 0);
        Mrizka->addWidget(Barva, r, 1);
        Mrizka->addWidget(Vrstva, r, 2);
        return Popisek;
    };
    Radek(1, QStringLiteral("&Formulář:"), baForm, "baForm", vrForm, "vrForm");
    Radek(2, QStringLiteral("&Tlusté čáry:"), baTluste, "baTluste", vrTluste, "vrTluste");
    Radek(3, QStringLiteral("Ú&daje:"), baUdaje, "baUdaje", vrUdaje, "vrUdaje");
    lbNovParc = Radek(4, QStringLiteral("&Nové parcely:"), baNovParc, "baNovParc", vrNovParc, "vrNovParc");

    auto* Soubor = new QHBoxLayout;
    auto* PopisSouboru = new QLabel(QStringLiteral("&Soubor:"));
    JmenoSoub = new QLineEdit(this);
    JmenoSoub->setObjectName(QStringLiteral("JmenoSoub"));
    JmenoSoub->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("M")) * 26);
    PopisSouboru->setBuddy(JmenoSoub);
    Prochazet = new QPushButton(QStringLiteral("&..."), this);
    Prochazet->setObjectName(QStringLiteral("Prochazet"));
    // Buttons in a dialog are auto-default unless told otherwise; without this, Enter could open
    // the file selection instead of confirming.
    Prochazet->setAutoDefault(false);
    Prochazet->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    connect(Prochazet, &QPushButton::clicked, this, &TExpDXF::ProchazetClick);
    Soubor->addWidget(PopisSouboru);
    Soubor->addWidget(JmenoSoub, 1);
    Soubor->addWidget(Prochazet);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addLayout(Mrizka);
    Rozvrzeni->addLayout(Soubor);
    Rozvrzeni->addWidget(TlacitkaOKStorno(this));
    // The dialog follows its size hint, so it shrinks when Nastav hides the new-parcel row, and
    // the user cannot resize it.
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // Only the first living instance becomes the global one; a further dialog leaves it alone, and
    // the destructor clears it only for its owner.
    if (!ExpDXF) ExpDXF = this;
}

TExpDXF::~TExpDXF()
{
    if (ExpDXF == this) ExpDXF = nullptr;
}

bool TExpDXF::Nastav(const QString& Idf, const QString& AFileName)
{
    m_idf = Idf;
    // Only the folder of AFileName is used: "C:/a/b.txt" with "Vyp" proposes "C:/a/Vyp.dxf".
    JmenoSoub->setText(QFileInfo(AFileName).dir().filePath(Idf + QStringLiteral(".dxf")));
    const bool NovParc = Idf == QLatin1String("Vyp");
    for (QWidget* w : std::initializer_list<QWidget*>{lbNovParc, baNovParc, vrNovParc})
        w->setVisible(NovParc);
    // Loads the hidden row too, so its edits never carry over values from the kind shown before.
    CtiNastaveni();
    // The result is read right after either branch, so the hook has to accept or reject the dialog
    // before it returns.
    if (PriZobrazeni)
        PriZobrazeni(*this);
    else
        exec();
    return result() == QDialog::Accepted;
}

TVrstvyDXF TExpDXF::Vrstvy() const
{
    const auto Vrstva = [](const QLineEdit* Jmeno, const QLineEdit* Cislo) {
        // After OK the fallback 7 can apply only to the hidden new-parcel row, since visible
        // colours have been checked by then.
        return TVrstvaDXF{Jmeno->text(), Barva(Cislo->text()).value_or(7)};
    };
    // The order is positional and has to match the members of TVrstvyDXF: form, thick lines, data,
    // new parcels.
    return {Vrstva(vrForm, baForm), Vrstva(vrTluste, baTluste), Vrstva(vrUdaje, baUdaje),
            Vrstva(vrNovParc, baNovParc)};
}

QString TExpDXF::Soubor() const
{
    return JmenoSoub->text();
}

void TExpDXF::CtiNastaveni()
{
    const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    for (const TPoleDXF& p : PoleDXF)
        (this->*p.Pole)
            ->setText(Store->readString(SekceDXF + m_idf, QLatin1String(p.Klic), QLatin1String(p.Vychozi)));
}

void TExpDXF::UlozNastaveni()
{
    const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    for (const TPoleDXF& p : PoleDXF)
        Store->writeString(SekceDXF + m_idf, QLatin1String(p.Klic), (this->*p.Pole)->text());
}

// Layer names are checked before colours and the search stops at the first bad edit, so the user
// gets one message at a time.
QLineEdit* TExpDXF::NeplatnePole() const
{
    for (QLineEdit* Vrstva : {vrForm, vrTluste, vrUdaje, vrNovParc}) {
        // A hidden edit cannot be corrected by the user, so its content must not block OK.
        // isHidden is true only for a widget hidden itself, whereas isVisible would also be false
        // while the whole dialog is not shown.
        if (Vrstva == vrNovParc && vrNovParc->isHidden()) continue;
        if (!PlatnaVrstva(Vrstva->text())) {
            // Only the middle literal goes through arg, so a "%1" typed into a layer name is shown
            // as it is.
            ZobrazChybu(
                QStringLiteral("Jméno vrstvy \"") + Vrstva->text() +
                QStringLiteral("\" nelze použít v DXF: nesmí být prázdné ani delší než %1 znaků a nesmí "
                               "obsahovat řídicí znaky ani znaky ")
                    .arg(MaxDelkaVrstvy) +
                ZakazaneZnaky() + QLatin1Char('.'));
            return Vrstva;
        }
    }
    for (QLineEdit* Cislo : {baForm, baTluste, baUdaje, baNovParc}) {
        if (Cislo == baNovParc && baNovParc->isHidden()) continue;
        if (!Barva(Cislo->text())) {
            ZobrazChybu(QStringLiteral("Barvu \"") + Cislo->text() +
                        QStringLiteral("\" nelze použít v DXF: musí to být celé číslo od 1 do 255."));
            return Cislo;
        }
    }
    return nullptr;
}

void TExpDXF::accept()
{
    // A bad edit keeps the dialog open, with nothing saved and its text selected for retyping.
    if (QLineEdit* Pole = NeplatnePole()) {
        Pole->setFocus();
        Pole->selectAll();
        return;
    }
    // Saved before the target is tried, so valid layers are kept even when the file cannot be
    // created.
    UlozNastaveni();
    // The target is tried without touching an existing file: a temporary file beside it.
    const QString Jmeno = JmenoSoub->text();
    const QFileInfo Cil(Jmeno);
    // A name that does not exist yet may go on to the trial; an existing folder is refused here.
    bool Lze = !Jmeno.isEmpty() && (!Cil.exists() || Cil.isFile());
    if (Lze) {
        platform::AtomicFile Zkouska(Jmeno);
        Lze = Zkouska.open();
    }
    if (!Lze) {
        ZobrazChybu(TextNelzeVytvorit(Jmeno));
        // Nastav then returns false. Calling done directly goes past the overridden reject and its
        // reload of the settings.
        QDialog::done(QDialog::Rejected);
        return;
    }
    QDialog::accept();
}

// Esc and the window's close button also end here. The edits return to the saved values, but the
// file name stays as typed.
void TExpDXF::reject()
{
    CtiNastaveni();
    QDialog::reject();
}

void TExpDXF::ProchazetClick()
{
    TDotazNaSoubor Dotaz;
    Dotaz.Druh = TDotazNaSoubor::TDruh::Ulozit;
    Dotaz.Titulek = QStringLiteral("Export formuláře do souboru DXF");
    Dotaz.Filtry = {QStringLiteral("Soubory DXF (*.dxf)")};
    Dotaz.Jmeno = JmenoSoub->text();
    Dotaz.Slozka = QFileInfo(Dotaz.Jmeno).absolutePath();
    Dotaz.VychoziPripona = QStringLiteral("dxf");
    const QString Jmeno = VolbaSouboru().Vyber(this, Dotaz);
    // An empty name means nothing was chosen, so the current one stays.
    if (!Jmeno.isEmpty()) JmenoSoub->setText(Jmeno);
}
