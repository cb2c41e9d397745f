#!/usr/bin/env bash
# The buttons of the main window open the secondary windows modally over it, with their titles
# and sizes; their "Close" buttons close them; the about box hands over to the donation window;
# links and "View in Browser" reach the browser (a stub that records the address); the web
# engine is mapped only once a web window opens; "Quit" still ends the program with exit status
# 0, and nothing was written to the home, XDG or temporary folders. The web windows' pages cannot
# load: the tests run without a network.
# usage: e2e_windows.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

# The engine's sandbox cannot run as root, which the test machines are.
export QTWEBENGINE_DISABLE_SANDBOX=1
e2e_private_folders
e2e_browser_stub
e2e_start_ostrik

maps_webengine()
{
    grep -q 'libQt6WebEngine' "/proc/$OSTRIK_PID/maps"
}

# expect_geometry WID "X Y W H" WHAT
expect_geometry()
{
    local actual
    actual=$(e2e_geometry "$1")
    [[ $actual == "$2" ]] || e2e_fail "$3 stands at \"$actual\", expected \"$2\""
}

read -r mx my _ _ < <(e2e_geometry "$E2E_WID")
web_geometry="$mx $my 660 800"
maps_webengine && e2e_fail "the web engine is mapped at start-up"

# About, over the centre of the main window; its address opens the maker's site; "Close".
e2e_click 506 86
about=$(e2e_wait_window 'About Ostrik')
expect_geometry "$about" "$((mx + 89)) $((my + 329)) 482 142" "the about box"
e2e_screenshot e2e_windows-about root >/dev/null
e2e_click_in "$about" 260 82
e2e_wait_browser 'http://telvanoraudio.example'
e2e_click_in "$about" 238 119
e2e_wait_gone "$about"
maps_webengine && e2e_fail "the about box mapped the web engine"
e2e_log "About opens over the main window and closes"

# Youtube: exactly over the main window; the web engine is now mapped; "View in Browser"
# closes it and hands its page to the browser.
e2e_click 414 86
youtube=$(e2e_wait_window 'Youtube Tutorials' 30)
expect_geometry "$youtube" "$web_geometry" "the video window"
maps_webengine || e2e_fail "a web window is open but the web engine is not mapped"
e2e_screenshot e2e_windows-youtube >/dev/null
e2e_click_in "$youtube" 488 770
e2e_wait_gone "$youtube"
e2e_wait_browser 'https://video.example/@telvanoraudio/videos'
e2e_expect_browser_environment
e2e_log "Youtube shows its page and hands it to the browser"

# My Site: "Reload" keeps it open: "View in Browser", clicked after it, still reaches the
# window and hands its page to the browser. "Close" closes it.
e2e_click 322 86
site=$(e2e_wait_window 'Web Site' 30)
expect_geometry "$site" "$web_geometry" "the web-site window"
e2e_click_in "$site" 386 770
e2e_click_in "$site" 488 770 || e2e_fail "Reload closed the web-site window"
e2e_wait_browser 'https://telvanoraudio.example'
e2e_wait_gone "$site"
e2e_click 322 86
site=$(e2e_wait_window 'Web Site' 30)
e2e_click_in "$site" 600 770
e2e_wait_gone "$site"
e2e_log "My Site reloads and closes"

# Donate from the main window, then from the about box, which closes on the way.
e2e_click 138 60
donate=$(e2e_wait_window 'Donate' 30)
expect_geometry "$donate" "$web_geometry" "the donation window"
e2e_click_in "$donate" 600 770
e2e_wait_gone "$donate"
e2e_click 506 86
about=$(e2e_wait_window 'About Ostrik')
e2e_click_in "$about" 366 85
donate=$(e2e_wait_window 'Donate' 30)
e2e_wait_gone "$about"
expect_geometry "$donate" "$web_geometry" "the donation window opened from the about box"
e2e_click_in "$donate" 600 770
e2e_wait_gone "$donate"
e2e_log "Donate opens from the main window and from the about box"

# A main window partly off the screen: the about box follows it, unclamped.
xdo windowmove --sync "$E2E_WID" -100 -7
read -r mx my _ _ < <(e2e_geometry "$E2E_WID")
[[ "$mx $my" == "-100 -7" ]] || e2e_fail "the main window did not move: $mx $my"
e2e_click 506 86
about=$(e2e_wait_window 'About Ostrik')
expect_geometry "$about" "-11 322 482 142" "the about box over a main window off the screen"
e2e_click_in "$about" 238 119
e2e_wait_gone "$about"

e2e_quit
e2e_expect_nothing_written
e2e_log "passed"
