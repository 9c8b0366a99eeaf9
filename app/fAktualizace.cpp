/*
 * A dialog about program updates is run here, together with the decision whether a check is due.
 * KontrolujVerzi loads the version data, hands it to PrevezmiInformace for the labels and buttons,
 * and opens the dialog when there is reason to. The same pair UlozINI and CtiINI serves two
 * stores: the program settings, read in the constructor and written in the destructor, and a
 * snapshot, written when the dialog is shown and read back when it is not accepted. The widgets
 * themselves hold the check settings in between, so they must exist before anything is read.
 */
#include "app/fAktualizace.h"
#include "platform/ui/ModalniBeh.h"

#include "document/KontrolaVerze.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/ui/DeseTextu.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Napoveda.h"
#include "platform/PrivateFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

TAktualizace* Aktualizace = nullptr;

namespace {

constexpr int TemaNapovedy = 380;

// The snapshot is written and read through this name, so PomocnyINI must not change while the
// dialog is open.
QString Snimek()
{
    return PomocnyINI.isEmpty() ? platform::privateFile(QStringLiteral("KVZPom.INI")) : PomocnyINI;
}

QString Sekce()
{
    return QLatin1String(SekceAktualizace);
}

// Texts from the version file are shown as they are, never as markup.
QLabel* ProstyText(const QString& Text, QWidget* Rodic)
{
    auto* Popisek = new QLabel(Text, Rodic);
    Popisek->setTextFormat(Qt::PlainText);
    return Popisek;
}

QPushButton* Tlacitko(const QString& Text, const char* Jmeno, QWidget* Rodic)
{
    auto* Vysledek = new QPushButton(Text, Rodic);
    Vysledek->setObjectName(QLatin1String(Jmeno));
    return Vysledek;
}

} // namespace

TAktualizace::TAktualizace(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("Aktualizace"));
    setWindowTitle(QStringLiteral("Aktualizace"));
    // The whole set of flags is replaced. Closing the window by its title bar rejects the dialog
    // and so restores the settings like a cancel.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    LabelStavajiciVerze = ProstyText(QLatin1String(InstalovanaVerze), this);
    LabelStavajiciVerze->setObjectName(QStringLiteral("LabelStavajiciVerze"));
    LabelNovaVerze = ProstyText(QStringLiteral("nezjištěno"), this);
    LabelNovaVerze->setObjectName(QStringLiteral("LabelNovaVerze"));
    LabelStav = ProstyText(StavNezjisteno(), this);
    LabelStav->setObjectName(QStringLiteral("LabelStav"));
    QPalette Modra = LabelStav->palette();
    Modra.setColor(QPalette::WindowText, Qt::blue);
    LabelStav->setPalette(Modra);

    auto* Verze = new QGridLayout;
    Verze->addWidget(new QLabel(QStringLiteral("Stávající verze:"), this), 0, 0);
    Verze->addWidget(LabelStavajiciVerze, 0, 1);
    Verze->addWidget(new QLabel(QStringLiteral("Nová verze:"), this), 1, 0);
    Verze->addWidget(LabelNovaVerze, 1, 1);
    Verze->addWidget(LabelStav, 2, 0, 1, 2);
    Verze->setColumnStretch(1, 1);

    ButPopisZmen = Tlacitko(QStringLiteral("Zobrazit popis změn v programu"), "ButPopisZmen", this);
    ButNainstalovat = Tlacitko(QStringLiteral("Nainstalovat novou verzi"), "ButNainstalovat", this);
    ButKontakt = Tlacitko(QStringLiteral("Kontakt na obchodní oddělení"), "ButKontakt", this);
    ButNeupozornovat = Tlacitko(QStringLiteral("Na tuto verzi dále neupozorňovat"), "ButNeupozornovat", this);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of these instead of confirming the dialog.
    for (QPushButton* Tl : {ButPopisZmen, ButNainstalovat, ButKontakt, ButNeupozornovat})
        Tl->setAutoDefault(false);
    connect(ButPopisZmen, &QPushButton::clicked, this, &TAktualizace::ZobrazPopisZmen);
    connect(ButNainstalovat, &QPushButton::clicked, this, &TAktualizace::NainstalovatNovouVerzi);
    connect(ButKontakt, &QPushButton::clicked, this, &TAktualizace::ZobrazKontakt);
    connect(ButNeupozornovat, &QPushButton::clicked, this, &TAktualizace::Neupozornovat);

    auto* Nastaveni = new QGroupBox(QStringLiteral(" Nastavení "), this);
    CheckAutoKontrola =
        new QCheckBox(QStringLiteral("Automatická kontrola verze při spuštění programu"), Nastaveni);
    CheckAutoKontrola->setObjectName(QStringLiteral("CheckAutoKontrola"));
    // This and the preset interval have to come before CtiINI, which uses the widgets' present
    // values as defaults for missing keys.
    CheckAutoKontrola->setChecked(true);
    ComboInterval = new QComboBox(Nastaveni);
    ComboInterval->setObjectName(QStringLiteral("ComboInterval"));
    // The position of an item is the number that is stored and passed to JeKontrolaNaRade, for
    // instance 2 for "týdně". Reordering the items would change the meaning of saved settings.
    ComboInterval->addItems({QStringLiteral("vždy při spuštění"), QStringLiteral("denně"),
                             QStringLiteral("týdně"), QStringLiteral("měsíčně")});
    ComboInterval->setCurrentIndex(Denne);
    auto* Interval = new QLabel(QStringLiteral("&Interval kontroly:"), Nastaveni);
    Interval->setBuddy(ComboInterval);
    auto* RadekIntervalu = new QHBoxLayout;
    RadekIntervalu->addWidget(Interval);
    RadekIntervalu->addWidget(ComboInterval);
    RadekIntervalu->addStretch();
    auto* Skupina = new QVBoxLayout(Nastaveni);
    Skupina->addWidget(CheckAutoKontrola);
    Skupina->addLayout(RadekIntervalu);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addLayout(Verze);
    for (QPushButton* Tl : {ButPopisZmen, ButNainstalovat, ButKontakt, ButNeupozornovat})
        Rozvrzeni->addWidget(Tl);
    Rozvrzeni->addWidget(Nastaveni);
    Rozvrzeni->addWidget(TlacitkaOKStorno(this));
    // The dialog keeps to the size its content needs: the user cannot resize it, and it grows when
    // a longer version text arrives.
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    auto* Napoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(Napoveda, &QShortcut::activated, this,
            [] { platform::ZobrazTemaNapovedy(QString::number(TemaNapovedy)); });

    // Reads into the check box and the combo box, so it follows their creation.
    CtiINI(RegistrNastaveni());
    Aktualizace = this;
}

TAktualizace::~TAktualizace()
{
    if (Aktualizace == this) Aktualizace = nullptr;
    // An exception leaving a destructor would end the program, so a failed write is caught here.
    // The child widgets are still alive at this point, because the base class deletes them later.
    try {
        UlozINI(RegistrNastaveni());
    } catch (const platform::SettingsError&) {
        // The settings are kept at the next successful write; closing the program goes on.
    }
}

void TAktualizace::NastavSpusteni(TSpusteni Funkce)
{
    TModalniBeh<TAktualizace>::Nastav(std::move(Funkce));
}

bool TAktualizace::Zobraz()
{
    return TModalniBeh<TAktualizace>::Spust(*this) == QDialog::Accepted;
}

void TAktualizace::UlozINI(const QString& Jmeno) const
{
    const auto Store = OtevriNastaveni(Jmeno);
    Store->writeBool(Sekce(), QStringLiteral("AutoKontrola"), CheckAutoKontrola->isChecked());
    Store->writeInteger(Sekce(), QStringLiteral("IntervalKontroly"), ComboInterval->currentIndex());
    // The time is stored in UTC: 14:30 at two hours ahead is written as 12:30 with a closing Z, so
    // it stays the same moment if the time zone changes. Before the first check an empty text is
    // stored, which reads back as an invalid time.
    Store->writeString(Sekce(), QStringLiteral("PosledniKontrola"),
                       PosledniKontrola.isValid() ? PosledniKontrola.toUTC().toString(Qt::ISODate)
                                                  : QString());
    // The key must be spelt the same in CtiINI, or the silenced version would be forgotten.
    Store->writeInteger(Sekce(), QStringLiteral("Ignorverzekvz"), Ignoverzekvz);
    Store->flush();
}

void TAktualizace::CtiINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    CheckAutoKontrola->setChecked(
        Store->readBool(Sekce(), QStringLiteral("AutoKontrola"), CheckAutoKontrola->isChecked()));
    const int Interval =
        Store->readInteger(Sekce(), QStringLiteral("IntervalKontroly"), ComboInterval->currentIndex());
    // With four items only 0 to 3 are accepted; a damaged value such as 7 leaves the present
    // choice in place.
    if (Interval >= 0 && Interval < ComboInterval->count()) ComboInterval->setCurrentIndex(Interval);
    // A missing key keeps the time already held, as the defaults do for the other values.
    if (Store->valueExists(Sekce(), QStringLiteral("PosledniKontrola")))
        PosledniKontrola = QDateTime::fromString(
            Store->readString(Sekce(), QStringLiteral("PosledniKontrola")), Qt::ISODate);
    Ignoverzekvz = Store->readInteger(Sekce(), QStringLiteral("Ignorverzekvz"), Ignoverzekvz);
}

void TAktualizace::KontrolujVerzi(bool AutoKontrola)
{
    // A check the user asks for skips both tests and runs even when automatic checks are off or
    // not yet due.
    if (AutoKontrola &&
        (!CheckAutoKontrola->isChecked() ||
         !JeKontrolaNaRade(ComboInterval->currentIndex(), PosledniKontrola, QDateTime::currentDateTime())))
        return;
    const std::optional<TInformaceOVerzi> Info = NactiInformaceOVerzi(AutoKontrola);
    // An automatic check fails silently. The time of the last check is not moved, so a check that
    // was due stays due.
    if (!Info) {
        if (!AutoKontrola)
            platform::ask({QStringLiteral("Informace"),
                           QStringLiteral("Nepodařilo se načíst informace o poslední verzi."),
                           platform::MessageIcon::Information, platform::MessageButton::Ok});
        return;
    }
    // Comes before the status text, which is made from the two values filled in here.
    PrevezmiInformace(*Info);
    // Set before the dialog is shown, so the snapshot already holds it and a cancel does not take
    // back the time of this check.
    PosledniKontrola = QDateTime::currentDateTime();
    LabelStav->setText(StavVerze(Novaverzekvz, updateod));
    // The automatic check speaks only of a new version the user has not silenced.
    if (!AutoKontrola || (JeNovaVerze(Novaverzekvz) && Novaverzekvz != Ignoverzekvz)) Zobraz();
}

void TAktualizace::PrevezmiInformace(const TInformaceOVerzi& Info)
{
    Novaverzekvz = Info.verzekvz;
    updateod = Info.updateod;
    URLstazeni = Info.URL;
    URLodkaz = Info.detaily;
    QString NovaVerze = Info.verze + QStringLiteral(" (") + Info.datum + QLatin1Char(')');
    // A manual check also shows a silenced version, and this note tells the user why no notice
    // came by itself.
    if (Novaverzekvz == Ignoverzekvz) NovaVerze += QStringLiteral(" - upozornění vypnuto");
    LabelNovaVerze->setText(NovaVerze);
    ButNainstalovat->setToolTip(URLstazeni);
    ButPopisZmen->setToolTip(URLodkaz);
}

void TAktualizace::ZobrazPopisZmen()
{
    // Version data without an address for the details leads to a page of the producer instead.
    // Strict parsing makes a malformed address invalid rather than letting Qt correct it.
    if (URLodkaz.isEmpty())
        OtevriStrankuVyrobce(QStringLiteral("inpage/aktualni-zmeny-katimor/"));
    else
        platform::openAddressOrTell(QUrl(URLodkaz, QUrl::StrictMode));
}

void TAktualizace::ZobrazKontakt()
{
    OtevriStrankuVyrobce(QStringLiteral("inpage/kontakt/"));
}

void TAktualizace::Neupozornovat()
{
    // Silences this one number: with 12 silenced, a later 13 differs and may be announced again.
    // The dialog has to be accepted, as a reject would read the old number back from the snapshot.
    Ignoverzekvz = Novaverzekvz;
    accept();
}

void TAktualizace::done(int Vysledek)
{
    // Handlers of the finished signal run inside this call, so after a cancel they still see the
    // edited values; the restore comes afterwards.
    QDialog::done(Vysledek);
    // Brings back all that CtiINI reads: the check box, the interval, the last check and the
    // silenced version.
    if (Vysledek != QDialog::Accepted) CtiINI(Snimek());
}

void TAktualizace::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // Spontaneous show events come from the window system, for example when a minimised window
    // returns. Saving then would put half-edited settings into the snapshot, and a cancel would no
    // longer undo them.
    if (!Udalost->spontaneous()) UlozINI(Snimek());
}
