/*
 * Holds the state and interface of the boxes that describe how a track is coded: the esds and avcC
 * leaves, the visual and audio entries, and the stsd box above them. Init and InputData take an
 * untyped pointer together with a kind number. The leaves override Update and WriteData outright,
 * while the entries and stsd are containers that supply the length and the bytes of their own
 * fields.
 */
#pragma once
// The sample description box and the codec entries below it.

#include "StreamPackage/Mp4Box.h"

namespace Velkor {
namespace StreamPackage {

class CBox_esds : public CBox {
public:
    enum { MAX_INFO = 256, MAX_DESCRIBED_INFO = 95 }; // one-byte descriptor lengths hold below 96
    // Inside a constructor this virtual call runs this class's own Update, which the base
    // constructor could not have reached.
    explicit CBox_esds(int variant) : CBox(BOX_ESDS, variant) { Update(); }
    int Init(unsigned kind, void* info) override;
    int InputData(unsigned kind, void* info) override;
    void Update() override;
    uint32_t WriteData(unsigned char* buf) override;

private:
    void SetInfo(const unsigned char* data, uint32_t length);

    uint32_t m_codec = 0;
    uint16_t m_esId = 0;
    uint8_t m_objectType = 0;
    uint8_t m_streamType = 0;
    unsigned char m_info[MAX_INFO] = {};
    uint32_t m_infoLength = 0;
};

class CBox_avcC : public CBox {
public:
    enum { MAX_SET = 256 };
    explicit CBox_avcC(int variant) : CBox(BOX_AVCC, variant) { Update(); }
    int Init(unsigned kind, void* info) override;
    void Update() override;
    uint32_t WriteData(unsigned char* buf) override;

private:
    // Starts out as H.264 Main profile (77) at level 3.0, which is coded as 30.
    uint8_t m_profile = 0x4D, m_compatibility = 0x40, m_level = 0x1E;
    unsigned char m_sps[MAX_SET] = {};
    unsigned char m_pps[MAX_SET] = {};
    // Bytes in use of the two arrays above, so neither length may pass MAX_SET.
    uint32_t m_spsLength = 0, m_ppsLength = 0;
    uint8_t m_spsCount = 0, m_ppsCount = 0;
};

// avc1, mp4v, jpeg and the private "QXAV" entry: the visual sample entry fields and an optional child.
class CBox_visual : public CContainerBox {
public:
    CBox_visual(eBoxType type, int variant);
    int Init(unsigned kind, void* info) override;
    int InputData(unsigned kind, void* info) override;

protected:
    uint32_t FieldsLength() const override;
    void WriteFields(BoxWriter& out) override;

private:
    eBoxType m_type;
    uint16_t m_width = 0, m_height = 0;
};

class CBox_mp4a : public CContainerBox {
public:
    explicit CBox_mp4a(int variant);
    int Init(unsigned kind, void* info) override;

protected:
    uint32_t FieldsLength() const override;
    void WriteFields(BoxWriter& out) override;

private:
    uint16_t m_channels = 2, m_sampleSize = 16;
    uint32_t m_sampleRate = 0;
};

class CBox_stsd : public CContainerBox {
public:
    CBox_stsd(int variant) : CContainerBox(BOX_STSD, variant) { Update(); }
    int Init(unsigned kind, void* info) override;
    int InputData(unsigned kind, void* info) override;

protected:
    // Four bytes of version and flags plus a four-byte entry count, as the MP4 format defines this
    // box.
    uint32_t FieldsLength() const override { return 8; }
    void WriteFields(BoxWriter& out) override;

private:
    uint32_t m_codec = 0;
    uint32_t m_entryCount = 0;
};

} // namespace StreamPackage
} // namespace Velkor
