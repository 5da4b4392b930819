#pragma once

// Every box the user sees speaks Hungarian: a standard message box shown in
// any window test must carry a title of the program's own (not the program
// file's name Qt puts there) and Hungarian buttons. The watcher reports a
// box that does not as a failure of the running test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>

namespace sarvo::test {

class HungarianBoxes : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                Check(box);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void Check(QMessageBox* box)
    {
        static const QStringList kButtons = {QStringLiteral("OK"), QStringLiteral("Igen"), QStringLiteral("Nem"),
                                             QStringLiteral("Mégse")};
        const QString title = box->windowTitle();
        if (title.isEmpty() || title.compare(QCoreApplication::applicationName(), Qt::CaseInsensitive) == 0)
            ADD_FAILURE() << "a box titled \"" << title.toStdString() << "\": " << box->text().toStdString();
        for (QAbstractButton* button : box->buttons()) {
            if (!kButtons.contains(button->text()))
                ADD_FAILURE() << "a box with the button \"" << button->text().toStdString()
                              << "\": " << box->text().toStdString();
        }
    }
};

} // namespace sarvo::test
