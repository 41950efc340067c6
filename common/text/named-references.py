#!/usr/bin/env python3
"""Writes NamedReferences.cpp, the character references of HTML by name, from the table that Python carries.

The result is committed, so the build needs none of this. Run it with the system's python3 after a change of
Python's table, and keep clang-format installed: the file is written formatted.
"""

import html.entities
import subprocess
from pathlib import Path

HERE = Path(__file__).resolve().parent
TARGET = HERE / "NamedReferences.cpp"

HEAD = """\
// The named character references of HTML that browsers decode in a page's text. Made by
// named-references.py: change that, not this.
#include "common/text/CharacterReferences.h"

namespace qb {

/// Sorted by the bytes of the names. Those marked need no semicolon, for pages written before it was
/// required.
constexpr NamedReference NamedReferenceTable[] = {
"""

TAIL = """\
};

std::span<const NamedReference> NamedReferences()
{
    return NamedReferenceTable;
}

} // namespace qb
"""


def literal(text):
    return '"' + "".join(f"\\x{byte:02X}" for byte in text.encode()) + '"'


def main():
    table = html.entities.html5
    names = sorted((key[:-1] for key in table if key.endswith(";")), key=str.encode)
    rows = []
    for name in names:
        optional = "true" if name in table else "false"
        rows.append(f'    {{"{name}", {literal(table[name + ";"])}, {optional}}},\n')
    source = HEAD + "".join(rows) + TAIL
    formatted = subprocess.run(["clang-format", f"--assume-filename={TARGET}"], input=source, text=True,
                               capture_output=True, check=True, cwd=HERE).stdout
    TARGET.write_text(formatted)
    print(f"{len(names)} names, {len(table)} with the forms without a semicolon")


if __name__ == "__main__":
    main()
