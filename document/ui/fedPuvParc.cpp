/*
 * Edits a parcel of the existing state, including its list of BPEJ parts and the acquirer assigned
 * to it. Napln copies the row into the widgets and Zapis copies it back, rebuilding the part list
 * from scratch rather than patching it. The acquirer is a pointer into GlobColNxParc, shown as a
 * combo position shifted by one, so that table must keep its order while the dialog is open.
 */
#include "document/ui/fedPuvParc.h"

#include "app/AutCBox.h"
#include "document/Tabulky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TedPuvParc* edPuvParc = nullptr;

namespace {

// Entry 0 of the acquirer combo, standing for a null NxParc; the shift by one in Napln and Zapis
// comes from it.
const QString Nepriprazen = QStringLiteral("nepřiřazen");

} // namespace

TedPuvParc::TedPuvParc(QWidget* parent) : TDialogRadkuPro(parent)
{
    setObjectName(QStringLiteral("edPuvParc"));
    setWindowTitle(QStringLiteral("Parcela dosavadního stavu"));

    Cislo = new QLineEdit(this);
    Cislo->setMaxLength(9);
    Vymera = new QLineEdit(this);
    Kvalita = new TRadioGroup(
        QStringLiteral("Kv&alita výměry"),
        {QStringLiteral("&0 graficky"), QStringLiteral("&1 oměrné"), QStringLiteral("&2 S-JTSK")}, this);
    // The first code, 3, is the offset Napln subtracts from KodK.
    Kod = KodKvality(3, 8, this);
    ButtonZarn = TlacitkoZarn(QStringLiteral("&Z"), Vymera, Kvalita->Tlacitka(), Kod, this);
    Druh = PoleDruhu(ButtonDruh);
    CisloLV = new QLineEdit(this);
    CisloLV->setMaxLength(6);
    CisloKU = new QLineEdit(this);
    ButtonKU = TlacitkoKU(CisloKU);
    Nabyvatel = new QComboBox(this);
    VBremeno = new QCheckBox(QStringLiteral("Vě&cné břemeno"), this);
    Oprava = new QCheckBox(QStringLiteral("Opravi&t výměru dle nového stavu"), this);
    TypOprTXT = SkupinaOpravnehoTextu(QStringLiteral("..."), MujOprTxt, ButtonOprTXT);
    QVBoxLayout* vpravo = SkupinaBPEJ(BPEJ, PridatDil, SmazatDil);
    // SkupinaBPEJ returns the finished right column; the method group is put in at position 0,
    // above the BPEJ table.
    vpravo->insertWidget(0, Kvalita);

    NastavTag(Cislo, 1);
    NastavTag(Vymera, 2);
    NastavTag(Kvalita, 3);
    NastavTag(Kod, 4);
    NastavTag(Druh, 5);
    NastavTag(CisloLV, 6);
    NastavTag(Oprava, 7);
    NastavTag(BPEJ, 8);
    NastavTag(TypOprTXT, 9);
    NastavTag(VBremeno, 10);
    NastavTag(Nabyvatel, 11);

    auto* udaje = new QGridLayout;
    TRadkyPoli radky(udaje, this);
    radky.Pridej(QStringLiteral("DČí&slo"), Cislo);
    radky.Pridej(QStringLiteral("&Výměra"), Vymera, ButtonZarn);
    radky.Pridej(QStringLiteral("&Kód"), Kod);
    radky.Pridej(QStringLiteral("D&ruh pozemku"), Druh, ButtonDruh);
    radky.Pridej(QStringLiteral("Číslo &LV"), CisloLV);
    radky.Pridej(QStringLiteral("Číslo &KÚ"), CisloKU, ButtonKU);
    radky.Pridej(QStringLiteral("&Nabyvatel: "), Nabyvatel);

    auto* vlevo = new QVBoxLayout;
    vlevo->addLayout(udaje);
    vlevo->addWidget(VBremeno);
    vlevo->addWidget(Oprava);
    vlevo->addWidget(TypOprTXT);
    vlevo->addStretch(1);

    RozvrhniSloupce({vlevo, vpravo});
    edPuvParc = this;
}

TedPuvParc::~TedPuvParc()
{
    // Skipped when another dialog has registered since, so the global never loses a living one.
    if (edPuvParc == this) edPuvParc = nullptr;
}

void TedPuvParc::Napln(const TPuvParc& Radka)
{
    Cislo->setText(Radka.PrevodZRecord(1));
    Vymera->setText(Radka.PrevodZRecord(2).trimmed());
    Kvalita->SetItemIndex(Radka.Data.zpu);
    // Code 3 maps to position 0 and code 6 to position 3; a code under 3 selects nothing.
    Kod->setCurrentIndex(Radka.Data.KodK - 3);
    Druh->setEditText(Radka.PrevodZRecord(5));
    CisloLV->setText(Radka.PrevodZRecord(6));
    Oprava->setChecked(Radka.Data.Prepinac == 1);
    MujOprTxt->setText(Radka.Data.MujOprTxt);
    TypOprTXT->SetItemIndex(Radka.Data.TypOprTXT);
    // The parts are copied into plain text lines for the table, so edits there leave the row's own
    // parts alone until Zapis runs.
    QList<TBPEJRadek> radky;
    for (const TBPEJ& b : Radka.ColBPEJ)
        radky.append({b.Cislo.str(), QString::number(b.Vym)});
    BPEJ->NastavRadky(radky);
    CisloKU->setText(Radka.Data.CisloKU);
    VBremeno->setChecked(Radka.Data.VBremeno == 1);
    // Refilled for each row, because acquirers may have been added or removed since the last edit.
    Nabyvatel->clear();
    Nabyvatel->addItem(Nepriprazen);
    // Stays at the unassigned entry when the table is missing or no longer holds the row's
    // acquirer.
    int vybrany = 0;
    if (GlobColNxParc)
        for (qsizetype i = 0; i < GlobColNxParc->Count(); ++i) {
            Nabyvatel->addItem(GlobColNxParc->Items(i)->VratParcCis());
            // Matched by pointer, not by number, so two acquirers with equal numbers stay
            // distinct. The one at table index 2 sits at combo position 3.
            if (GlobColNxParc->Items(i) == Radka.NxParc) vybrany = static_cast<int>(i) + 1;
        }
    Nabyvatel->setCurrentIndex(vybrany);
}

void TedPuvParc::Zapis(TPuvParc& Radka) const
{
    Radka.PrevodNaRecord(1, Cislo->text());
    Radka.PrevodNaRecord(2, Vymera->text());
    // No method chosen (a code beyond the three) keeps the row's own.
    if (Kvalita->ItemIndex() >= 0) Radka.PrevodNaRecord(3, QString::number(Kvalita->ItemIndex()));
    Radka.PrevodNaRecord(4, Kod->currentText());
    Radka.PrevodNaRecord(5, Druh->currentText());
    Radka.PrevodNaRecord(6, CisloLV->text());
    Radka.Data.Prepinac = Oprava->isChecked() ? 1 : 0;
    Radka.Data.TypOprTXT = TypOprTXT->ItemIndex() == 1 ? 1 : 0;
    Radka.Data.MujOprTxt = MujOprTxt->text();
    Radka.Data.VBremeno = VBremeno->isChecked() ? 1 : 0;
    // Both collections are emptied before the loop adds the table's lines; otherwise the edited
    // parts would join the old ones instead of replacing them.
    Radka.Dily.clear();
    Radka.ColBPEJ.Vymaz();
    // Lines without a BPEJ number are dropped, even if they have an area.
    for (const TBPEJRadek& b : BPEJ->Radky())
        if (!b.Cislo.trimmed().isEmpty()) Radka.PridejDilBPEJ(b.Cislo, b.Vymera);
    Radka.Data.CisloKU = CisloKU->text().trimmed();
    const int nabyvatel = Nabyvatel->currentIndex();
    // Reverses the shift: position 3 gives table index 2, and position Count() is the last valid
    // one, hence <=. Position 0, no selection or a missing table clears the link.
    Radka.NxParc = GlobColNxParc && nabyvatel >= 1 && nabyvatel <= GlobColNxParc->Count()
                       ? GlobColNxParc->Radek(nabyvatel - 1)
                       : nullptr;
}

bool TedPuvParc::Editace(TPuvParc& Radka, int AktPolozka, bool)
{
    // Must precede Uprav, since Zapis replaces the parts and the acquirer with whatever the
    // widgets hold.
    Napln(Radka);
    return Uprav(Radka, AktPolozka);
}
