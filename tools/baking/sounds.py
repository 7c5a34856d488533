"""sound/<name>.abc (a score) or .sox (layers of synthesis) becomes sound/<name>.ogg, at a set loudness."""

import re
from fractions import Fraction
from functools import partial
from pathlib import Path

from .job import BakeError, Job, Recipe, run

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
TUNE_RMS_DB = -22
TUNE_PEAK_DB = -3
EFFECT_PEAK_DB = -9
WORKING_FORMAT = ["-e", "floating-point", "-b", "32"]

LOOP = re.compile(r"^% loop$", re.MULTILINE)
PEAK = re.compile(r"^[%#] peak (-[\d.]+) dB$", re.MULTILINE)


def loop_samples(score):
    """The length of a score that is written out in full, with every voice as long as the others."""
    meter = re.search(r"^M:\s*(\d+/\d+)", score, re.MULTILINE)
    tempo = re.search(r"^Q:\s*(\d+/\d+)=(\d+)", score, re.MULTILINE)
    bars = {len(re.findall(r"\|+", voice)) for voice in re.split(r"^V:", score, flags=re.MULTILINE)[1:]}
    if not meter or not tempo or len(bars) != 1 or ":|" in score:
        raise BakeError("a looping score needs M:, Q:, no repeat signs, and voices with the same number of bars")
    return round(bars.pop() * Fraction(meter[1]) / Fraction(tempo[1]) * 60 / int(tempo[2]) * RATE)


def _perform(score, folder, reverb):
    abc, midi, wave = folder / "score.abc", folder / "score.mid", folder / "played.wav"
    abc.write_text(score)
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", abc, "-o", midi), re.MULTILINE)
    if complaints:
        raise BakeError("; ".join(complaints))
    if not Path(SOUND_FONT).exists():
        raise BakeError("the sound font is not installed; run tools/setup")
    run("fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-o", "synth.dynamic-sample-loading=1",
        "-r", RATE, "-O", "float", "-F", folder / "dry.wav", SOUND_FONT, midi)
    run("sox", folder / "dry.wav", wave, "highpass", 45, "pad", 0, 3, "reverb", reverb, 60, 80)
    return wave


def _synthesise(recipe, folder):
    lines = [line.split() for line in recipe.splitlines() if line.strip() and not line.startswith("#")]
    layers = [folder / f"layer{number}.wav" for number in range(len(lines))]
    for layer, effects in zip(layers, lines):
        run("sox", "-R", "-r", RATE, "-n", *WORKING_FORMAT, layer, *effects)
    wave = folder / "mixed.wav"
    run("sox", *(["-m"] if len(layers) > 1 else []), *layers, wave, "channels", 2, "pad", 0, 0.5, "reverb", 15)
    return wave


def _levels(wave):
    """The peak and the RMS level in dB."""
    report = run("sox", wave, "-n", "stats", merge_errors=True)
    return [float(re.search(rf"{name} lev dB\s+(\S+)", report)[1]) for name in ("Pk", "RMS")]


def _finish_tune(wave, samples, output):
    """What rings on after the last bar is laid over the first, so the loop has no seam."""
    body, tail, looped = (wave.with_name(name) for name in ("body.wav", "tail.wav", "looped.wav"))
    run("sox", wave, body, "trim", 0, f"{samples}s")
    run("sox", wave, tail, "trim", f"{samples}s")
    run("sox", "-m", body, tail, looped, "trim", 0, f"{samples}s")
    peak, rms = _levels(looped)
    run("sox", "-R", looped, "-C", 4, output, "gain", min(TUNE_RMS_DB - rms, TUNE_PEAK_DB - peak))


def _finish_effect(wave, peak, output):
    drop_silence = ["silence", 1, "1s", "-48d"]
    run("sox", "-R", wave, "-C", 4, output, "norm", -1, *drop_silence,
        "reverse", *drop_silence, "fade", 0.03, "reverse", "norm", peak)


def _make(ending, source, output, folder):
    if LOOP.search(source):
        _finish_tune(_perform(source, folder, reverb=55), loop_samples(source), folder / output)
        return
    wave = _perform(source, folder, reverb=20) if ending == ".abc" else _synthesise(source, folder)
    peak = PEAK.search(source)
    _finish_effect(wave, peak[1] if peak else EFFECT_PEAK_DB, folder / output)


def _job(name, file):
    source, output = file.read_text(), f"sound/{name}.ogg"
    # This module is an input too: its settings shape the sound as much as the source does.
    return Job(inputs=[source, Path(__file__).read_text()], outputs=[output],
               make=partial(_make, file.suffix, source, output))


def recipes(sources):
    for ending in (".abc", ".sox"):
        for name, file in sources.find("sound", ending):
            yield Recipe(name, file, partial(_job, name, file))
