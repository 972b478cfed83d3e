#!/bin/sh
# Starts Velmora from the user's data folder. The program reads its game data from, and
# saves the characters file to, the folder it starts in; an installed program cannot use
# its system folder for that, so each user gets a folder of their own. The installed sample
# data is linked in file by file: files the user put there themselves always win and are
# never touched.
set -eu

here=$(dirname "$(readlink -f "$0")")
program="$here/../libexec/velmora/velmora"
shared=$(readlink -f "$here/../share/velmora/data")
data="${XDG_DATA_HOME:-${HOME:?HOME is not set}/.local/share}/velmora"

# Links $1 (an installed file) as $2 unless the user has a file of their own there.
link_in() {
  if [ -L "$2" ]; then
    # Our own link from an earlier start: point it at the installed file again.
    case "$(readlink "$2")" in "$shared"/*) ln -sfn "$1" "$2" ;; esac
  elif [ ! -e "$2" ]; then
    ln -s "$1" "$2"
  fi
}

mkdir -p "$data"
if [ -d "$shared" ]; then
  for entry in "$shared"/*; do
    name=${entry##*/}
    if [ -d "$entry" ]; then
      # Our own link to a whole folder (or a dangling one) becomes a folder of links;
      # a folder or a link of the user's own is used as it is.
      if [ -L "$data/$name" ]; then
        case "$(readlink "$data/$name")" in "$shared"/*) rm -f "$data/$name" ;; esac
      fi
      mkdir -p "$data/$name"
      for file in "$entry"/*; do
        [ -e "$file" ] && link_in "$file" "$data/$name/${file##*/}"
      done
    else
      link_in "$entry" "$data/$name"
    fi
  done
fi

cd "$data"
exec "$program" "$@"
