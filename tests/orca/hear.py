# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
"""Plays Zelmo by keyboard under the Orca screen reader and checks what Orca
says at each step, as read from its debug log. Run by run-orca inside its own
X server and D-Bus session:  hear.py GAME"""
import itertools
import os
import re
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

GAME = sys.argv[1]
HERE = os.path.dirname(os.path.abspath(__file__))
# A last resort only: each wait ends as soon as Orca has said what it waits for.
PATIENCE = 90.0

work = tempfile.TemporaryDirectory()
LOG = os.path.join(work.name, "orca.log")
OPENED = os.path.join(work.name, "opened-urls")
ORCA_OUTPUT = os.path.join(work.name, "orca.out")
GAME_OUTPUT = os.path.join(work.name, "game.out")


def fail(message):
    print("orca: FAIL: " + message, flush=True)
    for name, process, output in (("Orca", orca, ORCA_OUTPUT), ("The game", game, GAME_OUTPUT)):
        if process and process.poll() is not None:
            with open(output, encoding="utf-8", errors="replace") as said:
                print("orca: %s ended with status %d:\n%s" % (name, process.returncode, said.read()[-3000:]), flush=True)
    sys.exit(1)


class Speech:
    """What Orca has said so far, read from its log as it grows."""
    # The text, then the voice Orca spoke it in: "SPEECH OUTPUT: 'text'{...}" or "'text'[{...}]".
    LINE = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?[\[{]")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.said = []

    def read(self):
        """Takes in what Orca has logged since the last read."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        for line in lines:
            found = self.LINE.search(line)
            if found:
                self.said.append(found.group(1))

    def wait(self, what, test, since):
        """The index of the first utterance from `since` on that passes `test`."""
        end = time.monotonic() + PATIENCE
        while time.monotonic() < end:
            self.read()
            for i in range(since, len(self.said)):
                if test(self.said[i]):
                    return i
            if orca.poll() is not None:
                fail("Orca ended while waiting for " + what)
            time.sleep(0.05)
        fail("Orca did not say %s; it said %r, after %r" % (what, self.said[since:], self.said[max(0, since - 12):since]))


speech = Speech(LOG)
orca = game = None


def now():
    """Where Orca's speech stands: what it says from here on follows."""
    speech.read()
    return len(speech.said)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)


def said(what, test, since=None):
    """Waits until Orca says it; returns the index after it."""
    return speech.wait(what, test, now() if since is None else since) + 1


def says(text):
    return lambda utterance: utterance == text


def step(title, since):
    heard = " | ".join(speech.said[since:])
    print("orca: %s: %s" % (title, heard), flush=True)


def announces_control(utterance):
    """Whether this is the last that Orca says of a control that takes the focus."""
    return utterance.endswith("push button.") or utterance.endswith("radio button")


def press_until(key, wanted, what, most=8):
    """Presses `key` until Orca says `wanted`; returns where it said it."""
    for _ in range(most):
        mark = now()
        keys(key)
        # Every key press is echoed; the next control comes after it.
        index = said(key + " echoed", lambda u: u.rstrip() in (key.lower(), key.lower().replace("_", " ")), mark)
        found = said(what + " or the next control", lambda u: announces_control(u) or u == wanted, index)
        if wanted in speech.said[index:found]:
            return speech.said.index(wanted, index)
    fail("%s pressed %d times, never reaching %s" % (key, most, what))


# --- Words: no word that Orca says mixes Latin and Cyrillic letters.

MIXED = re.compile(r"(?=\S*[a-zA-Z])(?=\S*[а-яёА-ЯЁ])\S+")


def check_words():
    speech.read()
    for utterance in speech.said:
        mixed = MIXED.findall(utterance)
        if mixed:
            fail("Orca said a word of Latin and Cyrillic letters, %r, in %r" % (mixed[0], utterance))


def counted(n, one, few, many):
    last, last_two = n % 10, n % 100
    teen = 11 <= last_two <= 14
    return "%d %s" % (n, one if last == 1 and not teen else few if 2 <= last <= 4 and not teen else many)


def row_meaning(attempt, guess, cows, bulls):
    return "Попытка %d: %s, %s, %s" % (attempt, guess, counted(cows, "корова", "коровы", "коров"),
                                       counted(bulls, "бык", "быка", "быков"))


# --- A player who guesses from what Orca says.

def score(secret, guess):
    cows = sum(s == g for s, g in zip(secret, guess))
    return cows, len(set(secret) & set(guess)) - cows


class Player:
    def __init__(self, digits):
        self.digits = digits
        self.left = ["".join(p) for p in itertools.permutations("0123456789", digits) if p[0] != "0"]
        self.rows = []
        self.verdict = ""

    def heard(self, guess, cows, bulls):
        self.left = [s for s in self.left if score(s, guess) == (cows, bulls)]
        self.rows.append((guess, cows, bulls))


# The verdict after one cow and one bull ends in a blank, as the board shows it.
VERDICT = re.compile(r"notification У вас (\d) коров[аы]? и (\d) быка?о?в?\. ?$")
WIN = re.compile(r"notification ВЫ УГАДАЛИ ЧИСЛО ЗА (\d+) ПОПЫТОК!$")


def guess(player, number, commit="Return"):
    """Types a guess, commits it, and hears the verdict; returns True on a win."""
    mark = now()
    typed(number)
    keys(commit)
    index = said("the verdict on " + number, lambda u: u.startswith("notification "), mark)
    verdict = player.verdict = speech.said[index - 1]
    # The focus stays in the entry: no control that it passes by is announced.
    passing = [u for u in speech.said[mark:index] if u.endswith("button.")]
    if passing:
        fail("committing %s with %s announced %r" % (number, commit, passing))
    won = WIN.match(verdict)
    if won:
        if int(won.group(1)) != len(player.rows) + 1:
            fail("the win says %r after %d guesses" % (verdict, len(player.rows) + 1))
        player.heard(number, player.digits, 0)
        return True
    found = VERDICT.match(verdict)
    if not found:
        fail("unexpected verdict %r" % verdict)
    cows, bulls = int(found.group(1)), int(found.group(2))
    # The verdict's own words, which take one form for two bulls and more, as the board shows them.
    words = "У вас %d %s и %d %s" % (cows, ["коров", "корова"][cows] if cows < 2 else "коровы",
                                     bulls, ["быков", "бык"][bulls] if bulls < 2 else "быка")
    if not verdict.startswith("notification " + words):
        fail("verdict %r for %d cows and %d bulls" % (verdict, cows, bulls))
    player.heard(number, cows, bulls)
    return False


def flat_review_find(prefix, most=20):
    """Reviews the window line by line from its top until a line holds a zone
    that begins with `prefix`; returns that zone with what follows on the line."""
    mark = now()
    keys("Insert+KP_Home")
    index = said("the first line of flat review", lambda u: True, mark)
    for _ in range(most):
        line = speech.said[index - 1]
        if prefix in line:
            return line[line.index(prefix):]
        mark = now()
        keys("KP_Page_Up")
        index = said("the next line of flat review", lambda u: True, mark)
    fail("flat review found no line with %r" % prefix)


def zone_is(zones, wanted):
    """Whether the first of the zones that Orca read on a line is `wanted`."""
    return zones == wanted or zones.startswith(wanted + " ")


def press_button(button, window):
    """Tabs to the button, presses it, and waits until Orca names the window
    that it leads to; returns where the speech stood before, and after that."""
    mark = now()
    press_until("Tab", button + " push button.", button)
    keys("Return")
    return mark, said(window, says(window), mark)


def choose_variant(name):
    mark, index = press_button("Опции", "Опции frame.")
    said("the control with the focus", announces_control, index)
    where = press_until("Tab", name + ".", name)
    # The heading is said with the option, as the label of their group.
    if speech.said[where - 1] != "Играть с числами:":
        fail("the option %s is said without its heading: %r" % (name, speech.said[mark:]))
    mark2 = now()
    keys("space")
    said(name + " selected", lambda u: u.startswith("selected"), mark2)
    step("options", mark)
    _, index = press_button("К главному меню", " Зорвинка frame.")
    said("the control with the focus", announces_control, index)


def new_game(digits_word):
    mark, index = press_button("Новая игра", "Зорвинка frame.")
    index = said("the entry box", says("Ввод числа text."), index)
    said("how many digits", says("Число из %s разных цифр; Enter — проверить." % digits_word), index)
    step("new game", mark)


def leave_board():
    _, index = press_button("Выход", " Зорвинка frame.")
    said("the control with the focus", announces_control, index)


def play(digits, digits_word, option, fill=0):
    choose_variant(option)
    new_game(digits_word)
    player = Player(digits)
    mark = now()
    won = False
    # The same wrong guess again and again, committed with Return and with Tab, fills the first page.
    first = player.left[-1]
    for n in range(fill):
        won = guess(player, first, "Return" if n % 2 else "Tab") or won
    if fill:
        step("%d guesses of %s" % (fill, first), mark)
        page_two(player)
    mark = now()
    while not won:
        won = guess(player, player.left[0])
    step("a %d-digit game" % digits, mark)
    # One cow and no bull: the verdict that the design spells with a Latin letter.
    mark = now()
    secret = player.rows[-1][0]
    one_cow = next(n for n in Player(digits).left if score(secret, n) == (1, 0))
    guess(player, one_cow)
    if player.verdict != "notification У вас 1 корова и 0 быков.":
        fail("one cow and no bull is said as %r" % player.verdict)
    step("one cow after the win", mark)
    mark = now()
    meaning = row_meaning(1, *player.rows[0])
    if not zone_is(flat_review_find("Попытка 1:"), meaning):
        fail("flat review reads row 1 as %r, not %r" % (speech.said[-1], meaning))
    step("flat review of the history", mark)
    leave_board()


def page_two(player):
    mark = now()
    keys("shift+Tab")
    said("the page arrow", says("Вниз push button."), mark)
    keys("space")
    said("the arrow up", says("Вверх push button."), mark)
    row = flat_review_find("Попытка 14:")
    wanted = row_meaning(14, *player.rows[13]) if len(player.rows) >= 14 else "Попытка 14: пусто"
    if not zone_is(row, wanted):
        fail("flat review reads %r on page 2, not %r" % (row, wanted))
    step("page 2 in flat review", mark)
    # The arrow hides itself and the focus lands in the entry, its whole text selected.
    mark = now()
    keys("space")
    index = said("the entry box", says("Ввод числа text."), mark)
    entry = player.rows[-1][0]
    said("the entry's text, selected", lambda u: u.endswith("selected."), index)
    if speech.said[index] != entry + " selected.":
        fail("the entry's text is said as %r, not %r" % (speech.said[index], entry + " selected."))
    step("back to page 1", mark)


def about_screen():
    mark, index = press_button("Авторы", " Авторы frame.")
    said("its button", says("Ok push button."), index)
    flat_review_find("E-mail:")
    step("the about screen", mark)
    # The e-mail link, next on the line: a link that Orca clicks.
    mark = now()
    keys("KP_Right")
    index = said("the e-mail link", lambda u: "@" in u, mark)
    keys("Insert+KP_Begin")
    index = said("the link as a link", lambda u: u.endswith(" link."), index)
    keys("KP_Divide")
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        with open(OPENED, encoding="utf-8") as f:
            if any(line.startswith("mailto:") for line in f):
                break
        time.sleep(0.05)
    else:
        fail("Orca's click on the e-mail link handed no mailto: address to the desktop")
    step("the e-mail link", mark)


# The accessibility bus, which Orca and the game both join; asking for it starts it.
session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                  GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 60000, None)

runtime = os.path.join(work.name, "runtime")
os.mkdir(runtime, 0o700)
env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=work.name, LC_ALL="C.UTF-8", LANGUAGE="")
prefs = os.path.join(work.name, "orca")
os.mkdir(prefs)
orca = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "orca-flushed"), "-u", prefs, "--debug-file", LOG,
                         "-d", "braille"],
                        env=env, stdout=open(ORCA_OUTPUT, "w"), stderr=subprocess.STDOUT)
try:
    said("Orca starting", says("Screen reader on."), 0)
    # The desktop's mail program and browser, as the game calls them: each notes the address.
    desktop = os.path.join(work.name, "desktop")
    os.mkdir(desktop)
    with open(os.path.join(desktop, "xdg-open"), "w") as f:
        f.write('#!/bin/sh\necho "$1" >>"%s"\n' % OPENED)
    os.chmod(os.path.join(desktop, "xdg-open"), 0o755)
    open(OPENED, "w").close()
    game_env = dict(env, PATH=desktop + ":" + os.environ["PATH"], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game_env.pop("ZELMO_BROWSER_OUTPUT", None)
    game = subprocess.Popen([GAME], env=game_env, stdout=open(GAME_OUTPUT, "w"), stderr=subprocess.STDOUT)
    mark = said("the main menu", says(" Зорвинка frame."), 0)
    said("the first button", says("Новая игра push button."), mark)
    step("start-up", 0)

    play(3, "трёх", "Трёхзначными", fill=14)
    play(4, "четырёх", "Четырёхзначными")
    play(5, "пяти", "Пятизначными")
    about_screen()
    check_words()
    print("orca: 1 passed, 0 failed", flush=True)
finally:
    for process in (game, orca):
        if process and process.poll() is None:
            process.kill()
            process.wait()
