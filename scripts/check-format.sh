#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks (or, with --fix, applies) the code's format: clang-format over every tracked C++
# file but the weights train-nets generates.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
[[ "${1:-}" == "--fix" ]] && mode=(-i)
git ls-files -z '*.cpp' '*.h' | grep -zv '^src/computer/BuiltinWeights\.cpp$' |
  xargs -0 clang-format-14 "${mode[@]}"
