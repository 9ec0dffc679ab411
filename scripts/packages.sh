# Sourced by the scripts in this folder: install_missing PACKAGE... installs, through apt, those of
# the Debian packages that are not installed yet, as root directly or otherwise through sudo.

# What every build of the tree and its tests need: fontconfig's headers, since the window reads
# the font configuration on a thread of its own while it starts; the JDK and the SQLite JDBC
# driver for the Java suite; rsvg-convert, the desktop-file and AppStream validators for the
# install; Xvfb, xdotool, xprop and xsel for the tests on a real X server; the sqlite3 shell that
# makes the command line's test databases; checkstyle, which reads the Java that project writes.
build_packages=(cmake g++ make qt6-base-dev libjpeg-dev libfontconfig-dev libgtest-dev
  libbenchmark-dev fonts-dejavu-core libsqlite3-dev openjdk-17-jdk-headless
  libxerial-sqlite-jdbc-java librsvg2-bin desktop-file-utils appstream xvfb xdotool x11-utils xsel
  sqlite3 checkstyle)

# Node.js and npm, for the upgrade tests that run the steps on the sql.js releases of the SQLite
# versions Android ships; scripts/setup test installs them where npm is missing (a Node.js from
# elsewhere that brings its own npm is used as it is).
node_packages=(nodejs npm)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local package missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing the missing Debian packages: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}
