#include "play/IvsDrawer.h"

#include <new>

#include "Logger.h"
#include "SFPlatform.h"
#include "play/PlayApi.h"
#include "play/QueryTypes.h"

namespace qxplay {

const char* const kIvsDrawerLibrary = "libqxivsdraw.so";

CIvsDrawerSymbol* CIvsDrawerSymbol::s_pInst = nullptr;

namespace {
std::mutex g_instanceLock;

enum { PEN_ELEMENT_FIRST = 1, PEN_ELEMENT_LAST = 3 };
}  // namespace

CIvsDrawerSymbol* CIvsDrawerSymbol::Instance()
{
    // Two ports opening at once must not load and start the library twice.
    std::lock_guard<std::mutex> guard(g_instanceLock);
    if (s_pInst == nullptr) s_pInst = new (std::nothrow) CIvsDrawerSymbol;
    return s_pInst;
}

CIvsDrawerSymbol::CIvsDrawerSymbol(const char* libraryName)
{
    void* library = CLoadDependLibrary::Load(libraryName);
    if (library == nullptr) {
        QXPLAY_LOG(2, "Load IvsDrawer library fail");
        return;
    }
    // Every entry is tried, so that none is left half-bound by an early stop.
    bool found = CSFSystem::BindProc(library, "DRAW_Startup", DRAW_Startup);
    found = CSFSystem::BindProc(library, "DRAW_Open", DRAW_Open) && found;
    found = CSFSystem::BindProc(library, "DRAW_Close", DRAW_Close) && found;
    found = CSFSystem::BindProc(library, "DRAW_InputJsonData", DRAW_InputJsonData) && found;
    found = CSFSystem::BindProc(library, "DRAW_InputTrackData", DRAW_InputTrackData) && found;
    found = CSFSystem::BindProc(library, "DRAW_InputTrackDataEx2", DRAW_InputTrackDataEx2) && found;
    found = CSFSystem::BindProc(library, "DRAW_Draw", DRAW_Draw) && found;
    found = CSFSystem::BindProc(library, "DRAW_SetPen", DRAW_SetPen) && found;
    found = CSFSystem::BindProc(library, "DRAW_Clean", DRAW_Clean) && found;
    found = CSFSystem::BindProc(library, "DRAW_SetLifeCount", DRAW_SetLifeCount) && found;
    if (!found) {
        QXPLAY_LOG(2, "Load symbol fail");
        return;
    }
    if (DRAW_Startup() == 0)
        m_bOK = 1;
    else
        QXPLAY_LOG(2, "IVSDrawer startup failed");
}

CIvsDrawer::CIvsDrawer(int nPort) : m_nPort(nPort) {}

// A port closed without being stopped still hands its drawing context back.
CIvsDrawer::~CIvsDrawer() { Close(); }

int CIvsDrawer::Open()
{
    CIvsDrawerSymbol* table = CIvsDrawerSymbol::Instance();
    if (table == nullptr || !table->IsOK()) return 0;
    std::lock_guard<std::mutex> guard(m_libraryLock);
    // Opening again would leave the first context behind with no Close.
    if (m_bOpen) return 1;
    m_pSymbol = table;
    if (table->DRAW_Open(m_nPort) == 0) {
        QXPLAY_LOG(2, "IVSDrawer open failed");
        return 0;
    }
    for (int kind = PEN_ELEMENT_FIRST; kind <= PEN_ELEMENT_LAST; ++kind)
        table->DRAW_SetPen(m_nPort, kind, 0xFFFFFFFFu, 0, DRAW_PEN_PARAM{0.0f, 0.0f, 0.0f});
    m_bOpen = 1;
    QXPLAY_LOG(5, "IVSDrawer open success. %d", m_nPort);
    return 1;
}

void CIvsDrawer::Close()
{
    std::lock_guard<std::mutex> guard(m_libraryLock);
    if (!m_bOpen) return;
    m_pSymbol->DRAW_Clean(m_nPort, 0);
    m_pSymbol->DRAW_Close(m_nPort);
    m_bOpen = 0;
    QXPLAY_LOG(5, "IVSDrawer close success %d", m_nPort);
}

int CIvsDrawer::InputIVSInfo(char* pData, int nKind, int nLen, int nFrameSeq, void*)
{
    if (!m_bOpen) return 0;
    switch (nKind) {
    case IVS_KIND_TRACK_EX2: {
        std::lock_guard<std::mutex> guard(m_libraryLock);
        if (!m_bOpen) return 0;
        m_pSymbol->DRAW_InputTrackDataEx2(m_nPort, IVS_KIND_TRACK_EX2, pData, nLen, nFrameSeq);
        QXPLAY_LOG(5, "IVsDrawer input trackex2 data");
        return 1;
    }
    case IVS_KIND_TRACK: {
        std::lock_guard<std::mutex> guard(m_libraryLock);
        if (!m_bOpen) return 0;
        m_pSymbol->DRAW_InputTrackData(m_nPort, 0, pData, nLen, nFrameSeq);
        QXPLAY_LOG(5, "IVSDraser input trackdata");
        return 1;
    }
    case IVS_KIND_JSON: {
        int frameNumber = 0;
        if (!PLAY_QueryInfo(m_nPort, QUERY_RENDER_NUM, reinterpret_cast<char*>(&frameNumber), sizeof frameNumber,
                            nullptr)) {
            QXPLAY_LOG(2, "PLAY_QueryInfo failed");
            return 0;
        }
        std::lock_guard<std::mutex> guard(m_libraryLock);
        if (!m_bOpen) return 0;
        const int result = m_pSymbol->DRAW_InputJsonData(m_nPort, pData, nLen, frameNumber);
        QXPLAY_LOG(5, "IVSDrawer input json data.result=%d, framenum=%d", result, frameNumber);
        return 1;
    }
    default:
        QXPLAY_LOG(2, "IVS info not support %d", nKind);
        return 1;
    }
}

int CIvsDrawer::DrawIvs(void* hDC)
{
    if (!m_bOpen) return 0;
    int frameNumber = 0;
    if (!PLAY_QueryInfo(m_nPort, QUERY_CUR_RENDER_NUM, reinterpret_cast<char*>(&frameNumber), sizeof frameNumber,
                        nullptr)) {
        QXPLAY_LOG(2, "PLAY_QueryInfo failed");
        return 1;
    }
    int frameRate = 0, answerLength = 0;
    PLAY_QueryInfo(m_nPort, QUERY_FILE_RATE, reinterpret_cast<char*>(&frameRate), sizeof frameRate, &answerLength);
    std::lock_guard<std::mutex> guard(m_libraryLock);
    if (!m_bOpen) return 0;
    if (answerLength == static_cast<int>(sizeof frameRate)) m_pSymbol->DRAW_SetLifeCount(m_nPort, 2, 3 * frameRate);
    void* hWnd = m_hWnd;
    const int result = m_pSymbol->DRAW_Draw(m_nPort, hDC, hWnd, frameNumber);
    QXPLAY_LOG(5, "IVSDrawer DRAW_Draw. result=%d, HDC=%p, HWND=%p, framenum=%d", result, hDC, hWnd, frameNumber);
    return 1;
}

}  // namespace qxplay
