#include "PsPacket.h"

#include "FrameKinds.h"
#include "GaysPsPacket.h"
#include "StdsPsPacket.h"

#include "Memory/Packet.h"

#include <climits>

namespace Velkor {
namespace StreamPackage {

namespace {

IPSPackaging* MakeVariant(unsigned int type)
{
    switch (type) {
    case 11: return new CStdsPsPacket();
    case 17: return new CQxPsPacket();
    case 18: return new CGaysPsPacket();
    default: return nullptr;
    }
}

} // namespace

CPsPacket::CPsPacket(unsigned int type, const SGCreateParam* param)
    : CPackage(type, param), m_variant(MakeVariant(type))
{
    m_work = static_cast<unsigned char*>(Alloc(WORK_BUFFER_SIZE));
}

CPsPacket::~CPsPacket()
{
    if (m_work)
        Release(m_work, WORK_BUFFER_SIZE);
}

int CPsPacket::InputData(SGFrameInfo* frame, unsigned int)
{
    return Pack(frame, m_work, WORK_BUFFER_SIZE);
}

int CPsPacket::InputData(SGFrameInfo* frame, Memory::CPacket& packet)
{
    if (!packet.valid())
        return SG_ERR_REFUSED;
    return Pack(frame, packet.getBuffer(), packet.capacity());
}

// A predicted frame before the start is left out and answered 0 with no
// chunk; an audio codec the variant does not carry is answered
// SG_NOT_CARRIED; a frame too large for the form or the room is refused.
int CPsPacket::Pack(SGFrameInfo* frame, unsigned char* out, size_t room)
{
    if (!frame || !frame->pData || frame->nDataLen == 0 || !out || !m_variant)
        return SG_ERR_REFUSED;
    int len = static_cast<int>(room < INT_MAX ? room : INT_MAX);
    int written = 0;
    switch (frame->nFrameType) {
    case SG_FRAME_VIDEO:
        if (IsKey(frame->nFrameSubType)) {
            written = m_variant->Packet_I_frame(frame, out, len);
            m_started = m_started || written >= 0;
        } else if (m_started) {
            written = m_variant->Packet_P_frame(frame, out, len);
        }
        break;
    case SG_FRAME_AUDIO:
        m_started = true;
        written = m_variant->Packet_Audio_frame(frame, out, len, false);
        if (written == 0)
            return SG_NOT_CARRIED; // an audio codec the variant does not carry
        break;
    default:
        return SG_ERR_REFUSED;
    }
    if (written < 0)
        return SG_ERR_REFUSED;
    if (written > 0) {
        m_totalBytes += static_cast<uint32_t>(written);
        Output(out, static_cast<uint32_t>(written), SG_SEEK_APPEND, 0);
    }
    return SG_OK;
}

} // namespace StreamPackage
} // namespace Velkor
