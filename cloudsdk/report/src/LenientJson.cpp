#include "LenientJson.h"

#include "Utils/OutsideJson.h"

#include <sstream>

namespace Velkor {
namespace KQCommon {
namespace lenient {

bool parse(const std::string& text, Json::Value& root) {
    return Velkor::Utils::parseOutsideJson(text, root);
}

bool isPlainInt(const Json::Value& value) {
    return (value.type() == Json::intValue || value.type() == Json::uintValue) && value.isInt();
}

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value) + "\n";
}

std::string styled(const Json::Value& value) {
    // The statistics server has always received this writer's layout (nested
    // objects open on the member's line); the stream writer breaks the line.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return Json::StyledWriter().write(value);
#pragma GCC diagnostic pop
}

}  // namespace lenient
}  // namespace KQCommon
}  // namespace Velkor
