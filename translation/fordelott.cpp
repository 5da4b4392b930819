/*
 * Builds and drives the project dialog: the original's path, a choice between a translated file
 * and an empty translation, and the load. Both path boxes are read-only. The open buttons store
 * which box asks in the app state and then show the open-file window. Each text change or radio
 * switch checks LoadRuleHolds to enable "Betöltés". BFetovabbClick asks about unsaved sides,
 * closes the dialog and passes each path to the translation window through App().SubtitlePath, one
 * load after another.
 */
#include "translation/fordelott.h"

#include "editor/kereses.h"
#include "editor/widgets.h"
#include "resources/pictures.h"
#include "shell/appstate.h"
#include "translation/forditas.h"

#include <QApplication>
#include <QKeyEvent>

namespace sarvo {

TFordElott* FordElott = nullptr;

namespace {

// Bright green 13-pixel text; adjustSize makes the widget's size follow the new font before it is
// placed.
void LimeText(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    widget->setPalette(palette);
    QFont font = widget->font();
    font.setPixelSize(13);
    widget->setFont(font);
    widget->adjustSize();
}

void SetBase(QLineEdit* edit, const QColor& colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

void Place(QWidget* widget, int left, int top)
{
    widget->move(left, top);
}

} // namespace

// The flags give a title bar without a close button, so together with the ignored Esc the dialog
// ends only through its buttons.
TFordElott::TFordElott(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FordElott"));
    setWindowTitle(QStringLiteral("Feliratok bekérése"));
    PaintWindowColour(this);
    FixOuterSize(this, 364, 200);
    CenterOnScreen(this);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Eredeti felirat:"));
    LimeText(Label1);
    Place(Label1, 24, 14);
    Eef = MakeEdit(this, "Eef", 289, 21);
    // Click focus and the event filter work together: a key pressed in the box only sends focus to
    // K1, so the path can only be changed through the open-file window.
    Eef->setFocusPolicy(Qt::ClickFocus);
    Eef->setReadOnly(true);
    Place(Eef, 24, 32);
    K1 = MakeButton(this, "K1", {}, 25, 25);
    K1->setIcon(QIcon(LoadPicture(Picture::GlyphOpen)));
    Place(K1, 320, 30);
    Ferb1 = MakeRadio(this, "Ferb1", QStringLiteral("Fordított felirat:"));
    LimeText(Ferb1);
    // Only the height is fixed; the width stays as adjustSize left it for the larger font.
    Ferb1->resize(Ferb1->width(), 17);
    Ferb1->setChecked(true);
    Place(Ferb1, 24, 70);
    Ferb2 = MakeRadio(this, "Ferb2", QStringLiteral("Üres felirat"));
    LimeText(Ferb2);
    Ferb2->resize(Ferb2->width(), 17);
    Place(Ferb2, 176, 70);
    Eff = MakeEdit(this, "Eff", 289, 21);
    Eff->setFocusPolicy(Qt::ClickFocus);
    Eff->setReadOnly(true);
    SetBase(Eff, Qt::white);
    Place(Eff, 24, 88);
    K2 = MakeButton(this, "K2", {}, 25, 25);
    K2->setIcon(QIcon(LoadPicture(Picture::GlyphOpen)));
    Place(K2, 320, 86);
    BFetovabb = MakeButton(this, "BFetovabb", QStringLiteral("Betöltés"), 75, 25);
    BFetovabb->setEnabled(false);
    Place(BFetovabb, 240, 128);
    Button1 = MakeButton(this, "Button1", QStringLiteral("<<< Vissza"), 75, 25);
    Place(Button1, 24, 128);
    setTabOrder(K1, K2);

    Eef->installEventFilter(this);
    Eff->installEventFilter(this);
    // Each button passes its own requester string, which tells the two boxes apart.
    connect(K1, &QPushButton::clicked, this, [this] { Browse(QStringLiteral("Forditas1")); });
    connect(K2, &QPushButton::clicked, this, [this] { Browse(QStringLiteral("Forditas2")); });
    // A path filled or a choice made enables "Betöltés" when the rule holds;
    // only "Fordított felirat:" also disables it.
    auto enableOnly = [this] { EefChange(); };
    connect(Eef, &QLineEdit::textChanged, this, enableOnly);
    connect(Eff, &QLineEdit::textChanged, this, enableOnly);
    connect(Ferb1, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        // Eff was cleared when "Üres felirat" was chosen, so the rule usually fails here until a
        // translation path is picked again.
        Eff->setEnabled(true);
        SetBase(Eff, Qt::white);
        K2->setEnabled(true);
        BFetovabb->setEnabled(LoadRuleHolds());
    });
    connect(Ferb2, &QRadioButton::toggled, this, [this, enableOnly](bool on) {
        if (!on)
            return;
        // The grey base and the cleared text mark the empty translation; BFetovabbClick reads the
        // empty Eff as "no translated file".
        Eff->setEnabled(false);
        SetBase(Eff, QColor(192, 192, 192));
        Eff->clear();
        K2->setEnabled(false);
        enableOnly();
    });
    connect(BFetovabb, &QPushButton::clicked, this, &TFordElott::BFetovabbClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFordElott::LoadRuleHolds() const
{
    // With an original path and Ferb1 checked, the rule needs a translation path: an empty Eff
    // gives false, while the same state with Ferb2 checked gives true. An empty Eef always gives
    // false.
    return !Eef->text().isEmpty() && ((Ferb1->isChecked() && !Eff->text().isEmpty()) || Ferb2->isChecked());
}

void TFordElott::EefChange()
{
    // This never disables the button; showEvent and the Ferb1 handler are the places that turn it
    // off.
    if (LoadRuleHolds())
        BFetovabb->setEnabled(true);
}

void TFordElott::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing, not a coming back from minimised, starts without a file.
    if (!event->spontaneous())
        BFetovabb->setEnabled(false);
}

void TFordElott::Browse(const QString& requester)
{
    // The requester is stored even when Kereses is null, in which case no window is shown.
    App().OpenRequester = requester;
    if (Kereses)
        Kereses->ShowFor(this, true);
}

void TFordElott::BFetovabbClick()
{
    AppState& app = App();
    // Both paths are read before accept(), and the emptiness of the translated path alone chooses
    // the mode below.
    const QString original = Eef->text();
    const QString translated = Eff->text();
    // A new project replaces both sides: their unsaved changes are asked
    // about first, and a save of them that fails keeps the dialog open.
    if (!Forditas->AskAboutUnsavedSides(true, true))
        return;
    // accept() comes only after the question, so a cancelled or failed save leaves the dialog
    // open; the loads run after it has closed.
    accept();
    if (!translated.isEmpty()) {
        // Mode 0 loads both files, and mode 1 loads only the original with an empty translation.
        Forditas->MirrorMode = 0;
        // SubtitlePath is the only input the loaders take, so it is set again right before each
        // call.
        app.SubtitlePath = original;
        Forditas->LoadProjectOriginal();
        // A failed original does not stop the translation's load.
        app.SubtitlePath = translated;
        Forditas->LoadTranslatedSubtitle();
    } else {
        Forditas->MirrorMode = 1;
        app.SubtitlePath = original;
        Forditas->LoadProjectOriginal();
    }
}

void TFordElott::keyPressEvent(QKeyEvent* event)
{
    // Esc does nothing: the dialog closes only through its buttons.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool TFordElott::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the event: every key in Eef moves focus to K1, and a mouse press in
    // Eff moves it to K2.
    if (watched == Eef && event->type() == QEvent::KeyPress) {
        K1->setFocus();
        return true;
    }
    if (watched == Eff && event->type() == QEvent::MouseButtonPress) {
        K2->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace sarvo
