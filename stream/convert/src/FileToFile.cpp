/*
 * Converts one file into another file or into a data procedure on a worker thread. An open call
 * prepares source and target, startTransform launches the thread, and the thread reads blocks into
 * the conversion until the source ends. The progress value is shared between the threads and
 * doubles as a state: 100 means the conversion has been ended, so whichever of threadProc and
 * close gets there first writes the trailer.
 */
#include "ConvertorData.h"
#include "FileTarget.h"

#include "Infra/File.h"
#include "Infra/Thread.h"

#include <atomic>
#include <cstdlib>
#include <vector>

namespace Velkor {
namespace StreamConvertor {

namespace {

const long long kReadSize = 10240;
const int kIdleWaitMs = 20;

// Reads the source on its own thread into the conversion; after the end of
// the source it waits until it is stopped.
class CFileToFile : public TFileTargetComponent<IFileToFile>, private Infra::CThread {
public:
    CFileToFile(const char* sourceName, const char* targetName)
        : TFileTargetComponent(sourceName, targetName), Infra::CThread("FileToFileThread", priorDefault)
    {
    }

    // Stops the thread while m_source and m_target still exist, since threadProc uses both.
    ~CFileToFile() override { destroyThread(); }

    bool open(const char* sourcePath, const char* targetPath) override
    {
        return OpenSource(sourcePath) && targetPath && m_target.OpenFile(targetPath);
    }

    bool open(const char* sourcePath, ConvertorDataProc proc) override
    {
        return !proc.empty() && OpenSource(sourcePath) && m_target.OpenProc(proc);
    }

    bool startTransform(ConvertorExceptionProc proc) override
    {
        // The procedure is attached to the open conversion's handle, so open comes first; an empty
        // one leaves the setting alone.
        if (!proc.empty())
            m_target.SetExceptionProc(proc);
        return createThread();
    }

    bool getProcess(unsigned int& percent) override
    {
        percent = m_progress.load();
        return true;
    }

    bool close() override
    {
        if (!m_target.IsOpen())
            return false;
        // The thread has to be gone before End and Close, or it could still be feeding the handle.
        destroyThread();
        if (m_progress.load() != 100) {
            m_target.End();
            m_progress = 100;
        }
        m_target.Close();
        m_source.close();
        return true;
    }

private:
    bool OpenSource(const char* path)
    {
        if (!path)
            return false;
        if (m_source.isOpen())
            m_source.close();
        if (!m_source.open(path, 0x80))
            return false;
        m_length = m_source.getLength();
        // Anything below 100 marks the trailer as still owed for this source.
        m_progress = 0;
        return true;
    }

    void threadProc() override
    {
        if (!m_target.IsOpen())
            return;
        std::vector<unsigned char> buffer(kReadSize);
        while (looping() && m_source.isOpen()) {
            const long long read = m_source.read(buffer.data(), kReadSize);
            if (read > 0) {
                m_target.Input(buffer.data(), static_cast<unsigned int>(read));
                const long long done = m_length > 0 ? m_source.getPosition() * 100 / m_length : 0;
                // Held at 99 because 100 is reserved for "ended". With a source of 25600 bytes the
                // blocks give 40, 80 and then 99 instead of 100.
                m_progress = static_cast<unsigned>(done >= 100 ? 99 : done);
            } else if (m_progress.load() != 100) {
                // A read of 0 or less brings the conversion to its end, once.
                m_target.End();
                m_progress = 100;
            } else {
                sleep(kIdleWaitMs); // the source is done: wait to be stopped instead of spinning
            }
        }
    }

    Infra::CLfsFile m_source;
    long long m_length = 0;
    std::atomic<unsigned> m_progress{0};
};

} // namespace

void RegisterFileToFileFactory()
{
    RegisterLocalFactory<IFileToFile, CFileToFile>();
}

} // namespace StreamConvertor
} // namespace Velkor
