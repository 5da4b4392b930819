/*
 * Tests the startup helpers. The screen size picks a layout mode, and the layout rule maps every
 * mode to the 1024x768 or the 800x600 layout. The file to open comes from the command-line
 * arguments, along with its extension check and its absolute folder. CheckMidas looks for
 * midas.dll under System32 of a given Windows folder and copies it there from the current folder
 * if needed. The midas tests use two throwaway folders for these two roles.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sarvo {
namespace {

TEST(ScreenMode, FollowsTheScreenSize)
{
    struct Case {
        int width, height;
        const char* mode;
    };
    // The largest layout the screen holds whole: a wide screen too low for
    // the 1024x768 layout gets the 800x600 one, a screen lower than 600 none.
    const Case cases[] = {
        {800, 600, "800x600"},    {1000, 700, "800x600"}, {1023, 768, "800x600"}, {1024, 600, "800x600"},
        {1024, 767, "800x600"},   {1280, 720, "800x600"}, {800, 700, "800x600"},  {1024, 768, "1024x768"},
        {1280, 1024, "1024x768"}, {640, 480, "kicsi"},    {799, 600, "kicsi"},    {801, 480, "kicsi"},
        {800, 480, "kicsi"},      {1024, 599, "kicsi"},
    };
    for (const Case& c : cases) {
        // Shows the size as "WxH" in failure messages.
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(ScreenModeFor(c.width, c.height), QString::fromLatin1(c.mode));
    }
}

// One rule for the layout of every window and the mark of every
// "Felbontás" menu: a mode without a 1024x768 layout takes the 800x600 one.
TEST(ScreenMode, OneLayoutForEveryWindowAndMenu)
{
    const struct {
        const char* mode;
        bool layout1024;
    } cases[] = {{"1024x768", true}, {"800x600", false}, {"", false}, {"kicsi", false}};
    // The empty mode and "kicsi" both fall back to the 800x600 layout, just as "800x600" does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(UsesLayout1024(QString::fromLatin1(c.mode)), c.layout1024);
    }
}

// The first two arguments after the program name are joined with no separator: "C:/a" and "b.srt"
// become "C:/ab.srt". Later arguments are dropped, and with no arguments the result is a null
// QString.
TEST(StartFile, JoinsTheFirstTwoArguments)
{
    EXPECT_EQ(StartFileFrom({"sarvo"}), QString());
    EXPECT_EQ(StartFileFrom({"sarvo", "x.SRT"}), QStringLiteral("x.SRT"));
    EXPECT_EQ(StartFileFrom({"sarvo", "C:/a", "b.srt", "ignored"}), QStringLiteral("C:/ab.srt"));
}

TEST(StartFile, OnlySubtitleExtensionsInAnyCase)
{
    // Only the final suffix of the file name counts, in any letter case. "x.srt.bak" fails, ".srt"
    // inside a folder name fails, and a bare ".srt" passes.
    const std::pair<const char*, bool> cases[] = {
        {"x.SRT", true}, {"x.srt", true},      {"/films/a.Sub", true},   {"x.txt", false},
        {"x", false},    {"x.srt.bak", false}, {"/dir.srt/file", false}, {".srt", true},
    };
    for (const auto& [path, subtitle] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(IsSubtitleStartFile(QString::fromUtf8(path)), subtitle);
    }
}

TEST(StartFile, ItsFolderIsAbsolute)
{
    const QString current = QDir::currentPath();
    // Relative paths are resolved against the current folder with ".." collapsed. The folder
    // always ends with '/', and an absolute path keeps its own folder.
    const std::pair<const char*, QString> cases[] = {
        {"minta.srt", current + u'/'},
        {"filmek/minta.srt", current + QStringLiteral("/filmek/")},
        {"./filmek/../minta.srt", current + u'/'},
        {"/filmek/minta.srt", QStringLiteral("/filmek/")},
    };
    for (const auto& [path, folder] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(StartFileDir(QString::fromUtf8(path)).toStdString(), folder.toStdString());
    }
}

// Each test gets two new empty temporary folders: windows_ plays the Windows folder and current_
// the current folder. QTemporaryDir removes both when the fixture is destroyed.
class MidasTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Without both folders no check would mean anything, so the test stops here.
        ASSERT_TRUE(windows_.isValid() && current_.isValid());
        windowsDir_ = windows_.path();
    }
    // Writes a few bytes so the file is an ordinary, non-empty file.
    static void Touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("engine");
    }

    QTemporaryDir windows_;
    QTemporaryDir current_;
    QString windowsDir_;
};

// A file already in System32 counts as present, with no message.
TEST_F(MidasTest, PresentInSystem32)
{
    ASSERT_TRUE(QDir(windowsDir_).mkpath("System32"));
    Touch(windowsDir_ + "/System32/midas.dll");
    const MidasCheck check = CheckMidas(windowsDir_, current_.path());
    EXPECT_EQ(check.present, 1);
    EXPECT_TRUE(check.message.isEmpty());
}

// A copy found only in the current folder is copied into System32, and that still counts as
// present with no message.
TEST_F(MidasTest, CopiedFromTheCurrentDirectoryWithoutAMessage)
{
    ASSERT_TRUE(QDir(windowsDir_).mkpath("System32"));
    Touch(current_.filePath("midas.dll"));
    const MidasCheck check = CheckMidas(windowsDir_, current_.path());
    EXPECT_EQ(check.present, 1);
    EXPECT_TRUE(check.message.isEmpty());
    EXPECT_TRUE(QFile::exists(windowsDir_ + "/System32/midas.dll"));
}

// The message names the exact System32 path built from the given Windows folder.
TEST_F(MidasTest, MissingEverywhere)
{
    const MidasCheck check = CheckMidas(windowsDir_, current_.path());
    EXPECT_EQ(check.present, 0);
    EXPECT_EQ(check.message, "A midas.dll nem lett bemásolva a " + windowsDir_
                                 + "/System32 könyvtárba!\n"
                                   "Csak ennek a file-nak a létezésével indítható el a program!");
}

// With no System32 folder the copy fails, and the message gains the extra line that reports the
// failed copy attempt.
TEST_F(MidasTest, CopyFailsWhenSystem32CannotTakeIt)
{
    Touch(current_.filePath("midas.dll")); // no System32 folder to copy into
    const MidasCheck check = CheckMidas(windowsDir_, current_.path());
    EXPECT_EQ(check.present, 0);
    EXPECT_EQ(check.message, "A midas.dll nem lett bemásolva a " + windowsDir_
                                 + "/System32 könyvtárba!\n"
                                   "A program megpróbálta bemásolni oda a file-t, de nem sikerült!\n"
                                   "Csak ennek a file-nak a létezésével indítható el a program!");
}

// A folder named midas.dll is not accepted as the file.
TEST_F(MidasTest, ADirectoryDoesNotCount)
{
    ASSERT_TRUE(QDir(windowsDir_).mkpath("System32/midas.dll"));
    EXPECT_EQ(CheckMidas(windowsDir_, current_.path()).present, 0);
}

} // namespace
} // namespace sarvo
