# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one game of Zelmo as a person would, and reads the screen through
the accessibility tree.  Run by run-e2e inside its X server and buses."""
import os
import re
import subprocess
import sys
import time

import pyatspi

GAME = sys.argv[1]
TIMEOUT = 20.0


def fail(message):
    print("e2e: FAIL: " + message, flush=True)
    sys.exit(1)


def step(message):
    print("e2e: " + message, flush=True)


def wait_for(what, find, timeout=TIMEOUT):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == "zelmo":
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role=None, name=None, only_showing=True):
    """The first node below root with this role and name."""
    if root is None:
        return None
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            matches = (role is None or node.getRole() == role) and (name is None or node.name == name)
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


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def type_guess(entry, text):
    click(entry)
    time.sleep(0.2)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "30", text)
    xdotool("key", "Return")


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
game = subprocess.Popen([GAME], env=env)
try:
    menu = window(" Зорвинка")
    step("the main menu is shown")

    click(find(menu, pyatspi.ROLE_PUSH_BUTTON, "Опции"))
    options = window("Опции")
    click(find(options, pyatspi.ROLE_RADIO_BUTTON, "Четырёхзначными"))
    click(find(options, pyatspi.ROLE_PUSH_BUTTON, "К главному меню"))
    menu = window(" Зорвинка")
    click(find(menu, pyatspi.ROLE_PUSH_BUTTON, "Новая игра"))
    board = window("Зорвинка")
    step("a four-digit game is on the board")

    entry = wait_for("the entry", lambda: find(board, pyatspi.ROLE_TEXT, "Ввод числа"))
    verdict = find(board, pyatspi.ROLE_TEXT, "Информация")
    type_guess(entry, "12ab")
    wait_for("the invalid entry's answer", lambda: text_of(verdict) == "Неправильный ввод")
    step("an invalid entry is answered with " + repr(text_of(verdict)))

    guesses = ["1234", "5678", "9012", "3456"]
    for n, guess in enumerate(guesses, start=1):
        type_guess(entry, guess)
        row = find(board, pyatspi.ROLE_TEXT, "Попытка %d" % n)
        wait_for("row %d" % n, lambda: text_of(row).startswith(guess + " - "))
        shown = text_of(verdict)
        if not (re.fullmatch(r"У вас \d \S+ и \d \S+\s?", shown) or shown.startswith("ВЫ УГАДАЛИ")):
            fail("unexpected verdict " + repr(shown))
        step("guess %s: row %r, verdict %r" % (guess, text_of(row), shown))

    click(find(board, pyatspi.ROLE_PUSH_BUTTON, "Вниз"))
    wait_for("page 2", lambda: find(board, name="14") is not None and find(board, pyatspi.ROLE_TEXT, "Попытка 14"))
    if find(board, pyatspi.ROLE_TEXT, "Попытка 1"):
        fail("page 1 is still shown after turning the page")
    step("the history shows page 2")

    click(find(board, pyatspi.ROLE_PUSH_BUTTON, "Сдаюсь!"))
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
    click(find(reveal, pyatspi.ROLE_PUSH_BUTTON, "OK"))

    menu = window(" Зорвинка")
    if find(application(), pyatspi.ROLE_FRAME, "Зорвинка"):
        fail("the board is still shown after the reveal")
    click(find(menu, pyatspi.ROLE_PUSH_BUTTON, "Выход"))
    try:
        game.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the game did not end after Выход")
    step("Выход ended the game with status %d" % game.returncode)
    print("e2e: 1 passed, 0 failed", flush=True)
finally:
    if game.poll() is None:
        game.kill()
