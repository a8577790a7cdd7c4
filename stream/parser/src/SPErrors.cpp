/*
 * Turns a result code into its fixed English text, using the code itself as the index.
 */
#include "SPErrors.h"

namespace Velkor {
namespace StreamParser {

const char* ErrorText(int code)
{
    // The position is the code: 18 texts answer 0 to 17, so a new one goes at the end, as one put
    // in between would shift those after it.
    static const char* const texts[] = {
        "Success!",
        "Invalid handle!",
        "File type no supported!",
        "Stream type no supported!",
        "Create thread failed!",
        "Close thread failed!",
        "Null parameters",
        "Index out of range",
        "File size is 0",
        "File bad formatted!",
        "File read error!",
        "File open error!",
        "Buffer inside dll is overflow!",
        "System is out of memory!",
        "list is empty",
        "IVS version is wrong!",
        "IVS object count out of range!",
        "IVS parse type is not supported!",
    };
    if (code < 0 || code >= static_cast<int>(sizeof(texts) / sizeof(texts[0])))
        return "Unknown error!";
    return texts[code];
}

} // namespace StreamParser
} // namespace Velkor
