// Leak checking (under the sanitizers) of programs that open an X display
// and a web engine: the session-bus library, fontconfig and the web engine
// keep process-lifetime allocations that they never free. Qt's offscreen
// platform plug-in (tests and fuzz targets run without a display) loses the
// platform windows of native child widgets that a window shows while the
// plug-in flushes events inside the creation of another window. Our own code
// stays checked.
// Visible: the sanitizer runtime looks the hook up by name.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libQt5WebEngineCore.so\n"
           "leak:libQt5XcbQpa.so\n"
           "leak:libqoffscreen.so\n"
           "leak:libxcb\n";
}
