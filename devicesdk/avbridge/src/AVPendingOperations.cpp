// Operations whose library calls the bridge does not make yet: they answer as
// for an absent library, FALSE or a null handle with 0x80000017.
#include "avbridge/AVDuzADEMgr.h"

#include "manager/Manager.h"

namespace {

int notServed()
{
    g_Manager.SetLastError(0x80000017);
    return 0;
}

} // namespace

long CAVDuzADEMgr::Login(const char*, int, int, const char*, const char*, NET_DEVICEINFO*, int*) { return notServed(); }
long CAVDuzADEMgr::Login(const char*, int, int, const char*, const char*, NET_DEVICEINFO_Ex*, int*)
{
    return notServed();
}
long CAVDuzADEMgr::StartLogin(const tagNET_IN_STARTLOGINEX*, tagNET_OUT_STARTLOGINEX*) { return notServed(); }
int CAVDuzADEMgr::StopLogin(long) { return notServed(); }
int CAVDuzADEMgr::Logout(long) { return notServed(); }
long CAVDuzADEMgr::StartRealPlay(long, int, void*, int) { return notServed(); }
int CAVDuzADEMgr::StopRealPlay(long) { return notServed(); }
int CAVDuzADEMgr::SaveRealData(long, const char*) { return notServed(); }
int CAVDuzADEMgr::StopSaveRealData(long) { return notServed(); }
int CAVDuzADEMgr::SetDeviceMode(long, int, void*) { return notServed(); }
int CAVDuzADEMgr::CapturePicture(long, const char*, int) { return notServed(); }
int CAVDuzADEMgr::ClientSetVideoEffect(long, unsigned char, unsigned char, unsigned char, unsigned char)
{
    return notServed();
}
int CAVDuzADEMgr::ClientGetVideoEffect(long, unsigned char*, unsigned char*, unsigned char*, unsigned char*)
{
    return notServed();
}
int CAVDuzADEMgr::OpenSound(long) { return notServed(); }
// Asked after every local close of sound, whose success it must not spoil.
int CAVDuzADEMgr::CloseSound() { return 0; }
int CAVDuzADEMgr::SetVolume(long, int) { return notServed(); }
long CAVDuzADEMgr::StartTalk(long, pfAudioDataCallBack, long) { return notServed(); }
int CAVDuzADEMgr::StopTalk(long) { return notServed(); }
int CAVDuzADEMgr::SendAudioData(long, const TalkData*) { return notServed(); }
void CAVDuzADEMgr::AudioDec(char*, unsigned int) {}
int CAVDuzADEMgr::AudioDecEx(long, char*, unsigned int) { return notServed(); }
int CAVDuzADEMgr::AudioBroadcastAddDev(long) { return notServed(); }
int CAVDuzADEMgr::AudioBroadcastDelDev(long) { return notServed(); }
int CAVDuzADEMgr::StartRecord(long) { return notServed(); }
int CAVDuzADEMgr::StopRecord(long) { return notServed(); }
int CAVDuzADEMgr::PtzControl(long, int, unsigned int, int, int, int, int) { return notServed(); }
