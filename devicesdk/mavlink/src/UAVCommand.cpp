#include "mavlink/UAVCommand.h"

#include <array>
#include <cstring>
#include <utility>
#include <new>

#include "UAVBytes.h"
#include "mavlink/UAVPacket.h"

namespace {

// How a slot becomes a param: a float bit for bit, a signed or unsigned
// integer converted, a picture size, the guided on/off, a ROI mode.
enum SlotKind : unsigned char { kNone, kF, kI, kU, kResolution, kGuided, kRoi };

struct SlotRule {
    unsigned char param; // 0-6
    SlotKind kind;
};

struct CommandRow {
    int command; // the MAVLink command id; 0 for the frames of other messages
    SlotRule slot[7];
};

constexpr SlotRule F(int p) { return {static_cast<unsigned char>(p - 1), kF}; }
constexpr SlotRule I(int p) { return {static_cast<unsigned char>(p - 1), kI}; }
constexpr SlotRule U(int p) { return {static_cast<unsigned char>(p - 1), kU}; }

// Slot n of a row is the caller's slot n + 1; unlisted slots are ignored.
const CommandRow kCommands[] = {
    {22, {F(1), F(4), F(5), F(6), F(7)}},                                   // take off
    {17, {F(3), F(4), F(5), F(6), F(7)}},                                   // loiter unlimited
    {20, {}},                                                               // return to launch
    {21, {F(4), F(5), F(6), F(7)}},                                         // land
    {115, {F(1), F(2), F(3), F(4)}},                                        // condition yaw
    {178, {F(1), F(2), F(3)}},                                              // change speed
    {179, {I(1), F(5), F(6), F(7)}},                                        // set home
    {185, {F(1)}},                                                          // flight termination
    {300, {I(1), I(2)}},                                                    // mission start
    {400, {U(1)}},                                                          // arm / disarm
    {248, {I(1), I(2)}},                                                    // reboot / shut down
    {181, {I(1), I(2)}},                                                    // set relay
    {182, {I(1), I(2), I(3)}},                                              // repeat relay
    {207, {I(1)}},                                                          // fence enable
    {0, {}},                                                                // mount configure
    {410, {}},                                                              // get home position
    {2000, {I(1), I(2), {2, kResolution}, I(4), I(5), I(6)}},               // image start capture
    {2001, {I(1)}},                                                         // image stop capture
    {2500, {I(1), I(2), {2, kResolution}, I(4), I(5)}},                     // video start capture
    {2501, {I(1)}},                                                         // video stop capture
    {16, {I(1), F(2), F(5), F(6), F(7)}},                                   // waypoint
    {18, {I(1), F(3), F(5), F(6), F(7)}},                                   // loiter turns
    {19, {I(1), F(3), F(5), F(6), F(7)}},                                   // loiter time
    {82, {I(1), F(5), F(6), F(7)}},                                         // spline waypoint
    {92, {{0, kGuided}}},                                                   // guided enable
    {177, {I(1), I(2)}},                                                    // jump
    {222, {I(1), F(2), F(3), F(4)}},                                        // guided limits
    {112, {I(1)}},                                                          // condition delay
    {114, {F(1)}},                                                          // condition distance
    {201, {{0, kRoi}, I(2), I(3)}},                                         // set ROI
    {203, {}},                                                              // digicam control
    {0, {}},                                                                // mount control
    {206, {F(1)}},                                                          // camera trigger distance
};
constexpr int kTableTypes = static_cast<int>(sizeof kCommands / sizeof kCommands[0]);
static_assert(kTableTypes == ENUM_UAVCMD_DO_SET_CAM_TRIGG_DIST + 1, "one row per COMMAND_LONG type");

const CommandRow* rowOf(int type)
{
    return type >= 0 && type < kTableTypes && kCommands[type].command ? &kCommands[type] : nullptr;
}

void writeCommandLong(unsigned char* payload, const tagUAVCommandLong& command)
{
    for (int i = 0; i < 7; ++i) uavbytes::putFloat(payload, 4 * i, command.fParam[i]);
    uavbytes::put16(payload, 28, static_cast<uint32_t>(command.nCommand));
    uavbytes::put8(payload, 30, command.nTargetSystem);
    uavbytes::put8(payload, 31, command.nTargetComponent);
    uavbytes::put8(payload, 32, command.nConfirmation);
}

float packSlot(SlotKind kind, const tagUAVCMD_PARAM_SLOT& slot)
{
    switch (kind) {
    case kF: return slot.fValue;
    case kI: return static_cast<float>(slot.nValue);
    case kU: case kRoi: return static_cast<float>(slot.uValue);
    case kResolution: return CUAVCmdImageStartCapture::enum_to_resolution(slot.nValue);
    case kGuided: return slot.nValue == 1 ? 0.6f : 0.4f;
    default: return 0.0f;
    }
}

tagUAVCMD_PARAM_SLOT unpackSlot(SlotKind kind, float value)
{
    tagUAVCMD_PARAM_SLOT slot{};
    switch (kind) {
    case kF: slot.fValue = value; break;
    case kI: slot.nValue = uavbytes::toInt(value); break;
    case kU: slot.uValue = uavbytes::toUInt(value); break;
    case kResolution: slot.nValue = CUAVCmdImageStartCapture::resolution_to_enum(value); break;
    case kGuided: slot.nValue = value > 0.5f ? 1 : 0; break;
    case kRoi: slot.nValue = CUAVCmdSetRoi::parse_to_roi_enum(value); break;
    default: break;
    }
    return slot;
}

} // namespace

int UAVModeToCustomMode(tagENUM_UAV_MODE mode)
{
    if (mode >= 0 && mode <= 15) return mode;
    if (mode >= 100 && mode <= 117) return mode - 100;
    if (mode >= 200 && mode <= 216) return mode - 200;
    return 0;
}

CUAVCommand::CUAVCommand(tagENUM_UAVCMD_TYPE type) : m_emType(type) {}

bool CUAVCommand::Packet()
{
    CUAVPacket packet(kUAVCommandLongId, kUAVCommandLongPayload);
    if (!packet.GetPayload() || !onPacket(m_stuParam, packet.GetPayload()) || !packet.GenerateCRC()) return false;
    memcpy(m_byMessage, packet.GetMessage(), kUAVCommandLongFrame);
    return true;
}

void CUAVCommand::InitUseUAVCommand(const tagUAVCommandLong& command)
{
    writeCommandLong(m_byMessage + 6, command);
}

bool CUAVCommand::Parse()
{
    return onParse(m_byMessage + 6, m_stuParam);
}

void CUAVCommand::GetUAVCommand(tagUAVCommandLong& command) const
{
    const uavbytes::Reader payload(GetPayloadData(), kUAVCommandLongPayload);
    for (int i = 0; i < 7; ++i) command.fParam[i] = payload.f32(4 * i);
    command.nCommand = static_cast<int>(payload.u16(28));
    command.nTargetSystem = static_cast<int>(payload.u8(30));
    command.nTargetComponent = static_cast<int>(payload.u8(31));
    command.nConfirmation = static_cast<int>(payload.u8(32));
}

bool CUAVTableCommand::onPacket(tagNET_UAVCMD_PARAM_BUFFER& param, unsigned char* payload)
{
    const CommandRow* row = rowOf(GetUAVCmdType());
    if (!row) return false;
    tagUAVCommandLong command{};
    for (int slot = 0; slot < 7; ++slot)
        if (row->slot[slot].kind != kNone)
            command.fParam[row->slot[slot].param] = packSlot(row->slot[slot].kind, param.stuParam[slot]);
    command.nCommand = row->command;
    command.nTargetSystem = param.nTargetSystem;
    command.nTargetComponent = param.nTargetComponent;
    command.nConfirmation = param.nConfirmation;
    writeCommandLong(payload, command);
    return true;
}

bool CUAVTableCommand::onParse(unsigned char* payload, tagNET_UAVCMD_PARAM_BUFFER& param)
{
    const CommandRow* row = rowOf(GetUAVCmdType());
    if (!row) return false;
    const uavbytes::Reader in(payload, kUAVCommandLongPayload);
    for (int slot = 0; slot < 7; ++slot)
        if (row->slot[slot].kind != kNone)
            param.stuParam[slot] = unpackSlot(row->slot[slot].kind, in.f32(4 * row->slot[slot].param));
    param.nTargetSystem = static_cast<int>(in.u8(30));
    param.nTargetComponent = static_cast<int>(in.u8(31));
    param.nConfirmation = static_cast<int>(in.u8(32));
    return true;
}

float CUAVCmdImageStartCapture::enum_to_resolution(int size)
{
    switch (size) {
    case 5: return 0.3f;
    case 17: return 1.3f;
    case 255: return 0.0f;
    default: return -1.0f;
    }
}

int CUAVCmdImageStartCapture::resolution_to_enum(float resolution)
{
    if (resolution == 0.3f) return 5;
    if (resolution == 1.3f) return 17;
    return 255;
}

int CUAVCmdSetRoi::parse_to_roi_enum(float value)
{
    const int mode = uavbytes::toInt(value);
    return mode >= 0 && mode <= 3 ? mode : 0;
}

namespace {

template <size_t Type>
struct CommandClass {
    using type = CUAVCmd<static_cast<tagENUM_UAVCMD_TYPE>(Type)>;
};
template <>
struct CommandClass<ENUM_UAVCMD_IMAGE_START_CAPTURE> {
    using type = CUAVCmdImageStartCapture;
};
template <>
struct CommandClass<ENUM_UAVCMD_DO_SET_ROI> {
    using type = CUAVCmdSetRoi;
};

template <size_t Type>
CUAVCommand* make()
{
    return new (std::nothrow) typename CommandClass<Type>::type;
}

template <size_t... Types>
constexpr std::array<CUAVCommand* (*)(), sizeof...(Types)> makers(std::index_sequence<Types...>)
{
    return {{&make<Types>...}};
}

const auto kMakers = makers(std::make_index_sequence<kTableTypes>());

} // namespace

CUAVCommand* UAVCommandFactory::Create(int type)
{
    return rowOf(type) ? kMakers[static_cast<size_t>(type)]() : nullptr;
}

CUAVCommand* UAVCommandFactory::CreateByCmdAndParamBuffer(int type, const tagNET_UAVCMD_PARAM_BUFFER& param)
{
    CUAVCommand* command = Create(type);
    if (!command) return nullptr;
    command->InitUseParamBuffer(param);
    command->Packet();
    return command;
}

CUAVCommand* UAVCommandFactory::CreateByStruct(const tagUAVCommandLong& decoded)
{
    CUAVCommand* command = Create(CmdToEnum(decoded.nCommand));
    if (!command) return nullptr;
    command->InitUseUAVCommand(decoded);
    command->Parse();
    return command;
}

int UAVCommandFactory::CmdToEnum(int command)
{
    for (int type = 0; type < kTableTypes; ++type)
        if (kCommands[type].command && kCommands[type].command == command) return type;
    return -1;
}
