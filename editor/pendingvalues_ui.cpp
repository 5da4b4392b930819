// Start and end values typed into the edit panel: "Értékek beállítása"
// stores them, and every command stores them first, with the same check,
// before it reads or changes the table, moves to another row, redraws the
// panel, saves or leaves the editor.
#include "editor/felirat.h"

#include "editor/panellogic.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace sarvo {

bool TFelirat::ApplyEditedTimes(const std::function<void()>& beforeRefusal)
{
    bool stored = false;
    if (const Refusal refusal =
            CheckEditedTimes(beosztas->currentText() == QStringLiteral("Time"), kezdes->text(), befejezes->text())) {
        if (beforeRefusal)
            beforeRefusal();
        ShowMessage(*refusal);
    } else if (cds.table.isActive() && !cds.table.isEmpty()) {
        // Callers may be in the middle of their own quiet work.
        const bool busy = App().Busy;
        App().Busy = true;
        cds.table.edit();
        cds.table.setValue(kKezdes, kezdes->text());
        cds.table.setValue(kBefejezes, befejezes->text());
        cds.table.post();
        Bmentes->setEnabled(true);
        Mentes1->setEnabled(true);
        valuesTyped_ = false;
        App().Busy = busy;
        stored = true;
    }
    UpdateDifference();
    UpdateBertek();
    return stored;
}

bool TFelirat::ValuesPending() const
{
    const RowTable& table = cds.table;
    if (!table.isActive() || table.isEmpty() || table.currentRow() < 0)
        return false;
    return TimesPending(valuesTyped_, table.value(kKezdes), table.value(kBefejezes), kezdes->text(), befejezes->text());
}

bool TFelirat::CommitPendingValues(const std::function<void()>& beforeRefusal)
{
    return !ValuesPending() || ApplyEditedTimes(beforeRefusal);
}

void TFelirat::UpdateBertek()
{
    const bool pending = ValuesPending();
    Bertek->setEnabled(pending);
    // Typed values are unsaved work as typed text is: a save stores them.
    if (pending)
        SetEnabled({"Bmentes", "Mentes1"}, true);
}

void TFelirat::ClearValueBoxes()
{
    valuesTyped_ = false;
    kezdes->clear();
    befejezes->clear();
}

void TFelirat::KeepGridOnCurrentRow()
{
    // The grid may be in the middle of its own move: it goes back once that
    // is over.
    QTimer::singleShot(0, this, [this] { SyncGridToTable(); });
}

} // namespace sarvo
