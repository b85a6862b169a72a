/*
 * Holds the process-wide set of hooks, built on first use.
 */
#include "Tools/RunServices.h"

RunServices &RunServices::shared()
{
    static RunServices services;
    return services;
}
