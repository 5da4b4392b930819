#pragma once

// The full edition's film view, shared by its two source files.

#include "editor/filmview.h"
#include "film/filmpicture.h"
#include "film/filmsession.h"
#include "film/qtfilmplayer.h"
#include "subtitle/validation.h"

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace sarvo {

class FullFilmView final : public QObject, public FilmView, private OverlaySink {
public:
    explicit FullFilmView(QWidget* parent);
    ~FullFilmView() override;

    // FilmView
    QWidget* widget() override { return picture_; }
    bool isOpen() const override { return session_ && session_->isOpen(); }
    void stop() override;
    void stopOverlay() override;
    bool controlsShown() const override;
    void CacheRowStart(int recNo) override;
    void CacheRowEnd(int recNo) override;
    void RecacheTimesFrom(int recNo, bool pauseOverlay) override;
    void ShowOverlayRow(int recNo, bool force) override;
    void pause() override;
    void rewriteClock(TimeMode mode) override;
    void attach(TFelirat& editor) override;
    void hideOverlayTexts() override { picture_->hideLines(); }
    void subtitleLoaded() override;
    void textViewChanged(bool dual) override;
    void resolutionChanging(bool to1024) override;
    void resolutionChanged() override;

    FilmPicture* picture() { return picture_; }
    FilmSession* session() { return session_.get(); }

    // Opening, panel and information (filmview_full.cpp)
    void BfilmClick();
    /// The AVI window's film command.
    void BopenFilmClick();
    /// Starts opening a film (Opening), which ends in OpeningStep; a film
    /// that fails leaves no film and no film command on.
    FilmSession::OpenOutcome OpenFilm(const QString& path);
    void ReportFailedFilm();
    void FshowClick(bool tick);
    void ShowFilmPanel();
    void HideFilmPanel();
    void FbezarClick();
    void FilminfoClick();
    void ShowFilmControls();
    void HideFilmControls();
    void BuildFilmTimeTables();

    // Timer and film commands (filmcommands_full.cpp)
    void Timer2Timer();
    void SBplayClick();
    void SBpauseClick();
    void SBvissza1mpClick();
    void racsDblClick();
    void SBvisszaClick();
    void SBeloreClick();
    void BeKezdoErClick();
    void BeBefejezoErClick();
    void SBkezdbefejezClick();
    void Lejtszs2Click();
    void Sznet1Click();
    void Meglls1Click();
    void FeliratshowClick(bool tick);
    void SBSubClick();
    void SBNonSubClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OverlaySink
    void showRow(int wholeRow) override;
    void showText(int wholeRow) override;
    void hideTexts() override { picture_->hideLines(); }

    /// The lines over the film show what is due at its moment from the rows
    /// as they are now (once the command that changes them has ended).
    void ScheduleOverlayRefresh();
    void RefreshOverlay();

    /// One look at the player opening a film; once it has said whether it
    /// can play it, the film's commands come on or the failure box comes up.
    void OpeningStep();
    /// The wait for a film is over: its line and the busy cursor go.
    void EndOpening();
    /// Drops a film being opened (the editor closed, the film stopped).
    void CancelOpening();
    void BuildControls();
    void WireMenus();
    void WireTable();
    void PlaceControls();
    void PlaceClock();
    void PlaceGrid(bool filmShown);
    void EnableFilmCommands(bool enabled);
    /// The view with no film: its controls hidden, its commands off.
    void ShowNoFilm();
    void SetClock(const QString& text);
    void RefreshClock();
    void PanelTail();
    void EnableSaveCommands();
    /// A value from the film the row cannot take: the film pauses, the box says why.
    void RefuseFilmValue(const Message& refusal);
    int WholeRow(int recNo) const;
    /// The editor's table holds rows, whatever the grid's filter shows.
    bool HasRows() const;
    TimeMode Mode() const;
    QAction* Action(const char* name) const;

    FilmPicture* picture_;
    QtFilmPlayer* player_;
    TFelirat* ed_ = nullptr;
    std::unique_ptr<FilmSession> session_;
    QTimer* openingWatch_ = nullptr;
    bool refillPending_ = false;
    bool overlayRefreshPending_ = false;

public:
    QTimer* Timer2 = nullptr;
    QPushButton *SBvissza1mp = nullptr, *SBvissza = nullptr, *SBelore = nullptr, *SBplay = nullptr, *SBpause = nullptr,
                *SBkezdo = nullptr, *SBbefejezes = nullptr, *SBkezdbefejez = nullptr;
    QPushButton *SBSub = nullptr, *SBNonSub = nullptr;
    QMenu* Szamlalo = nullptr;
    QAction *BeKeEr = nullptr, *BeBeEr = nullptr;
};

} // namespace sarvo
