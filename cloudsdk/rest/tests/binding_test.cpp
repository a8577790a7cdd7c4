// Texts, buffers and the record binding to JSON and sXML.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "TrelviClient/Reflection.h"
#include "TrelviClient/TrelviApi.h"
#include "TrelviClient/sXML.h"

using namespace Velkor::KQSDK::TrelviClientApi;

namespace {

std::string take(const_string_t s) {
    std::string text = s.cstr != nullptr ? s.cstr : "<none>";
    const_string_clear(&s);
    return text;
}

// The same for a whole sXML document: the text must be copied before sXML_destroy, and the
// caller's pointer is dead afterwards.
std::string takeDocument(char* document) {
    std::string text = document != nullptr ? document : "<none>";
    sXML_destroy(document);
    return text;
}

}  // namespace

TEST(RestTexts, SearchCutAndReplace) {
    const_string_t s = const_string_new("Hello World hello");
    // Searching ignores case, so "WORLD" matches at index 6.
    EXPECT_EQ(const_string_indexof(&s, "WORLD"), 6);
    // Starting at 1 skips the match at 0. The result 12 still counts from the start of the text,
    // not from the offset.
    EXPECT_EQ(const_string_indexof_from(&s, "hello", 1), 12);
    EXPECT_EQ(const_string_indexof(&s, "absent"), -1);
    // The last argument is an end position, not a length: 8 to 3 is an empty range, while a length
    // of 3 would give "rld".
    EXPECT_EQ(take(const_string_sub(&s, 8, 3)), "");
    // A negative start is taken as 0. Counting from the end would give "hello" in lower case.
    EXPECT_EQ(take(const_string_sub(&s, -5, 5)), "Hello");
    EXPECT_EQ(take(const_string_sub_between(&s, "hello ", " ")), "World");
    // With the end marker absent the result is empty, neither null nor the rest of the text.
    EXPECT_EQ(take(const_string_sub_between(&s, "world", "missing")), "");
    EXPECT_EQ(take(const_string_replace(&s, "HELLO", "bye")), "bye World bye");
    // Unlike the search, the prefix test respects case. It returns 0 for a match and -1 otherwise,
    // so its result must not be used as a boolean.
    EXPECT_EQ(const_string_start_with(&s, "Hello"), 0);
    EXPECT_EQ(const_string_start_with(&s, "hello"), -1);
    EXPECT_EQ(const_string_start_with(&s, ""), -1);
    EXPECT_EQ(const_string_end_with(&s, "hello"), 0);
    const_string_append_double(&s, 1e12);
    EXPECT_EQ(std::string(s.cstr).substr(17), "1000000000000.0");  // cut at 15 characters
    const_string_clear(&s);
    const_string_t none{nullptr};
    EXPECT_EQ(const_string_length(&none), 0);
    const_string_appendn(&none, "x", 0);
    EXPECT_EQ(none.cstr, nullptr);
}

TEST(RestTexts, BufferGrowsInWholeKiB) {
    free_buffer_t b;
    free_buffer_init(&b);
    // 1023 bytes plus the closing zero fill exactly 1024; one byte more, as below, needs 1025 and
    // takes a second KiB. A null source still adds to the size, and count goes up per append, not
    // per byte.
    free_buffer_append(&b, nullptr, 1023);
    EXPECT_EQ(b.capacity, 1024u);
    EXPECT_EQ(b.count, 1);
    free_buffer_destroy(&b);
    // No new init is needed here: a destroyed buffer can be appended to again.
    free_buffer_append(&b, nullptr, 1024);
    EXPECT_EQ(b.capacity, 2048u);
    EXPECT_EQ(b.buffer[1024], 0);
    free_buffer_clear(&b);
    EXPECT_EQ(b.size, 0u);
    EXPECT_EQ(b.capacity, 2048u);
    free_buffer_destroy(&b);
}

TEST(RestBinding, LongIntegersStayExact) {
    GenerateRecordUrlByIdRequest* request = trelvi_api_init_GenerateRecordUrlByIdRequest();
    // 2^60 + 1 needs more than the 53 bits of a double, so a number passing through one would come
    // back as 1152921504606846976.
    request->data.recordId = (int64_t{1} << 60) + 1;
    request->data.type = const_string_new("2");
    char* json = object_to_json(&request->data, request->meta);
    ASSERT_NE(json, nullptr);
    EXPECT_NE(std::string(json).find("\"recordId\":\t1152921504606846977"), std::string::npos) << json;
    std::free(json);

    auto* copy = static_cast<GenerateRecordUrlByIdRequestData*>(object_new(request->meta));
    ASSERT_EQ(object_copy(copy, &request->data, request->meta), 0);
    EXPECT_EQ(copy->recordId, (int64_t{1} << 60) + 1);
    EXPECT_STREQ(copy->type.cstr, "2");
    EXPECT_NE(copy->type.cstr, request->data.type.cstr);  // duplicated
    // object_clear releases what the members hold and must come first; free then gives back only
    // the record's own block.
    object_clear(copy, request->meta);
    std::free(copy);
    EXPECT_EQ(object_copy(nullptr, &request->data, request->meta), -1);
    request->destroy(request);
}

TEST(RestBinding, JsonArraysOfObjectsAndWrongKinds) {
    GetServerConfigResponse* response = trelvi_api_init_GetServerConfigResponse();
    // The upper-case key still fills the field servers, since keys match regardless of case.
    const char* text =
        "{\"SERVERS\":[{\"host\":\"a\",\"type\":\"p2p\",\"port\":1},7,{\"host\":\"b\",\"type\":\"pss\",\"port\":\"x\"}]}";
    ASSERT_EQ(object_from_json(&response->data, response->meta, text), 0);
    ASSERT_EQ(response->data.servers.count, 2);  // the number is skipped
    // The buffer holds ServerInfo records back to back. The skipped 7 leaves no gap, so the second
    // object sits at index 1.
    const auto* servers = reinterpret_cast<const ServerInfo*>(response->data.servers.buffer);
    EXPECT_STREQ(servers[0].host.cstr, "a");
    EXPECT_EQ(servers[0].port, 1);
    EXPECT_STREQ(servers[1].type.cstr, "pss");
    EXPECT_EQ(servers[1].port, 0);  // a string is not a number
    EXPECT_EQ(object_from_json(&response->data, response->meta, "not json"), -1);
    response->destroy(response);
}

TEST(RestXml, StringsSurviveWritingAndReading) {
    const char* cases[] = {"with a space", "a&b", "&amp;lt;", "<tag>\"quoted\"'s", "<![CDATA[kept as is]]>", ""};
    for (const char* text : cases) {
        char* document = sXML_addString(sXML_init(nullptr), "Name", text);
        // Text that already is a CDATA section is written as it stands and reads back as its
        // content. The others must return unchanged: "&amp;lt;" would come back shorter if
        // entities were resolved twice.
        const std::string expectedBack =
            std::strncmp(text, "<![CDATA[", 9) == 0 ? std::string("kept as is") : std::string(text);
        EXPECT_EQ(take(sXML_getString(document, "name")), expectedBack) << document;
        if (std::strchr(text, ' ') != nullptr && text[0] != '<') {
            EXPECT_NE(std::string(document).find("<![CDATA["), std::string::npos);
        }
        sXML_destroy(document);
    }
    char* escaped = sXML_addString(sXML_init(""), "v", "a&b<c");
    EXPECT_STREQ(escaped, "<v>a&amp;b&lt;c</v>\r\n");
    sXML_destroy(escaped);
}

TEST(RestXml, NumbersArraysAndLookups) {
    char* document = sXML_init("");
    document = sXML_addInt(document, "n", 1);
    document = sXML_addInt(document, "n", -2);
    document = sXML_addInt(document, "n", 3);
    document = sXML_addDouble(document, "d", 1e12);
    document = sXML_addLong(document, "l", (int64_t{1} << 60) + 1);
    EXPECT_NE(std::string(document).find("<d>1000000000000.0</d>"), std::string::npos);
    // Adding a name again appends a sibling, and the array getter collects them in document order.
    free_buffer_t numbers = sXML_getIntArray(document, "N");
    ASSERT_EQ(numbers.count, 3);
    int values[3];
    std::memcpy(values, numbers.buffer, sizeof values);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], -2);
    EXPECT_EQ(values[2], 3);
    free_buffer_destroy(&numbers);
    EXPECT_EQ(sXML_getLong(document, "l"), (int64_t{1} << 60) + 1);
    EXPECT_EQ(sXML_getInt(document, "missing"), 0);
    // Numeric text such as 1 does not read as true.
    EXPECT_EQ(sXML_getBool(document, "n"), 0);
    sXML_destroy(document);

    EXPECT_EQ(takeDocument(sXML_getObject("</a><a>x</a>", "a")), "");  // end tag first
    EXPECT_EQ(takeDocument(sXML_getObject("<a><b>1</b></A>", "a")), "<b>1</b>");

    // Element names ignore case; child descriptors do not.
    GetTransferStreamRequest* request = trelvi_api_init_GetTransferStreamRequest();
    EXPECT_NE(metainfo_get_child(request->meta, "body"), nullptr);
    EXPECT_EQ(metainfo_get_child(request->meta, "Body"), nullptr);
    EXPECT_EQ(metainfo_get_child(request->meta, "devId"), nullptr);  // not an object
    request->destroy(request);
}
