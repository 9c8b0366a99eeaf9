// The land-type and building-type choosers, and the layout of every row dialog on screen.

#include "document/ui/fDruhy.h"
#include "document/ui/fTypStavby.h"
#include "document/ui/fedDilParc.h"
#include "document/ui/fedDilParcVyber.h"
#include "document/ui/fedDilPozParc.h"
#include "document/ui/fedNabyvatel.h"
#include "document/ui/fedNovParc.h"
#include "document/ui/fedNovParcVyber.h"
#include "document/ui/fedPozParc.h"
#include "document/ui/fedPuvParc.h"
#include "document/ui/fedPuvParcVyber.h"
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// An empty Vyuziti asks for the type node itself, so "1 č.p." with "" gives the top node, and with
// "byt.dům" its child. Captions must match exactly in column 0, and the first match wins. The
// result is null when nothing matches.
QTreeWidgetItem* NajdiUzel(QTreeWidget* Strom, const QString& Druh, const QString& Vyuziti)
{
    for (int i = 0; i < Strom->topLevelItemCount(); ++i) {
        QTreeWidgetItem* druh = Strom->topLevelItem(i);
        if (druh->text(0) != Druh) continue;
        if (Vyuziti.isEmpty()) return druh;
        for (int j = 0; j < druh->childCount(); ++j)
            if (druh->child(j)->text(0) == Vyuziti) return druh->child(j);
    }
    return nullptr;
}

// Double-clicks the node with the given button, as the user would.
int Dvojklik(TStromVolby& Okno, const QString& Druh, const QString& Vyuziti, Qt::MouseButton Tlacitko)
{
    // The tree has to be on screen first, because the click position below is taken from the
    // laid-out item.
    Okno.show();
    QTreeWidgetItem* uzel = NajdiUzel(Okno.TreeView1, Druh, Vyuziti);
    EXPECT_NE(uzel, nullptr) << qPrintable(Druh + QLatin1Char('/') + Vyuziti);
    // EXPECT_NE only records the failure, so this return keeps the code below from using a null
    // node.
    if (!uzel) return QDialog::Rejected;
    // Scrolling also opens a collapsed parent, so a child node gets a real rectangle. The pending
    // events then settle the layout before the position is read.
    Okno.TreeView1->scrollToItem(uzel);
    QApplication::processEvents();
    const QPoint bod = Okno.TreeView1->visualItemRect(uzel).center();
    // Item views receive mouse input on their viewport, and visualItemRect is in viewport
    // coordinates too, so the same point serves for both events.
    QWidget* plocha = Okno.TreeView1->viewport();
    // The press has to come before the double-click: Qt's item view accepts a double-click only on
    // the item that was last pressed, and otherwise treats it as another press.
    QMouseEvent stisk(QEvent::MouseButtonPress, bod, plocha->mapToGlobal(bod), Tlacitko, Tlacitko,
                      Qt::NoModifier);
    QApplication::sendEvent(plocha, &stisk);
    QMouseEvent dvojklik(QEvent::MouseButtonDblClick, bod, plocha->mapToGlobal(bod), Tlacitko, Tlacitko,
                         Qt::NoModifier);
    QApplication::sendEvent(plocha, &dvojklik);
    const int vysledek = Okno.result();
    Okno.hide();
    return vysledek;
}

class VolbaDruhuTest : public ::testing::Test
{
protected:
    // The run hook is static and shared by both choosers. Left in place, it would carry over into
    // later tests, along with references to locals of a finished one.
    void TearDown() override { TStromVolby::NastavSpusteni({}); }

    TDruhy druhy;
    TTypStavby typy;
    QComboBox pole;
};

// One row of the table: which chooser to open, which node to double-click and the text expected in
// the combo box.
struct TPripadVolby
{
    bool Druh; // land type, else building type
    const char* Uzel;
    // Empty when the type node itself is to be clicked rather than one of its uses.
    const char* Vyuziti;
    const char* Text;
};

TEST_F(VolbaDruhuTest, DoubleClickingANodeWritesItsText)
{
    // The two trees build their text differently once a use is chosen. Land types keep only the
    // number, so "14 ostat. pl." with "dálnice" gives "14/dálnice", while building types keep only
    // the name, so "6 vod. dílo" with "hráz pod" gives "vod. dílo/hráz pod". Without a use, both
    // give the name with its number dropped.
    const TPripadVolby pripady[] = {
        {true, "14 ostat. pl.", "dálnice", "14/dálnice"},
        {true, "11 vodní pl.", "", "vodní pl."},
        {true, "2 orná půda", "školka", "2/školka"},
        {true, "10 lesní poz", "mez, stráň", "10/mez, stráň"},
        {false, "6 vod. dílo", "hráz pod", "vod. dílo/hráz pod"},
        {false, "1 č.p.", "", "č.p."},
        {false, "1 č.p.", "byt.dům", "č.p./byt.dům"},
        {false, "3 bez čp/če", "garáž", "bez čp/če/garáž"},
        {false, "7 s roz.jed", "", "s roz.jed"},
    };
    // setEditText has no effect on a combo box that is not editable.
    pole.setEditable(true);
    for (const TPripadVolby& pripad : pripady) {
        SCOPED_TRACE(pripad.Text);
        // Each case starts from a text no case expects, so a chooser that writes nothing cannot
        // pass on the result of the case before.
        pole.setEditText(QStringLiteral("puvodni"));
        // The casts give both branches one type, since the two choosers meet only in their base
        // class. The reference serves the visibility check at the end.
        TStromVolby& okno = pripad.Druh ? static_cast<TStromVolby&>(druhy) : static_cast<TStromVolby&>(typy);
        // The hook stands in for running the dialog and returns its result code. It captures the
        // current case by reference, so it is set anew on each pass.
        TStromVolby::NastavSpusteni([&](TStromVolby& o) {
            return Dvojklik(o, QString::fromUtf8(pripad.Uzel), QString::fromUtf8(pripad.Vyuziti),
                            Qt::LeftButton);
        });
        // With false as the second argument the text goes to the combo box, with true to the
        // clipboard.
        const bool ok = pripad.Druh ? druhy.VyberDruh(&pole, false) : typy.VyberTypStavby(&pole, false);
        EXPECT_TRUE(ok);
        EXPECT_EQ(pole.currentText(), QString::fromUtf8(pripad.Text));
        EXPECT_FALSE(okno.isVisible());
    }
}

TEST_F(VolbaDruhuTest, OnlyTheLeftButtonConfirms)
{
    pole.setEditable(true);
    pole.setEditText(QStringLiteral("puvodni"));
    // The same press and double-click are sent as in the test above, only with the right button.
    // The dialog must stay unaccepted and the old text must survive.
    TStromVolby::NastavSpusteni(
        [](TStromVolby& o) { return Dvojklik(o, QStringLiteral("5 zahrada"), QString(), Qt::RightButton); });
    EXPECT_FALSE(druhy.VyberDruh(&pole, false));
    EXPECT_EQ(pole.currentText(), QStringLiteral("puvodni"));
}

TEST_F(VolbaDruhuTest, ClipboardModeAndOkWithoutANode)
{
    TStromVolby::NastavSpusteni([](TStromVolby& o) {
        // This takes the OK route without any mouse event: the current node alone decides the
        // text.
        o.TreeView1->setCurrentItem(
            NajdiUzel(o.TreeView1, QStringLiteral("13 zast. pl."), QStringLiteral("zbořeniště")));
        o.accept();
        return o.result();
    });
    // A known text goes in first, so the check below proves that the chooser replaced it.
    platform::setClipboardText(QStringLiteral("nic"));
    // Clipboard mode needs no combo box, so null is passed for it.
    EXPECT_TRUE(druhy.VyberDruh(nullptr, true));
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("13/zbořeniště"));

    // OK with no node chosen writes nothing and still counts as OK.
    TStromVolby::NastavSpusteni([](TStromVolby& o) {
        o.TreeView1->setCurrentItem(nullptr);
        o.accept();
        return o.result();
    });
    pole.setEditable(true);
    pole.setEditText(QStringLiteral("puvodni"));
    // Both targets are watched here: the combo box is given although clipboard mode is on. Neither
    // may change, so the clipboard still holds the text from the first half.
    EXPECT_TRUE(typy.VyberTypStavby(&pole, true));
    EXPECT_EQ(pole.currentText(), QStringLiteral("puvodni"));
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("13/zbořeniště"));
}

TEST_F(VolbaDruhuTest, TreesHoldEveryTypeWithItsUses)
{
    // These totals pin the contents of both trees, so adding or removing a node means changing
    // them here. The numbers in the captions have gaps and cannot be used for counting: five
    // building types reach number 7.
    ASSERT_EQ(druhy.TreeView1->topLevelItemCount(), 10);
    EXPECT_EQ(NajdiUzel(druhy.TreeView1, QStringLiteral("14 ostat. pl."), QString())->childCount(), 17);
    EXPECT_EQ(NajdiUzel(druhy.TreeView1, QStringLiteral("10 lesní poz"), QString())->childCount(), 9);
    ASSERT_EQ(typy.TreeView1->topLevelItemCount(), 5);
    EXPECT_EQ(NajdiUzel(typy.TreeView1, QStringLiteral("1 č.p."), QString())->childCount(), 16);
    EXPECT_EQ(NajdiUzel(typy.TreeView1, QStringLiteral("7 s roz.jed"), QString())->childCount(), 0);
    EXPECT_EQ(druhy.AkceDruhy->text(), QStringLiteral("Druhy a způsoby využití..."));
}

// ---------------------------------------------------------------- layout of the dialogs

bool JeOvladac(const QWidget* w)
{
    // The classes given as strings are matched by name through Qt's meta-object, subclasses
    // included, so a tree or a table counts as a QAbstractItemView.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || w->inherits("QLineEdit") ||
           w->inherits("QAbstractItemView") || w->inherits("QGroupBox");
}

// Every control lies inside the window, no two overlap unless one holds the other, and every
// label sits left of its control on the same line (or right above a list).
void KontrolaRozvrzeni(QDialog& Okno)
{
    Okno.show();
    // The layouts must have done their work before any geometry is read.
    QApplication::processEvents();
    const QRect plocha = Okno.rect();
    // Holds the controls already checked, in dialog coordinates. Each new one is compared with
    // those before it, so a pair is tested once and nothing is compared with itself.
    QList<QPair<const QWidget*, QRect>> ovladace;
    for (const QWidget* w : Okno.findChildren<QWidget*>()) {
        if (!w->isVisible() || !JeOvladac(w)) continue;
        // Inner parts of a combo box or a scrolling view, such as its line edit or header, are
        // placed by that widget and naturally overlap it, so they are left out.
        if (qobject_cast<const QComboBox*>(w->parentWidget()) ||
            w->parentWidget()->inherits("QAbstractItemView") ||
            w->parentWidget()->inherits("QAbstractScrollArea"))
            continue;
        // A widget's own position is relative to its parent, for instance a group box, so it is
        // mapped to the dialog before comparing.
        const QRect r(w->mapTo(&Okno, QPoint(0, 0)), w->size());
        EXPECT_TRUE(plocha.contains(r)) << qPrintable(w->objectName()) << w->metaObject()->className();
        for (const auto& [jiny, rj] : ovladace) {
            if (jiny->isAncestorOf(w) || w->isAncestorOf(jiny)) continue;
            EXPECT_FALSE(r.intersects(rj))
                << w->metaObject()->className() << " over " << jiny->metaObject()->className() << " in "
                << qPrintable(Okno.objectName());
        }
        ovladace.append({w, r});
        if (const auto* popisek = qobject_cast<const QLabel*>(w); popisek && popisek->buddy()) {
            const QWidget* b = popisek->buddy();
            const QRect rb(b->mapTo(&Okno, QPoint(0, 0)), b->size());
            // On the same line means that the label's vertical middle falls within the control's
            // height. A control from y 40 to 61 accepts a label whose middle is anywhere from 40
            // to 61.
            const bool vlevo =
                r.right() < rb.left() && r.center().y() >= rb.top() && r.center().y() <= rb.bottom();
            // A label above its control may start at most 4 pixels to the right of the control's
            // left edge: for a list at x 12, up to x 16.
            const bool nad = r.bottom() < rb.top() && r.left() <= rb.left() + 4;
            EXPECT_TRUE(vlevo || nad) << qPrintable(popisek->text());
        }
    }
    // When this variable names a folder, each dialog is also saved there as a picture called after
    // its object name. Unset or empty, it changes nothing. The grab comes before the dialog is
    // hidden.
    const QByteArray slozka = qgetenv("KVZ_SNIMKY");
    if (!slozka.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(slozka));
        Okno.grab().save(QString::fromLocal8Bit(slozka) + QLatin1Char('/') + Okno.objectName() +
                         QStringLiteral(".png"));
    }
    Okno.hide();
}

TEST(RozvrzeniDialoguRadku, EveryDialogLaysItsControlsOutCleanly)
{
    // The list is written by hand, so a new row dialog is checked only once it is added here.
    std::vector<std::unique_ptr<QDialog>> okna;
    okna.push_back(std::make_unique<TedPuvParc>());
    okna.push_back(std::make_unique<TedNovParc>());
    okna.push_back(std::make_unique<TedSouParc>());
    okna.push_back(std::make_unique<TedDilParc>());
    okna.push_back(std::make_unique<TedPozParc>());
    okna.push_back(std::make_unique<TedDilPozParc>());
    okna.push_back(std::make_unique<TedNabyvatel>());
    okna.push_back(std::make_unique<TDruhy>());
    okna.push_back(std::make_unique<TTypStavby>());
    okna.push_back(std::make_unique<TedPuvParcVyber>());
    okna.push_back(std::make_unique<TedNovParcVyber>());
    okna.push_back(std::make_unique<TedDilParcVyber>());
    for (const auto& okno : okna) {
        SCOPED_TRACE(qPrintable(okno->objectName()));
        KontrolaRozvrzeni(*okno);
    }
}

} // namespace
