#pragma once
// The window's words for text read from other programs (Platform/OutsideData.h): the question
// before a large text is taken, as before a large file is opened; the refusal of one past the
// document limit; and the notice shown while the program that holds it has not answered.
#include <QString>

class Workspace;

namespace OutsideDataQuestions {

// Points OutsideData's questions and notice at this window's (the notice is its toast).
void install(Workspace &workspace);
QString waitingNotice();

}
