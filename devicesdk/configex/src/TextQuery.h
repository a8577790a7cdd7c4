// One query of the device's text protocol through the manager's decoder
// module, into a reply buffer that stays terminated.
#pragma once

#include <memory>
#include <new>

class CManager;
class afk_device_s;

namespace textquery {

struct Reply {
    std::unique_ptr<char[]> text;
    int size = 0;
    int received = 0;
    // A zeroed buffer of `bytes` (one more for the terminator); false when
    // it cannot be had.
    bool Allocate(int bytes)
    {
        text.reset(new (std::nothrow) char[static_cast<size_t>(bytes) + 1]());
        size = text ? bytes : 0;
        return text != nullptr;
    }
};

// The query's result (0 or an SDK error code); CLIENT_ERR_NOT_SUPPORTED while the manager
// has no decoder module.
int Query(CManager* manager, afk_device_s* device, int kind, void* request, Reply& reply, int waittime);

// The query and the common refusal of an empty reply ("empty response
// data.", CLIENT_ERR_BAD_REPLY).
int QueryNotEmpty(CManager* manager, afk_device_s* device, int kind, void* request, Reply& reply, int waittime);

} // namespace textquery
