#pragma once
// The base library's XML classes are Debian's pugixml under the library's
// namespace.
#include <pugixml.hpp>

namespace kesto {
namespace pugi = ::pugi;
}
