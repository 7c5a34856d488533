"""animations/<path>.svg and .yaml become the sheet art/<path>.png and the file art/<path>.anm.

The player can only show and place upright rectangles of the sheet, so every turned or mirrored part is rendered
as a module of its own. See content/README.md for the sources.
"""

import struct
import tempfile
from dataclasses import dataclass
from functools import partial
from pathlib import Path

import yaml
from PIL import Image

from .job import BakeError, Job, Recipe
from .svg import Drawing

SCALE = 2
SHEET_WIDTH = 512
GAP = 2  # keeps filtering from bleeding one module into the next
BYTE_MAX = 255


@dataclass
class CutOut:
    """A posed part, trimmed to whole units. `x` and `y` place its top left corner, from the figure's origin."""

    image: Image.Image
    x: int
    y: int


def _read_script(text):
    """Returns the figure's transform, {frame: [pose]} and each action's [(frame, steps)]."""
    try:
        script = yaml.safe_load(text)
        frames = {name: list(poses) for name, poses in script["frames"].items()}
        actions = [[(frame, int(steps)) for frame, steps in map(str.split, action)] for action in script["actions"]]
    except (yaml.YAMLError, AttributeError, KeyError, TypeError, ValueError) as error:
        raise BakeError(f"expected frames, and actions that list 'FRAME STEPS': {error}") from None
    for action in actions:
        if not action:
            raise BakeError("an action has no steps")
        for frame, steps in action:
            if frame not in frames:
                raise BakeError(f"unknown frame {frame}")
            if not 1 <= steps <= BYTE_MAX:
                raise BakeError(f"{frame} must last 1 to {BYTE_MAX} steps")
    return script.get("transform", ""), frames, actions


def _posed(source, figure_transform, pose, kit):
    part, _, transform = pose.partition(" ")
    shown = f'<g transform="{figure_transform} {transform}"><use href="#{part}"/></g>'
    return Drawing(source.replace("</svg>", shown + "</svg>"), kit)


def _cut_out(pose, drawing):
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "part.png"
        drawing.render(SCALE, file)
        image = Image.open(file).convert("RGBA")
    box = image.getchannel("A").getbbox()
    if not box:
        raise BakeError(f"{pose} shows nothing")
    if 0 in box[:2] or box[2] == image.width or box[3] == image.height:
        raise BakeError(f"{pose} reaches the edge of the viewBox")
    left, top = (edge // SCALE for edge in box[:2])
    right, bottom = (-(-edge // SCALE) for edge in box[2:])
    origin_x, origin_y = drawing.numbers("viewBox", 4)[:2]
    return CutOut(image.crop([edge * SCALE for edge in (left, top, right, bottom)]), origin_x + left, origin_y + top)


def _pack(images):
    """Lays the images out in rows. Returns the sheet, and each image's (x, y, w, h) in units."""
    modules = [None] * len(images)
    x = y = bottom = GAP
    for index, image in sorted(enumerate(images), key=lambda entry: -entry[1].height):
        width, height = image.width // SCALE, image.height // SCALE
        if x + width + GAP > SHEET_WIDTH:
            x, y = GAP, bottom
        modules[index] = (x, y, width, height)
        x, bottom = x + width + GAP, max(bottom, y + height + GAP)
    right = max(x + width + GAP for x, _, width, _ in modules)
    sheet = Image.new("RGBA", (right * SCALE, bottom * SCALE))
    for image, (x, y, _, _) in zip(images, modules):
        sheet.paste(image, (x * SCALE, y * SCALE))
    return sheet, modules


def _table(count_format, records):
    return struct.pack(count_format, len(records)) + b"".join(records)


def encode(modules, frames, actions):
    """The .anm bytes of [(x, y, w, h)], frames as [(module, x, y)] and actions as [(frame, steps)]."""
    low_bytes = [bytes(value & BYTE_MAX for value in module) for module in modules]
    high_bytes = [bytes([index, field, value >> 8])
                  for index, module in enumerate(modules) for field, value in enumerate(module) if value > BYTE_MAX]

    frame_records, sprites = [], []
    for frame in frames:
        frame_records.append(struct.pack(">HB16x", len(sprites), len(frame)))
        sprites += [struct.pack(">Bhhx", *sprite) for sprite in frame]

    action_records, step_count = [], 0
    for action in actions:
        length = sum(steps for _, steps in action)
        action_records.append(struct.pack(">h", step_count) + f"{length:c}\0\0".encode())
        step_count += length
    runs = b"".join(bytes(run) for action in actions for run in action)

    return (_table("B", low_bytes) + _table("B", high_bytes) + _table("B", frame_records) + _table(">h", sprites)
            + _table("B", action_records) + struct.pack(">H", step_count) + runs)


def _make(path, drawings, frames, actions, folder):
    images, sprites = [], {}
    for pose, drawing in drawings.items():
        cut_out = _cut_out(pose, drawing)
        if cut_out.image not in images:
            images.append(cut_out.image)
        sprites[pose] = (images.index(cut_out.image), cut_out.x, cut_out.y)
    sheet, modules = _pack(images)
    names = list(frames)
    try:
        data = encode(modules, [[sprites[pose] for pose in poses] for poses in frames.values()],
                      [[(names.index(frame), steps) for frame, steps in action] for action in actions])
    except (struct.error, ValueError):
        raise BakeError("too many parts, frames or steps for an .anm file") from None
    sheet.save(folder / f"art/{path}.png")
    (folder / f"art/{path}.anm").write_bytes(data)


def _job(path, file, kit):
    script, source = file.read_text(), file.with_suffix(".svg").read_text()
    transform, frames, actions = _read_script(script)
    drawings = {pose: _posed(source, transform, pose, kit) for poses in frames.values() for pose in poses}
    return Job(inputs=[script, *(drawing.document for drawing in drawings.values())],
               outputs=[f"art/{path}.png", f"art/{path}.anm"], pictures={path: {"scale": SCALE}},
               make=partial(_make, path, drawings, frames, actions))


def recipes(sources):
    for path, file in sources.find("animations", ".yaml"):
        yield Recipe(path, file, lambda path=path, file=file: _job(path, file, sources.kit))
