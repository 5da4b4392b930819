#pragma once

// Answers a modal window from inside its exec(): the action runs once the
// window is the application's active modal widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace sarvo::test {

inline void WhenModalOpens(std::function<void(QWidget*)> action, int triesLeft = 200)
{
    QTimer::singleShot(10, [action = std::move(action), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            action(modal);
            return;
        }
        if (triesLeft > 0)
            WhenModalOpens(std::move(action), triesLeft - 1);
        else
            ADD_FAILURE() << "no modal window opened";
    });
}

} // namespace sarvo::test
