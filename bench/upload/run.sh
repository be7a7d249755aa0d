#!/usr/bin/env bash
# Uploading a generated site of 500 files (2 MB in all) to a local FTP server: the program's
# upload beside curl sending the same files one by one over one connection, in one run.
# Prints the median of each and their ratio (goal: at most 1.2).
#
#   bench/upload/run.sh [BUILD_DIR]   (default: build-bench; needs the UploadBench target)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build-bench}"
bench="$build/bench/UploadBench"
rounds=5
[ -x "$bench" ] || { echo "build the UploadBench target in $build first" >&2; exit 1; }

work="$(mktemp -d)"
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The site: index.html at the top, pages, and three folders of pictures and scripts.
site="$work/site"
mkdir -p "$site/images" "$site/res" "$site/images/thumbs"
/usr/bin/python3 - "$site" <<'PY'
import os, random, sys
site = sys.argv[1]
random.seed(7)
folders = ["", "images", "images/thumbs", "res"]
total = 2 * 1024 * 1024
for i in range(500):
    folder = folders[i % len(folders)]
    name = "index.html" if i == 0 else "file%03d.%s" % (i, "html" if folder == "" else "jpg" if "images" in folder else "js")
    size = total // 500
    with open(os.path.join(site, folder, name), "wb") as f:
        f.write(random.randbytes(size))
PY

home="$work/home"
mkdir -p "$home"
user=bench
password="bench-$RANDOM$RANDOM"
printf '%s\t%s\t%s\n' "$user" "$password" "$home" |
    /usr/bin/python3 "$root/tests/publish/ftp_server.py" --port 0 >"$work/port" &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
port="$(awk '{print $2}' "$work/port")"

# curl reads the account from a netrc file and the transfers from a config file: nothing
# secret on a command line. One process, so one connection for all the files.
printf 'machine 127.0.0.1 login %s password %s\n' "$user" "$password" >"$work/netrc"
chmod 600 "$work/netrc"
(
    cd "$site"
    find . -type f | sed 's|^\./||' | sort | while read -r file; do
        printf 'upload-file = "%s"\nurl = "ftp://127.0.0.1:%s/curl/%s"\n' "$site/$file" "$port" "$file"
    done
) >"$work/curl.conf"

ours=()
theirs=()
for round in $(seq "$rounds"); do
    rm -rf "$home/ours" "$home/curl"
    mkdir -p "$home/ours"
    ours+=("$(printf '%s\n' "$password" | "$bench" "$site" "127.0.0.1:$port" "$user" ours 2>/dev/null)")
    start=$(date +%s.%N)
    curl -sS --netrc-file "$work/netrc" --ftp-create-dirs -K "$work/curl.conf" ||
        { echo "round $round: curl failed" >&2; exit 1; }
    end=$(date +%s.%N)
    theirs+=("$(echo "$end - $start" | bc -l)")
    for copy in ours curl; do
        cmp -s <(cd "$site" && find . -type f -exec md5sum {} + | sort) \
            <(cd "$home/$copy" && find . -type f -exec md5sum {} + | sort) ||
            { echo "round $round: the site uploaded by $copy differs from the original" >&2; exit 1; }
    done
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
m_ours="$(median "${ours[@]}")"
m_curl="$(median "${theirs[@]}")"
echo "files: 500, bytes: $(du -sb "$site" | awk '{print $1}'), rounds: $rounds"
echo "pagestead upload: median ${m_ours} s  (${ours[*]})"
echo "curl, one by one: median ${m_curl} s  (${theirs[*]})"
echo "ratio: $(echo "$m_ours / $m_curl" | bc -l | xargs printf '%.2f') (goal: at most 1.2)"
