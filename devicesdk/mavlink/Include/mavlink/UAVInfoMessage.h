// Drone telemetry: one MAVLink frame per push, decoded by message id into
// one of twelve records. A field past the bytes the frame carried reads 0.
#pragma once

#include <cstdint>

#include "mavlink/UAVCommandTypes.h"
#include "devicesdk/UavSdk.h"
#include "rpc/JsonTime.h"

class CUAVInfoMessage {
public:
    CUAVInfoMessage(const unsigned char* payload, int length) : m_pPayload(payload), m_nPayloadLength(length) {}
    virtual ~CUAVInfoMessage() { delete[] m_pStruct; }
    CUAVInfoMessage(const CUAVInfoMessage&) = delete;
    CUAVInfoMessage& operator=(const CUAVInfoMessage&) = delete;

    // Telemetry is only received.
    virtual bool Pack() { return false; }
    // Decodes the payload into its record: false when it cannot be allocated.
    virtual bool UnPack() = 0;

    void* GetStruct() const { return m_pStruct; }
    int GetStructSize() const { return m_nStructSize; }
    tagEM_UAVINFO_TYPE GetType() const { return m_emType; }

protected:
    // A zeroed record owned here, or null (logged with its name) when
    // memory ran out.
    void* allocate(int size, tagEM_UAVINFO_TYPE type, const char* name);

    const unsigned char* m_pPayload;
    int m_nPayloadLength;

private:
    char* m_pStruct = nullptr;
    int m_nStructSize = 0;
    tagEM_UAVINFO_TYPE m_emType = EM_UAVINFO_TYPE_UNKNOWN;
};

// The message whose payload decodes into a `Record`.
template <class Record>
class CUAVInfoOf : public CUAVInfoMessage {
public:
    using CUAVInfoMessage::CUAVInfoMessage;
    bool UnPack() override;
};

using CUAVSysStatus = CUAVInfoOf<NET_UAV_SYS_STATUS>;
using CUAVGPStatus = CUAVInfoOf<NET_UAV_GPS_STATUS>;
using CUAVAttitude = CUAVInfoOf<NET_UAV_ATTITUDE>;
using CUAVRCChannels = CUAVInfoOf<NET_UAV_RC_CHANNELS>;
using CUAVVFRHUD = CUAVInfoOf<NET_UAV_VFR_HUD>;
using CUAVStatusText = CUAVInfoOf<NET_UAV_STATUSTEXT>;
using CUAVGPSData = CUAVInfoOf<NET_UAV_GLOBAL_POSITION>;
using CUAVGPSRaw = CUAVInfoOf<NET_UAV_GPS_RAW>;
using CUAVSYSTime = CUAVInfoOf<NET_UAV_SYS_TIME>;
using CUAVMissonCurrent = CUAVInfoOf<NET_UAV_MISSION_CURRENT>;
using CUAVMountStatus = CUAVInfoOf<NET_UAV_MOUNT_STATUS>;

class CUAVHeartBeat : public CUAVInfoOf<NET_UAV_HEARTBEAT> {
public:
    using CUAVInfoOf<NET_UAV_HEARTBEAT>::CUAVInfoOf;
    // The folded flight mode of a vehicle type's custom mode; 0 for modes
    // that kind has not and for other vehicle types.
    static tagENUM_UAV_MODE ConvertUAVMode(int vehicleType, uint32_t customMode);
    static int ConverCustomMode(tagENUM_UAV_MODE mode) { return UAVModeToCustomMode(mode); }
};

class CUAVInfoMessageFactory {
public:
    CUAVInfoMessageFactory(const unsigned char* frame, int length) : m_pFrame(frame), m_nLength(length) {}
    // A new message for a checked frame of a known id (the caller owns it);
    // null for a frame that fails the check or for an id outside the twelve.
    CUAVInfoMessage* CreateMessage();

private:
    const unsigned char* m_pFrame;
    int m_nLength;
};
