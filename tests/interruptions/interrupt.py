#!/usr/bin/python3
"""Interrupts a journey, or a start that mends the data folder, at each system call that changes a file, and
starts the game again.

After a journey it has to load, with the state from just before or just after the step that was under way,
and to leave no temporary file lying about. After a start of one of the folders of STARTS, nothing may be
less than it was: the same game (or, if another took its place, the record kept aside), every postcard that
waited still waiting or in the album, every picture of the album still there or kept aside, no draft, and
nothing written that the game could not read back. DiskFault.cpp describes the faults.
"""

import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path
from typing import NamedTuple

HERE = Path(__file__).resolve().parent
SCRIPT_FAILED, SANITIZER_FAILED = 1, 99
# The longest files of the game's that a start reads. One written longer is lost at the next start.
MOST_RECORD_BYTES = MOST_INDEX_BYTES = 4 << 20
MOST_PICTURE_BYTES = 16 << 20
# The name of an album picture's or a waiting postcard's own file.
MAIN_PICTURE = re.compile(r"(album|tmp)_\d{17}\.sav$")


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

    def faulted(self, script, time, fault, at):
        return self.play(script, time, LD_PRELOAD=str(self.build / "tests/libdisk_fault.so"),
                         DISK_FAULT_FOLDER=str(self.data), DISK_FAULT=fault, DISK_FAULT_AT=str(at))

    def journey(self, fault="", at=0):
        shutil.rmtree(self.data, ignore_errors=True)
        shutil.copytree(self.before, self.data)
        return self.faulted("journey.steps", "12:01", fault, at)


def calls_of(run):
    """The calls of a run on which nothing went wrong."""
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


def readable(file, most=MOST_PICTURE_BYTES):
    """Whether the file is a plain one that a test may read whole."""
    return file.is_file() and not file.is_symlink() and file.stat().st_size <= most


def png_of(file):
    """The picture in one of the game's picture files, or nothing."""
    data = file.read_bytes() if readable(file) else b""
    start = 4 if file.name.startswith("album_") else 8
    if len(data) < start:
        return None
    (length,) = struct.unpack(">i", data[start - 4:start])
    return data[start:start + length] if 0 < length <= len(data) - start else None


def tiny_png(red, green, blue):
    """A picture of one pixel, which no postcard of the game's is."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes([0, red, green, blue])))
            + chunk(b"IEND", b""))


def record_of(run):
    """Which game a start loaded, from the first line that start.steps prints."""
    printed = [line for line in run.stdout.splitlines() if not line.startswith("disk ")]
    return printed[0] if run.returncode == 0 and printed else None


def game_of(record):
    """Which game the record is, rather than how far it has been played."""
    return record.split()[:2] if record else None


class Before(NamedTuple):
    """What a data folder held before a start that must leave nothing less."""
    # The game that it held, and the one that a start may put in its place, keeping the first aside.
    record: str
    records: list
    postcards: list
    album: list


def pictures_of(game):
    """The waiting postcards, copies included, and the album pictures of the folder."""
    pictures = game.data / "Picture"
    postcards = {png_of(file) for file in pictures.glob("tmp_*.sav*") if not file.name.endswith(".tmb")}
    album = {png_of(file) for file in pictures.glob("album_*.sav") if MAIN_PICTURE.search(file.name)}
    return sorted(postcards - {None}), sorted(album - {None})


def everything_kept(game):
    """The pictures of the folder's picture files, and all that is kept aside, as one string of bytes."""
    live = {png_of(file) for file in game.data.glob("Picture/*_*.sav") if MAIN_PICTURE.search(file.name)}
    aside = b"".join(file.read_bytes() for file in game.data.rglob("*.kept-*") if readable(file))
    return live, aside


def overlong(game):
    """The game's files that are longer than the game reads."""
    bounds = [("Pondtrail.sav", MOST_RECORD_BYTES), ("Pondtrail.sav.back", MOST_RECORD_BYTES),
              ("Picture/index.sav", MOST_INDEX_BYTES), ("Picture/index.sav.back", MOST_INDEX_BYTES)]
    bounds += [(str(file.relative_to(game.data)), MOST_PICTURE_BYTES) for file in game.data.glob("Picture/*_*.sav*")
               if MAIN_PICTURE.search(file.name.removesuffix(".back"))]
    sizes = {name: (game.data / name).stat().st_size for name, _ in bounds if (game.data / name).is_file()}
    return [f"{name} ({sizes[name]} bytes)" for name, most in bounds if sizes.get(name, 0) > most]


def less_than(game, before, record):
    """What the folder has lost since `before`, after a clean start that found the game `record`."""
    if drafts := list(game.data.rglob("*.draft")):
        return f"drafts left: {[file.name for file in drafts]}"
    if record not in before.records:
        return f"the start found the game {record}, not one of {before.records}"
    if game_of(record) != game_of(before.record) and not list(game.data.glob("Pondtrail.sav*.kept-*")):
        return f"the game {before.record} gave way to {record} and was not kept aside"
    live, aside = everything_kept(game)
    lost = [kind for kind, pictures in (("a waiting postcard", before.postcards), ("an album picture", before.album))
            for png in pictures if png not in live and png not in aside]
    if lost:
        files = sorted(str(file.relative_to(game.data)) for file in game.data.rglob("*") if not file.is_dir())
        return f"lost {', '.join(lost)}; the folder holds {files}"
    if too_long := overlong(game):
        return f"written longer than it reads: {too_long}"
    return None


# The data folders whose start rewrites, sets aside, converts or clears, each made from a played game whose
# postcard waits.
def unreadable_postcard(game):
    """A waiting postcard that cannot be read at all, with its copy."""
    postcard = next(game.data.glob("Picture/tmp_*.sav"))
    postcard.with_name(postcard.name + ".back").write_bytes(postcard.read_bytes())
    postcard.unlink()
    os.mkfifo(postcard)


def old_save(game):
    """The save of old versions, beside a game that has been played."""
    shutil.copy(HERE.parent / "fixtures/GameData.sav", game.data)


def orphan_album_file(game):
    """An album file that the index does not name: a picture that was being kept or deleted."""
    picture = next(game.data.glob("Picture/album_*.sav"))
    shutil.copy(picture, picture.with_name("album_20240515115959000.sav"))


def record_near_bound(game):
    """A record that reads, at most four bytes shorter than the longest that the game reads."""
    subprocess.run([game.build / "grow-record", game.data / "Pondtrail.sav", str(MOST_RECORD_BYTES - 1)],
                   check=True, capture_output=True)


STARTS = {function.__name__.replace("_", "-"): function
          for function in (unreadable_postcard, old_save, orphan_album_file, record_near_bound)}


class Starts:
    """Starts of one kind of data folder, made anew for each."""
    def __init__(self, game, work, set_up):
        self.game, self.set_up = game, set_up
        self.waiting = work / "waiting"
        # A played game whose postcard waits, as a picture of one pixel that no other postcard is.
        shutil.copytree(game.before, game.data)
        run = game.play("after.steps", "12:01")
        run.check_returncode()
        for postcard in game.data.glob("Picture/tmp_*.sav*"):
            event = postcard.read_bytes()[:4]
            png = tiny_png(7, 8, 9)
            postcard.write_bytes(event + struct.pack(">i", len(png)) + png)
        game.data.rename(self.waiting)
        shutil.copytree(self.waiting, game.data)
        self.played = record_of(game.play("start.steps", "12:02"))

    def fresh(self):
        shutil.rmtree(self.game.data, ignore_errors=True)
        shutil.copytree(self.waiting, self.game.data)
        postcards, album = pictures_of(self.game)
        self.set_up(self.game)
        return postcards, album

    def before(self):
        """What the folder held, and the games that a start may end with."""
        postcards, album = self.fresh()
        mended = record_of(self.game.play("start.steps", "12:02"))
        return Before(self.played, [self.played, mended], postcards, album)

    def calls(self):
        self.fresh()
        return calls_of(self.game.faulted("start.steps", "12:02", "", 0))

    def complaint(self, before, fault, call=None):
        """What was lost by a start that went wrong at the call, or by one that did not go wrong."""
        self.fresh()
        run = self.game.faulted("start.steps", "12:02", fault, call.number) if call else self.game.play(
            "start.steps", "12:02")
        if run.returncode not in ([-signal.SIGKILL] if fault == "kill" and call else [0, SCRIPT_FAILED]):
            return f"the start ended with {run.returncode}: {run.stderr}"
        if call and f"disk {call.number} {call.name} " not in run.stdout:
            return f"the start never got there: {run.stderr}"
        run = self.game.play("start.steps", "12:03")
        if run.returncode != 0:
            return f"the next start failed: {run.stderr}"
        return less_than(self.game, before, record_of(run))

    def journey(self, before):
        """A journey after the start, without a fault: whatever it saves, the next start reads."""
        self.fresh()
        run = self.game.play("journey.steps", "12:02")
        if run.returncode not in [0, SCRIPT_FAILED]:
            return f"the journey ended with {run.returncode}: {run.stderr}"
        if too_long := overlong(self.game):
            return f"written longer than it reads: {too_long}"
        kept = set(self.game.data.rglob("*.kept-*"))
        run = self.game.play("start.steps", "12:03")
        if run.returncode != 0:
            return f"the next start failed: {run.stderr}"
        if new := sorted(file.name for file in set(self.game.data.rglob("*.kept-*")) - kept):
            return f"the next start set aside what the journey wrote: {new}"
        return None


def start_sample(calls):
    """The first write, rename and deletion of each kind of file, a copy counting as its file."""
    seen, chosen = set(), []
    for call in calls:
        kind = (call.name, re.sub(r"\d{17}|\.back|\.draft", "", call.file))
        if call.name != "fsync" and kind not in seen:
            seen.add(kind)
            chosen.append(call)
    return chosen


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder")
    parser.add_argument("fault", choices=["kill", "full"])
    parser.add_argument("--start", choices=STARTS, help="a start of this data folder, rather than a journey")
    parser.add_argument("--sample", action="store_true", help="only at the calls that matter most")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        game = Game(options.build.resolve(), Path(work).resolve())
        complaints = 0

        def report(what, found):
            nonlocal complaints
            print(f"{what}: {found or 'ok'}", flush=True)
            complaints += found is not None

        if options.start:
            starts = Starts(game, Path(work).resolve(), STARTS[options.start])
            before = starts.before()
            report(f"a start of {options.start}", starts.complaint(before, options.fault))
            report(f"a journey after the start of {options.start}", starts.journey(before))
            calls = starts.calls()
            for call in start_sample(calls) if options.sample else calls:
                report(f"{options.fault} at {call.number}, {call.name} {call.file}",
                       starts.complaint(before, options.fault, call))
        else:
            calls = calls_of(game.journey())
            for call in sample(calls) if options.sample else calls:
                report(f"{options.fault} at {call.number}, {call.name} {call.file}",
                       complaint(game, options.fault, call))
    return complaints > 0


if __name__ == "__main__":
    sys.exit(main())
