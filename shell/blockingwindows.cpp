#include "shell/blockingwindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace sarvo {

namespace {

/// Whether another window of the program is shown, minimised or not: one the
/// modal window blocks.
bool OtherWindowShown(const QWidget* modal)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window != modal && window->isVisible() && window->windowType() != Qt::ToolTip
            && window->windowType() != Qt::Popup)
            return true;
    }
    return false;
}

void Unminimise(QWidget* window)
{
    if (!window->isMinimized())
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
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
            if (window.isNull() || !window->isVisible() || !window->isMinimized() || !OtherWindowShown(window))
                return;
            // A window manager may minimise the window's owners with it.
            for (QWidget* owner = window->parentWidget(); owner != nullptr; owner = owner->parentWidget()) {
                owner = owner->window();
                Unminimise(owner);
            }
            Unminimise(window);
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
