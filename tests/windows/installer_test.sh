#!/usr/bin/env bash
# tests/windows/installer_test.sh SETUP_EXE
# The installer under wine: a silent per-user install puts velmora.exe, the shortcut, the
# "Apps & features" entry and the sample data in place; the program started from its shortcut
# works in the data folder and saves the characters there; a reinstall leaves a data folder
# with saved characters alone; the silent uninstall removes the program and keeps the
# characters.
set -euo pipefail
setup=$(readlink -f "$1")
work=$(mktemp -d /tmp/velmora-installer-XXXXXX)
source "$(dirname "$0")/desktop.sh"
start_desktop
user=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
drive=$WINEPREFIX/drive_c
program=$drive/users/$user/AppData/Local/Programs/Velmora
data=$drive/users/$user/Documents/Velmora
fail=0
check() { if ! eval "$1"; then echo "failed: $2" >&2; fail=1; fi; }

wine "$setup" /S
check '[ -f "$program/velmora.exe" ]' "velmora.exe installed"
check '[ -f "$program/uninstall.exe" ]' "the uninstaller installed"
check '[ -f "$data/VM-quests.dat" ] && [ -d "$data/Maps" ]' "the sample data in the data folder"
check 'find "$drive/users/$user" -name Velmora.lnk | grep -q .' "the Start-menu shortcut"
check 'wine reg query "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora" /v DisplayName 2>/dev/null | grep -q Velmora' \
  "the Apps & features entry"

# Started from its shortcut (as the Start menu does) it works in the data folder: a characters
# file of one record and a few stray bytes there is read and saved back as the one record when
# the session ends.
head -c 160 /dev/zero | tr '\0' '\001' >"$data/VM-Chars.dat"
shortcut=$(find "$drive/users/$user" -name Velmora.lnk | head -n1)
(cd "$work" && wine start /wait /unix "$shortcut" 2>"$work/shortcut.txt" || true) &
end_session_when_shown $! 900 || fail=1
check '[ "$(stat -c %s "$data/VM-Chars.dat")" = 150 ]' \
  "the program started from its shortcut saves the characters in the data folder"

# Saved characters and a changed data file survive a reinstall and the uninstall.
echo mine >"$data/VM-quests.dat"
wine "$setup" /S
check '[ "$(cat "$data/VM-quests.dat")" = mine ]' "a reinstall keeps a data folder with saved characters"
# Run in place (_?=, a Windows path) the uninstaller is waited for, and cannot remove itself.
uninstalled=0
wine "$program/uninstall.exe" /S _?="$(winepath -w "$program")" || uninstalled=$?
check '[ "$uninstalled" = 0 ]' "the uninstaller ends with status 0 (it gave $uninstalled)"
rm -f "$program/uninstall.exe"
check '[ ! -e "$program/velmora.exe" ]' "the uninstall removes the program"
check '[ "$(stat -c %s "$data/VM-Chars.dat")" = 150 ]' "the uninstall keeps the characters"
check '! wine reg query "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora" >/dev/null 2>&1' \
  "the Apps & features entry removed"
[ "$fail" = 0 ] &&
  echo "installer: installed, started from its shortcut, reinstalled over saved characters," \
    "uninstalled keeping them"
exit "$fail"
