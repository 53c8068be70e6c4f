#!/usr/bin/env python3
"""Reads one JSON document from standard input with Python's own parser and
prints its leaves, one per line, as path=value. A number shows as float.hex() of
the double it reads as, followed by " long:<text>" when a shorter text reads back
to the same double. A string shows as JSON with the characters themselves."""

import json
import sys


def digits(text):
    return text.lower().split("e")[0].lstrip("-").replace(".", "").strip("0")


class Number(str):
    """A number as its leaf shows it."""


def number(text):
    value = float(text)
    if len(digits(text)) > len(digits(repr(value))):
        return Number(f"{value.hex()} long:{text}")
    return Number(value.hex())


def leaves(value, path):
    if isinstance(value, dict):
        for key, element in value.items():
            yield from leaves(element, f"{path}.{key}" if path else key)
    elif isinstance(value, list):
        if not value:
            yield f"{path}=[]"
        for index, element in enumerate(value):
            yield from leaves(element, f"{path}[{index}]")
    elif isinstance(value, Number):
        yield f"{path}={value}"
    elif isinstance(value, str):
        yield f"{path}={json.dumps(value, ensure_ascii=False)}"
    else:
        yield f"{path}={value}"


document = json.loads(sys.stdin.buffer.read().decode("utf-8"), parse_float=number, parse_int=number)
sys.stdout.buffer.write("".join(line + "\n" for line in leaves(document, "")).encode("utf-8"))
