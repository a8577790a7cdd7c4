// Device replies and caller texts the typed configuration module reads: the
// secure envelope's reply, write options, the body of an older-protocol
// write, statistics, holiday time sections and the factory a request name needs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "RequestBody.h"
#include "SecureReply.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/NetStat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string plain;
    openSecureReply(text.data(), static_cast<int>(text.size()), 12345, static_cast<unsigned int>(size & 7), plain);

    DuzADE::Json::Value root;
    if (DuzADE::Json::ReadText(text.data(), text.size(), root)) {
        int error = 0, reboot = 0, restart = 0;
        CDevNewConfig::ParseSetConfigOptions(root["params"]["options"], &error, &reboot, &restart);
        CDevNewConfig::ParseSetConfigOptions(root, &error, &reboot, &restart);
        tagNET_OUT_NETAPP_NET_DATA_STAT data{};
        CDevNewConfig::ParseDataStat(root["params"], &data);
        tagNET_OUT_NETAPP_LINK_STATUS link{};
        CDevNewConfig::ParseLinkStat(root["params"], &link);
        DuzADE::Json::Value dst("0 00:00:00-00:00:00");
        CDevNewConfig::HolidayEnTrans(root, dst, static_cast<unsigned int>(size & 1));
    }
    char out[64];
    appendRequestBody(out, sizeof out, text.data(), text.size());
    char instance[260] = {};
    CDevNewConfig::ParseInstanceStr(text.c_str(), instance);
    return 0;
}
