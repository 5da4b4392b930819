#pragma once

#include <QObject>

namespace sarvo {

/// The program-wide hook: a wheel turn becomes an Up (away from the user) or
/// Down arrow press for the focused control, in every window.
class WheelHook : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int pending_ = 0; ///< turned so far towards the next notch
};

} // namespace sarvo
