/*
 * Tests of the program's list window (Hibaki), the "Info" window, the description (Leiras) and the
 * version notes (Verzioinfo), reached through their global pointers: captions, fonts, geometry,
 * centring on the screen and the ways each one closes. Most tests open a window through its Show
 * function inside ClosedBy. ClosedBy hooks WhenModalOpens so that the test's checks run while the
 * window is open. It then reports whether the window had closed and no modal widget was left by
 * the time the Show function returned. TearDown deletes all four windows after each test, so every
 * test builds its own.
 */
#include "shell/changelist.h"
#include "shell/listwindows.h"
#include "whenmodal.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>

namespace sarvo {
namespace {

using test::WhenModalOpens;

// Takes the pointer by reference so the global itself is reset to null, not a copy of it.
template <typename Window> void Drop(Window*& window)
{
    delete window;
    window = nullptr;
}

class ListWindowsTest : public ::testing::Test {
protected:
    // Deleting and nulling all four globals here means a window built by one test, such as Info or
    // Leiras, is never reused by the next.
    void TearDown() override
    {
        Drop(Hibaki);
        Drop(Info);
        Drop(Leiras);
        Drop(Verzioinfo);
    }
};

// Integer division rounds down. For example, a 1024x768 area and a 595x653 frame give 214,57. The
// offsets are counted from 0,0, and the available area's own x and y are not added.
QRect CentredOuter(int width, int height)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    return {(screen.width() - width) / 2, (screen.height() - height) / 2, width, height};
}

// A window whose client area is client, with whatever frame goes round it,
// stands in the middle of the screen.
void ExpectCentredWithClient(const QWidget* window, QSize client)
{
    // Only the client size is fixed. The frame is checked against a centred rectangle of its own
    // size, so any frame thickness the window manager draws passes.
    EXPECT_EQ(window->size(), client);
    const QRect frame = window->frameGeometry();
    EXPECT_EQ(frame, CentredOuter(frame.width(), frame.height()));
}

// Shows a window through show(), runs the action while it is open and
// reports whether the window closed by the time show() returned.
bool ClosedBy(const std::function<void()>& show, const std::function<void(QWidget*)>& action)
{
    // Set only after the action has run, so a window that never opened makes ClosedBy fail.
    bool ran = false;
    QWidget* opened = nullptr;
    WhenModalOpens([&](QWidget* modal) {
        opened = modal;
        action(modal);
        ran = true;
        // If the action left the window open, it is closed on the next event loop turn, after the
        // hook returns, so that show() can come back instead of blocking the test.
        if (modal->isVisible())
            QTimer::singleShot(0, modal, [modal] { modal->close(); });
    });
    show();
    EXPECT_TRUE(ran);
    // All three must hold: the action ran, the window is hidden, and no other modal widget is
    // still active.
    return ran && opened != nullptr && !opened->isVisible() && !QApplication::activeModalWidget();
}

TEST_F(ListWindowsTest, ListWindowCaptionAndLabelsPerUse)
{
    // Each use gives its own caption. Only ReadProblems shows the two explanatory labels.
    struct Case {
        ListUse use;
        const char* caption;
        bool labels;
    };
    const Case cases[] = {
        {ListUse::Changes, "A módosítás végeredménye", false},
        {ListUse::ReadProblems, "Hibák észelelése", true},
        {ListUse::SearchReplace, "Keresés és csere végeredménye", false},
        {ListUse::Overlap, "Az átfedés vizsgálatának eredménye", false},
    };
    // The empty first entry still counts as a row, which is why three rows are expected below.
    const QStringList entries{QString(), QStringLiteral("Melyik sorban volt: 3"), QStringLiteral("Régi: ő")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        PrepareList(c.use, entries);
        EXPECT_EQ(Hibaki->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(Hibaki->Label1->isVisibleTo(Hibaki), c.labels);
        EXPECT_EQ(Hibaki->Label2->isVisibleTo(Hibaki), c.labels);
        // Every case fills the same three entries, so a count above 3 would mean the earlier
        // entries were kept.
        ASSERT_EQ(Hibaki->LBhiba->model()->rowCount(), 3) << "each fill replaces the previous entries";
        EXPECT_EQ(Hibaki->LBhiba->model()->index(2, 0).data().toString(), QStringLiteral("Régi: ő"));
    }
    // The label texts and positions are checked once, after the loop. The last fill is Overlap, so
    // the labels are hidden but still laid out.
    EXPECT_EQ(Hibaki->Label1->text(), QStringLiteral("A következő hibákat észlelte a program a file beolvasásakor:"));
    EXPECT_EQ(Hibaki->Label1->pos(), QPoint(76, 8));
    EXPECT_EQ(Hibaki->Label1->font().pixelSize(), 16);
    EXPECT_EQ(Hibaki->Label2->pos(), QPoint(92, 32));
    EXPECT_EQ(Hibaki->Label2->font().pixelSize(), 13);
    EXPECT_EQ(Hibaki->LBhiba->geometry(), QRect(0, 56, 585, 529));
    EXPECT_EQ(Hibaki->Button1->geometry(), QRect(260, 592, 75, 25));
}

TEST_F(ListWindowsTest, ListWindowShowsFixedCentredAndBezarCloses)
{
    EXPECT_TRUE(ClosedBy([] { ShowList(ListUse::ReadProblems, {QStringLiteral("hiba")}); },
                         [](QWidget* modal) {
                             EXPECT_EQ(modal, Hibaki);
                             // The outer frame is 595x653. Equal minimum and maximum sizes make
                             // the window fixed, and without a close button the Bezár button is
                             // the way out.
                             EXPECT_EQ(modal->frameGeometry(), CentredOuter(595, 653));
                             EXPECT_EQ(modal->minimumSize(), modal->maximumSize());
                             EXPECT_FALSE(modal->windowFlags().testFlag(Qt::WindowCloseButtonHint));
                             EXPECT_EQ(modal->palette().color(QPalette::Window), QColor(31, 106, 152));
                             EXPECT_EQ(Hibaki->Button1->text(), QStringLiteral("Bezár"));
                             QTest::mouseClick(Hibaki->Button1, Qt::LeftButton);
                         }));
}

TEST_F(ListWindowsTest, ListShowsTheProgramsChangeListAsItGrows)
{
    // The change list belongs to the program and outlives a test, so it is emptied before and
    // after to keep counts independent.
    ProgramChangeList().clear();
    AddListEntry(u"kri", 4, QStringLiteral("Szöveg"));
    EXPECT_TRUE(ClosedBy([] { ShowList(ListUse::Changes); },
                         [](QWidget*) {
                             QAbstractItemModel* model = Hibaki->LBhiba->model();
                             // The view shows the program's list model itself rather than a copy.
                             // That is why the append below is seen at once as a fourth row.
                             EXPECT_EQ(model, &ProgramChangeList());
                             EXPECT_TRUE(Hibaki->LBhiba->uniformItemSizes());
                             // Only one AddListEntry call was made, but three rows are expected,
                             // per the message "showing keeps what the list holds".
                             ASSERT_EQ(model->rowCount(), 3) << "showing keeps what the list holds";
                             EXPECT_EQ(model->index(2, 0).data().toString(), QStringLiteral("Kritikus sor: Szöveg"));
                             EXPECT_EQ(Hibaki->windowTitle(), QStringLiteral("A módosítás végeredménye"));
                             EXPECT_FALSE(Hibaki->Label1->isVisibleTo(Hibaki));
                             ProgramChangeList().append(QStringLiteral("új sor"));
                             EXPECT_EQ(model->rowCount(), 4);
                             QTest::mouseClick(Hibaki->Button1, Qt::LeftButton);
                         }));
    ProgramChangeList().clear();
}

// The rows of the picture that hold ink: pixels darker than the light
// background the list draws its lines on.
QList<int> InkRows(const QImage& picture, const QRect& line)
{
    // Collects one offset per pixel row of the line rectangle that holds at least one pixel with
    // gray below 160. The offset is counted from the line's top, so a line of height h yields
    // values from 0 to h-1.
    QList<int> rows;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 160) {
                rows << y - line.top();
                break;
            }
        }
    }
    return rows;
}

// Every line of the list is tall enough for the accents of the capitals and
// the tails of g, j and y: no line's ink touches its line's top or bottom.
TEST_F(ListWindowsTest, ListLinesShowAccentsAndTailsWhole)
{
    const QStringList entries{QStringLiteral("Átfedés"), QStringLiteral("ŐŰÁÉÍÓÚ Ő Ű"), QStringLiteral("gyj Ügy jég"),
                              QStringLiteral("Sor száma: 12      Érték: Új")};
    EXPECT_TRUE(ClosedBy([&] { ShowList(ListUse::Overlap, entries); },
                         [&](QWidget*) {
                             QListView* list = Hibaki->LBhiba;
                             // Clearing the selection and current index removes highlighting that
                             // would otherwise be counted as ink. The short wait lets the view
                             // repaint before it is grabbed.
                             list->clearSelection();
                             list->setCurrentIndex({});
                             QTest::qWait(5);
                             const QImage picture = list->viewport()->grab().toImage();
                             for (int row = 0; row < entries.size(); ++row) {
                                 const QRect line = list->visualRect(list->model()->index(row, 0));
                                 const QList<int> ink = InkRows(picture, line);
                                 ASSERT_FALSE(ink.isEmpty()) << entries[row].toStdString();
                                 // Ink in offset 0 would mean an accent touches the line's top
                                 // edge.
                                 EXPECT_GT(ink.first(), 0)
                                     << entries[row].toStdString() << " in " << line.height() << " px";
                                 // Ink in offset height-1 would mean a tail of g, j or y touches
                                 // the line's bottom edge.
                                 EXPECT_LT(ink.last(), line.height() - 1)
                                     << entries[row].toStdString() << " in " << line.height() << " px";
                             }
                             QTest::mouseClick(Hibaki->Button1, Qt::LeftButton);
                         }));
    ProgramChangeList().clear();
}

TEST_F(ListWindowsTest, InfoShowsTheEditionsVersion)
{
#ifdef SARVO_FULL_EDITION
    // The full edition and the text-only edition show different version and year strings.
    const QString version = QStringLiteral("Verziószám: 6.784");
    const QString year = QStringLiteral("Készült: 2006");
#else
    const QString version = QStringLiteral("Verziószám: 6.784 TX");
    const QString year = QStringLiteral("Készült: 2007");
#endif
    Info = new TInfo;
    EXPECT_EQ(Info->windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(Info->Lverzio->text(), version);
    QStringList texts;
    // Every label under the picture is searched, since the year and the name are not named members
    // of the window.
    for (const QLabel* label : Info->PInfo->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(year));
    EXPECT_TRUE(texts.contains(QStringLiteral("Sarvo")));
    EXPECT_EQ(Info->PInfo->geometry(), QRect(0, 0, 586, 473));
    EXPECT_EQ(Info->PInfo->pixmap().size(), QSize(586, 473));
    EXPECT_EQ(Info->Button1->geometry(), QRect(528, 260, 33, 25));
    EXPECT_EQ(Info->Button1->text(), QStringLiteral("OK"));
    const QLabel* name = Info->PInfo->findChild<QLabel*>(QStringLiteral("Lnev"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->font().pixelSize(), 48);
    EXPECT_TRUE(name->font().bold());
}

TEST_F(ListWindowsTest, InfoClosesByOkEscAndPictureClick)
{
    // Four ways to close the window: the OK button, Esc, and clicks on two different points of the
    // picture, the last one over the name label.
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget*) { QTest::mouseClick(Info->Button1, Qt::LeftButton); },
        [](QWidget*) {
            // Esc is sent to Button1, so the test first checks that Button1 holds the focus.
            EXPECT_EQ(Info->focusWidget(), Info->Button1);
            QTest::keyClick(Info->Button1, Qt::Key_Escape);
        },
        [](QWidget*) { QTest::mouseClick(Info->PInfo, Qt::LeftButton, {}, QPoint(300, 420)); },
        [](QWidget*) { QTest::mouseClick(Info->PInfo, Qt::LeftButton, {}, QPoint(60, 50)); }, // over "Sarvo"
    };
    int index = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(index++);
        EXPECT_TRUE(ClosedBy(ShowInfo, [&](QWidget* modal) {
            // The client area is the picture's own 586x473 size.
            ExpectCentredWithClient(modal, QSize(586, 473)); // the picture's size
            way(modal);
        }));
    }
}

TEST_F(ListWindowsTest, DescriptionSwallowsTypingAndEscCloses)
{
    Leiras = new TLeiras;
    EXPECT_EQ(Leiras->windowTitle(), QStringLiteral("Leírás"));
    EXPECT_EQ(Leiras->Memo1->geometry(), QRect(48, 24, 425, 353));
    EXPECT_EQ(Leiras->Memo1->font().pixelSize(), 16);
    EXPECT_EQ(Leiras->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Leiras->Bleiras->geometry(), QRect(216, 408, 75, 25));
    EXPECT_EQ(Leiras->Bleiras->text(), QStringLiteral("Bezárás"));
    const QString text = Leiras->Memo1->toPlainText();
    EXPECT_FALSE(text.isEmpty());

    // Typing, the two accented letters, Backspace, Delete, Return and Ctrl+V must all leave the
    // memo text unchanged and the window still open. Only Esc then closes it.
    EXPECT_TRUE(ClosedBy(ShowLeiras, [&](QWidget* modal) {
        EXPECT_EQ(modal->frameGeometry(), CentredOuter(525, 484));
        QPlainTextEdit* memo = Leiras->Memo1;
        memo->setFocus();
        QTest::keyClicks(memo, "abc 123");
        // These letters are delivered as text on a key event with no key code.
        for (const QString& ch : {QStringLiteral("ő"), QStringLiteral("Ű")})
            QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, ch, {});
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText(), text);
        EXPECT_TRUE(modal->isVisible());
        QTest::keyClick(memo, Qt::Key_Escape);
    }));
    // Both the button click and Esc on the button close the window, each in a fresh ClosedBy run.
    EXPECT_TRUE(ClosedBy(ShowLeiras, [](QWidget*) { QTest::mouseClick(Leiras->Bleiras, Qt::LeftButton); }));
    EXPECT_TRUE(ClosedBy(ShowLeiras, [](QWidget*) { QTest::keyClick(Leiras->Bleiras, Qt::Key_Escape); }));
}

TEST_F(ListWindowsTest, VersionNotesNewestFirstResizableClosedByTitleBar)
{
    // Unlike the fixed list window, the version notes can be resized (minimum and maximum sizes
    // differ) and have a title-bar close button. The action closes the window itself.
    EXPECT_TRUE(ClosedBy(ShowVerzioinfo, [](QWidget* modal) {
        EXPECT_EQ(modal, Verzioinfo);
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Verzióinformáció"));
        ExpectCentredWithClient(modal, QSize(241, 281)); // the notes' size
        EXPECT_NE(modal->minimumSize(), modal->maximumSize());
        EXPECT_TRUE(modal->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(Verzioinfo->Memo1->geometry(), QRect(0, 0, 241, 281));
        EXPECT_TRUE(Verzioinfo->Memo1->isReadOnly());
        // Starting with "v6.783" followed by a newline shows the newest version's notes come
        // first.
        EXPECT_TRUE(Verzioinfo->Memo1->toPlainText().startsWith(QStringLiteral("v6.783\n")));
        modal->close();
    }));
}

} // namespace
} // namespace sarvo
