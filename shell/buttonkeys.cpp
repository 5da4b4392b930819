/*
 * An application-wide event filter turns an unmodified Return or Enter pressed on an enabled push
 * button into a click, and consumes the key so the button sees nothing further.
 */
#include "shell/buttonkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace sarvo {

namespace {

class EnterPressesButtons final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->isEnabled())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // The keypad flag is dropped so the number pad's Enter counts as plain; any other held
        // modifier leaves the key to the widget.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if (held != Qt::NoModifier)
            return false;
        button->click();
        return true;
    }
};

} // namespace

void InstallEnterPressesButtons()
{
    // The QPointer empties when the filter is destroyed with its application, so a later call on a
    // new application installs a fresh one.
    static QPointer<EnterPressesButtons> installed;
    if (installed || qApp == nullptr)
        return;
    installed = new EnterPressesButtons(qApp);
    qApp->installEventFilter(installed);
}

} // namespace sarvo
