#!/usr/bin/python3
# The stand-in library exports exactly the names the bridge binds: the
# exported-name column of the bridge's function list, read against the
# module's dynamic symbol table.
import re
import subprocess
import sys

module, names_header = sys.argv[1], sys.argv[2]
wanted = set(re.findall(r'X\(\w+, "(\w+)",', open(names_header).read()))
out = subprocess.run(['nm', '-D', '--defined-only', module], check=True, capture_output=True, text=True).stdout
exported = {line.split()[-1] for line in out.splitlines() if line.split()[-2] in ('T', 'W', 'D', 'B', 'V')}
exported -= {'_init', '_fini'}
if len(wanted) != 83 or exported != wanted:
    print('bound names:', len(wanted))
    print('missing from the module:', sorted(wanted - exported))
    print('exported beyond them:', sorted(exported - wanted))
    sys.exit(1)
