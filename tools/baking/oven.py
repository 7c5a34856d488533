"""Runs the jobs whose inputs changed, and keeps the output folder free of leftovers."""

import fcntl
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from .job import BakeError

LEDGER = ".baked.json"
INDEX = "art/index.json"


def _write_if_changed(file, value):
    text = json.dumps(value, sort_keys=True)
    if file.exists() and file.read_text() == text:
        return
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_suffix(".new")
    draft.write_text(text)
    draft.replace(file)


def _show_progress(done, total, path):
    line = f"baking {done}/{total} {path}"
    if sys.stdout.isatty():
        print(f"\r\033[K{line}", end="\n" if done == total else "", flush=True)
    elif done == total or done % 50 == 0:
        print(line, flush=True)


class Oven:
    """Bakes into `out`. A `cache` folder keeps finished jobs by fingerprint, and may be shared by checkouts."""

    def __init__(self, out, workers, cache=None):
        self._out = out
        self._workers = workers
        self._cache = cache
        self._ledger = {}  # asset -> the fingerprint, outputs and pictures of the job that last made it
        self._errors = []

    def bake(self, sources, kinds, prefixes=()):
        """Brings the assets under `prefixes` (or all) up to date, and returns the errors met."""
        self._errors = []
        self._out.mkdir(parents=True, exist_ok=True)
        with open(self._out / ".lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            ledger = self._out / LEDGER
            self._ledger = json.loads(ledger.read_text()) if ledger.exists() else {}
            recipes = {f"{kind.__name__}:{recipe.path}": recipe for kind in kinds for recipe in kind.recipes(sources)}
            for asset in self._ledger.keys() - recipes.keys():
                self._forget(asset)
            try:
                self._run(self._outdated(self._chosen(recipes, prefixes)))
            finally:
                _write_if_changed(self._out / INDEX, self._picture_index())
                _write_if_changed(ledger, self._ledger)
        return self._errors

    def _chosen(self, recipes, prefixes):
        for prefix in prefixes:
            if not any(recipe.path.startswith(prefix) for recipe in recipes.values()):
                self._errors.append(f"no asset's path starts with {prefix}")
        return {asset: recipe for asset, recipe in recipes.items() if recipe.path.startswith(tuple(prefixes) or "")}

    def _outdated(self, recipes):
        work = []
        for asset, recipe in recipes.items():
            try:
                job = recipe.plan()
            except (BakeError, OSError) as error:
                self._errors.append(f"{recipe.source}: {error}")
                continue
            if not self._is_fresh(asset, job):
                work.append((asset, recipe, job))
        return work

    def _is_fresh(self, asset, job):
        record = self._ledger.get(asset)
        return (record is not None and record["fingerprint"] == job.fingerprint()
                and all((self._out / output).exists() for output in job.outputs))

    def _run(self, work):
        pool = ThreadPoolExecutor(self._workers)
        try:
            running = {pool.submit(self._make, job): (asset, recipe, job) for asset, recipe, job in work}
            for done, future in enumerate(as_completed(running), 1):
                asset, recipe, job = running[future]
                try:
                    future.result()
                    self._record(asset, job)
                except (BakeError, OSError) as error:
                    self._errors.append(f"{recipe.source}: {error}")
                _show_progress(done, len(work), recipe.path)
        finally:
            pool.shutdown(cancel_futures=True)

    def _make(self, job):
        """Works in a scratch folder, so that the game never reads half a file."""
        with tempfile.TemporaryDirectory(dir=self._out, prefix=".scratch-") as scratch:
            folder = Path(scratch)
            for output in job.outputs:
                (folder / output).parent.mkdir(parents=True, exist_ok=True)
                (self._out / output).parent.mkdir(parents=True, exist_ok=True)
            if self._cache and job.worth_caching:
                self._make_through_cache(job, folder)
            else:
                job.make(folder)
            for output in job.outputs:
                os.replace(folder / output, self._out / output)

    def _make_through_cache(self, job, folder):
        kept = {output: self._cache / f"{job.fingerprint()}.{number}" for number, output in enumerate(job.outputs)}
        if all(file.exists() for file in kept.values()):
            for output, file in kept.items():
                shutil.copyfile(file, folder / output)
            return
        job.make(folder)
        self._cache.mkdir(parents=True, exist_ok=True)
        for output, file in kept.items():
            draft = file.with_name(f"{file.name}.{os.getpid()}")
            shutil.copyfile(folder / output, draft)
            draft.replace(file)

    def _record(self, asset, job):
        self._forget(asset, keeping=job.outputs)
        self._ledger[asset] = {"fingerprint": job.fingerprint(), "outputs": job.outputs, "pictures": job.pictures}

    def _forget(self, asset, keeping=()):
        for output in self._ledger.pop(asset, {}).get("outputs", []):
            if output not in keeping:
                (self._out / output).unlink(missing_ok=True)

    def _picture_index(self):
        return {path: entry for record in self._ledger.values() for path, entry in record["pictures"].items()}
