#pragma once
// Helpers shared by the media benchmarks: whole-file reads and cutting an
// elementary stream into packets with libavcodec's parser.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace bench {

using Bytes = std::vector<uint8_t>;
using Packets = std::vector<Bytes>;

inline Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Calls `each(packet, size, keyFrame)` for every packet the parser cuts.
template <typename Each>
void ForEachPacket(const Bytes& stream, AVCodecID codecId, Each each)
{
    AVCodecParserContext* parser = av_parser_init(codecId);
    if (parser == nullptr) return;
    AVCodecContext* ctx = avcodec_alloc_context3(nullptr);
    for (size_t pos = 0;;) {
        uint8_t* out = nullptr;
        int outSize = 0;
        const int remaining = int(stream.size() - pos);
        pos += size_t(av_parser_parse2(parser, ctx, &out, &outSize, remaining ? stream.data() + pos : nullptr,
                                       remaining, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0));
        if (outSize > 0) each(out, outSize, parser->key_frame == 1);
        if (remaining == 0 && outSize == 0) break;
    }
    av_parser_close(parser);
    avcodec_free_context(&ctx);
}

inline Packets SplitPackets(const Bytes& stream, AVCodecID codecId)
{
    Packets packets;
    ForEachPacket(stream, codecId, [&](const uint8_t* p, int size, bool) { packets.emplace_back(p, p + size); });
    return packets;
}

}  // namespace bench
