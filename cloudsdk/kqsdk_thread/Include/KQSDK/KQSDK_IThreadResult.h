#pragma once
// What a request thread reports to: the inside object that issued the
// request. Results arrive on the request thread.
#include "Memory/SharedPtr.h"
#include "StrovinExport.h"

class KQSDK_PlayerParams;

class STROVIN_API KQSDK_IThreadResult {
public:
    virtual ~KQSDK_IThreadResult() {}
    // True once the owner has been let go; a finished request then reports nothing.
    virtual bool isDestory() const = 0;
    virtual void onRestThreadResult(bool success, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> record) = 0;
};
