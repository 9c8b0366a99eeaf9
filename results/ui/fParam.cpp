/*
 * Keeps the ZPMZ page parameters directly in the controls, except the three fonts, which live in
 * members that the font buttons work on. The constructor fills everything with the defaults of
 * TParametryZPMZ, then lays the stored settings over them, so a key missing from the store leaves
 * its default in place. Parametry() collects the present state on demand, and hiding the dialog
 * writes it back. Other code asks the free function ParametryZPMZ(), which goes through the global
 * fParam pointer and falls back to plain defaults when no dialog exists.
 */
#include "results/ui/fParam.h"

#include "document/Nastaveni.h"
#include "document/ui/DeseTextu.h"
#include "results/ui/TlacitkoPisma.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Set by the first dialog constructed and cleared when that same one is destroyed.
TfParam* fParam = nullptr;

namespace {

const QString SekceNastaveni = QStringLiteral("ZPMZ Nastaveni");
const QString SekcePisem = QStringLiteral("ZPMZ");
// Limits both typed and loaded text: QLineEdit also cuts what setText() gives it, so a longer
// stored margin is shortened on reading.
constexpr int DelkaOkraje = 10; // characters

// The width leaves room for two more zeros than the ten characters allowed, so that a full entry
// is not squeezed by the frame.
QLineEdit* PoleOkraje(QWidget* Rodic, const char* Jmeno)
{
    auto* Pole = new QLineEdit(Rodic);
    Pole->setObjectName(QLatin1String(Jmeno));
    Pole->setMaxLength(DelkaOkraje);
    Pole->setMaximumWidth(Pole->fontMetrics().horizontalAdvance(QStringLiteral("0")) * (DelkaOkraje + 2));
    return Pole;
}

// The object name is also the settings key of the box in CtiNastaveni() and UlozNastaveni();
// changing it orphans the stored value.
QCheckBox* Volba(QWidget* Rodic, const QString& Popis, const char* Jmeno)
{
    auto* v = new QCheckBox(Popis, Rodic);
    v->setObjectName(QLatin1String(Jmeno));
    return v;
}

} // namespace

TfParam::TfParam(QWidget* parent) : QDialog(parent), VyberPisma(&DialogPisma)
{
    setObjectName(QStringLiteral("fParam"));
    setWindowTitle(QStringLiteral("ZPMZ - Nastavení parametrů"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The defaults have to be in the controls before CtiNastaveni() runs, because it passes each
    // control's present value as the fallback.
    const TParametryZPMZ Vychozi;
    m_form = Vychozi.FontForm;
    m_nadpis = Vychozi.FontNadpis;
    m_udaje = Vychozi.FontUdaje;

    auto* Okraje = new QGroupBox(QStringLiteral(" Okraje "), this);
    auto* OkrajeForm = new QFormLayout(Okraje);
    OkrajHorni = PoleOkraje(this, "OkrajHorni");
    OkrajHorni->setText(Vychozi.OkrajHorni);
    OkrajLevy = PoleOkraje(this, "OkrajLevy");
    OkrajLevy->setText(Vychozi.OkrajLevy);
    for (auto [Popis, Pole] :
         {std::pair{QStringLiteral("&Horní"), OkrajHorni}, std::pair{QStringLiteral("&Levý"), OkrajLevy}}) {
        auto* Radek = new QHBoxLayout;
        Radek->addWidget(Pole);
        Radek->addWidget(new QLabel(QStringLiteral("mm")));
        Radek->addStretch();
        auto* Popisek = new QLabel(Popis);
        // The row's field is a layout, for which QFormLayout sets no buddy, so the label's Alt
        // shortcut needs this call to reach the edit.
        Popisek->setBuddy(Pole);
        OkrajeForm->addRow(Popisek, Radek);
    }

    NetiskText =
        Volba(this, QStringLiteral("N&etisknout text \"S průběhem... byl seznámen ...\""), "NetiskText");
    NetiskText->setChecked(Vychozi.NetiskText);
    NetiskOverovatel = Volba(this, QStringLiteral("Netisknout O&věřovatele"), "NetiskOverovatel");
    NetiskOverovatel->setChecked(Vychozi.NetiskOverovatel);
    NetiskForm = Volba(this, QStringLiteral("Netisknout fo&rmulář"), "NetiskForm");
    NetiskForm->setChecked(Vychozi.NetiskForm);
    PamatujVyhot = Volba(this, QStringLiteral("Pamatovat si vyhotovitele"), "PamatujVyhot");
    PamatujVyhot->setChecked(Vychozi.PamatujVyhot);

    auto* Parcely = new QGroupBox(QStringLiteral(" Stavební parcely: "), this);
    Parcely->setObjectName(QStringLiteral("Stavebni"));
    Parcely->setToolTip(QStringLiteral("Způsob importování stavebních parcelní čísel"));
    auto* ParcelyRozvrzeni = new QVBoxLayout(Parcely);
    Stavebni = new QButtonGroup(this);
    const QString Moznosti[] = {QStringLiteral("   &-1234/123"), QStringLiteral("&st.1234/123")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(Moznosti[i], Parcely);
        r->setObjectName(QStringLiteral("Stavebni%1").arg(i));
        // The id is the value kept in Parametry() and in the store: 0 for the "-1234/123"
        // notation, 1 for "st.1234/123". Reordering the captions would change the meaning of saved
        // settings.
        Stavebni->addButton(r, i);
        ParcelyRozvrzeni->addWidget(r);
    }
    // The default must be 0 or 1, since button() returns null for other ids. The group is
    // exclusive, so from here on exactly one notation is checked.
    Stavebni->button(Vychozi.Stavebni)->setChecked(true);

    auto* Pisma = new QGroupBox(QStringLiteral(" Písma "), this);
    auto* PismaRozvrzeni = new QVBoxLayout(Pisma);
    Button3 = TlacitkoPisma(QStringLiteral("&Formulář..."), "Button3", m_form);
    Button4 = TlacitkoPisma(QStringLiteral("&Nadpis formuláře..."), "Button4", m_nadpis);
    Button5 = TlacitkoPisma(QStringLiteral("&Data..."), "Button5", m_udaje);
    for (QPushButton* b : {Button3, Button4, Button5})
        PismaRozvrzeni->addWidget(b);

    auto* Sloupce = new QHBoxLayout;
    auto* Levy = new QVBoxLayout;
    Levy->addWidget(Okraje);
    Levy->addWidget(Parcely);
    Levy->addStretch();
    auto* Pravy = new QVBoxLayout;
    Pravy->addWidget(Pisma);
    Pravy->addStretch();
    Sloupce->addLayout(Levy);
    Sloupce->addLayout(Pravy);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addLayout(Sloupce);
    for (QCheckBox* v : {NetiskText, NetiskOverovatel, NetiskForm, PamatujVyhot})
        Rozvrzeni->addWidget(v);
    Rozvrzeni->addWidget(TlacitkaOKStorno(this));
    // Ties the dialog to its size hint, so it cannot be resized by hand and follows its contents
    // when they grow.
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // Comes after all controls exist, because it reads every one of them and ends by updating the
    // three font buttons.
    CtiNastaveni();
    if (!fParam) fParam = this;
}

TfParam::~TfParam()
{
    if (fParam == this) fParam = nullptr;
}

// Pismo is taken by reference and must be a member of this dialog, so that it lives as long as the
// button. The callback refreshes all three buttons.
QPushButton* TfParam::TlacitkoPisma(const QString& Popis, const char* Jmeno, TPismo& Pismo)
{
    return VytvorTlacitkoPisma(this, Popis, Jmeno, Pismo, VyberPisma, [this] { UkazPisma(); });
}

void TfParam::UkazPisma()
{
    UkazTlacitkoPisma(Button3, m_form, font());
    UkazTlacitkoPisma(Button4, m_nadpis, font());
    UkazTlacitkoPisma(Button5, m_udaje, font());
}

// Reads the controls at each call, so edits count at once, even while the dialog is still open.
TParametryZPMZ TfParam::Parametry() const
{
    TParametryZPMZ P;
    P.OkrajHorni = OkrajHorni->text();
    P.OkrajLevy = OkrajLevy->text();
    P.NetiskText = NetiskText->isChecked();
    P.NetiskOverovatel = NetiskOverovatel->isChecked();
    P.NetiskForm = NetiskForm->isChecked();
    P.PamatujVyhot = PamatujVyhot->isChecked();
    P.Stavebni = Stavebni->checkedId();
    P.FontForm = m_form;
    P.FontNadpis = m_nadpis;
    P.FontUdaje = m_udaje;
    return P;
}

// A repeated call falls back to what the controls show at that moment, not to the original
// defaults.
void TfParam::CtiNastaveni()
{
    const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    OkrajHorni->setText(Store->readString(SekceNastaveni, QStringLiteral("OkrajHorni"), OkrajHorni->text()));
    OkrajLevy->setText(Store->readString(SekceNastaveni, QStringLiteral("OkrajLevy"), OkrajLevy->text()));
    for (QCheckBox* v : {NetiskText, NetiskOverovatel, NetiskForm, PamatujVyhot})
        v->setChecked(Store->readBool(SekceNastaveni, v->objectName(), v->isChecked()));
    const int s = Store->readInteger(SekceNastaveni, QStringLiteral("Stavebni"), Stavebni->checkedId());
    // An unknown id is ignored: a stored 5 finds no button and the earlier choice stays.
    if (QAbstractButton* b = Stavebni->button(s)) b->setChecked(true);
    CtiFont(*Store, m_form, SekcePisem, QStringLiteral("FForm2014"));
    CtiFont(*Store, m_nadpis, SekcePisem, QStringLiteral("FNadpis2014"));
    CtiFont(*Store, m_udaje, SekcePisem, QStringLiteral("FUdaje2014"));
    UkazPisma();
}

// Sections and keys must match those in CtiNastaveni(), or a value would be saved and not found
// again.
void TfParam::UlozNastaveni()
{
    const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    Store->writeString(SekceNastaveni, QStringLiteral("OkrajHorni"), OkrajHorni->text());
    Store->writeString(SekceNastaveni, QStringLiteral("OkrajLevy"), OkrajLevy->text());
    for (QCheckBox* v : {NetiskText, NetiskOverovatel, NetiskForm, PamatujVyhot})
        Store->writeBool(SekceNastaveni, v->objectName(), v->isChecked());
    Store->writeInteger(SekceNastaveni, QStringLiteral("Stavebni"), Stavebni->checkedId());
    UlozFont(*Store, m_form, SekcePisem, QStringLiteral("FForm2014"));
    UlozFont(*Store, m_nadpis, SekcePisem, QStringLiteral("FNadpis2014"));
    UlozFont(*Store, m_udaje, SekcePisem, QStringLiteral("FUdaje2014"));
}

void TfParam::hideEvent(QHideEvent* Udalost)
{
    UlozNastaveni();
    QDialog::hideEvent(Udalost);
}

// Without a dialog the result is the built-in defaults, not the user's stored settings, since only
// the dialog reads the store. The caller gets a copy that later edits do not touch.
TParametryZPMZ ParametryZPMZ()
{
    return fParam ? fParam->Parametry() : TParametryZPMZ();
}
