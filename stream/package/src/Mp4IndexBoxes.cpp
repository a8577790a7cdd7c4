/*
 * Collects the index of one track sample by sample and writes it as the sample table. CBox_stbl
 * owns the boxes and keeps typed pointers to those it feeds: InputData passes a sample on for its
 * count, key frame number, size and file offset, then updates the sizes. Init has to come first,
 * since it sets the track's kind and the sample duration.
 */
#include "Mp4IndexBoxes.h"

#include "Mp4SampleEntries.h"
#include "StreamPackage/StreamTools.h"

namespace Velkor {
namespace StreamPackage {

int CBox_stts::Init(unsigned kind, void* info)
{
    if (kind == TRACK_AUDIO && info) {
        const uint32_t encode = static_cast<BoxAudioInfo*>(info)->nEncodeType;
        // Audio time runs in units of the sample rate, so these are audio samples per frame.
        // Another type gets 0 and adds no duration.
        m_sampleDuration = encode == 31 ? 1152 : encode == 26 ? 1024 : 0;
    } else if (kind == TRACK_VIDEO && info) {
        const uint32_t rate = static_cast<BoxVideoInfo*>(info)->nFrameRate;
        // Ticks of a 90000 Hz clock, 3600 at 25 frames per second; a rate of 0 gives 0 instead of
        // a division by zero.
        m_sampleDuration = rate ? 90000 / rate : 0;
    }
    Update();
    return 0;
}

int CBox_stts::InputData(unsigned, void*)
{
    ++m_sampleCount;
    return 0;
}

void CBox_stts::Update()
{
    m_payload = 16;
    CBox::Update();
}

uint32_t CBox_stts::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    // A single run of count and duration covers the track, as the duration is the same for each
    // sample.
    out.u32(0).u32(1).u32(m_sampleCount).u32(m_sampleDuration);
    return Checked(out.written(), "CBox_stts");
}

void CBox_table::Add(uint32_t value)
{
    m_entries.push_back(value);
}

// Three samples make an stsz payload of 8 + 4 + 12 = 24 bytes; three key frames make an stss
// payload of 20.
void CBox_table::Update()
{
    // stsz carries a constant-size field before its count.
    m_payload = 8 + (IsSizeTable() ? 4 : 0) + 4 * uint32_t(m_entries.size());
    CBox::Update();
}

uint32_t CBox_table::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    out.u32(0);
    if (IsSizeTable())
        out.u32(0);
    out.u32(static_cast<uint32_t>(m_entries.size()));
    for (uint32_t v : m_entries)
        out.u32(v);
    return Checked(out.written(), "CBox_table");
}

void CBox_stsc::Update()
{
    m_payload = 20;
    CBox::Update();
}

uint32_t CBox_stsc::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    // One entry for the whole track: from chunk 1 on, one sample per chunk, description 1. This is
    // why the offset table takes an entry per sample.
    out.u32(0).u32(1).u32(1).u32(1).u32(1);
    return Checked(out.written(), "CBox_stsc");
}

int CBox_co64::InputOffset(unsigned long long offset, void*)
{
    unsigned char entry[8];
    const bool wide = Is64BitVariant(m_variant);
    const uint32_t length = wide ? MSB_uint64_to_memory(entry, offset)
                                 : MSB_uint32_to_memory(entry, static_cast<uint32_t>(offset));
    // Counted after a successful append, so m_count matches the bytes that WriteData copies.
    if (m_entries.AppendBuffer(entry, length) == 0)
        ++m_count;
    Update();
    return 0;
}

void CBox_co64::Update()
{
    m_payload = 8 + (Is64BitVariant(m_variant) ? 8 : 4) * m_count;
    CBox::Update();
}

uint32_t CBox_co64::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    out.u32(0).u32(m_count).bytes(m_entries.GetData(), m_entries.GetUsed());
    return Checked(out.written(), "CBox_co64");
}

CBox_stbl::CBox_stbl(int variant) : CContainerBox(BOX_STBL, variant)
{
    m_stsd = static_cast<CBox_stsd*>(Add(std::unique_ptr<CBox>(new CBox_stsd(variant))));
    m_stts = static_cast<CBox_stts*>(Add(std::unique_ptr<CBox>(new CBox_stts(variant))));
    m_stss = static_cast<CBox_table*>(Add(std::unique_ptr<CBox>(new CBox_table(BOX_STSS, variant))));
    Add(std::unique_ptr<CBox>(new CBox_stsc(variant)));
    m_stsz = static_cast<CBox_table*>(Add(std::unique_ptr<CBox>(new CBox_table(BOX_STSZ, variant))));
    m_offsets = static_cast<CBox_co64*>(
        Add(std::unique_ptr<CBox>(new CBox_co64(Is64BitVariant(variant) ? BOX_CO64 : BOX_STCO, variant))));
    Update();
}

int CBox_stbl::Init(unsigned kind, void* info)
{
    // Set before Update, where Present uses it to keep stss for video alone.
    m_kind = kind;
    m_stsd->Init(kind, info);
    m_stts->Init(kind, info);
    Update();
    return 0;
}

int CBox_stbl::InputData(unsigned kind, void* info)
{
    BoxSampleInfo* sample = static_cast<BoxSampleInfo*>(info);
    m_stsd->InputData(kind, info);
    m_stts->InputData(kind, info);
    // Sample numbers start at 1 and count non-key samples too; with a key frame every 25 samples,
    // stss holds 1, 26, 51.
    if (m_kind == TRACK_VIDEO && IsSyncSubType(sample->nSubType))
        m_stss->Add(m_sampleNumber);
    m_stsz->Add(sample->nDataLen);
    m_offsets->InputOffset(sample->llPosition, nullptr);
    ++m_sampleNumber;
    Update();
    return 0;
}

} // namespace StreamPackage
} // namespace Velkor
