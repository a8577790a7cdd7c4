#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3.
# The plug-in's part of libstrovin's exported symbols, read by `nm -DC`: the
# widget class strovin with its meta-object, and nothing else the plug-in
# defines (worker, window manager, records, search callback).
import subprocess
import sys

library = sys.argv[1]
symbols = subprocess.run(['nm', '-DC', '--defined-only', library], check=True, capture_output=True,
                         text=True).stdout.splitlines()
names = [line.split(' ', 2)[2] for line in symbols if line.count(' ') >= 2]

failures = []
for wanted in ('strovin::staticMetaObject', 'vtable for strovin', 'typeinfo for strovin',
               'strovin::strovin(QWidget*)', 'strovin::NofityQueryRecorFile(QString)',
               'strovin::StopAllvideo()'):
    if wanted not in names:
        failures.append('not exported: ' + wanted)
hidden = ('MessageDealThread', 'MessageDefine', 'VideoWindowManager', 'PushSubscription', 'RecordFilesJson',
          'RecordStatusJson', 'IWindowListener', 'DuzADEDisconnet', 'search(DEVICE_NET_INFO_EX')
for name in names:
    if any(h in name for h in hidden):
        failures.append('exported: ' + name)
print('\n'.join(failures) if failures else 'strovin and its meta-object only')
sys.exit(1 if failures else 0)
