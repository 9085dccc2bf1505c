# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
"""Reads site windows through AT-SPI as a screen reader does.  Run by
run-site-page inside its X server and buses; the first argument is the
tests' browser program, which opens the site windows on the pages below."""
import os
import socket
import subprocess
import sys
import time

from gi.repository import Gio, GLib

PROBE = sys.argv[1]
TIMEOUT = 60.0


def fail(message):
    print("site-page: FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, find, pump=lambda: None):
    """What find returns once it returns something; what may be a callable that says what was missed."""
    end = time.time() + TIMEOUT
    while time.time() < end:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail(what() if callable(what) else "timed out waiting for " + what)


# A screen reader says that it is there, as Orca does, before the window opens.
session = Gio.bus_get_sync(Gio.BusType.SESSION)


def bus_up():
    owner = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), None, Gio.DBusCallFlags.NONE, -1, None)
    return owner.unpack()[0]


wait_for("the accessibility bus", bus_up)
session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)

import pyatspi  # noqa: E402  (it finds the accessibility bus on import)

activated = []


def on_activate(event):
    try:
        activated.append((event.host_application.get_process_id(), event.source.name))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_activate, "window:activate")


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def nodes(root):
    """Every node below root, with its role and name."""
    found, stack = [], [root]
    while stack:
        node = stack.pop()
        try:
            found.append((node.getRoleName(), node.name, node))
            stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))
        except Exception:
            continue
    return found


def refused_address():
    """A local address where nothing listens: the port was free a moment ago."""
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return "http://127.0.0.1:%d/" % port


PAGE = ("data:text/html;charset=utf-8,<title>Страница</title><h1>Зорвинка</h1>"
        "<p>Текст страницы</p><a href='https://play.zelmo.test/'>Ссылка</a>")
ROWS = [
    ("a page", "Form1", os.environ["ZELMO_SITE1_TITLE"], PAGE,
     [("document web", "Страница"), ("heading", "Зорвинка"), ("link", "Ссылка")]),
    ("an error page", "Form2", os.environ["ZELMO_SITE2_TITLE"], refused_address(),
     [("heading", "Не удается получить доступ к сайту")]),
]

env = dict(os.environ)
for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
    env.pop(name, None)  # what a screen reader's desktop has: the bus's word alone
for row, form, title, address, expected in ROWS:
    window = subprocess.Popen([PROBE, "--url", address, form], env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    try:
        app = wait_for("the site window's application", lambda: application(window.pid), pump)
        frame = wait_for("a window named " + repr(title),
                         lambda: next((n for role, name, n in nodes(app) if role == "frame" and name == title), None), pump)
        wait_for("the window " + repr(title) + " to say it is active", lambda: (window.pid, title) in activated, pump)
        for role, name in expected:
            wait_for(lambda: "%s: no %s %r in the window; it reads %r" % (row, role, name, [(r, n) for r, n, _ in nodes(frame)]),
                     lambda: any(r == role and n == name for r, n, _ in nodes(frame)), pump)
        print("site-page: %s: the window %r reads %r" % (row, title, expected), flush=True)
    finally:
        window.stdin.close()
        try:
            window.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            window.kill()
            fail(row + ": the window did not end with its input")
print("site-page: %d passed, 0 failed" % len(ROWS), flush=True)
