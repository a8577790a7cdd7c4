#include "AnalyzerEventBinding.h"

#include "codec/AnalyzerDataParse.h"
#include "events/AnalyzerFrameEvents.h"

namespace apimodules {

void BindAnalyzerEvents()
{
    analyzerdata::SetEventParser(&ParseAnalyzerFrameEvents);
}

} // namespace apimodules
