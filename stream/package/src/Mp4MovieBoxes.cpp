/*
 * Builds the movie header tree of an MP4 or QuickTime file, with the file type, free space and
 * media data boxes beside it. CBox_moov creates a trak per kind up front, Init switches one on,
 * and InputData carries a sample down through trak, mdia and minf to the sample table. Update then
 * runs over the tree: sizes and durations rise from the tables, mdia and trak store durations in
 * their headers, and moov keeps the longest. Durations in mvhd and tkhd count 90000ths of a
 * second, while mdhd uses the track's own scale.
 */
#include "Mp4MovieBoxes.h"

#include "FieldArithmetic.h"
#include "Mp4IndexBoxes.h"
#include "StreamPackage/StreamTools.h"

#include <cstring>

namespace Velkor {
namespace StreamPackage {

namespace {

// Shared by mvhd and the video track's mdhd.
const uint32_t kMovieTimeScale = 90000;

// One class for vmhd and smhd, told apart by size when writing: a payload of 12 gives a box of 20
// bytes, a payload of 8 one of 16.
class CBox_mhd : public CBox {
public:
    CBox_mhd(eBoxType type, int variant) : CBox(type, variant)
    {
        m_payload = type == BOX_VMHD ? 12 : 8;
        Update();
    }
    uint32_t WriteData(unsigned char* buf) override
    {
        BoxWriter out(buf);
        if (m_atom.Size() == 20)
            out.u32(1).zeros(8); // vmhd: flags 1, graphics mode and colour 0
        else
            out.u32(0).u32(0);
        return Checked(out.written(), "CBox_mhd");
    }
};

class CBox_hdlr : public CBox {
public:
    CBox_hdlr(unsigned kind, int variant) : CBox(BOX_HDLR, variant)
    {
        m_type = kind == TRACK_VIDEO ? "vide" : kind == TRACK_AUDIO ? "soun" : "QXAV";
        m_name = kind == TRACK_VIDEO ? "VideoHandler" : kind == TRACK_AUDIO ? "SoundHandler" : "QXAVExtHandler";
        // 24 fixed bytes and the name's closing zero; VideoHandler with its 12 characters makes
        // 37.
        m_payload = 25 + static_cast<uint32_t>(std::strlen(m_name));
        Update();
    }
    uint32_t WriteData(unsigned char* buf) override
    {
        BoxWriter out(buf);
        out.u32(0).u32(0).code(m_type).zeros(12);
        out.bytes(reinterpret_cast<const unsigned char*>(m_name), static_cast<uint32_t>(std::strlen(m_name) + 1));
        return Checked(out.written(), "CBox_hdlr");
    }

private:
    const char* m_type;
    const char* m_name;
};

class CBox_url : public CBox {
public:
    explicit CBox_url(int variant) : CBox(BOX_URL, variant)
    {
        m_payload = 4;
        Update();
    }
    uint32_t WriteData(unsigned char* buf) override
    {
        BoxWriter out(buf);
        out.u32(1); // the media is in this file
        return Checked(out.written(), "CBox_url");
    }
};

class CBox_dref : public CContainerBox {
public:
    explicit CBox_dref(int variant) : CContainerBox(BOX_DREF, variant)
    {
        Add(std::unique_ptr<CBox>(new CBox_url(variant)));
        Update();
    }

protected:
    // Must equal what WriteFields puts down: version and flags, then the entry count, which is 1
    // for the single url box.
    uint32_t FieldsLength() const override { return 8; }
    void WriteFields(BoxWriter& out) override { out.u32(0).u32(1); }
};

class CBox_dinf : public CContainerBox {
public:
    explicit CBox_dinf(int variant) : CContainerBox(BOX_DINF, variant)
    {
        Add(std::unique_ptr<CBox>(new CBox_dref(variant)));
        Update();
    }
};

} // namespace

class CBox_minf : public CContainerBox {
public:
    CBox_minf(unsigned kind, int variant) : CContainerBox(BOX_MINF, variant), m_kind(kind)
    {
        Add(std::unique_ptr<CBox>(new CBox_dinf(variant)));
        m_stbl = static_cast<CBox_stbl*>(Add(std::unique_ptr<CBox>(new CBox_stbl(variant))));
        Update();
    }
    // May run once per box, as a second call would insert another media header; CBox_trak::Init
    // sees to that with m_setup. Inserting at the front leaves m_stbl valid, because the vector
    // holds pointers. An extension track gets no media header.
    int Init(unsigned kind, void* info) override
    {
        // The media header goes in front of dinf and stbl.
        if (m_kind == TRACK_VIDEO || m_kind == TRACK_AUDIO)
            m_children.insert(m_children.begin(),
                              std::unique_ptr<CBox>(new CBox_mhd(m_kind == TRACK_VIDEO ? BOX_VMHD : BOX_SMHD, m_variant)));
        m_stbl->Init(kind, info);
        Update();
        return 0;
    }
    int InputData(unsigned kind, void* info) override
    {
        m_stbl->InputData(kind, info);
        return 0;
    }
    uint32_t getTotalDuration() const { return m_stbl->getTotalDuration(); }

private:
    unsigned m_kind;
    CBox_stbl* m_stbl;
};

uint32_t MovieDuration(uint32_t total, uint32_t timeScale)
{
    // A track without a time scale has no duration, and the division below is avoided.
    if (timeScale == 0)
        return 0;
    // 48000 units at a scale of 48000 are one second and give 90000.
    const float duration = static_cast<float>(total) / static_cast<float>(timeScale) * 90000.0f;
    // A small time scale (a sample rate of 1) can take it past 32 bits; the
    // conversion of such a float is undefined, so it stops at the largest.
    return duration < 4294967296.0f ? static_cast<uint32_t>(duration) : UINT32_MAX;
}

// --- ftyp, free, mdat ---------------------------------------------------

CBox_ftyp::CBox_ftyp(int variant) : CBox(BOX_FTYP, variant)
{
    // Three 4-byte fields in the QuickTime form, six in the other.
    m_payload = IsMovVariant(variant) ? 12 : 24;
    Update();
}

uint32_t CBox_ftyp::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    if (IsMovVariant(m_variant))
        out.code("qt  ").u32(512).code("qt  ");
    else
        out.code("isom").u32(512).code("isom").code("iso2").code("avc1").code("mp41");
    return Checked(out.written(), "CBox_ftyp");
}

int CBox_free::Init(unsigned kind, void*)
{
    // `kind` carries the number of zero bytes here, not a track kind.
    m_payload = kind;
    Update();
    return 0;
}

void CBox_free::Update()
{
    m_atom.SetSize(8 + m_payload); // an empty payload still makes an 8-byte box
}

uint32_t CBox_free::WriteData(unsigned char* buf)
{
    std::memset(buf, 0, m_payload);
    return m_payload;
}

// Starts at the length of the box's own header, 16 with a 64-bit size and 8 without. The size is
// kept in 64 bits in m_size rather than in m_payload, as media data can pass 32 bits.
CBox_mdat::CBox_mdat(int variant) : CBox(BOX_MDAT, variant), m_size(Is64BitVariant(variant) ? 16 : 8) {}

int CBox_mdat::InputData(unsigned kind, void*)
{
    // `kind` is a byte count. In this variant a call describes a box of its own, while in the
    // others the calls add up: 100 and then 50 give 58 here, but 158 behind an 8-byte header.
    if (m_variant == MP4_VARIANT_NOSEEK)
        m_size = 8 + uint64_t(kind);
    else
        m_size += kind;
    return 0;
}

uint32_t CBox_mdat::WriteAtom(unsigned char* buf)
{
    BoxWriter out(buf);
    // A size field of 1 tells the reader that the real size follows the type in 64 bits.
    if (Is64BitVariant(m_variant))
        out.u32(1).code("mdat").u64(m_size);
    else
        out.u32(static_cast<uint32_t>(m_size)).code("mdat");
    return out.written();
}

// --- mvhd, tkhd, mdhd ---------------------------------------------------

CTimedHeaderBox::CTimedHeaderBox(eBoxType type, int variant, uint32_t payload)
    : CBox(type, variant), m_created(get_current_mp4_time())
{
    m_payload = payload;
    Update();
}

int CBox_mvhd::Init(unsigned kind, void*)
{
    // `kind` is not a track kind here but the running count that CBox_moov::Init passes.
    m_nextTrack = kind + 1;
    return 0;
}

uint32_t CBox_mvhd::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    // One time serves as both creation and modification time. The fields of the box add up to 100
    // bytes, which Checked compares with the payload set at construction.
    out.u32(0).u32(m_created).u32(m_created).u32(kMovieTimeScale).u32(m_duration);
    out.u32(0x00010000).u16(0x0100).zeros(10).matrix().zeros(24).u32(m_nextTrack);
    return Checked(out.written(), "CBox_mvhd");
}

int CBox_tkhd::Init(unsigned kind, void* info)
{
    // Replaces the construction time, so the header shows when the track was set up.
    m_created = get_current_mp4_time();
    if (kind == TRACK_VIDEO && info) {
        m_width = static_cast<BoxVideoInfo*>(info)->nWidth;
        m_height = static_cast<BoxVideoInfo*>(info)->nHeight;
    }
    return 0;
}

uint32_t CBox_tkhd::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    // The track's kind doubles as its ID. An extension track goes without the enabled flag, and
    // further down the volume is 1.0 for sound and 0 for the rest.
    out.u8(0).u24(m_kind == TRACK_EXTENSION ? 0 : 0x00000F).u32(m_created).u32(m_created).u32(m_kind).u32(0);
    out.u32(m_duration).zeros(8).u16(0).u16(0).u16(m_kind == TRACK_AUDIO ? 0x0100 : 0).u16(0).matrix();
    // 16.16 fixed point: a size past 65,535 pixels is written as the largest.
    out.u32(uint32_t(Clamp16(m_width)) << 16).u32(uint32_t(Clamp16(m_height)) << 16);
    return Checked(out.written(), "CBox_tkhd");
}

int CBox_mdhd::Init(unsigned kind, void* info)
{
    // Video counts in 90000ths and audio in its sample rate, matching the sample durations in
    // stts; an extension track keeps the scale it was built with.
    if (kind == TRACK_VIDEO)
        m_timeScale = kMovieTimeScale;
    else if (kind == TRACK_AUDIO && info)
        m_timeScale = static_cast<BoxAudioInfo*>(info)->nSampleRate;
    return 0;
}

uint32_t CBox_mdhd::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    out.u32(0).u32(m_created).u32(m_created).u32(m_timeScale).u32(m_duration).u16(0x55C4).u16(0);
    return Checked(out.written(), "CBox_mdhd");
}

// --- mdia, trak, moov ---------------------------------------------------

CBox_mdia::CBox_mdia(unsigned kind, int variant) : CContainerBox(BOX_MDIA, variant)
{
    m_mdhd = static_cast<CBox_mdhd*>(Add(std::unique_ptr<CBox>(new CBox_mdhd(variant))));
    Add(std::unique_ptr<CBox>(new CBox_hdlr(kind, variant)));
    // Must be set before Update runs, since Update asks m_minf for the duration. The order of the
    // Add calls is the order in the file.
    m_minf = static_cast<CBox_minf*>(Add(std::unique_ptr<CBox>(new CBox_minf(kind, variant))));
    Update();
}

int CBox_mdia::Init(unsigned kind, void* info)
{
    m_mdhd->Init(kind, info);
    m_minf->Init(kind, info);
    Update();
    return 0;
}

int CBox_mdia::InputData(unsigned kind, void* info)
{
    return m_minf->InputData(kind, info);
}

void CBox_mdia::Update()
{
    CContainerBox::Update();
    // Changes a value inside mdhd but not its length, so the sizes summed just before stay right.
    m_mdhd->setDuration(getTotalDuration());
}

uint32_t CBox_mdia::getTotalDuration() const
{
    return m_minf->getTotalDuration();
}

CBox_trak::CBox_trak(unsigned kind, int variant) : CContainerBox(BOX_TRAK, variant), m_kind(kind)
{
    m_tkhd = static_cast<CBox_tkhd*>(Add(std::unique_ptr<CBox>(new CBox_tkhd(kind, variant))));
    m_mdia = static_cast<CBox_mdia*>(Add(std::unique_ptr<CBox>(new CBox_mdia(kind, variant))));
    Update();
}

int CBox_trak::Init(unsigned kind, void* info)
{
    // The first description of a track stands; a later Init changes nothing.
    if (m_setup || !info)
        return 0;
    if (kind == TRACK_AUDIO) {
        m_audioEncode = static_cast<BoxAudioInfo*>(info)->nEncodeType;
        m_timeScale = static_cast<BoxAudioInfo*>(info)->nSampleRate;
    } else if (kind == TRACK_VIDEO) {
        m_videoEncode = static_cast<BoxVideoInfo*>(info)->nEncodeType;
        m_timeScale = kMovieTimeScale;
    }
    m_tkhd->Init(kind, info);
    m_mdia->Init(kind, info);
    // From here on CBox_moov::Present counts the track in, and InputData accepts samples.
    m_setup = true;
    Update();
    return 0;
}

int CBox_trak::InputData(unsigned kind, void* info)
{
    // Samples for a track that was not set up are ignored without an error.
    if (!m_setup)
        return 0;
    BoxSampleInfo* sample = static_cast<BoxSampleInfo*>(info);
    const unsigned char* s = sample->pData;
    // An ADTS header without CRC comes off the front of an AAC sample, when
    // the frame length it announces lies inside the sample.
    if (m_kind == TRACK_AUDIO && m_audioEncode == 26 && sample->nDataLen >= 7 && s[0] == 0xFF &&
        (s[1] & 0xF1) == 0xF1) {
        // The length is 13 bits spread over three bytes and includes the header: 00, 2E and E0
        // give 46 * 8 + 7 = 375, so 368 bytes of AAC remain.
        const uint32_t frameLength = (uint32_t(s[3] & 0x03) << 11) | (uint32_t(s[4]) << 3) | (s[5] >> 5);
        if (frameLength >= 7 && frameLength <= sample->nDataLen) {
            // Changes the caller's own sample, so that the size table and the caller both see the
            // stripped data. llPosition is not touched.
            sample->pData += 7;
            sample->nDataLen = frameLength - 7;
        }
    }
    return m_mdia->InputData(kind, info);
}

void CBox_trak::Update()
{
    CContainerBox::Update();
    if (m_timeScale)
        m_tkhd->setDuration(MovieDuration(getTotalDuration(), m_timeScale));
    // the tkhd size never changes, so the payload computed above stands
}

CBox_moov::CBox_moov(int variant) : CContainerBox(BOX_MOOV, variant)
{
    m_mvhd = static_cast<CBox_mvhd*>(Add(std::unique_ptr<CBox>(new CBox_mvhd(variant))));
    // A trak exists for each kind from the start, stored at kind - 1, but Present keeps it out of
    // size and output until it is set up.
    for (unsigned kind = TRACK_VIDEO; kind <= TRACK_EXTENSION; ++kind)
        m_traks[kind - 1] = static_cast<CBox_trak*>(Add(std::unique_ptr<CBox>(new CBox_trak(kind, variant))));
    Update();
}

bool CBox_moov::Present(const CBox* child) const
{
    // The cast holds because mvhd is compared first and the other children are traks.
    return child == m_mvhd || static_cast<const CBox_trak*>(child)->IsSetUp();
}

int CBox_moov::Init(unsigned kind, void* info)
{
    if (!info || kind < TRACK_VIDEO || kind > TRACK_EXTENSION)
        return 0;
    m_traks[kind - 1]->Init(kind, info);
    ++m_trackCount;
    m_mvhd->Init(m_trackCount, nullptr);
    Update();
    return 0;
}

int CBox_moov::InputData(unsigned kind, void* info)
{
    if (!info || kind < TRACK_VIDEO || kind > TRACK_EXTENSION)
        return 0;
    m_traks[kind - 1]->InputData(kind, info);
    // Run for each sample, so the size of the whole box is current whenever the caller asks for
    // it.
    Update();
    return 0;
}

// The caller must pass a kind from TRACK_VIDEO to TRACK_EXTENSION, as it is used as an index
// unchecked. A track that is not set up gives 0.
uint32_t CBox_moov::TrackDuration(unsigned kind) const
{
    const CBox_trak* trak = m_traks[kind - 1];
    return trak->IsSetUp() ? MovieDuration(trak->getTotalDuration(), trak->getTimeScale()) : 0;
}

void CBox_moov::Update()
{
    CContainerBox::Update();
    for (CBox_trak* trak : m_traks)
        if (trak->IsSetUp() && trak->getTimeScale()) {
            const uint32_t duration = MovieDuration(trak->getTotalDuration(), trak->getTimeScale());
            // The movie lasts as long as its longest track: 180000 for video and 179712 for audio
            // give 180000. The stored value never falls.
            if (duration > m_duration)
                m_duration = duration;
        }
    m_mvhd->setDuration(m_duration);
}

} // namespace StreamPackage
} // namespace Velkor
