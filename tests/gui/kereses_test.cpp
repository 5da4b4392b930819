// The open-file window: its browser, the filter of each kind of read, taking
// a file and what its closing does.
#include "filewindows.h"

#include "editor/filebrowser.h"
#include "editor/kereses.h"

#include <QComboBox>
#include <QLineEdit>

namespace sarvo::test {
namespace {

// Tests the open-file window, the shared Kereses object, against the fixture's directory: how it
// looks when shown, which files its filter lets through for each kind of read, how clicks and keys
// in its lists choose or open, and what each way of closing leaves in the App() state. SetUp
// replaces the window's load hook with one that records the count, the window's visibility and
// App().SubtitlePath at the moment of loading. Tests that need no waiting call Show. Waiting tests
// drive the modal window from a UiScript callback, because ShowFor with true returns only once the
// window closes.
class OpenWindow : public FileWindowsTest {
protected:
    void SetUp() override
    {
        FileWindowsTest::SetUp();
        // Requester "Felirat" gives the title "Felirat megnyitása", and target "1" is the main
        // subtitle, unlike the "2" used for a second read.
        App().OpenRequester = QStringLiteral("Felirat");
        App().TargetSubtitle = QStringLiteral("1");
        // Copying visibility and path inside the hook lets tests prove the load runs after the
        // window is hidden, and that it sees the newly taken path rather than the values restored
        // afterwards.
        Kereses->loadIntoEditor = [this] {
            ++loads_;
            shownAtLoad_ = Kereses->isVisible();
            pathAtLoad_ = App().SubtitlePath;
        };
    }

    /// Shows the window without waiting, as the editor's "Tallózás" does.
    static void Show()
    {
        // False returns at once. An ASSERT inside this helper ends only the helper, so the calling
        // test goes on after a failure here.
        Kereses->ShowFor(nullptr, false);
        ASSERT_TRUE(Kereses->isVisible());
    }

    int loads_ = 0;
    // Starts true, so a test whose hook never ran cannot pass an EXPECT_FALSE on it by accident.
    bool shownAtLoad_ = true;
    QString pathAtLoad_;
};

TEST_F(OpenWindow, ActivationListsTheLastDirectory)
{
    Show();
    // The text set here must not survive closing: the second Show expects an empty e1, so each
    // showing resets the chosen name.
    Kereses->e1->setText(QStringLiteral("régi"));
    Kereses->close();
    Show();
    EXPECT_EQ(Kereses->windowTitle(), "Felirat megnyitása");
    EXPECT_EQ(Kereses->frameGeometry().size(), QSize(580, 474));
    EXPECT_TRUE(Kereses->windowFlags() & Qt::WindowStaysOnTopHint);
    // Without a system menu or close button, leaving goes through the back button, Esc or taking,
    // each of which sets CloseMode.
    EXPECT_FALSE(Kereses->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_EQ(Kereses->filelistbox->geometry(), QRect(296, 36, 241, 333));
    EXPECT_EQ(Kereses->DirectoryListBox1->geometry(), QRect(40, 16, 257, 353));
    EXPECT_EQ(Kereses->megnyitas->geometry(), QRect(248, 400, 97, 30));
    EXPECT_EQ(Kereses->megnyitas->text(), "Megnyitás");
    EXPECT_EQ(Kereses->Button1->text(), "<<< Vissza");
    EXPECT_TRUE(Kereses->e1->isReadOnly());
    EXPECT_EQ(Kereses->e1->text(), "");
    // A fresh showing starts at "ki", the same value Esc leaves, so "vissza" and "megnyit" later
    // can only come from the back button and from taking.
    EXPECT_EQ(Kereses->CloseMode, "ki");
    EXPECT_FALSE(Kereses->megnyitas->isEnabled());

    // Subtitle files only, sorted by name whatever the case, hidden ones left out.
    EXPECT_EQ(Kereses->filelistbox->Directory(), Dir());
    // Ordering without regard to case puts B.SRT between a.srt and c.sub; plain byte order would
    // put it first.
    EXPECT_EQ(Texts(Kereses->filelistbox), QStringList({"a.srt", "B.SRT", "c.sub"}));
    // The path down to the directory, then its visible subdirectories.
    const QStringList lines = Texts(Kereses->DirectoryListBox1);
    EXPECT_EQ(lines.front(), "/");
    // Only the last three lines are compared, because the path above Dir() depends on where it
    // lies on this machine.
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({QFileInfo(Dir()).fileName(), "alpha", "Films"}));
    EXPECT_EQ(Kereses->DriveComboBox1->currentIndex(), DriveIndexFor(ListDrives(), Dir()));

    // A directory gone since: the home directory.
    const QByteArray home = qgetenv("HOME");
    // HOME points at Dir(), so falling back to the home directory for the vanished SubtitleDir
    // shows up as Dir(); the old value goes back at the end.
    qputenv("HOME", Dir().toUtf8());
    App().SubtitleDir = Path("nincs");
    Kereses->close();
    Show();
    EXPECT_EQ(Kereses->filelistbox->Directory(), Dir());
    Kereses->close();
    qputenv("HOME", home);
}

TEST_F(OpenWindow, FilterFollowsTheKindOfRead)
{
    struct Case {
        int pending;
        const char* notation;
        const char* filter;
        QStringList files;
    };
    // Pending 0 is a first read and lists both kinds. With a second read pending, Time allows only
    // .srt and Frame only .sub, and B.SRT passes *.srt despite its case.
    const Case cases[] = {
        {0, "Time", "Feliratok (*.srt,*.sub)", {"a.srt", "B.SRT", "c.sub"}},
        {0, "Frame", "Feliratok (*.srt,*.sub)", {"a.srt", "B.SRT", "c.sub"}},
        {1, "Time", "Feliratok (*.srt)", {"a.srt", "B.SRT"}},
        {1, "Frame", "Feliratok (*.sub)", {"c.sub"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pending << " " << c.notation);
        App().SecondReadPending = c.pending;
        Felirat->beosztas->setCurrentText(QString::fromLatin1(c.notation));
        Show();
        EXPECT_EQ(Kereses->FilterComboBox1->count(), 1);
        EXPECT_EQ(Kereses->FilterComboBox1->currentText(), QString::fromLatin1(c.filter));
        EXPECT_EQ(Texts(Kereses->filelistbox), c.files);
        // Leaving by the back button must clear the pending second read.
        Click(Kereses->Button1);
        EXPECT_EQ(App().SecondReadPending, 0);
    }
}

TEST_F(OpenWindow, FileClickChoosesDirectoryClickForgets)
{
    Show();
    // A single click already chooses: it fills e1, enables Megnyitás and stores the path, name and
    // directory separately in App().
    ClickLine(Kereses->filelistbox, "B.SRT");
    EXPECT_EQ(Kereses->e1->text(), "B.SRT");
    EXPECT_TRUE(Kereses->megnyitas->isEnabled());
    EXPECT_EQ(App().ClickedPath, Path("B.SRT"));
    EXPECT_EQ(App().ClickedName, "B.SRT");
    EXPECT_EQ(App().ClickedDir, Dir());

    // Moving in the list with the keys chooses too.
    QTest::keyClick(Kereses->filelistbox, Qt::Key_Down);
    // Down from B.SRT moves to c.sub, the next line in sorted order.
    EXPECT_EQ(Kereses->e1->text(), "c.sub");

    // A single click in the directory list selects only.
    ClickLine(Kereses->DirectoryListBox1, "Films");
    // The directory click drops the file choice and disables Megnyitás, but it leaves the file
    // list where it was.
    EXPECT_EQ(Kereses->e1->text(), "");
    EXPECT_FALSE(Kereses->megnyitas->isEnabled());
    EXPECT_EQ(Kereses->filelistbox->Directory(), Dir());

    // A double click opens; Enter opens the selected line.
    DoubleClickLine(Kereses->DirectoryListBox1, "Films");
    EXPECT_EQ(Kereses->filelistbox->Directory(), Path("Films"));
    EXPECT_EQ(Texts(Kereses->filelistbox), QStringList({"x.sub"}));
    // The line named after Dir() is the current directory above its subdirectories. Enter on it
    // goes back there and, unlike Enter in the file list, keeps the window open.
    ClickLine(Kereses->DirectoryListBox1, QFileInfo(Dir()).fileName());
    QTest::keyClick(Kereses->DirectoryListBox1, Qt::Key_Return);
    EXPECT_EQ(Kereses->filelistbox->Directory(), Dir());
    EXPECT_TRUE(Kereses->isVisible());
    Kereses->close();
}

TEST_F(OpenWindow, LeavingWithoutTakingLoadsNothing)
{
    struct Way {
        const char* name;
        std::function<void()> close;
        const char* mode;
    };
    // Both back-button ways must leave "vissza"; every Esc must leave "ki", whichever widget has
    // the focus.
    const Way ways[] = {
        {"back button", [] { Click(Kereses->Button1); }, "vissza"},
        {"Enter on the back button", [] { QTest::keyClick(Kereses->Button1, Qt::Key_Return); }, "vissza"},
        {"Esc on the window", [] { QTest::keyClick(Kereses, Qt::Key_Escape); }, "ki"},
        {"Esc on the file list", [] { QTest::keyClick(Kereses->filelistbox, Qt::Key_Escape); }, "ki"},
        {"Esc on the drive box", [] { QTest::keyClick(Kereses->DriveComboBox1, Qt::Key_Escape); }, "ki"},
        {"Esc on the button", [] { QTest::keyClick(Kereses->megnyitas, Qt::Key_Escape); }, "ki"},
    };
    // This earlier path must survive all six closings, showing that a click on a.srt alone hands
    // nothing over.
    App().SubtitlePath = QStringLiteral("/régi/film.srt");
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Show();
        ClickLine(Kereses->filelistbox, "a.srt");
        way.close();
        EXPECT_FALSE(Kereses->isVisible());
        EXPECT_EQ(Kereses->CloseMode, way.mode);
    }
    EXPECT_EQ(loads_, 0);
    EXPECT_EQ(App().SubtitlePath, "/régi/film.srt");
    EXPECT_EQ(App().FileChosen, 0);
}

TEST_F(OpenWindow, TakingHandsOverAndLoadsOnceOnClosing)
{
    struct Way {
        const char* name;
        std::function<void(TKereses*)> take;
    };
    const Way ways[] = {
        {"Megnyitás", [](TKereses* w) { Click(w->megnyitas); }},
        {"double click", [](TKereses* w) { DoubleClickLine(w->filelistbox, "a.srt"); }},
        {"Enter", [](TKereses* w) { QTest::keyClick(w->filelistbox, Qt::Key_Return); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        loads_ = 0;
        App().FileChosen = 0;
        // Busy and an earlier file are set so the hand-over is visible: the current values move to
        // the Prev fields and Busy is cleared.
        App().Busy = true;
        App().SubtitlePath = QStringLiteral("/régi/film.srt");
        App().SubtitleFileName = QStringLiteral("film.srt");
        App().SubtitleDir = Dir();
        UiScript script;
        // The waiting ShowFor blocks, so the steps run from the script once TKereses comes up
        // modal.
        script.OnModal<TKereses>([&](TKereses* window) {
            Click(window->megnyitas); // nothing chosen yet: nothing happens
            EXPECT_TRUE(window->isVisible());
            ClickLine(window->filelistbox, "a.srt");
            way.take(window);
        });
        script.Run([] { Kereses->ShowFor(nullptr, true); });

        EXPECT_FALSE(Kereses->isVisible());
        // Exactly one load with shownAtLoad_ false means the load ran once, after hiding, with the
        // new path already in App().
        EXPECT_EQ(loads_, 1);
        EXPECT_FALSE(shownAtLoad_);
        EXPECT_EQ(pathAtLoad_, Path("a.srt"));
        EXPECT_EQ(Kereses->CloseMode, "megnyit");
        EXPECT_EQ(App().SubtitlePath, Path("a.srt"));
        EXPECT_EQ(App().SubtitleFileName, "a.srt");
        EXPECT_EQ(App().SubtitleDir, Dir());
        EXPECT_EQ(App().PrevPath, "/régi/film.srt");
        EXPECT_EQ(App().PrevFileName, "film.srt");
        // PrevDir equals Dir() because the earlier file was also placed in Dir().
        EXPECT_EQ(App().PrevDir, Dir());
        EXPECT_EQ(App().FileChosen, 1);
        EXPECT_FALSE(App().Busy);
        EXPECT_EQ(Felirat->Efilenev->text(), "a.srt");
    }
}

TEST_F(OpenWindow, SecondReadGivesTheMainValuesBack)
{
    Felirat->beosztas->setCurrentText(QStringLiteral("Time"));
    Felirat->Efilenev->setText(QStringLiteral("film.srt"));
    // The main values are set before taking, so the second read has something to give back.
    const auto mainValues = [this] {
        App().SubtitlePath = Path("Films/film.srt");
        App().SubtitleFileName = QStringLiteral("film.srt");
        App().SubtitleDir = Dir();
    };

    // Taken: loaded as the second subtitle, then the main values return.
    mainValues();
    App().TargetSubtitle = QStringLiteral("2");
    // Target "2" with a read pending makes taking load a second subtitle rather than replace the
    // main one.
    App().SecondReadPending = 1;
    Show();
    ClickLine(Kereses->filelistbox, "a.srt");
    Click(Kereses->megnyitas);
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(pathAtLoad_, Path("a.srt"));
    // The load saw a.srt, yet afterwards the path, name and directory are the main film's again,
    // and Efilenev still shows film.srt.
    EXPECT_EQ(App().SubtitlePath, Path("Films/film.srt"));
    EXPECT_EQ(App().SubtitleFileName, "film.srt");
    EXPECT_EQ(App().SubtitleDir, Dir());
    EXPECT_EQ(App().SecondReadPending, 0);
    EXPECT_EQ(Felirat->Efilenev->text(), "film.srt");

    // Given up: the main values stay, whatever an earlier read left behind.
    App().PrevPath = QStringLiteral("/egy/korabbi.srt");
    App().SecondReadPending = 1;
    Show();
    Click(Kereses->Button1);
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(App().SubtitlePath, Path("Films/film.srt"));
    EXPECT_EQ(App().SecondReadPending, 0);
}

TEST_F(OpenWindow, TranslationRequestersGoThroughTheirHook)
{
    Kereses->takeForTranslation = nullptr;
    // Forditas1 sends taking to takeForTranslation instead of loadIntoEditor; with no hook set,
    // Megnyitás leaves the window open.
    App().OpenRequester = QStringLiteral("Forditas1");
    Show();
    ClickLine(Kereses->filelistbox, "a.srt");
    Click(Kereses->megnyitas); // no hook: stays open
    EXPECT_TRUE(Kereses->isVisible());

    QStringList asked;
    bool accept = false;
    // The hook gets the requester and the path on each take. False keeps the window open and true
    // closes it, so two calls are recorded.
    Kereses->takeForTranslation = [&](const QString& requester, const QString& path) {
        asked << requester + u' ' + path;
        return accept;
    };
    Click(Kereses->megnyitas);
    EXPECT_TRUE(Kereses->isVisible());
    accept = true;
    Click(Kereses->megnyitas);
    EXPECT_FALSE(Kereses->isVisible());
    EXPECT_EQ(asked, QStringList({"Forditas1 " + Path("a.srt"), "Forditas1 " + Path("a.srt")}));
    // Taking for translation neither loads nor counts as a chosen file.
    EXPECT_EQ(loads_, 0);
    EXPECT_EQ(App().FileChosen, 0);
}

TEST_F(OpenWindow, ShownWithoutWaitingOverAModalOwner)
{
    QDialog owner;
    UiScript script;
    script.OnModal<QDialog>([&](QDialog* modal) {
        EXPECT_EQ(modal, &owner);
        // Shown from inside the owner's modal loop, with the owner as parent, Kereses must still
        // be a separate window.
        Kereses->ShowFor(&owner, false);
        EXPECT_TRUE(Kereses->isVisible());
        EXPECT_EQ(Kereses->parentWidget(), &owner);
        EXPECT_TRUE(Kereses->isWindow());
        // Through the window system, where a blocked window gets no clicks.
        QListWidget* list = Kereses->filelistbox;
        const QPoint file = list->viewport()->mapTo(Kereses, Centre(list, Line(list, "c.sub")));
        // The click goes through windowHandle, where a window blocked by the owner's modality gets
        // nothing; the point is mapped from the list's viewport into the window.
        QTest::mouseClick(Kereses->windowHandle(), Qt::LeftButton, {}, file);
        EXPECT_EQ(Kereses->e1->text(), "c.sub");
        const QPoint button = Kereses->megnyitas->geometry().center();
        QTest::mouseClick(Kereses->windowHandle(), Qt::LeftButton, {}, button);
        EXPECT_FALSE(Kereses->isVisible());
        // Rejecting ends owner.exec, which lets script.Run return.
        owner.reject();
    });
    script.Run([&] { owner.exec(); });
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(App().SubtitlePath, Path("c.sub"));
    // The owner is destroyed at the end of this test and would delete its children, so Kereses is
    // detached while keeping its flags for later tests.
    Kereses->setParent(nullptr, Kereses->windowFlags());
}

} // namespace
} // namespace sarvo::test
