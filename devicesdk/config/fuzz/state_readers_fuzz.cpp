// Device answers of the state queries: the talk-format block (first byte
// even) or a JSON reply (first byte odd) through the channel-count request
// and the product-definition and picture-in-picture readers.
#include <cstdint>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "TalkFormatReader.h"
#include "config/DevStateTypes.h"
#include "rpc/ChannelCounts.h"
#include "rpc/ProductDefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const char* body = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    if (data[0] % 2 == 0) {
        QXDEV_TALKFORMAT_LIST list{};
        cfgtalk::Read(body, length, list);
        return 0;
    }
    CReqLogicDevMgrGetVideoOutChn request;
    request.Deserialize(body, length);
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(body, static_cast<size_t>(length), root)) return 0;
    const DuzADE::Json::Value none;
    const DuzADE::Json::Value& params = root.isObject() && root.isMember("params") ? root["params"] : none;
    auto definition = std::make_unique<tagQX_PRODUCTION_DEFNITION>();
    deserialize(params, *definition);
    DEF_PICINPIC_CHANNEL channels{};
    deserialize(params, channels);
    return 0;
}
