// The window-layout numbers of split screens and the devices' mode names:
// a family word ("Split", "PIP", "Free", "CompositeSplit") and the window
// count above the family's base (0, 1000, 2000, 3000).
#pragma once

#include <string>

#include "display/OwnEnvelopeRequest.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "rpc/SplitModeNumber.h"

struct SplitModeNames;

// "split.getMode": the mode, group and display type of one split object
// (1, 0 and 1 until a reply says otherwise); no text without an object.
class CReqSplitGetMode : public COwnEnvelopeRequest {
public:
    CReqSplitGetMode() : COwnEnvelopeRequest("split.getMode") {}
    char* Serialize(int& len) override;
    tagQX_SPLIT_MODE GetMode() const { return m_emMode; }
    int GetGroup() const { return m_nGroup; }
    unsigned int GetDisplayType() const { return m_dwDisplayType; }

    // The empty name for a negative number.
    static std::string ConvertSplitModeToString(tagQX_SPLIT_MODE mode);
    // The first family whose word begins the name (letter case ignored);
    // 1 when none does.
    static tagQX_SPLIT_MODE ConvertSplitModeToInt(const std::string& name);

protected:
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    tagQX_SPLIT_MODE m_emMode = static_cast<tagQX_SPLIT_MODE>(1);
    int m_nGroup = 0;
    unsigned int m_dwDisplayType = 1;
};

// Whether the name is not empty.
bool ConvertSplitModeToString(tagCFG_SPLITMODE mode, std::string& name);
// False for a null name (the mode untouched), else true.
bool ConvertSplitModeToInt(const char* name, tagCFG_SPLITMODE& mode);

// The conversions in the form the lower layers are handed them.
const SplitModeNames& DisplaySplitModeNames();
