#pragma once
// Draws a stream's intelligent-video (IVS) data over the pictures of a port
// through the optional drawing library, which keeps one drawing context per
// port. Without the library nothing is drawn and the port plays as before.
#include <atomic>
#include <mutex>

namespace qxplay {

// The file name the drawing library is loaded under, next to the engine.
extern const char* const kIvsDrawerLibrary;

// Pen value record of DRAW_SetPen, passed by value.
struct DRAW_PEN_PARAM {
    float fValue1;
    float fValue2;
    float fValue3;
};

// The drawing library's entry points as the engine calls them.
typedef int (*PFN_DRAW_Startup)();
typedef int (*PFN_DRAW_Open)(int port);
typedef int (*PFN_DRAW_Close)(int port);
typedef int (*PFN_DRAW_InputJsonData)(int port, char* data, int length, int frameNumber);
typedef int (*PFN_DRAW_InputTrackData)(int port, int kind, char* data, int length, int frameSeq);
typedef int (*PFN_DRAW_InputTrackDataEx2)(int port, int kind, char* data, int length, int frameSeq);
typedef int (*PFN_DRAW_Draw)(int port, void* hDC, void* hWnd, int frameNumber);
typedef int (*PFN_DRAW_SetPen)(int port, int elementKind, unsigned int color, int style, DRAW_PEN_PARAM values);
typedef int (*PFN_DRAW_Clean)(int port, int kind);
typedef int (*PFN_DRAW_SetLifeCount)(int port, int kind, int count);

// The process-wide table of the drawing library's functions.
class CIvsDrawerSymbol {
public:
    // Made on first use; null when it cannot be allocated (the next call tries again).
    static CIvsDrawerSymbol* Instance();

    // Loads the named library from the engine's directory and starts it up.
    explicit CIvsDrawerSymbol(const char* libraryName = kIvsDrawerLibrary);
    CIvsDrawerSymbol(const CIvsDrawerSymbol&) = delete;
    CIvsDrawerSymbol& operator=(const CIvsDrawerSymbol&) = delete;

    int IsOK() const { return m_bOK; }

    int m_bOK = 0;
    PFN_DRAW_Startup DRAW_Startup = nullptr;
    PFN_DRAW_Open DRAW_Open = nullptr;
    PFN_DRAW_Close DRAW_Close = nullptr;
    PFN_DRAW_InputJsonData DRAW_InputJsonData = nullptr;
    PFN_DRAW_InputTrackData DRAW_InputTrackData = nullptr;
    PFN_DRAW_InputTrackDataEx2 DRAW_InputTrackDataEx2 = nullptr;
    PFN_DRAW_Draw DRAW_Draw = nullptr;
    PFN_DRAW_SetPen DRAW_SetPen = nullptr;
    PFN_DRAW_Clean DRAW_Clean = nullptr;
    PFN_DRAW_SetLifeCount DRAW_SetLifeCount = nullptr;

private:
    static CIvsDrawerSymbol* s_pInst;
};

// IVS data kinds handed to InputIVSInfo.
enum { IVS_KIND_JSON = 5, IVS_KIND_TRACK = 6, IVS_KIND_TRACK_EX2 = 7 };

// The per-port bridge to the drawing library. Open, Close and SetHWnd run on
// the port's API calls, InputIVSInfo on the thread that delivers stream data
// and DrawIvs on the render worker; library calls of one port are serialised
// so that a closing drawer is never used by the other threads.
class CIvsDrawer {
public:
    explicit CIvsDrawer(int nPort);
    ~CIvsDrawer();
    CIvsDrawer(const CIvsDrawer&) = delete;
    CIvsDrawer& operator=(const CIvsDrawer&) = delete;

    int Open();
    void Close();
    int InputIVSInfo(char* pData, int nKind, int nLen, int nFrameSeq, void* pReserved);
    int DrawIvs(void* hDC);
    void SetHWnd(void* hWnd) { m_hWnd = hWnd; }
    bool IsOpen() const { return m_bOpen != 0; }

private:
    std::atomic<void*> m_hWnd{nullptr};
    int m_nPort;
    std::atomic<int> m_bOpen{0};
    CIvsDrawerSymbol* m_pSymbol = nullptr;  // the library table, set by the first successful Open
    // Never held while the engine is asked for frame numbers: the render
    // worker calls DrawIvs with the play method's queue lock held.
    std::mutex m_libraryLock;
};

}  // namespace qxplay
