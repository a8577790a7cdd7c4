#include "RequestBody.h"

#include <cstdio>

void appendRequestBody(char* out, size_t room, const char* body, size_t length)
{
    size_t first = 1;
    while (first < length && (body[first] == ' ' || body[first] == '\t' || body[first] == '\r' || body[first] == '\n'))
        ++first;
    if (length == 0 || first >= length || body[first] == '}') {
        snprintf(out, room, "}");
        return;
    }
    snprintf(out, room, ",%.*s", static_cast<int>(length - 1), body + 1);
}
