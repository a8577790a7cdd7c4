/*
 * Splits a buffered program stream into packs and turns their packets into audio, data and video
 * frames for m_callback. BuildFrame cuts a pack out of the window, and DoCallBack hands it to
 * OnFrame, which sends it to WalkPack. Audio and private packets become frames at once, while
 * video payloads go into m_cutter, whose listener is this object, so pictures come back through
 * OnFrame to OnVideoFrame. The program stream map and its descriptors fill the shared format
 * records and m_date, which shape the frames after them, so packet order matters. FlushBuffer
 * releases the last pack and picture.
 */
#include "PSStream.h"

#include "SPConvert.h"
#include "SPErrors.h"
#include "es/AudioParser.h"
#include "es/ESLog.h"

#include <cstring>

#define ES_LOG_SOURCE "Src/StreamAnalzyer/PSStream"

namespace Velkor {
namespace StreamParser {

namespace {

const uint32_t kPack = 0x1BA;
const uint32_t kSystemHeader = 0x1BB;
const uint32_t kMap = 0x1BC;
const int kQXDescriptor = 20;
// Numbers in a DEZA descriptor are stored with this amount added: 8000 samples per second is
// written as 12660. The encode type is stored plain.
const int kQXBias = 0x1234;

bool IsValidID(uint32_t v) { return v == kPack || v == kSystemHeader || CPESParser::IsPES(v); }


// A pack header's length from its fifth and fourteenth bytes: MPEG-1 packs
// ('0010' after the code) are 12 bytes without stuffing.
int PackHeaderLength(unsigned char fifth, unsigned char fourteenth)
{
    return (fifth & 0xF0) == 0x20 ? 12 : 14 + (fourteenth & 7);
}

} // namespace

CPSStream::CPSStream() { m_cutter.SetFrameListener(this); }

CPSStream::~CPSStream() = default;

bool CPSStream::SetParam(const char* name, long long value)
{
    if (!name)
        return false;
    if (std::strcmp(name, "drop_frames_before_i") == 0) {
        // This holds back audio and data frames too, not only video, until OnVideoFrame has seen a
        // picture of sub type 0.
        m_dropBeforeI = value != 0;
        return true;
    }
    if (std::strcmp(name, "auto_detect_video_encode_type") == 0) {
        // With detection on, map types 0x02, 0x24 and 0x80 no longer set m_videoEncode in
        // IsVideoStartCode, while 0xB0 and 0xB1 still do.
        m_autoDetect = value != 0;
        return true;
    }
    if (std::strcmp(name, "drop_frames_before_ps_map") == 0)
        m_dropBeforeMap = value != 0;
    return false;
}

// Reads header bytes 10 to 23, so the caller must supply at least 24. These fields are
// little-endian, unlike those in the stream itself. Later calls refill the same record, and null
// comes back when it cannot be allocated.
const CPSStream::HIKMediaInfo* CPSStream::SetHIKMediaInfo(const unsigned char* header)
{
    if (!header)
        return nullptr;
    if (!m_hikMedia)
        m_hikMedia.reset(new (std::nothrow) HIKMediaInfo{});
    if (!m_hikMedia)
        return nullptr;
    m_hikMedia->value10 = ReadLE16(header + 10);
    m_hikMedia->value12 = ReadLE16(header + 12);
    m_hikMedia->channels = header[14];
    m_hikMedia->bitsPerSample = header[15];
    m_hikMedia->samplesPerSec = ReadLE32(header + 16);
    m_hikMedia->bitRate = ReadLE32(header + 20);
    return m_hikMedia.get();
}

bool CPSStream::CheckFrameID(int value)
{
    if (static_cast<uint32_t>(value) != kPack)
        return false;
    m_spare = value;
    return true;
}

// Cuts one pack, from its header up to but not including the next pack's start code. Until that
// code is in the window the result is false, so the last pack of a stream waits for FlushBuffer.
bool CPSStream::BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& /*ext*/)
{
    const int size = data->Size();
    // PackHeaderLength needs the fourteenth byte, which is at start + 13.
    if (!data->IsIndexValid(start + 13))
        return false;
    const int header = PackHeaderLength(data->GetByte(start + 4), data->GetByte(start + 13));
    if (start + header > size)
        return false;
    // A pack ends at the next pack's start code, and its walk over the
    // packets depends on its own bytes only: when an earlier push stopped
    // this pack's walk for want of bytes, it goes on from there, so a pack
    // pushed in small pieces is walked once and not again for every piece.
    const int64_t origin = data->StreamOffset(start);
    // The saved walk counts only for the same pack, in a window not cleared since, and with its
    // position still inside the bytes held. Otherwise the walk starts anew behind the pack header.
    const bool resume = m_walk.origin == origin && m_walk.clears == data->Clears() && m_walk.at <= size - start;
    int p = start + header;
    uint32_t value = 0xFFFFFFFF;
    if (resume) {
        p = start + m_walk.at;
        value = m_walk.value;
    } else if (const unsigned char* next = data->GetData(start + header, 4)) {
        if (!IsValidID(ReadBE32(next)))
            ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, After PS Header is not a Valid ID, MAYBE some wrong in data.\n");
    }
    // Keeps where the walk stopped: the step at `from` is taken again, with
    // the bytes it lacked, by the next push.
    auto stop = [&](int from, uint32_t before) {
        // The position is kept relative to the pack's start, so it holds even if the pack has a
        // different index at the next push. The shift register is saved as it was before the byte
        // at that position, because the repeated step shifts that byte in again.
        m_walk.origin = origin;
        m_walk.clears = data->Clears();
        m_walk.at = from - start;
        m_walk.value = before;
        return false;
    };
    for (; p < size; ++p) {
        const uint32_t before = value;
        value = (value << 8) | data->GetByte(p);
        const int q = p - 3;
        if (q < start + header || (value >> 8) != 1)
            continue;
        if (value == kPack) {
            const int length = q - start;
            unsigned char* bytes = data->GetData(start, length);
            if (!bytes)
                return false;
            // The pack is complete, so its saved walk must not be picked up again.
            m_walk.origin = -1;
            // 7 marks a whole pack for OnFrame, which replaces it with the real stream type only
            // on the frames made from the pack.
            frame.streamType = 7;
            frame.frameData = bytes;
            frame.frameBody = bytes;
            frame.frameDataLen = static_cast<uint32_t>(length);
            frame.frameBodyLen = frame.frameDataLen;
            return true;
        }
        if (value != kSystemHeader && !CPESParser::IsPES(value))
            continue;
        unsigned short field = 0;
        if (!data->GetShortValue(q + 4, field))
            return stop(p, before);
        const int length = field + 6;
        if (q + length > size)
            return stop(p, before);
        // The four bytes after the packet show whether its length can be believed. A wrong length
        // would otherwise carry the walk across a pack start code and join two packs.
        const unsigned char* next = data->GetData(q + length, 4);
        const bool isPacket = value != kSystemHeader && value != kMap;
        if (!next) {
            if (isPacket)
                return stop(p, before);
            // A system header or map is stepped over without waiting for the bytes behind it,
            // since only packets need that proof.
            p = q + length - 1;
        } else if (!IsValidID(ReadBE32(next))) {
            ES_LOG(3, ES_LOG_SOURCE,
                   "[%s:%d] tid:%d, After PES(or System header) is not a Valid ID, MAYBE some wrong in data.\n");
            // A packet whose length leads to no start code is searched from its seventh byte
            // instead of being skipped. A video packet with length 0 ends up here, as its first
            // header bytes form no start code. The loop's own increment adds the last step.
            p = isPacket ? q + 5 : q + length - 1;
        } else {
            p = q + length - 1;
        }
        // Clearing the register keeps bytes from before the jump from forming a start code with
        // those after it.
        value = 0xFFFFFFFF;
    }
    // Up to three bytes of a start code may already be in the register, so a code split between
    // two pushes is still found.
    return stop(p, value);
}

void CPSStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) { OnFrame(frame, ext); }

int CPSStream::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* /*ext*/)
{
    if (!frame)
        return 0;
    if (frame->streamType == 7)
        WalkPack(*frame);
    else if (frame->streamType == 11)
        OnVideoFrame(*frame);
    return 0;
}

// Walks a complete pack packet by packet. Each handler returns the bytes it used; with 0, as for a
// refused map, the search simply goes on at the next byte.
void CPSStream::WalkPack(const SP_FRAME_INFO& pack)
{
    unsigned char* data = pack.frameData;
    const int n = static_cast<int>(pack.frameDataLen);
    if (!data || n < 14)
        return;
    const int header = PackHeaderLength(data[4], data[13]);
    uint32_t value = 0xFFFFFFFF;
    for (int p = header; p < n; ++p) {
        value = (value << 8) | data[p];
        const int q = p - 3;
        if (q < header || (value >> 8) != 1)
            continue;
        int step = 0;
        if (value == kMap) {
            step = ParsePSMapTable(data + q, n - q);
            // OnVideoFrame uses this value for encode types from 37 up: the next picture delivered
            // after a map gets 0 and later ones 1, while an unaligned payload sets it to 2.
            m_nextSubType = 0;
        } else if (IsAudioStartCode(value)) {
            // Other streams' packets interleave with the pieces of one
            // picture, so they never end the video frame being collected.
            m_prevPts = m_curPts;
            step = BuildAndCallBackAudioFrame(data + q, n - q);
        } else if (IsVideoStartCode(value)) {
            step = BuildAndCallBackVideoFrame(data + q, n - q);
        } else if (value == 0x1BD) {
            m_prevPts = m_curPts;
            step = BuildAndCallBackDataFrame(data + q, n - q);
        } else if (value >= 0x1BE && value <= 0x1FF) {
            // The remaining streams are only stepped over. A result of 4 means the packet is not
            // wholly in this pack, and then the search goes on inside it.
            const int length = CPESParser::GetPESLength(data + q, n - q);
            if (length != 4)
                step = length;
        }
        if (step > 0) {
            p = q + step - 1;
            value = 0xFFFFFFFF;
        }
    }
}

// Returns the map's full size, or 0 when its lengths do not agree. Entries and descriptors read
// before a fault was met stay in force.
int CPSStream::ParsePSMapTable(const unsigned char* map, int len)
{
    if (len < 16) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, PS MAP must more than %d bytes, actual:%d.\n", 16, len);
        return 0;
    }
    const int mapLength = ReadBE16(map + 4);
    if (mapLength + 6 > len) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Program_stream_map_length(%d) is LESS than the input buffer len(%d).\n",
               mapLength, len);
        return 0;
    }
    const int infoLength = ReadBE16(map + 8);
    // The 16 are the 12 fixed bytes around the descriptors and the 4 of the CRC. Passing this test
    // keeps the second length field, read next, inside the map.
    if (infoLength + 16 > mapLength + 6) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Program_stream_info_length(%d) is too large, PS MAP len(%d).\n",
               infoLength, mapLength);
        return 0;
    }
    const int esMapLength = ReadBE16(map + 10 + infoLength);
    // The 10 counts two flag bytes, two length fields of two bytes each and the CRC. A map length
    // of 26 fits 8 descriptor bytes and 8 entry bytes; a writer that counts the CRC among the
    // entries states 12 instead, and that form is accepted too.
    if (mapLength != infoLength + esMapLength + 10) {
        if (mapLength == infoLength + esMapLength + 6) {
            ES_LOG(2, ES_LOG_SOURCE,
                   "[%s:%d] tid:%d, Something wrong in PS MAP, MAYBE CRC is contained in elementary_stream_map_length.\n");
        } else {
            ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Something wrong in PS MAP, length field: %d != %d + %d + 16.\n",
                   mapLength, infoLength, esMapLength);
            return 0;
        }
    }
    // Code 0 is in neither the audio nor the video range, so a DEZA record at this level sets only
    // the stream type.
    ParseDescriptor(map + 10, infoLength, 0);
    const unsigned char* entries = map + 12 + infoLength;
    // Taken from the map length and not from esMapLength, so both accepted forms give the same
    // size: 26 - 8 - 10 is 8 either way.
    const int total = mapLength - infoLength - 10;
    int at = 0;
    while (at < total) {
        if (at + 4 > total) {
            ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Wrong in Elementary Stream Map.\n");
            return 0;
        }
        const uint8_t streamType = entries[at];
        const uint32_t code = 0x100u + entries[at + 1];
        const int infoLen = ReadBE16(entries + at + 2);
        auto found = m_streamMap.find(code);
        if (found == m_streamMap.end()) {
            m_streamMap[code] = streamType;
        } else if (found->second != streamType) {
            ES_LOG(4, ES_LOG_SOURCE, "[%s:%d] tid:%d, PS MAP: stream type of %08X changed, old value:%d, new value:%d.\n",
                   code, found->second, streamType);
            // The newest map wins. Streams that a later map leaves out keep their old type, as
            // nothing here removes entries.
            found->second = streamType;
        }
        if (at + 4 + infoLen > total) {
            ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Wrong stream info len in PS MAP.\n");
            return 0;
        }
        ParseDescriptor(entries + at + 4, infoLen, code);
        at += 4 + infoLen;
    }
    return mapLength + 6;
}

// Reads descriptors one after the other; code names the elementary stream they belong to, or is 0
// for the whole program. Each branch moves b forward by at least 2 bytes, so the loop ends on
// damaged lengths as well.
void CPSStream::ParseDescriptor(const unsigned char* data, int length, uint32_t code)
{
    int b = 0;
    while (b + 2 < length) {
        const int left = length - b;
        const unsigned char* d = data + b;
        if (b + 3 < length && std::memcmp(d, "DEZA", 4) == 0) {
            if (left >= kQXDescriptor) {
                if (CPESParser::IsAudioPES(code)) {
                    if (!m_qxAudio)
                        m_qxAudio.reset(new (std::nothrow) QXAudioInfo{});
                    if (m_qxAudio) {
                        m_qxAudio->encodeType = ReadBE16(d + 6);
                        m_qxAudio->samplesPerSec = static_cast<int>(ReadBE32(d + 8)) - kQXBias;
                        m_qxAudio->bitsPerSample = ReadBE16(d + 12) - kQXBias;
                        m_qxAudio->channels = ReadBE16(d + 14) - kQXBias;
                    } else {
                        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, m_pQXAudioInfo is NULL, MAYBE malloc failed!\n");
                    }
                } else if (CPESParser::IsVideoPES(code)) {
                    m_qxVideoSeen = true; // its values do not shape frames
                }
            }
            m_streamType = 31;
            // A DEZA record has no length byte, hence the fixed step. When it is cut off, only its
            // four-letter mark is skipped.
            b += left >= kQXDescriptor ? kQXDescriptor : 4;
            continue;
        }
        if (d[0] >= 0x40 && d[0] <= 0x44) {
            m_streamType = 145;
            b += ParseHIKDescriptor(d, left);
            continue;
        }
        const int step = d[1] + 2;
        b += step < left ? step : left;
    }
}

// The caller must pass a tag from 0x40 to 0x44, since the tag indexes both tables. The result is
// the number of bytes to step over, even when the content is refused, so one bad descriptor does
// not stop those after it.
int CPSStream::ParseHIKDescriptor(const unsigned char* d, int left)
{
    static const int kMinimum[5] = {12, 20, 16, 11, 10};
    static const char* const kNames[5] = {"Stream", "Device", "Video", "Audio", "Video Clip"};
    const int tag = d[0] - 0x40;
    const int total = d[1] + 2;
    if (total > left)
        return left;
    // Each minimum covers the highest byte read below, such as d[15] for video with 16 and d[10]
    // for audio with 11.
    if (total < kMinimum[tag]) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Descriptor len is too small, MAYBE not HIK %s descriptor.\n", kNames[tag]);
        return total;
    }
    if ((tag == 0 || tag == 1) && (d[2] != 'H' || d[3] != 'K')) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Wrong company mark, need:'HK', actual:'%c%c'.\n", d[2], d[3]);
        return total;
    }
    switch (tag) {
    case 0:
        // The date is packed without regard to byte borders. Bytes 7 and 8 of 6F 30 give month 6,
        // day 30 and hour 12, the day taking its lowest bit from the top of byte 8.
        m_date.year = d[6] + 2000;
        m_date.month = d[7] >> 4;
        m_date.day = ((d[7] & 0x0F) << 1) | (d[8] >> 7);
        m_date.hour = (d[8] >> 2) & 0x1F;
        m_date.minute = ((d[8] & 3) << 4) | (d[9] >> 4);
        m_date.second = ((d[9] & 0x0F) << 2) | (d[10] >> 6);
        // The devices' own mask: bit 3 of byte 10 does not count.
        m_date.millisecond = ((d[10] & 0x17) << 5) | (d[11] >> 3);
        if (!m_hikStream)
            m_hikStream.reset(new (std::nothrow) uint8_t(0));
        if (m_hikStream)
            *m_hikStream = d[11] & 7;
        else
            ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, m_pHIKStream is NULL, MAYBE malloc failed!\n");
        break;
    case 2:
        if (!m_hikVideo)
            m_hikVideo.reset(new (std::nothrow) HIKVideoInfo{});
        if (!m_hikVideo) {
            ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, m_pHIKVideo is NULL, MAYBE malloc failed!\n");
            break;
        }
        m_hikVideo->width = ReadBE16(d + 6);
        m_hikVideo->height = ReadBE16(d + 8);
        m_hikVideo->interlace = (d[10] & 0x80) != 0;
        // A 23-bit interval in 90 kHz ticks. Bytes 00 1C 20 give 28 << 7 plus 16, which is 3600,
        // or 25 frames per second.
        m_hikVideo->frameInterval = (static_cast<uint32_t>(d[13]) << 15) | (d[14] << 7) | (d[15] >> 1);
        break;
    case 3:
        if (!m_hikAudio)
            m_hikAudio.reset(new (std::nothrow) HIKAudioInfo{});
        if (!m_hikAudio) {
            ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, m_pHIKAudio is NULL, MAYBE malloc failed!\n");
            break;
        }
        m_hikAudio->channelFlag = d[4] & 1;
        // Both rates are 22-bit numbers: 00 7D 00 gives 125 << 6, which is 8000, and 03 E8 00
        // gives 64000.
        m_hikAudio->samplesPerSec = (static_cast<uint32_t>(d[5]) << 14) | (d[6] << 6) | (d[7] >> 2);
        m_hikAudio->bitRate = (static_cast<uint32_t>(d[8]) << 14) | (d[9] << 6) | (d[10] >> 2);
        break;
    default: break; // the device record and the clip length shape no frame
    }
    return total;
}

// Besides answering, this sets m_audioEncode when the map gives a known audio type. For a code
// accepted only by its range, the encode type of an earlier packet stays in use.
bool CPSStream::IsAudioStartCode(uint32_t code)
{
    auto found = m_streamMap.find(code);
    if (found != m_streamMap.end()) {
        switch (found->second) {
        case 0x03:
        case 0x04: m_audioEncode = 31; return true;
        case 0x0F: m_audioEncode = 26; return true;
        case 0x90: m_audioEncode = 14; return true;
        case 0x91: m_audioEncode = 22; return true;
        case 0x92: m_audioEncode = 34; return true;
        default: break;
        }
    }
    return CPESParser::IsAudioPES(code);
}

bool CPSStream::IsVideoStartCode(uint32_t code)
{
    auto found = m_streamMap.find(code);
    if (found != m_streamMap.end()) {
        int encode = 0;
        switch (found->second) {
        case 0x02: encode = m_autoDetect ? 0 : 9; break;
        case 0x24: encode = m_autoDetect ? 0 : 12; break;
        case 0x80: encode = m_autoDetect ? 0 : 11; break;
        case 0xB0: encode = 129; break;
        case 0xB1: encode = 3; break;
        default: break;
        }
        // A type left to detection, or an unknown one, leaves m_videoEncode as it was, and the
        // code's range alone decides.
        if (encode != 0) {
            m_videoEncode = encode;
            return true;
        }
    }
    return CPESParser::IsVideoPES(code);
}

// A packet whose stated length runs past the pack holding it: the next
// pack's start code came before the packet's end, so bytes of it were lost.
// (A video packet may leave its length 0, unbounded.)
bool CPSStream::CutShort(const unsigned char* packet, int len)
{
    if (len < 6)
        return true;
    const int stated = (packet[4] << 8) | packet[5];
    return stated != 0 && stated + 6 > len;
}

// Delivers nothing itself: the payload goes to the cutter, and a picture it completes arrives at
// OnVideoFrame. The return value is the packet's size for WalkPack.
int CPSStream::BuildAndCallBackVideoFrame(unsigned char* packet, int len)
{
    SP_PES_PAYLOAD_INFO info{};
    const int used = CPESParser::GetPayloadWithParse(packet, len, info);
    if (!info.data || info.length == 0)
        return used;
    m_prevPts = m_curPts;
    unsigned long long pts = 0;
    const bool hasPts = CPESParser::GetPTS(packet, len, pts);
    if (hasPts) {
        // A stamp of 0 is replaced by the previous one, so it cannot pull the time back.
        pts = pts ? pts : m_prevPts;
        m_curPts = pts;
        // Only a forward step yields a rate, which also keeps the divisor from being 0. From 90000
        // to 93600 the rate is 25.
        if (m_curPts > m_prevPts)
            m_ptsRate = static_cast<uint32_t>(90000 / (m_curPts - m_prevPts));
    }
    if (info.dataAlignment == 0)
        m_nextSubType = 2;
    // The type is handed over only while the cutter has no parser, so a later change in the map
    // does not alter a parser at work.
    if (!m_cutter.HasParser())
        m_cutter.m_encodeType = m_videoEncode;
    if (m_videoEncode < 37 || m_videoEncode == 129) {
        m_cutter.SetPayloadCut(CutShort(packet, len));
        m_cutter.InsertVideoPayload(info, hasPts ? &pts : nullptr);
        // The mark belongs to this one payload and must be taken back before the next.
        m_cutter.SetPayloadCut(false);
    }
    return used;
}

// Sources are tried in a fixed order: the DEZA record, the HIK audio descriptor, the media header,
// then defaults. The frame's encodeType must be set before the call, as it is compared and also
// selects the defaults.
void CPSStream::FillAudioFormat(SP_FRAME_INFO& frame)
{
    if (m_qxAudio) {
        frame.samplesPerSec = m_qxAudio->samplesPerSec;
        frame.bitsPerSample = m_qxAudio->bitsPerSample;
        frame.channels = m_qxAudio->channels;
        if (m_qxAudio->encodeType != frame.encodeType) {
            ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, EncodeType in DEZA is not same with PS MAP.\n");
            frame.encodeType = m_qxAudio->encodeType;
        }
        return;
    }
    const bool g711 = frame.encodeType == 14 || frame.encodeType == 22;
    if (m_hikAudio) {
        frame.samplesPerSec = static_cast<int32_t>(m_hikAudio->samplesPerSec);
        frame.bitsPerSec = m_hikAudio->bitRate;
        if (m_hikMedia) {
            if (m_hikMedia->samplesPerSec != m_hikAudio->samplesPerSec || m_hikMedia->bitRate != m_hikAudio->bitRate)
                ES_LOG(3, ES_LOG_SOURCE,
                       "[%s:%d] tid:%d, Parameter is different between HIKMediaInfo and AudioDescriptor, "
                       "AudioDescriptor is prior!\n");
            // The descriptor holds neither channel count nor sample size in usable form here, so
            // both come from the media header when there is one.
            frame.channels = m_hikMedia->channels;
            frame.bitsPerSample = m_hikMedia->bitsPerSample;
        } else {
            frame.channels = 1;
            if (g711)
                frame.bitsPerSample = m_hikAudio->samplesPerSec
                                          ? ClampRate(m_hikAudio->bitRate / m_hikAudio->samplesPerSec)
                                          : 0;
            else
                frame.bitsPerSample = 16;
        }
        return;
    }
    if (m_hikMedia) {
        frame.samplesPerSec = static_cast<int32_t>(m_hikMedia->samplesPerSec);
        frame.bitsPerSec = m_hikMedia->bitRate;
        frame.channels = m_hikMedia->channels;
        frame.bitsPerSample = m_hikMedia->bitsPerSample;
        return;
    }
    frame.channels = 1;
    frame.bitsPerSample = 16;
    frame.samplesPerSec = g711 ? 8000 : 16000;
    if (frame.encodeType == 26)
        CAudioParser::ParseAAC(frame.frameBody, static_cast<int>(frame.frameBodyLen), &frame);
}

// One PES packet is one audio or data frame: its stamp, the stream's date and
// the payload. False when the frame is not to be delivered.
bool CPSStream::BuildPacketFrame(unsigned char* packet, int len, int frameType, SP_FRAME_INFO& frame, int& used)
{
    std::memset(&frame, 0, sizeof(frame));
    frame.frameType = frameType;
    frame.streamType = static_cast<int32_t>(m_streamType);
    unsigned long long pts = 0;
    // Without a PTS the stamp stays 0 from the memset. The division turns 90 kHz ticks into
    // milliseconds, so 90000 becomes 1000.
    if (CPESParser::GetPTS(packet, len, pts))
        frame.timeStamp = static_cast<int32_t>(pts / 90);
    frame.frameTime = m_date;
    SP_PES_PAYLOAD_INFO info{};
    // This runs before the drop test because the caller needs the packet's size even for a frame
    // it does not deliver.
    used = CPESParser::GetPayloadWithParse(packet, len, info);
    if ((m_dropBeforeI && !m_iSeen) || !info.data)
        return false;
    // The frame points into the pack's own bytes; no copy is made here, unlike for video.
    frame.frameData = info.data;
    frame.frameBody = info.data;
    frame.frameDataLen = info.length;
    frame.frameBodyLen = info.length;
    frame.frameStatus = CutShort(packet, len) ? SP_FRAME_STATUS_PACKET_LOST : SP_FRAME_STATUS_OK;
    return true;
}

int CPSStream::BuildAndCallBackAudioFrame(unsigned char* packet, int len)
{
    SP_FRAME_INFO frame;
    int used = 0;
    if (!BuildPacketFrame(packet, len, SP_FRAME_TYPE_AUDIO, frame, used))
        return used;
    frame.encodeType = m_audioEncode;
    FillAudioFormat(frame);
    // A packet may carry several AAC or MPEG audio frames: each is a frame
    // of its own with its own stamp.
    unsigned long long pts = 0;
    // The PTS is read again in full, because the frame's own stamp has already been cut down to
    // milliseconds.
    const bool hasPts = CPESParser::GetPTS(packet, len, pts);
    for (SP_FRAME_INFO& part : CAudioParser::FramesOfPayload(frame, hasPts, pts)) {
        // Audio, data and video are numbered separately, and the audio and data counters advance
        // even without a callback.
        part.frameSeq = static_cast<int32_t>(m_audioSeq++);
        if (m_callback)
            m_callback->OnFrame(&part, nullptr);
    }
    return used;
}

int CPSStream::BuildAndCallBackDataFrame(unsigned char* packet, int len)
{
    SP_FRAME_INFO frame;
    int used = 0;
    if (!BuildPacketFrame(packet, len, SP_FRAME_TYPE_DATA, frame, used))
        return used;
    frame.frameSeq = static_cast<int32_t>(m_dataSeq++);
    if (m_callback)
        m_callback->OnFrame(&frame, nullptr);
    return used;
}

void CPSStream::OnVideoFrame(SP_FRAME_INFO& frame)
{
    if (frame.frameSubType == 0)
        m_iSeen = true;
    if (m_dropBeforeI && !m_iSeen)
        return;
    // When no copy can be had, the picture is not delivered and takes no sequence number.
    unsigned char* copy = m_copies.InsertBuffer(frame.frameData, frame.frameDataLen);
    if (copy) {
        frame.frameData = copy;
        frame.frameBody = copy;
        frame.streamType = static_cast<int32_t>(m_streamType);
        frame.frameTime = m_date;
        // A picture takes the stamp of the packet it began in; one that
        // shares its packet with an earlier picture keeps the last stamp.
        unsigned long long pts = 0;
        if (m_cutter.GetFramePts(pts))
            m_videoPts = pts;
        frame.timeStamp = static_cast<int32_t>(m_videoPts / 90);
        frame.frameSeq = static_cast<int32_t>(m_videoSeq++);
        if (frame.frameSubType != 0) {
            frame.encodeType = m_lastI.encodeType;
            frame.frameRate = m_lastI.frameRate;
            frame.width = m_lastI.width;
            frame.height = m_lastI.height;
            frame.deinterlace = m_lastI.deinterlace;
            frame.mediaFlag = m_lastI.mediaFlag;
        }
        if (frame.encodeType >= 37)
            frame.frameSubType = static_cast<int32_t>(m_nextSubType);
        // The descriptor overrides whatever size and rate the picture has so far. An interval of
        // 3600 gives 25, and an interval of 0 leaves the rate alone.
        if (m_hikVideo) {
            frame.deinterlace = m_hikVideo->interlace ? 0 : 2;
            frame.width = m_hikVideo->width;
            frame.height = m_hikVideo->height;
            if (m_hikVideo->frameInterval != 0)
                frame.frameRate = static_cast<int32_t>(90000 / m_hikVideo->frameInterval);
        }
        // With no rate from the picture or the descriptor, the step between the last PTS values
        // serves.
        if (frame.frameRate < 1)
            frame.frameRate = static_cast<int32_t>(m_ptsRate);
        if (m_callback)
            m_callback->OnFrame(&frame, nullptr);
    }
    // Stored after the overrides, so the pictures that follow inherit the corrected format.
    if (frame.frameSubType == 0)
        m_lastI = frame;
    m_nextSubType = 1;
}

int CPSStream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    static const unsigned char kPackCode[4] = {0, 0, 1, 0xBA};
    if (!window || !callback)
        return SP_OK;
    // An added pack start code makes the last pack look finished, so BuildFrame can cut it. This
    // must come before the cutter is flushed, since that pack may still hold payloads of the last
    // picture.
    if (window->JoinData(kPackCode, sizeof(kPackCode)) == SP_OK)
        ParseData(window, callback);
    m_prevPts = m_curPts;
    if (m_videoEncode <= 36) {
        // The cutter's last picture arrives through OnVideoFrame, which needs the callback even
        // when no pack was parsed above.
        m_callback = callback;
        m_cutter.FlushBuffer();
    }
    return SP_OK;
}

// Appends the bare payloads of the accepted packets to out, one behind the other and without
// stamps. Null or fewer than 7 bytes gives -1; otherwise the result is 0, even if nothing was
// found.
int CPSStream::GetPayloadFromPacket(unsigned char* data, int len, CDynamicBuffer& out)
{
    if (!data || len < 7)
        return -1;
    uint32_t value = 0xFFFFFFFF;
    for (int i = 0; i < len; ++i) {
        value = (value << 8) | data[i];
        const int q = i - 3;
        if (q < 0)
            continue;
        // Only these exact codes count, so packets of a second audio or video stream, such as
        // 0x1C1 or 0x1E1, are not collected.
        if (value == 0x1BD || value == 0x1BF || value == 0x1C0 || value == 0x1E0) {
            SP_MPEG2_PAYLOAD_INFO info{};
            const int total = CPESPacket::GetPayloadDataForPS(data + q, len - q, info);
            if (info.data && info.length)
                out.AppendBuffer(info.data, static_cast<int>(info.length), false);
            // A total of 4 means the length field could not be read, and the search then goes on
            // byte by byte.
            if (total > 4) {
                i = q + total - 1;
                value = 0xFFFFFFFF;
            }
        } else if (value == 0x1BB || value == 0x1BC || value == 0x1BE) {
            if (len - q >= 6) {
                i = q + ReadBE16(data + q + 4) + 6 - 1;
                value = 0xFFFFFFFF;
            }
        }
    }
    return 0;
}

} // namespace StreamParser
} // namespace Velkor

#undef ES_LOG_SOURCE
