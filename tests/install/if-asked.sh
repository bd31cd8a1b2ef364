#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a slow packaging check only when VEXOR_PACKAGING_TESTS=1; otherwise ctest shows it
# skipped (exit 77).
[[ ${VEXOR_PACKAGING_TESTS:-} == 1 ]] || { echo "skipped: set VEXOR_PACKAGING_TESTS=1 to run it"; exit 77; }
exec "$@"
