/*
 * Builds a small modal dialog from one radio group and three check boxes and keeps their state in
 * the settings. The constructor gives the controls their defaults first and then lets CtiINI lay
 * the stored values over them, so a key that is missing leaves its default. Zobraz runs the dialog
 * and reduces the result to a bool; the caller reads the choices from the public controls.
 * hideEvent writes them back after OK and after cancel alike.
 */
#include "app/fPuvNovDotaz.h"
#include "platform/ui/ModalniBeh.h"

#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/ui/DeseTextu.h"
#include "document/ui/DialogRadku.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHideEvent>
#include <QVBoxLayout>

// Set at the end of the constructor, so it never points to a dialog that is still being built.
TPuvNovDotaz* PuvNovDotaz = nullptr;

namespace {

const QString Sekce = QStringLiteral("PuvNovDotaz");

} // namespace

TPuvNovDotaz::TPuvNovDotaz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PuvNovDotaz"));
    setWindowTitle(QStringLiteral("Dosavadní stav --> Nový stav"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Kopirovat = new TRadioGroup(
        QStringLiteral(" Kopírovat :"),
        {QStringLiteral("&Pouze vybranou dosavadní parcelu"), QStringLiteral("&Všechny dosavadní parcely")},
        this);
    Kopirovat->setObjectName(QStringLiteral("Kopirovat"));
    Kopirovat->SetItemIndex(Vsechny);
    const auto zaskrtavatko = [this](const char* Jmeno, const QString& Titulek, bool Zaskrtnuto) {
        auto* c = new QCheckBox(Titulek, this);
        c->setObjectName(QLatin1String(Jmeno));
        c->setChecked(Zaskrtnuto);
        return c;
    };
    Neprepisovat = zaskrtavatko("Neprepisovat", QStringLiteral("&Kopírovat jen když nová neexistuje"), true);
    TvoritDily = zaskrtavatko("TvoritDily", QStringLiteral("V&ytvořit příslušné díly KN"), true);
    BPEJVymery = zaskrtavatko("BPEJVymery", QStringLiteral("U dílů KN tvořit BPEJ včetně výměr"), false);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(Kopirovat);
    rozvrzeni->addWidget(Neprepisovat);
    rozvrzeni->addWidget(TvoritDily);
    rozvrzeni->addWidget(BPEJVymery);
    rozvrzeni->addWidget(TlacitkaOKStorno(this));
    // The layout holds the dialog at its size hint, so it follows the length of the captions and
    // cannot be resized by hand.
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // A settings failure is reported and the dialog still opens. CtiINI sets the controls one by
    // one, so those read before the failure keep their stored values and the rest their defaults.
    try {
        CtiINI(QLatin1String(KlicNastaveni));
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    PuvNovDotaz = this;
}

TPuvNovDotaz::~TPuvNovDotaz()
{
    // If a later dialog has taken the pointer over, it stays with that one.
    if (PuvNovDotaz == this) PuvNovDotaz = nullptr;
}

void TPuvNovDotaz::NastavSpusteni(TSpusteni Funkce)
{
    TModalniBeh<TPuvNovDotaz>::Nastav(std::move(Funkce));
}

bool TPuvNovDotaz::Zobraz()
{
    return TModalniBeh<TPuvNovDotaz>::Spust(*this) == QDialog::Accepted;
}

void TPuvNovDotaz::UlozINI(const QString& Jmeno) const
{
    const auto Store = OtevriNastaveni(Jmeno);
    Store->writeInteger(Sekce, QStringLiteral("Kopirovat"), Kopirovat->ItemIndex());
    Store->writeBool(Sekce, QStringLiteral("Neprepisovat"), Neprepisovat->isChecked());
    Store->writeBool(Sekce, QStringLiteral("TvoritDily"), TvoritDily->isChecked());
    Store->writeBool(Sekce, QStringLiteral("BPEJVymery"), BPEJVymery->isChecked());
    Store->flush();
}

void TPuvNovDotaz::CtiINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    // A number that names no item keeps the choice: the dialog always has one.
    const int kopirovat = Store->readInteger(Sekce, QStringLiteral("Kopirovat"), Kopirovat->ItemIndex());
    if (kopirovat == JenVybranou || kopirovat == Vsechny) Kopirovat->SetItemIndex(kopirovat);
    // The present state is passed as the default, so a missing key changes nothing.
    Neprepisovat->setChecked(
        Store->readBool(Sekce, QStringLiteral("Neprepisovat"), Neprepisovat->isChecked()));
    TvoritDily->setChecked(Store->readBool(Sekce, QStringLiteral("TvoritDily"), TvoritDily->isChecked()));
    BPEJVymery->setChecked(Store->readBool(Sekce, QStringLiteral("BPEJVymery"), BPEJVymery->isChecked()));
}

void TPuvNovDotaz::hideEvent(QHideEvent* Udalost)
{
    QDialog::hideEvent(Udalost);
    // A spontaneous hide comes from the window system, for example on minimising; the dialog is
    // still open then and its choices are not final.
    if (Udalost->spontaneous()) return;
    // The error is handled here because Qt does not support exceptions that leave an event
    // handler.
    try {
        UlozINI(QLatin1String(KlicNastaveni));
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}
