"""What the kinds of content hand to the oven."""

import hashlib
import subprocess
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a source, or a tool that refused it."""


@dataclass
class Job:
    """`make(folder)` writes `outputs` below an empty folder. It runs only when `inputs` have changed."""

    inputs: list
    outputs: list[str]
    make: Callable[[Path], None]
    pictures: dict = field(default_factory=dict)  # entries for art/index.json
    worth_caching: bool = True

    def fingerprint(self):
        return hashlib.sha256(repr((self.inputs, self.outputs)).encode()).hexdigest()


@dataclass
class Recipe:
    """One asset. `plan()` reads its sources, so a broken one spoils no other asset."""

    path: str
    source: Path
    plan: Callable[[], Job]


def run(*command, stdin=None, merge_errors=False):
    """Runs a tool and returns what it printed, with its error stream if asked."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, text=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; run tools/setup") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {(result.stderr or result.stdout).strip()}")
    return result.stdout + result.stderr if merge_errors else result.stdout
