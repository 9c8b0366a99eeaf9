/*
 * Checks the behaviour shared by parcel tables, using a two-column row class and a table class
 * made for the purpose. A row supplies its sort key, its link to a filter row and its texts; the
 * table orders the rows, asks about duplicate numbers, narrows its shown list and signals changes
 * to its views. Added rows reach the shown list in order once Modifikace is called, while freed
 * rows leave it at once. Sorting, filtering and editing also depend on global flags and pointers,
 * which the fixture initialises before and after each of its tests.
 */
#include "document/AbstractCol.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"
#include "platform/UiNotify.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A minimal row: a parcel number and a note, shown as two columns.
class TTestRadka : public TAbstractRadka
{
public:
    // Leaves its table while still whole, as every row class does.
    ~TTestRadka() override { TAbstractCol::ZapomenRadek(this); }
    QString pc;
    QString poznamka;
    // The key depends on the global JeStavebniPrvni at the moment of the call, so after a change
    // of that setting the table has to be sorted again.
    QString DejKlic() const override { return VratKlicParcCis(pc); }
    QString VratParcCis() const override { return pc; }
    // Items count from 1 here, while the header array in popisTestu counts from 0. Anything but 1
    // gives the note.
    QString PrevodZRecord(int Polozka) const override { return Polozka == 1 ? pc : poznamka; }
    // Compares addresses, not contents: two rows with the same number are still different filters.
    bool FiltrOK(const TAbstractRadka* FiltrParc) const override { return FiltrParc == filtr; }
    // With Nuluj only the link to the filter row is taken over, which is what a new row needs from
    // the row under the cursor; otherwise the number and the note come too. The source must be a
    // TTestRadka, as the cast is unchecked.
    void Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj) override
    {
        const auto& z = static_cast<const TTestRadka&>(Zdroj);
        filtr = z.filtr;
        if (!Nuluj) {
            pc = z.pc;
            poznamka = z.poznamka;
        }
    }
    void PrevezmiObsah(const TAbstractRadka& Zdroj) override { Kopiruj(Zdroj, false); }
    // Passes the edit on to the function set by NastavEditaciRadku, so a test plays the user. A
    // false result means the edit was cancelled.
    bool Editace(int AktPolozka, bool JeNovyRadek) override
    {
        return EditujVDialogu(*this, AktPolozka, JeNovyRadek);
    }
    // Not owned, and only compared, never followed, by this class.
    const TAbstractRadka* filtr = nullptr;
};

TPopisPolozky popisTestu()
{
    TPopisPolozky p;
    // Must agree with the headers filled below and with the items that PrevodZRecord can give.
    p.PocetPolozek = 2;
    p.Hlavicka[0] = QStringLiteral("Číslo");
    p.Hlavicka[1] = QStringLiteral("Pozn.");
    return p;
}

class TTestCol : public TAbstractCol
{
public:
    TTestCol() : TAbstractCol(popisTestu()) {}
    // Empties the table while it is still a TTestCol; in the base destructor virtual calls would
    // no longer reach this class.
    ~TTestCol() override { Vymaz(); }
    TAbstractRadka* NovyRadek() const override { return new TTestRadka; }
    // The table may refuse the row when its number is taken and the user keeps the old one. The
    // row then belongs to nobody, so it is freed here and the caller gets null.
    TTestRadka* pridej(const QString& pc, const QString& poznamka = {})
    {
        auto* r = new TTestRadka;
        r->pc = pc;
        r->poznamka = poznamka;
        Pridej(r);
        if (r->Tabulka() != this) {
            delete r;
            return nullptr;
        }
        return r;
    }
    QStringList cisla() const
    {
        QStringList out;
        for (TAbstractRadka* r : Radky())
            out << r->VratParcCis();
        return out;
    }
    // Only the rows that pass the filter, in shown order; cisla lists the hidden ones too.
    QStringList filtrovana() const
    {
        QStringList out;
        for (TAbstractRadka* r : FiltrCol())
            out << r->VratParcCis();
        return out;
    }
};

class AbstractCol : public ::testing::Test
{
protected:
    void SetUp() override { InicializujSdilene(); }
    void TearDown() override
    {
        // The edit function is global and would otherwise stay set for the next test.
        NastavEditaciRadku({});
        InicializujSdilene();
    }
    // Outlives the local rows of a test body, so a local filter row dies while the table still
    // exists and has to be forgotten by it.
    TTestCol tab;
};

} // namespace

TEST(ParcelniCisla, SortKeys)
{
    struct Pripad
    {
        bool stavebniPrvni;
        const char16_t* cislo;
        const char16_t* klic;
    };
    // With the flag off the stem is right-aligned in five places and the part in four, and the
    // mark comes last: "-12/3" gives "   12   3-". With it on the mark leads and the part takes
    // five places. A building's "-" sorts before the "a" of land, and a six-digit stem widens the
    // key instead of being cut.
    const Pripad pripady[] = {
        {false, u"12", u"   12    a"},    {false, u"12/1", u"   12   1a"},    {false, u"-12", u"   12    -"},
        {false, u"-12/3", u"   12   3-"}, {false, u"123456", u"123456    a"}, {true, u"12", u"a   12     "},
        {true, u"-12/3", u"-   12    3"}, {true, u" 7 / 2 ", u"a    7    2"},
    };
    for (const Pripad& p : pripady) {
        JeStavebniPrvni = p.stavebniPrvni;
        EXPECT_EQ(VratKlicParcCis(QString::fromUtf16(p.cislo)), QString::fromUtf16(p.klic))
            << QString::fromUtf16(p.cislo).toStdString();
    }
    // This test has no fixture to reset the global flag. The loop uses EXPECT rather than ASSERT,
    // so a mismatch cannot skip this line.
    JeStavebniPrvni = false;
}

TEST(ParcelniCisla, SplittingNumbers)
{
    QString st, kmen, dil, pod;
    // The outputs come in the order stem mark, stem, dil, pod. In "4d 2" the figure before the "d"
    // goes to pod and the one after it to dil; blanks are dropped.
    RozlozParcCis(QStringLiteral(" -123 / 4d 2 "), st, kmen, dil, pod);
    EXPECT_EQ(st, QStringLiteral("-"));
    EXPECT_EQ(kmen, QStringLiteral("123"));
    EXPECT_EQ(pod, QStringLiteral("4"));
    EXPECT_EQ(dil, QStringLiteral("2"));
    // The same strings are passed again to show that pieces left from the previous number are
    // cleared.
    RozlozParcCis(QStringLiteral("55"), st, kmen, dil, pod);
    EXPECT_TRUE(st.isEmpty() && dil.isEmpty() && pod.isEmpty());
    EXPECT_EQ(kmen, QStringLiteral("55"));
    // The minus marks a building even when it stands after the slash.
    EXPECT_TRUE(JeStavebni(QStringLiteral("12/-1")));
}

TEST_F(AbstractCol, OrdersBuildingAndLandParcelsUnderBothSettings)
{
    for (const char* c : {"12/1", "12", "-12", "3", "100000", "99999"})
        tab.pridej(QString::fromLatin1(c));
    tab.Modifikace();
    // A six-digit stem sorts by its text, not by its value.
    EXPECT_EQ(tab.cisla(), (QStringList{"3", "-12", "12", "12/1", "100000", "99999"}));
    // Now the mark leads the key, so "-12" moves ahead of "3"; before, it only decided between
    // rows of equal stem and part.
    JeStavebniPrvni = true;
    tab.Serad();
    EXPECT_EQ(tab.cisla(), (QStringList{"-12", "3", "12", "12/1", "100000", "99999"}));
}

TEST_F(AbstractCol, SortIsStableForEqualKeys)
{
    // Rows of equal key are only possible through Append (links by number); they keep their order.
    for (int i = 0; i < 50; ++i) {
        auto* r = new TTestRadka;
        r->pc = i % 2 ? QStringLiteral("7") : QStringLiteral("5");
        r->poznamka = QString::number(i);
        tab.Append(r);
    }
    tab.Serad();
    QStringList poradi, ocekavane;
    for (TAbstractRadka* r : tab.Radky())
        poradi << static_cast<TTestRadka*>(r)->poznamka;
    // Even notes belong to parcel 5 and odd ones to parcel 7, so the result must be 0, 2 to 48 and
    // then 1, 3 to 49.
    for (int i = 0; i < 50; i += 2)
        ocekavane << QString::number(i);
    for (int i = 1; i < 50; i += 2)
        ocekavane << QString::number(i);
    EXPECT_EQ(poradi, ocekavane);
}

TEST_F(AbstractCol, FindsHiddenRowsExactly)
{
    TTestRadka* jina = tab.pridej(QStringLiteral("8"));
    tab.pridej(QStringLiteral("1N"));
    FiltrDilu = true;
    // No row is linked to this one, so the shown list is empty, yet the search still goes through
    // the whole table. It also tells "1N" from "1n".
    tab.NastavFiltr(jina);
    EXPECT_TRUE(tab.FiltrCol().isEmpty());
    EXPECT_NE(tab.HledejParcelu(QStringLiteral("1N")), nullptr);
    EXPECT_EQ(tab.HledejParcelu(QStringLiteral("1n")), nullptr);
}

TEST_F(AbstractCol, FilterRemembersItsRowAndNarrowsOnlyWhenOn)
{
    TTestRadka rodic;
    TTestRadka* a = tab.pridej(QStringLiteral("1"));
    tab.pridej(QStringLiteral("2"));
    a->filtr = &rodic;
    // Only differences of the refresh counter are compared, so refreshes made earlier do not
    // matter.
    const int pred = platform::gridRefreshCount();
    tab.NastavFiltr(&rodic);
    EXPECT_EQ(tab.filtrovana(), (QStringList{"1", "2"}));
    EXPECT_EQ(tab.AktFiltr(), &rodic);
    EXPECT_EQ(platform::gridRefreshCount(), pred);
    FiltrDilu = true;
    // Switching the flag on is not enough; the remembered filter is set again to narrow the list,
    // and this time the grids are refreshed.
    tab.NastavFiltr(tab.AktFiltr());
    EXPECT_EQ(tab.filtrovana(), QStringList{"1"});
    EXPECT_EQ(platform::gridRefreshCount(), pred + 1);
}

TEST_F(AbstractCol, DyingFilterRowIsForgotten)
{
    auto rodic = std::make_unique<TTestRadka>();
    TTestRadka* a = tab.pridej(QStringLiteral("1"));
    a->filtr = rodic.get();
    FiltrDilu = true;
    tab.NastavFiltr(rodic.get());
    PosledniRadka = rodic.get();
    // The row never was in the table. Its destructor calls ZapomenRadek, which has to clear both
    // the table's filter and the global last row, or they would point to freed memory.
    rodic.reset();
    EXPECT_EQ(tab.AktFiltr(), nullptr);
    EXPECT_EQ(PosledniRadka, nullptr);
    // A row freed while in the table leaves neither list.
    delete a;
    EXPECT_EQ(tab.Count(), 0);
    EXPECT_TRUE(tab.FiltrCol().isEmpty());
}

TEST_F(AbstractCol, ReplaceQuestionDecidesWhichRowStays)
{
    tab.pridej(QStringLiteral("5"), QStringLiteral("první"));
    {
        platform::ScriptedResponder odpovedi({platform::MessageButton::No});
        // Null means that the new row was refused and already freed by pridej.
        EXPECT_EQ(tab.pridej(QStringLiteral("5"), QStringLiteral("druhá")), nullptr);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        const platform::Message& m = odpovedi.asked().first();
        EXPECT_EQ(m.caption, QStringLiteral("Varování"));
        EXPECT_EQ(m.icon, platform::MessageIcon::Warning);
        EXPECT_EQ(m.text, QStringLiteral("!!! Parcela s tímto číslem již existuje !!!\r\n\r\n"
                                         "          Číslo, Pozn.\r\n"
                                         "Původní:  5, první\r\n"
                                         "    Nová:  5, druhá\r\n\r\n"
                                         "Mám nahradit původní řádku novou? (původní bude zrušena)"));
    }
    EXPECT_EQ(static_cast<TTestRadka*>(tab.Items(0))->poznamka, QStringLiteral("první"));
    platform::ScriptedResponder ano({platform::MessageButton::Yes});
    EXPECT_NE(tab.pridej(QStringLiteral("5"), QStringLiteral("třetí")), nullptr);
    // Yes puts the new row in place of the old one, so the count stays at one.
    ASSERT_EQ(tab.Count(), 1);
    EXPECT_EQ(static_cast<TTestRadka*>(tab.Items(0))->poznamka, QStringLiteral("třetí"));
}

TEST_F(AbstractCol, EditingWorksOnACopyUntilAccepted)
{
    TTestRadka* a = tab.pridej(QStringLiteral("1"), QStringLiteral("a"));
    tab.pridej(QStringLiteral("2"), QStringLiteral("b"));
    // Cleared after the rows are added, so that only the edits below can raise it.
    DataZmenena = false;

    // Cancelled edit of an existing row: nothing changes.
    NastavEditaciRadku([](TAbstractRadka& r, int, bool) {
        static_cast<TTestRadka&>(r).poznamka = QStringLiteral("změna");
        return false;
    });
    tab.EditujRadek(a, nullptr, 0);
    // The edit function did write "změna", but into a copy; the row itself takes the content over
    // only after acceptance.
    EXPECT_EQ(a->poznamka, QStringLiteral("a"));
    EXPECT_FALSE(DataZmenena);

    // Accepted, but its new number clashes and the user keeps the other row: the row stays whole.
    NastavEditaciRadku([](TAbstractRadka& r, int, bool) {
        static_cast<TTestRadka&>(r).pc = QStringLiteral("2");
        return true;
    });
    {
        platform::ScriptedResponder ne({platform::MessageButton::No});
        tab.EditujRadek(a, nullptr, 0);
    }
    EXPECT_EQ(tab.cisla(), (QStringList{"1", "2"}));
    EXPECT_EQ(a->pc, QStringLiteral("1"));
    // A refused edit is not remembered as the last row.
    EXPECT_EQ(PosledniRadka, nullptr);

    // The same with Yes: the other row goes, this one takes the number.
    {
        platform::ScriptedResponder ano({platform::MessageButton::Yes});
        tab.EditujRadek(a, nullptr, 0);
    }
    EXPECT_EQ(tab.cisla(), QStringList{"2"});
    // The row is the same object as before with new content, so pointers to it held elsewhere stay
    // good.
    EXPECT_EQ(tab.Items(0), a);
    EXPECT_EQ(a->poznamka, QStringLiteral("a"));
    EXPECT_EQ(PosledniRadka, a);
    EXPECT_TRUE(DataZmenena);
}

TEST_F(AbstractCol, NewRowTakesOnlyTheLinksOfTheRowUnderTheCursor)
{
    TTestRadka rodic;
    TTestRadka* vzor = tab.pridej(QStringLiteral("4"), QStringLiteral("vzor"));
    vzor->filtr = &rodic;
    NastavEditaciRadku([](TAbstractRadka& r, int, bool novy) {
        auto& t = static_cast<TTestRadka&>(r);
        EXPECT_TRUE(novy);
        EXPECT_TRUE(t.pc.isEmpty());
        t.pc = QStringLiteral("9");
        return true;
    });
    // A null first argument asks for a new row; the second is the row whose links it takes over.
    tab.EditujRadek(nullptr, vzor, 3);
    ASSERT_EQ(tab.Count(), 2);
    // EditujRadek does not hand the new row back, so it is reached through the global last row.
    auto* nova = static_cast<TTestRadka*>(PosledniRadka);
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->filtr, &rodic);
    EXPECT_TRUE(nova->poznamka.isEmpty());

    // A cancelled new row leaves the table as it was.
    NastavEditaciRadku([](TAbstractRadka&, int, bool) { return false; });
    tab.EditujRadek(nullptr, nullptr, 0);
    EXPECT_EQ(tab.Count(), 2);
}

TEST_F(AbstractCol, TextFormsBeginWithABlank)
{
    TTestRadka* r = tab.pridej(QStringLiteral("12/3"), QStringLiteral("x"));
    EXPECT_EQ(tab.PrevodNaString(r), QStringLiteral(" 12/3, x"));
    EXPECT_EQ(tab.VratHlavicku(), QStringLiteral(" Číslo, Pozn."));
}

TEST_F(AbstractCol, MissingOperationsRaiseTheAbstractError)
{
    TTestRadka r;
    // TTestRadka leaves these two operations out and still compiles: a row class that lacks one
    // fails only when it is called.
    EXPECT_THROW(r.AktivaceFiltru(), EAbstractError);
    EXPECT_THROW((void)r.PrevodNaString(), EAbstractError);
}

namespace {

// What a table tells its views, one line per change of its filtered list: "+25@2" rows that
// came at 2, "-20@2" rows that went from 1, "~" a new order of the same rows, "=" the whole
// list replaced, "*" texts changed. Each "before" signal must find the old list and each
// "after" signal the new one.
class TZaznamZmen
{
public:
    // Connects to the table's signals and checks the list size around each change. The "before"
    // handlers store the old size in m_pred and the "after" handlers compare with it.
    explicit TZaznamZmen(TTestCol& Tab) : m_tab(Tab)
    {
        QObject::connect(&Tab, &TAbstractCol::RadkyBudouVlozeny, &m_kontext, [this](int Od, int Do) {
            m_pred = m_tab.FiltrCol().size();
            // Od may equal the size, which means adding at the end.
            EXPECT_LE(Od, m_pred);
            EXPECT_LE(Od, Do);
        });
        QObject::connect(&Tab, &TAbstractCol::RadkyVlozeny, &m_kontext, [this](int Od, int Do) {
            EXPECT_EQ(m_tab.FiltrCol().size(), m_pred + Do - Od + 1);
            zapis(QLatin1Char('+'), Od, Do);
        });
        QObject::connect(&Tab, &TAbstractCol::RadkyBudouOdebrany, &m_kontext, [this](int Od, int Do) {
            m_pred = m_tab.FiltrCol().size();
            EXPECT_LT(Do, m_pred);
            // Rows that go are written down before the removal, while the list still holds them;
            // rows that come can be written only afterwards. A row being freed is read here too,
            // so it must leave the table before its members are gone.
            zapis(QLatin1Char('-'), Od, Do);
        });
        QObject::connect(&Tab, &TAbstractCol::RadkyOdebrany, &m_kontext, [this](int Od, int Do) {
            EXPECT_EQ(m_tab.FiltrCol().size(), m_pred - (Do - Od + 1));
        });
        QObject::connect(&Tab, &TAbstractCol::PoradiSeZmeni, &m_kontext,
                         [this] { m_pred = m_tab.FiltrCol().size(); });
        QObject::connect(&Tab, &TAbstractCol::PoradiZmeneno, &m_kontext, [this] {
            EXPECT_EQ(m_tab.FiltrCol().size(), m_pred);
            zmeny << QStringLiteral("~") + m_tab.filtrovana().join(QLatin1Char(','));
        });
        QObject::connect(&Tab, &TAbstractCol::ZobrazeniNahrazeno, &m_kontext,
                         [this] { zmeny << QStringLiteral("="); });
        QObject::connect(&Tab, &TAbstractCol::RadkyZmeneny, &m_kontext, [this](int Od, int Do) {
            // Changed texts are reported for the whole shown list, not for single rows.
            EXPECT_EQ(Od, 0);
            EXPECT_EQ(Do, m_tab.FiltrCol().size() - 1);
            zmeny << QStringLiteral("*");
        });
    }

    QStringList zmeny;

private:
    // Both ends are inclusive and must lie in the current list: rows 25 and 30 at places 2 and 3
    // are written as "25,30@2" after the sign.
    void zapis(QChar Druh, int Od, int Do)
    {
        QStringList cisla;
        for (int i = Od; i <= Do; ++i)
            cisla << m_tab.FiltrCol().at(i)->VratParcCis();
        zmeny << Druh + cisla.join(QLatin1Char(',')) + QLatin1Char('@') + QString::number(Od);
    }

    // The table must outlive the record.
    TTestCol& m_tab;
    qsizetype m_pred = 0;
    QObject m_kontext; // the connections end with the record
};

} // namespace

TEST_F(AbstractCol, TellsItsViewsExactlyWhichRowsCameAndWent)
{
    for (const char* c : {"10", "20", "30", "40"})
        tab.pridej(QString::fromLatin1(c));
    // Brings the first four rows into the shown list before the recorder is connected, so they
    // leave no entries.
    tab.Modifikace();
    TZaznamZmen zaznam(tab);

    // Added rows come at their places in key order once the table is told of the change.
    tab.pridej(QStringLiteral("25"));
    tab.pridej(QStringLiteral("5"));
    tab.Modifikace();
    // Places count the rows that have already come: once 5 stands at 0, 25 follows 5, 10 and 20
    // and so lands at 3.
    EXPECT_EQ(zaznam.zmeny, (QStringList{"+5@0", "+25@3", "*"}));
    zaznam.zmeny.clear();

    // A row freed in the middle goes from its own place, at once.
    delete tab.HledejParcelu(QStringLiteral("20"));
    EXPECT_EQ(zaznam.zmeny, QStringList{"-20@2"});
    zaznam.zmeny.clear();

    // A replaced row goes, and its successor comes at the same place.
    {
        platform::ScriptedResponder ano({platform::MessageButton::Yes});
        tab.pridej(QStringLiteral("30"), QStringLiteral("nová"));
    }
    tab.Modifikace();
    EXPECT_EQ(zaznam.zmeny, (QStringList{"-30@3", "+30@3", "*"}));
    zaznam.zmeny.clear();

    // A filter takes the rows out run by run and gives them back the same way.
    TTestRadka rodic;
    for (const char* c : {"10", "40"})
        static_cast<TTestRadka*>(tab.HledejParcelu(QString::fromLatin1(c)))->filtr = &rodic;
    FiltrDilu = true;
    tab.NastavFiltr(&rodic);
    // Runs go from the back, so removing 25 and 30 does not shift the place of 5. On the way back
    // they come from the front, each place already right in the final list.
    EXPECT_EQ(zaznam.zmeny, (QStringList{"-25,30@2", "-5@0"}));
    zaznam.zmeny.clear();
    tab.NastavFiltr(nullptr);
    EXPECT_EQ(zaznam.zmeny, (QStringList{"+5@0", "+25,30@2"}));
    zaznam.zmeny.clear();

    // A number changed in place moves its row; the others keep their order.
    static_cast<TTestRadka*>(tab.HledejParcelu(QStringLiteral("5")))->pc = QStringLiteral("35");
    tab.Modifikace();
    EXPECT_EQ(zaznam.zmeny, (QStringList{"~10,25,30,35,40", "*"}));
    zaznam.zmeny.clear();
    // Sorting a list that is already in order must stay silent, or views would be rearranged for
    // nothing.
    tab.Serad();
    EXPECT_TRUE(zaznam.zmeny.isEmpty());

    // Rows taken out together go run by run, without the rows between.
    TAbstractRadka* deset = tab.HledejParcelu(QStringLiteral("10"));
    TAbstractRadka* tricet = tab.HledejParcelu(QStringLiteral("30"));
    tab.Extract(QList<TAbstractRadka*>{deset, tricet});
    EXPECT_EQ(zaznam.zmeny, (QStringList{"-30@2", "-10@0"}));
    EXPECT_EQ(tab.cisla(), (QStringList{"25", "35", "40"}));
    // Extract only takes the rows out; whoever called it owns them and has to free them.
    delete deset;
    delete tricet;
    zaznam.zmeny.clear();

    // Scattered changes beyond counting replace the list at once; emptying the table too.
    for (int i = 0; i < 40; ++i)
        tab.pridej(QString::number(100 + 2 * i));
    tab.Modifikace();
    // The numbers 100 to 178 all follow 40 and form a single run at place 3, so forty new rows
    // need one insertion and one "*".
    EXPECT_EQ(zaznam.zmeny.size(), 2);
    EXPECT_EQ(
        zaznam.zmeny.first(), QStringLiteral("+") + [] {
            QStringList c;
            for (int i = 0; i < 40; ++i)
                c << QString::number(100 + 2 * i);
            return c.join(QLatin1Char(','));
        }() + QStringLiteral("@3"));
    zaznam.zmeny.clear();
    // The odd numbers 101 to 179 each fall behind an even one, which makes forty separate runs of
    // one row; here the table reports a replaced list instead.
    for (int i = 0; i < 40; ++i)
        tab.pridej(QString::number(101 + 2 * i));
    tab.Modifikace();
    EXPECT_EQ(zaznam.zmeny, (QStringList{"=", "*"}));
    EXPECT_EQ(tab.FiltrCol(), tab.Radky());
    zaznam.zmeny.clear();
    tab.Vymaz();
    // Emptying needs no Modifikace to reach the views, and no "*" follows it.
    EXPECT_EQ(zaznam.zmeny, QStringList{"="});
    EXPECT_TRUE(tab.FiltrCol().isEmpty());
}
