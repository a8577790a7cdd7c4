// The main window's page commands through the real bridge: a page served by
// nginx under the test root calls every command over a table of parameters
// (valid, not JSON, a member missing, a member of another type, a root that
// is no object, empty) and the replies and print-log lines are compared byte
// for byte; digests against openssl, path commands against a BROWSER
// recorder behind xdg-open, language commands on an lrelease-made pack.
#include "ClientPaths.h"
#include "ClientTestSupport.h"
#include "KQSDK/KQSDK_TunnelCredential.h"
#include "MultiLanguageConfig.h"
#include "QClientHost.h"
#include "QLocalData.h"
#include "MaskLayer.h"
#include "QMainFrame.h"
#include "QMessageDlg.h"
#include "QTipDlg.h"
#include "QWebBrowser/QWebBrowser.h"
#include "ToolBarWidget.h"
#include "WebTestSupport.h"
#include "strovin.h"

#include <kesto/DPrintLog.h>

#include <QDir>
#include <QJsonObject>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

namespace {

using namespace cloudtest;
using webtest::spin;

// Returns an empty string when the file does not exist, so it can be polled before the file has
// been written.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// openssl's answer to `command` with `input` on its standard input, trailing line feed cut.
std::string openssl(const std::string& input, const std::string& command) {
    int status = -1;
    // printf '%s' adds no line feed, which would change a digest. The input stands in single
    // quotes and must not contain any. The status is that of the last command in the pipeline.
    std::string out = runCommand("printf '%s' '" + input + "' | " + command, &status);
    EXPECT_EQ(status, 0) << command << ": " << out;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::string hex(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Two digits per byte, the high half first: 'A' is 0x41 and gives "41". The type must be
    // unsigned, since a byte above 127 in a signed char would give a negative index.
    for (unsigned char c : text)
        out += {digits[c >> 4], digits[c & 15]};
    return out;
}

// The lines of the print log that tell of a missing or mistyped member.
std::vector<std::string> checkLines(const std::string& log) {
    // Whatever the logger puts before the marker is cut off, so that the rest can be compared as
    // fixed text. Lines without a marker are skipped.
    std::vector<std::string> out;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        for (const char* marker : {"Json is null, ", "Json member of wrong type, "})
            if (line.find(marker) != std::string::npos)
                out.push_back(line.substr(line.find(marker)));
    return out;
}

// Runs the complete main window on a page that can send any command with any parameter text. SetUp
// prepares what the commands touch outside the program: settings with known folders, a real
// picture, a language pack, a print log of its own and a desktop with no applications, so that
// xdg-open falls back to the recorder. Then it builds the frame, waits for the page and its
// bridge, and creates the web dialogs. ask() sends a list of calls and returns their replies in
// the same order; a test checks these, the frame's widgets or the files.
class MainFrameCommandsTest : public ::testing::Test {
protected:
    // The screen has to hold the largest windows used: 1384 x 775 placed at 100,50 reaches to 1484
    // x 825, and a later test sets 1440 x 900.
    static void SetUpTestSuite() { env.SetUp("1600x1000x24"); }
    static void TearDownTestSuite() { env.TearDown(); }
    void SetUp() override {
        ASSERT_NE(env.app, nullptr);
        ASSERT_TRUE(clienttest::trustTestRoot());
        QDir::setCurrent(QString::fromLocal8Bit(qgetenv("STROVIN_BINARY_DIR")) + "/Client");
        site.SetUp("commands");
        if (HasFatalFailure())
            return;
        dir = site.dir;
        runCommand("mkdir -p " + dir + "/www/online/mac1.0 " + dir + "/pictures");
        std::ofstream(dir + "/www/online/mac1.0/index.html") << webtest::kBridgePage;
        // The record path in the settings names this plain file, which makes ExploreRecordPath
        // answer code 10002, while ExplorePicturePath finds a real folder and answers 0.
        std::ofstream(dir + "/recordings") << "a file, not a folder";
        int status = -1;
        // A genuine JPEG is needed because OpenFileByPath looks at the content too: a script named
        // .jpg is refused.
        const std::string made = runCommand("convert -size 8x8 xc:red " + dir + "/www/pic.jpg 2>&1", &status);
        ASSERT_EQ(status, 0) << "convert (imagemagick): " << made;
        std::ofstream(site.settingsFile) << "{\"url\": {\"Domain\": \"" << site.domain << "\"}, \"config\": {"
                                         << "\"picturePath\": \"" << dir << "/pictures\", \"recordPath\": \"" << dir
                                         << "/recordings\"}, \"p2p\": {\"tunnelUser\": \"viewer\", \"tunnelPassword\": "
                                         << "\"from-settings\"}}";
        // The MIME database but no desktop entries: xdg-open hands every file
        // to the BROWSER recorder (an installed picture viewer would otherwise
        // take the pictures).
        runCommand("mkdir -p " + dir + "/no-applications && ln -s /usr/share/mime " + dir + "/no-applications/mime");
        setenv("XDG_DATA_DIRS", (dir + "/no-applications").c_str(), 1);
        makeLanguagePack();
        if (HasFatalFailure())
            return;
        // The name is given without an extension; the lines are read back from print.log.
        ASSERT_TRUE(kesto::DPrintLog::instance()->SetFile((dir + "/print").c_str()));
        data.setKeyFile(QString::fromStdString(dir + "/key"));
        ASSERT_TRUE(data.Read(QString::fromStdString(site.settingsFile)));
        QMainFrame::SetP2PPort(18801);
        frame = std::make_unique<QMainFrame>(&data, &host);
        QSignalSpy loaded(frame.get(), &MainDialog::SgnLoadComplete);
        frame->LoadUrl(QString::fromStdString(site.url("online/mac1.0/index.html")));
        ASSERT_TRUE(spin([&] { return loaded.count() == 1; }));
        ASSERT_TRUE(spin([&] { return js("typeof native === 'object' && native !== null").toBool(); }));
        frame->InitWebDialogs();
        frame->setGeometry(100, 50, 1384, 775);
        frame->show();
    }
    void TearDown() override {
        // The frame is destroyed first, since it uses the data, the host and the log. The language
        // settings are held in a single instance, which would otherwise carry this test's pack
        // into the next test.
        frame.reset();
        kesto::DPrintLog::instance()->SetFile(nullptr);
        MultiLanguageConfig::DeleteInstance();
    }

    // Two languages whose translations lrelease made; English is current at start.
    void makeLanguagePack() {
        const std::string pack = ClientPaths::languageDir().toStdString();
        // The files below are written straight into this folder, so the test stops here rather
        // than overwrite a pack outside its own home.
        ASSERT_EQ(pack.rfind(env.dir, 0), 0u) << "the pack must live in the test's home: " << pack;
        for (const auto& [lang, text] : {std::pair<std::string, std::string>{"en", "Open Directory"}, {"de", "Ordner öffnen"}}) {
            std::ofstream(pack + "/" + lang + ".ts")
                << "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"" << lang
                << "\"><context><name>QMainFrame</name><message><source>Open Directory</source><translation>" << text
                << "</translation></message></context></TS>\n";
            int status = -1;
            // lrelease turns the .ts text into the .qm file that QTranslator loads. Both languages
            // translate the one source text "Open Directory", so a lookup tells which pack is in
            // use.
            const std::string out = runCommand("lrelease -silent " + pack + "/" + lang + ".ts -qm " + pack + "/" + lang + ".qm 2>&1", &status);
            ASSERT_EQ(status, 0) << "lrelease (qttools5-dev-tools): " << out;
        }
        // The keys are numbered from 1 up to LanguageCount, and CurrentLanguage picks the entry: 1
        // gives en.qm and en.js, 2 gives de.qm and de.js.
        std::ofstream(pack + "/Settings.ini")
            << "[Language]\nLanguageCount=2\nCurrentLanguage=1\nLanguageName1=English\nLanguageIndex1=1\n"
               "AppLanFile1=en.qm\nJSLanFile1=en.js\nLanguageName2=Deutsch\nLanguageIndex2=2\nAppLanFile2=de.qm\n"
               "JSLanFile2=de.js\n";
        // Drops an instance that may have been made before the file existed, so that the next use
        // reads the new Settings.ini.
        MultiLanguageConfig::DeleteInstance();
    }

    QVariant js(const QString& code) { return webtest::js(frame->GetWebView()->page(), code); }
    // The replies of the page's native.query calls, in order.
    std::vector<std::string> ask(const std::vector<std::pair<std::string, std::string>>& calls) {
        QJsonArray list;
        for (const auto& [name, params] : calls)
            list.append(QJsonArray{QString::fromStdString(name), QString::fromStdString(params)});
        // A JSON array is also a valid JavaScript expression, so the list goes into the script as
        // it is and QJsonDocument does the quoting. One call gives ask([["GetDevState","A1"]]).
        js("ask(" + QJsonDocument(list).toJson(QJsonDocument::Compact) + ")");
        EXPECT_TRUE(spin([&] { return js("window.replies !== null").toBool(); }));
        std::vector<std::string> out;
        for (const QJsonValue& r : QJsonDocument::fromJson(js("JSON.stringify(window.replies)").toString().toUtf8()).array())
            out.push_back(r.toString().toStdString());
        return out;
    }
    // at(0) throws when no reply came back, so the test fails there instead of reading past the
    // end of the vector.
    std::string ask(const std::string& name, const std::string& params) { return ask({{name, params}}).at(0); }

    static inline webtest::Environment env;
    webtest::PageSite site;
    std::string dir;
    QLocalData data;
    QClientHost host;
    std::unique_ptr<QMainFrame> frame;
};

// One command over the parameter table. `valid` is its good parameter text;
// the mistyped one is `valid` with `wrong` made an array. Replies: `ok` for
// the valid text, `notJson` for "{" and "", `missing` for "{}", the mistyped
// text and "[1]". With `check`, the missing and no-object cases log
// `first` and the mistyped case logs `wrong`. A reply starting with "~" is a
// regular expression.
struct Row {
    const char* name;
    std::string valid;
    // Null when no member is to be mistyped; the mistyped text is then {"x":[]}. Otherwise it must
    // name a member of `valid`, which runRows asserts.
    const char* wrong;
    std::string ok, notJson, missing;
    // The command's name as the log writes it, which can differ from `name`: transformInformation
    // logs as MD5String. Null means that the row must log no such line. When it is set, `wrong`
    // and `first` must be set too, because runRows builds the expected lines from them.
    const char* check;
    // The member named in the log when none is there, for "{}" and "[1]". It need not be the one
    // in `wrong`: dmsRequestSign reports nonce as missing but has created mistyped.
    const char* first;
};

class CommandTableTest : public MainFrameCommandsTest {
protected:
    // Built anew on each call and not a constant, because the expected replies hold the test
    // folder, the server's address, openssl's results and the state of the running frame.
    std::vector<Row> rows();
    // Runs the rows from `first` up to (without) `last`, one page call per case.
    void runRows(const char* first, const char* last);
};

std::vector<Row> CommandTableTest::rows() {
    const std::string picture = dir + "/www/pic.jpg";
    // Shared replies. In the rows that use it, code 10001 answers a missing or mistyped member.
    // The code replies end in a line feed and `failed` does not, which matters since replies are
    // compared byte for byte.
    const std::string code0 = "{\"code\":0}\n", code10001 = "{\"code\":10001}\n", failed = R"({"result" : "failed"})";
    const std::string src = "0123456789abcdefXYZ", key = "fedcba9876543210key";
    // The expected value uses just the first 16 characters of text and key: "0123456789abcdefXYZ"
    // counts as "0123456789abcdef" and "fedcba9876543210key" as "fedcba9876543210". That is
    // exactly one AES block, so no padding is wanted, and -K takes the key as hex digits.
    const std::string crypt =
        openssl(src.substr(0, 16), "openssl enc -aes-128-ecb -nopad -K " + hex(key.substr(0, 16)) + " | base64");
    // Both expected texts are taken from the plug-in window itself before any row runs, so the
    // rows check that the commands pass on its answer unchanged, not what the answer says.
    const std::string noDevice = frame->m_pPlayWnd->GetDeviceInfoByIndex(0).toStdString();
    const std::string winState = frame->m_pPlayWnd->GetSelectWinState().toStdString();
    const std::string videoValid = R"({"rtspUrl":"rtsp://127.0.0.1:1/x","isPlayBack":false,"bEncrypt":false,"psk":"",)"
                                   R"("deviceSN":"A1","offsetTime":0,"deviceName":"d","channelNum":1,"deviceType":1,)"
                                   R"("streamMode":0,"useSelectedWin":true,"isDragPlay":false})";
    // The rows run in this order on one frame, so a row sees what earlier ones left behind. An
    // example is createNonce: {"len":"16"} yields 16 letters or digits, "{" and "" yield the
    // failed reply, while "{}", {"len":[]} and "[1]" yield an empty one and log len as missing,
    // mistyped and missing. Moving a row can change replies: GetCurLanIndex gives 0 because the
    // SetCurLanIndex row before it ends with an empty text.
    return {
        {"CloseFrame", "", nullptr, "", "", "", nullptr, nullptr},
        {"SetFrameSizeMin", "", nullptr, "", "", "", nullptr, nullptr},
        {"SetFrameSizeMax", "", nullptr, "", "", "", nullptr, nullptr},
        {"SetFrameSizeNormal", "", nullptr, "", "", "", nullptr, nullptr},
        {"UpdateDialogIcon", "x", nullptr, "", "", "", nullptr, nullptr},
        {"UpdateDialogName", "x", nullptr, "", "", "", nullptr, nullptr},
        {"SetFrameSizeFullScreen", "", nullptr, "", "", "", nullptr, nullptr},
        {"PTZShow", "", nullptr, "", "", "", nullptr, nullptr},
        {"PTZHide", "", nullptr, "", "", "", nullptr, nullptr},
        {"MoveFrame", R"({"x":1,"y":1})", nullptr, "", "", "", nullptr, nullptr},
        {"ExplorePicturePath", "", nullptr, code0, code0, code0, nullptr, nullptr},
        {"ExploreRecordPath", "", nullptr, "{\"code\":10002}\n", "{\"code\":10002}\n", "{\"code\":10002}\n", nullptr, nullptr},
        {"OpenMessageBox", "m", nullptr, "", "", "", nullptr, nullptr},
        {"tipInit", "t", nullptr, "", "", "", nullptr, nullptr},
        {"tipError", "t", nullptr, "", "", "", nullptr, nullptr},
        {"clearStorage", "s", nullptr, "", "", "", nullptr, nullptr},
        {"OpenUpdateBox", "u", nullptr, "", "", "", nullptr, nullptr},
        {"OpenLoadingBox", "l", nullptr, "", "", "", nullptr, nullptr},
        {"ToSetting", "a", nullptr, "", "", "", nullptr, nullptr},
        {"ToMessage", "a", nullptr, "", "", "", nullptr, nullptr},
        {"ToHome", "a", nullptr, "", "", "", nullptr, nullptr},
        {"Search", "a", nullptr, "", "", "", nullptr, nullptr},
        {"ClickToMessage", "", nullptr, "", "", "", nullptr, nullptr},
        {"DownloadFile", R"({"imgurl":")" + site.url("pic.jpg") + R"(","path":")" + dir + R"(/pictures/downloaded.jpg"})", "path",
         "", failed, "", nullptr, nullptr},
        {"SetAutoStart", "0", nullptr, "", "", "", nullptr, nullptr},
        {"InitP2P", R"({"svrip":"","svrport":0,"passwordkey":""})", "svrport", "", failed, "", nullptr, nullptr},
        {"PortN", R"({"deviceid":"A1","targetport":80})", "targetport", "", failed, "", nullptr, nullptr},
        {"AddPort", R"({"deviceid":"A1","targetport":80})", "targetport", "0", failed, "0", nullptr, nullptr},
        {"SendMsgToJSBeforeQuit", "", nullptr, "", "", "", nullptr, nullptr},
        {"OpenFileByPath", R"({"strFileName":")" + picture + R"("})", "strFileName", code0, "", code10001, nullptr, nullptr},
        {"GetDiskFreeSpace", R"({"strDisk":"/"})", "strDisk", "{\"code\":0,\"freeDiskSpace\":0}\n", "{\"code\":10004}\n",
         code10001, nullptr, nullptr},
        {"SetPushMsgAddress", "{}", nullptr, "", "", "", nullptr, nullptr},
        {"SetTipDlgSize", R"({"dlgWidth":200,"dlgHeight":100})", "dlgHeight", code0, "{\"code\":10004}\n", code10001, nullptr, nullptr},
        {"ShowTipDlg", "", nullptr, "", "", "", nullptr, nullptr},
        {"SetTipDlgPos", R"({"dlgX":10,"dlgY":20})", "dlgY", code0, "{\"code\":10004}\n", code10001, nullptr, nullptr},
        {"HideTipDlg", "", nullptr, "", "", "", nullptr, nullptr},
        {"hideMessage", "", nullptr, "", "", "", nullptr, nullptr},
        {"SetCurLanIndex", "2", nullptr, "", "", "", nullptr, nullptr},
        {"GetCurLanIndex", "", nullptr, "0", "0", "0", nullptr, nullptr},  // the last SetCurLanIndex text was ""
        {"GetLanguageName", "", nullptr, "[{\"Index\":1,\"Name\":\"English\"},{\"Index\":2,\"Name\":\"Deutsch\"}]\n",
         "[{\"Index\":1,\"Name\":\"English\"},{\"Index\":2,\"Name\":\"Deutsch\"}]\n",
         "[{\"Index\":1,\"Name\":\"English\"},{\"Index\":2,\"Name\":\"Deutsch\"}]\n", nullptr, nullptr},
        {"GetJSLanguageFile", "", nullptr, "https://" + site.domain + "/online/mac1.0/LanguageUpdate/JSLanguage/en.js",
         "https://" + site.domain + "/online/mac1.0/LanguageUpdate/JSLanguage/en.js",
         "https://" + site.domain + "/online/mac1.0/LanguageUpdate/JSLanguage/en.js", nullptr, nullptr},
        {"NotifyGetDevlistFinished", "", nullptr, "", "", "", nullptr, nullptr},
        {"createNonce", R"({"len":"16"})", "len", "~^[a-zA-Z0-9]{16}$", failed, "", "createNonce", "len"},
        {"dmsRequestSign", R"({"nonce":"n1","created":"2026-12-17T10:00:00Z","password":"pw"})", "created",
         openssl("n12026-12-17T10:00:00Zpw", "openssl dgst -sha1 -binary | base64"), failed, "", "dmsRequestSign", "nonce"},
        {"transformInformation", R"({"string":"abc"})", "string",
         openssl("abc", "openssl dgst -md5 -binary | od -An -tx1 | tr -d ' \\n' | tr a-f A-F"), failed, "", "MD5String",
         "string"},
        {"civilRequestSign", R"({"headers":"GET /x","password":"k"})", "password",
         openssl("GET /x", "openssl dgst -sha1 -hmac k -binary | base64"), failed, "", "civilRequestSign", "headers"},
        {"DeviceVersionSign", R"({"DevVersion":"V1.2"})", "DevVersion",
         openssl("V1.2", "openssl dgst -sha1 -binary | base64"), failed, "", "DeviceVersionSign", "DevVersion"},
        {"ShowRealPlay", "", nullptr, "", "", "", nullptr, nullptr},
        {"ShowCoverup", "", nullptr, "", "", "", nullptr, nullptr},
        {"CloseCoverup", "", nullptr, "", "", "", nullptr, nullptr},
        {"ShowCloudRecord", "", nullptr, "", "", "", nullptr, nullptr},
        {"ShowDeviceRecord", "", nullptr, "", "", "", nullptr, nullptr},
        {"CloseCloudRecord", "", nullptr, "", "", "", nullptr, nullptr},
        {"CloseDeviceRecord", "", nullptr, "", "", "", nullptr, nullptr},
        {"ShowLocalRecord", "", nullptr, "", "", "", nullptr, nullptr},
        {"CloseLocalRecord", "", nullptr, "", "", "", nullptr, nullptr},
        {"HideRealPlay", "", nullptr, "", "", "", nullptr, nullptr},
        {"AddDevices", R"([{"Sn":"A1","Type":1,"User":"u","Pwd":"p","Port":80}])", nullptr, "", "", "", nullptr, nullptr},
        {"DelDevices", R"([{"Sn":"A1"}])", nullptr, "", "", "", nullptr, nullptr},
        {"DelAllDevices", "", nullptr, "", "", "", nullptr, nullptr},
        {"DisConnectAll", "", nullptr, "", "", "", nullptr, nullptr},
        {"ReConnectAll", "", nullptr, "", "", "", nullptr, nullptr},
        {"GetDuzADEHandler", R"({"iType":3,"deviceJsonString":"{\"Sn\":\"A1\"}","timeout":100})", "timeout", "", "", "",
         "getDuzADEHandler", "iType"},
        {"GetDevState", "A1", nullptr, "-1", "-1", "-1", nullptr, nullptr},
        {"GetErrNoAndDesc", "A1", nullptr, "{\n   \"code\" : -1,\n   \"desc\" : \"\"\n}\n",
         "{\n   \"code\" : -1,\n   \"desc\" : \"\"\n}\n", "{\n   \"code\" : -1,\n   \"desc\" : \"\"\n}\n", nullptr, nullptr},
        {"SetWndNum", "4", nullptr, "", "", "", nullptr, nullptr},
        {"SetWndScale", "4", nullptr, "", "", "", nullptr, nullptr},
        {"SetWndWinMode", "2", nullptr, "", "", "", nullptr, nullptr},
        {"SetDeviceAbility", R"({"index":0,"audioAbility":true,"talkAbility":1,"PtzAbility":null})", "talkAbility", "", "",
         "", "SetDeviceAbility", "index"},
        {"GetSelectWndIndex", "", nullptr, "~^-?[0-9]+$", "~^-?[0-9]+$", "~^-?[0-9]+$", nullptr, nullptr},
        {"SetNetworkParameter", "5000", nullptr, "", "", "", nullptr, nullptr},
        {"UpdateWnd", "", nullptr, "", "", "", nullptr, nullptr},
        {"StartVideo", videoValid, "isDragPlay", "", "", "", "StartVideo", "rtspUrl"},
        {"PlayQXRTStream",
         R"({"deviceSN":"A1","channelID":1,"streamType":0,"useSelectedWin":true,"isDragPlay":false,"strDeviceName":"d","deviceType":1})",
         "deviceType", "0", "", "-1", "playQXRTStream", "deviceSN"},
        {"GetLocalFileList", R"({"path":"/tmp","ext":"mp4"})", nullptr, "", "", "", nullptr, nullptr},
        // The three pop-up playback commands: no pop-up plug-in window is open.
        {"StartCloudPlayBack",
         R"({"m3u8Url":"u","hlsType":0,"slicePrefix":"","offsetTime":0,"timeout":5,"bEncrypt":false,"isDragPlay":false})",
         "isDragPlay", "", "", "", nullptr, nullptr},
        {"StartPlayFile", R"({"filePath":"/tmp/x.mp4","isDragPlay":false})", "isDragPlay", "", "", "", nullptr, nullptr},
        {"PlayQXDevRecordStreamWithTime",
         R"({"deviceSN":"A1","channelID":1,"streamType":0,"beginTime":1,"endTime":2,"recordType":0})", "recordType", "", "",
         "", nullptr, nullptr},
        {"Stop", "", nullptr, "0", "0", "0", nullptr, nullptr},
        {"StopPlay", "0", nullptr, "1", "1", "1", nullptr, nullptr},
        {"StopAllvideo", "", nullptr, "0", "0", "0", nullptr, nullptr},
        {"Pause", "", nullptr, "", "", "", nullptr, nullptr},
        {"Resume", "", nullptr, "", "", "", nullptr, nullptr},
        {"Seek", "10", nullptr, "", "", "", nullptr, nullptr},
        {"OpenAudio", "", nullptr, "-1", "-1", "-1", nullptr, nullptr},
        {"StopAudio", "", nullptr, "-1", "-1", "-1", nullptr, nullptr},
        {"SnapPic", R"({"picPath":")" + dir + R"(/snap.jpg","bShowTip":false,"index":0})", "index", "-1", "", "-1",
         "SnapPic", "picPath"},
        {"StartRecord", R"({"recoedPath":")" + dir + R"(/rec.mp4","recordType":1})", "recordType", "-1", "", "-1",
         "StartRecord", "recoedPath"},
        {"StopRecord", "", nullptr, "-1", "-1", "-1", nullptr, nullptr},
        {"RefreshShareState", R"({"index":0,"shareState":1})", "shareState", "", "", "", "refreshShareState", "index"},
        {"RefreshAlarmState", R"({"index":0,"isAlarmHappened":true})", "isAlarmHappened", "", "", "",
         "refreshAlarmState", "index"},
        {"RefreshPtzState", R"({"index":0,"isPtzOpened":false})", "isPtzOpened", "", "", "", "refreshPtzState", "index"},
        {"GetDeviceInfoByIndex", "0", nullptr, noDevice, noDevice, noDevice, nullptr, nullptr},
        {"GetSelectWinState", "", nullptr, winState, winState, winState, nullptr, nullptr},
        {"SetBottomToolStripVisible", "true", nullptr, "", "", "", nullptr, nullptr},
        {"SetPlayWindowVisible", "true", nullptr, "", "", "", nullptr, nullptr},
        {"SetWebMoveFLag", "false", nullptr, "", "", "", nullptr, nullptr},
        // A talk starts at once (0); a peer that cannot be reached is reported
        // later, as a talk state.
        {"StartTalk", R"({"rtspUrl":"rtsp://127.0.0.1:1/talk","isEncrypt":false,"psk":""})", "psk", "0", "", "-1",
         "StartTalk", "rtspUrl"},
        {"StartQXTalk", R"({"deviceSN":"A1","channelID":2.9,"isTalkWithChannel":1,"isAutoDecideParam":false})",
         "isAutoDecideParam", "0", "", "-1", "StartQXTalk", "deviceSN"},
        // An empty parameter stops whatever talks (0); "{" names no talking window (-1).
        {"StopTalk", "", nullptr, "0", "~^(0|-1)$", "-1", nullptr, nullptr},
        {"SearchDevice", "0", nullptr, "", "", "", nullptr, nullptr},
        // The selected window plays nothing: the parameters are not read.
        {"QXPTZControl", R"({"deviceSN":"A1","channelID":1,"PTZCommand":5,"step":4,"isStop":false})", "isStop", "", "", "",
         nullptr, nullptr},
        {"QueryQXRecordFile",
         R"({"deviceSN":"A1","channelID":1,"recordFileType":0,"startTime":1,"endTime":2,"waitTime":3})", "waitTime", "",
         "", "", "queryQXRecordFile", "deviceSN"},
        {"InitDeviceAccount", R"({"deviceSN":"A1","strPwd":"p","class":"c1","strPhone":"1"})", "class", "true", "",
         "false", "InitDeviceAccount", "deviceSN"},
        {"UpgradeDevice", R"({"deviceSN":"A1","userName":"u","password":"p"})", "password", "", "", "", "upgradeDevice",
         "deviceSN"},
        {"QueryUpgradeProcess", R"({"deviceSN":"A1","userName":"u","password":"p"})", "password", "", "", "",
         "queryUpgradeProcess", "deviceSN"},
        {"SetSubscribe",
         R"({"strDeviceName":"d","strAccount":"a","strDomain":"h","deviceSN":"A1","iChannelCount":4.0,"bOpen":0})",
         "bOpen", "", "", "", "SetSubscribe", "strDeviceName"},
        {"QueryQXRecordStatus", R"({"deviceSN":"A1","channelID":1,"recordFileType":0,"Time":1,"waitTime":3})", "Time", "",
         "", "", "queryQXRecordStatus", "deviceSN"},
        {"VerifyCrypt", R"({"srcString":")" + src + R"(","key":")" + key + R"("})", "key", crypt, "", "", "verifyCrypt",
         "srcString"},
        {"DecryptCloudPicture", R"({"url":")" + site.url("missing.jpg") + R"(","class":"c2","key":"k","sn":"A1"})", "sn",
         "", "", "", "DecryptPicture", "url"},
        {"QueryDeviceChannelInfo", "A1", nullptr, "", "", "", nullptr, nullptr},
        // Not a command of the chain; the base set knows no such name either.
        {"closeframe", "", nullptr, "", "", "", nullptr, nullptr},
    };
}

TEST_F(CommandTableTest, EveryCommandHasARow) {
    // The rest wait for a person (modal dialogs) or end the window; other tests drive them.
    const std::set<QString> elsewhere{"OpenPicturePathDialog", "OpenRecordPathDialog", "DownloadPicture", "Quit", "Logout"};
    std::set<QString> covered(elsewhere);
    for (const Row& row : rows())
        covered.insert(row.name);
    const QStringList chain = QMainFrame::CommandNames();
    // The exact count keeps the loop below from passing on an empty or shortened list. A new
    // command changes the count and also needs a row or an entry in `elsewhere`.
    ASSERT_EQ(chain.size(), 116);
    // Checked in this direction only: rows may name something outside the chain, as closeframe
    // does on purpose.
    for (const QString& name : chain)
        EXPECT_TRUE(covered.count(name)) << name.toStdString() << " has no row";
}

void CommandTableTest::runRows(const char* first, const char* last) {
    const std::vector<Row> all = rows();
    // An unknown name gives all.end(). For `last` this means "run to the end"; for `first` it is
    // an error, asserted below. A `last` that exists must stand after `first`, or the loop would
    // not meet it.
    auto at = [&](const char* name) {
        return std::find_if(all.begin(), all.end(), [&](const Row& r) { return QString(r.name) == name; });
    };
    ASSERT_NE(at(first), all.end());
    std::vector<std::pair<std::string, std::string>> calls;
    std::vector<std::string> expected, replies, expectedLog;
    for (auto row = at(first); row != at(last); ++row) {
        std::string mistyped = R"({"x":[]})";
        // Just one member is replaced, so {"deviceid":"A1","targetport":80} becomes the same
        // object with targetport []. The others stay valid, and the reply can be put down to that
        // member. Without the assertion, a misspelt `wrong` would add a new member and leave the
        // real one intact.
        if (row->wrong) {
            QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(row->valid)).object();
            ASSERT_TRUE(object.contains(row->wrong)) << row->name;
            object[row->wrong] = QJsonArray();
            mistyped = QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
        }
        // The replies are pointers into `all`, which outlives the loop. The order counts as well:
        // the empty text comes last and sets the state that the following rows find.
        const std::pair<std::string, const std::string*> cases[] = {
            {row->valid, &row->ok}, {"{", &row->notJson}, {"{}", &row->missing},
            {mistyped, &row->missing}, {"[1]", &row->missing}, {"", &row->notJson}};
        std::vector<std::pair<std::string, std::string>> rowCalls;
        for (const auto& [params, reply] : cases) {
            rowCalls.emplace_back(row->name, params);
            expected.push_back(*reply);
        }
        const std::vector<std::string> rowReplies = ask(rowCalls);
        // Calls, replies and expectations are matched by index further down; one reply too few
        // would shift the comparison for the rows that follow.
        ASSERT_EQ(rowReplies.size(), rowCalls.size()) << row->name;
        calls.insert(calls.end(), rowCalls.begin(), rowCalls.end());
        replies.insert(replies.end(), rowReplies.begin(), rowReplies.end());
        // Three lines for six texts, in the order they are sent: "{}" logs the missing member, the
        // mistyped text its wrong type, "[1]" the missing member again. The valid text and the two
        // that are not JSON log neither kind.
        if (row->check) {
            const std::string null = std::string("Json is null, name=") + row->check + " null=" + row->first;
            expectedLog.insert(expectedLog.end(),
                               {null, std::string("Json member of wrong type, name=") + row->check + " member=" + row->wrong, null});
        }
    }
    // Compared after the rows have run, so one wrong reply does not hide the others; the trace
    // names the command and its parameter text.
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].first + " " + calls[i].second);
        // The "~" is cut off and regex_match has to cover the whole reply, so the anchors in the
        // table are not what makes the match complete.
        if (!expected[i].empty() && expected[i][0] == '~')
            EXPECT_TRUE(std::regex_match(replies[i], std::regex(expected[i].substr(1)))) << replies[i];
        else
            EXPECT_EQ(replies[i], expected[i]);
    }
    // One comparison for the whole range: a missing line, a line out of order, or a line from a
    // row whose `check` is null makes it fail.
    EXPECT_EQ(checkLines(readAll(dir + "/print.log")), expectedLog);
}

// In two halves, each well inside the suite's time limit also under the sanitizers.
TEST_F(CommandTableTest, FramePageAndSigningCommandsOverTheParameterTable) {
    // The end is exclusive and the other half starts with the same name, so ShowRealPlay runs
    // once, in the second half.
    runRows("CloseFrame", "ShowRealPlay");
}

TEST_F(CommandTableTest, PlugInAndDeviceCommandsOverTheParameterTable) {
    // No row has this name, so the search for the end gives all.end() and the last row is
    // included.
    runRows("ShowRealPlay", "\x01");  // to the end
}

// The lines the BROWSER recorder behind xdg-open wrote since the last call,
// once `count` have arrived.
std::string opened(const std::string& recorder, size_t count) {
    std::string text;
    // The result of the wait is not checked: after a timeout the text is returned as it is, and
    // the caller's comparison fails and shows what did arrive.
    spin([&] {
        text = readAll(recorder);
        return size_t(std::count(text.begin(), text.end(), '\n')) >= count;
    });
    // Removing the file is what makes the next call start from nothing.
    std::remove(recorder.c_str());
    return text;
}

TEST_F(MainFrameCommandsTest, FoldersAndPicturesOpenWithTheDesktopHandlerScriptsDoNot) {
    const std::string recorder = env.dir + "/opened";
    // The recorder lies in the folder shared by the suite, so lines from an earlier test could
    // still be in it.
    std::remove(recorder.c_str());
    EXPECT_EQ(ask("ExplorePicturePath", ""), "{\"code\":0}\n");
    EXPECT_EQ(opened(recorder, 1), "file://" + dir + "/pictures\n");

    std::ofstream(dir + "/evil.jpg") << "#!/bin/sh\ntouch " << dir << "/ran\n";
    std::ofstream(dir + "/run.desktop") << "[Desktop Entry]\nType=Application\nExec=touch " << dir << "/ran\n";
    std::ofstream(dir + "/notes.txt") << "text";
    int status = -1;
    // Makes a real clip of one second, 5 frames at 5 per second, because the file has to be a
    // video by content and not just by name.
    const std::string made = runCommand("ffmpeg -v error -f lavfi -i testsrc=size=64x48:rate=5 -frames:v 5 -y " + dir +
                                            "/clip.mp4 2>&1",
                                        &status);
    ASSERT_EQ(status, 0) << "ffmpeg: " << made;
    // Three outcomes: -1 for a file that exists but is not opened, 10002 for one that does not
    // exist, 0 for one handed to the desktop. Only the last two rows give 0, so two recorder lines
    // are awaited below.
    const std::pair<std::string, std::string> cases[] = {
        {dir + "/evil.jpg", "{\"code\":-1}\n"},     // a script named as a picture
        {dir + "/run.desktop", "{\"code\":-1}\n"},  // a desktop entry
        {dir + "/notes.txt", "{\"code\":-1}\n"},
        {dir + "/none.jpg", "{\"code\":10002}\n"},
        {dir + "/clip.mp4", "{\"code\":0}\n"},
        {dir + "/www/pic.jpg", "{\"code\":0}\n"},
    };
    for (const auto& [file, reply] : cases)
        EXPECT_EQ(ask("OpenFileByPath", QJsonDocument(QJsonObject{{"strFileName", QString::fromStdString(file)}})
                                            .toJson(QJsonDocument::Compact)
                                            .toStdString()),
                  reply)
            << file;
    // The two programs start independently and may write in either order, so each line is searched
    // for. The count of two then shows that the refused files did not reach the recorder.
    const std::string both = opened(recorder, 2);
    EXPECT_NE(both.find("file://" + dir + "/clip.mp4\n"), std::string::npos) << both;
    EXPECT_NE(both.find("file://" + dir + "/www/pic.jpg\n"), std::string::npos) << both;
    EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 2) << both;
}

}  // namespace

namespace {

// The names of the messages the page received, cleared.
std::vector<std::string> messageNames(MainFrameCommandsTest* t, QWebEnginePage* page) {
    (void)t;
    // Reading and clearing happen in one script. The page runs one script at a time, so no message
    // can arrive between the two steps and be lost. Each message is a pair, of which m[0] is the
    // name.
    const QJsonArray all = QJsonDocument::fromJson(
        webtest::js(page, "(function() { var r = window.received.map(function(m) { return m[0]; }); "
                          "window.received = []; return JSON.stringify(r); })()")
            .toString().toUtf8()).array();
    std::vector<std::string> out;
    for (const QJsonValue& v : all)
        out.push_back(v.toString().toStdString());
    return out;
}

}  // namespace

TEST_F(MainFrameCommandsTest, PopupPlugInWindowsTakeTheirPlacesSignalsAndCommands) {
    QWebEnginePage* page = frame->GetWebView()->page();
    // The position has to be final before it is used, since the expected places are worked out
    // from it with mapToGlobal.
    ASSERT_TRUE(spin([&] { return frame->geometry() == QRect(100, 50, 1384, 775); }));
    struct Place {
        const char* show;
        const char* close;
        // Relative to the main window: with the frame at 100,50 the cover-up window's 542,271 lies
        // at 642,321 on the screen.
        QPoint at;
        QSize size;
        // Whether the title bar stays usable while the window is open. Just the cover-up window
        // leaves it on; the three record windows switch it off until they are closed.
        bool titleBarOn;
    };
    for (const Place& p : {Place{"ShowCoverup", "CloseCoverup", {542, 271}, {305, 228}, true},
                           Place{"ShowLocalRecord", "CloseLocalRecord", {286, 150}, {630, 448}, false},
                           Place{"ShowCloudRecord", "CloseCloudRecord", {286, 155}, {630, 429}, false},
                           Place{"ShowDeviceRecord", "CloseDeviceRecord", {286, 155}, {630, 429}, false}}) {
        SCOPED_TRACE(p.show);
        EXPECT_EQ(ask(p.show, ""), "");
        ASSERT_NE(frame->m_pPopupPlayWnd, nullptr);
        EXPECT_EQ(frame->m_pPopupPlayWnd->geometry(), QRect(frame->mapToGlobal(p.at), p.size));
        EXPECT_TRUE(frame->m_pPopupPlayWnd->isVisible());
        EXPECT_EQ(frame->GetToolBar()->isEnabled(), p.titleBarOn);
        // The current plug-in window is the pop-up one; live commands stay on the main one.
        EXPECT_EQ(ask({{"Seek", "10"}, {"Pause", ""}, {"StopRecord", ""}, {"GetDevState", "A1"}}),
                  (std::vector<std::string>{"-1", "-1", "-1", "-1"}));
        strovin* popup = frame->m_pPopupPlayWnd;
        // The signals are emitted by hand, as no video plays here. What is tested is which of them
        // each kind of window passes on to the page.
        emit popup->CurPlaybackTime(0, 5);
        emit popup->NotifyFileTime(0, 1, 2);
        emit popup->NotifyRecordStopped(0, 1);
        emit popup->NotifyPlayFirstFrame(0);
        js("native.query('UpdateWnd', '', function() {})");  // a last call to flush the page's queue
        spin([&] { return js("window.received.length").toInt() > 0; });
        QCoreApplication::processEvents();
        // Built in the order of the emits above. The cover-up window passes on just the first
        // frame, the local record window adds playback time and file time, and the cloud and
        // device windows add playback time and the stop of a recording. The signal
        // NotifyPlayFirstFrame reaches the page as NotifyPlaybackFirstFrame.
        std::vector<std::string> expected;
        if (QString(p.show) != "ShowCoverup")
            expected.push_back("CurPlaybackTime");
        if (QString(p.show) == "ShowLocalRecord")
            expected.push_back("NotifyFileTime");
        if (QString(p.show) == "ShowCloudRecord" || QString(p.show) == "ShowDeviceRecord")
            expected.push_back("NotifyRecordStopped");
        expected.push_back("NotifyPlaybackFirstFrame");
        // Waits for at least the expected number; the comparison that follows is exact, so an
        // extra message fails as well.
        spin([&] { return js("window.received.length").toInt() >= int(expected.size()); });
        EXPECT_EQ(messageNames(this, page), expected);
        EXPECT_EQ(ask(p.close, ""), "");
        EXPECT_EQ(frame->m_pPopupPlayWnd, nullptr);
        EXPECT_EQ(frame->m_iPopupKind, 0);
        EXPECT_TRUE(frame->GetToolBar()->isEnabled());
        // The replies show which window took the commands: -1 came from the pop-up one above, an
        // empty text comes from the main one now that the pop-up is gone.
        EXPECT_EQ(ask({{"Seek", "10"}, {"Pause", ""}}), (std::vector<std::string>{"", ""}));
    }

    // A record window on a maximised main window of 1440 x 900.
    frame->m_bMaximized = true;
    frame->setGeometry(0, 0, 1440, 900);
    ASSERT_TRUE(spin([&] { return frame->size() == QSize(1440, 900); }));
    ask("ShowCloudRecord", "");
    ASSERT_NE(frame->m_pPopupPlayWnd, nullptr);
    EXPECT_EQ(frame->m_pPopupPlayWnd->pos(), frame->mapToGlobal(QPoint(498, 257)));
    // The cover-up rule leaves the title bar off; the local-record rule, even
    // without a window, turns it on.
    ask("CloseCoverup", "");
    EXPECT_EQ(frame->m_pPopupPlayWnd, nullptr);
    EXPECT_FALSE(frame->GetToolBar()->isEnabled());
    ask("CloseLocalRecord", "");
    EXPECT_TRUE(frame->GetToolBar()->isEnabled());
}

namespace {

// Waits on its own thread for the visible window of that title, focuses it,
// types `text` (when given) and presses `key`; the modal dialog meanwhile
// runs inside the bridge call on the main thread.
std::thread answerDialog(const std::string& title, const std::string& text, const std::string& key) {
    // Captures copies, because the arguments are temporaries of the caller that are gone while the
    // thread still runs.
    return std::thread([=] {
        // Up to 300 tries with 100 ms between them, so about 30 seconds and the time of the
        // searches. After that the thread ends without pressing anything, and join() can still
        // return.
        for (int i = 0; i < 300; ++i) {
            // The anchors require the whole title, so a window that merely contains the word is
            // not taken. head keeps a single id if several match.
            std::string id = runCommand("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null | head -1");
            if (!id.empty() && id.back() == '\n')
                id.pop_back();
            if (!id.empty()) {
                // --sync waits until the window really has the focus; otherwise the first
                // characters could go to another window.
                runCommand("xdotool windowfocus --sync " + id + " 2>&1");
                if (!text.empty())
                    runCommand("xdotool type --delay 5 '" + text + "' 2>&1");
                runCommand("xdotool key " + key + " 2>&1");
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
}

}  // namespace

TEST_F(MainFrameCommandsTest, ModalDialogsWaitInsideTheCall) {
    runCommand("mkdir -p " + dir + "/chosen");
    // The thread has to be running before ask(), which does not return until the dialog is closed.
    std::thread answer = answerDialog("Open Directory", dir + "/chosen", "Return");
    EXPECT_EQ(ask("OpenPicturePathDialog", ""), dir + "/chosen");
    // Joined before the next answer is assigned: assigning to a std::thread that is still joinable
    // ends the program.
    answer.join();
    answer = answerDialog("Open Directory", "", "Escape");
    EXPECT_EQ(ask("OpenRecordPathDialog", ""), "");
    answer.join();

    // Cancelled: nothing is read, so even parameters that are no JSON answer empty.
    answer = answerDialog("Save", "", "Escape");
    EXPECT_EQ(ask("DownloadPicture", "{"), "");
    answer.join();
    answer = answerDialog("Save", dir + "/saved.jpg", "Return");
    EXPECT_EQ(ask("DownloadPicture", R"({"imgurl":")" + site.url("pic.jpg") + R"("})"), "");
    answer.join();
    // The reply comes back before the download has finished, so the file is waited for.
    ASSERT_TRUE(spin([&] { return QFileInfo::exists(QString::fromStdString(dir + "/saved.jpg")); }));
    EXPECT_EQ(readAll(dir + "/saved.jpg"), readAll(dir + "/www/pic.jpg"));
    answer = answerDialog("Save", dir + "/other.jpg", "Return");
    // Here the dialog is confirmed, so the parameters are read after all and "{" gives the failed
    // reply; the cancelled call above got an empty one for the same text.
    EXPECT_EQ(ask("DownloadPicture", "{"), R"({"result" : "failed"})");
    answer.join();
}

// The tunnel's RTSP credential is a setting, not a password built in.
TEST_F(MainFrameCommandsTest, TunnelCredentialComesFromTheSettings) {
    // SetUp wrote both values under "p2p" in the settings file before the frame was built.
    EXPECT_EQ(KQSDK_TunnelCredential::user(), "viewer");
    EXPECT_EQ(KQSDK_TunnelCredential::password(), "from-settings");
}

TEST_F(MainFrameCommandsTest, LanguageIndexIsStoredForTheNextStart) {
    // The new index is visible at once, but the language file stays en.js: the running instance
    // keeps the files it loaded at the start. Once the instance is dropped below, index 2 also
    // selects de.js.
    EXPECT_EQ(ask({{"GetCurLanIndex", ""}, {"SetCurLanIndex", "2"}, {"GetCurLanIndex", ""}, {"GetJSLanguageFile", ""}}),
              (std::vector<std::string>{"1", "", "2",
                                        "https://" + site.domain + "/online/mac1.0/LanguageUpdate/JSLanguage/en.js"}));
    // The next start reads the stored index and its files.
    MultiLanguageConfig::DeleteInstance();
    EXPECT_EQ(ask({{"GetCurLanIndex", ""}, {"GetJSLanguageFile", ""}}),
              (std::vector<std::string>{"2", "https://" + site.domain + "/online/mac1.0/LanguageUpdate/JSLanguage/de.js"}));
    QTranslator translator;
    // The path now names the German file. Loading it and looking up one text shows that the stored
    // index leads to a usable pack and not merely to another name.
    ASSERT_TRUE(translator.load(MultiLanguageConfig::GetInstance()->m_strAppLanFile));
    EXPECT_EQ(translator.translate("QMainFrame", "Open Directory"), QString::fromUtf8("Ordner öffnen"));
    // Text that is no number is stored as 0 and not refused, and the reply stays empty, so the
    // page gets no sign of it.
    EXPECT_EQ(ask("SetCurLanIndex", "x"), "");
    EXPECT_EQ(ask("GetCurLanIndex", ""), "0");
}

TEST_F(MainFrameCommandsTest, PopupsGuideAndAnswersFollowTheCommands) {
    // The message pop-up takes the main window's flags with a tool window's
    // over the page, a pop-up's over the live view.
    ask("OpenMessageBox", "m");
    ASSERT_NE(frame->m_pMessageDlg, nullptr);
    EXPECT_EQ(frame->m_pMessageDlg->windowFlags(), frame->windowFlags() | Qt::WindowFlags(0x80b));
    // Both calls go in one batch, with the live view shown first, so the second message box is
    // opened over it and gets the other flags.
    ask({{"ShowRealPlay", ""}, {"OpenMessageBox", "m"}});
    EXPECT_EQ(frame->m_pMessageDlg->windowFlags(), frame->windowFlags() | Qt::WindowFlags(0x809));

    // The third call lacks dlgY and is answered with 10001. The geometry checked below still has
    // the size 300 x 120 from the first call and the position from the second, which is 110,70 on
    // the screen for a frame at 100,50.
    EXPECT_EQ(ask({{"SetTipDlgSize", R"({"dlgWidth":300,"dlgHeight":120})"}, {"SetTipDlgPos", R"({"dlgX":10,"dlgY":20})"},
                   {"SetTipDlgPos", R"({"dlgX":10})"}}),
              (std::vector<std::string>{"{\"code\":0}\n", "{\"code\":0}\n", "{\"code\":10001}\n"}));
    ASSERT_NE(frame->m_pTipDlg, nullptr);
    EXPECT_EQ(frame->m_pTipDlg->geometry(), QRect(frame->mapToGlobal(QPoint(10, 20)), QSize(300, 120)));

    // The guide lies over the video only while it fills the window or the screen, and no command hides it.
    ask({{"SetWndWinMode", "2"}, {"RefreshPtzState", R"({"index":0,"isPtzOpened":true})"}});
    EXPECT_FALSE(frame->m_pMaskLayer->isVisible());
    // The same RefreshPtzState text as just before; the window mode, 1 in place of 2, is what
    // makes the guide appear. Its geometry must equal that of the plug-in window it covers.
    ask({{"SetWndWinMode", "1"}, {"RefreshPtzState", R"({"index":0,"isPtzOpened":true})"}});
    EXPECT_TRUE(frame->m_pMaskLayer->isVisible());
    EXPECT_EQ(frame->m_pMaskLayer->geometry(), frame->m_pPlayWnd->geometry());
    ask("RefreshPtzState", R"({"index":0,"isPtzOpened":false})");
    EXPECT_TRUE(frame->m_pMaskLayer->isVisible());

    // Answers that come later carry the page's "class": an account for a
    // device no search found fails at once, a picture that cannot be
    // downloaded fails when its download ends.
    js("window.received = []");
    // "true" means that the request was taken, not that it succeeded. The result follows as a
    // message with "result" false, and its "class" lets the page match it to this call.
    EXPECT_EQ(ask("InitDeviceAccount", R"({"deviceSN":"NOPE","strPwd":"p","class":"tag-1"})"), "true");
    EXPECT_EQ(ask("DecryptCloudPicture", R"({"url":")" + site.url("missing.jpg") + R"(","class":"tag-2","key":"k","sn":"A1"})"), "");
    ASSERT_TRUE(spin([&] { return js("window.received.length").toInt() >= 2; }));
    // The payload is JSON text inside a JSON string, hence the escaped quotes. The comparison also
    // fixes the order: the account answer comes before that of the picture, which has to wait for
    // its download to end.
    EXPECT_EQ(js("JSON.stringify(window.received)").toString().toStdString(),
              R"([["NotifyInitDevAccount","{\"class\":\"tag-1\",\"result\":false}"],)"
              R"(["NotifyDecryptCloudPicture","{\"class\":\"tag-2\",\"data\":\"\",\"key\":\"k\",\"result\":false,\"sn\":\"A1\",\"url\":\")" +
                  site.url("missing.jpg") + R"(\"}"]])");
}
