// What a window shows for its stream state, read from the screen; clicks on
// the shown icon; the full-screen hint and Escape; translated texts; and the
// OpenGL layer drawing into the handle the grid hands out.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "GridTestSupport.h"
#include "QSmartPlayMgr.h"
#include "QSmartWnd.h"
#include "QSmartWndVideo.h"
#include "Ticker.h"
#include "gl/GLViewContext.h"
#include "qGuideView.h"
#include "qLabels.h"
#include "qTopToolbar.h"

using VWG::QSmartWnd;

namespace {

// One window whose surface is `surfaceWidth` wide (division 1: window = grid - 2).
struct OneWindow {
    explicit OneWindow(int surfaceWidth, int height = 400)
    {
        grid = std::make_unique<QSmartWnd>();
        gridtest::showAt(grid.get(), surfaceWidth + 2, height);
        grid->SetWndDivision(VWG::SmartWnd_Division_1, true);
        gridtest::settle();
    }
    VWG::QSmartWndVideo* surface() const { return grid->windowAt(0)->videoSurface(); }
    QPoint iconCentre() const { return surface()->mapToGlobal(surface()->iconRect().center()); }
    std::unique_ptr<QSmartWnd> grid;
};

struct StateCase {
    VWG::SmartWnd_Stream_State state;
    const char* wideIcon;    // surface 251 wide
    const char* narrowIcon;  // surface 250 wide
    const char* signal;      // raised by a click on the icon, or null
};

const StateCase kStates[] = {
    {VWG::SmartWnd_Stream_Opening, "video_loading_1.png", "video_loading_1.png", nullptr},
    {VWG::SmartWnd_Stream_PlayFailed, "video_refresh.png", "video_refresh_n.png", "sgnReplay"},
    {VWG::SmartWnd_Stream_PlaybackFailed, "video_refresh.png", "video_refresh_n.png", "sgnReplay"},
    {VWG::SmartWnd_Stream_Idle, nullptr, nullptr, nullptr},
    {VWG::SmartWnd_Stream_Locked, "video_icon_play_lock_h.png", "video_icon_play_lock_h.png", "sgnUnlock"},
};

TEST(SurfaceState, EachStatePaintsItsIconAndItsClickRaisesItsSignal)
{
    for (int width : {250, 251}) {
        for (const StateCase& c : kStates) {
            SCOPED_TRACE(QString("width %1 state %2").arg(width).arg(c.state).toStdString());
            OneWindow w(width);
            ASSERT_EQ(w.surface()->width(), width);
            QSignalSpy replay(w.grid.get(), &QSmartWnd::sgnReplay);
            QSignalSpy unlock(w.grid.get(), &QSmartWnd::sgnUnlock);
            w.grid->notifyWinStreamState(0, c.state);
            gridtest::settle();
            const char* icon = width == 250 ? c.narrowIcon : c.wideIcon;
            if (!icon) {
                EXPECT_TRUE(w.surface()->iconRect().isEmpty());
                // Idle: the logo of division 1 in the middle, no icon.
                const auto seen = gridtest::screenPixels({w.surface()->mapToGlobal(w.surface()->rect().center())});
                ASSERT_EQ(seen.size(), 1);
                EXPECT_EQ(seen[0].name().toStdString(), gridtest::skinColour("video_fengmian_logo_1.png").name().toStdString());
                continue;
            }
            ASSERT_FALSE(w.surface()->iconRect().isEmpty());
            const auto seen = gridtest::screenPixels({w.iconCentre()});
            ASSERT_EQ(seen.size(), 1);
            if (c.state == VWG::SmartWnd_Stream_Opening)  // the animation may have moved on
                EXPECT_TRUE(seen[0] == gridtest::skinColour("video_loading_1.png") ||
                            seen[0] == gridtest::skinColour("video_loading_2.png") ||
                            seen[0] == gridtest::skinColour("video_loading_3.png"))
                    << seen[0].name().toStdString();
            else
                EXPECT_EQ(seen[0].name().toStdString(), gridtest::skinColour(icon).name().toStdString());
            ASSERT_TRUE(gridtest::xdotool({"mousemove", QString::number(w.iconCentre().x()),
                                           QString::number(w.iconCentre().y()), "click", "1"}));
            gridtest::settle(500);
            EXPECT_EQ(replay.count(), c.signal && QByteArray(c.signal) == "sgnReplay" ? 1 : 0);
            EXPECT_EQ(unlock.count(), c.signal && QByteArray(c.signal) == "sgnUnlock" ? 1 : 0);
            if (replay.count()) {
                EXPECT_EQ(replay[0][0].toInt(), 0);
            }
        }
    }
}

TEST(SurfaceState, FailureAndLockShowTheirMessages)
{
    OneWindow w(400);
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_PlayFailed);
    EXPECT_EQ(w.grid->GetWndVideoText(0), "Failed to play, click refresh");
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Locked);
    EXPECT_EQ(w.grid->GetWndVideoText(0), "Click to unlock");
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Idle);
    EXPECT_EQ(w.grid->GetWndVideoText(0), "");
    w.grid->notifyWinPlayFinished(0);
    EXPECT_EQ(w.grid->GetWndVideoText(0), "Click replay");
    EXPECT_EQ(w.grid->getWinStreamState(0), VWG::SmartWnd_Stream_Idle);
}

// A replay of a failed stream that fails again never shows the window as
// loading: the notice and its refresh icon stay while it opens, and go with
// the first picture, a stop, or another device played in the window.
TEST(SurfaceState, AFailedStreamKeepsItsNoticeWhileItIsTriedAgain)
{
    OneWindow w(400);
    const QString failed = "Failed to play, click refresh";
    const auto opensAgainWithNotice = [&] {
        w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Opening);
        gridtest::settle();
        EXPECT_EQ(w.grid->getWinStreamState(0), VWG::SmartWnd_Stream_Opening);
        EXPECT_EQ(w.grid->GetWndVideoText(0), failed);
        const auto seen = gridtest::screenPixels({w.iconCentre()});
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].name().toStdString(), gridtest::skinColour("video_refresh.png").name().toStdString());
        // The band keeps the camera's name and reads no data.
        qTopToolbar* band = w.grid->windowAt(0)->topToolbar();
        EXPECT_TRUE(band->isVisible() && band->panel()->isVisible());
        EXPECT_EQ(band->ticker()->text(), "Gate");
        EXPECT_EQ(band->bitRateLabel()->text(), "0KB/s");
    };
    w.grid->SetDeviceInfo(0, "CAM1", "Gate", 0, 0, false);
    w.grid->setDeviceName(0, "Gate");
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Opening);
    EXPECT_EQ(w.grid->GetWndVideoText(0), "") << "a first opening shows no notice";
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_PlayFailed);
    opensAgainWithNotice();
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_PlayFailed);
    opensAgainWithNotice();
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Playing);
    EXPECT_EQ(w.grid->GetWndVideoText(0), "");
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Opening);
    EXPECT_EQ(w.grid->GetWndVideoText(0), "") << "a picture came between: an ordinary opening";

    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_PlayFailed);
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Idle);
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Opening);
    EXPECT_EQ(w.grid->GetWndVideoText(0), "") << "stopped in between";

    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_PlayFailed);
    w.grid->SetDeviceInfo(0, "CAM1", "Gate", 0, 0, false);
    opensAgainWithNotice();
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_PlayFailed);
    w.grid->SetDeviceInfo(0, "CAM2", "Yard", 0, 0, false);
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Opening);
    EXPECT_EQ(w.grid->GetWndVideoText(0), "") << "another device";
}

TEST(SurfaceState, FullScreenShowsTheEscapeHintAndEscapeLeavesIt)
{
    OneWindow w(600);
    QSignalSpy suspend(w.grid.get(), &QSmartWnd::sgnSwitchSuspendMode);
    ASSERT_EQ(w.grid->SetWndWinMode(VWG::SmartWnd_WinMode_FullScreen, true), 0);
    gridtest::settle(500);
    ASSERT_TRUE(w.grid->isGuideViewShow());
    EXPECT_EQ(w.grid->guideView()->label()->text(), "Click ESC key to exit full screen");
    EXPECT_EQ(gridtest::mapState(w.grid->guideView()), "IsViewable");
    ASSERT_TRUE(gridtest::xdotool({"key", "Escape"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return suspend.count() == 1; }, 10000));
    EXPECT_FALSE(suspend[0][0].toBool());
    EXPECT_TRUE(w.grid->isGuideViewShow()) << "the hint stays until its time is up";
    EXPECT_EQ(VWG::QSmartWnd::s_eWinMode, VWG::SmartWnd_WinMode_FullScreen) << "the host leaves the mode";

    // Normal mode hides the hint; Escape in another mode raises nothing.
    w.grid->SetWndWinMode(VWG::SmartWnd_WinMode_Normal, true);
    EXPECT_FALSE(w.grid->isGuideViewShow());
    w.grid->SwitchFromFullScreen();
    EXPECT_EQ(suspend.count(), 1);
}

TEST(SurfaceState, TextsFollowTheInstalledTranslation)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(STROVIN_TEST_QM))) << "lrelease did not build the test translation";
    QCoreApplication::installTranslator(&translator);
    OneWindow w(600);
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_PlayFailed);
    EXPECT_EQ(w.grid->GetWndVideoText(0), QString::fromUtf8("Lecture impossible, actualiser"));
    w.grid->SetWndWinMode(VWG::SmartWnd_WinMode_FullScreen, true);
    EXPECT_EQ(w.grid->guideView()->label()->text(), QString::fromUtf8("Échap pour quitter le plein écran"));
    w.grid->refreshWinTalkState(0, 4);
    EXPECT_EQ(w.grid->guideView()->label()->text(), QString::fromUtf8("Parler activé"));
    QCoreApplication::removeTranslator(&translator);
    w.grid->SetWndWinMode(VWG::SmartWnd_WinMode_Normal, true);
}

TEST(SurfaceState, OpenGLViewDrawsIntoTheHandedOutWindow)
{
    auto grid = std::make_unique<QSmartWnd>();
    grid->setBottomToolStripVisible(false);
    gridtest::showAt(grid.get(), 900, 600);
    grid->SetWndDivision(VWG::SmartWnd_Division_4, true);
    grid->notifyWinStreamState(3, VWG::SmartWnd_Stream_Playing);
    grid->SetWndUpdateEnabled(3, false);  // the player owns the surface now
    gridtest::settle();
    void* view = grid->GetWindowHwnd(3);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(grid->GetWindowHwnd(7), nullptr);

    const char* error = nullptr;
    std::unique_ptr<gl::GLViewContext> context;
    {
        gl::DriverAllocationScope driver;
        context = gl::GLViewContext::Create(view, &error);
        ASSERT_TRUE(context) << (error ? error : "");
        ASSERT_TRUE(context->MakeCurrent());
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        context->SwapBuffers();
        glFinish();
        context->ClearCurrent();
    }
    const QRect surface(grid->windowAt(3)->videoSurface()->mapToGlobal(QPoint(0, 0)),
                        grid->windowAt(3)->videoSurface()->size());
    const auto seen = gridtest::screenPixels({surface.center(), surface.topLeft(), grid->windowAt(0)->geometry().center()});
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].name().toStdString(), QColor(255, 0, 255).name().toStdString()) << "cell of play id 3";
    EXPECT_EQ(seen[1].name().toStdString(), QColor(255, 0, 255).name().toStdString());
    EXPECT_NE(seen[2].name().toStdString(), QColor(255, 0, 255).name().toStdString()) << "other cells keep their colour";
    gl::DriverAllocationScope driver;
    context.reset();
}

}  // namespace
