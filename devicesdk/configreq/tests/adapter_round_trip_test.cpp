// Every table the adapter converts, from a random record and back: the
// record read out and written back into itself is unchanged, and written
// into a different random record it reads out as the same table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <cstddef>
#include <cstdint>

#include "AdapterTestSupport.h"
#include "config/LegacyAlarmStructures.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "rpc/LegacyEncodeStructures.h"
#include "config/LegacyOverlayStructures.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"

namespace {

struct Table {
    const char* name;
    size_t size;
    int mergeStep;
    // Whether a write depends on the record it lands in beyond the table
    // (interface names, protocol names, address kinds): no second record.
    bool recordDependent;
    // Bounds a random record must keep for the table to read back whole.
    std::function<void(std::vector<unsigned char>&)> bound;
    // A member the read writes and the write does not take back (jq path).
    const char* readOnly;
    // Whether `bound` lists every departure, so that the first write already
    // leaves the random record as it was.
    bool exact;
};

template <class T>
Table table(const char* name, int mergeStep = 0, bool recordDependent = false,
            std::function<void(std::vector<unsigned char>&)> bound = nullptr, const char* readOnly = nullptr)
{
    return {name, sizeof(T), mergeStep, recordDependent, bound, readOnly, false};
}

// A table whose departures from its record are all listed by `carryable`.
// The event handler's snapshot channels 16 to 31 are the record's own.
template <class T>
Table exactTable(const char* name, void (*carryable)(T&))
{
    Table t = table<T>(name, 0, true);
    t.bound = [carryable](std::vector<unsigned char>& bytes) { carryable(*reinterpret_cast<T*>(bytes.data())); };
    t.exact = true;
    return t;
}

// An enable other than 0 or 1 reads out as false (a sensor type without a
// name is left out and stays).
template <class T>
void carryableAlarm(T& r)
{
    r.byEnable &= 1;
    carryableHandler(r.stHandle);
}
void carryableDisks(QX_DISK_ALARM_CFG_EX& r)
{
    for (QX_DISK_ALARM_PART_EX* disk : {&r.stNoDisk, &r.stLowSpace, &r.stDiskError}) carryableAlarm(*disk);
}
// The short handler has no PTZ links in its table; they stay as they are.
template <class T>
void carryableCollision(T& r)
{
    r.byEnable &= 1;
    QX_MSG_HANDLE_EX wide{};
    CReqConfigProtocolFix::Binary_HandleToHandleEx(r.stHandle, wide);
    carryableHandler(wide);
    CReqConfigProtocolFix::Binary_HandleExToHandle(wide, r.stHandle);
}
// Encode departures: enables other than 0 and 1, codes without a name (an
// unknown compression reads back as 10, an unknown audio code as 0), sizes
// past the size table, and a snapshot every second (-1), which reads out as 1
// a second; snapshots on are 1.
void carryablePicture(QX_VIDEOENC_OPT& o)
{
    o.byEncodeMode %= 11;
    o.byImageSize %= 33;
}
void carryableEncode(QX_ENCODE_BUFFER& b)
{
    for (QX_VIDEOENC_OPT* streams : {b.stChannel.stMainVideoEncOpt, b.stChannel.stAssiVideoEncOpt})
        for (int i = 0; i < QX_STREAMS; ++i) {
            QX_VIDEOENC_OPT& o = streams[i];
            carryablePicture(o);
            o.byVideoEnable &= 1;
            o.byAudioEnable &= 1;
            o.byBitRateControl &= 1;
            o.byAudioEncodeType %= 5;
        }
    for (QX_VIDEOENC_OPT& o : b.stSnap.stSnapOpt) {
        carryablePicture(o);
        if (o.byFramesPerSec == 0xFF) o.byFramesPerSec = 1;
    }
    b.stSnap.bySnapEnable = b.stSnap.bySnapEnable != 0;
}
// PTZ departures: rates and parities outside their lists, and protocols the
// table cannot tell apart (a slot past the count, two names alike).
void carryableDecoder(QXDEV_COMM_CFG_EX& r)
{
    for (int n = 0; n < QX_DECODER_PROTOCOLS; ++n) snprintf(r.DecProName[n], sizeof r.DecProName[n], "p%d", n);
    r.dwDecProListNum = 1 + static_cast<int32_t>(static_cast<uint32_t>(r.dwDecProListNum) % QX_DECODER_PROTOCOLS);
    QX_DECODER_PROP& d = r.stDecoder[0];
    d.byBaudRate %= 10;
    d.byParity %= 5;
    d.byProtocol = static_cast<uint8_t>(d.byProtocol % r.dwDecProListNum);
}
// A text field the table carries whole: printable, terminated, zeros after.
template <size_t N>
void carryableText(char (&field)[N])
{
    const size_t length = static_cast<unsigned char>(field[0]) % N;
    for (size_t i = 0; i < N; ++i) field[i] = i < length ? static_cast<char>('a' + static_cast<unsigned char>(field[i]) % 26) : '\0';
}
void carryableColors(QXDEV_CHANNEL_CFG& r)
{
    for (QX_COLOR_CFG& c : r.stColorCfg) c.stSect.iEnable &= 15;
}
// Title rectangles go out as signed and come back as unsigned 32-bit values.
void carryableTitles(QXDEV_CHANNEL_CFG& r)
{
    for (QX_ENCODE_WIDGET* w : {&r.stTimeOSD, &r.stChannelOSD}) {
        for (int64_t& side : w->rcRect) side &= 0x7FFFFFFF;
        w->bEncodeBlend &= 1;
    }
    r.stTimeOSD.bShowWeek &= 1;
}
// Cover rectangles are 32-bit values sign-extended; no more covers than slots and room.
void carryableCovers(__QXDEV_VIDEOCOVER_CFG& r)
{
    r.bCoverCount %= QX_COVERS + 1;
    if (r.bTotalBlocks < r.bCoverCount) r.bTotalBlocks = r.bCoverCount;
    for (QX_VIDEO_COVER_ATTR& c : r.CoverBlock) {
        for (int64_t& side : c.rcBlock) side = static_cast<int32_t>(side);
        c.bEncodeBlend &= 1;
        c.bPreviewBlend &= 1;
    }
}
void carryableCustomTitles(QX_DVR_VIDEOOSD_CFG& r)
{
    for (QX_DVR_VIDEO_WIDGET& t : r.StOSDTitleOpt) {
        carryableText(t.szOsdData);
        t.bEncodeBlend &= 1;
        t.bPreviewBlend &= 1;
    }
}
// Writing the text makes the data kind text.
void carryableWatermark(__QXDEV_WATERMAKE_CFG& r)
{
    r.nEnable &= 1;
    r.nKey = 1;
    carryableText(r.szStr);
}
// Camera departures: switches other than 0 and 1, names past their lists,
// and reals that are no numbers.
void carryableCamera(__QXDEV_CAMERA_CFG& c)
{
    for (uint8_t* flag : {&c.bMirror, &c.bFlip, &c.bIrisAuto}) *flag &= 1;
    c.bWhiteBalance %= 12;
    c.bNightWhiteBalance %= 12;
    c.bSignalFormat %= 6;
    for (float* real : {&c.fExposureValue1, &c.fExposureValue2, &c.fNightExposureValue1, &c.fNightExposureValue2})
        if (!std::isfinite(*real)) *real = 0;
}
// The channel's name buffer as callers pass it.
struct ChannelName {
    char text[257];
};
void carryableName(ChannelName& n)
{
    carryableText(n.text);
}
template <class T>
void nothingDeparts(T&)
{
}
// Record-type bits above the four the tables name are dropped.
void carryablePlan(QXDEV_RECORD_CFG& r)
{
    for (auto& day : r.stSect)
        for (tagQX_TSECT& s : day) s.iEnable &= 15;
}
void carryableOverwrite(QXDEV_SYSTEM_ATTR_CFG& r)
{
    r.byOverWrite &= 1;
}
// The entry's three type flags are 0 or 1 and its enable field is their mask.
void carryableSchedule(QXDEV_FTP_PROTO_CFG_EX& r)
{
    for (auto& channel : r.stChannelTime)
        for (auto& day : channel)
            for (QXDEV_FTP_CHANNEL_TIME& entry : day) {
                entry.iTypeFlag0 &= 1;
                entry.iTypeFlag1 &= 1;
                entry.iTypeFlag2 &= 1;
                entry.stTime.iEnable = entry.iTypeFlag0 | entry.iTypeFlag1 << 1 | entry.iTypeFlag2 << 2;
            }
}
// Grids above 32 rows or columns are cut; cells inside the grid are 0 or 1.
void carryableMotion(QX_MOTION_DETECT_CFG_EX& r)
{
    carryableAlarm(r);
    r.wRows %= 33;
    r.wCols %= 33;
    for (int row = 0; row < r.wRows; ++row)
        for (int c = 0; c < r.wCols; ++c) r.byRegion[row][c] &= 1;
}

// "uuid:10" sorts before "uuid:2": past ten devices the write reorders them.
void tenDevicesAtMost(std::vector<unsigned char>& bytes)
{
    reinterpret_cast<__DEV_ENCODER_CFG*>(bytes.data())->nChannelNum %= 11;
}

const Table kTables[] = {
    table<QXDEV_FTP_PROTO_CFG_EX>("NAS"),
    table<QXDEV_MAIL_CFG>("Email"),
    table<QXDEV_NETWORK_CFG>("PPPoE"),
    table<QXDEV_MULTI_DDNS_CFG>("DDNS"),
    table<NET_CFG_EX>("Network", 0, true),
    table<QXDEV_RTSP_CFG>("RTSP"),
    table<QXDEV_IPIFILTER_CFG_EX>("AccessFilter"),
    table<ALARMCENTER_UP_CFG>("AlarmServer"),
    table<QXDEV_NTP_CFG>("NTP", 0, true),
    table<QXDEV_NETWORK_CFG>("DVRIP_NET"),
    table<QXDEV_REGISTER_SERVER>("DVRIP_REGISTER"),
    table<QXDEV_TRANSFER_STRATEGY_CFG>("DVRIP_TRANS"),
    table<QXDEV_NETWORK_CFG>("Web"),
    table<QXDEV_NETWORK_CFG>("Multicast"),
    table<QXDEV_IPV6_CFG>("IPv6", 0, false, nullptr, ".params.table.eth0.LinkLocalAddress"),
    table<QXDEV_WLAN_INFO>("WLan"),
    table<__DEV_ENCODER_CFG>("RemoteDevice", 0, false, tenDevicesAtMost),
    table<QXDEV_SYSTEM_ATTR_CFG>("Locales"),
    table<QXDEV_DST_CFG>("Locales", 1),
    table<QXDEV_SYSTEM_ATTR_CFG>("Language"),
    table<__QXDEV_MACHINE_CFG>("General"),
    table<QXDEV_SYSTEM_ATTR_CFG>("General", 1),
    table<QXDEV_AUTOMT_CFG>("AutoMaintain"),
    table<QXDEV_COMM_CFG_EX>("Comm", 0, true),
    exactTable<QX_ALARMIN_CFG_EX>("Alarm", carryableAlarm),
    exactTable<QX_ALARMIN_CFG_EX>("NetAlarm", carryableAlarm),
    exactTable<QX_DISK_ALARM_CFG_EX>("StorageNotExist", carryableDisks),
    exactTable<QX_DISK_ALARM_CFG_EX>("StorageLowSpace", carryableDisks),
    exactTable<QX_DISK_ALARM_CFG_EX>("StorageFailure", carryableDisks),
    exactTable<QX_NETBROKEN_ALARM_CFG_EX>("NetAbort", carryableAlarm),
    exactTable<__ALARM_IP_COLLISION_CFG>("IPConflict", carryableCollision),
    exactTable<__ALARM_MAC_COLLISION_CFG>("MacConflict", carryableCollision),
    exactTable<QX_VIDEO_LOST_CFG_EX>("LossDetect", carryableAlarm),
    exactTable<QX_MOTION_DETECT_CFG_EX>("MotionDetect", carryableMotion),
    exactTable<QX_BLIND_CFG_EX>("BlindDetect", carryableAlarm),
    exactTable<QX_ENCODE_BUFFER>("Encode", carryableEncode),
    exactTable<QXDEV_COMM_CFG_EX>("Ptz", carryableDecoder),
    exactTable<QXDEV_CHANNEL_CFG>("VideoColor", carryableColors),
    exactTable<QXDEV_CHANNEL_CFG>("VideoWidget_CHANNEL", carryableTitles),
    exactTable<__QXDEV_VIDEOCOVER_CFG>("VideoWidget_COVER", carryableCovers),
    exactTable<QX_DVR_VIDEOOSD_CFG>("VideoWidget_OSD", carryableCustomTitles),
    exactTable<__QXDEV_WATERMAKE_CFG>("VideoWaterMark", carryableWatermark),
    exactTable<__QXDEV_CAMERA_CFG>("VideoInOptions", carryableCamera),
    exactTable<int32_t>("VideoStandard", nothingDeparts),
    exactTable<ChannelName>("ChannelTitle", carryableName),
    exactTable<QXDEV_SYSTEM_ATTR_CFG>("MediaGlobal", nothingDeparts),
    exactTable<QXDEV_RECORD_CFG>("Record", carryablePlan),
    exactTable<QXDEV_RECORD_CFG>("RecordSource", nothingDeparts),
    exactTable<QXDEV_AUTOMT_CFG>("StorageGlobal", nothingDeparts),
    exactTable<QXDEV_SYSTEM_ATTR_CFG>("StorageGroup", carryableOverwrite),
    exactTable<QXDEV_FTP_PROTO_CFG_EX>("RemoteStorageLimit", carryableSchedule),
};

std::vector<unsigned char> randomRecord(const Table& t, std::mt19937& random)
{
    std::vector<unsigned char> bytes(t.size);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
    if (t.bound) t.bound(bytes);
    return bytes;
}

std::string readOut(const Table& t, std::vector<unsigned char>& record)
{
    PROTOCOL_FIX_INFO info = binaryReadRaw(t.name, record.data(), record.size());
    info.nMergeStep = t.mergeStep;
    const std::string firstPass = "{\"params\":{\"table\":null}}";
    info.szMergeJson = firstPass.c_str();
    return serializeText(info);
}

int writeIn(const Table& t, const std::string& reply, std::vector<unsigned char>& record)
{
    PROTOCOL_FIX_INFO info{};
    info.szCommand = t.name;
    info.nMergeStep = t.mergeStep;
    info.lpOutBuffer = record.data();
    info.dwOutBufferSize = static_cast<int>(record.size());
    // The table alone, as a user hands it over.
    const size_t start = reply.find("\"table\":") + 8, end = reply.rfind(",\"result\"");
    return deserialize(info, reply.substr(start, end - start - 1));
}

} // namespace

TEST(AdapterRoundTrip, EveryTableFromRandomRecords)
{
    std::mt19937 random(83);
    for (const Table& t : kTables)
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(std::string(t.name) + " pass " + std::to_string(t.mergeStep) + " round " +
                         std::to_string(round));
            // The first write brings a random record into the form the table
            // can carry: texts terminated, codes inside their lists.
            std::vector<unsigned char> record = randomRecord(t, random);
            const std::vector<unsigned char> original = record;
            ASSERT_EQ(writeIn(t, readOut(t, record), record), 1);
            if (t.exact) {
                EXPECT_TRUE(record == original) << "a departure the table does not list";
            }

            const std::string reply = readOut(t, record);
            ASSERT_TRUE(jqTrue(reply, ".result == true")) << reply;
            std::vector<unsigned char> same = record;
            ASSERT_EQ(writeIn(t, reply, same), 1);
            EXPECT_TRUE(same == record) << "the record changed on its own table";

            if (t.recordDependent) continue;
            std::vector<unsigned char> other = randomRecord(t, random);
            ASSERT_EQ(writeIn(t, reply, other), 1);
            const std::string again = readOut(t, other);
            if (t.readOnly) {
                const std::string without = std::string("del(") + t.readOnly + ")";
                EXPECT_TRUE(jqTrue(again, without + " == (" + jqText(reply, without) + ")"));
            } else {
                EXPECT_EQ(again, reply);
            }
        }
}
