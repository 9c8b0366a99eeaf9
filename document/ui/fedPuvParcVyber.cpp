/*
 * Builds the dialog that changes chosen values on several parcels at once and collects the answer.
 * The constructor creates the value controls first, then lays them out in two columns, where each
 * gets a check box that says whether it takes part. Hodnota reads those boxes afterwards and
 * passes on just the ticked values.
 */
#include "document/ui/fedPuvParcVyber.h"

#include "app/AutCBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TedPuvParcVyber::TedPuvParcVyber(QWidget* parent) : TDialogHromadnyPro(parent)
{
    setObjectName(QStringLiteral("edPuvParcVyber"));
    setWindowTitle(QStringLiteral("Editace vybraných dosavadních parcel"));
    const int znak = fontMetrics().averageCharWidth();

    Vymera = new QLineEdit(this);
    Kvalita = SkupinaZpusobu(
        QStringLiteral("Kv&alita výměry"),
        {QStringLiteral("0 graficky"), QStringLiteral("1 oměrné"), QStringLiteral("2 S-JTSK")}, this);
    Kod = KodVyberu(this);
    // Kvalita and Kod must exist by now: the buttons are taken from Kvalita through its pointer.
    PrevzetiVymery(Vymera, Kvalita->Tlacitka(), Kod);
    Druh = PoleDruhu(ButtonDruh);
    CisloLV = new QLineEdit(this);
    CisloLV->setMaxLength(6);
    CisloKU = new QLineEdit(this);
    ButtonKU = TlacitkoKU(CisloKU);
    Prepinac = new QCheckBox(QStringLiteral("Opravi&t výměru dle nového stavu"), this);
    TypOprTXT = SkupinaZpusobu(QStringLiteral(" Při opravě vypsat text: "),
                               {QStringLiteral("&Automaticky"), QStringLiteral("De&finovaný:")}, this);
    MujOprTxt = new QLineEdit(this);
    // The width follows the font: an average character of 7 pixels gives at least 238 pixels.
    MujOprTxt->setMinimumWidth(znak * 34);
    ButtonOprTXT = TlacitkoVyberu(QStringLiteral("..."), this);
    PripojOpravnyText(TypOprTXT, MujOprTxt, ButtonOprTXT);
    // The qualified name is needed because the member BoxBPEJ hides the inherited function of that
    // name.
    BoxBPEJ = TDialogHromadny::BoxBPEJ(BPEJ, PridatDil, SmazatDil, false);

    auto* udaje = new QGridLayout;
    udaje->setColumnStretch(2, 1);
    cbVymera = PridejPole(udaje, QStringLiteral("cbVymera"), QStringLiteral("&Výměra"), Vymera);
    cbKod = PridejPole(udaje, QStringLiteral("cbKod"), QStringLiteral("&Kód"), Kod);
    cbDruh = PridejPole(udaje, QStringLiteral("cbDruh"), QStringLiteral("D&ruh pozemku"), Druh, ButtonDruh);
    cbCisloLV = PridejPole(udaje, QStringLiteral("cbCisloLV"), QStringLiteral("Číslo &LV"), CisloLV);
    cbCisloKU =
        PridejPole(udaje, QStringLiteral("cbCisloKU"), QStringLiteral("Číslo &KÚ"), CisloKU, ButtonKU);
    cbPrepinac = PridejOvladani(udaje, QStringLiteral("cbPrepinac"), Prepinac);
    cbTypOprTXT = PridejOvladani(udaje, QStringLiteral("cbTypOprTXT"), TypOprTXT);
    // The own text sits under the group's "De&finovaný:" and has a box of its own.
    auto* text = new QWidget(this);
    // Adding the field and its button here makes this widget their parent instead of the dialog,
    // so a single check box can stand for both.
    auto* radekTextu = new QHBoxLayout(text);
    radekTextu->setContentsMargins(0, 0, 0, 0);
    radekTextu->addWidget(MujOprTxt, 1);
    radekTextu->addWidget(ButtonOprTXT);
    cbMujOprTXT = PridejOvladani(udaje, QStringLiteral("cbMujOprTXT"), text);

    auto* vpravo = new QGridLayout;
    cbKvalita = PridejOvladani(vpravo, QStringLiteral("cbKvalita"), Kvalita);
    cbBPEJ = PridejOvladani(vpravo, QStringLiteral("cbBPEJ"), BoxBPEJ);
    vpravo->setRowStretch(1, 1);

    RozvrhniSloupce({udaje, vpravo});
}

THromadnaPuvParc TedPuvParcVyber::Hodnota() const
{
    THromadnaPuvParc h;
    if (cbVymera->isChecked()) h.Vymera = Vymera->text();
    // A ticked box with no button chosen (a negative index) counts as no change, so an invalid
    // index never reaches the result.
    if (cbKvalita->isChecked() && Kvalita->ItemIndex() >= 0) h.Kvalita = Kvalita->ItemIndex();
    if (cbKod->isChecked()) h.Kod = Kod->currentText();
    if (cbDruh->isChecked()) h.Druh = Druh->currentText();
    if (cbCisloLV->isChecked()) h.CisloLV = CisloLV->text();
    // Two boxes meet here: cbPrepinac decides whether the setting is changed, Prepinac gives the
    // new value. With the first ticked and the second clear, false is handed over.
    if (cbPrepinac->isChecked()) h.Prepinac = Prepinac->isChecked();
    if (cbTypOprTXT->isChecked() && TypOprTXT->ItemIndex() >= 0) h.TypOprTXT = TypOprTXT->ItemIndex();
    if (cbMujOprTXT->isChecked()) h.MujOprTxt = MujOprTxt->text();
    if (cbBPEJ->isChecked()) h.BPEJ = BPEJ->Radky();
    if (cbCisloKU->isChecked()) h.CisloKU = CisloKU->text();
    return h;
}
