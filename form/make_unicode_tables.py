#!/usr/bin/env python3
"""Writes form/unicode_tables.cpp from the Unicode Character Database.

Run by hand after the database changes (Debian's unicode-data package puts it
in /usr/share/unicode):

    form/make_unicode_tables.py > form/unicode_tables.cpp

The form's rules need four properties of every code point: its grapheme
cluster break class (with Extended_Pictographic, which the emoji rules of
the cluster boundaries ask about), whether the error box shows it as the
replacement character, whether it is a right-to-left letter, and its lower
case. Each table lists ranges of code points sorted by their first one;
code points no range holds have the default value.
"""

import argparse
import os
import re
import sys

# The order of form::unicode::GraphemeBreak.
GRAPHEME_CLASSES = [
    'Other', 'CR', 'LF', 'Control', 'Extend', 'ZWJ', 'Regional_Indicator', 'Prepend',
    'SpacingMark', 'L', 'V', 'T', 'LV', 'LVT', 'Extended_Pictographic',
]
ENUM_NAMES = {
    'Other': 'kOther', 'CR': 'kCR', 'LF': 'kLF', 'Control': 'kControl', 'Extend': 'kExtend',
    'ZWJ': 'kZwj', 'Regional_Indicator': 'kRegionalIndicator', 'Prepend': 'kPrepend',
    'SpacingMark': 'kSpacingMark', 'L': 'kL', 'V': 'kV', 'T': 'kT', 'LV': 'kLv', 'LVT': 'kLvt',
    'Extended_Pictographic': 'kExtendedPictographic',
}
# Bidirectional classes whose characters break the paragraph or reorder
# what follows them.
REORDERING_BIDI = {'B', 'LRE', 'RLE', 'PDF', 'LRO', 'RLO', 'LRI', 'RLI', 'FSI', 'PDI'}
LINE_SEPARATOR = 0x2028
LAST_CODE_POINT = 0x10FFFF

RANGE_LINE = re.compile(r'^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*([\w ]+?)\s*(?:#|$)')
MISSING_LINE = re.compile(r'^#\s*@missing:\s*([0-9A-F]+)\.\.([0-9A-F]+)\s*;\s*(\w+)')


def read_ranges(path):
    """(first, last, value) of each data line of a property file."""
    with open(path, encoding='utf-8') as lines:
        for line in lines:
            match = RANGE_LINE.match(line)
            if match:
                first = int(match.group(1), 16)
                last = int(match.group(2) or match.group(1), 16)
                yield first, last, match.group(3)


def read_unicode_data(path):
    """(code point, fields) of every code point UnicodeData.txt assigns."""
    with open(path, encoding='utf-8') as lines:
        pending_first = None
        for line in lines:
            fields = line.rstrip('\n').split(';')
            code_point = int(fields[0], 16)
            if fields[1].endswith(', First>'):
                pending_first = code_point
                continue
            first = pending_first if fields[1].endswith(', Last>') else code_point
            pending_first = None
            for each in range(first, code_point + 1):
                yield each, fields


def grapheme_classes(ucd):
    classes = ['Other'] * (LAST_CODE_POINT + 1)
    for first, last, value in read_ranges(os.path.join(ucd, 'auxiliary',
                                                       'GraphemeBreakProperty.txt')):
        for code_point in range(first, last + 1):
            classes[code_point] = value
    for first, last, value in read_ranges(os.path.join(ucd, 'emoji', 'emoji-data.txt')):
        if value != 'Extended_Pictographic':
            continue
        for code_point in range(first, last + 1):
            if classes[code_point] != 'Other':
                sys.exit('U+%04X is both %s and Extended_Pictographic' %
                         (code_point, classes[code_point]))
            classes[code_point] = value
    return classes


def bidi_classes(ucd):
    """The bidirectional class of every code point, with the defaults of the
    unassigned ones; the file gives them in @missing lines, the later ones
    overriding the earlier."""
    path = os.path.join(ucd, 'extracted', 'DerivedBidiClass.txt')
    long_to_short = {}
    with open(os.path.join(ucd, 'PropertyValueAliases.txt'), encoding='utf-8') as lines:
        for line in lines:
            fields = [field.strip() for field in line.split('#')[0].split(';')]
            if len(fields) >= 3 and fields[0] == 'bc':
                long_to_short[fields[2]] = fields[1]
                long_to_short[fields[1]] = fields[1]
    classes = ['L'] * (LAST_CODE_POINT + 1)
    with open(path, encoding='utf-8') as lines:
        for line in lines:
            match = MISSING_LINE.match(line)
            if match:
                value = long_to_short[match.group(3)]
                for code_point in range(int(match.group(1), 16), int(match.group(2), 16) + 1):
                    classes[code_point] = value
    for first, last, value in read_ranges(path):
        for code_point in range(first, last + 1):
            classes[code_point] = long_to_short[value]
    return classes


def lower_case_ranges(ucd):
    """(first, last, stride, delta) of the simple lower-case mappings: code
    points first, first + stride, ... last each map to code point + delta."""
    mappings = []
    for code_point, fields in read_unicode_data(os.path.join(ucd, 'UnicodeData.txt')):
        if fields[13]:
            mappings.append((code_point, int(fields[13], 16) - code_point))
    ranges = []
    for code_point, delta in mappings:
        if ranges:
            first, last, stride, last_delta = ranges[-1]
            step = code_point - last
            if last_delta == delta and (step == stride or (first == last and step in (1, 2))):
                ranges[-1] = (first, code_point, step, delta)
                continue
        ranges.append((code_point, code_point, 1, delta))
    return ranges


def special_lower_cases(ucd):
    """The unconditional lower cases of more than one code point."""
    special = []
    with open(os.path.join(ucd, 'SpecialCasing.txt'), encoding='utf-8') as lines:
        for line in lines:
            fields = [field.strip() for field in line.split('#')[0].split(';')]
            if len(fields) != 5 or fields[4]:
                continue  # not a mapping, or one with a condition
            lower = [int(part, 16) for part in fields[1].split()]
            if len(lower) > 1:
                special.append((int(fields[0], 16), lower))
    return special


def merged(values, default):
    """(first, last, value) of each run of equal values other than `default`."""
    runs = []
    first = 0
    for code_point in range(1, LAST_CODE_POINT + 2):
        if code_point > LAST_CODE_POINT or values[code_point] != values[first]:
            if values[first] != default:
                runs.append((first, code_point - 1, values[first]))
            first = code_point
    return runs


def ucd_version(ucd):
    """The version the file names in its first line, e.g. 15.0.0."""
    with open(os.path.join(ucd, 'auxiliary', 'GraphemeBreakProperty.txt'),
              encoding='utf-8') as data:
        return re.search(r'-(\d+\.\d+\.\d+)\.txt', data.readline()).group(1)


def tables(ucd):
    graphemes = merged(grapheme_classes(ucd), 'Other')
    bidi = bidi_classes(ucd)
    category = ['Cn'] * (LAST_CODE_POINT + 1)
    for code_point, fields in read_unicode_data(os.path.join(ucd, 'UnicodeData.txt')):
        category[code_point] = fields[2]
    invisible = [category[c] == 'Cc' or bidi[c] in REORDERING_BIDI or c == LINE_SEPARATOR
                 for c in range(LAST_CODE_POINT + 1)]
    right_to_left = [bidi[c] in ('R', 'AL') for c in range(LAST_CODE_POINT + 1)]

    out = []
    out.append('// Generated by form/make_unicode_tables.py from the Unicode Character')
    out.append('// Database %s; edit the generator, not this file.' % ucd_version(ucd))
    out.append('#include "form/unicode_tables.h"')
    out.append('')
    out.append('#include <iterator>')
    out.append('')
    out.append('namespace form::unicode {')
    out.append('')
    out.append('// One range a line, as written.')
    out.append('// clang-format off')
    out.append('const GraphemeBreakRange kGraphemeBreakRanges[] = {')
    for first, last, value in graphemes:
        out.append('    {0x%04X, 0x%04X, GraphemeBreak::%s},' % (first, last, ENUM_NAMES[value]))
    out.append('};')
    out.append('')
    for name, values in (('kInvisibleControlRanges', invisible),
                         ('kRightToLeftRanges', right_to_left)):
        out.append('const CodePointRange %s[] = {' % name)
        for first, last, _ in merged(values, False):
            out.append('    {0x%04X, 0x%04X},' % (first, last))
        out.append('};')
        out.append('')
    out.append('const LowerCaseRange kLowerCaseRanges[] = {')
    for first, last, stride, delta in lower_case_ranges(ucd):
        out.append('    {0x%04X, 0x%04X, %d, %d},' % (first, last, stride, delta))
    out.append('};')
    out.append('')
    out.append('const SpecialLowerCase kSpecialLowerCases[] = {')
    for code_point, lower in special_lower_cases(ucd):
        if len(lower) > 3:
            sys.exit('U+%04X lowers to more than three code points' % code_point)
        padded = lower + [0] * (3 - len(lower))
        out.append('    {0x%04X, {%s}},' % (code_point, ', '.join('0x%04X' % c for c in padded)))
    out.append('};')
    out.append('')
    for name in ('kGraphemeBreakRanges', 'kInvisibleControlRanges', 'kRightToLeftRanges',
                 'kLowerCaseRanges', 'kSpecialLowerCases'):
        out.append('const std::size_t %sSize = std::size(%s);' % (name, name))
    out.append('// clang-format on')
    out.append('')
    out.append('}  // namespace form::unicode')
    return '\n'.join(out) + '\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--ucd', default='/usr/share/unicode',
                        help='folder of the Unicode Character Database')
    parser.add_argument('--check', metavar='FILE',
                        help='exit 1 if FILE differs from what would be written; '
                        'exit 77 if the database is not there')
    arguments = parser.parse_args()
    if arguments.check:
        if not os.path.exists(os.path.join(arguments.ucd, 'UnicodeData.txt')):
            print('no Unicode Character Database in %s: not checked' % arguments.ucd)
            return 77
        with open(arguments.check, encoding='utf-8') as committed:
            if committed.read() != tables(arguments.ucd):
                print('%s differs from what form/make_unicode_tables.py writes' %
                      arguments.check)
                return 1
        return 0
    sys.stdout.write(tables(arguments.ucd))
    return 0


if __name__ == '__main__':
    sys.exit(main())
