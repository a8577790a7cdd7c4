// The stream converter of this library bound for the device SDK's download
// module when the library loads: conversions 1 (program stream) and 3 (MP4)
// of a download's local file go through the converter's file targets.
#include <climits>

#include "StreamConvertor/StreamConvManager.h"
#include "media/StreamConvertorAPI.h"

namespace {

using Velkor::StreamConvertor::CStreamConvManager;

void* openFile(int scType, const char* path)
{
    CStreamConvManager::Handle handle = nullptr;
    if (CStreamConvManager::instance().OpenFile(scType, path, &handle, 0) != 0) return nullptr;
    return handle;
}

bool input(void* handle, const unsigned char* data, unsigned int length)
{
    if (length > static_cast<unsigned int>(INT_MAX)) return false;
    return CStreamConvManager::instance().InputData(handle, data, static_cast<int>(length)) == 0;
}

void endInput(void* handle) { CStreamConvManager::instance().EndPut(handle); }

void close(void* handle) { CStreamConvManager::instance().Close(handle); }

const StreamConvertorAPI::Ops kOps = {&openFile, &input, &endInput, &close};

struct Binding {
    Binding() { StreamConvertorAPI::Bind(&kOps); }
    ~Binding() { StreamConvertorAPI::Bind(nullptr); }
} g_binding;

} // namespace
