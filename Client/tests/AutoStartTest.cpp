// The start-at-log-in entry as the desktop reads it: desktop-file-validate
// accepts what SetAutoStart writes, and switching it off removes it.
#include "ClientTestSupport.h"
#include "QTools.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;

// Switches the entry off, on twice and off again inside a scratch configuration folder, checking
// the file with shell tools in between.
TEST(AutoStartTest, EntryIsValidAndRemovable) {
    clienttest::ensureCoreApplication();
    int status = -1;
    runCommand("command -v desktop-file-validate", &status);
    ASSERT_EQ(status, 0) << "desktop-file-validate is missing (desktop-file-utils, tools/install-deps)";
    const std::string config = makeTempDir("autostart");
    // Set before the first SetAutoStart call, so the entry lands in the scratch folder and not in
    // the user's own.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::string entry = config + "/autostart/quentor.desktop";
    QTools tools;
    tools.SetAutoStart(false);  // no entry: nothing changes
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(entry)));
    tools.SetAutoStart(true);
    // Switching on twice must still leave exactly one file.
    tools.SetAutoStart(true);
    EXPECT_EQ(runCommand("ls " + config + "/autostart"), "quentor.desktop\n");
    // With stderr merged in, a mere warning fails the comparison even when the exit code is 0.
    EXPECT_EQ(runCommand("desktop-file-validate " + entry + " 2>&1; echo rc=$?"), "rc=0\n");
    EXPECT_EQ(runCommand("grep ^Exec= " + entry),
              "Exec=\"" + QCoreApplication::applicationFilePath().toStdString() + "\"\n");
    tools.SetAutoStart(false);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(entry)));
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // scratch folder.
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
