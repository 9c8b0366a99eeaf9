/*
 * Writes a small text file into a temporary folder and checks how PrevezmiZarnVymeru carries its
 * lines into a line edit, a button group and a combo box. The widgets start from known values
 * before each test, so a field left alone can be told from one that was filled. The tested
 * function gets the folder through the global program settings, not as an argument, so the fixture
 * sets the path first and restores the settings afterwards.
 */
#include "document/ui/PrevezmiZarnVymeru.h"
#include "document/NastaveniProgramu.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class PrevezmiZarnVymeruTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slozka.isValid());
        NastaveniProgramu().CestaZARNvym = slozka.path();
        // The ids matter: the second line of the file is compared with them, so "2" checks the
        // third button.
        for (int i = 0; i < 3; ++i)
            zpusob.addButton(&tlacitka[i], i);
        tlacitka[0].setChecked(true);
        kod.addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                      QStringLiteral("7"), QStringLiteral("8")});
        kod.setCurrentIndex(5);
        vymera.setText(QStringLiteral("1"));
    }
    // The settings outlive the fixture, so without this reset later tests would inherit a path to
    // a deleted folder.
    void TearDown() override { NastaveniProgramu() = TNastaveniProgramu(); }
    void Zapis(const QByteArray& obsah)
    {
        ASSERT_TRUE(testsupport::writeAll(slozka.filePath(QStringLiteral("ZARNKATI.TMP")), obsah));
    }

    QTemporaryDir slozka;
    QLineEdit vymera;
    QRadioButton tlacitka[3];
    QButtonGroup zpusob;
    QComboBox kod;
};

TEST_F(PrevezmiZarnVymeruTest, FillsAreaMethodAndQualityCode)
{
    Zapis(" 123.45 \r\n2\r\n5\r\n");
    EXPECT_TRUE(PrevezmiZarnVymeru(&vymera, &zpusob, &kod));
    EXPECT_EQ(vymera.text(), QStringLiteral("123.45"));
    EXPECT_EQ(zpusob.checkedId(), 2);
    EXPECT_EQ(kod.currentText(), QStringLiteral("5"));
}

TEST_F(PrevezmiZarnVymeruTest, UnknownMethodOrCodeLeavesThoseFields)
{
    // Bad values are a word, a method without a button, a code outside the list, an empty line,
    // and "38", whose digits are both valid codes on their own. Missing lines behave the same, and
    // the area alone is enough for a true result.
    for (const char* obsah : {"50\r\nx\r\n9\r\n", "50\r\n7\r\n\r\n", "50\r\n-1\r\n38\r\n", "50\r\n"}) {
        SCOPED_TRACE(obsah);
        vymera.setText(QStringLiteral("1"));
        Zapis(obsah);
        EXPECT_TRUE(PrevezmiZarnVymeru(&vymera, &zpusob, &kod));
        EXPECT_EQ(vymera.text(), QStringLiteral("50"));
        EXPECT_EQ(zpusob.checkedId(), 0);
        EXPECT_EQ(kod.currentText(), QStringLiteral("8"));
    }
}

TEST_F(PrevezmiZarnVymeruTest, WithoutAMethodGroupOrAFileToRead)
{
    Zapis("77\r\n1\r\n4\r\n");
    EXPECT_TRUE(PrevezmiZarnVymeru(&vymera, nullptr, &kod));
    EXPECT_EQ(vymera.text(), QStringLiteral("77"));
    EXPECT_EQ(kod.currentText(), QStringLiteral("4"));
    EXPECT_EQ(zpusob.checkedId(), 0);

    ASSERT_TRUE(QFile::remove(slozka.filePath(QStringLiteral("ZARNKATI.TMP"))));
    vymera.setText(QStringLiteral("1"));
    EXPECT_FALSE(PrevezmiZarnVymeru(&vymera, &zpusob, &kod));
    EXPECT_EQ(vymera.text(), QStringLiteral("1"));
    EXPECT_EQ(kod.currentText(), QStringLiteral("4"));
}

} // namespace
