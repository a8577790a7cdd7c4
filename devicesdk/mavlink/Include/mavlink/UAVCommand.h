// Drone commands as COMMAND_LONG frames (message 76, 33-byte payload): each
// command type packs the caller's parameter slots into the seven params and
// unpacks them again. The same commands travel in mission items.
#pragma once

#include "mavlink/UAVCommandTypes.h"

const int kUAVCommandLongId = 76;
const int kUAVCommandLongPayload = 33;
const int kUAVCommandLongFrame = kUAVCommandLongPayload + 8;

class CUAVCommand {
public:
    explicit CUAVCommand(tagENUM_UAVCMD_TYPE type);
    virtual ~CUAVCommand() = default;

    void InitUseParamBuffer(const tagNET_UAVCMD_PARAM_BUFFER& param) { m_stuParam = param; }
    void GetUAVCmdParam(tagNET_UAVCMD_PARAM_BUFFER& param) const { param = m_stuParam; }
    // Packs the parameters into a checked COMMAND_LONG frame kept here.
    bool Packet();
    // Writes a decoded command into the kept frame's payload.
    void InitUseUAVCommand(const tagUAVCommandLong& command);
    // Unpacks the kept payload into the parameters.
    bool Parse();
    void GetUAVCommand(tagUAVCommandLong& command) const;

    tagENUM_UAVCMD_TYPE GetUAVCmdType() const { return m_emType; }
    const unsigned char* GetMSGData() const { return m_byMessage; }
    int GetMSGLength() const { return kUAVCommandLongFrame; }
    const unsigned char* GetPayloadData() const { return m_byMessage + 6; }
    int GetPayloadLength() const { return kUAVCommandLongPayload; }

protected:
    virtual bool onPacket(tagNET_UAVCMD_PARAM_BUFFER&, unsigned char*) { return true; }
    virtual bool onParse(unsigned char*, tagNET_UAVCMD_PARAM_BUFFER&) { return true; }

private:
    friend class UAVCommandFactory;
    tagENUM_UAVCMD_TYPE m_emType;
    unsigned char m_byMessage[kUAVCommandLongFrame] = {};
    tagNET_UAVCMD_PARAM_BUFFER m_stuParam = {};
};

// A command whose slots map onto the params by its row of the command
// table: its MAVLink command id, and per slot the param it fills and how.
class CUAVTableCommand : public CUAVCommand {
public:
    using CUAVCommand::CUAVCommand;

protected:
    bool onPacket(tagNET_UAVCMD_PARAM_BUFFER& param, unsigned char* payload) override;
    bool onParse(unsigned char* payload, tagNET_UAVCMD_PARAM_BUFFER& param) override;
};

template <tagENUM_UAVCMD_TYPE Type>
class CUAVCmd : public CUAVTableCommand {
public:
    CUAVCmd() : CUAVTableCommand(Type) {}
};

using CUAVCmdTakeOff = CUAVCmd<ENUM_UAVCMD_NAV_TAKEOFF>;
using CUAVCmdLoiterUnlimit = CUAVCmd<ENUM_UAVCMD_NAV_LOITER_UNLIM>;
using CUAVCmdReturnToLaunch = CUAVCmd<ENUM_UAVCMD_NAV_RETURN_TO_LAUNCH>;
using CUAVCmdLand = CUAVCmd<ENUM_UAVCMD_NAV_LAND>;
using CUAVCmdConditionYaw = CUAVCmd<ENUM_UAVCMD_CONDITION_YAW>;
using CUAVCmdChangeSpeed = CUAVCmd<ENUM_UAVCMD_DO_CHANGE_SPEED>;
using CUAVCmdSetHome = CUAVCmd<ENUM_UAVCMD_DO_SET_HOME>;
using CUAVCmdFlightTermination = CUAVCmd<ENUM_UAVCMD_DO_FLIGHTTERMINATION>;
using CUAVCmdMissionStart = CUAVCmd<ENUM_UAVCMD_MISSION_START>;
using CUAVCmdComponentArmDiarm = CUAVCmd<ENUM_UAVCMD_COMPONENT_ARM_DISARM>;
using CUAVCmdRebootShutdown = CUAVCmd<ENUM_UAVCMD_PREFLIGHT_REBOOT_SHUTDOWN>;
using CUAVCmdSetRelay = CUAVCmd<ENUM_UAVCMD_DO_SET_RELAY>;
using CUAVCmdRepetRelay = CUAVCmd<ENUM_UAVCMD_DO_REPEAT_RELAY>;
using CUAVCmdFenceEnable = CUAVCmd<ENUM_UAVCMD_DO_FENCE_ENABLE>;
using CUAVCmdGetHomePosition = CUAVCmd<ENUM_UAVCMD_GET_HOME_POSITION>;
using CUAVCmdImageStopCapture = CUAVCmd<ENUM_UAVCMD_IMAGE_STOP_CAPTURE>;
using CUAVCmdVideoStartCapture = CUAVCmd<ENUM_UAVCMD_VIDEO_START_CAPTURE>;
using CUAVCmdVideoStopCapture = CUAVCmd<ENUM_UAVCMD_VIDEO_STOP_CAPTURE>;
using CUAVCmdWaypoint = CUAVCmd<ENUM_UAVCMD_NAV_WAYPOINT>;
using CUAVCmdLoiterTurns = CUAVCmd<ENUM_UAVCMD_NAV_LOITER_TURNS>;
using CUAVCmdLoiterTime = CUAVCmd<ENUM_UAVCMD_NAV_LOITER_TIME>;
using CUAVCmdSplineWaypoint = CUAVCmd<ENUM_UAVCMD_NAV_SPLINE_WAYPOINT>;
using CUAVCmdCuidedEnable = CUAVCmd<ENUM_UAVCMD_NAV_GUIDED_ENABLE>;
using CUAVCmdJump = CUAVCmd<ENUM_UAVCMD_DO_JUMP>;
using CUAVCmdGuideLimits = CUAVCmd<ENUM_UAVCMD_DO_GUIDED_LIMITS>;
using CUAVCmdConditionDelay = CUAVCmd<ENUM_UAVCMD_CONDITION_DELAY>;
using CUAVCmdConditionDistance = CUAVCmd<ENUM_UAVCMD_CONDITION_DISTANCE>;
using CUAVCmdDigicamControl = CUAVCmd<ENUM_UAVCMD_DO_DIGICAM_CONTROL>;
using CUAVCmdSetCAMTriggDist = CUAVCmd<ENUM_UAVCMD_DO_SET_CAM_TRIGG_DIST>;

// Picture sizes of the capture commands: 5 is 0.3 megapixels, 17 is 1.3,
// 255 is 0; any other size packs as -1, any other value unpacks as 255.
class CUAVCmdImageStartCapture : public CUAVCmd<ENUM_UAVCMD_IMAGE_START_CAPTURE> {
public:
    static float enum_to_resolution(int size);
    static int resolution_to_enum(float resolution);
};

// Region-of-interest modes 0-3; any other unpacks as 0.
class CUAVCmdSetRoi : public CUAVCmd<ENUM_UAVCMD_DO_SET_ROI> {
public:
    static int parse_to_roi_enum(float value);
};

class UAVCommandFactory {
public:
    // Null for the four frames that are not COMMAND_LONG (14, 31, 33, 34),
    // for types outside 0-32 and when memory runs out.
    static CUAVCommand* Create(int type);
    // Create, take the parameters and pack them.
    static CUAVCommand* CreateByCmdAndParamBuffer(int type, const tagNET_UAVCMD_PARAM_BUFFER& param);
    // The command of a decoded COMMAND_LONG with its parameters unpacked;
    // null for a command id no type sends.
    static CUAVCommand* CreateByStruct(const tagUAVCommandLong& command);
    // The type sending a MAVLink command id, or -1.
    static int CmdToEnum(int command);
};
