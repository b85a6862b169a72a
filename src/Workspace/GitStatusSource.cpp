/*
 * Gives the base source's shared empty change list and its never-deleted inert instance.
 */
#include "Workspace/GitStatusSource.h"

const std::vector<GitChange> &GitStatusSource::changes() const
{
    static const std::vector<GitChange> none;
    return none;
}

GitStatusSource &GitStatusSource::inert()
{
    static GitStatusSource *source = new GitStatusSource;
    return *source;
}
