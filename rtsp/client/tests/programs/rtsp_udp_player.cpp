// One RTSP client in a process of its own: plays the URL given with media on
// UDP and exits 0 once `frames` frames arrived (25 when not given), 1 when the
// session failed or `seconds` (60) passed first. Many of these started at once
// set their UDP ports up side by side, each from the same first port.
// Usage: rtsp_udp_player URL [frames [seconds]]

#include "StreamApp/RtspClientApi.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

struct Player {
    rtsp_client_handle* handle = nullptr;
    std::atomic<int> frames{0};
    std::atomic<bool> failed{false};

    static void onFrame(const char*, int length, void* user)
    {
        if (length > 0)
            ++static_cast<Player*>(user)->frames;
    }
    // 2 ready: set every medium up and play; 1 failed.
    static void onState(int state, void* user)
    {
        Player* p = static_cast<Player*>(user);
        if (state == 1)
            p->failed = true;
        if (state != 2)
            return;
        for (int i = 0; i < stream_getMediaTotal(p->handle); ++i)
            stream_setup(p->handle, i);
        rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
        stream_play(p->handle, &play);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || std::strlen(argv[1]) >= sizeof(rtsp_start_param::url)) {
        std::fprintf(stderr, "usage: %s URL [frames [seconds]]\n", argv[0]);
        return 2;
    }
    const int wanted = argc > 2 ? std::atoi(argv[2]) : 25;
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 60;
    if (stream_start_up() != RTSP_CLIENT_OK)
        return 1;
    static const rtsp_client_cb callbacks = {&Player::onFrame, &Player::onState, 0};
    Player player;
    player.handle = create_handler(&callbacks, &player);
    rtsp_start_param param = {};
    std::strcpy(param.url, argv[1]);
    param.conn = 1;
    bool played = false;
    if (player.handle != nullptr && stream_start(player.handle, &param) == 0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!player.failed && player.frames < wanted && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        played = player.frames >= wanted;
    }
    std::fprintf(stderr, "%s: %d frames%s\n", argv[1], int(player.frames), player.failed ? ", failed" : "");
    if (player.handle != nullptr) {
        stream_close(player.handle);
        destroy_handler(player.handle);
    }
    stream_clean_up();
    return played ? 0 : 1;
}
