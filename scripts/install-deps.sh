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
# SIGTERM, SIGHUP and SIGINT end the script only after the apt-get under way has ended and the
# policy and the links are put right. A terminal's SIGINT or SIGHUP may stop the download; it
# does not reach the install's apt-get at all. What an install has to put right is kept in
# $state until it is done, so a run after one that was killed outright finishes it first, even
# when nothing is missing any more.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/packages-client.txt")
case "${1-}" in
  --tests) lists+=("$here/packages-tests.txt") ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
state=/var/lib/velmora-setup
policy=/usr/sbin/policy-rc.d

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
[ ${#missing[@]} -eq 0 ] && [ ! -e "$state" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi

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
# without systemd, the init scripts whose status is running.
active_units() {
  if [ -d /run/systemd/system ]; then
    systemctl list-units --state=active --plain --no-legend | awk '{print "system " $1}'
    systemctl list-units --state=active --plain --no-legend 'user@*.service' \
      | sed -n 's/^user@\([0-9]*\)\.service.*/\1/p' | while read -r uid; do
        systemctl --user --machine "$uid@" list-units --state=active --plain --no-legend \
          | awk -v uid="$uid" '{print uid " " $1}'
      done
  else
    service --status-all 2>/dev/null | sed -n 's/^ *\[ + \] *\(.*\)$/system \1.service/p'
  fi | sort -u
}

# True while the process that wrote this pid and start time (field 22 of its stat) runs.
still_running() {
  local s
  read -r -a s 2>/dev/null <"/proc/$1/stat" || return 1
  [ "${s[21]}" = "$2" ] && [ "${s[2]}" != Z ]
}

# Puts back the policy that was there before (or none) if ours is in place.
restore_policy() {
  rm -f "$policy.velmora-new"
  [ -e "$state/policy" ] && cmp -s "$state/policy" "$policy" || return 0
  if [ -e "$state/policy.saved" ] || [ -L "$state/policy.saved" ]; then
    cp -a "$state/policy.saved" "$policy.velmora-new"
    mv -f "$policy.velmora-new" "$policy"
  else
    rm -f "$policy"
  fi
}

# Everything an install leaves to do once its apt-get has ended, from what $state says. It may
# run again after being cut short: each step looks at the machine as it is now.
finish() {
  local pid= start= link target who unit said= added
  if [ -e "$state/apt-get.pid" ]; then
    read -r pid start <"$state/apt-get.pid" || true
    while [ -n "$start" ] && still_running "$pid" "$start"; do
      [ -n "$said" ] || echo "Waiting for the apt-get of an earlier, interrupted set-up to end (process $pid)"
      said=1
      sleep 1
    done
  fi
  restore_policy
  if [ -e "$state/taken" ]; then
    # What this install added of the packages it was asked for, and the unit files they ship.
    present_packages >"$state/packages.after"
    comm -12 "$state/packages.asked" "$state/packages.after" | comm -23 - "$state/packages.before" \
      >"$state/packages.added"
    mapfile -t added <"$state/packages.added"
    if [ ${#added[@]} -gt 0 ]; then dpkg-query -L "${added[@]}"; fi \
      | sed -n 's#^.*/systemd/\(system\|user\)/\([^/]*\)$#\2#p' | sort -u >"$state/units.added"

    # Their links that the install made: removed, as `systemctl disable` would (so an upgrade
    # does not enable them again either).
    unit_links >"$state/links.after"
    comm -13 "$state/links.before" "$state/links.after" >"$state/links.new"
    local disabled=()
    while read -r link; do
      target=$(basename "$(readlink "$link")")
      if grep -qxF -- "$target" "$state/units.added"; then
        rm -f "$link"
        disabled+=("${link#/etc/systemd/}")
      fi
    done <"$state/links.new"
    if [ ${#disabled[@]} -gt 0 ]; then
      echo "Disabled again, as enabled by this install: ${disabled[*]}"
      if [ -d /run/systemd/system ]; then systemctl daemon-reload; fi
    fi

    # Anything of theirs running now that did not before (the policy should have kept it from
    # it). Only under systemd: an init script's status is not to be trusted (some answer
    # "running" whatever), and without systemd nothing starts them but invoke-rc.d, which asks
    # the policy.
    local stopped=()
    if [ -d /run/systemd/system ]; then
      active_units >"$state/active.after"
      while read -r who unit; do
        grep -qxF -- "$unit" "$state/units.added" || continue
        if [ "$who" = system ]; then
          systemctl stop "$unit"
        else
          systemctl --user --machine "$who@" stop "$unit"
        fi
        stopped+=("$unit")
      done < <(comm -13 "$state/active.before" "$state/active.after")
    fi
    if [ ${#stopped[@]} -gt 0 ]; then echo "Stopped again, as started by this install: ${stopped[*]}"; fi
  fi
  rm -rf "$state"
}

if [ -e "$state" ]; then
  echo "Finishing the clean-up of an earlier, interrupted set-up"
  held finish
  end_if_signalled
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -eq 0 ] && exit 0
fi
echo "Installing: ${missing[*]}"

# Taken before anything changes; "taken" marks them complete.
mkdir -m 700 "$state"
printf '%s\n' "${missing[@]}" | sort -u >"$state/packages.asked"
installed_packages >"$state/packages.before"
unit_links >"$state/links.before"
active_units >"$state/active.before"
awk '{print $2}' "$state/active.before" | sort -u >"$state/may-start"
touch "$state/taken"

# Our policy replaces the one there (if any) in one rename, a copy of that one kept to be
# consulted and put back.
cat >"$state/policy" <<EOF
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
chmod 755 "$state/policy"
if [ -e "$policy" ] || [ -L "$policy" ]; then cp -a "$policy" "$state/policy.saved"; fi
cp -a "$state/policy" "$policy.velmora-new"
mv -f "$policy.velmora-new" "$policy"

# apt-get writes its pid and start time first (the same process then), for a later run to
# wait for it if this one is killed. A failed install, or one a signal ended early, still has
# its services kept from starting and those of the packages it did configure disabled again.
#
# A Ctrl+C may stop the update and the download: nothing has changed yet, and the script ends
# there. The install itself runs in a session of its own (setsid execs in place: bash's child
# leads no group), out of the terminal's process group: apt-get takes a SIGINT while dpkg runs
# as a request to stop after that run, which leaves packages unpacked or half set up.
record='read -r -a s </proc/$$/stat; echo "$$ ${s[21]}" >"$0"; exec apt-get "$@"'
export DEBIAN_FRONTEND=noninteractive
status=0
if [ -z "$caught" ]; then bash -c "$record" "$state/apt-get.pid" update || status=$?; fi
if [ -z "$caught" ] && [ $status -eq 0 ]; then
  bash -c "$record" "$state/apt-get.pid" install -y --no-install-recommends --download-only "${missing[@]}" || status=$?
fi
if [ -z "$caught" ] && [ $status -eq 0 ]; then
  setsid --wait bash -c "$record" "$state/apt-get.pid" install -y --no-install-recommends "${missing[@]}" || status=$?
fi
held finish
end_if_signalled
exit $status
