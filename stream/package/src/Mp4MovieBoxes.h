#pragma once
// Top-level boxes of the MP4 writer (ftyp, free, mdat, moov) and the movie
// and track hierarchy down to the sample table.

#include "StreamPackage/Mp4Box.h"

namespace Velkor {
namespace StreamPackage {

class CBox_ftyp : public CBox {
public:
    explicit CBox_ftyp(int variant);
    uint32_t WriteData(unsigned char* buf) override;
};

class CBox_free : public CBox {
public:
    explicit CBox_free(int variant) : CBox(BOX_FREE, variant) {}
    // kind is the payload length: that many zero bytes.
    int Init(unsigned kind, void* info) override;
    void Update() override;
    uint32_t WriteData(unsigned char* buf) override;
};

class CBox_mdat : public CBox {
public:
    explicit CBox_mdat(int variant);
    // kind is a sample length.
    int InputData(unsigned kind, void* info) override;
    void Update() override {}
    uint32_t WriteAtom(unsigned char* buf) override;
    // The header only: the samples are written by the writer.
    uint32_t Write(unsigned char* buf) override { return buf ? WriteAtom(buf) : 0; }
    uint32_t HeaderSize() const { return Is64BitVariant(m_variant) ? 16 : 8; }

private:
    uint64_t m_size;
};

// mvhd, tkhd and mdhd: a fixed-size header with creation time and duration.
class CTimedHeaderBox : public CBox {
public:
    CTimedHeaderBox(eBoxType type, int variant, uint32_t payload);
    void setDuration(uint32_t duration) { m_duration = duration; }

protected:
    uint32_t m_created;
    uint32_t m_duration = 0;
};

class CBox_mvhd : public CTimedHeaderBox {
public:
    explicit CBox_mvhd(int variant) : CTimedHeaderBox(BOX_MVHD, variant, 100) {}
    int Init(unsigned kind, void* info) override; // kind: track count
    uint32_t WriteData(unsigned char* buf) override;

private:
    uint32_t m_nextTrack = 1;
};

class CBox_tkhd : public CTimedHeaderBox {
public:
    CBox_tkhd(unsigned kind, int variant) : CTimedHeaderBox(BOX_TKHD, variant, 84), m_kind(kind) {}
    int Init(unsigned kind, void* info) override;
    uint32_t WriteData(unsigned char* buf) override;

private:
    unsigned m_kind;
    uint32_t m_width = 0, m_height = 0;
};

class CBox_mdhd : public CTimedHeaderBox {
public:
    explicit CBox_mdhd(int variant) : CTimedHeaderBox(BOX_MDHD, variant, 24) {}
    int Init(unsigned kind, void* info) override;
    uint32_t WriteData(unsigned char* buf) override;

private:
    uint32_t m_timeScale = 0;
};

class CBox_stbl;
class CBox_minf;

class CBox_mdia : public CContainerBox {
public:
    CBox_mdia(unsigned kind, int variant);
    int Init(unsigned kind, void* info) override;
    int InputData(unsigned kind, void* info) override;
    void Update() override;
    uint32_t getTotalDuration() const;

private:
    CBox_mdhd* m_mdhd;
    CBox_minf* m_minf;
};

class CBox_trak : public CContainerBox {
public:
    CBox_trak(unsigned kind, int variant);
    int Init(unsigned kind, void* info) override;
    int InputData(unsigned kind, void* info) override;
    void Update() override;
    uint32_t getTotalDuration() const { return m_mdia->getTotalDuration(); }
    uint32_t getTimeScale() const { return m_timeScale; }
    bool IsSetUp() const { return m_setup; }

private:
    unsigned m_kind;
    uint32_t m_timeScale = 0;
    uint32_t m_audioEncode = 0;
    uint32_t m_videoEncode = 0;
    CBox_tkhd* m_tkhd;
    CBox_mdia* m_mdia;
};

class CBox_moov : public CContainerBox {
public:
    explicit CBox_moov(int variant);
    int Init(unsigned kind, void* info) override;
    int InputData(unsigned kind, void* info) override;
    void Update() override;
    // Duration of a track in the movie's 90 kHz scale, 0 for a track not set up.
    uint32_t TrackDuration(unsigned kind) const;

protected:
    bool Present(const CBox* child) const override;

private:
    CBox_mvhd* m_mvhd;
    CBox_trak* m_traks[3];
    uint32_t m_trackCount = 0;
    uint32_t m_duration = 0;
};

// The 90 kHz duration of `total` units of a track's own scale, in single precision as players of such files expect.
uint32_t MovieDuration(uint32_t total, uint32_t timeScale);

} // namespace StreamPackage
} // namespace Velkor
