/*
 * Builds a dialog of table checkboxes plus a printer-or-file choice and turns its final state into
 * plain values. The constructor creates the controls and registers the instance in Exportdlg.
 * Proved runs the dialog and reports whether it was accepted; the caller then reads Vyber and
 * NaTiskarnu, which look straight at the widgets, so the dialog must still exist at that point.
 * The choices stay in the widgets between runs of the same instance.
 */
#include "app/fExportdlg.h"

#include "document/ui/DeseTextu.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TExportdlg* Exportdlg = nullptr;

namespace {

QCheckBox* Zaskrtnuty(const QString& Popis, const char* Jmeno, QWidget* Rodic)
{
    auto* Box = new QCheckBox(Popis, Rodic);
    Box->setObjectName(QLatin1String(Jmeno));
    Box->setChecked(true);
    return Box;
}

} // namespace

TExportdlg::TExportdlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Exportdlg"));
    setWindowTitle(QStringLiteral("Export"));
    cbPuv = Zaskrtnuty(QStringLiteral("&Dosavadní parcely"), "cbPuv", this);
    cbNov = Zaskrtnuty(QStringLiteral("&Nové parcely"), "cbNov", this);
    cbPoz = Zaskrtnuty(QStringLiteral("Parcely D&PE"), "cbPoz", this);
    cbDil = Zaskrtnuty(QStringLiteral("Dí&ly parcel KN"), "cbDil", this);
    cbDilPoz = Zaskrtnuty(QStringLiteral("Díly pa&rcel DPE"), "cbDilPoz", this);
    cbSoub = Zaskrtnuty(QStringLiteral("&Soubory parcel"), "cbSoub", this);
    cbNab = Zaskrtnuty(QStringLiteral("Na&byvatelé"), "cbNab", this);
    // The box was created checked and hiding does not change that, so Vyber still reports Nab as
    // true.
    cbNab->setVisible(false);

    Zarizeni = new QGroupBox(QStringLiteral(" Výstupní zařízení: "), this);
    Zarizeni->setObjectName(QStringLiteral("Zarizeni"));
    rbTiskarna = new QRadioButton(QStringLiteral("&Tiskárna"), Zarizeni);
    rbTiskarna->setObjectName(QStringLiteral("rbTiskarna"));
    rbSoubor = new QRadioButton(QStringLiteral("Textový &soubor"), Zarizeni);
    rbSoubor->setObjectName(QStringLiteral("rbSoubor"));
    rbSoubor->setChecked(true);
    auto* Volba = new QVBoxLayout(Zarizeni);
    Volba->addWidget(rbTiskarna);
    Volba->addWidget(rbSoubor);

    auto* Rozvrzeni = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{cbPuv, cbNov, cbPoz, cbDil, cbDilPoz, cbSoub, cbNab})
        Rozvrzeni->addWidget(w);
    Rozvrzeni->addWidget(Zarizeni);
    Rozvrzeni->addWidget(TlacitkaOKStorno(this));
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // The first instance takes the global pointer; a later one leaves it alone, and the destructor
    // clears it only for the instance it points to.
    if (!Exportdlg) Exportdlg = this;
}

TExportdlg::~TExportdlg()
{
    if (Exportdlg == this) Exportdlg = nullptr;
}

bool TExportdlg::Proved()
{
    // The result of an earlier run would otherwise survive when PriZobrazeni returns without
    // accepting or rejecting, and Proved would report a stale OK.
    setResult(QDialog::Rejected);
    if (PriZobrazeni)
        PriZobrazeni(*this);
    else
        exec();
    return result() == QDialog::Accepted;
}

TTabulkyExportu TExportdlg::Vyber() const
{
    TTabulkyExportu v;
    v.Puv = cbPuv->isChecked();
    v.Nab = cbNab->isChecked();
    v.DilPoz = cbDilPoz->isChecked();
    v.Poz = cbPoz->isChecked();
    v.Dil = cbDil->isChecked();
    v.Soub = cbSoub->isChecked();
    v.Nov = cbNov->isChecked();
    return v;
}

bool TExportdlg::NaTiskarnu() const
{
    return rbTiskarna->isChecked();
}
