#!/usr/bin/env python3
"""Writes the two sites the site-build benchmark compares, of the same size:

  project.json  a Pagestead project of 1000 pages under a three-level menu (10 levels of
                10 levels of 10 pages), each page holding three text objects of about 2 KB
                of stored rich text; `pagestead-cli import` makes it a project file.
  hugo/         a Hugo site of 1000 pages of the same text with a minimal layout.
"""
import json
import os
import sys

LEVELS = 10
TEXTS_PER_PAGE = 3

WORDS = ("bread flour water salt starter oven crust crumb rye honey wheat dough knead "
         "proof bake morning loaf grain mill butter").split()


def paragraph(seed, length):
    words, i = [], seed
    while sum(len(w) + 1 for w in words) < length:
        words.append(WORDS[i % len(WORDS)])
        i = i * 7 + 3
    return " ".join(words).capitalize() + "."


def texts(page):
    """Three texts of a page, each a heading and paragraphs of about 2 KB in all."""
    result = []
    for t in range(TEXTS_PER_PAGE):
        seed = page * TEXTS_PER_PAGE + t
        result.append(("Section %d of page %d" % (t + 1, page),
                       [paragraph(seed + k, 480) for k in range(4)]))
    return result


def stored_text(heading, paragraphs):
    head = ("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}\r\n{\\f1\\fnil Georgia;}\r\n}\r\n"
            "{\\colortbl\\red0\\green0\\blue0;\\red139\\green58\\blue0;\r\n}\r\n")
    body = "\\plain \\f1 \\fs28 \\cf1 \\b " + heading + "\\b0 \\f0 \\fs20 \\cf0 \\par\r\n"
    for p in paragraphs:
        body += p + "\\par\r\n"
    return head + body + "\r\n"


def project():
    pages, page_number = [], 0

    def add(entry):
        entry["Index"] = len(pages)
        pages.append(entry)

    for a in range(LEVELS):
        add({"Key": "l%d" % a, "Parent": "Menu", "Title": "Topic %d" % (a + 1), "Child": False,
             "Rows": 1, "Cols": 1, "Objects": []})
        for b in range(LEVELS):
            add({"Key": "l%d_%d" % (a, b), "Parent": "l%d" % a, "Title": "Subject %d.%d" % (a + 1, b + 1),
                 "Child": False, "Rows": 1, "Cols": 1, "Objects": []})
            for c in range(LEVELS):
                page_number += 1
                objects = [{"ObjType": 0, "Filled": True, "Index": i, "Key": "0_%02d" % i,
                            "AlignHorizontal": 1, "AlignVertical": 0, "Hor": 1, "Ver": 1,
                            "Text": stored_text(h, ps)}
                           for i, (h, ps) in enumerate(texts(page_number))]
                add({"Key": "p%04d" % page_number, "Parent": "l%d_%d" % (a, b),
                     "Title": "Page %d" % page_number, "Child": True,
                     "Rows": TEXTS_PER_PAGE, "Cols": 1, "Objects": objects})
    return {"format": "3", "site": {"Title": "Benchmark site", "StructureType": 0,
                                    "ModelPath": "Custom template", "Pages": pages}}


def hugo_site(folder):
    os.makedirs(os.path.join(folder, "content"), exist_ok=True)
    os.makedirs(os.path.join(folder, "layouts", "_default"), exist_ok=True)
    with open(os.path.join(folder, "hugo.toml"), "w") as f:
        f.write('baseURL = "http://example.org/"\ntitle = "Benchmark site"\n'
                'disableKinds = ["taxonomy", "term", "RSS", "sitemap", "robotsTXT", "404"]\n')
    layout = ("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{{ .Title }}</title>"
              "</head><body><h1>{{ .Title }}</h1>{{ .Content }}</body></html>\n")
    for name in ("single.html", "list.html"):
        with open(os.path.join(folder, "layouts", "_default", name), "w") as f:
            f.write(layout)
    for page in range(1, LEVELS ** 3 + 1):
        with open(os.path.join(folder, "content", "p%04d.md" % page), "w") as f:
            f.write('---\ntitle: "Page %d"\n---\n' % page)
            for heading, paragraphs in texts(page):
                f.write("## **%s**\n\n" % heading)
                for p in paragraphs:
                    f.write(p + "\n\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "project.json"), "w") as f:
        json.dump(project(), f)
    hugo_site(os.path.join(out, "hugo"))


if __name__ == "__main__":
    main()
