#include "BridgeFuzzHarness.h"

#include "CommandJson.h"
#include "FuzzScratch.h"
#include "QClientHost.h"
#include "QLocalData.h"

#include <QApplication>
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

QApplication* application() {
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
        // Showing a window must not need an OpenGL context offscreen.
        setenv("QT_QUICK_BACKEND", "software", 1);
        setenv("HOME", fuzzscratch::folder().toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", (fuzzscratch::folder() + "/config").toLocal8Bit().constData(), 1);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        static int argc = 1;
        static char name[] = "quentor_bridge_fuzz";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return app;
}

}  // namespace

QLocalData* settings() {
    static QLocalData* data = [] {
        application();
        const QString file = fuzzscratch::folder() + "/LocalSetting.json";
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            // The scratch folder is the picture folder: the file commands reach
            // only the program's folders.
            out.write("{\"url\": {\"Domain\": \"127.0.0.1:1\"}, \"user\": {\"history\": []}, \"config\": "
                      "{\"picturePath\": " +
                      QByteArray::fromStdString(Json::Value(fuzzscratch::folder().toStdString()).toStyledString()).trimmed() +
                      "}}");
        out.close();
        auto* local = new QLocalData;
        local->setKeyFile(fuzzscratch::folder() + "/settings.key");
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
            *params = text.contains("://") ? QString() : fuzzscratch::inside(text);
            return true;
        }
    Json::Value parsed;
    if (!CommandJson::parse(text, &parsed)) {
        *params = text;  // not JSON: the commands only answer with a code
        return true;
    }
    fuzzscratch::pin(parsed);
    // The windows' CreateDir falls back to a folder below the program's own:
    // an empty "ext" makes that the program's folder, which exists, so
    // nothing is made there (the file command fuzzer covers the fallback
    // inside its scratch folder).
    if (*name == "CreateDir" && parsed.isObject() && parsed.isMember("ext"))
        parsed["ext"] = "";
    *params = CommandJson::compact(parsed);
    return true;
}

}  // namespace bridgefuzz

// libFuzzer asks LeakSanitizer for a leak check after each input that kept
// more blocks than it freed, which nearly every command does (Qt's font and
// style caches, whose leaks are suppressed), and the sanitizer would print
// the suppressions it used each time. The checks stay: a command that loses
// memory of ours is what they find, though each scans the whole heap of Qt
// and the web engine and keeps the rate to a few hundred runs a second (a
// campaign after speed alone passes -detect_leaks=0). Visible: the sanitizer
// runtime looks the hook up by name.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
