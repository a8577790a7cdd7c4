// The page's calls into the plug-in's worker, with what the page sends: a
// serial number, a device description, a cloud picture with its keys, and
// the numbers of record searches and the data notice. Lines of the input are
// the fields: serial, device JSON, base64 picture, key, then the numbers.
// The login component maps no device, so the device handlers end at the
// look-up; the picture is decrypted for real.
#include "MessageDealThread.h"
#include "PluginFuzzWidget.h"
#include "strovin.h"

#include <QStringList>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    strovin& widget = FuzzWidget();
    MessageDealThread& worker = *widget.worker();
    const QStringList fields = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).split('\n');
    const auto field = [&fields](int i) { return i < fields.size() ? fields[i] : QString(); };
    const QStringList numbers = field(4).split(' ');
    const auto number = [&numbers](int i) { return i < numbers.size() ? numbers[i].toInt() : 0; };
    const QString serial = field(0).left(64);

    worker.HandleGetDuzADEHandler(number(0), field(1), 0);
    worker.HandleDecryptPicture("picture", field(2), field(3), serial, "https://pic.fuzz.test/1.jpg");
    worker.HandleQueryQXRecordFile(serial, number(1), number(2), number(3), number(4), 0);
    worker.HandleQueryRecordStatus(serial, number(5), number(1), number(2), number(3));
    worker.HandleQueryDeviceChannelInfo(serial);
    worker.HandleUpgradeDevice(serial, "admin", field(3));
    worker.HandleQueryUpgradeProcess(serial, "admin", field(3));
    widget.OnReceiveData(number(1), number(6));
    widget.delAllDevices();
    return 0;
}
