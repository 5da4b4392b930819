#pragma once

#include "subtitle/sinks.h"

#include <QElapsedTimer>
#include <QProgressBar>

#include <functional>

namespace sarvo {

/// The editor's progress gauge as the core's long operations see it. Those
/// operations run inside one handler, so the gauge is repainted by hand; it
/// moves by whole percents, but is repainted at most every 50 ms, so that
/// the painting does not outweigh the work it shows.
class Gauge final : public ProgressSink {
public:
    static constexpr qint64 kRepaintMs = 50;
    /// Milliseconds since some fixed point; a test passes its own clock.
    using Clock = std::function<qint64()>;

    explicit Gauge(QProgressBar* bar, Clock clock = {}) : bar_(bar), clock_(std::move(clock))
    {
        if (!clock_) {
            timer_.start();
            clock_ = [this] { return timer_.elapsed(); };
        }
    }
    Gauge(const Gauge&) = delete;
    Gauge& operator=(const Gauge&) = delete;

    void showProgress() override
    {
        bar_->setValue(0);
        bar_->show();
        lastRepaint_ = clock_();
    }
    void setProgress(int percent) override
    {
        if (bar_->value() == percent)
            return;
        const qint64 now = clock_();
        if (now - lastRepaint_ < kRepaintMs)
            return;
        lastRepaint_ = now;
        // The bar would repaint itself at every new percent; here it paints
        // once, at this call.
        bar_->setUpdatesEnabled(false);
        bar_->setValue(percent);
        bar_->setUpdatesEnabled(true);
        bar_->repaint();
    }
    void hideProgress() override { bar_->hide(); }

private:
    QProgressBar* bar_;
    Clock clock_;
    QElapsedTimer timer_;
    qint64 lastRepaint_ = 0;
};

} // namespace sarvo
