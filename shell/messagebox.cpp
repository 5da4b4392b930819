#include "shell/messagebox.h"

#include "resources/pictures.h"
#include "shell/appstate.h"
#include "shell/startup.h"
#include "shell/windowgeometry.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace sarvo {

TKiszoveg* Kiszoveg = nullptr;
std::function<void()> SaveAsCloser;

namespace {

constexpr int kHeight = 135;
constexpr int kMinWidth = 330;
constexpr int kTextLeft = 68;

QLabel* Sign(QWidget* box, const char* name, Picture picture)
{
    auto* label = new QLabel(box);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(LoadPicture(picture));
    label->setGeometry(0, 0, 65, 65);
    return label;
}

QLabel* Line(QWidget* box, const char* name)
{
    auto* label = new QLabel(box);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->move(kTextLeft, 20);
    return label;
}

QPushButton* Button(QWidget* box, const char* name, const QString& text, int left, int top)
{
    auto* button = new QPushButton(text, box);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, top, 75, 25);
    return button;
}

constexpr int kRightMargin = 100 - kTextLeft;
// A line longer than this is shortened in its middle before it is laid out:
// no message needs more, and a huge one would keep the box busy.
constexpr qsizetype kLongestLine = 2000;

void FitToText(QLabel* label, int top)
{
    label->setGeometry(kTextLeft, top, label->sizeHint().width(), label->sizeHint().height());
}

int TextWidth(const QLabel* label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

// The widest box the screen holds.
int WidestBox(const QWidget* box)
{
    const QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 0;
}

// A line broken into lines no wider than width: at blanks where it can be,
// anywhere in a word (a long file name) where it cannot.
QString Wrapped(const QString& line, const QFont& font, int width)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        piece.setLineWidth(width);
        QString text = line.mid(piece.textStart(), piece.textLength());
        while (text.size() > 1 && text.back() == u' ')
            text.chop(1);
        lines << text;
    }
    layout.endLayout();
    return lines.join(u'\n');
}

QString Shortened(const QString& line)
{
    if (line.size() <= kLongestLine)
        return line;
    const qsizetype half = kLongestLine / 2;
    return line.first(half) + QStringLiteral(" … ") + line.last(half);
}

} // namespace

TKiszoveg::TKiszoveg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Kiszoveg"));
    PaintWindowColour(this);
    QFont boxFont = font();
    boxFont.setPixelSize(13);
    setFont(boxFont);

    InfoI = Sign(this, "InfoI", Picture::Info);
    KerdesI = Sign(this, "KerdesI", Picture::Question);
    HibaI = Sign(this, "HibaI", Picture::Error);
    szoveg = Line(this, "szoveg");
    szoveg2 = Line(this, "szoveg2");
    Bok = Button(this, "Bok", QStringLiteral("OK"), 72, 74);
    Bigen = Button(this, "Bigen", QStringLiteral("Igen"), 68, 66);
    Bmegse = Button(this, "Bmegse", QStringLiteral("Nem"), 160, 66);
    Bok->setDefault(true);
    connect(Bok, &QPushButton::clicked, this, &TKiszoveg::BokClick);
    connect(Bigen, &QPushButton::clicked, this, &TKiszoveg::BigenClick);
    connect(Bmegse, &QPushButton::clicked, this, &TKiszoveg::BmegseClick);
    FixOuterSize(this, kMinWidth, kHeight);
}

void TKiszoveg::Fill(const QString& caption, MessageKind kind, const QString& line1, const QString& line2, bool showOk,
                     bool showYes, bool showNo)
{
    setWindowTitle(caption);
    question_ = showYes || showNo;
    szoveg->setText(line1);
    szoveg2->setText(line2);
    const QLabel* decisive = line1.size() > line2.size() ? szoveg : szoveg2;
    // Wide enough for its lines, and for its whole caption in the title bar.
    int width = std::max({TextWidth(decisive) + 100, kMinWidth, TitleBarWidth(caption)});
    // A line too wide for the screen (a long file name) is broken into
    // several: the box grows downwards instead, so that every word of the
    // message and its buttons stay on the screen.
    const int widest = WidestBox(this);
    if (widest >= kMinWidth && width > widest) {
        width = widest;
        const int textWidth = width - kTextLeft - kRightMargin;
        for (QLabel* label : {szoveg, szoveg2}) {
            if (TextWidth(label) > textWidth)
                label->setText(Wrapped(Shortened(label->text()), label->font(), textWidth));
        }
    }
    // Each line a line was broken into adds its height below it.
    const int lineSpacing = QFontMetrics(szoveg->font()).lineSpacing();
    const int below1 = int(szoveg->text().count(u'\n')) * lineSpacing;
    const int below2 = int(szoveg2->text().count(u'\n')) * lineSpacing;
    int extra = below1;
    if (line2.isEmpty()) {
        FitToText(szoveg, 20);
        FitToText(szoveg2, szoveg2->y());
    } else {
        FitToText(szoveg, 18);
        FitToText(szoveg2, 36 + below1);
        extra += below2;
    }
    FixOuterSize(this, width, kHeight + extra);

    Bok->setVisible(showOk);
    Bigen->setVisible(showYes);
    Bmegse->setVisible(showNo);
    Bok->move(showOk && !showYes && !showNo ? (width - 75) / 2 : 72, 74 + extra);
    Bigen->move(68, 66 + extra);
    Bmegse->move(160, 66 + extra);

    switch (kind) {
    case MessageKind::Info:
    case MessageKind::Question:
    case MessageKind::Error:
        InfoI->setVisible(kind == MessageKind::Info);
        KerdesI->setVisible(kind == MessageKind::Question);
        HibaI->setVisible(kind == MessageKind::Error);
        break;
    }

    if (showOk)
        Bok->setFocus();
    else if (showYes)
        Bigen->setFocus();
    else if (showNo)
        Bmegse->setFocus();
}

void TKiszoveg::BokClick()
{
    done(QDialog::Accepted);
}

void TKiszoveg::BigenClick()
{
    App().SuppressBox = false;
    QString& purpose = App().QuestionPurpose;
    if (purpose == QLatin1String("semmit") || purpose == QLatin1String("felbontas")) {
        purpose = QStringLiteral("igen");
    } else if (purpose == QLatin1String("felulir")) {
        purpose = QStringLiteral("igen");
        if (SaveAsCloser)
            SaveAsCloser();
    } else if (purpose == QLatin1String("mentes2")) {
        // The editor saves once the box has closed, so that the save-as
        // dialog and its own questions can use the box.
        purpose = QStringLiteral("mentes3");
    }
    done(QDialog::Accepted);
}

void TKiszoveg::BmegseClick()
{
    App().SuppressBox = false;
    QString& purpose = App().QuestionPurpose;
    if (purpose == QLatin1String("semmit") || purpose == QLatin1String("felulir")
        || purpose == QLatin1String("felbontas"))
        purpose = QStringLiteral("nem");
    done(QDialog::Rejected);
}

void TKiszoveg::reject()
{
    // Closed without a button (the window manager's close, Alt+F4): a
    // question is cancelled. The close question keeps the editor open; any
    // other question takes the answer that changes nothing.
    if (question_) {
        App().SuppressBox = false;
        QString& purpose = App().QuestionPurpose;
        if (purpose == QLatin1String("mentes2"))
            purpose = QString::fromLatin1(kClosedUnanswered);
        else if (purpose == QLatin1String("semmit") || purpose == QLatin1String("felulir")
                 || purpose == QLatin1String("felbontas"))
            purpose = QStringLiteral("nem");
    }
    QDialog::reject();
}

void TKiszoveg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (Bmegse->isVisible())
            Bmegse->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowMessageBox(const QString& caption, MessageKind kind, const QString& line1, const QString& line2, bool showOk,
                    bool showYes, bool showNo)
{
    if (Kiszoveg == nullptr)
        Kiszoveg = new TKiszoveg;
    TKiszoveg* box = Kiszoveg;
    // A message raised while the box is already open (from a timer or a
    // dialog opened by its answer) gets a box of its own.
    std::unique_ptr<TKiszoveg> nested;
    if (box->isVisible()) {
        nested = std::make_unique<TKiszoveg>();
        box = nested.get();
    }
    box->Fill(caption, kind, line1, line2, showOk, showYes, showNo);
    if (App().SuppressBox)
        return;
    CenterOnScreen(box);
    box->exec();
}

void ShowMessage(const Message& message)
{
    ShowMessageBox(message.caption, message.kind, message.line1, message.line2, true, false, false);
}

void BoxMessages::showMessage(const Message& message)
{
    ShowMessage(message);
}

namespace {

// The standard box with every button in Hungarian and a title of the
// program's own: Qt's defaults would be English and the program file's name.
QMessageBox::StandardButton StandardBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // The box is as wide as its text needs, and as its whole caption needs
    // in the title bar ("Kész!" would leave no room for "Információ").
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(TitleBarWidth(caption) - margins.left() - margins.right(), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    static const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } kHungarian[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Yes, "Igen"},
        {QMessageBox::No, "Nem"},
        {QMessageBox::Cancel, "Mégse"},
    };
    for (const auto& entry : kHungarian) {
        if (QAbstractButton* button = box.button(entry.button))
            button->setText(QString::fromUtf8(entry.text));
    }
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void PlainMessage(QWidget* parent, const QString& text, const QString& caption)
{
    StandardBox(parent, QMessageBox::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text)
{
    return StandardBox(parent, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No)
           == QMessageBox::Yes;
}

bool AskOkCancel(QWidget* parent, const QString& caption, const QString& text)
{
    return StandardBox(parent, QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                       QMessageBox::Ok)
           == QMessageBox::Ok;
}

bool ScreenTakes1024Layout()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (ScreenHolds1024Layout(screen.width(), screen.height()))
        return true;
    ShowMessageBox(QStringLiteral("Felbontás átállítása!"), MessageKind::Info,
                   QStringLiteral("Túl kicsi a képernyő felbontása ahhoz,"),
                   QStringLiteral("hogy átállítsam a program felbontását!"), true, false, false);
    return false;
}

} // namespace sarvo
