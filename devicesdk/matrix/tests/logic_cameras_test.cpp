// The logic-device cameras against the stand-in: the sealed road opened by
// openssl, the plain road, the caller's capacities and the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <vector>

#include "JqRequest.h"
#include "MatrixFixture.h"
#include "ScriptedDeviceSealed.h"
#include "display/ReqMatrix.h"

using namespace matrixtest;

namespace {

// Reads and writes the cameras of the logic devices over both roads, sealed and plain, and through
// the source that the manager hands to live view. cameraReply builds the device's answer, where
// camera i has channel i, the name cam followed by i, and unique channel 100 + i, so an expected
// value follows from its index. callerCameras builds the matching caller records. A device that
// lists system.multiSec but gives no keys must get no camera request at all, instead of falling
// back to the plain road. The refusal table covers bad arguments, an unlisted method and a zero
// login.
std::string cameraReply(int cameras)
{
    std::string list;
    for (int i = 0; i < cameras; ++i)
        list += std::string(i ? "," : "") + "{\"Channel\":" + std::to_string(i) + ",\"Name\":\"cam" +
                std::to_string(i) + "\",\"Type\":\"Compose\",\"UniqueChannel\":" + std::to_string(100 + i) + "}";
    return "{\"result\":true,\"params\":{\"camera\":[" + list + "]}}";
}

// Returns zeroed records with the outer size and the nested remote device's size both filled in. A
// test can then recognise an unwritten record by its empty name.
std::vector<tagQX_MATRIX_CAMERA_INFO> callerCameras(size_t count)
{
    std::vector<tagQX_MATRIX_CAMERA_INFO> cameras(count);
    for (auto& camera : cameras) {
        // Zeroing comes first because it would otherwise clear the two sizes set after it.
        memset(&camera, 0, sizeof camera);
        camera.dwSize = sizeof camera;
        camera.stuRemoteDevice.dwSize = sizeof camera.stuRemoteDevice;
    }
    return cameras;
}

} // namespace

TEST(MatrixLogicCameras, SealedReadOpenedByOpensslWritesTheCapacityAndReportsAll)
{
    // The sealed road needs a key pair made by openssl; without one the test stops here, before a
    // later check could fail for an unclear reason.
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    Device d;
    devsdktest::SealedAnswers sealed(d.script, {"LogicDeviceManager.getCameraAll"});
    sealed.answer("LogicDeviceManager.getCameraAll", cameraReply(25));
    d.script.start();
    // Eleven records with a stated capacity of 10 leave one spare at the end, which shows a write
    // past the limit.
    auto cameras = callerCameras(11);
    tagQX_OUT_MATRIX_GET_CAMERAS out{sizeof out, cameras.data(), 10, 0};
    // The input record may be null for this call.
    ASSERT_EQ(0, d.matrix.MatrixGetCameraAll(d.login(), nullptr, &out, kWait));
    // The count reports the 25 cameras the device has, not the 10 written, so a caller must limit
    // its loop to its own capacity as well.
    EXPECT_EQ(25, out.nRetCameraCount);
    EXPECT_STREQ("cam9", cameras[9].szName);
    EXPECT_EQ(109, cameras[9].nUniqueChannel);
    // The type text Compose in the answer is read as the value 3.
    EXPECT_EQ(3, cameras[9].emChannelType);
    EXPECT_STREQ("", cameras[10].szName) << "past the capacity";
    EXPECT_TRUE(d.script.sentOf("LogicDeviceManager.getCameraAll").empty()) << "never in the clear";
    // One sealed request was opened, and the real method name was found inside it.
    ASSERT_EQ(1u, sealed.opened().size());
    EXPECT_EQ("LogicDeviceManager.getCameraAll", sealed.opened()[0]["method"].asString());
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));

    // The SDK's own records, for the special channels of live view.
    std::list<QXCameraInfo> all;
    // This form fills a list instead of a caller's array, so there is no capacity and all 25
    // cameras arrive. Channels start at 0, which makes the last one 24.
    ASSERT_EQ(0, d.matrix.LogicDeviceGetCameraAll(d.login(), all, kWait));
    ASSERT_EQ(25u, all.size());
    EXPECT_EQ(24, all.back().nChannel);
}

TEST(MatrixLogicCameras, PlainRoadSetAndUsers)
{
    Device d;
    // system.multiSec is not listed, so the requests take the plain road and can be read with
    // sentOf.
    d.script.offer({"LogicDeviceManager.setCamera", "LogicDeviceManager.getCameraUsers"});
    d.script.answerJson("LogicDeviceManager.setCamera", R"({"result":true})");
    d.script.answerJson("LogicDeviceManager.getCameraUsers",
                        R"({"result":true,"params":{"Users":[{"Name":"a","Password":"p"},{"Name":"b"},{"Name":"c"}]}})");
    d.script.start();
    auto cameras = callerCameras(2);
    strcpy(cameras[1].szName, "second");
    cameras[1].nUniqueChannel = 7;
    tagQX_IN_MATRIX_SET_CAMERAS in{sizeof in, cameras.data(), 2};
    tagQX_OUT_MATRIX_SET_CAMERAS setOut{sizeof setOut};
    ASSERT_EQ(0, d.matrix.MatrixSetCamera(d.login(), &in, &setOut, kWait));
    const auto sent = d.script.sentOf("LogicDeviceManager.setCamera");
    ASSERT_EQ(1u, sent.size());
    const std::string text = DuzADE::Json::WriteText(sent[0].first);
    // The second record is the one checked, which proves that the array is walked and not just its
    // first entry sent.
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.cameras[1].Name == "second" and .params.cameras[1].UniqueChannel == 7)"))
        << text;

    std::vector<tagMATRIX_CAMERA_USERS_INFO> users(4);
    // The fourth record lies beyond the three asked for; -5 is a value that the call could not
    // have computed for it.
    users[3].nChannel = -5;
    // The request starts at channel 16 and asks for 3. The answer has no channel numbers, so they
    // are counted up from the start: 16, 17, 18.
    tagNET_IN_MATRIX_GET_CAMERA_USERS usersIn{sizeof usersIn, 16, 3};
    tagNET_OUT_MATRIX_GET_CAMERA_USERS usersOut{sizeof usersOut, users.data(), 0};
    ASSERT_EQ(0, d.matrix.MatrixGetCameraUsers(d.login(), &usersIn, &usersOut, kWait));
    EXPECT_EQ(3, usersOut.nRetCount);
    EXPECT_EQ(16, users[0].nChannel);
    EXPECT_EQ(17, users[1].nChannel);
    EXPECT_EQ(18, users[2].nChannel);
    EXPECT_STREQ("p", users[0].szPassword);
    EXPECT_EQ(-5, users[3].nChannel) << "no more than asked for";
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixLogicCameras, RefusalsBeforeTraffic)
{
    Device d;
    // setCamera is left out of the list for the sake of the table's setCamera row.
    d.script.offer({"LogicDeviceManager.getCameraAll", "LogicDeviceManager.getCameraUsers"});
    d.script.start();
    tagQX_OUT_MATRIX_GET_CAMERAS nullArray{sizeof nullArray, nullptr, 3, 0};
    tagQX_OUT_MATRIX_GET_CAMERAS unsized{0, nullptr, 0, 0};
    tagNET_IN_MATRIX_GET_CAMERA_USERS usersIn{sizeof usersIn, 0, 2};
    tagNET_OUT_MATRIX_GET_CAMERA_USERS noUsers{sizeof noUsers, nullptr, 0};
    std::list<QXCameraInfo> list;
    // The calls are stored as functions and run in the loop below. They refer to the records
    // above, which therefore have to outlive the loop.
    const struct {
        const char* what;
        int expected;
        std::function<int()> call;
    } cases[] = {
        {"login 0", static_cast<int>(0x80000004),
         [&] { return d.matrix.MatrixGetCameraAll(0, nullptr, &nullArray, kWait); }},
        {"unsized output", kBadParam, [&] { return d.matrix.MatrixGetCameraAll(d.login(), nullptr, &unsized, kWait); }},
        {"a capacity with a null array", kBadParam,
         [&] { return d.matrix.MatrixGetCameraAll(d.login(), nullptr, &nullArray, kWait); }},
        {"users asked into a null array", kBadParam,
         [&] { return d.matrix.MatrixGetCameraUsers(d.login(), &usersIn, &noUsers, kWait); }},
        {"setCamera not listed", kNotSupported,
         [&] {
             // These records are made inside the call and are valid, so the unlisted method is the
             // one reason left for refusal.
             auto cameras = callerCameras(1);
             tagQX_IN_MATRIX_SET_CAMERAS in{sizeof in, cameras.data(), 1};
             tagQX_OUT_MATRIX_SET_CAMERAS out{sizeof out};
             return d.matrix.MatrixSetCamera(d.login(), &in, &out, kWait);
         }},
        {"logic cameras on login 0", static_cast<int>(0x80000004),
         [&] { return d.matrix.LogicDeviceGetCameraAll(0, list, kWait); }},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.call()) << c.what;
    // Other calls may have gone out, for the login for instance, so the check looks for the
    // LogicDeviceManager prefix and not for an empty list.
    for (const std::string& method : d.calls()) EXPECT_EQ(std::string::npos, method.find("LogicDeviceManager.")) << method;
}

TEST(MatrixLogicCameras, InstalledAsTheSpecialChannelsSource)
{
    Device d;
    d.script.offer({"LogicDeviceManager.getCameraAll"});
    d.script.answerJson("LogicDeviceManager.getCameraAll", cameraReply(3));
    d.script.start();
    // Live view gets its logic cameras through this function, which takes the device object where
    // the module's own methods take a login handle.
    const SpecialChannelSources sources = d.manager.GetSpecialChannelSources();
    ASSERT_TRUE(sources.logicCameras);
    std::list<QXCameraInfo> cameras;
    ASSERT_EQ(0, sources.logicCameras(d.device, cameras, kWait));
    ASSERT_EQ(3u, cameras.size());
    EXPECT_STREQ("cam2", cameras.back().szName);
    EXPECT_EQ(102, cameras.back().nUniqueChannel);
}

TEST(MatrixLogicCameras, SealedButNoKeysSendsNothing)
{
    Device d;
    // Listing system.multiSec selects the sealed road, but no answer with keys is scripted, so the
    // key query fails.
    d.script.offer({"system.multiSec", "LogicDeviceManager.getCameraAll", "LogicDeviceManager.setCamera"});
    d.script.start();
    auto cameras = callerCameras(1);
    tagQX_OUT_MATRIX_GET_CAMERAS out{sizeof out, cameras.data(), 1, 0};
    const int refused = d.matrix.MatrixGetCameraAll(d.login(), nullptr, &out, kWait);
    EXPECT_LT(refused, 0);
    tagQX_IN_MATRIX_SET_CAMERAS in{sizeof in, cameras.data(), 1};
    tagQX_OUT_MATRIX_SET_CAMERAS setOut{sizeof setOut};
    // Reading and setting fail at the same step, so both return the same negative code.
    EXPECT_EQ(refused, d.matrix.MatrixSetCamera(d.login(), &in, &setOut, kWait)) << "the key query's code";
    EXPECT_EQ(0u, d.count("system.multiSec"));
    EXPECT_EQ(0u, d.count("LogicDeviceManager.getCameraAll") + d.count("LogicDeviceManager.setCamera"));
    EXPECT_EQ(0, out.nRetCameraCount) << "nothing copied back";
}
