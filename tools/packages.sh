# Debian packages the game needs, and a check that installs them (as root)
# or prints the line that would. Sourced by tools/play and tools/test.

# To build: the compiler, CMake and the libraries.
QUIZ_BUILD_PACKAGES="g++ cmake ninja-build pkg-config nlohmann-json3-dev libicu-dev libvorbis-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core"
# To render the demo pack and the game's sounds from their tune sources.
QUIZ_AUDIO_PACKAGES="abcmidi fluidsynth timgm6mb-soundfont ffmpeg"
# To test: GoogleTest and a virtual display for the check in a real window.
QUIZ_TEST_PACKAGES="googletest libgtest-dev xvfb xauth"

# quiz_require_packages PACKAGE...: installs what is missing when run as
# root, otherwise prints the apt-get line and fails.
quiz_require_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${missing[*]}"
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  else
    echo "These Debian packages are missing. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}
