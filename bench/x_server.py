# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
"""An X server of a benchmark's own: Xvfb picks a free display and names it
on -displayfd once it takes clients, as tests/x11/run-on-xvfb starts one."""
import os
import select
import subprocess
import tempfile


class XServer:
    def __init__(self, *arguments):
        self.log = tempfile.TemporaryFile()
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), *arguments], pass_fds=(write,),
                                        stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb", buffering=0) as pipe:
            # The number and a newline; nothing if the server ends first. A
            # minute is for the slowest machine.
            while not number.endswith(b"\n") and select.select([pipe], [], [], 60)[0]:
                chunk = pipe.read(16)
                if not chunk:
                    break
                number += chunk
        if not number.strip().isdigit():
            self.stop()
            self.log.seek(0)
            raise SystemExit("Xvfb did not start:\n" + self.log.read().decode(errors="replace"))
        self.display = ":" + number.decode().strip()
        self.pid = self.process.pid

    def stop(self):
        self.process.terminate()
        self.process.wait()
