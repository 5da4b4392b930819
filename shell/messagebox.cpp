#include "shell/messagebox.h"

#include "resources/pictures.h"
#include "shell/appstate.h"
#include "shell/windowgeometry.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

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

void FitToText(QLabel* label, int top)
{
    label->setGeometry(kTextLeft, top, label->sizeHint().width(), label->sizeHint().height());
}

int TextWidth(const QLabel* label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

} // namespace

TKiszoveg::TKiszoveg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint)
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

void TKiszoveg::Fill(const QString& caption, MessageKind kind, const QString& line1,
                     const QString& line2, bool showOk, bool showYes, bool showNo)
{
    setWindowTitle(caption);
    szoveg->setText(line1);
    szoveg2->setText(line2);
    if (line2.isEmpty()) {
        FitToText(szoveg, 20);
        FitToText(szoveg2, szoveg2->y());
    } else {
        FitToText(szoveg, 18);
        FitToText(szoveg2, 36);
    }
    const QLabel* decisive = line1.size() > line2.size() ? szoveg : szoveg2;
    const int width = qMax(TextWidth(decisive) + 100, kMinWidth);
    FixOuterSize(this, width, kHeight);

    Bok->setVisible(showOk);
    Bigen->setVisible(showYes);
    Bmegse->setVisible(showNo);
    Bok->move(showOk && !showYes && !showNo ? (width - 75) / 2 : 72, 74);
    Bigen->move(68, 66);
    Bmegse->move(160, 66);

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
    if (purpose == QLatin1String("semmit") || purpose == QLatin1String("felulir") ||
        purpose == QLatin1String("felbontas"))
        purpose = QStringLiteral("nem");
    done(QDialog::Rejected);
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

void ShowMessageBox(const QString& caption, MessageKind kind, const QString& line1,
                    const QString& line2, bool showOk, bool showYes, bool showNo)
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

} // namespace sarvo
