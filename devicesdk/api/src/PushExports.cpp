// The push receivers a device keeps ("MobilePushNotification"): entries
// written with the notification or the subscription packer and deleted by
// registration id. The entry lines carry pointers only: the records hold
// user names, passwords, certificates and keys.
#include "newconfig/ConfigMembers.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/MobilePush.h"

#include "FamilyModules.h"

namespace {

using SetPush = int (CDevNewConfig::*)(long, const tagNET_MOBILE_PUSH_NOTIFY*, int*, int*, int);

BOOL setPush(const apiframe::Call& call, SetPush operation, LLONG login, const tagNET_MOBILE_PUSH_NOTIFY* cfg,
             int* error, int* restart, int waitTime)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pstuCfg=%p, nError=%p, nRestart=%p, nWaitTime=%d.]", call.name, login,
              static_cast<const void*>(cfg), static_cast<void*>(error), static_cast<void*>(restart), waitTime);
    return family::LoginBool(call, login, apiframe::Bridge::None, [&] {
        return family::on(family::devNewConfig(),
                          [&](CDevNewConfig& m) { return (m.*operation)(login, cfg, error, restart, waitTime); });
    });
}

BOOL deletePush(const apiframe::Call& call, LLONG login, const tagNET_MOBILE_PUSH_NOTIFY_DEL* in,
                tagNET_OUT_DELETECFG* out, unsigned int waitTime)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pstuIn=%p, pstuOut=%p, nWaitTime=%u.]", call.name, login,
              static_cast<const void*>(in), static_cast<void*>(out), waitTime);
    return family::LoginBool(call, login, apiframe::Bridge::None, [&] {
        return family::on(family::devNewConfig(), [&](CDevNewConfig& m) {
            return m.DelMobilePushNotify(login, in, out, static_cast<int>(waitTime));
        });
    });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                               int* nRestart, int nWaitTime)
{
    return setPush(API_CALL("CLIENT_SetMobilePushNotify"), &CDevNewConfig::SetMobilePushNotification, lLoginID,
                   pstuCfg, nError, nRestart, nWaitTime);
}

CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                              int* nRestart, int nWaitTime)
{
    return setPush(API_CALL("CLIENT_SetMobileSubscribe"), &CDevNewConfig::SetMobileSubscribe, lLoginID, pstuCfg,
                   nError, nRestart, nWaitTime);
}

CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                               tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime)
{
    return deletePush(API_CALL("CLIENT_DelMobilePushNotify"), lLoginID, pstuIn, pstuOut, nWaitTime);
}

CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                              tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime)
{
    return deletePush(API_CALL("CLIENT_DelMobileSubscribe"), lLoginID, pstuIn, pstuOut, nWaitTime);
}

// The newer table "MobilePushNotificationCfg" has no packers yet.
LOGIN_NOT_SUPPORTED(CLIENT_SetMobilePushNotifyCfg, None, const void*, int*, int*, int)
LOGIN_NOT_SUPPORTED(CLIENT_DelMobilePushNotifyCfg, None, const void*, tagNET_OUT_DELETECFG*, unsigned int)
LOGIN_NOT_SUPPORTED(CLIENT_SetMobileSubscribeCfg, None, const void*, int*, int*, int)
LOGIN_NOT_SUPPORTED(CLIENT_DelMobileSubscribeCfg, None, const void*, tagNET_OUT_DELETECFG*, unsigned int)
