#include "PageBridgeDevice.h"

#include "PluginFuzzWidget.h"
#include "strovin.h"

#include "FakeConfigDevice.h"
#include "FakeDevice.h"
#include "KQSDK/KQSDK_LoginManager.h"

#include <future>
#include <memory>
#include <mutex>

namespace pagefuzz {

const char kDeviceSerial[] = "FUZZDEV0001";

namespace {

const char kInputs[] = "LogicDeviceManager.getVideoInputChannels";
const char kOutputs[] = "LogicDeviceManager.getVideoOutputChannels";
const char kSaneInputs[] =
    R"({"result":true,"params":{"channelCountInfo":{"MaxTotal":4,"CurTotal":4,"MaxLocal":4,"CurLocal":4}}})";
const char kSaneTitles[] = R"({"result":true,"params":{"table":[{"Name":"Gate"},{"Name":"Yard"}]}})";

std::mutex g_mutex;
DeviceAnswers g_answers;

DeviceAnswers Current() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_answers;
}

std::string Or(const std::string& text, const char* otherwise) {
    return text.empty() ? std::string(otherwise) : text;
}

std::string SystemInfoReply(int type, const std::string& body, unsigned char status) {
    return devsdktest::makePacket(0xB4, body, {{8, static_cast<unsigned char>(type)}, {16, status}});
}

std::vector<std::string> AnswerJson(const devsdktest::ConfigRequest& r) {
    using devsdktest::jsonReplyPacket;
    if (r.command == 0xA4)  // the function information: record queries go on in passes
        return {SystemInfoReply(r.kind, r.kind == 26 ? std::string(1, '\1') + std::string(2047, '\0') : "",
                                         r.kind == 26 ? 0 : 1)};
    if (r.command != 0xF6)
        return {};
    const DeviceAnswers answers = Current();
    if (r.text.find(kInputs) != std::string::npos)
        return {jsonReplyPacket(r, Or(answers.videoInputs, kSaneInputs))};
    if (r.text.find(kOutputs) != std::string::npos)
        return {jsonReplyPacket(r, R"({"result":true,"params":{"channelCountInfo":{"MaxLocal":1,"CurLocal":1}}})")};
    if (r.text.find("configManager.factory.instance") != std::string::npos)
        return {jsonReplyPacket(r, R"({"result":21})")};
    if (r.text.find("\"ChannelTitle\"") != std::string::npos)
        return {jsonReplyPacket(r, Or(answers.channelTitle, kSaneTitles))};
    return {jsonReplyPacket(r, R"({"result":false})", 1)};
}

// Record queries (0xA5) get the input's records; the older channel-name
// query (0xA8) two names in 32-byte slots.
std::vector<std::string> AnswerPacket(const std::string& packet) {
    const auto command = static_cast<unsigned char>(packet[0]);
    if (command == 0xA5)
        return {devsdktest::makePacket(0xB6, Current().records)};
    if (command == 0xA8 && packet[8] == 1)
        return {devsdktest::makePacket(0xB8, std::string("Gate") + std::string(28, '\0') + "Yard" + std::string(28, '\0'),
                                       {{8, 0}})};
    return {};
}

struct Device {
    devsdktest::FakeDevice fake;
    std::unique_ptr<devsdktest::ConfigResponder> responder;
    bool loggedIn = false;
};

}  // namespace

bool LoggedInDevice() {
    static std::unique_ptr<Device> device = [] {
        strovin& widget = FuzzWidget();
        auto made = std::make_unique<Device>();
        // The login component's own sweeps would log the device in a second
        // time, and the stand-in serves one login: only the look-up does.
        FuzzHoldSweeps();
        FuzzTunnelRoute(kDeviceSerial, static_cast<unsigned short>(made->fake.port()));
        const std::string entry = std::string(R"([{"Sn":")") + kDeviceSerial +
                                  R"(","Type":0,"User":"admin","Pwd":"secret","Port":37777}])";
        if (!widget.addDevices(QString::fromStdString(entry)))
            return made;
        auto login = std::async(std::launch::async, [] {
            return KQSDK_LoginManager::getInstance()->getDuzADEHandler(
                (std::string(R"({"Sn":")") + kDeviceSerial + "\"}").c_str(), 20000);
        });
        made->fake.serveLogin(
            devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
        made->loggedIn = login.get() != 0;
        made->responder = std::make_unique<devsdktest::ConfigResponder>(
            made->fake, devsdktest::standardDevice({kInputs, kOutputs}, AnswerJson));
        made->responder->setPacketHandler(AnswerPacket);
        return made;
    }();
    return device->loggedIn;
}

void SetDeviceAnswers(const DeviceAnswers& answers) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_answers = answers;
}

}  // namespace pagefuzz
