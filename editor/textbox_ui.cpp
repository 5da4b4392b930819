// The edit panel's text box: its keys, its paste, and the row text stored at
// every key release.
#include "editor/felirat.h"
#include "editor/widgets.h"

#include "editor/panellogic.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "subtitle/filetext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>

namespace sarvo {

void TFelirat::PasteIntoMemo()
{
    const CodePageSplit split = SplitByCodePage(QGuiApplication::clipboard()->text());
    QTextCursor cursor = szoveg->textCursor();
    cursor.insertText(split.kept);
    szoveg->setTextCursor(cursor);
    szoveg->ensureCursorVisible();
    TextMemoReleased();
    if (!split.dropped.isEmpty())
        ShowMessage(DroppedCharactersMessage(split.dropped));
}

bool TFelirat::TextMemoKey(QKeyEvent* event)
{
    // Whether the subtitle changed is seen at the key's release, from the
    // stored text: a key that types nothing marks nothing.
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);

    if (event->matches(QKeySequence::Paste)) {
        if (!szoveg->isReadOnly())
            PasteIntoMemo();
        return true;
    }
    if (modifiers == Qt::ControlModifier) {
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (!CommitPendingValues())
                return true;
            if (key == Qt::Key_Up)
                cds.table.prior();
            else
                cds.table.next();
            racs->setFocus();
            return true;
        }
        const bool selection = szoveg->textCursor().hasSelection();
        if ((key == Qt::Key_C || key == Qt::Key_Insert) && selection) {
            QString selected = szoveg->textCursor().selectedText();
            selected.replace(QChar::ParagraphSeparator, u'\n');
            App().RowClipboard = MemoTextToBar(selected);
        }
    }
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    // A character the subtitle file cannot hold is refused like any other
    // key the memo does not take.
    return !event->text().isEmpty() && !IsCodePageText(event->text());
}

void TFelirat::TextMemoReleased()
{
    // A read-only box shows a row too long for it, not the row's text.
    if (!cds.table.isActive() || cds.table.isEmpty() || szoveg->isReadOnly())
        return;
    App().Busy = true;
    TakeRowOptions();
    const QString before = cds.table.value(kSzoveg);
    SetRowText(cds, MemoTextToBar(szoveg->toPlainText()), true);
    const QString& stored = cds.table.value(kSzoveg);
    if (stored != before) {
        Bmentes->setEnabled(true);
        Mentes1->setEnabled(true);
    }
    SetLabelText(sordarab, RecountLabel(stored));
    UpdateCountLabels();
    App().Busy = false;
}

} // namespace sarvo
