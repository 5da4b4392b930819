// The detailed search and the search-and-replace windows: each handler reads
// the window's components, calls the search rules and shows the outcome in
// the editor.
#include "tools/search_ui.h"

#include "resources/pictures.h"
#include "editor/felirat.h"
#include "editor/widgets.h"
#include "platform/rowtablemodel.h"
#include "shell/appstate.h"
#include "shell/changelist.h"
#include "shell/listwindows.h"
#include "shell/messagebox.h"
#include "tools/textsearch.h"

#include <QIcon>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

namespace sarvo {

// Set up with the editor's wiring; each window keeps its editor in editor_ and works on that
// editor's rows.
TReszletesK* ReszletesK = nullptr;
TKeresesCsere* KeresesCsere = nullptr;

namespace {

// A title bar without close, minimise or maximise buttons; the windows are left through their
// Vissza buttons, and the detailed search also through Esc.
constexpr Qt::WindowFlags kNoTitleButtons = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

bool IsEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

void NothingFound(const QString& query)
{
    // The search text is appended after the fixed prefix; both windows use this box for every
    // miss.
    ShowMessageBox(QStringLiteral("Információ"), MessageKind::Info, QStringLiteral("Nincs (több) ilyen: "), query, true,
                   false, false);
}

} // namespace

// --- detailed search ---------------------------------------------------------

TReszletesK::TReszletesK(TFelirat* editor) : QDialog(editor, kNoTitleButtons), editor_(editor)
{
    setObjectName(QStringLiteral("ReszletesK"));
    setWindowTitle(QStringLiteral("Részletes keresés"));
    PaintWindowColour(this);
    Label7 = MakeLabel(this, "Label7", QStringLiteral("Keresés:"));
    Label7->move(8, 12);
    ERkereses = MakeEdit(this, "ERkereses", 217, 21);
    ERkereses->move(64, 9);
    Bkeresok = MakeButton(this, "Bkeresok", QStringLiteral("Keresés"), 89, 25);
    Bkeresok->setIcon(QIcon(LoadPicture(Picture::GlyphSearch)));
    Bkeresok->move(291, 7);
    cbteljes = MakeCheck(this, "cbteljes", QStringLiteral("Csak teljes szó"));
    cbteljes->move(8, 40);
    cbvissza = MakeCheck(this, "cbvissza", QStringLiteral("Keresés visszafelé"));
    cbvissza->move(8, 62);
    cbkisnagy = MakeCheck(this, "cbkisnagy", QStringLiteral("Kis- és nagybetű megkülönböztetése"));
    cbkisnagy->move(8, 84);
    Button1 = MakeButton(this, "Button1", QStringLiteral("<<< Vissza"), 89, 25);
    Button1->move(291, 129);
    CBsortores2 = MakeCheck(this, "CBsortores2", QStringLiteral("Sortörés figyelmen kívül hagyása"));
    CBsortores2->move(8, 106);
    setFixedSize(388, 162);
    CenterOnScreen(this);

    // Every child present at this point, buttons and checkboxes included, passes its keys through
    // eventFilter, so Esc and Enter work whatever control has focus.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    connect(Bkeresok, &QPushButton::clicked, this, &TReszletesK::BkeresokClick);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

void TReszletesK::showEvent(QShowEvent* event)
{
    // Taken at the showing, not at every activation: a text typed here
    // stays when the "no more" box has closed over the window.
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // back from minimised
    // Each showing starts from the editor's quick-search text and replaces whatever was typed here
    // last time.
    ERkereses->setText(editor_->Ekereses->text());
    ERkereses->setFocus();
}

bool TReszletesK::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            // Taking the key here keeps Esc from also reaching the focused control.
            return true;
        }
        if (IsEnter(key)) {
            // Enter runs the search from any control, Button1 included, rather than pressing the
            // focused button.
            BkeresokClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TReszletesK::BkeresokClick()
{
    // Pending edits are committed before the search; if that fails, nothing is searched.
    if (!editor_->CommitPendingValues())
        return;
    SubtitleRows& rows = editor_->cds;
    // Fields in order: search text, whole words, backwards, letter case, line breaks read as
    // blanks.
    DetailedSearch search{ERkereses->text(), cbteljes->isChecked(), cbvissza->isChecked(), cbkisnagy->isChecked(),
                          CBsortores2->isChecked()};
    // The table's controls stay off while the rows are scanned, and come back on before any
    // message box.
    rows.table.disableControls();
    App().Busy = true;
    // A negative hit means no row matched; otherwise it is the row to move to.
    const int hit = FindDetailed(rows.table, search);
    if (hit >= 0)
        rows.table.moveToRow(hit); // in sight also when the filter hides it
    rows.table.enableControls();
    if (hit < 0)
        NothingFound(search.query);
    App().Busy = false;
    editor_->ShowCurrentRow();
    // If the search runs while the window is hidden, the window stays hidden; if it is shown, it
    // is brought back in front of the editor after ShowCurrentRow.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

// --- search and replace --------------------------------------------------------

TKeresesCsere::TKeresesCsere(TFelirat* editor) : QDialog(editor, kNoTitleButtons), editor_(editor)
{
    setObjectName(QStringLiteral("KeresesCsere"));
    setWindowTitle(QStringLiteral("Keresés és csere"));
    PaintWindowColour(this);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Keresendő szöveg:"));
    Label1->move(8, 8);
    Emit = MakeEdit(this, "Emit", 273, 21);
    Emit->move(8, 26);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Mire legyen módosítva:"));
    Label2->move(8, 56);
    Emire = MakeEdit(this, "Emire", 273, 21);
    Emire->move(8, 74);
    Bkskereses = MakeButton(this, "Bkskereses", QStringLiteral("Keresés"), 132, 25);
    Bkskereses->move(8, 106);
    Bcsere = MakeButton(this, "Bcsere", QStringLiteral("Csere"), 132, 25);
    Bcsere->move(149, 106);
    Bosszes = MakeButton(this, "Bosszes", QStringLiteral("Összes találat cseréje"), 273, 25);
    Bosszes->move(8, 138);
    Blistaa = MakeButton(this, "Blistaa", QStringLiteral("Lista"), 132, 25);
    Blistaa->move(8, 170);
    Button4 = MakeButton(this, "Button4", QStringLiteral("Vissza"), 132, 25);
    Button4->move(149, 170);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Ugrás az első sorra"), 273, 25);
    Button2->move(8, 202);
    CBknb = MakeCheck(this, "CBknb", QStringLiteral("Kis- és nagybetű megkülönböztetése"));
    CBknb->move(8, 238);
    CBelsok = MakeCheck(this, "CBelsok", QStringLiteral("A ker. szöveg 1. karaktere az adott sor 1. karaktere"));
    CBelsok->move(8, 262);
    FixOuterSize(this, 290, 309);
    CenterOnScreen(this);
    // Csere stays disabled until a Keresés finds a row.
    Bcsere->setEnabled(false);

    // Enter in Emit moves to Emire, and Enter there moves to Bkskereses; other controls keep the
    // dialog's usual Enter handling.
    Emit->installEventFilter(this);
    Emire->installEventFilter(this);
    connect(Bkskereses, &QPushButton::clicked, this, &TKeresesCsere::BkskeresesClick);
    connect(Bcsere, &QPushButton::clicked, this, &TKeresesCsere::BcsereClick);
    connect(Bosszes, &QPushButton::clicked, this, &TKeresesCsere::BosszesClick);
    connect(Blistaa, &QPushButton::clicked, this, &TKeresesCsere::BlistaaClick);
    connect(Button2, &QPushButton::clicked, this, &TKeresesCsere::Button2Click);
    // Vissza ends the dialog through accept rather than a plain close.
    connect(Button4, &QPushButton::clicked, this, &QDialog::accept);
}

void TKeresesCsere::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // back from minimised
    // Lista is disabled at each showing and enabled again only by a replace-all that changed at
    // least one row.
    Blistaa->setEnabled(false);
    Emit->setFocus();
}

void TKeresesCsere::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // Esc does not close this window
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TKeresesCsere::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
        if (watched == Emit) {
            Emire->setFocus();
            return true;
        }
        if (watched == Emire) {
            Bkskereses->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TKeresesCsere::BkskeresesClick()
{
    const QString query = Emit->text();
    // An empty search text returns before any commit; BosszesClick does the same.
    if (query.isEmpty() || !editor_->CommitPendingValues())
        return;
    RowTable& table = editor_->cds.table;
    // Override cursors stack, so each setOverrideCursor in this method is matched by exactly one
    // restoreOverrideCursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    table.disableControls();
    App().Busy = true;
    const int hit = FindForReplace(table, query, CBknb->isChecked(), CBelsok->isChecked());
    if (hit >= 0)
        table.moveToRow(hit); // in sight also when the filter hides it
    // Csere is enabled only while the last search found a row, so a miss disables it again.
    Bcsere->setEnabled(hit >= 0);
    if (hit < 0) {
        // The wait cursor is lifted while the message box is up and set again afterwards, so the
        // single restore below still balances the stack.
        QApplication::restoreOverrideCursor();
        NothingFound(query);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    table.enableControls();
    App().Busy = false;
    editor_->ShowCurrentRow();
}

void TKeresesCsere::BcsereClick()
{
    if (!editor_->CommitPendingValues())
        return;
    SubtitleRows& rows = editor_->cds;
    // ReplaceFirst works on the current row's text only; an empty result means nothing was
    // replaced, and the row is left as it is.
    const std::optional<QString> replaced =
        ReplaceFirst(rows.table.value(kSzoveg), Emit->text(), Emire->text(), CBknb->isChecked());
    if (!replaced)
        return;
    App().Busy = true;
    SetRowText(rows, *replaced, true);
    App().Busy = false;
    // A row was changed, so both save controls are enabled.
    editor_->SetEnabled({"Bmentes", "Mentes1"}, true);
    editor_->UpdateCountLabels();
    editor_->ShowCurrentRow();
}

void TKeresesCsere::BosszesClick()
{
    const QString what = Emit->text();
    if (what.isEmpty() || !editor_->CommitPendingValues())
        return;
    SubtitleRows& rows = editor_->cds;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    App().Busy = true;
    Blistaa->setEnabled(false);
    rows.table.disableControls();
    // Every row, also those the filter hides; the row that was current stays.
    const ReplaceAllRun run = ReplaceAll(rows, what, Emire->text(), CBknb->isChecked());
    // The change list now holds this run's entries, which the Lista button shows.
    ProgramChangeList().setLines(run.entries);
    rows.table.enableControls();
    App().Busy = false;
    // Counts and the current row are refreshed before the cursor returns and the result message
    // appears.
    editor_->UpdateCountLabels();
    editor_->ShowCurrentRow();
    QApplication::restoreOverrideCursor();
    // With no replacement, Lista stays disabled and the save controls are left as they were.
    if (run.count > 0) {
        Blistaa->setEnabled(true);
        editor_->SetEnabled({"Bmentes", "Mentes1"}, true);
        PlainMessage(this, QStringLiteral("Ennyit találtam és cseréltem le: %1\n"
                                          "A lista gomb alatt megnézheti, hogy mi változott meg!")
                               .arg(run.count));
    } else {
        PlainMessage(this, QStringLiteral("Nem találtam semmit a megadott szó alapján!"));
    }
}

void TKeresesCsere::BlistaaClick()
{
    ShowList(ListUse::SearchReplace);
}

void TKeresesCsere::Button2Click()
{
    // Pending edits are committed before the table moves to its first row.
    if (!editor_->CommitPendingValues())
        return;
    editor_->cds.table.first();
}

} // namespace sarvo
