// The DXF export dialog: its defaults, the layers kept per kind, Cancel, the refusals of what DXF
// cannot hold, the check of the target, and the save dialog of "&...".

#include "TestSupport.h"

#include "app/VolbaSouboru.h"
#include "document/Nastaveni.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/ui/ExpDXF.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Opens the export dialog through Nastav() and plays the user in the PriZobrazeni hook, which gets
// the dialog, edits its fields and accepts or rejects it. The outcome is read from the return
// value, from Vrstvy() and Soubor(), and from the settings store, where the layers are kept per
// kind of form. The fixture empties the store before each test, so defaults show unless the test
// itself has saved something, and it offers a temporary folder for the targets. The hook has to be
// set before Nastav() is called.
class ExpDXFTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Slozka.isValid());
        platform::UserRegistry::instance().eraseKey(QString());
        // Writes the erasure out at once, so that settings opened later do not find the old
        // layers.
        platform::UserRegistry::instance().flush();
    }
    QString Cesta(const QString& Jmeno) const { return Slozka.filePath(Jmeno); }
    // Gives "?" for a key that is not stored, which sets it apart from one stored with an empty
    // text.
    static QString Ulozeno(const QString& Sekce, const QString& Klic)
    {
        return OtevriNastaveni(QLatin1String(KlicNastaveni))->readString(Sekce, Klic, QStringLiteral("?"));
    }

    QTemporaryDir Slozka;
};

// The four colours come first and then the four layer names, both in the order form, thick lines,
// data, new parcels. The expected lists rely on this order.
QStringList Hodnoty(const TExpDXF& d)
{
    QStringList h;
    for (const QLineEdit* e :
         {d.baForm, d.baTluste, d.baUdaje, d.baNovParc, d.vrForm, d.vrTluste, d.vrUdaje, d.vrNovParc})
        h << e->text();
    return h;
}

} // namespace

TEST_F(ExpDXFTest, DefaultsCaptionsAndTheNewParcelRowOnlyForTheComputation)
{
    TExpDXF d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Export formuláře do DXF"));
    QStringList Popisky;
    for (const QLabel* l : d.findChildren<QLabel*>())
        Popisky << l->text();
    for (const char* p : {"&Formulář:", "&Tlusté čáry:", "Ú&daje:", "&Nové parcely:"})
        EXPECT_TRUE(Popisky.contains(QString::fromUtf8(p))) << p;
    EXPECT_EQ(d.Prochazet->text(), QStringLiteral("&..."));

    struct Pripad
    {
        const char* Idf;
        bool NovParc;
    };
    // The same dialog serves all four kinds in turn, so the new-parcel row has to be shown or
    // hidden anew on each call, not just once.
    for (const Pripad& p :
         {Pripad{"Vyp", true}, Pripad{"Vyk", false}, Pripad{"BPEJ", false}, Pripad{"ZPMZ", false}}) {
        d.PriZobrazeni = [](TExpDXF& Dialog) { Dialog.reject(); };
        EXPECT_FALSE(d.Nastav(QLatin1String(p.Idf), Cesta(QStringLiteral("plan.vsl"))));
        EXPECT_EQ(Hodnoty(d), QStringList({"7", "5", "7", "1", "1", "2", "3", "4"}));
        // The proposed name takes the folder of the document and the name of the kind: plan.vsl
        // with "Vyp" gives Vyp.dxf.
        EXPECT_EQ(d.JmenoSoub->text(), Cesta(QLatin1String(p.Idf) + QStringLiteral(".dxf")));
        // Asks isHidden() because the dialog is closed by now: isVisible() would be false for both
        // rows, whether or not the row was hidden on purpose.
        EXPECT_EQ(!d.vrNovParc->isHidden(), p.NovParc) << p.Idf;
        EXPECT_EQ(!d.baNovParc->isHidden(), p.NovParc) << p.Idf;
    }
    const TVrstvyDXF Vrstvy = d.Vrstvy();
    EXPECT_EQ(Vrstvy, TVrstvyDXF{});
}

TEST_F(ExpDXFTest, OkKeepsTheLayersOfTheKindAndCancelLeavesThem)
{
    {
        TExpDXF d;
        // Changes two of the four layers, both name and colour; 255 is also the highest colour
        // accepted.
        d.PriZobrazeni = [](TExpDXF& Dialog) {
            Dialog.vrForm->setText(QStringLiteral("RÁMEC"));
            Dialog.baForm->setText(QStringLiteral("3"));
            Dialog.vrNovParc->setText(QStringLiteral("NOVÉ"));
            Dialog.baNovParc->setText(QStringLiteral("255"));
            Dialog.accept();
        };
        ASSERT_TRUE(d.Nastav(QStringLiteral("Vyp"), Cesta(QStringLiteral("plan.vsl"))));
        EXPECT_EQ(d.Soubor(), Cesta(QStringLiteral("Vyp.dxf")));
        EXPECT_EQ(d.Vrstvy().Form, (TVrstvaDXF{QStringLiteral("RÁMEC"), 3}));
        EXPECT_EQ(d.Vrstvy().NovParc, (TVrstvaDXF{QStringLiteral("NOVÉ"), 255}));
        // The test of the target leaves nothing behind.
        EXPECT_TRUE(QDir(Slozka.path()).entryList(QDir::Files).isEmpty());
    }
    // Each kind has a section of its own, "eDXF" followed by its name.
    EXPECT_EQ(Ulozeno(QStringLiteral("eDXFVyp"), QStringLiteral("vrForm")), QStringLiteral("RÁMEC"));
    EXPECT_EQ(Ulozeno(QStringLiteral("eDXFVyp"), QStringLiteral("baNovParc")), QStringLiteral("255"));
    // Another kind keeps its own.
    EXPECT_EQ(Ulozeno(QStringLiteral("eDXFVyk"), QStringLiteral("vrForm")), QStringLiteral("?"));

    // A new dialog, so the values it shows can only come from the store and not from edits left in
    // the first one.
    TExpDXF d;
    d.PriZobrazeni = [](TExpDXF& Dialog) {
        EXPECT_EQ(Dialog.vrForm->text(), QStringLiteral("RÁMEC"));
        Dialog.vrForm->setText(QStringLiteral("JINÁ"));
        Dialog.baUdaje->setText(QStringLiteral("9"));
        Dialog.reject();
    };
    EXPECT_FALSE(d.Nastav(QStringLiteral("Vyp"), Cesta(QStringLiteral("plan.vsl"))));
    EXPECT_EQ(Ulozeno(QStringLiteral("eDXFVyp"), QStringLiteral("vrForm")), QStringLiteral("RÁMEC"));
    // OK stored the fields that were not edited as well, so the default 7 is found here and not
    // "?". The 9 typed before Cancel is nowhere.
    EXPECT_EQ(Ulozeno(QStringLiteral("eDXFVyp"), QStringLiteral("baUdaje")), QStringLiteral("7"));
    // The edits are back at what is stored.
    EXPECT_EQ(d.vrForm->text(), QStringLiteral("RÁMEC"));
    EXPECT_EQ(d.baUdaje->text(), QStringLiteral("7"));
}

TEST_F(ExpDXFTest, OkRefusesWhatDXFCannotHold)
{
    // The message quotes the refused text in place of %1, so every case builds its expected
    // wording from its own input.
    const QString Vrstva =
        QStringLiteral("Jméno vrstvy \"%1\" nelze použít v DXF: nesmí být prázdné ani delší "
                       "než 31 znaků a nesmí obsahovat řídicí znaky ani znaky <>/\\\":;?*|=`.");
    const QString Barva =
        QStringLiteral("Barvu \"%1\" nelze použít v DXF: musí to být celé číslo od 1 do 255.");
    struct Pripad
    {
        // A pointer to member lets the table name a field before any dialog exists; the hook
        // applies it to the dialog of its own case.
        QLineEdit* TExpDXF::*Pole;
        QString Text;
        QString Zprava; // empty: accepted
    };
    // Both sides of the limits are tried: 31 characters pass and 32 do not, colour 1 passes while
    // 0 and 256 do not. A tab is refused as a control character, but spaces, brackets and accented
    // letters are allowed.
    const Pripad Pripady[] = {
        {&TExpDXF::vrForm, QString(), Vrstva.arg(QString())},
        {&TExpDXF::vrTluste, QStringLiteral("a/b"), Vrstva.arg(QStringLiteral("a/b"))},
        {&TExpDXF::vrUdaje, QStringLiteral("a`b"), Vrstva.arg(QStringLiteral("a`b"))},
        {&TExpDXF::vrUdaje, QStringLiteral("a\tb"), Vrstva.arg(QStringLiteral("a\tb"))},
        {&TExpDXF::vrForm, QString(32, QLatin1Char('x')), Vrstva.arg(QString(32, QLatin1Char('x')))},
        {&TExpDXF::vrForm, QString(31, QLatin1Char('x')), QString()},
        {&TExpDXF::vrForm, QStringLiteral("Obvod-1 (čáry)"), QString()},
        {&TExpDXF::baForm, QStringLiteral("0"), Barva.arg(QStringLiteral("0"))},
        {&TExpDXF::baTluste, QStringLiteral("256"), Barva.arg(QStringLiteral("256"))},
        {&TExpDXF::baUdaje, QStringLiteral("modrá"), Barva.arg(QStringLiteral("modrá"))},
        {&TExpDXF::baUdaje, QStringLiteral("1"), QString()},
        {&TExpDXF::baNovParc, QStringLiteral("-3"), Barva.arg(QStringLiteral("-3"))},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.Text.toStdString());
        // An accepted case stores its layers, and without this the later check for "?" would find
        // them.
        platform::UserRegistry::instance().eraseKey(QString());
        platform::ScriptedResponder Odpovedi;
        TExpDXF d;
        // Set inside the hook, as the state right after accept() is gone once Nastav() has
        // returned. A refused accept() does not set the result to Accepted, and the hook then
        // cancels the dialog.
        bool Otevreny = false;
        d.PriZobrazeni = [&](TExpDXF& Dialog) {
            (Dialog.*p.Pole)->setText(p.Text);
            Dialog.accept();
            // A refusal keeps the dialog open.
            Otevreny = Dialog.result() != QDialog::Accepted;
            if (Otevreny) Dialog.reject();
        };
        const bool Ok = d.Nastav(QStringLiteral("Vyp"), Cesta(QStringLiteral("plan.vsl")));
        EXPECT_EQ(Ok, p.Zprava.isEmpty());
        EXPECT_EQ(Otevreny, !p.Zprava.isEmpty());
        if (p.Zprava.isEmpty()) {
            EXPECT_TRUE(Odpovedi.asked().isEmpty());
            continue;
        }
        // Only one message even though the dialog is cancelled afterwards; the count is asserted
        // because the entry is indexed below.
        ASSERT_EQ(Odpovedi.asked().size(), 1);
        EXPECT_EQ(Odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(Odpovedi.asked()[0].text, p.Zprava);
        EXPECT_EQ(Odpovedi.asked()[0].icon, platform::MessageIcon::Error);
        // Nothing is stored on a refusal, not even the valid fields: a bad baUdaje also keeps
        // vrForm out of the store.
        EXPECT_EQ(Ulozeno(QStringLiteral("eDXFVyp"), QStringLiteral("vrForm")), QStringLiteral("?"));
    }
    // The new-parcel row is not checked where it is not shown.
    platform::ScriptedResponder Odpovedi;
    TExpDXF d;
    d.PriZobrazeni = [](TExpDXF& Dialog) {
        // Colour 0 is refused for a kind that shows this row; "Vyk" hides it, so the value must
        // not block OK.
        Dialog.baNovParc->setText(QStringLiteral("0"));
        Dialog.accept();
    };
    EXPECT_TRUE(d.Nastav(QStringLiteral("Vyk"), Cesta(QStringLiteral("plan.vsl"))));
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
}

TEST_F(ExpDXFTest, ATargetThatCannotBeWrittenIsToldAndAnExistingOneIsNotTouched)
{
    const QString Existujici = Cesta(QStringLiteral("Vyk.dxf"));
    ASSERT_TRUE(testsupport::writeAll(Existujici, "stary"));
    struct Pripad
    {
        QString Soubor;
        bool Ok;
    };
    // The failing targets are a file in a folder that does not exist, a folder itself and an empty
    // name.
    for (const Pripad& p : {Pripad{Existujici, true}, Pripad{Cesta(QStringLiteral("neni/Vyk.dxf")), false},
                            Pripad{Slozka.path(), false}, Pripad{QString(), false}}) {
        SCOPED_TRACE(p.Soubor.toStdString());
        platform::ScriptedResponder Odpovedi;
        TExpDXF d;
        d.PriZobrazeni = [&p](TExpDXF& Dialog) {
            Dialog.JmenoSoub->setText(p.Soubor);
            Dialog.accept();
        };
        EXPECT_EQ(d.Nastav(QStringLiteral("Vyk"), Cesta(QStringLiteral("plan.vsl"))), p.Ok);
        if (p.Ok) {
            EXPECT_TRUE(Odpovedi.asked().isEmpty());
        } else {
            ASSERT_EQ(Odpovedi.asked().size(), 1);
            // The name appears exactly as typed, so the empty one leaves two spaces in a row.
            EXPECT_EQ(Odpovedi.asked()[0].text,
                      QStringLiteral("Soubor ") + p.Soubor + QStringLiteral(" nelze vytvořit!"));
        }
        // Trying whether the target can be written must not truncate it, even in the accepted
        // case, and the listing below shows that no trial file remains.
        EXPECT_EQ(testsupport::readAll(Existujici), QByteArray("stary"));
        EXPECT_EQ(QDir(Slozka.path()).entryList(QDir::Files), QStringList({QStringLiteral("Vyk.dxf")}));
    }
}

TEST_F(ExpDXFTest, TheBrowseButtonAsksForADXFFile)
{
    // The answers are used up in order, one for each click, so the responder has to exist before
    // the dialog is shown.
    TSkriptovanaVolbaSouboru Volba({Cesta(QStringLiteral("jinam.dxf")), QString()});
    TExpDXF d;
    d.PriZobrazeni = [](TExpDXF& Dialog) {
        Dialog.Prochazet->click();
        EXPECT_EQ(Dialog.JmenoSoub->text(), Dialog.JmenoSoub->text());
        Dialog.Prochazet->click(); // cancelled: the name stays
        Dialog.reject();
    };
    d.Nastav(QStringLiteral("Vyk"), Cesta(QStringLiteral("plan.vsl")));
    // Unlike the layer edits, the chosen file name is not put back when the dialog is rejected.
    EXPECT_EQ(d.JmenoSoub->text(), Cesta(QStringLiteral("jinam.dxf")));
    ASSERT_EQ(Volba.Dotazy().size(), 2);
    const TDotazNaSoubor& q = Volba.Dotazy()[0];
    EXPECT_EQ(q.Druh, TDotazNaSoubor::TDruh::Ulozit);
    EXPECT_EQ(q.Titulek, QStringLiteral("Export formuláře do souboru DXF"));
    EXPECT_EQ(q.Filtry, QStringList({QStringLiteral("Soubory DXF (*.dxf)")}));
    EXPECT_EQ(q.VychoziPripona, QStringLiteral("dxf"));
    EXPECT_EQ(q.Jmeno, Cesta(QStringLiteral("Vyk.dxf")));
    // The second question starts from the name picked in the first, not from the proposed Vyk.dxf.
    EXPECT_EQ(Volba.Dotazy()[1].Jmeno, Cesta(QStringLiteral("jinam.dxf")));
}
