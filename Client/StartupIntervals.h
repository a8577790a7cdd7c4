// The waits of start-up, in milliseconds. Tests shorten them all by one
// factor; the program keeps the real values.
#pragma once

struct StartupIntervals {
    int loginLoad = 10000;           // the login page must finish loading within
    int loginLoadFirstInstall = 20000;
    int showDelay = 1000;            // after loading, before the login window shows
    int showDelayFirstInstall = 6000;
    int loginTimeout = 30000;        // for the device list after a login
    int firstPageSettle = 1000;      // after the first main page of an installation

    StartupIntervals scaled(double factor) const {
        auto s = [factor](int ms) { return int(ms * factor); };
        return {s(loginLoad), s(loginLoadFirstInstall), s(showDelay), s(showDelayFirstInstall), s(loginTimeout),
                s(firstPageSettle)};
    }
};
