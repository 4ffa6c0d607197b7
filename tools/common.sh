# Shared by ./play, ./test and ./bench: install missing Debian packages, configure and build.
# Sourced, not run.

BS_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libgl-dev libglew-dev libegl-dev
  libimgui-dev fonts-dejavu-core libglm-dev libbullet-dev librecast-dev
  nlohmann-json3-dev libsqlite3-dev libstb-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
)
# Only ./test needs these: the format check of changed lines, and clang with its runtime
# for the libFuzzer build of the fuzz targets.
BS_TEST_PACKAGES=(clang-format clang libclang-rt-14-dev)

# bs_install_missing [EXTRA_PACKAGES...]
bs_install_missing() {
  local missing=()
  local package
  for package in "${BS_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: packages missing (${missing[*]}) and not root; install them with apt-get" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null; then
    "${sudo[@]}" apt-get update -q >/dev/null
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# bs_build BUILD_FOLDER TARGET CMAKE_OPTIONS...: configures BUILD_FOLDER and builds TARGET
# ("all" for everything).
bs_build() {
  local folder=$1
  local target=$2
  shift 2
  cmake -S . -B "$folder" "$@" >/dev/null
  cmake --build "$folder" -j "$(nproc)" --target "$target"
}
