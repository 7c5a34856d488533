"""Links fonts/<name> to the fonts installed on this machine; none is kept in the repository."""

from functools import cache, partial
from pathlib import Path

from .job import BakeError, Job, Recipe, run

PATTERNS = {
    "regular": "M PLUS 2:style=Medium",
    "bold": "M PLUS 2:style=Bold",
    "fallback": "MotoyaLMaru",
}


@cache
def font_file(name):
    # fc-list, because fc-match answers with some other font when this one is missing.
    files = run("fc-list", "--format", "%{file}\n", PATTERNS[name]).splitlines()
    if not files:
        raise BakeError(f"the font {PATTERNS[name]} is not installed; run tools/setup")
    return min(files)


def _job(name):
    target, output = font_file(name), f"fonts/{name}"
    return Job(inputs=[target], outputs=[output], worth_caching=False,
               make=lambda folder: (folder / output).symlink_to(target))


def recipes(_sources):
    for name in PATTERNS:
        yield Recipe(f"fonts/{name}", Path("fonts") / name, partial(_job, name))
