#pragma once
// Helpers of the video tests: streams made by ffmpeg at test time, reference
// digests from ffmpeg's framemd5 muxer, access-unit splitting by libavcodec's
// own parser, and picture digests.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "DecoderRecords.h"
#include "MediaTools.h"

namespace videotest {

// H.264 main profile with B pictures, as ffmpeg arguments.
const char* const kMainBFrames =
    "-f lavfi -i testsrc2=size=320x240:rate=25 -frames:v 30 -c:v libx264 -profile:v main -bf 3 "
    "-pix_fmt yuv420p -f h264";

// A frame as the decode stage takes it: its bytes and its record.
struct Frame {
    std::vector<uint8_t> bytes;
    __SF_FRAME_INFO info;
};

inline std::string BinaryDir()
{
    const char* dir = std::getenv("STROVIN_BINARY_DIR");
    return dir ? std::string(dir) : std::string(".");
}

// Runs a command through /bin/sh; the commands are fixed strings of the tests.
inline std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
    return output;
}

// Makes `name` in the build tree with ffmpeg (once) and answers its path.
inline std::string MakeStream(const std::string& name, const std::string& ffmpegArgs)
{
    const std::string path = BinaryDir() + "/video_fixture_" + name;
    // A fixture that could not be made fails the test: an empty comparison
    // would otherwise pass with nothing checked.
    if (MediaTools::MakeOnce(path, MediaTools::Ffmpeg(ffmpegArgs + " {out}")).empty())
        ADD_FAILURE() << "ffmpeg could not make the fixture " << path;
    return path;
}

using MediaTools::ReadFile;

// Per-frame MD5 digests of the decoded pictures, as ffmpeg computes them.
// `streams` picks which video ffmpeg decodes (an ffmpeg -map value).
inline std::vector<std::string> FrameMd5(const std::string& path, const std::string& streams = "0:v")
{
    std::vector<std::string> digests;
    std::istringstream lines(RunCommand("ffmpeg -nostdin -loglevel error -i " + path + " -map " + streams +
                                        " -pix_fmt yuv420p -f framemd5 -"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        digests.push_back(line.substr(line.find_last_of(", ") + 1));
    }
    if (digests.empty())
        ADD_FAILURE() << "ffmpeg gave no frame digests for " << path;
    return digests;
}

// Splits an elementary stream into access units with libavcodec's parser.
inline std::vector<std::vector<uint8_t>> SplitAccessUnits(const std::vector<uint8_t>& stream, AVCodecID codec)
{
    std::vector<std::vector<uint8_t>> units;
    AVCodecParserContext* parser = av_parser_init(codec);
    AVCodecContext* ctx = avcodec_alloc_context3(nullptr);
    size_t pos = 0;
    for (;;) {
        uint8_t* out = nullptr;
        int outSize = 0;
        const int remaining = int(stream.size() - pos);
        const int used = av_parser_parse2(parser, ctx, &out, &outSize, remaining ? stream.data() + pos : nullptr,
                                          remaining, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        pos += used;
        if (outSize > 0) units.emplace_back(out, out + outSize);
        if (remaining == 0 && outSize == 0) break;
    }
    av_parser_close(parser);
    avcodec_free_context(&ctx);
    return units;
}

inline std::string PictureMd5(const DEC_OUTPUT_PARAM& p)
{
    EVP_MD_CTX* md5 = EVP_MD_CTX_new();
    EVP_DigestInit_ex(md5, EVP_md5(), nullptr);
    const uint8_t* planes[3] = {p.pY, p.pU, p.pV};
    const int strides[3] = {p.nStrideY, p.nStrideU, p.nStrideV};
    const int widths[3] = {p.nWidthY, p.nWidthU, p.nWidthV};
    const int heights[3] = {p.nHeightY, p.nHeightU, p.nHeightV};
    for (int i = 0; i < 3; ++i)
        for (int row = 0; row < heights[i]; ++row) EVP_DigestUpdate(md5, planes[i] + row * strides[i], widths[i]);
    unsigned char digest[16];
    EVP_DigestFinal_ex(md5, digest, nullptr);
    EVP_MD_CTX_free(md5);
    char hex[33];
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return hex;
}

}  // namespace videotest
