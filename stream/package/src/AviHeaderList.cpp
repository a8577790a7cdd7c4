/*
 * Collects stream formats, chunk statistics and super index entries, and lays them out as the AVI
 * "hdrl" list. The Declare methods, Count and AddSuperEntry may be called as data arrives; Build
 * changes nothing and can be run at any point on what has been gathered so far. Its result has the
 * same length whatever was declared, because a closing JUNK chunk takes up the difference.
 */
#include "AviHeaderList.h"
#include "Infra/ConsoleLog.h"

#include "ByteCursor.h"
#include "FieldArithmetic.h"
#include "StreamPackage/StreamTools.h"

#include <cstdio>

namespace Velkor {
namespace StreamPackage {

namespace {

// The video list is 12 bytes of list head, 64 of stream header, 48 of format and 1032 of super
// index, 1156 in all; audio has a 26-byte format instead. A field added to a part needs these sums
// changed.
const uint32_t kVideoListSize = 1156;
const uint32_t kAudioListSize = 1134;
const uint32_t kOdmlSize = 268;
const uint32_t kJunkBase = 4020;

const char* Handler(uint32_t encodeType)
{
    switch (encodeType) {
    case 1: return "XVID";
    case 2: case 4: return "H264";
    case 3: return "MJPG";
    default: return nullptr;
    }
}

// An unknown encode type still fills the field with four zero bytes, which keeps the chunk sizes
// right.
void PutHandler(CByteCursor& out, uint32_t encodeType)
{
    const char* code = Handler(encodeType);
    if (code)
        out.FourCc(code);
    else
        out.Le32(0);
}

// Each part checks its own size; a mismatch is printed and written anyway.
void Check(const char* format, uint32_t expected, size_t actual)
{
    if (actual != expected)
        Velkor::Infra::printDiagnostic(2, format, int(expected), int(actual));
}

// Takes 1032 bytes however many entries there are; without entries the chunk is named JUNK, so
// readers skip it. The head is 32 bytes and an entry 16, so two entries leave 968 zeros and at
// most 62 fit. MAX_SUPER_ENTRIES must not go beyond that, or the subtraction for the fill would
// wrap.
void PutSuperIndex(CByteCursor& out, const std::vector<CAviHdrlList::SuperEntry>& entries, const char* chunkId)
{
    const size_t start = out.Size();
    out.FourCc(entries.empty() ? "JUNK" : "indx");
    out.Le32(1024);
    out.Le16(4);
    out.Byte(0);
    out.Byte(0);
    out.Le32(static_cast<uint32_t>(entries.size()));
    out.FourCc(chunkId);
    out.Zeros(12);
    for (const CAviHdrlList::SuperEntry& e : entries) {
        out.Le64(e.position);
        out.Le32(e.length);
        out.Le32(e.count);
    }
    out.Zeros(1032 - (out.Size() - start));
}

} // namespace

void CAviHdrlList::DeclareVideo(uint32_t encodeType, uint32_t width, uint32_t height, uint32_t frameRate)
{
    m_video = true;
    m_videoEncode = encodeType;
    m_width = width;
    m_height = height;
    m_frameRate = frameRate;
}

// Refuses a type without a WAVE format tag before touching a field, so an earlier declaration
// survives.
bool CAviHdrlList::DeclareAudio(uint32_t encodeType, uint32_t channels, uint32_t bits, uint32_t sampleRate)
{
    const uint16_t tag = get_codec_id(static_cast<int>(encodeType));
    if (tag == 0)
        return false;
    m_audio = true;
    m_formatTag = tag;
    m_audioEncode = encodeType;
    m_channels = channels;
    m_bits = bits;
    m_sampleRate = sampleRate;
    return true;
}

void CAviHdrlList::Count(bool video, uint32_t length)
{
    Stats& s = video ? m_videoStats : m_audioStats;
    ++s.frames;
    s.bytes += length;
    if (length > s.largest)
        s.largest = length;
}

// Both lists need the room, since one full list is enough for AddSuperEntry to drop an entry
// silently.
bool CAviHdrlList::SuperRoom(uint32_t more) const
{
    return m_videoSuper.size() + more <= MAX_SUPER_ENTRIES && m_audioSuper.size() + more <= MAX_SUPER_ENTRIES;
}

// Ignores entries that cover no chunks. Video entries alone add to the frame total that Build
// writes in the "dmlh" chunk.
void CAviHdrlList::AddSuperEntry(bool video, const SuperEntry& entry)
{
    if (entry.count == 0)
        return;
    std::vector<SuperEntry>& list = video ? m_videoSuper : m_audioSuper;
    if (list.size() >= MAX_SUPER_ENTRIES)
        return;
    list.push_back(entry);
    if (video)
        m_odmlFrames += entry.count;
}

std::vector<unsigned char> CAviHdrlList::Build() const
{
    std::vector<unsigned char> bytes(LIST_SIZE);
    CByteCursor out(bytes.data(), bytes.size());
    const bool odml = !m_videoSuper.empty() || !m_audioSuper.empty();
    out.FourCc("LIST");
    out.Le32(LIST_SIZE - 8);
    out.FourCc("hdrl");

    size_t at = out.Size();
    out.FourCc("avih");
    out.Le32(56);
    // Microseconds per frame, 40000 for a rate of 25.
    out.Le32(m_frameRate ? 1000000 / m_frameRate : 0);
    // Average bytes per second: 100 frames with 500000 bytes at 25 a second give 125000. The
    // product saturates and the quotient is clamped, so long recordings do not wrap.
    out.Le32(m_videoStats.frames
                 ? Clamp32(SaturatingProduct(m_frameRate, m_videoStats.bytes) / m_videoStats.frames)
                 : 0);
    out.Le32(0);
    out.Le32(0x810);
    out.Le32(m_videoStats.frames);
    out.Le32(0);
    out.Le32((m_video ? 1 : 0) + (m_audio ? 1 : 0));
    out.Le32(m_videoStats.largest > m_audioStats.largest ? m_videoStats.largest : m_audioStats.largest);
    out.Le32(m_width);
    out.Le32(m_height);
    out.Zeros(16);
    Check("WriteMainHeader Error! MainHeader Size = %d, Actual Size = %d \n", 64, out.Size() - at);

    auto streamHeader = [&](bool video) {
        const size_t start = out.Size();
        const Stats& s = video ? m_videoStats : m_audioStats;
        out.FourCc("strh");
        out.Le32(56);
        out.FourCc(video ? "vids" : "auds");
        if (video)
            PutHandler(out, m_videoEncode);
        else
            out.Le32(1);
        out.Le32(0);
        out.Le16(0);
        out.Le16(0);
        out.Le32(0);
        out.Le32(video ? 1 : 2);
        // For audio, the rate over the scale of 2 written above counts two-byte units per second:
        // PCM at 8000 Hz writes 16000 and means 8000 units, G.711 at 8000 Hz writes 8000 and means
        // 4000.
        uint32_t rate = m_frameRate;
        if (!video)
            rate = m_formatTag == 6 || m_formatTag == 7 ? m_sampleRate
                   : m_formatTag == 1                   ? Clamp32(2 * uint64_t(m_sampleRate))
                                                        : 0;
        out.Le32(rate);
        out.Le32(0);
        out.Le32(s.frames);
        // Suggested buffer size: the largest chunk seen, or a fixed guess while none has been
        // counted.
        out.Le32(s.frames ? s.largest : video ? 1048576 : 12288);
        out.Le32(0xFFFFFFFF);
        out.Le32(2);
        out.Le16(0);
        out.Le16(0);
        out.Le16(static_cast<uint16_t>(m_width));
        out.Le16(static_cast<uint16_t>(m_height));
        Check("WriteStreamHeader Error! StreamHeader Size = %d, Actual Size = %d \n", 64, out.Size() - start);
    };

    if (m_video) {
        at = out.Size();
        out.FourCc("LIST");
        out.Le32(kVideoListSize - 8);
        out.FourCc("strl");
        streamHeader(true);
        const size_t bitmap = out.Size();
        out.FourCc("strf");
        out.Le32(40);
        out.Le32(40);
        out.Le32(m_width);
        out.Le32(m_height);
        out.Le16(1);
        out.Le16(24);
        PutHandler(out, m_videoEncode);
        // Size of an uncompressed 24-bit picture, 6220800 for 1920 by 1080, worked out in 64 bits
        // and clamped.
        out.Le32(Clamp32(SaturatingProduct(uint64_t(m_width) * m_height, 3)));
        out.Zeros(16);
        Check("WriteBitmapInfo Error! Bitmap Size = %d, Actual Size = %d \n", 48, out.Size() - bitmap);
        PutSuperIndex(out, m_videoSuper, "00dc");
        Check("WriteVideoStreamList Error! VideoStream Size = %d, Actual Size = %d \n", kVideoListSize,
              out.Size() - at);
    }
    if (m_audio) {
        at = out.Size();
        out.FourCc("LIST");
        out.Le32(kAudioListSize - 8);
        out.FourCc("strl");
        streamHeader(false);
        const size_t wave = out.Size();
        out.FourCc("strf");
        out.Le32(18);
        out.Le16(m_formatTag);
        out.Le16(static_cast<uint16_t>(m_channels));
        out.Le32(m_sampleRate);
        out.Le32(Clamp32(uint64_t(m_sampleRate) * m_bits / 8));
        out.Le16(static_cast<uint16_t>(m_bits / 8));
        out.Le16(static_cast<uint16_t>(m_bits));
        out.Le16(0);
        Check("WriteWaveformat Error! WaveFormat Size = %d, Actual Size = %d \n", 26, out.Size() - wave);
        PutSuperIndex(out, m_audioSuper, "01wb");
        Check("WriteAudioStreamList Error! AudioStream Size = %d, Actual Size = %d \n", kAudioListSize,
              out.Size() - at);
    }
    if (odml) {
        out.FourCc("LIST");
        out.Le32(kOdmlSize - 8);
        out.FourCc("odml");
        out.FourCc("dmlh");
        out.Le32(248);
        out.Le32(m_odmlFrames);
        out.Zeros(244);
    }
    // The filler shrinks by exactly what the optional lists take: video and audio leave 1730
    // bytes, and 1462 once the "odml" list joins them. That list appears with the first super
    // index entry, so the total must not depend on it.
    const uint32_t junk = kJunkBase - (m_video ? kVideoListSize : 0) - (m_audio ? kAudioListSize : 0) -
                          (odml ? kOdmlSize : 0);
    at = out.Size();
    out.FourCc("JUNK");
    out.Le32(junk);
    out.Zeros(junk);
    Check("WriteJunk Error! Junk Size = %d, Actual Size = %d \n", junk + 8, out.Size() - at);
    Check("WriteHeaderList Error! HeaderList Size = %d, Actual Size = %d \n", LIST_SIZE, out.Size());
    return bytes;
}

} // namespace StreamPackage
} // namespace Velkor
