// Time and memory of the video window grid going from 1 to 100 windows and
// back to 1, against a QGridLayout of 100 native QWidgets, on a private Xvfb.
// Each side runs in its own process so their resident memory does not mix.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QGridLayout>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "QSmartWnd.h"
#include "SmartWndPlatform.h"
#include "XvfbDisplay.h"

namespace {

// Forks one child for each side, the window grid first and the plain layout second, and waits for
// the first to end before starting the next. Each child builds its own QApplication, prints its
// own line and passes its result back as its exit status. The parent never creates a QApplication;
// it only owns the virtual display that both children draw on.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // A line such as "VmRSS:   51234 kB" gives 51234: stol skips the blanks and stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

double secondsSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void settle()
{
    // Handles what is queued, then keeps handling events for 20 ms. A round of 14 steps therefore
    // includes at least 0.28 s of waiting.
    QCoreApplication::processEvents();
    QTest::qWait(20);
}

int runGrid(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Taken once the application exists, so Qt's own start-up memory is left out of the growth.
    const long before = residentKiB();
    VWG::QSmartWnd grid;
    grid.setGeometry(0, 0, 1200, 800);
    grid.show();
    if (!QTest::qWaitForWindowExposed(&grid)) return 1;
    // Shows one window before the clock starts, so the first timed step is from 1 to 4.
    grid.SetWndDivision(VWG::SmartWnd_Division_1, true);
    settle();
    const int steps[] = {4, 9, 16, 25, 36, 64, 100, 64, 36, 25, 16, 9, 4, 1};
    const auto t0 = std::chrono::steady_clock::now();
    for (int division : steps) {
        grid.SetWndDivision(static_cast<VWG::SmartWnd_Division_e>(division), true);
        settle();
    }
    // Covers the whole first round, up to 100 and back down to 1.
    const double up = secondsSince(t0);
    const long peak = residentKiB();
    // Second round: every window exists already, only layout and painting remain.
    const auto t1 = std::chrono::steady_clock::now();
    for (int division : steps) {
        grid.SetWndDivision(static_cast<VWG::SmartWnd_Division_e>(division), true);
        settle();
    }
    std::printf("grid 1->100->1: first %.3f s (creates 100 windows), again %.3f s; RSS +%ld KiB\n", up,
                secondsSince(t1), peak - before);
    return 0;
}

int runLayout(int argc, char** argv)
{
    QApplication app(argc, argv);
    const long before = residentKiB();
    // Starts before the widgets are built, so creating and showing them is timed too.
    const auto t0 = std::chrono::steady_clock::now();
    QWidget window;
    auto* layout = new QGridLayout(&window);
    for (int i = 0; i < 100; ++i) {
        auto* cell = new QWidget;
        // Gives the cell an X window of its own; otherwise Qt would paint it inside its parent's
        // window.
        cell->setAttribute(Qt::WA_NativeWindow);
        // Cell 37 lands in row 3, column 7. The layout makes it a child of window, which deletes
        // it.
        layout->addWidget(cell, i / 10, i % 10);
    }
    window.setGeometry(0, 0, 1200, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    settle();
    std::printf("QGridLayout of 100 native QWidgets: %.3f s; RSS +%ld KiB\n", secondsSince(t0),
                residentKiB() - before);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    videotest::XvfbDisplay xvfb;
    if (!videotest::XvfbDisplay::Available() || !xvfb.Start("1600x1000x24")) {
        std::fprintf(stderr, "needs Xvfb (tools/install-deps)\n");
        return 1;
    }
    VWG::ForceNativeSurfacePlatform();
    for (auto side : {runGrid, runLayout}) {
        // A child inherits unwritten output, which would otherwise be printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const int result = side(argc, argv);
            std::fflush(stdout);
            // Leaves without running destructors, since the child's copy of xvfb stands for a
            // display the parent still uses. _exit does not flush stdio either, hence the fflush
            // before it.
            _exit(result);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    }
    return 0;
}
