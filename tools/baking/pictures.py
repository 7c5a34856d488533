"""art/<path>.svg becomes art/<path>.png and an entry of the picture index."""

from .job import Job, Recipe
from .svg import Drawing

DEFAULT_SCALE = 2


def index_entry(drawing):
    entry = {"scale": DEFAULT_SCALE}
    if "data-scale" in drawing.attributes:
        entry["scale"] = drawing.numbers("data-scale", 1)[0]
    for key, count in (("border", 4), ("pivot", 2)):
        if f"data-{key}" in drawing.attributes:
            entry[key] = drawing.numbers(f"data-{key}", count)
    if drawing.attributes.get("data-tile") == "true":
        entry["tile"] = True
    return entry


def picture_job(path, source, kit):
    """The job that renders SVG text as the picture `path`."""
    drawing = Drawing(source, kit)
    entry = index_entry(drawing)
    output = f"art/{path}.png"
    return Job(inputs=[drawing.document], outputs=[output], pictures={path: entry},
               make=lambda folder: drawing.render(entry["scale"], folder / output))


def recipes(sources):
    for path, file in sources.find("art", ".svg"):
        yield Recipe(path, file, lambda path=path, file=file: picture_job(path, file.read_text(), sources.kit))
