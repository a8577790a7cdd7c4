/*
 * Converts between the caller's mission items and blocks of 45-byte MISSION_ITEM frames, one frame
 * per index, and decodes the progress push. Both directions go through a COMMAND_LONG form,
 * because the command classes hold the mapping between parameter slots and MAVLink params. For
 * reading, SetRequest makes the buffer, the reply is copied into it, and only then can
 * GetMissionInfo decode it. For writing, SetRequest packs everything at once and serializing adds
 * just the block's length.
 */
#include "mavlink/ReqUAVMission.h"

#include <cstring>

#include "Platform/SdkLog.h"
#include "UAVBytes.h"
#include "UAVJson.h"
#include "UAVLog.h"
#include "mavlink/UAVCommand.h"
#include "mavlink/UAVPacket.h"
#include "CheckedJson.h"

using uavbytes::put8;
using uavbytes::put16;
using uavbytes::putFloat;

namespace {

const int kMissionItemMessageId = 39;
// With the 8 bytes of frame overhead this makes 45, kUAVMissionItemFrame. PacketMissionItem copies
// that many bytes out of the packet, so the two constants must change together.
const int kMissionItemPayload = 37;
// Global coordinates, altitude relative to home.
const int kFrameGlobalRelativeAlt = 3;

} // namespace

void CReqReadUAVMission::SetRequest(const tagReqPublicParam& header, const tagNET_OUT_READ_UAVMISSION& out)
{
    IREQ::SetRequestInfo(header);
    // A shallow copy: the item pointer still leads to the caller's array. GetMissionInfo later
    // needs nMaxItem from it to know how many slots the buffer was made for.
    m_stuOut = out;
    m_pBuffer.reset();
    m_nBufferLength = 0;
    if (out.nMaxItem > 0 && out.pstuItems)
        m_pBuffer.reset(uavjson::frameBlock(out.nMaxItem, kUAVMissionItemFrame, 1, m_nBufferLength));
}

bool CReqReadUAVMission::ParseMissionItem(const unsigned char* frame, int length, tagUAVMissionItem& item)
{
    CUAVParse parse(frame, length);
    if (!parse.CheckIfValid()) {
        SDK_LOG(0, kUAVLogProtocol, "Failed to parse Item.");
        return false;
    }
    const uavbytes::Reader in(parse.GetPayload(), parse.PayloadLength());
    // The offsets mirror PacketMissionItem: seven floats in bytes 0..27, two 16-bit fields at 28
    // and 30, then single bytes at 32..36. A change on one side must be made on the other.
    for (int i = 0; i < 4; ++i) item.fParam[i] = in.f32(4 * i);
    item.fX = in.f32(16);
    item.fY = in.f32(20);
    item.fZ = in.f32(24);
    item.nSeq = static_cast<int>(in.u16(28));
    item.nCommand = static_cast<int>(in.u16(30));
    item.nTargetSystem = static_cast<int>(in.u8(32));
    item.nTargetComponent = static_cast<int>(in.u8(33));
    item.nFrame = static_cast<int>(in.u8(34));
    item.nCurrent = static_cast<int>(in.u8(35));
    item.nAutoContinue = static_cast<int>(in.u8(36));
    return true;
}

void CReqReadUAVMission::GetMissionInfo(tagNET_OUT_READ_UAVMISSION& out)
{
    if (!m_pBuffer || !out.pstuItems) return;
    // The caller's array may have shrunk since the request was made.
    const int slots = out.nMaxItem < m_stuOut.nMaxItem ? out.nMaxItem : m_stuOut.nMaxItem;
    // Slot i starts at byte 45 * i, so slot 2 starts at 90. Each slot is judged by its own frame
    // check, and a bad one does not stop those after it.
    for (int i = 0; i < slots; ++i) {
        tagUAVMissionItem item{};
        if (!ParseMissionItem(m_pBuffer.get() + kUAVMissionItemFrame * i, kUAVMissionItemFrame, item)) continue;
        tagUAVCommandLong decoded{};
        // The item's four params followed by x, y and z are the seven params of a COMMAND_LONG,
        // which lets the command factory unpack them into the caller's slots.
        for (int p = 0; p < 4; ++p) decoded.fParam[p] = item.fParam[p];
        decoded.fParam[4] = item.fX;
        decoded.fParam[5] = item.fY;
        decoded.fParam[6] = item.fZ;
        decoded.nCommand = item.nCommand;
        decoded.nTargetSystem = item.nTargetSystem;
        decoded.nTargetComponent = item.nTargetComponent;
        std::unique_ptr<CUAVCommand> command(UAVCommandFactory::CreateByStruct(decoded));
        // Tested before the target is touched, so an item with an unknown command leaves the
        // caller's record whole instead of half filled.
        if (!command) continue;
        tagNET_UAVMISSION_ITEM& target = out.pstuItems[i];
        target.nCurrent = item.nCurrent;
        target.nAutoContinue = item.nAutoContinue;
        target.nSequence = item.nSeq;
        target.emCommand = command->GetUAVCmdType();
        command->GetUAVCmdParam(target.stuParam);
    }
}

bool CReqReadUAVMission::OnDeserialize(const DuzADE::Json::Value& root)
{
    return uavjson::resultTrue(root);
}

bool CReqWriteUAVMission::PacketMissionItem(const tagUAVMissionItem& item, unsigned char* destination, int room)
{
    // Room for 44 bytes is refused and 45 accepted: the copy at the end always writes a whole
    // frame.
    if (!destination || room <= kUAVMissionItemFrame - 1) {
        SDK_LOG(0, kUAVLogProtocol, "message is NULL or length < MISSION protocol length");
        return false;
    }
    CUAVPacket packet(kMissionItemMessageId, kMissionItemPayload);
    unsigned char* p = packet.GetPayload();
    if (!p) return false;
    for (int i = 0; i < 4; ++i) putFloat(p, 4 * i, item.fParam[i]);
    putFloat(p, 16, item.fX);
    putFloat(p, 20, item.fY);
    putFloat(p, 24, item.fZ);
    // Sequence and command have 16 bits each on the wire, so a sequence above 65535 does not come
    // back as given.
    put16(p, 28, static_cast<uint32_t>(item.nSeq));
    put16(p, 30, static_cast<uint32_t>(item.nCommand));
    put8(p, 32, item.nTargetSystem);
    put8(p, 33, item.nTargetComponent);
    put8(p, 34, item.nFrame);
    put8(p, 35, item.nCurrent);
    put8(p, 36, item.nAutoContinue);
    // Has to follow the field writes, since the checksum it computes covers the payload.
    if (!packet.GenerateCRC()) return false;
    memcpy(destination, packet.GetMessage(), kUAVMissionItemFrame);
    return true;
}

void CReqWriteUAVMission::SetRequest(const tagReqPublicParam& header, const tagNET_IN_WRITE_UAVMISSION& in)
{
    IREQ::SetRequestInfo(header);
    m_stuWrite = in;
    m_pBuffer.reset();
    // Reset before the checks, so a request without items or memory serializes length 0 instead of
    // an earlier block's size.
    m_nBufferLength = 0;
    if (!m_stuWrite.pstuItems || m_stuWrite.nItemCount <= 0) {
        SDK_LOG(0, kUAVLogProtocol, "m_stuWrite.pstuItems is NULL or m_stuWrite.nItemCount <= 0. ");
        return;
    }
    m_pBuffer.reset(uavjson::frameBlock(m_stuWrite.nItemCount, kUAVMissionItemFrame, 0, m_nBufferLength));
    if (!m_pBuffer) {
        SDK_LOG(0, kUAVLogNoMemory, "Failed to NEW Buffer. ");
        return;
    }
    // All items are packed before this method returns, so the frames no longer depend on the
    // caller's array.
    for (int i = 0; i < m_stuWrite.nItemCount; ++i) {
        const tagNET_UAVMISSION_ITEM& source = m_stuWrite.pstuItems[i];
        std::unique_ptr<CUAVCommand> command(
            UAVCommandFactory::CreateByCmdAndParamBuffer(source.emCommand, source.stuParam));
        // A skipped item keeps its place: if item 1 has no command, item 2 still goes to byte 90,
        // and frame index and item index stay equal.
        if (!command) continue;
        tagUAVCommandLong decoded{};
        // Reads the params back from the frame just packed, so the slot mapping is not repeated
        // here.
        command->GetUAVCommand(decoded);
        tagUAVMissionItem item{};
        for (int p = 0; p < 4; ++p) item.fParam[p] = decoded.fParam[p];
        item.fX = decoded.fParam[4];
        item.fY = decoded.fParam[5];
        item.fZ = decoded.fParam[6];
        item.nSeq = source.nSequence;
        item.nCommand = decoded.nCommand;
        item.nTargetSystem = decoded.nTargetSystem;
        item.nTargetComponent = decoded.nTargetComponent;
        item.nFrame = kFrameGlobalRelativeAlt;
        item.nCurrent = source.nCurrent;
        item.nAutoContinue = source.nAutoContinue;
        PacketMissionItem(item, m_pBuffer.get() + kUAVMissionItemFrame * i, kUAVMissionItemFrame);
    }
}

bool CReqWriteUAVMission::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["length"] = m_nBufferLength;
    return true;
}

bool CReqWriteUAVMission::OnDeserialize(const DuzADE::Json::Value& root)
{
    return uavjson::resultTrue(root);
}

bool CReqNotifyUAVMission::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!uavjson::isMethod(root, GetMethod())) {
        SDK_LOG(0, kUAVLogProtocol, "the method is error.");
        return false;
    }
    static const char* const kStates[] = {"Begin", "Underway", "Success", "Fail"};
    static const char* const kTypes[] = {"WP_UPLOAD", "WP_DOWNLOAD"};
    // Gives the table position plus one, and 0 for a missing, non-text or unknown value:
    // "Underway" becomes 2 and "Fail" 4. The order of both tables therefore fixes the numbers the
    // caller sees, and new names belong at the end.
    auto indexOf = [](const DuzADE::Json::Value& value, const char* const* table, int count) {
        if (!value.isString()) return 0;
        for (int i = 0; i < count; ++i)
            if (CheckedJson::TextOr(value) == table[i]) return i + 1;
        return 0;
    };
    const DuzADE::Json::Value& params = CheckedJson::Member(root, "params");
    m_stuState.emState = indexOf(CheckedJson::Member(params, "State"), kStates, 4);
    m_stuState.emType = indexOf(CheckedJson::Member(params, "Type"), kTypes, 2);
    m_stuState.nIndex = CheckedJson::IntOr(CheckedJson::Member(params, "Index"));
    m_stuState.nCount = CheckedJson::IntOr(CheckedJson::Member(params, "Count"));
    return true;
}
