/*
 * Forwards registration, removal and lookup of diagnostic frame entries to a TRegistreFrames keyed
 * by model class and type code. That registry is also given EnregistreFramesDiagProgramme as its
 * list of built-in frames.
 */
#include "DiagFrames.h"

#include "RegistreFrames.h"

namespace {
using Registre = TRegistreFrames<TFrameDiagEntree, EnregistreFramesDiagProgramme>;
} // namespace

void EnregistreFrameDiag(TClasseModule classe, unsigned char type, TFrameDiagEntree entree)
{
    Registre::Enregistre(classe, type, std::move(entree));
}

void RetireFrameDiag(TClasseModule classe, unsigned char type)
{
    Registre::Retire(classe, type);
}

const TFrameDiagEntree* FrameDiag(TClasseModule classe, unsigned char type)
{
    return Registre::Cherche(classe, type);
}
