"""Both languages of the companions end to end: the environment and --sprache
choose what they say, every data file they write is the same bytes in either,
and the pictures differ only in the words of their labels."""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

trennung, karte = (os.path.abspath(p) for p in sys.argv[1:3])
folder = Path(tempfile.mkdtemp())
os.chdir(folder)
base = {k: v for k, v in os.environ.items()
        if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}


def run(args, **variables):
    return subprocess.run(args, capture_output=True, env=dict(base, **variables), timeout=120)


def same_but_labels(german, english):
    """The English picture is the German one element for element, attribute
    for attribute, with other words in its labels: none of the German ones
    remains, and its figures have a decimal point."""
    words = re.compile(r"[^\W\d_]+")
    # Words the two languages share: names, units and the picture's symbols.
    shared = {"Start", "Lyapunov", "extended", "double", "dW", "dt", "rad", "s", "ms", "e",
              "ln", "t", "in", "δ"}
    pairs = list(zip(ElementTree.parse(german).iter(), ElementTree.parse(english).iter()))
    assert len(pairs) == len(list(ElementTree.parse(english).iter())), english
    labels = 0
    for de, en in pairs:
        assert (de.tag, de.attrib) == (en.tag, en.attrib), (de.tag, de.attrib, en.attrib)
        assert (de.tail or "").strip() == (en.tail or "").strip() == "", (de.tail, en.tail)
        if not de.tag.endswith(("}text", "}tspan")):
            assert de.text == en.text, (de.tag, de.text, en.text)
            continue
        labels += de.tag.endswith("}text")
        german_words = set(words.findall(de.text or "")) - shared
        english_words = set(words.findall(en.text or ""))
        assert not german_words & english_words, (de.text, en.text)
        assert not re.search(r"\d,\d", en.text or ""), en.text
        if german_words:
            assert de.text != en.text, de.text
    assert labels > 20, labels


QUICK = ["--dauer", "20", "--lyapunov-dauer", "10", "--stoerungen", "1e-3,1e-6"]
SMALL = ["--aufloesung", "3x2", "--dauer", "2", "--still"]

# Who decides: (variables, arguments, language).
choices = [
    ({}, [], "de"),
    ({"LANG": "C"}, [], "de"),
    ({"LANG": "en_GB.UTF-8"}, [], "en"),
    ({"LANGUAGE": "en_US:de", "LANG": "de_DE.UTF-8"}, [], "en"),
    ({"LC_ALL": "de_DE.UTF-8", "LANG": "en_US.UTF-8"}, [], "de"),
    ({"LANG": "en_US.UTF-8"}, ["--sprache", "de"], "de"),
    ({"LANG": "de_DE.UTF-8"}, ["--sprache=en"], "en"),
]
first = {"de": "Startwerte: Winkel 1 = 45°", "en": "Start values: Angle 1 = 45°"}
for number, (variables, args, language) in enumerate(choices):
    outputs = [f"c{number}.csv", f"j{number}.json", f"s{number}.svg"]
    result = run([trennung, *QUICK, "--csv", outputs[0], "--json", outputs[1],
                  "--svg", outputs[2], *args], **variables)
    assert result.returncode == 0, (variables, args, result.stderr.decode())
    report = result.stdout.decode()
    assert report.startswith(first[language]), (variables, args, report[:60])
    # English figures have a decimal point, German ones a comma.
    mark = {"de": ",", "en": "."}[language]
    exponent = next(line for line in report.splitlines() if "±" in line).split()[0]
    assert exponent.startswith("0" + mark), (language, exponent)
    assert f"13{mark}37 s" in report, report
    for name in outputs:
        german = name[0] + "0" + name[2:]
        if name.endswith(".svg") and language == "en":
            same_but_labels(german, name)
        else:
            assert Path(name).read_bytes() == Path(german).read_bytes(), name

for language, words in (("de", "Unbekannte Option „--x“."), ("en", "Unknown option “--x”.")):
    for program in (trennung, karte):
        result = run([program, "--x", "--sprache", language])
        assert result.returncode == 2, result
        err = result.stderr.decode().splitlines()
        assert err[0] == f"{Path(program).name}: {words}", err
        assert err[1].startswith({"de": "Aufruf: ", "en": "Usage: "}[language]), err

# The map's files, whatever the language, and its messages in that language.
for language in ("de", "en"):
    result = run([karte, *SMALL, "--daten", f"k-{language}.csv", "--png", f"k-{language}.png",
                  "--svg", f"k-{language}.svg"], LANG={"de": "de_DE.UTF-8", "en": "en_US"}[language])
    assert result.returncode == 0, result.stderr.decode()
for suffix in ("csv", "png"):
    assert Path(f"k-de.{suffix}").read_bytes() == Path(f"k-en.{suffix}").read_bytes(), suffix
same_but_labels("k-de.svg", "k-en.svg")
Path("kaputt.csv").write_text("winkel1,winkel2,durchgang,zeit\n1,2\n")
said = {"de": "keine Karte: Zeile 2 hat nicht vier Felder",
        "en": "no map: line 2 does not have four fields"}
for language, text in said.items():
    result = run([karte, *SMALL, "--daten", "kaputt.csv", "--fortsetzen", "--sprache", language])
    assert result.returncode == 1 and text in result.stderr.decode(), result.stderr.decode()
print("both languages: choices, messages, identical data files and translated pictures")
