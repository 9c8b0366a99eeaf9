// The main window's children fit the area they get: on a small screen, with a stored place
// larger than the main window, and when the main window shrinks. What does not fit in a child
// scrolls, so that every control can be reached.

#include "app/OknaMdi.h"
#include "TestNastaveni.h"
#include "TestOkna.h"
#include "app/Formulare.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/SettingsStore.h"
#include "results/ui/fVysledky.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

std::string Popis(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Each shown child lies within the area.
void OknaVPlose(const QMdiArea& plocha)
{
    const QRect rect = plocha.viewport()->rect();
    for (const QMdiSubWindow* okno : plocha.subWindowList()) {
        if (okno->isHidden() || okno->isMinimized()) continue;
        EXPECT_TRUE(rect.contains(okno->geometry()))
            << okno->windowTitle().toStdString() << ": " << Popis(okno->geometry()) << " in " << Popis(rect);
    }
}

// The control is brought into view through the scroll areas around it, innermost first; then
// its whole rectangle (Cele) or at least its top-left corner shows in the area.
bool Dosazitelny(QWidget* ovladac, const QMdiArea& plocha, bool cele)
{
    for (QWidget* w = ovladac->parentWidget(); w; w = w->parentWidget())
        if (auto* posuvnik = qobject_cast<QScrollArea*>(w)) posuvnik->ensureWidgetVisible(ovladac, 0, 0);
    Vyrid();
    const QRegion videt = ovladac->visibleRegion();
    const QRect naPlose(ovladac->mapTo(plocha.viewport(), QPoint(0, 0)), ovladac->size());
    const QRect vPlose = plocha.viewport()->rect();
    if (cele) return videt == QRegion(ovladac->rect()) && vPlose.contains(naPlose);
    return videt.contains(QPoint(0, 0)) && vPlose.contains(naPlose.topLeft());
}

// Every button and table of every page of the window can be reached.
void VseDosazitelne(QTabWidget& stranky, const std::function<void(int)>& ukaz, const QMdiArea& plocha)
{
    for (int i = 0; i < stranky.count(); ++i) {
        SCOPED_TRACE(stranky.tabText(i).toStdString());
        ukaz(i);
        Vyrid();
        QWidget* strana = stranky.widget(i);
        for (QAbstractButton* tlacitko : strana->findChildren<QAbstractButton*>()) {
            if (!tlacitko->isVisibleTo(strana)) continue;
            EXPECT_TRUE(Dosazitelny(tlacitko, plocha, true)) << tlacitko->text().toStdString();
        }
        for (QTableView* tabulka : strana->findChildren<QTableView*>()) {
            if (!tabulka->isVisibleTo(strana)) continue;
            EXPECT_TRUE(Dosazitelny(tabulka, plocha, false)) << tabulka->objectName().toStdString();
        }
    }
}

class OknaMdiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        VymazNastaveni();
    }
    void TearDown() override
    {
        VymazNastaveni();
        InicializujSdilene();
    }

    platform::RecordingLauncher launcher; // nothing reaches the desktop
};

} // namespace

TEST_F(OknaMdiTest, TheInputAndResultsWindowsFitTheAreaTheyGet)
{
    const struct
    {
        const char* nazev;
        QSize ulozeno; // of both children, in their normal state; empty: nothing stored
    } pripady[] = {{"first start", {}}, {"stored larger than the main window", {1600, 1200}}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        VymazNastaveni();
        if (p.ulozeno.isValid()) {
            const auto ini = OtevriNastaveni(QLatin1String(KlicNastaveni));
            for (const QString& sekce : {QStringLiteral("VstData"), QStringLiteral("Vysledky")}) {
                ini->writeInteger(sekce, QStringLiteral("Leva"), 10);
                ini->writeInteger(sekce, QStringLiteral("Horni"), 10);
                ini->writeInteger(sekce, QStringLiteral("Sirka"), p.ulozeno.width());
                ini->writeInteger(sekce, QStringLiteral("Vyska"), p.ulozeno.height());
                ini->writeBool(sekce, QStringLiteral("Maximized"), false);
            }
            ini->flush();
        }
        TFormulareAplikace formulare;
        formulare.Vytvor(PoradiFormularu());
        ASSERT_NE(MainForm, nullptr);
        ASSERT_NE(VstData, nullptr);
        ASSERT_NE(Vysledky, nullptr);
        MainForm->resize(800, 600);
        MainForm->show();
        Vyrid();
        MainForm->FormShow();
        Vyrid();
        const QMdiArea& plocha = *MainForm->MdiArea();
        OknaVPlose(plocha);

        VstData->UkazOkno();
        Vyrid();
        OknaVPlose(plocha);
        VseDosazitelne(
            *VstData->PageControl, [](int i) { VstData->UkazStranu(i); }, plocha);

        Vysledky->UkazOkno();
        Vyrid();
        OknaVPlose(plocha);
        VseDosazitelne(
            *Vysledky->PageControl, [](int i) { Vysledky->UkazStranu(i); }, plocha);

        // Smaller still: the children follow.
        for (QMdiSubWindow* okno : plocha.subWindowList())
            okno->showNormal();
        MainForm->resize(640, 440);
        Vyrid();
        OknaVPlose(plocha);
    }
}

// A window with a large form, as the paper forms have: its content scrolls, and in its normal
// state it stays inside the area when the main window shrinks.
TEST_F(OknaMdiTest, ALargeFormScrollsAndStaysInsideTheArea)
{
    TMainForm hlavni;
    hlavni.resize(1000, 700);
    hlavni.show();
    QMdiArea& plocha = *hlavni.MdiArea();

    auto* formular = new QWidget;
    formular->setObjectName(QStringLiteral("Formular"));
    formular->setMinimumSize(1400, 1000);
    auto* mriz = new QGridLayout(formular);
    auto* vlevo = new QPushButton(QStringLiteral("vlevo nahoře"), formular);
    auto* vpravo = new QPushButton(QStringLiteral("vpravo dole"), formular);
    mriz->addWidget(vlevo, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    mriz->addWidget(vpravo, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    auto* okno = new QWidget;
    auto* rozvrzeni = new QVBoxLayout(okno);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->addWidget(PosuvnyObsah(formular));
    QMdiSubWindow* dite = plocha.addSubWindow(okno);
    dite->setGeometry(100, 80, 700, 500);
    dite->show();
    Vyrid();
    ASSERT_TRUE(plocha.viewport()->rect().contains(dite->geometry()));

    hlavni.resize(700, 480);
    Vyrid();
    OknaVPlose(plocha);
    for (QPushButton* tlacitko : {vlevo, vpravo})
        EXPECT_TRUE(Dosazitelny(tlacitko, plocha, true)) << tlacitko->text().toStdString();

    dite->showMaximized();
    Vyrid();
    OknaVPlose(plocha);
    EXPECT_EQ(dite->width(), plocha.viewport()->width());
    for (QPushButton* tlacitko : {vlevo, vpravo})
        EXPECT_TRUE(Dosazitelny(tlacitko, plocha, true)) << tlacitko->text().toStdString();
}
