/*
 * Builds the window where the user types the opening and closing marks of sound-imitation text.
 * "Elfogadás" copies both edits into App().SoundMarkOpen and SoundMarkClose, while "<<<  Vissza"
 * stores nothing. Both buttons only hide the window, so the edits keep their text until it is
 * shown again.
 */
#include "tools/hangutanzo_ui.h"

#include "editor/widgets.h"
#include "shell/appstate.h"

namespace sarvo {

namespace {

QLabel* Label(QWidget* parent, const char* name, const QString& text, int left, int top, int pixels = 0)
{
    auto* label = Named(new QLabel(text, parent), name);
    // Plain text, so the sample "<i>" and "</i>" tags show as typed instead of turning the label
    // italic.
    label->setTextFormat(Qt::PlainText);
    // A size of 0 keeps the inherited font size.
    if (pixels > 0) {
        QFont font = label->font();
        font.setPixelSize(pixels);
        label->setFont(font);
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->adjustSize();
    label->move(left, top);
    return label;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without close or other window
// buttons.
THangutanzo::THangutanzo(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Hangutanzo"));
    setWindowTitle(QStringLiteral("Hangutánzó szavak megadása"));
    setModal(false);
    PaintWindowColour(this);
    Label1 = Label(this, "Label1", QStringLiteral("Kérem adja meg a kezdő és végbetűket:"), 40, 8, 16);
    Label2 = Label(this, "Label2", QStringLiteral("/pl. ha így néz ki a sor: ( <i>grunts</i> )/"), 40, 36);
    Label3 =
        Label(this, "Label3",
              QStringLiteral("/akkor ezt a 2-t adja meg: \"( <i>\"és \"</i>\"/ /nem kell az aposztrof jel/"), 8, 56);
    Label4 = Label(this, "Label4", QStringLiteral("Kezdő:"), 64, 84, 16);
    Label5 = Label(this, "Label5", QStringLiteral("Befejező:"), 216, 84, 16);
    Ehk = Named(new QLineEdit(this), "Ehk");
    Ehk->setGeometry(64, 108, 105, 21);
    Ehb = Named(new QLineEdit(this), "Ehb");
    Ehb->setGeometry(216, 108, 105, 21);
    Button1 = Named(new QPushButton(QStringLiteral("<<<  Vissza"), this), "Button1");
    Button1->setGeometry(64, 152, 105, 25);
    // Neither button is auto-default, so Enter in an edit presses neither.
    Button1->setAutoDefault(false);
    Button2 = Named(new QPushButton(QStringLiteral("Elfogadás"), this), "Button2");
    Button2->setGeometry(216, 152, 105, 25);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &THangutanzo::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &THangutanzo::Button2Click);
    FixOuterSize(this, 387, 210);
}

void THangutanzo::Button1Click()
{
    hide();
}

void THangutanzo::Button2Click()
{
    // Stored as typed, empty text included; nothing is checked.
    App().SoundMarkOpen = Ehk->text();
    App().SoundMarkClose = Ehb->text();
    hide();
}

} // namespace sarvo
