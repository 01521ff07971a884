#!/usr/bin/env python3
"""Checks scene layout files (assets/layouts/*.json) before the game loads them.

usage: tools/check-layouts.py [--sprites DIR] LAYOUT.json [LAYOUT.json ...]

Reports every problem it finds, one per line, and exits with 1 when there was
any. With --sprites it also wants a DIR/<sprite>.svg for every sprite named.
"""
import argparse
import json
import os
import re
import sys

MIN_BUTTON = 120  # smallest comfortable tap target, in reference units
ARRAY_NAME = re.compile(r"^(.+)\[(\d+)\]$")


class Checker:
    def __init__(self, path, sprite_dir):
        self.path = path
        self.sprite_dir = sprite_dir
        self.problems = []
        self.objects = {}  # name -> object dict
        self.sprites = set()

    def problem(self, where, what):
        self.problems.append(f"{self.path}: {where}: {what}")

    # -- small value checks ------------------------------------------------
    def pair(self, where, node, key, positive=False):
        if key not in node:
            return None
        value = node[key]
        if (not isinstance(value, list) or len(value) != 2
                or not all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value)):
            self.problem(where, f'"{key}" must be two numbers')
            return None
        if positive and not all(v > 0 for v in value):
            self.problem(where, f'"{key}" must be greater than 0')
        return value

    def colour(self, where, value):
        if (not isinstance(value, list) or len(value) != 4
                or not all(isinstance(v, int) and not isinstance(v, bool) and 0 <= v <= 255
                           for v in value)):
            self.problem(where, '"color" must be four integers 0..255')

    def string(self, where, block, key, required=False):
        if key not in block:
            if required:
                self.problem(where, f'"{key}" is missing')
            return ""
        value = block[key]
        if not isinstance(value, str) or (required and not value):
            self.problem(where, f'"{key}" must be a{" non-empty" if required else ""} string')
            return ""
        return value

    # -- the tree ----------------------------------------------------------
    def walk(self, node, parent):
        where = f'object inside "{parent}"' if parent else "top-level object"
        if not isinstance(node, dict):
            self.problem(where, "is not a JSON object")
            return
        name = node.get("name")
        if not isinstance(name, str) or not name:
            self.problem(where, "has no name")
            name = None
        else:
            where = f'object "{name}"'
            if name in self.objects:
                self.problem(where, "the name is used twice")
            else:
                self.objects[name] = node
        if "shown" in node and not isinstance(node["shown"], bool):
            self.problem(where, '"shown" must be true or false')
        self.pair(where, node, "position")
        size = self.pair(where, node, "size")
        scale = self.pair(where, node, "scale")
        pivot = self.pair(where, node, "pivot")
        if pivot and not all(0 <= v <= 1 for v in pivot):
            self.problem(where, '"pivot" must lie within 0..1')
        if "tag" in node and not isinstance(node["tag"], str):
            self.problem(where, '"tag" must be a string')

        if "image" in node:
            image = node["image"]
            if not isinstance(image, dict):
                self.problem(where, '"image" must be an object')
            else:
                sprite = self.string(where, image, "sprite")
                if sprite:
                    self.sprites.add(sprite)
                if "color" in image:
                    self.colour(where, image["color"])
        if "label" in node:
            label = node["label"]
            if not isinstance(label, dict):
                self.problem(where, '"label" must be an object')
            else:
                self.string(where, label, "text")
                if "color" in label:
                    self.colour(where, label["color"])
                size_value = label.get("size", 48)
                if not isinstance(size_value, (int, float)) or isinstance(size_value, bool) \
                        or size_value <= 0:
                    self.problem(where, 'label "size" must be a positive number')
        if "button" in node:
            button = node["button"]
            if not isinstance(button, dict):
                self.problem(where, '"button" must be an object')
            else:
                self.string(where, button, "handler", required=True)
                if "enabled" in button and not isinstance(button["enabled"], bool):
                    self.problem(where, 'button "enabled" must be true or false')
                if "argument" in button and (not isinstance(button["argument"], int)
                                             or isinstance(button["argument"], bool)):
                    self.problem(where, 'button "argument" must be an integer')
                if size is not None:
                    sx, sy = scale if scale else (1, 1)
                    w, h = abs(size[0] * sx), abs(size[1] * sy)
                    if w < MIN_BUTTON or h < MIN_BUTTON:
                        self.problem(where, f"a button must be at least {MIN_BUTTON} x "
                                            f"{MIN_BUTTON} units, this one is {w:g} x {h:g}")
        if "input" in node:
            field = node["input"]
            if not isinstance(field, dict):
                self.problem(where, '"input" must be an object')
            else:
                for key in ("placeholder", "mirror", "submit", "text"):
                    self.string(where, field, key)
                if "maxLength" in field and (not isinstance(field["maxLength"], int)
                                             or isinstance(field["maxLength"], bool)
                                             or field["maxLength"] <= 0):
                    self.problem(where, 'input "maxLength" must be a positive integer')

        children = node.get("children", [])
        if not isinstance(children, list):
            self.problem(where, '"children" must be an array')
            return
        for child in children:
            self.walk(child, name or "?")

    # -- names that point at other objects ---------------------------------
    def resolve(self, name, aliases):
        return self.objects.get(aliases.get(name, name))

    def check_references(self, aliases):
        for name, node in self.objects.items():
            field = node.get("input")
            if not isinstance(field, dict):
                continue
            where = f'object "{name}"'
            for key, kind in (("placeholder", "label"), ("mirror", "label"), ("submit", "button")):
                target = field.get(key, "")
                if not isinstance(target, str) or not target:
                    continue
                other = self.resolve(target, aliases)
                if other is None:
                    self.problem(where, f'input "{key}" names no object "{target}"')
                elif kind not in other:
                    self.problem(where, f'input "{key}" names "{target}", which has no {kind}')

    def check_aliases(self, root):
        aliases = root.get("aliases", {})
        if not isinstance(aliases, dict):
            self.problem("aliases", "must map names to object names")
            return {}
        good = {}
        for alias, target in aliases.items():
            where = f'alias "{alias}"'
            if not isinstance(target, str):
                self.problem(where, "must name an object")
            elif alias in self.objects:
                self.problem(where, "is also the name of an object")
            elif target not in self.objects:
                self.problem(where, f'names no object "{target}"')
            else:
                good[alias] = target
        return good

    def check_arrays(self):
        # Elements of one array field are Field[0], Field[1], ... without gaps.
        arrays = {}
        for name in self.objects:
            match = ARRAY_NAME.match(name)
            if match:
                arrays.setdefault(match.group(1), set()).add(int(match.group(2)))
        for base, indices in sorted(arrays.items()):
            missing = sorted(set(range(max(indices) + 1)) - indices)
            if missing:
                self.problem(f'array "{base}"',
                             "has no element " + ", ".join(f"{base}[{i}]" for i in missing))

    def check_sprites(self):
        if not self.sprite_dir:
            return
        for sprite in sorted(self.sprites):
            if not os.path.isfile(os.path.join(self.sprite_dir, sprite + ".svg")):
                self.problem(f'sprite "{sprite}"', f"has no picture {sprite}.svg in {self.sprite_dir}")

    def run(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                root = json.load(f)
        except OSError as error:
            self.problem("file", f"cannot be read ({error.strerror})")
            return self.problems
        except (json.JSONDecodeError, UnicodeDecodeError) as error:
            self.problem("file", f"is not valid JSON ({error})")
            return self.problems
        if not isinstance(root, dict):
            self.problem("file", "must hold a JSON object")
            return self.problems
        screen = self.pair("layout", root, "screen", positive=True)
        if "screen" in root and screen is None:
            return self.problems
        objects = root.get("objects")
        if not isinstance(objects, list):
            self.problem("layout", 'needs an "objects" array')
            return self.problems
        for node in objects:
            self.walk(node, None)
        aliases = self.check_aliases(root)
        self.check_references(aliases)
        self.check_arrays()
        self.check_sprites()
        return self.problems


def main(argv):
    parser = argparse.ArgumentParser(description="Check scene layout files.")
    parser.add_argument("--sprites", metavar="DIR",
                        help="also require DIR/<sprite>.svg for every sprite named")
    parser.add_argument("layouts", nargs="+", metavar="LAYOUT.json")
    args = parser.parse_args(argv)
    problems = []
    for path in args.layouts:
        problems += Checker(path, args.sprites).run()
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} problem(s) found", file=sys.stderr)
        return 1
    print(f"{len(args.layouts)} layout file(s) are fine")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
