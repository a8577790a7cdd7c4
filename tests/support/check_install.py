#!/usr/bin/python3
# Installs the build into a temporary prefix and uses it as someone outside
# the tree would: the library's SONAME, the headers each alone and together,
# a C program that includes every C header, built with
# `cc x.c $(pkg-config --cflags --libs strovin)`, a CMake project
# with find_package(strovin), and the installed program started from the
# prefix under a private X server.
# Usage: check_install.py BUILD_DIR C_PROGRAM_SOURCE HEADER_CHECK
import json
import os
import pathlib
import re
import shlex
import socket
import signal
import subprocess
import sys
import tempfile

from installed_sdk import sanitizer_flags

build, program_source, header_check = sys.argv[1:4]
failures = []


def run(command, **kwargs):
    return subprocess.run(command, shell=isinstance(command, str), capture_output=True, text=True, **kwargs)


def check(ok, what, detail=""):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
        if detail:
            print(detail)


with tempfile.TemporaryDirectory() as temp:
    prefix = pathlib.Path(temp) / "prefix"
    installed = run(["cmake", "--install", build, "--prefix", str(prefix)])
    check(installed.returncode == 0, "cmake --install", installed.stdout + installed.stderr)
    libdir = next(prefix.glob("lib*/pkgconfig")).parent
    library = sorted(libdir.glob("libstrovin.so.*.*"))
    check(bool(library), "libstrovin.so.MAJOR.MINOR.PATCH installed")
    if library:
        dynamic = run(["readelf", "-d", str(library[0])]).stdout
        check("Library soname: [libstrovin.so.1]" in dynamic, "SONAME libstrovin.so.1", dynamic)
        check((libdir / "libstrovin.so").resolve() == library[0].resolve(), "libstrovin.so links to it")
    for path in ("share/applications/quentor.desktop", "share/icons/hicolor/256x256/apps/quentor.png",
                 "include/strovin/devicesdk/ClientSdk.h", "include/strovin/play/PlayApi.h", "bin/quentor"):
        check((prefix / path).exists(), path)
    quentor_dir = (prefix / "bin/quentor").resolve().parent
    for path in ("skin/ToolBar.css", "Skin", "bg.png"):
        check((quentor_dir / path).exists(), "beside quentor: " + path)
    desktop = run(["desktop-file-validate", str(prefix / "share/applications/quentor.desktop")])
    check(desktop.returncode == 0, "desktop entry valid", desktop.stdout + desktop.stderr)

    include = prefix / "include/strovin"
    headers = sorted(str(p.relative_to(include)) for p in include.rglob("*.h"))
    # The cloud SDK's classes and the lock they hold are a C++ interface.
    cxx_only = [h for h in headers if h.split("/")[0] in ("KQSDK", "Infra")]
    check(len(cxx_only) >= 5, "the cloud SDK's class headers are installed", " ".join(cxx_only))
    plain = [h for h in headers if h not in cxx_only]
    alone = run(["/usr/bin/python3", header_check, str(include), *plain, "--cxx-only", *cxx_only])
    check(alone.returncode == 0 and len(headers) > 50, f"the {len(headers)} installed headers compile alone and together",
          alone.stdout)

    readme = pathlib.Path(__file__).resolve().parents[2] / "README.md"
    listed = run(["/usr/bin/python3", str(pathlib.Path(__file__).with_name("check_readme_headers.py")), str(readme),
                  str(include / "devicesdk")])
    check(listed.returncode == 0, "the README lists the installed devicesdk/ headers", listed.stdout)

    # Each installed folder and each header at the top is named where the
    # README says what the install gives a caller.
    calling = readme.read_text().split("## Calling the library from C", 1)[1].split("\n## ", 1)[0]
    unnamed = sorted({h.split("/")[0] for h in headers} - set(re.findall(r"([\w.]+)/", calling))
                     - set(re.findall(r"`([\w.]+\.h)`", calling)))
    check(not unnamed, "the README names every installed header folder and top header", " ".join(unnamed))

    env = dict(os.environ, PKG_CONFIG_PATH=str(libdir / "pkgconfig"))
    sanitize = sanitizer_flags(library[0]) if library else ""
    flags = run(["pkg-config", "--cflags", "--libs", "strovin"], env=env)
    check(flags.returncode == 0 and "-lstrovin" in flags.stdout, "pkg-config strovin", flags.stderr)
    # The C program sees every installed C header at once, as a caller of
    # several interfaces in one file does.
    every_header = pathlib.Path(temp) / "x.c"
    every_header.write_text("".join(f'#include "{h}"\n' for h in plain) + f'#include "{program_source}"\n')
    program = pathlib.Path(temp) / "x"
    built = run(f"cc -std=c11 -Wall -Wextra -Werror {sanitize} {every_header} -o {program} {flags.stdout.strip()}",
                env=env)
    check(built.returncode == 0, f"cc x.c $(pkg-config --cflags --libs strovin), x.c including the {len(plain)} C headers",
          built.stderr)
    if built.returncode == 0:
        ran = run([str(program)], env=dict(env, LD_LIBRARY_PATH=str(libdir)), timeout=120)
        check(ran.returncode == 0, "the C program runs against the installed library", ran.stdout + ran.stderr)

    # The device SDK's version is the library's, as strovin.pc gives it:
    # major in the high 16 bits, minor in the low.
    version_source = pathlib.Path(temp) / "version.c"
    version_source.write_text('#include <stdio.h>\n#include "devicesdk/ClientSdk.h"\n'
                              'int main(void) { printf("%u\\n", CLIENT_GetSDKVersion()); return 0; }\n')
    version_program = pathlib.Path(temp) / "version"
    built = run(f"cc -std=c11 {sanitize} {version_source} -o {version_program} {flags.stdout.strip()}", env=env)
    modversion = run(["pkg-config", "--modversion", "strovin"], env=env).stdout.strip().split(".")
    if built.returncode == 0 and len(modversion) >= 2:
        said = run([str(version_program)], env=dict(env, LD_LIBRARY_PATH=str(libdir)), timeout=60).stdout.strip()
        wanted = (int(modversion[0]) << 16) | int(modversion[1])
        check(said == str(wanted), f"CLIENT_GetSDKVersion() is {wanted} for strovin {'.'.join(modversion)}",
              said + built.stderr)
    else:
        check(False, "a C program calling CLIENT_GetSDKVersion builds", built.stderr)

    project = pathlib.Path(temp) / "project"
    project.mkdir()
    (project / "CMakeLists.txt").write_text(
        "cmake_minimum_required(VERSION 3.25)\nproject(caller C)\nfind_package(strovin 1 REQUIRED)\n"
        f"add_executable(caller {program_source})\ntarget_link_libraries(caller PRIVATE strovin::strovin)\n")
    configured = run(["cmake", "-S", str(project), "-B", str(project / "build"), "-G", "Ninja",
                      f"-DCMAKE_PREFIX_PATH={prefix}", f"-DCMAKE_C_FLAGS={sanitize}"])
    check(configured.returncode == 0, "find_package(strovin)", configured.stdout + configured.stderr)
    if configured.returncode == 0:
        made = run(["cmake", "--build", str(project / "build")])
        check(made.returncode == 0, "a CMake project links strovin::strovin", made.stdout)
        if made.returncode == 0:
            ran = run([str(project / "build/caller")], timeout=120)
            check(ran.returncode == 0, "it runs (the package's RPATH finds the library)", ran.stdout + ran.stderr)

    # No log line names the folder the build was made in: a source file
    # that logs its position is named by its path in the tree. Under the
    # sanitizers the library and the program also carry their records of
    # every checked line, which name each file as the compiler was given it:
    # the Qt targets' batches (the plug-in's in the library, the program's)
    # include theirs by absolute path, and GCC applies no prefix map to those
    # records. So only a build without them is looked at; an object that
    # ccache made in another folder would otherwise pass there by chance.
    source_root = str(pathlib.Path(__file__).resolve().parents[2]).encode()
    program = (prefix / "bin/quentor").resolve()
    for binary in (library[0] if library else None, program):
        if binary is None or sanitize:
            continue
        rodata = pathlib.Path(temp) / "rodata"
        subprocess.run(["objcopy", "-O", "binary", "--only-section=.rodata", str(binary), str(rodata)], check=False)
        named = rodata.read_bytes().count(source_root) if rodata.exists() else -1
        check(named == 0, f"{binary.name} names no file by the build's folder {source_root.decode()}",
              f"{named} names" if named > 0 else "no .rodata read")

    # The installed program, started from the prefix on a terminal with an
    # empty home of its own: first with nothing set, when it says at once
    # that no server is set and leaves a settings file to fill in; then
    # pointed at a server that does not answer (a closed local port), when it
    # says which server it tried. The terminal shows its warnings and errors
    # and its words to the user, not its debug and info lines, which go with
    # the rest of its output to its state folder. Each run ends by SIGTERM,
    # and leaves no single-instance socket. Neither writes under the prefix
    # (nothing of the build tree is on its path), nor outside the folders the
    # README lists.
    def prefix_files():
        return {str(p.relative_to(prefix)): (p.is_symlink() or p.is_dir() or p.stat().st_mtime_ns)
                for p in prefix.rglob("*")}

    installed_files = prefix_files()
    home = pathlib.Path(temp) / "home"
    (home / "run").mkdir(parents=True, mode=0o700)
    env = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / "config"), XDG_DATA_HOME=str(home / "data"),
               XDG_CACHE_HOME=str(home / "cache"), XDG_STATE_HOME=str(home / "state"),
               XDG_RUNTIME_DIR=str(home / "run"), QTWEBENGINE_DISABLE_SANDBOX="1",  # the suite runs as root
               QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu", ASAN_OPTIONS="detect_leaks=0")
    quentor = shlex.quote(str(prefix / "bin/quentor"))

    def run_on_terminal(script):
        """What the terminal of `script` (run under a private X server) shows."""
        main, side = os.openpty()
        started = subprocess.Popen(["xvfb-run", "-a", "-s", "-noreset -screen 0 1280x800x24", "sh", "-c", script],
                                   stdin=subprocess.DEVNULL, stdout=side, stderr=side, cwd=temp, env=env)
        os.close(side)
        shown = b""
        while True:
            try:
                chunk = os.read(main, 65536)
            except OSError:  # the last writer has gone
                break
            if not chunk:
                break
            shown += chunk
        os.close(main)
        started.wait(timeout=180)
        return shown.decode(errors="replace").replace("\r\n", "\n")

    # The lines of the debug and information levels: the cloud SDK's, the
    # runtime's, and the runtime's own bare ones.
    detail = re.compile(r"^[^|\n]*\|(INFOF|DEBUG)\||\[ver:[^\]]*\] (info|trace|debug) |^semaphore_timedwait", re.M)

    def check_terminal(output, what):
        lines = detail.findall(output)
        check(not lines, what + ": the terminal shows no debug or information line", output[-3000:])
        state_log = home / "state/quentor/quentor.log"
        kept = state_log.read_text(errors="replace") if state_log.exists() else ""
        check(detail.search(kept) is not None, what + ": they are in the state folder's quentor.log", kept[-2000:])
        left = sorted(p.name for p in (home / "run").iterdir())
        check(not left, what + ": no single-instance socket after SIGTERM", " ".join(left))

    # The prompt's window ("Prompt") is looked for every 100 ms; the time it
    # took is written down. Then SIGTERM ends the program.
    def prompt_then_terminate(seconds, after):
        return (f"start=$(date +%s%N); {quentor} & for i in $(seq {seconds * 10}); do "
                f"xdotool search --name '^Prompt$' > /dev/null 2>&1 && {{ echo $(( ($(date +%s%N) - start) / 1000000 )) "
                f"> {after}; break; }}; sleep 0.1; done; kill -TERM $!; wait")

    prompt_after = pathlib.Path(temp) / "prompt-after"
    output = run_on_terminal(prompt_then_terminate(10, prompt_after))
    settings_file = home / "config/quentor/LocalSetting.json"
    said = "No cloud server is set" in output and '"Domain"' in output and str(settings_file) in output
    check(said, "with no server set it says what to set and where", output[-3000:])
    waited = int(prompt_after.read_text()) if prompt_after.exists() else -1
    print(f"no-server prompt {waited} ms after the start")
    check(0 <= waited <= 3000, "the no-server prompt shows within 3 s", output[-3000:])
    try:
        written = json.loads(settings_file.read_text())
    except (OSError, ValueError) as error:
        written = {"unreadable": str(error)}
    check(written.get("url", {}).get("Domain") == "", "it leaves LocalSetting.json with an empty url/Domain",
          json.dumps(written))
    check_terminal(output, "no server set")

    with socket.socket() as probe:  # a local port nobody listens on
        probe.bind(("127.0.0.1", 0))
        closed = f"127.0.0.1:{probe.getsockname()[1]}"
    written.setdefault("url", {})["Domain"] = closed
    settings_file.write_text(json.dumps(written))
    prompt_after.unlink(missing_ok=True)
    output = run_on_terminal(prompt_then_terminate(60, prompt_after))
    check(prompt_after.exists(), "a server that does not answer brings the network box", output[-3000:])
    said = "Network is not good, please check network!" in output and closed in output
    check(said, f"the network message names the server it tried ({closed})", output[-3000:])
    check_terminal(output, "a server that does not answer")

    # Started as a menu or a launcher starts it: standard output and error
    # files, nothing of XDG set but the home. Standard output stays empty,
    # standard error holds only its words to the user, and the whole log is
    # in the home's state folder. SIGTERM while it waits for a server that
    # does not answer ends it by that signal and leaves no socket (in its config
    # folder, as no runtime folder is set). Each start leaves one log archive
    # named with its date, and only the newest ten stay.
    desktop = pathlib.Path(temp) / "desktop"
    (desktop / ".config/quentor").mkdir(parents=True)
    (desktop / ".config/quentor/LocalSetting.json").write_text(
        json.dumps({"url": {"Domain": closed}, "config": {"firstinstall": False}}))
    old_archives = desktop / ".local/state/quentor/log"
    old_archives.mkdir(parents=True)
    for day in range(1, 13):
        archive = old_archives / f"quentor_2026-01-{day:02d}_09_00_01.tar.gz"
        archive.touch()
        os.utime(archive, (1767225600 + day * 86400,) * 2)
    desktop_env = {name: value for name, value in env.items() if not name.startswith("XDG_")}
    desktop_env["HOME"] = str(desktop)
    single_socket = desktop / ".config/quentor/quentor"
    took_file = pathlib.Path(temp) / "took"
    for start in range(3):
        out_file, err_file = pathlib.Path(temp) / "desktop.out", pathlib.Path(temp) / "desktop.err"
        script = (f"{quentor} < /dev/null > {out_file} 2> {err_file} & pid=$!; "
                  f"for i in $(seq 3000); do [ -S {single_socket} ] && break; sleep 0.01; done; sleep 3; "
                  f"(sleep 20; kill -KILL $pid 2>/dev/null) & guard=$!; start=$(date +%s%N); kill -TERM $pid; "
                  f"wait $pid; status=$?; echo $(( ($(date +%s%N) - start) / 1000000 )) $status > {took_file}; kill $guard")
        subprocess.run(["xvfb-run", "-a", "-s", "-noreset -screen 0 1280x800x24", "sh", "-c", script],
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=temp,
                       env=desktop_env, timeout=180)
        what = f"started as a menu starts it ({start + 1})"
        out, err = out_file.read_text(errors="replace"), err_file.read_text(errors="replace")
        check(out == "", what + ": standard output stays empty", out[-2000:])
        check(all(line.startswith("quentor: ") for line in err.splitlines()),
              what + ": standard error holds only its words to the user", err[-2000:])
        desktop_log = desktop / ".local/state/quentor/quentor.log"
        kept = desktop_log.read_text(errors="replace") if desktop_log.exists() else ""
        check(detail.search(kept) is not None and "XDG_RUNTIME_DIR" in kept,
              what + ": its whole log is in the state folder's quentor.log", kept[-2000:])
        took, status = map(int, took_file.read_text().split()) if took_file.exists() else (-1, -1)
        # Ended by the signal itself (no teardown ran): it takes tens of
        # milliseconds; the bound only leaves a loaded machine the time to
        # reap the process, and the guard's SIGKILL at 20 s fails the check.
        check(status == 128 + signal.SIGTERM and 0 <= took <= 10000,
              what + f": SIGTERM ends it by that signal ({took} ms, status {status})")
        check(not single_socket.exists(), what + ": no single-instance socket after SIGTERM")
        # The cloud SDK's log of this run (its two files take turns) holds
        # what it wrote before the signal.
        cloud_logs = sorted((desktop / ".local/state/quentor/log").glob("KQSDK_*.log"), key=lambda p: p.stat().st_mtime)
        newest = cloud_logs[-1].read_text(errors="replace") if cloud_logs else ""
        check(newest.endswith("\n") and "|" in newest, what + ": the cloud SDK's log keeps its lines after SIGTERM",
              f"{len(newest)} bytes: {newest[-300:]}")
    archives = sorted(p.name for p in old_archives.glob("quentor_*.tar.gz"))
    dated = [name for name in archives if re.fullmatch(r"quentor_\d{4}-\d\d-\d\d_\d\d_\d\d_\d\d\.tar\.gz", name)]
    check(len(archives) == 10 and len(dated) == 10 and "quentor_2026-01-05_09_00_01.tar.gz" in archives and
          "quentor_2026-01-04_09_00_01.tar.gz" not in archives,
          "the starts' log archives carry the date and only the newest ten stay", " ".join(archives))

    now_files = prefix_files()
    changed = sorted(set(now_files.items()) ^ set(installed_files.items()))
    check(not changed, "the installed program writes nothing under the prefix", "\n".join(map(str, changed[:20])))
    state = home / "state/quentor"
    logs = sorted(str(p.relative_to(state)) for p in state.rglob("*") if p.is_file())
    print("state folder: " + " ".join(logs))
    for pattern in ("quentor.log", "log/quentor_*.log", "log/KQSDK_*.log", "sdk_log/sdk_log*.log"):
        check(any(state.glob(pattern)), "in the home's state folder: " + pattern, " ".join(logs))
    # The README's list: the program's folders under the four XDG homes, and
    # the graphics driver's shader cache.
    listed = ("config/quentor", "data/quentor", "cache/quentor", "state/quentor", "cache/mesa_shader_cache")
    outside = sorted(str(p.relative_to(home)) for p in home.rglob("*")
                     if p.is_file() and not any(p.relative_to(home).is_relative_to(folder) for folder in listed))
    check(not outside, "it writes nothing in the home outside the folders the README lists", " ".join(outside))

print(f"{len(failures)} failed" if failures else "the installed SDK and program work")
sys.exit(1 if failures else 0)
