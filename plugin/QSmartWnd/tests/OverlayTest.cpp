// The overlays of a play window: bit rate and recording time of the status
// bar, the toast mapped on screen, the centre toast's talk rules, the buttons'
// requests and the context menu's entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "GridTestSupport.h"
#include "QSmartPlayMgr.h"
#include "QSmartWnd.h"
#include "SmartWndIntervals.h"
#include "Ticker.h"
#include "qButtons.h"
#include "qCustomMenu.h"
#include "qLabels.h"
#include "qSuspendCenterToast.h"
#include "qSuspendToolStrip.h"
#include "qToast.h"
#include "qTopToolbar.h"

namespace {

struct PlayWindow {
    PlayWindow()
    {
        grid = std::make_unique<VWG::QSmartWnd>();
        gridtest::showAt(grid.get(), 402, 302);
        grid->SetWndDivision(VWG::SmartWnd_Division_1, true);
        window = grid->windowAt(0);
        bar = window->topToolbar();
    }
    std::unique_ptr<VWG::QSmartWnd> grid;
    VWG::QSmartPlayMgr* window;
    qTopToolbar* bar;
};

// Counts the times a widget is put on screen.
struct ShowCounter : QObject {
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        shows += event->type() == QEvent::Show;
        return false;
    }
};

// The bottom strip is a pop-up window: put on screen for a moment, it grabs
// the pointer, swallows the next click and leaves its picture over the video.
TEST(Overlays, PlacingTheBottomStripNeverPutsItOnScreen)
{
    PlayWindow w;
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Playing);
    gridtest::settle(100);
    ShowCounter counter;
    w.window->toolStrip()->installEventFilter(&counter);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w.window, &enter);
    QTest::mouseDClick(w.window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mouseDClick(w.window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    gridtest::settle(100);
    EXPECT_EQ(counter.shows, 0);
    EXPECT_FALSE(w.window->toolStrip()->isVisible());
    EXPECT_EQ(w.window->toolStrip()->geometry().size(), QSize(w.window->width(), 35));
}

TEST(Overlays, BitRateIsTheAverageOfTheLastFourSeconds)
{
    PlayWindow w;
    w.bar->startCalculateStreamSpeed();
    const char* expected[] = {"100KB/s", "200KB/s", "300KB/s", "400KB/s"};
    for (const char* text : expected) {
        w.grid->RefreshReceivedDataLen(0, 409600);
        w.bar->refreshBitRate();
        EXPECT_EQ(w.bar->bitRateLabel()->text(), text);
    }
    w.bar->refreshBitRate();  // a second without data
    EXPECT_EQ(w.bar->bitRateLabel()->text(), "0KB/s");
    w.grid->StopCalculateStreamSpeed(0);
    EXPECT_EQ(w.bar->bitRateLabel()->text(), "0KB/s");
}

TEST(Overlays, RecordingTimeCountsHoursMinutesSeconds)
{
    PlayWindow w;
    w.grid->ShowRecordCount(0);
    EXPECT_EQ(w.bar->recordTimeLabel()->text(), "00:00:00");
    for (int i = 0; i < 60; ++i) w.bar->refreshRecordTime();
    EXPECT_EQ(w.bar->recordTimeLabel()->text(), "00:01:00");
    w.grid->ShowRecordCount(0);  // a second start while running is ignored
    EXPECT_EQ(w.bar->recordTimeLabel()->text(), "00:01:00");
    for (int i = 60; i < 3600; ++i) w.bar->refreshRecordTime();
    EXPECT_EQ(w.bar->recordTimeLabel()->text(), "01:00:00");
    w.grid->StopRecordCount(0);
    EXPECT_EQ(w.bar->recordTimeLabel()->text(), "00:00:00");
}

TEST(Overlays, StatusBarGeometryOnAFourHundredPixelWindow)
{
    PlayWindow w;
    ASSERT_EQ(w.window->width(), 400);
    w.grid->notifyWinStreamState(0, VWG::SmartWnd_Stream_Playing);
    gridtest::settle();
    w.bar->adjustSize(w.window);
    EXPECT_EQ(w.bar->closeButton()->x(), 365);
    w.grid->setDeviceName(0, "front door");
    EXPECT_EQ(w.bar->ticker()->width(), 148);
    w.bar->showTalkStatus();
    w.bar->refreshTalkMark();
    w.bar->refreshTalkMark();  // phase 1
    EXPECT_EQ(w.bar->talkMark()->x(), 165);
    // A failed stream keeps its band; idle and locked windows have none.
    const std::pair<VWG::SmartWnd_Stream_State, bool> panelShown[] = {
        {VWG::SmartWnd_Stream_PlayFailed, true}, {VWG::SmartWnd_Stream_PlaybackFailed, true},
        {VWG::SmartWnd_Stream_Idle, false},      {VWG::SmartWnd_Stream_Locked, false},
        {VWG::SmartWnd_Stream_Opening, true},
    };
    for (const auto& [state, shown] : panelShown) {
        w.bar->changeStreamState(state);
        w.bar->refreshlayout(QPoint());
        EXPECT_EQ(shown, !w.bar->panel()->isHidden()) << state;
    }
}

TEST(Overlays, SnapshotNoticeIsABoxOverItsWindowUntilItsTimeIsUp)
{
    PlayWindow w;
    w.grid->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 5000));
    gridtest::settle();
    const QRect window(w.window->mapToGlobal(QPoint(0, 0)), w.window->size());
    const QVector<QPoint> points{window.center(), window.topLeft() + QPoint(10, 50),
                                window.bottomRight() - QPoint(10, 10)};
    const QVector<QColor> before = gridtest::screenPixels(points);

    w.grid->notifySnapResult(0, true);
    qToast* toast = w.window->centerToast()->toast();
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast->isVisible(); }, 5000));
    EXPECT_EQ(toast->text(), "Successfully snapshot");
    gridtest::settle();
    // Xvfb runs no compositing manager: the toast is an opaque box of its
    // panel's size in the middle of its window, and the rest of the window
    // stays as it was.
    EXPECT_FALSE(toast->isTranslucent());
    EXPECT_EQ(gridtest::mapState(toast), "IsViewable");
    EXPECT_EQ(toast->size(), toast->panel()->size());
    EXPECT_TRUE(window.contains(toast->geometry().adjusted(-1, -1, 1, 1)))
        << ::testing::PrintToString(toast->geometry());
    EXPECT_TRUE(toast->geometry().contains(window.center()));
    const QVector<QColor> during = gridtest::screenPixels(points);
    EXPECT_EQ(during[1], before[1]);
    EXPECT_EQ(during[2], before[2]);

    // After its 2 s the toast leaves the screen and the window shows its own pixels again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast->isClosed(); }, 5000));
    gridtest::settle();
    EXPECT_EQ(gridtest::mapState(toast), "IsUnMapped");
    EXPECT_EQ(gridtest::screenPixels(points), before);
}

// A talk notice is a pop-up over the grid for 2 s: the click that closes it
// still reaches the window beside the grid it was meant for, whether its
// release comes at once (while the notice still holds the pointer) or later.
TEST(Overlays, TheClickThatClosesATalkNoticeReachesTheWindowBesideTheGrid)
{
    PlayWindow w;
    QPushButton button("page");
    button.setGeometry(500, 0, 120, 60);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button, 10000));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    const QPoint at = button.mapToGlobal(QPoint(60, 30));
    for (const QString& click : {QString("click 1"), QString("mousedown 1 sleep 0.3 mouseup 1")}) {
        w.grid->refreshWinTalkState(0, 4);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.grid->isGuideViewShow() && QApplication::activePopupWidget(); },
                                    5000));
        gridtest::settle();
        const int before = clicks;
        gridtest::xdotoolDetached(QStringList{"mousemove", "0", "0", "mousemove", "--sync", QString::number(at.x()),
                                              QString::number(at.y())} +
                                  click.split(' '));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.grid->isGuideViewShow() && clicks == before + 1; }, 5000))
            << click.toStdString();
        EXPECT_FALSE(button.isDown()) << click.toStdString();
    }
}

TEST(Overlays, TalkEndDoesNotReplaceATalkFailure)
{
    VWG::SetSmartWndIntervalDivisor(10);
    PlayWindow w;
    qToast* toast = w.window->centerToast()->toast();
    w.grid->refreshWinTalkState(0, 1);
    gridtest::settle(50);
    EXPECT_EQ(toast->text(), "Failed to talk");
    w.grid->refreshWinTalkState(0, 6);
    gridtest::settle(50);
    EXPECT_EQ(toast->text(), "Failed to talk");

    // A talk request, then talking within the first tick: "Enable Talk" a second later.
    w.grid->refreshWinTalkState(0, 0);
    gridtest::settle(5);
    w.grid->refreshWinTalkState(0, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast->text() == "Enable Talk"; }, 5000));
    VWG::SetSmartWndIntervalDivisor(1);
}

TEST(Overlays, LockedStreamOffersUnlockAndItsClickOnlyUnlocks)
{
    PlayWindow w;
    QSignalSpy unlock(w.grid.get(), &VWG::QSmartWnd::sgnUnlock);
    QSignalSpy replay(w.grid.get(), &VWG::QSmartWnd::sgnReplay);
    qSuspendCenterToast* centre = w.window->centerToast();
    centre->slotRefreshStreamState(VWG::SmartWnd_Stream_Locked);
    EXPECT_EQ(centre->toast()->text(), "Click to unlock");
    EXPECT_EQ(centre->toast()->buttonType(), TOAST_BTN_UNLOCK);
    QTest::mouseRelease(centre->toast()->button(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return unlock.count() == 1; }, 5000));
    EXPECT_EQ(replay.count(), 0);
    EXPECT_FALSE(centre->isToastClosed()) << "the unlock toast stays";
}

TEST(Overlays, ButtonsAskForTheOppositeStateOnPress)
{
    QWidget parent;
    qAudioBtn audio(&parent, 5);
    QSignalSpy audioSpy(&audio, &qAudioBtn::sgnOpenAudio);
    audio.refresAudioOpenFlag(true);
    QTest::mousePress(&audio, Qt::RightButton);
    ASSERT_EQ(audioSpy.count(), 1);
    EXPECT_EQ(audioSpy[0][0].toInt(), 5);
    EXPECT_FALSE(audioSpy[0][1].toBool());
    EXPECT_EQ(audio.toolTip(), "Disable Audio");
    EXPECT_EQ(audio.size(), QSize(23, 23)) << "sized to the pressed picture of the on face";

    qStreamTypeSwitchBtn stream(&parent, 2);
    QSignalSpy streamSpy(&stream, &qStreamTypeSwitchBtn::sgnChangeStreamType);
    EXPECT_TRUE(stream.toolTip().isEmpty());
    QTest::mousePress(&stream, Qt::LeftButton);
    ASSERT_EQ(streamSpy.count(), 1);
    EXPECT_EQ(streamSpy[0][1].toInt(), 3);
    EXPECT_EQ(stream.size(), QSize(26, 26)) << "the HD pressed picture";
    stream.refreshStreamType(1);
    QTest::mousePress(&stream, Qt::LeftButton);
    EXPECT_EQ(streamSpy.count(), 1) << "no request for an unknown stream type";

    qCloseBtn close(&parent, 1);
    QSignalSpy closeSpy(&close, &qCloseBtn::sgnCloseWinVideo);
    QTest::mousePress(&close, Qt::LeftButton);
    EXPECT_EQ(closeSpy.count(), 0);
    QTest::mouseRelease(&close, Qt::MiddleButton);
    EXPECT_EQ(closeSpy.count(), 1);

    qPtzControlBtn ptz(&parent, 0);
    ptz.setPtzAbility(false);
    ptz.refreshPtzOpenFlag(true);
    EXPECT_EQ(ptz.toolTip(), "Open PTZ") << "ignored without the ability";
}

// Opens a menu, lets `inspect` look at its entries, then closes it.
void openAndInspect(const std::function<void()>& open, const std::function<void(QMenu*)>& inspect, qCustomMenu& menu)
{
    QTimer::singleShot(200, [&] {
        inspect(menu.mainMenu());
        menu.mainMenu()->close();
    });
    open();
}

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text || (action->menu() && action->menu()->title() == text)) return action;
    return nullptr;
}

TEST(Overlays, MenuEntriesFollowTheWindowState)
{
    qCustomMenu menu;
    // A window without video: only Window Top and Close All.
    openAndInspect([&] { menu.showRealtimeMenu(); },
                   [](QMenu* m) {
                       for (QAction* action : m->actions()) {
                           const bool allowed = action->text() == "Window Top" || action->text() == "Close All";
                           EXPECT_EQ(action->isEnabled(), allowed) << action->text().toStdString();
                       }
                   },
                   menu);

    menu.setWinMode(true);
    menu.setDivision(6);
    openAndInspect([&] { menu.showSuspendMenu(false, true); },
                   [](QMenu* m) {
                       EXPECT_EQ(m->actions().first()->text(), "Exit Tour");
                       QAction* split = entry(m, "Split");
                       ASSERT_TRUE(split);
                       EXPECT_FALSE(split->isEnabled());
                       const QList<QAction*> splits = split->menu()->actions();
                       ASSERT_EQ(splits.size(), 4);
                       EXPECT_TRUE(splits[3]->isChecked()) << "division 6 checks the entry for 16";
                       EXPECT_FALSE(splits[0]->isCheckable());
                   },
                   menu);

    QSignalSpy scale(&menu, &qCustomMenu::sgnSwitchScale);
    QSignalSpy stream(&menu, &qCustomMenu::sgnSwitchStreamType);
    menu.setStreamOpenFlag(true);
    menu.setStreamType(2);
    menu.setScaleType(VWG::SmartWnd_Scale_Full);
    menu.setDeviceAbility(true, false, true);
    openAndInspect([&] { menu.showSuspendMenu(true, false); },
                   [](QMenu* m) {
                       EXPECT_EQ(m->actions().first()->text(), "Exit Full Screen");
                       EXPECT_TRUE(entry(m, "Split")->isEnabled());
                       EXPECT_FALSE(entry(m, "Enable Talk")->isEnabled());
                       QAction* hd = entry(entry(m, "Stream")->menu(), "HD");
                       EXPECT_TRUE(hd->isChecked());
                       entry(m, "Original Scale")->trigger();
                       hd->trigger();
                   },
                   menu);
    ASSERT_EQ(scale.count(), 1);
    EXPECT_EQ(scale[0][0].value<VWG::SmartWnd_Scale_e>(), VWG::SmartWnd_Scale_Original);
    ASSERT_EQ(stream.count(), 1);
    EXPECT_EQ(stream[0][0].toInt(), 3);
}

TEST(Overlays, TickerCutsWithAnEllipsisAndKeepsTheWholeTextAsTip)
{
    Ticker ticker;
    ticker.show();  // resizes reach a shown widget
    const QString text = "A rather long device name";
    const int whole = ticker.fontMetrics().horizontalAdvance(text);
    ticker.resize(whole + 3, 16);
    ticker.setText(text);
    EXPECT_EQ(ticker.text(), text);
    EXPECT_TRUE(ticker.toolTip().isEmpty());
    ticker.resize(whole + 2, 16);
    EXPECT_EQ(ticker.toolTip(), text) << "short of the 3 spare pixels the tip shows the whole text";
    ticker.resize(whole / 2, 16);
    EXPECT_TRUE(ticker.text().endsWith(QChar(0x2026))) << ticker.text().toStdString();
    EXPECT_EQ(ticker.sizeHint().width(), ticker.fontMetrics().horizontalAdvance(ticker.text()));
    EXPECT_EQ(ticker.toolTip(), text);
    ticker.startRunning();
    ticker.startRunning();
    EXPECT_TRUE(ticker.isRunning());
    ticker.stopRunning();
    EXPECT_FALSE(ticker.isRunning());
    EXPECT_EQ(ticker.offset(), 0);
}

}  // namespace
