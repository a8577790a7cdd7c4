/*
 * Fetches the picture of one given second from a recorded file by playing it through a private
 * play graph. GetPictureByTime opens the file, waits for the file-reference callback, seeks,
 * starts playback and waits again on the same event. That second wait ends when OnDecode reaches
 * the target second or the file ends, and m_bDone lets just one of them signal. The caller's
 * callback runs inside OnDecode, before GetPictureByTime returns.
 */
#include "play/TakePicture.h"

#include <new>

#include "play/PlayGraph.h"

namespace qxplay {

// A failed allocation leaves m_pGraph null, which GetPictureByTime and the destructor both check.
CTakePicture::CTakePicture() : m_pGraph(new (std::nothrow) CPlayGraph(PORT)) {}

CTakePicture::~CTakePicture()
{
    if (m_pGraph) {
        m_pGraph->Stop();
        m_pGraph->CloseFile();
    }
}

void CTakePicture::FillDateTime(__SF_DATETIME_INFO& out, const tm* t)
{
    out.nYear = static_cast<uint32_t>(t->tm_year);
    out.nMonth = static_cast<uint32_t>(t->tm_mon);
    out.nDay = static_cast<uint32_t>(t->tm_mday);
    out.nHour = static_cast<uint32_t>(t->tm_hour);
    out.nMinute = static_cast<uint32_t>(t->tm_min);
    out.nSecond = static_cast<uint32_t>(t->tm_sec);
}

// Expects a full year and a month counted from 1, and changes the caller's tm in place: 2024 and 3
// become 124 and 2. The -1 lets mktime work out daylight saving itself.
time_t CTakePicture::MakeTime(tm* t)
{
    t->tm_year -= 1900;
    t->tm_mon -= 1;
    t->tm_isdst = -1;
    return std::mktime(t);
}

void CTakePicture::FileRefDoneCBFunEx(int, int, void* user) { static_cast<CTakePicture*>(user)->m_event.SetEvent(); }

void CTakePicture::FileEndCBFun(int, void* user)
{
    auto* self = static_cast<CTakePicture*>(user);
    if (!self->m_bDone.exchange(1)) self->m_event.SetEvent();
}

void CTakePicture::DecodeCBFun(int, FRAME_DECODE_INFO* decode, FRAME_INFO_EX* info, void* user)
{
    static_cast<CTakePicture*>(user)->OnDecode(decode, info);
}

// The picture's own date decides: the decode callback's time stamp is a
// wrapping stream stamp, not a date.
void CTakePicture::OnDecode(FRAME_DECODE_INFO* decode, FRAME_INFO_EX* info)
{
    if (decode == nullptr || info == nullptr || decode->nFrameType != 0 || m_bDone) return;
    const uint16_t* t = info->stFrameTime;
    const long long seconds = CDateTime::ToSecond(t[0], t[1], t[3], t[4], t[5], t[6]);
    // Pictures before the target second are skipped and decoding goes on. With target 100,
    // pictures at 98 and 99 are ignored, one at 100 is delivered, and a first one at 101 ends the
    // search with nothing delivered.
    if (seconds < m_nTargetTime) return;
    if (seconds == m_nTargetTime && m_callback != nullptr) {
        DEC_OUTPUT_PARAM picture{};
        picture.pY = static_cast<uint8_t*>(decode->pPlane[0]);
        picture.pU = static_cast<uint8_t*>(decode->pPlane[1]);
        picture.pV = static_cast<uint8_t*>(decode->pPlane[2]);
        picture.nStrideY = decode->nStride[0];
        picture.nStrideU = decode->nStride[1];
        picture.nStrideV = decode->nStride[2];
        picture.nWidthY = decode->nWidth[0];
        picture.nWidthU = decode->nWidth[1];
        picture.nWidthV = decode->nWidth[2];
        picture.nHeightY = decode->nHeight[0];
        picture.nHeightU = decode->nHeight[1];
        picture.nHeightV = decode->nHeight[2];
        picture.nIsUseful = 1;
        CYuvConvert packer;
        if (packer.Convert(&picture)) {
            FRAME_INFO frame{info->nWidth, info->nHeight, info->nTimeStamp, 3, info->nFrameRate};
            m_callback(PORT, reinterpret_cast<char*>(packer.GetData()), packer.GetSize(), &frame, m_pUser, 0);
            m_bDelivered = 1;
        }
    }
    // The second is reached or passed: nothing later can match.
    if (!m_bDone.exchange(1)) m_event.SetEvent();
}

int CTakePicture::GetPictureByTime(const char* file, tm* time, fTimePictureCBFun callback, void* user)
{
    if (!m_pGraph || file == nullptr || time == nullptr || !m_event.SFCreateEvent(0, 0)) return 0;
    if (!m_pGraph->SetCallBack(CB_FILE_REF_EX, reinterpret_cast<void*>(&FileRefDoneCBFunEx), this)) return 0;
    if (m_pGraph->OpenFile(const_cast<char*>(file)) != 1) return 0;
    if (m_event.WaitForEvent(m_nWaitLimit) != 0) {
        m_pGraph->CloseFile();
        return 0;
    }
    __SF_DATETIME_INFO date;
    // Must come before MakeTime, which rewrites the fields copied here.
    FillDateTime(date, time);
    m_nTargetTime = MakeTime(time);
    m_callback = callback;
    m_pUser = user;
    int ok = m_pGraph->Seek(&date) >= 0 &&
             m_pGraph->SetCallBack(CB_FILE_END, reinterpret_cast<void*>(&FileEndCBFun), this) &&
             m_pGraph->SetCallBack(CB_DECODE, reinterpret_cast<void*>(&DecodeCBFun), this) &&
             m_pGraph->Play(nullptr) == 1;
    if (ok) m_event.WaitForEvent(m_nWaitLimit);
    // After a timeout this makes OnDecode ignore late pictures while the graph is being stopped.
    m_bDone = 1;
    m_pGraph->Stop();
    m_pGraph->CloseFile();
    return m_bDelivered ? 1 : 0;
}

}  // namespace qxplay
