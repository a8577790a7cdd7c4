// The device-search callback of a plug-in widget with any search record:
// unterminated texts, repeated serial numbers, any flags.
#include "QuietLog.h"
#include "strovin.h"

#include "devicesdk/ClientSdk.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

strovin& Widget() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    static strovin* widget = new strovin;
    (void)app;
    return *widget;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DEVICE_NET_INFO_EX record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, data, std::min(size, sizeof record));
    search(&record, &Widget());
    search(nullptr, &Widget());
    return 0;
}
