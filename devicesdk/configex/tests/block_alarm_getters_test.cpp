// The newer configurations of binary blocks and the newer alarm kinds over
// the stand-in device's blocks: conversions, the values sent with a read,
// length refusals, the rights and version gates and the region limits.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "StandInConfigFixture.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "configex/DevConfigEx.h"
#include "devicesdk/SdkCodes.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"
#include "configex/NewConfigStructures.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::LegacyBlockStore;

namespace {

using sdktest::kBadReply;

void put32(std::string& block, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) block[at + i] = static_cast<char>(value >> (8 * i));
}

// A device block of `count` entries of `size` bytes: enable words set and
// each handler records channels 0 and 33 and drives outputs 1 and 5.
std::string entries(int count, size_t size, size_t handlerAt)
{
    std::string block(static_cast<size_t>(count) * size, '\0');
    for (int i = 0; i < count; ++i) {
        const size_t e = static_cast<size_t>(i) * size;
        put32(block, e, 1);
        put32(block, e + handlerAt, (1u << 0) | (1u << 31));       // record
        put32(block, e + handlerAt + 16, (1u << 1) | (1u << 5));   // alarm outputs
        put32(block, e + handlerAt + 20, 30);                      // output latch
        put32(block, e + handlerAt + 152, 1);                      // record enabled
        put32(block, e + handlerAt + 228, 1u << 1);                // tour channel 33
    }
    return block;
}

std::string regionRecord(int columns, int rows)
{
    std::string record(16, '\0');
    put32(record, 0, 1);
    put32(record, 4, static_cast<uint32_t>(columns));
    put32(record, 8, static_cast<uint32_t>(rows));
    return record;
}

struct Blocks : cfgextest::StandInConfig {
    explicit Blocks(int channels = 4) : StandInConfig(channels) {}
    void setVersion(int version) { device->set_info(device, 1, &version); }
    void setCounts(int inputs, int outputs)
    {
        int counts[5] = {inputs, outputs, 0, 0, 0};
        device->set_info(device, 70, counts);
    }
    void setAlarmRight(unsigned char value)
    {
        unsigned char rights[80];
        device->get_info(device, 20, rights);
        rights[55] = value;
        device->set_info(device, 20, rights);
    }
};

struct ManyChannels : Blocks {
    ManyChannels() : Blocks(40) {}
};

} // namespace

TEST_F(Blocks, ConvertedBlocksAndTheValuesTheirReadsSend)
{
    ASSERT_NE(nullptr, device);
    std::string rate(32, '\0');
    put32(rate, 0, 2048000);
    store.put(20, rate);
    _QXDEV_BIT_RATE limit{};
    EXPECT_EQ(0, get(118, 0, &limit, sizeof limit));
    EXPECT_EQ(2000u, limit.nExpectCodeRate);
    store.put(20, rate + "x");
    EXPECT_EQ(kBadReply, get(118, 0, &limit, sizeof limit));

    // Component 2 travels as 2 x 65536 + 1: a marker byte and the component.
    store.put(248, std::string(136, 'v'), LegacyBlockStore::headerExtra(1));
    _QXDEV_ENCLOSURE_VERSION_CFG version{};
    EXPECT_EQ(0, get(103, 2, &version, sizeof version));
    const std::string request = store.readRequests().back();
    ASSERT_EQ(36u, request.size());
    EXPECT_EQ(2, request[32]);
    EXPECT_EQ('v', version.byData[131]);

    std::string lights(4096, '\0');
    lights[3072] = 0;
    store.put(1, lights, LegacyBlockStore::headerExtra(1));
    auto light = std::make_unique<__QXDEV_LIGHTCONTROL_CFG>();
    EXPECT_EQ(3840, get(92, 0, light.get(), sizeof *light));
    EXPECT_EQ(0, light->byLightNum);
    lights[3072] = 70;
    put32(lights, 48, 9600);
    lights[48 + 4] = 8;
    lights[48 + 5] = 2;
    lights[48 + 6] = 1;
    lights[48 + 8] = 'd';
    lights[48 + 41] = 7;
    store.put(1, lights, LegacyBlockStore::headerExtra(1));
    EXPECT_EQ(3840, get(92, 0, light.get(), sizeof *light));
    EXPECT_EQ(64, light->byLightNum);
    const QX_LIGHTCONTROL_ITEM& second = light->stuLights[1];
    EXPECT_EQ(8, second.byDataBit);
    EXPECT_EQ(1, second.byStopBit);
    EXPECT_EQ(2, second.byParity);
    EXPECT_NE(0, second.byBaudRate);
    EXPECT_EQ('d', second.byData[0]);
    EXPECT_EQ(7, second.byState);
}

TEST_F(Blocks, KeyLineBlocksKeepTheirSizeMember)
{
    ASSERT_NE(nullptr, device);
    store.put(158, "Enable:1\r\nMaxRecordTime:90\r\n");
    __DEV_URGENCY_RECORD_CFG urgency{};
    EXPECT_EQ(0, get(112, 0, &urgency, sizeof urgency));
    EXPECT_EQ(sizeof urgency, urgency.dwSize);
    EXPECT_EQ(90, urgency.nMaxRecordTime);
    // Missing keys are 0; an empty block is refused.
    store.put(59, "MaxFloorNum:12\r\n");
    __DEV_ELEVATOR_ATTRI_CFG elevator{};
    EXPECT_EQ(0, get(113, 0, &elevator, sizeof elevator));
    EXPECT_EQ(12, elevator.nMAXFloorNum);
    EXPECT_EQ(0, elevator.nMAXIntervalTime);
}

TEST_F(Blocks, MotionRegionsHeldAtEachProtocolsRows)
{
    ASSERT_NE(nullptr, device);
    store.putSystemInfo(14, regionRecord(40, 64));
    std::string motion = entries(4, 384, 136);
    for (int r = 0; r < 32; ++r) put32(motion, 384 + 8 + 4 * r, 1u << r);
    store.putAlarmKind(253, motion);
    for (int i = 0; i < 4; ++i) store.put(125, std::string(1180, '\0'), LegacyBlockStore::sheetExtra(4, i + 1));
    setCounts(2, 8);
    setVersion(3);
    auto one = std::make_unique<QX_MOTION_DETECT_CFG_EX>();
    EXPECT_EQ(0, get(59, 1, one.get(), sizeof *one));
    EXPECT_EQ(32, one->wRows);
    EXPECT_EQ(32, one->wCols);
    EXPECT_EQ(1, one->byRegion[31][31]);
    EXPECT_EQ(0, one->byRegion[31][30]);
    const QX_MSG_HANDLE_EX& h = one->stHandle;
    EXPECT_EQ(2047u, h.dwSupportedActions);
    EXPECT_EQ(1, h.byRecordChannels[0]);
    EXPECT_EQ(0, h.byRecordChannels[31]); // the device has 4 channels
    EXPECT_EQ(1, h.byAlarmOutChannels[5]);
    EXPECT_EQ(30u, h.dwAlarmOutLatch);

    // The older block: 18 rows at most, the older actions.
    std::string older(16 * 112, '\0');
    put32(older, 112 + 12, 1u << 3);
    older[112 + 105] = 1;
    store.put(6, older);
    setVersion(2);
    EXPECT_EQ(0, get(59, 1, one.get(), sizeof *one));
    EXPECT_EQ(18, one->wRows);
    EXPECT_EQ(75u, one->stHandle.dwSupportedActions);
    EXPECT_EQ(QX_LINK_ALARMOUT | QX_LINK_MAIL, one->stHandle.dwLinkFlags);
    EXPECT_EQ(1, one->stHandle.byAlarmOutChannels[3]);

    // A reply of whole entries plus a few bytes is refused.
    store.putAlarmKind(253, motion.substr(0, 2 * 384) + "0123456789");
    setVersion(3);
    std::vector<QX_MOTION_DETECT_CFG_EX> all(4);
    EXPECT_EQ(kBadReply, get(59, -1, all.data(), all.size() * sizeof all[0]));
}

TEST_F(Blocks, AlarmRightsAndVersionsGate)
{
    ASSERT_NE(nullptr, device);
    setCounts(3, 2);
    setVersion(2);
    _QXDEV_EXPLOSION_PROOF_CFG explosion{};
    QX_STATIC_DETECT_CFG_EX detect{};
    QX_ALARMIN_CFG_EX input{};
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, get(90, 0, &explosion, sizeof explosion));
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, get(72, 0, &detect, sizeof detect));
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, get(58, 0, &input, sizeof input));
    setVersion(3);
    setAlarmRight(0);
    const int before = store.reads();
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, get(90, 0, &explosion, sizeof explosion));
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, get(57, 0, &input, sizeof input));
    EXPECT_EQ(before, store.reads());
}

TEST_F(Blocks, RefusedAccBlockGivesAnEmptyAnswer)
{
    ASSERT_NE(nullptr, device);
    setVersion(3);
    setCounts(2, 4);
    _QXDEV_ACC_POWEROFF_CFG acc;
    memset(&acc, 0x5A, sizeof acc);
    EXPECT_EQ(0, serve([&] { return config.GetDevNewConfig_AccPowerOffALMCfg(login(), &acc, 3000); }));
    EXPECT_EQ(0, acc.bEnable);
    EXPECT_EQ(0u, acc.stuMsg.dwSupportedActions);

    std::string block = entries(1, 384, 8);
    put32(block, 4, 15);
    store.putAlarmKind(271, block);
    EXPECT_EQ(0, get(89, 0, &acc, sizeof acc));
    EXPECT_EQ(1, acc.bEnable);
    EXPECT_EQ(15, acc.nDelayTime);
    EXPECT_EQ(2047u, acc.stuMsg.dwSupportedActions);
    EXPECT_EQ(1, acc.stuMsg.byAlarmOutChannels[1]);

    // A refused RAID block passes the refusal on.
    _QXDEV_RAID_EVENT_CFG raid{};
    EXPECT_LT(get(104, 0, &raid, sizeof raid), 0);
    EXPECT_EQ(0u, returned);
}

TEST_F(Blocks, DiskAlarmsStopAtTheFirstRefusedBlock)
{
    ASSERT_NE(nullptr, device);
    std::string low = entries(1, 256, 8);
    low[4] = 20;
    store.putAlarmKind(258, low);
    store.putAlarmKind(256, entries(1, 252, 4));
    store.putAlarmKind(257, entries(1, 252, 4));
    auto disks = std::make_unique<QX_DISK_ALARM_CFG_EX>();
    const int refused = serve([&] { return config.GetDevNewConfig_DiskALMCfg(login(), disks.get(), 3000); });
    EXPECT_LT(refused, 0);
    EXPECT_EQ(20, disks->stLowSpace.byLowerLimit);
    EXPECT_EQ(1, disks->stDiskError.byEnable);
    EXPECT_EQ(1, disks->stNoDisk.stHandle.byRecordChannels[0]);

    std::string setting(256, '\0');
    setting[4] = 6;
    store.putAlarmKind(263, setting);
    EXPECT_EQ(0, get(62, 0, disks.get(), sizeof *disks));
    EXPECT_EQ(6, disks->stDiskError.byLowerLimit);
}

TEST_F(ManyChannels, ShortHandlersAndPanoramaHoldSixteen)
{
    ASSERT_NE(nullptr, device);
    setCounts(2, 4);
    std::string collision = entries(1, 252, 4);
    put32(collision, 4, 0xFFFFFFFFu);
    put32(collision, 4 + 16, 0xFFFFFFFFu);
    store.putAlarmKind(266, collision);
    __ALARM_IP_COLLISION_CFG ip{};
    EXPECT_EQ(0, get(55, 0, &ip, sizeof ip));
    EXPECT_EQ(1, ip.byEnable);
    EXPECT_EQ(1, ip.stHandle.byRecordChannels[15]);
    EXPECT_EQ(1, ip.stHandle.byAlarmOutChannels[3]);
    EXPECT_EQ(0, ip.stHandle.byAlarmOutChannels[4]);

    store.putAlarmKind(264, entries(16, 252, 4));
    auto panorama = std::make_unique<__ALARM_PANORAMA_SWITCH_CFG>();
    EXPECT_LT(get(50, 0, panorama.get(), sizeof *panorama), 0); // no work sheets yet
    for (int i = 0; i < 16; ++i) {
        std::string sheet(1180, '\0');
        put32(sheet, 4, static_cast<uint32_t>(i + 1));
        store.put(125, sheet, LegacyBlockStore::sheetExtra(14, i + 1));
    }
    EXPECT_EQ(0, get(50, 0, panorama.get(), sizeof *panorama));
    EXPECT_EQ(16, panorama->nAlarmChnNum);
    EXPECT_EQ(1, panorama->stuAlarm[15].bEnable);
    EXPECT_EQ(16, panorama->stuAlarm[15].stSect[0][0].iEnable);
    store.putAlarmKind(264, entries(16, 252, 4).substr(4));
    EXPECT_EQ(kBadReply, get(50, 0, panorama.get(), sizeof *panorama));
}

TEST_F(ManyChannels, AlarmInputsWithUpperToursAndTheirSheets)
{
    ASSERT_NE(nullptr, device);
    setVersion(3);
    setCounts(3, 2);
    store.putAlarmKind(250, entries(16, 256, 8));
    store.putSystemInfo(1, std::string(4, '\0') + std::string(1, 2) + std::string(27, '\0'));
    for (int i = 0; i < 3; ++i) {
        std::string sheet(1180, '\0');
        put32(sheet, 4, static_cast<uint32_t>(i + 7));
        store.put(125, sheet, LegacyBlockStore::sheetExtra(2, i + 1));
    }
    std::vector<QX_ALARMIN_CFG_EX> inputs(3);
    EXPECT_EQ(0, get(57, -1, inputs.data(), inputs.size() * sizeof inputs[0]));
    EXPECT_EQ(3 * sizeof inputs[0], returned);
    for (const QX_ALARMIN_CFG_EX& input : inputs) {
        EXPECT_EQ(1, input.byEnable);
        EXPECT_EQ(1, input.stHandle.byTourChannelsHigh[1]); // tour channel 33 of 40
        EXPECT_EQ(1, input.stHandle.byRecordChannels[31]);  // the record list holds 32 of the 40
    }
    // Sheets for the two inputs the attributes name only.
    EXPECT_EQ(7, inputs[0].stSect[0][0].iEnable);
    EXPECT_EQ(8, inputs[1].stSect[0][0].iEnable);
    EXPECT_EQ(0, inputs[2].stSect[0][0].iEnable);

    store.putAlarmKind(250, entries(2, 256, 8));
    EXPECT_EQ(kBadReply, get(57, 2, inputs.data(), sizeof inputs[0]));
}

TEST_F(Blocks, NetworkBlocksAfterTheirCapabilities)
{
    ASSERT_NE(nullptr, device);
    std::string cards(4100, '\0');
    put32(cards, 0, 200);
    cards[4 + 127 * 32] = 'n';
    store.put(153, cards);
    auto netcards = std::make_unique<QXDEV_NETCARD_CFG>();
    EXPECT_EQ(0, get(83, 0, netcards.get(), sizeof *netcards));
    EXPECT_EQ(128u, netcards->dwNetCardNum);
    EXPECT_EQ('n', netcards->stuNetCard[127][0]);

    // The device lists iSCSI but not SNMP.
    store.setFunctionList("ISCSI:1:ISCSIConfig");
    store.put(141, std::string(332, 's'));
    QXDEV_NET_SNMP_CFG snmp{};
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, get(95, 0, &snmp, sizeof snmp));
    store.put(142, std::string(100, 'i'));
    QXDEV_ISCSI_CFG iscsi{};
    EXPECT_EQ(0, get(100, 0, &iscsi, sizeof iscsi));
    EXPECT_EQ('i', iscsi.byData[99]);
    EXPECT_EQ(0, iscsi.byData[100]);

    // The extended wireless list: the device's security code n is n + 3.
    store.putSystemInfo(18, std::string("\x01\0\0\0", 4));
    std::string networks(2 * 128, '\0');
    memcpy(&networks[0], "cafe", 4);
    networks[65] = 2;
    memcpy(&networks[128], "bus", 3);
    store.put(135, networks, LegacyBlockStore::headerExtra(1));
    auto wlan = std::make_unique<QXDEV_WLAN_DEVICE_LIST_EX>();
    EXPECT_EQ(0, get(88, 0, wlan.get(), sizeof *wlan));
    EXPECT_EQ(2u, wlan->bWlanDevCount);
    EXPECT_STREQ("cafe", wlan->lstWlanDev[0].szSSID);
    EXPECT_EQ(5, wlan->lstWlanDev[0].byEncrAlgr);
    EXPECT_EQ(0, wlan->lstWlanDev[1].byEncrAlgr);

    const std::string routing = "iEnable:1\r\nSSID:home\r\nHideSSIDEn:0\r\nIP:192.168.1.1\r\nSubMask:255.255.255.0\r\n"
                                "GateWay:192.168.1.254\r\nCountry:FR\r\nSafeType:wpa2-psk\r\nEncryption:Aes\r\n"
                                "Key:secret\r\nChannel:6\r\n";
    store.put(138, routing + "AutoChannelSelectEn:1\r\n");
    QXDEV_WIRELESS_ROUTING_CFG router{};
    EXPECT_EQ(0, get(101, 0, &router, sizeof router));
    EXPECT_EQ(3, router.nSafeType);
    EXPECT_EQ(4, router.nEncryption);
    EXPECT_STREQ("home", router.szSSID);
    store.put(138, routing);
    EXPECT_EQ(kBadReply, serve([&] { return config.GetDevConfig_WirelessRoutingCfg(login(), &router, 3000); }));
    EXPECT_EQ(0, router.bEnable);
    EXPECT_EQ('\0', router.szSSID[0]);
}

TEST_F(Blocks, AlarmDecoderHandlersInTheirReducedForm)
{
    ASSERT_NE(nullptr, device);
    setCounts(2, 4);
    std::string block(2088, '\0');
    put32(block, 0, 7);
    block[8] = 'd';
    for (int k = 0; k < 8; ++k) {
        const size_t h = 48 + 256 * static_cast<size_t>(k);
        put32(block, h, 0xFFFFu);       // record
        put32(block, h + 20, 11);       // output latch
        put32(block, h + 204, 1);       // matrix
        put32(block, h + 208, 1);       // log
        block[h + 224] = 1;             // MMS
        block[h + 232] = 1;             // mail attachment
    }
    store.put(LegacyBlockStore::kAlarmKindType, block, LegacyBlockStore::headerExtra((252 + 7) & 0xFF, 3));
    std::string sheet(1180, '\0');
    put32(sheet, 4, 9);
    store.put(125, sheet, LegacyBlockStore::sheetExtra(11, 4));
    auto decoder = std::make_unique<QX_ALARMDEC_CFG>();
    EXPECT_EQ(0, get(52, 3, decoder.get(), sizeof *decoder)) << std::hex << store.readRequests().size();
    EXPECT_EQ(7u, decoder->dwValue1);
    EXPECT_EQ('d', decoder->byDevice[0]);
    EXPECT_EQ(0xFF, decoder->byFilled[31]);
    EXPECT_EQ(8, decoder->nInputNum);
    EXPECT_EQ(8, decoder->nInputNum2);
    EXPECT_EQ(9, decoder->stSect[0][0].iEnable);
    for (const QX_MSG_HANDLE& input : decoder->stuInputs) {
        EXPECT_EQ(2047u, input.dwSupportedActions);
        EXPECT_EQ(1, input.byRecordChannels[15]);
        EXPECT_EQ(11u, input.dwAlarmOutLatch);
        EXPECT_EQ(0, input.byMatrixEnable);
        EXPECT_EQ(0, input.byLogEnable);
        EXPECT_EQ(0, input.byMmsEnable);
        EXPECT_EQ(0, input.byMailAttachmentType);
    }
}

TEST_F(Blocks, OlderDevicesAnswerFromTheOlderBlocks)
{
    ASSERT_NE(nullptr, device);
    setVersion(2);
    setCounts(3, 20);
    std::string video(16 * 112, '\0');
    for (int i = 0; i < 16; ++i) put32(video, static_cast<size_t>(i) * 112 + 92, 0xFFFFFFFFu);
    store.put(6, video);
    std::vector<QX_BLIND_CFG_EX> blinds(4);
    EXPECT_EQ(0, get(61, -1, blinds.data(), blinds.size() * sizeof blinds[0]));
    EXPECT_EQ(104u, blinds[3].stHandle.dwSupportedActions);
    EXPECT_EQ(1, blinds[3].stHandle.byAlarmOutChannels[15]);
    EXPECT_EQ(0, blinds[3].stHandle.byAlarmOutChannels[16]);

    // Older alarm inputs: the record action always, the enables from the I/O state.
    std::string inputs(16 * 56, '\0');
    inputs[56 + 20] = 1;
    inputs[56 + 22] = 1;
    put32(inputs, 56 + 12, 1u << 2);
    store.put(7, inputs);
    store.setAlarmInputs({1, 0, 1});
    QX_ALARMIN_CFG_EX input{};
    EXPECT_EQ(0, get(57, 1, &input, sizeof input));
    EXPECT_EQ(251u, input.stHandle.dwSupportedActions);
    EXPECT_EQ(1, input.bySensorType);
    EXPECT_EQ(QX_LINK_RECORD | QX_LINK_TIP, input.stHandle.dwLinkFlags);
    EXPECT_EQ(1, input.stHandle.byRecordChannels[2]);
    EXPECT_EQ(0, input.byEnable);
}

TEST_F(Blocks, ComCardLinksWithTheirShortHandler)
{
    ASSERT_NE(nullptr, device);
    setCounts(2, 20);
    std::string link(368, '\0');
    link[95] = 'L';
    put32(link, 96, 0xFFFFFFFFu);      // record: all channels
    put32(link, 96 + 16, 0xFFFFFFFFu); // alarm outputs
    put32(link, 96 + 212, 40);         // dejitter
    store.putAlarmKind(270, link);
    __COM_CARD_SIGNAL_LINK_CFG card{};
    EXPECT_EQ(0, get(79, 0, &card, sizeof card));
    EXPECT_EQ('L', card.byLink[95]);
    EXPECT_EQ(2047u, card.stuHandle.dwSupportedActions);
    EXPECT_EQ(1, card.stuHandle.byRecordChannels[3]);
    EXPECT_EQ(0, card.stuHandle.byRecordChannels[4]); // the device has 4 channels
    EXPECT_EQ(1, card.stuHandle.byAlarmOutChannels[15]);
    EXPECT_EQ(40u, card.stuHandle.dwDejitter);
    // Code 78 reads the other link's block, whose length must be whole.
    store.putAlarmKind(269, link.substr(0, 300));
    EXPECT_EQ(kBadReply, get(78, 0, &card, sizeof card));
}
