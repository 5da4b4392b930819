/*
 * Tests the message box that ShowMessageBox, ShowMessage and BoxMessages fill and show: its size
 * rules, where its lines, pictures and buttons sit, how it is shown, how answers and closing
 * rewrite App().QuestionPurpose, how over-wide lines are broken, and how suppressed and nested
 * calls behave. The tests share the global box Kiszoveg, App().SuppressBox, App().QuestionPurpose
 * and SaveAsCloser, so the fixture resets them around each test. A box that is really shown is
 * modal: each test first registers a WhenModalOpens callback that checks the open box and ends by
 * closing it, because the show call returns only after that.
 */
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "whenmodal.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace sarvo {
namespace {

using test::WhenModalOpens;

class MessageBoxTest : public ::testing::Test {
protected:
    // Every test starts from the same App() state, whatever the last one left.
    void SetUp() override { ResetAppState(); }
    // Deleting Kiszoveg makes the next test build a fresh box; SaveAsCloser is cleared because a
    // test may point it at a lambda that captures its own locals by reference, and those are gone
    // after the test.
    void TearDown() override
    {
        delete Kiszoveg;
        Kiszoveg = nullptr;
        SaveAsCloser = nullptr;
        ResetAppState();
    }

    // Fills the box without showing it: SuppressBox keeps it hidden.
    static void FillOnly(MessageKind kind, const QString& line1, const QString& line2, bool ok = true, bool yes = false,
                         bool no = false)
    {
        // With SuppressBox set, ShowMessageBox only fills and lays out the box and returns without
        // showing it, so no modal callback is needed; clearing it afterwards lets later calls show
        // their box.
        App().SuppressBox = true;
        ShowMessageBox(QStringLiteral("Próba"), kind, line1, line2, ok, yes, no);
        App().SuppressBox = false;
    }

    // Measures with the first line label's font, so Kiszoveg must already exist: call FillOnly
    // first.
    static int TextWidth(const QString& text) { return QFontMetrics(Kiszoveg->szoveg->font()).horizontalAdvance(text); }
};

TEST_F(MessageBoxTest, WidthFollowsTheLineWithMoreCharacters)
{
    // decisive is 1 or 2: the line whose pixel width should set the box width.
    struct Case {
        const char* name;
        QString line1;
        QString line2;
        int decisive;
    };
    // The rule these cases pin down: the line with more characters decides, the second wins a tie,
    // and an empty second line leaves the first.
    const Case cases[] = {
        {"short first, long second", QStringLiteral("ab"), QString(30, u'W'), 2},
        {"equal counts, first wider", QString(40, u'W'), QString(40, u'a'), 2},
        {"more characters, fewer pixels", QString(41, u'i'), QString(40, u'W'), 1},
        {"first line alone", QString(40, u'x'), QString(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillOnly(MessageKind::Info, c.line1, c.line2);
        EXPECT_GE(Kiszoveg->szoveg->width(), TextWidth(c.line1)) << "the label shows its whole text";
        EXPECT_GE(Kiszoveg->szoveg2->width(), TextWidth(c.line2));
        const int text = TextWidth(c.decisive == 1 ? c.line1 : c.line2);
        // Width is the deciding line's width plus 100, but at least 330: a 250 px line gives 350,
        // a 200 px line stays at 330.
        EXPECT_EQ(Kiszoveg->frameGeometry().width(), qMax(330, text + 100));
        EXPECT_EQ(Kiszoveg->frameGeometry().height(), 135);
        // Equal minimum and maximum size means the box cannot be resized.
        EXPECT_EQ(Kiszoveg->minimumSize(), Kiszoveg->maximumSize());
        // Bok is centred: at width 330 it is (330 - 75) / 2 = 127, as the next test expects.
        EXPECT_EQ(Kiszoveg->Bok->x(), (Kiszoveg->frameGeometry().width() - 75) / 2);
    }
    // The table's premises, so that each case tells the rules apart.
    EXPECT_GT(TextWidth(QString(30, u'W')) + 100, 330);
    // Equal counts with a wider first line, so case two shows that the tie rule, not pixels, picks
    // the second line.
    EXPECT_GT(TextWidth(QString(40, u'W')), TextWidth(QString(40, u'a')));
    // Keeps the 40-character line above the 330 minimum, so the minimum cannot hide which line
    // decided.
    EXPECT_GT(TextWidth(QString(40, u'a')) + 100, 330);
    // More characters but fewer pixels, so case three shows that the character count decides.
    EXPECT_LT(TextWidth(QString(41, u'i')), TextWidth(QString(40, u'W')));
}

TEST_F(MessageBoxTest, ShortMessageIsMinimumWidthWithOkCentred)
{
    // A one-line message gives the smallest box, 330 by 135, with OK at x 127.
    FillOnly(MessageKind::Info, QStringLiteral("Kész."), QString());
    EXPECT_EQ(Kiszoveg->frameGeometry().size(), QSize(330, 135));
    EXPECT_EQ(Kiszoveg->Bok->geometry(), QRect(127, 74, 75, 25));
    EXPECT_EQ(Kiszoveg->font().pixelSize(), 13);
}

TEST_F(MessageBoxTest, LineTopsAndButtons)
{
    FillOnly(MessageKind::Info, QStringLiteral("Egy sor"), QString());
    // A single line starts at y 20; two lines start at 18 and 36, both 68 px from the left.
    EXPECT_EQ(Kiszoveg->szoveg->pos(), QPoint(68, 20));

    FillOnly(MessageKind::Question, QStringLiteral("A felirat módosítva lett!"), QStringLiteral("Elmenti?"), false,
             true, true);
    EXPECT_EQ(Kiszoveg->szoveg->pos(), QPoint(68, 18));
    EXPECT_EQ(Kiszoveg->szoveg2->pos(), QPoint(68, 36));
    // ok is false, so Bok is hidden and only Bigen and Bmegse show; isVisibleTo asks relative to
    // the box, which itself is never shown here.
    EXPECT_FALSE(Kiszoveg->Bok->isVisibleTo(Kiszoveg));
    EXPECT_TRUE(Kiszoveg->Bigen->isVisibleTo(Kiszoveg));
    EXPECT_TRUE(Kiszoveg->Bmegse->isVisibleTo(Kiszoveg));
    // Bigen lines up with the text at x 68; Bmegse is 92 px further right, its 75 px width plus a
    // 17 px gap.
    EXPECT_EQ(Kiszoveg->Bigen->geometry(), QRect(68, 66, 75, 25));
    EXPECT_EQ(Kiszoveg->Bmegse->geometry(), QRect(160, 66, 75, 25));
    EXPECT_EQ(Kiszoveg->Bigen->text(), QStringLiteral("Igen"));
    EXPECT_EQ(Kiszoveg->Bmegse->text(), QStringLiteral("Nem"));
    EXPECT_EQ(Kiszoveg->windowTitle(), QStringLiteral("Próba"));
}

TEST_F(MessageBoxTest, PictureFollowsTheKind)
{
    struct Case {
        MessageKind kind;
        bool info, question, error;
    };
    // Order matters: the out-of-range kind must follow the Info case, because it keeps whichever
    // picture the last call left.
    const Case cases[] = {
        {MessageKind::Question, false, true, false},
        {MessageKind::Error, false, false, true},
        {MessageKind::Info, true, false, false},
        {static_cast<MessageKind>(7), true, false, false}, // any other kind keeps the last picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        FillOnly(c.kind, QStringLiteral("x"), QString());
        EXPECT_EQ(Kiszoveg->InfoI->isVisibleTo(Kiszoveg), c.info);
        EXPECT_EQ(Kiszoveg->KerdesI->isVisibleTo(Kiszoveg), c.question);
        EXPECT_EQ(Kiszoveg->HibaI->isVisibleTo(Kiszoveg), c.error);
    }
    // All three pictures share one 65 by 65 place, so only the kind's own picture may be visible.
    for (QLabel* sign : {Kiszoveg->InfoI, Kiszoveg->KerdesI, Kiszoveg->HibaI}) {
        EXPECT_EQ(sign->geometry(), QRect(0, 0, 65, 65));
        EXPECT_EQ(sign->pixmap().size(), QSize(65, 65));
    }
}

TEST_F(MessageBoxTest, ShownModalCentredOnTopWithoutTitleButtons)
{
    bool checked = false;
    WhenModalOpens([&](QWidget* modal) {
        EXPECT_EQ(modal, Kiszoveg);
        EXPECT_TRUE(Kiszoveg->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The second line has more characters, so it sets the width; no 330 minimum is applied, so
        // this relies on that line being wider than 230 px.
        const int width = TextWidth(QStringLiteral("Vagy a file értelmezhetetlen típust tartalmaz!")) + 100;
        // Centred on the available screen area, not the whole screen.
        EXPECT_EQ(Kiszoveg->frameGeometry(),
                  QRect((screen.width() - width) / 2, (screen.height() - 135) / 2, width, 135));
        const Qt::WindowFlags flags = Kiszoveg->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(Kiszoveg->palette().color(QPalette::Window), QColor(31, 106, 152));
        EXPECT_EQ(Kiszoveg->szoveg->palette().color(QPalette::WindowText), QColor(Qt::white));
        // A message with only OK gives OK the focus, so Enter presses it.
        EXPECT_EQ(Kiszoveg->focusWidget(), Kiszoveg->Bok);
        checked = true;
        // Clicking OK closes the box and lets showMessage return.
        QTest::mouseClick(Kiszoveg->Bok, Qt::LeftButton);
    });
    App().QuestionPurpose = QStringLiteral("felbontas");
    // BoxMessages passes a Message on to the same global box.
    BoxMessages sink;
    sink.showMessage(Message{QStringLiteral("Hiba"), MessageKind::Error, QStringLiteral("Hiba a file-ban!"),
                             QStringLiteral("Vagy a file értelmezhetetlen típust tartalmaz!")});
    EXPECT_TRUE(checked);
    EXPECT_FALSE(Kiszoveg->isVisible());
    // A message leaves the question purpose as it was.
    EXPECT_EQ(App().QuestionPurpose, QStringLiteral("felbontas"));
    EXPECT_EQ(Kiszoveg->windowTitle(), QStringLiteral("Hiba"));
}

enum class Answer { Yes, No };
enum class Way { Mouse, Keys };

// Asks a question with a purpose and answers it; returns the purpose afterwards.
QString Ask(const QString& purpose, Answer answer, Way way)
{
    App().QuestionPurpose = purpose;
    WhenModalOpens([answer, way](QWidget* modal) {
        auto* box = qobject_cast<TKiszoveg*>(modal);
        ASSERT_NE(box, nullptr);
        // A question focuses Bigen, so Return means yes.
        EXPECT_EQ(box->focusWidget(), box->Bigen);
        // Set here so the caller can check that any answer resets SuppressBox to false.
        App().SuppressBox = true; // whichever answer comes clears it
        QPushButton* button = answer == Answer::Yes ? box->Bigen : box->Bmegse;
        if (way == Way::Mouse)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(box->focusWidget(), answer == Answer::Yes ? Qt::Key_Return : Qt::Key_Escape);
    });
    ShowMessageBox(QStringLiteral("Kérdés"), MessageKind::Question, QStringLiteral("Felülírjam?"), QString(), false,
                   true, true);
    return App().QuestionPurpose;
}

TEST_F(MessageBoxTest, AnswersTurnThePurposeIntoTheAnswer)
{
    struct Case {
        const char* purpose;
        const char* yes;
        const char* no;
    };
    // Each row is a purpose and what yes and no turn it into: mentes2 becomes mentes3 on yes and
    // stays on no; a purpose without a rule, even empty, stays unchanged.
    const Case cases[] = {
        {"semmit", "igen", "nem"},         {"felulir", "igen", "nem"},     {"felbontas", "igen", "nem"},
        {"mentes2", "mentes3", "mentes2"}, {"valami", "valami", "valami"}, {"", "", ""},
    };
    int closes = 0;
    // Counts how often answering calls SaveAsCloser.
    SaveAsCloser = [&closes] { ++closes; };
    for (const Case& c : cases) {
        for (Way way : {Way::Mouse, Way::Keys}) {
            SCOPED_TRACE(std::string(c.purpose) + (way == Way::Mouse ? " mouse" : " keys"));
            const int closesBefore = closes;
            EXPECT_EQ(Ask(QString::fromUtf8(c.purpose), Answer::Yes, way), QString::fromUtf8(c.yes));
            EXPECT_FALSE(App().SuppressBox);
            // Only a yes to felulir calls SaveAsCloser, once.
            EXPECT_EQ(closes - closesBefore, std::string(c.purpose) == "felulir" ? 1 : 0);
            EXPECT_EQ(Ask(QString::fromUtf8(c.purpose), Answer::No, way), QString::fromUtf8(c.no));
            EXPECT_FALSE(App().SuppressBox);
            // The no answer adds no call, so the count since the yes is still the same.
            EXPECT_EQ(closes - closesBefore, std::string(c.purpose) == "felulir" ? 1 : 0);
            EXPECT_FALSE(Kiszoveg->isVisible());
        }
    }
}

// A message has no button for Escape, so Escape leaves it open and only Enter closes it; steps
// shows the callback got past the Escape.
TEST_F(MessageBoxTest, MessageKeysEnterClosesEscDoesNot)
{
    int steps = 0;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<TKiszoveg*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible()) << "Esc has no button to press in a message";
        ++steps;
        QTest::keyClick(box->focusWidget(), Qt::Key_Enter);
    });
    App().QuestionPurpose = QStringLiteral("semmit");
    ShowMessage(Message{QStringLiteral("Info"), MessageKind::Info, QStringLiteral("A file-t elmentettem!"), {}});
    EXPECT_EQ(steps, 1);
    // Closing a message does not rewrite the purpose.
    EXPECT_EQ(App().QuestionPurpose, QStringLiteral("semmit"));
}

// A question closed without a button (the window manager's close, Alt+F4)
// is cancelled: the close question's caller stays open, every other question
// takes the answer that changes nothing. A message keeps the purpose.
TEST_F(MessageBoxTest, ClosingWithoutAButtonCancelsTheQuestion)
{
    // question false shows only OK; after is the purpose expected once the box is closed.
    struct Case {
        const char* purpose;
        bool question;
        const char* after;
    } cases[] = {
        {"mentes2", true, "megse"},    {"felulir", true, "nem"},   {"semmit", true, "nem"},
        {"felbontas", true, "nem"},    {"valami", true, "valami"}, {"felbontas", false, "felbontas"},
        {"mentes2", false, "mentes2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.purpose) + (c.question ? " question" : " message"));
        App().QuestionPurpose = QString::fromUtf8(c.purpose);
        // Each case starts unsuppressed so its box is really shown and its callback runs.
        App().SuppressBox = false;
        WhenModalOpens([](QWidget* modal) {
            App().SuppressBox = true; // closing clears it like an answer
            // Closes the window directly, with no button pressed.
            modal->close();
        });
        ShowMessageBox(QStringLiteral("Kérdés"), MessageKind::Question, QStringLiteral("Átváltsam?"), QString(),
                       !c.question, c.question, c.question);
        EXPECT_FALSE(Kiszoveg->isVisible());
        EXPECT_EQ(App().QuestionPurpose, QString::fromUtf8(c.after));
    }
}

// A line wider than the screen (a long file name, a long line of a file) is
// broken into lines: the box stays on the screen with every character of
// the message and its buttons.
TEST_F(MessageBoxTest, ALineWiderThanTheScreenIsBrokenIntoLines)
{
    // Names and lines long enough that one line plus the 100 px margin cannot fit on the screen.
    const QString longName = QString(240, u'x') + QStringLiteral(".srt");
    const QString longLine = QStringLiteral("Hiba a sorban: ") + QString(285, u'W');
    struct Case {
        const char* name;
        QString line1, line2;
        bool question;
    } cases[] = {
        {"a long file name", QStringLiteral("Írásvédett a következő file: ") + longName,
         QStringLiteral("A kért mentés nem sikerült!"), false},
        {"a long second line", QStringLiteral("Hiba a file-ban!"), longLine, false},
        {"a question", QStringLiteral("A következő file-t felülírjam: ") + longName, QStringLiteral("Felülírjam?"),
         true},
        {"a sentence", QString(60, u' ').replace(u' ', QStringLiteral("szó ")).trimmed(), QString(), false},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    FillOnly(MessageKind::Info, QStringLiteral("x"), QString()); // the box, for its font
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks that premise for the line that would decide the width, so each case would leave
        // the screen without line breaking.
        ASSERT_GT(TextWidth(c.line1.size() > c.line2.size() ? c.line1 : c.line2) + 100, screen.width());
        bool shown = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* box = static_cast<TKiszoveg*>(modal);
            shown = true;
            // Under a window manager the frame settles once it is known.
            EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(box->frameGeometry()); }, 10000))
                << "the box is on the screen: frame " << box->frameGeometry().x() << "," << box->frameGeometry().y()
                << " " << box->frameGeometry().width() << "x" << box->frameGeometry().height() << " on "
                << screen.width() << "x" << screen.height();
            // The labels and the shown buttons must lie inside the box; for a message Bok is
            // simply checked twice.
            for (QWidget* part : {static_cast<QWidget*>(box->szoveg), static_cast<QWidget*>(box->szoveg2),
                                  static_cast<QWidget*>(c.question ? box->Bigen : box->Bok),
                                  static_cast<QWidget*>(c.question ? box->Bmegse : box->Bok)}) {
                EXPECT_TRUE(box->rect().contains(part->geometry())) << part->objectName().toStdString();
            }
            QWidget* button = c.question ? box->Bigen : box->Bok;
            // The first line's text ends above the buttons, and with a second line the two labels
            // do not overlap.
            EXPECT_LE(box->szoveg->geometry().bottom(), button->y());
            if (!c.line2.isEmpty()) {
                EXPECT_LE(box->szoveg->geometry().bottom(), box->szoveg2->y());
                EXPECT_LE(box->szoveg2->geometry().bottom(), button->y());
            }
            // Every character is there, only broken into lines.
            EXPECT_EQ(box->szoveg->text().remove(u'\n').remove(u' '), QString(c.line1).remove(u' '));
            EXPECT_EQ(box->szoveg2->text().remove(u'\n').remove(u' '), QString(c.line2).remove(u' '));
            // Closes with the button that changes nothing, Bmegse for a question.
            QTest::mouseClick(c.question ? box->Bmegse : box->Bok, Qt::LeftButton);
        });
        ShowMessageBox(QStringLiteral("Hiba"), MessageKind::Error, c.line1, c.line2, !c.question, c.question,
                       c.question);
        EXPECT_TRUE(shown);
    }
    // A short message after a long one has the box's own size again. (Under
    // a window manager a box shown again keeps its frame outside the size
    // asked for, whatever its message: only the client area is checked there.)
    QSize shortSize;
    // After the long messages, a short one must go back to the one-line layout: Bok at x 127 and
    // the text at (68, 20).
    WhenModalOpens([&](QWidget* modal) {
        shortSize = modal->frameGeometry().size();
        EXPECT_EQ(Kiszoveg->Bok->geometry(), QRect(127, 74, 75, 25));
        EXPECT_EQ(Kiszoveg->szoveg->pos(), QPoint(68, 20));
        QTest::mouseClick(Kiszoveg->Bok, Qt::LeftButton);
    });
    ShowMessage(Message{QStringLiteral("Info"), MessageKind::Info, QStringLiteral("Kész."), {}});
    // The frame size is compared only on the offscreen platform, where no window manager keeps the
    // earlier frame.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        EXPECT_EQ(shortSize, QSize(330, 135));
    }
}

// A suppressed call fills the box but neither shows it nor clears SuppressBox or the purpose.
TEST_F(MessageBoxTest, SuppressedBoxOnlyFillsAndReturns)
{
    App().SuppressBox = true;
    App().QuestionPurpose = QStringLiteral("felulir");
    ShowMessageBox(QStringLiteral("Eltérés!"), MessageKind::Error,
                   QStringLiteral("A file neve nem egyezik meg a típussal!"),
                   QStringLiteral("Következmény: filenév bekérés"), true, false, false);
    // The suppressed call must still have created the box.
    ASSERT_NE(Kiszoveg, nullptr);
    EXPECT_FALSE(Kiszoveg->isVisible());
    EXPECT_EQ(Kiszoveg->windowTitle(), QStringLiteral("Eltérés!"));
    EXPECT_EQ(Kiszoveg->szoveg2->text(), QStringLiteral("Következmény: filenév bekérés"));
    EXPECT_TRUE(App().SuppressBox);
    EXPECT_EQ(App().QuestionPurpose, QStringLiteral("felulir"));
}

// Showing a box while another is open must give a new box and leave the open one's text alone.
TEST_F(MessageBoxTest, MessageDuringAnOpenBoxGetsABoxOfItsOwn)
{
    QString innerTitle;
    WhenModalOpens([&](QWidget* outer) {
        // The inner callback is registered before the inner show call so that it catches the inner
        // box, not the outer one.
        WhenModalOpens([&, outer](QWidget* inner) {
            EXPECT_NE(inner, outer);
            EXPECT_EQ(static_cast<TKiszoveg*>(outer)->szoveg->text(), QStringLiteral("Külső"));
            innerTitle = inner->windowTitle();
            QTest::mouseClick(static_cast<TKiszoveg*>(inner)->Bok, Qt::LeftButton);
        });
        ShowMessageBox(QStringLiteral("Belső"), MessageKind::Info, QStringLiteral("Belső"), QString(), true, false,
                       false);
        // Only after the inner box has closed is the outer box closed.
        QTest::mouseClick(static_cast<TKiszoveg*>(outer)->Bok, Qt::LeftButton);
    });
    ShowMessageBox(QStringLiteral("Külső"), MessageKind::Info, QStringLiteral("Külső"), QString(), true, false, false);
    EXPECT_EQ(innerTitle, QStringLiteral("Belső"));
    // After both boxes close, Kiszoveg is no longer visible.
    EXPECT_FALSE(Kiszoveg->isVisible());
}

} // namespace
} // namespace sarvo
