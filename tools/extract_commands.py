#!/usr/bin/env python3
"""Reads the built-in command rows and the older command names out of a markdown document.

The rows stand in tables headed `Category "…":` (a bar inside a cell written "\\|"); the older
names stand in a table whose first column is headed "Older name (key)", in a list of names
without successor and in a list of commands that have no older name at all.

Every run writes the two fixtures the command tests compare the built table with:
  tests/fixtures/commands/builtin-commands.tsv   every row written out in full
  tests/fixtures/commands/legacy-names.tsv       older-configuration key, stable id
With --definitions it also writes the two data files the build compiles in
(src/commands/commanddefinitions.tsv, src/commands/legacycommandnames.tsv). Those are edited
by hand afterwards, so a later run leaves them alone unless asked.

Neither the build nor CI runs this script.

Usage: tools/extract_commands.py DOCUMENT.md [--definitions] [--root REPO]
"""

import argparse
import os
import re
import sys

CATEGORY_HEAD = re.compile(r'^Category "(.*)"(?: \(scope and shortcut context "([a-z_]+)" in every row\))?:\s*$')
SCOPE_PREFIX = {
    "abstract_text_editor_widget": "AbstractTextEditorWidget",
    "sql_filter_editor_widget": "SqlFilterEditorWidget",
    "sql_query_editor_widget": "SqlQueryEditorWidget",
}


class Failure(Exception):
    pass


def split_cells(line):
    # "\|" is a bar inside a cell; any other "|" separates cells.
    cells = re.split(r"(?<!\\)\|", line.strip())
    if cells and cells[0] == "":
        cells = cells[1:]
    if cells and cells[-1] == "":
        cells = cells[:-1]
    return [c.strip().replace("\\|", "|") for c in cells]


def unquote(text, what, lineno):
    if text == "":
        return ""
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise Failure(f"line {lineno}: {what} is not quoted: {text!r}")
    return text[1:-1]


def unbacktick(text, lineno):
    if len(text) < 2 or text[0] != "`" or text[-1] != "`":
        raise Failure(f"line {lineno}: stable id is not in backticks: {text!r}")
    return text[1:-1]


def parse_notes(notes, lineno):
    kind, setting, launcher = 0, "", True
    for part in [p.strip() for p in notes.split(";") if p.strip()]:
        m = re.fullmatch(r"(application|file) setting", part)
        if m:
            kind = 1 if m.group(1) == "application" else 2
            continue
        m = re.fullmatch(r"setting `([A-Z0-9_]+)`", part)
        if m:
            setting = m.group(1)
            continue
        if part == "not in launcher":
            launcher = False
            continue
        if part.startswith("same key as "):
            continue
        raise Failure(f"line {lineno}: notes not understood: {part!r}")
    if (kind == 0) != (setting == ""):
        raise Failure(f"line {lineno}: kind and setting disagree: {notes!r}")
    return kind, setting, launcher


def read_rows(lines):
    rows = []
    category = None
    scope = ""
    in_table = False
    for lineno, line in enumerate(lines, 1):
        m = CATEGORY_HEAD.match(line)
        if m:
            category, scope = m.group(1), m.group(2) or ""
            in_table = False
            continue
        if category is None:
            continue
        if line.startswith("|"):
            cells = split_cells(line)
            if cells and cells[0] == "Menu text":
                in_table = True
                continue
            if not in_table or set(cells[0]) <= set("-: "):
                continue
            if len(cells) != 6:
                raise Failure(f"line {lineno}: {len(cells)} cells instead of 6: {line.strip()}")
            menu, stable, shortcut, required, excluded, notes = cells
            kind, setting, launcher = parse_notes(notes, lineno)
            rows.append({
                "menu": unquote(menu, "menu text", lineno),
                "category": category,
                "stable": unbacktick(stable, lineno),
                "shortcut": unquote(shortcut, "shortcut", lineno),
                "required": required,
                "excluded": excluded,
                "kind": kind,
                "setting": setting,
                "launcher": launcher,
                "scope": scope,
                "line": lineno,
            })
        elif in_table and line.strip() == "":
            continue
        elif in_table:
            in_table = False
            category = None
    return rows


def check_mask(text, lineno, allow_always):
    if allow_always and text == "always":
        return
    if not re.fullmatch(r"0|0x[0-9a-f]+", text):
        raise Failure(f"line {lineno}: mask not understood: {text!r}")


def read_legacy(lines, rows):
    older = []
    no_successor = []
    without_entry = []
    in_older = False
    for lineno, line in enumerate(lines, 1):
        if line.startswith("| Older name (key)"):
            in_older = True
            continue
        if in_older:
            if not line.startswith("|"):
                in_older = False
            else:
                cells = split_cells(line)
                if set(cells[0]) <= set("-: "):
                    continue
                older.append((unquote(cells[0], "older name", lineno),
                              unquote(cells[1], "current name", lineno),
                              unbacktick(cells[2], lineno)))
                continue
        m = re.match(r"^\*Names without a successor\.\* These 2 entries have the value 0: (.*)\.\s*$", line)
        if m:
            no_successor = re.findall(r'"([^"]*)"', m.group(1))
            continue
        m = re.match(r'^- "([^"]*)": (.*)[;.]\s*$', line)
        if m and without_entry is not None and in_without(lines, lineno):
            category, names = m.group(1), m.group(2)
            if re.fullmatch(r"all \d+ rows", names):
                count = int(names.split()[1])
                found = [r["menu"].replace("&", "") for r in rows
                         if r["category"] == category and r["scope"] == ""]
                if len(found) != count:
                    raise Failure(f"line {lineno}: {category!r} has {len(found)} rows, not {count}")
                without_entry.extend(found)
            else:
                without_entry.extend(re.findall(r'"([^"]*)"', names))
    return older, no_successor, without_entry


def in_without(lines, lineno):
    # True inside the list that follows the "*Commands without an entry.*" paragraph.
    for i in range(lineno - 1, -1, -1):
        text = lines[i]
        if text.startswith("*Commands without an entry.*"):
            return True
        if not text.startswith("- ") and text.strip() != "":
            return False
    return False


def write_tsv(path, header, records):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\t".join(header) + "\n")
        for record in records:
            for field in record:
                if "\t" in field or "\n" in field:
                    raise Failure(f"a field holds a tab or line break: {field!r}")
            out.write("\t".join(record) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("document")
    parser.add_argument("--definitions", action="store_true",
                        help="also write the two data files under src/commands")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()

    with open(args.document, encoding="utf-8") as f:
        lines = f.read().split("\n")
    rows = read_rows(lines)
    for r in rows:
        check_mask(r["required"], r["line"], True)
        check_mask(r["excluded"], r["line"], False)
        if r["menu"].count("&") > 1:
            raise Failure(f"line {r['line']}: more than one '&' in {r['menu']!r}")
    older, no_successor, without_entry = read_legacy(lines, rows)

    names = {}
    for r in rows:
        key = (r["scope"], r["menu"].replace("&", ""))
        if key in names:
            raise Failure(f"line {r['line']}: {key!r} declared twice")
        names[key] = r

    renamed = {current for _, current, _ in older if current != "Unique Values - Selected Column"}
    skipped = set(without_entry)
    for name in renamed | skipped:
        if ("", name) not in names:
            raise Failure(f"older-name lists name {name!r}, which no main-window row has")
    legacy_keys = []
    for r in rows:
        name = r["menu"].replace("&", "")
        r["legacy"] = r["scope"] == "" and name not in renamed and name not in skipped
        if r["legacy"]:
            legacy_keys.append((name, r["stable"]))
    legacy_keys += [(old, stable) for old, _, stable in older]
    legacy_keys += [(name, "") for name in no_successor]

    root = os.path.abspath(args.root)
    fixtures = os.path.join(root, "tests", "fixtures", "commands")
    write_tsv(os.path.join(fixtures, "builtin-commands.tsv"),
              ["position", "name", "menu text", "category", "kind", "in launcher", "required",
               "excluded", "shortcut", "setting", "scope", "shortcut context", "stable id"],
              [[str(i), r["menu"].replace("&", ""), r["menu"], r["category"], str(r["kind"]),
                "yes" if r["launcher"] else "no", r["required"], r["excluded"], r["shortcut"],
                r["setting"], r["scope"] or "main_window", r["scope"] or "global", r["stable"]]
               for i, r in enumerate(rows)])
    write_tsv(os.path.join(fixtures, "legacy-names.tsv"), ["key", "stable id"],
              [[k, s] for k, s in legacy_keys])

    if args.definitions:
        src = os.path.join(root, "src", "commands")
        write_tsv(os.path.join(src, "commanddefinitions.tsv"),
                  ["#menu text", "category", "stable id", "shortcut", "required", "excluded",
                   "setting", "launcher", "scope", "legacy"],
                  [[r["menu"], r["category"], r["stable"], r["shortcut"], r["required"],
                    r["excluded"], r["setting"], "yes" if r["launcher"] else "no", r["scope"],
                    "yes" if r["legacy"] else "no"] for r in rows])
        write_tsv(os.path.join(src, "legacycommandnames.tsv"), ["#older name", "stable id"],
                  [[old, stable] for old, _, stable in older]
                  + [[name, ""] for name in no_successor])

    print(f"{len(rows)} rows, {len(legacy_keys)} older-configuration keys", file=sys.stderr)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"extract_commands: {failure}")
