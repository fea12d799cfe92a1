#!/usr/bin/env bash
# setup-sandbox.sh SCRIPT SIGNAL WHOM [download]: runs the set-up script (`SCRIPT --tests`) as root in a
# private mount namespace, over scratch copies of /usr/sbin and /etc/systemd and empty /var/lib,
# /var/tmp and /run (with /run/systemd/system, as under systemd), with stand-ins for apt-get, dpkg-query,
# dpkg and systemctl. Nothing of the machine changes.
#
# Every package of the lists counts as installed but coturn, tinyproxy, devscripts and
# pipewire-pulse, which the stand-in apt-get installs with dependencies of their own (cron,
# logrotate, gpg-agent, dirmngr), making each unit's link and asking the policy to start each
# system unit, as a package's scripts do. prosody is installed, enabled and running before.
# Once the first server (coturn or tinyproxy) is set up (with download, in the download before
# the install), apt-get stops until SIGNAL (none, TERM, HUP, INT or KILL) has reached the script
# (WHOM: script) or the script's process group (group), then goes on; as apt-get does while dpkg
# runs, it ignores a SIGHUP and takes a SIGINT that reached it as a request to stop after the
# package under way (a download stops at once). A second run follows;
# with WHOM script+second it begins while that apt-get still runs (once it says it waits for
# it). SIGNAL fail: no signal, and apt-get fails in coturn's set-up, after its link, leaving it
# half set up; the second run's apt-get finishes it.
#
# Prints, one per line:
#   first <status>         the first run's exit status (128 + the signal's number if killed)
#   answers <unit:status>  the policy's answers to apt-get after the signal
#   left-first <links>     links under /etc/systemd added since the start, after the first run
#   second <status>        the second run's exit status
#   left <links>           the same, after the second run
#   stopped <calls>        systemctl stop calls
#   policy <same|...>      /usr/sbin/policy-rc.d against the one there before
#   pending <yes|no>       whether the set-up keeps anything to finish
set -euo pipefail
script=$1 sig=$2 whom=$3 when=${4-install}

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
mkdir -p /run/systemd/system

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
  *stop*) echo "$*" >>"$w/systemctl.log" ;;
  daemon-reload) ;;
  *) echo "systemctl stand-in: $*" >&2; exit 1 ;;
esac
EOF

cat >"$world/bin/dpkg" <<'EOF'
#!/bin/bash
[ "$1" = -L ] && exec dpkg-query "$@"
exit 2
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

cat >"$world/bin/apt-get" <<'EOF'
#!/bin/bash
set -euo pipefail
w=$SANDBOX_WORLD
[ "$1" = update ] && exit 0
# As apt-get: a SIGINT (Ctrl+C) stops it after the package under way, left as far as it got; a
# SIGHUP does nothing while a package is set up. Only what is sent to its process group
# reaches it, and only while it is in the script's.
stop=
trap 'stop=INT' INT
pause() {
  rm "$w/pause"
  exec 5<>"$w/go"
  echo paused >"$w/paused"
  until read -r -u 5 _; do :; done
  touch "$w/signalled"
}
if [[ " $* " == *" --download-only "* ]]; then
  if [ -e "$w/pause-download" ] && [ -e "$w/pause" ]; then pause; fi
  if [ -e "$w/signalled" ]; then echo done >"$w/done"; fi
  if [ -n "$stop" ]; then echo "download stopped" >&2; exit 100; fi
  exit 0
fi
trap '' HUP
declare -A deps units
while IFS='|' read -r name d u; do deps[$name]=$d units[$name]=$u; done <"$w/archive"
set_up() {
  local p=$1 u kind target unit dir
  # One left half set up is finished; its units' links are not made again (deb-systemd-helper
  # takes a missing one for the administrator's choice).
  if [ -e "$w/db/$p.status" ]; then rm "$w/db/$p.status"; return 0; fi
  [ -e "$w/db/$p" ] && return 0
  for d in ${deps[$p]-}; do set_up "$d"; done
  : >"$w/db/$p"
  for u in ${units[$p]-}; do
    IFS=: read -r kind target unit <<<"$u"
    dir=/lib/systemd/$kind; [ "$kind" = user ] && dir=/usr/lib/systemd/user
    echo "$dir/$unit" >>"$w/db/$p"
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
    echo half-configured >"$w/db/$p.status"
    echo done >"$w/done"
    exit 100
  fi
  if [[ $p =~ ^(coturn|tinyproxy)$ ]] && [ -e "$w/pause" ]; then pause; fi
}
shift
for a; do
  case $a in -*) continue ;; esac
  set_up "$a"
  if [ -n "$stop" ]; then echo "interrupted after $a" >&2; echo done >"$w/done"; exit 100; fi
done
echo done >"$w/done"
EOF
chmod 755 "$world/bin"/*
mkfifo "$world/paused" "$world/go" "$world/done"
touch "$world/pause" "$world/answers" "$world/systemctl.log"
[ "$sig" != fail ] || touch "$world/fail"
[ "$when" != download ] || touch "$world/pause-download"
export PATH=$world/bin:$PATH

added() { comm -13 "$world/links.before" <(links) | sed 's#^/etc/systemd/##' | tr '\n' ' ' | sed 's/ $//'; }
exec 3<>"$world/paused" 4<>"$world/done"

env --default-signal=HUP,INT,TERM setsid "$script" --tests >"$world/first.out" 2>&1 </dev/null &
pid=$!
read -r -t 60 -u 3 _ || { echo "apt-get never reached a server" >&2; cat "$world/first.out" >&2; exit 1; }
pending() { # whether SIG is still waiting for the process to take it
  local pnd shd
  pnd=$(sed -n 's/^SigPnd:\s*//p' "/proc/$pid/status" 2>/dev/null) || return 1
  shd=$(sed -n 's/^ShdPnd:\s*//p' "/proc/$pid/status" 2>/dev/null) || return 1
  [ -n "$pnd" ] && [ $((16#$pnd | 16#$shd)) -ne 0 ]
}
if [ "$sig" != none ] && [ "$sig" != fail ]; then
  if [ "$whom" = group ]; then kill -s "$sig" -- "-$pid"; else kill -s "$sig" "$pid"; fi
  for _ in $(seq 1000); do pending || break; sleep 0.01; done
fi
second=
if [ "$whom" = script+second ]; then
  status=0; wait "$pid" || status=$?
  "$script" --tests >"$world/second.out" 2>&1 </dev/null &
  second=$!
  for _ in $(seq 2000); do grep -q '^Waiting for the apt-get' "$world/second.out" && break; sleep 0.01; done
fi
echo go >"$world/go"
if [ -z "$second" ]; then status=0; wait "$pid" || status=$?; fi
read -r -t 20 -u 4 _ || { echo "apt-get did not end" >&2; cat "$world/first.out" >&2; exit 1; }
echo "first $status"
echo "answers $(tr '\n' ' ' <"$world/answers" | sed 's/ $//')"
echo "left-first $(added)"
status=0
if [ -n "$second" ]; then
  wait "$second" || status=$?
else
  "$script" --tests >"$world/second.out" 2>&1 </dev/null || status=$?
fi
echo "second $status"
echo "left $(added)"
echo "stopped $(tr '\n' ',' <"$world/systemctl.log" | sed 's/,$//')"
if cmp -s "$world/policy.before" /usr/sbin/policy-rc.d; then echo "policy same"; else echo "policy differs"; fi
if [ -e /var/lib/velmora-setup ] || compgen -G '/var/tmp/velmora-setup.*' >/dev/null; then echo "pending yes"; else echo "pending no"; fi
for f in first second; do sed "s/^/# $f: /" "$world/$f.out"; done
