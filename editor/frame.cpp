/*
 * Wires up the subtitle editor dialog and runs its life cycle. WireFrame lays the window out for
 * the screen mode and connects buttons, menu actions and row-table signals to handlers.
 * FormActivate then prepares the panels for the mode held in App(). The grid and the row table
 * follow each other both ways: table moves re-select the grid row under syncing_, and grid moves
 * first commit the panel's pending values and then move the table. App().Busy marks a running
 * command and holds back panel refreshes from table signals. Closing commits panel values and asks
 * about unsaved changes; a refused save keeps the dialog open.
 */
#include "editor/felirat.h"
#include "editor/filmview.h"
#include "editor/kereses.h"
#include "editor/wheelhook.h"
#include "editor/widgets.h"

#include "platform/rowtablemodel.h"
#include "shell/appstate.h"
#include "shell/blockingwindows.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "shell/mainmenu.h"
#include "shell/messagebox.h"
#include "shell/startup.h"
#include "subtitle/paths.h"

#include <QGroupBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

namespace sarvo {

// Detaches the grid before deleting ds, clears the search window's callback so it cannot call into
// a destroyed editor, and resets the shared Felirat pointer only while it still points here.
TFelirat::~TFelirat()
{
    // The grid's model reads the table: it goes first.
    racs->setModel(nullptr);
    delete ds;
    if (Kereses)
        Kereses->loadIntoEditor = nullptr;
    if (Felirat == this)
        Felirat = nullptr;
}

void TFelirat::WireFrame()
{
    // The first layout passes "nem", as FollowScreenMode does; only the menu's resolution switches
    // pass "igen".
    if (UsesLayout1024(App().ScreenMode))
        Layout1024(QStringLiteral("nem"), false);
    else
        Layout800(QStringLiteral("nem"));
    // Busy stays set through the wiring and is cleared only at the end of FormActivate, so table
    // signals raised meanwhile refresh nothing.
    App().Busy = true;
    App().CurrentTiming.clear();

    Efilenev->setReadOnly(true);
    // With this dialog as their event filter, its eventFilter sees the grid's and BMMN's events
    // before they do.
    racs->installEventFilter(this);
    BMMN->installEventFilter(this);

    // Parented to the dialog, so Qt deletes it with the dialog; it refreshes the clock label every
    // 100 ms, starts in FormActivate and stops on close.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TFelirat::Timer1Timer);

    // An application-wide filter; owning it through hook_ ties its lifetime to the editor, and Qt
    // drops a destroyed filter from the list.
    hook_ = std::make_unique<WheelHook>();
    qApp->installEventFilter(hook_.get());

    connect(Bki, &QPushButton::clicked, this, &QWidget::close);
    connect(Btallozas, &QPushButton::clicked, this, &TFelirat::BtallozasClick);
    connect(Megnyit1, &QAction::triggered, this, &TFelirat::BtallozasClick);
    connect(Masikfelirat, &QAction::triggered, this, &TFelirat::MasikfeliratClick);
    // Bmentes and Mentes1 share Mentes1Click, while BMMN and MentM1 share BmentesClick.
    connect(Bmentes, &QPushButton::clicked, this, &TFelirat::Mentes1Click);
    connect(Mentes1, &QAction::triggered, this, &TFelirat::Mentes1Click);
    connect(BMMN, &QPushButton::clicked, this, &TFelirat::BmentesClick);
    connect(MentM1, &QAction::triggered, this, &TFelirat::BmentesClick);
    connect(MentesMF, &QAction::triggered, this, [this] { SaveSecondSubtitle(); });
    // Set here and cleared again in the destructor.
    if (Kereses)
        Kereses->loadIntoEditor = [this] { LoadSubtitleIntoEditor(); };
    // AskCloseQuestion passes true when Efilenev is empty, so a subtitle without a file name is
    // saved with "igen" and one with a name with "nem".
    saveForClose = [this](bool askName) {
        return SaveSubtitle(askName ? QStringLiteral("igen") : QStringLiteral("nem"), true, true);
    };
    connect(Kilepes1, &QAction::triggered, this, &QWidget::close);
    connect(Bvissza, &QPushButton::clicked, this, &TFelirat::BvisszaClick);
    connect(VisszaaFmenbe1, &QAction::triggered, this, &TFelirat::BvisszaClick);
    connect(Felbonts1, &QAction::triggered, this, &TFelirat::Felbonts1Click);
    connect(Felbonts2, &QAction::triggered, this, &TFelirat::Felbonts2Click);
    connect(Info1, &QAction::triggered, this, [this] {
        ShowLeiras();
        RequestActivation();
    });
    connect(Info2, &QAction::triggered, this, [this] {
        ShowInfo();
        RequestActivation();
    });
    // A ticked box gives an opacity of 210/255, about 0.82; unticked restores full opacity.
    connect(atlatszo, &QCheckBox::toggled, this,
            [this](bool ticked) { setWindowOpacity(ticked ? 210.0 / 255.0 : 1.0); });

    // Outside a command each row move refreshes the panel; during one, only a move to a row other
    // than panelRow_ does.
    connect(&cds.table, &RowTable::currentChanged, this, [this] {
        SyncGridToTable();
        if (!App().Busy) {
            dsDataChange();
        } else if (panelRow_ != cds.table.currentRow()) {
            // A move made while a command is busy: the panel shows the new
            // row at once, so the panel, the grid and its indicator never
            // show different rows whatever the command does afterwards
            // (and the text box never writes one row's text into another).
            ShowCurrentRow();
            UpdateFormatChecks();
            // Busy is set again so the rest of the running command still counts as busy after the
            // refresh.
            App().Busy = true;
        }
    });
    // The grid is rebuilt when rows come into or leave the filter's view
    // (a held row let go, a command's rows kept in sight): the highlight
    // goes back onto the current row.
    connect(&cds.table, &RowTable::tableReset, this, [this] { SyncGridToTable(); });
    // Only the current row's changes matter to the panel, and they are shown only outside a
    // command.
    connect(&cds.table, &RowTable::rowChanged, this, [this](int row) {
        if (row == cds.table.currentRow() && !App().Busy)
            dsDataChange();
    });
    // syncing_ is true while SyncGridToTable sets the index itself, so that change is not taken
    // for a user move and no loop starts.
    connect(racs->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (syncing_ || !current.isValid())
            return;
        // Maps the grid's row, which may be a filtered view, to a table row; a negative result
        // means the grid row has none.
        const int tableRow = ds->tableRowOf(current.row());
        if (tableRow < 0 || tableRow == cds.table.currentRow())
            return;
        // Values waiting in the panel belong to the row it shows: a check
        // that refuses them keeps the grid on that row.
        if (!CommitPendingValues()) {
            KeepGridOnCurrentRow();
            return;
        }
        // moveTo takes a record number, so the table row is converted first; the move raises
        // currentChanged, which re-syncs the grid.
        cds.table.moveTo(cds.table.recNoOfRow(tableRow));
    });
    connect(racs, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // With no current cell the column counts as 0, so the grid's own menu is shown; column 4
        // has a menu of its own.
        const int column = racs->currentIndex().isValid() ? racs->currentIndex().column() : 0;
        if (column == 4) {
            SecondColumnMenu(at);
            return;
        }
        UpdateFormatChecks();
        RacsPM->popup(racs->viewport()->mapToGlobal(at));
    });
}

void TFelirat::ShowModal()
{
    // The screen mode may have changed while the dialog was hidden, so the layout is matched
    // before exec blocks until the dialog closes.
    FollowScreenMode();
    exec();
}

void TFelirat::FollowScreenMode()
{
    const bool wide = UsesLayout1024(App().ScreenMode);
    Felbonts1->setEnabled(wide);
    Felbonts2->setEnabled(!wide);
    // The menu items always follow the mode, but the window is laid out again only when the wanted
    // layout differs from laidOut1024_.
    if (wide == laidOut1024_)
        return;
    // The film is told before and after the relayout, so it can adapt to the new size.
    if (film)
        film->resolutionChanging(wide);
    if (wide)
        Layout1024(QStringLiteral("nem"), film && !film->widget()->isHidden());
    else
        Layout800(QStringLiteral("nem"));
    if (film)
        film->resolutionChanged();
}

void TFelirat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Coming back from minimised is no new showing: the window manager
    // decides then which window comes to the front.
    if (event->spontaneous())
        return;
    // Raises and activates at once, then also queues an activation through activation_.
    raise();
    activateWindow();
    RequestActivation();
}

void TFelirat::RequestActivation()
{
    activation_.Request();
}

void TFelirat::FormActivate()
{
    AppState& app = App();
    Fszazalek->hide();
    CloseDetailedSearch();

    // "uj" starts a new subtitle; "2cd1cd" is the return from the join and is turned into "mas"
    // here, so it applies once.
    if (app.EditorMode == QStringLiteral("uj")) {
        StartNewSubtitle();
    } else if (app.EditorMode == QStringLiteral("2cd1cd")) {
        // Back from the join's dialogs, whichever way they were left: the
        // CD panel on its join side. This once only: a later return (from
        // "Leírás", say) is as any other.
        app.Busy = true;
        ShowLowerPanel(true);
        RB12cd2->setChecked(true);
        app.EditorMode = QStringLiteral("mas");
        app.Busy = false;
    } else {
        // Busy stays set through the rest of the activation until the end of the method clears it.
        app.Busy = true;
        ShowLowerPanel(false);
    }

    if (Efilenev->text().isEmpty() && app.EditorMode == QStringLiteral("megnyitas"))
        beosztas->setEnabled(false);

    // A start file is taken once: StartFile is cleared before loading, so a later activation does
    // not load it again.
    if (!app.StartFile.isEmpty() && IsSubtitleStartFile(app.StartFile)) {
        app.SubtitlePath = app.StartFile;
        app.SubtitleDir = StartFileDir(app.StartFile);
        app.SubtitleFileName = StripDirectory(app.StartFile);
        Efilenev->setText(app.SubtitleFileName);
        if (Kereses)
            Kereses->e1->setText(app.SubtitleFileName);
        // A fresh table and zeroed counters are ready before LoadSubtitleIntoEditor fills them.
        cds.table.create(SubtitleRowFields());
        cds.counters = {};
        app.TargetSubtitle = QStringLiteral("1");
        EnableEditorForFile(true);
        app.StartFile.clear();
        LoadSubtitleIntoEditor();
    }

    // When opening after navigation, the table is emptied and the open-file window is shown;
    // EditorMode becomes "mas", so the next activation does not reopen it.
    if (app.NavFlag == QStringLiteral("be") && app.EditorMode == QStringLiteral("megnyitas")) {
        cds.table.emptyTable();
        cds.counters = {};
        app.OpenRequester = QStringLiteral("Felirat");
        app.EditorMode = QStringLiteral("mas");
        app.TargetSubtitle = QStringLiteral("1");
        SingleTextView();
        Kereses->ShowFor(this, true);
        RequestActivation();
    }

    app.Busy = false;
    // The first tick is run at once so the clock shows without waiting 100 ms; the isActive check
    // keeps repeated activations from restarting the timer.
    if (!Timer1->isActive()) {
        Timer1Timer();
        Timer1->start();
    }
}

void TFelirat::StartNewSubtitle()
{
    AppState& app = App();
    // The notation chosen in beosztas sets the first row: "00:00:00,000" to "00:00:01,000" in
    // Time, otherwise "0" to "10".
    const bool time = beosztas->currentText() == QStringLiteral("Time");
    app.Busy = true;
    Bbeszuras->setEnabled(true);
    cburessor->setEnabled(true);
    SingleTextView();
    for (QLineEdit* edit : {Efilenev, Ekereses})
        edit->clear();
    ClearValueBoxes();
    szoveg->clear();
    app.EditorMode = QStringLiteral("mas");
    kulonbseg->clear();
    cds.table.create(SubtitleRowFields());
    cds.counters = {};
    UpdateCountLabels(); // the counts beside the options are the new table's
    cds.secondTextRows = 0;
    cds.secondTextsChanged = false;
    cds.secondLoaded = false;
    partlyLoadedFiles.clear();
    partlyLoadedSecondFile.clear();
    // The one starting row is filled while Busy is set; Busy is cleared before post, so signals
    // from the post may refresh the panel.
    cds.table.append();
    cds.table.setValue(kKezdes, time ? QStringLiteral("00:00:00,000") : QStringLiteral("0"));
    cds.table.setValue(kBefejezes, time ? QStringLiteral("00:00:01,000") : QStringLiteral("10"));
    app.Busy = false;
    cds.table.post();
    Emodositas->setText(time ? QStringLiteral("00:00:00,000") : QStringLiteral("0"));
    EnableEditorControls();
    // "Értékek beállítása" waits for values typed into the panel.
    SetEnabled({"BMKeres",  "BMReszker",  "Mkercsere",   "Bkeresok", "Belemoge", "Btorles",     "BMMN",
                "Bmentes",  "MentM1",     "Mentes1",     "dolt",     "dolt2",    "Vastagitott", "Alahuzott",
                "osszesel", "soreleRacs", "sormogeRacs", "Kivagas",  "Masolas",  "SorTorlese"},
               true);
    // No second subtitle exists yet, so it has nothing to save.
    MentesMF->setEnabled(false);
    // A new subtitle has the states of a load in its notation.
    EnableForNotation(time);
    GB12->hide();
    szoveg->setFocus();
    if (film)
        film->hideOverlayTexts();
}

void TFelirat::closeEvent(QCloseEvent* event)
{
    AppState& app = App();
    // Values typed into the panel are part of the subtitle that the close
    // question is about; with "Kilépésnél: nincs kérdés" every change is
    // left behind unasked, and so are they.
    if (!Cbki->isChecked() && !CommitPendingValues()) {
        event->ignore();
        return;
    }
    // The clock stops before the question and starts again if the close is refused.
    Timer1->stop();
    if (film)
        film->stopOverlay();
    app.QuestionPurpose = QStringLiteral("mentes2");
    app.SuppressBox = false;

    if (!Cbki->isChecked() && !AskCloseQuestion()) {
        // The save did not happen: the editor stays open with its changes.
        event->ignore();
        Timer1->start();
        return;
    }

    // An open-file window opened beside the editor goes with it, and so do
    // the tools that work on its rows.
    if (Kereses && Kereses->isVisible())
        Kereses->Button1->click();
    CloseRowToolWindows();
    // "be2", set by BvisszaClick before it closes the dialog, survives here; any other flag
    // becomes "ki".
    if (app.NavFlag != QStringLiteral("be2"))
        app.NavFlag = QStringLiteral("ki");
    // The table is closed and the counters and second-subtitle flags are reset, so a later opening
    // starts empty.
    cds.table.close();
    cds.counters = {};
    cds.secondTextsChanged = false;
    cds.secondLoaded = false;
    QDialog::closeEvent(event);
}

bool TFelirat::AskCloseQuestion(bool mainToo)
{
    // The second subtitle is saved on its own: its changes are asked about
    // with the main subtitle's, and "Igen" saves both.
    const bool main = mainToo && Bmentes->isEnabled();
    // Second-subtitle changes count only while the table is open.
    const bool second = cds.secondTextsChanged && cds.table.isActive();
    if (!main && !second)
        return true;
    App().QuestionPurpose = QStringLiteral("mentes2");
    App().SuppressBox = false;
    const QString changed = !second ? QStringLiteral("A felirat módosítva lett!")
                            : main  ? QStringLiteral("A felirat és a másik felirat is módosítva lett!")
                                    : QStringLiteral("A másik felirat módosítva lett!");
    // The box reports its answer by rewriting App().QuestionPurpose: kClosedUnanswered when
    // dismissed, "mentes3" for yes; anything else lets the close go ahead without saving.
    ShowMessageBox(QStringLiteral("A felirat mentése!"), MessageKind::Question, changed, QStringLiteral("Elmenti?"),
                   false, true, true);
    if (App().QuestionPurpose == QLatin1String(kClosedUnanswered))
        return false; // closed without an answer: nothing is left or discarded
    if (App().QuestionPurpose != QStringLiteral("mentes3"))
        return true;
    // A missing callback or a failed save returns false, so the editor stays open with its
    // changes.
    if (main && !(saveForClose && saveForClose(Efilenev->text().isEmpty())))
        return false;
    // The second subtitle is saved only after the main one succeeds; when only the main one
    // changed, its save alone decides.
    return !second || SaveSecondSubtitle(true);
}

void TFelirat::BvisszaClick()
{
    if constexpr (kFullEdition) {
        // Pending panel values are committed first, unless Cbki is ticked, just as in closeEvent.
        if (!Cbki->isChecked() && !CommitPendingValues())
            return;
        film->stop();
        AppState& app = App();
        const QString navFlag = app.NavFlag;
        app.Busy = true;
        // "be2" is set before close so closeEvent keeps it; if the close is refused, the earlier
        // flag and a cleared Busy are restored.
        app.NavFlag = QStringLiteral("be2");
        if (close()) {
            ShowReturnedTo(FoForm);
        } else {
            app.NavFlag = navFlag;
            app.Busy = false;
        }
    }
}

void TFelirat::Felbonts1Click()
{
    AppState& app = App();
    app.QuestionPurpose = QStringLiteral("felbontas");
    ShowMessageBox(QStringLiteral("Felbontás átállítása!"), MessageKind::Question,
                   QStringLiteral("Biztos át akar térni a 800x600-as programbéli felbontásra?"), {}, false, true, true);
    // The box puts "igen" into QuestionPurpose for yes; any other value leaves the resolution as
    // it is.
    if (app.QuestionPurpose != QStringLiteral("igen"))
        return;
    if (film)
        film->resolutionChanging(false);
    app.ScreenMode = QStringLiteral("800x600");
    Felbonts1->setEnabled(false);
    Felbonts2->setEnabled(true);
    Layout800(QStringLiteral("igen"));
    if (film)
        film->resolutionChanged();
}

void TFelirat::Felbonts2Click()
{
    AppState& app = App();
    // When the screen cannot take the 1024 layout, the question is never asked.
    if (!ScreenTakes1024Layout())
        return;
    app.QuestionPurpose = QStringLiteral("felbontas");
    ShowMessageBox(QStringLiteral("Felbontás átállítása!"), MessageKind::Question,
                   QStringLiteral("Biztos át akar térni a 1024x768-as programbéli felbontásra?"), {}, false, true,
                   true);
    if (app.QuestionPurpose != QStringLiteral("igen"))
        return;
    if (film)
        film->resolutionChanging(true);
    app.ScreenMode = QStringLiteral("1024x768");
    Felbonts1->setEnabled(true);
    Felbonts2->setEnabled(false);
    Layout1024(QStringLiteral("igen"), film && !film->widget()->isHidden());
    if (film)
        film->resolutionChanged();
}

void TFelirat::Timer1Timer()
{
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    // Short-format date and long-format time in the default locale; adjustSize then makes the
    // label as wide as the new text.
    ido->setText(locale.toString(now.date(), QLocale::ShortFormat) + u' '
                 + locale.toString(now.time(), QLocale::LongFormat));
    ido->adjustSize();
}

void TFelirat::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the editor only from the places that say so; elsewhere it
    // does nothing (a dialog would otherwise close on any Esc).
    if (event->key() == Qt::Key_Escape) {
        QWidget* focus = focusWidget();
        // Only with no child focused, or the dialog itself focused, does Esc close.
        if (focus == nullptr || focus == this)
            close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFelirat::dsDataChange()
{
    ShowCurrentRow();
    UpdateFormatChecks();
    // Focus moves to the text box only while RB1 and CBracs are both checked.
    if (RB1->isChecked() && CBracs->isChecked())
        szoveg->setFocus();
}

void TFelirat::SyncGridToTable()
{
    const int row = ds->currentModelRow();
    syncing_ = true;
    if (row < 0) {
        racs->selectionModel()->clearCurrentIndex();
        racs->selectionModel()->clearSelection(); // no row, no highlight
    } else {
        // The grid keeps its current column; with no current cell the column is -1, and max turns
        // it into 0.
        const int column = std::max(0, racs->currentIndex().column());
        racs->selectionModel()->setCurrentIndex(ds->index(row, column),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    syncing_ = false;
}

void TFelirat::PrepareForOpening()
{
    ResetEditorControls();
    cds.table.create(SubtitleRowFields());
    cds.counters = {};
    cds.secondTextsChanged = false;
    cds.secondLoaded = false;
    partlyLoadedFiles.clear();
    partlyLoadedSecondFile.clear();
    App().Busy = false;
    Efilenev->clear();
    szoveg->clear();
    // Saving under another name stays off with its button until a subtitle is there.
    SetEnabled({"BMMN", "MentM1"}, false);
    SetLabelText(sordarab, QStringLiteral("0=0 betű"));
    kulonbseg->clear();
    if constexpr (kFullEdition) {
        IdoFrame->setText(QStringLiteral("00:00:00,000 / 00:00:00,000"));
        IdoFrame->adjustSize();
        // Centres the label across GBAdatok: at widths of 400 and 180 the label goes to x = 110.
        IdoFrame->move((GBAdatok->width() - IdoFrame->width()) / 2, IdoFrame->y());
    }
    ShowLowerPanel(false);
    SetEnabled({"kezdes", "befejezes", "Cbtobb", "CB3sor", "SEbetu", "Szinezes38", "Szinezes3", "B12", "B22", "B21",
                "Bvegelso", "Masikfelirat", "Esorszam", "MentesMF"},
               false);
}

void TFelirat::ShowLowerPanel(bool cdPanel)
{
    {
        // The blockers keep the radio buttons' toggled handlers from firing; they are released at
        // the end of the block, before the group boxes switch.
        const QSignalBlocker quietEdit(RB1);
        const QSignalBlocker quietCd(RB12);
        (cdPanel ? RB12 : RB1)->setChecked(true);
    }
    // Exactly one of the two panels is shown: GB12 for the CD panel, GB1 otherwise.
    GB12->setVisible(cdPanel);
    GB1->setVisible(!cdPanel);
}

void TFelirat::ResetEditorControls()
{
    SetEnabled({"beosztas",  "BFPS",      "Batvaltas", "Emodositas",  "Bbeszuras",   "Belemoge",   "BMKeres",
                "BMReszker", "Mkercsere", "Bmodok",    "Ekereses",    "Bkeresok",    "Breszletes", "BKreszletes",
                "RB1",       "cburessor", "Bfelezes",  "Busor",       "Bhangutanzo", "Bapkf",      "Bvonal",
                "Blista",    "Bov",       "Bovm",      "Bvesszopont", "Bangoli",     "Bekezet",    "Bkisbetu",
                "BOsszes",   "L05",       "Boh",       "Bmentes",     "Mentes1"},
               false);
    ClearValueBoxes();
    SetEnabled({"Bertek", "Btorles", "kezdes", "befejezes"}, false);
    Belso->hide();
    Butolso->hide();
    kulonbseg->setEnabled(false);
    SetEnabled({"dolt", "dolt2", "Vastagitott", "Alahuzott", "osszesel", "soreleRacs", "sormogeRacs", "SorTorlese",
                "Kivagas", "Masolas", "Beillesztes"},
               false);
    // Clearing the row clipboard goes with the disabled Beillesztes, so no rows wait to be pasted
    // once a file is opened.
    App().RowClipboard.clear();
}

void TFelirat::EnableEditorControls()
{
    SetEnabled({"kezdes", "befejezes", "szoveg", "kulonbseg", "Emodositas", "Bmodok"}, true);
    // The save controls stay off until something changes.
    SetEnabled({"Bmentes", "Mentes1"}, false);
    SetEnabled({"Breszletes", "BKreszletes", "Batvaltas", "BFPS"}, true);
    RB1->setChecked(true);
    SetEnabled({"Bfelezes", "Busor", "Bhangutanzo", "Bapkf", "Bvonal", "Blista", "Bov", "Bovm", "Bvesszopont",
                "Bangoli", "Bekezet", "Bkisbetu", "BOsszes", "L05", "Boh"},
               true);
    // Belso and Butolso come back into view with the rest of the editing controls.
    UpdateHalfSecondButton();
    Belso->show();
    Butolso->show();
    beosztas->setEnabled(true);
    if (film)
        film->hideOverlayTexts();
}

void TFelirat::EnableEditorForFile(bool copyName)
{
    // Marks a file as chosen; copyName also takes the file name from the open-file window's e1
    // field, when that window exists.
    App().FileChosen = 1;
    if (copyName && Kereses)
        Efilenev->setText(Kereses->e1->text());
    SetEnabled({"racs", "BMKeres", "BMReszker", "Mkercsere", "Ekereses", "Bkeresok", "Bmodok", "BKreszletes",
                "Breszletes", "RB1"},
               true);
    RB1->setChecked(true);
    if (film)
        film->hideOverlayTexts();
}

} // namespace sarvo
