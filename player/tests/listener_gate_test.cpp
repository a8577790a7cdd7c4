// The player's listener is called with no lock held: a listener may release
// its player from a callback, and a removal from another thread still waits
// for the call in progress, so a removed listener is never called again.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "KQPlayer/Camera.h"
#include "KQPlayer/ListenerGate.h"
#include "KQPlayer/PlayerManager.h"
#include "PlayerTestSupport.h"

using namespace Velkor::KQCommon;
using namespace playertest;
using Velkor::Memory::TSharedPtr;

namespace {


class FailingPlayer : public TestLivePlayer {
public:
    int play() override { return -1; }
};

// Told that its play failed, the listener lets its player go: it removes
// itself and drops the last reference but the task's.
class ReleasingListener : public EventLog {
public:
    TSharedPtr<IPlayer> player;
    void onPlayerResult(std::string id, int code, int source) override {
        EventLog::onPlayerResult(id, code, source);
        player->setListener(nullptr);
        player = TSharedPtr<IPlayer>();
    }
};

}  // namespace

TEST(PlayerListener, AListenerReleasesItsPlayerFromAFailedTasksReport) {
    ReleasingListener listener;
    auto* failing = new FailingPlayer;
    failing->setCamera(new CDirectRTCamera);
    failing->setListener(&listener);
    listener.player = TSharedPtr<IPlayer>(failing);
    auto* task = new PlayTask;
    task->bind(listener.player, "release", nullptr, true);
    ASSERT_TRUE(endsInTime([task] {
        task->execute();
        delete task;
    })) << "the report held the listener lock that the release takes";
    EXPECT_EQ(listener.count("result"), 1u);
}

TEST(PlayerListener, ARemovalWaitsForACallOnAnotherThreadOnly) {
    ListenerGate gate;
    EventLog first;
    gate.set(&first);
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    std::thread caller([&] {
        gate.call([&](IPlayerListener&) {
            entered.set_value();
            released.wait();
        });
    });
    entered.get_future().wait();
    std::atomic<bool> removed{false};
    std::thread remover([&] {
        gate.set(nullptr);
        removed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(removed) << "the removal returned while the old listener was still being called";
    release.set_value();
    remover.join();
    caller.join();
    EXPECT_TRUE(removed);
    EXPECT_FALSE(gate.call([](IPlayerListener&) { ADD_FAILURE() << "a removed listener was called"; }));

    // From inside a call the listener replaces itself at once; two calls on
    // two threads that each remove the listener both return.
    gate.set(&first);
    EXPECT_TRUE(endsInTime([&] { gate.call([&](IPlayerListener&) { gate.set(nullptr); }); }));
    gate.set(&first);
    std::promise<void> bothIn[2];
    std::shared_future<void> both[2] = {bothIn[0].get_future().share(), bothIn[1].get_future().share()};
    EXPECT_TRUE(endsInTime([&] {
        std::thread calls[2];
        for (int i = 0; i < 2; ++i)
            calls[i] = std::thread([&, i] {
                gate.call([&](IPlayerListener&) {
                    bothIn[i].set_value();
                    both[1 - i].wait();
                    gate.set(nullptr);
                });
            });
        for (std::thread& t : calls)
            t.join();
    }));
    EXPECT_EQ(gate.get(), nullptr);
}

namespace {

// A live player whose picture reports the test raises itself, as the play
// engine's render thread raises them.
class PictureReportingPlayer : public TestLivePlayer {
public:
    using Player::onPlaySdkTime;
};

void bind(PictureReportingPlayer& player, IPlayerListener& listener) {
    auto* camera = new CRTSPCamera;
    camera->context = "live";
    player.setCamera(camera);
    player.setListener(&listener);
}

std::string order(EventLog& log) {
    std::string names;
    for (const Event& event : log.events())
        names += (names.empty() ? "" : ",") + event.name;
    return names;
}

// Holds the first picture's report until the end of the stream has been
// told, or a generous while has passed.
class HoldingFirstPicture : public EventLog {
public:
    std::promise<void> entered;
    void onPlayBegan(std::string id) override {
        EventLog::onPlayBegan(id);
        entered.set_value();
        waitForCount("finished", 1, 1);
    }
};

// Lets its player go when it is told that play began.
class LeavingAtFirstPicture : public EventLog {
public:
    IPlayer* player = nullptr;
    void onPlayBegan(std::string id) override {
        EventLog::onPlayBegan(id);
        player->setListener(nullptr);
    }
};

}  // namespace

// The end of the stream, told from another thread while the first picture
// is being reported, comes after that report and no picture follows it.
TEST(PlayerListener, TheEndIsToldAfterAPictureReportUnderWayAndNoPictureAfterIt) {
    HoldingFirstPicture listener;
    PictureReportingPlayer player;
    bind(player, listener);
    std::thread render([&] { player.onPlaySdkTime(100); });
    listener.entered.get_future().wait();
    std::thread end([&] { player.notifyStreamDataEnd(); });
    render.join();
    end.join();
    player.onPlaySdkTime(101);
    EXPECT_EQ(order(listener), "began,time,finished");
    player.setListener(nullptr);
}

// A listener that removes itself while told that play began is not told
// the picture's time after it.
TEST(PlayerListener, AListenerRemovedWhenPlayBeganIsNotToldThePicturesTime) {
    LeavingAtFirstPicture listener;
    PictureReportingPlayer player;
    listener.player = &player;
    bind(player, listener);
    player.onPlaySdkTime(100);
    EXPECT_EQ(order(listener), "began");
}

// A callback that removes its listener while a third thread's call holds
// that removal up goes on after its own removal returned. A removal made
// outside any callback waits for it too: once it returned, its caller may
// free the listener. Repeated, as the two removals are let go at once.
TEST(PlayerListener, ARemovalWaitsForACallbackThatIsRemovingItsListenerToo) {
    for (int round = 0; round < 20; ++round) {
        ListenerGate gate;
        EventLog listener;
        gate.set(&listener);
        std::promise<void> holderIn, holderGo, removerIn;
        std::shared_future<void> go = holderGo.get_future().share();
        std::thread holder([&] {
            gate.call([&](IPlayerListener&) {
                holderIn.set_value();
                go.wait();
            });
        });
        holderIn.get_future().wait();
        std::atomic<bool> callbackDone{false}, removed{false};
        std::thread leaving([&] {
            gate.call([&](IPlayerListener&) {
                removerIn.set_value();
                gate.set(nullptr);
                // Still in the old listener's callback.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                callbackDone = true;
            });
        });
        removerIn.get_future().wait();
        std::thread owner([&] {
            gate.set(nullptr);
            removed = true;
            EXPECT_TRUE(callbackDone) << "round " << round << ": the removal returned inside a callback";
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(removed) << "the removal returned while another call was under way";
        holderGo.set_value();
        holder.join();
        leaving.join();
        owner.join();
        if (HasFailure())
            break;
    }
}
