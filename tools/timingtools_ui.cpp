// The editor's handlers of the timing tools.
#include "editor/felirat.h"
#include "shell/appstate.h"
#include "subtitle/values.h"
#include "tools/atfedes.h"
#include "tools/aviki.h"
#include "tools/fpsvaltas.h"
#include "tools/hangutanzo_ui.h"
#include "tools/reszletes.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace sarvo {

void TFelirat::WireTimingTools()
{
    // Qt connects again on each call, so a second call would run each handler twice per click.
    connect(Breszletes, &QPushButton::clicked, this, &TFelirat::BreszletesClick);
    connect(Batvaltas, &QPushButton::clicked, this, &TFelirat::BatvaltasClick);
    connect(BFPS, &QPushButton::clicked, this, &TFelirat::BFPSClick);
    connect(BAtfedes, &QAction::triggered, this, &TFelirat::BAtfedesClick);
}

void TFelirat::TimingToolDone(bool changed)
{
    App().Busy = false;
    // Saving is enabled only when the tool changed rows. The grid is synced before the current row
    // is shown.
    if (changed)
        EnableSaving();
    SyncGridToTable();
    ShowCurrentRow();
}

// The detailed shift takes the editor's shift value. The editor stays
// shown under it: hiding the editor would end the editor's own showing.
void TFelirat::BreszletesClick()
{
    if (!CommitPendingValues())
        return;
    // In "Time" mode, a shift value that is not 12 characters long is replaced with kZeroTime
    // before it is handed on.
    if (beosztas->currentText() == u"Time" && Emodositas->text().size() != 12)
        Emodositas->setText(kZeroTime);
    TReszletes* window = ReszletesWindow();
    window->Emodositas2->setText(Emodositas->text());
    // exec() is modal, so this returns only after the window has closed.
    window->exec();
}

void TFelirat::BatvaltasClick()
{
    if (!CommitPendingValues())
        return;
    FpsValtasWindow()->exec();
}

void TFelirat::BFPSClick()
{
    ShowAviWindow(QStringLiteral("FPS"), QStringLiteral("Fps érték kinyerése Avi file-ból"), App().SubtitleDir);
}

void TFelirat::BAtfedesClick()
{
    // As in the other handlers that work on the rows, nothing opens when the pending values cannot
    // be committed.
    if (!CommitPendingValues())
        return;
    TAtfedes* window = AtfedesWindow();
    // The window is modeless; raise and activate bring it to the front when it is already open.
    window->show();
    window->raise();
    window->activateWindow();
}

void TFelirat::CloseRowToolWindows()
{
    // Only windows that exist and are shown are hidden; the detailed search is closed in every
    // case.
    if (Atfedes && Atfedes->isVisible())
        Atfedes->hide();
    if (Hangutanzo && Hangutanzo->isVisible())
        Hangutanzo->hide();
    CloseDetailedSearch();
}

} // namespace sarvo
