// The editor's progress gauge: whole percents, repainted at most every 50 ms.
#include "editor/gauge.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <vector>

namespace sarvo::test {
namespace {

// Records the value shown at each paint.
class CountingBar : public QProgressBar {
public:
    // Each value the bar held when it painted, in order; cleared once the gauge is shown, so only
    // the setProgress loop's paints count.
    std::vector<int> painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        painted.push_back(value());
        QProgressBar::paintEvent(event);
    }
};

TEST(Gauge, MovesByWholePercentsAndRepaintsAtMostEveryFiftyMilliseconds)
{
    struct Case {
        const char* name;
        qint64 msPerPercent;
        int repaints;
    } cases[] = {
        {"a quick save: one repaint per 50 ms", 1, 2},
        {"just under the interval", 49, 50},
        {"a slow load: every percent shows", 60, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingBar bar;
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        // A fake clock captured by reference, so each step's advance is the time the gauge reads;
        // it is declared before the gauge and outlives it.
        qint64 now = 1000;
        Gauge gauge(&bar, [&now] { return now; });
        gauge.showProgress();
        // Drops the paints from show() and showProgress(), which are not part of the count.
        bar.painted.clear();
        for (int percent = 1; percent <= 100; ++percent) {
            now += c.msPerPercent;
            gauge.setProgress(percent);
            gauge.setProgress(percent); // the same percent again paints nothing
        }
        // ASSERT rather than EXPECT, so back() below never runs on an empty vector.
        ASSERT_EQ(int(bar.painted.size()), c.repaints);
        EXPECT_TRUE(std::is_sorted(bar.painted.begin(), bar.painted.end()));
        // Together with the sorted check, the painted values must strictly increase.
        EXPECT_EQ(std::adjacent_find(bar.painted.begin(), bar.painted.end()), bar.painted.end());
        EXPECT_EQ(bar.painted.back(), 100);
        gauge.hideProgress();
        EXPECT_FALSE(bar.isVisible());
    }
}

} // namespace
} // namespace sarvo::test
