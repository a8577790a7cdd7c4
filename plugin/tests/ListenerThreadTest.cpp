// The cloud SDK calls the window manager's listener on its own threads: each
// call must reach the page as the right widget signal with the right values,
// delivered to receivers on the main thread. The player results also move the
// window's stream state by the grid's play type. A click reports the
// window's state as the page numbers it.
#include "PluginTestSupport.h"
#include "QSmartWnd.h"
#include "strovin.h"
#include "videowindowmanager.h"

#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using plugintest::WaitFor;
using namespace VWG;

namespace {

// Counts deliveries and notes the thread of the last one.
class DeliveryRecorder : public QObject {
    Q_OBJECT
public:
    // The slot writes this on the receiver's thread and the test reads it there too, so it needs
    // no lock as long as delivery is queued.
    int count = 0;
    // Stays null until the first delivery, so a signal that never arrives also fails the
    // comparison with the main thread.
    QThread* thread = nullptr;
public slots:
    // Qt lets a slot take fewer arguments than the signal, so this one slot fits each signature in
    // the tables.
    void hit() {
        ++count;
        thread = QThread::currentThread();
    }
};

// The signal is kept as SIGNAL() text, so one table can mix signals of different signatures. The
// expected list is compared whole, so the number and order of the values count too.
struct ListenerRow {
    const char* name;
    std::function<void(VideoWindowManager&)> call;
    const char* signal;
    QList<QVariant> expected;
};

// Makes the call on a thread of its own, as the cloud SDK does, and checks
// the widget signal's values and that a main-thread receiver gets it there.
void ExpectDelivered(strovin& widget, const ListenerRow& row) {
    SCOPED_TRACE(row.name);
    // Spy and recorder are connected before the thread starts, otherwise a signal sent at once
    // would be missed.
    QSignalSpy spy(&widget, row.signal);
    // Made here, the recorder belongs to the test's thread. With the default connection type, Qt
    // queues a signal emitted on another thread to it.
    DeliveryRecorder recorder;
    QObject::connect(&widget, row.signal, &recorder, SLOT(hit()));
    std::thread sdkThread([&] { row.call(*widget.windowManager()); });
    // Joining before any event is processed also means the listener call must return without the
    // main thread's help; one that waited for the main thread would hang here. After the join the
    // captured references are no longer used.
    sdkThread.join();
    // A failure leaves only this function, so the caller goes on with its next row.
    ASSERT_TRUE(WaitFor(spy));
    // The spy can hold the signal before the recorder's queued call has run, so events are
    // processed for up to 50 more rounds.
    for (int i = 0; i < 50 && recorder.count == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(row.expected, spy.front());
    // Exactly one: a second delivery during those rounds would be a failure.
    EXPECT_EQ(1, recorder.count);
    EXPECT_EQ(QCoreApplication::instance()->thread(), recorder.thread);
}

// Each row sets the grid's play type, makes one onPlayerResult call, and checks both the signal's
// values and the window's stream state. In the first row live play with type 0 and code 1 gives
// PlayFailed and the signal values 0, 1, 1.
TEST(ListenerThreads, PlayerResultsByPlayType) {
    // Marks the rows whose result must leave the window at Opening, the state set before each
    // call.
    constexpr int kUnchanged = -1;
    struct Row {
        SmartWnd_Play_Type play;
        int type, code;
        int state;  // the window's stream state afterwards
        int reportedCode, reportedType;
    };
    // The reported type depends on the play type: type 0 goes out as 1 for live play but as 2 for
    // both record kinds. Type 5 with code -1 goes out as 1, 1 for live, 1, 2 for a device record
    // and 0, 7 for a cloud record, while a local file keeps -1 with type 0.
    const Row rows[] = {
        {SmartWnd_Play_Live, 0, 1, SmartWnd_Stream_PlayFailed, 1, 1},
        {SmartWnd_Play_DeviceRecord, 0, 3, SmartWnd_Stream_PlayFailed, 3, 2},
        {SmartWnd_Play_Live, 0, 99, SmartWnd_Stream_Code99, 99, 1},
        {SmartWnd_Play_Live, 0, 7, SmartWnd_Stream_Locked, 7, 1},
        {SmartWnd_Play_CloudRecord, 0, 5, kUnchanged, 5, 2},
        {SmartWnd_Play_CloudRecord, 1, 0, SmartWnd_Stream_PlaybackFailed, 0, 7},
        {SmartWnd_Play_CloudRecord, 1, 4, SmartWnd_Stream_PlaybackFailed, 4, 7},
        {SmartWnd_Play_CloudRecord, 1, 11, SmartWnd_Stream_Locked, 11, 7},
        {SmartWnd_Play_CloudRecord, 1, 2, kUnchanged, 2, 7},
        {SmartWnd_Play_Live, 2, -1, kUnchanged, 0, 0},
        {SmartWnd_Play_Live, 2, 9, kUnchanged, 1, 0},
        {SmartWnd_Play_Live, 3, -2, SmartWnd_Stream_PlayFailed, 1, 3},
        {SmartWnd_Play_DeviceRecord, 3, -1, SmartWnd_Stream_PlayFailed, 0, 4},
        {SmartWnd_Play_Live, 3, 6, kUnchanged, 6, 3},
        {SmartWnd_Play_Live, 5, -1, SmartWnd_Stream_PlayFailed, 1, 1},
        {SmartWnd_Play_DeviceRecord, 5, -1, SmartWnd_Stream_PlayFailed, 1, 2},
        {SmartWnd_Play_CloudRecord, 5, -1, SmartWnd_Stream_PlaybackFailed, 0, 7},
        {SmartWnd_Play_LocalFile, 5, -1, kUnchanged, -1, 0},
        {SmartWnd_Play_Live, 5, 3, kUnchanged, 3, 0},
        {SmartWnd_Play_Live, 4, 3, kUnchanged, 3, 0},
        {SmartWnd_Play_Live, -1, 3, kUnchanged, 3, 0},
        {SmartWnd_Play_Live, 6, 3, kUnchanged, 3, 0},
    };
    strovin widget;
    widget.resize(320, 240);
    widget.show();
    for (const Row& row : rows) {
        const std::string name = "play " + std::to_string(row.play) + " type " + std::to_string(row.type) +
                                 " code " + std::to_string(row.code);
        // The play type has to be in place before the call, because it decides how the result is
        // read.
        widget.grid()->setPlayType(row.play);
        // One widget serves all rows, so the state is put back to Opening each time; otherwise an
        // earlier row's failure could pass for this row's result.
        widget.grid()->notifyWinStreamState(0, SmartWnd_Stream_Opening);
        // The listener takes the code before the type, the reverse of the row's order.
        ExpectDelivered(widget, {name.c_str(),
                                 [&](VideoWindowManager& m) { m.onPlayerResult(0, row.code, row.type); },
                                 SIGNAL(NotifyPlayResult(int, int, int)),
                                 {0, row.reportedCode, row.reportedType}});
        EXPECT_EQ(row.state == kUnchanged ? SmartWnd_Stream_Opening : row.state,
                  widget.grid()->getWinStreamState(0))
            << name;
    }
}

TEST(ListenerThreads, OtherEventsReachThePage) {
    // The three onDownloadState rows belong together: -1 with 5 is reported as 0, -1 with 1 stays
    // -1, and 7 with 5 stays 7. The play time is passed as a long and must arrive as the same int.
    const ListenerRow rows[] = {
        {"finished", [](VideoWindowManager& m) { m.onPlayFinished(0); }, SIGNAL(NotifyPlayFinished(int)), {0}},
        {"record stop", [](VideoWindowManager& m) { m.onRecordStop(0, 5); },
         SIGNAL(NotifyRecordStopped(int, int)), {0, 5}},
        {"play time", [](VideoWindowManager& m) { m.onPlayerTime(0, 1700000000L); },
         SIGNAL(CurPlaybackTime(int, int)), {0, 1700000000}},
        {"file time", [](VideoWindowManager& m) { m.onFileTime(0, 100, 200); },
         SIGNAL(NotifyFileTime(int, int, int)), {0, 100, 200}},
        {"bad file", [](VideoWindowManager& m) { m.onBadFile(0); }, SIGNAL(NotifyBadFile(int)), {0}},
        {"download data", [](VideoWindowManager& m) { m.onDownloadReceiveData(3, 4096); },
         SIGNAL(NotifyReceiveData(int, int)), {3, 4096}},
        {"download ended", [](VideoWindowManager& m) { m.onDownloadState(2, -1, 5); },
         SIGNAL(NotifyDownloadResult(int, int)), {2, 0}},
        {"download failed", [](VideoWindowManager& m) { m.onDownloadState(2, -1, 1); },
         SIGNAL(NotifyDownloadResult(int, int)), {2, -1}},
        {"download code", [](VideoWindowManager& m) { m.onDownloadState(2, 7, 5); },
         SIGNAL(NotifyDownloadResult(int, int)), {2, 7}},
    // Last: a finished play leaves the window idle again.
        {"first frame", [](VideoWindowManager& m) { m.onPlayBegan(0); }, SIGNAL(NotifyPlayFirstFrame(int)), {0}},
    };
    // The rows share this widget and run in table order, so what one call does to window 0 is
    // still there for the next.
    strovin widget;
    widget.resize(320, 240);
    widget.show();
    for (const ListenerRow& row : rows)
        ExpectDelivered(widget, row);
    EXPECT_EQ(SmartWnd_Stream_Playing, widget.grid()->getWinStreamState(0)) << "a first frame shows the window playing";
}

// A click reports the window with the page's state of its stream.
TEST(ListenerThreads, ClickReportsTheWindowState) {
    // Pairs of the grid's stream state and the page's number for it. Several states share a
    // number: Playing and AsPlaying are both 2, and the two failures, Locked and Code99 are all 3.
    const int rows[][2] = {{SmartWnd_Stream_Opening, 1},        {SmartWnd_Stream_Playing, 2},
                           {SmartWnd_Stream_PlayFailed, 3},     {SmartWnd_Stream_AsPlaying, 2},
                           {SmartWnd_Stream_PlaybackFailed, 3}, {SmartWnd_Stream_Idle, 0},
                           {SmartWnd_Stream_Locked, 3},         {SmartWnd_Stream_Code99, 3}};
    strovin widget;
    widget.resize(320, 240);
    widget.show();
    QSignalSpy reports(&widget, &strovin::NotifyWndNum);
    for (const auto& row : rows) {
        // Without this the earlier rows' reports would still be counted, and front() would return
        // the first of them.
        reports.clear();
        widget.grid()->notifyWinStreamState(0, SmartWnd_Stream_State(row[0]));
        // Emits the grid's own click signal for window 0, so no mouse input is needed. The count
        // is read straight afterwards with no event processing, so the report must come during the
        // emit.
        emit widget.grid()->sgnClick(0, 10, 10);
        ASSERT_EQ(1, reports.count()) << "stream state " << row[0];
        EXPECT_EQ((QList<QVariant>{0, row[1]}), reports.front()) << "stream state " << row[0];
    }
}

}  // namespace

#include "ListenerThreadTest.moc"
