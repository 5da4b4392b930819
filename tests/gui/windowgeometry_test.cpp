/*
 * Checks the window-geometry helpers on real shown windows. FixOuterSize must give the frame,
 * title bar included, the asked size and pin the client's minimum and maximum to it.
 * CenterOnScreen must centre the frame in the primary screen's available area. PlaceChild must
 * size a child from its size hint unless a width or height is given.
 */
#include "shell/windowgeometry.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace sarvo {
namespace {

// Needs a shown window, because the margins come from its native handle. For example, an outer
// 273×355 with 1-pixel sides, a 30-pixel title bar and a 1-pixel bottom gives a client of 271×324.
QSize ClientOf(const QWidget& window, QSize outer)
{
    const QMargins margins = window.windowHandle()->frameMargins();
    return outer.shrunkBy(margins);
}

TEST(WindowGeometry, FixedOuterSize)
{
    QWidget fixed;
    FixOuterSize(&fixed, 273, 355);
    fixed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixed));
    EXPECT_EQ(fixed.frameGeometry().size(), QSize(273, 355));
    EXPECT_EQ(fixed.minimumSize(), ClientOf(fixed, QSize(273, 355)));
    EXPECT_EQ(fixed.maximumSize(), fixed.minimumSize());

    FixOuterSize(&fixed, 330, 135);
    EXPECT_EQ(fixed.frameGeometry().size(), QSize(330, 135)) << "a fixed window takes a new outer size";
}

TEST(WindowGeometry, CentreAndChildPlacement)
{
    QWidget window;
    FixOuterSize(&window, 301, 200);
    CenterOnScreen(&window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer halving rounds down: a 1920-wide area gives x = (1920 − 301) / 2 = 809.
    const QRect centred(screen.x() + (screen.width() - 301) / 2, screen.y() + (screen.height() - 200) / 2, 301, 200);
    // The second pass shows the window after a move to (10, 10), so it checks that the window is
    // centred again on every show, not just the first.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.frameGeometry(), centred);
        window.move(10, 10);
        window.hide();
    }

    auto* label = new QLabel(QStringLiteral("Válasszon egyet:"), &window);
    PlaceChild(label, 160, 16);
    EXPECT_EQ(label->geometry(), QRect(QPoint(160, 16), label->sizeHint()));
    PlaceChild(label, 32, 48, 153);
    EXPECT_EQ(label->geometry(), QRect(32, 48, 153, label->sizeHint().height()));
    PlaceChild(label, 0, 0, 75, 25);
    EXPECT_EQ(label->geometry(), QRect(0, 0, 75, 25));
}

} // namespace
} // namespace sarvo
