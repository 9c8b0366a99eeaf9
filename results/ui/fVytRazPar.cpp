/*
 * Shows the dialog with the sketch's parameters and hands them to the rest of the program. The
 * constructor fills the controls from a default TParametryVytRaz and then lets CtiNastaveni lay
 * the stored values over them, so the defaults stand in for missing keys. The font buttons work on
 * m_form and m_udaje; the other values live in the controls until Parametry collects them. The
 * free function ParametryVytRaz reaches the registered instance through the global pointer.
 */
#include "results/ui/fVytRazPar.h"

#include "document/Nastaveni.h"
#include "document/ui/DeseTextu.h"
#include "results/ui/TlacitkoPisma.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TVytRazPar* VytRazPar = nullptr;

namespace {

const QString Sekce = QStringLiteral("VytRazPar");
constexpr int DelkaPole = 10; // characters

QLineEdit* PoleCisla(QWidget* Rodic, const char* Jmeno, const QString& Text)
{
    auto* Pole = new QLineEdit(Text, Rodic);
    Pole->setObjectName(QLatin1String(Jmeno));
    Pole->setMaxLength(DelkaPole);
    // The text is capped at 10 characters and the field at the width of 12 zeros, which leaves two
    // digits' width for the frame and the cursor.
    Pole->setMaximumWidth(Pole->fontMetrics().horizontalAdvance(QStringLiteral("0")) * (DelkaPole + 2));
    return Pole;
}

QLabel* Popisek(const QString& Text, QWidget* Pro)
{
    // The label starts without a parent; addRow of the form layout gives it one. The buddy makes
    // the letter after & move the focus to Pro.
    auto* l = new QLabel(Text);
    l->setBuddy(Pro);
    return l;
}

// The text fields with the keys that keep them.
struct TKlic
{
    // A pointer to member lets one constant table serve both CtiNastaveni and UlozNastaveni, which
    // resolve it with this->* and so cannot disagree on a key. A new text field needs a row here
    // to be kept.
    QLineEdit* TVytRazPar::*Pole;
    const char* Klic;
};
constexpr TKlic Klice[] = {{&TVytRazPar::OkrajHorni, "OkrajHorni25"},
                           {&TVytRazPar::OkrajLevy, "OkrajLevy25"},
                           {&TVytRazPar::SirNorm, "SirNorm"},
                           {&TVytRazPar::VelPisma, "VelPisma"}};

} // namespace

TVytRazPar::TVytRazPar(QWidget* parent) : QDialog(parent), VyberPisma(&DialogPisma)
{
    setObjectName(QStringLiteral("VytRazPar"));
    setWindowTitle(QStringLiteral("Vytyčovací náčrt - parametry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const TParametryVytRaz Vychozi;
    m_form = Vychozi.FontForm;
    m_udaje = Vychozi.FontUdaje;

    auto* Okraje = new QGroupBox(QStringLiteral(" Okraje "), this);
    auto* OkrajeForm = new QFormLayout(Okraje);
    OkrajHorni = PoleCisla(this, "OkrajHorni", Vychozi.OkrajHorni);
    OkrajLevy = PoleCisla(this, "OkrajLevy", Vychozi.OkrajLevy);
    OkrajeForm->addRow(Popisek(QStringLiteral("&Horní [mm]:"), OkrajHorni), OkrajHorni);
    OkrajeForm->addRow(Popisek(QStringLiteral("&Levý [mm]:"), OkrajLevy), OkrajLevy);

    auto* Hodnoty = new QFormLayout;
    SirNorm = PoleCisla(this, "SirNorm", Vychozi.SirNorm);
    VelPisma = PoleCisla(this, "VelPisma", Vychozi.VelPisma);
    Hodnoty->addRow(Popisek(QStringLiteral("&Tloušťka čar [mm]: "), SirNorm), SirNorm);
    Hodnoty->addRow(Popisek(QStringLiteral("Velikost &písma [mm]: "), VelPisma), VelPisma);
    VykrForm = new QCheckBox(QStringLiteral("&Vykreslovat formulář"), this);
    VykrForm->setObjectName(QStringLiteral("VykrForm"));
    VykrForm->setChecked(Vychozi.VykrForm);

    auto* Pisma = new QGroupBox(QStringLiteral(" Druh písma "), this);
    auto* PismaRozvrzeni = new QVBoxLayout(Pisma);
    ButtonForm = TlacitkoPisma(QStringLiteral("&Formulář..."), "ButtonForm", m_form);
    ButtonData = TlacitkoPisma(QStringLiteral("&Data..."), "ButtonData", m_udaje);
    PismaRozvrzeni->addWidget(ButtonForm);
    PismaRozvrzeni->addWidget(ButtonData);

    auto* Levy = new QVBoxLayout;
    Levy->addWidget(Okraje);
    Levy->addLayout(Hodnoty);
    Levy->addWidget(VykrForm);
    Levy->addStretch();
    auto* Pravy = new QVBoxLayout;
    Pravy->addWidget(Pisma);
    Pravy->addStretch();
    auto* Sloupce = new QHBoxLayout;
    Sloupce->addLayout(Levy);
    Sloupce->addLayout(Pravy);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addLayout(Sloupce);
    Rozvrzeni->addWidget(TlacitkaOKStorno(this));
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // Has to follow the last control, as it writes into the fields and the check box and refreshes
    // both font buttons.
    CtiNastaveni();
    if (!VytRazPar) VytRazPar = this;
}

TVytRazPar::~TVytRazPar()
{
    // An instance made while another was registered never took the pointer, so its end must not
    // clear it.
    if (VytRazPar == this) VytRazPar = nullptr;
}

QPushButton* TVytRazPar::TlacitkoPisma(const QString& Popis, const char* Jmeno, TPismo& Pismo)
{
    return VytvorTlacitkoPisma(this, Popis, Jmeno, Pismo, VyberPisma, [this] { UkazPisma(); });
}

void TVytRazPar::UkazPisma()
{
    UkazTlacitkoPisma(ButtonForm, m_form, font());
    UkazTlacitkoPisma(ButtonData, m_udaje, font());
}

TParametryVytRaz TVytRazPar::Parametry() const
{
    // The numbers leave as the text typed in the fields; turning them into values is left to the
    // taker.
    TParametryVytRaz P;
    P.OkrajHorni = OkrajHorni->text();
    P.OkrajLevy = OkrajLevy->text();
    P.SirNorm = SirNorm->text();
    P.VelPisma = VelPisma->text();
    P.VykrForm = VykrForm->isChecked();
    P.FontForm = m_form;
    P.FontUdaje = m_udaje;
    return P;
}

void TVytRazPar::CtiNastaveni()
{
    const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    for (const TKlic& k : Klice) {
        QLineEdit* Pole = this->*(k.Pole);
        // The text already shown is the fallback, so a missing key changes nothing. setText cuts a
        // stored value to the field's 10 characters.
        Pole->setText(Store->readString(Sekce, QLatin1String(k.Klic), Pole->text()));
    }
    VykrForm->setChecked(Store->readBool(Sekce, QStringLiteral("VykrForm"), VykrForm->isChecked()));
    CtiFont(*Store, m_form, Sekce, QStringLiteral("FForm"));
    CtiFont(*Store, m_udaje, Sekce, QStringLiteral("FUdaje"));
    UkazPisma();
}

void TVytRazPar::UlozNastaveni()
{
    const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    for (const TKlic& k : Klice)
        Store->writeString(Sekce, QLatin1String(k.Klic), (this->*(k.Pole))->text());
    Store->writeBool(Sekce, QStringLiteral("VykrForm"), VykrForm->isChecked());
    UlozFont(*Store, m_form, Sekce, QStringLiteral("FForm"));
    UlozFont(*Store, m_udaje, Sekce, QStringLiteral("FUdaje"));
}

void TVytRazPar::hideEvent(QHideEvent* Udalost)
{
    UlozNastaveni();
    QDialog::hideEvent(Udalost);
}

TParametryVytRaz ParametryVytRaz()
{
    // Reads the controls, not the store, so edits count before the dialog is hidden.
    return VytRazPar ? VytRazPar->Parametry() : TParametryVytRaz();
}
