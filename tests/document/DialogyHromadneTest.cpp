// The bulk edit dialogs as the program creates them: what each check box enables, what OK
// writes into the selected rows, what they refuse, their pickers, the land-type history and
// Shift+F3 in an area field.

#include "app/AutCBox.h"
#include "app/Formulare.h"
#include "document/HromadnaEditace.h"
#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/Tabulky.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/fedDilParcVyber.h"
#include "document/ui/fedNovParcVyber.h"
#include "document/ui/fedPuvParcVyber.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include "DokumentFixture.h"
#include "OdpovediVoleb.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

using TUzivatel = std::function<int(TDialogRadku&)>;

// What a user does in a dialog, then OK.
template <class TDialog> TUzivatel PotvrdPo(std::function<void(TDialog&)> Upravy)
{
    // The reference cast throws std::bad_cast when the collection opened a dialog of another type,
    // so a wrong dialog cannot pass unnoticed. The result is read after the click because the OK
    // handler decides it: a refused value leaves it at something other than Accepted. Upravy is
    // captured by copy and so outlives the call that built the handler.
    return [Upravy](TDialogRadku& d) {
        Upravy(dynamic_cast<TDialog&>(d));
        d.OKButton->click();
        return d.result();
    };
}

// The label that names a control.
QLabel* PopisekPole(const QWidget* Okno, const QWidget* Pole)
{
    // Works through the Qt buddy link, so a label that merely stands next to the field is not
    // found.
    for (QLabel* l : Okno->findChildren<QLabel*>())
        if (l->buddy() == Pole) return l;
    // Null is a normal answer here; the caller then checks that the field is of a kind that may go
    // without a label.
    return nullptr;
}

QStringList Polozky(const QComboBox* Combo)
{
    QStringList polozky;
    for (int i = 0; i < Combo->count(); ++i)
        polozky.append(Combo->itemText(i));
    return polozky;
}

QStringList TextyVoleb(const TRadioGroup* Skupina)
{
    QStringList texty;
    // There is no count to ask for: the loop stops at the first index for which Tlacitko gives
    // null.
    for (int i = 0; Skupina->Tlacitko(i); ++i)
        texty.append(Skupina->Tlacitko(i)->text());
    return texty;
}

// Sends a key to a control; true when something on the way to the window took it.
bool Stiskni(QWidget* Cil, Qt::Key Klavesa, Qt::KeyboardModifiers Modifikatory)
{
    // The event can live on the stack because sendEvent delivers it synchronously and takes no
    // ownership. QApplication offers an ignored key press to the parent widgets in turn up to the
    // window, so the accepted flag read afterwards covers the whole path and not just Cil.
    QKeyEvent udalost(QEvent::KeyPress, Klavesa, Modifikatory);
    QApplication::sendEvent(Cil, &udalost);
    return udalost.isAccepted();
}

class DialogyHromadneTest : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        platform::UserRegistry::instance().eraseKey(QString());
        // The dialogs come from the program's own list of forms, which installs them.
        for (const TPolozkaFormulare& p : PoradiFormularu()) {
            const QString nazev = QString::fromLatin1(p.Nazev);
            // The name suffix picks the bulk edit forms out of the whole program list. The
            // positions used below (new, existing, parts) follow the order of that list, so a
            // reordered list has to be matched here.
            if (nazev.endsWith(QLatin1String("ParcVyber"))) {
                ASSERT_NE(p.Vytvor, nullptr) << qPrintable(nazev);
                okna.push_back(p.Vytvor());
            }
        }
        // The size is checked before at() is used, and the casts give null for a form in an
        // unexpected position. Both cases end the setup here instead of crashing later in a test.
        ASSERT_EQ(okna.size(), 3u);
        edNov = dynamic_cast<TedNovParcVyber*>(okna.at(0).get());
        edPuv = dynamic_cast<TedPuvParcVyber*>(okna.at(1).get());
        edDil = dynamic_cast<TedDilParcVyber*>(okna.at(2).get());
        ASSERT_TRUE(edNov && edPuv && edDil);
        // Replaces the way a dialog is run, so nothing waits for a real user. The handler plays
        // the user and its return value is the dialog's result. With no handler set the answer is
        // Rejected, as if the user had cancelled. Each run is counted, which lets a test tell
        // "opened and changed nothing" from "never opened".
        TDialogRadku::NastavSpusteni([this](TDialogRadku& d) {
            ++spusteno;
            return uzivatel ? uzivatel(d) : static_cast<int>(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The runner goes first because its lambda holds a pointer to this fixture. The dialogs
        // are then destroyed before the base class tears down its own part, so none of them
        // outlives the document they were used with.
        TDialogRadku::NastavSpusteni({});
        okna.clear();
        DokumentTest::TearDown();
    }

    // Three existing parcels with their own values; the first two are the selected ones.
    QList<TAbstractRadka*> triPuv()
    {
        QList<TAbstractRadka*> radky;
        for (int i = 1; i <= 3; ++i) {
            // Every row differs in area and title number: areas 100, 200, 300 and LV 11, 12, 13. A
            // value copied from one row to another therefore shows up. The single BPEJ entry
            // covers the full area of its parcel.
            TPuvParc* p = puv(QString::number(i), 100 * i);
            p->Data.KodK = 4;
            p->Data.Druh = QStringLiteral("zahrada");
            p->Data.CisloLV = QStringLiteral("1%1").arg(i);
            p->PridejDilBPEJ(QStringLiteral("3.50.11"), QString::number(100 * i));
            radky.append(p);
        }
        return radky;
    }
    QList<TAbstractRadka*> triDily()
    {
        // The parts below refer to these two parcels by number, so both are added first. Their
        // area of 300 equals the three parts of 100. As a side effect the document gains one
        // existing and one new parcel, which matters to tests that pick rows by position.
        puv(QStringLiteral("1"), 300);
        nov(QStringLiteral("2"), 300);
        QList<TAbstractRadka*> radky;
        for (int i = 1; i <= 3; ++i) {
            TDilParc* d = dil(QStringLiteral("1"), QStringLiteral("2"), QString::number(i));
            d->Data.vym1 = 100;
            d->Data.kodK1 = 5;
            d->Data.CisloLM = QStringLiteral("7");
            d->ColBPEJ.Pridej({QStringLiteral("35011"), 100, 0, 0});
            radky.append(d);
        }
        return radky;
    }

    // Owns the dialogs, in the order in which the program's list created them. An entry may be
    // reset during a test to see what happens without that dialog.
    std::vector<std::unique_ptr<QObject>> okna;
    // The three typed pointers own nothing; they point into okna and are invalid once the matching
    // entry is freed.
    TedNovParcVyber* edNov = nullptr;
    TedPuvParcVyber* edPuv = nullptr;
    TedDilParcVyber* edDil = nullptr;
    // The action played when a dialog is run. It is called inside EditujRadky, so locals it
    // captures by reference need only live until that call returns.
    TUzivatel uzivatel;
    int spusteno = 0;
};

// ---------------------------------------------------------------- what the dialogs show

TEST_F(DialogyHromadneTest, EachCheckBoxEnablesItsFieldLabelAndButtons)
{
    struct TPripad
    {
        QDialog* Okno;
        QCheckBox* Volba;
        QList<QWidget*> Ovladane; // a field in front gets its label checked too
    };
    // One line for each pair of a check box and what it governs. A new field in a dialog needs its
    // own line here, because the loop below knows only the controls listed.
    const TPripad pripady[] = {
        {edPuv, edPuv->cbVymera, {edPuv->Vymera}},
        {edPuv, edPuv->cbKvalita, {edPuv->Kvalita}},
        {edPuv, edPuv->cbKod, {edPuv->Kod}},
        {edPuv, edPuv->cbDruh, {edPuv->Druh, edPuv->ButtonDruh}},
        {edPuv, edPuv->cbCisloLV, {edPuv->CisloLV}},
        {edPuv, edPuv->cbPrepinac, {edPuv->Prepinac}},
        {edPuv, edPuv->cbTypOprTXT, {edPuv->TypOprTXT}},
        {edPuv, edPuv->cbMujOprTXT, {edPuv->MujOprTxt, edPuv->ButtonOprTXT}},
        {edPuv, edPuv->cbBPEJ, {edPuv->BoxBPEJ, edPuv->BPEJ, edPuv->PridatDil, edPuv->SmazatDil}},
        {edPuv, edPuv->cbCisloKU, {edPuv->CisloKU, edPuv->ButtonKU}},
        {edNov, edNov->cbVymera, {edNov->Vymera}},
        {edNov, edNov->cbZpusob, {edNov->Zpusob}},
        {edNov, edNov->cbKod, {edNov->Kod}},
        {edNov, edNov->cbDruh, {edNov->Druh, edNov->ButtonDruh}},
        {edNov, edNov->cbTypSt, {edNov->TypSt, edNov->ButtonTypSt}},
        {edNov, edNov->cbPrepinac, {edNov->Prepinac}},
        {edNov, edNov->cbpVypsatJenLV, {edNov->pVypsatJenLV}},
        {edNov, edNov->cbCisloKU, {edNov->CisloKU, edNov->ButtonKU}},
        {edDil, edDil->cbVymera1, {edDil->Vymera1}},
        {edDil, edDil->cbVymera2, {edDil->Vymera2}},
        {edDil, edDil->cbZpusob1, {edDil->Zpusob1}},
        {edDil, edDil->cbZpusob2, {edDil->Zpusob2}},
        {edDil, edDil->cbKod1, {edDil->Kod1}},
        {edDil, edDil->cbKod2, {edDil->Kod2}},
        {edDil, edDil->cbCisloLM, {edDil->CisloLM}},
        {edDil, edDil->cbBPEJ, {edDil->BoxBPEJ, edDil->BPEJ, edDil->PridatDil, edDil->SmazatDil}},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(qPrintable(pripad.Okno->objectName() + QLatin1Char(' ') + pripad.Volba->objectName()));
        QList<QWidget*> ovladane = pripad.Ovladane;
        // A label must be enabled and disabled together with its field, so it joins the checked
        // list. Group boxes and check boxes carry their own caption, and the correction text field
        // is the one other control allowed to have no label; anything else without a buddy fails.
        if (QLabel* popisek = PopisekPole(pripad.Okno, ovladane.first()))
            ovladane.append(popisek);
        else
            EXPECT_TRUE(qobject_cast<QGroupBox*>(ovladane.first()) ||
                        qobject_cast<QCheckBox*>(ovladane.first()) || ovladane.first() == edPuv->MujOprTxt);
        // The starting state is checked before the box is touched: unchecked, with all its
        // controls disabled. The toggle is then tried in both directions, since a connection that
        // only enables would pass the first half.
        EXPECT_FALSE(pripad.Volba->isChecked());
        for (const QWidget* w : ovladane)
            EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
        pripad.Volba->setChecked(true);
        for (const QWidget* w : ovladane)
            EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
        pripad.Volba->setChecked(false);
        for (const QWidget* w : ovladane)
            EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    }
}

TEST_F(DialogyHromadneTest, CaptionsCodesAndMethods)
{
    EXPECT_EQ(edPuv->windowTitle(), QStringLiteral("Editace vybraných dosavadních parcel"));
    EXPECT_EQ(edNov->windowTitle(), QStringLiteral("Editace vybraných nových parcel"));
    EXPECT_EQ(edDil->windowTitle(), QStringLiteral("Editace vybraných dílů"));
    // The four code lists hold the same six values and start on the last one, 8. Tests that choose
    // a code therefore pick something other than 8 to see a change.
    const QStringList kody{"3", "4", "5", "6", "7", "8"};
    for (const QComboBox* kod : {edPuv->Kod, edNov->Kod, edDil->Kod1, edDil->Kod2}) {
        EXPECT_EQ(Polozky(kod), kody);
        EXPECT_EQ(kod->currentText(), QStringLiteral("8"));
    }
    EXPECT_EQ(edPuv->Kvalita->title(), QStringLiteral("Kv&alita výměry"));
    // The number at the front of each caption equals the index of its button, and that index is
    // what OK writes: choosing item 2, "2 S-JTSK", stores 2 in the row. Reordering the captions
    // would change the stored meaning.
    EXPECT_EQ(TextyVoleb(edPuv->Kvalita), QStringList({"0 graficky", "1 oměrné", "2 S-JTSK"}));
    EXPECT_EQ(edNov->Zpusob->title(), QStringLiteral("&Způsob určení"));
    for (const TRadioGroup* zpusob : {edNov->Zpusob, edDil->Zpusob1, edDil->Zpusob2})
        EXPECT_EQ(TextyVoleb(zpusob), QStringList({"0 graficky", "1 oměrné, místní", "2 S-JTSK"}));
    EXPECT_EQ(edPuv->Prepinac->text(), QStringLiteral("Opravi&t výměru dle nového stavu"));
    EXPECT_EQ(edPuv->TypOprTXT->title(), QStringLiteral(" Při opravě vypsat text: "));
    EXPECT_EQ(TextyVoleb(edPuv->TypOprTXT), QStringList({"&Automaticky", "De&finovaný:"}));
    EXPECT_EQ(edNov->Prepinac->text(), QStringLiteral("V&ypsat díly do evidence práv. vztahů"));
    EXPECT_EQ(edNov->pVypsatJenLV->text(), QStringLiteral("V&ypsat do evidence práv.vztahů pouze LV"));
    for (const QPushButton* b : {edPuv->PridatDil, edDil->PridatDil})
        EXPECT_EQ(b->text(), QStringLiteral("&Přidat díl"));
    for (const QPushButton* b : {edPuv->SmazatDil, edDil->SmazatDil})
        EXPECT_EQ(b->text(), QStringLiteral("S&mazat díl"));
}

// ---------------------------------------------------------------- what OK writes

TEST_F(DialogyHromadneTest, OkWithNothingCheckedChangesNoRow)
{
    const QList<TAbstractRadka*> puvodni = triPuv();
    const QList<TAbstractRadka*> dily = triDily();
    nov(QStringLiteral("5"), 50);
    // triDily has already added new parcel 2 with area 300, so the two positions hold that one and
    // parcel 5 with area 50. This line must therefore come after both calls.
    const QList<TAbstractRadka*> nove{doc->ColNovParc->Radek(0), doc->ColNovParc->Radek(1)};
    // The fields hold values, but no box is checked.
    uzivatel = [](TDialogRadku& d) {
        // The search is recursive, so it also reaches the line edits inside the editable combo
        // boxes. Each field then holds a value that differs from the rows, and a write without a
        // checked box would be seen.
        for (QLineEdit* e : d.findChildren<QLineEdit*>())
            e->setText(QStringLiteral("9"));
        d.OKButton->click();
        return d.result();
    };
    // Cleared only after the rows are built, because adding them may set the flag as well. From
    // here on it reports the edits alone.
    DataZmenena = false;
    doc->ColPuvParc->EditujRadky(puvodni.mid(0, 2));
    doc->ColNovParc->EditujRadky(nove);
    doc->ColDilParc->EditujRadky(dily.mid(0, 2));
    // Proves that all three dialogs really ran; otherwise the unchanged rows below would say
    // nothing.
    EXPECT_EQ(spusteno, 3);
    EXPECT_FALSE(DataZmenena);
    for (int i = 0; i < 3; ++i) {
        const auto* p = static_cast<const TPuvParc*>(puvodni.at(i));
        EXPECT_EQ(p->Data.vym, 100 * (i + 1));
        EXPECT_EQ(p->ColBPEJ.Count(), 1);
        const auto* d = static_cast<const TDilParc*>(dily.at(i));
        EXPECT_EQ(d->Data.vym1, 100);
        EXPECT_EQ(d->Data.CisloLM.str(), QStringLiteral("7"));
    }
    EXPECT_EQ(static_cast<const TNovParc*>(nove.at(1))->Data.vym, 50);
}

TEST_F(DialogyHromadneTest, ACheckedFieldReachesEverySelectedRowAndAnUncheckedOneStays)
{
    const QList<TAbstractRadka*> radky = triPuv();
    uzivatel = PotvrdPo<TedPuvParcVyber>([](TedPuvParcVyber& e) {
        e.Vymera->setText(QStringLiteral("999")); // typed but not checked
        e.cbKod->setChecked(true);
        e.Kod->setCurrentText(QStringLiteral("6"));
        e.cbDruh->setChecked(true);
        e.Druh->setEditText(QStringLiteral("les"));
        e.cbCisloKU->setChecked(true);
        // The blanks around the number are deliberate: the row must end up with "600001", so the
        // dialog trims the text before storing it.
        e.CisloKU->setText(QStringLiteral(" 600001 "));
        e.cbKvalita->setChecked(true);
        e.Kvalita->SetItemIndex(2);
        // Two check boxes with different roles: cbPrepinac says that the field is to be written,
        // Prepinac is the value. With both checked the selected rows get 1.
        e.cbPrepinac->setChecked(true);
        e.Prepinac->setChecked(true);
    });
    DataZmenena = false;
    doc->ColPuvParc->EditujRadky(radky.mid(0, 2));
    EXPECT_TRUE(DataZmenena);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* p = static_cast<const TPuvParc*>(radky.at(i));
        // Only the first two rows were handed over. The third must keep its code 4, its "zahrada"
        // and its empty land register number, while area, LV and BPEJ list stay the same in all
        // three, since those boxes were left unchecked.
        const bool vybrana = i < 2;
        EXPECT_EQ(p->Data.vym, 100 * (i + 1));
        EXPECT_EQ(p->Data.CisloLV.str(), QStringLiteral("1%1").arg(i + 1));
        EXPECT_EQ(p->ColBPEJ.Count(), 1);
        EXPECT_EQ(p->Data.KodK, vybrana ? 6 : 4);
        EXPECT_EQ(p->Data.Druh.str(), vybrana ? QStringLiteral("les") : QStringLiteral("zahrada"));
        EXPECT_EQ(p->Data.CisloKU, vybrana ? QStringLiteral("600001") : QString());
        EXPECT_EQ(p->Data.zpu, vybrana ? 2 : 0);
        EXPECT_EQ(p->Data.Prepinac, vybrana ? 1 : 0);
    }

    // The unchecked field starts as 1 in one row and 0 in the other. Whichever value a mistaken
    // write used, at least one of the two rows would change.
    nov(QStringLiteral("7"), 70)->Data.VypsatDily = 1;
    nov(QStringLiteral("8"), 80)->Data.VypsatDily = 0;
    uzivatel = PotvrdPo<TedNovParcVyber>([](TedNovParcVyber& e) {
        e.cbZpusob->setChecked(true);
        e.Zpusob->SetItemIndex(1);
        e.cbTypSt->setChecked(true);
        e.TypSt->setEditText(QStringLiteral("č.p./garáž"));
        e.cbpVypsatJenLV->setChecked(true);
        e.pVypsatJenLV->setChecked(true);
        e.cbVymera->setChecked(true);
        e.Vymera->setText(QStringLiteral("65"));
    });
    doc->ColNovParc->EditujRadky({doc->ColNovParc->Radek(0), doc->ColNovParc->Radek(1)});
    for (qsizetype i = 0; i < 2; ++i) {
        const auto* n = static_cast<const TNovParc*>(doc->ColNovParc->Radek(i));
        EXPECT_EQ(n->Data.vym, 65);
        EXPECT_EQ(n->Data.zpu07, 1);
        EXPECT_EQ(n->Data.TypStav.str(), QStringLiteral("č.p./garáž"));
        EXPECT_EQ(n->Data.VypsatjenLV, 1);
        EXPECT_EQ(n->Data.VypsatDily, i == 0 ? 1 : 0) << "unchecked";
    }

    // Called only at this point because it adds a new parcel of its own, which would otherwise be
    // among the rows picked by position above.
    const QList<TAbstractRadka*> dily = triDily();
    uzivatel = PotvrdPo<TedDilParcVyber>([](TedDilParcVyber& e) {
        e.cbVymera2->setChecked(true);
        e.Vymera2->setText(QStringLiteral("101"));
        e.cbZpusob2->setChecked(true);
        e.Zpusob2->SetItemIndex(2);
        e.cbKod2->setChecked(true);
        e.Kod2->setCurrentText(QStringLiteral("6"));
        e.cbCisloLM->setChecked(true);
        e.CisloLM->setText(QStringLiteral("12"));
        e.Vymera1->setText(QStringLiteral("1")); // not checked
    });
    // triDily does not set this code, so the starting value is read before the edit and used for
    // the unselected part. It must differ from 6, or the write of 6 below could not be told from
    // no write.
    const std::uint8_t kod2 = static_cast<const TDilParc*>(dily.at(1))->Data.kodK2;
    ASSERT_NE(kod2, 6);
    // The selection has a gap: the first and third parts are edited and the middle one is left
    // out. Treating it as a continuous range would change the middle part too.
    doc->ColDilParc->EditujRadky({dily.at(0), dily.at(2)});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* d = static_cast<const TDilParc*>(dily.at(i));
        const bool vybrany = i != 1;
        EXPECT_EQ(d->Data.vym1, 100);
        EXPECT_EQ(d->Data.kodK1, 5);
        EXPECT_EQ(d->Data.vym2, vybrany ? 101 : 0);
        EXPECT_EQ(d->Data.zpu207, vybrany ? 2 : 0);
        EXPECT_EQ(d->Data.kodK2, vybrany ? 6 : kod2);
        EXPECT_EQ(d->Data.CisloLM.str(), vybrany ? QStringLiteral("12") : QStringLiteral("7"));
    }
}

TEST_F(DialogyHromadneTest, AnEmptyCheckedBPEJGridEmptiesEverySelectedRowsList)
{
    const QList<TAbstractRadka*> puvodni = triPuv();
    const QList<TAbstractRadka*> dily = triDily();
    // One handler serves both dialogs because it uses only the common base and looks its controls
    // up by type and object name. The box is checked with the grid empty, which means "replace the
    // list with nothing" and not "leave the list alone".
    const auto prazdnaMrizka = [](TDialogRadku& d) {
        for (TBPEJGrid* g : d.findChildren<TBPEJGrid*>()) {
            g->NastavRadky({});
        }
        for (QCheckBox* c : d.findChildren<QCheckBox*>())
            if (c->objectName() == QLatin1String("cbBPEJ")) c->setChecked(true);
        d.OKButton->click();
        return d.result();
    };
    uzivatel = prazdnaMrizka;
    // The first row of each kind is left out, so it keeps its one BPEJ entry while the other two
    // drop to 0.
    doc->ColPuvParc->EditujRadky(puvodni.mid(1));
    doc->ColDilParc->EditujRadky(dily.mid(1));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<const TPuvParc*>(puvodni.at(i))->ColBPEJ.Count(), i == 0 ? 1 : 0);
        EXPECT_EQ(static_cast<const TDilParc*>(dily.at(i))->ColBPEJ.Count(), i == 0 ? 1 : 0);
    }

    // A filled grid replaces the lists; rows without a code are left out.
    uzivatel = PotvrdPo<TedDilParcVyber>([](TedDilParcVyber& e) {
        e.cbBPEJ->setChecked(true);
        // Three grid rows give two entries: the middle one has no code and is dropped together
        // with its area 5. The area 60.5 is rounded to the whole number 61.
        e.BPEJ->NastavRadky({{QStringLiteral("42100"), QStringLiteral("60.5")},
                             {QString(), QStringLiteral("5")},
                             {QStringLiteral("43200"), QStringLiteral("40")}});
    });
    // The first part still has its old entry and the second was emptied above. Both must end with
    // exactly 2 entries, so the grid replaces the list; appending would give the first part 3.
    doc->ColDilParc->EditujRadky(dily.mid(0, 2));
    for (int i = 0; i < 2; ++i) {
        const auto* d = static_cast<const TDilParc*>(dily.at(i));
        ASSERT_EQ(d->BPEJPocet(), 2);
        EXPECT_EQ(d->BPEJCislo(0), QStringLiteral("42100"));
        EXPECT_EQ(d->BPEJVym(0), 61);
        EXPECT_EQ(d->BPEJCislo(1), QStringLiteral("43200"));
    }
}

TEST_F(DialogyHromadneTest, AValueThatDoesNotFitKeepsTheDialogOpenAndChangesNoRow)
{
    const QList<TAbstractRadka*> radky = triPuv();
    // Answers the message boxes in place of a user and keeps a record of what was asked. It is
    // created before the edit so that the range message is caught while the dialog is running.
    platform::ScriptedResponder odpovedi;
    uzivatel = [&](TDialogRadku& d) {
        auto& e = dynamic_cast<TedPuvParcVyber&>(d);
        e.cbVymera->setChecked(true);
        // Eleven digits are more than a 32-bit integer can hold. The code 3 chosen below is valid
        // by itself, yet it must not be written either: one bad field stops the whole edit, and
        // the rows keep their code 4.
        e.Vymera->setText(QStringLiteral("99999999999"));
        e.cbKod->setChecked(true);
        e.Kod->setCurrentText(QStringLiteral("3"));
        e.OKButton->click();
        // The dialog stays open after the refusal, so its result is not Accepted and exactly one
        // message has appeared. Storno is then needed to end the run.
        EXPECT_NE(e.result(), static_cast<int>(QDialog::Accepted));
        EXPECT_EQ(odpovedi.asked().size(), 1);
        e.StornoButton->click();
        return e.result();
    };
    DataZmenena = false;
    doc->ColPuvParc->EditujRadky(radky);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().at(0).caption, QStringLiteral("Chyba"));
    EXPECT_EQ(odpovedi.asked().at(0).text, QStringLiteral("Hodnota „99999999999“ je mimo povolený rozsah."));
    EXPECT_FALSE(DataZmenena);
    for (int i = 0; i < 3; ++i) {
        const auto* p = static_cast<const TPuvParc*>(radky.at(i));
        EXPECT_EQ(p->Data.vym, 100 * (i + 1));
        EXPECT_EQ(p->Data.KodK, 4);
    }

    // Corrected, the same dialog writes every selected row.
    odpovedi.queue(platform::MessageButton::Ok);
    // The dialog object is the same one as before, with the refused number typed and two boxes
    // checked. The first check confirms that opening it again clears the choice, so a leftover box
    // cannot write an old value.
    uzivatel = [&](TDialogRadku& d) {
        auto& e = dynamic_cast<TedPuvParcVyber&>(d);
        EXPECT_FALSE(e.cbVymera->isChecked()) << "each bulk edit starts with no field chosen";
        e.cbVymera->setChecked(true);
        e.Vymera->setText(QStringLiteral("500"));
        e.OKButton->click();
        return e.result();
    };
    doc->ColPuvParc->EditujRadky(radky);
    for (const TAbstractRadka* r : radky)
        EXPECT_EQ(static_cast<const TPuvParc*>(r)->Data.vym, 500);
    // Still the single message from the refused attempt, so the second edit asked nothing.
    EXPECT_EQ(odpovedi.asked().size(), 1);
}

TEST_F(DialogyHromadneTest, StornoChangesNothing)
{
    const QList<TAbstractRadka*> radky = triPuv();
    uzivatel = [](TDialogRadku& d) {
        auto& e = dynamic_cast<TedPuvParcVyber&>(d);
        // The value would be accepted by OK, so only the cancel button can be the reason that the
        // row keeps its area 100.
        e.cbVymera->setChecked(true);
        e.Vymera->setText(QStringLiteral("1"));
        e.StornoButton->click();
        return e.result();
    };
    DataZmenena = false;
    doc->ColPuvParc->EditujRadky(radky);
    // The dialog did run once; the unchanged data is the effect of Storno and not of an edit that
    // never opened.
    EXPECT_EQ(spusteno, 1);
    EXPECT_FALSE(DataZmenena);
    EXPECT_EQ(static_cast<const TPuvParc*>(radky.at(0))->Data.vym, 100);
}

// ---------------------------------------------------------------- the controls

TEST_F(DialogyHromadneTest, DeletingTheOnlyBPEJRowLeavesOneEmptyRow)
{
    struct TPripad
    {
        const char* Nazev;
        QCheckBox* Volba;
        TBPEJGrid* Mrizka;
        // The way the user deletes the row: a button or the keyboard shortcut. The checks after it
        // are the same for each.
        std::function<void()> Smaz;
    };
    const TPripad pripady[] = {
        {"existing, button", edPuv->cbBPEJ, edPuv->BPEJ, [this] { edPuv->SmazatDil->click(); }},
        {"parts, button", edDil->cbBPEJ, edDil->BPEJ, [this] { edDil->SmazatDil->click(); }},
        {"parts, Ctrl+Del", edDil->cbBPEJ, edDil->BPEJ,
         [this] {
             edDil->show();
             // A keyboard shortcut works only in the active window, so this dialog is shown and
             // activated first. The button cases need neither.
             QApplication::setActiveWindow(edDil);
             QTest::keyClick(edDil->BPEJ, Qt::Key_Delete, Qt::ControlModifier);
         }},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        // The delete button is disabled until the box is checked, and click() does nothing on a
        // disabled button.
        pripad.Volba->setChecked(true);
        pripad.Mrizka->NastavRadky({{QStringLiteral("42100"), QStringLiteral("60")}});
        pripad.Smaz();
        // The grid never drops to zero rows: removing the last one leaves a blank row with neither
        // code nor area, ready for typing.
        ASSERT_EQ(pripad.Mrizka->rowCount(), 1);
        EXPECT_EQ(pripad.Mrizka->Radky().at(0).Cislo, QString());
        EXPECT_EQ(pripad.Mrizka->Radky().at(0).Vymera, QString());
        // The parts dialog appears in two cases, so the box is put back and the next case starts
        // unchecked.
        pripad.Volba->setChecked(false);
    }
    edDil->hide();
}

TEST_F(DialogyHromadneTest, AddAndDeleteWorkOnlyOnACheckedGrid)
{
    edDil->show();
    QApplication::setActiveWindow(edDil);
    TBPEJGrid& g = *edDil->BPEJ;
    // The filled row marks the start, so that it can later be told from the blank rows that are
    // added.
    g.NastavRadky({{QStringLiteral("a"), QStringLiteral("1")}});
    QTest::keyClick(edDil, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(g.rowCount(), 1) << "the unchecked grid stays as it is";
    edDil->cbBPEJ->setChecked(true);
    QTest::keyClick(edDil, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(g.rowCount(), 2);
    // Adding a row also moves the current cell to it: index 1 after growing from one row to two.
    EXPECT_EQ(g.currentRow(), 1);
    edDil->PridatDil->click();
    EXPECT_EQ(g.rowCount(), 3);
    // Deletion acts on the current row. Before it the grid holds "a" and two blank rows; with row
    // 0 current, "a" goes and both remaining rows are blank. Removing the last row instead would
    // leave "a" in front.
    g.setCurrentCell(0, 0);
    QTest::keyClick(edDil, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.Radky().at(0).Cislo, QString());
    edDil->hide();
}

TEST_F(DialogyHromadneTest, TypingTheOwnCorrectionTextChoosesDefined)
{
    // Both controls are disabled until their boxes are checked, and a disabled field takes no
    // typing. The choice then starts at 0, "automatic", so the jump to 1 can only come from the
    // typed letter.
    edPuv->cbTypOprTXT->setChecked(true);
    edPuv->cbMujOprTXT->setChecked(true);
    edPuv->TypOprTXT->SetItemIndex(0);
    edPuv->MujOprTxt->setFocus();
    QTest::keyClicks(edPuv->MujOprTxt, QStringLiteral("x"));
    EXPECT_EQ(edPuv->TypOprTXT->ItemIndex(), 1);
    EXPECT_EQ(edPuv->TypOprTXT->Tlacitko(1)->text(), QStringLiteral("De&finovaný:"));
}

TEST_F(DialogyHromadneTest, ThePickersFillTheirFields)
{
    // Supplies the answers of the pickers and records the fields they were opened for. It has to
    // exist before the first click and until the end, where its texts and its record are compared.
    TOdpovediVoleb volby;
    // A button works once its box is checked.
    edPuv->ButtonDruh->click();
    // The box is still unchecked, so the button is disabled and the click opens no picker.
    EXPECT_EQ(edPuv->Druh->currentText(), QString());
    for (QCheckBox* c : {edPuv->cbDruh, edPuv->cbMujOprTXT, edPuv->cbCisloKU, edNov->cbDruh, edNov->cbTypSt,
                         edNov->cbCisloKU})
        c->setChecked(true);
    edPuv->ButtonDruh->click();
    EXPECT_EQ(edPuv->Druh->currentText(), QStringLiteral("2/školka"));
    edNov->ButtonDruh->click();
    EXPECT_EQ(edNov->Druh->currentText(), QStringLiteral("2/školka"));
    edNov->ButtonTypSt->click();
    EXPECT_EQ(edNov->TypSt->currentText(), QStringLiteral("č.p./byt.dům"));
    // Put back to "automatic" so that the picker itself is seen to switch to the defined text,
    // just as typing does.
    edPuv->TypOprTXT->SetItemIndex(0);
    edPuv->ButtonOprTXT->click();
    EXPECT_EQ(edPuv->MujOprTxt->text(), volby.OpravneTexty.VratTextAuto(3));
    EXPECT_EQ(edPuv->TypOprTXT->ItemIndex(), 1);
    for (QPushButton* b : {edPuv->ButtonKU, edNov->ButtonKU})
        b->click();
    // Each picker must be given the line edit of its own dialog. The list is compared in click
    // order, existing parcels first, then new ones.
    EXPECT_EQ(volby.VolbyKU, QList<QLineEdit*>({edPuv->CisloKU, edNov->CisloKU}));
    EXPECT_EQ(edNov->CisloKU->text(), QStringLiteral("700002"));
}

TEST_F(DialogyHromadneTest, LandTypeHistoryIsLoadedWhenShownAndSavedWhenHidden)
{
    {
        // The inner block closes this store after the flush, before a dialog reads or writes the
        // same settings.
        const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        UlozSeznam(*store, QStringLiteral("VstData"), QStringLiteral("Druh"),
                   {QStringLiteral("zahrada"), QStringLiteral("les")});
        store->flush();
    }
    struct TPripad
    {
        const char* Nazev;
        TAutComboBox* Druh;
        std::function<void()> Spust;
    };
    const TPripad pripady[] = {
        {"existing", edPuv->Druh, [this] { doc->ColPuvParc->EditujRadky(triPuv()); }},
        {"new", edNov->Druh,
         [this] {
             doc->ColNovParc->EditujRadky({nov(QStringLiteral("1")), nov(QStringLiteral("2"))});
         }},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        QStringList videno;
        const QString typ = QString::fromUtf8(pripad.Nazev);
        // An old entry is left in the combo box on purpose. It must be gone once the dialog runs,
        // which shows that the stored list replaces the items and is not added to them.
        pripad.Druh->NastavPolozky({QStringLiteral("zbytek z minula")});
        uzivatel = [&](TDialogRadku& d) {
            // The items are copied while the dialog is running, because typing and closing change
            // them afterwards. The dialog then ends with Storno, so the history is saved on a
            // cancelled edit too.
            videno = pripad.Druh->Polozky();
            pripad.Druh->setEditText(typ);
            d.StornoButton->click();
            return d.result();
        };
        QStringList pred;
        // Read again for each case because both dialogs share one stored list, and the first case
        // has already lengthened it.
        CtiSeznam(*OtevriNastaveni(QLatin1String(KlicNastaveni)), QStringLiteral("VstData"),
                  QStringLiteral("Druh"), pred);
        pripad.Spust();
        EXPECT_EQ(videno, pred);
        QStringList ulozene;
        CtiSeznam(*OtevriNastaveni(QLatin1String(KlicNastaveni)), QStringLiteral("VstData"),
                  QStringLiteral("Druh"), ulozene);
        // The typed text goes to the front and the older entries follow in their order. After the
        // first case the list is existing, zahrada, les; after the second it is new, existing,
        // zahrada, les.
        EXPECT_EQ(ulozene.value(0), typ);
        EXPECT_EQ(ulozene.mid(1), pred);
    }
}

// The exchange file of the sibling program: area, method, quality code.
TEST_F(DialogyHromadneTest, ShiftF3TakesTheSiblingProgramsAreaAndKeepsTheKey)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    // Changes a setting shared by the whole program, so the defaults are put back at the end of
    // the test.
    NastaveniProgramu().CestaZARNvym = slozka.path();
    struct TPripad
    {
        const char* Nazev;
        QDialog* Okno;
        QCheckBox* Volba;
        QLineEdit* Vymera;
        // For existing parcels the method in the exchange file goes to the quality group Kvalita;
        // the other dialogs have a method group proper.
        TRadioGroup* Zpusob;
        QComboBox* Kod;
    };
    const TPripad pripady[] = {
        {"existing", edPuv, edPuv->cbVymera, edPuv->Vymera, edPuv->Kvalita, edPuv->Kod},
        {"new", edNov, edNov->cbVymera, edNov->Vymera, edNov->Zpusob, edNov->Kod},
        {"part 1", edDil, edDil->cbVymera1, edDil->Vymera1, edDil->Zpusob1, edDil->Kod1},
        {"part 2", edDil, edDil->cbVymera2, edDil->Vymera2, edDil->Zpusob2, edDil->Kod2},
    };
    // What reaches the window after the field.
    struct TZachyt : QObject
    {
        int pocet = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Counts F3 with or without Shift and returns false, so watching does not swallow the
            // key.
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) ++pocet;
            return false;
        }
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        TZachyt zachyt;
        // The filter sits on the window and not on the field: it sees the key only when the field
        // has passed it on. A count of 1 means "not taken", 0 means "used up by the field".
        pripad.Okno->installEventFilter(&zachyt);
        pripad.Volba->setChecked(true);
        // All three starting values, 1, 0 and 8, differ from the 431, 2 and 6 in the exchange
        // file, so each transfer is visible.
        pripad.Vymera->setText(QStringLiteral("1"));
        pripad.Zpusob->SetItemIndex(0);
        pripad.Kod->setCurrentText(QStringLiteral("8"));

        // Nothing to take: the field keeps its text and the key goes on to the window.
        QFile::remove(slozka.filePath(QStringLiteral("ZARNKATI.TMP")));
        Stiskni(pripad.Vymera, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(pripad.Vymera->text(), QStringLiteral("1"));
        EXPECT_EQ(zachyt.pocet, 1);

        ASSERT_TRUE(
            testsupport::writeAll(slozka.filePath(QStringLiteral("ZARNKATI.TMP")), "431\r\n2\r\n6\r\n"));
        // Another key does not take it.
        Stiskni(pripad.Vymera, Qt::Key_F3, Qt::NoModifier);
        EXPECT_EQ(pripad.Vymera->text(), QStringLiteral("1"));
        // Plain F3 is counted as well, so the counter is cleared before the press that must not
        // reach the window.
        zachyt.pocet = 0;
        // Now the file exists and Shift is held: the field accepts the key, takes the three values
        // and lets nothing through to the window.
        EXPECT_TRUE(Stiskni(pripad.Vymera, Qt::Key_F3, Qt::ShiftModifier));
        EXPECT_EQ(pripad.Vymera->text(), QStringLiteral("431"));
        EXPECT_EQ(pripad.Zpusob->ItemIndex(), 2);
        EXPECT_EQ(pripad.Kod->currentText(), QStringLiteral("6"));
        EXPECT_EQ(zachyt.pocet, 0);
        // The filter is local to this pass, while the parts dialog is used again in the next one.
        pripad.Okno->removeEventFilter(&zachyt);
    }
    // The other computation of a part keeps its values.
    EXPECT_EQ(edDil->Vymera1->text(), QStringLiteral("431"));
    NastaveniProgramu() = TNastaveniProgramu();
}

// ---------------------------------------------------------------- through the grid

TEST_F(DialogyHromadneTest, TheGridsBulkEditShowsTheInstalledDialogForTheSelectedRows)
{
    const QList<TAbstractRadka*> radky = triPuv();
    doc->ColPuvParc->NastavFiltr(nullptr);
    TBrowseGrid grid;
    grid.NastavAbstrCol(doc->ColPuvParc);
    grid.Aktualizace();
    grid.show();
    grid.NastavCeleRadky(true);
    grid.NastavRow(1);
    // Making a row current may select it too. Clearing first leaves exactly the two rows chosen
    // below, with the current row 1 outside the selection, so the edit is seen to follow the
    // selection and not the cursor.
    grid.selectionModel()->clearSelection();
    for (int r : {0, 2})
        grid.selectionModel()->select(grid.model()->index(r, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    uzivatel = PotvrdPo<TedPuvParcVyber>([](TedPuvParcVyber& e) {
        e.cbCisloLV->setChecked(true);
        e.CisloLV->setText(QStringLiteral("555"));
    });
    grid.EditujRadek();
    EXPECT_EQ(spusteno, 1);
    // TextBunky counts data rows from 1 while the model counts from 0, so the selected model rows
    // 0 and 2 are rows 1 and 3 here. Column 5 shows the LV number; row 2 keeps its original 12.
    EXPECT_EQ(grid.TextBunky(1, 5), QStringLiteral("555"));
    EXPECT_EQ(grid.TextBunky(2, 5), QStringLiteral("12"));
    EXPECT_EQ(grid.TextBunky(3, 5), QStringLiteral("555"));

    // Freed, a dialog leaves the bulk edit without it.
    okna.at(1).reset();
    // Destroying the dialog also clears its entry in the shared list of installed dialogs, and the
    // one for new parcels stays. From here on edPuv no longer points to a live object.
    EXPECT_FALSE(DialogyHromadneEditace().PuvParc);
    EXPECT_TRUE(DialogyHromadneEditace().NovParc);
    grid.EditujRadek();
    // The count stays at 1: without an installed dialog the edit ends quietly, running nothing and
    // changing no row.
    EXPECT_EQ(spusteno, 1);
    EXPECT_EQ(grid.TextBunky(2, 5), QStringLiteral("12"));
}

} // namespace
