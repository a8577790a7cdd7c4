#pragma once
// The one reader for JSON that comes from outside the program (pages, peers,
// servers, devices, files a user or a download put there). JsonCpp throws
// past its nesting limit (1,000 levels) and on allocation failure; an
// exception that leaves a reader ends the process, so every reader of outside
// text goes through here and gets a plain "no JSON" instead.

#include <string>

namespace Json {
class Value;
}

namespace Velkor {
namespace Utils {

struct OutsideJsonOptions {
    bool allowComments = true;     // "//" and "/* */" are skipped
    bool collectComments = false;  // and kept on the values (for a file written back)
    bool failIfExtra = false;      // anything but blanks after the value is an error
    bool allowDroppedNullPlaceholders = false;  // "[1,,2]" holds a null
    bool allowNumericKeys = false;              // {1: "a"} names the member "1"
};

// False, with `root` unspecified, when [begin, end) is no JSON value under
// `options` or nests deeper than the reader allows. Never throws.
bool parseOutsideJson(const char* begin, const char* end, Json::Value& root,
                      const OutsideJsonOptions& options = OutsideJsonOptions());
bool parseOutsideJson(const std::string& text, Json::Value& root,
                      const OutsideJsonOptions& options = OutsideJsonOptions());

} // namespace Utils
} // namespace Velkor
