#include "mavlink/UAVInfoMessage.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <new>

#include "Platform/SdkLog.h"
#include "UAVBytes.h"
#include "UAVLog.h"
#include "mavlink/UAVPacket.h"

using uavbytes::Reader;

namespace {

template <class Record>
struct Info;
#define UAV_INFO(Record, Type, Id)                            \
    template <>                                               \
    struct Info<Record> {                                     \
        static constexpr tagEM_UAVINFO_TYPE type = Type;      \
        static constexpr const char* name = #Record;          \
        static constexpr int id = Id;                         \
    };
UAV_INFO(NET_UAV_HEARTBEAT, EM_UAVINFO_TYPE_HEARTBEAT, 0)
UAV_INFO(NET_UAV_SYS_STATUS, EM_UAVINFO_TYPE_SYS_STATUS, 1)
UAV_INFO(NET_UAV_GPS_STATUS, EM_UAVINFO_TYPE_GPS_STATUS, 25)
UAV_INFO(NET_UAV_ATTITUDE, EM_UAVINFO_TYPE_ATTITUDE, 30)
UAV_INFO(NET_UAV_RC_CHANNELS, EM_UAVINFO_TYPE_RC_CHANNELS, 65)
UAV_INFO(NET_UAV_VFR_HUD, EM_UAVINFO_TYPE_VFR_HUD, 74)
UAV_INFO(NET_UAV_STATUSTEXT, EM_UAVINFO_TYPE_STATUSTEXT, 253)
UAV_INFO(NET_UAV_GLOBAL_POSITION, EM_UAVINFO_TYPE_GLOBAL_POSITION, 33)
UAV_INFO(NET_UAV_GPS_RAW, EM_UAVINFO_TYPE_GPS_RAW, 24)
UAV_INFO(NET_UAV_SYS_TIME, EM_UAVINFO_TYPE_SYS_TIME, 2)
UAV_INFO(NET_UAV_MISSION_CURRENT, EM_UAVINFO_TYPE_MISSION_CURRENT, 42)
UAV_INFO(NET_UAV_MOUNT_STATUS, EM_UAVINFO_TYPE_MOUNT_STATUS, 158)
#undef UAV_INFO

const double kPi = 3.14159265358979323846;

int bit(uint32_t value, int n)
{
    return (value >> n) & 1;
}

void decode(const Reader& in, NET_UAV_HEARTBEAT& out)
{
    const uint32_t type = in.u8(4), baseMode = in.u8(6), status = in.u8(7);
    out.nVehicleType = type < 28 ? static_cast<int>(type) : 0;
    out.emUAVMode = CUAVHeartBeat::ConvertUAVMode(static_cast<int>(type), in.u32(0));
    out.nSystemStatus = status <= 7 ? static_cast<int>(status) : 0;
    out.bArmed = bit(baseMode, 7);
    out.bManualInput = bit(baseMode, 6);
    out.bHILEnabled = bit(baseMode, 5);
    out.bStabilizeEnabled = bit(baseMode, 4);
    out.bGuidedEnabled = bit(baseMode, 3);
    out.bAutoEnabled = bit(baseMode, 2);
    out.bTestEnabled = bit(baseMode, 1);
}

void decode(const Reader& in, NET_UAV_SYS_STATUS& out)
{
    const uint32_t present = in.u32(0), enabled = in.u32(4), health = in.u32(8);
    for (int n = 0; n < 32; ++n) {
        if (!bit(present, n)) continue;
        NET_UAV_SENSOR& sensor = out.stuSensors[out.nSensorCount++];
        sensor.nSensorNumber = n + 1;
        sensor.bEnabled = bit(enabled, n);
        sensor.bHealthy = bit(health, n);
    }
    out.nBatteryVoltage = static_cast<int>(in.u16(14));
    out.nBatteryCurrent = in.i16(16);
    for (int i = 0; i < 3; ++i) out.nErrorCount[i] = static_cast<int>(in.u16(24 + 2 * i));
    out.nBatteryRemaining = in.i8(30);
}

void decode(const Reader& in, NET_UAV_GPS_STATUS& out)
{
    out.nVisibleSatellites = static_cast<int>(in.u8(0));
    for (int i = 0; i < 20; ++i) {
        NET_UAV_SATELLITE& satellite = out.stuSatellites[i];
        satellite.bUsed = in.u8(21 + i) ? 1 : 0;
        satellite.nPRN = static_cast<int>(in.u8(1 + i));
        satellite.nElevation = static_cast<int>(in.u8(41 + i));
        satellite.nAzimuth = static_cast<int>(in.u8(61 + i));
        satellite.nSNR = static_cast<int>(in.u8(81 + i));
    }
}

float degrees(float radians)
{
    return static_cast<float>(static_cast<double>(radians) * 180.0 / kPi);
}

void decode(const Reader& in, NET_UAV_ATTITUDE& out)
{
    out.fRoll = degrees(in.f32(4));
    out.fPitch = degrees(in.f32(8));
    out.fYaw = degrees(in.f32(12));
}

void decode(const Reader& in, NET_UAV_RC_CHANNELS& out)
{
    out.nRSSI = static_cast<int>(in.u8(41));
}

void decode(const Reader& in, NET_UAV_VFR_HUD& out)
{
    out.fGroundSpeed = in.f32(4);
    out.fAltitude = in.f32(8);
    out.fClimbRate = in.f32(12);
}

void decode(const Reader& in, NET_UAV_STATUSTEXT& out)
{
    const uint32_t severity = in.u8(0);
    out.nSeverity = severity <= 7 ? static_cast<int>(severity) : 0;
    const int count = in.length() - 1 < 60 ? in.length() - 1 : 60;
    if (count > 0) memcpy(out.szText, in.data() + 1, static_cast<size_t>(count));
}

void decode(const Reader& in, NET_UAV_GLOBAL_POSITION& out)
{
    out.fLatitude = static_cast<float>(in.i32(4) / 10000000.0);
    out.fLongitude = static_cast<float>(in.i32(8) / 10000000.0);
    out.nAltitude = in.i32(12) / 10;
    out.nRelativeAltitude = in.i32(16) / 10;
    out.nVx = in.i16(20);
    out.nVy = in.i16(22);
    out.nVz = in.i16(24);
}

void decode(const Reader& in, NET_UAV_GPS_RAW& out)
{
    out.nEph = in.i16(20);
    out.nVel = in.i16(24);
    out.nVisibleSatellites = static_cast<int>(in.u8(29));
}

void decode(const Reader& in, NET_UAV_SYS_TIME& out)
{
    const uint64_t micros = in.u64(0);
    struct tm utc {};
    const time_t seconds = static_cast<time_t>(micros / 1000000);
    if (micros != 0 && gmtime_r(&seconds, &utc)) {
        out.stuUTC.dwYear = static_cast<uint32_t>(utc.tm_year + 1900);
        out.stuUTC.dwMonth = static_cast<uint32_t>(utc.tm_mon + 1);
        out.stuUTC.dwDay = static_cast<uint32_t>(utc.tm_mday);
        out.stuUTC.dwHour = static_cast<uint32_t>(utc.tm_hour);
        out.stuUTC.dwMinute = static_cast<uint32_t>(utc.tm_min);
        out.stuUTC.dwSecond = static_cast<uint32_t>(utc.tm_sec);
    }
    out.nBootTime = in.u32(8);
}

void decode(const Reader& in, NET_UAV_MISSION_CURRENT& out)
{
    out.nSequence = static_cast<int>(in.u16(0));
}

void decode(const Reader& in, NET_UAV_MOUNT_STATUS& out)
{
    out.fPointingB = static_cast<float>(in.i32(4) / 100.0);
    out.fPointingA = static_cast<float>(in.i32(0) / 100.0);
    out.fPointingC = static_cast<float>(in.i32(8) / 100.0);
    for (int i = 0; i < 3; ++i) out.nValue[i] = static_cast<int>(in.u8(13 + i));
}

template <class Record>
CUAVInfoMessage* make(const unsigned char* payload, int length)
{
    return new (std::nothrow) CUAVInfoOf<Record>(payload, length);
}
template <>
CUAVInfoMessage* make<NET_UAV_HEARTBEAT>(const unsigned char* payload, int length)
{
    return new (std::nothrow) CUAVHeartBeat(payload, length);
}

struct MessageRow {
    int id;
    CUAVInfoMessage* (*make)(const unsigned char*, int);
};

template <class... Records>
struct Rows {
    static constexpr MessageRow table[] = {{Info<Records>::id, &make<Records>}...};
};
template <class... Records>
constexpr MessageRow Rows<Records...>::table[];

using Messages = Rows<NET_UAV_HEARTBEAT, NET_UAV_SYS_STATUS, NET_UAV_GPS_STATUS, NET_UAV_ATTITUDE,
                      NET_UAV_RC_CHANNELS, NET_UAV_VFR_HUD, NET_UAV_STATUSTEXT, NET_UAV_GLOBAL_POSITION,
                      NET_UAV_GPS_RAW, NET_UAV_SYS_TIME, NET_UAV_MISSION_CURRENT, NET_UAV_MOUNT_STATUS>;

} // namespace

void* CUAVInfoMessage::allocate(int size, tagEM_UAVINFO_TYPE type, const char* name)
{
    delete[] m_pStruct;
    m_pStruct = new (std::nothrow) char[size]();
    if (!m_pStruct) {
        SDK_LOG(0, kUAVLogNoMemory, "Failed to New %s.", name);
        m_nStructSize = 0;
        m_emType = EM_UAVINFO_TYPE_UNKNOWN;
        return nullptr;
    }
    m_nStructSize = size;
    m_emType = type;
    return m_pStruct;
}

template <class Record>
bool CUAVInfoOf<Record>::UnPack()
{
    void* memory = allocate(static_cast<int>(sizeof(Record)), Info<Record>::type, Info<Record>::name);
    if (!memory) return false;
    Record* record = new (memory) Record();
    decode(Reader(m_pPayload, m_nPayloadLength), *record);
    return true;
}

template class CUAVInfoOf<NET_UAV_HEARTBEAT>;
template class CUAVInfoOf<NET_UAV_SYS_STATUS>;
template class CUAVInfoOf<NET_UAV_GPS_STATUS>;
template class CUAVInfoOf<NET_UAV_ATTITUDE>;
template class CUAVInfoOf<NET_UAV_RC_CHANNELS>;
template class CUAVInfoOf<NET_UAV_VFR_HUD>;
template class CUAVInfoOf<NET_UAV_STATUSTEXT>;
template class CUAVInfoOf<NET_UAV_GLOBAL_POSITION>;
template class CUAVInfoOf<NET_UAV_GPS_RAW>;
template class CUAVInfoOf<NET_UAV_SYS_TIME>;
template class CUAVInfoOf<NET_UAV_MISSION_CURRENT>;
template class CUAVInfoOf<NET_UAV_MOUNT_STATUS>;

tagENUM_UAV_MODE CUAVHeartBeat::ConvertUAVMode(int vehicleType, uint32_t customMode)
{
    // Per vehicle kind: the highest custom mode and the numbers it leaves unused.
    struct Kind {
        int vehicleType;
        uint32_t highest;
        int base;
        uint32_t unused; // bit n set: custom mode n names no mode
    };
    static const Kind kinds[] = {
        {1, 15, 0, (1u << 9) | (1u << 13) | (1u << 14)},
        {2, 17, 100, (1u << 8) | (1u << 12) | (1u << 14)},
        {10, 16, 200, (1u << 1) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 14)},
    };
    for (const Kind& kind : kinds)
        if (kind.vehicleType == vehicleType)
            return customMode <= kind.highest && !bit(kind.unused, static_cast<int>(customMode))
                       ? kind.base + static_cast<int>(customMode) : 0;
    return 0;
}

CUAVInfoMessage* CUAVInfoMessageFactory::CreateMessage()
{
    CUAVParse frame(m_pFrame, m_nLength);
    if (!frame.CheckIfValid()) {
        if (m_pFrame && m_nLength > 0) SDKLogTraceOutBin(kUAVLogProtocol, const_cast<unsigned char*>(m_pFrame), m_nLength);
        return nullptr;
    }
    for (const MessageRow& row : Messages::table)
        if (row.id == frame.MessageID()) return row.make(frame.GetPayload(), frame.PayloadLength());
    // Another message: nothing to report (a message handed out before is
    // the caller's, never handed out twice).
    return nullptr;
}
