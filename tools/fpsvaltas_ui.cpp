/*
 * Shows the FPS conversion window and runs the conversion from it. When the program shows it, both
 * rate boxes and the bar are cleared. Choosing or typing a source rate refills the target box with
 * the other rates through TargetRates. "Végrehajt" commits the editor's pending edits and checks
 * both rates. It then has ConvertFps rescale every row while a Gauge drives the bar, and reports
 * through TimingToolDone and a message. FpsValtasWindow keeps one window in FpsValtas, and the
 * destructor clears it.
 */
#include "tools/fpsvaltas.h"

#include "editor/felirat.h"
#include "editor/gauge.h"
#include "editor/widgets.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "tools/fpsconvert.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>

namespace sarvo {

TFpsValtas* FpsValtas = nullptr;

namespace {

// The source box's items; cb2 offers all of them except the one chosen in cb1.
const QStringList kFpsList = {QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("23,976"),
                              QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("29,976"),
                              QStringLiteral("30")};

} // namespace

TFpsValtas::TFpsValtas(QWidget* parent) : QDialog(parent, Qt::Dialog | kFixedTitleBar)
{
    setObjectName(QStringLiteral("FpsValtas"));
    setWindowTitle(QStringLiteral("Fps átváltása"));
    PaintWindowColour(this);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Adja meg, hogy milyen FPS-ről milyen FPS-re akar áttérni:"));
    Label1->move(24, 12);
    cb1 = Named(new QComboBox(this), "cb1");
    cb1->setEditable(true);
    cb1->addItems(kFpsList);
    cb1->setGeometry(24, 40, 145, 21);
    cb2 = Named(new QComboBox(this), "cb2");
    cb2->setEditable(true);
    cb2->setGeometry(272, 40, 145, 21);
    FPSszazalek = Named(new QProgressBar(this), "FPSszazalek");
    FPSszazalek->setGeometry(24, 76, 393, 16);
    FPSszazalek->setRange(0, 100);
    FPSszazalek->setTextVisible(false);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Végrehajt"), 97, 30);
    Button1->move(320, 112);
    Button2 = MakeButton(this, "Button2", QStringLiteral("<<< Vissza"), 75, 25);
    Button2->move(24, 114);

    setTabOrder(cb1, cb2);
    setTabOrder(cb2, Button1);
    setTabOrder(Button1, Button2);

    // currentTextChanged also fires while text is typed into the editable box, so cb2 is refilled
    // at each change.
    connect(cb1, &QComboBox::currentTextChanged, this, &TFpsValtas::cb1Change);
    connect(Button1, &QPushButton::clicked, this, &TFpsValtas::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);

    setFixedSize(442, 156);
    CenterOnScreen(this);
}

TFpsValtas::~TFpsValtas()
{
    if (FpsValtas == this)
        FpsValtas = nullptr;
}

void TFpsValtas::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows the program asks for reset the boxes; a show from the window system, such as a
    // restore, keeps what was entered.
    if (!event->spontaneous())
        FormActivate();
}

void TFpsValtas::FormActivate()
{
    cb1->setCurrentIndex(-1);
    cb1->clearEditText();
    // Cleared after cb1, whose reset may call cb1Change and refill cb2; this order leaves cb2
    // empty either way.
    cb2->clear();
    cb2->clearEditText();
    FPSszazalek->setValue(0);
}

void TFpsValtas::cb1Change()
{
    QStringList items;
    for (int i = 0; i < cb1->count(); ++i)
        items << cb1->itemText(i);
    cb2->clear();
    cb2->addItems(TargetRates(items, cb1->currentText()));
    cb2->setCurrentIndex(cb2->count() > 0 ? 0 : -1);
}

void TFpsValtas::Button1Click()
{
    if (Felirat == nullptr || !Felirat->CommitPendingValues())
        return;
    const FpsRatesCheck rates = CheckFpsRates(cb1->currentText(), cb2->currentText());
    if (!rates.rates) {
        ShowMessage(rates.message);
        return;
    }
    // Only the exact text "Frame" selects frame numbers; any other choice reads the values as
    // times.
    const TimeMode mode = Felirat->beosztas->currentText() == u"Frame" ? TimeMode::Frame : TimeMode::Time;
    App().Busy = true;
    TimingOutcome outcome;
    {
        Gauge gauge(FPSszazalek);
        outcome = ConvertFps(Felirat->cds, mode, *rates.rates, &gauge);
    }
    FPSszazalek->show();
    const bool done = outcome.status == TimingOutcome::Status::Done;
    // TimingToolDone is told the outcome either way. On failure the window stays open so the rates
    // can be changed after the message.
    Felirat->TimingToolDone(done);
    if (!done) {
        ShowMessage(outcome.message);
        return;
    }
    close();
    ShowMessage(FpsConvertedMessage());
}

void TFpsValtas::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close this window.
    if (event->key() == Qt::Key_Escape) {
        // Accepted here so QDialog's own handler never sees Esc and does not reject the window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

TFpsValtas* FpsValtasWindow()
{
    if (FpsValtas == nullptr)
        FpsValtas = new TFpsValtas(Felirat);
    return FpsValtas;
}

} // namespace sarvo

// The window class is declared in fpsvaltas.h, which has no source of its own name.
#include "moc_fpsvaltas.cpp"
