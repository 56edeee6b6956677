#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs the installed program on
# the sample season the way a user would after `cmake --install`.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build_dir=$1
source_dir=$2

if [[ ! -d $source_dir/examples ]]; then
  echo "no examples/ in $source_dir: nothing to run the installed program on"
  exit 77
fi

prefix=$(mktemp -d "${TMPDIR:-/tmp}/scorby-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix/usr" >/dev/null

fail=0
for installed in bin/scorby share/man/man1/scorby.1 bin/scorby-league share/man/man1/scorby-league.1 \
                 bin/scorby-check share/man/man1/scorby-check.1 share/doc/scorby/README.md \
                 share/doc/scorby/examples/league; do
  if [[ ! -f $prefix/usr/$installed ]]; then
    echo "not installed: $installed"
    fail=1
  fi
done
for program in scorby scorby-league scorby-check; do
  if [[ -f $prefix/usr/bin/$program && ! -x $prefix/usr/bin/$program ]]; then
    echo "installed bin/$program is not executable"
    fail=1
  fi
done
((fail == 0)) || exit 1
# The pages as written, but for the version the build fills in.
if grep -l '@PROJECT_VERSION@' "$prefix"/usr/share/man/man1/*.1; then
  echo "installed pages without their version"
  exit 1
fi

# The pattern is quoted so that scorby expands it itself.
status=0
(cd "$source_dir/examples" && "$prefix/usr/bin/scorby" '*.box') \
  >"$prefix/stdout" 2>"$prefix/stderr" || status=$?

if ((status != 0)); then
  echo "installed scorby exited with status $status; its standard error:"
  cat "$prefix/stderr"
  exit 1
fi
last_byte=$(tail -c 1 "$prefix/stdout" | od -An -tx1 | tr -d ' \n')
if [[ $last_byte != 0c ]]; then
  echo "standard output does not end with a form feed (last byte: '${last_byte:-none}')"
  exit 1
fi
# Every byte of both streams, as the sample season's end-to-end test
# expects them from the built program.
for stream in stdout stderr; do
  if ! cmp -s "$prefix/$stream" "$source_dir/tests/expected/default.$stream"; then
    echo "installed scorby's $stream differs from tests/expected/default.$stream:"
    cmp "$prefix/$stream" "$source_dir/tests/expected/default.$stream" || true
    exit 1
  fi
done
# The sample league: its standings and the three teams' reports.
status=0
(cd "$source_dir/examples" && "$prefix/usr/bin/scorby-league" -l league '*.box') \
  >"$prefix/league" 2>"$prefix/stderr" || status=$?
if ((status != 0)); then
  echo "installed scorby-league exited with status $status; its standard error:"
  cat "$prefix/stderr"
  exit 1
fi
if [[ $(head -n 1 "$prefix/league") != Standings || $(grep -c $'^\fTeam ' "$prefix/league") != 3 ]]; then
  echo "installed scorby-league did not print the standings and three teams:"
  cat "$prefix/league"
  exit 1
fi
echo "installed scorby and scorby-league ran on $(cd "$source_dir/examples" && ls -- *.box | wc -l) box files"

# The sample season checks clean.
status=0
(cd "$source_dir/examples" && "$prefix/usr/bin/scorby-check" '*.box') \
  >"$prefix/check" 2>&1 || status=$?
if ((status != 0)); then
  echo "installed scorby-check exited with status $status:"
  cat "$prefix/check"
  exit 1
fi
echo "installed scorby-check: $(tail -n 1 "$prefix/check")"
