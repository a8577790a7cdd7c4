// The stand-in AV library bound to the process's bridge while the object
// lives; the bridge binds the absent platform library again afterwards.
#pragma once

#include "FakeAVBinding.h"
#include "avbridge/AVDuzADEMgr.h"

class BridgeBound {
public:
    explicit BridgeBound(FakeAVControl* control) : m_binding(control) { g_AVDuzADEMgr.Init(); }
    ~BridgeBound()
    {
        g_AVDuzADEMgr.Uninit();
        SetAVModuleLoader({});
        g_AVDuzADEMgr.Init();
    }

private:
    FakeAVBinding m_binding;
};
