// Every word the user reads is whole and Hungarian: the right-click menus
// Qt gives the text boxes, and the titles of the boxes, which the window
// manager draws in their title bars and cuts where the box is too narrow.
#include "editorclicks.h"
#include "programfixture.h"

#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "shell/windowgeometry.h"
#include "tools/atfedes.h"
#include "translation/forditas.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTextEdit>
#include <QWindow>

#include <memory>

namespace sarvo::test {
namespace {

/// The texts of Qt's own English right-click menus of text boxes, without
/// their shortcut marks.
const QStringList kEnglish = {QStringLiteral("Undo"),       QStringLiteral("Redo"),
                              QStringLiteral("Cut"),        QStringLiteral("Copy"),
                              QStringLiteral("Paste"),      QStringLiteral("Delete"),
                              QStringLiteral("Select All"), QStringLiteral("Copy Link Location")};

QStringList MenuTexts(QWidget* box)
{
    std::unique_ptr<QMenu> menu;
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        menu.reset(edit->createStandardContextMenu());
    else if (auto* text = qobject_cast<QTextEdit*>(box))
        menu.reset(text->createStandardContextMenu());
    QStringList texts;
    if (menu == nullptr)
        return texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    }
    return texts;
}

class StandardTexts : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/sorok.srt"), files_.filePath("sorok.srt")));
        App().SubtitleDir = files_.path();
    }

    QTemporaryDir files_;
};

TEST_F(StandardTexts, TheTextBoxesRightClickMenusSpeakHungarian)
{
    const struct {
        const char* what;
        QWidget* box;
    } boxes[] = {
        {"the editor's text box", Felirat->szoveg},
        {"the editor's second text box", Felirat->szoveg2},
        {"the editor's start", Felirat->kezdes},
        {"the quick search", Felirat->Ekereses},
        {"the translation's text box", Forditas->F.edits[2]},
        {"the save-as dialog's name", Fileneve->e1},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.what);
        const QStringList texts = MenuTexts(box.box);
        ASSERT_GE(texts.size(), 5);
        for (const QString& text : texts)
            EXPECT_FALSE(kEnglish.contains(text)) << text.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Beillesztés"))) << texts.join(u',').toStdString();
    }
}

/// Answers the next standard box, after checking that its title is whole in
/// the title bar: the box is at least as wide as its title needs.
void ExpectWholeTitle(QWidget* box, const QString& title)
{
    EXPECT_EQ(box->windowTitle(), title);
    // Measured by the frame the window manager reports: the frame Qt keeps
    // on the widget can be the one it read while the window manager was
    // still building it (one pixel wide under a busy X server).
    const auto frameWidth = [box] { return box->windowHandle()->frameGeometry().width(); };
    (void)QTest::qWaitFor([&] { return frameWidth() >= TitleBarWidth(title); }, 2000);
    EXPECT_GE(frameWidth(), TitleBarWidth(title)) << box->windowTitle().toStdString();
}

TEST_F(StandardTexts, EveryBoxIsWideEnoughForItsTitle)
{
    int boxes = 0;
    const auto whole = [&boxes](const QString& title) {
        return [&boxes, title](QMessageBox* box) {
            ExpectWholeTitle(box, title);
            ++boxes;
            Click(box->button(QMessageBox::Ok));
        };
    };
    ShowMainMenu();
    UiScript script;
    script.OnModal<TKereses>([](TKereses* window) { OpenFromList(window, QStringLiteral("sorok.srt")); })
        .OnModal<TFelirat>([](TFelirat* editor) { Click(qobject_cast<QPushButton*>(editor->Component("Bekezet"))); })
        .OnModal<QMessageBox>(whole(QStringLiteral("Információ")))
        .OnModal<TFelirat>([](TFelirat* editor) { Click(qobject_cast<QPushButton*>(editor->Component("Bkisbetu"))); })
        .OnModal<QMessageBox>(whole(QStringLiteral("Információ")))
        .OnModal<TFelirat>([&](TFelirat* editor) {
            editor->BAtfedes->trigger();
            ASSERT_TRUE(QTest::qWaitFor([] { return Atfedes != nullptr && Atfedes->isVisible(); }));
            InModal<QMessageBox>([] { Click(Atfedes->Binditas); }, whole(QStringLiteral("Információ")));
            InModal<QMessageBox>([] { Click(Atfedes->Stat); }, whole(QStringLiteral("Információ")));
            // The program's own box: a short line under a long caption.
            InModal<TKiszoveg>(
                [] {
                    ShowMessageBox(QStringLiteral("Kezdő érték és a File nevének megadása"), MessageKind::Info,
                                   QStringLiteral("Kész!"), {}, true, false, false);
                },
                [&boxes](TKiszoveg* box) {
                    ExpectWholeTitle(box, QStringLiteral("Kezdő érték és a File nevének megadása"));
                    ++boxes;
                    Click(box->Bok);
                });
            Atfedes->hide();
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
    script.Run([] { Click(FoForm->BitBtn3); }, 30000);
    EXPECT_EQ(boxes, 5);
}

} // namespace
} // namespace sarvo::test
