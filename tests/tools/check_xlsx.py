#!/usr/bin/env python3
"""Checks a written xlsx package with programs other than the writer.

Usage: check_xlsx.py WORKBOOK SCHEMA_FOLDER

The package must pass zipfile's CRC test, hold its entries in the writer's fixed order, list
every part in "[Content_Types].xml" (and nothing absent), resolve every relationship target,
and every part must validate with xmllint against the schema for its kind. Prints one line per
finding and exits 1 when there is any, 2 when a needed program is missing.
"""

import posixpath
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

FIXED_ENTRIES = [
    "[Content_Types].xml",
    "_rels/.rels",
    "xl/workbook.xml",
    "xl/_rels/workbook.xml.rels",
    "xl/styles.xml",
    "docProps/app.xml",
    "docProps/core.xml",
]
SHEET_ENTRY = re.compile(r"xl/worksheets/sheet([1-9][0-9]*)\.xml")
CONTENT_TYPES_NS = "{http://schemas.openxmlformats.org/package/2006/content-types}"
RELATIONSHIPS_NS = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def schema_for(entry):
    if entry == "[Content_Types].xml":
        return "content-types.xsd"
    if entry.endswith(".rels"):
        return "relationships.xsd"
    if entry.startswith("xl/"):
        return "spreadsheetml.xsd"
    if entry == "docProps/app.xml":
        return "extended-properties.xsd"
    if entry == "docProps/core.xml":
        return "core-properties.xsd"
    return None


def check_order(entries, findings):
    sheets = [e for e in entries if SHEET_ENTRY.fullmatch(e)]
    expected = FIXED_ENTRIES + ["xl/worksheets/sheet%d.xml" % i for i in range(1, len(sheets) + 1)]
    if not sheets:
        findings.append("no worksheet entry")
    if entries != expected:
        findings.append("entry order %s, expected %s" % (entries, expected))


def check_content_types(archive, entries, findings):
    root = ElementTree.fromstring(archive.read("[Content_Types].xml"))
    defaults = {d.get("Extension").lower() for d in root.iter(CONTENT_TYPES_NS + "Default")}
    overrides = [o.get("PartName") for o in root.iter(CONTENT_TYPES_NS + "Override")]
    for name in overrides:
        if not name.startswith("/") or name[1:] not in entries:
            findings.append("content type listed for missing part %s" % name)
    listed = {name[1:] for name in overrides}
    for entry in entries:
        if entry == "[Content_Types].xml" or entry in listed:
            continue
        if entry.rsplit(".", 1)[-1].lower() not in defaults:
            findings.append("part %s has no content type" % entry)
    for entry in entries:
        if SHEET_ENTRY.fullmatch(entry) and entry not in listed:
            findings.append("worksheet %s has no override" % entry)


def check_relationships(archive, entries, findings):
    for entry in entries:
        if not entry.endswith(".rels"):
            continue
        folder = posixpath.dirname(posixpath.dirname(entry))
        root = ElementTree.fromstring(archive.read(entry))
        for relationship in root.iter(RELATIONSHIPS_NS + "Relationship"):
            target = posixpath.normpath(posixpath.join(folder, relationship.get("Target")))
            if target not in entries:
                findings.append("%s: target %s is missing" % (entry, target))


def check_schemas(archive, entries, schema_folder, findings):
    with tempfile.TemporaryDirectory() as folder:
        for index, entry in enumerate(entries):
            schema = schema_for(entry)
            if schema is None:
                findings.append("no schema for part %s" % entry)
                continue
            path = posixpath.join(folder, "part%d.xml" % index)
            with open(path, "wb") as out:
                out.write(archive.read(entry))
            run = subprocess.run(
                ["xmllint", "--noout", "--schema", posixpath.join(schema_folder, schema), path],
                capture_output=True, text=True)
            if run.returncode != 0:
                message = (run.stderr or run.stdout).strip().replace(path, entry)
                findings.append("%s: %s" % (entry, message))


def main(argv):
    if len(argv) != 3:
        print("usage: check_xlsx.py WORKBOOK SCHEMA_FOLDER")
        return 2
    if shutil.which("xmllint") is None:
        print("xmllint is missing (Debian package libxml2-utils)")
        return 2
    findings = []
    with zipfile.ZipFile(argv[1]) as archive:
        broken = archive.testzip()
        if broken is not None:
            findings.append("bad CRC in %s" % broken)
        entries = archive.namelist()
        check_order(entries, findings)
        if "[Content_Types].xml" in entries:
            check_content_types(archive, entries, findings)
        check_relationships(archive, entries, findings)
        check_schemas(archive, entries, argv[2], findings)
    for finding in findings:
        print(finding)
    if not findings:
        print("ok")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
