// Opening a film: the AVI window's film command, the wait for the player's
// word (the editor stays usable meanwhile), closing, and the information.
#include "film/filmview_full.h"
#include "film/fullfilmview.h"

#include "editor/felirat.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "tools/aviki.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace sarvo {

void OpenFilmFile(FilmView& view, const QString& path)
{
    auto* full = dynamic_cast<FullFilmView*>(&view);
    if (!full)
        return;
    // As the AVI window's command opens it, and then until the player has
    // said whether it can play the film.
    if (full->OpenFilm(path) == FilmSession::OpenOutcome::Failed) {
        full->ReportFailedFilm();
        return;
    }
    while (full->session()->opening()) {
        QEventLoop wait;
        QTimer::singleShot(50, &wait, &QEventLoop::quit);
        wait.exec();
    }
}

// --- opening and closing ------------------------------------------------------------

void FullFilmView::BfilmClick()
{
    // The film's times are read from the rows as the user sees them.
    if (!ed_->CommitPendingValues())
        return;
    const QString dir = ed_->Efilenev->text().isEmpty() ? QString() : App().SubtitleDir;
    if (picture_->isHidden())
        ShowFilmPanel();
    AviWindow()->openFilm = [this] { BopenFilmClick(); };
    ShowAviWindow(QStringLiteral("megnyitas"), QStringLiteral("Film megnyitása"), dir);
}

void FullFilmView::BopenFilmClick()
{
    TAviKi* window = AviKi;
    window->BopenFilm->setEnabled(false);
    const QString path = window->ChosenPath();
    SetClock(ZeroClockText(Mode()));
    // The film's frame rate from its header; an unreadable header has shown
    // its box, and the film opens at the rate read last.
    const bool rateRead = window->BmegnyitasClick();
    const FilmSession::OpenOutcome outcome = OpenFilm(path);
    if (outcome == FilmSession::OpenOutcome::SameFilm) {
        window->e11->clear();
        if (rateRead)
            window->close();
        return;
    }
    // The editor waits for the player's word with the window closed: the
    // film panel says that it waits, and the editor stays in the user's hands.
    window->BopenFilm->setEnabled(true);
    window->close();
    if (outcome == FilmSession::OpenOutcome::Failed)
        ReportFailedFilm();
}

void FullFilmView::ReportFailedFilm()
{
    // The usual guess first, then what actually went wrong.
    QString text = QStringLiteral("A filmet nem tudom lejátszani!\r\nLehet, hogy nincs fent a hozzá való kodek!");
    if (!session_->failureReason().isEmpty())
        text += QStringLiteral("\r\n") + session_->failureReason();
    PlainMessage(ed_, text);
}

FilmSession::OpenOutcome FullFilmView::OpenFilm(const QString& path)
{
    SetClock(ZeroClockText(Mode()));
    // The film's frame rate: the rate its AVI header gave, else the editor's.
    const Fps fps = FilmFpsOf(FpsText, ed_->cbFps->currentText());
    if (!player_->url().isEmpty() && player_->url() == path) {
        ShowMessageBox(QStringLiteral("Film megnyitása"), MessageKind::Info, QStringLiteral("Ez a film be van töltve"),
                       QStringLiteral("Válasszon másikat!"), true, false, false);
        return FilmSession::OpenOutcome::SameFilm;
    }
    // The film open before goes at once, with its picture, its buttons and
    // its lines: nothing shows a film that is not there.
    EndOpening();
    ShowNoFilm();
    const FilmSession::OpenOutcome outcome = session_->beginOpening(path, fps, kFilmOpenLimitMs);
    if (outcome != FilmSession::OpenOutcome::Opening)
        return outcome;
    // The player opens the film while the editor goes on: the film panel
    // says that the program waits for it, under a busy cursor.
    picture_->setNotice(QStringLiteral("A film betöltése folyamatban…"));
    ed_->setCursor(Qt::BusyCursor);
    openingWatch_->start();
    return outcome;
}

void FullFilmView::OpeningStep()
{
    // The editor was closed meanwhile: the film goes with it.
    if (!ed_->isVisible()) {
        CancelOpening();
        return;
    }
    const FilmSession::OpenOutcome outcome = session_->continueOpening();
    if (outcome == FilmSession::OpenOutcome::Opening)
        return;
    EndOpening();
    if (outcome != FilmSession::OpenOutcome::Opened) {
        ShowNoFilm();
        ReportFailedFilm();
        return;
    }
    const bool rows = HasRows();
    if (rows)
        ShowFilmControls();
    else
        HideFilmControls();
    EnableFilmCommands(true);
    const bool panelShown = !picture_->isHidden();
    if (panelShown) {
        Timer2->start();
    } else {
        // The panel was hidden meanwhile: the film plays on behind it, as a
        // film does when its panel is hidden, without its clock and lines.
        SBSub->hide();
        SBNonSub->hide();
        Action("Feliratshow")->setChecked(false);
    }
    Action("Fshow")->setChecked(panelShown);
    BeKeEr->setEnabled(rows && panelShown);
    BeBeEr->setEnabled(rows && panelShown);
}

void FullFilmView::EndOpening()
{
    openingWatch_->stop();
    picture_->setNotice({});
    ed_->unsetCursor();
}

void FullFilmView::CancelOpening()
{
    if (!session_ || !session_->opening())
        return;
    EndOpening();
    session_->close();
    ShowNoFilm();
}

void FullFilmView::ShowNoFilm()
{
    // No film: none of its commands may act.
    Timer2->stop();
    HideFilmControls();
    hideTexts();
    EnableFilmCommands(false);
    SetClock(ZeroClockText(Mode()));
}

void FullFilmView::EnableFilmCommands(bool enabled)
{
    ed_->BFPS->setEnabled(enabled);
    for (const char* name : {"Fbezar", "Filminfo"})
        Action(name)->setEnabled(enabled);
    qobject_cast<QMenu*>(ed_->Component("Flejatszas"))->setEnabled(enabled);
    const bool named = enabled && !ed_->Efilenev->text().isEmpty();
    Action("Feliratshow")->setEnabled(named);
    qobject_cast<QMenu*>(ed_->Component("FilmFelirat"))->setEnabled(named);
    if (!enabled) {
        BeKeEr->setEnabled(false);
        BeBeEr->setEnabled(false);
    }
}

void FullFilmView::FbezarClick()
{
    EndOpening();
    session_->close();
    EnableFilmCommands(false);
    Timer2->stop();
    // The film's buttons and lines go with it: nothing acts on a film that
    // is not there.
    HideFilmControls();
    hideTexts();
    SetClock(Mode() == TimeMode::Time ? QStringLiteral("00:00:00,000 / 00:00:00,000") : QStringLiteral("0"));
}

void FullFilmView::FilminfoClick()
{
    const FilmFacts& facts = session_->facts();
    if (facts.totalLengthText.isEmpty()) {
        PlainMessage(ed_, QStringLiteral("Még nem elérhető ez a lekérdezés!"));
        return;
    }
    FilmInfo info;
    info.url = player_->url();
    info.width = player_->pictureSize().width();
    info.height = player_->pictureSize().height();
    info.fileBytes = session_->fileBytes();
    info.fpsText = FpsText.isEmpty() ? session_->fps().toText() : FpsText;
    info.facts = facts;
    PlainMessage(ed_, FilmInfoLines(info).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace sarvo
