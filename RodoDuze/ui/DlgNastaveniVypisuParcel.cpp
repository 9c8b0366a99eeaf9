/*
 * Lets the user choose one of three kinds of list and two options, and writes them into the
 * caller's TNastaveniVypisu on OK. The kind travels as a number: the button ids equal the values
 * of TTypVypisuParcel, both when the constructor checks a button and when accept() reads it back.
 * Cancel writes nothing.
 */
#include "RodoDuze/ui/DlgNastaveniVypisuParcel.h"

#include "RodoDuze/ISKNChyba.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Called from the initialiser list, so a null pointer throws before the reference member
// FKonfigurace is bound to it.
TNastaveniVypisu& Overena(TNastaveniVypisu* AKonfigurace)
{
    if (!AKonfigurace)
        throw EISKNChyba(QStringLiteral(
            "CHYBA v TNastaveniVypisuParcelDlg.Create: je třeba inicializovat objekt AKonfigurace"));
    return *AKonfigurace;
}

} // namespace

TNastaveniVypisuParcelDlg::TNastaveniVypisuParcelDlg(QWidget* AOwner, TNastaveniVypisu* AKonfigurace)
    : QDialog(AOwner), FKonfigurace(Overena(AKonfigurace)), m_typ(new QButtonGroup(this)),
      m_chbSumarizace(new QCheckBox(QStringLiteral("Vypisovat sumarizaci"), this)),
      m_chbPravniVztahy(new QCheckBox(QStringLiteral("Vypisovat právní &vztahy"), this))
{
    setWindowTitle(QStringLiteral("Parametry výpisu"));
    auto* skupina = new QGroupBox(QStringLiteral("Typ výpisu"), this);
    auto* typy = new QVBoxLayout(skupina);
    const char* nazvy[] = {"&standardní", "&rozšířený", "&plný"};
    // The index becomes the button id and is later cast to TTypVypisuParcel, so the order of the
    // names must follow the enum. Swapping two names would store the wrong kind.
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(nazvy[i]), skupina);
        m_typ->addButton(rb, i);
        typy->addWidget(rb);
    }
    const int typ = static_cast<int>(FKonfigurace.TypVypisu);
    // button() gives null for an id that was not added. A stored value of 5, for example, throws
    // here instead of being dereferenced on the next line.
    if (!m_typ->button(typ)) throw EISKNChyba(QStringLiteral("CHYBA: neočekávaný typ výpisu."));
    m_typ->button(typ)->setChecked(true);
    m_chbSumarizace->setChecked(FKonfigurace.VypisovatSumarizaci);
    m_chbPravniVztahy->setChecked(FKonfigurace.VypisovatPravniVztahy);

    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    tlacitka->addButton(QStringLiteral("&Zrušit"), QDialogButtonBox::RejectRole);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(skupina);
    rozlozeni->addWidget(m_chbSumarizace);
    rozlozeni->addWidget(m_chbPravniVztahy);
    rozlozeni->addWidget(tlacitka);
    rozlozeni->setSizeConstraint(QLayout::SetFixedSize);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &TNastaveniVypisuParcelDlg::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QRadioButton* TNastaveniVypisuParcelDlg::rbTyp(TTypVypisuParcel Typ) const
{
    // Gives nullptr when Typ has no button, since qobject_cast passes null through.
    return qobject_cast<QRadioButton*>(m_typ->button(static_cast<int>(Typ)));
}

void TNastaveniVypisuParcelDlg::accept()
{
    // checkedId() is -1 when no button is checked. The range test comes before the first
    // assignment, so a throw leaves the settings unchanged.
    const int typ = m_typ->checkedId();
    if (typ < 0 || typ > static_cast<int>(TTypVypisuParcel::vpPlny))
        throw EISKNChyba(QStringLiteral("CHYBA: neočekávaný typ výpisu"));
    FKonfigurace.TypVypisu = static_cast<TTypVypisuParcel>(typ);
    FKonfigurace.VypisovatSumarizaci = m_chbSumarizace->isChecked();
    FKonfigurace.VypisovatPravniVztahy = m_chbPravniVztahy->isChecked();
    QDialog::accept();
}
