/*
 * The main menu draws a fixed-size picture with four icon buttons and a small version button. It
 * reads the environment into App() once at construction and checks the result on each activation.
 * Its buttons run the editor, the new-subtitle dialog and the translation window. Each visit hides
 * the menu and waits in a modal call; afterwards App().NavFlag decides the next step, and "ki"
 * closes the menu, ending the program. Activations go through activation_ and stop once the first
 * close sets ended_, and only that close emits programEnded.
 */
#include "shell/mainmenu.h"

#include "editor/felirat.h"
#include "platform/windowsdir.h"
#include "resources/pictures.h"
#include "shell/appstate.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "shell/messagebox.h"
#include "shell/newsubtitle.h"
#include "shell/startup.h"
#include "shell/windowgeometry.h"
#include "translation/forditas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

namespace sarvo {

TFoForm* FoForm = nullptr;

namespace {

// A picture button that shows the keyboard focus plainly: a dotted frame
// inside its edge, as the platform the menu was designed for draws it.
class FocusFramedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The dotted frame is drawn over the normal button only while it has focus; a stroked
    // rectangle is one pixel larger than its QRect, so on a 129x28 button the frame spans x 3..125
    // and y 3..24, three pixels clear of every edge.
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::ButtonText));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
};

QPushButton* GlyphButton(QWidget* parent, const char* name, const QString& text, Picture glyph, const QRect& geometry)
{
    auto* button = new FocusFramedButton(QIcon(LoadPicture(glyph)), text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFoForm::TFoForm() : QWidget(nullptr, Qt::Window | kFixedTitleBar)
{
    setObjectName(QStringLiteral("FoForm"));
    setWindowTitle(ProgramCaption());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 265, 321);
    Image1->setPixmap(LoadPicture(Picture::MainMenuBackground));
    Image1->setScaledContents(true);

    BitBtn3 = GlyphButton(this, "BitBtn3", QStringLiteral("Megnyitás"), Picture::GlyphOpen, QRect(80, 16, 129, 28));
    BitBtn2 = GlyphButton(this, "BitBtn2", QStringLiteral("Új felirat készítése"), Picture::GlyphNew,
                          QRect(80, 120, 129, 28));
    BitBtn4 =
        GlyphButton(this, "BitBtn4", QStringLiteral("Fordítás"), Picture::GlyphTranslate, QRect(80, 224, 129, 28));
    // The exit button has no text; its 40x40 icon nearly fills a 49x49 button that ends exactly at
    // the picture's bottom-right corner (216+49 = 265, 272+49 = 321).
    BitBtn1 = GlyphButton(this, "BitBtn1", {}, Picture::GlyphExit, QRect(216, 272, 49, 49));
    BitBtn1->setIconSize(QSize(40, 40));
    Button1 = new QPushButton(QStringLiteral("Verzióinfo"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Placed in the picture's bottom-left corner (304+17 = 321), with a 7-point font to fit its
    // 17-pixel height.
    Button1->setGeometry(0, 304, 57, 17);
    Button1->setAutoDefault(false);
    QFont small = Button1->font();
    small.setPointSize(7);
    Button1->setFont(small);
    setTabOrder(BitBtn3, BitBtn2);
    setTabOrder(BitBtn2, BitBtn4);
    setTabOrder(BitBtn4, BitBtn1);
    setTabOrder(BitBtn1, Button1);

    // Only the four picture buttons are filtered, so Esc closes the menu while one of them has
    // focus; Button1 keeps its ordinary keys.
    for (QPushButton* glyph : {BitBtn3, BitBtn2, BitBtn4, BitBtn1})
        glyph->installEventFilter(this);
    connect(BitBtn3, &QPushButton::clicked, this, &TFoForm::BMegnyitasClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFoForm::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { OpenTranslationWindow(this); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(Button1, &QPushButton::clicked, this, &TFoForm::Button1Click);

    // FormCreate runs last, once every child exists, because it sizes the window from Image1.
    FormCreate();
}

void TFoForm::FormCreate()
{
    AppState& app = App();
    // The background picture is the whole client area, whatever frame the
    // window manager puts round it (273 x 355 where a frame takes 8 x 34).
    setFixedSize(Image1->size());
    CenterOnScreen(this);
    // The primary screen's full size, not its available area, chooses ScreenMode; FormActivate
    // refuses the mode "kicsi".
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    app.ScreenMode = ScreenModeFor(screen.width(), screen.height());
    app.StartFile = StartFileFrom(QCoreApplication::arguments());
    app.NavFlag = QStringLiteral("be");
    app.WindowsDir = GetWindowsDir();
    // A failed check only shows its message here and records MidasPresent; FormActivate then
    // closes the menu.
    const MidasCheck midas = CheckMidas(app.WindowsDir, QDir::currentPath());
    app.MidasPresent = midas.present;
    if (!midas.present)
        PlainMessage(nullptr, midas.message, QStringLiteral("Hiba"));
}

void TFoForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Non-spontaneous shows come from the program's own show() calls; a show sent by the window
    // system does not request activation.
    if (!event->spontaneous())
        RequestActivation();
}

void TFoForm::RequestActivation()
{
    // Once the menu has closed no activation is requested, so FormActivate does not run on an
    // ended program.
    if (!ended_)
        activation_.Request();
}

void TFoForm::FormActivate()
{
    AppState& app = App();
    // Both checks come before anything opens, and each one closes the menu, ending the program,
    // instead of going on.
    if (app.MidasPresent != 1) {
        close();
        return;
    }
    if (app.ScreenMode == QStringLiteral("kicsi")) {
        ShowMessageBox(QStringLiteral("Probléma!"), MessageKind::Error,
                       QStringLiteral("A képernyő felbontása túl kicsi!"), QStringLiteral("Minimum felbontás:800x600"),
                       true, false, false);
        close();
        return;
    }
    Felirat->FollowScreenMode();

    // A start file from the command line opens the editor at once, but only when
    // IsSubtitleStartFile accepts it.
    if (!app.StartFile.isEmpty() && IsSubtitleStartFile(app.StartFile))
        Felirat->ShowModal();
    if (app.NavFlag == QStringLiteral("ki"))
        close();
}

void TFoForm::BMegnyitasClick()
{
    AppState& app = App();
    // The menu stays hidden while the editor runs; "vissza" and "be2" are reset to "be" before the
    // editor starts.
    hide();
    app.EditorMode = QStringLiteral("megnyitas");
    if (app.NavFlag == QStringLiteral("vissza") || app.NavFlag == QStringLiteral("be2"))
        app.NavFlag = QStringLiteral("be");
    TFelirat* editor = Felirat;
    editor->PrepareForOpening();
    editor->ShowModal();
    if (app.NavFlag == QStringLiteral("ki"))
        close();
}

void TFoForm::BitBtn2Click()
{
    AppState& app = App();
    hide();
    app.EditorMode = QStringLiteral("uj");
    if (app.NavFlag == QStringLiteral("be2"))
        app.NavFlag = QStringLiteral("be");
    // UjFelirat's closeEvent leaves "be2" after its back button and "ki" after other closes, so
    // this either ends the program or resets the flag.
    UjFelirat->exec();
    if (app.NavFlag == QStringLiteral("ki"))
        close();
    else if (app.NavFlag == QStringLiteral("be2"))
        app.NavFlag = QStringLiteral("be");
}

void TFoForm::Button1Click()
{
    ShowVerzioinfo();
    // The version notes are modal, so activation is requested again only after they close.
    RequestActivation();
}

void TFoForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // ended_ keeps a second close from emitting programEnded again.
    if (!ended_) {
        ended_ = true;
        emit programEnded();
    }
}

bool TFoForm::eventFilter(QObject* watched, QEvent* event)
{
    // The Esc event is consumed, so the focused picture button never receives it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sarvo
