#pragma once
// The system beep behind one function, so tests can count refusals.
namespace Beep {
void play();
int count(); // beeps since the start of the process
}
