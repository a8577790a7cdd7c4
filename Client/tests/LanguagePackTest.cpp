// The language table of Settings.ini, and the pack update against nginx under
// the test root: archives made by GNU tar, digests by md5sum.
#include "ClientTestSupport.h"
#include "LanguagePackInstaller.h"
#include "LanguageUpdateCheck.h"
#include "MultiLanguageConfig.h"
#include "NginxStandIn.h"
#include "QLocalData.h"
#include "TarMemberCheck.h"
#include "cloud/CloudStandIn.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;

// Checks how a language folder is read and how a newer pack replaces it. The table cases build a
// MultiLanguageConfig on a folder of their own. The update cases share a fixture that lays out an
// installed pack at 1.0 and a served one at 2.0; a test first publishes a version file, then runs
// a check and looks at the server's log and the folders on disk. The last test skips the server
// and hands archives straight to the member check and the installer.
void writeFile(const std::string& path, const std::string& text) {
    // QFile makes no folders, so the parent is made first.
    runCommand("mkdir -p \"$(dirname '" + path + "')\"");
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly);
    // The file is closed, and so flushed, when f goes out of scope; a digest or archive made right
    // after the call sees the whole text. WriteOnly truncates, so writing a path again replaces
    // its text.
    f.write(text.data(), qint64(text.size()));
}

// The name of language 2 is split into two literals because a hex escape takes every hex digit
// that follows: unsplit, the "a" of "ais" would join \xa7.
std::string settingsIni(const char* version, int current) {
    return std::string("[Version]\nVersion=") + version + "\n[Language]\nLanguageCount=2\nCurrentLanguage=" +
           std::to_string(current) +
           "\nLanguageName1=English\nLanguageIndex1=1\nAppLanFile1=app_en.qm\n"
           "LanguageName2=Fran\xc3\xa7" "ais\nLanguageIndex2=2\nAppLanFile2=app_fr.qm\n";
}

// One Settings.ini text and what the table must hold after reading it. An empty appFile means no
// usable file, and the expected path is then the folder with its trailing slash.
struct TableCase {
    const char* ini;
    int current;
    const char* appFile;  // below the language folder
    std::map<int, QString> names;
};

TEST(LanguageTableTest, SettingsIniCases) {
    // Current language 7 matches no entry, so the first entry's file en.qm is used while the 7
    // itself stays. Two entries with index 3 leave one name, the later "New", and its file b.qm.
    // An entry without an index counts as 1, as does a missing current language.
    const TableCase cases[] = {
        {"[Language]\nLanguageCount=2\nCurrentLanguage=2\nLanguageName1=English\nLanguageIndex1=1\n"
         "AppLanFile1=en.qm\nLanguageName2=Deutsch\nLanguageIndex2=2\nAppLanFile2=de.qm\n",
         2, "de.qm", {{1, "English"}, {2, "Deutsch"}}},
        {"[Language]\nLanguageCount=2\nCurrentLanguage=7\nLanguageIndex1=1\nAppLanFile1=en.qm\n"
         "LanguageIndex2=2\nAppLanFile2=de.qm\n",
         7, "en.qm", {{1, ""}, {2, ""}}},
        {"[Language]\nLanguageCount=2\nCurrentLanguage=3\nLanguageName1=Old\nLanguageIndex1=3\nAppLanFile1=a.qm\n"
         "LanguageName2=New\nLanguageIndex2=3\nAppLanFile2=b.qm\n",
         3, "b.qm", {{3, "New"}}},
        {"[Language]\nLanguageCount=1\nLanguageName1=Chinese, Simplified\nAppLanFile1=zh.qm\n", 1, "zh.qm",
         {{1, "Chinese,Simplified"}}},
        {"", 1, "", {}},  // no file: no languages, current 1
        // Names leaving the language folder are no file.
        {"[Language]\nLanguageCount=1\nAppLanFile1=../../.ssh/x.qm\n", 1, "", {{1, ""}}},
        {"[Language]\nLanguageCount=1\nAppLanFile1=/etc/x.qm\n", 1, "", {{1, ""}}},
        {"[Language]\nLanguageCount=1\nAppLanFile1=..\n", 1, "", {{1, ""}}},
        // A count past any pack's is bounded (the look-ups end), not trusted.
        {"[Language]\nLanguageCount=2147483647\n", 1, "", {{1, ""}}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.ini);
        const std::string dir = makeTempDir("langtable");
        // The empty text stands for a missing file, so none is written and the folder stays empty.
        if (*c.ini)
            writeFile(dir + "/Settings.ini", c.ini);
        MultiLanguageConfig table(QString::fromStdString(dir));
        EXPECT_EQ(table.m_nCurrentLanguage, c.current);
        EXPECT_EQ(table.m_strAppLanFile, QString::fromStdString(dir + "/" + c.appFile));
        EXPECT_EQ(table.m_mapLanguageName, c.names);
        // The limit matters for the case with a count of 2147483647: unbounded, the look-ups would
        // run that many times.
        EXPECT_LE(table.m_nLanguageCount, 256);
    }
}

// Builds the world of one update: the installed folder, the pack, the HTTPS server and the
// settings that name it. It publishes no Version.ini; a test does that itself and so decides what
// the check finds.
class LanguagePackTest : public ::testing::Test {
protected:
    // The checks report through signals that arrive while an event loop runs, which needs an
    // application object.
    static void SetUpTestSuite() { clienttest::ensureCoreApplication(); }
    void SetUp() override {
        ASSERT_TRUE(testPki().error.empty()) << testPki().error;
        ASSERT_TRUE(clienttest::trustTestRoot());
        dir = makeTempDir("langpack");
        // The path below www is the path the check requests, as the access log test spells out;
        // change one and the other must follow.
        served = dir + "/www/online/mac1.0/LanguageUpdate";
        installed = dir + "/installed/Language";
        temp = dir + "/cache/Temp";
        // The user has chosen language 2, while the pack below says 1, so a test can tell whose
        // choice survived. There is no app_fr.qm here, so its presence later shows that a pack was
        // installed.
        writeFile(installed + "/Settings.ini", settingsIni("1.0", 2));
        writeFile(installed + "/app_en.qm", "old english");
        // The new pack, as the cloud publishes it.
        writeFile(dir + "/pack/Language/Settings.ini", settingsIni("2.0", 1));
        writeFile(dir + "/pack/Language/app_en.qm", "new english");
        writeFile(dir + "/pack/Language/app_fr.qm", "new french");
        // With -C the member names start at "Language/" and carry nothing of the temp path.
        runCommand("mkdir -p " + served + " && tar czf " + served + "/Language.tar.gz -C " + dir + "/pack Language");
        runCommand("mkdir -p " + dir + "/nginx");
        server = std::make_unique<NginxStandIn>(dir + "/www", testPki().path("server.pem"),
                                                testPki().path("server.key"), dir + "/nginx");
        ASSERT_TRUE(server->ready()) << server->error();
        // The port is known only once the server is up, so the settings are written after the
        // ready check.
        writeFile(dir + "/LocalSetting.json",
                  "{\"url\": {\"Domain\": \"127.0.0.1:" + std::to_string(server->port()) + "\"}}");
        ASSERT_TRUE(settings.Read(QString::fromStdString(dir + "/LocalSetting.json")));
    }
    // The digest is the caller's to give, so a test can publish one that does not fit the archive.
    void publish(const char* version, const std::string& value) {
        writeFile(served + "/Version.ini", std::string("[Version]\nVersion=") + version + "\nValue=" + value + "\n");
    }
    // Cuts the 32 hex digits from the output and drops the newline, which would otherwise end up
    // inside the value.
    std::string md5sum(const std::string& path) { return runCommand("md5sum " + path + " | cut -c1-32 | tr -d '\\n'"); }
    // Runs one check; whether it installed a pack.
    bool runCheck() {
        // Read afresh from disk on each call, so the check compares against what is installed at
        // that moment.
        MultiLanguageConfig table(QString::fromStdString(installed));
        LanguageUpdateCheck check(&settings, &table, QString::fromStdString(temp));
        // The spy has to be connected before the check starts, or an early signal would be lost.
        QSignalSpy ended(&check, &LanguageUpdateCheck::checkEnded);
        check.CheckLanguageUpdate();
        EXPECT_TRUE(ended.wait(30000));
        // After a timeout the list is empty and first() must not be called on it. The signal's
        // first argument says whether a pack was installed, the second why not.
        return !ended.isEmpty() && ended.first().at(0).toBool();
    }
    std::string dir, served, installed, temp;
    std::unique_ptr<NginxStandIn> server;
    QLocalData settings;
};

TEST_F(LanguagePackTest, EqualVersionRequestsNoPack) {
    // The digest is the right one, so only the equal version can keep the pack from being fetched.
    publish("1.0", md5sum(served + "/Language.tar.gz"));
    EXPECT_FALSE(runCheck());
    const std::string log = server->accessLogWith("GET /online/mac1.0/LanguageUpdate/Version.ini");
    // Finding the version request first proves that the log was caught; only then does the missing
    // archive request mean anything.
    EXPECT_NE(log.find("GET /online/mac1.0/LanguageUpdate/Version.ini"), std::string::npos) << log;
    EXPECT_EQ(log.find("Language.tar.gz"), std::string::npos) << log;
}

// A version file that names no version (empty, or not an ini file) is no
// news of a pack: nothing more is fetched.
TEST_F(LanguagePackTest, VersionFileWithoutAVersionEndsTheCheck) {
    for (const char* text : {"", "<html>not here</html>\n"}) {
        writeFile(served + "/Version.ini", text);
        MultiLanguageConfig table(QString::fromStdString(installed));
        LanguageUpdateCheck check(&settings, &table, QString::fromStdString(temp));
        QSignalSpy ended(&check, &LanguageUpdateCheck::checkEnded);
        check.CheckLanguageUpdate();
        ASSERT_TRUE(ended.wait(30000)) << text;
        EXPECT_FALSE(ended.first().at(0).toBool()) << text;
        // The reason is checked too, since a failed download would also end with false.
        EXPECT_TRUE(ended.first().at(1).toString().endsWith("Version.ini names no version"))
            << ended.first().at(1).toString().toStdString();
    }
    EXPECT_EQ(server->accessLogWith("Version.ini").find("Language.tar.gz"), std::string::npos);
    EXPECT_EQ(readText(installed + "/app_en.qm"), "old english");
}

TEST_F(LanguagePackTest, WrongDigestInstallsNothing) {
    // The value has the length of a digest but is not the archive's.
    publish("2.0", std::string(32, '0'));
    EXPECT_FALSE(runCheck());
    // The pack was fetched, so the refusal came after the download. The archive stays in the temp
    // folder, but no unpacked Language folder does: the digest is compared before anything is
    // unpacked.
    EXPECT_NE(server->accessLogWith("Language.tar.gz").find("Language.tar.gz"), std::string::npos);
    EXPECT_EQ(readText(installed + "/app_en.qm"), "old english");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(installed + "/app_fr.qm")));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(temp + "/Language.tar.gz")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(temp + "/Language")));
}

TEST_F(LanguagePackTest, MatchingPackIsCopiedAndTheUsersLanguageKept) {
    publish("2.0", md5sum(served + "/Language.tar.gz"));
    EXPECT_TRUE(runCheck());
    EXPECT_EQ(readText(installed + "/app_en.qm"), "new english");
    EXPECT_EQ(readText(installed + "/app_fr.qm"), "new french");
    // A new table reads the folder again, so this is what the next start would see.
    MultiLanguageConfig after(QString::fromStdString(installed));
    EXPECT_EQ(after.m_strVersion, "2.0");
    EXPECT_EQ(after.m_nCurrentLanguage, 2);  // the user's choice, not the pack's 1
}

TEST_F(LanguagePackTest, HostileMembersAreRefusedAndNothingLeavesTheTempFolder) {
    const std::string work = dir + "/hostile";
    runCommand("mkdir -p " + work + "/Language && echo x > " + work + "/Language/ok.qm && echo evil > " + work +
               "/evil.qm");
    // Arguments that make tar store a member it would normally not: -P keeps the leading slash of
    // an absolute name, and --transform rewrites the name as it is stored, so no such path has to
    // exist on disk.
    struct Hostile {
        const char* what;
        std::string tarArguments;  // run in `work`
    } cases[] = {
        {"absolute", "-P -czf a.tgz Language " + work + "/evil.qm"},
        {"dot-dot", "--transform 's,^evil,Language/../../../escaped,' -czf a.tgz Language evil.qm"},
        {"symlink", "-czf a.tgz Language link"},
        {"device", "-czf a.tgz Language null"},
        {"hard link", "-czf a.tgz Language Language/ok.qm hard"},
    };
    // Making a device node needs privileges; without them the && chain stops before "made" and the
    // test ends here instead of running with a member missing.
    ASSERT_EQ(runCommand("cd " + work + " && ln -s /etc/passwd link && ln Language/ok.qm hard && "
                         "mknod null c 1 3 && echo made"),
              "made\n");
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        int status = -1;
        runCommand("cd " + work + " && rm -f a.tgz && tar " + c.tarArguments + " 2>&1", &status);
        // A tar that failed would leave no proper archive, and the refusals below would then prove
        // nothing.
        ASSERT_EQ(status, 0);
        const QString archive = QString::fromStdString(work + "/a.tgz");
        QString why;
        EXPECT_FALSE(TarMemberCheck::checkGzipFile(archive, &why));
        // The digest passed is the archive's own, so the installer cannot refuse for that and has
        // to look at the members.
        const LanguagePackInstaller::Result result = LanguagePackInstaller::install(
            archive, QString::fromStdString(md5sum(work + "/a.tgz")), QString::fromStdString(temp),
            QString::fromStdString(installed));
        EXPECT_FALSE(result.installed);
        EXPECT_FALSE(result.why.isEmpty());
        EXPECT_EQ(runCommand("find " + dir + " -name escaped -o -name 'evil*' -newer " + work + "/a.tgz"), "");
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(installed + "/ok.qm")));
    }
    // The same tree without the hostile members passes.
    runCommand("cd " + work + " && rm -f a.tgz && tar czf a.tgz Language");
    EXPECT_TRUE(TarMemberCheck::checkGzipFile(QString::fromStdString(work + "/a.tgz"), nullptr));
}

}  // namespace
