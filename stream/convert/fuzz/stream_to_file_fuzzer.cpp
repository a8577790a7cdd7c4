// Arbitrary bytes put into a keyed "StreamToFile" conversion to MP4, whose
// chunks go to a procedure that reads them.

#include "QuietLog.h"
#include "StreamConvertor/StreamConvertorComponent.h"

#include "Component/ComPtr.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Reader {
    bool Read(Velkor::StreamConvertor::ConvertorProperties&, Velkor::StreamConvertor::IStreamConvertorData& data)
    {
        // Touch the chunk so an overread of the writer shows.
        volatile unsigned char sink = 0;
        const unsigned char* bytes = static_cast<const unsigned char*>(data.getBuffer());
        for (unsigned i = 0; i < data.getLen(); ++i)
            sink ^= bytes[i];
        (void)sink;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Velkor::StreamConvertor;
    static const char* const sources[] = {"UNKNOWN", "ts", "PS", "KAV", "avi", "rtp"};
    if (size < 2)
        return 0;
    initStreamConvertorComponentLibrary();
    Velkor::Component::TComPtr<IStreamToFile> object =
        Velkor::Component::createComponentObject<IStreamToFile>(sources[data[0] % 6], "MP4",
                                                                Velkor::Component::ClassID::local,
                                                                Velkor::Component::ServerInfo::none);
    Reader reader;
    if (!object || !object->open(ConvertorDataProc(&Reader::Read, &reader)))
        return 0;
    static const unsigned char key[16] = {'k', 'e', 'y', '-', 'f', 'o', 'r', '-', 'f', 'u', 'z', 'z', 'i', 'n', 'g', '!'};
    object->setExtInfo("encryptkey_aes", key, sizeof(key));
    object->setParam("convertmode", data[1] & 1);
    // The rest in pieces whose sizes the input also gives.
    size_t at = 2;
    while (at < size) {
        const size_t piece = 1 + (data[at - 1] * 37u) % 4096;
        const size_t n = piece < size - at ? piece : size - at;
        object->put(data + at, static_cast<unsigned>(n));
        at += n;
    }
    object->close();
    return 0;
}
