#include "tools/atfedes.h"

#include "editor/felirat.h"
#include "editor/gauge.h"
#include "editor/widgets.h"
#include "shell/appstate.h"
#include "shell/changelist.h"
#include "shell/listwindows.h"
#include "shell/messagebox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QProgressBar>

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

// The set-up of each showing; the summary box closing over the window does
// not run it, so the run's "Lista" and "Statisztika" stay enabled.
void TAtfedes::FormActivate()
{
    Blista->setEnabled(false);
    Stat->setEnabled(false);
    Binditas->setFocus();
}

void TAtfedes::BinditasClick()
{
    if (Felirat == nullptr || !Felirat->CommitPendingValues())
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
        ShowMessage(outcome.message);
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
    if (summary.listEnabled && (outcome.overlaps > 0 || outcome.lowerStarts > 0))
        Blista->setFocus();
    PlainMessage(this, summary.text);
}

void TAtfedes::BlistaClick()
{
    ShowList(ListUse::Overlap, lines_);
}

void TAtfedes::StatClick()
{
    PlainMessage(this, StatisticsText(statistics));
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
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)->key()))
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
