/*
 * Builds a dialog that sets chosen values on several parts at once. Each value has its own check
 * box, and Hodnota copies only the ticked ones into a fresh THromadnaDilParc; the rest keep the
 * defaults of that type. Both computations are laid out by the same Vypocet, which creates the
 * controls and hands them back through its reference parameters.
 */
#include "document/ui/fedDilParcVyber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TedDilParcVyber::TedDilParcVyber(QWidget* parent) : TDialogHromadnyPro(parent)
{
    setObjectName(QStringLiteral("edDilParcVyber"));
    setWindowTitle(QStringLiteral("Editace vybraných dílů"));

    // The members passed here are null until the call fills them, so nothing may use them earlier.
    QGroupBox* prvni =
        Vypocet(QStringLiteral("&1. výpočet"), QStringLiteral("&Kód 1:"), QStringLiteral("&Způsob určení"), 1,
                Vymera1, Kod1, Zpusob1, cbVymera1, cbKod1, cbZpusob1);
    QGroupBox* druhy =
        Vypocet(QStringLiteral("&2. výpočet"), QStringLiteral("Kód 2:"), QStringLiteral("Způsob &určení"), 2,
                Vymera2, Kod2, Zpusob2, cbVymera2, cbKod2, cbZpusob2);
    CisloLM = new QLineEdit(this);
    CisloLM->setMaxLength(5);
    // The base class must be named because the member BoxBPEJ hides its function of the same name.
    BoxBPEJ = TDialogHromadny::BoxBPEJ(BPEJ, PridatDil, SmazatDil, true);

    auto* vypocty = new QHBoxLayout;
    vypocty->addWidget(prvni);
    vypocty->addWidget(druhy);
    auto* mapa = new QGridLayout;
    mapa->setColumnStretch(2, 1);
    cbCisloLM = PridejPole(mapa, QStringLiteral("cbCisloLM"), QStringLiteral("Čí&slo l.mapy:"), CisloLM);
    auto* vlevo = new QVBoxLayout;
    vlevo->addLayout(vypocty);
    vlevo->addLayout(mapa);
    vlevo->addStretch(1);

    auto* vpravo = new QGridLayout;
    cbBPEJ = PridejOvladani(vpravo, QStringLiteral("cbBPEJ"), BoxBPEJ);

    RozvrhniSloupce({vlevo, vpravo});
}

// Cislo becomes the end of the object names: 2 gives "cbVymera2", "cbKod2" and "cbZpusob2", the
// same as the members they are stored in. The pointer parameters are references because the
// caller's members must receive the new controls.
QGroupBox* TedDilParcVyber::Vypocet(const QString& Titulek, const QString& TextKodu,
                                    const QString& TitulekZpusobu, int Cislo, QLineEdit*& Vymera,
                                    QComboBox*& Kod, TRadioGroup*& Zpusob, QCheckBox*& cbVymera,
                                    QCheckBox*& cbKod, QCheckBox*& cbZpusob)
{
    auto* skupina = new QGroupBox(Titulek, this);
    Vymera = new QLineEdit(skupina);
    Kod = KodVyberu(skupina);
    Zpusob = SkupinaZpusobu(
        TitulekZpusobu,
        {QStringLiteral("0 graficky"), QStringLiteral("1 oměrné, místní"), QStringLiteral("2 S-JTSK")},
        skupina);
    // Comes after the area, code and method exist, as it takes all three.
    PrevzetiVymery(Vymera, Zpusob->Tlacitka(), Kod);
    const QString cislo = QString::number(Cislo);
    auto* mrizka = new QGridLayout(skupina);
    // Column 2, counted from 0, takes the spare width when the group grows.
    mrizka->setColumnStretch(2, 1);
    cbVymera = PridejPole(mrizka, QStringLiteral("cbVymera") + cislo, QStringLiteral("Výměra:"), Vymera);
    cbKod = PridejPole(mrizka, QStringLiteral("cbKod") + cislo, TextKodu, Kod);
    cbZpusob = PridejOvladani(mrizka, QStringLiteral("cbZpusob") + cislo, Zpusob);
    return skupina;
}

// A ticked box with an empty field still passes its empty text on, which differs from leaving the
// box unticked.
THromadnaDilParc TedDilParcVyber::Hodnota() const
{
    THromadnaDilParc h;
    if (cbVymera1->isChecked()) h.Vymera1 = Vymera1->text();
    // A ticked method needs a chosen button too; index -1 would otherwise go out as a method.
    if (cbZpusob1->isChecked() && Zpusob1->ItemIndex() >= 0) h.Zpusob1 = Zpusob1->ItemIndex();
    if (cbKod1->isChecked()) h.Kod1 = Kod1->currentText();
    if (cbVymera2->isChecked()) h.Vymera2 = Vymera2->text();
    if (cbZpusob2->isChecked() && Zpusob2->ItemIndex() >= 0) h.Zpusob2 = Zpusob2->ItemIndex();
    if (cbKod2->isChecked()) h.Kod2 = Kod2->currentText();
    if (cbCisloLM->isChecked()) h.CisloLM = CisloLM->text();
    // The grid's rows go over together under one check box; single rows cannot be left out.
    if (cbBPEJ->isChecked()) h.BPEJ = BPEJ->Radky();
    return h;
}
