#pragma once

// Small pieces the CD panel and the join's dialogs share.

#include "subtitle/validation.h"
#include "subtitle/values.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include <functional>

namespace sarvo {

/// The key filter of a start-value edit: Enter runs onEnter (when given),
/// any other typed character goes through the notation's filter, the
/// notation being asked at each key.
class StartValueKeys : public QObject {
public:
    StartValueKeys(QLineEdit* edit, std::function<std::optional<TimeMode>()> notation,
                   std::function<void()> onEnter = {})
        : QObject(edit), notation_(std::move(notation)), onEnter_(std::move(onEnter))
    {
        edit->installEventFilter(this);
        // Text reaches the edit through the key filter only.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (onEnter_)
                onEnter_();
            return true;
        }
        const QString text = key->text();
        if (text.size() != 1 || text[0] == QChar(kBackspace) || !text[0].isPrint())
            return false; // moves, deletions, shortcuts
        const std::optional<TimeMode> mode = notation_();
        if (!mode)
            return false;
        const QChar passed = *mode == TimeMode::Time ? FilterTimeKey(text[0]) : FilterDigitKey(text[0]);
        return passed == QChar(kRefusedKey);
    }

private:
    std::function<std::optional<TimeMode>()> notation_;
    std::function<void()> onEnter_;
};

} // namespace sarvo
