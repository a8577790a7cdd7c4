// Exported set-up of frame decryption through outside hooks and the
// key-management library.
#include "PortCall.h"
#include "play/PlayApi.h"

using namespace qxplay;

namespace {
}  // namespace

extern "C" {

int PLAY_Register3rdDecryptHook(ThirdDecryptHook* hook) { return CPlayGraph::Register3rdDecryptHook(hook); }

int PLAY_InitThirdPartyLibrary(int port, const char* kmcRuvIP, int kmcRuvPort, const char* macAddr)
{
    QXPLAY_ENTRY("Enter PLAY_InitThirdPartyLibrary, nPort:%d, kmcRuvIP:%s, kmcRuvPort:%d, macAddr:%s", port,
                 Printable(kmcRuvIP), kmcRuvPort, Printable(macAddr));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->InitThirdPartyLibrary(kmcRuvIP, kmcRuvPort, macAddr) : 0;
}

}  // extern "C"
