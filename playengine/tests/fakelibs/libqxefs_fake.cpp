// A stand-in storage adapter for tests: serves the files below the directory
// named by QXEFS_FAKE_ROOT and records what the engine handed it. The records
// are laid out here on their own, so a test also checks the engine's layout.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// The texts are held by pointer and belong to the caller.
struct Connection {  // 32 bytes
    const char* host;
    int32_t port;
    int32_t unused;
    const char* user;
    const char* password;
};
// With 8-byte pointers the fields add up to 8 + 4 + 4 + 8 + 8 = 32; 4-byte pointers would give 20
// and stop the build here.
static_assert(sizeof(Connection) == 32, "connection record");

// The two marks differ and sit in the first field of their structs, so a service handle passed as
// a file handle, or the reverse, is found invalid.
const uint32_t kServiceMagic = 0x53455256, kFileMagic = 0x46494C45;

struct Service {
    uint32_t magic = kServiceMagic;
};
struct File {
    uint32_t magic = kFileMagic;
    FILE* stream = nullptr;
    // Kept per file, so two open files alternate their answers independently.
    bool answeredNotYet = false;
};

// One record for the whole library, without a lock. The counters run over all handles and nothing
// here resets them, so a test that follows another has to compare differences. An origin of -1
// means no seek yet.
struct Record {
    std::string host, user, password, file;
    int port = 0, mode = 0, reads = 0, notYetAnswers = 0, closes = 0, fileCloses = 0;
    long long lastSeekOffset = 0;
    int lastSeekOrigin = -1;
} g_record;
}  // namespace

extern "C" {

__attribute__((visibility("default"))) int efsGetLastError() { return 42; }

// Reads the mark through the pointer, so apart from null the handle must still point to live
// memory.
__attribute__((visibility("default"))) int isEFSHandleValid(void* service)
{
    return service && static_cast<Service*>(service)->magic == kServiceMagic;
}

__attribute__((visibility("default"))) int isEFSFileHandleValid(void* file)
{
    return file && static_cast<File*>(file)->magic == kFileMagic;
}

__attribute__((visibility("default"))) void* efsCreate(const Connection* c)
{
    // The texts are copied and need to last only for this call, but none of them may be null.
    g_record.host = c->host;
    g_record.port = c->port;
    g_record.user = c->user;
    g_record.password = c->password;
    // This user name lets a test provoke a failed connection; the record is already filled by
    // then.
    if (g_record.user == "refused") return nullptr;
    return new Service;
}

__attribute__((visibility("default"))) int efsClose(void* service)
{
    ++g_record.closes;
    delete static_cast<Service*>(service);
    return 1;
}

__attribute__((visibility("default"))) void* efsOpenFile(void*, const char* name, int mode)
{
    // Noted before anything can fail, so a test sees the name and mode of a refused open too.
    g_record.file = name;
    g_record.mode = mode;
    // Looked up at each open, so a test may change the directory after the library is loaded.
    const char* root = std::getenv("QXEFS_FAKE_ROOT");
    if (root == nullptr) return nullptr;
    // The mode is only recorded: the file is opened for reading whatever it says.
    FILE* stream = std::fopen((std::string(root) + "/" + name).c_str(), "rb");
    if (stream == nullptr) return nullptr;
    File* file = new File;
    file->stream = stream;
    return file;
}

__attribute__((visibility("default"))) int efsCloseFile(void* handle)
{
    // Closing the service does not close its files; each one needs this call.
    ++g_record.fileCloses;
    File* file = static_cast<File*>(handle);
    std::fclose(file->stream);
    delete file;
    return 1;
}

// Every other call first answers "nothing yet" (0); the end of the file is -1.
__attribute__((visibility("default"))) int efsRead(void* handle, unsigned char* buffer, int length)
{
    File* file = static_cast<File*>(handle);
    ++g_record.reads;
    // The flag is turned over before it is tested, so a file's first read gets 0. A file of 10
    // bytes read 8 at a time answers 0, 8, 0, 2, 0, -1, which counts as six reads and three "not
    // yet" answers.
    file->answeredNotYet = !file->answeredNotYet;
    if (file->answeredNotYet) {
        ++g_record.notYetAnswers;
        return 0;
    }
    const size_t got = std::fread(buffer, 1, static_cast<size_t>(length), file->stream);
    // The end cannot be 0, which already means "nothing yet". A read error that delivers no bytes
    // gives -1 as well.
    return got == 0 ? -1 : static_cast<int>(got);
}

__attribute__((visibility("default"))) int efsSeek(void* handle, long long offset, int origin)
{
    g_record.lastSeekOffset = offset;
    g_record.lastSeekOrigin = origin;
    // The origin goes to fseeko unchanged, so it must be one of C's SEEK_ values. A seek leaves
    // the alternation of efsRead as it was.
    return fseeko(static_cast<File*>(handle)->stream, offset, origin) == 0 ? 1 : 0;
}

__attribute__((visibility("default"))) int efsGetFileStat(void* handle, unsigned char* record)
{
    struct stat info;
    if (fstat(fileno(static_cast<File*>(handle)->stream), &info) != 0) return 0;
    const uint32_t changeTime = static_cast<uint32_t>(info.st_ctime), modifyTime = static_cast<uint32_t>(info.st_mtime);
    const int64_t size = info.st_size;
    // The caller's buffer must hold at least 136 bytes. Only bytes 4 to 11 (two times) and 16 to
    // 23 (the size) get real values.
    std::memset(record, 0xEE, 136);  // bytes the engine must not read
    std::memcpy(record + 4, &changeTime, 4);
    std::memcpy(record + 8, &modifyTime, 4);
    std::memcpy(record + 16, &size, 8);
    return 1;
}

// For the test only: what the adapter saw, by name.
__attribute__((visibility("default"))) const char* qxefsFakeText(const char* key)
{
    // The pointers returned below lead into the live record; a later efsCreate or efsOpenFile can
    // make them stale.
    const std::string k = key;
    if (k == "host") return g_record.host.c_str();
    if (k == "user") return g_record.user.c_str();
    if (k == "password") return g_record.password.c_str();
    if (k == "file") return g_record.file.c_str();
    return "";
}

__attribute__((visibility("default"))) long long qxefsFakeNumber(const char* key)
{
    const std::string k = key;
    if (k == "port") return g_record.port;
    if (k == "mode") return g_record.mode;
    if (k == "reads") return g_record.reads;
    if (k == "notYet") return g_record.notYetAnswers;
    if (k == "closes") return g_record.closes;
    if (k == "fileCloses") return g_record.fileCloses;
    if (k == "seekOffset") return g_record.lastSeekOffset;
    if (k == "seekOrigin") return g_record.lastSeekOrigin;
    // Marks an unknown key, but is also what "seekOrigin" gives before the first seek.
    return -1;
}
}
