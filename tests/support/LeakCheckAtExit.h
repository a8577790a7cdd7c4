#pragma once
// For a fuzz target whose inputs leave objects that the code under test
// frees later by design (a server's session freed ticks after it closed, a
// session's state machine deleted on a reactor thread): libFuzzer's leak
// check after such an input runs it again and stops every thread to scan
// the heap, which the later frees always pass. Only that check is turned
// off (a flag given on the command line still wins); leaks are looked for
// at exit as in every other target.
#include <vector>

namespace FuzzSupport {

inline void LeakCheckAtExitOnly(int* argc, char*** argv)
{
    static char flag[] = "-detect_leaks=0";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), flag);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size() - 1);
    *argv = args.data();
}

} // namespace FuzzSupport
