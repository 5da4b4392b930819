/*
 * Builds the detailed-shift dialog and fills it from the editor's current row at each showing. It
 * then turns the user's choices into a DetailedShift, which CheckDetailedShift vets and
 * RunDetailedShift applies to the editor's rows. The single window lives in the global Reszletes:
 * ReszletesWindow creates it on first use with the editor Felirat as parent, and the destructor
 * clears it again. The direction radios decide which count group is usable. The count edits copy
 * their text into the hidden Edit7, and the hidden Edit3 carries the editor's notation, so
 * BmodokClick reads the hidden fields rather than the visible ones.
 */
#include "tools/reszletes.h"

#include "resources/pictures.h"
#include "editor/felirat.h"
#include "editor/gauge.h"
#include "editor/widgets.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "tools/detailedshift.h"

#include <QIcon>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QRegularExpressionValidator>

namespace sarvo {

TReszletes* Reszletes = nullptr;

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
// maximise buttons, so the window is left through Button1.
TReszletes::TReszletes(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Reszletes"));
    setWindowTitle(QStringLiteral("Részletes módosítás"));
    PaintWindowColour(this);

    Label2 = MakeLabel(this, "Label2", QStringLiteral("Aktuális pont:"));
    Label2->move(16, 10);
    Edit4 = MakeEdit(this, "Edit4", 90, 21);
    Edit4->move(16, 28);
    Edit5 = MakeEdit(this, "Edit5", 90, 21);
    Edit5->move(110, 28);
    Edit6 = MakeEdit(this, "Edit6", 112, 21);
    Edit6->move(204, 28);
    // The three fields only mirror the current row; NoFocus also keeps them out of the tab chain.
    for (QLineEdit* shown : {Edit4, Edit5, Edit6}) {
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
    }

    CbPMR = Named(new QComboBox(this), "CbPMR");
    // Editable, so a sign can be typed; BmodokClick treats any text other than exactly "+" as
    // subtraction.
    CbPMR->setEditable(true);
    CbPMR->addItems({QStringLiteral("+"), QStringLiteral("-")});
    CbPMR->setGeometry(16, 60, 41, 21);
    Emodositas2 = MakeEdit(this, "Emodositas2", 97, 21);
    Emodositas2->move(64, 60);
    Emodositas2->setText(QStringLiteral("0"));
    Bmodok = MakeButton(this, "Bmodok", QStringLiteral("Módosítás"), 113, 25);
    Bmodok->setIcon(QIcon(LoadPicture(Picture::GlyphShift)));
    Bmodok->move(184, 58);
    szazalek = Named(new QProgressBar(this), "szazalek");
    szazalek->setGeometry(16, 88, 281, 12);
    // Counts in percent; the bar stays hidden until a shift runs, and is hidden again at each
    // showing and after each run.
    szazalek->setRange(0, 100);
    szazalek->setTextVisible(false);
    szazalek->hide();

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Módosítás feltételei az aktuális ponttól:"));
    Label1->move(16, 106);
    GBFL = MakeGroup(this, "GBFL", QString());
    GBFL->setGeometry(16, 124, 289, 30);
    Felfele = MakeRadio(GBFL, "Felfele", QStringLiteral("Felfele (pl.10-0)"));
    Felfele->move(8, 6);
    Lefele = MakeRadio(GBFL, "Lefele", QStringLiteral("Lefele(pl.10-100)"));
    Lefele->move(150, 6);

    auto countGroup = [this](const char* name, const char* all, const char* some, const char* edit, int top,
                             QRadioButton*& allRadio, QRadioButton*& someRadio, QLineEdit*& count) {
        // The group title follows the name: "GBF" gets "Felfele", any other name gets "Lefele".
        QGroupBox* group = MakeGroup(
            this, name, QString::fromLatin1(name) == u"GBF" ? QStringLiteral("Felfele") : QStringLiteral("Lefele"));
        group->setGeometry(16, top, 289, 48);
        allRadio = MakeRadio(group, all, QStringLiteral("Az összeset"));
        allRadio->move(8, 20);
        someRadio = MakeRadio(group, some, QStringLiteral("Ennyi darab sort:"));
        someRadio->move(110, 20);
        count = MakeEdit(group, edit, 57, 21);
        count->move(224, 18);
        // At most five characters, digits only, so a count is empty or runs up to 99999; a sign or
        // a letter cannot be typed.
        count->setMaxLength(5);
        count->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), count));
        return group;
    };
    GBF = countGroup("GBF", "RB1", "RB2", "Edit1", 160, RB1, RB2, Edit1);
    GBL = countGroup("GBL", "RB3", "RB4", "Edit2", 212, RB3, RB4, Edit2);

    GBM = MakeGroup(this, "GBM", QStringLiteral("Melyik értéket változtassam meg:"));
    GBM->setGeometry(16, 266, 289, 48);
    cbKezdo = MakeCheck(GBM, "cbKezdo", QStringLiteral("Kezdő érték"));
    cbKezdo->move(8, 20);
    cbKezdo->setChecked(true);
    cbBefejezo = MakeCheck(GBM, "cbBefejezo", QStringLiteral("Befejező érték"));
    cbBefejezo->move(150, 20);
    cbBefejezo->setChecked(true);

    Button1 = MakeButton(this, "Button1", QStringLiteral("<<< Vissza"), 75, 25);
    Button1->move(16, 326);
    Edit3 = MakeEdit(this, "Edit3", 40, 21);
    Edit3->hide();
    Edit7 = MakeEdit(this, "Edit7", 40, 21);
    Edit7->hide();

    setTabOrder(CbPMR, Emodositas2);
    setTabOrder(Emodositas2, Bmodok);
    setTabOrder(Bmodok, GBF);
    setTabOrder(GBF, Button1);
    setTabOrder(Button1, GBL);
    setTabOrder(GBL, GBFL);
    setTabOrder(GBFL, GBM);

    // toggled also fires for the radio losing its check; reacting only to on runs each direction's
    // set-up once per switch.
    connect(Felfele, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FelfeleClick();
    });
    connect(Lefele, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            LefeleClick();
    });
    // clicked comes only from the user, not from setChecked, so FelfeleClick and LefeleClick do
    // their own enabling and clearing.
    connect(RB1, &QRadioButton::clicked, this, [this] {
        Edit1->setEnabled(false);
        Edit1->clear();
    });
    connect(RB3, &QRadioButton::clicked, this, [this] {
        Edit2->setEnabled(false);
        Edit2->clear();
    });
    connect(RB2, &QRadioButton::clicked, this, [this] {
        Edit1->setEnabled(true);
        Edit1->setFocus();
    });
    connect(RB4, &QRadioButton::clicked, this, [this] {
        Edit2->setEnabled(true);
        Edit2->setFocus();
    });
    // Whichever count edit changed last sets Edit7, which BmodokClick reads as the count; clearing
    // a non-empty count also empties Edit7.
    for (QLineEdit* count : {Edit1, Edit2})
        connect(count, &QLineEdit::textChanged, Edit7, &QLineEdit::setText);
    // With both checkboxes unchecked Bmodok is disabled, so a run always changes at least the
    // start or the end.
    connect(cbKezdo, &QCheckBox::toggled, this, &TReszletes::UpdateModok);
    connect(cbBefejezo, &QCheckBox::toggled, this, &TReszletes::UpdateModok);
    connect(Bmodok, &QPushButton::clicked, this, &TReszletes::BmodokClick);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // Only the amount field gets the Enter handling in eventFilter.
    Emodositas2->installEventFilter(this);

    FixOuterSize(this, 338, 403);
    CenterOnScreen(this);
}

TReszletes::~TReszletes()
{
    // Clearing the global lets ReszletesWindow build a fresh window after this one is deleted.
    if (Reszletes == this)
        Reszletes = nullptr;
}

void TReszletes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore from minimised; only a
    // show from the program resets the form.
    if (!event->spontaneous())
        FormActivate();
}

// The set-up of each showing (not of every activation: a message box closing
// over the window leaves the user's choices alone).
void TReszletes::FormActivate()
{
    szazalek->hide();
    // When Lefele is already checked no toggled signal fires, so the reset is called directly;
    // otherwise the signal runs it once more with the same result.
    Lefele->setChecked(true);
    LefeleClick();
    if (Felirat != nullptr) {
        // The editor's beosztas text; BmodokClick picks frame mode only when it reads exactly
        // "Frame".
        Edit3->setText(Felirat->beosztas->currentText());
        // The three values are read from the table's current row, the row the shift counts from.
        const RowTable& table = Felirat->cds.table;
        Edit4->setText(table.value(kKezdes));
        Edit5->setText(table.value(kBefejezes));
        Edit6->setText(table.value(kSzoveg));
    }
    CbPMR->setFocus();
}

void TReszletes::FelfeleClick()
{
    GBF->setEnabled(true);
    GBL->setEnabled(false);
    // Upward starts with "all rows", so its count edit below is disabled and empty.
    RB1->setChecked(true);
    // Neither radio of the other group stays selected.
    for (QRadioButton* off : {RB3, RB4}) {
        // Inside an auto-exclusive set Qt does not let setChecked(false) uncheck a checked radio,
        // so exclusivity is lifted for the change and then restored.
        off->setAutoExclusive(false);
        off->setChecked(false);
        off->setAutoExclusive(true);
    }
    Edit1->setEnabled(false);
    Edit1->clear();
    Edit2->clear();
}

void TReszletes::LefeleClick()
{
    GBF->setEnabled(false);
    GBL->setEnabled(true);
    for (QRadioButton* off : {RB1, RB2}) {
        off->setAutoExclusive(false);
        off->setChecked(false);
        off->setAutoExclusive(true);
    }
    Edit1->clear();
    // Downward also starts with "all rows"; Edit1 is emptied so that a count typed for the other
    // direction does not linger.
    RB3->setChecked(true);
    Edit2->clear();
    Edit2->setEnabled(false);
}

void TReszletes::UpdateModok()
{
    Bmodok->setEnabled(cbKezdo->isChecked() || cbBefejezo->isChecked());
}

void TReszletes::BmodokClick()
{
    // Pending edits in the editor are committed first; if that fails, nothing is checked or run.
    if (Felirat == nullptr || !Felirat->CommitPendingValues())
        return;
    DetailedShift shift;
    shift.mode = Edit3->text() == u"Frame" ? TimeMode::Frame : TimeMode::Time;
    shift.amount = Emodositas2->text();
    shift.add = CbPMR->currentText() == u"+";
    shift.up = Felfele->isChecked();
    // Only the enabled group can have a checked radio, because each direction's set-up unchecks
    // the other group, so this reads the active direction's choice.
    shift.countGiven = RB2->isChecked() || RB4->isChecked();
    shift.count = Edit7->text();
    shift.start = cbKezdo->isChecked();
    shift.end = cbBefejezo->isChecked();

    // Every refusal is shown, one message after another, and the shift is not run; focus returns
    // to the amount for a correction.
    const std::vector<Message> refusals = CheckDetailedShift(shift);
    if (!refusals.empty()) {
        for (const Message& refusal : refusals)
            ShowMessage(refusal);
        Emodositas2->setFocus();
        return;
    }
    App().Busy = true;
    TimingOutcome outcome;
    {
        // The gauge lives only inside this block, so it is gone before the bar is hidden below.
        Gauge gauge(szazalek);
        outcome = RunDetailedShift(Felirat->cds, shift, &gauge);
    }
    szazalek->hide();
    // The editor learns whether the shift finished; on any other status the window stays open and
    // shows the outcome's message.
    Felirat->TimingToolDone(outcome.status == TimingOutcome::Status::Done);
    if (outcome.status != TimingOutcome::Status::Done) {
        ShowMessage(outcome.message);
        Emodositas2->setFocus();
        return;
    }
    // On success focus goes to the editor's grid and the window closes.
    Felirat->racs->setFocus();
    close();
}

void TReszletes::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close this window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TReszletes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Emodositas2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the amount field moves focus to Bmodok instead of reaching the dialog;
        // returning true stops the key here.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Bmodok->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TReszletes* ReszletesWindow()
{
    // Created on the first call with Felirat as parent; later calls return the same window until
    // it is deleted.
    if (Reszletes == nullptr)
        Reszletes = new TReszletes(Felirat);
    return Reszletes;
}

} // namespace sarvo

// The window class is declared in reszletes.h, which has no source of its own name.
#include "moc_reszletes.cpp"
