#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The virtual machine's first process: runs the window's sessions on the parallel port, under the
# kernel's own driver, as a pupil who is not root, through the faults a classroom meets; then powers off.
#
# Each point the host checks is marked in QEMU's trace by a write of its number to the port's EPP
# address register (0x37b, address 891), which the emulated port ignores and the driver, in the
# plain mode ppdev uses, never writes (it does write the status register, when it loads); the host
# requires the marks 1, 2, 3… in order. The console shows each session's output
# between "session: NAME" and "exit: NAME CODE".
export PATH=/bin HOME=/home/pupil QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime-pupil
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chown pupil "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
echo "guest: $(uname -r)"

marks=0
mark() {
    marks=$((marks + 1))
    printf "\\$(printf %o "$marks")" | dd of=/dev/port bs=1 seek=891 conv=notrunc 2>/dev/null
}

# The pupil's groups come from /etc/group at each login, as after "rouvrir la session".
pupil_in_lp() { sed -i "s/^lp:.*/lp:x:7:$1/" /etc/group; }

load_driver() {
    for module in parport parport_pc ppdev; do
        insmod "/lib/modules/$module.ko" || echo "guest: $module not loaded"
    done
    # As udev sets it on Debian: the printer group may use the port.
    chgrp lp /dev/parport0 && chmod 0660 /dev/parport0
}

# session NAME STEPS...: starts the session driver as the pupil, in the background; a session that
# hangs is ended, so the host sees how far it went.
session() {
    name=$1
    shift
    mark
    echo "session: $name"
    timeout 120 su pupil -c "exec /bin/drive_session --port /dev/parport0 $*" >"/tmp/$name.log" 2>&1 &
    driver=$!
}

# Waits until the running session has reached the given step, or has ended.
reached() {
    until grep -q "^step: $1" "/tmp/$name.log" || ! kill -0 "$driver" 2>/dev/null; do usleep 50000; done
}

session_ends() {
    wait "$driver"
    code=$?
    cat "/tmp/$name.log"
    echo "exit: $name $code"
}

# No driver loaded: the status line says so; loaded while the window is open, the next click reaches the port.
pupil_in_lp pupil
session no-driver status test await /tmp/driver-loaded test status
reached await
mark
load_driver
mark
touch /tmp/driver-loaded
session_ends

# A pupil outside the printer group is told to join it, and the window goes on.
pupil_in_lp ""
session outside-lp status test status
session_ends

# The same pupil inside the group drives the LEDs.
pupil_in_lp pupil
session inside-lp status test count 20 0.1 chaser 0.1 status
session_ends

# Another process holds the port: the claim gives up, and once the port is free the next click reaches it.
timeout 120 /bin/hold_parallel_port /dev/parport0 /tmp/release-port >/tmp/holder.log 2>&1 &
holder=$!
until grep -q "^claimed" /tmp/holder.log || ! kill -0 "$holder" 2>/dev/null; do usleep 50000; done
session held status test await /tmp/port-released test status
reached await
touch /tmp/release-port
wait "$holder"
cat /tmp/holder.log
mark
touch /tmp/port-released
session_ends

mark
echo "guest: done"
poweroff -f
