#!/usr/bin/env bash
# "pastoro --help" and the manual page name the same options and commands, both ways. The page
# is read as man renders it, without hyphenation, so its roff comments do not count and no
# option is split at a line end.
# Usage: manpage-options.sh PASTORO MANPAGE (pastoro.1 or pastoro.1.gz)
set -euo pipefail
PASTORO=$1
PAGE=$2

option_names() { grep -o -E -- '--[a-z][a-z0-9-]*' | sort -u; }

help_text=$("$PASTORO" --help) || { echo "FAIL: pastoro --help failed" >&2; exit 1; }
page_text=$(MANWIDTH=200 man --nh --nj -l "$PAGE" 2>&1) ||
  { echo "FAIL: man could not render $PAGE: $page_text" >&2; exit 1; }

in_help=$(option_names <<<"$help_text")
in_page=$(option_names <<<"$page_text")
[ -n "$in_help" ] || { echo "FAIL: no options found in pastoro --help" >&2; exit 1; }

only_help=$(comm -23 <(echo "$in_help") <(echo "$in_page"))
only_page=$(comm -13 <(echo "$in_help") <(echo "$in_page"))
status=0
[ -z "$only_help" ] || { echo "FAIL: in --help but not in the manual page:" $only_help >&2; status=1; }
[ -z "$only_page" ] || { echo "FAIL: in the manual page but not in --help:" $only_page >&2; status=1; }
[ $status -ne 0 ] || echo "ok: --help and the manual page both list" $in_help
exit $status
