/*
 * One shared instance, built on first call, whose contents ScopedLinkTimeouts swaps.
 */
#include "LinkTimeouts.h"

LinkTimeouts& Delais()
{
    static LinkTimeouts delais;
    return delais;
}
