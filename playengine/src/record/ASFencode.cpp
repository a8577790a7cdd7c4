#include "record/ASFencode.h"

#include <cstring>
#include <new>

#include "Logger.h"
#include "SFPlatform.h"

namespace qxplay {

namespace {

// Little-endian writer over a buffer the caller sized.
class AsfBytes {
public:
    explicit AsfBytes(unsigned char* out) : m_out(out) {}
    void U8(unsigned v) { m_out[m_pos++] = static_cast<unsigned char>(v); }
    void U16(unsigned v) { Le(v, 2); }
    void U32(uint32_t v) { Le(v, 4); }
    void U64(uint64_t v) { Le(v, 8); }
    void Bytes(const unsigned char* data, unsigned n)
    {
        std::memcpy(m_out + m_pos, data, n);
        m_pos += n;
    }
    void Zeros(unsigned n)
    {
        std::memset(m_out + m_pos, 0, n);
        m_pos += n;
    }
    // A GUID written as ASF stores it: the first three groups little-endian.
    void Guid(uint32_t d1, uint16_t d2, uint16_t d3, uint64_t d4)
    {
        U32(d1);
        U16(d2);
        U16(d3);
        for (int shift = 56; shift >= 0; shift -= 8) U8(static_cast<unsigned>(d4 >> shift) & 0xFF);
    }
    unsigned Pos() const { return m_pos; }

private:
    void Le(uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i) m_out[m_pos++] = static_cast<unsigned char>(v >> (8 * i));
    }
    unsigned char* m_out;
    unsigned m_pos = 0;
};

struct GuidValue {
    uint32_t d1;
    uint16_t d2, d3;
    uint64_t d4;
};
void PutGuid(AsfBytes& b, const GuidValue& g) { b.Guid(g.d1, g.d2, g.d3, g.d4); }

const GuidValue kHeaderObject{0x75B22630, 0x668E, 0x11CF, 0xA6D900AA0062CE6Cull};
const GuidValue kFileProperties{0x8CABDCA1, 0xA947, 0x11CF, 0x8EE400C00C205365ull};
const GuidValue kFileId{0xDF608C92, 0x71EA, 0x43FE, 0x81042251D394F39Dull};
const GuidValue kHeaderExtension{0x5FBF03B5, 0xA92E, 0x11CF, 0x8EE300C00C205365ull};
const GuidValue kExtensionReserved{0xABD3D211, 0xA9BA, 0x11CF, 0x8EE600C00C205365ull};
const GuidValue kLanguageList{0x7C4346A9, 0xEFE0, 0x4BFC, 0xB229393EDE415C85ull};
const GuidValue kPadding{0x1806D474, 0xCADF, 0x4509, 0xA4BA9AABCB96AAE8ull};
const GuidValue kStreamProperties{0xB7DC0791, 0xA9B7, 0x11CF, 0x8EE600C00C205365ull};
const GuidValue kVideoMedia{0xBC19EFC0, 0x5B4D, 0x11CF, 0xA8FD00805F5C442Bull};
const GuidValue kNoErrorCorrection{0x20FB5700, 0x5B55, 0x11CF, 0xA8FD00805F5C442Bull};
const GuidValue kAudioMedia{0xF8699E40, 0x5B4D, 0x11CF, 0xA8FD00805F5C442Bull};
const GuidValue kAudioSpread{0xBFC3CD50, 0x618F, 0x11CF, 0x8BB200AA00B4E220ull};
const GuidValue kDataObject{0x75B22636, 0x668E, 0x11CF, 0xA6D900AA0062CE6Cull};
const GuidValue kSimpleIndex{0x33000890, 0xE5B1, 0x11CF, 0x89F400A0C90349CBull};

const unsigned char kVideoTrailer[18] = {0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x20, 0x00,
                                         0xA4, 0x40, 0x0C, 0xE4, 0xB0, 0x20, 0x38, 0xA3, 0xDF};
const unsigned char kWaveExtra[12] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00};

uint32_t FourCC(unsigned encodeType)
{
    const char* code = nullptr;
    switch (encodeType) {
    case 1: code = "MP4S"; break;
    case 2:
    case 4: code = "H264"; break;
    case 3: code = "MJPG"; break;
    case 12: code = "H265"; break;
    default: return 0;
    }
    return static_cast<uint32_t>(code[0]) | static_cast<uint32_t>(code[1]) << 8 |
           static_cast<uint32_t>(code[2]) << 16 | static_cast<uint32_t>(code[3]) << 24;
}

}  // namespace

CASFencode::CASFencode() { ASF_init(); }

CASFencode::~CASFencode() = default;

void CASFencode::ASF_init()
{
    if (!m_pHeaderBuffer) m_pHeaderBuffer.reset(new (std::nothrow) unsigned char[kHeaderBuffer]);
    m_head = ASF_HEAD{m_pHeaderBuffer.get(), 0};
    m_nHeaderObjects = 0;
    m_nInterval = 40;
    m_nVideoTime = kTimeNotSet;
    m_nAudioTime = 0;
    m_nPackets = 0;
    m_nVideoObjects = m_nAudioObjects = 0;
    m_nLastVideoSeq = m_nLastAudioSeq = 0;
    m_nKeyFrameRate = 0;
    m_index.clear();
    m_nMaxPacketCount = 0;
    m_nIndexSize = 56;
    m_bIndexFullLogged = false;
    m_bAudio = 0;
    m_bStarted = 0;
    m_videoType = 0;
    m_width = 352;
    m_height = 288;
    m_bVideoValid = false;
    m_audioFormat = m_bits = m_rate = m_channels = 0;
}

int CASFencode::ASF_video_init(unsigned encodeType, unsigned width, unsigned height, unsigned)
{
    if (width == 0 || height == 0 || FourCC(encodeType) == 0) return 0;
    m_videoType = encodeType;
    m_width = width;
    m_height = height;
    m_bVideoValid = true;
    return 1;
}

int CASFencode::ASF_audio_init(unsigned format, unsigned bits, unsigned sampleRate, unsigned channels)
{
    if (format == 0 || bits == 0 || sampleRate == 0 || channels == 0) {
        m_bAudio = 0;
        return 0;
    }
    m_audioFormat = format;
    m_bits = bits;
    m_rate = sampleRate;
    m_channels = channels;
    m_bAudio = 1;
    return 1;
}

ASF_HEAD* CASFencode::update_asf_head(const _FILE_PROPERTIES& p)
{
    if (m_head.data == nullptr) return nullptr;
    ASF_video_init(p.nVideoEncodeType, p.nWidth, p.nHeight, p.nFrameRate);
    ASF_audio_init(p.nAudioFormat, p.nBitsPerSample, p.nSampleRate, p.nChannels);
    unsigned length = 0;
    ASF_reinit(m_head.data, length, static_cast<unsigned>(m_bAudio));
    m_head.length = length;
    return &m_head;
}

int CASFencode::ASF_reinit(unsigned char* buffer, unsigned& length, unsigned withAudio)
{
    const bool audio = withAudio != 0;
    m_nHeaderObjects = 2 + (m_bVideoValid ? 1 : 0) + (audio ? 1 : 0);
    AsfBytes b(buffer);
    PutGuid(b, kHeaderObject);
    b.U64(ASF_HEADER_SIZE);
    b.U32(static_cast<uint32_t>(m_nHeaderObjects));
    b.U8(1);
    b.U8(2);

    const uint64_t duration = m_nVideoTime == kTimeNotSet ? 0 : m_nVideoTime * 10000;
    PutGuid(b, kFileProperties);
    b.U64(104);
    PutGuid(b, kFileId);
    b.U64(ASF_DATA_START + m_nPackets * ASF_PACKET_SIZE + m_nIndexSize);
    __SF_FILE_TIME now{};
    CSFSystem::GetFILETIME(&now);
    b.U32(now.nLowDateTime);
    b.U32(now.nHighDateTime);
    b.U64(m_nPackets);
    b.U64(duration);
    b.U64(duration);
    b.U64(0);
    b.U32(2);
    b.U32(ASF_PACKET_SIZE);
    b.U32(ASF_PACKET_SIZE);
    b.U32(1511712);

    const unsigned extensionSize = audio ? 371 : 487;
    PutGuid(b, kHeaderExtension);
    b.U64(extensionSize);
    PutGuid(b, kExtensionReserved);
    b.U16(6);
    b.U32(extensionSize - 46);
    PutGuid(b, kLanguageList);
    b.U64(39);
    b.U16(1);
    b.U8(12);
    for (char c : {'z', 'h', '-', 'c', 'n', '\0'}) b.U16(static_cast<unsigned>(c));
    PutGuid(b, kPadding);
    b.U64(extensionSize - 46 - 39);
    b.Zeros(extensionSize - 46 - 39 - 24);

    PutGuid(b, kStreamProperties);
    b.U64(147);
    PutGuid(b, kVideoMedia);
    PutGuid(b, kNoErrorCorrection);
    b.U64(0);
    b.U32(69);
    b.U32(0);
    b.U16(2);
    b.U32(0);
    const unsigned fourcc = m_bVideoValid ? FourCC(m_videoType) : FourCC(1);
    b.U32(m_width);
    b.U32(m_height);
    b.U8(2);
    b.U16(40);
    b.U32(40);
    b.U32(m_width);
    b.U32(m_height);
    b.U16(1);
    b.U16(24);
    b.U32(fourcc);
    b.Zeros(20);
    b.Bytes(kVideoTrailer, sizeof kVideoTrailer);

    if (audio) {
        const unsigned align = m_bits * m_channels / 8;
        PutGuid(b, kStreamProperties);
        b.U64(116);
        PutGuid(b, kAudioMedia);
        PutGuid(b, kAudioSpread);
        b.U64(0);
        b.U32(30);
        b.U32(8);
        b.U16(1);
        b.U32(0);
        b.U16(1);
        b.U16(m_channels);
        b.U32(m_rate);
        b.U32(m_rate * align);
        b.U16(align);
        b.U16(m_bits);
        b.U16(12);
        b.Bytes(kWaveExtra, sizeof kWaveExtra);
        b.U8(1);
        b.U16(ASF_PAYLOAD_SIZE);
        b.U16(ASF_PAYLOAD_SIZE);
        b.U16(1);
        b.U8(0);
    }

    PutGuid(b, kDataObject);
    b.U64(m_nPackets * ASF_PACKET_SIZE + 50);
    PutGuid(b, kFileId);
    b.U64(m_nPackets);
    b.U8(1);
    b.U8(1);
    length = b.Pos();
    return 1;
}

int CASFencode::InputData(__SF_FRAME_INFO* frame)
{
    if (frame == nullptr) return 1;
    if (frame->nFrameType == SF_FRAME_TYPE_VIDEO) {
        const bool key = CJudgeFrame::IsKeyFrame(frame);
        if (key) m_bStarted = 1;
        if (m_bStarted) ASF_packet_payload(2, key ? 1 : 0, frame->pContent, frame->nFrameBodyLength, frame);
    } else if (frame->nFrameType == SF_FRAME_TYPE_AUDIO && m_bStarted) {
        ASF_packet_payload(1, 1, frame->pContent, frame->nFrameBodyLength, frame);
    }
    return 1;
}

bool CASFencode::VideoTime(__SF_FRAME_INFO* frame, bool key, unsigned length)
{
    const uint32_t rate = key ? frame->nFrameRate : m_nKeyFrameRate;
    if (rate == 0 || (!key && m_nVideoTime == kTimeNotSet)) return false;
    m_nInterval = 1000 / rate;
    const uint32_t seq = static_cast<uint32_t>(frame->nFrameID);
    if (m_nVideoTime != kTimeNotSet) {
        if (seq > m_nLastVideoSeq) {
            m_nVideoTime += static_cast<uint64_t>(seq - m_nLastVideoSeq) * m_nInterval;
            m_nLastVideoSeq = seq;
        } else {
            m_nVideoTime += m_nInterval;
            ++m_nLastVideoSeq;
        }
    }
    ++m_nVideoObjects;
    if (!key) return true;
    if (m_nVideoTime == kTimeNotSet) {
        m_nVideoTime = 0;
        m_nLastVideoSeq = seq;
    }
    if (m_index.size() < kMaxIndexEntries) {
        const uint32_t count = length / ASF_PAYLOAD_SIZE + 1;
        try {
            m_index.push_back(_ASF_INDEX_ENTRY{static_cast<uint32_t>(m_nPackets), static_cast<uint16_t>(count)});
            if (count > m_nMaxPacketCount) m_nMaxPacketCount = count;
            m_nIndexSize = 56 + 6 * static_cast<uint32_t>(m_index.size());
        } catch (const std::bad_alloc&) {
            QXPLAY_LOG(2, "not enough memory");
        }
    } else if (!m_bIndexFullLogged) {
        // The index object is built in the header buffer: later key frames
        // are still written, only not indexed.
        m_bIndexFullLogged = true;
        QXPLAY_LOG(2, "index full, %u entries", static_cast<unsigned>(m_index.size()));
    }
    m_nKeyFrameRate = rate;
    return true;
}

int CASFencode::ASF_packet_payload(unsigned stream, unsigned key, unsigned char* data, unsigned length,
                                   __SF_FRAME_INFO* frame)
{
    if (data == nullptr || length == 0 || frame == nullptr || (stream != 1 && stream != 2) || key > 1) return 0;
    if (stream == 2) {
        if (!VideoTime(frame, key == 1, length)) return 0;
        return PutPackets(2, key == 1, data, length, static_cast<uint32_t>(m_nVideoTime), m_nVideoObjects);
    }
    __SF_AUDIO_DECODE audio;
    std::memset(&audio, 0, sizeof audio);
    if (m_audioDecode.Decode(frame, &audio) < 0 || audio.pPCM == nullptr || audio.nPCMLen == 0) return -1;
    const uint64_t unit = static_cast<uint64_t>(frame->nChannels) * frame->nBitsPerSample * frame->nSamplesPerSec;
    if (unit == 0) return 0;
    const uint32_t seq = static_cast<uint32_t>(frame->nFrameID);
    ++m_nAudioObjects;
    if (seq > m_nLastAudioSeq) {
        m_nAudioTime = m_nVideoTime == kTimeNotSet ? 0 : m_nVideoTime;
        m_nLastAudioSeq = seq;
    } else {
        m_nAudioTime += static_cast<uint64_t>(audio.nPCMLen) * 8000 / unit;
        ++m_nLastAudioSeq;
    }
    return PutPackets(1, true, audio.pPCM, audio.nPCMLen, static_cast<uint32_t>(m_nAudioTime), m_nAudioObjects);
}

int CASFencode::PutPackets(unsigned stream, bool keyOrAudio, const unsigned char* payload, unsigned length,
                           uint32_t time, unsigned mediaObject)
{
    // Every node of the frame first, so a frame is queued whole or not at all.
    const unsigned pieces = (length + ASF_PAYLOAD_SIZE - 1) / ASF_PAYLOAD_SIZE;
    std::vector<ASF_INFO*> nodes;
    try {
        nodes.reserve(pieces);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (unsigned i = 0; i < pieces; ++i) {
        ASF_INFO* node = m_packets.GetFreeNote();
        if (node == nullptr) {
            for (ASF_INFO* n : nodes) m_packets.AddToFreeList(n);
            QXPLAY_LOG(2, "no memory for %u packets", pieces);
            return 0;
        }
        nodes.push_back(node);
    }
    for (unsigned i = 0; i < pieces; ++i) {
        const unsigned offset = i * ASF_PAYLOAD_SIZE;
        const unsigned piece = length - offset < ASF_PAYLOAD_SIZE ? length - offset : ASF_PAYLOAD_SIZE;
        ASF_INFO* node = nodes[i];
        AsfBytes b(node->data);
        b.U8(0x82);
        b.U16(0);
        b.U8(0x90);
        b.U8(0x5D);
        b.U16(ASF_PAYLOAD_SIZE - piece);
        b.U32(time);
        b.U16(0);
        b.U8(stream | (keyOrAudio ? 0x80 : 0));
        b.U8(mediaObject & 0xFF);
        b.U32(offset);
        b.U8(8);
        b.U32(length);
        b.U32(time);
        b.Bytes(payload + offset, piece);
        b.Zeros(ASF_PAYLOAD_SIZE - piece);
        node->length = ASF_PACKET_SIZE;
        ++m_nPackets;
        m_packets.AddToDataList(node);
    }
    return 1;
}

ASF_HEAD* CASFencode::get_asf_end_head()
{
    if (m_head.data == nullptr) return nullptr;
    AsfBytes b(m_head.data);
    PutGuid(b, kSimpleIndex);
    b.U64(m_nIndexSize);
    b.Zeros(16);
    b.U64(20000000);
    b.U32(m_nMaxPacketCount);
    b.U32(static_cast<uint32_t>(m_index.size()));
    for (const _ASF_INDEX_ENTRY& entry : m_index) {
        b.U32(entry.nPacketNumber);
        b.U16(entry.nPacketCount);
    }
    m_head.length = b.Pos();
    return &m_head;
}

void CASFencode::ASF_end()
{
    m_packets.Reset();
    m_pHeaderBuffer.reset();
    m_head = ASF_HEAD{nullptr, 0};
    m_index.clear();
}

}  // namespace qxplay
