#!/usr/bin/env python3
"""check_translations.py LUPDATE TS SOURCE_DIR: every text that the window's and
the dialog's sources give Qt to translate has its English in TS.

lupdate reads the sources into a copy of TS, as `update_translations` would; the
copy must then hold no text without a finished English translation (a text new
in the sources, or one whose translation was never written), no English that is
the Russian copied, and no %n place that the English drops."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

lupdate, ts, sources = sys.argv[1:4]
with tempfile.TemporaryDirectory() as folder:
    copy = os.path.join(folder, os.path.basename(ts))
    shutil.copyfile(ts, copy)
    subprocess.run([lupdate, "-silent", "-source-language", "ru", "-target-language", "en", "-locations", "none",
                    "-no-obsolete", "-I", os.path.dirname(os.path.abspath(sources)), sources, "-ts", copy],
                   check=True)
    root = ET.parse(copy).getroot()

faults = []
count = 0
for context in root.iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        count += 1
        source = message.findtext("source") or ""
        translation = message.find("translation")
        where = f"{name}: {source[:60]!r}"
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            faults.append(f"{where}: no English")
            continue
        english = translation.text or ""
        if not english.strip():
            faults.append(f"{where}: an empty English")
        elif english == source:
            faults.append(f"{where}: the English is the Russian copied")
        elif sorted(re.findall(r"%\d", english)) != sorted(re.findall(r"%\d", source)):
            faults.append(f"{where}: the English fills in other places: {english[:60]!r}")
if count == 0:
    faults.append("lupdate found no text to translate")
for fault in faults:
    print(fault)
print(f"{count} texts, {len(faults)} faults")
sys.exit(1 if faults else 0)
