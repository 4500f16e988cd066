/*
 * Keeps the frame registry as a map keyed by model class and type code. The program's list fills
 * it on first access, and a later entry under the same key replaces the earlier one.
 */
#include "EditorFrames.h"

#include <map>
#include <utility>

namespace {

using Cle = std::pair<int, int>;

std::map<Cle, TFrameModule>& Table()
{
    static std::map<Cle, TFrameModule> table;
    static bool pret = false;
    if (!pret) {
        // The flag is raised before the list runs, so its registrations, which re-enter Table(),
        // add to this map instead of running the list again.
        pret = true;
        EnregistreFramesProgramme();
    }
    return table;
}

Cle CleDe(TClasseModule classe, unsigned char type) { return {static_cast<int>(classe), type}; }

} // namespace

void EnregistreFrameModule(TClasseModule classe, unsigned char type, TFrameModule frame)
{
    Table()[CleDe(classe, type)] = std::move(frame);
}

void RetireFrameModule(TClasseModule classe, unsigned char type)
{
    Table().erase(CleDe(classe, type));
}

const TFrameModule* FrameModule(TClasseModule classe, unsigned char type)
{
    auto& t = Table();
    auto it = t.find(CleDe(classe, type));
    return it == t.end() ? nullptr : &it->second;
}
