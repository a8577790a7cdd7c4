// Event-related configurations through the codec's entry points: remote
// events with the versioned handler, audio detection with the legacy one,
// the alarm bell, telephone notification and three capability replies.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/EventDeviceConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

const std::string kVersionedHandler =
    "{ \"AlarmOutEnable\" : false, \"BeepEnable\" : false, \"ExAlarmOutEnable\" : false, \"JpegSummary\" : \"\", "
    "\"LogEnable\" : false, \"MMSEnable\" : false, \"MailEnable\" : false, \"MessageEnable\" : false, "
    "\"PtzLinkEnable\" : false, \"RecordChannels\" : [ 2 ], \"RecordEnable\" : true, \"RecordLatch\" : 10, "
    "\"SnapshotEnable\" : false, \"SnapshotTitleEnable\" : false, \"TimeSection\" : " + codectest::zeroSectionRows() +
    ", \"TipEnable\" : false, \"VideoTitleEnable\" : false, \"VoiceEnable\" : false }";

std::vector<AV_CFG_RemoteEvent> remoteEvents(size_t count)
{
    std::vector<AV_CFG_RemoteEvent> events(count);
    for (auto& event : events) InitRemoteEvent(&event);
    return events;
}

TEST(RemoteEventCodec, RoundTripAndSensorWords)
{
    const std::string table = "[ { \"Code\" : \"AlarmLocal\", \"Device\" : \"A\", \"Enable\" : true, \"EventHandler\" : " +
                              kVersionedHandler + ", \"Index\" : 3, \"SensorType\" : \"NO\" }, { \"Code\" : \"\", "
                              "\"Device\" : \"B\", \"Enable\" : false, \"EventHandler\" : " + kVersionedHandler +
                              ", \"Index\" : 0, \"SensorType\" : \"NC\" } ]\n";
    auto events = remoteEvents(2);
    unsigned retLen = 0;
    const unsigned size = 2 * sizeof(AV_CFG_RemoteEvent);
    ASSERT_EQ(parse("RemoteEvent", reply(table), events.data(), size, &retLen), 1);
    EXPECT_EQ(retLen, size);
    EXPECT_EQ(events[0].nSensorType, 1);
    EXPECT_EQ(events[0].stuEventHandler.bRecordChannels[2], 1);
    EXPECT_EQ(pack("RemoteEvent", events.data(), size, 1 << 20), table);

    auto lower = remoteEvents(1);
    ASSERT_EQ(parse("RemoteEvent", reply("[{\"SensorType\":\"no\",\"Enable\":2}]"), lower.data(),
                    sizeof(AV_CFG_RemoteEvent)), 1);
    EXPECT_EQ(lower[0].bSensorType, 1);
    EXPECT_EQ(lower[0].nSensorType, 0);
    EXPECT_EQ(lower[0].bEnable, 2);
    EXPECT_NE(pack("RemoteEvent", lower.data(), sizeof(AV_CFG_RemoteEvent), 1 << 20).find("\"Enable\" : false"),
              std::string::npos);

    for (const char* refused : {"null", "{}"}) {
        retLen = 7;
        EXPECT_EQ(parse("RemoteEvent", reply(refused), lower.data(), sizeof(AV_CFG_RemoteEvent), &retLen), 0);
        EXPECT_EQ(retLen, 0u);
    }
}

TEST(RemoteEventCodec, CallerWithoutHandlerSize)
{
    // An older caller: its handler's size field is 0, so the handler is left
    // out both ways and nothing beyond the record's head is touched.
    auto event = std::make_unique<AV_CFG_RemoteEvent>();
    std::memset(static_cast<void*>(event.get()), 0x5A, sizeof *event);
    event->nStructSize = sizeof *event;
    event->stuEventHandler.nStructSize = 0;
    ASSERT_EQ(parse("RemoteEvent", reply("[{\"Device\":\"A\",\"EventHandler\":{\"RecordEnable\":true}}]"),
                    event.get(), sizeof *event), 1);
    EXPECT_STREQ(event->szDeviceID, "A");
    EXPECT_EQ(event->stuEventHandler.bRecordEnable, 0x5A5A5A5A);
    const std::string packed = pack("RemoteEvent", event.get(), sizeof *event, 1 << 20);
    EXPECT_TRUE(codectest::jqAccepts(packed));
    EXPECT_NE(packed.find("\"RecordEnable\" : false"), std::string::npos);
}

TEST(AudioDetectCodec, RoundTripCountsAndTypes)
{
    const std::string handler = "{ \"AlarmOutEnable\" : true, \"RecordChannels\" : [ 0, 3 ], \"RecordEnable\" : "
                                "true, \"TimeSection\" : " + codectest::zeroSectionRows() + " }";
    const std::string one = "{ \"AnomalyDetect\" : true, \"AnomalySensitive\" : 50, \"Enable\" : true, "
                            "\"EventHandler\" : " + handler + ", \"MaxVolume\" : 90, \"MinVolume\" : 10, "
                            "\"MutationDetect\" : false, \"MutationThreold\" : 30 }";
    constexpr unsigned S = sizeof(tagCFG_AUDIO_DETECT_INFO);
    std::vector<tagCFG_AUDIO_DETECT_INFO> records(5);
    unsigned retLen = 0;
    ASSERT_EQ(parse("AudioDetect", reply("[" + one + ", " + one + ", " + one + "]"), records.data(), 5 * S, &retLen), 1);
    EXPECT_EQ(retLen, 5 * S);
    EXPECT_EQ(records[2].nMaxVolume, 90);
    EXPECT_EQ(records[3].nMaxVolume, 0);
    EXPECT_EQ(pack("AudioDetect", records.data(), S + S / 2, 1 << 20), one + "\n");
    EXPECT_EQ(pack("AudioDetect", records.data(), 2 * S, 1 << 20), "[ " + one + ", " + one + " ]\n");

    records[0].nMinVolume = 7;
    ASSERT_EQ(parse("AudioDetect", reply("{\"MinVolume\":\"12\",\"MaxVolume\":1.5,\"Enable\":1}"), records.data(), S,
                    &retLen), 1);
    EXPECT_EQ(retLen, S);
    EXPECT_EQ(records[0].nMinVolume, 7);
    EXPECT_EQ(records[0].nMaxVolume, 90);
    EXPECT_EQ(records[0].bEnable, 1);
    EXPECT_EQ(parse("AudioDetect", reply("null"), records.data(), S), 0);
    EXPECT_EQ(parse("AudioDetect", reply("5"), records.data(), S, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
}

TEST(SmallEventConfigs, AlarmBellAndPhoneNotify)
{
    tagCFG_ALARMBELL_SETTING bell{};
    ASSERT_EQ(parse("AlarmBell", reply("{ \"Delay\" : 30 }"), &bell, sizeof bell), 1);
    EXPECT_EQ(pack("AlarmBell", &bell, sizeof bell), "{ \"Delay\" : 30 }\n");
    EXPECT_EQ(pack("AlarmBell", &bell, 8), "<failed>");
    EXPECT_EQ(parse("AlarmBell", reply("null"), &bell, sizeof bell), 0);

    tagCFG_PHONE_EVENT_NOTIFY_SETTING notify{};
    const char table[] = "{ \"Contacts\" : [ \"13800000000\", \"110\" ], \"Enable\" : true }\n";
    ASSERT_EQ(parse("PhoneEventNotify", reply(table), &notify, sizeof notify), 1);
    EXPECT_EQ(pack("PhoneEventNotify", &notify, sizeof notify), table);
    std::string many = "{\"Contacts\":[";
    for (int i = 0; i < 150; ++i) many += std::string(i ? "," : "") + "\"" + std::to_string(i) + "\"";
    ASSERT_EQ(parse("PhoneEventNotify", reply(many + "]}"), &notify, sizeof notify), 1);
    EXPECT_EQ(notify.nContactsNum, 100);
    notify.nContactsNum = 0;
    notify.bEnable = 0;
    EXPECT_EQ(pack("PhoneEventNotify", &notify, sizeof notify), "{ \"Contacts\" : [  ], \"Enable\" : false }\n");
}

TEST(EventCapsReplies, RangesStatusAndNetTypes)
{
    tagCFG_EVENTMANAGER_CAPS caps{};
    ASSERT_EQ(parse("eventManager.getCaps",
                    "{\"result\":true,\"params\":{\"caps\":{\"RecordEnable\":true,\"RecordLatch\":[10,600],"
                    "\"LogEnable\":null}}}", &caps, sizeof caps), 1);
    EXPECT_EQ(caps.bRecordEnable, 1);
    EXPECT_EQ(caps.stuRecordLatch.nMax, 600);
    EXPECT_EQ(caps.stuDejitterRange.bSupport, 0);
    EXPECT_EQ(caps.stuDejitterRange.nMin, 1);
    EXPECT_EQ(caps.stuDejitterRange.nMax, 300);

    auto status = std::make_unique<tagCFG_TRAFFICSNAP_DEVSTATUS_LIST>();
    std::string entries = "[";
    for (int i = 0; i < 20; ++i) entries += std::string(i ? "," : "") + "{\"LightState\":258,\"Type\":\"radar\"}";
    unsigned retLen = 0;
    ASSERT_EQ(parse("trafficSnap.getDeviceStatus", "{\"result\":true,\"params\":{\"status\":" + entries + "]}}",
                    status.get(), sizeof *status, &retLen), 1);
    EXPECT_EQ(status->nDevNum, 16);
    EXPECT_EQ(status->stuDevStatus[15].byLightState, 2);
    EXPECT_EQ(retLen, sizeof *status);

    tagCFG_NETAPP_ACCESS_CAPS net{};
    ASSERT_EQ(parse("netApp.getCaps",
                    "{\"result\":true,\"params\":{\"caps\":{\"NetAccessPriority\":{\"NetCardCount\":2,"
                    "\"NetTypes\":[null,\"Eth\",null,\"3G\"]}}}}", &net, sizeof net), 1);
    EXPECT_EQ(net.nNetTypeNum, 2);
    EXPECT_STREQ(net.szNetTypes[1], "3G");
    std::string ten = "[";
    for (int i = 0; i < 10; ++i) ten += std::string(i ? "," : "") + "\"t" + std::to_string(i) + "\"";
    ASSERT_EQ(parse("netApp.getCaps", "{\"result\":true,\"params\":{\"caps\":{\"NetAccessPriority\":{\"NetTypes\":" +
                                          ten + "]}}}}", &net, sizeof net), 1);
    EXPECT_EQ(net.nNetTypeNum, 8);
}

} // namespace
