#!/usr/bin/python3
"""Interrupts a journey at each system call that changes a file, and starts the game again.

It has to load, with the state from just before or just after the step that was under way, and to leave no
temporary file lying about. DiskFault.cpp describes the faults.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path
from typing import NamedTuple

HERE = Path(__file__).resolve().parent
SCRIPT_FAILED, SANITIZER_FAILED = 1, 99


class Call(NamedTuple):
    number: int
    name: str
    file: str
    # The states that the next start may show.
    allowed: list


class Game:
    def __init__(self, build, work):
        self.build, self.before, self.data = build, work / "before", work / "data"
        self.play("before.steps", "12:00").check_returncode()
        self.data.rename(self.before)

    def play(self, script, time, **variables):
        sanitizers = {
            "ASAN_OPTIONS": f"exitcode={SANITIZER_FAILED}:verify_asan_link_order=0",
            "UBSAN_OPTIONS": f"exitcode={SANITIZER_FAILED}",
        }
        return subprocess.run(
            [self.build / "pondtrail-play", "--data", self.data, "--now", f"2024-05-15 {time}:00", HERE / script],
            env=os.environ | sanitizers | variables, capture_output=True, text=True)

    def journey(self, fault="", at=0):
        shutil.rmtree(self.data, ignore_errors=True)
        shutil.copytree(self.before, self.data)
        return self.play("journey.steps", "12:01", LD_PRELOAD=str(self.build / "tests/libdisk_fault.so"),
                         DISK_FAULT_FOLDER=str(self.data), DISK_FAULT=fault, DISK_FAULT_AT=str(at))


def calls_of(game):
    """The calls of a journey on which nothing goes wrong."""
    run = game.journey()
    if run.returncode != 0:
        sys.exit(run.stderr)
    lines = run.stdout.splitlines()
    states = [line for line in lines if not line.startswith("disk ")]
    calls, done = [], 0
    for line in lines:
        if line.startswith("disk "):
            _, number, name, file = line.split()
            calls.append(Call(int(number), name, file, states[max(done - 1, 0):done + 1]))
        else:
            done += 1
    return calls


def sample(calls):
    """One call in each stage of storing the postcard and keeping it, and the last save."""
    def first(name, prefix, among=calls):
        return next(call for call in among if call.name == name and call.file.startswith(prefix))

    start = calls.index(first("write", "album_"))
    keeping = calls[start:]
    return [first("write", "tmp_"), first("rename", "index"), keeping[0], first("rename", "index", keeping),
            first("write", "Pondtrail.sav", keeping), first("unlink", "tmp_", keeping), calls[-1]]


def complaint(game, fault, call):
    run = game.journey(fault, call.number)
    # A notice that the disk is full stands in the script's way.
    if run.returncode not in ([-signal.SIGKILL] if fault == "kill" else [0, SCRIPT_FAILED]):
        return f"the journey ended with {run.returncode}: {run.stderr}"
    if f"disk {call.number} {call.name} " not in run.stdout:
        return f"the journey never got there: {run.stderr}"

    run = game.play("after.steps", "12:02")
    if run.returncode != 0:
        return f"the next start failed: {run.stderr}"
    state = run.stdout.strip()
    if state not in call.allowed:
        return f"found {state}, not one of {call.allowed}"
    waiting = int(re.search(r"tmpPictureId.size=(\d+)", state)[1])
    drafts, postcards = list(game.data.rglob("*.draft")), list(game.data.glob("Picture/tmp_*.sav"))
    if drafts or len(postcards) != waiting:
        return f"left over: {[file.name for file in drafts + postcards]}"
    # A picture of the album that the index does not name, or a copy without its picture.
    kept = int(re.search(r"album_Path.size=(\d+)", state)[1])
    album = list(game.data.glob("Picture/album_*.sav"))
    copies = [copy for copy in game.data.glob("Picture/album_*.sav.back") if copy.with_suffix("") not in album]
    if len(album) != kept or copies:
        return f"left in the album's folder: {sorted(file.name for file in album + copies)}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder")
    parser.add_argument("fault", choices=["kill", "full"])
    parser.add_argument("--sample", action="store_true", help="only at the calls that matter most")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        game = Game(options.build.resolve(), Path(work).resolve())
        calls = sample(calls_of(game)) if options.sample else calls_of(game)
        complaints = 0
        for call in calls:
            found = complaint(game, options.fault, call)
            print(f"{options.fault} at {call.number}, {call.name} {call.file}: {found or 'ok'}", flush=True)
            complaints += found is not None
    return complaints > 0


if __name__ == "__main__":
    sys.exit(main())
