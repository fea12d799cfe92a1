#!/usr/bin/env bash
# scripts/install-deps.sh [--tests]: installs the Debian packages of packages-client.txt that are
# missing, with --tests those of packages-tests.txt as well.
#
# Some of the tests' packages are servers (prosody, coturn, the proxies) and sound servers that
# Debian enables and starts on install; the suites start private instances of their own. So the
# install leaves the machine's services as it found them: a policy-rc.d for the length of
# apt-get lets only what was running before be (re)started, and the unit links the install
# added for the packages of the lists it added are removed again. A service the user had stays
# as it was; the units of the dependencies those packages pull in (cron, logrotate's timer,
# gpg-agent's sockets, ...) stay as Debian sets them.
#
# One set-up runs at a time; another waits for it. SIGTERM, SIGHUP and SIGINT end the script
# only after the apt-get under way has ended and the policy and the links are put right. A
# terminal's SIGINT or SIGHUP may stop the download; it does not reach the install's apt-get at
# all. What an install has to put right is kept in $state until it is done, so a run after one
# that was killed outright finishes it first (what dpkg left unfinished included), even when
# nothing is missing any more. dpkg's state is read, and the policy put back, only while no
# apt-get or dpkg runs (under dpkg's lock); dpkg work left unfinished before the set-up is the
# user's to finish, and the set-up stops. A step of that clean-up that fails is told, with what
# to do, and the rest goes on; a closed terminal or a pipe whose reader is gone costs its
# messages only.
set -euo pipefail
# The lists one run saves are compared by the next, which may have another locale.
export LC_ALL=C
# apt-get and dpkg ask nothing, also where a run finishes what dpkg left.
export DEBIAN_FRONTEND=noninteractive
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/packages-client.txt")
case "${1-}" in
  --tests) lists+=("$here/packages-tests.txt") ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
state=/var/lib/velmora-setup
policy=/usr/sbin/policy-rc.d
lock=/run/velmora-setup.lock

# Messages that cannot fail: a closed terminal (EIO) or a pipe whose reader is gone (EPIPE,
# SIGPIPE) costs the message, not the script.
say() { (trap '' PIPE; printf '%s\n' "$*" 2>/dev/null) || true; }
warn() { (trap '' PIPE; printf '%s\n' "$*" >&2 2>/dev/null) || true; }

mapfile -t packages < <(cat "${lists[@]}" | grep -v '^\s*#' | grep -v '^\s*$')
# Those of the lists not installed, in their order: one query for all of them (it names those
# it does not know at all on stderr and exits 1; they are missing too).
missing_packages() {
  [ ${#packages[@]} -gt 0 ] || return 0
  { dpkg-query -W -f='${Status}\t${Package}\t${binary:Package}\t${Architecture}\n' "${packages[@]}" 2>/dev/null || true; } \
    | awk -F'\t' 'NR == FNR { asked[++n] = $0; next } $1 == "install ok installed" { ok[$2]; ok[$3]; ok[$2 ":" $4] }
        END { for (i = 1; i <= n; i++) if (!(asked[i] in ok)) print asked[i] }' <(printf '%s\n' "${packages[@]}") -
}
mapfile -t missing < <(missing_packages)
# A state, or what a run killed while making or removing one left, is to be finished too.
if [ ${#missing[@]} -eq 0 ] && [ ! -e "$state" ] && ! compgen -G "$state.*" >/dev/null; then exit 0; fi
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi

# One set-up at a time: the lock is held for the whole run, by the script and the clean-up it
# starts, so a state found by the holder is a killed run's. apt-get and dpkg do not hold it (a
# daemon a maintainer script started would hold it for its whole life); a killed run's
# apt-get is waited for by its pid. A signal while waiting ends the script: nothing changed.
[ -e "$lock" ] || (umask 077 && : >>"$lock")
exec 9<>"$lock"
if ! flock -n 9; then
  holder=
  read -r holder <"$lock" || true
  say "Waiting for another set-up${holder:+ (process $holder)} to end"
  flock 9
fi
echo $$ >"$lock"

# A signal is remembered and acted on at the end: bash runs these traps only once the command it
# waits for has returned, and the clean-up runs with the signals ignored, so that a Ctrl+C or a
# closed terminal (sent to the whole group) cuts none of its commands short.
caught=
for sig in TERM HUP INT; do trap "caught=\${caught:-$sig}" "$sig"; done
held() { (trap '' TERM HUP INT; "$@"); }
# Ends the script as the signal it got would have (143 for SIGTERM), now that all is done.
end_if_signalled() {
  [ -n "$caught" ] || return 0
  trap - "$caught"
  kill -s "$caught" $$
  exit $((128 + $(kill -l "$caught")))
}

installed_packages() { dpkg-query -W -f='${Status} ${Package}\n' | sed -n 's/^install ok installed //p' | sort -u; }
# Those whose files are there, set up or not: an apt-get cut short can leave a package unpacked
# or half set up, its unit links already made.
present_packages() {
  dpkg-query -W -f='${Status} ${Package}\n' | awk '$3 != "not-installed" && $3 != "config-files" {print $4}' | sort -u
}
# Every unit link of a target's .wants or .requires folder, the system's and every user's.
unit_links() {
  find /etc/systemd/system /etc/systemd/user -mindepth 2 -maxdepth 2 -type l \
    \( -path '*.wants/*' -o -path '*.requires/*' \) 2>/dev/null | sort
}
# The units (services, sockets, ...) that run now, for the system and for each user's manager;
# without systemd, the init scripts whose status is running. Fails when a manager cannot be
# asked, after listing those that could.
active_units() {
  local uid status=0
  if [ -d /run/systemd/system ]; then
    systemctl list-units --state=active --plain --no-legend | awk '{print "system " $1}' || status=1
    for uid in $(systemctl list-units --state=active --plain --no-legend 'user@*.service' \
      | sed -n 's/^user@\([0-9]*\)\.service.*/\1/p'); do
      systemctl --user --machine "$uid@" list-units --state=active --plain --no-legend \
        | awk -v uid="$uid" '{print uid " " $1}' || status=1
    done
  else
    service --status-all 2>/dev/null | sed -n 's/^ *\[ + \] *\(.*\)$/system \1.service/p'
  fi
  return $status
}

# True while the process that wrote this pid and start time (field 22 of its stat) runs.
still_running() {
  local s
  read -r -a s 2>/dev/null <"/proc/$1/stat" || return 1
  [ "${s[21]}" = "$2" ] && [ "${s[2]}" != Z ]
}
# Runs a command that first writes its pid, start time and name to $state/apt-get.pid (the same
# process then: it execs), for a later run to wait for it if this one is killed; it lets go of
# the lock only once that is written.
record='read -r -a s </proc/$$/stat; echo "$$ ${s[21]} $1" >"$0" && exec 9>&- && exec "$@"'

# dpkg's locks, taken as apt takes them (the front end's, then dpkg's own) and held on fds 6
# and 7 of this shell until dpkg_unlock: apt-get and dpkg hold them for as long as they run,
# apt-get also between its dpkg runs, and a dpkg whose apt-get was killed still holds dpkg's.
# They take record locks (fcntl), which flock(1) does not see; these are open file description
# locks on the shell's own descriptors, which conflict with those (perl: perl-base is
# essential). Whoever holds one is named, and waited for as apt's DPkg::Lock::Timeout does.
# The descriptors are closed before anything that runs long starts (a lock is held for as long
# as any process has them open).
ofd_lock() { # try|wait fd: try prints the holder's pid and fails when it is held
  perl -e 'my ($how, $fd) = @ARGV; open(my $fh, "+<&=", $fd) or die "$!\n";
    my $l = pack("s s x4 q q i x4", 1, 0, 0, 0, 0);   # F_WRLCK, the whole file
    exit 0 if fcntl($fh, $how eq "wait" ? 38 : 37, $l);   # F_OFD_SETLKW, F_OFD_SETLK
    die "$!\n" unless $!{EAGAIN} || $!{EACCES};
    fcntl($fh, 36, $l) and print((unpack("s s x4 q q i x4", $l))[4], "\n");   # F_OFD_GETLK
    exit 1' "$@"
}
dpkg_lock() {
  local fd file holder name
  exec 6<>/var/lib/dpkg/lock-frontend 7<>/var/lib/dpkg/lock
  for fd in 6 7; do
    holder=$(ofd_lock try $fd) && continue
    file=/var/lib/dpkg/lock; [ $fd = 7 ] || file+=-frontend
    name=; [ "${holder:--1}" -le 0 ] || read -r name 2>/dev/null <"/proc/$holder/comm" || true
    say "Waiting for ${name:-the apt-get or dpkg that runs}${name:+ (process $holder)} to end: it holds $file"
    ofd_lock wait $fd || return
  done
}
dpkg_unlock() { exec 6>&- 7>&-; }

# What dpkg has not finished, read under its lock: an entry in its journal (changes its status
# does not have yet: apt-get does nothing until `dpkg --configure -a` has run), and the packages
# not set up (unpacked, half installed or half set up, or awaiting triggers), which the next
# apt-get of anything sets up (apt's DPkg::ConfigurePending) whatever policy is in place then.
# Prints them; fails when there is none.
dpkg_unfinished() {
  local f journal=
  for f in /var/lib/dpkg/updates/*; do
    case ${f##*/} in '' | *[!0-9]*) ;; *) journal="dpkg's journal" ;; esac
  done
  { [ -z "$journal" ] || echo "$journal"
    dpkg-query -W -f='${Status} ${Package}\n' |
      awk '$3 ~ /^(unpacked|half-installed|half-configured|triggers-awaited|triggers-pending)$/ {print $4 " (" $3 ")"}'
  } | tr '\n' ' ' | sed 's/ $//' | grep .
}

# Our policy in place of the one there (if any) in one rename, a copy of that one kept to be
# consulted and put back.
use_our_policy() {
  rm -f "$state/policy.saved.new"
  if [ -e "$policy" ] || [ -L "$policy" ]; then
    cp -a "$policy" "$state/policy.saved.new" && mv -f "$state/policy.saved.new" "$state/policy.saved"
  else
    rm -f "$state/policy.saved"
  fi || return
  cp -a "$state/policy" "$policy.velmora-new" && mv -f "$policy.velmora-new" "$policy"
}
# Puts back the policy that was there before (or none) if ours is in place.
restore_policy() {
  rm -f "$policy.velmora-new" || return
  [ -e "$state/policy" ] && cmp -s "$state/policy" "$policy" || return 0
  if [ -e "$state/policy.saved" ] || [ -L "$state/policy.saved" ]; then
    cp -a "$state/policy.saved" "$policy.velmora-new" && mv -f "$policy.velmora-new" "$policy"
  else
    rm -f "$policy"
  fi
}

# The state is taken in a folder of its own and renamed into place once complete, and renamed
# away before it is removed: a kill at any moment leaves a whole state or none, and at most a
# leftover folder that the next run removes.
take_state() {
  local new
  new=$(mktemp -d "$state.new.XXXXXX")
  printf '%s\n' "${missing[@]}" | sort -u >"$new/packages.asked"
  installed_packages >"$new/packages.before"
  unit_links >"$new/links.before"
  # A manager that cannot be asked: its units may not be (re)started during the install.
  active_units | sort -u >"$new/active.before" || true
  awk '{print $2}' "$new/active.before" | sort -u >"$new/may-start"
  cat >"$new/policy" <<EOF
#!/bin/sh
# Written by Velmora's set-up ($0) for the length of its apt-get, and removed after it: a
# service may be stopped, and (re)started only when it ran before the install.
unit=; actions=
for a; do
  case \$a in --*) continue ;; esac
  if [ -z "\$unit" ]; then unit=\$a; elif [ -z "\$actions" ]; then actions=\$(echo "\$a" | tr -d '()'); fi
done
case \$unit in *.*) ;; *) unit=\$unit.service ;; esac
[ "\$actions" = stop ] && exit 0
grep -qxF -- "\$unit" "$state/may-start" || exit 101
if [ -x "$state/policy.saved" ]; then exec "$state/policy.saved" "\$@"; fi
exit 0
EOF
  chmod 755 "$new/policy"
  mv -T "$new" "$state"
}
remove_state() {
  local old
  old=$(mktemp -d "$state.old.XXXXXX") && mv -T "$state" "$old" && rm -rf "$old"
}

# Copies its input to its output for as long as input comes, whether the output takes it or
# not: the clean-up writes through it, so that no message of it can stop it.
relay() {
  trap '' PIPE HUP INT TERM
  local line
  while IFS= read -r line || [ -n "$line" ]; do printf '%s\n' "$line" 2>/dev/null || :; done
  return 0
}

# Everything an install leaves to do once its apt-get has ended, from what $state says. It may
# run again after being cut short: each step looks at the machine as it is now. A step that
# fails is told with what the user can do, and the rest goes on; the state is removed once the
# policy is back and the links are removed (or named), and kept only when the policy cannot be
# put back or dpkg's install is still not finished, for the next run to try again. Returns 1
# when anything failed.
finish() {
  set +e
  local err pid= start= name= said= status link target who unit failed= kept= configured= unfinished half disabled=() stopped=() added
  exec 8>&1 > >(exec 9>&-; relay)
  local relay_out=$!
  exec 2> >(exec 9>&- >&2; relay)
  local relay_err=$!
  # What failed, its error, and what the user can do.
  step_failed() { failed=1; warn "The set-up could not $1${2:+: $2}"; [ -z "${3-}" ] || warn "  $3"; }
  # A list of the state sorted here, as a state an older run saved may be in another order.
  sorted() { sort -u "$state/$1" >"$state/$1.sorted"; }

  if [ -e "$state/apt-get.pid" ]; then
    read -r pid start name <"$state/apt-get.pid"
    while [ -n "$start" ] && still_running "$pid" "$start"; do
      [ -n "$said" ] || say "Waiting for the ${name:-apt-get} of an earlier, interrupted set-up to end (process $pid)"
      said=1
      sleep 1
    done
  fi

  # What dpkg left unfinished (apt-get killed between its dpkg runs or with them, or failing) is
  # set up as apt-get asks, under our policy again, so that what it sets up is disabled below
  # like the rest. A dpkg still running (one a killed apt-get left, or the user's) ends first,
  # under the policy it started with. A state an older set-up took notes a dpkg interrupted
  # before it; that one is the user's.
  if ! dpkg_lock; then
    step_failed "take dpkg's lock" "" "Run this command again once no apt-get or dpkg runs."
    dpkg_unlock
    kept=1
  elif [ ! -e "$state/dpkg-interrupted-before" ] && unfinished=$(dpkg_unfinished); then
    say "Finishing the install that dpkg left unfinished: dpkg --configure -a"
    if ! cmp -s "$state/policy" "$policy" && ! err=$(use_our_policy 2>&1); then
      step_failed "put its policy in place to finish dpkg's install" "$err" \
        "Run \`dpkg --configure -a\` yourself, then disable the servers of the lists that it enables."
    else
      configured=1
      dpkg_unlock
      # With every signal at its default: the clean-up ignores TERM, HUP and INT, and a daemon
      # a package's script starts would inherit that.
      env --default-signal setsid --wait bash -c "$record" "$state/apt-get.pid" dpkg --configure -a \
        >"$state/dpkg.out" 2>&1 </dev/null 8>&-
      status=$?
      [ ! -s "$state/dpkg.out" ] || say "$(cat "$state/dpkg.out")"
      [ $status -eq 0 ] || step_failed "finish dpkg's install (dpkg --configure -a ended with $status)" "" \
        "Once its cause is mended, run this command again (not dpkg --configure -a yourself: that would enable the servers)."
      # A package whose unpacking was cut short (half installed) is left so by dpkg; apt-get
      # installs it again (as the next apt-get of anything would), here under our policy.
      half=$(dpkg-query -W -f='${Status} ${Package}\n' | awk '$3 == "half-installed" {print $4}')
      if [ $status -eq 0 ] && [ -n "$half" ]; then
        say "Installing again what dpkg left half installed: $(echo $half)"
        env --default-signal setsid --wait bash -c "$record" "$state/apt-get.pid" apt-get install -y --no-install-recommends $half \
          >"$state/dpkg.out" 2>&1 </dev/null 8>&-
        status=$?
        [ ! -s "$state/dpkg.out" ] || say "$(cat "$state/dpkg.out")"
        [ $status -eq 0 ] || step_failed "install $(echo $half) again (apt-get ended with $status)" "" \
          "Once its cause is mended, run this command again."
      fi
      if ! dpkg_lock; then
        step_failed "take dpkg's lock" "" "Run this command again once no apt-get or dpkg runs."
        dpkg_unlock
        kept=1
      fi
    fi
  fi

  if ! err=$(restore_policy 2>&1); then
    step_failed "put back $policy" "$err" \
      "Put $state/policy.saved back as $policy (or remove $policy if there is no policy.saved), then run this command again."
    kept=1
  elif [ -n "$configured" ] && [ -z "$kept" ] && unfinished=$(dpkg_unfinished); then
    step_failed "finish dpkg's install" "still unfinished: $unfinished" "Run this command again: it finishes it."
    kept=1
  fi

  # What this install added of the packages it was asked for, and the unit files they ship.
  if ! err=$({ present_packages >"$state/packages.after" && sorted packages.asked && sorted packages.before &&
    comm -12 "$state/packages.asked.sorted" "$state/packages.after" |
    comm -23 - "$state/packages.before.sorted" >"$state/packages.added"; } 2>&1); then
    step_failed "tell which packages this install added" "$err" \
      "See with \`systemctl list-unit-files --state=enabled\` whether servers of the lists are enabled that you did not enable, and disable them."
    : >"$state/packages.added"
  fi
  mapfile -t added <"$state/packages.added"
  : >"$state/files.added"
  if [ ${#added[@]} -gt 0 ] && ! err=$(dpkg-query -L "${added[@]}" 2>&1 >"$state/files.added"); then
    step_failed "list the files of ${added[*]}" "$err" \
      "See with \`systemctl list-unit-files --state=enabled\` whether their units are enabled, and disable them."
  fi
  sed -n 's#^.*/systemd/\(system\|user\)/\([^/]*\)$#\2#p' "$state/files.added" | sort -u >"$state/units.added"

  # Their links that the install made: removed, as `systemctl disable` would (so an upgrade
  # does not enable them again either).
  if ! err=$({ unit_links >"$state/links.after" && sorted links.before &&
    comm -13 "$state/links.before.sorted" "$state/links.after" >"$state/links.new"; } 2>&1); then
    step_failed "tell which unit links this install made" "$err" \
      "See with \`systemctl list-unit-files --state=enabled\` whether units of ${added[*]:-its packages} are enabled, and disable them."
    : >"$state/links.new"
  fi
  while read -r link; do
    target=$(basename "$(readlink "$link")")
    grep -qxF -- "$target" "$state/units.added" || continue
    if err=$(rm -f "$link" 2>&1); then
      disabled+=("${link#/etc/systemd/}")
    else
      step_failed "remove $link" "$err" "Remove it yourself, or disable $target with systemctl."
    fi
  done <"$state/links.new"
  if [ ${#disabled[@]} -gt 0 ]; then
    say "Disabled again, as enabled by this install: ${disabled[*]}"
    if [ -d /run/systemd/system ] && ! err=$(systemctl daemon-reload 2>&1); then
      step_failed "reload systemd's units" "$err" "Run \`systemctl daemon-reload\` yourself."
    fi
  fi

  # Anything of theirs running now that did not before (the policy should have kept it from
  # it). Only under systemd: an init script's status is not to be trusted (some answer
  # "running" whatever), and without systemd nothing starts them but invoke-rc.d, which asks
  # the policy.
  if [ -d /run/systemd/system ] && [ -s "$state/units.added" ]; then
    if ! err=$({ active_units | sort -u >"$state/active.after"; } 2>&1); then
      step_failed "ask every service manager what runs" "$err" \
        "Stop any of these that runs and that you did not start: $(tr '\n' ' ' <"$state/units.added")"
    fi
    if ! err=$(sorted active.before 2>&1); then
      step_failed "tell what ran before the install" "$err" \
        "Stop any of these that runs and that you did not start: $(tr '\n' ' ' <"$state/units.added")"
    else
      while read -r who unit; do
        grep -qxF -- "$unit" "$state/units.added" || continue
        if [ "$who" = system ]; then
          set -- systemctl stop "$unit"
        else
          set -- systemctl --user --machine "$who@" stop "$unit"
        fi
        if err=$("$@" 2>&1); then
          stopped+=("$unit")
        else
          step_failed "stop $unit" "$err" "Stop it yourself: $*"
        fi
      done < <(comm -13 "$state/active.before.sorted" "$state/active.after")
    fi
  fi
  if [ ${#stopped[@]} -gt 0 ]; then say "Stopped again, as started by this install: ${stopped[*]}"; fi

  if [ -z "$kept" ] && ! err=$(remove_state 2>&1); then
    step_failed "remove its record of this install" "$err" "Remove $state and $state.* yourself."
  fi
  dpkg_unlock

  exec >&- 2>&- 1>&8 8>&-
  wait "$relay_out" "$relay_err"
  [ -z "$failed" ]
}

# Leftovers of runs killed while they made or removed a state: no run uses them now.
rm -rf "$state".new.* "$state".old.* || warn "Could not remove $state.new.* and $state.old.*; remove them yourself."

cleanup_failed=
if [ -e "$state" ]; then
  say "Finishing the clean-up of an earlier, interrupted set-up"
  held finish || cleanup_failed=1
  end_if_signalled
  [ ! -e "$state" ] || exit 1
fi
mapfile -t missing < <(missing_packages)
if [ ${#missing[@]} -eq 0 ]; then
  [ -z "$cleanup_failed" ] || exit 1
  exit 0
fi

# Taken before anything changes, while no apt-get or dpkg runs: what dpkg has not finished then
# is the user's (apt-get would set it up with the rest, under our policy, and it would be
# disabled with the rest), and the set-up changes nothing.
dpkg_lock || { end_if_signalled; exit 1; }
if unfinished=$(dpkg_unfinished); then
  dpkg_unlock
  warn "dpkg has work that it did not finish before this set-up: $unfinished"
  warn "Finish it first (\`sudo dpkg --configure -a\`, or \`sudo apt-get install -f\`), then run this command again."
  exit 1
fi
say "Installing: ${missing[*]}"
take_state
use_our_policy
dpkg_unlock

# apt-get writes its pid and start time first (the same process then), for a later run to
# wait for it if this one is killed. A failed install, or one a signal ended early, still has
# its services kept from starting and those of the packages it did configure disabled again.
#
# A Ctrl+C may stop the update and the download: nothing has changed yet, and the script ends
# there. The install itself runs in a session of its own (setsid execs in place: bash's child
# leads no group), out of the terminal's process group: apt-get takes a SIGINT while dpkg runs
# as a request to stop after that run, which leaves packages unpacked or half set up.
status=0
if [ -z "$caught" ]; then bash -c "$record" "$state/apt-get.pid" apt-get update || status=$?; fi
if [ -z "$caught" ] && [ $status -eq 0 ]; then
  bash -c "$record" "$state/apt-get.pid" apt-get install -y --no-install-recommends --download-only "${missing[@]}" || status=$?
fi
if [ -z "$caught" ] && [ $status -eq 0 ]; then
  setsid --wait bash -c "$record" "$state/apt-get.pid" apt-get install -y --no-install-recommends "${missing[@]}" || status=$?
fi
held finish || cleanup_failed=1
end_if_signalled
[ $status -ne 0 ] || [ -z "$cleanup_failed" ] || status=1
exit $status
