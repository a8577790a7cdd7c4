// The sign-in window: a login page served by nginx under the test root
// completes and cancels sign-ins through native.query; the settings file
// (read with jq) keeps the user, the first-login paths and the history of
// recent users, and never the password in clear.
#include "NginxStandIn.h"
#include "QClientHost.h"
#include "QLocalData.h"
#include "QLoginDlg.h"
#include "QWebBrowser/QWebBrowser.h"
#include "WebTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;
using webtest::spin;

// Gives each test a sign-in window over its own folder, nginx server and settings file. open()
// builds them in the order they depend on each other: folder, page, server, settings file,
// settings data, dialog. Tests then sign in through ask(), which goes through the page, or call
// OnQuery directly when no page is loaded. They read the outcome from signal spies, from the
// run-time values in `host` and from the file on disk through jq(). The dialog is declared last,
// so at the end of a test it is destroyed before the host and data it was given.
class LoginDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { env.SetUp(); }
    static void TearDownTestSuite() { env.TearDown(); }
    void SetUp() override { ASSERT_NE(env.app, nullptr); }

    // A dialog on a settings file with `extra` members beside the domain.
    void open(const std::string& extra, bool loadPage) {
        dir = makeTempDir("login");
        runCommand("mkdir -p " + dir + "/www " + dir + "/nginx");
        std::ofstream(dir + "/www/login.html") << webtest::kBridgePage;
        server = std::make_unique<NginxStandIn>(dir + "/www", testPki().path("server.pem"),
                                                testPki().path("server.key"), dir + "/nginx");
        ASSERT_TRUE(server->ready()) << server->error();
        settingsFile = dir + "/LocalSetting.json";
        std::ofstream(settingsFile) << "{\"url\": {\"Domain\": \"127.0.0.1:" << server->port() << "\"}" << extra << "}";
        data = std::make_unique<QLocalData>();
        data->setKeyFile(QString::fromStdString(dir + "/settings.key"));
        ASSERT_TRUE(data->Read(QString::fromStdString(settingsFile)));
        dialog = std::make_unique<QLoginDialog>(data.get(), &host);
        if (!loadPage)
            return;
        dialog->show();
        dialog->LoadUrl(QString("https://127.0.0.1:%1/login.html").arg(server->port()));
        // "Finished" says nothing about the outcome, so success is a check of its own. The bridge
        // object is waited for separately, since ask() needs it in the page.
        ASSERT_TRUE(spin([&] { return dialog->m_bLoadFinished; }));
        EXPECT_TRUE(dialog->m_bLoadSucceeded);
        ASSERT_TRUE(spin([&] { return js("typeof native === 'object' && native !== null").toBool(); }));
    }
    QVariant js(const QString& code) { return webtest::js(dialog->GetWebView()->page(), code); }
    std::string ask(const std::string& name, const std::string& params) {
        return webtest::ask(dialog->GetWebView()->page(), QString::fromStdString(name), QString::fromStdString(params))
            .toStdString();
    }
    // jq -c prints one compact line per result and keeps the quotes of strings, so expected values
    // look like "\"ann\"\n". The filter stands in single quotes and must not contain any.
    std::string jq(const std::string& filter) { return runCommand("jq -c '" + filter + "' " + settingsFile); }

    static inline webtest::Environment env;
    std::string dir, settingsFile;
    std::unique_ptr<NginxStandIn> server;
    std::unique_ptr<QLocalData> data;
    QClientHost host;
    std::unique_ptr<QLoginDialog> dialog;
};

TEST_F(LoginDialogTest, SignInIsRecordedWithoutAClearPassword) {
    // With firstPath 1 the sign-in puts the home folder before both paths and sets firstPath to 0:
    // "/Pictures" becomes home + "/Pictures". The second sign-in below then finds 0 and must not
    // add the prefix again.
    open(", \"config\": {\"firstPath\": 1, \"picturePath\": \"/Pictures\", \"recordPath\": \"/Videos\"},"
         " \"user\": {\"history\": []}",
         true);
    QSignalSpy complete(dialog.get(), &QLoginDialog::SgnLoginComplete);
    QSignalSpy canceled(dialog.get(), &QLoginDialog::SgnLoginCanceled);
    EXPECT_EQ(ask("LoginComplete", "{\"username\": \"ann\", \"password\": \"s3cret-pw\", \"autoLogin\": true}"), "");
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(host.GetValue("username"), "ann");
    EXPECT_EQ(host.GetValue("password"), "s3cret-pw");
    EXPECT_EQ(jq(".user.auto.name, .user.auto.autoLogin"), "\"ann\"\ntrue\n");
    // grep -c counts matching lines and prints 0 when there are none, so the clear text stands
    // nowhere in the file, while GetValue below still yields it.
    EXPECT_EQ(runCommand("grep -c s3cret-pw " + settingsFile), "0\n");
    EXPECT_EQ(data->GetValue("user/auto/password").asString(), "s3cret-pw");  // read back unchanged
    const std::string home = QDir::homePath().toStdString();
    EXPECT_EQ(jq(".config.firstPath, .config.picturePath, .config.recordPath"),
              "0\n\"" + home + "/Pictures\"\n\"" + home + "/Videos\"\n");
    EXPECT_EQ(jq("[.user.history[].name]"), "[\"ann\"]\n");

    // Without auto login the settings keep no password at all; the run-time
    // data does. A second login leaves the converted paths alone.
    ask("LoginComplete", "{\"username\": \"ann\", \"password\": \"other-pw\", \"autoLogin\": 0}");
    EXPECT_EQ(jq(".user.auto.password"), "\"\"\n");
    EXPECT_EQ(host.GetValue("password"), "other-pw");
    EXPECT_EQ(jq(".config.picturePath"), "\"" + home + "/Pictures\"\n");

    EXPECT_EQ(ask("Cancel", ""), "");
    EXPECT_EQ(canceled.count(), 1);
    EXPECT_TRUE(dialog->isVisible());
    std::string version = runCommand(". /etc/os-release && printf '%s %s' \"$NAME\" \"$VERSION_ID\"");
    EXPECT_EQ(ask("QueryWindowsVersion", ""), version);
    // After a sign-in the page's close request completes it again.
    js("window.close()");
    // Two sign-ins through the page and this close make three; the Cancel in between has its own
    // signal and does not count.
    EXPECT_TRUE(spin([&] { return complete.count() == 3; }));
    EXPECT_EQ(ask("GetOS", ""), "win32");  // the web dialog's set behind it
}

TEST_F(LoginDialogTest, CloseBeforeSignInRejectsTheDialog) {
    open("", true);
    QSignalSpy complete(dialog.get(), &QLoginDialog::SgnLoginComplete);
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    // The same request as at the end of the previous test, but with no LoginComplete before it:
    // the dialog is rejected and hidden, and no sign-in is reported.
    js("window.close()");
    EXPECT_TRUE(spin([&] { return rejected.count() == 1; }));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(complete.count(), 0);
}

TEST_F(LoginDialogTest, HistoryKeepsTheFiveNewestUsers) {
    struct Case {
        const char* name;
        std::string history;  // "user/history" before
        std::string user;
        std::string names;  // after, newest first
    };
    // The third case shows both the order and the limit: u1 to u6 stand oldest first, the new user
    // goes to the front, the others follow by falling timeStamp, and u2 and u1 drop out after five
    // names. In the fourth, a fractional time, a time given as text and a name that is a number
    // each disqualify their entry, so just z survives.
    const Case cases[] = {
        {"empty", "[]", "a", "[\"a\"]"},
        {"returning user goes first", "[{\"name\":\"b\",\"timeStamp\":100},{\"name\":\"a\",\"timeStamp\":50}]", "a",
         "[\"a\",\"b\"]"},
        {"six earlier users and a new one",
         "[{\"name\":\"u1\",\"timeStamp\":1},{\"name\":\"u2\",\"timeStamp\":2},{\"name\":\"u3\",\"timeStamp\":3},"
         "{\"name\":\"u4\",\"timeStamp\":4},{\"name\":\"u5\",\"timeStamp\":5},{\"name\":\"u6\",\"timeStamp\":6}]",
         "new", "[\"new\",\"u6\",\"u5\",\"u4\",\"u3\"]"},
        {"bad entries dropped",
         "[{\"name\":\"x\",\"timeStamp\":1.5},{\"name\":\"y\",\"timeStamp\":\"7\"},{\"name\":3,\"timeStamp\":8},"
         "{\"name\":\"z\",\"timeStamp\":9}]",
         "a", "[\"a\",\"z\"]"},
        {"not an array", "{\"a\":1}", "a", "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(", \"user\": {\"history\": " + c.history + "}", false);
        QString reply;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        dialog->OnQuery("LoginComplete", QString::fromStdString("{\"username\": \"" + c.user + "\"}"), reply);
        EXPECT_EQ(reply, "");
        // "null" marks the case where the stored value must stay as it was. The name filter cannot
        // be used there: jq would step into the number 1 and fail on .name.
        if (c.names == "null") {
            EXPECT_EQ(jq(".user.history"), c.history + "\n");
            continue;
        }
        EXPECT_EQ(jq("[.user.history[].name]"), c.names + "\n");
        // The times are whole seconds, so an entry made within the same second as `before` is
        // equal to it, not greater.
        EXPECT_GE(std::stoll(jq(".user.history[0].timeStamp")), before);
    }
}

TEST_F(LoginDialogTest, ParametersThatAreNotJsonStillRecordAnEmptySignIn) {
    open(", \"user\": {\"history\": [{\"name\":\"b\",\"timeStamp\":100}]}", false);
    QSignalSpy init(dialog.get(), &QLoginDialog::SgnClientInitComplete);
    QString reply;
    dialog->OnQuery("LoginComplete", "not json", reply);
    ASSERT_EQ(init.count(), 1);
    EXPECT_EQ(init.at(0), (QList<QVariant>{QString(), QString(), false}));
    EXPECT_EQ(jq(".user.auto"), "{\"autoLogin\":false,\"name\":\"\",\"password\":\"\"}\n");
    EXPECT_TRUE(dialog->m_bLoginCompleted);
}

}  // namespace
