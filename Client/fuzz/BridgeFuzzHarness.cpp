#include "BridgeFuzzHarness.h"

#include "CommandJson.h"
#include "QClientHost.h"
#include "QLocalData.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

namespace bridgefuzz {

namespace {

// Commands that would reach outside the process: "OpenBrowser" runs
// xdg-open, "UpdateApp" starts a program, "PlaySound" opens the sound
// device. They are left out rather than stubbed: each only hands its text on.
const char* const kSkipped[] = {"OpenBrowser", "UpdateApp", "PlaySound"};

// Commands whose whole parameter text is a path.
const char* const kPathTexts[] = {"GetPicDataByPath", "UserPixUpdate"};

QString flat(const QString& given) {
    return QString(given).replace('/', '_').replace("..", "__");
}

std::string flat(const Json::Value& value) {
    return flat(QString::fromStdString(value.isString() ? value.asString() : std::string())).toStdString();
}

void pin(Json::Value& params) {
    if (!params.isObject())
        return;
    for (const char* member : {"path", "filename", "oldName", "newName"})
        if (params.isMember(member))
            params[member] = scratch().toStdString() + "/" + flat(params[member]);
    if (params.isMember("ext"))  // also the fallback folder of CreateDir
        params["ext"] = "/" + flat(params["ext"]);
}

QApplication* application() {
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
        // Showing a window must not need an OpenGL context offscreen.
        setenv("QT_QUICK_BACKEND", "software", 1);
        setenv("HOME", scratch().toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", (scratch() + "/config").toLocal8Bit().constData(), 1);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        static int argc = 1;
        static char name[] = "quentor_bridge_fuzz";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return app;
}

}  // namespace

const QString& scratch() {
    static const QString dir = [] {
        QByteArray name = (QDir::tempPath() + "/quentor-bridge-fuzz-XXXXXX").toLocal8Bit();
        return QString::fromLocal8Bit(mkdtemp(name.data()));
    }();
    return dir;
}

QLocalData* settings() {
    static QLocalData* data = [] {
        application();
        const QString file = scratch() + "/LocalSetting.json";
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write("{\"url\": {\"Domain\": \"127.0.0.1:1\"}, \"user\": {\"history\": []}}");
        out.close();
        auto* local = new QLocalData;
        local->setKeyFile(scratch() + "/settings.key");
        if (!local->Read(file))
            std::abort();
        return local;
    }();
    return data;
}

QClientHost* host() {
    application();
    return QClientHost::GetInstance();
}

bool prepare(const uint8_t* data, size_t size, QString* name, QString* params) {
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const int split = input.indexOf('\n');
    if (split < 0)
        return false;
    *name = QString::fromUtf8(input.left(split));
    for (const char* skipped : kSkipped)
        if (*name == skipped)
            return false;
    const QString text = QString::fromUtf8(input.mid(split + 1));
    for (const char* pathText : kPathTexts)
        if (*name == pathText) {
            // A web address would start a download; a path stays inside.
            *params = text.contains("://") ? QString() : scratch() + "/" + flat(text);
            return true;
        }
    Json::Value parsed;
    if (!CommandJson::parse(text, &parsed)) {
        *params = text;  // not JSON: the commands only answer with a code
        return true;
    }
    pin(parsed);
    *params = CommandJson::compact(parsed);
    return true;
}

}  // namespace bridgefuzz
