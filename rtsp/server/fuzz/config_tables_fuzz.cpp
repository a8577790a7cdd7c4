// Device configuration tables (any JSON the configuration manager holds)
// through every conversion and the multicast checks' address test.
#include "QuietStreamLog.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <json/json.h>

#include "StreamApp/ConfigSupplier.h"
#include "StreamApp/ConfigTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Velkor::StreamApp;
    const char* begin = reinterpret_cast<const char*>(data);
    Json::Value table;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // Input that is not JSON ends the run here, so the conversions see only well-formed values,
    // though of any type and shape.
    if (!reader->parse(begin, begin + size, &table, &errors)) {
        return 0;
    }
    rtspConfigFromTable(table);
    qosConfigFromTable(table);
    userGlobalConfigFromTable(table);
    ntpConfigFromTable(table);
    remoteChannelsFromTable(table);
    remoteDevicesFromTable(table);
    netAutoAdaptorFromTable(table);
    CEncodeConfig encode;
    // Channel 0 takes the talkOn path and the others talkOff, all writing into the same encode
    // object.
    for (int channel = 0; channel < 3; ++channel) {
        encodeConfigFromTable(table, channel, channel == 0 ? talkOn : talkOff, encode);
    }
    CMulticastConfig multicast;
    // The parity of the input size picks the flag, so both settings get exercised. Both merges
    // fill one multicast object.
    mergeMulticastTable(table, size % 2 == 0, multicast);
    mergeMultiRtpAvTable(table, multicast);
    // asCString is valid only on a string value, and the parsed root may be any type.
    if (table.isString()) {
        CConfigSupplier::isValidMulticastAddress(table.asCString());
    }
    return 0;
}
