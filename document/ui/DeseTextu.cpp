/*
 * Builds the body of a ten-text dialog inside the caller's group box, and a button box wired to
 * the dialog. The radio buttons get ids 0 to 9 while captions, object names and tags run from 1 to
 * 10, so the checked id indexes Edit directly. All widgets are parented to the box or dialog
 * passed in, and Qt deletes them together with it.
 */
#include "document/ui/DeseTextu.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TDeseTextu VytvorDeseTextu(QGroupBox* Skupina, const std::function<QString(int)>& Popisek, int SirkaPole)
{
    TDeseTextu Texty;
    Texty.Volba = new QButtonGroup(Skupina);
    // Skupina must not have a layout yet, because a widget can hold only one.
    auto* Mrizka = new QGridLayout(Skupina);
    Mrizka->setColumnStretch(1, 1);
    for (int i = 0; i < PocetTextuVolby; ++i) {
        const int Tag = i + 1;
        auto* Volba = new QRadioButton(Popisek(Tag), Skupina);
        Texty.Volba->addButton(Volba, i);
        auto* Pole = new QLineEdit(Skupina);
        Pole->setObjectName(QStringLiteral("Edit%1").arg(Tag));
        Pole->setProperty("Tag", Tag);
        Pole->setMinimumWidth(SirkaPole);
        Texty.Edit[i] = Pole;
        Mrizka->addWidget(Volba, i, 0);
        Mrizka->addWidget(Pole, i, 1);
    }
    return Texty;
}

QDialogButtonBox* TlacitkaOKStorno(QDialog* Dialog)
{
    auto* Tlacitka = new QDialogButtonBox(Dialog);
    QPushButton* OK = Tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    OK->setDefault(true);
    Tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    QObject::connect(Tlacitka, &QDialogButtonBox::accepted, Dialog, &QDialog::accept);
    QObject::connect(Tlacitka, &QDialogButtonBox::rejected, Dialog, &QDialog::reject);
    return Tlacitka;
}
