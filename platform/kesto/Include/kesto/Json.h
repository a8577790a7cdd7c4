#pragma once
// The base library's JSON classes are Debian's JsonCpp under the library's
// namespace. Reads of a mistyped value throw as in JsonCpp: readers of outside
// JSON check the type (isString, isInt, ...) before they read.
//
// JsonCpp 1.9.5 marks Reader and FastWriter deprecated; the callers use them by
// the base library's names, so the warnings stay inside this header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <json/json.h>

namespace kesto {
namespace Json {
using ::Json::ArrayIndex;
using ::Json::Value;
using ::Json::ValueType;
using ::Json::nullValue;
using ::Json::intValue;
using ::Json::uintValue;
using ::Json::realValue;
using ::Json::stringValue;
using ::Json::booleanValue;
using ::Json::arrayValue;
using ::Json::objectValue;
using ::Json::LogicError;
using ::Json::RuntimeError;
using ::Json::Exception;

// Thin subclasses (not aliases), so a caller naming kesto::Json::Reader is not
// warned about JsonCpp's deprecation.
class Reader : public ::Json::Reader {
public:
    using ::Json::Reader::Reader;
};
class FastWriter : public ::Json::FastWriter {
public:
    using ::Json::FastWriter::FastWriter;
};
class StyledWriter : public ::Json::StyledWriter {
public:
    using ::Json::StyledWriter::StyledWriter;
};
}  // namespace Json
}  // namespace kesto
#pragma GCC diagnostic pop
