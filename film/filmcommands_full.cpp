// The film's timer and commands: play, pause, back one second, seeking to a
// row, start and end values taken from the film, and the overlay switch.
#include "film/filmrows.h"
#include "film/fullfilmview.h"

#include "editor/felirat.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "subtitle/subtitlerow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace sarvo {

namespace {

// Follows the film with the lines off: shows nothing.
struct NoOverlay final : OverlaySink {
    void showRow(int) override {}
    void showText(int) override {}
    void hideTexts() override {}
};

} // namespace

void FullFilmView::Timer2Timer()
{
    if (session_->failedSinceOpening()) {
        ShowNoFilm();
        ReportFailedFilm();
        return;
    }
    const bool overlayOn = !SBSub->isHidden();
    if (const std::optional<QString> clock = session_->tick(Mode(), overlayOn, *this))
        SetClock(*clock);
    // Played to its end: the film waits there, paused, as the pause button
    // leaves it.
    if (session_->holdAtEnd()) {
        Timer2->stop();
        RefreshClock();
    }
}

int FullFilmView::WholeRow(int recNo) const
{
    // The cache counts every row of the table; the editor's commands count
    // the rows the grid shows.
    const RowTable& table = ed_->cds.table;
    const int row = table.rowOfRecNo(recNo);
    if (row >= 0)
        return row + 1;
    return recNo < 1 ? 1 : table.totalRowCount() + 1;
}

void FullFilmView::showRow(int wholeRow)
{
    RowTable& table = ed_->cds.table;
    if (wholeRow < 1 || wholeRow > table.totalRowCount()) {
        hideTexts();
        return;
    }
    // Values typed into the panel are stored before the film takes it over;
    // when their check refuses them, the film stops where it is, and so
    // does the panel.
    if (!ed_->CommitPendingValues([this] {
            Timer2->stop();
            player_->pause();
        }))
        return;
    App().Busy = true;
    // The row becomes the grid's current row when the grid shows it; a row
    // its filter hides is shown over the film alone.
    if (const int recNo = table.recNoOfRow(wholeRow - 1); recNo > 0) {
        if (table.recNo() != recNo)
            table.moveTo(recNo);
        ed_->ShowCurrentRow();
    }
    const QString& text = table.valueAt(wholeRow - 1, kSzoveg);
    if (text.isEmpty())
        hideTexts();
    else
        picture_->setLines(SplitOverlayText(text));
    App().Busy = false;
}

void FullFilmView::showText(int wholeRow)
{
    const RowTable& table = ed_->cds.table;
    const QString& text =
        wholeRow >= 1 && wholeRow <= table.totalRowCount() ? table.valueAt(wholeRow - 1, kSzoveg) : QString();
    if (text.isEmpty())
        hideTexts();
    else
        picture_->setLines(SplitOverlayText(text));
}

void FullFilmView::RefreshClock()
{
    if (isOpen() && session_->facts().durationKnown)
        SetClock(session_->clockText(Mode()));
}

void FullFilmView::rewriteClock(TimeMode mode)
{
    if (isOpen())
        SetClock(FilmClockText(mode, session_->position(), session_->fps(), session_->facts()));
}

void FullFilmView::stopOverlay()
{
    if (Timer2)
        Timer2->stop();
}

void FullFilmView::stop()
{
    CancelOpening();
    player_->stop();
}

void FullFilmView::pause()
{
    // A film being opened is started by its opening once the player has it.
    if (!session_ || !session_->opening())
        player_->pause();
}

// --- the cache calls of the row commands --------------------------------------------

void FullFilmView::CacheRowStart(int recNo)
{
    if (session_)
        session_->times().refreshRow(WholeRow(recNo));
}

void FullFilmView::CacheRowEnd(int recNo)
{
    if (session_)
        session_->times().refreshRow(WholeRow(recNo));
}

void FullFilmView::RecacheTimesFrom(int recNo, bool pauseOverlay)
{
    if (!session_)
        return;
    const bool hold = pauseOverlay && !SBSub->isHidden();
    const bool running = Timer2->isActive();
    if (hold) {
        player_->pause();
        Timer2->stop();
    }
    session_->times().markStaleFrom(WholeRow(recNo));
    session_->times().ensureFresh();
    session_->overlay().reloadWindow();
    if (hold && running) {
        Timer2->start();
        player_->play();
    }
}

void FullFilmView::ShowOverlayRow(int recNo, bool force)
{
    // Only while the overlay is on: a merged row's text stays off the film
    // while the user has turned the subtitle off.
    if (session_ && !SBSub->isHidden())
        session_->overlay().showRow(WholeRow(recNo), force, *this);
}

// --- transport ----------------------------------------------------------------------

void FullFilmView::SBplayClick()
{
    player_->play();
    Timer2->start();
}

void FullFilmView::SBpauseClick()
{
    player_->pause();
    Timer2->stop();
    RefreshClock();
}

void FullFilmView::SBvissza1mpClick()
{
    session_->backOneSecond();
    if (player_->durationMs() > 0)
        RefreshClock();
    // A film that stands still shows the lines of its new moment at once.
    RefreshOverlay();
}

void FullFilmView::PanelTail()
{
    // From the menu with the panel hidden: the player obeys, the panel
    // stays hidden with its timer off.
    if (Action("Fshow")->isChecked())
        return;
    Timer2->stop();
    hideTexts();
    SBSub->hide();
    SBNonSub->hide();
}

void FullFilmView::Lejtszs2Click()
{
    player_->play();
    PanelTail();
}

void FullFilmView::Sznet1Click()
{
    player_->pause();
    PanelTail();
}

void FullFilmView::Meglls1Click()
{
    session_->setPosition(0);
    player_->stop();
    // Stopped at its start: the picture is the film's first, and the clock
    // and the lines say so (a stopped player keeps the picture it had).
    player_->pause();
    RefreshClock();
    RefreshOverlay();
    PanelTail();
}

// --- seeking to a row ---------------------------------------------------------------

void FullFilmView::racsDblClick()
{
    if (!ed_->CommitPendingValues())
        return;
    RowTable& table = ed_->cds.table;
    if (!isOpen() || !table.isActive() || table.isEmpty())
        return;
    // A start that names no moment (an empty value) leaves the film where
    // it is.
    const std::optional<std::int64_t> at = FilmPositionOfValue(table.value(kKezdes), session_->fps());
    if (!at)
        return;
    // The clock tells where the player went, which is not past the film's
    // end whatever the row says. A row at or past the end puts the film
    // there, paused: played on, it would start again from its start.
    const bool atEnd = session_->setPosition(*at);
    if (atEnd)
        Timer2->stop();
    SetClock(session_->clockText(Mode()));
    if (controlsShown()) {
        const bool playing = Timer2->isActive();
        const bool overlayOn = !SBSub->isHidden();
        if (overlayOn) {
            player_->pause();
            if (playing)
                Timer2->stop();
        }
        const int row = table.currentRow() + 1;
        session_->times().ensureFresh();
        if (atEnd) {
            // The film cannot show the row's moment: the lines show what
            // is due at its end, where it stands, and the row sought stays
            // the user's current row.
            NoOverlay silent;
            session_->overlay().settle(session_->position(), overlayOn ? static_cast<OverlaySink&>(*this) : silent);
        } else {
            session_->overlay().setRow(row);
            if (overlayOn)
                session_->overlay().showRow(row, true, *this);
        }
        if (playing) {
            Timer2->start();
            player_->play();
        }
        App().Busy = false;
    }
}

void FullFilmView::SBvisszaClick()
{
    if (!ed_->CommitPendingValues())
        return;
    ed_->cds.table.prior();
    racsDblClick();
}

void FullFilmView::SBeloreClick()
{
    if (!ed_->CommitPendingValues())
        return;
    ed_->cds.table.next();
    racsDblClick();
}

// --- start and end from the film ------------------------------------------------------

void FullFilmView::EnableSaveCommands()
{
    ed_->SetEnabled({"Bmentes", "Mentes1", "BMMN", "MentM1"}, true);
}

void FullFilmView::RefuseFilmValue(const Message& refusal)
{
    // As a refused typed value does: the film stops where it is, and the
    // row stays as it was, current.
    Timer2->stop();
    player_->pause();
    ShowMessage(refusal);
}

void FullFilmView::BeKezdoErClick()
{
    // The film's value goes into the row as the user sees it.
    if (!isOpen() || !ed_->CommitPendingValues())
        return;
    const QString value = FilmStartValue(Mode(), session_->position(), session_->fps(), Timer2->isActive());
    App().Busy = false;
    Message refusal;
    if (!StoreFilmStart(ed_->cds.table, value, &refusal) && !refusal.line1.isEmpty()) {
        RefuseFilmValue(refusal);
        return;
    }
    EnableSaveCommands();
}

void FullFilmView::BeBefejezoErClick()
{
    if (!isOpen() || !ed_->CommitPendingValues())
        return;
    const QString value = FilmEndValue(Mode(), session_->position(), session_->fps());
    App().Busy = false;
    Message refusal;
    const bool stored = StoreFilmEnd(ed_->cds.table, value, &refusal);
    if (!stored && !refusal.line1.isEmpty()) {
        RefuseFilmValue(refusal);
        return;
    }
    if (stored && Mode() == TimeMode::Time)
        hideTexts();
    ed_->cds.table.next();
    EnableSaveCommands();
}

void FullFilmView::SBkezdbefejezClick()
{
    if (!isOpen() || !ed_->CommitPendingValues())
        return;
    App().Busy = false;
    Message refusal;
    if (StoreEndAndNextStart(ed_->cds.table, FilmEndValue(Mode(), session_->position(), session_->fps()), &refusal)
        == 0) {
        RefuseFilmValue(refusal);
        return;
    }
    EnableSaveCommands();
}

// --- the overlay switch -------------------------------------------------------------------

void FullFilmView::FeliratshowClick(bool tick)
{
    if (tick)
        SBNonSubClick();
    else
        SBSubClick();
}

void FullFilmView::SBSubClick()
{
    hideTexts();
    SBSub->hide();
    SBNonSub->show();
    Action("Feliratshow")->setChecked(false);
}

void FullFilmView::SBNonSubClick()
{
    SBNonSub->hide();
    SBSub->show();
    Action("Feliratshow")->setChecked(true);
}

} // namespace sarvo
