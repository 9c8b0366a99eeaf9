/*
 * Collects values to be applied to several selected new parcels at once. Each field is paired with
 * a tick box that says whether it takes part, and Hodnota gathers just the ticked ones into a
 * THromadnaNovParc. The dialog itself touches no parcel; it only hands that value over.
 */
#include "document/ui/fedNovParcVyber.h"

#include "app/AutCBox.h"
#include "document/ui/fTypStavby.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TedNovParcVyber::TedNovParcVyber(QWidget* parent) : TDialogHromadnyPro(parent)
{
    setObjectName(QStringLiteral("edNovParcVyber"));
    setWindowTitle(QStringLiteral("Editace vybraných nových parcel"));

    Vymera = new QLineEdit(this);
    // The item position is the value handed over as Zpusob, so the order matters, not the digits
    // in the captions.
    Zpusob = SkupinaZpusobu(
        QStringLiteral("&Způsob určení"),
        {QStringLiteral("0 graficky"), QStringLiteral("1 oměrné, místní"), QStringLiteral("2 S-JTSK")}, this);
    Kod = KodVyberu(this);
    // Needs the area, the method buttons and the code combo to exist already.
    PrevzetiVymery(Vymera, Zpusob->Tlacitka(), Kod);
    Druh = PoleDruhu(ButtonDruh);
    TypSt = new QComboBox(this);
    TypSt->setEditable(true);
    TypSt->setInsertPolicy(QComboBox::NoInsert);
    ButtonTypSt = TlacitkoVyberu(QStringLiteral("..."), this);
    CisloKU = new QLineEdit(this);
    ButtonKU = TlacitkoKU(CisloKU);
    Prepinac = new QCheckBox(QStringLiteral("V&ypsat díly do evidence práv. vztahů"), this);
    pVypsatJenLV = new QCheckBox(QStringLiteral("V&ypsat do evidence práv.vztahů pouze LV"), this);

    auto* udaje = new QGridLayout;
    udaje->setColumnStretch(2, 1);
    cbVymera = PridejPole(udaje, QStringLiteral("cbVymera"), QStringLiteral("&Výměra"), Vymera);
    cbKod = PridejPole(udaje, QStringLiteral("cbKod"), QStringLiteral("&Kód"), Kod);
    cbDruh = PridejPole(udaje, QStringLiteral("cbDruh"), QStringLiteral("&Druh pozemku:"), Druh, ButtonDruh);
    cbTypSt =
        PridejPole(udaje, QStringLiteral("cbTypSt"), QStringLiteral("&Typ stavby:"), TypSt, ButtonTypSt);
    cbCisloKU =
        PridejPole(udaje, QStringLiteral("cbCisloKU"), QStringLiteral("Číslo KÚ:"), CisloKU, ButtonKU);
    // These two switches carry two ticks each: the outer box says whether to change the setting at
    // all, the inner one which value to give it.
    cbPrepinac = PridejOvladani(udaje, QStringLiteral("cbPrepinac"), Prepinac);
    cbpVypsatJenLV = PridejOvladani(udaje, QStringLiteral("cbpVypsatJenLV"), pVypsatJenLV);

    auto* vpravo = new QGridLayout;
    cbZpusob = PridejOvladani(vpravo, QStringLiteral("cbZpusob"), Zpusob);
    vpravo->setRowStretch(1, 1);

    RozvrhniSloupce({udaje, vpravo});

    connect(ButtonTypSt, &QPushButton::clicked, this, [this] {
        // Does nothing while the chooser window does not exist; otherwise it is given this
        // dialog's combo to work on.
        if (TypStavby) TypStavby->VyberTypStavby(TypSt, false);
    });
}

THromadnaNovParc TedNovParcVyber::Hodnota() const
{
    // Members whose box is not ticked stay as default construction leaves them.
    THromadnaNovParc h;
    if (cbVymera->isChecked()) h.Vymera = Vymera->text();
    // A ticked box alone is not enough here: without a selected method there is no value to pass
    // on, so the member stays untouched.
    if (cbZpusob->isChecked() && Zpusob->ItemIndex() >= 0) h.Zpusob = Zpusob->ItemIndex();
    if (cbKod->isChecked()) h.Kod = Kod->currentText();
    if (cbDruh->isChecked()) h.Druh = Druh->currentText();
    if (cbTypSt->isChecked()) h.TypSt = TypSt->currentText();
    // Ticked cbPrepinac with an unticked Prepinac hands over false, which differs from leaving the
    // member unset.
    if (cbPrepinac->isChecked()) h.Prepinac = Prepinac->isChecked();
    if (cbpVypsatJenLV->isChecked()) h.pVypsatJenLV = pVypsatJenLV->isChecked();
    if (cbCisloKU->isChecked()) h.CisloKU = CisloKU->text();
    return h;
}
