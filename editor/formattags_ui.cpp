// Format tags and the row-text clipboard of the grid's and the text memo's
// pop-up menus.
#include "editor/felirat.h"

#include "editor/formattags.h"
#include "shell/appstate.h"

#include <QAction>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

namespace sarvo {

namespace {

// Adds an item with a display text and an object name, and returns it for wiring.
QAction* Item(QMenu* menu, const char* name, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

void TFelirat::WireFormatTags()
{
    // A checkable item has flipped its mark by the time it reports the click.
    connect(dolt, &QAction::triggered, this, [this](bool checked) { doltClick(!checked); });
    connect(dolt2, &QAction::triggered, this, [this](bool checked) { dolt2Click(!checked); });
    connect(Vastagitott, &QAction::triggered, this, [this](bool checked) { VastagitottClick(!checked); });
    connect(Alahuzott, &QAction::triggered, this, [this](bool checked) { AlahuzottClick(!checked); });
    connect(osszesel, &QAction::triggered, this, &TFelirat::osszeselClick);
    connect(Kivagas, &QAction::triggered, this, &TFelirat::KivagasClick);
    connect(Masolas, &QAction::triggered, this, &TFelirat::MasolasClick);
    connect(Beillesztes, &QAction::triggered, this, &TFelirat::BeillesztesClick);

    SzovegPop = new QMenu(this);
    SzovegPop->setObjectName(QStringLiteral("SzovegPop"));
    SzPK1B = Item(SzovegPop, "SzPK1B", QStringLiteral("Kivágás + 1 sor beszúrása + beillesztés"));
    SzPK = Item(SzovegPop, "SzPK", QStringLiteral("Kivágás"));
    SzPM = Item(SzovegPop, "SzPM", QStringLiteral("Másolás"));
    SzPB = Item(SzovegPop, "SzPB", QStringLiteral("Beillesztés"));
    kszd = Item(SzovegPop, "kszd", QStringLiteral("A kijelölt szöveg DŐLT legyen"));
    kszv = Item(SzovegPop, "kszv", QStringLiteral("A kijelölt szöveg VASTAG legyen"));
    ksza = Item(SzovegPop, "ksza", QStringLiteral("A kijelölt szöveg ALÁHÚZOTT legyen"));
    connect(SzPK1B, &QAction::triggered, this, &TFelirat::SzPK1BClick);
    connect(SzPK, &QAction::triggered, this, &TFelirat::SzPKClick);
    connect(SzPM, &QAction::triggered, this, &TFelirat::SzPMClick);
    connect(SzPB, &QAction::triggered, this, &TFelirat::SzPBClick);
    connect(kszd, &QAction::triggered, this, &TFelirat::kszdClick);
    connect(kszv, &QAction::triggered, this, &TFelirat::kszvClick);
    connect(ksza, &QAction::triggered, this, &TFelirat::kszaClick);

    // The memo's own menu is replaced by this one, which works on the row
    // through the row-text clipboard.
    szoveg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(szoveg, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Items are enabled for the current selection and clipboard before the menu opens; the
        // request gives viewport coordinates, so the viewport maps them to global ones.
        SzovegPopPopup();
        SzovegPop->popup(szoveg->viewport()->mapToGlobal(at));
    });
}

// --- whole-row tags -----------------------------------------------------------

void TFelirat::RowTagClick(QAction* item, int tag, bool wasChecked)
{
    // The click has already flipped the mark, so a failed commit puts it back.
    if (!CommitPendingValues()) {
        item->setChecked(wasChecked);
        return;
    }
    App().Busy = true;
    const bool checked = ApplyRowTag(cds, FormatTag(tag), wasChecked);
    ShowRowAfterCommand();
    // Takes ApplyRowTag's result: off after a removal, on after wrapping, unchanged without a row.
    item->setChecked(checked);
    EnableSaving();
}

void TFelirat::doltClick(bool wasChecked)
{
    RowTagClick(dolt, int(FormatTag::Italic), wasChecked);
}

void TFelirat::dolt2Click(bool wasChecked)
{
    // Italic2 wraps the text with an opening "<i>" only.
    RowTagClick(dolt2, int(FormatTag::Italic2), wasChecked);
}

void TFelirat::VastagitottClick(bool wasChecked)
{
    RowTagClick(Vastagitott, int(FormatTag::Bold), wasChecked);
}

void TFelirat::AlahuzottClick(bool wasChecked)
{
    RowTagClick(Alahuzott, int(FormatTag::Underline), wasChecked);
}

void TFelirat::osszeselClick()
{
    if (!CommitPendingValues())
        return;
    App().Busy = true;
    RemoveAllTags(cds);
    ShowRowAfterCommand();
    for (QAction* item : {dolt, Vastagitott, Alahuzott})
        item->setChecked(false);
    EnableSaving();
}

// --- whole-row clipboard ------------------------------------------------------

void TFelirat::KivagasClick()
{
    if (!CommitPendingValues())
        return;
    // There is nothing to cut from an empty table; the clipboard keeps its text.
    if (cds.table.isEmpty())
        return;
    App().Busy = true;
    // The whole row text goes to the row clipboard, and the row is left empty.
    App().RowClipboard = cds.table.value(kSzoveg);
    StoreRowText(cds, QString());
    ShowRowAfterCommand();
    // Paste is offered once the clipboard holds a row text.
    Beillesztes->setEnabled(true);
    EnableSaving();
}

void TFelirat::MasolasClick()
{
    if (!CommitPendingValues())
        return;
    App().RowClipboard = cds.table.value(kSzoveg);
    Beillesztes->setEnabled(true);
}

void TFelirat::BeillesztesClick()
{
    if (!CommitPendingValues())
        return;
    if (!cds.table.isEmpty()) {
        App().Busy = true;
        StoreRowText(cds, App().RowClipboard);
        ShowRowAfterCommand();
    }
    EnableSaving();
}

// --- the text memo's pop-up ---------------------------------------------------

void TFelirat::SzovegPopPopup()
{
    const bool selection = szoveg->textCursor().hasSelection();
    for (QAction* item : {SzPK1B, SzPK, SzPM, kszd, kszv, ksza})
        item->setEnabled(selection);
    // Pasting needs clipboard text and a memo the user may edit.
    SzPB->setEnabled(!App().RowClipboard.isEmpty() && !szoveg->isReadOnly());
}

void TFelirat::CopyMemoSelection()
{
    // QTextCursor::selectedText gives line breaks as U+2029, which SelectionToClipboard turns into
    // "|".
    App().RowClipboard = SelectionToClipboard(szoveg->textCursor().selectedText());
}

void TFelirat::CutSelectionFromRow()
{
    if (cds.table.isEmpty())
        return;
    // The memo shows each "|" as one line break: its positions are those of
    // the stored text.
    const int start = szoveg->textCursor().selectionStart();
    App().Busy = true;
    // The clipboard must already hold the memo's selection, so CopyMemoSelection has to run first:
    // that text is what gets searched for and removed.
    StoreRowText(cds, CutFromText(cds.table.value(kSzoveg), App().RowClipboard, start));
    ShowRowAfterCommand();
}

void TFelirat::PasteIntoRow()
{
    if (cds.table.isEmpty())
        return;
    // The memo shows each "|" as one line break, so its caret is the
    // position in the stored text.
    const int caret = szoveg->textCursor().position();
    App().Busy = true;
    StoreRowText(cds, PasteIntoText(cds.table.value(kSzoveg), App().RowClipboard, caret));
    ShowRowAfterCommand();
}

void TFelirat::SzPKClick()
{
    if (!CommitPendingValues())
        return;
    CopyMemoSelection();
    CutSelectionFromRow();
    EnableSaving();
}

void TFelirat::SzPMClick()
{
    if (!CommitPendingValues())
        return;
    CopyMemoSelection();
}

void TFelirat::SzPBClick()
{
    if (!CommitPendingValues())
        return;
    // Unlike the cut, the paste needs no copy first: it inserts the clipboard as it stands.
    PasteIntoRow();
    EnableSaving();
}

void TFelirat::SzPK1BClick()
{
    if (!CommitPendingValues())
        return;
    // Taken before the cut and pmsormogeClick, so that keepShownWithCurrent below gets the row the
    // text came from.
    const int cutRow = cds.table.currentRow();
    CopyMemoSelection();
    CutSelectionFromRow();
    pmsormogeClick();
    // Pastes at the memo's caret into whichever row is current after pmsormogeClick.
    PasteIntoRow();
    // The row cut from stays in sight beside the new one until the user
    // moves on, whatever the row filter says of it now.
    cds.table.keepShownWithCurrent(cutRow);
    EnableSaving();
}

// Shared by the three selection-tag items; tag is a FormatTag value passed as an int.
void TFelirat::TagSelectionClick(int tag)
{
    if (!CommitPendingValues())
        return;
    CopyMemoSelection();
    // Worked out from the selection start before the empty-table check; on an empty table the
    // result is dropped.
    const std::optional<QString> tagged = TagSelection(cds.table.value(kSzoveg), App().RowClipboard,
                                                       szoveg->textCursor().selectionStart(), FormatTag(tag));
    // When the selection has no place in the row or there is no row, nothing is stored and Busy is
    // set false.
    if (!tagged || cds.table.isEmpty()) {
        App().Busy = false;
        return;
    }
    App().Busy = true;
    StoreRowText(cds, *tagged);
    ShowRowAfterCommand();
    EnableSaving();
}

void TFelirat::kszdClick()
{
    TagSelectionClick(int(FormatTag::Italic));
}

void TFelirat::kszvClick()
{
    TagSelectionClick(int(FormatTag::Bold));
}

void TFelirat::kszaClick()
{
    TagSelectionClick(int(FormatTag::Underline));
}

} // namespace sarvo
