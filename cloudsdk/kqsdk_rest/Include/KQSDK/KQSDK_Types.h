#pragma once
// Enumerations of the cloud SDK's public interface that the request records
// carry; they travel as plain ints and only the listed values mean anything.

// The stream of a device channel; the "subtype" of the device's RTSP path.
enum KQSDK_STREAM_TYPE : int { KQSDK_STREAM_MAIN = 0, KQSDK_STREAM_SUB = 1 };

// The cloud HLS protocol type, handed to the HLS client unchanged.
typedef int KQSDK_HLS_TYPE;

// The cloud's record type, sent unchanged as decimal text in the record-URL request.
typedef int KQSDK_CLOUD_RECORD_TYPE;
