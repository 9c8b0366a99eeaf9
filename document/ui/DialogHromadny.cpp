/*
 * Builds the rows of a bulk edit dialog, where a check box gates each field, and handles Shift+F3
 * in registered area fields. The row builders go through Volba, which disables the controls, ties
 * them to the box and records the box in m_Volby; ZrusVolby later unchecks that list, which
 * disables the controls again. PrevzetiVymery stores an area field's method group and code list in
 * m_Prevzeti, where eventFilter finds them when the key arrives.
 */
#include "document/ui/DialogHromadny.h"

#include "document/ui/PrevezmiZarnVymeru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A shortcut override is a QKeyEvent too, so the cast holds for both accepted types. The keypad
// flag is masked out; with Ctrl+Shift+F3 the remaining modifiers differ from plain Shift and the
// test fails.
bool JeShiftF3(const QEvent* Udalost)
{
    if (Udalost->type() != QEvent::KeyPress && Udalost->type() != QEvent::ShortcutOverride) return false;
    const auto* klavesa = static_cast<const QKeyEvent*>(Udalost);
    return klavesa->key() == Qt::Key_F3 && (klavesa->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

} // namespace

TDialogHromadny::TDialogHromadny(QWidget* parent) : TDialogRadku(parent) {}

QCheckBox* TDialogHromadny::Volba(const QString& Nazev, const QList<QWidget*>& Ovladane)
{
    auto* volba = new QCheckBox(this);
    volba->setObjectName(Nazev);
    for (QWidget* w : Ovladane) {
        // The new box is unchecked and toggled fires only on a change, so the first disabled state
        // has to be set directly.
        w->setEnabled(false);
        connect(volba, &QCheckBox::toggled, w, &QWidget::setEnabled);
    }
    m_Volby.append(volba);
    return volba;
}

QCheckBox* TDialogHromadny::PridejPole(QGridLayout* Mrizka, const QString& Nazev, const QString& Popis,
                                       QWidget* Pole, QWidget* Tlacitko)
{
    const int radek = Mrizka->rowCount();
    QLabel* popisek = Popisek(Popis, Pole, this);
    QList<QWidget*> ovladane{popisek, Pole};
    if (Tlacitko) ovladane.append(Tlacitko);
    QCheckBox* volba = Volba(Nazev, ovladane);
    Mrizka->addWidget(volba, radek, 0);
    Mrizka->addWidget(popisek, radek, 1);
    Mrizka->addWidget(Pole, radek, 2);
    if (Tlacitko) Mrizka->addWidget(Tlacitko, radek, 3);
    return volba;
}

QCheckBox* TDialogHromadny::PridejOvladani(QGridLayout* Mrizka, const QString& Nazev, QWidget* Ovladani)
{
    const int radek = Mrizka->rowCount();
    QCheckBox* volba = Volba(Nazev, {Ovladani});
    Mrizka->addWidget(volba, radek, 0, Qt::AlignTop);
    // Spans columns 1 to 3, which PridejPole uses for the label, the field and the button.
    Mrizka->addWidget(Ovladani, radek, 1, 1, 3);
    return volba;
}

void TDialogHromadny::PrevzetiVymery(QLineEdit* Vymera, QButtonGroup* Zpusob, QComboBox* Kod)
{
    m_Prevzeti.insert(Vymera, {Zpusob, Kod});
    Vymera->installEventFilter(this);
}

QComboBox* TDialogHromadny::KodVyberu(QWidget* parent)
{
    QComboBox* kod = KodKvality(3, 8, parent);
    kod->setCurrentIndex(kod->count() - 1);
    return kod;
}

TRadioGroup* TDialogHromadny::SkupinaZpusobu(const QString& Titulek, const QStringList& Polozky,
                                             QWidget* parent)
{
    auto* skupina = new TRadioGroup(Titulek, Polozky, parent);
    skupina->SetItemIndex(0);
    return skupina;
}

QGroupBox* TDialogHromadny::BoxBPEJ(TBPEJGrid*& Grid, QPushButton*& Pridat, QPushButton*& Smazat,
                                    bool Klavesy)
{
    auto* box = new QGroupBox(QStringLiteral("BPEJ"), this);
    auto* rozvrzeni = new QVBoxLayout(box);
    rozvrzeni->addLayout(SkupinaBPEJ(Grid, Pridat, Smazat, Klavesy));
    return box;
}

void TDialogHromadny::ZrusVolby()
{
    for (QCheckBox* volba : std::as_const(m_Volby))
        volba->setChecked(false);
}

bool TDialogHromadny::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    auto* vymera = qobject_cast<QLineEdit*>(Objekt);
    if (vymera && m_Prevzeti.contains(vymera) && JeShiftF3(Udalost)) {
        // The field asks for the key before any shortcut may take it.
        if (Udalost->type() == QEvent::ShortcutOverride) {
            Udalost->accept();
            return true;
        }
        // Accepting the override makes Qt deliver the key as a normal press, and only then is the
        // area taken. A false result lets the press go on to the field.
        const TPrevzeti prevzeti = m_Prevzeti.value(vymera);
        return PrevezmiZarnVymeru(vymera, prevzeti.Zpusob, prevzeti.Kod);
    }
    return TDialogRadku::eventFilter(Objekt, Udalost);
}
