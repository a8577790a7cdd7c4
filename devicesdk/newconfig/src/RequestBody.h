// The body of an older-protocol write: the members of the caller's object
// follow the request head, whose closing brace the object's own closes.
#pragma once

#include <cstddef>

// Writes at most `room` - 1 characters at `out`: "," and the body without its
// opening brace, or "}" alone when the body is empty or an empty object (a
// lone comma would break the text).
void appendRequestBody(char* out, size_t room, const char* body, size_t length);
