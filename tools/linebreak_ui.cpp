// The editor's handlers of the aggressive line break and of the two search
// windows, and their wiring.
#include "editor/felirat.h"

#include "editor/filmview.h"
#include "editor/gauge.h"
#include "editor/tablewalk.h"
#include "platform/rowtablemodel.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "shell/changelist.h"
#include "shell/listwindows.h"
#include "tools/linebreak.h"
#include "tools/search_ui.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace sarvo {

namespace {

// Closes the detailed search when the user clicks into the editor. The
// platform's activations of the editor do not count: the window manager
// hands the activation back to the editor, at a moment of its own choosing,
// also when the search's own message box closes.
class CloseDetailedSearchOnClick : public QObject {
public:
    explicit CloseDetailedSearchOnClick(QWidget* editor) : QObject(editor), editor_(editor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && ReszletesK
            && ReszletesK->isVisible() && static_cast<QWidget*>(watched)->window() == editor_)
            ReszletesK->close();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* editor_;
};

} // namespace

void TFelirat::WireSearchTools()
{
    ReszletesK = new TReszletesK(this);
    KeresesCsere = new TKeresesCsere(this);
    qApp->installEventFilter(new CloseDetailedSearchOnClick(this));
    connect(agressziv, &QAction::triggered, this, &TFelirat::agresszivClick);
    connect(BKreszletes, &QPushButton::clicked, this, &TFelirat::BKreszletesClick);
    connect(BMReszker, &QAction::triggered, this, &TFelirat::BKreszletesClick);
    connect(Mkercsere, &QAction::triggered, this, &TFelirat::MkercsereClick);
    connect(this, &QObject::destroyed, [] {
        ReszletesK = nullptr;
        KeresesCsere = nullptr;
    });
}

void TFelirat::agresszivClick()
{
    if (!CommitPendingValues())
        return;
    TakeRowOptions();
    App().Busy = true;
    const int before = cds.table.totalRowCount();
    LineBreakRun run;
    {
        Gauge gauge(Fszazalek);
        WholeTableWalk walk(cds.table);
        run = AggressiveLineBreak(cds, SEbetu->value(), &gauge);
    }
    ProgramChangeList().setLines(run.entries);
    // Divided rows move every row after them: the film's times follow.
    if (cds.table.totalRowCount() != before && FilmCacheKept())
        film->RecacheTimesFrom(1, true);
    App().Busy = false;
    ds->refreshRowRoles();
    UpdateCountLabels();
    ShowCurrentRow();
    // A run that changed rows enables saving also when its counts stay 0.
    if (run.counts.total() > 0 || run.changedRows > 0)
        SetEnabled({"Bmentes", "Mentes1"}, true);
    PlainMessage(this, LineBreakSummary(run));
    racs->setFocus();
}

void TFelirat::BKreszletesClick()
{
    if (!CommitPendingValues())
        return;
    ReszletesK->show();
    ReszletesK->raise();
    ReszletesK->activateWindow();
}

void TFelirat::CloseDetailedSearch()
{
    if (ReszletesK && ReszletesK->isVisible())
        ReszletesK->close();
}

void TFelirat::MkercsereClick()
{
    if (!CommitPendingValues())
        return;
    KeresesCsere->Bcsere->setEnabled(false);
    KeresesCsere->Emit->clear();
    KeresesCsere->Emire->clear();
    TakeRowOptions();
    KeresesCsere->exec();
    RequestActivation();
}

} // namespace sarvo
