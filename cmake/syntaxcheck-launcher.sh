#!/bin/sh
# Runs a syntax-only compile of the standalone check and, when it passes, touches the object file
# it names, so that the build counts the file as checked until it or a header it reads changes.
out=
previous=
for argument in "$@"; do
  [ "$previous" = "-o" ] && out=$argument
  previous=$argument
done
"$@" || exit $?
[ -z "$out" ] || touch "$out"
