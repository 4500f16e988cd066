/*
 * Forwards registration, removal and lookup of editor module frames to a TRegistreFrames of
 * TFrameModule, keyed by model class and type code.
 */
#include "EditorFrames.h"

#include "RegistreFrames.h"

namespace {
using Registre = TRegistreFrames<TFrameModule>;
} // namespace

void EnregistreFrameModule(TClasseModule classe, unsigned char type, TFrameModule frame)
{
    Registre::Enregistre(classe, type, std::move(frame));
}

void RetireFrameModule(TClasseModule classe, unsigned char type)
{
    Registre::Retire(classe, type);
}

const TFrameModule* FrameModule(TClasseModule classe, unsigned char type)
{
    return Registre::Cherche(classe, type);
}
