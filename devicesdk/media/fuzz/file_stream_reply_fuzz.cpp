// A device's replies on a file stream: frame information with motion grids,
// tags read into the caller's records, and motion-match time sections. The
// first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../src/record/FileStreamRequests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // A reply as the channel hands it over: terminated behind its length
    // (a length of 0 means a terminated text).
    const std::string reply(reinterpret_cast<const char*>(data + 1), size - 1);
    const char* text = reply.c_str();
    const int length = static_cast<int>(reply.size());
    switch (data[0] % 3) {
    case 0: {
        CReqFileStreamGetFrameInfo request(1, 8);
        request.Deserialize(text, length);
        break;
    }
    case 1: {
        std::vector<tagNET_FILE_STREAM_TAG_INFO_EX> tags(3);
        for (auto& tag : tags) tag.dwSize = sizeof tag;
        tagNET_OUT_FILE_STREAM_GET_TAGS_INFO out{sizeof out, 3, 0, tags.data()};
        CReqFileStreamGetTags request(out);
        request.Deserialize(text, length);
        break;
    }
    default: {
        tagNET_IN_MOTIONMATCH_PARAM in{};
        auto out = std::make_unique<tagNET_OUT_MOTIONMATCH_PARAM>();
        CReqFileStreamMotionMatch request(in, *out);
        request.Deserialize(text, length);
        break;
    }
    }
    return 0;
}
