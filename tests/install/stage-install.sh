# Sourced by the install checks: stages the build tree's installation under DESTDIR in a fresh
# temporary folder (the prefix /usr, as the package has it) and removes it when the check ends.
#   stage_install BUILD_TREE   sets $stage (the DESTDIR) and $prefix (the staged /usr)
stage_install() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  stage="$scratch/stage"
  prefix="$stage/usr"
  DESTDIR="$stage" cmake --install "$1" --prefix /usr >"$scratch/install.log" ||
    fail "cmake --install failed: $(cat "$scratch/install.log")"
}

fail() {
  echo "$check: $*" >&2
  exit 1
}
