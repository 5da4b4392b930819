#include "tools/atfedes.h"

#include "editor/felirat.h"
#include "editor/gauge.h"
#include "editor/widgets.h"
#include "shell/appstate.h"
#include "shell/changelist.h"
#include "shell/listwindows.h"
#include "shell/messagebox.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>

namespace sarvo {

TAtfedes* Atfedes = nullptr;

TAtfedes::TAtfedes(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Atfedes"));
    setWindowTitle(QStringLiteral("Felirat átfedésének vizsgálata"));
    PaintWindowColour(this);

    FszazalekAF = Named(new QProgressBar(this), "FszazalekAF");
    FszazalekAF->setGeometry(0, 0, 300, 10);
    FszazalekAF->setRange(0, 100);
    FszazalekAF->setTextVisible(false);
    FszazalekAF->hide();
    RbCsak = MakeRadio(this, "RbCsak", QStringLiteral("Csak vizsgálat"));
    RbCsak->move(16, 16);
    RbCsak->setChecked(true);
    RBV = MakeRadio(this, "RBV", QStringLiteral("Vizsgálat+javítás"));
    RBV->move(16, 40);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("/átfedés esetén 0,001 mp hozzáadása /"));
    // Under the repair option, ending before the buttons' column.
    Label1->move(24, 60);
    Blista = MakeButton(this, "Blista", QStringLiteral("Lista"), 75, 25);
    Blista->move(208, 14);
    Binditas = MakeButton(this, "Binditas", QStringLiteral("Indítás"), 75, 25);
    Binditas->move(208, 44);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Vissza"), 75, 25);
    Button2->move(208, 160);
    CBhiba = MakeCheck(this, "CBhiba", QStringLiteral("Csak hiba kiírása"));
    CBhiba->move(16, 84);
    CBstat = MakeCheck(this, "CBstat", QStringLiteral("0,5 másodperc alatti statisztika készítése"));
    CBstat->move(16, 108);
    CBstat->setChecked(true);
    Stat = MakeButton(this, "Stat", QStringLiteral("Statisztika"), 75, 25);
    Stat->move(208, 130);
    Stat->setEnabled(false);
    CB5 = MakeCheck(this, "CB5", QStringLiteral("0,5 mp alatti 0,5 mp legyen"));
    CB5->move(16, 132);

    setTabOrder(RbCsak, RBV);
    setTabOrder(RBV, Blista);
    setTabOrder(Blista, Binditas);
    setTabOrder(Binditas, Button2);
    setTabOrder(Button2, CBhiba);
    setTabOrder(CBhiba, CBstat);
    setTabOrder(CBstat, Stat);
    setTabOrder(Stat, CB5);

    connect(Binditas, &QPushButton::clicked, this, &TAtfedes::BinditasClick);
    connect(Blista, &QPushButton::clicked, this, &TAtfedes::BlistaClick);
    connect(Stat, &QPushButton::clicked, this, &TAtfedes::StatClick);
    connect(CBhiba, &QCheckBox::clicked, this, [this] { Blista->setEnabled(false); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::hide);
    for (QWidget* part : std::initializer_list<QWidget*>{RbCsak, RBV, Blista, Binditas, Button2, CBhiba, Stat, CB5})
        part->installEventFilter(this);

    FixOuterSize(this, 308, 231);
    CenterOnScreen(this);
    // Which window the user turns to while this one is open.
    qApp->installEventFilter(this);
}

TAtfedes::~TAtfedes()
{
    if (Atfedes == this)
        Atfedes = nullptr;
}

void TAtfedes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

bool TAtfedes::event(QEvent* event)
{
    // Coming back from another window (the editor, where rows may have
    // changed) is an activation of its own: the last run's list and
    // statistics may no longer fit the rows.
    if (event->type() == QEvent::WindowActivate) {
        if (wentElsewhere_) {
            wentElsewhere_ = false;
            FormActivate();
        }
    }
    return QDialog::event(event);
}

// The set-up of each showing and of each coming back; the summary box and
// the list closing over the window do not run it, so the run's "Lista" and
// "Statisztika" stay enabled.
void TAtfedes::FormActivate()
{
    Blista->setEnabled(false);
    Stat->setEnabled(false);
    Binditas->setFocus();
}

void TAtfedes::OwnWindow(const std::function<void()>& show)
{
    showingOwn_ = true;
    show();
    showingOwn_ = false;
    // When the window closes, a window manager may hand the focus to
    // another window of the program first (the list window has no owner):
    // that is no leaving of this window, which takes the focus back; a
    // user's own turning to another window comes later.
    backFromOwn_ = true;
    activateWindow();
    QTimer::singleShot(1000, this, [this] { backFromOwn_ = false; });
}

void TAtfedes::BinditasClick()
{
    // The check works on the editor's rows: without an editor showing a
    // subtitle (none opened, or none read) there is nothing to run on.
    if (Felirat == nullptr || !Felirat->isVisible() || !Felirat->cds.table.isActive() || Felirat->cds.table.totalRowCount() == 0
        || !Felirat->CommitPendingValues())
        return;
    OverlapOptions options;
    options.repair = !RbCsak->isChecked();
    options.onlyErrors = CBhiba->isChecked();
    options.statistics = CBstat->isChecked();
    options.halfSecond = CB5->isChecked();
    const TimeMode mode = Felirat->beosztas->currentText() == u"Frame" ? TimeMode::Frame : TimeMode::Time;

    App().Busy = true;
    OverlapOutcome outcome;
    {
        Gauge gauge(FszazalekAF);
        outcome = CheckOverlaps(Felirat->cds, mode, options, &gauge);
    }
    FszazalekAF->setValue(0);
    FszazalekAF->hide();
    Felirat->TimingToolDone(outcome.changed);
    if (outcome.status != OverlapOutcome::Status::Done) {
        OwnWindow([&outcome] { ShowMessage(outcome.message); });
        return;
    }
    // The list window holds what this run found.
    lines_.clear();
    AppendOverlapLines(outcome, lines_);
    ProgramChangeList().setLines(lines_);
    statistics = options.statistics ? outcome.statistics : OverlapStatistics{};
    if (options.statistics)
        Stat->setEnabled(true);

    const OverlapSummary summary = SummarizeOverlaps(outcome);
    Blista->setEnabled(summary.listEnabled);
    if (summary.listEnabled && (outcome.overlaps > 0 || outcome.lowerStarts > 0 || outcome.notRepaired > 0))
        Blista->setFocus();
    OwnWindow([this, &summary] { PlainMessage(this, summary.text); });
}

void TAtfedes::BlistaClick()
{
    OwnWindow([this] { ShowList(ListUse::Overlap, lines_); });
}

void TAtfedes::StatClick()
{
    OwnWindow([this] { PlainMessage(this, StatisticsText(statistics)); });
}

bool TAtfedes::HandleKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        hide();
        return true;
    case Qt::Key_F1:
        RbCsak->setChecked(true);
        CB5->setChecked(false);
        return true;
    case Qt::Key_F2:
        RBV->setChecked(true);
        CB5->setChecked(true);
        return true;
    case Qt::Key_F3:
        RBV->setChecked(true);
        CB5->setChecked(false);
        return true;
    default:
        return false;
    }
}

void TAtfedes::keyPressEvent(QKeyEvent* event)
{
    if (HandleKey(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TAtfedes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched != this && !showingOwn_ && !backFromOwn_ && isVisible()
        && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        wentElsewhere_ = true;
    // The application-wide watch sees every key of the program: only the
    // keys of this window's own parts are its own.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this
        && HandleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

TAtfedes* AtfedesWindow()
{
    if (Atfedes == nullptr)
        Atfedes = new TAtfedes(Felirat);
    return Atfedes;
}

} // namespace sarvo

// The window class is declared in atfedes.h, which has no source of its own name.
#include "moc_atfedes.cpp"
