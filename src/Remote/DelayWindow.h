#pragma once
// How many requests an upload keeps in flight, judged by how long their replies take.
//
// Requests beyond what the slowest step of the way can take do not go faster: they wait in
// buffers on the way, and OpenSSH's sshd copies what it holds for its sftp server again and again
// as that grows, so a deep queue there makes the whole upload slower. A long way without a queue
// (a distant server) needs many requests in flight. So, as TCP Vegas does, the window compares
// each round's fastest reply with the fastest ever seen: the difference tells how many requests
// wait in a queue. It doubles each round while hardly any wait, then grows by one while fewer
// than `fewest` wait, and shrinks by half the excess when more than `most` wait.
//
// Invariants: 1 <= size() <= the cap; a round is as many replies as the window was large when it
// began, and the round after a change is not judged (its requests were mostly sent before it).
// Callers time only requests of about the full size (a short last one answers sooner).
#include <chrono>

class DelayWindow
{
public:
    using Duration = std::chrono::steady_clock::duration;

    explicit DelayWindow(int cap) : cap_(cap < 1 ? 1 : cap) {}

    int size() const { return size_; }
    // A request was answered `took` after it was sent.
    void replied(Duration took);

    // Requests waiting in a queue that the window keeps between.
    static constexpr double fewest = 1;
    static constexpr double most = 3;

private:
    int cap_;
    int size_ = 1;
    bool starting_ = true;
    bool settling_ = false;
    int inRound_ = 0;
    Duration fastest_ = Duration::max();
    Duration roundFastest_ = Duration::max();
};
