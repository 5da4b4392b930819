// The editor's grid as a view (colours, keys, row filter, letter threshold,
// undo) and the two commands that rewrite every row's times: the notation
// switch and the whole-subtitle shift. The rules are in gridfilter and
// timingswitch; these handlers gather the components' values, call them and
// show the outcome.
#include "editor/felirat.h"

#include "editor/dropdowncombo.h"
#include "editor/filmview.h"
#include "editor/gauge.h"
#include "editor/gridfilter.h"
#include "editor/rowindicator.h"
#include "editor/subtitlegrid.h"
#include "editor/timingswitch.h"
#include "platform/rowtablemodel.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>

#include <cmath>

namespace sarvo {

namespace {

// Forwards the grid's key-downs to the editor.
class GridKeys final : public QObject {
public:
    explicit GridKeys(TFelirat* editor) : QObject(editor), editor_(editor) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return editor_->racsKeyDown(static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    TFelirat* editor_;
};

// The notation, FPS and sign boxes take values from their lists only: a
// typed character is dropped (the keys that move through the list still
// work).
class RefuseTyping final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->text().isEmpty() && key->text().at(0).isPrint())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Ctrl+U is the undo everywhere in the editor: the text boxes do not take
// it for their own line deletion.
class UndoKeyWins final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers =
                key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (key->key() == Qt::Key_U && modifiers == Qt::ControlModifier) {
                event->ignore(); // left to the shortcut
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double Luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A coloured row keeps its colour when it is the selected one; its text then
// takes the selection's text colour, unless that is hard to read on the
// row's colour (white on silver or on red): then the ordinary text colour.
class MarkedRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->backgroundBrush.style() != Qt::NoBrush && (option->state & QStyle::State_Selected)) {
            option->state &= ~QStyle::State_Selected;
            constexpr double kReadable = 4.5;
            const QColor row = option->backgroundBrush.color();
            const QColor selected = option->palette.color(QPalette::HighlightedText);
            const QColor plain = option->palette.color(QPalette::Text);
            option->palette.setColor(QPalette::Text, Contrast(selected, row) >= kReadable
                                                             || Contrast(selected, row) >= Contrast(plain, row)
                                                         ? selected
                                                         : plain);
        }
    }
};

QVariant RowBackground(RowColour colour)
{
    switch (colour) {
    case RowColour::Silver:
        return QColor(192, 192, 192);
    case RowColour::Red:
        return QColor(255, 0, 0);
    case RowColour::Green:
        return QColor(0, 128, 0);
    case RowColour::Default:
        break;
    }
    return {};
}

TimeMode NotationOf(const QComboBox* box)
{
    return box->currentText() == QStringLiteral("Time") ? TimeMode::Time : TimeMode::Frame;
}

} // namespace

void TFelirat::WireGridView()
{
    // Whatever the panel stores goes into the row it shows: a row that an
    // edit takes out of the row filter's view stays current until the user
    // moves on.
    cds.table.setHoldPostedRow(true);
    ds->setRowRoles([this](const RowTable& table, int row, int role) -> QVariant {
        if (role != Qt::BackgroundRole)
            return {};
        const ColouringOptions options{beosztas->currentText() == QStringLiteral("Time"), Cbtobb->isChecked(),
                                       CB3sor->isChecked()};
        return RowBackground(RowColourOf(table, row, options));
    });
    racs->setItemDelegate(new MarkedRowDelegate(racs));
    // A click or a key that lets a held row go moves the rows under the
    // pointer while the grid handles it: the highlight then goes back onto
    // the row the panel shows.
    if (auto* grid = dynamic_cast<SubtitleGrid*>(racs))
        grid->rowsMoved = [this] { SyncGridToTable(); };
    racs->installEventFilter(new GridKeys(this));
    InstallRowIndicator(racs, ds);

    CBszures->setInsertPolicy(QComboBox::NoInsert);
    filterText_ = CBszures->currentText();
    connect(CBszures, &QComboBox::currentTextChanged, this, &TFelirat::CBszuresChange);
    if (auto* dropDown = dynamic_cast<DropDownComboBox*>(CBszures))
        dropDown->beforeDropDown = [this] { CBszuresDropDown(); };

    for (QCheckBox* option : {Cbtobb, CBhibaki, CBfosortores})
        connect(option, &QCheckBox::toggled, this, &TFelirat::CbtobbClick);
    connect(CB3sor, &QCheckBox::toggled, this, &TFelirat::CB3sorClick);
    connect(Szinezes38, &QAction::triggered, this, [this] { Cbtobb->setChecked(!Cbtobb->isChecked()); });
    connect(Szinezes3, &QAction::triggered, this, [this] { CB3sor->setChecked(!CB3sor->isChecked()); });
    connect(SEbetu, &QSpinBox::valueChanged, this, &TFelirat::SEbetuChange);

    connect(utsomod, &QAction::triggered, this, &TFelirat::utsomodClick);
    auto* undoKey = new UndoKeyWins(this);
    for (QWidget* text : std::initializer_list<QWidget*>{szoveg, szoveg2, kezdes, befejezes, Emodositas, Ekereses,
                                                         Eugras, CBszures->lineEdit()})
        text->installEventFilter(undoKey);
    if (auto* subtitleMenu = findChild<QMenu*>(QStringLiteral("Belltsok1"))) {
        connect(subtitleMenu, &QMenu::aboutToShow, this, &TFelirat::Belltsok1Click);
        // The item's state is what the open menu shows; Ctrl+U itself finds
        // out whether there is anything to take back.
        connect(subtitleMenu, &QMenu::aboutToHide, utsomod, [this] { utsomod->setEnabled(true); });
    }

    connect(beosztas, &QComboBox::activated, this, &TFelirat::beosztasChange);
    auto* refuse = new RefuseTyping(this);
    for (QComboBox* box : {beosztas, cbFps, CbPM})
        box->installEventFilter(refuse);
    connect(Bmodok, &QPushButton::clicked, this, &TFelirat::BmodokClick);
}

// --- counters and colouring -----------------------------------------------------

void TFelirat::CbtobbClick()
{
    ds->refreshRowRoles();
    racs->setFocus();
    UpdateCountLabels();
    // Beside its option, which the view with two text boxes hides.
    Lbetu->setVisible(Cbtobb->isChecked() && !Cbtobb->isHidden());
}

void TFelirat::CB3sorClick()
{
    ds->refreshRowRoles();
    if (CB3sor->isChecked()) {
        UpdateCountLabels();
        Lsor->setVisible(!CB3sor->isHidden());
        racs->setFocus();
    } else {
        Lsor->hide();
    }
}

void TFelirat::SEbetuChange()
{
    App().Busy = true;
    Gauge gauge(Fszazalek);
    RecountRowMarks(cds, SEbetu->value(), &gauge);
    App().Busy = false;
    Fszazalek->setValue(0);
    Fszazalek->hide();
    SyncGridToTable();
    UpdateCountLabels();
}

// --- row filter -------------------------------------------------------------------

void TFelirat::CBszuresChange(const QString& text)
{
    if (!CommitPendingValues()) {
        // The filter in force stays, and so does its text.
        const QSignalBlocker quiet(CBszures);
        if (const int index = CBszures->findText(filterText_); index >= 0)
            CBszures->setCurrentIndex(index);
        CBszures->setEditText(filterText_);
        return;
    }
    filterText_ = text;
    const RowFilterChoice choice = RowFilterFor(text, SEbetu->value());
    ApplyRowFilter(cds.table, choice, {App().SoundMarkOpen, App().SoundMarkClose});
    SyncGridToTable();
    ShowCurrentRow();
}

void TFelirat::CBszuresDropDown()
{
    CBszures->setItemText(4, ThresholdFilterText(SEbetu->value()));
}

// --- undo -------------------------------------------------------------------------

void TFelirat::utsomodClick()
{
    // Typed values are stored first: the undo then takes back that store,
    // as it takes back any other last change.
    if (!CommitPendingValues() || !UndoLastChange(cds))
        return;
    Bmentes->setEnabled(true);
    Mentes1->setEnabled(true);
    UpdateCountLabels();
}

void TFelirat::Belltsok1Click()
{
    const RowTable::State state = cds.table.state();
    utsomod->setEnabled(cds.table.changeCount() > 0 || state == RowTable::State::Edit
                        || state == RowTable::State::Insert);
}

// --- grid keys --------------------------------------------------------------------

bool TFelirat::racsKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!event->text().isEmpty() && event->text().at(0).isPrint() && !held)
        return true; // letters do not look for a row starting with them
    if (key == Qt::Key_Delete) {
        // On an empty table the button is off, but the key still asks and
        // then says that there is nothing to delete.
        if (Btorles->isEnabled())
            Btorles->click();
        else if (cds.table.isActive() && cds.table.isEmpty())
            BtorlesClick();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == Qt::ControlModifier && kezdes->isEnabled()) {
        kezdes->setFocus();
        return true;
    }
    const int column = racs->currentIndex().isValid() ? racs->currentIndex().column() : -1;
    const QString field = column >= 0 ? ds->column(column).name : QString();
    if (field == QStringLiteral("Szoveg2")) {
        if (szoveg2->isEnabled())
            szoveg2->setFocus();
    } else if (field == QStringLiteral("Szoveg") || field == QStringLiteral("Sorszam")) {
        if (szoveg->isEnabled())
            szoveg->setFocus();
    }
    return true;
}

// --- notation switch ----------------------------------------------------------------

void TFelirat::beosztasChange()
{
    AppState& app = App();
    const QString chosen = beosztas->currentText();
    if (chosen == app.CurrentTiming)
        return;
    // Values typed in the old notation are stored, in that notation, before
    // the rows change to the new one.
    const auto showNotation = [this](const QString& notation) {
        const QSignalBlocker quiet(beosztas);
        beosztas->setCurrentText(notation);
    };
    showNotation(app.CurrentTiming);
    const bool committed = CommitPendingValues();
    showNotation(chosen);
    if (!committed) {
        beosztas->setCurrentText(app.CurrentTiming);
        return;
    }
    const TimeMode to = NotationOf(beosztas);
    const TimeMode from = to == TimeMode::Time ? TimeMode::Frame : TimeMode::Time;
    const auto fps = Fps::FromText(cbFps->currentText());
    if (!fps) {
        ShowMessage(
            {QStringLiteral("Hiba!"), MessageKind::Error, QStringLiteral("Hibás FPS érték!"), cbFps->currentText()});
        beosztas->setCurrentText(app.CurrentTiming);
        return;
    }
    if (film && film->widget()->isVisible())
        film->pause();

    // The panel keeps showing the row while the switch runs and while its
    // refusal is up; it shows the row in the new notation at the end.
    QPalette white = kulonbseg->palette();
    white.setColor(QPalette::Base, Qt::white);
    kulonbseg->setPalette(white);

    app.Busy = true;
    Gauge gauge(Fszazalek);
    const TimingOutcome outcome = SwitchNotation(cds, from, to, *fps, &gauge);
    Fszazalek->hide();
    if (outcome.status == TimingOutcome::Status::BadRow) {
        beosztas->setCurrentText(app.CurrentTiming);
        app.Busy = false;
        ShowMessage(outcome.message);
        ShowCurrentRow();
        return;
    }

    const bool time = to == TimeMode::Time;
    if (!time) {
        Cbtobb->setChecked(false);
        CB3sor->setChecked(false);
    }
    EnableForNotation(time);
    SetTimeMode(to);
    SetEnabled({"Bmentes", "Mentes1", "Btorles"}, true);
    Emodositas->setText(ShiftValueZero(to));
    UpdateCountLabels();
    app.Busy = false;
    ds->refreshRowRoles();
    SyncGridToTable();
    ShowCurrentRow();
    if (film && film->isOpen())
        film->rewriteClock(to);
}

void TFelirat::EnableForNotation(bool time)
{
    // The overlap check, the aggressive line break, the colouring and the
    // boundary moves work on times only.
    SetEnabled({"BAtfedes", "agressziv", "Cbtobb", "CB3sor", "SEbetu", "Szinezes38", "Szinezes3", "B12", "B22", "B21"},
               time);
}

// --- whole-subtitle shift -----------------------------------------------------------

void TFelirat::BmodokClick()
{
    ShiftAllTimes();
    racs->setFocus();
}

void TFelirat::ShiftAllTimes()
{
    if (!CommitPendingValues())
        return;
    const TimeMode mode = NotationOf(beosztas);
    App().Busy = true;
    Gauge gauge(Fszazalek);
    const TimingOutcome outcome =
        sarvo::ShiftAllTimes(cds, mode, Emodositas->text(), CbPM->currentText() == QStringLiteral("+"), &gauge);
    Fszazalek->setValue(0);
    Fszazalek->hide();
    App().Busy = false;
    switch (outcome.status) {
    case TimingOutcome::Status::ZeroShift:
        ShowMessage(outcome.message);
        return;
    case TimingOutcome::Status::InvalidValue:
    case TimingOutcome::Status::BadRow:
        ShowMessage(outcome.message);
        ShowCurrentRow();
        return;
    case TimingOutcome::Status::Done:
    case TimingOutcome::Status::Unchanged:
        break;
    }
    SetEnabled({"Bmentes", "Mentes1"}, true);
    Emodositas->setText(ShiftValueZero(mode));
    SyncGridToTable();
    ShowCurrentRow();
}

} // namespace sarvo
