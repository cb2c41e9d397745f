#!/usr/bin/env bash
# Fails when a GoogleTest source uses QtTest's checks. Inside a GoogleTest body QVERIFY,
# QCOMPARE, QTRY_VERIFY and their kin return from the function on a false condition
# without failing the test, so a broken behaviour would pass silently; waits go through
# waitUntil (tests/gui/gui_test_support.h) and a GoogleTest assertion instead.
# usage: check_test_assertions.sh [PATH...]   Directories are searched for .cpp and .h files
#        that include <gtest/gtest.h>; files named directly are checked as they are.
#        Default: the project's tests/. Exit status: 0 clean, 1 QtTest checks found.
#        check_test_assertions.sh --self-test   shows that the check catches one.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# QVERIFY, QVERIFY2, QVERIFY_THROWS_EXCEPTION, QCOMPARE, QCOMPARE_EQ, every QTRY_..., QFAIL,
# QSKIP and QEXPECT_FAIL, when called; text after // is not code and is left out.
pattern='\bQ(VERIFY|COMPARE|TRY|FAIL|SKIP|EXPECT_FAIL)[A-Z0-9_]*[[:space:]]*\('

if [[ ${1:-} == --self-test ]]; then
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    printf '%s\n' '#include <gtest/gtest.h>' '// QVERIFY(x) in a comment is fine' \
        'TEST(A, B) { EXPECT_TRUE(true); }' >"$dir/clean_test.cpp"
    bash "$here/check_test_assertions.sh" "$dir" >/dev/null ||
        { echo "self-test: a clean file was reported"; exit 1; }
    printf '%s\n' '#include <gtest/gtest.h>' 'TEST(A, B)' '{' '    QTRY_COMPARE (1, 1);' '}' \
        >"$dir/bad_test.cpp"
    status=0
    output=$(bash "$here/check_test_assertions.sh" "$dir") || status=$?
    if ((status != 1)) || [[ $output != *"bad_test.cpp:4:"* ]]; then
        echo "self-test: QTRY_COMPARE in bad_test.cpp was not reported (status $status):"
        echo "$output"
        exit 1
    fi
    echo "self-test: the check reports QtTest checks and passes clean files"
    exit 0
fi

(($# > 0)) || set -- "$(dirname "$here")/tests"

files=()
for path in "$@"; do
    if [[ -d $path ]]; then
        mapfile -t -O "${#files[@]}" files < <(find "$path" -type f \( -name '*.cpp' -o -name '*.h' \) \
            -exec grep -l '#include[[:space:]]*<gtest/gtest\.h>' {} + | sort)
    else
        files+=("$path")
    fi
done

found=0
for file in "${files[@]}"; do
    if hits=$(sed 's://.*$::' "$file" | grep -nE "$pattern"); then
        found=1
        while IFS= read -r hit; do
            echo "$file:$hit"
        done <<<"$hits"
    fi
done

if ((found)); then
    echo "test_assertions: QtTest checks in GoogleTest sources never fail a test there;" \
        "use GoogleTest's assertions (and waitUntil for waits)"
    exit 1
fi
echo "test_assertions: ${#files[@]} GoogleTest sources use GoogleTest's assertions only"
