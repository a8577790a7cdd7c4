// The newer network configurations over the stand-in device's text replies:
// address filters, message lists, the sniffer's envelopes, the SIP account
// and the access-point list, through the command dispatch where it adds a
// rule, and the reply parsers on their own.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MediaTextReplies.h"
#include "StandInConfigFixture.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "devicesdk/SdkCodes.h"
#include "manager/DecoderTypes.h"
#include "devicesdk/AudioConfigSdk.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/PtzSdk.h"
#include "devicesdk/VehicleConfigSdk.h"
#include "configex/NewConfigStructures.h"
#include "configex/NewConfigTextStructures.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kBadReply;

std::string lines(const char* key, int count, const char* prefix = "")
{
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(key) + prefix + std::to_string(i) + "\r\n";
    return text;
}

using TextGetters = cfgextest::StandInConfig;

} // namespace

TEST_F(TextGetters, AddressFiltersHoldWhatTheirListsHave)
{
    ASSERT_NE(nullptr, device);
    store.answerText("Network.IPFilter",
                     "Enable:1\r\nType:1\r\n" + lines("TrustIp:", 250) + lines("BannedIp:", 3, "10.0.0.12345678901"));
    auto filter = std::make_unique<QXDEV_IPIFILTER_CFG>();
    EXPECT_EQ(0, get(37, 0, filter.get(), sizeof *filter));
    EXPECT_EQ(sizeof *filter, returned);
    EXPECT_EQ(sizeof *filter, filter->dwSize);
    EXPECT_EQ(1, filter->dwEnable);
    EXPECT_EQ(1, filter->dwType);
    EXPECT_EQ(200u, filter->dwTrustIPNum);
    EXPECT_STREQ("199", filter->szTrustIP[199]);
    // Fifteen characters of each address are kept.
    EXPECT_EQ(3u, filter->dwBannedIPNum);
    EXPECT_STREQ("10.0.0.12345678", filter->szBannedIP[2]);

    auto wide = std::make_unique<QXDEV_IPIFILTER_CFG_EX>();
    EXPECT_EQ(0, get(86, 0, wide.get(), sizeof *wide));
    EXPECT_EQ(250u, wide->dwTrustIPNum);
    EXPECT_STREQ("249", wide->szTrustIP[249]);

    store.answerText("Network.IPFilter", "Enable:1\r\n" + lines("TrustIp:", 2));
    EXPECT_EQ(kBadReply, get(37, 0, filter.get(), sizeof *filter));
    EXPECT_EQ(0u, returned);
}

TEST_F(TextGetters, MessageListsWithAndWithoutTitle)
{
    ASSERT_NE(nullptr, device);
    store.answerText("EventMessageSending.Cfg", "Enable:1\r\nType:2\r\n" + lines("Receivers:", 102, "1390000"));
    QXDEV_MMS_CFG mms{};
    EXPECT_EQ(0, get(40, 0, &mms, sizeof mms));
    EXPECT_EQ(100u, mms.dwReceiverNum);
    EXPECT_EQ(0, memcmp("139000099", mms.SZReceiver[99], 10));
    EXPECT_EQ(2, mms.byType);
    EXPECT_EQ('\0', mms.SZTitle[0]);

    // A title fills all 32 characters, unterminated.
    store.answerText("EventMessageSending.Cfg", "Enable:0\r\nTitle:" + std::string(40, 'T') + "\r\n");
    EXPECT_EQ(0, get(40, 0, &mms, sizeof mms));
    EXPECT_EQ(std::string(32, 'T'), std::string(mms.SZTitle, 32));
    EXPECT_EQ(0u, mms.dwReceiverNum);

    store.answerText("SMSActivation.Cfg", "Enable:1\r\nSenders:" + std::string(35, '5') + "\r\n");
    QXDEV_SMSACTIVATION_CFG senders{};
    EXPECT_EQ(0, get(41, 0, &senders, sizeof senders));
    EXPECT_EQ(1u, senders.dwSendorNum);
    EXPECT_EQ(std::string(31, '5'), senders.SZSendorNumber[0]);

    store.answerText("DialInActivation.Cfg", "Callers:1\r\n");
    QXDEV_DIALINACTIVATION_CFG callers{};
    EXPECT_EQ(kBadReply, get(42, 0, &callers, sizeof callers));
}

TEST_F(TextGetters, SipAccountNeedsEveryKey)
{
    ASSERT_NE(nullptr, device);
    const std::string reply =
        "UnregisterOnReboot:1\r\nAccoutName:front door\r\nSIPServer:sip.example\r\nProxy:proxy.example\r\n"
        "Enable:1\r\nUserID:7\r\nAuthID:8\r\nAuthPassword:not-for-logs\r\nNotifyID:n1\r\nSTUNServer:stun.example\r\n"
        "RegExpiration:3600\r\nRegTime:2024/5/6/7/8/9\r\nLocalSIPPort:5060\r\n";
    store.answerText("StreamMedia.SIP.Cfg", reply + "LocalRTPPort:40000\r\n");
    _QXDEV_SIP_CFG sip{};
    EXPECT_EQ(0, get(70, 1, &sip, sizeof sip));
    EXPECT_STREQ("front door", sip.szAccoutName);
    EXPECT_STREQ("not-for-logs", sip.szAuthPassword);
    EXPECT_EQ(40000u, sip.dwLocalRTPPort);
    EXPECT_EQ(2024u, sip.stuRegTime.dwYear);
    EXPECT_EQ(9u, sip.stuRegTime.dwSecond);

    store.answerText("StreamMedia.SIP.Cfg", reply);
    EXPECT_EQ(kBadReply, serve([&] { return config.GetDevNewConfig_SIPConfig(login(), 0, &sip, 3000); }));
    EXPECT_EQ(5060u, sip.dwLocalSIPPort);
    EXPECT_STREQ("stun.example", sip.szSTUNServer);
    EXPECT_EQ(0u, sip.dwLocalRTPPort);

    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, config.GetDevNewConfig_SIPConfig(login(), 0, &sip, 0));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, get(70, -1, &sip, sizeof sip));
}

namespace {

std::string envelope(const std::string& name, const std::string& body)
{
    return "<Envelope>\r\nParameterName:Velkor.Device.Network.Sniffer.Cfg." + name + "\r\n" + body + "</Envelope>\r\n";
}

const char kGroup[] = "GroupID:2\r\nSrcIP:10.1.1.1\r\nSrcPort:80\r\nDestIP:10.1.1.2\r\nDestPort:81\r\n"
                      "ProtocolEnable:1\r\nProtocolName:atm\r\nDateScopeEnable:1\r\nDisplayPositon:3\r\n"
                      "ChannelMask:15\r\nSnifferMode:2\r\n";

} // namespace

TEST_F(TextGetters, SnifferEnvelopesFillTheirFramesAndContents)
{
    ASSERT_NE(nullptr, device);
    store.answerText("Sniffer.Cfg.Group",
                     envelope("Group", kGroup) +
                         envelope("Group.Frame", "GroupID:2\r\nFrameID:6\r\nOffset:4\r\nLength:8\r\nKey:card\r\n") +
                         envelope("Group.Frame", "GroupID:2\r\nFrameID:7\r\nOffset:5\r\nLength:9\r\nKey:lost\r\n") +
                         envelope("Group.Frame.Content", "GroupID:2\r\nFrameID:1\r\nContentID:8\r\nOffset:1\r\n"
                                                         "Offset2:2\r\nLength:3\r\nLength2:4\r\nKeyTitle:amount\r\n") +
                         envelope("Group.Frame.Content", "GroupID:2\r\nFrameID:1\r\nContentID:9\r\nOffset:1\r\n"
                                                         "Offset2:2\r\nLength:3\r\nLength2:4\r\nKeyTitle:x\r\n"));
    auto sniffer = std::make_unique<QX_ATM_SNIFFER_CFG_EX>();
    EXPECT_EQ(1, get(48, 1, sniffer.get(), sizeof *sniffer));
    EXPECT_EQ(sizeof *sniffer, returned);
    EXPECT_STREQ("10.1.1.1", sniffer->szSrcIP);
    EXPECT_EQ(3, sniffer->nDisplayPosition);
    EXPECT_EQ(8, sniffer->stuFrame[5].snifferFrameId.nLength);
    EXPECT_STREQ("card", sniffer->stuFrame[5].snifferFrameId.szKey);
    EXPECT_STREQ("amount", sniffer->stuFrame[0].snifferContent[7].szKeyTitle);
    for (const auto& frame : sniffer->stuFrame) EXPECT_STRNE("lost", frame.snifferFrameId.szKey);

    // A section that does not parse takes the whole group with it; the
    // dispatcher still hands the (cleared) structure out.
    store.answerText("Sniffer.Cfg.Group",
                     envelope("Group", kGroup) + envelope("Group.Frame", "GroupID:2\r\nFrameID:1\r\nOffset:4\r\n"));
    EXPECT_EQ(kBadReply, get(48, 1, sniffer.get(), sizeof *sniffer));
    EXPECT_EQ(sizeof *sniffer, returned);
    EXPECT_EQ('\0', sniffer->szSrcIP[0]);
}

TEST(SnifferGroupParser, KeysRequiredAndBounded)
{
    QX_ATM_SNIFFER_CFG_EX group{};
    const std::string all = std::string(kGroup) + "ChannelMask1:9\r\n";
    struct Case {
        std::string from, to;
        int result;
        int protocolEnable;
        const char* srcIp;
        int channelMask1;
    } cases[] = {
        {"", "", 1, 1, "10.1.1.1", 9},
        {"ChannelMask1:9\r\n", "", 1, 1, "10.1.1.1", 0},
        {"ProtocolEnable:1", "ProtocolEnable:5", 1, 1, "10.1.1.1", 9},
        {"ProtocolEnable:1", "ProtocolEnable:-1", 1, 0, "10.1.1.1", 9},
        {"SrcIP:10.1.1.1", "SrcIP:" + std::string(20, '7'), 1, 1, "777777777777777", 9},
        {"SrcIP:10.1.1.1", "SrcIP:" + std::string(64, '7'), kBadReply, 0, "", 0},
        {"SnifferMode:2\r\n", "", kBadReply, 1, "10.1.1.1", 9},
    };
    for (const Case& c : cases) {
        std::string text = all;
        if (!c.from.empty()) text.replace(text.find(c.from), c.from.size(), c.to);
        EXPECT_EQ(c.result, CDevConfigEx::GetDevNewConfig_SnifferGroup(text.c_str(), &group)) << c.to;
        EXPECT_EQ(c.protocolEnable, group.bProtocolEnable) << c.to;
        EXPECT_STREQ(c.srcIp, group.szSrcIP) << c.to;
        EXPECT_EQ(c.channelMask1, group.nChannelMask1) << c.to;
    }
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, CDevConfigEx::GetDevNewConfig_SnifferGroup(nullptr, &group));
}

namespace {

std::string accessPoint(int i, const std::string& safeType = "WPA2-PSK", bool priLevel = true)
{
    auto line = [&](const char* key, const std::string& value) {
        return std::string(key) + "." + std::to_string(i) + ":" + value + "\r\n";
    };
    return line("IsScan", "1") + line("SSID", "bus-" + std::to_string(i)) + line("SafeType", safeType) +
           line("Encryprion", "aes") + line("Key", "k") + line("Strength", "70") + line("MaxBitRate", "54") +
           line("IsCnnted", "3") + line("IsSaved", "0") + (priLevel ? line("PriLevel", "2") : line("Priority", "4")) +
           line("HostIP", "192.168.1.2") + line("HostNetmask", "255.255.255.0") + line("HostGateway", "192.168.1.1") +
           line("WifiFreq", "2412") + line("WepIndex", "3");
}

} // namespace

TEST(AccessPointParser, RecordsUntilTheListEndsOrBreaks)
{
    std::vector<QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG> items(4);
    struct Case {
        std::string text;
        int capacity;
        int result;
        int count;
    } cases[] = {
        {"Enable:1\r\n", 4, 0, 0},
        {"Enable:1\r\n" + accessPoint(0) + accessPoint(1), 4, 0, 2},
        {"Enable:1\r\n" + accessPoint(0) + accessPoint(1) + accessPoint(2), 2, 0, 2},
        {"Enable:1\r\n" + accessPoint(0, "wpa2-psk") + accessPoint(1, "WPA3"), 4, kBadReply, 1},
        {"Enable:1\r\n" + accessPoint(0, "WPA3"), 4, kBadReply, 0},
        {"Enable:1\r\n" + accessPoint(0), 0, 0, 0},
        {accessPoint(0), 4, kBadReply, -1},
    };
    for (const Case& c : cases) {
        int count = -1;
        unsigned int enable = 9;
        EXPECT_EQ(c.result, CDevConfigEx::GetOneWifiApCfg(c.text.c_str(), c.capacity, &count, &enable, items.data()))
            << c.text;
        EXPECT_EQ(c.count, count) << c.text;
    }
    int count = 0;
    unsigned int enable = 0;
    const std::string text = "Enable:1\r\n" + accessPoint(0) + accessPoint(1, "OPEN", false);
    ASSERT_EQ(0, CDevConfigEx::GetOneWifiApCfg(text.c_str(), 4, &count, &enable, items.data()));
    EXPECT_EQ(1u, enable);
    EXPECT_STREQ("bus-1", items[1].szSSID);
    EXPECT_EQ(6, items[0].nSafeType);
    EXPECT_EQ(0, items[1].nSafeType);
    EXPECT_EQ(3, items[0].nEncryption);
    EXPECT_EQ(1, items[0].bIsConnected);
    EXPECT_EQ(2, items[0].nPriority);
    EXPECT_EQ(4, items[1].nPriority);
    EXPECT_EQ(3, items[0].byWepIndex);
    EXPECT_EQ(0, items[0].bDhcp);
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, CDevConfigEx::GetOneWifiApCfg(text.c_str(), 4, &count, &enable, nullptr));
}

TEST_F(TextGetters, AccessPointsIntoTheFixedOrTheCallersArray)
{
    ASSERT_NE(nullptr, device);
    std::string text = "Enable:1\r\n";
    for (int i = 0; i < 3; ++i) text += accessPoint(i);
    store.answerText("OnVehicle.Wifi.List", text);
    auto fixed = std::make_unique<QXDEV_VEHICLE_WIFI_AP_CFG>();
    EXPECT_EQ(0, get(71, 0, fixed.get(), sizeof *fixed));
    EXPECT_EQ(3, fixed->nCount);
    EXPECT_STREQ("bus-2", fixed->stuWifiAp[2].szSSID);

    std::vector<QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG> records(2);
    QXDEV_VEHICLE_WIFI_AP_CFG_EX callers{0, 0, 2, records.data(), {}};
    EXPECT_EQ(0, get(122, 0, &callers, sizeof callers));
    EXPECT_EQ(2, callers.nCount);
    EXPECT_STREQ("bus-1", records[1].szSSID);

    callers.pWifiAp = nullptr;
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, get(122, 0, &callers, sizeof callers));
}

TEST(MacFilterCopies, ListsFollowEachOtherByTheirOwnSizes)
{
    // The caller's version knows only the count of its first list (a list
    // of 8 bytes), so its second list starts 8 bytes after the first.
    auto from = std::make_unique<QXDEV_MACFILTER_CFG>();
    from->dwSize = sizeof *from;
    from->dwEnable = 1;
    from->stuBannedMac = {sizeof(MACFILTER_INFO), 2, {}};
    from->stuTrustMac = {sizeof(MACFILTER_INFO), 1, {}};
    strcpy(from->stuTrustMac.szMac[0], "00:11:22:33:44:55");
    const size_t first = offsetof(QXDEV_MACFILTER_CFG, stuBannedMac);
    std::vector<unsigned char> older(first + 8 + sizeof(MACFILTER_INFO));
    auto put = [&](size_t at, uint32_t value) { memcpy(&older[at], &value, 4); };
    put(0, static_cast<uint32_t>(older.size()));
    put(first, 8);
    put(first + 8, sizeof(MACFILTER_INFO));
    auto* to = reinterpret_cast<QXDEV_MACFILTER_CFG*>(older.data());
    InterfaceParamConvert(from.get(), to);
    EXPECT_EQ(1, to->dwEnable);
    EXPECT_EQ(2u, to->stuBannedMac.dwMacNum);
    const auto* second = reinterpret_cast<const MACFILTER_INFO*>(&older[first + 8]);
    EXPECT_EQ(1u, second->dwMacNum);
    EXPECT_STREQ("00:11:22:33:44:55", second->szMac[0]);

    // A pair list whose elements lack the address keeps only the MAC texts.
    auto pairs = std::make_unique<QXDEV_MACIPFILTER_CFG>();
    pairs->dwSize = sizeof *pairs;
    pairs->dwBannedMacIpNum = 1;
    pairs->stuBannedMacIp[511] = {sizeof(MACIP_INFO), "aa:bb", "10.0.0.1"};
    pairs->stuBannedMacIp[0].dwSize = sizeof(MACIP_INFO);
    pairs->dwTrustMacIpNum = 4;
    const size_t shortPair = offsetof(MACIP_INFO, szIp);
    std::vector<unsigned char> narrow(16 + 512 * shortPair + 4 + 512 * shortPair);
    auto putAt = [&](size_t at, uint32_t value) { memcpy(&narrow[at], &value, 4); };
    putAt(0, static_cast<uint32_t>(narrow.size()));
    putAt(16, static_cast<uint32_t>(shortPair));
    putAt(16 + 512 * shortPair + 4, static_cast<uint32_t>(shortPair));
    InterfaceParamConvert(pairs.get(), reinterpret_cast<QXDEV_MACIPFILTER_CFG*>(narrow.data()));
    uint32_t trusted = 0;
    memcpy(&trusted, &narrow[16 + 512 * shortPair], 4);
    EXPECT_EQ(4u, trusted);
    EXPECT_STREQ("aa:bb", reinterpret_cast<const char*>(&narrow[16 + 511 * shortPair + 4]));
}

TEST_F(TextGetters, MediaRepliesWithTheirRequiredKeys)
{
    ASSERT_NE(nullptr, device);
    store.answerText("Audio.Talkback.Cfg", "Compression:14\r\n");
    QXDEV_TALK_ENCODE_CFG talk{};
    EXPECT_EQ(kBadReply, serve([&] { return config.GetDevNewConfig_TalkEncode(login(), &talk, 3000); }));
    EXPECT_EQ(14, talk.nCompression);
    EXPECT_EQ(sizeof talk, talk.dwSize);

    store.answerText("VideoOut.General", "SupportItem:pal\r\nSupportItem:SECAM\r\nDefaultItem:0\r\n"
                                         "SupportResolution:33\r\nSupportResolution:4\r\nDefaultResolution:4\r\n");
    __DEV_VIDEOOUT_INFO out{};
    EXPECT_EQ(0, get(53, 0, &out, sizeof out));
    EXPECT_EQ(1u, out.dwVideoStandardMask);
    EXPECT_EQ((1u << 1) | (1u << 4), out.dwImageSizeMask);

    const std::string vehicle = "AutoBoot.Enable:3\r\nAutoBoot.Day:1\r\nAutoShutDown.Enable:0\r\nAutoShutDown.Day:2\r\n"
                                "AutoShutDown.DelayTime:30\r\nUpperSpeed.Enable:9\r\nEvent.NoDisk:";
    store.answerText("OnVehicle.General", vehicle + "Reboot\r\n");
    QXDEV_ABOUT_VEHICLE_CFG car{};
    EXPECT_EQ(0, get(66, 0, &car, sizeof car));
    EXPECT_EQ(1, car.bAutoBootEnable);
    EXPECT_EQ(2, car.bEventNoDisk);
    EXPECT_EQ(1, car.bUpperSpeedEnable);
    store.answerText("OnVehicle.General", vehicle + "Beep\r\n");
    EXPECT_EQ(kBadReply, get(66, 0, &car, sizeof car));
}

// A device's -1 ("none", "all") in an unsigned or narrower field keeps what
// atoi cast into the field gave: all ones, or the low byte; only a number
// past int's range is bounded, to what the field holds.
TEST_F(TextGetters, NumbersKeepTheirFieldsConversion)
{
    QXDEV_ABOUT_VEHICLE_CFG car{};
    ASSERT_EQ(0, mediareply::ReadVehicle("AutoBoot.Enable:1\r\nAutoBoot.Day:-1\r\nAutoShutDown.Enable:0\r\n"
                                         "AutoShutDown.Day:0\r\nAutoShutDown.DelayTime:4294967295\r\nEvent.NoDisk:Ignore\r\n"
                                         "UpperSpeed.Value:-1\r\nLowerSpeed.Value:99999999999\r\nLowerSpeed.Enable:256\r\n"
                                         "Wifi.Enable:-1\r\n",
                                         car));
    EXPECT_EQ(4294967295u, car.dwAutoBootTime);
    EXPECT_EQ(0u, car.dwAutoShutDownTime);
    EXPECT_EQ(4294967295u, car.dwShutDownDelayTime);
    EXPECT_EQ(4294967295u, car.dwUpperSpeedValue);
    EXPECT_EQ(4294967295u, car.dwLowerSpeedValue);
    EXPECT_EQ(0, car.bLowerSpeedEnable) << "256 in a byte";
    EXPECT_EQ(255, car.bWifiEnable) << "-1 in a byte";

    auto overlay = std::make_unique<QXDEV_ATM_OVERLAY_CONFIG_EX>();
    ASSERT_EQ(0, mediareply::ReadOverlayConfig("DataSource:Net\r\nProtocol:ATM1\r\nChnOverlayIDs:-1\r\n"
                                               "ChnOverlayIDs:0\r\nChnOverlayIDs:3000000000\r\nLocation:LeftTop\r\n"
                                               "LatchTime:-1\r\n",
                                               *overlay));
    ASSERT_EQ(3, overlay->nOverlayIdNum);
    EXPECT_EQ(4294967295u, overlay->dwOverlayIds[0]);
    EXPECT_EQ(0u, overlay->dwOverlayIds[1]);
    EXPECT_EQ(3000000000u, overlay->dwOverlayIds[2]);
    EXPECT_EQ(4294967295u, overlay->dwLatchTime);

    auto points = std::make_unique<_QXDEV_POINT_CFG>();
    ASSERT_EQ(0, mediareply::ReadPoints("ChnPresetNum:3\r\nChnIntellInfo:1&cam&2\r\nChnPresetInfo:1&-1\r\n"
                                        "ChnPresetInfo:1&256\r\nChnPresetInfo:1&300\r\n",
                                        *points));
    EXPECT_EQ(255, points->stuPointCfg[0].stuPoint[0].bPoint);
    EXPECT_EQ(0, points->stuPointCfg[0].stuPoint[1].bPoint);
    EXPECT_EQ(44, points->stuPointCfg[0].stuPoint[2].bPoint);

    // Resolution -1 is bit 31, as its unsigned remainder always made it.
    store.answerText("VideoOut.General", "DefaultItem:0\r\nSupportResolution:-1\r\nSupportResolution:33\r\n");
    __DEV_VIDEOOUT_INFO out{};
    EXPECT_EQ(0, get(53, 0, &out, sizeof out));
    EXPECT_EQ((1u << 31) | (1u << 1), out.dwImageSizeMask);
}

TEST_F(TextGetters, DecoderTourHoldsSixtyFourSources)
{
    ASSERT_NE(nullptr, device);
    std::string text = lines("IP:10.0.0.", 70) + "Port:37777\r\nPort:554\r\nUserName:admin\r\nPassWord:" +
                       std::string(40, 'p') + "\r\nPassWord:short\r\nDstPicType:second\r\nServiceType:AUTO\r\n";
    store.answerText("Decode.TourCfg", text);
    auto tour = std::make_unique<__DEV_DECODER_TOUR_CFG>();
    EXPECT_EQ(0, get(69, 20, tour.get(), sizeof *tour));
    EXPECT_EQ(64, tour->nCfgNum);
    EXPECT_STREQ("10.0.0.63", tour->stuCfg[63].szIP);
    EXPECT_EQ(554, tour->stuCfg[1].nPort);
    EXPECT_STREQ("admin", tour->stuCfg[0].szUserName);
    // A password too long for its field is left out, the next one kept.
    EXPECT_STREQ("", tour->stuCfg[0].szPassword);
    EXPECT_STREQ("short", tour->stuCfg[1].szPassword);
    EXPECT_EQ(1, tour->stuCfg[0].nPicType);
    EXPECT_EQ(255, tour->stuCfg[0].byServiceType);
}

TEST_F(TextGetters, PresetPointsAndTheOsdSwitch)
{
    ASSERT_NE(nullptr, device);
    store.answerText("Intelligent.General", "ChnPresetNum:2\r\nChnIntellInfo:1&&door&&3\r\nChnPresetInfo:1&&4\r\n"
                                            "ChnPresetInfo:0&&5\r\nChnIntellInfo:2&&yard&&1\r\nChnPresetInfo:7&&6\r\n"
                                            "ChnPresetInfo:1&&9\r\n");
    auto points = std::make_unique<_QXDEV_POINT_CFG>();
    EXPECT_EQ(0, get(54, 0, points.get(), sizeof *points));
    EXPECT_EQ(2, points->nSupportNum);
    EXPECT_STREQ("door", points->stuPointCfg[0].szIP);
    EXPECT_EQ(3, points->stuPointCfg[0].nValue);
    EXPECT_EQ(4, points->stuPointCfg[0].stuPoint[0].bPoint);
    EXPECT_EQ(0, points->stuPointCfg[0].stuPoint[1].bEnable);
    EXPECT_STREQ("yard", points->stuPointCfg[1].szIP);
    EXPECT_EQ(1, points->stuPointCfg[1].stuPoint[0].bEnable);
    EXPECT_EQ(9, points->stuPointCfg[1].stuPoint[1].bPoint);
    // Channel numbers past the int's range name no channel.
    store.answerText("Intelligent.General", "ChnPresetNum:0\r\nChnIntellInfo:4294967297&&high&&2\r\n"
                                            "ChnIntellInfo:-2147483648&&low&&1\r\n");
    points = std::make_unique<_QXDEV_POINT_CFG>();
    EXPECT_EQ(0, get(54, 0, points.get(), sizeof *points));
    for (const QX_POINT_CHANNEL& channel : points->stuPointCfg) EXPECT_STREQ("", channel.szIP);

    // The port is the one after the switch.
    store.answerText("Oem.VideoOverlay.General", "Port:1\r\nEnable:5\r\nPort:3\r\n");
    QXDEV_OSD_ENABLE_CFG osd{};
    EXPECT_EQ(0, get(56, 0, &osd, sizeof osd));
    EXPECT_EQ(1, osd.bEnable);
    EXPECT_EQ(3, osd.nPort);
    store.answerText("Oem.VideoOverlay.General", "Port:1\r\nEnable:0\r\n");
    EXPECT_EQ(kBadReply, get(56, 0, &osd, sizeof osd));
}
