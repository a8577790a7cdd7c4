// The storage variant's extInfo text as the caller hands it to init.
#include "QuietLog.h"
#include "QuietHlsLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "KQHLS/HLSClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string ext(reinterpret_cast<const char*>(data), size);
    Velkor::KQHLS::CHLSClient client;
    Velkor::KQHLS::HlsClientParams params;
    params.protoType = 4;
    params.extInfo = ext.c_str();
    client.init(&params);
    return 0;
}
