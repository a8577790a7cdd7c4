// The plug-in widget of the fuzzers, made once: an offscreen application, an
// empty working folder, and the login component over the scripted tunnel of
// the tests, which maps no device unless a fuzzer routes one.
#pragma once

#include <string>

class strovin;

strovin& FuzzWidget();
// Routes `serial` through the tunnel to a loopback port, so look-ups of it log in there.
void FuzzTunnelRoute(const std::string& serial, unsigned short port);
// Holds the login component's connection sweeps from now on: only look-ups log in.
void FuzzHoldSweeps();
