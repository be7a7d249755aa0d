# Sourced by the benchmark scripts. best_ms COMMAND...: the best of $runs runs of a whole
# command, in milliseconds, its output discarded.
best_ms() {
    local best=""
    for ((i = 0; i < runs; i++)); do
        local start end ms
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        if [ -z "$best" ] || ((ms < best)); then best=$ms; fi
    done
    echo "$best"
}
