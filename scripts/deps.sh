#!/usr/bin/env bash
# Installs every system package the program and its tests need; does nothing when all are present.
set -euo pipefail

packages=(
  qt6-base-dev qt6-5compat-dev qt6-svg-dev libqt6sql6-sqlite qt6-tools-dev qt6-l10n-tools
  libgl-dev libzip-dev zlib1g-dev libsodium-dev
  # The SQL query copies the open tables through the SQLite library the Qt driver links.
  libsqlite3-dev
  # The scripts build with clang++ (scripts/build.sh says why), and its sanitizer stages need
  # clang's runtime libraries, which apt would leave out as a mere recommendation; g++ stays for a
  # developer who names it.
  clang libclang-rt-dev
  cmake ninja-build g++ ccache pkg-config xvfb xauth tzdata locales
  # The build links with lld where it is installed, in a fraction of the default linker's time.
  lld
  # A test function that hangs prints every thread's stack through it.
  gdb
  # The screenshot script finds the window and saves the screen.
  xdotool imagemagick
  # Qt's own texts (key names in menus, standard dialogs' buttons) in the interface's languages.
  qt6-translations-l10n
  # Glyphs the default fonts lack: the headers' sort marks, and CJK cell texts.
  fonts-noto-core fonts-noto-cjk
  # The Python terminal's tests run a real interpreter; its read loop needs the full standard
  # library, which python3-minimal lacks.
  python3
  # The xlsx check validates each written part against its schema with xmllint.
  libxml2-utils
  # The print suites read the pages of the PDF files they write with pdfinfo and pdftotext.
  poppler-utils
  # The chart export window writes TIFF and WEBP images through these image plug-ins.
  qt6-image-formats-plugins
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
