#include "editor/felirat.h"

#include "editor/filmview.h"
#include "editor/gridfilter.h"
#include "editor/panellogic.h"
#include "subtitle/filetext.h"
#include "editor/widgets.h"
#include "platform/rowtablemodel.h"
#include "resources/pictures.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "shell/programfont.h"
#include "subtitle/validation.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QStyle>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace sarvo {

namespace {

QTextEdit* MakeMemo(QWidget* parent, const char* name)
{
    auto* memo = Named(new QTextEdit(parent), name);
    memo->setAcceptRichText(false);
    memo->setLineWrapMode(QTextEdit::NoWrap);
    memo->setFont(TextBoxFont());
    QTextOption option = memo->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    memo->document()->setDefaultTextOption(option);
    return memo;
}

void SetBase(QLineEdit* edit, const QColor& colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

// Tall enough for the options column, low enough for the 800x600 layout;
// narrow enough to end at that layout's right edge (it starts at 56).
constexpr int kPanelHeight = 172;
constexpr int kPanelWidth = 744;

bool IsTime(const QComboBox* notation)
{
    return notation->currentText() == QStringLiteral("Time");
}

} // namespace

void TFelirat::BuildEditPanel()
{
    GB1 = MakeGroup(client, "GB1", {});
    GB1->resize(kPanelWidth, kPanelHeight);

    Llsor = MakeLabel(GB1, "Llsor", QStringLiteral("Sor:"));
    Llsor->move(8, 12);
    Esorszam = MakeEdit(GB1, "Esorszam", 90, 21);
    Esorszam->move(72, 8);
    Esorszam->setReadOnly(true);
    Lkezdes = MakeLabel(GB1, "Lkezdes", QStringLiteral("Kezdés:"));
    Lkezdes->move(8, 38);
    kezdes = MakeEdit(GB1, "kezdes", 90, 21);
    kezdes->move(72, 34);
    Lkulonbseg = MakeLabel(GB1, "Lkulonbseg", QStringLiteral("Különbség:"));
    Lkulonbseg->move(8, 64);
    kulonbseg = MakeEdit(GB1, "kulonbseg", 90, 21);
    kulonbseg->move(72, 60);
    kulonbseg->setMaxLength(13);
    kulonbseg->setReadOnly(true);
    kulonbseg->setFocusPolicy(Qt::NoFocus);
    Lbefejezes = MakeLabel(GB1, "Lbefejezes", QStringLiteral("Befejezés:"));
    Lbefejezes->move(8, 90);
    befejezes = MakeEdit(GB1, "befejezes", 90, 21);
    befejezes->move(72, 86);
    for (QLineEdit* value : {kezdes, befejezes}) {
        value->setMaxLength(12);
        value->setEnabled(false);
    }
    for (QLineEdit* value : {kezdes, befejezes, kulonbseg})
        SetBase(value, Qt::white);
    Bertek = MakeButton(GB1, "Bertek", QStringLiteral("Értékek beállítása"), 154, 25);
    Bertek->move(8, 118);
    Bertek->setEnabled(false);

    Bbeszuras = MakeButton(GB1, "Bbeszuras", {}, 34, 25);
    Bbeszuras->move(170, 8);
    Bbeszuras->setToolTip(QStringLiteral("Egy sor beszúrása a file végéhez"));
    Belemoge = MakeButton(GB1, "Belemoge", {}, 14, 25);
    Belemoge->move(206, 8);
    Belemoge->setToolTip(QStringLiteral("Egy sor beszúrása az aktuális sor elé/mögé"));
    Btorles = MakeButton(GB1, "Btorles", {}, 34, 25);
    Btorles->move(222, 8);
    Btorles->setToolTip(QStringLiteral("Egy sor törlése"));
    Bbeszuras->setIcon(QIcon(LoadPicture(Picture::GlyphAddRow)));
    Belemoge->setIcon(QIcon(LoadPicture(Picture::GlyphInsertRow)));
    Belemoge->setIconSize(QSize(10, 20));
    Btorles->setIcon(QIcon(LoadPicture(Picture::GlyphDeleteRow)));
    for (QPushButton* rowButton : {Bbeszuras, Belemoge, Btorles})
        rowButton->setEnabled(false);
    Bmentes = MakeButton(GB1, "Bmentes", QStringLiteral("Mentés"), 104, 25);
    Bmentes->move(262, 8);
    BMMN = MakeButton(GB1, "BMMN", QStringLiteral("Mentés Más Néven"), 104, 25);
    BMMN->move(262, 34);

    QFont small = font();
    small.setPointSize(7);
    cburessor = MakeCheck(GB1, "cburessor", QStringLiteral("Beszúráskor: üres sor"));
    cburessor->setEnabled(false);
    // The gap in the caption holds the letter threshold; it is three blanks
    // wider than the threshold needs, to keep it clear of both words.
    Cbtobb = MakeCheck(GB1, "Cbtobb", QStringLiteral("Színezés                betű felett"));
    CB3sor = MakeCheck(GB1, "CB3sor", QStringLiteral("Színezés 2 sor felett"));
    CBhibaki = MakeCheck(GB1, "CBhibaki", QStringLiteral("Beolvasáskor a hibák ne jelenjenek meg"));
    CBfosortores =
        MakeCheck(GB1, "CBfosortores", QStringLiteral("Ha (max.2) sortöréssel kezdődik a sor->sortörés törlése"));
    CBdelete = MakeCheck(GB1, "CBdelete", QStringLiteral("Ne legyen kérdés a törlésnél"));
    // Five options in a column beside the row values; the long last one
    // takes the whole width under them.
    constexpr int kOptionStep = 17;
    int top = 64;
    for (QCheckBox* option : {cburessor, Cbtobb, CB3sor, CBhibaki, CBdelete}) {
        option->setToolTip(option->text());
        option->setGeometry(170, top, option->width(), kOptionStep);
        top += kOptionStep;
    }
    CBfosortores->setToolTip(CBfosortores->text());
    CBfosortores->setGeometry(8, top + 1, CBfosortores->width(), kOptionStep);

    // The letter threshold sits in the gap of its check box's caption, a few
    // pixels clear of the words on both sides.
    const QFontMetrics metrics(Cbtobb->font());
    const int captionLeft = Cbtobb->x() + style()->pixelMetric(QStyle::PM_IndicatorWidth)
                            + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    const QString caption = Cbtobb->text();
    const int gapStart = captionLeft + metrics.horizontalAdvance(caption.left(caption.indexOf(u' ')));
    const int gapEnd = captionLeft + metrics.horizontalAdvance(caption.left(caption.indexOf(QStringLiteral("betű"))));
    constexpr int kClear = 3;
    SEbetu = Named(new QSpinBox(GB1), "SEbetu");
    SEbetu->setRange(10, 99);
    SEbetu->setValue(37);
    SEbetu->setGeometry(gapStart + kClear, Cbtobb->y() - 1, gapEnd - gapStart - 2 * kClear, Cbtobb->height() + 2);
    SEbetu->setEnabled(false);
    Lbetu = MakeLabel(GB1, "Lbetu", QStringLiteral("()"));
    Lbetu->move(Cbtobb->geometry().right() + 4, Cbtobb->y() + 2);
    Lbetu->hide();
    Lsor = MakeLabel(GB1, "Lsor", QStringLiteral("()"));
    Lsor->move(CB3sor->geometry().right() + 4, CB3sor->y() + 2);
    Lsor->hide();

    Lkarakter = MakeLabel(GB1, "Lkarakter", QStringLiteral("Karakterszám:"));
    sordarab = MakeLabel(GB1, "sordarab", QStringLiteral("0=0 betű"));
    Lkarakter2 = MakeLabel(GB1, "Lkarakter2", QStringLiteral("Karakterszám:"));
    sordarab2 = MakeLabel(GB1, "sordarab2", QStringLiteral("0=0 betű"));
    for (QLabel* count : {Lkarakter, Lkarakter2}) {
        count->setFont(small);
        count->adjustSize();
    }
    szoveg = MakeMemo(GB1, "szoveg");
    szoveg->setEnabled(false);
    // Only the program's own pop-up (set up with the format tags). Text that
    // comes by the mouse, pasted with the middle button or dropped, reaches
    // the row as typed text does (TextBoxMouse).
    szoveg->setContextMenuPolicy(Qt::NoContextMenu);
    szoveg->viewport()->installEventFilter(this);
    szoveg2 = MakeMemo(GB1, "szoveg2");
    szoveg->setGeometry(376, 22, 361, 96);
    szoveg2->setGeometry(376, 22, 361, 96);
    Lkarakter->move(376, 6);
    sordarab->move(448, 6);
    Lkarakter2->move(376, 6);
    sordarab2->move(448, 6);
    for (QWidget* second : std::initializer_list<QWidget*>{szoveg2, Lkarakter2, sordarab2})
        second->hide();

    struct CleanUp {
        const char* name;
        const char* caption;
    };
    const CleanUp cleanUps[] = {
        {"Bfelezes", "F"},   {"Busor", "ŰST"},       {"Bhangutanzo", "N"}, {"Bapkf", "_.?!"},    {"Bvonal", "1*-"},
        {"Blista", "Lista"}, {"Bvesszopont", ".,u"}, {"Bangoli", "_l"},    {"Bekezet", "Ékez."}, {"Bkisbetu", "Kisb."},
        {"BOsszes", "Ö"},    {"L05", "0.5 mp"},      {"Boh", "öh"},
    };
    int index = 0;
    for (const CleanUp& cleanUp : cleanUps) {
        QPushButton* button = MakeButton(GB1, cleanUp.name, QString::fromUtf8(cleanUp.caption), 51, 21);
        button->move(376 + (index % 7) * 52, 122 + (index / 7) * 23);
        button->setEnabled(false);
        ++index;
    }

    GB12 = MakeGroup(client, "GB12", {});
    GB12->resize(kPanelWidth, kPanelHeight);
    RB12cd1 = MakeRadio(GB12, "RB12cd1", QStringLiteral("1 CD -> 2 CD"));
    RB12cd1->move(8, 16);
    RB12cd1->setChecked(true);
    RB12cd2 = MakeRadio(GB12, "RB12cd2", QStringLiteral("2 CD -> 1 CD"));
    RB12cd2->move(8, 40);
    GB12->hide();
}

void TFelirat::WireEditPanel()
{
    for (QWidget* watched :
         std::initializer_list<QWidget*>{kezdes, befejezes, Emodositas, szoveg, kulonbseg, Efilenev, CBfosortores})
        watched->installEventFilter(this);
    // Every command that stores a text reads the leading-break option as it
    // is at that moment.
    connect(CBfosortores, &QCheckBox::toggled, this, &TFelirat::TakeRowOptions);
    // Text reaches the value edits through their key filter only: an input
    // method would go round it.
    for (QLineEdit* value : {kezdes, befejezes, Emodositas})
        value->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Whatever changes a value, a key, a replaced selection or a paste, it
    // is to be stored; "Értékek beállítása" is offered while the boxes hold
    // other values than the row.
    for (QLineEdit* value : {kezdes, befejezes}) {
        connect(value, &QLineEdit::textEdited, this, [this] {
            valuesTyped_ = true;
            UpdateBertek();
        });
        connect(value, &QLineEdit::textChanged, this, &TFelirat::UpdateBertek);
    }
    connect(Bertek, &QPushButton::clicked, this, [this] {
        ApplyEditedTimes();
        racs->setFocus();
    });
}

void TFelirat::UpdateCountLabels()
{
    Lbetu->setText(CountLabelText(cds.counters.longLineRows));
    Lbetu->adjustSize();
    Lsor->setText(CountLabelText(cds.counters.threeLineRows));
    Lsor->adjustSize();
}

void TFelirat::TakeRowOptions()
{
    cds.dropLeadingBreaks = CBfosortores->isChecked() && CBfosortores->isEnabled();
    cds.letterThreshold = SEbetu->value();
}

void TFelirat::SingleTextView()
{
    ShowTextBoxes(false);
}

void TFelirat::DualTextView()
{
    ShowTextBoxes(true);
}

void TFelirat::ShowTextBoxes(bool dual)
{
    // With a second text the main one moves left, over the row's values and
    // the column beside them: the row and save buttons go in a row under it,
    // and the options of that column, which have no room there, wait for
    // the view with one text box.
    szoveg->move(dual ? 8 : 376, szoveg->y());
    Lkarakter->move(dual ? 8 : 376, Lkarakter->y());
    sordarab->move(dual ? 80 : 448, sordarab->y());
    szoveg2->clear();
    for (QWidget* second : std::initializer_list<QWidget*>{szoveg2, Lkarakter2, sordarab2})
        second->setVisible(dual);
    for (QWidget* value : std::initializer_list<QWidget*>{Llsor, Lkezdes, Lkulonbseg, Lbefejezes, Esorszam, kezdes,
                                                          kulonbseg, befejezes, Bertek})
        value->setVisible(!dual);
    const int underText = szoveg->geometry().bottom() + 3;
    struct Place {
        QWidget* button;
        QPoint single;
        int dualLeft;
    };
    const Place places[] = {
        {Bbeszuras, {170, 8}, 8}, {Belemoge, {206, 8}, 44}, {Btorles, {222, 8}, 60},
        {Bmentes, {262, 8}, 100}, {BMMN, {262, 34}, 208},
    };
    for (const Place& place : places)
        place.button->move(dual ? QPoint(place.dualLeft, underText) : place.single);
    for (QWidget* option : std::initializer_list<QWidget*>{cburessor, Cbtobb, SEbetu, CB3sor, CBhibaki, CBdelete})
        option->setVisible(!dual);
    Lbetu->setVisible(!dual && Cbtobb->isChecked());
    Lsor->setVisible(!dual && CB3sor->isChecked());
    if (film)
        film->textViewChanged(dual);
}

namespace {

void ShowLinesIn(QTextEdit* memo, QLabel* label, const TextLinesView& view)
{
    memo->setPlainText(view.lines.join(u'\n'));
    SetLabelText(label, view.label);
    // The caret goes to the start, in view.
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
}

// Fills an emptied text box and its letter count from a row text; returns the
// letter counts of its first five lines. A text too long for the box is not
// put into it: the box, read-only, says why, and the label gives the total.
// Without a row behind it the box takes nothing: it is read-only too.
LineLengths ShowRowText(QTextEdit* memo, QLabel* label, const QString& text, bool rowShown)
{
    const bool tooLong = TooLongForTextBox(text);
    memo->setReadOnly(tooLong || !rowShown);
    memo->setPlaceholderText(tooLong ? TooLongNotice(text) : QString());
    if (tooLong) {
        SetLabelText(label, QString::number(LetterCount(text)) + QStringLiteral(" betű"));
        return ComputeLineLengths(text);
    }
    if (text.isEmpty()) {
        SetLabelText(label, QStringLiteral("0=0 betű"));
        return {};
    }
    const TextLinesView view = ShowTextLines(text);
    ShowLinesIn(memo, label, view);
    return view.lineLen;
}

} // namespace

void TFelirat::ShowCurrentRow()
{
    App().Busy = true;
    valuesTyped_ = false;
    const RowTable& table = cds.table;
    kezdes->setText(table.value(kKezdes));
    befejezes->setText(table.value(kBefejezes));
    if (!kezdes->text().isEmpty() && !befejezes->text().isEmpty())
        UpdateDifference();
    else
        kulonbseg->clear();
    szoveg->clear();
    for (QLineEdit* value : {kezdes, befejezes, kulonbseg})
        value->setEnabled(true);
    // What is typed, pasted or dropped where no row stands would reach no
    // row: the boxes take it only while they show one.
    const bool rowShown = RowBehindPanel();
    for (QLineEdit* value : {kezdes, befejezes})
        value->setReadOnly(!rowShown);

    const QString& text = table.value(kSzoveg);
    const LineLengths lengths = ShowRowText(szoveg, sordarab, text, rowShown);
    if (!text.isEmpty())
        LineLen = lengths;

    if (ds->isColumnVisible(4)) {
        szoveg2->clear();
        const QString& second = table.value(kSzoveg2);
        const LineLengths secondLengths = ShowRowText(szoveg2, sordarab2, second, rowShown);
        if (!second.isEmpty())
            LineLen = secondLengths;
    }
    Esorszam->setText(cds.table.isEmpty() || cds.table.filtered() ? QString() : QString::number(cds.table.recNo()));
    panelRow_ = table.currentRow();
    UpdateBertek();
    App().Busy = false;
}

bool TFelirat::RowBehindPanel() const
{
    const RowTable& table = cds.table;
    const RowTable::State state = table.state();
    return (state == RowTable::State::Browse || state == RowTable::State::Edit) && table.currentRow() >= 0
           && table.currentRow() < table.totalRowCount();
}

void TFelirat::UpdateDifference()
{
    const RowTable& table = cds.table;
    const Difference difference = ComputeDifference(beosztas->currentText(), table.value(kKezdes),
                                                    table.value(kBefejezes), kezdes->text(), befejezes->text());
    switch (difference.show) {
    case Difference::Show::Unchanged:
        break;
    case Difference::Show::Empty:
        kulonbseg->clear();
        break;
    case Difference::Show::Text:
        kulonbseg->setText(difference.text);
        SetBase(kulonbseg, difference.negative ? QColor(Qt::red) : QColor(Qt::white));
        break;
    }
}

void TFelirat::UpdateFormatChecks()
{
    if (cds.table.isEmpty())
        return;
    const QString& text = cds.table.value(kSzoveg);
    const bool openItalic = text.contains(QStringLiteral("<i>"));
    const bool closeItalic = text.contains(QStringLiteral("</i>"));
    dolt->setChecked(openItalic && closeItalic);
    dolt2->setChecked(openItalic && !closeItalic);
    Vastagitott->setChecked(text.contains(QStringLiteral("<b>")) && text.contains(QStringLiteral("</b>")));
    Alahuzott->setChecked(text.contains(QStringLiteral("<u>")) && text.contains(QStringLiteral("</u>")));
}

bool TFelirat::ValueEditKey(QLineEdit* edit, QKeyEvent* event)
{
    const ValueEdit which = edit == kezdes      ? ValueEdit::Kezdes
                            : edit == befejezes ? ValueEdit::Befejezes
                                                : ValueEdit::Emodositas;
    if (event->matches(QKeySequence::Paste)) {
        PasteIntoValueEdit(edit, QGuiApplication::clipboard()->text());
        return true;
    }
    // A box with no row behind it takes no value: Enter completes nothing.
    if (edit->isReadOnly())
        return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool time = IsTime(beosztas);
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const KeyDownRule down = ValueEditKeyDown(which, event->key(), event->modifiers() & Qt::ShiftModifier, caret, time);
    // "Értékek beállítása" follows what the key does to the value: it is
    // offered while the boxes hold other values than the row.
    if (down.swallow)
        return true;

    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (which == ValueEdit::Kezdes && !time) {
            // A frame number of any length is taken as typed.
            befejezes->setFocus();
        } else if (which == ValueEdit::Kezdes) {
            const KezdesEnter enter = KezdesEnterPressed(kezdes->text(), befejezes->text());
            // What Enter completes or copies is typed as the keys were.
            valuesTyped_ = valuesTyped_ || enter.kezdes != kezdes->text() || enter.newBefejezes.has_value();
            kezdes->setText(enter.kezdes);
            if (enter.refusal) {
                ShowMessage(*enter.refusal);
                return true;
            }
            if (enter.newBefejezes)
                befejezes->setText(*enter.newBefejezes);
            befejezes->setFocus();
        } else if (which == ValueEdit::Befejezes) {
            if (time && ValuesPending())
                befejezes->setText(CompleteTimeText(befejezes->text()));
            if (ValuesPending())
                Bertek->setFocus();
            else
                szoveg->setFocus();
        } else {
            ShiftAllTimes();
            racs->setFocus();
        }
        return true;
    }

    QChar typed;
    if (key == Qt::Key_Escape)
        typed = QChar(kRefusedKey);
    else if (key == Qt::Key_Backspace)
        typed = QChar(kBackspace);
    else if (!event->text().isEmpty() && event->text().at(0).isPrint()
             && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        typed = event->text().at(0);
    else
        return false;

    const KeyPressRule press = ValueEditKeyPress(which, typed, caret, time);
    if (press.restoreStored)
        edit->setText(cds.table.value(which == ValueEdit::Kezdes ? kKezdes : kBefejezes));
    return press.key == QChar(kRefusedKey);
}

void TFelirat::PasteIntoValueEdit(QLineEdit* edit, const QString& text)
{
    if (edit->isReadOnly())
        return;
    const QString kept = FilterPastedValue(text, IsTime(beosztas));
    if (kept.isEmpty())
        return;
    edit->insert(kept);
}

bool TFelirat::ValueEditMouse(QLineEdit* edit, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        return true; // dragging selects nothing
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // The middle button's paste of the selection goes through the filter.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton)
            return false;
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->type() == QEvent::MouseButtonRelease && clipboard->supportsSelection()) {
            edit->setCursorPosition(edit->cursorPositionAt(mouse->position().toPoint()));
            PasteIntoValueEdit(edit, clipboard->text(QClipboard::Selection));
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasText()) {
            edit->setCursorPosition(edit->cursorPositionAt(drop->position().toPoint()));
            PasteIntoValueEdit(edit, drop->mimeData()->text());
        }
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

void TFelirat::StoreTextBoxLater(QTextEdit* box)
{
    // The box has not taken the text yet when its event is seen. Whatever
    // happens before the store, the box shows the current row's text.
    QTimer::singleShot(0, this, [this, box] {
        if (box == szoveg)
            TextMemoReleased();
        else
            szoveg2KeyUp();
    });
}

bool TFelirat::TextBoxMouse(QTextEdit* box, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where it is released.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton)
            return false;
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->type() == QEvent::MouseButtonRelease && clipboard->supportsSelection() && !box->isReadOnly())
            TakeMouseText(box, clipboard->text(QClipboard::Selection), mouse->position().toPoint());
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() == box || drop->source() == box->viewport()) {
            // Text moved inside the box: the box moves it, then it is stored.
            StoreTextBoxLater(box);
            return false;
        }
        if (box->isReadOnly() || !drop->mimeData()->hasText()) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        TakeMouseText(box, drop->mimeData()->text(), drop->position().toPoint());
        return true;
    }
    default:
        return false;
    }
}

void TFelirat::TakeMouseText(QTextEdit* box, const QString& text, const QPoint& at)
{
    if (box->isReadOnly() || !RowBehindPanel())
        return;
    const CodePageSplit split = SplitByCodePage(text);
    QTextCursor cursor = box->cursorForPosition(at);
    cursor.insertText(split.kept);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    if (box == szoveg)
        TextMemoReleased();
    else
        szoveg2KeyUp();
    if (!split.dropped.isEmpty())
        ShowMessage(DroppedCharactersMessage(split.dropped));
}

bool TFelirat::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == kezdes || watched == befejezes || watched == Emodositas) {
        if (type == QEvent::KeyPress)
            return ValueEditKey(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
        return ValueEditMouse(static_cast<QLineEdit*>(watched), event);
    } else if (watched == szoveg) {
        if (type == QEvent::KeyPress)
            return TextMemoKey(static_cast<QKeyEvent*>(event));
        if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            TextMemoReleased();
        if (type == QEvent::InputMethod) {
            // What an input method commits is held to the code page as typed keys are.
            auto* input = static_cast<QInputMethodEvent*>(event);
            if (!IsCodePageText(input->commitString()))
                input->setCommitString(SplitByCodePage(input->commitString()).kept, input->replacementStart(),
                                       input->replacementLength());
            StoreTextBoxLater(szoveg);
        }
    } else if (watched == szoveg->viewport()) {
        return TextBoxMouse(szoveg, event);
    } else if (watched == szoveg2->viewport()) {
        return TextBoxMouse(szoveg2, event);
    } else if (watched == szoveg2) {
        // What an input method commits reaches the second text's cell as
        // typed text does, once the box has taken it.
        if (type == QEvent::InputMethod)
            StoreTextBoxLater(szoveg2);
    } else if (watched == CBfosortores) {
        if (type == QEvent::EnabledChange)
            TakeRowOptions();
    } else if (watched == kulonbseg) {
        if (type == QEvent::MouseButtonPress) {
            befejezes->setFocus();
            befejezes->deselect();
            return true;
        }
    } else if (watched == racs || watched == BMMN) {
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    } else if (watched == Efilenev) {
        if (type == QEvent::KeyPress) {
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                close();
            else
                Btallozas->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace sarvo
