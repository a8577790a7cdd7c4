// The talk packet function: the first four bytes pick an answer or audio,
// the rest is the packet body.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "media/Talk.h"

namespace {

unsigned char g_sink;

void onAudio(long, char* data, unsigned int size, unsigned char, long)
{
    for (unsigned int i = 0; i < size; ++i) g_sink ^= static_cast<unsigned char>(data[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static st_Talk_Info* info = [] {
        auto* record = new st_Talk_Info;
        CreateEventEx(record->answerEvent, 1, 0);
        record->callback = &onAudio;
        return record;
    }();
    if (size < 4) return 0;
    int kind = 0;
    memcpy(&kind, data, 4);
    kind = kind & 1 ? -1 : kind;
    std::vector<unsigned char> body(data + 4, data + size);
    CTalk::TalkFunc(nullptr, body.empty() ? nullptr : body.data(), static_cast<unsigned int>(body.size()), &kind, info);
    return 0;
}
