#include "DiagFrames.h"

#include <map>
#include <utility>

namespace {

using Cle = std::pair<int, int>;

std::map<Cle, TFrameDiagEntree>& Table()
{
    static std::map<Cle, TFrameDiagEntree> table;
    static bool pret = false;
    if (!pret) {
        pret = true;
        EnregistreFramesDiagProgramme();
    }
    return table;
}

Cle CleDe(TClasseModule classe, unsigned char type) { return {static_cast<int>(classe), type}; }

} // namespace

void EnregistreFrameDiag(TClasseModule classe, unsigned char type, TFrameDiagEntree entree)
{
    Table()[CleDe(classe, type)] = std::move(entree);
}

void RetireFrameDiag(TClasseModule classe, unsigned char type)
{
    Table().erase(CleDe(classe, type));
}

const TFrameDiagEntree* FrameDiag(TClasseModule classe, unsigned char type)
{
    auto& t = Table();
    auto it = t.find(CleDe(classe, type));
    return it == t.end() ? nullptr : &it->second;
}
