// The translation window's loads, checks, saves, opening and closing.
#include "translation/forditas.h"

#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "editor/gauge.h"
#include "editor/savequestions.h"
#include "shell/appstate.h"
#include "shell/blockingwindows.h"
#include "shell/listwindows.h"
#include "shell/messagebox.h"
#include "shell/startup.h"
#include "subtitle/paths.h"
#include "translation/fordelott.h"
#include "translation/translationsave.h"
#include "translation/translationside.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace sarvo {

namespace {

// The hourglass for the length of a load.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The rows of a side read from a UTF-8 file that hold characters the code
// page lacks, in the list window the editor's reader uses, with the normal
// cursor while it is open. The open-file window or the project dialog that
// started the load is still open: the list goes over it, as the message box
// does.
void ListLoadProblems(const TranslationLoadResult& result)
{
    if (result.problems.isEmpty())
        return;
    QStringList entries;
    for (const QStringList& problem : result.problems) {
        entries.append(QString());
        entries.append(problem);
    }
    PrepareList(ListUse::ReadProblems, entries);
    const bool onTop = Hibaki->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    Hibaki->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    QApplication::restoreOverrideCursor();
    ShowList(ListUse::ReadProblems);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Hibaki->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

} // namespace

void TForditas::ResetFormatItems()
{
    for (TranslationPane* pane : {&E, &F}) {
        pane->bar->hide();
        for (QAction* item : {pane->italic, pane->bold, pane->underline, pane->plain, pane->rowBefore, pane->rowAfter})
            item->setEnabled(false);
        pane->gaugeBar->hide();
    }
    App().RowClipboard.clear();
}

void TForditas::PrepareForOpening()
{
    for (TranslationPane* pane : {&E, &F}) {
        pane->save->setEnabled(false);
        pane->path->clear();
        pane->insert->setEnabled(false);
        pane->remove->setEnabled(false);
        pane->searchText->setEnabled(false);
        pane->searchText->clear();
        pane->search->setEnabled(false);
        pane->saveItem->setEnabled(false);
        pane->searchItem->setEnabled(false);
        pane->notation->clear();
        pane->partFile.clear();
        pane->file.clear();
        pane->typedBoxes = 0;
        pane->rows.table.create(SubtitleRowFields());
        pane->rows.counters = {};
    }
    for (QLineEdit* edit : F.edits)
        edit->hide();
    Pmm->setEnabled(false);
    // The window opens in the layout of the program resolution as it
    // stands: the editor may have changed it since.
    const bool wide = UsesLayout1024(App().ScreenMode);
    felbonts11->setEnabled(wide);
    felbonts22->setEnabled(!wide);
    if (wide != laidOut1024_) {
        if (wide)
            TranslationLayout1024(QStringLiteral("nem"));
        else
            TranslationLayout800(QStringLiteral("nem"));
    }
    // The window's own reset belongs to its opening from the main menu, not
    // to every show: a resolution switch keeps what the loads enabled.
    ResetFormatItems();
}

TranslationLoadResult TForditas::LoadPane(TranslationPane& pane, TranslationPane* mirror)
{
    AppState& app = App();
    app.FatalText.clear();
    app.Busy = true;
    // The side's rows are replaced: nothing typed belongs to them.
    pane.typedBoxes = 0;
    if (mirror)
        mirror->typedBoxes = 0;
    if (pane.which == TranslationSide::Translated)
        for (QLineEdit* edit : F.edits)
            edit->hide();
    TranslationLoadResult result = LoadTranslationFile(app.SubtitlePath, pane.rows, pane.which,
                                                       mirror ? &mirror->rows : nullptr, pane.gauge.get());
    app.FatalText = result.fatalText;
    pane.partFile = result.stoppedEarly ? app.SubtitlePath : QString();
    const bool read = result.file.ok && result.format != FormatCode::None;
    pane.file = read ? app.SubtitlePath : QString();
    if (mirror) {
        mirror->partFile.clear();
        mirror->file.clear();
    }
    pane.path->setText(app.SubtitlePath);
    if (result.format != FormatCode::None) {
        pane.notation->setText(result.notation);
        if (mirror)
            mirror->notation->setText(result.notation);
    }
    pane.bar->setVisible(pane.notation->text() == QLatin1String("Frame"));
    app.Busy = false;
    return result;
}

void TForditas::EnableLoadedPane(TranslationPane& pane)
{
    // A side read without a row keeps its grid's items as they were: its
    // insert items still add a row to the empty table.
    if (!pane.rows.table.isEmpty()) {
        for (QAction* item :
             {pane.italic, pane.bold, pane.underline, pane.rowBefore, pane.rowAfter, pane.plain, pane.cut, pane.copy})
            item->setEnabled(true);
        if (Other(pane).paste->isEnabled())
            pane.paste->setEnabled(true);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{pane.save, pane.insert, pane.remove, pane.check, pane.searchText, pane.search})
        w->setEnabled(true);
    pane.saveItem->setEnabled(true);
    pane.searchItem->setEnabled(true);
    Pmm->setEnabled(E.saveItem->isEnabled() && F.saveItem->isEnabled());
    pane.firstRow->show();
    pane.lastRow->show();
    for (QLineEdit* edit : pane.edits)
        edit->show();
    pane.bar->setVisible(pane.notation->text() == QLatin1String("Frame"));
    ShowRowInEdits(pane);
}

void TForditas::DisableFormatItems(TranslationPane& pane)
{
    for (QAction* item : {pane.italic, pane.bold, pane.underline, pane.rowBefore, pane.rowAfter, pane.plain})
        item->setEnabled(false);
}

void TForditas::DisableFailedPane(TranslationPane& pane)
{
    // The side's table was emptied for a file of which no line could be
    // read. Its saves stay as they were: the side has no file of its own
    // now, so a save asks for a name and never writes over the refused file.
    DisableFormatItems(pane);
    if (pane.which == TranslationSide::Original) {
        pane.firstRow->hide();
        pane.lastRow->hide();
        for (QLineEdit* edit : pane.edits)
            edit->hide();
    }
}

void TForditas::LoadProjectOriginal()
{
    WaitCursor wait;
    const bool mirror = MirrorMode == 1;
    if (mirror) {
        // A project without a translated file has none: the translation of
        // an earlier project must not be saved over.
        F.path->clear();
    }
    const TranslationLoadResult result = LoadPane(E, mirror ? &F : nullptr);
    if (!result.file.ok || result.format == FormatCode::None) {
        DisableFailedPane(E);
        // Both grids' format and insert items rest; a translated file loaded
        // next enables its own again when it brings rows.
        DisableFormatItems(F);
        if (mirror) {
            F.firstRow->hide();
            F.lastRow->hide();
        }
        ShowMessage(*result.message);
        return;
    }
    EnableLoadedPane(E);
    if (mirror)
        EnableLoadedPane(F);
    E.grid->setFocus();
    if (result.message)
        ShowMessage(*result.message);
    ListLoadProblems(result);
}

void TForditas::LoadOriginalSubtitle()
{
    WaitCursor wait;
    const TranslationLoadResult result = LoadPane(E, nullptr);
    if (!result.file.ok || result.format == FormatCode::None) {
        DisableFailedPane(E);
        ShowMessage(*result.message);
        return;
    }
    EnableLoadedPane(E);
    E.grid->setFocus();
    // The translation follows the original's first row while the grids go
    // together.
    TableMoved(E);
    if (result.message)
        ShowMessage(*result.message);
    ListLoadProblems(result);
}

void TForditas::LoadTranslatedSubtitle()
{
    WaitCursor wait;
    const TranslationLoadResult result = LoadPane(F, nullptr);
    for (QLineEdit* edit : F.edits)
        edit->show();
    if (!result.file.ok || result.format == FormatCode::None) {
        DisableFailedPane(F);
        ShowMessage(*result.message);
        return;
    }
    EnableLoadedPane(F);
    F.grid->setFocus();
    // The original follows the translation's first row.
    TableMoved(F);
    if (result.message)
        ShowMessage(*result.message);
    ListLoadProblems(result);
}

bool TForditas::TakeFromOpenWindow(const QString& requester, const QString& path)
{
    auto refuse = [](const QString& line) {
        ShowMessageBox(QStringLiteral("Duplikáció"), MessageKind::Info, line, {}, true, false, false);
        return false;
    };
    const QString forTranslated = QStringLiteral("Ezt a feliratot már betöltötte a \"Fordított felirat\"-hoz!");
    if (requester == QLatin1String("Forditas1")) {
        if (SameFile(FordElott->Eff->text(), path))
            return refuse(forTranslated);
        FordElott->Eef->setText(path);
        FordElott->EefChange();
        return true;
    }
    if (requester == QLatin1String("Forditas2")) {
        if (SameFile(FordElott->Eef->text(), path))
            return refuse(QStringLiteral("Ezt a feliratot már betöltötte az \"Eredeti felirat\"-hoz!"));
        FordElott->Eff->setText(path);
        FordElott->EefChange();
        return true;
    }
    const bool original = requester == QLatin1String("Eredeti");
    if (!original && requester != QLatin1String("Forditott"))
        return false;
    if (original && SameFile(F.path->text(), path))
        return refuse(forTranslated);
    if (!original && SameFile(E.path->text(), path))
        return refuse(QStringLiteral("Ezt a feliratot már betöltötte a \"Eredeti felirat\"-hoz!"));
    // The load replaces the side: its unsaved changes are asked about first.
    // A save of them that fails or is cancelled leaves the side as it is.
    const QString chosen = path;
    if (!AskAboutUnsavedSides(original, !original))
        return true;
    App().SubtitlePath = chosen;
    MirrorMode = 0;
    if (original)
        LoadOriginalSubtitle();
    else
        LoadTranslatedSubtitle();
    return true;
}

bool TForditas::CheckSide(TranslationPane& pane, bool report)
{
    if (!StoreTyped(pane, true))
        return false;
    RowTable& table = pane.rows.table;
    if (table.state() != RowTable::State::Browse)
        table.post();
    const Refusal refusal = CheckTranslationSide(table, SideNotation(pane.notation->text()));
    if (refusal) {
        ShowMessage(*refusal);
        return false;
    }
    if (report)
        ShowMessage(CheckPassedMessage());
    return true;
}

std::optional<Message> TForditas::RefusedSaveName(const TranslationPane& pane, const QString& path) const
{
    if (WritesOverPartlyLoadedFile(pane.partFile, path))
        return PartlyLoadedFileRefusal();
    // The other side's file, also by another spelling or through a link:
    // that side is not written over with this one's rows.
    const TranslationPane& other = &pane == &E ? F : E;
    if (SameFile(path, other.file) || SameFile(path, other.path->text()))
        return OtherSubtitlesFileRefusal(other.which == TranslationSide::Original ? OpenSubtitle::Original
                                                                                  : OpenSubtitle::Translation);
    return std::nullopt;
}

bool TForditas::SaveSide(TranslationPane& pane)
{
    AppState& app = App();
    const bool confirm = !app.SuppressBox;
    app.SuppressBox = false;
    if (!CheckSide(pane, false)) {
        pane.grid->setFocus();
        return false;
    }
    const QString notation = SideNotation(pane.notation->text());
    QString path = pane.file;
    // A side loaded only in part would cut its file short, and a file that
    // is the other side's as well belongs to that side: the side goes under
    // another name, asked for each time, as a translation built empty has
    // no file yet.
    const std::optional<Message> refused = path.isEmpty() ? std::nullopt : RefusedSaveName(pane, path);
    if (refused)
        ShowMessage(WritesOverPartlyLoadedFile(pane.partFile, path) ? PartlyLoadedSaveMessage() : *refused);
    // A side without a file of its own (never loaded, built empty, or its
    // file refused) is saved under a name asked for each time.
    if (path.isEmpty() || refused) {
        app.NameDialogCaller = QStringLiteral("Forditas");
        if (Fileneve == nullptr
            || !Fileneve->AskName(notation == QLatin1String("Time") ? QStringLiteral("Time") : QStringLiteral("Frame"),
                                  [this, &pane](const QString& name) { return RefusedSaveName(pane, name); }))
            return false;
        path = app.SubtitlePath;
        if (const std::optional<Message> again = RefusedSaveName(pane, path)) {
            ShowMessage(*again);
            pane.grid->setFocus();
            return false;
        }
    }
    if (notation != QLatin1String("Time") && notation != QLatin1String("Frame")) {
        PlainMessage(this, QStringLiteral("Ismeretlen típus! Nem mentettem el!"), QStringLiteral("Mentés"));
        return false;
    }
    app.SubtitlePath = path;
    app.Busy = true;
    const WriteResult written =
        WriteTranslationFile(pane.rows.table, notation, path, pane.gauge.get(), ConfirmSubstitutes);
    app.Busy = false;
    pane.gaugeBar->hide();
    if (!written.ok) {
        // A write the user declined needs no report: the old file stays.
        if (!written.refused) {
            app.SubtitleFileName = StripDirectory(path);
            ShowMessage(WriteFailedMessage(written, app.SubtitleFileName));
        }
        pane.grid->setFocus();
        return false;
    }
    MarkSideSaved(pane.rows.table);
    if (confirm)
        ShowMessage(SideSavedMessage());
    pane.grid->setFocus();
    return true;
}

bool TForditas::AskAboutUnsavedSides(bool original, bool translated)
{
    // The editor's close question, once for each side with unsaved changes:
    // "Igen" saves that side, and a save that fails or is cancelled stops
    // the close or the load.
    for (TranslationPane* pane : {&E, &F}) {
        // What was typed and not stored yet is part of the side's changes.
        if ((pane == &E ? original : translated) && !StoreTyped(*pane, true))
            return false;
    }
    for (TranslationPane* pane : {&E, &F}) {
        if (!(pane == &E ? original : translated) || !SideNeedsSaveQuestion(pane->rows.table, pane->file))
            continue;
        const Message question = SideChangedQuestion(pane->which);
        App().QuestionPurpose = QStringLiteral("mentes2");
        App().SuppressBox = false;
        ShowMessageBox(question.caption, question.kind, question.line1, question.line2, false, true, true);
        if (App().QuestionPurpose == QLatin1String(kClosedUnanswered))
            return false; // the box was closed without an answer: nothing closes or loads
        if (App().QuestionPurpose != QLatin1String("mentes3"))
            continue;
        App().SuppressBox = true;
        const bool saved = SaveSide(*pane);
        App().SuppressBox = false;
        if (!saved)
            return false;
    }
    return true;
}

void TForditas::closeEvent(QCloseEvent* event)
{
    AppState& app = App();
    if (!AskAboutUnsavedSides(true, true)) {
        event->ignore();
        return;
    }
    if (Kereses && Kereses->isVisible())
        Kereses->Button1->click();
    if (app.NavFlag != QLatin1String("vissza"))
        app.NavFlag = QStringLiteral("ki");
    E.rows.table.close();
    F.rows.table.close();
    QDialog::closeEvent(event);
}

void OpenTranslationWindow(QWidget* mainMenu)
{
    AppState& app = App();
    app.NavFlag = QStringLiteral("For");
    mainMenu->hide();
    Forditas->PrepareForOpening();
    Forditas->exec();
    if (app.NavFlag == QLatin1String("ki"))
        mainMenu->close();
    else
        ShowReturnedTo(mainMenu);
}

} // namespace sarvo
