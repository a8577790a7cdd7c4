/*
 * Builds the sample description of a track, the part of the index that tells a player how to
 * decode the samples. CBox_stsd creates one entry chosen by track kind and coding, and the entry
 * passes the stream information down to its child boxes, which derive the decoder configuration
 * from it. Samples later take the same path, because MPEG-4 video may carry its configuration
 * inside a frame. After each such change sizes are recomputed from the innermost box outwards, so
 * a parent calls Update only after its children have finished.
 */
#include "Mp4SampleEntries.h"

#include "StreamPackage/AvcConvert.h"

#include <cstring>

namespace Velkor {
namespace StreamPackage {

namespace {

// The position in this table is the frequency index stored in the AAC configuration, so the order
// must not change, and the loop in CBox_esds::Init relies on its 13 entries.
const uint32_t kAacRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};

// The picture code 0xB6 is left out on purpose of this set: it marks where the configuration ends.
bool IsMpeg4ConfigCode(uint8_t code)
{
    return code == 0x00 || code == 0x01 || code == 0x20 || code == 0xB0 || code == 0xB2 || code == 0xB3 || code == 0xB5;
}

// Reads three bytes from i on; the caller keeps i far enough from the end.
bool StartCode(const unsigned char* s, uint32_t i)
{
    return s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 1;
}

// A box made of four zero payload bytes (the inner mp4a of a QuickTime wave).
class CBox_fixed : public CBox {
public:
    // The payload pointer is stored, not copied, so it must outlive the box; string literals do. A
    // null pointer stands for zero bytes.
    CBox_fixed(eBoxType type, const char* payload, uint32_t length) : CBox(type, 0), m_bytes(payload)
    {
        m_payload = length;
        Update();
    }
    uint32_t WriteData(unsigned char* buf) override
    {
        if (m_bytes)
            std::memcpy(buf, m_bytes, m_payload);
        else
            std::memset(buf, 0, m_payload);
        return m_payload;
    }

private:
    const char* m_bytes;
};

// QuickTime audio entries keep the esds one level deeper, next to a frma that names the format.
// Init has to update the size after its children, because AAC configuration makes the esds payload
// grow from 36 to 43 bytes.
class CBox_wave : public CContainerBox {
public:
    explicit CBox_wave(int variant) : CContainerBox(BOX_WAVE, variant)
    {
        Add(std::unique_ptr<CBox>(new CBox_fixed(BOX_FRMA, "mp4a", 4)));
        Add(std::unique_ptr<CBox>(new CBox_fixed(BOX_MP4A, nullptr, 4)));
        Add(std::unique_ptr<CBox>(new CBox_esds(MP4_VARIANT_MP4)));
        Update();
    }
    int Init(unsigned kind, void* info) override
    {
        for (auto& child : m_children)
            child->Init(kind, info);
        Update();
        return 0;
    }
};

} // namespace

// --- esds ---------------------------------------------------------------

int CBox_esds::Init(unsigned kind, void* info)
{
    if (kind == TRACK_AUDIO && info) {
        const BoxAudioInfo& audio = *static_cast<BoxAudioInfo*>(info);
        m_codec = audio.nEncodeType;
        if (m_codec == 26 || m_codec == 31) {
            m_esId = 2;
            m_streamType = 0x15;
            m_objectType = m_codec == 26 ? 0x40 : 0x69;
            // Stays 0 for coding 31 and for a sample rate that is not in the table; the esds is
            // then written without decoder information.
            m_infoLength = 0;
            for (uint32_t index = 0; m_codec == 26 && index < 13; ++index)
                if (kAacRates[index] == audio.nSampleRate) {
                    // Packs five bits of object type 2, four of rate index and four of channel
                    // count. For 44100 Hz stereo the index is 4, which gives 0x12 and 0x10.
                    const unsigned char config[2] = {static_cast<unsigned char>(0x10 | (index >> 1)),
                                                     static_cast<unsigned char>(((index & 1) << 7) |
                                                                                ((audio.nChannels << 3) & 0x78))};
                    SetInfo(config, 2);
                }
        }
    } else if (kind == TRACK_VIDEO && info) {
        m_codec = static_cast<BoxVideoInfo*>(info)->nEncodeType;
        m_esId = 1;
        m_objectType = 0x20;
        m_streamType = 0x11;
    }
    Update();
    return 0;
}

void CBox_esds::SetInfo(const unsigned char* data, uint32_t length)
{
    // Information the one-byte descriptor lengths cannot describe is left out.
    m_infoLength = length <= MAX_DESCRIBED_INFO ? length : 0;
    if (m_infoLength)
        std::memcpy(m_info, data, m_infoLength);
}

// Moves the configuration of an MPEG-4 video sample into the esds and cuts it, with anything
// before it, off the sample. If it starts at byte 0 and the picture at byte 30 of a 500-byte
// sample, 30 bytes are stored and the caller's sample becomes the last 470. Other codings and
// subtypes pass through unchanged.
int CBox_esds::InputData(unsigned kind, void* info)
{
    BoxSampleInfo* sample = static_cast<BoxSampleInfo*>(info);
    if (kind != TRACK_VIDEO || m_codec != 1 || !sample || sample->nSubType != 0 || sample->nDataLen < 5)
        return 0;
    const unsigned char* s = sample->pData;
    // Stopping five bytes before the end keeps the read of s[p + 3] inside the sample; the length
    // test above prevents the subtraction from wrapping.
    const uint32_t last = sample->nDataLen - 5;
    uint32_t p = 0;
    while (p <= last && !(StartCode(s, p) && IsMpeg4ConfigCode(s[p + 3])))
        ++p;
    if (p > last)
        return 0;
    for (uint32_t q = p; q <= last; ++q)
        if (StartCode(s, q) && s[q + 3] == 0xB6) {
            SetInfo(s + p, q - p);
            sample->pData += q;
            sample->nDataLen -= q;
            Update();
            return 0;
        }
    m_infoLength = 0;
    Update();
    return 0;
}

void CBox_esds::Update()
{
    // Must match what WriteData emits: 36 fixed bytes, plus a five-byte descriptor head and the
    // information itself when there is any.
    m_payload = m_infoLength ? 41 + m_infoLength : 36;
    CBox::Update();
}

uint32_t CBox_esds::WriteData(unsigned char* buf)
{
    const uint32_t d = m_infoLength;
    BoxWriter out(buf);
    // Descriptor lengths take four bytes of seven bits each, the first three being empty
    // continuation bytes. This outer length covers 3 bytes of its own, the 18-byte decoder
    // descriptor and the 6-byte one at the end, 27 in all; information of d bytes adds 5 + d.
    out.u32(0).u8(0x03).u8(0x80).u8(0x80).u8(0x80).u8(static_cast<uint8_t>(d ? 32 + d : 27));
    out.u16(m_esId).u8(0x10);
    out.u8(0x04).u8(0x80).u8(0x80).u8(0x80).u8(static_cast<uint8_t>(d ? 18 + d : 13));
    out.u8(m_objectType).u8(m_streamType).u24(0).u32(0).u32(0);
    if (d)
        out.u8(0x05).u8(0x80).u8(0x80).u8(0x80).u8(static_cast<uint8_t>(d)).bytes(m_info, d);
    out.u8(0x06).u8(0x80).u8(0x80).u8(0x80).u8(1).u8(2);
    return Checked(out.written(), "CBox_esds");
}

// --- avcC ---------------------------------------------------------------

int CBox_avcC::Init(unsigned, void* info)
{
    const BoxVideoInfo* video = static_cast<BoxVideoInfo*>(info);
    if (video) {
        const uint32_t sps = CAvcConvert::getSPS(video->pData, video->nDataLen, m_sps, MAX_SET);
        // Both 0 and NO_BUFFER mean that no set was obtained, and the fields then keep their
        // earlier values.
        if (sps != CAvcConvert::NO_BUFFER && sps > 0) {
            m_spsLength = sps;
            m_spsCount = 1;
            // Byte 0 is the NAL unit header; the three bytes after it are the profile,
            // compatibility and level that avcC repeats.
            if (sps >= 4) {
                m_profile = m_sps[1];
                m_compatibility = m_sps[2];
                m_level = m_sps[3];
            }
        }
        const uint32_t pps = CAvcConvert::getPPS(video->pData, video->nDataLen, m_pps, MAX_SET);
        if (pps != CAvcConvert::NO_BUFFER && pps > 0) {
            m_ppsLength = pps;
            m_ppsCount = 1;
        }
    }
    Update();
    return 0;
}

void CBox_avcC::Update()
{
    // The 11 bytes are six leading ones, two length fields of two bytes and the one-byte PPS
    // count. Sets of 20 and 4 bytes give 35.
    m_payload = 11 + m_spsLength + m_ppsLength;
    CBox::Update();
}

uint32_t CBox_avcC::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    // 0xFF announces four-byte NAL unit lengths, which the converted samples have to use. 0xE0
    // fills the reserved bits above the five-bit SPS count.
    out.u8(1).u8(m_profile).u8(m_compatibility).u8(m_level).u8(0xFF).u8(static_cast<uint8_t>(0xE0 | m_spsCount));
    out.u16(static_cast<uint16_t>(m_spsLength)).bytes(m_sps, m_spsLength);
    out.u8(m_ppsCount).u16(static_cast<uint16_t>(m_ppsLength)).bytes(m_pps, m_ppsLength);
    return Checked(out.written(), "CBox_avcC");
}

// --- visual entries -----------------------------------------------------

CBox_visual::CBox_visual(eBoxType type, int variant) : CContainerBox(type, variant), m_type(type)
{
    // The other entry types get no child box: their description is the fixed fields alone.
    if (type == BOX_AVC1)
        Add(std::unique_ptr<CBox>(new CBox_avcC(variant)));
    else if (type == BOX_MP4V)
        Add(std::unique_ptr<CBox>(new CBox_esds(variant)));
    Update();
}

int CBox_visual::Init(unsigned kind, void* info)
{
    const BoxVideoInfo* video = static_cast<BoxVideoInfo*>(info);
    // The pointer is only read as video information once kind confirms it, since other tracks pass
    // their own type.
    if (video && kind == TRACK_VIDEO && m_type != BOX_QXAV) {
        m_width = static_cast<uint16_t>(video->nWidth);
        m_height = static_cast<uint16_t>(video->nHeight);
    }
    for (auto& child : m_children)
        child->Init(kind, info);
    Update();
    return 0;
}

int CBox_visual::InputData(unsigned kind, void* info)
{
    // An esds child may change size here by taking configuration from the sample, so the entry is
    // measured again afterwards.
    for (auto& child : m_children)
        child->InputData(kind, info);
    Update();
    return 0;
}

uint32_t CBox_visual::FieldsLength() const
{
    // Has to equal the byte count of WriteFields, or the child boxes would not start where the
    // size says.
    return m_type == BOX_QXAV ? 77 : 78; // the private entry ends one byte short
}

void CBox_visual::WriteFields(BoxWriter& out)
{
    // The two 0x00480000 values are 72 dpi in 16.16 fixed point; further on, 0x0018 is the colour
    // depth and 0xFFFF means no colour table.
    out.zeros(6).u16(1).zeros(16).u16(m_width).u16(m_height).u32(0x00480000).u32(0x00480000).u32(0).u16(1);
    out.zeros(32).u16(0x0018);
    if (m_type == BOX_QXAV)
        out.u8(0xFF);
    else
        out.u16(0xFFFF);
}

// --- mp4a ---------------------------------------------------------------

CBox_mp4a::CBox_mp4a(int variant) : CContainerBox(BOX_MP4A, variant)
{
    if (IsMovVariant(variant))
        Add(std::unique_ptr<CBox>(new CBox_wave(variant)));
    else
        Add(std::unique_ptr<CBox>(new CBox_esds(variant)));
    Update();
}

int CBox_mp4a::Init(unsigned kind, void* info)
{
    const BoxAudioInfo* audio = static_cast<BoxAudioInfo*>(info);
    if (audio) {
        m_channels = static_cast<uint16_t>(audio->nChannels);
        m_sampleSize = static_cast<uint16_t>(audio->nBitsPerSample);
        m_sampleRate = audio->nSampleRate;
    }
    for (auto& child : m_children)
        child->Init(kind, info);
    Update();
    return 0;
}

uint32_t CBox_mp4a::FieldsLength() const
{
    return IsMovVariant(m_variant) ? 44 : 28;
}

void CBox_mp4a::WriteFields(BoxWriter& out)
{
    const bool mov = IsMovVariant(m_variant);
    out.zeros(6).u16(1).u16(mov ? 1 : 0).u16(0).u32(0).u16(m_channels).u16(m_sampleSize);
    // The rate is 16.16 fixed point, so 44100 is written as 0xAC440000. The MOV form is a version
    // 1 sound description: compression ID -2 and four more fields, led by 1024 samples per packet,
    // which account for the 16 extra bytes in FieldsLength.
    out.u16(mov ? 0xFFFE : 0).u16(0).u32((m_sampleRate % 65536) << 16);
    if (mov)
        out.u32(1024).u32(0).u32(0).u32(2);
}

// --- stsd ---------------------------------------------------------------

int CBox_stsd::Init(unsigned kind, void* info)
{
    // The first entry created stays for the life of the box; later calls change nothing, so a
    // track keeps one coding.
    if (m_setup || !info)
        return 0;
    std::unique_ptr<CBox> entry;
    if (kind == TRACK_VIDEO) {
        const uint32_t encode = static_cast<BoxVideoInfo*>(info)->nEncodeType;
        if (encode == 1) {
            entry.reset(new CBox_visual(BOX_MP4V, m_variant));
            m_codec = 1;
        } else if (encode == 2 || encode == 4) {
            // Codings 2 and 4 share one entry type and are both remembered as 4.
            entry.reset(new CBox_visual(BOX_AVC1, m_variant));
            m_codec = 4;
        } else if (encode == 3) {
            entry.reset(new CBox_visual(BOX_JPEG, m_variant));
            m_codec = 3;
        }
    } else if (kind == TRACK_AUDIO) {
        const uint32_t encode = static_cast<BoxAudioInfo*>(info)->nEncodeType;
        if (encode == 26 || encode == 31) {
            entry.reset(new CBox_mp4a(m_variant));
            m_codec = encode;
        }
    } else if (kind == TRACK_EXTENSION) {
        entry.reset(new CBox_visual(BOX_QXAV, MP4_VARIANT_MP4));
        m_codec = 0;
    }
    if (!entry)
        return 0; // an unknown coding leaves the description empty
    // Init has to run before Add, because the move leaves entry null.
    entry->Init(kind, info);
    Add(std::move(entry));
    m_entryCount = 1;
    m_setup = true;
    Update();
    return 0;
}

int CBox_stsd::InputData(unsigned kind, void* info)
{
    // There is no child until Init has recognised a coding; samples are then left as they are.
    if (!m_children.empty())
        m_children.front()->InputData(kind, info);
    Update();
    return 0;
}

void CBox_stsd::WriteFields(BoxWriter& out)
{
    out.u32(0).u32(m_entryCount);
}

} // namespace StreamPackage
} // namespace Velkor
