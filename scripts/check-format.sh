#!/usr/bin/env bash
# Fails on any C++ file of the project that clang-format (Debian 12's version
# 14, with the repository's .clang-format) would change. To fix the tree:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "format: every C++ file as clang-format lays it out"
