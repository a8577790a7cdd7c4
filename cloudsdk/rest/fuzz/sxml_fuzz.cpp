// Feeds arbitrary documents to the sXML readers and the XML walker, with a
// record holding every member kind, single and as arrays.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "TrelviClient/Reflection.h"
#include "TrelviClient/sXML.h"

using namespace Velkor::KQSDK::TrelviClientApi;

namespace {

struct Inner {
    int32_t number;
    const_string_t text;
};

// The description below finds these members through offsetof, so they may be reordered freely, but
// a change of type must be matched there. The array members are free_buffer_t because that is what
// is_array 1 stands for.
struct Everything {
    int32_t i;
    int32_t b;
    const_string_t s;
    double d;
    int64_t l;
    Inner o;
    free_buffer_t ia, sa, da, la, oa;
};

metainfo_t* describe() {
    metainfo_t* meta = metainfo_create(sizeof(Everything));
    metainfo_add_member(meta, offsetof(Everything, i), META_TYPE_INT, "i", 0);
    metainfo_add_member(meta, offsetof(Everything, b), META_TYPE_BOOL, "b", 0);
    metainfo_add_member(meta, offsetof(Everything, s), META_TYPE_STRING, "s", 0);
    metainfo_add_member(meta, offsetof(Everything, d), META_TYPE_DOUBLE, "d", 0);
    metainfo_add_member(meta, offsetof(Everything, l), META_TYPE_LONG, "l", 0);
    // Describes Inner twice, as the single member "o" and as the array "oa". Each pass gets a
    // child description of its own, which belongs to meta and must be given its members
    // separately.
    for (auto [offset, is_array] : {std::pair<size_t, int>{offsetof(Everything, o), 0}, {offsetof(Everything, oa), 1}}) {
        metainfo_t* inner =
            metainfo_add_child(meta, static_cast<int>(offset), sizeof(Inner), is_array ? "oa" : "o", is_array);
        metainfo_add_member(inner, offsetof(Inner, number), META_TYPE_INT, "n", 0);
        metainfo_add_member(inner, offsetof(Inner, text), META_TYPE_STRING, "t", 0);
    }
    // There is no array of META_TYPE_BOOL here, since the walker does not support one.
    metainfo_add_member(meta, offsetof(Everything, ia), META_TYPE_INT, "ia", 1);
    metainfo_add_member(meta, offsetof(Everything, sa), META_TYPE_STRING, "sa", 1);
    metainfo_add_member(meta, offsetof(Everything, da), META_TYPE_DOUBLE, "da", 1);
    metainfo_add_member(meta, offsetof(Everything, la), META_TYPE_LONG, "la", 1);
    return meta;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first call and reused by later ones, as the description does not depend on the
    // input.
    static metainfo_t* meta = describe();
    const std::string document(reinterpret_cast<const char*>(data), size);
    auto* record = static_cast<Everything*>(object_new(meta));
    // The result is ignored on purpose of coverage: a record that was filled only in part goes
    // through writing and rereading too.
    object_from_xml(record, meta, document.c_str());
    // What was read must write back and read again without fault.
    char* written = object_to_xml(record, meta);
    auto* again = static_cast<Everything*>(object_new(meta));
    object_from_xml(again, meta, written);
    sXML_destroy(written);
    // object_clear needs the record's memory to reach what the members hold, so it comes before
    // the free of the block itself.
    object_clear(again, meta);
    std::free(again);
    object_clear(record, meta);
    std::free(record);
    return 0;
}
