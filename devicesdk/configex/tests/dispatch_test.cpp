// The newer configuration commands' dispatch: buffer, channel and handle
// checks, and each rule's calls and copies around getters the test puts in.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ManagerTestSupport.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigStructures.h"
#include "devicesdk/SdkCodes.h"

namespace {


// The getters' calls: (channel, count) in order.
std::vector<std::pair<int, int>> g_calls;

// Marks each structure it fills with its channel (or index) + 1.
template <size_t Size>
int marking(CDevConfigEx&, afk_device_s*, int channel, void* out, int count, unsigned int, int)
{
    // Only the first byte of each structure is written, Size bytes apart. With channel -1 and a
    // count of 3, the bytes at 0, Size and 2 * Size become 1, 2 and 3; with channel 1 and a count
    // of 1, the first becomes 2. A copied entry thus tells where it came from.
    g_calls.emplace_back(channel, count);
    for (int i = 0; i < count; ++i) static_cast<unsigned char*>(out)[static_cast<size_t>(i) * Size] =
        static_cast<unsigned char>((channel < 0 ? i : channel) + 1);
    return 0;
}

int failing(CDevConfigEx&, afk_device_s*, int channel, void*, int count, unsigned int, int)
{
    // The call is noted but the output is left alone, so whatever the caller finds there after a
    // failure comes from the dispatch itself.
    g_calls.emplace_back(channel, count);
    return static_cast<int>(0x80000002);
}

struct Dispatch : ::testing::Test {
    Dispatch()
    {
        // Three inputs are fewer than the sixteen the getter is asked for, which lets the alarm
        // input test tell the two numbers apart.
        device.alarminputcount = [](afk_device_s*) { return 3; };
        manager.AddDevice(&device);
        // The list is global and outlives the fixture, so calls from the test before have to be
        // cleared.
        g_calls.clear();
    }
    int get(unsigned int command, int channel, void* out, unsigned int size)
    {
        // Not 0 to begin with, so a test that expects 0 after a refusal shows that the dispatch
        // wrote it.
        returned = 12345;
        return config.GetDevNewConfig(reinterpret_cast<long>(&device), command, channel, out, size, &returned, 100);
    }
    mgrtest::DeviceDouble device;
    devsdktest::CoreManager manager;
    CDevConfigEx config{&manager};
    unsigned int returned = 0;
};

} // namespace

TEST_F(Dispatch, ChecksComeBeforeAnyGetter)
{
    std::vector<char> buffer(20000);
    unsigned int count = 0;
    // Channel -1 stands for all entries in commands that allow it, so the lower bound is tried
    // with -2.
    struct Case {
        unsigned int command;
        int channel;
        int result;
    } cases[] = {
        {37, 20, static_cast<int>(CLIENT_ERR_INVALID_PARAM)},           // channels from 16 only for a few commands
        {69, 20, static_cast<int>(0x90000002)}, // one of them: its getter asks the double, which refuses
        {37, -2, static_cast<int>(CLIENT_ERR_INVALID_PARAM)},
        {77, 0, static_cast<int>(CLIENT_ERR_INVALID_PARAM)},            // not a command of this table
        {130, 0, static_cast<int>(CLIENT_ERR_INVALID_PARAM)},
        {45, 0, static_cast<int>(CLIENT_ERR_INVALID_PARAM)},
        {121, 0, static_cast<int>(CLIENT_ERR_NOT_SUPPORTED)},  // no matrix family installed to read the split tour
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, get(c.command, c.channel, buffer.data(), 20000)) << c.command;
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, config.GetDevNewConfig(reinterpret_cast<long>(&device), 37, 0, nullptr, 10, &count, 100));
    // 12345 is not a device the manager knows, so the handle is refused although the command and
    // channel are in range and a buffer is given.
    EXPECT_EQ(static_cast<int>(0x80000004),
              config.GetDevNewConfig(12345, 37, 0, buffer.data(), 20000, &count, 100));
}

TEST_F(Dispatch, AlarmInputsOneOrAllOfThem)
{
    const size_t size = sizeof(QX_ALARMIN_CFG_EX);
    // Both of the command's getters are replaced, so the test sees the call whichever one the
    // dispatch picks.
    config.ReplaceNewConfigGetters(57, marking<sizeof(QX_ALARMIN_CFG_EX)>, marking<sizeof(QX_ALARMIN_CFG_EX)>);
    std::vector<unsigned char> buffer(3 * size);
    EXPECT_EQ(0, get(57, -1, buffer.data(), static_cast<unsigned int>(buffer.size())));
    // All sixteen read into the work array, the device's three handed out.
    ASSERT_EQ(1u, g_calls.size());
    EXPECT_EQ(std::make_pair(-1, 16), g_calls[0]);
    EXPECT_EQ(3 * size, returned);
    // The getter marked entries by index, so the third, at twice the size, carries 3.
    EXPECT_EQ(3, buffer[2 * size]);

    EXPECT_EQ(0, get(57, 1, buffer.data(), static_cast<unsigned int>(size)));
    EXPECT_EQ(std::make_pair(1, 1), g_calls[1]);
    EXPECT_EQ(size, returned);
    EXPECT_EQ(2, buffer[0]);

    // Inputs run from 0 to 2, so 3 is the first channel refused. Next, room for two entries is too
    // little for all three. Neither call reaches a getter, which is why the list stays at two.
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, get(57, 3, buffer.data(), static_cast<unsigned int>(buffer.size())));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, get(57, -1, buffer.data(), static_cast<unsigned int>(2 * size)));
    EXPECT_EQ(2u, g_calls.size());
    EXPECT_EQ(0u, returned);
}

TEST_F(Dispatch, StaticDetectionInTheCurrentOrOlderLayout)
{
    const size_t current = sizeof(QX_STATIC_DETECT_CFG_EX), older = kStaticDetectOlderSize;
    config.ReplaceNewConfigGetters(72, marking<sizeof(QX_STATIC_DETECT_CFG_EX)>,
                                   marking<sizeof(QX_STATIC_DETECT_CFG_EX)>);
    std::vector<unsigned char> buffer(4 * current);
    // Room for the current layout gets that one; less, but enough for the older, gets the older,
    // so older + 10 bytes return just older. One byte under that is refused. For channel -1 the
    // same limits apply times four, and channel 4 is one past the last.
    struct Case {
        int channel;
        size_t size;
        int result;
        size_t returned;
    } cases[] = {
        {1, current, 0, current},
        {1, older + 10, 0, older},
        {1, older - 1, static_cast<int>(CLIENT_ERR_INVALID_PARAM), 0},
        {-1, 4 * current, 0, 4 * current},
        {-1, 4 * older, 0, 4 * older},
        {-1, 4 * older - 1, static_cast<int>(CLIENT_ERR_INVALID_PARAM), 0},
        {4, current, static_cast<int>(CLIENT_ERR_INVALID_PARAM), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, get(72, c.channel, buffer.data(), static_cast<unsigned int>(c.size))) << c.size;
        EXPECT_EQ(c.returned, returned) << c.size;
        // Older entries lie one after another, each cut from its channel's.
        if (c.returned == 4 * older) {
            // The fourth entry carries 4 and must start at three times the older size; entries
            // still spaced by the current size would leave something else here.
            EXPECT_EQ(4, buffer[3 * older]);
        }
    }
}

TEST_F(Dispatch, TrafficEntriesAsManyAsFitAndTheDeviceReports)
{
    // The first byte of this getter's output is the number of entries the device reports, five
    // here, which is more than the test's smaller buffer can take.
    auto fiveEntries = [](CDevConfigEx&, afk_device_s*, int, void* out, int, unsigned int, int) {
        static_cast<unsigned char*>(out)[0] = 5;
        return 0;
    };
    config.ReplaceNewConfigGetters(93, marking<96>, fiveEntries);
    std::vector<unsigned char> buffer(5 * 96);
    // 144 bytes are one entry and a half, and the size has to be a whole number of entries. 0 is
    // refused too, and both before any getter runs.
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, get(93, 0, buffer.data(), 96 + 48));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, get(93, 0, buffer.data(), 0));
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(0, get(93, 0, buffer.data(), 2 * 96));
    // Two of the five entries fit, so the getter runs once for entry 0 and once for entry 1. The
    // second lies at byte 96 and is marked 2.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}), g_calls);
    EXPECT_EQ(2u * 96, returned);
    EXPECT_EQ(2, buffer[96]);
}

TEST_F(Dispatch, VersionedCommandsAreCheckedThenNotSupported)
{
    // The first word is the structure's own size, 32 bytes for eight words; the sevens would show
    // any write into the rest.
    uint32_t buffer[8] = {32, 7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(CLIENT_ERR_NOT_SUPPORTED, get(115, 0, buffer, 32));
    EXPECT_EQ(7u, buffer[1]); // the caller's buffer is left as it was
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, get(116, 0, buffer, 16 * 2 + 4));
    // The buffer's size is right again, so the member of 0 is what gets refused. The decoder
    // addresses are more lenient and take a 0 when the buffer fits exactly.
    buffer[0] = 0;
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, get(115, 0, buffer, 32));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, get(115, 0, buffer, 2)); // too short to hold its size member
}

TEST_F(Dispatch, DecoderAddressesByTheCallersSizeMember)
{
    auto fill = [](CDevConfigEx&, afk_device_s*, int, void* out, int, unsigned int, int) {
        auto* url = static_cast<__QXDEV_DECODER_URL_CFG*>(out);
        strcpy(url->szMainStreamUrl, "rtsp://main");
        strcpy(url->szExtraStreamUrl, "rtsp://extra");
        return 0;
    };
    config.ReplaceNewConfigGetters(120, fill, nullptr);
    const unsigned int size = sizeof(__QXDEV_DECODER_URL_CFG);
    // The extra 100 bytes allow size members that are larger than the structure yet still within
    // the buffer.
    std::vector<unsigned char> buffer(size + 100);
    auto url = [&] { return reinterpret_cast<__QXDEV_DECODER_URL_CFG*>(buffer.data()); };
    // A size member that is set has to lie between the structure's size and the buffer's. So size
    // - 1 is too small, size + 101 runs one byte past the buffer, and size + 100 just fits.
    struct Case {
        uint32_t member;
        unsigned int bufferSize;
        int result;
    } cases[] = {
        {0, size + 100, static_cast<int>(CLIENT_ERR_INVALID_PARAM)}, // an unset size member only with the exact buffer
        {0, size, 0},
        {size - 1, size + 100, static_cast<int>(CLIENT_ERR_INVALID_PARAM)},
        {size + 101, size + 100, static_cast<int>(CLIENT_ERR_INVALID_PARAM)},
        {size + 100, size + 100, 0},
        {size, size - 1, static_cast<int>(CLIENT_ERR_INVALID_PARAM)},
    };
    for (const Case& c : cases) {
        // Cleared in every round so that an address left by an earlier one cannot satisfy the
        // check; the size member has to be set after this.
        std::fill(buffer.begin(), buffer.end(), 0);
        url()->dwSize = c.member;
        // Channel 20 is accepted here, so this command is among the few that take channels from 16
        // on.
        EXPECT_EQ(c.result, get(120, 20, buffer.data(), c.bufferSize)) << c.member << " " << c.bufferSize;
        if (c.result == 0) {
            EXPECT_STREQ("rtsp://extra", url()->szExtraStreamUrl);
            // Compared with the member as it stands after the call rather than with c.member,
            // which is 0 in one of the accepted cases.
            EXPECT_EQ(url()->dwSize, returned);
        }
    }
}

TEST_F(Dispatch, FailuresReportNothingExceptWhereTheCopyComesFirst)
{
    config.ReplaceNewConfigGetters(62, failing, nullptr);
    config.ReplaceNewConfigGetters(49, failing, nullptr);
    std::vector<unsigned char> buffer(sizeof(QX_DISK_ALARM_CFG_EX));
    EXPECT_EQ(static_cast<int>(0x80000002), get(62, 0, buffer.data(), static_cast<unsigned int>(buffer.size())));
    EXPECT_EQ(0u, returned);
    // Set to 99 so that the 0 found afterwards must have been copied in. For this command the copy
    // and its size come even with a failure, so callers have to go by the result alone.
    int rate = 99;
    EXPECT_EQ(static_cast<int>(0x80000002), get(49, 0, &rate, sizeof rate));
    EXPECT_EQ(sizeof rate, returned);
    EXPECT_EQ(0, rate);
}

TEST_F(Dispatch, OlderLayoutsAreConvertedMemberByMember)
{
    config.ReplaceNewConfigGetters(91, [](CDevConfigEx&, afk_device_s*, int, void* out, int, unsigned int, int) {
        auto* net = static_cast<NET_CFG_EX*>(out);
        strcpy(net->sDevName, "recorder");
        net->dwEthernetNum = 2;
        // The second card is filled rather than the first, so a wrong distance between cards in
        // either layout would show.
        strcpy(net->stEtherNet[1].sGatewayIP, "10.0.0.1");
        net->stEtherNet[1].bValid = 3;
        net->stEtherNet[1].bMode = 2;
        // The older layout keeps 15 characters and the closing zero, so these 21 are cut to
        // "eth1-with-a-lon".
        strcpy(net->stEtherNet[1].szEthernetName, "eth1-with-a-long-name");
        net->reserved1[kNetHostMembers - 1] = 0x5A; // the last host member's last byte
        return 0;
    }, nullptr);
    // make_unique zeroes the structure, size member included, so the 3040 found in dwSize below
    // was written by the call.
    auto older = std::make_unique<QXDEV_NET_CFG_MULTI_ETH>();
    EXPECT_EQ(0, get(91, 0, older.get(), sizeof *older));
    EXPECT_EQ(3040u, returned);
    EXPECT_EQ(3040u, older->dwSize);
    EXPECT_STREQ("recorder", older->sDevName);
    EXPECT_EQ(2u, older->dwEthernetNum);
    EXPECT_STREQ("10.0.0.1", older->stEtherNet[1].sGatewayIP);
    // The valid mark moves to the third flag byte. It was set to 3 rather than 1 so that its
    // value, not just its truth, is checked.
    EXPECT_EQ(3, older->stEtherNet[1].byFlags[2]);
    EXPECT_EQ(2, older->stEtherNet[1].bMode);
    EXPECT_STREQ("eth1-with-a-lon", older->stEtherNet[1].szEthernetName);
    EXPECT_EQ(0x5A, older->byHostMembers[kNetHostMembers - 1]);

    config.ReplaceNewConfigGetters(68, [](CDevConfigEx&, afk_device_s*, int, void* out, int, unsigned int, int) {
        auto* overlay = static_cast<QXDEV_ATM_OVERLAY_CONFIG_EX*>(out);
        overlay->dwDataSource = 2;
        overlay->dwChannelMask[0] = 0x11;
        // The older layout has a single mask word, so this second one is dropped and 0x11 alone
        // comes through.
        overlay->dwChannelMask[1] = 0x22;
        // 40 identifiers are more than the older layout's 32, so the count is cut as well. Index
        // 31 is the last one copied and index 32 the first left out.
        overlay->nOverlayIdNum = 40;
        overlay->dwOverlayIds[31] = 31;
        overlay->dwOverlayIds[32] = 32;
        overlay->dwLatchTime = 9;
        return 0;
    }, nullptr);
    QXDEV_ATM_OVERLAY_CONFIG overlay{};
    EXPECT_EQ(0, get(68, 0, &overlay, sizeof overlay));
    EXPECT_EQ(sizeof overlay, returned);
    EXPECT_EQ(2u, overlay.dwDataSource);
    EXPECT_EQ(0x11u, overlay.dwChannelMask);
    EXPECT_EQ(32, overlay.nOverlayIdNum);
    EXPECT_EQ(31u, overlay.dwOverlayIds[31]);
    EXPECT_EQ(9u, overlay.dwLatchTime);
}
