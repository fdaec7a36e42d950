# Helpers shared by the scripts: where the tree is, running as root, and installing what is missing.
# Sourced, never run.

ZENT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZENT_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/zentnetsdk
ZENT_JOBS=$(nproc 2>/dev/null || echo 2)

zent_say() { printf '== %s\n' "$*"; }
zent_die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Runs a command as root: directly when we are root, through sudo otherwise.
zent_as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        zent_die "'$*' needs root and there is no sudo"
    fi
}

zent_apt_updated=
zent_apt_update() {
    [[ -n $zent_apt_updated ]] && return 0
    zent_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    zent_apt_updated=1
}

# zent_need CHECK:PACKAGE ... installs every PACKAGE whose CHECK fails. A CHECK that starts with a
# slash is a file that must exist, "dpkg" means the package itself must be installed, and anything
# else is a command that must be on the PATH.
zent_need() {
    local pair check missing=()
    for pair in "$@"; do
        check=${pair%%:*}
        if [[ $check == /* ]]; then
            [[ -e $check ]] && continue
        elif [[ $check == dpkg ]]; then
            dpkg-query -W -f='${Status}' "${pair#*:}" 2>/dev/null | grep -q 'ok installed' && continue
        else
            command -v "$check" >/dev/null && continue
        fi
        missing+=("${pair#*:}")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
        zent_as_root dpkg --add-architecture i386
        zent_apt_updated=
    fi
    zent_say "installing ${missing[*]}"
    zent_apt_update
    zent_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What every build of the tree needs.
zent_need_build_tools() {
    zent_need cmake:cmake ninja:ninja-build ccache:ccache g++:g++ pkg-config:pkg-config \
        /usr/include/gtest/gtest.h:libgtest-dev /usr/include/gmock/gmock.h:libgmock-dev \
        /usr/include/benchmark/benchmark.h:libbenchmark-dev /usr/include/tinyxml.h:libtinyxml-dev \
        /usr/include/openssl/ssl.h:libssl-dev \
        dpkg:libspandsp-dev dpkg:libavcodec-dev ffmpeg:ffmpeg ffprobe:ffmpeg dpkg:locales-all \
        /usr/include/gstreamer-1.0/gst/rtsp-server/rtsp-server.h:libgstrtspserver-1.0-dev \
        dpkg:gstreamer1.0-plugins-base dpkg:gstreamer1.0-plugins-good socat:socat
}
