// Lifetimes and timers: replaced windows deleted later (never after their
// grid), the shared selection frame, the waiting limit, with every interval
// shortened through the one seam the grid has for tests.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "GridTestSupport.h"
#include "QSmartPlayMgr.h"
#include "QSmartWnd.h"
#include "QSmartWndVideo.h"
#include "SmartWndIntervals.h"
#include "qGuideView.h"

namespace {

// Every interval a hundred times shorter for the length of a test.
struct ShortIntervals {
    ShortIntervals() { VWG::SetSmartWndIntervalDivisor(100); }
    ~ShortIntervals() { VWG::SetSmartWndIntervalDivisor(1); }
};

TEST(GridLifecycle, ReplacedWindowsAreDeletedOldestFirstAfterTheirDelay)
{
    ShortIntervals fast;  // 15 s become 150 ms
    auto grid = std::make_unique<VWG::QSmartWnd>();
    gridtest::showAt(grid.get(), 600, 400);
    grid->SetWndDivision(VWG::SmartWnd_Division_4, true);
    QVector<QPointer<VWG::QSmartPlayMgr>> old;
    for (int i = 0; i < 3; ++i) {
        old << grid->windowAt(1);
        grid->RecreatePlayWnd(1);
        EXPECT_NE(grid->windowAt(1), old.back().data());
        EXPECT_EQ(grid->windowAt(1)->GetPlayId(), 1);
        EXPECT_TRUE(grid->windowAt(1)->isVisible());
        EXPECT_TRUE(old.back()->isHidden());
        QTest::qWait(40);
    }
    EXPECT_EQ(grid->GetSmartWndVideoNum(), 4);
    EXPECT_TRUE(old[2]) << "not before its delay";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !old[0]; }, 5000));
    EXPECT_TRUE(old[2]) << "oldest first";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !old[1] && !old[2]; }, 5000));
    EXPECT_EQ(grid->pendingDeletions(), 0);
    grid->RecreatePlayWnd(42);  // no window carries it: nothing happens
    EXPECT_EQ(grid->pendingDeletions(), 0);
}

TEST(GridLifecycle, NoDeferredDeletionFiresAfterTheGridIsGone)
{
    ShortIntervals fast;
    auto grid = std::make_unique<VWG::QSmartWnd>();
    grid->SetWndDivision(VWG::SmartWnd_Division_4, false);
    QPointer<VWG::QSmartPlayMgr> replaced = grid->windowAt(2);
    grid->RecreatePlayWnd(2);
    grid->RecreatePlayWnd(2);
    grid.reset();
    EXPECT_FALSE(replaced) << "went with the grid";
    // Under the sanitizers a timer firing into the deleted grid is reported here.
    QTest::qWait(500);
}

TEST(GridLifecycle, SharedSelectionFrameIsForgottenWhenItsOwnerGoes)
{
    auto grid = std::make_unique<VWG::QSmartWnd>();
    gridtest::showAt(grid.get(), 600, 400);
    grid->SetWndDivision(VWG::SmartWnd_Division_4, true);
    ASSERT_TRUE(VWG::QSmartPlayMgr::selectionRegion());
    ASSERT_EQ(grid->EnableRangeSelect(3, true), 0);
    EXPECT_EQ(grid->EnableRangeSelect(9, true), -1);
    QSignalSpy range(grid.get(), &VWG::QSmartWnd::sgnRangeSelect);

    // A range drag with the frame.
    VWG::QSmartPlayMgr* window = grid->windowAt(3);
    const QPoint start = window->videoSurface()->geometry().topLeft() + QPoint(10, 10);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, start + QPoint(40, 30), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &move);
    EXPECT_TRUE(VWG::QSmartPlayMgr::selectionRegion()->isVisible());
    EXPECT_EQ(VWG::QSmartPlayMgr::selectionRegion()->size(), QSize(41, 31));
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(40, 30));
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range[0][1].toInt(), 10);
    EXPECT_EQ(range[0][3].toInt(), 50);

    // Replacing a window deletes the old one later, and with it the shared frame.
    VWG::SetSmartWndIntervalDivisor(1000);
    grid->RecreatePlayWnd(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->pendingDeletions() == 0; }, 5000));
    QTest::qWait(50);
    EXPECT_FALSE(VWG::QSmartPlayMgr::selectionRegion()) << "no dangling frame";
    VWG::SetSmartWndIntervalDivisor(1);
    // Range selection now does nothing, and nothing touches the deleted frame.
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QCoreApplication::sendEvent(window, &move);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(40, 30));
    EXPECT_EQ(range.count(), 1);
}

TEST(GridLifecycle, WaitingAnimationCyclesAndTimesOut)
{
    ShortIntervals fast;  // 300 ms ticks become 3 ms, the 30 s limit 100 ticks still
    auto grid = std::make_unique<VWG::QSmartWnd>();
    gridtest::showAt(grid.get(), 302, 240);
    grid->SetWndDivision(VWG::SmartWnd_Division_1, true);
    VWG::QSmartWndVideo* surface = grid->windowAt(0)->videoSurface();
    grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Opening);
    EXPECT_TRUE(surface->isWaiting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->isTimedOut(); }, 10000));
    EXPECT_GE(surface->tickCount(), 100);
    surface->repaint();
    EXPECT_TRUE(surface->shownIconPath().endsWith("/skin/video_refresh.png"));
    surface->StopWaiting();
    EXPECT_FALSE(surface->isTimedOut());
    surface->StartWating();
    surface->repaint();
    EXPECT_TRUE(surface->shownIconPath().endsWith("/skin/video_loading_1.png"));
}

TEST(GridLifecycle, PtzPressDirectionIsMeasuredFromTheSurfaceCentre)
{
    struct Case {
        int dx, dy, direction;
    };
    const Case cases[] = {{0, 0, 3},  {0, 10, 2},  {0, -10, 1}, {10, 0, 4},  {-10, 0, 3},
                          {10, 10, 8}, {-10, 10, 6}, {10, -10, 7}, {-10, -10, 5}, {100, 5, 4}, {5, 100, 2}};
    for (const Case& c : cases) EXPECT_EQ(VWG::QSmartPlayMgr::ClassifyDirection(c.dx, c.dy), c.direction) << c.dx << "," << c.dy;

    auto grid = std::make_unique<VWG::QSmartWnd>();
    gridtest::showAt(grid.get(), 402, 302);
    grid->SetWndDivision(VWG::SmartWnd_Division_1, true);
    grid->SetPtzEnable(0, true);
    QSignalSpy ptz(grid.get(), &VWG::QSmartWnd::sgnPtzClick);
    VWG::QSmartPlayMgr* window = grid->windowAt(0);
    const QRect surface = window->videoSurface()->geometry();
    ASSERT_EQ(surface.top(), 35) << "the surface sits below the top band";
    // A press on the middle of the picture is the reference point itself.
    const QPoint middle = surface.topLeft() + QPoint(surface.width() / 2, surface.height() / 2);
    QTest::mousePress(window, Qt::LeftButton, {}, middle);
    QTest::mousePress(window, Qt::LeftButton, {}, middle + QPoint(0, 40));
    ASSERT_EQ(ptz.count(), 2);
    EXPECT_EQ(ptz[0][1].toInt(), 3);
    EXPECT_EQ(ptz[1][1].toInt(), 2);
}

}  // namespace
