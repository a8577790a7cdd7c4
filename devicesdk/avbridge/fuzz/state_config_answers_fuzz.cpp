// The state rows and legacy configurations of a library device over answers
// taken from the input: the library's state query copies the input over the
// record the bridge hands it (whatever its counts and texts say), and its
// configuration read answers with the input as text, which the codec parses
// and the bridge converts. The first byte picks the row or command, the
// second how many channels the caller's buffer holds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "avbridge/AVDuzADEMgr.h"
#include "codec/ConfigCodec.h"

namespace {

const long kLogin = 0x4242;
const uint8_t* g_data = nullptr;
size_t g_size = 0;

int answerState(long, const AV_DUZADE::tagAV_IN_QueryState*, AV_DUZADE::tagAV_OUT_QueryState* out, int)
{
    if (!out || !out->pBuf || out->nBufLen <= 0) return 0;
    const size_t taken = g_size < static_cast<size_t>(out->nBufLen) ? g_size : static_cast<size_t>(out->nBufLen);
    memcpy(out->pBuf, g_data, taken);
    out->nRetLen = static_cast<int>(taken);
    return 1;
}

int answerConfig(long, const AV_DUZADE::tagAV_IN_QueryConfig*, AV_DUZADE::tagAV_OUT_QueryConfig* out, int)
{
    if (!out || !out->pBuf || out->nBufLen <= 0) return 0;
    const size_t taken = g_size < static_cast<size_t>(out->nBufLen - 1) ? g_size : static_cast<size_t>(out->nBufLen - 1);
    memcpy(out->pBuf, g_data, taken);
    out->pBuf[taken] = '\0';
    return 1;
}

void bind()
{
    static bool bound = false;
    if (bound) return;
    bound = true;
    g_AVDuzADEMgr.m_AVDuzADEAPI.AV_QueryState = &answerState;
    g_AVDuzADEMgr.m_AVDuzADEAPI.AV_QueryConfig = &answerConfig;
    g_AVDuzADEMgr.m_ConfigSDKAPI.Register(&CLIENT_PacketData, &CLIENT_ParseData);
    g_AVDuzADEMgr.AddDeviceInfo(kLogin, new COnlineDeviceInfo(kLogin));
}

// The caller's record of each state row, with its size as the caller sets it.
const struct {
    int type;
    uint32_t size;
} kStates[] = {{9, 4932}, {15, 1004}, {338, 528}, {5477, 1032}, {5478, 3128}, {5479, 1044}, {5491, 704}, {5498, 72}};
const unsigned int kCommands[] = {3, 5, 64, 65, 768, 769};
const unsigned int kRecords[] = {408, 1184, 7956, 144, 1, 32};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    bind();
    const uint8_t choice = data[0], channels = static_cast<uint8_t>(data[1] % 4 + 1);
    g_data = data + 2, g_size = size - 2;
    const size_t states = sizeof(kStates) / sizeof(kStates[0]);
    if (choice % 2 == 0) {
        const auto& row = kStates[(choice / 2) % states];
        std::vector<char> buffer(row.size + 16);
        // The caller's record may be an older, shorter one.
        const uint32_t declared = channels == 1 ? row.size : row.size / channels;
        memcpy(buffer.data(), &declared, sizeof(declared));
        if (row.type == 5478) { // nested sizes
            const uint32_t in = 8, out = 3116;
            memcpy(buffer.data() + 4, &in, 4);
            memcpy(buffer.data() + 12, &out, 4);
        }
        int returned = 0;
        g_AVDuzADEMgr.QueryState(kLogin, row.type, buffer.data(), static_cast<int>(row.size), &returned, 0);
    } else {
        const size_t which = (choice / 2) % (sizeof(kCommands) / sizeof(kCommands[0]));
        std::vector<char> buffer(kRecords[which] * channels);
        unsigned int returned = 0;
        g_AVDuzADEMgr.QueryConfig(kLogin, kCommands[which], 0, buffer.data(), static_cast<unsigned int>(buffer.size()),
                                  &returned, 0);
    }
    return 0;
}
