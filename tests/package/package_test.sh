#!/usr/bin/env bash
# The Debian package, made by CPack from this build and tried without installing it: its name
# and control fields (the version of project(), section sound, a maintainer, the homepage, a
# summary and a long description, the dependencies read off the binaries); exactly the files it
# should hold, all under /usr; the icon at every size of the icon theme; a machine-readable
# copyright file, a compressed changelog for this version, a valid desktop entry and AppStream
# metadata; lintian with no error and no warning but those accepted beside the packaging code.
# Then the unpacked tree runs from where it lies: it shows its own pictures and opens a web
# window through its own plug-in.
# usage: package_test.sh OSTRIK-EXECUTABLE BUILD-DIR VERSION [ACCEPTED-LINTIAN-TAG...]
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

build=${2:?usage: $0 OSTRIK-EXECUTABLE BUILD-DIR VERSION [ACCEPTED-LINTIAN-TAG...]}
version=${3:?usage: $0 OSTRIK-EXECUTABLE BUILD-DIR VERSION [ACCEPTED-LINTIAN-TAG...]}
accepted=("${@:4}")
for tool in cpack dpkg-deb dpkg-shlibdeps lintian readelf desktop-file-validate appstreamcli; do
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

# --- lintian: no error, no warning but those accepted
status=0
lintian "$deb" >"$E2E_ARTIFACTS/$E2E_NAME.lintian.txt" 2>&1 || status=$?
((status <= 1)) || e2e_fail "lintian failed (status $status): $(tail -n 3 "$E2E_ARTIFACTS/$E2E_NAME.lintian.txt")"
while read -r level _ tag _; do
    [[ $level == W: && " ${accepted[*]} " == *" $tag "* ]] ||
        e2e_fail "lintian: $(grep -E "^$level [^ ]+ $tag" "$E2E_ARTIFACTS/$E2E_NAME.lintian.txt" | head -n 1)"
done < <(grep -E '^[EW]: ' "$E2E_ARTIFACTS/$E2E_NAME.lintian.txt")
e2e_log "lintian: no error$( ((${#accepted[@]})) && echo ", no warnings but ${accepted[*]}" || echo " and no warning")"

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
e2e_log "passed"
