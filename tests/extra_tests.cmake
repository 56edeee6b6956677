# Checks beyond the test binaries: the manual pages, an installed copy, the
# Debian package, and generated seasons of box files.

# groff writes its warnings (-ww: all of them) to standard error; a page that
# renders cleanly writes nothing there.
add_test(NAME man_page_renders
  COMMAND sh -c [=[
    for page in "$@"; do
      status=0
      errors=$(groff -man -Tutf8 -ww -z "$page" 2>&1 >/dev/null) || status=$?
      if [ -n "$errors" ] || [ "$status" -ne 0 ]; then
        printf '%s: %s\n' "$page" "$errors" >&2
        exit 1
      fi
    done
  ]=] sh ${SCORBY_MAN_PAGES})

# Every message that a page's DIAGNOSTICS (or FINDINGS) lists begins its own
# line once rendered; the checker is tried on pages with the faults it finds.
add_test(NAME man_page_messages_stand_apart
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/man_page_messages.py ${SCORBY_MAN_PAGES})
add_test(NAME man_page_messages_check_finds_faults
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/man_page_messages.py --self-test)

add_test(NAME install_and_run
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install_test.sh
          ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
# The script exits 77 when the checkout has no sample season to run on.
set_tests_properties(install_and_run PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK build_install)

# The Debian package of this build, made as the release build makes it:
# its fields and files, its programs unpacked and run, lintian. Needs
# dpkg-dev, file and lintian, which tools/ensure-deps installs.
add_test(NAME debian_package
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_test.sh
          ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_VERSION})
set_tests_properties(debian_package PROPERTIES RESOURCE_LOCK build_install TIMEOUT 300)

# Generated seasons of box files, small and with a large player pool, scan
# without a diagnostic and their reports show what the generator wrote.
add_test(NAME generated_corpus_scans_clean
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_corpus $<TARGET_FILE:scorby>
          $<TARGET_FILE:scorby-check>)

# scorby-league's CSV read back by a strict reader and compared with the
# records and with independently counted figures.
add_test(NAME league_csv_reads_back
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/league_csv_check.py
          $<TARGET_FILE:scorby-league> $<TARGET_FILE:scorby> ${CMAKE_CURRENT_SOURCE_DIR})

# scorby-league -j read back by Python's json module, every value against
# the text and CSV outputs of the same run.
add_test(NAME league_json_reads_back
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/league_json_check.py
          $<TARGET_FILE:scorby-league> ${CMAKE_CURRENT_SOURCE_DIR})

# scorby-league -w's page parsed by a strict HTML5 parser and rendered by
# headless Chromium. Debian's python3 has the parser (python3-html5lib);
# tools/ensure-deps installs it and Chromium.
add_test(NAME league_page_renders
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/league_page_check.py
          $<TARGET_FILE:scorby-league> ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(league_page_renders PROPERTIES TIMEOUT 300)

# The page laid out by headless Chromium through WebDriver at a desktop's and
# a phone's width (Debian's python3-selenium and chromium-driver). TMPDIR is
# a new folder in TMPDIR, which must be empty at the end: the browser leaves
# nothing behind. (Its path stays short: Chromium's sockets live under it.)
if(SCORBY_BROWSER_TEST)
  add_test(NAME league_page_in_a_browser
    COMMAND sh -c [=[
      dir=$(mktemp -d) || exit 1
      TMPDIR="$dir" /usr/bin/python3 "$1/tests/league_browser_check.py" "$2" "$1"
      status=$?
      rmdir "$dir" || { ls -A "$dir" >&2; rm -rf "$dir"; exit 1; }
      exit $status
    ]=] sh ${CMAKE_CURRENT_SOURCE_DIR} $<TARGET_FILE:scorby-league>)
  set_tests_properties(league_page_in_a_browser PROPERTIES TIMEOUT 300)
endif()
