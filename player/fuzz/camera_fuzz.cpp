// Camera descriptions come from the cloud SDK's callers: any text must give
// a camera or null, never a crash or an exception.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (setMobileLogLevel(0, "PlayerComponent"), true);
    (void)quiet;
    std::unique_ptr<Velkor::KQCommon::CCamera> camera(
        Velkor::KQCommon::CCameraFactory::createCamera(std::string(reinterpret_cast<const char*>(data), size)));
    if (camera) {
        camera->getIdentify();
        camera->getType();
    }
    return 0;
}
