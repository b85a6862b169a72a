#pragma once
// What the askpass helper and the program say to each other over the askpass socket: the helper
// connects, writes its prompt and ssh's hint ("SSH_ASKPASS_PROMPT", often empty), each ending with
// a NUL, closes its writing side and reads the answer to the end. An answer is one byte: `value`
// followed by what to print, `nothing`, or `onTerminal` (the helper asks the prompt itself on
// the terminal, /dev/tty). Shared by the helper program, which links nothing of ours.
#include <cstddef>

namespace AskpassWire {

// The variable that names the socket in the environment of the child that may ask.
inline constexpr const char *socketVariable = "ZUDEZAR_ASKPASS_SOCKET";
// The helper program's file name, beside the askpass script in the data folder.
inline constexpr const char *helperName = "askpass-helper";

inline constexpr char value = '=';
inline constexpr char nothing = '-';
inline constexpr char onTerminal = '?';

// A request or an answer longer than this is nobody's.
inline constexpr std::size_t maxMessage = 64 * 1024;

}
