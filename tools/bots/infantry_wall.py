#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The infantry wall: a vexor-sim bot that builds infantry in its capitals and never moves.

    vexor-sim play --seed 1 --bot GER,JAP,IT --bot-command 'python3 tools/bots/infantry_wall.py'

vexor-sim writes one JSON line at the start of each of the bot's turns ("yourTurn", with the
whole game in "state") and answers each command the bot writes with a "done" line.
"""
import json
import sys

NATIONS = ["USA", "UK", "FRA", "RUS", "GER", "JAP", "IT"]


def command(line):
    """Sends one command and returns vexor-sim's answer to it."""
    print(line, flush=True)
    answer = sys.stdin.readline()
    if not answer:
        sys.exit("vexor-sim went away")
    return json.loads(answer)


def play_turn(turn):
    nation = NATIONS.index(turn["yourTurn"])
    for zone in turn["state"]["zones"]:
        if not (zone["land"] and zone["capital"] and zone["nation"] == nation):
            continue
        # goto selects the zone without arming a move out of it.
        command("goto " + zone["code"])
        # As many as the free factories and the treasury allow: the largest order taken.
        resources = int(turn["state"]["nations"][nation]["resources"])
        count = min(zone["factories"] - zone["factoriesUsed"], resources)
        while count > 0 and not command("build INF %d active" % count)["ok"]:
            count -= 1
    command("end-turn")


def main():
    for line in sys.stdin:
        message = json.loads(line)
        if "yourTurn" in message:
            play_turn(message)


if __name__ == "__main__":
    main()
