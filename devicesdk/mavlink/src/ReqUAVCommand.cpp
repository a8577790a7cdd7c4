/*
 * Packs one drone command into the binary buffer during SetRequest, so serializing afterwards only
 * states its length. PackCommand copies the caller's parameters and picks a path by type: mount
 * configure, mount control, set mode and guided flight fill their own payload through packOwn, and
 * the rest become a COMMAND_LONG frame from the factory. Both paths leave the frame in m_byBin and
 * its size in m_nBinLen.
 */
#include "mavlink/ReqUAVCommand.h"

#include <cstring>
#include <memory>

#include "UAVBytes.h"
#include "UAVJson.h"
#include "mavlink/UAVCommand.h"
#include "mavlink/UAVPacket.h"

using uavbytes::put8;
using uavbytes::put16;
using uavbytes::put32;
using uavbytes::putFloat;

namespace {

const int kMountConfigureId = 156;
const int kMountControlId = 157;
const int kSetModeId = 11;
const int kMissionItemId = 39;

// Degrees to the hundredths MOUNT_CONTROL carries, cut toward zero.
uint32_t hundredths(float degrees)
{
    // -12.5 degrees becomes -1250; the cast keeps its two's complement bits for the unsigned
    // put32.
    return static_cast<uint32_t>(uavbytes::toInt(degrees * 100.0f));
}

} // namespace

CReqUAVCommand::CReqUAVCommand(tagENUM_UAVCMD_TYPE type) : IREQ("uavService.command"), m_emType(type) {}

bool CReqUAVCommand::SetRequest(const tagReqPublicParam& header, const void* parameters)
{
    IREQ::SetRequestInfo(header);
    m_pParam = parameters;
    return PackCommand();
}

template <class Fill>
bool CReqUAVCommand::packOwn(int id, int payload, Fill fill)
{
    // The payload is filled before GenerateCRC because the checksum covers it. A frame is 8 bytes
    // longer than its payload, so the 39-byte guided item takes 47 of the 256 bytes.
    CUAVPacket packet(id, payload);
    if (!packet.GetPayload()) return false;
    fill(packet.GetPayload());
    if (!packet.GenerateCRC() || packet.Length() > static_cast<int>(sizeof m_byBin)) return false;
    memcpy(m_byBin, packet.GetMessage(), static_cast<size_t>(packet.Length()));
    m_nBinLen = packet.Length();
    return true;
}

bool CReqUAVCommand::PackMountConfigure(const tagNET_UAVCMD_PARAM_BUFFER& param)
{
    // Three bytes, where the published message has six: what the device reads.
    return packOwn(kMountConfigureId, 3, [&](unsigned char* p) {
        put8(p, 0, param.nTargetSystem);
        put8(p, 1, param.nTargetComponent);
        put8(p, 2, param.stuParam[0].nValue);
    });
}

bool CReqUAVCommand::PackMountControl(const tagNET_UAVCMD_PARAM_BUFFER& param)
{
    return packOwn(kMountControlId, 15, [&](unsigned char* p) {
        put32(p, 0, hundredths(param.stuParam[0].fValue));
        // Slot 1 is the message's third angle, at offset 8; the second, at offset 4, is not set
        // here.
        put32(p, 8, hundredths(param.stuParam[1].fValue));
        put8(p, 12, param.nTargetSystem);
        put8(p, 13, param.nTargetComponent);
    });
}

bool CReqUAVCommand::PackSetMode(const tagNET_UAVCMD_PARAM_BUFFER& param)
{
    return packOwn(kSetModeId, 6, [&](unsigned char* p) {
        put32(p, 0, static_cast<uint32_t>(UAVModeToCustomMode(param.stuParam[0].nValue)));
        put8(p, 4, param.nTargetSystem);
        // Base mode 1 is MAVLink's flag that the custom mode field is in use.
        put8(p, 5, 1);
    });
}

bool CReqUAVCommand::PackGuided(const tagNET_UAVCMD_PARAM_BUFFER& param)
{
    // A waypoint to fly to now (current 2), two bytes longer than the
    // published item.
    return packOwn(kMissionItemId, 39, [&](unsigned char* p) {
        for (int i = 0; i < 3; ++i) putFloat(p, 16 + 4 * i, param.stuParam[i].fValue);
        // Command 16 is MAVLink's NAV_WAYPOINT, and frame 3 below means altitude relative to home.
        put16(p, 30, 16);
        put8(p, 32, param.nTargetSystem);
        put8(p, 33, param.nTargetComponent);
        put8(p, 34, 3);
        put8(p, 35, 2);
        put8(p, 36, 1);
    });
}

bool CReqUAVCommand::PackCommand()
{
    // Cleared first, so a failed pack reports length 0 rather than the previous frame's size.
    m_nBinLen = 0;
    if (!m_pParam) return false;
    tagNET_UAVCMD_PARAM_BUFFER param;
    // The pointer is untyped: it must lead to at least the 44 bytes of this record.
    memcpy(&param, m_pParam, sizeof param);
    switch (m_emType) {
    case ENUM_UAVCMD_MOUNT_CONFIGURE: return PackMountConfigure(param);
    case ENUM_UAVCMD_MOUNT_CONTROL: return PackMountControl(param);
    case ENUM_UAVCMD_SET_MODE: return PackSetMode(param);
    case ENUM_UAVCMD_NAV_GUIDED: return PackGuided(param);
    default: break;
    }
    std::unique_ptr<CUAVCommand> command(UAVCommandFactory::CreateByCmdAndParamBuffer(m_emType, param));
    if (!command) return false;
    memcpy(m_byBin, command->GetMSGData(), static_cast<size_t>(command->GetMSGLength()));
    m_nBinLen = command->GetMSGLength();
    return true;
}

bool CReqUAVCommand::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["length"] = m_nBinLen;
    return true;
}

bool CReqUAVCommand::OnDeserialize(const DuzADE::Json::Value& root)
{
    return uavjson::resultTrue(root);
}
