/*
 * The new-subtitle dialog offers a time-based or a frame-based subtitle and a way back to the main
 * menu. A choice hides the dialog, sets the editor's time mode and runs the editor modally, then
 * closes the dialog. Its closeEvent turns App().NavFlag into "ki" unless it is "be2", which the
 * back button sets. The main menu's BitBtn2Click reads that flag once exec returns.
 */
#include "shell/newsubtitle.h"

#include "editor/felirat.h"
#include "shell/appstate.h"
#include "shell/blockingwindows.h"
#include "shell/mainmenu.h"
#include "shell/windowgeometry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace sarvo {

TUjFelirat* UjFelirat = nullptr;

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TUjFelirat::TUjFelirat(QWidget* parent) : QDialog(parent, Qt::Dialog | kFixedTitleBar)
{
    setObjectName(QStringLiteral("UjFelirat"));
    setWindowTitle(QStringLiteral("Új felirat készítése"));
    PaintWindowColour(this);

    Label1 = new QLabel(QStringLiteral("Válasszon egyet:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPixelSize(19);
    Label1->setFont(big);
    Label1->adjustSize();
    // adjustSize runs after the 19-pixel font is set, so the label is sized for the larger text.
    Label1->move(160, 16);
    Button1 = Button(this, "Button1", QStringLiteral("Másodperc alapú (.srt)"), QRect(32, 48, 153, 25));
    Button2 = Button(this, "Button2", QStringLiteral("Képkocka alapján (.sub)"), QRect(280, 48, 153, 25));
    Button3 = Button(this, "Button3", QStringLiteral("Vissza"), QRect(196, 80, 75, 25));
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);

    connect(Button1, &QPushButton::clicked, this, [this] { StartSubtitle(QStringLiteral("Time")); });
    connect(Button2, &QPushButton::clicked, this, [this] { StartSubtitle(QStringLiteral("Frame")); });
    connect(Button3, &QPushButton::clicked, this, &TUjFelirat::Button3Click);

    // Sized before centring, so CenterOnScreen works from the final outer size.
    FixOuterSize(this, 475, 155);
    CenterOnScreen(this);
}

void TUjFelirat::StartSubtitle(const QString& notation)
{
    // The dialog goes away and its close takes effect when the editor visit
    // started here has ended.
    hide();
    // Any notation other than "Time" gives TimeMode::Frame.
    Felirat->SetTimeMode(notation == QStringLiteral("Time") ? TimeMode::Time : TimeMode::Frame);
    Felirat->RB1->setEnabled(true);
    Felirat->ShowModal();
    // This close reaches closeEvent, so unless the editor left NavFlag at "be2" it becomes "ki"
    // and the main menu then ends the program.
    close();
}

void TUjFelirat::Button3Click()
{
    // NavFlag is set before close() so that closeEvent keeps "be2" instead of writing "ki".
    App().NavFlag = QStringLiteral("be2");
    close();
    ShowReturnedTo(FoForm);
}

void TUjFelirat::keyPressEvent(QKeyEvent* event)
{
    // Esc acts as the back button, setting "be2" and returning to the main menu instead of taking
    // the dialog's default handling.
    if (event->key() == Qt::Key_Escape) {
        Button3Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TUjFelirat::closeEvent(QCloseEvent* event)
{
    if (App().NavFlag != QStringLiteral("be2"))
        App().NavFlag = QStringLiteral("ki");
    QDialog::closeEvent(event);
}

} // namespace sarvo
