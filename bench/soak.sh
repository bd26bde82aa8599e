#!/usr/bin/env bash
# The long soak: 5,000 clipboard changes (or SOAK_CHANGES) into the built program under its own
# Xvfb, with annotation on; prints the resident size after 100 captures and at the end, and
# the run time. The test suite runs the same script with 1,000 changes.
# Usage: bench/soak.sh [PASTORO]   (default: the default preset's build)
set -euo pipefail
cd "$(dirname "$0")/.."
pastoro=${1:-$PWD/build/src/main/pastoro}
SOAK_CHANGES=${SOAK_CHANGES:-5000} exec scripts/e2e/with-x bash tests/e2e/soak.sh "$pastoro"
