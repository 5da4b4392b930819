#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace sarvo {

/// Runs a window's set-up when it is shown and when a modal window it
/// opened has returned, not on every activation the platform reports.
/// Requests made while one is pending run once, from the event loop, and
/// only while the window is visible and no other modal window is above it.
class ActivationRequest {
public:
    ActivationRequest(QWidget* window, std::function<void()> activate) : window_(window), activate_(std::move(activate))
    {
    }

    void Request()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, window_, [this] {
            pending_ = false;
            QWidget* modal = QApplication::activeModalWidget();
            if (window_->isVisible() && (modal == nullptr || modal == window_))
                activate_();
        });
    }

private:
    QWidget* window_;
    std::function<void()> activate_;
    bool pending_ = false;
};

} // namespace sarvo
