# Sourced by the scripts in this folder: install_missing PACKAGE... installs, through apt, those of
# the Debian packages that are not installed yet, as root directly or otherwise through sudo.

# What every build of the tree needs.
build_packages=(cmake g++ make qt6-base-dev libjpeg-dev libgtest-dev libbenchmark-dev
  fonts-dejavu-core openjdk-17-jdk-headless libxerial-sqlite-jdbc-java libsqlite3-dev sqlite3)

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
