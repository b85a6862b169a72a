/*
 * Holds the one CommandServices object, made when shared() first runs.
 */
#include "App/CommandServices.h"

CommandServices &CommandServices::shared()
{
    static CommandServices services;
    return services;
}
