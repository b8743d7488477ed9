#!/bin/sh
# The installed manual page names the folders of the prefix it was installed under: /usr as
# the Debian package installs it, and any other prefix of cmake --install.
#   manual_page_test.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "manual_page_test: $*" >&2; exit 1; }

for prefix in /usr /opt/orvanta-test; do
  dest=$work/dest$(echo "$prefix" | tr / _)
  DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install --prefix $prefix failed"; }
  gzip -dc "$dest$prefix/share/man/man6/orvanta.6.gz" >"$work/page"
  for path in "$prefix/share/orvanta/Mirelda.ini" "$prefix/libexec/orvanta/Sonello"; do
    grep -qF "$path" "$work/page" || fail "the page installed under $prefix does not name $path"
    [ -e "$dest$path" ] || fail "the page names $path, which the install did not lay out"
  done
  if grep -E '/usr/local|@[A-Z_]+@' "$work/page"; then
    fail "the page installed under $prefix names another prefix or an unset variable"
  fi
done
echo "ok: the manual page names the folders of /usr and of /opt/orvanta-test as installed"
