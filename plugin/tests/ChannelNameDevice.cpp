#include "ChannelNameDevice.h"

#include "ConfigRoadDevice.h"

namespace plugintest {

std::unique_ptr<devsdktest::ConfigResponder> ChannelNameDevice(devsdktest::FakeDevice& device, bool withTitles) {
    devsdktest::ConfigResponder::Handler answer = roaddevice::configAnswer;
    if (!withTitles)
        answer = [](const devsdktest::ConfigRequest& r) {
            if (r.command == 0xF6 && r.text.find("ChannelTitle") != std::string::npos)
                return std::vector<std::string>{devsdktest::jsonReplyPacket(r, "{\"result\":false}", 1)};
            return roaddevice::configAnswer(r);
        };
    auto responder = std::make_unique<devsdktest::ConfigResponder>(
        device, devsdktest::standardDevice({roaddevice::kInputs, roaddevice::kOutputs}, answer));
    responder->setPacketHandler(roaddevice::binaryAnswer);
    return responder;
}

}  // namespace plugintest
