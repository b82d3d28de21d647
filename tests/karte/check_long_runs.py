"""What a long map meets, as wirrlauf-karte's user meets it: a kill after a
checkpoint, a second run on the same file, a closed terminal, a signal the
caller ignores, too little memory, fewer threads than asked for."""
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

karte = os.path.abspath(sys.argv[1])
sanitized = "--sanitized" in sys.argv[2:]
folder = Path(tempfile.mkdtemp())
os.chmod(folder, 0o777)
# Long enough that it is still computing when the test acts, short enough for CI.
MAP = ["--aufloesung", "24x24", "--dauer", "60", "--still", "--threads", "1"]


def run(args, **kwargs):
    return subprocess.run([karte, *args], capture_output=True, text=True, timeout=300, **kwargs)


def cells_in(path):
    lines = path.read_text().splitlines() if path.exists() else []
    return max(0, len(lines) - 2)


def wait_for(condition, what, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return
        time.sleep(0.05)
    raise AssertionError("waited in vain for " + what)


whole = folder / "whole.csv"
assert run([*MAP, "--threads", "2", "--daten", str(whole)]).returncode == 0
reference = whole.read_bytes()

# -- Killed after a checkpoint: the cells saved by then are kept, whole rows
# only, and resuming gives the bytes of the map made in one go.
killed = folder / "killed.csv"
process = subprocess.Popen([karte, *MAP, "--sicherung", "0,5", "--daten", str(killed)])
wait_for(lambda: cells_in(killed) > 0, "a checkpoint")
# While it runs, a second run on the same file is refused at once, naming it.
second = run([*MAP, "--daten", str(killed), "--fortsetzen"])
assert second.returncode == 2, (second.returncode, second.stderr)
assert f"(Prozess {process.pid})" in second.stderr.splitlines()[0], second.stderr
process.send_signal(signal.SIGKILL)
process.wait()
kept = cells_in(killed)
assert 0 < kept < 576, kept
assert not [p for p in folder.iterdir() if p.name.startswith(".killed")], list(folder.iterdir())
# The kernel dropped the lock with the process: the map resumes.
resumed = run(["--daten", str(killed), "--fortsetzen", "--still"])
assert resumed.returncode == 0, resumed.stderr
assert killed.read_bytes() == reference, "the resumed map differs from the whole one"

# -- A closed terminal (SIGHUP) keeps the finished cells like Ctrl+C.
hung = folder / "hung.csv"
process = subprocess.Popen([karte, *MAP, "--daten", str(hung)], stderr=subprocess.PIPE, text=True)
wait_for(lambda: hung.exists(), "the data file")
time.sleep(0.5)
process.send_signal(signal.SIGHUP)
_, complaint = process.communicate(timeout=120)
assert process.returncode == 128 + signal.SIGHUP, (process.returncode, complaint)
assert "weiter mit --fortsetzen" in complaint and cells_in(hung) > 0, complaint
assert run(["--daten", str(hung), "--fortsetzen", "--still"]).returncode == 0
assert hung.read_bytes() == reference

# -- A signal the caller ignores (nohup, a script's background job) stays ignored.
ignored = folder / "ignored.csv"
small = ["--aufloesung", "6x6", "--dauer", "20", "--still", "--threads", "1"]
process = subprocess.Popen([karte, *small, "--daten", str(ignored)],
                           preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_IGN))
wait_for(lambda: ignored.exists(), "the data file")
process.send_signal(signal.SIGINT)
assert process.wait(timeout=120) == 0

# -- Too little memory: one German line with the size, status 1, no abort.
def little_memory():
    resource.setrlimit(resource.RLIMIT_AS, (600 << 20, 600 << 20))

if not sanitized:
    big = run(["--aufloesung", "16384x16384", "--daten", str(folder / "big.csv"), "--still"],
              preexec_fn=little_memory)
    assert big.returncode == 1, (big.returncode, big.stderr)
    assert "nicht genug Speicher" in big.stderr and " MB" in big.stderr, big.stderr

# -- Fewer threads than asked for: the map runs on those it got and says so.
def few_threads():
    resource.setrlimit(resource.RLIMIT_NPROC, (3, 3))
    os.setgid(65534)
    os.setuid(65534)

if os.getuid() == 0 and not sanitized:
    # The unprivileged user may not reach the build tree (a checkout in a
    # private folder), so it runs a copy of the program from the open folder.
    shutil.copy2(karte, folder / "wirrlauf-karte")
    karte = str(folder / "wirrlauf-karte")
    few = run(["--aufloesung", "4x4", "--dauer", "5", "--threads", "8", "--still",
               "--daten", str(folder / "few.csv")], preexec_fn=few_threads)
    assert few.returncode == 0, few.stderr
    assert "statt 8 Threads" in few.stderr, few.stderr
print("ok")
