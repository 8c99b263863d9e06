#!/usr/bin/env python3
"""Makes the finished assets: copies what is written by hand and runs the generators of tools/assets/.

A generator is a module or package there with
    INPUTS             the patterns, below assets/, of the files it reads
    generate(source)   yields (path below the finished assets, text or bytes)
    USES               (optional) the names of other generators whose code it calls
Names that begin with "_" are shared code. assets/Source/ holds what only generators read and is not copied.
A generator runs again only when its code or inputs, or those of a generator it uses, have changed.
"""

import argparse
import hashlib
import importlib
import json
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

GENERATORS = Path(__file__).resolve().parent / "assets"
SOURCE_ONLY = "Source"


def write_if_changed(file, content):
    data = content.encode() if isinstance(content, str) else content
    if not file.is_file() or file.read_bytes() != data:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(data)


def copy_handwritten(source, out):
    paths = [file.relative_to(source) for file in source.rglob("*") if file.is_file()]
    paths = [path for path in paths if path.parts[0] != SOURCE_ONLY]
    for path in paths:
        write_if_changed(out / path, (source / path).read_bytes())
    return [path.as_posix() for path in paths]


def generator_names():
    entries = [entry for entry in GENERATORS.iterdir() if entry.suffix == ".py" or (entry / "__init__.py").is_file()]
    return sorted(entry.stem for entry in entries if not entry.name.startswith("_"))


def load(name):
    return importlib.import_module(f"assets.{name}")


def fingerprint(name, source):
    code = [file for pattern in ("_*.py", f"{name}.py", f"{name}/**/*.py") for file in GENERATORS.glob(pattern)]
    inputs = [file for pattern in load(name).INPUTS for file in source.glob(pattern) if file.is_file()]
    digest = hashlib.sha256()
    for file in sorted(code) + sorted(inputs):
        digest.update(file.name.encode() + file.read_bytes())
    for used in getattr(load(name), "USES", ()):
        digest.update(fingerprint(used, source).encode())
    return digest.hexdigest()


def run(name, source, out):
    paths = []
    for path, content in load(name).generate(source):
        write_if_changed(out / path, content)
        paths.append(path)
    return {"fingerprint": fingerprint(name, source), "outputs": paths}


def is_current(record, name, source, out):
    return (record is not None and record["fingerprint"] == fingerprint(name, source)
            and all((out / path).is_file() for path in record["outputs"]))


def run_generators(source, out):
    record_file = out.with_name(out.name + ".json")
    known = json.loads(record_file.read_text()) if record_file.is_file() else {}
    records = {name: known.get(name) for name in generator_names()}
    stale = [name for name, record in records.items() if not is_current(record, name, source, out)]
    if stale:
        print("Generating", ", ".join(stale))
        with ProcessPoolExecutor(len(stale)) as pool:
            jobs = {name: pool.submit(run, name, source, out) for name in stale}
        records.update({name: job.result() for name, job in jobs.items()})
    write_if_changed(record_file, json.dumps(records))
    return [path for record in records.values() for path in record["outputs"]]


def remove_others(out, paths):
    for file in list(out.rglob("*")):
        if file.is_file() and file.relative_to(out).as_posix() not in paths:
            file.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path)
    parser.add_argument("out", type=Path, help="a folder of its own: whatever else lies there is removed")
    options = parser.parse_args()
    source, out = options.source.resolve(), options.out.resolve()

    paths = sorted(copy_handwritten(source, out) + run_generators(source, out))
    twice = [path for path, following in zip(paths, paths[1:]) if path == following]
    if twice:
        sys.exit(f"{twice[0]} is made twice")
    remove_others(out, set(paths))


if __name__ == "__main__":
    main()
