"""The content bake. Each kind of source has a module whose `recipes(sources)` says what it needs made."""

from pathlib import Path

from . import animations, copies, fonts, pictures, sounds, text_images

PROJECT = Path(__file__).resolve().parents[2]
KINDS = [sounds, animations, copies, fonts, pictures, text_images]
