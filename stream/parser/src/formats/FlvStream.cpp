/*
 * Walks a window of FLV bytes tag by tag and turns audio and video tags into frames. ParseData
 * finds a tag header, BuildFrame needs the whole tag before it hands it to ParseTag, and
 * FrameVerify then marks a tag whose trailing size disagrees. Configuration tags deliver no frame
 * but leave the AAC configuration and the H.264 parameter sets behind, so they have to be parsed
 * before the frames that rely on them. In the without-data mode the same path measures H.264 and
 * AAC frames instead of building them, and TypesFromHead has to stay in step with what that path
 * reads.
 */
#include "FlvStream.h"

#include "es/AudioParser.h"
#include "es/H264ESParser.h"

#include "../SPConvert.h"
#include "../SPErrors.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

// Indexed by the 4-bit frequency index of the AAC configuration, so index 4 gives 44100. The field
// can hold up to 15, which is why users test for 11 first.
const int kAacRates[12] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000};

uint32_t ReadBE24(const unsigned char* p)
{
    return (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
}

// Whether a key frame's first units (within 256 bytes) hold a parameter set.
bool CarriesSets(const unsigned char* nal, uint32_t length)
{
    const uint32_t window = (length < 256 ? length : 256);
    // The bound keeps the type byte at pos + 4 inside the window. It also keeps length - pos - 4
    // below from wrapping, since the window is no longer than the data.
    for (uint32_t pos = 0; pos + 4 < window;) {
        const uint32_t n = ReadBE32(nal + pos);
        const int type = nal[pos + 4] & 0x1F;
        // The low five bits are the NAL type: a first byte of 0x67 gives 7 (SPS) and 0x68 gives 8
        // (PPS).
        if (type == 7 || type == 8)
            return true;
        if (n == 0 || n > length - pos - 4)
            break;
        pos += 4 + n;
    }
    return false;
}

} // namespace

CFlvStream::CFlvStream()
{
    m_spsHead.Init(2048);
    m_ppsHead.Init(2048);
}

bool CFlvStream::CheckFrameID(int window)
{
    // The int holds the tag type in its top byte and the 24-bit body size below it: 0x09000010 is
    // a video tag of 16 bytes. An empty body is refused.
    const uint32_t v = static_cast<uint32_t>(window);
    const uint32_t first = v >> 24;
    if ((first != 8 && first != 9) || (v & 0xFFFFFF) == 0)
        return false;
    m_frameId = static_cast<int>(first);
    return true;
}

bool CFlvStream::IsTagHeader(const unsigned char* p, TAGHEADER& header)
{
    header.tagType = p[0];
    // The header is filled in before the verdict, so its fields are set even when the result is
    // false.
    header.dataSize = ReadBE24(p + 1);
    header.streamId = ReadBE24(p + 8);
    return (p[0] == 8 || p[0] == 9 || p[0] == 18) && header.dataSize != 0 && header.streamId == 0;
}

bool CFlvStream::CheckFrameIDEX(CLogicData* window, int position, TAGHEADER* header)
{
    const unsigned char* p = window->GetData(position, 11);
    return p && header && IsTagHeader(p, *header);
}

bool CFlvStream::PreviousSizeMatches(const unsigned char* previous, uint32_t dataSize)
{
    // The trailing size counts the 11 header bytes too: a body of 100 bytes is followed by 111.
    return ReadBE32(previous) == dataSize + 11;
}

bool CFlvStream::TypesFromHead(const unsigned char* tag, uint32_t have) const
{
    const uint32_t size = ReadBE24(tag + 1);
    const unsigned char* body = tag + 11;
    const uint32_t available = have > 11 ? have - 11 : 0;
    // Five body bytes cover the codec byte, the AVC packet type and the 3-byte composition offset,
    // the most that is read ahead of the NAL units.
    if (available < 5)
        return false;
    if (tag[0] == 8) {
        // AAC only: other audio is handed on with its bytes.
        if (body[0] >> 4 != 10)
            return false;
        // A configuration packet is read up to its two configuration bytes, so it needs four body
        // bytes. Other packets are typed from the first two bytes and the tag's size.
        return body[1] != 0 || available >= 4;
    }
    if (tag[0] != 9)
        return true;
    const int codec = body[0] & 0x0F;
    if (codec == 9 || codec == 2)
        return false;
    // An AVC configuration record has to be read whole because its sets are stored, so it answers
    // false. An end mark or an unknown codec gets nothing from the rest of its body and answers
    // true.
    if (codec != 7 || body[1] != 1)
        return codec != 7 || body[1] != 0;
    // A picture measured without being built (measureNalu): the first
    // units, every NAL length and the head of each unit.
    if (m_parser && m_parser->GetEncodeType() != ES_ENCODE_H264)
        return false;
    const unsigned char* nal = body + 5;
    const uint32_t length = size - 5;
    const uint32_t held = available - 5;
    // The length test comes first so that the search for parameter sets stays within the bytes
    // held. A key frame that takes the stored sets has to be built, and that needs the whole tag.
    if (held < (length < 256 ? length : 256) || TakesStoredSets(nal, length, body[0] >> 4 != 2))
        return false;
    for (uint32_t pos = 0; pos + 4 <= length;) {
        if (pos + 4 > held)
            return false;
        const uint32_t n = ReadBE32(nal + pos);
        if (n > length - pos - 4)
            return true;
        // Each unit needs its 4-byte length and its first kHeaderCopySize - 3 bytes, or all of it
        // when it is shorter. A large unit's tail may lie beyond the bytes held, but the next
        // length field may not.
        if (pos + 4 + (n < kHeaderCopySize - 3 ? n : kHeaderCopySize - 3) > held)
            return false;
        pos += 4 + n;
    }
    return true;
}

int CFlvStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_callback = callback;
    // Built bodies live in m_bodies for the length of one call, so a receiver has to use or copy a
    // frame's data before the next ParseData.
    m_bodies.Clear();
    const int size = window->Size();
    int i = 0;
    while (i + 12 < size) {
        TAGHEADER header;
        // Where no header fits, the search moves on by a single byte, which finds the next tag
        // again after damaged data.
        if (!CheckFrameIDEX(window, i, &header)) {
            ++i;
            continue;
        }
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        std::memset(&frame, 0, sizeof(frame));
        std::memset(&ext, 0, sizeof(ext));
        frame.streamType = 18;
        // The tag is not complete in the window yet. Parsing stops at its first byte, and no state
        // has been changed by it.
        if (!BuildFrame(window, i, frame, ext))
            return window->SetCurParseIndex(i);
        FrameVerify(window, i, frame, ext);
        // Index entries point at the tag, which the file reader reads again.
        window->SetKeyPos(i, i);
        // Sequence headers have had their type set to SP_FRAME_TYPE_NONE and script tags are
        // SP_FRAME_TYPE_DATA, so neither reaches the callback.
        if (frame.frameType == SP_FRAME_TYPE_VIDEO || frame.frameType == SP_FRAME_TYPE_AUDIO)
            DoCallBack(&frame, nullptr);
        // 11 header bytes and the 4-byte trailing size surround the body: with 100 body bytes the
        // next tag starts 115 further on.
        i += static_cast<int>(header.dataSize) + 15;
    }
    return window->KeepFrom(i);
}

bool CFlvStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* head = window->GetData(start, 11);
    if (!head)
        return false;
    // The trailing size is asked for as well, so a tag is not parsed until FrameVerify can check
    // it.
    const unsigned char* tag = window->GetData(start, static_cast<int>(ReadBE24(head + 1) + 15));
    if (!tag)
        return false;
    ParseTag(tag, frame);
    return true;
}

void CFlvStream::ParseTag(const unsigned char* head, SP_FRAME_INFO& frame)
{
    const uint32_t dataSize = ReadBE24(head + 1);
    const uint8_t type = head[0];
    // The fourth time byte is the high one: 00 03 E8 01 reads as 0x010003E8, or 16778216 ms.
    const uint32_t timeStamp = ReadBE24(head + 4) | (static_cast<uint32_t>(head[7]) << 24);
    // Frames delivered with data point into the tag.
    unsigned char* tag = const_cast<unsigned char*>(head);
    m_building.Clear();
    if (type == 8) {
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        frame.timeStamp = static_cast<int32_t>(timeStamp);
        parseaudio(frame, tag + 11, dataSize);
    } else if (type == 9) {
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.timeStamp = static_cast<int32_t>(timeStamp);
        frame.deinterlace = 2;
        parsevideotag(frame, tag + 11, dataSize);
    } else if (type == 18) {
        frame.frameType = SP_FRAME_TYPE_DATA;
    }
}

void CFlvStream::FrameVerify(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* head = window->GetData(start, 11);
    if (!head)
        return;
    const uint32_t dataSize = ReadBE24(head + 1);
    const unsigned char* previous = window->GetData(start + 11 + static_cast<int>(dataSize), 4);
    // A mismatch only marks the frame; it is still delivered, and the walk still trusts the
    // header's size to find the next tag.
    if (!previous || !PreviousSizeMatches(previous, dataSize))
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
}

void CFlvStream::BuildAdts(uint16_t config, uint32_t rawLength, unsigned char* out)
{
    const int objectType = config >> 11;
    const int frequencyIndex = (config >> 7) & 0x0F;
    const int channels = (config >> 3) & 0x07;
    // Only object types 1-4 fit the 2-bit profile; others are sent as LC.
    const int profile = objectType >= 1 && objectType <= 4 ? objectType - 1 : 1;
    // The 13-bit length counts the header itself and is spread over three bytes. Config 0x1210
    // (type 2, index 4, 2 channels) with 200 raw bytes gives length 207 and the header FF F1 50 80
    // 19 FF FC.
    const uint32_t length = rawLength + 7;
    out[0] = 0xFF;
    out[1] = 0xF1;
    out[2] = static_cast<unsigned char>((profile << 6) | (frequencyIndex << 2) | (channels >> 2));
    out[3] = static_cast<unsigned char>(((channels & 3) << 6) | ((length >> 11) & 3));
    out[4] = static_cast<unsigned char>((length >> 3) & 0xFF);
    out[5] = static_cast<unsigned char>(((length & 7) << 5) | 0x1F);
    out[6] = 0xFC;
}

void CFlvStream::parseaudio(SP_FRAME_INFO& frame, unsigned char* data, uint32_t size)
{
    const int format = data[0] >> 4;
    static const int kRates[4] = {5500, 11000, 22000, 44000};
    frame.samplesPerSec = kRates[(data[0] >> 2) & 3];
    const bool sixteen = (data[0] & 2) != 0;
    frame.bitsPerSample = sixteen ? 16 : 8;
    frame.channels = (data[0] & 1) ? 2 : 1;
    switch (format) {
    case 0: frame.encodeType = 16; break;
    case 1: frame.encodeType = 13; break;
    case 3: frame.encodeType = sixteen ? 16 : 7; break;
    case 7: frame.encodeType = 14; break;
    case 8: frame.encodeType = 22; break;
    case 10: frame.encodeType = 26; break;
    case 2:
    case 14: frame.encodeType = 33; break; // MP3 (14: MP3 at 8 kHz)
    default: frame.encodeType = 0; break;
    }
    // The tag's rate field has no 48 kHz; the MP3 frame header says.
    if (frame.encodeType == 33 && size > 1)
        CAudioParser::ParseMpegAudio(data + 1, static_cast<int>(size - 1), &frame);
    // These formats are delivered as they stand, pointing into the tag just past its format byte,
    // also in the without-data mode.
    if (format != 10) {
        frame.frameBody = frame.frameData = data + 1;
        frame.frameBodyLen = frame.frameDataLen = size - 1;
        frame.frameSeq = static_cast<int32_t>(m_helper.NextAudioSeq());
        return;
    }
    if (size < 2)
        return;
    const uint8_t packetType = data[1];
    const int index = (m_aacConfig >> 7) & 0x0F;
    if (packetType == 0) {
        // The two bytes are kept for the raw frames that follow, which do not repeat them. A
        // shorter packet leaves the earlier configuration in force.
        if (size >= 4)
            m_aacConfig = static_cast<uint16_t>((data[2] << 8) | data[3]);
        const int newIndex = (m_aacConfig >> 7) & 0x0F;
        if (newIndex <= 11)
            frame.samplesPerSec = kAacRates[newIndex];
        frame.frameType = SP_FRAME_TYPE_NONE;
        return;
    }
    if (packetType != 1)
        return;
    if (m_withoutData) {
        // Has to equal the length of the built frame: the two leading bytes go and seven ADTS
        // bytes come, so a body of 202 gives 207.
        frame.frameBodyLen = frame.frameDataLen = size - 2 + 7;
    } else {
        unsigned char adts[7];
        BuildAdts(m_aacConfig, size - 2, adts);
        m_building.AppendBuffer(adts, 7, false);
        m_building.AppendBuffer(data + 2, static_cast<int>(size - 2), false);
        unsigned char* copy =
            m_bodies.InsertBuffer(m_building.Data(), static_cast<unsigned int>(m_building.Used()));
        if (copy) {
            frame.frameBody = frame.frameData = copy;
            frame.frameBodyLen = frame.frameDataLen = static_cast<uint32_t>(m_building.Used());
        }
    }
    // The configuration overrides the rate and channels taken from the tag's format byte. An index
    // above 11 has no table entry and leaves the tag's rate.
    if (index <= 11)
        frame.samplesPerSec = kAacRates[index];
    frame.channels = (m_aacConfig >> 3) & 0x07;
    frame.frameSeq = static_cast<int32_t>(m_helper.NextAudioSeq());
}

void CFlvStream::EnsureParser(int encodeType)
{
    // The first video codec met decides the parser for the life of the stream; a later call with
    // another type does not replace it. That is why the H.264 measuring path asks for the parser's
    // type before casting it.
    if (!m_parser)
        m_parser = CreateESParser(encodeType);
}

void CFlvStream::parsevideotag(SP_FRAME_INFO& frame, unsigned char* data, uint32_t size)
{
    const int frameType = data[0] >> 4;
    const int codec = data[0] & 0x0F;
    // Only frame type 2 counts as a non-key picture. TypesFromHead makes the same test on the raw
    // byte, so the two have to change together.
    frame.frameSubType = frameType == 2 ? 1 : 0;
    frame.encodeType = 0;
    if (codec == 9 || codec == 2) {
        EnsureParser(codec == 9 ? ES_ENCODE_MPEG4 : ES_ENCODE_FLV1);
        frame.frameBody = frame.frameData = data + 1;
        frame.frameBodyLen = frame.frameDataLen = size - 1;
        if (m_parser)
            m_parser->Parse(data + 1, size - 1, frame);
        m_helper.fillPFrameByKeyFrameInfo(frame);
        // Written after the parser and the helper have worked on the frame, so this is the value
        // delivered.
        frame.encodeType = codec == 9 ? 1 : 46;
        frame.frameSeq = static_cast<int32_t>(m_helper.NextVideoSeq());
        return;
    }
    if (codec != 7 || size < 2)
        return;
    m_avcPacketType = data[1];
    EnsureParser(ES_ENCODE_H264);
    if (m_avcPacketType == 0 && size > 5)
        parseAvcDecodeConfig(data + 5, size - 5);
    if (m_avcPacketType != 1 || size < 5) {
        // The decoder configuration and the end-of-sequence mark carry no
        // picture: handed on as an empty picture, the end mark made the
        // decoder start over and lose the pictures it still held.
        frame.frameType = SP_FRAME_TYPE_NONE;
        return;
    }
    // A picture is shown at its decoding time plus its composition offset.
    const int32_t composition = static_cast<int32_t>(static_cast<uint32_t>(ReadBE24(data + 2)) << 8) >> 8;
    // The offset is a signed 24-bit number, sign-extended by the shift up and back: FF FF D8
    // becomes -40, which moves the picture 40 ms earlier.
    frame.timeStamp += composition;
    frame.encodeType = 4;
    frame.frameSeq = static_cast<int32_t>(m_helper.NextVideoSeq());
    // The size passed is that of the whole body, though the pointer is already past the first five
    // bytes; parseNalu and measureNalu subtract them.
    parseNalu(frame, data + 5, size);
}

void CFlvStream::parseAvcDecodeConfig(const unsigned char* record, uint32_t length)
{
    // The first SPS length stands at bytes 6 and 7, behind the fixed fields and the set count.
    // Only the first SPS and the first PPS are taken, each stored behind a start code so that it
    // can be put in front of a picture unchanged.
    if (length < 8)
        return;
    const uint32_t spsLen = (record[6] << 8) | record[7];
    if (8 + spsLen > length)
        return;
    m_spsStore.AppendBuffer(kStartCode, 4, false);
    m_spsStore.AppendBuffer(record + 8, static_cast<int>(spsLen), false);
    // With an SPS of 20 bytes this is 29, and a PPS of 4 bytes then needs a record of at least 35.
    const uint32_t at = 8 + spsLen + 1; // past the PPS count
    if (at + 2 > length)
        return;
    const uint32_t ppsLen = (record[at] << 8) | record[at + 1];
    if (at + 2 + ppsLen > length)
        return;
    m_ppsStore.AppendBuffer(kStartCode, 4, false);
    m_ppsStore.AppendBuffer(record + at + 2, static_cast<int>(ppsLen), false);
}

bool CFlvStream::TakesStoredSets(const unsigned char* nal, uint32_t length, bool key)
{
    return key && !CarriesSets(nal, length);
}

bool CFlvStream::BuildAvcFrame(const unsigned char* nal, uint32_t length, bool key, const CDynamicBuffer& sps,
                               const CDynamicBuffer& pps, CDynamicBuffer& out)
{
    out.Clear();
    if (TakesStoredSets(nal, length, key)) {
        out.AppendBuffer(sps.Data(), sps.Used(), false);
        out.AppendBuffer(pps.Data(), pps.Used(), false);
    }
    // Length field and start code are both four bytes, so units of 10 and 20 bytes take 38 bytes
    // in either form. Fewer than four bytes left at the end are ignored; on a false return the
    // units before the bad length are already in the output.
    uint32_t pos = 0;
    while (pos + 4 <= length) {
        const uint32_t n = ReadBE32(nal + pos);
        // A length that runs past the tag is not followed.
        if (n > length - pos - 4)
            return false;
        out.AppendBuffer(kStartCode, 4, false);
        out.AppendBuffer(nal + pos + 4, static_cast<int>(n), false);
        pos += 4 + n;
    }
    return true;
}

void CFlvStream::parseNalu(SP_FRAME_INFO& frame, const unsigned char* nal, uint32_t size)
{
    if (m_withoutData && measureNalu(frame, nal, size))
        return;
    if (!BuildAvcFrame(nal, size - 5, frame.frameSubType == 0, m_spsStore, m_ppsStore, m_building))
        return;
    const uint32_t used = static_cast<uint32_t>(m_building.Used());
    frame.frameBodyLen = frame.frameDataLen = used;
    unsigned char* copy = nullptr;
    // Without data the scratch buffer is enough for the parser, and the frame's pointer is cleared
    // afterwards, because the next tag overwrites that buffer.
    if (used)
        copy = m_withoutData ? m_building.Data() : m_bodies.InsertBuffer(m_building.Data(), used);
    if (m_parser && copy)
        m_parser->Parse(copy, used, frame);
    m_helper.fillPFrameByKeyFrameInfo(frame);
    frame.encodeType = 4;
    frame.frameBody = frame.frameData = m_withoutData ? nullptr : copy;
    if (!copy)
        frame.frameBodyLen = frame.frameDataLen = 0;
}

bool CFlvStream::measureNalu(SP_FRAME_INFO& frame, const unsigned char* nal, uint32_t size)
{
    const uint32_t length = size - 5;
    // The cast below is valid only for an H.264 parser. A key frame in need of the stored sets is
    // refused because they add to its length and have to be parsed with it.
    if (!m_parser || m_parser->GetEncodeType() != ES_ENCODE_H264 || TakesStoredSets(nal, length, frame.frameSubType == 0))
        return false;
    // The start-code form puts a start code where each length stands.
    uint32_t used = 0;
    if (!WalkNalLengths(nal, length, used))
        return true;
    if (used) {
        CH264ESParser* parser = static_cast<CH264ESParser*>(m_parser.get());
        ES_PARSER_INFO info;
        parser->BeginUnits(info);
        for (uint32_t pos = 0; pos + 4 <= length;) {
            const uint32_t n = ReadBE32(nal + pos);
            // The position moves on first so that the third argument can tell whether another unit
            // follows. For n = 10 at position 0 it becomes 14, and the unit starts at 14 - 10 = 4.
            pos += 4 + n;
            parser->ParseUnit(nal + pos - n, n, pos + 4 <= length, info);
        }
        parser->EndUnits(info, frame);
    }
    // From here the steps match the end of parseNalu, so a measured frame differs from a built one
    // only in its null data.
    m_helper.fillPFrameByKeyFrameInfo(frame);
    frame.encodeType = 4;
    frame.frameBody = frame.frameData = nullptr;
    frame.frameBodyLen = frame.frameDataLen = used;
    return true;
}

} // namespace StreamParser
} // namespace Velkor
