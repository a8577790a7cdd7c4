// Binds the stand-in AV library (FakeAVLibrary.cpp) for one test: the
// bridge's loader opens the module through dlopen whatever name it asks
// for, and the control block is exposed before the module is bound.
#pragma once

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "FakeAVLibrary.h"
#include "avbridge/AVDuzADEAPI.h"

inline void ExposeFakeAVControl(FakeAVControl* control)
{
    char text[32];
    snprintf(text, sizeof(text), "%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(control)));
    setenv("FAKE_AV_CONTROL", text, 1);
}

class FakeAVBinding {
public:
    explicit FakeAVBinding(FakeAVControl* control)
    {
        ExposeFakeAVControl(control);
        SetAVModuleLoader({open, symbol, close});
    }
    ~FakeAVBinding() { SetAVModuleLoader({}); }
    FakeAVBinding(const FakeAVBinding&) = delete;
    FakeAVBinding& operator=(const FakeAVBinding&) = delete;

private:
    static void* open(char*) { return dlopen(FAKE_AV_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL); }
    static void* symbol(void* module, char* name) { return dlsym(module, name); }
    static int close(void* module) { return dlclose(module) == 0; }
};
