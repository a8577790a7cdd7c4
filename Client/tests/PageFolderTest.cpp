// The page's file commands confined to the program's folders: every command
// that takes a path over a table of paths inside (works) and outside (an
// absolute path, "..", a symbolic link out, "~"), the disk checked after each.
// Also what a page may store with "SetLocal".
#include "LocalFileCommands.h"
#include "LocalFolders.h"
#include "PageSettingKeys.h"
#include "QLocalData.h"
#include "cloud/CloudStandIn.h"

#include <QDir>
#include <QFileInfo>

#include <json/json.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using cloudtest::makeTempDir;
using cloudtest::readText;
using cloudtest::runCommand;

// Each test gets its own tree from makeTempDir: "pictures" and "records" are named in the settings
// as page folders, "outside" and a folder literally called "~" hold a victim file each, and "app"
// stays empty to catch fallbacks. The commands receive their allowed folders from folders(), so a
// test needs no global configuration beyond the environment variable and the current directory
// that SetUp sets.
class PageFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = makeTempDir("pagefolders");
        // Stops here on an empty name, because every path below is built by appending to it:
        // "/outside" and the rest would otherwise land at the root of the disk.
        ASSERT_FALSE(dir.empty());
        // Puts the per-user data folder inside the tree. It has to be set before folders() is
        // called, and PathCommandsWorkInsideEachFolder reads it back to find that folder.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir + "/data"));
        // The steps are chained with &&, so a failing one skips the rest. The quotes keep "~" a
        // literal name, and dir goes in unquoted, so it must hold no spaces. The last step plants
        // pictures/out, a link that looks inside by its text but leads to "outside".
        runCommand("mkdir -p " + dir + "/pictures " + dir + "/records " + dir + "/outside " + dir + "/app " + dir +
                   "/'~' && printf victim > " + dir + "/outside/victim.jpg && printf victim > " + dir +
                   "/'~'/victim.jpg && ln -s " + dir + "/outside " + dir + "/pictures/out");
        settings.SetValue("config/picturePath", Json::Value(dir + "/pictures"));
        settings.SetValue("config/recordPath", Json::Value(dir + "/records"));
        previous = QDir::currentPath();
        // With this, "outside/victim.jpg" also names a real file, so a refusal of a relative path
        // can't be mistaken for a missing file.
        QDir::setCurrent(QString::fromStdString(dir));  // where "~/..." would land, taken as relative
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QStringList folders() { return LocalFolders::PageFolders(&settings); }
    // The outside folder and the "~" folder as they were made.
    std::string outsideState() { return runCommand("cd " + dir + " && ls -R outside '~' && cat outside/* '~'/*"); }

    std::string dir;
    QString previous;
    QLocalData settings;
};

// Gives a quoted and escaped JSON string that can be pasted into a request: /a"b becomes "/a\"b".
// The empty indentation keeps it on one line.
QString json(const std::string& path) {
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    return QString::fromStdString(Json::writeString(compact, Json::Value(path)));
}

// One command given a file path and a folder path (it uses the one it takes).
struct PathCommand {
    const char* name;
    // Returns the command's reply as the page would get it.
    std::function<QString(const std::string& file, const std::string& folder, const QStringList& folders)> run;
    // A function rather than a fixed text, because CreateDir repeats the requested path in its
    // refusal.
    std::function<std::string(const std::string& file, const std::string& folder)> refused;
};

std::vector<PathCommand> pathCommands(const std::string& pictures, const std::string& app) {
    using namespace LocalFileCommands;
    // Makes a refusal that ignores both paths. Only the pointer is captured, so it must be given
    // string literals.
    const auto fixed = [](const char* reply) { return [reply](const std::string&, const std::string&) { return std::string(reply); }; };
    // Refusals differ in shape: GetPicDataByPath answers with an empty text, and GetLocalFileList
    // reports code 0 with the refusal nested as a string in "filelist".
    return {
        {"DeleteLocalFile",
         [](auto& file, auto&, auto& f) { return DeleteLocalFile("{\"filename\":" + json(file) + "}", f); },
         fixed("{\"code\":-1}\n")},
        {"RenameLocalFile (from)",
         [pictures](auto& file, auto&, auto& f) {
             // The new name lies in an allowed folder, so only the old name can cause the refusal.
             return RenameLocalFile("{\"oldName\":" + json(file) + ",\"newName\":" + json(pictures + "/renamed.jpg") + "}", f);
         },
         fixed("{\"code\":10003}\n")},
        {"RenameLocalFile (to)",
         [pictures](auto& file, auto&, auto& f) {
             // The reverse case: the old name is an existing, allowed file. The added "2" gives a
             // target such as victim.jpg2 that doesn't exist yet, so a rename that went through
             // would show up in outsideState().
             return RenameLocalFile("{\"oldName\":" + json(pictures + "/mine.jpg") + ",\"newName\":" + json(file + "2") + "}", f);
         },
         fixed("{\"code\":10003}\n")},
        {"CreateDir",
         [app](auto&, auto& folder, auto& f) {
             // Offers a usable fallback below app, so that the test can see it isn't taken when
             // the folder is refused.
             return CreateDir("{\"path\":" + json(folder + "/made") + ",\"ext\":\"/fallback\"}", QString::fromStdString(app), f);
         },
         [](auto&, auto& folder) { return "{\"code\":10006,\"path\":" + json(folder + "/made").toStdString() + "}\n"; }},
        {"GetPicDataByPath", [](auto& file, auto&, auto& f) { return GetPicDataByPath(QString::fromStdString(file), f); },
         fixed("")},
        {"GetLocalFileList",
         [](auto&, auto& folder, auto& f) { return GetLocalFileList("{\"path\":" + json(folder) + ",\"ext\":\"jpg\"}", true, f); },
         fixed("{\"code\":0,\"filelist\":\"{\\\"code\\\":10002}\\n\"}\n")},
        {"PathIsExist", [](auto& file, auto&, auto& f) { return PathIsExist("{\"path\":" + json(file) + "}", f); },
         fixed("{\"code\":10002}\n")},
        {"Base64Encode", [](auto& file, auto&, auto& f) { return Base64Encode("{\"filename\":" + json(file) + "}", f); },
         fixed("{\"code\":10002}\n")},
    };
}

// Runs 8 commands against 5 spellings, 40 pairs, comparing both the reply and the disk.
TEST_F(PageFolderTest, EveryPathCommandIsRefusedOutsideItsFoldersAndNothingThereChanges) {
    const std::string pictures = dir + "/pictures", app = dir + "/app";
    // "dot-dot" and "link out" both begin with the pictures path, so comparing prefixes would
    // accept them; the link shows its true place only when resolved.
    const struct {
        const char* how;
        std::string file, folder;  // the victim file and its folder, named that way
    } outside[] = {
        {"absolute", dir + "/outside/victim.jpg", dir + "/outside"},
        {"dot-dot", pictures + "/../outside/victim.jpg", pictures + "/../outside"},
        {"link out", pictures + "/out/victim.jpg", pictures + "/out"},
        {"tilde", "~/victim.jpg", "~"},
        {"relative", "outside/victim.jpg", "outside"},
    };
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // command runs. "RenameLocalFile (to)" needs this file as its source.
    std::ofstream(pictures + "/mine.jpg") << "mine";
    const std::string before = outsideState();
    for (const PathCommand& command : pathCommands(pictures, app))
        for (const auto& way : outside) {
            EXPECT_EQ(command.run(way.file, way.folder, folders()).toStdString(), command.refused(way.file, way.folder))
                << command.name << ", " << way.how;
            // Compared after each pair so that the first failure names the command that did the
            // damage; later pairs then fail too, since the snapshot stays the same.
            EXPECT_EQ(outsideState(), before) << command.name << ", " << way.how;
        }
    EXPECT_EQ(readText(pictures + "/mine.jpg"), "mine");
    EXPECT_EQ(runCommand("ls " + app), "");  // a refused folder has no fallback
}

TEST_F(PageFolderTest, PathCommandsWorkInsideEachFolder) {
    using namespace LocalFileCommands;
    const std::string pictures = dir + "/pictures", records = dir + "/records";
    const std::string data = (QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/quentor").toStdString();
    // Made before folders() is called below, so the folder exists when the list is built.
    QDir().mkpath(QString::fromStdString(data));
    std::ofstream(pictures + "/mine.jpg") << "mine";
    std::ofstream(records + "/clip.mp4") << "clip";
    const QStringList f = folders();
    // "mine" encodes as "bWlu" for "min" and "ZQ==" for the last byte. The "/./" shows that an
    // untidy path is accepted.
    EXPECT_EQ(GetPicDataByPath(QString::fromStdString(pictures + "/./mine.jpg"), f).toStdString(), "bWluZQ==");
    // ".." is no ground for refusal in itself; what counts is where the path ends up.
    EXPECT_EQ(PathIsExist("{\"path\":" + json(records + "/../records/clip.mp4") + "}", f).toStdString(), "{\"code\":0}\n");
    EXPECT_EQ(Base64Encode("{\"filename\":" + json(pictures + "/mine.jpg") + "}", f).toStdString(), "null\n");
    const QString listing = GetLocalFileList("{\"path\":" + json(pictures) + ",\"ext\":\"jpg\"}", true, f);
    EXPECT_TRUE(listing.contains("bWluZQ==")) << listing.toStdString();
    // Two missing levels are created in one call. Both fallback parts are empty, and the reply
    // must name the requested path.
    EXPECT_EQ(CreateDir("{\"path\":" + json(data + "/made/deep") + ",\"ext\":\"\"}", QString(), f).toStdString(),
              "{\"code\":0,\"path\":" + json(data + "/made/deep").toStdString() + "}\n");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(data + "/made/deep")).isDir());
    // Moves the file from one allowed folder to another, so the two names need not share a folder.
    EXPECT_EQ(RenameLocalFile("{\"oldName\":" + json(records + "/clip.mp4") + ",\"newName\":" + json(pictures + "/clip.mp4") + "}", f).toStdString(),
              "{\"code\":0}\n");
    EXPECT_EQ(readText(pictures + "/clip.mp4"), "clip");
    EXPECT_EQ(DeleteLocalFile("{\"filename\":" + json(pictures + "/clip.mp4") + "}", f).toStdString(), "{\"code\":0}\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pictures + "/clip.mp4")));

    // A listed file that links out lists without the linked file's bytes.
    runCommand("ln -s " + dir + "/outside/victim.jpg " + pictures + "/peek.jpg");
    const QString peek = GetLocalFileList("{\"path\":" + json(pictures) + ",\"ext\":\"jpg\"}", true, f);
    EXPECT_FALSE(peek.contains("dmljdGlt")) << peek.toStdString();  // base64 of "victim"
}

// A page stores its own keys; the program's are refused, the user's folders
// only as just picked in the folder dialog.
TEST(PageSettingKeysTest, PagesWriteOnlyTheirOwnKeys) {
    // Must come before the table is checked: the two accepted folder rows depend on this pick. It
    // serves both keys, so checking one doesn't use it up.
    PageSettingKeys::UserChoseFolder("/home/u/Chosen");
    // The prefix alone doesn't decide: "config/list" is allowed and "config/quitProgram/noNotice"
    // is not. Whole objects at "user" or "config" are refused, as they would cover the program's
    // keys beneath. A folder must equal the picked one, so its parent "/home/u" fails, as does a
    // number.
    const struct {
        const char* path;
        Json::Value value;
        bool allowed;
    } cases[] = {
        {"config/list", Json::Value(1), true},
        {"page/theme", Json::Value("dark"), true},
        {"user/preferences", Json::Value(true), true},
        {"url/Domain", Json::Value("evil.example"), false},
        {"url/Server", Json::Value("evil.example"), false},
        {"url", Json::Value(Json::objectValue), false},
        {"", Json::Value(1), true},  // a member named "" is the pages'
        {"skin/trayIcon", Json::Value("/x"), false},
        {"p2p/tunnelPassword", Json::Value("x"), false},
        {"user/auto/password", Json::Value("x"), false},
        {"user/history[0]", Json::Value(Json::objectValue), false},
        {"user", Json::Value(Json::objectValue), false},
        {"config", Json::Value(Json::objectValue), false},
        {"config/quitProgram/noNotice", Json::Value(1), false},
        {"config/picturePath", Json::Value("/home/u/Chosen"), true},
        {"config/recordPath", Json::Value("/home/u/Chosen"), true},
        {"config/picturePath", Json::Value("/home/u"), false},
        {"config/picturePath", Json::Value(5), false},
        {"config/picturePath/x", Json::Value("/home/u/Chosen"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageSettingKeys::PageMayWrite(c.path, c.value), c.allowed) << c.path;
}

}  // namespace
