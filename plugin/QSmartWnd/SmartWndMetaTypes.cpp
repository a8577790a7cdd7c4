/*
 * Registers the enums and the manager pointer under their qualified names, as queued connections
 * look types up by name; the local static runs the lambda on the first call only.
 */
#include "SmartWndMetaTypes.h"

#include "QSmartPlayMgr.h"
#include "SmartWndEnums.h"

#include <QMetaType>

namespace VWG {

void RegisterSmartWndMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<SmartWnd_Scale_e>("VWG::SmartWnd_Scale_e");
        qRegisterMetaType<SmartWnd_Stream_State>("VWG::SmartWnd_Stream_State");
        qRegisterMetaType<SmartWnd_ActiveType>("VWG::SmartWnd_ActiveType");
        qRegisterMetaType<QSmartPlayMgr*>("VWG::QSmartPlayMgr*");
        qRegisterMetaType<TOAST_BTN_TYPE>("TOAST_BTN_TYPE");
        return true;
    }();
    (void)registered;
}

}  // namespace VWG
