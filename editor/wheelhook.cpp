#include "editor/wheelhook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace sarvo {

bool WheelHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    // A notch of a wheel is 120; finer wheels and touchpads send parts of
    // it, which add up to one arrow per notch.
    constexpr int kNotch = 120;
    const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (turn == 0)
        return false;
    if ((turn > 0) != (pending_ > 0))
        pending_ = 0;
    pending_ += turn;
    QObject* target = QApplication::focusWidget();
    if (!target)
        target = watched;
    while (pending_ >= kNotch || pending_ <= -kNotch) {
        const bool away = pending_ > 0;
        pending_ += away ? -kNotch : kNotch;
        QKeyEvent arrow(QEvent::KeyPress, away ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &arrow);
    }
    return true;
}

} // namespace sarvo
