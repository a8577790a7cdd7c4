#include "SmartWndPlatform.h"

#include <QByteArray>

namespace VWG {

void ForceNativeSurfacePlatform() { qputenv("QT_QPA_PLATFORM", QByteArray("xcb")); }

}  // namespace VWG
