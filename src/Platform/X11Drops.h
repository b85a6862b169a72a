#pragma once
// The data of a drop from another X client, read before the drop is delivered, without waiting
// for that client.
//
// Qt reads a drop's data when a widget asks for it, on the main thread, waiting up to five
// seconds for a source that may never send it. Here another client's XdndDrop message is held
// back while its data is read through X11SelectionReader: the list of files ("text/uri-list")
// when the source offers one, and its text when it offers no list or a list without a local
// file. The message then goes on to Qt, and the widget that takes the drop finds that data
// (take()). The source waits for its XdndFinished meanwhile, as the protocol has it. A drop
// whose read is cancelled, refused or left unanswered by the source arrives with nothing; one
// whose source gives up (XdndLeave) is not delivered. Drags inside this program never pass
// through the X server: Qt hands them over itself. Main thread only.
#include <functional>
#include <memory>
#include <optional>

#include "Platform/X11SelectionReader.h"

namespace X11Drops {

struct Data {
    std::optional<X11SelectionReader::Data> files; // "text/uri-list"
    std::optional<X11SelectionReader::Data> text;
};

using Start = std::function<std::shared_ptr<X11SelectionReader::Pending>(X11SelectionReader::Read)>;

// Starts holding other clients' drops back, each read through `start` (the caller's limits and
// questions). Once; nothing off X11.
void watch(Start start);
// The data read for the drop being delivered now, once; none when it was not held back.
std::optional<Data> take();

}
