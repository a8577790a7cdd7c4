// The radiometry exports: pictures decoded through the C interface (the
// record's own checks, sizes from the camera's metadata, the data length as
// the end of decoding, the outputs in any combination), the login and
// handle refusals with the use count given back, and a subscription, a
// fetch and a decoded push against the scripted device.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkTestCodes.h"

using apitest::hex;

namespace radiometrytest {

using sdktest::kWait;
const unsigned short kUntouchedCount = 0xBEEF;
const float kUntouchedTemperature = -999.0f;
// 1400 / ln(30000 / 2000 + 1) - 273, by python3's math.
const double kTemperatureOf2000 = 231.94326431113723;

using apitest::useCount;

tagNET_RADIOMETRY_DATA picture(int height, int width, std::string& bytes, uint32_t length)
{
    tagNET_RADIOMETRY_DATA data{};
    data.stMetaData.nHeight = height;
    data.stMetaData.nWidth = width;
    data.stMetaData.nUnzipParamR = 30000;
    data.stMetaData.nUnzipParamB = 1400000;
    data.stMetaData.nUnzipParamF = 1000;
    data.pbDataBuf = bytes.empty() ? nullptr : reinterpret_cast<unsigned char*>(&bytes[0]);
    data.dwBufSize = length;
    return data;
}

struct ParseRow {
    const char* name;
    int height, width;
    std::string bytes;
    uint32_t length;
    bool counts, temperatures; // which outputs are given
    BOOL result;
    unsigned int lastError;             // 1: untouched
    std::vector<unsigned short> values; // the count buffer afterwards
};

// Each decoded picture gets a count buffer of its pixels and one element
// more, which must stay as it was.
const ParseRow kParseRows[] = {
    {"no data pointer", 1, 1, "", 2, true, true, FALSE, 0x80000007, {kUntouchedCount, kUntouchedCount}},
    {"data length 0", 1, 1, "\x01\x2c", 0, true, true, FALSE, 0x80000007, {kUntouchedCount, kUntouchedCount}},
    {"no output wanted", 0, 0, "\x01\x2c", 2, false, false, TRUE, 1, {}},
    {"height 0", 0, 4, "\x01\x2c", 2, true, true, FALSE, 0x80000015, {kUntouchedCount}},
    {"negative width", 2, -3, "\x01\x2c", 2, true, false, FALSE, 0x80000015, {kUntouchedCount}},
    {"negative height, temperatures only", -2, -3, "\x01\x2c", 2, false, true, FALSE, 0x80000015, {}},
    {"65536 x 65536 wraps 32 bits", 65536, 65536, "\x01\x2c", 2, true, true, FALSE, 0x80000015, {kUntouchedCount}},
    {"46341 x 46341 passes INT_MAX", 46341, 46341, "\x01\x2c", 2, false, true, FALSE, 0x80000015, {}},
    {"INT_MAX x 2", INT_MAX, 2, "\x01\x2c", 2, true, false, FALSE, 0x80000015, {kUntouchedCount}},
    {"absolute value", 1, 1, "\x01\x2c", 2, true, false, TRUE, 1, {300, kUntouchedCount}},
    {"deltas wrap below 0", 1, 2, "\x80\xc1", 2, true, false, TRUE, 1, {65472, 65473, kUntouchedCount}},
    {"odd two-delta realigns", 2, 2, "\x81\x5a\x03\x80", 4, true, true, TRUE, 1,
     {65473, 65472, 65471, 65407, kUntouchedCount}},
    // The third value's code lies behind the data length.
    {"stops at the data length", 1, 3, std::string("\x01\x2c\x01\x2d\x01\x2e", 6), 4, true, false, TRUE, 1,
     {300, 301, kUntouchedCount, kUntouchedCount}},
    // The absolute value's second byte lies behind it.
    {"cut absolute value", 1, 2, "\x01\x2c\x01\x2d", 3, true, false, TRUE, 1, {300, kUntouchedCount, kUntouchedCount}},
    {"stops at the last pixel", 1, 1, "\x01\x2c\x01\x2d", 4, true, false, TRUE, 1, {300, kUntouchedCount}},
};

struct Received {
    std::mutex lock;
    std::vector<unsigned short> counts;
    std::vector<float> temperatures;
    int width = 0;
    BOOL parsed = FALSE;
    int pictures = 0;
    static void on(LLONG, tagNET_RADIOMETRY_DATA* data, int size, LLONG user)
    {
        auto* self = reinterpret_cast<Received*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        if (size != static_cast<int>(sizeof *data)) return;
        const size_t pixels = static_cast<size_t>(data->stMetaData.nHeight * data->stMetaData.nWidth);
        self->counts.assign(pixels, 0);
        self->temperatures.assign(pixels, 0.0f);
        self->width = data->stMetaData.nWidth;
        // Decoded in the callback, while the SDK's buffer is valid.
        self->parsed = CLIENT_RadiometryDataParse(data, self->counts.data(), self->temperatures.data());
        ++self->pictures;
    }
    int count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return pictures;
    }
};

} // namespace radiometrytest

using namespace radiometrytest;

TEST(FamilyRadiometry, PicturesDecodeAsFarAsTheirSizeAndDataReach)
{
    apitest::Session sdk;
    sdk.NewLog();
    g_Manager.SetLastError(1);
    EXPECT_FALSE(CLIENT_RadiometryDataParse(nullptr, nullptr, nullptr));
    EXPECT_EQ(hex(0x80000007), hex(g_Manager.GetLastError()));
    for (const ParseRow& row : kParseRows) {
        std::string bytes = row.bytes;
        const tagNET_RADIOMETRY_DATA data = picture(row.height, row.width, bytes, row.length);
        std::vector<unsigned short> counts(row.values.size(), kUntouchedCount);
        std::vector<float> temperatures(row.values.empty() ? 1 : row.values.size(), kUntouchedTemperature);
        g_Manager.SetLastError(1);
        EXPECT_EQ(row.result, CLIENT_RadiometryDataParse(&data, row.counts ? counts.data() : nullptr,
                                                         row.temperatures ? temperatures.data() : nullptr))
            << row.name;
        EXPECT_EQ(hex(row.lastError), hex(g_Manager.GetLastError())) << row.name;
        EXPECT_EQ(row.values, counts) << row.name;
        // A refused picture and a call without temperatures leave them as they were.
        if (!row.result || !row.temperatures) {
            for (float t : temperatures) EXPECT_EQ(kUntouchedTemperature, t) << row.name;
        }
        if (!row.result || !row.temperatures || !row.counts) continue;
        // Temperatures alone come from the same decoding done into a buffer
        // of the function's own.
        std::vector<float> alone(counts.size(), kUntouchedTemperature);
        EXPECT_TRUE(CLIENT_RadiometryDataParse(&data, nullptr, alone.data())) << row.name;
        EXPECT_EQ(0, memcmp(alone.data(), temperatures.data(), (counts.size() - 1) * sizeof(float))) << row.name;
        EXPECT_EQ(kUntouchedTemperature, alone.back()) << row.name;
    }
    // The decoding writes nothing to the SDK log.
    EXPECT_EQ("", sdk.NewLog());
}

TEST(FamilyRadiometry, CountsBecomeDegreesWithThePicturesCalibration)
{
    std::string bytes("\x07\xd0", 2);
    const tagNET_RADIOMETRY_DATA data = picture(1, 1, bytes, 2);
    unsigned short count = 0;
    float temperature = 0;
    ASSERT_TRUE(CLIENT_RadiometryDataParse(&data, &count, &temperature));
    EXPECT_EQ(2000, count);
    EXPECT_NEAR(kTemperatureOf2000, temperature, 1e-3);
}

TEST(FamilyRadiometry, LoginsAndHandlesNobodyHoldsAreRefusedAndTheUseIsGivenBack)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG gone = sdk.Login(fake);
    ASSERT_NE(0, gone);
    ASSERT_TRUE(CLIENT_Logout(gone));
    tagNET_IN_RADIOMETRY_FETCH fetch{sizeof fetch, 1};
    tagNET_OUT_RADIOMETRY_FETCH fetched{sizeof fetched, 0};
    for (const LLONG login : {LLONG{0}, LLONG{0x7f00deadbeef}, gone}) {
        sdk.NewLog();
        g_Manager.SetLastError(1);
        EXPECT_EQ(0, CLIENT_RadiometryAttach(login, nullptr, nullptr, kWait));
        EXPECT_EQ(hex(0x80000004), hex(g_Manager.GetLastError()));
        g_Manager.SetLastError(1);
        EXPECT_FALSE(CLIENT_RadiometryFetch(login, &fetch, &fetched, kWait));
        EXPECT_EQ(hex(0x80000004), hex(g_Manager.GetLastError()));
        const std::string log = sdk.NewLog();
        EXPECT_NE(std::string::npos, log.find("Invalid login handle:" + apitest::pointerText(login))) << log;
        EXPECT_EQ(std::string::npos, log.find("Leave CLIENT_Radiometry")) << log;
    }
    g_Manager.SetLastError(1);
    EXPECT_FALSE(CLIENT_RadiometryDetach(0x7f00cafe0000));
    EXPECT_EQ(hex(0x80000004), hex(g_Manager.GetLastError()));
    EXPECT_NE(std::string::npos, sdk.NewLog().find("Leave CLIENT_RadiometryDetach. [ret=0]"));

    devsdktest::FakeDevice live;
    const LLONG login = sdk.Login(live);
    ASSERT_NE(0, login);
    const int before = useCount(login);
    tagNET_IN_RADIOMETRY_FETCH unsized{0, 1};
    struct Refusal {
        const char* name;
        std::function<long()> call;
        unsigned int lastError;
    };
    const Refusal refusals[] = {
        {"attach without input", [&] { return CLIENT_RadiometryAttach(login, nullptr, nullptr, kWait); }, 0x80000007},
        {"fetch without input", [&] { return long{CLIENT_RadiometryFetch(login, nullptr, &fetched, kWait)}; },
         0x80000007},
        {"fetch without output", [&] { return long{CLIENT_RadiometryFetch(login, &fetch, nullptr, kWait)}; },
         0x80000007},
        {"fetch of size 0", [&] { return long{CLIENT_RadiometryFetch(login, &unsized, &fetched, kWait)}; },
         0x800001a7},
    };
    for (const Refusal& row : refusals) {
        g_Manager.SetLastError(1);
        EXPECT_EQ(0, row.call()) << row.name;
        EXPECT_EQ(hex(row.lastError), hex(g_Manager.GetLastError())) << row.name;
        EXPECT_EQ(before, useCount(login)) << row.name;
    }
    // Nothing holds the login: the logout does not wait.
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyRadiometry, SubscribedPicturesFetchedAndDecodedInTheCallback)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"RadiometryManager.attachProc", "RadiometryManager.detachProc", "RadiometryManager.toFetch"});
    script.answerJson("RadiometryManager.attachProc", R"({"result": true})");
    int fetches = 0;
    script.answerJsonWith("RadiometryManager.toFetch", [&](const DuzADE::Json::Value&) {
        return ++fetches == 1 ? std::string(R"({"result": true, "params": {"status": "Ready"}})")
                              : std::string(R"({"result": false, "error": {"code": 268632064}})");
    });
    script.start();

    Received received;
    tagNET_IN_RADIOMETRY_ATTACH in{sizeof in, 2, &Received::on, reinterpret_cast<LLONG>(&received)};
    tagNET_OUT_RADIOMETRY_ATTACH out{sizeof out};
    const LLONG handle = CLIENT_RadiometryAttach(login, &in, &out, kWait);
    ASSERT_NE(0, handle) << hex(g_Manager.GetLastError());

    tagNET_IN_RADIOMETRY_FETCH fetch{sizeof fetch, 2};
    tagNET_OUT_RADIOMETRY_FETCH fetched{sizeof fetched, 0};
    sdk.NewLog();
    ASSERT_TRUE(CLIENT_RadiometryFetch(login, &fetch, &fetched, kWait)) << hex(g_Manager.GetLastError());
    EXPECT_EQ(1, fetched.emStatus);
    const auto sent = script.sentOf("RadiometryManager.toFetch");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(sent[0].first),
                                    R"(.params == {"info": {"Channel": 2}})"));
    const std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_RadiometryFetch. [lLoginID=" + std::to_string(login) +
                                          ", pInParam=" + apitest::pointerText(reinterpret_cast<LLONG>(&fetch))))
        << log;
    EXPECT_NE(std::string::npos, log.find("Leave CLIENT_RadiometryFetch. [ret=1]")) << log;
    // The device's refusal is the call's failure.
    g_Manager.SetLastError(1);
    EXPECT_FALSE(CLIENT_RadiometryFetch(login, &fetch, &fetched, kWait));
    EXPECT_NE(1u, g_Manager.GetLastError());
    EXPECT_NE(std::string::npos, sdk.NewLog().find("Leave CLIENT_RadiometryFetch. [ret=0]"));

    // 2000 as an absolute value, then +4.
    const std::string notice = R"({"method": "client.notifyRadiometry", "params": {"dataInfo": {"Length": 3, )"
                               R"("Channel": 2, "Height": 1, "Width": 2, "Time": "2026-12-19 10:20:30", )"
                               R"("sensorType": "Tau", "Unzip": {"ParamR": 30000, "ParamB": 1400000, )"
                               R"("ParamF": 1000, "ParamO": 0}}}})";
    ASSERT_TRUE(script.push("RadiometryManager.attachProc", notice, std::string("\x07\xd0\xc4", 3)));
    ASSERT_TRUE(devsdktest::waitFor([&] { return received.count() == 1; }));
    {
        std::lock_guard<std::mutex> guard(received.lock);
        EXPECT_TRUE(received.parsed);
        EXPECT_EQ((std::vector<unsigned short>{2000, 2004}), received.counts);
        ASSERT_EQ(2u, received.temperatures.size());
        EXPECT_NEAR(kTemperatureOf2000, received.temperatures[0], 1e-3);
    }

    EXPECT_TRUE(CLIENT_RadiometryDetach(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return !script.sentOf("RadiometryManager.detachProc").empty(); }));
    g_Manager.SetLastError(1);
    EXPECT_FALSE(CLIENT_RadiometryDetach(handle));
    EXPECT_EQ(hex(0x80000004), hex(g_Manager.GetLastError()));
}
