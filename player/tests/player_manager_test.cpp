// The player manager without a usable player, its status rules around the
// player's operations, and the window player manager's listener adapter.
#include <gtest/gtest.h>

#include <chrono>

#include "KQPlayer/PlayerManager.h"
#include "KQPlayer/WinPlayerManager.h"
#include "PlayerTestSupport.h"
#include "play/PlayApi.h"

using namespace Velkor::KQCommon;
using namespace playertest;

TEST(PlayerManager, WithoutAPlayerEveryOperationAnswersItsDefault) {
    // Unreadable text and an unknown class leave the manager empty.
    for (const char* text : {"{", "{\"className\":\"Nope\"}"}) {
        PlayerManager manager;
        manager.createPlayer(text);
        EXPECT_FALSE(manager.isPlayerExist()) << text;
        EXPECT_EQ(manager.play(), -1);
        EXPECT_EQ(manager.stop(), -1);
        EXPECT_EQ(manager.pause(), -1);
        EXPECT_EQ(manager.resume(), -1);
        EXPECT_EQ(manager.seek(3), -1);
        EXPECT_EQ(manager.getPlayerStatus(), 1);
        EXPECT_EQ(manager.getScale(), -1.0f);
        EXPECT_EQ(manager.getPlaySpeed(), -1.0f);
        EXPECT_EQ(manager.getCurTime(), -1);
        EXPECT_EQ(manager.snapPic("/tmp/x.jpg"), -1);
        EXPECT_EQ(manager.startRecord("/tmp/x.mp4", 1), -1);
        EXPECT_FALSE(manager.isStreamPlayed());
        EXPECT_TRUE(manager.doTranslateEnd());
        EXPECT_TRUE(manager.setColor(1, 2, 3, 4));
        const auto start = std::chrono::steady_clock::now();
        manager.playAsync();
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    }
    PlayerManager manager;
    manager.createPlayer("{\"className\":\"FileCamera\",\"fileCamera\":{\"filePath\":\"/nonexistent.mp4\"}}");
    ASSERT_TRUE(manager.isPlayerExist());
    manager.destoryPlayer();
    EXPECT_FALSE(manager.isPlayerExist());
    EXPECT_EQ(manager.stop(), -1);
}

TEST(PlayerManager, SynchronousOperationsSetTheStatus) {
    const std::string mp4 = colourMp4();
    ASSERT_FALSE(mp4.empty()) << "ffmpeg could not make the file";
    EventLog events;
    PlayerManager manager;
    manager.setPlayerListener(&events);
    manager.createPlayer(("{\"className\":\"FileCamera\",\"fileCamera\":{\"filePath\":\"" + mp4 +
                          "\"},\"context\":\"sync\"}").c_str());
    manager.pauseAsync();
    EXPECT_EQ(manager.getPlayerStatus(), 1) << "a stopped player is not paused";
    ASSERT_EQ(manager.play(), 0);
    EXPECT_EQ(manager.getPlayerStatus(), 0);
    ASSERT_TRUE(events.waitForCount("filetime", 1));
    EXPECT_EQ(manager.pause(), 0);
    EXPECT_EQ(manager.getPlayerStatus(), 2);
    EXPECT_EQ(manager.seek(2), 0) << "resumed, then positioned";
    EXPECT_EQ(manager.getPlayerStatus(), 0);
    manager.pauseAsync();
    EXPECT_EQ(manager.getPlayerStatus(), 2) << "set before the task runs";
    // The status is set at once here too, but the queued pause may still
    // run after it and mark the player paused until the queued resume runs
    // (the sanitizer build's slower timing shows it): the two end playing.
    manager.resumeAsync();
    EXPECT_TRUE(events.waitFor([&](EventLog&) { return manager.getPlayerStatus() == 0; }))
        << "the pause and resume tasks run in order";
    manager.seekAsync(1);
    EXPECT_TRUE(events.waitFor([&](EventLog&) { return manager.getPlayerStatus() == 5; }))
        << "a seek task that succeeded waits for the stream";
    EXPECT_EQ(manager.play(), -1) << "already playing: no second port";
    EXPECT_EQ(manager.getPlayerStatus(), 1);
    EXPECT_EQ(manager.stop(), 0) << "the open file is still closed";
    EXPECT_EQ(manager.getPlayerStatus(), 1);
}

TEST(WinPlayerManager, EventsFollowTheLatestListenerOnly) {
    EventLog first, second;
    WinPlayerListenerAdapter adapter;
    adapter.onPlayBegan("lost");  // no outer listener yet
    adapter.setWinPlayListener(&first);
    const unsigned char bytes[3] = {1, 2, 3};
    adapter.onStreamCallback("w", bytes, 3);
    adapter.onFileTime("w", 5, 9);
    adapter.setWinPlayListener(&second);
    adapter.onBadFile("w2");
    adapter.setWinPlayListener(nullptr);
    adapter.onBadFile("dropped");
    ASSERT_EQ(first.events().size(), 2u);
    EXPECT_EQ(first.events()[0].a, 3);
    EXPECT_EQ(first.events()[1].b, 9);
    ASSERT_EQ(second.events().size(), 1u);
    EXPECT_EQ(second.events()[0].id, "w2");

    // Through the manager: a missing file's failed play reaches the second
    // listener only, with the player id of its description.
    WinPlayerManager manager;
    manager.setWinPlayerListener(&first);
    manager.setWinPlayerListener(&second);
    manager.createPlayer("{\"className\":\"FileCamera\",\"fileCamera\":{\"filePath\":\"/nonexistent.mp4\"},"
                         "\"context\":\"ctx-2\"}");
    manager.playAsync();
    ASSERT_TRUE(second.waitForCount("result", 1));
    EXPECT_EQ(second.named("result")[0].id, "ctx-2");
    EXPECT_EQ(first.count("result"), 0u);
}

namespace {
// The lowest free port, left free again.
unsigned lowestFreePort() {
    unsigned port = 0;
    if (PLAY_GetFreePort(&port) == 0)
        return 0;
    PLAY_OpenStream(static_cast<int>(port), nullptr, 0, 65536);
    PLAY_CloseStream(static_cast<int>(port));
    return port;
}
}  // namespace

TEST(PlayerManager, APlayerLetGoWhilePlayingGivesItsPortBack) {
    const std::string mp4 = colourMp4();
    ASSERT_FALSE(mp4.empty()) << "ffmpeg could not make the file";
    const std::string description =
        "{\"className\":\"FileCamera\",\"fileCamera\":{\"filePath\":\"" + mp4 + "\"},\"context\":\"replaced\"}";
    const unsigned before = lowestFreePort();
    ASSERT_NE(before, 0u);
    EventLog events;
    PlayerManager manager;
    manager.setPlayerListener(&events);
    manager.createPlayer(description.c_str());
    ASSERT_EQ(manager.play(), 0);
    ASSERT_TRUE(events.waitForCount("began", 1));
    manager.createPlayer(description.c_str());  // over the playing one
    EXPECT_EQ(lowestFreePort(), before) << "the replaced player closed its file";
    ASSERT_EQ(manager.play(), 0);
    manager.destoryPlayer();
    EXPECT_EQ(lowestFreePort(), before);
}
