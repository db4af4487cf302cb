#!/usr/bin/env python3
"""A seeded random-input player over the whole game, through the headless driver.

It talks to the driver line by line on its standard input: taps and drags aimed mostly at what
the last dump shows on screen, several fingers at once, cancels, the back key, background and
foreground, the host's calls and a recreated surface. Detectors:
  crash      the driver exited, or died on a signal
  sanitizer  AddressSanitizer / UndefinedBehaviorSanitizer / LeakSanitizer wrote a report
  hang       a command got no answer within --hang-seconds
  growth     the scene tree grew past --max-nodes (or 4x the scene's first size)
  stranded   a salon tool lies away from its home with no finger down, nothing moving it
When one fires, the script that led there is cut down to a minimal one that still fails, and
printed. Exit status: 0 when every seed ran clean, 1 otherwise.

    tests/monkey/monkey.py --driver PATH [--events N] [--seeds K] [--first-seed S] [--gl]
"""
import argparse
import json
import math
import os
import queue
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

W, H = 768, 1024
HOST_CALLS = ["isAdColonyAdAvailable", "AdColonyVideoShown", "saveShareCallback"]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "WARNING: AddressSanitizer")
SALON = "makeovertheam"
# Splash, home, play, anna: the way to the salon, to learn where its tools live.
TO_SALON = "frames 2\ntap 398 177\nframes 3\ntap 384 350\nframes 1\nwait 2.1\ntap 600 680\nwait 2.5\n"
SETTLE = "wait 3\n"
# A released tool comes back near, not always onto, the point it was built at (the showers land
# 10 units higher); a stranded one lies where a finger left it, far away.
HOME_SLACK = 20  # hops home and slides finish well within this


class Failure(Exception):
    def __init__(self, kind, detail):
        super().__init__("%s: %s" % (kind, detail))
        self.kind = kind
        self.detail = detail


def walk(node):
    yield node
    for key in ("in", "out"):
        if isinstance(node.get(key), dict):
            yield from walk(node[key])
    for c in node.get("children", []):
        yield from walk(c)


def node_count(dump):
    return sum(1 for _ in walk(dump["scene"]))


def scene_class(dump):
    for n in walk(dump["scene"]):
        if n.get("class"):
            return n["class"]
    return None


def salon_tools(dump):
    """{tool name: (pos, actions, visible)} of the salon's strip tools (named Tool...)."""
    tools = {}
    for n in walk(dump["scene"]):
        name = n.get("name") or ""
        if name.startswith("Tool"):
            tools[name] = (tuple(n["pos"]), n.get("actions", 0), n.get("visible", True))
    return tools


class Driver:
    def __init__(self, exe, args, hang_seconds):
        self.hang = hang_seconds
        self.data = tempfile.mkdtemp(prefix="vx-monkey-")
        env = dict(os.environ)
        # intercept_tls_get_addr=0: see VX_TEST_ENV in tests/CMakeLists.txt (a false crash at exit).
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0")
        self.p = subprocess.Popen(
            [exe, "--script", "-", "--data", self.data] + args,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            env=env,
        )
        self.out = queue.Queue()
        self.err = []
        self.scenes = []
        threading.Thread(target=self._read_out, daemon=True).start()
        self.err_thread = threading.Thread(target=self._read_err, daemon=True)
        self.err_thread.start()

    def _read_out(self):
        for line in self.p.stdout:
            self.out.put(line)
        self.out.put(None)

    def _read_err(self):
        for line in self.p.stderr:
            self.err.append(line.decode("utf-8", "replace"))

    def send(self, text):
        try:
            self.p.stdin.write(text.encode())
            self.p.stdin.flush()
        except (BrokenPipeError, OSError):
            self.check_alive()
            raise Failure("crash", "the driver stopped reading its script")

    def check_alive(self):
        if self.p.poll() is not None:
            self.err_thread.join(2)
            self.check_stderr()
            raise Failure("crash", "the driver exited with %s" % self.p.returncode)
        self.check_stderr()

    def check_stderr(self):
        for line in self.err:
            if any(m in line for m in SANITIZER_MARKS):
                raise Failure("sanitizer", "".join(self.err[-40:]))

    def answer(self, command, key):
        """Sends `command` and reads up to the JSON object holding `key`."""
        self.send(command + "\n")
        deadline = time.monotonic() + self.hang
        while True:
            left = deadline - time.monotonic()
            try:
                line = self.out.get(timeout=max(0.01, left))
            except queue.Empty:
                self.check_alive()
                raise Failure("hang", "no answer to %r within %g s" % (command, self.hang))
            if line is None:
                self.check_alive()
                raise Failure("crash", "the driver closed its output")
            try:
                j = json.loads(line)
            except ValueError:
                continue
            if j.get("event") == "scene":
                self.scenes.append(j.get("scene"))
            if key in j and "event" not in j:
                return j

    def close(self):
        try:
            self.p.stdin.close()
        except OSError:
            pass
        try:
            self.p.wait(timeout=self.hang)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()
            raise Failure("hang", "the driver did not end after its script")
        finally:
            shutil.rmtree(self.data, ignore_errors=True)
        self.err_thread.join(5)
        self.check_stderr()
        if self.p.returncode != 0:
            raise Failure("crash", "the driver exited with %s" % self.p.returncode)


def learn_homes(exe, args, hang):
    d = Driver(exe, args, hang)
    d.send(TO_SALON)
    dump = d.answer("dump", "globals")
    d.close()
    homes = {name: pos for name, (pos, _, _) in salon_tools(dump).items()}
    if scene_class(dump) != SALON or not homes:
        sys.exit("monkey: the way to the salon no longer reaches it; update TO_SALON")
    return homes


class Monkey:
    def __init__(self, rng, homes, max_nodes):
        self.rng = rng
        self.homes = homes
        self.max_nodes = max_nodes
        self.fingers = {}  # id -> (x, y)
        self.background = False
        self.targets = []  # boxes of what the last dump showed
        self.buttons = []  # ... of its enabled menu items
        self.tools = []  # ... of the salon tools on screen
        self.first_size = {}
        self.seen = {}  # scene class -> dumps taken there
        self.salon_checks = 0

    def point(self):
        r = self.rng.random()
        if self.tools and r < 0.35:  # in the salon: mostly the tools on the shown page
            x, y, w, h = self.rng.choice(self.tools)
            return (x + self.rng.uniform(0.3, 0.7) * w, y + self.rng.uniform(0.3, 0.7) * h)
        if self.buttons and r < 0.5:
            x, y, w, h = self.rng.choice(self.buttons)
            return (x + self.rng.uniform(0.3, 0.7) * w, y + self.rng.uniform(0.3, 0.7) * h)
        if self.targets and r < 0.8:
            x, y, w, h = self.rng.choice(self.targets)
            return (x + self.rng.uniform(0.2, 0.8) * w, y + self.rng.uniform(0.2, 0.8) * h)
        return (self.rng.uniform(0, W), self.rng.uniform(0, H))

    def learn(self, dump):
        self.targets = []
        self.buttons = []
        self.tools = []
        for n in walk(dump["scene"]):
            if not n.get("visible", True) or "world" not in n:
                continue
            x, y, w, h = n["world"]
            if w < 8 or h < 8 or w > W * 0.9 or x + w < 0 or y + h < 0 or x > W or y > H:
                continue
            box = (max(x, 0), max(y, 0), min(w, W - max(x, 0)), min(h, H - max(y, 0)))
            self.targets.append(box)
            if n.get("enabled"):  # menu items: where the game moves on
                self.buttons.append(box)
            if (n.get("name") or "").startswith("Tool"):
                self.tools.append(box)

    def lift_all(self):
        out = ["up %.1f %.1f %d" % (x, y, i) for i, (x, y) in self.fingers.items()]
        self.fingers.clear()
        return out

    def lines(self):
        """The next few script lines: one input gesture, with frames for it to play."""
        r = self.rng.random()
        f = lambda v: "%.1f" % v
        if r < 0.22:
            x, y = self.point()
            return ["tap %s %s" % (f(x), f(y)), "frames %d" % self.rng.randint(1, 20)]
        if r < 0.40 and not self.fingers:
            (x1, y1), (x2, y2) = self.point(), self.point()
            return ["drag %s %s %s %s %.2f" % (f(x1), f(y1), f(x2), f(y2), self.rng.uniform(0.05, 1.2))]
        if r < 0.50:
            free = [i for i in range(5) if i not in self.fingers]
            if free:
                i = self.rng.choice(free)
                x, y = self.point()
                self.fingers[i] = (x, y)
                return ["down %s %s %d" % (f(x), f(y), i), "frames 1"]
        if r < 0.72 and self.fingers:
            i = self.rng.choice(list(self.fingers))
            x0, y0 = self.fingers[i]
            x1, y1 = self.point() if self.rng.random() < 0.5 else (x0 + self.rng.uniform(-60, 60), y0 + self.rng.uniform(-60, 60))
            steps = self.rng.randint(1, 12)
            out = []
            for k in range(1, steps + 1):
                t = k / steps
                out += ["move %s %s %d" % (f(x0 + (x1 - x0) * t), f(y0 + (y1 - y0) * t), i), "frames 1"]
            self.fingers[i] = (x1, y1)
            return out
        if r < 0.82 and self.fingers:
            i = self.rng.choice(list(self.fingers))
            x, y = self.fingers.pop(i)
            kind = "cancel" if self.rng.random() < 0.15 else "up"
            return ["%s %s %s %d" % (kind, f(x), f(y), i), "frames 1"]
        # The back key leaves a scene; kept rare so the monkey spends its time inside them.
        if r < 0.8035:
            return ["back", "frames %d" % self.rng.randint(1, 30)]
        if r < 0.81 or (self.background and r < 0.95):
            if self.background:
                self.background = False
                return ["foreground", "frames 2"]
            self.background = True
            self.fingers.clear()  # the host cancels every touch on the way out
            return ["background", "frames %d" % self.rng.randint(1, 10)]
        if r < 0.89:
            m = self.rng.choice(HOST_CALLS + ["ScaleMyView"])
            arg = " %d" % self.rng.choice([1, 50, 90, 100, 0, 150, -5]) if m == "ScaleMyView" else ""
            return ["host " + m + arg, "frames 1"]
        if r < 0.895:
            return ["surface", "frames 1"]
        return ["frames %d" % self.rng.randint(1, 90)]

    def inspect(self, dump, settled):
        cls = scene_class(dump)
        self.seen[cls] = self.seen.get(cls, 0) + 1
        size = node_count(dump)
        first = self.first_size.setdefault(cls, size)
        if size > self.max_nodes or size > max(4 * first, first + 2000):
            raise Failure("growth", "%d nodes in %s (first seen with %d)" % (size, cls, first))
        if settled and cls == SALON:
            self.salon_checks += 1
            for name, (pos, actions, visible) in salon_tools(dump).items():
                home = self.homes.get(name)
                if home and not actions and math.hypot(pos[0] - home[0], pos[1] - home[1]) > HOME_SLACK:
                    raise Failure("stranded", "%s at %s, home %s, no finger down" % (name, list(pos), list(home)))


def play(exe, args, seed, events, homes, opts):
    """Plays `events` script lines with one seed; answers (lines sent, failure or None)."""
    rng = random.Random(seed)
    m = Monkey(rng, homes, opts.max_nodes)
    d = Driver(exe, args, opts.hang_seconds)
    sent = []
    try:
        sent += TO_SALON.splitlines() if rng.random() < 0.5 else ["frames 2"]
        d.send("\n".join(sent) + "\n")
        since_dump = 0
        while len(sent) < events:
            lines = m.lines()
            d.send("\n".join(lines) + "\n")
            sent += lines
            since_dump += len(lines)
            if since_dump >= opts.dump_every:
                since_dump = 0
                # Now and then every finger lifts and the game is left to settle: then no tool
                # may lie away from home.
                settled = not m.background and rng.random() < 0.4
                if settled:
                    lines = m.lift_all() + SETTLE.splitlines()
                    d.send("\n".join(lines) + "\n")
                    sent += lines
                dump = d.answer("dump", "globals")
                sent.append("dump")
                m.learn(dump)
                m.inspect(dump, settled)
        d.answer("stats", "drawCalls")
        d.close()
        if opts.verbose:
            print("monkey: seed %d: dumps by scene %s, %d settled salon checks" % (seed, m.seen, m.salon_checks))
        return sent, None
    except Failure as failure:
        try:
            d.p.kill()
        except OSError:
            pass
        shutil.rmtree(d.data, ignore_errors=True)
        return sent, failure


def fingers_down(lines):
    """The touch ids still down at the end of `lines`."""
    down = set()
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] == "down":
            down.add(words[3] if len(words) > 3 else "0")
        elif words[0] in ("up", "cancel"):
            down.discard(words[3] if len(words) > 3 else "0")
        elif words[0] == "background":
            down.clear()
    return down


def replay_fails(exe, args, lines, kind, homes, opts):
    """Whether `lines` alone, run as a script, still gives a failure of `kind`."""
    if kind == "stranded" and fingers_down(lines):
        return False  # a tool under a finger is not stranded
    d = Driver(exe, args, opts.hang_seconds)
    m = Monkey(random.Random(0), homes, opts.max_nodes)
    try:
        d.send("\n".join(lines) + "\n")
        if kind == "stranded":
            d.send(SETTLE)
            dump = d.answer("dump", "globals")
            m.inspect(dump, True)
        elif kind == "growth":
            m.first_size = {}
            dump = d.answer("dump", "globals")
            m.inspect(dump, False)
        d.answer("stats", "drawCalls")
        d.close()
        return False
    except Failure as f:
        try:
            d.p.kill()
        except OSError:
            pass
        shutil.rmtree(d.data, ignore_errors=True)
        return f.kind == kind


def minimise(exe, args, lines, kind, homes, opts, budget=400):
    """ddmin over script lines (dumps dropped first), within `budget` replays."""
    lines = [l for l in lines if l != "dump"]
    runs = 0
    if not replay_fails(exe, args, lines, kind, homes, opts):
        return None
    n = 2
    while len(lines) >= 2 and runs < budget:
        chunk = max(1, len(lines) // n)
        reduced = False
        for start in range(0, len(lines), chunk):
            candidate = lines[:start] + lines[start + chunk :]
            runs += 1
            if candidate and replay_fails(exe, args, candidate, kind, homes, opts):
                lines = candidate
                n = max(n - 1, 2)
                reduced = True
                break
            if runs >= budget:
                break
        if not reduced:
            if chunk == 1:
                break
            n = min(len(lines), n * 2)
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--driver", required=True)
    ap.add_argument("--events", type=int, default=20000, help="script lines per seed")
    ap.add_argument("--seeds", type=int, default=3)
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--gl", action="store_true", help="render with GL (default: --no-gl)")
    ap.add_argument("--dump-every", type=int, default=60)
    ap.add_argument("--hang-seconds", type=float, default=120)
    ap.add_argument("--max-nodes", type=int, default=5000)
    ap.add_argument("--no-minimise", action="store_true")
    ap.add_argument("--verbose", action="store_true", help="where each seed went")
    opts = ap.parse_args()
    # The ghost hand stays as the driver has it (on): the monkey touches all the time and reads only
    # dumps, which never show the hand, so its reports are the same either way, and the hand's own
    # code is played too.
    args = [] if opts.gl else ["--no-gl"]
    homes = learn_homes(opts.driver, args, opts.hang_seconds)
    total, failures = 0, 0
    t0 = time.monotonic()
    for seed in range(opts.first_seed, opts.first_seed + opts.seeds):
        sent, failure = play(opts.driver, args + ["--seed", str(seed)], seed, opts.events, homes, opts)
        total += len(sent)
        if failure is None:
            continue
        failures += 1
        print("monkey: seed %d failed after %d lines: %s" % (seed, len(sent), failure))
        if not opts.no_minimise:
            small = minimise(opts.driver, args + ["--seed", str(seed)], sent, failure.kind, homes, opts)
            if small is None:
                print("monkey: the failure did not come back when the script was replayed")
            else:
                print("monkey: minimal script (%d lines) that still fails (%s):" % (len(small), failure.kind))
                print("\n".join(small))
        sys.stdout.flush()
    print(
        "monkey: %d seeds, %d script lines, %d failing seed(s), %.0f s"
        % (opts.seeds, total, failures, time.monotonic() - t0)
    )
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
