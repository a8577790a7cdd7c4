// The per-window render object of the device SDK. Decoding and display
// belong to the play engine, so this object renders nothing; each operation
// answers the fixed value the live-view, playback and talk modules expect.
#pragma once

#include <cstdint>

class CQXVideoRender {
public:
    CQXVideoRender(void* window, void*) : m_hWnd(window) {}
    virtual ~CQXVideoRender() = default;

    void* GetHwnd() const { return m_hWnd; }

    int StartDec(unsigned, unsigned) { return 0; }
    int StartDecEx(unsigned, unsigned, unsigned) { return 0; }
    int StopDec() { return 0; }
    int ChangeHwnd(void*) { return 0; }
    int OpenAudio() { return 1; }
    int CloseAudio() { return 1; }
    int IsAudio() { return 1; }
    int SetAudioVolume(int) { return 1; }
    int GetFrameRate() { return 0; }
    int SetFrameRate(int) { return 1; }
    int Slow() { return 1; }
    int Fast() { return 1; }
    int PlayNormal() { return 1; }
    int Pause(unsigned) { return 1; }
    int Step(unsigned) { return 1; }
    int SetPlayDirection(unsigned) { return 1; }
    int Flush() { return 1; }
    int Play(unsigned char*, int) { return 1; } // the data counts as consumed
    int Reset() { return 0; }
    int IsEmpty() { return 0; }
    int GetSourceBufferRemain() { return 0; }
    int SnapPicture(const char*, int) { return 1; } // no file is written
    int GetPicJPEG(unsigned char*, unsigned, unsigned*, int) { return 0; }
    int GetPlayPort() const { return 0; }
    int GetOSDTime(unsigned*, unsigned*, unsigned*, unsigned*, unsigned*, unsigned*) { return 1; }
    int SetDrawCallBack(void*, void*, void*, void*) { return 1; }
    int SetDecCallBack(void*, void*) { return 1; }
    int SetDecCallBackEx(void*, void*, void*) { return 1; }
    int SetMonitorInfo(void*) { return 1; }
    int SetPlayBackInfo(void*) { return 1; }
    int AdjustColor(unsigned char, unsigned char, unsigned char, unsigned char) { return 1; }
    int GetColorParam(unsigned char*, unsigned char*, unsigned char*, unsigned char*) { return 1; }
    int AdjustFluency(int) { return 0; }
    int SetPlayMethod(int, int, int, int) { return 0; }
    int SetDisplayRegion(unsigned, void*, void*, unsigned) { return 0; }
    int PlayEnableLargePicAdjustment(unsigned) { return 0; }
    int SetSecurityKey(char*, unsigned) { return 0; }
    int OpenAudioRecord(void*, long, long, long, long, long) { return 0; } // talk recording is not available
    int CloseAudioRecord() { return 0; }

private:
    void* m_hWnd;
};
