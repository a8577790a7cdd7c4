// The families of the status fuzz target: each reads its own first byte as
// the reader to run and the rest as the text it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "manager/Ipdu.h"

inline int feed(IPDU& request, const std::string& text)
{
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

void statusReaders(const uint8_t* data, size_t size);
void topologyReaders(const uint8_t* data, size_t size);
void videoInputReaders(const uint8_t* data, size_t size);
void trackerReaders(const uint8_t* data, size_t size);
