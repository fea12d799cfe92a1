#!/usr/bin/env bash
# scripts/install-deps.sh [--tests]: installs the Debian packages of packages-client.txt that are
# missing, with --tests those of packages-tests.txt as well.
#
# Some of the tests' packages are servers (prosody, coturn, the proxies) and sound servers that
# Debian enables and starts on install; the suites start private instances of their own. So the
# install leaves the machine's services as it found them: a policy-rc.d for the length of
# apt-get lets only what was running before be (re)started, and the unit links the install
# added for the packages it added are removed again. A service the user had stays as it was.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/packages-client.txt")
case "${1-}" in
  --tests) lists+=("$here/packages-tests.txt") ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
mapfile -t packages < <(cat "${lists[@]}" | grep -v '^\s*#' | grep -v '^\s*$')
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
echo "Installing: ${missing[*]}"

state=$(mktemp -d /var/tmp/velmora-setup.XXXXXX)
policy=/usr/sbin/policy-rc.d

installed_packages() { dpkg-query -W -f='${Status} ${Package}\n' | sed -n 's/^install ok installed //p' | sort -u; }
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

installed_packages >"$state/packages.before"
unit_links >"$state/links.before"
active_units >"$state/active.before"
awk '{print $2}' "$state/active.before" | sort -u >"$state/may-start"

ours=0
restore_policy() {
  [ "$ours" = 1 ] || return 0
  rm -f "$policy"
  if [ -e "$state/policy.saved" ] || [ -L "$state/policy.saved" ]; then mv "$state/policy.saved" "$policy"; fi
  ours=0
}
if [ -e "$policy" ] || [ -L "$policy" ]; then mv "$policy" "$state/policy.saved"; fi
ours=1
trap 'restore_policy; rm -rf "$state"' EXIT
cat >"$policy" <<EOF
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
chmod 755 "$policy"

# A failed install still has its services kept from starting, and those of the packages it
# did configure disabled again.
export DEBIAN_FRONTEND=noninteractive
status=0
{ apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; } || status=$?
restore_policy

# What this install added: its packages, and the unit files they ship.
comm -13 "$state/packages.before" <(installed_packages) >"$state/packages.added"
while read -r p; do dpkg -L "$p"; done <"$state/packages.added" \
  | sed -n 's#^.*/systemd/\(system\|user\)/\([^/]*\)$#\2#p' | sort -u >"$state/units.added"

# Their links that the install made: removed, as `systemctl disable` would (so an upgrade does
# not enable them again either).
disabled=()
while read -r link; do
  target=$(basename "$(readlink "$link")")
  if grep -qxF -- "$target" "$state/units.added"; then
    rm -f "$link"
    disabled+=("${link#/etc/systemd/}")
  fi
done < <(comm -13 "$state/links.before" <(unit_links))
if [ ${#disabled[@]} -gt 0 ]; then
  echo "Disabled again, as enabled by this install: ${disabled[*]}"
  [ -d /run/systemd/system ] && systemctl daemon-reload
fi

# Anything of theirs running now that did not before (the policy should have kept it from it).
# Only under systemd: an init script's status is not to be trusted (some answer "running"
# whatever), and without systemd nothing starts them but invoke-rc.d, which asks the policy.
stopped=()
if [ -d /run/systemd/system ]; then
  while read -r who unit; do
    grep -qxF -- "$unit" "$state/units.added" || continue
    if [ "$who" = system ]; then
      systemctl stop "$unit"
    else
      systemctl --user --machine "$who@" stop "$unit"
    fi
    stopped+=("$unit")
  done < <(comm -13 "$state/active.before" <(active_units))
fi
if [ ${#stopped[@]} -gt 0 ]; then echo "Stopped again, as started by this install: ${stopped[*]}"; fi
exit $status
