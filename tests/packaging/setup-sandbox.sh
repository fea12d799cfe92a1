#!/usr/bin/env bash
# setup-sandbox.sh SCRIPT SIGNAL WHOM [WHEN [LOCALE [THEN]]]: runs the set-up script (`SCRIPT
# --tests`) as root in a private mount namespace, over scratch copies of /usr/sbin and
# /etc/systemd and empty /var/lib, /var/tmp and /run (with /run/systemd/system, as under
# systemd), with stand-ins for apt-get, dpkg-query, dpkg and systemctl. Nothing of the machine
# changes.
#
# Every package of the lists counts as installed but coturn, tinyproxy, devscripts and
# pipewire-pulse, which the stand-in apt-get installs with dependencies of their own (cron,
# logrotate, gpg-agent, dirmngr) in dpkg runs of their own, as apt-get does: one unpacks them
# all, the next sets each up, making each unit's link and asking the policy to start each
# system unit, as a package's scripts do; a last one sets up whatever else is pending (apt's
# DPkg::ConfigurePending). dpkg's journal (/var/lib/dpkg/updates) holds an entry while a run
# works, and an apt-get that finds one refuses to run until `dpkg --configure -a` has set up
# what is left. apt-get holds dpkg's front-end lock for its whole run, each dpkg run dpkg's own
# lock, as record locks (fcntl) as they do; a dpkg whose apt-get is killed finishes the
# package under way and ends at its next report to apt-get (its status pipe gone), its journal
# left. prosody is installed, enabled and running before.
#
# Once the first server (coturn or tinyproxy) is set up (with WHEN download, in the download
# before the install; with WHEN gap, once the unpacking run has ended, before the next; with
# WHEN script, as tinyproxy's set-up begins, before its link and its start; with WHEN unpack,
# inside coturn's unpacking, which leaves it half installed), apt-get stops until SIGNAL (none,
# TERM, HUP, INT or KILL) has reached WHOM, then goes on; as apt-get does, it ignores a SIGHUP
# and takes a SIGINT that reached it as a request to stop after the dpkg run under way (a
# download stops at once). Runs of THEN follow. WHOM is
#   script         the script
#   group          the script's process group
#   script+second  the script, and the second run begins while that apt-get still runs (once
#                  it says it waits for it)
#   tree           the script's group and apt-get's session at once: apt-get, dpkg and the
#                  package's script are killed (in the server's set-up, or between dpkg runs)
#   busy+tree      as tree, but another apt-get (of an unrelated package) has its dpkg in a
#                  package's set-up as the script starts, until the script says it waits for
#                  it or runs its apt-get update
#   apt-get        the install's apt-get alone: its dpkg goes on once the script says it waits
#                  for it, or has ended (WHEN script)
#   terminal       the script's terminal, which is closed: its hang-up sends the SIGHUP, and
#                  later writes to it fail
#   pipe           the script's group, whose output is a pipe: its reader is killed first
#   second         none: a second run begins while the first downloads (the first stopping
#                  in the download and again in the install until the second waits for the
#                  first or has ended)
#   unfinished     none: an unrelated package (hello) is left unpacked before the script
#                  starts, and nothing stops (WHEN none)
# SIGNAL fail: no signal, and dpkg fails in coturn's set-up, after its link, leaving it half
# set up and the packages after it unpacked; apt-get ends with it. SIGNAL stop-fails: no
# signal, and systemctl fails to stop any user's unit. WHEN removal: apt-get does not stop; the
# signal reaches the script's group inside the removal of its state, once part of it is gone
# (a stand-in rm). LOCALE: the first run's (LANG), C by default; later runs' is C. THEN: the
# later runs, in order, comma-separated: tests (`SCRIPT --tests`, the default), client
# (`SCRIPT`), apt-get (an unrelated install: `apt-get install -y hello`), dpkg (the user's
# `dpkg --configure -a`).
#
# Prints, one per line:
#   first <status>         the first run's exit status (128 + the signal's number if killed)
#   answers <unit:status>  the policy's answers to dpkg after the signal (WHOM tree and
#                          busy+tree: after the first run)
#   left-first <links>     links under /etc/systemd added since the start, after the first run
#   second <statuses>      the later runs' exit statuses
#   left <links>           the same, after the later runs
#   stopped <calls>        systemctl stop calls
#   policy <same|...>      /usr/sbin/policy-rc.d against the one there before
#   pending <yes|no>       whether the set-up keeps anything to finish, or a folder of its own
#   dpkg <clean|...>       packages not set up, and whether dpkg's journal has an entry
#   signals <default|ignored>  whether a package was set up with SIGHUP, SIGINT or SIGTERM
#                          ignored (as a daemon its script starts would be)
set -euo pipefail
script=$1 sig=$2 whom=$3 when=${4-install} locale=${5-C} then=${6-tests}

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

# The stand-ins run many times per row: bash builtins only, but for the processes that a real
# apt-get and dpkg have too (a dpkg run of its own, its locks held by the process that runs).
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
hello||
EOF

# hold-lock STATUS FILE... -- COMMAND...: COMMAND with a record lock (fcntl, as apt and dpkg take
# them) on each FILE, kept across the exec on descriptors 50 and up; whoever holds one already
# is named, and it exits with STATUS.
cat >"$world/bin/hold-lock" <<'EOF'
#!/usr/bin/perl
use strict;
use Fcntl qw(F_SETLK F_GETLK F_WRLCK SEEK_SET O_RDWR O_CREAT);
use POSIX ();
BEGIN { $^F = 255 }
my $status = shift;
my @files;
push @files, shift while @ARGV && $ARGV[0] ne '--';
shift;
my ($fd, @held) = (50);
for my $file (@files) {
  sysopen(my $open, $file, O_RDWR | O_CREAT, 0640) or die "$file: $!\n";
  POSIX::dup2(fileno($open), $fd) or die "$file: $!\n";
  close $open;
  open(my $fh, '+<&=', $fd) or die "$file: $!\n";
  push @held, $fh;
  my $lock = pack('s s x4 q q i x4', F_WRLCK, SEEK_SET, 0, 0, 0);
  if (!fcntl($fh, F_SETLK, $lock)) {
    fcntl($fh, F_GETLK, $lock);
    my $pid = (unpack('s s x4 q q i x4', $lock))[4];
    print STDERR "E: Could not get lock $file. It is held by process $pid\n";
    exit $status;
  }
  $fd++;
}
exec @ARGV or die "$ARGV[0]: $!\n";
EOF

# What the stand-in apt-get and dpkg share: dpkg's unpacking and setting up of a package.
cat >"$world/dpkg.sh" <<'EOF'
w=$SANDBOX_WORLD
journal=/var/lib/dpkg/updates/0001
declare -A deps units
while IFS='|' read -r name d u; do deps[$name]=$d units[$name]=$u; done <"$w/archive"
# Stops until the harness says go (on FIFO go, or the one named), once per marker; tells it
# this process's id.
pause() {
  rm "$w/$1"
  : >"$w/$1.reached"
  exec 5<>"$w/${2-go}"
  echo $$ >"$w/paused"
  until read -r -u 5 _; do :; done
}
# One whose unpacking was cut short (half installed) is unpacked again.
unpack() {
  local p=$1 u kind target unit dir state=
  [ ! -e "$w/db/$p.status" ] || read -r state <"$w/db/$p.status"
  [ -e "$w/db/$p" ] && [ "$state" != half-installed ] && return 0
  echo half-installed >"$w/db/$p.status"
  : >"$w/db/$p"
  if [ "$p" = coturn ] && [ -e "$w/pause-unpack" ]; then pause pause-unpack; fi
  for u in ${units[$p]-}; do
    IFS=: read -r kind target unit <<<"$u"
    dir=/lib/systemd/$kind; [ "$kind" = user ] && dir=/usr/lib/systemd/user
    echo "$dir/$unit" >>"$w/db/$p"
  done
  echo unpacked >"$w/db/$p.status"
}
# One left half set up is finished; its units' links are not made again (deb-systemd-helper
# takes a missing one for the administrator's choice). One half installed is left as it is.
# Fails in coturn's with SIGNAL fail.
configure() {
  local p=$1 state u kind target unit dir rc
  [ -e "$w/db/$p.status" ] || return 0
  read -r state <"$w/db/$p.status"
  [ "$state" != half-installed ] || return 0
  if [ "$state" = half-configured ]; then rm "$w/db/$p.status"; return 0; fi
  echo half-configured >"$w/db/$p.status"
  # What a daemon its script starts inherits: SIGHUP, SIGINT or SIGTERM ignored is noted.
  local line mask
  while read -r line; do
    case $line in SigIgn:*) mask=${line#SigIgn:}; [ $((16#${mask//[[:space:]]/} & 16#4003)) -eq 0 ] || : >"$w/ignored" ;; esac
  done </proc/$$/status
  if [ "$p" = hello ] && [ -e "$w/pause-user" ]; then pause pause-user go-user; fi
  if [ "$p" = tinyproxy ] && [ -e "$w/pause-script" ]; then pause pause-script; fi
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
    echo "dpkg: error processing package coturn (--configure)" >&2
    return 1
  fi
  if [[ $p =~ ^(coturn|tinyproxy)$ ]] && [ -e "$w/pause-install" ]; then pause pause-install; fi
  rm "$w/db/$p.status"
}
EOF

# dpkg --unpack|--configure PACKAGE..., dpkg --configure -a|--pending. Under apt-get
# (DPKG_FRONTEND_LOCKED) it takes dpkg's own lock only.
cat >"$world/bin/dpkg" <<'EOF'
#!/bin/bash
case $1 in -L*) exec dpkg-query "$@" ;; esac
if [ -z "${SANDBOX_DPKG_LOCKED-}" ]; then
  locks=(/var/lib/dpkg/lock)
  [ -n "${DPKG_FRONTEND_LOCKED-}" ] || locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock)
  SANDBOX_DPKG_LOCKED=1 exec hold-lock 2 "${locks[@]}" -- "$0" "$@"
fi
unset SANDBOX_DPKG_LOCKED
. "$SANDBOX_WORLD/dpkg.sh"
how=$1; shift
if [ "$how" = --configure ] && [[ ${1-} =~ ^(-a|--pending)$ ]]; then
  set --
  while IFS='|' read -r p _; do [ ! -e "$w/db/$p.status" ] || set -- "$@" "$p"; done <"$w/archive"
fi
status=0
if [ $# -gt 0 ]; then
  : >"$journal"
  for p; do
    case $how in
      --unpack) unpack "$p" ;;
      --configure) configure "$p" || { status=1; break; } ;;
      *) exit 2 ;;
    esac
    if [ -e "$w/orphaned" ]; then
      echo "dpkg: error: unable to write to status fd: Broken pipe" >&2
      rm "$w/orphaned"; echo done >"$w/done"; exit 2
    fi
  done
  rm "$journal"
fi
exit $status
EOF

cat >"$world/bin/apt-get" <<'EOF'
#!/bin/bash
set -euo pipefail
. "$SANDBOX_WORLD/dpkg.sh"
if [ "$1" = update ]; then
  if [ -e "$w/pause-update" ]; then pause pause-update; fi
  exit 0
fi
# As apt-get: a SIGINT (Ctrl+C) stops it after the dpkg run under way, its packages left as far
# as they got; a SIGHUP does nothing while dpkg runs (dpkg starts with it at its default). Only
# what is sent to its process group reaches it, and only while it is in the script's.
stop=
trap 'stop=INT' INT
if [[ " $* " == *" --download-only "* ]]; then
  if [ -e "$w/pause-download" ]; then pause pause-download; fi
  if [ -e "$w/signalled" ]; then echo done >"$w/done"; fi
  if [ -n "$stop" ]; then echo "download stopped" >&2; exit 100; fi
  exit 0
fi
if [ -z "${SANDBOX_APT_LOCKED-}" ]; then SANDBOX_APT_LOCKED=1 exec hold-lock 100 /var/lib/dpkg/lock-frontend -- "$0" "$@"; fi
unset SANDBOX_APT_LOCKED
trap '' HUP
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
# What a cut-short unpacking left half installed is installed again.
for f in "$w"/db/*.status; do
  state=; [ ! -e "$f" ] || read -r state <"$f"
  if [ "$state" = half-installed ]; then f=${f##*/}; want "${f%.status}"; fi
done
ended() { rm -f "$w/pause-update"; echo done >"$w/done"; exit "$1"; }
run() {
  env --default-signal=HUP DPKG_FRONTEND_LOCKED=1 dpkg "$@" || { echo "E: Sub-process dpkg returned an error code" >&2; ended 100; }
  if [ -n "$stop" ]; then echo "interrupted after dpkg $1" >&2; ended 100; fi
}
run --unpack "${order[@]}"
if [ -e "$w/pause-gap" ]; then pause pause-gap; fi
run --configure "${order[@]}"
run --configure --pending
ended 0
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
mkfifo "$world/paused" "$world/go" "$world/go-user" "$world/done" "$world/first.pid" "$world/first.status" "$world/out" "$world/tty.in"
touch "$world/answers" "$world/systemctl.log"
[ "$sig" != fail ] || touch "$world/fail"
[ "$sig" != stop-fails ] || touch "$world/stop-fails"
[ "$whom" != second ] || touch "$world/pause-install"
[ "$whom" != busy+tree ] || touch "$world/pause-user" "$world/pause-update"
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
exec 3<>"$world/paused" 4<>"$world/done" 5<>"$world/go" 6<>"$world/first.pid" 7<>"$world/first.status" 8<>"$world/tty.in" \
  9<>"$world/go-user"
pgid() { local s; read -r -a s <"/proc/$1/stat"; echo "${s[4]}"; }
first=(env -u LC_ALL --default-signal=HUP,INT,TERM LANG="$locale" LOCPATH="$world/locale")
# Started in the background too: a shell ignores SIGINT there.
later=(env -u LC_ALL --default-signal=HUP,INT,TERM LANG=C)

[ "$whom" != unfinished ] || dpkg --unpack hello
if [ "$whom" = busy+tree ]; then
  env --default-signal=HUP,INT,TERM setsid apt-get install -y hello >"$world/user.out" 2>&1 </dev/null &
  user=$!
  read -r -t 60 -u 3 _ || { echo "the other apt-get never reached its package" >&2; exit 1; }
fi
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
if [ "$whom" = busy+tree ]; then
  # The other apt-get ends once the script waits for it, or runs its apt-get update (which
  # then goes on once that has ended).
  busy_settled() { said first '^Waiting for apt-get' || [ -e "$world/pause-update.reached" ]; }
  await busy_settled
  echo go >&9
  wait "$user"
  read -r -t 20 -u 4 _
  if [ -e "$world/pause-update.reached" ]; then read -r -t 60 -u 3 _; echo go >&5; fi
fi
if [ "$whom" != unfinished ]; then
  read -r -t 60 -u 3 paused || { echo "apt-get never reached a server" >&2; cat "$world/first.out" >&2; exit 1; }
fi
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
  tree | busy+tree) kill -s "$sig" -- "-$pid" "-$(pgid "$paused")" ;;
  apt-get)
    : >"$world/orphaned"
    read -r -a stat <"/proc/$paused/stat"
    kill -s "$sig" "${stat[3]}" ;;
  terminal) kill -KILL "$term"; wait "$term" || true ;;
  pipe) kill -KILL "$reader"; wait "$reader" || true; kill -s "$sig" -- "-$pid" ;;
esac
killed=
case $whom in tree | busy+tree) killed=1 ;; esac
if [ -n "$signal" ] && [ -z "$killed" ] && [ "$whom" != apt-get ]; then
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
  tree | busy+tree | unfinished) ;;
  apt-get)
    orphan_settled() { said first '^Waiting for dpkg' || ended "$pid"; }
    await orphan_settled
    echo go >&5 ;;
  *) [ "$when" = removal ] || echo go >&5 ;;
esac
if [ -z "${status-}" ]; then
  status=0
  if [ "$whom" = terminal ]; then read -r -t 60 -u 7 status; else wait "$pid" || status=$?; fi
fi
[ -n "$killed" ] || [ "$whom" = unfinished ] || read -r -t 20 -u 4 _ || { echo "apt-get did not end" >&2; cat "$world/first.out" >&2; exit 1; }
answers() { echo "answers $(tr '\n' ' ' <"$world/answers" | sed 's/ $//')"; }
echo "first $status"
[ -n "$killed" ] || answers
echo "left-first $(added)"
statuses= outs=(first)
for run in ${then//,/ }; do
  name=$(echo second third fourth | cut -d' ' -f$((${#outs[@]})))
  outs+=("$name")
  status=0
  if [ -n "$second" ]; then
    wait "$second" || status=$?
    second=
  else
    case $run in
      tests) command=("$script" --tests) ;;
      client) command=("$script") ;;
      apt-get) command=(apt-get install -y hello) ;;
      dpkg) command=(dpkg --configure -a) ;;
    esac
    "${later[@]}" "${command[@]}" >"$world/$name.out" 2>&1 </dev/null || status=$?
  fi
  statuses+=" $status"
done
echo "second${statuses}"
[ -z "$killed" ] || answers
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
if [ -e "$world/ignored" ]; then echo "signals ignored"; else echo "signals default"; fi
for f in "${outs[@]}"; do sed "s/^/# $f: /" "$world/$f.out"; done
