#!/usr/bin/env python3
"""Checks a built .exe from outside: one file that runs by itself on any
Windows (it imports system DLLs only: no C++ runtime, libgcc or pthread DLL
beside it), the PE hardening flags, its subsystem, and its resources: the
icon MAINICON, the manifest (common controls 6, dpi awareness) and a version
resource that names the file.
    check_executable.py --objdump OBJDUMP --subsystem console|windows [--64] EXE
"""
import argparse
import re
import struct
import subprocess
import sys

# DLLs every Windows has, of which the programs may use some.
SYSTEM_DLLS = {'kernel32.dll', 'user32.dll', 'gdi32.dll', 'comctl32.dll', 'comdlg32.dll',
               'advapi32.dll', 'shell32.dll', 'ole32.dll', 'oleaut32.dll', 'msvcrt.dll',
               'uxtheme.dll', 'dwmapi.dll', 'shcore.dll', 'imm32.dll', 'winmm.dll', 'version.dll'}
SUBSYSTEMS = {'windows': 2, 'console': 3}
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


def resources(image):
    """{type: [names]} from the PE's resource directory; a name is an int id
    or a string."""
    pe = struct.unpack_from('<I', image, 0x3C)[0]
    sections, optional_size = struct.unpack_from('<H', image, pe + 6)[0], \
        struct.unpack_from('<H', image, pe + 20)[0]
    magic = struct.unpack_from('<H', image, pe + 24)[0]
    directories = pe + 24 + (112 if magic == 0x20B else 96)
    rva = struct.unpack_from('<I', image, directories + 2 * 8)[0]  # entry 2: resources
    table = pe + 24 + optional_size
    for i in range(sections):
        _, _, address, raw_size, raw_offset = struct.unpack_from('<8sIIII', image, table + 40 * i)
        if address <= rva < address + raw_size:
            base = raw_offset + (rva - address)
            break
    else:
        return {}

    def entries(offset):
        named, ids = struct.unpack_from('<HH', image, base + offset + 12)
        for k in range(named + ids):
            name, target = struct.unpack_from('<II', image, base + offset + 16 + 8 * k)
            if name & 0x80000000:
                at = base + (name & 0x7FFFFFFF)
                length = struct.unpack_from('<H', image, at)[0]
                name = image[at + 2:at + 2 + 2 * length].decode('utf-16-le')
            yield name, target

    found = {}
    for kind, target in entries(0):
        found[kind] = [name for name, _ in entries(target & 0x7FFFFFFF)]
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--objdump', required=True)
    parser.add_argument('--subsystem', required=True, choices=SUBSYSTEMS)
    parser.add_argument('--64', dest='wide', action='store_true', help='a 64-bit image')
    parser.add_argument('exe')
    options = parser.parse_args()

    headers = subprocess.run([options.objdump, '-p', options.exe], check=True,
                             capture_output=True, text=True).stdout
    problems = []
    imported = {name.lower() for name in re.findall(r'DLL Name: (\S+)', headers)}
    if not imported:
        problems.append('no imports found')
    if imported - SYSTEM_DLLS:
        problems.append('imports DLLs that are not part of Windows: %s'
                        % ', '.join(sorted(imported - SYSTEM_DLLS)))
    flags = ['DYNAMIC_BASE', 'NX_COMPAT'] + (['HIGH_ENTROPY_VA'] if options.wide else [])
    characteristics = headers.split('DllCharacteristics', 1)[-1].split('SizeOfStackReserve')[0]
    problems += ['no %s' % flag for flag in flags if flag not in characteristics]
    subsystem = re.search(r'^Subsystem\s+([0-9a-f]+)', headers, re.M)
    if not subsystem or int(subsystem.group(1), 16) != SUBSYSTEMS[options.subsystem]:
        problems.append('subsystem %s, expected %s' % (subsystem and subsystem.group(1),
                                                       options.subsystem))

    with open(options.exe, 'rb') as f:
        image = f.read()
    found = resources(image)
    if 'MAINICON' not in found.get(RT_GROUP_ICON, []) or not found.get(RT_ICON):
        problems.append('no icon MAINICON')
    if 1 not in found.get(RT_MANIFEST, []):
        problems.append('no manifest with id 1')
    if not found.get(RT_VERSION):
        problems.append('no version resource')
    # Per-monitor dpi awareness (v2), and its Windows 8.1 form.
    for text in ['Microsoft.Windows.Common-Controls', 'version="6.0.0.0"', '>true/pm<',
                 '>PerMonitorV2, PerMonitor<']:
        if text.encode() not in image:
            problems.append('the manifest lacks %s' % text)
    exe_name = options.exe.replace('\\', '/').rsplit('/', 1)[-1]
    if ('OriginalFilename\0'.encode('utf-16-le') not in image or
            (exe_name + '\0').encode('utf-16-le') not in image):
        problems.append('the version resource does not name %s' % exe_name)

    for problem in problems:
        print('FAIL %s: %s' % (options.exe, problem))
    if not problems:
        print('ok   %s: system DLLs only (%s), %s, %s subsystem, icon, manifest, version'
              % (exe_name, ', '.join(sorted(imported)), ', '.join(flags), options.subsystem))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
