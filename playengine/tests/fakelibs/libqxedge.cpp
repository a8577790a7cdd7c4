// Test stand-in for the optional edge-enhancement library: logs its calls
// and adds the level to the luma.
#include "FakeAlgorithmLog.h"

using fake_algorithm::Picture;

FAKE_EXPORT int ISP_EdgeEnhance(Picture* in, Picture* out, int level, int mode)
{
    fake_algorithm::Record("ISP_EdgeEnhance %d %d", level, mode);
    fake_algorithm::CopyShifted(in, out, level);
    return 0;
}
