#pragma once
// A numbered conversion of the manager and its slot, shared by the
// manager's sources.

#include "StreamConvertor/StreamConvManager.h"

#include "StreamParser/StreamParserApi.h"

#include <vector>

namespace Velkor {
namespace StreamConvertor {

// Wipes the key's bytes before their memory goes back.
inline void Wipe(std::vector<unsigned char>& key)
{
    volatile unsigned char* p = key.data();
    for (size_t i = 0; i < key.size(); ++i)
        p[i] = 0;
    key.clear();
}

struct CStreamConvManager::CConvert {
    intptr_t parser = 0;
    int parserType = 0; // 0: the parser detects the format
    std::unique_ptr<CStreamConvBase> converter;
    SCStreamRoute stream = {nullptr, nullptr};
    SCExceptionCallback exception = nullptr;
    void* exceptionUser = nullptr;
    int targetType = -1;
    int outputMode = 0; // 0 closed, 1 file or position callback, 2 stream callback
    std::vector<unsigned char> key;

    ~CConvert()
    {
        if (parser)
            SP_Destroy(parser);
        Wipe(key);
    }
};

struct CStreamConvManager::Slot {
    CSCMutex mutex;
    std::unique_ptr<CConvert> record;
};

template <class Work>
unsigned CStreamConvManager::WithRecord(Handle handle, unsigned missing, Work work)
{
    Slot* slot = getSlot(handle);
    if (!slot)
        return missing;
    CSCAutoMutexLock lock(slot->mutex);
    if (!slot->record)
        return missing;
    return work(*slot->record);
}

} // namespace StreamConvertor
} // namespace Velkor
