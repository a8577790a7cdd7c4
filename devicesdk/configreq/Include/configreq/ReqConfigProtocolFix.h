// The legacy configuration adapter: converts one named configuration between
// its legacy form (a binary configuration record, or the older text protocol's
// object) and the JSON table of the configuration manager. It sends nothing;
// its users fetch the legacy form, hand it in and send what comes out.
#pragma once

#include <string>

#include "rpc/LegacyTimeSection.h"
#include "rpc/Request.h"

struct QXDEV_TRANSFER_STRATEGY_CFG;
struct QX_MSG_HANDLE;
struct QX_MSG_HANDLE_EX;

struct PROTOCOL_FIX_INFO {
    int nType;              // 0 binary records, 1 the older text protocol
    const char* szCommand;  // configuration name
    int nChannelID;         // copied into the reply as "channel"
    void* lpInBuffer;       // source of Serialize
    int dwInBufferSize;
    void* lpOutBuffer;      // target of Deserialize, pre-filled with the device's values
    int dwOutBufferSize;
    int nVideoStandard;     // 0 PAL, 1 NTSC
    int nMergeStep;         // 0 first pass, 1 second pass of a two-pass table
    const char* szMergeJson; // the first pass's reply, read by the second
};

class CReqConfigProtocolFix : public CRequest {
public:
    enum { kBinary = 0, kF5 = 1 };

    CReqConfigProtocolFix();
    // The reply text may carry passwords: wiped before its memory goes.
    ~CReqConfigProtocolFix() override;

    using CRequest::SetRequestInfo;
    void SetRequestInfo(const PROTOCOL_FIX_INFO& info) { m_info = info; }

    // The reply text ("channel", "id", "params"."table", "result") and a
    // line feed; it stays the adapter's until the next call.
    char* Serialize(int& len) override;
    // Merges the JSON table of `text` (zero-terminated; `len` is not used)
    // into lpOutBuffer: 1 on success, -1 when the converter refused, 0 for
    // an unknown name or a text that is not JSON.
    int Deserialize(const char* text, int len) override;

    // Value converters shared by the tables.
    static std::string Video_H264(int code);
    static int Video_H264(const std::string& text);
    static std::string Video_BitRateControl(int code);
    static int Video_BitRateControl(const std::string& text);
    static void Video_WHTo_ImageSize(int& size, int standard, int width, int height);
    static void Video_ImageSize_ToWH(int size, int standard, int& width, int& height);
    static std::string Audio_Compression(int code);
    static int Audio_Compression(const std::string& text);
    static int ConvertAudioFormatF5ToF6(const DuzADE::Json::Value& source, DuzADE::Json::Value& target);
    static int ConvertAudioFormatF6ToF5(const DuzADE::Json::Value& source, DuzADE::Json::Value& target);
    static int PacketNormalTime(const tagQX_TSECT& section, DuzADE::Json::Value& value);
    static bool ParseNormalTime(tagQX_TSECT& section, const char* text);
    static int PacketNormalTimeEx(const tagQX_TSECT& section, DuzADE::Json::Value& value);
    static bool ParseNormalTimeEx(tagQX_TSECT& section, const char* text);
    static int PacketRecordTime(const tagQX_TSECT& section, DuzADE::Json::Value& value);
    static int ParseRecordTime(tagQX_TSECT& section, const char* text);
    static int DateFix_2To3(int day);
    static int DateFix_3To2(int day);
    static void Parse_StreamPolicy(const DuzADE::Json::Value& value, QXDEV_TRANSFER_STRATEGY_CFG& config);
    static void Packet_StreamPolicy(DuzADE::Json::Value& value, const QXDEV_TRANSFER_STRATEGY_CFG& config);
    static unsigned char ConvertWhiteBalanceToByte(const std::string& name);
    static std::string ConvertWhiteBalanceToString(unsigned char index);
    static unsigned char ConvertSignalFormatToByte(const std::string& name);
    static std::string ConvertSignalFormatToString(unsigned char index);

    // The event handler of the alarm and detection tables between its JSON
    // form, the long binary record and the older text protocol's object.
    // Binary: fields the JSON leaves out keep the caller's values; a null
    // record does nothing. F5: the device's object is updated in place and
    // its arrays never grow.
    static void Parse_EventHandler_Binary(DuzADE::Json::Value& handler, QX_MSG_HANDLE_EX* out);
    static void Packet_EventHandler_Binary(DuzADE::Json::Value& handler, QX_MSG_HANDLE_EX* in);
    static void Parse_EventHandler_F5(const DuzADE::Json::Value& handler, DuzADE::Json::Value& f5);
    static void Packet_EventHandler_F5(DuzADE::Json::Value& handler, const DuzADE::Json::Value& f5);
    // Between the long and the short record: the first 16 channels, no PTZ links.
    static void Binary_HandleExToHandle(const QX_MSG_HANDLE_EX& from, QX_MSG_HANDLE& to);
    static void Binary_HandleToHandleEx(const QX_MSG_HANDLE& from, QX_MSG_HANDLE_EX& to);

private:
    PROTOCOL_FIX_INFO m_info{};
};
