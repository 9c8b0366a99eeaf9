/*
 * Tests the small desktop services, mostly through replaceable parts: scripted answers for message
 * boxes, a recorder for the launcher and a function for the Shift key. The responder and the
 * recorder take effect by being constructed, so declaring one is enough. The private folder is
 * checked on the real file system.
 */
#include "platform/Clipboard.h"
#include "platform/KeyState.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <sys/stat.h>

using namespace platform;

TEST(MessageBox, ScriptedResponderAnswersRecordsAndRestores)
{
    {
        ScriptedResponder script({MessageButton::No});
        EXPECT_EQ(ask({QStringLiteral("Dotaz"), QStringLiteral("Uložit?"), MessageIcon::Question,
                       MessageButton::Yes | MessageButton::No}),
                  MessageButton::No);
        // Out of answers: the most cautious button.
        EXPECT_EQ(ask({QStringLiteral("Dotaz"), QStringLiteral("Znovu?"), MessageIcon::Question,
                       MessageButton::Yes | MessageButton::No | MessageButton::Cancel}),
                  MessageButton::Cancel);
        ASSERT_EQ(script.asked().size(), 2);
        EXPECT_EQ(script.asked().at(0).text, QStringLiteral("Uložit?"));
        {
            // A nested responder answers while it lives, and its end must bring back the outer
            // one, not leave none.
            ScriptedResponder inner({MessageButton::Yes});
            EXPECT_EQ(ask({QStringLiteral("Varování"), QStringLiteral("x"), MessageIcon::Warning,
                           MessageButton::Yes | MessageButton::No}),
                      MessageButton::Yes);
        }
        EXPECT_EQ(messageResponder(), &script);
    }
    EXPECT_EQ(messageResponder(), nullptr);
}

TEST(PrivateFolder, IsOnlyOursAndStable)
{
    const QString folder = privateFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    struct stat st
    {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also holds; what remains must give access to
    // the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(privateFile(QStringLiteral("KVZPom.INI")), folder + QStringLiteral("KVZPom.INI"));
    EXPECT_FALSE(folder.startsWith(QStringLiteral("/tmp/KVZ")));
}

TEST(Launcher, OnlyHarmlessAddressesReachTheDesktop)
{
    RecordingLauncher recorder;
    EXPECT_TRUE(launcher().openAddress(QUrl(QStringLiteral("https://example.org/a"))));
    EXPECT_TRUE(launcher().openAddress(QUrl(QStringLiteral("mailto:podpora@example.org"))));
    EXPECT_FALSE(launcher().openAddress(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(launcher().openAddress(QUrl(QStringLiteral("smb://server/share"))));
    // Refused addresses leave no record, so only two of the four calls show up.
    EXPECT_EQ(recorder.opened.size(), 2);
}

TEST(Launcher, DesktopLauncherRefusesRelativeAndMissingPrograms)
{
    // A bare name is refused even though a search through PATH could find this one.
    EXPECT_FALSE(launcher().startProgram(QStringLiteral("sh"), {}, {}));
    EXPECT_FALSE(launcher().startProgram(QStringLiteral("/no/such/program"), {}, {}));
}

TEST(KeyStateAndClipboard, AreInjectableAndRoundTrip)
{
    setShiftTest([] { return true; });
    EXPECT_TRUE(isShiftDown());
    // The test function outlasts this scope, so it is replaced by an empty one; otherwise Shift
    // would stay reported as held.
    setShiftTest({});
    setClipboardText(QStringLiteral("123.45"));
    EXPECT_EQ(clipboardText(), QStringLiteral("123.45"));
}
