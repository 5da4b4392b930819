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
    const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (turn == 0)
        return false;
    QObject* target = QApplication::focusWidget();
    if (!target)
        target = watched;
    QKeyEvent arrow(QEvent::KeyPress, turn > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &arrow);
    return true;
}

} // namespace sarvo
