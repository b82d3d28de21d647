"""Runs wirrlauf-trennung with --csv and --svg and checks both files: the SVG
parses as XML and holds one blue and one red trace, the CSV has a row per pass."""
import subprocess
import sys
import tempfile
import xml.dom.minidom
from pathlib import Path

tool = sys.argv[1]
with tempfile.TemporaryDirectory() as folder:
    svg, csv = Path(folder, "plot.svg"), Path(folder, "passes.csv")
    run = subprocess.run([tool, "--dauer", "120", "--svg", str(svg), "--csv", str(csv)],
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    document = xml.dom.minidom.parse(str(svg))
    root = document.documentElement
    assert root.tagName == "svg", root.tagName
    strokes = [p.getAttribute("stroke") for p in root.getElementsByTagName("path")]
    assert strokes == ["#0000ff", "#ff0000"], strokes
    rows = csv.read_text().splitlines()
    assert rows[0].startswith("durchgang,zeit_s,"), rows[0]
    assert len(rows) == 1 + 12000, len(rows)
    assert all(len(row.split(",")) == 6 for row in rows), "a row without six columns"
    assert rows[-1].startswith("12000,"), rows[-1]
    bad = subprocess.run([tool, "--svg", str(Path(folder, "missing", "plot.svg"))],
                         capture_output=True, text=True)
    assert bad.returncode == 1 and "nicht schreiben" in bad.stderr, (bad.returncode, bad.stderr)
print("ok")
