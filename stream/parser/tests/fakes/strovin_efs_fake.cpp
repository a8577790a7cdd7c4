// A stand-in storage adapter for the parser's tests: serves the files below
// the directory named by STROVIN_EFS_FAKE_ROOT (none when it is not set) and
// answers 0 to a read at the end of a file, as adapters that never say -1
// do. It counts those answers, and gives -1 after a thousand in a row, so
// that a reader that keeps asking ends (and the test can tell).
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const unsigned kStoreMagic = 0x53544F52, kFileMagic = 0x46494C45;

struct Store {
    unsigned magic = kStoreMagic;
};
struct File {
    unsigned magic = kFileMagic;
    FILE* stream = nullptr;
    int zerosInARow = 0;
};

long long g_zeroAnswers = 0;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void* efsCreate(const void*)
{
    return new Store;
}

__attribute__((visibility("default"))) void efsClose(void* store)
{
    delete static_cast<Store*>(store);
}

__attribute__((visibility("default"))) int isEFSHandleValid(void* store)
{
    return store && static_cast<Store*>(store)->magic == kStoreMagic;
}

__attribute__((visibility("default"))) int isEFSFileHandleValid(void* file)
{
    return file && static_cast<File*>(file)->magic == kFileMagic;
}

__attribute__((visibility("default"))) void* efsOpenFile(void*, const char* name, int)
{
    const char* root = std::getenv("STROVIN_EFS_FAKE_ROOT");
    if (!root)
        return nullptr;
    FILE* stream = std::fopen((std::string(root) + "/" + name).c_str(), "rb");
    if (!stream)
        return nullptr;
    File* file = new File;
    file->stream = stream;
    return file;
}

__attribute__((visibility("default"))) void efsCloseFile(void* handle)
{
    File* file = static_cast<File*>(handle);
    std::fclose(file->stream);
    delete file;
}

__attribute__((visibility("default"))) int efsRead(void* handle, void* buffer, int length)
{
    File* file = static_cast<File*>(handle);
    const size_t got = std::fread(buffer, 1, static_cast<size_t>(length), file->stream);
    if (got > 0) {
        file->zerosInARow = 0;
        return static_cast<int>(got);
    }
    ++g_zeroAnswers;
    return ++file->zerosInARow > 1000 ? -1 : 0;
}

__attribute__((visibility("default"))) int efsSeek(void* handle, long long offset, int origin)
{
    return fseeko(static_cast<File*>(handle)->stream, offset, origin) == 0 ? 1 : 0;
}

__attribute__((visibility("default"))) long long efsTell(void* handle)
{
    return ftello(static_cast<File*>(handle)->stream);
}

__attribute__((visibility("default"))) int efsGetLastError()
{
    return 0;
}

__attribute__((visibility("default"))) const char* efsGetErrorMsg(int)
{
    return "";
}

// For the test only: the reads answered 0 so far.
__attribute__((visibility("default"))) long long strovinEfsFakeZeroAnswers()
{
    return g_zeroAnswers;
}
}
