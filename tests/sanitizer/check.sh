#!/usr/bin/env bash
# The sanitized run's leak check, with the run's own options (tools/test): a leak is reported, and
# what threads hold in thread-local storage, static or dynamic, is neither reported nor crashes it.
# Usage: check.sh LEAK_CHECK TLS_HOLDER_LIBRARY
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

output=$("$1" leak "$2" 2>&1) && fail "a leak went unreported: $output"
[[ $output == *"LeakSanitizer: detected memory leaks"* && $output == *"33 byte(s) leaked"* ]] ||
  fail "the leak check did not report the leak: $output"

output=$("$1" tls "$2" 2>&1) || fail "blocks held in thread-local storage: $output"
[[ $output != *LeakSanitizer* ]] || fail "the leak check spoke up: $output"
echo PASS
