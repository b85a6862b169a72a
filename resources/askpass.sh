#!/bin/sh
# Credential helper called by git and ssh (GIT_ASKPASS / SSH_ASKPASS) with the prompt as its
# only argument. It decides nothing and keeps nothing: the program beside it (askpass-helper)
# asks ZudeZAR, which alone knows which prompts its values are for and, from the kernel, which
# process is asking. It runs in this script's place, so the process that asks is the very one
# git or ssh started.
case $0 in
  */*) exec "${0%/*}/askpass-helper" "$@" ;;
  *) exec ./askpass-helper "$@" ;;
esac
