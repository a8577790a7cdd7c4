// The program's entry with a double of the main window. The login window is
// the real sign-in dialog with PROBE_REAL_LOGIN set; else a double whose page
// loads after PROBE_LOAD_MS milliseconds, or never when unset. Every wait is
// shortened by PROBE_SCALE.
#include "LoginDialogWindow.h"
#include "ProgramEntry.h"
#include "WebEngineSettings.h"
#include "WebWindowDoubles.h"

namespace {

class RealLoginFactory : public startuptest::Factory {
public:
    LoginWindow* CreateLoginDialog(QLocalData* data, QRuntimeData* runtime) override {
        return new LoginDialogWindow(data, runtime);
    }
};

}  // namespace

int main(int argc, char** argv) {
    startuptest::Factory doubles;
    RealLoginFactory real;
    const int loadMs = qEnvironmentVariableIsSet("PROBE_LOAD_MS") ? qEnvironmentVariableIntValue("PROBE_LOAD_MS") : -1;
    doubles.setUp = [loadMs](startuptest::FakeLogin* login) { login->loadMs = loadMs; };
    ProgramParts parts;
    if (qEnvironmentVariableIsSet("PROBE_REAL_LOGIN")) {
        parts.windows = &real;
        parts.configureWebEngine = ConfigureWebEngine;
    } else {
        parts.windows = &doubles;
    }
    parts.intervals = StartupIntervals().scaled(qEnvironmentVariable("PROBE_SCALE", "1").toDouble());
    return RunProgram(argc, argv, parts);
}
