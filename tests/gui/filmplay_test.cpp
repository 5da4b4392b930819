// The film with the real player at its edges: a film that seems open but
// cannot play, the film's end, and the lines laid over its picture.
#include "filmfixture.h"

#include <QFontMetrics>
#include <QLineEdit>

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
        // The player said at once that the film holds no picture: the wait
        // ended then, not at the end of the open limit.
        EXPECT_EQ(said.value(2), "A lejátszó sem a film hosszát, sem a képét nem találta.");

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

// Every kind of file that holds no film the player can show gets the
// failure box as soon as the player has said so, with its words, not at
// the end of the open limit: a file with sound only, an empty file, a text.
TEST_F(Film, EveryFilmThatCannotPlayIsToldAsSoonAsThePlayerKnows)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    const QString sound = files_.filePath(QStringLiteral("hang.avi"));
    QProcess make;
    make.start(
        QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
        {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-c:a", "pcm_s16le", sound});
    ASSERT_TRUE(make.waitForFinished(30000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(files_.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const struct {
        const char* what;
        QString path;
        const char* said; // the start of the box's third line
    } films[] = {
        {"sound only", sound, "A lejátszó nem talált képet a filmben."},
        {"an empty file", write("ures.avi", {}), "A lejátszó hibaüzenete: "},
        {"a text", write("szoveg.avi", QByteArray(4096, '\x17')), "A lejátszó hibaüzenete: "},
    };
    InEditor([&](TFelirat* editor) {
        Item(editor, "Fshow")->trigger();
        for (const auto& film : films) {
            SCOPED_TRACE(film.what);
            QString said;
            ReadMessage(&said);
            OpenFilmFile(*editor->film, film.path);
            const QStringList lines = said.split(QStringLiteral("\r\n"));
            EXPECT_EQ(lines.value(0), "A filmet nem tudom lejátszani!");
            EXPECT_TRUE(lines.value(2).startsWith(QString::fromUtf8(film.said))) << said.toStdString();
            EXPECT_FALSE(lines.value(2).contains(QStringLiteral("másodperc"))) << said.toStdString();
            EXPECT_FALSE(Item(editor, "Filminfo")->isEnabled());
            EXPECT_FALSE(Button(editor, "SBplay")->isVisible());
            EXPECT_TRUE(FilmSessionOf(*editor->film)->player().url().isEmpty());
        }
    });
}

// While the player opens a film, the editor is the user's: the film panel
// says that the program waits, under a busy cursor, the film open before is
// gone with its picture, buttons and clock, and a click in the grid moves
// the row. The wait ends when the player has said its last word.
TEST_F(Film, AFilmBeingOpenedLeavesTheEditorInTheUsersHands)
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
        FilmPicture* picture = FilmPictureOf(*editor->film);
        FilmSession* session = FilmSessionOf(*editor->film);
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return picture->showsFrame() && session->facts().durationKnown; }, kPatienceMs));
        auto* timer = editor->findChild<QTimer*>(QStringLiteral("Timer2"));
        editor->cds.table.moveTo(1);

        // Right after "Film megnyitása", before the player has said a word.
        bool looked = false;
        BoxAnswerer boxes;
        QTimer::singleShot(10, [&] {
            auto* window = qobject_cast<TAviKi*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            ClickLine(window->filelistbox2, QStringLiteral("csonka.avi"));
            Click(window->BopenFilm);
            looked = true;
            EXPECT_TRUE(session->opening());
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), editor) << "nothing blocks the editor";
            EXPECT_EQ(editor->cursor().shape(), Qt::BusyCursor);
            EXPECT_EQ(picture->notice(), "A film betöltése folyamatban…");
            EXPECT_FALSE(picture->showsFrame()) << "the film open before is not drawn as if it played";
            for (const char* name : {"SBplay", "SBkezdo", "SBbefejezes", "SBSub"})
                EXPECT_FALSE(Button(editor, name)->isVisible()) << name;
            EXPECT_FALSE(Item(editor, "Filminfo")->isEnabled());
            EXPECT_FALSE(timer->isActive());
            EXPECT_EQ(editor->IdoFrame->text(), "00:00:00,000 / 00:00:00,000");
            if (const QString shots = qEnvironmentVariable("SARVO_SHOT_DIR"); !shots.isEmpty())
                editor->grab().save(shots + QStringLiteral("/film-opening-") + App().ScreenMode
                                    + QStringLiteral(".png"));
            // The grid takes a click.
            QTableView* grid = editor->racs;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(editor->ds->index(2, 3)).center());
            EXPECT_EQ(editor->cds.table.recNo(), 3);
        });
        Click(editor->Bfilm);
        ASSERT_TRUE(looked);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.isEmpty(); }, kFilmOpenLimitMs + kPatienceMs));
        EXPECT_TRUE(boxes.seen.last().startsWith(QStringLiteral("A filmet nem tudom lejátszani!")))
            << boxes.seen.last().toStdString();
        EXPECT_FALSE(session->opening());
        EXPECT_NE(editor->cursor().shape(), Qt::BusyCursor);
        EXPECT_TRUE(picture->notice().isEmpty());
        EXPECT_EQ(editor->cds.table.recNo(), 3);

        // "Vissza a főmenübe" stops the film, also one being opened: its
        // wait ends with no box.
        boxes.seen.clear();
        OpenFilm(editor);
        ASSERT_TRUE(session->opening());
        editor->film->stop();
        EXPECT_FALSE(session->opening());
        EXPECT_TRUE(session->player().url().isEmpty());
        EXPECT_TRUE(picture->notice().isEmpty());
        EXPECT_NE(editor->cursor().shape(), Qt::BusyCursor);
        QTest::qWait(300);
        EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(u'\n').toStdString();
        EXPECT_FALSE(Item(editor, "Filminfo")->isEnabled());

        // The panel hidden while the film opens stays hidden: the film plays
        // behind it without its clock and lines, as after a hiding.
        OpenFilm(editor);
        ASSERT_TRUE(session->opening());
        Item(editor, "Fshow")->trigger();
        ASSERT_FALSE(picture->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Item(editor, "Filminfo")->isEnabled(); }, kPatienceMs));
        EXPECT_FALSE(picture->isVisible());
        EXPECT_FALSE(Item(editor, "Fshow")->isChecked());
        EXPECT_FALSE(timer->isActive());
        EXPECT_FALSE(Button(editor, "SBSub")->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return session->player().playing(); }, kPatienceMs));
        EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(u'\n').toStdString();
    });
}

// A film being opened when the editor closes goes with it: nothing comes up
// over the main menu, and the player is empty.
TEST_F(Film, AFilmBeingOpenedGoesWithTheEditor)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    FilmSession* session = nullptr;
    BoxAnswerer boxes;
    InEditor([&](TFelirat* editor) {
        session = FilmSessionOf(*editor->film);
        Item(editor, "Fshow")->trigger();
        OpenFilm(editor);
        ASSERT_TRUE(session->opening());
    });
    ASSERT_NE(session, nullptr);
    QTest::qWait(500);
    EXPECT_FALSE(session->opening());
    EXPECT_TRUE(session->player().url().isEmpty());
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(u'\n').toStdString();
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
                // The picture is the film's last.
                auto& player = dynamic_cast<QtFilmPlayer&>(session->player());
                EXPECT_TRUE(QTest::qWaitFor([&] { return player.pictureMs() >= 4900; }, kPatienceMs))
                    << player.pictureMs();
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
            // Row 3 lies past the film: nothing is due at its end.
            EXPECT_EQ(picture->shownLine(0), "");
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

// A row past the film's end, sought while the film plays at its start: the
// film stands at its end, its last picture shown, the clock at the end, the
// lines showing what is due there (the row holding the end, not the row
// sought), and the row sought stays the user's: "Lejátszás" and the play
// button, which play nothing there, move no row.
TEST_F(Film, ARowPastTheEndStaysTheUsersRowAndTheFilmShowsItsEnd)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmSession* session = FilmSessionOf(*editor->film);
        FilmPicture* picture = FilmPictureOf(*editor->film);
        auto* player = dynamic_cast<QtFilmPlayer*>(&session->player());
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->facts().durationKnown; }, kPatienceMs));
        RowTable& table = editor->cds.table;
        // Row 3 holds the film's end (5 s); row 4 lies past it.
        table.moveTo(3);
        table.setValue(kBefejezes, QStringLiteral("00:00:06,000"));
        table.post();
        table.append();
        table.setValue(kKezdes, QStringLiteral("00:00:50,000"));
        table.setValue(kBefejezes, QStringLiteral("00:00:52,000"));
        table.setValue(kSzoveg, QStringLiteral("Negyedik"));
        table.post();

        DoubleClickRow(editor, 1);
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBplay")));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return session->player().playing() && session->position() > 700; }, kPatienceMs));
        DoubleClickRow(editor, 4);
        const auto showsTheEnd = [&](const char* after) {
            SCOPED_TRACE(after);
            EXPECT_TRUE(QTest::qWaitFor([&] { return player->pictureMs() >= 4900; }, kPatienceMs))
                << "the picture shows " << player->pictureMs() << " ms, the clock "
                << editor->IdoFrame->text().toStdString();
            EXPECT_EQ(session->position(), 5000);
            EXPECT_FALSE(session->player().playing());
            EXPECT_EQ(editor->IdoFrame->text(), "00:00:05,000 / 00:00:05,000");
            EXPECT_EQ(table.recNo(), 4);
            EXPECT_EQ(editor->kezdes->text(), "00:00:50,000");
            EXPECT_EQ(picture->shownLine(0), "Harmadik");
        };
        showsTheEnd("the seek");
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBplay")));
        QTest::qWait(1000);
        showsTheEnd("the play button");
        Item(editor, "Lejtszs2")->trigger();
        QTest::qWait(1000);
        showsTheEnd("\"Lejátszás\"");
    });
}

// The film standing still shows one moment, whatever changes the rows or
// moves the film: the lines follow the rows as they are (merges and their
// undo, the shifts) and the moment the film went to ("Vissza 1mp-et",
// "Leállítás"), and none of it moves the user's row.
TEST_F(Film, TheStandingFilmShowsItsMomentFromTheRowsAsTheyAre)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmSession* session = FilmSessionOf(*editor->film);
        FilmPicture* picture = FilmPictureOf(*editor->film);
        auto* player = dynamic_cast<QtFilmPlayer*>(&session->player());
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->facts().durationKnown; }, kPatienceMs));
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
        RowTable& table = editor->cds.table;
        const auto undo = [&] { QTest::keyClick(editor->racs, Qt::Key_U, Qt::ControlModifier); };
        const auto shift = [&](const char* sign) {
            editor->CbPM->setCurrentText(QString::fromLatin1(sign));
            editor->Emodositas->setText(QStringLiteral("00:00:01,000"));
            Click(editor->Bmodok);
        };
        const struct {
            const char* what;
            std::function<void()> step;
            const char* line; // what the lines show at the film's moment
            std::int64_t at;  // the film's moment
        } steps[] = {
            {"row 2 sought", [&] { DoubleClickRow(editor, 2); }, "Második", 2000},
            {"\"ÖV\": row 2 merged into row 1", [&] { Click(editor->Bov); }, "Első sor", 2000},
            {"Ctrl+U twice: the rows as they were", [&] { undo(), undo(); }, "Második", 2000},
            {"every row a second later", [&] { shift("+"); }, "Első sor", 2000},
            {"every row a second earlier", [&] { shift("-"); }, "Második", 2000},
            {"\"Vissza 1mp-et\"", [&] { Click(qobject_cast<QAbstractButton*>(Button(editor, "SBvissza1mp"))); },
             "Első sor", 1000},
            {"\"Leállítás\"", [&] { Item(editor, "Meglls1")->trigger(); }, "", 0},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            step.step();
            const int row = table.recNo();
            EXPECT_TRUE(QTest::qWaitFor([&] { return session->position() == step.at; }, kPatienceMs))
                << session->position();
            EXPECT_TRUE(QTest::qWaitFor([&] { return picture->shownLine(0) == QString::fromUtf8(step.line); }, 2000))
                << "the lines show \"" << picture->shownLine(0).toStdString() << "\"";
            EXPECT_EQ(editor->IdoFrame->text().left(12), FilmMsToTimeText(step.at));
            EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(player->pictureMs() - step.at) < 80; }, kPatienceMs))
                << "the picture shows " << player->pictureMs() << " ms";
            EXPECT_EQ(table.recNo(), row) << "the user's row stays";

            EXPECT_FALSE(session->player().playing());
        }
        EXPECT_EQ(table.totalRowCount(), 3);
    });
}

// Every line laid over the film is whole in the film's picture as it is
// shown, in both layouts: the 4:3 test film leaves black bars beside the
// picture in the wide player and above and below it in the narrow one, and
// no line lies on them. A long line is broken to the picture's width, a word
// too long for it is written smaller.
TEST_F(Film, EveryLineOverTheFilmIsWhole)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmPicture* picture = FilmPictureOf(*editor->film);
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture->showsFrame(); }, kPatienceMs));
        // The picture keeps its proportions: bars beside it or above it.
        const QRect shown = picture->pictureRect();
        EXPECT_NEAR(shown.width() * 3, shown.height() * 4, 8);
        EXPECT_TRUE(shown.width() < picture->width() || shown.height() < picture->height());
        const QString longLine = QStringLiteral("Ez a sor jóval hosszabb negyvennyolc betűnél, ezért a kis lejátszóban "
                                                "eddig a jobb szélén levágva jelent meg a film fölött");
        const QString longWord = QString(70, u'W');
        const QString line65 = QStringLiteral("Hatvanöt betűs sor, amely a kép szélén túl a fekete sávokra is ér");
        ASSERT_EQ(line65.size(), 65);
        const QStringList texts = {longLine + u'|' + longWord,
                                   QStringLiteral("<i>") + longLine + u'|' + longLine + QStringLiteral("</i>"), line65};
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
                EXPECT_TRUE(shown.contains(box))
                    << label.text.toStdString() << " lies at " << box.x() << "," << box.y() << " " << box.width() << "x"
                    << box.height() << " in a picture of " << shown.width() << "x" << shown.height() << " at "
                    << shown.x() << "," << shown.y();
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
// sanitizer builds). The media framework's SRT library is loaded while it
// probes a file that holds no film.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgstreamer-1.0.so\nleak:libpulse.so\n"
           "leak:libsrt-gnutls.so\n";
}
