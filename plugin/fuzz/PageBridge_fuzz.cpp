// The page's calls into the plug-in's worker, with what the page sends: a
// serial number, a device description, a cloud picture with its keys, and
// the numbers of record searches and the data notice. Lines of the input are
// the fields: serial ("*" names the stand-in device logged in behind the
// widget), device JSON, base64 picture, key (also the push account), the
// numbers, then what the stand-in answers: the "ChannelTitle" reply, the
// video-input count reply and the base64 body of its record-query answers.
// The picture is decrypted for real. The first account of a new device is
// not asked for: it goes to the local network and waits 15 s.
#include "QuietLog.h"
#include "QuietQtLog.h"
#include "LeakCheckAtExit.h"
#include "MessageDealThread.h"
#include "PageBridgeDevice.h"
#include "PluginFuzzWidget.h"
#include "strovin.h"

#include "KQSDK/KQSDK_LoginManager.h"
#include "LenientJson.h"
#include "CheckedJson.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

namespace lenient = Velkor::KQCommon::lenient;

// The serial number a device description names, read as the login
// component reads it; empty when it names none.
std::string SerialOf(const QString& deviceJson) {
    Json::Value root;
    return lenient::parse(deviceJson.toStdString(), root) ? CheckedJson::StringOrBoolText(CheckedJson::Member(root, "Sn"))
                                                          : std::string();
}

}  // namespace

// The stand-in device keeps every request it was sent, and the device SDK's
// and login component's threads allocate between inputs: every input ends
// with more allocations than frees, and libFuzzer's check after it would
// run it again and scan a heap of hundreds of megabytes each time.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSupport::LeakCheckAtExitOnly(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    strovin& widget = FuzzWidget();
    static const bool loggedIn = [&widget] {
        MessageDealThread::Intervals quick;
        quick.passMs = 20;
        quick.recordPageMs = 2000;
        widget.worker()->SetIntervals(quick);
        return pagefuzz::LoggedInDevice();
    }();
    MessageDealThread& worker = *widget.worker();
    const QStringList fields = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).split('\n');
    const auto field = [&fields](int i) { return i < fields.size() ? fields[i] : QString(); };
    const QStringList numbers = field(4).split(' ');
    const auto number = [&numbers](int i) { return i < numbers.size() ? numbers[i].toInt() : 0; };
    const QString serial = loggedIn && field(0) == "*" ? QString(pagefuzz::kDeviceSerial) : field(0).left(64);
    pagefuzz::SetDeviceAnswers({field(5).toStdString(), field(6).toStdString(),
                                QByteArray::fromBase64(field(7).toLatin1()).toStdString()});

    // A look-up naming the stand-in with other credentials would log it out,
    // and it serves one login per process.
    const std::string lookedUp = SerialOf(field(1));
    const bool lookUp = lookedUp != pagefuzz::kDeviceSerial;
    if (lookUp)
        worker.HandleGetDuzADEHandler(number(0), field(1), 0);
    worker.HandleDecryptPicture("picture", field(2), field(3), serial, "https://pic.fuzz.test/1.jpg");
    worker.HandleQueryQXRecordFile(serial, number(1), number(2), number(3), number(4), 0);
    // The page's wait, kept short: the stand-in answers at once or never.
    worker.HandleQueryRecordStatus(serial, std::clamp(number(5), 0, 1000), number(1), number(2), number(3));
    worker.HandleQueryDeviceChannelInfo(serial);
    worker.HandleSetSubscribe("camera", field(3), "push.fuzz.test", serial, number(7), "admin", field(3),
                              number(0) & 1);
    // The upgrade service is the cloud's, which no tunnel reaches: the
    // stand-in's serial would only wait out its look-up.
    worker.HandleUpgradeDevice(field(0).left(64), "admin", field(3));
    worker.HandleQueryUpgradeProcess(field(0).left(64), "admin", field(3));
    widget.OnReceiveData(number(1), number(6));
    // The look-up's device goes again; the stand-in stays logged in.
    if (lookUp && !lookedUp.empty()) {
        Json::Value gone(Json::arrayValue);
        gone.append(Json::Value(Json::objectValue))["Sn"] = lookedUp;
        KQSDK_LoginManager::getInstance()->delDevices(lenient::compact(gone).c_str());
    }
    return 0;
}
