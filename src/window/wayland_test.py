#!/usr/bin/python3
"""Orvanta as a Wayland client, under a compositor of its own.

    wayland_test.py PROGRAM_DIR

Starts weston's headless backend on a socket of its own in a private runtime folder, runs a
copy of the program folder there as a Wayland session starts it (XDG_SESSION_TYPE=wayland, no
QT_QPA_PLATFORM: Qt picks its platform itself) and with no X display, so that it cannot fall
back to XWayland, and reads the client's side of the protocol (WAYLAND_DEBUG=1): the
window asks for the same minimum and maximum size, the game's fixed size, and shows itself
(a buffer attached to its surface and committed). Then it ends Orvanta with SIGTERM and weston
after it, and checks that both end as asked (no crash) and leave no process behind.

The headless backend has no seat, so no key or click reaches a client: the test cannot play.
Exits 77 (skipped) only when weston is not installed; a missing Qt Wayland plugin is a failure.
"""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
WAIT_S = 20.0  # how long any one thing may take to show
# The window's client area in logical pixels: 11415 x 5355 twips.
WINDOW_SIZE = (761, 357)


class Failed(Exception):
    pass


def wait_for(what, probe, process=None, log=None):
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        if process is not None and process.poll() is not None:
            break
        time.sleep(0.05)
    details = ""
    if process is not None and process.poll() is not None:
        details = f" ({os.path.basename(process.args[0])} ended with {process.returncode})"
    if log is not None:
        details += "\n" + tail(log)
    raise Failed(f"no {what} within {WAIT_S:.0f} s{details}")


def tail(path, lines=40):
    with contextlib.suppress(FileNotFoundError):
        with open(path, encoding="utf-8", errors="replace") as f:
            return "".join(f.readlines()[-lines:])
    return ""


def read(path):
    with contextlib.suppress(FileNotFoundError):
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    return ""


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False


def end(process, sig=signal.SIGTERM, wait_s=5.0):
    """Sends sig to the process; returns its exit status, or None when it did not end."""
    with contextlib.suppress(ProcessLookupError):
        process.send_signal(sig)
    try:
        return process.wait(wait_s)
    except subprocess.TimeoutExpired:
        return None


def shown_window(log):
    """The toplevel's size limits and whether its surface was committed with a buffer."""
    text = read(log)
    # -> xdg_wm_base@5.get_xdg_surface(new id xdg_surface@13, wl_surface@7)
    # -> xdg_surface@13.get_toplevel(new id xdg_toplevel@14)
    surfaces = dict(re.findall(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)",
                               text))
    toplevel = re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)", text)
    if not toplevel or toplevel.group(1) not in surfaces:
        return None
    surface = surfaces[toplevel.group(1)]
    xdg = toplevel.group(2)
    sizes = {kind: tuple(int(n) for n in m) for kind, *m in
             re.findall(rf"xdg_toplevel@{xdg}\.set_(min|max)_size\((\d+), (\d+)\)", text)}
    attached = text.find(f"wl_surface@{surface}.attach(wl_buffer@")
    committed = attached >= 0 and text.find(f"wl_surface@{surface}.commit()", attached) >= 0
    return {"min": sizes.get("min"), "max": sizes.get("max"), "shown": committed}


def run(program_dir, weston):
    started = []
    work = tempfile.mkdtemp(prefix="orvanta-wayland-")
    try:
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        socket = f"orvanta-test-{os.getpid()}"
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env["XDG_RUNTIME_DIR"] = runtime

        weston_log = os.path.join(work, "weston.log")
        with open(weston_log, "wb") as out:
            compositor = subprocess.Popen(
                [weston, "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0",
                 "--no-config", f"--width={WINDOW_SIZE[0] + 200}",
                 f"--height={WINDOW_SIZE[1] + 200}"],
                env=env, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                start_new_session=True)
        started.append(compositor)
        wait_for("weston socket", lambda: os.path.exists(os.path.join(runtime, socket)),
                 compositor, weston_log)

        folder = os.path.join(work, "program")
        shutil.copytree(program_dir, folder)
        with contextlib.suppress(FileNotFoundError):
            os.remove(os.path.join(folder, "Records.db"))
        client_env = dict(env, XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP="GNOME",
                          WAYLAND_DISPLAY=socket, WAYLAND_DEBUG="1")
        log = os.path.join(work, "orvanta.log")
        with open(log, "wb") as out:
            orvanta = subprocess.Popen([os.path.join(folder, "Orvanta")], cwd=folder,
                                       env=client_env, stdout=out, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL, start_new_session=True)
        started.append(orvanta)

        window = wait_for("window shown on the Wayland socket",
                          lambda: (w := shown_window(log)) and w["shown"] and w, orvanta, log)
        if window["min"] != WINDOW_SIZE or window["max"] != WINDOW_SIZE:
            raise Failed(f"the window's size can change: minimum {window['min']}, "
                         f"maximum {window['max']}, expected both {WINDOW_SIZE}")
        if orvanta.poll() is not None:
            raise Failed(f"Orvanta ended with {orvanta.returncode}:\n{tail(log)}")

        status = end(orvanta)
        if status != -signal.SIGTERM:
            raise Failed(f"Orvanta did not end on SIGTERM as asked (status {status}):\n"
                         f"{tail(log)}")
        if group_alive(orvanta.pid):
            raise Failed("Orvanta left a process behind")
        status = end(compositor)
        if status != 0:
            raise Failed(f"weston did not end cleanly (status {status}):\n{tail(weston_log)}")
        # weston's own clients (its shell and keyboard) end with it.
        deadline = time.monotonic() + 5
        while group_alive(compositor.pid) and time.monotonic() < deadline:
            time.sleep(0.05)
        if group_alive(compositor.pid):
            raise Failed("weston left a process behind")
        print(f"ok: Orvanta showed its window as a Wayland client, {WINDOW_SIZE[0]} x "
              f"{WINDOW_SIZE[1]} at least and at most, and ended on SIGTERM; weston ended "
              "cleanly and nothing was left running")
    finally:
        for process in reversed(started):
            if process.poll() is None:
                end(process, signal.SIGKILL)
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    weston = shutil.which("weston")
    if weston is None:
        print("skipped: weston is not installed")
        return SKIPPED
    # A test runner that gives up on the test ends it with SIGTERM: the processes still end.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        run(os.path.abspath(sys.argv[1]), weston)
    except (Failed, OSError) as e:  # OSError: a program that could not be started
        print("FAILED: " + str(e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
