// Course recording devices, run by the device-control module and, for
// linked recording and the temporary composition, by the legacy
// configuration module.
#include "config/DevConfig.h"
#include "control/DevControl.h"

#include "FamilyModules.h"
#include "Modules.h"

using apiframe::Bridge;

namespace {

template <class Op>
BOOL legacyConfig(const apiframe::Call &call, LLONG login, Op op) {
  return family::LoginBool(call, login, Bridge::Refused, [&] {
    return family::on(family::devConfig(), [&](CDevConfig &m) {
      return op(m, reinterpret_cast<afk_device_s *>(login));
    });
  });
}

} // namespace

#define COURSE_ENTRY(level, name, in, out)                                     \
  API_LOG(level, 0,                                                            \
          "Enter " name ". [lLoginID=%ld, " #in "=%p, " #out                   \
          "=%p, nWaitTime=%d.]",                                               \
          lLoginID, static_cast<const void *>(in),                             \
          static_cast<const void *>(out), nWaitTime)

// A bridge login is refused with CLIENT_ERR_NOT_SUPPORTED.
#define COURSE_CONTROL(name, InType, OutType)                                  \
  CLIENT_SDK_API BOOL CLIENT_##name(LLONG lLoginID, InType *pInBuf,            \
                                    OutType *pOutBuf, int nWaitTime) {         \
    COURSE_ENTRY(LOG_LEVEL_INFO, "CLIENT_" #name, pInBuf, pOutBuf);            \
    return family::LoginBool(API_CALL("CLIENT_" #name), lLoginID,              \
                             Bridge::Refused, [&] {                            \
                               return apimodules::Control().name(              \
                                   lLoginID, pInBuf, pOutBuf, nWaitTime);      \
                             });                                               \
  }

COURSE_CONTROL(SetCourseRecordMode, tagNET_IN_SET_COURSE_RECORD_MODE,
               tagNET_OUT_SET_COURSE_RECORD_MODE)
COURSE_CONTROL(GetCourseRecordMode, tagNET_IN_GET_COURSE_RECORD_MODE,
               tagNET_OUT_GET_COURSE_RECORD_MODE)
COURSE_CONTROL(SetCourseRecordState, tagNET_IN_SET_COURSE_RECORD_STATE,
               tagNET_OUT_SET_COURSE_RECORD_STATE)
COURSE_CONTROL(OpenQueryCourseMediaFile, tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN,
               tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN)
COURSE_CONTROL(DoQueryCourseMediaFile, tagNET_IN_QUERY_COURSEMEDIA_FILE,
               tagNET_OUT_QUERY_COURSEMEDIA_FILE)
COURSE_CONTROL(CloseQueryCourseMediaFile, tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE,
               tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE)
COURSE_CONTROL(GetLogicChannel, tagNET_IN_GET_COURSE_LOGIC_CHANNEL,
               tagNET_OUT_GET_COURSE_LOGIC_CHANNEL)
COURSE_CONTROL(SetBlindRealChannel, tagNET_IN_SET_BLIND_REAL_CHANNEL,
               tagNET_OUT_SET_BLIND_REAL_CHANNEL)
COURSE_CONTROL(GetInputChannelMedia, tagNET_IN_GET_INPUT_CHANNEL_MEDIA,
               tagNET_OUT_GET_INPUT_CHANNEL_MEDIA)
COURSE_CONTROL(GetRealPreviewChannel, tagNET_IN_GET_REAL_PREVIEW_CHANNEL,
               tagNET_OUT_GET_REAL_PREVIEW_CHANNEL)
COURSE_CONTROL(GetDefaultRealChannel, tagNET_IN_GET_DEFAULT_REAL_CHANNEL,
               tagNET_OUT_GET_DEFAULT_REAL_CHANNEL)
#undef COURSE_CONTROL

// A bridge login fails the manager's check.
#define COURSE_CODED(name)                                                     \
  CLIENT_SDK_API BOOL CLIENT_##name(LLONG lLoginID, int emOperateType,         \
                                    void *pstInParam, void *pstOutParam,       \
                                    int nWaitTime) {                           \
    API_ENTER(                                                                 \
        "Enter CLIENT_" #name                                                  \
        ". [lLoginID=%ld, emOperateType=%d, pstInParam=%p, pstOutParam=%p, "   \
        "nWaitTime=%d.]",                                                      \
        lLoginID, emOperateType, pstInParam, pstOutParam, nWaitTime);          \
    return family::LoginBool(                                                  \
        API_CALL("CLIENT_" #name), lLoginID, Bridge::None, [&] {               \
          return apimodules::Control().name(                                   \
              lLoginID, static_cast<unsigned int>(emOperateType), pstInParam,  \
              pstOutParam, nWaitTime);                                         \
        });                                                                    \
  }
COURSE_CODED(OperateCourseCompositeChannel)
COURSE_CODED(OperateCourseCompositeChannelMode)
COURSE_CODED(OperateCourseRecordManager)
#undef COURSE_CODED

CLIENT_SDK_API BOOL
CLIENT_GetRecordState(LLONG lLoginID, tagNET_IN_GET_RECORD_STATE *pInParam,
                      tagNET_OUT_GET_RECORD_STATE *pOutParam, int nWaitTime) {
  COURSE_ENTRY(LOG_LEVEL_INFO, "CLIENT_GetRecordState", pInParam, pOutParam);
  return family::LoginBool(API_CALL("CLIENT_GetRecordState"), lLoginID,
                           Bridge::None, [&] {
                             return apimodules::Control().GetRecordState(
                                 lLoginID, pInParam, pOutParam, nWaitTime);
                           });
}

// Linked recording logs at the family's usual level, the temporary
// composition at the debug level.
#define COURSE_CONFIG(level, name, InType, in, OutType, out)                   \
  CLIENT_SDK_API BOOL CLIENT_##name(LLONG lLoginID, InType *in, OutType *out,  \
                                    int nWaitTime) {                           \
    COURSE_ENTRY(level, "CLIENT_" #name, in, out);                             \
    return legacyConfig(apiframe::Call{"CLIENT_" #name, __LINE__, level},      \
                        lLoginID, [&](CDevConfig &m, afk_device_s *device) {   \
                          return m.name(device, in, out, nWaitTime);           \
                        });                                                    \
  }
COURSE_CONFIG(LOG_LEVEL_INFO, StartLinkRecord, tagNET_IN_LINK_RECORD_CTRL,
              pstIn, tagNET_OUT_LINK_RECORD_CTRL, pstOut)
COURSE_CONFIG(LOG_LEVEL_DEBUG, SetTempSource, tagNET_IN_SET_TEMP_SOURCE,
              pstInParam, tagNET_OUT_SET_TEMP_SOURCE, pstOutParam)
COURSE_CONFIG(LOG_LEVEL_DEBUG, SetTempSplit, tagNET_IN_SET_TEMP_SPLIT,
              pstInParam, tagNET_OUT_SET_TEMP_SPLIT, pstOutParam)
COURSE_CONFIG(LOG_LEVEL_DEBUG, GetTempSplit, tagNET_IN_GET_TEMP_SPLIT,
              pstInParam, tagNET_OUT_GET_TEMP_SPLIT, pstOutParam)
#undef COURSE_CONFIG
#undef COURSE_ENTRY
