#include "LenientJson.h"

#include "Utils/OutsideJson.h"

#include <cmath>
#include <limits>
#include <sstream>
#include "CheckedJson.h"

namespace Velkor {
namespace KQCommon {
namespace lenient {

bool parse(const std::string& text, Json::Value& root) {
    return Velkor::Utils::parseOutsideJson(text, root);
}

const Json::Value& member(const Json::Value& object, const char* name) {
    static const Json::Value null;
    if (!object.isObject())
        return null;
    const Json::Value* found = object.find(name, name + std::char_traits<char>::length(name));
    return found != nullptr ? *found : null;
}

int32_t toInt(const Json::Value& value) {
    if (value.isBool())
        return CheckedJson::BoolOr(value) ? 1 : 0;
    if (value.isInt())  // also true for reals with an integral value in range
        return CheckedJson::IntOr(value);
    if (value.isDouble()) {
        const double real = CheckedJson::DoubleOr(value);
        if (std::isfinite(real) && real > double(std::numeric_limits<int32_t>::min()) - 1 &&
            real < double(std::numeric_limits<int32_t>::max()) + 1)
            return int32_t(real);
    }
    return 0;
}

std::string toText(const Json::Value& value) {
    if (value.isString())
        return CheckedJson::TextOr(value);
    if (value.isBool())
        return CheckedJson::BoolOr(value) ? "true" : "false";
    return std::string();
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
