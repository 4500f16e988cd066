// A table of frames found by the model class and type code of the module they show. The
// editor's module frames and the diagnostic window's frames each keep one. A table given a
// list of its own folder fills itself from it on first use; the editor's table is filled by
// the program, which alone sees every frame folder, when it starts.
#pragma once

#include "EditorFrames.h" // TClasseModule

#include <map>
#include <type_traits>
#include <utility>

// `EnregistreProgramme`: the list that fills the table on first use, or nullptr for a table
// filled from outside.
template <class Entree, auto EnregistreProgramme = nullptr>
class TRegistreFrames {
public:
    static void Enregistre(TClasseModule classe, unsigned char type, Entree entree)
    {
        Table()[Cle(classe, type)] = std::move(entree);
    }
    static void Retire(TClasseModule classe, unsigned char type) { Table().erase(Cle(classe, type)); }
    static const Entree* Cherche(TClasseModule classe, unsigned char type)
    {
        auto& t = Table();
        auto it = t.find(Cle(classe, type));
        return it == t.end() ? nullptr : &it->second;
    }

private:
    using TCle = std::pair<int, int>;
    static TCle Cle(TClasseModule classe, unsigned char type) { return {static_cast<int>(classe), type}; }
    static std::map<TCle, Entree>& Table()
    {
        static std::map<TCle, Entree> table;
        if constexpr (!std::is_null_pointer_v<decltype(EnregistreProgramme)>) {
            static bool pret = false;
            if (!pret) {
                pret = true;
                EnregistreProgramme();
            }
        }
        return table;
    }
};
