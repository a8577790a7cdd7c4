// A 1080p H.264 + G.711 A-law stream (AVI: ffmpeg's transport streams do
// not carry G.711), file to file: ours reads it from disk in 64 KiB pieces,
// puts them through "StreamToFile" from "UNKNOWN" to "MP4" and writes the
// file to disk; against it, `ffmpeg -c:v copy -c:a aac` of the same file, in
// alternating rounds. Prints the medians (ffmpeg's time includes its
// start-up, tens of milliseconds) and the ratio (ffmpeg's time / ours, above
// 1: we are faster).
//
// Usage: strovin_convert_mp4_bench  (the input is made with ffmpeg in the working directory when absent)
#include "StreamConvertor/StreamConvertorComponent.h"

#include "Component/ComPtr.h"

#include "AlternatingRounds.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char kInput[] = "convert_mp4_input.avi";
const char kOurs[] = "convert_mp4_ours.mp4";
const char kTheirs[] = "convert_mp4_ffmpeg.mp4";
const char kSource[] = "-f lavfi -i testsrc2=size=1920x1080:rate=25 -f lavfi -i sine=r=8000 -t 60 -c:v libx264 "
                       "-preset ultrafast -g 50 -bf 0 -b:v 6M -c:a pcm_alaw -f avi";
constexpr int kRounds = 5;

struct FileSink {
    int fd = -1;
    bool Write(Velkor::StreamConvertor::ConvertorProperties& where, Velkor::StreamConvertor::IStreamConvertorData& data)
    {
        const off_t at = static_cast<off_t>(where["fileoffset"]);
        return pwrite(fd, data.getBuffer(), data.getLen(), at) == static_cast<ssize_t>(data.getLen());
    }
};

bool OurConversion()
{
    using namespace Velkor::StreamConvertor;
    FILE* in = std::fopen(kInput, "rb");
    FileSink sink;
    sink.fd = open(kOurs, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = in != nullptr && sink.fd >= 0;
    Velkor::Component::TComPtr<IStreamToFile> object = Velkor::Component::createComponentObject<IStreamToFile>(
        "UNKNOWN", "MP4", Velkor::Component::ClassID::local, Velkor::Component::ServerInfo::none);
    ok = ok && object && object->open(ConvertorDataProc(&FileSink::Write, &sink));
    if (ok) {
        std::vector<unsigned char> piece(65536);
        for (size_t got; (got = std::fread(piece.data(), 1, piece.size(), in)) > 0;)
            object->put(piece.data(), static_cast<unsigned>(got));
        object->close();
    }
    if (in) std::fclose(in);
    if (sink.fd >= 0) close(sink.fd);
    return ok;
}

} // namespace

int main()
{
    if (access(kInput, R_OK) != 0) {
        const std::string make = std::string("ffmpeg -nostdin -y -loglevel error ") + kSource + " " + kInput;
        if (std::system(make.c_str()) != 0) return 1;
    }
    initStreamConvertorComponentLibrary();
    if (!OurConversion()) {
        std::printf("our conversion could not run: no ratio\n");
        return 1;
    }
    const std::string ffmpeg = std::string("ffmpeg -nostdin -y -v error -i ") + kInput + " -c:v copy -c:a aac " + kTheirs;
    const AlternatingMedians m =
        TimeAlternating(kRounds, [] { OurConversion(); }, [&] { return std::system(ffmpeg.c_str()) == 0; });
    std::printf("AVI (H.264 + G.711) -> MP4 with AAC, 60 s 1080p: ours %.3f s, ffmpeg %.3f s, ", m.ours, m.peer);
    PrintRatio("ffmpeg", m);
    return 0;
}
