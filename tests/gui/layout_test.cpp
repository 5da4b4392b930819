// Start-up checks and the editor's layouts on the screen this binary was
// built for (SARVO_TEST_SCREEN_W x SARVO_TEST_SCREEN_H).
#include "programfixture.h"
#include "x11frame.h"

#include "editor/kereses.h"
#include "shell/edition.h"
#include "translation/forditas.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>

namespace sarvo::test {
namespace {

constexpr int kScreenW = SARVO_TEST_SCREEN_W;
constexpr int kScreenH = SARVO_TEST_SCREEN_H;

using Layouts = ProgramTest;

void Expect1024Layout(int extra)
{
    const TFelirat* editor = Felirat;
    EXPECT_EQ(editor->racs->geometry(), QRect(224, 33, 745, 485 + extra));
    EXPECT_EQ(editor->GB1->pos(), QPoint(224, 536 + extra));
    EXPECT_EQ(editor->RB1->pos(), QPoint(224, 520 + extra));
    EXPECT_EQ(editor->Butolso->pos(), QPoint(913, 519 + extra));
    EXPECT_EQ(editor->GbBeallitas->geometry(), QRect(8, 48, 193, 153));
    EXPECT_EQ(editor->GbTevekenyseg->geometry(), QRect(8, 200, 193, 193));
    EXPECT_EQ(editor->Bki->pos(), QPoint(72, 640));
    EXPECT_FALSE(editor->atlatszo->isHidden());
}

void Expect800Layout()
{
    const TFelirat* editor = Felirat;
    const QRect grid = kFullEdition ? QRect(192, 48, 609, 273) : QRect(194, 47, 606, 274);
    EXPECT_EQ(editor->racs->geometry(), grid);
    EXPECT_EQ(editor->GB1->pos(), QPoint(56, 367));
    EXPECT_EQ(editor->RB1->pos(), QPoint(56, 350));
    EXPECT_EQ(editor->GbBeallitas->geometry(), QRect(0, 48, 193, 113));
    EXPECT_EQ(editor->Bki->pos(), QPoint(366, 322));
    EXPECT_TRUE(editor->atlatszo->isHidden());
}

TEST_F(Layouts, EditorTakesTheLayoutOfTheScreen)
{
    const QString mode = App().ScreenMode;
    // On a screen of the layout's own size the editor takes the whole
    // screen, frame included, without asking the window manager to maximise
    // a window of a fixed size.
    const QRect whole = QGuiApplication::primaryScreen()->availableGeometry();
    if (kScreenW == 1024 && kScreenH == 768) {
        EXPECT_EQ(mode, "1024x768");
        EXPECT_FALSE(Felirat->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(Felirat->frameGeometry(), whole);
        Expect1024Layout(26); // the grid is 511 high
    } else if (kScreenW == 1280 && kScreenH == 1024) {
        EXPECT_EQ(mode, "1024x768");
        EXPECT_EQ(Felirat->frameGeometry().size(), QSize(1020, kFullEdition ? 772 : 775));
        Expect1024Layout(28); // the grid is 513 high
    } else if (kScreenW == 800 && kScreenH == 600) {
        EXPECT_EQ(mode, "800x600");
        EXPECT_FALSE(Felirat->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(Felirat->frameGeometry(), whole);
        Expect800Layout();
    } else if (kScreenW == 1024 && kScreenH == 600) {
        // Wide enough for the larger layout but too low: the smaller one,
        // whole on the screen.
        EXPECT_EQ(mode, "800x600");
        EXPECT_TRUE(whole.contains(Felirat->frameGeometry())) << Felirat->frameGeometry().y();
        Expect800Layout();
    } else {
        GTEST_SKIP() << "no editor layout on this screen";
    }
}

// Started with a subtitle on the command line, the editor opens with its
// whole frame on the screen, title bar included, at every start; under X the
// frame is the one the window manager drew. Twenty starts in a row, each a
// new set of windows.
TEST_F(Layouts, EditorFrameIsOnTheScreenAtEveryStart)
{
    if (App().ScreenMode == "kicsi")
        GTEST_SKIP() << "no editor on this screen";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("minta.srt"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/../../docs/minta.srt"), file));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (int start = 1; start <= 20; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        if (start > 1) {
            DestroyWindows();
            ResetAppState();
            CreateWindows();
        }
        App().StartFile = file;
        QRect frame;
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            // Until the window manager has framed the window and it has
            // stayed in place for a while.
            QRect last;
            int still = 0;
            (void)QTest::qWaitFor(
                [&] {
                    const QRect now = X11FrameOf(editor).value_or(editor->frameGeometry());
                    still = (now == last && !now.isEmpty()) ? still + 1 : 0;
                    last = now;
                    return still >= 15;
                },
                5000);
            frame = last;
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); });
        EXPECT_TRUE(screen.contains(frame))
            << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        if (screen.contains(frame) == false)
            break;
    }
}

TEST_F(Layouts, ResolutionSwitchAsksFirst)
{
    if (App().ScreenMode == "kicsi")
        GTEST_SKIP();
    ShowMainMenu();
    BoxSeen seen;
    if (App().ScreenMode == "800x600") {
        // The current resolution's item is the disabled one; the other one
        // finds the screen too small.
        EXPECT_FALSE(Felirat->Felbonts1->isEnabled());
        UiScript refused;
        refused.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &seen));
        refused.Run([] { Felirat->Felbonts2->trigger(); });
        EXPECT_EQ(seen.line1, "Túl kicsi a képernyő felbontása ahhoz,");
        EXPECT_EQ(seen.line2, "hogy átállítsam a program felbontását!");
        EXPECT_EQ(App().ScreenMode, "800x600");
        Expect800Layout();
        return;
    }

    UiScript no;
    no.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &seen));
    no.Run([] { Felirat->Felbonts1->trigger(); });
    EXPECT_EQ(seen.line1, "Biztos át akar térni a 800x600-as programbéli felbontásra?");
    EXPECT_EQ(App().QuestionPurpose, "nem");
    EXPECT_EQ(App().ScreenMode, "1024x768");

    UiScript to800;
    to800.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen));
    to800.Run([] { Felirat->Felbonts1->trigger(); });
    EXPECT_EQ(App().ScreenMode, "800x600");
    EXPECT_FALSE(Felirat->Felbonts1->isEnabled());
    EXPECT_TRUE(Felirat->Felbonts2->isEnabled());
    Expect800Layout();
    EXPECT_EQ(Felirat->frameGeometry().size(), QSize(808, kFullEdition ? 574 : 578));

    UiScript to1024;
    to1024.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &seen));
    to1024.Run([] { Felirat->Felbonts2->trigger(); });
    EXPECT_EQ(seen.line1, "Biztos át akar térni a 1024x768-as programbéli felbontásra?");
    EXPECT_EQ(App().ScreenMode, "1024x768");
    EXPECT_TRUE(Felirat->Felbonts1->isEnabled());
    EXPECT_FALSE(Felirat->Felbonts2->isEnabled());
    Expect1024Layout(kScreenW == 1024 ? 26 : 28);
}

TEST_F(Layouts, TranslationWindowIsCentredInTheLayoutOfTheScreen)
{
    const QString mode = App().ScreenMode;
    if (mode == "kicsi")
        GTEST_SKIP() << "no translation window on this screen";
    ShowMainMenu();
    QRect frame;
    UiScript script;
    const QSize outer = mode == "800x600" ? QSize(681, 565) : QSize(678, 616);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect centred(
        QPoint(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2), outer);
    script.OnModal<TForditas>([&frame, centred](TForditas* window) {
        // A window manager may take a moment to place the window.
        (void)QTest::qWaitFor([&] { return window->frameGeometry() == centred; }, 2000);
        frame = window->frameGeometry();
        Click(window->Bfvissza);
    });
    script.Run([] { Click(FoForm->BitBtn4); });
    EXPECT_EQ(frame, centred);
    if (kScreenW == 800) {
        EXPECT_EQ(frame.x(), 59);
    }
}

// The two windows' expected look in the layout their menu marks.
void ExpectEditorIn800Layout()
{
    Expect800Layout();
    EXPECT_EQ(Felirat->frameGeometry().size(), QSize(808, kFullEdition ? 574 : 578));
    EXPECT_FALSE(Felirat->Felbonts1->isEnabled());
    EXPECT_TRUE(Felirat->Felbonts2->isEnabled());
}

void ExpectTranslationIn(TForditas* window, bool layout1024)
{
    const QSize outer = layout1024 ? QSize(678, 616) : QSize(681, 565);
    // A window manager may take a moment to frame the window.
    (void)QTest::qWaitFor([&] { return window->frameGeometry().size() == outer; }, 2000);
    EXPECT_EQ(window->frameGeometry().size(), outer);
    EXPECT_EQ(window->F.grid->geometry(), layout1024 ? QRect(0, 312, 673, 185) : QRect(0, 288, 673, 159));
    EXPECT_EQ(window->felbonts11->isEnabled(), layout1024);
    EXPECT_EQ(window->felbonts22->isEnabled(), !layout1024);
}

// One program resolution: the layout chosen in one window is the one the
// other opens in, and each window's menu marks the layout it stands in.
TEST_F(Layouts, TheLayoutChosenInOneWindowIsTheOneTheOtherOpensIn)
{
    if (App().ScreenMode != "1024x768")
        GTEST_SKIP() << "only the 1024x768 resolution can be switched";
    ShowMainMenu();
    UiScript script;
    script
        .OnModal<TForditas>([](TForditas* window) {
            ExpectTranslationIn(window, true);
            window->felbonts11->trigger();
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen))
        .OnModal<TForditas>([](TForditas* window) { Click(window->Bfvissza); });
    script.Run([] { Click(FoForm->BitBtn4); });
    ASSERT_EQ(App().ScreenMode, "800x600");

    // The editor opens in the 800x600 layout, its menu marking it.
    UiScript editor;
    editor.OnModal<TKereses>([](TKereses* window) { Click(window->Button1); })
        .OnModal<TFelirat>([](TFelirat* window) {
            (void)QTest::qWaitFor(
                [window] { return window->frameGeometry().size() == QSize(808, kFullEdition ? 574 : 578); }, 2000);
            ExpectEditorIn800Layout();
            // Back to 1024x768 here.
            window->Felbonts2->trigger();
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen))
        .OnModal<TFelirat>([](TFelirat* window) {
            EXPECT_FALSE(window->Felbonts2->isEnabled());
            if constexpr (kFullEdition)
                Click(window->Bvissza);
            else
                Click(window->Bki);
        });
    editor.Run([] { Click(FoForm->BitBtn3); });
    EXPECT_EQ(App().ScreenMode, "1024x768");
    if constexpr (!kFullEdition)
        return; // the text-only editor ends the program when it closes

    // The translation window follows the editor's switch.
    UiScript again;
    again.OnModal<TForditas>([](TForditas* window) {
        ExpectTranslationIn(window, true);
        Click(window->Bfvissza);
    });
    again.Run([] { Click(FoForm->BitBtn4); });
}

TEST_F(Layouts, TooSmallScreenEndsAfterTheProblemBox)
{
    if (App().ScreenMode != "kicsi")
        GTEST_SKIP();
    BoxSeen seen;
    UiScript script;
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &seen));
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(seen.caption, "Probléma!");
    EXPECT_EQ(seen.line1, "A képernyő felbontása túl kicsi!");
    EXPECT_EQ(seen.line2, "Minimum felbontás:800x600");
    EXPECT_TRUE(FoForm->ended());
}

TEST_F(Layouts, MissingEngineFileIsReportedAndEndsTheProgram)
{
    DestroyWindows();
    QTemporaryDir bare;
    qputenv("WINDIR", bare.path().toUtf8());
    QString said;
    UiScript script;
    QString caption;
    QString button;
    script.OnModal<QMessageBox>([&](QMessageBox* box) {
        said = box->text();
        caption = box->windowTitle();
        button = box->button(QMessageBox::Ok)->text();
        box->accept();
    });
    script.Run([] { CreateWindows(); });
    EXPECT_EQ(App().MidasPresent, 0);
    EXPECT_TRUE(said.startsWith("A midas.dll nem lett bemásolva a " + bare.path() + "/System32 könyvtárba!"));
    EXPECT_EQ(caption, "Hiba");
    EXPECT_EQ(button, "OK");
    ShowMainMenu();
    EXPECT_TRUE(FoForm->ended());
}

} // namespace
} // namespace sarvo::test
