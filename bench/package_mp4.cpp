// MP4 writing of a 10-minute 720p H.264+AAC transport stream, file to file:
// ours reads the stream from disk in 64 KiB pieces, splits it into frames
// with SP_* and writes them through SG_* into an MP4 file on disk; against
// it, `ffmpeg -c copy -f mp4` of the same file, in alternating rounds. Prints
// the medians (ffmpeg's time includes its start-up, tens of milliseconds) and
// the ratio (ffmpeg's time / ours, above 1: we are faster).
//
// Usage: strovin_package_mp4_bench  (the input is made with ffmpeg in the working directory when absent)
#include "StreamPackage/StreamPackageApi.h"
#include "StreamParser/StreamParserApi.h"

#include "AlternatingRounds.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kInput[] = "package_mp4_input_10min.ts";
const char kOurs[] = "package_mp4_ours.mp4";
const char kTheirs[] = "package_mp4_ffmpeg.mp4";
const char kSource[] = "-f lavfi -i testsrc2=size=1280x720:rate=25 -f lavfi -i sine=r=48000 -t 600 -c:v libx264 "
                       "-preset ultrafast -g 50 -bf 0 -b:v 3M -c:a aac -pes_payload_size 0 -f mpegts";
constexpr int kRounds = 5;

struct FileSink {
    int fd = -1;
    static void OnData(SGOutputData* out, void* user)
    {
        const int fd = static_cast<FileSink*>(user)->fd;
        if (pwrite(fd, out->pData, out->nDataLen, static_cast<off_t>(out->llOffset)) != static_cast<ssize_t>(out->nDataLen))
            std::perror("pwrite");
    }
};

SGFrameInfo FrameFor(const SP_FRAME_INFO& f)
{
    SGFrameInfo info;
    std::memset(&info, 0, sizeof(info));
    info.dwSize = sizeof(info);
    info.pData = f.frameData;
    info.nDataLen = static_cast<uint32_t>(f.frameDataLen);
    info.nFrameType = static_cast<uint32_t>(f.frameType);
    info.nFrameSubType = static_cast<uint32_t>(f.frameSubType);
    info.nEncodeType = static_cast<uint32_t>(f.encodeType);
    info.nWidth = static_cast<uint32_t>(f.width);
    info.nHeight = static_cast<uint32_t>(f.height);
    info.nFrameRate = 25;
    info.nSampleRate = static_cast<uint32_t>(f.samplesPerSec);
    info.nChannels = static_cast<uint32_t>(f.channels);
    info.nBitsPerSample = 16;
    return info;
}

bool OurCopy()
{
    FILE* in = std::fopen(kInput, "rb");
    FileSink sink;
    sink.fd = open(kOurs, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in == nullptr || sink.fd < 0) return false;
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    param.pUserData = &sink;
    param.pfnDataCallback = &FileSink::OnData;
    void* handle = SG_CreateHandle(0, &param);
    SG_CreateHeader(handle, nullptr);
    const intptr_t parser = SP_CreateStreamParserEx(12, 0);
    auto pull = [&] {
        SP_FRAME_INFO f;
        while (std::memset(&f, 0, sizeof(f)), SP_GetOneFrame(parser, &f) == 0) {
            SGFrameInfo frame = FrameFor(f);
            SG_InputFrame(handle, &frame);
        }
    };
    std::vector<unsigned char> piece(65536);
    for (size_t got; (got = std::fread(piece.data(), 1, piece.size(), in)) > 0;) {
        SP_ParseData(parser, piece.data(), static_cast<int>(got));
        pull();
    }
    SP_FlushBuffer(parser);
    pull();
    SP_Destroy(parser);
    SG_CreateTailer(handle, nullptr);
    SG_DestroyHandle(handle);
    std::fclose(in);
    close(sink.fd);
    return true;
}

} // namespace

int main()
{
    if (access(kInput, R_OK) != 0) {
        const std::string make = std::string("ffmpeg -nostdin -y -loglevel error ") + kSource + " " + kInput;
        if (std::system(make.c_str()) != 0) return 1;
    }
    const std::string ffmpeg = std::string("ffmpeg -nostdin -y -v error -i ") + kInput + " -c copy -f mp4 " + kTheirs;
    const AlternatingMedians m =
        TimeAlternating(kRounds, [] { OurCopy(); }, [&] { return std::system(ffmpeg.c_str()) == 0; });
    std::printf("TS -> MP4 copy of a 10-minute 720p file: ours %.3f s, ffmpeg %.3f s, ", m.ours, m.peer);
    PrintRatio("ffmpeg", m);
    return 0;
}
