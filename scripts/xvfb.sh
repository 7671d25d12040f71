# Sourced by the scripts that need an X server: start_xvfb WIDTHxHEIGHT starts an Xvfb of its own
# on a free display, waits until it takes clients, and sets $display and $xvfb (its process id).
# The caller kills $xvfb when it ends.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    # Xvfb picks a free display and writes its number there once it accepts clients. Without -noreset
    # it resets each time its last client leaves, and drops a client that connects meanwhile: the
    # accessibility bus's helpers come and go just as the program starts.
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        kill -0 "$xvfb" 2>/dev/null || break   # it gave up, on a bad screen or no free display
        sleep 0.05
    done
    display=:$(head -n 1 "$display_file")
    rm -f "$display_file"
    [ "$display" != : ] || { echo "Xvfb did not start" >&2; return 1; }
}
