/*
 * Loads a clip whole into memory and cuts it into copied byte vectors, one for each unit the
 * parser gives out, so that a decoder can be timed without the cost of parsing. A file that cannot
 * be opened reads as an empty vector.
 */
#pragma once
// Helpers of the decoder benchmarks: reading a clip and cutting an elementary
// stream into access units with libavcodec's own parser.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace benchclips {

using Units = std::vector<std::vector<uint8_t>>;

inline std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline Units SplitAccessUnits(const std::vector<uint8_t>& stream, AVCodecID codec)
{
    Units units;
    AVCodecParserContext* parser = av_parser_init(codec);
    AVCodecContext* ctx = avcodec_alloc_context3(nullptr);
    size_t pos = 0;
    for (;;) {
        uint8_t* out = nullptr;
        int outSize = 0;
        const int remaining = int(stream.size() - pos);
        pos += size_t(av_parser_parse2(parser, ctx, &out, &outSize, remaining ? stream.data() + pos : nullptr,
                                       remaining, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0));
        if (outSize > 0) units.emplace_back(out, out + outSize);
        // Once the input is used up, calls with no data make the parser hand over the unit it
        // still holds; the loop ends when such a call yields nothing.
        if (remaining == 0 && outSize == 0) break;
    }
    av_parser_close(parser);
    avcodec_free_context(&ctx);
    return units;
}

}  // namespace benchclips
