// Programs that run the web engine are checked for memory errors but not for
// leaks: the engine allocates from code without frame pointers, so the fast
// unwinder cannot tell its process-lifetime allocations from ours, and the
// exact unwinder makes a page load take minutes. Leak checking of our own
// code runs in the suites without the web engine.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "detect_leaks=0";
}
