#!/usr/bin/env python3
"""Runs the game beside the reference SDL programs and prints what each costs, as ratios.

    python3 scripts/frame-cost.py [BUILD_FOLDER] [--seconds S]

Needs a release build (default build/release) with its benchmarks (bench/reference), Xvfb and
xdotool (scripts/install-deps.sh). It starts the reference level server on a free loopback port
over the bundled packs, then measures:

- headless: the processor time per frame of the game while typed guesses play out (from
  --frame-stats, over the frames of the guesses) against the reference program drawing its
  comparable screen with one moving text off-screen at the same size;
- windowed, under a private Xvfb: the share of a core the game uses while guesses typed by
  xdotool play out, against the reference program's window; and the game's idle share;
- peak memory: the headless game playing a level, and the game's window over the run, against the
  minimal SDL2 + SDL2_ttf program (the reference with --minimal) run the same way.

Targets: animated game at most 2x the reference (both ways), idle under 1 % of a core, peak
memory at most 1.5x the minimal program headless and 1.2x windowed. It prints each figure
with its target and exits with 1 when one is missed. Measurements, not tests: the machine's load
moves them.
"""
import argparse
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GUESSES = ["READ", "UMBRELLA", "SLEEP", "NOTHING", "BAKE", "HOMEWORK", "CLEAN", "PUZZLE"]
FRAMES_PER_GUESS = 121  # the program types a guess in one frame, then plays two seconds of 60 frames


def fail(message):
    print("frame-cost: " + message, file=sys.stderr)
    sys.exit(2)


class Run:
    """A child process with its own data folder; peak memory and processor time read from /proc."""

    def __init__(self, argv, env=None):
        self.process = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def ticks(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime + stime

    def peak_kib(self):
        match = re.search(r"VmHWM:\s+(\d+)", Path(f"/proc/{self.process.pid}/status").read_text())
        return int(match.group(1))

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def run_to_end(argv, env=None, timeout=600):
    """Runs to the end; its output and peak resident memory in KiB."""
    process = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    _, status, usage = os.wait4(process.pid, 0)
    output = process.stdout.read()
    if os.waitstatus_to_exitcode(status) != 0:
        fail(f"{argv[0]} failed ({os.waitstatus_to_exitcode(status)}):\n{output[-2000:]}")
    return output, usage.ru_maxrss


def level_server(build, folder):
    server = build / "levelserver" / "levelserver"
    db = folder / "levels.db"
    packs = sorted(str(p) for p in (ROOT / "levelserver" / "packs").glob("*.json"))
    subprocess.run([str(server), "import", "--db", str(db), "--content-key-file", str(build / "secrets" / "content-key"), *packs],
                   check=True, stdout=subprocess.DEVNULL)
    run = Run([str(server), "serve", "--db", str(db), "--token-file", str(build / "secrets" / "level-token"),
               "--host", "127.0.0.1", "--port", "0", "--static", str(ROOT / "levelserver" / "static")])
    line = run.process.stdout.readline()
    match = re.search(r"listening on 127\.0\.0\.1:(\d+)", line)
    if not match:
        run.stop()
        fail("the level server did not start: " + line)
    return run, f"http://127.0.0.1:{match.group(1)}/v8"


def game_env(folder, display=None):
    folder.mkdir(parents=True, exist_ok=True)
    env = dict(os.environ, XDG_DATA_HOME=str(folder / "data"), XDG_CACHE_HOME=str(folder / "cache"),
               LANG="C.UTF-8", SDL_AUDIODRIVER="dummy")
    env.pop("LC_ALL", None)
    if display:
        env["DISPLAY"] = display
    return env


def headless_game(vantle, server, folder):
    """Processor milliseconds per frame while the guesses play out, and peak memory in KiB."""
    stats = folder / "frames.csv"
    argv = [str(vantle), "--headless", "--server", server, "--screenshot", str(folder / "shot.png"), "--after", "0",
            "--frame-stats", str(stats)]
    for guess in GUESSES:
        argv += ["--guess", guess]
    _, peak = run_to_end(argv, game_env(folder))
    rows = [line.split(",") for line in stats.read_text().splitlines()[1:] if line[:1].isdigit()]
    played = rows[-FRAMES_PER_GUESS * len(GUESSES):]
    per_frame = sum(float(r[1]) + float(r[2]) + float(r[3]) for r in played) / len(played)
    calls = sum(float(r[4]) for r in played) / len(played)
    return per_frame, calls, peak


def headless_reference(reference, font, minimal=False):
    argv = [str(reference), font] + (["--minimal"] if minimal else []) + ["--headless", "600"]
    output, peak = run_to_end(argv)
    return float(output.split()[0]), peak


class Xvfb:
    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
                                        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            fail("Xvfb did not start")
        self.display = ":" + number

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=self.display),
                              capture_output=True, text=True).stdout

    def stop(self):
        self.process.terminate()
        self.process.wait()


def share_of_core(run, seconds, during=None):
    """The share of one core (in %) `run` used over `seconds`, while `during` (if any) acts."""
    hz = os.sysconf("SC_CLK_TCK")
    start_ticks, start = run.ticks(), time.monotonic()
    if during:
        during(start + seconds)
    while time.monotonic() < start + seconds:
        time.sleep(0.05)
    return 100.0 * (run.ticks() - start_ticks) / hz / (time.monotonic() - start)


def windowed_game(vantle, server, folder, x, seconds):
    """Idle share, animated share and peak memory of the game's window."""
    # A headless run first answers the start-of-level popups and saves the level in play.
    run_to_end([str(vantle), "--headless", "--server", server, "--screenshot", str(folder / "prepare.png"),
                "--after", "0", "--guess", "ZZZ"], game_env(folder))
    game = Run([str(vantle), "--server", server], game_env(folder, x.display))
    try:
        window = ""
        for _ in range(100):
            window = x.xdotool("search", "--pid", str(game.process.pid)).split()
            if window:
                break
            time.sleep(0.1)
        if not window:
            fail("the game's window did not open")
        window = window[0]
        time.sleep(4)  # the level loads and its opening animations end
        # The daily gift is due on the real clock: it is claimed as a player would.
        x.xdotool("mousemove", "--window", window, "270", "730", "click", "1")
        time.sleep(2)
        x.xdotool("windowfocus", window)
        idle = share_of_core(game, seconds)

        def type_guesses(until):
            turn = 0
            while time.monotonic() < until - 0.5:
                x.xdotool("type", "--delay", "20", GUESSES[turn % len(GUESSES)].lower() + "q")
                x.xdotool("key", "Return")
                turn += 1
                time.sleep(0.8)

        animated = share_of_core(game, seconds, type_guesses)
        return idle, animated, game.peak_kib()
    finally:
        game.stop()


def windowed_reference(reference, font, x, seconds, minimal=False):
    argv = [str(reference), font] + (["--minimal"] if minimal else []) + ["--window", str(seconds + 3)]
    run = Run(argv, dict(os.environ, DISPLAY=x.display))
    try:
        time.sleep(1.5)
        share = share_of_core(run, seconds)
        return share, run.peak_kib()
    finally:
        run.stop()


def report(name, value, reference, target, unit):
    ratio = value / reference if reference > 0 else float("inf")
    verdict = "ok" if ratio <= target else "MISSED"
    print(f"{name:<34} {value:9.2f} {unit:<8} reference {reference:9.2f} {unit:<8} ratio {ratio:5.2f}  (target <= {target})  {verdict}")
    return ratio <= target


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=str(ROOT / "build" / "release"))
    parser.add_argument("--seconds", type=float, default=10)
    arguments = parser.parse_args()
    build = Path(arguments.build).resolve()
    vantle = build / "src" / "app" / "vantle"
    reference = build / "bench" / "reference" / "reference_screen"
    for program in (vantle, reference, build / "levelserver" / "levelserver"):
        if not program.exists():
            fail(f"{program} is missing: build the release flavour first (bash scripts/build.sh release)")
    for tool in ("Xvfb", "xdotool", "fc-match"):
        if shutil.which(tool) is None:
            fail(f"{tool} is missing: bash scripts/install-deps.sh")
    font = subprocess.run(["fc-match", "-f", "%{file}", "DejaVu Sans:bold"], capture_output=True, text=True).stdout

    with tempfile.TemporaryDirectory(prefix="frame-cost-") as temp:
        folder = Path(temp)
        server, url = level_server(build, folder)
        try:
            game_ms, game_calls, game_peak = headless_game(vantle, url, folder / "headless")
            reference_ms, _ = headless_reference(reference, font)
            _, minimal_peak = headless_reference(reference, font, minimal=True)
            x = Xvfb()
            try:
                idle, animated, window_peak = windowed_game(vantle, url, folder / "window", x, arguments.seconds)
                reference_share, _ = windowed_reference(reference, font, x, arguments.seconds)
                _, minimal_window_peak = windowed_reference(reference, font, x, arguments.seconds, minimal=True)
            finally:
                x.stop()
        finally:
            server.stop()

    print(f"headless game: {game_calls:.1f} draw calls a frame on average while the guesses play out")
    met = [
        report("headless CPU per frame, animated", game_ms, reference_ms, 2, "ms"),
        report("windowed CPU, animated", animated, reference_share, 2, "% core"),
        report("headless peak memory", game_peak / 1024, minimal_peak / 1024, 1.5, "MiB"),
        report("windowed peak memory", window_peak / 1024, minimal_window_peak / 1024, 1.2, "MiB"),
    ]
    idle_met = idle < 1
    print(f"{'windowed CPU, idle':<34} {idle:9.2f} % core   (target < 1)  {'ok' if idle_met else 'MISSED'}")
    return 0 if all(met) and idle_met else 1


if __name__ == "__main__":
    sys.exit(main())
