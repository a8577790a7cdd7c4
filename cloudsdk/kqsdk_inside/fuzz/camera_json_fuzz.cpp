// A camera description as a caller hands it on, masked for the log line that
// reports it.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "CameraJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kqsdk::maskCameraJson(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
