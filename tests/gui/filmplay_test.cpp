// The film with the real player at its edges: a film that seems open but
// cannot play, the film's end, and the lines laid over its picture.
#include "filmfixture.h"

#include <QFontMetrics>

namespace sarvo::test {
namespace {

// A film cut short: the player takes it but never tells its length nor
// shows a picture. It did not open: the codec message, no film command, and
// nothing can write the zero clock into a row.
TEST_F(Film, AFilmThatSeemsOpenButCannotPlayGetsTheFailureBox)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    QFile good(avi_);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QFile cut(files_.filePath(QStringLiteral("csonka.avi")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(good.read(6000));
    cut.close();
    InEditor([&](TFelirat* editor) {
        RowTable& table = editor->cds.table;
        const auto rows = [&] {
            QStringList all;
            for (int row = 0; row < table.totalRowCount(); ++row)
                all << table.valueAt(row, kKezdes) + u'-' + table.valueAt(row, kBefejezes);
            return all;
        };
        const QStringList before = rows();
        BoxAnswerer boxes;
        ChooseFilm(QStringLiteral("csonka.avi"));
        Click(editor->Bfilm);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !boxes.seen.isEmpty()
                       && boxes.seen.last().startsWith(QStringLiteral("A filmet nem tudom lejátszani!"));
            },
            kFilmOpenLimitMs + kPatienceMs))
            << boxes.seen.join(u'\n').toStdString();
        const QStringList said = boxes.seen.last().split(QStringLiteral("\r\n"));
        EXPECT_EQ(said.value(1), "Lehet, hogy nincs fent a hozzá való kodek!");
        EXPECT_FALSE(said.value(2).trimmed().isEmpty()) << boxes.seen.last().toStdString();

        for (const char* name : {"Fbezar", "Filminfo", "Feliratshow", "BeKeEr", "BeBeEr"})
            EXPECT_FALSE(Item(editor, name)->isEnabled()) << name;
        for (const char* name : {"Flejatszas", "FilmFelirat"})
            EXPECT_FALSE(qobject_cast<QMenu*>(editor->Component(name))->isEnabled()) << name;
        for (const char* name : {"SBplay", "SBkezdo", "SBbefejezes", "SBkezdbefejez", "SBSub", "SBNonSub"})
            EXPECT_FALSE(Button(editor, name)->isVisible()) << name;
        EXPECT_FALSE(editor->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
        EXPECT_TRUE(FilmSessionOf(*editor->film)->player().url().isEmpty());

        // Every way to take a start or an end from the film leaves the rows.
        table.moveTo(1);
        for (const char* name : {"BeKezdoEr", "BeBefejezoEr", "BeKeEr", "BeBeEr"})
            Item(editor, name)->trigger();
        EXPECT_EQ(rows(), before);
    });
}

// A row past the film's end, sought while the film plays: the film goes to
// its end and waits there, paused; the row sought stays the current row.
// Played to its end, the film waits there too.
TEST_F(Film, TheFilmWaitsAtItsEndAndNeverStartsAgainByItself)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmSession* session = FilmSessionOf(*editor->film);
        FilmPicture* picture = FilmPictureOf(*editor->film);
        auto* timer = editor->findChild<QTimer*>(QStringLiteral("Timer2"));
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->facts().durationKnown; }, kPatienceMs));
        RowTable& table = editor->cds.table;
        table.moveTo(3);
        table.setValue(kKezdes, QStringLiteral("00:00:50,000"));
        table.setValue(kBefejezes, QStringLiteral("00:00:52,000"));
        table.post();
        // The film plays from row 1 on.
        const auto play = [&] {
            DoubleClickRow(editor, 1);
            Click(qobject_cast<QAbstractButton*>(Button(editor, "SBplay")));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return session->player().playing() && timer->isActive() && session->position() > 700; },
                kPatienceMs));
        };
        // At the end, paused, the clock there, row 3 current; and so a while
        // later.
        const auto waitsAtTheEnd = [&](int row) {
            EXPECT_FALSE(timer->isActive());
            for (int look = 0; look < 2; ++look) {
                SCOPED_TRACE(look);
                EXPECT_TRUE(QTest::qWaitFor([&] { return session->position() == 5000; }, kPatienceMs))
                    << session->position();
                EXPECT_FALSE(session->player().playing());
                EXPECT_EQ(table.recNo(), row);
                EXPECT_EQ(editor->IdoFrame->text(), "00:00:05,000 / 00:00:05,000");
                QTest::qWait(1200);
            }
        };
        const struct {
            const char* what;
            std::function<void()> seek;
        } paths[] = {
            {"double click", [&] { DoubleClickRow(editor, 3); }},
            {"double click again", [&] { DoubleClickRow(editor, 3); }},
            {"\"Előre egy sornyit\"",
             [&] {
                 table.moveTo(2);
                 Click(qobject_cast<QAbstractButton*>(Button(editor, "SBelore")));
             }},
        };
        for (const auto& path : paths) {
            SCOPED_TRACE(path.what);
            play();
            path.seek();
            waitsAtTheEnd(3);
            EXPECT_EQ(picture->shownLine(0), "Harmadik");
        }

        // Played to the end from row 2; the pause button leaves it there.
        DoubleClickRow(editor, 2);
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBplay")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, kPatienceMs)) << session->position();
        waitsAtTheEnd(2);
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
        waitsAtTheEnd(2);
        // "Vissza 1mp-et" goes back from the end.
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBvissza1mp")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return session->position() == 4000; }, kPatienceMs)) << session->position();
    });
}

// Every line laid over the film is whole in the player, in both layouts:
// a long line is broken to the player's width, a word too long for it is
// written smaller.
TEST_F(Film, EveryLineOverTheFilmIsWhole)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmPicture* picture = FilmPictureOf(*editor->film);
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
        const QString longLine = QStringLiteral("Ez a sor jóval hosszabb negyvennyolc betűnél, ezért a kis lejátszóban "
                                                "eddig a jobb szélén levágva jelent meg a film fölött");
        const QString longWord = QString(70, u'W');
        const QStringList texts = {longLine + u'|' + longWord,
                                   QStringLiteral("<i>") + longLine + u'|' + longLine + QStringLiteral("</i>")};
        RowTable& table = editor->cds.table;
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            table.moveTo(1);
            table.setValue(kSzoveg, text);
            table.post();
            DoubleClickRow(editor, 1);
            ASSERT_EQ(picture->shownLine(0).isEmpty(), false);
            const OverlayLayout layout = picture->paintedLines();
            ASSERT_FALSE(layout.lines.empty());
            QString letters;
            for (const PaintedLine& label : layout.lines) {
                const QRect box(label.left, label.top, label.width, label.height);
                EXPECT_TRUE(picture->rect().contains(box))
                    << label.text.toStdString() << " lies at " << box.x() << "," << box.y() << " " << box.width() << "x"
                    << box.height() << " in a player of " << picture->width() << "x" << picture->height();
                // The painted letters take no more than their label.
                QFont font(QStringLiteral("MS Sans Serif"));
                font.setPixelSize(layout.pixelSize);
                font.setItalic(label.italic);
                EXPECT_LE(QFontMetrics(font).horizontalAdvance(label.text), label.width);
                letters += label.text;
            }
            const OverlayLines lines = SplitOverlayText(text);
            EXPECT_EQ(letters.remove(u' '), QString(lines[0].text + lines[1].text).remove(u' '));
        }
    });
}

} // namespace
} // namespace sarvo::test

// The media framework and the sound system keep some memory to the end of
// the process: theirs, not the program's (read by the leak checker of the
// sanitizer builds).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgstreamer-1.0.so\nleak:libpulse.so\n";
}
