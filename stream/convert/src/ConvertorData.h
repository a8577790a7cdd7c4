#pragma once
// What the converter's components share: the data object over a chunk they
// do not own, and the name tables and factory registration.

#include "StreamConvertor/StreamConvertorComponent.h"

#include "Infra/Version.h"

#include <cstddef>
#include <cstdlib>

namespace Velkor {
namespace StreamConvertor {

class CStreamConvertorDataImpl : public IStreamConvertorData {
public:
    CStreamConvertorDataImpl(void* buffer, unsigned int length) : m_buffer(buffer), m_length(length) {}
    void* getBuffer() override { return m_buffer; }
    unsigned int getLen() override { return m_length; }

private:
    void* m_buffer;
    unsigned int m_length;
};

struct NameCode {
    const char* first;
    const char* second;
    int code;
};
// The code of the row naming `name` in either form, else `otherwise`.
int LookupName(const NameCode* table, size_t count, const char* name, int otherwise);

// The version record of the three components.
Infra::CVersion ConvertorVersion();

// Registers the "Local" factory of interface I, making Impl from the source
// and target names, and unregisters it at process exit.
template <class I, class Impl>
void RegisterLocalFactory()
{
    class Factory : public I::IFactory {
    public:
        const char* clsid() override { return "Local"; }
        I* create(const char* sourceName, const char* targetName) override { return new Impl(sourceName, targetName); }
    };
    static Factory* factory = new Factory(); // the registry keeps a pointer to it until exit
    factory->registerFactory(I::IFactory::iid());
    std::atexit([] { factory->unregisterFactory(I::IFactory::iid()); });
}

void RegisterStreamToStreamFactory();
void RegisterStreamToFileFactory();
void RegisterFileToFileFactory();

} // namespace StreamConvertor
} // namespace Velkor
