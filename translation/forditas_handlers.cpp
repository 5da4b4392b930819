// The translation window's moving, typing and row commands.
#include "translation/forditas.h"

#include "editor/formattags.h"
#include "editor/kereses.h"
#include "editor/quicksearch.h"
#include "editor/rowcommands.h"
#include "platform/rowtablemodel.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "translation/fordelott.h"
#include "translation/translationside.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace sarvo {

namespace {

bool IsEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// Wires one pane's table, grid, boxes and command items to the window's handlers. Every lambda
// captures the pane by reference, so the pane must outlive these connections. The window-wide
// items are connected only in the call for the translated pane, so two such calls would connect
// them twice.
void TForditas::WirePane(TranslationPane& pane)
{
    RowTable& table = pane.rows.table;
    connect(&table, &RowTable::currentChanged, this, [this, &pane] { TableMoved(pane); });
    // Only a change to the current row reaches the boxes; changes to other rows leave what the
    // boxes show alone.
    connect(&table, &RowTable::rowChanged, this, [this, &pane](int row) {
        if (row == pane.rows.table.currentRow())
            ShowRowInEdits(pane);
    });
    connect(&table, &RowTable::valueChanged, this, [this, &pane](int) { ShowRowInEdits(pane); });
    // A row of the side going into edit (a format, clipboard or "|" command)
    // opens the box of the column last clicked or typed in.
    connect(&table, &RowTable::editStarted, this, [this, &pane] { StartTyping(pane); });
    // A grid cursor move records the column that typing will open. If it lands on another table
    // row, what was typed is stored first with refused values dropped (false), so a refused value
    // never holds the cursor back.
    connect(pane.grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, &pane](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                pane.editColumn = current.column();
                // A grid row with no table row behind it maps to a negative number, and then the
                // table does not move.
                const int tableRow = pane.model->tableRowOf(current.row());
                RowTable& t = pane.rows.table;
                if (tableRow >= 0 && tableRow != t.currentRow()) {
                    StoreTyped(pane, false);
                    t.moveTo(t.recNoOfRow(tableRow));
                }
            });
    connect(pane.grid, &QTableView::clicked, this, [this, &pane](const QModelIndex& index) {
        // A click links the other grid only while "Egyidejűség" is ticked.
        pane.editColumn = index.column();
        EditColumn = index.column();
        TranslationPane& other = Other(pane);
        // A target of 0 or less means the other side has no record to link to.
        const int target = LinkedRecNo(pane.rows.table.recNo(), other.rows.table.recordCount());
        // While linking_ is set, TableMoved on the other pane returns before linking, so its move
        // cannot drive this pane back and recurse.
        if (cb1->isChecked() && target > 0 && !linking_) {
            // Storing what was typed on the other side moves nothing back.
            linking_ = true;
            // If the other grid already stands on the target, its typed text stays in its boxes,
            // unstored.
            if (target != other.rows.table.recNo())
                StoreTyped(other, false);
            other.rows.table.moveTo(target);
            linking_ = false;
        }
        ShowRowInEdits(pane);
    });
    // A row added or taken away changes the grid's height: once the grid has
    // laid its rows out anew, the current row is brought into view.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(pane.model, signal, this, [this, &pane] {
            // Lays the rows out now, so the scroll in SyncGrid measures the new row count rather
            // than the old one.
            pane.grid->doItemsLayout();
            SyncGrid(pane);
        });
    }
    connect(pane.grid, &QWidget::customContextMenuRequested, this,
            [&pane](const QPoint& at) { pane.gridMenu->popup(pane.grid->viewport()->mapToGlobal(at)); });
    // These filters send the grid's, boxes', search box's and path box's key and mouse presses
    // through eventFilter below.
    pane.grid->installEventFilter(this);
    for (int box = 0; box < 3; ++box) {
        QLineEdit* edit = pane.edits[size_t(box)];
        edit->installEventFilter(this);
        // textEdited fires only for user edits, not for setText, so refilling the boxes in
        // ShowRowInEdits never marks a box as typed.
        connect(edit, &QLineEdit::textEdited, this, [this, &pane, box] { MarkTyped(pane, box); });
    }
    pane.searchText->installEventFilter(this);
    pane.path->installEventFilter(this);

    connect(pane.open, &QPushButton::clicked, this, [this, &pane] { OpenSide(pane); });
    connect(pane.save, &QPushButton::clicked, this, [this, &pane] { SaveSide(pane); });
    connect(pane.saveItem, &QAction::triggered, this, [this, &pane] { SaveSide(pane); });
    connect(pane.check, &QPushButton::clicked, this, [this, &pane] { CheckSide(pane, true); });
    connect(pane.remove, &QPushButton::clicked, this, [this, &pane] { DeleteRow(pane); });
    // The menu opens on press, and the button is released at once so it is not left drawn down
    // while the menu is up.
    connect(pane.insert, &QPushButton::pressed, this, [&pane] {
        pane.insertMenu->popup(QCursor::pos());
        pane.insert->setDown(false);
    });
    connect(pane.insertAfter, &QAction::triggered, this, [this, &pane] { InsertRow(pane, true, true); });
    connect(pane.insertBefore, &QAction::triggered, this, [this, &pane] {
        // A refused start or end value stops the insert, and the refused text stays in its box.
        if (StoreTyped(pane, true))
            InsertRowAbovePrevious(pane.rows);
    });
    connect(pane.rowBefore, &QAction::triggered, this, [this, &pane] { InsertRow(pane, false, false); });
    connect(pane.rowAfter, &QAction::triggered, this, [this, &pane] { InsertRow(pane, true, false); });
    connect(pane.italic, &QAction::triggered, this,
            [this, &pane] { TagCommand(pane, pane.italic, int(FormatTag::Italic)); });
    connect(pane.bold, &QAction::triggered, this, [this, &pane] { TagCommand(pane, pane.bold, int(FormatTag::Bold)); });
    connect(pane.underline, &QAction::triggered, this,
            [this, &pane] { TagCommand(pane, pane.underline, int(FormatTag::Underline)); });
    connect(pane.plain, &QAction::triggered, this, [this, &pane] { RemoveAllFormats(pane); });
    connect(pane.cut, &QAction::triggered, this, [this, &pane] { ClipboardCommand(pane, true); });
    connect(pane.copy, &QAction::triggered, this, [this, &pane] { ClipboardCommand(pane, false); });
    connect(pane.paste, &QAction::triggered, this, [this, &pane] { PasteCommand(pane); });
    connect(pane.bar, &QPushButton::clicked, this, [this, &pane] { BarCommand(pane); });
    connect(pane.search, &QPushButton::clicked, this, [this, &pane] { SearchCommand(pane); });
    connect(pane.searchItem, &QAction::triggered, this, [&pane] { pane.searchText->setFocus(); });
    connect(pane.firstRow, &QPushButton::clicked, this, [this, &pane] { FirstLast(pane, false); });
    connect(pane.lastRow, &QPushButton::clicked, this, [this, &pane] { FirstLast(pane, true); });
    if (pane.which == TranslationSide::Translated) {
        connect(Sortrlse1, &QAction::triggered, this, [this] { DeleteRow(F); });
        // The window-wide commands are wired once, with the second pane.
        connect(jprojectmegnyits1, &QAction::triggered, this, [] { FordElott->exec(); });
        connect(BitBtn3, &QPushButton::clicked, this, [] {
            FordElott->Eff->clear();
            FordElott->Ferb1->setChecked(true);
            FordElott->exec();
        });
        connect(Pmm, &QAction::triggered, this, [this] {
            SaveSide(E);
            SaveSide(F);
        });
        connect(Bfvissza, &QPushButton::clicked, this, [this] { VisszaItem->trigger(); });
        connect(BfKilepes, &QPushButton::clicked, this, [this] { KilepesItem->trigger(); });
        // NavFlag is set before close() so closeEvent and OpenTranslationWindow see which way out
        // was asked for. If the close is refused (an unsaved-changes question was cancelled or a
        // save failed), the old flag comes back so a later close does not inherit it.
        connect(KilepesItem, &QAction::triggered, this, [this] {
            const QString before = App().NavFlag;
            App().NavFlag = QStringLiteral("ki");
            if (!close())
                App().NavFlag = before;
        });
        connect(VisszaItem, &QAction::triggered, this, [this] {
            const QString before = App().NavFlag;
            App().NavFlag = QStringLiteral("vissza");
            if (!close())
                App().NavFlag = before;
        });
        connect(felbonts11, &QAction::triggered, this, [this] { Felbontas(true); });
        connect(felbonts22, &QAction::triggered, this, [this] { Felbontas(false); });
        // With the search window present, paths chosen there are handed to TakeFromOpenWindow for
        // this window.
        if (Kereses)
            Kereses->takeForTranslation = [this](const QString& requester, const QString& path) {
                return TakeFromOpenWindow(requester, path);
            };
    }
}

// Puts the grid's cursor on the table's current row in column editColumn, clamped to 0..2. For
// example, an editColumn of 4 lands on column 2. The blocker keeps the selection model's
// currentChanged handler from storing typing and moving the table back.
void TForditas::SyncGrid(TranslationPane& pane)
{
    const int row = pane.model->currentModelRow();
    QItemSelectionModel* selection = pane.grid->selectionModel();
    const QSignalBlocker blocker(selection);
    // A table with no current row leaves the grid without a cursor.
    if (row < 0) {
        selection->clearCurrentIndex();
    } else {
        const QModelIndex at = pane.model->index(row, std::clamp(pane.editColumn, 0, 2));
        selection->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        pane.grid->scrollTo(at);
    }
    // With the selection model's signals blocked, the view is not told to repaint, so the viewport
    // is repainted explicitly.
    pane.grid->viewport()->update();
}

void TForditas::TableMoved(TranslationPane& pane)
{
    SyncGrid(pane);
    // The boxes follow the current row whoever moved it.
    ShowRowInEdits(pane);
    // Busy is set during loads, searches, box opening and first/last moves of the original.
    // FirstLast moves both tables itself, so linking here would only get in the way.
    if (App().Busy || linking_)
        return;
    // The original leads the translation only while "Egyidejűség" is ticked;
    // the translation always leads the original. One row each, never a walk.
    TranslationPane& other = Other(pane);
    if (pane.which == TranslationSide::Original && !cb1->isChecked())
        return;
    if (pane.which == TranslationSide::Translated && pane.rows.table.isEmpty())
        return;
    // A target of 0, or the row the other side already stands on, needs no move.
    const int target = LinkedRecNo(pane.rows.table.recNo(), other.rows.table.recordCount());
    if (target == 0 || target == other.rows.table.recNo())
        return;
    // What was typed on the other side's row is stored before that row is
    // left; the store links nothing back.
    linking_ = true;
    StoreTyped(other, false);
    other.rows.table.moveTo(target);
    linking_ = false;
}

// Refills the three boxes from the current row. typedBoxes is a bit mask of boxes holding unstored
// typing: bit 0 is the start box, bit 1 the end box, bit 2 the text box. With a mask of 5, start
// and text keep their typing and only the end box is refilled.
void TForditas::ShowRowInEdits(TranslationPane& pane)
{
    const RowTable& table = pane.rows.table;
    // A box keeps what the user typed while its row stays current: whatever
    // leaves the row stores it first.
    const bool sameRow =
        pane.typedBoxes != 0 && pane.typedRow >= 0 && table.isActive() && table.currentRow() == pane.typedRow;
    // Typing that belongs to a row no longer current is dropped here.
    if (!sameRow)
        pane.typedBoxes = 0;
    // A box with no row behind it takes no typing: it would reach no row.
    const bool row = table.isActive() && table.currentRow() >= 0 && table.currentRow() < table.totalRowCount();
    for (int box = 0; box < 3; ++box) {
        if ((pane.typedBoxes & (1u << box)) == 0)
            pane.edits[size_t(box)]->setText(table.value(box));
        pane.edits[size_t(box)]->setReadOnly(!row);
    }
}

// Typing on a row other than the recorded one starts a new mask for that row. An inactive table
// records row -1, which StoreTyped never stores.
void TForditas::MarkTyped(TranslationPane& pane, int box)
{
    const RowTable& table = pane.rows.table;
    const int row = table.isActive() ? table.currentRow() : -1;
    if (pane.typedRow != row)
        pane.typedBoxes = 0;
    pane.typedRow = row;
    pane.typedBoxes |= 1u << box;
}

// Writes the marked boxes into the current row. It returns false if a start or end value was
// refused. With keepRefused, refused text stays in its box with focus and remains marked; without
// it, refused typing is discarded and the boxes are refilled.
bool TForditas::StoreTyped(TranslationPane& pane, bool keepRefused)
{
    const unsigned boxes = pane.typedBoxes;
    if (boxes == 0)
        return true;
    RowTable& table = pane.rows.table;
    // The mask is cleared before any early return, so typing recorded against a row that is no
    // longer current is discarded, yet still reported as success.
    pane.typedBoxes = 0;
    if (!table.isActive() || table.isEmpty() || table.currentRow() != pane.typedRow)
        return true;
    // The texts are copied first: each post can fire valueChanged, and ShowRowInEdits, seeing an
    // empty mask, would overwrite every box with the row's old values.
    std::array<QString, 3> typed;
    for (int box = 0; box < 3; ++box)
        typed[size_t(box)] = pane.edits[size_t(box)]->text();
    // As after Enter: storing opens no box.
    EditColumn = 4;
    const bool time = pane.notation->text() == QLatin1String("Time");
    unsigned refused = 0;
    // Only the start and end boxes are validated here; an unchanged value is skipped, so nothing
    // is posted for it.
    for (int box = 0; box < 2; ++box) {
        const QString& value = typed[size_t(box)];
        if ((boxes & (1u << box)) == 0 || value == table.value(box))
            continue;
        if (const Refusal refusal = ValidateRowValue(time, box == 0 ? ValueBox::Start : ValueBox::End, value)) {
            ShowMessage(*refusal);
            refused |= 1u << box;
            continue;
        }
        table.setValue(box, value);
        table.post();
    }
    // The text box goes through StoreRowText and is stored even when a time value beside it was
    // refused.
    if ((boxes & 4u) != 0 && typed[2] != table.value(kSzoveg))
        StoreRowText(pane.rows, typed[2]);
    // Example: start refused and end accepted gives refused = 1. The start text is put back, the
    // mask becomes 1, and focus goes to the start box. Both refused gives 3, and focus again goes
    // to the start box.
    if (refused != 0 && keepRefused) {
        for (int box = 0; box < 2; ++box) {
            if (refused & (1u << box))
                pane.edits[size_t(box)]->setText(typed[size_t(box)]);
        }
        pane.typedBoxes = refused;
        pane.typedRow = table.currentRow();
        pane.edits[(refused & 1u) != 0 ? 0 : 1]->setFocus();
    } else {
        ShowRowInEdits(pane);
    }
    return refused == 0;
}

// Returns true when the key is consumed; false leaves it to the grid's own handling (Escape always
// does).
bool TForditas::GridKey(TranslationPane& pane, QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape)
        return false;
    if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
        // The grids' own record delete, in both grids: asked first.
        ConfirmRecordDelete(pane);
        return true;
    }
    // On the translated side a plain Delete removes the row without asking, unlike Ctrl+Delete.
    if (pane.which == TranslationSide::Translated && key->key() == Qt::Key_Delete) {
        DeleteRow(pane);
        return true;
    }
    const QModelIndex current = pane.grid->currentIndex();
    // With no cursor in the grid, typing goes to the text column.
    pane.editColumn = current.isValid() ? current.column() : 2;
    QLineEdit* box = pane.edits[size_t(std::clamp(pane.editColumn, 0, 2))];
    if (IsEnter(key)) {
        EditColumn = pane.editColumn;
        // A box is hidden when its side is not loaded; Enter then does nothing.
        if (box->isVisible())
            box->setFocus();
        return true;
    }
    const QString text = key->text();
    // Only a single printable character opens a box; arrows and other keys go to the grid.
    if (text.size() != 1 || !text[0].isPrint())
        return false;
    EditColumn = pane.editColumn;
    TypedChar = text[0];
    // EditColumn and TypedChar are already set when an empty table hands the key back to the grid.
    if (pane.rows.table.isEmpty())
        return false;
    const int opened = StartTyping(pane);
    // setText in StartTyping does not fire textEdited, so the opened box is marked as typed here.
    if (opened >= 0)
        MarkTyped(pane, opened);
    return true;
}

// Opens the box of EditColumn seeded with TypedChar, and returns that column, or -1 if nothing
// opened. The editStarted signal calls it with whatever the last grid key or click left in those
// two fields.
int TForditas::StartTyping(TranslationPane& pane)
{
    // After Enter stored a box the translation is left alone altogether.
    if (EditColumn == 4 && pane.which == TranslationSide::Translated)
        return -1;
    int opened = -1;
    // While Busy is set, TableMoved links no rows.
    App().Busy = true;
    // The start and end boxes open only for a character of the side's
    // notation; a hidden box (side not loaded) does not open.
    if (OpensColumnBox(EditColumn, pane.notation->text(), TypedChar)) {
        QLineEdit* box = pane.edits[size_t(EditColumn)];
        if (box->isVisible()) {
            box->setFocus();
            // A null TypedChar opens the box empty. The cursor goes after the character and
            // nothing stays selected, so the next keys append instead of replacing it.
            box->setText(TypedChar.isNull() ? QString() : QString(TypedChar));
            box->setCursorPosition(int(box->text().size()));
            box->deselect();
            opened = EditColumn;
        }
    }
    App().Busy = false;
    return opened;
}

// Returns true to swallow the key in the box; false lets the box handle it.
bool TForditas::EditKey(TranslationPane& pane, int box, QKeyEvent* key)
{
    QLineEdit* edit = pane.edits[size_t(box)];
    RowTable& table = pane.rows.table;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Refused values are dropped so that Up and Down always move. The grid keeps the box's
        // column afterwards.
        StoreTyped(pane, false);
        if (key->key() == Qt::Key_Up)
            table.prior();
        else
            table.next();
        pane.editColumn = box;
        pane.grid->setFocus();
        SyncGrid(pane);
        return true;
    case Qt::Key_Escape:
        // Only this box's mark is dropped and its stored value shown again; typing in the other
        // boxes is kept.
        pane.typedBoxes &= ~(1u << box);
        pane.grid->setFocus();
        edit->setText(table.value(box));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        StoreEdit(pane, box);
        return true;
    default:
        break;
    }
    // In the start and end boxes, printable keys pass through the notation's filter, and a refused
    // key is swallowed. The text box, and any other notation, take every key.
    if (box < 2 && !key->text().isEmpty() && key->text()[0].isPrint()) {
        const QString notation = pane.notation->text();
        if (notation == QLatin1String("Time") && FilterTimeKey(key->text()[0]) == QChar(kRefusedKey))
            return true;
        if (notation == QLatin1String("Frame") && FilterDigitKey(key->text()[0]) == QChar(kRefusedKey))
            return true;
    }
    return false;
}

// Stores one box on Enter. A refused start or end value leaves the box focused and still marked.
// An accepted start moves focus to the end box, and an accepted end moves it to the text box. The
// text box returns focus to the grid in the text column.
void TForditas::StoreEdit(TranslationPane& pane, int box)
{
    RowTable& table = pane.rows.table;
    QLineEdit* edit = pane.edits[size_t(box)];
    // Set before any return, even on refusal or an empty table, so the translated side's
    // editStarted opens no box afterwards.
    EditColumn = 4;
    if (table.isEmpty())
        return;
    if (box < 2) {
        const bool time = pane.notation->text() == QLatin1String("Time");
        const Refusal refusal = ValidateRowValue(time, box == 0 ? ValueBox::Start : ValueBox::End, edit->text());
        if (refusal) {
            ShowMessage(*refusal);
            return;
        }
        // The mark is cleared before posting, so the refresh from valueChanged shows the stored
        // value in this box.
        pane.typedBoxes &= ~(1u << box);
        table.setValue(box, edit->text());
        table.post();
        pane.edits[size_t(box + 1)]->setFocus();
        return;
    }
    pane.typedBoxes &= ~(1u << box);
    StoreRowText(pane.rows, edit->text());
    pane.editColumn = 2;
    pane.grid->setFocus();
    SyncGrid(pane);
}

// The insert-after button item passes onlyWithRows and does nothing on an empty table. rowBefore
// and rowAfter also work on an empty table, and may then enable the save button.
void TForditas::InsertRow(TranslationPane& pane, bool after, bool onlyWithRows)
{
    RowTable& table = pane.rows.table;
    if (onlyWithRows && table.isEmpty())
        return;
    if (!StoreTyped(pane, true))
        return;
    if (after)
        InsertRowAfter(pane.rows, {}, true);
    else
        InsertRowBefore(pane.rows, {}, true);
    if (!onlyWithRows)
        pane.save->setEnabled(pane.save->isEnabled() || !pane.notation->text().isEmpty());
}

void TForditas::DeleteRow(TranslationPane& pane)
{
    if (!StoreTyped(pane, true))
        return;
    DeleteCurrentRow(pane.rows);
}

void TForditas::ConfirmRecordDelete(TranslationPane& pane)
{
    // An empty table, or a refused store, ends the command before the question is asked.
    if (pane.rows.table.isEmpty() || !StoreTyped(pane, true))
        return;
    // Closed by the title bar or Esc, the box answers "Mégse".
    if (AskOkCancel(this, QStringLiteral("Sor törlése"), QStringLiteral("Törli a sort?")))
        DeleteRow(pane);
}

void TForditas::TagCommand(TranslationPane& pane, QAction* item, int tag)
{
    // The item's check mark is its own toggle state; Qt has already flipped it.
    const bool wasChecked = !item->isChecked();
    if (!StoreTyped(pane, true)) {
        item->setChecked(wasChecked);
        return;
    }
    item->setChecked(ToggleSideTag(pane.rows, FormatTag(tag), wasChecked));
}

void TForditas::RemoveAllFormats(TranslationPane& pane)
{
    if (!StoreTyped(pane, true))
        return;
    RemoveSideTags(pane.rows);
    for (QAction* item : {pane.italic, pane.bold, pane.underline})
        item->setChecked(false);
}

void TForditas::ClipboardCommand(TranslationPane& pane, bool cut)
{
    if (!StoreTyped(pane, true))
        return;
    // Cut and copy both fill the one RowClipboard that every pane's paste reads, then enable paste
    // on this pane.
    App().RowClipboard = pane.rows.table.value(kSzoveg);
    if (cut)
        StoreSideText(pane.rows, QString());
    pane.paste->setEnabled(true);
}

void TForditas::PasteCommand(TranslationPane& pane)
{
    // With an empty clipboard the paste writes empty text into the row.
    if (!pane.rows.table.isEmpty() && StoreTyped(pane, true))
        StoreRowText(pane.rows, App().RowClipboard);
}

void TForditas::BarCommand(TranslationPane& pane)
{
    if (!StoreTyped(pane, true))
        return;
    StoreSideText(pane.rows, pane.rows.table.value(kSzoveg) + u'|');
}

// Typed values are stored without keeping refused ones, so a refusal never blocks the search. An
// empty query skips the search and shows the not-found message.
void TForditas::SearchCommand(TranslationPane& pane)
{
    RowTable& table = pane.rows.table;
    const QString query = pane.searchText->text();
    StoreTyped(pane, false);
    App().Busy = true;
    // Only A to Z are compared without regard to case: accented letters
    // must match exactly.
    const int found = query.isEmpty() ? -1 : FindNextRow(table, query, false, CaseFolding::AtoZOnly);
    App().Busy = false;
    if (found >= 0) {
        // Moving the table fires currentChanged, and TableMoved then links the other side.
        table.moveTo(table.recNoOfRow(found));
        return;
    }
    ShowMessageBox(QStringLiteral("Információ"), MessageKind::Info, QStringLiteral("Nincs (több) ilyen: "), query, true,
                   false, false);
}

// Both E and F have their typing stored because both tables move. From the original, Busy keeps
// TableMoved from linking while each table is moved on its own, and F is moved only when it has
// rows.
void TForditas::FirstLast(TranslationPane& pane, bool last)
{
    TranslationPane& other = Other(pane);
    StoreTyped(E, false);
    StoreTyped(F, false);
    auto move = [last](RowTable& table) { last ? table.last() : table.first(); };
    if (pane.which == TranslationSide::Original) {
        App().Busy = true;
        move(E.rows.table);
        if (!F.rows.table.isEmpty())
            move(F.rows.table);
        App().Busy = false;
    } else {
        move(pane.rows.table);
        move(other.rows.table);
    }
}

// Records which side asked for a file before the search window is shown; without that window
// nothing opens.
void TForditas::OpenSide(TranslationPane& pane)
{
    App().OpenRequester =
        pane.which == TranslationSide::Original ? QStringLiteral("Eredeti") : QStringLiteral("Forditott");
    if (Kereses)
        Kereses->ShowFor(this, true);
}

// QuestionPurpose is set before the box, and afterwards the switch goes ahead only if it reads
// "igen". A switch to 1024 is dropped silently when the screen cannot take that layout.
void TForditas::Felbontas(bool to800)
{
    AppState& app = App();
    app.QuestionPurpose = QStringLiteral("felbontas");
    if (!to800 && !ScreenTakes1024Layout())
        return;
    ShowMessageBox(QStringLiteral("Felbontás átállítása!"), MessageKind::Question,
                   to800 ? QStringLiteral("Biztos át akar térni a 800x600-as programbéli felbontásra?")
                         : QStringLiteral("Biztos át akar térni a 1024x768-as programbéli felbontásra?"),
                   {}, false, true, true);
    if (app.QuestionPurpose != QLatin1String("igen"))
        return;
    app.ScreenMode = to800 ? QStringLiteral("800x600") : QStringLiteral("1024x768");
    // Each resolution item is enabled only while the other layout is in use.
    felbonts11->setEnabled(!to800);
    felbonts22->setEnabled(to800);
    if (to800)
        TranslationLayout800(QStringLiteral("igen"));
    else
        TranslationLayout1024(QStringLiteral("igen"));
}

// Only key and mouse presses are examined. A mouse press on anything but a path box passes on
// unchanged.
bool TForditas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    for (TranslationPane* pane : {&E, &F}) {
        if (watched == pane->path) {
            // The path box shows the file; a press or key goes to the grid.
            pane->grid->setFocus();
            return true;
        }
        if (key == nullptr)
            continue;
        if (watched == pane->grid)
            return GridKey(*pane, key) || QDialog::eventFilter(watched, event);
        if (watched == pane->searchText && IsEnter(key)) {
            SearchCommand(*pane);
            return true;
        }
        for (int box = 0; box < 3; ++box) {
            // A box's key is never passed to the base filter: EditKey alone decides.
            if (watched == pane->edits[size_t(box)])
                return EditKey(*pane, box, key);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForditas::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the workbench; Enter presses no default button.
    if (event->key() == Qt::Key_Escape || IsEnter(event))
        return;
    QDialog::keyPressEvent(event);
}

} // namespace sarvo
