#!/usr/bin/env python3
"""Refreshes Chinese.ts and English.ts from the sources with lupdate.

Only English texts exist. The product-name keys ("..._wuol") are translated
to the product's display name so no key reaches the screen; every other
message stays unfinished, so lrelease leaves it out and the English source
text is shown.
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DISPLAY_NAME = "Vestrel Kadro Pro"
KEY = re.compile(r"Vestrel Kadro(Pro_win|_Mac|_mac)_wuol")
# Contexts whose sources are not built yet but whose key texts are known.
EXTRA = {
    "CAbout": ["Vestrel Kadro_Mac_wuol"],
    "KZFeedback": ["Vestrel Kadro_mac_wuol"],
    "AutoUpdate": ["Vestrel Kadro_mac_wuol"],
    "LanguageSelectView": ["Vestrel Kadro_Mac_wuol"],
    "SafeLevelSettingDialog": [
        "<html><head/><body><p>Vestrel Kadro_Mac_wuol will totally overwrite your private "
        "data, ensuring the erased files are 100% unrecoverable.</p></body></html>"],
    "EraseTipDialog": [
        "You must enter your password to unlock your device before continuing with "
        "Vestrel Kadro_Mac_wuol."],
}
SOURCE_DIRS = ["common", "Controller", "CommonModule", "EraseAllData", "EraseFragment",
               "OneKeyClean", "PhotoLargeFiles", "dialogs", "ThreadForLockState"]


def sources():
    files = [os.path.join(ROOT, f) for f in os.listdir(ROOT)
             if f.endswith((".cpp", ".h"))]
    for d in SOURCE_DIRS:
        path = os.path.join(ROOT, d)
        if os.path.isdir(path):
            files.append(path)
    return files


def finish(ts_path):
    tree = ET.parse(ts_path)
    root = tree.getroot()
    have = {}
    for ctx in root.findall("context"):
        name = ctx.findtext("name")
        have[name] = ctx
    for name, texts in EXTRA.items():
        ctx = have.get(name)
        if ctx is None:
            ctx = ET.SubElement(root, "context")
            ET.SubElement(ctx, "name").text = name
        known = {m.findtext("source") for m in ctx.findall("message")}
        for text in texts:
            if text not in known:
                msg = ET.SubElement(ctx, "message")
                ET.SubElement(msg, "source").text = text
                ET.SubElement(msg, "translation")
    for msg in root.iter("message"):
        source = msg.findtext("source") or ""
        tr = msg.find("translation")
        if KEY.search(source):
            tr.text = KEY.sub(DISPLAY_NAME, source)
            tr.attrib.pop("type", None)
        elif tr.attrib.get("type") != "obsolete" and tr.attrib.get("type") != "vanished":
            tr.text = None
            tr.set("type", "unfinished")
    ET.indent(tree, space="    ")
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)


def main():
    for lang, code in (("Chinese", "zh_CN"), ("English", "en_GB")):
        ts = os.path.join(HERE, lang + ".ts")
        subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none",
                        "-target-language", code] + sources() + ["-ts", ts], check=True)
        finish(ts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
