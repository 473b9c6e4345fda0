# Shared by the shell tests of the lockwise binary: source this file, which
# makes the temporary folder $dir (removed on exit), and set $bin (and $src
# for `content`).

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# run <expected exit code> <pattern in the output, or ""> args...
run() {
  want=$1 pattern=$2
  shift 2
  timeout 60 "$bin" "$@" >"$dir/output" 2>&1
  rc=$?
  [ "$rc" -eq "$want" ] || fail "lockwise $* exited $rc, not $want: $(cat "$dir/output")"
  [ -z "$pattern" ] || grep -q -- "$pattern" "$dir/output" ||
    fail "lockwise $*: the output lacks \"$pattern\": $(cat "$dir/output")"
}

# content <name> <overlay folder, or "">: the shipped content with it laid
# over, in $dir/<name>.
content() {
  cp -R "$src/Resources" "$dir/$1"
  [ -z "$2" ] || cp -R "$2/." "$dir/$1/"
}
