// Playlist parse, refresh and seek over arbitrary text: the first four bytes
// choose the seek time, the rest is parsed twice (a refresh) and sought.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "KQHLS/HlsLog.h"
#include "KQHLS/M3uParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (Velkor::KQHLS::setLogRedirect([](Velkor::KQHLS::HlsLogLevel, const char*) {}), true);
    (void)quiet;
    if (size < 4)
        return 0;
    float seek = 0;
    std::memcpy(&seek, data, 4);
    const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
    using Velkor::KQHLS::CM3uParser;
    CM3uParser parser;
    CM3uParser::IndexErrorNum err;
    parser.AddIndex(text.c_str(), 100.0f, err);
    CM3uParser::Slice slice;
    parser.NextSlice(slice);
    parser.AddIndex(text.c_str(), 0.0f, err);
    std::vector<CM3uParser::Slice> slices;
    std::vector<CM3uParser::KeyPoint> points;
    parser.SeekSlice(seek, slices, points);
    CM3uParser::KeyPoint point;
    parser.SeekSlice(seek, slice, point);
    parser.GetDuration();
    parser.GetRemainDuration();
    while (parser.NextSlice(slice)) {
    }
    parser.dumpIndex();
    return 0;
}
