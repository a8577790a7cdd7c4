#include "FileObjects.h"

#include "SPConvert.h"
#include "SPSystem.h"

#include "Infra/File.h"

#include <cstring>
#include <sys/stat.h>
#include <map>

namespace Velkor {
namespace StreamParser {

namespace {

CSPMutex& RefCountLock()
{
    static CSPMutex* lock = new CSPMutex(); // lives until exit: file objects may be freed late
    return *lock;
}

// Callers hold RefCountLock() for as long as they use the map or an iterator into it. Like the
// lock, it is never destroyed, so a file object released during exit still finds its count.
std::map<IFileManipulate*, int>& RefCounts()
{
    static auto* counts = new std::map<IFileManipulate*, int>();
    return *counts;
}

} // namespace

// The count is keyed by the object's address, so separate smart pointers made from the same raw
// pointer share it. operator[] starts a new entry at 0, which makes the first reference 1.
void CRefCountHelper::addRef(IFileManipulate* object)
{
    CSPAutoMutexLock guard(RefCountLock());
    ++RefCounts()[object];
}

// With two holders the count goes from 2 to 1 and the object stays; the next release reaches 0,
// drops the entry and deletes the object. An object without an entry is left alone.
void CRefCountHelper::releaseRef(IFileManipulate* object)
{
    IFileManipulate* doomed = nullptr;
    {
        CSPAutoMutexLock guard(RefCountLock());
        auto it = RefCounts().find(object);
        if (it == RefCounts().end())
            return;
        if (--it->second <= 0) {
            RefCounts().erase(it);
            doomed = object;
        }
    }
    // Deleted after the guard is gone: a file's destructor closes handles and may unload a
    // library, and other threads' reference counting need not wait for that.
    delete doomed;
}

// ---- local files ----

struct CSPFile::Impl {
    Infra::CLfsFile file;
};

CSPFile::CSPFile() : m_file(new Impl) {}

// Defined here because unique_ptr can destroy Impl only where its type is complete; the header
// merely declares it.
CSPFile::~CSPFile()
{
    CloseFile();
}

// Reopening is allowed: the file held so far is closed first, so a failed open leaves the object
// closed and not on its old file.
bool CSPFile::OpenFile(const char* path, OPEN_MODE mode)
{
    using Infra::CFileCommon;
    // Indexed by OPEN_MODE, so the rows must keep the order of the enum; only the two create modes
    // carry flagCreate.
    static const unsigned int flags[] = {
        CFileCommon::accessRead | CFileCommon::flagCloseOnExec,
        CFileCommon::accessWrite | CFileCommon::flagCloseOnExec,
        CFileCommon::accessReadWrite | CFileCommon::flagCloseOnExec,
        CFileCommon::accessReadWrite | CFileCommon::flagCreate | CFileCommon::flagCloseOnExec,
        CFileCommon::accessWrite | CFileCommon::flagCreate | CFileCommon::flagCloseOnExec,
    };
    m_path = path ? path : "";
    CSPAutoMutexLock guard(m_mutex);
    if (m_file->file.isOpen())
        m_file->file.close();
    // The cast turns a negative mode into a huge value, so one comparison keeps the index inside
    // the table at both ends.
    if (!path || static_cast<unsigned>(mode) > OPEN_WRITE_CREATE)
        return false;
    // A FIFO or a device blocks the open or reads for ever: only regular
    // files are read (asked of the file system that claims the path).
    Infra::FileInfo info;
    if (mode == OPEN_READ && (!CFileCommon::stat(path, info) || !S_ISREG(info.attrib)))
        return false;
    m_file->file.open(path, flags[mode]);
    return m_file->file.isOpen();
}

// Holds this object's lock throughout, so the descriptor cannot be closed or replaced while it is
// opened again. The copy needs no lock, as nobody else knows it yet; unique_ptr frees it on
// failure, and on success the smart pointer takes it over with a count of 1.
CSPSmartPtr<IFileManipulate> CSPFile::Duplicate()
{
    CSPAutoMutexLock guard(m_mutex);
    std::unique_ptr<CSPFile> copy(new CSPFile());
    if (!copy->m_file->file.openSame(m_file->file, m_path.c_str()))
        return CSPSmartPtr<IFileManipulate>();
    copy->m_path = m_path;
    return CSPSmartPtr<IFileManipulate>(copy.release());
}

// Forgets the path too, so GetFileName() is empty afterwards. False means that nothing was open.
bool CSPFile::CloseFile()
{
    m_path.clear();
    CSPAutoMutexLock guard(m_mutex);
    if (!m_file->file.isOpen())
        return false;
    m_file->file.close();
    return true;
}

bool CSPFile::IsOpen()
{
    CSPAutoMutexLock guard(m_mutex);
    return m_file->file.isOpen();
}

long long CSPFile::WriteFile(const char* data, long long length)
{
    CSPAutoMutexLock guard(m_mutex);
    if (!m_file->file.isOpen() || !data || length <= 0)
        return 0;
    const long long written = m_file->file.write(data, length);
    return written < 0 ? 0 : written;
}

// A result of 0 stands for the end of the file, a closed file, bad arguments or a read error
// alike; read loops simply stop on it.
long long CSPFile::ReadFile(void* buffer, long long length)
{
    CSPAutoMutexLock guard(m_mutex);
    if (!m_file->file.isOpen() || !buffer || length <= 0)
        return 0;
    const long long got = m_file->file.read(buffer, length);
    return got < 0 ? 0 : got;
}

long long CSPFile::ReadFileAt(long long offset, void* buffer, long long length)
{
    CSPAutoMutexLock guard(m_mutex);
    if (!m_file->file.isOpen() || !buffer || length <= 0 || offset < 0)
        return 0;
    const long long got = m_file->file.readAt(offset, buffer, length);
    return got < 0 ? 0 : got;
}

// A closed local file reports 0, an unusable adapter file -1 and the null object 1, so test
// success with IsOpen(), not with the size.
long long CSPFile::GetSize()
{
    CSPAutoMutexLock guard(m_mutex);
    return m_file->file.isOpen() ? m_file->file.getLength() : 0;
}

bool CSPFile::SetPos(long long position, MOVE_MODE from)
{
    CSPAutoMutexLock guard(m_mutex);
    if (!m_file->file.isOpen())
        return false;
    switch (from) {
    case MOVE_BEGIN: m_file->file.seek(position, Infra::CFileCommon::begin); break;
    case MOVE_CURRENT: m_file->file.seek(position, Infra::CFileCommon::current); break;
    case MOVE_END: m_file->file.seek(position, Infra::CFileCommon::end); break;
    default: break;
    }
    return true;
}

// ---- storage adapter files ----

const char* CEFSFile::AdapterLibraryName()
{
    return "libstrovin_efs.so";
}

// Without the library or efsCreate, m_loaded stays false and the other methods refuse to work. Any
// other entry point that is absent stays null, and the methods check those they need before
// calling.
CEFSFile::CEFSFile(const __EFSConfig& config)
{
    m_library = CSPSystem::Load(AdapterLibraryName());
    if (!m_library)
        return;
    auto bind = [this](const char* name) { return CSPSystem::GetProcAddress(m_library, name); };
    m_create = reinterpret_cast<EfsCreate>(bind("efsCreate"));
    m_close = reinterpret_cast<EfsClose>(bind("efsClose"));
    m_openFile = reinterpret_cast<EfsOpenFile>(bind("efsOpenFile"));
    m_read = reinterpret_cast<EfsRead>(bind("efsRead"));
    m_seek = reinterpret_cast<EfsSeek>(bind("efsSeek"));
    m_tell = reinterpret_cast<EfsTell>(bind("efsTell"));
    m_closeFile = reinterpret_cast<EfsCloseFile>(bind("efsCloseFile"));
    m_isStoreValid = reinterpret_cast<IsHandleValid>(bind("isEFSHandleValid"));
    m_isFileValid = reinterpret_cast<IsHandleValid>(bind("isEFSFileHandleValid"));
    m_getLastError = reinterpret_cast<EfsGetLastError>(bind("efsGetLastError"));
    m_getErrorMsg = reinterpret_cast<EfsGetErrorMsg>(bind("efsGetErrorMsg"));
    if (!m_create)
        return;
    m_store = m_create(&config);
    m_loaded = true;
}

// The order matters: the file is closed before its store, and the library goes last because the
// close functions live in it.
CEFSFile::~CEFSFile()
{
    CloseFile();
    if (m_loaded && m_close && m_store && m_isStoreValid && m_isStoreValid(m_store) == 1)
        m_close(m_store);
    if (m_library)
        CSPSystem::FreeLibrary(m_library);
}

bool CEFSFile::OpenFile(const char* path, OPEN_MODE mode)
{
    CSPAutoMutexLock guard(m_mutex);
    if (!m_loaded || !m_openFile || !m_isFileValid || !m_isStoreValid || !path || mode != OPEN_READ ||
        m_isStoreValid(m_store) != 1)
        return false;
    if (FileValid() && m_closeFile)
        m_closeFile(m_file);
    // Cleared before the address is parsed, so that a bad address leaves no closed handle behind.
    m_file = nullptr;
    m_path = path;
    URLInfo info;
    if (!CSPConvert::ParseUrl(path, info))
        return false;
    // The store gets only the path part of the address, while m_path keeps the whole address,
    // which openSameFile needs to open the file again.
    m_file = m_openFile(m_store, info.path.c_str(), 1);
    return FileValid();
}

bool CEFSFile::CloseFile()
{
    CSPAutoMutexLock guard(m_mutex);
    if (!m_loaded)
        return false;
    if (!m_closeFile)
        return true;
    if (FileValid())
        m_closeFile(m_file);
    m_file = nullptr;
    return true;
}

// Asks the adapter whether the handle is still valid, so a file can turn out closed without a call
// to CloseFile().
bool CEFSFile::IsOpen()
{
    CSPAutoMutexLock guard(m_mutex);
    return m_loaded && FileValid();
}

// Repeats the adapter's read until the request is filled, the end is reached or an error comes.
// Bytes read before an error are still returned.
long long CEFSFile::ReadFile(void* buffer, long long length)
{
    CSPAutoMutexLock guard(m_mutex);
    if (!m_loaded || !m_read || !FileValid() || !buffer || length <= 0)
        return 0;
    long long done = 0;
    unsigned char* out = static_cast<unsigned char*>(buffer);
    while (done < length) {
        const long long want = length - done;
        // The adapter takes an int length, so one call asks for at most 1 GiB: a request of 2.5
        // GiB takes at least three calls.
        const int got = m_read(m_file, out + done, want > 0x40000000 ? 0x40000000 : static_cast<int>(want));
        // 0 is the end: asking again at the end of a file would never stop.
        if (got == 0)
            break;
        if (got < 0) {
            // After -1 the handle is given up, so IsOpen() turns false and later reads return 0;
            // other negative results keep it.
            if (got == -1 && m_closeFile) {
                m_closeFile(m_file);
                m_file = nullptr;
            }
            break;
        }
        done += got;
    }
    return done;
}

// Measures by seeking to the end and then back to where the reader stood, so a sequential read
// goes on undisturbed. The result is kept, and later calls answer without moving the position.
long long CEFSFile::GetSize()
{
    CSPAutoMutexLock guard(m_mutex);
    if (!m_loaded)
        return -1;
    if (m_size >= 0)
        return m_size;
    if (!m_seek || !m_tell || !FileValid())
        return -1;
    const long long here = m_tell(m_file);
    m_seek(m_file, 0, MOVE_END);
    m_size = m_tell(m_file);
    m_seek(m_file, here, MOVE_BEGIN);
    return m_size;
}

bool CEFSFile::SetPos(long long position, MOVE_MODE from)
{
    CSPAutoMutexLock guard(m_mutex);
    if (!m_loaded || !m_seek || !FileValid())
        return false;
    // The MOVE_MODE value is handed over as the adapter's own origin code, so the enum's numbers
    // must not change.
    return m_seek(m_file, position, from) == 1;
}

// ---- factory ----

CSPSmartPtr<IFileManipulate> CFileFactory::createFileManipObj(const char* path, OPEN_MODE mode)
{
    // The length compared is sizeof(scheme) - 1, which is 6, leaving out the terminating zero so
    // that longer addresses match.
    static const char scheme[] = "efs://";
    if (!path)
        return CSPSmartPtr<IFileManipulate>(new CNullFileManip());
    if (std::strncmp(path, scheme, sizeof(scheme) - 1) != 0) {
        CSPSmartPtr<IFileManipulate> file(new CSPFile());
        if (file->OpenFile(path, mode))
            return file;
        return CSPSmartPtr<IFileManipulate>(new CNullFileManip());
    }
    URLInfo info;
    if (mode != OPEN_READ || !CSPConvert::ParseUrl(path, info))
        return CSPSmartPtr<IFileManipulate>(new CNullFileManip());
    // The config only borrows the strings of `info`, which must therefore outlive the constructor
    // call that passes them to efsCreate. Zeroing first also clears the reserved fields.
    __EFSConfig config;
    std::memset(&config, 0, sizeof(config));
    config.host = info.host.c_str();
    config.port = info.port;
    config.user = info.user.c_str();
    config.password = info.password.c_str();
    CSPSmartPtr<IFileManipulate> file(new CEFSFile(config));
    if (file->OpenFile(path, mode))
        return file;
    return CSPSmartPtr<IFileManipulate>(new CNullFileManip());
}

// Never returns an empty pointer. A null object counts as not open, so asking for a second reader
// of one gives another null object.
CSPSmartPtr<IFileManipulate> CFileFactory::openSameFile(const CSPSmartPtr<IFileManipulate>& file)
{
    if (!file || !file->IsOpen())
        return CSPSmartPtr<IFileManipulate>(new CNullFileManip());
    if (CSPFile* local = dynamic_cast<CSPFile*>(file.get())) {
        CSPSmartPtr<IFileManipulate> same = local->Duplicate();
        return same ? same : CSPSmartPtr<IFileManipulate>(new CNullFileManip());
    }
    // The storage adapter has no handle to share: its file is opened again
    // by its address (a store names a recording for good).
    if (dynamic_cast<CEFSFile*>(file.get()))
        return createFileManipObj(file->GetFileName().c_str(), OPEN_READ);
    return CSPSmartPtr<IFileManipulate>(new CNullFileManip());
}

} // namespace StreamParser
} // namespace Velkor
