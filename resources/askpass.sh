#!/bin/sh
# Credential helper called by git and ssh (GIT_ASKPASS / SSH_ASKPASS) with the prompt as its
# only argument. It decides nothing and keeps nothing: it asks ZudeZAR, which alone knows which
# prompts its values are for, and prints what it is answered.
#
# ZUDEZAR_ASKPASS_PIPE names ZudeZAR's pipe. Nothing is read from it: the helper makes a pipe of
# its own beside it ("<pipe>.<random>"), writes that name and the prompt into ZudeZAR's pipe, and
# reads the answer from its own. An answer is "=" and the value on one line; a prompt that is not
# one of those the values were saved for gets nothing. A secret is answered once.
#
# A prompt that gets nothing (an ssh question, a key passphrase, another host's password) is
# asked on the terminal when ssh runs in one, else it is refused with an empty answer.
prompt=$1

terminal() {
  [ -t 0 ] && [ -t 2 ] || exit 0
  printf '%s' "$prompt" >&2
  case $prompt in
    *\?|*\?\ ) IFS= read -r value ;;
    *)
      stty -echo 2>/dev/null
      IFS= read -r value
      stty echo 2>/dev/null
      printf '\n' >&2
      ;;
  esac
  printf '%s\n' "$value"
  exit 0
}

pipe=${ZUDEZAR_ASKPASS_PIPE:-}
[ -n "$pipe" ] && [ -p "$pipe" ] || terminal
reply=$(mktemp -u -- "$pipe.XXXXXXXXXX") && mkfifo -m 600 -- "$reply" 2>/dev/null || terminal
trap 'rm -f -- "$reply"' EXIT
# One write, never creating a file where the pipe was.
printf '%s\n%s\0' "$reply" "$prompt" |
  dd of="$pipe" conv=nocreat,notrunc bs=65536 iflag=fullblock status=none 2>/dev/null || terminal
value=$(timeout 10 head -n 1 -- "$reply" 2>/dev/null)
case $value in
  =*) printf '%s\n' "${value#=}" ;;
  *) rm -f -- "$reply"; terminal ;;
esac
