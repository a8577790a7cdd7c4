// The configuration codec's analyser-data entries hand event texts to the
// event family's picture-event decoder, bound here at start-up.
#pragma once

namespace apimodules {

void BindAnalyzerEvents();

} // namespace apimodules
