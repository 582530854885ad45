#!/bin/sh
# Runs a test in a network namespace of its own when the system allows it (root, or user
# namespaces), with its own loopback brought up: the test may then make one of its loopback
# addresses unreachable without touching the machine's network. It is told so by
# ORVIK_RESEAU_PRIVE=1; otherwise it runs as it is.
lancer='ip link set lo up && ORVIK_RESEAU_PRIVE=1 exec "$@"'
# Without iproute2 the namespace's loopback could not be brought up.
command -v ip >/dev/null 2>&1 || exec "$@"
if unshare --net true 2>/dev/null; then
  exec unshare --net sh -c "$lancer" sh "$@"
fi
if unshare --user --map-root-user --net true 2>/dev/null; then
  exec unshare --user --map-root-user --net sh -c "$lancer" sh "$@"
fi
exec "$@"
