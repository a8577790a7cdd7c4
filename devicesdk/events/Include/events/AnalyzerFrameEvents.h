// The events of an analyser frame ("Event", or "EventList" when it has no
// "Event"), each handed to a callback with its code and record and released
// after it. The callback is the configuration codec's analyser-data
// callback; its type is spelled out here so this family needs no codec.
#pragma once

using AnalyzerEventCallback = int (*)(unsigned int type, void* record, unsigned int size, unsigned char* buffer,
                                      unsigned int bufferSize, long user);

// `text` is terminated. 1, or 0 when the decoder cannot be had.
int ParseAnalyzerFrameEvents(const char* text, unsigned int length, AnalyzerEventCallback callback, long user);
