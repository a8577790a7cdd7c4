// Motion search over a recording: the file's index is walked on the file
// source's traverse thread, motion data frames feed the detector, and each
// event found is handed to the caller with the picture of the key frame at
// its start.
#include <cmath>
#include <cstring>
#include <new>

#include "play/PictureExport.h"
#include "play/PlayGraph.h"
#include "play/file/SFFile.h"

namespace qxplay {

namespace {
// The two subtypes play different parts in FeedMotionDetect: only the first creates the detector
// and hands it the search condition, while both supply data to it.
enum { MOTION_SUBTYPE = 129, MOTION_CONTINUED_SUBTYPE = 132, SF_FRAME_TYPE_DATA_ENTRY = 3 };
}

// The decoder and its reference pool are built once, on the first call that brings a function. A
// later call with null leaves them in place and only changes the registered callback and the
// picture format.
int CPlayGraph::SetFileInfoFrameCallback(void* function, int picFormat, void* user)
{
    m_nFileFramePicFormat = picFormat;
    if (!m_pFileFrameDecode && function != nullptr) {
        m_pFileFrameDecode.reset(new (std::nothrow) CVideoDecode);
        m_pFileFramePool.reset(new (std::nothrow) CRefFramePool);
        // A pool that can't be created takes the decoder down with it, so a decoder that exists
        // has a working pool behind it. The other methods rely on this and test only the decoder.
        if (!m_pFileFramePool || m_pFileFramePool->Create() != 1) {
            m_pFileFrameDecode.reset();
            m_pFileFramePool.reset();
        }
        // The decoder is given a plain pointer and does not own the pool; m_pFileFramePool keeps
        // it alive.
        if (m_pFileFrameDecode) m_pFileFrameDecode->SetInterface(static_cast<IGetRefFrame*>(m_pFileFramePool.get()));
    }
    return m_callBackManager.SetCallBack(CB_FILE_INFO_FRAME, function, user);
}

int CPlayGraph::StartFileFrameDetect(const __FILE_INFO_FRAME_SEARCH* search)
{
    if (search == nullptr) return 0;
    if (!m_pSearch) {
        // The condition is kept as a copy, in one object reused by later searches, so the caller's
        // struct is not needed once this returns.
        m_pSearch.reset(new (std::nothrow) __FILE_INFO_FRAME_SEARCH);
        if (!m_pSearch) return 0;
    }
    *m_pSearch = *search;
    return m_fileSource.StartIndexTraverse();
}

int CPlayGraph::StopFileFrameDetect()
{
    m_fileSource.StopIndexTraverse();
    return 1;
}

// Takes one index entry at a time. Nothing is fed until the callback has created the decoder, a
// search is stored and that search asks for at least one of the motion kinds.
void CPlayGraph::FeedMotionDetect(const __SF_AVINDEX_INFO& entry, bool last, bool video)
{
    if (!m_pFileFrameDecode || !m_pSearch || (m_pSearch->nSearchFlags & PLAY_MOTION_SEARCH_ANY) == 0) return;
    const __SF_FRAME_INFO& f = entry.stFrameInfo;
    const bool data = f.nFrameType == SF_FRAME_TYPE_DATA_ENTRY;
    // The detector appears only with the first entry of this subtype; continued data that comes
    // before it finds no detector and is dropped.
    if (data && f.nFrameSubType == MOTION_SUBTYPE && !m_pMotionDetect) {
        m_pMotionDetect.reset(new (std::nothrow) CMotionDetect);
    }
    // The condition is handed over again at each such entry, so a detector left from an earlier
    // search picks up the one stored last.
    if (data && f.nFrameSubType == MOTION_SUBTYPE && m_pMotionDetect) {
        m_pMotionDetect->SetFileFrameInfoCallback(this, nullptr);
        m_pMotionDetect->SetSearchCondition(m_pSearch.get());
    }
    if (data && (f.nFrameSubType == MOTION_SUBTYPE || f.nFrameSubType == MOTION_CONTINUED_SUBTYPE) &&
        m_pMotionDetect && f.pContent != nullptr)
        m_pMotionDetect->InputData(f.pContent, f.nFrameBodyLength);
    if (m_pMotionDetect && last) {
        // An event still open at the end of the walk needs an end time. A closing video entry
        // gives its own time; any other entry falls back on m_lastIndexTime.
        __DATETIME_INFO end = m_lastIndexTime;
        if (video) end = __DATETIME_INFO{f.nYear, f.nMonth, f.nDay, f.nHour, f.nMinute, f.nSecond, f.nMilliSecond};
        m_pMotionDetect->InputEnd(&end);
    }
}

// Returns 1 when an index entry was found but no picture could be made from it. It returns 0 after
// the callback has run, and also when there was nothing to look up.
int CPlayGraph::OnFileInfoFrame(__FILE_INFO_FRAME* event)
{
    if (!m_pFileFrameDecode || event == nullptr || event->pStartTime == nullptr) return 0;
    const __DATETIME_INFO& t = *event->pStartTime;
    const unsigned int seconds = CDateTime::ToSecond(static_cast<int>(t.nYear), static_cast<int>(t.nMonth),
                                                     static_cast<int>(t.nDay), static_cast<int>(t.nHour),
                                                     static_cast<int>(t.nMinute), static_cast<int>(t.nSecond));
    // The entry is copied before its header and content pointers are turned to local bytes, so the
    // queue's own entry stays as it was.
    const __SF_AVINDEX_INFO* found = m_fileSource.FrameQueue().GetIndexInfo(seconds);
    if (found == nullptr) return 0;
    __SF_AVINDEX_INFO entry = *found;
    // The key frame is read with a handle of its own, so neither the read nor
    // the walk loses its place. Without its bytes nothing is decoded.
    const unsigned int length = entry.stFrameInfo.nLength;
    // Testing the header first keeps the unsigned subtraction from wrapping. With a length of 100
    // and a header of 24, a body of up to 76 passes; a header of 120 is refused before 100 - 120
    // is worked out.
    if (entry.nHeaderLength > length || entry.stFrameInfo.nFrameBodyLength > length - entry.nHeaderLength ||
        m_fileSource.GetSourcePath() == nullptr)
        return 1;
    std::vector<unsigned char> bytes;
    try {
        // The extra byte keeps the vector non-empty even for a length of 0, so data() points at
        // real storage.
        bytes.resize(static_cast<size_t>(length) + 1);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    CSFFile file;
    if (!file.SFCreateFile(m_fileSource.GetSourcePath(), 0x80000000u, 1, 3, 128)) return 1;
    // A short read counts as a failure, and the file is closed before the result is looked at, so
    // both outcomes release the handle.
    const bool read = file.SeekFile(static_cast<unsigned long long>(entry.nFileOffset), 0) &&
                      file.ReadFile(bytes.data(), length) == length;
    file.CloseFile();
    if (!read) return 1;
    entry.stFrameInfo.pHeader = bytes.data();
    entry.stFrameInfo.pContent = bytes.data() + entry.nHeaderLength;

    DEC_INPUT_PARAM input;
    std::memset(&input, 0, sizeof input);
    input.pData = entry.stFrameInfo.pContent;
    input.nLen = static_cast<int32_t>(entry.stFrameInfo.nFrameBodyLength);
    input.nStreamMode = 1;
    input.nOutputFormat = 1;
    if (std::fabs(m_fSpeed - 1.0f) <= 0.000001f) input.nDecodeMode = static_cast<int32_t>(0x80000000u);
    DEC_OUTPUT_PARAM picture;
    std::memset(&picture, 0, sizeof picture);
    if (m_pFileFrameDecode->DecodeBegin(&entry.stFrameInfo, &input, &picture) < 0) return 1;
    int ret = m_pFileFrameDecode->Decode(&entry.stFrameInfo, &input, &picture);
    if (ret <= 0 || picture.nIsUseful != 1) {
        // A decoder that holds pictures back gives the key frame's when asked.
        std::memset(&picture, 0, sizeof picture);
        if (m_pFileFrameDecode->DecodeGetFrame(&picture, 0) < 0 || picture.nIsUseful != 1) {
            m_pFileFrameDecode->Close();
            return 1;
        }
    }
    CYuvConvert packer;
    __SF_IMAGE_TYPE type = SF_IMAGE_BMP32;
    int quality = 100;
    GetImageTypeAndQuality(m_nFileFramePicFormat, type, quality);
    CImageConvert encoder;
    bool encoded = packer.Convert(&picture) == 1;
    if (encoded) {
        // JPEG takes its planes in another layout, which depends on the chroma size of the decoded
        // picture; the other types take the packed data as it is.
        if (type == SF_IMAGE_JPEG) {
            std::vector<unsigned char> laid = ToJpegPlanarLayout(packer.GetData(), packer.GetWidth(),
                                                                 packer.GetHeight(), picture.nWidthU, picture.nHeightU);
            encoded = encoder.Convert(laid.data(), laid.size(), packer.GetWidth(), packer.GetHeight(), 3, type, quality);
        } else {
            encoded = encoder.Convert(packer.GetData(), static_cast<uint64_t>(packer.GetSize()), packer.GetWidth(),
                                      packer.GetHeight(), 3, type, quality);
        }
    }
    // Each event's picture comes from its own key frame: nothing carries over.
    m_pFileFrameDecode->Close();
    if (!encoded) return 1;
    __FILE_INFO_IMAGE image;
    std::memset(&image, 0, sizeof image);
    image.nPicFormat = m_nFileFramePicFormat;
    // The image borrows the encoder's buffer, and the encoder is local to this method, so a
    // receiver that wants the picture after the callback must copy it.
    image.pImageData = reinterpret_cast<unsigned char*>(encoder.GetImageBuffer());
    image.nImageSize = encoder.GetImageSize();
    m_callBackManager.OnFileInfoFrameCallback(&image, event);
    return 0;
}

}  // namespace qxplay
