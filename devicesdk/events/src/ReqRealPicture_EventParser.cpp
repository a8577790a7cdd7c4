#include "RealPictureFills.h"

using jsonread::toInt;
using realpicture::present;

void realpicture::UpdateGroup(const DuzADE::Json::Value& data, QX_EVENT_FILE_INFO& working)
{
    if (present(data, "GroupID")) {
        const DuzADE::Json::Value& group = data["GroupID"];
        working.nGroupId = group.isUInt() ? jsonread::toUInt(group) : static_cast<unsigned int>(toInt(group));
    }
    if (present(data, "CountInGroup")) working.bCount = static_cast<uint8_t>(toInt(data["CountInGroup"]));
    if (present(data, "IndexInGroup")) working.bIndex = static_cast<uint8_t>(toInt(data["IndexInGroup"]));
}
