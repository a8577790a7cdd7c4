// The video-algorithm host: slot bookkeeping under one recursive lock and the
// two output buffers the chain alternates between.
#include <new>

#include "Logger.h"
#include "algorithm/FisheyeProc.h"
#include "algorithm/OptionalAlgorithms.h"
#include "algorithm/SplitProc.h"
#include "algorithm/VideoAlgorithm.h"

namespace qxplay {

namespace {

// Plain char is signed on some platforms and unsigned on others. The cast makes a byte such as 200
// read as -56 on both, so it is refused before it can index the slots.
bool ValidSlot(char type)
{
    return static_cast<signed char>(type) >= 0 && type < ALGORITHM_SLOT_COUNT;
}

}  // namespace

// The empty braces zero both arrays; the null tests on slots and the delete[] of buffers never
// allocated depend on that.
CVideoAlgorithmProc::CVideoAlgorithmProc() : m_algorithms{}, m_buffers{} {}

CVideoAlgorithmProc::~CVideoAlgorithmProc()
{
    CSFAutoMutexLock lock(m_mutex);
    for (char type = 0; type < ALGORITHM_SLOT_COUNT; ++type) ReleaseObj(type);
    for (_Algorithm_Buffer& buffer : m_buffers) delete[] buffer.data;
}

// Leaves the slot null when the type has no case here or memory runs out; Start then answers -1.
void CVideoAlgorithmProc::CreateObj(char type)
{
    IVideoAlgorithm*& slot = m_algorithms[static_cast<int>(type)];
    switch (type) {
    case ALGORITHM_DEHAZE: slot = new (std::nothrow) CDeHazeProc; break;
    case ALGORITHM_EDGE_ENHANCE: slot = new (std::nothrow) CEdgeEnhanceProc; break;
    case ALGORITHM_IVSE: slot = new (std::nothrow) CIVSEProc; break;
    case ALGORITHM_STABLE: slot = new (std::nothrow) CStableProc; break;
    case ALGORITHM_FISHEYE: slot = new (std::nothrow) CFisheyeProc; break;
    case ALGORITHM_SPLIT: slot = new (std::nothrow) CSplitProc; break;
    default: break;
    }
}

// Stops before deleting so that the algorithm can give back its library handle. Exceptions end
// here because the destructor calls this, and one escaping from there would terminate the process.
void CVideoAlgorithmProc::ReleaseObj(char type)
{
    IVideoAlgorithm*& slot = m_algorithms[static_cast<int>(type)];
    if (slot == nullptr) return;
    try {
        slot->Stop();
        delete slot;
    } catch (...) {
        QXPLAY_LOG(2, "CVideoAlgorithmProc::~CVideoAlgorithmProc Occur Exception!");
    }
    slot = nullptr;
}

int CVideoAlgorithmProc::IsStart(char type)
{
    if (!ValidSlot(type)) return 0;
    CSFAutoMutexLock lock(m_mutex);
    IVideoAlgorithm* algorithm = m_algorithms[static_cast<int>(type)];
    return algorithm ? algorithm->IsStart() : 0;
}

// Creates the object on first use and keeps it even if its own start fails. The result is passed
// on as it is, and its meaning depends on the slot: CSplitProc answers 1 for success, CStableProc
// 0.
int CVideoAlgorithmProc::Start(char type, void* wParam, void* lParam)
{
    if (!ValidSlot(type)) return -1;
    CSFAutoMutexLock lock(m_mutex);
    if (m_algorithms[static_cast<int>(type)] == nullptr) CreateObj(type);
    IVideoAlgorithm* algorithm = m_algorithms[static_cast<int>(type)];
    return algorithm ? algorithm->Start(wParam, lParam) : -1;
}

// The lock is held for the whole picture, so a Stop from another thread cannot delete the
// algorithm while it works.
int CVideoAlgorithmProc::Process(char type, DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (!ValidSlot(type)) return -1;
    CSFAutoMutexLock lock(m_mutex);
    IVideoAlgorithm* algorithm = m_algorithms[static_cast<int>(type)];
    return algorithm ? algorithm->Process(in, out) : -1;
}

// Destroys the object as well, and its parameters with it: SetParams answers -1 until the next
// Start, after which they must be set again.
int CVideoAlgorithmProc::Stop(char type)
{
    if (!ValidSlot(type)) return -1;
    CSFAutoMutexLock lock(m_mutex);
    IVideoAlgorithm*& slot = m_algorithms[static_cast<int>(type)];
    if (slot == nullptr) return -1;
    const int result = slot->Stop();
    delete slot;
    slot = nullptr;
    return result;
}

int CVideoAlgorithmProc::SetParams(char type, int param, void* wParam, void* lParam)
{
    if (!ValidSlot(type)) return -1;
    CSFAutoMutexLock lock(m_mutex);
    IVideoAlgorithm* algorithm = m_algorithms[static_cast<int>(type)];
    return algorithm ? algorithm->SetParams(param, wParam, lParam) : -1;
}

// Individual results are dropped, since an algorithm that is present but not started may answer -1
// without that being an error.
int CVideoAlgorithmProc::Reset(int width, int height, int stride)
{
    CSFAutoMutexLock lock(m_mutex);
    for (IVideoAlgorithm* algorithm : m_algorithms)
        if (algorithm) algorithm->Reset(width, height, stride);
    return 0;
}

// Points the planes of pic at a buffer other than the one it now uses, so a step can read its
// input while writing its output. Size and strides stay as the caller set them.
int CVideoAlgorithmProc::GetFreeBuffer(DEC_OUTPUT_PARAM* pic)
{
    if (pic == nullptr) return -1;
    const int width = pic->nWidthY, height = pic->nHeightY, stride = pic->nStrideY;
    if (width < 0 || height < 0 || stride < 0) return -1;
    // A picture from elsewhere gets buffer 0, one already in buffer 0 gets buffer 1, and one in
    // buffer 1 gets buffer 0 again.
    _Algorithm_Buffer* buffer = &m_buffers[0];
    if (buffer->data != nullptr && buffer->data == pic->pY) {
        buffer = &m_buffers[1];
        if (buffer->data == pic->pY) return -1;
    }
    // Three planes of S x H hold any 4:2:0 output of up to twice the luma
    // samples; a grown stride at the same size needs more than was allocated.
    const int64_t needed = int64_t(3) * stride * height;
    // At 1920 x 1080 a stride of 1920 needs 6220800 bytes; growing it to 2048 needs 6635520 and
    // reallocates, while going back reuses the larger block. After a failed allocation bytes is 0,
    // so the next call tries again.
    if (buffer->width != width || buffer->height != height || buffer->bytes < needed) {
        delete[] buffer->data;
        buffer->data = needed > 0 ? new (std::nothrow) uint8_t[needed] : nullptr;
        buffer->bytes = buffer->data ? needed : 0;
        buffer->width = width;
        buffer->height = height;
    }
    if (buffer->data == nullptr) return -1;
    const int64_t lumaBytes = int64_t(stride) * height;
    pic->pY = buffer->data;
    pic->pU = buffer->data + lumaBytes;
    // U takes a quarter of the luma size, which assumes a chroma stride of half the luma stride:
    // 2073600 luma bytes put V at 2592000.
    pic->pV = buffer->data + lumaBytes * 5 / 4;
    return 0;
}

}  // namespace qxplay
