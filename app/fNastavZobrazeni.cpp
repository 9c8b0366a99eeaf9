/*
 * Runs a small non-modal tool window whose zoom and icon-size boxes act on the main window at
 * once, with no OK step. User changes arrive through valueChanged, while values set by the code go
 * through NastavHodnotu, which keeps the handlers silent. The constructor loads the stored values
 * and the destructor saves them, together with the panel sizes of the input window. Those sizes
 * are reached through the TPanelyVstData object registered last, so the two windows need not know
 * each other. The zoom in force, AktZvetseni, is kept in thousandths of a percent, so 100 % is
 * 100000.
 */
#include "app/fNastavZobrazeni.h"

#include "app/akce.h"
#include "app/fKvz.h"
#include "document/Nastaveni.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// Set at the end of the constructor and cleared first in the destructor, so it is null while the
// window is being built or saved.
TNastavZobrazeni* NastavZobrazeni = nullptr;

namespace {

constexpr int MinZvetseni = 80;
constexpr int MaxZvetseni = 180;
constexpr int KrokZvetseni = 10;
// These limits bind both the icon-size box and VelikostIkonPriZvetseni, so a computed size always
// fits the box.
constexpr int MinIkony = 16;
constexpr int MaxIkony = 80;

// The registration in force, or null when there is none; earlier registrations hang behind it
// through m_Predchozi.
TPanelyVstData* g_panely = nullptr;

} // namespace

// ---------------------------------------------------------------- panels of the input window

TPanelyVstData::TPanelyVstData(TCteni Cti, TNastaveni Nastav)
    : m_Cti(std::move(Cti)), m_Nastav(std::move(Nastav)), m_Predchozi(g_panely)
{
    // The newest object takes over, and the one before it was remembered in m_Predchozi by the
    // initializer list.
    g_panely = this;
}

TPanelyVstData::~TPanelyVstData()
{
    // Only the object in force hands over to its predecessor. The chain therefore relies on
    // objects being destroyed in the reverse order of their creation.
    if (g_panely == this) g_panely = m_Predchozi;
}

TPanelyVstData* TPanelyVstData::Aktualni()
{
    return g_panely;
}

// ---------------------------------------------------------------- the window

int VelikostIkonPriZvetseni(int Velikost, int V, int AktZvetseni)
{
    // V is the new zoom in percent, AktZvetseni the old one in thousandths of a percent, hence the
    // factor of 1000. Size 24 going from 100 % to 110 % gives 110 * 24 * 1000 / 100000 = 26.4, so
    // 26. An old zoom of zero or less cannot be divided by, so the size is only brought into
    // range.
    if (AktZvetseni <= 0) return std::clamp(Velikost, MinIkony, MaxIkony);
    const qint64 Citatel = qint64(V) * Velikost * 1000;
    qint64 Podil = Citatel / AktZvetseni;
    const qint64 Zbytek2 = 2 * (Citatel % AktZvetseni);
    // Rounds to the nearest whole number and a tie to the even one, without floating point. Size
    // 25 from 100 % to 110 % is 27.5 and becomes 28; from 100 % to 90 % it is 22.5 and stays 22.
    if (Zbytek2 > AktZvetseni || (Zbytek2 == AktZvetseni && Podil % 2 != 0)) ++Podil;
    return static_cast<int>(std::clamp<qint64>(Podil, MinIkony, MaxIkony));
}

TNastavZobrazeni::TNastavZobrazeni(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("NastavZobrazeni"));
    setWindowTitle(QStringLiteral("Nastavení zobrazení"));

    UpDownZvetseni = new TCiselnik(this);
    UpDownZvetseni->setObjectName(QStringLiteral("UpDownZvetseni"));
    UpDownZvetseni->setRange(MinZvetseni, MaxZvetseni);
    UpDownZvetseni->setSingleStep(KrokZvetseni);
    UpDownZvetseni->setValue(100);
    // Only the arrows change the zoom.
    UpDownZvetseni->Edit()->setReadOnly(true);

    UpDownIkony = new TCiselnik(this);
    UpDownIkony->setObjectName(QStringLiteral("UpDownIkony"));
    UpDownIkony->setRange(MinIkony, MaxIkony);
    UpDownIkony->setValue(24);
    EditIkony = UpDownIkony->Edit();
    EditIkony->setObjectName(QStringLiteral("EditIkony"));

    CheckBoxMenitIkony = new QCheckBox(QStringLiteral("měnit velikost ikon"), this);
    CheckBoxMenitIkony->setObjectName(QStringLiteral("CheckBoxMenitIkony"));

    // Kept for a later choice of the visual style; the program runs in the desktop's style.
    LabelVzhled = new QLabel(QStringLiteral("Vzhled (projeví se při dalším spuštění programu):"), this);
    ComboBoxVzhled = new QComboBox(this);
    ComboBoxVzhled->setObjectName(QStringLiteral("ComboBoxVzhled"));
    ComboBoxVzhled->addItems(QStyleFactory::keys());
    connect(ComboBoxVzhled, &QComboBox::textActivated, this,
            [](const QString& Styl) { QApplication::setStyle(Styl); });
    LabelVzhled->hide();
    ComboBoxVzhled->hide();

    auto* Formular = new QFormLayout;
    Formular->addRow(QStringLiteral("Zvětšení zobrazení %:"), UpDownZvetseni);
    Formular->addRow(QStringLiteral("Velikost ikon:"), UpDownIkony);
    Formular->addRow(QString(), CheckBoxMenitIkony);
    Formular->addRow(LabelVzhled);
    Formular->addRow(ComboBoxVzhled);

    auto* Tlacitka = new QDialogButtonBox(this);
    ButtonZavrit = Tlacitka->addButton(QStringLiteral("&Zavřít"), QDialogButtonBox::RejectRole);
    ButtonZavrit->setObjectName(QStringLiteral("ButtonZavrit"));
    // Closing only hides the window, so its values live on for the next Zobraz and are stored when
    // the window is destroyed.
    connect(ButtonZavrit, &QPushButton::clicked, this, &QWidget::hide);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addLayout(Formular);
    Rozvrzeni->addWidget(Tlacitka);
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // Connected after the ranges and initial values are set, so setting up the boxes does not
    // reach the main window.
    connect(UpDownZvetseni, &QSpinBox::valueChanged, this, &TNastavZobrazeni::UpDownZvetseniChanging);
    connect(UpDownIkony, &QSpinBox::valueChanged, this, &TNastavZobrazeni::VelikostIkonZmenena);

    // Starts from the height of the icons in use, if the data module already exists. The box
    // limits it to 16 to 80.
    NastavHodnotu(UpDownIkony, DataModule1 ? DataModule1->SVGIconVirtualImageList1.Height() : 24);
    // Taken before CtiINI on purpose: the box may then show a stored 130, but AktZvetseni stays at
    // 100000, the zoom the program really has.
    AktZvetseni = UpDownZvetseni->value() * 1000;
    AktVelIkon = UpDownIkony->value();
    CtiINI(RegistrNastaveni());
    NastavZobrazeni = this;
}

TNastavZobrazeni::~TNastavZobrazeni()
{
    if (NastavZobrazeni == this) NastavZobrazeni = nullptr;
    // An exception leaving a destructor would end the program, so a failed save is reported here.
    // The boxes can still be read, because child widgets are deleted only later, by the base
    // class.
    try {
        UlozINI(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        platform::ask({QStringLiteral("Chyba"), QString::fromUtf8(Chyba.what()), platform::MessageIcon::Error,
                       platform::MessageButton::Ok});
    }
}

// Blocks valueChanged so that a value set by the code is not taken for a user's change and sent to
// the main window. The box still limits the value, 5 becoming 16 for icons, so callers read
// value() back instead of trusting what they passed.
void TNastavZobrazeni::NastavHodnotu(TCiselnik* Ciselnik, int Hodnota)
{
    const QSignalBlocker Blok(Ciselnik);
    Ciselnik->setValue(Hodnota);
}

void TNastavZobrazeni::Zobraz()
{
    // Only a hidden window is placed; one already on the screen stays where the user put it and is
    // just brought forward. The size is adjusted first because centring uses rect().
    if (!isVisible()) {
        const QWidget* Stred = MainForm ? static_cast<const QWidget*>(MainForm) : parentWidget();
        adjustSize();
        if (Stred)
            move(Stred->frameGeometry().center() - rect().center());
        else if (const QScreen* Obrazovka = screen())
            move(Obrazovka->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void TNastavZobrazeni::UpDownZvetseniChanging(int Hodnota)
{
    // Skips a zoom that is already in force and one outside 80 to 180.
    if (Hodnota * 1000 == AktZvetseni || Hodnota < MinZvetseni || Hodnota > MaxZvetseni) return;
    // The box is disabled while the main window is being changed, so the user cannot start another
    // step before this one is finished.
    UpDownZvetseni->setEnabled(false);
    if (CheckBoxMenitIkony->isChecked()) {
        // Must run before AktZvetseni is overwritten below, since the ratio needs the old zoom.
        // Going from 100 % to 120 % turns size 24 into 28.8, rounded to 29.
        const int Velikost = VelikostIkonPriZvetseni(UpDownIkony->value(), Hodnota, AktZvetseni);
        NastavHodnotu(UpDownIkony, Velikost);
        AktVelIkon = UpDownIkony->value();
        if (MainForm) MainForm->NastavVelikostIkon(AktVelIkon);
    }
    AktZvetseni = Hodnota * 1000;
    if (MainForm) MainForm->NastavZvetseni(AktZvetseni);
    UpDownZvetseni->setEnabled(true);
}

// Reached only by changes the user makes in the box, because NastavHodnotu blocks the signal for
// sizes set by the code.
void TNastavZobrazeni::VelikostIkonZmenena(int Hodnota)
{
    AktVelIkon = Hodnota;
    if (MainForm) MainForm->NastavVelikostIkon(Hodnota);
}

void TNastavZobrazeni::CtiINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    const QString Sekce = QStringLiteral("NastavZobrazeni");
    NastavHodnotu(UpDownIkony, Store->readInteger(Sekce, QStringLiteral("Ikony"), UpDownIkony->value()));
    // The stored zoom is only shown: the program always starts at 100 %.
    NastavHodnotu(UpDownZvetseni,
                  Store->readInteger(Sekce, QStringLiteral("Zvetseni"), UpDownZvetseni->value()));
    // Read back from the box, which may have limited the stored number. As the signal was blocked,
    // the main window has to be told explicitly.
    AktVelIkon = UpDownIkony->value();
    if (MainForm) MainForm->NastavVelikostIkon(AktVelIkon);

    if (const TPanelyVstData* Panely = TPanelyVstData::Aktualni()) {
        const QString VstData = QStringLiteral("VstData");
        // The present sizes serve as defaults, so a panel with no stored entry keeps its size.
        // With no panels registered at this moment, the stored sizes are not applied.
        TVelikostiPanelu V = Panely->Cti();
        V.Vert1 = Store->readInteger(VstData, QStringLiteral("Vert1"), V.Vert1);
        V.Vert2 = Store->readInteger(VstData, QStringLiteral("Vert2"), V.Vert2);
        V.Hor1 = Store->readInteger(VstData, QStringLiteral("Hor1"), V.Hor1);
        V.Hor2 = Store->readInteger(VstData, QStringLiteral("Hor2"), V.Hor2);
        V.Hor3 = Store->readInteger(VstData, QStringLiteral("Hor3"), V.Hor3);
        Panely->Nastav(V);
    }
}

void TNastavZobrazeni::UlozINI(const QString& Jmeno)
{
    {
        const auto Store = OtevriNastaveni(Jmeno);
        const QString Sekce = QStringLiteral("NastavZobrazeni");
        Store->writeInteger(Sekce, QStringLiteral("Ikony"), UpDownIkony->value());
        Store->writeInteger(Sekce, QStringLiteral("Zvetseni"), UpDownZvetseni->value());
        // Without registered panels nothing is written for them, and sizes stored earlier stay in
        // place.
        if (const TPanelyVstData* Panely = TPanelyVstData::Aktualni()) {
            const QString VstData = QStringLiteral("VstData");
            const TVelikostiPanelu V = Panely->Cti();
            Store->writeInteger(VstData, QStringLiteral("Vert1"), V.Vert1);
            Store->writeInteger(VstData, QStringLiteral("Vert2"), V.Vert2);
            Store->writeInteger(VstData, QStringLiteral("Hor1"), V.Hor1);
            Store->writeInteger(VstData, QStringLiteral("Hor2"), V.Hor2);
            Store->writeInteger(VstData, QStringLiteral("Hor3"), V.Hor3);
        }
        Store->flush();
    }
    // Returns the main window to 100 % once the block above has written and released the store. It
    // is reached only if saving did not throw.
    if (MainForm) MainForm->NastavZvetseni(100000);
}
