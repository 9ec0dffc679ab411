# Sourced by the scripts in this folder: install_missing PACKAGE... installs, through apt, those of
# the Debian packages that are not installed yet, as root directly or otherwise through sudo.

# What the window and the command line need to build: fontconfig's headers, since the window
# reads the font configuration on a thread of its own while it starts; rsvg-convert, which
# renders the icon.
program_packages=(cmake g++ make qt6-base-dev libjpeg-dev libfontconfig-dev fonts-dejavu-core
  libsqlite3-dev librsvg2-bin)

# What the tests and the benchmarks need beside: the JDK and the SQLite JDBC driver for the Java
# suite, and kotlinc for the Kotlin one; the desktop-file and AppStream validators for the
# install; Xvfb, xdotool, xprop and xsel for the tests on a real X server; the sqlite3 shell that
# makes the command line's test databases; dpkg-shlibdeps (dpkg-dev), which finds the Debian
# package's dependencies, lintian, which judges it, readelf (binutils), which tells a stripped
# program; checkstyle, which reads the Java that project writes.
build_packages=("${program_packages[@]}" libgtest-dev libbenchmark-dev openjdk-17-jdk-headless
  libxerial-sqlite-jdbc-java desktop-file-utils appstream xvfb xdotool x11-utils xsel sqlite3
  dpkg-dev lintian binutils checkstyle kotlin)

# Commands that another package than Debian's may give, each as COMMAND:PACKAGE, the Debian
# package installed only where no COMMAND is on the PATH: npm, which fetches ktlint for the
# Kotlin suite and the sql.js releases for the upgrade tests, and node, which runs the upgrade
# steps on those releases' SQLite (a Node.js from elsewhere brings an npm of its own).
command_packages=(npm:npm node:nodejs)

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

install_missing_commands() {
  local pair packages=()
  for pair in "$@"; do
    command -v "${pair%%:*}" >/dev/null || packages+=("${pair#*:}")
  done
  [ ${#packages[@]} -eq 0 ] || install_missing "${packages[@]}"
}
