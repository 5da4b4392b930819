#include "shell/windowgeometry.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace sarvo {
namespace {

QMargins FrameMargins(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Keeps a window's outer size: applies it now with the margins known now, and
// again whenever the platform reports other margins (window managers add the
// frame after the window is first shown). A centred window is centred again
// at every show, when its frame is known.
class OuterSizeKeeper : public QObject {
public:
    explicit OuterSizeKeeper(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("OuterSizeKeeper"));
        window->installEventFilter(this);
        // A window manager may frame a shown window without moving or
        // resizing it, so no event tells of the new margins: for a while
        // after each show they are looked at again.
        watch_.setInterval(kWatchIntervalMs);
        connect(&watch_, &QTimer::timeout, this, [this] {
            if (FrameMargins(window_) != margins_)
                Follow();
            if (++watchTicks_ >= kWatchTicks || !window_->isVisible())
                watch_.stop();
        });
    }

    static OuterSizeKeeper* Of(QWidget* window)
    {
        auto* keeper =
            window->findChild<OuterSizeKeeper*>(QStringLiteral("OuterSizeKeeper"), Qt::FindDirectChildrenOnly);
        return keeper != nullptr ? keeper : new OuterSizeKeeper(window);
    }

    void Keep(int width, int height)
    {
        width_ = width;
        height_ = height;
        Apply();
    }

    void KeepCentred() { centred_ = true; }

    static void Centre(QWidget* window)
    {
        QScreen* screen = window->screen();
        if (screen == nullptr)
            screen = QGuiApplication::primaryScreen();
        if (screen == nullptr)
            return;
        const QSize outer = window->size().grownBy(FrameMargins(window));
        const QRect area = screen->availableGeometry();
        // A window larger than the area keeps its title bar on the screen.
        window->move(area.x() + qMax(0, (area.width() - outer.width()) / 2),
                     area.y() + qMax(0, (area.height() - outer.height()) / 2));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_) {
            switch (event->type()) {
            case QEvent::Show:
                if (FrameMargins(window_) != margins_)
                    Apply();
                if (centred_)
                    Centre(window_);
                watchTicks_ = 0;
                watch_.start();
                break;
            case QEvent::Hide:
                watch_.stop();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WinIdChange:
                if (FrameMargins(window_) != margins_)
                    Follow();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kWatchIntervalMs = 50;
    static constexpr int kWatchTicks = 40;

    // New margins: the outer size again, and the centre when kept.
    void Follow()
    {
        Apply();
        if (centred_)
            Centre(window_);
    }

    void Apply()
    {
        margins_ = FrameMargins(window_);
        if (width_ <= 0)
            return;
        const QSize client(qMax(0, width_ - margins_.left() - margins_.right()),
                           qMax(0, height_ - margins_.top() - margins_.bottom()));
        window_->setFixedSize(client);
    }

    QWidget* window_;
    int width_ = 0;
    int height_ = 0;
    bool centred_ = false;
    QMargins margins_;
    QTimer watch_;
    int watchTicks_ = 0;
};

} // namespace

void FixOuterSize(QWidget* window, int width, int height)
{
    OuterSizeKeeper::Of(window)->Keep(width, height);
}

void CenterOnScreen(QWidget* window)
{
    OuterSizeKeeper::Centre(window);
    OuterSizeKeeper::Of(window)->KeepCentred();
}

void FillScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    const QSize area = screen->availableGeometry().size();
    FixOuterSize(window, area.width(), area.height());
    // Centred, a window as large as the area has its frame at the area's
    // corner; the keeper puts it there again once the frame is known.
    CenterOnScreen(window);
}

void PlaceChild(QWidget* widget, int left, int top, int width, int height)
{
    const QSize hint = widget->sizeHint();
    widget->setGeometry(left, top, width < 0 ? qMax(0, hint.width()) : width,
                        height < 0 ? qMax(0, hint.height()) : height);
}

void PaintWindowColour(QWidget* window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

int TitleBarWidth(const QString& title)
{
    // Window managers draw titles in a bold sans-serif of about 8 points
    // (11 pixels), centred on the bar: the three buttons on one side (about
    // 55 pixels) keep as much room free on the other.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    constexpr int kButtonsOnBothSides = 130;
    return QFontMetrics(font).horizontalAdvance(title) + kButtonsOnBothSides;
}

} // namespace sarvo
