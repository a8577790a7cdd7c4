// Any text into a record of every property type, and the record back to text.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "../tests/KQSDK_SampleRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KQSDK_SampleRecord record;
    CJsonSerializeBase::fromJson(&record, std::string(reinterpret_cast<const char*>(data), size));
    (void)record.toJson();
    return 0;
}
