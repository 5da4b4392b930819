// The second subtitle's column in the editor: the empty second subtitle, the
// second text's memo, the cell menu, the merge buttons, dragging a second
// text onto the main text column and the writer option CBn. The rules are in
// secondcolumn; these handlers read the components, call them and show the
// outcome.
#include "editor/felirat.h"

#include "editor/filmview.h"
#include "editor/panellogic.h"
#include "editor/rowcommands.h"
#include "editor/secondcolumn.h"
#include "editor/widgets.h"
#include "platform/rowtablemodel.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>

namespace sarvo {

namespace {

// The column name that Label3 holds while the pointer is over the second text column; a drag can
// start only from there.
const QString kSecondField = QStringLiteral("Szoveg2");
// The column name that must be under the pointer at the button's release for a dragged second text
// to offer the drop menu.
const QString kMainField = QStringLiteral("Szoveg");
// DragSource holds this from the start of a drag in the second column until the release that shows
// the drop menu.
const QString kDragging = QStringLiteral("Sz2");
// What the hover label holds outside the cells: no field is named so.
const QString kNoField = QStringLiteral("-");

// The second memo's key releases and the grid's mouse, for the editor.
class SecondColumnEvents final : public QObject {
public:
    // Parented to the editor, the filter is destroyed with it.
    explicit SecondColumnEvents(TFelirat* editor) : QObject(editor), editor_(editor) {}

    // Only the grid's mouse moves can be swallowed here; key releases and mouse releases are
    // handled and then passed on to the watched widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease:
            // Auto-repeat also produces release events; skipping them stores the second text once,
            // at the key's real release.
            if (watched == editor_->szoveg2 && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
                editor_->szoveg2KeyUp();
            break;
        case QEvent::MouseMove:
            if (watched == editor_->racs->viewport())
                return editor_->racsMouseMove(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            if (watched == editor_->racs->viewport())
                editor_->racsMouseUp(static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TFelirat* editor_;
};

// Adds a menu entry with the given object name and text; QMenu::addAction makes the menu the
// action's owner.
QAction* Item(QMenu* menu, const char* name, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

// The new menu has the given parent, so Qt deletes it with that widget.
QMenu* Menu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// A cell command that would push the last row's second text out of the
// table does nothing and says why.
void ReportRefusal(QWidget* parent, CellOutcome outcome)
{
    // Any other outcome is passed over in silence, so a caller can hand on every outcome that is
    // not Done.
    if (outcome == CellOutcome::LastTextWouldBeLost)
        PlainMessage(parent, QStringLiteral("Az utolsó sor másik feliratának nem maradna helye! "
                                            "Előbb vegyen fel egy új sort a végére."));
}

} // namespace

// The grid viewport's mouse tracking makes moves arrive with no button held, so Label3 and DragRow
// always name the cell under the pointer before a drag starts.
void TFelirat::WireSecondColumn()
{
    Mov = MakeButton(client, "Mov", QStringLiteral("MÖV"), 34, 17);
    movm = MakeButton(client, "movm", QStringLiteral("MÖV-"), 34, 17);
    PlaceMergeButtons();
    // The merge buttons start hidden; ShowMergeCellButtons is what shows them.
    ShowMergeCellButtons(false);
    Label3 = MakeLabel(client, "Label3", {});
    Label3->move(48, 624);
    // Label3 stays hidden and records the name of the column under the pointer; the drag code
    // reads it back through text().
    Label3->hide();

    BeTorlesPM = Menu(this, "BeTorlesPM");
    doltSz2 = Item(BeTorlesPM, "doltSz2", QStringLiteral("Dőlt"));
    doltSz2->setCheckable(true);
    BeszurPMB = Item(BeTorlesPM, "BeszurPMB", QStringLiteral("Sor beszúrása"));
    TorlesPMB = Item(BeTorlesPM, "TorlesPMB", QStringLiteral("Sor törlése"));
    Athuzas = Menu(this, "Athuzas");
    Beszrsasorel1 = Item(Athuzas, "Beszrsasorel1", QStringLiteral("Beszúrás a sor elé"));
    Beszrsasorutn1 = Item(Athuzas, "Beszrsasorutn1", QStringLiteral("Beszúrás a sor után"));
    Mgsem1 = Item(Athuzas, "Mgsem1", QStringLiteral("Mégsem"));
    PMSz2 = Menu(this, "PMSz2");
    Kivgs1 = Item(PMSz2, "Kivgs1", QStringLiteral("Kivágás + 1 sor beszúrása + beillesztés"));

    connect(resmsikfelirat1, &QAction::triggered, this, &TFelirat::resmsikfelirat1Click);
    connect(BeTorlesPM, &QMenu::aboutToShow, this, &TFelirat::BeTorlesPMPopup);
    // A checkable action already shows its new state when triggered fires, so !checked is the
    // state before the click. Example: an unticked Dőlt item is clicked, checked is true, and
    // doltSz2Click gets wasChecked false.
    connect(doltSz2, &QAction::triggered, this, [this](bool checked) { doltSz2Click(!checked); });
    connect(BeszurPMB, &QAction::triggered, this, &TFelirat::BeszurPMBClick);
    connect(TorlesPMB, &QAction::triggered, this, &TFelirat::TorlesPMBClick);
    connect(Beszrsasorel1, &QAction::triggered, this, &TFelirat::Beszrsasorel1Click);
    connect(Beszrsasorutn1, &QAction::triggered, this, &TFelirat::Beszrsasorutn1Click);
    connect(Kivgs1, &QAction::triggered, this, &TFelirat::Kivgs1Click);
    connect(Mov, &QPushButton::clicked, this, &TFelirat::MovClick);
    connect(movm, &QPushButton::clicked, this, &TFelirat::movmClick);
    connect(CBn, &QCheckBox::clicked, this, &TFelirat::CBnClick);

    szoveg2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(szoveg2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PMSz2->popup(szoveg2->viewport()->mapToGlobal(at)); });

    auto* events = new SecondColumnEvents(this);
    szoveg2->installEventFilter(events);
    szoveg2->installEventFilter(this);
    szoveg2->viewport()->installEventFilter(this);
    racs->viewport()->installEventFilter(events);
    racs->viewport()->setMouseTracking(true);
}

bool TFelirat::SecondColumnShown() const
{
    // Column 4 is the second text column; whether it is visible decides whether the second
    // subtitle counts as shown.
    return ds->isColumnVisible(4);
}

void TFelirat::ShowMergeCellButtons(bool shown)
{
    Mov->setVisible(shown);
    movm->setVisible(shown);
}

// --- empty second subtitle and the memo -----------------------------------------

void TFelirat::resmsikfelirat1Click()
{
    // Like every handler here that changes rows, it first commits pending edits and does nothing
    // if that fails.
    if (!CommitPendingValues())
        return;
    ds->setColumnVisible(4, true);
    // Columns 3 and 4 get the same width, so the main and second texts sit side by side.
    racs->setColumnWidth(3, 254);
    racs->setColumnWidth(4, 254);
    SetGridRowSelect(false);
    // Moving to the first row before setting secondLoaded makes the new column start at the top.
    cds.table.first();
    cds.secondLoaded = true;
    MentesMF->setEnabled(true);
    DualTextView();
    // The memo shows the row's second text: left empty, the next key in it
    // would store an empty text over it.
    ShowCurrentRow();
}

void TFelirat::szoveg2KeyUp()
{
    // A read-only box shows a text too long for it, not the text.
    if (!cds.table.isActive() || cds.table.isEmpty() || szoveg2->isReadOnly())
        return;
    App().Busy = true;
    TakeRowOptions();
    StoreSecondText(cds, MemoTextToBar(szoveg2->toPlainText()));
    // The row count label is computed from the stored value, not from the memo, so it shows what
    // MemoTextToBar actually kept.
    SetLabelText(sordarab2, RecountLabel(cds.table.value(kSzoveg2)));
    App().Busy = false;
}

// --- the cell menu ---------------------------------------------------------------

void TFelirat::SecondColumnMenu(const QPoint& at)
{
    // Only the second subtitle's own rows offer the cell commands.
    const int row = cds.table.currentRow();
    // Only rows below secondTextRows have a second text cell. Example: with secondTextRows 3, rows
    // 0 to 2 get the menu and row 3 does not.
    if (row < 0 || row + 1 > cds.secondTextRows)
        return;
    BeTorlesPM->popup(racs->viewport()->mapToGlobal(at));
}

void TFelirat::BeTorlesPMPopup()
{
    UpdateFormatChecks2();
}

void TFelirat::UpdateFormatChecks2()
{
    if (cds.table.isEmpty())
        return;
    // The tick is read from the stored second text each time the menu opens, so it follows the
    // current row.
    doltSz2->setChecked(SecondTextItalic(cds.table.value(kSzoveg2)));
}

void TFelirat::doltSz2Click(bool wasChecked)
{
    if (!CommitPendingValues()) {
        // Qt has already flipped the tick, so a refused commit has to put it back.
        doltSz2->setChecked(wasChecked);
        return;
    }
    App().Busy = true;
    StoreSecondText(cds, ToggledItalic(cds.table.value(kSzoveg2), wasChecked));
    // The tick follows the new italic state, which is the opposite of the state before the click.
    doltSz2->setChecked(!wasChecked);
    ShowCurrentRow();
}

void TFelirat::BeszurPMBClick()
{
    if (!CommitPendingValues())
        return;
    App().Busy = true;
    const CellOutcome outcome = InsertSecondTextCell(cds);
    ShowCurrentRow();
    // Only a successful insert is confirmed; a refusal gets ReportRefusal's message and any other
    // outcome stays silent.
    if (outcome == CellOutcome::Done)
        PlainMessage(this, QStringLiteral("Beszúrtam a sort!"));
    else
        ReportRefusal(this, outcome);
}

void TFelirat::TorlesPMBClick()
{
    if (!CommitPendingValues())
        return;
    if (!AskYesNo(this, QStringLiteral("Sor törlése"), QStringLiteral("Tényleg törölni akarja a sort?")))
        return;
    App().Busy = true;
    DeleteSecondTextCell(cds);
    ShowCurrentRow();
}

void TFelirat::Kivgs1Click()
{
    if (!CommitPendingValues())
        return;
    // The text to move is the memo's current selection, turned into cell text by
    // CutTextOfSelection.
    const QString cut = CutTextOfSelection(szoveg2->textCursor().selectedText());
    App().Busy = true;
    const CellOutcome outcome = CutIntoNewSecondCell(cds, cut);
    ShowCurrentRow();
    racs->setFocus();
    ReportRefusal(this, outcome);
}

// --- merging into the previous cell ------------------------------------------------

void TFelirat::MovClick()
{
    // Plain and dialogue merging differ only in the style handed to MergeSecondIntoPrevious.
    MergeSecondCell(int(MergeStyle::Plain));
}

void TFelirat::movmClick()
{
    MergeSecondCell(int(MergeStyle::Dialogue));
}

void TFelirat::MergeSecondCell(int style)
{
    if (!CommitPendingValues())
        return;
    // With the second column hidden, a merge does nothing, even after the pending values were
    // committed.
    if (!SecondColumnShown())
        return;
    App().Busy = true;
    const CellOutcome outcome = MergeSecondIntoPrevious(cds, MergeStyle(style));
    ShowCurrentRow();
    // The first row has no previous cell; the message is shown and the focus stays where it is.
    if (outcome == CellOutcome::FirstRow) {
        PlainMessage(this, QStringLiteral("Csak a 2. sortól lehet ilyen műveletet végrehajtani!"));
        return;
    }
    if (outcome == CellOutcome::Done)
        MentesMF->setEnabled(true);
    racs->setFocus();
}

// --- dragging a second text onto the main text column ---------------------------

bool TFelirat::racsMouseMove(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int column = racs->columnAt(at.x());
    const int row = racs->rowAt(at.y());
    const bool inCells = column >= 0 && row >= 0;
    // Label3 gets the column's name inside the cells and kNoField outside them, so a release over
    // blank space never matches a field.
    Label3->setText(inCells ? ds->column(column).name : kNoField);
    DragRow = inCells ? row : -1;

    QWidget* grid = racs->viewport();
    const Qt::KeyboardModifiers keys =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Only the left button held alone, with no modifier keys, counts as a drag.
    const bool leftAlone = event->buttons() == Qt::LeftButton && keys == Qt::NoModifier;
    // The copy cursor goes as soon as a drag stops being a plain left-button drag.
    if (grid->cursor().shape() == Qt::DragCopyCursor && !leftAlone)
        grid->unsetCursor();

    // MouseReleased lets a press start at most one drag: the first qualifying move clears it and
    // only racsMouseUp sets it again.
    if (SecondColumnShown() && leftAlone && MouseReleased) {
        MouseReleased = false;
        // The dragged text is taken from the current row when the drag starts, not when it ends.
        DragText = cds.table.value(kSzoveg2);
        if (Label3->text() == kSecondField) {
            DragSource = kDragging;
            grid->setCursor(Qt::DragCopyCursor);
        } else {
            DragSource.clear();
            grid->unsetCursor();
        }
    }
    // While a second text is dragged the grid's selection stays where the
    // drag began.
    return DragSource == kDragging && (event->buttons() & Qt::LeftButton);
}

void TFelirat::racsMouseUp(QMouseEvent* event)
{
    // Drops are handled only while RB1 is checked and the second column is shown.
    if (!RB1->isChecked() || !SecondColumnShown())
        return;
    racs->viewport()->unsetCursor();
    MouseReleased = true;
    // The drop menu needs both a drag begun in the second column and a release over the main text
    // column; DragSource is cleared so that a later release cannot open the menu again.
    if (Label3->text() == kMainField && DragSource == kDragging) {
        DragSource.clear();
        Athuzas->popup(event->globalPosition().toPoint());
    }
}

void TFelirat::Beszrsasorel1Click()
{
    InsertDragged(false);
}

void TFelirat::Beszrsasorutn1Click()
{
    InsertDragged(true);
}

void TFelirat::InsertDragged(bool after)
{
    if (!CommitPendingValues())
        return;
    // DragRow counts the grid's rows and is mapped to a table row by tableRowOf; it is -1 when the
    // last pointer move was outside the cells.
    const int target = DragRow >= 0 ? ds->tableRowOf(DragRow) : -1;
    App().Busy = true;
    TakeRowOptions();
    const bool inserted = InsertDroppedText(cds, target, after, DragText);
    // The view is refreshed whether or not the insert took place.
    ShowRowAfterCommand();
    if (!inserted)
        return;
    // The film's cached times are rebuilt from the current record onward, only when that cache is
    // kept.
    if (FilmCacheKept())
        film->RecacheTimesFrom(cds.table.recNo(), true);
    // The new row is a change of the main subtitle like any other.
    EnableSaving();
    // The grid's scroll bar is adjusted last, once the new row is in place.
    AdjustGridScrollBar();
}

// --- writer option ------------------------------------------------------------------

void TFelirat::CBnClick(bool ticked)
{
    // Ticking CBn makes the subtitle savable; unticking it changes nothing.
    if (ticked)
        EnableSaving();
}

} // namespace sarvo
