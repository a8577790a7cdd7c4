/*
 * Supplies test media: ffmpeg makes a short clip, the clip is split into frames, and frames are
 * wrapped as QXAV and cut into packets. Video() and Audio() do the first half once per format and
 * keep the result in a static map behind a mutex, so later callers share the same clip by
 * reference. QxavPicture() and QxavSound() pick a frame by index modulo the clip length and put a
 * header before it; Pieces() cuts the result and MakePacket() attaches the frame information.
 * Check `ok` before asking for frames, because an empty clip would make that modulo divide by
 * zero.
 */
#include "FakeMediaClips.h"

#include "MediaTools.h"
#include "Stream/IStreamSource.h"
#include "StreamRuv/QXFrame.h"

#include <cstring>
#include <map>
#include <mutex>

namespace FakeMedia {

namespace {

using Velkor::Stream::MediaFrameInfo;

bool StartCode3(const Bytes& s, size_t i) { return i + 3 <= s.size() && s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 1; }

// Cuts before every position where `isCut` holds (the first cut is at 0).
template <class Test>
std::vector<Bytes> CutWhere(const Bytes& stream, Test isCut)
{
    std::vector<Bytes> parts;
    size_t start = 0;
    // Starting at 1 avoids an empty first part. Positions are tested once each in rising order,
    // which the stateful test of SplitMpeg4 depends on.
    for (size_t i = 1; i < stream.size(); ++i)
        if (isCut(i)) {
            parts.emplace_back(stream.begin() + long(start), stream.begin() + long(i));
            start = i;
        }
    // The bytes after the last cut form the final part; an empty stream gives no parts at all.
    if (start < stream.size())
        parts.emplace_back(stream.begin() + long(start), stream.end());
    return parts;
}

// H.264 and H.265 with access unit delimiters: cut before each delimiter.
std::vector<Bytes> SplitByDelimiter(const Bytes& s, bool hevc)
{
    return CutWhere(s, [&](size_t i) {
        // The cut falls on the leading zero of a four-byte start code, so s[i + 4] is the NAL
        // header. For H.265 a header byte 0x46 gives 0x46 >> 1 = 35, the delimiter type; for H.264
        // the low five bits of 0x09 give 9.
        if (i + 5 > s.size() || s[i] != 0 || !StartCode3(s, i + 1))
            return false;
        return hevc ? ((s[i + 4] >> 1) & 0x3F) == 35 : (s[i + 4] & 0x1F) == 9;
    });
}

// MPEG-4 part 2: a frame begins at its headers (VOS 0xB0) or at its VOP
// (0xB6) when no header precedes it.
std::vector<Bytes> SplitMpeg4(const Bytes& s)
{
    // Set while the current part already holds a picture. A stream of B0 B6 B6 B0 B6 becomes [B0
    // B6] [B6] [B0 B6]: the header cuts and clears the flag, so the VOP after it stays in the same
    // part.
    bool vopSeen = false;
    return CutWhere(s, [&](size_t i) {
        if (!StartCode3(s, i) || i + 3 >= s.size())
            return false;
        const uint8_t code = s[i + 3];
        if (code == 0xB6) {
            const bool cut = vopSeen;
            vopSeen = true;
            return cut;
        }
        if (code == 0xB0 && vopSeen) {
            vopSeen = false;
            return true;
        }
        return false;
    });
}

std::vector<Bytes> SplitJpeg(const Bytes& s)
{
    // Inside compressed JPEG data an 0xFF is followed by a stuffed zero or a restart marker, so FF
    // D8 FF does not turn up there by chance.
    return CutWhere(s, [&](size_t i) { return i + 3 <= s.size() && s[i] == 0xFF && s[i + 1] == 0xD8 && s[i + 2] == 0xFF; });
}

std::vector<Bytes> SplitAdts(const Bytes& s)
{
    std::vector<Bytes> frames;
    for (size_t at = 0; at + 7 <= s.size();) {
        // The 13-bit ADTS length, header included, is spread over three bytes: low bits 0, then
        // 0x10, then 0x5F give 0 | 128 | 2 = 130.
        const size_t len = size_t(s[at + 3] & 3) << 11 | size_t(s[at + 4]) << 3 | s[at + 5] >> 5;
        // A lost sync word or a truncated frame ends the split and keeps the frames found so far.
        // Refusing lengths under 7 also ensures that `at` moves forward.
        if (s[at] != 0xFF || (s[at + 1] & 0xF0) != 0xF0 || len < 7 || at + len > s.size())
            break;
        frames.emplace_back(s.begin() + long(at), s.begin() + long(at + len));
        at += len;
    }
    return frames;
}

bool IsKey(VideoCodec codec, const Bytes& f)
{
    for (size_t i = 0; i + 4 < f.size(); ++i) {
        if (!StartCode3(f, i))
            continue;
        const uint8_t nal = f[i + 3];
        // Type 5 is an IDR slice. Parameter sets and delimiters ahead of it do not match, so the
        // scan goes on past them.
        if (codec == VideoCodec::H264 && (nal & 0x1F) == 5)
            return true;
        if (codec == VideoCodec::H265 && ((nal >> 1) & 0x3F) >= 16 && ((nal >> 1) & 0x3F) <= 21)
            return true;
        // The two bits after the VOP start code are its coding type, 0 for an intra picture. The
        // first VOP decides.
        if (codec == VideoCodec::MPEG4 && nal == 0xB6)
            return (f[i + 4] >> 6) == 0;
    }
    return codec == VideoCodec::MJPEG;
}

struct VideoRecipe {
    const char* name;
    const char* args;    // encoder and muxer
    const char* format;  // ffmpeg's name of the elementary stream format
    int qxCode;
};

VideoRecipe Recipe(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::H264:
        // aud=1 writes the delimiters SplitByDelimiter() cuts at. The fixed key interval without
        // scene cuts puts key pictures at exactly 0 and 25, and without B-frames the stored order
        // is also the display order.
        return {"h264", "-c:v libx264 -bf 0 -x264-params aud=1:keyint=25:min-keyint=25:scenecut=0 -pix_fmt yuv420p -f h264",
                "h264", 2};
    case VideoCodec::H265:
        return {"hevc",
                "-c:v libx265 -x265-params log-level=error:aud=1:keyint=25:min-keyint=25:scenecut=0:bframes=0:"
                "repeat-headers=1 -pix_fmt yuv420p -f hevc",
                "hevc", 12};
    case VideoCodec::MJPEG: return {"mjpeg", "-c:v mjpeg -q:v 6 -pix_fmt yuvj420p -f mjpeg", "mjpeg", 5};
    case VideoCodec::MPEG4: return {"m4v", "-c:v mpeg4 -bf 0 -g 25 -q:v 5 -f m4v", "m4v", 1};
    }
    return {};
}

} // namespace

const VideoClip& Video(VideoCodec codec, int width, int height)
{
    static std::mutex mutex;
    // Map nodes do not move when other clips are added, so a returned reference stays valid after
    // the lock is released.
    static std::map<std::tuple<int, int, int>, VideoClip> clips;
    std::lock_guard<std::mutex> lock(mutex);
    VideoClip& clip = clips[std::make_tuple(int(codec), width, height)];
    // A non-empty path means an earlier attempt was made, even a failed one, so ffmpeg is not run
    // again for it.
    if (clip.ok || !clip.path.empty())
        return clip;
    const VideoRecipe recipe = Recipe(codec);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    clip.path = MediaTools::MakeOnce(
        MediaTools::FixtureDir("fakemedia") + "/clip_" + size + "." + recipe.name,
        MediaTools::Ffmpeg("-f lavfi -i testsrc=size=" + size + ":rate=25 -frames:v " + std::to_string(kClipPictures) +
                           " " + recipe.args + " {out}"));
    clip.qxCode = recipe.qxCode;
    clip.width = width;
    clip.height = height;
    if (clip.path.empty()) {
        clip.path = "-";  // tried once
        return clip;
    }
    const Bytes stream = MediaTools::ReadFile(clip.path);
    switch (codec) {
    case VideoCodec::H264: clip.frames = SplitByDelimiter(stream, false); break;
    case VideoCodec::H265: clip.frames = SplitByDelimiter(stream, true); break;
    case VideoCodec::MJPEG: clip.frames = SplitJpeg(stream); break;
    case VideoCodec::MPEG4: clip.frames = SplitMpeg4(stream); break;
    }
    for (const Bytes& f : clip.frames)
        clip.key.push_back(IsKey(codec, f));
    // The count is tested first, which keeps key[0] from being read on an empty clip. A wrong
    // split therefore shows up as `ok` false.
    clip.ok = clip.frames.size() == size_t(kClipPictures) && clip.key[0];
    return clip;
}

const AudioClip& Audio(AudioCodec codec)
{
    static std::mutex mutex;
    static std::map<int, AudioClip> clips;
    std::lock_guard<std::mutex> lock(mutex);
    AudioClip& clip = clips[int(codec)];
    if (clip.ok || !clip.path.empty())
        return clip;
    const std::string dir = MediaTools::FixtureDir("fakemedia");
    const std::string sine = "-f lavfi -i sine=frequency=440:sample_rate=";
    if (codec == AudioCodec::AAC) {
        clip.path = MediaTools::MakeOnce(dir + "/sound_16k.aac",
                                         MediaTools::Ffmpeg(sine + "16000 -t 4 -ac 1 -c:a aac -b:a 32k -f adts {out}"));
        clip.qxCode = 26;
        clip.rate = 16000;
        // An AAC frame holds 1024 samples: 1024 / 16000 s = 64 ms.
        clip.frameMs = 64;
    } else {
        const bool mu = codec == AudioCodec::G711U;
        clip.path = MediaTools::MakeOnce(dir + (mu ? "/sound.ul" : "/sound.al"),
                                         MediaTools::Ffmpeg(sine + "8000 -t 4 -ac 1 -c:a " +
                                                            (mu ? "pcm_mulaw -f mulaw" : "pcm_alaw -f alaw") + " {out}"));
        clip.qxCode = mu ? 10 : 14;
        clip.rate = 8000;
    }
    if (clip.path.empty()) {
        clip.path = "-";
        return clip;
    }
    const Bytes stream = MediaTools::ReadFile(clip.path);
    if (codec == AudioCodec::AAC) {
        clip.frames = SplitAdts(stream);
    } else {
        // 320 one-byte samples at 8000 Hz last 40 ms, the default frameMs; four seconds give 32000
        // / 320 = 100 frames. A shorter tail is dropped.
        for (size_t at = 0; at + 320 <= stream.size(); at += 320)
            clip.frames.emplace_back(stream.begin() + long(at), stream.begin() + long(at + 320));
    }
    clip.ok = clip.frames.size() >= 25;
    return clip;
}

std::string InputArgs(const VideoClip& clip)
{
    // The clip keeps only its QXAV code, so the codec is found back from it. The rate is given
    // because a raw elementary stream has no container timing.
    return "-f " + std::string(Recipe(clip.qxCode == 2    ? VideoCodec::H264
                                      : clip.qxCode == 12 ? VideoCodec::H265
                                      : clip.qxCode == 5  ? VideoCodec::MJPEG
                                                          : VideoCodec::MPEG4)
                                   .format) +
           " -r 25 -i " + MediaTools::Quote(clip.path);
}

std::string InputArgs(const AudioClip& clip)
{
    const std::string format = clip.qxCode == 26 ? "aac" : clip.qxCode == 10 ? "mulaw -ar 8000" : "alaw -ar 8000";
    return "-f " + format + " -i " + MediaTools::Quote(clip.path);
}

namespace {
Bytes MakeQxav(const uint8_t* body, size_t len, Velkor::StreamRuv::CQXFrame& qx)
{
    int headerLen = 0;
    const int total = qx.SetLength(int(len), headerLen);
    Bytes frame(size_t(total), 0);
    // The body goes in behind the space SetLength() reserved for the header, before Make() is
    // handed the whole buffer.
    std::memcpy(frame.data() + headerLen, body, len);
    qx.Make(frame.data(), total);
    return frame;
}

int FrequencyCode(int rate)
{
    switch (rate) {
    case 8000: return 2;
    case 16000: return 4;
    case 44100: return 8;
    case 48000: return 9;
    default: return 2;
    }
}
} // namespace

Bytes QxavPicture(const VideoClip& clip, size_t index, uint32_t sequence, uint64_t ptsMs)
{
    const Bytes& body = clip.frames[index % clip.frames.size()];
    const bool key = clip.key[index % clip.frames.size()];
    Velkor::StreamRuv::CQXFrame qx;
    // IsKey() holds for MJPEG pictures throughout, so they go out as 'J' and not as 'P'.
    qx.SetFrameType(uint8_t(key ? (clip.qxCode == 5 ? 'J' : 'I') : 'P'));
    qx.SetFrameSeq(sequence);
    // The header clock has 16 bits and wraps: 65600 ms is written as 64. The packet's own time
    // stamp, set in MakePacket(), takes the full value.
    qx.SetFramePts(uint16_t(ptsMs));
    qx.SetFrameRes(uint16_t(clip.width), uint16_t(clip.height));
    qx.SetFrameRate(25);
    qx.SetQXType(clip.qxCode);
    return MakeQxav(body.data(), body.size(), qx);
}

Bytes QxavSound(const AudioClip& clip, size_t index, int audioChannel, uint32_t sequence, uint64_t ptsMs)
{
    const Bytes& body = clip.frames[index % clip.frames.size()];
    Velkor::StreamRuv::CQXFrame qx;
    qx.SetFrameType('A');
    qx.SetFrameSeq(sequence);
    qx.SetFramePts(uint16_t(ptsMs));
    qx.SetQXType(clip.qxCode);
    qx.SetAudioParams(uint8_t(clip.channels), uint8_t(FrequencyCode(clip.rate)));
    qx.SetAudioChannel(1, uint8_t(audioChannel));
    return MakeQxav(body.data(), body.size(), qx);
}

Velkor::Memory::CPacket MakePacket(const uint8_t* data, size_t len, const PieceInfo& info)
{
    Velkor::Stream::CMediaFrame packet(len);
    if (!packet.valid())
        return packet;
    // The packet is created with `len` bytes in it; emptying it first lets putBuffer() fill from
    // the start.
    packet.resize(0);
    packet.putBuffer(const_cast<uint8_t*>(data), len);
    packet.setType(info.frameType);
    packet.setPts(info.ptsMs);
    packet.setSequence(int(info.sequence));
    packet.setNewFormat(info.newFormat);
    uint8_t* area = packet.getExtraData();
    area[MediaFrameInfo::kind] = uint8_t(info.kind);
    area[MediaFrameInfo::beginMark] = info.begin;
    area[MediaFrameInfo::endMark] = info.end;
    std::memcpy(area + MediaFrameInfo::frameLength, &info.frameLength, 4);
    return packet;
}

std::vector<Velkor::Memory::CPacket> Pieces(const Bytes& frame, size_t pieceSize, PieceInfo info)
{
    std::vector<Velkor::Memory::CPacket> pieces;
    // An empty frame leaves the size at 0, but then the loop below does not run and the result is
    // empty.
    if (pieceSize == 0)
        pieceSize = frame.size();
    info.frameLength = uint32_t(frame.size());
    for (size_t at = 0; at < frame.size(); at += pieceSize) {
        const size_t n = std::min(pieceSize, frame.size() - at);
        // A frame of 2500 bytes in pieces of 1000 gives 1000, 1000 and 500: the first has the
        // begin mark, the third the end mark, and all three carry frameLength 2500.
        info.begin = at == 0;
        info.end = at + n == frame.size();
        pieces.push_back(MakePacket(frame.data() + at, n, info));
        info.newFormat = 0;  // the mark travels on the frame's first piece
    }
    return pieces;
}

} // namespace FakeMedia
