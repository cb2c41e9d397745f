#!/usr/bin/env bash
# The Debian package, made by CPack from this build and tried without installing it: its name
# and control fields (the version of project(), section sound, a maintainer, the homepage, a
# summary and a long description, the dependencies read off the binaries); exactly the files it
# should hold, all under /usr; the icon at every size of the icon theme; a machine-readable
# copyright file, a compressed changelog for this version, a valid desktop entry and AppStream
# metadata; lintian with no error and no warning but those accepted beside the packaging code.
# The binaries are built as Debian builds its packages (resources/debian/buildflags.cmake): stack
# protector, fortified calls, -z relro -z now, control-flow protection; lintian --pedantic has no
# hardening tag. The package is reproducible: every file in it has the time of the changelog's
# newest entry, a second package made later is byte-identical, and the plug-in compiled afresh
# from a copy of the tree in another folder is the package's, byte for byte.
# Then the unpacked tree runs from where it lies: it shows its own pictures and opens a web
# window through its own plug-in.
# usage: package_test.sh OSTRIK-EXECUTABLE SOURCE-DIR BUILD-DIR VERSION [ACCEPTED-LINTIAN-TAG...]
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

usage="usage: $0 OSTRIK-EXECUTABLE SOURCE-DIR BUILD-DIR VERSION [ACCEPTED-LINTIAN-TAG...]"
source_dir=${2:?$usage}
build=${3:?$usage}
version=${4:?$usage}
accepted=("${@:5}")
for tool in cmake cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian readelf tar desktop-file-validate \
    appstreamcli; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (run scripts/setup.sh)"
done

# --- the package as CPack makes it
arch=$(dpkg --print-architecture)
deb=$E2E_WORK/ostrik_${version}_$arch.deb
cpack --config "$build/CPackConfig.cmake" -B "$E2E_WORK" >"$E2E_ARTIFACTS/$E2E_NAME.cpack.log" 2>&1 ||
    e2e_fail "cpack failed:"$'\n'"$(tail -n 20 "$E2E_ARTIFACTS/$E2E_NAME.cpack.log")"
[[ -f $deb ]] || e2e_fail "cpack made no $(basename "$deb"): $(cd "$E2E_WORK" && echo *.deb)"
dpkg-deb --info "$deb" >"$E2E_ARTIFACTS/$E2E_NAME.info.txt"
e2e_log "made $(basename "$deb")"

# expect_field FIELD PATTERN: the control field matches the extended pattern.
expect_field()
{
    local value
    value=$(dpkg-deb --field "$deb" "$1")
    [[ $value =~ $2 ]] || e2e_fail "the field $1 is \"$value\", expected to match $2"
}
expect_field Package '^ostrik$'
expect_field Version "^${version//./\\.}\$"
expect_field Architecture "^$arch\$"
expect_field Section '^sound$'
expect_field Priority '^optional$'
expect_field Maintainer '^[^<]+ <[^@ ]+@[^> ]+>$'
expect_field Homepage '^https://'
# A summary, then a long description of several lines.
expect_field Description $'^[^\n]+\n [^\n]+\n [^\n]+'
e2e_log "control fields as expected"

root=$E2E_WORK/root
dpkg-deb -x "$deb" "$root"
plugin_dir=$(cd "$root" && find usr/lib -name 'libostrik_webview.so' -printf '%h\n')
[[ -n $plugin_dir ]] || e2e_fail "the package holds no web view plug-in"

# Every library the binaries name is in a package the dependencies name.
depends=$(dpkg-deb --field "$deb" Depends)
for binary in usr/bin/ostrik "$plugin_dir/libostrik_webview.so"; do
    while read -r library; do
        path=$(ldd "$root/$binary" | awk -v l="$library" '$1 == l && $2 == "=>" { print $3 }
            substr($1, length($1) - length(l)) == "/" l { print $1 }')
        [[ -n $path ]] || e2e_fail "$binary needs $library, which is not found"
        owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null) ||
            e2e_fail "no package holds $path, which $binary needs"
        owner=${owner%%:*}
        [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] ||
            e2e_fail "$binary needs $library of $owner, which Depends does not name: $depends"
    done < <(readelf -d "$root/$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done
e2e_log "Depends names the package of every library the binaries need: $depends"

# --- hardened as Debian builds: stack protector, fortified calls, relocations read-only and bound
# at start, control-flow protection
for binary in usr/bin/ostrik "$plugin_dir/libostrik_webview.so"; do
    imports=$(readelf --dyn-syms --wide "$root/$binary" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
    grep -qx '__stack_chk_fail' <<<"$imports" || e2e_fail "$binary has no stack protector (no __stack_chk_fail)"
    readelf --dynamic "$root/$binary" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).* NOW' ||
        e2e_fail "$binary is not bound at start (no BIND_NOW): not linked with -z now"
    readelf --program-headers --wide "$root/$binary" | grep -q 'GNU_RELRO' ||
        e2e_fail "$binary has no read-only relocations (no GNU_RELRO): not linked with -z relro"
done
# The program calls functions whose size checks _FORTIFY_SOURCE adds (the plug-in calls none).
fortified=$(readelf --dyn-syms --wide "$root/usr/bin/ostrik" |
    awk '$7 == "UND" && $8 ~ /^__.*_chk@/ && $8 !~ /^__stack_chk_fail@/ { sub(/@.*/, "", $8); print $8 }')
[[ -n $fortified ]] || e2e_fail "usr/bin/ostrik calls no fortified function (no __*_chk): not built with _FORTIFY_SOURCE"
e2e_log "hardened: stack protector, BIND_NOW, GNU_RELRO; fortified calls: ${fortified//$'\n'/ }"
# Every object of the build was compiled with control-flow protection, where the architecture has
# it. (The linked binaries keep the mark only if the C library's start files carry it too, which
# Debian 12's do not.)
case $arch in
    amd64) mark='x86 feature: IBT, SHSTK' ;;
    arm64) mark='AArch64 feature: BTI' ;;
    *) mark='' ;;
esac
if [[ -n $mark ]]; then
    objects=$(find "$build" -name '*.o' ! -path '*/CMakeFiles/[0-9]*')
    [[ -n $objects ]] || e2e_fail "the build holds no object files"
    unmarked=$(while read -r object; do
        readelf --notes "$object" | grep -qF "$mark" || echo "${object#"$build/"}"
    done <<<"$objects")
    [[ -z $unmarked ]] || e2e_fail "objects without control-flow protection ($mark):"$'\n'"$(head -n 5 <<<"$unmarked")"
    e2e_log "control-flow protection ($mark) in every one of the build's $(wc -l <<<"$objects") objects"
fi

# --- what it installs: exactly these files, nothing outside /usr
picture_dir=$root/usr/share/ostrik/resources
expected=(
    /usr/bin/ostrik
    "/$plugin_dir/libostrik_webview.so"
    /usr/share/applications/ostrik.desktop
    /usr/share/metainfo/io.github.telvanor.ostrik.metainfo.xml
    /usr/share/man/man1/ostrik.1.gz
    /usr/share/doc/ostrik/copyright
    /usr/share/doc/ostrik/changelog.gz
)
for picture in "$build"/resources/*.png; do
    expected+=("/usr/share/ostrik/resources/$(basename "$picture")")
done
# The icon at every size of the icon theme, plain and at double resolution.
theme=/usr/share/icons/hicolor/index.theme
[[ -f $theme ]] || e2e_fail "$theme is missing (hicolor-icon-theme; run scripts/setup.sh)"
sizes=$(sed -n 's/^Directories=//p' "$theme" | tr ',' '\n' | sed -n 's|^\([0-9]*x[0-9]*\(@2\)\{0,1\}\)/apps$|\1|p')
[[ -n $sizes ]] || e2e_fail "$theme names no sizes for applications"
for size in $sizes; do
    expected+=("/usr/share/icons/hicolor/$size/apps/ostrik.png")
    read -r w h < <(identify -format '%w %h\n' "$root/usr/share/icons/hicolor/$size/apps/ostrik.png" 2>/dev/null) ||
        e2e_fail "no icon at $size"
    side=${size%%x*}
    [[ $size == *@2 ]] && side=$((side * 2))
    [[ "$w $h" == "$side $side" ]] || e2e_fail "the icon at $size is $w x $h pixels"
done
held=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)
missing=$(comm -23 <(printf '%s\n' "${expected[@]}" | sort) <(echo "$held"))
extra=$(comm -13 <(printf '%s\n' "${expected[@]}" | sort) <(echo "$held"))
[[ -z $missing ]] || e2e_fail "the package lacks:"$'\n'"$missing"
[[ -z $extra ]] || e2e_fail "the package holds more than expected:"$'\n'"$extra"
outside=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -Ev '^\./(usr/)?$|^\./usr/(bin|lib|share)/' |
    grep . || true)
[[ -z $outside ]] || e2e_fail "the package installs outside /usr/bin, /usr/lib, /usr/share:"$'\n'"$outside"
e2e_log "the package holds the ${#expected[@]} files expected, all under /usr"

# --- its documents and entries
head -n 1 "$root/usr/share/doc/ostrik/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    e2e_fail "the copyright file is not in the machine-readable format"
newest=$(zcat "$root/usr/share/doc/ostrik/changelog.gz" | head -n 1)
[[ $newest == "ostrik ($version) "* ]] || e2e_fail "the changelog starts with \"$newest\", not version $version"
zcat "$root/usr/share/man/man1/ostrik.1.gz" | grep -q "^\.SH EXIT STATUS" ||
    e2e_fail "the manual page has no EXIT STATUS section"
desktop-file-validate "$root/usr/share/applications/ostrik.desktop" ||
    e2e_fail "the installed desktop entry is not valid"
grep -qx 'Exec=ostrik' "$root/usr/share/applications/ostrik.desktop" ||
    e2e_fail "the desktop entry does not start /usr/bin/ostrik"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.telvanor.ostrik.metainfo.xml" >/dev/null ||
    e2e_fail "the installed AppStream metadata are not valid"
e2e_log "copyright, changelog, manual page, desktop entry and AppStream metadata as expected"

# --- lintian, pedantic: no error, no warning but those accepted, no hardening tag at any level
status=0
lintian --pedantic --display-info "$deb" >"$E2E_ARTIFACTS/$E2E_NAME.lintian.txt" 2>&1 || status=$?
((status <= 1)) || e2e_fail "lintian failed (status $status): $(tail -n 3 "$E2E_ARTIFACTS/$E2E_NAME.lintian.txt")"
while read -r level _ tag _; do
    [[ $level == W: && " ${accepted[*]} " == *" $tag "* && $tag != hardening-* ]] ||
        e2e_fail "lintian: $(grep -E "^$level [^ ]+ $tag" "$E2E_ARTIFACTS/$E2E_NAME.lintian.txt" | head -n 1)"
done < <(grep -E '^[EW]: |^[A-Z]: [^ ]+ hardening-' "$E2E_ARTIFACTS/$E2E_NAME.lintian.txt")
e2e_log "lintian --pedantic: no hardening tag, no error$( ((${#accepted[@]})) &&
    echo ", no warnings but ${accepted[*]}" || echo " and no warning")"

# --- the unpacked tree runs from where it lies, with its own pictures and plug-in
OSTRIK=$root/usr/bin/ostrik
PICTURES=$picture_dir
[[ ! -e $root/usr/bin/resources ]] || e2e_fail "pictures lie beside the program"
# The engine's sandbox cannot run as root, which the test machines are.
export QTWEBENGINE_DISABLE_SANDBOX=1
e2e_start_ostrik
SHOT=$(e2e_screenshot "$E2E_NAME")
expect_picture "header" FONDO 300 20 140 50 0 0
expect_picture "logo" Principal_60 5 5 40 40 20 7
expect_picture "note table" FondoTAB01 10 30 130 25 22 143

e2e_click 414 86
youtube=$(e2e_wait_window 'Youtube Tutorials' 30)
grep -qF "$root/$plugin_dir/libostrik_webview.so" "/proc/$OSTRIK_PID/maps" ||
    e2e_fail "the web window is open but the package's plug-in is not loaded"
grep -q 'libQt6WebEngine' "/proc/$OSTRIK_PID/maps" || e2e_fail "the web engine is not loaded"
E2E_WID=$youtube e2e_wait_for 30 "the web window was not painted" e2e_painted_at 2 790
E2E_WID=$youtube e2e_screenshot "$E2E_NAME-web" >/dev/null
e2e_click_in "$youtube" 600 770
e2e_wait_gone "$youtube"
e2e_log "the unpacked program shows its pictures and opens a web window through its plug-in"
e2e_quit

# --- reproducible: every file has the time of the changelog's newest entry; a second package
# made later from this build has the same bytes; and the plug-in, compiled afresh from a copy of
# the tree in another folder, is the same file as the package's. (Two whole builds in two folders
# give the same package too, but take minutes of processor time: too long for this test.)
epoch=$(dpkg-parsechangelog -l "$source_dir/resources/debian/changelog" -S Timestamp)
time=$(TZ=UTC date -d "@$epoch" '+%F %T')
other_times=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk -v t="$time" '$4 " " $5 != t' |
    head -n 3)
[[ -z $other_times ]] || e2e_fail "files in the package are not dated $time, the changelog's newest entry:"$'\n'"$other_times"
cpack --config "$build/CPackConfig.cmake" -B "$E2E_WORK/again" >>"$E2E_ARTIFACTS/$E2E_NAME.cpack.log" 2>&1 ||
    e2e_fail "the second cpack failed:"$'\n'"$(tail -n 20 "$E2E_ARTIFACTS/$E2E_NAME.cpack.log")"
if ! cmp -s "$deb" "$E2E_WORK/again/$(basename "$deb")"; then
    cp "$deb" "$E2E_ARTIFACTS/$E2E_NAME.first.deb"
    cp "$E2E_WORK/again/$(basename "$deb")" "$E2E_ARTIFACTS/$E2E_NAME.again.deb"
    e2e_fail "a second package made from the same build differs (both in $E2E_ARTIFACTS)"
fi

relative=${build#"$source_dir"/}
[[ $relative != "$build" ]] || e2e_fail "the build folder $build is not inside the source folder $source_dir"
copy=$E2E_WORK/elsewhere/ostrik
mkdir -p "$copy"
tar -C "$source_dir" --exclude-vcs --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$copy" -xf -
# cached NAME: the value this build was configured with.
cached()
{
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
# Compiled as this build was: through its compiler launcher, if any, with an empty cache of its
# own (so that every file is compiled); where the build's objects name their sources relative to
# the build folder (ccache's base folder), with the copy as the base folder.
rebuild_env=(CCACHE_DIR="$E2E_WORK/ccache" CCACHE_BASEDIR=)
if grep -q 'DW_AT_name .*: \.\./' <(readelf --debug-dump=info "$build/libostrik_webview.so"); then
    rebuild_env=(CCACHE_DIR="$E2E_WORK/ccache" CCACHE_BASEDIR="$copy")
fi
started=$SECONDS
{
    cmake -S "$copy" -B "$copy/$relative" -G "$(cached CMAKE_GENERATOR)" \
        -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$(cached CMAKE_CXX_COMPILER_LAUNCHER)" \
        -DOSTRIK_WERROR="$(cached OSTRIK_WERROR)" -DOSTRIK_DEBIAN_BUILDFLAGS=ON \
        -DOSTRIK_BUILD_TESTS=OFF -DOSTRIK_BUILD_BENCH=OFF &&
        env "${rebuild_env[@]}" cmake --build "$copy/$relative" --target ostrik_webview -j "$(nproc)"
} >"$E2E_ARTIFACTS/$E2E_NAME.rebuild.log" 2>&1 ||
    e2e_fail "the copy of the tree did not build:"$'\n'"$(tail -n 20 "$E2E_ARTIFACTS/$E2E_NAME.rebuild.log")"
"$(cached CMAKE_STRIP)" -o "$E2E_WORK/plugin-again.so" "$copy/$relative/libostrik_webview.so"
cmp -s "$root/$plugin_dir/libostrik_webview.so" "$E2E_WORK/plugin-again.so" ||
    e2e_fail "the plug-in compiled in $copy differs from the package's:"$'\n'"$(
        cmp "$root/$plugin_dir/libostrik_webview.so" "$E2E_WORK/plugin-again.so"
        diff <(readelf --notes "$root/$plugin_dir/libostrik_webview.so") <(readelf --notes "$E2E_WORK/plugin-again.so"))"
e2e_log "reproducible: every file dated $time, a second package the same" \
    "($(sha256sum <"$deb" | cut -c1-16)...), the plug-in built in another folder ($((SECONDS - started)) s) the same"
e2e_log "passed"
