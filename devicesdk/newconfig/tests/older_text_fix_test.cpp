// A JSON-RPC configuration request for a device that speaks only the older
// text protocol: the "NAS" table is read from and merged into its text.
#include "NewConfigTestSupport.h"

using devsdktest::ConfigRequest;

TEST(DevNewConfigOlderText, NasReadAndMerged)
{
    const std::string current = R"({"NAS":{"En":true,"Address":"10.0.0.9","Port":21,"Protocol":1,"FileLen":5}})";
    ncfgtest::Device d([&](const ConfigRequest& r) -> std::vector<std::string> {
        // An empty list means no reply packet, so any other command stays unanswered by this
        // handler.
        if (r.command != 0xF5) return {};
        return devsdktest::f5ReplyPackets(r, current, 0, 0);
    });

    // The call takes a mutable char pointer, hence the non-const string passed as &get[0].
    std::string get = R"({"method":"configManager.getConfig","id":7,"params":{"name":"NAS","channel":0}})";
    std::vector<char> reply(4096);
    int error = -5, restart = -5;
    EXPECT_EQ(0, d.module.TransmitInfoByF5(d.sdk.device, &get[0], static_cast<unsigned int>(get.size()), reply.data(),
                                           static_cast<unsigned int>(reply.size()), 5000, &error, &restart));
    // "En" comes back as "Enable" and protocol 1 as "SMB", while "FileLen" does not appear. The
    // table is wrapped in an array, and the reply's id is 0 although the request carried 7.
    EXPECT_TRUE(ncfgtest::jqEqual(reply.data(), R"({"channel":0,"id":0,"result":true,"params":{"table":[)"
                                                R"({"Enable":true,"Address":"10.0.0.9","Port":21,"Protocol":"SMB"}]}})"))
        << reply.data();

    // One member changes a value the device has ("Protocol") and two are new to its text
    // ("Interval", "Password"), which covers both replacing and adding.
    std::string set = R"({"method":"configManager.setConfig","id":8,"params":{"name":"NAS","channel":0,)"
                      R"("table":{"Protocol":"NFS","Interval":30,"Password":"pw"}}})";
    EXPECT_EQ(0, d.module.TransmitInfoByF5(d.sdk.device, &set[0], static_cast<unsigned int>(set.size()), reply.data(),
                                           static_cast<unsigned int>(reply.size()), 5000, &error, &restart));
    // The last recorded request is taken because the set needs the device's text first and sends
    // the merged one afterwards.
    const std::string sent = d.responder->olderProtocolRequests().back();
    // Channel 0 of the request becomes "Channel":1 here, and "NFS" becomes code 2. The two added
    // members keep their names and stand beside the device's own.
    EXPECT_TRUE(ncfgtest::jqEqual(sent, R"({"Request":{"Channel":1,"Name":"NAS","OperateType":"SetConfig"},)"
                                        R"("NAS":{"En":true,"Address":"10.0.0.9","Port":21,"Protocol":2,"FileLen":5,)"
                                        R"("Interval":30,"Password":"pw"}})"))
        << sent;
    d.expectRequestsAcceptedByJq();
}

// The encode table read from the device's text, and a motion detection table
// merged into the device's text and sent back.
TEST(DevNewConfigOlderText, EncodeReadAndMotionMerged)
{
    const std::string encode = R"({"Encode":{"Audio":{"Format":"G711A"},"MainFormat":[{"VideoEn":1,"AudioEn":1,)"
                               R"("Video":{"Compression":"H.264","Width":704,"Height":576,"FPS":25,"GOP":50}}]}})";
    const std::string motion = R"({"MotionDetect":{"En":0,"Level":3,"Region":[{"En":"0000"}],)"
                               R"("EventHandler":{"RecordEn":0,"Record":[{"En":0},{"En":0}]}}})";
    ncfgtest::Device d([&](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF5) return {};
        // The request's own text picks the reply, so one handler serves both halves of the test:
        // anything that does not mention "Encode" gets the motion text.
        return devsdktest::f5ReplyPackets(r, r.text.find("Encode") != std::string::npos ? encode : motion, 0, 0);
    });

    std::string get = R"({"method":"configManager.getConfig","id":7,"params":{"name":"Encode","channel":0}})";
    std::vector<char> reply(8192);
    int error = -5, restart = -5;
    EXPECT_EQ(0, d.module.TransmitInfoByF5(d.sdk.device, &get[0], static_cast<unsigned int>(get.size()), reply.data(),
                                           static_cast<unsigned int>(reply.size()), 5000, &error, &restart));
    DuzADE::Json::Value answer;
    // A reply that does not parse ends the test here, since the checks below index into the parsed
    // value.
    ASSERT_TRUE(DuzADE::Json::ReadText(reply.data(), strlen(reply.data()), answer)) << reply.data();
    EXPECT_EQ(answer["result"].asBool(), true);
    // The device's text holds a single main format, yet the table has three; entry 0 is the one
    // compared with the text.
    EXPECT_EQ(answer["params"]["table"]["MainFormat"].size(), 3u);
    // The switches 1 become true, and the audio format is taken from the "Audio" object beside
    // "MainFormat", with "G711A" respelled "G.711A". Video members the device did not give are
    // present as null, not left out.
    EXPECT_TRUE(ncfgtest::jqEqual(DuzADE::Json::WriteText(answer["params"]["table"]["MainFormat"][0u]),
                                  R"({"VideoEnable":true,"AudioEnable":true,"QualityRange":6,)"
                                  R"("Audio":{"Compression":"G.711A"},"Video":{"Compression":"H.264","Width":704,)"
                                  R"("Height":576,"FPS":25,"GOP":50,"BitRate":null,"BitRateControl":null,"Quality":null}})"))
        << reply.data();

    // "Level" is left out on purpose and "Col" tells how many cells a region row has.
    std::string set = R"({"method":"configManager.setConfig","id":8,"params":{"name":"MotionDetect","channel":0,)"
                      R"("table":{"Enable":true,"Col":4,"Region":[5],"EventHandler":{"RecordEnable":true,"RecordChannels":[1]}}}})";
    EXPECT_EQ(0, d.module.TransmitInfoByF5(d.sdk.device, &set[0], static_cast<unsigned int>(set.size()), reply.data(),
                                           static_cast<unsigned int>(reply.size()), 5000, &error, &restart));
    const std::string sent = d.responder->olderProtocolRequests().back();
    DuzADE::Json::Value merged;
    ASSERT_TRUE(DuzADE::Json::ReadText(sent.c_str(), sent.size(), merged)) << sent;
    EXPECT_TRUE(ncfgtest::jqEqual(DuzADE::Json::WriteText(merged["Request"]),
                                  R"({"Channel":1,"Name":"MotionDetect","OperateType":"SetConfig"})"));
    const DuzADE::Json::Value& detect = merged["MotionDetect"];
    EXPECT_EQ(detect["En"].asInt(), 1);
    // The caller gave no level, so 3 must have survived from the device's text.
    EXPECT_EQ(detect["Level"].asInt(), 3);
    // Row value 5 is 4 + 1, which over the four columns of "Col" gives "0101" with the highest bit
    // first.
    EXPECT_TRUE(ncfgtest::jqEqual(DuzADE::Json::WriteText(detect["Region"]), R"([{"En":"0101"}])")) << sent;
    EXPECT_EQ(detect["EventHandler"]["RecordEn"].asInt(), 1);
    // "RecordChannels" lists zero-based indexes: [1] switches on the second entry and leaves the
    // first at 0.
    EXPECT_TRUE(ncfgtest::jqEqual(DuzADE::Json::WriteText(detect["EventHandler"]["Record"]), R"([{"En":0},{"En":1}])"))
        << sent;
    d.expectRequestsAcceptedByJq();
}
