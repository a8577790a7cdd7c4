#pragma once
// Box model of the MP4 writer: each box knows its fields, its children and
// how to serialise itself (big-endian, 8-byte headers). CBasicatom is the
// element base the Matroska writer builds on.

#include <cstdint>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamPackage {

enum eBoxType {
    BOX_FREE0, BOX_FTYP, BOX_MDAT, BOX_MOOV, BOX_FREE, BOX_SKIP,
    BOX_MVHD, BOX_TRAK, BOX_TKHD, BOX_MDIA, BOX_MDHD, BOX_HDLR, BOX_MINF,
    BOX_VMHD, BOX_SMHD, BOX_DINF, BOX_STBL, BOX_STSD, BOX_STTS, BOX_STSZ,
    BOX_STSC, BOX_STSS, BOX_STCO, BOX_DREF, BOX_URL, BOX_URN,
    BOX_AVC1, BOX_AVCC, BOX_MP4V, BOX_MP4A, BOX_ESDS, BOX_QXAV,
    BOX_JPEG, BOX_WAVE, BOX_FRMA, BOX_CO64,
};

extern const char* const BoxType[];

// Track kinds: the frame types of the writer interface.
enum { TRACK_VIDEO = 1, TRACK_AUDIO = 2, TRACK_EXTENSION = 3 };

// Variants of the MP4 writer: MP4, MOV, MP4 and MOV with 64-bit offsets, MP4 without seeking.
enum { MP4_VARIANT_MP4 = 0, MP4_VARIANT_MOV = 1, MP4_VARIANT_MP464 = 2, MP4_VARIANT_MOV64 = 3, MP4_VARIANT_NOSEEK = 4 };

inline bool IsMovVariant(int variant) { return variant == MP4_VARIANT_MOV || variant == MP4_VARIANT_MOV64; }
inline bool Is64BitVariant(int variant) { return variant == MP4_VARIANT_MP464 || variant == MP4_VARIANT_MOV64; }

struct BoxVideoInfo {
    const unsigned char* pData; // the first key frame with its start codes
    uint32_t nDataLen;
    uint32_t nWidth;
    uint32_t nHeight;
    uint32_t nFrameRate;
    uint32_t nEncodeType;
};

struct BoxAudioInfo {
    uint32_t nEncodeType;
    uint32_t nChannels;
    uint32_t nBitsPerSample;
    uint32_t nSampleRate;
};

// Video samples that start a file and enter the sync-sample table: key
// frames (0, 18, 20) and self-contained pictures (8, Motion JPEG), without
// which a Motion JPEG stream would never start a file.
inline bool IsSyncSubType(uint32_t subType)
{
    return subType == 0 || subType == 8 || subType == 18 || subType == 20;
}

// One sample; boxes may move the pointer on and shorten the length.
struct BoxSampleInfo {
    const unsigned char* pData;
    uint32_t nDataLen;
    uint32_t nSubType;
    uint64_t llPosition;
};

class Catom {
public:
    explicit Catom(eBoxType type) : m_type(type) {}
    void Update(uint32_t payload)
    {
        if (payload)
            m_size = payload + 8;
    }
    void SetSize(uint32_t size) { m_size = size; }
    uint32_t Write(unsigned char* buf) const;
    uint32_t Size() const { return m_size; }

private:
    uint32_t m_size = 8;
    eBoxType m_type;
};

// Appends big-endian fields at a cursor.
class BoxWriter {
public:
    explicit BoxWriter(unsigned char* at) : m_start(at), m_at(at) {}
    BoxWriter& u8(uint8_t v);
    BoxWriter& u16(uint16_t v);
    BoxWriter& u24(uint32_t v);
    BoxWriter& u32(uint32_t v);
    BoxWriter& u64(uint64_t v);
    BoxWriter& code(const char* fourcc);
    BoxWriter& bytes(const unsigned char* data, uint32_t length);
    BoxWriter& zeros(uint32_t count);
    BoxWriter& matrix();
    unsigned char* at() const { return m_at; }
    uint32_t written() const { return static_cast<uint32_t>(m_at - m_start); }

private:
    unsigned char* m_start;
    unsigned char* m_at;
};

class CBox {
public:
    CBox(eBoxType type, int variant) : m_atom(type), m_variant(variant) {}
    virtual ~CBox() = default;
    CBox(const CBox&) = delete;
    CBox& operator=(const CBox&) = delete;

    virtual int Init(unsigned kind, void* info);
    virtual int InputData(unsigned kind, void* info);
    virtual void Update();
    virtual uint32_t Write(unsigned char* buf);
    virtual uint32_t Size() { return m_atom.Size(); }
    virtual uint32_t WriteAtom(unsigned char* buf);
    virtual uint32_t WriteData(unsigned char* buf);

protected:
    // Reports a payload that came out at another length than computed.
    uint32_t Checked(uint32_t written, const char* name) const;

    uint32_t m_payload = 0;
    bool m_setup = false;
    Catom m_atom;
    int m_variant;
};

// A box whose payload is its own fields followed by its children.
class CContainerBox : public CBox {
public:
    using CBox::CBox;
    void Update() override;
    uint32_t WriteData(unsigned char* buf) override;

protected:
    CBox* Add(std::unique_ptr<CBox> child);
    virtual uint32_t FieldsLength() const { return 0; }
    virtual void WriteFields(BoxWriter&) {}
    // Children skipped at update and write (tracks not set up, stss of sound).
    virtual bool Present(const CBox*) const { return true; }

    std::vector<std::unique_ptr<CBox>> m_children;
};

class CBasicatom {
public:
    virtual ~CBasicatom() = default;
    virtual int Init(unsigned, void*) { return 0; }
    virtual int InputData(unsigned, void*) { return 0; }
    virtual void Update() {}
    virtual uint32_t Write(unsigned char* buf);
    virtual uint32_t Size() { return m_elementSize; }
    virtual uint32_t WriteID(unsigned char* buf);
    virtual uint32_t WriteData(unsigned char*) { return 0; }

protected:
    uint32_t m_dataLength = 0;
    bool m_flag = false;
    uint32_t m_elementSize = 12;
    uint64_t m_value64 = 0;
    uint32_t m_value32 = 0;
};

} // namespace StreamPackage
} // namespace Velkor
