// The C caller of tests/client/client_replay.c against the stand-in devices:
// it sees only the exported header and libstrovin. This side plays the
// devices in the order the program walks its road and checks what reached
// them; the live bytes the program wrote must be the stream served, as
// ffprobe reads both. Where network namespaces can be made, the program runs
// in one and the devices in the other, so its road begins with the device
// search and the account initialisation of the device found.
#include <algorithm>
#include <fstream>
#include <mutex>
#include <thread>
#include <chrono>
#include <memory>

#include <cstdint>
#include "devicesdk/DeviceSearchSdk.h"
#include "manager/DevNetInfo.h"

#include "ApiTestSupport.h"
#include "RequestLog.h"
#include "ConfigRoadDevice.h"
#include "FakeDeviceRecords.h"
#include "FakeDeviceMedia.h"
#include "InitDeviceFixture.h"
#include "MediaTools.h"
#include "NetNamespace.h"
#include "RecordTestSupport.h"
#include "RegistrationFixture.h"
#include "SearchReplies.h"
#include "SearchReplyFixtures.h"
#include "SpawnedProcess.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;

namespace {

std::string readBytes(const std::string& path)
{
    const MediaTools::Bytes bytes = MediaTools::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Two seconds of H.264 and AAC in a transport stream, made once per build.
std::string liveStream()
{
    return MediaTools::MakeOnce(MediaTools::FixtureDir("devicesdk_api") + "/live.ts",
                                MediaTools::Ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                                                   "sine=frequency=440:sample_rate=48000 -t 2 -pix_fmt yuv420p "
                                                   "-c:v libx264 -preset ultrafast -g 25 -bf 0 -c:a aac -b:a 64k "
                                                   "-f mpegts {out}"));
}

// The stream lines of ffprobe that describe what was served.
std::string streams(const std::string& path)
{
    return MediaTools::RunOutput("ffprobe -v error -show_entries "
                                 "stream=index,codec_name,codec_type,width,height,sample_rate,channels -of compact " +
                                 MediaTools::Quote(path));
}

// The next packet of `command` on the device's link; every packet read on
// the way goes to the request log.
std::string nextLoggedOf(requestlog::RequestLog& log, const std::string& name, FakeDevice& device, unsigned char command)
{
    for (int i = 0; i < 30; ++i) {
        const std::string packet = device.readPacket(10000);
        log.addPacket(name, packet);
        if (packet.empty() || static_cast<unsigned char>(packet[0]) == command) return packet;
    }
    return std::string();
}

// The rest of what came on a link once the program has ended.
void drain(requestlog::RequestLog& log, const std::string& name, FakeDevice& device)
{
    for (std::string packet = device.readPacket(300); !packet.empty(); packet = device.readPacket(300))
        log.addPacket(name, packet);
}

// A login served, written to the log by its command alone.
bool servedLogin(requestlog::RequestLog& log, const std::string& name, FakeDevice& device, const std::string& reply,
                 int timeoutMs = 10000)
{
    const std::string request = device.serveLogin(reply, timeoutMs);
    if (request.empty()) return false;
    char command[8];
    snprintf(command, sizeof command, "%02x", static_cast<unsigned char>(request[0]));
    log.add(name, std::string("login ") + command);
    return true;
}

// The media side of a live-view start on a newer device, every request of
// the main link written to the log: the session request answered with the
// media link's port, the sub-link acknowledged, the start request read.
std::string serveLiveStart(requestlog::RequestLog& log, const std::string& name, FakeDevice& main, FakeDevice& media,
                           int connectionId)
{
    std::string session;
    for (int i = 0; i < 30 && session.find("ControlConnection.Passive") == std::string::npos; ++i) {
        const std::string packet = nextLoggedOf(log, name, main, 0xF4);
        if (packet.empty()) return std::string();
        session = packet.substr(32);
    }
    devsdktest::answerText(main, session,
                           "FaultCode:OK\r\nIP:0.0.0.0\r\nPort:" + std::to_string(media.port()) +
                               "\r\nConnectionID:" + std::to_string(connectionId) + "\r\n");
    if (!media.acceptClient()) return std::string();
    const std::string ack = media.readPacket();
    log.addPacket(name + " media", ack);
    if (ack.find("AckSubChannel") == std::string::npos) return std::string();
    media.sendBytes(makePacket(0xF4, "TransactionID:0\r\nParameterName:Velkor.Device.Network.ControlConnection."
                                     "AckSubChannel\r\nFaultCode:OK\r\n\r\n"));
    const std::string start = nextLoggedOf(log, name, main, 0xF4);
    return start.size() > 32 ? start.substr(32) : std::string();
}

// The expected request log of the run; without a network namespace there
// is no search, so its lines are left out.
std::string expectedLog(bool onLan)
{
    const char* source = getenv("STROVIN_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : STROVIN_SOURCE_DIR_DEFAULT) +
                     "/devicesdk/api/tests/client/client_replay_requests.txt");
    std::string expected;
    for (std::string line; std::getline(in, line);)
        if (onLan || line.rfind("search: ", 0) != 0) expected += line + "\n";
    return expected;
}

// Waits (generously: the suite runs loaded) until the program's log holds a line.
bool waitForLine(const std::string& log, const std::string& line)
{
    for (int waited = 0; waited < 3000; ++waited) {
        if (readBytes(log).find(line + "\n") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

using apitest::byteAt;

} // namespace

TEST(DevSdkApiCProgram, ReplaysTheClientsRoadAgainstTheStandInDevices)
{
    requestlog::RequestLog requests({"search", "A", "A media", "B", "C", "D"});
    const std::string served = liveStream();
    ASSERT_FALSE(served.empty()) << "ffmpeg made no stream";
    const std::string stream = readBytes(served);
    const std::string received = MediaTools::FixtureDir("devicesdk_api") + "/received.ts";
    std::remove(received.c_str());

    // The devices, and where the program runs: across a veth pair when
    // namespaces can be made, else on loopback without the search.
    devsdktest::NetNamespacePair ns;
    const bool onLan = !ns.notPermitted();
    if (onLan) {
        ASSERT_EQ("", ns.error());
    }
    std::unique_ptr<FakeDevice> a, m, b, c, d;
    std::unique_ptr<devsdktest::SearchResponder> responder;
    initfix::InitDevice initDevice;
    const auto makeDevices = [&] {
        for (auto* device : {&a, &m, &b, &c, &d})
            device->reset(onLan ? new FakeDevice(FakeDevice::AnyAddress{}) : new FakeDevice);
        if (!onLan) return;
        responder.reset(new devsdktest::SearchResponder("239.255.255.251", 37810, 5050));
        responder->setJsonReplies({devsearch::MakeQxipDatagram(searchfix::kBothFamilies)});
        responder->setGroupHandler(std::ref(initDevice));
    };
    if (onLan) {
        ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
        ASSERT_TRUE(ns.runInB(makeDevices));
        ASSERT_TRUE(responder->ready());
    } else {
        makeDevices();
    }
    FakeDevice &deviceA = *a, &media = *m, &deviceB = *b, &deviceC = *c, &deviceD = *d;
    const std::vector<std::string> recordings = recordtest::Contents(recordtest::RecordingFiles(false));
    ASSERT_FALSE(recordings[2].empty()) << "ffmpeg made no recordings";
    const std::string playedFile = MediaTools::FixtureDir("devicesdk_api") + "/played.ts";
    std::remove(playedFile.c_str());

    const std::string log = MediaTools::FixtureDir("devicesdk_api") + "/client_replay.log";
    std::vector<std::string> arguments = {CLIENT_REPLAY_PATH, onLan ? ns.addressB() : "127.0.0.1",
                                          std::to_string(deviceA.port()), std::to_string(deviceB.port()),
                                          std::to_string(stream.size()), received, std::to_string(deviceC.port()),
                                          std::to_string(deviceD.port()), playedFile};
    if (onLan) arguments.push_back(ns.addressA());
    const int listenPort = regtest::freePort();
    setenv("CLIENT_REPLAY_LISTEN_PORT", std::to_string(listenPort).c_str(), 1);
    // A process started from a thread inside namespace A lives in it.
    std::unique_ptr<MediaTools::SpawnedProcess> spawned;
    const auto spawn = [&] { spawned.reset(new MediaTools::SpawnedProcess(arguments, log)); };
    if (onLan)
        ASSERT_TRUE(ns.runInA(spawn));
    else
        spawn();
    MediaTools::SpawnedProcess& program = *spawned;
    ASSERT_TRUE(program.running());

    // Login C (blocking) and its configuration road, answered unattended.
    ASSERT_TRUE(servedLogin(requests, "C", deviceC, apitest::newerDeviceLogin(), 30000)) << readBytes(log);
    devsdktest::ConfigResponder configDevice(
        deviceC, devsdktest::standardDevice({roaddevice::kInputs, roaddevice::kOutputs, roaddevice::kFileStreamOpen,
                                            roaddevice::kFileStreamTags, roaddevice::kFileStreamClose,
                                            roaddevice::kMatrixSwitch, roaddevice::kFinderCreate,
                                            roaddevice::kFinderStart, roaddevice::kFinderCount,
                                            roaddevice::kFinderNext, roaddevice::kFinderClose},
                                           roaddevice::configAnswer));
    configDevice.setPacketHandler(roaddevice::binaryAnswer);

    // Login A (blocking), then its live view, fed the stream in packets.
    ASSERT_TRUE(servedLogin(requests, "A", deviceA, apitest::newerDeviceLogin())) << readBytes(log);
    const std::string start = serveLiveStart(requests, "A", deviceA, media, 5);
    ASSERT_NE(std::string::npos, start.find("Monitor.General")) << start << readBytes(log);
    // First an empty reply, so the start can return; the stream follows once
    // the program says the view's handle is its own.
    ASSERT_TRUE(media.sendBytes(devsdktest::mediaPacket(0, "")));
    ASSERT_TRUE(waitForLine(log, "live view: started")) << readBytes(log);
    for (size_t offset = 0; offset < stream.size(); offset += 4096)
        ASSERT_TRUE(media.sendBytes(devsdktest::mediaPacket(0, stream.substr(offset, 4096))));

    // PTZ: left-up at speeds 3 and 5, then its stop.
    std::string ptz = nextLoggedOf(requests, "A", deviceA, 0x12);
    EXPECT_EQ(7, byteAt(ptz, 10)) << readBytes(log);
    EXPECT_EQ(3, byteAt(ptz, 11));
    EXPECT_EQ(5, byteAt(ptz, 12));
    ptz = nextLoggedOf(requests, "A", deviceA, 0x12);
    EXPECT_EQ(7, byteAt(ptz, 10));
    EXPECT_EQ(1, byteAt(ptz, 8));

    // Login D to a recorder, which answers its queries and streams its
    // recordings unattended.
    ASSERT_TRUE(servedLogin(requests, "D", deviceD, apitest::newerDeviceLogin())) << readBytes(log);
    // Its thread and media links are made on the devices' side of the pair.
    std::unique_ptr<devsdktest::FakeRecorder> recorderD;
    const auto makeRecorder = [&] {
        recorderD.reset(new devsdktest::FakeRecorder(deviceD, devsdktest::recordingsOf(recordings, 2)));
    };
    if (onLan)
        ASSERT_TRUE(ns.runInB(makeRecorder));
    else
        makeRecorder();
    devsdktest::FakeRecorder& recorder = *recorderD;
    std::string functions(2048, '\0');
    functions[0] = functions[88] = functions[132] = 1; // continued queries, playback control
    recorder.answerSystemInfo(26, functions);
    recorder.setChunk(2048);
    recorder.setPaceMs(2);

    // Login B (not blocking) to an older device, and talk with it.
    ASSERT_TRUE(servedLogin(requests, "B", deviceB,
                            makePacket(0xB0, "", {{1, 1}, {3, 0x40}, {10, 4}, {12, 5}, {16, 9}, {20, 1}})))
        << readBytes(log);
    const std::string talkStart = nextLoggedOf(requests, "B", deviceB, 0x1D);
    EXPECT_EQ(2, byteAt(talkStart, 8)) << readBytes(log);
    const std::string audio = nextLoggedOf(requests, "B", deviceB, 0x1D);
    ASSERT_EQ(32u + 808u, audio.size()) << readBytes(log);
    EXPECT_EQ(std::string("\x00\x00\x01\xF0\x07\x02\x20\x03", 8), audio.substr(32, 8));
    deviceB.sendBytes(makePacket(0x1D, "device says hi", {{8, 2}, {12, 0}}));
    EXPECT_EQ(3, byteAt(nextLoggedOf(requests, "B", deviceB, 0x1D), 8)); // the talk's stop

    // A device registering at the program's listening server, from the
    // program's side of the pair.
    ASSERT_TRUE(waitForLine(log, "listen: listening")) << readBytes(log);
    std::unique_ptr<FakeDevice> registering;
    bool joined = false;
    const auto join = [&] {
        registering.reset(new FakeDevice);
        joined = registering->connectTo(listenPort) && registering->sendRegistration("SN-REPLAY");
    };
    if (onLan)
        ASSERT_TRUE(ns.runInA(join));
    else
        join();
    ASSERT_TRUE(joined) << readBytes(log);

    EXPECT_EQ(0, program.waitExit(60)) << readBytes(log);
    const std::string output = readBytes(log);
    EXPECT_NE(std::string::npos, output.find("step cleanup: done")) << output;

    // The whole request log of the run, device by device, is the expected one.
    drain(requests, "A", deviceA);
    drain(requests, "B", deviceB);
    requests.addResponder("C", configDevice);
    for (const std::string& from : recorder.queryStarts()) requests.add("D", "record query from " + from);
    for (const std::string& text : recorder.texts("")) requests.addPacket("D", makePacket(0xF4, text));
    if (onLan) {
        // The search's datagrams leave at once, in no fixed order.
        std::vector<std::string> kinds = responder->requests();
        std::sort(kinds.begin(), kinds.end());
        for (const std::string& kind : kinds) requests.add("search", "search " + kind);
        std::lock_guard<std::mutex> lock(initDevice.mutex);
        for (const DuzADE::Json::Value& sent : initDevice.sent)
            requests.add("search", "init " + sent["method"].asString());
    }
    const std::string written = MediaTools::FixtureDir("devicesdk_api") + "/client_replay_requests.txt";
    std::ofstream(written) << requests.text();
    EXPECT_EQ(expectedLog(onLan), requests.text()) << "the run's log is in " << written;

    // The configuration road as device C saw it; the search and the account
    // initialisation as the device on the other side of the pair saw them.
    std::vector<std::string> roadCalls = roaddevice::roadCalls();
    roadCalls.insert(roadCalls.end(), {roaddevice::kFileStreamOpen, roaddevice::kFileStreamTags,
                                       roaddevice::kFileStreamClose, roaddevice::kMatrixSwitch,
                                       std::string(roaddevice::kFinderCreate) + " TrafficFlow",
                                       roaddevice::kFinderStart, roaddevice::kFinderCount, roaddevice::kFinderNext,
                                       roaddevice::kFinderClose});
    EXPECT_EQ(roadCalls, roaddevice::configCalls(configDevice));
    EXPECT_EQ(roaddevice::roadQueries(), roaddevice::binaryQueries(configDevice));
    // The recordings played, paused once and resumed, byte for byte.
    std::string all;
    for (const std::string& r : recordings) all += r;
    EXPECT_TRUE(readBytes(playedFile) == all) << readBytes(playedFile).size() << " of " << all.size();
    EXPECT_GE(recorder.texts("PlayBack.Pause").size(), 2u);
    if (onLan) {
        EXPECT_NE(std::string::npos, output.find("step account init: done")) << output;
        const auto requests = responder->requests();
        EXPECT_NE(requests.end(), std::find(requests.begin(), requests.end(), "json"));
        const DuzADE::Json::Value account = initDevice.last();
        EXPECT_EQ("DevInit.account", account["method"].asString());
        EXPECT_EQ("admin", initfix::decrypted(account)["name"].asString());
    }

    // What the live-data callback delivered is the stream served.
    EXPECT_EQ(stream, readBytes(received));
    const std::string probed = streams(received);
    EXPECT_NE(std::string::npos, probed.find("codec_name=h264")) << probed;
    EXPECT_NE(std::string::npos, probed.find("codec_name=aac")) << probed;
    EXPECT_EQ(streams(served), probed);
}
