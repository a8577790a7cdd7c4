// A legacy decoder's source record and the caller's split source, each
// made from the other.
#pragma once

#include <algorithm>
#include <cstring>

#include "configreq/SplitSourceRecords.h"
#include "manager/DecoderTypes.h"

namespace matrixcall {

// A fixed text field into another, cut to fit and terminated; the source
// need not be terminated.
template <size_t N, size_t M>
void CopyFixedText(char (&to)[N], const char (&from)[M])
{
    const size_t length = strnlen(from, std::min(N - 1, M));
    memcpy(to, from, length);
    to[length] = '\0';
}

// The record a decoding channel is switched to: the short address, the
// long credentials when given (else the short ones), the stream and
// protocol in the decoder's numbering.
__DEV_ENCODER_INFO_INNER EncoderFromSource(const tagQX_SPLIT_SOURCE& source, int channel);

// The port a push-mode source sends a decoding channel's stream to.
inline int LegacyPushPort(int channel) { return channel * 2 + 8000; }

} // namespace matrixcall
