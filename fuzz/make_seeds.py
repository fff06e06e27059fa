#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of the fuzz targets from the test fixtures.

Run from the repository's folder: python3 fuzz/make_seeds.py. Files already
in a corpus folder (inputs the fuzzers found, or that once crashed) stay.
"""
import html
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGES = os.path.join(ROOT, "tests", "fixtures", "pages")
FEEDS = os.path.join(ROOT, "tests", "fixtures", "feeds")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")

FAMILIES = {
    "fuzz_scrapers_link_extractor": [(2, ["zzz-1.html", "zzz-2.html", "zzz-3.html"]), (3, ["boanova.html"]),
                                     (8, ["vento.xml"]), (9, ["esp.html"]), (10, ["aktiva.html"])],
    "fuzz_scrapers_delimited": [(0, ["cri-info.html", "cri-music.html"]), (1, ["pola.xml"]), (6, ["esret.html"])],
    "fuzz_scrapers_fixed_prefix": [(11, ["vej.html"]), (12, ["cxerizo.html"]), (13, ["eduka.html"])],
    "fuzz_scrapers_date_driven": [(4, ["vatikana.html"]), (5, ["kubo.html"]),
                                  (7, ["verda-1.html", "verda-2.html", "verda-3.html"])],
}


def page(name):
    with open(os.path.join(PAGES, name), encoding="utf-8") as f:
        text = f.read()
    # The fuzz targets name every host "<key>.test", with "-" for "_".
    text = re.sub(r"\{host:([a-z0-9_]+)\}", lambda m: m.group(1).replace("_", "-") + ".test", text)
    return text.encode("utf-8")


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    for target, stations in FAMILIES.items():
        for index, (station, pages) in enumerate(stations):
            body = b"\xff\xff".join(page(p) for p in pages)
            write(target, f"seed-station-{station}", bytes([index]) + body)
            write(target, f"seed-station-{station}-redirected", bytes([index | 0x80]) + body)
    for name in ("esp.html", "zzz-1.html", "aktiva.html", "esret.html"):
        write("fuzz_link_scan", "seed-" + name, page(name))
    write("fuzz_link_scan", "seed-edges", b"src=/a.mp3 play: radio/x/ep1.mp3 now '.mp3' =.mp3 .MP3 x.mp3")
    settings = {
        "plain": b"[TOLVANIR]\nmp3= 2\nmes= 1\nhozon=/home/radio\n",
        "crlf-bom": b"\xef\xbb\xbf; notes\r\n[OTHER]\r\nmp3=keep\r\n\r\n[TOLVANIR]\r\nmp3= 0\r\nhozon=C:\\radio\r\n",
        "latin1-no-last-break": b"[MUZIKO]\nname=M\xfcsik\n[tolvanir]\nMES=0\nhozon=/home/m\xfcsik",
        "odd-lines": b"mp3=outside\n[TOLVANIR\n=novalue\n[TOLVANIR]]\n  mp3 =  1  \n#mp3=3\n[TOLVANIR]\nmp3=9\n",
    }
    for name, data in settings.items():
        write("fuzz_settings", "seed-" + name, data)
    hosts = {
        "plain": b"[hosts]\ncri=127.0.0.1:8080\nfeeds=feeds.example\n[network]\npage_timeout=60\ndownload_timeout=1200\n",
        "overflow": b"[network]\npage_timeout=4294968\ndownload_timeout=2147484\n",
        "junk": b"[network]\npage_timeout=abc\ndownload_timeout= -1 \n[hosts]\nVatican = 127.0.0.1:81 \n",
    }
    for name, data in hosts.items():
        write("fuzz_hosts", "seed-" + name, data)
    heads = {
        "redirect-then-answer": b"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n"
                                b"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Type: audio/mpeg\r\n"
                                b"Accept-Ranges: none, bytes\r\nETag: \"v1\"\r\n\r\n",
        "continue-partial": b"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 206 Partial Content\r\n"
                            b"Content-Range: bytes 5-9/10\r\nContent-Length: 5\r\n"
                            b"Last-Modified: Fri, 01 Mar 2013 10:00:00 GMT\r\n\r\n",
        "coded": b"HTTP/2 200\r\ncontent-encoding: gzip, identity\r\ncontent-length: 99\r\n"
                 b"transfer-encoding: chunked\r\n\r\n",
        "odd": b"HTTP/1.1 20 OK\nLocation:\n: empty name\nContent-Length: -1\nHTTP/1.1 304 x\nLocation: /a\n\n",
    }
    for name, data in heads.items():
        write("fuzz_response_head", "seed-" + name, data)
    resume = {
        "note": b"tolvanir resume 1\nurl=http://esp.test/elsendo.mp3\nstation=9\netag=\"v1\"\nlength=6000000\n",
        "note-date": b"tolvanir resume 1\nurl=http://kubo.test/a.mp3\nstation=5\n"
                     b"last-modified=Fri, 01 Mar 2013 10:00:00 GMT\nlength=70000\n",
        "range": b"bytes 5-9/10",
        "range-odd": b"bytes  100-99/*",
    }
    for name, data in resume.items():
        write("fuzz_resume", "seed-" + name, data)

    for name in sorted(os.listdir(FEEDS)):
        if name.endswith(".xml"):
            with open(os.path.join(FEEDS, name), "rb") as f:
                write("fuzz_feed_reader", "seed-" + name, f.read())
    feeds = {
        "entities.xml": b'<?xml version="1.0"?><!DOCTYPE rss [<!ENTITY a "aa&b;"><!ENTITY b "bb">]>'
                        b'<rss><channel><title>&a;&nbsp;&scirc;</title><item><title>&a;</title>'
                        b'<enclosure url="x.mp3"/></item></channel></rss>',
        "page.html": b'<!DOCTYPE html><html><head><base href="/b/"><link rel=alternate type=application/rss+xml '
                     b'href=/feed/></head><body><audio src=a.ogg></audio><a href="x.mp3?y=1&amp;z">x</a>'
                     b'<iframe src="https://archive.org/embed/abc"></iframe></body></html>',
    }
    for name, data in feeds.items():
        write("fuzz_feed_reader", "seed-" + name, data)
    opml = {
        "subscriptions.opml": b'<?xml version="1.0" encoding="UTF-8"?>\n<opml version="2.0"><head><title>Tolvanir</title>'
                              b'</head><body><outline type="rss" text="Pola Retradio" title="Pola Retradio" '
                              b'xmlUrl="https://pola.example/feed/"/><outline text="Grupo"><outline text="B" '
                              b'xmlurl="http://b.example/x?a=1&amp;b=2"/></outline></body></opml>\n',
        "cache.json": b'{"format":1,"url":"https://c.example/feed/","etag":"\\"v1\\"","lastModified":"",'
                      b'"title":"K","episodes":[{"title":"Unu","audio":"https://c.example/1.mp3",'
                      b'"published":"2025-04-06T22:22:57+02:00","length":100,"duration":60},'
                      b'{"title":"Du","audio":"https://c.example/2.mp3"}]}',
    }
    for name, data in opml.items():
        write("fuzz_opml", "seed-" + name, data)

    # The notes of the fixture feeds' items, as the reader hands them over.
    for name in ("wordpress-audio.xml", "podlove.xml", "blogger-archive.xml", "atom-enclosures.xml"):
        with open(os.path.join(FEEDS, name), encoding="utf-8") as f:
            text = f.read()
        found = re.findall(r"<content:encoded><!\[CDATA\[(.*?)\]\]></content:encoded>", text, re.S)
        found += [html.unescape(m) for m in re.findall(r"<(?:description|content)[^>]*>([^<]*)</", text)]
        for index, notes in enumerate(n for n in found if n.strip()):
            write("fuzz_notes", f"seed-{name}-{index}", notes.encode("utf-8"))
    notes = {
        "hostile": "<p>Bona</p><script>alert('<p>')</script>\x01\x1b[31m<style>x</style>\u202eevil\u2066"
                   "<a href='javascript:x'>j</a><a href=../kp-1/>rel</a><ul><li>a<li>b</ul><!-- c --><br><br>",
        "plain": "Unu linio\r\nDua\n\n\n&amp; &hellip; &#x16D; &#0; &#xD800; &unknown;",
        "cut-off": "<p>fino <a href=\"https://a.example/",
    }
    for name, data in notes.items():
        write("fuzz_notes", "seed-" + name, data.encode("utf-8"))
    chapters = {
        "podlove": "2537\n00:00:00.000\tEnkonduko\n00:01:30.000\tTemo",
        "out-of-order": "600\n00:05:00\tC\n0\tA\n2:00\tB\n00:30:00\tpost la fino",
        "odd": "-1\n1:2:3:4\tx\n00:60:00\ty\n99999999999999999999\tz\n1.5\tfrakcio\n 7 \tspacoj\u202e\x07\n\tsen",
    }
    for name, data in chapters.items():
        write("fuzz_chapters", "seed-" + name, data.encode("utf-8"))


# Deep enough to pass the readers' bound on nesting (256) many times over,
# small enough for the corpus; ./dev.sh fuzz lets inputs grow to 1 MB, room
# for tens of thousands of levels.
DEPTH = 2000


def nested(open_tag, close_tag, depth, inside):
    return open_tag * depth + inside + close_tag * depth


def deep_seeds():
    item = '<item><title>Profunde</title><enclosure url="https://a.example/p.mp3" type="audio/mpeg"/></item>'
    entities = "".join('<!ENTITY e%d "&e%d;">' % (i, i - 1) for i in range(1, DEPTH))
    feeds = {
        "deep-channels.xml": '<rss version="2.0">' + nested("<channel>", "</channel>", DEPTH, item) + "</rss>",
        "nested-at-the-bound.xml": '<rss version="2.0">' + nested("<channel>", "</channel>", 253, item) + "</rss>",
        "deep-entities.xml": '<?xml version="1.0"?><!DOCTYPE rss [<!ENTITY e0 "p">' + entities + ']>'
                             '<rss><channel><title>&e%d;</title>%s</channel></rss>' % (DEPTH - 1, item),
        "deep-xhtml.xml": '<feed xmlns="http://www.w3.org/2005/Atom"><entry><title>x</title><link rel="enclosure" '
                          'href="https://a.example/x.mp3"/><content type="xhtml">'
                          + nested('<div xmlns="http://www.w3.org/1999/xhtml">', "</div>", 300, "p")
                          + "</content></entry></feed>",
        "deep-chapters.xml": '<rss xmlns:psc="http://podlove.org/simple-chapters"><channel><item><title>c</title>'
                             '<enclosure url="https://a.example/c.mp3" type="audio/mpeg"/><psc:chapters>'
                             + '<psc:chapter start="0" title="t">' + nested("<psc:chapter>", "</psc:chapter>", DEPTH, "")
                             + "</psc:chapter>"
                             + "</psc:chapters></item></channel></rss>",
    }
    for name, text in feeds.items():
        write("fuzz_feed_reader", "seed-" + name, text.encode("utf-8"))
    opml = {
        "deep-outlines.opml": '<opml version="2.0"><body>'
                              + nested("<outline>", "</outline>", DEPTH,
                                       '<outline text="p" xmlUrl="https://p.example/feed/"/>')
                              + "</body></opml>",
        "deep-cache.json": '{"format":1,"url":"https://c.example/feed/","deep":' + nested("[", "]", DEPTH, "")
                           + ',"title":"K","episodes":[{"title":"Unu","audio":"https://c.example/1.mp3"}]}',
    }
    for name, text in opml.items():
        write("fuzz_opml", "seed-" + name, text.encode("utf-8"))
    write("fuzz_notes", "seed-deep-blocks",
          nested("<ul><li>", "</li></ul>", DEPTH, '<a href="/p">profunde</a>').encode("utf-8"))
    write("fuzz_episode_files", "seed-deep-record.json",
          ('{"folders":[' + nested("[", "]", DEPTH, "") + ',{"folder":"/home/a","files":'
           '{"https://a.example/p.mp3":"p.mp3"}}]}').encode("utf-8"))
    write("fuzz_link_scan", "seed-deep.html",
          nested("<div>", "</div>", DEPTH, '<a href="/audio/profunde.mp3">p</a>').encode("utf-8"))
    for target, stations in FAMILIES.items():
        station, pages = stations[0]
        write(target, f"seed-station-{station}-deep", bytes([0]) + b"<div>" * DEPTH + page(pages[0]))


def directory_seeds():
    answers = {
        "apple.json": b'{"resultCount":1,"results":[{"collectionName":"Varsovia Vento","artistName":"VV",'
                      b'"feedUrl":"https://vento.example/feed.xml","trackCount":120}]}',
        "fyyd.json": b'{"status":1,"msg":"ok","data":[{"title":"Kern.punkto","xmlURL":"https://kern.example/feed/",'
                     b'"language":"eo","author":"Kern","description":"Podkasto","episode_count":300}]}',
        "gpodder.json": b'[{"url":"https://stelo.example/podcast.rss","title":"La Stelo","author":"S",'
                        b'"description":"Nova\\u0007\\u202e\\u0085j"}]',
        "hostile.json": b'[{"url":"javascript:x","title":"a"},{"url":"https://a.example/f","title":7},'
                        b'{"url":"https://b.example/f","episode_count":1e308},"s",null]',
        "deep.json": ("[" * DEPTH + "]" * DEPTH).encode("utf-8"),
    }
    for name, data in answers.items():
        write("fuzz_directory_answers", "seed-" + name, data)


if __name__ == "__main__":
    main()
    deep_seeds()
    directory_seeds()
