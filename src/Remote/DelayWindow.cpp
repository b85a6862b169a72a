#include "Remote/DelayWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

void DelayWindow::replied(Duration took)
{
    took = std::max(took, Duration(1));
    fastest_ = std::min(fastest_, took);
    roundFastest_ = std::min(roundFastest_, took);
    if (++inRound_ < size_)
        return;
    // The round's fastest reply, not its average: a busy machine only ever delays replies, and
    // those delays are no queue a smaller window would shorten.
    const double waiting = size_ * (1.0 - double(fastest_.count()) / double(roundFastest_.count()));
    inRound_ = 0;
    roundFastest_ = Duration::max();
    // Most replies of the round after a change were sent before it: that round shows nothing.
    if (std::exchange(settling_, false))
        return;
    const int was = size_;
    if (starting_ && waiting < fewest / 2) {
        size_ = std::min(size_ * 2, cap_);
    } else {
        starting_ = false;
        if (waiting < fewest)
            size_ = std::min(size_ + 1, cap_);
        else if (waiting > most)
            size_ = std::max(size_ - int(std::ceil((waiting - most) / 2)), 1);
    }
    settling_ = size_ != was;
}
