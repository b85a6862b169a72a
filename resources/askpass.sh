#!/bin/sh
# Credential helper called by git and ssh (GIT_ASKPASS / SSH_ASKPASS) with the prompt as its
# only argument. It answers with the values ZudeZAR handed to it and nothing else: it never
# writes the secret anywhere and prints nothing when no value is set.
#
# The user name is in ZUDEZAR_ASKPASS_USER. The secret is never in the environment: it is read
# from the named pipe in ZUDEZAR_ASKPASS_PIPE, which gives it to its first reader only, and only
# when a prompt is to be answered with it.
#
# With ZUDEZAR_ASKPASS_URL set, the values belong to that one address: only git's own
# "Username for '<url>': " and "Password for '<url>': " prompts are answered, and only when
# <url>, without a "user@" before its host, is exactly ZUDEZAR_ASKPASS_URL. Any other prompt
# (another host, an ssh passphrase or host key question) gets nothing.
prompt=$1

answer() {
  [ -n "$1" ] && printf '%s\n' "$1"
  exit 0
}

secret() {
  pipe=${ZUDEZAR_ASKPASS_PIPE:-}
  [ -n "$pipe" ] && [ -p "$pipe" ] || exit 0
  value=
  { IFS= read -r value < "$pipe"; } 2>/dev/null
  answer "$value"
}

if [ "${ZUDEZAR_ASKPASS_URL+set}" = set ]; then
  case $prompt in
    "Username for '"*"': ") kind=user; url=${prompt#"Username for '"} ;;
    "Password for '"*"': ") kind=secret; url=${prompt#"Password for '"} ;;
    *) exit 0 ;;
  esac
  url=${url%"': "}
  case $url in
    *://*) ;;
    *) exit 0 ;;
  esac
  scheme=${url%%://*}
  rest=${url#*://}
  authority=${rest%%/*}
  path=${rest#"$authority"}
  # User information ends at the last "@" of the authority; a "@" in the path is not one.
  host=${authority##*@}
  [ -n "$ZUDEZAR_ASKPASS_URL" ] && [ "$scheme://$host$path" = "$ZUDEZAR_ASKPASS_URL" ] || exit 0
  if [ "$kind" = user ]; then
    answer "${ZUDEZAR_ASKPASS_USER:-}"
  else
    secret
  fi
fi

case $prompt in
  *[Uu]sername*) answer "${ZUDEZAR_ASKPASS_USER:-}" ;;
  *) secret ;;
esac
