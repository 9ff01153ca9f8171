#!/usr/bin/env bash
# Installs what is missing, builds and starts the control panel in a working folder of its own.
# The program keeps its settings (Param/), quick memories (mem/), saved results and F1 pictures
# in its working directory and never creates Param/ itself, so the folder and Param/ are made
# here when missing; files already there are left as they are, and the program's start-up then
# writes whichever settings files are missing or incomplete.
# The folder: $KMO8_PANEL_HOME, else $XDG_DATA_HOME/kmo8-panel, else ~/.local/share/kmo8-panel;
# a relative XDG_DATA_HOME is no data folder and counts as unset. Without any of them the
# script stops before it installs, builds or makes anything.
# Every cd ignores CDPATH: an exported one would send it elsewhere and print where it went.
set -euo pipefail
home=${KMO8_PANEL_HOME:-}
if [ -z "$home" ]; then
  data=${XDG_DATA_HOME:-}
  case $data in
    /*) ;;
    *)
      if [ -z "${HOME:-}" ]; then
        echo "run.sh: no working folder: set KMO8_PANEL_HOME to the folder the program works in" >&2
        exit 1
      fi
      data=$HOME/.local/share ;;
  esac
  home=$data/kmo8-panel
fi
repo=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
bash "$repo/scripts/install-deps.sh"
bash "$repo/scripts/build.sh"
mkdir -p -- "$home/Param"
CDPATH= cd -- "$home"
exec "$repo/build/kmo8-panel" "$@"
