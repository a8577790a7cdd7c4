// A split-mode number as the configuration records hold it: a plain int, as
// in the exported records. The split requests' conversions name the numbers.
#pragma once

typedef int tagCFG_SPLITMODE;
