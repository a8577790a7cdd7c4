#pragma once
// Base of the file readers: feeds the file in 1 MiB chunks through a stream
// parser of the file's format, indexes every delivered frame, and reads
// single frames back by their index entry.

#include "FileManipulate.h"
#include "FileReadWindow.h"
#include "IndexList.h"
#include "LogicData.h"
#include "ParserInterfaces.h"
#include "SPBuffers.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Velkor {
namespace StreamParser {

class IFileAnalzyer {
public:
    virtual ~IFileAnalzyer() = default;
    // Sets up what a whole-file scan of `file` reads through, ahead of it:
    // the analyzer calls it on the opening thread while the scan's own
    // thread starts, and ParseFile goes on from there (or does it itself).
    virtual void OpenForScan(CSPSmartPtr<IFileManipulate>& /*file*/) {}
    virtual int ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback) = 0;
    virtual int ParseSlice(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback, long long start,
                           long long length) = 0;
    virtual int GetProcess(int* percent) = 0;
    virtual int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) = 0;
    virtual int StopParse() = 0;
    virtual int GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) = 0;
    virtual int GetIndexCount(int flags, int* count) = 0;
    virtual int GetAllIndex(int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity, int* count) = 0;
    virtual int SetExtInfo(unsigned int /*kind*/, unsigned char* /*data*/, int /*length*/) { return 0; }
    // A key given while the scan may run: it reaches the frames read back.
    virtual int SetReadBackKey(unsigned int /*kind*/, unsigned char* /*data*/, int /*length*/) { return 0; }
    // Whether the index entries take something from the frame data read
    // during the scan (a field typed from it), so that an index built
    // without it would differ.
    virtual bool EntriesNeedFrameData() const { return false; }
};

class CFileParseBase : public IFileAnalzyer, public IFrameCallBack {
public:
    // Takes ownership of the stream parser of the file's format.
    explicit CFileParseBase(IStreamAnalzyer* parser);
    ~CFileParseBase() override;

    int ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback) override;
    int ParseSlice(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback, long long start,
                   long long length) override;
    int GetProcess(int* percent) override;
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    int StopParse() override;
    int GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    int GetIndexCount(int flags, int* count) override;
    int GetAllIndex(int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity, int* count) override;
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

    CIndexList& Index() { return m_index; }

    static const int kChunkSize = 1024 * 1024;

protected:
    IStreamAnalzyer* StreamParser() const { return m_parser.get(); }
    // The scan's file, read again at frames' offsets (the same file, not
    // what its name names by now): for readers that build frames their own way.
    CFileReadWindow& ReadBack() { return m_readBack; }
    void ParseFileInfo(const SP_FRAME_INFO& frame);
    // Indexes a delivered frame at the window's key positions and reports
    // it; readers whose frames carry other formats leave the file summary
    // out (withSummary false).
    int IndexFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, bool withSummary);
    // The same for a frame found at file offsets of its own.
    int IndexFrameAt(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, long long frameOffset, long long bodyOffset,
                     bool withSummary);

    // A reader that can index a whole file by stepping from the head of one
    // unit to the next (reading what lies between only where that is
    // cheaper) does so here, in place of the stream parser's pass over
    // every byte, and returns true; the scan's set-up, its progress and
    // summary stay the base's.
    virtual bool StepThroughFile(const CSPSmartPtr<IFileManipulate>& /*file*/) { return false; }

    // A reader that never writes into a frame it read back (nor has it
    // written, as frames are handed out to be read only) lets them lie in
    // the read window, saving a copy of each: they stay valid until the next
    // read-back, as copies do.
    void LetFramesLieInTheReadWindow() { m_framesInWindow = true; }

    // Readers that scan a file their own way keep these up to date, so that
    // GetProcess and StopParse serve them too.
    std::atomic<int> m_progress{0};
    std::atomic<bool> m_stop{false};

private:
    int Scan(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback, long long start, long long length,
             bool whole);

    CLogicData m_window;
    std::unique_ptr<IStreamAnalzyer> m_parser;
    IIndexCallBack* m_callback = nullptr;
    long long m_total = 0;
    long long m_read = 0;
    long long m_sliceStart = 0;
    long long m_sliceLength = 0;
    int m_keyFrameRate = 0;
    // Frames read back by index in index order follow each other in the
    // file: they are read through one window.
    CFileReadWindow m_readBack;
    bool m_framesInWindow = false;
    CLinkedBuffer m_frameCopies;
    CIndexList m_index;
    SP_FILE_INFO m_fileInfo;
    uint64_t m_durationMs = 0;
};

} // namespace StreamParser
} // namespace Velkor
