#!/usr/bin/python3
"""The main window as a screen reader finds it, through the desktop's accessibility bus.

    accessibility_test.py PROGRAM_DIR

Copies the program folder into a fresh directory with a words file of its own, runs Orvanta
there on an X server of its own (Xvfb) with a private session bus, which starts the
accessibility bus when Orvanta asks for it, and plays as a player who cannot see the window:
starts a game with Space, reads the word, the reading, the time left and the next key from
the window's accessible tree as an AT-SPI client, finds every button named, types a right key
and a wrong one, reads the speed under the keyboard, switches Caps Lock on and off, and
listens for the events that tell a screen reader of each change (none for the speed). Prints
the tree during the game. Every process it starts is ended when it stops. Exits 77 (skipped)
when the accessibility packages (at-spi2-core, python3-pyatspi) are not installed; on failure
it prints the tree.
"""

import contextlib
import importlib.util
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
WAIT_S = 20.0  # how long any one thing may take to show

# The game always begins with the second pair of a two-pair words file.
WORDS = [("犬", "inu"), ("日本", "Nihonn")]
# The keyboard picture's words for the first key of each reading.
FIRST_KEY = {"inu": "次のキー: I", "Nihonn": "次のキー: N、左シフト"}
CAPS_LOCK_ON = "Caps Lock がオンです"
CAPS_LOCK_OFF = "Caps Lock がオフになりました"
# What the listener hears.
EVENTS = ["object:property-change:accessible-name", "object:property-change:accessible-description",
          "object:text-changed", "object:state-changed:showing"]


class Failed(Exception):
    pass


def missing_packages():
    missing = []
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        missing.append("at-spi2-core")
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    return missing


class Processes:
    """The processes the test starts, each leading a process group of its own, so that ending
    the group also ends what it started in turn (the session bus starts the accessibility bus)."""

    def __init__(self):
        self._started = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self._started.append(process)
        return process

    def end_all(self):
        for process in reversed(self._started):
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGTERM)
        deadline = time.monotonic() + 5
        for process in reversed(self._started):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def read_line(fd, what):
    """The first line written to fd, waiting at most WAIT_S."""
    data = b""
    deadline = time.monotonic() + WAIT_S
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(fd, 256) if ready else b""
        if not chunk:
            raise Failed(f"no {what} within {WAIT_S:.0f} s")
        data += chunk
    return data.decode().strip()


def pump(seconds=0.0):
    """Lets the accessibility client take in what the bus brought (events among it)."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_for(what, probe):
    """Polls probe until it gives something other than None; fails after WAIT_S."""
    deadline = time.monotonic() + WAIT_S
    while True:
        pump()
        try:
            value = probe()
        except Failed:
            raise
        except Exception:  # an object that went away while it was read: read it again
            value = None
        if value is not None:
            return value
        if time.monotonic() > deadline:
            raise Failed(f"{what}: not within {WAIT_S:.0f} s")
        time.sleep(0.1)


def xdotool(*args):
    """Runs xdotool on the test's display, as the player's keyboard."""
    try:
        subprocess.run(["xdotool", *args], check=True, timeout=WAIT_S,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as e:
        raise Failed(f"xdotool {' '.join(args)}: {e}") from e


def x_server_log(work):
    with open(os.path.join(work, "xvfb.log"), encoding="utf-8", errors="replace") as log:
        return log.read()


def start_desktop(processes, work):
    """An X server and a session bus of the test's own; sets this process's environment to them."""
    # The server picks a free display and writes its number once it takes clients. -noreset:
    # by default it resets when its last client leaves (the accessibility bus setting its
    # address on the root window), and a client that connects during the reset is dropped at
    # once ("could not connect to display").
    read_end, write_end = os.pipe()
    with open(os.path.join(work, "xvfb.log"), "wb") as log:
        processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp", "-noreset"], pass_fds=[write_end],
                        stdout=log, stderr=subprocess.STDOUT)
    os.close(write_end)
    try:
        os.environ["DISPLAY"] = ":" + read_line(read_end, "display from Xvfb")
    except Failed as e:
        raise Failed(f"{e}\nThe X server's log:\n{x_server_log(work)}") from e
    finally:
        os.close(read_end)

    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout.fileno(), "session bus")


def program_folder(program_dir, work):
    folder = os.path.join(work, "program")
    shutil.copytree(program_dir, folder)
    for name in ("Mirelda.ini", "Records.db"):
        with contextlib.suppress(FileNotFoundError):
            os.remove(os.path.join(folder, name))
    with open(os.path.join(folder, "Mirelda.ini"), "w", newline="") as ini:
        ini.write("[Mirelda]\r\nZanTime=600\r\nDifficulty=1\r\nSoundOnOff=0\r\n")
    with open(os.path.join(folder, "Words1.txt"), "w", encoding="utf-8", newline="") as words:
        words.write("".join(f"{word}\r\n{reading}\r\n" for word, reading in WORDS))
    return folder


# --- The accessible tree ---


def text_of(node):
    """The text a screen reader reads in node, or None when it has no text."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def walk(node, depth=0):
    """node and everything under it, depth first, with its depth."""
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def dump(node):
    """The tree under node, one line for each object: role, name, description and text."""
    lines = []
    for depth, n in walk(node):
        text = text_of(n)
        lines.append("  " * depth + f"{n.getRoleName()} {n.name!r}" +
                     (f" description={n.description!r}" if n.description else "") +
                     ("" if text is None else f" text={text!r}"))
    return "\n".join(lines)


def find(root, name):
    """The first object under root with this accessible name, or None."""
    return next((n for _, n in walk(root) if n.name == name), None)


def find_matching(root, pattern):
    """The first object under root whose name matches pattern, or None."""
    return next((n for _, n in walk(root) if re.match(pattern, n.name or "")), None)


class Listener:
    """The events the desktop's accessibility bus brings, as a screen reader hears them: for
    each, its type and the role and name of its source at that moment."""

    def __init__(self, pyatspi):
        self.heard = []
        self._pyatspi = pyatspi
        pyatspi.Registry.registerEventListener(self._hear, *EVENTS)

    def _hear(self, event):
        try:
            self.heard.append((event.type, event.detail1, event.source.getRoleName(),
                               event.source.name))
        except Exception:  # the source went away before it could be read
            pass

    def close(self):
        with contextlib.suppress(Exception):
            self._pyatspi.Registry.deregisterEventListener(self._hear, *EVENTS)

    def has(self, type_prefix, role=None, name=None, detail1=None):
        return any(t.startswith(type_prefix) and (role is None or r == role) and
                   (name is None or (re.match(name, n or "") is not None)) and
                   (detail1 is None or d == detail1)
                   for t, d, r, n in self.heard)

    def wait(self, what, type_prefix, role=None, name=None, detail1=None):
        wait_for(what, lambda: True if self.has(type_prefix, role, name, detail1) else None)

    def announced(self):
        """What the window announced: the names of its notifications as they showed."""
        return [n for t, d, r, n in self.heard
                if t == "object:state-changed:showing" and d == 1 and r == "notification"]


def check(failures, ok, message):
    if not ok:
        failures.append(message)


def play(root, listener, failures):
    """Plays a game as a player who cannot see the window; gives the tree as read during it."""
    reading_box = find(root, "読み")
    word_box = find(root, "単語")
    keyboard = find(root, "キーボード")
    if reading_box is None or word_box is None or keyboard is None:
        raise Failed("no objects named 読み (the reading), 単語 (the word), キーボード (keyboard)")
    check(failures, keyboard.description == "次のキー: なし",
          f"before a game the keyboard tells {keyboard.description!r}")
    pump(0.5)  # the window learns that someone listens
    xdotool("search", "--sync", "--onlyvisible", "--name", "^Orvanta$",
            "windowfocus", "--sync", "key", "space")
    reading = wait_for("a reading after Space", lambda: text_of(reading_box) or None)
    word = text_of(word_box)
    check(failures, (word, reading) in WORDS,
          f"the word {word!r} and reading {reading!r} are not a pair of the words file")
    caret = reading_box.queryText().caretOffset
    check(failures, caret == 0, f"before any key the caret is at {caret}, not 0")
    next_key = keyboard.description
    check(failures, next_key == FIRST_KEY.get(reading),
          f"the keyboard tells {next_key!r} for the reading {reading!r}")
    time_left = wait_for("the time left", lambda: find_matching(root, r"^残り時間 \d\d:\d\d$"))
    listener.wait("the word told at the start", "object:state-changed:showing", "notification",
                  re.escape(f"{word}、{reading}"), 1)
    check(failures, listener.has("object:text-changed", name="^単語$"),
          "no text-changed event from the word")
    check(failures, listener.has("object:property-change:accessible-description",
                                 name="^キーボード$"),
          "no description-changed event from the keyboard")

    # Every button a screen reader finds is named; the covered key buttons are not found.
    buttons = [n for _, n in walk(root) if n.getRoleName() == "push button"]
    unnamed = [b for b in buttons if not b.name]
    check(failures, not unnamed, f"{len(unnamed)} of {len(buttons)} buttons have no name")
    for covered in ("Caps Lock", "Ctrl", "Shift", "Enter"):
        check(failures, find(root, covered) is None, f"the covered button {covered} is listed")
    check(failures, find(root, "スペースキー") is not None, "no button named スペースキー")
    scores = [n.name for _, n in walk(root) if re.match(r"^[1-5]位 -?\d+点", n.name or "")]
    check(failures, len(scores) == 5, f"the best scores read {scores}")

    tree = dump(root)

    xdotool("type", reading[0])
    caret = wait_for("the caret after one right key", lambda: (
        reading_box.queryText().caretOffset or None))
    check(failures, caret == 1, f"after one right key the caret is at {caret}, not 1")
    check(failures, text_of(reading_box) == reading,
          f"after one right key the reading reads {text_of(reading_box)!r}")

    # The speed so far, read on demand by its name; a change of it is never announced.
    wait_for("the speed under the keyboard",
             lambda: find_matching(root, r"^速さ \d+\.\d\d 打/秒$"))

    xdotool("type", "x")  # no reading here has an x: a typing error
    listener.wait("a typing error announced", "object:state-changed:showing", "notification",
                  "^ミス$", 1)
    listener.wait("the time left counting down", "object:property-change:accessible-name",
                  name=r"^残り時間 09:5\d$")
    check(failures, re.match(r"^残り時間 09:5\d$", time_left.name),
          f"the time reads {time_left.name!r}")

    xdotool("key", "Caps_Lock")
    warning = wait_for("the Caps Lock warning", lambda: find(root, CAPS_LOCK_ON))
    check(failures, warning.getState().contains(pyatspi_state("SHOWING")),
          "the Caps Lock warning is not showing")
    listener.wait("Caps Lock announced", "object:state-changed:showing", "notification",
                  "^" + CAPS_LOCK_ON + "$", 1)
    tree_with_warning = dump(root)
    xdotool("key", "Caps_Lock")
    listener.wait("Caps Lock off announced", "object:state-changed:showing", "notification",
                  "^" + CAPS_LOCK_OFF + "$", 1)
    wait_for("the Caps Lock warning gone", lambda: None if find(root, CAPS_LOCK_ON) else True)
    check(failures, not any("打/秒" in n for n in listener.announced()),
          "the speed is announced: " + " | ".join(listener.announced()))
    print("Announced: " + " | ".join(listener.announced()))
    return tree + "\n\nWith Caps Lock on:\n" + tree_with_warning


def pyatspi_state(name):
    import pyatspi
    return getattr(pyatspi, "STATE_" + name)


def run(program_dir):
    processes = Processes()
    work = tempfile.mkdtemp(prefix="orvanta-a11y-")
    try:
        start_desktop(processes, work)
        folder = program_folder(program_dir, work)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        log = os.path.join(work, "orvanta.log")
        with open(log, "wb") as output:
            orvanta = processes.start([os.path.join(folder, "Orvanta")], cwd=folder, env=env,
                                      stdout=output, stderr=subprocess.STDOUT)

        import pyatspi  # only now: it connects to the session bus set up above

        def app():
            if orvanta.poll() is not None:
                with open(log, encoding="utf-8", errors="replace") as output:
                    raise Failed(f"Orvanta ended with {orvanta.returncode}:\n{output.read()}"
                                 f"The X server's log:\n{x_server_log(work)}")
            # The application, once its window shows.
            desktop = pyatspi.Registry.getDesktop(0)
            return next((a for a in desktop if a is not None and a.name == "Orvanta"
                         and any(w.name == "Orvanta" for w in a)), None)

        root = wait_for("Orvanta's window on the accessibility bus", app)
        failures = []
        listener = Listener(pyatspi)
        tree = None
        try:
            tree = play(root, listener, failures)
        except Failed as e:
            failures.append(str(e))
        finally:
            listener.close()
        if failures:
            raise Failed("\n".join(failures) + "\nThe window's accessible tree:\n" +
                         (tree or dump(root)))
        print("ok: a screen reader finds the word, the reading, the time, the next key, every\n"
              "button named, and hears the word, a typing error and Caps Lock announced.\n"
              "The window's accessible tree during the game:\n" + tree)
    finally:
        processes.end_all()
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    missing = missing_packages()
    if missing:
        print("skipped: the accessibility packages are not installed: " + " ".join(missing))
        return SKIPPED
    # A test runner that gives up on the test ends it with SIGTERM: the processes still end.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        run(os.path.abspath(sys.argv[1]))
    except (Failed, OSError) as e:  # OSError: a program that could not be started
        print("FAILED: " + str(e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
