#include "editor/felirat.h"
#include "editor/widgets.h"

#include "editor/filmview.h"
#include "editor/gauge.h"
#include "editor/kereses.h"
#include "editor/openfailure.h"
#include "platform/rowtablemodel.h"
#include "shell/appstate.h"
#include "shell/changelist.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "shell/messagebox.h"
#include "subtitle/reader.h"
#include "subtitle/storedrange.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>

namespace sarvo {

namespace {

/// The editor's side of a read: the problems list and the notation box.
class EditorReadSinks final : public ProblemSink, public NotationSink {
public:
    explicit EditorReadSinks(TFelirat* editor) : editor_(editor) {}

    void clearProblems() override { entries_.clear(); }
    void addProblem(const QStringList& lines) override
    {
        entries_.append(QString());
        entries_.append(lines);
    }
    void setNotation(TimeMode mode) override { editor_->SetTimeMode(mode); }

    QStringList takeEntries() { return std::move(entries_); }

private:
    TFelirat* editor_;
    QStringList entries_;
};

/// The reader's boxes, shown with the normal cursor in the middle of a load.
class LoadMessages final : public MessageSink {
public:
    void showMessage(const Message& message) override
    {
        QApplication::restoreOverrideCursor();
        ShowMessage(message);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
};

} // namespace

void TFelirat::SetTimeMode(TimeMode mode)
{
    const QString text = TimeModeText(mode);
    beosztas->setCurrentText(text);
    App().CurrentTiming = text;
    // The start and end boxes show every value a row holds whole, in
    // either notation; the shift value keeps to the notation's length.
    for (QLineEdit* value : {kezdes, befejezes})
        value->setMaxLength(kValueCellLength);
    Emodositas->setMaxLength(ValueEditShapeFor(mode).maxLength);
    Emodositas->setText(mode == TimeMode::Time ? QStringLiteral("00:00:00,000") : QStringLiteral("0"));
}

void TFelirat::SetGridRowSelect(bool on)
{
    racs->setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TFelirat::AdjustGridScrollBar()
{
    if (!cds.table.isActive())
        return;
    const QString& mode = App().ScreenMode;
    int limit = 0;
    if (mode == QStringLiteral("1024x768"))
        limit = 15;
    else if (mode == QStringLiteral("800x600"))
        limit = 10;
    else
        return;
    racs->setVerticalScrollBarPolicy(cds.table.recordCount() > limit ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void TFelirat::HideShortGridScrollBar()
{
    const QString& mode = App().ScreenMode;
    const int rows = cds.table.isActive() ? cds.table.recordCount() : 0;
    if ((mode == QStringLiteral("1024x768") && rows < 15) || (mode == QStringLiteral("800x600") && rows < 10))
        racs->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); // the rows fit: no bar
}

void TFelirat::BtallozasClick()
{
    OpenFileFor(QStringLiteral("1"));
}

void TFelirat::MasikfeliratClick()
{
    App().SecondReadPending = 1;
    OpenFileFor(QStringLiteral("2"));
}

void TFelirat::OpenFileFor(const QString& target)
{
    if (!CommitPendingValues())
        return;
    AppState& app = App();
    app.FileChosen = 0;
    Ekereses->clear();
    app.TargetSubtitle = target;
    app.OpenRequester = QStringLiteral("Felirat");
    Kereses->ShowFor(this, false);
}

void TFelirat::LoadSubtitleIntoEditor()
{
    AppState& app = App();
    const bool main = app.TargetSubtitle != QStringLiteral("2");
    // Another subtitle over unsaved changes: the same question as closing,
    // asked while the hand-over values still name the subtitle being edited,
    // so that "Igen" saves it to its own file. Values typed into the panel
    // meanwhile are stored first, so that the question knows of them; when
    // their check refuses them, the subtitle stays.
    if (app.FileChosen == 1 && main && cds.table.isActive() && !cds.table.isEmpty()
        && (Bmentes->isEnabled() || cds.secondTextsChanged || ValuesPending())) {
        const QString path = app.SubtitlePath;
        const QString fileName = app.SubtitleFileName;
        const QString dir = app.SubtitleDir;
        app.SubtitlePath = app.PrevPath;
        app.SubtitleFileName = app.PrevFileName;
        app.SubtitleDir = app.PrevDir;
        Efilenev->setText(app.PrevFileName);
        if (CommitPendingValues() && AskCloseQuestion()) {
            app.SubtitlePath = path;
            app.SubtitleFileName = fileName;
            app.SubtitleDir = dir;
            Efilenev->setText(fileName);
        } else {
            app.FileChosen = 0;
        }
    }

    // Another second subtitle over typed second texts: the same question
    // about them alone, as the main subtitle's rows stay.
    if (app.FileChosen == 1 && !main && cds.table.isActive() && !(CommitPendingValues() && AskCloseQuestion(false)))
        app.FileChosen = 0;

    if (!cds.table.isActive())
        app.FileChosen = 0; // the editor has closed meanwhile

    const bool loading = app.FileChosen == 1;
    if (loading) {
        if (Kereses)
            Kereses->megnyitas->setEnabled(false);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        if (screen.width() == 1280 && screen.height() > 767)
            move(x(), 0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        app.FatalText.clear();
        app.Busy = true;
        cds.table.disableControls();
        // Every read starts a new problem list, also one that finds nothing.
        ProgramChangeList().clear();
        TakeRowOptions();

        if (main) {
            if (ds->isColumnVisible(4)) {
                ds->setColumnVisible(4, false);
                racs->setColumnWidth(3, 510);
            }
            cds.table.emptyTable();
            // No second subtitle any more, also when the file cannot be read.
            cds.secondLoaded = false;
            cds.secondTextsChanged = false;
            SetGridRowSelect(true);
            MentesMF->setEnabled(false);
        } else {
            ds->setColumnVisible(4, true);
            racs->setColumnWidth(3, 254);
            racs->setColumnWidth(4, 254);
            SetGridRowSelect(false);
            cds.table.first();
            cds.secondLoaded = true; // whatever the read finds: the column is there
        }
        ShowMergeCellButtons(!main);

        EditorReadSinks sinks(this);
        Gauge gauge(Fszazalek);
        LoadMessages messages;
        ReadOptions options;
        options.target = main ? SubtitleTarget::Main : SubtitleTarget::Second;
        if (film && film->widget()->isVisible())
            film->pause();
        const ReadResult result = ReadSubtitleFile(app.SubtitlePath, cds, options, {&sinks, &gauge, &sinks, &messages});
        app.FatalText = result.fatalText;
        // A read that stopped early, or a second subtitle with more entries
        // than the table has rows, left part of its file out of the table:
        // the saves keep the rows off that file. A new main subtitle takes
        // the second one's texts with its rows.
        const bool partly = result.stoppedEarly || result.entriesLeftOver;
        const QString partFile = result.file.ok && partly ? app.SubtitlePath : QString();
        if (main)
            partlyLoadedFiles = partFile.isEmpty() ? QStringList() : QStringList{partFile};
        partlyLoadedSecondFile = main ? QString() : partFile;
        secondFileHasMoreEntries = !main && result.entriesLeftOver;
        secondSubtitleFile = main || !result.file.ok ? QString() : app.SubtitlePath;
        app.ProblemsShown = result.problemsFound ? 1 : 0;
        if (result.problemsFound) {
            if (CBhibaki->isChecked()) {
                PrepareList(ListUse::ReadProblems, sinks.takeEntries());
            } else {
                QApplication::restoreOverrideCursor();
                ShowList(ListUse::ReadProblems, sinks.takeEntries());
                QApplication::setOverrideCursor(Qt::WaitCursor);
            }
        }
        cds.table.first();
        cds.table.mergeChangeLog();
        cds.table.enableControls();

        if (!result.file.ok) {
            LoadMessages().showMessage(OpenFailureMessage(app.SubtitlePath));
            if (main) {
                ClearPanel();
                ForgetRefusedFile();
            } else {
                ShowCurrentRow();
            }
        } else if (result.format != FormatCode::None) {
            LoadSucceeded(main);
        } else {
            LoadFailed(main);
        }
    }

    if (loading)
        QApplication::restoreOverrideCursor();
    if (Kereses)
        Kereses->megnyitas->setEnabled(true);
    Fszazalek->hide();
    app.Busy = false;
    if (loading)
        UpdateCountLabels();
    AdjustGridScrollBar();
}

void TFelirat::ClearPanel()
{
    ClearValueBoxes();
    for (QLineEdit* edit : {Esorszam, kulonbseg})
        edit->clear();
    szoveg->clear();
    // Without a row the boxes take nothing.
    szoveg->setReadOnly(!RowBehindPanel());
    for (QLineEdit* value : {kezdes, befejezes})
        value->setReadOnly(!RowBehindPanel());
    szoveg->setPlaceholderText({});
    SetLabelText(sordarab, QStringLiteral("0=0 betű"));
}

void TFelirat::LoadSucceeded(bool main)
{
    AppState& app = App();
    // A second subtitle is not the main one: its read leaves the main
    // subtitle's unsaved mark as it was.
    const bool mainUnsaved = Bmentes->isEnabled();
    ShowCurrentRow();
    UpdateFormatChecks();
    EnableEditorControls();
    if (main ? app.ProblemsShown == 1 : mainUnsaved)
        SetEnabled({"Bmentes", "Mentes1"}, true);
    MentM1->setEnabled(true);
    const bool rows = !cds.table.isEmpty();
    if (rows) {
        SetEnabled({"Btorles", "Belemoge", "Esorszam", "dolt", "dolt2", "Vastagitott", "Alahuzott", "osszesel",
                    "soreleRacs", "sormogeRacs", "SorTorlese", "Kivagas", "Masolas", "Bvegelso", "Masikfelirat"},
                   true);
        if (main) {
            SingleTextView();
        } else {
            MentesMF->setEnabled(true);
            DualTextView();
            ShowCurrentRow();
        }
        EnableForNotation(app.CurrentTiming == QStringLiteral("Time"));
    } else {
        SetEnabled({"Btorles", "Belemoge"}, false);
    }
    SetEnabled({"Bbeszuras", "cburessor"}, true);
    app.NavFlag = QStringLiteral("felvitt");
    app.EditorMode = QStringLiteral("megnyitas");
    BMMN->setEnabled(true);
    cds.table.first();
    racs->setFocus();
    if (film)
        film->subtitleLoaded();
}

void TFelirat::LoadFailed(bool main)
{
    // The panel shows nothing of a row that is not there.
    if (main)
        ClearPanel();
    else
        ShowCurrentRow();
    RB1->setEnabled(false);
    Fszazalek->hide();
    SetEnabled({"Batvaltas", "dolt", "dolt2", "Vastagitott", "Alahuzott", "osszesel", "soreleRacs", "sormogeRacs",
                "SorTorlese", "Kivagas", "Masolas", "Beillesztes"},
               false);
    App().RowClipboard.clear();
    SetEnabled({"Esorszam", "Cbtobb", "CB3sor", "SEbetu", "Szinezes38", "Szinezes3", "B12", "B22", "B21", "Bvegelso"},
               false);
    if (!main)
        MentesMF->setEnabled(false);
    LoadMessages().showMessage({QStringLiteral("Hiba"), MessageKind::Error,
                                QStringLiteral("Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!"),
                                QStringLiteral("Vagy a file értelmezhetetlen típust tartalmaz!")});
    if (main)
        ForgetRefusedFile();
}

void TFelirat::ForgetRefusedFile()
{
    // Nothing of the refused file is in the table: no save may write the
    // empty table over it.
    AppState& app = App();
    app.SubtitlePath.clear();
    app.SubtitleFileName.clear();
    Efilenev->clear();
    SetEnabled({"Bmentes", "Mentes1", "BMMN", "MentM1"}, false);
}

} // namespace sarvo
