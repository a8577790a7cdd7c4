// The thread sanitizer's defaults for the test programs: a report ends the
// program with a failing status at once, so the test that met it fails and
// its output ends in the report; the suppressions are the reports that are
// not this project's fault. TSAN_OPTIONS still overrides them.
// Visible: the sanitizer runtime looks the hook up by name.
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_options() {
    return "halt_on_error=1 second_deadlock_stack=1 suppressions=" STROVIN_TSAN_SUPPRESSIONS;
}
