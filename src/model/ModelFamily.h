// Families of numbered children ("Sortie_0", "Sortie_1", ...) shared by the model classes:
// a child is named by its family's prefix and a decimal index, counted by probing every
// index up to the family's limit (gaps do not stop the count) and found by key as the
// first child, lowest index first, whose Position matches.
#pragma once

#include "Component.h"

#include <string>

namespace ModelFamily {

inline std::string Nom(const char* prefixe, int index)
{
    return std::string(prefixe) + std::to_string(index);
}

template <class T>
T* Enfant(const Component* owner, const char* prefixe, int index)
{
    return owner->Find<T>(Nom(prefixe, index));
}

template <class T>
unsigned char Compte(const Component* owner, const char* prefixe, int limite)
{
    int n = 0;
    for (int i = 0; i < limite; ++i)
        if (Enfant<T>(owner, prefixe, i) != nullptr)
            ++n;
    return static_cast<unsigned char>(n);
}

template <class T>
T* ParPosition(const Component* owner, const char* prefixe, int limite, unsigned char cle)
{
    for (int i = 0; i < limite; ++i) {
        T* c = Enfant<T>(owner, prefixe, i);
        if (c != nullptr && c->GetPosition() == cle)
            return c;
    }
    return nullptr;
}

// Finds the single settings child of that name, creating it when nothing of its class
// bears the name. Null only when a child of another class already holds the name.
template <class T>
T* TrouveOuCree(Component* owner, const char* nom)
{
    if (T* c = owner->Find<T>(nom))
        return c;
    return Component::Create<T>(owner, nom);
}

// The catalogue's creation of one connection (input, output, key or lamp): the child named
// by its family's prefix and the record's index, with the record's position and label.
// Null when the name is taken. `Init` is TIoInit, kept generic to spare this header the
// model's leaf classes.
template <class T, class Init>
T* CreeIo(const Init& init, const char* prefixe)
{
    if (init.Owner == nullptr)
        return nullptr;
    T* c = Component::Create<T>(init.Owner, Nom(prefixe, init.Index));
    if (c != nullptr) {
        c->SetPosition(init.Position);
        c->SetGenericLabel(init.GenericLabel);
    }
    return c;
}

inline unsigned char Octet(int v) { return static_cast<unsigned char>(v & 0xFF); }
inline unsigned short Mot(int v) { return static_cast<unsigned short>(v & 0xFFFF); }

} // namespace ModelFamily
