// The edit panel's text clean-up buttons, their menu items, "Lista" and the
// sound-imitation marks: each handler runs one clean-up command of the tools
// library over the editor's table and shows its outcome.
#include "editor/felirat.h"

#include "platform/rowtablemodel.h"
#include "shell/appstate.h"
#include "shell/changelist.h"
#include "shell/listwindows.h"
#include "shell/messagebox.h"
#include "shell/windowgeometry.h"
#include "tools/allinone.h"
#include "tools/cleanuppass.h"
#include "tools/hangutanzo_ui.h"
#include "tools/soundremover.h"
#include "tools/textcleanup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace sarvo {

namespace {

// One entry per clean-up button, as WireCleanup reads it: the object name that Component looks up,
// a UTF-8 tooltip (nullptr leaves the widget's tooltip as it is), and the member handler that a
// click reaches.
struct CleanupButton {
    const char* name;
    const char* hint;
    void (TFelirat::*click)();
};

// The entry order is only the order of wiring. Blista and BOsszes have a nullptr hint, so
// WireCleanup sets no tooltip for them.
const CleanupButton kButtons[] = {
    {"Bfelezes", "38 és 72 betű között elfelezi a sort(ha 1 soros volt a sor)", &TFelirat::BfelezesClick},
    {"Bvonal", "Ha az egész sorban egy db \"-\" jel van, akkor azt kitörli a program", &TFelirat::BvonalClick},
    {"Bangoli", "Néha az angol feliratokban l (kis L) betű van az I (nagy i) helyett, ezeket cseréli ki a program",
     &TFelirat::BangoliClick},
    {"Busor", "Üres sorok törlése", &TFelirat::BusorClick},
    {"Bvesszopont", "Ha a . vagy ? vagy ! vagy , után nincs space, akkor betesz egyet", &TFelirat::BvesszopontClick},
    {"Bapkf", "Ha a . vagy ? vagy ! előtt space van, akkor kiveszi a space-t", &TFelirat::BapkfClick},
    {"Bekezet", "Ékezetes betűk átírása ékezet nélkülire", &TFelirat::BekezetClick},
    {"Bkisbetu", "Nagybetűk átírása kisbetűsre", &TFelirat::BkisbetuClick},
    {"L05", "0.5 mp-es sorok listája", &TFelirat::L05Click},
    {"Boh", "35 karakternél kisebb és két sorból álló sorokat egy sorrá huzza össze/akkor ha nincs bennük párbeszéd/",
     &TFelirat::BohClick},
    {"Blista", nullptr, &TFelirat::BlistaClick},
    {"Bhangutanzo", "Hangutánzó szavak és nagybetűs nevek törlése ami után \":\" jel van", &TFelirat::BhangutanzoClick},
    {"BOsszes", nullptr, &TFelirat::BOsszesClick},
};

// The frame every clean-up command shares around its pass: the panel stays
// quiet while the rows are rewritten, a change enables both save commands,
// the panel shows the row the pass ended on, then comes the message.
template <typename Command> int RunCommand(TFelirat* editor, Command command)
{
    App().Busy = true;
    // The command gets the editor's rows and the program's change list, and it returns the number
    // of changes.
    const int count = command(editor->cds, ProgramChangeList());
    App().Busy = false;
    editor->ShowCurrentRow();
    editor->UpdateFormatChecks();
    editor->UpdateCountLabels();
    // A count of 0 leaves the two save commands as they were; RunCommand never disables them.
    if (count > 0)
        editor->SetEnabled({"Bmentes", "Mentes1"}, true);
    return count;
}

// The message call comes first, and focus is given back to the grid once that call returns.
void Finish(TFelirat* editor, const QString& message)
{
    PlainMessage(editor, message);
    editor->racs->setFocus();
}

} // namespace

void TFelirat::WireCleanup()
{
    for (const CleanupButton& button : kButtons) {
        // Each name in kButtons is expected to resolve to a QPushButton, because the cast result
        // is used directly below.
        auto* widget = qobject_cast<QPushButton*>(Component(button.name));
        if (button.hint)
            widget->setToolTip(QString::fromUtf8(button.hint));
        // Each works on the rows with the values typed into the panel.
        connect(widget, &QPushButton::clicked, this, [this, click = button.click] {
            // A typed value that CommitPendingValues refuses stops the command before it touches a
            // row.
            if (CommitPendingValues())
                (this->*click)();
        });
    }
    // The menu item is connected to its handler directly, so, unlike the buttons, it does not run
    // CommitPendingValues first.
    connect(Lista1, &QAction::triggered, this, &TFelirat::Lista1Click);
    // The half-second button depends on the notation, so each change of the combo text
    // re-evaluates it.
    connect(beosztas, &QComboBox::currentTextChanged, this, [this] { UpdateHalfSecondButton(); });

    // The menu is parented to the editor, which owns it, and it is built on each WireCleanup call.
    HangPM = new QMenu(this);
    HangPM->setObjectName(QStringLiteral("HangPM"));
    HangMegad = HangPM->addAction(QStringLiteral("Hangutánzó jel megadása"));
    HangMegad->setObjectName(QStringLiteral("HangMegad"));
    connect(HangMegad, &QAction::triggered, this, &TFelirat::HangMegadClick);
    // For an editable combo box, right clicks reach its line edit rather than the box itself, so
    // both get the menu. When the box is not editable, lineEdit() returns nullptr and the check
    // below skips it.
    for (QWidget* box : std::initializer_list<QWidget*>{CBszures, CBszures->lineEdit()}) {
        if (!box)
            continue;
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        // The click point is in the box's own coordinates and is mapped to screen coordinates for
        // the popup.
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& at) { HangPM->popup(box->mapToGlobal(at)); });
    }
}

void TFelirat::UpdateHalfSecondButton()
{
    // The button follows the other clean-up buttons, in the time notation.
    auto* button = qobject_cast<QPushButton*>(Component("L05"));
    auto* other = qobject_cast<QPushButton*>(Component("Bfelezes"));
    // L05 is enabled only when Bfelezes is enabled and the notation text is exactly "Time". For
    // example, with Bfelezes enabled and any other notation chosen, L05 is disabled. The state is
    // only recomputed when this method runs.
    button->setEnabled(other->isEnabled() && beosztas->currentText() == QStringLiteral("Time"));
}

void TFelirat::BfelezesClick()
{
    Finish(this, CleanupSummary(RunCommand(this, HalveRows)));
}

void TFelirat::BvonalClick()
{
    Finish(this, CleanupSummary(RunCommand(this, DialogueDashRows)));
}

void TFelirat::BangoliClick()
{
    Finish(this, CleanupSummary(RunCommand(this, CapitalIRows)));
}

void TFelirat::BusorClick()
{
    // This handler, like BhangutanzoClick and BOsszesClick, adjusts the grid's scroll bar after
    // the pass and before the message, and it uses its own summary text.
    const int count = RunCommand(this, DeleteEmptyRows);
    AdjustGridScrollBar();
    Finish(this, EmptyRowsSummary(count));
}

void TFelirat::BvesszopontClick()
{
    Finish(this, CleanupSummary(RunCommand(this, BlankAfterPunctuationRows)));
}

void TFelirat::BapkfClick()
{
    Finish(this, CleanupSummary(RunCommand(this, BlankBeforePunctuationRows)));
}

void TFelirat::BekezetClick()
{
    // The count is dropped: the message is "Kész!" even when nothing changed, and the save
    // commands still follow RunCommand's count > 0 rule.
    RunCommand(this, PlainLettersRows);
    Finish(this, QStringLiteral("Kész!"));
}

void TFelirat::BkisbetuClick()
{
    RunCommand(this, SmallLettersRows);
    Finish(this, QStringLiteral("Kész!"));
}

void TFelirat::L05Click()
{
    // When the notation is not "Time", the click does nothing and shows no message.
    if (beosztas->currentText() != QStringLiteral("Time"))
        return;
    // This handler does not go through RunCommand. It sets Busy itself, and it never enables the
    // save commands or refreshes the format checks and count labels.
    App().Busy = true;
    const int count = ListHalfSecondRows(cds, ProgramChangeList());
    App().Busy = false;
    ShowCurrentRow();
    Finish(this, HalfSecondSummary(count));
}

void TFelirat::BohClick()
{
    Finish(this, CleanupSummary(RunCommand(this, JoinShortRows)));
}

void TFelirat::BlistaClick()
{
    ShowList(ListUse::Changes);
    racs->setFocus();
}

void TFelirat::Lista1Click()
{
    // The menu item shares the button's handler, including the focus move back to the grid.
    BlistaClick();
}

void TFelirat::BhangutanzoClick()
{
    // `found` is captured by reference, so after the pass it holds what the removal collected for
    // the summary.
    SoundRemoval found;
    // The wait cursor covers both the pass and the scroll bar adjustment. Each set here is paired
    // with exactly one restore before the message.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int count = RunCommand(
        this, [&found](SubtitleRows& rows, ChangeList& list) { return RemoveSoundImitations(rows, list, found); });
    AdjustGridScrollBar();
    QApplication::restoreOverrideCursor();
    Finish(this, SoundRemovalSummary(count, found));
}

void TFelirat::BOsszesClick()
{
    const int count = RunCommand(this, AllInOneRows);
    AdjustGridScrollBar();
    Finish(this, CleanupSummary(count));
}

void TFelirat::HangMegadClick()
{
    // The window is created once, parented to the editor, and centred only on that first creation.
    // Later calls just show it again and bring it to the front, wherever it was left.
    if (!Hangutanzo) {
        Hangutanzo = new THangutanzo(this);
        CenterOnScreen(Hangutanzo);
    }
    Hangutanzo->show();
    Hangutanzo->raise();
    Hangutanzo->activateWindow();
}

} // namespace sarvo
