// Prints the engine's failure lines when PLAY_TEST_LOG is set, to find out
// why a test failed.
#include <cstdio>
#include <cstdlib>

#include "Logger.h"

namespace {
void PrintLine(const char*, int level, const char* file, int line, const char* function, const char* text)
{
    static const int maxLevel = std::atoi(std::getenv("PLAY_TEST_LOG"));
    if (level <= maxLevel) std::fprintf(stderr, "[%d] %s:%d %s: %s\n", level, file, line, function, text);
}

struct InstallPrinter {
    InstallPrinter()
    {
        if (std::getenv("PLAY_TEST_LOG")) qxplay::CLogger::GetInstance()->SetLogFunction(&PrintLine);
    }
} g_installPrinter;
}  // namespace
