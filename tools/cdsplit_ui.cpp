// The editor's CD panel and its "1 CD -> 2 CD" side: the choice of the row
// where the second disc begins, its new start, and the split into two files.

#include "editor/felirat.h"
#include "editor/gauge.h"
#include "editor/savequestions.h"
#include "editor/widgets.h"
#include "platform/rowtablemodel.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "tools/cdjoin_ui.h"
#include "tools/cdpanel.h"
#include "tools/cdsplit.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

namespace sarvo {

namespace {

// A click on a grid row chooses it even when it is current already; a click
// that has just made it current needs no second choice (nor a second box).
class CdRowClicks : public QObject {
public:
    explicit CdRowClicks(TFelirat* editor) : QObject(editor), editor_(editor)
    {
        editor->racs->viewport()->installEventFilter(this);
        connect(editor->racs, &QAbstractItemView::clicked, this, [this] {
            if (rowAtPress_ == editor_->cds.table.currentRow())
                editor_->ChooseCdRow();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            rowAtPress_ = editor_->cds.table.currentRow();
        return QObject::eventFilter(watched, event);
    }

private:
    TFelirat* editor_;
    int rowAtPress_ = -2;
};

void ShowBox(const Message& message)
{
    ShowMessageBox(message.caption, message.kind, message.line1, message.line2, true, false, false);
}

bool AskBox(const Message& message)
{
    App().QuestionPurpose = QStringLiteral("semmit");
    ShowMessageBox(message.caption, message.kind, message.line1, message.line2, false, true, true);
    return App().QuestionPurpose == QStringLiteral("igen");
}

Message EmptyRowMessage()
{
    return {QStringLiteral("Információ"),
            MessageKind::Info,
            QStringLiteral("Ezt a sort nem választhatja ki, mert nincs a sorban adat!"),
            {}};
}

} // namespace

void TFelirat::WireCdPanel()
{
    // The two sides of the panel, each under its radio button.
    RB12cd1->move(16, 6);
    RB12cd2->move(504, 6);
    GroupBox1 = MakeGroup(GB12, "GroupBox1", {});
    GroupBox1->setGeometry(8, 26, 480, 140);
    GroupBox2 = MakeGroup(GB12, "GroupBox2", {});
    GroupBox2->setGeometry(496, 26, 240, 140);

    Label9 = MakeLabel(GroupBox1, "Label9", QStringLiteral("1. Válassza ki azt a sort ahol kezdődjön a 2. cd"));
    Label9->move(12, 12);
    Label13 = MakeLabel(GroupBox1, "Label13", QStringLiteral("2. Adja meg a 2. cd első sorának kezdőértékét:"));
    Label13->move(12, 40);
    E4kezdo = MakeEdit(GroupBox1, "E4kezdo", 97, 21);
    E4kezdo->move(12, 64);
    E4kezdo->setEnabled(false);
    E4kezdo->setReadOnly(true);
    Label11 = MakeLabel(GroupBox1, "Label11", QStringLiteral("---->"));
    Label11->move(118, 66);
    E4kezdouj = MakeEdit(GroupBox1, "E4kezdouj", 97, 21);
    E4kezdouj->move(164, 64);
    E4kezdouj->setMaxLength(12);
    Bvegrehajt = MakeButton(GroupBox1, "Bvegrehajt", QStringLiteral("Végrehajtás"), 89, 25);
    Bvegrehajt->move(12, 98);
    szazalek12 = Named(new QProgressBar(GroupBox1), "szazalek12");
    szazalek12->setGeometry(120, 102, 220, 16);
    szazalek12->hide();

    Bfileki = MakeButton(GroupBox2, "Bfileki", QStringLiteral("File-ok kiválasztása"), 150, 25);
    Bfileki->move(16, 24);
    Bvegre21 = MakeButton(GroupBox2, "Bvegre21", QStringLiteral("Végrehajtás"), 150, 25);
    Bvegre21->move(16, 64);
    Bvegre21->setEnabled(false);
    for (QWidget* step : std::initializer_list<QWidget*>{Label13, E4kezdouj, Bvegrehajt})
        step->setEnabled(false);

    new StartValueKeys(
        E4kezdouj, [this] { return TimeModeFromText(beosztas->currentText()); }, [this] { Bvegrehajt->setFocus(); });

    connect(RB1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB1Click();
    });
    connect(RB12, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB12Click();
    });
    connect(RB12cd1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB12cd1Click();
    });
    connect(RB12cd2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB12cd2Click();
    });
    connect(Bvegrehajt, &QPushButton::clicked, this, &TFelirat::BvegrehajtClick);
    connect(Bfileki, &QPushButton::clicked, this, &TFelirat::BfilekiClick);
    connect(Bvegre21, &QPushButton::clicked, this, &TFelirat::Bvegre21Click);
    // After the frame's own handling of a move (connected before this).
    connect(&cds.table, &RowTable::currentChanged, this, [this] {
        if (App().Busy)
            return;
        DBEdit1Change();
        ChooseCdRow();
    });
    new CdRowClicks(this);

    // The join's dialogs live as long as the editor.
    new TCd2cd1(this);
    new TErtek2cd(this);
}

void TFelirat::RB1Click()
{
    GB1->show();
    GB12->hide();
}

void TFelirat::RB12Click()
{
    // The CD panel takes the edit panel's place: values typed there are
    // stored first, or the edit panel stays.
    if (!CommitPendingValues()) {
        RB1->setChecked(true);
        return;
    }
    GB12->show();
    GB12->setEnabled(true);
    GB1->hide();
    for (QWidget* step : std::initializer_list<QWidget*>{Label13, E4kezdouj, Bvegrehajt})
        step->setEnabled(false);
    E4kezdouj->clear();
    E4kezdo->clear();
    szazalek12->hide();
    const bool rows = cds.table.isActive() && cds.table.totalRowCount() > 0;
    if (rows) {
        RB12cd1->setChecked(true);
        RB12cd1->setEnabled(true);
        Label9->setEnabled(true);
    } else {
        RB12cd1->setEnabled(false);
        Label9->setEnabled(false);
        RB12cd2->setChecked(true);
    }
}

void TFelirat::RB12cd1Click()
{
    Bvegre21->setEnabled(false);
}

void TFelirat::RB12cd2Click()
{
    if (App().Busy)
        return;
    for (QWidget* off : std::initializer_list<QWidget*>{Bvegre21, Label13, Bvegrehajt})
        off->setEnabled(false);
    E4kezdo->clear();
    E4kezdouj->clear();
}

void TFelirat::DBEdit1Change()
{
    // A row without a start or an end cannot be chosen: the panel keeps
    // showing the chosen one.
    if (!App().Busy && Label13->isEnabled() && CurrentRowHasTimes())
        E4kezdo->setText(cds.table.value(kKezdes));
}

bool TFelirat::CurrentRowHasTimes() const
{
    return cds.table.currentRow() >= 0 && !cds.table.value(kKezdes).isEmpty() && !cds.table.value(kBefejezes).isEmpty();
}

void TFelirat::ChooseCdRow()
{
    if (!RB12->isChecked() || !RB12cd1->isChecked() || GB12->isHidden() || cds.table.currentRow() < 0)
        return;
    // Only a row with both a start and an end can be chosen: another one
    // gets the box, and the panel's fields stay as they were. The box waits
    // until the click or key that moved here is over.
    if (!CurrentRowHasTimes()) {
        if (!cdRowBoxDue_) {
            cdRowBoxDue_ = true;
            QTimer::singleShot(0, this, [this] {
                cdRowBoxDue_ = false;
                if (RB12->isChecked() && RB12cd1->isChecked() && GB12->isVisible() && cds.table.currentRow() >= 0
                    && !CurrentRowHasTimes() && !App().Busy)
                    ShowBox(EmptyRowMessage());
            });
        }
        return;
    }
    const QString& start = cds.table.value(kKezdes);
    Label13->setEnabled(true);
    E4kezdouj->setEnabled(true);
    E4kezdo->setText(start);
    Bvegrehajt->setEnabled(true);
    E4kezdouj->setText(beosztas->currentText() == QStringLiteral("Time") ? kZeroTime : QStringLiteral("0"));
}

void TFelirat::BvegrehajtClick()
{
    AppState& app = App();
    app.Busy = true;
    Bvegrehajt->setEnabled(false);
    Efilenev->hide();
    const TimeMode mode = beosztas->currentText() == QStringLiteral("Time") ? TimeMode::Time : TimeMode::Frame;
    // How the split ended: a split the program refuses leaves the chosen
    // row and the typed start, and "Végrehajtás" ready to try again once
    // the cause is mended; a row that cannot be chosen, a "Nem" to the
    // overwrite question and a finished split wait for a row to be chosen.
    enum class Ending { Refused, ChooseAgain, Written };
    Ending ending = Ending::Refused;

    [&] {
        const Refusal refused = CheckCdStart(mode, E4kezdouj->text());
        if (refused)
            ShowBox(*refused);
        // A name of the other notation's extension is repaired: the
        // subtitle's own name and its save target take the notation's, and
        // the subtitle counts as changed.
        if (const auto mismatch = CdExtensionMismatch(Efilenev->text(), mode)) {
            ShowBox(*mismatch);
            app.SubtitlePath = WithNotationExtension(app.SubtitlePath, mode);
            app.SubtitleFileName = WithNotationExtension(Efilenev->text(), mode);
            Efilenev->setText(app.SubtitleFileName);
            EnableSaving();
        }
        if (refused)
            return;
        if (Efilenev->text().isEmpty() || app.SubtitlePath.isEmpty()) {
            ShowBox(UnnamedSubtitleMessage());
            return;
        }
        const int splitRow = cds.table.currentRow();
        ending = Ending::ChooseAgain;
        if (splitRow < 0)
            return;
        if (splitRow == 0) {
            ShowBox(FirstRowRefusal());
            return;
        }
        const QString& chosenStart = cds.table.valueAt(splitRow, kKezdes);
        const std::optional<std::int64_t> shift = CdShift(mode, chosenStart, E4kezdouj->text());
        if (!shift || cds.table.valueAt(splitRow, kBefejezes).isEmpty()) {
            ShowBox(EmptyRowMessage());
            return;
        }
        ending = Ending::Refused;
        if (const auto stopped = CheckCdSecondHalf(cds.table, splitRow, mode, *shift)) {
            ShowBox(*stopped);
            return;
        }
        app.QuestionPurpose = QStringLiteral("semmit");
        const CdPaths paths = CdSplitPaths(app.SubtitlePath, Efilenev->text(), mode);
        if (const auto refused = CdFolderRefusal(paths)) {
            ShowBox(*refused);
            return;
        }
        if (const auto question = ExistingCdFilesQuestion(paths); question && !AskBox(*question)) {
            ending = Ending::ChooseAgain;
            return;
        }
        // Characters the code page lacks: asked once, before either half.
        if (const UnencodableRows rows = UnencodableRowsOf(cds.table, kSzoveg);
            rows.count > 0 && !ConfirmSubstitutes(rows)) {
            ending = Ending::ChooseAgain;
            return;
        }

        cds.table.disableControls();
        szazalek12->show();
        Gauge gauge(szazalek12);
        const CdSplitResult result = WriteCdHalves(cds.table, splitRow, paths, mode, *shift, &gauge);
        szazalek12->hide();
        if (result.cd1Written && result.cd2Written) {
            ending = Ending::Written;
            cds.table.first();
            for (QWidget* off : std::initializer_list<QWidget*>{Label13, E4kezdo, E4kezdouj, Bvegrehajt})
                off->setEnabled(false);
        }
        cds.table.enableControls();
        ShowBox(CdSplitResultMessage(result, paths));
    }();

    app.Busy = false;
    Efilenev->show();
    szazalek12->hide();
    if (ending == Ending::Refused)
        Bvegrehajt->setEnabled(true);
    // After a split the grid stands on the first row, which cannot be
    // chosen: the panel shows it too, and waits for a row to be chosen.
    if (ending == Ending::Written)
        DBEdit1Change();
}

} // namespace sarvo
