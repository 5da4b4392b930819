#include "editor/felirat.h"

#include "editor/fileneve.h"
#include "editor/gauge.h"
#include "editor/savequestions.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "subtitle/paths.h"
#include "subtitle/writer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

namespace sarvo {

namespace {

// A question of the save: only "Igen" lets the file be written. It reaches
// the user whatever box is busy elsewhere.
bool AskBeforeWriting(const Message& question)
{
    AppState& app = App();
    const QString purpose = app.QuestionPurpose;
    app.QuestionPurpose = QStringLiteral("semmit");
    app.SuppressBox = false;
    ShowMessageBox(question.caption, question.kind, question.line1, question.line2, false, true, true);
    const bool yes = app.QuestionPurpose == QStringLiteral("igen");
    app.QuestionPurpose = purpose;
    return yes;
}

} // namespace

bool ConfirmSubstitutes(const UnencodableRows& rows)
{
    return AskBeforeWriting(UnencodableQuestion(rows));
}

bool ConfirmLeavingRowsOut(const RowsLeftOut& rows)
{
    return AskBeforeWriting(RowsLeftOutQuestion(rows));
}

bool TFelirat::WriteSubtitle(SubtitleTarget target)
{
    AppState& app = App();
    const bool main = target == SubtitleTarget::Main;
    const QString& path = main ? app.SubtitlePath : app.SecondSubtitlePath;
    Gauge gauge(Fszazalek);
    app.Busy = true;
    cds.table.disableControls();
    const WriteResult result =
        beosztas->currentText() == QStringLiteral("Time")
            ? WriteTimeFile(cds, path, target, !CBn->isChecked(), &gauge, ConfirmSubstitutes, ConfirmLeavingRowsOut)
            : WriteFrameFile(cds, path, target, &gauge, ConfirmSubstitutes, ConfirmLeavingRowsOut);
    cds.table.enableControls();
    app.Busy = false;
    Fszazalek->hide();
    SyncGridToTable();
    if (!result.ok) {
        // A failed write is always reported, also during the close question's
        // save; a write the user declined needs no report.
        if (!result.refused)
            ShowMessage(WriteFailedMessage(result, main ? app.SubtitleFileName : app.SecondSubtitleFileName));
        SetEnabled({"Bmentes", "Mentes1"}, true);
        return false;
    }
    return true;
}

bool TFelirat::RefusePartlyLoadedFile()
{
    AppState& app = App();
    if (!WritesOverPartlyLoadedFile(partlyLoadedFiles, app.SubtitlePath))
        return false;
    ShowMessage(PartlyLoadedFileRefusal());
    app.SaveCancelled = true;
    return true;
}

std::optional<Message> TFelirat::RefusedSaveName(SubtitleTarget target, const QString& path) const
{
    const AppState& app = App();
    // The two subtitles are saved each to its own file: neither goes over
    // the other's, which the table holds beside it unchanged. A file that
    // is both (one file read as both) is each one's own.
    const bool second = cds.secondLoaded && !secondSubtitleFile.isEmpty();
    const QString mainFile = Efilenev->text().isEmpty() ? QString() : app.SubtitlePath;
    if (target == SubtitleTarget::Main) {
        if (WritesOverPartlyLoadedFile(partlyLoadedFiles, path))
            return PartlyLoadedFileRefusal();
        if (second && SameFile(path, secondSubtitleFile) && !SameFile(path, mainFile))
            return OtherSubtitlesFileRefusal(OpenSubtitle::Second);
        return std::nullopt;
    }
    if (WritesOverPartlyLoadedFile(partlyLoadedSecondFile, path))
        return secondFileHasMoreEntries ? MoreEntriesThanRowsRefusal() : PartlyLoadedFileRefusal();
    if (SameFile(path, mainFile) && !(second && SameFile(path, secondSubtitleFile)))
        return OtherSubtitlesFileRefusal(OpenSubtitle::Main);
    return std::nullopt;
}

void TFelirat::BeginSave(const QString& target)
{
    AppState& app = App();
    app.SaveCancelled = false;
    app.NameDialogCaller = QStringLiteral("Felirat");
    app.TargetSubtitle = target;
    // The panel keeps showing the current row while the save's dialogs and
    // boxes are up: emptied, it would look as if the row had lost its text.
}

bool TFelirat::SaveSubtitle(const QString& askName, bool confirm, bool quiet)
{
    // Values typed into the panel go into the file with the rest.
    if (!CommitPendingValues())
        return false;
    AppState& app = App();
    const bool wasEnabled = Bmentes->isEnabled();
    const int row = cds.table.currentRow();
    BeginSave(QStringLiteral("1"));

    const QString notation = beosztas->currentText();
    // A subtitle read only in part would cut its own file short: it goes
    // under another name, asked for at every save.
    bool ask = askName == QStringLiteral("igen");
    if (!ask && WritesOverPartlyLoadedFile(partlyLoadedFiles, app.SubtitlePath)) {
        ShowMessage(PartlyLoadedSaveMessage());
        ask = true;
    }
    const auto refuse = [this](const QString& path) { return RefusedSaveName(SubtitleTarget::Main, path); };
    if (ask)
        Fileneve->AskName(notation, refuse);

    bool written = false;
    if (!app.SaveCancelled) {
        SetEnabled({"Bmentes", "Mentes1"}, false);
        if (FileExtension(app.SubtitlePath) == NotationExtension(notation)) {
            written = !RefusePartlyLoadedFile() && WriteSubtitle(SubtitleTarget::Main);
        } else {
            app.SaveCancelled = true;
            if (!quiet)
                ShowMessageBox(QStringLiteral("Eltérés!"), MessageKind::Info,
                               QStringLiteral("A file neve nem egyezik meg a típussal!"),
                               QStringLiteral("Következmény: filenév bekérés"), true, false, false);
            app.NameDialogCaller = QStringLiteral("Felirat");
            Fileneve->AskName(notation, refuse);
            if (!app.SaveCancelled)
                written = !RefusePartlyLoadedFile() && WriteSubtitle(SubtitleTarget::Main);
        }
        Efilenev->setText(app.SubtitleFileName);
        // The writer walked the rows: the row the user was on is current
        // again before the confirmation, so the panel keeps showing it.
        if (row >= 0 && cds.table.currentRow() != row)
            cds.table.moveToRow(row); // the same row, also one the filter hides
        if (written && !app.SaveCancelled) {
            SetEnabled({"Mentes1", "Bertek"}, false);
            if (confirm && !quiet)
                ShowMessageBox(QStringLiteral("Mentés"), MessageKind::Info, QStringLiteral("A file-t elmentettem!"), {},
                               true, false, false);
        }
    }

    if (app.SaveCancelled && wasEnabled && !Bmentes->isEnabled())
        SetEnabled({"Bmentes", "Mentes1"}, true);
    // The panel shows the current row again, whatever the outcome: left
    // empty, the next key in the text box would store an empty text.
    ShowCurrentRow();
    return written && !app.SaveCancelled;
}

bool TFelirat::SaveSecondSubtitle(bool quiet)
{
    if (!CommitPendingValues())
        return false;
    BeginSave(QStringLiteral("2"));
    // The second subtitle's save leaves the main subtitle's unsaved mark as
    // it was: clearing it would let the editor close without asking.
    const bool mainUnsaved = Bmentes->isEnabled();
    const int row = cds.table.currentRow();
    bool written = false;
    if (Fileneve->AskName(beosztas->currentText(),
                          [this](const QString& path) { return RefusedSaveName(SubtitleTarget::Second, path); })) {
        if (const std::optional<Message> refused = RefusedSaveName(SubtitleTarget::Second, App().SecondSubtitlePath))
            ShowMessage(*refused);
        else
            written = WriteSubtitle(SubtitleTarget::Second);
        if (written)
            secondSubtitleFile = App().SecondSubtitlePath;
        if (beosztas->currentText() == QStringLiteral("Time") && row >= 0)
            cds.table.moveToRow(row); // the same row, also one the filter hides
        if (written) {
            cds.secondTextsChanged = false;
            Bertek->setEnabled(false);
            if (!quiet)
                ShowMessageBox(QStringLiteral("Mentés"), MessageKind::Info, QStringLiteral("A file-t elmentettem!"), {},
                               true, false, false);
        }
    }
    Bmentes->setEnabled(mainUnsaved);
    Mentes1->setEnabled(mainUnsaved);
    ShowCurrentRow();
    return written;
}

void TFelirat::Mentes1Click()
{
    if (!CommitPendingValues())
        return;
    const int row = cds.table.currentRow();
    if (!Efilenev->text().isEmpty())
        SaveSubtitle(QStringLiteral("nem"), false);
    else
        SaveSubtitle(QStringLiteral("igen"), true);
    if (row >= 0 && cds.table.isActive())
        cds.table.moveToRow(row); // the same row, also one the filter hides
    HideShortGridScrollBar();
    racs->setFocus();
}

void TFelirat::BmentesClick()
{
    if (!CommitPendingValues())
        return;
    const int row = cds.table.currentRow();
    SaveSubtitle(QStringLiteral("igen"), true);
    if (row >= 0 && cds.table.isActive())
        cds.table.moveToRow(row); // the same row, also one the filter hides
}

} // namespace sarvo
