/*
 * Cuts a byte stream into frames of two sibling formats that differ only in a Variant of magics
 * and switches. A frame is a header, an area of tagged extension heads, a body and a trailer that
 * repeats the total length. While streaming, CheckFrameID notes which magic was met, BuildFrame
 * decodes the frame and FrameVerify then checks it using m_heads, which the walk over the heads
 * has just filled. Frames already read from a file go through the index form of ParseData or
 * RestoreReadBack instead. Data copied out of a frame lives in m_passCopies and is valid only
 * until that is cleared.
 */
#include "QXAVStream.h"

#include "../SPConvert.h"
#include "../SPErrors.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace Velkor {
namespace StreamParser {

namespace {

const uint32_t kQXAV = 0x51584156; // "QXAV"
const uint32_t kqxav = 0x71786176; // "qxav"
const uint32_t kZIRU = 0x5A495255; // "ZIRU"
const uint32_t kziru = 0x7A697275; // "ziru"
// 10 MiB; bounds the length in CheckStdFrameHead only, while BuildFrame has its own limit in
// kMaxFrameLength.
const uint32_t kDetectMaxLength = 0xA00000;

const int kSampleRates[] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000,
                            96000, 128000, 192000, 64000};
const uint32_t kBitRates[] = {0, 16000, 32000, 5300, 6300, 8000, 24000, 40000, 48000, 56000, 64000,
                              80000, 96000, 112000, 128000, 144000, 160000, 192000, 224000, 256000,
                              320000, 384000};

int SampleRate(unsigned index)
{
    return index < sizeof(kSampleRates) / sizeof(kSampleRates[0]) ? kSampleRates[index] : 0;
}

// Codes 9 to 14 set encodeType alone and leave mediaFlag as it was; an unknown code resets both,
// to 0 and 15.
void SetVideoEncode(unsigned char code, SP_FRAME_INFO& frame)
{
    switch (code) {
    case 1: case 3: frame.encodeType = 1; frame.mediaFlag = 0; break;
    case 2: frame.encodeType = 2; frame.mediaFlag = 2; break;
    case 5: frame.encodeType = 3; frame.mediaFlag = 5; break;
    case 8: frame.encodeType = 4; frame.mediaFlag = 1; break;
    case 9: case 10: case 11: case 12: frame.encodeType = code; break;
    case 13: frame.encodeType = 35; break;
    case 14: frame.encodeType = 129; break;
    default: frame.encodeType = 0; frame.mediaFlag = 15; break;
    }
}

// Encode 10 is reported as 22, but the sample width is chosen from the raw code: 8 bits for 7 and
// 48, otherwise 16. A rate index past the table gives 0 samples per second.
void SetAudio(unsigned char channels, unsigned char encode, unsigned char rateIndex, SP_FRAME_INFO& frame)
{
    frame.channels = channels;
    frame.encodeType = encode == 10 ? 22 : encode;
    frame.bitsPerSample = (encode == 7 || encode == 48) ? 8 : 16;
    frame.samplesPerSec = SampleRate(rateIndex);
}

// Magics are compared big-endian, so the constants read like the text in the stream, whereas
// lengths and other numbers in a frame are little-endian.
uint32_t MagicOf(const unsigned char* p) { return ReadBE32(p); }

} // namespace

CQXAVStream::CQXAVStream()
    : CQXAVStream(Variant{kQXAV, kqxav, SP_STREAM_TYPE_QXAV, true, true, 18, true, true, true})
{
}

CQXAVStream::CQXAVStream(const Variant& variant) : m_variant(variant)
{
    std::memset(&m_keyFrame, 0, sizeof(m_keyFrame));
}

CQXAVStream::~CQXAVStream() = default;

// Has every optional switch off and stops at data sub byte 14, so the table entries for 15 to 18
// are not used for this format.
CZLAVStream::CZLAVStream()
    : CQXAVStream(Variant{kZIRU, kziru, SP_STREAM_TYPE_ZIRU, false, false, 14, false, false, false})
{
}

int CQXAVStream::SetExtInfo(unsigned int kind, unsigned char* key, int length)
{
    // The sign is tested before the cast, since a negative length would otherwise become a huge
    // unsigned one. A kind other than 1 never touches the key.
    if (kind != 1 || length < 0 || !m_aes.SetKey(key, static_cast<unsigned int>(length)))
        return SP_ERR_NULL_PARAM;
    return SP_OK;
}

// Judges a header by itself, without its magic: a known type byte, a plausible length and a
// matching sum. The caller must supply at least 24 readable bytes, because byte 23 holds the 8-bit
// sum of the 23 before it.
bool CQXAVStream::CheckStdFrameHead(const unsigned char* header)
{
    if (!header)
        return false;
    switch (header[4]) {
    case 0xF0: case 0xF1: case 0xFB: case 0xFC: case 0xFD: case 0xFE: case 0x80: break;
    default: return false;
    }
    return ReadLE32(header + 12) <= kDetectMaxLength && CSPVerify::GetSum8(header, 23) == header[23];
}

bool CQXAVStream::CheckFrameID(int window)
{
    const uint32_t id = static_cast<uint32_t>(window);
    if (id != m_variant.headMagic && id != m_variant.tailMagic)
        return false;
    // BuildFrame needs this to tell a real frame start from a trailer met where a head should be,
    // so the two calls must concern the same position.
    m_lastId = id;
    return true;
}

bool CQXAVStream::IsBorderID(int window)
{
    const uint32_t id = static_cast<uint32_t>(window);
    return id == m_variant.headMagic || id == m_variant.tailMagic;
}

void CQXAVStream::DoInit()
{
    // Ends the life of signData, b0Data, b1Data and deciphered frames handed out earlier, as they
    // point into these copies.
    m_passCopies.Clear();
}

void CQXAVStream::FrameTypeFromHeader(const unsigned char* header, int maxDataSubByte, SP_FRAME_INFO& frame)
{
    // Indexed by the sub byte of type 0xF1: 0 gives 15, 17 gives 22 and 18 gives 21. The table has
    // 19 entries, so maxDataSubByte must not exceed 18.
    static const int dataSubTypes[19] = {15, 0, 0, 0, 0, 7, 0, 0, 13, 12, 10, 9, 17, 14, 11, 0, 0, 22, 21};
    const unsigned char type = header[4];
    const unsigned char sub = header[5];
    frame.frameType = SP_FRAME_TYPE_NONE;
    frame.frameSubType = 0;
    switch (type) {
    case 0xFD:
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.frameSubType = sub == 1 ? 18 : sub == 2 ? 20 : 0;
        break;
    case 0xFC:
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.frameSubType = sub == 1 ? 19 : 1;
        break;
    case 0xFE: frame.frameType = SP_FRAME_TYPE_VIDEO; frame.frameSubType = 2; break;
    case 0xFB: frame.frameType = SP_FRAME_TYPE_VIDEO; frame.frameSubType = 8; break;
    case 0xF0: frame.frameType = SP_FRAME_TYPE_AUDIO; frame.frameSubType = 0; break;
    case 0xF1:
        frame.frameType = SP_FRAME_TYPE_DATA;
        frame.frameSubType = sub <= maxDataSubByte ? dataSubTypes[sub] : 0;
        break;
    case 0x55:
        frame.frameType = SP_FRAME_TYPE_DATA;
        // Sub byte 0 becomes 256, a value no sub byte can have by itself; the others pass through
        // unchanged.
        frame.frameSubType = sub == 0 ? 256 : sub;
        break;
    default: break;
    }
}

// Translates one extension head into frame fields. Later heads overwrite what earlier ones set, so
// for example 0x82 after 0x80 replaces the picture size. headOffset is counted from the start of
// the frame, which makes the stored table offsets relative to frameData.
void CQXAVStream::ApplyHead(const unsigned char* h, int len, int headOffset, SP_FRAME_INFO& f)
{
    // Bytes past the head's own length read as 0.
    auto b = [h, len](int n) -> unsigned char { return n < len ? h[n] : 0; };
    auto u16 = [&b](int n) -> uint16_t { return static_cast<uint16_t>(b(n) | (b(n + 1) << 8)); };
    auto u32 = [&u16](int n) -> uint32_t { return u16(n) | (static_cast<uint32_t>(u16(n + 2)) << 16); };
    auto deinterlace = [](unsigned char code) -> uint32_t { return code == 2 ? 0 : code == 1 ? 1 : 2; };

    switch (h[0]) {
    case 0x80:
        f.deinterlace = deinterlace(b(1));
        // The size is in units of 8 pixels: bytes 240 and 135 give 1920 by 1080. Head 0x82 carries
        // the size as plain 16-bit values instead.
        f.width = b(2) * 8;
        f.height = b(3) * 8;
        break;
    case 0x81:
        SetVideoEncode(b(2), f);
        f.frameRate = b(3);
        break;
    case 0x82:
        f.deinterlace = deinterlace(b(1));
        f.width = u16(4);
        f.height = u16(6);
        break;
    case 0x83: SetAudio(b(1), b(2), b(3), f); break;
    case 0x85:
        f.customChangeType = b(1);
        f.customChangeLen = b(2);
        f.customChangeValue = b(3);
        break;
    case 0x88:
        m_heads.has88 = true;
        // WalkHeads gives this type a fixed length of 8, so all eight bytes are present. They are
        // kept because the check can run only later, in FrameVerify.
        std::memcpy(m_heads.head88, h, 8);
        break;
    case 0x89:
        m_heads.has89 = true;
        // Shifted by one so that 0 can mean not enciphered: codes 0 to 2 become 1 to 3, and larger
        // ones become 0. Head 0x95 does the same for codes 0 to 6.
        f.encryptType = b(1) <= 2 ? b(1) + 1 : 0;
        break;
    case 0x8A:
        SetVideoEncode(b(2), f);
        f.rateValue = u16(4);
        f.rateDenominator = u16(6);
        break;
    case 0x8B: f.rotationAngle = b(1); break;
    case 0x8C:
        SetAudio(b(2), b(3), b(4), f);
        if (m_variant.fullBitRateTable)
            f.bitsPerSec = b(5) < sizeof(kBitRates) / sizeof(kBitRates[0]) ? kBitRates[b(5)] : 0;
        else
            f.bitsPerSec = b(5) == 1 ? 16000 : b(5) == 2 ? 32000 : 0;
        break;
    case 0x91:
        f.fisheyeGain = b(1);
        f.fisheyeDenoiseLevel = b(2);
        f.fisheyeInstallStyle = b(3);
        break;
    case 0x92:
        f.companyType = u16(2);
        f.companyStreamHeaderLen = u16(4);
        break;
    case 0x93:
        f.fogPresent = 1;
        f.fogThMode = b(1);
        f.fogThIntensity = b(2);
        f.fogAirLightMode = b(3);
        f.fogAirLightIntensity = b(4);
        break;
    case 0x94:
        m_heads.has94 = true;
        f.svcAllLevels = b(1);
        f.svcLevelOrder = b(2);
        break;
    case 0x95:
        m_heads.has95 = true;
        f.encryptType = b(1) <= 6 ? b(1) + 1 : 0;
        f.encryptOffset = u16(2);
        f.encryptLen = u32(4);
        break;
    case 0x96:
        f.totalChannels = b(1);
        f.curChannel = b(2);
        break;
    case 0x99:
        f.sliceColumns = b(1);
        f.sliceRows = b(2);
        f.slicePicWidth = u16(3);
        f.slicePicHeight = u16(5);
        // The table of 16 bytes per slice follows the first 8 bytes: 2 columns by 2 rows take 64
        // bytes in a 72-byte head. Both values fit 16 bits because the whole extension area is at
        // most 255 bytes long.
        f.blockTableOffset = static_cast<uint16_t>(headOffset + 8);
        f.blockTableLen = static_cast<uint16_t>(16 * b(1) * b(2));
        break;
    case 0x9A:
        f.fisheyeCorrectMode = b(1);
        f.fisheyeCircleX = u16(2);
        f.fisheyeCircleY = u16(4);
        f.fisheyeRadius = u16(6);
        break;
    case 0x9B:
        f.ratioWidth = b(1);
        f.ratioHeight = b(2);
        f.ratioEncodeWidth = b(3);
        f.ratioEncodeHeight = b(4);
        break;
    case 0x9C:
        f.signSampleLen = b(1) | (b(2) << 8) | (static_cast<uint32_t>(b(3)) << 16);
        f.signLen = u16(4);
        // The flags are stored inverted: a 0 byte in the head means the flag is set.
        f.signDigestFlag = b(6) == 0 ? 1 : 0;
        f.signCipherFlag = b(7) == 0 ? 1 : 0;
        // WalkHeads has sized this head as 8 plus signLen and dropped it if it ran too far, so the
        // copy stays inside the extension area.
        f.signData = m_passCopies.InsertBuffer(h + 8, f.signLen);
        break;
    case 0xA0:
        // BuildFrame zeroes the milliseconds before walking the heads, so this value survives only
        // in that order.
        if (m_variant.interpretA0AndB4)
            f.frameTime.millisecond = u16(2);
        break;
    case 0xB0:
        if (len < 3)
            break;
        f.b0Value = u16(2);
        // The data must lie inside the head; a longer claim is not trusted.
        f.b0DataLen = (len >= 8 && b(7) <= len - 8) ? b(7) : 0;
        f.b0Data = m_passCopies.InsertBuffer(h + 8, f.b0DataLen);
        break;
    case 0xB1:
        if (len < 3)
            break;
        f.b1DataLen = static_cast<uint8_t>(len - 2);
        f.b1Data = m_passCopies.InsertBuffer(h + 2, f.b1DataLen);
        break;
    // Counts back from this frame's own number, so frameSeq must be set before the heads are
    // walked: frame 100 with a distance of 3 refers to 97.
    case 0xB2: f.referenceSeq = f.frameSeq - u16(2); break;
    case 0xB3:
        if (len < 3)
            break;
        // The low half is at bytes 2 and 3 and the high half at bytes 6 and 7, with the two check
        // bytes in between.
        f.keyCheck = u16(2) | (static_cast<uint32_t>(u16(6)) << 16);
        f.keyCheckByte1 = b(4);
        f.keyCheckByte2 = b(5);
        break;
    case 0xB4: {
        if (!m_variant.interpretA0AndB4 || len < 3)
            break;
        // Each entry takes 8 bytes: counts 3 and 2 need 48, so the head must be at least 52 long.
        // If it is shorter, the counts are still reported but the table offset and length are not
        // set.
        const int tableLength = 8 * b(2) * b(3);
        f.b4FirstCount = b(2);
        f.b4SecondCount = b(3);
        // The table must lie inside the head.
        if (tableLength <= len - 4) {
            f.b4TableOffset = static_cast<uint16_t>(headOffset + 4);
            f.b4TableLen = static_cast<uint16_t>(tableLength);
        }
        break;
    }
    default: break;
    }
}

// Steps from head to head by a length that depends on the type: fixed, computed from counts inside
// the head, or read from its second byte. The length is always at least 1, so the loop must end.
void CQXAVStream::WalkHeads(const unsigned char* frameStart, int extLength, SP_FRAME_INFO& frame)
{
    const unsigned char* area = frameStart + kHeaderSize;
    int pos = 0;
    while (pos < extLength) {
        const unsigned char* h = area + pos;
        const int remaining = extLength - pos;
        const unsigned char type = h[0];
        const int lengthByte = remaining > 1 ? h[1] : 0;
        int len = 4;
        switch (type) {
        case 0x82: case 0x88: case 0x8A: case 0x8C: case 0x91: case 0x92: case 0x93:
        case 0x95: case 0x9A: case 0x9B:
            len = 8;
            break;
        case 0x99:
            // With fewer than 3 bytes left the counts cannot be read; the assumed 8 is then larger
            // than the rest and ends the walk below. Head 0x9C does the same when fewer than 6 are
            // left.
            len = remaining >= 3 ? 8 + 16 * h[1] * h[2] : 8;
            break;
        case 0x9C:
            len = remaining >= 6 ? 8 + (h[4] | (h[5] << 8)) : 8;
            break;
        case 0xB0: case 0xB1: case 0xB3:
            len = lengthByte >= 3 ? lengthByte : 4;
            break;
        case 0xB4:
            if (m_variant.interpretA0AndB4)
                len = lengthByte >= 3 ? lengthByte : 4;
            else
                len = lengthByte == 0 ? 4 : lengthByte;
            break;
        default:
            // Unlisted types below 0xB2 take 4 bytes; from 0xB2 on the second byte gives the
            // length, with 0 standing for 4. This lets unknown heads be stepped over without
            // losing the ones behind them.
            if (type >= 0xB2)
                len = lengthByte == 0 ? 4 : lengthByte;
            break;
        }
        // A head that runs past the extension area ends the walk: its
        // length cannot be trusted and nothing past the frame is read.
        if (len > remaining)
            break;
        ApplyHead(h, len, kHeaderSize + pos, frame);
        pos += len;
    }
    // Done after the walk so that it overrides whatever heads 0x80 and 0x82 said for these two
    // encodings.
    if (frame.encodeType == 1 || frame.encodeType == 2)
        frame.deinterlace = 2;
}

// Carries picture settings from the last key frame to the frames that depend on it. Subtypes 0, 18
// and 20 store, 1, 2 and 19 receive, and others such as 8 do neither. It must run after WalkHeads,
// which fills in the key frame's values.
void CQXAVStream::InheritFromKeyFrame(SP_FRAME_INFO& frame)
{
    if (frame.frameType != SP_FRAME_TYPE_VIDEO)
        return;
    const int sub = frame.frameSubType;
    if (sub == 0 || sub == 18 || sub == 20) {
        // The whole struct is stored, but only its plain values are read back later; its data
        // pointers may be stale by then.
        m_keyFrame = frame;
        m_haveKeyFrame = true;
    } else if (sub == 1 || sub == 2 || sub == 19) {
        SP_FRAME_INFO key;
        if (m_haveKeyFrame)
            key = m_keyFrame;
        else
            std::memset(&key, 0, sizeof(key));
        // These fields are replaced even if the frame's own heads set them, and become 0 when no
        // key frame has been seen yet.
        frame.encodeType = key.encodeType;
        frame.mediaFlag = key.mediaFlag;
        frame.frameRate = key.frameRate;
        frame.width = key.width;
        frame.height = key.height;
        frame.deinterlace = key.deinterlace;
        frame.rateValue = key.rateValue;
        frame.rateDenominator = key.rateDenominator;
        frame.rotationAngle = key.rotationAngle;
    }
}

// Moves frameBody past a small prefix whose length counts itself. For subtype 21 the length is one
// byte: 4 in a body of 100 yields three prefix bytes and a body of 96. For subtype 22 it is two
// bytes, little-endian.
void CQXAVStream::StripPrefix(SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext)
{
    unsigned char* body = frame.frameBody;
    const uint32_t bodyLen = frame.frameBodyLen;
    if (frame.frameSubType == 21) {
        if (bodyLen == 0)
            return;
        const uint32_t p = body[0];
        if (p > bodyLen)
            return; // a prefix longer than the body is not trusted
        if (p > 1) frame.prefixByte1 = body[1];
        if (p > 2) frame.prefixByte2 = body[2];
        if (p > 3) frame.prefixByte3 = body[3];
        frame.frameBody = body + p;
        frame.frameBodyLen = bodyLen - p;
    } else if (frame.frameSubType == 22) {
        if (bodyLen < 2)
            return;
        const uint32_t p = ReadLE16(body);
        if (p > bodyLen)
            return;
        // Fields are taken only as far as the prefix reaches. A length of 10 leaves 8 bytes: two
        // words, one byte with its neighbour skipped, and two more skipped bytes; infoByte2 needs
        // a length of at least 11.
        int remaining = p >= 2 ? static_cast<int>(p) - 2 : 0;
        const unsigned char* q = body + 2;
        if (remaining >= 2) { ext.infoWord1 = static_cast<int16_t>(ReadLE16(q)); q += 2; remaining -= 2; }
        if (remaining >= 2) { ext.infoWord2 = static_cast<int16_t>(ReadLE16(q)); q += 2; remaining -= 2; }
        if (remaining >= 2) { ext.infoByte1 = q[0]; q += 2; remaining -= 2; }
        if (remaining >= 2) { q += 2; remaining -= 2; }
        if (remaining >= 1) { ext.infoByte2 = q[0]; }
        frame.frameBody = body + p;
        frame.frameBodyLen = bodyLen - p;
    }
}

bool CQXAVStream::CopyFrameForDeciphering(SP_FRAME_INFO& frame)
{
    // Pushed blocks belong to the caller and may be read-only: decipher a
    // copy owned by this parser instead.
    unsigned char* copy = m_passCopies.InsertBuffer(frame.frameData, frame.frameDataLen);
    if (!copy)
        return false;
    // The body offset must be worked out while frameData still points at the original block, so
    // this comes before frameData is replaced.
    frame.frameBody = copy + (frame.frameBody - frame.frameData);
    frame.frameData = copy;
    return true;
}

// Deciphers the marked range of the body in place, so frameData must be writable. Having no key,
// an offset past the body or fewer than 16 bytes to work on counts as success and leaves the body
// alone; only a failed allocation returns an error.
int CQXAVStream::ParseAESData(SP_FRAME_INFO& frame)
{
    if (!m_aes.HaveKey() || !frame.frameBody)
        return SP_OK;
    if (frame.encryptOffset >= frame.frameBodyLen)
        return SP_OK;
    // The enciphered range is bounded by the body actually present.
    const uint32_t length = std::min<uint32_t>(frame.encryptLen, frame.frameBodyLen - frame.encryptOffset);
    // A body of 200 with offset 16 and a claimed 256 gives 184 bytes. Below 16 there is not even
    // one whole AES block.
    if (length < 16)
        return SP_OK;
    unsigned char* range = frame.frameBody + frame.encryptOffset;
    std::vector<unsigned char> plain;
    try {
        plain.resize(length);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    unsigned int produced = length;
    if (!m_aes.Decrypt(range, length, plain.data(), produced))
        return SP_OK;
    // The result is built in a separate buffer and copied over only on success, and only for as
    // many bytes as the cipher reported.
    std::memcpy(range, plain.data(), produced);
    return SP_OK;
}

int CQXAVStream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    // Joining nothing drops the bytes already passed, so only the held-back
    // rest is parsed again.
    static const unsigned char kNothing = 0;
    if (!window || window->JoinData(&kNothing, 0) != SP_OK)
        return SP_OK;
    // Lets BuildFrame accept a frame shorter than 48 bytes. It must be reset afterwards, or later
    // pushes would be judged as if the stream had ended.
    m_flushing = true;
    CStreamParseBase::ParseData(window, callback);
    m_flushing = false;
    return SP_OK;
}

// Returns false only while more bytes are needed. Otherwise it returns true, with either a decoded
// frame or a status saying why the bytes at start are not one.
bool CQXAVStream::BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext)
{
    // Reports just the 4 bytes of the magic, because a length from a header that failed its checks
    // could swallow good frames behind it.
    auto damaged = [&frame](uint32_t status) {
        frame.frameStatus = status;
        frame.frameDataLen = 4;
        return true;
    };
    if (m_lastId == m_variant.tailMagic)
        return damaged(SP_FRAME_STATUS_STRAY_TRAILER);
    // While streaming, a frame is looked at only once 48 bytes stand; at the
    // end of the stream no more come, so a shorter whole frame is read then.
    const int available = data->Size() - start;
    if (available < (m_flushing ? kHeaderSize : 48))
        return false;
    const unsigned char* header = data->GetData(start, kHeaderSize);
    if (!header || CSPVerify::GetSum8(header, 23) != header[23])
        return damaged(SP_FRAME_STATUS_BORDER);
    const uint32_t length = ReadLE32(header + 12);
    const int extLength = header[22];
    // A frame too short for its own header, extension heads and trailer
    // cannot be described; it is treated like a bad length.
    if (length == 0 || length > kMaxFrameLength ||
        length < static_cast<uint32_t>(kHeaderSize + kTrailerSize + extLength))
        return damaged(SP_FRAME_STATUS_BORDER);
    if (static_cast<uint32_t>(available) < length)
        return false;
    unsigned char* whole = data->GetData(start, static_cast<int>(length));
    if (!whole)
        return damaged(SP_FRAME_STATUS_BORDER);
    const unsigned char* trailer = whole + length - kTrailerSize;
    // The trailer is its magic followed by the total length again. Variants that skip this test
    // still get both compared in FrameVerify, which marks the frame rather than cutting it to 4
    // bytes.
    if (m_variant.checkTrailerInBuild &&
        (MagicOf(trailer) != m_variant.tailMagic || ReadLE32(trailer + 4) != length))
        return damaged(SP_FRAME_STATUS_BORDER);

    FrameTypeFromHeader(whole, m_variant.maxDataSubByte, frame);
    frame.frameSeq = static_cast<int32_t>(ReadLE32(whole + 8));
    frame.timeStamp = ReadLE16(whole + 20);
    frame.frameTime = CSPConvert::DateTimeToSPTime(ReadLE32(whole + 16));
    frame.frameTime.millisecond = 0;
    // Cleared for each frame, or a checksum or cipher head of the previous frame would be applied
    // to this one.
    m_heads = HeadFlags();
    WalkHeads(whole, extLength, frame);

    frame.streamType = m_heads.has94 ? SP_STREAM_TYPE_SVC : m_variant.streamType;
    frame.frameDataLen = length;
    frame.frameData = whole;
    frame.frameBody = whole + kHeaderSize + extLength;
    frame.frameBodyLen = length - extLength - kHeaderSize - kTrailerSize;

    InheritFromKeyFrame(frame);

    // Head 0x89 carries no range, so the whole body counts as enciphered. Deciphering below still
    // requires head 0x95.
    if (m_heads.has89)
        frame.encryptLen = frame.frameBodyLen;
    if (m_heads.has95 && frame.encryptType == 1 && frame.encryptLen != 0 && m_aes.HaveKey() &&
        CopyFrameForDeciphering(frame))
        ParseAESData(frame);

    // Must follow deciphering, both because the prefix may itself be enciphered and because the
    // range is counted from the unstripped body.
    if (m_variant.stripPrefixes)
        StripPrefix(frame, ext);
    return true;
}

// Reports a gap in the video numbering with one notice, however many frames are absent: 14 after
// 10 yields a single notice numbered 13. Repeated numbers are ignored, and a jump backwards is
// reported like a gap. Frames with a channel count from head 0x96 are left out.
void CQXAVStream::CheckLoss(SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext)
{
    if (frame.frameType != SP_FRAME_TYPE_VIDEO || frame.totalChannels != 0)
        return;
    const uint32_t seq = static_cast<uint32_t>(frame.frameSeq);
    // Unsigned arithmetic lets the number wrap from 0xFFFFFFFF to 0 without a notice.
    if (!m_videoSeqSeen || seq == m_lastVideoSeq + 1) {
        m_videoSeqSeen = true;
        m_lastVideoSeq = seq;
        return;
    }
    if (seq == m_lastVideoSeq)
        return;
    m_lastVideoSeq = seq;
    SP_FRAME_INFO notice;
    std::memset(&notice, 0, sizeof(notice));
    notice.frameType = frame.frameType;
    notice.frameSeq = static_cast<int32_t>(seq - 1);
    notice.frameStatus = SP_FRAME_STATUS_LOST;
    if (m_callback)
        m_callback->OnFrame(&notice, m_variant.lossNoticeWithExt ? &ext : nullptr);
}

// Checks from the outside in and stops at the first failure, so frameStatus names the outermost
// problem. It must directly follow the BuildFrame of the same frame, since m_heads describes only
// the last one walked.
void CQXAVStream::FrameVerify(CLogicData* /*data*/, int /*start*/, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext)
{
    CheckLoss(frame, ext);
    const unsigned char* whole = frame.frameData;
    const uint32_t length = frame.frameDataLen;
    if (!whole || length < static_cast<uint32_t>(kHeaderSize + kTrailerSize)) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        return;
    }
    const unsigned char* trailer = whole + length - kTrailerSize;
    if (MagicOf(trailer) != m_variant.tailMagic) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        return;
    }
    if (CSPVerify::GetSum8(whole, 23) != whole[23]) {
        frame.frameStatus = SP_FRAME_STATUS_CHECKSUM;
        return;
    }
    if (ReadLE32(trailer + 4) != length) {
        frame.frameStatus = SP_FRAME_STATUS_TRAILER_LENGTH;
        return;
    }
    const int extLength = whole[22];
    // Worked out again from the header, because StripPrefix may have moved frameBody while the
    // stored checksum is compared over the full body.
    const unsigned char* body = whole + kHeaderSize + extLength;
    const int bodyLength = static_cast<int>(length) - extLength - kHeaderSize - kTrailerSize;
    // Bytes 1 to 4 of the head hold the checksum and byte 7 selects sum, xor or CRC. The
    // comparison is left out for frames marked as enciphered.
    if (m_heads.has88 && frame.encryptType == 0) {
        const uint32_t stored = ReadLE32(m_heads.head88 + 1);
        uint32_t computed = 0;
        switch (m_heads.head88[7]) {
        case 0: computed = CSPVerify::GetSum32(body, bodyLength); break;
        case 1: computed = CSPVerify::GetXor32(body, bodyLength); break;
        case 2: computed = CSPVerify::GetCRC32(body, bodyLength); break;
        default: break;
        }
        if (computed != stored) {
            frame.frameStatus = SP_FRAME_STATUS_DATA_CHECK;
            return;
        }
    }
    // Such a body starts with 12 bytes: magic, CRC and data length. They are stepped over even
    // when the check fails, and an unknown magic keeps the subtype already set.
    if (whole[5] == 6) {
        const uint32_t available = frame.frameBodyLen;
        if (available < 12 || !frame.frameBody) {
            frame.frameStatus = SP_FRAME_STATUS_WATERMARK;
            return;
        }
        const unsigned char* mark = frame.frameBody;
        const uint32_t magic = MagicOf(mark);
        if (magic == 0x424D5020) // "BMP "
            frame.frameSubType = 6;
        else if (magic == 0x54455854) // "TEXT"
            frame.frameSubType = 4;
        else if (magic == 0x4A504547) // "JPEG"
            frame.frameSubType = 5;
        const uint32_t crc = ReadLE32(mark + 4);
        const uint32_t w = ReadLE32(mark + 8);
        frame.frameBody += 12;
        // The watermark length is trusted only as far as the body reaches.
        frame.frameBodyLen = std::min(w, available - 12);
        // The data must end exactly at the trailer: a body of 112 needs a length of 100. The CRC
        // is computed only when this holds, so a wrong length cannot send it past the frame.
        const bool fits = static_cast<int64_t>(bodyLength) - 12 == static_cast<int64_t>(w) &&
                          frame.frameBody + w == trailer;
        if (!fits || CSPVerify::GetCRC32(frame.frameBody, static_cast<int>(w)) != crc)
            frame.frameStatus = SP_FRAME_STATUS_WATERMARK;
    }
}

// Fills in a frame already read into memory: type, head fields and body range. It neither checks
// sums nor deciphers, and the index is only tested for null. Clearing the copies invalidates the
// signData, b0Data and b1Data of the frame handled before.
int CQXAVStream::ParseData(SP_INDEX_INFO* index, SP_FRAME_INFO* frame)
{
    if (!index || !frame || !frame->frameData || frame->frameDataLen < static_cast<uint32_t>(kHeaderSize))
        return SP_ERR_NULL_PARAM;
    unsigned char* whole = frame->frameData;
    if (MagicOf(whole) != m_variant.headMagic)
        return SP_ERR_NULL_PARAM;
    const int extLength = whole[22];
    // The minimum size was tested above, so this subtraction cannot wrap.
    if (frame->frameDataLen - kHeaderSize < static_cast<uint32_t>(extLength))
        return SP_ERR_NULL_PARAM;
    m_passCopies.Clear();
    FrameTypeFromHeader(whole, m_variant.maxDataSubByte, *frame);
    m_heads = HeadFlags();
    WalkHeads(whole, extLength, *frame);
    const int64_t length = ReadLE32(whole + 12);
    const int64_t declared = length - extLength - kHeaderSize - kTrailerSize;
    const int64_t present = static_cast<int64_t>(frame->frameDataLen) - kHeaderSize - extLength;
    // The body is limited to the bytes present: if the header declares 500 but only 300 follow the
    // heads, 300 is used. Signed 64-bit values let a length too small for its own parts go
    // negative and be raised to 0.
    int64_t bodyLength = length == frame->frameDataLen ? declared : std::min(declared, present);
    bodyLength = std::max<int64_t>(0, std::min(bodyLength, present));
    frame->frameBody = whole + kHeaderSize + extLength;
    frame->frameBodyLen = static_cast<uint32_t>(bodyLength);
    return SP_OK;
}

// Recovers what the stored frame description cannot hold: pointers to the copied head data, and
// the deciphered body. The cipher works directly on frameData, so calling this twice on the same
// bytes would decipher them twice. The pointers hold until the copies are next cleared.
int CQXAVStream::RestoreReadBack(SP_FRAME_INFO& frame)
{
    unsigned char* whole = frame.frameData;
    if (!whole || frame.frameDataLen < static_cast<uint32_t>(kHeaderSize + kTrailerSize) ||
        MagicOf(whole) != m_variant.headMagic)
        return SP_ERR_NULL_PARAM;
    const int extLength = whole[22];
    const int64_t bodyLength = static_cast<int64_t>(frame.frameDataLen) - extLength - kHeaderSize - kTrailerSize;
    if (bodyLength < 0)
        return SP_ERR_NULL_PARAM;
    m_passCopies.Clear();
    // The heads are walked into a scratch frame so that values already in the caller's frame are
    // not overwritten; only the three pointers are taken over.
    SP_FRAME_INFO scratch;
    std::memset(&scratch, 0, sizeof(scratch));
    scratch.frameSeq = frame.frameSeq;
    m_heads = HeadFlags();
    WalkHeads(whole, extLength, scratch);
    frame.signData = scratch.signData;
    frame.b0Data = scratch.b0Data;
    frame.b1Data = scratch.b1Data;
    if (m_heads.has95 && scratch.encryptType == 1 && scratch.encryptLen != 0) {
        // The enciphered range is counted from the body as the header
        // delimits it, before any prefix or watermark head is stepped over.
        scratch.frameData = whole;
        scratch.frameBody = whole + kHeaderSize + extLength;
        scratch.frameBodyLen = static_cast<uint32_t>(bodyLength);
        return ParseAESData(scratch);
    }
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
