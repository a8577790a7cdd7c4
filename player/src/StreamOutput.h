#pragma once
// One repackaged stream output (PS or TS): a parser that finds the frames
// in the received blocks and a package that writes them in the target
// container. The output starts with a video I frame.
#include "Component/ComPtr.h"
#include "StreamPackage/StreamPackageComponent.h"
#include "StreamParser/StreamParserComponent.h"

namespace Velkor {
namespace KQCommon {

struct StreamOutput {
    const char* name;  // "PS" or "TS": the package's class name and the log prefix
    Component::TComPtr<StreamParser::IStreamParser> parser;
    Component::TComPtr<StreamPackage::IStreamPackage> package;
    bool waitForKeyFrame = true;
};

}  // namespace KQCommon
}  // namespace Velkor
