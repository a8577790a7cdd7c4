// Each thread keeps its own last error. A store keyed by thread identifier
// would hand a new thread the code of a finished one whose identifier the
// system reused; a thread-local value starts at 0 for every thread.
#include "manager/Manager.h"

namespace {
thread_local unsigned int t_lastError = 0;
} // namespace

int CManager::SetLastError(unsigned int code)
{
    // Before CLIENT_Init, and after CLIENT_Cleanup, the library holds no
    // handle at all: a handle it does not know says that it is not started,
    // as a login says then.
    if (code == CLIENT_ERR_INVALID_HANDLE && this == &g_Manager && (m_nLifeCount.load() <= 0 || IsForkedCopy()))
        code = CLIENT_ERR_NOT_INITIALISED;
    t_lastError = code;
    return 0;
}

unsigned int CManager::GetLastError()
{
    return t_lastError;
}
