"""Completes a short SVG source into a document that the renderer accepts."""

import re
from xml.etree import ElementTree

from .job import BakeError, run

ROOT_TAG = re.compile(r"<svg\b([^>]*)>")
ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*(["'])(.*?)\2""", re.DOTALL)
DEFINITION = re.compile(r"""(\sid=["'])([^"']+)""")
REFERENCE = re.compile(r"""(href=["']#|url\(#)([^"')]+)""")
NOISE = re.compile(r"""<!--.*?-->|<\?xml.*?\?>|\sxmlns(:\w+)?="[^"]*"|xlink:""", re.DOTALL)

# Shared ids are renamed on the way in, so that a picture's own `leaf` cannot change the kit's clover.
SHARED = "kit."

DEFAULTS = {
    "xmlns": "http://www.w3.org/2000/svg",
    "font-family": "'M PLUS 2'",
    "color-interpolation-filters": "sRGB",
}


def _ids(pattern, text):
    return {match[2] for match in pattern.finditer(text)}


class Kit:
    """The definitions in art/_kit/, of which each picture takes only what it needs."""

    def __init__(self, files):
        self._definitions = {}  # id -> [(file name, text of the top-level element that holds it)]
        self._unreadable = []
        for file in files:
            try:
                self._read(file)
            except ElementTree.ParseError as error:
                self._unreadable.append(f"_kit/{file.name}: {error}")

    def _read(self, file):
        for child in ElementTree.fromstring(NOISE.sub("", file.read_text()).strip()):
            for element in child if child.tag == "defs" else [child]:
                text = ElementTree.tostring(element, encoding="unicode").strip()
                for name in _ids(DEFINITION, text):
                    self._definitions.setdefault(name, []).append((file.name, text))

    def _definition(self, name):
        found = self._definitions.get(name)
        if not found:
            raise BakeError("; ".join([f"unknown id #{name}", *self._unreadable]))
        if len(found) > 1:
            raise BakeError(f"#{name} is defined in " + " and ".join(f"_kit/{file}" for file, _ in found))
        return found[0][1]

    def definitions(self, names):
        """The markup that defines these ids and all that they use in turn."""
        needed, waiting = set(), list(names)
        while waiting:
            text = self._definition(waiting.pop())
            if text not in needed:
                needed.add(text)
                waiting.extend(_ids(REFERENCE, text))
        rename = rf"\1{SHARED}\2"
        return REFERENCE.sub(rename, DEFINITION.sub(rename, "\n".join(sorted(needed))))


class Drawing:
    """An SVG source with the kit's definitions pulled in: `attributes` of its root, and its whole `document`."""

    def __init__(self, source, kit):
        source = NOISE.sub(lambda noise: "\n" * noise[0].count("\n"), source)
        root = ROOT_TAG.search(source)
        if not root:
            raise BakeError("no <svg> element")
        self.attributes = {name: value for name, _, value in ATTRIBUTE.findall(root[1])}
        self.width, self.height = self.numbers("width", 1)[0], self.numbers("height", 1)[0]

        body = source[root.end():source.rfind("</svg>")]
        borrowed = _ids(REFERENCE, body) - _ids(DEFINITION, body)
        body = REFERENCE.sub(lambda use: use[1] + SHARED + use[2] if use[2] in borrowed else use[0], body)
        attributes = {**DEFAULTS, "viewBox": f"0 0 {self.width} {self.height}", **self.attributes}
        opening = " ".join(f'{name}="{value}"' for name, value in attributes.items())
        self.document = f"<svg {opening}>{body}<defs>{kit.definitions(borrowed)}</defs></svg>"

    def numbers(self, attribute, count):
        """The numbers in an attribute of the root element."""
        try:
            values = [float(word) for word in self.attributes.get(attribute, "").replace(",", " ").split()]
        except ValueError:
            values = []
        if len(values) != count:
            raise BakeError(f"the root element's {attribute} must hold {count} number(s)")
        return [int(value) if value.is_integer() else value for value in values]

    def render(self, scale, file):
        run("rsvg-convert", "--width", round(self.width * scale), "--height", round(self.height * scale),
            "--output", file, stdin=self.document)
