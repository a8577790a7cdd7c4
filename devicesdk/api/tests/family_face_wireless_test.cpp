// The low-rate wireless subscription and the face database as a C caller
// that sees only the exported header reaches them: what the device received
// (jq over the requests, cmp over the picture bytes) and the pushed
// peripheral the program read back (checked by the program).
#include <cstdio>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "CCaller.h"
#include "JqRequest.h"

TEST(FamilyFaceWireless, CallerInCSeesTheFamilies)
{
    devsdktest::FakeDevice fake;
    apitest::CCaller program(FACE_WIRELESS_CALLS_PATH, fake, "face_wireless_calls");
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("LowRateWPAN.factory.instance", R"({"result": 505})");
    script.answerJson("LowRateWPAN.attach", R"({"result": true, "params": {"SID": 4242}})");
    script.answerJson("LowRateWPAN.detach", R"({"result": true})");
    script.answerJson("LowRateWPAN.destroy", R"({"result": true})");
    script.answerJson("faceRecognitionServer.factory.instance", R"({"result": 31})");
    script.answerJson("faceRecognitionServer.append", R"({"result": true})");
    script.offer({"faceRecognitionServer.append"});
    script.start();
    const auto attached = [&] {
        for (const std::string& m : script.methods())
            if (m == "LowRateWPAN.attach") return true;
        return false;
    };
    ASSERT_TRUE(devsdktest::waitFor(attached)) << program.said();
    EXPECT_TRUE(script.push("LowRateWPAN.attach",
                            R"({"method": "client.notifyLowRateWPAN", "params": {"info": [{"IDH": 3, "ID": 17, )"
                            R"("Type": "Defence", "User": "guard", "Enable": true, "Name": "back door", "Channel": 6, )"
                            R"("Mode": "Normal", "SenseMethod": "DoorMagnetism", "SN": "LR-0042"}]}})"));
    EXPECT_EQ(0, program.waitExit(60)) << program.said();
    // The refused attach and delete send nothing.
    EXPECT_EQ((std::vector<std::string>{"LowRateWPAN.factory.instance", "LowRateWPAN.attach", "LowRateWPAN.detach",
                                        "LowRateWPAN.destroy", "faceRecognitionServer.factory.instance",
                                        "faceRecognitionServer.append"}),
              apitest::methodsSent(script));

    // The subscription names the login's session and its SID on the object made for it.
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("LowRateWPAN.attach"), ".object == 505 and .params.proc == .session"))
        << script.lastSent("LowRateWPAN.attach");
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("LowRateWPAN.detach"),
                                    ".object == 505 and .params.SID == 4242 and .params.proc == .session"))
        << script.lastSent("LowRateWPAN.detach");
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("LowRateWPAN.destroy"), ".object == 505"));

    // The person the C caller filled arrives field by field, its picture behind the request.
    const auto appended = script.sentOf("faceRecognitionServer.append");
    ASSERT_EQ(1u, appended.size());
    const std::string person = script.lastSent("faceRecognitionServer.append");
    EXPECT_TRUE(devsdktest::jqHolds(person, R"(.object == 31 and (.params.person | .Name == "Mira" and )"
                                            R"(.Sex == "Female" and .Birthday == "1990-4-9" and .ID == "ID-0042" and )"
                                            R"(.CertificateType == "Passport" and .Type == "VIP" and .City == "Harbour" and )"
                                            R"(.Image == [{"Offset": 0, "Length": 1500, "Width": 320, "Height": 240}]))"))
        << person;
    std::string picture(1500, '\0');
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 13 + 1);
    const std::string want = devsdktest::writeTempFile(picture), got = devsdktest::writeTempFile(appended[0].second);
    bool same = false;
    devsdktest::runCommand("cmp -s " + want + " " + got, same);
    EXPECT_TRUE(same) << "the picture reaches the device byte for byte";
    std::remove(want.c_str());
    std::remove(got.c_str());
}
