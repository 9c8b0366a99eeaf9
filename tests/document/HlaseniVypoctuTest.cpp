/*
 * Calls the three functions that show the user an error or a question and compares the box they
 * build: caption, icon, buttons and text. A ScriptedResponder answers in place of the user, taking
 * its answers in the order given, and keeps the messages in asked() for the checks. The two
 * questions have to turn Yes into true and No into false.
 */
#include "document/HlaseniVypoctu.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

using platform::MessageButton;
using platform::MessageIcon;

TEST(HlaseniVypoctu, ErrorBox)
{
    platform::ScriptedResponder odpovedi({MessageButton::Ok});
    ZobrazChybu(QStringLiteral("Chybná data\rřádek 3"));
    ASSERT_EQ(odpovedi.asked().size(), 1);
    const platform::Message& m = odpovedi.asked().front();
    EXPECT_EQ(m.caption, QStringLiteral("Chyba"));
    EXPECT_EQ(m.text, QStringLiteral("Chybná data\rřádek 3"));
    EXPECT_EQ(m.icon, MessageIcon::Error);
    EXPECT_EQ(m.buttons, platform::MessageButtons(MessageButton::Ok));
}

TEST(HlaseniVypoctu, GroupDeviationQuestion)
{
    platform::ScriptedResponder odpovedi({MessageButton::Yes, MessageButton::No});
    // The second argument is printed as deltaP and the third as uMP. Here 7 is below 12 and the
    // box still appears, so comparing the two is left to the caller.
    EXPECT_TRUE(DotazOdchylkaSkupiny(QStringLiteral("125/3"), 7, 12));
    EXPECT_FALSE(DotazOdchylkaSkupiny(QStringLiteral("8"), -1234567, 1234567));
    ASSERT_EQ(odpovedi.asked().size(), 2);
    const platform::Message& m = odpovedi.asked().front();
    EXPECT_EQ(m.caption, QStringLiteral("Varování"));
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_EQ(m.buttons, MessageButton::Yes | MessageButton::No);
    // Both numbers are right-aligned to six characters, 12 after four spaces and 7 after five. The
    // seven-digit ones below exceed that width and are printed in full.
    EXPECT_EQ(m.text,
              QStringLiteral("Překročena hodnota mezní odchylky\ruzávěru skupiny (parcela č.125/3)\r\r"
                             "uMP =    12 m2\rdeltaP =     7 m2\r\rPokračovat ve výpočtu?"));
    // Wider numbers are not cut.
    EXPECT_EQ(odpovedi.asked().back().text,
              QStringLiteral("Překročena hodnota mezní odchylky\ruzávěru skupiny (parcela č.8)\r\r"
                             "uMP =1234567 m2\rdeltaP =-1234567 m2\r\rPokračovat ve výpočtu?"));
}

TEST(HlaseniVypoctu, CorrectionQuestion)
{
    platform::ScriptedResponder odpovedi({MessageButton::Yes, MessageButton::No});
    EXPECT_TRUE(DotazOpravitUHDP(QStringLiteral("St. 45")));
    EXPECT_FALSE(DotazOpravitUHDP(QStringLiteral("St. 45")));
    ASSERT_EQ(odpovedi.asked().size(), 2);
    const platform::Message& m = odpovedi.asked().front();
    EXPECT_EQ(m.caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(m.icon, MessageIcon::Question);
    EXPECT_EQ(m.buttons, MessageButton::Yes | MessageButton::No);
    // The parcel number goes in as given, prefix included, and the two closing line breaks belong
    // to the text.
    EXPECT_EQ(m.text, QStringLiteral("Mám opravit hodnotu UHDP\ru parcely č.St. 45 ?\r\r"
                                     "(V případě odpovědi \"Ne\" budou vyrovnány nové parcelní díly)\r\r"));
}
