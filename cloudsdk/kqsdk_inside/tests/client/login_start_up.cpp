// The cloud SDK's login component started and stopped by a C++17 caller of
// the installed header, with a P2P server nobody answers on: the start-up
// and clean-up write standard error at the caller's console level alone.
#include <cstdio>

#include "KQSDK/KQSDK_LoginManager.h"

int main()
{
    KQSDK_LoginManager* login = KQSDK_LoginManager::getInstance();
    if (login == nullptr || !login->initComponent("client", "0123456789abcdef", "127.0.0.1", 9)) {
        std::fprintf(stderr, "login_start_up: initComponent refused\n");
        return 1;
    }
    login->unInit();
    return 0;
}
