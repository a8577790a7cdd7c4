// The program's entry with doubles of its two web windows: the login page
// loads after PROBE_LOAD_MS milliseconds, or never when unset; every wait is
// shortened by PROBE_SCALE.
#include "ProgramEntry.h"
#include "WebWindowDoubles.h"

int main(int argc, char** argv) {
    startuptest::Factory factory;
    const int loadMs = qEnvironmentVariableIsSet("PROBE_LOAD_MS") ? qEnvironmentVariableIntValue("PROBE_LOAD_MS") : -1;
    factory.setUp = [loadMs](startuptest::FakeLogin* login) { login->loadMs = loadMs; };
    ProgramParts parts;
    parts.windows = &factory;
    parts.intervals = StartupIntervals().scaled(qEnvironmentVariable("PROBE_SCALE", "1").toDouble());
    return RunProgram(argc, argv, parts);
}
