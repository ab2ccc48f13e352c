#!/usr/bin/python3
"""The game's page against an empty raylib page, in headless Chromium with SwiftShader.

    web_bench.py <build-web dir> [rounds, 5 unless given]

Prints, each as a ratio measured side by side in one run (absolute times swing with the
machine's load): the time from navigation to the first drawn frame of the game's page over
that of an empty raylib page of the same shape (rounds of one each, alternately, with the
browser's cache off, median of each); the world's frame over an empty frame drawn in the same
page (webframe_bench, 300 pairs: the ratio of the medians and of the totals, since the
browser's clock is coarse beside an empty frame); and the size of the unpacked build.
"""

import functools
import http.server
import os
import statistics
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

TIMEOUT = 900  # seconds for one page to draw its first frame or finish its frames
BUILDFILES = ("index.html", "vellmoran.js", "vellmoran.wasm", "vellmoran.data")
SIZETARGET = 8  # MB, unpacked

# The moment a frame of the page's main loop has first been drawn: after the first call of
# the loop's function returns to the browser (or waits there, under ASYNCIFY).
FIRSTFRAME = """
(function() {
    var request = window.requestAnimationFrame;
    window.requestAnimationFrame = function(callback) {
        return request.call(window, function(time) {
            callback(time);
            if (!window.firstframe && typeof Browser != 'undefined' && Browser.mainLoop.currentFrameNumber >= 1)
                window.firstframe = performance.now();
        });
    };
})();
"""

# A page for a bench program of the web build: its canvas, and nothing else of the game's page.
PAGE = """<!doctype html><html><body style="margin:0;background:#000">
<canvas id="canvas"></canvas><script>var Module = {canvas: document.getElementById('canvas')};</script>
<script src="%s.js"></script></body></html>"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def chromium(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--user-data-dir=" + profile, "--window-size=800,600"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRSTFRAME})
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    return driver


def waitfor(driver, expression):
    deadline = time.monotonic() + TIMEOUT
    while True:
        value = driver.execute_script("return " + expression)
        if value:
            return value
        if time.monotonic() > deadline:
            raise SystemExit("web_bench: no %s within %d s" % (expression, TIMEOUT))
        time.sleep(0.05)


def firstframe(driver, url):
    driver.get(url)
    return waitfor(driver, "window.firstframe")


def main():
    build = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    for program in ("emptypage", "webframe_bench"):
        with open(os.path.join(build, "bench", program + ".html"), "w") as page:
            page.write(PAGE % program)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=build))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d/" % server.server_address[1]

    size = sum(os.path.getsize(os.path.join(build, name)) for name in BUILDFILES) / 1e6
    print("unpacked build: %.2f MB (target at most %d MB)" % (size, SIZETARGET))

    with tempfile.TemporaryDirectory() as profile:
        driver = chromium(profile)
        try:
            game, empty = [], []
            for _ in range(rounds):
                game.append(firstframe(driver, base + "index.html"))
                empty.append(firstframe(driver, base + "bench/emptypage.html"))
            print("navigation to the first frame, median of %d: game %.0f ms, empty raylib page %.0f ms, "
                  "ratio %.2f (target at most 3)" % (rounds, statistics.median(game), statistics.median(empty),
                                                     statistics.median(game) / statistics.median(empty)))
            print("  each round, game / empty: " + " ".join("%.2f" % (g / e) for g, e in zip(game, empty)))

            driver.get(base + "bench/webframe_bench.html")
            result = waitfor(driver, "Module.benchresult")
            print("frame, 300 pairs in one page: median world %.2f ms, empty %.2f ms; world / empty: medians %.2f, "
                  "totals %.2f (target at most 5, aim 4)" % (result["world"], result["empty"],
                                                              result["world"] / result["empty"], result["totals"]))
        finally:
            driver.quit()
            server.shutdown()
            server.server_close()


if __name__ == "__main__":
    main()
