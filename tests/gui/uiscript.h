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
    /// after the time limit fail the test, and open modal windows are hidden
    /// so the test can go on.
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
            ADD_FAILURE() << "steps left without their window; the last modal window was " << lastModal_.toStdString();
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
            // Give up: close whatever blocks so the test can report.
            gaveUp_ = gaveUp_ || !steps_.empty();
            steps_.clear();
            if (modal)
                modal->hide();
            return;
        }
        if (steps_.empty() || modal == nullptr || !modal->isVisible()) {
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
