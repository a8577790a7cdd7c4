#pragma once
// File reader of ISO base media files (MP4, MOV, 3GP): finds moov, indexes
// the first video and the first audio track from their sample tables, and
// reads frames back with their decoder configuration in front and NAL
// lengths turned into start codes.

#include "../FileParseBase.h"
#include "../FileReadWindow.h"
#include "../SPSync.h"
#include "../es/ESParser.h"
#include "MP4MoovBox.h"

#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

// Reads through a file object while keeping the position it reached.
class CFileParseContext {
public:
    explicit CFileParseContext(IFileManipulate* file) : m_file(file) {}
    long long Read(void* buffer, long long length);
    bool SeekTo(long long position);
    bool Skip(long long distance);
    long long Position() const { return m_position; }
    int ReadInt8();
    int ReadInt16();

private:
    IFileManipulate* m_file;
    long long m_position = 0;
};

class CMP4File : public CFileParseBase {
public:
    CMP4File();
    ~CMP4File() override;

    int ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback) override;
    int ParseSlice(CSPSmartPtr<IFileManipulate>&, IIndexCallBack*, long long, long long) override { return 0; }
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    int GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    int GetIndexCount(int flags, int* count) override;
    int GetAllIndex(int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity, int* count) override;

private:
    int LocateMoov(long long& moovStart);
    int ReadMoov(long long moovStart);
    int CallBackFrameList();
    // What one reader of frames reads through: samples are read through a
    // window (neighbouring samples, the common case in file order, cost no
    // read each) and handed out from there; a frame that differs from its
    // sample by more than a few bytes, or is larger than the window, is
    // built in the copy (sized once at the largest frame, so that reading a
    // frame never allocates). The pass and fetches have one each, so the
    // data handed to OnIndex is not overwritten by a fetch.
    struct FrameReads {
        explicit FrameReads(long long capacity) : window(capacity) {}
        CFileReadWindow window;
        std::vector<unsigned char> copy;
    };
    // Reads (or only measures) one frame; 0 or -1.
    int GetFramePointer(FILE_INDEX_INFO& info, bool readData, FrameReads& reads);
    // The frame where it lies in the window, the header patched over the
    // bytes in front of its sample and start codes over its NAL lengths (the
    // window puts the file's bytes back before its next read); null when it
    // must be built in the copy. Sets the frame's length.
    unsigned char* FrameInWindow(FILE_INDEX_INFO& info, const unsigned char* header, int headerLen,
                                 CFileReadWindow& window);
    // readsFrame: the frame itself is read next (through the window).
    int ProcessVideoHeader(const FILE_INDEX_INFO& info, const unsigned char*& header, bool readsFrame,
                           CFileReadWindow& window);
    int ProcessAudioHeader(const FILE_INDEX_INFO& info, const unsigned char*& header);
    bool EntryOf(uint32_t number, FILE_INDEX_INFO& info);
    static bool IsAccordWithFlags(const SP_FRAME_INFO& frame, int flags);

    CMoovBox m_moov;
    CSPMutex m_lock;
    CSPSmartPtr<IFileManipulate> m_frameFile;
    std::unique_ptr<CFileParseContext> m_context;
    long long m_fileSize = 0;
    IIndexCallBack* m_indexCallback = nullptr;
    uint32_t m_totalFrames = 0;
    // The pass reads through the scan's file, fetches through the frame file.
    // The pass's window is the smaller, so that indexing costs little more
    // memory than the fetches' window: where the index is asked for without
    // frame data it serves only the first frame, and a frame larger than it
    // is built in the copy.
    FrameReads m_pass{256 * 1024};
    // Once the index callback has asked for frame data (its answer to the
    // first frame), the pass reads every frame: through a window as large as
    // the fetches', whose refills move less of what they keep behind them
    // for samples of the other track that lag behind.
    FrameReads m_passWithData{CFileReadWindow::kDefaultCapacity};
    FrameReads m_fetch{CFileReadWindow::kDefaultCapacity};
    unsigned char m_adts[7] = {};
    bool m_readData = true;
    std::unique_ptr<CESParser> m_esParser;
};

} // namespace StreamParser
} // namespace Velkor
