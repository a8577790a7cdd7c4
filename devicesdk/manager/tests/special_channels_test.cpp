// Picture-in-picture and logic-device channels of a device logged in over the
// stand-in device (its production definition asked over JSON-RPC), and the
// received-byte counts.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <set>
#include <utility>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "manager/SpecialChannels.h"
#include "qxdvr/dvrdevice/dvrdevice.h"

namespace {

// The ability record stays unknown after the login, so the channels' own
// ability read is what decides.
const char kNoFunctions[] = "";

// Set to zero before a case runs, then compared with 1 after two calls, which tells a stored
// answer from a second read.
std::atomic<int> g_abilityQueries{0};
// The word the next ability read hands out; a test sets it before making the call.
uint32_t g_word = 0;
// The word sits at bytes 184 to 187 of the record, hence the test for 188. A smaller buffer is
// left untouched and the read still reports success.
int abilityWithWord(afk_device_s*, char* record, int size, int)
{
    ++g_abilityQueries;
    if (size >= 188) memcpy(record + 184, &g_word, 4);
    return 0;
}
// The hex constant does not fit a positive int, so the cast makes it a negative error code.
int abilityRefused(afk_device_s*, char*, int, int) { return static_cast<int>(0x8000004f); }
QXCameraInfo camera(int channel, int channelType, int streamType)
{
    QXCameraInfo made;
    made.nChannel = channel;
    made.nChannelType = channelType;
    made.nStreamType = streamType;
    return made;
}
// One camera per outcome: channel 5 (type 3, stream 9) becomes a logic entry {4, 5}, channel 6
// (type 3, another stream) a picture-in-picture entry {3, 6}, and channel 7 (type 2) neither.
int threeCameras(afk_device_s*, std::list<QXCameraInfo>& cameras, int)
{
    cameras = {camera(5, 3, 9), camera(6, 3, 1), camera(7, 2, 9)};
    return 0;
}
int noCameras(afk_device_s*, std::list<QXCameraInfo>&, int) { return -1; }
int noDefinition(CManager&, afk_device_s*, DEF_PICINPIC_CHANNEL&, const char*, int) { return -1; }
// Succeeds with nothing in it, unlike noDefinition, which fails. The table's third and fourth rows
// differ in just this: after the empty answer camera 6 is taken, after the failure the channel
// count plus 31 is.
int emptyDefinition(CManager&, afk_device_s*, DEF_PICINPIC_CHANNEL& out, const char*, int)
{
    out = DEF_PICINPIC_CHANNEL{};
    return 0;
}

using Entries = std::set<std::pair<int, int>>;

// State and {kind, channel} entries the device now holds.
std::pair<int, Entries> specialChannels(afk_device_s* device)
{
    // Info type 80 reads the channel record back; a state of -1 means that nothing was stored.
    afk_special_channel record;
    device->get_info(device, 80, &record);
    Entries entries;
    // An entry packs the kind into its low 32 bits and the channel into its high 32, so
    // 0x2100000003 reads as {3, 33}. The shift is done unsigned so that no sign bit is dragged
    // down.
    for (int64_t e : record.vecEntries)
        entries.insert({static_cast<int>(e & 0xFFFFFFFF), static_cast<int>(static_cast<uint64_t>(e) >> 32)});
    // The set drops order and duplicates, so comparisons through it cannot notice an entry stored
    // twice.
    return {record.nChannel, entries};
}

} // namespace

// Runs the rows of a table, each on a new login, through GetPicInPicAblity and reads back what the
// device then holds. The word, the camera list and the definition are supplied by the functions
// above, so a row fixes all three inputs.
TEST(DevSdkSpecialChannels, AbilityWordDecidesTheChannels)
{
    const struct {
        uint32_t word;
        decltype(&threeCameras) cameras;
        decltype(&noDefinition) definition;
        int state; // -1: nothing stored
        bool countPlus31, logic5, picInPic6;
    } cases[] = {
        {0x01, &noCameras, &noDefinition, 1, true, false, false},       // bit 2 clear, another bit set
        {0x00, &threeCameras, &noDefinition, 1, false, true, false},    // word 0: only the logic cameras
        {0x04, &threeCameras, &emptyDefinition, 1, false, true, true},  // empty definition: the cameras
        {0x04, &threeCameras, &noDefinition, 1, true, true, false},     // failed definition
        {0x04, &noCameras, &noDefinition, -1, false, false, false},     // both reads failed: not stored
    };
    for (const auto& c : cases) {
        // The answers are kept on the device, so a login shared between rows would hand the second
        // row the first one's channels.
        mgrtest::LoggedIn d(kNoFunctions);
        ASSERT_NE(nullptr, d.device);
        SpecialChannelSources sources;
        sources.queryAbility = &abilityWithWord;
        sources.logicCameras = c.cameras;
        sources.definition = c.definition;
        d.manager.SetSpecialChannelSources(sources);
        g_word = c.word;
        g_abilityQueries = 0;
        // The call reports success in the last row too, where both reads fail and no channels are
        // stored.
        EXPECT_EQ(0, d.manager.GetPicInPicAblity(d.device, 1000)) << c.word;
        const auto got = specialChannels(d.device);
        EXPECT_EQ(c.state, got.first) << c.word;
        // The fallback channel is derived from the device's own count: with 4 channels it would be
        // entry {3, 35}.
        const int plus31 = d.device->channelcount(d.device) + 31;
        EXPECT_EQ(c.countPlus31, got.second.count({3, plus31}) == 1) << c.word;
        EXPECT_EQ(c.logic5, got.second.count({4, 5}) == 1) << c.word;
        EXPECT_EQ(c.picInPic6, got.second.count({3, 6}) == 1) << c.word;
        EXPECT_EQ(0u, got.second.count({4, 7}) + got.second.count({3, 7})); // first kind not 3
        // Starts at -1 so that a stored word of 0, as in the second row, differs from a read that
        // wrote nothing.
        int stored = -1;
        d.device->get_info(d.device, 37, &stored);
        EXPECT_EQ(static_cast<int>(c.word), stored);
        // Asked once: a second call finds the answer (or asks again when nothing was stored).
        EXPECT_EQ(0, d.manager.GetPicInPicAblity(d.device, 1000));
        // This holds for the last row as well: its channel state stays -1, yet the ability word
        // was stored and is not asked for again.
        EXPECT_EQ(1, g_abilityQueries.load());
    }

    // A refused ability read passes its own code through to the caller, while a null device gets
    // 0x80000004.
    mgrtest::LoggedIn d(kNoFunctions);
    SpecialChannelSources refusing;
    refusing.queryAbility = &abilityRefused;
    d.manager.SetSpecialChannelSources(refusing);
    EXPECT_EQ(static_cast<int>(0x8000004f), d.manager.GetPicInPicAblity(d.device, 1000));
    EXPECT_EQ(static_cast<int>(0x80000004), d.manager.GetPicInPicAblity(nullptr, 1000));
}

// Without a source of its own the ability record comes from the legacy
// function query 26, and its picture-in-picture word is stored.
TEST(DevSdkSpecialChannels, TheAbilityRecordIsAskedOfTheFunctionQuery)
{
    mgrtest::LoggedIn d(kNoFunctions);
    ASSERT_NE(nullptr, d.device);
    // Static because the lambda below captures nothing and still has to pass the type out.
    static std::atomic<int> askedType{-1};
    d.manager.ModuleHooks().GetDevFunctionInfo = [](long, int type, char* buffer, int size, int* length, int) {
        askedType = type;
        const uint32_t word = 0x01;
        if (size >= 188) memcpy(buffer + 184, &word, sizeof word);
        *length = size;
        return 0;
    };
    EXPECT_EQ(0, d.manager.GetPicInPicAblity(d.device, 1000));
    EXPECT_EQ(26, askedType.load());
    int stored = -1;
    d.device->get_info(d.device, 37, &stored);
    EXPECT_EQ(1, stored);
}

TEST(DevSdkSpecialChannels, DefinitionComesFromTheDevicesMagicBox)
{
    mgrtest::LoggedIn d(kNoFunctions);
    ASSERT_NE(nullptr, d.device);
    SpecialChannelSources sources;
    sources.queryAbility = &abilityWithWord;
    d.manager.SetSpecialChannelSources(sources);
    g_word = 0x04;
    // The call blocks until its requests are answered, so it runs on another thread while this one
    // plays the device. The requests have to be read in the order they are sent: instance,
    // definition, destroy.
    auto call = std::async(std::launch::async, [&] { return d.manager.GetPicInPicAblity(d.device, 5000); });
    const auto instance = d.fake.readJsonRequest();
    ASSERT_NE(std::string::npos, instance.json.find("\"magicBox.factory.instance\"")) << instance.json;
    // The 7 given here is the object id that the definition request must carry.
    d.fake.sendJsonReply(instance, "{ \"result\" : 7 }");
    const auto query = d.fake.readJsonRequest();
    DuzADE::Json::Value sent;
    ASSERT_TRUE(DuzADE::Json::ReadText(query.json.data(), query.json.size(), sent));
    EXPECT_EQ("magicBox.getProductDefinition", sent["method"].asString());
    EXPECT_EQ("PicInPicCom", sent["params"]["name"].asString());
    EXPECT_EQ(7, sent["object"].asInt());
    d.fake.sendJsonReply(query, "{ \"result\" : true, \"params\" : { \"definition\" : [ { \"Channel\" : 33 }, { \"Channel\" : 34 } ] } }");
    const auto destroy = d.fake.readJsonRequest();
    EXPECT_NE(std::string::npos, destroy.json.find("\"magicBox.destroy\"")) << destroy.json;
    EXPECT_EQ(0, call.get());
    // The whole set is compared, so the definition's channels must stand alone, with no fallback
    // or camera entry beside them.
    EXPECT_EQ((Entries{{3, 33}, {3, 34}}), specialChannels(d.device).second);
}

TEST(DevSdkSpecialChannels, PushBackTakesOneKindOnly)
{
    // Cameras 1 and 4 (type 3, stream 9) are the two logic entries, camera 2 (type 3, stream 0) is
    // the one picture-in-picture entry, and camera 3 fails on its type.
    const std::list<QXCameraInfo> cameras = {camera(1, 3, 9), camera(2, 3, 0), camera(3, 1, 9), camera(4, 3, 9)};
    afk_special_channel logic, picInPic, other;
    PushBackSpecailChannel(logic, cameras, AFK_CHANNEL_TYPE_LOGIC);
    PushBackSpecailChannel(picInPic, cameras, AFK_CHANNEL_TYPE_PICINPIC);
    PushBackSpecailChannel(other, cameras, static_cast<afk_channel_type>(5));
    EXPECT_EQ(1, logic.nChannel);
    EXPECT_EQ(2u, logic.vecEntries.size());
    EXPECT_EQ(1u, picInPic.vecEntries.size());
    // Kind 5 is neither of the two, so the record keeps its initial -1.
    EXPECT_EQ(-1, other.nChannel);
}

namespace {
// A negative live count stands for a handle that live play does not know, which sends the question
// on to playback.
int liveUnknown(long, long) { return -1; }
int playback77(long, long) { return 77; }
} // namespace

TEST(DevSdkSpecialChannels, ReceivedByteCounts)
{
    mgrtest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    // The login handle is the device's address as a number.
    const long handle = reinterpret_cast<long>(d.device);
    EXPECT_GE(d.manager.GetStatiscFlux(handle, 0), 0);
    SpecialChannelSources sources;
    sources.realPlayFlux = &liveUnknown;
    sources.playbackFlux = &playback77;
    d.manager.SetSpecialChannelSources(sources);
    EXPECT_EQ(77, d.manager.GetStatiscFlux(handle, 12345));
    // Eight past the address matches no logged-in device, so the handle is refused before either
    // source can answer 77.
    EXPECT_EQ(static_cast<int>(0x80000004), d.manager.GetStatiscFlux(handle + 8, 0));
}
