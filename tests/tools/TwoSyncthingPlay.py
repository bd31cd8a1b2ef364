#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A network game through a folder kept in step by Syncthing, as players across the
internet play it: two Syncthing instances on loopback that know only each other (no
discovery, relays, NAT, usage reporting or upgrades), one shared folder, and one
`vexor-sim play --network` on each side's copy of it. Both must print the same game-turn
lines, with no conflict copy and no failed load.

Usage: TwoSyncthingPlay.py VEXOR_SIM [--turns N]
Exit 0 on success, 1 on a failure, 77 (skipped) where syncthing is not installed.
"""
import argparse
import ctypes
import copy
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request
import xml.etree.ElementTree as ET

SKIPPED = 77
FOLDER_ID = "vexor-game"
PR_SET_PDEATHSIG = 1


def die_with_parent():
    """Run in each child before it starts: it is killed when this script dies, however."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    except (OSError, AttributeError):
        pass


def stop_on_signal(signum, _frame):
    raise SystemExit(128 + signum)


class Failure(Exception):
    pass


def free_ports(count):
    """Ports free on 127.0.0.1 right now, all different (held open together while chosen)."""
    sockets = []
    try:
        for _ in range(count):
            s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            s.bind(("127.0.0.1", 0))
            sockets.append(s)
        return [s.getsockname()[1] for s in sockets]
    finally:
        for s in sockets:
            s.close()


def wait_until(what, limit_s, check, every_s=0.1):
    deadline = time.monotonic() + limit_s
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(every_s)
    raise Failure(f"{what}: not within {limit_s} s")


def set_text(parent, tag, text):
    element = parent.find(tag)
    if element is None:
        element = ET.SubElement(parent, tag)
    element.text = text


class Instance:
    """One Syncthing with its scratch home, its shared folder and its ports."""

    def __init__(self, syncthing, root, name):
        self.syncthing = syncthing
        self.name = name
        self.home = os.path.join(root, name)
        self.folder = os.path.join(root, name + "-share")
        os.makedirs(self.folder)
        self.gui_port, self.listen_port = free_ports(2)
        self.api_key = "vexor-test-" + name + "-" + os.urandom(8).hex()
        self.process = None
        generated = subprocess.run(
            [syncthing, "generate", "--home=" + self.home, "--no-default-folder", "--skip-port-probing"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=30, env=self.environment())
        if generated.returncode != 0:
            raise Failure(f"syncthing generate ({name}) failed:\n{generated.stdout}")
        self.config = os.path.join(self.home, "config.xml")
        self.tree = ET.parse(self.config)
        self.device_id = self.tree.getroot().find("device").get("id")

    def environment(self):
        env = dict(os.environ)
        env.update({"STNODEFAULTFOLDER": "1", "STNOUPGRADE": "1", "STNORESTART": "1", "HOME": self.home})
        for proxy in ("http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"):
            env.pop(proxy, None)
        return env

    def configure(self, other):
        """Loopback only, nothing announced or reported, the other instance its only device
        and the shared folder between them."""
        root = self.tree.getroot()
        gui = root.find("gui")
        set_text(gui, "address", f"127.0.0.1:{self.gui_port}")
        set_text(gui, "apikey", self.api_key)
        options = root.find("options")
        for tag, text in {
            "listenAddress": f"tcp://127.0.0.1:{self.listen_port}",
            "globalAnnounceEnabled": "false", "localAnnounceEnabled": "false",
            "relaysEnabled": "false", "natEnabled": "false",
            "urAccepted": "-1", "autoUpgradeIntervalH": "0", "crashReportingEnabled": "false",
            "startBrowser": "false", "setLowPriority": "false",
        }.items():
            set_text(options, tag, text)
        for extra in options.findall("listenAddress")[1:]:
            options.remove(extra)
        defaults = root.find("defaults")
        device = copy.deepcopy(defaults.find("device"))
        device.set("id", other.device_id)
        device.set("name", other.name)
        set_text(device, "address", f"tcp://127.0.0.1:{other.listen_port}")
        root.insert(list(root).index(gui), device)
        folder = copy.deepcopy(defaults.find("folder"))
        folder.set("id", FOLDER_ID)
        folder.set("label", FOLDER_ID)
        folder.set("path", self.folder)
        folder.set("rescanIntervalS", "30")
        folder.set("fsWatcherEnabled", "true")
        folder.set("fsWatcherDelayS", "1")
        for member in folder.findall("device"):
            folder.remove(member)
        for member_id in (self.device_id, other.device_id):
            member = ET.SubElement(folder, "device", {"id": member_id, "introducedBy": ""})
            ET.SubElement(member, "encryptionPassword")
        root.insert(list(root).index(gui), folder)
        self.tree.write(self.config)
        # The folder marker, and the game's own temporary files kept out of the sync.
        os.makedirs(os.path.join(self.folder, ".stfolder"), exist_ok=True)
        with open(os.path.join(self.folder, ".stignore"), "w") as ignore:
            ignore.write("*.vexor-tmp\n")

    def start(self):
        log = open(os.path.join(self.home, "syncthing.log"), "w")
        self.process = subprocess.Popen(
            [self.syncthing, "serve", "--home=" + self.home, "--no-browser", "--no-restart", "--no-upgrade"],
            stdout=log, stderr=subprocess.STDOUT, env=self.environment(), start_new_session=True,
            preexec_fn=die_with_parent)
        log.close()

    def rest(self, path):
        request = urllib.request.Request(f"http://127.0.0.1:{self.gui_port}{path}",
                                         headers={"X-API-Key": self.api_key})
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        try:
            with opener.open(request, timeout=2) as response:
                return json.loads(response.read().decode())
        except (urllib.error.URLError, OSError, ValueError):
            return None

    def connected_to(self, other):
        connections = self.rest("/rest/system/connections") or {}
        return connections.get("connections", {}).get(other.device_id, {}).get("connected", False)

    def stop(self):
        if self.process is None or self.process.poll() is not None:
            return
        os.killpg(self.process.pid, signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait(timeout=10)

    def log_tail(self):
        try:
            with open(os.path.join(self.home, "syncthing.log")) as log:
                return "".join(log.readlines()[-30:])
        except OSError:
            return ""


def play(sim, a, b, turns):
    shared = "shared.VXG"
    common = ["--turns", str(turns), "--wait-s", "30"]
    outputs = {}
    host = subprocess.Popen(
        [sim, "play", "--seed", "1", "--network", os.path.join(a.folder, shared), "--players", "GER,USA",
         "--local", "GER", *common], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
        preexec_fn=die_with_parent)
    joiner = None
    try:
        # The host's file reaches the other side, empty at first while it sets the game up.
        wait_until("the shared file in the second folder", 20,
                   lambda: os.path.exists(os.path.join(b.folder, shared)))
        joiner = subprocess.Popen(
            [sim, "play", "--seed", "2", "--network", os.path.join(b.folder, shared), "--join", "--local", "USA",
             *common], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, preexec_fn=die_with_parent)
        for name, process in (("host", host), ("joiner", joiner)):
            out, err = process.communicate(timeout=20 + 10 * turns)
            outputs[name] = (process.returncode, out, err)
    finally:
        for process in (host, joiner):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
    return outputs


def check(outputs, a, b, turns):
    problems = []
    for name, (code, out, err) in outputs.items():
        if code != 0:
            problems.append(f"{name} exited {code}: {err}")
        if "Load data failed!" in out + err:
            problems.append(f"{name}: a failed load")
        if err:
            problems.append(f"{name} said on stderr: {err}")
        lines = [json.loads(line) for line in out.splitlines()]
        if [line.get("turn") for line in lines[:-1]] != list(range(1, turns + 1)) or \
                lines[-1:] != [{"game": 1, "end": "turns", "turns": turns}]:
            problems.append(f"{name}: not the lines of game turns 1 to {turns} and the end:\n{out}")
    if outputs["host"][1] != outputs["joiner"][1]:
        problems.append("the two sides printed different lines:\n" + outputs["host"][1] + "---\n" +
                        outputs["joiner"][1])
    for instance in (a, b):
        conflicts = [n for n in os.listdir(instance.folder) if ".sync-conflict-" in n]
        if conflicts:
            problems.append(f"conflict copies in {instance.name}'s folder: {conflicts}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("--turns", type=int, default=5)
    args = parser.parse_args()
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, stop_on_signal)
    syncthing = shutil.which("syncthing")
    if syncthing is None:
        print("SKIPPED: syncthing is not installed (Debian package syncthing, in scripts/install-deps.sh)")
        return SKIPPED
    root = tempfile.mkdtemp(prefix="vexor-syncthing-")
    instances = []
    started = time.monotonic()
    try:
        a = Instance(syncthing, root, "alpha")
        b = Instance(syncthing, root, "bravo")
        instances = [a, b]
        a.configure(b)
        b.configure(a)
        for instance in instances:
            instance.start()
        for instance in instances:
            wait_until(f"{instance.name}'s REST interface", 20, lambda i=instance: i.rest("/rest/system/ping"))
        wait_until("the two instances connected", 30, lambda: a.connected_to(b) and b.connected_to(a), 0.25)
        outputs = play(args.sim, a, b, args.turns)
        problems = check(outputs, a, b, args.turns)
        print(f"{args.turns} game turns through Syncthing in {time.monotonic() - started:.1f} s")
        if problems:
            for instance in instances:
                print(f"--- {instance.name}'s log\n{instance.log_tail()}")
            raise Failure("\n".join(problems))
        print(outputs["host"][1], end="")
        return 0
    except (Failure, subprocess.TimeoutExpired, OSError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        for instance in instances:
            instance.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
