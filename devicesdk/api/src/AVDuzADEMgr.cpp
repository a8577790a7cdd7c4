#include "AVDuzADEMgr.h"

#include "manager/Manager.h"

CAVDuzADEMgr g_AVNetSDKMgr;

namespace {

const unsigned int kNotSupported = 0x80000017;

// Every operation of the absent library: FALSE (or a null handle) with
// "not supported" as the calling thread's last error.
int absent()
{
    g_Manager.SetLastError(kNotSupported);
    return 0;
}

} // namespace

BOOL CAVDuzADEMgr::IsDeviceValid(LLONG) { return FALSE; }
BOOL CAVDuzADEMgr::IsServiceValid(LLONG, int) { return FALSE; }

void CAVDuzADEMgr::Startup(int) {}
void CAVDuzADEMgr::Cleanup() {}
void CAVDuzADEMgr::SetNetworkParam(int, int) {}
void CAVDuzADEMgr::SetNetworkParam(const NET_PARAM*) {}
void CAVDuzADEMgr::RigisterDrawFun(fDrawCallBack, LDWORD) {}
int CAVDuzADEMgr::SetDecCallBack(fDecCBFun, LLONG, LLONG) { return 0; }

LLONG CAVDuzADEMgr::Login(const char*, int, int, const char*, const char*, NET_DEVICEINFO*, int*) { return absent(); }
LLONG CAVDuzADEMgr::Login(const char*, int, int, const char*, const char*, NET_DEVICEINFO_Ex*, int*)
{
    return absent();
}
LLONG CAVDuzADEMgr::StartLogin(const tagNET_IN_STARTLOGINEX*, tagNET_OUT_STARTLOGINEX*) { return absent(); }
BOOL CAVDuzADEMgr::StopLogin(LLONG) { return absent(); }
BOOL CAVDuzADEMgr::Logout(LLONG) { return absent(); }

LLONG CAVDuzADEMgr::StartRealPlay(LLONG, int, void*, int) { return absent(); }
BOOL CAVDuzADEMgr::StopRealPlay(LLONG) { return absent(); }
BOOL CAVDuzADEMgr::SaveRealData(LLONG, const char*) { return absent(); }
BOOL CAVDuzADEMgr::StopSaveRealData(LLONG) { return absent(); }
bool CAVDuzADEMgr::SetRealDataCallBack(LLONG, int, void*, LLONG) { return false; }
BOOL CAVDuzADEMgr::AdjustFluency(LLONG, int) { return absent(); }
BOOL CAVDuzADEMgr::SetDeviceMode(LLONG, int, void*) { return absent(); }

BOOL CAVDuzADEMgr::CapturePicture(LLONG, const char*, int) { return absent(); }
BOOL CAVDuzADEMgr::ClientSetVideoEffect(LLONG, unsigned char, unsigned char, unsigned char, unsigned char)
{
    return absent();
}
BOOL CAVDuzADEMgr::ClientGetVideoEffect(LLONG, unsigned char*, unsigned char*, unsigned char*, unsigned char*)
{
    return absent();
}
BOOL CAVDuzADEMgr::OpenSound(LLONG) { return absent(); }
// Asked after every local close of sound, whose success it must not spoil.
BOOL CAVDuzADEMgr::CloseSound() { return FALSE; }
BOOL CAVDuzADEMgr::SetVolume(LLONG, int) { return absent(); }

LLONG CAVDuzADEMgr::StartTalk(LLONG, pfAudioDataCallBack, LLONG) { return absent(); }
BOOL CAVDuzADEMgr::StopTalk(LLONG) { return absent(); }
BOOL CAVDuzADEMgr::SendAudioData(LLONG, const TalkData*) { return absent(); }
void CAVDuzADEMgr::AudioDec(char*, unsigned int) {}
BOOL CAVDuzADEMgr::AudioDecEx(LLONG, char*, unsigned int) { return absent(); }
BOOL CAVDuzADEMgr::AudioBroadcastAddDev(LLONG) { return absent(); }
BOOL CAVDuzADEMgr::AudioBroadcastDelDev(LLONG) { return absent(); }
BOOL CAVDuzADEMgr::StartRecord(LLONG) { return absent(); }
BOOL CAVDuzADEMgr::StopRecord(LLONG) { return absent(); }

BOOL CAVDuzADEMgr::PtzControl(LLONG, int, unsigned int, int, int, int, BOOL) { return absent(); }

void CAVDuzADEMgr::TransmitLastError() { g_Manager.SetLastError(kNotSupported); }
