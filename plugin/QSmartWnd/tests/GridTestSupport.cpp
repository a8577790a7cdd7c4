// The test program's main: Xvfb, Qt on xcb, skin pictures, then the cases.
#include "GridTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <unistd.h>

#include "SmartWndConfig.h"
#include "SmartWndPlatform.h"
#include "XvfbDisplay.h"

namespace gridtest {

namespace {

// One colour per picture, so every picture on screen can be told apart.
const QVector<SkinPicture> kSkin = {
    {"video_fengmian_logo_1.png", 24, 24, "#AA1111"},
    {"video_fengmian_logo_4.png", 20, 20, "#11AA11"},
    {"video_fengmian_logo_6.png", 20, 20, "#1111AA"},
    {"video_fengmian_logo_9.png", 16, 16, "#AAAA11"},
    {"video_fengmian_logo_16.png", 12, 12, "#AA11AA"},
    {"video_loading_1.png", 40, 40, "#F0F000"},
    {"video_loading_2.png", 40, 40, "#00F0F0"},
    {"video_loading_3.png", 40, 40, "#F000F0"},
    {"video_refresh.png", 64, 64, "#FF8000"},
    {"video_refresh_n.png", 32, 32, "#0080FF"},
    {"video_refresh_p.png", 32, 32, "#0070EE"},
    {"video_refresh_h.png", 32, 32, "#0060DD"},
    {"video_replay_h.png", 48, 48, "#80FF00"},
    {"video_replay_n.png", 30, 30, "#70EE00"},
    {"video_replay_p.png", 30, 30, "#60DD00"},
    {"video_icon_play_lock_h.png", 56, 56, "#FF0080"},
    {"video_lock_btn_mini_n.png", 28, 28, "#EE0070"},
    {"common_icon_close_n.png", 20, 20, "#C0C0C0"},
    {"common_icon_close_p.png", 20, 20, "#D0D0D0"},
    {"common_icon_close_h.png", 20, 20, "#E0E0E0"},
    {"video_icon_xuanfu_screenshot_n.png", 22, 22, "#102030"},
    {"video_icon_xuanfu_screenshot_p.png", 22, 22, "#112131"},
    {"video_icon_xuanfu_screenshot_h.png", 24, 24, "#122232"},
    {"video_icon_xuanfu_takevideo_n.png", 22, 22, "#203040"},
    {"video_icon_takevideo_ing.png", 22, 22, "#213141"},
    {"video_icon_xuanfu_speak_n.png", 22, 22, "#304050"},
    {"video_icon_xuanfu_speak_d.png", 22, 22, "#314151"},
    {"video_icon_speak_ing.png", 22, 22, "#324252"},
    {"video_xuanfu_cloudterrace_n.png", 22, 22, "#405060"},
    {"video_xuanfu_cloudterrace_d.png", 22, 22, "#415161"},
    {"video_cloudterrace_ing.png", 22, 22, "#425262"},
    {"video_xuanfu_sd_n.png", 22, 22, "#506070"},
    {"video_xuanfu_hd_n.png", 22, 22, "#516171"},
    {"video_xuanfu_hd_h.png", 26, 26, "#526272"},
    {"video_xuanfu_sound_on_n.png", 22, 22, "#607080"},
    {"video_xuanfu_sound_on_d.png", 22, 22, "#617181"},
    {"video_xuanfu_sound_off_n.png", 22, 22, "#627282"},
    {"video_xuanfu_sound_off_p.png", 22, 22, "#637383"},
    {"video_xuanfu_sound_off_h.png", 23, 23, "#647484"},
    {"video_xuanfu_sound_on_h.png", 23, 23, "#657585"},
    {"icon_share_in_n.png", 16, 16, "#708090"},
    {"nvrlist_icon_alarmplan.png", 16, 16, "#718191"},
    {"video_talkback_3.png", 30, 20, "#728292"},
    {"common_icon_bg_3.png", 8, 8, "#738393"},
    {"video_yindao_bg.png", 10, 10, "#808000"},
    {"video_yindao_wenzi.png", 120, 40, "#008080"},
};

}  // namespace

// The pictures are made once per build: into a fresh folder renamed into
// place, so parallel test processes never see a half-made set.
bool makeSkin(const QString& folder)
{
    // The marker is written last, so its presence means a finished set; a folder without it is not
    // accepted as complete.
    if (QFile::exists(folder + "/.complete")) return true;
    // The process id in the name gives each test process running at the same time a scratch folder
    // of its own, next to the final one so that the rename stays on one file system.
    const QString scratch = folder + QString(".tmp%1").arg(getpid());
    QDir().mkpath(scratch);
    for (const SkinPicture& picture : kSkin) {
        if (!run("/usr/bin/convert", {"-size", QString("%1x%2").arg(picture.width).arg(picture.height),
                                      QString("xc:%1").arg(picture.colour), scratch + "/" + picture.name}))
            return false;
    }
    // This has to follow the loop: a failed picture returns before it, so a partial set never gets
    // the marker.
    QFile(scratch + "/.complete").open(QIODevice::WriteOnly);
    // rename() moves the folder in one step and refuses a target directory that already has files
    // in it. That refusal is how a process learns that another one got there first.
    if (::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(folder).constData()) != 0)
        QDir(scratch).removeRecursively();  // another process was first
    // Asks for the marker again instead of trusting the rename, so the process that lost the race
    // still returns true on the winner's set.
    return QFile::exists(folder + "/.complete");
}

const QVector<SkinPicture>& skinPictures() { return kSkin; }

// Searches the table by exact file name. An unknown name gives an invalid QColor, not black.
QColor skinColour(const char* name)
{
    for (const SkinPicture& picture : kSkin)
        if (qstrcmp(picture.name, name) == 0) return QColor(picture.colour);
    return QColor();
}

bool run(const QString& program, const QStringList& arguments, QString* output, int timeoutMs)
{
    // Waiting here does not run Qt's event loop: windows neither paint nor receive input until the
    // tool has ended. The timeout applies to the start and to the end separately.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs) || !process.waitForFinished(timeoutMs)) return false;
    // Takes standard output alone, and fills it in before the exit code is judged, so a caller may
    // hold text even when the result is false.
    if (output) *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// On return the input has been sent to the X server, but Qt has not handled it yet; the caller
// must still run the event loop, for example by waiting on a signal.
bool xdotool(const QStringList& arguments) { return run("/usr/bin/xdotool", arguments); }

void xdotoolDetached(const QStringList& arguments) { QProcess::startDetached("/usr/bin/xdotool", arguments); }

// Reads the root window, so the points are screen coordinates; for a window placed by showAt they
// equal the window's own. The result is empty when a tool fails, so check its size before
// indexing.
QVector<QColor> screenPixels(const QVector<QPoint>& points)
{
    settle(100);
    const QString shot = QDir::tempPath() + QString("/grid_shot_%1.png").arg(getpid());
    QVector<QColor> colours;
    if (!run("/usr/bin/import", {"-window", "root", shot})) return colours;
    QString format;
    // One format string carries all points, so a single convert call answers them in order. The
    // point (450, 300) becomes "%[hex:p{450,300}] ", and the trailing space separates the answers.
    for (const QPoint& p : points) format += QString("%[hex:p{%1,%2}] ").arg(p.x()).arg(p.y());
    QString text;
    if (!run("/usr/bin/convert", {shot, "-format", format, "info:"}, &text)) return colours;
    QFile::remove(shot);
    // The first six digits are red, green and blue; an alpha pair after them would be dropped.
    for (const QString& hex : text.split(' ', Qt::SkipEmptyParts)) colours.append(QColor("#" + hex.left(6)));
    return colours;
}

QString mapState(QWidget* widget)
{
    QString text;
    if (!run("/usr/bin/xwininfo", {"-id", QString::number(widget->winId())}, &text)) return QString();
    // The line reads like "Map State: IsViewable"; the text after the first colon is returned. An
    // empty string means that xwininfo failed or printed no such line.
    for (const QString& line : text.split('\n'))
        if (line.trimmed().startsWith("Map State:")) return line.section(':', 1).trimmed();
    return QString();
}

void settle(int ms)
{
    QTest::qWait(ms);
    // Delivers what was posted during the last moments of the wait, so its effects are there when
    // the caller looks.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void showAt(QWidget* window, int width, int height)
{
    window->setGeometry(0, 0, width, height);
    window->show();
    window->activateWindow();
    // A window that is not exposed in ten seconds marks the test as failed but does not stop it,
    // because this is an EXPECT inside a helper.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
    settle(300);
}

}  // namespace gridtest

// Under the sanitizers: D-Bus, which Qt's desktop integration opens, keeps a
// buffer until the process ends; it is not ours to free.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    // The leak checker looks this function up by name, hence the C linkage and the default
    // visibility. Each line it returns is a pattern matched against the frames of a leak's stack.
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv)
{
    // Removes the GoogleTest options from argv before QApplication parses the rest.
    testing::InitGoogleTest(&argc, argv);
    // ctest runs each case alone; listing the cases needs no display.
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (!videotest::XvfbDisplay::Available()) {
        fprintf(stderr, "Xvfb is not installed (tools/install-deps provides it)\n");
        return 1;
    }
    // Declared before the application, so it is destroyed after it: Qt lets go of the display
    // first.
    videotest::XvfbDisplay xvfb;
    if (!xvfb.Start("1600x1000x24")) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    // Has to come before QApplication, whose constructor loads the platform plugin and connects to
    // the display.
    VWG::ForceNativeSurfacePlatform();
    QApplication app(argc, argv);
    if (!gridtest::run("/usr/bin/xdotool", {"version"}) || !gridtest::run("/usr/bin/import", {"-version"})) {
        fprintf(stderr, "xdotool or ImageMagick is missing (tools/install-deps provides them)\n");
        return 1;
    }
    if (!gridtest::makeSkin(QDir::currentPath() + "/skin")) {
        fprintf(stderr, "the skin pictures could not be made with ImageMagick\n");
        return 1;
    }
    // Each process keeps its own grid configuration file.
    VWG::SetSmartWndConfigPath(QDir::tempPath() + QString("/grid_config_%1.xml").arg(getpid()));
    const int result = RUN_ALL_TESTS();
    // The file name holds the process id, so without this each run would leave another file in the
    // temporary folder.
    QFile::remove(VWG::SmartWndConfigPath());
    return result;
}
