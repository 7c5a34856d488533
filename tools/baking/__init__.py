"""The content bake. Each kind of source has a module whose `recipes(sources)` says what it needs made."""

from pathlib import Path

from . import copies, fonts, pictures, sounds, text_images

PROJECT = Path(__file__).resolve().parents[2]
KINDS = [sounds, copies, fonts, pictures, text_images]
