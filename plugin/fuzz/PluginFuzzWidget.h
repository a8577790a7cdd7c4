// The plug-in widget of the fuzzers, made once: an offscreen application, an
// empty working folder, and the login component over the scripted tunnel of
// the tests, which maps no device.
#pragma once

class strovin;

strovin& FuzzWidget();
