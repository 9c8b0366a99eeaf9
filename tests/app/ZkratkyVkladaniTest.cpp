// The paste shortcuts Shift+F2 to Shift+F5 among the program's forms: each fetches its value
// through its window (answered by a script) and pastes it into a table grid of the input
// window, a result cell or an edit; a cancelled window or a missing exchange file leaves
// everything as it was, and the key runs once, through the shortcut hook only; a modal window
// keeps its own keys.

#include "app/Formulare.h"
#include "app/fKvz.h"
#include "app/fPamtxt.h"
#include "app/fPlanimetr.h"
#include "app/fPruvod.h"
#include "app/fVstData.h"
#include "document/NastaveniProgramu.h"
#include "document/NovParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "document/ZarnVymena.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/DialogRadku.h"
#include "document/ui/fDruhy.h"
#include "document/ui/fedNovParc.h"
#include "platform/Clipboard.h"
#include "platform/GWinTab.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/TabulkaVysledku.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fVysledky.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <memory>

namespace {

using platform::ScriptedTabletSource;

// Counts the key presses of one key that reach a widget.
class TPocitadloKlaves : public QObject
{
public:
    TPocitadloKlaves(QWidget& Cil, Qt::Key Klavesa) : m_Klavesa(Klavesa) { Cil.installEventFilter(this); }
    int pocet = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == m_Klavesa) ++pocet;
        return false;
    }

private:
    Qt::Key m_Klavesa;
};

// Where the focus is when the key comes.
enum class TCil
{
    TabulkaVstupu,    // the new-parcel grid of the input window
    TabulkaVEditaci,  // the same cell while its text is being edited
    Vysledek,         // a cell of the computation table
    VysledekVEditaci, // the same cell while its text is being edited
    Edit              // the map sheet of the input window's descriptive field
};

const char* NazevCile(TCil Cil)
{
    switch (Cil) {
    case TCil::TabulkaVstupu:
        return "table grid";
    case TCil::TabulkaVEditaci:
        return "table grid, cell being edited";
    case TCil::Vysledek:
        return "result cell";
    case TCil::VysledekVEditaci:
        return "result cell being edited";
    case TCil::Edit:
        return "line edit";
    }
    return "";
}

bool JeTabulka(TCil Cil)
{
    return Cil == TCil::TabulkaVstupu || Cil == TCil::TabulkaVEditaci;
}

// Columns of the new-parcel grid: the area with the method and code after it, and the land type.
constexpr int SloupecVymery = 1;
constexpr int SloupecDruhu = 4;

class ZkratkyVkladani : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        PomocnyINI = dir.filePath(QStringLiteral("KVZPom.INI"));
        puvodniNastaveni = NastaveniProgramu();

        formulare = std::make_unique<TFormulareAplikace>();
        formulare->Vytvor(PoradiFormularu());
        ASSERT_NE(MainForm, nullptr);
        ASSERT_NE(VstData, nullptr);
        ASSERT_NE(Vysledky, nullptr);
        ASSERT_NE(PametTextu, nullptr);
        ASSERT_NE(Druhy, nullptr);
        ASSERT_NE(Planimetr, nullptr);
        MainForm->setGeometry(20, 20, 900, 640);
        MainForm->show();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (Pruvod) Pruvod->hide();
        NastaveniProgramu().CestaZARNvym = dir.path() + QLatin1Char('/');

        auto z = std::make_unique<ScriptedTabletSource>();
        tablet = z.get();
        Planimetr->Tablet->NastavZdroj(std::move(z));
        // The planimeter's command sits in the main window's menus with its shortcut.
        MainForm->addAction(Planimetr->Planimetruj);
        akceF3.setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
        MainForm->addAction(&akceF3);
        akce = {{Qt::Key_F2, PametTextu->AkcePametTextu},
                {Qt::Key_F3, &akceF3},
                {Qt::Key_F4, Druhy->AkceDruhy},
                {Qt::Key_F5, Planimetr->Planimetruj}};

        TPametTextu::NastavSpusteni([this](TPametTextu& d) {
            ++behy[Qt::Key_F2];
            d.Edit[2]->setText(QStringLiteral("vinice"));
            d.VyberText(2);
            d.done(storno ? QDialog::Rejected : QDialog::Accepted);
            return d.result();
        });
        TStromVolby::NastavSpusteni([this](TStromVolby& d) {
            ++behy[Qt::Key_F4];
            const QList<QTreeWidgetItem*> uzly =
                d.TreeView1->findItems(QStringLiteral("5 zahrada"), Qt::MatchExactly);
            d.TreeView1->setCurrentItem(bezVolby || uzly.isEmpty() ? nullptr : uzly.first());
            return int(storno ? QDialog::Rejected : QDialog::Accepted);
        });
        TPlanimetr::NastavSpusteni([this](TPlanimetr& d) {
            ++behy[Qt::Key_F5];
            d.show();
            if (celkem) {
                Obdelnik(10, 10);
                d.ButPlus->click();
                Obdelnik(2, 10);
            } else {
                Obdelnik(12, 10);
            }
            (storno ? d.ButStorno : d.ButOK)->click();
            return d.result();
        });

        VstData->UkazOkno();
        auto* nova = new TNovParc;
        nova->Data.pc = QStringLiteral("4/1");
        GlobSoubor->ColNovParc->Append(nova);
        VstData->Aktualizace();
        Vysledky->GridVypocet->Tabulka().PridejRadky(2);
        Vysledky->GridVypocet->Obnov();
        // The start tells of the form files that this build's test folder lacks.
        zpravyStartu = odpovedi.asked().size();
    }

    void TearDown() override
    {
        TPametTextu::NastavSpusteni({});
        TStromVolby::NastavSpusteni({});
        TPlanimetr::NastavSpusteni({});
        TDialogRadku::NastavSpusteni({});
        if (MainForm) MainForm->removeAction(&akceF3);
        VysledkyZmeneny = false;
        DataZmenena = false;
        formulare.reset();
        NastaveniProgramu() = puvodniNastaveni;
        InicializujSdilene();
    }

    void Obdelnik(int Sirka, int Vyska)
    {
        for (const QPoint b : {QPoint(0, 0), QPoint(Sirka, 0), QPoint(Sirka, Vyska), QPoint(0, Vyska)})
            tablet->click(b.x(), b.y());
    }

    void NapisVymenu(const QByteArray& Obsah)
    {
        ASSERT_TRUE(testsupport::writeAll(dir.filePath(QLatin1String(ZarnVymenaSoubor)), Obsah));
    }

    // Gives the target the focus in the active main window; for the grid, the cell of an area
    // or of a text. A cell being edited has "9" typed into its editor, which holds the focus.
    QWidget* Zamer(TCil Cil, bool Vymera)
    {
        // The platform's news of a window shown and hidden by a script comes first.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(MainForm);
        QWidget* w = nullptr;
        switch (Cil) {
        case TCil::TabulkaVstupu:
        case TCil::TabulkaVEditaci:
            VstData->UkazOkno();
            VstData->UkazStranu(TVstData::StranaParcely);
            VstData->GridNovParc->setFocus();
            VstData->GridNovParc->NastavBunku(1, Vymera ? SloupecVymery : SloupecDruhu);
            w = VstData->GridNovParc;
            break;
        case TCil::Vysledek:
        case TCil::VysledekVEditaci:
            Vysledky->UkazOkno();
            Vysledky->UkazStranu(TVysledky::StranaVypocet);
            Vysledky->GridVypocet->setFocus();
            Vysledky->GridVypocet->setCurrentIndex(Vysledky->GridVypocet->model()->index(1, 4));
            w = Vysledky->GridVypocet;
            break;
        case TCil::Edit:
            VstData->UkazOkno();
            VstData->UkazStranu(TVstData::StranaPopPol);
            VstData->MapList->setText(QStringLiteral("7-"));
            VstData->MapList->setFocus();
            w = VstData->MapList;
            break;
        }
        if (Cil == TCil::TabulkaVEditaci || Cil == TCil::VysledekVEditaci) {
            auto* grid = static_cast<QAbstractItemView*>(w);
            grid->edit(grid->currentIndex());
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
            if (!editor) {
                ADD_FAILURE() << "no cell editor";
                return w;
            }
            editor->setText(QStringLiteral("9"));
            editor->setFocus();
            w = editor;
        }
        QCoreApplication::processEvents();
        return w;
    }

    // The target's text; in the grid the cell Posun columns right of the current one.
    static QString Obsah(TCil Cil, int Posun = 0)
    {
        switch (Cil) {
        case TCil::TabulkaVstupu:
        case TCil::TabulkaVEditaci: {
            const TBrowseGrid* g = VstData->GridNovParc;
            return g->TextBunky(1, g->Col() + Posun).trimmed();
        }
        case TCil::Vysledek:
        case TCil::VysledekVEditaci:
            return Vysledky->GridVypocet->Tabulka().Text(4, 1);
        case TCil::Edit:
            return VstData->MapList->text();
        }
        return {};
    }

    QTemporaryDir dir;
    platform::ScriptedResponder odpovedi;
    platform::RecordingLauncher launcher;
    TNastaveniProgramu puvodniNastaveni;
    std::unique_ptr<TFormulareAplikace> formulare;
    ScriptedTabletSource* tablet = nullptr;
    QAction akceF3;
    std::map<Qt::Key, QAction*> akce;
    std::map<Qt::Key, int> behy;
    qsizetype zpravyStartu = 0;
    bool storno = false;
    bool celkem = false;
    bool bezVolby = false; // the land-type chooser ends with OK and no land type chosen
};

const TCil VsechnyCile[] = {TCil::TabulkaVstupu, TCil::TabulkaVEditaci, TCil::Vysledek,
                            TCil::VysledekVEditaci, TCil::Edit};

} // namespace

TEST_F(ZkratkyVkladani, EachShortcutPastesItsValueIntoTheFocusedCellOrEdit)
{
    NapisVymenu("128.5\r\n2\r\n6\r\n");
    struct Pripad
    {
        const char* popis;
        Qt::Key klavesa;
        bool celkem; // the planimeter adds a part into its total first
        bool vymera; // an area: the grid's area column, else its land-type column
        const char* hodnota;
    };
    const Pripad pripady[] = {
        {"text memory", Qt::Key_F2, false, false, "vinice"},
        {"exchange file", Qt::Key_F3, false, true, "128.5"},
        {"land type", Qt::Key_F4, false, false, "zahrada"},
        {"planimeter, current area", Qt::Key_F5, false, true, "120"},
        {"planimeter, total", Qt::Key_F5, true, true, "100"},
    };
    for (const Pripad& p : pripady) {
        for (const TCil cil : VsechnyCile) {
            SCOPED_TRACE(std::string(p.popis) + ", " + NazevCile(cil));
            celkem = p.celkem;
            behy.clear();
            QSignalSpy spusteno(akce.at(p.klavesa), &QAction::triggered);
            QWidget* w = Zamer(cil, p.vymera);
            ASSERT_EQ(QApplication::focusWidget(), w);
            QTest::keyClick(w, p.klavesa, Qt::ShiftModifier);

            const QString ocekavano = QLatin1String(p.hodnota);
            if (JeTabulka(cil)) {
                // The area column shows whole square metres.
                EXPECT_EQ(Obsah(cil), p.klavesa == Qt::Key_F3 ? QStringLiteral("129") : ocekavano);
            } else if (cil == TCil::Edit) {
                EXPECT_EQ(Obsah(cil), QStringLiteral("7-") + ocekavano) << "pasted at the cursor";
            } else {
                EXPECT_EQ(Obsah(cil), ocekavano);
            }
            if (p.klavesa == Qt::Key_F3 && JeTabulka(cil)) {
                EXPECT_EQ(Obsah(cil, 1), QStringLiteral("2")) << "the method";
                EXPECT_EQ(Obsah(cil, 2), QStringLiteral("6")) << "the quality code";
            }
            if (cil == TCil::TabulkaVEditaci || cil == TCil::VysledekVEditaci) {
                // The paste ended the editing: what was typed before does not come back.
                const QString vlozeno = Obsah(cil);
                if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
                QCoreApplication::processEvents();
                EXPECT_EQ(Obsah(cil), vlozeno);
            }
            EXPECT_EQ(platform::clipboardText(), ocekavano);
            if (p.klavesa != Qt::Key_F3) {
                EXPECT_EQ(behy[p.klavesa], 1) << "its window ran once";
            }
            EXPECT_EQ(spusteno.count(), 0) << "the action with the same shortcut stayed quiet";
        }
    }
    EXPECT_EQ(odpovedi.asked().size(), zpravyStartu) << "no message";
}

TEST_F(ZkratkyVkladani, NothingFetchedChangesNothingButTheKeyIsTaken)
{
    const struct
    {
        const char* popis;
        Qt::Key klavesa;
        bool bezVolby;
    } pripady[] = {
        {"text memory cancelled", Qt::Key_F2, false},
        {"no exchange file", Qt::Key_F3, false},
        {"land-type chooser cancelled", Qt::Key_F4, false},
        {"land-type chooser OK with nothing chosen", Qt::Key_F4, true},
        {"planimeter cancelled", Qt::Key_F5, false},
    };
    for (const auto& p : pripady) {
        storno = !p.bezVolby;
        bezVolby = p.bezVolby;
        for (const TCil cil : VsechnyCile) {
            SCOPED_TRACE(std::string(p.popis) + ", " + NazevCile(cil));
            behy.clear();
            QSignalSpy spusteno(akce.at(p.klavesa), &QAction::triggered);
            QWidget* w = Zamer(cil, true);
            ASSERT_EQ(QApplication::focusWidget(), w);
            const QString pred = Obsah(cil);
            auto* edit = qobject_cast<QLineEdit*>(w);
            const QString predEdit = edit ? edit->text() : QString();
            platform::setClipboardText(QStringLiteral("schránka"));
            TPocitadloKlaves dosla(*w, p.klavesa);

            QTest::keyClick(w, p.klavesa, Qt::ShiftModifier);
            EXPECT_EQ(Obsah(cil), pred);
            if (edit) {
                EXPECT_EQ(edit->text(), predEdit);
            }
            EXPECT_EQ(platform::clipboardText(), QStringLiteral("schránka"));
            EXPECT_EQ(dosla.pocet, 0) << "the key was consumed";
            EXPECT_EQ(spusteno.count(), 0);
            if (p.klavesa != Qt::Key_F3) {
                EXPECT_EQ(behy[p.klavesa], 1);
            }
        }
    }
    EXPECT_EQ(odpovedi.asked().size(), zpravyStartu) << "no message";
}

TEST_F(ZkratkyVkladani, OtherKeysReachTheFocusedControl)
{
    NapisVymenu("128.5\r\n2\r\n6\r\n");
    platform::setClipboardText(QStringLiteral("schránka"));
    const QKeyCombination klavesy[] = {Qt::Key_F3, Qt::CTRL | Qt::SHIFT | Qt::Key_F3, Qt::SHIFT | Qt::Key_F6,
                                       Qt::SHIFT | Qt::Key_F1};
    for (const QKeyCombination k : klavesy) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        QWidget* w = Zamer(TCil::TabulkaVstupu, true);
        const QString pred = Obsah(TCil::TabulkaVstupu);
        TPocitadloKlaves dosla(*w, k.key());
        QTest::keyClick(w, k.key(), k.keyboardModifiers());
        EXPECT_EQ(dosla.pocet, 1);
        EXPECT_EQ(Obsah(TCil::TabulkaVstupu), pred);
        EXPECT_EQ(platform::clipboardText(), QStringLiteral("schránka")) << "the exchange file was not read";
    }
    EXPECT_TRUE(behy.empty());
}

// The input window's "Vlož výměru Zarn" does what Shift+F3 does, also from its menu.
TEST_F(ZkratkyVkladani, TheInputWindowsPasteOfTheSiblingsAreaTakesMethodAndCode)
{
    NapisVymenu("56\r\n1\r\n8\r\n");
    Zamer(TCil::TabulkaVstupu, true);
    ASSERT_TRUE(VstData->Akce.VlozZarnVymeru->isEnabled());
    VstData->Akce.VlozZarnVymeru->trigger();
    EXPECT_EQ(Obsah(TCil::TabulkaVstupu), QStringLiteral("56"));
    EXPECT_EQ(Obsah(TCil::TabulkaVstupu, 1), QStringLiteral("1"));
    EXPECT_EQ(Obsah(TCil::TabulkaVstupu, 2), QStringLiteral("8"));
}

// A modal window keeps its keys: the row dialog's own Shift+F3 fills its area field, and Shift+F2
// brings no text memory over it; the grid behind it stays as it was.
TEST_F(ZkratkyVkladani, AModalWindowKeepsItsOwnShortcuts)
{
    NapisVymenu("431\r\n2\r\n6\r\n");
    Zamer(TCil::TabulkaVstupu, true);
    const QString pred = Obsah(TCil::TabulkaVstupu);
    QString vymeraDialogu;
    TDialogRadku::NastavSpusteni([&](TDialogRadku& d) {
        auto* dialog = qobject_cast<TedNovParc*>(&d);
        if (!dialog) return int(QDialog::Rejected);
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        QApplication::setActiveWindow(&d);
        dialog->Vymera->clear();
        dialog->Vymera->setFocus();
        for (const Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5})
            QTest::keyClick(dialog->Vymera, k, Qt::ShiftModifier);
        vymeraDialogu = dialog->Vymera->text();
        d.hide();
        d.setWindowModality(Qt::NonModal);
        return int(QDialog::Rejected);
    });
    VstData->GridNovParc->EditujRadek();
    EXPECT_EQ(vymeraDialogu, QStringLiteral("431"));
    EXPECT_TRUE(behy.empty()) << "no window of the shortcuts came";
    EXPECT_EQ(Obsah(TCil::TabulkaVstupu), pred);
}
