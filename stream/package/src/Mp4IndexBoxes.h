#pragma once
// The sample table: stbl and its index boxes.

#include "FieldArithmetic.h"
#include "StreamPackage/DynamicBuffer.h"
#include "StreamPackage/Mp4Box.h"

namespace Velkor {
namespace StreamPackage {

class CBox_stts : public CBox {
public:
    explicit CBox_stts(int variant) : CBox(BOX_STTS, variant) { Update(); }
    int Init(unsigned kind, void* info) override;
    int InputData(unsigned kind, void* info) override;
    void Update() override;
    uint32_t WriteData(unsigned char* buf) override;
    // A total past 32 bits stays at the largest (the writer refuses further
    // samples long before, at the header fields' signed limit).
    uint32_t getTotalDuration() const { return Clamp32(uint64_t(m_sampleDuration) * m_sampleCount); }
    uint32_t SampleDuration() const { return m_sampleDuration; }

private:
    uint32_t m_sampleCount = 0;
    uint32_t m_sampleDuration = 0;
};

// stss and stsz: growing tables of 32-bit entries.
class CBox_table : public CBox {
public:
    CBox_table(eBoxType type, int variant) : CBox(type, variant), m_sizeTable(type == BOX_STSZ) { Update(); }
    void Add(uint32_t value);
    void Update() override;
    uint32_t WriteData(unsigned char* buf) override;

private:
    bool IsSizeTable() const { return m_sizeTable; }

    bool m_sizeTable;
    std::vector<uint32_t> m_entries;
};

class CBox_stsc : public CBox {
public:
    explicit CBox_stsc(int variant) : CBox(BOX_STSC, variant) { Update(); }
    void Update() override;
    uint32_t WriteData(unsigned char* buf) override;
};

// stco (32-bit) or co64 (64-bit) chunk offsets.
class CBox_co64 : public CBox {
public:
    CBox_co64(eBoxType type, int variant) : CBox(type, variant) { Update(); }
    virtual int InputOffset(unsigned long long offset, void*);
    void Update() override;
    uint32_t WriteData(unsigned char* buf) override;

private:
    CDynamicBuffer m_entries;
    uint32_t m_count = 0;
};

class CBox_stsd;

class CBox_stbl : public CContainerBox {
public:
    explicit CBox_stbl(int variant);
    int Init(unsigned kind, void* info) override;
    int InputData(unsigned kind, void* info) override;
    uint32_t getTotalDuration() const { return m_stts->getTotalDuration(); }
    uint32_t SampleDuration() const { return m_stts->SampleDuration(); }

protected:
    uint32_t FieldsLength() const override { return 0; }
    bool Present(const CBox* child) const override { return child != m_stss || m_kind == TRACK_VIDEO; }

private:
    unsigned m_kind = 0;
    uint32_t m_sampleNumber = 1;
    CBox_stsd* m_stsd;
    CBox_stts* m_stts;
    CBox_table* m_stss;
    CBox_table* m_stsz;
    CBox_co64* m_offsets;
};

} // namespace StreamPackage
} // namespace Velkor
