// Reference-counted work items of the task engine: a task is polled, never
// blocked on; the engine asks it to get ready, to do one step, and to finish.
#pragma once

#include "Platform/osIndependent.h"

class CRef {
public:
    CRef();
    virtual ~CRef();
    CRef(const CRef&) = delete;
    CRef& operator=(const CRef&) = delete;

    // The new count when above 1; 0 when the object is already on its way
    // out (the count is then left as it was).
    int AddRef();
    // Drops one reference and deletes the object at 0; the new count.
    int Release();

private:
    atomic_t m_ref;
};

class CTask : public CRef {
public:
    // One step of work.
    virtual int Task() = 0;
    // One attempt to get ready.
    virtual int Prepare() = 0;
    // Above 0 once ready.
    virtual int IsPrepared() = 0;
    // Called on every pass while the task is done.
    virtual int Done() = 0;
    // Above 0 once finished.
    virtual int IsDone() = 0;
};
