"""Tables, words, layouts and pages reach the game as they are written."""

from functools import partial

from .job import Job, Recipe

FOLDERS = ["tables", "text", "layouts", "pages"]


def _job(path, file):
    data = file.read_bytes()
    return Job(inputs=[data], outputs=[path], worth_caching=False,
               make=lambda folder: (folder / path).write_bytes(data))


def recipes(sources):
    for folder in FOLDERS:
        for file in sorted((sources.root / folder).rglob("*")):
            if file.is_file():
                path = file.relative_to(sources.root).as_posix()
                yield Recipe(path, file, partial(_job, path, file))
