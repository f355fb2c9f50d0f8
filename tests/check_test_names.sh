#!/usr/bin/env bash
# Usage: check_test_names.sh PROGRAM...
# Fails when a parameterised case of the given test programs is named by its bare index
# or prints its parameter as raw bytes or a pointer: CI's log, which shows both, then
# says nothing of what the case is.
set -euo pipefail
status=0
for program in "$@"; do
    listing=$("$program" --gtest_list_tests)
    unreadable=$(awk '
        /^[^ ]/ {
            suite = $1
            if ($0 ~ /# TypeParam = / && suite ~ /\/[0-9]+\.$/) print suite
            next
        }
        /# GetParam\(\) = / {
            if ($1 ~ /\/[0-9]+$/ || $0 ~ /[0-9]+-byte object <| pointing to /) print suite $1
        }' <<<"$listing")
    if [ -n "$unreadable" ]; then
        echo "$program: cases that do not say what they are:"
        echo "$unreadable"
        status=1
    fi
done
exit $status
