/*
 * Edits a parcel of the former evidence: its number, area, code, kind of evidence and correction
 * text. Napln moves the row into the widgets, Uprav runs the dialog and Zapis moves the widgets
 * back. Texts go through the row's column conversion, while choices and switches are stored in
 * Data as small numbers. Napln and Zapis must cover the same fields, or a value left from the
 * previous row could be written into the next one.
 */
#include "document/ui/fedPozParc.h"

#include "app/AutCBox.h"
#include "document/PozParc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TedPozParc* edPozParc = nullptr;

TedPozParc::TedPozParc(QWidget* parent) : TDialogRadkuPro(parent)
{
    setObjectName(QStringLiteral("edPozParc"));
    setWindowTitle(QStringLiteral("Parcela zjednodušené evidence"));
    const int znak = fontMetrics().averageCharWidth();

    Cislo = new QLineEdit(this);
    Cislo->setMaxLength(9);
    Vymera = new QLineEdit(this);
    // Codes start at 5 here, and Napln subtracts the same 5.
    Kod = KodKvality(5, 8, this);
    // The evidence of the former land knows no method: the area and the code only.
    ButtonZarn = TlacitkoZarn(QStringLiteral("&Z"), Vymera, nullptr, Kod, this);
    CisloLV = new QLineEdit(this);
    CisloLV->setMaxLength(6);
    // The item position is what Data.DruhPodkl holds, so a new kind belongs at the end of the
    // list.
    DruhPodkl =
        new TRadioGroup(QStringLiteral("&Druh evidence:"),
                        {QStringLiteral("PK - pozemkový katastr"), QStringLiteral("GP   - přídělový operát"),
                         QStringLiteral("EN - evidence nemovitostí")},
                        this);
    BPEJ = new TAutComboBox(this);
    BPEJ->setMinimumWidth(znak * 14);
    // Attaches the history named BPEJ to the combo, which has to exist by then.
    PridejHistorii(BPEJ, QStringLiteral("BPEJ"));
    Oprava = new QCheckBox(QStringLiteral("O&pravit výměru dle nového stavu"), this);
    // MujOprTxt and ButtonOprTXT are not assigned elsewhere in this class, yet Napln uses
    // MujOprTxt unchecked, so this call must stay in the constructor.
    TypOprTXT = SkupinaOpravnehoTextu(QStringLiteral("&..."), MujOprTxt, ButtonOprTXT);
    CisloKU = new QLineEdit(this);
    ButtonKU = TlacitkoKU(CisloKU);

    NastavTag(Cislo, 1);
    NastavTag(Vymera, 2);
    NastavTag(Kod, 3);
    NastavTag(CisloLV, 4);
    NastavTag(DruhPodkl, 5);
    NastavTag(BPEJ, 6);
    NastavTag(Oprava, 7);
    NastavTag(TypOprTXT, 8);

    auto* udaje = new QGridLayout;
    TRadkyPoli radky(udaje, this);
    radky.Pridej(QStringLiteral("PČí&slo"), Cislo);
    radky.Pridej(QStringLiteral("&Výměra"), Vymera, ButtonZarn);
    radky.Pridej(QStringLiteral("&Kód"), Kod);
    radky.Pridej(QStringLiteral("Číslo &LV"), CisloLV);
    radky.Pridej(QStringLiteral("&BPEJ:"), BPEJ);
    radky.Pridej(QStringLiteral("Číslo KÚ:"), CisloKU, ButtonKU);

    auto* nahore = new QHBoxLayout;
    nahore->addLayout(udaje, 1);
    nahore->addSpacing(znak * 2);
    auto* evidence = new QVBoxLayout;
    evidence->addWidget(DruhPodkl);
    evidence->addStretch(1);
    nahore->addLayout(evidence);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(nahore);
    rozvrzeni->addWidget(Oprava);
    rozvrzeni->addWidget(TypOprTXT);
    rozvrzeni->addWidget(VytvorTlacitka());
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);
    edPozParc = this;
}

TedPozParc::~TedPozParc()
{
    // A newer dialog's registration survives the destruction of an older one.
    if (edPozParc == this) edPozParc = nullptr;
}

void TedPozParc::Napln(const TPozParc& Radka)
{
    Cislo->setText(Radka.PrevodZRecord(1));
    Vymera->setText(Radka.PrevodZRecord(2).trimmed());
    // Code 5 is position 0 and code 7 is position 2; a lower code gives a negative position and so
    // an empty selection.
    Kod->setCurrentIndex(Radka.Data.kodK - 5);
    CisloLV->setText(Radka.PrevodZRecord(4));
    DruhPodkl->SetItemIndex(Radka.Data.DruhPodkl);
    BPEJ->setEditText(Radka.PrevodZRecord(6));
    // Any stored value other than 1 shows as unticked and is written back as 0.
    Oprava->setChecked(Radka.Data.Prepinac == 1);
    MujOprTxt->setText(Radka.Data.MujOprTxt);
    TypOprTXT->SetItemIndex(Radka.Data.TypOprTXT);
    CisloKU->setText(Radka.Data.CisloKU);
}

void TedPozParc::Zapis(TPozParc& Radka) const
{
    Radka.PrevodNaRecord(1, Cislo->text());
    Radka.PrevodNaRecord(2, Vymera->text());
    Radka.PrevodNaRecord(3, Kod->currentText());
    Radka.PrevodNaRecord(4, CisloLV->text());
    // Column 5, the kind of evidence, is left out of the text conversions and stored as a number
    // just below.
    Radka.PrevodNaRecord(6, BPEJ->currentText());
    // Nothing selected means a negative index, which the unsigned cast would turn into a large
    // number; the row's own kind is kept instead.
    if (DruhPodkl->ItemIndex() >= 0)
        Radka.Data.DruhPodkl = static_cast<std::uint16_t>(DruhPodkl->ItemIndex());
    Radka.Data.Prepinac = Oprava->isChecked() ? 1 : 0;
    // Only item 1 is stored as 1; item 0 and no selection at all both end up as 0.
    Radka.Data.TypOprTXT = TypOprTXT->ItemIndex() == 1 ? 1 : 0;
    Radka.Data.MujOprTxt = MujOprTxt->text();
    Radka.Data.CisloKU = CisloKU->text().trimmed();
}

bool TedPozParc::Editace(TPozParc& Radka, int AktPolozka, bool)
{
    // Every field is loaded anew, so nothing typed for an earlier row carries over.
    Napln(Radka);
    return Uprav(Radka, AktPolozka);
}
