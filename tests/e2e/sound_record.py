#!/usr/bin/env python3
"""Records what the game plays, through the audio device's wave file (48 kHz float, written at the
pace of the clock as a sound card takes it), in a real window paced in real time, at the default
volumes, and measures it.

usage: sound_record.py TWINLESS TWINLESS_CLI OUT_DIR
Needs DISPLAY (an Xvfb) and numpy. Writes the recordings, sound.json (every figure measured) and
spectrograms (PNG) to OUT_DIR. Prints one line per check and closes with
"sound: N passed, N failed".

Recordings:
- menu-SET.wav: the main menu of each set from launch (two windows at a time), for the music bed,
  the launch fade-in and how far apart the sets' mixes sound through a phone's speaker (a 300 Hz
  high-pass).
- game.wav: a game in the seashell set from launch: the start cue, finds up to the chime, a miss
  0.26 s into the ringing chime, a hint, a pause and resume, a switch of set through the set
  menu, the end of the game and the results' pages, and the music's loop seam at 80 s.
- effects.wav: the same game at the same time in a second window with the music slider at 0, so
  that every effect is measured alone; it ends after the results' pages.
- loud.wav: at the same time, a third window with both sliders at the top and finds in quick
  succession, for the limiter.
"""
import json
import math
import os
import struct
import subprocess
import sys
import time
import zlib

import numpy as np

SETS = ["seashell", "gem", "flower", "art", "winter", "cake", "tea", "alien"]
NO_TUTORIALS = [{"seen": True, "tutorialType": t} for t in range(4)]
LOOP_SECONDS = 80.0  # 32 bars at 96 beats a minute
BEAT = 60.0 / 96

passed = failed = 0
figures = {}


def check(name, condition):
    global passed, failed
    print(("ok   " if condition else "FAIL ") + name, flush=True)
    if condition:
        passed += 1
    else:
        failed += 1


# ---------------------------------------------------------------- driving the window

def write_document(cli, data, name, document):
    subprocess.run([cli, "save", "write", os.path.join(data, name + ".dat")], input=json.dumps(document),
                   text=True, check=True, capture_output=True)


class Window:
    """The game in a window under --drive --real-time, heard through the wave file."""

    def __init__(self, binary, data, wav, *options):
        # The game's band-limited resampler leaves nothing above 12 kHz of the 24 kHz music, so
        # a break stands out there (a step of 0.001 or a 3 dB jump of gain measures 13 to 15 dB,
        # the music alone 6 to 9).
        if os.path.exists(wav):
            os.remove(wav)
        env = dict(os.environ, SDL_VIDEO_X11_FORCE_EGL="1", TWINLESS_AUDIO_WAVE=wav)
        self.started = time.monotonic()
        self.proc = subprocess.Popen([binary, "--drive", "--real-time", "--data-dir", data, "--seed", "3", *options],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, env=env)
        self.events = []  # (seconds since launch, command)
        # Nobody looks at the frames: drawn whole in a software renderer, three windows at once
        # keep two cores busy and can make a frame late.
        self.do("unseen-frames on")

    def do(self, command):
        self.events.append((time.monotonic() - self.started, command))
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        return json.loads(line) if line else {}

    def at(self, command):
        """Runs a command and answers when, since launch, it was sent."""
        self.do(command)
        return self.events[-1][0]

    def state(self):
        return self.do("state")

    def wait_for(self, condition, limit=30):
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            s = self.state()
            if condition(s):
                return s
            self.do("wait 0.1")
        raise AssertionError("waited in vain")

    def close(self):
        if self.proc.poll() is None:
            self.do("quit")
        self.proc.wait(timeout=20)


# ---------------------------------------------------------------- reading and measuring

def read_wave(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("not a wave file: " + path)
    at, fmt, channels, rate, bits = 12, 1, 2, 48000, 16
    while at + 8 <= len(data):
        chunk, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        body = data[at + 8:at + 8 + size]
        if chunk == b"fmt ":
            fmt, channels, rate = struct.unpack("<HHI", body[:8])
            bits = struct.unpack("<H", body[14:16])[0]
            if fmt == 0xFFFE:
                fmt = struct.unpack("<H", body[24:26])[0]
        elif chunk == b"data":
            if fmt == 3 and bits == 32:
                samples = np.frombuffer(body[:len(body) // 4 * 4], dtype="<f4")
            elif fmt == 1 and bits == 16:
                samples = np.frombuffer(body[:len(body) // 2 * 2], dtype="<i2") / 32768.0
            else:
                raise ValueError("unsupported wave format %d/%d" % (fmt, bits))
            frames = len(samples) // channels
            return rate, samples[:frames * channels].reshape(frames, channels).astype(np.float64)
        at += 8 + size + (size & 1)
    raise ValueError("no data in " + path)


def shelf_gain(f, rate):
    """|H|^2 of the two K-weighting stages (ITU-R BS.1770) at 48 kHz, per frequency."""
    z = np.exp(-2j * np.pi * f / rate)
    b1, a1 = [1.53512485958697, -2.69169618940638, 1.19839281085285], [1, -1.69065929318241, 0.73248077421585]
    b2, a2 = [1.0, -2.0, 1.0], [1, -1.99004745483398, 0.99007225036621]
    h1 = (b1[0] + b1[1] * z + b1[2] * z * z) / (a1[0] + a1[1] * z + a1[2] * z * z)
    h2 = (b2[0] + b2[1] * z + b2[2] * z * z) / (a2[0] + a2[1] * z + a2[2] * z * z)
    return np.abs(h1 * h2) ** 2


def phone(f):
    """|H|^2 of a small speaker: a second-order high-pass at 300 Hz."""
    return f ** 4 / (f ** 4 + 300.0 ** 4)


def filtered(signal, rate, weight):
    """Each channel shaped by a power response given per frequency (zero phase)."""
    spectrum = np.fft.rfft(signal, axis=0)
    freqs = np.fft.rfftfreq(len(signal), 1.0 / rate)
    return np.fft.irfft(spectrum * np.sqrt(weight(freqs))[:, None], n=len(signal), axis=0)


def k_weighted(signal, rate, speaker=False):
    return filtered(signal, rate, lambda f: shelf_gain(f, rate) * (phone(f) if speaker else 1.0))


def block_power(weighted, rate, block=0.4, hop=0.1):
    """Mean square summed over channels for 400 ms blocks every 100 ms."""
    power = (weighted ** 2).sum(axis=1)
    size, step = int(block * rate), int(hop * rate)
    if len(power) <= size:
        return np.array([power.mean() if len(power) else 0.0])
    csum = np.concatenate([[0.0], np.cumsum(power)])
    starts = np.arange(0, max(1, len(power) - size + 1), step)
    return (csum[starts + size] - csum[starts]) / size


def lufs_of_power(p):
    return -0.691 + 10 * math.log10(max(p, 1e-20))


def integrated(weighted, rate):
    """Gated integrated loudness (BS.1770-4) of K-weighted audio."""
    blocks = block_power(weighted, rate)
    loud = blocks[blocks > 10 ** ((-70 + 0.691) / 10)]
    if len(loud) == 0:
        return -120.0
    relative = lufs_of_power(loud.mean()) - 10
    gated = loud[loud > 10 ** ((relative + 0.691) / 10)]
    return lufs_of_power(gated.mean()) if len(gated) else -120.0


def true_peak(signal, rate):
    """The loudest sample after 4x oversampling, in dBFS (dBTP)."""
    peak = np.abs(signal).max() if len(signal) else 0.0
    chunk, overlap = rate, 64
    for start in range(0, len(signal), chunk):
        piece = signal[max(0, start - overlap):start + chunk + overlap]
        up = np.fft.irfft(np.fft.rfft(piece, axis=0), n=4 * len(piece), axis=0) * 4
        peak = max(peak, np.abs(up).max())
    return 20 * math.log10(max(peak, 1e-12))


def onset(signal, rate, around, spread=0.35):
    """The moment near `around` where the level jumps most (10 ms steps), or `around`."""
    hop = int(0.01 * rate)
    lo, hi = int(max(0, around - spread) * rate), int(min(len(signal) / rate, around + spread) * rate)
    mono = signal[:, 0] + signal[:, 1]
    best, when = 0.0, around
    for i in range(lo + 4 * hop, hi - hop, hop):
        before = np.mean(mono[i - 4 * hop:i] ** 2) + 1e-12
        after = np.mean(mono[i:i + 2 * hop] ** 2)
        if after / before > best:
            best, when = after / before, i / rate
    return when


def effect_loudness(weighted, rate, at, length, bed_power):
    """An effect's loudness alone: the 400 ms around its loudest moment, less the bed under it."""
    a, b = int(at * rate), int((at + max(length, 0.4)) * rate)
    piece = weighted[a:b]
    power = block_power(piece, rate, hop=0.02)
    top = power.max() if len(power) else 0.0
    return lufs_of_power(max(top - bed_power, 1e-12))


def band_profile(signal, rate, lo=300.0, hi=6000.0, bands=24):
    """Power in log-spaced bands from lo to hi of a high-passed signal, summing to 1."""
    mono = signal.mean(axis=1)
    spectrum = np.abs(np.fft.rfft(mono)) ** 2
    freqs = np.fft.rfftfreq(len(mono), 1.0 / rate)
    spectrum = spectrum * phone(freqs)
    edges = np.geomspace(lo, hi, bands + 1)
    power = np.array([spectrum[(freqs >= edges[i]) & (freqs < edges[i + 1])].sum() for i in range(bands)])
    return power / power.sum()


def click_level(signal, rate, at, spread=0.25):
    """How far the sharpest 1 ms burst above 13 kHz near `at` stands out of the 30 ms around it,
    in dB. The music has nothing above 12 kHz and the effects little; a break in a waveform (a cut,
    a jump of gain, a gap in the stream) is a burst there one sample wide, where a drum's noise
    rises and falls over tens of milliseconds."""
    a, b = int(max(0, at - spread) * rate), int(min(len(signal) / rate, at + spread) * rate)
    piece = signal[a:b].mean(axis=1)
    if len(piece) < rate // 20:
        return 0.0
    spectrum = np.fft.rfft(piece)
    freqs = np.fft.rfftfreq(len(piece), 1.0 / rate)
    spectrum[freqs < 13000] = 0
    high = np.fft.irfft(spectrum, n=len(piece)) ** 2
    ms = rate // 1000
    short = np.convolve(high, np.ones(ms) / ms, mode="same")
    wide = np.convolve(high, np.ones(30 * ms) / (30 * ms), mode="same")
    inner = slice(15 * ms, len(piece) - 15 * ms)
    ratio = (short[inner] + 1e-16) / (wide[inner] + 1e-15)
    return float(10 * np.log10(ratio.max()))


def strongest(signal, rate, a, b, lo, hi):
    """The frequency of the strongest partial between lo and hi Hz in [a, b) seconds."""
    piece = signal[int(a * rate):int(b * rate)].mean(axis=1)
    piece = piece * np.hanning(len(piece))
    n = 1 << 17
    spectrum = np.abs(np.fft.rfft(piece, n=n))
    freqs = np.fft.rfftfreq(n, 1.0 / rate)
    band = (freqs >= lo) & (freqs <= hi)
    return float(freqs[band][np.argmax(spectrum[band])])


def music_band(signal, rate):
    """100 to 450 Hz of a recording: the music's pad and bass, with nothing of the effects heard
    at the moments measured (a menu opening or closing, the pause's end), which start at 523 Hz."""
    return filtered(signal, rate, lambda f: ((f > 100) & (f < 450)).astype(float))


def band_level(signal, rate, a, b, hz):
    """The level in dB of the spectrum within 1 % of `hz` in [a, b) seconds."""
    piece = signal[int(a * rate):int(b * rate)].mean(axis=1)
    piece = piece * np.hanning(len(piece))
    n = 1 << 17
    spectrum = np.abs(np.fft.rfft(piece, n=n))
    freqs = np.fft.rfftfreq(n, 1.0 / rate)
    band = (freqs >= hz * 0.99) & (freqs <= hz * 1.01)
    return float(20 * np.log10(spectrum[band].max() + 1e-12))


def envelope(signal, rate, hop=0.02):
    mono = (signal ** 2).sum(axis=1)
    step = int(hop * rate)
    return np.array([mono[i:i + step].mean() for i in range(0, len(mono) - step, step)])


# ---------------------------------------------------------------- pictures

def write_png(path, rgb):
    height, width, _ = rgb.shape
    raw = b"".join(b"\x00" + rgb[y].astype(np.uint8).tobytes() for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def spectrogram(path, signal, rate, marks=(), pixels_per_second=50, height=300, lo=40.0, hi=12000.0):
    """Time left to right, frequency bottom to top on a log scale (40 Hz to 12 kHz), level as
    colour from -100 dBFS (black) to -20 dBFS (white). Dashed white rows mark 300 Hz and 4 kHz,
    short ticks at the top mark the events given (seconds)."""
    mono = signal.mean(axis=1)
    n, hop = 4096, int(rate / pixels_per_second)
    window = np.hanning(n)
    columns = []
    freqs = np.fft.rfftfreq(n, 1.0 / rate)
    rows = np.geomspace(lo, hi, height)
    index = np.clip(np.searchsorted(freqs, rows), 1, len(freqs) - 1)
    for start in range(0, max(1, len(mono) - n), hop):
        spectrum = np.abs(np.fft.rfft(mono[start:start + n] * window)) / (n / 4)
        columns.append(20 * np.log10(spectrum[index] + 1e-9))
    level = np.clip((np.array(columns).T[::-1] + 100) / 80, 0, 1)
    # black, purple, orange, yellow, white
    stops = np.array([[0, 0, 0], [80, 20, 120], [230, 90, 30], [250, 220, 60], [255, 255, 255]], dtype=float)
    position = level * (len(stops) - 1)
    low = np.floor(position).astype(int).clip(0, len(stops) - 2)
    t = (position - low)[..., None]
    rgb = stops[low] * (1 - t) + stops[low + 1] * t
    for mark_hz in (300.0, 4000.0):
        y = height - 1 - int(np.searchsorted(rows, mark_hz))
        rgb[y, ::6] = 255
    for seconds in marks:
        x = int(seconds * pixels_per_second)
        if 0 <= x < rgb.shape[1]:
            rgb[:8, x] = [80, 255, 80]
    write_png(path, rgb)


# ---------------------------------------------------------------- the recordings

def record_menus(binary, cli, out, display_data):
    """Each set's main menu from launch, two windows at a time: 5.5 seconds of music."""
    import threading
    recordings = {}

    def one(index, name):
        data = os.path.join(display_data, "menus-" + name)
        os.makedirs(data, exist_ok=True)
        write_document(cli, data, "gameData", {"seenTutorials": NO_TUTORIALS, "selectedType": index,
                                               "scores": [{"type": t, "scores": []} for t in range(8)]})
        wav = os.path.join(out, "menu-" + name + ".wav")
        window = Window(binary, data, wav)
        window.do("wait 5.5")
        window.close()
        recordings[name] = wav

    for pair in range(0, len(SETS), 2):
        threads = [threading.Thread(target=one, args=(i, SETS[i])) for i in range(pair, pair + 2)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
    return recordings


def record_game(binary, cli, out, data, name, music=True):
    """A game from launch (see the top). Without music, the effects are heard alone; with it, the
    game goes on past the loop's seam."""
    os.makedirs(data, exist_ok=True)
    if not music:
        write_document(cli, data, "playerSettings", {"soundVolume": 0.3, "musicVolume": 0.0})
    write_document(cli, data, "gameData", {"seenTutorials": NO_TUTORIALS, "selectedType": 0,
                                           "scores": [{"type": t, "scores": []} for t in range(8)]})
    write_document(cli, data, "unlocked", {"unlockedTypes": [0, 1, 3, 4, 5, 6, 7], "purchasePoints": 10})
    wav = os.path.join(out, name + ".wav")
    w = Window(binary, data, wav, "--scene", "Game")
    marks = {}
    w.wait_for(lambda s: s.get("flow") == "game")
    w.do("wait 1.5")
    # Finds one after another, until the streak brings the chime; a miss 0.26 s into its ring.
    finds = []
    for _ in range(3):
        finds.append(w.at("tap-unique"))
        w.do("wait 1.2")
    marks["finds"] = finds
    marks["chime"] = w.at("tap-unique")
    w.do("wait 0.26")
    marks["miss"] = w.at("tap-twin")
    w.do("wait 2")
    # Idle until the board helps: the hint comes 3 s after the last tap in the seashell set.
    marks["hint"] = marks["miss"] + 3.0
    w.do("wait 4.5")
    # Away and back.
    marks["pause"] = w.at("pause-app")
    w.do("wait 1.5")
    w.do("resume-app")
    marks["resume"] = w.at("tap Canvas/Menus/PauseGameMenu/Panel/Buttons/Continue")
    w.do("wait 2")
    # Another set, through the set menu: the music ducks under it and blends into the new set.
    marks["setMenu"] = w.at("tap Canvas/Safe/SetButton")
    w.do("wait 2.0")
    marks["locked"] = w.at("tap-menu Panel/Body/Inside/List/Content/flower")
    w.do("wait 0.8")
    w.do("tap-menu Panel/Body/Inside/List/Content/gem")
    w.do("wait 0.4")
    s = w.state()
    if s.get("menus", [])[-1:] == ["ColoredWarningMenu"]:
        w.do("tap-menu Panel/Buttons/Right")
    marks["switch"] = w.events[-1][0]
    w.do("wait 2.5")
    marks["setMenuClosed"] = w.at("tap-menu Panel/Buttons/Close")
    w.do("wait 2.5")
    # Misses until the time runs out: the end chime, then the results' pages.
    w.wait_for(lambda s: s.get("flow") == "game" and not s.get("menus"), limit=10)
    deadline = time.monotonic() + 40
    while time.monotonic() < deadline:
        s = w.state()
        if s.get("flow") != "game":
            break
        sent = time.monotonic() - w.started
        if w.do("tap-twin").get("ok"):
            marks.setdefault("misses", []).append(sent)
        w.do("wait 1.3")
    s = w.wait_for(lambda s: s.get("flow") == "results", limit=15)
    marks["results"] = time.monotonic() - w.started
    w.do("wait 1.5")
    pages = []
    for _ in range(3):
        pages.append(w.at("tap Canvas/NavArea/Nav/Next"))
        w.do("wait 1.5")
    marks["pages"] = pages
    # The first game of a set is its best: the score table shows its banner too.
    marks["newBestShown"] = "newBest" in w.state().get("labels", {})
    # On past the loop's seam.
    while music and time.monotonic() - w.started < LOOP_SECONDS + 6:
        w.do("wait 0.5")
    w.close()
    return wav, marks, w.events


def record_loud(binary, cli, out, data):
    """Both sliders at the top and the effects in quick succession: the limiter's work."""
    os.makedirs(data, exist_ok=True)
    write_document(cli, data, "playerSettings", {"soundVolume": 1.0, "musicVolume": 1.0})
    write_document(cli, data, "gameData", {"seenTutorials": NO_TUTORIALS, "selectedType": 7,
                                           "scores": [{"type": t, "scores": []} for t in range(8)]})
    wav = os.path.join(out, "loud.wav")
    w = Window(binary, data, wav, "--scene", "Game")
    w.wait_for(lambda s: s.get("flow") == "game")
    for _ in range(6):
        w.do("tap-unique")
        w.do("wait 0.15")
    w.do("tap-twin")
    w.do("wait 0.12")
    w.do("tap-unique")
    w.do("wait 2")
    w.close()
    return wav


def main(binary, cli, out):
    os.makedirs(out, exist_ok=True)
    scratch = os.path.join(out, "data")
    subprocess.run(["rm", "-rf", scratch])
    started = time.monotonic()

    # ---- the menus' music
    again = os.environ.get("SOUND_ANALYSE_ONLY") == "1"  # measure the last recordings again
    menus = {n: os.path.join(out, "menu-" + n + ".wav") for n in SETS} if again else record_menus(binary, cli, out, scratch)
    beds, beds_phone, profiles, fades = {}, {}, {}, {}
    for name, wav in menus.items():
        rate, signal = read_wave(wav)
        env = envelope(signal, rate)
        loud = np.nonzero(env > env.max() * 1e-4)[0]
        first = loud[0] * 0.02 if len(loud) else 0.0
        steady = signal[int((first + 2.0) * rate):int((first + 5.4) * rate)]
        beds[name] = integrated(k_weighted(steady, rate), rate)
        beds_phone[name] = integrated(k_weighted(steady, rate, speaker=True), rate)
        profiles[name] = band_profile(steady, rate)
        # The fade-in: from the first sound to within 1 dB of the bed.
        level = 10 * np.log10(env[loud[0]:loud[0] + 150] + 1e-20) if len(loud) else np.zeros(1)
        target = 10 * np.log10(np.mean(env[loud[0] + 100:loud[0] + 200]) + 1e-20) if len(loud) else 0
        reached = np.nonzero(level > target - 1.0)[0]
        fades[name] = float(reached[0] * 0.02) if len(reached) else 0.0
        spectrogram(os.path.join(out, "menu-%s.png" % name), signal, rate)
    figures["musicBedLufs"] = beds
    figures["musicBedPhoneLufs"] = beds_phone
    figures["launchFadeSeconds"] = fades
    distances = {}
    for i, a in enumerate(SETS):
        for b in SETS[i + 1:]:
            distances[a + "-" + b] = float(np.abs(profiles[a] - profiles[b]).sum())
    closest = min(distances, key=distances.get)
    figures["setProfileDistances"] = distances
    figures["closestSets"] = [closest, distances[closest]]
    bed = float(np.mean(list(beds.values())))
    check("the music bed at the default volumes is about -23 LUFS (%.1f to %.1f LUFS over the sets)"
          % (min(beds.values()), max(beds.values())), all(-25.5 <= v <= -20.5 for v in beds.values()))
    check("through a phone's speaker the sets' beds stay within 2.5 dB of each other (%.1f dB apart)"
          % (max(beds_phone.values()) - min(beds_phone.values())),
          max(beds_phone.values()) - min(beds_phone.values()) <= 2.5)
    check("every pair of sets sounds apart through a 300 Hz high-pass (closest: %s at %.2f of 2)"
          % (closest, distances[closest]), distances[closest] >= 0.3)
    check("the music fades in at launch (%.1f to %.1f s)" % (min(fades.values()), max(fades.values())),
          all(0.8 <= v <= 2.5 for v in fades.values()))

    # ---- a game
    # ---- a game, twice at once: with the music, and with the effects alone
    if not again:
        import threading
        runs = {}

        def run(name, music):
            runs[name] = record_game(binary, cli, out, os.path.join(scratch, name), name, music)

        threads = [threading.Thread(target=run, args=("game", True)), threading.Thread(target=run, args=("effects", False)),
                   threading.Thread(target=lambda: record_loud(binary, cli, out, os.path.join(scratch, "loud")))]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        with open(os.path.join(out, "marks.json"), "w") as f:
            json.dump({name: runs[name][1] for name in runs}, f)
    with open(os.path.join(out, "marks.json")) as f:
        all_marks = json.load(f)

    # -- the effects alone
    rate, alone = read_wave(os.path.join(out, "effects.wav"))
    marks = all_marks["effects"]
    weighted = k_weighted(alone, rate)
    weighted_phone = k_weighted(alone, rate, speaker=True)
    # The wave file starts with the audio device, a little before the first frame: the first
    # find's attack tells how far the recording runs ahead of the commands' clock.
    shift = onset(alone, rate, marks["finds"][0] + 0.1, spread=0.6) - marks["finds"][0]
    figures["recordingShift"] = shift
    effects = {}

    def measure(name, t, length):
        at = onset(alone, rate, t + shift, spread=0.2)
        loud = effect_loudness(weighted, rate, at, length, 0.0)
        loud_phone = effect_loudness(weighted_phone, rate, at, length, 0.0)
        effects.setdefault(name, []).append({"at": round(at, 2), "lufs": round(loud, 1), "phoneLufs": round(loud_phone, 1)})
        return at

    for t in marks["finds"]:
        measure("correctSelection", t, 0.4)
    chime_at = measure("correctChime", marks["chime"], 1.2)
    miss_at = measure("incorrectSelection", marks["miss"], 0.3)
    for t in marks.get("misses", [])[:2]:
        measure("incorrectSelection", t, 0.3)
    measure("hint", marks["hint"], 0.6)
    measure("menuPositive", marks["setMenu"], 0.3)
    measure("menuInvalid", marks["locked"], 0.3)
    measure("menuNegitive", marks["setMenuClosed"], 0.3)
    for t in marks["pages"]:
        measure("results", t, 0.5)
    check("the score table of a first game shows the new best", marks.get("newBestShown"))
    # The end message rings the new best's fanfare as its score has counted up (0.6 s in).
    measure("newBest", marks["pages"][0] + 0.62, 1.0)
    figures["effects"] = effects

    def level(name, key="lufs"):
        return float(np.median([e[key] for e in effects[name]]))

    reward = level("correctSelection")
    check("a find sounds 3 to 8 dB above the music bed (%.1f LUFS over %.1f LUFS)" % (reward, bed),
          3.0 <= reward - bed <= 8.0)
    check("a miss is gentler than a find (%.1f against %.1f LUFS)" % (level("incorrectSelection"), reward),
          level("incorrectSelection") < reward)
    check("the hint is soft: under a find (%.1f LUFS)" % level("hint"), level("hint") < reward)
    for name in effects:
        loss = level(name) - level(name, "phoneLufs")
        check("%s stays audible through a phone's speaker (%.1f LUFS, %.1f dB lost)"
              % (name, level(name, "phoneLufs"), loss), loss <= 6.0 and level(name, "phoneLufs") > bed - 3)
    # The chime keeps ringing at its own pitch when the miss comes in.
    # (played at the streak's top pitch, 2: its partials lie from 1.5 to 2.7 kHz, above the miss's)
    before = strongest(alone, rate, chime_at + 0.03, miss_at - 0.01, 1400, 2800)
    after = strongest(alone, rate, miss_at + 0.05, miss_at + 0.45, before * 0.97, before * 1.03)
    near = band_level(alone, rate, miss_at + 0.05, miss_at + 0.45, after)
    bent = band_level(alone, rate, miss_at + 0.05, miss_at + 0.45, before / 2)
    figures["chimePitch"] = {"before": before, "afterMiss": after, "levelThere": near, "levelAnOctaveDown": bent}
    check("a ringing chime keeps its pitch under a following miss (%.0f Hz, then %.0f Hz; %.0f dB over an octave down)"
          % (before, after, near - bent), abs(after - before) <= before * 0.01 and near > bent + 10)
    spectrogram(os.path.join(out, "effects.png"), alone, rate,
                marks=[t + shift for t in marks["finds"] + [marks["chime"], marks["miss"], marks["hint"], marks["setMenu"],
                                                             marks["locked"], marks["setMenuClosed"]] + marks["pages"]])

    # -- the game with its music
    marks = all_marks["game"]
    rate, signal = read_wave(os.path.join(out, "game.wav"))
    seconds = len(signal) / rate
    shift = onset(signal, rate, marks["finds"][0] + 0.1, spread=0.6) - marks["finds"][0]

    def when(t):
        return t + shift

    peak = true_peak(signal, rate)
    menu_peak = max(true_peak(read_wave(w)[1], rate) for w in menus.values())
    loud_rate, loud = read_wave(os.path.join(out, "loud.wav"))
    loud_peak = true_peak(loud, loud_rate)
    figures["truePeakDbtp"] = {"game": peak, "menus": menu_peak, "effects": true_peak(alone, rate), "atTheTop": loud_peak}
    check("the true peak stays below -1 dBTP (game %.1f, menus %.1f dBTP)" % (peak, menu_peak),
          max(peak, menu_peak) < -1.0)
    check("with both sliders at the top the limiter holds the peak below -1 dBTP (%.1f dBTP)" % loud_peak,
          loud_peak < -1.0)

    # Changes without a break: the loop's seam, the set's blend, pause and resume, menus.
    music_start = float(np.nonzero(envelope(signal, rate) > 1e-9)[0][0] * 0.02)
    seams = {"loopSeam": music_start + LOOP_SECONDS, "switch": when(marks["switch"]) + 0.4,
             "pause": when(marks["pause"]) + 0.3, "resume": when(marks["resume"]) + 0.3,
             "setMenu": when(marks["setMenu"]) + 0.3, "setMenuClosed": when(marks["setMenuClosed"]) + 0.3,
             "endChime": when(marks["results"]) - 1.0}
    clicks = {k: click_level(signal, rate, t, spread=0.5) for k, t in seams.items() if t + 0.6 < seconds}
    figures["breaks"] = clicks
    figures["seamTimes"] = seams
    check("no break in the waveform at the loop's seam or any change (sharpest burst %.1f dB, at %s)"
          % (max(clicks.values()), max(clicks, key=clicks.get)), "loopSeam" in clicks and max(clicks.values()) < 11)

    # Pause and resume fade; the menus duck the music (heard where no effect plays then).
    low = music_band(signal, rate)
    env = 10 * np.log10(envelope(low, rate, hop=0.01) + 1e-20)

    def at_level(a, b):
        return float(np.median(env[int(a / 0.01):int(b / 0.01)]))

    def fade(t, falling, span=1.5):
        """From the first 1 dB of change to within 1 dB of the far end (or 30 dB down)."""
        trace = env[int(t / 0.01):int((t + span) / 0.01)]
        smooth = np.convolve(trace, np.ones(5) / 5, mode="same")
        start = at_level(t - 0.6, t - 0.05)
        end = start - 30 if falling else at_level(t + span, t + span + 0.6)
        if falling:
            moved = np.nonzero(smooth < start - 1)[0]
            done = np.nonzero(smooth < end)[0]
        else:
            moved = np.nonzero(smooth > start + 10)[0]
            done = np.nonzero(smooth > end - 1)[0]
        return float((done[0] - moved[0]) * 0.01) if len(moved) and len(done) else -1.0

    fade_out, fade_in = fade(when(marks["pause"]), True), fade(when(marks["resume"]), False)
    figures["pauseFadeSeconds"] = {"out": fade_out, "in": fade_in}
    check("pausing fades the music out and resuming fades it back (%.2f s out, %.2f s in)" % (fade_out, fade_in),
          0.15 <= fade_out <= 0.6 and 0.15 <= fade_in <= 0.7)
    weighted_low = k_weighted(low, rate)

    def music_level(a, b):
        piece = weighted_low[int(a * rate):int(b * rate)]
        return lufs_of_power(float(np.mean(block_power(piece, rate, hop=0.05))))

    # Against the same bar's chord and patterns four bars (10 s) earlier, where no menu was open.
    open_menu = when(marks["setMenu"])
    duck = music_level(open_menu + 0.6 - 4 * 4 * BEAT, open_menu + 1.8 - 4 * 4 * BEAT) - music_level(open_menu + 0.6, open_menu + 1.8)
    figures["menuDuckDb"] = duck
    check("the music steps back 3 to 6 dB under a menu (%.1f dB)" % duck, 2.5 <= duck <= 6.5)

    png_marks = [when(t) for t in marks["finds"] + [marks["chime"], marks["miss"], marks["hint"], marks["pause"],
                                                     marks["resume"], marks["setMenu"], marks["switch"]] + marks["pages"]]
    spectrogram(os.path.join(out, "game.png"), signal, rate, marks=png_marks, pixels_per_second=25)
    figures["marks"] = {k: v for k, v in marks.items()}
    figures["recordingSeconds"] = {"game": seconds, "stage": time.monotonic() - started}
    with open(os.path.join(out, "sound.json"), "w") as f:
        json.dump(figures, f, indent=1, default=float)
    print("sound: figures in %s; closest sets %s at %.2f; stage %.0f s" %
          (os.path.join(out, "sound.json"), closest, distances[closest], time.monotonic() - started))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except Exception as error:  # a broken run is a failure, with its reason
        import traceback
        traceback.print_exc()
        check("the recording ran through: %s: %s" % (type(error).__name__, error), False)
    print("sound: %d passed, %d failed" % (passed, failed))
    sys.exit(0 if failed == 0 else 1)
