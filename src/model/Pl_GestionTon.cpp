/*
 * Loads the standard tone library. ChargeBibliotheque hands a one-shot TGestionTon reader the
 * sealed file, opened through LitFichierScelle. LitTonalites adds each Tonalite element as a
 * numbered child of the library and then has LitEtapes fetch that tone's steps by an XPath query
 * on its Id. Status codes pass upward, and only 255 means the whole file was read.
 */
#include "Pl_GestionTon.h"

#include "KorvaneTools.h"
#include "ModelFamily.h"
#include "Pl_LectureScellee.h"
#include "TextCodec.h"

#include <memory>

TPl_BiblioTonalites::TPl_BiblioTonalites(Component* owner, const std::string& name)
    : Component(owner, name)
{
}

bool TPl_BiblioTonalites::ChargeBibliotheque(const std::string& chemin)
{
    // The reader keeps no state; the unique_ptr frees it on return.
    auto lecteur = std::make_unique<TGestionTon>();
    return lecteur->ChargeFichierTonalites(this, chemin) == 255;
}

TTonalite* TPl_BiblioTonalites::AjouteTonalite(const std::string& nom, int id)
{
    const int n = GetNbTonalites();
    // The cap is checked before Create, so a full library adds nothing and the reader refuses the
    // file.
    if (n >= MaxTonalites)
        return nullptr;
    // The child is named by the count before adding, so the first tone is "Tonal_0" and the next
    // "Tonal_1".
    TTonalite* t = Component::Create<TTonalite>(this, ModelFamily::Nom("Tonal_", n), nom);
    if (t != nullptr)
        t->SetId(id);
    return t;
}

unsigned char TPl_BiblioTonalites::GetNbTonalites() const
{
    return ModelFamily::Compte<TTonalite>(this, "Tonal_", MaxTonalites);
}

TTonalite* TPl_BiblioTonalites::GetTonaliteParId(unsigned char id) const
{
    const int n = GetNbTonalites();
    // A linear walk over "Tonal_0" up to the count; the count is read once before the loop.
    for (int i = 0; i < n; ++i) {
        TTonalite* t = ModelFamily::Enfant<TTonalite>(this, "Tonal_", i);
        if (t != nullptr && t->GetId() == id)
            return t;
    }
    return nullptr;
}

TTonalite* TPl_BiblioTonalites::GetTonaliteParNom(const std::string& nom) const
{
    const int n = GetNbTonalites();
    for (int i = 0; i < n; ++i) {
        TTonalite* t = ModelFamily::Enfant<TTonalite>(this, "Tonal_", i);
        if (t != nullptr && t->GetNom() == nom)
            return t;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------
unsigned char TGestionTon::ChargeFichierTonalites(TPl_BiblioTonalites* biblio, const std::string& chemin)
{
    return XmlLecture::LitFichierScelle(chemin, [&](xmlXPathContextPtr ctx) -> unsigned char {
        // Only 5 from LitTonalites becomes 255; every other answer, including 3, becomes 4.
        return LitTonalites(ctx, biblio) == 5 ? 255 : 4;
    });
}

unsigned char TGestionTon::LitTonalites(xmlXPathContextPtr ctx, TPl_BiblioTonalites* biblio)
{
    XmlLecture::Requete r(ctx, "/Standard_Tones/Tonalite");
    // A node set with no Tonalite element skips the loop and answers 5.
    if (!r.EstEnsemble())
        return 3;
    for (int i = 0; i < r.Nombre(); ++i) {
        xmlNodePtr noeud = r.Noeud(i);
        const std::string nom = TextCodec::Utf8ToCp1252(XmlLecture::Attribut(noeud, "Name"));
        unsigned char id = 0;
        if (!HexVersOctet(XmlLecture::Attribut(noeud, "Id"), &id))
            return 4;
        // Steps are found by their tone's Id, and tones are chosen by Id: a repeated Id
        // would mix the steps of both tones, so the file is refused.
        if (biblio->GetTonaliteParId(id) != nullptr)
            return 4;
        // The duplicate check above means this Id is new to the library.
        TTonalite* t = biblio->AjouteTonalite(nom, id);
        if (t == nullptr)
            return 4;
        // Steps are read right after their tone is added, using the Id just stored.
        if (LitEtapes(ctx, t) != 8)
            return 4;
    }
    return 5;
}

unsigned char TGestionTon::LitEtapes(xmlXPathContextPtr ctx, TTonalite* tonalite)
{
    // The predicate compares attribute text with OctetVersHex's rendering, so a tone whose Id
    // attribute is written in another form that parses to the same byte matches no step and gets
    // none.
    XmlLecture::Requete r(ctx, "/Standard_Tones/Tonalite[@Id='" + OctetVersHex(tonalite->GetId())
                                   + "']/Tonal_Step");
    if (!r.EstEnsemble())
        return 6;
    for (int i = 0; i < r.Nombre(); ++i) {
        xmlNodePtr noeud = r.Noeud(i);
        unsigned char num = 0;
        if (!HexVersOctet(XmlLecture::Attribut(noeud, "Num"), &num))
            return 7;
        // Unknown signal or treatment words decode to 0 instead of refusing the step.
        const unsigned char signal = DecodeSignal(XmlLecture::Attribut(noeud, "Signal"));
        const unsigned char traitement = DecodeTraitement(XmlLecture::Attribut(noeud, "Traitement"));
        int freq = 0, timing = 0;
        if (!HexVersMot(XmlLecture::Attribut(noeud, "Freq"), &freq))
            return 7;
        if (!HexVersMot(XmlLecture::Attribut(noeud, "Timing"), &timing))
            return 7;
        if (tonalite->AjouteSeqTonal(num, signal, traitement, freq, timing) == nullptr)
            return 7;   // the step number is already taken
    }
    return 8;
}

unsigned char TGestionTon::DecodeSignal(const std::string& mot)
{
    if (mot == "Type_2")
        return 1;
    if (mot == "Type_3")
        return 2;
    return 0;
}

unsigned char TGestionTon::DecodeTraitement(const std::string& mot)
{
    if (mot == "Variation")
        return 1;
    if (mot == "Increment")
        return 2;
    if (mot == "Decrement")
        return 3;
    return 0;
}
