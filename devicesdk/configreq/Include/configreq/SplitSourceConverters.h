// The definition and protocol words of a split window's source, shared with
// the remote-device table.
#pragma once

#include <list>
#include <string>

#include "configreq/SplitSourceRecords.h"
#include "manager/Ipdu.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// The highest source channel written as a "VideoInputs" index.
const int kMaxSplitSourceChannel = 255;
// 0, or CLIENT_ERR_INVALID_PARAM when a source's channel lies beyond that bound.
int CheckSplitSources(const tagQX_SPLIT_SOURCE* sources, int count);

// "split.setSource": one window's source, or (window negative) one source
// per window in window order.
class CReqSplitSetSource : public IPDU {
public:
    // The caller keeps the full-size sources alive until the call ends.
    void SetRequestInfo(const tagReqPublicParam& param, int window, const tagQX_SPLIT_SOURCE* sources, int count);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

    // One source in whichever of its forms applies: a push, a device by id,
    // a device by address, or null.
    // False, with the target null, for a source whose channel lies beyond
    // kMaxSplitSourceChannel: its "VideoInputs" would be that many nulls.
    static bool SetSource(DuzADE::Json::Value& target, const tagQX_SPLIT_SOURCE* source);

    // "High" 1, anything else 0 (exact case).
    static int ConvertDefinitionToInt(const std::string& text);
    static std::string ConvertDefinitionToString(int value);
    // "Velkor2" 0, "Velkor3" 1, "Onvif" 2, "VNC" 3; any other text 100 plus
    // its manufacturer code.
    static int ConvertProtocolTypeToInt(const std::string& text);
    static std::string ConvertProtocolTypeToString(int value);

    // Field by field while both sizes reach the field's end.
    static void InterfaceParamConvert(const tagNET_IN_SET_SPLIT_SOURCE* from, tagNET_IN_SET_SPLIT_SOURCE* to);
    static void InterfaceParamConvert(const tagNET_OUT_SET_SPLIT_SOURCE* from, tagNET_OUT_SET_SPLIT_SOURCE* to);
    static void InterfaceParamConvert(const tagNET_SET_SPLIT_SOURCE_RESULT* from,
                                      tagNET_SET_SPLIT_SOURCE_RESULT* to);

    bool m_bResult = false;

private:
    tagReqPublicParam m_param{};
    int m_nWindow = 0;
    const tagQX_SPLIT_SOURCE* m_pSources = nullptr;
    int m_nCount = 0;
};

// The stream words of a split window's source, shared with the
// configuration codecs.
class CReqSplitGetSource : public IPDU {
public:
    void SetRequestInfo(const tagReqPublicParam& param, int window);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    // The source read from the last reply.
    const QXSplitInnerSource& GetSource() const { return m_stuSource; }

    // False, nothing written, for a null value; the record is zero before.
    static bool ParseSplitSource(const DuzADE::Json::Value& value, QXSplitInnerSource& source);
    // Field by field while both sizes reach the field's end; the members
    // after the nested credentials move with each side's own credentials size.
    static void InterfaceParamConvert(const tagQX_SPLIT_SOURCE* from, tagQX_SPLIT_SOURCE* to);
    static void InterfaceParamConvert(const tagQX_CASCADE_AUTHENTICATOR* from, tagQX_CASCADE_AUTHENTICATOR* to);

    // -1 "Auto", 0 "Main", 1-3 "Extra1"-"Extra3", 4 "@", 5 "Preview"; any
    // other number "Auto".
    static std::string ConvertStreamTypeToString(int value);
    // The seven words, exactly; any other text 0.
    static int ConvertStreamTypeToInt(const std::string& text);

private:
    tagReqPublicParam m_param{};
    int m_nWindow = 0;
    QXSplitInnerSource m_stuSource;
};

// "split.getSources": every window's source, in window order.
class CReqSplitGetSources : public IPDU {
public:
    ~CReqSplitGetSources() override;
    void SetRequestInfo(const tagReqPublicParam& param) { m_param = param; }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

    std::list<QXSplitInnerSource*> m_lstSources;

private:
    tagReqPublicParam m_param{};
};

// "split.saveSources": keeps the sources the device shows now.
class CReqSplitSaveSources : public IPDU {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

    bool m_bResult = false;

private:
    tagReqPublicParam m_param{};
};

// Always true.
bool ConvertStreamTypeToString(int value, std::string& text);
// False for a null text (the value untouched), else true.
bool ConvertStreamTypeToInt(const char* text, int& value);
