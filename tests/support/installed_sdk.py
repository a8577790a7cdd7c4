#!/usr/bin/python3
# What the scripts that use the installed SDK share: how a caller must be
# built against the library the build made.
import subprocess


def sanitizer_flags(library):
    """A library built with the sanitizers runs only in a caller built with
    them too (preloaded into a plain caller, glibc's locale lock deadlocked at
    exit)."""
    linked = subprocess.run(["ldd", str(library)], capture_output=True, text=True).stdout
    return "-fsanitize=address,undefined" if "libasan.so" in linked else ""
