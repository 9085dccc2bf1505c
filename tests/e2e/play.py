# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
"""Plays one game of Zelmo as a person would, and reads the screen through
the accessibility tree.  Run by run-e2e inside its X server and buses."""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

GAME = sys.argv[1]
# The last resort for each wait: a step that takes longer than this on the
# slowest, busiest machine the suite runs on counts as never happening.
TIMEOUT = 120.0


def fail(message):
    print("e2e: FAIL: " + message, flush=True)
    sys.exit(1)


def step(message):
    print("e2e: " + message, flush=True)


def pump():
    """Deliver the accessibility events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find, timeout=TIMEOUT):
    end = time.time() + timeout
    while time.time() < end:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def application():
    """The game's own node: the browser helper is called Zelmo too."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.name.lower() == "zelmo" and app.get_process_id() == game.pid:
                return app
        except Exception:
            continue
    return None


def helper_document():
    """The web page in the browser helper's window: the helper's node is called Zelmo too."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.name.lower() == "zelmo" and app.get_process_id() != game.pid:
                document = find(app, pyatspi.ROLE_DOCUMENT_WEB)
                if document:
                    return document
        except Exception:
            continue
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role=None, name=None, only_showing=True, state=None):
    """The first node below root with this role, name and state."""
    if root is None:
        return None
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            matches = ((role is None or node.getRole() == role) and (name is None or node.name == name)
                       and (state is None or node.getState().contains(state)))
            if matches and node is not root and (not only_showing or showing(node)):
                return node
            stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))
        except Exception:
            continue
    return None


def window(name):
    return wait_for("window " + repr(name), lambda: find(application(), pyatspi.ROLE_FRAME, name)
                    or find(application(), pyatspi.ROLE_DIALOG, name)
                    or find(application(), pyatspi.ROLE_ALERT, name))


def control(root, role, name):
    return wait_for(repr(name), lambda: find(root, role, name))


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def type_guess(entry, text, commit=True):
    click(entry)
    wait_for("the entry to take the focus", lambda: focused(entry))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "30", text)
    if commit:
        xdotool("key", "Return")


def x_window(name):
    """The X window with exactly this title."""
    def search():
        found = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(name)], capture_output=True, text=True)
        return found.stdout.split()[0] if found.returncode == 0 and found.stdout.split() else None
    return wait_for("X window " + repr(name), search)


# What a screen reader hears after a commit: the focus stays in the entry, and
# Orca speaks a notification as it appears, so each verdict must come as one.
spoken = []


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            spoken.append(event.source.name)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

# Every change of these states and every window (de)activated, in order, as
# (event type, node, new value): what the test waits on where a step shows
# nothing else. Qt tells of a window's activation only to those who listen
# for the window's own events.
changes = []


def on_change(event):
    changes.append((event.type, event.source, event.detail1))


pyatspi.Registry.registerEventListener(on_change, "object:state-changed:showing", "object:state-changed:focused",
                                       "window:activate", "window:deactivate")


def role_of(node):
    """The node's role, or None once it is gone."""
    try:
        return node.getRole()
    except Exception:
        return None


def wait_for_change(what, since, match):
    """The first change after the first `since` ones for which match(kind, node, value) holds."""
    return wait_for(what, lambda: next((c for c in changes[since:] if match(*c)), None))


def commit_and_hear(entry, verdict, what, act):
    """Do what commits the entry, then wait until the verdict shown is also spoken, the focus still in the entry."""
    heard = len(spoken)
    act()
    wait_for(what + " spoken", lambda: text_of(verdict) in spoken[heard:] and text_of(verdict) != "")
    if not focused(entry):
        fail("the focus left the entry after " + what)


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
env.pop("ZELMO_BROWSER_OUTPUT", None)
# A desktop session has its own runtime directory; without one Qt says so.
runtime = tempfile.TemporaryDirectory()
os.chmod(runtime.name, 0o700)
env["XDG_RUNTIME_DIR"] = runtime.name
terminal = tempfile.TemporaryFile()
game = subprocess.Popen([GAME], env=env, stdout=terminal, stderr=terminal)
try:
    menu = window(" Зорвинка")
    step("the main menu is shown")

    click(control(menu, pyatspi.ROLE_PUSH_BUTTON, "Опции"))
    options = window("Опции")
    click(control(options, pyatspi.ROLE_RADIO_BUTTON, "Четырёхзначными"))
    click(control(options, pyatspi.ROLE_PUSH_BUTTON, "К главному меню"))
    menu = window(" Зорвинка")
    click(control(menu, pyatspi.ROLE_PUSH_BUTTON, "Новая игра"))
    board = window("Зорвинка")
    step("a four-digit game is on the board")

    entry = wait_for("the entry", lambda: find(board, pyatspi.ROLE_TEXT, "Ввод числа"))
    verdict = find(board, pyatspi.ROLE_TEXT, "Информация")
    for attempt in ("first", "second"):
        commit_and_hear(entry, verdict, "the %s invalid entry" % attempt, lambda: type_guess(entry, "12ab"))
        if text_of(verdict) != "Неправильный ввод":
            fail("an invalid entry is answered with " + repr(text_of(verdict)))
    step("an invalid entry, twice, is answered and spoken with " + repr(text_of(verdict)))

    def row(n):
        """What the history says of row n: "Попытка n: guess, cows, bulls"."""
        node = find(board, pyatspi.ROLE_LIST_ITEM)
        place = node.parent if node else None
        for i in range(place.childCount if place else 0):
            if place.getChildAtIndex(i).name.startswith("Попытка %d: " % n):
                return place.getChildAtIndex(i).name
        return None

    def played(n, guess):
        wait_for("row %d" % n, lambda: (row(n) or "").startswith("Попытка %d: %s, " % (n, guess)))
        shown = text_of(verdict)
        if not (re.fullmatch(r"У вас \d \S+ и \d \S+\s?", shown) or shown.startswith("ВЫ УГАДАЛИ")):
            fail("unexpected verdict " + repr(shown))
        return "row %r, verdict %r" % (row(n), shown)

    guesses = ["1234", "5678", "9012", "3456"]
    for n, guess in enumerate(guesses, start=1):
        commit_and_hear(entry, verdict, "guess " + guess, lambda: type_guess(entry, guess))
        step("guess %s: %s, spoken" % (guess, played(n, guess)))

    # A typed guess survives the entry's edit menu and a trip to another window.
    n = len(guesses)
    type_guess(entry, "7890", commit=False)
    click(entry)
    before = len(changes)
    xdotool("click", "3")
    _, popup, _ = wait_for_change("the edit menu", before,
                                  lambda kind, node, value: kind.endswith(":showing") and value and role_of(node) == pyatspi.ROLE_POPUP_MENU)
    before = len(changes)
    xdotool("key", "Escape")
    wait_for_change("the edit menu to close", before, lambda kind, node, value: kind.endswith(":showing") and not value and node == popup)
    if row(n + 1) != "Попытка %d: пусто" % (n + 1):
        fail("the entry's edit menu committed the entry")
    commit_and_hear(entry, verdict, "the guess after the edit menu", lambda: xdotool("key", "Return"))
    step("guess 7890 after the edit menu: " + played(n + 1, "7890"))

    type_guess(entry, "2468", commit=False)
    other = subprocess.Popen(["xmessage", "-geometry", "+600+600", "elsewhere"], stderr=subprocess.DEVNULL)
    # The board's window learns that it is no longer active together with
    # its entry losing the focus, which is where a commit would come.
    board_active = lambda value: lambda kind, node, _: kind == ("window:activate" if value else "window:deactivate") and node == board
    try:
        before = len(changes)
        xdotool("windowfocus", "--sync", x_window("xmessage"))
        wait_for_change("the board's window to be left", before, board_active(False))
        if row(n + 2) != "Попытка %d: пусто" % (n + 2):
            fail("leaving the board's window committed the entry")
        before = len(changes)
        xdotool("windowfocus", "--sync", x_window("Зорвинка"))
        wait_for_change("the board's window to be active again", before, board_active(True))
    finally:
        other.kill()
    commit_and_hear(entry, verdict, "the guess after another window", lambda: xdotool("key", "Return"))
    step("guess 2468 after another window: " + played(n + 2, "2468"))

    click(control(board, pyatspi.ROLE_PUSH_BUTTON, "Вниз"))
    wait_for("page 2", lambda: row(14) is not None)
    if row(1):
        fail("page 1 is still shown after turning the page")
    step("the history shows page 2")

    click(control(board, pyatspi.ROLE_PUSH_BUTTON, "Сдаюсь!"))
    reveal = window("Ха-ха-ха")
    wait_for("the reveal text", lambda: find(reveal, pyatspi.ROLE_LABEL))
    labels = []
    stack = [reveal]
    while stack:
        node = stack.pop()
        if node.getRole() == pyatspi.ROLE_LABEL:
            labels.append(node.name)
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    texts = [t for t in labels if t.startswith("Я задумал число ")]
    if not texts or not re.fullmatch(r"Я задумал число [1-9]\d{3}", texts[0]):
        fail("the reveal box says %r" % labels)
    step("the reveal box says " + repr(texts[0]))
    click(control(reveal, pyatspi.ROLE_PUSH_BUTTON, "OK"))

    menu = window(" Зорвинка")
    if find(application(), pyatspi.ROLE_FRAME, "Зорвинка"):
        fail("the board is still shown after the reveal")

    # Enter presses the focused button, and the new game's board says no verdict of the last one.
    new_game = control(menu, pyatspi.ROLE_PUSH_BUTTON, "Новая игра")
    wait_for("a control of the menu to have the focus", lambda: find(menu, state=pyatspi.STATE_FOCUSED))
    for _ in range(6):
        if focused(new_game):
            break
        before = len(changes)
        xdotool("key", "Tab")
        wait_for_change("the focus to move on Tab", before, lambda kind, node, value: kind.endswith(":focused") and value)
    if not focused(new_game):
        fail("Tab never reached Новая игра")
    heard = len(spoken)
    xdotool("key", "Return")
    board = window("Зорвинка")
    # Whatever the board says on showing comes before what it does with a key
    # typed after it: a digit in the entry is the mark that all of it is in.
    entry = wait_for("the new game's entry", lambda: find(board, pyatspi.ROLE_TEXT, "Ввод числа"))
    wait_for("the new game's entry to take the focus", lambda: focused(entry))
    xdotool("type", "1")
    wait_for("the digit in the new game's entry", lambda: text_of(entry) == "1")
    if spoken[heard:]:
        fail("the new game's board said " + repr(spoken[heard:]))
    step("Enter on Новая игра started a new game, and its board said nothing old")
    click(control(board, pyatspi.ROLE_PUSH_BUTTON, "Выход"))
    menu = window(" Зорвинка")

    # The site link starts the browser helper; its web engine must not talk in our terminal.
    # As root the helper does not run, for Chromium's sandbox cannot: the desktop gets the site.
    click(control(menu, pyatspi.ROLE_LINK, os.environ["ZELMO_SITE2_LINK_TEXT"]))
    if os.environ["ZELMO_SITE_WINDOWS"] == "ON" and os.geteuid() != 0:
        x_window(os.environ["ZELMO_SITE2_TITLE"])
        # Its web engine at work, which is when it would talk: the page's document is made.
        wait_for("the site window's page", lambda: helper_document())
        step("the site link opened the site window")
    else:
        def handed_over():
            with open(os.environ["ZELMO_OPENED_URLS"], encoding="utf-8") as f:
                return os.environ["ZELMO_SITE2_URL"] in f.read().split()
        wait_for("the site's address at the desktop's browser", handed_over)
        step("the site link handed the site to the desktop's browser")

    click(control(menu, pyatspi.ROLE_PUSH_BUTTON, "Выход"))
    try:
        game.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the game did not end after Выход")
    step("Выход ended the game with status %d" % game.returncode)
    terminal.seek(0)
    said = terminal.read().decode(errors="replace")
    if said.strip():
        fail("the game wrote to its terminal:\n" + said)
    step("the terminal stayed quiet")
    print("e2e: 1 passed, 0 failed", flush=True)
finally:
    if game.poll() is None:
        game.kill()
