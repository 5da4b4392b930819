#pragma once

#include "subtitle/sinks.h"

#include <QProgressBar>

namespace sarvo {

/// The editor's progress gauge as the core's long operations see it. The
/// gauge is repainted at once, since those operations run inside one handler.
class Gauge final : public ProgressSink {
public:
    explicit Gauge(QProgressBar* bar) : bar_(bar) {}

    void showProgress() override
    {
        bar_->setValue(0);
        bar_->show();
    }
    void setProgress(int percent) override
    {
        if (bar_->value() == percent)
            return;
        bar_->setValue(percent);
        bar_->repaint();
    }
    void hideProgress() override { bar_->hide(); }

private:
    QProgressBar* bar_;
};

} // namespace sarvo
