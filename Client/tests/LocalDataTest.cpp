// The settings document: path walks as a table, files checked with jq and
// grep, the sealed password, and the XDG folders of the writable copy.
#include "ClientPaths.h"
#include "QLocalData.h"
#include "cloud/CloudStandIn.h"

#include <json/writer.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using cloudtest::makeTempDir;
using cloudtest::readText;
using cloudtest::runCommand;

// Exercises the settings document through real files: a test writes JSON into its own temp folder,
// reads it into a QLocalData, changes or looks up values by path, saves, and then examines the
// file with outside tools or a second object. Paths name object members between slashes and array
// elements in brackets. GetValue and SetValue may add missing steps on the way, while FindValue
// leaves the document alone. Save writes back to the file last read, so a successful Read has to
// come first.
Json::Value parseJson(const char* text) {
    QLocalData scratch;
    scratch.SetValueFromJson("v", text);
    // Returned by value, because scratch and its document end with this function.
    return scratch.GetValue("v");
}

class LocalDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = QString::fromStdString(makeTempDir("settings"));
        ASSERT_FALSE(dir.isEmpty());
        // Both folders are moved below the temp folder before a test touches any settings, so the
        // sealing key and the writable copy never land in the real home of whoever runs the tests.
        qputenv("XDG_DATA_HOME", (dir + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (dir + "/config").toUtf8());
    }
    // Writes a file into the test's folder, replacing one of the same name, and returns its full
    // path ready for Read. The file is closed on return.
    QString write(const QString& name, const QByteArray& text) {
        QFile f(dir + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return f.fileName();
    }
    QString dir;
};

// One walk from a start document. The document afterwards is compared as well as the result, since
// a walk can add members even when it finds nothing or fails.
struct WalkCase {
    const char* start;  // document before, JSON
    const char* path;
    const char* stored; // JSON stored by SetValue, or nullptr for a GetValue
    bool ok;
    const char* after;  // document after, compact JSON
};

TEST_F(LocalDataTest, PathWalksChangeTheDocumentAsDescribed) {
    // An index equal to the array's size appends: l[2] on two elements gives [1,2,3], while l[3]
    // would leave a gap and is refused. Reading x[4] instead fills the array up to that index,
    // five nulls for 0 to 4. An index far too large, or one past 32 bits such as 4294967296,
    // leaves the new array empty.
    const WalkCase cases[] = {
        {"{}", "config/firstinstall", nullptr, true, R"({"config":{"firstinstall":null}})"},
        {"null", "a/b", "1", true, R"({"a":{"b":1}})"},
        {R"({"l":[]})", "l[0]", "7", true, R"({"l":[7]})"},
        {R"({"l":[1,2]})", "l[2]", "3", true, R"({"l":[1,2,3]})"},
        {R"({"l":[1,2]})", "l[3]", "3", false, R"({"l":[1,2]})"},
        {R"({"l":{}})", "l[0]", "3", false, R"({"l":{}})"},
        {R"({})", "m[0]", "3", false, R"({"m":null})"},  // created before the failing step
        {"{}", "x[4]", nullptr, true, R"({"x":[null,null,null,null,null]})"},
        {"{}", "a//b", "true", true, R"({"a":{"":{"b":true}}})"},
        // Through a value of another kind: null / false, nothing thrown.
        {R"({"s":"text"})", "s/t", nullptr, true, R"({"s":"text"})"},
        {R"({"s":"text"})", "s/t", "1", false, R"({"s":"text"})"},
        {R"({"s":5})", "s[0]", nullptr, true, R"({"s":5})"},
        {"{}", "big[4294967296]", nullptr, true, R"({"big":[]})"},
        {"{}", "big[99999999]", nullptr, true, R"({"big":[]})"},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.path);
        int emitted = 0;
        QLocalData only;
        QFile f(write("walk.json", QByteArray(c.start)));
        f.close();
        ASSERT_TRUE(only.Read(f.fileName()));
        // Connected after Read, so the count holds only what SetValue emits.
        QObject::connect(&only, &QLocalData::SgnChanged, [&](const QString&) { ++emitted; });
        if (c.stored) {
            EXPECT_EQ(only.SetValue(c.path, parseJson(c.stored)), c.ok);
            // One signal for a stored value and none for a refused one, even where the failed walk
            // had already added a member.
            EXPECT_EQ(emitted, c.ok ? 1 : 0);
        } else {
            // In the reading cases the walk ends in null, also where it meets a string or number
            // on the way; taking that as a bool must work and give false.
            const Json::Value& v = only.GetValue(c.path);
            EXPECT_TRUE(v.isNull());
            EXPECT_FALSE(v.asBool());
        }
        ASSERT_TRUE(only.Save());
        // jq prints the saved file on one line, so layout does not matter, and adds the newline
        // expected here.
        EXPECT_EQ(runCommand("jq -c . " + f.fileName().toStdString()), std::string(c.after) + "\n");
    }
}

// The page's reads: the value found, or null, and the document untouched
// whatever the path (huge indices, steps through other kinds).
TEST_F(LocalDataTest, FindingAValueAddsNothing) {
    // Written in the compact form jq gives, so the same text serves as input and as the expected
    // file at the end.
    const char document[] = R"({"a":{"b":[1,{"c":"x"}]},"s":"text"})";
    QLocalData data;
    ASSERT_TRUE(data.Read(write("find.json", document)));
    const struct {
        const char* path;
        const char* found;  // compact JSON
    } cases[] = {
        {"a/b[1]/c", R"("x")"},
        {"a/b[0]", "1"},
        {"a/b[2]", "null"},
        {"a/b[100000]/x[100000]/y[100000]", "null"},
        {"missing/deeper", "null"},
        {"s/t", "null"},
        {"s[0]", "null"},
        {"a/b", R"([1,{"c":"x"}])"},
        {"a//b", "null"},
        {"a/b[4294967296]", "null"},
    };
    Json::StreamWriterBuilder compact;
    // An empty indentation makes the writer put everything on one line, which lets the results be
    // compared as plain strings.
    compact["indentation"] = "";
    for (const auto& c : cases)
        EXPECT_EQ(Json::writeString(compact, data.FindValue(c.path)), c.found) << c.path;
    // Saving after the look-ups shows in the file whether any of them left something behind.
    ASSERT_TRUE(data.Save());
    EXPECT_EQ(runCommand("jq -c . " + (dir + "/find.json").toStdString()), std::string(document) + "\n");
}

TEST_F(LocalDataTest, JsonTextsAndReadFailuresChangeNothingOrStoreTheValue) {
    QLocalData data;
    EXPECT_FALSE(data.Save());  // nothing read yet: no file made
    EXPECT_FALSE(QFileInfo::exists(dir + "/none.json"));
    EXPECT_FALSE(data.Read(dir + "/none.json"));
    const QString bad = write("bad.json", "{\"a\": ");
    EXPECT_FALSE(data.Read(bad));
    // The failed read has not made bad.json the file to save to, so its text cannot be overwritten
    // with an empty document.
    EXPECT_FALSE(data.Save());

    ASSERT_TRUE(data.Read(write("ok.json", "{\"a\": 1}")));
    // Text that does not parse is refused before the old value is touched.
    EXPECT_FALSE(data.SetValueFromJson("a", "no json"));
    EXPECT_EQ(data.GetValue("a").asInt(), 1);
    EXPECT_TRUE(data.SetValueFromJson("b", "{}"));
    EXPECT_TRUE(data.GetValue("b").isObject());
    // A bare scalar is accepted as well as an object, and 0 stays an integer rather than becoming
    // a bool.
    EXPECT_TRUE(data.SetValueFromJson("c", "0"));
    EXPECT_TRUE(data.GetValue("c").isInt());
    EXPECT_FALSE(data.Read(bad));  // a later bad file keeps the document
    EXPECT_EQ(data.GetValue("a").asInt(), 1);
}

TEST_F(LocalDataTest, SaveKeepsCommentsAndWritesStyledText) {
    const QString file = write("LocalSetting.json",
                               "// installed settings\n{\n  \"url\": {\"Domain\": \"cloud.example\"}, // host\n"
                               "  \"config\": {\"firstinstall\": true}\n}\n");
    QLocalData data;
    ASSERT_TRUE(data.Read(file));
    // Changes true to 0, so the file has to be written anew and the comments must come through the
    // writer, not from an untouched file.
    ASSERT_TRUE(data.SetValue("config/firstinstall", Json::Value(0)));
    ASSERT_TRUE(data.Save());
    const std::string text = readText(file.toStdString());
    EXPECT_NE(text.find("// installed settings"), std::string::npos) << text;
    EXPECT_NE(text.find("// host"), std::string::npos) << text;
    // The input was indented by two spaces; three show that the text was laid out again.
    EXPECT_NE(text.find("\n   \"config\" : {"), std::string::npos) << text;  // three-space indent
    // jq reads no comments; strip them the way a reader of the file would.
    int status = -1;
    // The sed expression cuts from the first // to the end of the line, which works as long as no
    // value in this file contains two slashes.
    EXPECT_EQ(runCommand("sed 's#//.*##' " + file.toStdString() + " | jq -r .url.Domain", &status),
              "cloud.example\n");
    EXPECT_EQ(status, 0);
    QLocalData again;
    ASSERT_TRUE(again.Read(file));
    EXPECT_EQ(again.GetValue("config/firstinstall").asInt(), 0);
}

TEST_F(LocalDataTest, SavedPasswordIsSealedAndReadBackClear) {
    const QString file = write("LocalSetting.json",
                               R"({"user": {"auto": {"name": "ann", "password": "OldClear#1", "autoLogin": true}}})");
    QLocalData data;
    ASSERT_TRUE(data.Read(file));  // a clear value of an older file is still read
    EXPECT_EQ(data.GetValue("user/auto/password").asString(), "OldClear#1");
    // Replaces the whole user/auto object, the clear password of the older file with it.
    ASSERT_TRUE(data.SetValueFromJson("user/auto", R"({"name": "ann", "password": "S3cret-pw", "autoLogin": true})"));
    ASSERT_TRUE(data.Save());

    int status = -1;
    // grep -q exits with 0 when it finds either pattern, so any other status is wanted here:
    // neither the new nor the old password may stand in the file.
    runCommand("grep -q -e S3cret-pw -e OldClear " + file.toStdString(), &status);
    EXPECT_NE(status, 0) << readText(file.toStdString());
    // The key lives in the data folder, apart from the settings file, so a copy of the settings
    // alone does not reveal the password. Only the owner may read or write it.
    const QString key = dir + "/data/quentor/settings.key";
    struct stat st {};
    ASSERT_EQ(stat(key.toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);

    // A second object has nothing but the file and the key to go on, so the clear text has to come
    // from unsealing.
    QLocalData again;
    ASSERT_TRUE(again.Read(file));
    EXPECT_EQ(again.GetValue("user/auto/password").asString(), "S3cret-pw");
    EXPECT_EQ(again.GetValue("user/auto/name").asString(), "ann");

    // A sealed value that was changed, or a lost key, gives no password.
    std::string text = readText(file.toStdString());
    // The prefix is 10 characters long, so 14 lands on the fifth character after it. Swapping to B
    // when it is already A makes sure the text really changes.
    const auto at = text.find("sealed:v1:") + 14;
    text[at] = text[at] == 'A' ? 'B' : 'A';
    write("LocalSetting.json", QByteArray::fromStdString(text));
    QLocalData tampered;
    // Reading still succeeds: a value that cannot be unsealed costs the password only, not the
    // rest of the settings.
    ASSERT_TRUE(tampered.Read(file));
    EXPECT_EQ(tampered.GetValue("user/auto/password").asString(), "");
}

TEST_F(LocalDataTest, WritableCopyLandsInTheXdgConfigFolderSeededFromTheInstalledOne) {
    write("LocalSetting.json", R"({"url": {"Domain": "installed"}})");
    // The first call finds no copy in the config folder and makes one from the installed file in
    // dir.
    const QString copy = ClientPaths::writableFile("LocalSetting.json", dir);
    EXPECT_EQ(copy, dir + "/config/quentor/LocalSetting.json");
    QLocalData data;
    ASSERT_TRUE(data.Read(copy));
    ASSERT_TRUE(data.SetValue("url/Domain", Json::Value("changed")));
    ASSERT_TRUE(data.Save());
    // A second start keeps the user's copy.
    EXPECT_EQ(ClientPaths::writableFile("LocalSetting.json", dir), copy);
    EXPECT_EQ(runCommand("jq -r .url.Domain " + copy.toStdString()), "changed\n");
    // Saving went to the copy, so the installed file keeps its own value.
    EXPECT_EQ(runCommand("jq -r .url.Domain " + (dir + "/LocalSetting.json").toStdString()), "installed\n");
    EXPECT_EQ(ClientPaths::dataDir(), dir + "/data/quentor");
}

}  // namespace
