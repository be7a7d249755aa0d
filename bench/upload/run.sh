#!/usr/bin/env bash
# Uploading a generated site of 500 files (2 MB in all) to a local FTP server: the program's
# upload beside curl sending the same files one by one over one connection. After one
# uncounted warm-up of each, the two take turns for ROUNDS rounds (the one that goes first
# alternates), each timed the same way from here, its process start included. Prints the
# best and the median of each, and the ratio of the best times (goal: at most 1.2).
#
#   bench/upload/run.sh [BUILD_DIR] [ROUNDS]
#       BUILD_DIR: default build-bench; needs the UploadBench target. ROUNDS: default 5.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build-bench}"
bench="$build/bench/UploadBench"
rounds="${2:-5}"
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "ROUNDS must be a positive number" >&2; exit 1; }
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

# Seconds since the epoch, to the nanosecond.
now() { date +%s.%N; }

# One upload by one side into $home/SIDE, emptied first; prints the seconds it took and
# checks that every file arrived with its bytes.
upload() {
    local side="$1" start end
    rm -rf "${home:?}/$side"
    if [ "$side" = ours ]; then
        mkdir -p "$home/ours"
        start="$(now)"
        printf '%s\n' "$password" | "$bench" "$site" "127.0.0.1:$port" "$user" ours >/dev/null 2>"$work/ours.err" ||
            { echo "our upload failed:" >&2; cat "$work/ours.err" >&2; exit 1; }
        end="$(now)"
    else
        start="$(now)"
        curl -sS --netrc-file "$work/netrc" --ftp-create-dirs -K "$work/curl.conf" ||
            { echo "curl failed" >&2; exit 1; }
        end="$(now)"
    fi
    cmp -s "$work/expected.md5" <(cd "$home/$side" && find . -type f -exec md5sum {} + | sort) ||
        { echo "the site uploaded by $side differs from the original" >&2; exit 1; }
    echo "$end - $start" | bc -l | xargs printf '%.3f\n'
}

(cd "$site" && find . -type f -exec md5sum {} + | sort) >"$work/expected.md5"

upload ours >/dev/null
upload curl >/dev/null
ours=()
theirs=()
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        ours+=("$(upload ours)")
        theirs+=("$(upload curl)")
    else
        theirs+=("$(upload curl)")
        ours+=("$(upload ours)")
    fi
done

best() { printf '%s\n' "$@" | sort -g | head -n1; }
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
echo "files: 500, bytes: $(find "$site" -type f -printf '%s\n' | awk '{n += $1} END {print n}'), rounds: $rounds (after one warm-up each)"
echo "pagestead upload: best $(best "${ours[@]}") s, median $(median "${ours[@]}") s  (${ours[*]})"
echo "curl, one by one: best $(best "${theirs[@]}") s, median $(median "${theirs[@]}") s  (${theirs[*]})"
echo "ratio of the best times: $(echo "$(best "${ours[@]}") / $(best "${theirs[@]}")" | bc -l | xargs printf '%.2f') (goal: at most 1.2)"
