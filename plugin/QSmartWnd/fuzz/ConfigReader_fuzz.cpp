// The grid's "/Config.xml" as any file may hold it: read, and written back
// when the element is there.
#include <QFile>
#include <QString>
#include <cstdint>

#include "ScratchFolder.h"
#include "SmartWndConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = QString::fromStdString(testsupport::scratchPath("Config.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QString value;
    if (VWG::ReadSmartWndConfig(path, "ShowCloudGuide", &value) == 0) {
        VWG::WriteSmartWndConfig(path, "ShowCloudGuide", "false");
        VWG::ReadSmartWndConfig(path, "ShowCloudGuide", &value);
    }
    return 0;
}
