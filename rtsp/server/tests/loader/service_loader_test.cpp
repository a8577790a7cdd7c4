/*
 * Exercises CRtspServiceLoader as a store of configuration items, then the places where those
 * items take effect. Values pass through untyped pointers, so the item id alone decides which type
 * the caller must supply; 0 means accepted and -1 refused. Each loader test builds its own loader,
 * so no setting carries over from one to the next. Later tests follow a stored value onward to
 * observers, the URL map, the host's frame event procedure and the session record. The URL map and
 * frame event tests call init_cfg before they use those paths. The final test stands apart and
 * checks equality of CMulticastConfig.
 */
#include "StreamApp/InterDefs.h"
#include "StreamApp/RtspServiceLoader.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Velkor::StreamApp;

namespace {
// Layout of the record behind RtspRuvConfigSendFrameEventProc. It crosses the interface as a bare
// pointer, so the order and types of the fields must agree with what the loader reads and writes.
struct SendFrameEventItem {
    int flags;
    SendFrameEventProc proc;
};

// Counts notifications. Observers are bound to the address of an instance, so it has to outlive
// their attachment; the tests detach before it goes out of scope.
struct ObserverCount {
    int calls = 0;
    void onEncrypt(const QXEncryptConfig&) { ++calls; }
    void onNrq(const Velkor::StreamRuv::NRQEncryptConfig&) { ++calls; }
};

// Does nothing; its address merely gives the procedure a value that can be compared after a round
// trip.
void onFrameEvent(int, void*, void*) {}
} // namespace

TEST(ServiceLoader, FreshRecordAnswersItsDefaults)
{
    CRtspServiceLoader loader;
    for (rtsp_ruv_config_t id : {RtspRuvConfigRtspAuthType, RtspRuvConfigRtspOverHttpAuthType, RtspRuvConfigOnvifAuthType}) {
        int value = 0;
        ASSERT_EQ(loader.getConfig(id, &value), 0);
        // setConfig refuses 4, as the next test shows, so reading it back means that no type has
        // been set yet.
        EXPECT_EQ(value, 4) << id;
    }
    int number = 0;
    loader.getConfig(RtspRuvConfigMaxConns, &number);
    EXPECT_EQ(number, -1);
    loader.getConfig(RtspRuvConfigStartChannel, &number);
    EXPECT_EQ(number, 0);
    // The output type changes with the item: int above, bool here, a single byte below. Each
    // variable starts at a value other than the expected one, so a call that writes nothing is
    // noticed.
    bool rtcp = false;
    loader.getConfig(RtspRuvConfigNeedRtcp, &rtcp);
    EXPECT_TRUE(rtcp);
    uint8_t support = 0;
    loader.getConfig(RtspRuvConfigTransportSupport, &support);
    EXPECT_EQ(support, 0xff);
    EXPECT_EQ(loader.getConfig(RtspRuvConfigMaxConns, nullptr), -1);
}

TEST(ServiceLoader, RejectsValuesAndItemsOutsideItsTable)
{
    CRtspServiceLoader loader;
    int value = 4;
    EXPECT_EQ(loader.setConfig(RtspRuvConfigRtspAuthType, &value), -1);
    value = -1;
    EXPECT_EQ(loader.setConfig(RtspRuvConfigRtspAuthType, &value), -1);
    value = 2;
    EXPECT_EQ(loader.setConfig(RtspRuvConfigUdpSendStrategy, &value), -1);
    SndBufLenConfig buf{1, 100};
    EXPECT_EQ(loader.setConfig(RtspRuvConfigSndBufLen, &buf), -1);
    buf = {0, 0};
    EXPECT_EQ(loader.setConfig(RtspRuvConfigSndBufLen, &buf), -1);
    EXPECT_EQ(loader.setConfig(RtspRuvConfigMaxConns, nullptr), -1);
    EXPECT_EQ(loader.setConfig(rtsp_ruv_config_t(3), &value), -1);
    EXPECT_EQ(loader.getConfig(rtsp_ruv_config_t(44), &value), -1);

    // Items a host may set but not read back, and the other way round.
    char out[256] = {};
    for (int id : {4, 7, 8, 18, 21, 29, 30, 34}) {
        EXPECT_EQ(loader.getConfig(rtsp_ruv_config_t(id), out), -1) << id;
    }
    UrlMapProc proc;
    EXPECT_EQ(loader.setConfig(RtspRuvConfigUrlMapProc, &proc), -1);
    EXPECT_EQ(loader.getConfig(RtspRuvConfigUrlMapProc, &proc), 0);

    // A refused value must leave the stored one alone: -1 was offered above, yet the item still
    // answers its default.
    int auth = 0;
    loader.getConfig(RtspRuvConfigRtspAuthType, &auth);
    EXPECT_EQ(auth, 4);
}

TEST(ServiceLoader, EncryptionObserversHearOnlyChanges)
{
    CRtspServiceLoader loader;
    ObserverCount count;
    Velkor::Infra::TFunction1<void, const QXEncryptConfig&> observer(&ObserverCount::onEncrypt, &count);
    ASSERT_GT(loader.attachConfig(RtspRuvConfigKOVREncrypt, &observer), 0);
    EXPECT_EQ(loader.attachConfig(RtspRuvConfigMaxConns, &observer), -1);

    QXEncryptConfig config;
    // The record is later compared with memcmp, which also sees padding and the bytes of psk
    // behind the terminator. Without the memset these would be indeterminate.
    memset(&config, 0, sizeof(config));
    config.encryptLevel = 1;
    strcpy(config.psk, "key");
    EXPECT_EQ(loader.setConfig(RtspRuvConfigKOVREncrypt, &config), 0);
    // Setting an identical record succeeds but is no change, so the count stays at 1.
    EXPECT_EQ(loader.setConfig(RtspRuvConfigKOVREncrypt, &config), 0);
    EXPECT_EQ(count.calls, 1);

    QXEncryptConfig back;
    ASSERT_EQ(loader.getConfig(RtspRuvConfigKOVREncrypt, &back), 0);
    EXPECT_EQ(memcmp(&back, &config, sizeof(config)), 0);

    EXPECT_EQ(loader.detachConfig(RtspRuvConfigKOVREncrypt, &observer), 0);
    // A real change, made after detaching: the count would become 2 if the observer were still
    // attached.
    config.encryptLevel = 2;
    loader.setConfig(RtspRuvConfigKOVREncrypt, &config);
    EXPECT_EQ(count.calls, 1);
}

// Hosts hand items 29 and 41 over as records of 100 and 276 bytes: every
// byte is taken and given back, and a change anywhere in them counts.
TEST(ServiceLoader, SendStrategyAndSecondEncryptionItemsTakeTheWholeHostRecord)
{
    CRtspServiceLoader loader;
    StreamSendStrategyItem strategy = {};
    // The five values differ from each other, so a copy shifted by a field would show up in the
    // type and size read back below.
    strategy.strategy = {3, 1, 200, 4096, 50};
    ASSERT_EQ(loader.setConfig(RtspRuvConfigStreamSendStrategy, &strategy), 0);
    EXPECT_EQ(loader.sessionConfigSnapshot().streamsendstrategy_cfg.type, 3);
    EXPECT_EQ(loader.sessionConfigSnapshot().streamsendstrategy_cfg.size, 4096);

    ObserverCount count;
    Velkor::Infra::TFunction1<void, const Velkor::StreamRuv::NRQEncryptConfig&> observer(&ObserverCount::onNrq, &count);
    ASSERT_GT(loader.attachConfig(RtspRuvConfigNRQEncrypt, &observer), 0);
    uint8_t host[276];
    for (size_t i = 0; i < sizeof host; ++i) {
        // Neighbouring bytes differ and the pattern repeats only after 256 bytes (1, 8, 15 and so
        // on, modulo 256), so a shifted or shortened copy fails the memcmp.
        host[i] = uint8_t(i * 7 + 1);
    }
    ASSERT_EQ(loader.setConfig(RtspRuvConfigNRQEncrypt, host), 0);
    // Only the last byte changes, from 0x86 to 0x79. A comparison that stopped at 275 bytes would
    // see the same record and leave the count at 1.
    host[275] ^= 0xFF;
    ASSERT_EQ(loader.setConfig(RtspRuvConfigNRQEncrypt, host), 0);
    EXPECT_EQ(count.calls, 2) << "the last byte of the host record is part of the item";
    uint8_t back[276] = {};
    ASSERT_EQ(loader.getConfig(RtspRuvConfigNRQEncrypt, back), 0);
    EXPECT_EQ(memcmp(back, host, sizeof host), 0);
    EXPECT_EQ(loader.detachConfig(RtspRuvConfigNRQEncrypt, &observer), 0);
}

TEST(ServiceLoader, SendFrameEventItemKeepsTheCallersOtherBits)
{
    CRtspServiceLoader loader;
    SendFrameEventItem in{2, SendFrameEventProc(&onFrameEvent)};
    ASSERT_EQ(loader.setConfig(RtspRuvConfigSendFrameEventProc, &in), 0);
    // getConfig merges into flags instead of overwriting them: 0xF0 from the caller and the stored
    // 2 give 0xF2. A caller must therefore initialise flags before asking.
    SendFrameEventItem out{0xF0, SendFrameEventProc()};
    ASSERT_EQ(loader.getConfig(RtspRuvConfigSendFrameEventProc, &out), 0);
    EXPECT_EQ(out.flags, 0xF2);
    EXPECT_TRUE(out.proc == in.proc);
}

TEST(ServiceLoader, UrlMapPrefersTheExternalMapAndFallsBackToTheFilter)
{
    CRtspServiceLoader loader;
    ASSERT_EQ(loader.init_cfg(), 0);
    UrlMapProc map;
    ASSERT_EQ(loader.getConfig(RtspRuvConfigUrlMapProc, &map), 0);
    ASSERT_FALSE(map.empty());
    // Ties the path /door to channel 5, subtype 1; the map then rewrites a URL with that path into
    // the realmonitor form.
    ASSERT_EQ(loader.addUrlAlias(5, 1, "/door", 0), 0);
    char out[128];
    EXPECT_STREQ(map("rtsp://h/door", out, sizeof(out)), "rtsp://h/cam/realmonitor?channel=5&subtype=1");

    struct External {
        static char* map(const char*, char* out, int len)
        {
            snprintf(out, size_t(len), "rtsp://ext/");
            return out;
        }
    };
    UrlMapProc external(&External::map);
    ASSERT_EQ(loader.setConfig(RtspRuvConfigExtUrlMapProc, &external), 0);
    // The same map object, fetched before the external map was set, now gives the external answer.
    // The choice is made at each call, so a host need not fetch the map again.
    EXPECT_STREQ(map("rtsp://h/door", out, sizeof(out)), "rtsp://ext/");
}

TEST(ServiceLoader, FrameEventsReachTheHostOnlyWhileEnabled)
{
    // Static because a member function of a local struct cannot use the automatic variables of the
    // enclosing function.
    static int calls = 0;
    struct Host {
        static void onEvent(int kind, void*, void*) { calls += kind == 2; }
    };
    CRtspServiceLoader loader;
    ASSERT_EQ(loader.init_cfg(), 0);
    SendFrameEventItem on{2, SendFrameEventProc(&Host::onEvent)};
    ASSERT_EQ(loader.setConfig(RtspRuvConfigSendFrameEventProc, &on), 0);
    // Session event 4 reaches the host as kind 2, the one kind that onEvent counts.
    loader.on_session_event(4, nullptr, 0);
    EXPECT_EQ(calls, 1);

    // An empty procedure keeps the previous one, bit 1 cleared disables.
    SendFrameEventItem off{1, SendFrameEventProc()};
    ASSERT_EQ(loader.setConfig(RtspRuvConfigSendFrameEventProc, &off), 0);
    loader.on_session_event(4, nullptr, 0);
    EXPECT_EQ(calls, 1);
    SendFrameEventItem out{0, SendFrameEventProc()};
    // The stored flags are now 1 while the procedure is still the first one, so delivery stopped
    // because of the flag and not because the procedure was lost.
    loader.getConfig(RtspRuvConfigSendFrameEventProc, &out);
    EXPECT_EQ(out.flags, 1);
    EXPECT_TRUE(out.proc == on.proc);
}

TEST(ServiceLoader, ConfigurationRecordsReachTheSessionRecord)
{
    using Velkor::Memory::TSharedPtr;
    CRtspServiceLoader loader;
    // The raw pointer serves only to fill in the derived type's field; the shared pointer then
    // owns the record, so the test must not delete it.
    auto* ntp = new CNtpConfig;
    ntp->timeZone = 20;
    loader.onConfigUpdate(sm_Ntp, TSharedPtr<IConfigItems>(ntp));
    EXPECT_EQ(loader.sessionConfigSnapshot().m_time_zone, 20);

    auto* encode = new CEncodeConfig;
    encode->svcEnable = true;
    loader.onConfigUpdate(sm_Encode, TSharedPtr<IConfigItems>(encode));
    EXPECT_TRUE(loader.sessionConfigSnapshot().svcEnable);

    // A record of another type than its name says is ignored.
    loader.onConfigUpdate(sm_Ntp, TSharedPtr<IConfigItems>(new CRtspConfig));
    // An empty pointer is ignored as well: the zone stays at the 20 from the first update.
    loader.onConfigUpdate(sm_Ntp, TSharedPtr<IConfigItems>());
    EXPECT_EQ(loader.sessionConfigSnapshot().m_time_zone, 20);
}

TEST(MulticastConfig, EqualityComparesEveryListEntryByEntry)
{
    CMulticastConfig a;
    CMulticastConfig::MulticastInfo entry;
    entry.enable = true;
    entry.multicastAddr = "239.1.1.1";
    entry.port = 40000;
    a.m_rtp_multicast = {entry};
    a.m_rtp_multicast_audio = {entry};
    a.m_ts_multicast = {entry};
    CMulticastConfig b = a;
    EXPECT_TRUE(a == b);
    b.m_ts_multicast[0].multicastAddr = "239.1.1.2";
    EXPECT_FALSE(a == b);
    // Restoring b before each change leaves a single difference, so each failed equality has one
    // possible cause.
    b = a;
    b.m_rtp_multicast_audio[0].ttl = 3;
    EXPECT_FALSE(a == b);
    b = a;
    // Here the lists differ in length, not in content: a has no entry to set against the added
    // one.
    b.m_udp_multicast.push_back(entry);
    EXPECT_FALSE(a == b);
}
