"""Pictures with words in them: each is a design in text-images/, filled in for a language from captions.yaml."""

import html
import re
from functools import cache, partial
from string import Template

import yaml
from PIL import ImageFont

from .fonts import font_file
from .job import BakeError, Recipe
from .pictures import picture_job

LANGUAGES = ["en", "ja"]
MEASURING_SIZE = 100
FITTED_TEXT = re.compile(r'data-fit="(?P<width>[\d.]+)" font-size="(?P<size>[\d.]+)"(?P<rest>[^>]*>(?P<words>[^<]*))')


@cache
def _font():
    return ImageFont.truetype(font_file("bold"), MEASURING_SIZE)


def _shrink_to_fit(text):
    size = float(text["size"])
    width = _font().getlength(html.unescape(text["words"])) * size / MEASURING_SIZE
    if width > float(text["width"]):
        size *= float(text["width"]) / width
    return f'font-size="{size:.1f}"{text["rest"]}'


def _job(path, sources, fields, language):
    design = sources.root / "text-images" / f"{fields['design']}.svg"
    try:
        source = Template(design.read_text()).substitute(fields, caption=html.escape(fields[language]))
    except KeyError as missing:
        raise BakeError(f"{path} needs a value for {missing}") from None
    return picture_job(path, FITTED_TEXT.sub(_shrink_to_fit, source), sources.kit)


def recipes(sources):
    captions = sources.root / "text-images/captions.yaml"
    if not captions.exists():
        return
    for group in yaml.load(captions.read_text(), yaml.CSafeLoader):
        for name, own in group.pop("images").items():
            for language in LANGUAGES:
                path = f"Language/_{language}/TextImgAtlas_{language}/{name}"
                yield Recipe(path, captions, partial(_job, path, sources, group | own, language))
