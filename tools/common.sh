# What ./play and ./check share: installing the missing packages, and building.

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
  local package missing=()
  for package in $(awk -v groups=" $* " '/^#/ { next } /^\[/ { wanted = index(groups, " " substr($0, 2, length - 2) " "); next } wanted' packages.txt); do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  local as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  if ! command -v apt-get >/dev/null || ! command -v "${as_root[0]:-true}" >/dev/null; then
    echo "Missing: ${missing[*]}" >&2
    echo "Cannot install them: this needs Debian's apt-get, as root or through sudo." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER NAME=VALUE...: runs CMake, unless the folder already has those settings.
configure() {
  local folder=$1 setting current=true output
  shift
  for setting; do
    grep -qsx "${setting%%=*}:[A-Z]*=${setting#*=}" "$folder/CMakeCache.txt" || current=false
  done
  if $current && [ -f "$folder/build.ninja" ]; then return 0; fi
  echo "Configuring $folder"
  output=$(cmake -S . -B "$folder" -G Ninja "${@/#/-D}" 2>&1) || { echo "$output" >&2; exit 1; }
}

# One job a core, but no more than the memory holds; PELMAR_JOBS sets the number outright.
job_count() {
  if [ -n "${PELMAR_JOBS:-}" ]; then echo "$PELMAR_JOBS"; return; fi
  awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1000000); print fit < 1 ? 1 : fit < cores ? fit : cores }' /proc/meminfo
}

# build FOLDER [TARGET...]
build() {
  local folder=$1
  shift
  ninja -C "$folder" -j "$(job_count)" "$@"
}
