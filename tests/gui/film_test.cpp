// The film view of the full edition with the real player: a small AVI made
// by ffmpeg plays in the editor, and the subtitle's rows appear over it at
// their times.
#include "editorclicks.h"
#include "filmfixture.h"

namespace sarvo::test {
namespace {

TEST_F(Film, TheRowsAppearOverThePlayingFilmAtTheirTimes)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmView& view = *editor->film;
        FilmPicture* picture = FilmPictureOf(view);
        FilmSession* session = FilmSessionOf(view);
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(Item(editor, "Filminfo")->isEnabled());

        // "Film betöltése" shows the panel and the AVI window; the film
        // opens once the player has it.
        ChooseFilm(QStringLiteral("proba.avi"));
        Click(editor->Bfilm);
        ASSERT_TRUE(picture->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Item(editor, "Filminfo")->isEnabled(); }, kPatienceMs))
            << "the test film did not open";
        EXPECT_FALSE(AviKi->isVisible());
        EXPECT_EQ(FpsText, "25");
        EXPECT_TRUE(Button(editor, "SBSub")->isVisible());
        EXPECT_TRUE(Button(editor, "SBplay")->isVisible());
        EXPECT_TRUE(editor->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());

        // Each row shows while the film is inside it, and only then.
        struct Due {
            const char* line1;
            const char* line2;
            bool italic;
            std::int64_t from, to;
        };
        const Due rows[] = {{"Első sor", "", false, 500, 1500},
                            {"Második", "sor", true, 2000, 3000},
                            {"Harmadik", "", false, 3500, 4500}};
        int recNo = 0;
        for (const Due& row : rows) {
            ++recNo;
            SCOPED_TRACE(row.line1);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return picture->shownLine(0) == QString::fromUtf8(row.line1); }, kPatienceMs))
                << "the film is at " << session->position() << " ms of " << session->player().durationMs()
                << ", playing " << session->player().playing() << ", clock " << editor->IdoFrame->text().toStdString();
            const std::int64_t at = session->position();
            EXPECT_GE(at, row.from);
            EXPECT_LE(at, row.to);
            EXPECT_EQ(picture->shownLine(1), QString::fromUtf8(row.line2));
            EXPECT_EQ(picture->lineItalic(0), row.italic);
            EXPECT_EQ(editor->cds.table.recNo(), recNo) << "the row shown is the editor's current row";
            // Centred on the player by the width of its regular letters.
            const QRect box = picture->lineRect(0);
            EXPECT_NEAR(box.center().x(), picture->width() / 2, row.italic ? 8 : 2);
            if (row.from == 500) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return picture->shownLine(0).isEmpty(); }, kPatienceMs));
                EXPECT_GT(session->position(), 1500);
                EXPECT_LT(session->position(), 2000);
            }
        }
        if (!qEnvironmentVariableIsEmpty("SARVO_FILM_SCREENSHOT")) {
            // The README's picture: the paused film with a row over it.
            Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
            DoubleClickRow(editor, 2);
            QTest::qWait(1500);
            editor->grab().save(qEnvironmentVariable("SARVO_FILM_SCREENSHOT"));
        }
    });
}

TEST_F(Film, CommandsOnThePausedFilm)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmView& view = *editor->film;
        FilmPicture* picture = FilmPictureOf(view);
        FilmSession* session = FilmSessionOf(view);
        Item(editor, "Fshow")->trigger();
        OpenFilmFile(view, avi_);
        ASSERT_TRUE(Item(editor, "Filminfo")->isEnabled()) << "the test film did not open";
        // The information waits for the timer to learn the film's length.
        QString info;
        ReadMessage(&info);
        Item(editor, "Filminfo")->trigger();
        EXPECT_EQ(info, "Még nem elérhető ez a lekérdezés!");
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->facts().durationKnown; }, kPatienceMs));

        // Hiding the panel stops the clock, not the film; showing it again
        // brings the overlay switch back but not the clock.
        auto* timer = editor->findChild<QTimer*>(QStringLiteral("Timer2"));
        Item(editor, "Fshow")->trigger();
        EXPECT_FALSE(picture->isVisible());
        EXPECT_FALSE(timer->isActive());
        EXPECT_TRUE(session->player().playing());
        EXPECT_FALSE(Button(editor, "SBSub")->isVisible());
        Item(editor, "Fshow")->trigger();
        EXPECT_TRUE(picture->isVisible());
        EXPECT_FALSE(timer->isActive());
        EXPECT_TRUE(Button(editor, "SBSub")->isVisible());

        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
        EXPECT_FALSE(timer->isActive());
        EXPECT_FALSE(session->player().playing());

        // The film that is open already is not opened again.
        BoxSeen seen;
        ReadBox(&seen);
        OpenFilmFile(view, avi_);
        EXPECT_EQ(seen.line1, "Ez a film be van töltve");
        EXPECT_EQ(seen.line2, "Válasszon másikat!");
        EXPECT_TRUE(Item(editor, "Filminfo")->isEnabled());

        // A double click on row 2 puts the film at its start and its text
        // over the film.
        DoubleClickRow(editor, 2);
        EXPECT_EQ(editor->cds.table.recNo(), 2);
        EXPECT_EQ(picture->shownLine(0), "Második");
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->position() == 2000; }, kPatienceMs));
        EXPECT_EQ(editor->IdoFrame->text().left(12), "00:00:02,000");

        // The end of row 2 from the paused film, then the next row is current.
        session->setPosition(2750);
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->position() == 2750; }, kPatienceMs));
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBbefejezes")));
        EXPECT_EQ(editor->cds.table.valueAt(1, kBefejezes), "00:00:02,750");
        EXPECT_EQ(editor->cds.table.recNo(), 3);
        EXPECT_TRUE(editor->Bmentes->isEnabled());
        // ... and the start of row 3 from it.
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBkezdo")));
        EXPECT_EQ(editor->cds.table.valueAt(2, kKezdes), "00:00:02,750");
        EXPECT_EQ(session->times().start(3), 2750);

        // The information once the length is known.
        ReadMessage(&info);
        Item(editor, "Filminfo")->trigger();
        EXPECT_TRUE(info.contains(QStringLiteral("Felbontás: 320x240"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("Teljes hossz: 00:00:05,000"))) << info.toStdString();

        // Closed: no film command acts any more.
        Item(editor, "Fbezar")->trigger();
        EXPECT_FALSE(Item(editor, "Filminfo")->isEnabled());
        EXPECT_FALSE(Button(editor, "SBplay")->isVisible());
        EXPECT_FALSE(Button(editor, "SBSub")->isVisible());
        EXPECT_FALSE(timer->isActive());
        EXPECT_TRUE(picture->shownLine(0).isEmpty());
        EXPECT_EQ(editor->IdoFrame->text(), "00:00:00,000 / 00:00:00,000");
        DoubleClickRow(editor, 1);
        EXPECT_TRUE(session->player().url().isEmpty());
        EXPECT_EQ(session->position(), 0);
    });
}

TEST_F(Film, AFilmThatCannotPlayLeavesTheFilmCommandsOff)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    const QString bad = files_.filePath(QStringLiteral("rossz.avi"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\x17'));
    file.close();
    InEditor([&](TFelirat* editor) {
        Item(editor, "Fshow")->trigger();
        QString said;
        ReadMessage(&said);
        QElapsedTimer clock;
        clock.start();
        OpenFilmFile(*editor->film, bad);
        EXPECT_LT(clock.elapsed(), kFilmOpenLimitMs + 2000);
        // The codec message, then why the player gave up.
        const QStringList lines = said.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.size(), 3) << said.toStdString();
        EXPECT_EQ(lines.value(0), "A filmet nem tudom lejátszani!");
        EXPECT_EQ(lines.value(1), "Lehet, hogy nincs fent a hozzá való kodek!");
        EXPECT_FALSE(lines.value(2).isEmpty());
        for (const char* name : {"Fbezar", "Filminfo", "Feliratshow"})
            EXPECT_FALSE(Item(editor, name)->isEnabled()) << name;
        EXPECT_FALSE(qobject_cast<QMenu*>(editor->Component("Flejatszas"))->isEnabled());
        for (const char* name : {"SBplay", "SBkezdo", "SBSub", "SBNonSub"})
            EXPECT_FALSE(Button(editor, name)->isVisible()) << name;
        EXPECT_FALSE(editor->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
        EXPECT_TRUE(FilmSessionOf(*editor->film)->player().url().isEmpty());
    });
}

TEST_F(Film, AGoodFilmOpensAfterOneThatCannotPlay)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    QFile file(files_.filePath(QStringLiteral("rossz.avi")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\x17'));
    file.close();
    InEditor([&](TFelirat* editor) {
        FilmSession* session = FilmSessionOf(*editor->film);
        auto* timer = editor->findChild<QTimer*>(QStringLiteral("Timer2"));
        const auto open = [&](const char* name) {
            ChooseFilm(QString::fromLatin1(name));
            Click(editor->Bfilm);
        };
        const auto plays = [&] {
            return QTest::qWaitFor(
                [&] { return Item(editor, "Filminfo")->isEnabled() && timer->isActive() && session->position() > 300; },
                kPatienceMs);
        };
        BoxAnswerer boxes;
        open("proba.avi");
        ASSERT_TRUE(plays()) << "the test film did not open";
        EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(u'\n').toStdString();

        // The broken film: its header cannot be read, and the player cannot
        // play it. The box says why, under the codec message.
        open("rossz.avi");
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.seen.size() == 2; }, kFilmOpenLimitMs + kPatienceMs))
            << boxes.seen.join(u'\n').toStdString() << "; the player has " << session->player().url().toStdString()
            << ", readiness " << int(session->player().readiness());
        EXPECT_TRUE(boxes.seen[0].contains(QStringLiteral("Hiba a file megnyitásakor!")))
            << boxes.seen[0].toStdString();
        const QStringList said = boxes.seen[1].split(QStringLiteral("\r\n"));
        EXPECT_EQ(said.size(), 3) << boxes.seen[1].toStdString();
        EXPECT_EQ(said.value(0), "A filmet nem tudom lejátszani!");
        EXPECT_EQ(said.value(1), "Lehet, hogy nincs fent a hozzá való kodek!");
        EXPECT_FALSE(said.value(2).trimmed().isEmpty());
        EXPECT_FALSE(Item(editor, "Filminfo")->isEnabled());

        // The good film again: it opens and plays, with no box.
        boxes.seen.clear();
        open("proba.avi");
        EXPECT_TRUE(plays()) << boxes.seen.join(u'\n').toStdString();
        EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(u'\n').toStdString();
        EXPECT_TRUE(Button(editor, "SBSub")->isVisible());
        EXPECT_EQ(session->player().url().toStdString(), avi_.toStdString());
    });
}

TEST_F(Film, ARowPastTheFilmsEndPutsTheClockAtTheEnd)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmSession* session = FilmSessionOf(*editor->film);
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->facts().durationKnown; }, kPatienceMs));
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
        RowTable& table = editor->cds.table;
        table.moveTo(3);
        table.setValue(kKezdes, QStringLiteral("55:33:18,000"));
        table.post();

        // The film of 5 seconds goes to its end, and so does the clock.
        DoubleClickRow(editor, 3);
        const QString clock = editor->IdoFrame->text();
        EXPECT_EQ(clock.mid(12), " / 00:00:05,000") << clock.toStdString();
        EXPECT_LE(clock.left(12).toStdString(), "00:00:05,000");
        EXPECT_LE(session->position(), 5000);
    });
}

TEST_F(Film, EveryRowAppearsOverTheFilmWhileTheFilterHidesThem)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmPicture* picture = FilmPictureOf(*editor->film);
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        // No row has an empty text: the grid shows none of them.
        editor->CBszures->setCurrentText(QStringLiteral("Üres sorok"));
        ASSERT_EQ(editor->cds.table.recordCount(), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return picture->shownLine(0) == QStringLiteral("Második"); }, kPatienceMs))
            << "the film is at " << FilmSessionOf(*editor->film)->position() << " ms";
        EXPECT_EQ(picture->shownLine(1), "sor");
        EXPECT_EQ(editor->cds.table.recordCount(), 0);
        editor->CBszures->setCurrentText(QStringLiteral("Összes sor"));
    });
}

// A start or an end typed into the panel goes into the row before a film
// command or the playing film takes the row over.
TEST_F(Film, TypedValuesAreStoredBeforeTheFilmTakesTheRow)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    struct Case {
        const char* what;
        const char* box; // the value typed into row 1
        const char* value;
        std::function<void(TFelirat*, FilmSession*)> run;
        std::string want1; // row 1 afterwards, "start-end"
        int current;       // the current row afterwards
    };
    const auto click = [](const char* name) {
        return [name](TFelirat* editor, FilmSession*) { Click(qobject_cast<QAbstractButton*>(Button(editor, name))); };
    };
    const Case cases[] = {
        {"K", "befejezes", "00:00:01,888", click("SBkezdo"), "00:00:02,750-00:00:01,888", 1},
        {"B", "kezdes", "00:00:00,777", click("SBbefejezes"), "00:00:00,777-00:00:02,750", 2},
        {"Előre egy sornyit", "kezdes", "00:00:00,777", click("SBelore"), "00:00:00,777-00:00:01,500", 2},
        {"the playing film entering the row", "befejezes", "00:00:01,444",
         [](TFelirat* editor, FilmSession* session) {
             session->setPosition(0);
             ASSERT_TRUE(QTest::qWaitFor([&] { return session->position() == 0; }, kPatienceMs));
             Click(qobject_cast<QAbstractButton*>(Button(editor, "SBplay")));
             FilmPicture* picture = FilmPictureOf(*editor->film);
             ASSERT_TRUE(
                 QTest::qWaitFor([&] { return picture->shownLine(0) == QStringLiteral("Első sor"); }, kPatienceMs));
             Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
         },
         "00:00:00,500-00:00:01,444", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        InEditor([&](TFelirat* editor) {
            FilmSession* session = FilmSessionOf(*editor->film);
            ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
            Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
            session->setPosition(2750);
            ASSERT_TRUE(QTest::qWaitFor([&] { return session->position() == 2750; }, kPatienceMs));
            ClickRow(editor, 1);
            Retype(editor->findChild<QLineEdit*>(QString::fromLatin1(c.box)), QString::fromLatin1(c.value));
            ASSERT_TRUE(editor->Bertek->isEnabled());
            c.run(editor, session);
            const RowTable& table = editor->cds.table;
            EXPECT_EQ((table.valueAt(0, kKezdes) + u'-' + table.valueAt(0, kBefejezes)).toStdString(), c.want1);
            EXPECT_EQ(table.recNo(), c.current);
            EXPECT_FALSE(editor->Bertek->isEnabled());
            EXPECT_EQ(editor->kezdes->text(), table.value(kKezdes));
            EXPECT_EQ(editor->befejezes->text(), table.value(kBefejezes));
        });
    }
}

// An end taken from the film before the row's start ("B", "B+K") would
// leave the row ending before it starts: the box names the row, the film
// pauses, and nothing changes (the rows, the current row, the change log).
// A start taken after the row's old end ("K") is how a row is timed anew.
TEST_F(Film, AnEndBeforeTheRowsStartChangesNothing)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmSession* session = FilmSessionOf(*editor->film);
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        auto* timer = editor->findChild<QTimer*>(QStringLiteral("Timer2"));
        const RowTable& table = editor->cds.table;
        for (const char* name : {"SBbefejezes", "SBkezdbefejez"}) {
            SCOPED_TRACE(name);
            Click(qobject_cast<QAbstractButton*>(Button(editor, "SBpause")));
            session->setPosition(1000);
            ASSERT_TRUE(QTest::qWaitFor([&] { return session->position() == 1000; }, kPatienceMs));
            ClickRow(editor, 2);
            Click(qobject_cast<QAbstractButton*>(Button(editor, "SBplay")));
            const int changes = table.changeCount();
            BoxSeen seen;
            ReadBox(&seen);
            Click(qobject_cast<QAbstractButton*>(Button(editor, name)));
            EXPECT_EQ(seen.caption, "Hiba!");
            EXPECT_EQ(seen.line1, "A 2. sor befejező értéke kisebb lenne, mint a kezdő értéke!");
            EXPECT_EQ(seen.line2, "Nem változtattam semmit!");
            EXPECT_FALSE(timer->isActive());
            EXPECT_FALSE(session->player().playing());
            EXPECT_EQ(table.valueAt(1, kBefejezes), "00:00:03,000");
            EXPECT_EQ(table.valueAt(2, kKezdes), "00:00:03,500");
            EXPECT_EQ(table.totalRowCount(), 3);
            EXPECT_EQ(table.recNo(), 2);
            EXPECT_EQ(table.changeCount(), changes);
        }
        // "K" after the row's end: stored, for "B" to end it.
        session->setPosition(3250);
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->position() == 3250; }, kPatienceMs));
        ClickRow(editor, 1);
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBkezdo")));
        EXPECT_EQ(table.valueAt(0, kKezdes), "00:00:03,250");
        EXPECT_EQ(table.recNo(), 1);
    });
}

// The film's commands count the rows of the table, not the rows the grid's
// filter shows: opening a film, showing the panel again and loading a
// subtitle turn the film controls on while the filter hides every row.
TEST_F(Film, TheFilmControlsComeWhileTheFilterHidesEveryRow)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        // No row has an empty text: the grid shows none of them.
        editor->CBszures->setCurrentText(QStringLiteral("Üres sorok"));
        ASSERT_EQ(editor->cds.table.recordCount(), 0);
        const auto controlsOn = [&](const char* when) {
            SCOPED_TRACE(when);
            for (const char* name : {"SBplay", "SBpause", "SBkezdo", "SBSub"})
                EXPECT_TRUE(Button(editor, name)->isVisible()) << name;
            EXPECT_FALSE(Button(editor, "SBNonSub")->isVisible());
            EXPECT_TRUE(Item(editor, "Feliratshow")->isChecked());
            EXPECT_TRUE(Item(editor, "BeKeEr")->isEnabled());
        };

        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        controlsOn("opened");

        Item(editor, "Fshow")->trigger();
        ASSERT_FALSE(Button(editor, "SBSub")->isVisible());
        Item(editor, "Fshow")->trigger();
        controlsOn("the panel shown again");

        // The overlay off, then the subtitle read again: the film takes
        // the rows read and turns the overlay on.
        Click(qobject_cast<QAbstractButton*>(Button(editor, "SBSub")));
        ASSERT_TRUE(Button(editor, "SBNonSub")->isVisible());
        Click(editor->Btallozas);
        ASSERT_TRUE(Kereses->isVisible());
        ClickLine(Kereses->filelistbox, QStringLiteral("film.srt"));
        Click(Kereses->megnyitas);
        ASSERT_EQ(editor->cds.table.totalRowCount(), 3);
        ASSERT_EQ(editor->cds.table.recordCount(), 0);
        controlsOn("loaded");
        editor->CBszures->setCurrentText(QStringLiteral("Összes sor"));
    });
}

// With a second text the edit panel shows two text boxes: the overlay switch
// stays in sight beside the row and save buttons, clear of both boxes, and
// goes back to its place when the panel shows one box again.
TEST_F(Film, TheOverlaySwitchStaysInSightBesideTwoTexts)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/masik.srt"), files_.filePath("masik.srt")));
    InEditor([&](TFelirat* editor) {
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        QWidget* panel = editor->GB1;
        // Each face of the switch lies clear of the panel's other components
        // and takes a click on its middle.
        const auto inSight = [&](const char* face) {
            QWidget* button = Button(editor, face);
            ASSERT_TRUE(button->isVisible()) << face;
            EXPECT_TRUE(panel->rect().contains(button->geometry())) << face;
            for (QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == button || other->isHidden() || other == Button(editor, "SBSub")
                    || other == Button(editor, "SBNonSub"))
                    continue;
                EXPECT_FALSE(other->geometry().intersects(button->geometry()))
                    << face << " lies on " << other->objectName().toStdString();
            }
            EXPECT_EQ(panel->childAt(button->geometry().center()), button) << face;
        };
        const auto bothFaces = [&](const char* when) {
            SCOPED_TRACE(when);
            inSight("SBSub");
            Click(qobject_cast<QAbstractButton*>(Button(editor, "SBSub")));
            inSight("SBNonSub");
            Click(qobject_cast<QAbstractButton*>(Button(editor, "SBNonSub")));
            EXPECT_TRUE(Button(editor, "SBSub")->isVisible());
        };
        // The long-line colouring on: its count shows beside its option.
        Click(editor->Cbtobb);
        ASSERT_TRUE(editor->Lbetu->isVisible());
        bothFaces("one text box");

        editor->resmsikfelirat1->trigger(); // "Üres másik felirat"
        ASSERT_TRUE(editor->szoveg2->isVisible());
        bothFaces("an empty second subtitle");

        editor->SingleTextView();
        bothFaces("one text box again");

        editor->Masikfelirat->trigger(); // "Másik felirat beolvasása"
        ASSERT_TRUE(Kereses->isVisible());
        ClickLine(Kereses->filelistbox, QStringLiteral("masik.srt"));
        Click(Kereses->megnyitas);
        ASSERT_TRUE(editor->szoveg2->isVisible());
        bothFaces("a second subtitle read");
    });
}

// The row filter lies on nothing and under nothing in either layout, with
// the film panel shown or hidden.
TEST_F(Film, TheRowFilterStaysInSightBesideThePlayer)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        QComboBox* filter = editor->CBszures;
        const auto inSight = [&](const char* when) {
            SCOPED_TRACE(when);
            SCOPED_TRACE(App().ScreenMode.toStdString());
            ASSERT_TRUE(filter->isVisible());
            for (QWidget* other : editor->client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == filter || other->isHidden())
                    continue;
                EXPECT_FALSE(other->geometry().intersects(filter->geometry()))
                    << "the filter and " << other->objectName().toStdString();
            }
            QWidget* reached = editor->client->childAt(filter->geometry().center());
            EXPECT_TRUE(reached == filter || filter->isAncestorOf(reached));
        };
        const auto withAndWithoutFilm = [&] {
            inSight("no film panel");
            Item(editor, "Fshow")->trigger();
            inSight("the film panel shown");
            Item(editor, "Fshow")->trigger();
            inSight("the film panel hidden again");
        };
        withAndWithoutFilm();
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        inSight("a film open");
        if (App().ScreenMode != QStringLiteral("1024x768"))
            return;
        // The 800x600 layout laid out with the panel shown, then hidden.
        BoxAnswerer boxes;
        editor->Felbonts1->trigger();
        ASSERT_EQ(App().ScreenMode, "800x600");
        inSight("switched with a film open");
        Item(editor, "Fshow")->trigger();
        withAndWithoutFilm();
    });
}

// The film clock lies in the middle of its box, whole, before a film is
// opened (the editor started with a subtitle), while one plays and after it
// is closed.
TEST_F(Film, TheClockIsCentredBeforeAndAfterAFilm)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        const auto centred = [&](const char* when) {
            SCOPED_TRACE(when);
            QLabel* clock = editor->IdoFrame;
            const QGroupBox* box = editor->GBAdatok;
            ASSERT_TRUE(clock->isVisible());
            EXPECT_GE(clock->width(), QFontMetrics(clock->font()).horizontalAdvance(clock->text()));
            EXPECT_NEAR(clock->x(), (box->width() - clock->width()) / 2, 1) << clock->text().toStdString();
            // Clear of the box's edges.
            EXPECT_GE(clock->x(), 2) << clock->text().toStdString();
            EXPECT_LE(clock->geometry().right(), box->width() - 3) << clock->text().toStdString();
        };
        Item(editor, "Fshow")->trigger();
        EXPECT_EQ(editor->IdoFrame->text(), "00:00:00,000 / 00:00:00,000");
        centred("before a film");
        OpenFilmFile(*editor->film, avi_);
        ASSERT_TRUE(Item(editor, "Filminfo")->isEnabled()) << "the test film did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->IdoFrame->text().endsWith("00:00:05,000"); }, kPatienceMs));
        centred("while it plays");
        Item(editor, "Fbezar")->trigger();
        EXPECT_EQ(editor->IdoFrame->text(), "00:00:00,000 / 00:00:00,000");
        centred("after it was closed");
    });
}

TEST_F(Film, ThePanelsPlacesAndTheResolutionSwitch)
{
    if (!MediaBackEnd())
        GTEST_SKIP() << "Qt Multimedia has no back end on this machine: no film can play";
    InEditor([&](TFelirat* editor) {
        FilmPicture* picture = FilmPictureOf(*editor->film);
        ASSERT_TRUE(OpenInThePanel(editor)) << "the test film did not open";
        const char* const buttons[] = {"SBvissza1mp", "SBvissza", "SBelore",     "SBplay",
                                       "SBpause",     "SBkezdo",  "SBbefejezes", "SBkezdbefejez"};
        // What a click at the middle of a widget reaches.
        const auto clickReaches = [&](QWidget* widget) {
            return editor->client->childAt(editor->client->mapFromGlobal(widget->mapToGlobal(widget->rect().center())));
        };
        // The clock fits its box, and in the 800x600 layout the box leaves
        // "Kilépés" and "Kilépésnél: nincs kérdés" in sight.
        const auto clockPlaced = [&] {
            SCOPED_TRACE(App().ScreenMode.toStdString());
            QGroupBox* clock = editor->GBAdatok;
            EXPECT_TRUE(clock->isVisible());
            EXPECT_EQ(clock->size(), QSize(172, 33));
            EXPECT_TRUE(clock->rect().contains(editor->IdoFrame->geometry()));
            for (QWidget* beside : {static_cast<QWidget*>(editor->Bki), static_cast<QWidget*>(editor->Cbki)}) {
                EXPECT_FALSE(clock->geometry().intersects(beside->geometry())) << beside->objectName().toStdString();
                EXPECT_EQ(clickReaches(beside), beside) << beside->objectName().toStdString();
            }
            EXPECT_EQ(clickReaches(editor->IdoFrame), editor->IdoFrame);
        };
        clockPlaced();

        // The panel hidden: the film buttons keep their state under the grid,
        // so a click there reaches the grid.
        Item(editor, "Fshow")->trigger();
        for (const char* name : buttons) {
            QWidget* button = Button(editor, name);
            EXPECT_FALSE(button->isHidden()) << name;
            QWidget* reached = clickReaches(button);
            EXPECT_TRUE(reached && editor->racs->isAncestorOf(reached)) << name << " lies over the grid";
        }
        Item(editor, "Fshow")->trigger();
        ASSERT_TRUE(picture->isVisible());
        for (const char* name : buttons)
            EXPECT_EQ(clickReaches(Button(editor, name)), Button(editor, name)) << name;

        // The resolution switch turns the overlay off, and "Felirat mutatása"
        // says so (a screen of 800x600 has no other resolution).
        if (App().ScreenMode != QStringLiteral("1024x768"))
            return;
        ASSERT_TRUE(Item(editor, "Feliratshow")->isChecked());
        BoxAnswerer boxes;
        for (QAction* item : {editor->Felbonts1, editor->Felbonts2}) {
            SCOPED_TRACE(item->text().toStdString());
            item->trigger();
            ASSERT_EQ(boxes.seen.size(), item == editor->Felbonts1 ? 1 : 2);
            const bool overlayOn = Button(editor, "SBSub")->isVisible();
            EXPECT_FALSE(overlayOn);
            EXPECT_EQ(Item(editor, "Feliratshow")->isChecked(), overlayOn);
            if (item == editor->Felbonts1)
                clockPlaced();
        }
        EXPECT_TRUE(Button(editor, "SBNonSub")->isVisible());
        // The menu item turns it on again, and both agree.
        Item(editor, "Feliratshow")->trigger();
        EXPECT_TRUE(Button(editor, "SBSub")->isVisible());
        EXPECT_TRUE(Item(editor, "Feliratshow")->isChecked());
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
