// What a broken or malicious device answers: replies shaped for the method
// asked (its usual members, and the members of its request mirrored back)
// but filled with wrong types, huge, negative and non-integer numbers,
// counts past the arrays, long texts and deep nesting, some of them as
// error replies (header byte 12 set). The same seed gives the same replies.
#pragma once

#include <random>
#include <string>
#include <utility>

#include "Jsoncpp/DuzADEJson.h"

namespace devsdktest {


namespace hostile {

// Members device replies carry, across the families.
inline const char* const kReplyMembers[] = {"info", "infos", "list", "found", "count", "totalCount", "table", "caps",
                                     "status", "state", "states", "token", "object", "records", "items", "result",
                                     "Channel", "Name", "Enable", "Size", "Length", "Type", "Code", "Data",
                                     "detail", "method", "elementInfo", "StartTime", "UTC", "Index"};

inline std::string quoted(const std::string& text)
{
    return DuzADE::Json::WriteText(DuzADE::Json::Value(text));
}

inline std::string nested(int levels)
{
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

} // namespace hostile

class HostileReplies {
public:
    explicit HostileReplies(unsigned int seed) : m_random(seed) {}
    // Replies and notices whose every number, and every value a text or a
    // list would take, is `number` (a JSON number text such as "2147483648"):
    // a device whose numbers all lie past the ranges the SDK keeps them in.
    HostileReplies(unsigned int seed, std::string number) : m_random(seed), m_number(std::move(number)) {}

    struct Reply {
        std::string json;   // the whole text, "id" and "session" included
        unsigned char errorFlag = 0;
    };
    Reply replyTo(const DuzADE::Json::Value& request);
    // An unasked notice on a subscription's channel.
    Reply notice();

private:
    std::string value(int depth);
    std::string params(const DuzADE::Json::Value& request, int depth);
    std::string numbered(int shape, int depth);
    std::string numberedParams(const DuzADE::Json::Value& request);
    int pick(int count) { return static_cast<int>(m_random() % static_cast<unsigned int>(count)); }
    std::mt19937 m_random;
    std::string m_number;
    int m_shape = 0;
};

inline std::string HostileReplies::value(int depth)
{
    static const char* const kScalars[] = {"1e300", "-1e300", "9223372036854775807", "18446744073709551615",
                                           "-9223372036854775808", "-2147483649", "4294967296", "-1", "0", "0.5",
                                           "2147483648", "true", "false", "null", "\"\"", "\"-1\"",
                                           "\"2026-13-45 99:99:99\"", "[]", "{}"};
    const int kind = depth > 3 ? 0 : pick(12);
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3: return kScalars[pick(sizeof kScalars / sizeof *kScalars)];
    case 4: return hostile::quoted(std::string(static_cast<size_t>(pick(3) == 0 ? 1 << 20 : 300), 'x'));
    case 5: return hostile::nested(1 + pick(2000));
    case 6: {
        // Many elements: a count the caller's array does not hold.
        std::string text = "[";
        const int n = pick(4) == 0 ? 100000 : 1 + pick(40);
        for (int i = 0; i < n; ++i) text += (i ? "," : "") + std::string(i % 7 == 0 ? "{}" : "0");
        return text + "]";
    }
    case 7:
    case 8: {
        std::string text = "[";
        for (int i = 0, n = pick(5); i < n; ++i) text += (i ? "," : "") + value(depth + 1);
        return text + "]";
    }
    default: {
        std::string text = "{";
        for (int i = 0, n = pick(6); i < n; ++i)
            text += std::string(i ? "," : "") + hostile::quoted(hostile::kReplyMembers[pick(sizeof hostile::kReplyMembers / sizeof *hostile::kReplyMembers)]) +
                    ":" + value(depth + 1);
        return text + "}";
    }
    }
}

inline std::string HostileReplies::params(const DuzADE::Json::Value& request, int depth)
{
    std::string text = "{";
    bool first = true;
    auto add = [&](const std::string& name) {
        text += (first ? "" : ",") + hostile::quoted(name) + ":" + value(depth);
        first = false;
    };
    // The request's own members come back, as a reply to it would carry them.
    const DuzADE::Json::Value& sent = request["params"];
    if (sent.isObject())
        for (const std::string& name : sent.getMemberNames()) add(name);
    for (int i = 0, n = 1 + pick(8); i < n; ++i) add(hostile::kReplyMembers[pick(sizeof hostile::kReplyMembers / sizeof *hostile::kReplyMembers)]);
    return text + "}";
}

// The number itself, a list of it, an object of every reply member set to
// it, or a list of such objects; the shapes turn with each member, so a
// reader meets each of them over a few replies.
inline std::string HostileReplies::numbered(int shape, int depth)
{
    if (depth > 1) shape = 0;
    switch (shape % 4) {
    case 1: return "[" + m_number + "," + m_number + "]";
    case 2:
    case 3: {
        std::string object = "{";
        int i = 0;
        for (const char* name : hostile::kReplyMembers) {
            object += std::string(i ? "," : "") + hostile::quoted(name) + ":" + numbered(shape + i + 1, depth + 1);
            ++i;
        }
        object += "}";
        return shape % 4 == 2 ? object : "[" + object + "," + object + "]";
    }
    default: return m_number;
    }
}

inline std::string HostileReplies::numberedParams(const DuzADE::Json::Value& request)
{
    std::string text = "{";
    int i = m_shape++;
    auto add = [&](const std::string& name) { text += (text.size() > 1 ? "," : "") + hostile::quoted(name) + ":" + numbered(++i, 0); };
    const DuzADE::Json::Value& sent = request["params"];
    if (sent.isObject())
        for (const std::string& name : sent.getMemberNames()) add(name);
    for (const char* name : hostile::kReplyMembers) add(name);
    return text + "}";
}

inline HostileReplies::Reply HostileReplies::replyTo(const DuzADE::Json::Value& request)
{
    const std::string envelope = "\"id\":" + DuzADE::Json::WriteText(request["id"]) +
                                 ",\"session\":" + DuzADE::Json::WriteText(request["session"]);
    Reply reply;
    if (!m_number.empty()) {
        // Mostly a success, so the readers run; now and then the number
        // stands for "result" and the error's code.
        const bool numberedResult = m_shape % 5 == 0;
        reply.json = "{" + envelope + ",\"result\":" + (numberedResult ? m_number : "true") +
                     (numberedResult ? ",\"error\":{\"code\":" + m_number + "}" : "") +
                     ",\"params\":" + numberedParams(request) + "}";
        return reply;
    }
    switch (pick(8)) {
    case 0:
        reply.errorFlag = 1;
        reply.json = "{" + envelope + ",\"error\":{\"code\":" + value(0) + ",\"detail\":" + hostile::nested(5000) + "}}";
        break;
    case 1: reply.json = "{" + envelope + ",\"result\":false,\"error\":{\"code\":" + value(0) + "}}"; break;
    case 2: reply.json = "{" + envelope + ",\"result\":" + value(1) + ",\"params\":" + value(1) + "}"; break;
    case 3: reply.json = "{" + envelope + ",\"result\":true,\"params\":" + hostile::nested(5000) + "}"; break;
    case 4: reply.json = "{" + envelope + ",\"result\":"; break;
    default: reply.json = "{" + envelope + ",\"result\":true,\"params\":" + params(request, 0) + "}"; break;
    }
    return reply;
}

inline HostileReplies::Reply HostileReplies::notice()
{
    Reply reply;
    if (!m_number.empty()) {
        const DuzADE::Json::Value none;
        reply.json = "{\"method\":\"client.notifyEventStream\",\"params\":" + numberedParams(none) + "}";
        return reply;
    }
    switch (pick(4)) {
    case 0:
        reply.errorFlag = 1;
        reply.json = "{\"method\":\"client.notifyEventStream\",\"params\":" + hostile::nested(5000) + "}";
        break;
    case 1: reply.json = "{\"method\":" + value(1) + ",\"params\":" + value(0) + "}"; break;
    default: {
        const DuzADE::Json::Value none;
        reply.json = "{\"method\":\"client.notifyEventStream\",\"params\":" + params(none, 0) + "}";
    }
    }
    return reply;
}

} // namespace devsdktest
