// Feeds arbitrary datagrams to the signalling reader and its body reader.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Tou/P2PMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    Velkor::Tou::HTTP_REC rec;
    const int result = Velkor::Tou::phttp_parse(&rec, text.data(), static_cast<int>(size));
    if (result > 0 && rec.contentLength > 0) {
        std::vector<char> body(rec.body, rec.body + rec.contentLength);
        body.push_back('\0');
        Velkor::Tou::BodyMap map;
        Velkor::Tou::ParseKVM(body.data(), map);
    }
    Velkor::Tou::phttp_print("", &rec);
    return 0;
}
