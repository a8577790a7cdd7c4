// A video output's windows as a decoder answers their text query, through
// the matrix module and the stand-in decoder on loopback (logged in once per
// process): the input's first byte gives the output channel and the room
// the caller offers, the rest is the body of the decoder's answer. No more
// windows may be reported than the caller had room for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "FakeLegacyConfig.h"
#include "MatrixFixture.h"
#include "display/DecoderDisplay.h"

namespace {

std::mutex g_mutex;
std::string g_body;

matrixtest::Device& decoder()
{
    static matrixtest::Device device(matrixtest::Device::Decoder);
    static const bool answering = [] {
        device.script.answerBinary(0xA4, [](const std::string& packet) {
            std::lock_guard<std::mutex> lock(g_mutex);
            return std::vector<std::string>{cfgtest::systemInfoReply(static_cast<unsigned char>(packet[8]), g_body)};
        });
        device.script.start();
        return true;
    }();
    (void)answering;
    return device;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    matrixtest::Device& device = decoder();
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    }
    const int room = 1 + data[0] / 4 % 8;
    std::vector<tagQX_VIDEO_OUT_WINDOW> windows(static_cast<size_t>(room));
    for (auto& window : windows) window.dwSize = sizeof window;
    int count = -1;
    if (device.matrix.QueryVideoOutWindows(device.login(), data[0] % 4, windows.data(), room, &count, 2000) == 0 &&
        count > room)
        abort();
    return 0;
}
