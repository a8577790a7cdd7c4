// Drone telemetry: one MAVLink frame per push, decoded by message id into
// one of twelve records. A field past the bytes the frame carried reads 0.
#pragma once

#include <cstdint>

#include "mavlink/UAVCommandTypes.h"
#include "devicesdk/UavRecordsSdk.h"
#include "rpc/JsonTime.h"

struct NET_UAV_HEARTBEAT {
    tagENUM_UAV_MODE emUAVMode;
    int nVehicleType;
    int nSystemStatus;
    int bArmed;
    int bManualInput;
    int bHILEnabled;
    int bStabilizeEnabled;
    int bGuidedEnabled;
    int bAutoEnabled;
    int bTestEnabled;
    char byReserved[64];
};

struct NET_UAV_SENSOR {
    int nSensorNumber; // bit index + 1
    int bEnabled;
    int bHealthy;
};

struct NET_UAV_SYS_STATUS {
    int nSensorCount;
    NET_UAV_SENSOR stuSensors[32];
    int nBatteryVoltage; // millivolts
    int nBatteryCurrent; // 10 mA
    int nErrorCount[3];
    int nBatteryRemaining; // percent
    char byReserved[64];
};

struct NET_UAV_SATELLITE {
    int bUsed;
    int nPRN;
    int nElevation;
    int nAzimuth;
    int nSNR;
};

struct NET_UAV_GPS_STATUS {
    int nVisibleSatellites;
    NET_UAV_SATELLITE stuSatellites[20];
    char byReserved[64];
};

struct NET_UAV_ATTITUDE {
    float fRoll; // degrees
    float fPitch;
    float fYaw;
    char byReserved[64];
};

struct NET_UAV_RC_CHANNELS {
    int nRSSI;
    char byReserved[64];
};

struct NET_UAV_VFR_HUD {
    float fGroundSpeed;
    float fAltitude;
    float fClimbRate;
    char byReserved[64];
};

struct NET_UAV_STATUSTEXT {
    int nSeverity;
    char szText[64];
    char byReserved[64];
};

struct NET_UAV_GLOBAL_POSITION {
    float fLatitude; // degrees
    float fLongitude;
    int nAltitude; // centimetres
    int nRelativeAltitude;
    int nVx;
    int nVy;
    int nVz;
    char byReserved[64];
};

struct NET_UAV_GPS_RAW {
    int nEph; // 65535 (unknown) arrives as -1
    int nVel;
    int nVisibleSatellites;
    char byReserved[64];
};

struct NET_UAV_SYS_TIME {
    NET_TIME_EX stuUTC;
    uint32_t nBootTime; // milliseconds
    char byReserved[64];
};

struct NET_UAV_MISSION_CURRENT {
    int nSequence;
    char byReserved[64];
};

struct NET_UAV_MOUNT_STATUS {
    float fPointingB; // degrees
    float fPointingA;
    float fPointingC;
    int nValue[3]; // the bytes at payload offsets 13, 14 and 15
    char byReserved[64];
};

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
