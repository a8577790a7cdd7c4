#pragma once
// The runtime's string value: up to 31 characters live inside the 32-byte
// object, longer texts in one heap block sized to fit.

#include "Infra/FlexString.h"
#include "Infra/StringStorage.h"

namespace Velkor {
namespace Infra {

typedef flex_string<char, std::char_traits<char>, std::allocator<char>,
                    SmallStringOpt<AllocatorStringStorage<char, std::allocator<char> >, 31> >
    CString;

static_assert(sizeof(CString) == 32, "CString is passed by value across components");

} // namespace Infra
} // namespace Velkor
