// The playback buffer: received playback bytes in one block the owner
// supplies, with water marks that ask the owner to pause the device's
// sending at 80 % and to resume at 10 %. Pause reasons are kept as bits so
// the buffer's own flow control, a seek and a user's pause hold the stream
// independently: the device resumes only when the last reason is cleared.
#pragma once

#include <atomic>

#include "Platform/qxmutex.h"

using PauseResumeID = int;

struct NetPlayBack_CallBack {
    bool (*pfnPause)(bool pause, void* user);
    void* pUser;
};

class CNetPlayBackBuffer {
public:
    bool init(int total, int high, int low, bool (*pause)(bool, void*), void* user, char* block);
    bool IsInited();
    bool AddData(const unsigned char* data, int length);
    int GetData(unsigned char* out, int capacity);
    void DecDataLength(int count);
    void Reset();
    int GetSize() const { return m_nWritePos.load() - m_nReadPos.load(); }
    void Pause(PauseResumeID id);
    void Resume(PauseResumeID id);
    int IsPaused(PauseResumeID id);
    void IsRePause();
    void Pause_SpecialAdapter();
    char* GetBuffer() { return m_pBlock; }
    int PauseFlags();

private:
    int OutputState();
    void Compact();
    int Held() const { return m_nWritePos - m_nReadPos; }

    QXMutex m_lock;
    int m_nTotalSize = 0;
    int m_nHigh = 0;
    int m_nLow = 0;
    char* m_pBlock = nullptr;
    std::atomic<int> m_nReadPos{0};
    std::atomic<int> m_nWritePos{0};
    int m_iPauseFlag = 0;
    bool (*m_pfnPause)(bool, void*) = nullptr;
    void* m_pUser = nullptr;
};

class CNetPlayBack {
public:
    explicit CNetPlayBack(NetPlayBack_CallBack hook) : m_hook(hook) {}

    bool InitBuffer(char* block, int size);
    bool AddData(const unsigned char* data, int length) { return m_buffer.AddData(data, length); }
    int GetData(unsigned char* out, int capacity) { return m_buffer.GetData(out, capacity); }
    void DecDataLength(int count) { m_buffer.DecDataLength(count); }
    void Reset() { m_buffer.Reset(); }
    int GetSize() const { return m_buffer.GetSize(); }
    void Pause(PauseResumeID id) { m_buffer.Pause(id); }
    void Resume(PauseResumeID id) { m_buffer.Resume(id); }
    int IsPaused(PauseResumeID id) { return m_buffer.IsPaused(id); }
    void IsRePause() { m_buffer.IsRePause(); }
    void Pause_SpecialAdapter() { m_buffer.Pause_SpecialAdapter(); }
    char* GetBuffer() { return m_buffer.GetBuffer(); }

    static bool NetPlayBackBufferPlayFunction(bool pause, void* user);

private:
    NetPlayBack_CallBack m_hook;
    CNetPlayBackBuffer m_buffer;
};
