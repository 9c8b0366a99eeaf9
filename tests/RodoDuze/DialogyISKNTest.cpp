/*
 * Drives the viewer's dialogs the way a user would: it fills in widgets, clicks or accepts, and
 * then checks the error message shown, the dialog's result and what was written back to the
 * settings objects, the area list, the registry or a file. Many tests run a table of cases in
 * which one function enters the data and another inspects an accepted dialog. Error messages are
 * collected by a ScriptedResponder that must exist before OK is pressed, and Chyby turns them into
 * a list to compare. Dialogs that choose areas also need SetRefKatuzeList before they are shown.
 */
#include "RodoDuze/ui/DlgKatuze.h"
#include "RodoDuze/ui/DlgLV.h"
#include "RodoDuze/ui/DlgNastaveni.h"
#include "RodoDuze/ui/DlgNastaveniVypisuParcel.h"
#include "RodoDuze/ui/DlgParInfo.h"
#include "RodoDuze/ui/DlgSeznamParcel.h"
#include "RodoDuze/ui/KatuzeEdit.h"
#include "app/VolbaSouboru.h"
#include "platform/AnsiCodePage.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "KatuzeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Message;
using platform::ScriptedResponder;

using katuzetest::Napln;

// Types the text key by key, as a keyboard with Czech letters delivers it.
void Pis(QWidget* cil, const QString& text)
{
    for (const QChar z : text) {
        // ASCII letters and digits get their real key code, so "b" is sent as the code of "B".
        // Other characters, such as "č", go out as Key_unknown and can be recognised only by the
        // event's text.
        const int klavesa =
            z.isLetterOrNumber() && z.unicode() < 0x80 ? int(z.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier, QString(z));
        QApplication::sendEvent(cil, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, klavesa, Qt::NoModifier, QString(z));
        QApplication::sendEvent(cil, &uvolneni);
    }
}

// Returns the texts of the collected messages in the order asked. On the way it checks that each
// one is an error box captioned "Chyba", so a test comparing the texts covers caption and icon
// too. The checks do not abort, so the list is complete even when one fails.
QStringList Chyby(const ScriptedResponder& odpovedi)
{
    QStringList texty;
    for (const Message& m : odpovedi.asked()) {
        EXPECT_EQ(m.caption, QStringLiteral("Chyba"));
        EXPECT_EQ(m.icon, platform::MessageIcon::Error);
        texty.append(m.text);
    }
    return texty;
}

// A viewer window's area list and the remembered inputs its dialogs work on.
class Dialogy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Napln fills six areas and leaves only Saladín, code 789160, checked. The tests below
        // take that as their starting state.
        Napln(katuze);
        okno.setGeometry(200, 150, 700, 500);
    }

    // The dialogs are locals of the test bodies and are destroyed before these members, so the
    // parent window, area list and settings they refer to outlive them. Each test gets a fresh
    // fixture, so nothing stored by one test reaches the next.
    QWidget okno;
    TKatuzeList katuze;
    TNastaveniDlgLV nastaveniLV;
    TNastaveniDlgPar nastaveniPar;
    TNastaveniVypisu nastaveniVypisu;
};

} // namespace

// ---------------------------------------------------------------- the LV dialog

TEST_F(Dialogy, TheLVDialogChecksEachWayOfEntry)
{
    // Each row fills the dialog with zadej. An empty chyba means OK must accept, and over then
    // checks the parsed values; otherwise chyba is the one message expected and the dialog must
    // stay open.
    const struct
    {
        const char* pripad;
        std::function<void(TLVDlg&)> zadej;
        QString chyba; // empty: accepted
        std::function<void(const TLVDlg&)> over;
    } pripady[] = {
        {"LV number",
         [](TLVDlg& d) { d.edCisloTel()->setText(QStringLiteral("1234")); },
         {},
         [](const TLVDlg& d) { EXPECT_EQ(d.CisloTel(), 1234); }},
        {"LV number empty",
         [](TLVDlg& d) { d.edCisloTel()->setText(QStringLiteral("  ")); },
         QStringLiteral("Chybně zadané číslo LV."),
         {}},
        {"LV number with a letter",
         [](TLVDlg& d) { d.edCisloTel()->setText(QStringLiteral("12a")); },
         QStringLiteral("Chybně zadané číslo LV."),
         {}},
        {"owner with wildcards",
         [](TLVDlg& d) {
             // The radio button decides which group of fields OK checks, so a row for any way
             // other than the LV number has to switch it.
             d.rbNazvemOPSUB()->setChecked(true);
             d.edPrijmeni()->setText(QStringLiteral("Nov*"));
             d.edJmeno()->setText(QStringLiteral("*an"));
             d.edNazev()->setText(QStringLiteral("*Agro*"));
         },
         {},
         [](const TLVDlg& d) {
             // Each asterisk typed as a wildcard comes back as a percent sign, at either end:
             // "*Agro*" becomes "%Agro%". The fields left blank come back as 0 for the IČO and an
             // empty string for the RČ, and do not count as errors.
             EXPECT_EQ(d.Prijmeni(), QStringLiteral("Nov%"));
             EXPECT_EQ(d.Jmeno(), QStringLiteral("%an"));
             EXPECT_EQ(d.Nazev(), QStringLiteral("%Agro%"));
             EXPECT_EQ(d.ICO(), 0);
             EXPECT_EQ(d.RC(), QString());
         }},
        {"RČ with one slash and IČO",
         [](TLVDlg& d) {
             d.rbNazvemOPSUB()->setChecked(true);
             d.edRC()->setText(QStringLiteral("755312/1234"));
             d.edICO()->setText(QStringLiteral("25596641"));
         },
         {},
         [](const TLVDlg& d) {
             // One slash is allowed and dropped, so "755312/1234" is returned as the ten digits
             // 7553121234.
             EXPECT_EQ(d.RC(), QStringLiteral("7553121234"));
             EXPECT_EQ(d.ICO(), 25596641);
         }},
        {"RČ with two slashes",
         [](TLVDlg& d) {
             d.rbNazvemOPSUB()->setChecked(true);
             d.edRC()->setText(QStringLiteral("75/5312/1234"));
         },
         QStringLiteral("Chybně zadané parametry oprávněného subjektu."),
         {}},
        {"RČ with a letter, IČO valid",
         [](TLVDlg& d) {
             // One valid field does not make up for a bad one: the IČO here is correct, yet the
             // whole entry is refused. The next row checks the same the other way round.
             d.rbNazvemOPSUB()->setChecked(true);
             d.edRC()->setText(QStringLiteral("755312/12a4"));
             d.edICO()->setText(QStringLiteral("25596641"));
         },
         QStringLiteral("Chybně zadané parametry oprávněného subjektu."),
         {}},
        {"IČO with a letter, RČ valid",
         [](TLVDlg& d) {
             d.rbNazvemOPSUB()->setChecked(true);
             d.edRC()->setText(QStringLiteral("755312/1234"));
             d.edICO()->setText(QStringLiteral("2559664x"));
         },
         QStringLiteral("Chybně zadané parametry oprávněného subjektu."),
         {}},
        {"parcel with subdivision",
         [](TLVDlg& d) {
             d.rbParcelou()->setChecked(true);
             d.edParcelou()->setText(QStringLiteral("-12/3"));
         },
         {},
         [](const TLVDlg& d) {
             // The leading minus marks a building parcel and is not part of the number: "-12/3"
             // gives 12, subdivision 3 and the building flag.
             EXPECT_EQ(d.KmenoveCislo(), 12);
             EXPECT_EQ(d.Poddeleni(), 3);
             EXPECT_TRUE(d.StavebniParcelaZadanim());
             EXPECT_FALSE(d.PKParcelaZadanim());
         }},
        {"PK parcel without subdivision",
         [](TLVDlg& d) {
             d.rbParcelou()->setChecked(true);
             d.edParcelou()->setText(QStringLiteral("PK 45"));
         },
         {},
         [](const TLVDlg& d) {
             EXPECT_EQ(d.KmenoveCislo(), 45);
             // A parcel typed without a slash reports its subdivision as -1, which keeps it
             // distinct from any number the user could have typed after the slash.
             EXPECT_EQ(d.Poddeleni(), -1);
             EXPECT_TRUE(d.PKParcelaZadanim());
         }},
        {"parcel not a number",
         [](TLVDlg& d) {
             d.rbParcelou()->setChecked(true);
             d.edParcelou()->setText(QStringLiteral("12x"));
         },
         QStringLiteral("Číslo \"12x\" není platné parcelní číslo."),
         {}},
        {"house number",
         [](TLVDlg& d) {
             d.rbCislemPopisnym()->setChecked(true);
             d.edCislemPopisnym()->setText(QStringLiteral("15"));
         },
         {},
         [](const TLVDlg& d) { EXPECT_EQ(d.CisloPopisne(), 15); }},
        {"house number with a letter",
         [](TLVDlg& d) {
             d.rbCislemPopisnym()->setChecked(true);
             d.edCislemPopisnym()->setText(QStringLiteral("15a"));
         },
         QStringLiteral("Chybně zadané číslo popisné."),
         {}},
    };
    for (const auto& p : pripady) {
        // Settings are local to the row, because an accepted dialog stores its way of entry and
        // the next row would otherwise open in it instead of in the LV number.
        TNastaveniDlgLV nastaveni;
        TLVDlg dlg(&okno, nastaveni);
        dlg.SetRefKatuzeList(&katuze);
        dlg.show();
        p.zadej(dlg);
        // Created after the entry and just before the click, so the messages compared below are
        // those that OK itself raised.
        const ScriptedResponder odpovedi;
        dlg.btnOK()->click();
        if (p.chyba.isEmpty()) {
            EXPECT_EQ(Chyby(odpovedi), QStringList()) << p.pripad;
            EXPECT_EQ(dlg.result(), QDialog::Accepted) << p.pripad;
            EXPECT_FALSE(dlg.isVisible()) << p.pripad;
            // Calling an empty std::function would throw, so a row may leave over out.
            if (p.over) p.over(dlg);
            EXPECT_EQ(nastaveni.ZpusobZadani, dlg.ZpusobZadani()) << p.pripad;
        } else {
            EXPECT_EQ(Chyby(odpovedi), QStringList(p.chyba)) << p.pripad;
            EXPECT_TRUE(dlg.isVisible()) << p.pripad;
            // A fresh settings object holds zzCislem. Rows that switched the radio button, such as
            // house number "15a", therefore show that the choice is not written until the check
            // has passed.
            EXPECT_EQ(nastaveni.ZpusobZadani, TZpusobZadaniLV::zzCislem) << p.pripad << ": nothing stored";
        }
    }
}

TEST_F(Dialogy, TheLVDialogEnablesTheChosenWayAndANewDialogStartsInTheLastOne)
{
    {
        // The block destroys the first dialog before the second is built, so the values can pass
        // between them only through nastaveniLV.
        TLVDlg dlg(&okno, nastaveniLV);
        dlg.SetRefKatuzeList(&katuze);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Výpis listu vlastnictví"));
        EXPECT_EQ(dlg.edCisloTel()->text(), QStringLiteral("10001"));
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        EXPECT_EQ(dlg.focusWidget(), dlg.edCisloTel());
        EXPECT_FALSE(dlg.edPrijmeni()->isEnabled());
        // Switching the way must enable its five fields, disable the LV number and move the focus
        // to the first field of the new group.
        dlg.rbNazvemOPSUB()->setChecked(true);
        EXPECT_EQ(dlg.ZpusobZadani(), TZpusobZadaniLV::zzNazvem);
        EXPECT_FALSE(dlg.edCisloTel()->isEnabled());
        for (QLineEdit* ed : {dlg.edPrijmeni(), dlg.edJmeno(), dlg.edRC(), dlg.edNazev(), dlg.edICO()})
            EXPECT_TRUE(ed->isEnabled());
        EXPECT_EQ(dlg.focusWidget(), dlg.edPrijmeni());
        dlg.rbCislemLV()->setChecked(true);
        dlg.edCisloTel()->setText(QStringLiteral("321"));
        dlg.btnOK()->click();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(nastaveniLV.CisloTel, 321);
    // The accepted dialog stored the way by LV number. Changing it here shows that the next dialog
    // takes its way from the settings, while still filling in the remembered number 321 in a field
    // that is now disabled.
    nastaveniLV.ZpusobZadani = TZpusobZadaniLV::zzCislemPopisnym;
    TLVDlg dalsi(&okno, nastaveniLV);
    EXPECT_EQ(dalsi.edCisloTel()->text(), QStringLiteral("321"));
    EXPECT_TRUE(dalsi.rbCislemPopisnym()->isChecked());
    EXPECT_TRUE(dalsi.edCislemPopisnym()->isEnabled());
    EXPECT_FALSE(dalsi.edCisloTel()->isEnabled());
}

// ---------------------------------------------------------------- the parcel dialog

TEST_F(Dialogy, TheParcelDialogChecksEachWayOfEntry)
{
    // As in the LV table, but acceptance is told by over and not by chyby: the row with "12x"
    // expects neither a message nor an accepted dialog.
    const struct
    {
        const char* pripad;
        std::function<void(TParInfoDlg&)> zadej;
        QStringList chyby; // none: accepted
        std::function<void(const TParInfoDlg&)> over;
    } pripady[] = {
        {"KN parcel",
         [](TParInfoDlg& d) { d.edCisloParcely()->setText(QStringLiteral("12/3")); },
         {},
         [](const TParInfoDlg& d) {
             // A number without a prefix or a minus takes its type and numbering from the radio
             // buttons, which start at KN and land parcels.
             EXPECT_EQ(d.TypParcely(), TTypParcely::tpPKN);
             EXPECT_EQ(d.DruhCislovani(), TDruhCislovani::dcPozemkova);
             EXPECT_EQ(d.CisloParcely(), QStringLiteral("12/3"));
         }},
        {"PK 12/3 whatever the buttons say",
         [](TParInfoDlg& d) { d.edCisloParcely()->setText(QStringLiteral("PK 12/3")); },
         {},
         [](const TParInfoDlg& d) {
             // A typed prefix wins over the buttons. They still say KN with all three sources
             // ticked, yet "PK 12/3" gives a ZE parcel with PK as its only source, and the text is
             // returned with its prefix.
             EXPECT_EQ(d.TypParcely(), TTypParcely::tpPZE);
             EXPECT_EQ(d.ZdrojZE(), TZdrojeZE(TZdrojZE::tpPZE_PK));
             EXPECT_EQ(d.CisloParcely(), QStringLiteral("PK 12/3"));
         }},
        {"allotment parcel, ZE ticked without sources",
         [](TParInfoDlg& d) {
             // The prefix "P" supplies the GP source by itself, so the check for a missing source
             // does not refuse this entry. The later row with a bare "8" and nothing ticked is
             // refused.
             d.RadioButtonParcelaZE()->setChecked(true);
             for (QCheckBox* c : {d.chbZE_EN(), d.chbZE_PK(), d.chbZE_GP()})
                 c->setChecked(false);
             d.edCisloParcely()->setText(QStringLiteral("P 7"));
         },
         {},
         [](const TParInfoDlg& d) {
             EXPECT_EQ(d.TypParcely(), TTypParcely::tpPZE);
             EXPECT_EQ(d.ZdrojZE(), TZdrojeZE(TZdrojZE::tpPZE_GP));
         }},
        {"building plot",
         [](TParInfoDlg& d) { d.edCisloParcely()->setText(QStringLiteral("-45")); },
         {},
         [](const TParInfoDlg& d) { EXPECT_EQ(d.DruhCislovani(), TDruhCislovani::dcStavebni); }},
        {"ZE with two sources",
         [](TParInfoDlg& d) {
             d.RadioButtonParcelaZE()->setChecked(true);
             // The three sources start ticked, so removing PK leaves EN and GP, the pair expected
             // below.
             d.chbZE_PK()->setChecked(false);
             d.rbStavebni()->setChecked(true);
             d.edCisloParcely()->setText(QStringLiteral("8"));
         },
         {},
         [](const TParInfoDlg& d) {
             EXPECT_EQ(d.TypParcely(), TTypParcely::tpPZE);
             EXPECT_EQ(d.ZdrojZE(), TZdrojZE::tpPZE_EN | TZdrojZE::tpPZE_GP);
             EXPECT_EQ(d.DruhCislovani(), TDruhCislovani::dcStavebni);
         }},
        {"ZE with no source ticked",
         [](TParInfoDlg& d) {
             d.RadioButtonParcelaZE()->setChecked(true);
             for (QCheckBox* c : {d.chbZE_EN(), d.chbZE_PK(), d.chbZE_GP()})
                 c->setChecked(false);
             d.edCisloParcely()->setText(QStringLiteral("8"));
         },
         {QStringLiteral("Nebyl zadán zdroj evidence parcel ZE.")},
         {}},
        {"no number", [](TParInfoDlg&) {}, {QStringLiteral("Zadejte číslo parcely")}, {}},
        {"not a parcel number",
         [](TParInfoDlg& d) { d.edCisloParcely()->setText(QStringLiteral("12x")); },
         {},
         {}},
        {"ZE under a KN parcel",
         [](TParInfoDlg& d) {
             d.rbPZE()->setChecked(true);
             d.edParcelouKN()->setText(QStringLiteral("12/3"));
         },
         {},
         [](const TParInfoDlg& d) {
             // Choosing rbPZE is reported as the way zhKN, and the number is then read from
             // edParcelouKN instead of edCisloParcely.
             EXPECT_EQ(d.ZpusobZadani(), TZpusobZadani::zhKN);
             EXPECT_EQ(d.CisloParcelyKN(), QStringLiteral("12/3"));
         }},
        {"ZE under a ZE parcel",
         [](TParInfoDlg& d) {
             d.rbPZE()->setChecked(true);
             // The text is a valid parcel number, but its prefix makes it a ZE parcel, while this
             // way needs a KN parcel to start from. It therefore gets a different message from the
             // unreadable "a" two rows below.
             d.edParcelouKN()->setText(QStringLiteral("PK 12"));
         },
         {QStringLiteral("Zadána parcela ZE. Zadejte parcelu KN.")},
         {}},
        {"ZE under nothing",
         [](TParInfoDlg& d) { d.rbPZE()->setChecked(true); },
         {QStringLiteral("Zadejte číslo parcely KN.")},
         {}},
        {"ZE under a bad number",
         [](TParInfoDlg& d) {
             d.rbPZE()->setChecked(true);
             d.edParcelouKN()->setText(QStringLiteral("a"));
         },
         {QStringLiteral("Chybně zadané parcelní číslo.")},
         {}},
        {"house number",
         [](TParInfoDlg& d) {
             d.rbCislemPopisnym()->setChecked(true);
             d.edCislemPopisnym()->setText(QStringLiteral("15"));
         },
         {},
         [](const TParInfoDlg& d) { EXPECT_EQ(d.CisloPopisne(), 15); }},
        {"house number with a letter",
         [](TParInfoDlg& d) {
             d.rbCislemPopisnym()->setChecked(true);
             d.edCislemPopisnym()->setText(QStringLiteral("15a"));
         },
         {QStringLiteral("Zadejte číslo popisné.")},
         {}},
        {"an unedited list",
         [](TParInfoDlg& d) { d.rbSeznamem()->setChecked(true); },
         {},
         [](const TParInfoDlg& d) { EXPECT_FALSE(d.SeznamParcel().has_value()); }},
    };
    for (const auto& p : pripady) {
        // Fresh for each row, so that defaults such as KN and the three ticked sources hold again
        // whatever the previous row stored.
        TNastaveniDlgPar nastaveni;
        TParInfoDlg dlg(&okno, nastaveni, nastaveniVypisu);
        dlg.SetRefKatuzeList(&katuze);
        dlg.show();
        p.zadej(dlg);
        const ScriptedResponder odpovedi;
        dlg.btnOK()->click();
        EXPECT_EQ(Chyby(odpovedi), p.chyby) << p.pripad;
        // A row without over is one that must be refused. This covers "12x", where the list of
        // expected messages is empty and so cannot tell refusal from acceptance.
        const bool prijato = p.over != nullptr;
        EXPECT_EQ(dlg.result() == QDialog::Accepted, prijato) << p.pripad;
        EXPECT_EQ(dlg.isVisible(), !prijato) << p.pripad;
        if (prijato) {
            p.over(dlg);
            // An accepted dialog must store the values it reports, including those that a typed
            // prefix changed, such as type and source for "PK 12/3".
            EXPECT_EQ(nastaveni.ZpusobZadani, dlg.ZpusobZadani()) << p.pripad;
            EXPECT_EQ(nastaveni.TypParcely, dlg.TypParcely()) << p.pripad;
            EXPECT_EQ(nastaveni.ZdrojZE, dlg.ZdrojZE()) << p.pripad;
            EXPECT_EQ(nastaveni.CisloParcely, dlg.CisloParcely()) << p.pripad;
        }
    }
}

TEST_F(Dialogy, TheParcelDialogStartsWithItsDefaultsAndEnablesTheChosenWay)
{
    // Opening in the list way shows that the dialog follows the stored way, while the other
    // controls still show their defaults.
    nastaveniPar.ZpusobZadani = TZpusobZadani::zhSeznamem;
    TParInfoDlg dlg(&okno, nastaveniPar, nastaveniVypisu);
    dlg.SetRefKatuzeList(&katuze);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Informace o parcele"));
    EXPECT_TRUE(dlg.rbSeznamem()->isChecked());
    EXPECT_TRUE(dlg.RadioButtonParcelaKN()->isChecked());
    EXPECT_TRUE(dlg.rbPozemkova()->isChecked());
    EXPECT_TRUE(dlg.chbZE_EN()->isChecked());
    EXPECT_TRUE(dlg.chbZE_PK()->isChecked());
    EXPECT_TRUE(dlg.chbZE_GP()->isChecked());
    EXPECT_FALSE(dlg.chbZE_JineKU()->isChecked());
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // isHidden is true only for a widget that was itself hidden, not for one whose parent is
    // merely not shown, so this proves the box is kept out of the dialog on purpose.
    EXPECT_TRUE(dlg.chbZE_JineKU()->isHidden());
    EXPECT_FALSE(dlg.skupinaZE()->isEnabled());
    EXPECT_TRUE(dlg.btnUpravit()->isEnabled());
    EXPECT_FALSE(dlg.edCisloParcely()->isEnabled());
    EXPECT_EQ(dlg.focusWidget(), dlg.btnUpravit());
    dlg.rbCislem()->setChecked(true);
    EXPECT_TRUE(dlg.edCisloParcely()->isEnabled());
    EXPECT_FALSE(dlg.btnUpravit()->isEnabled());
    EXPECT_EQ(dlg.focusWidget(), dlg.edCisloParcely());
    // Choosing entry by number is not enough to enable the ZE sources; the parcel type has to be
    // switched to ZE as well.
    EXPECT_FALSE(dlg.skupinaZE()->isEnabled());
    dlg.RadioButtonParcelaZE()->setChecked(true);
    EXPECT_TRUE(dlg.skupinaZE()->isEnabled());
    dlg.chbVsechnaPoddeleni()->setChecked(true);
    EXPECT_TRUE(dlg.VsechnaPoddeleni());
    EXPECT_FALSE(dlg.IgnorovatEvidenci());
    EXPECT_FALSE(dlg.RozlisovatStavebni());
}

// ---------------------------------------------------------------- areas

TEST_F(Dialogy, OneAreaChosenBecomesTheWindowsAreaAndTwoOrACancelDoNot)
{
    // The dialog works on its own copy of the window's areas. Only OK with exactly one area
    // checked is expected to change the window's list: index 3 gives 601234, while two areas or a
    // cancel leave 789160.
    const struct
    {
        const char* pripad;
        QList<int> vybrane; // indexes checked in the dialog's copy
        bool ok;
        QString oknu; // the window's areas afterwards
    } pripady[] = {
        {"one", {3}, true, QStringLiteral("601234")},
        {"two", {0, 2}, true, QStringLiteral("789160")},
        {"one, cancelled", {4}, false, QStringLiteral("789160")},
    };
    for (const auto& p : pripady) {
        // Each row needs its own list, since the first one changes it.
        TKatuzeList seznam;
        Napln(seznam);
        TLVDlg dlg(&okno, nastaveniLV);
        dlg.SetRefKatuzeList(&seznam);
        dlg.show();
        EXPECT_EQ(dlg.KatuzeList().KatuzeKody(), QStringLiteral("789160")) << p.pripad;
        EXPECT_EQ(dlg.KatuzeEdit1()->toPlainText(), QStringLiteral("Saladín")) << p.pripad;
        // Saladín starts out checked in the copy and has to be cleared first, or the row with one
        // area would have two.
        dlg.KatuzeList().OdznacVsechny();
        for (const int i : p.vybrane)
            dlg.KatuzeList().Items(i)->Checked = true;
        // No LV number is typed here: OK passes on the number the dialog already shows from the
        // settings.
        if (p.ok)
            dlg.btnOK()->click();
        else
            dlg.btnZrusit()->click();
        EXPECT_EQ(seznam.KatuzeKody(), p.oknu) << p.pripad;
        // The next show starts again from the window's areas.
        dlg.show();
        EXPECT_EQ(dlg.KatuzeList().KatuzeKody(), p.oknu) << p.pripad;
        dlg.reject();
    }
}

TEST_F(Dialogy, ADialogWithoutTheWindowsAreasCannotBeShown)
{
    TLVDlg dlg(&okno, nastaveniLV);
    try {
        // The exception has to come from show itself, since building the dialog without a list is
        // allowed. ADD_FAILURE is reached only if nothing was thrown.
        dlg.show();
        ADD_FAILURE();
    } catch (const EISKNChyba& chyba) {
        EXPECT_EQ(chyba.Zprava(), QStringLiteral("CHYBA: nebyl přiřazen referenční seznam KÚ"));
    }
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(Dialogy, ADialogIsCentredOnItsWindowAndKeptOnTheDesktop)
{
    // The available geometry leaves out areas reserved by the system, such as a taskbar, so the
    // dialog must keep clear of those too.
    const QRect plocha = okno.screen()->availableGeometry();
    const struct
    {
        const char* pripad;
        QRect okno;
    } pripady[] = {
        {"the whole desktop", plocha},
        {"in a corner", QRect(plocha.right() - 200, plocha.bottom() - 150, 200, 150)},
    };
    for (const auto& p : pripady) {
        okno.setGeometry(p.okno);
        okno.show();
        TLVDlg dlg(&okno, nastaveniLV);
        dlg.SetRefKatuzeList(&katuze);
        dlg.show();
        // The frame geometry includes the title bar and borders, which must stay on the desktop as
        // well.
        const QRect umisteni = dlg.frameGeometry();
        EXPECT_TRUE(plocha.contains(umisteni)) << p.pripad;
        // Builds the place the dialog would take if it were simply centred. If that fits the
        // desktop, the dialog must be there; if not, it must be pushed back until it touches the
        // bottom right corner.
        QRect naStredu(QPoint(), umisteni.size());
        naStredu.moveCenter(okno.frameGeometry().center());
        if (plocha.contains(naStredu)) {
            // One pixel of tolerance, because QRect rounds the centre of an even size to whole
            // pixels.
            EXPECT_LE(std::abs(umisteni.center().x() - okno.frameGeometry().center().x()), 1) << p.pripad;
            EXPECT_LE(std::abs(umisteni.center().y() - okno.frameGeometry().center().y()), 1) << p.pripad;
        } else {
            EXPECT_EQ(umisteni.bottomRight(), plocha.bottomRight()) << p.pripad;
        }
        dlg.reject();
    }
}

TEST_F(Dialogy, TypingInTheAreaEditChecksTheAreasByTheirNamesAndEscRestores)
{
    TKatuzeEdit edit;
    edit.SetKatuzeList(&katuze);
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
    int zmen = 0;
    // Counts the change signals and checks that each one passes the very list the edit was given,
    // not a copy.
    QObject::connect(&edit, &TKatuzeEdit::VyberKU, [&](TKatuzeList* seznam) {
        EXPECT_EQ(seznam, &katuze);
        ++zmen;
    });

    // Matching ignores case and takes the start of the name, so "br" checks three areas at once
    // and the edit shows all three names in their own spelling.
    Pis(&edit, QStringLiteral("br"));
    EXPECT_EQ(katuze.KatuzeKody(), QStringLiteral("610003, 610011, 700001"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Brno-město, BRNO-venkov, bRázda"));
    // The typed part of each name in bold, the rest in normal type.
    const QString html = edit.toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral(">Br</span>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral(">BR</span>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:700"))) << html.toStdString();
    // The cursor stands after the two typed letters of the first name, where the next letter
    // continues the type-ahead.
    EXPECT_EQ(edit.textCursor().position(), 2);
    EXPECT_GT(zmen, 0);

    // A digit changes nothing.
    Pis(&edit, QStringLiteral("7"));
    EXPECT_EQ(katuze.KatuzeKody(), QStringLiteral("610003, 610011, 700001"));

    // Escape goes back to the areas checked before the typing began, not just one letter back, and
    // ends the type-ahead.
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(katuze.KatuzeKody(), QStringLiteral("789160"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Saladín"));
    EXPECT_FALSE(edit.Probiha());

    // Enter keeps the choice, shown in normal type.
    Pis(&edit, QStringLiteral("č"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(katuze.KatuzeKody(), QStringLiteral("601234"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Čáslav"));
    EXPECT_FALSE(edit.toHtml().contains(QStringLiteral("font-weight:700")));
}

TEST_F(Dialogy, TheAreaChooserSelectsTheCheckedAreasAndNeedsOne)
{
    // Unlike the LV dialog, the chooser is handed the window's list directly and has no separate
    // step that assigns it.
    TKatuzeDlg dlg(&okno, katuze);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Výběr katastrálních území"));
    ASSERT_EQ(dlg.ListBox()->count(), 6);
    EXPECT_EQ(dlg.ListBox()->item(3)->text(), QStringLiteral("Čáslav"));
    EXPECT_EQ(dlg.ListBox()->selectedItems().size(), 1);
    EXPECT_TRUE(dlg.ListBox()->item(1)->isSelected());
    dlg.show();

    // The type-ahead moves the selection with it.
    dlg.RychlyVyber()->setFocus();
    // Typing in capitals finds the same three areas as the lower-case "br" in the test above, and
    // the list box selection has to follow, index 4 included.
    Pis(dlg.RychlyVyber(), QStringLiteral("BR"));
    EXPECT_EQ(dlg.ListBox()->selectedItems().size(), 3);
    EXPECT_TRUE(dlg.ListBox()->item(4)->isSelected());

    dlg.btnNic()->click();
    {
        // The responder lives only in this block, around the one accept that must raise a message.
        // The refused dialog stays open and is used again below.
        const ScriptedResponder odpovedi;
        dlg.accept();
        EXPECT_EQ(Chyby(odpovedi), QStringList(QStringLiteral("Je třeba vybrat alespoň jedno KÚ.")));
        EXPECT_TRUE(dlg.isVisible());
    }
    dlg.btnVse()->click();
    // Everything but Saladín stays selected, so five codes remain, in list order and without
    // 789160.
    dlg.ListBox()->item(1)->setSelected(false);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(katuze.KatuzeKody(), QStringLiteral("610003, 610011, 601234, 700001, 700002"));
}

TEST_F(Dialogy, DialogsCloseWhileATypeAheadHasTheFocus)
{
    // The edit loses the focus while the dialog is freed and ends its type-ahead then.
    {
        // Held by a pointer so that the end of the block destroys the dialog while its type-ahead
        // is still running, with neither OK nor Cancel before it.
        auto dlg = std::make_unique<TKatuzeDlg>(&okno, katuze);
        dlg->show();
        // A widget can hold the keyboard focus only in the active window, and without the focus
        // the case under test would not arise.
        QApplication::setActiveWindow(dlg.get());
        dlg->RychlyVyber()->setFocus();
        ASSERT_TRUE(dlg->RychlyVyber()->hasFocus());
        Pis(dlg->RychlyVyber(), QStringLiteral("b"));
        ASSERT_TRUE(dlg->RychlyVyber()->Probiha());
    }
    // The chooser's type-ahead checks areas in the window's own list, so the four names starting
    // with "b" stay checked although the dialog was never accepted.
    EXPECT_EQ(katuze.KatuzeKody(), QStringLiteral("610003, 610011, 700001, 700002"));
    {
        auto dlg = std::make_unique<TLVDlg>(&okno, nastaveniLV);
        dlg->SetRefKatuzeList(&katuze);
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        dlg->KatuzeEdit1()->setFocus();
        ASSERT_TRUE(dlg->KatuzeEdit1()->hasFocus());
        Pis(dlg->KatuzeEdit1(), QStringLiteral("s"));
        ASSERT_TRUE(dlg->KatuzeEdit1()->Probiha());
    }
    // The LV dialog types into its copy, so the "s" is lost with the dialog and the four areas
    // from the first block remain.
    EXPECT_EQ(katuze.KatuzeKody(), QStringLiteral("610003, 610011, 700001, 700002"));
}

// ---------------------------------------------------------------- settings

TEST_F(Dialogy, TheSettingsDialogRefusesATimeOutThatIsNotAWholeNumber)
{
    // Removes values left by earlier runs, so that what is read back from the registry below was
    // written by this test.
    platform::UserRegistry::instance().eraseKey(QStringLiteral("RODODuze"));
    const struct
    {
        // Empty text and a decimal number are refused, while a negative whole number is accepted.
        const char* text;
        bool prijato;
    } pripady[] = {{"12a", false}, {"", false}, {"1.5", false}, {"-5", true}, {"3000", true}};
    for (const auto& p : pripady) {
        // A new configuration starts at -1 again even after the row before has stored -5, so each
        // row can check the same defaults.
        TISKNKonfigurace konfigurace;
        TNastaveniDlg dlg(&okno, konfigurace);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Nastavení"));
        EXPECT_EQ(dlg.edTimeOut()->text(), QStringLiteral("-1"));
        EXPECT_TRUE(dlg.chkNovyProhlizec()->isChecked());
        EXPECT_TRUE(dlg.chkStayOnTop()->isChecked());
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.edTimeOut()->setText(QString::fromUtf8(p.text));
        dlg.chkSkryvatOkno()->setChecked(true);
        dlg.chkStayOnTop()->setChecked(false);
        // Moves the focus away from the time limit, so that finding it there after a refusal
        // proves the dialog put it back.
        dlg.chkNovyProhlizec()->setFocus();
        const ScriptedResponder odpovedi;
        dlg.accept();
        if (!p.prijato) {
            EXPECT_EQ(Chyby(odpovedi),
                      QStringList(QStringLiteral("Chybně zadaný časový limit. Opakujte prosím zadání.")))
                << p.text;
            EXPECT_TRUE(dlg.isVisible()) << p.text;
            EXPECT_EQ(dlg.focusWidget(), dlg.edTimeOut()) << p.text;
            EXPECT_EQ(konfigurace.TimeOut, -1) << p.text;
            // The box was ticked before the refused accept. It must not reach the configuration,
            // so the time limit has to be checked before any value is written.
            EXPECT_FALSE(konfigurace.SkryvatOkno) << p.text;
            continue;
        }
        EXPECT_EQ(Chyby(odpovedi), QStringList()) << p.text;
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << p.text;
        EXPECT_EQ(QString::number(konfigurace.TimeOut), QString::fromUtf8(p.text));
        EXPECT_TRUE(konfigurace.SkryvatOkno);
        EXPECT_FALSE(konfigurace.StayOnTop);
        // Stored at once.
        const platform::RegistryStore store(QStringLiteral("test"));
        // Read through a separate store, so the value must already have left the dialog and its
        // configuration. Numbers and flags are both kept as text, a ticked box as "1".
        EXPECT_EQ(store.readString(QStringLiteral("RODODuze"), QStringLiteral("Timeout")),
                  QString::fromUtf8(p.text));
        EXPECT_EQ(store.readString(QStringLiteral("RODODuze"), QStringLiteral("SkryvatOkno")),
                  QStringLiteral("1"));
    }
}

TEST_F(Dialogy, TheListSettingsDialogWritesItsValuesOnlyOnOK)
{
    nastaveniVypisu.TypVypisu = TTypVypisuParcel::vpRozsireny;
    {
        TNastaveniVypisuParcelDlg dlg(&okno, &nastaveniVypisu);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Parametry výpisu"));
        EXPECT_TRUE(dlg.rbTyp(TTypVypisuParcel::vpRozsireny)->isChecked());
        EXPECT_EQ(dlg.rbTyp(TTypVypisuParcel::vpPlny)->text(), QStringLiteral("&plný"));
        EXPECT_TRUE(dlg.chbSumarizace()->isChecked());
        // Both blocks make the same two changes, so the only difference between the results is
        // reject against accept.
        dlg.rbTyp(TTypVypisuParcel::vpPlny)->setChecked(true);
        dlg.chbPravniVztahy()->setChecked(false);
        dlg.reject();
    }
    EXPECT_EQ(nastaveniVypisu.TypVypisu, TTypVypisuParcel::vpRozsireny);
    EXPECT_TRUE(nastaveniVypisu.VypisovatPravniVztahy);
    {
        TNastaveniVypisuParcelDlg dlg(&okno, &nastaveniVypisu);
        dlg.rbTyp(TTypVypisuParcel::vpPlny)->setChecked(true);
        dlg.chbPravniVztahy()->setChecked(false);
        dlg.accept();
    }
    EXPECT_EQ(nastaveniVypisu.TypVypisu, TTypVypisuParcel::vpPlny);
    // This box was not touched, so accepting must write back the value the dialog was opened with.
    EXPECT_TRUE(nastaveniVypisu.VypisovatSumarizaci);
    EXPECT_FALSE(nastaveniVypisu.VypisovatPravniVztahy);
    try {
        // The dialog writes into the object it is given, so a null pointer is refused in the
        // constructor with an exception and not later on OK.
        TNastaveniVypisuParcelDlg bez(&okno, nullptr);
        ADD_FAILURE();
    } catch (const EISKNChyba& chyba) {
        EXPECT_EQ(
            chyba.Zprava(),
            QStringLiteral(
                "CHYBA v TNastaveniVypisuParcelDlg.Create: je třeba inicializovat objekt AKonfigurace"));
    }
}

TEST_F(Dialogy, TheListEditorSavesAndReadsItsLinesInTheAnsiCodePage)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("seznam.txt"));
    // The empty line must survive in the middle of the list, and the letters outside ASCII show
    // whether the code page is applied in both directions.
    const QStringList radky = {QStringLiteral("12/3"), QString(), QStringLiteral("PK 45 Šárka")};
    TSeznamParcelDlg dlg(&okno, &radky);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Seznam parcel"));
    EXPECT_EQ(dlg.Seznam(), radky);

    // Answers the two file dialogs in order, first the save and then the load, with the same path.
    // It must exist before the first click.
    TSkriptovanaVolbaSouboru volba({soubor, soubor});
    dlg.btnUlozit()->click();
    // Opened without text mode, so the line ends are compared byte for byte. Each line, the last
    // one included, ends with CR LF.
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), platform::toAnsi(QStringLiteral("12/3\r\n\r\nPK 45 Šárka\r\n")));
    f.close();
    // Emptying the editor first means the lines can come back only from the file. The final line
    // end must not add a fourth, empty line.
    dlg.Memo()->clear();
    dlg.btnNacist()->click();
    EXPECT_EQ(dlg.Seznam(), radky);
    // Stops the test here if a file dialog was not opened, since the next lines index both
    // requests.
    ASSERT_EQ(volba.Dotazy().size(), 2);
    EXPECT_EQ(volba.Dotazy()[0].Titulek, QStringLiteral("Uložit seznam parcel"));
    EXPECT_EQ(volba.Dotazy()[1].Titulek, QStringLiteral("Načíst seznam parcel"));
}
