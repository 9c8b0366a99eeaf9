// The row dialogs as the tables open them: what they show of a row, what OK writes back,
// what they refuse, which control the clicked column focuses, and that Storno changes nothing.

#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/RadkyPomocne.h"
#include "document/Tabulky.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/DialogRadku.h"
#include "document/ui/EditaceRadku.h"
#include "document/ui/VolbaKU.h"
#include "document/ui/fDruhy.h"
#include "document/ui/fOprTXT.h"
#include "document/ui/fTypStavby.h"
#include "document/ui/fedDilParc.h"
#include "document/ui/fedDilPozParc.h"
#include "document/ui/fedNabyvatel.h"
#include "document/ui/fedNovParc.h"
#include "document/ui/fedPozParc.h"
#include "document/ui/fedPuvParc.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include "app/AutCBox.h"

#include "DokumentFixture.h"
#include "OdpovediVoleb.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

using TUzivatel = std::function<int(TDialogRadku&)>;

// What a user does in a dialog, then OK.
template <class TDialog> TUzivatel PotvrdPo(std::function<void(TDialog&)> Upravy)
{
    return [Upravy](TDialogRadku& d) {
        auto& dialog = dynamic_cast<TDialog&>(d);
        if (Upravy) Upravy(dialog);
        d.OKButton->click();
        return d.result();
    };
}

template <class TDialog> TUzivatel StornoPo(std::function<void(TDialog&)> Upravy)
{
    return [Upravy](TDialogRadku& d) {
        if (Upravy) Upravy(dynamic_cast<TDialog&>(d));
        d.StornoButton->click();
        return d.result();
    };
}

void NastavBPEJ(TBPEJGrid* Grid, const QList<TBPEJRadek>& Radky)
{
    Grid->NastavRadky(Radky);
}

class DialogyRadkuTest : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        platform::UserRegistry::instance().eraseKey(QString());
        NastavEditaciRadku(EditujRadekVDialogu);
        TDialogRadku::NastavSpusteni([this](TDialogRadku& d) {
            ++spusteno;
            return uzivatel ? uzivatel(d) : static_cast<int>(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        TDialogRadku::NastavSpusteni({});
        DokumentTest::TearDown();
    }

    TPuvParc* puvPlna()
    {
        TPuvParc* p = puv(QStringLiteral("12/1"), 350);
        p->Data.zpu = 1;
        p->Data.KodK = 6;
        p->Data.Druh = QStringLiteral("zahrada");
        p->Data.CisloLV = QStringLiteral("77");
        p->Data.Prepinac = 1;
        p->Data.TypOprTXT = 1;
        p->Data.MujOprTxt = QStringLiteral("oprava");
        p->Data.CisloKU = QStringLiteral("600001");
        p->Data.VBremeno = 1;
        p->Dily = {QStringLiteral(" 1    350 zahrada")};
        p->PridejDilBPEJ(QStringLiteral("3.50.11"), QStringLiteral("200"));
        p->PridejDilBPEJ(QStringLiteral("4.10.00"), QStringLiteral("150"));
        p->NxParc = doc->ColNxParc->Radek(1);
        return p;
    }

    TedPuvParc edPuv;
    TedNovParc edNov;
    TedSouParc edSou;
    TedDilParc edDil;
    TedPozParc edPoz;
    TedDilPozParc edDilPoz;
    TedNabyvatel edNab;
    TUzivatel uzivatel;
    int spusteno = 0;
};

// ---------------------------------------------------------------- existing parcel

TEST_F(DialogyRadkuTest, ExistingParcelDialogShowsTheRow)
{
    TPuvParc* p = puvPlna();
    uzivatel = [](TDialogRadku& d) {
        auto& e = dynamic_cast<TedPuvParc&>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Parcela dosavadního stavu"));
        EXPECT_EQ(e.Cislo->text(), QStringLiteral("12/1"));
        EXPECT_EQ(e.Vymera->text(), QStringLiteral("350"));
        EXPECT_EQ(e.Kvalita->ItemIndex(), 1);
        EXPECT_EQ(e.Kod->currentText(), QStringLiteral("6"));
        EXPECT_EQ(e.Druh->currentText(), QStringLiteral("zahrada"));
        EXPECT_EQ(e.CisloLV->text(), QStringLiteral("77"));
        EXPECT_TRUE(e.Oprava->isChecked());
        EXPECT_EQ(e.TypOprTXT->ItemIndex(), 1);
        EXPECT_EQ(e.MujOprTxt->text(), QStringLiteral("oprava"));
        EXPECT_EQ(e.CisloKU->text(), QStringLiteral("600001"));
        EXPECT_TRUE(e.VBremeno->isChecked());
        const QList<TBPEJRadek> bpej = e.BPEJ->Radky();
        EXPECT_EQ(bpej.size(), 2);
        EXPECT_EQ(bpej.value(1).Cislo, QStringLiteral("4.10.00"));
        EXPECT_EQ(bpej.value(1).Vymera, QStringLiteral("150"));
        QStringList nabyvatele;
        for (int i = 0; i < e.Nabyvatel->count(); ++i)
            nabyvatele.append(e.Nabyvatel->itemText(i));
        EXPECT_EQ(nabyvatele,
                  QStringList({"nepřiřazen", "1N", "2N", "3N", "4N", "5N", "6N", "7N", "8N", "9N"}));
        EXPECT_EQ(e.Nabyvatel->currentText(), QStringLiteral("2N"));
        return static_cast<int>(QDialog::Rejected);
    };
    doc->ColPuvParc->EditujRadek(p, nullptr, 0);
    EXPECT_EQ(spusteno, 1);
}

TEST_F(DialogyRadkuTest, NewExistingParcelShowsOneEmptyBPEJRowAndNoPlaceholder)
{
    uzivatel = [](TDialogRadku& d) {
        auto& e = dynamic_cast<TedPuvParc&>(d);
        EXPECT_EQ(e.BPEJ->rowCount(), 1);
        EXPECT_EQ(e.BPEJ->Radky().value(0).Cislo, QString());
        EXPECT_EQ(e.Nabyvatel->currentText(), QStringLiteral("nepřiřazen"));
        return static_cast<int>(QDialog::Rejected);
    };
    doc->ColPuvParc->EditujRadek(nullptr, nullptr, 0);
    EXPECT_EQ(doc->ColPuvParc->Count(), 0);
}

struct TPripadPuv
{
    const char* Nazev;
    std::function<void(TedPuvParc&)> Uprava;
    std::function<void(const TPuvParc&)> Kontrola;
};

TEST_F(DialogyRadkuTest, ExistingParcelDialogWritesBackThroughTheColumns)
{
    const TPripadPuv pripady[] = {
        {"number trimmed", [](TedPuvParc& e) { e.Cislo->setText(QStringLiteral(" 15 ")); },
         [](const TPuvParc& p) { EXPECT_EQ(p.Data.pc.str(), QStringLiteral("15")); }},
        {"area rounded half up", [](TedPuvParc& e) { e.Vymera->setText(QStringLiteral("12.5")); },
         [](const TPuvParc& p) { EXPECT_EQ(p.Data.vym, 13); }},
        {"method from the group", [](TedPuvParc& e) { e.Kvalita->SetItemIndex(2); },
         [](const TPuvParc& p) { EXPECT_EQ(p.Data.zpu, 2); }},
        {"code from its text", [](TedPuvParc& e) { e.Kod->setCurrentIndex(0); },
         [](const TPuvParc& p) { EXPECT_EQ(p.Data.KodK, 3); }},
        {"land type untrimmed", [](TedPuvParc& e) { e.Druh->setEditText(QStringLiteral("orná půda ")); },
         [](const TPuvParc& p) { EXPECT_EQ(p.Data.Druh.str(), QStringLiteral("orná půda ")); }},
        {"ownership sheet cut to 6", [](TedPuvParc& e) { e.CisloLV->setText(QStringLiteral("1234567")); },
         [](const TPuvParc& p) { EXPECT_EQ(p.Data.CisloLV.str(), QStringLiteral("123456")); }},
        {"switches off",
         [](TedPuvParc& e) {
             e.Oprava->setChecked(false);
             e.VBremeno->setChecked(false);
             e.TypOprTXT->SetItemIndex(0);
         },
         [](const TPuvParc& p) {
             EXPECT_EQ(p.Data.Prepinac, 0);
             EXPECT_EQ(p.Data.VBremeno, 0);
             EXPECT_EQ(p.Data.TypOprTXT, 0);
         }},
        {"typing the text chooses the own text",
         [](TedPuvParc& e) {
             e.TypOprTXT->SetItemIndex(0);
             e.MujOprTxt->setText(QStringLiteral("jiný text"));
         },
         [](const TPuvParc& p) {
             EXPECT_EQ(p.Data.TypOprTXT, 1);
             EXPECT_EQ(p.Data.MujOprTxt, QStringLiteral("jiný text"));
         }},
        {"BPEJ rows without a code are dropped, bad areas become 0",
         [](TedPuvParc& e) {
             NastavBPEJ(e.BPEJ, {{QStringLiteral(" 5.11.10 "), QStringLiteral("40")},
                                 {QString(), QStringLiteral("9")},
                                 {QStringLiteral("7.29.11"), QStringLiteral("x")}});
         },
         [](const TPuvParc& p) {
             ASSERT_EQ(p.ColBPEJ.Count(), 2);
             EXPECT_EQ(p.ColBPEJ.Items(0).Cislo.str(), QStringLiteral("5.11.10"));
             EXPECT_EQ(p.ColBPEJ.Items(0).Vym, 40);
             EXPECT_EQ(p.ColBPEJ.Items(1).Cislo.str(), QStringLiteral("7.29.11"));
             EXPECT_EQ(p.ColBPEJ.Items(1).Vym, 0);
         }},
        {"area number trimmed", [](TedPuvParc& e) { e.CisloKU->setText(QStringLiteral("  700002  ")); },
         [](const TPuvParc& p) { EXPECT_EQ(p.Data.CisloKU.str(), QStringLiteral("700002")); }},
        {"placeholder chosen", [](TedPuvParc& e) { e.Nabyvatel->setCurrentIndex(3); },
         [](const TPuvParc& p) {
             EXPECT_EQ(p.NxParc ? p.NxParc->Data.pc.str() : QString(), QStringLiteral("3N"));
         }},
        {"no placeholder", [](TedPuvParc& e) { e.Nabyvatel->setCurrentIndex(0); },
         [](const TPuvParc& p) { EXPECT_EQ(p.NxParc, nullptr); }},
        {"accepting forgets the sub-areas", nullptr,
         [](const TPuvParc& p) { EXPECT_TRUE(p.Dily.isEmpty()); }},
    };
    for (const TPripadPuv& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        doc->ColPuvParc->Vymaz();
        TPuvParc* p = puvPlna();
        uzivatel = PotvrdPo<TedPuvParc>(pripad.Uprava);
        doc->ColPuvParc->EditujRadek(p, nullptr, 0);
        ASSERT_EQ(doc->ColPuvParc->Count(), 1);
        pripad.Kontrola(*doc->ColPuvParc->Radek(0));
    }
}

TEST_F(DialogyRadkuTest, AnAreaBeyond32BitsKeepsTheDialogOpenWithItsMessage)
{
    TPuvParc* p = puvPlna();
    platform::ScriptedResponder odpovedi;
    uzivatel = [&](TDialogRadku& d) {
        auto& e = dynamic_cast<TedPuvParc&>(d);
        e.Vymera->setText(QStringLiteral("99999999999"));
        e.Cislo->setText(QStringLiteral("99"));
        e.OKButton->click();
        EXPECT_NE(e.result(), static_cast<int>(QDialog::Accepted));
        EXPECT_EQ(odpovedi.asked().size(), 1);
        e.Vymera->setText(QStringLiteral("500"));
        e.OKButton->click();
        return e.result();
    };
    doc->ColPuvParc->EditujRadek(p, nullptr, 0);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().at(0).caption, QStringLiteral("Chyba"));
    EXPECT_EQ(odpovedi.asked().at(0).text, QStringLiteral("Hodnota „99999999999“ je mimo povolený rozsah."));
    EXPECT_EQ(p->Data.vym, 500);
    EXPECT_EQ(p->Data.pc.str(), QStringLiteral("99"));
}

TEST_F(DialogyRadkuTest, LandTypeHistoryIsReadWhenShownAndStoredWithTheTypedText)
{
    {
        const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        UlozSeznam(*store, QStringLiteral("VstData"), QStringLiteral("Druh"),
                   {QStringLiteral("zahrada"), QStringLiteral("les")});
        store->flush();
    }
    TPuvParc* p = puv(QStringLiteral("1"));
    uzivatel = PotvrdPo<TedPuvParc>([](TedPuvParc& e) {
        EXPECT_EQ(e.Druh->Polozky(), QStringList({"zahrada", "les"}));
        e.Druh->setEditText(QStringLiteral("orná půda"));
    });
    doc->ColPuvParc->EditujRadek(p, nullptr, 4);
    QStringList ulozene;
    CtiSeznam(*OtevriNastaveni(QLatin1String(KlicNastaveni)), QStringLiteral("VstData"),
              QStringLiteral("Druh"), ulozene);
    EXPECT_EQ(ulozene, QStringList({"orná půda", "zahrada", "les"}));
    EXPECT_EQ(p->Data.Druh.str(), QStringLiteral("orná půda"));
}

TEST_F(DialogyRadkuTest, TheGridOpensTheDialogByDoubleClickAndByTheEditCommand)
{
    puv(QStringLiteral("12"), 350);
    doc->ColPuvParc->NastavFiltr(nullptr);
    TBrowseGrid grid;
    grid.NastavAbstrCol(doc->ColPuvParc);
    grid.Aktualizace();
    grid.show();
    QWidget* fokus = nullptr;
    uzivatel = [&](TDialogRadku& d) {
        fokus = d.focusWidget();
        dynamic_cast<TedPuvParc&>(d).CisloLV->setText(QStringLiteral("321"));
        d.OKButton->click();
        return d.result();
    };
    const QPoint misto = grid.visualRect(grid.model()->index(0, 4)).center();
    QMouseEvent klik(QEvent::MouseButtonDblClick, misto, grid.viewport()->mapToGlobal(misto), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &klik);
    EXPECT_EQ(spusteno, 1);
    EXPECT_EQ(fokus, edPuv.Druh);
    EXPECT_EQ(doc->ColPuvParc->Count(), 1);
    EXPECT_EQ(grid.TextBunky(1, 5), QStringLiteral("321"));

    grid.NastavBunku(1, 1);
    grid.EditujRadek();
    EXPECT_EQ(spusteno, 2);
    EXPECT_EQ(fokus, edPuv.Vymera);
}

// The exchange file of the sibling program: area, method, quality code.
TEST_F(DialogyRadkuTest, ZAndShiftF3TakeTheSiblingProgramsArea)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    NastaveniProgramu().CestaZARNvym = slozka.path();
    ASSERT_TRUE(testsupport::writeAll(slozka.filePath(QStringLiteral("ZARNKATI.TMP")), "431\r\n2\r\n6\r\n"));
    struct TPripad
    {
        const char* Nazev;
        QLineEdit* Vymera;
        QPushButton* Tlacitko;
        TRadioGroup* Zpusob; // null where the dialog takes no method
        QComboBox* Kod;
    };
    const TPripad pripady[] = {
        {"existing", edPuv.Vymera, edPuv.ButtonZarn, edPuv.Kvalita, edPuv.Kod},
        {"new", edNov.Vymera, edNov.ButtonZarn, edNov.Zpusob, edNov.Kod},
        {"part 2", edDil.Vymera2, edDil.ButtonZarn2, edDil.Zpusob2, edDil.Kod2},
        {"ZE", edPoz.Vymera, edPoz.ButtonZarn, nullptr, edPoz.Kod},
        {"ZE part 1", edDilPoz.Vymera1, edDilPoz.ButtonZarn1, nullptr, edDilPoz.Kod1},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        EXPECT_EQ(pripad.Tlacitko->toolTip(), QStringLiteral("Vlož výměru z ZARNu   SHIFT+F3"));
        for (int cesta = 0; cesta < 2; ++cesta) {
            pripad.Vymera->clear();
            if (pripad.Zpusob) pripad.Zpusob->SetItemIndex(0);
            pripad.Kod->setCurrentIndex(pripad.Kod->count() - 1);
            if (cesta == 0) {
                pripad.Tlacitko->click();
            } else {
                QAction* klavesa = pripad.Vymera->actions().value(0);
                ASSERT_NE(klavesa, nullptr);
                EXPECT_EQ(klavesa->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
                klavesa->trigger();
            }
            EXPECT_EQ(pripad.Vymera->text(), QStringLiteral("431"));
            EXPECT_EQ(pripad.Kod->currentText(), QStringLiteral("6"));
            if (pripad.Zpusob) {
                EXPECT_EQ(pripad.Zpusob->ItemIndex(), 2);
            }
        }
    }
    NastaveniProgramu() = TNastaveniProgramu();
}

TEST_F(DialogyRadkuTest, TheButtonsBesideTheFieldsFillThem)
{
    TOdpovediVoleb volby;
    edPuv.ButtonDruh->click();
    EXPECT_EQ(edPuv.Druh->currentText(), QStringLiteral("2/školka"));
    edNov.ButtonTypStav->click();
    EXPECT_EQ(edNov.TypStav->currentText(), QStringLiteral("č.p./byt.dům"));
    edPoz.TypOprTXT->SetItemIndex(0);
    edPoz.ButtonOprTXT->click();
    EXPECT_EQ(edPoz.MujOprTxt->text(), volby.OpravneTexty.VratTextAuto(3));
    EXPECT_EQ(edPoz.TypOprTXT->ItemIndex(), 1);
    for (QPushButton* b : {edPuv.ButtonKU, edNov.ButtonKU, edPoz.ButtonKU})
        b->click();
    EXPECT_EQ(volby.VolbyKU, QList<QLineEdit*>({edPuv.CisloKU, edNov.CisloKU, edPoz.CisloKU}));
    EXPECT_EQ(edPoz.CisloKU->text(), QStringLiteral("700002"));

    // Without the chooser the button does nothing.
    NastavVolbuKU({});
    edPuv.CisloKU->setText(QStringLiteral("1"));
    edPuv.ButtonKU->click();
    EXPECT_EQ(edPuv.CisloKU->text(), QStringLiteral("1"));
}

// ---------------------------------------------------------------- new parcel and set

TEST_F(DialogyRadkuTest, NewParcelDialogFillsAndWritesBack)
{
    TNovParc* n = nov(QStringLiteral("20"), 120);
    n->Data.zpu07 = 2;
    n->Data.kodK = 4;
    n->Data.Druh = QStringLiteral("zahrada");
    n->Data.TypStav = QStringLiteral("č.p./byt.dům");
    n->Data.VypsatDily = 1;
    n->Data.VypsatjenLV = 0;
    n->Data.CisloKU = QStringLiteral("600001");
    uzivatel = PotvrdPo<TedNovParc>([](TedNovParc& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Nová parcela"));
        EXPECT_EQ(e.Cislo->text(), QStringLiteral("20"));
        EXPECT_EQ(e.Vymera->text(), QStringLiteral("120"));
        EXPECT_EQ(e.Zpusob->ItemIndex(), 2);
        EXPECT_EQ(e.Kod->currentText(), QStringLiteral("4"));
        EXPECT_EQ(e.Druh->currentText(), QStringLiteral("zahrada"));
        EXPECT_EQ(e.TypStav->currentText(), QStringLiteral("č.p./byt.dům"));
        EXPECT_TRUE(e.VypsatDily->isChecked());
        EXPECT_FALSE(e.VypsatjenLV->isChecked());
        EXPECT_EQ(e.CisloKU->text(), QStringLiteral("600001"));
        e.Cislo->setText(QStringLiteral("21"));
        e.Vymera->setText(QStringLiteral("-12.5"));
        e.Zpusob->SetItemIndex(1);
        e.Kod->setCurrentIndex(5);
        e.Druh->setEditText(QStringLiteral("2/školka"));
        e.TypStav->setEditText(QStringLiteral("vod. dílo/jez"));
        e.VypsatDily->setChecked(false);
        e.VypsatjenLV->setChecked(true);
        e.CisloKU->setText(QStringLiteral(" 123456789012345678901234567890123 "));
    });
    doc->ColNovParc->EditujRadek(n, nullptr, 0);
    EXPECT_EQ(n->Data.pc.str(), QStringLiteral("21"));
    EXPECT_EQ(n->Data.vym, -13); // half away from zero
    EXPECT_EQ(n->Data.zpu07, 1);
    EXPECT_EQ(n->Data.kodK, 8);
    EXPECT_EQ(n->Data.Druh.str(), QStringLiteral("2/školka"));
    EXPECT_EQ(n->Data.TypStav.str(), QStringLiteral("vod. dílo/jez"));
    EXPECT_EQ(n->Data.VypsatDily, 0);
    EXPECT_EQ(n->Data.VypsatjenLV, 1);
    EXPECT_EQ(n->Data.CisloKU.str(), QStringLiteral("123456789012345678901234567890"));
}

TEST_F(DialogyRadkuTest, SetDialogKeepsItsMethodAndWritesTheRest)
{
    TSouParc* s = sou(QStringLiteral("1"));
    s->Data.vym = 40;
    uzivatel = PotvrdPo<TedSouParc>([](TedSouParc& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Soubor dílů parcel"));
        EXPECT_FALSE(e.Zpusob->isEnabled());
        EXPECT_EQ(e.Zpusob->ItemIndex(), 2);
        EXPECT_EQ(e.Kod->currentText(), QStringLiteral("3"));
        e.Cislo->setText(QStringLiteral("5"));
        e.Vymera->setText(QStringLiteral("41.4"));
        e.Kod->setCurrentIndex(2);
    });
    doc->ColSouParc->EditujRadek(s, nullptr, 0);
    EXPECT_EQ(s->Data.pc.str(), QStringLiteral("5"));
    EXPECT_EQ(s->Data.vym, 41);
    EXPECT_EQ(s->Data.zpu07, 2);
    EXPECT_EQ(s->Data.kodK, 5);
}

// ---------------------------------------------------------------- cadastral part

TEST_F(DialogyRadkuTest, CadastralPartNeedsExistingAndNewParcels)
{
    struct TPripad
    {
        bool Puvodni, Nove;
    };
    for (const TPripad pripad : {TPripad{false, false}, TPripad{true, false}, TPripad{false, true}}) {
        doc->ColPuvParc->Vymaz();
        doc->ColNovParc->Vymaz();
        if (pripad.Puvodni) puv(QStringLiteral("1"));
        if (pripad.Nove) nov(QStringLiteral("2"));
        platform::ScriptedResponder odpovedi;
        spusteno = 0;
        doc->ColDilParc->EditujRadek(nullptr, nullptr, 0);
        EXPECT_EQ(spusteno, 0);
        EXPECT_EQ(doc->ColDilParc->Count(), 0);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().at(0).caption, QStringLiteral("Varování"));
        EXPECT_EQ(odpovedi.asked().at(0).icon, platform::MessageIcon::Warning);
        EXPECT_EQ(odpovedi.asked().at(0).text,
                  QStringLiteral("Nejdříve je nutno zadat dosavadní a nový stav!!!"));
    }
}

TEST_F(DialogyRadkuTest, CadastralPartListsParcelsPlaceholdersAndSets)
{
    puv(QStringLiteral("10"));
    puv(QStringLiteral("11"));
    nov(QStringLiteral("20"));
    nov(QStringLiteral("21"));
    sou(QStringLiteral("1"));
    TDilParc* d = dil(QStringLiteral("3n"), QStringLiteral("21"), QStringLiteral("a"));
    uzivatel = [](TDialogRadku& dlg) {
        auto& e = dynamic_cast<TedDilParc&>(dlg);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Díl parcel katastru nemovitostí"));
        EXPECT_EQ(e.PuvParc->count(), 2 + 9);
        EXPECT_EQ(e.PuvParc->itemText(0), QStringLiteral("10"));
        // The third placeholder after the existing parcels.
        EXPECT_EQ(e.PuvParc->currentIndex(), 2 + 2);
        EXPECT_EQ(e.PuvParc->currentText(), QStringLiteral("3N"));
        EXPECT_EQ(e.NovParc->currentText(), QStringLiteral("21"));
        EXPECT_EQ(e.SouParc->count(), 2);
        EXPECT_EQ(e.SouParc->currentText(), QStringLiteral("není"));
        EXPECT_EQ(e.Dil->text(), QStringLiteral("a"));
        return static_cast<int>(QDialog::Rejected);
    };
    doc->ColDilParc->EditujRadek(d, nullptr, 0);
    EXPECT_EQ(spusteno, 1);
}

TEST_F(DialogyRadkuTest, CadastralPartWritesLinksAreasAndBPEJ)
{
    TPuvParc* p = puv(QStringLiteral("10"));
    p->PridejDilBPEJ(QStringLiteral("3.50.11"), QStringLiteral("0"));
    puv(QStringLiteral("11"));
    nov(QStringLiteral("20"));
    TNovParc* n21 = nov(QStringLiteral("21"));
    TSouParc* s = sou(QStringLiteral("1"));
    TDilParc* d = dil(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("a"));
    uzivatel = PotvrdPo<TedDilParc>([](TedDilParc& e) {
        // The part inherits the parcel's only code, shown with area 0.
        ASSERT_EQ(e.BPEJ->Radky().size(), 1);
        EXPECT_EQ(e.BPEJ->Radky().at(0).Cislo, QStringLiteral("3.50.11"));
        EXPECT_EQ(e.BPEJ->Radky().at(0).Vymera, QStringLiteral("0"));
        e.PuvParc->setCurrentIndex(2 + 8); // "9N"
        e.NovParc->setCurrentIndex(1);
        e.SouParc->setCurrentIndex(0);
        e.Dil->setText(QStringLiteral(" b "));
        e.Vymera1->setText(QStringLiteral("100,256"));
        e.Zpusob1->SetItemIndex(2);
        e.Kod1->setCurrentIndex(1);
        e.Vymera2->setText(QStringLiteral("99.5"));
        e.Zpusob2->SetItemIndex(1);
        e.Kod2->setCurrentIndex(4);
        e.CisloLM->setText(QStringLiteral("12-34"));
        NastavBPEJ(e.BPEJ, {{QStringLiteral("5.11.10.123"), QStringLiteral("60.5")},
                            {QStringLiteral(" "), QStringLiteral("10")},
                            {QStringLiteral("7.29.11"), QStringLiteral("x")}});
    });
    doc->ColDilParc->EditujRadek(d, nullptr, 0);
    EXPECT_EQ(d->PuvParc, doc->ColNxParc->Radek(8));
    EXPECT_EQ(d->NovParc, n21);
    EXPECT_EQ(d->SouParc, s);
    EXPECT_EQ(d->Data.npd.str(), QStringLiteral("b"));
    EXPECT_DOUBLE_EQ(d->Data.vym1, 100.26);
    EXPECT_EQ(d->Data.zpu107, 2);
    EXPECT_EQ(d->Data.kodK1, 4);
    EXPECT_DOUBLE_EQ(d->Data.vym2, 99.5);
    EXPECT_EQ(d->Data.zpu207, 1);
    EXPECT_EQ(d->Data.kodK2, 7);
    EXPECT_EQ(d->Data.CisloLM.str(), QStringLiteral("12-34"));
    ASSERT_EQ(d->ColBPEJ.Count(), 2);
    EXPECT_EQ(d->ColBPEJ.Items(0).Cislo.str(), QStringLiteral("5.11.10"));
    EXPECT_EQ(d->ColBPEJ.Items(0).Vym, 61);
    EXPECT_EQ(d->ColBPEJ.Items(1).Vym, 0);
}

TEST_F(DialogyRadkuTest, CadastralPartGivesBackTheInheritedCodeWhenItIsTheOnlyOne)
{
    TPuvParc* p = puv(QStringLiteral("10"));
    p->PridejDilBPEJ(QStringLiteral("3.50.11"), QStringLiteral("0"));
    nov(QStringLiteral("20"));
    TDilParc* d = dil(QStringLiteral("10"), QStringLiteral("20"));
    uzivatel = PotvrdPo<TedDilParc>(nullptr);
    doc->ColDilParc->EditujRadek(d, nullptr, 0);
    EXPECT_EQ(d->ColBPEJ.Count(), 0);
    EXPECT_EQ(d->BPEJCislo(0), QStringLiteral("3.50.11"));
}

TEST_F(DialogyRadkuTest, NewCadastralPartTakesTheParcelsOfTheRowUnderTheCursor)
{
    TPuvParc* p = puv(QStringLiteral("10"));
    p->PridejDilBPEJ(QStringLiteral("3.50.11"), QStringLiteral("0"));
    puv(QStringLiteral("11"));
    nov(QStringLiteral("20"));
    nov(QStringLiteral("21"));
    TDilParc* vzor = dil(QStringLiteral("10"), QStringLiteral("21"), QStringLiteral("a"));
    TBPEJ b;
    b.Cislo = QStringLiteral("x");
    vzor->ColBPEJ.Pridej(b);
    uzivatel = PotvrdPo<TedDilParc>([](TedDilParc& e) {
        EXPECT_EQ(e.PuvParc->currentText(), QStringLiteral("10"));
        EXPECT_EQ(e.NovParc->currentText(), QStringLiteral("21"));
        EXPECT_EQ(e.BPEJ->rowCount(), 1);
        EXPECT_EQ(e.BPEJ->Radky().at(0).Cislo, QString());
        e.Dil->setText(QStringLiteral("b"));
    });
    doc->ColDilParc->EditujRadek(nullptr, vzor, 2);
    ASSERT_EQ(doc->ColDilParc->Count(), 2);
    EXPECT_EQ(PosledniRadka->VratParcCis(), OznaceniDiluKN(QStringLiteral("10"), QStringLiteral("21"), "b"));
}

TEST_F(DialogyRadkuTest, CadastralPartShowsTheBPEJSumAndItsDifference)
{
    struct TPripad
    {
        const char* Vymera1;
        const char* Vymera2;
        QList<TBPEJRadek> BPEJ;
        const char* Soucet;
        const char* Rozdil;
    };
    const TPripad pripady[] = {
        {"100", "0", {{"a", "60"}, {"b", "41"}}, "101", "1"},
        {"0", "98", {{"a", "60"}, {"b", "41"}}, "101", "3"},
        {"x", "98.6", {{"a", "59.5"}, {"b", "nic"}, {"c", "-0.5"}}, "59", "-40"},
        {"100.4", "", {}, "0", "-100"},
    };
    puv(QStringLiteral("10"));
    nov(QStringLiteral("20"));
    TDilParc* d = dil(QStringLiteral("10"), QStringLiteral("20"));
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Vymera1);
        uzivatel = [&](TDialogRadku& dlg) {
            auto& e = dynamic_cast<TedDilParc&>(dlg);
            e.Vymera1->setText(QString::fromUtf8(pripad.Vymera1));
            e.Vymera2->setText(QString::fromUtf8(pripad.Vymera2));
            NastavBPEJ(e.BPEJ, pripad.BPEJ);
            EXPECT_EQ(e.SoucetBPEJ->text(), QString::fromUtf8(pripad.Soucet));
            EXPECT_EQ(e.RozdilBPEJ->text(), QString::fromUtf8(pripad.Rozdil));
            return static_cast<int>(QDialog::Rejected);
        };
        doc->ColDilParc->EditujRadek(d, nullptr, 0);
    }
}

TEST_F(DialogyRadkuTest, BPEJGridAddsAndDeletesRows)
{
    TBPEJGrid& g = *edDil.BPEJ;
    g.NastavRadky({{QStringLiteral("a"), QStringLiteral("1")}});
    g.PridejDil();
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.currentRow(), 1);
    // Typing into the new row's empty cell recounts the sum.
    g.model()->setData(g.model()->index(1, 1), QStringLiteral("6"));
    EXPECT_EQ(edDil.SoucetBPEJ->text(), QStringLiteral("7"));
    g.SmazDil();
    EXPECT_EQ(g.rowCount(), 1);
    g.SmazDil();
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.Radky().at(0).Cislo, QString());
    EXPECT_EQ(g.Radky().at(0).Vymera, QString());
}

// ---------------------------------------------------------------- ZE parcel and its parts

TEST_F(DialogyRadkuTest, ZEParcelDialogFillsAndWritesBack)
{
    TPozParc* z = poz(QStringLiteral("7"), 1);
    z->Data.vym = 90;
    z->Data.kodK = 6;
    z->Data.CisloLV = QStringLiteral("5");
    z->Data.BPEJ = QStringLiteral("3.50.11");
    uzivatel = PotvrdPo<TedPozParc>([](TedPozParc& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Parcela zjednodušené evidence"));
        EXPECT_EQ(e.Kod->count(), 4);
        EXPECT_EQ(e.Kod->currentText(), QStringLiteral("6"));
        EXPECT_EQ(e.DruhPodkl->ItemIndex(), 1);
        EXPECT_EQ(e.BPEJ->currentText(), QStringLiteral("3.50.11"));
        e.Cislo->setText(QStringLiteral("8"));
        e.Vymera->setText(QStringLiteral("10.5"));
        e.Kod->setCurrentIndex(3);
        e.CisloLV->setText(QStringLiteral("66"));
        e.DruhPodkl->SetItemIndex(2);
        e.BPEJ->setEditText(QStringLiteral(" 5.11.10 "));
        e.Oprava->setChecked(true);
        e.MujOprTxt->setText(QStringLiteral("text"));
        e.CisloKU->setText(QStringLiteral(" 1 "));
    });
    doc->ColPozParc->EditujRadek(z, nullptr, 0);
    EXPECT_EQ(z->Data.pc.str(), QStringLiteral("8"));
    EXPECT_EQ(z->Data.vym, 11);
    EXPECT_EQ(z->Data.kodK, 8);
    EXPECT_EQ(z->Data.CisloLV.str(), QStringLiteral("66"));
    EXPECT_EQ(z->Data.DruhPodkl, 2);
    EXPECT_EQ(z->Data.BPEJ, QStringLiteral("5.11.10"));
    EXPECT_EQ(z->Data.Prepinac, 1);
    EXPECT_EQ(z->Data.TypOprTXT, 1);
    EXPECT_EQ(z->Data.MujOprTxt, QStringLiteral("text"));
    EXPECT_EQ(z->Data.CisloKU.str(), QStringLiteral("1"));
}

TEST_F(DialogyRadkuTest, ZEPartNeedsZEParcels)
{
    platform::ScriptedResponder odpovedi;
    doc->ColDilPozParc->EditujRadek(nullptr, nullptr, 0);
    EXPECT_EQ(spusteno, 0);
    EXPECT_EQ(doc->ColDilPozParc->Count(), 0);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().at(0).caption, QStringLiteral("Varování"));
    EXPECT_EQ(odpovedi.asked().at(0).icon, platform::MessageIcon::Warning);
    EXPECT_EQ(odpovedi.asked().at(0).text, QStringLiteral("Nejdříve je nutno zadat parcely PZE !!!"));
}

TEST_F(DialogyRadkuTest, ZEPartShowsEachKindOfLinkWithItsOwnSelection)
{
    puv(QStringLiteral("10"));
    puv(QStringLiteral("11"));
    nov(QStringLiteral("20"));
    dil(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("a"));
    poz(QStringLiteral("7"));
    TDilPozParc* z = dilPoz(QStringLiteral("7"), QStringLiteral("11"), {}, NemaParcela);
    ASSERT_EQ(z->KNTyp, TKNTyp::Puv);
    uzivatel = [](TDialogRadku& d) {
        auto& e = dynamic_cast<TedDilPozParc&>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Díl parcely dřívější pozemkové evidence"));
        EXPECT_EQ(e.KNTyp->ItemIndex(), 0);
        EXPECT_EQ(e.HlavickaKN->text(), QStringLiteral("DČíslo"));
        EXPECT_EQ(e.ParcelaKN->count(), 2);
        EXPECT_EQ(e.ParcelaKN->currentRow(), 1);
        EXPECT_EQ(e.ParcelaKN->palette().color(QPalette::Text), QColor(Qt::blue));
        e.KNTyp->Tlacitko(2)->click();
        EXPECT_EQ(e.HlavickaKN->text(), QStringLiteral("DČíslo     NČíslo   NDíl"));
        EXPECT_EQ(e.ParcelaKN->palette().color(QPalette::Text), QColor(128, 0, 128));
        EXPECT_EQ(e.ParcelaKN->count(), 1);
        EXPECT_EQ(e.ParcelaKN->item(0)->text(),
                  OznaceniDiluKN(QStringLiteral("10"), QStringLiteral("20"), "a").trimmed());
        EXPECT_EQ(e.ParcelaKN->currentRow(), -1);
        e.ParcelaKN->setCurrentRow(0);
        e.KNTyp->Tlacitko(3)->click();
        EXPECT_EQ(e.HlavickaKN->text(), QString());
        EXPECT_EQ(e.ParcelaKN->count(), 0);
        e.KNTyp->Tlacitko(0)->click();
        EXPECT_EQ(e.ParcelaKN->currentRow(), 1);
        e.KNTyp->Tlacitko(2)->click();
        EXPECT_EQ(e.ParcelaKN->currentRow(), 0);
        EXPECT_EQ(e.SelParc[0], 1);
        return static_cast<int>(QDialog::Rejected);
    };
    doc->ColDilPozParc->EditujRadek(z, nullptr, 0);
    EXPECT_EQ(spusteno, 1);
}

TEST_F(DialogyRadkuTest, ZEPartWritesItsLinksAndFields)
{
    puv(QStringLiteral("10"));
    nov(QStringLiteral("20"));
    TNovParc* n21 = nov(QStringLiteral("21"));
    TPozParc* z7 = poz(QStringLiteral("7"));
    TPozParc* z8 = poz(QStringLiteral("8"));
    z8->Data.BPEJ = QStringLiteral("3.50.11");
    TDilPozParc* z = dilPoz(QStringLiteral("7"), QStringLiteral("10"), {}, NemaParcela);
    uzivatel = PotvrdPo<TedDilPozParc>([](TedDilPozParc& e) {
        EXPECT_EQ(e.PozParc->currentText(), QStringLiteral("7"));
        e.KNTyp->Tlacitko(1)->click();
        e.ParcelaKN->setCurrentRow(1);
        e.PozParc->setCurrentIndex(1);
        e.Dil->setText(QStringLiteral("c"));
        e.Vymera1->setText(QStringLiteral("20.5"));
        e.Kod1->setCurrentIndex(0);
        e.Vymera2->setText(QStringLiteral("19"));
        e.Kod2->setCurrentIndex(2);
        e.CisloLM->setText(QStringLiteral("4"));
        e.Nevyrovnavat->setChecked(true);
        NastavBPEJ(e.BPEJ, {{QStringLiteral("3.50.11"), QStringLiteral("21")}});
    });
    doc->ColDilPozParc->EditujRadek(z, nullptr, 0);
    EXPECT_EQ(z->KNTyp, TKNTyp::Nov);
    EXPECT_EQ(z->KNParc, n21);
    EXPECT_EQ(z->PozParc, z8);
    EXPECT_NE(z->PozParc, z7);
    EXPECT_EQ(z->Data.Dil.str(), QStringLiteral("c"));
    EXPECT_EQ(z->Data.vym1, 21);
    EXPECT_EQ(z->Data.kodK1, 5);
    EXPECT_EQ(z->Data.vym2, 19);
    EXPECT_EQ(z->Data.kodK2, 7);
    EXPECT_EQ(z->Data.zpu107, 0);
    EXPECT_EQ(z->Data.CisloLM.str(), QStringLiteral("4"));
    EXPECT_EQ(z->Data.Prepinac, 1);
    // One unit equal to the ZE parcel's code is inherited, not kept.
    EXPECT_EQ(z->ColBPEJ.Count(), 0);
}

TEST_F(DialogyRadkuTest, ZEPartWithoutCadastralRowLinksThePlaceholderWhateverTheList)
{
    puv(QStringLiteral("10"));
    poz(QStringLiteral("7"));
    TDilPozParc* z = dilPoz(QStringLiteral("7"), QStringLiteral("10"), {}, NemaParcela);
    uzivatel = PotvrdPo<TedDilPozParc>([](TedDilPozParc& e) {
        e.ParcelaKN->setCurrentRow(0);
        e.KNTyp->Tlacitko(3)->click();
    });
    doc->ColDilPozParc->EditujRadek(z, nullptr, 0);
    EXPECT_EQ(z->KNTyp, TKNTyp::Neni);
    EXPECT_EQ(z->KNParc, PrazdnaNovParc);
}

TEST_F(DialogyRadkuTest, ZEPartWithoutTheChosenCadastralRowIsRefusedAndLeftAsItWas)
{
    TPuvParc* p = puv(QStringLiteral("10"));
    poz(QStringLiteral("7"));
    TDilPozParc* z =
        dilPoz(QStringLiteral("7"), QStringLiteral("10"), QString(), NemaParcela, QStringLiteral("a"));
    const RecDilPozParc pred = z->Data;
    platform::ScriptedResponder odpovedi;
    uzivatel = PotvrdPo<TedDilPozParc>([](TedDilPozParc& e) {
        e.Dil->setText(QStringLiteral("zz"));
        e.KNTyp->Tlacitko(2)->click(); // no cadastral parts to choose from
    });
    doc->ColDilPozParc->EditujRadek(z, nullptr, 0);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().at(0).caption, QStringLiteral("Varování"));
    EXPECT_EQ(odpovedi.asked().at(0).icon, platform::MessageIcon::Warning);
    EXPECT_EQ(odpovedi.asked().at(0).text, QStringLiteral("Nebyla vybrána příslušná parcela KN!"));
    EXPECT_EQ(z->Data, pred);
    EXPECT_EQ(z->KNParc, p);
    EXPECT_EQ(z->KNTyp, TKNTyp::Puv);
}

// ---------------------------------------------------------------- acquirer

TEST_F(DialogyRadkuTest, AcquirerDialogFillsAndWritesBack)
{
    TColNabyvatel nabyvatele;
    auto* n = new TNabyvatel;
    n->Data.Cislo = 4;
    n->Data.Udaje = QStringLiteral("Jan Novák, Praha");
    nabyvatele.Append(n);
    uzivatel = PotvrdPo<TedNabyvatel>([](TedNabyvatel& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Nabyvatel"));
        EXPECT_EQ(e.Cislo->text(), QStringLiteral("4"));
        EXPECT_EQ(e.Udaje->text(), QStringLiteral("Jan Novák, Praha"));
        e.Cislo->setText(QStringLiteral("12x"));
        e.Udaje->setText(QStringLiteral("  Eva Nová  "));
    });
    nabyvatele.EditujRadek(n, nullptr, 1);
    EXPECT_EQ(n->Data.Cislo, 12);
    EXPECT_EQ(n->Data.Udaje.str(), QStringLiteral("Eva Nová"));
    nabyvatele.Vymaz();
}

// ---------------------------------------------------------------- Storno and focus, every dialog

class DialogyRadkuVsechnyTest : public DialogyRadkuTest
{
public:
    TAbstractCol* PripravPuv()
    {
        puvPlna();
        return doc->ColPuvParc;
    }
    TAbstractCol* PripravNov()
    {
        nov(QStringLiteral("20"), 100);
        return doc->ColNovParc;
    }
    TAbstractCol* PripravSou()
    {
        sou(QStringLiteral("1"));
        return doc->ColSouParc;
    }
    TAbstractCol* PripravDil()
    {
        puv(QStringLiteral("10"));
        nov(QStringLiteral("20"));
        nov(QStringLiteral("21"));
        sou(QStringLiteral("1"));
        TBPEJ b;
        b.Cislo = QStringLiteral("b");
        b.Vym = 1;
        dil(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("a"))->ColBPEJ.Pridej(b);
        return doc->ColDilParc;
    }
    TAbstractCol* PripravPoz()
    {
        poz(QStringLiteral("7"))->Data.vym = 5;
        return doc->ColPozParc;
    }
    TAbstractCol* PripravDilPoz()
    {
        puv(QStringLiteral("10"));
        nov(QStringLiteral("20"));
        poz(QStringLiteral("7"));
        poz(QStringLiteral("8"));
        dilPoz(QStringLiteral("7"), QStringLiteral("10"), {}, NemaParcela, QStringLiteral("a"));
        return doc->ColDilPozParc;
    }
};

// A row in its job-file form: the whole content that any edit could change.
QString Otisk(const TAbstractCol& Tabulka)
{
    QString text;
    for (const TAbstractRadka* r : Tabulka.Radky())
        text += Tabulka.PrevodNaString(r) + QLatin1Char('\n');
    return text;
}

void ZmenVse(TDialogRadku& d)
{
    for (QLineEdit* e : d.findChildren<QLineEdit*>())
        e->setText(QStringLiteral("9"));
    for (QComboBox* c : d.findChildren<QComboBox*>())
        if (c->count() > 1) c->setCurrentIndex(c->count() - 1);
    for (QCheckBox* c : d.findChildren<QCheckBox*>())
        c->setChecked(!c->isChecked());
    for (TRadioGroup* g : d.findChildren<TRadioGroup*>())
        if (g->isEnabled()) g->SetItemIndex(0);
    for (TBPEJGrid* g : d.findChildren<TBPEJGrid*>())
        g->NastavRadky({{QStringLiteral("9.99.99"), QStringLiteral("9")}});
}

TEST_F(DialogyRadkuVsechnyTest, StornoLeavesEveryRowAsItWas)
{
    const std::pair<const char*, TAbstractCol* (DialogyRadkuVsechnyTest::*)()> pripady[] = {
        {"existing", &DialogyRadkuVsechnyTest::PripravPuv},
        {"new", &DialogyRadkuVsechnyTest::PripravNov},
        {"set", &DialogyRadkuVsechnyTest::PripravSou},
        {"part", &DialogyRadkuVsechnyTest::PripravDil},
        {"ZE", &DialogyRadkuVsechnyTest::PripravPoz},
        {"ZE part", &DialogyRadkuVsechnyTest::PripravDilPoz},
    };
    for (const auto& [nazev, priprav] : pripady) {
        SCOPED_TRACE(nazev);
        doc->Cisti();
        TAbstractCol* tabulka = (this->*priprav)();
        const QString pred = Otisk(*tabulka);
        const QList<TAbstractRadka*> radky = tabulka->Radky();
        spusteno = 0;
        uzivatel = StornoPo<TDialogRadku>(ZmenVse);
        tabulka->EditujRadek(tabulka->Items(tabulka->Count() - 1), nullptr, 0);
        EXPECT_EQ(spusteno, 1);
        EXPECT_EQ(Otisk(*tabulka), pred);
        EXPECT_EQ(tabulka->Radky(), radky);
        // A new row cancelled adds nothing.
        tabulka->EditujRadek(nullptr, nullptr, 0);
        EXPECT_EQ(tabulka->Radky(), radky);
    }
    // The existing parcel's links, units and sub-areas too.
    doc->Cisti();
    TPuvParc* p = puvPlna();
    const TColBPEJ bpej = p->ColBPEJ;
    uzivatel = StornoPo<TDialogRadku>(ZmenVse);
    doc->ColPuvParc->EditujRadek(p, nullptr, 0);
    EXPECT_EQ(p->ColBPEJ, bpej);
    EXPECT_EQ(p->NxParc, doc->ColNxParc->Radek(1));
    EXPECT_EQ(p->Dily.size(), 1);
}

// The clicked grid column focuses the control that edits it.
TEST_F(DialogyRadkuVsechnyTest, TheClickedColumnFocusesItsControl)
{
    struct TPripad
    {
        const char* Nazev;
        TAbstractCol* (DialogyRadkuVsechnyTest::*Priprav)();
        int Sloupec; // from 1
        std::function<QWidget*(TDialogRadku&)> Ocekavany;
    };
    const auto puvD = [](TDialogRadku& d) -> TedPuvParc& { return dynamic_cast<TedPuvParc&>(d); };
    const auto novD = [](TDialogRadku& d) -> TedNovParc& { return dynamic_cast<TedNovParc&>(d); };
    const auto souD = [](TDialogRadku& d) -> TedSouParc& { return dynamic_cast<TedSouParc&>(d); };
    const auto dilD = [](TDialogRadku& d) -> TedDilParc& { return dynamic_cast<TedDilParc&>(d); };
    const auto pozD = [](TDialogRadku& d) -> TedPozParc& { return dynamic_cast<TedPozParc&>(d); };
    const auto dpD = [](TDialogRadku& d) -> TedDilPozParc& { return dynamic_cast<TedDilPozParc&>(d); };
    using T = DialogyRadkuVsechnyTest;
    const TPripad pripady[] = {
        {"existing number", &T::PripravPuv, 1, [=](TDialogRadku& d) -> QWidget* { return puvD(d).Cislo; }},
        {"existing method", &T::PripravPuv, 3,
         [=](TDialogRadku& d) -> QWidget* { return puvD(d).Kvalita->Tlacitko(1); }},
        {"existing land type", &T::PripravPuv, 5, [=](TDialogRadku& d) -> QWidget* { return puvD(d).Druh; }},
        {"existing BPEJ", &T::PripravPuv, 8, [=](TDialogRadku& d) -> QWidget* { return puvD(d).BPEJ; }},
        {"existing text kind", &T::PripravPuv, 9,
         [=](TDialogRadku& d) -> QWidget* { return puvD(d).TypOprTXT->Tlacitko(1); }},
        {"existing placeholder", &T::PripravPuv, 11,
         [=](TDialogRadku& d) -> QWidget* { return puvD(d).Nabyvatel; }},
        {"new area", &T::PripravNov, 2, [=](TDialogRadku& d) -> QWidget* { return novD(d).Vymera; }},
        {"new building type", &T::PripravNov, 6,
         [=](TDialogRadku& d) -> QWidget* { return novD(d).TypStav; }},
        {"new parts listed", &T::PripravNov, 7,
         [=](TDialogRadku& d) -> QWidget* { return novD(d).VypsatDily; }},
        {"new only LV", &T::PripravNov, 8, [=](TDialogRadku& d) -> QWidget* { return novD(d).VypsatjenLV; }},
        {"set number", &T::PripravSou, 1, [=](TDialogRadku& d) -> QWidget* { return souD(d).Cislo; }},
        {"set code", &T::PripravSou, 4, [=](TDialogRadku& d) -> QWidget* { return souD(d).Kod; }},
        {"part existing parcel", &T::PripravDil, 1,
         [=](TDialogRadku& d) -> QWidget* { return dilD(d).PuvParc; }},
        {"part second area", &T::PripravDil, 7, [=](TDialogRadku& d) -> QWidget* { return dilD(d).Vymera2; }},
        {"part second code", &T::PripravDil, 9, [=](TDialogRadku& d) -> QWidget* { return dilD(d).Kod2; }},
        {"part set", &T::PripravDil, 12, [=](TDialogRadku& d) -> QWidget* { return dilD(d).SouParc; }},
        {"ZE source", &T::PripravPoz, 5,
         [=](TDialogRadku& d) -> QWidget* { return pozD(d).DruhPodkl->Tlacitko(0); }},
        {"ZE BPEJ", &T::PripravPoz, 6, [=](TDialogRadku& d) -> QWidget* { return pozD(d).BPEJ; }},
        {"ZE part link", &T::PripravDilPoz, 1, [=](TDialogRadku& d) -> QWidget* { return dpD(d).ParcelaKN; }},
        {"ZE part sheet", &T::PripravDilPoz, 10, [=](TDialogRadku& d) -> QWidget* { return dpD(d).CisloLM; }},
        {"ZE part switch", &T::PripravDilPoz, 11,
         [=](TDialogRadku& d) -> QWidget* { return dpD(d).Nevyrovnavat; }},
        {"ZE part BPEJ", &T::PripravDilPoz, 12, [=](TDialogRadku& d) -> QWidget* { return dpD(d).BPEJ; }},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        doc->Cisti();
        TAbstractCol* tabulka = (this->*pripad.Priprav)();
        QWidget* fokus = nullptr;
        QWidget* ocekavany = nullptr;
        uzivatel = [&](TDialogRadku& d) {
            fokus = d.focusWidget();
            ocekavany = pripad.Ocekavany(d);
            return static_cast<int>(QDialog::Rejected);
        };
        tabulka->EditujRadek(tabulka->Items(0), nullptr, pripad.Sloupec - 1);
        ASSERT_NE(ocekavany, nullptr);
        EXPECT_EQ(fokus, ocekavany) << (fokus ? fokus->metaObject()->className() : "none");
    }
}

TEST_F(DialogyRadkuTest, FocusOfAColumnWithoutControlFallsOnTheFirstField)
{
    TNabyvatel n;
    uzivatel = [](TDialogRadku& d) {
        EXPECT_EQ(d.focusWidget(), dynamic_cast<TedNabyvatel&>(d).Udaje);
        return static_cast<int>(QDialog::Rejected);
    };
    EditujRadekVDialogu(n, 1, false);
    uzivatel = [](TDialogRadku& d) {
        EXPECT_EQ(d.focusWidget(), dynamic_cast<TedNabyvatel&>(d).Cislo);
        return static_cast<int>(QDialog::Rejected);
    };
    EditujRadekVDialogu(n, 7, false);
    EXPECT_EQ(spusteno, 2);
}

TEST(DialogyRadkuBezOken, ARowWithoutItsDialogIsNotEdited)
{
    TPuvParc p;
    EXPECT_FALSE(EditujRadekVDialogu(p, 0, false));
}

} // namespace
