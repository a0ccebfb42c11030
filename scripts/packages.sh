# The Debian 12 packages that the scripts need, and `require PACKAGE...` to install missing ones.

build_packages=(cmake ninja-build g++)
win32_packages=(g++-mingw-w64-i686-posix qemu-user wine32:i386 wine64)
test_packages=(libgtest-dev googletest)
lint_packages=(clang-format clang-tidy)
bench_packages=(libbenchmark-dev libfftw3-dev libliquid-dev libvolk2-dev)

require() {
  if ! grep -qsx VERSION_CODENAME=bookworm /etc/os-release; then
    echo "This is not Debian 12, so nothing is installed. You need the equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  [[ ${missing[*]} != *:i386* ]] || "${as_root[@]}" dpkg --add-architecture i386
  "${as_root[@]}" apt-get -qq update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -qq install --no-install-recommends "${missing[@]}"
}
