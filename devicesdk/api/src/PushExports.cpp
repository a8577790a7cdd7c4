// The push receivers a device keeps ("MobilePushNotification" and the
// settings form "MobilePushNotificationCfg"): entries written with the
// notification or the subscription packer and deleted by registration id.
// The entry lines carry pointers only: the records hold user names,
// passwords, certificates and keys.
#include <cstdint>
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "newconfig/DevNewConfig.h"
#include "devicesdk/AlarmSdk.h"

#include "FamilyModules.h"

namespace {

template <class Cfg>
using SetPush = int (CDevNewConfig::*)(long, const Cfg*, int*, int*, int);
template <class Del>
using DeletePush = int (CDevNewConfig::*)(long, const Del*, tagNET_OUT_DELETECFG*, int);

template <class Cfg>
BOOL setPush(const apiframe::Call& call, SetPush<Cfg> operation, LLONG login, const Cfg* cfg, int* error,
             int* restart, int waitTime)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pstuCfg=%p, nError=%p, nRestart=%p, nWaitTime=%d.]", call.name, login,
              static_cast<const void*>(cfg), static_cast<void*>(error), static_cast<void*>(restart), waitTime);
    return family::LoginBool(call, login, apiframe::Bridge::None, [&] {
        return family::on(family::devNewConfig(),
                          [&](CDevNewConfig& m) { return (m.*operation)(login, cfg, error, restart, waitTime); });
    });
}

template <class Del>
BOOL deletePush(const apiframe::Call& call, DeletePush<Del> operation, LLONG login, const Del* in,
                tagNET_OUT_DELETECFG* out, unsigned int waitTime)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pstuIn=%p, pstuOut=%p, nWaitTime=%u.]", call.name, login,
              static_cast<const void*>(in), static_cast<void*>(out), waitTime);
    return family::LoginBool(call, login, apiframe::Bridge::None, [&] {
        return family::on(family::devNewConfig(), [&](CDevNewConfig& m) {
            return (m.*operation)(login, in, out, static_cast<int>(waitTime));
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
    return deletePush(API_CALL("CLIENT_DelMobilePushNotify"), &CDevNewConfig::DelMobilePushNotify, lLoginID,
                      pstuIn, pstuOut, nWaitTime);
}

CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                              tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime)
{
    return deletePush(API_CALL("CLIENT_DelMobileSubscribe"), &CDevNewConfig::DelMobilePushNotify, lLoginID,
                      pstuIn, pstuOut, nWaitTime);
}

CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotifyCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG* pstuCfg,
                                                  int* nError, int* nRestart, int nWaitTime)
{
    return setPush(API_CALL("CLIENT_SetMobilePushNotifyCfg"), &CDevNewConfig::SetMobilePushNotificationCfg, lLoginID,
                   pstuCfg, nError, nRestart, nWaitTime);
}

CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribeCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG* pstuCfg,
                                                 int* nError, int* nRestart, int nWaitTime)
{
    return setPush(API_CALL("CLIENT_SetMobileSubscribeCfg"), &CDevNewConfig::SetMobileSubscribeCfg, lLoginID, pstuCfg,
                   nError, nRestart, nWaitTime);
}

CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotifyCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* pstuIn,
                                                  tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime)
{
    return deletePush(API_CALL("CLIENT_DelMobilePushNotifyCfg"), &CDevNewConfig::DelMobilePushNotifyCfg, lLoginID,
                      pstuIn, pstuOut, nWaitTime);
}

CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribeCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* pstuIn,
                                                 tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime)
{
    return deletePush(API_CALL("CLIENT_DelMobileSubscribeCfg"), &CDevNewConfig::DelMobilePushNotifyCfg, lLoginID,
                      pstuIn, pstuOut, nWaitTime);
}
