#include "shell/blockingwindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace sarvo {

namespace {

/// A shown window of the program (minimised or not): no pop-up menu or tip.
bool IsShownWindow(const QWidget* widget)
{
    if (!widget->isWindow() || !widget->isVisible())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

QWidgetList ShownWindows()
{
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (IsShownWindow(window))
            shown << window;
    }
    return shown;
}

/// Whether the modal window blocks the window: every window but itself and
/// the windows it owns (a window opened over it without blocking it, such
/// as the open-file window over the editor).
bool Blocks(const QWidget* modal, const QWidget* window)
{
    for (const QWidget* owner = window; owner != nullptr; owner = owner->parentWidget()) {
        if (owner == modal)
            return false;
    }
    return true;
}

class WindowsTogether final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return false;
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            // A window opened anew takes the keyboard as it will.
            settling_.invalidate();
        } else if (event->type() == QEvent::WindowActivate) {
            if (Settling() && window != keyboard_ && restored_.contains(window)) {
                // The window manager hands the keyboard to the window the
                // user brought back after the group came back: it goes to
                // the window that had it.
                QTimer::singleShot(0, this, [this] {
                    if (keyboard_ != nullptr && IsShownWindow(keyboard_) && !keyboard_->isMinimized())
                        keyboard_->activateWindow();
                });
                return false;
            }
            // The window the user works in, unless the group is minimised:
            // a window manager hands the keyboard to another window while
            // it minimises the one the user was in.
            QWidget* modal = QApplication::activeModalWidget();
            if (!minimised_ && !window->isMinimized() && (modal == nullptr || !Blocks(modal, window)))
                keyboard_ = window;
        } else if (event->type() == QEvent::WindowStateChange) {
            const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
            const bool is = window->isMinimized();
            if (was == is || !IsShownWindow(window))
                return false;
            if (QApplication::activeModalWidget() == nullptr) {
                // Nothing blocks anything: the minimise is this window's alone.
                minimised_ = false;
                return false;
            }
            if (is)
                minimised_ = true;
            Schedule(window, is);
        }
        return false;
    }

private:
    // Acts once the window manager has finished its own part (it may
    // minimise or bring back a window's owners with it).
    void Schedule(QWidget* window, bool minimise)
    {
        trigger_ = window;
        minimise_ = minimise;
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            // A window that has changed again since (the user was quicker
            // than the window manager's news) decides nothing.
            if (trigger_ == nullptr || trigger_->isMinimized() != minimise_)
                return;
            if (minimise_)
                MinimiseAll();
            else
                RestoreAll();
        });
    }

    static void MinimiseAll()
    {
        if (QApplication::activeModalWidget() == nullptr)
            return;
        for (QWidget* window : ShownWindows()) {
            if (!window->isMinimized())
                window->showMinimized();
        }
    }

    void RestoreAll()
    {
        minimised_ = false;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        // The blocked windows first, so that the modal window and the
        // windows it owns come back above them.
        const QWidgetList windows = ShownWindows();
        for (const bool blocked : {true, false}) {
            for (QWidget* window : windows) {
                if (Blocks(modal, window) != blocked)
                    continue;
                if (window->isMinimized())
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->raise();
            }
        }
        QWidget* keyboard = keyboard_;
        if (keyboard == nullptr || !IsShownWindow(keyboard) || keyboard->isMinimized() || Blocks(modal, keyboard))
            keyboard = modal;
        keyboard_ = keyboard;
        keyboard->raise();
        keyboard->activateWindow();
        restored_.clear();
        for (QWidget* window : windows)
            restored_ << window;
        settlingModal_ = modal;
        settling_.start();
    }

    bool Settling() const
    {
        return settling_.isValid() && settling_.elapsed() < kSettleMs && keyboard_ != nullptr
               && QApplication::activeModalWidget() == settlingModal_;
    }

    // How long after the group came back the window manager's own choice
    // of the window with the keyboard is put right.
    static constexpr qint64 kSettleMs = 500;

    QPointer<QWidget> keyboard_;
    QPointer<QWidget> trigger_;
    QElapsedTimer settling_;
    QList<QPointer<QWidget>> restored_;
    QPointer<QWidget> settlingModal_;
    bool minimised_ = false;
    bool minimise_ = false;
    bool pending_ = false;
};

} // namespace

void MinimiseBlockedWindowsTogether()
{
    static QPointer<WindowsTogether> installed;
    if (installed || qApp == nullptr)
        return;
    installed = new WindowsTogether(qApp);
    qApp->installEventFilter(installed);
}

void ShowReturnedTo(QWidget* window)
{
    window->show();
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

} // namespace sarvo
