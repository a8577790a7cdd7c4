#!/usr/bin/python3
# Compiles every header given, each alone in a translation unit of its own,
# and then all of them together in one, as C11 and as C++17 with -Wall
# -Wextra -Werror -pedantic (a caller may include any of them side by side),
# C with -Wstrict-prototypes.
# Headers after --cxx-only are C++ interfaces (classes) and compile as C++17 only.
# Usage: check_headers_alone.py INCLUDE_DIR HEADER... [--cxx-only HEADER...]   (headers relative to it)
import concurrent.futures
import subprocess
import sys
import tempfile

include, arguments = sys.argv[1], sys.argv[2:]
split = arguments.index("--cxx-only") if "--cxx-only" in arguments else len(arguments)
headers, cxx_headers = arguments[:split], arguments[split + 1:]
# A C prototype without parameters, `f()`, takes any arguments: C callers get `f(void)`.
LANGUAGES = (("cc", "-x", "c", "-std=c11", "-Wstrict-prototypes"), ("c++", "-x", "c++", "-std=c++17"))


def compile_unit(included, language, folder):
    """`included` is one header, or a tuple of headers that go in one unit."""
    names = included if isinstance(included, tuple) else (included,)
    unit = f"{folder}/{'together' if isinstance(included, tuple) else included.replace('/', '_')}.{language[2]}"
    with open(unit, "w") as out:
        # ISO C wants a declaration in every unit: a header of macros alone is none.
        out.write("".join(f'#include "{name}"\n' for name in names) + "typedef int header_compiled_alone;\n")
    run = subprocess.run([*language, "-Wall", "-Wextra", "-Werror", "-pedantic", "-fsyntax-only", "-I", include, unit],
                         capture_output=True, text=True)
    return included, language[3], run.returncode, run.stderr


jobs = [(h, l) for h in headers for l in LANGUAGES] + [(h, LANGUAGES[1]) for h in cxx_headers]
jobs += [(tuple(headers), l) for l in LANGUAGES if len(headers) > 1]
with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(4) as pool:
    results = list(pool.map(lambda job: compile_unit(*job, folder), jobs))
failed = [r for r in results if r[2] != 0]
for included, standard, _, errors in failed:
    what = "all together" if isinstance(included, tuple) else f"{included} alone"
    print(f"{what} as {standard}:\n{errors}")
print(f"{len(results) - len(failed)} of {len(results)} translation units compile")
sys.exit(1 if failed or not results else 0)
