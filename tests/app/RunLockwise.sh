# Shared by the shell tests of the lockwise binary: set $bin and $dir, then
# source this file.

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
