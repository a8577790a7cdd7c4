/*
 * Supplies the common machinery of MP4 boxes: a writer of big-endian fields, and boxes whose size
 * is settled before their bytes are written. Update works out m_payload and the atom's size, and
 * Write then puts down the atom followed by WriteData's bytes, so Update has to run after a change
 * and before Write. A container takes its children through both passes and leaves out those for
 * which Present is false.
 */
#include "StreamPackage/Mp4Box.h"
#include "Infra/ConsoleLog.h"

#include "StreamPackage/StreamTools.h"

#include <cstdio>
#include <cstring>

namespace Velkor {
namespace StreamPackage {

// Indexed by a box's type number, so the order must follow eBoxType.
const char* const BoxType[] = {
    "free", "ftyp", "mdat", "moov", "free", "skip", "mvhd", "trak", "tkhd", "mdia", "mdhd", "hdlr",
    "minf", "vmhd", "smhd", "dinf", "stbl", "stsd", "stts", "stsz", "stsc", "stss", "stco", "dref",
    "url ", "urn ", "avc1", "avcC", "mp4v", "mp4a", "esds", "QXAV", "jpeg", "wave", "frma", "co64",
};

uint32_t Catom::Write(unsigned char* buf) const
{
    MSB_uint32_to_memory(buf, m_size);
    std::memcpy(buf + 4, BoxType[m_type], 4);
    return 8;
}

BoxWriter& BoxWriter::u8(uint8_t v) { m_at += MSB_uint8_to_memory(m_at, v); return *this; }
BoxWriter& BoxWriter::u16(uint16_t v) { m_at += MSB_uint16_to_memory(m_at, v); return *this; }
BoxWriter& BoxWriter::u24(uint32_t v) { m_at += MSB_uint24_to_memory(m_at, v); return *this; }
BoxWriter& BoxWriter::u32(uint32_t v) { m_at += MSB_uint32_to_memory(m_at, v); return *this; }
BoxWriter& BoxWriter::u64(uint64_t v) { m_at += MSB_uint64_to_memory(m_at, v); return *this; }

BoxWriter& BoxWriter::code(const char* fourcc)
{
    std::memcpy(m_at, fourcc, 4);
    m_at += 4;
    return *this;
}

BoxWriter& BoxWriter::bytes(const unsigned char* data, uint32_t length)
{
    // With length 0 the pointer may be null, which memcpy does not allow.
    if (length)
        std::memcpy(m_at, data, length);
    m_at += length;
    return *this;
}

BoxWriter& BoxWriter::zeros(uint32_t count)
{
    std::memset(m_at, 0, count);
    m_at += count;
    return *this;
}

BoxWriter& BoxWriter::matrix()
{
    // Nine words, 36 bytes: the identity matrix, with 1.0 as 0x00010000 in 16.16 form and as
    // 0x40000000 in 2.30 form.
    return u32(0x00010000).u32(0).u32(0).u32(0).u32(0x00010000).u32(0).u32(0).u32(0).u32(0x40000000);
}

int CBox::Init(unsigned, void*)
{
    Update();
    return 0;
}

int CBox::InputData(unsigned, void*)
{
    return 0;
}

void CBox::Update()
{
    m_atom.Update(m_payload);
}

uint32_t CBox::Write(unsigned char* buf)
{
    if (!buf)
        return 0;
    const uint32_t header = WriteAtom(buf);
    return header + WriteData(buf + header);
}

uint32_t CBox::WriteAtom(unsigned char* buf)
{
    return m_atom.Write(buf);
}

uint32_t CBox::WriteData(unsigned char*)
{
    return 0;
}

uint32_t CBox::Checked(uint32_t written, const char* name) const
{
    // Reports a disagreement between Update and WriteData but stops nothing: the bytes are in the
    // buffer, and the true count is returned.
    if (written != m_payload)
        Velkor::Infra::printDiagnostic(2, "%s: wrote %u bytes, expected %u\n", name, written, m_payload);
    return written;
}

// The container owns the child. The returned pointer stays good as children are added, because the
// vector moves the owners and not the boxes.
CBox* CContainerBox::Add(std::unique_ptr<CBox> child)
{
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

void CContainerBox::Update()
{
    m_payload = FieldsLength();
    for (auto& child : m_children)
        if (Present(child.get())) {
            child->Update();
            m_payload += child->Size();
        }
    CBox::Update();
}

uint32_t CContainerBox::WriteData(unsigned char* buf)
{
    BoxWriter out(buf);
    WriteFields(out);
    uint32_t written = out.written();
    // Must skip the same children as Update, or the bytes would not match the size already
    // written.
    for (auto& child : m_children)
        if (Present(child.get()))
            written += child->Write(buf + written);
    return Checked(written, "CContainerBox");
}

uint32_t CBasicatom::Write(unsigned char* buf)
{
    const uint32_t id = WriteID(buf);
    return id + WriteData(buf + id);
}

uint32_t CBasicatom::WriteID(unsigned char* buf)
{
    std::memset(buf, 0, 4);
    return 4;
}

} // namespace StreamPackage
} // namespace Velkor
