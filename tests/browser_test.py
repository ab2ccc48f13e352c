#!/usr/bin/python3
"""The game's page in a real headless Chromium, drawing through WebGL 2 in SwiftShader.

    browser_test.py <build-web dir> <webreference program> [test name...]

The page is served from loopback by a server of the test's own. Keys and clicks go through
Chromium's WebDriver as a player's do; pictures are screenshots of the canvas. The start
view is compared with the desktop build's picture after as many frames (webreference).
Each test class has a fresh browser profile; a reload within a class keeps its storage.
"""

import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from io import BytesIO

from PIL import Image, ImageChops
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PAGEDIR = WEBREFERENCE = None

# The page's size: the canvas fills it at the game's 3:2, twice the 360 x 240 target, with a
# line for the legend below.
PAGEWIDTH, PAGEHEIGHT = 720, 520
CANVASWIDTH, CANVASHEIGHT = 720, 480
SCALE = 2  # canvas pixels per target pixel
# The world's view above the status bar, in canvas pixels.
VIEW = (0, 0, CANVASWIDTH, 160 * SCALE)

# The tops of the menu rows the tests use, in design units (360 x 240): "return" on the pause
# page, "options" below it; "graphics" on the options page; "internal res" on the graphics page.
RETURN_Y, OPTIONS_Y, GRAPHICS_Y, INTERNALRES_Y = 20, 140, 40, 0
ROWHEIGHT = 20

STARTFRAMES = 60  # frames the world runs before its picture is compared
FRAMETIMEOUT = 240  # seconds: SwiftShader on a loaded machine draws a few frames a second

# A pixel differs when a channel is off by more than this; the rasterizers may round
# differently at edges, so a few such pixels are allowed.
PIXELTOLERANCE = 24
DIFFERINGPIXELS = 0.02


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(directory):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=directory))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def chromium(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--user-data-dir=" + profile, "--window-size=%d,%d" % (PAGEWIDTH, PAGEHEIGHT + 200)):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": PAGEWIDTH, "height": PAGEHEIGHT, "deviceScaleFactor": 1, "mobile": False})
    return driver


def differingshare(a, b, box=None):
    """The share of pixels of a and b (within box) with a channel off by more than the tolerance."""
    difference = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    if box:
        difference = difference.crop(box)
    largest = [max(pixel) for pixel in difference.getdata()]
    return sum(1 for value in largest if value > PIXELTOLERANCE) / len(largest)


def meandifference(a, b, box):
    difference = ImageChops.difference(a.convert("RGB"), b.convert("RGB")).crop(box).convert("L")
    values = list(difference.getdata())
    return sum(values) / len(values)


class Page:
    """The game's page in one browser, and a player's hands on it."""

    def __init__(self, testcase):
        self.profile = tempfile.TemporaryDirectory()
        self.server = serve(PAGEDIR)
        self.driver = chromium(self.profile.name)
        testcase.addCleanup(self.close)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]

    def close(self):
        self.driver.quit()
        self.server.shutdown()
        self.server.server_close()
        self.profile.cleanup()

    def open(self):
        self.driver.get(self.url)
        self.canvas = self.driver.find_element(By.ID, "canvas")
        return self

    def reload(self):
        self.driver.refresh()
        self.canvas = self.driver.find_element(By.ID, "canvas")

    def script(self, code):
        return self.driver.execute_script(code)

    def frame(self):
        return self.script("return typeof Browser == 'undefined' ? 0 : Browser.mainLoop.currentFrameNumber")

    def waitframes(self, count):
        """Waits until count more frames have been drawn; the frame number then."""
        target = self.frame() + count
        deadline = time.monotonic() + FRAMETIMEOUT
        while self.frame() < target:
            if time.monotonic() > deadline:
                raise AssertionError("the page drew %d frames of %d in %d s" % (self.frame(), target, FRAMETIMEOUT))
            time.sleep(0.05)
        return self.frame()

    def pause(self):
        """Stops the frames; the number of frames drawn."""
        self.script("Module.pauseMainLoop()")
        time.sleep(0.3)  # a frame under way finishes and is shown
        return self.frame()

    def resume(self):
        self.script("Module.resumeMainLoop()")

    def picture(self):
        return Image.open(BytesIO(self.canvas.screenshot_as_png)).convert("RGB")

    def focus(self):
        """A click on the canvas gives it the keyboard (outside every button of the world's menu)."""
        ActionChains(self.driver).move_to_element_with_offset(self.canvas, 0, 0).click().perform()

    def hold(self, keys, frames):
        """Holds a key, or several together, for the given frames."""
        keys = (keys,) if isinstance(keys, str) else keys
        down, up = ActionChains(self.driver), ActionChains(self.driver)
        for key in keys:
            down.key_down(key)
            up.key_up(key)
        down.perform()
        self.waitframes(frames)
        up.perform()
        self.waitframes(2)

    def click(self, x, y):
        """A press and a release frames apart, at canvas pixel (x, y)."""
        offsetx, offsety = x - CANVASWIDTH // 2, y - CANVASHEIGHT // 2  # WebDriver measures from the centre
        ActionChains(self.driver).move_to_element_with_offset(self.canvas, offsetx, offsety).click_and_hold().perform()
        self.waitframes(3)
        ActionChains(self.driver).release().perform()
        self.waitframes(3)

    def consolelines(self):
        return self.driver.get_log("browser")


def desktoppicture(frames):
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "start.png")
        run = subprocess.run([WEBREFERENCE, str(frames), str(CANVASWIDTH), str(CANVASHEIGHT), path],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=300)
        if run.returncode != 0:
            raise AssertionError("webreference failed:\n" + run.stdout[-2000:])
        return Image.open(path).convert("RGB")


class StartTest(unittest.TestCase):
    def test_the_page_starts_without_an_error_and_shows_the_desktops_start_view(self):
        page = Page(self).open()
        page.waitframes(STARTFRAMES)
        frames = page.pause()
        shown = page.picture()
        lines = page.consolelines()

        self.assertEqual((shown.width, shown.height), (CANVASWIDTH, CANVASHEIGHT))
        errors = [line["message"] for line in lines if line["level"] == "SEVERE"]
        self.assertEqual(errors, [])
        messages = [line["message"] for line in lines]
        self.assertTrue(any("ERRORS MIGHT OCCUR!!!" in message for message in messages), messages[:20])
        self.assertFalse([message for message in messages if "\\u001b" in message or "\x1b" in message])

        reference = desktoppicture(frames)
        share = differingshare(shown, reference)
        if share >= DIFFERINGPIXELS:
            artefacts = os.path.join(PAGEDIR, "artefacts")
            os.makedirs(artefacts, exist_ok=True)
            shown.save(os.path.join(artefacts, "browser-start.png"))
            reference.save(os.path.join(artefacts, "desktop-start.png"))
        self.assertLess(share, DIFFERINGPIXELS, "frame %d: %.1f %% of the pixels differ" % (frames, 100 * share))


class ControlsTest(unittest.TestCase):
    # One period of the texture clock: every stretch of it holds one repaint of the animated
    # tiles, standing still as much as walking, so that only the move tells them apart.
    HELDFRAMES = 61

    def setUp(self):
        self.page = Page(self).open()
        self.page.waitframes(10)
        self.page.focus()

    def change(self, hands):
        """How much the view changes over HELDFRAMES frames while hands() acts."""
        before = self.page.picture()
        hands()
        return meandifference(before, self.page.picture(), VIEW)

    def test_held_keys_move_and_turn_the_player(self):
        page = self.page
        still = self.change(lambda: page.waitframes(self.HELDFRAMES))
        walked = self.change(lambda: page.hold((Keys.SHIFT, "w"), self.HELDFRAMES))
        turned = self.change(lambda: page.hold(Keys.ARROW_RIGHT, self.HELDFRAMES))
        # Standing still, only the animated tiles and the sky change. The start is an even green,
        # which a stride changes less than a turn does: about three times against more than ten.
        self.assertGreater(walked, 2 * still, "walked %.2f, still %.2f" % (walked, still))
        self.assertGreater(turned, 3 * still, "turned %.2f, still %.2f" % (turned, still))

    def test_escape_opens_the_pause_menu_and_a_click_reaches_the_options(self):
        page = self.page
        page.hold(Keys.ESCAPE, 3)
        paused = page.picture()
        self.assertEqual((labelat(paused, RETURN_Y), labelat(paused, GRAPHICS_Y)), (True, False))
        page.click(400, OPTIONS_Y * SCALE + 20)
        options = page.picture()
        self.assertEqual((labelat(options, RETURN_Y), labelat(options, GRAPHICS_Y)), (False, True))


class SettingsTest(unittest.TestCase):
    def showgraphics(self, page):
        page.hold(Keys.ESCAPE, 3)
        for row in (OPTIONS_Y, GRAPHICS_Y):
            page.click(400, row * SCALE + 20)

    def test_a_setting_changed_in_the_menu_survives_a_reload(self):
        page = Page(self).open()
        page.waitframes(10)
        page.focus()
        self.showgraphics(page)
        self.assertTrue(switchon(page.picture(), INTERNALRES_Y))
        page.click(400, INTERNALRES_Y * SCALE + 20)  # the internal resolution off
        self.assertFalse(switchon(page.picture(), INTERNALRES_Y))
        kept = page.script("return FS.readFile('/storage/save.cfg', {encoding: 'utf8'})")
        self.assertIn("gr.internalres=false\n", kept)

        # After the reload the game has started on the file brought back from storage. (The
        # switch cannot show it: the game's graphics page shows it on at every start.)
        page.reload()
        page.waitframes(10)
        self.assertIn("gr.internalres=false\n", page.script("return FS.readFile('/save.cfg', {encoding: 'utf8'})"))


def labelat(picture, designtop):
    """Whether the menu row at that design height holds a label: the labels are white, over
    the menu's blue layer, which tints everything behind it (white clouds too). Counts the
    bright grey pixels of the row: a label has hundreds, a row without one none."""
    row = picture.crop((0, designtop * SCALE, CANVASWIDTH, (designtop + ROWHEIGHT) * SCALE))
    white = sum(1 for r, g, b in row.getdata() if min(r, g, b) > 200 and max(r, g, b) - min(r, g, b) < 16)
    if 50 <= white <= 200:
        raise AssertionError("%d white pixels at row %d: neither a label nor none" % (white, designtop))
    return white > 200


def switchon(picture, designtop):
    """Whether the switch of the graphics page's row at that design height shows on: its swatch
    lies over the row in green when on, in red when off."""
    row = picture.crop((0, designtop * SCALE, CANVASWIDTH, (designtop + ROWHEIGHT) * SCALE))
    pixels = list(row.getdata())
    greener = sum(g - r for r, g, b in pixels) / len(pixels)
    if abs(greener) < 10:
        raise AssertionError("the switch at row %d is neither green nor red (%.1f)" % (designtop, greener))
    return greener > 0


if __name__ == "__main__":
    PAGEDIR, WEBREFERENCE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
