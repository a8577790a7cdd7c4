// Widget action texts through the PTZ action reader: either no message, or
// one of the two names with one of the four directions.
#include "QuietLog.h"
#include "PtzAction.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PtzAction::Message m =
        PtzAction::Read(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    if (m.name.isEmpty())
        return m.direction.isEmpty() ? 0 : (std::abort(), 0);
    if ((m.name != "PTZMove" && m.name != "PTZStop") ||
        (m.direction != "toLeft" && m.direction != "toUp" && m.direction != "toRight" && m.direction != "toDown"))
        std::abort();
    return 0;
}
