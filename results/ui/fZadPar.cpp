/*
 * Builds a fixed-size dialog of margins, line width, letter size, switches and fonts, and hands
 * its contents on as one TParametryZadosti. The constructor fills the controls from a
 * default-constructed TParametryZadosti, then CtiNastaveni lays the stored values over them, so
 * whatever the store lacks keeps its default. Hiding the dialog writes everything back under the
 * same keys. Code elsewhere calls the free function ParametryZadosti, which reads the registered
 * instance's controls directly, whether or not they have been stored yet.
 */
#include "results/ui/fZadPar.h"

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

// Set by the first instance constructed and cleared when that same instance is destroyed.
TZadPar* ZadPar = nullptr;

namespace {

// The keys in this section come from the controls' object names, so renaming an object cuts it off
// from its saved value.
const QString Sekce = QStringLiteral("ZadPar21");
constexpr int DelkaCisla = 10; // characters

QLineEdit* PoleCisla(QWidget* Rodic, const char* Jmeno, const QString& Text)
{
    auto* Pole = new QLineEdit(Text, Rodic);
    Pole->setObjectName(QLatin1String(Jmeno));
    Pole->setMaxLength(DelkaCisla);
    // Room for two digits more than the limit: 10 + 2 = 12 widths of "0", which leaves space for
    // the frame.
    Pole->setMaximumWidth(Pole->fontMetrics().horizontalAdvance(QStringLiteral("0")) * (DelkaCisla + 2));
    return Pole;
}

QCheckBox* Volba(QWidget* Rodic, const QString& Popis, const char* Jmeno, bool Stav)
{
    auto* v = new QCheckBox(Popis, Rodic);
    v->setObjectName(QLatin1String(Jmeno));
    v->setChecked(Stav);
    return v;
}

void PridejRadek(QFormLayout* Form, const QString& Popis, QLineEdit* Pole)
{
    auto* Popisek = new QLabel(Popis);
    // The buddy makes the "&" letter of the caption move the focus to the field.
    Popisek->setBuddy(Pole);
    Form->addRow(Popisek, Pole);
}

// The keys of the number fields: those of the first page end in "x".
QString Klic(const QLineEdit* Pole)
{
    // OkrajHorni1 is stored as "OkrajHorni1x", while OkrajHorni2 and SirNorm keep their plain
    // names. Reading and writing both go through here, so the two always agree on the key.
    const QString Jmeno = Pole->objectName();
    return Jmeno.endsWith(QLatin1Char('1')) ? Jmeno + QLatin1Char('x') : Jmeno;
}

} // namespace

TZadPar::TZadPar(QWidget* parent) : QDialog(parent), VyberPisma(&DialogPisma)
{
    setObjectName(QStringLiteral("ZadPar"));
    setWindowTitle(QStringLiteral("Žádost o potvrzení GP - parametry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Supplies the starting content of every control and both fonts.
    const TParametryZadosti V;
    m_form = V.FontForm;
    m_udaje = V.FontUdaje;

    auto* Strana1 = new QGroupBox(QStringLiteral(" Okraje 1.strana "), this);
    auto* Form1 = new QFormLayout(Strana1);
    OkrajHorni1 = PoleCisla(this, "OkrajHorni1", V.OkrajHorni1);
    OkrajLevy1 = PoleCisla(this, "OkrajLevy1", V.OkrajLevy1);
    PridejRadek(Form1, QStringLiteral("&Horní [mm]:"), OkrajHorni1);
    PridejRadek(Form1, QStringLiteral("&Levý [mm]:"), OkrajLevy1);

    auto* Strana2 = new QGroupBox(QStringLiteral(" Okraje 2.strana "), this);
    auto* Form2 = new QFormLayout(Strana2);
    OkrajHorni2 = PoleCisla(this, "OkrajHorni2", V.OkrajHorni2);
    OkrajLevy2 = PoleCisla(this, "OkrajLevy2", V.OkrajLevy2);
    PridejRadek(Form2, QStringLiteral("H&orní [mm]:"), OkrajHorni2);
    PridejRadek(Form2, QStringLiteral("L&evý [mm]:"), OkrajLevy2);

    auto* Ostatni = new QFormLayout;
    SirNorm = PoleCisla(this, "SirNorm", V.SirNorm);
    VelPisma = PoleCisla(this, "VelPisma", V.VelPisma);
    PridejRadek(Ostatni, QStringLiteral("&Tloušťka čar [mm]: "), SirNorm);
    PridejRadek(Ostatni, QStringLiteral("Velikost &písma [mm]: "), VelPisma);

    VykrForm = Volba(this, QStringLiteral("&Vykreslovat formulář"), "VykrForm", V.VykrForm);
    KUGPTluste = Volba(this, QStringLiteral("&KÚ a číslo GP tlustě"), "KUGPTluste", V.KUGPTluste);
    CBForm = Volba(this, QStringLiteral("Če&rnobílý formulář"), "CBForm", V.CBForm);

    auto* Pisma = new QGroupBox(QStringLiteral(" Druh písma "), this);
    auto* PismaRozvrzeni = new QVBoxLayout(Pisma);
    ButtonForm = new QPushButton(QStringLiteral("&Formulář..."), Pisma);
    ButtonForm->setObjectName(QStringLiteral("ButtonForm"));
    // The form is a picture: its font is not chosen.
    ButtonForm->setEnabled(false);
    ButtonData = new QPushButton(QStringLiteral("&Data..."), Pisma);
    ButtonData->setObjectName(QStringLiteral("ButtonData"));
    for (QPushButton* b : {ButtonForm, ButtonData}) {
        // A push button in a QDialog is an auto-default one unless told otherwise, and Enter in a
        // number field could then open the font choice.
        b->setAutoDefault(false);
        PismaRozvrzeni->addWidget(b);
    }
    connect(ButtonData, &QPushButton::clicked, this, [this] {
        const std::optional<QFont> Zvolene = VyberPisma(m_udaje.Font, this);
        // An empty answer means the choice was cancelled; the font and the button stay as they
        // were.
        if (!Zvolene) return;
        PrevezmiPismo(m_udaje, *Zvolene);
        UkazPisma();
    });

    auto* Okraje = new QHBoxLayout;
    Okraje->addWidget(Strana1);
    Okraje->addWidget(Strana2);
    auto* Spodek = new QHBoxLayout;
    auto* Volby = new QVBoxLayout;
    Volby->addLayout(Ostatni);
    for (QCheckBox* v : {VykrForm, KUGPTluste, CBForm})
        Volby->addWidget(v);
    Volby->addStretch();
    Spodek->addLayout(Volby);
    Spodek->addWidget(Pisma, 0, Qt::AlignTop);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addLayout(Okraje);
    Rozvrzeni->addLayout(Spodek);
    Rozvrzeni->addWidget(TlacitkaOKStorno(this));
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // Has to follow the creation of all the controls, because it reads their present content as
    // the fallback and then overwrites it.
    CtiNastaveni();
    // A further instance works on its own but does not replace the registered one.
    if (!ZadPar) ZadPar = this;
}

TZadPar::~TZadPar()
{
    if (ZadPar == this) ZadPar = nullptr;
}

void TZadPar::UkazPisma()
{
    UkazPismo(ButtonForm, m_form, font());
    UkazPismo(ButtonData, m_udaje, font());
}

// Numbers leave as the text typed, without conversion. The fonts come from the members, since no
// control holds them.
TParametryZadosti TZadPar::Parametry() const
{
    TParametryZadosti P;
    P.OkrajHorni1 = OkrajHorni1->text();
    P.OkrajLevy1 = OkrajLevy1->text();
    P.OkrajHorni2 = OkrajHorni2->text();
    P.OkrajLevy2 = OkrajLevy2->text();
    P.SirNorm = SirNorm->text();
    P.VelPisma = VelPisma->text();
    P.VykrForm = VykrForm->isChecked();
    P.KUGPTluste = KUGPTluste->isChecked();
    P.CBForm = CBForm->isChecked();
    P.FontForm = m_form;
    P.FontUdaje = m_udaje;
    return P;
}

void TZadPar::CtiNastaveni()
{
    const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    // The third argument is the fallback: a missing key leaves the field showing what it already
    // has, which is the default on the first call.
    for (QLineEdit* Pole : {OkrajHorni1, OkrajLevy1, OkrajHorni2, OkrajLevy2, SirNorm, VelPisma})
        Pole->setText(Store->readString(Sekce, Klic(Pole), Pole->text()));
    for (QCheckBox* v : {VykrForm, KUGPTluste, CBForm})
        v->setChecked(Store->readBool(Sekce, v->objectName(), v->isChecked()));
    CtiFont(*Store, m_form, Sekce, QStringLiteral("FForm"));
    CtiFont(*Store, m_udaje, Sekce, QStringLiteral("FUdaje"));
    UkazPisma();
}

// Mirrors CtiNastaveni with the same lists of controls and the same font keys; a control added to
// one must be added to the other.
void TZadPar::UlozNastaveni()
{
    const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    for (QLineEdit* Pole : {OkrajHorni1, OkrajLevy1, OkrajHorni2, OkrajLevy2, SirNorm, VelPisma})
        Store->writeString(Sekce, Klic(Pole), Pole->text());
    for (QCheckBox* v : {VykrForm, KUGPTluste, CBForm})
        Store->writeBool(Sekce, v->objectName(), v->isChecked());
    UlozFont(*Store, m_form, Sekce, QStringLiteral("FForm"));
    UlozFont(*Store, m_udaje, Sekce, QStringLiteral("FUdaje"));
}

void TZadPar::hideEvent(QHideEvent* Udalost)
{
    // Written before the base class handles the event, while the controls still hold what the user
    // left in them.
    UlozNastaveni();
    QDialog::hideEvent(Udalost);
}

TParametryZadosti ParametryZadosti()
{
    return ZadPar ? ZadPar->Parametry() : TParametryZadosti();
}
