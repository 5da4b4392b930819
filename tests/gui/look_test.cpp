// How the windows look on the screen this binary was built for
// (SARVO_TEST_SCREEN_W x SARVO_TEST_SCREEN_H), measured with the program's
// font: every caption whole, no component on top of another, everything
// inside its window and the window on the screen; and the frames' habits:
// the main menu centred, the editor of a fixed size, the menu's focus seen.
#include "programfixture.h"

#include "editor/fileneve.h"
#include "tools/atfedes.h"
#include "tools/reszletes.h"
#include "tools/search_ui.h"
#include "resources/pictures.h"
#include "editor/kereses.h"
#include "shell/listwindows.h"
#include "shell/newsubtitle.h"
#include "shell/programfont.h"
#include "shell/edition.h"
#include "subtitle/subtitlerow.h"
#include "translation/fordelott.h"
#include "translation/forditas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextEdit>

namespace sarvo::test {
namespace {

// The layouts let two neighbours share a one-pixel edge (the two group boxes
// of the left column do), so that much is not counted as overlap.
constexpr int kSharedEdge = 1;

// Lines of 37 letters, the longest a row line should be: ordinary text,
// shouted capitals and a row of digits. The text boxes show each on one line.
const char* const kLongestLines[] = {
    "Nem tudom, hogy mit mondjak neked már", "KI VAGY TE? MIT KERESEL A HÁZAMBAN?!!",
    "ŐSZINTÉN SZÓLVA, NEM ÉRDEKEL A DOLOG!", "1234567890123456789012345678901234567",
    "Hogy elmondjam, mit láttam az erdőben",
};

/// Puts each of kLongestLines into a text box and expects it on one line
/// without a sideways scroll.
template <typename TextBox> void ExpectLongestLinesFit(TextBox* box)
{
    const QString before = box->toPlainText();
    const QFontMetrics metrics(box->font());
    // The text box keeps a margin on each side of the text and a pixel for
    // the caret after it.
    const int margins = 2 * int(box->document()->documentMargin()) + 1;
    for (const char* text : kLongestLines) {
        const QString line = QString::fromUtf8(text);
        ASSERT_EQ(line.size(), 37) << text;
        box->setPlainText(line);
        QTest::qWait(5);
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << box->objectName().toStdString() << ": " << text;
        EXPECT_LE(metrics.horizontalAdvance(line) + margins, box->viewport()->width())
            << box->objectName().toStdString() << ": " << text;
    }
    box->setPlainText(before);
}

QString NameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString Where(const QWidget* widget)
{
    QString path = NameOf(widget);
    for (const QWidget* up = widget->parentWidget(); up != nullptr && !up->isWindow(); up = up->parentWidget())
        path.prepend(NameOf(up) + u'/');
    return path;
}

int TextWidth(const QFontMetrics& metrics, QString text)
{
    text.remove(u'&');
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString Rect(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A picture label is a background: other components may lie on it. An empty
// label shows nothing.
bool ShowsNothingOfItsOwn(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && (!label->pixmap().isNull() || label->text().isEmpty());
}

// Components whose inside belongs to Qt: their children are not checked.
bool IsContainer(const QWidget* widget)
{
    return qobject_cast<const QGroupBox*>(widget) != nullptr || widget->metaObject() == &QWidget::staticMetaObject;
}

/// Collects what a user would see as wrong with one window.
class LookChecker {
public:
    /// Pairs of sibling names that lie on each other on purpose.
    explicit LookChecker(QList<QPair<QString, QString>> intended = {}) : intended_(std::move(intended)) {}

    QStringList Check(QWidget* window)
    {
        problems_.clear();
        const QRect screen = window->screen()->geometry();
        if (!screen.contains(window->frameGeometry()))
            problems_ << QStringLiteral("%1: window %2 is not inside the screen %3")
                             .arg(NameOf(window), Rect(window->frameGeometry()), Rect(screen));
        // A maximised window's client area is as wide and high as the screen
        // less the menu bar on the platform the layouts were drawn for, which
        // puts the frame of a maximised window beyond the screen's edges; the
        // offscreen platform keeps it inside, as it does the frame of a window
        // that fills the screen in place of being maximised.
        area_ = window->rect();
        const bool fillsScreen = window->frameGeometry() == window->screen()->availableGeometry();
        if ((window->isMaximized() || fillsScreen) && window->windowHandle() != nullptr) {
            const QMargins frame = window->windowHandle()->frameMargins();
            area_.adjust(0, 0, frame.left() + frame.right(), frame.top() + frame.bottom());
        }
        CheckChildren(window);
        return problems_;
    }

    /// What the checks since the last Check() found.
    QStringList Problems() const { return problems_; }

    /// The caption of one component fits its widget.
    void CheckCaption(QWidget* widget)
    {
        const QFontMetrics metrics(widget->font());
        QStyle* style = widget->style();
        int room = -1;
        int needed = 0;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            needed = TextWidth(metrics, button->text());
            if (!button->icon().isNull())
                needed += button->iconSize().width() + (button->text().isEmpty() ? 0 : 4);
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            if (check->text().isEmpty())
                return;
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
            needed = TextWidth(metrics, check->text());
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
            needed = TextWidth(metrics, radio->text());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap() || label->pixmap().isNull() == false || Qt::mightBeRichText(label->text()))
                return;
            room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            needed = TextWidth(metrics, label->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->title().isEmpty())
                return;
            room = group->width() - 16;
            needed = TextWidth(metrics, group->title());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            room = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
            for (int item = 0; item < combo->count(); ++item)
                needed = std::max(needed, TextWidth(metrics, combo->itemText(item)));
        } else {
            return;
        }
        if (needed > room)
            problems_ << QStringLiteral("%1: caption needs %2 px, has %3").arg(Where(widget)).arg(needed).arg(room);
        if (metrics.height() > widget->height())
            problems_ << QStringLiteral("%1: text %2 px high, widget %3")
                             .arg(Where(widget))
                             .arg(metrics.height())
                             .arg(widget->height());
    }

private:
    void CheckChildren(QWidget* parent)
    {
        QList<QWidget*> shown;
        // A group box holds its components; the window and its plain
        // containers hold theirs within the window's client area.
        QRect inside = parent->rect();
        if (!qobject_cast<QGroupBox*>(parent))
            inside = QRect(parent->mapFrom(parent->window(), area_.topLeft()), area_.size());
        inside.adjust(-kSharedEdge, -kSharedEdge, kSharedEdge, kSharedEdge);
        for (QObject* object : parent->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child == nullptr || child->isWindow() || child->isHidden())
                continue;
            // A component the layout puts wholly beyond its parent's edge is
            // out of sight, not clipped.
            if (!child->geometry().intersects(parent->rect()))
                continue;
            if (!inside.contains(child->geometry()))
                problems_ << QStringLiteral("%1 at %2 reaches beyond its parent (%3)")
                                 .arg(Where(child), Rect(child->geometry()), Rect(parent->rect()));
            CheckCaption(child);
            if (IsContainer(child))
                CheckChildren(child);
            if (!ShowsNothingOfItsOwn(child))
                shown << child;
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const QRect a = shown[i]->geometry();
                const QRect b = shown[j]->geometry();
                const QRect common = a.intersected(b);
                if (common.width() <= kSharedEdge || common.height() <= kSharedEdge)
                    continue;
                if (Intended(NameOf(shown[i]), NameOf(shown[j])))
                    continue;
                problems_ << QStringLiteral("%1 at %2 and %3 at %4 overlap")
                                 .arg(Where(shown[i]), Rect(a), Where(shown[j]), Rect(b));
            }
        }
    }

    bool Intended(const QString& a, const QString& b) const
    {
        return intended_.contains({a, b}) || intended_.contains({b, a});
    }

    QList<QPair<QString, QString>> intended_;
    QStringList problems_;
    QRect area_;
};

/// With SARVO_SHOT_DIR set, writes the window's picture there as
/// <program>-<what>-<screen mode>.png for looking it over.
void SaveShot(QWidget* window, const QString& what)
{
    const QString shots = qEnvironmentVariable("SARVO_SHOT_DIR");
    if (shots.isEmpty())
        return;
    const QString edition = kFullEdition ? QStringLiteral("sarvo") : QStringLiteral("sarvo-tx");
    window->grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(shots, edition, what, App().ScreenMode));
}

class Look : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(films_.isValid());
        // The README's sample: a clean subtitle, so no problem list comes first.
        film_ = films_.filePath(QStringLiteral("minta.srt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/../../docs/minta.srt"), film_));
    }

    /// Opens the editor with a subtitle loaded (as from the command line),
    /// runs check on it and closes it again.
    void WithLoadedEditor(const std::function<void(TFelirat*)>& check)
    {
        App().StartFile = film_;
        bool checked = false;
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            QTest::qWait(20);
            check(editor);
            checked = true;
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); });
        EXPECT_TRUE(checked);
    }

    QTemporaryDir films_;
    QString film_;
};

bool HasLayout()
{
    return App().ScreenMode != QStringLiteral("kicsi");
}

TEST_F(Look, ProgramFontIsInstalled)
{
    const QFontInfo used(QApplication::font());
    EXPECT_EQ(used.family(), QString::fromLatin1(kProgramFontFamily))
        << "install the package that holds it (scripts/setup.sh)";
    EXPECT_EQ(QFontInfo(TextBoxFont()).family(), QString::fromLatin1(kProgramFontFamily));
}

TEST_F(Look, EditorWithASubtitleShowsEveryCaptionWhole)
{
    if (!HasLayout())
        GTEST_SKIP() << "no editor on this screen";
    WithLoadedEditor([](TFelirat* editor) {
        ASSERT_GT(editor->cds.table.recordCount(), 0);
        ASSERT_FALSE(editor->GB1->isHidden());
        // The letter threshold sits in the gap its check box leaves for it.
        LookChecker checker({{QStringLiteral("SEbetu"), QStringLiteral("Cbtobb")}});
        const QStringList problems = checker.Check(editor);
        EXPECT_TRUE(problems.isEmpty()) << App().ScreenMode.toStdString() << ":\n"
                                        << problems.join(u'\n').toStdString();
    });
}

TEST_F(Look, GridShowsItsTitlesAndSixDigitRowNumbers)
{
    if (!HasLayout())
        GTEST_SKIP() << "no editor on this screen";
    WithLoadedEditor([](TFelirat* editor) {
        QTableView* grid = editor->racs;
        QStyle* style = grid->style();
        const QFontMetrics titles(grid->horizontalHeader()->font());
        const int titleMargin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column))
                continue;
            const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_LE(titles.horizontalAdvance(title) + 2 * titleMargin, grid->columnWidth(column))
                << title.toStdString();
        }
        const QFontMetrics cells(grid->font());
        const int cellMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        EXPECT_LE(cells.horizontalAdvance(QStringLiteral("999999")) + 2 * cellMargin, grid->columnWidth(0));
        for (int column : {1, 2})
            EXPECT_LE(cells.horizontalAdvance(QStringLiteral("00:00:00,000")) + 2 * cellMargin,
                      grid->columnWidth(column));
    });
}

// Every column of the grid lies inside it, in both layouts, with one text
// column or two (a second subtitle) and with the film shown or not: the
// number and the times stay in sight beside the texts, which end in "…"
// where they are longer than their cells. Nothing needs a sideways scroll.
TEST_F(Look, EveryGridColumnFitsTheGrid)
{
    if (!HasLayout())
        GTEST_SKIP() << "no editor on this screen";
    WithLoadedEditor([](TFelirat* editor) {
        QTableView* grid = editor->racs;
        auto* filmShown = editor->findChild<QAction*>(QStringLiteral("Fshow"));
        const auto check = [&](const char* view) {
            SCOPED_TRACE(view);
            QTest::qWait(5);
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(grid->textElideMode(), Qt::ElideRight);
            const int width = grid->viewport()->width();
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                if (grid->isColumnHidden(column))
                    continue;
                const int left = grid->columnViewportPosition(column);
                EXPECT_GE(left, 0) << column;
                EXPECT_LE(left + grid->columnWidth(column), width)
                    << "column " << column << " at " << left << " is " << grid->columnWidth(column)
                    << " wide in a grid of " << width;
                if (column >= 3) {
                    EXPECT_GE(grid->columnWidth(column), 40) << "a text column shows a word or two";
                }
            }
        };
        for (const bool second : {false, true}) {
            if (second)
                editor->resmsikfelirat1->trigger(); // "Üres másik felirat"
            check(second ? "two texts" : "one text");
            if (filmShown) {
                filmShown->trigger();
                ASSERT_TRUE(filmShown->isChecked());
                check(second ? "two texts, the film shown" : "one text, the film shown");
                SaveShot(editor, second ? QStringLiteral("grid-two-texts-film") : QStringLiteral("grid-film"));
                filmShown->trigger();
                ASSERT_FALSE(filmShown->isChecked());
                check(second ? "two texts, the film hidden again" : "one text, the film hidden again");
            }
        }
        SaveShot(editor, QStringLiteral("grid-two-texts"));
    });
}

// The letter counts over the text boxes are whole and lie under nothing, in
// one-text view and beside a second text: the widest count of a row the box
// shows whole, five lines of three digits, and the row of three 110-letter
// lines.
TEST_F(Look, LetterCountIsWholeForEveryRow)
{
    if (!HasLayout())
        GTEST_SKIP() << "no editor on this screen";
    WithLoadedEditor([](TFelirat* editor) {
        const auto lines = [](int count, int letters) {
            QStringList text;
            for (int line = 0; line < count; ++line)
                text << QString(letters, QChar(u'a' + line));
            return text.join(u'|');
        };
        const auto underNothing = [&](QLabel* label) {
            SCOPED_TRACE(NameOf(label).toStdString());
            ASSERT_TRUE(label->isVisible());
            const QFontMetrics metrics(label->font());
            EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text())) << label->text().toStdString();
            const QRect inWindow(label->mapTo(editor, QPoint(0, 0)), label->size());
            EXPECT_TRUE(QRect(QPoint(0, 0), label->parentWidget()->size()).contains(label->geometry()))
                << label->text().toStdString() << " at " << Rect(label->geometry()).toStdString() << " in "
                << Rect(label->parentWidget()->rect()).toStdString();
            for (QWidget* other : editor->findChildren<QWidget*>()) {
                if (other == label || !other->isVisibleTo(editor) || other->isAncestorOf(label) || other->isWindow())
                    continue;
                const QRect at(other->mapTo(editor, QPoint(0, 0)), other->size());
                const QRect common = at.intersected(inWindow);
                EXPECT_TRUE(common.width() <= kSharedEdge || common.height() <= kSharedEdge)
                    << label->text().toStdString() << " lies under " << Where(other).toStdString() << " at "
                    << Rect(at).toStdString();
            }
        };
        RowTable& table = editor->cds.table;
        for (const bool second : {false, true}) {
            if (second)
                editor->resmsikfelirat1->trigger(); // "Üres másik felirat"
            for (const QString& text : {lines(5, 999), lines(3, 110)}) {
                SCOPED_TRACE(second ? "two texts" : "one text");
                table.moveTo(1);
                table.setValue(kSzoveg, text);
                if (second)
                    table.setValue(kSzoveg2, text);
                table.post();
                editor->ShowCurrentRow();
                QTest::qWait(5);
                EXPECT_TRUE(editor->sordarab->text().startsWith(text.size() > 1000 ? "999+999+999+999+999=4995"
                                                                                   : "110+110+110=330"))
                    << editor->sordarab->text().toStdString();
                underNothing(editor->sordarab);
                if (second)
                    underNothing(editor->sordarab2);
            }
        }
        SaveShot(editor, QStringLiteral("letter-counts"));
    });
}

TEST_F(Look, TextBoxHoldsALineOfThirtySevenLetters)
{
    if (!HasLayout())
        GTEST_SKIP() << "no editor on this screen";
    WithLoadedEditor([](TFelirat* editor) { ExpectLongestLinesFit(editor->szoveg); });
}

// With a second text the main text box moves left over the row's values: it
// and the second box each hold a 37-letter line, and neither lies on a
// button, an option or the other box.
TEST_F(Look, TwoTextViewKeepsEveryButtonInSight)
{
    if (!HasLayout())
        GTEST_SKIP() << "no editor on this screen";
    WithLoadedEditor([](TFelirat* editor) {
        editor->resmsikfelirat1->trigger(); // "Üres másik felirat"
        QTest::qWait(5);
        ASSERT_TRUE(editor->szoveg2->isVisible());
        for (QPushButton* button :
             {editor->Bbeszuras, editor->Belemoge, editor->Btorles, editor->Bmentes, editor->BMMN}) {
            EXPECT_TRUE(button->isVisible()) << NameOf(button).toStdString();
            // What a click on the button's middle reaches.
            EXPECT_EQ(editor->GB1->childAt(button->geometry().center()), button) << NameOf(button).toStdString();
        }
        LookChecker checker({{QStringLiteral("SEbetu"), QStringLiteral("Cbtobb")}});
        const QStringList problems = checker.Check(editor);
        EXPECT_TRUE(problems.isEmpty()) << App().ScreenMode.toStdString() << ":\n"
                                        << problems.join(u'\n').toStdString();
        ExpectLongestLinesFit(editor->szoveg);
        ExpectLongestLinesFit(editor->szoveg2);
        SaveShot(editor, QStringLiteral("editor-two-texts"));
        // Back to one text box: the values are back and the buttons where
        // they were.
        editor->SingleTextView();
        EXPECT_TRUE(checker.Check(editor).isEmpty()) << checker.Check(editor).join(u'\n').toStdString();
    });
}

// With a second subtitle in, "MÖV" and "MÖV-" and the quick search's
// "Sortörés figyelmen kívül hagyása" lie inside the window where a click
// reaches them, in both layouts, and on nothing else.
TEST_F(Look, MergeButtonsAndLineBreakOptionCanBeReached)
{
    if (!HasLayout())
        GTEST_SKIP() << "no editor on this screen";
    WithLoadedEditor([](TFelirat* editor) {
        // As a second subtitle's load leaves the editor.
        editor->resmsikfelirat1->trigger();
        editor->ShowMergeCellButtons(true);
        QTest::qWait(5);
        for (QWidget* widget : std::initializer_list<QWidget*>{editor->Mov, editor->movm, editor->CBsortores}) {
            SCOPED_TRACE(NameOf(widget).toStdString());
            EXPECT_TRUE(widget->isVisible());
            const QRect inWindow(widget->mapTo(editor, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(editor->rect().contains(inWindow)) << Rect(inWindow).toStdString();
            EXPECT_EQ(editor->childAt(inWindow.center()), widget) << "a click on it reaches it";
            if (widget->parentWidget() != editor->client) {
                EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
            }
        }
        LookChecker checker({{QStringLiteral("SEbetu"), QStringLiteral("Cbtobb")}});
        const QStringList problems = checker.Check(editor);
        EXPECT_TRUE(problems.isEmpty()) << App().ScreenMode.toStdString() << ":\n"
                                        << problems.join(u'\n').toStdString();
        SaveShot(editor, QStringLiteral("editor-merge-buttons"));
    });
}

// The buttons drawn with a glyph show their picture: the detailed search's
// "Keresés", the detailed shift's "Módosítás" and the film's start, end and
// end-and-start buttons.
TEST_F(Look, GlyphButtonsShowTheirPictures)
{
    TReszletesK search(Felirat);
    TReszletes shift(Felirat);
    struct Case {
        QAbstractButton* button;
        Picture picture;
    };
    std::vector<Case> cases = {{search.Bkeresok, Picture::GlyphSearch}, {shift.Bmodok, Picture::GlyphShift}};
    if (kFullEdition) {
        const std::pair<const char*, Picture> film[] = {{"SBkezdo", Picture::GlyphFilmStart},
                                                        {"SBbefejezes", Picture::GlyphFilmEnd},
                                                        {"SBkezdbefejez", Picture::GlyphFilmEndStart}};
        for (const auto& [name, picture] : film) {
            auto* button = Felirat->findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            cases.push_back({button, picture});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.button).toStdString());
        const QImage expected = LoadPicture(c.picture).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_FALSE(c.button->icon().isNull());
        EXPECT_GE(c.button->iconSize().width(), expected.width()) << "the picture shows whole";
        EXPECT_GE(c.button->iconSize().height(), expected.height());
        EXPECT_EQ(c.button->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }
}

// The threshold item of the row filter, rebuilt when the list opens, shows
// whole in the box when it is chosen: "Küszöbszám/37/ feletti sorok".
// The FPS box shows each rate of its list whole beside its arrow, as the
// style paints it (the label keeps a pixel on each side of its field).
TEST_F(Look, FpsBoxShowsEveryRateWhole)
{
    if (!HasLayout())
        GTEST_SKIP() << "no editor on this screen";
    WithLoadedEditor([](TFelirat* editor) {
        QComboBox* fps = editor->cbFps;
        QStyleOptionComboBox option;
        option.initFrom(fps);
        const QRect field =
            fps->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, fps);
        const QFontMetrics metrics(fps->font());
        for (int item = 0; item < fps->count(); ++item) {
            const QString rate = fps->itemText(item);
            EXPECT_LE(metrics.horizontalAdvance(rate) + 2, field.width()) << rate.toStdString();
        }
        // The button beside it stays clear of it, inside the group.
        EXPECT_LE(fps->geometry().right(), editor->Batvaltas->geometry().left());
        EXPECT_LE(editor->Batvaltas->geometry().right(), editor->GbBeallitas->width());
    });
}

TEST_F(Look, RowFilterShowsTheThresholdItemWhole)
{
    if (!HasLayout() || !kFullEdition)
        GTEST_SKIP() << "the text-only program has no row filter";
    WithLoadedEditor([](TFelirat* editor) {
        QComboBox* filter = editor->CBszures;
        filter->showPopup();
        filter->hidePopup();
        for (int threshold : {37, 99}) {
            editor->SEbetu->setValue(threshold);
            filter->showPopup();
            filter->hidePopup();
            filter->setCurrentIndex(4);
            const QString text = filter->currentText();
            ASSERT_EQ(text, QStringLiteral("Küszöbszám/%1/ feletti sorok").arg(threshold));
            QLineEdit* edit = filter->lineEdit();
            // The line edit keeps two pixels on each side and one for the caret.
            EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(text) + 5, edit->width()) << text.toStdString();
            LookChecker checker;
            checker.CheckCaption(filter);
            EXPECT_TRUE(checker.Problems().isEmpty()) << checker.Problems().join(u'\n').toStdString();
            filter->setCurrentIndex(0);
        }
    });
}

// The letter threshold sits in the gap of "Színezés             betű felett"
// with room on both sides, and shows its largest value whole.
TEST_F(Look, LetterThresholdSitsInItsGap)
{
    if (!HasLayout())
        GTEST_SKIP() << "no editor on this screen";
    WithLoadedEditor([](TFelirat* editor) {
        QCheckBox* option = editor->Cbtobb;
        QSpinBox* threshold = editor->SEbetu;
        const QFontMetrics metrics(option->font());
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        const int captionLeft =
            option->x() + option->style()->subElementRect(QStyle::SE_CheckBoxContents, &style, option).left();
        const QString caption = option->text();
        const qsizetype gap = caption.indexOf(QStringLiteral("  "));
        const qsizetype after = caption.indexOf(QStringLiteral("betű"));
        ASSERT_GT(gap, 0);
        ASSERT_GT(after, gap);
        constexpr int kRoom = 2;
        struct Side {
            const char* what;
            int free;
        };
        const Side sides[] = {
            {"after \"Színezés\"", threshold->x() - (captionLeft + metrics.horizontalAdvance(caption.left(gap)))},
            {"before \"betű felett\"",
             captionLeft + metrics.horizontalAdvance(caption.left(after)) - (threshold->x() + threshold->width())},
        };
        for (const Side& side : sides)
            EXPECT_GE(side.free, kRoom) << side.what;
        threshold->setValue(threshold->maximum());
        QLineEdit* edit = threshold->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(QString::number(threshold->maximum())) + 5,
                  edit->width());
        threshold->setValue(37);
    });
}

TEST_F(Look, MainMenuShowsEveryCaptionWhole)
{
    ShowMainMenu();
    if (!HasLayout())
        GTEST_SKIP() << "the main menu ends on this screen";
    LookChecker checker;
    const QStringList problems = checker.Check(FoForm);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_F(Look, OtherWindowsShowEveryCaptionWhole)
{
    if (!HasLayout())
        GTEST_SKIP();
    Kiszoveg->Fill(QStringLiteral("Felbontás átállítása!"), MessageKind::Question,
                   QStringLiteral("Biztos át akar térni a 1024x768-as programbéli felbontásra?"), {}, false, true,
                   true);
    // The overlap check's list: lines with accented capitals.
    PrepareList(ListUse::Overlap,
                {QString(), QStringLiteral("Sor száma: 1      Érték: 00:00:01,200-->00:00:03,800"),
                 QStringLiteral("Sor száma: 2      Érték: 00:00:03,800-->00:00:06,500"), QStringLiteral("Átfedés")});
    const QList<QWidget*> windows{UjFelirat,  Kiszoveg, Hibaki,   Info,           Leiras,
                                  Verzioinfo, Kereses,  Fileneve, AtfedesWindow()};
    for (QWidget* window : windows) {
        window->show();
        QTest::qWait(10);
        // The save-as dialog's design lays the filter box over the file
        // list's lower border.
        LookChecker checker({{QStringLiteral("flb"), QStringLiteral("fcb")}});
        const QStringList problems = checker.Check(window);
        EXPECT_TRUE(problems.isEmpty()) << NameOf(window).toStdString() << ":\n" << problems.join(u'\n').toStdString();
        SaveShot(window, NameOf(window));
        window->hide();
    }
}

// The main menu stands in the middle of the screen.
TEST_F(Look, MainMenuIsCentred)
{
    ShowMainMenu();
    if (!HasLayout())
        GTEST_SKIP();
    const QRect area = FoForm->screen()->availableGeometry();
    const QRect frame = FoForm->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << Rect(frame).toStdString();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << Rect(frame).toStdString();
}

// A window that is one picture (the main menu, "Info") or one text (the
// version notes) opens showing just that: whatever frame the window manager
// draws round it, no strip of bare window shows at its right or bottom.
TEST_F(Look, OnePictureWindowsShowNoBareStrip)
{
    ShowMainMenu();
    if (!HasLayout())
        GTEST_SKIP();
    struct Case {
        QWidget* window;
        QWidget* content;
    };
    const Case cases[] = {{FoForm, FoForm->Image1}, {Info, Info->PInfo}, {Verzioinfo, Verzioinfo->Memo1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.window).toStdString());
        c.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
        QTest::qWait(50); // the window manager's frame
        EXPECT_EQ(Rect(c.window->rect()).toStdString(), Rect(c.content->geometry()).toStdString())
            << "in the frame " << Rect(c.window->frameGeometry()).toStdString();
        if (c.window != FoForm)
            c.window->hide();
    }
    // The pictures are shown at their own size.
    for (QLabel* picture : {FoForm->Image1, Info->PInfo})
        EXPECT_EQ(Rect(QRect({}, picture->pixmap().size())).toStdString(), Rect(picture->rect()).toStdString());
}

// The editor has a fixed single border: the user can neither resize nor
// maximise it, in either layout.
TEST_F(Look, EditorCannotBeResized)
{
    if (!HasLayout())
        GTEST_SKIP();
    const auto expectFixed = [](TFelirat* editor) {
        EXPECT_EQ(editor->minimumSize(), editor->maximumSize()) << App().ScreenMode.toStdString();
        EXPECT_EQ(editor->size(), editor->minimumSize());
        EXPECT_FALSE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);
    };
    WithLoadedEditor([&](TFelirat* editor) {
        expectFixed(editor);
        const QSize before = editor->size();
        editor->resize(before + QSize(40, 30));
        QTest::qWait(5);
        EXPECT_EQ(editor->size(), before);
        if (App().ScreenMode == QStringLiteral("1024x768")) {
            UiScript to800;
            to800.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen));
            to800.Run([] { Felirat->Felbonts1->trigger(); });
            ASSERT_EQ(App().ScreenMode, "800x600");
            expectFixed(editor);
        }
    });
}

// Counts the dark pixels on the line three pixels inside the top edge of a
// picture of the button, where the focus frame runs.
int DarkPixelsOfFocusLine(QPushButton* button)
{
    const QImage picture = button->grab().toImage();
    int dark = 0;
    for (int x = 3; x < picture.width() - 3; ++x)
        dark += qGray(picture.pixel(x, 3)) < 100 ? 1 : 0;
    return dark;
}

// Tab moves the keyboard focus over the main menu's buttons, and the focused
// one shows it with a frame.
TEST_F(Look, MainMenuButtonsShowTheKeyboardFocus)
{
    ShowMainMenu();
    if (!HasLayout())
        GTEST_SKIP();
    FoForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FoForm));
    FoForm->BitBtn3->setFocus(Qt::OtherFocusReason);
    for (QPushButton* button : {FoForm->BitBtn3, FoForm->BitBtn2, FoForm->BitBtn4}) {
        ASSERT_TRUE(button->hasFocus());
        const int focused = DarkPixelsOfFocusLine(button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_FALSE(button->hasFocus());
        const int unfocused = DarkPixelsOfFocusLine(button);
        EXPECT_GE(focused - unfocused, (button->width() - 8) / 3) << NameOf(button).toStdString();
    }
    // "Fordítás" shows it, and so does the exit door after it.
    ASSERT_TRUE(FoForm->BitBtn1->hasFocus());
    EXPECT_GE(DarkPixelsOfFocusLine(FoForm->BitBtn1), (FoForm->BitBtn1->width() - 8) / 3);
}

} // namespace
} // namespace sarvo::test

namespace sarvo::test {
namespace {

// The translation workbench with an original and its empty translation, and
// its project dialog. With SARVO_SHOT_DIR set, the window's picture is
// written there as translation-<screen>.png for looking it over.
TEST_F(Look, TranslationWindowShowsEveryCaptionWhole)
{
    if (!HasLayout())
        GTEST_SKIP() << "no translation window on this screen";
    bool checked = false;
    UiScript script;
    script.OnModal<TForditas>([&](TForditas* window) {
        Forditas->MirrorMode = 1;
        App().SubtitlePath = film_;
        window->LoadProjectOriginal();
        QTest::qWait(20);
        ASSERT_GT(window->F.rows.table.recordCount(), 0);
        LookChecker checker;
        QStringList problems = checker.Check(window);
        problems << checker.Check(FordElott);
        EXPECT_TRUE(problems.isEmpty()) << App().ScreenMode.toStdString() << ":\n"
                                        << problems.join(u'\n').toStdString();
        const QString shots = qEnvironmentVariable("SARVO_SHOT_DIR");
        if (!shots.isEmpty()) {
            const QString edition = kFullEdition ? QStringLiteral("sarvo") : QStringLiteral("sarvo-tx");
            window->grab().save(QStringLiteral("%1/%2-translation-%3.png").arg(shots, edition, App().ScreenMode));
        }
        checked = true;
        Click(window->Bfvissza);
    });
    script.Run([] { Click(FoForm->BitBtn4); });
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace sarvo::test
