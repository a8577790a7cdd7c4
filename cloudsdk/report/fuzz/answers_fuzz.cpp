// The readers of statistics-server answers: both answer forms, one member
// by name and an array of ids.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "KQReport/Reporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Velkor::KQCommon::CReporter;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Velkor::KQCommon::tagResponseBody body;
    CReporter::parseResponseBody(text, &body);
    CReporter::parseOverseasResponseBody(text, &body);
    std::string value;
    CReporter::getJsonValue(text, "online", value);
    CReporter::getJsonValue(body.data.empty() ? text : body.data, "5G0A7B1C2D", value);
    CReporter::parseJsonArray(text);
    return 0;
}
