#pragma once
// Blocks of memory from 4 MiB up get mappings of their own, given back to the system as soon as
// they are freed. By default glibc raises that threshold to the largest block freed so far (up
// to 32 MiB), and blocks under it come from its arenas, which keep the memory once the block is
// freed: the lists a whole-text operation builds and drops (its line starts and order, fold
// lists, a scan's checkpoints) then stay resident, unused, after the operation.
// Call once, early. Where the allocator is not glibc's it does nothing.
void returnLargeBlocksWhenFreed();

// Gives back the whole free pages the arenas keep, after an operation that has just let go of
// a large structure made of smaller blocks (a whole text's line index, its tokens): they would
// otherwise stay resident beside what replaces them. Where the allocator is not glibc's it does
// nothing.
void giveBackFreedPages();

// The same on the thread that lets go of large values (ReleaseElsewhere), after what was handed
// to it before: the walk over every arena takes the main thread tens of milliseconds for a large
// text, more on a busy machine, while the window waits. Any thread.
void giveBackFreedPagesElsewhere();

// giveBackFreedPagesElsewhere() once the current turn of the event loop is over, when what it
// let go of is freed too (the closures and lists of the operation that asks); asks before then
// make one walk. Main thread only.
void giveBackFreedPagesSoon();
