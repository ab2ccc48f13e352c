# common: what the set-up scripts share, sourced by them: their stage lines, Debian packages,
# and the libraries' Debian source tarballs, fetched and checked. Each script's lines start
# with its own name ("setup: ...", "web: ...").

cache=${XDG_CACHE_HOME:-$HOME/.cache}/vellmoran

say() { printf '%s: %s\n' "$(basename "$0" .sh)" "$*"; }
die() { printf '%s: %s\n' "$(basename "$0" .sh)" "$*" >&2; exit 1; }

# stage <what> <command...>: runs the command between a line saying what it does and one
# saying how long it took.
stage() {
    local what=$1 start=$SECONDS; shift
    say "$what ..."
    "$@"
    say "$what: done in $((SECONDS - start)) s"
}

# install_packages [apt option...] <package...>: installs those missing.
install_packages() {
    local options=() missing=()
    while [[ ${1:-} == -* ]]; do options+=("$1"); shift; done
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    say "installing ${missing[*]}"
    local sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${options[@]}" "${missing[@]}"
}

# The mirror the machine already uses for Debian itself (not its security archive).
debian_mirror() {
    local uri
    uri=$(awk '
        /^[[:space:]]*$/ { if (types ~ /deb/ && uris != "" && uris !~ /security/) { print uris; exit } types = uris = ""; next }
        /^Types:/ { types = $0 }
        /^URIs:/  { uris = $2 }
        END { if (types ~ /deb/ && uris != "" && uris !~ /security/) print uris }
    ' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
    [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $2 !~ /security/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
    [ -n "$uri" ] || die "no Debian mirror found in the machine's apt sources"
    printf '%s\n' "$uri"
}

# apt-get with its own sources, lists and cache under $cache/apt.
private_apt() {
    local d=$cache/apt
    apt-get -o Dir::Etc::SourceList="$d/sources.list" -o Dir::Etc::SourceParts=/dev/null \
            -o Dir::State::Lists="$d/lists" -o Dir::Cache="$d/cache" \
            -o Dir::State::Status="$d/status" -o APT::Sandbox::User=root \
            -o Debug::NoLocking=1 "$@"
}

prepare_private_apt() {
    local d=$cache/apt mirror
    mirror=$(debian_mirror)
    mkdir -p "$d/lists/partial" "$d/cache/archives/partial"
    : > "$d/status"
    printf 'deb-src %s unstable main\ndeb-src %s trixie main\n' "$mirror" "$mirror" > "$d/sources.list"
    private_apt update -qq >/dev/null || die "could not read the package lists of unstable and trixie"
}

# fetch <source package>/<suite> <orig tarball> <sha256>: a tarball already in the cache is
# only checked.
fetch() {
    local src=$1 orig=$2 sum=$3 dir=$cache/sources
    mkdir -p "$dir"
    if [ ! -f "$dir/$orig" ]; then
        [ -f "$cache/apt/sources.list" ] || prepare_private_apt
        # Single files of the archive (a .dsc, a Debian diff) sometimes answer 404 while the
        # orig tarball comes through; the tarball is all this build uses.
        (cd "$dir" && private_apt source --download-only -qq "$src" >/dev/null 2>&1) || true
    fi
    [ -f "$dir/$orig" ] || die "could not download $orig (source package ${src%/*})"
    echo "$sum  $dir/$orig" | sha256sum --check --status || die "checksum mismatch for $orig"
}

# The Debian source tarballs of raylib 6.0, GLFW 3.4 and yyjson 0.10, into $cache/sources.
download_libraries() {
    fetch glfw3/trixie glfw3_3.4.orig.tar.gz c038d34200234d071fae9345bc455e4a8f2f544ab60150765d7704e08f3dac01
    fetch raylib/unstable raylib_6.0+ds.orig.tar.gz 48063be6305afd417a7f44fc588b2f266354cb30c0073ba8fb503d5a0429688e
    fetch yyjson/trixie yyjson_0.10.0+ds.orig.tar.xz ae6fde69a193e10afab426ef13f113d6903446405f9db9ee98bfb572bd6c961a
}

# unpack_libraries <dir>: those tarballs, downloaded when missing, unpacked into dir as
# glfw-3.4, raylib-6.0+ds and yyjson.
unpack_libraries() {
    local dir=$1
    stage "downloading their Debian source packages" download_libraries
    tar -xf "$cache/sources/glfw3_3.4.orig.tar.gz" -C "$dir"
    tar -xf "$cache/sources/raylib_6.0+ds.orig.tar.gz" -C "$dir"
    mkdir "$dir/yyjson" && tar -xf "$cache/sources/yyjson_0.10.0+ds.orig.tar.xz" -C "$dir/yyjson" --strip-components=1
}
