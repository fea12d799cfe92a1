#!/usr/bin/env bash
# setup-sandbox.sh SCRIPT SIGNAL WHOM [WHEN [LOCALE]]: runs the set-up script (`SCRIPT --tests`) as
# root in a private mount namespace, over scratch copies of /usr/sbin and /etc/systemd and empty
# /var/lib, /var/tmp and /run (with /run/systemd/system, as under systemd), with stand-ins for
# apt-get, dpkg-query, dpkg and systemctl. Nothing of the machine changes.
#
# Every package of the lists counts as installed but coturn, tinyproxy, devscripts and
# pipewire-pulse, which the stand-in apt-get installs with dependencies of their own (cron,
# logrotate, gpg-agent, dirmngr): as apt-get runs dpkg, it unpacks them all, then sets each up,
# making each unit's link and asking the policy to start each system unit, as a package's
# scripts do; dpkg's journal (/var/lib/dpkg/updates) holds an entry until it is done, and an
# apt-get that finds one refuses to run until `dpkg --configure -a` has set up what is left.
# Only one apt-get or dpkg installs at a time (dpkg's lock). prosody is installed, enabled and
# running before.
#
# Once the first server (coturn or tinyproxy) is set up (with WHEN download, in the download
# before the install), apt-get stops until SIGNAL (none, TERM, HUP, INT or KILL) has reached
# WHOM, then goes on; as apt-get does while dpkg runs, it ignores a SIGHUP and takes a SIGINT
# that reached it as a request to stop after the package under way (a download stops at once).
# A second run follows. WHOM is
#   script         the script
#   group          the script's process group
#   script+second  the script, and the second run begins while that apt-get still runs (once
#                  it says it waits for it)
#   tree           the script's group and apt-get's session at once: apt-get, dpkg and the
#                  package's script are killed in the server's set-up
#   terminal       the script's terminal, which is closed: its hang-up sends the SIGHUP, and
#                  later writes to it fail
#   pipe           the script's group, whose output is a pipe: its reader is killed first
#   second         none: a second run begins while the first downloads (the first stopping
#                  in the download and again in the install until the second waits for the
#                  first or has ended)
# SIGNAL fail: no signal, and apt-get fails in coturn's set-up, after its link, leaving it half
# set up; the second run's apt-get finishes it. SIGNAL stop-fails: no signal, and systemctl
# fails to stop any user's unit. WHEN removal: apt-get does not stop; the signal reaches the
# script's group inside the removal of its state, once part of it is gone (a stand-in rm).
# LOCALE: the first run's (LANG), C by default; the second run's is C.
#
# Prints, one per line:
#   first <status>         the first run's exit status (128 + the signal's number if killed)
#   answers <unit:status>  the policy's answers to apt-get after the signal (WHOM tree: to the
#                          second run's dpkg, and after that run)
#   left-first <links>     links under /etc/systemd added since the start, after the first run
#   second <status>        the second run's exit status
#   left <links>           the same, after the second run
#   stopped <calls>        systemctl stop calls
#   policy <same|...>      /usr/sbin/policy-rc.d against the one there before
#   pending <yes|no>       whether the set-up keeps anything to finish, or a folder of its own
#   dpkg <clean|...>       packages not set up, and whether dpkg's journal has an entry
set -euo pipefail
script=$1 sig=$2 whom=$3 when=${4-install} locale=${5-C}

if [ -z "${SANDBOX_WORLD-}" ]; then
  world=$(mktemp -d /tmp/setup-sandbox.XXXXXX)
  trap 'rm -rf "$world"' EXIT
  SANDBOX_WORLD=$world unshare --mount --propagation private -- "$0" "$@"
  exit
fi
world=$SANDBOX_WORLD

mkdir -p "$world/sbin" "$world/systemd" "$world/db" "$world/bin"
cp -a /usr/sbin/. "$world/sbin/"
cp -a /etc/systemd/. "$world/systemd/"
mount --bind "$world/sbin" /usr/sbin
mount --bind "$world/systemd" /etc/systemd
mount -t tmpfs scratch /var/lib
mount -t tmpfs scratch /var/tmp
mount -t tmpfs scratch /run
mkdir -p /run/systemd/system /var/lib/dpkg/updates

# The machine's own policy, which the set-up must consult and put back.
printf '#!/bin/sh\n# the machine'"'"'s own\nexit 0\n' >/usr/sbin/policy-rc.d
chmod 755 /usr/sbin/policy-rc.d
cp -a /usr/sbin/policy-rc.d "$world/policy.before"

# Installed: every package the lists name, but the four; prosody enabled and running.
top=$(cd "$(dirname "$script")/.." && pwd)
grep -hv '^\s*#' "$top/scripts/packages-client.txt" "$top/scripts/packages-tests.txt" | grep -v '^\s*$' \
  | grep -vxE 'coturn|tinyproxy|devscripts|pipewire-pulse' | while read -r p; do : >"$world/db/$p"; done
echo /lib/systemd/system/prosody.service >"$world/db/prosody"
mkdir -p /etc/systemd/system/multi-user.target.wants
ln -sf /lib/systemd/system/prosody.service /etc/systemd/system/multi-user.target.wants/prosody.service
echo "system prosody.service" >"$world/active"
# The packages apt-get installs here are not installed: no link of their units.
for u in cron.service coturn.service logrotate.timer tinyproxy.service gpg-agent.socket \
  gpg-agent-ssh.socket dirmngr.socket pipewire-pulse.service pipewire-pulse.socket; do
  find /etc/systemd/system /etc/systemd/user -mindepth 2 -maxdepth 2 -type l -name "$u" -delete
done
links() { find /etc/systemd/system /etc/systemd/user -mindepth 2 -maxdepth 2 -type l | sort; }
links >"$world/links.before"

# The stand-ins run many times per row: bash builtins only, no processes of their own.
cat >"$world/bin/dpkg-query" <<'EOF'
#!/bin/bash
db=$SANDBOX_WORLD/db
# A package is installed when its file list is there, set up as far as its .status says.
show() {
  local state=installed f=$format
  [ -e "$db/$1.status" ] && read -r state <"$db/$1.status"
  f=${f//'${Status}'/install ok $state}
  f=${f//'${binary:Package}'/$1}
  f=${f//'${Package}'/$1}
  f=${f//'${Architecture}'/amd64}
  printf '%b' "$f"
}
case $1 in
  -L)
    shift; first=1
    for p; do
      [ -e "$db/$p" ] || { echo "dpkg-query: package '$p' is not installed" >&2; exit 1; }
      [ -n "$first" ] || echo; first=
      while IFS= read -r line; do echo "$line"; done <"$db/$p"
    done ;;
  -W)
    format=${2#-f=}; shift 2; status=0
    if [ $# -gt 0 ]; then
      for p; do
        if [ -e "$db/$p" ]; then show "$p"; else echo "dpkg-query: no packages found matching $p" >&2; status=1; fi
      done
    else
      for f in "$db"/*; do
        case $f in *.status) continue ;; esac
        show "${f##*/}"
      done
    fi
    exit $status ;;
  *) exit 2 ;;
esac
EOF

cat >"$world/bin/systemctl" <<'EOF'
#!/bin/bash
w=$SANDBOX_WORLD
case "$*" in
  "list-units --state=active --plain --no-legend")
    sed -n 's/^system \(.*\)/\1 loaded active running/p' "$w/active" ;;
  "list-units --state=active --plain --no-legend user@*.service")
    awk '$1 != "system" {print "user@" $1 ".service loaded active running"}' "$w/active" | sort -u ;;
  "--user --machine "*"@ list-units --state=active --plain --no-legend")
    uid=${3%@}; awk -v uid="$uid" '$1 == uid {print $2 " loaded active running"}' "$w/active" ;;
  *stop*)
    echo "$*" >>"$w/systemctl.log"
    if [ "$1" = --user ] && [ -e "$w/stop-fails" ]; then
      echo "Failed to connect to bus: No medium found" >&2
      exit 1
    fi ;;
  daemon-reload) ;;
  *) echo "systemctl stand-in: $*" >&2; exit 1 ;;
esac
EOF

# name|dependencies|units (system:target:unit or user:target:unit)
cat >"$world/archive" <<'EOF'
cron||system:multi-user.target.wants:cron.service
coturn|cron|system:multi-user.target.wants:coturn.service
logrotate||system:timers.target.wants:logrotate.timer
tinyproxy|logrotate|system:multi-user.target.wants:tinyproxy.service
gpg-agent||user:sockets.target.wants:gpg-agent.socket user:sockets.target.wants:gpg-agent-ssh.socket
dirmngr||user:sockets.target.wants:dirmngr.socket
devscripts|gpg-agent dirmngr|
pipewire-pulse||user:default.target.wants:pipewire-pulse.service user:sockets.target.wants:pipewire-pulse.socket
EOF

# What the stand-in apt-get and dpkg share: dpkg's unpacking and setting up of a package.
cat >"$world/dpkg.sh" <<'EOF'
w=$SANDBOX_WORLD
journal=/var/lib/dpkg/updates/0001
declare -A deps units
while IFS='|' read -r name d u; do deps[$name]=$d units[$name]=$u; done <"$w/archive"
# Stops until the harness says go, once per marker; tells it this process's id.
pause() {
  rm "$w/$1"
  exec 5<>"$w/go"
  echo $$ >"$w/paused"
  until read -r -u 5 _; do :; done
}
# dpkg's lock, held until the process ends.
lock_dpkg() {
  exec 7>"$w/dpkg.lock"
  flock -n 7 || { echo "E: Could not get lock /var/lib/dpkg/lock-frontend" >&2; exit 100; }
}
unpack() {
  local p=$1 u kind target unit dir
  [ -e "$w/db/$p" ] && return 0
  for u in ${units[$p]-}; do
    IFS=: read -r kind target unit <<<"$u"
    dir=/lib/systemd/$kind; [ "$kind" = user ] && dir=/usr/lib/systemd/user
    echo "$dir/$unit" >>"$w/db/$p"
  done
  : >>"$w/db/$p"
  echo unpacked >"$w/db/$p.status"
}
# One left half set up is finished; its units' links are not made again (deb-systemd-helper
# takes a missing one for the administrator's choice).
configure() {
  local p=$1 state u kind target unit dir rc
  [ -e "$w/db/$p.status" ] || return 0
  read -r state <"$w/db/$p.status"
  if [ "$state" = half-configured ]; then rm "$w/db/$p.status"; return 0; fi
  echo half-configured >"$w/db/$p.status"
  for u in ${units[$p]-}; do
    IFS=: read -r kind target unit <<<"$u"
    dir=/lib/systemd/$kind; [ "$kind" = user ] && dir=/usr/lib/systemd/user
    [ -d "/etc/systemd/$kind/$target" ] || mkdir -p "/etc/systemd/$kind/$target"
    ln -s "$dir/$unit" "/etc/systemd/$kind/$target/$unit"
    if [ "$kind" = system ]; then
      rc=0; /usr/sbin/policy-rc.d "$unit" start || rc=$?
      [ -e "$w/signalled" ] && echo "$unit:$rc" >>"$w/answers"
      [ $rc -eq 0 ] && echo "system $unit" >>"$w/active"
    else
      # A user's manager that picks up the new socket (as on a reload): it runs now.
      case $unit in *.socket) echo "1000 $unit" >>"$w/active" ;; esac
    fi
  done
  if [ "$p" = coturn ] && [ -e "$w/fail" ]; then
    rm "$journal"
    echo done >"$w/done"
    exit 100
  fi
  if [[ $p =~ ^(coturn|tinyproxy)$ ]] && [ -e "$w/pause-install" ]; then pause pause-install; fi
  rm "$w/db/$p.status"
}
EOF

cat >"$world/bin/dpkg" <<'EOF'
#!/bin/bash
case "$*" in
  -L*) exec dpkg-query "$@" ;;
  "--configure -a")
    . "$SANDBOX_WORLD/dpkg.sh"
    lock_dpkg
    while IFS='|' read -r p _; do configure "$p"; done <"$w/archive"
    rm -f "$journal" ;;
  *) exit 2 ;;
esac
EOF

cat >"$world/bin/apt-get" <<'EOF'
#!/bin/bash
set -euo pipefail
. "$SANDBOX_WORLD/dpkg.sh"
[ "$1" = update ] && exit 0
# As apt-get: a SIGINT (Ctrl+C) stops it after the package under way, left as far as it got; a
# SIGHUP does nothing while a package is set up. Only what is sent to its process group
# reaches it, and only while it is in the script's.
stop=
trap 'stop=INT' INT
if [[ " $* " == *" --download-only "* ]]; then
  if [ -e "$w/pause-download" ]; then pause pause-download; fi
  if [ -e "$w/signalled" ]; then echo done >"$w/done"; fi
  if [ -n "$stop" ]; then echo "download stopped" >&2; exit 100; fi
  exit 0
fi
trap '' HUP
lock_dpkg
if compgen -G '/var/lib/dpkg/updates/*' >/dev/null; then
  echo "E: dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem." >&2
  exit 100
fi
order=()
want() {
  local d
  [[ " ${order[*]} " == *" $1 "* ]] && return 0
  for d in ${deps[$1]-}; do want "$d"; done
  order+=("$1")
}
shift
for a; do case $a in -*) ;; *) want "$a" ;; esac; done
: >"$journal"
for p in "${order[@]}"; do unpack "$p"; done
for p in "${order[@]}"; do
  configure "$p"
  if [ -n "$stop" ]; then echo "interrupted after $p" >&2; rm "$journal"; echo done >"$w/done"; exit 100; fi
done
rm "$journal"
echo done >"$w/done"
EOF

if [ "$when" = removal ]; then
  # The state's first removal (rm -rf of a folder of it) removes some of its files, as a kill
  # in the removal leaves it, then stops until it is killed.
  cat >"$world/bin/rm" <<'EOF'
#!/bin/bash
w=$SANDBOX_WORLD
if [ "$1" = -rf ] && [ $# -eq 2 ] && [[ $2 == /var/lib/velmora-setup* ]] && [ -d "$2" ] && [ -e "$w/cut-removal" ]; then
  /bin/rm "$w/cut-removal"
  for f in "$2"/*; do
    case ${f##*/} in apt-get.pid | packages.asked | packages.before | taken) ;; *) /bin/rm -rf "$f" ;; esac
  done
  exec 5<>"$w/go"
  echo $$ >"$w/paused"
  until read -r -u 5 _; do :; done
  exit 1
fi
exec /bin/rm "$@"
EOF
  touch "$world/cut-removal"
else
  touch "$world/pause-$when"
fi
# The first run in a terminal's session, under a shell that passes the terminal's hang-up on
# to it (as an interactive shell does to its jobs); its process id and status told through
# FIFOs.
cat >"$world/bin/on-terminal" <<'EOF'
#!/bin/bash
env --default-signal=HUP,INT,TERM "$@" &
child=$!
echo $child >"$SANDBOX_WORLD/first.pid"
trap 'kill -s HUP $child' HUP
# A signal ends the wait early: waited for again until the child is gone.
while :; do
  status=0; wait $child || status=$?
  kill -0 $child 2>/dev/null || break
done
echo $status >"$SANDBOX_WORLD/first.status"
EOF
chmod 755 "$world/bin"/*
mkfifo "$world/paused" "$world/go" "$world/done" "$world/first.pid" "$world/first.status" "$world/out" "$world/tty.in"
touch "$world/answers" "$world/systemctl.log"
[ "$sig" != fail ] || touch "$world/fail"
[ "$sig" != stop-fails ] || touch "$world/stop-fails"
[ "$whom" != second ] || touch "$world/pause-install"
if [ "$locale" != C ]; then
  mkdir -p "$world/locale"
  localedef -i "${locale%%.*}" -f "${locale#*.}" "$world/locale/$locale"
fi
export PATH=$world/bin:$PATH

added() { comm -13 "$world/links.before" <(links) | sed 's#^/etc/systemd/##' | tr '\n' ' ' | sed 's/ $//'; }
# Until the command holds, a minute at most.
await() {
  for _ in $(seq 6000); do "$@" && return 0; sleep 0.01; done
  echo "never: $*" >&2
  return 1
}
said() { grep -q "$2" "$world/$1.out"; }
ended() { local s; ! read -r -a s 2>/dev/null <"/proc/$1/stat" || [ "${s[2]}" = Z ]; }
exec 3<>"$world/paused" 4<>"$world/done" 5<>"$world/go" 6<>"$world/first.pid" 7<>"$world/first.status" 8<>"$world/tty.in"
first=(env -u LC_ALL --default-signal=HUP,INT,TERM LANG="$locale" LOCPATH="$world/locale")
later=(env -u LC_ALL LANG=C)

case $whom in
  terminal)
    "${first[@]}" SHELL=/bin/bash setsid script -qfc "$world/bin/on-terminal $script --tests" /dev/null \
      <"$world/tty.in" >"$world/first.out" 2>&1 &
    term=$!
    read -r -t 60 -u 6 pid ;;
  pipe)
    cat <"$world/out" >"$world/first.out" &
    reader=$!
    "${first[@]}" setsid "$script" --tests >"$world/out" 2>&1 </dev/null &
    pid=$! ;;
  *)
    "${first[@]}" setsid "$script" --tests >"$world/first.out" 2>&1 </dev/null &
    pid=$! ;;
esac
read -r -t 60 -u 3 paused || { echo "apt-get never reached a server" >&2; cat "$world/first.out" >&2; exit 1; }
pending() { # whether SIG is still waiting for the process to take it
  local pnd shd
  pnd=$(sed -n 's/^SigPnd:\s*//p' "/proc/$pid/status" 2>/dev/null) || return 1
  shd=$(sed -n 's/^ShdPnd:\s*//p' "/proc/$pid/status" 2>/dev/null) || return 1
  [ -n "$pnd" ] && [ $((16#$pnd | 16#$shd)) -ne 0 ]
}
signal=$sig
case $sig in none | fail | stop-fails) signal= ;; esac
case ${signal:+$whom} in
  script | script+second) kill -s "$sig" "$pid" ;;
  group) kill -s "$sig" -- "-$pid" ;;
  tree) kill -s "$sig" -- "-$pid" "-$paused" ;;
  terminal) kill -KILL "$term"; wait "$term" || true ;;
  pipe) kill -KILL "$reader"; wait "$reader" || true; kill -s "$sig" -- "-$pid" ;;
esac
if [ -n "$signal" ] && [ "$whom" != tree ]; then
  for _ in $(seq 1000); do pending || break; sleep 0.01; done
fi
touch "$world/signalled"
second=
case $whom in
  script+second)
    status=0; wait "$pid" || status=$?
    "${later[@]}" "$script" --tests >"$world/second.out" 2>&1 </dev/null &
    second=$!
    await said second '^Waiting for the apt-get'
    echo go >&5 ;;
  second)
    "${later[@]}" "$script" --tests >"$world/second.out" 2>&1 </dev/null &
    second=$!
    await said second '^Waiting for'
    echo go >&5
    read -r -t 60 -u 3 _ || { echo "apt-get never reached a server" >&2; exit 1; }
    settled() { said second '^Waiting for another set-up' || ended "$second"; }
    await settled
    echo go >&5 ;;
  tree) ;;
  *) [ "$when" = removal ] || echo go >&5 ;;
esac
if [ -z "${status-}" ]; then
  status=0
  if [ "$whom" = terminal ]; then read -r -t 60 -u 7 status; else wait "$pid" || status=$?; fi
fi
[ "$whom" = tree ] || read -r -t 20 -u 4 _ || { echo "apt-get did not end" >&2; cat "$world/first.out" >&2; exit 1; }
answers() { echo "answers $(tr '\n' ' ' <"$world/answers" | sed 's/ $//')"; }
echo "first $status"
[ "$whom" = tree ] || answers
echo "left-first $(added)"
status=0
if [ -n "$second" ]; then
  wait "$second" || status=$?
else
  "${later[@]}" "$script" --tests >"$world/second.out" 2>&1 </dev/null || status=$?
fi
echo "second $status"
[ "$whom" != tree ] || answers
echo "left $(added)"
echo "stopped $(tr '\n' ',' <"$world/systemctl.log" | sed 's/,$//')"
if cmp -s "$world/policy.before" /usr/sbin/policy-rc.d; then echo "policy same"; else echo "policy differs"; fi
if compgen -G '/var/lib/velmora-setup*' >/dev/null; then echo "pending yes"; else echo "pending no"; fi
notset=
for f in "$world"/db/*.status; do
  if [ -e "$f" ]; then p=${f##*/}; notset+="${p%.status}:$(<"$f") "; fi
done
! compgen -G '/var/lib/dpkg/updates/*' >/dev/null || notset+="journal"
echo "dpkg ${notset:-clean}"
for f in first second; do sed "s/^/# $f: /" "$world/$f.out"; done
