#pragma once

// Drives modal windows the way a user would: each step waits until a window
// of the given kind is the active modal one (and has settled for a tick, so
// its activation has run), then acts on it. Steps run from a timer, so they
// keep running inside the nested loops that modal windows start.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <functional>

namespace sarvo::test {

class UiScript {
public:
    UiScript() = default;
    ~UiScript() { running_ = false; }

    /// Waits for a modal W, then runs the step on it.
    template <class W> UiScript& OnModal(std::function<void(W*)> step)
    {
        steps_.push_back({[](QWidget* modal) { return qobject_cast<W*>(modal) != nullptr; },
                          [step](QWidget* modal) { step(qobject_cast<W*>(modal)); }});
        return *this;
    }

    /// Runs start (which usually opens the first modal window and returns
    /// when it closes), then waits until every step has run. Steps left over
    /// after the time limit fail the test, and so does a modal window still
    /// open then; it is hidden so the test can go on.
    void Run(const std::function<void()>& start, int limitMs = 10000)
    {
        clock_.start();
        limitMs_ = limitMs;
        running_ = true;
        Schedule();
        start();
        (void)QTest::qWaitFor([this] { return steps_.empty() || clock_.elapsed() > limitMs_; }, limitMs);
        running_ = false;
        if (!steps_.empty() || gaveUp_)
            ADD_FAILURE() << "steps left without their window, or a window no step answered; the last modal window was "
                          << lastModal_.toStdString();
        steps_.clear();
        gaveUp_ = false;
    }

private:
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    // A fresh single-shot timer per tick: a timer whose handler is blocked in
    // a nested loop would not fire again inside that loop.
    void Schedule()
    {
        QTimer::singleShot(10, &context_, [this] { Tick(); });
    }

    void Tick()
    {
        if (!running_)
            return;
        Schedule();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal)
            lastModal_ =
                modal->objectName() + QStringLiteral(" (") + modal->metaObject()->className() + QStringLiteral(")");
        if (clock_.elapsed() > limitMs_) {
            // Give up: close whatever blocks so the test can report. A
            // window that no step answers is as much a fault as a step left.
            gaveUp_ = gaveUp_ || !steps_.empty() || (modal != nullptr && modal->isVisible());
            steps_.clear();
            if (modal)
                modal->hide();
            return;
        }
        if (steps_.empty() || modal == nullptr || !modal->isVisible() || !OnScreen(modal)) {
            seen_ = nullptr;
            return;
        }
        if (modal != seen_) {
            seen_ = modal; // act on the next tick, once it has settled
            return;
        }
        if (!steps_.front().matches(modal))
            return;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        seen_ = nullptr;
        step.act(modal);
    }

    // A user acts on a window once it is on the screen. Under a window
    // manager a busy X server shows a new window some time after the program
    // did, and until then the window can still have the size it was created
    // with, so a click aimed at its buttons would miss. A minimised window is
    // acted on as it is (a step may bring it back).
    static bool OnScreen(QWidget* modal)
    {
        const QWindow* window = modal->windowHandle();
        return window == nullptr || window->isExposed() || (modal->windowState() & Qt::WindowMinimized);
    }

    QObject context_;
    bool running_ = false;
    bool gaveUp_ = false;
    QString lastModal_;
    QElapsedTimer clock_;
    int limitMs_ = 10000;
    std::deque<Step> steps_;
    QPointer<QWidget> seen_;
};

/// Types text into a widget, also characters that QTest::keyClicks cannot.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace sarvo::test
