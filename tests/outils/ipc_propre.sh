#!/bin/sh
# Runs a test in an IPC namespace of its own when the system allows it (root, or user
# namespaces), otherwise as it is.
if unshare --ipc true 2>/dev/null; then
  exec unshare --ipc "$@"
fi
exec "$@"
