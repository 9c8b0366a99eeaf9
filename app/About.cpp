/*
 * Builds the fixed-size box with the program's name, version, contacts and maker, and runs it
 * modally through TModalniBeh. The web and mail labels are made by one helper, which passes a
 * clicked address to the platform launcher. While a box exists, the global AboutBox points to the
 * one constructed last; the destructor clears it.
 */
#include "app/About.h"

#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/Napoveda.h"
#include "platform/ui/ModalniBeh.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

TAboutBox* AboutBox = nullptr;

namespace {

constexpr int TemaNapovedy = 10;
constexpr int VelikostIkony = 64;

const char* const Web = "www.katimor.example.cz";
const char* const Email = "podpora@katimor.example.cz";

// A link that looks like one: blue and underlined; the hand cursor comes with it.
QLabel* Odkaz(const QString& Text, const QUrl& Adresa, QWidget* parent)
{
    auto* Popisek = new QLabel(parent);
    // Both placeholders are filled by one arg call, so a percent sign in the encoded address
    // cannot be taken for a placeholder. The visible text is escaped because the label reads it as
    // HTML.
    Popisek->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%2</a>")
            .arg(Adresa.toString(QUrl::FullyEncoded), Text.toHtmlEscaped()));
    Popisek->setTextFormat(Qt::RichText);
    Popisek->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With this off, the label emits linkActivated instead of opening the address itself, so the
    // handler below gets the click.
    Popisek->setOpenExternalLinks(false);
    QObject::connect(Popisek, &QLabel::linkActivated, Popisek,
                     [](const QString& Cil) { platform::openAddressOrTell(QUrl(Cil)); });
    return Popisek;
}

} // namespace

// The constant holds the bare host, which is also the text shown on the label; the scheme and the
// closing slash are added just for the link.
QUrl TAboutBox::AdresaWebu()
{
    return QUrl(QStringLiteral("https://") + QLatin1String(Web) + QLatin1Char('/'));
}

QUrl TAboutBox::AdresaPodpory()
{
    return QUrl(QStringLiteral("mailto:") + QLatin1String(Email));
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programu..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(
        QIcon(QStringLiteral(":/kvz/ikony/katimor.svg")).pixmap(VelikostIkony, VelikostIkony));
    ProgramIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    ProductName = new QLabel(QLatin1String(NazevProduktu), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont Nazev = ProductName->font();
    Nazev.setBold(true);
    // Scales the dialog's own font, so the heading follows the desktop setting: 10 points become
    // 18.
    Nazev.setPointSizeF(Nazev.pointSizeF() * 1.8);
    ProductName->setFont(Nazev);

    Version = new QLabel(QStringLiteral("Verze ") + QLatin1String(VerzeProgramu), this);
    Version->setObjectName(QStringLiteral("Version"));
    Vydani = new QLabel(QStringLiteral("listopad 2025"), this);
    Vydani->setObjectName(QStringLiteral("Vydani"));
    LabelWeb = Odkaz(QLatin1String(Web), AdresaWebu(), this);
    LabelWeb->setObjectName(QStringLiteral("LabelWeb"));
    LabelEmail = Odkaz(QLatin1String(Email), AdresaPodpory(), this);
    LabelEmail->setObjectName(QStringLiteral("LabelEmail"));

    auto* Texty = new QVBoxLayout;
    Texty->addWidget(ProductName);
    Texty->addWidget(Version);
    Texty->addWidget(Vydani);
    Texty->addSpacing(8);
    Texty->addWidget(LabelWeb);
    Texty->addWidget(LabelEmail);

    auto* Hlavicka = new QHBoxLayout;
    Hlavicka->addWidget(ProgramIcon);
    Hlavicka->addSpacing(12);
    // The stretch of 1 gives spare width to the texts, and the icon column keeps its size.
    Hlavicka->addLayout(Texty, 1);

    auto* Vyrobce = new QFrame(this);
    Vyrobce->setObjectName(QStringLiteral("Vyrobce"));
    Vyrobce->setFrameShape(QFrame::StyledPanel);
    auto* Adresa = new QVBoxLayout(Vyrobce);
    for (const QString& Radek : {QStringLiteral("Vzorový výrobce s.r.o."), QStringLiteral("Vzorová 123/4"),
                                 QStringLiteral("100 00 Praha 10"), QStringLiteral("tel.: +420 000 000 000")})
        Adresa->addWidget(new QLabel(Radek, Vyrobce));

    auto* Tlacitka = new QDialogButtonBox(this);
    // The accept role makes the button box emit accepted, which closes the dialog with the
    // accepted result.
    QPushButton* OK = Tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    OK->setDefault(true);
    connect(Tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addLayout(Hlavicka);
    Rozvrzeni->addWidget(Vyrobce);
    Rozvrzeni->addWidget(Tlacitka);
    // Ties the window to the layout's size hint, so it fits its contents and the user cannot
    // resize it.
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // The platform's help key works anywhere in the box; the topic number is passed on as text,
    // "10".
    auto* Napoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(Napoveda, &QShortcut::activated, this,
            [] { platform::ZobrazTemaNapovedy(QString::number(TemaNapovedy)); });
    AboutBox = this;
}

TAboutBox::~TAboutBox()
{
    // The check matters when two boxes exist: destroying the older one must leave the pointer to
    // the newer one alone.
    if (AboutBox == this) AboutBox = nullptr;
}

void TAboutBox::Zobraz()
{
    TModalniBeh<TAboutBox>::Spust(*this);
}

// Hands the function to the same TModalniBeh<TAboutBox> that Zobraz runs through, so it has to be
// set before Zobraz to affect that run.
void TAboutBox::NastavSpusteni(TSpusteni Funkce)
{
    TModalniBeh<TAboutBox>::Nastav(std::move(Funkce));
}

void TAboutBox::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // A spontaneous event comes from the window system, for example when a minimized window is
    // restored; returning here keeps the place the user moved the box to.
    if (Udalost->spontaneous()) return;
    // Centres on the available area, which leaves out the taskbar. The position is the area's
    // centre minus half the box, so a box 400 wide on an area centred at 959 starts at 760.
    if (const QScreen* Obrazovka = screen()) move(Obrazovka->availableGeometry().center() - rect().center());
}
