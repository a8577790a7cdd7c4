// Binary configuration records one per channel, read and written through
// the legacy configuration module over a stand-in that keeps its blocks.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeLegacyConfig.h"
#include "newconfig/DevNewConfig.h"

namespace {

const int kCommand = 126;
// Bytes per record. A block's length divided by this gives its record count, so 16 records make a
// block of 128 bytes.
const int kRecord = 8;

// Members are built in the order they are declared, so the fake and the manager must stay above
// the device that logs in through them. The destructor's body runs before any member goes, so the
// manager is shut down while the fake still exists.
struct TransportRecordDevice {
    // The login handle is the device pointer itself, converted to an integer.
    TransportRecordDevice() : device(cfgtest::loginWithChannels(manager, fake, 4)), login(reinterpret_cast<long>(device)) {}
    ~TransportRecordDevice() { manager.Uninit(); }

    devsdktest::FakeDevice fake;
    devsdktest::CoreManager manager;
    afk_device_s* device;
    long login;
    CDevNewConfig module{&manager};
    cfgtest::LegacyBlockStore store;
};

} // namespace

// The fake device has 4 channels while the caller offers room for 32. Blocks of 16 or 4 records
// are taken; 5 and 17 match neither number and are refused.
TEST(DevNewConfigRecordTransport, SixteenRecordsOrTheDevicesOwnCount)
{
    TransportRecordDevice d;
    ASSERT_NE(nullptr, d.device);
    struct Case {
        int records; // in the device's block
        int result, count;
    } cases[] = {{16, 0, 16}, {4, 0, 4}, {5, static_cast<int>(0x80000015), 0}, {17, static_cast<int>(0x80000015), 0}};
    for (const Case& c : cases) {
        d.store.put(kCommand, std::string(static_cast<size_t>(c.records * kRecord), 'r'));
        std::vector<char> records(32 * kRecord, 'x');
        // Starting from -1 proves that a refused read sets the count to 0 and does not just leave
        // it alone.
        int count = -1;
        const int channels = 32;
        EXPECT_EQ(c.result, d.store.serve(d.fake, [&] {
            return d.module.GetConfigInfo_Bin(d.login, kCommand, records.data(), kRecord, channels, count, 3000);
        })) << c.records;
        EXPECT_EQ(c.count, count) << c.records;
    }

    // Fewer records than max(16, channels) are refused before asking.
    const int reads = d.store.reads();
    std::vector<char> eight(8 * kRecord);
    int count = -1;
    // Eight is below the minimum of 16 and is refused, with or without a buffer. Zero channels
    // succeeds with the same small buffer, as there is nothing to read.
    const int few = 8, none = 0;
    EXPECT_EQ(static_cast<int>(0x80000007),
              d.module.GetConfigInfo_Bin(d.login, kCommand, eight.data(), kRecord, few, count, 300));
    EXPECT_EQ(0, d.module.GetConfigInfo_Bin(d.login, kCommand, eight.data(), kRecord, none, count, 300));
    EXPECT_EQ(static_cast<int>(0x80000007),
              d.module.GetConfigInfo_Bin(d.login, kCommand, nullptr, kRecord, few, count, 300));
    // An unchanged read count shows that none of the three calls reached the device.
    EXPECT_EQ(reads, d.store.reads());
}

TEST(DevNewConfigRecordTransport, WriteHandsTheWholeBlock)
{
    TransportRecordDevice d;
    ASSERT_NE(nullptr, d.device);
    std::vector<char> records(4 * kRecord, 'w');
    const int four = 4, negative = -1;
    EXPECT_GE(d.store.serve(d.fake, [&] {
        return d.module.SetConfigInfo_Bin(d.login, kCommand, records.data(), kRecord, four, 3000);
    }), 0);
    ASSERT_EQ(1u, d.store.writes().size());
    EXPECT_EQ(kCommand, d.store.writes()[0].type);
    // Four records of 8 bytes arrive as a single block of 32 bytes.
    EXPECT_EQ(std::string(32, 'w'), d.store.writes()[0].block);
    EXPECT_EQ(static_cast<int>(0x80000007),
              d.module.SetConfigInfo_Bin(d.login, kCommand, records.data(), kRecord, negative, 300));
    // The block would be 4 * 0x40000000 = 2^32 bytes, a product that wraps to 0 in 32 bits and
    // would then look small.
    EXPECT_EQ(static_cast<int>(0x80000007),
              d.module.SetConfigInfo_Bin(d.login, kCommand, records.data(), 0x40000000, four, 300))
        << "a block past the legacy length";
    EXPECT_EQ(static_cast<int>(0x80000004), d.module.SetConfigInfo_Bin(0, kCommand, records.data(), kRecord, four, 300));
}
