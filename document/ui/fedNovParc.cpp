/*
 * Provides two row dialogs, one for a new parcel and a smaller one for a set of parts. Each loads
 * its widgets from the row, runs the inherited Uprav and returns its result, with Zapis as the way
 * back into the row. Most values travel as text by column number, while the method, the switches
 * and CisloKU go straight to Data. Tags use the same column numbers as the text conversions.
 */
#include "document/ui/fedNovParc.h"

#include "app/AutCBox.h"
#include "document/NovParc.h"
#include "document/ui/fTypStavby.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TedNovParc* edNovParc = nullptr;
TedSouParc* edSouParc = nullptr;

namespace {

// The position of an item is the value stored in zpu07, so items may be reworded but not
// reordered. Both dialogs share this list.
QStringList PolozkyZpusobu()
{
    return {QStringLiteral("&0 graficky"), QStringLiteral("&1 oměrné, místní"), QStringLiteral("&2 S-JTSK")};
}

} // namespace

// ---------------------------------------------------------------- new parcel

TedNovParc::TedNovParc(QWidget* parent) : TDialogRadkuPro(parent)
{
    setObjectName(QStringLiteral("edNovParc"));
    setWindowTitle(QStringLiteral("Nová parcela"));
    const int znak = fontMetrics().averageCharWidth();

    Cislo = new QLineEdit(this);
    Cislo->setMaxLength(9);
    Vymera = new QLineEdit(this);
    Zpusob = new TRadioGroup(QStringLiteral("&Způsob určení"), PolozkyZpusobu(), this);
    // The lower bound 3 is also the offset subtracted in Napln; changing one without the other
    // would select the wrong code.
    Kod = KodKvality(3, 8, this);
    // Created after the area, the method and the code, because it is handed all three.
    ButtonZarn = TlacitkoZarn(QStringLiteral("&Z"), Vymera, Zpusob->Tlacitka(), Kod, this);
    // ButtonDruh is not assigned anywhere else here, so this call has to come before the grid row
    // that places the button.
    Druh = PoleDruhu(ButtonDruh);
    TypStav = new QComboBox(this);
    TypStav->setEditable(true);
    // Text typed by the user is used for this row but does not become a new item of the list.
    TypStav->setInsertPolicy(QComboBox::NoInsert);
    ButtonTypStav = TlacitkoVyberu(QStringLiteral("..."), this);
    CisloKU = new QLineEdit(this);
    ButtonKU = TlacitkoKU(CisloKU);
    VypsatDily = new QCheckBox(QStringLiteral("V&ypsat díly do evidence práv. vztahů"), this);
    VypsatjenLV = new QCheckBox(QStringLiteral("V&ypsat do evidence práv.vztahů pouze LV"), this);

    NastavTag(Cislo, 1);
    NastavTag(Vymera, 2);
    NastavTag(Zpusob, 3);
    NastavTag(Kod, 4);
    NastavTag(Druh, 5);
    NastavTag(TypStav, 6);
    // Each switch answers to its own grid column.
    NastavTag(VypsatDily, 7);
    NastavTag(VypsatjenLV, 8);

    auto* udaje = new QGridLayout;
    TRadkyPoli radky(udaje, this);
    radky.Pridej(QStringLiteral("NČí&slo"), Cislo);
    radky.Pridej(QStringLiteral("&Výměra"), Vymera, ButtonZarn);
    radky.Pridej(QStringLiteral("&Kód"), Kod);
    radky.Pridej(QStringLiteral("&Druh pozemku:"), Druh, ButtonDruh);
    radky.Pridej(QStringLiteral("&Typ stavby:"), TypStav, ButtonTypStav);
    radky.Pridej(QStringLiteral("Číslo KÚ:"), CisloKU, ButtonKU);

    auto* nahore = new QHBoxLayout;
    nahore->addLayout(udaje, 1);
    nahore->addSpacing(znak * 2);
    auto* zpusob = new QVBoxLayout;
    zpusob->addWidget(Zpusob);
    zpusob->addStretch(1);
    nahore->addLayout(zpusob);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(nahore);
    rozvrzeni->addWidget(VypsatDily);
    rozvrzeni->addWidget(VypsatjenLV);
    rozvrzeni->addWidget(VytvorTlacitka());
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonTypStav, &QPushButton::clicked, this, [this] {
        // The chooser is a separate global window that may not exist, in which case the click does
        // nothing. It works on the combo itself, so the choice reaches the row only through Zapis.
        if (TypStavby) TypStavby->VyberTypStavby(TypStav, false);
    });
    edNovParc = this;
}

TedNovParc::~TedNovParc()
{
    // Only the registered dialog clears the pointer, so destroying an older one does not
    // unregister a newer one.
    if (edNovParc == this) edNovParc = nullptr;
}

void TedNovParc::Napln(const TNovParc& Radka)
{
    Cislo->setText(Radka.PrevodZRecord(1));
    Vymera->setText(Radka.PrevodZRecord(2).trimmed());
    Zpusob->SetItemIndex(Radka.Data.zpu07);
    // The combo starts at code 3, so code 3 is position 0 and code 5 is position 2. A code below 3
    // gives a negative position, which leaves the combo with nothing selected.
    Kod->setCurrentIndex(Radka.Data.kodK - 3);
    Druh->setEditText(Radka.PrevodZRecord(5));
    TypStav->setEditText(Radka.PrevodZRecord(6));
    // Just the value 1 counts as ticked; Zapis writes back 1 or 0, so any other value becomes 0
    // after OK.
    VypsatDily->setChecked(Radka.Data.VypsatDily == 1);
    VypsatjenLV->setChecked(Radka.Data.VypsatjenLV == 1);
    CisloKU->setText(Radka.Data.CisloKU);
}

// Writes the row from the widgets. Columns 1, 2, 4, 5 and 6 go through the row's own text
// conversion; column 3, the method, is stored directly as a number.
void TedNovParc::Zapis(TNovParc& Radka) const
{
    Radka.PrevodNaRecord(1, Cislo->text());
    Radka.PrevodNaRecord(2, Vymera->text());
    Radka.PrevodNaRecord(4, Kod->currentText());
    Radka.PrevodNaRecord(5, Druh->currentText());
    Radka.PrevodNaRecord(6, TypStav->currentText());
    // With no method selected the index is negative and the row keeps its own; cast to eight bits,
    // -1 would be stored as 255.
    if (Zpusob->ItemIndex() >= 0) Radka.Data.zpu07 = static_cast<std::uint8_t>(Zpusob->ItemIndex());
    Radka.Data.VypsatDily = VypsatDily->isChecked() ? 1 : 0;
    Radka.Data.VypsatjenLV = VypsatjenLV->isChecked() ? 1 : 0;
    Radka.Data.CisloKU = CisloKU->text().trimmed();
}

bool TedNovParc::Editace(TNovParc& Radka, int AktPolozka, bool)
{
    Napln(Radka);
    return Uprav(Radka, AktPolozka);
}

// ---------------------------------------------------------------- set of parts

TedSouParc::TedSouParc(QWidget* parent) : TDialogRadkuPro(parent)
{
    setObjectName(QStringLiteral("edSouParc"));
    setWindowTitle(QStringLiteral("Soubor dílů parcel"));

    Cislo = new QLineEdit(this);
    Cislo->setMaxLength(9);
    Vymera = new QLineEdit(this);
    Zpusob = new TRadioGroup(QStringLiteral("&Způsob určení"), PolozkyZpusobu(), this);
    // The group is disabled for the user, yet Zapis still reads it, so Editace must set it for
    // each row or the previous row's method would be written.
    Zpusob->setEnabled(false);
    Kod = KodKvality(3, 8, this);
    ButtonZarn = TlacitkoZarn(QStringLiteral("&Z"), Vymera, Zpusob->Tlacitka(), Kod, this);

    NastavTag(Cislo, 1);
    NastavTag(Vymera, 2);
    NastavTag(Zpusob, 3);
    NastavTag(Kod, 4);

    auto* udaje = new QGridLayout;
    TRadkyPoli radky(udaje, this);
    radky.Pridej(QStringLiteral("&Soubor č."), Cislo);
    radky.Pridej(QStringLiteral("&Výměra"), Vymera, ButtonZarn);
    radky.Pridej(QStringLiteral("&Kód"), Kod);
    // The grid has rows 0 to 2; the empty row 3 takes the spare height and keeps the fields
    // together at the top.
    udaje->setRowStretch(3, 1);

    auto* nahore = new QHBoxLayout;
    nahore->addLayout(udaje, 1);
    nahore->addSpacing(fontMetrics().averageCharWidth() * 2);
    nahore->addWidget(Zpusob);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(nahore);
    rozvrzeni->addWidget(VytvorTlacitka());
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);
    edSouParc = this;
}

TedSouParc::~TedSouParc()
{
    if (edSouParc == this) edSouParc = nullptr;
}

void TedSouParc::Zapis(TSouParc& Radka) const
{
    Radka.PrevodNaRecord(1, Cislo->text());
    Radka.PrevodNaRecord(2, Vymera->text());
    // A stored method beyond the offered items may leave nothing selected; the row's value is then
    // kept.
    if (Zpusob->ItemIndex() >= 0) Radka.Data.zpu07 = static_cast<std::uint8_t>(Zpusob->ItemIndex());
    Radka.PrevodNaRecord(4, Kod->currentText());
}

bool TedSouParc::Editace(TSouParc& Radka, int AktPolozka, bool)
{
    Cislo->setText(Radka.PrevodZRecord(1));
    Vymera->setText(Radka.PrevodZRecord(2).trimmed());
    Zpusob->SetItemIndex(Radka.Data.zpu07);
    // Same offset as in the parcel dialog: code 8 becomes position 5, the last one.
    Kod->setCurrentIndex(Radka.Data.kodK - 3);
    return Uprav(Radka, AktPolozka);
}
