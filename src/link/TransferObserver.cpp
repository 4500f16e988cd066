/*
 * Integer helpers for the transfer bars: a rounded percentage and a scaled ratio without overflow.
 */
#include "TransferObserver.h"

int PourcentageBarre(int valeur)
{
    if (valeur < 0)
        valeur = 0;
    if (valeur > kBarreMax)
        valeur = kBarreMax;
    return (valeur * 100 + kBarreMax / 2) / kBarreMax;
}

int PartEntiere(int x, int facteur, int total)
{
    return total > 0 ? static_cast<int>(static_cast<long long>(x) * facteur / total) : 0;
}
