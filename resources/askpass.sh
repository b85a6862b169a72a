#!/bin/sh
# Credential helper called by git and ssh (GIT_ASKPASS / SSH_ASKPASS). It answers a prompt
# with the values ZudeZAR put in the child's environment and nothing else: it never writes
# the secret anywhere and prints nothing when no value is set.
case "$1" in
  *[Uu]sername*)
    [ -n "${ZUDEZAR_ASKPASS_USER:-}" ] && printf '%s\n' "$ZUDEZAR_ASKPASS_USER"
    ;;
  *)
    [ -n "${ZUDEZAR_ASKPASS_SECRET:-}" ] && printf '%s\n' "$ZUDEZAR_ASKPASS_SECRET"
    ;;
esac
exit 0
