// Copies a record that begins with its own size (`dwSize`) as far as both
// records' sizes reach; the destination keeps its size. False, logged, when
// either size is below 4.
#pragma once

#include <cstddef>

bool ParamConvert(void* to, const void* from, size_t fullSize);
