#include "shell/blockingwindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace sarvo {

namespace {

/// Whether another window of the program is shown and not minimised: one the
/// modal window blocks, or one it would leave alone on the screen.
bool OtherWindowInSight(const QWidget* modal)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window != modal && window->isVisible() && !window->isMinimized() && window->windowType() != Qt::ToolTip
            && window->windowType() != Qt::Popup)
            return true;
    }
    return false;
}

class BlockingWindowKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal() || !window->isMinimized())
            return false;
        // Brought back once the window manager has finished minimising it.
        QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
            if (window.isNull() || !window->isVisible() || !window->isMinimized() || !OtherWindowInSight(window))
                return;
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        });
        return false;
    }
};

} // namespace

void KeepBlockingWindowsInSight()
{
    static QPointer<BlockingWindowKeeper> installed;
    if (installed || qApp == nullptr)
        return;
    installed = new BlockingWindowKeeper(qApp);
    qApp->installEventFilter(installed);
}

} // namespace sarvo
