/*
 * Holds a replaceable print factory whose default builds nothing and returns an empty pointer.
 */
#include "ImpressionConnexions.h"

TFabriqueImpression& FabriqueImpressionConnexions()
{
    static TFabriqueImpression fabrique = [](QWidget*) { return std::unique_ptr<IImpressionConnexions>(); };
    return fabrique;
}
