"""The windows' English translation is finished: every message has its
English, none is marked unfinished or obsolete, and every German text the
windows hand to the translation (the form's captions, the texts in the code)
has a message, so that no control shows German in an English window."""
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ts, form, *folders = sys.argv[1:]
root = ET.parse(ts).getroot()
messages = {}
for context in root.iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        where = f"{name}: {source!r}"
        assert translation is not None and (translation.text or "").strip(), f"no English for {where}"
        assert translation.get("type") is None, f"{where} is {translation.get('type')}"
        assert (name, source) not in messages, f"{where} twice"
        # The same numbered values in both: a lost %1 would drop a value.
        assert sorted(re.findall(r"%\d", source)) == sorted(re.findall(r"%\d", translation.text)), where
        messages[(name, source)] = translation.text

wanted = []
for control in json.loads(Path(form).read_text(encoding="utf-8"))["Controls"]:
    if control.get("Caption"):
        wanted.append(("Wirrlauf", control["Caption"], f"{form}: {control['Name']}"))

# A call that hands German to the translation, with its adjacent literals.
literal = r'"(?:[^"\\]|\\.)*"'
# The map explorer's files each have a Tr() that translates in their class's context.
calls = re.compile(r'(?:\b(Translated|Tr)\(|translate\((WindowTexts|MapTexts),\s*)((?:\s*' + literal + r')+)')
contexts = {"Translated": "Wirrlauf", "Tr": None, "WindowTexts": "Wirrlauf",
            "MapTexts": "Wirrlauf-Karte"}
for folder in folders:
    for path in Path(folder).rglob("*.cpp"):
        text = path.read_text(encoding="utf-8")
        # A file's own Tr() names its context.
        own = re.search(r'translate\("([^"]+)", text\)', text)
        contexts["Tr"] = own.group(1) if own else None
        for match in calls.finditer(text):
            parts = re.findall(literal, match.group(3))
            german = "".join(bytes(p[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
                             for p in parts)
            wanted.append((contexts[match.group(1) or match.group(2)], german, str(path)))

assert len(wanted) > 30, len(wanted)
missing = [f"{where}: {context}: {german!r}" for context, german, where in wanted
           if (context, german) not in messages]
assert not missing, "no English for:\n" + "\n".join(missing)
print(f"{len(messages)} messages, {len(wanted)} texts handed to the translation, all English")
