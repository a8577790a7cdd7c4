// The web dialog's command set as a page calls it: a page served by nginx
// under the test root runs a table of commands (valid, not JSON, missing and
// wrongly typed members) through native.query, and the replies are compared
// byte for byte; digests against openssl, files against the file system.
#include "QClientHost.h"
#include "QLocalData.h"
#include "QWebBrowser/QWebBrowser.h"
#include "QWebDialog.h"
#include "WebTestSupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>
#include <QSignalSpy>

#include <json/json.h>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;
using webtest::spin;

// Shows a real QWebDialog on a page from a fresh nginx site for each test. A command goes through
// the page's native.query to the dialog's command set and its reply comes back through
// window.replies, so the bridge is exercised along with the commands.
class WebDialogCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { env.SetUp(); }
    static void TearDownTestSuite() { env.TearDown(); }
    void SetUp() override {
        ASSERT_NE(env.app, nullptr);
        site.SetUp("webdialog");
        // An ASSERT inside site.SetUp returns only from that function; without this check the
        // fixture would go on with a server that is not ready.
        if (HasFatalFailure())
            return;
        dir = site.dir, domain = site.domain, settingsFile = site.settingsFile;
        // The settings are read before the dialog is made, since they hold the domain and the
        // picture folder that the commands work with.
        ASSERT_TRUE(data.Read(QString::fromStdString(settingsFile)));
        dialog = std::make_unique<QWebDialog>(&data, &host);
        dialog->show();
        // The spy must be in place before LoadUrl, or the signal could be missed.
        QSignalSpy loaded(dialog.get(), &QWebDialog::SgnLoadComplete);
        dialog->LoadUrl(QString::fromStdString("https://" + domain + "/page.html"));
        ASSERT_TRUE(spin([&] { return loaded.count() == 1; }));
        ASSERT_TRUE(spin([&] { return js("typeof native === 'object' && native !== null").toBool(); }));
    }
    QVariant js(const QString& code) { return webtest::js(dialog->GetWebView()->page(), code); }
    // One command through the page's native.query; its reply.
    std::string ask(const std::string& name, const std::string& params) {
        return webtest::ask(dialog->GetWebView()->page(), QString::fromStdString(name), QString::fromStdString(params))
            .toStdString();
    }
    // One row of a table: the command, its parameter text and the exact reply, including the
    // spaces and line ends of the JSON.
    struct Case {
        std::string name, params, reply;
    };
    // Rows run in order against the same dialog, so a row may rely on what an earlier one changed.
    // A mismatch is reported with its command and the remaining rows still run.
    void expectReplies(const std::vector<Case>& cases) {
        for (const Case& c : cases)
            EXPECT_EQ(ask(c.name, c.params), c.reply) << c.name << " " << c.params;
    }
    // All messages the page has received since it was loaded, as JSON text of [name, parameter]
    // pairs in order of arrival.
    std::string received() { return js("JSON.stringify(window.received)").toString().toStdString(); }

    static inline webtest::Environment env;
    webtest::PageSite site;
    std::string dir, domain, settingsFile;
    QLocalData data;
    QClientHost host;
    // Declared last so that it is destroyed first: it was given pointers to data and host.
    std::unique_ptr<QWebDialog> dialog;
};

TEST_F(WebDialogCommandsTest, FixedAnswersSettingsAndRuntimeData) {
    // Order matters here: "GetRuntimeData" for "k" finds the value stored two rows before it, and
    // the malformed "SetRuntimeData" in between must leave that value alone.
    expectReplies({
        {"GetOS", "", "win32"},
        {"IsApp", "", "app"},
        {"GetCryptServerPort", "", "0"},
        {"OpenWeb", "", ""},
        {"PlaySound", "/x.wav", ""},
        {"getos", "", ""},  // names are compared exactly
        {"NewMessge", "", ""},  // the main window's, not this set's
        {"GetLocal", "url/Domain", "{\"data\" : \"" + domain + "\"\n}"},
        {"GetLocal", "no/such", "{\"data\" : null\n}"},
        {"SetLocal", "{\"path\": \"config/list\", \"value\": [1, \"a\"]}", "{\"result\" : \"success\"}"},
        {"SetLocal", "not json", "{\"result\" : \"failed\"}"},
        {"SetRuntimeData", "{\"key\": \"k\", \"value\": \"v\"}", "{\"result\" : \"success\"}"},
        {"SetRuntimeData", "not json", ""},
        {"GetRuntimeData", "k", "v"},
        {"GetRuntimeData", "absent", ""},
        {"GetJSLanguageFile", "", "https://" + domain + "/online/mac1.0/LanguageUpdate/JSLanguage/"},
    });
    // Read from the file by another program, which shows that SetLocal reached the disk and not
    // just memory.
    EXPECT_EQ(runCommand("jq -c .config.list " + settingsFile), "[1,\"a\"]\n");
    // One message for each of the two successful writes; the two malformed ones announce nothing.
    EXPECT_EQ(received(), "[[\"LocalDataChanged\",\"\"],[\"RuntimeDataChanged\",\"\"]]");
    // A paramString that is not text arrives as an empty string, and a request that is not JSON
    // sends no message.
    expectReplies({{"BroadcastMsg", "{\"msg\": \"M\", \"paramString\": \"P'\\n\"}", ""},
                   {"SendToMainMsg", "{\"msg\": \"N\", \"paramString\": 5}", ""},
                   {"BroadcastMsg", "not json", ""}});
    // Waits for the last message sent, as a message may reach the page after the command's reply;
    // "M" was sent before it and must then be there too.
    EXPECT_TRUE(spin([&] { return received().find("\"N\"") != std::string::npos; }));
    EXPECT_EQ(received(), "[[\"LocalDataChanged\",\"\"],[\"RuntimeDataChanged\",\"\"],[\"M\",\"P'\\n\"],[\"N\",\"\"]]");
}

TEST_F(WebDialogCommandsTest, SigningAgreesWithOpenssl) {
    // The input is placed between single quotes for the shell, so it must not contain one. printf
    // adds no line end that would change the digest, and base64 -w0 adds none to the result.
    const auto openssl = [](const std::string& input, const std::string& dgst) {
        std::string out = runCommand("printf '%s' '" + input + "' | openssl dgst " + dgst + " | base64 -w0");
        return out;
    };
    // The command replies with upper-case hex digits, hence tr. cut ends its output with a line
    // end, which is removed next, leaving 32 digits for the 16 bytes of an MD5.
    std::string md5 = runCommand("printf abc | openssl dgst -md5 -r | cut -c1-32 | tr a-f A-F");
    md5.pop_back();
    ASSERT_EQ(md5.size(), 32u);
    // dmsRequestSign hashes nonce, created and password joined without separators: "n1", "2024"
    // and "pw" give "n12024pw". A missing password counts as empty, giving "n12024".
    // civilRequestSign is an HMAC over the headers with the password as key. createNonce answers
    // an unusable length with an empty text, but malformed JSON with "failed".
    expectReplies({
        {"transformInformation", "{\"string\": \"abc\"}", md5},
        {"civilRequestSign", "{\"headers\": \"GET /x\", \"password\": \"pw\"}", openssl("GET /x", "-sha1 -hmac pw -binary")},
        {"dmsRequestSign", "{\"nonce\": \"n1\", \"created\": \"2024\", \"password\": \"pw\"}", openssl("n12024pw", "-sha1 -binary")},
        {"dmsRequestSign", "{\"nonce\": \"n1\", \"created\": \"2024\"}", openssl("n12024", "-sha1 -binary")},
        {"transformInformation", "not json", "{\"result\" : \"failed\"}"},
        {"createNonce", "{\"len\": \"0\"}", ""},
        {"createNonce", "{\"len\": \"x\"}", ""},
        {"createNonce", "{\"len\": 8}", ""},  // a number is not the text the page sends
        {"createNonce", "{\"len\": \"4097\"}", ""},                   // longer than a page can use
        {"createNonce", "{\"len\": \"0088888888888881250u\"}", ""},  // beyond int
        {"createNonce", "[", "{\"result\" : \"failed\"}"},
    });
    const std::string nonce = ask("createNonce", "{\"len\": \"12\"}");
    // The characters cannot be predicted, so only the length and the alphabet of letters and
    // digits are checked.
    EXPECT_EQ(nonce.size(), 12u);
    EXPECT_EQ(nonce.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890"), std::string::npos);
}

TEST_F(WebDialogCommandsTest, FileCommandsReportWithCodes) {
    const std::string files = dir + "/files";
    // Three files with different extensions and an empty folder, so that "no match", "empty" and
    // "missing" can be told apart below.
    runCommand("printf one > " + files + "/a.jpg && printf two > " + files + "/b.mp4 && printf x > " + files +
               "/c.txt && mkdir " + files + "/empty");
    const std::string listing = ask("GetLocalFileList", "{\"path\": \"" + files + "\", \"ext\": \"jpg\"}");
    // filelist is itself JSON text inside a string of the reply, so it takes a second parse to
    // reach the entries.
    Json::Value reply, list;
    ASSERT_TRUE(Json::Reader().parse(listing, reply)) << listing;
    EXPECT_EQ(reply["code"].asInt(), 0);
    ASSERT_TRUE(Json::Reader().parse(reply["filelist"].asString(), list)) << listing;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["path"].asString(), files + "/a.jpg");
    EXPECT_FALSE(list[0].isMember("data"));
    EXPECT_EQ(list[0]["datetime"].asString().size(), 10u);

    const std::string missing = files + "/missing";
    // The rows build on each other: a.jpg cannot be renamed to the existing c.txt, becomes d.jpg,
    // is deleted, and is then reported as missing. A listing keeps the outer code 0 and puts 10005
    // for an empty folder or 10002 for a missing one inside filelist. "MP4" does not match b.mp4,
    // as the extension's case counts. 10001 stands for an absent member and 10004 for text that is
    // not JSON.
    expectReplies({
        {"GetLocalFileList", "{\"path\": \"" + files + "\", \"ext\": \"MP4\"}", "{\"code\":0,\"filelist\":\"null\\n\"}\n"},
        {"GetLocalFileList", "{\"path\": \"" + files + "/empty\", \"ext\": \"jpg\"}",
         "{\"code\":0,\"filelist\":\"{\\\"code\\\":10005}\\n\"}\n"},
        {"GetLocalFileList", "{\"path\": \"" + missing + "\", \"ext\": \"jpg\"}",
         "{\"code\":0,\"filelist\":\"{\\\"code\\\":10002}\\n\"}\n"},
        {"GetLocalFileList", "{\"path\": \"" + files + "\"}", "{\"code\":10001}\n"},
        {"GetLocalFileList", "not json", "{\"code\":10004}\n"},
        {"PathIsExist", "{\"path\": \"" + files + "/empty\"}", "{\"code\":0}\n"},
        {"PathIsExist", "{\"path\": \"" + missing + "\"}", "{\"code\":10002}\n"},
        {"PathIsExist", "{\"path\": 5}", "{\"code\":10002}\n"},
        {"PathIsExist", "{}", "{\"code\":10001}\n"},
        {"RenameLocalFile", "{\"oldName\": \"" + files + "/a.jpg\", \"newName\": \"" + files + "/c.txt\"}", "{\"code\":10003}\n"},
        {"RenameLocalFile", "{\"oldName\": \"" + files + "/a.jpg\", \"newName\": \"" + files + "/d.jpg\"}", "{\"code\":0}\n"},
        {"RenameLocalFile", "{\"oldName\": \"" + missing + "\", \"newName\": \"" + files + "/e\"}", "{\"code\":10002}\n"},
        {"Base64Encode", "{\"filename\": \"" + files + "/d.jpg\"}", "null\n"},
        {"Base64Encode", "{\"filename\": \"" + missing + "\"}", "{\"code\":10002}\n"},
        {"DeleteLocalFile", "{\"filename\": \"" + files + "/d.jpg\"}", "{\"code\":0}\n"},
        {"DeleteLocalFile", "{\"filename\": \"" + files + "/d.jpg\"}", "{\"code\":10002}\n"},
        {"DeleteLocalFile", "{\"file\": \"x\"}", "{\"code\":10001}\n"},
        {"CreateDir", "{\"path\": \"" + files + "/new/deep\", \"ext\": \"/x\"}",
         "{\"code\":0,\"path\":\"" + files + "/new/deep\"}\n"},
        {"CreateDir", "{\"path\": \"\", \"ext\": \"/x\"}", "{\"code\":10006,\"path\":\"\"}\n"},
        {"GetPicDataByPath", files + "/b.mp4", ""},  // the main window's command, not this set's
    });
    // c.txt is still there after the refused rename, a.jpg is gone through rename and delete, and
    // "new" comes from CreateDir.
    EXPECT_EQ(runCommand("ls " + files), "b.mp4\nc.txt\nempty\nnew\n");
}

// What a script on the page may not do: reach files outside the program's
// folders, rewrite the settings the program trusts, grow the settings by
// reading, or end the process with JSON nested past the reader's limit.
TEST_F(WebDialogCommandsTest, OutsideInputIsRefusedWithoutHarm) {
    // Lies beside the "files" folder that the settings name as picturePath, so it is outside the
    // commands' reach while the test can still read it.
    const std::string victim = dir + "/victim.txt";
    runCommand("printf keep > " + victim);
    const std::string settingsBefore = readText(settingsFile);
    // Builds 200 steps, each with index 100000. If a read created the elements it passes, this one
    // path would add millions of empty values to the settings.
    const std::string indices = [] {
        std::string path = "x[100000]";
        for (int i = 1; i < 200; ++i)
            path += "/x[100000]";
        return path;
    }();
    // The path with ".." begins with the permitted folder but leads out of it, so comparing
    // beginnings would not be enough. /etc/hostname gets the same 10002 as a missing file, which
    // tells the page nothing about it. Writing "url" as a whole is refused like "url/Domain",
    // since replacing the parent would remove the domain as well.
    expectReplies({
        {"DeleteLocalFile", "{\"filename\": \"" + victim + "\"}", "{\"code\":-1}\n"},
        {"DeleteLocalFile", "{\"filename\": \"" + dir + "/files/../victim.txt\"}", "{\"code\":-1}\n"},
        {"RenameLocalFile", "{\"oldName\": \"" + victim + "\", \"newName\": \"" + dir + "/files/v.txt\"}",
         "{\"code\":10003}\n"},
        {"CreateDir", "{\"path\": \"" + dir + "/home/.config/autostart\", \"ext\": \"\"}",
         "{\"code\":10006,\"path\":\"" + dir + "/home/.config/autostart\"}\n"},
        {"PathIsExist", "{\"path\": \"/etc/hostname\"}", "{\"code\":10002}\n"},
        {"SetLocal", "{\"path\": \"url/Domain\", \"value\": \"evil.example\"}", "{\"result\" : \"failed\"}"},
        {"SetLocal", "{\"path\": \"url\", \"value\": {}}", "{\"result\" : \"failed\"}"},
        {"GetLocal", indices, "{\"data\" : null\n}"},
        {"GetLocal", "x", "{\"data\" : null\n}"},  // the read above added nothing
        {"GetLocal", "url/Domain", "{\"data\" : \"" + domain + "\"\n}"},
    });
    // The replies only say that the commands were refused; these checks show that the file, the
    // folder and the settings really are untouched.
    EXPECT_EQ(readText(victim), "keep");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "/home/.config/autostart")));
    EXPECT_EQ(readText(settingsFile), settingsBefore);

    // JsonCpp's default nesting limit is 1000, so 1001 is the first depth past it, and 100000
    // would strain the stack of a reader that recursed without a limit. The row for
    // SetMainFrameSize closes its brackets, so there the depth is at fault and not the syntax.
    for (size_t depth : {1001u, 100000u}) {
        const std::string deep(depth, '[');
        expectReplies({
            {"SetLocal", deep, "{\"result\" : \"failed\"}"},
            {"GetLocalFileList", deep, "{\"code\":10004}\n"},
            {"SetMainFrameSize", deep + std::string(depth, ']'), "{\"code\":10004}\n"},
            {"SetRuntimeData", deep, ""},
            {"createNonce", deep, "{\"result\" : \"failed\"}"},
        });
    }
    EXPECT_EQ(ask("GetOS", ""), "win32");  // still answering
}

TEST_F(WebDialogCommandsTest, WindowAndBrowserCommands) {
    // Taken from Qt at run time, so the expected sizes follow whatever display the suite was
    // started with.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    expectReplies({
        {"GetScreenSize", "", "{\"code\":0,\"data\":{\"nHeight\":" + std::to_string(screen.height()) +
                                  ",\"nWidth\":" + std::to_string(screen.width()) + "}}\n"},
        {"SetMainFrameSize", "{\"x1\": 0, \"y1\": 0, \"x2\": 99, \"y2\": 49}", "{\"code\":0}\n"},
        {"SetMainFrameSize", "{\"x1\": 0, \"y1\": 0, \"x2\": 99}", "{\"code\":10001}\n"},
        {"SetMainFrameSize", "x", "{\"code\":10004}\n"},
        {"OpenBrowser", "{\"url\": \"https://example.test/help?a=1\"}", "{\"code\":0}\n"},
        {"OpenBrowser", "{\"url\": \"file:///etc/passwd\"}", "{\"code\":-1}\n"},
        {"OpenBrowser", "{}", "{\"code\":10001}\n"},
        {"GetMacAddress", "", QTools().GetMacAddress().toStdString()},
    });
    // The corners given to SetMainFrameSize are inclusive: 0 to 99 makes a width of 100 and 0 to
    // 49 a height of 50. The later request without y2 must not have changed this.
    EXPECT_EQ(dialog->geometry(), QRect(0, 0, 100, 50));
    // The recorder is a separate process and may write after the reply has come. Only the https
    // address may appear; the file address was refused with -1.
    EXPECT_TRUE(spin([&] { return !readText(env.dir + "/opened").empty(); }));
    EXPECT_EQ(readText(env.dir + "/opened"), "https://example.test/help?a=1\n");

    // Moves stay inside the screens: a step past an edge moves nothing.
    ask("MoveFrame", "10,20");
    // MoveFrame takes a step, not a position: from (0, 0) the step 10,20 leads to (10, 20).
    EXPECT_EQ(dialog->pos(), QPoint(10, 20));
    // Would put the left edge at 10 - 11 = -1, one pixel off the screen.
    ask("MoveFrame", "-11,0");
    EXPECT_EQ(dialog->pos(), QPoint(10, 20));
    // One pixel too far to the right: on a screen 1024 wide the step is 915, and 10 + 915 + 100 =
    // 1025.
    ask("MoveFrame", std::to_string(screen.width() - 100 - 10 + 1) + ",0");
    EXPECT_EQ(dialog->pos(), QPoint(10, 20));

    ask("CloseFrame", "");
    // Closing only hides the dialog; its page lives on and can still send the command that shows
    // it again.
    EXPECT_FALSE(dialog->isVisible());
    ask("SetFrameSizeNormal", "");
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
