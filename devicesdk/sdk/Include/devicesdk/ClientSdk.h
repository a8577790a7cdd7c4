/* The device SDK's exported C interface: start-up and settings, logins,
 * live view, decoder controls, talk, PTZ and the last error of each calling
 * thread. Every function is callable from C; handles are pointer-sized
 * signed integers (0 = none) and must be kept whole.
 *
 * Callers include only this header and link libstrovin. The records live in
 * the records headers beside each family (SdkBase.h and the *RecordsSdk.h
 * headers), which the library's own headers include too: the library
 * compiles against these very definitions, and its exports are checked
 * against every declaration below. */
#ifndef STROVIN_DEVICESDK_CLIENTSDK_H
#define STROVIN_DEVICESDK_CLIENTSDK_H

#include "devicesdk/ClientRecordsSdk.h"

#include "devicesdk/SdkBase.h"
#include "devicesdk/LoginRecordsSdk.h"

/* The asynchronous login of the AV network library (absent on this platform). */
typedef struct tagNET_IN_STARTLOGINEX {
    // With natural alignment and 8-byte pointers this record takes 56 bytes: dwSize at 0, szIp at
    // 8, nPort at 16, szName at 24, szPwd at 32, cbLogin at 40 and dwUser at 48. Four bytes of
    // padding follow dwSize and nPort, so a binding in another language must reproduce those gaps.
    uint32_t dwSize;
    // The address, the user name and the password are pointers to the caller's text, not arrays
    // inside the record. Copying the record copies the pointers alone, so the three strings have
    // to stay alive at least until CLIENT_StartLoginEx returns.
    const char* szIp;
    unsigned int nPort;
    const char* szName;
    const char* szPwd;
    /* The login's outcome, once (an fHaveLogin), and its user value. */
    void (*cbLogin)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, unsigned int bOnline, NET_DEVICEINFO_Ex stuDeviceInfo,
                    int nError, LLONG dwUser, void* reserved);
    // Handed back as the seventh argument of cbLogin. If it holds a pointer, the object behind it
    // must outlive the call that starts the login, because the outcome arrives later through the
    // callback.
    LLONG dwUser;
} tagNET_IN_STARTLOGINEX;

// The record has no result fields: the login's outcome goes to cbLogin, and a caller finds nothing
// here beyond the size it can set itself.
typedef struct tagNET_OUT_STARTLOGINEX {
    uint32_t dwSize;
} tagNET_OUT_STARTLOGINEX;

/* Structures the library reads through pointers only until their modules join. */
typedef struct tagNET_FRAME_DECODE_INFO tagNET_FRAME_DECODE_INFO;
// An incomplete type is enough for the pointer parameters of fDecCBFun. Code that includes no
// definition can pass such a pointer on, but it cannot take sizeof the record or read a member.
typedef struct tagNET_FRAME_INFO_EX tagNET_FRAME_INFO_EX;

/* The layouts both sides of the interface must agree on. */
CLIENT_SDK_ASSERT(sizeof(NET_TIME) == 24, "NET_TIME");
// An odd size means that the record has an alignment of 1, since sizeof is a multiple of the
// alignment. Elements of an array therefore lie 53 bytes apart with no rounding up to 56, and a
// declaration of one's own that adds padding would not match.
CLIENT_SDK_ASSERT(sizeof(NET_DEVICEINFO) == 53, "NET_DEVICEINFO");
// Its size matters beyond buffers, because fHaveLogin and the cbLogin member take this record by
// value. A change of the 100 bytes changes how those callbacks are called, so client programs
// built earlier would read their later arguments from the wrong place.
CLIENT_SDK_ASSERT(sizeof(NET_DEVICEINFO_Ex) == 100, "NET_DEVICEINFO_Ex");
// 44 is a multiple of 4 but not of 8, so with natural alignment the record has no 8-byte member.
// Adding a pointer or a handle would raise the alignment and make this assertion fail.
CLIENT_SDK_ASSERT(sizeof(NET_PARAM) == 44, "NET_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_LOGIN_POLICY_PARAM) == 56, "tagNET_IN_LOGIN_POLICY_PARAM");
// The two policy records differ in size, 56 bytes in and 104 out. CLIENT_LoginWithPolicy takes the
// first as const and the second as writable, so the caller must provide the full 104 bytes for the
// result.
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_LOGIN_POLICY_PARAM) == 104, "tagNET_OUT_LOGIN_POLICY_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_BUFFER_POLICY) == 12, "tagNET_IN_BUFFER_POLICY");
// CLIENT_InitAudioEncode receives this record by value, so the 12 bytes belong to the calling
// convention and not just to a buffer both sides read.
CLIENT_SDK_ASSERT(sizeof(QX_AUDIO_FORMAT) == 12, "QX_AUDIO_FORMAT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_START_CHANNEL_INFO) == 152, "tagNET_IN_START_CHANNEL_INFO");
// 20 is not a multiple of 8, so this output has no naturally aligned pointer or handle in it on a
// platform with 8-byte pointers. The handle of the talk channel is the return value of
// CLIENT_StartTalkChannel instead.
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_START_CHANNEL_INFO) == 20, "tagNET_OUT_START_CHANNEL_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_TALK_CHANNEL_SENDDATA_IN) == 24, "tagNET_TALK_CHANNEL_SENDDATA_IN");
// Some client code keeps pointers in the user values and handles in void pointers. Both survive a
// round trip through LLONG because of this equality; a 4-byte LLONG beside 8-byte pointers would
// cut off the upper half.
CLIENT_SDK_ASSERT(sizeof(LLONG) == sizeof(void*), "handles are pointer-sized");

/* Process-wide callbacks. */
typedef void (*fDisConnect)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, LDWORD dwUser);
// The parameter list equals that of fDisConnect, so the compiler accepts one function for both
// events or the two handed over the wrong way round. A program that needs to tell loss from
// recovery should register two functions.
typedef void (*fHaveReConnect)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, LDWORD dwUser);
// Two handles arrive here, the operation's before the login's. They share one type, so a receiver
// that swaps them still compiles and then looks up the wrong object.
typedef void (*fSubDisConnect)(int emInterfaceType, int bOnline, LLONG lOperateHandle, LLONG lLoginID,
                               LDWORD dwUser);
// Unlike the connection callbacks, this one returns an int, so a handler has to return a value on
// each path. The buffer comes with its length in dwBufLen; the data should be read by that count
// and not up to a terminator.
typedef int (*fMessCallBack)(int lCommand, LLONG lLoginID, char* pBuf, unsigned int dwBufLen, char* pchDVRIP,
                             int nDVRPort, LDWORD dwUser);
// Two ints, bAlarmAckFlag and nEventID, stand between the port and the user value. A handler
// written for fMessCallBack must not be cast to this type: it would take the acknowledgement flag
// for its dwUser.
typedef int (*fMessCallBackEx1)(int lCommand, LLONG lLoginID, char* pBuf, unsigned int dwBufLen, char* pchDVRIP,
                                int nDVRPort, int bAlarmAckFlag, int nEventID, LDWORD dwUser);
// Carries both the login and the play handle, so one registered function can serve several views
// at once and tell them apart. It is installed with CLIENT_RigisterDrawFun, which takes no handle.
typedef void (*fDrawCallBack)(LLONG lLoginID, LLONG lPlayHandle, void* hDC, LDWORD dwUser);
/* The outcome of CLIENT_StartLogin, once, on the SDK's login thread. */
typedef void (*fHaveLogin)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, unsigned int bOnline,
                           NET_DEVICEINFO_Ex stuDeviceInfo, int nError, LLONG dwUser, void* reserved);
// Both frame pointers refer to types left incomplete here. The user value is an LLONG, and a
// second LLONG follows it, so the order of the last two arguments is not checked by the compiler.
typedef void (*fDecCBFun)(LLONG lLoginID, LLONG lPlayHandle, tagNET_FRAME_DECODE_INFO* pFrameDecodeInfo,
                          tagNET_FRAME_INFO_EX* pFrameInfo, LLONG dwUserData, LLONG dwReserved);

/* Optimisation modes of CLIENT_SetOptimizeMode. */
#define EM_OPT_TYPE_MOBILE_V1 1
// The mode chosen in the first argument of CLIENT_SetOptimizeMode decides what its void pointer
// must refer to. No size travels with that pointer, so a record that belongs to the other mode is
// not caught at compile time.
#define EM_OPT_TYPE_P2P_NETPARAM_V1 2

/* ---- Start-up, settings and the last error ---- */
CLIENT_SDK_API unsigned int CLIENT_GetLastError(void);
// The callback given here is the process-wide one for lost connections, and dwUser comes back as
// its last argument. Recovery is a separate registration through CLIENT_SetAutoReconnect, with a
// callback and a user value of its own.
CLIENT_SDK_API BOOL CLIENT_Init(fDisConnect cbDisConnect, LDWORD dwUser);
// Takes the same two arguments as CLIENT_Init and adds an untyped pointer. No size is passed
// beside it, so what it refers to has to be agreed between the caller and the library.
CLIENT_SDK_API BOOL CLIENT_InitEx(fDisConnect cbDisConnect, LDWORD dwUser, void* lpInitParam);
// Returns nothing, so a caller cannot learn from it whether something was still open. Stop views,
// talks and subscriptions and log out first, so that the handles still held are given back while
// the SDK is running.
CLIENT_SDK_API void CLIENT_Cleanup(void);
// Like the other void setters of this group it reports no failure through its result. The
// reconnect callback receives the login handle, which lets a program find its own state for that
// login.
CLIENT_SDK_API void CLIENT_SetAutoReconnect(fHaveReConnect cbAutoConnect, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_SetSubconnCallBack(fSubDisConnect cbSubDisConnect, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_SetConnectTime(int nWaitTime, int nTryTimes);
// The record is passed by a pointer without const although it is an input, so C++ callers cannot
// hand over a const object without a cast. The layout is fixed at 44 bytes by the assertion above.
CLIENT_SDK_API void CLIENT_SetNetworkParam(NET_PARAM* pNetParam);
CLIENT_SDK_API void CLIENT_SetDVRMessCallBack(fMessCallBack cbMessage, LDWORD dwUser);
// A separate entry point is needed because its callback has two more parameters than the one of
// CLIENT_SetDVRMessCallBack. Register a handler through the function whose callback type matches;
// a cast hides the difference and shifts the arguments.
CLIENT_SDK_API void CLIENT_SetDVRMessCallBackEx1(fMessCallBackEx1 cbMessage, LDWORD dwUser);
// The spelling is the name of the exported symbol. Client programs are linked against it and the
// export lists name it, so tidying it up would break both.
CLIENT_SDK_API void CLIENT_RigisterDrawFun(fDrawCallBack cbDraw, LDWORD dwUser);
CLIENT_SDK_API unsigned int CLIENT_GetSDKVersion(void);

/* ---- Logins ---- */
CLIENT_SDK_API LLONG CLIENT_Login(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                  const char* pchPassword, NET_DEVICEINFO* lpDeviceInfo, int* error);
// nSpecCap and pCapParam are inserted before the device information, and pCapParam has neither a
// type nor a size. What it points to therefore depends on the value of nSpecCap.
CLIENT_SDK_API LLONG CLIENT_LoginEx(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                    const char* pchPassword, int nSpecCap, void* pCapParam,
                                    NET_DEVICEINFO* lpDeviceInfo, int* error);
// Differs from CLIENT_LoginEx in the device information: NET_DEVICEINFO_Ex has 100 bytes against
// 53. Handing the smaller record over through a cast would give the library 47 bytes too few to
// write to.
CLIENT_SDK_API LLONG CLIENT_LoginEx2(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                     const char* pchPassword, int emSpecCap, void* pCapParam,
                                     NET_DEVICEINFO_Ex* lpDeviceInfo, int* error);
// Input and output are gathered in two records, so there is no separate int for the error as in
// the three login calls above. The returned handle is 0 when there is no login, and the last error
// belongs to the calling thread.
CLIENT_SDK_API LLONG CLIENT_LoginWithPolicy(const tagNET_IN_LOGIN_POLICY_PARAM* pstInParam,
                                            tagNET_OUT_LOGIN_POLICY_PARAM* pstOutParam, int nWaitTime);
// There are no output parameters for the device information or the error, because both arrive as
// arguments of cbLogin. Since that runs on another thread, data shared with the caller needs its
// own locking, and dwUser must stay valid until the callback has come.
CLIENT_SDK_API LLONG CLIENT_StartLogin(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                       const char* pchPassword, int emSpecCap, void* pCapParam,
                                       fHaveLogin cbLogin, LLONG dwUser);
// Packs the arguments of a started login into a record. The record has no fields for emSpecCap and
// pCapParam, so a caller that needs these two has no place for them here.
CLIENT_SDK_API LLONG CLIENT_StartLoginEx(const tagNET_IN_STARTLOGINEX* pInParam, tagNET_OUT_STARTLOGINEX* pOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLogin(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StopLoginEx(LLONG lLoginID);
// Takes the login handle that the process-wide callbacks also receive as lLoginID. A program that
// keeps a table by handle should expect a callback on another thread to use that key around the
// time of this call.
CLIENT_SDK_API BOOL CLIENT_Logout(LLONG lLoginID);

/* ---- Live view ---- */
CLIENT_SDK_API BOOL CLIENT_AdjustFluency(LLONG lRealHandle, int nLevel);
CLIENT_SDK_API LLONG CLIENT_RealPlay(LLONG lLoginID, int nChannelID, void* hWnd);
// Adds rType as the last argument to the form of CLIENT_RealPlay. Both return the handle of the
// view, which the stop, save, sound and capture calls then take; the login handle is not accepted
// in its place even though the type is the same.
CLIENT_SDK_API LLONG CLIENT_RealPlayEx(LLONG lLoginID, int nChannelID, void* hWnd, int rType);
// Supplies the data and disconnect callbacks with the start itself, so no data is lost between
// opening the view and a later CLIENT_SetRealDataCallBackEx. Both callbacks share the one dwUser,
// so an object that serves both must be reachable from that single value.
CLIENT_SDK_API LLONG CLIENT_StartRealPlay(LLONG lLoginID, int nChannelID, void* hWnd, int rType,
                                          fRealDataCallBackEx cbRealData, fRealPlayDisConnect cbDisconnect,
                                          LLONG dwUser, unsigned int dwWaitTime);
// Returns a BOOL and not a handle. The view's handle has to come through cbPlayHandle, and a
// caller who stored the result as a handle would keep the value 1 for success and pass that to
// CLIENT_StopRealPlay.
CLIENT_SDK_API BOOL CLIENT_StartAsynRealPlay(LLONG lLoginID, int nChannelID, void* hWnd, int rType,
                                             fRealPlayHandle cbPlayHandle, fRealDataCallBackEx cbRealData,
                                             fRealPlayDisConnect cbDisconnect, LLONG dwUser,
                                             unsigned int dwWaitTime);
// Expects the handle of a single view. A view opened with CLIENT_MultiPlay has its own
// counterpart, CLIENT_StopMultiPlay, and the shared LLONG type means that the compiler does not
// notice a mix-up.
CLIENT_SDK_API BOOL CLIENT_StopRealPlay(LLONG lRealHandle);
CLIENT_SDK_API BOOL CLIENT_StopRealPlayEx(LLONG lRealHandle);
CLIENT_SDK_API LLONG CLIENT_MultiPlay(LLONG lLoginID, void* hWnd);
CLIENT_SDK_API BOOL CLIENT_StopMultiPlay(LLONG lMultiHandle);
CLIENT_SDK_API BOOL CLIENT_SaveRealData(LLONG lRealHandle, const char* pchFileName);
// Takes the view's handle again, since CLIENT_SaveRealData returns a BOOL and hands out no handle
// for the recording. Saving can therefore be addressed by view alone.
CLIENT_SDK_API BOOL CLIENT_StopSaveRealData(LLONG lRealHandle);
CLIENT_SDK_API BOOL CLIENT_SetRealDataCallBack(LLONG lRealHandle, fRealDataCallBack cbRealData, LLONG dwUser);
// Uses a different callback type from CLIENT_SetRealDataCallBack and adds dwFlag after the user
// value. Passing the plain callback here needs a cast, which would make the library call it with a
// parameter list it was not written for.
CLIENT_SDK_API BOOL CLIENT_SetRealDataCallBackEx(LLONG lRealHandle, fRealDataCallBackEx cbRealData, LLONG dwUser,
                                                 unsigned int dwFlag);
// The result is an int that stands for a port and not a handle. It must not be passed to calls
// that expect an LLONG, although C converts it silently.
CLIENT_SDK_API int CLIENT_GetRealPlayPort(LLONG hRealPlayHandle);
CLIENT_SDK_API BOOL CLIENT_SetPlayerBufNumber(LLONG lRealHandle, unsigned int dwBufNum);
// Works on a login and not on a view. pValue is untyped and comes without a size, so its proper
// type follows from emType, and a wrong pairing compiles.
CLIENT_SDK_API BOOL CLIENT_SetDeviceMode(LLONG lLoginID, int emType, void* pValue);

/* ---- Decoding of a live view or playback (values wider than the decoder's are cut) ---- */
CLIENT_SDK_API BOOL CLIENT_ClientSetVideoEffect(LLONG lPlayHandle, unsigned int nBrightness, unsigned int nContrast,
                                                unsigned int nHue, unsigned int nSaturation);
// The getter writes one byte per value while the setter takes unsigned ints. A value above 255,
// such as 300, can be passed in but cannot be read back whole, so callers should stay within 0 to
// 255. The four pointers are unsigned char, and passing int variables through a cast leaves their
// upper bytes untouched.
CLIENT_SDK_API BOOL CLIENT_ClientGetVideoEffect(LLONG lPlayHandle, unsigned char* nBrightness,
                                                unsigned char* nContrast, unsigned char* nHue,
                                                unsigned char* nSaturation);
CLIENT_SDK_API BOOL CLIENT_OpenSound(LLONG hPlayHandle);
// Takes no handle, unlike CLIENT_OpenSound, so a caller cannot say which play handle to silence. A
// program with several views has to remember for itself which one it opened the sound for.
CLIENT_SDK_API BOOL CLIENT_CloseSound(void);
CLIENT_SDK_API BOOL CLIENT_SetVolume(LLONG lPlayHandle, int nVolume);
CLIENT_SDK_API BOOL CLIENT_PlayEnableLargePicAdjustment(LLONG lPlayHandle, BOOL bEnable);
CLIENT_SDK_API BOOL CLIENT_CapturePicture(LLONG hPlayHandle, const char* pchPicFileName);
// Adds eFormat to the parameters of CLIENT_CapturePicture. The file's ending and eFormat are
// independent arguments, so the caller has to keep them consistent.
CLIENT_SDK_API BOOL CLIENT_CapturePictureEx(LLONG hPlayHandle, const char* pchPicFileName, int eFormat);
// Writes to memory instead of a file. dwBufSize states the room at pJpegBuf and pJpegSize receives
// the length, so use the second and not the first when storing the picture; the bytes of a JPEG
// can contain zeros and have no terminator.
CLIENT_SDK_API BOOL CLIENT_GetPicJPEG(LLONG hPlayHandle, unsigned char* pJpegBuf, unsigned int dwBufSize,
                                      unsigned int* pJpegSize, int quality);
CLIENT_SDK_API int CLIENT_GetPlayBackPort(LLONG hPlayBackHandle);
// Two separate rates come back through int pointers, that of the file first and that of the
// playing second. Since the types are equal, swapped arguments go unnoticed.
CLIENT_SDK_API BOOL CLIENT_GetFramePlayBack(LLONG lPlayHandle, int* fileframerate, int* playframerate);

/* ---- Talk and local audio ---- */
CLIENT_SDK_API LLONG CLIENT_StartTalkEx(LLONG lLoginID, pfAudioDataCallBack pfcb, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SetAudioClientVolume(LLONG lTalkHandle, unsigned int wVolume);
// Returns an LLONG, whereas CLIENT_TalkChannelSendData returns a BOOL. Keep the result in a signed
// type of full width, and do not compare it with TRUE.
CLIENT_SDK_API LLONG CLIENT_TalkSendData(LLONG lTalkHandle, char* pSendBuf, unsigned int dwBufSize);
CLIENT_SDK_API BOOL CLIENT_RecordStart(void);
// The plain recording pair names no device, while the Ex pair takes a login handle. Stop with the
// form that matches the start, since this call carries nothing that could identify a login.
CLIENT_SDK_API BOOL CLIENT_RecordStop(void);
CLIENT_SDK_API BOOL CLIENT_RecordStartEx(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_RecordStopEx(LLONG lLoginID);
CLIENT_SDK_API void CLIENT_AudioDec(char* pAudioDataBuf, unsigned int dwBufSize);
// The void CLIENT_AudioDec gives a caller no sign of failure and names no talk. This form takes
// the talk handle and returns a BOOL, which makes it the one to use when several talks are open or
// errors matter.
CLIENT_SDK_API BOOL CLIENT_AudioDecEx(LLONG lTalkHandle, char* pAudioDataBuf, unsigned int dwBufSize);
CLIENT_SDK_API BOOL CLIENT_StopTalkEx(LLONG lTalkHandle);
CLIENT_SDK_API BOOL CLIENT_AudioBroadcastAddDev(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_AudioBroadcastDelDev(LLONG lLoginID);
// The format is copied into the call, so the caller's variable may go away afterwards. Neither
// this call nor CLIENT_ReleaseAudioEncode takes a handle, so the pair brackets the encoding:
// initialise, call CLIENT_AudioEncode as often as needed, then release.
CLIENT_SDK_API BOOL CLIENT_InitAudioEncode(QX_AUDIO_FORMAT aft);
// Both lengths are passed through pointers. Set them before each call to the input bytes and the
// room for output; a loop that reuses the same variables must set them again, because the function
// is able to write to either of them.
CLIENT_SDK_API BOOL CLIENT_AudioEncode(LLONG lTalkHandle, unsigned char* lpInBuf, unsigned int* lpInLen,
                                       unsigned char* lpOutBuf, unsigned int* lpOutLen);
CLIENT_SDK_API BOOL CLIENT_ReleaseAudioEncode(void);
/* Retired: always 0 with last error 0x80000205. */
CLIENT_SDK_API LLONG CLIENT_StartTalk(LLONG lRealHandle, BOOL bCustomSend);
CLIENT_SDK_API BOOL CLIENT_StopTalk(LLONG lTalkHandle);
CLIENT_SDK_API LLONG CLIENT_SendTalkData_Custom(LLONG lTalkHandle, char* pSendBuf, unsigned int dwBufSize);
// The returned handle belongs to this family of channel calls: CLIENT_TalkChannelSendData and
// CLIENT_StopTalkChannel take it. The calls with a lTalkHandle parameter belong to
// CLIENT_StartTalkEx, and the compiler cannot tell the two kinds of handle apart.
CLIENT_SDK_API LLONG CLIENT_StartTalkChannel(LLONG lLoginID, const tagNET_IN_START_CHANNEL_INFO* pstInParam,
                                             tagNET_OUT_START_CHANNEL_INFO* pstOutParam, int nWaitTime);
// The audio is described by the 24-byte input record and not by a separate buffer and length as in
// CLIENT_TalkSendData. The output is an untyped pointer, so the prototype promises no particular
// record there.
CLIENT_SDK_API BOOL CLIENT_TalkChannelSendData(LLONG lSpeakHandle, const tagNET_TALK_CHANNEL_SENDDATA_IN* pstInParam,
                                               void* pstOutParam, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopTalkChannel(LLONG lSpeakHandle);

/* ---- Talk-state subscription ---- */

CLIENT_SDK_API LLONG CLIENT_AttachTalkState(LLONG lLoginID, tagNET_IN_ATTACH_TALK_STATE* pstInParam,
                                            tagNET_OUT_ATTACH_TALK_STATE* pstOutParam, unsigned int nWaitTime);
// Needs the value returned by CLIENT_AttachTalkState and not the login handle. Keep user data that
// the subscription refers to alive until the detach is done.
CLIENT_SDK_API BOOL CLIENT_DetachTalkState(LLONG lAttachHandle);

/* ---- PTZ ---- */
CLIENT_SDK_API BOOL CLIENT_PTZControl(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned int dwStep,
                                      BOOL dwStop);
// The parameter list is identical to that of CLIENT_QXPTZControlEx2, so exchanging the two names
// compiles without a message. CLIENT_QXPTZControlEx has no param4, and a command that needs the
// extra data must go through one of the other two.
CLIENT_SDK_API BOOL CLIENT_QXPTZControl(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1,
                                        int param2, int param3, BOOL dwStop, void* param4);
CLIENT_SDK_API BOOL CLIENT_QXPTZControlEx(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1,
                                          int param2, int param3, BOOL dwStop);
CLIENT_SDK_API BOOL CLIENT_QXPTZControlEx2(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1,
                                           int param2, int param3, BOOL dwStop, void* param4);
// Takes no channel parameter, in contrast to the four control calls above. Input and output each
// have their own length, and both are char buffers, so the two pairs must be kept in order.
CLIENT_SDK_API BOOL CLIENT_QXPTZAreaScan(LLONG lLoginID, unsigned int dwPTZCommand, char* szInBuffer,
                                         unsigned int dwInBufferSize, char* szOutBuffer,
                                         unsigned int dwOutBufferSize, int nWaitTime);
// Has neither a login nor a channel, so the interval cannot be set for one device through this
// call, and the void result reports nothing about the value given.
CLIENT_SDK_API void CLIENT_PTZCmdSendIntervalTime(unsigned int dwIntervalTime);

/* ---- Optimisation, decoder callback and play-handle settings ---- */
CLIENT_SDK_API BOOL CLIENT_SetOptimizeMode(int emType, void* pParam);
CLIENT_SDK_API void CLIENT_SetDecCallBack(fDecCBFun cbDecCallBack, LLONG dwUserData, LLONG Reserved);
// nMode goes between the user value and Reserved, so it becomes the third argument. Code moved
// over from CLIENT_SetDecCallBack has to shift its last argument by one place.
CLIENT_SDK_API void CLIENT_SetDecCallBackEx(fDecCBFun cbDecCallBack, LLONG dwUserData, int nMode, LLONG Reserved);
// The key comes with an explicit length. Count the bytes to be used and leave the string's
// terminator out of account, rather than relying on the end of the text to mark the end of the
// key.
CLIENT_SDK_API BOOL CLIENT_SetSecurityKey(LLONG lPlayHandle, const char* szKey, unsigned int nKeyLen);
// Addresses one play handle, not the process. The policy record has 12 bytes and is passed through
// a pointer without const, although it is the input.
CLIENT_SDK_API BOOL CLIENT_SetRealplayBufferPolicy(LLONG lPlayHandle, tagNET_IN_BUFFER_POLICY* pInBuf,
                                                   unsigned int nWaitTime);

/* ---- The configuration codec (libstrovin's codec component) ---- */
CLIENT_SDK_API int CLIENT_ParseData(const char* szCommand, char* szInBuffer, void* lpOutBuffer,
                                    unsigned int dwOutBufferSize, unsigned int* pRetLen);
// Runs in the opposite direction to CLIENT_ParseData: a record goes in and text comes out. It has
// no counterpart of pRetLen, so the length of the text must be taken from the text itself. Neither
// call takes a login handle, so they work on the caller's buffers without naming a device.
CLIENT_SDK_API int CLIENT_PacketData(const char* szCommand, void* lpInBuffer, unsigned int dwInBufferSize,
                                     char* szOutBuffer, unsigned int dwOutBufferSize);

/* ---- Appended declarations (second half of the interface) ----
 * Further families follow here; every exported name is also listed in a
 * file of devicesdk/api/exports/, which the exported-name test reads. */

/* ==== Configuration, state, time, users, logs, push, control, search and
 * initialisation before login ==== */

CLIENT_SDK_ASSERT(sizeof(NET_TIME_EX) == 36, "NET_TIME_EX");
// From here on the assertions cover the records of the second half. sizeof needs a complete type,
// so the headers included at the top must already have defined these records; moving those
// includes below this point would stop the compilation.
CLIENT_SDK_ASSERT(sizeof(AV_CFG_ChannelName) == 264, "AV_CFG_ChannelName");
CLIENT_SDK_ASSERT(sizeof(NET_DEV_WORKSTATE) == 3848, "NET_DEV_WORKSTATE");
CLIENT_SDK_ASSERT(sizeof(tagNET_DEV_CHN_COUNT_INFO) == 60, "tagNET_DEV_CHN_COUNT_INFO");
CLIENT_SDK_ASSERT(sizeof(QXDEV_TALKFORMAT_LIST) == 4932, "QXDEV_TALKFORMAT_LIST");
// One subscription item has 1116 bytes. An array of such items steps by that amount, so a single
// extra field moves the items after the first one.
CLIENT_SDK_ASSERT(sizeof(tagNET_PUSH_SUBSCRIBE_ITEM) == 1116, "tagNET_PUSH_SUBSCRIBE_ITEM");
// At 19504 bytes this record is large for a local variable on a thread with a small stack. Callers
// that run on such threads do better to allocate it, and the two functions that take it accept a
// const pointer.
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY) == 19504, "tagNET_MOBILE_PUSH_NOTIFY");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY_DEL) == 260, "tagNET_MOBILE_PUSH_NOTIFY_DEL");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL) == 516, "tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_GET_ENCODE_PLAN) == 16, "tagQX_IN_GET_ENCODE_PLAN");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_ENCODE_PLAN) == 272, "tagQX_OUT_GET_ENCODE_PLAN");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION) == 20, "tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION) == 8, "tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_DELETECFG) == 16, "tagNET_IN_DELETECFG");
// This output serves five calls: CLIENT_DeleteDevConfig and the four that delete push receivers or
// subscriptions. Changing its 16 bytes for one of them affects the others as well.
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_DELETECFG) == 16, "tagNET_OUT_DELETECFG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_MEMBERNAME) == 32, "tagNET_OUT_MEMBERNAME");
// The search callback hands out a pointer to this 1052-byte record, and CLIENT_ModifyDevice takes
// the same type back. A changed layout therefore affects what is found as well as what is sent.
CLIENT_SDK_ASSERT(sizeof(DEVICE_NET_INFO_EX) == 1052, "DEVICE_NET_INFO_EX");
CLIENT_SDK_ASSERT(sizeof(CUSTOM_DEVICE_RECORD) == 1256, "CUSTOM_DEVICE_RECORD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_INIT_DEVICE_ACCOUNT) == 400, "tagNET_IN_INIT_DEVICE_ACCOUNT");
// 304 bytes against the 400 of tagNET_IN_INIT_DEVICE_ACCOUNT: CLIENT_InitAccount and
// CLIENT_InitDevAccount have similar names and the same order of arguments, but their input
// records cannot stand in for one another.
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_INIT_ACCOUNT) == 304, "tagNET_IN_INIT_ACCOUNT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_NETACCESS) == 64, "tagNET_IN_NETACCESS");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_DESCRIPTION_FOR_RESET_PWD) == 176, "tagNET_IN_DESCRIPTION_FOR_RESET_PWD");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD) == 120, "tagNET_OUT_DESCRIPTION_FOR_RESET_PWD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_CHECK_AUTHCODE) == 60, "tagNET_IN_CHECK_AUTHCODE");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RESET_PWD) == 320, "tagNET_IN_RESET_PWD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PWD_SPECI) == 44, "tagNET_IN_PWD_SPECI");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_PWD_SPECI) == 272, "tagNET_OUT_PWD_SPECI");
CLIENT_SDK_ASSERT(sizeof(tagNET_DEVICE_SEARCH_PARAM) == 16, "tagNET_DEVICE_SEARCH_PARAM");

/* Names the prototypes below use, whichever side defines them. */
typedef struct NET_TIME_EX NET_TIME_EX;
// Several of these names were already used in the assertions above and so are defined by now. C11
// and C++ allow the same typedef to be repeated, and the repetition lets the prototypes below use
// the plain name in C whether or not the defining header supplied it.
typedef struct NET_DEV_WORKSTATE NET_DEV_WORKSTATE;
typedef struct tagNET_MOBILE_PUSH_NOTIFY tagNET_MOBILE_PUSH_NOTIFY;
typedef struct tagNET_MOBILE_PUSH_NOTIFY_DEL tagNET_MOBILE_PUSH_NOTIFY_DEL;
typedef struct tagNET_MOBILE_PUSH_NOTIFY_CFG tagNET_MOBILE_PUSH_NOTIFY_CFG;
typedef struct tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL;
typedef struct tagQX_IN_GET_ENCODE_PLAN tagQX_IN_GET_ENCODE_PLAN;
typedef struct tagQX_OUT_GET_ENCODE_PLAN tagQX_OUT_GET_ENCODE_PLAN;
typedef struct tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION;
typedef struct tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION;
typedef struct tagNET_IN_DELETECFG tagNET_IN_DELETECFG;
typedef struct tagNET_OUT_DELETECFG tagNET_OUT_DELETECFG;
typedef struct tagNET_IN_MEMBERNAME tagNET_IN_MEMBERNAME;
typedef struct tagNET_OUT_MEMBERNAME tagNET_OUT_MEMBERNAME;
typedef struct DEVICE_NET_INFO_EX DEVICE_NET_INFO_EX;
typedef struct DEVICE_IP_SEARCH_INFO DEVICE_IP_SEARCH_INFO;
typedef struct tagNET_IN_SEARCH_PARAM tagNET_IN_SEARCH_PARAM;
typedef struct tagNET_OUT_SEARCH_PARAM tagNET_OUT_SEARCH_PARAM;
typedef struct tagNET_IN_INIT_DEVICE_ACCOUNT tagNET_IN_INIT_DEVICE_ACCOUNT;
typedef struct tagNET_OUT_INIT_DEVICE_ACCOUNT tagNET_OUT_INIT_DEVICE_ACCOUNT;
typedef struct tagNET_IN_INIT_ACCOUNT tagNET_IN_INIT_ACCOUNT;
typedef struct tagNET_OUT_INIT_ACCOUNT tagNET_OUT_INIT_ACCOUNT;
typedef struct tagNET_IN_NETACCESS tagNET_IN_NETACCESS;
typedef struct tagNET_OUT_NETACCESS tagNET_OUT_NETACCESS;
typedef struct tagNET_IN_DESCRIPTION_FOR_RESET_PWD tagNET_IN_DESCRIPTION_FOR_RESET_PWD;
typedef struct tagNET_OUT_DESCRIPTION_FOR_RESET_PWD tagNET_OUT_DESCRIPTION_FOR_RESET_PWD;
typedef struct tagNET_IN_CHECK_AUTHCODE tagNET_IN_CHECK_AUTHCODE;
typedef struct tagNET_OUT_CHECK_AUTHCODE tagNET_OUT_CHECK_AUTHCODE;
typedef struct tagNET_IN_RESET_PWD tagNET_IN_RESET_PWD;
typedef struct tagNET_OUT_RESET_PWD tagNET_OUT_RESET_PWD;
typedef struct tagNET_IN_PWD_SPECI tagNET_IN_PWD_SPECI;
typedef struct tagNET_OUT_PWD_SPECI tagNET_OUT_PWD_SPECI;
typedef struct tagNET_DEVICE_SEARCH_PARAM tagNET_DEVICE_SEARCH_PARAM;

/* Callbacks of these families. */
typedef void (*fSearchDevicesCB)(const DEVICE_NET_INFO_EX* pDevNetInfo, void* pUserData);
// The user value is a void pointer here and not an LDWORD, matching the last parameter of
// CLIENT_QueryLogCallback. The data comes in pieces with a length each; bLast is the argument to
// test for the end, since dwBufSize describes one piece.
typedef void (*fLogDataCallBack)(LLONG lLoginID, unsigned char* pBuffer, unsigned int dwBufSize,
                                 unsigned int nValue, unsigned int bLast, void* dwUser);
// The total comes before the amount sent. fTransFileCallBack has these two ints in the reverse
// order, so a progress handler copied from one to the other would compile and calculate the ratio
// upside down.
typedef void (*fUpgradeCallBack)(LLONG lLoginID, LLONG lUpgradechannel, int nTotalSize, int nSendSize,
                                 LDWORD dwUser);
// Receives bytes with a count, and data from a serial line may contain zeros, so treat pBuffer as
// binary. The channel handle tells several open channels of one login apart.
typedef void (*fTransComCallBack)(LLONG lLoginID, LLONG lTransComChannel, char* pBuffer, unsigned int dwBufSize,
                                  LDWORD dwUser);
// Returns an int and gets the service's handle and the client's address instead of a login handle.
// The port is 16 bits wide, unlike the int port of the connection callbacks.
typedef int (*fServiceCallBack)(LLONG lHandle, char* pClientIP, uint16_t wClientPort, int lCommand, void* pParam,
                                unsigned int dwParamLen, LDWORD dwUserData);

/* ---- Legacy configuration, names, record state, time, users ---- */
CLIENT_SDK_API BOOL CLIENT_QueryConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int maxlen,
                                       int* nConfigbuflen, int waittime);
// Takes the length by value and has no waiting time, whereas CLIENT_QueryConfig returns its length
// through a pointer. After a query, pass on the length that came back and not the size of the
// whole buffer, otherwise stale bytes behind the data go along.
CLIENT_SDK_API BOOL CLIENT_SetupConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int buflen);
// The out value is a count of channels, not a length in bytes as in the neighbouring queries. It
// must not be used as the number of bytes to copy from the buffer.
CLIENT_SDK_API BOOL CLIENT_QueryChannelName(LLONG lLoginID, char* pChannelName, int maxlen, int* nChannelCount,
                                            int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryRecordState(LLONG lLoginID, char* pRSBuffer, int maxlen, int* nRSBufferlen,
                                            int waittime);
// pReserved stands before waittime, so a call copied from CLIENT_QueryRecordState needs the extra
// argument in the second-last place. A waiting time of 0 put there by mistake would pass as a null
// pointer.
CLIENT_SDK_API BOOL CLIENT_QueryExtraRecordState(LLONG lLoginID, char* pRSBuffer, int maxlen, int* nRSBufferlen,
                                                 void* pReserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupRecordState(LLONG lLoginID, char* pRSBuffer, int nRSBufferlen);
CLIENT_SDK_API BOOL CLIENT_SetupExtraRecordState(LLONG lLoginID, char* pRSBuffer, int nRSBufferlen, void* pReserved);
CLIENT_SDK_API BOOL CLIENT_QueryDeviceTime(LLONG lLoginID, NET_TIME* pDeviceTime, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupDeviceTime(LLONG lLoginID, NET_TIME* pDeviceTime);
// Needs a NET_TIME_EX, which has 36 bytes. Passing the address of a 24-byte NET_TIME through a
// cast would leave 12 bytes of the result to be written behind the variable.
CLIENT_SDK_API BOOL CLIENT_QueryDeviceTimeEx(LLONG lLoginID, NET_TIME_EX* pDeviceTime, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupDeviceTimeEx(LLONG lLoginID, NET_TIME_EX* pDeviceTime);
CLIENT_SDK_API BOOL CLIENT_QueryComProtocol(LLONG lLoginID, int nProtocolType, char* pProtocolBuffer, int maxlen,
                                            int* nProtocollen, int waittime);
CLIENT_SDK_API BOOL CLIENT_QuerySystemInfo(LLONG lLoginID, int nSystemType, char* pSysInfoBuffer, int maxlen,
                                           int* nSysInfolen, int waittime);
// The type of what pState refers to depends on emType, while maxlen states the room there.
// nIOCount is a separate out value, and the count says nothing about bytes.
CLIENT_SDK_API BOOL CLIENT_QueryIOControlState(LLONG lLoginID, int emType, void* pState, int maxlen, int* nIOCount,
                                               int waittime);
CLIENT_SDK_API BOOL CLIENT_IOControl(LLONG lLoginID, int emType, void* pState, int maxlen);
CLIENT_SDK_API BOOL CLIENT_GetDEVWorkState(LLONG lLoginID, NET_DEV_WORKSTATE* lpWorkState, int waittime);
/* Received bytes of a login or a play handle; a negative value is the error. */
CLIENT_SDK_API LLONG CLIENT_GetStatiscFlux(LLONG lLoginID, LLONG lPlayHandle);
// info is untyped and no size is passed, so nothing in the call can check that the caller's record
// is the right one. The Ex and New forms take the same void pointer, and a record prepared for one
// form is accepted silently by another.
CLIENT_SDK_API BOOL CLIENT_QueryUserInfo(LLONG lLoginID, void* info, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryUserInfoEx(LLONG lLoginID, void* info, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryUserInfoNew(LLONG lLoginID, void* info, void* pReserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_OperateUserInfoNew(LLONG lLoginID, int nOperateType, void* opParam, void* subParam,
                                              void* pReserved, int waittime);
// Has the same parameter list as CLIENT_OperateUserInfo, so choosing the wrong one of the two is
// not caught at compile time. CLIENT_OperateUserInfoNew differs by pReserved before the waiting
// time.
CLIENT_SDK_API BOOL CLIENT_OperateUserInfoEx(LLONG lLoginID, int nOperateType, void* opParam, void* subParam,
                                             int waittime);
CLIENT_SDK_API BOOL CLIENT_OperateUserInfo(LLONG lLoginID, int nOperateType, void* opParam, void* subParam,
                                           int waittime);

/* ---- Device log ---- */
CLIENT_SDK_API BOOL CLIENT_QueryLogCallback(LLONG lLoginID, fLogDataCallBack cbLogData, void* dwUser);
CLIENT_SDK_API BOOL CLIENT_QueryLog(LLONG lLoginID, char* pLogBuffer, int maxlen, int* nLogBufferlen, int waittime);
// logType is inserted as the second argument and reserved before the last. The buffer, its size
// and the length written back keep their relative order from CLIENT_QueryLog.
CLIENT_SDK_API BOOL CLIENT_QueryLogEx(LLONG lLoginID, int logType, char* pLogBuffer, int maxlen, int* nLogBufferlen,
                                      void* reserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryDeviceLog(LLONG lLoginID, void* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                                          int* pRecLogNum, int waittime);
CLIENT_SDK_API LLONG CLIENT_StartQueryLog(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
// Continues the query begun by CLIENT_StartQueryLog and takes its handle, not the login. The order
// is start, next as often as needed, then CLIENT_StopQueryLog, which gives the handle back even
// when the reading ends early.
CLIENT_SDK_API BOOL CLIENT_QueryNextLog(LLONG lLogID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopQueryLog(LLONG lLogID);
CLIENT_SDK_API BOOL CLIENT_QueryDevLogCount(LLONG lLoginID, void* pInParam, void* pOutParam, int waittime);
// bContinue is an extra out value before the waiting time. One call may thus report that more is
// to come, so pRecLogNum alone should not be taken as the sign that the log has ended.
CLIENT_SDK_API BOOL CLIENT_QueryGPSLog(LLONG lLoginID, void* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                                       int* pRecLogNum, BOOL* bContinue, int waittime);

/* ---- Configuration by number and by name, state ---- */
CLIENT_SDK_API BOOL CLIENT_GetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpOutBuffer,
                                        unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime);
// Takes the same command and channel as CLIENT_GetDevConfig, but the size goes in by value and no
// length comes back. Both buffers are untyped, so the record has to fit dwCommand; the size is the
// one thing the call can compare.
CLIENT_SDK_API BOOL CLIENT_SetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpInBuffer,
                                        unsigned int dwInBufferSize, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupChannelName(LLONG lLoginID, char* pbuf, int nbuflen);
CLIENT_SDK_API BOOL CLIENT_StartControlDevice(LLONG lLoginID, int type, void* param);
// pRetLen receives the length of the answer, which can be less than nBufLen. Where the answer is a
// row of records, divide the returned length by the size of one record and not the size of the
// buffer.
CLIENT_SDK_API BOOL CLIENT_QueryDevState(LLONG lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen,
                                         int waittime);
// nChannelID comes directly after nType, so the buffer moves one place to the right compared with
// CLIENT_QueryDevState. The spelling of the name is that of the exported symbol and must stay.
CLIENT_SDK_API BOOL CLIENT_QueryRemotDevState(LLONG lLoginID, int nType, int nChannelID, char* pBuf, int nBufLen,
                                              int* pRetLen, int waittime);
// RAID arrays: 0 add, 1 remove, 2 member disks, 3 SMART values, 4 modify.
CLIENT_SDK_API BOOL CLIENT_OperateRaid(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);
// Files of the device's own file system.
CLIENT_SDK_API BOOL CLIENT_CreateRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
// The eight calls for remote files share one parameter list with untyped records. A record meant
// for renaming is accepted by the call that removes files, so a typed wrapper on the caller's side
// is worth having.
CLIENT_SDK_API BOOL CLIENT_RemoveRemoteFiles(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RenameRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ListRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_UploadRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DownloadRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetFileAttribute(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DownloadPieceFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
// The basic capabilities of one video input channel (records versioned by
// their dwSize, declared with the video input capability types).
struct tagQX_IN_GET_VIDEO_IN_CAPS;
// Naming the tag at file scope before the prototype is necessary in C: a struct first mentioned
// inside a parameter list has the scope of that prototype, and callers' pointers would then be of
// a different type. There is no typedef here, which is why the prototype writes struct.
struct tagQX_OUT_GET_VIDEO_IN_CAPS;
CLIENT_SDK_API BOOL CLIENT_GetVideoInCaps(LLONG lLoginID, const struct tagQX_IN_GET_VIDEO_IN_CAPS* pInParam,
                                          struct tagQX_OUT_GET_VIDEO_IN_CAPS* pOutParam, int nWaitTime);
// A smart lock's user name, and its users' registration records 32 at a
// time (records versioned by their dwSize).
struct tagNET_IN_SET_SMART_LOCK_USERNAME;
// These four tags come before the two prototypes for the same reason of scope. The definitions are
// in a header included at the end, so until then pointers are the limit of what can be declared.
struct tagNET_OUT_SET_SMART_LOCK_USERNAME;
struct tagNET_IN_GET_SMART_LOCK_REGISTER_INFO;
struct tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO;
CLIENT_SDK_API BOOL CLIENT_SetSmartLockUsername(LLONG lLoginID, const struct tagNET_IN_SET_SMART_LOCK_USERNAME* pstInParam,
                                                struct tagNET_OUT_SET_SMART_LOCK_USERNAME* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSmartLockRegisterInfo(LLONG lLoginID,
                                                    const struct tagNET_IN_GET_SMART_LOCK_REGISTER_INFO* pstInParam,
                                                    struct tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* pstOutParam,
                                                    int nWaitTime);
// The serial devices behind a device's ports: an attachment to the data one
// pushes (a handle, 0 on failure), its detach, and one data exchange whose
// answer comes through the operation callback (nonzero when it is on its way).
struct tagNET_IN_ATTACH_DEVCOMM;
struct tagNET_OUT_ATTACH_DEVCOMM;
struct tagNET_IN_EXCHANGEDATA;
struct tagNET_OUT_EXCHANGEDATA;
CLIENT_SDK_API LLONG CLIENT_AttachDevComm(LLONG lLoginID, const struct tagNET_IN_ATTACH_DEVCOMM* pstInParam,
                                          struct tagNET_OUT_ATTACH_DEVCOMM* pstOutParam, int nWaitTime);
// Takes the attach handle. CLIENT_ExChangeData, in contrast, returns a nonzero value that is a
// sign of acceptance, and that value must not be passed here.
CLIENT_SDK_API BOOL CLIENT_DetachDevComm(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_ExChangeData(LLONG lLoginID, const struct tagNET_IN_EXCHANGEDATA* pstInParam,
                                         struct tagNET_OUT_EXCHANGEDATA* pstOutParam, int nWaitTime);
// Objects a master-slave group's master camera sees, pushed to the input's
// callback until the detach (a handle, 0 on failure; the output is not written).
struct tagNET_IN_MSGROUP_ATTACH_INFO;
struct tagNET_OUT_MSGROUP_ATTACH_INFO;
CLIENT_SDK_API LLONG CLIENT_AttachMasterSlaveGroup(LLONG lLoginID, const struct tagNET_IN_MSGROUP_ATTACH_INFO* pInParam,
                                                   struct tagNET_OUT_MSGROUP_ATTACH_INFO* pOutParam, int nWaitTime);
// Ends the pushing that the attach began. Because the callback was given in the input record, the
// object it works on should be released after this call and not before.
CLIENT_SDK_API BOOL CLIENT_DetachMasterSlaveGroup(LLONG lAttachHandle);
// Device information (types 1-34) and capabilities (types 1-26) by type.
CLIENT_SDK_API BOOL CLIENT_QueryDevInfo(LLONG lLoginID, int nQueryType, void* pInBuf, void* pOutBuf, void* pReserved,
                                        int nWaitTime);
// Lacks the pReserved parameter of CLIENT_QueryDevInfo, and the two number their types separately.
// A value such as 26 is in the range of both, so the wrong function does not show up as a number
// out of range.
CLIENT_SDK_API BOOL CLIENT_GetDevCaps(LLONG lLoginID, int nType, void* pInBuf, void* pOutBuf, int nWaitTime);
// The device's Ethernet interfaces (at most 10).
CLIENT_SDK_API BOOL CLIENT_QueryEtherNetInfo(LLONG lLoginID, void* pStuEtherNetInfo, int nWaitTime);
// An alarm module's and an alarm box's video connection states, a
// radiometry camera's thermal Y image into the caller's buffer.
CLIENT_SDK_API BOOL CLIENT_GetConnectionStatus(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetAlarmBoxVideoConnectionStatus(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                            int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetRadiometryYImage(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
// A peripheral command on the device's serial interface.
CLIENT_SDK_API BOOL CLIENT_OperateCommDevice(LLONG lLoginID, int nChannelID, char* szCmd, void* pstInParam,
                                             void* pstOutParam, int waittime);
// Subscriptions to what a device pushes (network-storage writes,
// configuration changes, SCADA alarms, UAV flight, video statistics, a
// transmitted text's messages): the attach handle, or 0 with the last error.
CLIENT_SDK_API LLONG CLIENT_NetStorageAttachWriteInfo(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                      int nWaitTime);
// Takes the handle returned by the attach; CLIENT_NetStorageGetWriteInfo next to it takes the
// login, because it asks once and needs no subscription.
CLIENT_SDK_API BOOL CLIENT_NetStorageDetachWriteInfo(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_NetStorageGetWriteInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
// Its input is not const, unlike that of the other attach calls in this group. Do not assume that
// the record is unchanged after the call if it is to be used for a second login.
CLIENT_SDK_API LLONG CLIENT_AttachConfigChange(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachConfigChange(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_SCADAAlarmAttachInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SCADAAlarmDetachInfo(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachUavFly(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachUavFly(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachVideoStatSummary(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                   int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachVideoStatSummary(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachTransmitInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
// Differs from the other detach calls here by its input, output and waiting time. Code that treats
// the subscriptions alike needs a special case for this one and cannot store its detach in a
// pointer of the one-argument type.
CLIENT_SDK_API BOOL CLIENT_DetachTransmitInfo(LLONG lAttachHandle, const void* pInParam, void* pOutParam,
                                              int nWaitTime);
// A message of a direct transmission: login, transmission handle, the
// message and its length without the trailing NUL, user value.
typedef void (*fTransmitInfoDirectlyCallBack)(LLONG lLoginID, LLONG lStartHandle, const char* pBuffer,
                                              unsigned int dwBufSize, LLONG dwUser);
// The callback and its user value are separate arguments, not fields of the input record. The
// handle that comes back is also the second argument of the callback, so the message can be
// assigned to its transmission.
CLIENT_SDK_API LLONG CLIENT_StartTransmitInfoDirectly(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                      fTransmitInfoDirectlyCallBack cbDirectly, LLONG dwUser,
                                                      int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopTransmitInfoDirectly(LLONG lStartHandle, const void* pInParam, void* pOutParam,
                                                    int nWaitTime);
// Files to and from the device by transfer type (upgrade file, lists,
// backup file): a transfer handle, or TRUE/FALSE for the types that take one.
typedef void (*fTransFileCallBack)(LLONG lHandle, int nTransType, int nState, int nSendSize, int nTotalSize,
                                   LLONG dwUser);
// The meaning of the result depends on nTransType, so a value of 1 may be TRUE and not a handle.
// Look at the type before storing the result. In the callback the sent size comes before the
// total.
CLIENT_SDK_API LLONG CLIENT_FileTransmit(LLONG lLoginID, int nTransType, char* szInBuf, int nInBufLen,
                                         fTransFileCallBack cbTransFile, LLONG dwUserData, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupChannelOsdString(LLONG lLoginID, int nChannelNo, void* struOsdString, int nbuflen);
CLIENT_SDK_API BOOL CLIENT_GetPlatFormInfo(LLONG lLoginID, unsigned int dwCommand, int nSubCommand, int nParam,
                                           void* lpOutBuffer, unsigned int dwOutBufferSize,
                                           unsigned int* lpBytesReturned, int waittime);
// Mirrors CLIENT_GetPlatFormInfo without the returned length. The command, subcommand and
// parameter have to be the same in both calls if a value is read, changed and written back.
CLIENT_SDK_API BOOL CLIENT_SetPlatFormInfo(LLONG lLoginID, unsigned int dwCommand, int nSubCommand, int nParam,
                                           void* lpInBuffer, unsigned int dwInBufferSize, int waittime);
/* lpOutBuffer holds one 56-byte PTZ protocol attribute record. */
CLIENT_SDK_API BOOL CLIENT_GetPtzOptAttr(LLONG lLoginID, unsigned int dwProtocolIndex, void* lpOutBuffer,
                                         unsigned int dwBufLen, int* lpBytesReturned, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryTransComParams(LLONG lLoginID, int TransComType, void* pCommState, int waittime);
// The error comes back through an int pointer apart from the BOOL and the thread's last error.
// Initialise it before the call, so that a failure which leaves it untouched does not show an old
// number.
CLIENT_SDK_API BOOL CLIENT_GetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                           unsigned int dwOutBufferSize, int* error, int waittime);
// Adds restart next to error. Both are int pointers in neighbouring places, so swapping them
// compiles and makes a report about restarting look like an error code.
CLIENT_SDK_API BOOL CLIENT_SetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                           unsigned int dwInBufferSize, int* error, int* restart, int waittime);
// Shares its output type with the calls that delete push receivers. Unlike CLIENT_SetNewDevConfig
// it has no separate pointers for error and restart.
CLIENT_SDK_API BOOL CLIENT_DeleteDevConfig(LLONG lLoginID, tagNET_IN_DELETECFG* pInParam,
                                           tagNET_OUT_DELETECFG* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetMemberNames(LLONG lLoginID, tagNET_IN_MEMBERNAME* pInParam,
                                          tagNET_OUT_MEMBERNAME* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryNewSystemInfo(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                              unsigned int dwOutBufferSize, int* error, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetVideoInAnalyse(LLONG lLoginID, char* szCommand, int nChannelID, int emClassType,
                                             char* szOutBuffer, unsigned int dwOutBufferSize, int* error,
                                             int waittime);
// The lengths of both untyped records are passed as ints, each directly after its pointer. emType
// decides which pair of records is meant, so use sizeof of the records that belong to it.
CLIENT_SDK_API BOOL CLIENT_QueryNetStat(LLONG lLoginID, int emType, void* lpInParam, int nInParamLen,
                                        void* lpOutParam, int nOutParamLen, int* pError, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetEncodePlan(LLONG lLoginID, tagQX_IN_GET_ENCODE_PLAN* pInParam,
                                         tagQX_OUT_GET_ENCODE_PLAN* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetEncodePlanByResolution(LLONG lLoginID, tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION* pInParam,
                                                     tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION* pOutParam,
                                                     int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_AlarmReset(LLONG lLoginID, unsigned int dwAlarmType, int nChannel, void* pReserved,
                                      int nWaitTime);

/* ---- Push receivers ---- */
CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                               int* nRestart, int nWaitTime);
// The input for deleting has 260 bytes, a type of its own, and not the large record used for
// setting. The waiting time is unsigned here and signed in the setter, so a negative value would
// turn into a very long one.
CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                               tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotifyCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG* pstuCfg,
                                                  int* nError, int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotifyCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* pstuIn,
                                                  tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
// Takes the same record as CLIENT_SetMobilePushNotify, and the compiler cannot see which of the
// two was meant. Delete with the counterpart from the same family: CLIENT_DelMobileSubscribe for
// this call.
CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                              int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                              tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
// The Cfg variants use their own record for setting and a 516-byte one for deleting. The two
// setters for Cfg records again have matching parameter lists, so the name of the function is the
// one difference at the call.
CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribeCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG* pstuCfg,
                                                 int* nError, int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribeCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* pstuIn,
                                                 tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);

/* ---- Device control, upgrade, serial channels, alarm listening ---- */
CLIENT_SDK_API BOOL CLIENT_ControlDevice(LLONG lLoginID, int type, void* param, int waittime);
CLIENT_SDK_API BOOL CLIENT_RebootDev(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_ShutDownDev(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_Reset(LLONG lLoginID, BOOL bReset);
CLIENT_SDK_API BOOL CLIENT_MakeKeyFrame(LLONG lLoginID, int nChannelID, int nSubChannel);
// wFlux has 16 bits, so 65535 is the largest value. An int of 70000 is reduced to 4464 on the way
// in, without an error from the language.
CLIENT_SDK_API BOOL CLIENT_SetMaxFlux(LLONG lLoginID, uint16_t wFlux);
CLIENT_SDK_API LLONG CLIENT_StartUpgrade(LLONG lLoginID, char* pchFileName, fUpgradeCallBack cbUpgrade,
                                         LDWORD dwUser);
// emType comes before the file name. Starting gives a handle, CLIENT_SendUpgrade takes that handle
// in a call of its own, and CLIENT_StopUpgrade takes it at the end, so a start without the send is
// not the whole sequence.
CLIENT_SDK_API LLONG CLIENT_StartUpgradeEx(LLONG lLoginID, int emType, char* pchFileName, fUpgradeCallBack cbUpgrade,
                                           LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_SendUpgrade(LLONG lUpgradeID);
CLIENT_SDK_API BOOL CLIENT_StopUpgrade(LLONG lUpgradeID);
// Four unsigned ints in a row describe the line, and a swap of data bits and stop bits would
// compile. Received bytes go to cbTransCom, and sending uses the returned handle until
// CLIENT_DestroyTransComChannel.
CLIENT_SDK_API LLONG CLIENT_CreateTransComChannel(LLONG lLoginID, int TransComType, unsigned int baudrate,
                                                  unsigned int databits, unsigned int stopbits, unsigned int parity,
                                                  fTransComCallBack cbTransCom, LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_SendTransComData(LLONG lTransComChannel, char* pBuffer, unsigned int dwBufSize);
CLIENT_SDK_API BOOL CLIENT_DestroyTransComChannel(LLONG lTransComChannel);
// No callback is passed and no handle is returned. The login itself names the listening,
// CLIENT_StopListen takes it again, and the message callbacks are set for the whole process, so
// set those before starting to listen.
CLIENT_SDK_API BOOL CLIENT_StartListen(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StartListenEx(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StopListen(LLONG lLoginID);
// The one start in this section without a login: it takes a port and an address of its own. The
// handle returned is the first argument of fServiceCallBack and is what CLIENT_StopService
// expects.
CLIENT_SDK_API LLONG CLIENT_StartService(uint16_t wPort, char* pIp, fServiceCallBack pfscb, unsigned int dwTimeOut,
                                         LDWORD dwUserData);
CLIENT_SDK_API BOOL CLIENT_StopService(LLONG lHandle);
// The name and the serial number come with 16-bit lengths, while sGetIP has none. The caller has
// to provide enough room for the complete address text there.
CLIENT_SDK_API BOOL CLIENT_GetDVRIPByResolveRuv(char* pchDVRIP, uint16_t wDVRPort, unsigned char* sDVRName,
                                                uint16_t wDVRNameLen, unsigned char* sDVRSerialNumber,
                                                uint16_t wDVRSerialLen, char* sGetIP);

/* ---- Device search ---- */
CLIENT_SDK_API BOOL CLIENT_SearchDevices(char* szBuf, int nBufLen, int* pRetLen, unsigned int dwSearchTime,
                                         const char* szLocalIp);
// Returns a handle and reports each find through the callback, so a stop is needed.
// CLIENT_SearchDevices fills a buffer instead, and CLIENT_SearchDevicesByIPs returns a BOOL and
// takes a waiting time, so neither of these has a handle to be stopped.
CLIENT_SDK_API LLONG CLIENT_StartSearchDevices(fSearchDevicesCB cbSearchDevices, void* pUserData,
                                               const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_StopSearchDevices(LLONG lSearchHandle);
CLIENT_SDK_API LLONG CLIENT_StartSearchCustomDevices(const tagNET_IN_SEARCH_PARAM* pInParam,
                                                     const tagNET_OUT_SEARCH_PARAM* pOutParam);
// Belongs to CLIENT_StartSearchCustomDevices. The other search has its own stop call with the same
// signature, so store with the handle which of the two starts produced it.
CLIENT_SDK_API BOOL CLIENT_StopSearchCustomDevices(LLONG lSearchHandle);
CLIENT_SDK_API BOOL CLIENT_SearchDevicesByIPs(const DEVICE_IP_SEARCH_INFO* pIpSearchInfo,
                                              fSearchDevicesCB cbSearchDevices, void* dwUserData,
                                              const char* szLocalIp, unsigned int dwWaitTime);
// Changes a device without a login; the record names it. The record is not const, and iError is a
// further out value beside the BOOL, so evaluate both when the call fails.
CLIENT_SDK_API BOOL CLIENT_ModifyDevice(DEVICE_NET_INFO_EX* pDevNetInfo, unsigned int dwWaitTime, int* iError,
                                        const char* szLocalIp, void* reserved);

/* ---- Devices before login: account initialisation, password reset ---- */
CLIENT_SDK_API BOOL CLIENT_InitDevAccount(const tagNET_IN_INIT_DEVICE_ACCOUNT* pInParam,
                                          tagNET_OUT_INIT_DEVICE_ACCOUNT* pOutParam, unsigned int dwWaitTime,
                                          const char* szLocalIp);
// Seven calls in this section end with the waiting time and the local address, and they take no
// login handle. The device must therefore be identified by the input record.
CLIENT_SDK_API BOOL CLIENT_InitAccount(const tagNET_IN_INIT_ACCOUNT* pInParam, tagNET_OUT_INIT_ACCOUNT* pOutParam,
                                       unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_GetDescriptionForResetPwd(const tagNET_IN_DESCRIPTION_FOR_RESET_PWD* pInParam,
                                                     tagNET_OUT_DESCRIPTION_FOR_RESET_PWD* pOutParam,
                                                     unsigned int dwWaitTime, const char* szLocalIp);
// Uses a 320-byte input that is separate from the 176-byte one for the description. The
// description is fetched with a call of its own, so its output has to be carried over by the
// caller.
CLIENT_SDK_API BOOL CLIENT_ResetPwd(const tagNET_IN_RESET_PWD* pInParam, tagNET_OUT_RESET_PWD* pOutParam,
                                    unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_CheckAuthCode(const tagNET_IN_CHECK_AUTHCODE* pInParam,
                                         tagNET_OUT_CHECK_AUTHCODE* pOutParam, unsigned int dwWaitTime,
                                         const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_GetPwdSpecification(const tagNET_IN_PWD_SPECI* pInParam, tagNET_OUT_PWD_SPECI* pOutParam,
                                               unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_SetNetAccess(const tagNET_IN_NETACCESS* pInParam, tagNET_OUT_NETACCESS* pOutParam,
                                        unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_SetDeviceSearchParam(const tagNET_DEVICE_SEARCH_PARAM* pstParam);
// Needs a login handle, unlike the other password calls nearby, and has no local address. Its
// records are untyped, so no size or type is checked at the call.
CLIENT_SDK_API BOOL CLIENT_ResetWebPwd(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                       unsigned int dwWaitTime);

/* ==== Record queries, playback by file and by time, downloads ==== */

typedef struct tagQX_IN_BITMAP tagQX_IN_BITMAP;
// Typedefs for the records of this section, placed before the prototypes so that C callers can
// write the plain names. Repeating one that a records header already has is allowed in C11 and
// C++.
typedef struct tagQX_BITMAP_INFO tagQX_BITMAP_INFO;
typedef struct tagQX_OUT_BITMAP tagQX_OUT_BITMAP;
typedef struct IntelligentSearchPlay IntelligentSearchPlay;
typedef struct tagNET_SynopsisFileInfo tagNET_SynopsisFileInfo;
typedef struct NET_RECORDFILE_INFO NET_RECORDFILE_INFO;
typedef struct NET_RECORD_STATUS NET_RECORD_STATUS;
typedef struct NET_FURTHEST_RECORD_TIME NET_FURTHEST_RECORD_TIME;
struct tagNET_IN_PLAYBACK_BYTIME_PROXY;
// Tags without a typedef. The prototypes further down use the plain names, which C++ accepts from
// these lines alone but C does not: there a typedef must also be in sight before the prototypes.
struct tagNET_OUT_PLAYBACK_BYTIME_PROXY;
struct tagNET_IN_PLAYBACK_BYFILE_PROXY;
struct tagNET_OUT_PLAYBACK_BYFILE_PROXY;

/* Playback and download callbacks, on the SDK's threads. */
typedef void (*fPlayDisConnectCallBack)(LLONG lPlayHandle, int eventType, void* info, LLONG dwUser);
// The callback types have to come before the include of PlaybackProxySdk.h, whose records are laid
// out with them. Moving them below the include, or the include up to the top, would leave those
// names undeclared.
typedef void (*fYUVDataCallBack)(LLONG lPlayHandle, unsigned char* data, int length, LLONG dwUser);
typedef void (*fTimeDownLoadPosCallBack)(LLONG lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, int index,
                                         NET_RECORDFILE_INFO recordfileinfo, LLONG dwUser);

/* The proxy playbacks' inputs, laid out with the callbacks above. */
#include "devicesdk/PlaybackProxySdk.h"

/* The input of CLIENT_PlayBackByTimeEx2; no size field. */
typedef struct NET_IN_PLAY_BACK_BY_TIME_INFO {
    // The times are stored in the record itself, 24 bytes each, while the other playback calls
    // take pointers to them. With 8-byte pointers hWnd starts at 48, the five pointer-sized fields
    // end at 88, and the two ints complete the 96 bytes without padding.
    NET_TIME stStartTime;
    NET_TIME stStopTime;
    void* hWnd;
    // Each callback is followed by its own user value: dwPosUser for this one, dwDataUser for the
    // data callback. They can therefore refer to different objects, and both must stay valid as
    // long as the playback runs.
    fDownLoadPosCallBack cbDownLoadPos;
    LLONG dwPosUser;
    fDataCallBack fDownLoadDataCallBack;
    LLONG dwDataUser;
    int nPlayDirection; /* 0 forward, 1 backward */
    // The last field. Because the record has no size field, the library cannot recognise a longer
    // version of it, and a field added behind this one would be read from memory that existing
    // callers never filled.
    int nWaittime;
} NET_IN_PLAY_BACK_BY_TIME_INFO;

// fTimeDownLoadPosCallBack takes this record by value, so 196 bytes are copied at each call and
// the size is part of the callback's calling convention.
CLIENT_SDK_ASSERT(sizeof(NET_RECORDFILE_INFO) == 196, "NET_RECORDFILE_INFO");
// The figure depends on 8-byte pointers: 48 bytes of times, 40 for five pointer-sized fields and 8
// for two ints. With 4-byte pointers the same fields would make 76.
CLIENT_SDK_ASSERT(sizeof(NET_IN_PLAY_BACK_BY_TIME_INFO) == 96, "NET_IN_PLAY_BACK_BY_TIME_INFO");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_BITMAP) == 1080, "tagQX_IN_BITMAP");
CLIENT_SDK_ASSERT(sizeof(tagQX_BITMAP_INFO) == 268, "tagQX_BITMAP_INFO");
// With 24 bytes this output is smaller than one 268-byte tagQX_BITMAP_INFO, so the entries cannot
// be stored inside it and have to lie elsewhere in memory.
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_BITMAP) == 24, "tagQX_OUT_BITMAP");
CLIENT_SDK_ASSERT(sizeof(IntelligentSearchPlay) == 60, "IntelligentSearchPlay");
CLIENT_SDK_ASSERT(sizeof(tagNET_SynopsisFileInfo) == 340, "tagNET_SynopsisFileInfo");

/* ---- Record queries ---- */
CLIENT_SDK_API BOOL CLIENT_QueryRecordTime(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                           NET_TIME* tmEnd, char* pchCardid, BOOL* bResult, int waittime);
// The array, maxlen and filecount belong together: one gives the room and the other reports what
// was found. Use filecount as the bound when reading the array, because entries behind it were not
// filled by this call.
CLIENT_SDK_API BOOL CLIENT_QueryRecordFile(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* time_start,
                                           NET_TIME* time_end, char* pchCardid, NET_RECORDFILE_INFO* nriFileinfo,
                                           int maxlen, int* filecount, int waittime, BOOL bTime);
CLIENT_SDK_API BOOL CLIENT_QuickQueryRecordFile(LLONG lLoginID, int nChannelId, int nRecordFileType,
                                                NET_TIME* time_start, NET_TIME* time_end, char* pchCardid,
                                                NET_RECORDFILE_INFO* nriFileinfo, int maxlen, int* filecount,
                                                int waittime, BOOL bTime);
// Takes a single time, tmMonth, instead of a start and an end, so a longer span needs repeated
// calls.
CLIENT_SDK_API BOOL CLIENT_QueryRecordStatus(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmMonth,
                                             char* pchCardid, NET_RECORD_STATUS* pRecordStatus, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryFurthestRecordTime(LLONG lLoginID, int nRecordFileType, char* pchCardid,
                                                   NET_FURTHEST_RECORD_TIME* pFurthrestTime, int nWaitTime);
// Opens a search that yields one entry per call of CLIENT_FindNextFile. Loop while that returns
// exactly 1: a plain test for nonzero would also accept a negative error and go on without end.
// CLIENT_FindClose is needed after both outcomes.
CLIENT_SDK_API LLONG CLIENT_FindFile(LLONG lLoginID, int nChannelId, int nRecordFileType, char* cardid,
                                     NET_TIME* time_start, NET_TIME* time_end, BOOL bTime, int waittime);
/* 1 an entry was written, 0 none is left, negative an error. */
CLIENT_SDK_API int CLIENT_FindNextFile(LLONG lFindHandle, NET_RECORDFILE_INFO* lpFindData);
CLIENT_SDK_API BOOL CLIENT_FindClose(LLONG lFindHandle);

/* ---- Playback by file, playback control ---- */
CLIENT_SDK_API LLONG CLIENT_PlayBackByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                 fDownLoadPosCallBack cbDownLoadPos, LLONG dwUserData);
// Adds a data callback with its own user value to CLIENT_PlayBackByRecordFile, and the earlier
// dwUserData becomes dwPosUser. Both forms return a play handle for the control calls below.
CLIENT_SDK_API LLONG CLIENT_PlayBackByRecordFileEx(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                   fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                   fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser);
// Extends the Ex form by a disconnect callback, its user value and a waiting time. Three callbacks
// with three user values alternate in the list, so check the order of the pairs when adding or
// leaving out one of them.
CLIENT_SDK_API LLONG CLIENT_StartPlayBackByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                      fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                      fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                      fPlayDisConnectCallBack fDisConnectCallBack, LLONG dwDisUser,
                                                      unsigned int dwWaitTime);
// Has the arguments of CLIENT_PlayBackByRecordFileEx and one more, nCutFrameRate. The unusual
// spelling is the exported symbol that programs link against.
CLIENT_SDK_API LLONG CLIENT_FramCotrolPlayBackByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                           void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                                           LLONG dwPosUser, fDataCallBack fDownLoadDataCallBack,
                                                           LLONG dwDataUser, unsigned int nCutFrameRate);
CLIENT_SDK_API LLONG CLIENT_PlayBackByRecordFileProxy(LLONG lLoginID, tagNET_IN_PLAYBACK_BYFILE_PROXY* pInParam,
                                                      tagNET_OUT_PLAYBACK_BYFILE_PROXY* pOutParam);
CLIENT_SDK_API LLONG CLIENT_PlayBackByTimeProxy(LLONG lLoginID, tagNET_IN_PLAYBACK_BYTIME_PROXY* pInParam,
                                                tagNET_OUT_PLAYBACK_BYTIME_PROXY* pOutParam);
// Ends with a third user value, dwUser, that has no callback beside it. dwPosUser and dwDataUser
// belong to the two callbacks they follow, so do not put their values in the last place.
CLIENT_SDK_API LLONG CLIENT_PlayBackBySynopsisFile(LLONG lLoginID, tagNET_SynopsisFileInfo* lpRecordFile,
                                                   void* hWnd, fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                   fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                   LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_PausePlayBack(LLONG lPlayHandle, BOOL bPause);
// Both offsets are unsigned, so a position before the start cannot be expressed; a negative number
// would arrive as a very large one.
CLIENT_SDK_API BOOL CLIENT_SeekPlayBack(LLONG lPlayHandle, unsigned int offsettime, unsigned int offsetbyte);
// Takes a play handle from the playback calls. Downloads have their own end in
// CLIENT_StopDownload, and live views in CLIENT_StopRealPlay, although the three kinds of handle
// have the same type.
CLIENT_SDK_API BOOL CLIENT_StopPlayBack(LLONG lPlayHandle);
CLIENT_SDK_API BOOL CLIENT_StepPlayBack(LLONG lPlayHandle, BOOL bStop);
CLIENT_SDK_API BOOL CLIENT_FastPlayBack(LLONG lPlayHandle);
CLIENT_SDK_API BOOL CLIENT_SlowPlayBack(LLONG lPlayHandle);
CLIENT_SDK_API BOOL CLIENT_NormalPlayBack(LLONG lPlayHandle);
CLIENT_SDK_API BOOL CLIENT_PlayBackControlDirection(LLONG lPlayHandle, BOOL bBackward);
CLIENT_SDK_API BOOL CLIENT_SmartSearchPlayBack(LLONG lPlayHandle, IntelligentSearchPlay* lpPlayBackParam);
CLIENT_SDK_API BOOL CLIENT_SetFramePlayBack(LLONG lPlayHandle, int framerate);
// Three times come back through pointers to 24-byte records: the displayed one first, then the
// start and the end. Being of one type, they can be mixed up without a message.
CLIENT_SDK_API BOOL CLIENT_GetPlayBackOsdTime(LLONG lPlayHandle, NET_TIME* lpOsdTime, NET_TIME* lpStartTime,
                                              NET_TIME* lpEndTime);

/* ---- Downloads ---- */
CLIENT_SDK_API LLONG CLIENT_DownloadByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                 char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                 LLONG dwUserData);
CLIENT_SDK_API LLONG CLIENT_DownloadByRecordFileEx(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                   char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                   LLONG dwUserData, fDataCallBack fDownLoadDataCallBack,
                                                   LLONG dwDataUser, void* pReserved);
// Has scType in the place where CLIENT_DownloadByRecordFileEx has pReserved. A literal 0 fits both
// parameters, so such a call compiles under either name.
CLIENT_SDK_API LLONG CLIENT_DownloadByRecordFileEx2(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                    char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                    LLONG dwUserData, fDataCallBack fDownLoadDataCallBack,
                                                    LLONG dwDataUser, int scType);
// Uses a progress callback different from that of the downloads by file: it also receives an index
// and a record of the file concerned. A handler for fDownLoadPosCallBack therefore cannot be
// reused.
CLIENT_SDK_API LLONG CLIENT_DownloadByTime(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                           NET_TIME* tmEnd, char* sSavedFileName,
                                           fTimeDownLoadPosCallBack cbTimeDownLoadPos, LLONG dwUserData);
CLIENT_SDK_API LLONG CLIENT_DownloadByTimeEx(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                             NET_TIME* tmEnd, char* sSavedFileName,
                                             fTimeDownLoadPosCallBack cbTimeDownLoadPos, LLONG dwUserData,
                                             fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                             void* pReserved);
CLIENT_SDK_API LLONG CLIENT_DownloadByTimeEx2(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                              NET_TIME* tmEnd, char* sSavedFileName,
                                              fTimeDownLoadPosCallBack cbTimeDownLoadPos, LLONG dwUserData,
                                              fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser, int scType);
CLIENT_SDK_API BOOL CLIENT_StopDownload(LLONG lFileHandle);
// Lets a caller ask for the progress of a download instead of waiting for a callback. The sizes
// are ints, while the callback for downloads by time gives them as 32-bit unsigned values, so take
// care when comparing the two.
CLIENT_SDK_API BOOL CLIENT_GetDownloadPos(LLONG lFileHandle, int* nTotalSize, int* nDownLoadSize);

/* ---- Playback by time ---- */
CLIENT_SDK_API LLONG CLIENT_PlayBackByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                           NET_TIME* lpStopTime, void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                           LLONG dwPosUser);
CLIENT_SDK_API LLONG CLIENT_PlayBackByTimeEx(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                             NET_TIME* lpStopTime, void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                             LLONG dwPosUser, fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser);
// The record bundles what CLIENT_PlayBackByTimeEx takes singly and adds the direction and the
// waiting time. The channel is not in the record and stays an argument. Clear the record first,
// since a random nPlayDirection is neither of the two defined values.
CLIENT_SDK_API LLONG CLIENT_PlayBackByTimeEx2(LLONG lLoginID, int nChannelID, NET_IN_PLAY_BACK_BY_TIME_INFO* pstNetIn,
                                              void* pstNetOut);
// Extends CLIENT_PlayBackByTimeEx by the disconnect callback, its user value and a waiting time,
// in the same order as CLIENT_StartPlayBackByRecordFile does for files.
CLIENT_SDK_API LLONG CLIENT_StartPlayBackByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                                NET_TIME* lpStopTime, void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                                LLONG dwPosUser, fDataCallBack fDownLoadDataCallBack,
                                                LLONG dwDataUser, fPlayDisConnectCallBack fDisConnectCallBack,
                                                LLONG dwDisUser, unsigned int dwWaitTime);
CLIENT_SDK_API LLONG CLIENT_FramCotrolPlayBackByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                                     NET_TIME* lpStopTime, void* hWnd,
                                                     fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                     fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                     unsigned int nCutFrameRate);
/* Retired: always 0 with 0x80000017. */
CLIENT_SDK_API LLONG CLIENT_GetFileByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime, NET_TIME* lpStopTime,
                                          char* sSavedFileName);
// A general control call with a code, one unsigned input and one output through a pointer. What
// the two numbers mean depends on the code, so they must be chosen together.
CLIENT_SDK_API BOOL CLIENT_PlayBackControl(LLONG lPlayHandle, unsigned int dwControlCode, unsigned int dwInValue,
                                           unsigned int* lpOutValue);
CLIENT_SDK_API BOOL CLIENT_SetPlaybackYUVCallBack(LLONG lPlayHandle, fYUVDataCallBack cYUVData, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_GetBitmap(LLONG lLoginID, tagQX_IN_BITMAP* pInParam, tagQX_OUT_BITMAP* pOutParam,
                                     int nWaitTime);

/* ==== Disc burning sessions and burned-file uploads; all-in-one screens ==== */

CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_BURN_GET_STATE) == 1984, "tagNET_OUT_BURN_GET_STATE");
// The sizes of the upload records are fixed together with their callbacks' record.
// tagNET_CB_AIOFILEPROC below is the 32-byte data that a notification carries, so receivers depend
// on it as much as callers do.
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_FILEBURNED_START) == 56, "tagNET_IN_FILEBURNED_START");
CLIENT_SDK_ASSERT(sizeof(tagNET_CB_AIOFILEPROC) == 32, "tagNET_CB_AIOFILEPROC");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_UPLOAD_AIO_FILE) == 40, "tagNET_IN_UPLOAD_AIO_FILE");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_AIO_SCREEN) == 260, "tagNET_OUT_AIO_SCREEN");

/* ---- Burn sessions: handles are the session's; a session's device stays
 * in use for the session's length ---- */
CLIENT_SDK_API LLONG CLIENT_StartBurnSession(LLONG lLoginID, const tagNET_IN_START_BURN_SESSION* pstInParam,
                                             tagNET_OUT_START_BURN_SESSION* pstOutParam, int nWaitTime);
// Ends the session itself. CLIENT_StartBurn and CLIENT_StopBurn are nested inside it and take its
// handle, so the usual order is session, burn, stop burn, stop session, and the handle must not be
// used afterwards.
CLIENT_SDK_API BOOL CLIENT_StopBurnSession(LLONG lBurnSession);
CLIENT_SDK_API BOOL CLIENT_StartBurn(LLONG lBurnSession, const tagNET_IN_START_BURN* pstInParam,
                                     tagNET_OUT_START_BURN* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopBurn(LLONG lBurnSession);
CLIENT_SDK_API BOOL CLIENT_PauseBurn(LLONG lBurnSession, BOOL bPause);
CLIENT_SDK_API BOOL CLIENT_BurnMarkTag(LLONG lBurnSession, const tagNET_IN_BURN_MAAK_TAG* pstInParam,
                                       tagNET_OUT_BURN_MAAK_TAG* pstOutParam, int nWaitTime);
// Works within the running session and takes its handle, so changing the disc does not call for a
// new session or a new handle.
CLIENT_SDK_API BOOL CLIENT_BurnChangeDisk(LLONG lBurnSession, const tagNET_IN_BURN_CHANGE_DISK* pstInParam,
                                          tagNET_OUT_BURN_CHANGE_DISK* pstOutParam, int nWaitTime);
// The caller provides 1984 bytes for the state. It is a query that answers once;
// CLIENT_AttachBurnState is the way to be told of changes instead of asking repeatedly.
CLIENT_SDK_API BOOL CLIENT_BurnGetState(LLONG lBurnSession, const tagNET_IN_BURN_GET_STATE* pstInParam,
                                        tagNET_OUT_BURN_GET_STATE* pstOutParam, int nWaitTime);
/* ---- Burned-file uploads ---- */
CLIENT_SDK_API LLONG CLIENT_StartUploadFileBurned(LLONG lLoginID, const tagNET_IN_FILEBURNED_START* pInParam,
                                                  tagNET_OUT_FILEBURNED_START* pOutParam, int nWaitTime);
// Like an upgrade, the upload has its start and its sending in separate calls: the handle comes
// from CLIENT_StartUploadFileBurned, and this call takes nothing else.
CLIENT_SDK_API BOOL CLIENT_SendFileBurned(LLONG lUploadHandle);
/* TRUE when the upload was stopped. */
CLIENT_SDK_API BOOL CLIENT_StopUploadFileBurned(LLONG lUploadHandle);
/* ---- All-in-one screens ---- */
CLIENT_SDK_API LLONG CLIENT_StartUploadAIOFile(LLONG lLoginID, const tagNET_IN_UPLOAD_AIO_FILE* pInParam,
                                               tagNET_OUT_UPLOAD_AIO_FILE* pOutParam, fUploadAIOFileCB cbUploadFile,
                                               LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_StopUploadAIOFile(LLONG lUploadFileHandle);
// The lower-case letter after the underscore is part of the exported name, and the counterpart
// also ends in a lower-case proc. Code that builds the two names from one pattern, for example to
// look them up at run time, has to respect the difference.
CLIENT_SDK_API LLONG CLIENT_attachAIOFileProc(LLONG lLoginID, const tagNET_IN_ATTACH_AIO* pInParam,
                                              tagNET_OUT_ATTACH_AIO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_detachAIOFileproc(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_SetAIOAdvert(LLONG lLoginID, const tagNET_IN_SET_ADVERT* pInParam,
                                        tagNET_OUT_SET_ADVERT* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_AIOScreen(LLONG lLoginID, const tagNET_IN_AIO_SCREEN* pInParam,
                                     tagNET_OUT_AIO_SCREEN* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ControlAndroidAdb(LLONG lLoginID, const tagNET_IN_CONTROL_ANDROID_ADB* pInParam,
                                             tagNET_OUT_CONTROL_ANDROID_ADB* pOutParam, int nWaitTime);

/* ==== Burner subscriptions and case backup ==== */

CLIENT_SDK_ASSERT(sizeof(tagNET_BURN_CASE_INFO) == 2788, "tagNET_BURN_CASE_INFO");
// At 10740 bytes the input for a case backup is another record to keep off small stacks. It is
// passed as a const pointer, so one filled record can be used again.
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_START_CASE_BACK_UP) == 10740, "tagNET_IN_START_CASE_BACK_UP");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_CASE_BACK_UP_STATE) == 7392, "tagNET_OUT_CASE_BACK_UP_STATE");

/* ---- Burner subscriptions: handles are the subscriptions' own ---- */
CLIENT_SDK_API LLONG CLIENT_AttachBurnState(LLONG lLoginID, const tagNET_IN_ATTACH_STATE* pstInParam,
                                            tagNET_OUT_ATTACH_STATE* pstOutParam, int nWaitTime);
// Each of the four burner subscriptions has its own detach with the same signature. Store the
// handle together with its kind, because a handle given to the wrong detach is not noticed by the
// compiler.
CLIENT_SDK_API BOOL CLIENT_DetachBurnState(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachBurnCheckState(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_CHECK* pstInParam,
                                                 tagNET_OUT_ATTACH_BURN_CHECK* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnCheckState(LLONG lAttachHandle);

/* ---- Asynchronous upload of a local file: progress is (upload handle, file
 * size, bytes sent, user value), on the upload's own thread ---- */
typedef void (*fUploadFileCallBack)(long lUploadHandle, int nTotalSize, int nSendSize, long dwUser);
// The callback and dwUser use the type long where other callbacks use LLONG. Declare the handler
// with exactly those types instead of casting a different one. The sizes in it are ints, so
// 2147483647 bytes is the largest value it can report.
CLIENT_SDK_API LLONG CLIENT_StartUploadRemoteFile(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                  fUploadFileCallBack cbUploadFile, long dwUser);
CLIENT_SDK_API BOOL CLIENT_StopUploadRemoteFile(LLONG lUploadFileHandle);
CLIENT_SDK_API LLONG CLIENT_AttachBurnCase(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_CASE* pstInParam,
                                           tagNET_OUT_ATTACH_BURN_CASE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnCase(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachBurnDevState(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_DEV_STATE* pstInParam,
                                               tagNET_OUT_ATTACH_BURN_DEV_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnDevState(LLONG lAttachHandle);
/* ---- Case backup ---- */
CLIENT_SDK_API BOOL CLIENT_StartBackUpCase(LLONG lLoginID, const tagNET_IN_START_CASE_BACK_UP* pstInParam,
                                           tagNET_OUT_START_CASE_BACK_UP* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopBackUpCase(LLONG lLoginID, const tagNET_IN_STOP_CASE_BACK_UP* pstInParam,
                                          tagNET_OUT_STOP_CASE_BACK_UP* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetCaseBackUpInfo(LLONG lLoginID, const tagNET_IN_GET_CASE_BACK_UP_INFO* pstInParam,
                                             tagNET_OUT_GET_CASE_BACK_UP_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachBackUpCaseState(LLONG lLoginID, const tagNET_IN_ATTACH_CASE_BACK_UP_STATE* pstInParam,
                                                  tagNET_OUT_ATTACH_CASE_BACK_UP_STATE* pstOutParam, int nWaitTime);
// Needs records and a waiting time in addition to the handle, unlike the detach calls of the
// burner subscriptions. The handle is the one returned by CLIENT_AttachBackUpCaseState.
CLIENT_SDK_API BOOL CLIENT_DetachBackUpCaseState(LLONG lAttachHandle, const tagNET_IN_DETACH_CASE_BACK_UP_STATE* pstInParam,
                                                 tagNET_OUT_DETACH_CASE_BACK_UP_STATE* pstOutParam, int nWaitTime);

/* ==== Traffic devices: lane states, junction cars, parking spaces, car
 * passes, order states and park information; barriers, lights, parking
 * controllers, picture subscriptions and snapshots in the family header ==== */

#include "devicesdk/ClientSdkTraffic.h"

/* ==== Face recognition and video synopsis records ==== */

#include "devicesdk/DetectedObjectSdk.h"

// These two assertions stand here and not with the others because their records come from the
// include just above; sizeof cannot be applied before that point.
CLIENT_SDK_ASSERT(sizeof(tagNET_VSOBJECT_INFO) == 1596, "tagNET_VSOBJECT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_VIDEOSYNOPSIS_OBJECT_DATA) == 812, "tagNET_VIDEOSYNOPSIS_OBJECT_DATA");

/* ==== Face recognition: databases, groups, person types, detection, search, person collection ==== */

CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionDB(LLONG lLoginID, const __NET_IN_OPERATE_FACERECONGNITIONDB* pstInParam,
                                                    __NET_OUT_OPERATE_FACERECONGNITIONDB* pstOutParam, int nWaitTime);
// Returns a BOOL, so the handle for CLIENT_StopFindFaceRecognition cannot be the result and has to
// be taken from the output record. Do not pass the value 1 from a successful start to the stop
// call.
CLIENT_SDK_API BOOL CLIENT_StartFindFaceRecognition(LLONG lLoginID, const __NET_IN_STARTFIND_FACERECONGNITION* pstInParam,
                                                    __NET_OUT_STARTFIND_FACERECONGNITION* pstOutParam, int nWaitTime);
// Takes neither a login nor a handle as an argument, so the input record must say which search to
// continue. The order is start, this call repeated for further results, then the stop.
CLIENT_SDK_API BOOL CLIENT_DoFindFaceRecognition(const __NET_IN_DOFIND_FACERECONGNITION* pstInParam,
                                                 __NET_OUT_FINDNEXT_FACERECONGNITION* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFindFaceRecognition(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_DetectFace(LLONG lLoginID, const __NET_IN_DETECT_FACE* pstInParam,
                                      __NET_OUT_DETECT_FACE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionGroup(LLONG lLoginID,
                                                       const tagNET_IN_OPERATE_FACERECONGNITION_GROUP* pstInParam,
                                                       tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* pstOutParam,
                                                       int nWaitTime);
// Changes person types, while CLIENT_GetFaceRecognitionPersonType reads them. The spelling
// FACERECOGNITION in these type names differs from FACERECONGNITION in the group call above, so
// copy the names instead of typing them from memory.
CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionPersonType(
    LLONG lLoginID, const tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE* pstInParam,
    tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetFaceRecognitionPersonType(LLONG lLoginID,
                                                        const tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE* pstInParam,
                                                        tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE* pstOutParam,
                                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FindGroupInfo(LLONG lLoginID, const tagNET_IN_FIND_GROUP_INFO* pstInParam,
                                         tagNET_OUT_FIND_GROUP_INFO* pstOutParam, int nWaitTime);
// Assigns groups from the side of the channel. CLIENT_OperateFaceRecognitionGroup works on the
// groups themselves, and the two use unrelated records.
CLIENT_SDK_API BOOL CLIENT_SetGroupInfoForChannel(LLONG lLoginID, const tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* pstInParam,
                                                  tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL* pstOutParam, int nWaitTime);
// A subscription that returns its handle directly, in contrast to the search started with
// CLIENT_StartFindFaceRecognition. End it with CLIENT_DetachFaceFindState and the search with its
// own stop; one does not replace the other.
CLIENT_SDK_API LLONG CLIENT_AttachFaceFindState(LLONG lLoginID, const tagNET_IN_FACE_FIND_STATE* pstInParam,
                                                tagNET_OUT_FACE_FIND_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachFaceFindState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_FaceRecognitionSetSearchImageInfo(
    LLONG lLoginID, const tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* pstInParam,
    tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MatchTwoFaceImage(LLONG lLoginID, const tagNET_MATCH_TWO_FACE_IN* pstInParam,
                                             tagNET_MATCH_TWO_FACE_OUT* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachPersonInfoCollect(LLONG lLoginID, const tagNET_IN_ATTACH_PERSONINFOCOLLECT* pstuInParam,
                                                    tagNET_OUT_ATTACH_PERSONINFOCOLLECT* pstuOutParam);
// The detach takes a record and not a handle, so what the attach returned has to be conveyed
// through the input. The spelling of the name is the exported one. Neither call of this pair has a
// waiting time.
CLIENT_SDK_API BOOL CLIENT_DetachPersonInfoColloect(const tagNET_IN_DETACH_PERSONINFOCOLLECT* pstuInParam,
                                                    tagNET_OUT_DETACH_PERSONINFOCOLLECT* pstuOutParam);

/* ==== Video synopsis: tasks, live objects and states, source paths, synopsis files, buckets ==== */

CLIENT_SDK_API BOOL CLIENT_AddVideoSynopsisTask(LLONG lLoginID, tagNET_IN_ADD_VIDEOSYNOPSIS* pstInParam,
                                                tagNET_OUT_ADD_VIDEOSYNOPSIS* pstOutParam);
// The synopsis task calls have no waiting time and take inputs without const. Pausing and removing
// have no output record either, so the BOOL and the last error are what a caller learns from them.
CLIENT_SDK_API BOOL CLIENT_PreHandleVideoSynopsisTask(LLONG lLoginID, tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* pstInParam,
                                                      tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_RunVideoSynopsisTask(LLONG lLoginID, tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* pstInParam,
                                                tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_PauseVideoSynopsisTask(LLONG lLoginID, tagNET_IN_PAUSE_VIDEOSYNOPSIS* pstInParam);
CLIENT_SDK_API BOOL CLIENT_RemoveVideoSynopsisTask(LLONG lLoginID, tagNET_IN_REMOVE_VIDEOSYNOPSIS* pstInParam);
CLIENT_SDK_API BOOL CLIENT_QueryVideoSynopsisInfo(LLONG lLoginID, tagNET_IN_QUERY_VIDEOSYNOPSIS* pstInParam,
                                                  tagNET_OUT_QUERY_VIDEOSYNOPSIS* pstuOutParam);
// The result is a BOOL although a later CLIENT_StopLoadObjectData needs a handle. That handle has
// to be read from the output record, so keep the record or copy the handle before it goes out of
// scope.
CLIENT_SDK_API BOOL CLIENT_RealLoadObjectData(LLONG lLoginID, tagNET_IN_REALLOAD_OBJECTDATA* pstInParam,
                                              tagNET_OUT_REALLOAD_OBJECTDATA* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLoadObjectData(LLONG lRealLoadHandle, tagNET_IN_STOPLOAD_OBJECTDATA* pstInParam);
// Follows the same pattern as the loading of objects: a BOOL here, the handle in the output, and a
// stop call with a record. The input type is spelled REALLAOD and the output type REALLOAD, and
// both spellings are the declared names.
CLIENT_SDK_API BOOL CLIENT_RealLoadSynopsisState(LLONG lLoginID, tagNET_IN_REALLAOD_SYNOPSISSTATE* pstInParam,
                                                 tagNET_OUT_REALLOAD_SYNOPSISSTATE* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLoadSynopsisState(LLONG lRealLoadHandle, tagNET_IN_STOPLOAD_SYNOPSISSTATE* pstInParam);
CLIENT_SDK_API BOOL CLIENT_FindSynopsisFile(LLONG lLoginID, tagNET_IN_FIND_SYNOPSISFILE* pstInParam,
                                            tagNET_OUT_FIND_SYNOPSISFILE* pstuOutParam);
// Takes a handle that CLIENT_FindSynopsisFile, itself returning a BOOL, can supply through its
// output record. Close the search with CLIENT_SynopsisFindClose and not with CLIENT_FindClose,
// which belongs to the record search.
CLIENT_SDK_API BOOL CLIENT_FindNextSynopsisFile(LLONG lFindHandle, tagNET_IN_FINDNEXT_SYNOPSISFILE* pstInParam,
                                                tagNET_OUT_FINDNEXT_SYNOPSISFILE* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_SynopsisFindClose(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_DownLoadSynosisFile(LLONG lLoginID, tagNET_IN_DOWNLOAD_SYNOPSISFILE* pstInParam,
                                               tagNET_OUT_DOWNLOAD_SYNOPSISFILE* pstOutParam);
// Ends a download begun by CLIENT_DownLoadSynosisFile. The names of both lack a letter in Synosis,
// and the linker looks for exactly that form. The start returns a BOOL, so the handle comes from
// its output.
CLIENT_SDK_API BOOL CLIENT_StopLoadSynosisFile(LLONG lDownLoadHandle);
CLIENT_SDK_API BOOL CLIENT_SetFilePathInfo(LLONG lLoginID, tagNET_IN_SET_FILEPATHINFO* pstInParam);
// Back to the usual subscription form: the handle is the return value, a waiting time is the last
// argument, and CLIENT_DetachAddFileState takes the handle alone.
CLIENT_SDK_API LLONG CLIENT_AttachAddFileState(LLONG lLoginID, tagNET_IN_ADDFILE_STATE* pstInParam,
                                               tagNET_OUT_ADDFILE_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachAddFileState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_FindBucketName(LLONG lLoginID, const tagNET_IN_FIND_BUCKET_NAME* pstInParam,
                                          tagNET_OUT_FIND_BUCKET_NAME* pstOutParam, int nWaitTime);
// Lists files, whereas CLIENT_FindBucketName lists the buckets, so a caller normally uses the
// other call first to obtain a name. Both finish in one call and return no handle that would need
// closing.
CLIENT_SDK_API BOOL CLIENT_FindBucketFileName(LLONG lLoginID, const tagNET_IN_FIND_BUCKET_FILE_NAME* pstInParam,
                                              tagNET_OUT_FIND_BUCKET_FILE_NAME* pstOutParam, int nWaitTime);
/* The families declared in headers of their own. */
#include "devicesdk/SnapshotGpsSdk.h"
#include "devicesdk/ConfigFileSdk.h"
#include "devicesdk/RegistrationSdk.h"
#include "devicesdk/DecoderTvSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/SplitWallSdk.h"
#include "devicesdk/RecordFinderSdk.h"
#include "devicesdk/FileStreamSdk.h"
#include "devicesdk/RadiometrySdk.h"
#include "devicesdk/TypedControlSdk.h"
#include "devicesdk/TrafficParkingSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CourseSdk.h"
#include "devicesdk/UavSdk.h"
#include "devicesdk/AlarmEventSdk.h"
#include "devicesdk/MeasurementSdk.h"
#include "devicesdk/ObjectAnalysisSdk.h"
#include "devicesdk/ConfigTransmitSdk.h"
#include "devicesdk/RecordPoliceSdk.h"
#include "devicesdk/AnalysisStatisticsSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/CommDeviceSdk.h"
#include "devicesdk/SmartLockSdk.h"
#include "devicesdk/MasterSlaveGroupSdk.h"
#include "devicesdk/VideoInCapsSdk.h"
#include "devicesdk/AlarmHostStateSdk.h"
#include "devicesdk/SplitOperateSdk.h"
#include "devicesdk/ConfigRecordsSdk.h"
#include "devicesdk/AnalyseRuleSdk.h"
#include "devicesdk/ConfigCodecSdk.h"
#include "devicesdk/StateControlSdk.h"
#include "devicesdk/RequestRecordsSdk.h"
#include "devicesdk/CompositeRecordsSdk.h"

#endif /* STROVIN_DEVICESDK_CLIENTSDK_H */
