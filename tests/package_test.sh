#!/usr/bin/env bash
# Makes the Debian package of this build, as the release build's `package`
# target does, into a scratch folder, and checks it as a user's machine
# would meet it: its control fields, its files, the programs unpacked from
# it running on the sample season exactly as the build's own, the version
# that each place says, and lintian.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail

build_dir=$(realpath "$1")
source_dir=$(realpath "$2")
version=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/scorby-package-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

if ! cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack failed"
fi
deb=$work/out/scorby_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no package $(basename "$deb"); made: $(ls "$work/out")"

# The control fields: the dependencies are dpkg-shlibdeps', of the C and
# C++ runtimes.
dpkg-deb --info "$deb" >"$work/fields"
for field in "Package: scorby" "Version: $version" "Architecture: $(dpkg --print-architecture)" \
             "Maintainer: scorby developers <maintainers@scorby.example.org>" \
             "Section: utils" "Priority: optional" \
             "Description: batting and pitching figures from baseball box scores"; do
  grep -qxF " $field" "$work/fields" || fail "no field '$field' in: $(cat "$work/fields")"
done
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6; do
  [[ $depends =~ (^|, )"$library"\ \(\>=\ [0-9.]+\) ]] || fail "Depends names no $library: $depends"
done
[[ $(dpkg-deb --field "$deb" Description | wc -l) -gt 2 ]] || fail "no paragraph under the summary"

# The files, owned by root, the programs executable, the pages compressed.
dpkg-deb --contents "$deb" >"$work/contents"
while read -r mode path; do
  grep -qE "^$mode root/root +[0-9]+ [0-9-]+ [0-9:]+ \./$path\$" "$work/contents" ||
    fail "not in the package as $mode root/root: $path"
done <<'EOF'
-rwxr-xr-x usr/bin/scorby
-rwxr-xr-x usr/bin/scorby-league
-rwxr-xr-x usr/bin/scorby-check
-rw-r--r-- usr/share/man/man1/scorby\.1\.gz
-rw-r--r-- usr/share/man/man1/scorby-league\.1\.gz
-rw-r--r-- usr/share/man/man1/scorby-check\.1\.gz
-rw-r--r-- usr/share/doc/scorby/README\.md
-rw-r--r-- usr/share/doc/scorby/copyright
-rw-r--r-- usr/share/doc/scorby/changelog\.gz
-rw-r--r-- usr/share/doc/scorby/examples/league
EOF
if grep -E '\.1$| \./usr/local/' "$work/contents"; then fail "an uncompressed page, or /usr/local"; fi

# Unpacked without root: the same files as the source tree has, the pages
# filled in with the version, and the programs as the build's.
dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
diff -r "$source_dir/examples" "$usr/share/doc/scorby/examples" || fail "examples differ"
cmp -s "$source_dir/README.md" "$usr/share/doc/scorby/README.md" || fail "README.md differs"
for page in scorby scorby-league scorby-check; do
  zcat "$usr/share/man/man1/$page.1.gz" | cmp -s - "$build_dir/man/$page.1" ||
    fail "$page.1.gz is not the build's page"
  # sed reads to the end: head would close the pipe on zcat, whose SIGPIPE
  # fails the pipeline whenever zcat had more to write.
  footer=$(zcat "$usr/share/man/man1/$page.1.gz" | sed -n 1p)
  [[ $footer == *"\"scorby $version\""* ]] || fail "$page.1's footer names no version $version: $footer"
done
grep -qF "Copyright: $(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")" \
  "$usr/share/doc/scorby/copyright" || fail "the copyright file's holder is not LICENSE's"

# Each run: its words after the program's name, in the sample season.
runs=(
  "scorby *.box"
  "scorby -a *.box"
  "scorby-league -l league *.box"
  "scorby-league -l league -m moves -c *.box"
  "scorby-check -l league -m moves *.box"
  "scorby-league --version"
  "scorby-check --help"
)
for run in "${runs[@]}"; do
  read -r program words <<<"$run"
  set -f  # the pattern goes to the program as a word, for it to expand
  # shellcheck disable=SC2086
  for side in packaged built; do
    if [[ $side == packaged ]]; then binary=$usr/bin/$program; else binary=$build_dir/$program; fi
    status=0
    (cd "$source_dir/examples" && "$binary" $words) >"$work/$side.out" 2>"$work/$side.err" ||
      status=$?
    echo "$status" >"$work/$side.status"
  done
  set +f
  for part in out err status; do
    cmp -s "$work/packaged.$part" "$work/built.$part" ||
      fail "'$run': the packaged program's $part differs from the build's"
  done
done
[[ $("$usr/bin/scorby-league" --version) == "scorby-league $version" ]] ||
  fail "the packaged scorby-league names another version"

# lintian: no error and no warning, but that the maintainer's address is no
# real one (scorby.example.org).
# Its exit status is 2 for an error in the package, 1 when it failed itself.
status=0
# Its scratch files (mldbm-elf-*) go to the scratch folder, not $TMPDIR.
TMPDIR=$work lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || status=$?
if ((status != 0 && status != 2)); then
  cat "$work/lintian"
  fail "lintian could not check the package (exit status $status)"
fi
if grep -E '^[EW]: ' "$work/lintian" |
   grep -vE ': (bogus-mail-host|maintainer-address-[a-z-]+|mail-address-[a-z-]+)( |$)' \
   >"$work/findings"; then
  cat "$work/findings"
  fail "lintian has findings the package must mend"
fi
echo "scorby_${version} packaged: $(grep -c . "$work/contents") entries, lintian clean"
