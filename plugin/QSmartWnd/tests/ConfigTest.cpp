// "/Config.xml" of the grid: what counts as the cloud guide being due, the
// file written back (checked by xmllint), and the drop payload split.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "GridTestSupport.h"
#include "QSmartWnd.h"
#include "SmartWndConfig.h"
#include "qGuideView.h"

namespace {

// A failed ASSERT leaves only this helper, so the calling test goes on after the failure is
// recorded. The file is closed on return, which puts the whole text on disk before a grid reads
// it.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

struct ConfigCase {
    const char* name;
    const char* text;  // null: no file
    // Expected result of both LoadConfig and WriteConfig: 0 when the element was found under the
    // right root, -1 otherwise.
    int loaded;
    bool shown;
};

// Only lower-case "true" makes the guide due, so "TRUE" and an empty element count as shown. A
// file that cannot be used gives -1 and leaves the flag false.
const ConfigCase kCases[] = {
    {"due", "<SmartWnd><ShowCloudGuide>true</ShowCloudGuide></SmartWnd>", 0, false},
    {"upper case counts as shown", "<SmartWnd><ShowCloudGuide>TRUE</ShowCloudGuide></SmartWnd>", 0, true},
    {"false", "<SmartWnd><ShowCloudGuide>false</ShowCloudGuide></SmartWnd>", 0, true},
    {"empty text", "<SmartWnd><ShowCloudGuide/></SmartWnd>", 0, true},
    {"missing file", nullptr, -1, false},
    {"bad XML", "<SmartWnd><ShowCloudGuide>true</SmartWnd>", -1, false},
    {"other root", "<Grid><ShowCloudGuide>false</ShowCloudGuide></Grid>", -1, false},
    {"no element", "<SmartWnd><Other>false</Other></SmartWnd>", -1, false},
};

TEST(GridConfig, CloudGuideFlagFromTheFile)
{
    const QString path = VWG::SmartWndConfigPath();
    for (const ConfigCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, or the missing-file case would read an old file.
        QFile::remove(path);
        if (c.text) writeFile(path, c.text);
        VWG::QSmartWnd grid;  // reads the file as it is built
        EXPECT_EQ(grid.isCloudGuideShown(), c.shown);
        EXPECT_EQ(grid.LoadConfig(path), c.loaded);
        // Without the element nothing is written.
        const QByteArray before = c.text ? QByteArray(c.text) : QByteArray();
        EXPECT_EQ(grid.WriteConfig(path, "ShowCloudGuide", "false"), c.loaded);
        if (c.loaded != 0) {
            QFile file(path);
            // A file that cannot be opened compares as empty bytes, which matches the expected
            // text of the missing-file case.
            EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), before);
        }
    }
    QFile::remove(path);
}

TEST(GridConfig, ShowingTheCloudGuideWritesAValidFileAndHidesItLater)
{
    const QString path = VWG::SmartWndConfigPath();
    writeFile(path, "<?xml version=\"1.0\"?>\n<SmartWnd>\n<Theme>dark</Theme>\n<ShowCloudGuide>true</ShowCloudGuide>\n</SmartWnd>\n");
    auto grid = std::make_unique<VWG::QSmartWnd>();
    gridtest::showAt(grid.get(), 600, 400);
    ASSERT_FALSE(grid->isCloudGuideShown());
    grid->showCloudGuideView();
    // The flag changes as soon as the view is asked for, before the window system has had time to
    // map it.
    EXPECT_TRUE(grid->isCloudGuideShown());
    ASSERT_TRUE(grid->cloudGuideView());
    gridtest::settle();
    EXPECT_EQ(gridtest::mapState(grid->cloudGuideView()), "IsViewable");

    QString lint;
    EXPECT_TRUE(gridtest::run("/usr/bin/xmllint", {"--noout", path}, &lint)) << lint.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The input had no indentation, so the tab shows that the file was written out again and not
    // patched in place.
    EXPECT_TRUE(text.contains("\t<ShowCloudGuide>false</ShowCloudGuide>")) << text.toStdString();
    EXPECT_TRUE(text.contains("\t<Theme>dark</Theme>")) << "other settings are kept";
    // A second grid reads the file afresh, which proves that the flag was saved and not just kept
    // in the first grid's memory.
    VWG::QSmartWnd reread;
    EXPECT_TRUE(reread.isCloudGuideShown());

    // Nothing here closes the guide, so it must hide by itself within 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->cloudGuideView()->isHidden(); }, 10000));
    QFile::remove(path);
}

TEST(GridConfig, ConfigPathIsOneSettingThatStartUpMayMove)
{
    // The path is shared by the whole process, so it is saved here and put back at the end for the
    // tests that follow.
    const QString saved = VWG::SmartWndConfigPath();
    VWG::SetSmartWndConfigPath(QString());
    EXPECT_EQ(VWG::SmartWndConfigPath(), QDir::currentPath() + "/Config.xml");
    VWG::SetSmartWndConfigPath("/home/user/.config/quentor/Config.xml");
    EXPECT_EQ(VWG::SmartWndConfigPath(), "/home/user/.config/quentor/Config.xml");
    VWG::SetSmartWndConfigPath(saved);
}

TEST(GridConfig, DropPayloadSplit)
{
    struct Case {
        const char* payload;
        bool ok;
        int first, second;
    };
    // A payload needs exactly two whole numbers, and a sign is allowed. 99999999999 fails because
    // it is above 2147483647, the largest 32-bit int.
    const Case cases[] = {{"12,34", true, 12, 34}, {"-1,0", true, -1, 0},   {"7", false, 0, 0},
                          {"1,2,3", false, 0, 0},  {",", false, 0, 0},      {"a,b", false, 0, 0},
                          {"", false, 0, 0},       {"99999999999,1", false, 0, 0}};
    for (const Case& c : cases) {
        int a = 0, b = 0;
        EXPECT_EQ(VWG::SplitDropPayload(c.payload, &a, &b), c.ok) << c.payload;
        // The outputs are compared only after success, so the test says nothing about their values
        // when the split fails.
        if (c.ok) {
            EXPECT_EQ(a, c.first);
            EXPECT_EQ(b, c.second);
        }
    }
}

TEST(GridConfig, ColourTextsAreHexadecimal)
{
    // Two digits make one channel and no leading # is used: 19, 9D and FF give red 25, green 157
    // and blue 255.
    EXPECT_EQ(VWG::QSmartWnd::ConvertStrToClr("199DFF"), QColor(0x19, 0x9D, 0xFF));
    EXPECT_FALSE(VWG::QSmartWnd::ConvertStrToClr("").isValid());
    // A null pointer must be accepted and answered with an invalid colour.
    EXPECT_FALSE(VWG::QSmartWnd::ConvertStrToClr(nullptr).isValid());
}

}  // namespace
