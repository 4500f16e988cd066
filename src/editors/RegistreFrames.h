// A table of frames found by the model class and type code of the module they show, filled
// on first use by the program's own list. The editor's module frames and the diagnostic
// window's frames each keep one.
#pragma once

#include "EditorFrames.h" // TClasseModule

#include <map>
#include <utility>

template <class Entree, void (*EnregistreProgramme)()>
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
        static bool pret = false;
        if (!pret) {
            pret = true;
            EnregistreProgramme();
        }
        return table;
    }
};
