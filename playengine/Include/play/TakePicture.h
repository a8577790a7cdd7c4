#pragma once
// The picture of a given second of a recording: the file plays on a private
// play graph (port 600) until a decoded picture of that second appears.
#include <atomic>
#include <ctime>
#include <memory>

#include "SFPlatform.h"
#include "play/PlaySnapshotApi.h"

namespace qxplay {

class CPlayGraph;

class CTakePicture {
public:
    enum { PORT = 600 };
    CTakePicture();
    virtual ~CTakePicture();
    CTakePicture(const CTakePicture&) = delete;
    CTakePicture& operator=(const CTakePicture&) = delete;

    // time: calendar year in full and month from 1, local time (the record
    // is changed to the C library's form). 1 when the callback was called.
    int GetPictureByTime(const char* file, tm* time, fTimePictureCBFun callback, void* user);
    // Bound of each wait (index, picture); the default is generous.
    void SetWaitLimit(unsigned int ms) { m_nWaitLimit = ms; }

    static void FillDateTime(__SF_DATETIME_INFO& out, const tm* time);
    static time_t MakeTime(tm* time);

private:
    static void FileRefDoneCBFunEx(int port, int result, void* user);
    static void DecodeCBFun(int port, FRAME_DECODE_INFO* decode, FRAME_INFO_EX* info, void* user);
    static void FileEndCBFun(int port, void* user);
    void OnDecode(FRAME_DECODE_INFO* decode, FRAME_INFO_EX* info);

    std::unique_ptr<CPlayGraph> m_pGraph;
    CSFEvent m_event;
    long long m_nTargetTime = 0;
    fTimePictureCBFun m_callback = nullptr;
    void* m_pUser = nullptr;
    std::atomic<int> m_bDelivered{0};
    std::atomic<int> m_bDone{0};
    unsigned int m_nWaitLimit = 60000;
};

}  // namespace qxplay
