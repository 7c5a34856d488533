"""The content folder, as the kinds of content see it."""

from functools import cached_property

from .svg import Kit


class Sources:
    def __init__(self, root):
        self.root = root

    @cached_property
    def kit(self):
        return Kit(sorted((self.root / "art/_kit").glob("*.svg")))

    def find(self, folder, ending):
        """Yields (asset path, file) below a folder. Names that start with an underscore are not assets."""
        for file in sorted((self.root / folder).rglob("*" + ending)):
            relative = file.relative_to(self.root / folder)
            if not any(name.startswith("_") for name in relative.parts):
                yield relative.with_suffix("").as_posix(), file
