/*
 * Keeps ten one-line texts in a dialog and hands out the one whose radio button is checked. The
 * constructor builds the rows and loads them from the registry store, and each showing loads them
 * again and copies them to a snapshot store. Closing through done() either keeps the edits or
 * reads the snapshot back, then writes the result to the registry store. VratText works from the
 * edits themselves, so it gives what they hold at that moment.
 */
#include "app/fPamtxt.h"

#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/ui/DeseTextu.h"
#include "document/ui/NastaveniOkna.h"
#include "platform/Napoveda.h"
#include "platform/PrivateFolder.h"
#include "platform/ui/ModalniBeh.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

TPametTextu* PametTextu = nullptr;

namespace {

const QString Sekce = QStringLiteral("PamTXT0114");
constexpr int TemaNapovedy = 1200;
// The keys number the edits by their place among the window's parts, as the settings files
// have always had them: the ten edits are parts 3 to 12.
constexpr int PosunKlice = 2;

QString PrvniText()
{
    return QStringLiteral("Zpřesnění geometrického a polohového určení pozemků podle §50 odst.1 písm. a) "
                          "katastrálního zákona navržené v tomto geometrickém plánu lze v katastru "
                          "nemovitostí provést jen na základě souhlasného prohlášení.");
}

// Where the texts wait for a possible Cancel: the store named by PomocnyINI or, when that is
// empty, a file in the private folder.
QString Snimek()
{
    return PomocnyINI.isEmpty() ? platform::privateFile(QStringLiteral("KVZPom.INI")) : PomocnyINI;
}

} // namespace

TPametTextu::TPametTextu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PametTextu"));
    setWindowTitle(QStringLiteral("Pamět textů"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    RadioGroupText = new QGroupBox(QStringLiteral(" Text pro vložení: "), this);
    RadioGroupText->setObjectName(QStringLiteral("RadioGroupText"));
    // Tags 1 to 9 give the captions "&1" to "&9" and tag 10 gives "1&0", so the tenth text has 0
    // as its access key.
    const TDeseTextu Texty = VytvorDeseTextu(
        RadioGroupText,
        [](int Tag) { return Tag < 10 ? QStringLiteral("&%1").arg(Tag) : QStringLiteral("1&0"); },
        fontMetrics().averageCharWidth() * 90);
    m_Volba = Texty.Volba;
    Edit = Texty.Edit;
    Edit[0]->setText(PrvniText());
    VyberText(0);
    QDialogButtonBox* Tlacitka = TlacitkaOKStorno(this);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addWidget(RadioGroupText);
    Rozvrzeni->addWidget(Tlacitka);
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    auto* Napoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(Napoveda, &QShortcut::activated, this,
            [] { platform::ZobrazTemaNapovedy(QString::number(TemaNapovedy)); });

    AkcePametTextu = new QAction(QStringLiteral("Pamět te&xtů..."), this);
    AkcePametTextu->setObjectName(QStringLiteral("AkcePametTextu"));
    AkcePametTextu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F2));
    connect(AkcePametTextu, &QAction::triggered, this, &TPametTextu::Zobraz);

    // Read only after the edits exist and the first one has its built-in text, so that stored
    // texts have the last word.
    CtiINI(RegistrNastaveni());
    PametTextu = this;
}

TPametTextu::~TPametTextu()
{
    // A window created later may have taken the pointer over; then it must stay.
    if (PametTextu == this) PametTextu = nullptr;
}

QString TPametTextu::Klic(int Tag)
{
    return QStringLiteral("TXT") + QString::number(Tag + PosunKlice);
}

QString TPametTextu::VratText() const
{
    // Button ids count from 0 and tags from 1: id 2 means the edit tagged 3. With nothing checked
    // the id is -1, the tag sought is 0, no edit matches and the result is empty.
    const int Tag = VybranyText() + 1;
    for (const QLineEdit* Pole : Edit)
        if (Pole->property("Tag").toInt() == Tag) return Pole->text();
    return {};
}

int TPametTextu::VybranyText() const
{
    return m_Volba->checkedId();
}

void TPametTextu::VyberText(int Index)
{
    // An index without a button, such as -1, leaves the choice as it was.
    if (QAbstractButton* Volba = m_Volba->button(Index)) Volba->setChecked(true);
}

void TPametTextu::UlozINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    UlozTextyPoli(*Store, Sekce, Edit, Klic);
    Store->flush();
}

void TPametTextu::CtiINI(const QString& Jmeno)
{
    CtiTextyPoli(*OtevriNastaveni(Jmeno), Sekce, Edit, Klic);
}

void TPametTextu::NastavSpusteni(TSpusteni Funkce)
{
    TModalniBeh<TPametTextu>::Nastav(std::move(Funkce));
}

bool TPametTextu::Zobraz()
{
    return TModalniBeh<TPametTextu>::Spust(*this) == QDialog::Accepted;
}

void TPametTextu::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window. Going on would reload the texts over edits in progress and replace the snapshot.
    if (Udalost->spontaneous()) return;
    if (const QScreen* Obrazovka = screen()) move(Obrazovka->availableGeometry().center() - rect().center());
    CtiINI(RegistrNastaveni());
    // The snapshot must follow the reading, as it is what done() returns to on Cancel.
    UlozINI(Snimek());
}

void TPametTextu::done(int Vysledek)
{
    QDialog::done(Vysledek);
    // Any result but Accepted brings the snapshot back into the edits first, so the save below
    // writes the old texts then and the edited ones after OK.
    if (Vysledek != QDialog::Accepted) CtiINI(Snimek());
    UlozINI(RegistrNastaveni());
}
