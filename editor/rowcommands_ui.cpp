// The editor's row commands, jumps and quick search: each handler reads the
// components, calls the row rules and shows the outcome.
#include "editor/felirat.h"

#include "editor/filmview.h"
#include "editor/quicksearch.h"
#include "editor/rowcommands.h"
#include "editor/widgets.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>

namespace sarvo {

namespace {

// Runs an action when a mouse button goes down on a widget.
class PressHook : public QObject {
public:
    // The hook is parented to the watched widget, so it is deleted along with it; it filters that
    // widget's events from the moment it is built.
    PressHook(QWidget* watched, std::function<void(QPoint)> action) : QObject(watched), action_(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A mouse press runs the action with the press point in the widget's own coordinates.
        // Returning true swallows the press, so the widget itself never reacts to it (a button
        // never clicks).
        if (event->type() == QEvent::MouseButtonPress) {
            action_(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QPoint)> action_;
};

// The action gets the given object name as well as its caption, in the same way the form's other
// controls carry names.
QAction* Item(QMenu* menu, const char* name, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

void TFelirat::WireRowCommands()
{
    PopupMenuEM = new QMenu(this);
    PopupMenuEM->setObjectName(QStringLiteral("PopupMenuEM"));
    pmsorele = Item(PopupMenuEM, "pmsorele", QStringLiteral("Egy sor beszúrása az aktuális sor elé"));
    pmsormoge = Item(PopupMenuEM, "pmsormoge", QStringLiteral("Egy sor beszúrása az aktuális sor mögé"));

    // Eugras accepts only digits, but the empty text passes too; JumpTarget returns 0 for it, so
    // nothing happens.
    QRegularExpression digits(QStringLiteral("[0-9]*"));
    Eugras->setValidator(new QRegularExpressionValidator(digits, Eugras));

    connect(Bbeszuras, &QPushButton::clicked, this, &TFelirat::BbeszurasClick);
    // Any mouse button pressed on Belemoge opens the insert menu at the press point, mapped to
    // screen coordinates. The button's own click never fires.
    new PressHook(Belemoge, [this](QPoint at) { PopupMenuEM->popup(Belemoge->mapToGlobal(at)); });
    connect(pmsorele, &QAction::triggered, this, &TFelirat::pmsoreleClick);
    connect(pmsormoge, &QAction::triggered, this, &TFelirat::pmsormogeClick);
    // The grid's actions share the handlers of the menu items, so both paths run the same commit
    // and insert steps.
    connect(soreleRacs, &QAction::triggered, this, &TFelirat::pmsoreleClick);
    connect(sormogeRacs, &QAction::triggered, this, &TFelirat::pmsormogeClick);
    connect(Btorles, &QPushButton::clicked, this, &TFelirat::BtorlesClick);
    connect(SorTorlese, &QAction::triggered, this, &TFelirat::BtorlesClick);
    connect(Bvegelso, &QPushButton::clicked, this, &TFelirat::BvegelsoClick);
    connect(B12, &QPushButton::clicked, this, &TFelirat::B12Click);
    connect(B22, &QPushButton::clicked, this, &TFelirat::B22Click);
    connect(B21, &QPushButton::clicked, this, &TFelirat::B21Click);
    connect(Bov, &QPushButton::clicked, this, &TFelirat::BovClick);
    connect(Bovm, &QPushButton::clicked, this, &TFelirat::BovmClick);
    connect(Eugras, &QLineEdit::returnPressed, this, &TFelirat::BugrasClick);
    connect(Bugras, &QPushButton::clicked, this, &TFelirat::BugrasClick);
    connect(Belso, &QPushButton::clicked, this, &TFelirat::BelsoClick);
    connect(Butolso, &QPushButton::clicked, this, &TFelirat::ButolsoClick);
    connect(Ekereses, &QLineEdit::returnPressed, this, &TFelirat::BkeresokClick);
    connect(Bkeresok, &QPushButton::clicked, this, &TFelirat::BkeresokClick);
    connect(BMKeres, &QAction::triggered, this, &TFelirat::BMKeresClick);
}

// --- shared steps ------------------------------------------------------------
// Each command first stores the values typed into the panel (and does not
// run when their check refuses them): it works on the rows as the user sees
// them.

bool TFelirat::FilmCacheKept() const
{
    // film may be null. Cached row times are kept up to date only while the film's controls are
    // shown.
    return film && film->controlsShown();
}

void TFelirat::EnableSaving()
{
    SetEnabled({"Bmentes", "Mentes1"}, true);
}

void TFelirat::ShowRowAfterCommand()
{
    // The panel was kept quiet while the command built its rows.
    App().Busy = false;
    // This runs after the row command has moved the current row. It shows that row first, then
    // refreshes the format checks and counters that depend on it.
    ShowCurrentRow();
    UpdateFormatChecks();
    UpdateCountLabels();
}

// --- inserting and deleting ---------------------------------------------------

void TFelirat::BbeszurasClick()
{
    // When the typed values are refused, ApplyEditedTimes has already shown the message, and the
    // command does not run.
    if (!CommitPendingValues())
        return;
    // Busy stays set while the rows are built, and ShowRowAfterCommand clears it again.
    App().Busy = true;
    InsertRowAtEnd(cds, beosztas->currentText(), cburessor->isChecked());
    ShowRowAfterCommand();
    Masikfelirat->setEnabled(true);
    if (FilmCacheKept()) {
        // An appended row is new at its record number: only its own start and end are cached,
        // since no other row moved.
        film->CacheRowStart(cds.table.recNo());
        film->CacheRowEnd(cds.table.recNo());
    }
    // The first row of an empty table brings the other controls; the new
    // row is unsaved work all the same, so saving is enabled after them.
    if (cds.table.recordCount() == 1)
        EnableEditorControls();
    SetEnabled({"Belemoge", "Btorles", "Bmentes", "Mentes1"}, true);
    AdjustGridScrollBar();
}

void TFelirat::pmsoreleClick()
{
    if (!CommitPendingValues())
        return;
    App().Busy = true;
    InsertRowBefore(cds, beosztas->currentText(), cburessor->isChecked());
    ShowRowAfterCommand();
    // Every row from the new one onward moved down one place, so cached times are rebuilt from its
    // record number.
    if (FilmCacheKept())
        film->RecacheTimesFrom(cds.table.recNo(), true);
    EnableSaving();
}

void TFelirat::pmsormogeClick()
{
    if (!CommitPendingValues())
        return;
    App().Busy = true;
    InsertRowAfter(cds, beosztas->currentText(), cburessor->isChecked());
    ShowRowAfterCommand();
    if (FilmCacheKept())
        film->RecacheTimesFrom(cds.table.recNo(), true);
    EnableSaving();
}

void TFelirat::BtorlesClick()
{
    if (!CommitPendingValues())
        return;
    // With CBdelete checked the row is deleted without asking.
    if (!CBdelete->isChecked()
        && !AskYesNo(this, QStringLiteral("Sor törlése"), QStringLiteral("Tényleg törölni akarja a sort?")))
        return;
    // An empty table shows the notice instead of deleting.
    if (cds.table.isEmpty()) {
        Masikfelirat->setEnabled(false);
        ShowMessageBox(QStringLiteral("Sor törlése"), MessageKind::Info,
                       QStringLiteral("Nincs több sor a file-ban, ezért nem tud törölni!"), {}, true, false, false);
    } else {
        App().Busy = true;
        DeleteCurrentRow(cds);
        ShowRowAfterCommand();
        if (FilmCacheKept())
            film->RecacheTimesFrom(cds.table.recNo(), false);
        EnableSaving();
    }
    // This check runs after the delete too, so removing the last row also disables deleting and
    // the insert menu.
    if (cds.table.isEmpty())
        SetEnabled({"Btorles", "Belemoge"}, false);
}

// --- times between rows -------------------------------------------------------

void TFelirat::SplitClick(int num, int den)
{
    if (!CommitPendingValues())
        return;
    App().Busy = true;
    // A Message starts with an empty line1, and SplitPrevRowTime fills it only when it refuses, so
    // an empty line1 means there is nothing to show.
    Message refusal;
    const bool changed = SplitPrevRowTime(cds, num, den, &refusal);
    // This runs whether or not anything changed, because Busy has to be cleared either way.
    ShowRowAfterCommand();
    if (!refusal.line1.isEmpty())
        ShowMessage(refusal);
    if (changed) {
        const int recNo = cds.table.recNo();
        if (FilmCacheKept()) {
            // The boundary is the previous row's end and the current row's start. On the first row
            // the second row becomes current, so recNo - 1 is then the first row.
            film->CacheRowEnd(recNo - 1);
            film->CacheRowStart(recNo);
        }
        EnableSaving();
    }
    racs->setFocus();
}

void TFelirat::B12Click()
{
    // One third of the previous row's span. Example: 00:00:01,000 to 00:00:04,000 gives s=1000,
    // e=4000, 1000 + 3000*1/3 = 2000, so the boundary is 00:00:02,000.
    SplitClick(1, 3);
}

void TFelirat::B22Click()
{
    SplitClick(1, 2);
}

// Two thirds: the same row gives 1000 + 3000*2/3 = 3000, so the boundary is 00:00:03,000.
void TFelirat::B21Click()
{
    SplitClick(2, 3);
}

void TFelirat::BvegelsoClick()
{
    if (!CommitPendingValues())
        return;
    App().Busy = true;
    Message refusal;
    const bool changed = CopyEndToNextStart(cds, &refusal);
    ShowRowAfterCommand();
    if (!refusal.line1.isEmpty())
        ShowMessage(refusal);
    if (changed) {
        // Only the start of the row that is now current was changed.
        if (FilmCacheKept())
            film->CacheRowStart(cds.table.recNo());
        EnableSaving();
    }
    racs->setFocus();
}

// --- merging ------------------------------------------------------------------

void TFelirat::MergeClick(bool dialogue)
{
    if (!CommitPendingValues())
        return;
    // The row before in the table counts, also when the row filter hides it.
    if (cds.table.currentRow() < 1) {
        PlainMessage(this, QStringLiteral("Csak a 2. sortól lehet ilyen műveletet végrehajtani!"));
        return;
    }
    App().Busy = true;
    Message refusal;
    const bool merged = MergeIntoPrevious(cds, dialogue ? MergeStyle::Dialogue : MergeStyle::Plain, &refusal);
    ShowRowAfterCommand();
    // When the merge is refused, nothing was deleted, so no cache or saving state changes.
    if (!merged) {
        if (!refusal.line1.isEmpty())
            ShowMessage(refusal);
        racs->setFocus();
        return;
    }
    if (FilmCacheKept()) {
        // The rows after the merged one moved up one place. The merged row's overlay is drawn
        // again with both texts.
        film->RecacheTimesFrom(cds.table.recNo(), false);
        film->ShowOverlayRow(cds.table.recNo(), true);
    }
    EnableSaving();
    racs->setFocus();
}

void TFelirat::BovClick()
{
    MergeClick(false);
}

void TFelirat::BovmClick()
{
    MergeClick(true);
}

// --- jumps --------------------------------------------------------------------

void TFelirat::BugrasClick()
{
    if (!CommitPendingValues())
        return;
    // Example: typing 250 in a table of 120 records jumps to 120; typing 0 or nothing returns 0
    // and does nothing.
    const int target = JumpTarget(Eugras->text(), cds.table.recordCount());
    if (target == 0)
        return;
    // The move happens with the table's controls disabled, and enabling them afterwards lets the
    // bound views catch up once.
    cds.table.disableControls();
    cds.table.moveTo(target);
    cds.table.enableControls();
    racs->setFocus();
}

void TFelirat::BelsoClick()
{
    if (!CommitPendingValues())
        return;
    App().Busy = false;
    cds.table.first();
    racs->setFocus();
}

void TFelirat::ButolsoClick()
{
    if (!CommitPendingValues())
        return;
    App().Busy = false;
    cds.table.last();
    racs->setFocus();
}

// --- quick search -------------------------------------------------------------

void TFelirat::BMKeresClick()
{
    Ekereses->setFocus();
}

void TFelirat::BkeresokClick()
{
    if (!CommitPendingValues())
        return;
    const QString query = Ekereses->text();
    if (query.isEmpty())
        return;
    // Line breaks become blanks in the searched text when CBsortores is checked, so a "|" in the
    // query could never match; the query is refused instead.
    const QStringList refusal = QuickSearchRefusal(query, CBsortores->isChecked(), CBsortores->text());
    if (!refusal.isEmpty()) {
        PlainMessage(this, refusal.join(u'\n'));
        return;
    }
    App().Busy = true;
    cds.table.disableControls();
    // The search starts after the current row. Pressing again moves on to the next hit, and on the
    // last row it never finds one.
    const int hit = FindNextRow(cds.table, query, CBsortores->isChecked());
    if (hit >= 0)
        cds.table.moveToRow(hit); // in sight also when the filter hides it
    cds.table.enableControls();
    if (hit < 0)
        ShowMessageBox(QStringLiteral("Információ"), MessageKind::Info, QStringLiteral("Nincs (több) ilyen: "), query,
                       true, false, false);
    ShowRowAfterCommand();
    if (hit >= 0 && CBugras->isChecked()) {
        szoveg->setFocus();
        // HitSelectionStart folds only A to Z, so a hit found through accent folding may not be
        // located; then nothing is selected. Example: text "Jó|NAP" and query "nap" give 3, which
        // selects positions 3 to 6.
        const int start = HitSelectionStart(cds.table.value(kSzoveg), query);
        if (start >= 0) {
            QTextCursor cursor = szoveg->textCursor();
            cursor.setPosition(start);
            cursor.setPosition(start + int(query.size()), QTextCursor::KeepAnchor);
            szoveg->setTextCursor(cursor);
        }
    }
}

} // namespace sarvo
