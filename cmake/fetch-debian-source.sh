#!/usr/bin/env bash
# Unpacks a Debian source package, with Debian's patches applied, into a folder of the build.
#
#   fetch-debian-source.sh PACKAGE DEST
#
# The package lists come from this machine's own apt sources, turned into source lists in a private
# apt set-up under DEST (its own lists, cache and no locks), so the system's apt state is untouched.
# apt checks the signed release files and every downloaded file's hash as usual. On success the
# unpacked folder is DEST/PACKAGE.
set -euo pipefail
package=$1
dest=$2
apt_dir=$dest/apt

rm -rf "$apt_dir" "$dest/$package" "$dest/$package"-* "$dest/$package"_*
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

# deb822 files: every entry becomes a source entry; one-line files: each "deb" line gains a twin.
for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/${file##*/}"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$file" >"$apt_dir/sources.list.d/${file##*/}"
done
touch "$apt_dir/sources.list"

options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1)
# Downloads to a folder only we can write: keep apt from warning that its sandbox user cannot.
[[ $(id -u) -eq 0 ]] && options+=(-o APT::Sandbox::User=root)

apt-get "${options[@]}" -qq update
(cd "$dest" && apt-get "${options[@]}" -qq source "$package" >/dev/null)
for dir in "$dest/$package"-*/; do
    [[ -d $dir ]] && mv "$dir" "$dest/$package"
done
[[ -d $dest/$package ]] || {
    echo "fetch-debian-source: apt-get source $package left no folder" >&2
    exit 1
}
rm -rf "$apt_dir" "$dest/$package"_*
