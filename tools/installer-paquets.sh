#!/usr/bin/env bash
# Installs the Debian packages given as arguments that are not installed yet (as root, or
# through sudo). Another apt at work (a desktop's automatic updates at boot) is waited for
# instead of failing on its lock.
set -euo pipefail
manquants=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
((${#manquants[@]})) || exit 0
echo "Installation des paquets : ${manquants[*]}"
sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
attente=(-o DPkg::Lock::Timeout=900)
$sudo apt-get "${attente[@]}" update
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${attente[@]}" install -y --no-install-recommends "${manquants[@]}"
