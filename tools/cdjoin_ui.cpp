// "2 CD -> 1 CD": the two dialogs and the editor's join.

#include "tools/cdjoin_ui.h"

#include "editor/felirat.h"
#include "editor/filebrowser.h"
#include "editor/fileneve.h"
#include "editor/gauge.h"
#include "editor/openfailure.h"
#include "editor/widgets.h"
#include "platform/rowtablemodel.h"
#include "shell/changelist.h"
#include "shell/appstate.h"
#include "shell/listwindows.h"
#include "shell/messagebox.h"
#include "shell/windowgeometry.h"
#include "subtitle/paths.h"
#include "tools/cdjoin.h"
#include "tools/cdpanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>

namespace sarvo {

// The first dialog's instance, set by its constructor and cleared by its destructor only while it
// still points at that instance; BfilekiClick does nothing while this or Ertek2cd is null.
TCd2cd1* Cd2cd1 = nullptr;
TErtek2cd* Ertek2cd = nullptr;
// Set by TCd2cd1::BervenyesitClick from the two edits before its kind check, so a refused pair is
// still held here. Read by TErtek2cd::FormActivate to pick the notation and by
// TFelirat::Bvegre21Click for the join itself.
QString FirstCdFile;
QString SecondCdFile;

namespace {

// Fixed dialogs with a title and no title-bar buttons.
constexpr Qt::WindowFlags kBareTitle = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Passes the message's caption, kind and both lines to the message box; the three flags are the
// same for every box of these dialogs.
void ShowBox(const Message& message)
{
    ShowMessageBox(message.caption, message.kind, message.line1, message.line2, true, false, false);
}

// Only a mouse press counts, so the event filters below take over a click before the read-only
// edits can place a caret.
bool IsClick(QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress;
}

/// The editor's side of the join's reads: the problems list and the
/// notation box.
class JoinSinks final : public ProblemSink, public NotationSink, public MessageSink {
public:
    // editor_ is used only for setNotation, so the editor's notation box follows the notation
    // found while the files are read.
    explicit JoinSinks(TFelirat* editor) : editor_(editor) {}
    void clearProblems() override { entries_.clear(); }
    void addProblem(const QStringList& lines) override
    {
        // An empty string goes before each problem's lines, so in entries() the problems are set
        // apart by blank lines.
        entries_.append(QString());
        entries_.append(lines);
    }
    void setNotation(TimeMode mode) override { editor_->SetTimeMode(mode); }
    void showMessage(const Message& message) override
    {
        // The wait cursor set by Bvegre21Click is lifted while the box is up and set again
        // afterwards, so the override cursor count stays balanced for the join's final restore.
        QApplication::restoreOverrideCursor();
        ShowMessage(message);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    const QStringList& entries() const { return entries_; }

private:
    TFelirat* editor_;
    QStringList entries_;
};

} // namespace

// --- the choice of the two files ---------------------------------------------

TCd2cd1::TCd2cd1(QWidget* parent) : QDialog(parent, kBareTitle)
{
    setObjectName(QStringLiteral("Cd2cd1"));
    setWindowTitle(QStringLiteral("File-ok kiválasztása"));
    PaintWindowColour(this);
    // Registers this instance in the global, then empties the two chosen names, so a new dialog
    // never starts from an earlier run's pair.
    Cd2cd1 = this;
    FirstCdFile.clear();
    SecondCdFile.clear();

    Label3 = MakeLabel(this, "Label3", QStringLiteral("Dupla kattintással válassza ki a file-okat:"));
    Label3->move(24, 8);
    DirectoryListBox1 = Named(new DirectoryListBox(this), "DirectoryListBox1");
    DirectoryListBox1->setGeometry(24, 32, 250, 217);
    DriveComboBox1 = Named(new DriveComboBox(this), "DriveComboBox1");
    PlaceChild(DriveComboBox1, 24, 256, 250);
    filelistbox = Named(new FileListBox(this), "filelistbox");
    filelistbox->setGeometry(296, 32, 260, 217);
    // The list starts on ".srt" files; the filter box below also offers ".sub".
    filelistbox->SetMask(QStringLiteral("*.srt"));
    FilterComboBox1 = Named(new FilterComboBox(this), "FilterComboBox1");
    PlaceChild(FilterComboBox1, 296, 256, 260);
    FilterComboBox1->setFocusPolicy(Qt::NoFocus);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Az első file:"));
    Label1->move(24, 294);
    Eelsofile = MakeEdit(this, "Eelsofile", 416, 21);
    Eelsofile->move(140, 292);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("A második file:"));
    Label2->move(24, 322);
    Emasodikfile = MakeEdit(this, "Emasodikfile", 416, 21);
    Emasodikfile->move(140, 320);
    // Both edits take text only from double clicks. Clicks on them are diverted to the file list
    // by eventFilter, and every change re-checks whether the accept button may be used.
    for (QLineEdit* edit : {Eelsofile, Emasodikfile}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &TCd2cd1::EelsofileChange);
    }
    Button2 = MakeButton(this, "Button2", QStringLiteral("<<< Vissza"), 90, 25);
    Button2->move(24, 358);
    Bervenyesit = MakeButton(this, "Bervenyesit", QStringLiteral("Érvényesítés"), 90, 25);
    Bervenyesit->move(466, 358);
    // Stays disabled until EelsofileChange finds both edits filled.
    Bervenyesit->setEnabled(false);
    e1 = MakeEdit(this, "e1", 100, 21);
    e1->hide();

    LinkBrowser(DriveComboBox1, DirectoryListBox1, filelistbox, FilterComboBox1);
    FilterComboBox1->SetFilter(QStringLiteral("Srt (*.srt)|*.srt|Sub (*.sub)|*.sub"));
    connect(filelistbox, &FileListBox::fileClicked, this,
            [this](const QString& path) { e1->setText(QFileInfo(path).fileName()); });
    connect(filelistbox, &FileListBox::fileActivated, this, &TCd2cd1::filelistboxDblClick);
    connect(Bervenyesit, &QPushButton::clicked, this, &TCd2cd1::BervenyesitClick);
    connect(Button2, &QPushButton::clicked, this, [this] {
        // Marks the run as left here: the editor's loop reads the rejection as the end of the join
        // choice.
        App().EditorMode = QStringLiteral("2cd1cd");
        reject();
    });

    FixOuterSize(this, 580, 416);
    CenterOnScreen(this);
}

TCd2cd1::~TCd2cd1()
{
    if (Cd2cd1 == this)
        Cd2cd1 = nullptr;
}

void TCd2cd1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows caused by show() or exec() reset the dialog; a show that comes from the window
    // system keeps what was chosen.
    if (!event->spontaneous())
        FormActivate();
}

void TCd2cd1::FormActivate()
{
    DriveComboBox1->Reload();
    DirectoryListBox1->SetDirectory(ExistingDirectoryOr(App().SubtitleDir));
    // In mode "2cd1cd" the chosen files are kept. In any other mode, the edits, the hidden name
    // and the turn are reset. BfilekiClick sets "22" before each exec, which takes the reset
    // branch.
    if (App().EditorMode == QStringLiteral("2cd1cd"))
        return;
    Eelsofile->clear();
    Emasodikfile->clear();
    e1->clear();
    Bervenyesit->setEnabled(false);
    nextIsSecond_ = false;
    filelistbox->setFocus();
}

void TCd2cd1::filelistboxDblClick(const QString& path)
{
    // Double clicks alternate between the two edits. Example: first and second are empty and A is
    // double-clicked, so A goes to the first edit. A second double click on A is refused as a
    // duplicate and the turn does not move; a double click on B goes to the second edit, and a
    // third file then replaces the first.
    QLineEdit* target = nextIsSecond_ ? Emasodikfile : Eelsofile;
    const QLineEdit* other = nextIsSecond_ ? Eelsofile : Emasodikfile;
    // Only the other edit is compared, so choosing again the file already in the target edit is
    // allowed.
    if (path == other->text()) {
        ShowBox(DuplicateFileMessage(nextIsSecond_));
        return;
    }
    target->setText(path);
    nextIsSecond_ = !nextIsSecond_;
}

void TCd2cd1::EelsofileChange()
{
    // Both names are needed; whether they match in kind is checked only on accept.
    Bervenyesit->setEnabled(!Eelsofile->text().isEmpty() && !Emasodikfile->text().isEmpty());
}

void TCd2cd1::BervenyesitClick()
{
    FirstCdFile = Eelsofile->text();
    SecondCdFile = Emasodikfile->text();
    // The names must end in the same character, letter case counting: "a.srt" with "b.SRT" is
    // refused and the dialog stays open.
    if (const auto refused = DifferentKindMessage(FirstCdFile, SecondCdFile)) {
        ShowBox(*refused);
        return;
    }
    App().EditorMode = QStringLiteral("22");
    accept();
}

void TCd2cd1::keyPressEvent(QKeyEvent* event)
{
    // Without this return, QDialog's own Esc handling would reject the dialog.
    if (event->key() == Qt::Key_Escape)
        return; // the dialog does not react to Esc
    QDialog::keyPressEvent(event);
}

bool TCd2cd1::eventFilter(QObject* watched, QEvent* event)
{
    // The event is eaten, so the read-only edits never get focus; the file list does instead.
    if ((watched == Eelsofile || watched == Emasodikfile) && IsClick(event)) {
        filelistbox->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- the start value and the name ------------------------------------------------

TErtek2cd::TErtek2cd(QWidget* parent) : QDialog(parent, kBareTitle)
{
    setObjectName(QStringLiteral("Ertek2cd"));
    setWindowTitle(QStringLiteral("Kezdő érték és a File nevének megadása"));
    PaintWindowColour(this);
    Ertek2cd = this;

    Label1 = MakeLabel(this, "Label1", QStringLiteral("A 2.cd kezdő értéke milyen értékkel szerepeljen az 1. cd-ben:"));
    Label1->move(16, 12);
    Label3 = MakeLabel(this, "Label3",
                       QStringLiteral("(Ha pl. az 1.cd utolsó értéke:01:00:00,000 akkor a 2.cd kezdő értéke "
                                      "lehet: 01:00:01,000)"));
    Label3->setWordWrap(true);
    Label3->setGeometry(16, 34, 430, 34);
    Edit2 = MakeEdit(this, "Edit2", 97, 21);
    Edit2->move(16, 74);
    // Twelve characters hold a full time such as "01:00:01,000".
    Edit2->setMaxLength(12);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("-->"));
    Label2->hide();
    Edit1 = MakeEdit(this, "Edit1", 97, 21);
    Edit1->hide();
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Kérem adja meg a keletkező file nevét:"));
    Label4->move(16, 112);
    E2cdfilenev = MakeEdit(this, "E2cdfilenev", 330, 21);
    E2cdfilenev->move(16, 136);
    E2cdfilenev->setReadOnly(true);
    E2cdfilenev->installEventFilter(this);
    Btalloz = MakeButton(this, "Btalloz", QStringLiteral("Tallozás"), 90, 25);
    Btalloz->move(356, 134);
    Btalloz->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Button2 = MakeButton(this, "Button2", QStringLiteral("<<< Vissza"), 90, 25);
    Button2->move(16, 190);
    B2ervenyesit = MakeButton(this, "B2ervenyesit", QStringLiteral("Érvényesít"), 90, 25);
    B2ervenyesit->move(356, 190);
    B2ervenyesit->setEnabled(false);
    Edit4 = MakeEdit(this, "Edit4", 57, 21);
    Edit4->hide();

    // The key handler asks Edit4 for the notation each time it is used, so it follows whatever
    // FormActivate last wrote there.
    new StartValueKeys(Edit2, [this] { return TimeModeFromText(Edit4->text()); });
    // The accept button needs both a start value and a target path.
    for (QLineEdit* edit : {Edit2, E2cdfilenev})
        connect(edit, &QLineEdit::textChanged, this, &TErtek2cd::Edit2Change);
    connect(Btalloz, &QPushButton::clicked, this, &TErtek2cd::BtallozClick);
    connect(B2ervenyesit, &QPushButton::clicked, this, &TErtek2cd::B2ervenyesitClick);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    FixOuterSize(this, 470, 259);
    CenterOnScreen(this);
}

TErtek2cd::~TErtek2cd()
{
    if (Ertek2cd == this)
        Ertek2cd = nullptr;
}

void TErtek2cd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TErtek2cd::FormActivate()
{
    // Edit4 is only overwritten when a notation is found; otherwise it keeps its earlier text,
    // which may be empty.
    if (const auto mode = JoinNotationOfFiles(FirstCdFile, SecondCdFile))
        Edit4->setText(TimeModeText(*mode));
    E2cdfilenev->clear();
    B2ervenyesit->setEnabled(false);
    // Only the exact text "Time" gives the time preset; any other text in Edit4, including an
    // empty one, gives the frame preset.
    Edit2->setText(Edit4->text() == QStringLiteral("Time") ? JoinStartPreset(TimeMode::Time)
                                                           : JoinStartPreset(TimeMode::Frame));
    Edit2->setFocus();
}

void TErtek2cd::Edit2Change()
{
    B2ervenyesit->setEnabled(!Edit2->text().isEmpty() && !E2cdfilenev->text().isEmpty());
}

void TErtek2cd::BtallozClick()
{
    if (Fileneve == nullptr)
        return;
    // The name dialog is told it was called for the join, and its chosen path is handed back
    // through takeJoinPath. The callback is removed once AskName returns, so later uses of that
    // dialog cannot write into this edit.
    App().NameDialogCaller = QStringLiteral("dupla");
    Fileneve->takeJoinPath = [this](const QString& path) { E2cdfilenev->setText(path); };
    Fileneve->AskName(Edit4->text());
    Fileneve->takeJoinPath = nullptr;
}

void TErtek2cd::B2ervenyesitClick()
{
    const std::optional<TimeMode> mode = TimeModeFromText(Edit4->text());
    // With no readable notation in Edit4, the click does nothing and shows no box.
    if (!mode)
        return;
    // A non-empty Refusal means the start failed its check; the box explains why and the dialog
    // stays open.
    if (const Refusal refused = CheckJoinStart(*mode, Edit2->text())) {
        ShowBox(*refused);
        return;
    }
    accept();
}

void TErtek2cd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return; // the dialog does not react to Esc
    QDialog::keyPressEvent(event);
}

bool TErtek2cd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == E2cdfilenev && IsClick(event)) {
        // A click on the path field moves focus to the browse button instead, because the path can
        // only come from the name dialog.
        Btalloz->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- the editor's side -----------------------------------------------------------

void TFelirat::BfilekiClick()
{
    AppState& app = App();
    // The join button is enabled again only when the second dialog is accepted.
    Bvegre21->setEnabled(false);
    if (Cd2cd1 == nullptr || Ertek2cd == nullptr)
        return;
    // "<<< Vissza" of the second dialog goes back to the first; whatever way
    // the dialogs are left, the editor is where the user returns.
    for (;;) {
        app.EditorMode = QStringLiteral("22");
        if (Cd2cd1->exec() != QDialog::Accepted)
            break;
        app.EditorMode = QStringLiteral("22");
        if (Ertek2cd->exec() == QDialog::Accepted) {
            Bvegre21->setEnabled(true);
            break;
        }
    }
    app.EditorMode = QStringLiteral("2cd1cd");
    RequestActivation();
    if (Bvegre21->isEnabled())
        Bvegre21->setFocus();
}

void TFelirat::Bvegre21Click()
{
    AppState& app = App();
    Bvegre21->setEnabled(false);

    // The joined rows replace the table: unsaved changes are asked about
    // first, as before any other subtitle takes their place.
    if (cds.table.isActive() && !cds.table.isEmpty() && !(CommitPendingValues() && AskCloseQuestion())) {
        Bvegre21->setEnabled(true);
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.Busy = true;
    app.FatalText.clear();
    // The join fills the main subtitle, whatever the last read was.
    app.TargetSubtitle = QStringLiteral("1");
    // The join reads into the table, so it must exist with the row fields before any read.
    if (!cds.table.isActive())
        cds.table.create(SubtitleRowFields());
    TakeRowOptions();
    cds.table.disableControls();
    // One JoinSinks object takes the problems, the notation and the messages of both reads; its
    // entries feed the problems list below.
    JoinSinks sinks(this);
    Gauge gauge(Fszazalek);
    const CdJoinResult joined =
        JoinCdFiles(FirstCdFile, SecondCdFile, Ertek2cd->Edit2->text(), cds, {&sinks, &gauge, &sinks, &sinks});
    Fszazalek->hide();

    if (joined.refusal) {
        // Nothing was read: the table and the notation box are as they were.
        cds.table.enableControls();
        // The refusal path must undo the busy state and the wait cursor itself, before the box is
        // shown.
        app.Busy = false;
        QApplication::restoreOverrideCursor();
        ShowMessage(*joined.refusal);
        return;
    }

    app.FileChosen = 1;
    // The joined rows replace the table and go to a file of their own, never
    // over a half that was read only up to a faulty line.
    partlyLoadedFiles = joined.partlyRead;
    partlyLoadedSecondFile.clear();
    ProgramChangeList().clear();
    // When column 4 is shown, it is hidden and column 3 is widened to 510 to fill the grid.
    if (ds->isColumnVisible(4)) {
        ds->setColumnVisible(4, false);
        racs->setColumnWidth(3, 510);
    }
    ShowMergeCellButtons(false);
    SetGridRowSelect(true);
    MentesMF->setEnabled(false); // the second subtitle's texts went with the old rows
    SetTimeMode(joined.timing);
    app.ProblemsShown = joined.problemsFound ? 1 : 0;
    if (joined.problemsFound) {
        // When the box is checked, the list is only prepared. Otherwise it is shown at once, with
        // the normal cursor while it is up.
        if (CBhibaki->isChecked()) {
            PrepareList(ListUse::ReadProblems, sinks.entries());
        } else {
            QApplication::restoreOverrideCursor();
            ShowList(ListUse::ReadProblems, sinks.entries());
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    cds.table.first();
    cds.table.mergeChangeLog(); // a join cannot be undone, as a load cannot
    cds.table.enableControls();
    QApplication::restoreOverrideCursor();

    if (!joined.file.ok) {
        // A file that changed under the join: nothing half-read is saved.
        cds.table.emptyTable();
        ShowMessage(OpenFailureMessage(joined.failedPath));
        ClearPanel();
        ForgetRefusedFile();
        app.Busy = false;
        UpdateCountLabels();
        return;
    }

    // The path chosen in the second dialog becomes the subtitle's path, and the joined rows are
    // saved to it at once.
    const QString target = Ertek2cd->E2cdfilenev->text();
    app.SubtitlePath = target;
    app.SubtitleFileName = StripDirectory(target);
    Efilenev->setText(app.SubtitleFileName);
    LoadSucceeded(true);
    SetEnabled({"Bbeszuras", "Belemoge", "Btorles", "BMMN"}, true);
    // The joined rows are not on the disk yet: the save below clears the
    // mark only when it writes them.
    SetEnabled({"Bmentes", "Mentes1"}, true);
    SaveSubtitle(QStringLiteral("nem"), true);
    cds.table.first();
    Fszazalek->hide();
    app.Busy = false;
    UpdateCountLabels();
    AdjustGridScrollBar();
    racs->setFocus();
}

} // namespace sarvo
