#!/usr/bin/python3
"""Starts the game with something hostile at each name of its data folder, and checks what the saves page
promises: nothing of the player's is touched, nothing that holds something is written over or lost, what is
written reads back at the next start, and a start ends, within the memory that the bounds of its files allow.

Each row of `rows_of` puts one thing at one name of a played game's folder, which also holds files of the
player's own beside the game's, some of them named almost as the game names its own. An unreadable file is
one of mode 000, so where it can, the game runs as `nobody`, to whom the folder is given: root reads anything.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from typing import Callable, NamedTuple

from interrupt import HERE, MOST_PICTURE_BYTES, SANITIZER_FAILED, SCRIPT_FAILED, everything_kept, overlong, png_of, \
    pictures_of

MiB = 1 << 20
# What a start may hold beyond a start of the played game: a few files at their bounds at once.
ALLOWANCE = 160 * MiB
# The old save is read up to its own bound, and converted.
OLD_SAVE_ALLOWANCE = 1024 * MiB + 3 * 160 * MiB
ENDS_WITHIN = 120
# The starts come on the next day, when the day's statistics are written.
FIRST_START, SECOND_START = "2024-05-16 12:02", "2024-05-16 12:03"
VERSION_OF_A_LATER_BUILD = 99900
NOTIFICATION = "notification-72091216"
RECORDS = ("Pondtrail.sav", "Pondtrail.sav.back")

# The player's own files, which the game must leave as they are.
PLAYERS_FILES = {
    "notes.txt": b"my own notes\n",
    "Pondtrail.sav.mine": b"a copy of my own\n",
    "Picture/holiday.png": b"\x89PNG not the game's",
    "Picture/album_mine.sav": b"named almost as the game's",
    "Picture/tmp_1.sav": b"named almost as the game's",
    "Picture/tmp_20240515120101717.sav.bak": b"named almost as the game's",
    "Picture/photos/beach.png": b"a photo of mine",
}


class Game:
    def __init__(self, build, work, as_nobody):
        self.build, self.work, self.as_nobody = build, work, as_nobody
        self.data, self.elsewhere = work / "data", work / "elsewhere"

    def start(self, time_of_day):
        """Starts the game once: its output, and its peak of memory in bytes."""
        command = [self.build / "pondtrail-play", "--data", self.data, "--now", f"{time_of_day}:00",
                   HERE / "start.steps"]
        if self.as_nobody:
            for path in [self.work, *self.work.rglob("*")]:
                os.lchown(path, self.as_nobody.pw_uid, self.as_nobody.pw_gid)
            command = ["setpriv", f"--reuid={self.as_nobody.pw_uid}", f"--regid={self.as_nobody.pw_gid}",
                       "--clear-groups", *command]
        environment = os.environ | {
            "ASAN_OPTIONS": f"exitcode={SANITIZER_FAILED}:verify_asan_link_order=0:quarantine_size_mb=8",
            "UBSAN_OPTIONS": f"exitcode={SANITIZER_FAILED}"}
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            child = subprocess.Popen(command, stdout=out, stderr=err, env=environment)
            deadline = time.monotonic() + ENDS_WITHIN
            while (ended := os.wait4(child.pid, os.WNOHANG))[0] == 0:
                if time.monotonic() > deadline:
                    child.kill()
                    ended = os.wait4(child.pid, 0)
                    break
                time.sleep(0.05)
            child.returncode = os.waitstatus_to_exitcode(ended[1])
            out.seek(0), err.seek(0)
            return Start(child.returncode, out.read().decode(errors="replace"), err.read().decode(errors="replace"),
                         ended[2].ru_maxrss * 1024, time.monotonic() > deadline)


class Start(NamedTuple):
    returncode: int
    stdout: str
    stderr: str
    peak: int
    too_long: bool

    def record(self):
        lines = self.stdout.splitlines()
        return lines[0] if lines else None


# The hostile things. Each puts itself at a path, given what the played game held there, and returns what
# must still be there afterwards, at the path or set aside beside it, or nothing.
def a_folder(path, held):
    shutil.rmtree(path, ignore_errors=True) if path.is_dir() else path.unlink(missing_ok=True)
    path.mkdir()
    (path / "mine.txt").write_bytes(b"a file of mine in a folder")
    return b"a file of mine in a folder"


def a_pipe(path, held):
    path.unlink(missing_ok=True)
    os.mkfifo(path)


def unreadable(path, held):
    """Not the game's own bytes, which a file written anew would hold as well."""
    path.unlink(missing_ok=True)
    kept = b"something that cannot be read"
    path.write_bytes(kept)
    path.chmod(0)
    return kept


def a_dangling_link(path, held):
    path.unlink(missing_ok=True)
    path.symlink_to(path.parent / "nowhere" / path.name)


def vast_and_sparse(path, held):
    path.unlink(missing_ok=True)
    with open(path, "wb") as file:
        file.truncate(64 << 30)


def a_later_version(path, held):
    """The record with a version above this build's, and fields that this build does not know."""
    later = struct.pack(">i", VERSION_OF_A_LATER_BUILD) + held[4:] + b"fields of a later version"
    path.write_bytes(later)
    return later


THINGS = {"a folder": a_folder, "a pipe": a_pipe, "a file of mode 000": unreadable,
          "a dangling link": a_dangling_link, "a vast sparse file": vast_and_sparse}


class Row(NamedTuple):
    name: str
    thing: str
    plant: Callable
    allowance: int = ALLOWANCE
    # What else must hold afterwards: a complaint, or nothing.
    check: Callable = None
    # A row that does more than one start of the same folder runs itself, and answers its complaints.
    whole: Callable = None


def game_names(played):
    """Every name of the folder that the game gives, as it stands in the played game, with its stamp."""
    album = next(played.glob("Picture/album_*.sav")).name
    postcard = next(played.glob("Picture/tmp_*.sav")).name
    return ["Pondtrail.sav", "Pondtrail.sav.back", "Pondtrail.sav.draft", "Pondtrail.sav.kept-20240515115900000",
            "Picture/index.sav", "Picture/index.sav.back", f"Picture/{album}", f"Picture/{album}.back",
            f"Picture/{album}.tmb", f"Picture/{postcard}", f"Picture/{postcard}.back", "GameData.sav",
            "GameData.sav.back", "analytics.jsonl", "preferences.json", "practice-store.json", "pondtrail.png",
            f"{NOTIFICATION}.json", f"{NOTIFICATION}.shown"]


def index_naming(album, waiting):
    """An index of the album's and the waiting postcards' entries."""
    def entries(names):
        out = struct.pack(">ii", len(names), len(names))
        for name in names:
            text = name.encode()
            out += struct.pack(">i", len(name) + 10) + struct.pack(">H", len(text)) + text
            out += bytes(len(name) + 10 - 2 - len(text))
        return out
    return entries(album) + entries(waiting)


def special_rows(played):
    album = "/" + next(played.glob("Picture/album_*.sav")).name
    postcard = "/" + next(played.glob("Picture/tmp_*.sav")).name

    def picture_folder_elsewhere(data, held):
        """The picture folder is a link to a folder of the player's, with files of their own."""
        shutil.move(data / "Picture", data.parent / "elsewhere" / "Pictures")
        (data / "Picture").symlink_to(data.parent / "elsewhere" / "Pictures")

    def index_naming_the_players(data, held):
        (data / "Picture/index.sav").write_bytes(
            index_naming([album], [postcard, "/photos", "/holiday.png", "/notes.pipe"]))
        os.mkfifo(data / "Picture/notes.pipe")

    def index_waiting_on_an_album_file(data, held):
        (data / "Picture/index.sav").write_bytes(index_naming([], [postcard, album]))
        (data / "Picture/index.sav.back").unlink()

    def many_sparse_postcards(data, held):
        """A picture folder without its index, and a hundred postcards of 16 MiB that take no room, of events
        that do not exist."""
        for name in ("index.sav", "index.sav.back"):
            (data / "Picture" / name).unlink()
        for n in range(100):
            with open(data / f"Picture/tmp_20240515110000{n:03}.sav", "wb") as file:
                file.write(struct.pack(">ii", 90000 + n, MOST_PICTURE_BYTES - 8))
                file.truncate(MOST_PICTURE_BYTES)

    def many_stray_files(data, held):
        for n in range(5000):
            (data / f"Picture/tmp_stray{n}.sav").write_bytes(b"mine")

    def strays_stay(data):
        gone = sum(not (data / f"Picture/tmp_stray{n}.sav").is_file() for n in range(5000))
        return f"{gone} files of the player's are gone" if gone else None

    def pipe_stays(data):
        if (data / "Picture/notes.pipe").is_fifo():
            return None
        return f"notes.pipe is gone: {sorted(os.listdir(data / 'Picture'))}"

    def a_folder_at_the_name_set_aside(data, held):
        """A backup that cannot be read, and a folder of the player's at each name that setting it aside
        could take in the first two seconds of the start."""
        for stamp in range(120200000, 120202000):
            (data / f"Pondtrail.sav.back.kept-20240516{stamp}").mkdir()
            (data / f"Pondtrail.sav.back.kept-20240516{stamp}/mine.txt").write_bytes(b"mine")
        return unreadable(data / "Pondtrail.sav.back", held)

    def backup_written_anew(data):
        if (data / "Pondtrail.sav.back").stat().st_mode & 0o444 == 0:
            return "the backup that could not be read was not set aside and written anew"
        return None

    return [
        Row("Picture", "postcard files of mode 000, their names past the longest path but for their copy's",
            None, whole=moved_from_a_long_path),
        Row("Picture", "a link to a folder of the player's", picture_folder_elsewhere),
        Row("Picture/index.sav", "waiting postcards named as the player's files", index_naming_the_players,
            check=pipe_stays),
        Row("Picture/index.sav", "an album file among the waiting postcards", index_waiting_on_an_album_file),
        Row("Picture", "100 sparse postcards of 16 MiB and no index", many_sparse_postcards),
        Row("Picture", "5000 files of the player's named almost as postcards", many_stray_files,
            check=strays_stay),
        Row("Pondtrail.sav.back", "a file of mode 000 with folders at every name that setting it aside takes",
            a_folder_at_the_name_set_aside, check=backup_written_anew),
        Row("Pondtrail.sav", "a record of a later version",
            lambda data, held: a_later_version(data / "Pondtrail.sav", held)),
        Row("Pondtrail.sav.back", "a record of a later version",
            lambda data, held: a_later_version(data / "Pondtrail.sav.back", held)),
    ]


def deleted_by_design(name):
    """A draft, which is always new; a picture's copy, once its picture has read well; the old save's copy,
    once the save of this version is there."""
    return name.endswith(".draft") or (name.startswith("Picture/") and name.endswith(".sav.back")
                                       and "index" not in name) or name == "GameData.sav.back"


def rows_of(played, sample):
    rows = []
    for n, name in enumerate(game_names(played)):
        for m, (thing, plant) in enumerate(THINGS.items()):
            if sample and (n + m) % 3 != 0:
                continue

            def put(data, held, name=name, plant=plant):
                must_stay = plant(data / name, held)
                return None if deleted_by_design(name) else must_stay
            rows.append(Row(name, thing, put, OLD_SAVE_ALLOWANCE if name.startswith("GameData") else ALLOWANCE))
    return rows + special_rows(played)


class Planted(NamedTuple):
    """A played game's folder with the row's thing in it, and what must be there after a start."""
    players: dict
    postcards: list
    album: list
    # What the thing held, which must stand at its name or be set aside beside it; nothing when it held
    # nothing of value.
    must_stay: bytes
    # What stood at the row's name, to tell a file that the game left alone from one that it wrote.
    inode: int


def plant(game, played, row):
    shutil.rmtree(game.work, ignore_errors=True)
    game.work.mkdir()
    shutil.copytree(played, game.data, symlinks=True)
    game.elsewhere.mkdir()
    held = (played / row.name).read_bytes() if (played / row.name).is_file() else None
    had = pictures_of(game)
    must_stay = row.plant(game.data, held)
    players = {}
    for name, contents in PLAYERS_FILES.items():
        try:
            (game.data / name).parent.mkdir(parents=True, exist_ok=True)
            (game.data / name).write_bytes(contents)
            players[name] = contents
        except OSError:
            # Where the row's thing left no picture folder.
            pass
    postcards, album = ([png for png in now if png in before] for now, before in zip(pictures_of(game), had))
    if row.thing == "a dangling link":
        (game.data / row.name).parent.joinpath("nowhere").mkdir()
    target = game.data / row.name
    return Planted(players, postcards, album, must_stay, os.lstat(target).st_ino if os.path.lexists(target) else None)


def after_the_first(game, row, planted):
    """What the first start broke."""
    target = game.data / row.name
    found = []
    now = {name: read_plain(game.data / name) for name in planted.players}
    if changed := [name for name in planted.players if now[name] != planted.players[name]]:
        found.append(f"the player's files changed: {changed}")
    if row.thing == "a dangling link" and any(target.parent.joinpath("nowhere").iterdir()):
        found.append("a file was written through the link")
    if row.check and (failed := row.check(game.data)):
        found.append(failed)
    if planted.must_stay is not None and not holds_somewhere(target, planted.must_stay):
        found.append(f"what stood at {row.name} is gone: {listing(game)}")
    if row.thing == "a record of a later version":
        later = struct.pack(">i", VERSION_OF_A_LATER_BUILD)
        found += [f"{name} was written with the later version's number" for name in RECORDS
                  if (data := read_plain(game.data / name)) and data != planted.must_stay and data[:4] == later]
    live, aside = everything_kept(game)
    if lost := len([png for png in planted.postcards + planted.album if png not in live and png not in aside]):
        found.append(f"{lost} pictures lost: {listing(game)}")
    left_alone = os.path.lexists(target) and os.lstat(target).st_ino == planted.inode
    if too_long := [name for name in overlong(game) if not (left_alone and name.startswith(f"{row.name} ("))]:
        found.append(f"written longer than it reads: {too_long}")
    return found


def after_the_next(game, first):
    """What the next start made of what the first one wrote: it reads it, and sets nothing more aside."""
    kept = set(game.data.rglob("*.kept-*"))
    second = game.start(SECOND_START)
    if second.returncode not in (0, SCRIPT_FAILED) or second.too_long:
        return [f"the next start ended with {second.returncode}: {second.stderr[-2000:]}"]
    found = []
    if new := sorted(str(path.relative_to(game.data)) for path in set(game.data.rglob("*.kept-*")) - kept):
        found.append(f"the next start set aside what the first wrote: {new}")
    if first.returncode == 0 and second.record() != first.record():
        found.append(f"the next start found {second.record()}, not what the first left: {first.record()}")
    return found


def complaints(game, played, row, plain_peak):
    """What went wrong when the row's thing stood in the played game's folder."""
    planted = plant(game, played, row)
    first = game.start(FIRST_START)
    if first.too_long:
        return [f"the start did not end within {ENDS_WITHIN} s"]
    if first.returncode not in (0, SCRIPT_FAILED):
        return [f"the start ended with {first.returncode}: {first.stderr[-2000:]}"]
    found = []
    if first.peak > plain_peak + row.allowance:
        found.append(f"the start took {first.peak // MiB} MiB, above {(plain_peak + row.allowance) // MiB} MiB")
    return found + after_the_first(game, row, planted) + after_the_next(game, first)


def read_plain(path):
    return path.read_bytes() if path.is_file() and not path.is_symlink() else None


def moved_from_a_long_path(game, played):
    """A waiting postcard that cannot be read, nor its copy, in a data folder so deep that the name that
    setting it aside takes is past the longest path; then the folder is moved where its names are short."""
    shutil.rmtree(game.work, ignore_errors=True)
    deep = game.work / "deep"
    longest = os.pathconf("/", "PC_PATH_MAX") - 1
    postcard = next(played.glob("Picture/tmp_*.sav")).name
    # Room for the copy's draft, but not for the postcard's name set aside.
    room = longest - len(f"/data/Picture/{postcard}.back.draft")
    while len(str(deep)) < room:
        deep /= "d" * min(200, room - len(str(deep)) - 1)
    game.data = deep / "data"
    shutil.copytree(played, game.data)
    kept = []
    for file in game.data.glob("Picture/tmp_*.sav*"):
        file.write_bytes(file.read_bytes())
        kept.append(png_of(file))
        file.chmod(0)
    try:
        first = game.start(FIRST_START)
        if first.returncode not in (0, SCRIPT_FAILED):
            return [f"the start ended with {first.returncode}: {first.stderr[-2000:]}"]
        shutil.move(game.data, game.work / "data")
        game.data = game.work / "data"
        second = game.start(SECOND_START)
        if second.returncode not in (0, SCRIPT_FAILED):
            return [f"the start at a short path ended with {second.returncode}: {second.stderr[-2000:]}"]
        for file in game.data.rglob("tmp_*"):
            file.chmod(0o600)
        live, aside = everything_kept(game)
        left = {png_of(file) for file in game.data.glob("Picture/tmp_*.sav*")}
        if any(png not in live and png not in aside and png not in left for png in kept):
            return [f"the postcard that could not be read is gone: {listing(game)}"]
        return []
    finally:
        game.data = game.work / "data"


def holds_somewhere(path, contents):
    """Whether the contents stand at the path, or where the game sets it aside."""
    for candidate in [path, *path.parent.glob(path.name + ".kept-*")]:
        if candidate.is_dir() and not candidate.is_symlink():
            if (candidate / "mine.txt").is_file() and (candidate / "mine.txt").read_bytes() == contents:
                return True
        elif candidate.is_file() and not candidate.is_symlink():
            candidate.chmod(0o600)
            if candidate.read_bytes() == contents:
                return True
    return False


def listing(game):
    """The folder's files, but not those of the player's or inside what was set aside."""
    names = sorted(str(path.relative_to(game.data)) for path in game.data.rglob("*") if not path.is_dir())
    names = [name for name in names if name not in PLAYERS_FILES and ".kept-" not in name.rpartition("/")[0]]
    return names[:40] + ["…"] * (len(names) > 40)


def nobody():
    """The user to run the game as, so that a file of mode 000 cannot be read; nothing when that is not needed."""
    if os.geteuid() != 0:
        return None
    import pwd
    try:
        user = pwd.getpwnam("nobody")
        subprocess.run(["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups", "true"],
                       check=True, capture_output=True)
        return user
    except (KeyError, OSError, subprocess.CalledProcessError):
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder; a release build measures memory truly")
    parser.add_argument("--thing", help="only the rows of this thing, or of these words")
    parser.add_argument("--sample", action="store_true", help="each thing at a third of the names")
    parser.add_argument("--part", default="1/1", help="only the Nth of M parts of the rows, as N/M")
    options = parser.parse_args()

    user = nobody()
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder).resolve()
        os.chmod(work, 0o755)
        played = make_played(options.build.resolve(), work / "played")
        game = Game(options.build.resolve(), work / "game", user or None)
        shutil.copytree(played, work / "plain" / "data")
        plain = Game(options.build.resolve(), work / "plain", user or None).start(FIRST_START)
        if plain.returncode != 0:
            sys.exit(f"the played game does not start: {plain.stderr}")

        failed = 0
        part, parts = map(int, options.part.split("/"))
        for n, row in enumerate(rows_of(played, options.sample)):
            if options.thing and options.thing not in row.thing or n % parts != part - 1:
                continue
            if "mode 000" in row.thing and user is False:
                print(f"{row.name}, {row.thing}: skipped, as nobody cannot run the game here", flush=True)
                continue
            found = row.whole(game, played) if row.whole else complaints(game, played, row, plain.peak)
            print(f"{row.name}, {row.thing}: {'; '.join(found) or 'ok'}", flush=True)
            failed += bool(found)
    return failed > 0


def make_played(build, played):
    """A game with a picture in its album and a postcard waiting."""
    for script, time_of_day in (("before.steps", "12:00"), ("after.steps", "12:01")):
        subprocess.run([build / "pondtrail-play", "--data", played, "--now", f"2024-05-15 {time_of_day}:00",
                        HERE / script], check=True, capture_output=True)
    return played


if __name__ == "__main__":
    sys.exit(main())
