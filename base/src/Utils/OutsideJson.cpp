/*
 * Parses JSON text into a Json::Value through JsonCpp's CharReader, set up from the caller's
 * options; the string overload forwards to the pointer one, and malformed text and parser
 * exceptions alike come back as false.
 */
#include "Utils/OutsideJson.h"

#include <json/json.h>

#include <exception>
#include <memory>

namespace Velkor {
namespace Utils {

bool parseOutsideJson(const char* begin, const char* end, Json::Value& root, const OutsideJsonOptions& options) {
    // An empty range with a non-null begin passes this check and is left to the reader to judge;
    // null or reversed ranges end here, before root is touched.
    if (begin == nullptr || end < begin)
        return false;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = options.allowComments;
    builder["collectComments"] = options.collectComments;
    builder["failIfExtra"] = options.failIfExtra;
    builder["allowDroppedNullPlaceholders"] = options.allowDroppedNullPlaceholders;
    builder["allowNumericKeys"] = options.allowNumericKeys;
    try {
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        return reader->parse(begin, end, &root, &errors);
    } catch (const std::exception&) {
        // Json::RuntimeError past the nesting limit, std::bad_alloc.
        return false;
    }
}

bool parseOutsideJson(const std::string& text, Json::Value& root, const OutsideJsonOptions& options) {
    return parseOutsideJson(text.data(), text.data() + text.size(), root, options);
}

} // namespace Utils
} // namespace Velkor
