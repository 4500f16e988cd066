#include "TransferObserver.h"

int PourcentageBarre(int valeur)
{
    if (valeur < 0)
        valeur = 0;
    if (valeur > kBarreMax)
        valeur = kBarreMax;
    return (valeur * 100 + kBarreMax / 2) / kBarreMax;
}
